#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "features/skills/CCanLearnSkill.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"

namespace tolvane {

class CWSInfo;

class CMainRole;
struct CDoneBattleHeroLevelUp;
struct CHeroPair;
struct SAttrProInfo;
struct CSkillProInfo;

// The hero roster: every hero unit the player owns, indexed by only-id and a
// second time by hero state, so that the line-up, the idle units and the
// units away on trips are listed without a scan. The units belong to the main
// role's hero block; the roster keeps both indexes in step as the server
// adds, changes, removes and moves them. It also builds free-standing units
// from the hero table, turns won fights into experience and money, and
// answers the skill questions of the skill windows.
class GameHeroMgr : public StaticInstance<GameHeroMgr> {
public:
    using HeroPtr = std::shared_ptr<CHero>;
    using HeroList = std::vector<HeroPtr>;

    static constexpr int32_t kHeroMax = 150;

    GameHeroMgr();

    // ---- lifecycle ----
    void ClearAll();
    // Indexes the hero block of the game driver's main role; nothing without one.
    void InitHeroMgr();
    void ResetHeroList();
    void InsertHeroToList(const HeroPtr& pHero);
    void InitAllBaseData();
    void UpdateAll();

    // ---- finding hero units ----
    // None for ids below 1; with bLog a miss is logged.
    HeroPtr FindHero(int64_t lOnlyID, bool bLog = true) const;
    // The first unit flagged as the main hero; without one in the roster, the
    // unit handed to SetMainHero (a preview or a role being created).
    HeroPtr GetMainHero() const;
    void SetMainHero(HeroPtr pHero) { m_pPresetMainHero = std::move(pHero); }
    HeroPtr GetHeroByHeroID(int32_t nHeroID) const;
    HeroPtr FindHeroByItemOnlyID(int64_t lItemOnlyID) const;
    CCharItem* GetEquipByOnlyID(int64_t lItemOnlyID, HeroPtr& pHero) const;
    std::optional<HeroList> GetAllHeroList() const;
    HeroPtr GetMonsterHero(int64_t lOnlyID) const;
    const std::vector<int32_t>& MonsterHero() const { return m_lstMonsterHero; }
    const std::vector<uint64_t>& MonsterHeroOnlyID() const { return m_lstMonsterHeroOnlyID; }
    const HeroList& MonsterHeroInfo() const { return m_lstMonsterHeroInfo; }
    HeroPtr GetHeroByDefendBuild(int32_t nType) const {
        (void)nType;
        return m_pNullDefendHero;
    }

    // ---- by state ----
    // The state's list, none while the state never had one.
    const HeroList* FindHeroList(eHeroState eState) const;
    // A copy of the state's list; empty when it has none.
    HeroList GetHeroListByState(eHeroState eState) const;
    // -1 counts the idle and the fighting units together.
    int32_t GetHeroListCount(int32_t nState) const;
    int32_t GetCurHeroExperienceCount() const;
    bool IsFightState(const CHero* pHero) const;
    std::optional<HeroList> GetHeroListByStateAndID(eHeroState eState, int32_t nHeroID, int32_t nNeedStateLevel,
                                                    int64_t lExcludeOnlyID, float fNeedWuXing) const;
    // Files the unit under its current state. Only units the roster holds
    // are filed: a free-standing unit (a preview, a copy) changes no list.
    bool ChangeHeroState(CHero* pHero, eHeroState eOld, eHeroState eNew);
    void CheckFightHeroList() { m_bAllDeath = FindHeroList(eHS_Fight) == nullptr; }
    bool IsAllDeath() const { return m_bAllDeath; }
    int32_t GetFightCommand() const { return 0; }

