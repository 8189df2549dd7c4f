/*
 * Runs map plots through MapPlotMgr from the opening of the dialogue to the request that settles
 * the plot's element on the server. SetUp registers small tables, NpcAt places an NPC on a map
 * point, EndMapPlot reads the dialogue to its end, and the tests then compare the bodies of
 * message 46 that the loopback server received. Some plots clear themselves at that point, while
 * others hold the role until Removed sends the server's answer. The plot manager, NPC manager and
 * dialogue are shared instances, so tests that run several plots tidy up between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlotServerFixture.h"
#include "character/LogicCommon.h"
#include "creatures/CNpc.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "player/CPack.h"
#include "scripted/MapPlotMgr.h"
#include "tables/CNpcTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CTaskTable.h"
#include "tables/eString_EnumType.h"
#include "testsupport/WindowTable.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;
using Bodies = std::vector<std::string>;

// Need types read from the table: only "Equip" is a key of the need-type
// column. Plots: 500 a story in two lines, 510 a story with boss row 77, 520 one
// with boss row 78 that lists neither boss nor monsters, 550 one with boss row
// 79 that lists monsters but no boss, 530 an encounter, 540 a move teaching,
// 600 to 602 the gambling follow-ups.
class MapPlotTest : public test::PlotServerTest {
protected:
    // The base set-up has to come first, as it connects the game channel. The tables registered
    // here replace nothing at runtime except where a test registers its own NPC table.
    void SetUp() override {
        PlotServerTest::SetUp();
        using T = CTaskTable;
        TableText tasks(T::eTas_IsEvent + 1);
        // Lines with the same nPlot form one plot and are ordered by nIndex. nBoss names a row of
        // the scene map point table, with 0 for a plot without a fight.
        const auto line = [&](int32_t nID, int32_t nPlot, int32_t nIndex, int32_t nBoss) {
            tasks.Row({{T::eTas_ID, std::to_string(nID)},
                       {T::eTas_PlotID, std::to_string(nPlot)},
                       {T::eTas_Index, std::to_string(nIndex)},
                       {T::eTas_BOSS, std::to_string(nBoss)}});
        };
        line(5001, 500, 1, 0);
        line(5002, 500, 2, 0);
        line(5101, 510, 1, 77);
        line(5201, 520, 1, 78);
        line(5301, 530, 1, 0);
        line(5401, 540, 1, 0);
        line(5501, 550, 1, 79);
        line(6001, 600, 1, 0);
        line(6011, 601, 1, 0);
        line(6021, 602, 1, 0);
        Registered<CTaskTable>(tasks);
        using P = CSceneMapPointTable;
        Registered<P>(TableText(P::eSce_BossIDs + 1)
                          .Row({{P::eSce_ID, "77"}, {P::eSce_BossIDs, "3001|3002"}})
                          .Row({{P::eSce_ID, "78"}})
                          .Row({{P::eSce_ID, "79"},
                                {P::eSce_MonsterIDs, "3101|3102"},
                                {P::eSce_MonsterCountMin, "2"},
                                {P::eSce_MonsterCountMax, "3"}}));
        using N = CNpcTable;
        // The first bound plot is the wager itself and the second the one that follows when the
        // player is short of items. The defined plot 602 is played when the wager is declined. Row
        // 91 has no second bound plot and row 93 needs 0 items, which gives the two edge cases
        // tested below.
        const auto npc = [](int32_t nID, const char* need, int32_t nNeed, const char* bound) {
            return TableText::Cells{{N::eNPC_ID, std::to_string(nID)}, {N::eNPC_NPCType, "DuBo"},
                                    {N::eNPC_NeedType, need},          {N::eNPC_NeedInfo, std::to_string(nNeed)},
                                    {N::eNPC_BindTaskID, bound},       {N::eNPC_DefineTaskID, "602"}};
        };
        Registered<CNpcTable>(TableText(N::eNPC_ZhaoMuLeaveTaskID + 1)
                                  .Row(npc(90, "Equip", 5, "600|601"))
                                  .Row(npc(91, "Equip", 5, "600"))
                                  .Row(npc(93, "Equip", 0, "600|601")));
        LoadItems();
        WorldQueries::LoadStrings(std::vector<std::pair<eString_EnumType, std::string>>{
            {eEnumType_DuBoFailByNoEquip, "short of {0} equipment"},
            {eEnumType_DuBoFailByNoRandom, "short of {0} items"}});
    }

    static MapPlotMgr& Plots() { return MapPlotMgr::GetInstance(); }
    static NpcChatDialogLogic& Dialog() { return test::TableWindow<NpcChatDialogLogic>(); }
    // The player reads the plot's dialogue to its end: the plot's end
    // handler gets the line shown last (a gambling plot's wager box is
    // the dialogue's own, so the reading stops at the handler).
    static void EndMapPlot() {
        NpcChatDialogLogic& dialog = Dialog();
        // The plot's number is kept because the end handler may open a follow-up in the same
        // window. The loop stops when the dialogue closes or shows another plot, so the follow-up
        // is left unread, and the limit of 64 steps keeps a dialogue that never ends from hanging
        // the test.
        const int32_t plot = dialog.m_nCurTaskID;
        for (int i = 0; i < 64 && dialog.bInit && dialog.m_nCurTaskID == plot; ++i)
            dialog.ShowTask(plot, dialog.m_nCurIndex + 1, false, false);
    }
    // The plot the dialogue shows; 0 when it is closed.
    static int32_t ShownPlot() { return Dialog().bInit ? Dialog().m_nCurTaskID : 0; }

    // An NPC of the row standing on the map point.
    static std::shared_ptr<CNpc> NpcAt(uint64_t uID, int32_t nNpcID, int32_t nPoint) {
        auto npc = GameNpcMgr::GetInstance().Create(uID, false, 0);
        npc->m_nNpcID = nNpcID;
        npc->m_nPointIndex = nPoint;
        // Registering the NPC on the point is what lets a plot that knows only its point name the
        // element: with 7001 on point 21 the request carries 7001, while an empty point yields 0.
        GameNpcMgr::GetInstance().AddMapPointNpc(npc, nPoint);
        return npc;
    }
    // Each push is given its own number from 800 up, and the counter runs on between calls, so a
    // second call in the same test adds items instead of repeating numbers. A failed push ends
    // this helper only, not the test that called it.
    void HoldItems(int32_t nItemID, int32_t nStacks) {
        for (int32_t i = 0; i < nStacks; ++i)
            ASSERT_EQ(role->GetBag()->PushItem(Item(nItemID, 1, 1, 800 + m_nNextItem++)), ePR_Done);
    }
    // Bodies are compared as text, so the order of the keys and the quotes around the numbers
    // matter. Request(7001, 21, false) gives {"1OD":"7001","2MD":"21","3CL":"0"}.
    static std::string Request(uint64_t uElement, int32_t nPoint, bool bCancel) {
        return R"({"1OD":")" + std::to_string(uElement) + R"(","2MD":")" + std::to_string(nPoint) + R"(","3CL":")" +
               (bCancel ? "1" : "0") + R"("})";
    }
    // Plays the server's answer that the element is gone. AnswerText returns only after a message
    // has been received and the router updated, so callers can check the result on the next line.
    void Removed(uint64_t uElement, int32_t nPoint) {
        AnswerText(1079, R"({"1OD":")" + std::to_string(uElement) + R"(","2MD":")" + std::to_string(nPoint) +
                             R"(","3SD":"1","4ND":"0"})");
    }

private:
    int32_t m_nNextItem = 0;
};

TEST_F(MapPlotTest, AStoryWithoutABossRemovesItsElementThenShowsTheTipsAndClears) {
    NpcAt(7001, 0, 21);
    Plots().ShowMapPlot(21, 500);
    EXPECT_TRUE(Plots().m_bIn);
    EXPECT_EQ(ShownPlot(), 500) << "the plot's dialogue opens";
    // The tip is stored while the plot is still running and must come out when it ends.
    Plots().m_lstWinString = {"the road is clear"};
    EndMapPlot();
    ASSERT_TRUE(ServerGets(46));
    EXPECT_EQ(Received(46), Bodies{Request(7001, 21, false)});
    EXPECT_EQ(Tips(), std::vector<std::string>{"the road is clear"});
    // No Removed answer is sent in this test: a story lets go of the role by itself, unlike the
    // encounters further down.
    EXPECT_FALSE(Plots().m_bIn);
    EXPECT_EQ(Plots().m_nTaskPairID, 5002) << "the plot's last line ended it";
    EXPECT_FALSE(Plots().m_bMapPlot);
}

TEST_F(MapPlotTest, ABossPlotFightsTheRowsFirstBossOrItsMonstersAndARowWithoutATeamEndsThePlot) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    Plots().ShowMapPlot(23, 510);
    EndMapPlot();
    // The fight is started but not finished here, so the plot must still be held and its flag set.
    EXPECT_TRUE(Plots().m_bMapPlot);
    EXPECT_TRUE(Plots().m_bIn) << "the fight holds the plot";
    EXPECT_EQ(hub.m_nCurRandMonsterID, 77) << "the fight of the boss row";
    EXPECT_EQ(Plots().GetNpcOnlyID(), 510u) << "the fought element is the plot";

    // Nothing fights the battle to its end in this test, so its flag is taken back by hand before
    // the next plot starts.
    Plots().m_bMapPlot = false;
    Plots().Clear();
    Plots().ShowMapPlot(24, 520);
    EndMapPlot();
    EXPECT_FALSE(Plots().m_bMapPlot) << "no fight without a team";
    EXPECT_FALSE(Plots().m_bIn);
    EXPECT_TRUE(log.Contains("no team at scene map point 78"));
    ASSERT_TRUE(ServerGets(46));
    // No NPC was placed on point 24, hence element 0. This is also the single request that the
    // last part of the test still expects to find.
    EXPECT_EQ(Received(46), Bodies{Request(0, 24, false)});

    // A row without a boss whose listed monsters form the team: the plot
    // fights them, led by no boss, and asks the server nothing yet.
    Plots().Clear();
    Plots().ShowMapPlot(25, 550);
    EndMapPlot();
    EXPECT_TRUE(Plots().m_bMapPlot) << "the listed monsters are fought";
    EXPECT_TRUE(Plots().m_bIn);
    EXPECT_EQ(hub.m_nCurRandMonsterID, 79);
    EXPECT_EQ(Received(46).size(), 1u) << "the plot is not settled before its fight";
    EXPECT_FALSE(log.Contains("no team at scene map point 79"));
}

TEST_F(MapPlotTest, GamblingShortOfItemsTipsTheMissingNumberAndFollowsTheSecondBoundPlot) {
    // Item 2001 counts as equipment and 1001 does not: 5 needed less 3 held leaves the 2 named in
    // the tip. If 1001 counted too, the five items would be enough and there would be no tip.
    HoldItems(2001, 3);
    HoldItems(1001, 2);
    struct Case {
        int32_t nNpcID;
        const char* tip;
        int32_t nFollowPlot;
    };
    for (const Case& c : {Case{90, "short of 2 equipment", 601}, Case{91, "short of 2 equipment", 0}}) {
        SCOPED_TRACE(c.nNpcID);
        // Tips pile up across cases, and the comparison below expects exactly one.
        MessageTipsLogic::Clear();
        const auto npc = NpcAt(9000 + c.nNpcID, c.nNpcID, 30);
        Plots().ShowDuBoMapPlot(30, 600, npc->GetUId());
        EXPECT_TRUE(Plots().m_bDuBo);
        EndMapPlot();  // the wager box is the dialogue's
        Plots().ShowDuBoFinishMapPlotCallBack();
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        // Row 90 has 601 as its second bound plot and opens it. Row 91 has none, so the dialogue
        // is closed and the number is 0.
        EXPECT_EQ(ShownPlot(), c.nFollowPlot);
        if (c.nFollowPlot != 0) {
            // The follow-up ends as a failed gamble: cancelled, and dropped.
            EndMapPlot();
            ASSERT_TRUE(ServerGets(46));
            EXPECT_EQ(Received(46).back(), Request(npc->GetUId(), 30, true));
            EXPECT_FALSE(Plots().m_bIn);
        }
        // Both cases use point 30, so the plot state and the NPC of this round have to go before
        // the next NPC is placed there.
        Plots().Clear();
        GameNpcMgr::GetInstance().ClearPointNpc();
    }
}

TEST_F(MapPlotTest, TheRandomNeedCountsEveryItemAndEnoughItemsLeaveItToTheServer) {
    HoldItems(2001, 1);
    HoldItems(3001, 1);
    HoldItems(4001, 1);
    HoldItems(5001, 1);
    struct Case {
        int32_t nNeedType;
        int32_t nHeld;
    };
    // Of the four items held, only 2001 is equipment, while the random need takes all four. The
    // items count for neither the material nor the skill need, and the bare numbers 0 and 5 find
    // nothing.
    for (const Case c :
         {Case{CNpcTable::eNeedType_Equip, 1}, Case{CNpcTable::eNeedType_Material, 0},
          Case{CNpcTable::eNeedType_Skill, 0}, Case{CNpcTable::eNeedType_Random, 4}, Case{0, 0}, Case{5, 0}}) {
        EXPECT_EQ(MapPlotMgr::HeldForNeed(c.nNeedType), c.nHeld) << c.nNeedType;
    }
    // The NPC asks for 5 pieces of equipment; with 5 held the server
    // settles the gamble.
    HoldItems(2001, 4);
    const auto npc = NpcAt(9090, 90, 31);
    Plots().ShowDuBoMapPlot(31, 600, npc->GetUId());
    Plots().ShowDuBoFinishMapPlotCallBack();
    // One piece from the start and four more make exactly the 5 required, so holding the required
    // number already counts as enough.
    EXPECT_TRUE(Tips().empty());
    ASSERT_TRUE(ServerGets(46));
    EXPECT_EQ(Received(46), Bodies{Request(9090, 31, false)});
    // With enough items the request alone does not free the role. The plot stays held until the
    // answer below names the same element and point.
    EXPECT_TRUE(Plots().m_bIn) << "the server settles the gamble";
    Removed(9090, 31);
    EXPECT_FALSE(Plots().m_bIn);
    EXPECT_FALSE(Plots().m_bDuBo);
}

TEST_F(MapPlotTest, AGambleAskingNothingWithNothingHeldIsCalledOff) {
    // The row asks for 0 items and the bag has none. By numbers alone 0 of 0 would be enough, yet
    // the gamble is cancelled: the request carries the cancel mark and the role is freed without
    // waiting for an answer.
    const auto npc = NpcAt(9093, 93, 32);
    Plots().ShowDuBoMapPlot(32, 600, npc->GetUId());
    Plots().ShowDuBoFinishMapPlotCallBack();
    ASSERT_TRUE(ServerGets(46));
    EXPECT_EQ(Received(46), Bodies{Request(9093, 32, true)});
    EXPECT_FALSE(Plots().m_bIn) << "the role walks again";
}

TEST_F(MapPlotTest, DecliningTheWagerPlaysTheNpcsOwnPlotAndCancels) {
    const auto npc = NpcAt(9090, 90, 33);
    Plots().ShowDuBoMapPlot(33, 600, npc->GetUId());
    EXPECT_EQ(Plots().GetDuBoNPCShowInfo(), CNpcTable::Instance()->GetNpcPair(90)->GetNPCDuBoShow());
    // This callback is the way the wager is declined. It opens 602 from the NPC's defined plot and
    // not the bound 601, which belongs to a shortage of items.
    Plots().ShowDuBoMapPlotCallBack();
    EXPECT_EQ(ShownPlot(), 602);
    EndMapPlot();
    ASSERT_TRUE(ServerGets(46));
    EXPECT_EQ(Received(46), Bodies{Request(9090, 33, true)});
    EXPECT_FALSE(Plots().m_bIn);
}

TEST_F(MapPlotTest, EncountersAndMoveTeachingRemoveTheirElementAndTheAnswerFreesTheRole) {
    struct Case {
        bool bQiYu;
        int32_t nPlot;
        uint64_t uNpc;
        int32_t nPoint;
    };
    for (const Case& c : {Case{true, 530, 9501, 40}, Case{false, 540, 9502, 41}}) {
        SCOPED_TRACE(c.bQiYu);
        // Set again for each case, so the check below sees a real change when an encounter ends.
        // For the move teaching the flag is not checked.
        LogicCommon::Instance().m_bIsMainCityAdventure = true;
        NpcAt(c.uNpc, 0, c.nPoint);
        Plots().ShowQiYuMapPlot(c.nPoint, c.nPlot, c.bQiYu, c.uNpc);
        EXPECT_EQ(ShownPlot(), c.nPlot);
        // The server's record grows over the cases, so the test waits for one more than it holds
        // now. Waiting for a single message would be satisfied at once by the request of the first
        // case.
        const std::size_t before = Received(46).size();
        EndMapPlot();
        ASSERT_TRUE(ServerGets(46, before + 1));
        EXPECT_EQ(Received(46).back(), Request(c.uNpc, c.nPoint, false));
        EXPECT_TRUE(Plots().m_bIn);
        if (c.bQiYu) {
            EXPECT_FALSE(LogicCommon::Instance().m_bIsMainCityAdventure);
        }
        Removed(c.uNpc, c.nPoint);
        EXPECT_FALSE(Plots().m_bIn);
    }
}

TEST_F(MapPlotTest, APlotNpcPlaysTheBoundPlotItsQuestCounterHasReached) {
    using N = CNpcTable;
    // Takes the place of the table from SetUp. The bound list is read by position, with the quest
    // counter as the index, and 540 is the plot to fall back on.
    Registered<CNpcTable>(TableText(N::eNPC_ZhaoMuLeaveTaskID + 1)
                              .Row({{N::eNPC_ID, "95"},
                                    {N::eNPC_TaskID, "7"},
                                    {N::eNPC_BindTaskID, "500|-1|530"},
                                    {N::eNPC_DefineTaskID, "540"}}));
    const auto npc = NpcAt(7095, 95, 31);
    // The daily counter of the same number is elsewhere: the plot follows
    // the quest, not the day.
    GameTaskCountMgr::GetInstance().SetTask_Server(7, 2);
    // Counter 0 picks 500 and counter 2 picks 530, while 1 meets the -1 and 3 runs past the end,
    // so both of those give 540. If the daily counter, set to 2 above, were read instead, every
    // case would show 530.
    struct Case {
        int32_t nCounter;
        int32_t nPlot;
        int32_t nTmpTask;  // the quest remembered for the battle result
    };
    // A bound -1 and a counter past the list both play the NPC's own plot.
    for (const Case& c : {Case{0, 500, 7}, Case{1, 540, 0}, Case{2, 530, 7}, Case{3, 540, 0}}) {
        SCOPED_TRACE(c.nCounter);
        AnswerText(1080, R"({"1TE":"0","2TD":"7","3VE":")" + std::to_string(c.nCounter) + R"("})");
        // The plot kind has no key of its own in the table: the game names it.
        GameNpcMgr::GetInstance().RouteNpcDialog(npc, *CNpcTable::Instance()->GetNpcPair(95),
                                                 CNpcTable::eNPCType_JuQing);
        EXPECT_EQ(ShownPlot(), c.nPlot);
        // The quest is remembered only when a bound plot plays. The cases alternate, so the 0
        // after a 7 also shows that the fallback clears what the round before had left.
        EXPECT_EQ(GameNpcMgr::GetInstance().m_nTmpTaskID, c.nTmpTask);
    }
}

TEST_F(MapPlotTest, AClosedFeaturesNpcIsCancelledNamingWhoeverStandsThere) {
    // Nobody stands on point 50, so the cancel names element 0 there and 9600 on point 51. Neither
    // call needs a plot to be running.
    Plots().DoneQiYu(50);
    NpcAt(9600, 0, 51);
    Plots().DoneQiYu(51);
    ASSERT_TRUE(ServerGets(46, 2));
    EXPECT_EQ(Received(46), (Bodies{Request(0, 50, true), Request(9600, 51, true)}));
}

TEST_F(MapPlotTest, WithoutAMainRoleNoPlotStartsAndNoElementIsCancelled) {
    // The NPC is present so that only the absence of a role can be what stops the cancel.
    NpcAt(9600, 0, 51);
    GameMain::m_GameMainPlayer.reset();
    Plots().ShowMapPlot(21, 500);
    Plots().ShowQiYuMapPlot(21, 530, true, 1);
    Plots().DoneQiYu(51);
    EXPECT_FALSE(Plots().m_bIn);
    EXPECT_EQ(ShownPlot(), 0);
    // A queued request would go out only when frames run, so an empty record means something only
    // after these frames.
    Settle();
    EXPECT_TRUE(Received(46).empty()) << "a closed feature's NPC is settled only for a role in the world";
    role.reset();
}

}  // namespace
}  // namespace tolvane
