#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"
#include "character/HeroInfo.h"
#include "messages/HeroRecords.h"
#include "player/CCharItem.h"

namespace tolvane {

struct CItemPair;
class CCustomSkill;
class CFormularData;
class CSkillData;
struct SArenaHeroInfo;

// One hero unit: a member of the player's roster, or a free-standing unit
// built for a preview, an arena opponent or a copy. It owns its record and
// derives the unit's fight values from it, the tables, the worn items, the
// selected skills and the bonuses of meridians, geniuses, state level and
// fates.
class CHero {
public:
    static constexpr int32_t kSlots = HeroInfo::kSelSkillSlots;
    static constexpr int32_t kEquipParts = HeroInfo::kEquipSlots;

    CHero();
    CHero(const CHero&) = delete;
    CHero& operator=(const CHero&) = delete;

    // ---- properties, all on the record ----
    int64_t OnlyID() const { return m_HeroInfo.m_dwOnlyID; }
    void OnlyID(int64_t l) { m_HeroInfo.m_dwOnlyID = l; }
    int32_t ID() const { return m_HeroInfo.m_nID; }
    void ID(int32_t n) { m_HeroInfo.m_nID = n; }
    eHeroState State() const { return m_HeroInfo.m_bState; }
    // Stores the state and lets the roster move the unit between its lists.
    void State(eHeroState e);
    bool Die() const { return m_HeroInfo.m_bDie; }
    void Die(bool b) { m_HeroInfo.m_bDie = b; }
    int32_t HP() const { return m_HeroInfo.m_nHP; }
    void HP(int32_t n) { m_HeroInfo.m_nHP = n; }
    int32_t MP() const { return m_HeroInfo.m_nMP; }
    void MP(int32_t n) { m_HeroInfo.m_nMP = n; }
    bool IsLock() const { return m_HeroInfo.m_bLock; }
    void IsLock(bool b) { m_HeroInfo.m_bLock = b; }
    bool IsMainHero() const { return m_HeroInfo.m_bMainRole; }
    void IsMainHero(bool b) { m_HeroInfo.m_bMainRole = b; }
    int32_t PosIndex() const { return m_HeroInfo.m_nPosIndex; }
    void PosIndex(int32_t n) { m_HeroInfo.m_nPosIndex = n; }

    int32_t GetQuality(bool bShow = false) const { return m_HeroInfo.GetQuality(bShow); }
    void SetQuality(int32_t n, bool bCheck = false) { m_HeroInfo.SetQuality(n, bCheck); }
    int32_t GetStarLevel(bool bShow = false) const { return m_HeroInfo.GetStarLevel(bShow); }
    void SetStarLevel(int32_t n, bool bCheck = false) { m_HeroInfo.SetStarLevel(n, bCheck); }
    int32_t GetStarExp(bool bShow = false) const { return m_HeroInfo.GetStarExp(bShow); }
    void SetStarExp(int32_t n, bool bCheck = false) { m_HeroInfo.SetStarExp(n, bCheck); }
    int32_t GetLevel(bool bShow = false) const { return m_HeroInfo.GetLevel(bShow); }
    void SetLevel(int32_t n, bool bCheck = false) { m_HeroInfo.SetLevel(n, bCheck); }
    int64_t GetExp(bool bShow = false) const { return m_HeroInfo.GetExp(bShow); }
    void SetExp(int64_t l, bool bCheck = false) { m_HeroInfo.SetExp(l, bCheck); }
    int32_t GetAddPoint(bool bShow = false) const { return m_HeroInfo.GetAddPoint(bShow); }
    void SetAddPoint(int32_t n, bool bCheck = false) { m_HeroInfo.SetAddPoint(n, bCheck); }
    int32_t GetAddPointSum(bool bShow = false) const { return m_HeroInfo.GetAddPointSum(bShow); }
    void SetAddPointSum(int32_t n, bool bCheck = false) { m_HeroInfo.SetAddPointSum(n, bCheck); }
    int32_t GetStateLevel(bool bShow = false) const { return m_HeroInfo.GetStateLevel(bShow); }
    void SetStateLevel(int32_t n, bool bCheck = false) { m_HeroInfo.SetStateLevel(n, bCheck); }

