/*
 * Checks how UICommon lays out lines and scroll views, using bare scene objects without any window
 * or table. One test stretches and turns a line sprite towards an end point. The others share a
 * panel with a scroll view, a spring and a child grid, start it from non-zero values, and read
 * back its position, clip offset and spring after a scroll or reset call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/UISpringPanel.h"
#include "platform/UIWidgets.h"
#include "testsupport/ProcessReset.h"
#include "ui/UICommon.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

using ItemSlotLayoutTest = ProcessStateTest;

// The angle about z in [-180, 180).
float ZAngle(const GameObject& obj) {
    float z = obj.transform().rotation.eulerAngles().z;
    // Brings the upper half turn below zero: 270 becomes -90, and 180 itself becomes -180, so the
    // expected angles can be written with a sign.
    if (z >= 180.0f) z -= 360.0f;
    return z;
}

TEST_F(ItemSlotLayoutTest, ALineSpriteStretchesToItsEndAndTurnsInWholeDegrees) {
    struct Case {
        float x;
        float y;
        int32_t width;
        float angle;
    };
    // The width is the length plus one, and the angle is rounded to the nearest degree. For (-3,
    // 4) the length is 5, so the width is 6, and 126.87 degrees becomes 127. The points cover all
    // four quadrants, where a plain arctangent of y/x would mix up opposite directions.
    const Case cases[] = {{10, 0, 11, 0},  {0, -5, 6, -90},   {0, 5, 6, 90}, {-3, 4, 6, 127},
                          {3, -4, 6, -53}, {-3, -4, 6, -127}, {3, 4, 6, 53}};
    auto line = GameObject::Create("Line");
    auto& sprite = line->AddComponent<platform::UISprite>();
    for (const Case& c : cases) {
        UICommon::UpdateLineAngle(line.get(), {0.0f, 0.0f, 0.0f}, {c.x, c.y, 0.0f});
        EXPECT_EQ(sprite.width, c.width) << c.x << "," << c.y;
        EXPECT_NEAR(ZAngle(*line), c.angle, 0.01f) << c.x << "," << c.y;
    }
    // Without a sprite the object is not turned either; the same end point gives 90 degrees in the
    // table above.
    auto bare = GameObject::Create("NoSprite");
    UICommon::UpdateLineAngle(bare.get(), {0, 0, 0}, {0, 5, 0});
    EXPECT_NEAR(ZAngle(*bare), 0.0f, 0.01f);
}

// A scroll view panel with a grid of cells 100 units square under it.
class ItemSlotScrollTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        panelObj = GameObject::Create("Scroll");
        // The starting values are all different from zero, so a value that was reset can be told
        // from one that was left alone.
        panelObj->transform().position = {7.0f, 3.0f, -2.0f};
        panel = &panelObj->AddComponent<platform::UIPanel>();
        panel->baseClipRegion = {0.0f, 0.0f, 500.0f, 400.0f};
        panel->clipOffset = {11.0f, 12.0f};
        scroll = &panelObj->AddComponent<platform::UIScrollView>();
        spring = &panelObj->AddComponent<platform::SpringPanel>();
        spring->enabled = true;
        spring->target = {1.0f, 1.0f, 1.0f};
        auto gridObj = GameObject::Create("Grid");
        // The calls under test are handed the grid or its object, so the panel has to be reachable
        // as its parent.
        gridObj->transform().SetParent(&panelObj->transform());
        grid = &gridObj->AddComponent<platform::UIGrid>();
        grid->cellWidth = 100.0f;
        grid->cellHeight = 100.0f;
        grid->maxPerLine = 1;
    }
    platform::Vector3 Pos() const { return panelObj->transform().position; }

    std::shared_ptr<GameObject> panelObj;
    platform::UIPanel* panel = nullptr;
    platform::UIScrollView* scroll = nullptr;
    platform::SpringPanel* spring = nullptr;
    platform::UIGrid* grid = nullptr;
};

TEST_F(ItemSlotScrollTest, TheHeightTypeBringsTheRowIntoViewWithoutPassingTheLastPage) {
    // A height of 996 counts as ten rows of 100, and the 400 high panel shows four of them. Index
    // 6 scrolls to (6 - 1) * 100 = 500. Index 9 would reach 800 but stops at the last page, (10 -
    // 4) * 100 = 600. Index 2 is already in view and gives 0.
    scroll->bounds.SetSize({100.0f, 996.0f, 0.0f});
    struct Case {
        int32_t index;
        float y;
        float clipY;
    };
    for (const Case& c : {Case{2, 0.0f, 0.0f}, Case{6, 500.0f, -500.0f}, Case{9, 600.0f, -600.0f}}) {
        panelObj->transform().position = {7.0f, 3.0f, -2.0f};
        UICommon::SetScrollViewPos(grid, c.index, eGridShowPosType::ePosType_Height, 0);
        EXPECT_EQ(Pos().y, c.y) << c.index;
        EXPECT_EQ(Pos().z, -2.0f) << c.index;
        EXPECT_EQ(panel->clipOffset.x, 0.0f) << c.index;
        EXPECT_EQ(panel->clipOffset.y, c.clipY) << c.index;
    }
    panelObj->transform().position = {7.0f, 3.0f, -2.0f};
    UICommon::SetScrollViewPos(grid, 2, eGridShowPosType::ePosType_Height, 0);
    EXPECT_EQ(Pos().x, 7.0f) << "a visible row keeps the panel's x";
    UICommon::SetScrollViewPos(grid, 6, eGridShowPosType::ePosType_Height, 0);
    EXPECT_EQ(Pos().x, 0.0f);
    // SetUp switched the spring on; left running, it would pull the panel towards its old target.
    EXPECT_FALSE(spring->enabled);
    EXPECT_EQ(spring->target.x, 0.0f);

    // With a count of 6 the last page starts at (6 - 4) * 100 = 200, although the bounds still
    // describe ten rows.
    UICommon::SetScrollViewPos(grid, 9, eGridShowPosType::ePosType_Height, 6);
    EXPECT_EQ(Pos().y, 200.0f) << "the count given wins over the content: 6 rows, last page from row 3";
}

TEST_F(ItemSlotScrollTest, TheWidthTypeScrollsLeftFromTheFirstHiddenColumn) {
    // Five columns fit into the width of 500, so index 7 needs a scroll of 300. The panel moves
    // left and the clip offset moves right by the same amount, which keeps the clipped area in
    // place on screen.
    UICommon::SetScrollViewPos(grid, 7, eGridShowPosType::ePosType_Width, 0);
    EXPECT_EQ(Pos().x, -300.0f);
    EXPECT_EQ(Pos().y, 0.0f);
    EXPECT_EQ(panel->clipOffset.x, 300.0f);
    EXPECT_EQ(panel->clipOffset.y, 0.0f);

    panelObj->transform().position = {7.0f, 3.0f, -2.0f};
    UICommon::SetScrollViewPos(grid, 4, eGridShowPosType::ePosType_Width, 0);
    EXPECT_EQ(Pos().x, 7.0f) << "a visible column leaves the panel";
    EXPECT_EQ(Pos().y, 3.0f);
    // The call before left 300 here, so the zero shows that the clip offset is reset even when the
    // panel stays put.
    EXPECT_EQ(panel->clipOffset.x, 0.0f);
}

TEST_F(ItemSlotScrollTest, AZeroCellSizeChangesNothing) {
    grid->cellHeight = 0.0f;
    UICommon::SetScrollViewPos(grid, 6, eGridShowPosType::ePosType_Height, 0);
    // The height is restored before the width is zeroed, so each call meets a zero in the one size
    // its type scrolls by.
    grid->cellHeight = 100.0f;
    grid->cellWidth = 0.0f;
    UICommon::SetScrollViewPos(grid, 6, eGridShowPosType::ePosType_Width, 0);
    EXPECT_EQ(Pos().x, 7.0f);
    EXPECT_EQ(Pos().y, 3.0f);
    EXPECT_EQ(panel->clipOffset.x, 11.0f);
    EXPECT_TRUE(spring->enabled);
}

TEST_F(ItemSlotScrollTest, TheInitialPositionResetsThePanelAndItsSpring) {
    GameObject& gridObj = grid->gameObject();
    // With false the panel keeps its depth of -2; the second call passes true and clears z as
    // well.
    UICommon::SetScrollViewInitPos(&gridObj, false);
    EXPECT_EQ(Pos().x, 0.0f);
    EXPECT_EQ(Pos().z, -2.0f);
    EXPECT_EQ(panel->clipOffset.y, 0.0f);
    EXPECT_EQ(spring->target.y, 0.0f);
    UICommon::SetScrollViewInitPos(&gridObj, true);
    EXPECT_EQ(Pos().z, 0.0f);

    UICommon::ResetScrollViewPosByGrid(grid);
    EXPECT_EQ(scroll->resetPositionCount, 1);
}

}  // namespace
}  // namespace tolvane::test
