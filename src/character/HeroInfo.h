#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"
#include "attributes/SAttrData.h"
#include "character/CCharSkill.h"
#include "character/HeroRecords.h"
#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "messages/HeroRecords.h"
#include "player/CCharItem.h"
#include "tables/CSkillTable.h"

namespace tolvane {

// One learned meridian: the last acupoint reached on it and the seclusion
// flag. Its acupoint order is the meridian table's row.
class CCharJingMai {
public:
    bool AddXueWei(int32_t nXueWeiID) {
        m_nXueWeiID = nXueWeiID;
        return true;
    }
    int32_t GetCurXueWeiID() const { return m_nXueWeiID; }
    void SetCover(bool b) { m_bCover = b; }
    bool IsCover() const { return m_bCover; }
    // 1-based place of the current acupoint in the row; 0 when absent or
    // without a row.
    int32_t GetCurXueWeiCount() const;
    // The acupoint to cultivate next; the last one is offered again once
    // reached. 0 without a row.
    int32_t GetCanLearnXueWeiID() const;
    // Whether the acupoint lies at or before the current one (an acupoint
    // not in the row counts as reached); false without a row.
    bool IsLearnXueWeiByID(int32_t nXueWeiID) const;
    void SetServerData(const S_CharJingMai* data);

    int32_t m_nJingMaiID = 0;
    int32_t m_nXueWeiID = 0;
    bool m_bCover = false;

private:
    const std::vector<int32_t>* Row() const;
};

// The stored state of one hero unit, filled from the server or copied from
// another record. It lives only in memory: the server sends the roster again
// at every login.
class HeroInfo : public DataBlock {
public:
    static constexpr int32_t kEquipSlots = 6;
    static constexpr int32_t kFateSlots = 6;
    static constexpr int32_t kSelSkillSlots = 5;
    static constexpr int32_t kBaseAttrSlots = 8;
    static constexpr int32_t kXiuWeiSlots = 12;

    // A pill map: pill item id -> number eaten, each a holder. Entries are
    // appended, so a copy keeps every pair in order.
    using PillMap = std::vector<std::pair<SAttrData, SAttrData>>;

    HeroInfo();

    void Init();
    void Clear();
    void InitData(const HeroInfo* other);
    void SetServerData(const S_Hero* data);
    // The server's selected skills into the first slots; slots past the
    // wire's entries keep their ids, entries past the five slots are dropped
    // with a warning.
    void SetSelSkills(std::span<const int64_t> lstWire);

    int32_t GetQuality(bool bShow = false) const { return Int(m_nQuality, bShow); }
    void SetQuality(int32_t n, bool bCheck = false) { m_nQuality.SetData(n, bCheck); }
    int32_t GetStarLevel(bool bShow = false) const { return Int(m_nStarLevel, bShow); }
    void SetStarLevel(int32_t n, bool bCheck = false) { m_nStarLevel.SetData(n, bCheck); }
    int32_t GetStarExp(bool bShow = false) const { return Int(m_nStarExp, bShow); }
    void SetStarExp(int32_t n, bool bCheck = false) { m_nStarExp.SetData(n, bCheck); }
    int32_t GetLevel(bool bShow = false) const { return Int(m_ustLevel, bShow); }
    void SetLevel(int32_t n, bool bCheck = false) { m_ustLevel.SetData(n, bCheck); }
    int64_t GetExp(bool bShow = false) const { return m_nExp.GetData(bShow); }
    void SetExp(int64_t l, bool bCheck = false) { m_nExp.SetData(l, bCheck); }
    int32_t GetAddPoint(bool bShow = false) const { return Int(m_nAddPoint, bShow); }
    void SetAddPoint(int32_t n, bool bCheck = false) { m_nAddPoint.SetData(n, bCheck); }
    int32_t GetAddPointSum(bool bShow = false) const { return Int(m_nAddPointSum, bShow); }
    void SetAddPointSum(int32_t n, bool bCheck = false) { m_nAddPointSum.SetData(n, bCheck); }
    int32_t GetStateLevel(bool bShow = false) const { return Int(m_nStateLevel, bShow); }
    // Never above the state table's highest state (a missing table caps nothing).
    void SetStateLevel(int32_t n, bool bCheck = false);

    // Base attributes 0..7 and cultivation 0..11: none or 0 outside.
    SAttrData* GetvBaseAttr(int32_t nIndex);
    int32_t GetvBaseAttrValue(int32_t nIndex) const;
    void SetvBaseAttr(int32_t nIndex, const SAttrData* pData);
    void SetvBaseAttr(int32_t nIndex, int32_t nValue);
    SAttrData* GetXiuWei(int32_t nIndex);
    int32_t GetXiuWeiValue(int32_t nIndex) const;
    void SetXiuWei(int32_t nIndex, const SAttrData* pData);
    void SetXiuWei(int32_t nIndex, int32_t nValue);
    void ClearBaseAttr();
    void ClearSkillXiuWei();

