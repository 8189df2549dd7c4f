/*
 * Reads the pinch or wheel once per fixed step, turns it into a size change limited by ZoomMin and
 * ZoomMax, and eases the cameras towards it. MoveZoom sets the start size and the wanted change,
 * and FixedUpdate then moves fCurZoom from zero to that change. SetUp must run before any of this,
 * since it finds the camera, loads the saved size and registers the fixed step. One current zoom
 * is shared through State().
 */
#include "environment/CameraZoom.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/DebugCustom.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Application.h"
#include "platform/FixedStep.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"

namespace tolvane {

using platform::Input;
using platform::Mathf;

namespace {

struct ZoomState {
    CameraZoom* current = nullptr;
    std::shared_ptr<platform::GameObject> made;
};

// A function-local static is built on first use, so it is ready even if another source asks for it
// during static initialisation.
ZoomState& State() {
    static ZoomState state;
    return state;
}

const bool kResetCameraZoom = platform::RegisterProcessReset(&CameraZoom::Reset);

constexpr float kFirstSave = 1.0f;
constexpr float kSaveInterval = 10.0f;
constexpr float kPinchFactor = -0.02f;
constexpr float kPinchSpeedMax = 2.0f;

void FixedStepOf(void* owner) { static_cast<CameraZoom*>(owner)->FixedUpdate(); }

}  // namespace

// The fixed-step list holds a raw pointer to this object, so it must be removed before the memory
// goes. The current zoom is cleared only if it is this one, as a later SetUp may have replaced it.
CameraZoom::~CameraZoom() {
    platform::FixedStep::Remove(this);
    if (State().current == this) State().current = nullptr;
}

CameraZoom* CameraZoom::getSingleton() {
    ZoomState& state = State();
    if (!state.current) {
        state.made = platform::GameObject::Create("CameraZoom");
        // The camera has to be added first, because SetUp looks it up on the same object. SetUp
        // also fills state.current, which is returned below.
        state.made->AddComponent<platform::SceneCamera>();
        state.made->AddComponent<CameraZoom>().SetUp();
    }
    return state.current;
}

void CameraZoom::SetUp() {
    mobile = platform::Application::IsPhone();
    if (hasGameObject()) refCamera = gameObject().GetComponent<platform::SceneCamera>();
    State().current = this;
    float fSize = SavedZoomValue;
    if (platform::PlayerPrefs::HasKey(kPrefKey)) {
        fSize = platform::PlayerPrefs::GetFloat(kPrefKey, SavedZoomValue);
        SavedZoomValue = fSize;
    }
    SetCameraZoom(fSize);
    InvokeRepeating([this] { SaveZoom(); }, kFirstSave, kSaveInterval);
    // Removing first keeps a repeated SetUp from leaving two registrations.
    platform::FixedStep::Remove(this);
    platform::FixedStep::Add(this, &FixedStepOf);
}

void CameraZoom::SetEnabled(bool bEnabled) {
    // Without this test, enabling twice would register the fixed step twice.
    if (bEnabled == enabled) return;
    enabled = bEnabled;
    if (!bEnabled) {
        if (refCamera) SavedZoomValue = refCamera->orthographicSize;
        platform::FixedStep::Remove(this);
        return;
    }
    SetCameraZoom(SavedZoomValue);
    platform::FixedStep::Add(this, &FixedStepOf);
}

void CameraZoom::ApplySize(float fSize) {
    if (refCamera) refCamera->orthographicSize = fSize;
    GameData& data = GameData::GetInstance();
    if (platform::SceneCamera* role = data.GetGameMainRoleCamera()) role->orthographicSize = fSize;
    if (platform::SceneCamera* layer2 = data.GetGameMainCamera_Layer2()) layer2->orthographicSize = fSize;
}

void CameraZoom::SetCameraZoom(float fSize) { ApplySize(fSize); }

void CameraZoom::SaveZoom() {
    if (refCamera) platform::PlayerPrefs::SetFloat(kPrefKey, refCamera->orthographicSize);
}

void CameraZoom::FixedUpdate() {
    if (refCamera && refCamera->orthographic) MoveZoom();
    if (!ZoomStart) return;
    // Covers a fixed share of the remaining distance each step. At wheel speed 1 the share is 0.1,
    // so a change of -1 goes to -0.1, then -0.19, slowing until it is approximately reached.
    fCurZoom += (fZoomDelta - fCurZoom) * Mathf::Clamp01(ZoomLerpSpeed * 0.1f);
    if (Mathf::Approximately(fCurZoom, fZoomDelta)) ZoomStart = false;
    else ApplySize(ZoomStartOrthgraphicSize + fCurZoom);
}

float CameraZoom::MoveZoom() {
    float a = 0.0f;
    if (mobile) {
        a = HandleTouch() * kPinchFactor;
        // The pinch speed is taken before ZoomStep is applied; its cap of 2 limits easing to a
        // fifth of the remaining distance per step.
        ZoomLerpSpeed = std::fmin(std::fabs(a), kPinchSpeedMax);
    } else {
        a = Input::GetAxisRaw("Mouse ScrollWheel");
        ZoomLerpSpeed = 1.0f;
    }
    if (Mathf::Approximately(a, 0.0f)) return a;
    a *= ZoomStep;
    // A positive input shrinks the size. With size 15 and wheel 0.1, a becomes 1 and the change is
    // -1; from 10.5 it is cut to -0.5, so the size stops at ZoomMin.
    fZoomDelta = -a;
    const float s = refCamera ? refCamera->orthographicSize : SavedZoomValue;
    if (a < 0.0f) {
        if (s - a > ZoomMax) fZoomDelta = ZoomMax - s;
    } else if (s - a < ZoomMin) {
        fZoomDelta = ZoomMin - s;
    }
    // At a limit the cut change is zero, which also ends any easing still running.
    if (fZoomDelta != 0.0f) {
        ZoomStartOrthgraphicSize = s;
        fCurZoom = 0.0f;
        ZoomStart = true;
    } else {
        ZoomStart = false;
    }
    return a;
}

float CameraZoom::HandleTouch() {
    const int32_t nTouches = Input::touchCount();
    if (nTouches == 2) {
        GameMain::GetInstance().CanProcessInput = false;
        const platform::Vector2 p0 = Input::GetTouch(0).position;
        const platform::Vector2 p1 = Input::GetTouch(1).position;
        if (wasZoomingLastFrame) {
            const float fResult = platform::Vector2::Distance(p0, p1) -
                                  platform::Vector2::Distance(lastZoomPositions[0], lastZoomPositions[1]);
            lastZoomPositions = {p0, p1};
            return fResult;
        }
        // The first two-finger step only records the positions; comparing them with those of an
        // earlier pinch would make the zoom jump.
        lastZoomPositions = {p0, p1};
        wasZoomingLastFrame = true;
        return 0.0f;
    }
    if (nTouches == 1) {
        const platform::Touch finger = Input::GetTouch(0);
        DebugCustom::Log("touch.phase=" + std::to_string(static_cast<int32_t>(finger.phase)) +
                         " wasZoomingLastFrame=" + (wasZoomingLastFrame ? "True" : "False"));
        wasZoomingLastFrame = false;
        // Scene input stays off after a pinch until a new single touch begins, so the finger left
        // over from the pinch does not turn it back on.
        if (finger.phase == platform::TouchPhase::Began) GameMain::GetInstance().CanProcessInput = true;
        return 0.0f;
    }
    wasZoomingLastFrame = false;
    return 0.0f;
}

void CameraZoom::Reset() {
    State().made.reset();
    // Covers a current zoom that lives on an object other than the one released above.
    State().current = nullptr;
}

}  // namespace tolvane
