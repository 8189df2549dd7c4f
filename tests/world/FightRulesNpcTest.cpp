/*
 * Runs NPC operations and transporter answers through GameNpcMgr and reads the outcome from the
 * windows, the sent messages and the hub's map fields. The operation rows are registered in SetUp,
 * so a test only has to name a row id through Entry and pass it to CheckNpcAsk. The window table
 * has to exist before an operation runs, because the results are read from the windows it holds.
 * Quest counters and price multipliers live in shared singletons, so the price test clears the
 * counters before each of its cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/DoneBattleLogic.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/items/StoreLogic.h"
#include "messages/TravelRequests.h"
#include "player/CHero.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CQuestTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/HubFixture.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// kGive, kTalk and kGem key the operation rows and kQuest the quest row; kNpc has no row here and
// is only passed through to the call, which is why the store window is checked for it.
enum Ids : int32_t {
    kNpc = 7,
    kGive = 130,
    kTalk = 140,
    kGem = 150,
    kQuest = 4001,
};

// The NPC operations that hand over to other windows, the transporter's
// answers and the VIP price of refreshable operations.
class FightRulesNpcTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        test::MakeWindowTable();
        using O = CNpcOperateTable;
        Registered<CNpcOperateTable>(
            TableText(27)
                .Row({{O::eOpe_ID, std::to_string(kGive)}, {O::eOpe_OperateType, "Give"}})
                .Row({{O::eOpe_ID, std::to_string(kTalk)},
                      {O::eOpe_OperateType, "Talk"},
                      {O::eOpe_DefineTaskID, "55"},
                      {O::eOpe_QuestID, std::to_string(kQuest)}})
                .Row({{O::eOpe_ID, std::to_string(kGem)}, {O::eOpe_OperateType, "Ask"}, {O::eOpe_IsGem, "True"}}));
        Registered<CQuestTable>(TableText(32).Row({{CQuestTable::eQue_ID, std::to_string(kQuest)}}));
        role->SetMainHero(std::make_shared<CHero>());
    }
    static GameNpcMgr& Npcs() { return GameNpcMgr::GetInstance(); }
    // The id is that of an operation row, not of the NPC, which CheckNpcAsk takes as a separate
    // argument.
    static CNpcEventInfo Entry(int32_t nID) {
        CNpcEventInfo info;
        info.m_nID = nID;
        info.m_eType = eEventType_Operate;
        return info;
    }
};

TEST_F(FightRulesNpcTest, GivingOpensTheStoresGiveView) {
    Npcs().CheckNpcAsk(Entry(kGive), kNpc, nullptr);
    EXPECT_TRUE(test::TableWindow<StoreLogic>().Give()) << "the bag opens in give mode";
    EXPECT_EQ(test::TableWindow<StoreLogic>()._nNpcID, kNpc);
}

// A talk can start from an operation row or through ShowTalk. The row's talk carries task 55 and
// no end call-back, so closing it leaves the plot manager's count at 0; the ShowTalk one for task
// 66 reports its close and raises the count to 1.
TEST_F(FightRulesNpcTest, TalkingShowsTheRowsQuestTalkAndTheServersTalkEndsTheTask) {
    Npcs().CheckNpcAsk(Entry(kTalk), kNpc, nullptr);
    NpcChatDialogLogic& dialog = *Window<NpcChatDialogLogic>();
    ASSERT_EQ(dialog.m_nQuestTalks, 1);
    EXPECT_EQ(dialog.m_lastTalk.nTaskID, 55);
    EXPECT_EQ(dialog.m_lastTalk.pQuest, CQuestTable::Instance()->GetQuestPair(kQuest));
    // Two null pointers would also have compared equal above, so this makes sure the quest row was
    // really found.
    EXPECT_NE(dialog.m_lastTalk.pQuest, nullptr);
    EXPECT_FALSE(dialog.m_lastTalk.endCallBack) << "the panel's talk has no call-backs";
    // The first talk is closed before the second starts, so that the two closes can be counted
    // apart.
    dialog.CloseTalk();
    EXPECT_EQ(MapPlotMgr::GetInstance().m_nTaskOverCalls, 0);

    const CQuestPair* quest = CQuestTable::Instance()->GetQuestPair(kQuest);
    Npcs().ShowTalk(66, quest);
    EXPECT_EQ(dialog.m_lastTalk.nTaskID, 66);
    EXPECT_EQ(dialog.m_lastTalk.pQuest, quest);
    dialog.CloseTalk();
    EXPECT_EQ(MapPlotMgr::GetInstance().m_nTaskOverCalls, 1) << "the plots take the task back";
}

TEST_F(FightRulesNpcTest, ATransporterWithNoWayOnGoesHomeAndTheEncounterBoxLeavesTheMap) {
    test::MakeWindowTable();  // the way home is asked through the exploration screen
    LoadMaps({{12, 1}, {20, 1, 4.0f, 5.0f}});
    Hub().m_nCurMapID = 12;  // a map with no next map
    // Counts the requests sent since the start of the test, so the expected numbers add up: 0,
    // then 1, then 2.
    const auto homeRequests = [] { return Sent<Msg_C_S_ReturnMainCity>().size(); };
    Npcs().TransportCallBack(false);
    EXPECT_EQ(homeRequests(), 0u) << "nothing unless OK was pressed";
    Npcs().TransportCallBack(true);
    EXPECT_EQ(homeRequests(), 1u);
    Hub().m_nCurMapID = 99;  // no row at all
    Npcs().TransportCallBack(true);
    EXPECT_EQ(homeRequests(), 2u);

    // The encounter box leaves for the map the role came from, not the city.
    role->SetIsOpenRolePosLog(true);
    Hub().m_nLastFlyMapID = 20;
    Hub().m_nCurRandAdventureID = 8;
    // A refusal must leave both the position log and the adventure id 8 as they were; only the
    // accepted call below moves to map 20 and clears the id.
    Npcs().TransportQiYuCallBack(false);
    EXPECT_TRUE(PosTags().empty());
    EXPECT_EQ(Hub().m_nCurRandAdventureID, 8);
    Npcs().TransportQiYuCallBack(true);
    EXPECT_EQ(PosTags(), std::vector<std::string>{"DoneBattle-ChangeMap-RelivePos"});
    EXPECT_EQ(Hub().CurMapID(), 20);
    EXPECT_EQ(Hub().m_nCurRandAdventureID, 0);
}

// The price is the base cost of 50 times the multiplier stored for the number of VIP packs bought,
// so two packs give 50 * 1.5 = 75.
TEST_F(FightRulesNpcTest, TheRefreshCostTakesTheMultiplierOfTheBoughtVipLevel) {
    Registered<CRefreshConsumeTable>(
        TableText(CRefreshConsumeTable::eRef_QiFuSliver + 1)
            .Row({{CRefreshConsumeTable::eRef_id, "0"}, {CRefreshConsumeTable::eRef_AdventureSliver, "50"}}));
    // Three VIP packs and one plain pack, each counted by its own quest.
    TableText packs(CDiamondTable::eDia_ShowQuality + 1);
    // nQuest is the counter that records the purchase, and a VIP level of 0 makes the pack a plain
    // one.
    const auto pack = [&packs](int32_t nID, int32_t nVip, int32_t nQuest) {
        packs.Row({{CDiamondTable::eDia_ID, std::to_string(nID)},
                   {CDiamondTable::eDia_RMB, "30"},
                   {CDiamondTable::eDia_RMBES, "5"},
                   {CDiamondTable::eDia_VipLevel, std::to_string(nVip)},
                   {CDiamondTable::eDia_QuestID, std::to_string(nQuest)}});
    };
    pack(1, 1, 31);
    pack(2, 2, 32);
    pack(3, 3, 33);
    pack(4, 0, 34);
    Registered<CDiamondTable>(packs);
    CommonXML& common = CommonXML::Instance();
    // Only counts 0 and 2 have a multiplier, which lets the case with three packs show that a
    // missing entry leaves the price at 50.
    common.m_dicVipCount.Set(0, 1.0f);
    common.m_dicVipCount.Set(2, 1.5f);
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    struct Case {
        const char* name;
        // Holds quest ids, not pack ids. Quests 31 and 33 belong to packs of level 1 and 3, yet
        // they give level 2: the packs are counted, and their highest level is not taken.
        std::vector<int32_t> bought;
        int32_t nNeed;
    } cases[] = {
        {"nothing bought", {}, 50},
        {"a plain pack does not count", {34}, 50},
        {"two VIP packs", {31, 33}, 75},
        {"three: no entry for level 3", {31, 32, 33}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quest manager keeps its counters from one case to the next, so all four are cleared
        // before this case's purchases are set.
        for (int32_t nQuest : {31, 32, 33, 34}) quests.SetDiamond_Server(nQuest, 0);
        for (int32_t nQuest : c.bought) quests.SetDiamond_Server(nQuest, 1);
        int32_t nNeed = 0;
        EXPECT_TRUE(Npcs().GetMapLevelNeedMoney(nNeed)) << "in silver";
        EXPECT_EQ(nNeed, c.nNeed);
    }
    // The ask panel shows the same price.
    quests.SetDiamond_Server(33, 0);
    // The last case left 31, 32 and 33 bought. With 33 taken back two VIP packs remain, and the
    // panel must again ask for 75.
    Npcs().CheckNpcAsk(Entry(kGem), kNpc, nullptr);
    EXPECT_EQ(test::TableWindow<NpcAskLogic>().m_lastOperation.nNeed, 75);
}

}  // namespace
}  // namespace tolvane::test
