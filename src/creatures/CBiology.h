#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "core/DictionaryView.h"
#include "creatures/CThing.h"
#include "creatures/CreatureRecords.h"
#include "creatures/EntityRef.h"
#include "creatures/StateIDSet.h"
#include "messages/enumPartId.h"
#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/BiologyStateBase.h"
#include "scene/EffectEntity.h"
#include "scene/SearchPath.h"

namespace tolvane {

class AnimationAction;
class BiologyHUDLogic;
class BiologyObjectHelper;
class CFormularData;
class GraphNode;
class ObjectState;
struct HitPointFeedbackParam;
enum eHitType : int32_t;
struct CSkillPair;
struct CSkillInfoPair;
struct CStatusPair;
class CCharaFightStatus;
struct SResult;
class EffectObject;
class SkillCastInfo;
struct CAttTargetDamResult;
struct SkillElement;

namespace platform {
class AnimationCurve;
class AnimatorFSMSync;
class NavMeshAgent;
class Rigidbody;
class StateMachineComponent;
}  // namespace platform

// How a move was ordered.
enum eControlMode : int32_t {
    eCM_keyboard = 0,
    eCM_mouse = 1,
    eCM_keyboardCtrl = 2,
    eCM_auto = 3,
};

// The stages of turning toward a target before an attack or a move.
enum eAttackStage : int32_t {
    eAttackStage_WaitAttackEnd = 0,
    eAttackStage_WaitRotateEnd = 1,
    eAttackStage_WaitGestureSkillEnd = 2,
    eAttackStage_WaitInput = 3,
};

enum emArenaStatus : int32_t {
    emArnST_InMap = 0,
    emArnST_Ready = 1,
    emArnST_Fight = 2,
    emArnST_Max = 3,
};

// Keyboard move directions held, as flags.
enum eMoveStateType : int32_t {
    eMST_None = 0,
    eMST_Up = 1,
    eMST_Left = 2,
    eMST_Right = 4,
    eMST_Down = 8,
};

// Abstract base of every creature: the one virtual interface the world, the
// state machine, the fight engine and the battle managers talk to. The
// world's registries own creatures through shared pointers; everything else
// (targets, states, displays) refers to them weakly, so a creature that is
// gone reads as none. Its models are entities held by handle (EntityRef).
//
// The operations are spread over one source file per concern: identity,
// creation and teardown (CBiologyBase.cpp), placement, movement and facing
// (CBiologyMove.cpp), the frame update and the head-up display placement
// (CBiologyUpdate.cpp), appearance (CBiologyLook.cpp), and the commands and
// the state machine's side of the creature (CBiologyState.cpp; the states
// themselves are ObjectState's).
class CBiology : public CThing, public std::enable_shared_from_this<CBiology> {
public:
    enum StrikeType : int32_t {
        eStrikeType_Normal = 0,
        eStrikeType_Miss = 1,
        eStrikeType_SpecialMiss = 2,
        eStrikeType_Block = 3,
        eStrikeType_SpecialBlock = 4,
        eStrikeType_Max = 5,
    };

    static constexpr int32_t SendStep = 64;
    static constexpr float NORMALANGLESPEED = 16.0f;
    static constexpr float HALFANGLESPEED = 8.0f;
    static constexpr int32_t g_iMaxPushComandsInSameFrame = 10;
    static constexpr int32_t leastAlong = 3;
    // Seconds a hidden creature stays cached before it is marked killed.
    static constexpr float fCacheTime = 2.0f;
    static constexpr float s_fAutoPickIntervalMax = 1.0f;
    static constexpr float s_fAutoDanceIntervalMin = 30.0f;
    static constexpr float s_fAutoDanceIntervalMax = 40.0f;
    // The no-value answers of the base.
    static constexpr uint32_t kNoConfigureID = std::numeric_limits<uint32_t>::max();
    static constexpr uint32_t kNoSound = std::numeric_limits<uint32_t>::max();
    // Path timing: a diagonal step costs this many straight steps; a creature
    // without a path reports the no-path duration.
    static constexpr float kDiagonalStepFactor = 1.414f;
    static constexpr float kNoPathDuration = 99999.0f;
    // The mouse move's ground ray: layers 11, 12 and 30.
    static constexpr int32_t kMoveRayMask = 0x40001800;
    static constexpr float kMoveRayRise = 10.0f;
    static constexpr float kMoveRayLength = 20.0f;
    // Keyboard moves and dodges search with this route budget.
    static constexpr int32_t kKeyboardRouteBudget = 127;
    static constexpr float kDirMarkerRise = 0.1f;
    static constexpr float kFacingDot = 0.999999f;
    // Head-up display placement.
    static constexpr float kNamePlateRise = 0.2f;
    static constexpr float kFightPlateHalfWidth = 590.0f;
    static constexpr float kExploreLeastRise = 1.292f;
    static constexpr float kScaleCurveDivisor = 50.0f;

    // Class-wide values, set once at start.
    static inline uint64_t m_lockTargetID = 1000000;
    static inline float fElipsonRotAngle = 180.0f;
    static inline float m_fRotAngleDelta = 8.0f;
    // Puts the class-wide values back to their start values.
    static void ResetClassValues();

    explicit CBiology(uint64_t uId) : CThing(uId) {}
    ~CBiology() override = default;

