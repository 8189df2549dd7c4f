#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/InPlaceFunction.h"
#include "core/RecycledBlocks.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TriggerListener.h"
#include "scene/ActionRecord.h"

namespace tolvane {

class Entity;

// The component an entity puts on its object: clips call its event
// functions by name, and it hands each event to the receivers the game
// installed; it also relays the object's trigger contacts and render notices
// to the entity. It holds the entity weakly: an object that outlives its
// entity finds none.
class GameObjectHelper : public platform::Component,
                         public platform::TriggerListener,
                         public RecycledNew<GameObjectHelper, kCrowdKeep> {
public:
    using HitPointCallback =
        InPlaceFunction<void(float time, float realTime, const std::string& action, bool interrupt)>;
    using AnimPointCallback = std::function<void(float time, float realTime, const std::string& action)>;
    using FootCallback = std::function<void()>;

    static constexpr const char* m_FxStartPointName = "FXStart";
    static constexpr const char* m_HitPointName = "HitPoint";
    static constexpr const char* m_InterruptPointName = "Interrupt";
    static constexpr const char* m_ExitAnimmPointName = "SearchPoint";
    static constexpr const char* m_FreezeAnimmPointName = "FreezeAnim";
    static constexpr const char* m_ShakeCameraStartPointName = "ShakePointStart";
    static constexpr const char* m_ShakeCameraEndPointName = "ShakePointEnd";

    // ---- Animation event functions (the clip passes the action text) -------
    void HitPoint(const std::string& action) { Record(action, false); }
    void HitPoint1(const std::string& action) { Record(action, false); }
    void HitPoint2(const std::string& action) { Record(action, false); }
    void FXStart(const std::string& action) { Record(action, false); }
    // Opens the combo window first, on an active animated dynamic entity.
    void ComboPoint(const std::string& action);
    void EnterAttackBy(const std::string& action) { Record(action, false); }
    void InterruptState(const std::string& action) { Record(action, true); }
    void SearchPoint(const std::string& action) { Record(action, false); }
    void FreezeAnim(const std::string& action) { Record(action, false); }
    void ShakePointStart(const std::string& action) { Record(action, false); }
    void ShakePointEnd(const std::string& action) { Record(action, false); }
    void RightFootOnGround() {
        if (m_CallBackFootOnGround) m_CallBackFootOnGround();
    }
    void LeftFootOnGround() {
        if (m_CallBackFootOnGround) m_CallBackFootOnGround();
    }
    void story_effect(int32_t id) { m_nStory_EffectID = id; }
    void story_clear() { m_nStory_EffectID = 0; }
    int32_t story_effectid() const { return m_nStory_EffectID; }

    // Records the event and hands it on: every event reaches the hit-point,
    // general and camera-shake receivers; freeze and search receivers get
    // only their exact names.
    void SetActionRecord(float time, const std::string& action, bool interrupt, float unused = 0.0f);
    void SetLastProcessedActionRecord(float time, const std::string& action) {
        m_LastProcesedActionRecord.m_fActionProcessTime = time;
        m_LastProcesedActionRecord.m_strActionFuncName = action;
    }
    const ActionRecord& GetActionRecord() const { return m_ActionRecord; }
    bool NeedProcessNewRecord() const { return !m_ActionRecord.IsSame(m_LastProcesedActionRecord); }
    // Also sets the animator's combo bool when the entity has an animator.
    void SetComboPointStart(bool start);
    bool IsComboPointStarted() const { return m_ActionRecord.m_bCombPointStart; }

    void SetCallBackOnHitPoint(HitPointCallback cb) { m_CallBackOnHitPoint = std::move(cb); }
    void SetCallBackOnFreezePoint(AnimPointCallback cb) { Keep(AnimPoint::Freeze, m_CallBackOnFreezeAnimPoint, cb); }
    void SetCallBackOnSearchAnimPoint(AnimPointCallback cb) {
        Keep(AnimPoint::Search, m_CallBackOnSearchtAnimPoint, cb);
    }
    void SetCallBackOnShakeCameraAnimPoint(AnimPointCallback cb) {
        Keep(AnimPoint::ShakeCamera, m_CallBackOnShakeCameraAnimPoint, cb);
    }
    void SetCallBackOnGeneralAnimPoint(AnimPointCallback cb) {
        Keep(AnimPoint::General, m_CallBackOnGeneralAnimPoint, cb);
    }
    void SetCallBackFootOnGround(FootCallback cb) { m_CallBackFootOnGround = std::move(cb); }

    // The receivers of the animation points other than the hit point.
    enum class AnimPoint : uint8_t { Freeze = 1, Search = 2, ShakeCamera = 4, General = 8 };
    bool HasCallBackOn(AnimPoint point) const { return (m_nAnimPointsSet & static_cast<uint8_t>(point)) != 0; }
    // A creature asks every frame whether its model's receivers are in place:
    // the answer stands on the helper's first cache line.
    bool HasEveryAnimPointCallBack() const { return m_nAnimPointsSet == kEveryAnimPoint; }

private:
    static constexpr uint8_t kEveryAnimPoint = 15;
    void Keep(AnimPoint point, AnimPointCallback& held, AnimPointCallback& cb) {
        held = std::move(cb);
        if (held) m_nAnimPointsSet |= static_cast<uint8_t>(point);
        else m_nAnimPointsSet &= static_cast<uint8_t>(~static_cast<uint8_t>(point));
    }
    uint8_t m_nAnimPointsSet = 0;

public:
    void SetHelpObject(const std::shared_ptr<Entity>& entity) { m_HelpObject = entity; }
    std::shared_ptr<Entity> GetHelpObject() const { return m_HelpObject.lock(); }
    std::shared_ptr<Entity> GetEntity() const { return m_HelpObject.lock(); }

    // The object's trigger contacts, handed to the entity's callbacks.
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    // The object is about to be drawn.
    void OnWillRenderObject() const;

    HitPointCallback m_CallBackOnHitPoint;
    ActionRecord m_ActionRecord;
    ActionRecord m_LastProcesedActionRecord;
    FootCallback m_CallBackFootOnGround;
    int32_t m_nStory_EffectID = 0;
    std::weak_ptr<Entity> m_HelpObject;

private:
    void Record(const std::string& action, bool interrupt);

    // Set only through their setters, which keep m_nAnimPointsSet.
    AnimPointCallback m_CallBackOnFreezeAnimPoint;
    AnimPointCallback m_CallBackOnSearchtAnimPoint;
    AnimPointCallback m_CallBackOnShakeCameraAnimPoint;
    AnimPointCallback m_CallBackOnGeneralAnimPoint;
};

// Lets an animation move an object relative to its resting local position.
// It takes its resting place when it starts (the engine enables a component
// as it is added) and the frame moves the object from then on.
class CLocalAnimationHelperPosition : public platform::Behaviour {
public:
    platform::Vector3 vOffset;
    platform::Vector3 vOriginal;

    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    // On: the resting local position is taken; off: the object goes back to
    // it and the frame leaves it there.
    void SetEnabled(bool on);
    bool IsHelping() const { return m_enabled; }
    // The frame step: resting position plus the offset.
    void Update() override;

private:
    bool m_enabled = false;
};

// Lets an animation turn an object; the animated rotation replaces the
// resting one while enabled.
class CLocalAnimationHelperRotation : public platform::Behaviour {
public:
    platform::Quaternion qRotation = platform::Quaternion::identity;
    platform::Quaternion qOriginal = platform::Quaternion::identity;

    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void SetEnabled(bool on);
    bool IsHelping() const { return m_enabled; }
    void Update() override;

private:
    bool m_enabled = false;
};

}  // namespace tolvane
