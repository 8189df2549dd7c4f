/*
 * Sets up the common ground for the main-city UI tests. SetUp starts the UI over the registered
 * tables and texts, makes the role and its hero, and then fetches the three windows the tests
 * drive. The tests change the role, the hero, counters or settings, call ShowCity and read the
 * result back through the widget helpers. The main player is global state, so TearDown drops it
 * before the UI goes down.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CStringTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/UiFixture.h"
#include "ui/CommonMoneyLogic.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {

// The window table with the main-city screen, the tab bar and the money
// bar built from their layouts, the texts they show and a main role whose
// main hero (id 10, quality 2) stands at level 20.
class MainCityFixture : public UiTest, public WorldQueries {
protected:
    static constexpr const char* kTenThousand = "万";

    void SetUp() override {
        UiTest::SetUp();
        RegisterWorldTables();
        StartUI();
        // Column 0 holds the text id and column 2 the text. Slots such as {0} are filled when the
        // text is shown: "exp level {0}" with 35 reads "exp level 35".
        Registered<CStringTable>(TableText(4)
                                     .Row({{0, "167"}, {2, kTenThousand}})
                                     .Row({{0, "284"}, {2, "exp level {0}"}})
                                     .Row({{0, "421"}, {2, "Fishing"}})
                                     .Row({{0, "693"}, {2, "locked"}})
                                     .Row({{0, "732"}, {2, "bag full for the gift"}})
                                     .Row({{0, "733"}, {2, "gift timed out"}})
                                     .Row({{0, "988"}, {2, "bowl level {0}"}})
                                     .Row({{0, "1351"}, {2, "bounties done"}})
                                     .Row({{0, "1396"}, {2, "{0} gives {1}%"}}));
        role = HoldMainRole();
        hero = std::make_shared<CHero>();
        hero->ID(10);
        hero->SetQuality(2);
        hero->SetLevel(20);
        role->SetMainHero(hero);
        main = Window<GameMainLogic>();
        home = Window<GameMainHomeLogic>();
        money = Window<CommonMoneyLogic>();
        // A failing ASSERT leaves this SetUp only. A derived SetUp that called it still runs on,
        // and gtest then skips the test body.
        ASSERT_TRUE(main && home && money);
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        UiTest::TearDown();
    }

    template <class T>
    static TableText Rows() {
        return TableText(static_cast<int32_t>(T::Columns().size()));
    }

    static void Counter(int32_t nID, int32_t nValue) { GameTaskCountMgr::GetInstance().SetTask_Server(nID, nValue); }
    // The main-city screen as the game state shows it: root, then panel.
    void ShowCity() {
        // Root and panel are separate switches. Tests that call SetVisible(false) hide the panel
        // and leave the root shown.
        main->SetRootVisible(true);
        main->SetVisible(true);
    }
    std::shared_ptr<platform::GameObject> Widget(const std::string& name) const { return main->GetUI()->Get(name); }
    // A missing widget reads as inactive, so a false result does not prove that the widget exists.
    bool Active(const std::string& name) const {
        const auto obj = Widget(name);
        return obj && obj->activeSelf();
    }
    // The badge child of a widget of any window.
    bool Badge(const std::shared_ptr<platform::GameObject>& obj) const {
        platform::Transform* badge = obj ? obj->transform().Find("tishi") : nullptr;
        return badge && badge->gameObject().activeSelf();
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<CHero> hero;
    // Plain pointers to windows that the window table hands out. The fixture does not delete them.
    GameMainLogic* main = nullptr;
    GameMainHomeLogic* home = nullptr;
    CommonMoneyLogic* money = nullptr;
};

}  // namespace tolvane::test
