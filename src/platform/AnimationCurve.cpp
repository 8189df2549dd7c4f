/*
 * Evaluates a curve by settling the empty curve and both ends first, then searching for the two
 * keys around t.
 */
#include "platform/AnimationCurve.h"

namespace tolvane::platform {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        if (t > b.time) continue;
        const Keyframe& a = keys[i - 1];
        const float span = b.time - a.time;
        // Keeps the division below from a zero span.
        if (span <= 0.0f) return b.value;
        // Keys (1, 0) and (3, 10) at t = 1.5 give 0 + 10 * 0.25 = 2.5.
        return a.value + (b.value - a.value) * ((t - a.time) / span);
    }
    return keys.back().value;
}

}  // namespace tolvane::platform
