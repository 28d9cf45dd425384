/*
 * Checks that only one player can be registered at a time, and checks the edit-box service that
 * provides its text fields. The first test takes one player through creation, service access, a
 * refused second player and destruction, and reads the assertion lines from a log capture. The
 * edit-box tests build the service on a window, show its two fields at given rectangles, and
 * change its font at several resolutions. A fail point forces a failed font creation. TearDown
 * puts the resolution back to 96 by 96 and clears any armed fail points.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/cpp/support/LogCapture.h"
#include "engine/base/AutoreleasePool.h"
#include "desktop/Control.h"
#include "desktop/Display.h"
#include "desktop/FailPoint.h"
#include "desktop/Font.h"
#include "desktop/Window.h"
#include "simulator/player/PlayerEditBoxServiceWin.h"
#include "simulator/player/PlayerMenuServiceProtocol.h"
#include "simulator/player/PlayerWin.h"

namespace {

using desktop::FailPoint;
using player::PlayerProtocol;
using player::PlayerWin;

TEST(PlayerWin, OnePlayerRegisteredAtATime) {
    LogCapture log;
    desktop::Window window("w", {0, 0, 100, 100});
    EXPECT_EQ(PlayerProtocol::getInstance(), nullptr);
    PlayerProtocol::destroyInstance();  // nothing registered: nothing happens

    PlayerWin* player = PlayerWin::createWithWindow(&window);
    EXPECT_EQ(PlayerProtocol::getInstance(), player);
    EXPECT_EQ(player->getReferenceCount(), 1u);
    EXPECT_NE(player->menuService(), nullptr);
    EXPECT_NE(player->messageBoxService(), nullptr);
    EXPECT_NE(player->fileDialogService(), nullptr);
    EXPECT_NE(player->editBoxService(), nullptr);
    EXPECT_NE(player->taskService(), nullptr);
    // Each service is built once, and every call returns the same pointer.
    EXPECT_EQ(player->menuService(), player->menuService());
    EXPECT_EQ(player->getExtraValues().first, 0);
    player->setExtraValues({1, 2, 3});
    EXPECT_EQ(player->getExtraValues().third, 3);

    auto* menus = player->menuService();
    // The services already exist, so a second start only logs an assertion and keeps the old
    // services.
    player->startServices();
    EXPECT_EQ(player->menuService(), menus);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Assert failed: CAN'T INITIALIZATION SERVICES MORE THAN ONCE"});
    log.clear();

    // A second player is refused its registration; the first keeps its place.
    PlayerWin* second = PlayerWin::createWithWindow(&window);
    // Only the first logged line is checked, because the refusal may log more.
    EXPECT_EQ(log.lines().front(), "Assert failed: CAN NOT CREATE MORE PLAYER INSTANCE");
    EXPECT_EQ(PlayerProtocol::getInstance(), player);
    // Releasing the refused player must leave the registration untouched.
    second->release();
    EXPECT_EQ(PlayerProtocol::getInstance(), player);

    // A menu item gives destruction some menu content to tear down.
    player->menuService()->addItem("FILE", "File");
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    PlayerProtocol::destroyInstance();
    EXPECT_EQ(PlayerProtocol::getInstance(), nullptr);
    EXPECT_TRUE(window.getControls().empty());  // the edit fields went with their service
}

class PlayerEditBoxTest : public ::testing::Test {
protected:
    void SetUp() override { FailPoint::reset(); }
    void TearDown() override {
        // The resolution set by setLogPixels outlives the test, so 96 by 96 is restored for later
        // tests.
        desktop::Display::setLogPixels(96, 96);
        FailPoint::reset();
    }

    LogCapture log;
    desktop::Window window{"w", {0, 0, 960, 640}};
};

TEST_F(PlayerEditBoxTest, FieldsStartHiddenAndShowWhereAsked) {
    player::PlayerEditBoxServiceWin service(&window);
    desktop::Control* single = service.getSingleLineEdit();
    desktop::Control* multi = service.getMultiLineEdit();
    ASSERT_TRUE(single && multi);
    for (auto* edit : {single, multi}) {
        EXPECT_FALSE(edit->isVisible());
        // A hidden field has zero size until it is first shown.
        EXPECT_EQ(edit->getWidth(), 0);
        EXPECT_EQ(edit->getHeight(), 0);
        EXPECT_EQ(edit->getClassName(), "Edit");
        EXPECT_EQ(edit->getExStyle(), 0x200u);
        EXPECT_EQ(edit->getParent(), &window);
    }
    // The style words are compared as raw numbers, and the two fields differ only here.
    EXPECT_EQ(single->getStyle(), 0x40000080u);
    EXPECT_EQ(multi->getStyle(), 0x40201044u);

    struct Case {
        bool multiLine;
        mg::Rect rect;
        int x, y, width, height;
    };
    // Coordinates are truncated toward zero, so 10.9 gives 10 and -3.7 gives -3. A width of 1e20
    // clamps to INT_MAX, and a NaN height gives 0.
    const Case cases[] = {
        {false, {10.9f, 20.2f, 100.7f, 30.0f}, 10, 20, 100, 30},
        {true, {-3.7f, 0.99f, 50.5f, 200.0f}, -3, 0, 50, 200},
        {false, {0, 0, 1e20f, NAN}, 0, 0, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        desktop::Control* edit = c.multiLine ? multi : single;
        if (c.multiLine)
            service.showMultiLineEdit(c.rect);
        else
            service.showSingleLineEdit(c.rect);
        EXPECT_EQ(edit->getX(), c.x);
        EXPECT_EQ(edit->getY(), c.y);
        EXPECT_EQ(edit->getWidth(), c.width);
        EXPECT_EQ(edit->getHeight(), c.height);
        EXPECT_TRUE(edit->isVisible());
        // Showing a field also gives it focus.
        EXPECT_TRUE(edit->hasFocus());
    }
    EXPECT_TRUE(multi->isVisible());  // a shown field stays visible
}

TEST_F(PlayerEditBoxTest, FontHeightFollowsTheResolutionAndFontsAreReplacedSafely) {
    const size_t fontsBefore = desktop::Font::liveCount();
    {
        player::PlayerEditBoxServiceWin service(&window);
        struct Case {
            int dpi, size, height;
        };
        // The height is minus size * dpi / 72. For example, 12 at 96 gives -16, 11 at 144 gives
        // -22, and 10 at 96 is 13.33, which gives -13.
        const Case cases[] = {{96, 12, -16}, {120, 12, -20}, {96, 9, -12}, {144, 11, -22}, {96, 10, -13}};
        for (const auto& c : cases) {
            desktop::Display::setLogPixels(c.dpi, c.dpi);
            service.setFont("Arial", c.size);
            desktop::Font* font = service.getSingleLineEdit()->getFont();
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->getDesc().height, c.height) << c.dpi << " " << c.size;
            EXPECT_EQ(font->getDesc().faceName, "Arial");
            EXPECT_EQ(font->getDesc().weight, 400);
            // Both fields share a single font object.
            EXPECT_EQ(service.getMultiLineEdit()->getFont(), font);
            EXPECT_EQ(desktop::Font::liveCount(), fontsBefore + 1);  // the previous one is gone
        }
        // The next font creation fails, and 0x57 reappears as the error code in the logged line.
        FailPoint::arm(FailPoint::Op::FontCreate, 0x57);
        service.setFont("Missing Face", 12);
        EXPECT_EQ(log.lines(), std::vector<std::string>{
                                   "PlayerEditBoxServiceWin::setFont() - create HFONT for font \"Missing Face\" "
                                   "failed, error code = 0x00000057"});
        // Both fields went back to the system font before the old one was deleted.
        EXPECT_EQ(service.getSingleLineEdit()->getFont(), nullptr);
        EXPECT_EQ(service.getMultiLineEdit()->getFont(), nullptr);
        EXPECT_EQ(desktop::Font::liveCount(), fontsBefore);
        // Sets a working font again, so destroying the service has a font to delete.
        service.setFont("Arial", 12);
    }
    // Once the service is destroyed, its font and both edit controls are gone.
    EXPECT_EQ(desktop::Font::liveCount(), fontsBefore);
    EXPECT_TRUE(window.getControls().empty());
}

}  // namespace
