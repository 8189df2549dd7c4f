/*
 * Checks the small scene behaviours frame by frame: a test adds a component to an object, sets its
 * fields, advances time by a chosen step in seconds and compares the visible result, such as
 * activity, texture offset, position or rotation. The texture tests share the fixture's materials
 * list, which AnimatedSheet fills and Offset reads, so AnimatedSheet has to run first. Some steps
 * are binary fractions such as 0.125 and 0.25, whose sums are exact in floating point and can be
 * compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnvTestSupport.h"
#include "environment/SceneTriggers.h"
#include "environment/SmallBehaviours.h"
#include "platform/AssetBundle.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/SceneComponents.h"

namespace tolvane::test {
namespace {

using platform::Vector2;
using platform::Vector3;

class SmallBehavioursTest : public EnvFixture {
protected:
    // An object with a renderer of two materials and a texture animation.
    UVAnimCtrl& AnimatedSheet(const std::string& name) {
        auto obj = Root(name);
        auto& renderer = obj->AddComponent<platform::MeshRenderer>();
        renderer.setSharedMaterials({std::make_shared<platform::Material>(), std::make_shared<platform::Material>()});
        // Read back from the renderer, so the tests look at the materials it actually holds rather
        // than at the ones passed in.
        materials = renderer.sharedMaterials();
        auto& anim = obj->AddComponent<UVAnimCtrl>();
        return anim;
    }
    // Needs an offset that has already been written: at() does not create a missing entry, so a
    // sheet that has not animated yet must be checked through textureOffsets itself.
    Vector2 Offset(size_t i) const { return materials[i]->textureOffsets.at("_MainTex"); }

    // Belongs to the sheet made last; another AnimatedSheet call replaces the list, and Offset
    // then describes the newer sheet.
    std::vector<std::shared_ptr<platform::Material>> materials;
};

TEST_F(SmallBehavioursTest, ADelayKeepsItsObjectHiddenForItsTime) {
    auto obj = Root("fx");
    obj->AddComponent<Delay>().delayTime = 0.5f;
    std::vector<bool> shown;
    // Four steps of 0.125 add up to exactly 0.5, so the object must appear at index 3, in the
    // frame that reaches the delay and not in the one after it.
    for (int i = 0; i < 5; ++i) {
        Frame(0.125f);
        shown.push_back(obj->activeSelf());
    }
    // Hidden at the first frame; shown once 0.5 s of frames have passed.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(SmallBehavioursTest, TheDefaultSheetTakesPointEightSecondsARowAndThreePointTwoASheet) {
    UVAnimCtrl& anim = AnimatedSheet("sheet");
    anim.loop = false;
    // Frames of 0.2 s: a row is 4 frames, the sheet 16.
    std::vector<Vector2> offsets;
    for (int i = 0; i < 20; ++i) {
        Frame(0.2f);
        offsets.push_back(Offset(0));
    }
    // The creation step set every material to one cell of the sheet.
    EXPECT_EQ(materials[0]->textureScales.at("_MainTex"), (Vector2{0.25f, 0.25f}));
    // The second material is checked as well, because the animation has to treat all materials of
    // the renderer alike.
    EXPECT_EQ(materials[1]->textureScales.at("_MainTex"), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(offsets[0], (Vector2{0.25f, 0.0f}));
    EXPECT_EQ(offsets[2], (Vector2{0.75f, 0.0f}));
    EXPECT_EQ(offsets[3], (Vector2{1.0f, 0.25f}));  // 0.8 s ends row 0
    EXPECT_EQ(offsets[4], (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(offsets[15], (Vector2{1.0f, 1.0f}));  // 3.2 s ends the sheet
    EXPECT_EQ(offsets[19], offsets[15]);            // and it stops there
    EXPECT_EQ(Offset(1), Offset(0));
    // stepy counts finished rows, so it rests at 4 once a sheet without loop has ended.
    EXPECT_EQ(anim.stepy, 4.0f);
}

TEST_F(SmallBehavioursTest, ALoopingSheetStartsAgainFromTheFirstRow) {
    UVAnimCtrl& anim = AnimatedSheet("sheet");
    // Sixteen frames finish the four rows but do not wrap yet; the reset to row 0 comes with the
    // seventeenth.
    for (int i = 0; i < 16; ++i) Frame(0.2f);
    EXPECT_EQ(anim.stepy, 4.0f);
    Frame(0.2f);
    EXPECT_EQ(anim.stepy, 0.0f);
    EXPECT_EQ(Offset(0).y, 0.0f);
}

TEST_F(SmallBehavioursTest, AScrollingTextureWithoutLoopStopsOnceAnOffsetLeavesMinusOneToOne) {
    for (const bool loop : {false, true}) {
        materials.clear();
        UVAnimCtrl& anim = AnimatedSheet(loop ? "looping" : "once");
        anim.isOffset = true;
        anim.loop = loop;
        // Without loop x runs 0.3, 0.6, 0.9, 1.2 and then stays: the step that passes 1 is still
        // applied, and the following ones are not.
        anim.ox = 0.3f;
        std::vector<float> xs;
        for (int i = 0; i < 6; ++i) {
            // Called directly instead of through Frame, so one call is one scroll step and the
            // object from the earlier pass is not advanced along with it.
            anim.UpdateFrame();
            xs.push_back(Offset(0).x);
        }
        if (!loop) {
            EXPECT_NEAR(xs[3], 1.2f, 1e-5f);
            EXPECT_EQ(xs[4], xs[3]);
            EXPECT_EQ(xs[5], xs[3]);
        } else {
            EXPECT_NEAR(xs[4], 0.5f, 1e-5f);  // 1.2 wrapped to 0.2, then + 0.3
            EXPECT_NEAR(xs[5], 0.8f, 1e-5f);
        }
    }
}

// A scrolling texture placed by a scene travels in its bundle with its
// scroll step, and the placed copy scrolls by it every frame.
TEST_F(SmallBehavioursTest, AScrollingTextureShippedInASceneBundleScrollsByItsStep) {
    // The kinds are registered before the bundle is written and loaded, since both directions have
    // to handle UVAnimCtrl.
    RegisterSceneTriggerBundleKinds();
    auto water = platform::GameObject::Create("river");
    auto& shipped = water->AddComponent<UVAnimCtrl>();
    shipped.isOffset = true;
    shipped.ox = 0.25f;
    shipped.oy = -0.125f;
    const std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*water).Finish();
    std::string why;
    const auto bundle = platform::AssetBundle::LoadFromMemory(bytes, &why);
    ASSERT_TRUE(bundle && bundle->mainAsset() && bundle->mainAsset()->gameObject) << why;
    auto placed = platform::GameObject::Instantiate(*bundle->mainAsset()->gameObject);
    // Makes the copy part of the scene, so that Frame reaches it.
    platform::SceneObjects::Add(placed);
    const UVAnimCtrl* anim = placed->GetComponent<UVAnimCtrl>();
    ASSERT_TRUE(anim);
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    // The object has no renderer, so the scroll is read from the component itself: three frames
    // give 3 * 0.25 = 0.75 and 3 * -0.125 = -0.375.
    EXPECT_EQ(anim->offsetX, 0.75f);
    EXPECT_EQ(anim->offsetY, -0.375f);
}

TEST_F(SmallBehavioursTest, ADisabledAnimationSwitchesItselfOffUntilEnabledAgain) {
    UVAnimCtrl& anim = AnimatedSheet("sheet");
    anim.setIsEnable(false);
    Frame(0.05f);
    EXPECT_FALSE(anim.enabled);
    // An empty map shows that no offset was written at all, which is stronger than finding an
    // offset of zero.
    EXPECT_TRUE(materials[0]->textureOffsets.empty());
    anim.setIsEnable(true);
    EXPECT_TRUE(anim.enabled);
    // 0.3 s lies between one cell time of 0.2 s and two, so the sheet advances by a single cell.
    Frame(0.3f);
    EXPECT_EQ(Offset(0).x, 0.25f);
}

TEST_F(SmallBehavioursTest, ABillboardTurnsOnlyAboutTheVerticalUnlessItLooksAtTheCamera) {
    auto camera = std::make_shared<platform::Camera>();
    platform::Camera::SetMain(camera);
    auto obj = Root("sign");
    auto& board = obj->AddComponent<MyBillBoard>();
    obj->transform().position = Vector3{0.0f, 1.0f, 5.0f};
    camera->position = Vector3{0.0f, 1.0f, 0.0f};
    Frame(0.1f);
    const auto level = obj->transform().rotation;
    // The sign faces along the line from the camera to itself, not back towards the camera.
    EXPECT_EQ(obj->transform().forward(), (Vector3{0.0f, 0.0f, 1.0f}));
    // Only the camera's height changes, so a board that turns about the vertical must keep its
    // rotation.
    camera->position = Vector3{0.0f, 30.0f, 0.0f};
    Frame(0.1f);
    EXPECT_EQ(obj->transform().rotation, level);

    board.isLookAtCamera = true;
    // The camera is now 5 above and 5 in front of the sign, so the direction to the sign is (0,
    // -5, 5), or about (0, -0.707, 0.707) at unit length.
    camera->position = Vector3{0.0f, 6.0f, 0.0f};
    Frame(0.1f);
    const Vector3 f = obj->transform().forward();
    EXPECT_NEAR(f.y, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-4f);
}

TEST_F(SmallBehavioursTest, AFollowerKeepsItsOffsetAfterTheFrameAndStaysWithoutATarget) {
    auto leader = Root("leader");
    auto obj = Root("follower");
    auto& follow = obj->AddComponent<FollowObject>();
    follow.offset = Vector3{0.0f, 2.0f, 0.0f};
    Frame(0.1f);
    // Without a target the offset alone must not move the object.
    EXPECT_EQ(obj->transform().position, Vector3::zero);
    follow.target = leader;
    leader->transform().position = Vector3{3.0f, 0.0f, 1.0f};
    Frame(0.1f);
    EXPECT_EQ(obj->transform().position, (Vector3{3.0f, 2.0f, 1.0f}));
}

}  // namespace
}  // namespace tolvane::test