    HeroInfo& GetHeroInfo() { return m_HeroInfo; }
    const HeroInfo& GetHeroInfo() const { return m_HeroInfo; }
    int32_t GetEquipPartCount() const { return m_HeroInfo.GetEquipPartCount(); }
    bool IsButlerHero() const { return ID() == 1; }
    void ClearFate() { m_HeroInfo.ClearFate(); }
    // Dead, in the dead state (the roster's lists follow), HP 0.
    void SetDie();
    // The stored HP and the level-2 HP, all its layers cleared to it.
    void SetHP(int32_t nHP);
    // The HP upkeep after a recompute: in the normal world (or with bReset)
    // living units are refilled; elsewhere the HP is kept, only clamped.
    void CheckHP(bool bReset);

    // Changes the unspent points by a script keyword (set, add, subtract);
    // adding also raises the point total.
    void SetAddPoint(int32_t nValue, int32_t eType, bool bCheck);
    void ResetPoint() { SetAddPoint(GetAddPointSum()); }

    // ---- construction, loading, recompute ----
    void Init();
    std::shared_ptr<CHero> ToCopy() const;
    void SetServerData(const S_Hero* data, bool bUpdate);
    // Rebuilds the skills-by-type map and the passive list from the learned
    // skills.
    void InitManulSkill();
    // The bases: level-1 from the record, level-2 from the hero row, then
    // the level and star growth of attack, defence and HP max.
    void ApplyBaseData(int32_t bCheckPoint);
    // Rebuilds every layer but the bases.
    void Update();
    // The roster's per-frame call; nothing to do.
    void Update(float fTime, float fElsp) {
        (void)fTime;
        (void)fElsp;
    }

    // ---- fight values ----
    // The effective level-2 value truncated to int; +infinity gives the
    // smallest int, NaN 0.
    int32_t GetAttribute(enumFightingLV2 eType);
    float GetFloatAttr(enumFightingLV2 eType);
    DataWeight::SStoreIntData GetAttr(int32_t nAttrIndex) const { return m_HeroInfo.GetAttr(nAttrIndex); }
    // Kinds 3 to 7 only; all zero otherwise.
    DataWeight::SStoreIntData GetAttrLv1(int32_t nAttrIndex) const;
    int32_t GetFightLv1(enumFightingLV1 eType, bool bShow = false);
    // Sets the level-2 kind to the value alone (every other layer cleared).
    void SetAttribute(enumFightingLV2 eType, int32_t nValue);
    // The record's base attribute for kinds 1 to 7; 0 otherwise.
    int32_t GetBaseAttribute(enumFightingLV1 eType, bool bShow = false) const;
    // The hero row's level-1 range for kinds 1 to 7, drawn anew on every
    // call; 0 for other kinds or without a row.
    int32_t GetInitBaseAttribute(enumFightingLV1 eType, bool bShow = false) const;
    // Kinds 3 to 7 redrawn from the hero row (comprehension and aptitude
    // kept), then the bases, the points and the fight values redone.
    void ClearBaseAttribute();
    int32_t GetAddPointMax(enumFightingLV1 eFlv) const { return GetInitBaseAttribute(eFlv) + 2 * GetLevel(); }
    float GetWuXing(bool bShow = false) const {
        return static_cast<float>(GetBaseAttribute(eFightingLV1_WuXin, bShow) / 100.0);
    }
    float GetZiZhi(bool bShow = false) const {
        return static_cast<float>(GetBaseAttribute(eFightingLV1_ZiZhi, bShow) / 100.0);
    }
    // The quality cap of the comprehension row; 1 without a row.
    void CheckQuality();
    // What the next star would add to the level-2 base of attack, defence
    // or HP max; 0 for other kinds or without the rows.
    int32_t GetNextStarAddValue(enumFightingLV2 eType);
    // Kinds 1 to 7: stores it and re-applies the bases.
    void SetBaseAttribute(enumFightingLV1 eType, int32_t nValue, bool bCheck = false);

