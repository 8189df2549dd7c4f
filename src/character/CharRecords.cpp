/*
 * Fills, copies, clears and serialises the small per-feature records of the character. Data comes
 * in by SetServerData from a wire record, by InitData or SetLocalData from another record of the
 * same type, or by ReadData from a stream in the field order WriteData used. A null source leaves
 * the record as it was. Monsters and mail rewards are held by shared pointer, so whether a copy
 * builds new elements or shares the old ones decides if a later change shows in both.
 */
#include "character/CharRecords.h"

#include "character/LifeRecords.h"
#include "core/DataBlock.h"

namespace tolvane {

using record_io::ReadHolder;
using record_io::WriteHolder;

void CMainRoleStatusInfo::Clear() {
    m_nStatusID.SetData(0);
    m_nActualTime.SetData(0);
    m_dwRealStartTime.SetData(0);
}

void CMainRoleStatusInfo::SetServerData(const S_StatusInfo* data) {
    if (!data) return;
    SetStatusID(data->nStatusID);
    SetActualTime(data->nActualTime);
    SetTime(data->lRealStartTime);
}

void CMainRoleStatusInfo::InitData(const CMainRoleStatusInfo* other) {
    if (!other) return;
    SetStatusID(other->GetStatusID());
    SetActualTime(other->GetActualTime());
    SetTime(other->GetTime());
}

void CMainRoleStatusInfo::WriteData(StreamWrapper& sw) const {
    WriteHolder(sw, m_nStatusID);
    WriteHolder(sw, m_nActualTime);
    WriteHolder(sw, m_dwRealStartTime);
}

// Reads in the order WriteData wrote. The && chain stops at the first value that cannot be read,
// so after false the record can hold a mix of new and old values.
bool CMainRoleStatusInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CMainRoleStatusInfo.ReadData";
    return ReadHolder(sw, m_nStatusID, who) && ReadHolder(sw, m_nActualTime, who) &&
           ReadHolder(sw, m_dwRealStartTime, who);
}

void CRewardTaskInfo::Clear() {
    m_nTaskID.SetData(0);
    m_nCount.SetData(0);
}

void CRewardTaskInfo::SetServerData(const S_RewardTaskInfo* data) {
    if (!data) return;
    m_nTaskID.SetData(data->m_nTaskID);
    m_nCount.SetData(data->m_nCount);
}

void CWuLiangDataInfo::Init() {
    m_nMaxMapID.SetData(1);
    m_mapBuff.Clear();
}

void CWuLiangDataInfo::Clear() {
    m_nMaxMapID.SetData(0);
    m_mapBuff.Clear();
}

void CWuLiangDataInfo::AddBuff(int32_t nMapID, int32_t nBuffID) { m_mapBuff.Set(nMapID, nBuffID); }

void CWuLiangDataInfo::SetServerData(const S_WuLiangDataInfo* data) {
    if (!data) return;
    m_nMaxMapID.SetData(data->m_nMaxMapID);
    m_mapBuff.Clear();
    for (const auto& [map, buff] : data->m_mapBuff) AddBuff(map, buff);
}

// Init empties this record before the other's buffs are read, so other must be a different object.
void CWuLiangDataInfo::InitData(const CWuLiangDataInfo* other) {
    if (!other) return;
    Init();
    m_nMaxMapID.SetData(other->m_nMaxMapID.GetData());
    for (const auto& [map, buff] : other->m_mapBuff) AddBuff(map, buff);
}

void CTaskMonster::Clear() {
    m_lOnlyID = 0;
    m_fPosX = 0.0f;
    m_fPosY = 0.0f;
    m_nMonsterDiff.SetData(0);
    m_nStationID = 0;
}

void CTaskMonster::SetServerData(const S_TaskMonster* data) {
    if (!data) return;
    m_lOnlyID = data->lOnlyID;
    m_fPosX = data->fPosX;
    m_fPosY = data->fPosY;
    SetMonsterDiff(data->nMonsterDiff);
    m_nStationID = data->nStationID;
}