    // ---- counts and roster-wide questions ----
    int32_t GetHeroCount() const { return m_mapHero.Count(); }
    bool IsMax() const { return GetHeroCount() > kHeroMax - 1; }
    int32_t GetHeroNullBagCount() const;
    int32_t GetHeroCountByID(int32_t nHeroID) const;
    // The units of that table id that could go on an experience trip; none
    // when no unit can.
    std::optional<HeroList> GetHeroByID(int32_t nHeroID) const;
    int32_t GetHeroCntByWuXin(float fValue) const;
    int32_t GetHeroCntByStar(int32_t nStar) const;
    int32_t GetItemCount(int32_t nItemID) const;
    int32_t GetEquipIntensifyCntByLv(int32_t nLevel) const;
    bool IsActiveHeroSuit(int32_t nSuitID, int32_t nQualityLimit) const;
    std::vector<CCharItem*> GetHeroSuitList() const;
    int32_t GetGeniusBagCount() const;

    // ---- adding, updating and removing (the server's answers) ----
    HeroPtr AddHero(const S_Hero* pData, eHeroState eState);
    HeroPtr UpdateHero(const S_Hero* pData, eHeroState eState);
    // Adds nothing: a unit built on the client's side never joins the
    // roster, whose units come from the server's records.
    void AddHero(HeroPtr pHero);
    void DeleteHero(int64_t lOnlyID, bool bByUpgrade);
    void DeleteHeroByID(int32_t nHeroID);

    // ---- ticks and updates ----
    // Hands the frame's times to the units away on trips once the server
    // clock runs.
    void Update(float fTime, float fDTime);
    void UpdateSinght(int64_t lOnlyID);
    void UpdateFightHero();
    // Revives the dead into the line-up and refills every unit's HP.
    void SetFullHP();
    // Recomputes every unit (the main role's switches call it).
    void UpdateAllHeroValue() { UpdateAll(); }

    // ---- HP waiting for the end of a fight ----
    void SynHeroHP();
    void SynHeroHPEx();
    void CheckDelHeroLvUpHP(int64_t lOnlyID) { m_dicWaitSynHeroHP.Remove(lOnlyID); }
    // The after-battle HP waiting to be written back, which the battle result
    // request carries.
    const DictionaryView<int64_t, int32_t>& GetWaitSynHeroHP() const { return m_dicWaitSynHeroHP; }

    // ---- online time of minors ----
    // Counts the second into today's online time, or stops the clock's jobs
    // with a warning once a minor's time or hours are used up.
    void AddOnlineToday(float fSeconds);

    // ---- fixed answers ----
    float MoveSpeedInjury() const { return 0.0f; }
    void CheckHungry() {}
    void CheckHeroDefineSetting() {}
    void InitAllCommand() {}
    void SetSectsOffer(int32_t nID) { (void)nID; }
    void CheckSectsOffer() {}

    // ---- hero units built from the hero table ----
    // Fills the unit from the row of nHeroID, or from a weighted draw for a
    // negative id; every range rolled. False without a unit or a row.
    bool RandHero(CHero* pHero, bool bByMoney, bool bBySilver, int32_t nHeroID);
    // As RandHero for that row, without an only-id and rolling nothing.
    bool CreateHeroPair(CHero* pHero, int32_t nHeroID);
    HeroPtr GetSpecificHero(int32_t nSpecificID);
    void SetInitFightLv1(CHero* pHero, const CHeroPair* pRow, bool bRoll);
    void RandWuXin(CHero* pHero, const CHeroPair* pRow, bool bRoll);
    void SetAttribute(CHero* pHero, const CHeroPair* pRow, bool bRoll);
    void SetInitGrowUp(CHero* pHero, const CHeroPair* pRow, bool bRoll);
    // nMin when both bounds agree; else a draw from [nMin, nMax] when rolling
    // and 0 when not.
    static int32_t RandAttrValue(const SAttrProInfo* pRange, bool bRoll);
    static int32_t GetvAttr(const CHeroPair* pRow, int32_t nIndex);
    void LoadHeroIDByEditor();

