/*
 * Keeps one quest's requirement counts, start time and tracked flag, filled from the server, from
 * another record or from a stream. The stream carries no counts, so Read leaves m_dicReq as it
 * was.
 */
#include "character/CQuestInfo.h"

#include <string>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

void CQuestInfo::Reset() {
    nQuestID = -1;
    m_lStartTime = 0;
    m_dicReq.Clear();
}

// With 3 held and nValue 2, bSet gives 2 and otherwise the result is 5.
void CQuestInfo::SetRequire(int32_t nID, int32_t nValue, bool bSet) {
    int32_t* held = m_dicReq.Find(nID);
    if (!held) {
        m_dicReq.Set(nID, nValue);
        return;
    }
    // Counts wrap as the server's 32-bit sums do.
    *held = bSet ? nValue : static_cast<int32_t>(static_cast<uint32_t>(*held) + static_cast<uint32_t>(nValue));
}

int32_t CQuestInfo::GetProcess(int32_t nID) const {
    const int32_t* held = m_dicReq.Find(nID);
    return held ? *held : 0;
}

void CQuestInfo::SetServerData(const S_QuestInfo* data, bool bAdd) {
    if (!data) return;
    // Set before the check below on purpose of order: when another quest was held, tracking ends
    // up off even with bAdd. Ids 0 and -1, left by Clear and Reset, count as no quest and pass
    // without a log.
    if (bAdd) bTrack = true;
    if (nQuestID > 0 && nQuestID != data->nQuestID) {
        DebugCustom::LogError("CQuestInfo.SetServerData err, src quest =" + IntToString(nQuestID) + ", tar quest" +
                              IntToString(data->nQuestID));
        bTrack = false;
    }
    nQuestID = data->nQuestID;
    m_lStartTime = data->lStartTime;
    m_dicReq.Clear();
    for (const auto& [id, count] : data->dicQuestReq) m_dicReq.Set(id, count);
}

void CQuestInfo::InitData(const CQuestInfo* other) {
    if (!other) return;
    nQuestID = other->nQuestID;
    // The held counts are not cleared first, so requirements the other lacks stay.
    for (const auto& [id, count] : other->m_dicReq) m_dicReq.Set(id, count);
    m_lStartTime = other->m_lStartTime;
    bTrack = other->bTrack;
}

void CQuestInfo::Clear() {
    nQuestID = 0;
    m_lStartTime = 0;
    bTrack = false;
    m_dicReq.Clear();
}

void CQuestInfo::Write(StreamWrapper& sw) const {
    sw.WriteInt(nQuestID);
    sw.WriteLong(m_lStartTime);
    sw.WriteBool(bTrack);
}

bool CQuestInfo::Read(StreamWrapper& sw) {
    constexpr int32_t kBytes = 13;
    // Checked for the whole record up front (4 + 8 + 1 bytes), so a short stream changes no field.
    if (sw.GetRest() < kBytes) {
        DebugCustom::LogError("CQuestInfo.Read: the data ends inside the record");
        return false;
    }
    nQuestID = sw.ReadInt();
    m_lStartTime = sw.ReadLong();
    bTrack = sw.ReadBool();
    return true;
}

}  // namespace tolvane
