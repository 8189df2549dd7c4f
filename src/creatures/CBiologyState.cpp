// The creature's side of its state machine: pushing commands with the
// same-frame filters, the processing steps, and the animation and material
// operations the states share.

#include <string>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CBiology.h"
#include "creatures/ObjectState.h"
#include "platform/Time.h"
#include "scene/BiologyObjectHelper.h"
#include "world/GameEffectMgr.h"
#include "world/GamePointMgr.h"

namespace tolvane {
namespace {

int32_t FrameCount() { return platform::Time::GetInstance().frameCount; }

// A second push in one frame with a move or an attack already pending is
// dropped silently when it is Stand, Auto or Strike (bits 2, 5 and 11).
constexpr uint32_t kYieldToPendingMask = 0x824;

// Closer than this the push direction is none.
constexpr float kPushDirEpsilon = 0.00001f;

// The range is tested first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined. For state 5, 0x824 >> 5 is 0x41, whose low bit is set; for state 3 it is 0x104,
// whose low bit is clear.
bool YieldsToPending(StateID eState) {
    return eState >= 0 && eState < 32 && ((kYieldToPendingMask >> static_cast<uint32_t>(eState)) & 1u) != 0;
}

}  // namespace

std::string EntityClassName(tEntity_Class eClass) {
    switch (eClass) {
        case tEntity_Class_None: return "tEntity_Class_None";
        case tEntity_Class_Player: return "tEntity_Class_Player";
        case tEntity_Class_Monster: return "tEntity_Class_Monster";
        case tEntity_Class_Pet: return "tEntity_Class_Pet";
        case tEntity_Class_SceneItem: return "tEntity_Class_SceneItem";
        case tEntity_Class_Soul: return "tEntity_Class_Soul";
        case tEntity_Class_Mast: return "tEntity_Class_Mast";
        case tEntity_Class_Item: return "tEntity_Class_Item";
        case tEntity_Class_Boss: return "tEntity_Class_Boss";
        case tEntity_Class_Npc: return "tEntity_Class_Npc";
        case tEntity_Class_Unique: return "tEntity_Class_Unique";
        case tEntity_Class_Trap: return "tEntity_Class_Trap";
        case tEntity_Class_Collect: return "tEntity_Class_Collect";
        case tEntity_Class_Box: return "tEntity_Class_Box";
        case tEntity_Class_BreakItem: return "tEntity_Class_BreakItem";
        case tEntity_Class_BlockItem: return "tEntity_Class_BlockItem";
        case tEntity_Class_CompetionPerson: return "tEntity_Class_CompetionPerson";
        case tEntity_Class_SlavePerson: return "tEntity_Class_SlavePerson";
        case tEntity_Class_Truck: return "tEntity_Class_Truck";
        case tEntity_Class_FamilyGuard: return "tEntity_Class_FamilyGuard";
        case tEntity_Class_FuBenUnique: return "tEntity_Class_FuBenUnique";
        case tEntity_Class_ItemEx: return "tEntity_Class_ItemEx";
        case tEntity_Class_PlayerRobot: return "tEntity_Class_PlayerRobot";
        case tEntity_Class_HeroPhoto: return "tEntity_Class_HeroPhoto";
        case tEntity_Class_ArenaRole: return "tEntity_Class_ArenaRole";
        case tEntity_Class_ArenaPet: return "tEntity_Class_ArenaPet";
        case tEntity_Class_Hunt: return "tEntity_Class_Hunt";
        case tEntity_Class_TaskMonster: return "tEntity_Class_TaskMonster";
        case tEntity_Class_Grow: return "tEntity_Class_Grow";
        case tEntity_Class_HeroMonster: return "tEntity_Class_HeroMonster";
        case tEntity_Class_Max: return "tEntity_Class_Max";
    }
    // A value without a case of its own comes out as its number, so a log line still shows it.
    return IntToString(eClass);
}

// ---- Commands ---------------------------------------------------------------------------------

void CBiology::PushCommand(StateID eState) {
    // While m_bProcessState is false, pushes are dropped before any frame count changes.
    if (!m_bProcessState) return;
    const int32_t nFrame = FrameCount();
    if (nFrame == m_frameCount) {
        // Only the second and later pushes of a frame are weighed: the first
        // one of a frame is never entered in the set.
        if (m_curState && m_curState->m_command) {
            const StateID ePending = m_curState->m_command->m_StateID();
            if ((ePending == StateID_Attack || ePending == StateID_Move) && YieldsToPending(eState)) return;
        }
        // Once Move has been entered, later pushes of the frame are dropped, a second Move
        // included. With Stand, Move, Attack in one frame, Stand opens the frame, Move replaces it
        // as pending and is entered, and Attack stops here. With Move first it is not entered, so
        // a following Attack gets through and replaces it.
        if (m_commands.Contains(StateID_Move)) {
            DebugCustom::Log("移动指令优先");
            return;
        }
        if (m_commands.Contains(StateID_Attack)) {
            DebugCustom::Log("攻击指令优先");
            return;
        }
        if (m_commands.Contains(StateID_Strike)) {
            DebugCustom::Log("被击指令优先");
            return;
        }
        m_commands.Insert(eState);
    } else {
        m_commands.Clear();
        m_frameCount = nFrame;
    }

    if (GlobleConfig::m_bLogAllState && IsBaseMonster())
        DebugCustom::Log(FormatComposite("{0}创建Monster命令{1},Time={2}",
                                         {EntityClassName(m_classId), ObjectState::StateName(eState),
                                          platform::Time::GetInstance().realtimeSinceStartup}));

    // A refusal leaves the earlier pending command in place, but eState has already been entered
    // in m_commands by a second or later push and goes on blocking there.
    if (!CheckCommand(eState)) return;

    // weak_from_this().lock() yields null for a creature that no shared_ptr owns, where
    // shared_from_this would throw.
    std::shared_ptr<ObjectState> state = ObjectState::CreateState(weak_from_this().lock(), eState);
    if (m_curState) {
        // Replaces any earlier pending command; a failed creation leaves none.
        m_curState->m_command = std::move(state);
    } else {
        // With no state running, the new one becomes current at once instead of waiting as a
        // pending command. The local copy keeps it alive if InitCommand changes m_curState, and a
        // failed creation skips the call.
        m_curState = std::move(state);
        if (const std::shared_ptr<ObjectState> first = m_curState) first->InitCommand();
    }
}

// Limits pushes per frame and refuses repeats. The first push of a frame opens the count at 1 but
// is not entered in the set, so by this check a state is refused at its third push, not its
// second.
bool CBiology::CheckCommand(StateID eState) {
    const int32_t nFrame = FrameCount();
    if (m_iCheckFrameCount == nFrame) {
        ++m_iPushCommandsCountInSameFrame;
        if (m_iPushCommandsCountInSameFrame > g_iMaxPushComandsInSameFrame || m_comandsInOnFrame.Contains(eState)) {
            m_bCheckCommand = false;
            // The count starts again after a refusal while the set stays. With a limit of 3, the
            // fourth different state of a frame is refused and the fifth counts as 1 and passes.
            m_iPushCommandsCountInSameFrame = 0;
            DebugCustom::LogError("out of max commands  in same frame ,Please check commands ");
            return false;
        }
        m_comandsInOnFrame.Insert(eState);
        m_bCheckCommand = true;
        return true;
    }
    m_iCheckFrameCount = nFrame;
    m_iPushCommandsCountInSameFrame = 1;
    m_bCheckCommand = true;
    m_comandsInOnFrame.Clear();
    return true;
}

// The local pointer keeps the state alive through Destroy and the reset, because ForgetHandedState
// still needs its address to take it away from the helper.
void CBiology::ClearState() {
    if (!m_curState) return;
    const std::shared_ptr<ObjectState> old = m_curState;
    old->Destroy();
    m_curState.reset();
    ForgetHandedState(old.get());
}

void CBiology::ProcessState(float fTime, float fDTime) { ObjectState::ProcessState(*this, m_curState, fTime, fDTime); }

// Runs one processing step if the newest state, the pending command or else the current one, has
// not been processed yet; otherwise it does nothing.
void CBiology::MakeSureStateProcessInOneFrame(float fTime, float fElsp) {
    if (!m_curState) return;
    const ObjectState* newest = m_curState->m_command ? m_curState->m_command.get() : m_curState.get();
    if (!newest->m_bProcessedOnceCommand) ProcessState(fTime, fElsp);
}

bool CBiology::IsInState(StateID eState) const { return m_curState && m_curState->m_StateID() == eState; }

StateID CBiology::GetCurStateID() const { return m_curState ? m_curState->m_StateID() : StateID_Null; }

// Asks about the pending command, not the running state. During an attack with a move queued,
// IsInState(StateID_Attack) and IsStateCommon(StateID_Move) are both true.
bool CBiology::IsStateCommon(StateID eState) const {
    return m_curState && m_curState->m_command && m_curState->m_command->m_StateID() == eState;
}

StateID CBiology::GetPendingCommand() const {
    return m_curState && m_curState->m_command ? m_curState->m_command->m_StateID() : StateID_Null;
}

// The helper gets a plain pointer and does not keep the state alive, so a state that goes away has
// to be withdrawn through ForgetHandedState.
void CBiology::UpdateStateVariables(BiologyStateBase* pState) {
    if (m_StateFSM && m_pBiologyObjectStateHelper) m_pBiologyObjectStateHelper->SetBiologyStateHelper(pState);
}

void CBiology::ForgetHandedState(const BiologyStateBase* pState) {
    // Cleared only if the helper still holds this very state; a newer one handed over since then
    // stays.
    if (m_pBiologyObjectStateHelper && pState && m_pBiologyObjectStateHelper->GetBiologyStateHelper() == pState)
        m_pBiologyObjectStateHelper->SetBiologyStateHelper(nullptr);
}

void CBiology::ChangeCreatureName(const std::string& strName) {
    if (m_NameModule) m_NameModule->ChangeCreatureName(strName);
}

// ---- Behaviour ----------------------------------------------------------------------------------

void CBiology::AutoExecuteAI(StateID /*eFromId*/, float /*fTime*/, float /*fDTime*/) {
    // No Stand is pushed while Arn_NowInMap() holds without Arn_NowTheBattle(), so the creature
    // keeps its present state.
    if (Arn_NowInMap() && !Arn_NowTheBattle()) return;
    PushCommand(StateID_Stand);
}

// ---- Shared state operations ----------------------------------------------------------------------

float CBiology::GetAnimationClipLength(const std::string& strClip) const {
    const DynamicEntity* shown = AnimatedEntity();
    return shown ? shown->GetAnimationClipTime(strClip) : 0.0f;
}

// The first entity that exists gives the answer, in the order m_revEnt, ride, body. A clip running
// on the body is not reported while one of the others is there.
bool CBiology::IsPlaying(const std::string& strClip) const {
    if (const DynamicEntity* rev = m_revEnt.get()) return rev->IsPlaying(strClip);
    if (const DynamicEntity* ride = m_rideEnt.get()) return ride->IsPlaying(strClip);
    if (const DynamicEntity* body = m_ent.get()) return body->IsPlaying(strClip);
    return false;
}

void CBiology::RestoreMaterial() {
    const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    for (DynamicEntity* entity : {m_ent.get(), m_revEnt.get(), m_rideEnt.get(), m_godEnt.get()})
        if (entity) SetMaterialEnable(entity, replaceSt, false, white, 1.0f);
}

// Setting the same target again does nothing. An expired old target counts as none, since m_Target
// holds it weakly.
void CBiology::SetTarget(const std::shared_ptr<CBiology>& pTarget) {
    const std::shared_ptr<CBiology> old = m_Target.lock();
    if (old == pTarget) return;
    // Remembers the target being left, not the new one, so it has to happen before m_Target is
    // overwritten.
    if (IsMainRole() && old && old->GetUid() != m_lockTargetID) m_lockTargetID = old->GetUid();
    m_Target = pTarget;
    // The main role's target is the one the pointer shows its ring around,
    // however it was chosen (a fight, Tab, a state).
    if (IsMainRole() && GamePointMgr::HasInstance() && GamePointMgr::GetInstance().s_TargetBiology() != pTarget)
        GamePointMgr::GetInstance().s_TargetBiology(pTarget);
    const DynamicEntity* body = m_ent.get();
    const DynamicEntity* targetBody = pTarget ? pTarget->m_ent.get() : nullptr;
    // The push direction needs a loaded object on both sides; otherwise m_vPushDir keeps its
    // earlier value, also when the target is cleared.
    if (!body || !body->GetObject() || !targetBody || !targetBody->GetObject()) return;
    const platform::Vector3 vDelta = pTarget->GetPos() - GetPos();
    const float fLength = vDelta.magnitude();
    // Divides by the full length, height included, and then drops the height. A delta of (3, 4, 0)
    // has length 5 and gives (0.6, 0, 0), so the result is shorter than 1 on a slope.
    m_vPushDir = fLength <= kPushDirEpsilon ? platform::Vector3{}
                                            : platform::Vector3{vDelta.x / fLength, 0.0f, vDelta.z / fLength};
}

// Goes through SetTarget, so for the main role the target being left is remembered and the
// pointer's ring is cleared too.
void CBiology::ResetTarget() {
    if (IsMainRole() && GlobleConfig::m_bLogAttackInfo) DebugCustom::Log("ResetTarget");
    SetTarget(nullptr);
}

void CBiology::UpdateTranslateData(float fDirX, float fDirY, float fDirZ, float fSpeed, float fDistance) {
    if (m_pBiologyObjectStateHelper)
        m_pBiologyObjectStateHelper->UpdateTranslateData({fDirX, fDirY, fDirZ}, fSpeed, fDistance);
}

void CBiology::StopCastRangeEffect() {
    std::vector<uint32_t>* effects = GetCastRangeEffectID();
    if (!effects) return;
    // The list is copied and emptied before the first deletion, so the loop does not depend on the
    // live list, and anything that looks at it during DeleteEffect finds it empty. Zero entries
    // are skipped.
    const std::vector<uint32_t> handles = *effects;
    effects->clear();
    for (uint32_t uEffectID : handles)
        if (uEffectID != 0) GameEffectMgr::GetInstance().DeleteEffect(uEffectID);
}

}  // namespace tolvane
