/*
 * Checks how follow cameras draw one model each, take over the role camera's view and disappear
 * with their model, and that zooming reaches the cameras kept in step. The fixture builds the
 * named cameras as scene objects and lets the game data look them up, so they must exist before
 * that call. The tests then create follow cameras for small models and drive them by hand, through
 * the notice sent before a camera culls and through Update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "environment/CameraZoom.h"
#include "environment/PlayerCamera.h"
#include "frame/GameData.h"
#include "platform/CameraRender.h"
#include "platform/CameraViews.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

// The persistent cameras of the game data: main, role, second layer and the
// follow camera template, found by name as at start.
class PlayerCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        // The screen size enters the projection to pixels, so it is fixed for the comparison of
        // the two cameras.
        platform::Screen::width = 800;
        platform::Screen::height = 600;
        main = Camera("GameMainCamera");
        roleCamera = Camera("GameMainCamera_Role");
        layer2 = Camera("GameMainCamera_Layer2");
        auto prefab = Root("FollowCameras");
        prefab->AddComponent<platform::SceneCamera>();
        // Comes last because it finds the cameras and the follow camera template by name among the
        // objects added above.
        GameData::GetInstance().FindGamePersistObject();
    }
    void TearDown() override { platform::ResetProcessState(); }

    std::shared_ptr<platform::GameObject> Root(const std::string& name) {
        auto object = platform::GameObject::Create(name);
        platform::SceneObjects::Add(object);
        return object;
    }
    // The returned pointer does not own the camera. It stays valid because Root leaves the object
    // with the scene objects.
    platform::SceneCamera* Camera(const std::string& name) {
        auto& camera = Root(name)->AddComponent<platform::SceneCamera>();
        camera.orthographic = true;
        camera.position = {0.0f, 0.0f, -10.0f};
        return &camera;
    }
    // The renderer sits on a child, so a test can see whether a layer change reaches below the
    // root.
    std::shared_ptr<platform::GameObject> Model(const std::string& name) {
        auto model = Root(name);
        auto mesh = platform::GameObject::Create(name + "_mesh");
        mesh->AddComponent<platform::MeshRenderer>();
        mesh->transform().SetParent(&model->transform());
        return model;
    }

    platform::SceneCamera* main = nullptr;
    platform::SceneCamera* roleCamera = nullptr;
    platform::SceneCamera* layer2 = nullptr;
};

TEST_F(PlayerCameraTest, EachFollowCameraDrawsOnlyItsOwnModel) {
    const auto a = Model("heroA");
    const auto b = Model("heroB");
    PlayerCamera* camA = PlayerCamera::CreatePlayerFollowCam(a, "_cam");
    PlayerCamera* camB = PlayerCamera::CreatePlayerFollowCam(b, "_cam");
    ASSERT_NE(camA, nullptr);
    ASSERT_NE(camB, nullptr);
    // The first camera created stays the instance when a second one follows.
    EXPECT_EQ(PlayerCamera::GetInstance(), camA);
    EXPECT_EQ(camA->gameObject().name, "heroA_cam");
    EXPECT_TRUE(camA->gameObject().activeSelf());
    // Layers are switched just before each camera culls: its own model goes to the visible layer
    // and the others to the hidden one, children included. The models share these layers, so the
    // switch has to be made anew for each camera.
    platform::CameraPreCull::Notify(*camA->cam);
    EXPECT_EQ(a->layer, PlayerCamera::eLayer_CameraFollow);
    EXPECT_EQ(a->transform().GetChild(0).gameObject().layer, PlayerCamera::eLayer_CameraFollow);
    EXPECT_EQ(b->layer, PlayerCamera::eLayer_NotRender_CameraFollow);
    EXPECT_EQ(b->transform().GetChild(0).gameObject().layer, PlayerCamera::eLayer_NotRender_CameraFollow);
    platform::CameraPreCull::Notify(*camB->cam);
    EXPECT_EQ(a->layer, PlayerCamera::eLayer_NotRender_CameraFollow);
    EXPECT_EQ(b->layer, PlayerCamera::eLayer_CameraFollow);
    // The main camera changes nothing.
    platform::CameraPreCull::Notify(*main);
    EXPECT_EQ(b->layer, PlayerCamera::eLayer_CameraFollow);
}

TEST_F(PlayerCameraTest, TheFollowCameraTakesTheRoleCamerasSizeAndShiftsByTheScreenGapAndGoesWithItsModel) {
    auto hero = Model("hero");
    roleCamera->orthographicSize = 7.0f;
    // Moves the main camera off the role camera, which stands at x 0 and y 0; with no gap the
    // expected shift would be zero and prove nothing.
    main->position = {2.0f, 1.0f, -10.0f};
    PlayerCamera* follow = PlayerCamera::CreatePlayerFollowCam(hero, "_cam");
    ASSERT_NE(follow, nullptr);
    follow->vUpOffset = {0.0f, PlayerCamera::WORLD_OFFSET, 0.0f};
    follow->Update();
    EXPECT_FLOAT_EQ(follow->cam->orthographicSize, 7.0f);
    using platform::CameraProjection;
    const Vector3 P = hero->transform().position;
    const Vector3 M = CameraProjection::WorldToScreenPoint(*main, P);
    const Vector3 R = CameraProjection::WorldToScreenPoint(*roleCamera, P);
    const float Rx = CameraProjection::WorldToScreenPoint(*roleCamera, P + follow->vRightOffset).x;
    const float Uy = CameraProjection::WorldToScreenPoint(*roleCamera, P + follow->vUpOffset).y;
    // Turns the pixel gap between the two cameras into world units. Rx - R.x is how many pixels
    // WORLD_OFFSET covers in the role camera, so the gap is divided by it and multiplied by
    // WORLD_OFFSET. The y line does the same along the up offset.
    const float kx = (M.x - R.x) * PlayerCamera::WORLD_OFFSET / (Rx - R.x);
    const float ky = (M.y - R.y) * PlayerCamera::WORLD_OFFSET / (Uy - R.y);
    EXPECT_NEAR(follow->cam->position.x, roleCamera->position.x + kx * PlayerCamera::RIGHT, 1e-4f);
    EXPECT_NEAR(follow->cam->position.y, roleCamera->position.y + ky * PlayerCamera::UP, 1e-4f);
    // A follow camera whose model is gone removes itself.
    std::weak_ptr<platform::GameObject> object = follow->gameObject().shared_from_this();
    // Both the scene's reference and the test's own have to go before the model counts as gone.
    platform::SceneObjects::Remove(hero.get());
    hero.reset();
    follow->Update();
    EXPECT_TRUE(object.expired());
    EXPECT_TRUE(PlayerCamera::PlayerCameras().empty());
}

TEST_F(PlayerCameraTest, TheZoomKeepsTheRoleAndSecondLayerCamerasInStep) {
    auto& zoom = main->gameObject().AddComponent<CameraZoom>();
    zoom.SetUp();
    zoom.SetCameraZoom(13.0f);
    // The zoom value is used directly as the orthographic size.
    EXPECT_FLOAT_EQ(main->orthographicSize, 13.0f);
    EXPECT_FLOAT_EQ(roleCamera->orthographicSize, 13.0f);
    EXPECT_FLOAT_EQ(layer2->orthographicSize, 13.0f);
}

}  // namespace
}  // namespace tolvane::test
