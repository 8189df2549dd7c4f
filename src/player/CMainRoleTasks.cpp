/*
 * Gives the main role access to its quest, achievement, endless-map, treasure-house, tower and
 * prayer data, most of which lives in sub-records of m_charinfo. Those sub-records may be absent:
 * getters then return a neutral default and setters do nothing, while m_charinfo itself is used
 * without a check and must be set. A few methods go further and act on the world or the screen,
 * creating quest monsters, refreshing the main hero or showing a tip.
 */
#include <algorithm>

#include "character/BaseDataInfo.h"
#include "character/CHeroExperience.h"
#include "character/CharInfo.h"
#include "character/CharRecords.h"
#include "character/ItemDataInfo.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CQuestTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {
// Box indexes run from 0 to 7.
constexpr int32_t kBoxKinds = 8;
}  // namespace

// ---- quest monsters ----

void CMainRole::AddTaskMonster(const CQuestPair* questPair) {
    if (!questPair) return;
    AddTaskMonster(questPair->m_lstTaskMonster, questPair->m_nID);
}

// Registers one monster per list element under the current map, then asks the world to create
// those of the role's station. An empty list, no current map or no master record ends it before
// anything is registered or created.
void CMainRole::AddTaskMonster(const std::vector<CTaskMonsterElement>& lst, int32_t nID) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const int32_t nMapID = hub.CurMapID();
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (lst.empty() || nMapID <= 0 || !master) return;
    // Quest 1203 numbers its first monster 120301 and its second 120302. Up to 100 elements fit
    // before the numbers reach 120401, where quest 1204 begins. The unsigned arithmetic keeps a
    // very large quest id from overflowing a signed int.
    for (std::size_t i = 0; i < lst.size(); ++i) {
        const CTaskMonsterElement& element = lst[i];
        // Quest id x 100 + position keeps the ids of one quest's monsters
        // apart and the same on every client; the server numbers them alike.
        const auto nNumber = static_cast<int32_t>(static_cast<uint32_t>(nID) * 100u + static_cast<uint32_t>(i) + 1u);
        auto monster = std::make_shared<CTaskMonster>();
        monster->m_lOnlyID = static_cast<int64_t>(hub.CreateOnlyID(tEntity_Class_TaskMonster, false, nNumber));
        monster->m_fPosX = element.m_fPosX;
        monster->m_fPosY = element.m_fPosY;
        monster->SetMonsterDiff(element.m_nDiff);
        monster->m_nStationID = element.m_nStationID;
        // The record takes over the pointer, so monster must not be used after this.
        master->AddTaskMonster(nMapID, std::move(monster));
    }
    // The monsters of the role's own station appear at once.
    hub.CreateTaskMonster(GetCurStationID());
}

// ---- task pool ----

CRewardTaskInfo* CMainRole::GetRewardTaskInfo() const {
    // Hands out a pointer into the master record, not a copy: writes through it change the role's
    // data, and it must not outlive that record.
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? &master->m_pRewardTask : nullptr;
}

void CMainRole::SetRewardTaskData(int32_t nTaskID, int32_t nCount) {
    if (CRewardTaskInfo* task = GetRewardTaskInfo()) {
        task->m_nTaskID.SetData(nTaskID);
        task->m_nCount.SetData(nCount);
    }
}

void CMainRole::SetRewardTaskData(const S_RewardTaskInfo* sData) {
    // A null record resets both task id and count to 0.
    SetRewardTaskData(sData ? sData->m_nTaskID : 0, sData ? sData->m_nCount : 0);
}

int32_t CMainRole::GetTaskScore() const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other ? other->m_sTaskScore.GetTaskScore() : 0;
}

void CMainRole::SetTaskScore(int32_t nValue) {
    if (OtherDataInfo* other = m_charinfo->m_otherinfo) other->m_sTaskScore.SetTaskScore(nValue);
}

int32_t CMainRole::GetTaskScoreCount(int32_t nIndex) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other ? other->m_sTaskScore.GetScoreReward(nIndex) : 0;
}

void CMainRole::SetTaskScoreCount(int32_t nIndex, int32_t nValue) {
    if (OtherDataInfo* other = m_charinfo->m_otherinfo) other->m_sTaskScore.SetScoreReward(nIndex, nValue);
}

