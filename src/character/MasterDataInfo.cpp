/*
 * Keeps the main role's server-fed state in memory: lookups by id, a reset to defaults, and a
 * refill from one server record. The constructor runs Clear, so a new block already holds the
 * defaults, and SetServerData later overwrites most of them. Task monsters sit two levels deep, a
 * record per map and the monsters inside it, so the monster methods first find the map and then
 * pass the call on to its record.
 */
#include "character/MasterDataInfo.h"

namespace tolvane {

MasterDataInfo::MasterDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater) {
    m_uVersion = kCurVersion;
    Clear();
}

int32_t MasterDataInfo::GetArenaBuyCount(int32_t nShopID) const {
    // Ids below 1 give 0 even when the map holds an entry for them, which AddArenaScore can
    // create.
    if (nShopID < 1) return 0;
    const int32_t* count = m_mapArenaShop.Find(nShopID);
    return count ? *count : 0;
}

void MasterDataInfo::SetArenaBuyCount(int32_t nShopID, int32_t nCount) {
    if (nShopID < 1) return;
    m_mapArenaShop.Set(nShopID, nCount);
}

int64_t MasterDataInfo::GetMatRefTime(int64_t lMapPointID) const {
    // A result of 0 can mean a stored 0 or no entry; IsHaveMatRefTime tells the two apart.
    const int64_t* time = m_dicMatRefTime.Find(lMapPointID);
    return time ? *time : 0;
}

void MasterDataInfo::AddTaskMonster(int32_t nMapID, std::shared_ptr<CTaskMonster> pMonster) {
    if (!pMonster) return;
    auto* info = m_dicTaskMonster.Find(nMapID);
    if (!info) {
        auto made = std::make_shared<CMapMonsterInfo>();
        made->nMapID = nMapID;
        m_dicTaskMonster.Add(nMapID, made);
        // Find yields a pointer to the stored slot, so it is asked again after Add; the pointer
        // from the first call is null here.
        info = m_dicTaskMonster.Find(nMapID);
    }
    (*info)->AddMonster(std::move(pMonster));
}

bool MasterDataInfo::IsTaskMonster(int32_t nMapID, int64_t lOnlyID) const {
    const auto* info = m_dicTaskMonster.Find(nMapID);
    return info && (*info)->IsTaskMonster(lOnlyID);
}

std::shared_ptr<CTaskMonster> MasterDataInfo::GetTaskMonsterInfo(int32_t nMapID, int64_t lOnlyID) const {
    const auto* info = m_dicTaskMonster.Find(nMapID);
    return info ? (*info)->GetTaskMonster(lOnlyID) : nullptr;
}

std::vector<std::shared_ptr<CTaskMonster>> MasterDataInfo::GetTaskMonsterList(int32_t nMapID) const {
    const auto* info = m_dicTaskMonster.Find(nMapID);
    return info ? (*info)->GetTaskMonsterList() : std::vector<std::shared_ptr<CTaskMonster>>();
}

void MasterDataInfo::RemoveTaskMonster(int32_t nMapID, int64_t lOnlyID) {
    // Just the monster goes: the map's record stays in the dictionary even when its last monster
    // is removed.
    if (auto* info = m_dicTaskMonster.Find(nMapID)) (*info)->RemoveTaskMonster(lOnlyID);
}

bool MasterDataInfo::IsShowTaskNpc(int64_t lNpcID) const {
    const bool* shown = m_dicTaskNpc.Find(lNpcID);
    return shown ? *shown : true;
}

void MasterDataInfo::Clear() {
    m_dicMainRoleStatus.Clear();
    m_dicMatRefTime.Clear();
    m_dicTaskNpc.Clear();
    m_dicTaskMonster.Clear();
    m_lstQuestCollect.clear();
    m_strActiveGiftID.SetData(0);
    m_strLevelGiftTime.SetData(0);
    m_strActiveGiftSkillType.SetData(0);
    m_strAdsDaysEndTime.SetData(0);
    // Level and reward level start at 1, while the other values start at 0.
    m_strAchLevel.SetData(1);
    m_strAchExp.SetData(0);
    m_strAchRewardLevel.SetData(1);
    m_pWuLiangDataInfo.Clear();
    m_lstDayGift.clear();
    m_lstWeekGift.clear();
    m_lstMonthGift.clear();
    m_pRewardTask.Clear();
    m_mapArenaShop.Clear();
}

// Null leaves everything as it was. The active gift id, level gift time and gift skill type are
// not taken from the data, so they keep their values across a refill.
void MasterDataInfo::SetServerData(const SMasterDataInfo* data) {
    if (!data) return;
    m_dicMainRoleStatus.Clear();
    for (const auto& [key, wire] : data->dicMainRoleStatus) {
        auto status = std::make_shared<CMainRoleStatusInfo>();
        status->SetServerData(&wire);
        // The key is the id the record reports after filling, not the key of the server's map; of
        // two records with the same id, the later one stays.
        m_dicMainRoleStatus.Set(status->GetStatusID(), status);
    }
    m_dicMatRefTime = data->dicMatRefTime;
    m_dicTaskNpc = data->dicTaskNpc;
    m_dicTaskMonster.Clear();
    for (const auto& [key, wire] : data->dicMapMonster) {
        auto info = std::make_shared<CMapMonsterInfo>();
        info->SetServerData(&wire);
        m_dicTaskMonster.Set(info->nMapID, info);
    }
    m_lstQuestCollect = data->lstQuestCollect;
    SetAdsDaysEndTime(data->lAdsDaysEndTime);
    SetAchLevel(data->nAchLevel);
    SetAchExp(data->nAchExp);
    SetAchRewardLevel(data->nAchRewardLevel);
    m_pWuLiangDataInfo.SetServerData(&data->m_pWuLiangData);
    m_lstDayGift = data->lstDayGift;
    m_lstWeekGift = data->lstWeekGift;
    m_lstMonthGift = data->lstMonthGift;
    m_pRewardTask.SetServerData(&data->m_pRewardTask);
    m_mapArenaShop.Clear();
    // AddArenaScore replaces the count and takes any shop id, so server entries with ids below 1
    // are stored too.
    for (const auto& [shop, count] : data->m_mapArenaShop) AddArenaScore(shop, count);
}

}  // namespace tolvane
