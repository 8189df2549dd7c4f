/*
 * Drives the tower window through a UI driver and a test server, checking both what it draws and
 * which requests go out. The fixture loads strings and the monster, item and price tables, and
 * each test registers its own layer rows before opening the window. Server counters hold the
 * cleared layer, the claimed gift layer and the sweeps of the day, and the window derives its
 * state from them. Requests are read back by message number and answers are sent as JSON text, so
 * the client's own handlers run in both directions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "creatures/CPhotoMonster.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/PaTaLogic.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "messages/WorldMapMessages.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "testsupport/game/ServerHero.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

// One row of the layer table, kept as the raw text the table parser reads. A reward is
// item*count*number, with several joined by "|": "502*3*1" draws item 502 with a count of 3. The
// defaults describe a layer without a time limit value or any reward, so a test spells out only
// the columns it is about.
struct TowerLayer {
    int32_t nID;
    int32_t nMonster;
    const char* limit = "0";
    const char* first = "";
    const char* normal = "";
    const char* gift = "";
};

// Shared set-up and shortcuts for the tower tests. The helpers write server counters or tables
// directly and do not redraw, so a test with the window already open calls Refresh or reopens it
// before reading labels.
class PaTaTest : public test::ExplorationTest {
protected:
    // Everything the tests share is registered before the connection is made. The ASSERT at the
    // end matters: a fatal failure in SetUp makes gtest skip the test body, so no test runs
    // without a server.
    void SetUp() override {
        ExplorationTest::SetUp();
        // Each id gets a different text, so comparing a tip with its text also proves which string
        // id the code chose.
        LoadStrings({{eEnumType_notsliver, "silver short "},
                     {777, "Tower {0}"},
                     {294, "Layer {0}{1}"},
                     {1366, "gift at {0}"},
                     {1367, "all gifts claimed"},
                     {1368, "reach layer {0}"},
                     {1369, "gift still ahead"},
                     {1040, "nothing to claim"},
                     {66, "bag full"},
                     {356, "tower error"},
                     {314, "level too low"},
                     {355, "cannot sweep"},
                     {317, "no money or silver"},
                     {778, "climb the tower"},
                     {eEnumType_DataError_ReLogin, "data error"}});
        using M = CMonsterTable;
        TableText monsters(M::eMon_AA + 1);
        // 801 and 802 share model resource 60 while 803 has 61. The portrait test depends on this
        // split, so keep it when adding monsters.
        for (const auto& [nID, name, res] : std::vector<std::tuple<int32_t, std::string, std::string>>{
                 {801, "Stone Ape", "60"}, {802, "Grey Ape", "60"}, {803, "Iron Crane", "61"}})
            monsters.Row({{M::eMon_ID, std::to_string(nID)}, {M::eMon_Name, name}, {M::eMon_ResID, res}});
        Registered<M>(monsters);
        using I = CItemTable;
        TableText items(I::eIte_AddTargetStatus + 1);
        for (const auto& [nID, name] :
             std::vector<std::pair<int32_t, std::string>>{{501, "Jade"}, {502, "Herb"}, {503, "Ore"}, {504, "Pearl"}})
            items.Row({{I::eIte_ID, std::to_string(nID)}, {I::eIte_Name, name}});
        Registered<I>(items);
        Prices({{0, 100}, {1, 150}});
        // Enough for either default price, 100 or 150, so a disabled sweep in a test that keeps
        // this amount cannot be caused by silver.
        role->SetCharAttr(eCharAttr_Sliver, 1000);
        ASSERT_TRUE(Connected());
    }

    // Registers the given rows as the layer table. The hard level is fixed at 3 for every row,
    // which is the difficulty the challenge test expects to see passed to the fight.
    static void Layers(const std::vector<TowerLayer>& rows) {
        using P = CPaTaTable;
        TableText layers(P::ePaT_GiftReward + 1);
        for (const TowerLayer& row : rows)
            layers.Row({{P::ePaT_ID, std::to_string(row.nID)},
                        {P::ePaT_HardLevel, "3"},
                        {P::ePaT_MonsterID, std::to_string(row.nMonster)},
                        {P::ePaT_LimitTime, row.limit},
                        {P::ePaT_FirstReward, row.first},
                        {P::ePaT_NormalReward, row.normal},
                        {P::ePaT_GiftReward, row.gift}});
        Registered<P>(layers);
    }
    // Rows 1 to n, every one guarded by the same monster.
    static void PlainLayers(int32_t nCount) {
        std::vector<TowerLayer> rows;
        // Each layer gives 2 of item 501 for the first clear and 3 of item 502 as the normal
        // reward, so the two cells can be told apart by name and by count.
        for (int32_t i = 1; i <= nCount; ++i) rows.push_back({i, 801, "0", "501*1*2", "502*3*1"});
        Layers(rows);
    }
    // Sweep prices by the sweeps made today.
    static void Prices(const std::vector<std::pair<int32_t, int32_t>>& rows) {
        using R = CRefreshConsumeTable;
        // The row id is the number of sweeps already made, so row 0 prices the first sweep of the
        // day. The table is shared with the prayer prices, and its width here is taken from the
        // prayer column although only the sweep column is filled.
        TableText prices(R::eRef_QiFuSliver + 1);
        for (const auto& [nID, nSilver] : rows)
            prices.Row({{R::eRef_id, std::to_string(nID)}, {R::eRef_PaTaSilver, std::to_string(nSilver)}});
        Registered<R>(prices);
    }
    // The server's counters of the player's layer, gift layer and sweeps.
    static void Layer(int32_t n) {
        // The counter's id comes from CommonXML rather than from a constant in the test. n is the
        // highest cleared layer, so the window normally shows n + 1.
        GameQuestMgr::GetInstance().SetQuest_Server(CommonXML::Instance().m_nPaTaTaskID, n);
    }
    static void GiftLayer(int32_t n) {
        GameQuestMgr::GetInstance().SetQuest_Server(CommonXML::Instance().m_nPaTaGiftTaskID, n);
    }
    static void Sweeps(int32_t n) { GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_TestField, n); }

    static PaTaLogic& Tower() { return *Window<PaTaLogic>(); }
    std::string Label(const std::string& name) { return driver.LabelText("PaTa/" + name); }
    // Reward cells are named by item id, and a reward without an item gets the name "0".
    std::string Cell(const std::string& name) { return "PaTa/ScrollView_DropItem/Grid_DropItem/" + name; }

    // A main hero ready to fight: armed and with a skill chosen.
    void ReadyFighter() {
        // The hero is equipped and given a skill before it becomes the main hero. A test that
        // leaves this helper out has a line-up the challenge button refuses.
        auto hero = test::AddServerHero(test::HeroRecord(1, 12, eHS_Fight));
        auto weapon = std::make_shared<CCharItem>();
        weapon->SetItemID(3001);
        hero->SetEquip(2, weapon);
        hero->SetSelSkill(0, 301, 1);
        role->SetMainHero(hero);
    }
    // The result travels as quoted text, so Answer(1127, 3) sends {"1RT":"3"}. It does not wait
    // for the client, so callers need a Fence before they check the effect.
    void Answer(int16_t code, int32_t nResult) {
        ServerSendsText(code, R"({"1RT":")" + std::to_string(nResult) + R"("})");
    }
};

// With 0 layers cleared the window shows layer 1, and with 1 cleared it shows layer 2 and allows
// the sweep. The sweep therefore depends on a cleared layer as well as on silver.
TEST_F(PaTaTest, BeforeTheFirstClearTheWindowShowsLayerOneWithTheSweepOff) {
    PlainLayers(50);
    Layer(0);
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    EXPECT_EQ(Label("Label_PaTaTitle"), "Tower 1");
    EXPECT_EQ(Label("Label_OpenLevel"), "Layer 1");
    EXPECT_EQ(Label("MonsterInfo/Label_Name"), "Stone Ape");
    EXPECT_EQ(Label("Label_NeedDiamond"), "100");
    EXPECT_FALSE(driver.IsEnabled("PaTa/Button_Auto")) << "nothing cleared, whatever the silver";
    EXPECT_FALSE(driver.IsActive("PaTa/Panel_PaTaHelp"));

    // The first-clear reward leads the list with its mark, the normal ones follow.
    EXPECT_TRUE(driver.IsActive(Cell("501/Sprite_First")));
    EXPECT_EQ(driver.LabelText(Cell("502/Label_Count")), "3");
    EXPECT_FALSE(driver.IsActive(Cell("502/Sprite_First")));
    EXPECT_FALSE(driver.IsActive("PaTa/DropItem")) << "the template stays hidden";

    // The new counter is checked after closing and reopening, which covers the drawing done on
    // open. Other tests cover the redraw through Refresh.
    Layer(1);
    Frame();
    ASSERT_TRUE(driver.Close(PaTaLogic::kWindowID));
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    EXPECT_EQ(Label("Label_PaTaTitle"), "Tower 2");
    EXPECT_TRUE(driver.IsEnabled("PaTa/Button_Auto"));
}

// The fight is ended by calling FightCallBack by hand, so no battle has to run and both outcomes
// can be tested in one session.
TEST_F(PaTaTest, TheChallengeFightsTheShownLayerAndOnlyAWinIsReported) {
    PlainLayers(50);
    Layer(0);
    ReadyFighter();
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    ASSERT_TRUE(driver.Click("PaTa/Button_Challenge"));
    LogicCommon& quick = LogicCommon::Instance();
    EXPECT_EQ(quick.m_nLastOPIndex, 1) << "the layer fought";
    EXPECT_EQ(quick.m_nSpeedyMonster, 801);
    EXPECT_EQ(quick.m_nDifficulty, 3);
    EXPECT_TRUE(Tower().m_bIsPaTaBattle);

    // The battle ends lost: nothing goes to the server, the fight is over.
    quick.FightCallBack(false);
    EXPECT_FALSE(Tower().m_bPaTaFight);
    // The fence comes before the empty check, because otherwise an empty list could just mean that
    // a message was still on its way.
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(69).empty());

    // A won one reports the layer and takes the request lock until the answer.
    ASSERT_TRUE(driver.Click("PaTa/Button_Challenge"));
    quick.FightCallBack(true);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(ServerGets(69));
    EXPECT_EQ(Received(69), std::vector<std::string>{R"({"1LR":"1"})"});
    // Result 0 is the success answer to the challenge report. It releases the lock and sets
    // m_bNeedShow.
    Answer(1127, 0);
    ASSERT_TRUE(Fence());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Tower().m_bNeedShow);
}

// ReadyFighter is left out on purpose. The click must stop before either fight flag is set, and
// the last operation index must keep its idle value of -1.
TEST_F(PaTaTest, AnUnreadyLineUpFightsNothing) {
    PlainLayers(3);
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    ASSERT_TRUE(driver.Click("PaTa/Button_Challenge"));
    EXPECT_FALSE(Tower().m_bPaTaFight);
    EXPECT_FALSE(Tower().m_bIsPaTaBattle);
    EXPECT_EQ(LogicCommon::Instance().m_nLastOPIndex, -1);
}

// With 50 cleared, the usual cleared + 1 would be 51, which has no row. The window, the fight, the
// time limit and the win report all have to stay on 50.
TEST_F(PaTaTest, AtTheTopLayerTheWindowAndTheFightKeepTheTopLayerAndItsTimeLimit) {
    Layers({{49, 801, "30"}, {50, 803, "90.5", "504*1*3"}});
    Layer(50);
    ReadyFighter();
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    EXPECT_EQ(Label("Label_PaTaTitle"), "Tower 50");
    EXPECT_EQ(Label("MonsterInfo/Label_Name"), "Iron Crane");
    ASSERT_TRUE(driver.Click("PaTa/Button_Challenge"));
    EXPECT_EQ(LogicCommon::Instance().m_nLastOPIndex, 50);
    // The battle set-up asks for the limit while the tower fight runs.
    ASSERT_TRUE(Tower().m_bPaTaFight);
    // The two rows have different limits, 30 and 90.5, so reading the layer below would show up
    // here, and so would dropping the fraction.
    Tower().FightLimitTime();
    EXPECT_FLOAT_EQ(Tower().m_fCountDownTime, 90.5f) << "the top layer's own limit";
    LogicCommon::Instance().FightCallBack(true);
    ASSERT_TRUE(ServerGets(69));
    EXPECT_EQ(Received(69), std::vector<std::string>{R"({"1LR":"50"})"});
}

// Seven sweeps are past the last price row, so the price is 150. With 120 silver the tip has to
// name 150 - 120 = 30.
TEST_F(PaTaTest, TheSweepPaysByTheSweepsOfTheDayAndTellsWhatSilverIsMissing) {
    PlainLayers(10);
    Layer(4);
    Sweeps(7);  // no price row: the last row's price
    role->SetCharAttr(eCharAttr_Sliver, 120);
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    EXPECT_EQ(Label("Label_NeedDiamond"), "150");
    EXPECT_FALSE(driver.IsEnabled("PaTa/Button_Auto"));
    EXPECT_EQ(driver.LabelColor("PaTa/Label_NeedDiamond"),
              CColor_Configure::Instance().getColorex(ColorConfigure::CC_NotMeet_Color));
    MessageTipsLogic::Clear();
    // The button is disabled at this point, so its handler is called directly to prove that it
    // checks the silver itself.
    Tower().Button_AutoOnButtonClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"silver short 30"});
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(70).empty());

    // Exactly the price counts as enough. The button changes only after the redraw, hence the
    // Refresh before the click.
    role->SetCharAttr(eCharAttr_Sliver, 150);
    Tower().Refresh(false);
    EXPECT_TRUE(driver.IsEnabled("PaTa/Button_Auto"));
    ASSERT_TRUE(driver.Click("PaTa/Button_Auto"));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(ServerGets(70));
    // The sweep sends the cleared layer, 4, and not the layer 5 that the window shows.
    EXPECT_EQ(Received(70), std::vector<std::string>{R"({"1CR":"4"})"});
}

// The next gift is the first row with a gift after the claimed layer: from 10 the search passes 15
// and 16, which have none, and stops at 20. Row 16 is needed because it is the layer shown when 15
// are cleared.
TEST_F(PaTaTest, TheNextLayerGiftShowsUntilReachedAndIsAskedForOnceReached) {
    Layers({{10, 801, "0", "", "", "503*2*4"}, {15, 801}, {16, 801}, {20, 802, "0", "", "", "504*1*5"}});
    GiftLayer(10);
    Layer(15);
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    EXPECT_TRUE(driver.IsActive("PaTa/Button_PaTaReward"));
    EXPECT_EQ(Label("Label_RwarLevel"), "gift at 20");
    EXPECT_TRUE(driver.IsActive("PaTa/Icon_RewardItem"));
    EXPECT_EQ(driver.LabelText("PaTa/Icon_RewardItem/Label_Count"), "1");

    // Layer 15 is short of 20, so the click shows what the gift is and sends no request.
    ASSERT_TRUE(driver.Click("PaTa/Button_PaTaReward"));
    EXPECT_TRUE(Window<ItemCommonTipsLogic>()->IsShow()) << "the gift's item detail";
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(344).empty());

    // No Refresh is called here, yet the same button now sends the request, since 20 cleared
    // layers reach the gift at 20.
    Layer(20);
    ASSERT_TRUE(driver.Click("PaTa/Button_PaTaReward"));
    ASSERT_TRUE(ServerGets(344));
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the gift request leaves the lock alone";

    // Every gift claimed: no button, and the action says so.
    GiftLayer(20);
    Tower().Refresh(false);
    EXPECT_FALSE(driver.IsActive("PaTa/Button_PaTaReward"));
    EXPECT_EQ(Label("Label_RwarLevel"), "");
    MessageTipsLogic::Clear();
    // The button is hidden once no gift is left, so the action is called directly to reach its
    // tip.
    Tower().TryReqPaTaGiftReward();
    EXPECT_EQ(Tips(), std::vector<std::string>{"all gifts claimed"});
}

// The gift text "0*0*0" is not empty, so layer 20 still counts as the next gift and the button
// shows. Item 0 has no detail to open, so the click falls back to naming the layer.
TEST_F(PaTaTest, AGiftWithoutAnItemNamesTheLayerNeeded) {
    Layers({{10, 801}, {20, 802, "0", "", "", "0*0*0"}});
    GiftLayer(10);
    Layer(15);
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("PaTa/Button_PaTaReward"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"reach layer 20"});
    EXPECT_FALSE(Window<ItemCommonTipsLogic>()->IsShow());
}

// Layer 1 has no first-clear reward but two normal ones, which makes three cells: "0", 502 and
// 503.
TEST_F(PaTaTest, AMissingFirstClearRewardStillTakesTheFirstPlaceEmpty) {
    Layers({{1, 801, "0", "", "502*3*1|503*1*2"}, {2, 801, "0", "501*1*1"}});
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    EXPECT_TRUE(driver.IsActive(Cell("0")));
    EXPECT_FALSE(driver.IsActive(Cell("0/Item_Icon"))) << "drawn as an empty slot";
    EXPECT_FALSE(driver.IsActive(Cell("0/Sprite_First")));
    EXPECT_EQ(driver.ChildCount("PaTa/ScrollView_DropItem/Grid_DropItem"), 3);

    // A later layer with fewer rewards hides the cells left over.
    Layer(1);
    // Layer 2 needs a single cell. The count staying at 3 while 501 appears shows that an existing
    // cell was renamed and no fourth one was made.
    Tower().Refresh(false);
    EXPECT_TRUE(driver.IsActive(Cell("501")));
    EXPECT_FALSE(driver.IsActive(Cell("503")));
    EXPECT_EQ(driver.ChildCount("PaTa/ScrollView_DropItem/Grid_DropItem"), 3) << "cells are reused, never destroyed";
}

// The portrait is compared by pointer, which shows whether the object was reused and not merely
// whether it looks the same.
TEST_F(PaTaTest, APortraitIsKeptAcrossMonstersOfOneModelAndReplacedForAnother) {
    Layers({{1, 801}, {2, 802}, {3, 803}});
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    // Holding this reference keeps the first portrait alive, so a replacement cannot be allocated
    // at the same address and make the later inequality check fail by chance.
    const std::shared_ptr<CPhotoMonster> first = Tower().GetMonsterPhoto();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_nMonsterID, 801);

    Layer(1);
    Tower().Refresh(false);
    EXPECT_EQ(Tower().GetMonsterPhoto(), first) << "same model resource";
    // The reused portrait must still take the new monster's id, 802, or it would go on standing
    // for the old one.
    EXPECT_EQ(first->m_nMonsterID, 802);

    Layer(2);
    Tower().Refresh(false);
    ASSERT_TRUE(Tower().GetMonsterPhoto());
    EXPECT_NE(Tower().GetMonsterPhoto(), first) << "another resource";
    EXPECT_EQ(Tower().GetMonsterPhoto()->m_nMonsterID, 803);
}

// The same result number means different things by message: 3 gives "tower error", "cannot sweep"
// or "nothing to claim". A number without its own tip gives "data error" for 1127 and 1128 but
// stays silent for 1565.
TEST_F(PaTaTest, RefusedAnswersTipByTheirCodeAndEveryAnswerReleasesTheLock) {
    PlainLayers(3);
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    const struct {
        int16_t code;
        int32_t nResult;
        const char* tip;
    } cases[] = {{1127, 3, "tower error"},
                 {1127, 13, "level too low"},
                 {1127, 9, "data error"},
                 {1128, 3, "cannot sweep"},
                 {1128, 15, "no money or silver"},
                 {1128, 2, "data error"},
                 {1565, 1, "all gifts claimed"},
                 {1565, 2, "gift still ahead"},
                 {1565, 3, "nothing to claim"},
                 {1565, 4, "bag full"},
                 {1565, 9, ""},
                 {1128, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " result " + std::to_string(c.nResult));
        MessageTipsLogic::Clear();
        // The lock is set by hand in each round, because the previous answer released it and no
        // request is sent here to take it again.
        LogicCommonNet::IsLock(true);
        Answer(c.code, c.nResult);
        ASSERT_TRUE(Fence());
        // An empty tip in the table means that no tip may appear at all, not that an empty one is
        // shown.
        EXPECT_EQ(Tips(), c.tip[0] ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(PaTaTest, TheHelpShowsTheTowerTextAndCloses) {
    PlainLayers(1);
    ASSERT_TRUE(driver.Open(PaTaLogic::kWindowID));
    ASSERT_TRUE(driver.Click("PaTa/Button_Help"));
    EXPECT_TRUE(driver.IsActive("PaTa/Panel_PaTaHelp"));
    EXPECT_EQ(Label("Panel_PaTaHelp/Label_PaTaHelp"), "climb the tower");
    ASSERT_TRUE(driver.Click("PaTa/Panel_PaTaHelp/Button_CloseHelp"));
    EXPECT_FALSE(driver.IsActive("PaTa/Panel_PaTaHelp"));
    // Closing the help leaves the window itself open, so the window's own close button can still
    // be clicked.
    ASSERT_TRUE(driver.Click("PaTa/Button_Close"));
    EXPECT_FALSE(Tower().IsShow());
}

}  // namespace
}  // namespace tolvane