    // ---- experience, level-up and fight rewards ----
    // True when at least one level was gained.
    bool AddExp(int64_t lOnlyID, int64_t lAmount, bool bShowMaxTip);
    // True when the experience was taken, star or not.
    bool AddStarExp(int64_t lOnlyID, int32_t nAmount);
    void UpdateLevelUpHeroData(CHero* pHero);
    void ShowHeroLevelUpTips();
    // The rewards of a won fight, from the rivals' monster rows. Experience
    // goes to the fighting units (results by only-id); returns the fight's
    // base experience, 0 without a line-up list.
    int32_t CalculateExp(DictionaryView<int64_t, CDoneBattleHeroLevelUp>& results);
    // Practice points for the main role; at least 1.
    int32_t CalculatePlayerExp();
    // Money for the main role, raised by the fighting units' genius bonus;
    // 0 without a line-up list.
    int32_t CalculatePlayerMoney();
    // Gives every fighting unit the same experience, with its tip.
    void AddExp_Quest(int32_t nAmount);
    const std::vector<std::string>& LvUpWaitTips() const { return m_lstLvUpWaitTips; }

    // ---- skill queries and texts ----
    std::string GetSkillAddProInfoText(bool bShowTitle, bool bOneLine, int32_t nMaxPro, int32_t nStartIndex,
                                       int32_t nExtraAtt, int32_t nExtraDamage, int32_t nExtraHit, float fGrowthMod,
                                       int32_t nExtraDamDeepen, int32_t nExtraCrit,
                                       const std::vector<CSkillProInfo>& lstPro, bool bShowColor) const;
    // The property text of the skill a bag item teaches; the only-id read as
    // an item id when the bag holds no such item.
    std::string GetSkillAddProInfo(int64_t lItemOnlyID, bool bShowTitle, int32_t nMaxPro, int32_t nStartIndex,
                                   bool bOneLine, bool bShowColor) const;
    std::string GetSkillAddProInfo_Custom(int64_t lCustomOnlyID, bool bShowTitle, bool bOneLine, int32_t nMaxPro,
                                          int32_t nStartIndex, bool bShowColor) const;
    // Skill id -> factor: a custom skill's own table, or the first factor of
    // each entry of the skill row; none without the skill or any entry.
    std::optional<DictionaryView<int32_t, float>> GetStrengthenSkillList(int64_t lSkillID) const;
    // The skill's power at that level (its extra attack, strengthened), plus
    // the tricks' bonus under key -1 when given; 0 for an unknown skill. The
    // index does not change the answer.
    int32_t GetHeroSkillValue(int64_t lSkillID, int32_t nSkillLevel,
                              const DictionaryView<int32_t, int32_t>* dicTrickValue, int32_t nIndex) const;
    // The skills this one strengthens and the ones it counters, as a tip.
    std::string GetSkillKeZhiInfo(bool bOneLine, int64_t lSkillID, bool bComTip, bool bBagInfo, bool bShowTitle,
                                  bool bWithStrengthen, bool bWithCounter) const;
    // The special weapon's damage bonus for the skill; both outputs stay
    // unless the unit wears the skill row's weapon.
    void UpdateSpeWeaponAddDam(int64_t lOnlyID, int64_t lSkillID, bool& bPercent, int32_t& nDamage) const;
    // Double precision with the exponents' single-precision values, cut
    // toward zero; -1 without the unit or the skill.
    int32_t GetLevelUpNeedExpEx(const CHero* pHero, int32_t nLevel, int64_t lSkillID, bool bShow, int32_t nSecretID,
                                int32_t nSecretLevel) const;
    int32_t GetLevelUpNeedExpEx_Custom(const CHero* pHero, int32_t nLevel, const CCustomSkill* pSkill,
                                       int32_t nSecretID, int32_t nSecretLevel) const;
    int32_t GetLevelUpNeedExp(int32_t nLevel, int32_t nQuality, int32_t nDifficulty) const {
        (void)nLevel;
        (void)nQuality;
        (void)nDifficulty;
        return 0;
    }
    // Seconds of the breakthrough at that level; -1 without the unit or skill.
    int32_t GetTuPoTime(const CHero* pHero, int32_t nLevel, int64_t lSkillID) const;
    static int32_t GetBigLv(int32_t nLevel);
    static int32_t GetLittleLv(int32_t nLevel);
    // Whether every hero of the genius (or fetter) fights.
    bool IsActive(const CHero* pHero, int32_t nGeniusID) const;
    bool IsActiveFetter(const CHero* pHero, int32_t nFetterID) const;
    // Adds the bonuses of the unit's geniuses whose heroes all fight: level 1
    // in the aura layer, level 2 in the skill layer. The walk ends at the
    // first genius whose heroes do not all fight (rowless ids are skipped).
    void ApplyFetters(CHero* pHero) const;

