#include <gtest/gtest.h>

#include <memory>

#include "FrameFixture.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Screen.h"

namespace tolvane {
namespace {

// The main camera above the origin looking straight down, the mouse at the
// screen's centre, and a small ground box only under the centre: a pick
// through the centre hits it, a pick through a corner does not.
class GameMainPickingTest : public test::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        platform::Screen::width = 800;
        platform::Screen::height = 600;
        cameraObject = platform::GameObject::Create("GameMainCamera");
        auto& camera = cameraObject->AddComponent<platform::SceneCamera>();
        camera.position = {0.0f, 50.0f, 0.0f};
        camera.rotation = platform::Quaternion::Euler(90.0f, 0.0f, 0.0f);
        GameData::GetInstance().SetGameMainCamera(&camera);
        platform::Input::SetMousePosition({400.0f, 300.0f, 0.0f});
        auto ground = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, -0.5f, 0.0f},
                                                              platform::Vector3{2.0f, 1.0f, 2.0f});
        ground->layer = GameMain::eLayer_Terrain;
        platform::Physics::AddCollider(ground);
    }
    void TearDown() override {
        platform::Physics::ClearColliders();
        platform::Input::Reset();
        FrameFixture::TearDown();
    }
    static platform::Touch Finger(float x, float y) {
        platform::Touch touch;
        touch.position = {x, y};
        return touch;
    }
    static bool PickedGround() {
        GameMain& game = GameMain::GetInstance();
        game.ProcessRayCheck();
        return game.m_curPickResult && game.m_curPickResult->bPickTerrain;
    }

    std::shared_ptr<platform::GameObject> cameraObject;
};

TEST_F(GameMainPickingTest, OneTouchCastsThroughTheFingerAndTwoThroughTheMouse) {
    EXPECT_TRUE(PickedGround()) << "no touch: the mouse";
    platform::Input::SetTouches({Finger(5.0f, 5.0f)});
    EXPECT_FALSE(PickedGround()) << "one touch: the finger at the corner";
    platform::Input::SetTouches({Finger(5.0f, 5.0f), Finger(10.0f, 10.0f)});
    EXPECT_TRUE(PickedGround()) << "two touches: the mouse again";
    EXPECT_NEAR(GameMain::GetInstance().m_curPickResult->CurPickPos.y, 0.0f, 1e-4f);
}

TEST_F(GameMainPickingTest, AMissLeavesTheZeroPoint) {
    platform::Input::SetMousePosition({10.0f, 10.0f, 0.0f});
    EXPECT_FALSE(PickedGround());
    const auto& pick = *GameMain::GetInstance().m_curPickResult;
    EXPECT_FLOAT_EQ(pick.CurPickPos.x, 0.0f);
    EXPECT_FLOAT_EQ(pick.CurPickPos.z, 0.0f);
    EXPECT_EQ(pick.GetHitLayer(), -1);
}

}  // namespace
}  // namespace tolvane
