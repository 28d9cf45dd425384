// Commands run through the shell start with the signals' default actions,
// whatever the program does with them; one ended as the process ends lets
// its caller go no further.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "desktop/ProcessTable.h"
#include "desktop/ShellCommand.h"
#include "tests/cpp/support/ChildProcess.h"
#include "tests/cpp/support/TempDir.h"

namespace {

using desktop::ShellCommand;
using Clock = std::chrono::steady_clock;

bool waitUntil(const std::function<bool()>& test, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    const auto end = Clock::now() + bound;
    while (!test() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return test();
}

// In a child process, whose signal settings are its own: the program
// ignores and blocks the signals, the command's shell is ended by each.
TEST(ShellCommand, CommandStartsWithTheDefaultSignals) {
    runInChild([] {
        const int numbers[] = {SIGINT, SIGQUIT, SIGTERM, SIGPIPE};
        for (int number : numbers) ::signal(number, SIG_IGN);
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        for (int number : numbers) {
            const std::string command = "ulimit -c 0; kill -" + std::to_string(number) + " $$; exit 3";
            const int status = ShellCommand::run(command.c_str());
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == number) << command << ": status " << status;
        }
    });
}

std::atomic<bool> g_returned{false};

// A command ended as the process ends: the thread that waited for it stays
// there once the command is gone, and a command asked for from then on
// does not start.
TEST(ShellCommand, EndedCommandLetsItsCallerGoNoFurther) {
    TempDir folder;
    const std::string late = folder.path() + "late";
    runInChild([&] {
        std::thread([] {
            ShellCommand::run("sleep 30.75");
            g_returned.store(true);
        }).detach();
        pid_t command = 0;
        ASSERT_TRUE(waitUntil([&] {
            const auto children = desktop::childrenByParent();
            const auto own = children.find(::getpid());
            command = own != children.end() ? own->second : 0;
            return command != 0;
        }));
        ShellCommand::endRunning();
        // Gone once the waiting thread has taken its end.
        ASSERT_TRUE(waitUntil([&] { return !std::filesystem::exists("/proc/" + std::to_string(command)); }));
        std::thread([&] { ShellCommand::run(("touch " + late).c_str()); }).detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_FALSE(g_returned.load());
        EXPECT_FALSE(std::filesystem::exists(late));
    });
}

}  // namespace