    // ---- custom skills ----
    // Who learned each custom skill, from the roster's learned skills.
    GameCustomSkillMgr::LevelMap GetAllCustomSkillLevel() const;

    // The pseudo-random mode of the rolls, set by the server's switch 3.
    bool m_bUsePseudoRandPlus = false;
    float m_fPseudoRandValue = 0.0f;

    // The skills the unit could learn from the main bag: skill books in bag
    // order, then custom martial-art items.
    std::vector<CCanLearnSkill> GetCanLearnSkill(const CHero* pHero) const;

    // ---- wooden stakes ----
    static constexpr int32_t kWoodenStakeSlots = 5;
    // The five training slots live in the main role's hero block and are
    // read through the main role.
    // The slot of index 0 to 4; null for other indexes, a slot never filled
    // or without the role's hero block.
    const CWSInfo* GetWSData(int32_t nIndex) const;
    // The slot training that unit; null for ids of 0 or below.
    const CWSInfo* GetWSDataByHeroOnlyID(int64_t lHeroOnlyID) const;
    bool IsInWoondonStake(int64_t lHeroOnlyID) const { return GetWSDataByHeroOnlyID(lHeroOnlyID) != nullptr; }
    // The only-ids training at the occupied slots, in slot order.
    std::vector<int64_t> GetWoondonStakeHeroList() const;
    // The experience gathered over the occupied slots.
    int32_t GetWSSumIdleExp() const;
    // Item id -> summed count over the occupied slots' reward bags (entries
    // with an id and a count above 0 only), in first-seen order.
    DictionaryView<int32_t, int32_t> GetWSSumIdleTrickLst() const;

    // ---- special weapons (GameHeroMgrWeapons.cpp) ----
    // The fighting units, then the idle ones (each group in the common hero
    // order when bSort), without those below the special-weapon level.
    HeroList GetHaveWeaponHerolist(bool bSort) const;
    // The special weapons the units wear, then (with bWithBag) those in the
    // main bag. The items stay owned by their units and the bag.
    std::vector<CCharItem*> GetSpeWeaponList(bool bWithBag) const;

private:
    HeroPtr Holding(const CHero* pHero) const;
    // A fighter's HP after the fight with the unit's after-battle restore,
    // capped at the unit's final HPMax cut to an integer.
    static int32_t RestoredHP(CHero& hero, int32_t nFighterHP);

    DictionaryView<int64_t, HeroPtr> m_mapHero;
    HeroList m_lstShopHero;
    std::weak_ptr<CMainRole> m_pMaster;
    // Filed in the order states first got a list; looked up by state only.
    std::map<eHeroState, HeroList> m_mapHeroList;
    HeroPtr m_pNullDefendHero;
    HeroPtr m_pPresetMainHero;
    std::vector<std::string> m_lstLvUpWaitTips;
    std::vector<int32_t> m_lstMonsterHero;
    std::vector<uint64_t> m_lstMonsterHeroOnlyID;
    HeroList m_lstMonsterHeroInfo;
    bool m_bAllDeath = false;
    bool m_bInited = false;
    DictionaryView<int64_t, int32_t> m_dicWaitSynHeroHP;
};

extern template class StaticInstance<GameHeroMgr>;

}  // namespace tolvane