    // ---- Identity and configuration ----------------------------------------------
    virtual bool IsNative() const { return false; }
    // Seconds per half-unit path tile.
    virtual float CalcTimePerTile();
    // Duration of the current path at that time per tile; `pEnd` ends on the
    // path's last node. 99999 without a path.
    virtual float SyncTotalTime(float fTimePerTile, const PathNode** pEnd = nullptr);
    virtual float GetMoveSpeed();
    virtual int32_t GetLevel();
    // Builds the model and the head-up display and pushes the first command;
    // false when the set-up fails.
    virtual bool InitConfigureAndChangeModel();
    virtual int32_t GetPKMode() { return 3; }
    virtual uint64_t GetMasterUid() { return 0; }
    // Builds the creature's head-up display (the base takes a pooled one).
    virtual void _InitNameModule();
    virtual void EnterScene();
    virtual void LeaveScene();
    bool IsInScene() const { return m_bInScene; }
    virtual bool IsMainRole() const { return false; }
    virtual std::string GetImage() { return {}; }
    virtual int32_t GetFight() { return 0; }
    virtual bool IsDied() const { return false; }

    // ---- Life and mana ---------------------------------------------------------------
    virtual void SetMaxHp(int32_t nMaxHp);
    virtual void SetMaxMp(int32_t nMaxMp);
    virtual void UpdateHp();
    // The HP attributes of the fight data; 0 without.
    virtual int32_t GetHp();
    virtual int32_t GetMaxHp();
    virtual void SetHp(int32_t nHp);
    virtual int32_t GetMp();
    virtual void SetMp(int32_t nMp);
    virtual int32_t GetMaxMp();

    // ---- Name and skills -----------------------------------------------------------
    virtual void SetName(const std::string& strName);
    virtual void SetNameColor(const std::string& strColor);
    virtual std::string GetNameColor(int32_t nPlayerLevel, int32_t nMonsterLevel);
    virtual int32_t GetSkillLevel(uint32_t /*uSkillId*/) { return 0; }
    virtual uint32_t GetSkillId(int32_t /*iSkillIdx*/) { return 0; }

    // ---- Placement and movement (CBiologyMove.cpp) ---------------------------------
    // True when the creature has a body model.
    virtual bool PreUpdate(float fTime, float fDTime);
    // Ground position (x, z) at a height, and the full position.
    virtual void SetPos(float fx, float fz, float fHeight);
    virtual void SetPos(const platform::Vector3& vPos);
    // Puts the creature back on the floor where it stands.
    virtual void VerifyPos();
    virtual void SetPosWithFloorHeight(float fx, float fz);
    // From the mount, else the replacement body, else the body; without any
    // model the last position asked for.
    virtual platform::Vector3 GetPos() const;
    virtual platform::Vector3 GetScale() const;
    virtual void NavigateTo(float fx, float fz, int32_t nMapId, int32_t nUseId);
    virtual void MoveToPos(float fx, float fz, eControlMode mode, int32_t dir, std::function<void()> fun,
                           bool bCheckValidRadius);

    // ---- Commands and the state machine (CBiologyState.cpp) ---------------------------
    // Pushes a command: a new state that waits as the current state's pending
    // command until the next processing step decides it (or, for a creature
    // without a state, becomes its first state at once). Same-frame filters
    // drop some pushes.
    virtual void PushCommand(StateID eState);
    // The per-frame push limit: at most 10 checked pushes a frame, no id twice.
    bool CheckCommand(StateID eState);
    // Destroys and forgets the current state and its pending command.
    virtual void ClearState();
    // Runs one more processing step when the newest state has not been
    // processed yet, so a push made after the creature's update still takes
    // effect in the same frame.
    void MakeSureStateProcessInOneFrame(float fTime, float fElsp);
    // Whether the current state has a pending command with that id.
    bool IsStateCommon(StateID eState) const;
    // Hands the state to the creature's visual state-machine template.
    void UpdateStateVariables(BiologyStateBase* pState);
    // The state was left: the state-machine helper must not keep pointing at it.
    void ForgetHandedState(const BiologyStateBase* pState);
    // The pending command's id (Null when none).
    StateID GetPendingCommand() const;
    // One processing step of the creature's machine.
    void ProcessState(float fTime, float fDTime);
    // Shows a new name on the head-up display, keeping its colour.
    void ChangeCreatureName(const std::string& strName);

    // ---- Model and head-up positions (CBiologyUpdate.cpp) --------------------------
    virtual std::vector<std::string> GetAnimationNameList() const;
    // The body model has loaded (or was given at once, PreLoadEntity).
    virtual void OnEntityLoaded();
    virtual platform::Vector3 GetSceneCreaturePos();
    virtual platform::Vector3 WorldToUI(platform::Vector3 vPos);
    virtual float GetHeadNameHeight();
    virtual float GetAssaultMoveSpeed();
    virtual float GetGodHeadNameHeight();
    virtual platform::Vector3 GetHeadNamePos();
    // Releases the display and every model the creature holds; the display
    // copy stays.
    void Destroy() override;
    // Rebuilds the creature in place at its position and rotation.
    virtual void ReInitConfigure();
    // The body entity exists and has loaded / its loaded notice was sent.
    virtual bool IsInited() const;
    virtual bool IsBiologyNotified() const;
    virtual void SetActive(bool bActive);
    virtual void SetHide(bool bNeedHide, bool bNative);
    virtual uint32_t GetConfigureID() { return kNoConfigureID; }

    // ---- Effects and buffs (CBiologyLook.cpp) --------------------------------------
    virtual void BindEffect(const std::shared_ptr<EffectObject>& effect);
    virtual void PhotoBindEffect(const std::shared_ptr<EffectObject>& effect);
    virtual void _UpdateAuras() {}
    virtual void UpdateGodEnt() {}
    virtual uint32_t SoundDead() { return kNoSound; }
    virtual uint32_t SoundRun(bool /*bStop*/) { return kNoSound; }
    virtual void SyncHoldFlag(bool /*bHoldWeapon*/) {}
    virtual void ShowFootShadow(bool /*bShow*/) {}

