#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WidgetFixture.h"
#include "character/LogicCommon.h"
#include "frame/GameData.h"
#include "platform/Camera.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "platform/UIWidgets.h"
#include "ui/UICheckBtnPosCtrl.h"
#include "ui/UIPosAdapt.h"
#include "ui/UIScrollViewAdapt.h"
#include "ui/UISpriteAdapt.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

constexpr float kFitStep = 0.0625f;

// A UI root with a background sprite that carries the fitting component and
// an icon that follows its scale.
class WidgetScreenFitTest : public WidgetTest {
protected:
    void Make(int32_t screenW, int32_t screenH, int32_t activeHeight, int32_t bgW, int32_t bgH) {
        platform::Screen::width = screenW;
        platform::Screen::height = screenH;
        Build("FitWindow", {
                               W("Background", UIWidgetKind::Sprite, "", "bg"),
                               W("Icon", UIWidgetKind::Sprite, "", "icon"),
                           });
        root->AddComponent<platform::UIRoot>().activeHeight = activeHeight;
        background = &Get<platform::UISprite>("Background");
        background->width = bgW;
        background->height = bgH;
        adapt = &Obj("Background").AddComponent<UISpriteAdapt>();
    }

    platform::UISprite* background = nullptr;
    UISpriteAdapt* adapt = nullptr;
};

TEST_F(WidgetScreenFitTest, TheBackgroundIsScaledOnceToCoverTheScreen) {
    struct Case {
        int32_t screenW, screenH, activeHeight;
        int32_t unitsW, unitsH;
        int32_t fittedW, fittedH;
        float scale;
    };
    const std::vector<Case> cases = {
        // Larger one way: shrink the design scale to the screen.
        {1152, 2560, 1280, 576, 1280, 900, 1600, 0.8f},
        // Smaller both ways: grow by the larger ratio.
        {1440, 2560, 2560, 1440, 2560, 1440, 2560, 2.0f},
        // Units are ceilings: 1081 x 2560 under 1280 is 540.5 x 1280.
        {1081, 2560, 1280, 541, 1280, 958, 1704, 541.0f / 720.0f},
    };
    for (const Case& c : cases) {
        ResetProcessState();
        Make(c.screenW, c.screenH, c.activeHeight, 720, 1280);
        Frame(kFitStep);
        EXPECT_EQ(adapt->mRealScreenWidth, c.unitsW) << c.screenW;
        EXPECT_EQ(adapt->mRealScreenHeight, c.unitsH) << c.screenW;
        EXPECT_EQ(background->width, c.fittedW) << c.screenW;
        EXPECT_EQ(background->height, c.fittedH) << c.screenW;
        EXPECT_FLOAT_EQ(adapt->GetSpriteScale(), c.scale) << c.screenW;
        EXPECT_TRUE(adapt->m_AdaptFinish);
        // Done once: a later change of the sprite stays.
        background->width = 10;
        Frame(kFitStep);
        EXPECT_EQ(background->width, 10);
    }
}

TEST_F(WidgetScreenFitTest, ABackgroundOfExactlyTheScreenSizeIsLookedAtEveryFrame) {
    Make(1152, 2560, 1280, 576, 1280);
    for (int i = 0; i < 5; ++i) Frame(kFitStep);
    EXPECT_FALSE(adapt->m_AdaptFinish);
    EXPECT_EQ(background->width, 576);
    background->width = 720;
    Frame(kFitStep);
    EXPECT_TRUE(adapt->m_AdaptFinish);
    EXPECT_EQ(background->width, 900);
}

TEST_F(WidgetScreenFitTest, NoScreenSizeYetChangesNothingUntilThePlatformReportsOne) {
    Make(0, 0, 1280, 720, 1280);
    Frame(kFitStep);
    Frame(kFitStep);
    EXPECT_FALSE(adapt->m_AdaptFinish);
    EXPECT_EQ(adapt->mRealScreenHeight, 0);
    EXPECT_EQ(background->width, 720);
    EXPECT_FLOAT_EQ(adapt->m_fScale, 1.0f);
    platform::Screen::width = 1152;
    platform::Screen::height = 2560;
    Frame(kFitStep);
    EXPECT_TRUE(adapt->m_AdaptFinish);
    EXPECT_EQ(background->width, 900);
}

TEST_F(WidgetScreenFitTest, AnAtlasSpriteKeepsTheWidthItsPictureNeeds) {
    Make(1152, 2560, 1280, 720, 1280);
    auto atlas = std::make_shared<platform::UIAtlas>("bgAtlas");
    platform::UISpriteData entry;
    entry.name = "bg";
    entry.width = 1600;
    entry.height = 1280;
    atlas->spriteList.push_back(entry);
    background->atlas = atlas;
    Frame(kFitStep);
    // 0.8 x 1280 / 1280 x 1600 = 1280, wider than 900.
    EXPECT_EQ(background->width, 1280);
    EXPECT_EQ(background->height, 1600);
}

