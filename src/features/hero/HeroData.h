#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "attributes/CFightingLV1.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "messages/GeniusFateRecords.h"

namespace tolvane {

class CCharItem;
class CHero;
class CPhotoPlayer;
class CSkillTrick;
struct CSkillLvUpPair;
namespace platform {
class GameObject;
}

// Which hero window is in front.
enum eHeroShowType : int32_t {
    eType_HeroHead = 0,    // the hero list
    eType_HeroDetail = 1,  // the detail window
};

// The tabs of the hero detail window.
enum eHeroDetailShowState : int32_t {
    eShowType_BaseProperty = 0,
    eShowType_Skill = 1,
    eShowType_JingMai = 2,
    eShowType_Genius = 3,
    eShowType_HeroUpgrade = 4,
    eShowType_Fate = 5,
    eShowType_HeroState = 6,
};

// The one state every hero window reads and writes: the selected hero unit
// and the selections of the tabs, the close flags of the animated windows,
// the portrait model and the voice of the selected unit, the choices built
// before a request, and what the server's answers change of the hero units.
// Every unit, skill trick, list cell and portrait is held by only-id, slot
// or weak handle and looked up on use, so a unit the server removed or
// rebuilt resolves to none instead of dangling.
class HeroData : public StaticInstance<HeroData> {
public:
    using HeroPtr = std::shared_ptr<CHero>;
    static constexpr uint32_t kNoSound = 0xFFFFFFFF;

    // ---- the selected unit ----
    int64_t SelOnlyID() const { return m_lSelOnlyID; }
    // Looks the unit up (an unknown only-id selects none; 0 or less keeps
    // the record), renews its badges and keeps the portrait while the new
    // unit shares its model resource.
    void SelOnlyID(int64_t lOnlyID);
    // The record of the selected unit; none when it left the roster.
    HeroPtr Hero() const;

    // ---- the selections of the tabs ----
    // The trick of the selected skill, by its slot (-1 for none).
    CSkillTrick* CurSelTrick() const;
    void CurSelTrick(int32_t nIndex) { m_nCurSelTrickIndex = nIndex; }
    // The highlighted hero list cell; moving it deselects the old cell's
    // HeroInfoCtrl and selects the new one's (each on its object's parent).
    std::shared_ptr<platform::GameObject> CurSelObj() const { return m_CurSelObj.lock(); }
    void SetCurSelObj(const std::shared_ptr<platform::GameObject>& obj);

    // ---- skill selection ----
    // The slot of the selected skill kind: 3 for inner, 4 for movement, 0
    // (the outer slots) for every other kind.
    int32_t GetSelType() const;
    // Picks the selected skill of the current kind: the one in its slot,
    // else the first learnt one of the kind, else none.
    void UpdateSelSkillID();
    void UpdateSelSkillTrick(const CHero* pHero);
    // The first learnt skill of the kind of the stored record; 0 when none.
    int64_t CheckSelSkillID(int32_t eType) const;
    // Equips the skill in its kind's slot (the first free outer slot for
    // outer kinds) after the slot checks; the answer moves it.
    void SetHeroCurSkill(int64_t lSkillID);
    void SetHeroCurSkill() { SetHeroCurSkill(m_nCurSelSkillID); }
    // Takes the skill off; never the one under breakthrough.
    void CancelHeroCurSkill(int64_t lSkillID);
    void CancelHeroCurSkill() { CancelHeroCurSkill(m_nCurSelSkillID); }
    // Asks for a level; a skill at a tenth level needs a breakthrough
    // instead and nothing is sent.
    void ReqLevelUpSkill(int64_t lSkillID);
    void ReqLevelUpSkill() { ReqLevelUpSkill(m_nCurSelSkillID); }
    // ---- the meridian tab's selection and checks ----
    // Shows the unit's current meridian and its next acupoint.
    void UpdateCurJingMaiInfo();
    void ClearJingMaiInfo();
    // Shows a meridian the player picked: its next acupoint, or the first
    // of its chain when the unit has not opened it.
    void SetShowJingMaiInfo(int32_t nJingMaiID);
    // Enters the meridian tab again while it is the current tab.
    void ShowNextPage() const;
    // Whether every acupoint of the meridian is open and it is not covered.
    bool CheckCover(int32_t nJingMaiID) const;
    bool IsCover(int32_t nJingMaiID) const;
    // Whether the bag holds the cost of opening the shown acupoint (or of
    // covering the shown meridian); only a full cost leaves the bag, tip
    // 229 otherwise.
    bool CheckChongJiXueWei() const;
    bool CheckCoverNeedItem() const;
    // What a genius reset costs in reset items: the tier's count plus the
    // surcharge of the locked geniuses (the dearest one listed when more are
    // locked than surcharges are listed).
    static int64_t ResetGeniusNeed(const CHero& hero, int32_t nResetNeedCount);

