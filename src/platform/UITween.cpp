/*
 * Advances a tween's normalised factor by one frame, spending any wait first and then finishing,
 * wrapping or reflecting it by style.
 */
#include "platform/UITween.h"

#include <cmath>

#include "platform/Time.h"

namespace tolvane::platform {

bool AdvanceTween(float& factor, float duration, float& wait, TweenStyle style, bool& bBack) {
    float dt = Time::GetInstance().deltaTime;
    if (wait > 0.0f) {
        wait -= dt;
        if (wait > 0.0f) return false;
        // The part of the frame beyond the wait counts as movement: a wait of 0.1 and a frame of
        // 0.3 leave 0.2.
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
                    // Reflects the overshoot: 0.9 plus 0.3 gives 1.2, which becomes 0.8 on the way
                    // back.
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

}  // namespace tolvane::platform
