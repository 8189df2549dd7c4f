#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "creatures/ObjectState.h"
#include "platform/Animator.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

struct CSkillPair;
struct CSkillInfoPair;
class CSkillData;
class CCustomSkill;
struct HitPointFeedback;
struct HitPointFeedbackParam;
class CCharOtherData;

// The attack of a skill. The state plays the skill's cast effect and cast
// animation on a timeline read from the skill-info row; the animation's
// hit-point events (relayed by the entity's event helper) deal the damage.
// At the end of the timeline the creature goes back to its battle state or
// to the end-attack state, or hands the turn to the creature it attacked
// for a counter-attack.
//
// The state works on m_obj and its main target m_attacktarget; both are
// weak, and a counter-attack swaps them, so from then on the state drives
// the former target. A bullet in flight holds the state shared, so a hit
// that lands after the creature moved on still finds it.
class AttackState : public ObjectState, public std::enable_shared_from_this<AttackState> {
public:
    // Who decides the outcome of the fight being played.
    enum class FightMode { ServerSteps, ArenaStyle, ServerSimulation, Local };

    using ConnectManualSkillFunction = std::function<void()>;

    AttackState() = default;
    explicit AttackState(const std::shared_ptr<CBiology>& obj);

    StateID m_StateID() const override { return StateID_Attack; }
    void CheckState(float fTime, float fDTime) override;
    bool PermitState(float fTime, StateID ToId) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool CheckInterrupt(float fTime, float fDTime) override;
    void InterruptState(float fTime, float fDTime) override;
    void Destroy() override;

    static std::shared_ptr<ObjectState> StateFunc(const std::shared_ptr<CBiology>& obj) {
        return std::make_shared<AttackState>(obj);
    }

    // ---- The timeline --------------------------------------------------------
    void RegistEvent(int64_t lSkillID, float fTime);
    void _TimeEvent_PlayEffect(float fTime, float fDelayTime);
    void _TimeEvent_PlayAction(float fTime, float fDelayTime);
    void _TimeEvent_ExitState(float fTime, float fDelayTime);
    void _TimeEvent_ExitPlayEffect(float fTime, float fDelayTime);
    void _TimeEvent_StopAction(float fTime, float fDelayTime);
    void _TimeEvent_HitTarget(float /*fTime*/, float /*fDelayTime*/) {}

    // ---- Effects -------------------------------------------------------------
    uint32_t DirectPlayEffect(int32_t nEffectID, const std::shared_ptr<CBiology>& obj, const HitPointFeedback* record);
    static void StopEffect(uint32_t& uHandle);

    // ---- Double hits and counter-attacks ---------------------------------------
    bool CanDoubleHit(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& target) const;
    static bool CanFanJi(const std::shared_ptr<CBiology>& striker, const std::shared_ptr<CBiology>& attacker);
    static bool CanNextSkill(const std::shared_ptr<CBiology>& /*obj*/, int32_t& /*eTriggerMode*/) { return false; }

    // ---- Combo chaining and attack animations -----------------------------------
    // With the creature's current animation state: ends the attack once its
    // targets are dead or its last combo state has played far enough (setting
    // the transition to the next skill of a monster); whether the skill has
    // actions of its own.
    bool PlayComboAction(const platform::AnimatorStateInfo& info);
    // Whether the state is one of the attack states of the weapon the action
    // name mentions; bDefault when it names none.
    static bool isAttackHash(const std::string& strAction, bool bDefault, const platform::AnimatorStateInfo& info);
    template <class Hashes>
    static bool isAttackHashID(const platform::AnimatorStateInfo& info, const Hashes& hashes) {
        for (const int32_t hash : hashes)
            if (info.fullPathHash == hash) return true;
        return false;
    }

    // ---- Facing --------------------------------------------------------------------
    void FaceToAttackTarget(int32_t iCastType);
    void FaceToAttackTarget(const std::shared_ptr<CBiology>& from, const std::shared_ptr<CBiology>& to);
    static void SetConnectManualSkillFun(ConnectManualSkillFunction fun) { m_ConnectManualSkillfun = std::move(fun); }
    void SkillRangeCheck() {}
    void MainAttackTargetPosSync() {}
    void ChangeCheckEventTime() {}
    void ProcessAssaultSkill() {}
    void MainRoleRealyAttackRot() {}

