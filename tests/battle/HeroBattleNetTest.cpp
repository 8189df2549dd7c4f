/*
 * Checks the requests HeroBattleNet sends and what its answers do to the roster, the role's
 * restore slots and travel. A request takes the shared lock and is dropped while the lock is held;
 * its answer releases the lock whether it succeeds or is refused. Most tests pass messages
 * straight to ProcessMsg, and one goes through the router to cover the whole path to the window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeroBattleFixture.h"
#include "battle/MainBattleLogic.h"
#include "features/exploration/BigMapData.h"
#include "frame/GameModules.h"
#include "messages/HeroMessages.h"
#include "messages/TravelRequests.h"
#include "net/JasonMsgProcess.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

class HeroBattleNetTest : public HeroBattleFixture {
protected:
    void SetUp() override {
        HeroBattleFixture::SetUp();
        LoadStrings({{11, "tip11"},
                     {68, "tip68"},
                     {168, "tip168"},
                     {232, "joined {0}"},
                     {282, "tip282"},
                     {299, "tip299"},
                     {307, "tip307"},
                     {309, "tip309"},
                     {317, "tip317"},
                     {611, "tip611 {0}"},
                     {612, "tip612"},
                     {634, "tip634"},
                     {1047, "first pass {0}"}});
    }
    static HeroBattleNet& Net() { return HeroBattleNet::GetInstance(); }
    // Result 0 applies the change, and item 0 with that result empties the slot at nIndex.
    static MSG_S_C_AckSetRestoreItemInBattle Restore(int32_t nItemID, int32_t nIndex, int32_t nResult) {
        auto msg = Answer<MSG_S_C_AckSetRestoreItemInBattle>();
        msg.m_nItemID = nItemID;
        msg.m_nIndex = nIndex;
        msg.m_nResult = nResult;
        return msg;
    }
    static Msg_S_C_AckEnterEctypeMap Enter(int32_t nResult, int32_t nMapID) {
        auto msg = Answer<Msg_S_C_AckEnterEctypeMap>();
        msg.nResult = nResult;
        msg.nMapID = nMapID;
        return msg;
    }
};

TEST_F(HeroBattleNetTest, RequestsCarryTheirFieldsAndWaitForTheLock) {
    Net().ReqSetHeroFightAndPosIndex(202, 3, true);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    Net().ReqSetRestoreItemInBattle(7, 1);
    ASSERT_EQ(SentCount(), 1u) << "the held lock drops the second request";
    const auto placed = Sent<Msg_C_S_ReqSetHeroFightAndPos>();
    EXPECT_EQ(placed[0]->m_lOnlyID, 202);
    EXPECT_EQ(placed[0]->m_nPosIndex, 3);
    EXPECT_TRUE(placed[0]->m_bCancle);

    Unlock();
    // The dropped request was not kept for later: it has to be made again, and exactly one is
    // found.
    Net().ReqSetRestoreItemInBattle(7, 1);
    const auto items = Sent<Msg_C_S_ReqSetRestoreItemInBattle>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->m_nItemID, 7);
    EXPECT_EQ(items[0]->m_nIndex, 1);
}

TEST_F(HeroBattleNetTest, AnEntryRefusedByTheLockSendsNothingAndLeavesTheFlyFlagClear) {
    LogicCommonNet::IsLock(true);
    Net().ReqEnterEctypeMap(5, 12);
    EXPECT_EQ(SentCount(), 0u);
    // The flag may be set only once the request has passed the lock, or the role would count as
    // flying with no entry under way.
    EXPECT_FALSE(role->IsFlyMap());

    Unlock();
    Net().ReqEnterEctypeMap(5, 12);
    const auto sent = Sent<Msg_C_S_ReqEnterEctypeMap>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nID, 5);
    EXPECT_EQ(sent[0]->nMapID, 12);
    EXPECT_TRUE(role->IsFlyMap());
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(HeroBattleNetTest, LineUpResultsShowTheirTipsAndAlwaysReleaseTheLock) {
    struct Case {
        int32_t nResult;
        std::string tip;
    };
    // Five of these results have a text of their own, while 3 gets the general 299, which also
    // turns up for other refusals in the tests below.
    for (const Case& c : {Case{5, "tip282"}, Case{9, "tip168"}, Case{10, "tip68"}, Case{17, "tip307"},
                          Case{19, "tip634"}, Case{3, "tip299"}}) {
        // The previous pass released the lock, so it is taken again to prove the release for each
        // result.
        LogicCommonNet::IsLock(true);
        auto msg = Answer<Msg_S_C_AckSetHeroFightAndPos>();
        msg.m_nResult = c.nResult;
        EXPECT_TRUE(Net().ProcessMsg(&msg));
        EXPECT_EQ(LastTip(), c.tip) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.nResult;
    }
}

TEST_F(HeroBattleNetTest, ALineUpAnswerReachesTheWindowThroughTheRouter) {
    // The router needs the modules installed to find the handler; tests that call ProcessMsg
    // themselves do without.
    InstallGameModules();
    Hero(kMain, eHS_Fight, 1);
    const auto joiner = Hero(203, eHS_Normal, 0);
    window->SetVisible(true);
    LogicCommonNet::IsLock(true);
    auto msg = Answer<Msg_S_C_AckSetHeroFightAndPos>();
    msg.m_lFightOnlyID = 203;
    msg.m_nFightIndex = 4;
    // Marks a join. Without it the answer would be a move, and 203 at position 0 would be refused.
    msg.m_bNewAdd = true;
    EXPECT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(msg));
    EXPECT_EQ(joiner->State(), eHS_Fight);
    EXPECT_EQ(joiner->PosIndex(), 4);
    // Position 4 is index 3.
    EXPECT_EQ(window->m_vBattleHero[3], 203);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(HeroBattleNetTest, RestoreAnswersFillEmptyOrMoveTheSlotsAndReleaseTheLock) {
    role->AddRestoreItem(7, 0);
    role->AddRestoreItem(8, 1);

    // Item 7 held in slot 0 moves to slot 1.
    LogicCommonNet::IsLock(true);
    auto moved = Restore(7, 1, 0);
    Net().ProcessMsg(&moved);
    // The old slot is emptied, so item 7 is never in two slots at once; item 8, which held slot 1,
    // is overwritten.
    EXPECT_EQ(role->GetRestoreItemID(0), 0);
    EXPECT_EQ(role->GetRestoreItemID(1), 7);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    EXPECT_FALSE(LogicCommonNet::IsLock());

    auto emptied = Restore(0, 1, 0);
    Net().ProcessMsg(&emptied);
    EXPECT_EQ(role->GetRestoreItemID(1), 0);

    struct Case {
        int32_t nResult;
        std::size_t tips;
        std::string tip;
    };
    // Results 1 and 2 give the same text, and the repeat right after the first adds no entry, so
    // the count stays 1. The different text for 6 brings it to 2.
    for (const Case& c : {Case{1, 1, "tip309"}, Case{2, 1, "tip309"}, Case{6, 2, "tip299"}}) {
        LogicCommonNet::IsLock(true);
        // Item 9 must not reach slot 0, which the move above left empty.
        auto refused = Restore(9, 0, c.nResult);
        Net().ProcessMsg(&refused);
        EXPECT_EQ(Tips().size(), c.tips) << c.nResult;
        EXPECT_EQ(LastTip(), c.tip) << c.nResult;
        EXPECT_EQ(role->GetRestoreItemID(0), 0) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.nResult;
    }

    // Even a lost answer frees the lock.
    LogicCommonNet::IsLock(true);
    EXPECT_FALSE(Net().ProcessMsg(nullptr));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(HeroBattleNetTest, ADeathKeepsTheUnitAtItsPositionAndLeavesTheLockAlone) {
    const auto hero = Hero(202, eHS_Fight, 3);
    // Starts above zero so that the drop to 0 is a visible change.
    hero->HP(40);
    LogicCommonNet::IsLock(true);
    auto msg = Answer<Msg_S_C_AckHeroDie>();
    msg.lOnlyID = 202;
    EXPECT_TRUE(Net().ProcessMsg(&msg));
    EXPECT_EQ(hero->State(), eHS_Dead);
    EXPECT_TRUE(hero->Die());
    EXPECT_EQ(hero->HP(), 0);
    EXPECT_EQ(hero->PosIndex(), 3);
    // A death is not the answer to the waiting request, so it must not end that wait.
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    window->SetVisible(true);
    EXPECT_EQ(window->m_vBattleHero[2], 202) << "the dead keep their slot";
}

TEST_F(HeroBattleNetTest, AnEntryAnswerFliesOrNamesTheMapToPassFirst) {
    using enum CWorldMapExporeCfgTable::eWorldMapExporeCfgCSV_Enum;
    // Map 40 requires 39 to be passed first, while the 0 for map 41 means there is none.
    Registered<CWorldMapExporeCfgTable>(TableText(static_cast<int32_t>(CWorldMapExporeCfgTable::Columns().size()))
                                            .Row({{eWor_MapID, "40"}, {eWor_PreMapID, "39"}})
                                            .Row({{eWor_MapID, "41"}, {eWor_PreMapID, "0"}}));
    // Only 39 needs a name, because the tip names the map to pass and not the one asked for.
    Registered<CWorldMapCfgTable>(
        TableText(56).Row({{CWorldMapCfgTable::eWor_MapId, "39"}, {CWorldMapCfgTable::eWor_MapName, "Bamboo Valley"}}));
    Hero(kMain, eHS_Fight, 1);

    struct Case {
        int32_t nResult;
        int32_t nMapID;
        std::string tip;  // empty: no tip
    };
    // Result 2 on map 40 looks up 39 and puts its name into string 1047; on 41 there is no map to
    // name, so no tip appears. String 611 is shown with its {0} left in place.
    for (const Case& c : {Case{2, 40, "first pass Bamboo Valley"}, Case{2, 41, ""}, Case{13, 40, "tip611 {0}"},
                          Case{15, 40, "tip11"}, Case{8, 40, "tip299"}}) {
        // Without this the case that expects no tip would read the one left by the case before it.
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        auto msg = Enter(c.nResult, c.nMapID);
        Net().ProcessMsg(&msg);
        EXPECT_EQ(LastTip(), c.tip) << c.nResult << " " << c.nMapID;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // No refusal may lead to a flight, so the one counted below belongs to the successful entry.
    EXPECT_EQ(SentCount(), 0u);

    // Result 0 stores the map as the chosen one and sends the flight from within the answer's
    // handling.
    auto entered = Enter(0, 41);
    Net().ProcessMsg(&entered);
    EXPECT_EQ(BigMapData::GetInstance().m_nCurSelWorldMapID, 41);
    const auto flights = Sent<Msg_C_S_ReqFlyToMap>();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->nMapID, 41);
}

}  // namespace
}  // namespace tolvane::test
