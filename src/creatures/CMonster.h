#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/IBattleCreature.h"
#include "core/DictionaryView.h"
#include "creatures/CBiology.h"
#include "creatures/CSeeDameInfo.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"

namespace tolvane {

struct CMonsterPair;
struct SArenaHeroInfo;
struct CFightMonsterInfo;
class CHero;

// The fighting creature: a monster of the table in the world or on a battle
// field, an own hero unit placed as a fighter (m_lHeroMonsterID above 0), or
// a rival built from a server record. It keeps its own copy of a monster row
// and its own fight data.
//
// Monsters (HP, sides, configuration) are CMonster.cpp; the fight behaviour
// (damage queue and display, return to the born position, second attacks,
// turn-order questions, poison numbers, death) is CMonsterBattle.cpp.
class CMonster : public CBiology, public IBattleCreature {
public:
    using CSeeDameInfo = tolvane::CSeeDameInfo;

    CMonster(tEntity_Class eChildType, uint64_t uId, bool bInBattle) : CBiology(uId) {
        m_classId = tEntity_Class_Monster;
        m_childId = eChildType;
        InBattle = bInBattle;
    }

    // Shows or hides the name on the name plate.
    void ShowName(bool bShow) override;
    // A fighter shows no status row; a status with an icon shows it among
    // the status effects of its name plate.
    using CBiology::UpdateStatusIcon;
    void UpdateStatusIcon(const std::vector<int32_t>& lstStatus, int32_t nStatusID) override;

    // What every frame reads of a monster comes first, on the lines of the
    // creature's own per-frame fields (the last of CBiology's): its fight
    // data (the status tick), the damage shown, the play speed, its life, the
    // walk back after an attack and whether its approach was reported.
    std::shared_ptr<CFormularData> m_formulardata;
    std::vector<CSeeDameInfo> m_lstSeeDam;
    float m_fFastPlaySpeed = 0.0f;
    int32_t m_nHP = 0;
    bool m_bStartEndAttack = false;
    // The monster's approach is reported to the server before the fight.
    bool m_bCheckMessage = false;

    // Stands on a fixed map point (its unique id is the point id).
    bool m_bOldMapPoint = false;
    int32_t m_nPointIndex = -1;
    int32_t m_nMonsterID = 0;

    // ---- Asked by the monster registry ----
    // Recolours the name by the level gap to the main hero; the monster's
    // table row brings the colour rule (CMonsterWorld.cpp).
    virtual void UpdateNameColor();
    // The hero unit a hero monster stands for; 0 for a plain monster.
    int64_t m_lHeroMonsterID = 0;

    // ---- Life and sides (CMonster.cpp) ---------------------------------------------
    // Stores at most the maximum (no lower bound: a negative value is kept
    // and reads as dead); nothing without fight data.
    void SetHp(int32_t nHp) override;
    void SetMaxHp(int32_t nMaxHp) override;
    int32_t GetHp() override { return m_nHP; }
    int32_t GetMaxHp() override { return m_nMaxHP; }
    int32_t GetMp() override { return 0; }
    // Reads GetHp, so a class that keeps its HP elsewhere is asked.
    bool IsDied() const override { return const_cast<CMonster*>(this)->GetHp() < 1; }
    int32_t GetInitHP() const override { return m_nInitHP; }
    // On the player's side: an own hero unit, unless the player is the one
    // challenged in a tournament fight, where the sides swap.
    bool IsRed() override;
    const std::shared_ptr<CFormularData>& GetFormularData() override { return m_formulardata; }
    void SetBornPos(float fx, float fy) { m_VecBornPos = {fx, fy}; }
    void SetBornPos(platform::Vector2 v) { m_VecBornPos = v; }
    platform::Vector2 BornPos() const { return m_VecBornPos; }

