#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CThing.h"
#include "platform/Vector3.h"
#include "scene/BiologyStateBase.h"

namespace tolvane {

namespace platform {
class NavMeshAgent;
}

// Abstract base of every creature: the one virtual interface the world, the
// state machine, the fight engine and the battle managers talk to. The
// world's registries own creatures through shared pointers; everything else
// (targets, states, displays) refers to them weakly, so a creature that is
// gone reads as none.
class CBiology : public CThing, public std::enable_shared_from_this<CBiology> {
public:
    explicit CBiology(uint64_t uId) : CThing(uId) {}
    ~CBiology() override = default;

    // Builds the model and the head-up display; false when the set-up fails.
    virtual bool InitConfigureAndChangeModel();
    virtual void Update(float fTime, float fDTime);
    virtual void OnEntityLoaded();

    // Ground position (x, z) at a height, and the full position.
    virtual void SetPos(float fx, float fz, float fHeight);
    virtual void SetPos(const platform::Vector3& vPos);
    platform::Vector3 GetPos() const { return m_vPos; }
    // Puts the creature back on the ground where it drifted; base: nothing.
    virtual void VerifyPos() {}
    virtual void SetDirection(const platform::Vector3& vAngles, float fRotateUpAngel, float fVerifyHeight);
    virtual void SetNewRot(const platform::Vector3& vRotation) { m_vRotation = vRotation; }

    virtual void EnterScene() { m_bInScene = true; }
    virtual void LeaveScene() { m_bInScene = false; }
    bool IsInScene() const { return m_bInScene; }

    virtual bool IsMainRole() const { return false; }
    virtual bool IsDied() const { return false; }
    virtual bool IsNative() const { return true; }
    // Whether the current state is the given one.
    virtual bool IsInState(StateID eState) const { return m_eCurState == eState; }
    StateID GetCurStateID() const { return m_eCurState; }

    virtual void PlayerFlyToPos(float fx, float fy, float fDir, float fHeight);
    virtual void PlayerFlyToPos(const platform::Vector3& vPos, float fDir, float fHeight);
    // Queues a state command for the next processing step.
    virtual void PushCommand(StateID eState);
    virtual void DownRide() {}
    virtual void ClearState() { m_eCommand = StateID_Null; }
    // The next command waiting for the state machine (Null when none).
    StateID GetPendingCommand() const { return m_eCommand; }

    virtual void SetTarget(const std::shared_ptr<CBiology>& pTarget) { m_Target = pTarget; }
    std::shared_ptr<CBiology> GetTarget() const { return m_Target.lock(); }
    virtual void ShowName(bool bShow) { m_bShowName = bShow; }
    virtual void SetActive(bool bActive) { m_bActive = bActive; }
    bool IsActive() const { return m_bActive; }
    // The navigation agent, or null without an entity.
    virtual platform::NavMeshAgent* GetNav() { return nullptr; }
    // Whether the creature is out of the player's control (stunned, held).
    virtual bool InUnContorl() const { return false; }
    // Shows a model resource on an equipment part; removes it.
    virtual void ChangeEquip(int32_t nPart, int32_t nModelResId, int32_t nReserved, Entity* pEntity);
    virtual void UnEquip(int32_t nPart);
    // Whether a move must stop this frame; the base rule never stops.
    virtual bool CheckMove() { return false; }

    std::weak_ptr<CBiology> m_Target;

protected:
    platform::Vector3 m_vPos;
    platform::Vector3 m_vRotation;
    StateID m_eCurState = StateID_Null;
    StateID m_eCommand = StateID_Null;
    bool m_bInScene = false;
    bool m_bShowName = true;
    bool m_bActive = true;
};

}  // namespace tolvane