void CMainRole::SetTaskScoreData(const S_TaskScoreInfo* sData) {
    // The data is passed on as it comes, null included; what null means is decided by
    // SetServerData.
    if (OtherDataInfo* other = m_charinfo->m_otherinfo) other->m_sTaskScore.SetServerData(sData);
}

// ---- achievements ----

int32_t CMainRole::GetAchLevel() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    // Without a record both achievement levels read as 1, while the experience reads as 0.
    return master ? static_cast<int32_t>(master->m_strAchLevel.GetData()) : 1;
}
int64_t CMainRole::GetAchExp() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? master->m_strAchExp.GetData() : 0;
}
int32_t CMainRole::GetAchRewardLevel() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? static_cast<int32_t>(master->m_strAchRewardLevel.GetData()) : 1;
}
void CMainRole::SetAchLevel(int32_t n) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_strAchLevel.SetData(n);
}
void CMainRole::SetAchRewardLevel(int32_t n) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_strAchRewardLevel.SetData(n);
}
void CMainRole::SetAchExp(int32_t n) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_strAchExp.SetData(n);
}

// ---- endless map ----

CWuLiangDataInfo* CMainRole::GetWuLiangInfo() const {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? &master->m_pWuLiangDataInfo : nullptr;
}

// Replaces the endless-map state as a whole.
void CMainRole::SetWuLiangData(int32_t nMaxMapID, const DictionaryView<int32_t, int32_t>& dicBuffID) {
    CWuLiangDataInfo* info = GetWuLiangInfo();
    if (!info) return;
    // Clearing first drops buffs of maps that are not in the new set; AddBuff alone would leave
    // them standing.
    info->Clear();
    info->m_nMaxMapID.SetData(nMaxMapID);
    for (const auto& [nMapID, nBuffID] : dicBuffID) info->AddBuff(nMapID, nBuffID);
}

void CMainRole::AddWuLiangBuff(int32_t nMapID, int32_t nBuffID) {
    CWuLiangDataInfo* info = GetWuLiangInfo();
    // Map and buff ids count from 1, so 0 or a negative value is ignored and the hero is not
    // refreshed.
    if (!info || nMapID < 1 || nBuffID < 1) return;
    info->AddBuff(nMapID, nBuffID);
    // The buff counts among the main hero's statuses at once.
    if (m_pMainHero) m_pMainHero->Update();
}

// ---- treasure house ----

bool CMainRole::IsInTHouseMap() const {
    const int32_t nMapID = GameLogicManager::GetInstance().CurMapID();
    // The check for a positive id keeps "no map" (0) from matching a configured id of 0.
    return nMapID > 0 && nMapID == CommonXML::Instance().GetTHouseMapID();
}

int32_t CMainRole::GetBoxCount(int32_t nIndex) const {
    const std::vector<int32_t>& counts = m_pTreasureHouseData.vBoxCount;
    // The count list may be shorter than the number of kinds: with 5 entries, index 6 is a valid
    // kind but reads as 0. The size check also keeps the access below in bounds.
    if (nIndex < 0 || nIndex >= kBoxKinds || nIndex >= static_cast<int32_t>(counts.size())) return 0;
    return counts[static_cast<std::size_t>(nIndex)];
}

bool CMainRole::IsHaveBoxCount() const {
    // Can ask for each kind without looking at the list's length, as GetBoxCount answers 0 for
    // missing entries.
    for (int32_t i = 0; i < kBoxKinds; ++i)
        if (GetBoxCount(i) > 0) return true;
    return false;
}

int32_t CMainRole::GetTreasureItemCount(int32_t nItemID) const {
    if (nItemID <= 0) return 0;
    // The first bag entry with this id decides; counts of further entries with the same id are not
    // added. Empty slots are skipped.
    for (const auto& reward : m_pTreasureHouseData.vTHouseBag)
        if (reward && reward->GetItemID() == nItemID) return reward->GetItemCnt();
    return 0;
}

// ---- tower ----

int32_t CMainRole::GetCurPaTaLayer() const {
    // The layer is not stored separately: it is the progress count of the quest the settings name
    // for the tower. The gift layer works the same way with its own quest.
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nPaTaTaskID, eQT_quest);
}

