// Creature identity, the base answers of the virtual interface, creation,
// the loaded model, activity and teardown.

#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CBiology.h"
#include "creatures/GameHUDMgr.h"
#include "platform/CameraViews.h"
#include "platform/ProcessState.h"
#include "world/GameEffectMgr.h"

namespace tolvane {
namespace {

// The bool exists only so that this registration runs while static objects are being set up; its
// value is not used here. It hands the reset function to the process reset, which can then restore
// the class-wide values.
const bool kResetClassValues = platform::RegisterProcessReset(&CBiology::ResetClassValues);

}  // namespace

// These values belong to the class and not to one creature, so a reset changes them for all
// creatures at once. A further class-wide value needs its start value here as well, or it keeps
// its last one across a process reset.
void CBiology::ResetClassValues() {
    m_lockTargetID = 1000000;
    fElipsonRotAngle = 180.0f;
    m_fRotAngleDelta = 8.0f;
}

// ---- Operations every concrete class must supply: the base only says so -----------

float CBiology::GetMoveSpeed() {
    // A class without its own override still gets a usable nonzero speed back after the error is
    // logged.
    DebugCustom::LogError("GetMoveSpeed这个方法必须继承");
    return 1.0f;
}

int32_t CBiology::GetLevel() {
    DebugCustom::LogError("GetLevel这个方法必须继承");
    return 0;
}

void CBiology::SetMaxHp(int32_t /*nMaxHp*/) { DebugCustom::LogWarning("SetMaxHp这个函数必须继承"); }
void CBiology::SetMaxMp(int32_t /*nMaxMp*/) { DebugCustom::LogWarning("SetMaxMp这个函数必须继承"); }
void CBiology::SetHp(int32_t /*nHp*/) { DebugCustom::LogError("SetHp这个方法必须继承"); }

int32_t CBiology::GetMp() {
    DebugCustom::LogError("GetMp这个方法必须继承");
    return 0;
}

void CBiology::SetMp(int32_t /*nMp*/) { DebugCustom::LogError("SetMp这个方法必须继承"); }

int32_t CBiology::GetMaxMp() {
    DebugCustom::LogWarning("GetMaxMp这个函数必须继承");
    return 0;
}

void CBiology::SetName(const std::string& /*strName*/) { DebugCustom::LogWarning("SetName这个函数必须继承"); }
void CBiology::SetNameColor(const std::string& /*strColor*/) {
    DebugCustom::LogWarning("SetNameColor这个函数必须继承");
}

// Both levels are ignored here, and after the warning the caller gets an empty string, so it must
// not count on receiving a colour code.
std::string CBiology::GetNameColor(int32_t /*nPlayerLevel*/, int32_t /*nMonsterLevel*/) {
    DebugCustom::LogWarning("GetNameColor这个函数必须继承");
    return {};
}

void CBiology::ShowName(bool /*bShow*/) { DebugCustom::LogWarning("ShowName这个函数必须继承"); }
void CBiology::ShowLive(bool /*bShow*/) { DebugCustom::LogWarning("ShowLive这个函数必须继承"); }
void CBiology::ShowHeadTopInfo(bool /*bShow*/) { DebugCustom::LogWarning("ShowHeadTopInfo这个函数必须实现"); }

void CBiology::ShowDisplayName(bool bShow) {
    if (m_NameModule) m_NameModule->IsShowName(bShow);
}

void CBiology::ShowDisplayLive(bool bShow) {
    if (!m_NameModule) return;
    // The bar is refreshed before it appears, so that it does not come up with an old value;
    // hiding it needs no refresh.
    if (bShow) UpdateHp();
    m_NameModule->ShowState(bShow);
}

void CBiology::ShowDisplayHeadTopInfo(bool bShow) {
    // Goes through the two overridable switches and not straight to the name module, so a concrete
    // class gets its own behaviour. Where they are not overridden, the call only logs two
    // warnings.
    ShowName(bShow);
    ShowLive(bShow);
}

float CBiology::GetAssaultMoveSpeed() {
    DebugCustom::LogWarning("需要实现GetAssaultMoveSpeed");
    return 0.0f;
}

float CBiology::GetGodHeadNameHeight() {
    DebugCustom::LogWarning("需要实现GetHeadNameHeight");
    return 0.0f;
}

void CBiology::OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) {
    DebugCustom::LogError("PopDamageResult 此接口必须实现");
}

