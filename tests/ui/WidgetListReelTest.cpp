#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/UIWidgets.h"
#include "testsupport/CapturedLog.h"
#include "ui/ScollToDrawCtrl.h"
#include "ui/UICustomWrapContent.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

constexpr float kReelStep = 0.0625f;

// A scroll view with its clipping panel over a wrap list of five items.
class WidgetWrapListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Build("ListWindow", {
                                W("View", UIWidgetKind::ScrollView, ""),
                                W("List", UIWidgetKind::Object, "View"),
                                W("Item0", UIWidgetKind::Object, "List"),
                                W("Item1", UIWidgetKind::Object, "List"),
                                W("Item2", UIWidgetKind::Object, "List"),
                                W("Item3", UIWidgetKind::Object, "List"),
                                W("Item4", UIWidgetKind::Object, "List"),
                            });
        panel = &Obj("View").AddComponent<platform::UIPanel>();
        panel->baseClipRegion = {0, 0, 400, 500};
        Get<platform::UIScrollView>("View").movement = platform::UIScrollView::Movement::Vertical;
        list = &Obj("List").AddComponent<UICustomWrapContent>();
        list->itemSize = 100;
        list->SetInitializeItemEvent([this](platform::GameObject& obj, int32_t index, int32_t row) {
            calls.push_back({obj.name, index, row});
        });
    }

    struct Call {
        std::string name;
        int32_t index;
        int32_t row;
        bool operator==(const Call&) const = default;
    };
    platform::UIPanel* panel = nullptr;
    UICustomWrapContent* list = nullptr;
    std::vector<Call> calls;
};

TEST_F(WidgetWrapListTest, InitDataAnswersTheItemObjectsTheViewNeeds) {
    struct Case {
        float viewHeight;
        int32_t itemSize;
        int32_t items;
    };
    for (const Case& c : std::vector<Case>{{500, 100, 8}, {450, 100, 7}, {99, 100, 3}, {500, 0, 0}}) {
        panel->baseClipRegion.w = c.viewHeight;
        list->itemSize = c.itemSize;
        EXPECT_EQ(list->InitData(), c.items) << c.viewHeight << " / " << c.itemSize;
    }
}

TEST_F(WidgetWrapListTest, InitDataIsZeroWithoutAScrollViewOrItsPanel) {
    EXPECT_EQ(Obj("View").RemoveComponents<platform::UIPanel>(), 1);
    EXPECT_EQ(list->InitData(), 0);
    auto loose = platform::GameObject::Create("Loose");
    auto& alone = loose->AddComponent<UICustomWrapContent>();
    EXPECT_EQ(alone.InitData(), 0);
}

TEST_F(WidgetWrapListTest, UpdateItemPassesTheRealRowRoundedHalvesToEven) {
    struct Case {
        bool horizontal;
        Vector3 at;
        int32_t row;
    };
    const std::vector<Case> cases = {
        {false, {0, -250, 0}, -2}, {false, {0, -350, 0}, -4}, {false, {0, 150, 0}, 2},
        {false, {0, -140, 0}, -1}, {true, {250, 0, 0}, 2},    {true, {0, -300, 0}, 0},
    };
    platform::Transform& item = Obj("Item1").transform();
    for (const Case& c : cases) {
        calls.clear();
        list->mHorizontal = c.horizontal;
        item.position = c.at;
        list->UpdateItem(item, 7);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], (Call{"Item1", 7, c.row})) << c.at.x << "," << c.at.y;
    }
    // An item size of 0 has no rows: no call.
    calls.clear();
    list->itemSize = 0;
    list->UpdateItem(item, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetWrapListTest, ResetPositionsLaysTheItemsOutFromARow) {
    list->Start();  // vertical scroll view
    calls.clear();
    Obj("Item0").transform().position = {5, 5, 5};
    list->ResetPositions(2);
    EXPECT_EQ(Obj("Item0").transform().position, (Vector3{5, 5, 5})) << "rows before the first stay";
    EXPECT_EQ(Obj("Item3").transform().position, (Vector3{0, -300, 0}));
    EXPECT_EQ(calls, (std::vector<Call>{{"Item2", 2, -2}, {"Item3", 3, -3}, {"Item4", 4, -4}}));

    Get<platform::UIScrollView>("View").movement = platform::UIScrollView::Movement::Horizontal;
    list->Start();
    list->ResetPositions(3);
    EXPECT_EQ(Obj("Item3").transform().position, (Vector3{300, 0, 0}));
}