    using SkillPtr = std::shared_ptr<CCharSkill>;
    using SkillList = std::vector<SkillPtr>;
    // Type 0 is the whole learned list; other types their list or none.
    const SkillList* GetSkillLstByType(eSkill_Type eType) const;
    // The same list, for a window that orders it in place.
    SkillList* GetSkillLstByType(eSkill_Type eType) {
        return const_cast<SkillList*>(std::as_const(*this).GetSkillLstByType(eType));
    }
    void InsertTypeSkill(eSkill_Type eType, SkillPtr pSkill);
    void DeleteTypeSkill(eSkill_Type eType, const SkillPtr& pSkill);
    // The id after the last occurrence of the current one, wrapping round;
    // -1 when it is not a manual skill.
    int64_t GetNextManulSkillID(int64_t lCurID) const;
    int32_t GetEquipPartCount() const;

    CCharJingMai* GetJingMaiByID(int32_t nJingMaiID);
    int32_t GetJingMaiCount() const { return static_cast<int32_t>(m_lstJingMai.size()); }
    bool AddJingMaiByID(int32_t nJingMaiID);
    bool AddXueWei(int32_t nJingMaiID, int32_t nXueWeiID);
    void SetLevelUpXueWeiID(int32_t nXueWeiID);
    void SetLevelUpXueWei(int32_t nXueWeiID, int64_t lTime);
    void SaveXueWeiTime();

    std::vector<int32_t> GetGeniusIDList() const;
    std::vector<int32_t> GetGeniusList() const;
    std::vector<int32_t> GetGeniusLockList() const;
    void AddGeniusID(int32_t nID);
    void SetGeniusID(int32_t nIndex, int32_t nID, bool bLock);
    int32_t GetGeniusID(int32_t nIndex) const;
    // Locks or unlocks every slot from 1 on holding the id; slot 0 is set
    // apart and never changed here.
    void SetGeniusID(int32_t nID, bool bLock);
    void ClearGenius() { m_lstGeniusID.clear(); }

    void AddFetterID(int32_t nID);
    void SetFetterID(int32_t nIndex, int32_t nID);
    void ClearFetter() { m_lstFetterID.clear(); }

    void SaveTuPoTime();
    void SetTuPoSkillID(int64_t lSkillID);
    void SaveExperienceStartTime();
    void SaveEndExperienceTime();
    void ClearExperienceStartTime() { m_lStartExperienceTime = 0; }
    void ClearEndExperienceTime() { m_lEndExperienceTime = 0; }

    void ClearFate();

    // A copy of one second-level entry; all zero for an index outside 1..35.
    DataWeight::SStoreIntData GetAttr(int32_t nAttrIndex) const;

    DictionaryView<eSkill_Type, SkillList> m_dicSkillList;
    std::vector<int64_t> m_lstManulSkillID;
    std::vector<int64_t> m_lstPassiveSkillID;
    CFightingLV1 m_cFightLV1;
    CFightingLV2 m_cFightLV2;
    int32_t m_nLvPoint = 1;
    SkillList m_lstSkillID;
    std::array<std::shared_ptr<CCharItem>, kEquipSlots> m_vecEquip{};
    std::array<SAttrData, kBaseAttrSlots> m_vBaseAttr{};
    std::array<SAttrData, kXiuWeiSlots> m_vSkillXiuWei{};
    std::vector<std::shared_ptr<CGeniusInfo>> m_lstGeniusID;
    int64_t m_dwOnlyID = 0;
    int32_t m_nID = 0;
    SAttrData m_nQuality;
    SAttrData m_nStarLevel;
    SAttrData m_nStarExp;
    SAttrData m_ustLevel;
    SAttrData m_nExp;
    SAttrData m_nAddPoint;
    SAttrData m_nAddPointSum;
    eHeroState m_bState = eHS_Normal;
    bool m_bLock = false;
    bool m_bMainRole = false;
    bool m_bDie = false;
    int32_t m_nHP = 0;
    int32_t m_nMP = 0;
    int32_t m_nPosIndex = 0;
    std::array<int64_t, kSelSkillSlots> m_vSelSkill{};
    std::vector<std::shared_ptr<CCharJingMai>> m_lstJingMai;
    int32_t m_nCurLevelUpXueWeiID = 0;
    int64_t m_lLevelUpXueWeiTime = 0;
    int64_t m_lStartExperienceTime = 0;
    int64_t m_lEndExperienceTime = 0;
    int64_t m_nTuPoSkillID = 0;
    int64_t m_lTuPoTime = 0;
    PillMap m_dicDanYaoProLv1;
    PillMap m_dicDanYaoProLv2;
    std::vector<int32_t> m_lstFetterID;
    SAttrData m_nStateLevel;
    std::array<std::shared_ptr<CFate>, kFateSlots> m_vecFate{};

private:
    static int32_t Int(const SAttrData& holder, bool bShow) { return static_cast<int32_t>(holder.GetData(bShow)); }
    static int32_t CapStateLevel(int32_t n);
};

}  // namespace tolvane
