#pragma once

#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The widget tweens windows use: an object's position or scale, or the
// alpha of its panel or widgets, to a value over seconds, linear, advanced
// by the frame loop's tweens. Each stops a running tween of its kind on the
// same object; each holds the object weakly and ends quietly when it is
// gone.
class UITweens {
public:
    static void PositionTo(GameObject& obj, Vector3 to, float seconds, Tweens::Complete onComplete = nullptr);
    static void ScaleTo(GameObject& obj, Vector3 to, float seconds, Tweens::Complete onComplete = nullptr);
    // The object's panel alpha, else the alpha of the tint of its label,
    // sprite or texture.
    static void AlphaTo(GameObject& obj, float to, float seconds, Tweens::Complete onComplete = nullptr);
    static float Alpha(const GameObject& obj);
};

}  // namespace tolvane::platform