    // Empties the custom-skill material slots.
    void ResetCustomSkill() { m_lstCustomSkillMat.clear(); }

    // Always true: the hero windows go on with every operation they ask it
    // before.
    static bool TryHeroExperience() { return true; }
    // Renews the badge flags of one unit (the answer is not used).
    void UpdateSingle(CHero* pHero) const;
    // The detail window's close-all button.
    void ClearWineHouse();

    // ---- voice and portrait ----
    // Plays the unit's voice; a unit without one stops the voice in
    // progress.
    void PlayHeroSound(int64_t lOnlyID);
    void ClearSound();
    uint32_t m_curSpeakHandler = kNoSound;
    void ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& parent,
                            const std::shared_ptr<platform::GameObject>& effect);
    void ResetPhotoModelAngle();
    // Renews the special-weapon effect of the portrait while the main role's
    // special-weapon switch is on.
    void UpdateHeroEffect();
    void DeleteSpeWeaponEffect();
    std::shared_ptr<CPhotoPlayer> HeroPhoto() const { return m_pHeroPhoto.lock(); }

    // ---- badges and counts ----
    // Whether a fighting hero unit has something to do (better equipment in
    // the bag, points, a meridian step, a skill to raise or learn). Asking
    // renews the badge flags of each fighting unit up to the first that
    // answers; bHeroGenius also lets them work out the genius reset.
    bool IsHaveOpeHero(bool bHeroGenius) const;
    bool IsHaveOpeSkill() const;
    bool IsHaveTreasureCnt() const;
    // Whether another unit may join the fight line-up.
    bool IsHaveFightHero() const;
    // Test input: 1 star experience of the selected unit, 2 its experience,
    // 3 the main hero's, 4 the selected record's; always raises the refresh
    // flag.
    void AddExp(int32_t nType, int32_t nExp);

    // ---- pending attribute points ----
    // Answers true when the change was refused or the attribute reached its
    // limit; false for a kind outside 1 to 7.
    bool AddCurPoint(enumFightingLV1 eFightLV1, int32_t nAddPoint);
    int32_t GetCurPoint(enumFightingLV1 eFightLV1) const;
    int32_t GetCurSingleAddPointByType(enumFightingLV1 eFightLV1) const { return GetCurPoint(eFightLV1); }
    void RemoveCurPoint(enumFightingLV1 eFightLV1) { m_dicCurAddPoint.Remove(eFightLV1); }
    void ResetAddPoint() { m_dicCurAddPoint.Clear(); }
    bool IsShowCurAdd() const { return m_dicCurAddPoint.Count() > 0; }
    int32_t GetCurAddPoint() const;
    // The selected unit's free points less the pending ones, never below 0.
    int32_t GetCurCanAddPoint() const;
    DictionaryView<enumFightingLV1, int32_t> m_dicCurAddPoint;

