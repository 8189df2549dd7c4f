/*
 * Runs the skills window and the learn window, first on their own and then as reached from the
 * hero detail window. A test gives the shared hero skills, equips some, opens a window and clicks,
 * then checks labels, buttons, the window's selection and the requests sent. In the played tests a
 * request is answered by building the server's message and processing it, and the next frame draws
 * the result. The shown tab is held both by the window and by HeroData, and several tests check
 * how the two are kept in step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "character/CCharSkill.h"
#include "character/HeroInfo.h"
#include "character/LogicCommonNet.h"
#include "features/hero/HeroDetailLogic.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "messages/eSelSkillType.h"
#include "net/NetworkUtility.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The skills and learn windows on the UI template, driven as a player does.
class SkillsWindowsTest : public SkillsTest {
protected:
    // The base SetUp has to run first, since the tables and the hero must be in place when the
    // modules and the UI start.
    void SetUp() override {
        SkillsTest::SetUp();
        InstallGameModules();
        driver.StartUI();
        skills = Window<HeroSkillLogic>();
        learn = Window<LearnSkillLogic>();
        ASSERT_NE(skills, nullptr);
        ASSERT_NE(learn, nullptr);
    }
    bool Shown(const std::string& path) { return driver.IsActive(path); }

    UiDriver driver;
    HeroSkillLogic* skills = nullptr;
    LearnSkillLogic* learn = nullptr;
};

// Each label counts one kind: WG the outer, QG the movement and NG the inner skills, the last with
// nothing learnt. The limit is asked of the hero, so the test holds whatever the wu-xing row
// allows.
TEST_F(SkillsWindowsTest, TheCountLabelsReadLearntOverAllowed) {
    unit->AddSkill(kBlade, 1, 10);
    unit->AddSkill(kMoveArt, 1, 10);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    const std::string outer = driver.LabelText("HeroSkill/Label_WGCount");
    EXPECT_EQ(outer, "1 / " + std::to_string(unit->GetCurMaxSkillCount(eSkill_TypeScope::eType_WaiGong)));
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_QGCount"),
              "1 / " + std::to_string(unit->GetCurMaxSkillCount(eSkill_TypeScope::eType_ShenFa)));
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_NGCount"),
              "0 / " + std::to_string(unit->GetCurMaxSkillCount(eSkill_TypeScope::eType_XinFa)));
}

// Four skills are learnt for three outer slots, so the knife skill is left over as the unequipped
// one whose buttons are checked. An equipped skill offers taking off and cannot be deleted, an
// unequipped one the reverse.
TEST_F(SkillsWindowsTest, TheEquipButtonHidesWhileAllThreeOuterSlotsAreFilled) {
    for (int32_t id : {kBladeQ6, kBladeQ6b, kBladeQ6c, kBlade}) unit->AddSkill(id, 1, 10);
    unit->SetSelSkill(eSel_WaiGong, kBladeQ6, 1);
    unit->SetSelSkill(eSel_WaiGong1, kBladeQ6b, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    // Sets the selection directly and redraws, which keeps the order of the cells out of the test.
    skills->m_lSelSkillID = kBlade;
    skills->Refresh(false);
    EXPECT_TRUE(Shown("HeroSkill/Button_UseSkill")) << "two filled";
    EXPECT_TRUE(Shown("HeroSkill/Button_Delete"));
    EXPECT_FALSE(Shown("HeroSkill/Button_CancelSkill"));

    unit->SetSelSkill(eSel_WaiGong2, kBladeQ6c, 1);
    skills->Refresh(false);
    EXPECT_FALSE(Shown("HeroSkill/Button_UseSkill")) << "three filled";

    skills->m_lSelSkillID = kBladeQ6;
    skills->Refresh(false);
    EXPECT_TRUE(Shown("HeroSkill/Button_CancelSkill")) << "an equipped skill";
    EXPECT_FALSE(Shown("HeroSkill/Button_Delete"));
}

// A tab selects the equipped skill of its kind or, with none equipped, the first learnt one. The
// inner tab shows the first case, the outer and movement tabs the second.
TEST_F(SkillsWindowsTest, ATabClickSelectsItsEquippedOrFirstSkillAndTheCurrentTabChangesNothing) {
    unit->AddSkill(kBlade, 1, 10);
    unit->AddSkill(kMoveArt, 1, 10);
    unit->AddSkill(kInnerArt, 1, 10);
    unit->SetSelSkill(eSel_XinFa, kInnerArt, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    EXPECT_EQ(skills->m_lSelSkillID, kBlade) << "no outer skill equipped: the first learnt";
    // An impossible selection used as a marker: had the click on the current tab selected anew,
    // the value would be back at kBlade.
    skills->m_lSelSkillID = 0;
    ASSERT_TRUE(driver.Click("HeroSkill/Button_WaiGong"));
    EXPECT_EQ(skills->m_lSelSkillID, 0) << "the current tab";

    ASSERT_TRUE(driver.Click("HeroSkill/Button_NeiGong"));
    EXPECT_EQ(skills->m_lSelSkillID, kInnerArt);
    EXPECT_EQ(HeroData::GetInstance().m_eCurSelSkillType, eSkill_TypeScope::eType_XinFa);
    EXPECT_TRUE(driver.ToggleValue("HeroSkill/Button_NeiGong"));
    EXPECT_FALSE(driver.ToggleValue("HeroSkill/Button_WaiGong"));

    ASSERT_TRUE(driver.Click("HeroSkill/Button_QingGong"));
    EXPECT_EQ(skills->m_lSelSkillID, kMoveArt);
}

// Unlike a click on the tab, this call changes the shown kind and leaves the selection, so tab and
// selected skill may be of different kinds afterwards.
TEST_F(SkillsWindowsTest, SetCurShowTypeWhileShownKeepsTheSelectedSkill) {
    unit->AddSkill(kBlade, 1, 10);
    unit->AddSkill(kInnerArt, 1, 10);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_EQ(skills->m_lSelSkillID, kBlade);
    skills->SetCurShowType(eSkill_TypeScope::eType_XinFa, true);
    EXPECT_EQ(skills->m_eShowType, eSkill_TypeScope::eType_XinFa);
    EXPECT_EQ(skills->m_lSelSkillID, kBlade) << "an outer skill on the inner tab";
}

// The window object outlives its closing, so it must reset its own state: selection 0 and the
// outer tab, in HeroData too. Otherwise the next opening would start on the inner tab.
TEST_F(SkillsWindowsTest, ClosingClearsTheSelectionAndTheTab) {
    unit->AddSkill(kInnerArt, 1, 10);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_TRUE(driver.Click("HeroSkill/Button_NeiGong"));
    ASSERT_EQ(skills->m_lSelSkillID, kInnerArt);
    ASSERT_TRUE(driver.Click("HeroSkill/Button_Close"));
    EXPECT_FALSE(skills->IsShow());
    EXPECT_EQ(skills->m_lSelSkillID, 0);
    EXPECT_EQ(skills->m_eShowType, eSkill_TypeScope::eType_WaiGong);
    EXPECT_EQ(HeroData::GetInstance().m_eCurSelSkillType, eSkill_TypeScope::eType_WaiGong);
}

// The bag is empty at first, so the entry gives a tip and opens nothing. With a movement book in
// the bag and the movement tab chosen, the learn window opens with that kind ticked.
TEST_F(SkillsWindowsTest, TheLearnEntryOpensTheLearnWindowOnTheTabsKinds) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_TRUE(driver.Click("HeroSkill/Button_LearnNewSkill"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"nothing to learn"}));
    EXPECT_FALSE(learn->IsShow());

    // 13 is the only id of this copy of the book. The selection and the request below carry the
    // skill id instead.
    Hold(kMoveArt, 13);
    ASSERT_TRUE(driver.Click("HeroSkill/Button_QingGong"));
    ASSERT_TRUE(driver.Click("HeroSkill/Button_LearnNewSkill"));
    ASSERT_TRUE(learn->IsShow());
    EXPECT_TRUE(driver.ToggleValue("LearnSkill/Button_Qing"));
    EXPECT_FALSE(driver.ToggleValue("LearnSkill/Button_Dao"));
    EXPECT_TRUE(Shown("LearnSkill/Button_Learn"));
    EXPECT_FALSE(Shown("LearnSkill/Button_CustomSkill"));
    EXPECT_EQ(Data().GetSelSkillID(), kMoveArt);

    // Unticking the only ticked kind is refused and the toggle shows its flag.
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("LearnSkill/Button_Qing"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"pick a kind"}));
    EXPECT_TRUE(driver.ToggleValue("LearnSkill/Button_Qing"));
    // A second ticked kind is what makes it possible to untick the first, because at least one
    // must stay ticked.
    ASSERT_TRUE(driver.Click("LearnSkill/Button_Nei"));
    EXPECT_TRUE(driver.ToggleValue("LearnSkill/Button_Nei"));
    ASSERT_TRUE(driver.Click("LearnSkill/Button_Qing"));
    EXPECT_FALSE(driver.ToggleValue("LearnSkill/Button_Qing")) << "one of two unticks silently";
    EXPECT_EQ(Tips().size(), 1u);

    ASSERT_TRUE(driver.Click("LearnSkill/Button_Learn"));
    ASSERT_EQ(LearnRequests().size(), 1u);
    // The request still names the movement skill, although its kind was unticked just before.
    EXPECT_EQ(LearnRequests()[0]->m_nSkillID, kMoveArt);
}

// In this mode the window picks materials for a custom skill, so one button takes the place of the
// other. The material is listed by its only id 21, not by the book's id 401.
TEST_F(SkillsWindowsTest, TheMaterialModeTitleAsksToAdd) {
    Hold(kBladeQ6, 21, 6);
    learn->ShowSelCustomSkill(1);
    ASSERT_TRUE(learn->IsShow());
    EXPECT_FALSE(Shown("LearnSkill/Button_Learn"));
    EXPECT_TRUE(Shown("LearnSkill/Button_CustomSkill"));
    EXPECT_EQ(driver.LabelText("LearnSkill/Label_CustomTitle"), "Add");
    EXPECT_EQ(Materials(), (std::vector<int64_t>{21}));
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// Checks the finished label text with its colour tags for an amount of 12. Index 20 gets a percent
// sign on amount and bonus, 29 and 5 do not, and a bonus of 0 leaves the bracket out. On a custom
// skill index 20 loses the percent sign and the colours change.
TEST(SkillProLineTest, PercentagesOnlyForTheirIndexesAndNeverOnACustomSkill) {
    struct Case {
        int32_t index;
        int32_t bonus;
        bool custom;
        const char* want;
    };
    // Without a string table the attribute name is empty.
    const std::vector<Case> cases = {
        {20, 0, false, "[567474][-][38382E] +12%[-]"},
        {20, 3, false, "[567474][-][38382E] +12%[-](+3%)"},
        {29, 0, false, "[567474][-][38382E] +12[-]"},
        {5, 3, false, "[567474][-][38382E] +12[-](+3)"},
        {20, 0, true, "[330E0E] +12[-]"},
        {20, 3, true, "[330E0E] +12[-][009900](+3)[-]"},
    };
    // A failure prints index and flag without a gap: "201" is index 20 on a custom skill.
    for (const Case& c : cases)
        EXPECT_EQ(HeroSkillLogic::SkillProLine(c.index, 12, c.bonus, c.custom), c.want) << c.index << c.custom;
}

// The skill's row raises five attributes and the window has lines for four, so the fourth must be
// filled and the surplus must do no harm.
TEST_F(SkillsWindowsTest, FiveQualifyingAttributesShowFourLines) {
    unit->AddSkill(kFiveAttrs, 5, 10);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    ASSERT_EQ(Window<HeroSkillLogic>()->m_lSelSkillID, kFiveAttrs);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_TRUE(Shown("HeroSkill/Label_CurProperty" + std::to_string(i))) << i;
    EXPECT_NE(driver.LabelText("HeroSkill/Label_CurProperty4"), "");
    EXPECT_EQ(driver.LabelText("HeroSkill/Label_SkillLevel"), "Lv5");
}

// ---- the window as played from the hero detail window ----

// The skills window opened from the detail window's skill tab, its equip
// and take-off buttons answered by the hero hub.
class SkillsWindowPlayedTest : public SkillsWindowsTest {
protected:
    // A different form from the one in the tricks tests: trick level 4 is drawn here as "+4".
    Texts ExtraTexts() const override { return {{static_cast<int32_t>(eEnumType_SpeWeaponNameInfo), "+{0}{1}"}}; }
    // A failed assertion in here ends only the helper. Callers therefore wrap it in
    // ASSERT_NO_FATAL_FAILURE, which stops the test as well.
    void OpenFromDetail() {
        HeroDetailLogic* detail = Window<HeroDetailLogic>();
        ASSERT_TRUE(detail->ShowHeroInfo(kUnit, false, true, false));
        ASSERT_TRUE(driver.Click("HeroDetail/Button_Skill"));
        ASSERT_TRUE(driver.Click("HeroDetail/Button_MySkill"));
        ASSERT_TRUE(skills->IsShow());
    }
    // Plays the server: builds the answer by its message code, fills it in for the shared hero and
    // runs its handler at once. The caller has to name the same skill and slot that the request
    // was about.
    static void Answer(int64_t lSkillID, eSelSkillType eSlot, bool bCancel, int32_t nResult = 0) {
        auto ack = NetworkUtility::CreateMsg<MSG_S_C_AckSetHeroCurSkill>(MSG_S_C_AckSetHeroCurSkill::kCode);
        ASSERT_NE(ack, nullptr);
        ack->m_lHeroOnlyID = kUnit;
        ack->m_nSkillID = lSkillID;
        ack->m_eSelType = eSlot;
        ack->m_nResult = nResult;
        ack->bCancel = bCancel;
        EXPECT_TRUE(ack->ProcessMsg());
    }
    // Gives every such request sent so far in the test, so the second one is found at index 1.
    static std::vector<std::shared_ptr<Msg_C_S_ReqSetHeroCurSkill>> Requests() {
        return Sent<Msg_C_S_ReqSetHeroCurSkill>();
    }
    // The names of the shown skill cells, in the grid's order.
    std::vector<std::string> Cells() {
        std::vector<std::string> names;
        const auto grid = driver.Find("HeroSkill/Grid_Skill");
        if (!grid) return names;
        for (int32_t i = 0; i < grid->transform().childCount(); ++i) {
            const platform::GameObject& cell = grid->transform().GetChild(i).gameObject();
            // Skips the template, named "SkillInfo", and cells that are switched off, which may
            // still be children of the grid.
            if (cell.activeSelf() && cell.name != "SkillInfo") names.push_back(cell.name);
        }
        return names;
    }
};

TEST_F(SkillsWindowPlayedTest, TheEquipAndTakeOffButtonsSendTheRequestAndTheAnswerRedrawsThem) {
    unit->AddSkill(kBlade, 1, 10);
    ASSERT_NO_FATAL_FAILURE(OpenFromDetail());
    ASSERT_EQ(skills->m_lSelSkillID, kBlade);
    ASSERT_TRUE(Shown("HeroSkill/Button_UseSkill"));
    ASSERT_TRUE(driver.Click("HeroSkill/Button_UseSkill"));
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0]->m_lHeroOnlyID, kUnit);
    EXPECT_EQ(Requests()[0]->m_nSkillID, kBlade);
    EXPECT_FALSE(Requests()[0]->bCancel);

    // Opens the network lock by hand before the answer, so the later click on the take-off button
    // does not meet a closed one.
    LogicCommonNet::IsLock(false);
    Answer(kBlade, eSel_WaiGong, false);
    // The answer changes the hero at once, and a frame is run before the buttons and the cell are
    // checked.
    driver.Frame();
    EXPECT_EQ(unit->GetSelSkill(eSel_WaiGong), kBlade);
    EXPECT_TRUE(Shown("HeroSkill/Button_CancelSkill"));
    EXPECT_FALSE(Shown("HeroSkill/Button_UseSkill"));
    EXPECT_TRUE(Shown("HeroSkill/Grid_Skill/301/Item_UseBg")) << "the cell marks the equipped skill";

    ASSERT_TRUE(driver.Click("HeroSkill/Button_CancelSkill"));
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[1]->m_nSkillID, kBlade);
    // Taking off uses the same request as equipping, told apart by this flag alone.
    EXPECT_TRUE(Requests()[1]->bCancel);
    LogicCommonNet::IsLock(false);
    Answer(kBlade, eSel_WaiGong, true);
    driver.Frame();
    EXPECT_EQ(unit->GetSelSkill(eSel_WaiGong), 0);
    EXPECT_TRUE(Shown("HeroSkill/Button_UseSkill"));
    EXPECT_FALSE(Shown("HeroSkill/Grid_Skill/301/Item_UseBg"));
}

TEST_F(SkillsWindowPlayedTest, EquippingOnATabUsesThatTabsSlotWhateverKindTheHeroWindowsHeld) {
    unit->AddSkill(kBlade, 1, 10);
    unit->AddSkill(kInnerArt, 1, 10);
    ASSERT_NO_FATAL_FAILURE(OpenFromDetail());
    ASSERT_TRUE(driver.Click("HeroSkill/Button_NeiGong"));
    ASSERT_EQ(skills->m_lSelSkillID, kInnerArt);
    // Sets HeroData to another kind while the inner tab is open. Equipping must go by the window's
    // own tab and write it back, otherwise the inner skill would be handled as an outer one.
    HeroData::GetInstance().m_eCurSelSkillType = eSkill_TypeScope::eType_WaiGong;
    ASSERT_TRUE(driver.Click("HeroSkill/Button_UseSkill"));
    EXPECT_EQ(HeroData::GetInstance().m_eCurSelSkillType, eSkill_TypeScope::eType_XinFa);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0]->m_nSkillID, kInnerArt);
}

TEST_F(SkillsWindowPlayedTest, ATabChangeSelectsTheFirstCellShown) {
    // Added before the equipped sword art, the knife art comes second once
    // the list is ordered: equipped skills first.
    unit->AddSkill(kBlade, 1, 10);
    unit->AddSkill(kSwordArt, 1, 10);
    unit->SetSelSkill(eSel_WaiGong1, kSwordArt, 1);
    ASSERT_NO_FATAL_FAILURE(OpenFromDetail());
    EXPECT_EQ(Cells(), (std::vector<std::string>{"302", "301"}));
    // Leaves the tab and comes back, because a click on the current tab changes nothing.
    ASSERT_TRUE(driver.Click("HeroSkill/Button_NeiGong"));
    ASSERT_TRUE(driver.Click("HeroSkill/Button_WaiGong"));
    // The knife skill was learnt first, so the sword art is chosen for its place in the ordered
    // list and not for the order of learning.
    EXPECT_EQ(skills->m_lSelSkillID, kSwordArt);
    EXPECT_TRUE(Shown("HeroSkill/Grid_Skill/302/Item_SelectBg"));
    EXPECT_FALSE(Shown("HeroSkill/Grid_Skill/301/Item_SelectBg"));
}

// Gives one skill all its marks at once: two stars, the running breakthrough, level 3 and a level
// 4 trick in slot 0. The second slot is left empty to show the plus.
TEST_F(SkillsWindowPlayedTest, TheCellsShowStarsTheBreakthroughTheTrickLevelAndThePlusOfAnEmptySlot) {
    unit->AddSkill(kBlade, 3, 10);
    CCharSkill* blade = unit->GetSkillByID(kBlade);
    blade->SetSkillStar(2);
    blade->SetTrickData(0, kTrickA, 4);
    unit->GetHeroInfo().m_nTuPoSkillID = kBlade;
    ASSERT_NO_FATAL_FAILURE(OpenFromDetail());
    const std::string cell = "HeroSkill/Grid_Skill/301/";
    EXPECT_TRUE(Shown(cell + "Sprite_Star2"));
    EXPECT_FALSE(Shown(cell + "Sprite_Star3"));
    EXPECT_TRUE(Shown(cell + "Label_TuPoing"));
    EXPECT_EQ(driver.LabelText(cell + "Label_Level"), "3");
    EXPECT_EQ(driver.LabelText("HeroSkill/TrickInfo1/Label_Level"), "+4");
    EXPECT_FALSE(Shown("HeroSkill/TrickInfo1/Sprite_Add"));
    EXPECT_TRUE(Shown("HeroSkill/TrickInfo2")) << "the knife art has four trick slots";
    EXPECT_TRUE(Shown("HeroSkill/TrickInfo2/Sprite_Add")) << "an empty slot shows its plus";
}

// Here the window is closed, so the call works on HeroData alone: the new kind is stored and the
// skill moves from the knife to the movement skill. The window stays closed.
TEST_F(SkillsWindowPlayedTest, AnotherWindowsEntryOnANewKindReselectsTheHeroWindowsSkill) {
    unit->AddSkill(kBlade, 1, 10);
    unit->AddSkill(kMoveArt, 1, 10);
    HeroData& data = HeroData::GetInstance();
    data.UpdateSelSkillID();
    ASSERT_EQ(data.m_nCurSelSkillID, kBlade);
    skills->SetCurShowType(eSkill_TypeScope::eType_ShenFa, false);
    EXPECT_EQ(data.m_eCurSelSkillType, eSkill_TypeScope::eType_ShenFa);
    EXPECT_EQ(data.m_nCurSelSkillID, kMoveArt);
    EXPECT_FALSE(skills->IsShow());
}

}  // namespace
}  // namespace tolvane::test
