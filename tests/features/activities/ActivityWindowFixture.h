#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/activities/ActivitiesModule.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {

// The window table with the activity windows built from their layouts and a
// main role whose main hero stands at level 20; requests wait in the queue.
class ActivityWindowTest : public UiTest, public WorldQueries {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterWorldTables();
        StartMessageQueue();
        RegisterActivitiesWindows();
        StartUI();
        role = HoldMainRole();
        hero = std::make_shared<CHero>();
        hero->ID(10);
        hero->SetLevel(20);
        role->SetMainHero(hero);
        // The offered tasks follow the main hero's own level.
        CommonXML::Instance().m_nMainHeroLevelVar = 0;
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        UiTest::TearDown();
    }

    template <class W>
    static W& Get() {
        auto* window = dynamic_cast<W*>(WindowAt(W::kWindowID).get());
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // The names of the shown children of a list, in order.
    std::vector<std::string> Shown(const std::string& path) {
        std::vector<std::string> names;
        const auto list = driver.Find(path);
        if (!list) return names;
        for (int32_t i = 0; i < list->transform().childCount(); ++i) {
            platform::GameObject& child = list->transform().GetChild(i).gameObject();
            if (child.activeSelf()) names.push_back(child.name);
        }
        return names;
    }
    // Items with names: (id, name).
    static void LoadNamedItems(std::initializer_list<std::pair<int32_t, const char*>> rows) {
        TableText text(49);
        for (const auto& [id, name] : rows) text.Row({{0, std::to_string(id)}, {1, name}, {4, "Material"}});
        Registered<CItemTable>(text);
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
    static void Day(int32_t nID, int32_t nValue) { GameTaskCountMgr::GetInstance().SetTaskDay_Server(nID, nValue); }
    static void Daily(int32_t nID, int32_t nValue) { GameTaskCountMgr::GetInstance().SetTask_Server(nID, nValue); }
    static void Pool(int32_t nID, int32_t nValue) { GameQuestMgr::GetInstance().SetTaskPool_Server(nID, nValue); }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<CHero> hero;
};

}  // namespace tolvane::test
