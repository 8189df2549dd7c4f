#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/SAttrData.h"
#include "character/CHeroExperience.h"
#include "character/NpcShopRecords.h"
#include "core/DictionaryView.h"
#include "core/StreamWrapper.h"
#include "messages/MailRecords.h"
#include "messages/MainRoleRecords.h"
#include "messages/NpcRecords.h"
#include "messages/QuestRecords.h"

// The per-feature records that the master and other blocks hold, filled from
// the character snapshot. They are server data only and never written to the
// character file. Each carries its fields, the copy from the wire record and
// Clear; a feature that needs more of a record adds it here.

namespace tolvane {

// One status of the main role, kept by status id.
class CMainRoleStatusInfo {
public:
    int32_t GetStatusID() const { return static_cast<int32_t>(m_nStatusID.GetData()); }
    void SetStatusID(int32_t n) { m_nStatusID.SetData(n); }
    int32_t GetActualTime() const { return static_cast<int32_t>(m_nActualTime.GetData()); }
    void SetActualTime(int32_t n) { m_nActualTime.SetData(n); }
    int64_t GetTime() const { return m_dwRealStartTime.GetData(); }
    void SetTime(int64_t l) { m_dwRealStartTime.SetData(l); }

    void Init() { Clear(); }
    void Clear();
    void SetServerData(const S_StatusInfo* data);
    // Copies another record; nothing without one.
    void InitData(const CMainRoleStatusInfo* other);
    // Status id, actual time and start time, 8 bytes each.
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nStatusID;
    SAttrData m_nActualTime;
    SAttrData m_dwRealStartTime;
};

// The current bounty task.
class CRewardTaskInfo {
public:
    int32_t GetTaskID() const { return static_cast<int32_t>(m_nTaskID.GetData()); }
    int32_t GetCount() const { return static_cast<int32_t>(m_nCount.GetData()); }

    void Init() { Clear(); }
    void Clear();
    void SetServerData(const S_RewardTaskInfo* data);

    SAttrData m_nTaskID;
    SAttrData m_nCount;
};

// Progress on the endless trial maps.
class CWuLiangDataInfo {
public:
    // Highest map 1, no buffs.
    void Init();
    // Highest map 0, no buffs.
    void Clear();
    // Replaces an earlier buff of the map.
    void AddBuff(int32_t nMapID, int32_t nBuffID);
    void SetServerData(const S_WuLiangDataInfo* data);
    // Init, then the other's highest map and buffs; a missing one changes
    // nothing.
    void InitData(const CWuLiangDataInfo* other);

    SAttrData m_nMaxMapID;
    DictionaryView<int32_t, int32_t> m_mapBuff;
};

// One monster placed by a task.
class CTaskMonster {
public:
    int32_t GetMonsterDiff() const { return static_cast<int32_t>(m_nMonsterDiff.GetData()); }
    void SetMonsterDiff(int32_t n) { m_nMonsterDiff.SetData(n); }

    void Init() { Clear(); }
    void Clear();
    void SetServerData(const S_TaskMonster* data);
    // Resets, then copies; a missing one changes nothing.
    void InitData(const CTaskMonster* other);
    // Unique id, x, y, difficulty (8 bytes), station: 28 bytes.
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    int64_t m_lOnlyID = 0;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    SAttrData m_nMonsterDiff;
    int32_t m_nStationID = 0;
};

// The task monsters of one map, by unique id.
class CMapMonsterInfo {
public:
    void Init() { Clear(); }
    void Clear();
    // Stores it under its unique id, replacing one held there; null changes
    // nothing.
    void AddMonster(std::shared_ptr<CTaskMonster> pMonster);
    bool IsTaskMonster(int64_t lOnlyID) const { return dicMonster.ContainsKey(lOnlyID); }
    std::shared_ptr<CTaskMonster> GetTaskMonster(int64_t lOnlyID) const;
    std::vector<std::shared_ptr<CTaskMonster>> GetTaskMonsterList() const;
    void RemoveTaskMonster(int64_t lOnlyID) { dicMonster.Remove(lOnlyID); }
    void SetServerData(const S_MapMonsterInfo* data);
    // Init, the map id, then a fresh copy of each monster.
    void InitData(const CMapMonsterInfo* other);
    // Map id, monster count, the monsters.
    void WriteData(StreamWrapper& sw) const;
    // Adds the monsters read to those held.
    bool ReadData(StreamWrapper& sw);

