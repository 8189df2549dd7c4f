#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The easing curves the cameras use.
enum class EaseType : int32_t { linear = 0, easeOutSine = 1, easeInOutElastic = 2 };

// The named tween service the cameras drive: value tweens of a float or a
// 3-vector and moves of an object along a named path, each by speed (units
// per second) or by duration, with an easing, a step callback and a
// completion. Unlike the toolkit's Tweens, starting a tween of a name that is
// already running does not stop the first: both run, so callers stop by name
// before they start. The owner is only a key; a path move holds its object
// weakly and ends quietly when it is gone.
class NamedTweens {
public:
    using FloatStep = std::function<void(float)>;
    using VectorStep = std::function<void(Vector3)>;
    using Complete = std::function<void()>;

    struct Timing {
        // Units per second when bySpeed, else seconds.
        float amount = 1.0f;
        bool bySpeed = false;
        EaseType ease = EaseType::linear;
    };

    static void ValueTo(const void* owner, const std::string& name, float from, float to, Timing timing,
                        FloatStep onStep, Complete onComplete = nullptr);
    static void ValueTo(const void* owner, const std::string& name, Vector3 from, Vector3 to, Timing timing,
                        VectorStep onStep, Complete onComplete = nullptr);
    // Moves the object along the named path (reversed when asked) from its
    // first point; false (nothing starts) when the path is unknown.
    static bool MoveToPath(const std::shared_ptr<GameObject>& object, const std::string& name,
                           const std::string& pathName, bool reverse, Timing timing, Complete onComplete = nullptr);

    // Paths are data of the scenes; tests and scenes register them.
    static void RegisterPath(const std::string& pathName, std::vector<Vector3> points);

    // Stops every tween of that name on the owner, without completions.
    static void Stop(const void* owner, const std::string& name);
    static size_t Running(const void* owner, const std::string& name);
    static size_t Count();

    // The easing of t in [0, 1].
    static float Ease(EaseType ease, float t);

    // One frame of deltaTime seconds; completions run after their last step.
    static void Update(float deltaTime);
    static void Reset();
};

}  // namespace tolvane::platform
