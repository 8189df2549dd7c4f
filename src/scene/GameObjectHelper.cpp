/*
 * Carries animation events, trigger contacts and render notices from a scene object to its entity
 * and to installed receivers, and lets animations offset or turn an object locally. Event
 * functions go through Record into SetActionRecord, which stores the event and then calls the
 * receivers in a fixed order. The entity is locked from a weak pointer for each use, so a late
 * event on an orphaned object skips the entity part. The two local helpers save the resting pose
 * when switched on, apply theirs each Update and restore it when switched off.
 */
#include "scene/GameObjectHelper.h"

#include "platform/Animator.h"
#include "platform/Time.h"
#include "platform/TransformPlacement.h"
#include "scene/AnimatorHasID.h"
#include "scene/DynamicEntity.h"

namespace tolvane {

// Stamps the event with unscaled time, so pausing or slowing the game's time scale does not affect
// it.
void GameObjectHelper::Record(const std::string& action, bool interrupt) {
    SetActionRecord(platform::Time::GetInstance().unscaledTime, action, interrupt);
}

void GameObjectHelper::SetActionRecord(float time, const std::string& action, bool interrupt, float unused) {
    (void)unused;
    // Stored before the receivers run, so one that calls GetActionRecord sees the current event.
    // The combo flag in the record is left as it was.
    m_ActionRecord.m_fActionProcessTime = time;
    m_ActionRecord.m_strActionFuncName = action;
    const auto& clock = platform::Time::GetInstance();
    if (m_CallBackOnHitPoint) m_CallBackOnHitPoint(time, clock.unscaledTime, action, interrupt);
    // With every receiver installed, "FreezeAnim" reaches hit point, freeze, general and shake,
    // while "HitPoint" skips both name-matched ones.
    if (m_CallBackOnFreezeAnimPoint && action == m_FreezeAnimmPointName)
        m_CallBackOnFreezeAnimPoint(time, clock.unscaledTime, action);
    if (m_CallBackOnSearchtAnimPoint && action == m_ExitAnimmPointName)
        m_CallBackOnSearchtAnimPoint(time, clock.unscaledTime, action);
    if (m_CallBackOnGeneralAnimPoint) m_CallBackOnGeneralAnimPoint(time, clock.unscaledTime, action);
    // The camera shake wants how long the frame was, not when it happened.
    if (m_CallBackOnShakeCameraAnimPoint) m_CallBackOnShakeCameraAnimPoint(time, clock.unscaledDeltaTime, action);
}

// The cast gives null for an expired entity or one of another class; the window then stays as it
// is, but the event is still recorded. Opening comes before Record so that receivers already find
// IsComboPointStarted true.
void GameObjectHelper::ComboPoint(const std::string& action) {
    auto entity = std::dynamic_pointer_cast<DynamicEntity>(m_HelpObject.lock());
    if (entity && entity->GetObject() && entity->GetObject()->activeSelf() && entity->GetAnimator())
        SetComboPointStart(true);
    Record(action, false);
}

void GameObjectHelper::SetComboPointStart(bool start) {
    // The flag is kept even when no entity or animator is left to receive the bool.
    m_ActionRecord.m_bCombPointStart = start;
    if (auto entity = m_HelpObject.lock())
        if (platform::Animator* animator = entity->GetAnimator())
            animator->SetBool(AnimatorHasID::g_strComboxParmHashID, start);
}

void GameObjectHelper::OnTriggerEnter(platform::GameObject& other) {
    // The locked pointer keeps the entity alive while its callback runs, even if the callback
    // deletes it from the registry.
    if (auto entity = m_HelpObject.lock(); entity && entity->evtIn) entity->evtIn(other);
}

void GameObjectHelper::OnTriggerExit(platform::GameObject& other) {
    if (auto entity = m_HelpObject.lock(); entity && entity->evtOut) entity->evtOut(other);
}

void GameObjectHelper::OnWillRenderObject() const {
    if (auto entity = m_HelpObject.lock()) entity->WillDraw();
}

// ---- Local animation helpers -------------------------------------------------

std::unique_ptr<platform::Component> CLocalAnimationHelperPosition::Clone() const {
    // The resting position and the helping state are not copied: the clone takes its own resting
    // place when it starts.
    auto copy = std::make_unique<CLocalAnimationHelperPosition>();
    copy->enabled = enabled;
    copy->vOffset = vOffset;
    return copy;
}

void CLocalAnimationHelperPosition::Start() { SetEnabled(true); }

void CLocalAnimationHelperPosition::SetEnabled(bool on) {
    enabled = on;
    // A repeated call must not take the moved position as the resting one. With rest x = 1 and
    // offset x = 2 the object stands at 3; saving that again would send it to 5 on the next frame.
    // It also keeps an off before any on from writing an unset position.
    if (on == m_enabled) return;
    m_enabled = on;
    platform::Transform& t = gameObject().transform();
    if (on) vOriginal = platform::TransformPlacement::LocalPosition(t);
    else platform::TransformPlacement::SetLocalPosition(t, vOriginal);
}

void CLocalAnimationHelperPosition::Update() {
    // Computed from the saved position, not the current one, so the offset does not add up from
    // frame to frame.
    if (m_enabled) platform::TransformPlacement::SetLocalPosition(gameObject().transform(), vOriginal + vOffset);
}

std::unique_ptr<platform::Component> CLocalAnimationHelperRotation::Clone() const {
    auto copy = std::make_unique<CLocalAnimationHelperRotation>();
    copy->enabled = enabled;
    copy->qRotation = qRotation;
    return copy;
}

void CLocalAnimationHelperRotation::Start() { SetEnabled(true); }

void CLocalAnimationHelperRotation::SetEnabled(bool on) {
    enabled = on;
    if (on == m_enabled) return;
    m_enabled = on;
    platform::Transform& t = gameObject().transform();
    if (on) qOriginal = platform::TransformPlacement::LocalRotation(t);
    else platform::TransformPlacement::SetLocalRotation(t, qOriginal);
}

void CLocalAnimationHelperRotation::Update() {
    // Not combined with the resting rotation: while qRotation is still identity, the object is
    // turned to identity.
    if (m_enabled) platform::TransformPlacement::SetLocalRotation(gameObject().transform(), qRotation);
}

}  // namespace tolvane
