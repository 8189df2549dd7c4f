/*
 * Drives the learn window through its widgets and reads back labels, marks and cells. OpenOn shows
 * it for learning a skill, while ShowSelCustomSkill opens it to pick a material for a slot; both
 * share the grid and the detail panel. The cells are named after skill ids, which is how the paths
 * in the tests find them. Changes made directly in the data appear only after a Refresh or a
 * redraw on a frame, and several tests rely on that delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "features/hero/HeroDetailLogic.h"
#include "messages/eSelSkillType.h"
#include "platform/UIWidgets.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The learn window's list and detail panel, driven as a player does.
class LearnSkillWindowTest : public SkillsTest {
protected:
    // In the requirement texts {0} takes the colour tag and {1} the line number, so the sex line
    // comes out as "[ffffff]1.sex female[-]". Each template has a word or an argument of its own,
    // which lets a test see which one was used.
    Texts ExtraTexts() const override {
        return {{static_cast<int32_t>(eEnumType_SkillNeedExp), "{0}{1}.exp {2}[-]"},
                {static_cast<int32_t>(eEnumType_SkillNeedSex), "{0}{1}.sex {2}[-]"},
                {static_cast<int32_t>(eEnumType_SkillNeedPrestige), "{0}{1}.prestige {2}[-]"},
                {static_cast<int32_t>(eEnumType_SkillNeedPro), "{0}{1}.{2} {3}[-]"},
                {static_cast<int32_t>(eEnumType_SkillNeedPreSkill), "{0}{1}.after {2}[-]"},
                {static_cast<int32_t>(eEnumType_SkillNeedProTis), "(base)"},
                {static_cast<int32_t>(eEnumType_Bulid_None), "none"},
                {static_cast<int32_t>(eEnumType_Male), "male"},
                {static_cast<int32_t>(eEnumType_Female), "female"},
                {184, "Comprehension"},
                {185, "Aptitude"},
                {static_cast<int32_t>(eEnumType_LearnSkillTypeWarm), "another type"},
                {static_cast<int32_t>(eEnumType_AddBtn), "Add"},
                {static_cast<int32_t>(eEnumType_HaveSpeMatCloseBtn), "Take out"},
                {static_cast<int32_t>(eEnumType_HaveSpeMatOKBtn), "Replace"},
                {static_cast<int32_t>(eEnumType_NoCustomSkillInfo), "no material"}};
    }
    void SetUp() override {
        SkillsTest::SetUp();

        InstallGameModules();
        driver.StartUI();
        learn = Window<LearnSkillLogic>();
        ASSERT_NE(learn, nullptr);
    }
    // Opens the learn window for learning and selects lID.
    void OpenOn(int64_t lID) {
        // The mode comes first because it decides what the window lists when it is shown. The
        // skill is chosen after that, since building the candidate list selects the first entry,
        // and Refresh then draws the panel without waiting for a frame.
        Data().m_eCurSkillOpeType = eOpeType_LearnSkill;
        learn->SetVisible(true);
        Data().SetSelSkill(lID);
        ASSERT_EQ(Data().GetSelSkillID(), lID);
        learn->Refresh();
    }
    std::string Study() { return driver.LabelText("LearnSkill/Label_StudyInfo"); }
    bool Shown(const std::string& path) { return driver.IsActive(path); }
    // Returns a plain pointer without ownership, so the object tree has to keep the grid alive. It
    // is null when the grid is not found, which ShownCells turns into an empty list.
    platform::GameObject* Grid() {
        const auto grid = driver.Find("LearnSkill/Grid_LearnSkillInfo");
        return grid.get();
    }
    // The names of the shown cells of the list, in child order.
    std::vector<std::string> ShownCells() {
        std::vector<std::string> names;
        platform::GameObject* grid = Grid();
        if (!grid) return names;
        for (int32_t i = 0; i < grid->transform().childCount(); ++i) {
            platform::GameObject& cell = grid->transform().GetChild(i).gameObject();
            // Hidden children stay in the grid, so the active flag decides what counts as shown,
            // not the number of children.
            if (cell.activeSelf()) names.push_back(cell.name);
        }
        return names;
    }

    UiDriver driver;
    LearnSkillLogic* learn = nullptr;
};

TEST_F(LearnSkillWindowTest, TheListShowsOneCellPerCandidateAndACellClickSelectsIt) {
    Hold(kMoveArt, 13);
    Hold(kInnerArt, 14);
    OpenOn(kMoveArt);
    const std::vector<std::string> cells = ShownCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Shown("LearnSkill/Grid_LearnSkillInfo/311/Item_SelectBg"));
    EXPECT_FALSE(Shown("LearnSkill/Grid_LearnSkillInfo/321/Item_SelectBg"));

    ASSERT_TRUE(driver.Click("LearnSkill/Grid_LearnSkillInfo/321"));
    EXPECT_EQ(Data().GetSelSkillID(), kInnerArt);
    // The click changes the selection in the data at once; the mark moves only when this frame
    // redraws the list.
    driver.Frame();
    EXPECT_TRUE(Shown("LearnSkill/Grid_LearnSkillInfo/321/Item_SelectBg")) << "redrawn on the next frame";
    EXPECT_NE(driver.LabelText("LearnSkill/Label_SkillName").find("Skill321"), std::string::npos);
}

TEST_F(LearnSkillWindowTest, RequirementLinesAreNumberedInOrderWithTheFirstBaseAttributeDivided) {
    Hold(kFemaleArt, 15);
    OpenOn(kFemaleArt);
    // The numbers count the lines that are written, not the possible kinds of requirement.
    // Comprehension appears as the divided value 1.5, while Aptitude in the next case keeps its
    // whole 30 and gets the "(base)" suffix.
    EXPECT_EQ(Study(),
              "[ffffff]1.sex female[-]\n"
              "[ffffff]2.prestige 200[-]\n"
              "[ffffff]3.Comprehension 1.5[-]");
    EXPECT_FALSE(driver.IsEnabled("LearnSkill/Button_Learn")) << "a man without prestige";

    Hold(kBaseTwoArt, 16);
    OpenOn(kBaseTwoArt);
    EXPECT_EQ(Study(), "[ffffff]1.Aptitude 30[-](base)");

    Hold(kMoveArt, 17);
    OpenOn(kMoveArt);
    // A skill without requirements shows the text "none", not an empty label.
    EXPECT_EQ(Study(), "none");
}

TEST_F(LearnSkillWindowTest, APrerequisiteWithoutARowStillTakesItsNumber) {
    unit->AddSkill(kBlade, 1, 10);
    Hold(kAfterArt, 18);
    OpenOn(kAfterArt);
    // The text begins with a separator because the prerequisite without a row adds no name but
    // keeps its place, so the first one named is not treated as the first in the list.
    EXPECT_EQ(Study(), "、[ffffff]【Skill301】[-]、[ffffff]【Skill311】[-]");
}

TEST_F(LearnSkillWindowTest, AnInnerSkillShowsNoSpeedFormOrTypeWarning) {
    unit->AddSkill(kSwordArt, 1, 10);
    // With an outer skill in the slot there is something to compare types with, so the missing
    // warning is due to the inner art and not to an empty slot.
    unit->SetSelSkill(eSel_WaiGong, kSwordArt, 1);
    Hold(kFemaleArt, 15);
    OpenOn(kFemaleArt);
    EXPECT_FALSE(Shown("LearnSkill/Label_SkillSpeed"));
    EXPECT_FALSE(Shown("LearnSkill/Label_Form"));
    EXPECT_FALSE(Shown("LearnSkill/Label_SkillTypeWarm"));

    // An outer skill of another child type than the unit's first expert one
    // warns, and shows its speed.
    Hold(kBlade, 19);
    OpenOn(kBlade);
    EXPECT_EQ(driver.LabelText("LearnSkill/Label_SkillSpeed"), "1.5");
    EXPECT_TRUE(Shown("LearnSkill/Label_Form"));
}

TEST_F(LearnSkillWindowTest, ACustomSkillShowsItsSpeedWhateverItsTypeAndTheCustomItemsForm) {
    HoldCustom(kCustom);
    // Set before the window opens, because the panel reads the speed from the custom skill's own
    // record when it is drawn.
    GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom)->fSpeed = 2.5f;
    OpenOn(kCustom);
    EXPECT_TRUE(Shown("LearnSkill/Label_SkillSpeed")) << "a movement custom skill";
    EXPECT_EQ(driver.LabelText("LearnSkill/Label_SkillSpeed"), "2.5");
    EXPECT_EQ(driver.LabelText("LearnSkill/Label_Form"), "own form");
    // This label stays hidden for a custom skill, whereas the speed and form labels are filled
    // from its own data.
    EXPECT_FALSE(Shown("LearnSkill/Label_SkillJiaCheng"));
    EXPECT_NE(driver.LabelText("LearnSkill/Label_SkillName").find("Own art"), std::string::npos);
}

TEST_F(LearnSkillWindowTest, TheMaterialButtonsTitleFollowsTheSlotAndTheModeNeverWarns) {
    Hold(kBladeQ6, 21, 6);
    Hold(kBladeQ6b, 22, 6);
    learn->ShowSelCustomSkill(0);
    ASSERT_TRUE(learn->IsShow());
    EXPECT_EQ(driver.LabelText("LearnSkill/Label_CustomTitle"), "Add");
    EXPECT_FALSE(Shown("LearnSkill/Label_SkillTypeWarm"));

    // The title compares the slot with the selection: an empty slot gives "Add", book 21 in the
    // slot with 21 selected gives "Take out", and 21 in the slot with 22 selected gives "Replace".
    HeroData::GetInstance().SetCustomSkillByIndex(0, 21);
    Data().SetSelCustomSkillMat(21);
    learn->Refresh();
    EXPECT_EQ(driver.LabelText("LearnSkill/Label_CustomTitle"), "Take out");
    Data().SetSelCustomSkillMat(22);
    learn->Refresh();
    EXPECT_EQ(driver.LabelText("LearnSkill/Label_CustomTitle"), "Replace");
    EXPECT_FALSE(Shown("LearnSkill/Label_SkillTypeWarm"));
}

TEST_F(LearnSkillWindowTest, ADetailTabMaterialSlotPicksItsBookInTheLearnWindow) {
    Hold(kBladeQ6, 21, 6);
    // With no cultivation asked for, the button can fill the slot without the unit being trained
    // first.
    CommonXML::Instance().m_nCustomNeedXiuWei = 0;
    HeroDetailLogic* detail = Window<HeroDetailLogic>();
    ASSERT_TRUE(detail->ShowHeroInfo(kUnit, false, true, false));
    ASSERT_TRUE(driver.Click("HeroDetail/Button_Skill"));
    ASSERT_TRUE(driver.Click("HeroDetail/CustomSkillMat2"));
    ASSERT_TRUE(learn->IsShow());
    EXPECT_EQ(Data().m_eCurSkillOpeType, eOpeType_SelCustom);
    // The slot widgets count from 1 and the slots from 0, so CustomSkillMat2 stands for index 1.
    EXPECT_EQ(Data().m_nSelCustomMatIndex, 1);
    EXPECT_TRUE(Shown("LearnSkill/Button_CustomSkill"));
    ASSERT_EQ(Data().GetSelCustomMatSkillID(), 21);
    ASSERT_TRUE(driver.Click("LearnSkill/Button_CustomSkill"));
    EXPECT_EQ(HeroData::GetInstance().GetCustomSkillOnlyID(1), 21);
    EXPECT_FALSE(learn->IsShow());
    EXPECT_TRUE(Shown("HeroDetail/CustomSkillMat2/Item_Icon")) << "the slot shows its book";
    // An empty slot 0 shows that the book went to the slot that was clicked and not simply to the
    // first one.
    EXPECT_EQ(HeroData::GetInstance().GetCustomSkillOnlyID(0), 0);
}

TEST_F(LearnSkillWindowTest, TheMaterialListRecyclesItsPoolAndIgnoresDragsBelowHalfACell) {
    // Relies on four consecutive skill ids from kBladeQ6, 401 to 404, held as books 31 to 34, so
    // book 32 belongs to cell 402.
    for (int32_t i = 0; i < 4; ++i) Hold(kBladeQ6 + i, 31 + i, 6);
    // Keeps fCell / 2 - 1 from going negative, which would turn the short drag below the other
    // way.
    ASSERT_GE(learn->m_cellWidth, 2);
    const int32_t nPool = learn->m_maxLine;
    learn->ShowSelCustomSkill(0);
    ASSERT_EQ(Data().m_lstCanSelCustomSkill.size(), 4u);
    // The pool is the visible width in cells plus 2, whatever the count.
    EXPECT_EQ(static_cast<int32_t>(ShownCells().size()), std::min(nPool, 4));

    const auto panel = driver.Find("LearnSkill/ScrollView_LearnSkill");
    ASSERT_NE(panel, nullptr);
    const float fCell = static_cast<float>(learn->m_cellWidth);
    const std::vector<std::string> before = ShownCells();
    // Less than half a cell: nothing is redrawn.
    Data().SetSelCustomSkillMat(32);
    // Book 32 was selected without a redraw, so its mark works as a probe: it shows up only if the
    // drag redraws the list. With a width of 100 this moves the panel by 49, just under the half
    // of 50.
    panel->transform().position.x = -(fCell / 2 - 1);
    driver.Frame();
    EXPECT_FALSE(Shown("LearnSkill/Grid_LearnSkillInfo/402/Item_SelectBg"));
    // A whole cell: the pool starts at the second material.
    panel->transform().position.x = -fCell;
    driver.Frame();
    const std::vector<std::string> after = ShownCells();
    ASSERT_FALSE(after.empty());
    // One cell of drag skips one material, so the first shown cell is 402, and its mark proves
    // that the redraw took place.
    EXPECT_EQ(after.front(), std::to_string(kBladeQ6b));
    EXPECT_TRUE(Shown("LearnSkill/Grid_LearnSkillInfo/402/Item_SelectBg"));
}

TEST_F(LearnSkillWindowTest, AZeroCellWidthListsEveryMaterialWithoutRecycling) {
    for (int32_t i = 0; i < 4; ++i) Hold(kBladeQ6 + i, 31 + i, 6);
    const auto grid = driver.Find("LearnSkill/Grid_LearnSkillInfo");
    ASSERT_NE(grid, nullptr);
    grid->GetComponent<platform::UIGrid>()->cellWidth = 0;
    // The width is kept in m_cellWidth, so changing the grid has no effect until InitSubData reads
    // it again.
    learn->InitSubData();
    EXPECT_EQ(learn->m_cellWidth, 0);
    learn->ShowSelCustomSkill(0);
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"401", "402", "403", "404"}));
    // Dragging changes nothing.
    driver.Find("LearnSkill/ScrollView_LearnSkill")->transform().position.x = -500;
    // With a width of 0 a drag cannot be turned into a number of cells, so the four cells stay as
    // they are.
    driver.Frame();
    EXPECT_EQ(ShownCells().size(), 4u);
}

}  // namespace
}  // namespace tolvane::test