    // ---- Group and kind values -------------------------------------------------------
    virtual int32_t GetDanceId() { return -1; }
    virtual int32_t GetFamily() { return -1; }
    virtual int32_t GetCampId() { return 0; }
    virtual void SetCampId(int32_t /*nCampId*/) {}
    virtual int32_t GetTeamId() { return -1; }
    virtual int16_t GetMonsterType() { return -1; }

    // ---- Behaviour hooks -----------------------------------------------------------------
    virtual float GetDodgeAlong() { return 0.0f; }
    virtual uint32_t GetDodgeSkillId() { return 0; }
    virtual float GetBaseSpeed() { return 0.0f; }
    virtual void OnDead() {}
    virtual void OnLive() {}
    virtual void CheckStand(float /*fDTime*/) {}
    virtual void ShowName(bool bShow);
    virtual void ShowLive(bool bShow);
    virtual void ShowHeadTopInfo(bool bShow);
    // What monsters and player figures show of their display: the name line;
    // the HP bar, brought up to date first when shown; both. Nothing
    // without a display.
    void ShowDisplayName(bool bShow);
    void ShowDisplayLive(bool bShow);
    void ShowDisplayHeadTopInfo(bool bShow);
    // Whether the main role is within dialog radius.
    virtual void CheckDialogItemShow();
    virtual void DisableRagdoll();

    // ---- Targeting hooks ---------------------------------------------------------------
    virtual bool SelectRightTarget(float /*fTime*/, float /*fElsp*/) { return false; }
    virtual bool UpdateWantToLockTarget(float /*fTime*/, float /*fElsp*/) { return false; }
    virtual void MoveToTargetWhenAttacked(float /*fMoveToX*/, float /*fMoveToY*/) {}
    virtual bool Arn_NowTheBattle() { return Arn_NowInMap() && m_emArnStatus == emArnST_Fight; }
    virtual bool Arn_NowInMap() { return bInArena; }
    virtual bool IsRed() { return false; }

    // ---- Frame (CBiologyUpdate.cpp) ----------------------------------------------------
    virtual void Update(float fTime, float fDTime);
    // Drops a target that died or is to be removed.
    virtual void RefreshSight();
    virtual void UpdatePlayerUIInfo();

    // ---- Messages and animation callbacks: nothing in the base ----------------------
    virtual void SendMove() {}
    virtual void SendDialog() {}
    virtual void SendPick(float /*fCollectTime*/) {}
    virtual void StopPick() {}
    virtual void SwarnCallback() {}
    virtual void BattleSync() {}
    virtual void Dodge() {}
    virtual void PhotoSync() {}
    virtual void EnterSceneJoySync() {}

    // ---- Animation sync (CBiologyMove.cpp) -------------------------------------------
    virtual void SyncMoveAction(AnimationAction& aniHold, AnimationAction& aniFree);
    // Each answers whether the action started.
    virtual bool SyncIdleAction(AnimationAction& ani) { return SyncAction(ani, false); }
    virtual bool SyncEnterSceneJoyAction(AnimationAction& ani) { return SyncAction(ani, false); }
    virtual bool SyncStandAction(AnimationAction& ani) { return SyncAction(ani, false); }
    virtual void SyncSitAction(AnimationAction& ani);
    virtual bool SyncDanceAction(AnimationAction& ani);
    virtual bool SyncRideAction(AnimationAction& /*ani*/) { return true; }
    virtual bool SyncRevoAction(AnimationAction& /*ani*/) { return true; }
    virtual void SyncDieAction(AnimationAction& ani, bool bRestore);

    // ---- Fight commands ------------------------------------------------------------------
    virtual void UseSkill() {}
    virtual void ShowSpecialTrick() {}
    virtual float BlowTime() { return 0.0f; }
    // The creature's behaviour while in Auto: Stand, except in an arena map
    // before its battle.
    virtual void AutoExecuteAI(StateID eFromId, float fTime, float fDTime);
    // Hooks of the rest states; the base does nothing.
    virtual void DoFollow(float /*fDTime*/) {}
    virtual void DoBattle(const std::shared_ptr<CBiology>& /*pTarget*/) {}
    virtual void SimualtionSleep() {}
    // The handles of the creature's cast-range effects; none in the base.
    virtual std::vector<uint32_t>* GetCastRangeEffectID() { return nullptr; }
    virtual void SendSkill() {}
    virtual void SendRide(uint64_t /*uId*/, bool /*bNeedSend*/) {}
    virtual void DownRide() {}
    virtual void UpRide() {}
    virtual void MoveUpRide() {}
    // Clears the target.
    virtual bool ShowDance(bool bStart);
    virtual int32_t GetNormalAttackIndex() { return 1; }
    // Whether a move must stop this frame; the base rule never stops.
    virtual bool CheckMove() { return false; }
    virtual void SyncPickAction() {}

    // ---- Targets and balance ----------------------------------------------------------
    virtual void FindTarget() {}
    virtual void PlayerFlyToPos(float fx, float fy, float fDir, float fHeight);
    virtual void PlayerFlyToPos(const platform::Vector3& vPos, float fDir, float fHeight);
    virtual bool IsValidAttack() { return true; }
    virtual bool IsValidTarget() { return true; }
    // The colour id of the name plate's text, and the markup of its colour.
    virtual int32_t GetTextColor();
    virtual std::string GetTextColorString();

