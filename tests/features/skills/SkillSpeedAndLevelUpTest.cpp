/*
 * Covers two windows that work on one unit's skill: one spends items to shorten a breakthrough,
 * the other raises a trick's level with materials. Each test sets the hero, skill and bag state,
 * acts through the window or the UI driver, and then checks tips, widgets and sent requests.
 * Answers are built by hand and processed in place. The speed-up answer carries only ids, so the
 * hero's breakthrough state must be changed before it is processed. The trick answer brings its
 * result and new level along.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "character/CCharSkill.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroStateSelectLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "messages/SkillMessages.h"
#include "messages/eSelSkillType.h"
#include "net/NetworkUtility.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The breakthrough speed-up and trick level-up windows over the window
// table, with the hero answers received through the router.
class SkillSpeedAndLevelUpTest : public SkillsTest {
protected:
    // The placeholders make the arguments visible in the result: the time item's 600 must appear
    // inside its sentence, and the money shortage is filled into the text.
    Texts ExtraTexts() const override {
        return {{static_cast<int32_t>(eEnumType_NoSelTuPoSpeedHero), "no unit"},
                {static_cast<int32_t>(eEnumType_NoSelTuPoSpeedHeroSkill), "no skill"},
                {static_cast<int32_t>(eEnumType_NoSelTuPoItem), "no item chosen"},
                {static_cast<int32_t>(eEnumType_NoSelItem), "no such item"},
                {static_cast<int32_t>(eEnumType_NoNeedItemInBag), "none in the bag"},
                {static_cast<int32_t>(eEnumType_DecTuPoTimeInfo), "takes {0} off"},
                {static_cast<int32_t>(eEnumType_MaxLevel), "top level"},
                {static_cast<int32_t>(eEnumType_MaterialTrickErr), "material missing"},
                {static_cast<int32_t>(eEnumType_LvUpTrick_MaterialErr), "wrong material"},
                {static_cast<int32_t>(eEnumType_notmoney), "need {0} more"},
                {static_cast<int32_t>(eEnumType_SpeWeaponNameInfo), "Lv{0}{1}"}};
    }
    void SetUp() override {
        SkillsTest::SetUp();

        // Quality-3 tricks: level 1 needs a quality-2 and a quality-1
        // material and 100, level 2 only 300, level 3 is the top.
        Load<CTrickLvTable>(SparseTableText(7)
                                .Row({{CTrickLvTable::eTri_ID, "1"},
                                      {CTrickLvTable::eTri_Quality, "3"},
                                      {CTrickLvTable::eTri_Level, "1"},
                                      {CTrickLvTable::eTri_NeedMoney, "100"},
                                      {CTrickLvTable::eTri_NeedMaterial1, "2"},
                                      {CTrickLvTable::eTri_NeedMaterial2, "1"}})
                                .Row({{CTrickLvTable::eTri_ID, "2"},
                                      {CTrickLvTable::eTri_Quality, "3"},
                                      {CTrickLvTable::eTri_Level, "2"},
                                      {CTrickLvTable::eTri_NeedMoney, "300"}})
                                .Row({{CTrickLvTable::eTri_ID, "3"},
                                      {CTrickLvTable::eTri_Quality, "3"},
                                      {CTrickLvTable::eTri_Level, "3"}}));
        // The trick level table is replaced before the modules and windows start, so they meet
        // only the three levels described above.
        InstallGameModules();
        driver.StartUI();
        speed = Window<HeroTuPoSpeedLogic>();
        levelUp = Window<SkillTrickLevelUpLogic>();
        ASSERT_NE(speed, nullptr);
        ASSERT_NE(levelUp, nullptr);
        // The lock is static and could still be held from an earlier test, which would disturb the
        // check that speed-ups do not take it.
        LogicCommonNet::IsLock(false);
        unit->AddSkill(kBlade, 10, 20);
        blade = unit->GetSkillByID(kBlade);
        ASSERT_NE(blade, nullptr);
    }
    // The item dictionary lives in a singleton. Entries left behind would meet the next test's Add
    // of the same ids and could change which item comes first.
    void TearDown() override {
        CommonXML::Instance().m_dicTuPoItemIDs.Clear();
        SkillsTest::TearDown();
    }
    // Sets which skill is under breakthrough; 0 means that none is. Only the hero's record
    // changes, and the windows notice it when they are next refreshed or receive an answer.
    void BreakThrough(int64_t lSkillID) { unit->GetHeroInfo().m_nTuPoSkillID = lSkillID; }
    // The order matters: the item added first is the one the window chooses on opening, so the one
    // worth 600 goes before the one worth 0.
    void ConfigureItems() {
        CommonXML::Instance().m_dicTuPoItemIDs.Add(kSpeedItem, 600);
        CommonXML::Instance().m_dicTuPoItemIDs.Add(kSpeedItemFree, 0);
    }
    // The message says nothing about remaining time. Whether the window closes depends on what
    // BreakThrough set beforehand.
    static void SpeedAnswer(int64_t lHero, int64_t lSkill) {
        auto ack = NetworkUtility::CreateMsg<MSG_S_C_AckHeroTuPoSpeed>(MSG_S_C_AckHeroTuPoSpeed::kCode);
        ASSERT_NE(ack, nullptr);
        ack->m_lHeroOnlyID = lHero;
        ack->m_nSkillID = lSkill;
        EXPECT_TRUE(ack->ProcessMsg());
    }
    // Hero, skill and slot are fixed to those OpenLevelUp uses, so the answer meets the trick on
    // display. A result of 0 is success; the tests use 3 as a failure.
    static void TrickAnswer(int32_t nResult, int32_t nTrickID, int32_t nLevel) {
        auto ack = NetworkUtility::CreateMsg<Msg_S_C_AckUpdateSkillTrick>(Msg_S_C_AckUpdateSkillTrick::kCode);
        ASSERT_NE(ack, nullptr);
        ack->nResult = nResult;
        ack->lHeroOnlyID = kUnit;
        ack->nSkillID = kBlade;
        ack->nIndex = 0;
        ack->nTrickID = nTrickID;
        ack->nTrickLv = nLevel;
        EXPECT_TRUE(ack->ProcessMsg());
    }
    // Trick A at nLevel in slot 0, selected in the hero windows, the
    // level-up window open on it.
    void OpenLevelUp(int32_t nLevel) {
        // The trick must be in the slot and selected before the window opens, since the window is
        // given only the index and finds the trick through that selection.
        blade->SetTrickData(0, kTrickA, nLevel);
        HeroData::GetInstance().m_nCurSelSkillID = kBlade;
        HeroData::GetInstance().CurSelTrick(0);
        levelUp->ShowTrickLvUp(0);
        ASSERT_TRUE(levelUp->IsShow());
    }
    // The count replaces the former one instead of adding to it: after Own(kTrickC, 1), a call
    // with 0 leaves none owned.
    void Own(int32_t nTrickID, int32_t nCount) { role->AddTrickBagItem(nTrickID, nCount, nCount); }
    bool Shown(const std::string& path) { return driver.IsActive(path); }

    UiDriver driver;
    HeroTuPoSpeedLogic* speed = nullptr;
    SkillTrickLevelUpLogic* levelUp = nullptr;
    CCharSkill* blade = nullptr;
};

TEST_F(SkillSpeedAndLevelUpTest, TheUseButtonsChecksRunInOrderAndSendNothing) {
    // No hero has been given to the window yet. From here each step supplies just what the
    // previous tip asked for, which reveals the order of the checks.
    speed->TryUseTuPoSpeed();
    EXPECT_EQ(Tips().back(), "no unit");
    speed->ShowTuPoSpeed(unit.get(), nullptr, true);
    speed->TryUseTuPoSpeed();
    EXPECT_EQ(Tips().back(), "no skill");
    BreakThrough(kBlade);
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    ASSERT_TRUE(speed->IsShow());
    speed->TryUseTuPoSpeed();
    EXPECT_EQ(Tips().back(), "no item chosen") << "no item configured";
    // An entry with item id 0 can be chosen but leads to no item, which separates this tip from
    // the one for an empty configuration.
    CommonXML::Instance().m_dicTuPoItemIDs.Add(0, 100);
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    speed->TryUseTuPoSpeed();
    EXPECT_EQ(Tips().back(), "no such item");
    // Without the Clear, the entry with id 0 would remain in the dictionary beside the real items.
    CommonXML::Instance().m_dicTuPoItemIDs.Clear();
    ConfigureItems();
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    speed->TryUseTuPoSpeed();
    EXPECT_EQ(Tips().back(), "none in the bag");
    // Five attempts gave five tips: each stopped at its first failed check and reported nothing
    // further.
    EXPECT_EQ(Tips().size(), 5u);
    EXPECT_TRUE(Sent<Msg_C_S_ReqHeroTuPoSpeed>().empty());
}

TEST_F(SkillSpeedAndLevelUpTest, EveryPressSendsASpeedUpWithoutTheLock) {
    ConfigureItems();
    // The last argument is the quality, not a count, so a single copy is in the bag.
    Hold(kSpeedItem, 81, 2);
    BreakThrough(kBlade);
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    EXPECT_EQ(driver.LabelText("HeroTuPoSpeed/Label_SpeedTime"), "takes 600 off") << "the first item is chosen";
    ASSERT_TRUE(driver.Click("HeroTuPoSpeed/Button_Use"));
    ASSERT_TRUE(driver.Click("HeroTuPoSpeed/Button_Use"));
    const auto sent = Sent<Msg_C_S_ReqHeroTuPoSpeed>();
    // A press does not take the copy out of the bag, so the second press passes the same check and
    // sends its own request.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->lHeroOnlyID, kUnit);
    EXPECT_EQ(sent[0]->nSkillID, kBlade);
    EXPECT_EQ(sent[0]->nItemID, kSpeedItem);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(SkillSpeedAndLevelUpTest, AnItemWithoutTimeIsChosenButLeavesTheTimeText) {
    ConfigureItems();
    BreakThrough(kBlade);
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    // The item can be selected although none is held; the bag is consulted only on use.
    ASSERT_TRUE(driver.Click("HeroTuPoSpeed/Grid_TuPoSpeed/7002"));
    EXPECT_TRUE(Shown("HeroTuPoSpeed/Grid_TuPoSpeed/7002/Sprite_Sel"));
    EXPECT_FALSE(Shown("HeroTuPoSpeed/Grid_TuPoSpeed/7001/Sprite_Sel"));
    // The item is worth 0, so no new sentence is written and the one for the first item stays.
    EXPECT_EQ(driver.LabelText("HeroTuPoSpeed/Label_SpeedTime"), "takes 600 off");
}

TEST_F(SkillSpeedAndLevelUpTest, AnswersCloseAtTheEndKeepTheChoiceOtherwiseAndIgnoreOtherUnits) {
    ConfigureItems();
    Hold(kSpeedItemFree, 82, 2);
    BreakThrough(kBlade);
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    ASSERT_TRUE(driver.Click("HeroTuPoSpeed/Grid_TuPoSpeed/7002"));
    // The label reads held over needed. The second stack below makes it 2/1, but only once the
    // answer has redrawn the cells.
    EXPECT_EQ(driver.LabelText("HeroTuPoSpeed/Grid_TuPoSpeed/7002/Label_Count"), "1/1");
    Hold(kSpeedItemFree, 83, 2);
    SpeedAnswer(kUnit, kBlade);
    EXPECT_TRUE(speed->IsShow()) << "time left";
    // The redraw must not fall back to the first item: the mark stays on 7002.
    EXPECT_TRUE(Shown("HeroTuPoSpeed/Grid_TuPoSpeed/7002/Sprite_Sel"));
    EXPECT_EQ(driver.LabelText("HeroTuPoSpeed/Grid_TuPoSpeed/7002/Label_Count"), "2/1");

    BreakThrough(0);
    // The breakthrough is already over at this point, so the window would close if the answer's
    // hero id were not compared with the shown unit.
    SpeedAnswer(kUnit + 1, kBlade);
    EXPECT_TRUE(speed->IsShow()) << "another unit's answer";
    SpeedAnswer(kUnit, kBlade);
    EXPECT_FALSE(speed->IsShow());
    // Closing also drops the hero, so the window does not keep pointing at a unit it no longer
    // shows.
    EXPECT_EQ(speed->SelHero(), nullptr);
}

TEST_F(SkillSpeedAndLevelUpTest, TheAnswerThatEndsTheBreakthroughClosesTheWindowAndHidesTheDetailTabsButton) {
    ConfigureItems();
    Hold(kSpeedItem, 81, 2);
    // The skill has to be among the unit's selected ones for the detail window's skill tab to show
    // it, and the speed-up button belongs to that tab.
    unit->SetSelSkill(eSel_WaiGong, kBlade, 1);
    BreakThrough(kBlade);
    unit->GetHeroInfo().m_lTuPoTime = CServerTime::Instance().GetNowTime();
    HeroDetailLogic* detail = Window<HeroDetailLogic>();
    ASSERT_TRUE(detail->ShowHeroInfo(kUnit, false, true, false));
    ASSERT_TRUE(driver.Click("HeroDetail/Button_Skill"));
    ASSERT_TRUE(Shown("HeroDetail/Button_TuPoSpeed"));
    ASSERT_TRUE(driver.Click("HeroDetail/Button_TuPoSpeed"));
    ASSERT_TRUE(speed->IsShow());
    // Both windows are open when the answer arrives, so one message must close the first and
    // refresh the second.
    BreakThrough(0);
    SpeedAnswer(kUnit, kBlade);
    EXPECT_FALSE(speed->IsShow());
    EXPECT_FALSE(Shown("HeroDetail/Button_TuPoSpeed"));
}

TEST_F(SkillSpeedAndLevelUpTest, OpeningForASkillNotUnderBreakthroughHidesAndTheTimeLabelFollowsIt) {
    ConfigureItems();
    // No breakthrough is set yet. The window checks the given skill against the hero's record and
    // stays hidden instead of showing an empty state.
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    EXPECT_FALSE(speed->IsShow());
    BreakThrough(kBlade);
    speed->ShowTuPoSpeed(unit.get(), blade, true);
    speed->RefreshTuPoTime("01:02:03");
    EXPECT_EQ(driver.LabelText("HeroTuPoSpeed/Label_Time"), "01:02:03");
    EXPECT_TRUE(Shown("HeroTuPoSpeed/Label_Time"));
    // Ending the breakthrough hides only the time label. The window itself stays until an answer
    // closes it, as the last check shows.
    BreakThrough(0);
    speed->RefreshTuPoTime("00:00:00");
    EXPECT_FALSE(Shown("HeroTuPoSpeed/Label_Time"));
    EXPECT_TRUE(speed->IsShow());
}

TEST_F(SkillSpeedAndLevelUpTest, ASpeedUpCellsFrameKeepsItsQualityAcrossRedraws) {
    ConfigureItems();
    BreakThrough(kBlade);
    // One correct drawing would not prove that a reused cell keeps its frame, so the window is
    // opened twenty times in a row. A failure reports the pass it happened in.
    for (int32_t i = 0; i < 20; ++i) {
        speed->ShowTuPoSpeed(unit.get(), blade, true);
        ASSERT_EQ(driver.SpriteName("HeroTuPoSpeed/Grid_TuPoSpeed/7001/Item_Quality"), "Icon_quality2") << i;
    }
}

TEST_F(SkillSpeedAndLevelUpTest, ATrickAtTheTopLevelShowsItTwiceAndRefusesEveryStep) {
    OpenLevelUp(3);
    // There is no level 4 to preview, so both sides show level 3 and the same description.
    EXPECT_EQ(driver.LabelText("SkillTrickLevelUp/Label_CurLevel"), "Lv3");
    EXPECT_EQ(driver.LabelText("SkillTrickLevelUp/Label_NextLevel"), "Lv3");
    EXPECT_EQ(driver.LabelText("SkillTrickLevelUp/Label_CurTrickDesc"),
              driver.LabelText("SkillTrickLevelUp/Label_NewTrickDesc"));
    // The top level's row asks for no material, so its slots are hidden.
    EXPECT_FALSE(Shown("SkillTrickLevelUp/TrickMaterial1"));
    // The slot is hidden and cannot be clicked through the driver, so its handler is called
    // directly. It and the button each add one tip, which makes two.
    levelUp->ClickMaterial(0);
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_LevelUp"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"top level", "top level"}));
}

TEST_F(SkillSpeedAndLevelUpTest, TheStepsRowDecidesTheSlotsAndTheChecks) {
    // With 1000 against a price of 100, money cannot be the reason for any refusal in this test.
    role->SetCharAttr(eCharAttr_Money, 1000);
    OpenLevelUp(1);
    EXPECT_EQ(driver.LabelText("SkillTrickLevelUp/Label_NextLevel"), "Lv2");
    // The row of the current level counts, not that of the level to reach: level 1 names two
    // materials, so the third slot is hidden.
    EXPECT_TRUE(Shown("SkillTrickLevelUp/TrickMaterial1"));
    EXPECT_TRUE(Shown("SkillTrickLevelUp/TrickMaterial2"));
    EXPECT_FALSE(Shown("SkillTrickLevelUp/TrickMaterial3"));
    // Drawn by the shared hero detail skill cell: the trick at its level
    // (text 294), empty material slots with the plus mark.
    EXPECT_EQ(driver.LabelText("SkillTrickLevelUp/TrickIcon_Cur/Label_Level"), "Lv1");
    EXPECT_TRUE(Shown("SkillTrickLevelUp/TrickMaterial1/Sprite_Add"));
    EXPECT_FALSE(Shown("SkillTrickLevelUp/TrickMaterial1/Label_Level"));
    // Each empty slot in the frame of the quality it needs.
    EXPECT_EQ(driver.SpriteName("SkillTrickLevelUp/TrickMaterial1/Item_Quality"), "Icon_quality2");
    EXPECT_EQ(driver.SpriteName("SkillTrickLevelUp/TrickMaterial2/Item_Quality"), "Icon_quality1");
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_LevelUp"));
    EXPECT_EQ(Tips().back(), "material missing");

    Own(kTrickSword, 1);  // quality 2, but of the sword
    Own(kTrickC, 1);
    // The window accepts the choice without judging it. Type and quality are compared only when
    // the button is pressed.
    levelUp->SetMaterialTrick(0, kTrickSword);
    levelUp->SetMaterialTrick(1, kTrickC);
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_LevelUp"));
    EXPECT_EQ(Tips().back(), "wrong material");

    Own(kTrickB, 1);
    levelUp->SetMaterialTrick(0, kTrickB);
    Own(kTrickC, 0);  // gone since it was chosen
    // This refusal gives no tip, so the number of tips is remembered and compared instead of a
    // text.
    const size_t nTips = Tips().size();
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_LevelUp"));
    EXPECT_EQ(Tips().size(), nTips) << "an unowned material ends the attempt silently";
    EXPECT_TRUE(Sent<Msg_C_S_ReqLevelUpSkillTrick>().empty());

    // Owning the trick again is enough. The materials chosen before the silent refusal are still
    // in their slots.
    Own(kTrickC, 1);
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_LevelUp"));
    const auto sent = Sent<Msg_C_S_ReqLevelUpSkillTrick>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nTrickID, kTrickA);
    EXPECT_EQ(sent[0]->nIndex, 0);
    // The list has three entries whatever the row asks for; a slot without a material sends 0.
    EXPECT_EQ(sent[0]->lstMaterialID, (std::vector<int32_t>{kTrickB, kTrickC, 0}));
}

TEST_F(SkillSpeedAndLevelUpTest, AStepWithoutMaterialsChecksOnlyMoneyFillingTheAmountIn) {
    role->SetCharAttr(eCharAttr_Money, 50);
    OpenLevelUp(2);
    for (int32_t k = 1; k <= 3; ++k) EXPECT_FALSE(Shown("SkillTrickLevelUp/TrickMaterial" + std::to_string(k)));
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_LevelUp"));
    // Level 2 costs 300, and with 50 at hand the text is filled with 300 - 50 = 250.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"need 250 more"}));
    // Having exactly the price suffices.
    role->SetCharAttr(eCharAttr_Money, 300);
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_LevelUp"));
    const auto sent = Sent<Msg_C_S_ReqLevelUpSkillTrick>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lstMaterialID, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(SkillSpeedAndLevelUpTest, ASuccessfulAnswerEmptiesTheMaterialsAndAFailureKeepsThem) {
    Own(kTrickB, 1);
    Own(kTrickC, 1);
    OpenLevelUp(1);
    levelUp->SetMaterialTrick(0, kTrickB);
    levelUp->SetMaterialTrick(1, kTrickC);
    // The failed answer names level 2 as well, but its result is not 0, so the chosen materials
    // must survive it.
    TrickAnswer(3, kTrickA, 2);
    EXPECT_EQ(levelUp->GetSelTrickID(), (std::vector<int32_t>{kTrickB, kTrickC, 0})) << "a failure";
    TrickAnswer(0, kTrickA, 2);
    EXPECT_EQ(levelUp->GetSelTrickID(), (std::vector<int32_t>{0, 0, 0}));
    // The emptied materials can be read at once, while the labels are checked only after a frame
    // has redrawn the window.
    driver.Frame();
    EXPECT_EQ(driver.LabelText("SkillTrickLevelUp/Label_CurLevel"), "Lv2");
    EXPECT_FALSE(Shown("SkillTrickLevelUp/TrickMaterial1")) << "level 2 needs no material";
}

TEST_F(SkillSpeedAndLevelUpTest, ClosingResetsTheWindowAndANegativeIndexClosesIt) {
    Own(kTrickB, 1);
    OpenLevelUp(1);
    // Moves the index away from 0, so that finding 0 after closing shows a real reset and not just
    // the starting value.
    levelUp->ShowTrickLvUp(4);
    levelUp->SetMaterialTrick(0, kTrickB);
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/Button_Close"));
    EXPECT_FALSE(levelUp->IsShow());
    EXPECT_EQ(levelUp->m_nSelIndex, 0);
    EXPECT_EQ(levelUp->GetSelTrickID(), (std::vector<int32_t>{0, 0, 0}));

    OpenLevelUp(1);
    // The call only stores the index. The window closes when Refresh meets the negative value, so
    // the two steps are checked apart.
    levelUp->ShowTrickLvUp(-1);
    EXPECT_TRUE(levelUp->IsShow()) << "until the next redraw";
    levelUp->Refresh();
    EXPECT_FALSE(levelUp->IsShow());
}

TEST_F(SkillSpeedAndLevelUpTest, AMaterialSlotOffersTheOwnedTricksOfItsTypeAndQualityOnce) {
    // Two copies are needed here to tell apart a trick that is used up from one that is left out
    // because it is already chosen.
    Own(kTrickB, 2);
    Own(kTrickSword, 1);  // quality 2 of another type
    Own(kTrickC, 0);
    OpenLevelUp(1);
    auto* picker = Window<HeroStateSelectLogic>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/TrickMaterial1"));
    ASSERT_TRUE(picker->IsShow());
    EXPECT_EQ(picker->m_eShowType, eSST_Trick);
    EXPECT_TRUE(Shown("HeroStateSelect/Panel_TrickSelect"));
    EXPECT_FALSE(Shown("HeroStateSelect/Panel_StateSelect"));
    // Of the three tricks given above only 602 remains: 604 has the right quality but another
    // type, and 603 has neither a copy nor the required quality.
    ASSERT_EQ(picker->m_dicMaterial.Count(), 1);
    EXPECT_EQ(picker->m_dicMaterial.Get(kTrickB), 2);
    EXPECT_TRUE(Shown("HeroStateSelect/602"));
    EXPECT_FALSE(driver.Find("HeroStateSelect/604"));

    EXPECT_EQ(driver.LabelText("HeroStateSelect/602/Label_Level"), "2") << "the owned count";
    EXPECT_FALSE(Shown("HeroStateSelect/602/Item_SelectBg"));
    // A click only marks the trick in the picker. The level-up window receives it when
    // Button_SelectTrick is pressed.
    ASSERT_TRUE(driver.Click("HeroStateSelect/602"));
    EXPECT_EQ(picker->m_nSelTrickID, kTrickB);
    EXPECT_TRUE(Shown("HeroStateSelect/602/Item_SelectBg"));
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_SelectTrick"));
    EXPECT_FALSE(picker->IsShow());
    EXPECT_EQ(levelUp->GetSelTrickID(), (std::vector<int32_t>{kTrickB, 0, 0}));
    // The chosen trick fills the slot with a count of 1, without the plus mark.
    EXPECT_EQ(driver.LabelText("SkillTrickLevelUp/TrickMaterial1/Label_Level"), "1");
    EXPECT_FALSE(Shown("SkillTrickLevelUp/TrickMaterial1/Sprite_Add"));

    // Two copies owned, but one chosen already: it is not offered again.
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/TrickMaterial1"));
    // The second opening starts without the earlier entry, and its old cell must no longer be
    // visible.
    EXPECT_EQ(picker->m_dicMaterial.Count(), 0);
    EXPECT_FALSE(Shown("HeroStateSelect/602"));
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_SelectTrick"));
    EXPECT_FALSE(picker->IsShow());
    EXPECT_EQ(levelUp->GetSelTrickID(), (std::vector<int32_t>{kTrickB, 0, 0})) << "nothing chosen, nothing changes";

    // The second slot needs quality 1, of which none is owned.
    ASSERT_TRUE(driver.Click("SkillTrickLevelUp/TrickMaterial2"));
    // The picker remembers which slot it was opened for, counted from 0, so that a choice returns
    // to the right place.
    EXPECT_EQ(picker->m_nIndex, 1);
    EXPECT_EQ(picker->m_dicMaterial.Count(), 0);
    // Closing by this button hands nothing back, so the first slot's trick stays and the second
    // remains empty.
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_CloseTrick"));
    EXPECT_EQ(levelUp->GetSelTrickID(), (std::vector<int32_t>{kTrickB, 0, 0}));
}

}  // namespace
}  // namespace tolvane::test