    // ---- Configuration (CMonster.cpp) ----------------------------------------------------
    // Takes a fresh copy of its monster row and, the first time, builds its
    // fight data from the arena record, the roster hero unit or the row;
    // false without the table or a row.
    bool InitConfigureAndChangeModel() override;
    // A rival built from an arena record (bMonster: a monster record).
    void SetArenaHero(bool bMonster, std::shared_ptr<const SArenaHeroInfo> pData);
    const SArenaHeroInfo* GetArenaHero() const { return m_pArenaHero.get(); }
    void SetArenaHeroData();
    // Requests the body model once (or shows the one it has).
    bool LoadBody();
    // Own hero units: true when the fight data came from the roster.
    bool CheckMonsterInfo();
    void CheckSetHP();
    // The size of the monster group this creature stands for; a change
    // refreshes the name plate.
    int32_t TotalCount() const { return m_nTotalCount; }
    void TotalCount(int32_t nCount);
    // The roster hero unit (or the arena hero) this fighter stands for.
    std::shared_ptr<CHero> GetHero() const;
    // The hero unit's weapon type; eWeaponType_Max without a hero unit.
    int32_t GetWeaponType() const;
    // Clip suffixes of an action (the full clip name): the hero unit's weapon
    // or skill-kind variant; GetSkillTypeAction falls back to the row's
    // weapon kind. Empty when there is no variant.
    std::string GetWeaponTypeAction(std::string_view strAction, bool inBattle, bool bComb) const;
    std::string GetArenaSkillTypeAction(std::string_view strAction, bool inBattle, bool bComb) const;
    std::string GetSkillTypeAction(std::string_view strAction, bool inBattle, bool bComb) const;
    // The fight record the server-fight manager keeps of this fighter.
    void GetFightMonsterInfo(CFightMonsterInfo* info) const override;

    // ---- What the battle managers read (CMonsterBattle.cpp) ---------------------------
    uint64_t GetBattleID() const override { return m_uId; }
    int32_t GetPosition() const override { return m_nPosition; }
    int64_t GetHeroMonsterID() const override { return m_lHeroMonsterID; }
    int32_t GetMonsterID() const override { return m_nMonsterID; }
    const CMonsterPair* GetMonsterInfo() const override { return m_MonsterInfo.get(); }
    float GetSkillCDTime() const override { return m_fSkillCDTime; }
    void SetSkillCDTime(float fSeconds) override { m_fSkillCDTime = fSeconds; }
    // The managers ask through the creature's own (virtual) answers, so a
    // derived class that keeps its HP or side elsewhere is still asked.
    int32_t GetHp() const override { return const_cast<CMonster*>(this)->GetHp(); }
    int32_t GetMaxHp() const override { return const_cast<CMonster*>(this)->GetMaxHp(); }
    bool IsRed() const override { return const_cast<CMonster*>(this)->IsRed(); }
    CFormularData* GetFormularData() const override { return m_formulardata.get(); }
    // A copy of the current cast's results, refreshed at each call.
    const std::vector<CAttTargetResult>* GetCastResults() const override;
    platform::Vector3 GetBattlePos() const override { return GetPos(); }
    int32_t GetActIndex() const override { return m_nActIndex; }
    void SetArenaStatus(bool bOn) override { m_bArenaStatus = bOn; }
    // A fighter whose model has loaded: the fight recorder (a verified fight)
    // or the server-fight manager (any other) learns of it, then the battle
    // set-up. Only fighters with a battle position register.
    void RegisterFighter();

    // ---- Damage results (CMonsterBattle.cpp) ----------------------------------------
    bool AddDamageResult(const CAttTargetDamResult& element) override;
    // Shows the due results (all of them with bDirectFast) as floating numbers
    // and applies their HP.
    void OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast) override;
    // The last queued result; none for an empty queue.
    const CAttTargetDamResult* GetFinalResult() const;
    bool FastSecondAttack() override { return m_fFastPlaySpeed > 1.0f; }
    bool HasDoneSecondAttack() override { return m_bHasDoneSecondAttack; }
    void SetFastPlaySpeed(float fSpeed) override { m_fFastPlaySpeed = fSpeed; }
    void SetHasDoneSecondAttack(bool bDone) override { m_bHasDoneSecondAttack = bDone; }

