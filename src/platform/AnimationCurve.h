#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tolvane::platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// A value over time given by keys in time order. Evaluation is linear
// between neighbouring keys and holds the first and last key's value
// outside them; an empty curve gives 0. (Linear keeps fades predictable in
// tests; the authored curves are fade-in, hold, fade-out ramps.)
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {}

    std::vector<Keyframe> keys;

    int length() const { return static_cast<int>(keys.size()); }
    float Evaluate(float t) const;
};

}  // namespace tolvane::platform
