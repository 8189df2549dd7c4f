/*
 * Advances named tweens frame by frame from one process-wide list. The public starters wrap their
 * work in a step closure and pass it to Start; Update adds the frame time, eases the fraction,
 * calls the step and, at the end of the duration, the completion. Ending a tween means setting its
 * stopped flag, which Update also sees on the copy of the list it walks.
 */
#include "platform/NamedTweens.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/KeyedHash.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

// Shared between the running list and the copy Update walks, so a flag set through one is seen
// through the other.
struct ActiveTween {
    uint64_t id = 0;
    const void* owner = nullptr;
    std::string name;
    float duration = 0.0f;
    float elapsed = 0.0f;
    EaseType ease = EaseType::linear;
    // The step with the eased fraction; false ends the tween quietly.
    std::function<bool(float)> step;
    NamedTweens::Complete onComplete;
    bool stopped = false;
};

struct TweenState {
    uint64_t nextId = 1;
    std::vector<std::shared_ptr<ActiveTween>> running;
    std::unordered_map<std::string, std::vector<Vector3>, TextHash> paths;
};

// Built on first use, so it is ready even for calls made during static initialisation.
TweenState& State() {
    static TweenState state;
    return state;
}

const bool kResetNamedTweens = RegisterProcessReset(&NamedTweens::Reset);

// By speed, 10 units at 4 per second take 2.5 seconds. A speed of zero or less gives 0, which ends
// the tween on its next update.
float DurationOf(const NamedTweens::Timing& timing, float distance) {
    if (!timing.bySpeed) return timing.amount;
    return timing.amount > 0.0f ? distance / timing.amount : 0.0f;
}

// Only queues the tween: the first step comes with an Update. One started from a callback inside
// Update is not in that frame's copy and waits for the next.
void Start(const void* owner, const std::string& name, float duration, EaseType ease, std::function<bool(float)> step,
           NamedTweens::Complete onComplete) {
    auto tween = std::make_shared<ActiveTween>();
    tween->id = State().nextId++;
    tween->owner = owner;
    tween->name = name;
    tween->duration = duration;
    tween->ease = ease;
    tween->step = std::move(step);
    tween->onComplete = std::move(onComplete);
    State().running.push_back(std::move(tween));
}

float PathLength(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

// Walks the path by distance, so speed does not depend on how the points are spaced. For x = 0, 3,
// 10 and fraction 0.5, 5 units remain; the first segment uses 3, and 2 / 7 of the second gives x =
// 5.
Vector3 PointAlong(const std::vector<Vector3>& points, float fraction) {
    if (points.empty()) return {};
    const float total = PathLength(points);
    // The clamp holds an easing that overshoots at the path's ends, whereas ValueTo lets it pass
    // them.
    float remaining = total * Mathf::Clamp01(fraction);
    for (size_t i = 1; i < points.size(); ++i) {
        const float segment = Vector3::Distance(points[i - 1], points[i]);
        // Repeated points make a segment of length 0, which must not be divided by.
        if (remaining <= segment && segment > 0.0f)
            return Vector3::LerpUnclamped(points[i - 1], points[i], remaining / segment);
        remaining -= segment;
    }
    // Reached with a single point, with all points equal, or when rounding leaves a little
    // distance over.
    return points.back();
}

}  // namespace

float NamedTweens::Ease(EaseType ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case EaseType::easeOutSine: return Mathf::Sin(t * (Mathf::PI * 0.5f));
        case EaseType::easeInOutElastic: {
            // The formula only comes close to 0 and 1 at the ends, so these are returned exactly.
            if (t == 0.0f || t == 1.0f) return t;
            const float p = 0.3f * 1.5f;
            const float s = p / 4.0f;
            float u = t * 2.0f;
            // The first half swings with growing size, the second with shrinking size, and both
            // meet at 0.5. Results leave [0, 1]: t = 0.6125 gives u = 0.225 below and about 1.105.
            if (u < 1.0f) {
                u -= 1.0f;
                return -0.5f * std::pow(2.0f, 10.0f * u) * Mathf::Sin((u - s) * (2.0f * Mathf::PI) / p);
            }
            u -= 1.0f;
            return std::pow(2.0f, -10.0f * u) * Mathf::Sin((u - s) * (2.0f * Mathf::PI) / p) * 0.5f + 1.0f;
        }
        case EaseType::linear:
        default: return t;
    }
}

