#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "attributes/SAttrData.h"
#include "character/CharRecords.h"
#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "messages/SnapshotRoleRecords.h"

namespace tolvane {

// The master block of the character data: server-kept state of the main
// role (statuses, material refresh times, task NPCs and monsters, gift and
// achievement values, trial progress, gift lists, the bounty task, arena
// shop counts). It is filled from the server only; in the file it is a bare
// header.
class MasterDataInfo : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 2;

    MasterDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater);

    void UpdateVerion() { m_uVersion = kCurVersion; }

    void SetActiveGiftID(int32_t n, bool bFlag = false) { m_strActiveGiftID.SetData(n, bFlag); }
    int32_t GetActiveGiftID(bool bFlag = false) const { return Low(m_strActiveGiftID, bFlag); }
    void SetLevelGiftTime(int64_t l, bool bFlag = false) { m_strLevelGiftTime.SetData(l, bFlag); }
    int32_t GetLevelGiftTime(bool bFlag = false) const { return Low(m_strLevelGiftTime, bFlag); }
    void SetActiveGiftSkillType(int32_t n, bool bFlag = false) { m_strActiveGiftSkillType.SetData(n, bFlag); }
    int32_t GetActiveGiftSkillType(bool bFlag = false) const { return Low(m_strActiveGiftSkillType, bFlag); }
    void SetAdsDaysEndTime(int64_t l, bool bFlag = false) { m_strAdsDaysEndTime.SetData(l, bFlag); }
    int32_t GetAdsDaysEndTime(bool bFlag = false) const { return Low(m_strAdsDaysEndTime, bFlag); }
    void SetAchLevel(int32_t n, bool bFlag = false) { m_strAchLevel.SetData(n, bFlag); }
    int32_t GetAchLevel(bool bFlag = false) const { return Low(m_strAchLevel, bFlag); }
    void SetAchExp(int32_t n, bool bFlag = false) { m_strAchExp.SetData(n, bFlag); }
    int32_t GetAchExp(bool bFlag = false) const { return Low(m_strAchExp, bFlag); }
    void SetAchRewardLevel(int32_t n, bool bFlag = false) { m_strAchRewardLevel.SetData(n, bFlag); }
    int32_t GetAchRewardLevel(bool bFlag = false) const { return Low(m_strAchRewardLevel, bFlag); }

    // 0 for a shop id below 1 or not held.
    int32_t GetArenaBuyCount(int32_t nShopID) const;
    // Sets the count; a shop id below 1 changes nothing.
    void SetArenaBuyCount(int32_t nShopID, int32_t nCount);
    // Sets the count for any shop id (it replaces, it does not add up).
    void AddArenaScore(int32_t nShopID, int32_t nCount) { m_mapArenaShop.Set(nShopID, nCount); }

    void AddMatRefTime(int64_t lMapPointID, int64_t lEndTime) { m_dicMatRefTime.Set(lMapPointID, lEndTime); }
    bool IsHaveMatRefTime(int64_t lMapPointID) const { return m_dicMatRefTime.ContainsKey(lMapPointID); }
    int64_t GetMatRefTime(int64_t lMapPointID) const;
    bool RemoveMatRefTime(int64_t lMapPointID) { return m_dicMatRefTime.Remove(lMapPointID); }
    const DictionaryView<int64_t, int64_t>& GetMatRefTime() const { return m_dicMatRefTime; }

    // Null changes nothing; the map's record is made on its first monster.
    void AddTaskMonster(int32_t nMapID, std::shared_ptr<CTaskMonster> pMonster);
    bool IsTaskMonster(int32_t nMapID, int64_t lOnlyID) const;
    std::shared_ptr<CTaskMonster> GetTaskMonsterInfo(int32_t nMapID, int64_t lOnlyID) const;
    std::vector<std::shared_ptr<CTaskMonster>> GetTaskMonsterList(int32_t nMapID) const;
    void RemoveTaskMonster(int32_t nMapID, int64_t lOnlyID);

    void SetTaskNpc(int64_t lNpcID, bool bShow) { m_dicTaskNpc.Set(lNpcID, bShow); }
    // The stored flag; true for an NPC never set.
    bool IsShowTaskNpc(int64_t lNpcID) const;
    bool IsHaveTaskNpc(int64_t lNpcID) const { return m_dicTaskNpc.ContainsKey(lNpcID); }

    void Clear();
    void SetServerData(const SMasterDataInfo* data);
    // Server data only: nothing is written or read.
    bool WriteBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }
    bool ReadBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }

    DictionaryView<int32_t, std::shared_ptr<CMainRoleStatusInfo>> m_dicMainRoleStatus;
    DictionaryView<int64_t, int64_t> m_dicMatRefTime;
    DictionaryView<int64_t, bool> m_dicTaskNpc;
    DictionaryView<int32_t, std::shared_ptr<CMapMonsterInfo>> m_dicTaskMonster;
    std::vector<int32_t> m_lstQuestCollect;
    SAttrData m_strActiveGiftID;
    SAttrData m_strLevelGiftTime;
    SAttrData m_strActiveGiftSkillType;
    SAttrData m_strAdsDaysEndTime;
    SAttrData m_strAchLevel;
    SAttrData m_strAchExp;
    SAttrData m_strAchRewardLevel;
    CWuLiangDataInfo m_pWuLiangDataInfo;
    std::vector<int32_t> m_lstDayGift;
    std::vector<int32_t> m_lstWeekGift;
    std::vector<int32_t> m_lstMonthGift;
    CRewardTaskInfo m_pRewardTask;
    DictionaryView<int32_t, int32_t> m_mapArenaShop;

private:
    static int32_t Low(const SAttrData& holder, bool bFlag) { return static_cast<int32_t>(holder.GetData(bFlag)); }
};

}  // namespace tolvane
