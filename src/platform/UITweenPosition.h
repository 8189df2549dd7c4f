#pragma once

#include "platform/GameObject.h"
#include "platform/UITween.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The toolkit's position tween component: moves its object from `from` to
// `to` (see UITween for the timing).
class TweenPosition : public UITween<TweenPosition, Vector3> {
public:
    TweenPosition() : UITween(Vector3{}, Vector3{}) {}
    TweenPosition(const TweenPosition&) = default;

    static void Apply(GameObject& obj, const Vector3& position) { obj.transform().position = position; }
};

}  // namespace tolvane::platform
