#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The engine's tween helper: linear tweens, each with a name on a target,
// advanced by the frame loop. Starting a tween stops a running tween of the
// same name on the same target (without its completion). The target is only
// a key; a tween of an object holds the object weakly and ends quietly when
// it is gone.
class Tweens {
public:
    using ValueUpdate = std::function<void(float)>;
    using Complete = std::function<void()>;

    // from → to over time seconds: onUpdate with each value (the last one
    // exactly `to`), then onComplete.
    static void ValueTo(const void* target, const std::string& name, float from, float to, float time,
                        ValueUpdate onUpdate, Complete onComplete = nullptr);
    // The colour of the object's light to `to`.
    static void ColorTo(GameObject& object, const std::string& name, Color to, float time);
    // The object's rotation to the Euler angles `euler`.
    static void RotateTo(GameObject& object, const std::string& name, Vector3 euler, float time);

    static void Stop(const void* target);
    static void Stop(const void* target, const std::string& name);
    static bool IsRunning(const void* target, const std::string& name);
    // The duration of the running tween, or -1.
    static float Duration(const void* target, const std::string& name);
    static size_t Count();

    // One frame of deltaTime seconds; completions run after their last value.
    static void Update(float deltaTime);
    static void Reset();

private:
    static void Start(const void* target, const std::string& name, float time, std::function<void(float)> apply,
                      Complete onComplete);
};

}  // namespace tolvane::platform
