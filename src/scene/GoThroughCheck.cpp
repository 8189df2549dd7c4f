/*
 * Casts a ray along the path a rigidbody covered since the last physics step and reacts to what
 * lies on it. Init registers the object with the fixed step and measures its collider; FixedUpdate
 * then compares the body's position with previousPosition and stores the new one for the next
 * step. While the entity still waits for its loaded position the check pauses, and it starts
 * afresh from the position found afterwards.
 */
#include "scene/GoThroughCheck.h"

#include "core/DebugCustom.h"
#include "core/Rounding.h"
#include "platform/FixedStep.h"
#include "platform/Mathf.h"
#include "platform/Physics.h"
#include "scene/Entity.h"
#include "scene/SceneManager.h"

namespace tolvane {

bool GoThroughCheck::WaitsForPosition() const {
    // An entity that no longer exists counts as not waiting, so the check goes on without it.
    auto entity = m_ent.lock();
    return entity && entity->m_bNeedUpdatePosLoaded;
}

bool GoThroughCheck::IsBlockAt(platform::Vector3 pos) {
    // Block space has two cells per world unit: x 3.5 becomes cell 7.
    return SceneManager::GetInstance().IsBlockInBlockSpace(SaturatingFloatToInt32(pos.x * 2.0f),
                                                           SaturatingFloatToInt32(pos.z * 2.0f));
}

// The step list holds a raw pointer to this object, so it must be taken off before the memory
// goes.
GoThroughCheck::~GoThroughCheck() { platform::FixedStep::Remove(this); }

void GoThroughCheck::Init(const std::shared_ptr<Entity>& entity) {
    // Removing first keeps a repeated Init from registering the object twice.
    platform::FixedStep::Remove(this);
    platform::FixedStep::Add(this, [](void* self) { static_cast<GoThroughCheck*>(self)->FixedUpdate(); });
    m_ent = entity;
    myRigidbody = gameObject().GetComponent<platform::Rigidbody>();
    if (!WaitsForPosition()) InitPrePos();
    platform::Bounds bounds;
    bool hasCollider = true;
    if (auto* box = gameObject().GetComponent<platform::BoxColliderComponent>()) bounds = box->bounds();
    else if (auto* capsule = gameObject().GetComponent<platform::CapsuleColliderComponent>())
        bounds = capsule->bounds();
    else hasCollider = false;
    if (hasCollider)
        minimumExtent =
            platform::Mathf::Min(platform::Mathf::Min(bounds.extents.x, bounds.extents.y), bounds.extents.z);
    // Without a box or capsule collider minimumExtent keeps its earlier value, 0 by default.
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
    m_bInited = true;
    // Remembers that previousPosition was not taken above, so that FixedUpdate takes it once the
    // wait is over.
    bLastUpdatedPos = WaitsForPosition();
}

void GoThroughCheck::InitPrePos() {
    if (myRigidbody) previousPosition = myRigidbody->position();
}

void GoThroughCheck::OnEnable() {
    // The step registration stays; clearing this flag is what makes FixedUpdate return early.
    m_bInited = false;
    bLastUpdatedPos = false;
    bPreBlock = false;
}

void GoThroughCheck::FixedUpdate() {
    if (!m_bInited || WaitsForPosition()) return;
    // First step after the wait: starting from the current position makes the motion zero, so the
    // jump to the loaded position is not checked as a movement.
    if (bLastUpdatedPos) {
        InitPrePos();
        bLastUpdatedPos = WaitsForPosition();
    }
    if (!myRigidbody) return;
    const platform::Vector3 current = myRigidbody->position();
    const platform::Vector3 motion = current - previousPosition;
    const float distance = motion.magnitude();
    // A motion too short to normalise gets a zero direction, which avoids a division by zero.
    const platform::Vector3 direction = distance > 0.00001f ? motion / distance : platform::Vector3{};
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(previousPosition, direction, hit, distance + fDistacne, layerMask)) {
        if (!hit.collider) return;
        if (hit.collider->isTrigger) {
            if (hit.collider->onTriggerEnter) hit.collider->onTriggerEnter(gameObject());
        } else {
            // Backs off from the hit point against the motion. With a smallest extent of 0.5 and
            // skin 0.1, partialExtent is 0.45 and the body is placed 0.95 before the surface.
            myRigidbody->MovePosition(hit.point - direction * (partialExtent + fDistacne));
            bPreBlock = IsBlockAt(previousPosition);
        }
    }
    previousPosition = myRigidbody->position();
    bPreBlock = IsBlockAt(previousPosition);
}

void HeGizmosCircle::Start() const {
    if (!m_Transform) DebugCustom::LogError("Transform is NULL.");
}

}  // namespace tolvane