    // ---- Damage results ---------------------------------------------------------------
    virtual void OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast);
    virtual bool FastSecondAttack() { return false; }
    virtual bool HasDoneSecondAttack() { return false; }
    virtual void SetFastPlaySpeed(float fSpeed);
    virtual void SetHasDoneSecondAttack(bool bDone);
    virtual void PopDamageResult();
    virtual void ClearDamageResult() {}

    // ---- Fight data and body ---------------------------------------------------------
    // The creature's fight data, set once when it is made and kept for its
    // life: a caller that holds the creature may read through the reference
    // without a share of its own.
    virtual const std::shared_ptr<CFormularData>& GetFormularData() {
        static const std::shared_ptr<CFormularData> none;
        return none;
    }
    virtual int32_t GetProfession() { return 42; }
    virtual int32_t GetSex() { return 0; }
    // The scale curve of the creature (none in the base); the setter is the
    // concrete classes'.
    virtual std::shared_ptr<platform::AnimationCurve> GetScaleAnimationCurve() const { return nullptr; }
    virtual void SetScaleAnimationCurve(std::shared_ptr<platform::AnimationCurve> curve);
    virtual float GetCasterRange(uint32_t /*uSkillID*/, uint32_t /*uSkillLevel*/) { return 0.0f; }
    virtual bool IsInValidAttackTarget(const std::shared_ptr<CBiology>& /*pTarget*/) { return false; }
    virtual float ChangeBodyScale() { return 1.0f; }
    virtual void CheckAnim() {}

    // ---- Statuses ------------------------------------------------------------------------
    virtual void UpdateStatusIcon();
    // Whether the creature is out of the player's control (stunned, held).
    virtual bool InUnContorl() const { return false; }
    virtual void Say(const std::string& strText);
    virtual bool IsNeedFaceToTarget() { return true; }
    virtual void EnterHoldTime() {}
    virtual bool IsInPKDisableZone() { return false; }
    virtual void OnMsgEnterMySight();
    virtual void OnMsgExitMySight();
    virtual bool UpdateSingleData(int32_t /*nType*/, int64_t /*newValue*/) { return true; }

    // ---- Rotation by angles, the navigation agent and equipment ----------------------
    // The rotation as Euler angles in degrees.
    virtual void SetDirection(const platform::Vector3& vAngles, float fRotateUpAngel, float fVerifyHeight);
    virtual void SetNewRot(const platform::Vector3& vRotation);
    // The body's navigation agent, or null.
    virtual platform::NavMeshAgent* GetNav();
    // Shows a model resource on an equipment part; removes it.
    virtual void ChangeEquip(int32_t nPart, int32_t nModelResId, int32_t nReserved, Entity* pEntity);
    virtual void UnEquip(int32_t nPart);

    // ======== Non-virtual operations ===================================================

    // ---- Creation (CBiologyBase.cpp) -----------------------------------------------------
    void PreLoadEntity() { OnEntityLoaded(); }
    DynamicEntity* GetEntity() const { return m_ent.get(); }
    DynamicEntity* GetPhotoEntity() const { return m_copyEnt.get(); }
    DynamicEntity* GetCopyEntity() const { return m_copyEnt.get(); }
    uint32_t GetEntityHandle() const { return m_ent.handle(); }
    BiologyObjectHelper* GetBiologyObjectHelper() const { return m_pBiologyObjectStateHelper; }
    const std::string& GetName() const { return m_Name; }
    bool GetActive() const { return m_bActive; }
    bool IsActive() const { return m_bActive; }
    bool IsHide() const { return m_bNeedHide; }
    bool Killed() const { return beKilled; }
    void Killed(bool b) { beKilled = b; }
    bool Die() const { return m_bDie; }
    void Die(bool b) { m_bDie = b; }
    bool holdWeapon() const { return m_bHoldWeapon; }
    bool IsDisAppear() const { return m_isDisAppear; }
    bool IsCache() const { return m_bCache; }
    float CurveScaleStartTime() const { return m_fCurveScaleStartTime; }
    void CurveScaleStartTime(float f) { m_fCurveScaleStartTime = f; }
    float CurveScaleEndTime() const { return m_fCurveScaleEndTime; }
    void CurveScaleEndTime(float f) { m_fCurveScaleEndTime = f; }
    const std::shared_ptr<BiologyHUDLogic>& GetCreatureTitleModule() const { return m_NameModule; }

    // ---- Targets -----------------------------------------------------------------------
    // Changes the target; the main role remembers the one it dropped. The push
    // direction points along the ground toward the new target.
    virtual void SetTarget(const std::shared_ptr<CBiology>& pTarget);
    std::shared_ptr<CBiology> GetTarget() const { return m_Target.lock(); }
    void ResetTarget();
    // The targets of the current skill and, in the same order, their fight data.
    const std::vector<std::weak_ptr<CBiology>>& Targets() const { return m_Targets; }
    void Targets(std::vector<std::weak_ptr<CBiology>> targets) { m_Targets = std::move(targets); }
    const std::vector<std::shared_ptr<CFormularData>>& Targets_FormularData() const { return m_Targets_FormularData; }
    void Targets_FormularData(std::vector<std::shared_ptr<CFormularData>> data) {
        m_Targets_FormularData = std::move(data);
    }