    // ---- Battle moves (CMonsterBattle.cpp) ------------------------------------------
    void Update(float fTime, float fDTime) override;
    // The creature's lines asked for ahead (see CBiology), with the
    // monster's own: its fight data and statuses, which the status tick reads.
    void PrefetchOwnLines() const;
    void PrefetchHeldLines() const;
    void PrefetchHeldBelow() const;
    // Back on the born position after an attack; battling is restored at
    // once when it stands there already, else after the wait.
    void MoveToBornPos(float fTime, float fDelayTime);
    void MoveToBornPosCallBack(const std::shared_ptr<CBiology>& pBiology, bool bCallBack);
    void RestoreBattling(float fTime, float fDelayTime) override;
    using CBiology::UseSkill;
    void UseSkill(int64_t lSkillID, int32_t nSkillLevel) override { UseSkill(lSkillID, nSkillLevel, 0, false); }
    void UseSkill(int64_t lSkillID, int32_t nSkillLevel, int32_t uTrick, bool bStrike);
    void PushSkill(int64_t lSkillID, int32_t nSkillLevel);
    void DoStrike(const std::shared_ptr<CBiology>& striker, StrikeType strikeType) override;
    void DoDodge() override;
    // Same side in the running fight; the base answer outside one.
    bool IsInValidAttackTarget(const std::shared_ptr<CBiology>& pTarget) override;

    // ---- Turn order (CMonsterBattle.cpp): 0 or nothing without the fight, its
    // time manager or this creature's member in it ---------------------------------
    // With bSetIndex, the skill at the attack index when the member acts again;
    // without, the skill after the attack index, nothing moved.
    int64_t GetNextSkillID(bool bSetIndex);
    int64_t StartNextSkill() { return GetNextSkillID(true); }
    int64_t StartJueJiSkill(int64_t /*lTargetID*/) { return 0; }
    void ClearAttIndex();
    // Every caller passes false: the member waits no longer, the time manager
    // 0.5 s.
    void SetWaitUseSkill(bool bWaitUseSkill);
    void AddActCount() override { ++m_nActIndex; }
    void ResetActCount() { m_nActIndex = 0; }
    int32_t GetActCount() const { return m_nActIndex; }

    // ---- Poison numbers of server-decided fights (CMonsterBattle.cpp) ---------------
    void SetAttackHP(int32_t nHp) override { m_nSetAttackHP = nHp; }
    // Shows a positive poison value and lowers the HP by it, not below 0.
    void ShowZhongDuFlag(int32_t nZhongDuDam);
    // After a skill: the poison numbers of the fight step that goes with it.
    void CheckZhongDuFlag();
    // After a hit in arena-type fights: the HP the step gives, then the
    // last step's poison numbers.
    void UpdateAttackHP();
    void CheckLastZhongDuDam();
    // A double hit or a counter-strike shows its mark over the creature.
    void CheckShowHitFlag();
    // The fight command without a trick stays the creature's own.
    using CBiology::ShowSpecialTrick;
    void ShowSpecialTrick(int32_t uTrick);

    // ---- Death (CMonsterBattle.cpp) ---------------------------------------------------
    void OnDead() override;

    // ---- Fields ---------------------------------------------------------------------------
    static constexpr float kMoveBornPosWaitTime = 0.5f;
    // Set once the alternate content gave the own units a monster model.
    static bool bChangedResIDForCOMCORE;
    static constexpr float kWaitUseSkillTime = 0.5f;

    // The fields read every frame are the first ones (above).
    float m_fTime = 0.0f;
    float m_fDelayTime = 0.0f;
    int32_t m_nTotalCount = 1;
    platform::Vector2 m_vecPhalanxPoint{};
    std::shared_ptr<CMonsterPair> m_MonsterInfo;
    std::vector<CAttTargetDamResult> m_lstKill;
    platform::Vector2 m_VecBornPos{};
    platform::Quaternion m_QuaBornRot{0.0f, 0.0f, 0.0f, 0.0f};
    bool m_bHasDoneSecondAttack = false;
    uint32_t m_uEffectOnlyID = 0;
    bool m_bArenaHero = false;
    int32_t m_nPosition = 0;
    bool m_bArenaStatus = false;
    int32_t m_nMaxHP = 0;
    float m_fSkillCDTime = 0.0f;
    float m_fMoveBornPos = 0.0f;
    float m_fMoveBornPosWaitTime = kMoveBornPosWaitTime;
    int32_t m_nActIndex = 0;
    int32_t m_nInitHP = 0;
    int32_t m_nSetAttackHP = 0;
    std::shared_ptr<const SArenaHeroInfo> m_pArenaHero;
    std::shared_ptr<CHero> m_pArenaHeroInfo;
    // Death reported to the server already (message 51 goes once).
    bool m_bSentDie = false;
    // Equipment model per body part, put on when the model loads.
    DictionaryView<enumPartId, int32_t> m_dicEquip;
    // What GetCastResults last handed out.
    mutable std::vector<CAttTargetResult> m_lstCastCopy;

