#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// The main screen's arrow that points from the main role towards a guide's
// world target. The main screen holds it (none is attached by default);
// the guide reads its sprite to know when a step points at it.
class GuildArrowCtrl : public platform::Behaviour {
public:
    // Binds the direct child "Sprite_Arrow".
    void Bind();
    std::shared_ptr<platform::GameObject> GetSpriteArrow() const { return m_Sprite_Arrow.lock(); }
    void ShowArrow(bool bShow) { m_bShowArrow = bShow; }
    // Degrees from the role to vecTarget (or to the target object), plus the
    // main camera's y turn.
    float GetGuideUIAngleVec() const;
    float GetGuideUIAngle() const;
    // While shown, the arrow turns in z to point at vecTarget.
    void Update() override;

    bool m_bShowArrow = false;
    platform::Vector3 vecTarget;
    std::weak_ptr<platform::GameObject> target;

private:
    float AngleTo(platform::Vector3 to) const;

    std::weak_ptr<platform::GameObject> m_Sprite_Arrow;
};

}  // namespace tolvane
