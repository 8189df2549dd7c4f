#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "platform/UITween.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The toolkit's alpha tween component: the alpha of its object's panel, else
// of its widget's tint and texture (see UITween for the timing).
class TweenAlpha : public UITween<TweenAlpha, float> {
public:
    TweenAlpha() : UITween(1.0f, 0.0f) {}
    TweenAlpha(const TweenAlpha&) = default;

    static void Apply(GameObject& obj, const float& alpha);
};

// The toolkit's scale tween component: its object's local scale.
class TweenScale : public UITween<TweenScale, Vector3> {
public:
    TweenScale() : UITween(Vector3{1.0f, 1.0f, 1.0f}, Vector3{1.0f, 1.0f, 1.0f}) {}
    TweenScale(const TweenScale&) = default;

    static void Apply(GameObject& obj, const Vector3& scale) { obj.transform().localScale = scale; }
};

// The toolkit's play-tween component: names the object whose tweens a
// widget replays. The stand-in only holds the target; whoever replays it
// drives the target's tween components itself.
class UIPlayTween : public CloneableComponent<UIPlayTween> {
public:
    std::weak_ptr<GameObject> tweenTarget;
};

extern template class CloneableComponent<UIPlayTween>;

}  // namespace tolvane::platform
