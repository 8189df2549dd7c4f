#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace tolvane::platform {

// How a widget tween goes on at its end: it stops, starts again, or turns
// back and forth.
enum class TweenStyle : int32_t { Once = 0, Loop = 1, PingPong = 2 };

// One frame of a tween: waits out `wait` first, then moves the factor by the
// frame's share of `duration` (bBack: a ping-pong on its way back). True once
// a tween that plays once has reached its end.
bool AdvanceTween(float& factor, float duration, float& wait, TweenStyle style, bool& bBack);

// The toolkit's tween components, as the window templates carry them. Once
// played, a tween waits `delay` seconds of game time, then runs its value
// from `from` to `to` over `duration` seconds in the frame's behaviour pass.
// One that plays once stops at `to` and runs its finished handlers; a
// looping or ping-pong one goes on. A hidden object's tween waits where it
// is, as the behaviour pass passes it by. The behaviour's enabled flag is the
// playing flag. Self shows a value on its object: static Apply(obj, value).
template <class Self, class Value>
class UITween : public Behaviour {
public:
    UITween(Value fromValue, Value toValue) : from(fromValue), to(toValue) { enabled = false; }
    UITween(const UITween& other)
        : Behaviour(),
          from(other.from),
          to(other.to),
          duration(other.duration),
          delay(other.delay),
          style(other.style),
          tweenFactor(other.tweenFactor),
          onFinished(other.onFinished) {
        enabled = other.enabled;
    }
    UITween& operator=(const UITween&) = delete;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    Value from;
    Value to;
    float duration = 1.0f;
    // Seconds from the play to the start of the change.
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    // 0 at the beginning, 1 at the end.
    float tweenFactor = 0.0f;

    // What runs when a tween that plays once reaches its end. Set replaces
    // every earlier handler; Add keeps them.
    std::vector<std::function<void()>> onFinished;
    void SetOnFinished(std::function<void()> fn) {
        onFinished.clear();
        onFinished.push_back(std::move(fn));
    }
    void AddOnFinished(std::function<void()> fn) { onFinished.push_back(std::move(fn)); }

    // The value the tween shows at its factor.
    Value value() const { return from + (to - from) * tweenFactor; }

    // Back to the start: the factor, and the object shows `from`.
    void ResetToBeginning() {
        tweenFactor = 0.0f;
        m_bBack = false;
        Show(from);
    }
    void PlayForward() {
        enabled = true;
        m_fWait = delay;
    }
    // The tween reached its end: it stops at `to` and the handlers run over
    // a copy, so one may set others.
    void Finish() {
        tweenFactor = 1.0f;
        enabled = false;
        Show(to);
        const auto handlers = onFinished;
        for (const auto& fn : handlers)
            if (fn) fn();
    }

    void Update() override {
        if (!enabled) return;
        if (AdvanceTween(tweenFactor, duration, m_fWait, style, m_bBack)) {
            Finish();
            return;
        }
        if (m_fWait <= 0.0f) Show(value());
    }

private:
    void Show(const Value& shown) {
        if (hasGameObject()) Self::Apply(gameObject(), shown);
    }

    float m_fWait = 0.0f;
    bool m_bBack = false;
};

}  // namespace tolvane::platform
