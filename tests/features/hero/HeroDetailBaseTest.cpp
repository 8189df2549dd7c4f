/*
 * Drives the detail window's base tab and its tooltip, with a loopback server on the other end,
 * and reads the drawn widgets back. A test puts units, tables and bag items in place, since the
 * window draws on opening, then calls ShowHeroInfo and checks labels, bars and buttons, or clicks
 * and looks at what the server received. Request and answer are separate steps: roster and
 * selection change when AnswerText delivers the answer, not at the click. The tooltip's own tests
 * use a second fixture with fewer texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "core/GameState.h"
#include "features/growth/HeroEquipLogic.h"
#include "features/hero/HeroTipsLogic.h"
#include "platform/Screen.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "tables/CEquipTable.h"
#include "tables/CItemTable.h"
#include "ui/UIMessageManager.h"

namespace tolvane::test {
namespace {

constexpr int32_t kBlade = 2101;
constexpr int32_t kPlate = 2102;

// The base tab with a blade and a plate in the item table.
class HeroDetailBaseTest : public HeroDetailTest {
protected:
    // The tooltips' texts are "tip" and their string id.
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        // These are the ids that the press cases resolve to. A press case whose id is absent here
        // would get an empty string, and an empty string keeps the tooltip hidden.
        std::vector<std::pair<int32_t, std::string>> rows;
        for (const int32_t id : {642, 650, 652, 653, 654, 685, 1300, 1301})
            rows.emplace_back(id, "tip " + std::to_string(id));
        return rows;
    }
    void SetUp() override {
        // The parent's SetUp loads the string table and calls ExtraStrings while doing so, so the
        // override above is already in effect here.
        HeroDetailTest::SetUp();
        using enum CItemTable::eItemCSV_Enum;
        TableText items(49);
        items.Row({{eIte_ID, std::to_string(kBlade)},
                   {eIte_Name, "blade"},
                   {eIte_Type, "Equip"},
                   {eIte_EquipType, "Weapon"},
                   {eIte_EquipShow, "Blade"}});
        items.Row({{eIte_ID, std::to_string(kPlate)},
                   {eIte_Name, "plate"},
                   {eIte_Type, "Equip"},
                   {eIte_EquipType, "Armor"},
                   {eIte_EquipShow, "Plate"}});
        Registered<CItemTable>(items);
        Registered<CEquipTable>(
            TableText(28)
                .Row({{CEquipTable::eEqu_ID, std::to_string(kBlade)}, {CEquipTable::eEqu_level, "1"}})
                .Row({{CEquipTable::eEqu_ID, std::to_string(kPlate)}, {CEquipTable::eEqu_level, "1"}}));
    }
    // Puts one blade in the role's bag. A failed ASSERT in here ends this helper and not the
    // calling test, which would go on without the blade and fail later at its slot checks.
    void GiveBlade() {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(kBlade);
        item->SetItemCount(1);
        item->SetQuality(2);
        item->nOnlyInt(900);
        ASSERT_EQ(role->GetBag()->PushItem(item), 0);
    }
};

// The numbers after the state are level 3, quality 1 and comprehension 0. Level 4 needs 100 * 4 =
// 400, so 120 experience reads 120/400 and fills 0.3 of the bar.
TEST_F(HeroDetailBaseTest, TheValuesOfTheUnitAreDrawn) {
    auto hero = AddUnit(2, kMei, eHS_Normal, 3, 1, 0);
    hero->SetExp(120);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    EXPECT_EQ(Label("Label_Lv"), "3");
    EXPECT_EQ(Label("Label_ZhiZhi"), "0.00");
    EXPECT_EQ(Label("Label_WuXin"), "0.00");
    EXPECT_EQ(Label("Label_Value"), "120/400");
    EXPECT_FLOAT_EQ(driver.Find("HeroDetail/Slider_HeroLevelUp")->GetComponent<platform::UISlider>()->value, 0.3f);
    EXPECT_EQ(driver.SpriteName("HeroDetail/Sprite_BaseQualityBg"), "HeroQuality0");
    EXPECT_TRUE(Shown("Button_QuickLvUp"));
    EXPECT_TRUE(Shown("Button_Delete"));
    EXPECT_TRUE(Shown("Button_Lock"));
}

// Quality 1 stops at level 5; the experience table ends at level 8.
struct ExpCase {
    int32_t nLevel;
    int64_t lExp;
    float fBar;
    const char* label;
};

class HeroDetailExpTest : public HeroDetailBaseTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(HeroDetailExpTest, TheBarFillsAtTheQualitysMaximumWhileTheLabelReadsTheNextNeed) {
    const ExpCase& c = GetParam();
    // Quality 1 puts the cap at level 5. The default quality 2 goes on to level 50, and the second
    // case would then draw 60 / 600 instead of a full bar.
    AddUnit(2, kMei, eHS_Normal, c.nLevel, 1)->SetExp(c.lExp);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    EXPECT_FLOAT_EQ(driver.Find("HeroDetail/Slider_HeroLevelUp")->GetComponent<platform::UISlider>()->value, c.fBar);
    EXPECT_EQ(Label("Label_Value"), c.label);
}

// Level 4 is below the cap: 250 of 100 * 5 gives 0.5. Level 5 is the cap: the bar is full, yet the
// label still reads the 600 that level 6 needs. The table has no row for level 9, so at level 8
// there is no need to print and the label reads MAX.
INSTANTIATE_TEST_SUITE_P(Levels, HeroDetailExpTest,
                         ::testing::Values(ExpCase{4, 250, 0.5f, "250/500"}, ExpCase{5, 60, 1.0f, "60/600"},
                                           ExpCase{8, 60, 1.0f, "MAX"}));

TEST_F(HeroDetailBaseTest, ANextLevelThatNeedsNothingShowsTheBarFull) {
    TableText exps(5);
    // Replaces the fixture's need of 300 for level 3. A need of 0 can't be divided by, so the bar
    // takes a fixed value; the unit's quality 2 is capped at 50, so the cap is not what fills it.
    exps.Row({{CExp_HeroTable::eExp_Level, "3"}, {CExp_HeroTable::eExp_NeedExp, "0"}});
    Registered<CExp_HeroTable>(exps);
    AddUnit(2, kMei, eHS_Normal, 2)->SetExp(40);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    EXPECT_FLOAT_EQ(driver.Find("HeroDetail/Slider_HeroLevelUp")->GetComponent<platform::UISlider>()->value, 1.0f);
    EXPECT_EQ(Label("Label_Value"), "40/0");
}

TEST_F(HeroDetailBaseTest, InExplorationTheLifeLabelReadsCurrentOverMaximum) {
    auto hero = AddUnit(2, kMei, eHS_Normal, 3);
    hero->GetHeroInfo().m_nHP = 40;
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    // The maximum is read from the window instead of being written down, so the test does not
    // depend on how the life value is worked out.
    const std::string strMax = Label("Label_Base_HP");
    EXPECT_EQ(strMax.find('/'), std::string::npos);
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    Detail().Refresh(false);
    EXPECT_EQ(Label("Label_Base_HP"), "40/" + strMax);
}

// Compares two empty slots of one unit: the bag has a blade for the weapon slot and nothing for
// the armour slot. The add mark and the hint appear together, and Item_Part shows when there is
// nothing to offer.
TEST_F(HeroDetailBaseTest, AnEmptySlotWithABetterBagItemOffersItAndOneWithoutRefusesNamingTheType) {
    AddUnit(2, kMei, eHS_Normal, 3);
    GiveBlade();
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    EXPECT_TRUE(driver.IsActive("HeroDetail/HeroEquip_Weapon/Sprite_AddEquip"));
    EXPECT_TRUE(driver.IsActive("HeroDetail/HeroEquip_Weapon/tishi"));
    EXPECT_FALSE(driver.IsActive("HeroDetail/HeroEquip_Weapon/Item_Part"));
    EXPECT_FALSE(driver.IsActive("HeroDetail/HeroEquip_Armour/Sprite_AddEquip"));
    EXPECT_FALSE(driver.IsActive("HeroDetail/HeroEquip_Armour/tishi"));
    EXPECT_TRUE(driver.IsActive("HeroDetail/HeroEquip_Armour/Item_Part"));

    // The refused slot is clicked first, while the equipment window is still closed, so that its
    // staying closed means something.
    ASSERT_TRUE(Click("HeroEquip_Armour"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No Plate to wear"}));
    EXPECT_FALSE(Window<HeroEquipLogic>()->IsShow());
    ASSERT_TRUE(Click("HeroEquip_Weapon"));
    EXPECT_TRUE(Window<HeroEquipLogic>()->IsShow());
    ASSERT_NE(Window<HeroEquipLogic>()->CurSelHero(), nullptr);
    EXPECT_EQ(Window<HeroEquipLogic>()->CurSelHero()->OnlyID(), 2);
    EXPECT_EQ(Window<HeroEquipLogic>()->CurEquipType(), 2);
}

// Each press control explains its attribute while it is held.
struct PressCase {
    const char* control;
    eTipsType eType;
};

class HeroDetailPressTest : public HeroDetailBaseTest, public ::testing::WithParamInterface<PressCase> {};

// The expected text is looked up through TipsStringID, so what is checked here is that the control
// passes the right type on. TypesMapToTheirStrings pins ids of the mapping itself.
TEST_P(HeroDetailPressTest, APressShowsTheTooltipAndTheReleaseHidesIt) {
    const PressCase& c = GetParam();
    const int32_t nString = HeroTipsLogic::TipsStringID(c.eType);
    AddUnit(2, kMei, eHS_Normal, 3);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    const auto control = driver.Find(std::string("HeroDetail/") + c.control);
    ASSERT_TRUE(control);
    HeroTipsLogic& tips = *Window<HeroTipsLogic>();
    UIMessageManager::GetInstance().OnPress(*control, true);
    EXPECT_TRUE(tips.IsShow());
    EXPECT_EQ(driver.LabelText("HeroTips/Label_Tips"), "tip " + std::to_string(nString));
    UIMessageManager::GetInstance().OnPress(*control, false);
    EXPECT_FALSE(tips.IsShow());
}

// The control's name becomes the test's name. gtest takes only letters, digits and underscores
// there and needs the names unique, so a control can be listed once.
INSTANTIATE_TEST_SUITE_P(Controls, HeroDetailPressTest,
                         ::testing::Values(PressCase{"btn_Lv", eTips_Level}, PressCase{"btn_ExpTips", eTips_Exp},
                                           PressCase{"btn_hp", eTips_Add_HP}, PressCase{"btn_attack", eTips_Add_Attack},
                                           PressCase{"btn_def", eTips_Add_Def},
                                           PressCase{"btn_ZhiZhiTips", eTips_ZiZhi},
                                           PressCase{"btn_WuXingTips", eTips_WuXing}, PressCase{"btn_FP", eTips_PF}),
                         [](const auto& info) { return std::string(info.param.control); });

// ---- the tooltip ----------------------------------------------------------------------

TEST(HeroTipsText, TypesMapToTheirStrings) {
    // The last two rows, the end marker and -1, are not real types and give 0 instead of a string
    // id.
    const std::vector<std::pair<eTipsType, int32_t>> cases = {{eTips_Level, 642},
                                                              {eTips_Exp, 650},
                                                              {eTips_SkillActEnd, 692},
                                                              {eTips_Add_CritMut, 1035},
                                                              {eTips_WuXing, 1300},
                                                              {eTips_PF, 1301},
                                                              {eTips_Add_Toughness, 1302},
                                                              {eTips_Add_DoubleHit, 1303},
                                                              {eTips_Max, 0},
                                                              {static_cast<eTipsType>(-1), 0}};
    for (const auto& [eType, nString] : cases) EXPECT_EQ(HeroTipsLogic::TipsStringID(eType), nString) << eType;
}

// Builds on the detail fixture directly because it needs a string table with a gap: 642, the level
// text, is present and 650, the experience text, is not.
class HeroTipsTest : public HeroDetailTest {
protected:
    // 10 glyphs of a 20-point label: 100 wide.
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override { return {{642, "0123456789"}}; }
    void SetUp() override {
        HeroDetailTest::SetUp();
        platform::Screen::width = 1920;
        anchor = platform::GameObject::Create("anchor");
    }
    static HeroTipsLogic& Tooltip() { return *Window<HeroTipsLogic>(); }
    platform::Vector3 LabelAt() { return driver.Find("HeroTips/Label_Tips")->transform().position; }
    std::shared_ptr<platform::GameObject> anchor;
};

// The first two calls show the tooltip and hide it. The later ones begin with it hidden and check
// that a press with the end type, no object or no text does not open it.
TEST_F(HeroTipsTest, AReleaseTheEndTypeOrNoObjectHidesIt) {
    Tooltip().ShowTips(true, eTips_Level, anchor.get());
    ASSERT_TRUE(Tooltip().IsShow());
    Tooltip().ShowTips(false, eTips_Level, anchor.get());
    EXPECT_FALSE(Tooltip().IsShow());
    Tooltip().ShowTips(true, eTips_Max, anchor.get());
    EXPECT_FALSE(Tooltip().IsShow());
    Tooltip().ShowTips(true, eTips_Level, nullptr);
    EXPECT_FALSE(Tooltip().IsShow());
    Tooltip().ShowTips(true, eTips_Exp, anchor.get());
    EXPECT_FALSE(Tooltip().IsShow()) << "its string is empty";
    // The flag follows the press that was asked for and not what is on screen: it is true here
    // while the window is hidden.
    EXPECT_TRUE(Tooltip().m_bShowTips);
}

TEST_F(HeroTipsTest, TheLabelStaysLeftOfHalfTheScreen) {
    const int32_t nHeight = driver.Find("HeroTips/Label_Tips")->GetComponent<platform::UILabel>()->height;
    struct Case {
        float x;
        float fExpected;
    };
    // Half the screen is 960 and the label 100 wide.
    for (const Case& c : {Case{300.0f, 250.0f}, Case{910.0f, 860.0f}, Case{911.0f, 840.0f}}) {
        // The label goes half its width to the left of the anchor: 300 - 50 = 250. From 910 that
        // is 860, and 860 + 100 comes to exactly 960, which still stands. From 911 it would be 861
        // and pass the half, so the label moves to 840, which is 960 - 100 - 20.
        anchor->transform().position = platform::Vector3{c.x, 40.0f, 5.0f};
        Tooltip().ShowTips(true, eTips_Level, anchor.get());
        // The y gains the label's height and a gap of 35, and the anchor's z of 5 becomes 0. From
        // the second case on the tooltip is already open, so a new call has to move it.
        EXPECT_EQ(LabelAt(), (platform::Vector3{c.fExpected, 40.0f + static_cast<float>(nHeight) + 35.0f, 0.0f}))
            << c.x;
    }
}

// ---- deleting and locking ------------------------------------------------------------

TEST_F(HeroDetailBaseTest, AUnitThatIsNotIdleGetsTheNotIdleBoxAndNothingIsSent) {
    for (const eHeroState eState : {eHS_Fight, eHS_WineHouse}) {
        MessageBoxLogic::Clear();
        AddUnit(2, kMei, eState, 3);
        ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
        ASSERT_TRUE(Click("Button_Delete"));
        ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u) << eState;
        EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "Warning");
        EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "Not idle");
        EXPECT_EQ(MessageBoxLogic::Boxes()[0].eType, eTypeConfirm);
        // Takes unit 2 out of the roster, so that the next state can be tried with the same id.
        GameHeroMgr::GetInstance().DeleteHero(2, false);
    }
    // A request needs frames to travel. Without them the check for no message 17 would pass even
    // with one on its way.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Received(17).empty());
}

TEST_F(HeroDetailBaseTest, AUnitOnAWoodenStakeGetsTheTipAndNoBox) {
    AddUnit(2, kMei, eHS_Normal, 3);
    // The unit is idle, so its state does not refuse the deletion; the stake does. The unit counts
    // as training because a stake record in the role's data names its id, 2.
    auto stake = std::make_shared<CWSInfo>();
    S_WSInfo record;
    record.n64HeroOnlyID = 2;
    stake->SetServerData(&record);
    role->GetCharInfo().m_heroinfo->m_vWsInfo[0] = stake;
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    ASSERT_TRUE(Click("Button_Delete"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Training on a stake"}));
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
}

TEST_F(HeroDetailBaseTest, AConfirmedDeletionIsSentAndItsAnswerRemovesTheUnitAndClosesTheWindow) {
    // Quality 4 sets the refund in the question: 100 * 4 = 400.
    AddUnit(2, kMei, eHS_Normal, 3, 4);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    ASSERT_TRUE(Click("Button_Delete"));
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "Dismiss");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "Dismiss Mei for 400 silver?");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].eType, eTypeYesNo);
    ASSERT_TRUE(driver.Click("MessageBox/Button_Yes"));
    ASSERT_TRUE(ServerGets(17));
    EXPECT_EQ(Received(17)[0].BodyText(), R"({"1HD":"2"})");
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "held until the answer";

    // Taken just before the answer, so the later comparison covers what handling the answer does
    // to the silver.
    const int32_t nMoney = role->GetMoney();
    AnswerText(1017, R"({"1OD":"2","2RT":"0"})");
    EXPECT_FALSE(GameHeroMgr::GetInstance().FindHero(2, false));
    EXPECT_EQ(Data().SelOnlyID(), 0);
    EXPECT_FALSE(Detail().IsShow());
    EXPECT_EQ(role->GetMoney(), nMoney) << "the server pays the refund";
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(HeroDetailBaseTest, TheDeletionOfAnotherUnitKeepsTheSelection) {
    AddUnit(2, kMei, eHS_Normal, 3);
    AddUnit(3, kZhu, eHS_Normal, 3);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    // This answer comes without a request from the test: the handler goes by the id in it. Unit 3
    // leaves the roster, and as it is not the selected one the selection stays.
    AnswerText(1017, R"({"1OD":"3","2RT":"0"})");
    EXPECT_FALSE(GameHeroMgr::GetInstance().FindHero(3, false));
    EXPECT_EQ(Data().SelOnlyID(), 2);
}

TEST_F(HeroDetailBaseTest, TheMainUnitOffersNoDeleteOrLock) {
    ASSERT_TRUE(Detail().ShowHeroInfo(1, false, true, false));
    EXPECT_FALSE(Shown("Button_Delete"));
    EXPECT_FALSE(Shown("Button_Lock"));
    EXPECT_FALSE(Shown("Button_QuickLvUp"));
    // The handlers are called directly because their buttons are hidden. They have to refuse by
    // themselves, with no box and no message 17 or 326.
    Detail().TryDeleteHero();
    Detail().TryLockHero();
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Received(17).empty());
    EXPECT_TRUE(Received(326).empty());
}

TEST_F(HeroDetailBaseTest, LockClicksAreSentWithoutTheLockAndTheAnswerRedrawsTheToggle) {
    AddUnit(2, kMei, eHS_Normal, 3);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    EXPECT_TRUE(Shown("Sprite_LockBtnBg"));
    ASSERT_TRUE(Click("Button_Lock"));
    // The second click comes before an answer to the first, and both must reach the server. Unlike
    // the deletion, this request does not hold the network lock.
    ASSERT_TRUE(Click("Button_Lock"));
    ASSERT_TRUE(ServerGets(326, 2));
    EXPECT_EQ(Received(326)[0].BodyText(), R"({"1HD":"2"})");
    EXPECT_FALSE(LogicCommonNet::IsLock());

    AnswerText(1517, R"({"1HD":"2","2LK":"1"})");
    EXPECT_TRUE(GameHeroMgr::GetInstance().FindHero(2, false)->IsLock());
    EXPECT_TRUE(driver.ToggleValue("HeroDetail/Button_Lock"));
    EXPECT_FALSE(Shown("Sprite_LockBtnBg"));
}

}  // namespace
}  // namespace tolvane::test
