/*
 * Checks the puzzles that the path window builds by itself, a grid of pictures to swap and a
 * random path, and the development command that opens a test box. The fixture puts one small atlas
 * behind the three kinds of picture, so the sprite names and counts to expect are known. The
 * puzzle tests call the window's methods directly and read back its state and the icons of its
 * active cells. The command test also runs a server challenge, because the title and text it
 * expects are left over from one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VerifyFixture.h"
#include "account/VerifyBoxCommands.h"
#include "platform/UIWidgets.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The path window's local puzzles and its picture-swapping layout, with the
// shared atlases of heads, materials and items set to the test's own.
class VerifyBoxExtrasTest : public VerifyTest {
protected:
    void SetUp() override {
        VerifyTest::SetUp();
        atlas = Window<ComAtlasLogic>();
        // A fatal failure in SetUp keeps the test body from running, so tests can use atlas and
        // view without checking them again.
        ASSERT_TRUE(atlas);
        ASSERT_TRUE(atlas->GetRootObj());
        view = &atlas->GetRootObj()->AddComponent<ComAtlasUI>();
    }
    // Every kind the layouts draw from holds this one atlas.
    void Atlases(std::vector<std::string> sprites) {
        auto made = std::make_shared<platform::UIAtlas>("Verify");
        for (const std::string& sprite : sprites) made->spriteList.push_back({.name = sprite});
        view->m_Atlas_Item = {made};
        view->m_Atlas_HeroHead = {made};
        view->m_Atlas_Material = {made};
        // Must follow the three assignments, so that the logic initialises from the new lists.
        atlas->InitData();
    }
    static std::vector<std::string> Icons() {
        std::vector<std::string> icons;
        // A smaller grid leaves its surplus cells hidden in this list, so inactive ones are
        // skipped. With a full grid showing, entry i is the icon of cell i.
        for (auto* cell : Box().Cells())
            if (cell->gameObject().activeSelf())
                icons.push_back(cell->m_Sprite_Icon->GetComponent<platform::UISprite>()->spriteName);
        return icons;
    }
    // Compares rows and columns, because neighbouring numbers need not touch: with n = 3, cells 2
    // and 3 give dr = -1 and dc = 2, an end of one row and the start of the next.
    static bool Adjacent(int32_t a, int32_t b, int32_t n) {
        const int32_t dr = a / n - b / n;
        const int32_t dc = a % n - b % n;
        return (dr == 0 && (dc == 1 || dc == -1)) || (dc == 0 && (dr == 1 || dr == -1));
    }

    ComAtlasLogic* atlas = nullptr;
    ComAtlasUI* view = nullptr;
};

TEST_F(VerifyBoxExtrasTest, AnErasurePuzzleShowsEachPictureSideTimesAndSwapsByDragging) {
    Atlases({"p0", "p1", "p2", "p3"});
    // Side 3 needs three distinct pictures out of the four on offer, each placed three times to
    // fill nine cells.
    Box().RandRightErasure(3);
    ASSERT_EQ(Box().m_eCurShowVerifyType, eShowVerifyType_Erasure);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 9u);
    std::map<std::string, int> seen;
    for (const auto& icon : icons) ++seen[icon];
    ASSERT_EQ(seen.size(), 3u) << "three distinct pictures";
    for (const auto& [icon, count] : seen) EXPECT_EQ(count, 3) << icon;

    const auto cells = Box().Cells();
    const auto show = Box().m_lstShowErasure;
    Box().VerifyBoxItemCtrlOnDragEnd(&cells[2]->gameObject(), &cells[2]->gameObject());
    EXPECT_EQ(Box().m_lstShowErasure, show) << "a drag back onto its own cell swaps nothing";
    EXPECT_EQ(Icons(), icons) << "and only refreshes, with the same pictures";

    Box().VerifyBoxItemCtrlOnDragEnd(&cells[0]->gameObject(), &cells[8]->gameObject());
    auto swapped = icons;
    std::swap(swapped[0], swapped[8]);
    EXPECT_EQ(Icons(), swapped);
    // A press would begin a trace in the path layout. Here it adds nothing, so OK finds too few
    // cells and shows the tip instead of sending.
    Box().VerifyBoxItemCtrlOnBtnPress(cells[4]->gameObject(), true);
    Box().Button_OKOnButtonClick();
    EXPECT_TRUE(Sent<Msg_C_S_VCodeResult>().empty()) << "nothing traces an answer in this layout";
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_Tips"), "NoRightfinger");
}

TEST_F(VerifyBoxExtrasTest, AnAtlasWithFewerSpritesThanTheSideGivesEveryCellAnEmptyPicture) {
    Atlases({"p0", "p1"});
    // Two sprites cannot supply three distinct pictures. The nine cells are still shown, but with
    // an empty sprite name.
    Box().RandRightErasure(3);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 9u);
    for (const auto& icon : icons) EXPECT_EQ(icon, "");
}

TEST_F(VerifyBoxExtrasTest, ARandomPathWalksNeighboursAndHasAtLeastThreeCells) {
    // A deck of four deals the target lengths 0 to 3 (mod 9), each once.
    Box().randBox.Create(4);
    for (int round = 0; round < 4; ++round) {
        Box().RandRightFinger(3);
        const auto& path = Box().m_lstAnswer;
        // Three of the four dealt targets lie below three, so the minimum has to come from the
        // walk itself and not from the draw.
        EXPECT_GE(path.size(), 3u) << "round " << round;
        for (size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(Adjacent(path[i - 1], path[i], 3)) << "step " << i;
        // Sorts a copy to bring repeated cells side by side; the order of the path itself matters
        // to the step check above.
        auto sorted = path;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no cell twice";
        EXPECT_EQ(Box().m_nPlayCount, 2);
        EXPECT_TRUE(driver.IsActive("VerifyBox/Button_Start")) << "runs like a challenge without a deadline";
    }
}

#if defined(TOLVANE_DEV_TOOLS)
TEST_F(VerifyBoxExtrasTest, TheTestCommandReopensWithThePreviousTitleAndText) {
    EXPECT_FALSE(VerifyBoxCommands::Run("/AddTime 5"));
    ASSERT_TRUE(VerifyBoxCommands::Run("/TestBox"));
    EXPECT_TRUE(Box().IsShow());
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_BoxTitle"), "") << "empty before the first puzzle";
    EXPECT_GE(Box().m_nShowCount, 3);
    EXPECT_LE(Box().m_nShowCount, 5);

    Challenge(4, {0, 1}, 0, 100);
    // The verdict closes the window, so the next command has to open it again, with the texts of
    // the finished challenge still in place.
    Verdict(true);
    ASSERT_TRUE(VerifyBoxCommands::Run("/testbox"));
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_BoxTitle"), "找出路径");
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_BoxDesc"), "按顺序描出");
}
#endif

}  // namespace
}  // namespace tolvane::test