    // ---- what the answers change ----
    void AckHeroUpgrade(int64_t lOnlyID, const std::vector<int64_t>& lstDelHero, int32_t nStarLevel, int32_t nStarExp);
    void AckResetHeroPoint(int64_t lOnlyID);
    void AckLevelUpSkill(int64_t lOnlyID, int64_t lSkillID, int32_t nSkillLv, int32_t nLearnTrickID);
    void AckSetHeroCurSkill(int64_t lOnlyID, int64_t lSkillID, int32_t eSelType);
    void AckCancelHeroCurSkill(int64_t lOnlyID, int32_t eSelType);
    // The server's grow-point answer changes nothing here.
    void AckAddGrowPoint(int64_t lOnlyID, int32_t nType, int32_t nTotalPoint, bool bGrow, int32_t nGeniusExp,
                         int32_t nGeniusLv) const;
    void AckActiveGenius(int64_t lOnlyID, const std::vector<int32_t>* lstGenius);
    void AckResetGenius(int64_t lOnlyID, const std::vector<S_GeniusInfo>* lstGenius);
    void AckResetGeniusData(int64_t lOnlyID, const std::vector<S_GeniusInfo>* lstGenius);
    void AckLockGenius(int64_t lOnlyID, int32_t nGeniusID, bool bLock);
    void AckActiveFetter(int64_t lOnlyID, const std::vector<int32_t>* lstFetter);
    void AckResetFetter(int64_t lOnlyID, const std::vector<int32_t>* lstFetter);
    void AckSkillLvUpStar(int64_t lOnlyID, int64_t lSkillID, int32_t nSkillStar);
    void AckHeroFateLevelUp(int64_t lOnlyID, int32_t nIndex, const S_Fate* pFate, const std::vector<int64_t>* lstDel);
    // The genius tab's reset button: the item and lock checks, the question
    // before a rare genius is rolled away, then the request.
    void ResetGenius();
    void ReturnResetGeniusCallBack(bool bYes);
    bool IsLockGenius(int32_t nGeniusID) const;
    void ResetFetter();

    // ---- selection and flag state ----
    int64_t m_lSelOnlyID = 0;
    int64_t m_lHeroOnlyID = 0;  // the selected record, looked up by SelOnlyID
    int32_t m_eCurShowHeroDetalType = eType_HeroHead;
    int32_t m_eCurShowHeroDetalState = eShowType_BaseProperty;
    // The skill type (eSkill_Type) the hero skill page shows; the learning
    // list is ordered by it.
    int32_t m_eCurSelSkillType = 0;
    int64_t m_nCurSelSkillID = 0;
    int32_t m_nCurSelGeniusID = 0;
    int32_t m_nCurSelFetterID = 0;
    int32_t m_nCurSelFateIndex = 0;
    int32_t m_nCurSelSecretID = 0;
    int32_t m_nCurSelItemID = 0;
    int64_t m_lSelMatHeroOnlyID = 0;
    int32_t m_nWaitAddValue = 0;
    bool m_bIsShowCurJingMai = false;
    int32_t m_nShowJingMainID = 0;
    int32_t m_nShowIDXueWei = 0;
    bool m_bIsWineHouseHero = false;
    bool m_bIsFirstRewardHero = false;
    bool m_bIsShowComDetail = false;
    bool m_bIsAddPoint = false;
    bool m_bIsDecPoint = false;
    // The server's switch for forgetting skills in the hero windows.
    bool m_bIsCanShowForget = false;
    bool m_bIsGrow = false;
    bool m_bIsSkill = false;
    // The close requests of the animated hero windows: set when a window
    // plays its animation backwards, cleared by the animation's end event,
    // so the end of an opening animation closes nothing.
    bool m_bIsCloseHeroHead = false;
    bool m_bIsCloseHeroDetail = false;
    bool m_bIsCloseEquipIntensify = false;
    bool m_bIsCloseHeroEquip = false;
    bool m_bIsCloseShop = false;
    bool m_bIsCloseTaskPool = false;
    bool m_bIsCloseAchievement = false;
    bool m_bIsCloseMarket = false;
    bool m_bIsCloseWineHouse = false;
    bool m_bIsCloseAdventure = false;

    // ---- choices built before a request ----
    std::vector<int64_t> m_lstSelectList;      // star-up materials
    std::vector<int64_t> m_lstCustomSkillMat;  // custom-skill material slots, 0 for an empty one
    std::map<int32_t, bool> m_dicSelQuality;   // ticked qualities of the star-up list
    // The current candidates (star-up or hero-state materials).
    std::vector<HeroPtr> m_lstAllHeroList;

    // ---- star-up candidates ----
    void SetSelQuality(int32_t nQuality, bool bSelected) { m_dicSelQuality[nQuality] = bSelected; }
    // The ticked qualities stay.
    void ClearHeroUpgrade();
    // Rebuilds the candidates and the automatic choice of the ticked
    // qualities: at most 300 units are chosen, and the list then shows only
    // the newly chosen ones.
    void CheckUpgradeList();

