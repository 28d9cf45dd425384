/*
 * Tests the desktop layer's in-process services. These are windows with chained procedures and a
 * queue of posted messages, menu handles with nested submenus and a last-error code, and a
 * FailPoint that fails a chosen call. It also covers command-line splitting, a UTF-8 console
 * decoder fed in chunks, and pipes with child processes. readAll and waitForExit limit their loops
 * so that a stuck pipe or child ends the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "desktop/CommandLine.h"
#include "desktop/ConsoleTextDecoder.h"
#include "desktop/FailPoint.h"
#include "desktop/Menu.h"
#include "desktop/Pipe.h"
#include "desktop/Process.h"
#include "desktop/SystemError.h"
#include "desktop/Window.h"

namespace {

using desktop::MessageType;
using desktop::Window;
using desktop::WindowMessage;

TEST(DesktopWindow, ReplacedProcedureChainsToThePreviousOne) {
    Window window("w", {10, 20, 110, 220});
    std::vector<std::string> seen;
    // setProcedure returns the procedure it replaces. The lambda records each message, then
    // forwards it to that procedure, so default handling such as Close still runs.
    desktop::WindowProcedure previous = window.setProcedure([&](Window& w, const WindowMessage& m) -> intptr_t {
        // Only the low 16 bits are kept, so 4097 & 0xFFFF stays 4097.
        if (m.type == MessageType::Command) seen.push_back("cmd " + std::to_string(m.param & 0xFFFF));
        if (m.type == MessageType::KeyDown) seen.push_back("key " + std::to_string(m.param));
        if (m.type == MessageType::CopyData) seen.push_back("copy " + std::to_string(m.tag) + " " + m.data);
        if (m.type == MessageType::DropFiles) seen.push_back("drop " + m.files.front());
        return previous(w, m);
    });
    window.send(WindowMessage::command(4097));
    window.send(WindowMessage::keyDown(desktop::vkey::F5));
    // The explicit length keeps the embedded null, and the expected entry is 14 bytes for the same
    // reason.
    window.send(WindowMessage::copyData(1, std::string("abc\0def", 7)));
    // A refused drop reaches no procedure. Once drops are accepted, the lambda records only the
    // first file.
    EXPECT_FALSE(window.dropFiles({"/tmp/a"}));  // drops not accepted yet
    window.setAcceptsDrops(true);
    EXPECT_TRUE(window.dropFiles({"/tmp/a", "/tmp/b"}));
    window.post(WindowMessage::command(5));
    // A posted message reaches the procedure only when dispatchPosted runs, which returns how many
    // it delivered.
    EXPECT_EQ(window.dispatchPosted(), 1u);
    EXPECT_FALSE(window.closeRequested());
    window.send(WindowMessage::of(MessageType::Close));  // reaches the default procedure through the chain
    EXPECT_TRUE(window.closeRequested());
    EXPECT_EQ(seen, (std::vector<std::string>{"cmd 4097", "key 116", std::string("copy 1 abc\0def", 14),
                                              "drop /tmp/a", "cmd 5"}));
}

TEST(DesktopWindow, MoveAndDestroy) {
    Window window("w", {0, 0, 100, 50});
    window.move(5, 6, 100, 70, false);
    EXPECT_EQ(window.getRect().left, 5);
    EXPECT_EQ(window.getRect().height(), 70);
    EXPECT_EQ(window.getPaintCount(), 0u);
    int destroys = 0;
    window.setProcedure([&](Window&, const WindowMessage& m) -> intptr_t {
        if (m.type == MessageType::Destroy) ++destroys;
        return 0;
    });
    desktop::MenuHandle bar = desktop::Menu::create();
    window.setMenu(bar);
    window.destroy();
    // A second destroy has no effect: one Destroy message is seen, and sends afterwards return 0.
    window.destroy();
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(desktop::Menu::isMenu(bar));  // a window takes its menu with it
    EXPECT_EQ(window.send(WindowMessage::command(1)), 0);
}

TEST(DesktopMenu, EntriesByPositionAndByCommand) {
    using namespace desktop::menuflag;
    desktop::MenuHandle bar = desktop::Menu::create();
    desktop::MenuHandle sub = desktop::Menu::create();
    desktop::MenuItemInfo info;
    // Only the fields named in mask are used. info is reset between items so that fields from the
    // previous item are cleared.
    info.mask = MaskId | MaskString | MaskSubmenu;
    info.id = 1;
    info.text = "File";
    info.submenu = sub;
    ASSERT_TRUE(desktop::Menu::insertItem(bar, 0, info));
    info = {};
    info.mask = MaskId | MaskString;
    info.id = 2;
    info.text = "Exit";
    // Open is inserted at 0 afterwards, so sub holds Open then Exit.
    ASSERT_TRUE(desktop::Menu::insertItem(sub, 99, info));  // past the end appends
    info.id = 3;
    info.text = "Open";
    ASSERT_TRUE(desktop::Menu::insertItem(sub, 0, info));

    desktop::MenuItemInfo got;
    ASSERT_TRUE(desktop::Menu::itemAt(sub, 0, got));
    EXPECT_EQ(got.text, "Open");
    // By command the search goes into submenus; only the masked parts change.
    desktop::MenuItemInfo state;
    state.mask = MaskState;
    state.state = StateChecked;
    state.text = "ignored";
    // Command id 2 is found inside sub through bar. Only the masked state is applied, and the text
    // stays "Exit".
    ASSERT_TRUE(desktop::Menu::setItemInfo(bar, 2, state));
    ASSERT_TRUE(desktop::Menu::itemAt(sub, 1, got));
    EXPECT_EQ(got.state, StateChecked);
    EXPECT_EQ(got.text, "Exit");

    EXPECT_FALSE(desktop::Menu::setItemInfo(bar, 77, state));
    // A failed call leaves its reason in lastError.
    EXPECT_EQ(desktop::lastError(), desktop::errc::MenuItemNotFound);

    // Deleting the entry that opens a submenu destroys the submenu.
    ASSERT_TRUE(desktop::Menu::deleteItem(bar, 1));
    EXPECT_FALSE(desktop::Menu::isMenu(sub));
    EXPECT_FALSE(desktop::Menu::destroy(sub));
    EXPECT_EQ(desktop::lastError(), desktop::errc::InvalidMenuHandle);
    EXPECT_EQ(desktop::Menu::itemCount(bar), 0);
    EXPECT_TRUE(desktop::Menu::destroy(bar));
}

TEST(DesktopMenu, FailPointFailsTheChosenCallOnce) {
    desktop::MenuHandle bar = desktop::Menu::create();
    desktop::MenuItemInfo info;
    info.mask = desktop::menuflag::MaskId;
    // With these arguments the first insert passes, the second fails with lastError 1234, and the
    // third passes again.
    desktop::FailPoint::arm(desktop::FailPoint::Op::MenuInsert, 1234, 1);
    EXPECT_TRUE(desktop::Menu::insertItem(bar, 0, info));
    EXPECT_FALSE(desktop::Menu::insertItem(bar, 0, info));
    EXPECT_EQ(desktop::lastError(), 1234u);
    EXPECT_TRUE(desktop::Menu::insertItem(bar, 0, info));
    desktop::Menu::destroy(bar);
}

TEST(DesktopCommandLine, SplitsByTheDesktopRules) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
    };
    // Spaces and tabs split arguments outside quotes, and a quoted part joins the text next to it.
    // Two quotes inside quotes give one quote. Backslashes are literal unless a quote follows;
    // then each pair becomes one backslash, and an odd one escapes the quote. Shell characters are
    // not interpreted.
    const Case cases[] = {
        {"", {}},
        {"  a  b\tc ", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"\"a \"\"q\"\" b\"", {"a \"q\" b"}},
        {"a\\\\b", {"a\\\\b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\"b", {"a\"b"}},
        {"-c \"echo $HOME; rm x\"", {"-c", "echo $HOME; rm x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(desktop::CommandLine::split(c.text), c.args) << c.text;
}

TEST(DesktopConsoleText, DecodesAcrossChunks) {
    struct Case {
        std::vector<std::string> chunks;
        std::string text;
    };
    const std::string euro = "\xE2\x82\xAC";
    const std::string bad = "\xEF\xBF\xBD";
    // The overlong and surrogate cases give one replacement per byte. A sequence cut off at the
    // end of the stream gives a single replacement.
    const Case cases[] = {
        {{"plain"}, "plain"},
        {{"a\xE2\x82", "\xAC" "b"}, "a" + euro + "b"},                 // cut character completed
        {{"\xE2", "\x82", "\xAC"}, euro},
        {{"x\xFFy"}, "x" + bad + "y"},                                   // not UTF-8
        {{"\xC0\xAF"}, bad + bad},                                       // overlong form
        {{"\xED\xA0\x80"}, bad + bad + bad},                             // surrogate
        {{"end\xF0\x9F"}, "end" + bad},                                  // cut at the end of the stream
        {{"\xF0\x9F\x98\x80"}, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        desktop::ConsoleTextDecoder decoder;
        std::string out;
        // decode may hold back a partial sequence until the next chunk, and finish handles
        // whatever is left at the end.
        for (const auto& chunk : c.chunks) decoder.decode(chunk.data(), chunk.size(), out);
        decoder.finish(out);
        EXPECT_EQ(out, c.text);
    }
}

std::string readAll(desktop::Handle& readEnd) {
    std::string out;
    char buffer[256];
    // Reads at most 1000 times and stops at end of data or on an error.
    for (int i = 0; i < 1000; ++i) {
        long n = desktop::Pipe::read(readEnd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

uint32_t waitForExit(desktop::Process& process) {
    uint32_t code = desktop::Process::StillActive;
    // Polls every 5 ms, up to 2000 times (about 10 seconds). It returns StillActive if the child
    // has not ended by then.
    for (int i = 0; i < 2000 && process.exitCode(code) && code == desktop::Process::StillActive; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return code;
}

TEST(DesktopProcess, ArgumentsReachTheChildAsGivenAndNoOtherDescriptor) {
    desktop::Handle outRead, outWrite, stray, strayWrite;
    ASSERT_TRUE(desktop::Pipe::create(outRead, outWrite));
    ASSERT_TRUE(desktop::Pipe::create(stray, strayWrite));  // must not reach the child
    desktop::Process process;
    const std::string tricky = "a b; echo injected $(id) \"q\"";
    // tricky arrives as $1 and is printed with printf '%s|', so its spaces, semicolon, $(...) and
    // quotes must come back unchanged. ls then lists the child's open descriptors separated by
    // spaces.
    ASSERT_TRUE(process.spawn({"/bin/sh", "-c", "printf '%s|' \"$1\"; ls /proc/self/fd | tr '\\n' ' '; exit 7",
                               "sh", tricky},
                              -1, outWrite.get(), outWrite.get(), true));
    EXPECT_EQ(waitForExit(process), 7u);
    // Closing the parent's write end lets readAll see end of data once the child is done.
    outWrite.close();
    std::string out = readAll(outRead);
    EXPECT_EQ(out.substr(0, tricky.size() + 1), tricky + "|");
    // 0, 1, 2 and the descriptor ls itself opens: nothing of the host's.
    std::vector<std::string> fds;
    std::string rest = out.substr(tricky.size() + 1);
    // Each space-ended token is one descriptor, so four means only 0, 1, 2 and the one ls opens.
    for (size_t pos = 0, next; (next = rest.find(' ', pos)) != std::string::npos; pos = next + 1)
        fds.push_back(rest.substr(pos, next - pos));
    EXPECT_EQ(fds.size(), 4u) << rest;
}

TEST(DesktopProcess, MissingProgramAndTermination) {
    desktop::Process missing;
    EXPECT_FALSE(missing.spawn({"/nonexistent/program"}, -1, -1, -1, false));
    EXPECT_EQ(desktop::lastError(), 2u);
    // A failed spawn leaves the Process unset.
    EXPECT_FALSE(missing.isSet());

    desktop::Process sleeper;
    ASSERT_TRUE(sleeper.spawn({"/bin/sh", "-c", "sleep 30; exit 0"}, -1, -1, -1, true));
    uint32_t code = 0;
    ASSERT_TRUE(sleeper.exitCode(code));
    EXPECT_EQ(code, desktop::Process::StillActive);
    // terminate(0) ends the running child, whose exit code then reads 0. A second terminate fails
    // because the child has already ended.
    EXPECT_TRUE(sleeper.terminate(0));
    ASSERT_TRUE(sleeper.exitCode(code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(sleeper.terminate(0));  // it has ended
}

}  // namespace
