/*
 * Drives the main role and CCtiy through their public calls and compares what the getters answer.
 * The role comes from MainRoleFixture, and a test prepares it with setters or by writing into its
 * data records. The current map, the refresh flag and the outgoing messages live in singletons, so
 * that state is not part of the role itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "character/ItemDataInfo.h"
#include "messages/MapMessages.h"
#include "net/MsgMgrInstance.h"
#include "player/CCtiy.h"
#include "player/CHero.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

class CMainRoleFlyTest : public test::MainRoleFixture {
protected:
    // Picks messages out by their dynamic type, so other kinds in the shared list do not disturb
    // the count.
    static std::size_t PositionReports() {
        std::size_t n = 0;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (std::dynamic_pointer_cast<Msg_C_S_ReqChangeMainRolePos>(msg)) ++n;
        return n;
    }
};

TEST_F(CMainRoleFlyTest, PointsArePlacedAnewForTheFlaggedMapOrARoleAtTheOrigin) {
    // With map 7 flagged, the rows for map 5 get their answer from the position alone.
    role->SetNeedReResetPos(7);
    struct Case {
        platform::Vector3 pos;
        int32_t nMapID;
        bool bNeed;
    };
    // One coordinate at zero is not enough: x 0 with z 4 stays false, while x and z within
    // 0.0000001 of zero count as the origin.
    const Case cases[] = {
        {{3.0f, 0.0f, 4.0f}, 5, false},
        {{0.0f, 0.0f, 4.0f}, 5, false},
        {{0.0f, 6.0f, 0.0f}, 5, true},  // the height does not matter
        {{0.0000001f, 0.0f, -0.0000001f}, 5, true},
        {{3.0f, 0.0f, 4.0f}, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMapID);
        role->SetPos(c.pos);
        EXPECT_EQ(role->IsNeedReResetPos(c.nMapID), c.bNeed);
    }
    // The role still stands at (3, 0, 4) from the last row, so once the flag is gone no reason for
    // a new placing is left.
    role->ClearNeedReResetPos();
    EXPECT_FALSE(role->IsNeedReResetPos(7));
    EXPECT_EQ(role->m_nNeedReResetMapID, 0);
}

TEST_F(CMainRoleFlyTest, AFlightWithoutANavigationAgentDoesNothing) {
    role->SetIsOpenRolePosLog(true);
    role->SetPos(platform::Vector3{2.0f, 0.0f, 3.0f});
    // Read after SetPos, so the comparison below can only show a change made by the flight.
    const platform::Vector3 stored = Base().m_vecPos;
    role->FlyToMap(10.0f, 1.0f, 20.0f);
    EXPECT_FLOAT_EQ(role->GetPos().x, 2.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 3.0f);
    EXPECT_FALSE(role->ColliderStopMove());
    EXPECT_FLOAT_EQ(Base().m_vecPos.x, stored.x);
    EXPECT_EQ(PositionReports(), 0u);
}

TEST_F(CMainRoleFlyTest, TheCartNpcShowsOnlyInTheFirstMainCity) {
    // Maps 1 and 2 main cities, 3 an explore map.
    test::TableText maps(56);
    for (const auto& [id, back] : {std::pair{"1", "0"}, std::pair{"2", "0"}, std::pair{"3", "5"}})
        maps.Row({{CWorldMapCfgTable::eWor_MapId, id}, {CWorldMapCfgTable::eWor_FightBack, back}});
    Registered<CWorldMapCfgTable>(maps);
    struct Case {
        bool bSwitch;
        int32_t nMapID;
        bool bShow;
    };
    // Maps 0 and 4 have no table row. The last case differs from the first in the switch alone.
    for (const Case& c : {Case{true, 1, true}, Case{true, 2, false}, Case{true, 3, false}, Case{true, 0, false},
                          Case{true, 4, false}, Case{false, 1, false}}) {
        SCOPED_TRACE(c.nMapID);
        role->SetIsOpenCart(c.bSwitch);
        GameLogicManager::GetInstance().SetCurMapID(c.nMapID);
        EXPECT_EQ(role->IsCanShowCartNpc(), c.bShow);
    }
}

TEST_F(CMainRoleFlyTest, TheMainHeroIdComesFromTheHeroDataUntilTheMainHeroIsKnown) {
    EXPECT_EQ(role->GetMainHeroID(), 0);
    HeroDataInfo* heroes = role->GetCharInfo().m_heroinfo;
    ASSERT_NE(heroes, nullptr);
    // Two heroes carry the mark, and the earlier one in the list, 32, is the answer.
    for (const auto& [nID, bMain] : {std::pair{31, false}, std::pair{32, true}, std::pair{33, true}}) {
        auto hero = std::make_shared<CHero>();
        hero->ID(nID);
        hero->IsMainHero(bMain);
        heroes->m_lstHero.push_back(hero);
    }
    EXPECT_EQ(role->GetMainHeroID(), 32);
}

TEST_F(CMainRoleFlyTest, ACityRaisesItsBuildings) {
    CCtiy city;
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // The first call for an unknown building only creates it, at level 0 with false and at level 1
    // with true. The second call for building 3 raises it from 0 to 1.
    city.BuildLevelUp(3, false);
    ASSERT_NE(city.GetBuild(3), nullptr);
    EXPECT_EQ(city.GetBuild(3)->m_nLevel, 0) << "made closed";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    city.BuildLevelUp(3, false);
    EXPECT_EQ(city.GetBuild(3)->m_nLevel, 1);
    city.BuildLevelUp(4, true);
    EXPECT_EQ(city.GetBuild(4)->m_nLevel, 1);

    city.GetBuild(4)->m_nWorkerCnt = 6;
    EXPECT_EQ(city.GetWorkerByIndex(4), 6);
    EXPECT_EQ(city.GetWorkerByIndex(9), 0);
    // Sets the count, while the form without an argument reads it. Without this 6, the 0 after
    // Clear would prove nothing.
    city.CurWorkerCount(6);
    city.Clear();
    EXPECT_EQ(city.GetBuild(3), nullptr);
    EXPECT_EQ(city.CurWorkerCount(), 0);
}

}  // namespace
}  // namespace tolvane
