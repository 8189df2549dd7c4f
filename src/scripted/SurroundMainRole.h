#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Quaternion.h"

namespace tolvane {

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// A group of navigation agents in a cut scene that, when ordered, walk to
// places in a fan (or a full circle) around a target at a distance, the one
// nearest the spot in front of the target taking the middle place; each that
// arrives stops and turns smoothly to face the target.
class SurroundMainRole final : public platform::Behaviour {
public:
    struct RotatePair {
        std::weak_ptr<platform::GameObject> RotateNav;
        platform::Quaternion RotateTo = platform::Quaternion::identity;
        bool HasRotatedTo = false;
        float RotAngleSpeed = 0.0f;
    };

    // A copy (the cut's live copy) collects its own agents when it starts.
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<SurroundMainRole>(); }
    // Collects the agents of this object and its descendants, once.
    void Start() override;
    void Update() override { RotateTo(); }
    void Surround(platform::Transform& target, float fDistance, float fAngle, float fRotateSpeed, bool bCircle);
    void RotateTo();

    // One frame of a turn toward `to`: exactly `to` (and true) when within 2
    // degrees, else a spherical step whose fraction grows by dt x rate.
    static bool TurnStep(platform::Quaternion& current, const platform::Quaternion& to, float& fFraction, float fDt,
                         float fRate);

    std::vector<std::weak_ptr<platform::GameObject>> SurroundObj;
    bool bMoved = false;
    std::weak_ptr<platform::GameObject> Target;
    float RotateSpeed = 0.0f;
    bool bStartedSurround = false;
    std::vector<RotatePair> RotateNav;
};

}  // namespace tolvane
