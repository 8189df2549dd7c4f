#include "environment/GameMainCamera.h"

#include "platform/Camera.h"
#include "platform/ProcessState.h"
#include "platform/TransformOps.h"

namespace tolvane {

namespace {

struct ControllerState {
    GameMainCamera* current = nullptr;
    // The object made when the controller was asked for before any camera
    // carried one.
    std::shared_ptr<platform::GameObject> made;

    ~ControllerState() {
        current = nullptr;
        made.reset();
    }
};

ControllerState& State() {
    static ControllerState state;
    return state;
}

const bool kReset = platform::RegisterProcessReset(&GameMainCamera::Reset);

}  // namespace

GameMainCamera::GameMainCamera() { State().current = this; }

GameMainCamera::~GameMainCamera() {
    if (State().current == this) State().current = nullptr;
}

GameMainCamera* GameMainCamera::getSingleton() {
    ControllerState& state = State();
    if (state.current == nullptr) {
        state.made = platform::GameObject::Create("GameMainCamera");
        state.made->AddComponent<platform::SceneCamera>();
        state.made->AddComponent<GameMainCamera>();
    }
    return state.current;
}

void GameMainCamera::SetThisRoamMode(RoamMode mode) {
    lastRoamMode = thisRoamMode;
    thisRoamMode = mode;
    if (mode != RoamMode::HalfRoam || !hasGameObject()) return;
    const auto followed = player.lock();
    if (!followed) return;
    platform::Transform& self = gameObject().transform();
    const platform::Vector3 centre = followed->transform().position + platform::Vector3{0.0f, roleCentreOffsetY, 0.0f};
    platform::TransformOps::RotateAround(self, centre, platform::TransformOps::Right(self),
                                         45.0f - self.rotation.eulerAngles().x);
    platform::TransformOps::LookAt(self, centre);
}

void GameMainCamera::Reset() {
    ControllerState& state = State();
    state.made.reset();
    state.current = nullptr;
}

}  // namespace tolvane
