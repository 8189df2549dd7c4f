/*
 * Tests the gym, where units train on five wooden stakes, from the server's answers to the
 * window's widgets and models. The network tests send answers as JSON text over a loopback server
 * and look at the role's stake slots, the tips and the request lock. The window tests fill the
 * same slots directly, click through the window or call its logic, and compare the queued
 * operation requests. A null slot or a record with hero unit 0 counts as an empty stake, and slots
 * count from 0 while the stake widgets count from 1. Sending a request takes a lock that an
 * answer, or the test itself, has to release before the next one can go out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActivityWindowFixture.h"
#include "ServerRoadFixture.h"
#include "character/CWSInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommonNet.h"
#include "creatures/CPhotoCommon.h"
#include "creatures/CPhotoPlayer.h"
#include "features/activities/GymLogic.h"
#include "features/activities/GymNet.h"
#include "features/activities/WoodenStakeCtrl.h"
#include "messages/ArenaMessages.h"
#include "net/MsgMgrInstance.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CDiamondTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHeroTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CTrickTables.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameCommonPhotoMgr.h"

namespace tolvane::test {
namespace {

// A stake record as the tests set it: level, hero unit, bag entries.
std::shared_ptr<CWSInfo> Stake(int16_t nLevel, int64_t lHero, std::vector<std::pair<int32_t, int32_t>> bag = {}) {
    auto slot = std::make_shared<CWSInfo>();
    S_WSInfo record;
    record.nLevel = nLevel;
    record.n64HeroOnlyID = lHero;
    // Training starts now, so no time has been used up and no experience has gathered when a test
    // looks at the stake.
    record.nStartTime = CServerTime::Instance().GetNowTime();
    // Entries keep their order and are not merged, so a test can list one item several times.
    for (size_t i = 0; i < bag.size(); ++i) {
        record.vWsBag[i].nItemID = bag[i].first;
        record.vWsBag[i].nItemCnt = bag[i].second;
    }
    slot->SetServerData(&record);
    return slot;
}

// ---- the answers, over the loopback server -------------------------------------------

class GymNetTest : public ServerRoadTest {
protected:
    void SetUp() override {
        ServerRoadTest::SetUp();
        // The stake records and the idle time depend on the server clock, which must be set before
        // the first record is made. A clock already running is left as it is.
        if (!CServerTime::Instance().IsInitedTime()) CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
    }
    std::array<std::shared_ptr<CWSInfo>, 5>& Slots() { return role->GetCharInfo().m_heroinfo->m_vWsInfo; }
    // A 1553 answer with stake records of levels 2, 3, ...
    static std::string Ack(int32_t nResult, int32_t nOpe, int32_t nIndex, int32_t nEntries) {
        // Entry i gets level i + 2, so three entries carry levels 2, 3 and 4. No entry has level
        // 1, which keeps them apart from a newly made slot.
        std::string list;
        for (int32_t i = 0; i < nEntries; ++i)
            list += std::string(i ? "," : "") + R"({"1LL":")" + std::to_string(i + 2) + R"(","2HD":"0"})";
        // The fields are result, operation, stake index and, last, the list of stake records;
        // numbers travel as quoted strings.
        return R"({"1RT":")" + std::to_string(nResult) + R"(","2OE":")" + std::to_string(nOpe) + R"(","3WX":")" +
               std::to_string(nIndex) + R"(","4HD":"0","5WO":[)" + list + "]}";
    }
    // A missing slot reads as 0, so one comparison covers both the levels and which slots exist.
    std::vector<int32_t> Levels() {
        std::vector<int32_t> levels;
        for (const auto& slot : Slots()) levels.push_back(slot ? slot->nLevel : 0);
        return levels;
    }
};

TEST_F(GymNetTest, AReadAllFillsTheFirstFiveSlotsFromTheListAndLeavesTheRest) {
    // Slot 3 lies past the three entries sent below, so its level 9 shows whether the rest is left
    // alone.
    Slots()[3] = Stake(9, 0);
    LogicCommonNet::IsLock(true);
    AnswerText(1553, Ack(0, 0, -1, 3));
    EXPECT_EQ(Levels(), (std::vector<int32_t>{2, 3, 4, 9, 0}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    // Operation 7 is handled as a read-all like operation 0. Of its seven entries, levels 2 to 8,
    // the first five fill the slots and the last two are dropped.
    AnswerText(1553, Ack(0, 7, -1, 7));
    EXPECT_EQ(Levels(), (std::vector<int32_t>{2, 3, 4, 5, 6}));
}

TEST_F(GymNetTest, SingleStakeAnswersTouchOnlyTheirSlotAndAQuickCollectionNone) {
    // The answer names slot 2 but brings no record, so a fresh one of level 1 is put there.
    AnswerText(1553, Ack(0, 4, 2, 0));
    ASSERT_NE(Slots()[2], nullptr) << "a missing slot is made";
    EXPECT_EQ(Slots()[2]->nLevel, 1);
    EXPECT_EQ(Slots()[1], nullptr);
    // Two entries of levels 2 and 3 arrive for one slot, and the first one is taken.
    AnswerText(1553, Ack(0, 4, 2, 2));
    EXPECT_EQ(Slots()[2]->nLevel, 2) << "the first entry";
    // Index 7 lies above the slots and -1 below them; both answers are sent before the one
    // comparison.
    AnswerText(1553, Ack(0, 4, 7, 1));
    AnswerText(1553, Ack(0, 5, -1, 1));
    EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 2, 0, 0})) << "an index outside 0 to 4 changes no slot";
    // Lowered first, so that the flag seen below can come from the quick collection alone.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    AnswerText(1553, Ack(0, 6, -1, 5));
    EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 2, 0, 0}));
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(GymNetTest, RefusalsTipTheirTextChangeNoSlotAndReleaseTheLock) {
    NumberedStrings({307, 299, 1317, 140});
    struct Case {
        int32_t nResult;
        std::vector<std::string> tips;
    };
    // The result code alone picks the tip: 34 is silent, 35 and 17 share one text, and the others
    // each have their own.
    for (const Case& c : {Case{34, {}}, Case{35, {"#307"}}, Case{17, {"#307"}}, Case{3, {"#299"}}, Case{36, {"#1317"}},
                          Case{16, {"#140"}}}) {
        // Tips pile up across answers, so each case starts with an empty list.
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        // The refusal still carries five records, which would show up as levels 2 to 6 if the
        // result were not looked at first.
        AnswerText(1553, Ack(c.nResult, 0, -1, 5));
        EXPECT_EQ(Tips(), c.tips) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.nResult;
        EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 0, 0, 0})) << c.nResult;
    }
}

TEST_F(GymNetTest, TheOperationRequestCarriesItsCodeStakeAndHeroUnit) {
    // This request takes the lock, so the stop request queued right behind it cannot leave as long
    // as no answer has come.
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_Start, 2, 700);
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_Stop, 2, 0);
    ASSERT_TRUE(ServerGets(335));
    // A few more frames give the second request time to arrive, should the lock fail to hold it.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(Received(335).size(), 1u) << "the second waits for the lock";
    EXPECT_EQ(Received(335)[0].BodyText(), R"({"1OE":"2","2WX":"2","3HD":"700"})");
}

// ---- the rules and the window ----------------------------------------------------------

class GymWindowTest : public ActivityWindowTest {
protected:
    void SetUp() override {
        ActivityWindowTest::SetUp();
        if (!CServerTime::Instance().IsInitedTime()) CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
        // The entry {25, 5} ties the fifth stake to level 25, which is the number in the tip for a
        // locked stake.
        CommonXML::Instance().m_dicMaxFightHero = {{1, 1}, {5, 2}, {10, 3}, {15, 4}, {25, 5}};
        LoadNamedItems({{1001, "herb"}, {1002, "ore"}, {1003, "wood"}});
        using W = CWoodenStakeTable;
        TableText stakes(W::eWoo_AttackedResID + 1);
        // LvUp lists item*count pairs split by a bar: level 1 needs 2 of item 1001 and 3 of item
        // 1002.
        stakes.Row(
            {{W::eWoo_ID, "1"}, {W::eWoo_BaseExp, "10"}, {W::eWoo_ExpAdd, "5"}, {W::eWoo_LvUp, "1001*2|1002*3"}});
        // The last level names no material, so a stake of level 2 is at the top.
        stakes.Row({{W::eWoo_ID, "2"}, {W::eWoo_BaseExp, "20"}, {W::eWoo_ExpAdd, "8"}});
        Registered<CWoodenStakeTable>(stakes);
        WorldQueries::LoadStrings({{284, "from level {0}"},
                                   {1318, "on a stake already"},
                                   {1319, "stake taken"},
                                   {1320, "nobody trains"},
                                   {1317, "none left today"},
                                   {457, "top level"},
                                   {71, "{0} short by {1}"},
                                   {243, "min"},
                                   {294, "Lv{0}{1}"},
                                   {1336, "{0}: +{1}% for {2}"}});
    }
    GymLogic& Gym() { return Get<GymLogic>(); }
    std::array<std::shared_ptr<CWSInfo>, 5>& Slots() { return role->GetCharInfo().m_heroinfo->m_vWsInfo; }
    // Builds the unit from a server record, in fighting state, so that it can be offered for
    // training. The level matters where the experience rate is looked up.
    std::shared_ptr<CHero> Unit(int64_t lOnlyID, int32_t nLevel = 1) {
        auto record = test::HeroRecord(lOnlyID, 0, eHS_Fight);
        record.ustLevel = static_cast<uint16_t>(nLevel);
        record.nQuality = 7;
        return test::AddServerHero(record);
    }
    // Pairs each request's operation code with its unit. In the tests below 0 is the read-all on
    // opening, 7 the timer's, 2 start, 3 stop, 5 teach, 6 quick collection and 8 the collection of
    // tricks.
    std::vector<std::pair<int32_t, int64_t>> Ops() {
        std::vector<std::pair<int32_t, int64_t>> ops;
        for (const auto& msg : Sent<Msg_C_S_ReqWoodenStakeOpe>()) ops.emplace_back(msg->nOpe, msg->lHeroOnlyID);
        return ops;
    }
    void Open() {
        ASSERT_TRUE(driver.Open(eAllUIs::eUI_Gym));
        // Without clearing the queue and the lock, the opening's own request would show up in Ops
        // and hold back the next one.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();  // the read-all of the opening
        LogicCommonNet::IsLock(false);
    }
    // Each stack needs an id of its own, and the push must succeed for the bag counts in the tests
    // to hold.
    void Give(int32_t nItemID, int32_t nCount, int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->SetQuality(1);
        item->nOnlyInt(lOnlyID);
        ASSERT_EQ(role->GetBag()->PushItem(item), ePR_Done);
    }
};

TEST_F(GymWindowTest, OpeningAsksForEveryStakeAndTheTimerOnlyAsksWhileSomeoneTrains) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Gym));
    EXPECT_EQ(Ops(), (std::vector<std::pair<int32_t, int64_t>>{{0, 0}}));
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    LogicCommonNet::IsLock(false);
    // The two frames add up to 60.5 seconds, so the timer fires once, finds nobody training and
    // asks nothing.
    driver.Frame(59.0f);
    driver.Frame(1.5f);
    EXPECT_TRUE(Ops().empty()) << "all five stakes are empty";
    Slots()[1] = Stake(1, 700);
    // A unit trains now, but 59 seconds since the last firing are not enough; the next second
    // completes the 60.
    driver.Frame(59.0f);
    EXPECT_TRUE(Ops().empty()) << "the count started again at the last 60 seconds";
    driver.Frame(1.0f);
    EXPECT_EQ(Ops(), (std::vector<std::pair<int32_t, int64_t>>{{7, 0}}));
}

TEST_F(GymWindowTest, CollectingTricksSendsEvenWithEmptyBagsAndCollectingNoExperienceSendsNothing) {
    Open();
    Gym().TryGetAll(true);
    Gym().TryGetAll(false);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"nobody trains", "nobody trains"}));
    // The unit has just started, so the stake is occupied but holds neither experience nor tricks.
    Slots()[2] = Stake(1, 700);
    Gym().TryGetAll(true);
    EXPECT_TRUE(Ops().empty()) << "no experience to collect";
    ASSERT_TRUE(driver.Click("Gym/Button_TrickBag"));
    // The same button collects tricks here because the trick bag view is open; the view closes
    // once the request is sent.
    ASSERT_TRUE(driver.Click("Gym/Button_ReqRewardAll"));
    EXPECT_EQ(Ops(), (std::vector<std::pair<int32_t, int64_t>>{{8, 0}}));
    EXPECT_EQ(Gym().ShowType(), GymLogic::eGST_Main);
}

TEST_F(GymWindowTest, StartingRefusesATakenStakeAUnitOnAStakeAndALockedStake) {
    Unit(700);
    Unit(701);
    // Unit 700 holds the first stake, while the second and fifth are empty. Unit 701 is the one
    // left free.
    Slots()[0] = Stake(1, 700);
    Slots()[1] = Stake(1, 0);
    Slots()[4] = Stake(1, 0);
    Open();
    // Widget 5 is slot 4. The refusal must leave both the view and the selected index as they
    // were.
    ASSERT_TRUE(driver.Click("Gym/obj_WStake5"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"from level 25"});
    EXPECT_EQ(Gym().ShowType(), GymLogic::eGST_Main);
    EXPECT_EQ(Gym().m_nSelWStakeIndex, -1);

    // An empty stake lists the free units; the first one chosen offers the
    // start.
    ASSERT_TRUE(driver.Click("Gym/obj_WStake2"));
    // Unit 700 is missing from the list because it trains on the first stake.
    EXPECT_EQ(Shown("Gym/Grid_Hero"), std::vector<std::string>{"701"});
    EXPECT_FALSE(driver.IsActive("Gym/Button_Start"));
    ASSERT_TRUE(driver.Click("Gym/Grid_Hero/701"));
    EXPECT_TRUE(driver.IsActive("Gym/Button_Start"));

    ASSERT_TRUE(driver.Click("Gym/Button_CloseWS"));
    EXPECT_EQ(Gym().ShowType(), GymLogic::eGST_Main);
    EXPECT_EQ(Gym().m_nSelWStakeIndex, 1) << "the stake stays selected";
    EXPECT_EQ(Gym().m_lSelHeroOnlyID, 701) << "and so does the unit";

    ASSERT_TRUE(driver.Click("Gym/obj_WStake1"));
    EXPECT_EQ(Shown("Gym/Grid_Hero"), std::vector<std::string>{"700"}) << "the stake's unit alone";
    EXPECT_TRUE(driver.IsActive("Gym/Button_Stop"));
    // The first stake is selected and occupied, so the start is refused before the chosen unit is
    // looked at.
    Gym().TryStartWS();
    EXPECT_EQ(Tips().back(), "stake taken");

    // Slot 1 is empty, so this time the refusal comes from unit 700, chosen when its own stake was
    // shown.
    ASSERT_TRUE(Gym().ShowWoonderStake(1));
    Gym().TryStartWS();
    EXPECT_EQ(Tips().back(), "on a stake already") << "the stake's unit became the chosen one";
    // With an empty stake and a free unit both conditions hold, and just this last attempt sends a
    // request.
    Gym().ClickHeroCtrl(701);
    Gym().TryStartWS();
    EXPECT_EQ(Ops(), (std::vector<std::pair<int32_t, int64_t>>{{2, 701}}));
}

TEST_F(GymWindowTest, StoppingNeedsOneBagCellPerDistinctTrick) {
    CommonXML::Instance().m_nBagMaxCount = 1;
    // The bag has a single cell. Cells are counted per distinct item, so 1 + 2 + 4 of item 1003
    // fit into it.
    Slots()[0] = Stake(1, 700, {{1003, 1}, {1003, 2}, {1003, 4}});
    Open();
    ASSERT_TRUE(Gym().ShowWoonderStake(0));
    Gym().TryStopWS();
    EXPECT_EQ(Ops(), (std::vector<std::pair<int32_t, int64_t>>{{3, 0}})) << "three entries of one item need one cell";
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    LogicCommonNet::IsLock(false);
    // A different item takes the only cell, so the tricks have nowhere to go and no request is
    // sent.
    Give(1001, 1, 900);
    Gym().TryStopWS();
    EXPECT_TRUE(Ops().empty()) << "the bag is full";
}

TEST_F(GymWindowTest, LevellingUpTipsTheTopLevelAndTheFirstMissingMaterial) {
    Slots()[0] = Stake(1, 0);
    Slots()[1] = Stake(2, 0);
    // Exactly the two herbs that level 1 needs. The first material is therefore met, and the tip
    // names ore, short by all 3.
    Give(1001, 2, 900);
    Open();
    ASSERT_TRUE(Gym().ShowWoonderStake(0));
    Gym().TryLvUpWS();
    EXPECT_EQ(Tips(), std::vector<std::string>{"ore short by 3"});
    Gym().SetShowType(GymLogic::eGST_LvUp, true);
    EXPECT_TRUE(driver.IsActive("Gym/Label_NextLv"));
    EXPECT_EQ(Shown("Gym/Grid_NeedItem"), (std::vector<std::string>{"1001", "1002"}));

    ASSERT_TRUE(Gym().ShowWoonderStake(1));
    Gym().TryLvUpWS();
    EXPECT_EQ(Tips().back(), "top level");
    // Selecting another stake leaves the level-up view open, and this refresh redraws it for the
    // stake at the top level.
    Gym().Refresh(false);
    EXPECT_FALSE(driver.IsActive("Gym/Label_NextLv"));
    EXPECT_FALSE(driver.IsActive("Gym/Label_NextExpAdd"));
    EXPECT_TRUE(Shown("Gym/Grid_NeedItem").empty()) << "no material cells at the top level";
    EXPECT_TRUE(Ops().empty());
}

TEST_F(GymWindowTest, ClosingTheLevelUpViewReturnsToTheMainViewAndASecondCloseHidesTheWindow) {
    Slots()[0] = Stake(1, 0);
    Open();
    ASSERT_TRUE(driver.Click("Gym/obj_WStake1"));
    ASSERT_TRUE(driver.Click("Gym/Toggle_Wood"));
    EXPECT_EQ(Gym().ShowType(), GymLogic::eGST_LvUp);
    // The same button works in two steps: from the level-up view it goes back to the main view,
    // and from there it hides the window.
    ASSERT_TRUE(driver.Click("Gym/Button_Close"));
    EXPECT_EQ(Gym().ShowType(), GymLogic::eGST_Main);
    EXPECT_TRUE(Gym().IsShow());
    ASSERT_TRUE(driver.Click("Gym/Button_Close"));
    EXPECT_FALSE(Gym().IsShow());
}

TEST_F(GymWindowTest, QuickCollectionsCountTheMonthCardAndFollowTheCostRowOfTodaysCount) {
    using R = CRefreshConsumeTable;
    TableText costs(R::eRef_QiFuSliver + 1);
    // Rows are looked up by the number of quick collections made today. The first costs 0, and the
    // -1 of the next marks that no further one can be had.
    costs.Row({{R::eRef_id, "0"}, {R::eRef_WSQuick, "0"}});
    costs.Row({{R::eRef_id, "1"}, {R::eRef_WSQuick, "-1"}});
    Registered<CRefreshConsumeTable>(costs);
    TableText cards(CDiamondTable::eDia_ShowQuality + 1);
    // This row describes the month card; its time id 2 leads to the role's expiry time set further
    // down.
    cards.Row({{CDiamondTable::eDia_ID, "301"},
               {CDiamondTable::eDia_RMB, "30"},
               {CDiamondTable::eDia_RMBES, "5"},
               {CDiamondTable::eDia_TimesCard, "30"},
               {CDiamondTable::eDia_CradTimeID, "2"}});
    Registered<CDiamondTable>(cards);
    SWStakeCfg& cfg = CommonXML::Instance().m_sWStakeCfg;
    // Two a day plus one for the card make three.
    cfg.nQuickCnt = 2;
    cfg.nMCardAddQuickCnt = 1;
    cfg.nMCardAddQuickID = 301;
    // The card's expiry sits at its time id plus 9 and lies one day, 86400 seconds, ahead, so the
    // card counts as running.
    role->GetCharInfo().m_otherinfo->m_Data_Time[2 + 9] = CServerTime::Instance().GetNowTime() + 86'400;
    Slots()[0] = Stake(1, 700);
    // One of the three is used, hence the 2 shown below. The cost row for count 1 refuses all the
    // same, so the button stays hidden.
    Daily(eResetTaskID_WSQuickCnt, 1);
    Open();
    EXPECT_FALSE(driver.IsActive("Gym/Button_Speed/tishi")) << "today's row costs nothing only at count 0";
    ASSERT_TRUE(driver.Click("Gym/Button_Speed"));
    EXPECT_EQ(driver.LabelText("Gym/Label_QuickCount"), "2");
    EXPECT_FALSE(driver.IsActive("Gym/Button_QuickGet"));
    Gym().TryQuickGet();
    EXPECT_EQ(Tips(), std::vector<std::string>{"none left today"});
    EXPECT_TRUE(Ops().empty());

    // Count 0 selects the free row; the view is set again so that the hint on the button is
    // redrawn.
    Daily(eResetTaskID_WSQuickCnt, 0);
    Gym().SetShowType(GymLogic::eGST_Main, false);
    EXPECT_TRUE(driver.IsActive("Gym/Button_Speed/tishi"));
    Gym().TryQuickGet();
    EXPECT_EQ(Ops(), (std::vector<std::pair<int32_t, int64_t>>{{6, 0}}));
}

TEST_F(GymWindowTest, TheDetailViewShowsTheRateWithTheStateBonusAndTheIdleHoursLeft) {
    using H = CHeroStateTable;
    TableText states(H::eHer_AddPilingExpPer + 1);
    // State level 3 brings the bonus; the unit is put on that level below.
    states.Row({{H::eHer_ID, "3"}, {H::eHer_AddPilingExpPer, "25"}});
    Registered<CHeroStateTable>(states);
    TableText exps(CExp_HeroTable::eExp_WoodExp + 1);
    // The unit's level picks this row. Its 7 and the stake's base of 10 give the 17 per minute in
    // the label.
    exps.Row({{CExp_HeroTable::eExp_Level, "4"}, {CExp_HeroTable::eExp_WoodExp, "7"}});
    Registered<CExp_HeroTable>(exps);
    const auto unit = Unit(700, 4);
    unit->SetStateLevel(3);
    // Counted in hours. The stake starts at the present time, so the full 100:00:00 is still left.
    CommonXML::Instance().m_sWStakeCfg.nIdleTime = 100;
    // The detail view sums the counts of this one stake, 2 + 9 = 11.
    Slots()[0] = Stake(1, 700, {{1001, 2}, {1002, 9}});
    Slots()[1] = Stake(1, 0);
    Slots()[2] = Stake(1, 0);
    // Item 1001 lies on two stakes but counts once, so the trick bag holds the three kinds 1001,
    // 1002 and 1003.
    Slots()[3] = Stake(1, 701, {{1003, 1}, {1001, 4}});
    Open();
    ASSERT_TRUE(driver.Click("Gym/obj_WStake1"));
    EXPECT_EQ(driver.LabelText("Gym/Label_SingleExp"), "(17 +7%)/min") << "5 from the stake, 2 from the state";
    EXPECT_EQ(driver.LabelText("Gym/Label_IdleTime"), "100:00:00");
    EXPECT_EQ(driver.LabelText("Gym/Label_SumTrick"), "11");

    Gym().SetShowType(GymLogic::eGST_TrickBag, true);
    EXPECT_EQ(driver.LabelText("Gym/Label_BagSize"), "3/250");
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// A small stake widget takes its place from a scene marker whose name is the widget's number.
TEST_F(GymWindowTest, EachSmallStakeWidgetStandsOverItsOwnMarkerAlsoAfterItsStakeChanges) {
    std::vector<std::shared_ptr<platform::GameObject>> markers;
    for (int32_t n = 1; n <= 5; ++n) {
        auto marker = platform::GameObject::Create(std::to_string(n));
        marker->tag = "SceneHeroPos";
        // Markers stand 100 apart, so a widget placed over the wrong one is off by at least that
        // much.
        marker->transform().position = {100.0f * static_cast<float>(n), 5.0f, 0.0f};
        platform::SceneObjects::Add(marker);
        markers.push_back(marker);
    }
    // The positions are gathered here, so the markers must already be in the scene and the window
    // must not be open yet.
    GameMain::GetInstance().UpdateHeroPosTitle();
    Slots()[1] = Stake(1, 0);
    Open();
    const auto widget = driver.Find("Gym/obj_WStake2");
    ASSERT_TRUE(widget);
    // Marker 2 is at x 200 and y 5, which gives 170 and 15.
    EXPECT_FLOAT_EQ(widget->transform().position.x, 170.0f) << "marker 2, 30 to the left";
    EXPECT_FLOAT_EQ(widget->transform().position.y, 15.0f);
    // The stake changes level and gains a unit. The refresh redraws the widget, and its place must
    // come out the same instead of shifting again.
    Slots()[1] = Stake(2, 700);
    Gym().Refresh(false);
    EXPECT_FLOAT_EQ(widget->transform().position.x, 170.0f);
    // The third slot has no record, and its widget stands right at its marker's x.
    EXPECT_FLOAT_EQ(driver.Find("Gym/obj_WStake3")->transform().position.x, 300.0f);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(GymWindowTest, AnOfferedTeachingOpensFromItsStakeAndItsConfirmTeachesTheStakesUnit) {
    TableText heroes(CHeroTable::eHer_Name + 1);
    heroes.Row({{CHeroTable::eHer_ID, "55"}, {CHeroTable::eHer_Name, "Lin"}});
    Registered<CHeroTable>(heroes);
    // The unit needs hero id 55 to find the row that holds its name.
    Unit(700)->ID(55);
    auto slot = Stake(1, 700);
    // The waiting teaching is what makes the button on the stake's widget clickable.
    slot->bWaitTeach = true;
    Slots()[0] = slot;
    Open();
    // Opening the window does not show the panel by itself; the click on the stake's button does.
    EXPECT_FALSE(driver.IsActive("Gym/Panel_GymGuide"));
    ASSERT_TRUE(driver.Click("Gym/obj_WStake1/Button_WaitTeach"));
    ASSERT_TRUE(driver.IsActive("Gym/Panel_GymGuide"));
    // The test sets no teaching rates, so both numbers in the text are 0.
    EXPECT_EQ(driver.LabelText("Gym/Label_GymGuideDeac"), "Lin: +0% for 0");
    ASSERT_TRUE(driver.Click("Gym/Button_GymGuide"));
    // The request carries unit 700 of the stake whose button was clicked, though no stake was
    // selected before.
    EXPECT_EQ(Ops(), (std::vector<std::pair<int32_t, int64_t>>{{5, 700}}));
    EXPECT_FALSE(driver.IsActive("Gym/Panel_GymGuide"));
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// Adds model ids to the stake and hero tables, so that the large stake and the unit on it can be
// looked at as models.
class GymModelTest : public GymWindowTest {
protected:
    void SetUp() override {
        GymWindowTest::SetUp();
        // The fixture's first stake level gets its two models.
        CWoodenStakePair* level = CWoodenStakeTable::Instance()->GetPair(1);
        // The level row exists only after the base SetUp has registered the table, and it is
        // edited in place.
        ASSERT_NE(level, nullptr);
        // 610 is the look of a stake at rest and 611 the one while a unit trains on it.
        level->m_nResID = 610;
        level->m_nAttackedResID = 611;
        level->m_fScale = 1.2f;
        TableText heroes(CHeroTable::eHer_ResID + 1);
        heroes.Row({{CHeroTable::eHer_ID, "55"}, {CHeroTable::eHer_ResID, "320"}});
        Registered<CHeroTable>(heroes);
        // Two hours of idle time keep a stake that has just started in its training state for the
        // whole test.
        CommonXML::Instance().m_sWStakeCfg.nIdleTime = 2;
    }
    // Hero id 55 links the unit to the model row above; a plain Unit has no such link.
    std::shared_ptr<CHero> Named(int64_t lOnlyID) {
        auto unit = Unit(lOnlyID);
        unit->ID(55);
        return unit;
    }
    // The result is dereferenced without a check, so the window has to be open first.
    WoodenStakeCtrl& Big() { return *driver.Find("Gym/WoodenStake")->GetComponent<WoodenStakeCtrl>(); }
    bool Framed(int64_t lOnlyID) { return driver.IsActive("Gym/Grid_Hero/" + std::to_string(lOnlyID) + "/obj_Sel"); }
};

TEST_F(GymModelTest, TheChosenHeroCellAloneWearsTheFrameAndTheStakesOwnUnitShowsItTrains) {
    Named(701);
    Named(702);
    Named(700);
    Slots()[0] = Stake(1, 700);
    Slots()[1] = Stake(1, 0);
    Open();
    // Unit 700 is on the first stake, so the empty second stake offers 701 and 702, with neither
    // framed at first.
    ASSERT_TRUE(driver.Click("Gym/obj_WStake2"));
    ASSERT_EQ(Shown("Gym/Grid_Hero"), (std::vector<std::string>{"701", "702"}));
    EXPECT_FALSE(Framed(701));
    ASSERT_TRUE(driver.Click("Gym/Grid_Hero/701"));
    EXPECT_TRUE(Framed(701));
    EXPECT_FALSE(Framed(702));
    ASSERT_TRUE(driver.Click("Gym/Grid_Hero/702"));
    EXPECT_FALSE(Framed(701)) << "the frame moves";
    EXPECT_TRUE(Framed(702));

    ASSERT_TRUE(driver.Click("Gym/Button_CloseWS"));
    ASSERT_TRUE(driver.Click("Gym/obj_WStake1"));
    ASSERT_EQ(Shown("Gym/Grid_Hero"), std::vector<std::string>{"700"});
    // A training unit is marked by its state sprite and wears no selection frame.
    EXPECT_FALSE(Framed(700));
    EXPECT_TRUE(driver.IsActive("Gym/Grid_Hero/700/Sprite_WSState"));
}

TEST_F(GymModelTest, TheLargeStakeShowsItsTrainingModelAndTheUnitWhileIdleHoursRun) {
    Named(700);
    Slots()[0] = Stake(1, 700);
    Slots()[1] = Stake(1, 0);
    Open();
    EXPECT_EQ(driver.Find("Gym/obj_WStake1")->GetComponent<WoodenStakeCtrl>()->GetWSPhoto(), nullptr)
        << "the small widgets show no model";
    ASSERT_TRUE(driver.Click("Gym/obj_WStake1"));
    // Selecting the stake builds two models, the stake and the unit on it.
    ASSERT_NE(Big().GetWSPhoto(), nullptr);
    EXPECT_EQ(Big().GetWSPhoto()->MonsterResID(), 611) << "the training look";
    ASSERT_NE(Big().GetHeroPhoto(), nullptr);
    EXPECT_EQ(Big().GetHeroPhoto()->HeroID(), 55);
    EXPECT_TRUE(Big().GetHeroPhoto()->IsAttackState());

    ASSERT_TRUE(driver.Click("Gym/Button_CloseWS"));
    ASSERT_TRUE(driver.Click("Gym/obj_WStake2"));
    ASSERT_NE(Big().GetWSPhoto(), nullptr);
    EXPECT_EQ(Big().GetWSPhoto()->MonsterResID(), 610) << "an empty stake stands still";
    EXPECT_EQ(Big().GetHeroPhoto(), nullptr);
    // One model in total means that changing stakes released both the training stake and its unit.
    EXPECT_EQ(GameCommonPhotoMgr::GetInstance().Photos().size(), 1u) << "the training model is gone";
}

TEST_F(GymModelTest, ChoosingATrickOpensItsItemTipWithTheCountInTheBag) {
    TableText tricks(CTrickTable::eTri_IsHeroAttr + 1);
    // Only item 1003 gets a trick row, which decides below whether a tip can open.
    tricks.Row({{CTrickTable::eTri_ID, "1003"}, {CTrickTable::eTri_Quality, "4"}});
    Registered<CTrickTable>(tricks);
    Named(700);
    Slots()[0] = Stake(1, 700, {{1003, 2}, {1001, 4}, {1003, 3}});
    Open();
    ASSERT_TRUE(driver.Click("Gym/Button_TrickBag"));
    ASSERT_TRUE(driver.Click("Gym/Grid_TrickSelect/1001"));
    EXPECT_EQ(Gym().m_nSelTrickID, 1001);
    const auto tips = WindowAt(eAllUIs::eUI_ItemInfoTips);
    // The window must exist already for its hidden state to be read; a click on 1001 selects the
    // trick but leaves the tip closed.
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->IsShow()) << "no trick row, no tip";
    ASSERT_TRUE(driver.Click("Gym/Grid_TrickSelect/1003"));
    EXPECT_EQ(Gym().m_nSelTrickID, 1003);
    EXPECT_TRUE(tips->IsShow());
}

TEST_F(GymModelTest, TheTrickBagsCellsShowEachTricksCountAndMarkTheChosenOne) {
    LoadNamedItems({{1001, "trick a"}, {1003, "trick b"}});
    Named(700);
    Slots()[0] = Stake(1, 700, {{1003, 2}, {1001, 4}, {1003, 3}});
    Open();
    ASSERT_TRUE(driver.Click("Gym/Button_TrickBag"));
    // The entries 2 and 3 of item 1003 share one cell and show their sum.
    EXPECT_EQ(driver.LabelText("Gym/Grid_TrickSelect/1003/Label_Level"), "5");
    EXPECT_EQ(driver.LabelText("Gym/Grid_TrickSelect/1001/Label_Level"), "4");
    EXPECT_FALSE(driver.Find("Gym/Grid_TrickSelect/1001/Item_SelectBg")->activeSelf());
    ASSERT_TRUE(driver.Click("Gym/Grid_TrickSelect/1001"));
    EXPECT_TRUE(driver.Find("Gym/Grid_TrickSelect/1001/Item_SelectBg")->activeSelf());
    // Choosing one trick must leave the other cell unmarked.
    EXPECT_FALSE(driver.Find("Gym/Grid_TrickSelect/1003/Item_SelectBg")->activeSelf());
}

}  // namespace
}  // namespace tolvane::test