    // ---- In the world (CMonsterWorld.cpp) ----------------------------------------------
    // Colour ids of the name plate.
    static constexpr int32_t kNameColorNotMeet = 16;
    static constexpr int32_t kNameColorFarBelow = 19;
    static constexpr int32_t kNameColorMonster = 57;
    // Layers of a loaded model: every monster, then a rival fighter.
    static constexpr int32_t kMonsterLayer = 15;
    static constexpr int32_t kRivalFighterLayer = 19;
    // A ready-fight state older than this is given up by the next check.
    static constexpr int64_t kReadyFightTimeoutMs = 3000;
    static constexpr int32_t kDefaultEncounterRadius = 2;
    static constexpr float kTimePerTile = 0.012f;

    // The colour id UpdateNameColor gives, by the level gap d = the row's
    // need level - the main hero's level.
    static int32_t NameColorByLevelGap(int32_t nLevelGap);
    void SetNameColor(const std::string& strColor) override;
    bool IsNative() const override { return true; }
    float CalcTimePerTile() override { return kTimePerTile; }
    // The base path time plus the step from the last node's recorded
    // position onto its own tile.
    float SyncTotalTime(float fTimePerTile, const PathNode** pEnd = nullptr) override;
    void OnEntityLoaded() override;
    // Starts one encounter when the main role comes within the radius and
    // forgets it when the role leaves; gives up a stale ready-fight state.
    // Runs first in every world update of a monster.
    void CheckMainRoleDistance();
    // Tells the logic hub the encounter and arms the ready-fight time.
    void MapPointCallBack();
    void SetHide(bool bNeedHide, bool bNative) override;
    // The display copy of the monster is not built: none, nothing new.
    std::shared_ptr<platform::GameObject> GetPhotoObject(bool& bNew) {
        bNew = false;
        return nullptr;
    }
    float GetPhotoOffset() const { return 0.0f; }
    float GetPhotoScale() const { return 1.0f; }

    // ---- the fight's HP bar (CMonsterHPBar.cpp) ----
    // The HP bar fills from the other side for a fighter the running fight
    // does not count on the red side.
    void ChangeHPSilder();
    // ---- Model dressing (CMonsterModel.cpp; additive block of the display-model work) ----
    // The equipment effect of the special weapon the roster hero unit
    // wears; 0 when it wears none (or no such unit, row or effect).
    static int32_t SpeWeaponEffectOf(int64_t lHeroOnlyID);
    // A fighter standing for a roster hero unit shows its special weapon's
    // effect bound to the body.
    void UpdateSpeWeaponEffect();
    // The loaded model's dressing: foot shadow on the root bone, name plate
    // and state object, equipment, navigation agent and 2D collision.
    void BindFootShadow();
    void CreateHeadPlates();
    void PutOnEquipment();
    void SetUpNavigation();
    static constexpr float kBattleNavRadius = 0.2f;
    // Name plate: built for every monster but a boss; shows the name, not
    // the HP bar or statuses. The name is always the row's.
    void _InitNameModule() override;
    void SetName(const std::string& strName) override;
    void ChangeNameState();
    void ShowLive(bool bShow) override;
    void ShowHeadTopInfo(bool bShow) override;
    // The plate stands at the height the creature is picked at.
    float GetHeadNameHeight() override { return fInteractiveHeight; }
};

}  // namespace tolvane