    // ---- Hit points ------------------------------------------------------------
    void ProcessHitPointFeedback(float fTime, float fDTime, const std::string& strAction, bool bInterrupt);
    // The number after "HitPoint" in an event name: -1 for a name that is not
    // a hit point (or whose rest is not a decimal number), 0 for "HitPoint".
    static int32_t GetHitPointIndex(const std::string& strEventName);
    void ProcessLoopHitPoint();
    void ProcessHitPoint_AllTargets(HitPointFeedbackParam& param, const std::shared_ptr<CBiology>& attacker,
                                    const CSkillInfoPair* skillinfo, const CSkillPair* skill);
    void ProcessHitPoint_SingleTarget(HitPointFeedbackParam& param, const std::shared_ptr<CBiology>& attacker,
                                      const std::shared_ptr<CBiology>& target, const CSkillInfoPair* skillinfo);
    void DirectHitPoint(int32_t nHitEffectID, HitPointFeedbackParam& param, const CSkillInfoPair* skillinfo,
                        const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker);
    void HitPointEffectPorcess_SingleTarget(const std::shared_ptr<CBiology>& target, int32_t nHitEffectID,
                                            const std::shared_ptr<CBiology>& attacker);
    void UpdateHitPointFeedbackData_SingleTarget(const HitPointFeedbackParam& param, float fFreezeTime,
                                                 const std::shared_ptr<CBiology>& target);
    void UpdateHitPointFeedbackData_AllTargets(const HitPointFeedbackParam& param, float fFreezeTime);
    void ProcessHitPointCaster(const std::string& strEventName, const HitPointFeedback* record);
    void CheckEffectExit(float fTime, float fDelay);
    // A bullet of this state reached its target: that target's damage.
    static void OnHitPoint(const std::shared_ptr<AttackState>& state, const HitPointFeedback* record, uint32_t uUid,
                           const std::shared_ptr<CBiology>& caster, const std::shared_ptr<CBiology>& target,
                           int64_t lSkillID, int32_t nSkillLevel);
    // A bullet arrived: a further one flies from the caster to the target
    // with the record's effect and speed.
    static void OnHitPointEx(const std::shared_ptr<AttackState>& state, const HitPointFeedback* record, uint32_t uUid,
                             const std::shared_ptr<CBiology>& caster, const std::shared_ptr<CBiology>& target,
                             int64_t lSkillID, int32_t nSkillLevel);

    // ---- Statuses the server decided, shown as icons only ------------------------
    // The current step's hit-point icons on the living creatures of the red
    // side.
    void ShowHitPointServerFightSecretStateEffect();
    // The current step's icons on the creature, and each living monster
    // target's icons of its result in the step.
    void ShowServerFightSecretStateEffect();

    // ---- Passives, statuses and skill records ------------------------------------
    void ApplyPassive(bool& bApplied, const std::shared_ptr<CSkillData>& itemSkill, bool bNormalSkill,
                      const std::vector<float>* fMods);
    void ApplyPassive_Signle(const std::vector<uint64_t>& lstOnlyID, float fTime,
                             const std::shared_ptr<CSkillData>& itemSkill, bool bNormalSkill,
                             const std::vector<float>* fMods);
    void ApplyPassive(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker,
                      int32_t nValue);
    void ApplyPassive_AddHP(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker);
    static void ReturnDamage(const std::shared_ptr<CBiology>& source, const std::shared_ptr<CBiology>& receiver,
                             float fValue);
    void ProcessStatus(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker);
    void CheckSkillData(CSkillData& itemSkill);
    void CheckSkillData_Target(CSkillData& tagSkill);
    static void CheckSkillDataByID(CSkillData& record, int64_t lSkillID, int32_t nLevel);
    static void CheckSkillTargetDataByID(CSkillData& record, int64_t lSkillID, int32_t nLevel);
    void ProcessSkillSpeAttr();

    // Who decides the current fight's outcome, tested in the order the caller
    // needs: each rule keeps its own order, so this only reads the switches.
    static bool IsServerSteps();
    static bool IsArenaStyle();
    static bool IsServerSimulation();

    int32_t HitPointIndex() const { return m_nHitPointIndex; }
    // Hit points of this attack that passed the double-hit test.
    int32_t HitPointCount() const { return m_nHitPointCount; }

    const CSkillPair* m_skill = nullptr;
    const CSkillInfoPair* m_skillinfo = nullptr;
    const CCustomSkill* m_pCustomSkill = nullptr;
    int64_t m_lSkillID = 0;
    std::weak_ptr<CBiology> m_attacktarget;
    uint32_t m_uPlayEffectID = 0;
    uint32_t m_uHitPointEffectID = 0;
    int32_t m_iLoopCount = 0;
    int32_t m_iComboIndex = 0;
    int32_t m_iCasterComboIndex = 0;
    int32_t m_nHitPointIndex = -1;
    int32_t m_nHitPointCount = 0;
    bool IsDoubleHit = false;
    int32_t DoubleHitIndex = 0;
    bool m_bStartCheckInterrupt = false;
    bool m_bExitedAttackState = false;
    bool bFired = false;
    platform::Vector2 aimPos{};
    platform::Vector3 m_vPushDir{};

    static ConnectManualSkillFunction m_ConnectManualSkillfun;

private:
    void LaunchBullets(int32_t nEffectID, const HitPointFeedback* record);
    // The skill row a cast skill id names: a custom skill's icon row.
    static const CSkillPair* TableSkillOf(int64_t lSkillID);
    // Gives the turn to the attacked creature for its strike skill.
    void HandOverTurn();
    static const std::vector<float>* CoefficientsFor(int64_t lSkillID);
    // The skill's object type, own and target status, buffer type text.
    struct SkillFacts {
        int64_t lSkillID = 0;
        int32_t nObjectType = 0;
        int32_t nSkillType = 0;
        std::string strBufferType;
        int32_t nOwnStatus = 0;
        int32_t nTargetStatus = 0;
        bool bMany = false;
    };
    SkillFacts FactsOfSkill() const;
    // The local formula of one hit into the cast info's results.
    void CalcLocally(const std::shared_ptr<CBiology>& obj, const std::shared_ptr<CSkillData>& itemSkill,
                     const std::shared_ptr<CSkillData>& tagSkill, bool bNormal, const std::vector<float>* fMods,
                     bool bMany);
};

}  // namespace tolvane