    // ---- Placement, facing and movement (CBiologyMove.cpp) -------------------------
    platform::Quaternion GetRotate() const;
    platform::Vector3 GetForward() const;
    float GetEularAngle() const;
    platform::Vector3 GetBindPos(const std::string& strBone) const;
    platform::Bounds GetBounds() const;
    void SetBoundsCenter(platform::Vector3 vCenter);
    void SetScale(float fScale);
    void SetScale(platform::Vector3 vScale);
    void SetNewRot(const platform::Quaternion& qRot);
    void SetRot(const platform::Quaternion& qRot) { SetNewRot(qRot); }
    void FaceToLockTarget(const std::shared_ptr<CBiology>& pTarget);
    void FaceToLockTarget(platform::Vector3 vTarget);
    void SetMoveTo(float fx, float fz, bool bMove);
    void SetFaceToWhenMove(float fDirX, float fDirZ, float fTime);
    void Rotate(float fDTime, platform::Quaternion from);
    void SetAttackStage(eAttackStage stage) { m_eAttackStage = stage; }
    void EnterNextAttackStage(eAttackStage stage);
    eAttackStage GetAttackStage() const { return m_eAttackStage; }
    void FaceToTargetDir(float fTime, float fDTime);
    void ProcessRotate(float fTime, float fDTime);
    void ProcessFreezeAnimFeedback(float fTime, float fDTime, const std::string& strAction);
    void ProcessSearchAnimFeedback(float fTime, float fDTime, const std::string& strAction);
    void ProcessOnGeneralAnimFeedback(float fTime, float fDTime, const std::string& strAction);
    void ProcessOnShakeCameraFeedback(float fTime, float fDTime, const std::string& strAction);
    void CheckValidRadius(float fx, float fz);
    void UpdateMoveToPos(platform::Vector3 vTarget, float fMoveSpeed);
    void SetMoveSpeed(float fMoveSpeed);
    void UpdateHitPointFeedbackData(const HitPointFeedbackParam& param, platform::Vector3 vForward, float fFreezeTime,
                                    eHitType hitType);
    void SyncHitPointOffPos(float fTime, float fDTime, const HitPointFeedbackParam& param, platform::Vector3 vForward,
                            float fStartTime, float fCountTime);
    static bool IsInValidRadius(float srcX, float srcY, float tarX, float tarY, float radius);
    static bool IsInValidRadiusEx(float srcX, float srcY, float tarX, float tarY, float radius);
    // The creature's ground position within the radius of (x, z).
    bool IsInValidRadius(float fx, float fz, float radius) const;
    float GetInteractRadius();
    float GetInteractiveHeight();
    void AddGoThroughCheck();
    bool ChangeState(StateID eState, float fChangeRate);
    void SetInArenaAndStatus(bool bInArenaMap, emArenaStatus emStatus) {
        bInArena = bInArenaMap;
        m_emArnStatus = emStatus;
    }
    // Plays an action on the replacement body, else the body.
    virtual bool SyncAction(AnimationAction& action, bool bComb);
    // Clip length in seconds on the replacement body, else the body; 0
    // without either.
    virtual float GetAnimationClipLength(const std::string& strClip) const;
    // Whether the clip plays on the replacement body, else the mount, else
    // the body.
    virtual bool IsPlaying(const std::string& strClip) const;
    // Switches the replacement material off on every model of the creature.
    void RestoreMaterial();
    // Deletes the creature's cast-range effects.
    void StopCastRangeEffect();
    // Hands a straight translation to the state-machine helper.
    void UpdateTranslateData(float fDirX, float fDirY, float fDirZ, float fSpeed, float fDistance);

    // ---- Frame (CBiologyUpdate.cpp) ------------------------------------------------------
    void CheckUpdateScaleAnimationCurve(float fTime);
    void CheckModelPosY();
    void UpdateStateTime(float fTime, float fDTime);
    void SetCreatureChat(const std::string& strMsg);
    void ChangeCreatureName(const std::string& strName, const std::string& strColor);
    void SetTips(int32_t nType, platform::Vector3 vPos);
    void HideTips(int32_t nType);
    void SetTaskFlagVisible(bool bVisible);

    // ---- Appearance (CBiologyLook.cpp) -------------------------------------------------
    void SetMaterialEnable(DynamicEntity* pEntity, ShaderType type, bool bEnable, platform::Color color, float fAlpha);
    void SetMaterialEnable(ShaderType type, bool bEnable, platform::Color color);
    void SetMaterialEnable(ShaderType type, bool bEnable);
    void SetMaterialEnable(ShaderType type, bool bEnable, float fAlpha);
    void SetMaterialEnable(ShaderType type, bool bEnable, platform::Color color, float fAlpha);
    void RequestMaterial(DynamicEntity* pEntity, ShaderType type);
    bool Mapping2NeedRM(const DynamicEntity* pEntity) const;
    void Set2NeedRM(const DynamicEntity* pEntity, bool bNeedRM);
    void OnEffectDestory(uint32_t uEffectID);
    void OnShowTargetEffectLoad();
    void PrepareFsmData(DynamicEntity* pEntity);
    void LoadFsmAsset(const std::string& strPath, platform::StateMachineComponent* fsm);
    void AddAnimatorFSMSync(DynamicEntity* pEntity);
    bool HasAddedStateFsmComponent() const { return m_bAddedStateFsmComponent; }
    bool SyncAction(const std::shared_ptr<AnimationAction>& action, int32_t nPlayCnt, int32_t nEffectID);
    bool SyncCopyAction(AnimationAction& action);
    bool StopAction();
    float GetNormalizedTime(const std::string& strName) const;
    void SetNormalizedTime(const std::string& strName, float fTime);
    void EnableRagdoll();