    // ---- selected skills and worn items, as far as the fights read them ----
    int64_t GetSelSkill(int32_t nSlot) const;
    // The level of the learned skill in the slot; for a unit built without
    // learned skills (a replayed fight) the level placed with the slot; 1
    // when neither is known.
    int32_t GetSelectSkillLevel(int32_t nSlot) const;
    void SetSelSkill(int32_t nSlot, int64_t lSkillID, int32_t nLevel);
    // The item worn on part 0 to 5; none for an empty part or any other.
    CCharItem* GetEquip(int32_t nPart) const;
    void SetEquip(int32_t nPart, std::shared_ptr<CCharItem> pItem);

    // ---- equipment, suits and action names ----
    // The item worn on the part, or none (parts 6 and above).
    CCharItem* GetEquipByOnlyID(int64_t lItemOnlyID) const;
    // The part of the worn item with that only-id; eMaxPart when none.
    int32_t GetEquipPart(int64_t lItemOnlyID) const;
    // Wears a new instance of the item id; a failed creation only logs.
    void AddEquip(int32_t nPartID, int32_t nEquipID);
    // Wears the item (normally one of the main bag): an occupied part's
    // item goes back to the bag first, then the new one leaves the bag.
    // False for a bad part, no item, or an occupied part whose item finds
    // no room in the bag.
    bool AddEquip(int32_t nPartID, const std::shared_ptr<CCharItem>& pItem, bool bOnlyEquip);
    // Moves the part's item into the main bag. False for a bad or empty
    // part, the hero's initial weapon (unless bOnlyEquip), or a bag without
    // a free cell: the item then stays worn.
    bool UnEquip(int32_t nPartID, bool bUpdate, bool bUpgradeHero, bool bOnlyEquip);
    // Every part in order; the initial weapon stays.
    void UnAllEquip(bool bUpgradeHero);
    // Part -> model resource of the worn items that have one.
    DictionaryView<int32_t, int32_t> GetHeroEquipResInfo() const;
    // Shows the armour and weapon models on the main role's body.
    void UpdateEquipModel();
    // The weapon kind of the worn weapon; eWeaponType_Max without one.
    int32_t GetWeaponType() const;
    // Whether one of the items would be an upgrade of what the unit wears.
    bool IsHaveEquipItem(const std::vector<std::shared_ptr<CCharItem>>* lstCharItem) const;
    // Suit id -> worn items of that suit, in part order.
    DictionaryView<int32_t, std::vector<CCharItem*>> GetSuitItemInfo() const;
    // Bonus key -> summed value of the active suit steps of that kind.
    DictionaryView<int32_t, int32_t> GetSuitActiveProInfo(int32_t nSuitType) const;
    // One flag per suit step: active or not.
    std::vector<bool> GetSuitActiveList(int32_t nSuitID) const;
    float GetSuitJiaCheng() const;
    float GetSuitSkillJiaCheng() const;
    // The weapon kind the skill attacked with in the current fight implies.
    int32_t GetSkillType() const;
    static bool IsWeaponAction(std::string_view strAction);
    std::string GetWeaponTypeAction(std::string_view strAction, bool inBattle, bool bComb) const;
    std::string GetSkillTypeAction(std::string_view strAction, bool inBattle, bool bComb) const;