void CTaskMonster::InitData(const CTaskMonster* other) {
    if (!other) return;
    Init();
    m_lOnlyID = other->m_lOnlyID;
    m_fPosX = other->m_fPosX;
    m_fPosY = other->m_fPosY;
    SetMonsterDiff(other->GetMonsterDiff());
    m_nStationID = other->m_nStationID;
}

// The id takes 8 bytes, the position 4 + 4, the difficulty holder 8 and the station 4, which makes
// 28. CMapMonsterInfo::ReadData uses that size for its count check, so a new field also has to go
// into kMonsterBytes and ReadData.
void CTaskMonster::WriteData(StreamWrapper& sw) const {
    sw.WriteLong(m_lOnlyID);
    sw.WriteFloat(m_fPosX);
    sw.WriteFloat(m_fPosY);
    record_io::WriteHolder(sw, m_nMonsterDiff);
    sw.WriteInt(m_nStationID);
}

bool CTaskMonster::ReadData(StreamWrapper& sw) {
    const char* who = "CTaskMonster.ReadData";
    // The id is a plain int64_t but is read through a temporary holder, whose eight stored bytes
    // match what WriteLong wrote.
    SAttrData onlyID;
    if (!record_io::ReadHolder(sw, onlyID, who)) return false;
    m_lOnlyID = onlyID.GetData();
    return record_io::ReadFloat(sw, m_fPosX, who) && record_io::ReadFloat(sw, m_fPosY, who) &&
           record_io::ReadHolder(sw, m_nMonsterDiff, who) && record_io::ReadInt(sw, m_nStationID, who);
}

void CMapMonsterInfo::Clear() {
    nMapID = 0;
    dicMonster.Clear();
}

void CMapMonsterInfo::AddMonster(std::shared_ptr<CTaskMonster> pMonster) {
    if (!pMonster) return;
    // Copied out first: the order in which call arguments are evaluated is unspecified, so the
    // pointer could already be moved from when the id is read.
    const int64_t id = pMonster->m_lOnlyID;
    dicMonster.Set(id, std::move(pMonster));
}

std::shared_ptr<CTaskMonster> CMapMonsterInfo::GetTaskMonster(int64_t lOnlyID) const {
    const auto* found = dicMonster.Find(lOnlyID);
    return found ? *found : nullptr;
}

std::vector<std::shared_ptr<CTaskMonster>> CMapMonsterInfo::GetTaskMonsterList() const {
    // The list shares its monsters with the map: a change to a monster shows in both, while adding
    // to or removing from the list leaves the map alone.
    std::vector<std::shared_ptr<CTaskMonster>> list;
    for (const auto& [id, monster] : dicMonster) list.push_back(monster);
    return list;
}

void CMapMonsterInfo::SetServerData(const S_MapMonsterInfo* data) {
    if (!data) return;
    nMapID = data->nMapID;
    // Monsters already held stay unless the wire brings one with the same unique id; InitData, in
    // contrast, empties the map first. The key comes from the monster itself, not from the wire
    // map.
    for (const auto& [id, wire] : data->dicMonster) {
        auto monster = std::make_shared<CTaskMonster>();
        monster->SetServerData(&wire);
        AddMonster(std::move(monster));
    }
}

void CMapMonsterInfo::InitData(const CMapMonsterInfo* other) {
    if (!other) return;
    Init();
    nMapID = other->nMapID;
    for (const auto& [id, source] : other->dicMonster) {
        auto monster = std::make_shared<CTaskMonster>();
        // A null source leaves the new monster at its defaults, so it ends up under id 0.
        monster->InitData(source.get());
        AddMonster(std::move(monster));
    }
}

void CMapMonsterInfo::WriteData(StreamWrapper& sw) const {
    sw.WriteInt(nMapID);
    sw.WriteInt(dicMonster.Count());
    for (const auto& [id, monster] : dicMonster) {
        // The count is already written, so a null entry still has to fill its 28 bytes; skipping
        // it would shift whatever the reader takes next.
        if (monster) monster->WriteData(sw);
        else CTaskMonster().WriteData(sw);
    }
}