    // ======== Fields ===========================================================================
    platform::StateMachineComponent* m_StateFSM = nullptr;
    platform::StateMachineComponent* m_AnimatorFSM = nullptr;
    platform::AnimatorFSMSync* m_pAnimatorFSMSync = nullptr;
    float fInteractiveHeight = 1.0f;
    float fInteractiveRadius = 1.0f;
    std::vector<platform::Vector2> m_lstSendPoints;
    int32_t m_frameCount = 0;
    StateIDSet m_commands;
    int32_t m_iPushCommandsCountInSameFrame = 0;
    StateIDSet m_comandsInOnFrame;
    int32_t m_iCheckFrameCount = 0;
    bool m_bCheckCommand = false;
    StateID m_tempState = StateID_Null;
    bool bNeedRM1 = false;  // body
    bool bNeedRM2 = false;  // replacement body
    bool bNeedRM3 = false;  // mount
    bool bNeedRM4 = false;  // god model
    ShaderType replaceSt = ST_MAX;
    ShaderType origSt = ST_MAX;
    std::set<uint32_t> m_setCopyBindEffect;
    // m_ent (the body) is CThing's.
    EntityRef<EffectEntity> m_showTargetEnt;
    EntityRef<DynamicEntity> m_godEnt;
    EntityRef<EffectEntity> m_taskEnt;
    EntityRef<EffectEntity> m_footshadowEnt;
    EntityRef<EffectEntity> m_dirEnt;
    std::shared_ptr<SkillCastInfo> m_SkillCastInfo;
    // A cast record as a new cast starts it, every field as a new one has
    // it: the creature's own record when nothing else shares it, else one a
    // creature gave back, else a new one. A record used again keeps the room
    // of its result list.
    std::shared_ptr<SkillCastInfo> FreshSkillCastInfo();
    // The creature is done with its cast: its record is dropped, and kept
    // for the next cast of any creature when nothing else shares it.
    void DropSkillCastInfo();
    int32_t move_state = eMST_None;
    bool m_bHoldWeapon = false;
    platform::Vector3 m_vPushDir;
    // The targets of the current skill and their fight data, in the same order.
    std::vector<std::weak_ptr<CBiology>> m_Targets;
    std::vector<std::shared_ptr<CFormularData>> m_Targets_FormularData;
    bool m_bCheckMessage = false;
    std::set<uint32_t> m_setBindEffect;
    // The times of disappearing and of being cached (the flags are read
    // every frame and stand with the per-frame fields below).
    float m_disAppearPassTime = 0.0f;
    float fDisAppearTime = 0.5f;
    float m_fCachePassTime = 0.0f;
    std::string m_Name;
    SearchPath movePaths;
    eFindResult findStyle = eFR_Curve;
    eControlMode controlMode = eCM_mouse;
    platform::Vector2 aimPoint;
    int32_t m_discreteDir = -1;
    float fSpeedRate = 1.0f;
    float s_fAutoIdleIntervalMin = 5.0f;
    float s_fAutoIdleIntervalMax = 10.0f;
    DictionaryView<uint32_t, CCreatureBuffInfo> m_dicBuff;
    bool m_bDie = false;
    float m_fDieCacheStartTime = 0.0f;
    std::shared_ptr<AnimationAction> m_pRepeat_Anim;
    int32_t m_nRepeat_PlayCnt = 0;
    int32_t m_nRepeat_EffectID = -1;
    std::map<eComponent, eBone> m_AimBones;
    DictionaryView<uint32_t, uint32_t> m_dicAurasEffectID;
    platform::Rigidbody* m_pEntRigidbody = nullptr;
    float m_fMovePointX = 0.0f;
    float m_fMovePointZ = 0.0f;
    platform::Quaternion rotateTo{0.0f, 0.0f, 0.0f, 0.0f};
    float m_fRotAngleSpeed = 0.0f;
    bool m_bNeedMove = false;
    bool bInArena = false;
    emArenaStatus m_emArnStatus = emArnST_Max;
    std::string m_strBeAttackedAction;
    StrikeType StrikeTypes = eStrikeType_Normal;
    // Whether an NPC's name shows on its plate; the NPC class keeps it.
    bool m_bShowName = true;

protected:
    // The entity that carries the position (mount, else body) and the one that
    // is shown and measured (mount, else replacement body, else body).
    DynamicEntity* PosCarrier() const;
    DynamicEntity* ShownEntity() const;
    // The replacement body when present, else the body.
    DynamicEntity* AnimatedEntity() const;
    // Binds a made effect to a model and follows it in `bound` until it goes;
    // an effect whose entity was never made is left alone.
    void BindEffectTo(const std::shared_ptr<EffectObject>& effect, std::set<uint32_t>& bound, DynamicEntity* model);

    platform::Vector3 m_vPos;
    platform::Vector3 m_vRotation;
    bool m_bInScene = false;

public:
    // A crowd's frame reads a few lines of every creature and of the models,
    // state and plates each one holds, all over the heap. The registries'
    // update pass asks for them ahead, three creatures before their turn:
    // first the creature's own lines (nothing of it is read yet), then what
    // those lines point to, then what that points to. Nothing changes.
    void PrefetchOwnLines() const;
    void PrefetchHeldLines() const;
    void PrefetchHeldBelow() const;

    // Whether the current state is the given one.
    virtual bool IsInState(StateID eState) const;
    // The current state's id (Null without a state).
    StateID GetCurStateID() const;

