#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector2.h"

namespace tolvane::platform {

// The camera that draws the verification grid's UI and the pointer over it:
// whether the camera exists, where the pointer lies in its viewport (0 to 1
// on both axes inside), the event camera's range and the camera's clip
// distances, and the ray cast against colliders. The ray cast is the
// physics side: given the viewport point and the distance it answers the
// objects whose colliders the ray meets, nearest first.
class UIPointerCamera {
public:
    using RayCast = std::function<std::vector<std::shared_ptr<GameObject>>(Vector2 viewport, float distance)>;

    static UIPointerCamera& Get();
    static void Reset();

    // The objects hit by the ray through the pointer, nearest first, at most
    // maxHits; none without a camera or with the pointer outside the viewport.
    std::vector<std::shared_ptr<GameObject>> RaycastAll(std::size_t maxHits) const;
    // The event camera's range, or far minus near when that is not positive.
    float RayDistance() const { return eventRange > 0.0f ? eventRange : farClip - nearClip; }

    bool exists = false;
    Vector2 pointer{0.5f, 0.5f};
    float eventRange = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    RayCast raycast;
};

// The phone's vibration and the runtime permission it needs.
class Handheld {
public:
    static Handheld& Get();
    static void Reset();

    static constexpr const char* kVibratePermission = "android.permission.VIBRATE";

    void Vibrate() { ++vibrations; }
    bool HasUserAuthorizedPermission(const std::string& permission) const;
    void RequestUserPermission(const std::string& permission) { requestedPermissions.push_back(permission); }

    int32_t vibrations = 0;
    std::vector<std::string> grantedPermissions;
    std::vector<std::string> requestedPermissions;
};

}  // namespace tolvane::platform