    // ---- learned skills and slots ----
    bool HaveThisSkill(int64_t lSkillID, bool /*bShow*/ = false) const { return GetSkillByID(lSkillID) != nullptr; }
    int32_t GetSkillMaxLevel(int64_t lSkillID, bool bShow = false) const;
    int32_t GetSkillBigLv(int64_t lSkillID, bool bShow = false) const;
    bool HaveThisCustomSkill(int64_t lOnlyID) const;
    int32_t GetCustomSkillLevel(int64_t lOnlyID) const;
    int32_t GetSkillCount() const { return static_cast<int32_t>(m_HeroInfo.m_lstSkillID.size()); }
    bool IsSelSkill(int64_t lSkillID) const;
    // The first slot holding the id; 5 when none.
    int32_t GetSelSkillIndex(int64_t lSkillID) const;
    // The first free external slot; 5 when none.
    int32_t GetEmptySkillIndex() const;
    int32_t GetWaiGongSelSkillCount() const;
    int32_t GetSelSkillCount() const;
    int32_t GetSelSkillMaxLevel() const;
    int32_t GetSelSkillChildType() const;
    bool IsUnLockSkillIndex(int32_t nType) const;
    bool HaveSkillWeapon(int64_t lSkillID) const;
    // How many more skills of the type the unit may hold.
    int32_t GetCurMaxSkillCount(int32_t eCurType) const;
    // Stores a learned id (or clears with an id below 1); an unlearned id
    // leaves the slot as it is.
    void SetSelSkill(int32_t eType, int64_t lSkillID);
    void AddSkill(int64_t lSkillID, int32_t nLevel, int32_t nMaxLv);
    void SetSkillLvMax(int64_t lSkillID, int32_t nMaxLv);
    void SetSkillStar(int64_t lSkillID, int32_t nStar);
    // The local learning from a skill book (or a custom skill's item): the
    // item is taken first, the training experience is paid only once it is.
    bool LearnSkill(int64_t lSkillID);
    bool IsCanLearnSkill(int64_t lSkillID, bool bShow) const;
    bool IsCanLearnCustomSkill(const CHero* pHero, int64_t lOnlyID, bool bShow) const;
    // The local step of forgetting, with the cultivation it costs.
    void DelSkill(int64_t lSkillID);
    bool IsCanDeleteSkill(int64_t lSkillID, bool bShowMessage) const;
    bool TryDelSkill(int64_t lSkillID, int32_t eSelType, bool bConItem) const;
    bool LearnTrick(int32_t nID) {
        (void)nID;
        return false;
    }
    void DelTrick(int32_t nID) { (void)nID; }

    // ---- skill level-up and breakthrough ----
    bool IsCanLevelUpSkill(int64_t lSkillID, bool bShowTips, bool bConMaxLv) const;
    bool IsSkillLimiteMaxLevel(int32_t nSkillLv) const;
    void SkillLevelUp(int64_t lSkillID);
    void ActiveJingMai_Skill(int32_t nID, int32_t nValue);
    bool IsTuPo(int64_t lSkillID) const { return lSkillID > 0 && lSkillID == m_HeroInfo.m_nTuPoSkillID; }
    int64_t GetTuPoSkillID() const { return m_HeroInfo.m_nTuPoSkillID; }
    // Seconds the breakthrough takes; 0 while its skill is not learned.
    int32_t GetTuPoTime() const;
    // Whether the breakthrough time is over; the time left as "hh:mm:ss"
    // ("--:--:--" without a breakthrough, empty once it is past).
    bool CheckTime_TuPo(std::string& strTime);
    void ReqTuPoSkill();
    void SetXiuWei(int64_t nSkillID, int32_t nSKillLv);
    void SetSkillXiuWei(int32_t nIndex, int32_t nValue);
    void TryLearnTrick() {}

    // ---- skill-derived fight values ----
    // The trick bonuses of a learned skill by level-2 kind: the tricks whose
    // hero-attribute flag is bHeroAttr; without it also their extra values
    // under the negative kinds. None without a main role or the skill.
    std::optional<DictionaryView<int32_t, int32_t>> GetAddTrickProInfo(int64_t nSkillID, bool bHeroAttr) const;
    // None without a main role, else empty: no trick adds to level 1.
    std::optional<DictionaryView<int32_t, int32_t>> GetAddTrickProLv1(int64_t nSkillID) const;
    // The special-attribute bonus of a learned skill (at most one entry);
    // none when the skill or its rows are missing.
    std::optional<DictionaryView<int32_t, int32_t>> GetSpeAttrProInfo(int64_t nSkillID, bool bLv1,
                                                                      bool bOtherUpdate) const;
    float GetSkillJiaCheng() const;
    float GetSpeSkillJiaCheng() const;
    // The restraint map of the selected skills; none when they give none.
    std::optional<DictionaryView<int32_t, float>> GetSkillYaZhi() const;
    float GetSkillLvUpStarAddDamPer() const;
    // Fills the extra values of the skill of an attack.
    void CheckSkillData(CSkillData& data, const CFormularData& formuData, bool bHeroAttack) const;
    // A fresh unit becomes an arena opponent; nothing is recomputed.
    void InitArena(const SArenaHeroInfo* pInfo, uint64_t uOnlyID);
    // A new fighter bundle of a monster row; none for an unknown monster.
    static std::unique_ptr<CFormularData> GetMonsterFormularData(int32_t nMonsterID);

