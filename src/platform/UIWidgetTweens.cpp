#include "platform/UIWidgetTweens.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {

namespace {

// A tween's factor after one frame (bBack: a ping-pong on its way back);
// true once a tween that plays once has reached its end.
bool Advance(float& factor, float duration, float& wait, TweenStyle style, bool& bBack) {
    float dt = Time::GetInstance().deltaTime;
    if (wait > 0.0f) {
        wait -= dt;
        if (wait > 0.0f) return false;
        dt = -wait;
        wait = 0.0f;
    }
    float step = duration > 0.0f ? dt / duration : 1.0f;
    // A repeating tween only needs where it stands within two rounds.
    if (style != TweenStyle::Once) step = std::fmod(step, 2.0f);
    factor += bBack ? -step : step;
    switch (style) {
        case TweenStyle::Once:
            if (factor < 1.0f) return false;
            factor = 1.0f;
            return true;
        case TweenStyle::Loop:
            while (factor >= 1.0f) factor -= 1.0f;
            return false;
        case TweenStyle::PingPong:
            for (;;) {
                if (factor > 1.0f) {
                    factor = 2.0f - factor;
                    bBack = true;
                } else if (factor < 0.0f) {
                    factor = -factor;
                    bBack = false;
                } else {
                    return false;
                }
            }
    }
    return false;
}

void ShowAlpha(GameObject& obj, float alpha) {
    if (auto* panel = obj.GetComponent<UIPanel>()) {
        panel->alpha = alpha;
        return;
    }
    if (auto* widget = obj.GetComponent<UIWidget>()) widget->color.a = alpha;
    if (auto* texture = obj.GetComponent<UITexture>()) texture->alpha = alpha;
}

}  // namespace

void TweenAlpha::ResetToBeginning() {
    tweenFactor = 0.0f;
    m_bBack = false;
    ++resetCount;
    if (hasGameObject()) ShowAlpha(gameObject(), from);
}

void TweenAlpha::Update() {
    float noWait = 0.0f;
    const bool bEnd = Advance(tweenFactor, duration, noWait, style, m_bBack);
    if (hasGameObject()) ShowAlpha(gameObject(), value());
    if (bEnd) enabled = false;
}

void TweenScale::Update() {
    const bool bEnd = Advance(tweenFactor, duration, m_fWait, style, m_bBack);
    if (m_fWait > 0.0f) return;
    if (hasGameObject()) gameObject().transform().localScale = from + (to - from) * tweenFactor;
    if (bEnd) enabled = false;
}

}  // namespace tolvane::platform
