/*
 * Drives the skill tab of the hero detail window and reads back what it drew, by widget name. The
 * fixture loads a small set of table rows, teaches a unit three table skills and a custom one, and
 * opens the window on that unit. A test then edits the unit's skill records, redraws by opening
 * the tab or by a refresh, clicks a slot or trick cell, and compares labels, visibility and the
 * selection. Changing a record draws nothing by itself, so the redraw has to come before the
 * check. Some late tests feed server answers, or call a cell or the unit directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroDetailUI.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "features/skills/SkillTrickLogic.h"
#include "platform/UIWidgets.h"
#include "player/CServerTime.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane::test {
namespace {

constexpr int64_t kSkBlade = 101;    // three attributes, two trick cells
constexpr int64_t kSkStorm = 102;    // six attributes
constexpr int64_t kSkTen = 103;      // ten trick cells
constexpr int64_t kSkCustom = 9001;  // a custom skill shown as the blade
constexpr int32_t kSkCut = 501;
constexpr int32_t kSkThrust = 502;

// The skill tab drawing the selected unit (Mei, level 30) with its table
// skills, tricks and a custom skill. Tricks reach level 200 at most.
class HeroDetailSkillDrawTest : public HeroDetailTest {
protected:
    // Strings are looked up by number and their placeholders filled when drawn: 1370 is "Lock
    // {0}", so a slot that opens at level 20 reads "Lock 20". Changing a text here changes what
    // the tests below must expect.
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{15, "HP"},   {16, "Attack"},    {17, "Def"},  {18, "Hit"},        {19, "Dodge"},
                {20, "Crit"}, {294, "Lv{0}{1}"}, {457, "Max"}, {1370, "Lock {0}"}, {208, "Nothing to learn"}};
    }
    // The tables, the custom skill and the opening levels go in before the unit learns its skills
    // and the window opens, so the first drawing already finds them. A fatal assertion in SetUp
    // keeps the test body from running.
    void SetUp() override {
        HeroDetailTest::SetUp();
        using S = CSkillTable;
        TableText skills(S::eSki_Count);
        // Three type*value pairs give three attribute lines, leaving the fourth line hidden. The
        // speed has two decimals so that rounding to one can be seen.
        skills.Row({{S::eSki_ID, "101"},
                    {S::eSki_Name, "Blade"},
                    {S::eSki_Type, "WaiGong"},
                    {S::eSki_Quality, "3"},
                    {S::eSki_SkillIcon, "blade"},
                    {S::eSki_Speed, "1.25"},
                    {S::eSki_TrickCount, "2"},
                    {S::eSki_AddPro, "1*10|2*20|3*30"},
                    {S::eSki_NeedExp, "5"}});
        // Six pairs are two more than the four lines can take.
        skills.Row({{S::eSki_ID, "102"},
                    {S::eSki_Name, "Storm"},
                    {S::eSki_Type, "WaiGong"},
                    {S::eSki_Quality, "2"},
                    {S::eSki_TrickCount, "1"},
                    {S::eSki_AddPro, "1*10|2*20|3*30|4*40|5*50|6*60"}});
        skills.Row({{S::eSki_ID, "103"}, {S::eSki_Name, "Ten"}, {S::eSki_Type, "WaiGong"}, {S::eSki_TrickCount, "10"}});
        Registered<CSkillTable>(skills);
        Registered<CTrickTable>(TableText(11)
                                    .Row({{CTrickTable::eTri_ID, std::to_string(kSkCut)},
                                          {CTrickTable::eTri_Name, "Cut"},
                                          {CTrickTable::eTri_SkillIcon, "cut"},
                                          {CTrickTable::eTri_Quality, "2"}})
                                    .Row({{CTrickTable::eTri_ID, std::to_string(kSkThrust)},
                                          {CTrickTable::eTri_Name, "Thrust"},
                                          {CTrickTable::eTri_SkillIcon, "thrust"},
                                          {CTrickTable::eTri_Quality, "3"}}));
        Registered<CTrickLvTable>(TableText(7).Row(
            {{CTrickLvTable::eTri_ID, "1"}, {CTrickLvTable::eTri_Quality, "2"}, {CTrickLvTable::eTri_Level, "200"}}));
        CCustomSkill custom;
        custom.lOnlyID = kSkCustom;
        custom.strSkillName = "Mine";
        custom.nQuality = 4;
        // The icon field of a custom skill holds the id of a table skill. Name and quality differ
        // from the blade's, so a test can tell whose data was drawn.
        custom.nSkillIcon = static_cast<int32_t>(kSkBlade);
        custom.nSkillType = 1;
        GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
        // Opening levels are indexed by slot from 0: slot 0 opens at once, slot 1 at level 20,
        // slot 2 at level 10. At level 30 all three are open; at level 15 only slot 1 is closed.
        CommonXML::Instance().m_lstSkillOpenLv = {0, 20, 10};
        hero = AddUnit(2, kMei, eHS_Normal, 30);
        for (const int64_t id : {kSkBlade, kSkStorm, kSkTen}) hero->AddSkill(id, 5, 600);
        hero->AddSkill(kSkCustom, 5, 100);
        // The blade alone is worn at the start, in slot 0. The other skills are learned but must
        // be put in a slot with Wear before they can be clicked.
        hero->SetSelSkill(0, kSkBlade, 5);
        ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    }
    // Slots count from 0 while the widgets count from 1, so slot 1 is drawn in UseSkill_Wai2.
    // Wearing redraws the window but does not select the skill; a test that wants its details
    // clicks the slot afterwards.
    void Wear(int32_t nSlot, int64_t lSkillID) {
        hero->SetSelSkill(nSlot, lSkillID, 5);
        Detail().Refresh(true);
    }
    // Gives the unit's own record by reference, so edits reach what the window draws next. The
    // pointer is dereferenced unchecked: the unit must already have the skill.
    CCharSkill& Skill(int64_t lID) { return *hero->GetSkillByID(lID); }
    void OpenSkillTab() { ASSERT_TRUE(Click("Button_Skill")); }
    HeroDetailSkillInfoCtrl* Cell(const std::string& widget) {
        const auto obj = driver.Find("HeroDetail/" + widget);
        return obj ? obj->GetComponent<HeroDetailSkillInfoCtrl>() : nullptr;
    }
    // Looks for a part inside one cell, because the cells share part names such as Label_Level.
    // Gives null when either the cell or the part is not found, and the three readers below build
    // on that.
    std::shared_ptr<platform::GameObject> Part(const std::string& cell, const std::string& part) {
        const auto obj = driver.Find("HeroDetail/" + cell);
        platform::Transform* child = obj ? obj->transform().Find(part) : nullptr;
        return child ? child->gameObject().shared_from_this() : nullptr;
    }
    // A part that is not found counts as not shown, so a false result does not prove that the part
    // exists.
    bool PartShown(const std::string& cell, const std::string& part) {
        const auto obj = Part(cell, part);
        return obj && obj->activeSelf();
    }
    // A missing part or sprite gives an empty name, which makes a comparison fail with a message
    // instead of crashing the test.
    std::string PartSprite(const std::string& cell, const std::string& part) {
        const auto obj = Part(cell, part);
        const auto* sprite = obj ? obj->GetComponent<platform::UISprite>() : nullptr;
        return sprite ? sprite->spriteName : std::string();
    }
    std::string PartText(const std::string& cell, const std::string& part) {
        const auto obj = Part(cell, part);
        const auto* label = obj ? obj->GetComponent<platform::UILabel>() : nullptr;
        return label ? label->text : std::string();
    }
    std::shared_ptr<CHero> hero;
};

TEST_F(HeroDetailSkillDrawTest, TheLevelDecidesBetweenLevelUpAndBreakthrough) {
    struct Case {
        int32_t level;
        bool levelUp;
        bool breakthrough;
    };
    // Being a multiple of ten is not enough for a breakthrough: 490 offers one, while 500 and 510
    // offer the ordinary level-up. In none of the four cases is the maximum label shown.
    for (const Case c :
         {Case{500, true, false}, Case{510, true, false}, Case{490, false, true}, Case{21, true, false}}) {
        Skill(kSkBlade).SetSkillLv(static_cast<uint16_t>(c.level));
        OpenSkillTab();
        EXPECT_EQ(Label("Label_SkillLevel"), "Lv" + std::to_string(c.level));
        EXPECT_EQ(Shown("Label_SkillConsume"), c.levelUp) << c.level;
        EXPECT_EQ(Shown("Button_SkillLevelUp"), c.levelUp) << c.level;
        EXPECT_EQ(Shown("Button_TuPo"), c.breakthrough) << c.level;
        EXPECT_FALSE(Shown("Label_MaxLevel")) << c.level;
    }
    EXPECT_EQ(Label("Label_SkillName"), "Blade");
    // The row's 1.25 is exactly representable in binary, so rounding halves to even would give
    // 1.2. The label rounds the half up.
    EXPECT_EQ(Label("Label_SkillSpeed"), "1.3") << "one decimal";
    // Under breakthrough the timer and the speed-up take the place of the
    // controls, and the breakthrough button cannot be pressed again.
    Skill(kSkBlade).SetSkillLv(490);
    // Naming the blade as the skill under breakthrough is what changes the drawing here; its level
    // stays 490, where the button would otherwise be usable.
    hero->GetHeroInfo().m_nTuPoSkillID = kSkBlade;
    Detail().Refresh(true);
    EXPECT_TRUE(Shown("Label_TuPoTime"));
    EXPECT_TRUE(Shown("Button_TuPoSpeed"));
    EXPECT_FALSE(driver.IsEnabled("HeroDetail/Button_TuPo"));
    Detail().HideTuPoSpeed();
    EXPECT_FALSE(Shown("Button_TuPoSpeed"));
}

TEST_F(HeroDetailSkillDrawTest, ACustomSkillBreaksThroughBelowLevelHundredOnlyAndKeepsItsMaximumText) {
    Wear(1, kSkCustom);
    OpenSkillTab();
    // The blade is still selected after Wear, so without this click the labels and buttons checked
    // below would be the blade's.
    ASSERT_TRUE(Click("UseSkill_Wai2"));
    EXPECT_EQ(Label("Label_SkillName"), "Mine");
    struct Case {
        int32_t level;
        int32_t max;
        bool breakthrough;
    };
    // Level 90 with a maximum of 90 offers the breakthrough. Level 95 of 200 does not, and neither
    // does 100 of 200, although 100 is a multiple of ten.
    for (const Case c : {Case{100, 200, false}, Case{90, 90, true}, Case{95, 200, false}}) {
        Skill(kSkCustom).SetSkillLv(static_cast<uint16_t>(c.level));
        Skill(kSkCustom).SetSkillMaxLv(static_cast<uint16_t>(c.max));
        Detail().Refresh(true);
        EXPECT_EQ(Shown("Button_TuPo"), c.breakthrough) << c.level;
    }
    Skill(kSkCustom).SetSkillLv(100);
    Skill(kSkCustom).SetSkillMaxLv(100);
    // A text no table contains is planted in the label. If it survives the refresh, the window
    // showed the label without writing to it.
    driver.Find("HeroDetail/Label_MaxLevel")->GetComponent<platform::UILabel>()->text = "as the view has it";
    Detail().Refresh(true);
    EXPECT_TRUE(Shown("Label_MaxLevel"));
    EXPECT_EQ(Label("Label_MaxLevel"), "as the view has it");
    EXPECT_FALSE(Shown("Label_TuPoTime"));
}

TEST_F(HeroDetailSkillDrawTest, AttributeLinesNameTheAttributeAndShowAtMostFour) {
    OpenSkillTab();
    // The prefix is checked with rfind at position 0, which is a starts-with test, and the number
    // after the plus sign is left open. Attribute types 1 to 4 take strings 15 to 18, so type 1
    // reads "HP" and type 4 "Hit". The colour tag opened in front is closed by "[-]".
    EXPECT_EQ(Label("Label_CurProperty1").rfind("[330E0E]HP +", 0), 0u) << Label("Label_CurProperty1");
    EXPECT_EQ(Label("Label_CurProperty2").rfind("[330E0E]Attack +", 0), 0u);
    EXPECT_EQ(Label("Label_CurProperty3").rfind("[330E0E]Def +", 0), 0u);
    EXPECT_TRUE(Label("Label_CurProperty3").ends_with("[-]"));
    EXPECT_TRUE(Shown("Label_CurProperty3"));
    EXPECT_FALSE(Shown("Label_CurProperty4"));

    // The storm replaces the blade in slot 0, and the click then selects it. Its first four pairs
    // fill the four lines, the last of them being type 4, "Hit".
    Wear(0, kSkStorm);
    ASSERT_TRUE(Click("UseSkill_Wai1"));
    for (const char* line : {"Label_CurProperty1", "Label_CurProperty2", "Label_CurProperty3", "Label_CurProperty4"})
        EXPECT_TRUE(Shown(line)) << line;
    EXPECT_EQ(Label("Label_CurProperty4").rfind("[330E0E]Hit +", 0), 0u);
}

TEST_F(HeroDetailSkillDrawTest, TheRowsTrickCountDecidesTheCellsAndOnlySixOfThemTakeClicks) {
    Skill(kSkBlade).SetTrickData(0, kSkCut, 3);
    Skill(kSkBlade).SetTrickData(1, kSkThrust, 4);
    // A third trick is written into the record although the blade's row allows two. The cell for
    // it must stay hidden, which shows that the row and not the record sets the number of cells.
    Skill(kSkBlade).SetTrickData(2, kSkCut, 5);
    OpenSkillTab();
    EXPECT_TRUE(Shown("TrickInfo1"));
    EXPECT_TRUE(Shown("TrickInfo2"));
    EXPECT_FALSE(Shown("TrickInfo3")) << "the row allows two though the record holds three";
    EXPECT_EQ(Label("Label_TrickName"), "Cut");
    EXPECT_EQ(PartText("TrickInfo1", "Label_Level"), "Lv3");
    EXPECT_TRUE(PartShown("TrickInfo1", "Item_SelectBg"));
    EXPECT_FALSE(PartShown("TrickInfo2", "Item_SelectBg"));

    Wear(0, kSkTen);
    ASSERT_TRUE(Click("UseSkill_Wai1"));
    // The tricks are written after the click has drawn the skill, so the cells need another
    // refresh. Indices 0 to 9 belong to TrickInfo1 to TrickInfo10.
    for (int32_t i = 0; i < 10; ++i) Skill(kSkTen).SetTrickData(i, kSkCut, 1);
    Detail().Refresh(true);
    EXPECT_TRUE(Shown("TrickInfo10"));
    // The click itself succeeds, since the cell is there and shown, yet the selection stays at
    // index 0.
    ASSERT_TRUE(Click("TrickInfo8"));
    EXPECT_EQ(Detail().m_nSelIndex, 0) << "cells 7 to 10 do not react";
    EXPECT_FALSE(PartShown("TrickInfo8", "Item_SelectBg"));
    // Cell 6 has index 5 and is the last one that reacts.
    ASSERT_TRUE(Click("TrickInfo6"));
    EXPECT_EQ(Detail().m_nSelIndex, 5);
    EXPECT_TRUE(PartShown("TrickInfo6", "Item_SelectBg"));
}

TEST_F(HeroDetailSkillDrawTest, ACustomSkillLeavesTheTricksOfTheTableSkillOnScreen) {
    Skill(kSkBlade).SetTrickData(0, kSkCut, 3);
    Wear(1, kSkCustom);
    OpenSkillTab();
    EXPECT_EQ(Label("Label_TrickName"), "Cut");
    ASSERT_TRUE(Click("UseSkill_Wai2"));
    // The selected skill is now the custom one, while the trick part still shows the blade's
    // "Cut". The trick cells on screen therefore need not belong to the skill that is selected.
    EXPECT_EQ(Data().m_nCurSelSkillID, kSkCustom);
    EXPECT_EQ(Label("Label_TrickName"), "Cut");
    EXPECT_TRUE(Shown("TrickInfo1"));
}

TEST_F(HeroDetailSkillDrawTest, ATrickAtTheTopLevelIsRefusedButTheSelectionMovesAndTheLevelUpButtonFollowsIt) {
    Skill(kSkBlade).SetTrickData(0, kSkCut, 3);
    // Two limits are in play: at level 100 the level-up button goes away, and at 200, the table's
    // top level, a click on the cell is refused with a tip. At 100 the cell can still be selected
    // and redrawn.
    Skill(kSkBlade).SetTrickData(1, kSkThrust, 100);
    OpenSkillTab();
    EXPECT_TRUE(Shown("Button_TrickLevelUp"));
    ASSERT_TRUE(Click("TrickInfo2"));
    EXPECT_EQ(Detail().m_nSelIndex, 1);
    EXPECT_EQ(Label("Label_TrickName"), "Thrust");
    EXPECT_FALSE(Shown("Button_TrickLevelUp")) << "the selected trick is at the button's limit";
    ASSERT_TRUE(Click("TrickInfo1"));
    EXPECT_TRUE(Shown("Button_TrickLevelUp"));

    // The previous click left "Cut" selected and drawn. Clicking the level 200 trick moves both
    // the index and the held trick to "Thrust" and raises the tip, but skips the redraw, so the
    // label still reads "Cut" while the data says otherwise.
    Skill(kSkBlade).SetTrickData(1, kSkThrust, 200);
    ASSERT_TRUE(Click("TrickInfo2"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Max"}));
    EXPECT_EQ(Detail().m_nSelIndex, 1);
    ASSERT_NE(Data().CurSelTrick(), nullptr);
    EXPECT_EQ(Data().CurSelTrick()->GetTrickID(), kSkThrust);
    EXPECT_EQ(Label("Label_TrickName"), "Cut") << "nothing is redrawn";
}

TEST_F(HeroDetailSkillDrawTest, AnEmptyTrickSlotOpensTheTricksWindowOnIt) {
    Skill(kSkBlade).SetTrickData(0, kSkCut, 3);
    OpenSkillTab();
    // The second cell is shown because the blade's row allows two tricks, though no trick was put
    // into it. The click selects the slot as well as opening the window, so index 1 is set when
    // the tricks window comes up.
    ASSERT_TRUE(Click("TrickInfo2"));
    EXPECT_EQ(Detail().m_nSelIndex, 1);
    EXPECT_TRUE(Window<SkillTrickLogic>()->IsShow());
}

TEST_F(HeroDetailSkillDrawTest, TheTabsEntriesOpenTheirWindows) {
    Skill(kSkBlade).SetTrickData(0, kSkCut, 3);
    OpenSkillTab();
    ASSERT_TRUE(Click("Button_TrickChange"));
    ASSERT_TRUE(Window<SkillTrickLogic>()->IsShow());
    EXPECT_EQ(Window<SkillTrickLogic>()->m_nSelIndex, 0);
    Window<SkillTrickLogic>()->SetVisible(false);

    // The speed-up button needs a running breakthrough, so the skill id and a time are set on the
    // unit, and the refresh then shows the button.
    Skill(kSkBlade).SetSkillLv(490);
    hero->GetHeroInfo().m_nTuPoSkillID = kSkBlade;
    hero->GetHeroInfo().m_lTuPoTime = CServerTime::Instance().GetNowTime(false);
    Detail().Refresh(true);
    ASSERT_TRUE(Click("Button_TuPoSpeed"));
    EXPECT_TRUE(Window<HeroTuPoSpeedLogic>()->IsShow());

    ASSERT_TRUE(Click("Button_LearnNewSkill"));
    // The full list of tips is compared, so the clicks before this one must not have raised a tip.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Nothing to learn"}));
}

TEST_F(HeroDetailSkillDrawTest, ATrickAnswerReadsTheSelectedSlotAgain) {
    Skill(kSkBlade).SetTrickData(0, kSkCut, 3);
    Skill(kSkBlade).SetTrickData(1, kSkThrust, 4);
    OpenSkillTab();
    ASSERT_TRUE(Click("TrickInfo2"));
    // The held trick is overwritten while the second cell remains the selected one. The update has
    // to fetch the trick again by the selected index, which gives "Thrust" and not the first
    // slot's "Cut".
    Data().CurSelTrick(0);
    Detail().MsgUpdateData();
    ASSERT_NE(Data().CurSelTrick(), nullptr);
    EXPECT_EQ(Data().CurSelTrick()->GetTrickID(), kSkThrust);
}

TEST_F(HeroDetailSkillDrawTest, TheLevelUpAnswerPlaysTheEffectOnTheSlotShowingTheSkill) {
    Wear(2, kSkStorm);
    OpenSkillTab();
    // The position is planted on the slot's background so that the effect's place can be
    // recognised: x and y are taken from it, and z becomes -10.
    Part("UseSkill_Wai3", "Item_Bg")->transform().position = {30.0f, 40.0f, 0.0f};
    const auto effect = driver.Find("HeroDetail/Sprite_SkillLvEff");
    ASSERT_NE(effect, nullptr);
    // The answer concerns the storm while the blade is still selected, so no effect is played. The
    // missing component shows it, because the controller is not on the sprite until the effect has
    // run.
    AnswerText(1026, R"({"1HD":"2","2SD":"102","3SV":"6","4RT":"0"})");
    EXPECT_EQ(effect->GetComponent<UIEffectCtrl>(), nullptr) << "the effect waits for the selected skill";

    ASSERT_TRUE(Click("UseSkill_Wai3"));
    AnswerText(1026, R"({"1HD":"2","2SD":"102","3SV":"7","4RT":"0"})");
    EXPECT_FLOAT_EQ(effect->transform().position.x, 30.0f);
    EXPECT_FLOAT_EQ(effect->transform().position.y, 40.0f);
    EXPECT_FLOAT_EQ(effect->transform().position.z, -10.0f);
    ASSERT_NE(effect->GetComponent<UIEffectCtrl>(), nullptr);
    EXPECT_TRUE(effect->GetComponent<UIEffectCtrl>()->IsEnabled());
}

TEST_F(HeroDetailSkillDrawTest, TheUnitsOwnLevelUpPlaysTheEffectOnItsSlot) {
    TableText qualities(16);
    // Qualities 1 to 7 get identical rows, so the result does not depend on which of them is
    // looked up. The maximum hero level of 50 lies above the unit's 30.
    for (int32_t q = 1; q <= 7; ++q)
        qualities.Row({{CQualityTable::eQua_Quality, std::to_string(q)},
                       {CQualityTable::eQua_HeroMaxLv, "50"},
                       {CQualityTable::eQua_SkillMod, "1000"}});
    Registered<CQualityTable>(qualities);
    role->SetLiLian(1000, EScriptKeyWord::SKW_SET);
    OpenSkillTab();
    Part("UseSkill_Wai1", "Item_Bg")->transform().position = {12.0f, 34.0f, 0.0f};
    // The unit raises the skill itself, without a server answer being fed in. The blade sits in
    // slot 0 and is selected from the start, so no click is needed before the effect can play.
    hero->SkillLevelUp(kSkBlade);
    ASSERT_EQ(hero->GetSkillLevel(kSkBlade), 6);
    const auto effect = driver.Find("HeroDetail/Sprite_SkillLvEff");
    EXPECT_FLOAT_EQ(effect->transform().position.x, 12.0f);
    EXPECT_FLOAT_EQ(effect->transform().position.z, -10.0f);
    ASSERT_NE(effect->GetComponent<UIEffectCtrl>(), nullptr);
    EXPECT_TRUE(effect->GetComponent<UIEffectCtrl>()->IsEnabled());
}

TEST_F(HeroDetailSkillDrawTest, ASkillOutsideEveryTableKeepsItsIdWithAnEmptyFrame) {
    // Id 999 is neither in the skill table nor among the custom skills. The cell keeps the id but
    // draws like a slot waiting for a skill: lowest frame, add sign, no name and no level.
    hero->AddSkill(999, 5, 10);
    Wear(0, 999);
    OpenSkillTab();
    const HeroDetailSkillInfoCtrl* cell = Cell("UseSkill_Wai1");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetSkillID(), 999);
    EXPECT_EQ(PartSprite("UseSkill_Wai1", "Item_Quality"), "Skill_quality1");
    EXPECT_TRUE(PartShown("UseSkill_Wai1", "Sprite_Add"));
    EXPECT_FALSE(PartShown("UseSkill_Wai1", "Label_Name"));
    EXPECT_FALSE(PartShown("UseSkill_Wai1", "Label_Level"));
    // A known skill draws its circular frame, name and level.
    Wear(1, kSkBlade);
    // The number at the end of the frame's sprite name is the quality of the blade's row, 3.
    EXPECT_EQ(PartSprite("UseSkill_Wai2", "Item_Quality"), "Skill_quality3");
    EXPECT_EQ(PartText("UseSkill_Wai2", "Label_Name"), "Blade");
    EXPECT_TRUE(PartShown("UseSkill_Wai2", "Label_Level"));
    EXPECT_FALSE(PartShown("UseSkill_Wai2", "Sprite_Add"));
}

TEST_F(HeroDetailSkillDrawTest, AnOwnedTrickMissingFromTheTableChangesOnlyTheCellsId) {
    Skill(kSkBlade).SetTrickData(0, kSkCut, 3);
    OpenSkillTab();
    HeroDetailSkillInfoCtrl* cell = Cell("TrickInfo1");
    ASSERT_NE(cell, nullptr);
    // The cell is filled directly here, and its level label shows the bare number 7, whereas the
    // window's own drawing wrote "Lv3" into the same label.
    cell->InitTrickData(kSkThrust, kSkThrust, 7);
    EXPECT_EQ(PartSprite("TrickInfo1", "Item_Icon"), "thrust");
    EXPECT_EQ(PartText("TrickInfo1", "Label_Level"), "7");
    // The id is stored even though no row is found, and the icon, level and selection mark stay as
    // they were. After such a call the cell's id and its picture belong to different tricks.
    cell->InitTrickData(777, 777, 9);
    EXPECT_EQ(cell->GetSkillID(), 777);
    EXPECT_EQ(PartSprite("TrickInfo1", "Item_Icon"), "thrust");
    EXPECT_EQ(PartText("TrickInfo1", "Label_Level"), "7");
    EXPECT_TRUE(PartShown("TrickInfo1", "Item_SelectBg"));
}

TEST_F(HeroDetailSkillDrawTest, AClosedOuterSlotTellsItsLevel) {
    // The level is lowered before the tab is opened, because the lock labels are worked out when
    // it draws. Level 15 is under slot 1's 20 but above slot 2's 10, and the labels count slots
    // from 1.
    hero->SetLevel(15);
    OpenSkillTab();
    EXPECT_TRUE(Shown("Label_Lock2"));
    EXPECT_EQ(Label("Label_Lock2"), "Lock 20");
    EXPECT_FALSE(Shown("Label_Lock3")) << "slot 2 opens at level 10";
}

}  // namespace
}  // namespace tolvane::test