TEST_F(WidgetWrapListTest, SortAlphabeticallySwitchesEveryInactiveChildOn) {
    Obj("Item0").name = "c";
    Obj("Item1").name = "a";
    Obj("Item2").name = "e";
    Obj("Item3").name = "b";
    Obj("Item4").name = "d";
    Obj("a").SetActive(false);
    Obj("d").SetActive(false);
    list->SortAlphabetically();
    for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(Obj(name).activeSelf()) << name;
    // In name order, one item size apart.
    EXPECT_EQ(Obj("a").transform().position, (Vector3{0, 0, 0}));
    EXPECT_EQ(Obj("d").transform().position, (Vector3{0, -300, 0}));
    ASSERT_EQ(list->mChildren.size(), 5u);
    EXPECT_EQ(list->mChildren[1].lock()->name, "b");
}

// One reel of six pictures: slots at 2, 1, 0, -1, -2, -3 grids; the window
// is slot 2 at height 0.
class WidgetDrawReelTest : public WidgetTest {
protected:
    void Make(float grid) {
        Build("DrawWindow", {
                                W("Reel", UIWidgetKind::Object, ""),
                                W("P0", UIWidgetKind::Sprite, "Reel"),
                                W("P1", UIWidgetKind::Sprite, "Reel"),
                                W("P2", UIWidgetKind::Sprite, "Reel"),
                                W("P3", UIWidgetKind::Sprite, "Reel"),
                                W("P4", UIWidgetKind::Sprite, "Reel"),
                                W("P5", UIWidgetKind::Sprite, "Reel"),
                            });
        reel = &Obj("Reel").AddComponent<ScollToDrawCtrl>();
        reel->AddArardImgArr(0, Pictures(), grid);
        Frame(kReelStep);  // the draw window is up before a draw starts
    }
    std::vector<std::shared_ptr<platform::GameObject>> Pictures() const {
        std::vector<std::shared_ptr<platform::GameObject>> pictures;
        for (int i = 0; i < 6; ++i) pictures.push_back(Obj("P" + std::to_string(i)).shared_from_this());
        return pictures;
    }
    float Y(int picture) const { return Obj("P" + std::to_string(picture)).transform().position.y; }

    ScollToDrawCtrl* reel = nullptr;
};

TEST_F(WidgetDrawReelTest, DrawFunPlacesThePicturesWithTheFirstInTheWindow) {
    Make(100);
    EXPECT_EQ(reel->AniPosV3.front(), (Vector3{0, 200, 0}));
    EXPECT_EQ(reel->AniPosV3.back(), (Vector3{0, -300, 0}));
    reel->DrawFun(0, 3);
    const std::vector<float> expected = {0, -100, -200, -300, 200, 100};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Y(i), expected[i]) << i;
}

TEST_F(WidgetDrawReelTest, AReelStartsHalfASecondPerReelNumberAfterDrawFun) {
    Make(100);
    reel->DrawFun(2, 3);
    Run(1.0f, kReelStep);
    EXPECT_FLOAT_EQ(Y(0), 0.0f);
    Frame(kReelStep);
    EXPECT_FLOAT_EQ(Y(0), -31.25f);  // 500 units a second
    EXPECT_FLOAT_EQ(reel->AniMoveSpeed, 10.0f);
}

TEST_F(WidgetDrawReelTest, PicturesFallFiftyUnitsPerSecondPerSpeedWhateverTheGrid) {
    for (float grid : {100.0f, 37.0f}) {
        ResetProcessState();
        Make(grid);
        reel->DrawFun(0, 0);
        Frame(kReelStep);  // the routine starts the motion at speed 10
        const float fastFrom = Y(4);
        Frame(kReelStep);
        EXPECT_FLOAT_EQ(fastFrom - Y(4), 500.0f * kReelStep) << grid;
        Run(3.0f, kReelStep);
        EXPECT_FLOAT_EQ(reel->AniMoveSpeed, 3.0f) << grid;
        // Past the window or wrapped, a picture's step shows in the others.
        const float slowFrom = Y(4);
        Frame(kReelStep);
        const float step = slowFrom - Y(4);
        EXPECT_TRUE(std::abs(step - 150.0f * kReelStep) < 1e-3f ||
                    std::abs(step - 150.0f * kReelStep + 6 * grid) < 1e-3f)
            << grid << ": " << step;
        // Slow for a quarter of the time, then the stop is armed.
        EXPECT_FALSE(reel->isAutoStop);
        Run(0.75f, kReelStep);
        EXPECT_TRUE(reel->isAutoStop || reel->isStopUpdatePos);
    }
}

