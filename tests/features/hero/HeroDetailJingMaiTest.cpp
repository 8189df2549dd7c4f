/*
 * Tests the meridian tab of the hero detail window, from opening acupoints and paying item costs
 * to seclusion, the meridian list, the map and its effects. The fixture fixes the server time,
 * registers items, meridians and acupoints that refer to each other by id, and adds one unit. Some
 * tests call the data object directly after SelOnlyID; the others open the tab, change the unit or
 * the shown ids and read the window after a refresh or click. The ids of the shown meridian and
 * acupoint in Data() are the state that the map, the buttons and the messages to the server share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HeroDetailFixture.h"
#include "character/HeroInfo.h"
#include "features/hero/HeroDetailCells.h"
#include "features/hero/HeroDetailUI.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "player/ConvertDataTimeHelper.h"
#include "settings/CColor_Configure.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CItemTable.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

// The cost strings below spell these ids out, as in "601*2", so a new value here must be carried
// over there by hand.
constexpr int32_t kJmHerb = 601;
constexpr int32_t kJmStone = 602;
constexpr int32_t kJmGhost = 603;  // in no item table row

// Meridians of the tab: Ren (1) with acupoints 11-13, a seclusion cost of
// two herbs and an hour to seclude; Du (2) with eight acupoints from level
// 40; Dai (3) with five; Chong (4) with ten. Acupoint 11 needs a herb and
// three stones, 12 a ghost item, 13 nothing; acupoint n sits at (n, 2n).
// The unit Mei (level 30) has opened Ren up to 11.
class HeroDetailJingMaiTest : public HeroDetailTest {
protected:
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{11, "No silver"},      {71, "Need {0} x{1}"}, {206, "Level {0} for {1}"},
                {229, "Missing items"}, {306, "No such item"}, {389, "{0} is secluding"}};
    }
    void SetUp() override {
        HeroDetailTest::SetUp();
        GameDateTime now;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the fixed clock.
        ASSERT_TRUE(GameDateTime::FromParts(2026, 3, 4, 10, 0, 0, now));
        CServerTime::Instance().SetServerTime_Local(now);
        using enum CItemTable::eItemCSV_Enum;
        Registered<CItemTable>(TableText(49)
                                   .Row({{eIte_ID, std::to_string(kJmHerb)}, {eIte_Name, "herb"}})
                                   .Row({{eIte_ID, std::to_string(kJmStone)}, {eIte_Name, "stone"}}));
        using M = CHero_JingMaiTable;
        TableText meridians(13);
        // Joins consecutive ids with semicolons: chain(11, 3) gives "11;12;13".
        const auto chain = [](int32_t first, int32_t count) {
            std::string text;
            for (int32_t i = 0; i < count; ++i) text += (i ? ";" : "") + std::to_string(first + i);
            return text;
        };
        // The hour is given in seconds, and 601*2 stands for two pieces of item 601.
        meridians.Row({{M::eHer_ID, "1"},
                       {M::eHer_Name, "Ren"},
                       {M::eHer_XueWeiPos, chain(11, 3)},
                       {M::eHer_NeedLevel, "5"},
                       {M::eHer_NeedTime, "3600"},
                       {M::eHer_NeedItem, "601*2"}});
        // Level 40 is above the unit's 30, which the refusal to charge Du depends on.
        meridians.Row(
            {{M::eHer_ID, "2"}, {M::eHer_Name, "Du"}, {M::eHer_XueWeiPos, chain(21, 8)}, {M::eHer_NeedLevel, "40"}});
        // Five and ten acupoints are picked for the tests: Dai is shorter than Du, so buttons must
        // be hidden, and Chong has one more than the nine cover effects.
        meridians.Row({{M::eHer_ID, "3"}, {M::eHer_Name, "Dai"}, {M::eHer_XueWeiPos, chain(31, 5)}});
        meridians.Row({{M::eHer_ID, "4"}, {M::eHer_Name, "Chong"}, {M::eHer_XueWeiPos, chain(41, 10)}});
        Registered<CHero_JingMaiTable>(meridians);
        using X = CHero_XueWeiTable;
        TableText points(9);
        // The position is derived from the id, so a coordinate tells which acupoint it belongs to:
        // 23 is written as "23|46|0". An empty need means the acupoint costs nothing.
        const auto point = [&points](int32_t id, int32_t meridian, const std::string& need) {
            const std::string pos = std::to_string(id) + "|" + std::to_string(2 * id) + "|0";
            points.Row({{X::eHer_ID, std::to_string(id)},
                        {X::eHer_Name, "P" + std::to_string(id)},
                        {X::eHer_JIngMainID, std::to_string(meridian)},
                        {X::eHer_ShowPos, pos},
                        {X::eHer_NeedItem, need}});
        };
        point(11, 1, "601*1|602*3");
        point(12, 1, "603*1");
        point(13, 1, "");
        // The ids and the meridian number must match the chains above, because each table refers
        // to the other.
        for (int32_t i = 0; i < 8; ++i) point(21 + i, 2, "");
        for (int32_t i = 0; i < 5; ++i) point(31 + i, 3, "");
        for (int32_t i = 0; i < 10; ++i) point(41 + i, 4, "");
        Registered<CHero_XueWeiTable>(points);
        hero = AddUnit(2, kMei, eHS_Normal, 30);
        // Leaves 12 as the next acupoint to open.
        hero->GetHeroInfo().AddXueWei(1, 11);
    }
    // The caller passes the instance id, so the same item can be given twice as separate pieces,
    // as with herbs 801 and 803.
    void Give(int32_t nItemID, int32_t nCount, int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->nOnlyInt(lOnlyID);
        ASSERT_EQ(role->GetBag()->PushItem(item), 0);
    }
    // The cast narrows to 16 bits, so item ids used here must stay below 65536.
    int64_t Held(int32_t nItemID) { return role->GetBag()->GetItemCount(static_cast<uint16_t>(nItemID)); }
    void OpenTab() {
        ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
        ASSERT_TRUE(Click("Button_JingMai"));
        ASSERT_EQ(Tab(), eShowType_JingMai);
    }
    // Every acupoint of Ren open.
    void OpenRen() {
        // 13 is the last acupoint of Ren, so adding it completes the chain. The refresh needs the
        // window, so call this after OpenTab; bag contents given beforehand are then shown too.
        hero->GetHeroInfo().AddXueWei(1, 13);
        Detail().Refresh(true);
    }
    static int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    // Looked up afresh on each call and dereferenced unchecked, so the window has to be open.
    JingMaiInfoCtrl& Map() { return *driver.Find("HeroDetail/JingMaiInfo")->GetComponent<JingMaiInfoCtrl>(); }
    // A button carries the id of its acupoint as its name. Inactive ones stay in the list and are
    // filtered out here.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> names;
        for (const auto& button : Map().GetXueWeiListObj())
            if (button->activeSelf()) names.push_back(button->name);
        return names;
    }
    std::vector<std::string> ShownLines() {
        std::vector<std::string> names;
        for (const auto& line : Map().GetXueWeiLineObj())
            if (line->activeSelf()) names.push_back(line->name);
        return names;
    }
    std::shared_ptr<CHero> hero;
};

TEST_F(HeroDetailJingMaiTest, ACoveredMeridianIsNoLongerReadyAndAnUnopenedOneShowsItsFirstAcupoint) {
    // No window is opened; the data object needs to know its unit before it can answer.
    Data().SelOnlyID(2);
    // Ren is open up to 11 of 13, so it is not ready yet.
    EXPECT_FALSE(Data().CheckCover(1));
    hero->GetHeroInfo().AddXueWei(1, 13);
    EXPECT_TRUE(Data().CheckCover(1));
    EXPECT_FALSE(Data().IsCover(1));
    // Ready and covered exclude each other: once the cover is set, CheckCover turns false and
    // IsCover true.
    hero->GetHeroInfo().GetJingMaiByID(1)->SetCover(true);
    EXPECT_FALSE(Data().CheckCover(1));
    EXPECT_TRUE(Data().IsCover(1));

    // The unit holds no record of Dai, so the display starts at the first id of its chain, 31.
    Data().SetShowJingMaiInfo(3);
    EXPECT_FALSE(Data().m_bIsShowCurJingMai);
    EXPECT_EQ(Data().m_nShowJingMainID, 3);
    EXPECT_EQ(Data().m_nShowIDXueWei, 31);
}

TEST_F(HeroDetailJingMaiTest, ACostIsTakenOnlyWhenTheBagHoldsAllOfIt) {
    Data().SelOnlyID(2);
    // One herb covers its share of the cost of acupoint 11, but two stones fall short of three, so
    // the whole charge has to fail.
    Give(kJmHerb, 1, 801);
    Give(kJmStone, 2, 802);
    Data().m_nShowIDXueWei = 11;
    EXPECT_FALSE(Data().CheckChongJiXueWei());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Missing items"}));
    EXPECT_EQ(Held(kJmHerb), 1) << "neither item leaves the bag";
    EXPECT_EQ(Held(kJmStone), 2);

    // Brings the herbs to two, exactly Ren's seclusion cost.
    Give(kJmHerb, 1, 803);
    Data().m_nShowJingMainID = 1;
    // Despite its name, a successful check also takes the items, which is why no herb is left
    // afterwards.
    EXPECT_TRUE(Data().CheckCoverNeedItem());
    EXPECT_EQ(Held(kJmHerb), 0);
    Data().m_nShowIDXueWei = 13;
    EXPECT_TRUE(Data().CheckChongJiXueWei()) << "no cost";
}

TEST_F(HeroDetailJingMaiTest, TheNextPageEntersTheMeridianTabAgainOnlyFromIt) {
    OpenTab();
    ASSERT_TRUE(Click("Button_Genius"));
    // Dai is not the unit's current meridian, so it serves as a marker: it survives if the page
    // change does not enter the meridian tab again.
    Data().m_nShowJingMainID = 3;
    Data().ShowNextPage();
    EXPECT_EQ(Tab(), eShowType_Genius);
    EXPECT_EQ(Data().m_nShowJingMainID, 3);
    ASSERT_TRUE(Click("Button_JingMai"));
    // Set once more because opening the tab chooses the meridian itself.
    Data().m_nShowJingMainID = 3;
    Data().ShowNextPage();
    EXPECT_EQ(Data().m_nShowJingMainID, 1) << "back on the unit's current meridian";
}

TEST_F(HeroDetailJingMaiTest, ChargingAnOpenAcupointMovesOnAndSendsTheNextOne) {
    OpenTab();
    EXPECT_EQ(Data().m_nShowIDXueWei, 12);
    // The player picks the open acupoint 11 on the map.
    ASSERT_TRUE(driver.Click("HeroDetail/11"));
    EXPECT_EQ(Data().m_nShowIDXueWei, 11);
    // Opens 12 on the unit's record while the window still offers it, so the click meets an
    // acupoint that is already open.
    hero->GetHeroInfo().GetJingMaiByID(1)->AddXueWei(12);
    Data().m_nShowIDXueWei = 12;
    ASSERT_TRUE(Click("Button_ChongJiXueWei"));
    EXPECT_EQ(Data().m_nShowIDXueWei, 13) << "past the open acupoint";
    ASSERT_TRUE(ServerGets(24));
    // The same click both moves on and sends: unit 2, acupoint 13, meridian 1. Acupoint 13 costs
    // nothing, so the empty bag is no obstacle.
    EXPECT_EQ(Received(24)[0].BodyText(), R"({"1HD":"2","2XD":"13","3JD":"1"})");
}

TEST_F(HeroDetailJingMaiTest, ChargingTellsWhatIsMissing) {
    OpenTab();
    Data().m_nShowIDXueWei = 11;
    // Takes the unit's progress back to none, so that 11 counts as unopened and is charged instead
    // of skipped.
    hero->GetHeroInfo().GetJingMaiByID(1)->m_nXueWeiID = 0;
    Give(kJmHerb, 1, 801);
    Give(kJmStone, 1, 802);
    ASSERT_TRUE(Click("Button_ChongJiXueWei"));
    // The tip gives the shortfall and not the full need: three stones less the one held.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Need stone x2"})) << "the second item is short";

    // Tips pile up, so they are cleared for the next comparison to see its own tip alone.
    MessageTipsLogic::Clear();
    // Restores the progress, making 12 the next acupoint. Its item 603 has no table row and thus
    // no name to put into the "Need" text.
    hero->GetHeroInfo().GetJingMaiByID(1)->m_nXueWeiID = 11;
    Data().m_nShowIDXueWei = 12;
    ASSERT_TRUE(Click("Button_ChongJiXueWei"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No such item"}));

    MessageTipsLogic::Clear();
    // The shown meridian and acupoint are set together, since 21 belongs to Du.
    Data().m_nShowJingMainID = 2;
    Data().m_nShowIDXueWei = 21;
    ASSERT_TRUE(Click("Button_ChongJiXueWei"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Level 40 for Du"}));
    for (int i = 0; i < 5; ++i) Frame();
    // Covers all three clicks above: none of the refused charges sent anything.
    EXPECT_TRUE(Received(24).empty());
}

TEST_F(HeroDetailJingMaiTest, AReadyMeridianShowsItsCostAndStartsItsSeclusion) {
    OpenTab();
    EXPECT_TRUE(Shown("Label_ChongXueNeed1"));
    // Held against needed; the second slot reads 0/0 and does not keep an old value.
    EXPECT_EQ(Label("Label_ChongXueNeed1"), "0/1");
    EXPECT_EQ(Label("Label_ChongXueNeed2"), "0/0") << "acupoint 12 needs one item";
    EXPECT_EQ(Label("Label_XueWeiName"), "Ren•P12");
    EXPECT_TRUE(Shown("Button_ChongJiXueWei"));
    EXPECT_FALSE(Shown("Button_Cover"));

    // Two herbs meet the cost exactly, and they go in before OpenRen so that its refresh counts
    // them.
    Give(kJmHerb, 2, 801);
    OpenRen();
    EXPECT_FALSE(Shown("Label_ChongXueNeed1"));
    EXPECT_FALSE(Shown("Button_ChongJiXueWei"));
    EXPECT_TRUE(Shown("Label_CoverNeed"));
    EXPECT_EQ(Label("Label_CoverNeed"), "2/2");
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_CoverNeed"), CColor_Configure::Instance().getColorex(CC_Meet_Color));
    EXPECT_TRUE(Shown("Button_Cover"));
    EXPECT_TRUE(driver.IsEnabled("HeroDetail/Button_Cover"));
    // Starting sends the unit and the meridian, without an acupoint.
    ASSERT_TRUE(Click("Button_Cover"));
    ASSERT_TRUE(ServerGets(97));
    EXPECT_EQ(Received(97)[0].BodyText(), R"({"1HD":"2","2JD":"1"})");
}

TEST_F(HeroDetailJingMaiTest, ASeclusionShowsItsSilverAndTimeAndEndsForSilver) {
    OpenTab();
    OpenRen();
    // The label is moved to an unusual place before the refresh, so that finding the button at 140
    // shows it takes its position from the label.
    driver.Find("HeroDetail/Label_JingMaiTime")->transform().position.x = 140.0f;
    // The seclusion starts at the current server time, so the whole hour is still to run and
    // ending it costs 60 silver.
    hero->GetHeroInfo().SetLevelUpXueWei(1, Now());
    Detail().Refresh(true);
    EXPECT_FALSE(Shown("Label_CoverNeed"));
    EXPECT_TRUE(Shown("Label_JingMaiMoney"));
    EXPECT_EQ(Label("Label_JingMaiMoney"), "60");
    EXPECT_TRUE(Shown("Label_JingMaiTime"));
    EXPECT_TRUE(Shown("Button_Cover"));
    // The start button stays visible during a seclusion but cannot be used; the finish button
    // takes over.
    EXPECT_FALSE(driver.IsEnabled("HeroDetail/Button_Cover"));
    EXPECT_FLOAT_EQ(driver.Find("HeroDetail/Button_Cover")->transform().position.x, 140.0f);
    EXPECT_TRUE(Shown("Button_Finish"));
    EXPECT_TRUE(driver.IsEnabled("HeroDetail/Button_Finish"));

    // 20 of 60 silver leaves 40 missing, the number the tip reports.
    role->SetCharAttr(eCharAttr_Sliver, 20);
    ASSERT_TRUE(Click("Button_Finish"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No silverX40"}));
    // An amount equal to the price is enough.
    role->SetCharAttr(eCharAttr_Sliver, 60);
    ASSERT_TRUE(Click("Button_Finish"));
    ASSERT_TRUE(ServerGets(98));
    EXPECT_EQ(Received(98)[0].BodyText(), R"({"1HD":"2","2JD":"1","3TT":"0"})");
}

TEST_F(HeroDetailJingMaiTest, ARunningSeclusionBlocksAnotherAndASecludedMeridianIsComplete) {
    OpenTab();
    OpenRen();
    // 35 is the last acupoint of Dai, so Dai is complete and can be the one in seclusion while Ren
    // is shown.
    hero->GetHeroInfo().AddXueWei(3, 35);
    hero->GetHeroInfo().SetLevelUpXueWei(3, Now());
    ASSERT_TRUE(Click("Button_Cover"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Dai is secluding"}));

    // An id of 0 means no seclusion is running; together with the cover set on Ren this gives the
    // finished state.
    hero->GetHeroInfo().SetLevelUpXueWeiID(0);
    hero->GetHeroInfo().GetJingMaiByID(1)->SetCover(true);
    Detail().Refresh(false);
    EXPECT_TRUE(Shown("Label_Complete"));
    EXPECT_FALSE(Shown("OpeXueWeiInfo"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Received(97).empty());
}

TEST_F(HeroDetailJingMaiTest, TheListShowsTheUnitsMeridiansAndACellClickShowsItsMeridian) {
    // This unit goes first and has more meridians, so the grid grows to four cells before the
    // shorter list reuses it.
    auto other = AddUnit(3, kZhu, eHS_Normal, 30);
    for (const int32_t id : {1, 2, 3, 4}) other->GetHeroInfo().AddJingMaiByID(id);
    ASSERT_TRUE(Detail().ShowHeroInfo(3, false, true, false));
    ASSERT_TRUE(Click("Button_JingMai"));
    EXPECT_EQ(driver.ChildCount("HeroDetail/Grid_JingMaiList"), 5) << "the template and four cells";
    // Ren is already on the unit from SetUp; adding it again must not produce a second cell.
    for (const int32_t id : {1, 3}) hero->GetHeroInfo().AddJingMaiByID(id);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    std::vector<std::string> shown;
    platform::Transform& grid = driver.Find("HeroDetail/Grid_JingMaiList")->transform();
    for (int32_t i = 0; i < grid.childCount(); ++i) {
        platform::GameObject& cell = grid.GetChild(i).gameObject();
        if (!cell.activeSelf()) continue;
        const platform::Transform* name = cell.transform().Find("Label_Name");
        // A cell is named after its position in the list, not after its meridian: "1" holds Dai,
        // whose id is 3.
        shown.push_back(cell.name + ":" + name->gameObject().GetComponent<platform::UILabel>()->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0:Ren", "1:Dai"})) << "the fourth cell of the other unit is hidden";

    // Position 1 has to be translated into meridian 3; taking the name for an id would show Ren.
    ASSERT_TRUE(Click("Grid_JingMaiList/1"));
    EXPECT_EQ(Data().m_nShowJingMainID, 3);
    EXPECT_EQ(Data().m_nShowIDXueWei, 31);
    EXPECT_EQ(Label("Label_XueWeiName"), "Dai•P31");
}

TEST_F(HeroDetailJingMaiTest, TheMapKeepsItsButtonsAndHidesWhatAShorterMeridianDoesNotUse) {
    OpenTab();
    // Sets the shown meridian in the data alone, so a refresh has to follow before the map is
    // read.
    Data().SetShowJingMaiInfo(2);
    Detail().Refresh(false);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"21", "22", "23", "24", "25", "26", "27", "28"}));
    // A line bears the id of the acupoint it leads to, so the first one has none and eight buttons
    // need seven lines.
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"22", "23", "24", "25", "26", "27", "28"}));
    // The map takes the y value from the table: 2 * 23.
    EXPECT_FLOAT_EQ(Map().GetXueWeiObj(23)->transform().position.y, 46.0f);
    Data().SetShowJingMaiInfo(3);
    Detail().Refresh(false);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"31", "32", "33", "34", "35"}));
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"32", "33", "34", "35"})) << "from acupoint 5 on no line";
    // The list keeps the eight buttons made for Du although Dai uses five.
    EXPECT_EQ(Map().GetXueWeiListObj().size(), 8u) << "kept for the picture's life";
}

TEST_F(HeroDetailJingMaiTest, AnAcupointsNameIsAnchoredOnTheSideItSitsOn) {
    // Ren's acupoints put their names right (2), left (4) and above (1).
    const CHero_XueWeiTable* points = CHero_XueWeiTable::Instance();
    // The table hands out const rows, so the cast is needed to set the side. This happens before
    // OpenTab because the names are placed when the map is drawn.
    for (const auto& [nID, nPos] : {std::pair{11, 2}, {12, 4}, {13, 1}})
        const_cast<CHero_XueWeiPair*>(points->GetHero_XueWeiPair(nID))->m_nShowNamePos = nPos;
    OpenTab();
    using Pivot = platform::UIWidget::Pivot;
    // The anchor lies on the edge facing the acupoint: a name on the right is held at its left
    // edge, 20 to the right, so longer text grows away from the button.
    for (const auto& [nID, ePivot, fX] :
         {std::tuple{11, Pivot::Left, 20.0f}, {12, Pivot::Right, -20.0f}, {13, Pivot::Center, 0.0f}}) {
        // Adds the acupoint id to any failure message in this round of the loop.
        SCOPED_TRACE(nID);
        const auto button = Map().GetXueWeiObj(nID);
        ASSERT_NE(button, nullptr);
        platform::Transform* name = button->transform().Find("Label_Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->gameObject().GetComponent<platform::UILabel>()->pivot, ePivot);
        EXPECT_FLOAT_EQ(name->position.x - button->transform().position.x, fX);
    }
}

TEST_F(HeroDetailJingMaiTest, PickingAnAcupointOfAnotherMeridianShowsThatMeridian) {
    OpenTab();
    const auto button = Map().GetXueWeiObj(12);
    ASSERT_NE(button, nullptr);
    // Cleared first, so that a flag left over from opening the tab cannot be mistaken for an
    // effect of the click.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    Detail().XueWeiBtnOnButtonClick(*button);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "the shown acupoint: nothing happens";
    // The map shows Ren and has no button for 31, so a stand-alone object with the acupoint's
    // control is passed to the handler.
    auto picked = platform::GameObject::Create("31");
    XueWeiBtnCtrl::Attach(*picked).InitXueWeiData(31);
    Detail().XueWeiBtnOnButtonClick(*picked);
    EXPECT_EQ(Data().m_nShowIDXueWei, 31);
    // The handler looks up the meridian of the picked acupoint and switches to it, then asks for a
    // redraw.
    EXPECT_EQ(Data().m_nShowJingMainID, 3);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(HeroDetailJingMaiTest, TheCoverEffectLightsAtMostNineAcupointsAndTheChargeEffectOne) {
    OpenTab();
    // Chong has ten acupoints, 41 to 50, one more than there are effect objects; the tenth gets
    // none.
    Data().SetShowJingMaiInfo(4);
    Detail().Refresh(false);
    hero->ShowJingMaiCoverSucc(4);
    for (int32_t k = 1; k <= 9; ++k) {
        const auto effect = driver.Find("HeroDetail/Sprite_JingMaiEff" + std::to_string(k));
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->activeSelf()) << k;
        // The effect is moved onto its acupoint: the k-th of Chong has id 40 + k, which is also
        // its x value.
        EXPECT_FLOAT_EQ(effect->transform().position.x, static_cast<float>(40 + k)) << k;
        EXPECT_FLOAT_EQ(effect->transform().position.z, -10.0f) << k;
        ASSERT_NE(effect->GetComponent<UIEffectCtrl>(), nullptr);
        EXPECT_TRUE(effect->GetComponent<UIEffectCtrl>()->IsEnabled());
    }
    // Another meridian picked from the list hides it again.
    hero->GetHeroInfo().AddJingMaiByID(4);
    // OnChangeJingMai works from the shown id, so this has to be set before the call.
    Data().m_nShowJingMainID = 1;
    Detail().OnChangeJingMai();
    EXPECT_FALSE(Shown("Sprite_JingMaiEff1"));

    // The single charge effect is an object of its own, without a number in its name, and is
    // placed on acupoint 12 at x = 12.
    Detail().PlayXueWeiEff(true, 12);
    const auto one = driver.Find("HeroDetail/Sprite_JingMaiEff");
    EXPECT_TRUE(one->activeSelf());
    EXPECT_FLOAT_EQ(one->transform().position.x, 12.0f);
    EXPECT_FLOAT_EQ(one->transform().position.z, -10.0f);
}

}  // namespace
}  // namespace tolvane::test