void NamedTweens::ValueTo(const void* owner, const std::string& name, float from, float to, Timing timing,
                          FloatStep onStep, Complete onComplete) {
    Start(
        owner, name, DurationOf(timing, std::fabs(to - from)), timing.ease,
        [from, to, onStep = std::move(onStep)](float k) {
            // Without a step callback the tween still runs its time and completes, so it can serve
            // as a timer.
            if (onStep) onStep(from + (to - from) * k);
            return true;
        },
        std::move(onComplete));
}

void NamedTweens::ValueTo(const void* owner, const std::string& name, Vector3 from, Vector3 to, Timing timing,
                          VectorStep onStep, Complete onComplete) {
    Start(
        owner, name, DurationOf(timing, Vector3::Distance(from, to)), timing.ease,
        [from, to, onStep = std::move(onStep)](float k) {
            if (onStep) onStep(Vector3::LerpUnclamped(from, to, k));
            return true;
        },
        std::move(onComplete));
}

bool NamedTweens::MoveToPath(const std::shared_ptr<GameObject>& object, const std::string& name,
                             const std::string& pathName, bool reverse, Timing timing, Complete onComplete) {
    const auto found = State().paths.find(pathName);
    if (!object || found == State().paths.end()) return false;
    // A private copy: reversing it leaves the registered path as it was, and registering the name
    // again does not disturb a move under way.
    std::vector<Vector3> points = found->second;
    if (reverse) std::reverse(points.begin(), points.end());
    const float duration = DurationOf(timing, PathLength(points));
    std::weak_ptr<GameObject> weak = object;
    Start(
        object.get(), name, duration, timing.ease,
        [weak, points = std::move(points)](float k) {
            const auto target = weak.lock();
            if (!target) return false;
            target->transform().position = PointAlong(points, k);
            return true;
        },
        std::move(onComplete));
    return true;
}

void NamedTweens::RegisterPath(const std::string& pathName, std::vector<Vector3> points) {
    State().paths[pathName] = std::move(points);
}

void NamedTweens::Stop(const void* owner, const std::string& name) {
    auto& running = State().running;
    // The flag is needed as well as the erase: during Update the tween is still in the copied list
    // and is skipped only by its flag.
    for (const auto& tween : running)
        if (tween->owner == owner && tween->name == name) tween->stopped = true;
    std::erase_if(running, [](const auto& tween) { return tween->stopped; });
}

// A finished tween leaves the list at the end of Update, so its own completion still finds it
// counted here unless it calls Stop.
size_t NamedTweens::Running(const void* owner, const std::string& name) {
    return static_cast<size_t>(std::count_if(State().running.begin(), State().running.end(), [&](const auto& tween) {
        return tween->owner == owner && tween->name == name;
    }));
}

size_t NamedTweens::Count() { return State().running.size(); }

void NamedTweens::Update(float deltaTime) {
    // A step or a completion may start or stop tweens: walk a copy.
    const std::vector<std::shared_ptr<ActiveTween>> frame = State().running;
    for (const auto& tween : frame) {
        if (tween->stopped) continue;
        tween->elapsed += deltaTime;
        const bool done = tween->elapsed >= tween->duration;
        // The last step gets exactly 1: with duration 1, elapsed 0.9 and a frame of 0.2, the extra
        // 0.1 is dropped. A duration of 0 is never divided by.
        const float fraction = done || tween->duration <= 0.0f ? 1.0f : tween->elapsed / tween->duration;
        if (!tween->step(Ease(tween->ease, fraction))) {
            tween->stopped = true;
            continue;
        }
        // The step itself may have called Stop, in which case no completion follows.
        if (!done || tween->stopped) continue;
        // Set before the completion runs, so an Update called from inside it cannot complete this
        // tween twice.
        tween->stopped = true;
        if (tween->onComplete) tween->onComplete();
    }
    std::erase_if(State().running, [](const auto& tween) { return tween->stopped; });
}

// Registered paths go too and must be registered again before MoveToPath can find them.
void NamedTweens::Reset() { State() = TweenState{}; }

}  // namespace tolvane::platform