bool CMapMonsterInfo::ReadData(StreamWrapper& sw) {
    constexpr int32_t kMonsterBytes = 28;
    int32_t count = 0;
    if (!record_io::ReadInt(sw, nMapID, "CMapMonsterInfo.ReadData") || !DataBlock::ReadCount(sw, kMonsterBytes, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto monster = std::make_shared<CTaskMonster>();
        // Monsters added before a failure stay in the map, and the map id is already replaced by
        // then.
        if (!monster->ReadData(sw)) return false;
        AddMonster(std::move(monster));
    }
    return true;
}

void CTaskScoreInfo::Clear() {
    m_nTaskScore.SetData(0);
    // Zeroes the marks in place, so their number stays: 5 from the constructor, or the length the
    // server last sent.
    for (int32_t& mark : lstScoreReward) mark = 0;
}

void CTaskScoreInfo::SetServerData(const S_TaskScoreInfo* data) {
    if (!data) return;
    SetTaskScore(data->nTaskScore);
    lstScoreReward.assign(data->lstScoreReward.begin(), data->lstScoreReward.end());
}

void CTaskScoreInfo::InitData(const CTaskScoreInfo* other) {
    if (!other) return;
    Clear();
    SetTaskScore(other->GetTaskScore());
}

int32_t CTaskScoreInfo::GetScoreReward(int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(lstScoreReward.size())) return 0;
    return lstScoreReward[static_cast<std::size_t>(nIndex)];
}

void CTaskScoreInfo::SetScoreReward(int32_t nIndex, int32_t nValue) {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(lstScoreReward.size())) return;
    lstScoreReward[static_cast<std::size_t>(nIndex)] = nValue;
}

void CTuJianInfo::Clear() {
    m_eType = eType_Hero;
    // Writes 0 into the existing holder instead of making a new one, so a record that shares the
    // holder through InitData reads 0 as well.
    SetCurDoneCnt(0);
    m_dicActive.Clear();
}

void CTuJianInfo::SetServerData(const S_TuJianInfo* data) {
    if (!data) return;
    m_eType = data->eType;
    SetCurDoneCnt(data->nCurDoneCnt);
    for (const auto& [id, value] : data->dicActive) m_dicActive.Set(id, value);
}

void CTuJianInfo::InitData(const CTuJianInfo* other) {
    if (!other) return;
    m_eType = other->m_eType;
    m_nCurDoneCnt = other->m_nCurDoneCnt;
    for (const auto& [id, value] : other->m_dicActive) m_dicActive.Set(id, value);
}

// Assigning a fresh object gives each member its default from the class, so a field added later is
// reset without a change here. Reward entries shared with another mail live on there.
void CGMailData::Clear() { *this = CGMailData(); }

void CGMailData::SetServerData(const S_GMailData* data) {
    if (!data) return;
    m_lMailOnlyID = data->lMailOnlyID;
    m_nMailType = data->nMailType;
    m_szTitle = data->szTitle;
    m_szText = data->szText;
    m_bRead = data->bRead;
    m_bHaveReward = data->bHaveReward;
    m_lCreateTime = data->lCreateTime;
    m_lDeleteTime = data->lDeleteTime;
    m_nGetExp = data->nGetExp;
    // New entries are built instead of reusing the old ones, so a mail that took the old entries
    // through SetLocalData keeps them unchanged.
    m_lstRewardItem.clear();
    for (const S_ExperienceReward& wire : data->lstRewardItem) {
        auto reward = std::make_shared<CExperienceReward>();
        reward->SetServerData(&wire);
        m_lstRewardItem.push_back(std::move(reward));
    }
}

void CGMailData::SetLocalData(const CGMailData* other) {
    if (!other || other == this) return;
    m_lMailOnlyID = other->m_lMailOnlyID;
    m_nMailType = other->m_nMailType;
    m_szTitle = other->m_szTitle;
    m_szText = other->m_szText;
    m_bRead = other->m_bRead;
    m_bHaveReward = other->m_bHaveReward;
    m_lCreateTime = other->m_lCreateTime;
    m_lDeleteTime = other->m_lDeleteTime;
    m_nGetExp = other->m_nGetExp;
    // Copies the pointers, not the rewards. The two lists are separate, so clearing or extending
    // one does not change the length of the other.
    m_lstRewardItem = other->m_lstRewardItem;
}

}  // namespace tolvane