    int32_t nMapID = 0;
    DictionaryView<int64_t, std::shared_ptr<CTaskMonster>> dicMonster;
};

// The task score and its reward marks.
class CTaskScoreInfo {
public:
    CTaskScoreInfo() : lstScoreReward(5, 0) { Clear(); }
    int32_t GetTaskScore() const { return static_cast<int32_t>(m_nTaskScore.GetData()); }
    void SetTaskScore(int32_t n) { m_nTaskScore.SetData(n); }

    void Init() { Clear(); }
    // Score 0 and every mark 0.
    void Clear();
    // Takes the wire's marks, whose length then is the record's.
    void SetServerData(const S_TaskScoreInfo* data);
    // The score only; the marks stay 0.
    void InitData(const CTaskScoreInfo* other);
    // 0 for an index outside the marks.
    int32_t GetScoreReward(int32_t nIndex) const;
    // An index outside the marks changes nothing.
    void SetScoreReward(int32_t nIndex, int32_t nValue);

    SAttrData m_nTaskScore;
    std::vector<int32_t> lstScoreReward;
};

// One collection book.
class CTuJianInfo {
public:
    static constexpr int32_t eType_Hero = 1;
    static constexpr int32_t eType_Max = 8;

    int32_t GetCurDoneCnt(bool bShow = false) const {
        return m_nCurDoneCnt ? static_cast<int32_t>(m_nCurDoneCnt->GetData(bShow)) : 0;
    }
    void SetCurDoneCnt(int32_t n, bool bCheck = false) {
        if (m_nCurDoneCnt) m_nCurDoneCnt->SetData(n, bCheck);
    }
    int32_t CurTuJianShowType() const { return m_eType; }
    void SetCurTuJianShowType(int32_t eType) { m_eType = eType; }
    DictionaryView<int32_t, int32_t>& GetActive() { return m_dicActive; }
    const DictionaryView<int32_t, int32_t>& GetActive() const { return m_dicActive; }
    int32_t GetActiveCount() const { return m_dicActive.Count(); }
    // False when the entry is already collected.
    bool AddActive(int32_t nID) { return m_dicActive.TryAdd(nID, int32_t{nID}); }
    bool IsActiveTuJian(int32_t nID) const { return m_dicActive.ContainsKey(nID); }

    // Type 1, done count 0, no entries.
    void Clear();
    // Adds the wire's pairs without emptying first.
    void SetServerData(const S_TuJianInfo* data);
    // Copies the type and adds the other's pairs. The done count is the
    // other's own holder afterwards: the copy shown by the collection window
    // follows the record it was made from.
    void InitData(const CTuJianInfo* other);

    int32_t m_eType = eType_Max;
    std::shared_ptr<SAttrData> m_nCurDoneCnt = std::make_shared<SAttrData>();
    DictionaryView<int32_t, int32_t> m_dicActive;
};

// One system mail with the items attached to it.
class CGMailData {
public:
    void Clear();
    void SetServerData(const S_GMailData* data);
    // Copies the other mail; its reward list then holds the other's reward
    // entries themselves, so a count changed in one shows in both.
    void SetLocalData(const CGMailData* other);

    int64_t m_lMailOnlyID = 0;
    int32_t m_nMailType = 0;
    std::string m_szTitle;
    std::string m_szText;
    bool m_bRead = false;
    bool m_bHaveReward = false;
    int64_t m_lCreateTime = 0;
    int64_t m_lDeleteTime = 0;
    int32_t m_nGetExp = 0;
    std::vector<std::shared_ptr<CExperienceReward>> m_lstRewardItem;
};

}  // namespace tolvane