    // ---- extra layers, none of them part of Update ----
    // Fetter bonuses while every bound hero is fighting; the first fetter
    // that fails stops the whole operation.
    void ApplyFetterLv1();
    bool ApplyFetterLv2();
    void ApplyGeniusLv1();
    // Pill bonuses: level-1 pills set their kind's item layer (the last pill
    // kind wins), level-2 pills add to it.
    void ApplyDanYaoProLv1();
    bool ApplyDanYaoProLv2();
    // The unit's pill counts by item id, a copy.
    DictionaryView<int32_t, int32_t> GetDanYaoAddProLv1() const;
    DictionaryView<int32_t, int32_t> GetDanYaoAddProLv2() const;
    int32_t GetDanYaoUseCount(const CItemPair* pItem) const;
    // Adds (or with bSet sets) the count, never above the unit's quality
    // limit.
    void AddDanYaoCount(const CItemPair* pItem, int32_t nCount, bool bSet);
    int32_t GetDanYaoUseCountByType(int32_t lvPro1) const;
    // The level-1 bonus of the selected skills' special attributes, on the
    // level-2 skill layer; external slots skip the attack-like kinds.
    void ApplySkillSpeAttrPro();
    // The learned skill with that id (the only-id for a custom skill); none
    // when not learned.
    CCharSkill* GetSkillByID(int64_t lSkillID) const;
    // The level of the learned skill with that id; 0 when not learned.
    int32_t GetSkillLevel(int64_t lSkillID, bool bShow = false) const;
    // The special weapon of the hero row worn in the weapon part, with the
    // main role's special-weapon switch on.
    bool IsEquipSpeWeapon() const;
    // Adds the special weapon's bonus; false whether or not it applied, as
    // its callers expect.
    bool ApplySpeWeaponPro();
    // The passive values of every learned skill (each at its own level and
    // star) on the level-2 skill layer; clears nothing.
    void ApplyPassiveSkill();
    // Clears the skill layers and adds the selected skills' passive values
    // again.
    void RefreshSkillAffect();
    // The level-1 to level-2 conversion of one level-1 kind, scaled by its
    // base attribute and the level-2 value outside the auras layer.
    void ApplyFightingLv1Value(enumFightingLV1 eType);
    // What nValue of that level-1 kind converts to; 0 without a conversion.
    int32_t GetAddProLV2(enumFightingLV1 eType, int32_t nValue) const;
    bool ApplyTrickOther() { return false; }
    void ApplyBookLv1() {}

    // ---- genius, fetter and fate queries ----
    float GetGeniusJingMaiPer() const;
    float GetGeniusPickGrassPer() const;
    float GetGeniusPickOrePer() const;
    float GetGeniusAddExpPer() const;
    float GetGeniusMoneyPer() const;
    float GetGeniusLiLianPer() const;
    float GetGeniusPointsPer() const;
    float GetGeniusInjuryPer() const;
    int32_t GetGeniusViewRange() const;
    int32_t GetGeniusBagCount() const;
    float GetGeniusSkilExpPer(int32_t nType) const;
    float GetGeniusTuPoCDPer(int32_t nType) const;
    // Bound to the genius fetters: the first genius whose bound heroes are
    // not all fighting ends the query.
    float GetGeniusSkillDamPer(int32_t nType) const;
    std::vector<int32_t> GetGeniusStatus() const;
    // Damage rates by target sex and by monster race (thousandths summed per
    // key); none once a genius's fetter fails.
    std::optional<DictionaryView<int32_t, float>> GetGeniusSexDamPer() const;
    std::optional<DictionaryView<int32_t, float>> GetGeniusRaceDamPer() const;
    int32_t GetGeniusCount() const { return static_cast<int32_t>(m_HeroInfo.GetGeniusList().size()); }
    bool IsActivedGenius(int32_t nValue) const;
    bool IsLockGenius(int32_t nValue) const;
    int32_t GetLockGeniusCount() const { return static_cast<int32_t>(m_HeroInfo.GetGeniusLockList().size()); }
    std::vector<int32_t> GetLockGeniusList() const { return m_HeroInfo.GetGeniusLockList(); }
    int32_t GetFetterCount() const { return static_cast<int32_t>(m_HeroInfo.m_lstFetterID.size()); }
    CFate* GetFateByIndex(int32_t nIndex) const;
    std::vector<CFate*> GetActFateList() const;
    int32_t GetFateIndexByOnlyID(int64_t lOnlyID) const;
    CFate* GetFateByType(int32_t nKind) const;
    bool SetFate(int32_t nIndex, const S_Fate* pFate, bool bUpdate);
    // Wears the fate in the slot, returning an occupied slot's fate to the
    // main role's fate bag first and taking the new one out of it.
    bool AddFate(int32_t nIndex, const CFate* pFate, bool bUpdate);
    // Returns the slot's fate to the fate bag and empties the slot; false
    // for an empty slot.
    bool UnFate(int32_t nIndex, bool bUpdate);

