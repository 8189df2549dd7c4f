#pragma once

#include <array>

#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Vector2.h"

namespace tolvane {

// Zooms the orthographic main camera with a two-finger pinch or the mouse
// wheel, keeps the role camera and the second-layer camera at the same size,
// eases each change over several fixed steps and remembers the size in the
// preferences.
class CameraZoom : public platform::Behaviour {
public:
    static inline const char* const kPrefKey = "camerazoom";

    ~CameraZoom() override;

    // The registered zoom; without one, a detached one with the defaults.
    static CameraZoom* getSingleton();

    // Set-up when the object is made: the own camera, the saved size, and
    // the save one second later and every ten seconds after.
    void SetUp();
    // The fixed-step work.
    void FixedUpdate();
    // Disabling keeps the current size; enabling applies it again.
    void SetEnabled(bool bEnabled);

    void SetCameraZoom(float fSize);
    void SaveZoom();
    float MoveZoom();
    float HandleTouch();

    platform::Camera* refCamera = nullptr;
    float SavedZoomValue = 15.0f;
    float ZoomStep = 10.0f;
    float ZoomMin = 10.0f;
    float ZoomMax = 20.0f;
    float ZoomLerpSpeed = 5.0f;
    bool ZoomStart = false;
    float fZoomDelta = 0.0f;
    float ZoomStartOrthgraphicSize = 0.0f;
    float fCurZoom = 0.0f;
    bool mobile = false;
    bool wasZoomingLastFrame = false;
    std::array<platform::Vector2, 2> lastZoomPositions{};

    static void Reset();

private:
    void ApplySize(float fSize);
};

}  // namespace tolvane
