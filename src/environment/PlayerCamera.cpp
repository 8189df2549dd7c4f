/*
 * Gives each player model a follow camera and swaps model layers just before such a camera culls.
 * CreatePlayerFollowCam clones the template and records the camera with its model in the shared
 * FollowState, and SetUp hooks the cull callback if no instance is set. Update then copies the
 * role camera's size and lets FitPos align the view, or retires the camera once its model is gone.
 * RadiaBlur works apart from this and renders a camera into a picture file.
 */
#include "environment/PlayerCamera.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "frame/GameData.h"
#include "platform/Application.h"
#include "platform/CameraRender.h"
#include "platform/CameraViews.h"
#include "platform/ImageCodec.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/TransformOps.h"

namespace tolvane {

using platform::Vector3;

namespace {

// Shared by the follow cameras. The instance is a plain pointer that its camera clears on
// destruction, and a preCull of 0 means no callback is registered.
struct FollowState {
    PlayerCamera* instance = nullptr;
    uint32_t preCull = 0;
    std::vector<std::pair<std::weak_ptr<platform::GameObject>, std::weak_ptr<platform::GameObject>>> cameras;
};

FollowState& State() {
    static FollowState state;
    return state;
}

const bool kResetPlayerCamera = platform::RegisterProcessReset(&PlayerCamera::Reset);

// Changes the object itself and the objects holding its meshes, inactive ones included; children
// without a mesh keep their layer.
void PutOnLayer(platform::GameObject& model, int32_t layer) {
    model.layer = layer;
    for (platform::MeshRenderer* mesh : model.GetComponentsInChildren<platform::MeshRenderer>(true))
        if (mesh->hasGameObject()) mesh->gameObject().layer = layer;
}

}  // namespace

PlayerCamera::~PlayerCamera() {
    // Only the camera stored as the instance clears it, so destroying another follow camera leaves
    // GetInstance unchanged.
    if (State().instance == this) State().instance = nullptr;
}

PlayerCamera* PlayerCamera::GetInstance() { return State().instance; }

std::vector<std::pair<std::weak_ptr<platform::GameObject>, std::weak_ptr<platform::GameObject>>>&
PlayerCamera::PlayerCameras() {
    return State().cameras;
}

PlayerCamera* PlayerCamera::CreatePlayerFollowCam(const std::shared_ptr<platform::GameObject>& playerTrans,
                                                  const std::string& name) {
    const auto& prefab = GameData::GetInstance().GetFollowCameraPrefab();
    if (!prefab || !playerTrans) return nullptr;
    const auto copy = platform::GameObject::Instantiate(*prefab);
    copy->SetActive(true);
    copy->name = playerTrans->name + name;
    // The scene keeps the copy: under the template's parent, else as a root.
    if (platform::Transform* parent = prefab->transform().parent()) copy->transform().SetParent(parent);
    else platform::SceneObjects::Add(copy);
    // The stand-in's cameras do not travel with a copy: the copy gets one
    // set up like the template's.
    if (!copy->GetComponent<platform::SceneCamera>()) {
        auto& camera = copy->AddComponent<platform::SceneCamera>();
        if (const platform::SceneCamera* model = prefab->GetComponent<platform::SceneCamera>())
            static_cast<platform::Camera&>(camera) = static_cast<const platform::Camera&>(*model);
    }
    // A component that came along with the clone is reused; adding one regardless would leave two
    // on the object.
    PlayerCamera* follow = copy->GetComponent<PlayerCamera>();
    if (!follow) follow = &copy->AddComponent<PlayerCamera>();
    follow->player = playerTrans;
    follow->SetUp();
    State().cameras.emplace_back(copy, playerTrans);
    PutOnLayer(*playerTrans, eLayer_CameraFollow);
    return follow;
}

// The two offsets are FitPos's probe steps: 5 units along world x and 5 along world z, not y.
void PlayerCamera::SetUp() {
    mainRoleCamera = GameData::GetInstance().GetGameMainRoleCamera();
    if (hasGameObject()) cam = gameObject().GetComponent<platform::SceneCamera>();
    vRightOffset = {WORLD_OFFSET, 0.0f, 0.0f};
    vUpOffset = {0.0f, 0.0f, WORLD_OFFSET};
    FollowState& state = State();
    // The cull callback is static and walks the shared list, so one registration serves all the
    // listed cameras.
    if (state.instance) return;
    state.instance = this;
    state.preCull = platform::CameraPreCull::Add([](platform::Camera& culling) { RefreshCameras(culling); });
}

void PlayerCamera::RefreshCameras(const platform::Camera& culling) {
    const auto cameras = State().cameras;
    std::shared_ptr<platform::GameObject> ownModel;
    for (const auto& [cameraObject, model] : cameras) {
        const auto object = cameraObject.lock();
        const platform::SceneCamera* camera = object ? object->GetComponent<platform::SceneCamera>() : nullptr;
        if (camera && static_cast<const platform::Camera*>(camera) == &culling) ownModel = model.lock();
    }
    // The culling camera is not a follow camera, or its model is gone, so the layers stay as the
    // last follow camera left them.
    if (!ownModel) return;
    for (const auto& [cameraObject, model] : cameras)
        if (const auto other = model.lock(); other && other != ownModel)
            PutOnLayer(*other, eLayer_NotRender_CameraFollow);
    PutOnLayer(*ownModel, eLayer_CameraFollow);
}

void PlayerCamera::Update() {
    // The role camera may not have existed when SetUp ran, so the lookup is repeated until it
    // succeeds.
    if (!mainRoleCamera) mainRoleCamera = GameData::GetInstance().GetGameMainRoleCamera();
    const auto model = player.lock();
    if (!model) {
        // The flag limits the removal to one pass, should Update run again on this component.
        if (!m_bRemoved && hasGameObject()) {
            m_bRemoved = true;
            const platform::GameObject* self = &gameObject();
            // Pairs whose camera object has already gone are dropped along with this one.
            std::erase_if(State().cameras, [self](const auto& entry) {
                const auto object = entry.first.lock();
                return !object || object.get() == self;
            });
            // The last owner may let go here: nothing of this camera is
            // touched after it.
            const auto object = gameObject().shared_from_this();
            // Only a root copy was added to SceneObjects; a parented one is kept by its parent.
            if (!object->transform().parent()) platform::SceneObjects::Remove(object.get());
            platform::GameObject::Destroy(object);
        }
        return;
    }
    if (!mainRoleCamera || !cam) return;
    cam->orthographicSize = mainRoleCamera->orthographicSize;
    FitPos();
}

// Measures how many pixels apart the main and role cameras show the model, converts that into
// world units with the probe points, and shifts the camera by the result from the role camera's
// pose.
void PlayerCamera::FitPos() {
    const auto model = player.lock();
    const platform::SceneCamera* main = GameData::GetInstance().GetGameMainCamera();
    if (!model || !main || !mainRoleCamera || !cam) return;
    using platform::CameraProjection;
    const Vector3 P = model->transform().position;
    const Vector3 M = CameraProjection::WorldToScreenPoint(*main, P);
    const Vector3 R = CameraProjection::WorldToScreenPoint(*mainRoleCamera, P);
    const float Rx = CameraProjection::WorldToScreenPoint(*mainRoleCamera, P + vRightOffset).x;
    const float Uy = CameraProjection::WorldToScreenPoint(*mainRoleCamera, P + vUpOffset).y;
    cam->position = mainRoleCamera->position;
    cam->rotation = mainRoleCamera->rotation;
    if (Rx != R.x) {
        // If the 5 unit probe moves the image 100 pixels and the cameras differ by 40, kx is 40 *
        // 5 / 100 = 2. The check above avoids a division by zero when the probe does not move the
        // image sideways.
        const float kx = (M.x - R.x) * WORLD_OFFSET / (Rx - R.x);
        cam->position += cam->rotation * Vector3::right * (kx * RIGHT);
    }
    if (Uy != R.y) {
        // UP is -0.5, so a ky of 2 moves the camera by -1 along its own up axis.
        const float ky = (M.y - R.y) * WORLD_OFFSET / (Uy - R.y);
        cam->position += cam->rotation * Vector3::up * (ky * UP);
    }
    if (hasGameObject()) {
        gameObject().transform().position = cam->position;
        gameObject().transform().rotation = cam->rotation;
    }
}

void PlayerCamera::Reset() {
    FollowState& state = State();
    // The callback must go before the state is cleared, since its id is kept only there.
    if (state.preCull) platform::CameraPreCull::Remove(state.preCull);
    state = FollowState{};
}

// ---- capture ----------------------------------------------------------------

void RadiaBlur::GetCapture() {
    platform::SceneCamera* camera = hasGameObject() ? gameObject().GetComponent<platform::SceneCamera>() : nullptr;
    if (!camera) return;
    // Remembered so that DoCamp can put the projection back after the delayed capture.
    bOrith = camera->orthographic;
    camera->orthographic = true;
    Invoke([this] { DoCamp(); }, 1.0f);
}

void RadiaBlur::DoCamp() {
    platform::SceneCamera* camera = hasGameObject() ? gameObject().GetComponent<platform::SceneCamera>() : nullptr;
    if (!camera) return;
    CaptureCamera(*camera);
    // Restored only after the capture, which has to render with the orthographic setting.
    camera->orthographic = bOrith;
}

std::shared_ptr<platform::Texture2D> RadiaBlur::CaptureCamera(platform::Camera& camera) {
    const platform::Rect rect{0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)};
    auto rt = std::make_shared<platform::RenderTarget>(Width, Height, rtDepth);
    auto texture = std::make_shared<platform::Texture2D>(Width, Height, platform::TextureFormat::RGB24, false);
    const std::shared_ptr<platform::RenderTarget> before = platform::RenderTarget::active;
    platform::CameraRender::Render(camera, *rt);
    // ReadPixels takes no source argument, so the rendered target is made active for it; the
    // previous one is put back afterwards so that other drawing is not redirected.
    platform::RenderTarget::active = rt;
    platform::CameraRender::ReadPixels(*texture, rect, 0, 0);
    texture->Apply();
    platform::RenderTarget::active = before;
    const std::string path = platform::Application::dataPath() + "/" + kFileName;
    // A failed write is logged, and the caller still receives the texture.
    if (!platform::WriteAllBytes(path, platform::ImageCodec::EncodeToPNG(*texture)))
        DebugCustom::LogError("Screenshot write failed: " + path);
    DebugCustom::Log("截屏了一张照片: " + path);
    return texture;
}

}  // namespace tolvane