    // ---- What the world registries, the effect manager and the skill bar ask of
    // every creature (first forms; the creature classes refine them) ----------
    // Whether the creature counts for fights and searches: not inactive,
    // hidden, dead, killed or flagged dead, not waiting in an arena map
    // outside its battle, and one of the world's own ids (below 10000000).
    virtual bool CanBalance() {
        if (!m_bActive || m_bNeedHide || IsDied() || beKilled || m_bDie) return false;
        if (Arn_NowInMap() && !Arn_NowTheBattle()) return false;
        return m_uId < 10000000;
    }
    // Queues a damage entry for display and the hit-point change; the base
    // takes none.
    virtual bool AddDamageResult(const CAttTargetDamResult& /*result*/) { return false; }
    // The cast test of a skill of the bar; every creature may cast in the base.
    virtual bool _SkillCanCast(const SkillCastInfo& /*castInfo*/,
                               const DictionaryView<uint32_t, std::shared_ptr<SkillElement>>& /*skills*/) {
        return true;
    }
    // Destroys the display object of a portrait stage; a creature without
    // portraits has none.
    virtual void DestoryPhotoObject(int32_t /*nStage*/) {}

    // ---- What the move, dodge, guide, pick and strike states ask of every
    // creature (first forms; the creature classes refine them) --------------
    // Whether the walk that started from that state must end now; the main
    // role's rules come with it.
    virtual bool CheckMove(StateID /*eFromId*/, float /*fDTime*/) { return CheckMove(); }
    // The report of where a walk or dodge ended; nothing in the base.
    virtual void SendStop(const PathNode* /*endGrid*/) {}
    // Back into the fight after a skill: no target, no cast, no target lists,
    // and the fight pass next.
    virtual void RestoreBattling(float /*fTime*/, float /*fDelay*/) {
        SetTarget(nullptr);
        DropSkillCastInfo();
        m_Targets.clear();
        m_Targets_FormularData.clear();
        PushCommand(StateID_BattleIng);
    }
    // After the lead-in of a skill its attack follows, unless it is the dodge.
    virtual bool RestoreAttack(int64_t lSkillID, bool bLevel);
    // The animation callback of the strike reactions; nothing in the base.
    virtual void Strike() {}
    // Plays a strike reaction on a loaded body, with the aim bones put on
    // first; nothing before the model has loaded.
    virtual void Strike(AnimationAction& animation);
    // Runs once a dodge has been planned; the creature classes act on it.
    virtual void DoDodge() {}
    // Whether the body knows the clip; false without a body.
    virtual bool HasAnimation(const std::string& strName) const {
        const DynamicEntity* body = m_ent.get();
        return body && body->HasAnimation(strName);
    }
    // Asks the replacement body, else the body, to take the clip on; false
    // without either.
    virtual bool AttachAnimation(const std::string& strName) {
        DynamicEntity* entity = m_revEnt ? m_revEnt.get() : m_ent.get();
        return entity && entity->AttachAnimation(strName);
    }
    // The status animation the creature's fight status shows (stun, fall,
    // freeze); 0 without a fight status.
    virtual int32_t GetCurStatusAnim();
    // Plays the pick action.
    virtual bool SyncPickAction(AnimationAction& ani) { return SyncAction(ani, false); }
    // The turn-speed limit of a walk.
    float GetMaxAngleSpeed() const { return NORMALANGLESPEED; }
    // Steps the route of a navigation walk on to its next node; false, with
    // the coordinates untouched.
    bool FindCloseMastCoordinate(float& fx, float& fy);
    // The node a navigation walk stands on; the map graph owns the nodes.
    const GraphNode* navigateNode = nullptr;

    // ---- What the world fights ask of a fighter (first forms; the attack
    // states grow them) ----------------------------------------------------------
    // Casts a skill of a turn: a table skill id or a custom skill's unique id.
    virtual void UseSkill(int64_t /*lSkillID*/, int32_t /*nSkillLevel*/) {}
    // Whether the skill may hit that target; every target may in the base.
    virtual bool IsValidTarget(const std::shared_ptr<CBiology>& /*pTarget*/, bool /*bShow*/,
                               const CSkillPair* /*pSkill*/) {
        return true;
    }

    // ---- Fight side: selection, skill targets, standing points and strike
    // commands (CBiologyFight.cpp) ------------------------------------------------
    // Unique ids from here on are the server's stand-ins and are never picked.
    static constexpr uint64_t kFirstUnselectableID = 10000000;
    // Below this length the direction toward a striker is taken as none.
    static constexpr float kLeastDirLength = 0.00001f;
    // Active, shown, alive, not killed or flagged dead, and an own id.
    bool CanBeSelected() const;
    // Appends to the targets (not to their fight data); false for none or a
    // creature already listed.
    bool AddElementToTarget(const std::shared_ptr<CBiology>& pTarget);
    bool TargetsContainsBiology(const std::shared_ptr<CBiology>& pTarget) const;
    // True when every listed target is gone or dead; false for no list.
    bool IsTargetDie() const;
    // Fills the targets of a skill of that object type (eSkill_SkilObjectType)
    // from the current fight's formation, the current target or pTarget. The
    // lists are emptied first, so a failed fill leaves no stale targets.
    virtual void FillTargets(int32_t type, const CSkillInfoPair* skillinfo, int32_t iCastType, int32_t iHitPointIndex,
                             float fDefaultPosX, float fDefaultPosY, const std::shared_ptr<CBiology>& pTarget);
    // The selectable target nearest to this creature on the ground; the
    // earlier one on a tie.
    std::shared_ptr<CBiology> FindNearestTargetInTargets() const;
    // The selectable attacker aiming at attackedBiology that stands nearest
    // to it; the earlier one on a tie.
    static std::shared_ptr<CBiology> GetNearesetBiologyInAttacker(
        const std::shared_ptr<CBiology>& attackedBiology, const std::vector<std::shared_ptr<CBiology>>& attackers);
    // A standing point at fAttackDis from the striker on the line toward this
    // creature (this side of it when that cell is blocked); false, with pos
    // untouched, when the creature stands no farther than that already.
    bool TryBattle(const std::shared_ptr<CBiology>& striker, float fAttackDis, platform::Vector3& pos) const;
    // The bones the strike reactions aim at; a later call for a component
    // replaces its bone.
    void AimBone(eComponent component, eBone bone);
    virtual void DoStrike(const std::shared_ptr<CBiology>& striker, StrikeType strikeType);
    virtual void RestoreComboeBattle(float fTime, float fDelayTime, int32_t nComboeIndex);

