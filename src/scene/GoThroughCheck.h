#pragma once

#include <cstdint>
#include <memory>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/SceneComponents.h"
#include "platform/Vector3.h"

namespace tolvane {

class Entity;

// Keeps a physics-moved creature from passing through thin walls between
// two physics steps: a ray from the previous position to the current one
// that hits a solid collider puts the object back in front of it; one that
// hits a trigger announces the entry the step skipped. It also records
// whether the previous position lies on a blocked half-unit cell.
class GoThroughCheck : public platform::Component {
public:
    static constexpr float fDistacne = 0.5f;

    GoThroughCheck() = default;
    GoThroughCheck(const GoThroughCheck&) = delete;
    GoThroughCheck& operator=(const GoThroughCheck&) = delete;
    ~GoThroughCheck() override;

    // Also joins the physics step, which runs the check from then on.
    void Init(const std::shared_ptr<Entity>& entity);
    void InitPrePos();
    // The component was switched on again: it rests until Init runs.
    void OnEnable();
    // One physics step.
    void FixedUpdate();

    int32_t layerMask = 1 << 13;
    float skinWidth = 0.1f;
    float minimumExtent = 0.0f;
    float partialExtent = 0.0f;
    float sqrMinimumExtent = 0.0f;
    bool sendTriggerMessage = false;
    platform::Vector3 previousPosition;
    platform::Rigidbody* myRigidbody = nullptr;
    std::weak_ptr<Entity> m_ent;
    bool m_bInited = false;
    bool bLastUpdatedPos = false;
    bool bPreBlock = false;

private:
    bool WaitsForPosition() const;
    static bool IsBlockAt(platform::Vector3 pos);
};

// An editor drawing aid outlining a circle around an object; the headless
// client draws nothing, it only checks its transform when it starts.
class HeGizmosCircle : public platform::Component {
public:
    // Logs "Transform is NULL." without a transform.
    void Start() const;

    platform::Transform* m_Transform = nullptr;
    float m_Radius = 1.0f;
    float m_Theta = 0.1f;
    platform::Color m_Color{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace tolvane