void CBiology::SetFastPlaySpeed(float /*fSpeed*/) { DebugCustom::LogError("SetFastPlaySpeed 此接口必须实现"); }
void CBiology::SetHasDoneSecondAttack(bool /*bDone*/) {
    DebugCustom::LogError("SetHasDoneSecondAttack 此接口必须实现");
}
void CBiology::PopDamageResult() { DebugCustom::LogError("PopDamageResult 此接口必须实现"); }

void CBiology::SetScaleAnimationCurve(std::shared_ptr<platform::AnimationCurve> /*curve*/) {
    DebugCustom::LogError("设置当前缩放动画曲线， 此接口必须实现");
}

void CBiology::UpdateStatusIcon() { DebugCustom::LogError("UpdateStatusIcon 此接口必须实现"); }
void CBiology::Say(const std::string& /*strText*/) { DebugCustom::LogError("Say 接口必须被实现"); }

void CBiology::OnMsgEnterMySight() {
    // Entering comes first and clears the killed and vanishing flags left from an earlier stay.
    // The name is then switched on only if it is hidden, so a repeated message does not switch it
    // again.
    EnterScene();
    if (m_NameModule && !m_NameModule->bVisible) m_NameModule->SetNameVisible(true);
}

void CBiology::OnMsgExitMySight() { DebugCustom::LogError("此接口必须实现---OnMsgExitMySight"); }

bool CBiology::ShowDance(bool /*bStart*/) {
    // The target is dropped whether the dance starts or stops, since the flag is not looked at.
    SetTarget(nullptr);
    return true;
}

void CBiology::SetHide(bool /*bNeedHide*/, bool /*bNative*/) {}

// ---- Creation -------------------------------------------------------------------------

bool CBiology::InitConfigureAndChangeModel() {
    _InitNameModule();
    // The name module is there before the first command is pushed. Base monsters begin with the
    // born state, everybody else goes straight to the automatic one.
    PushCommand(IsBaseMonster() ? StateID_Born : StateID_Auto);
    return true;
}

void CBiology::_InitNameModule() {
    // Creates the module only when there is none, so calling this again does not leave a second
    // one behind. Destroy gives it back.
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
}

void CBiology::ReInitConfigure() {
    // Position and rotation are copied out before Destroy deletes the body they are tied to; read
    // afterwards, the creature's old place would be lost.
    const platform::Vector3 vPos = GetPos();
    const platform::Quaternion qRot = GetRotate();
    LeaveScene();
    Destroy();
    InitConfigureAndChangeModel();
    SetPos(vPos.x, vPos.z, 0.0f);
    SetNewRot(qRot);
    EnterScene();
    PushCommand(StateID_Auto);
}

// The counterpart of LeaveScene: besides the two scene flags it also clears the killed and cache
// flags and sets both timers to zero, so that time counted during an earlier stay does not carry
// over.
void CBiology::EnterScene() {
    m_bInScene = true;
    beKilled = false;
    m_bCache = false;
    m_isDisAppear = false;
    m_fCachePassTime = 0.0f;
    m_disAppearPassTime = 0.0f;
}

void CBiology::LeaveScene() {
    m_bInScene = false;
    m_isDisAppear = true;
}

void CBiology::OnEntityLoaded() {
    DynamicEntity* body = m_ent.get();
    if (!body) return;
    auto& effects = GameEffectMgr::GetInstance();
    // Effects attached before the model was loaded were only noted by id in BindEffectTo. This is
    // where they get their bone.
    for (uint32_t uEffectID : m_setBindEffect) {
        auto bound = std::dynamic_pointer_cast<BindEffectObject>(effects.GetEffect(uEffectID));
        // An id whose effect is gone, or whose effect is not of the bindable kind, is passed over
        // without being removed from the set.
        if (!bound) continue;
        bound->Bind(body->GetBind(bound->GetBindBoneName()), body->shared_from_this());
    }
    GetInteractRadius();
    GetInteractiveHeight();
    // A fighter moved by physics is kept from slipping through thin walls
    // from its first physics step on.
    AddGoThroughCheck();
}

bool CBiology::IsInited() const { return m_ent.IsInited(); }

bool CBiology::IsBiologyNotified() const {
    const DynamicEntity* body = m_ent.get();
    return body && body->IsNotified();
}

// ---- Activity -------------------------------------------------------------------------