    // ---- hero-state candidates ----
    // The idle units of that quality and state level that may be consumed
    // for lOnlyID, leaving out the units already chosen, at most 300, in the
    // common hero order.
    void CheckStateList(int64_t lOnlyID, int32_t nQuality, int32_t nStateLv, const std::vector<int64_t>* lstChosen);

    // ---- attribute pills ----
    using DanYaoMap = DictionaryView<int32_t, std::vector<std::shared_ptr<CCharItem>>>;
    // The bag's attribute pills by the kind they raise, in bag order.
    const DanYaoMap& UpdateDanYaoProList();
    // The first pill of the kind in the last built map; none before it was
    // ever built.
    std::shared_ptr<CCharItem> GetDanYaoProItem(int32_t nType) const;
    bool IsHaveDanYaoItem() const;

    // ---- fate materials ----
    using FateList = std::shared_ptr<std::vector<int64_t>>;
    // Chooses the fate, or unchooses it when it was chosen.
    void SetSelFateMat(int64_t lOnlyID);
    // The caller's list becomes the selection itself, so its later changes
    // are the selection's.
    void SetSelFateMatRange(const FateList& lst, bool bClear);
    void ClearSelFateMat() { m_lstSelFateMat->clear(); }
    bool IsFateSelMat(int64_t lOnlyID) const;
    const FateList& GetSelFateMat() const { return m_lstSelFateMat; }
    // Whether the selected unit wears the fate in one of its six slots.
    bool IsUseFate(int64_t lOnlyID) const;
    // ---- skill star materials: four slots, each requiring an item quality
    // (0: the slot is not used) from the star rule of the selected skill ----
    std::array<int64_t, 4> m_lstLvUpSkillStar{};
    std::array<int32_t, 4> m_lstLvUpSkillQuality{};
    const CSkillLvUpPair* m_pSkillLvUpPair = nullptr;
    void InitLvSkillPair();
    void InitLvUpSkillQuality();
    // Puts the bag item into the first empty slot requiring its quality.
    void AddLvUpSkill(int64_t lOnlyID);
    void RemoveLvUpSkill(int32_t nIndex);
    void ClearLvUpSkillStar() { m_lstLvUpSkillStar = {}; }
    int64_t GetLvUpSkill(int32_t nIndex) const;
    std::vector<int64_t> GetLvUpSkillList() const;
    // Each chosen only-id with the number of slots it holds.
    DictionaryView<int64_t, int32_t> GetLvUpSkillStar() const;
    // The qualities of the chosen items still in the bag, in slot order.
    std::vector<int32_t> GetSelLvUpSkillQualityList() const;
    int32_t GetNullIndexByQuality(int32_t nQuality) const;
    bool IsHaveQuality(int32_t nQuality) const;
    // The filled custom-skill material slots.
    int32_t GetCustomMatCount() const;
    // Pads the list to three slots, then stores the only-id in slot 0-2.
    void SetCustomSkillByIndex(int32_t nIndex, int64_t lOnlyID);
    // The slot's only-id; 0 beyond the list.
    int64_t GetCustomSkillOnlyID(int32_t nIndex) const;
    // The first slot holding the only-id; -1 when none or for 0 or less.
    int32_t GetCustomSkillMatIndex(int64_t lOnlyID) const;
    // The only-id of the last filled slot; 0 when all are empty.
    int64_t GetFirstCustomSkillID() const;
    int32_t GetSelCustomMatCnt(int64_t lOnlyID) const;
    // The filled slots holding a bag item of that item id.
    int32_t GetCustomSkillCount(int32_t nItemID) const;
    // The first empty slot; the list length while it is shorter than three,
    // else -1.
    int32_t GetEmptyCustomMatIndex() const;

private:
    void RemovePhoto();

    FateList m_lstSelFateMat = std::make_shared<std::vector<int64_t>>();
    std::optional<DanYaoMap> m_dicDanYaoProList;
    int32_t m_nCurSelTrickIndex = -1;
    std::weak_ptr<platform::GameObject> m_CurSelObj;
    std::weak_ptr<CPhotoPlayer> m_pHeroPhoto;
};

extern template class StaticInstance<HeroData>;

}  // namespace tolvane