TEST_F(WidgetDrawReelTest, EndFunRightAfterDrawFunWaitsOutTheDelayAndStopsAtTheFirstPass) {
    Make(100);
    reel->DrawFun(2, 0);
    reel->EndFun();
    Run(1.0f, kReelStep);
    EXPECT_FLOAT_EQ(Y(0), 0.0f);
    Frame(kReelStep);
    // -31.25 lies in the stop window [-50, -30].
    EXPECT_FLOAT_EQ(Y(0), -31.25f);
    EXPECT_TRUE(reel->isStopUpdatePos);
    EXPECT_FLOAT_EQ(reel->AniMoveSpeed, 10.0f);
    // Every picture moved in that frame; then the whole reel rests.
    EXPECT_FLOAT_EQ(Y(4), 200.0f - 31.25f);
    Run(1.0f, kReelStep);
    EXPECT_FLOAT_EQ(Y(0), -31.25f);
    EXPECT_FLOAT_EQ(Y(4), 200.0f - 31.25f);
}

TEST_F(WidgetDrawReelTest, AResultPictureThatJumpsTheStopWindowLoopsOnceMore) {
    Make(100);
    // Picture 5 starts at 100 and falls 31.25 a frame: -25, then -56.25,
    // over the 20-unit window.
    reel->DrawFun(0, 5);
    reel->EndFun();
    Frame(kReelStep);  // reel 0 sets off at once
    ASSERT_FALSE(reel->isStopUpdatePos);
    bool jumped = false;
    int wraps = 0;
    float last = Y(5);
    for (int i = 0; i < 200 && !reel->isStopUpdatePos; ++i) {
        Frame(kReelStep);
        const float y = Y(5);
        if (last > -30.0f && y < -50.0f) jumped = true;
        if (y > last) ++wraps;
        last = y;
    }
    EXPECT_TRUE(jumped);
    EXPECT_EQ(wraps, 1);
    ASSERT_TRUE(reel->isStopUpdatePos);
    // 168.75 after the wrap, then -50 after seven frames: inside, both
    // bounds included.
    EXPECT_FLOAT_EQ(Y(5), -50.0f);
}

TEST_F(WidgetDrawReelTest, ANewDrawReplacesTheOneStillRunning) {
    Make(100);
    reel->DrawFun(3, 0);
    const auto first = reel->SpeedRoutine();
    reel->DrawFun(0, 2);
    platform::RoutineScheduler& routines = platform::RoutineScheduler::GetInstance();
    EXPECT_FALSE(routines.IsRunning(first));
    EXPECT_TRUE(routines.IsRunning(reel->SpeedRoutine()));
    Frame(kReelStep);
    Frame(kReelStep);
    // The new draw's reel number counts: it moves at once.
    EXPECT_FLOAT_EQ(Y(0), -31.25f);
}

TEST_F(WidgetDrawReelTest, ASecondSetOfPicturesKeepsTheFirstButTakesTheNumberAndGrid) {
    Make(100);
    auto others = Pictures();
    others.pop_back();
    reel->AddArardImgArr(3, others, 50);
    EXPECT_EQ(reel->ArardImgArr.size(), 6u);
    EXPECT_EQ(reel->AniPosV3.front(), (Vector3{0, 200, 0}));
    EXPECT_EQ(reel->m_nIndex, 3);
    EXPECT_FLOAT_EQ(reel->m_fGridHeight, 50.0f);
}

TEST_F(WidgetDrawReelTest, TooFewPicturesAreRefusedAndAGoneReelEndsItsRoutine) {
    CapturedLog log;
    auto loose = platform::GameObject::Create("Loose");
    auto& small = loose->AddComponent<ScollToDrawCtrl>();
    small.AddArardImgArr(1, {platform::GameObject::Create("a"), platform::GameObject::Create("b")}, 100);
    EXPECT_TRUE(small.ArardImgArr.empty());
    EXPECT_TRUE(log.Contains("at least 4 pictures"));
    small.DrawFun(0, 0);
    Frame(kReelStep);

    Make(100);
    reel->DrawFun(1, 0);
    const auto routine = reel->SpeedRoutine();
    EXPECT_EQ(Obj("Reel").RemoveComponents<ScollToDrawCtrl>(), 1);
    Run(1.0f, kReelStep);
    EXPECT_FALSE(platform::RoutineScheduler::GetInstance().IsRunning(routine));
}

}  // namespace
}  // namespace tolvane::test
