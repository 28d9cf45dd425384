/*
 * Checks the player's message-box and file-dialog services against the desktop Dialogs layer,
 * which records each request and returns answers queued by pushAnswer(). A test queues an answer,
 * calls the service, then checks the returned value, the recorded request fields and the log
 * lines. The fixture resets the queue before each test and expects every queued answer to have
 * been used by the end. Filter text, the room left for chosen paths and the starting folder are
 * checked byte for byte.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/cpp/support/LogCapture.h"
#include "desktop/Dialogs.h"
#include "desktop/Window.h"
#include "simulator/player/PlayerFileDialogServiceWin.h"
#include "simulator/player/PlayerMessageBoxServiceWin.h"

namespace {

using desktop::DialogAnswer;
using desktop::Dialogs;
using namespace desktop::dlgflag;

class PlayerDialogServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Dialogs::reset(); }
    void TearDown() override {
        // Every queued answer must be consumed. A leftover one means that a call was refused
        // before showing its dialog, or that a case queued too much.
        EXPECT_EQ(Dialogs::pendingAnswers(), 0u);
        Dialogs::reset();
    }
    std::vector<std::string> takeLog() {
        auto lines = log.lines();
        log.clear();
        return lines;
    }
    // Returns an empty string if getcwd() fails, for example when the path is longer than the
    // buffer.
    static std::string cwd() {
        char buffer[4096];
        return ::getcwd(buffer, sizeof buffer) ? buffer : "";
    }

    LogCapture log;
    // The window is declared before the services because they keep its address, and members are
    // constructed in declaration order.
    desktop::Window window{"w", {0, 0, 100, 100}};
    player::PlayerMessageBoxServiceWin messageBox{&window};
    player::PlayerFileDialogServiceWin fileDialog{&window};
};

TEST_F(PlayerDialogServicesTest, MessageBoxButtonsAndResults) {
    struct Case {
        int buttons;
        bool answered;
        DialogAnswer answer;
        uint32_t type;
        int result;
    };
    // Button counts outside 1 to 3, here 0 and 7, are shown as for 0. Answers map to results as OK
    // 0, Cancel 1, Yes 2 and No 3. Closing with Cancel also gives 1, and a box that cannot be
    // shown gives 0.
    const Case cases[] = {
        {0, true, DialogAnswer::button(IdOk), 0x40, 0},
        {7, true, DialogAnswer::button(IdOk), 0x40, 0},
        {1, true, DialogAnswer::button(IdOk), 0x21, 0},
        {1, true, DialogAnswer::button(IdCancel), 0x21, 1},
        {2, true, DialogAnswer::button(IdYes), 0x24, 2},
        {2, true, DialogAnswer::button(IdNo), 0x24, 3},
        {3, true, DialogAnswer::cancel(), 0x23, 1},  // closed with Cancel
        {3, false, {}, 0x23, 0},                      // could not be shown
    };
    for (const auto& c : cases) {
        if (c.answered) Dialogs::pushAnswer(c.answer);
        EXPECT_EQ(messageBox.showMessageBox("Title", "Message", c.buttons), c.result) << c.buttons;
        EXPECT_EQ(Dialogs::lastMessageBox().type, c.type) << c.buttons;
        EXPECT_EQ(Dialogs::lastMessageBox().owner, &window);
        EXPECT_EQ(Dialogs::lastMessageBox().caption, "Title");
        EXPECT_EQ(Dialogs::lastMessageBox().text, "Message");
        // Every call writes two lines, the request before showing and the result after, even when
        // the box is not shown.
        EXPECT_EQ(takeLog(), (std::vector<std::string>{
                                 "PlayerMessageBoxServiceWin::showMessageBox() - title = Title, message = Message",
                                 "PlayerMessageBoxServiceWin::showMessageBox() - result = " +
                                     std::to_string(c.result)}));
    }
}

TEST_F(PlayerDialogServicesTest, FilterText) {
    using S = std::string;
    struct Case {
        const char* extensions;
        std::string filter;
    };
    // Each pattern after the first becomes its own pair, named after the pattern itself, and text
    // after a second bar is dropped. Lengths are given explicitly because of the embedded zeros.
    // For example, Lua (*.lua), a zero, *.lua, a zero and a closing zero give 11+1+5+1+1 = 19.
    const Case cases[] = {
        {"", S("All Files (*.*)\0*.*\0\0", 21)},
        {"Lua|*.lua", S("Lua (*.lua)\0*.lua\0\0", 19)},
        {"*.png", S("*.png (*.png)\0*.png\0\0", 21)},
        {"Images|*.png;*.txt", S("Images (*.png)\0*.png\0*.txt (*.txt)\0*.txt\0\0", 42)},
        {"A|*.a|more", S("A (*.a)\0*.a\0\0", 13)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(player::PlayerFileDialogServiceWin::buildFilter(c.extensions), c.filter) << c.extensions;

    struct Split {
        const char* text;
        std::vector<std::string> parts;
    };
    // Empty pieces are kept, so in every case here n separators give n+1 parts.
    const Split splits[] = {
        {"a;;b", {"a", "", "b"}}, {"a;", {"a", ""}}, {"abc", {"abc"}}, {"", {""}}, {";", {"", ""}},
    };
    for (const auto& s : splits) EXPECT_EQ(player::splitWide(s.text, ";"), s.parts) << s.text;
}

TEST_F(PlayerDialogServicesTest, OpenDialogs) {
    Dialogs::pushAnswer(DialogAnswer::choose({"/home/u/a.lua"}));
    EXPECT_EQ(fileDialog.openSingleFile("Open", "/home/u", "Lua|*.lua"), "/home/u/a.lua");
    const auto& request = Dialogs::lastFileDialog();
    EXPECT_EQ(request.owner, &window);
    EXPECT_EQ(request.title, "Open");
    EXPECT_EQ(request.initialDir, "/home/u");
    EXPECT_EQ(request.filter, std::string("Lua (*.lua)\0*.lua\0\0", 19));
    // A single-file dialog has room for 260 units, terminator included. The flag word is compared
    // as a whole.
    EXPECT_EQ(request.maxFile, 260u);
    EXPECT_EQ(request.flags, 0x2A01804u);

    Dialogs::pushAnswer(DialogAnswer::cancel());
    // An empty start folder is replaced by the working directory.
    EXPECT_EQ(fileDialog.openSingleFile("Open", "", ""), "");
    EXPECT_EQ(Dialogs::lastFileDialog().initialDir, cwd());
    EXPECT_TRUE(takeLog().empty());  // a cancelled dialog says nothing

    struct Case {
        std::vector<std::string> chosen;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {{"/p/one.png"}, {"/p/one.png"}},
        {{"/p/a.png", "/p/b.png", "/p/c.png"}, {"/p/a.png", "/p/b.png", "/p/c.png"}},
        {{"/a.png", "/b.png"}, {"/a.png", "/b.png"}},  // the root already ends with '/'
    };
    for (const auto& c : cases) {
        Dialogs::pushAnswer(DialogAnswer::choose(c.chosen));
        EXPECT_EQ(fileDialog.openMultipleFiles("Many", "/p", "*.png"), c.paths);
        // Multi-select dialogs use their own flags and a 16640-unit room for the directory and all
        // the names.
        EXPECT_EQ(Dialogs::lastFileDialog().flags, 0x2A81A04u);
        EXPECT_EQ(Dialogs::lastFileDialog().maxFile, 16640u);
    }

    // More than the answer's room: the dialog fails and says why.
    std::vector<std::string> lots;
    // 2000 names of about twenty characters each far exceed 16640 units.
    for (int i = 0; i < 2000; ++i) lots.push_back("/p/file-number-" + std::to_string(i) + ".png");
    Dialogs::pushAnswer(DialogAnswer::choose(lots));
    EXPECT_TRUE(fileDialog.openMultipleFiles("Many", "/p", "").empty());
    // Dialog error codes are logged in decimal, so 0x3002 appears as 12290. The overflow above is
    // logged as 12291.
    Dialogs::pushAnswer(DialogAnswer::fail(0x3002));
    // openSingleFile() goes through the same internal routine, so its failure is logged under
    // openMultipleInternal().
    EXPECT_EQ(fileDialog.openSingleFile("One", "/p", ""), "");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "PlayerFileDialogServiceWin::openMultipleInternal() - failed, title (Many),  error code = 12291",
                             "PlayerFileDialogServiceWin::openMultipleInternal() - failed, title (One),  error code = 12290",
                         }));
}

// The answer and its terminating zero must fit the caller's room: 259
// units do, 260 do not.
TEST_F(PlayerDialogServicesTest, AnswerFitsTheRoomWithItsTerminator) {
    // 3 + 256 = 259 units, which together with the terminator fill the 260-unit room exactly.
    const std::string longest = "/p/" + std::string(256, 'n');
    Dialogs::pushAnswer(DialogAnswer::choose({longest}));
    EXPECT_EQ(fileDialog.openSingleFile("One", "/p", ""), longest);
    Dialogs::pushAnswer(DialogAnswer::choose({longest + "n"}));
    EXPECT_EQ(fileDialog.openSingleFile("One", "/p", ""), "");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "PlayerFileDialogServiceWin::openMultipleInternal() - failed, title (One),  error code = 12291",
                         }));
}

TEST_F(PlayerDialogServicesTest, SaveDialog) {
    Dialogs::pushAnswer(DialogAnswer::choose({"/home/u/out.txt"}));
    EXPECT_EQ(fileDialog.saveFile("Save", "proposed.txt"), "/home/u/out.txt");
    const auto& request = Dialogs::lastFileDialog();
    EXPECT_EQ(request.file, "proposed.txt");
    EXPECT_EQ(request.flags, 0x2A00804u);
    EXPECT_EQ(request.filter, std::string("All Files (*.*)\0*.*\0\0", 21));
    // Unlike the open dialogs, saving keeps an empty start folder instead of using the working
    // directory.
    EXPECT_TRUE(request.initialDir.empty());

    Dialogs::pushAnswer(DialogAnswer::cancel());
    EXPECT_EQ(fileDialog.saveFile("Save", ""), "");
    // An explicit failure code is logged, while the plain cancel above is not.
    Dialogs::pushAnswer(DialogAnswer::fail(0xFFFF));
    EXPECT_EQ(fileDialog.saveFile("Save", ""), "");
    // A proposed name longer than the answer's room is refused before any dialog.
    EXPECT_EQ(fileDialog.saveFile("Save", std::string(261, 'n')), "");
    // 260 characters pass the length check that 261 fail. With nothing queued, the dialog fails
    // with code 65535, giving the same line as an explicit failure.
    EXPECT_EQ(fileDialog.saveFile("Save", std::string(260, 'n')), "");  // shown, nobody answers
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "PlayerFileDialogServiceWin::saveFile() - failed, title (Save),  error code = 65535",
                             "PlayerFileDialogServiceWin::saveFile() - file name too long, title (Save)",
                             "PlayerFileDialogServiceWin::saveFile() - failed, title (Save),  error code = 65535",
                         }));
}

TEST_F(PlayerDialogServicesTest, FolderDialogOpensAtTheStartFolder) {
    Dialogs::pushAnswer(DialogAnswer::choose({"/srv/data"}));
    EXPECT_EQ(fileDialog.openFolder("Pick", "/srv"), "/srv/data");
    // The folder dialog records the folder it starts at as its selection.
    EXPECT_EQ(Dialogs::lastFolderSelection(), "/srv");
    EXPECT_EQ(Dialogs::lastFolderDialog().flags, 0x241u);
    EXPECT_EQ(Dialogs::lastFolderDialog().title, "Pick");

    Dialogs::pushAnswer(DialogAnswer::cancel());
    EXPECT_EQ(fileDialog.openFolder("Pick", ""), "");
    // An empty start folder becomes the working directory here too, and a cancel logs nothing.
    EXPECT_EQ(Dialogs::lastFolderSelection(), cwd());
    EXPECT_TRUE(takeLog().empty());
}

}  // namespace
