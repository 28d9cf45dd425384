/*
 * Checks the player's menu service, which builds a tree of PlayerMenuItemWin objects mirrored into
 * the desktop Menu layer. The window's menu bar sits at the root, and each item is added under a
 * parent id at a clamped position with its own command id. FailPoint makes a chosen menu call fail
 * with a given error code so the recovery and the log lines can be checked. Items are reference
 * counted and handed out autoreleased, so tests clear the current pool to see which ones are
 * destroyed and when. The fixture also checks that no desktop menu outlives the service.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/cpp/support/LogCapture.h"
#include "engine/base/AutoreleasePool.h"
#include "desktop/FailPoint.h"
#include "desktop/Window.h"
#include "simulator/player/PlayerMenuServiceWin.h"

namespace {

using namespace desktop::menuflag;
using desktop::FailPoint;
using player::PlayerMenuItem;
using player::PlayerMenuItemWin;

// Gives tests the start of the command counter, as in a fresh process.
struct MenuService : player::PlayerMenuServiceWin {
    using PlayerMenuServiceWin::PlayerMenuServiceWin;
    // The counter is incremented before use, so restarting it at 0x1000 (4096) makes the first
    // item 4097 in every test, whatever ran before.
    static void restartCommandIds() { _commandCounter = 0x1000; }
};

class PlayerMenuServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        FailPoint::reset();
        MenuService::restartCommandIds();
        // Live menus are counted before the window and service exist, so TearDown can tell whether
        // anything the service created was left behind.
        baselineMenus = desktop::Menu::liveCount();
        window = std::make_unique<desktop::Window>("w", desktop::WindowRect{0, 0, 960, 640});
        service = std::make_unique<MenuService>(window.get());
        // Clears the log so each test sees only the lines from its own calls.
        log.clear();
    }
    void TearDown() override {
        // The service goes first, while its window still exists. Clearing the pool then frees
        // autoreleased items before the live-menu count is compared.
        service.reset();
        endFrame();
        window.reset();
        EXPECT_EQ(desktop::Menu::liveCount(), baselineMenus);
        FailPoint::reset();
    }
    // Items returned by addItem() sit in the current autorelease pool. Clearing the pool deletes
    // those not held elsewhere, and that is when their destructor lines appear.
    static void endFrame() { mg::PoolManager::getInstance()->getCurrentPool()->clear(); }
    std::vector<std::string> takeLog() {
        auto lines = log.lines();
        log.clear();
        return lines;
    }
    // The service creates PlayerMenuItemWin objects, so the downcast is used without a check.
    static PlayerMenuItemWin* win(PlayerMenuItem* item) { return static_cast<PlayerMenuItemWin*>(item); }
    // The entries of a menu as the window shows them.
    static std::vector<desktop::MenuItemInfo> entries(desktop::MenuHandle menu) {
        // Reads each entry through Menu::itemAt in index order, giving the menu as the window
        // would show it.
        std::vector<desktop::MenuItemInfo> out;
        for (int i = 0; i < desktop::Menu::itemCount(menu); ++i) {
            desktop::MenuItemInfo info;
            desktop::Menu::itemAt(menu, i, info);
            out.push_back(info);
        }
        return out;
    }
    std::vector<std::string> titles(desktop::MenuHandle menu) const {
        std::vector<std::string> out;
        for (const auto& e : entries(menu)) out.push_back(e.text);
        return out;
    }
    std::vector<int> orders(const std::string& parentId) {
        std::vector<int> out;
        // Collects the order values of a parent's children, in the sequence the parent keeps them.
        for (auto* child : win(service->getItem(parentId))->getChildren()) out.push_back(child->getOrder());
        return out;
    }

    LogCapture log;
    size_t baselineMenus = 0;
    std::unique_ptr<desktop::Window> window;
    std::unique_ptr<MenuService> service;
};

TEST_F(PlayerMenuServiceTest, TakesOverTheMenuBar) {
    // The fixture's window had no menu bar, so the service created one.
    EXPECT_TRUE(desktop::Menu::isMenu(window->getMenu()));
    // A window that has a menu bar keeps it.
    desktop::Window other("o", {0, 0, 10, 10});
    desktop::MenuHandle bar = desktop::Menu::create();
    other.setMenu(bar);
    {
        // The service is scoped so that it ends before the checks below.
        MenuService second(&other);
        EXPECT_EQ(other.getMenu(), bar);
        ASSERT_NE(second.addItem("X", "x"), nullptr);
        EXPECT_EQ(titles(bar), std::vector<std::string>{"x"});
    }
    EXPECT_FALSE(desktop::Menu::isMenu(bar));  // the service destroys the bar it held
    // Frees the autoreleased X item before TearDown compares live menus.
    endFrame();
}

TEST_F(PlayerMenuServiceTest, CommandIdsCountFrom4097AndFailedInsertionsUseTheirs) {
    auto* file = win(service->addItem("FILE_MENU", "File"));
    auto* exit = win(service->addItem("EXIT_MENU", "Exit", "FILE_MENU", 9999));
    ASSERT_TRUE(file && exit);
    EXPECT_EQ(file->getCommandId(), 4097u);
    EXPECT_EQ(exit->getCommandId(), 4098u);
    // The next menu insertion fails with code 5. Its command id, 4099, is still used up, so VIEW
    // gets 4100.
    FailPoint::arm(FailPoint::Op::MenuInsert, 5);
    EXPECT_EQ(service->addItem("LOST", "Lost"), nullptr);
    auto* view = win(service->addItem("VIEW_MENU", "View"));
    EXPECT_EQ(view->getCommandId(), 4100u);
    EXPECT_EQ(service->itemForCommand(4098), exit);
    EXPECT_EQ(service->itemForCommand(0x70000 | 4098), exit);  // only the low 16 bits count
    // 4099 went to the failed item and was never registered.
    EXPECT_EQ(service->itemForCommand(4099), nullptr);
    EXPECT_EQ(takeLog(), std::vector<std::string>{
                             "MenuServiceWin::addItem() - insert new menu item failed, menu id (LOST). error code = 5"});
    // LOST was held only by the pool, so clearing the pool deletes it and logs its destructor.
    endFrame();
    EXPECT_EQ(takeLog(), std::vector<std::string>{"PlayerMenuItemWin::~PlayerMenuItemWin() - LOST"});
    EXPECT_EQ(file->getReferenceCount(), 2u);  // its child's reference and the bar's
}

TEST_F(PlayerMenuServiceTest, OrderIsClampedAndRenumbered) {
    service->addItem("VIEW", "View");
    struct Step {
        const char* id;
        int order;
        std::vector<std::string> titles;
    };
    // An order is clamped to the range 0 through the current child count, and the item is inserted
    // there. So -5 puts c first, 1 puts d second, and 4 with four children, like 9999 and 100,
    // puts the item last. After each insertion the orders are renumbered 0 to n-1, and the
    // window's entries follow the same sequence.
    const Step steps[] = {
        {"a", 9999, {"a"}},         {"b", 1, {"a", "b"}},          {"c", -5, {"c", "a", "b"}},
        {"d", 1, {"c", "d", "a", "b"}}, {"e", 4, {"c", "d", "a", "b", "e"}}, {"f", 100, {"c", "d", "a", "b", "e", "f"}},
    };
    for (const auto& step : steps) {
        auto* item = service->addItem(step.id, step.id, "VIEW", step.order);
        ASSERT_NE(item, nullptr);
        // The tree, the desktop menu and the order numbers must agree after every step.
        const auto& children = win(service->getItem("VIEW"))->getChildren();
        std::vector<std::string> ids;
        for (auto* c : children) ids.push_back(c->getMenuId());
        EXPECT_EQ(ids, step.titles);
        EXPECT_EQ(titles(win(service->getItem("VIEW"))->getMenuHandle()), step.titles);
        std::vector<int> expected;
        for (int i = 0; i < static_cast<int>(ids.size()); ++i) expected.push_back(i);
        EXPECT_EQ(orders("VIEW"), expected);
    }
}

TEST_F(PlayerMenuServiceTest, SubmenusSeparatorsAndUnknownParents) {
    auto* sep = win(service->addItem("SEP", "-"));
    // Adding an item under another turns the parent into the holder of a submenu.
    auto* child = service->addItem("UNDER_SEP", "x", "SEP", 0);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(sep->hasSubmenu());  // even a separator becomes a submenu
    auto bar = entries(window->getMenu());
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].submenu, sep->getMenuHandle());
    // The bar entry keeps its separator type while also holding the submenu.
    EXPECT_EQ(bar[0].type, TypeSeparator);

    // An unknown parent id puts the item at the top level, at the order it asked for.
    auto* orphan = win(service->addItem("ORPHAN", "Orphan", "NO_SUCH_PARENT", 0));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->getOrder(), 0);  // a top-level menu at the front
    EXPECT_EQ(titles(window->getMenu()), (std::vector<std::string>{"Orphan", "-"}));

    struct Case {
        const char* title;
        uint32_t type;
    };
    // Only a title of exactly one hyphen makes a separator; a double dash or a leading space stays
    // text.
    const Case cases[] = {{"-", TypeSeparator}, {"--", TypeString}, {" -", TypeString}, {"Exit", TypeString}};
    int n = 0;
    for (const auto& c : cases) {
        auto* item = win(service->addItem("T" + std::to_string(n++), c.title, "ORPHAN", 9999));
        auto e = entries(orphan->getMenuHandle()).back();
        EXPECT_EQ(e.type, c.type) << c.title;
        EXPECT_EQ(e.text, c.title);
        EXPECT_EQ(e.id, item->getCommandId());
        // A new entry's id is the item's command id, and its state word is just StateEnabled.
        EXPECT_EQ(e.state, StateEnabled);
    }
}

TEST_F(PlayerMenuServiceTest, RefusedAdditions) {
    service->addItem("FILE", "File");
    // Duplicate ids, an empty id and an empty title are each refused with a log line. The root's
    // own id cannot be fetched.
    EXPECT_EQ(service->addItem("FILE", "Again"), nullptr);
    EXPECT_EQ(service->addItem("", "x"), nullptr);
    EXPECT_EQ(service->addItem("Y", ""), nullptr);
    EXPECT_EQ(service->getItem("__ROOT__"), nullptr);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "MenuServiceWin::addItem() - menu id (FILE) is exists",
                             "MenuServiceWin::addItem() - menuId and title must is non-empty",
                             "MenuServiceWin::addItem() - menuId and title must is non-empty",
                             "MenuServiceWin::getItem() - Invalid menu id (__ROOT__)",
                         }));

    // The submenu of FILE cannot be attached: nothing is added, FILE keeps the new menu.
    FailPoint::arm(FailPoint::Op::MenuSetInfo, 1400);
    EXPECT_EQ(service->addItem("OPEN", "Open", "FILE", 0), nullptr);
    auto* file = win(service->getItem("FILE"));
    EXPECT_TRUE(file->hasSubmenu());
    EXPECT_NE(file->getMenuHandle(), 0u);
    EXPECT_EQ(takeLog(), std::vector<std::string>{
                             "MenuServiceWin::addItem() - set menu handle failed, menu id (FILE). error code = 1400"});
    // The child whose submenu could not be attached is not registered under its id.
    EXPECT_EQ(service->getItem("OPEN"), nullptr);
}

TEST_F(PlayerMenuServiceTest, RemovingAGroupRemovesItsSubtree) {
    service->addItem("FILE", "File");
    service->addItem("VIEW", "View");
    service->addItem("HELP", "Help");
    service->addItem("SIZE", "Size", "VIEW", 9999);
    auto* small = win(service->addItem("SMALL", "Small", "SIZE", 9999));
    auto* large = win(service->addItem("LARGE", "Large", "SIZE", 9999));
    auto* zoom = win(service->addItem("ZOOM", "Zoom", "VIEW", 9999));
    const uint32_t ids[] = {small->getCommandId(), large->getCommandId(), zoom->getCommandId()};
    // Clearing the pool first means that removal drops the last references, so destructor lines
    // appear during removeItem() itself.
    endFrame();
    takeLog();

    // Children go before their parent, depth first and in order. Items holding a submenu are
    // marked (HMENU) in their destructor line.
    EXPECT_TRUE(service->removeItem("VIEW"));
    // Every command id in the removed subtree is unregistered.
    for (uint32_t id : ids) EXPECT_EQ(service->itemForCommand(id), nullptr);
    EXPECT_EQ(titles(window->getMenu()), (std::vector<std::string>{"File", "Help"}));
    // The remaining top-level items are renumbered, so HELP moves from 2 to 1.
    EXPECT_EQ(win(service->getItem("HELP"))->getOrder(), 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "MenuServiceWin::removeItem() - remove menu item (SMALL)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - SMALL",
                             "MenuServiceWin::removeItem() - remove menu item (LARGE)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - LARGE",
                             "MenuServiceWin::removeItem() - remove menu item (SIZE)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - SIZE (HMENU)",
                             "MenuServiceWin::removeItem() - remove menu item (ZOOM)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - ZOOM",
                             "MenuServiceWin::removeItem() - remove menu item (VIEW)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - VIEW (HMENU)",
                         }));
    for (const char* id : {"VIEW", "SIZE", "SMALL", "ZOOM"}) EXPECT_EQ(service->getItem(id), nullptr);
    EXPECT_FALSE(service->removeItem("VIEW"));
    EXPECT_EQ(takeLog().back(), "MenuServiceWin::removeItem() - Invalid menu id (VIEW)");
    EXPECT_GE(window->getMenuBarDraws(), 5u);
}

TEST_F(PlayerMenuServiceTest, AChildThatCannotBeRemovedKeepsTheGroup) {
    service->addItem("VIEW", "View");
    service->addItem("A", "a", "VIEW", 9999);
    service->addItem("B", "b", "VIEW", 9999);
    takeLog();
    // Deletions fail with code 87 after one has gone through, so A is deleted and B is not.
    FailPoint::arm(FailPoint::Op::MenuDelete, 87, 1);
    // Removal stops at the failing child and returns false, keeping the group and whatever is left
    // in it.
    EXPECT_FALSE(service->removeItem("VIEW"));
    auto log = takeLog();
    EXPECT_EQ(log.back(), "MenuServiceWin::removeItem() - remove menu item failed, menu id (B). error code = 87");
    EXPECT_EQ(service->getItem("A"), nullptr);
    ASSERT_NE(service->getItem("B"), nullptr);
    ASSERT_NE(service->getItem("VIEW"), nullptr);
    EXPECT_EQ(titles(win(service->getItem("VIEW"))->getMenuHandle()), std::vector<std::string>{"b"});
}

TEST_F(PlayerMenuServiceTest, StateWordsOfTheSetters) {
    auto* view = win(service->addItem("VIEW", "View"));
    auto* zoom = win(service->addItem("ZOOM", "Zoom", "VIEW", 9999));
    // Finds an item's entry in its parent's desktop menu by command id; 0xFFFFFFFF means it was
    // not found.
    auto stateOf = [&](PlayerMenuItemWin* item) {
        desktop::MenuHandle menu = item->getParent()->getMenuHandle();
        for (const auto& e : entries(menu))
            if (e.id == item->getCommandId()) return e.state;
        return 0xFFFFFFFFu;
    };
    zoom->setChecked(true);
    EXPECT_EQ(stateOf(zoom), StateChecked);
    zoom->setEnabled(false);  // sends no check mark: the mark goes, the flag stays
    EXPECT_EQ(stateOf(zoom), StateGrayed);
    // The item's own flags are kept apart from the state word the entry shows.
    EXPECT_TRUE(zoom->isChecked());
    EXPECT_FALSE(zoom->isEnabled());
    zoom->setTitle("-");
    EXPECT_EQ(entries(view->getMenuHandle())[0].type, TypeSeparator);
    // An empty title is refused and logged, and the old title stays.
    zoom->setTitle("");
    EXPECT_EQ(zoom->getTitle(), "-");

    // Disabling the bar grays the top-level items whatever their own flag is.
    service->enableMenuBar(false);
    EXPECT_EQ(stateOf(view), StateGrayed);
    view->setEnabled(true);
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(stateOf(view), StateGrayed);  // stays grayed while the bar is disabled
    service->enableMenuBar(true);
    // Enabling the bar again shows each item's own flag, which is now enabled.
    EXPECT_EQ(stateOf(view), StateEnabled);

    // With the desktop update failing, each setter leaves its flag or title unchanged and logs the
    // error code.
    FailPoint::arm(FailPoint::Op::MenuSetInfo, 9);
    zoom->setChecked(false);
    EXPECT_TRUE(zoom->isChecked());
    FailPoint::arm(FailPoint::Op::MenuSetInfo, 9);
    zoom->setEnabled(true);
    EXPECT_FALSE(zoom->isEnabled());
    FailPoint::arm(FailPoint::Op::MenuSetInfo, 9);
    zoom->setTitle("Zoom");
    EXPECT_EQ(zoom->getTitle(), "-");
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "MenuServiceWin::setTitle() - can not set menu title to empty, menu id (ZOOM)",
                             "MenuServiceWin::setChecked() - set menu checked failed, menu id (ZOOM). error code = 9",
                             "MenuServiceWin::setEnabled() - set menu enabled failed, menu id (ZOOM). error code = 9",
                             "MenuServiceWin::setTitle() - set menu title failed, menu id (ZOOM). error code = 9",
                         }));
}

TEST_F(PlayerMenuServiceTest, EndOfTheServiceReleasesItemsAndTheMenuBar) {
    service->addItem("FILE", "File");
    auto* exit = service->addItem("EXIT", "Exit", "FILE", 9999);
    exit->retain();  // someone keeps an item past the service
    service->addItem("VIEW", "View");
    service->addItem("ZOOM", "Zoom", "VIEW", 9999);
    endFrame();
    takeLog();
    // Ending the service deletes the root, then FILE, VIEW and ZOOM. EXIT survives because of the
    // extra reference.
    service.reset();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - __ROOT__ (HMENU)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - FILE (HMENU)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - VIEW (HMENU)",
                             "PlayerMenuItemWin::~PlayerMenuItemWin() - ZOOM",
                         }));
    // The menu bar the service created is destroyed along with it.
    EXPECT_FALSE(desktop::Menu::isMenu(window->getMenu()));
    exit->setChecked(true);  // its entry is gone: reported, no harm
    // A setter on an item whose entry is gone logs one line.
    EXPECT_EQ(takeLog().size(), 1u);
    exit->release();
    // Releasing the last reference deletes EXIT.
    EXPECT_EQ(takeLog(), std::vector<std::string>{"PlayerMenuItemWin::~PlayerMenuItemWin() - EXIT"});
}

}  // namespace
