/*
 * Checks that a Console listens either on a TCP port or on a socket it is handed. It must refuse a
 * second listen, a descriptor that is not a socket, and a bad bind address, and it must record log
 * lines.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Console.h"

namespace {

TEST(Console, ListensOnAPortOrAHandedOverSocket) {
    mg::Console console;
    ASSERT_TRUE(console.listenOnTCP(0));  // any free port on the loopback address
    EXPECT_TRUE(console.isRunning());
    EXPECT_FALSE(console.listenOnTCP(0));  // already listening
    console.stop();
    EXPECT_FALSE(console.isRunning());

    // A pipe end is a valid descriptor but not a socket, so the handover must fail.
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    EXPECT_FALSE(console.listenOnFileDescriptor(pipefd[0]));  // not a listening socket
    close(pipefd[0]);
    close(pipefd[1]);

    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 in the zeroed address lets the system choose a free port.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(fd, 1), 0);
    EXPECT_TRUE(console.listenOnFileDescriptor(fd));
    EXPECT_EQ(console.getListenFileDescriptor(), fd);
    console.stop();  // closes it

    console.setBindAddress("not an address");
    EXPECT_FALSE(console.listenOnTCP(0));
    console.log("one");
    console.log(nullptr);
    EXPECT_EQ(console.getLogLines(), (std::vector<std::string>{"one", ""}));
}

}  // namespace