    // ---- Statuses, auras and buffs (CBiologyStatus.cpp) ------------------------------
    // A status a skill puts on this creature.
    virtual void AddStatus(int32_t nSkillID, int32_t nStatusID, int32_t nStatusLevel, uint64_t uMasterID);
    // The full form, with stacks, counts and clear limits.
    virtual void AddStatus(int32_t nStatusID, uint64_t uMasterID, uint64_t uAttackID, bool bWaiGong, int32_t nAddCount,
                           int32_t nMaxClear, bool bIsTarget, bool bCanRepeatAdd);
    // A status from an item; its HP change is dealt before the store is asked.
    virtual void AddStatus(int32_t nStatusID, uint64_t uMasterID);
    // What a status's special kind does once it is stored.
    virtual void ApplySpecialStatusFlag(CCharaFightStatus& fightstatus, const CStatusPair& statuspair);
    virtual void UpdateSpecialStatusFlag(CCharaFightStatus& fightstatus, const CStatusPair& statuspair);
    virtual void UpdateStatusTime(float fTime, float fDTime);
    // Expired statuses are removed with their flags and attribute deltas.
    virtual void CheckCharaBodyStatusClear(float fTime, float fDTime);
    // One damage tick per status per check, however much time has gathered.
    virtual void CheckCharaBodyStatusDamage(float fTime, float fDTime);
    virtual bool ApplyStatusResult(const std::shared_ptr<CBiology>& pCharTarget,
                                   const std::shared_ptr<CBiology>& pCharAttacker, SResult* pFormulaResult,
                                   CAttTargetDamResult* pAttTargetResult, float fPercentPlus, bool bNeedTestBackStrike);
    // A monster's turn cool-down follows its status speed percentage.
    void CheckFightCDTimeChange(bool bClear);
    // The status bonus of a weapon kind's skill.
    int32_t GetStatusDam(int32_t nSkillChildType);
    virtual void UpdateStatusIcon(const std::vector<int32_t>& lstStatus, int32_t nStatusID);
    bool AddAurasEffect(int32_t nAurasID, uint32_t uEffectID);
    bool DelAurasEffect(int32_t nAurasID);
    void AddBuff(uint32_t /*uBuffID*/, uint32_t /*uLefTime*/) {}
    virtual void RemoveBuff(uint32_t uBuffID);
    // The left time of the first listed buff the creature holds.
    virtual void SyncBuff(const std::vector<CCreatureBuffInfo>& arrBuffList);
    // Status timers, then at most once per check interval the expiry and the
    // damage ticks, then the auras.
    void _UpdateBuff(float fTime, float fDelayTime);
    // Expired statuses of this tick and the deltas taken back with them.
    static std::vector<int32_t>& g_lstKillStatus();
    static LV2Deltas& g_lstKillLV2();

    // What the frame's update reads of every creature, side by side with its
    // head-up displays and last in the block, so that the per-frame fields a
    // creature class declares first follow on the same lines: a crowd's frame
    // goes through thousands of them. Of a model hold without its model only
    // the handle is read.
    // The current state; it owns the pending command. The state step and
    // its timer helper run every frame.
    std::shared_ptr<ObjectState> m_curState;
    BiologyObjectHelper* m_pBiologyObjectStateHelper = nullptr;
    std::weak_ptr<CBiology> m_Target;
    std::shared_ptr<BiologyHUDLogic> m_NameModule;
    std::shared_ptr<BiologyHUDLogic> m_GodNameModule;
    EntityRef<EffectEntity> m_tempEnt;
    EntityRef<DynamicEntity> m_copyEnt;
    EntityRef<DynamicEntity> m_rideEnt;
    EntityRef<DynamicEntity> m_revEnt;
    float fLiveTime = 0.0f;
    // The plate's scale.
    float m_Fomat = 0.0f;
    float newFomat = 0.0f;
    // Statuses, the scale curve and the turn of an attack.
    float m_fStatusUpdateTime = 0.0f;
    float bHasLockBuffTime = 0.0f;
    float m_fCurveScaleStartTime = 0.0f;
    float m_fCurveScaleEndTime = 0.0f;
    eAttackStage m_eAttackStage = eAttackStage_WaitInput;
    bool m_bProcessState = true;
    bool m_bAddedStateFsmComponent = false;
    // Disappearing, then cached, then killed.
    bool m_isDisAppear = false;
    bool m_bCache = false;
    bool beKilled = false;
    // Shown or hidden.
    bool m_bActive = true;
    bool m_bNeedHide = false;
    bool m_bShowHUD = true;
};

}  // namespace tolvane