    // ---- meridians and acupoints ----
    // The meridian the unit is working on; a unit without any of the
    // table's meridians is given meridian 1.
    int32_t GetCurJingMaiID();
    bool AddLearnJingMai(int32_t nJingMaiID) { return m_HeroInfo.AddJingMaiByID(nJingMaiID); }
    int32_t GetCurXueWeiID();
    int32_t GetCanLearnXueWeiID() { return GetCanLearnXueWeiID(GetCurJingMaiID()); }
    int32_t GetCanLearnXueWeiID(int32_t nID);
    bool IsLevelUpXueWei(int32_t nXueWeiID) const {
        return nXueWeiID > 0 && nXueWeiID == m_HeroInfo.m_nCurLevelUpXueWeiID;
    }
    int32_t GetLevelUpXueWeiID() const { return m_HeroInfo.m_nCurLevelUpXueWeiID; }
    bool IsLearnXueWeiByID(int32_t nXueWeiID);
    bool IsCoverJingMai(int32_t nID);
    // The local step of a covered meridian: the opening ends, the bonus counts.
    void CoverJingMai(int32_t nID);
    void ShowJingMaiCoverSucc(int32_t nID);
    bool AddLearnXueWei(int32_t nXueWeiID);
    void ShowFinishSucc(int32_t nXueWeiID);
    // Seconds the opening in progress takes, shortened by the geniuses; 0
    // without its meridian row.
    int32_t GetLevelUpXueWeiDuration() const;
    // One silver per remaining minute, rounded up; 0 once the time is over.
    int32_t GetNeedSilverOfLevelUpXueWei();
    // Asks the server to finish the opening now when the silver suffices.
    bool TryAddXueWei(bool bShowMessage);
    // Whether the opening's time is over (asking the server once to cover it
    // with bLevelUp); otherwise the time left as "hh:mm:ss", the hours
    // counting whole days.
    bool CheckTimeOfLevelUpXueWei(std::string& strTime, bool bLevelUp);
    bool IsHaveOpeJingMai();
    DictionaryView<int32_t, int32_t> GetAddJingMaiPro();
    DictionaryView<int32_t, int32_t> GetAddJingMaiLv1() const;

    // ---- readiness flags and experience timers ----
    // The badges of the hero windows; only a fighting unit is evaluated, any
    // other keeps its flags.
    bool IsCanShowTips(const std::vector<std::shared_ptr<CCharItem>>* lstEquip, bool bHeroGenius);
    bool IsCanShowBaseTips(const std::vector<std::shared_ptr<CCharItem>>* lstCharItem);
    bool IsCanOpePeiYang() const;
    bool IsCanOpeZiZhi() const;
    bool IsHaveAddPoint() const;
    bool IsHaveLevelUpSkill();
    bool IsHaveLearnSkill() const;
    bool IsHaveOpeSkill();
    void UpdateLearnSkill() { m_bHaveLearnSkill = IsHaveLearnSkill(); }
    bool IsResetGenius() const;
    bool IsHaveOpeGenius() {
        m_bHaveGenius = IsResetGenius();
        return m_bHaveGenius;
    }