int32_t CMainRole::GetCurPaTaGiftLayer() const {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nPaTaGiftTaskID, eQT_quest);
}

// ---- wooden stakes ----

bool CMainRole::IsWsWoodHero(int64_t lHeroOnlyID) const {
    // Ids of 0 or less stand for no hero and are turned away before the hero record is asked.
    if (lHeroOnlyID <= 0) return false;
    const HeroDataInfo* heroes = m_charinfo->m_heroinfo;
    return heroes && heroes->IsWsHero(lHeroOnlyID);
}

// ---- experience events waiting for the server ----

bool CMainRole::IsWaitSynExpEvent(int64_t lHeroOnlyID, int32_t nIndex) const {
    // Waiting events are held in two levels, by hero id and then by event index, so a hero without
    // an inner dictionary has nothing waiting.
    const BaseDataInfo* base = GetBaseInfo();
    const auto* events = base ? base->m_dicExpEventWaitSyn.Find(lHeroOnlyID) : nullptr;
    return events && events->ContainsKey(nIndex);
}

void CMainRole::InsertWaitSynExpEvent(int64_t lHeroOnlyID, const std::shared_ptr<CHeroExperience>& pInfo) {
    BaseDataInfo* base = GetBaseInfo();
    if (!base || !pInfo) return;
    auto* events = base->m_dicExpEventWaitSyn.Find(lHeroOnlyID);
    if (!events) {
        // Adds an empty inner dictionary, then looks it up again because the code below needs a
        // pointer to the stored one.
        base->m_dicExpEventWaitSyn.Add(lHeroOnlyID, {});
        events = base->m_dicExpEventWaitSyn.Find(lHeroOnlyID);
    }
    // The first event under an index stays; inserting the same index again changes nothing until
    // it has been deleted.
    if (!events->ContainsKey(pInfo->m_nIndex)) events->Add(pInfo->m_nIndex, pInfo);
}

void CMainRole::DeleteWaiteSynExpEvent(int64_t lHeroOnlyID, int32_t nIndex) {
    BaseDataInfo* base = GetBaseInfo();
    auto* events = base ? base->m_dicExpEventWaitSyn.Find(lHeroOnlyID) : nullptr;
    if (!events) return;
    events->Remove(nIndex);
    // Drops the hero's entry with its last event, so emptied inner dictionaries do not pile up.
    if (events->Count() == 0) base->m_dicExpEventWaitSyn.Remove(lHeroOnlyID);
}

void CMainRole::DeleteWaiteSynExpEvent(int64_t lHeroOnlyID) {
    // Drops the hero's waiting events together, whatever their index.
    if (BaseDataInfo* base = GetBaseInfo()) base->m_dicExpEventWaitSyn.Remove(lHeroOnlyID);
}

// ---- prayer ----

bool CMainRole::IsCanOpenQiFu(bool bShowTips) const {
    // The feature itself must be open before the map condition is looked at, so at most one tip is
    // shown per call.
    if (!IsOpenQiFu()) {
        if (bShowTips) MessageTipsLogic::ShowTips(RoleText(eRoleText::NoOpenFunction));
        return false;
    }
    const int32_t nPreMapID = CommonXML::Instance().m_nQiFuPreMapID;
    // Without a configured map the answer is no, and no tip appears even when tips are asked for,
    // as there is no map to name.
    if (nPreMapID <= 0) return false;
    const std::shared_ptr<CMapInfo> map = GetMapInfoByID(nPreMapID);
    // The required map must be known, unlocked and fully explored for the first time; a map the
    // role has no record of counts as not passed.
    if (map && map->UnLock() && map->m_bDoneFirstFullExplore) return true;
    if (!bShowTips) return false;
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    // The tip names the map from its table row. If the row is not found or the formatted text is
    // empty, the refusal stays silent.
    if (const CWorldMapCfgPair* row = table ? table->GetWorldMapCfgPair(nPreMapID) : nullptr) {
        const std::string strText = FormatComposite(RoleText(eRoleText::NoPreMapPass), {row->m_strMapName});
        if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
    }
    return false;
}

}  // namespace tolvane
