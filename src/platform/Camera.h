#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Plane.h"
#include "platform/Quaternion.h"
#include "platform/Texture2D.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A perspective camera: where it stands, where it looks and its view volume.
// Only what frustum tests need; the scene places and moves it. The main
// camera is whichever the scene installed with SetMain; the registry holds it
// weakly, so a destroyed camera stops being the main one.
class Camera {
public:
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float fieldOfView = 60.0f;    // vertical, degrees
    float aspect = 16.0f / 9.0f;  // width / height
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // The UI cameras draw orthographically; the size is half the view's
    // height in world units.
    bool orthographic = false;
    float orthographicSize = 5.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    // The texture the camera draws into; null draws to the screen.
    std::shared_ptr<Texture2D> targetTexture;
    // A disabled camera draws nothing. The culling mask holds one bit per
    // layer the camera draws (all by default).
    bool enabled = true;
    int32_t cullingMask = -1;
    // Cameras draw in rising depth, each over what the ones before drew.
    float depth = 0.0f;

    // Null when no main camera is installed.
    static std::shared_ptr<Camera> main();
    static void SetMain(std::shared_ptr<Camera> camera);
};

// A camera placed on a scene object, as the scene's persistent cameras are.
// It stands where its object stands: the frame's drawing (CameraLoop) puts
// it there before it draws.
class SceneCamera : public Component, public Camera {
public:
    static constexpr FrameWalk kFrameWalk = FrameWalk::Cameras;
    uint8_t FrameWalks() const final { return FrameWalkBit(kFrameWalk); }
    // A scene's camera travels with the copy of its object that the scene
    // shows.
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<SceneCamera>();
        static_cast<Camera&>(*copy) = static_cast<const Camera&>(*this);
        return copy;
    }
};

// The engine's frustum helpers.
struct GeometryUtility {
    // The view volume's six planes with normals pointing inward, in the
    // engine's order: left, right, bottom, top, near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // True when the box is inside or crosses every plane's inner side. Like
    // the engine's test it is conservative: a box just outside a frustum
    // corner may still pass.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace tolvane::platform
