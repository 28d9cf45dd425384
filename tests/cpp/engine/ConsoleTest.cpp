#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Console.h"

namespace {

// A client of a console listening on the loopback address.
int connectTo(const mg::Console& console) {
    sockaddr_in addr{};
    socklen_t size = sizeof addr;
    getsockname(console.getListenFileDescriptor(), reinterpret_cast<sockaddr*>(&addr), &size);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    return fd;
}

void sendText(int fd, const std::string& text) {
    ASSERT_EQ(send(fd, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
}

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
}

// Polls the console, as frames would, until done() holds; bytes on the
// loopback may come late, so for at most 2 s.
template <class Done>
bool pollUntil(mg::Console& console, Done done) {
    for (int i = 0; i < 2000; ++i) {
        console.poll();
        if (done()) return true;
        usleep(1000);
    }
    return false;
}

// What the console sent the client before closing it; a failure when it
// stays open for 2 s.
std::string receiveAll(int fd) {
    std::string text;
    char buffer[256];
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, 2000) == 1) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return text;
        text.append(buffer, static_cast<size_t>(n));
    }
    ADD_FAILURE() << "the console did not close the client";
    return text;
}

// A console with a command "say" that records what it hears.
struct Recording {
    mg::Console console;
    std::vector<std::pair<int, std::string>> heard;
    Recording() {
        EXPECT_TRUE(console.listenOnTCP(0));
        console.addCommand({"say", "records", [this](int fd, const std::string& args) { heard.push_back({fd, args}); }});
    }
};

TEST(Console, ListensOnAPortOrAHandedOverSocket) {
    mg::Console console;
    ASSERT_TRUE(console.listenOnTCP(0));  // any free port on the loopback address
    EXPECT_TRUE(console.isRunning());
    EXPECT_FALSE(console.listenOnTCP(0));  // already listening
    console.stop();
    EXPECT_FALSE(console.isRunning());

    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    EXPECT_FALSE(console.listenOnFileDescriptor(pipefd[0]));  // not a listening socket
    close(pipefd[0]);
    close(pipefd[1]);

    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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

TEST(Console, RunsTheCommandOfEachWholeLine) {
    Recording r;
    const int client = connectTo(r.console);
    sendText(client, "  say  one two \r\nsay\n\nwhat is this\nsay par");
    ASSERT_TRUE(pollUntil(r.console, [&] { return r.heard.size() == 2; }));
    const int fd = r.heard[0].first;
    EXPECT_EQ(r.heard, (std::vector<std::pair<int, std::string>>{{fd, "one two"}, {fd, ""}}));
    sendText(client, "tial\n");
    ASSERT_TRUE(pollUntil(r.console, [&] { return r.heard.size() == 3; }));
    EXPECT_EQ(r.heard[2], std::make_pair(fd, std::string("partial")));

    // A command added again replaces the first; its descriptor answers the client.
    int answered = 0;
    r.console.addCommand({"say", "", [&](int to, const std::string& args) {
                              send(to, args.data(), args.size(), MSG_NOSIGNAL);
                              ++answered;
                          }});
    EXPECT_EQ(r.console.getCommands().size(), 1u);
    sendText(client, "say back\n");
    ASSERT_TRUE(pollUntil(r.console, [&] { return answered == 1; }));
    EXPECT_EQ(r.heard.size(), 3u);
    r.console.stop();  // closes the client too
    EXPECT_EQ(r.console.getClientCount(), 0u);
    EXPECT_EQ(receiveAll(client), "unknown command: what\nback");
    close(client);
}

TEST(Console, DropsClientsThatCloseOrSendTooMuch) {
    Recording r;
    const int closing = connectTo(r.console);
    const int flooding = connectTo(r.console);
    sendText(closing, "say last\n");
    shutdown(closing, SHUT_WR);
    sendText(flooding, "say first\n" + std::string(mg::Console::kMaxLineLength + 1, 'x') + "\n");
    ASSERT_TRUE(pollUntil(r.console, [&] { return r.heard.size() == 2 && r.console.getClientCount() == 0; }));
    EXPECT_EQ(receiveAll(closing), "");
    EXPECT_EQ(receiveAll(flooding), "line too long\n");
    close(closing);
    close(flooding);

    // Past the limit a client is told and closed.
    std::vector<int> clients;
    for (size_t i = 0; i <= mg::Console::kMaxClients; ++i) clients.push_back(connectTo(r.console));
    ASSERT_TRUE(pollUntil(r.console, [&] { return readable(clients.back()); }));
    EXPECT_EQ(r.console.getClientCount(), mg::Console::kMaxClients);
    EXPECT_EQ(receiveAll(clients.back()), "too many clients\n");

    // A burst of lines is spread over polls.
    std::string burst;
    for (int i = 0; i < 200; ++i) burst += "say\n";
    sendText(clients[0], burst);
    r.heard.clear();
    size_t last = 0, most = 0;
    ASSERT_TRUE(pollUntil(r.console, [&] {
        most = std::max(most, r.heard.size() - last);
        last = r.heard.size();
        return last == 200;
    }));
    EXPECT_LE(most, mg::Console::kMaxLinesPerPoll);
    for (int fd : clients) close(fd);
}

TEST(Console, ACommandMayStopTheConsole) {
    Recording r;
    r.console.addCommand({"quit", "", [&](int, const std::string&) { r.console.stop(); }});
    const int a = connectTo(r.console);
    const int b = connectTo(r.console);
    ASSERT_TRUE(pollUntil(r.console, [&] { return r.console.getClientCount() == 2; }));
    sendText(a, "quit\nsay a\n");
    ASSERT_TRUE(pollUntil(r.console, [&] { return !r.console.isRunning(); }));
    EXPECT_TRUE(r.heard.empty());  // the line after "quit" belonged to a closed client
    EXPECT_EQ(receiveAll(a), "");
    EXPECT_EQ(receiveAll(b), "");
    close(a);
    close(b);
}

// A command whose error unwinds the poll (a script error leaves engine
// frames so) leaves the console polling: the next lines are answered.
TEST(Console, ACommandWhoseErrorLeavesThePollKeepsAnswering) {
    Recording r;
    r.console.addCommand({"fail", "", [](int, const std::string&) { throw std::runtime_error("command failed"); }});
    const int client = connectTo(r.console);
    sendText(client, "fail\n");
    bool failed = false;
    for (int i = 0; i < 2000 && !failed; ++i) {
        try {
            r.console.poll();
        } catch (const std::runtime_error&) {
            failed = true;
        }
        if (!failed) usleep(1000);
    }
    ASSERT_TRUE(failed);
    sendText(client, "say after\n");
    ASSERT_TRUE(pollUntil(r.console, [&] { return r.heard.size() == 1; }));
    EXPECT_EQ(r.heard[0].second, "after");
    close(client);
}

}  // namespace
