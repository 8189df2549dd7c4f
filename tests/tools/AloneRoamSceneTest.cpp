/*
 * Plays a small roaming scene and checks how a role, its camera, its map mark and a following
 * light react to keys, panel buttons and missing parts. Keys go through the role's Update, which
 * looks for ground at the next step and then sends the navigation agent and changes the animation.
 * Panel buttons go through OnGUI, which changes the role's materials or the mode of the main
 * camera controller, and that mode in turn decides whether the movement keys work. The follow
 * camera, the controller singleton, input, physics and screen elements are shared by the process,
 * so the fixture resets them around its tests, and Awake runs only after the role has its
 * components.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "environment/GameMainCamera.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/OnScreenGui.h"
#include "platform/Physics.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "testsupport/CapturedLog.h"
#include "tools/AloneLightRoundPlayer.h"
#include "tools/AloneRoamMainPlayerAI.h"
#include "tools/AloneRoamMapMarkCtrl.h"

namespace tolvane::test {
namespace {

using platform::Input;
using platform::KeyCode;
using platform::OnScreenGui;
using platform::Vector3;

// A roaming scene: flat ground on the terrain layer, the role at the origin
// with its agent, animations and two renderers (one on a child), and the
// mark template. The camera is made by the role (it faces +z).
class AloneRoamSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        // The box is 1 high with its centre at -0.5, so its top is at y 0 where the role stands.
        // It reaches 500 units from the origin along x and z.
        auto ground = std::make_shared<platform::BoxCollider>(Vector3{0.0f, -0.5f, 0.0f}, Vector3{1000, 1, 1000});
        ground->layer = 30;
        platform::Physics::AddCollider(ground);

        role = platform::GameObject::Create("role");
        platform::SceneObjects::Add(role);
        agent = &role->AddComponent<platform::NavMeshAgent>();
        animation = &role->AddComponent<platform::Animation>();
        animation->AddClip("stand", 1.0f);
        animation->AddClip("warn", 1.0f);
        auto& body = role->AddComponent<platform::MeshRenderer>();
        body.setSharedMaterials({std::make_shared<platform::Material>(), std::make_shared<platform::Material>()});
        auto child = platform::GameObject::Create("weapon");
        child->transform().SetParent(&role->transform());
        child->AddComponent<platform::MeshRenderer>().setSharedMaterials({std::make_shared<platform::Material>()});
        // These are the very material objects the renderers share, so a tint or shader set through
        // the renderers shows up here. If the role worked on copies, the checks on this list would
        // see no change.
        materials = {body.sharedMaterials()[0], body.sharedMaterials()[1],
                     child->GetComponent<platform::MeshRenderer>()->sharedMaterials()[0]};

        ai = &role->AddComponent<AloneRoamMainPlayerAI>();
        // Awake replaces this template with a copy, so after SetUp the field refers to the copy.
        ai->MapMark = platform::GameObject::Create("MapMark");
        ai->Awake();
        Input::SetMousePosition(Vector3{1000.0f, 100.0f, 0.0f});  // away from the panel
    }
    void TearDown() override { platform::ResetProcessState(); }

    void Frame() {
        // Only the role runs. The camera controller is not updated and nothing moves the role
        // along the agent's path, so its position stays where a test puts it; tests of the panel
        // call OnGUI themselves.
        ai->Update();
        Input::EndFrame();
    }

    std::shared_ptr<platform::GameObject> role;
    platform::NavMeshAgent* agent = nullptr;
    platform::Animation* animation = nullptr;
    AloneRoamMainPlayerAI* ai = nullptr;
    std::vector<std::shared_ptr<platform::Material>> materials;
};

TEST_F(AloneRoamSceneTest, TheRoleMakesATaggedCameraWithAnEditorController) {
    // FollowCamera is a static weak reference, so it has to be locked and can come back empty once
    // the camera object is gone.
    const auto camera = AloneRoamMainPlayerAI::FollowCamera.lock();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name, "Main Camera");
    EXPECT_EQ(camera->tag, "MainCamera");
    auto* controller = camera->GetComponent<GameMainCamera>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->bForEditor);
    EXPECT_EQ(controller->player.lock(), role);
    EXPECT_EQ(GameMainCamera::getSingleton(), controller);
    // The mark is a copy in the scene, not the template.
    ASSERT_NE(ai->MapMark, nullptr);
    EXPECT_EQ(ai->MapMark->name, "MapMark(Clone)");
}

TEST_F(AloneRoamSceneTest, TheRoleFollowsTheMainCameraElseTheUiCameraByName) {
    struct Case {
        const char* name;
        bool main;
    };
    for (const Case c : {Case{"SceneCam", true}, Case{"GameMainUIamera", false}}) {
        SCOPED_TRACE(c.name);
        // Drops the camera that SetUp's role made; otherwise it could be found in place of the one
        // under test.
        platform::ResetProcessState();
        auto cameraObject = platform::GameObject::Create(c.name);
        auto& camera = cameraObject->AddComponent<platform::SceneCamera>();
        platform::SceneObjects::Add(cameraObject);
        // The pointer shares ownership with the camera object but points at its component, so
        // whoever holds the camera keeps the whole object alive. In the other case no main camera
        // is set, and only the object's name, spelled as above, leads to it.
        if (c.main) platform::Camera::SetMain(std::shared_ptr<platform::Camera>(cameraObject, &camera));
        auto other = platform::GameObject::Create("role2");
        other->AddComponent<platform::NavMeshAgent>();
        other->AddComponent<AloneRoamMainPlayerAI>().Awake();
        EXPECT_EQ(AloneRoamMainPlayerAI::FollowCamera.lock(), cameraObject);
        EXPECT_EQ(cameraObject->tag, "MainCamera");
        EXPECT_NE(cameraObject->GetComponent<GameMainCamera>(), nullptr);
    }
}

TEST_F(AloneRoamSceneTest, ReleasingWWhileDIsHeldKeepsTheRoleMovingRight) {
    Input::SetKey(KeyCode::W, true);
    Input::SetKey(KeyCode::D, true);
    Frame();
    // The camera faces +z, so W leads to +z and D to +x. The combined direction is normalised
    // before the step of 1.5 is applied, which leaves about 1.06 on each axis.
    const float diagonal = 1.5f / std::sqrt(2.0f);
    EXPECT_NEAR(agent->destination.x, diagonal, 0.0001f);
    EXPECT_NEAR(agent->destination.z, diagonal, 0.0001f);
    EXPECT_TRUE(animation->IsPlaying("warn"));

    Input::SetKey(KeyCode::W, false);
    // One key is still held, so the release must not stop the agent: the destination swings to 1.5
    // along x, counted from a role that has not moved.
    Frame();
    EXPECT_NEAR(agent->destination.x, 1.5f, 0.0001f);
    EXPECT_NEAR(agent->destination.z, 0.0f, 0.0001f);
    EXPECT_EQ(agent->stopCount, 0);

    Input::SetKey(KeyCode::D, false);
    // With the last key up, the agent is stopped and its destination set to the role's own place,
    // so no earlier target is left to walk to, and the animation fades back to standing.
    Frame();
    EXPECT_EQ(agent->stopCount, 1);
    EXPECT_EQ(agent->destination, role->transform().position);
    ASSERT_FALSE(animation->crossFades().empty());
    EXPECT_EQ(animation->crossFades().back().state, "stand");
}

TEST_F(AloneRoamSceneTest, AStepOffTheGroundDoesNotMoveTheRole) {
    // A step of 1.5 from here would end at x 501, past the edge of the ground at 500, so the agent
    // gets no destination at all.
    role->transform().position = Vector3{499.5f, 0.0f, 0.0f};
    Input::SetKey(KeyCode::D, true);
    Frame();
    EXPECT_EQ(agent->destinationCount, 0);
}

TEST_F(AloneRoamSceneTest, KeysDoNothingWhileTheMouseIsOverThePanel) {
    ai->ShowMenu = true;
    const float screenTop = static_cast<float>(platform::Screen::height);
    struct Case {
        Vector3 mouse;
        bool moves;
    };
    // The panel covers x 200..400 and y 100..180 from the top of the screen.
    const Case cases[] = {{{250.0f, screenTop - 120.0f, 0.0f}, false},
                          {{399.0f, screenTop - 179.0f, 0.0f}, false},
                          {{250.0f, 120.0f, 0.0f}, true},
                          {{150.0f, screenTop - 120.0f, 0.0f}, true}};
    for (const Case& c : cases) {
        agent->destinationCount = 0;
        Input::SetMousePosition(c.mouse);
        Input::SetKey(KeyCode::W, true);
        Frame();
        EXPECT_EQ(agent->destinationCount > 0, c.moves) << c.mouse.x << "," << c.mouse.y;
        Input::SetKey(KeyCode::W, false);
        // The release is closed without running the role, so its handling of a released key does
        // not add to the next case.
        Input::EndFrame();
    }
}

TEST_F(AloneRoamSceneTest, KeysDoNothingInFreeFlightOrWhenTurnedOff) {
    Input::SetKey(KeyCode::W, true);
    GameMainCamera::getSingleton()->SetThisRoamMode(GameMainCamera::RoamMode::FullRoam);
    Frame();
    EXPECT_EQ(agent->destinationCount, 0);
    // Back to a mode in which the keys work, so that the second check depends on CanUseWASD alone.
    GameMainCamera::getSingleton()->SetThisRoamMode(GameMainCamera::RoamMode::Normal);
    ai->CanUseWASD = false;
    Input::SetKey(KeyCode::W, true);
    Frame();
    EXPECT_EQ(agent->destinationCount, 0);
}

TEST_F(AloneRoamSceneTest, AChangeOfTheAlphaAloneReTintsEveryMaterial) {
    Frame();  // the first frame applies the starting tint
    for (const auto& m : materials)
        EXPECT_EQ(m->colors.at("_Color"), (platform::Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1.0f}));
    // Emptying the recorded colours makes a second application visible, even one with the same
    // values.
    for (const auto& m : materials) m->colors.clear();
    Frame();  // unchanged: nothing is applied
    for (const auto& m : materials) EXPECT_FALSE(m->colors.contains("_Color"));

    // Red, green and blue stay at 200, so a comparison that left out the alpha would miss this
    // change. The byte is scaled by 255, so 128 becomes about 0.502.
    ai->PlayerColor.a = 128;
    Frame();
    for (const auto& m : materials) {
        ASSERT_TRUE(m->colors.contains("_Color"));
        EXPECT_FLOAT_EQ(m->colors.at("_Color").a, 128 / 255.0f);
    }
}

TEST_F(AloneRoamSceneTest, BothShaderButtonsSetTheSameShader) {
    ai->ShowMenu = true;
    for (const char* button : {"漫反射", "自发光"}) {
        SCOPED_TRACE(button);
        // Both buttons give the same shader, so without this the second could pass on the result
        // of the first.
        for (const auto& m : materials) m->shaderName = "Legacy";
        // The press is set before the screen frame begins, and the matching button takes it when
        // OnGUI draws it.
        OnScreenGui::Press(button);
        OnScreenGui::BeginFrame();
        ai->OnGUI();
        for (const auto& m : materials) EXPECT_EQ(m->shaderName, AloneRoamMainPlayerAI::kRoleShader);
    }
}

TEST_F(AloneRoamSceneTest, TheCameraButtonsSwitchTheMainControllerAndTheModeLine) {
    ai->ShowMenu = true;
    struct Case {
        const char* button;
        GameMainCamera::RoamMode mode;
        const char* line;
    };
    // The controller starts in Normal, so with Normal last each of the three presses has to change
    // the mode.
    const Case cases[] = {{"半漫游", GameMainCamera::RoamMode::HalfRoam, AloneRoamMainPlayerAI::kModeHalfRoam},
                          {"全漫游", GameMainCamera::RoamMode::FullRoam, AloneRoamMainPlayerAI::kModeFullRoam},
                          {"锁视角", GameMainCamera::RoamMode::Normal, AloneRoamMainPlayerAI::kModeLock}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OnScreenGui::Press(c.button);
        OnScreenGui::BeginFrame();
        ai->OnGUI();
        EXPECT_EQ(GameMainCamera::getSingleton()->ThisRoamMode(), c.mode);
        EXPECT_EQ(ai->currentCameraMode, c.line);
        // The next drawing shows the new mode line in red.
        OnScreenGui::BeginFrame();
        ai->OnGUI();
        const auto* label = OnScreenGui::Find(platform::GuiElement::Kind::Label, c.line);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textColor, platform::Color::red);
    }
}

TEST_F(AloneRoamSceneTest, HalfRoamTurnsTheMainCameraToA45DegreePitchRoundTheRole) {
    const auto camera = AloneRoamMainPlayerAI::FollowCamera.lock();
    auto& view = camera->transform();
    // The point turned about is 0.8 above the role's position.
    const Vector3 centre = role->transform().position + Vector3{0.0f, 0.8f, 0.0f};
    view.rotation = platform::Quaternion::Euler(10.0f, 0.0f, 0.0f);
    view.position = centre - view.forward() * 6.0f;
    ai->ShowMenu = true;
    OnScreenGui::Press("半漫游");
    OnScreenGui::BeginFrame();
    // The button itself turns the camera, as no controller update runs here. Going from pitch 10
    // to 45 at distance 6 lifts the camera from about 1.04 to 4.24 above the centre.
    ai->OnGUI();
    EXPECT_NEAR(view.rotation.eulerAngles().x, 45.0f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(view.position, centre), 6.0f, 0.001f);
    // The mode left behind is remembered separately from the new one.
    EXPECT_EQ(camera->GetComponent<GameMainCamera>()->lastRoamMode, GameMainCamera::RoamMode::Normal);
}

TEST_F(AloneRoamSceneTest, EscapeReleasedTogglesThePanel) {
    OnScreenGui::BeginFrame();
    ai->OnGUI();
    // A closed panel draws nothing at all, not even an empty frame.
    EXPECT_TRUE(OnScreenGui::Elements().empty());
    Input::SetKey(KeyCode::Escape, true);
    Frame();
    EXPECT_FALSE(ai->ShowMenu);  // pressed, not yet released
    Input::SetKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(ai->ShowMenu);
    OnScreenGui::BeginFrame();
    ai->OnGUI();
    ASSERT_FALSE(OnScreenGui::Elements().empty());
    // The panel's rectangle is the first element drawn. It has to agree with the area in which the
    // mouse blocks the movement keys, x 200 to 400 and y 100 to 180.
    EXPECT_EQ(OnScreenGui::Elements().front().rect, (platform::Rect{200.0f, 100.0f, 200.0f, 80.0f}));
    const auto* lightLabel = OnScreenGui::Find(platform::GuiElement::Kind::Label, "人物受光:");
    ASSERT_NE(lightLabel, nullptr);
    EXPECT_EQ(lightLabel->fontSize, 13);
}

TEST_F(AloneRoamSceneTest, PathFollowingStopsWithinTheStopDistance) {
    ai->_mapMark.point = Vector3{0.2f, 0.0f, 0.0f};
    // Clearing the arrived flag is what makes Update follow the picked point.
    ai->SetIsArriveMapMark(false);
    Frame();  // no path yet: the agent is sent to the picked point
    EXPECT_TRUE(agent->hasPath);
    EXPECT_EQ(agent->destination, ai->_mapMark.point);
    // The role has not moved, but 0.2 is already within the stop distance. Arrival is judged only
    // in a frame that finds a path, so it takes two frames even for a point this close; it stops
    // the agent and hides the mark.
    Frame();  // 0.2 remaining: arrived
    EXPECT_TRUE(ai->IsArriveMapMark());
    EXPECT_EQ(agent->stopCount, 1);
    EXPECT_FALSE(ai->MapMark->activeSelf());
}

TEST_F(AloneRoamSceneTest, AMissingAgentIsLoggedWithTheObjectName) {
    // The capture has to exist before Awake, which is where the message is written.
    CapturedLog log;
    auto bare = platform::GameObject::Create("bare_role");
    bare->AddComponent<AloneRoamMainPlayerAI>().Awake();
    EXPECT_TRUE(log.Contains("bare_role: the navigation agent component is missing"));
}

TEST_F(AloneRoamSceneTest, TheMarkPointerTurnsLevelTowardsTheCamera) {
    auto mark = platform::GameObject::Create("mark");
    mark->transform().position = Vector3{0.0f, 1.0f, 0.0f};
    auto pointer = platform::GameObject::Create("Plane02");
    pointer->transform().SetParent(&mark->transform());
    // The pointer is set on the mark itself, so the direction to the camera is the same from both.
    pointer->transform().position = mark->transform().position;
    auto& ctrl = mark->AddComponent<AloneRoamMapMarkCtrl>();
    ctrl.Awake();
    AloneRoamMainPlayerAI::FollowCamera.lock()->transform().position = Vector3{10.0f, 30.0f, 0.0f};
    // From the mark to the camera is (10, 29, 0). The height is dropped before turning, which
    // leaves +x; otherwise the pointer would tilt steeply upwards.
    ctrl.Update();
    const Vector3 facing = pointer->transform().forward();
    EXPECT_NEAR(facing.x, 1.0f, 0.0001f);
    EXPECT_NEAR(facing.y, 0.0f, 0.0001f);
}

TEST_F(AloneRoamSceneTest, AMissingFollowTargetIsLoggedOnceAndTheLightStays) {
    auto lightObject = platform::GameObject::Create("light");
    lightObject->transform().position = Vector3{1.0f, 2.0f, 3.0f};
    auto& follow = lightObject->AddComponent<AloneLightRoundPlayer>();
    CapturedLog log;
    follow.Start();
    // Three frames without a target show that the message is not repeated per frame and that the
    // light keeps its place.
    for (int i = 0; i < 3; ++i) follow.LateUpdate();
    int logged = 0;
    for (const auto& text : log.Texts())
        if (text.find("没有跟随目标") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(lightObject->transform().position, (Vector3{1.0f, 2.0f, 3.0f}));

    follow.followTarget = role;
    role->transform().position = Vector3{4.0f, 0.5f, -2.0f};
    // A target given after Start is picked up by the next frame. The light takes the role's x and
    // z and stands 5 above it, 0.5 + 5 = 5.5, whatever its own earlier position was.
    follow.LateUpdate();
    EXPECT_EQ(lightObject->transform().position, (Vector3{4.0f, 5.5f, -2.0f}));
}

}  // namespace
}  // namespace tolvane::test
