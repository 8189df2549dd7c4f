/*
 * Readies the world that the line-up and message tests share, and gives them helpers for both ends
 * of a round trip. Hero fills the roster, Answer builds a server message, and Unlock ends the wait
 * a sent request leaves behind. Tests add units before showing the window, because showing it
 * works out the places from the roster.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/HeroBattleLogic.h"
#include "battle/HeroBattleNet.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "messages/BattleRequests.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroTable.h"
#include "tables/CStringTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/ServerHero.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {

// The line-up window built from its layout in the window table, every table
// registered, the message catalogue, a main role and a roster the tests
// fill; the requests queued are readable.
class HeroBattleFixture : public UiTest, public WorldQueries {
protected:
    // The main hero unit's only id.
    static constexpr int64_t kMain = 100;

    void SetUp() override {
        UiTest::SetUp();
        RegisterWorldTables();
        StartMessageQueue();
        StartUI();
        role = HoldMainRole();
        window = Window<HeroBattleLogic>();
        // A fatal failure here makes googletest skip the test body, so tests use window unchecked.
        ASSERT_TRUE(window);
        // The 3 caps how many units may be picked to fight; Hero below fills the roster without
        // regard to it.
        CommonXML::Instance().m_dicMaxFightHero = {{1, 3}};
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    }
    void TearDown() override {
        // The static player outlives the fixture object, so it is dropped before the next test.
        GameMain::m_GameMainPlayer.reset();
        UiTest::TearDown();
    }

    // Hero rows: table id, name, model resource.
    static void LoadHeroes(const std::vector<std::tuple<int32_t, std::string, int32_t>>& rows) {
        using enum CHeroTable::eHeroCSV_Enum;
        TableText text(static_cast<int32_t>(CHeroTable::Columns().size()));
        for (const auto& [id, name, res] : rows)
            text.Row({{eHer_ID, std::to_string(id)}, {eHer_Name, name}, {eHer_ResID, std::to_string(res)}});
        Registered<CHeroTable>(text);
    }

    // A roster unit; the main hero unit is also the role's.
    std::shared_ptr<CHero> Hero(int64_t lOnlyID, eHeroState eState, int32_t nPos, int32_t nHeroID = 20) {
        auto record = test::HeroRecord(lOnlyID, nHeroID, eState);
        record.ustLevel = 10;
        // Not range checked, so a test can plant a unit at 0 or 6.
        record.nPosIndex = nPos;
        record.bDie = eState == eHS_Dead;
        record.bMainRole = lOnlyID == kMain;
        auto hero = test::AddServerHero(record);
        if (lOnlyID == kMain) role->SetMainHero(hero);
        return hero;
    }

    // Frees the lock without processing an answer, so roster and window stay as they were.
    static void Unlock() { LogicCommonNet::IsLock(false); }

    template <class T>
    static T Answer() {
        // Only the type is filled in here; a test sets the fields it needs.
        T msg;
        msg.m_sMsgHead.m_stMsgType = static_cast<int16_t>(T::kCode);
        return msg;
    }

    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
    static std::string LastTip() { return Tips().empty() ? std::string() : Tips().back(); }

    // Positions count from 1 and the window's index from 0: position 2 is index 1.
    std::shared_ptr<platform::GameObject> PosCell(int32_t nPos) { return window->GetHeroPosObjByIndex(nPos - 1); }

    std::shared_ptr<CMainRole> role;
    HeroBattleLogic* window = nullptr;
};

}  // namespace tolvane::test