TEST_F(WidgetScreenFitTest, FollowersTakeTheScaleTimesTheirDesignPosition) {
    Make(1152, 2560, 1280, 720, 1280);
    platform::GameObject& icon = Obj("Icon");
    icon.transform().position = {100, 50, 10};
    auto& follow = icon.AddComponent<UIPosAdapt>();
    follow.m_pSpriteAdapt = adapt;
    Frame(kFitStep);
    Frame(kFitStep);
    EXPECT_EQ(icon.transform().position, (Vector3{80, 40, 8}));
    // Moved away, it is put back.
    icon.transform().position = {1, 1, 1};
    Frame(kFitStep);
    EXPECT_EQ(icon.transform().position, (Vector3{80, 40, 8}));
}

TEST_F(WidgetScreenFitTest, AFollowerOfAGoneBackgroundStaysWhereItIs) {
    Make(1152, 2560, 1280, 720, 1280);
    platform::GameObject& icon = Obj("Icon");
    icon.transform().position = {100, 50, 0};
    auto& follow = icon.AddComponent<UIPosAdapt>();
    follow.m_pSpriteAdapt = adapt;
    Frame(kFitStep);
    platform::GameObject::Destroy(Obj("Background").shared_from_this());
    EXPECT_FALSE(follow.m_pSpriteAdapt);
    icon.transform().position = {3, 3, 3};
    Frame(kFitStep);
    EXPECT_EQ(icon.transform().position, (Vector3{3, 3, 3}));
}

TEST_F(WidgetScreenFitTest, AFollowerOfScaleOneNeverMoves) {
    Make(1440, 2560, 2560, 1440, 2560);  // exactly the screen: the scale stays 1
    platform::GameObject& icon = Obj("Icon");
    icon.transform().position = {100, 50, 0};
    auto& follow = icon.AddComponent<UIPosAdapt>();
    follow.m_pSpriteAdapt = adapt;
    Frame(kFitStep);
    EXPECT_FLOAT_EQ(adapt->m_fScale, 1.0f);
    icon.transform().position = {7, 7, 7};
    Frame(kFitStep);
    EXPECT_EQ(icon.transform().position, (Vector3{7, 7, 7}));
}

TEST_F(WidgetScreenFitTest, TheScrollViewClipsToTheSpriteSize) {
    Build("ListWindow", {
                            W("List", UIWidgetKind::ScrollView, ""),
                            W("Frame", UIWidgetKind::Sprite, ""),
                        });
    auto& panel = Obj("List").AddComponent<platform::UIPanel>();
    panel.baseClipRegion = {10, 20, 300, 400};
    auto& fit = Obj("List").AddComponent<UIScrollViewAdapt>();
    Frame(kFitStep);
    EXPECT_EQ(panel.baseClipRegion, (platform::Vector4{10, 20, 300, 400})) << "no sprite: nothing";
    fit.m_pSprite = &Get<platform::UISprite>("Frame");
    Get<platform::UISprite>("Frame").width = 500;
    Get<platform::UISprite>("Frame").height = 600;
    Frame(kFitStep);
    EXPECT_EQ(panel.baseClipRegion, (platform::Vector4{10, 20, 500, 600}));
}

TEST_F(WidgetScreenFitTest, TheCheckButtonShiftHappensOnceOnly) {
    // The UI camera the frame finds by name.
    auto cameras = platform::GameObject::Create("Cameras");
    auto cameraObj = platform::GameObject::Create("GameMainUICamera");
    cameraObj->AddComponent<platform::SceneCamera>();
    cameraObj->transform().SetParent(&cameras->transform());
    platform::SceneObjects::Add(cameras);
    ASSERT_NE(GameData::GetInstance().GetGameMainUICamera(), nullptr);

    Build("CheckWindow", {W("Btn", UIWidgetKind::Button, "", "btn")});
    platform::GameObject& btn = Obj("Btn");
    btn.transform().position = {10, 20, 0};
    auto& shift = btn.AddComponent<UICheckBtnPosCtrl>();
    shift.m_vecPos = {0, -60, 0};
    Frame(kFitStep);
    EXPECT_FALSE(shift.m_bIsCheck) << "waits for the platform's position";
    EXPECT_EQ(btn.transform().position, (Vector3{10, 20, 0}));

    LogicCommon::Instance().SetBtnCheckPos(1, 2, 3, 100, 50, nullptr);
    Frame(kFitStep);
    EXPECT_EQ(btn.transform().position, (Vector3{10, -40, 0}));
    LogicCommon::Instance().SetBtnCheckPos(4, 5, 6, 200, 80, nullptr);
    Frame(kFitStep);
    Frame(kFitStep);
    EXPECT_EQ(btn.transform().position, (Vector3{10, -40, 0}));
}

TEST_F(WidgetScreenFitTest, WithoutAUICameraTheCheckIsSpentWithoutAShift) {
    Build("CheckWindow", {W("Btn", UIWidgetKind::Button, "", "btn")});
    platform::GameObject& btn = Obj("Btn");
    auto& shift = btn.AddComponent<UICheckBtnPosCtrl>();
    shift.m_vecPos = {0, -60, 0};
    const Vector3 placed = btn.transform().position;
    LogicCommon::Instance().SetBtnCheckPos(1, 2, 3, 100, 50, nullptr);
    Frame(kFitStep);
    EXPECT_TRUE(shift.m_bIsCheck);
    EXPECT_EQ(btn.transform().position, placed);
}

}  // namespace
}  // namespace tolvane::test
