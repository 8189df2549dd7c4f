/*
 * Runs the skills window and the tricks window together on a hero whose knife skill has four trick
 * slots. A test sets up the hero's skills and the owned tricks, opens a window through the UI
 * driver or calls the tricks window directly, then checks what is drawn, what the window objects
 * hold and which requests were sent. Both windows read the same hero skill, so a change made to it
 * shows after the window is refreshed or rebuilt. Slot objects are numbered from 1 on screen,
 * while slot indexes in code and messages start at 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "character/CCharSkill.h"
#include "features/skills/SkillTrickLogic.h"
#include "messages/SkillMessages.h"
#include "messages/eSelSkillType.h"
#include "tables/CQualityTable.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The skills window's list and trick slots and the tricks window, driven as
// a player does.
class SkillTricksTest : public SkillsTest {
protected:
    // SkillsTest::SetUp asks for these texts while it loads the string table, so the override
    // takes effect before a window exists. The trick level goes through "Lv{0}{1}" with nothing
    // left for the second placeholder: level 2 is drawn as "Lv2". The money text has no
    // placeholder, and the missing sum is added at its end.
    Texts ExtraTexts() const override {
        return {{static_cast<int32_t>(eEnumType_notmoney), "not enough money"},
                {static_cast<int32_t>(eEnumType_ForgetTrick), "forget {0}?"},
                {static_cast<int32_t>(eEnumType_ChangeTrick), "replace {0}?"},
                {static_cast<int32_t>(eEnumType_EquipTrick_SameID), "already set"},
                {static_cast<int32_t>(eEnumType_WarmAlarm), "Warning"},
                {static_cast<int32_t>(eEnumType_SpeWeaponNameInfo), "Lv{0}{1}"}};
    }
    // The tables must be loaded before the modules are installed and the UI started. The window
    // pointers are fetched last because the windows have to exist by then.
    void SetUp() override {
        SkillsTest::SetUp();
        // Forgetting a quality-3 trick costs 500, a quality-2 one nothing.
        Load<CQualityTable>(
            SparseTableText(16)
                .Row({{CQualityTable::eQua_Quality, "2"}, {CQualityTable::eQua_DelTrickNeedMoney, "0"}})
                .Row({{CQualityTable::eQua_Quality, "3"}, {CQualityTable::eQua_DelTrickNeedMoney, "500"}}));

        InstallGameModules();
        driver.StartUI();
        skills = Window<HeroSkillLogic>();
        tricks = Window<SkillTrickLogic>();
        ASSERT_NE(skills, nullptr);
        ASSERT_NE(tricks, nullptr);
        // Starts each test with the network lock open, so a lock seen later comes from a request
        // the test made.
        LogicCommonNet::IsLock(false);
    }
    // The knife skill with trick A (level 2) in slot 0.
    CCharSkill& BladeWithTrick() {
        // Returns the hero's own skill object, not a copy. Tests keep the reference to change
        // slots without telling the windows, as a server answer would.
        unit->AddSkill(kBlade, 3, 10);
        CCharSkill* blade = unit->GetSkillByID(kBlade);
        EXPECT_NE(blade, nullptr);
        blade->SetTrickData(0, kTrickA, 2);
        return *blade;
    }
    void Own(int32_t nTrickID, int32_t nCount) { role->AddTrickBagItem(nTrickID, nCount, nCount); }
    // Reads the window's data and not the drawn cells, so tests that care about the drawing also
    // check the cell under Grid_TrickInfo.
    std::vector<int32_t> Listed() const {
        std::vector<int32_t> ids;
        for (const auto& [nID, nCount] : tricks->m_dicCanLearnTrick) ids.push_back(nID);
        return ids;
    }
    // Paths start with the window's name, and grid cells are named by id:
    // "HeroSkill/Grid_Skill/305" is the cell of the fist skill.
    bool Shown(const std::string& path) { return driver.IsActive(path); }

    UiDriver driver;
    HeroSkillLogic* skills = nullptr;
    SkillTrickLogic* tricks = nullptr;
};

// The fist is learnt last but is the one equipped, so its cell must move ahead of the two learnt
// before it. Three skills and the template make four children.
TEST_F(SkillTricksTest, TheListPutsEquippedSkillsFirstAndACellClickSelectsItsSkill) {
    unit->AddSkill(kBlade, 1, 10);
    unit->AddSkill(kSwordArt, 1, 10);
    unit->AddSkill(kFist, 1, 10);
    unit->SetSelSkill(eSel_WaiGong, kFist, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    EXPECT_EQ(skills->m_lSelSkillID, kFist);
    const auto grid = driver.Find("HeroSkill/Grid_Skill");
    ASSERT_NE(grid, nullptr);
    // The hidden template comes first, then one cell per skill.
    ASSERT_EQ(grid->transform().childCount(), 4);
    EXPECT_EQ(grid->transform().GetChild(1).gameObject().name, "305") << "the equipped skill first";
    EXPECT_TRUE(Shown("HeroSkill/Grid_Skill/305/Item_UseBg"));
    EXPECT_TRUE(Shown("HeroSkill/Grid_Skill/305/Item_SelectBg"));
    EXPECT_FALSE(Shown("HeroSkill/SkillInfo"));

    ASSERT_TRUE(driver.Click("HeroSkill/Grid_Skill/302"));
    EXPECT_EQ(skills->m_lSelSkillID, kSwordArt);
    // A newly selected skill has its first trick slot selected.
    EXPECT_EQ(skills->m_nSelIndex, 0);
    EXPECT_TRUE(Shown("HeroSkill/Grid_Skill/302/Item_SelectBg"));
    EXPECT_FALSE(Shown("HeroSkill/Grid_Skill/305/Item_SelectBg"));
    EXPECT_NE(driver.LabelText("HeroSkill/Label_SkillName").find("Skill302"), std::string::npos);
    EXPECT_TRUE(Shown("HeroSkill/Button_UseSkill"));
}

// Speed 1.5 and the four slots come from the knife's table row, level 3 and the trick from the
// hero's own skill. Slot 0 is the selected one, so the trick name is that of A.
TEST_F(SkillTricksTest, TheSelectedSkillShowsItsSpeedOnTheOuterTabAndItsTrickSlots) {
    BladeWithTrick();
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_EQ(skills->m_lSelSkillID, kBlade);
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_SkillSpeed"), "1.5");
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_SkillLevel"), "Lv3");
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_TrickName"), "Trick601");
    // Four trick slots by the skill's row.
    for (int32_t i = 1; i <= 4; ++i) EXPECT_TRUE(Shown("HeroSkill/TrickInfo" + std::to_string(i))) << i;
    EXPECT_FALSE(Shown("HeroSkill/TrickInfo5"));
    EXPECT_TRUE(Shown("HeroSkill/TrickInfo1/Item_SelectBg")) << "the selected filled slot";
    EXPECT_TRUE(Shown("HeroSkill/TrickInfo1/Label_Level"));
    EXPECT_FALSE(Shown("HeroSkill/TrickInfo1/Sprite_Add"));
}

// With no inner skill learnt the selection falls to 0. That empties the skill's name, level and
// buttons, but the trick area keeps the knife's four slots.
TEST_F(SkillTricksTest, ATabWithoutSkillsShowsNoCellsClearsTheDetailAndLeavesTheTricks) {
    BladeWithTrick();
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_TRUE(Shown("HeroSkill/Grid_Skill/301"));
    ASSERT_TRUE(driver.Click("HeroSkill/Button_NeiGong"));
    EXPECT_EQ(skills->m_lSelSkillID, 0);
    EXPECT_FALSE(Shown("HeroSkill/Grid_Skill/301")) << "no cell on the inner tab";
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_SkillName"), "");
    EXPECT_FALSE(Shown("HeroSkill/Label_SkillLevel"));
    EXPECT_FALSE(Shown("HeroSkill/Button_UseSkill"));
    EXPECT_FALSE(Shown("HeroSkill/Button_Delete"));
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_TrickName"), "Trick601") << "the trick area is left as it was";
    EXPECT_TRUE(Shown("HeroSkill/TrickInfo4"));
}

// The two windows must agree on the slot: the click on TrickInfo4 gives index 3 in both. B is
// owned once and sits in no slot, so it is the one trick on offer.
TEST_F(SkillTricksTest, ClickingAnEmptyTrickSlotOpensTheTricksWindowOnThatSlot) {
    BladeWithTrick();
    Own(kTrickB, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_TRUE(driver.Click("HeroSkill/TrickInfo1"));
    EXPECT_FALSE(tricks->IsShow()) << "a filled slot only selects";

    ASSERT_TRUE(driver.Click("HeroSkill/TrickInfo4"));
    EXPECT_EQ(skills->m_nSelIndex, 3);
    ASSERT_TRUE(tricks->IsShow());
    EXPECT_EQ(tricks->m_lSelSkillID, kBlade);
    EXPECT_EQ(tricks->m_nSelIndex, 3);
    EXPECT_TRUE(Shown("SkillTrick/TrickInfo4/Item_SelectBg"));
    EXPECT_FALSE(Shown("SkillTrick/TrickInfo1/Item_SelectBg"));
    EXPECT_TRUE(Shown("SkillTrick/TrickInfo1"));
    EXPECT_TRUE(Shown("SkillTrick/TrickInfo4/Sprite_Add")) << "an empty slot shows the plus mark";
    EXPECT_FALSE(Shown("SkillTrick/TrickInfo5"));
    EXPECT_EQ(Listed(), (std::vector<int32_t>{kTrickB}));
    // No button until a trick is chosen.
    for (const char* button : {"SkillTrick/Button_Learn", "SkillTrick/Button_Delete", "SkillTrick/Button_Change"})
        EXPECT_FALSE(Shown(button)) << button;
}

// The skill and its slots are drawn by the hero detail skill cell: the
// skill's level, stars and breakthrough label, a filled slot's trick level
// in its text, an empty slot's plus mark; an unknown skill leaves the icon
// an empty frame.
TEST_F(SkillTricksTest, TheSkillIconAndSlotsShowLevelsStarsBreakthroughAndThePlusMark) {
    CCharSkill& blade = BladeWithTrick();
    blade.SetSkillStar(3);
    unit->GetHeroInfo().m_nTuPoSkillID = kBlade;
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_TRUE(driver.Click("HeroSkill/TrickInfo2"));
    ASSERT_TRUE(tricks->IsShow()) << "an empty slot opens the tricks window on it";
    // The icon draws the bare level "3", whereas a slot draws its trick level through the text
    // with the "Lv" prefix.
    EXPECT_EQ(driver.LabelText("SkillTrick/Icon_Skill/Label_Level"), "3");
    EXPECT_NE(driver.LabelText("SkillTrick/Icon_Skill/Label_Name").find("Skill301"), std::string::npos);
    EXPECT_TRUE(Shown("SkillTrick/Icon_Skill/Label_TuPoing"));
    EXPECT_TRUE(Shown("SkillTrick/Icon_Skill/Sprite_Star3"));
    EXPECT_FALSE(Shown("SkillTrick/Icon_Skill/Sprite_Star4"));
    EXPECT_FALSE(Shown("SkillTrick/Icon_Skill/Sprite_Add"));

    EXPECT_EQ(driver.LabelText("SkillTrick/TrickInfo1/Label_Level"), "Lv2") << "trick level 2 in text 294";
    EXPECT_FALSE(Shown("SkillTrick/TrickInfo1/Sprite_Add"));
    EXPECT_FALSE(Shown("SkillTrick/TrickInfo1/Item_SelectBg"));
    EXPECT_TRUE(Shown("SkillTrick/TrickInfo2/Item_SelectBg")) << "the selected empty slot";
    EXPECT_TRUE(Shown("SkillTrick/TrickInfo2/Sprite_Add"));
    EXPECT_FALSE(Shown("SkillTrick/TrickInfo2/Label_Level"));

    // The skill forgotten meanwhile: the icon and the first slot are empty.
    unit->GetHeroInfo().m_nTuPoSkillID = 0;
    // From here on the blade reference must not be used, since the hero no longer has the skill.
    // The open window still holds its id, which is the case being tested.
    unit->DelSkill(kBlade);
    ASSERT_EQ(unit->GetSkillByID(kBlade), nullptr);
    tricks->Refresh(true);
    EXPECT_TRUE(Shown("SkillTrick/Icon_Skill/Sprite_Add"));
    EXPECT_FALSE(Shown("SkillTrick/Icon_Skill/Label_Level"));
    EXPECT_FALSE(Shown("SkillTrick/Icon_Skill/Sprite_Star1"));
    EXPECT_TRUE(Shown("SkillTrick/TrickInfo1/Sprite_Add"));
    // Without a skill there is no slot count to go by, and one empty slot remains of the four.
    EXPECT_FALSE(Shown("SkillTrick/TrickInfo2"));
}

// A trick must pass three tests to be listed: some are owned, its type equals the skill's child
// type, and no slot of the skill holds it. A and C fail by slot, B by its count of 0, and the
// sword trick by type 4 against 2.
TEST_F(SkillTricksTest, TheListHoldsOwnedFittingTricksThatNoSlotHolds) {
    CCharSkill& blade = BladeWithTrick();
    blade.SetTrickData(1, kTrickC, 1);
    Own(kTrickA, 2);      // in slot 0
    Own(kTrickB, 0);      // none left
    Own(kTrickC, 1);      // in slot 1
    Own(kTrickSword, 3);  // another type
    // Opens the tricks window straight on a skill and slot, without the skills window, and builds
    // the list anew. Index 2 is the third slot, which is empty.
    tricks->ChangeTrick(kBlade, 2);
    EXPECT_TRUE(Listed().empty());

    Own(kTrickB, 4);
    tricks->ChangeTrick(kBlade, 2);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{kTrickB}));
    EXPECT_TRUE(Shown("SkillTrick/Grid_TrickInfo/602"));
    EXPECT_EQ(driver.LabelText("SkillTrick/Grid_TrickInfo/602/Label_Level"), "4") << "the owned count";
}

// A click on a trick cell works as a switch: the first chooses 602, the second sets the choice
// back to 0, and the third is needed to choose it again before Button_Learn can be pressed.
TEST_F(SkillTricksTest, PuttingAChosenTrickInSendsItUnderTheLockAndAClickAgainDropsTheChoice) {
    BladeWithTrick();
    Own(kTrickB, 1);
    tricks->ChangeTrick(kBlade, 2);
    ASSERT_TRUE(driver.Click("SkillTrick/Grid_TrickInfo/602"));
    EXPECT_EQ(tricks->m_nNewTrickID, kTrickB);
    EXPECT_TRUE(Shown("SkillTrick/Button_Learn"));
    EXPECT_FALSE(Shown("SkillTrick/Button_Change"));
    EXPECT_TRUE(Shown("SkillTrick/Grid_TrickInfo/602/Item_SelectBg"));
    EXPECT_EQ(driver.LabelText("SkillTrick/Label_NewName"), "Trick602");

    ASSERT_TRUE(driver.Click("SkillTrick/Grid_TrickInfo/602"));
    EXPECT_EQ(tricks->m_nNewTrickID, 0);
    EXPECT_FALSE(Shown("SkillTrick/Button_Learn")) << "an empty slot without a choice shows no button";

    ASSERT_TRUE(driver.Click("SkillTrick/Grid_TrickInfo/602"));
    ASSERT_TRUE(driver.Click("SkillTrick/Button_Learn"));
    const auto sent = Sent<Msg_C_S_ReqEquipSkillTrick>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lHeroOnlyID, kUnit);
    EXPECT_EQ(sent[0]->nSkillID, kBlade);
    // The message carries the index counted from 0, so 2 stands for TrickInfo3.
    EXPECT_EQ(sent[0]->nIndex, 2);
    EXPECT_EQ(sent[0]->nTrickID, kTrickB);
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

// The button follows from slot and choice: an empty slot offers Learn once a trick is chosen, a
// filled one offers Delete without a choice and Change with one.
TEST_F(SkillTricksTest, AFilledSlotWithAChoiceOnlyReplacesAndConfirmingSendsBothIds) {
    BladeWithTrick();
    // Exactly the 500 that giving up the quality-3 trick A costs, so having just enough must pass.
    role->SetCharAttr(eCharAttr_Money, 500);
    Own(kTrickB, 1);
    tricks->ChangeTrick(kBlade, 0);
    EXPECT_TRUE(Shown("SkillTrick/Button_Delete")) << "a filled slot without a choice forgets";
    EXPECT_EQ(driver.LabelText("SkillTrick/Label_CurName"), "Trick601");
    ASSERT_TRUE(driver.Click("SkillTrick/Grid_TrickInfo/602"));
    EXPECT_TRUE(Shown("SkillTrick/Button_Change"));
    EXPECT_FALSE(Shown("SkillTrick/Button_Delete"));
    EXPECT_FALSE(Shown("SkillTrick/Button_Learn"));

    ASSERT_TRUE(driver.Click("SkillTrick/Button_Change"));
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strText, "replace Trick601?");
    // The box stays in the list after No, so the same callback can be run again with Yes.
    MessageBoxLogic::Boxes().back().callback(false);
    EXPECT_TRUE(Sent<Msg_C_S_ReqDeleteSkillTrick>().empty()) << "No sends nothing";
    MessageBoxLogic::Boxes().back().callback(true);
    const auto sent = Sent<Msg_C_S_ReqDeleteSkillTrick>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nTrickID, kTrickA);
    // A replacement travels as a delete request that also names the new trick, not as an equip
    // request.
    EXPECT_EQ(sent[0]->nNewTrickID, kTrickB);
    EXPECT_EQ(sent[0]->nIndex, 0);
}

// With 380 of the needed 500 the tip ends in the shortfall, 500 - 380 = 120, and nothing is sent.
// With no money at all a trick whose cost is 0 still goes through.
TEST_F(SkillTricksTest, ForgettingChecksMoneyOnlyWhenTheQualityCostsSome) {
    CCharSkill& blade = BladeWithTrick();  // trick A is of quality 3: 500
    role->SetCharAttr(eCharAttr_Money, 380);
    tricks->ChangeTrick(kBlade, 0);
    tricks->DeleteTrick(true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"not enough money120"}));
    EXPECT_TRUE(Sent<Msg_C_S_ReqDeleteSkillTrick>().empty());

    blade.SetTrickData(0, kTrickB, 1);  // quality 2: free
    role->SetCharAttr(eCharAttr_Money, 0);
    // The slot was changed without a refresh, and the request names B, so the slot is read at the
    // moment of forgetting.
    tricks->DeleteTrick(true);
    const auto sent = Sent<Msg_C_S_ReqDeleteSkillTrick>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nTrickID, kTrickB);
    // A new trick id of 0 means that nothing takes the old trick's place.
    EXPECT_EQ(sent[0]->nNewTrickID, 0);
}

// The hero's skill and the manager's entry are separate records. Once the entry is gone the window
// must cope with a custom skill it cannot look up: an empty list and a single slot.
TEST_F(SkillTricksTest, ACustomSkillMissingFromTheManagerListsNoTricksButDrawsItsSlots) {
    HoldCustom(kCustom);
    unit->AddSkill(kCustom, 1, 10);
    CCharSkill* custom = unit->GetSkillByID(kCustom);
    ASSERT_NE(custom, nullptr);
    ASSERT_TRUE(custom->bCustomSkill);
    GameCustomSkillMgr::GetInstance().DeleteCustomSkill(kCustom);
    Own(kTrickB, 1);
    tricks->ChangeTrick(kCustom, 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Shown("SkillTrick/TrickInfo1"));
    EXPECT_FALSE(Shown("SkillTrick/TrickInfo2"));
}

// The answer changes the hero's skill first and then tells the window. B now sits in slot 1, so it
// leaves the list and C remains, and the slot counts as filled, which brings up Button_Delete.
TEST_F(SkillTricksTest, AfterATrickAnswerTheWindowRereadsItsSlotAndDropsTheChoice) {
    CCharSkill& blade = BladeWithTrick();
    Own(kTrickB, 1);
    Own(kTrickC, 1);
    tricks->ChangeTrick(kBlade, 1);
    ASSERT_TRUE(driver.Click("SkillTrick/Grid_TrickInfo/602"));
    // The server put B into slot 1.
    blade.SetTrickData(1, kTrickB, 1);
    tricks->MsgUpdateData();
    EXPECT_EQ(tricks->m_nNewTrickID, 0);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{kTrickC}));
    driver.Frame();
    tricks->Refresh(false);
    EXPECT_EQ(driver.LabelText("SkillTrick/Label_CurName"), "Trick602");
    EXPECT_TRUE(Shown("SkillTrick/Button_Delete"));
}

}  // namespace
}  // namespace tolvane::test
