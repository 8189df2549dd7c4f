/*
 * Moves a role over the ground by keyboard or along a path to a map mark, and draws a small panel
 * for camera mode and role shader. Awake finds or creates the camera that gives the keys their
 * directions, so it must come before Update. Each Update turns held keys into a ground point for
 * the navigation agent, then lets FollowPath continue toward the mark. The two share
 * _isArriveMapMark: while it is false the path is followed, and a key move that finds ground sets
 * it to true.
 */
#include "tools/AloneRoamMainPlayerAI.h"

#include "core/DebugCustom.h"
#include "environment/GameMainCamera.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/OnScreenGui.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "platform/TransformOps.h"

namespace tolvane {

using platform::Input;
using platform::KeyCode;
using platform::OnScreenGui;
using platform::Vector3;

std::weak_ptr<platform::GameObject> AloneRoamMainPlayerAI::FollowCamera;

namespace {

const bool kResetAloneRoamMainPlayerAI = platform::RegisterProcessReset(&AloneRoamMainPlayerAI::Reset);

constexpr float kCrossFade = 0.3f;  // the engine's default fade
constexpr float kButtonWidth = 60.0f;

// The scene object that carries the main camera, if one does.
std::shared_ptr<platform::GameObject> MainCameraObject() {
    // This gives the camera but not the scene object it sits on, so the cameras under the scene
    // roots are compared with it by address.
    const auto main = platform::Camera::main();
    if (!main) return nullptr;
    for (const auto& root : platform::SceneObjects::Roots())
        for (platform::SceneCamera* placed : root->GetComponentsInChildren<platform::SceneCamera>(false))
            if (static_cast<platform::Camera*>(placed) == main.get()) return placed->gameObject().shared_from_this();
    return nullptr;
}

// Takes the key test as a parameter, so that the held and the released check cover the same four
// keys.
bool AnyMoveKey(bool (*test)(KeyCode)) {
    return test(KeyCode::W) || test(KeyCode::A) || test(KeyCode::S) || test(KeyCode::D);
}

}  // namespace

void AloneRoamMainPlayerAI::Reset() { FollowCamera.reset(); }

void AloneRoamMainPlayerAI::Awake() {
    PlayerColor = {200, 200, 200, 255};
    // Alpha 0, so the first frame applies the tint.
    playerOldColor = {200, 200, 200, 0};
    platform::GameObject& role = gameObject();
    // The missing agent is only reported: the movement methods test for it, and keys still play
    // the move animation.
    if (!role.GetComponent<platform::NavMeshAgent>())
        DebugCustom::LogError(role.name + ": the navigation agent component is missing");
    if (MapMark) {
        // The field changes from the template to its copy in the scene, so showing, hiding and
        // moving the mark leave the template alone.
        MapMark = platform::GameObject::Instantiate(*MapMark);
        platform::SceneObjects::Add(MapMark);
    }

    // The main camera comes first, then an object found by name, then a new one; setup ends
    // without a controller only if all three fail.
    std::shared_ptr<platform::GameObject> camera = MainCameraObject();
    if (!camera) camera = platform::SceneObjects::Find("GameMainUIamera");
    if (!camera) {
        camera = platform::GameObject::Create("Main Camera");
        if (camera) {
            camera->AddComponent<platform::SceneCamera>();
            platform::SceneObjects::Add(camera);
        }
    }
    if (!camera) {
        DebugCustom::LogError("没有任何相机并且自动创建相机失败");
        return;
    }
    camera->tag = "MainCamera";
    FollowCamera = camera;
    // A controller already on the camera keeps its own mode and followed role; the settings below
    // are for a new one.
    if (!camera->GetComponent<GameMainCamera>()) {
        auto& controller = camera->AddComponent<GameMainCamera>();
        controller.bForEditor = true;
        // A weak reference, so the camera does not keep the role alive.
        controller.player = role.weak_from_this();
        // The roaming scene starts in the free follow view its lock button
        // selects.
        controller.thisRoamMode = GameMainCamera::RoamMode::Normal;
    }
}

void AloneRoamMainPlayerAI::Update() {
    // Keys come before the path, so a key move that finds ground cancels the walk to the mark
    // within the same frame.
    KeyboardMove();
    FollowPath();
    // Testing the release switches the menu once per key press, however long the key is held.
    if (Input::GetKeyUp(KeyCode::Escape)) ShowMenu = !ShowMenu;
    if (!CompareColor(PlayerColor, playerOldColor)) {
        playerOldColor = PlayerColor;
        ApplyTint();
    }
}

void AloneRoamMainPlayerAI::ApplyTint() {
    // The byte channels are scaled to the range 0 to 1: 200 becomes about 0.784.
    const platform::Color tint{PlayerColor.r / 255.0f, PlayerColor.g / 255.0f, PlayerColor.b / 255.0f,
                               PlayerColor.a / 255.0f};
    for (platform::Renderer* renderer : gameObject().GetComponentsInChildren<platform::Renderer>(true))
        for (const auto& material : renderer->sharedMaterials())
            if (material) material->SetColor("_Color", tint);
}

void AloneRoamMainPlayerAI::SetRoleShader(const std::string& shader) {
    for (platform::Renderer* renderer : gameObject().GetComponentsInChildren<platform::Renderer>(true))
        for (const auto& material : renderer->sharedMaterials())
            if (material) material->shaderName = shader;
}

// Starts the fade without asking what is playing, so it suits single events such as stopping.
// PlayIfNot is for calls repeated every frame, where restarting the fade each time would keep the
// clip from settling.
void AloneRoamMainPlayerAI::CrossFade(const char* clip) {
    if (auto* animation = gameObject().GetComponent<platform::Animation>()) animation->CrossFade(clip, kCrossFade);
}

void AloneRoamMainPlayerAI::PlayIfNot(const char* clip) {
    auto* animation = gameObject().GetComponent<platform::Animation>();
    if (animation && !animation->IsPlaying(clip)) animation->CrossFade(clip, kCrossFade);
}

void AloneRoamMainPlayerAI::HideMapMark() {
    if (MapMark) MapMark->SetActive(false);
}

void AloneRoamMainPlayerAI::ShowMapMark() {
    if (!MapMark) return;
    // The mark is moved before it is activated, so it does not appear at its old place.
    MapMark->transform().position = _mapMark.point;
    if (!MapMark->activeSelf()) MapMark->SetActive(true);
}

void AloneRoamMainPlayerAI::KeyboardMove() {
    // On a screen 1080 high, a mouse y of 1000 counts as 80 from the top. While the mouse is over
    // the panel the keys do not move the role.
    const Vector3 mouse = Input::mousePosition();
    // The panel's rectangle counts from the top of the screen, the mouse from
    // the bottom.
    if (boxRect.Contains(platform::Vector2{mouse.x, static_cast<float>(platform::Screen::height) - mouse.y})) return;
    if (!CanUseWASD) return;
    if (GameMainCamera::getSingleton()->ThisRoamMode() == GameMainCamera::RoamMode::FullRoam) return;

    platform::Transform& self = gameObject().transform();
    auto* agent = gameObject().GetComponent<platform::NavMeshAgent>();
    if (!AnyMoveKey(&Input::GetKey)) {
        // The role stops only in the frame in which the last held key is released. In later frames
        // without keys nothing is touched, so a walk to the mark goes on undisturbed.
        if (AnyMoveKey(&Input::GetKeyUp)) {
            if (agent) {
                // The destination becomes the role's own place, so the old target is not left in
                // the agent.
                agent->SetDestination(self.position);
                agent->Stop();
            }
            CrossFade(AnimIdle);
        }
        return;
    }

    const auto camera = FollowCamera.lock();
    // Without a camera the direction stays zero and the ray below falls on the role's own spot. D
    // wins over A, and W over S, when both are held.
    Vector3 dir;
    if (camera) {
        const platform::Transform& view = camera->transform();
        if (Input::GetKey(KeyCode::D)) dir += platform::TransformOps::Right(view).normalized();
        else if (Input::GetKey(KeyCode::A)) dir -= platform::TransformOps::Right(view).normalized();
        if (Input::GetKey(KeyCode::W)) dir += view.forward().normalized();
        else if (Input::GetKey(KeyCode::S)) dir -= view.forward().normalized();
    }
    // Dropping the height and normalising again keeps the step length independent of the camera's
    // tilt: a forward of (0, -0.6, 0.8) becomes (0, 0, 1). Near-zero vectors become zero and are
    // not normalised.
    dir.y = 0.0f;
    dir = dir.magnitude() < 0.00001f ? Vector3::zero : dir.normalized();

    // The ray starts at height 2000 and is 10000 long, so it finds ground down to -8000, one step
    // ahead of the role.
    const Vector3 from{self.position.x + dir.x * WASD_EVERY_FRAME_DIS, 2000.0f,
                       self.position.z + dir.z * WASD_EVERY_FRAME_DIS};
    platform::RaycastHit hit;
    // Only layers in _lmask_T count as ground. Without a hit the agent keeps its earlier
    // destination, and the move animation plays all the same.
    if (platform::Physics::Raycast(from, Vector3::down, hit, 10000.0f, _lmask_T)) {
        if (agent) agent->SetDestination(hit.point);
        _isArriveMapMark = true;
        HideMapMark();
    }
    PlayIfNot(AnimMove);
}

// Works as a small state machine run each frame: without a path it requests one, while one is
// pending it waits, and with one it walks until the remaining distance is at most
// STOP_MOVE_DISTANCE.
void AloneRoamMainPlayerAI::FollowPath() {
    if (_isArriveMapMark) return;
    auto* agent = gameObject().GetComponent<platform::NavMeshAgent>();
    if (!agent) return;
    if (agent->hasPath) {
        if (agent->remainingDistance() <= STOP_MOVE_DISTANCE) {
            CrossFade(AnimIdle);
            // Ends the following, so the idle fade and the stop happen once per arrival.
            _isArriveMapMark = true;
            agent->Stop();
            HideMapMark();
        } else {
            PlayIfNot(AnimMove);
        }
    } else if (!agent->pathPending) {
        // Reached only when no request is pending, so a path still being computed is not asked for
        // again each frame.
        agent->SetDestination(_mapMark.point);
    }
}

void AloneRoamMainPlayerAI::OnGUI() {
    // Returns before any area is opened, so each Begin call below keeps its matching End.
    if (!ShowMenu) return;
    OnScreenGui::BeginArea(boxRect);
    OnScreenGui::BeginHorizontal();
    GameMainCamera* camera = GameMainCamera::getSingleton();
    // The lock button gives the orbit mode: the roaming scene's "lock" is the
    // orbit around the role.
    if (OnScreenGui::Button("锁视角", kButtonWidth)) {
        camera->SetThisRoamMode(GameMainCamera::RoamMode::Normal);
        // The panel keeps its own text for the mode, so each button must set it together with the
        // camera.
        currentCameraMode = kModeLock;
    }
    if (OnScreenGui::Button("半漫游", kButtonWidth)) {
        camera->SetThisRoamMode(GameMainCamera::RoamMode::HalfRoam);
        currentCameraMode = kModeHalfRoam;
    }
    if (OnScreenGui::Button("全漫游", kButtonWidth)) {
        camera->SetThisRoamMode(GameMainCamera::RoamMode::FullRoam);
        currentCameraMode = kModeFullRoam;
    }
    OnScreenGui::EndHorizontal();
    OnScreenGui::Space(7.0f);
    OnScreenGui::BeginHorizontal();
    OnScreenGui::Label("人物受光:", platform::GuiStyle{platform::Color::white, 13}, kButtonWidth);
    // Both lighting buttons give the same shader.
    if (OnScreenGui::Button("漫反射", kButtonWidth)) SetRoleShader(kRoleShader);
    if (OnScreenGui::Button("自发光", kButtonWidth)) SetRoleShader(kRoleShader);
    OnScreenGui::EndHorizontal();
    OnScreenGui::Space(8.0f);
    OnScreenGui::Label(currentCameraMode, platform::GuiStyle{platform::Color::red, 0}, 100.0f);
    OnScreenGui::EndArea();
}

}  // namespace tolvane