void CBiology::SetActive(bool bActive) {
    const int32_t nStart = platform::TickCounter::TickCount();
    m_bActive = bActive;
    // Hiding wins over activity: with bActive true and m_bNeedHide true the creature counts as
    // active, yet its models, names and effects are switched off.
    const bool bShow = bActive && !m_bNeedHide;
    // While a replacement model exists, only that one is switched and the body keeps its state;
    // switching both on would show two models for one creature.
    if (DynamicEntity* rev = m_revEnt.get()) {
        rev->SetActive(bShow);
    } else if (DynamicEntity* body = m_ent.get()) {
        body->SetActive(bShow);
    }
    if (DynamicEntity* ride = m_rideEnt.get()) ride->SetActive(bShow);
    if (DynamicEntity* god = m_godEnt.get()) god->SetActive(bShow);
    if (m_NameModule) m_NameModule->SetNameVisible(bShow);
    if (m_GodNameModule) m_GodNameModule->SetNameVisible(bShow);
    if (EffectEntity* task = m_taskEnt.get()) task->SetActive(bShow);
    if (EffectEntity* dir = m_dirEnt.get()) dir->SetActive(bShow);
    if (EffectEntity* shadow = m_footshadowEnt.get()) shadow->SetActive(bShow);
    const int32_t nEnd = platform::TickCounter::TickCount();
    // Logs only when both readings are positive and time has passed, so a tick counter that has
    // turned negative or wrapped yields no false duration. Readings of 100 and 100 log nothing,
    // even with a threshold of zero.
    if (nStart > 0 && nEnd > 0 && nEnd > nStart && nEnd - nStart >= GlobleConfig::m_nDoneTime_FunsProcess)
        DebugCustom::Log("SetActive--Time:" + IntToString(nEnd - nStart) + "ms");
}

// ---- Teardown -------------------------------------------------------------------------

void CBiology::Destroy() {
    BiologyHUDLogic::Remove(m_NameModule);
    // The state is released while the body and its state-machine helper still
    // exist; afterwards nothing may point into the deleted body.
    ClearState();
    m_ent.Delete();
    m_pBiologyObjectStateHelper = nullptr;
    m_StateFSM = nullptr;
    m_bAddedStateFsmComponent = false;
    m_discreteDir = -1;
    findStyle = eFR_Curve;
    controlMode = eCM_mouse;
    movePaths.clear();
    m_tempEnt.Delete();
    m_taskEnt.Delete();
    m_revEnt.Delete();
    m_rideEnt.Delete();
    m_godEnt.Delete();
    m_showTargetEnt.Delete();
    m_dirEnt.Delete();
    m_footshadowEnt.Delete();
    // The display copy goes with the creature: nothing else deletes it.
    m_copyEnt.Delete();
    // Deleting an effect runs its destroy callback, which takes the id out of
    // the sets: walk copies, and forget whatever had no callback so that a
    // second teardown deletes nothing again.
    auto& effects = GameEffectMgr::GetInstance();
    const std::vector<uint32_t> bound(m_setBindEffect.begin(), m_setBindEffect.end());
    for (uint32_t uEffectID : bound) effects.DeleteEffect(uEffectID);
    const std::vector<uint32_t> copyBound(m_setCopyBindEffect.begin(), m_setCopyBindEffect.end());
    for (uint32_t uEffectID : copyBound) effects.DeleteEffect(uEffectID);
    m_setBindEffect.clear();
    m_setCopyBindEffect.clear();
    // A target that is a soul is the one kind kept through teardown; an expired or ordinary target
    // is let go.
    if (auto target = GetTarget(); !target || !target->IsSoul()) m_Target.reset();
    m_bHoldWeapon = false;
    if (GameHUDMgr* hud = GameHUDMgr::getSingleton()) hud->DeleteHUDEffect(m_uId);
    // The base part goes last, after the steps above that still use the creature's own members,
    // such as m_uId for the HUD effect.
    CThing::Destroy();
}

// ---- Shared lookups ---------------------------------------------------------------------

DynamicEntity* CBiology::PosCarrier() const {
    // With a mount the mount carries the position, otherwise the body does. The result is null
    // when neither is loaded, so callers must check it.
    if (DynamicEntity* ride = m_rideEnt.get()) return ride;
    return m_ent.get();
}

// The mount comes first, then the replacement model, then the body.
DynamicEntity* CBiology::ShownEntity() const {
    if (DynamicEntity* ride = m_rideEnt.get()) return ride;
    if (DynamicEntity* rev = m_revEnt.get()) return rev;
    return m_ent.get();
}

// Unlike ShownEntity this leaves the mount out: animation calls are for the creature's own figure,
// even while it rides.
DynamicEntity* CBiology::AnimatedEntity() const {
    if (DynamicEntity* rev = m_revEnt.get()) return rev;
    return m_ent.get();
}

}  // namespace tolvane
