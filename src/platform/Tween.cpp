/*
 * Keeps one process-wide list of running tweens and moves each forward by the frame's time. The
 * typed starters capture their start and end values in a closure that takes a fraction, and hand
 * it to Start, which replaces any entry with the same target and name. Update turns elapsed time
 * into that fraction and calls the closure, so nothing is applied until the first Update after a
 * start. Stopping drops an entry without calling its callbacks.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Light.h"
#include "platform/ProcessState.h"
#include "platform/Quaternion.h"

namespace tolvane::platform {

namespace {

struct Running {
    uint64_t id;
    const void* target;
    std::string name;
    float duration;
    float elapsed;
    std::function<void(float)> apply;  // with the linear fraction 0..1
    Tweens::Complete onComplete;
};

struct TweenState {
    std::vector<Running> running;
    uint64_t nextId = 1;
};

TweenState& State() {
    static TweenState state;
    return state;
}

const bool kResetTween = RegisterProcessReset(&Tweens::Reset);

Running* FindRunning(const void* target, const std::string& name) {
    for (auto& tween : State().running)
        if (tween.target == target && tween.name == name) return &tween;
    return nullptr;
}

}  // namespace

void Tweens::Start(const void* target, const std::string& name, float time, std::function<void(float)> apply,
                   Complete onComplete) {
    Stop(target, name);
    auto& state = State();
    state.running.push_back({state.nextId++, target, name, time, 0.0f, std::move(apply), std::move(onComplete)});
}

void Tweens::ValueTo(const void* target, const std::string& name, float from, float to, float time,
                     ValueUpdate onUpdate, Complete onComplete) {
    Start(
        target, name, time,
        [from, to, onUpdate = std::move(onUpdate)](float t) {
            // The end value is passed as given, since from + (to - from) may round off it. From 10
            // to 20, a fraction of 0.25 gives 12.5.
            if (onUpdate) onUpdate(t >= 1.0f ? to : from + (to - from) * t);
        },
        std::move(onComplete));
}

void Tweens::ColorTo(GameObject& object, const std::string& name, Color to, float time) {
    auto* light = object.GetComponent<Light>();
    // Without a light both ends are the target colour, so a light added while the tween runs takes
    // that colour at the next step.
    const Color from = light ? light->color : to;
    std::weak_ptr<GameObject> weak = object.weak_from_this();
    Start(
        &object, name, time,
        [weak, from, to](float t) {
            if (auto held = weak.lock())
                if (auto* l = held->GetComponent<Light>()) l->color = Color::LerpUnclamped(from, to, t);
        },
        nullptr);
}

void Tweens::RotateTo(GameObject& object, const std::string& name, Vector3 euler, float time) {
    const Quaternion from = object.transform().rotation;
    const Quaternion to = Quaternion::Euler(euler);
    std::weak_ptr<GameObject> weak = object.weak_from_this();
    Start(
        &object, name, time,
        [weak, from, to](float t) {
            if (auto held = weak.lock()) held->transform().rotation = t >= 1.0f ? to : Quaternion::Slerp(from, to, t);
        },
        nullptr);
}

void Tweens::Stop(const void* target) {
    std::erase_if(State().running, [&](const Running& r) { return r.target == target; });
}

void Tweens::Stop(const void* target, const std::string& name) {
    std::erase_if(State().running, [&](const Running& r) { return r.target == target && r.name == name; });
}

bool Tweens::IsRunning(const void* target, const std::string& name) { return FindRunning(target, name) != nullptr; }

float Tweens::Duration(const void* target, const std::string& name) {
    const Running* tween = FindRunning(target, name);
    return tween ? tween->duration : -1.0f;
}

size_t Tweens::Count() { return State().running.size(); }

void Tweens::Update(float deltaTime) {
    // Callbacks may start or stop tweens: walk the ids present now and look
    // each up again before touching it.
    std::vector<uint64_t> ids;
    // A tween started by a callback has an id outside this list, so it first advances in the next
    // Update.
    for (const auto& tween : State().running) ids.push_back(tween.id);
    for (uint64_t id : ids) {
        auto& running = State().running;
        auto it = std::find_if(running.begin(), running.end(), [id](const Running& r) { return r.id == id; });
        if (it == running.end()) continue;
        it->elapsed += deltaTime;
        // 0.5 s into a 2 s tween gives 0.25; overshoot is capped at 1, and a zero or negative
        // duration finishes on its first Update.
        const float t = it->duration > 0.0f ? std::min(1.0f, it->elapsed / it->duration) : 1.0f;
        // Called through a copy, because a callback that starts or stops tweens can move or
        // destroy the stored function while it runs. For the same reason the iterator must not be
        // used after the call.
        auto apply = it->apply;
        if (t < 1.0f) {
            apply(t);
            continue;
        }
        // Taken out before the erase, which destroys the entry. With the entry gone first, the
        // last callbacks see the tween as not running and can start one of the same name that
        // stays.
        Complete onComplete = std::move(it->onComplete);
        running.erase(it);
        apply(1.0f);
        if (onComplete) onComplete();
    }
}

void Tweens::Reset() { State() = TweenState{}; }

}  // namespace tolvane::platform