    void SetExperienceStartTime(int64_t lTime) { m_HeroInfo.m_lStartExperienceTime = lTime; }
    void SetExperienceEndTime(int64_t lTime) { m_HeroInfo.m_lEndExperienceTime = lTime; }
    int64_t GetExperienceStartTime() const { return m_HeroInfo.m_lStartExperienceTime; }
    int64_t GetExperienceEndTime() const { return m_HeroInfo.m_lEndExperienceTime; }
    void SaveExperienceStartTime() { m_HeroInfo.SaveExperienceStartTime(); }
    void SaveExperienceEndTime(int64_t lEndTime);
    void ClearEndExperienceTime() { m_HeroInfo.ClearEndExperienceTime(); }
    void ClearExperienceStartTime() { m_HeroInfo.ClearExperienceStartTime(); }
    void ClearExperience(bool bClearBag);
    bool IsCanExperience() const;
    // Drawn once from the settings' range and kept until cleared.
    int32_t GetExpIntervalTime();
    void ClearExpIntervalTime() { m_nExpIntervalTime = 0; }
    int32_t GetExpIntervalJuQingTime();
    void ClearExpIntervalJuQingTime() { m_nExpIntervalJuQingTime = 0; }
    // The trip itself is run by the server; these have nothing to do.
    void StartExperience(bool bReset) { (void)bReset; }
    void RandomExperience() {}
    void RandomExperienceStart() {}
    void RandomExperienceJuQing() {}
    void HeroAutoExperience() {}
    void ClearHeroExpList() {}
    void ClearHeroBag() {}

    HeroInfo m_HeroInfo;
    // Fields the battle tests and replays write directly; they are the record's.
    int64_t& m_lOnlyID = m_HeroInfo.m_dwOnlyID;
    int32_t& m_nID = m_HeroInfo.m_nID;
    int32_t& m_nPosIndex = m_HeroInfo.m_nPosIndex;
    eHeroState& m_eState = m_HeroInfo.m_bState;

    bool m_bHaveBaseProperty = false;
    bool m_bHaveSkill = false;
    bool m_bHaveAddPoint = false;
    bool m_bHaveJingMai = false;
    bool m_bHaveLearnSkill = false;
    bool m_bWaiGongLvlUpSkill1 = false;
    bool m_bWaiGongLvlUpSkill2 = false;
    bool m_bWaiGongLvlUpSkill3 = false;
    bool m_bShenFaLvlUpSkill = false;
    bool m_bXinFaLvlUpSkill = false;
    bool m_bHaveWuXing = false;
    bool m_bHaveZiZhi = false;
    bool m_bHaveGenius = false;
    int32_t m_nExpIntervalTime = 0;
    int32_t m_nExpIntervalJuQingTime = 0;
    bool m_bWaitServerMsg = false;

private:
    enum class eUnEquipResult { Done, Refused, NoRoom };
    // bSwap: the item to be worn next leaves the bag, so a full bag still
    // takes the removed one.
    eUnEquipResult UnEquipPart(int32_t nPartID, bool bUpdate, bool bOnlyEquip, bool bSwap);
    CCharItem* EquipSlot(int32_t nPart) const;
    // The name the tips give the unit.
    std::string UnitName() const;

    void ApplyJingMaiLv1();
    void ApplyXueWeiLv2();
    void ApplyEquipLv2();
    void ApplyPassiveSkill_Using();
    void ApplyFightingLv1Value();
    void ApplyGeniusLv2();
    // The selected skills' trick bonuses on the level-2 skill layer; the
    // main hero's also set the main role's move-speed bonuses.
    void ApplyTrickPro();
    // The main hero's geniuses add their move-speed percent to the main role.
    void ApplyGeniusMoveSpeedPer();
    void ApplyStateLevelLv2();
    void ApplyFateLv2();
    void UpdateFinalBoth();

    std::array<int32_t, kSlots> m_lstSelSkillLv{};
};

}  // namespace tolvane
