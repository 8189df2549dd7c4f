/*
 * Copies small life-skill and world records between three forms: the server's message, the object
 * in memory and, for most of them, a byte stream. The stream carries no field tags, so each
 * ReadData must take the fields in exactly the order and width its WriteData put them. Values kept
 * in SAttrData holders travel as longs, plain members as ints, bools or floats. A read that runs
 * out of data is logged under the record's name and returns false, leaving the fields already read
 * in place. Null sources are ignored throughout.
 */
#include "character/LifeRecords.h"

#include <string>

#include "core/DebugCustom.h"

namespace tolvane {

namespace record_io {

namespace {
// Returns false so that a reader can end with "|| Ended(who)": the log is written only when the
// read before it failed, and the failure passes straight on to the caller.
bool Ended(const char* who) {
    DebugCustom::LogError(std::string(who) + ": the data ends inside the record");
    return false;
}
}  // namespace

// Writes a long even when the value is set and read as an int elsewhere. ReadHolder relies on that
// width, so changing one side alone would shift every field after it.
void WriteHolder(StreamWrapper& sw, const SAttrData& holder) { sw.WriteLong(holder.GetData()); }

bool ReadHolder(StreamWrapper& sw, SAttrData& holder, const char* who) {
    // Read into a local first, so the holder keeps its old value when the data ends early.
    int64_t value = 0;
    if (!stored::ReadLong(sw, value)) return Ended(who);
    holder.SetData(value);
    return true;
}

// Short-circuit: Ended runs, and logs, only when the stored read fails.
bool ReadInt(StreamWrapper& sw, int32_t& value, const char* who) { return stored::ReadInt(sw, value) || Ended(who); }

bool ReadBool(StreamWrapper& sw, bool& value, const char* who) {
    // The remaining length is checked before reading, since one byte must be left for the flag;
    // value stays untouched otherwise.
    if (sw.GetRest() < 1) return Ended(who);
    value = sw.ReadBool();
    return true;
}

bool ReadFloat(StreamWrapper& sw, float& value, const char* who) { return stored::ReadFloat(sw, value) || Ended(who); }

}  // namespace record_io

using record_io::ReadBool;
using record_io::ReadFloat;
using record_io::ReadHolder;
using record_io::ReadInt;
using record_io::WriteHolder;

// ---- CNpcVisitItem ----

void CNpcVisitItem::SetServerData(const S_NpcVisitItem* data) {
    if (!data) return;
    m_nVisitItemID = data->nVisitItemID;
    m_bItemActive = data->bItemActive;
}
void CNpcVisitItem::InitData(const CNpcVisitItem* other) {
    if (!other) return;
    // Init comes before the copy, so other should be a different object; passing the record itself
    // would copy values that had just been reset.
    Init();
    m_nVisitItemID = other->m_nVisitItemID;
    m_bItemActive = other->m_bItemActive;
}
void CNpcVisitItem::WriteData(StreamWrapper& sw) const {
    sw.WriteInt(m_nVisitItemID);
    sw.WriteBool(m_bItemActive);
}
bool CNpcVisitItem::ReadData(StreamWrapper& sw) {
    // The && chain stops at the first failure, so one short record gives one log line. An id
    // already read stays set even if the flag after it is missing.
    return ReadInt(sw, m_nVisitItemID, "CNpcVisitItem.ReadData") &&
           ReadBool(sw, m_bItemActive, "CNpcVisitItem.ReadData");
}

// ---- CNpcGiveData ----

void CNpcGiveData::SetServerData(const S_NpcGiveData* data) {
    if (!data) return;
    m_nNpcID = data->m_nNpcID;
    m_nItemID = data->m_nItemID;
    m_nItemCount = data->m_nItemCount;
}
void CNpcGiveData::InitData(const CNpcGiveData* other) {
    if (!other) return;
    // The assignment below takes the record as a whole, so a field added to the class needs no
    // extra line here, whereas SetServerData, WriteData and ReadData each need one.
    Init();
    *this = *other;
}
void CNpcGiveData::WriteData(StreamWrapper& sw) const {
    sw.WriteInt(m_nNpcID);
    sw.WriteInt(m_nItemID);
    sw.WriteInt(m_nItemCount);
}
bool CNpcGiveData::ReadData(StreamWrapper& sw) {
    const char* who = "CNpcGiveData.ReadData";
    return ReadInt(sw, m_nNpcID, who) && ReadInt(sw, m_nItemID, who) && ReadInt(sw, m_nItemCount, who);
}

// ---- CTreasureBox ----

void CTreasureBox::SetServerData(const S_TreasureBox* data) {
    if (!data) return;
    m_nItemID = data->nItemID;
    m_nPosX = data->nPosX;
    m_nPosY = data->nPosY;
    m_nStationID = data->nStationID;
    m_nTreasureID = data->nTreasureID;
}
void CTreasureBox::InitData(const CTreasureBox* other) {
    if (!other) return;
    Init();
    *this = *other;
}
void CTreasureBox::WriteData(StreamWrapper& sw) const {
    // The order in this list is the stream layout. ReadData repeats it with pointers, and a new
    // field must take the same place in both lists.
    for (int32_t v : {m_nItemID, m_nPosX, m_nPosY, m_nStationID, m_nTreasureID}) sw.WriteInt(v);
}
bool CTreasureBox::ReadData(StreamWrapper& sw) {
    const char* who = "CTreasureBox.ReadData";
    // Holds pointers so that each int is read straight into its member; the loop leaves at the
    // first failure.
    for (int32_t* v : {&m_nItemID, &m_nPosX, &m_nPosY, &m_nStationID, &m_nTreasureID})
        if (!ReadInt(sw, *v, who)) return false;
    return true;
}

// ---- CEnterBuildInfo ----

void CEnterBuildInfo::SetServerData(const S_EnterBuildInfo* data) {
    if (!data) return;
    SetEnterID(data->nEnterID);
    lstEnterData = data->lstEnterData;
}
void CEnterBuildInfo::InitData(const CEnterBuildInfo* other) {
    if (!other) return;
    // There is no Init here: the id and the list are all that is copied, and assigning the list
    // replaces the old entries instead of adding to them.
    SetEnterID(other->GetEnterID());
    lstEnterData = other->lstEnterData;
}

// ---- CCollectMat ----

void CCollectMat::Clear() { SetData(0, 0, 0, 0.0f, 0.0f); }
// The common path for clearing, server data and copies. The id, count and time go into holders
// through their setters, while the position is stored as a plain vector.
void CCollectMat::SetData(int32_t nCollectID, int32_t nCount, int64_t lTime, float fX, float fY) {
    SetCollectID(nCollectID);
    SetCollectCount(nCount);
    SetCollectTime(lTime);
    m_vecPos = platform::Vector2{fX, fY};
}
void CCollectMat::SetServerData(const S_CollectMat* data) {
    if (!data) return;
    SetData(data->nCollectID, data->nCollectCnt, data->lCollectTime, data->fPosX, data->fPosY);
}
void CCollectMat::InitData(const CCollectMat* other) {
    if (!other) return;
    Init();
    SetData(other->GetCollectID(), other->GetCollectCount(), other->GetCollectTime(), other->m_vecPos.x,
            other->m_vecPos.y);
}
void CCollectMat::WriteData(StreamWrapper& sw) const {
    // Three holders as longs, then the position as two floats, x before y. The floats bypass the
    // holder format, so ReadData must switch to ReadFloat at the same point.
    WriteHolder(sw, m_strCollectID);
    WriteHolder(sw, m_strCollectCnt);
    WriteHolder(sw, m_strTime);
    sw.WriteFloat(m_vecPos.x);
    sw.WriteFloat(m_vecPos.y);
}
bool CCollectMat::ReadData(StreamWrapper& sw) {
    const char* who = "CCollectMat.ReadData";
    return ReadHolder(sw, m_strCollectID, who) && ReadHolder(sw, m_strCollectCnt, who) &&
           ReadHolder(sw, m_strTime, who) && ReadFloat(sw, m_vecPos.x, who) && ReadFloat(sw, m_vecPos.y, who);
}

// ---- CCollectDataInfo ----

void CCollectDataInfo::SetServerData(const S_CollectDataInfo* data) {
    // The null test guards the only statement, so a missing record keeps the current level and
    // experience.
    if (data) SetData(data->nLevel, data->nExp);
}
void CCollectDataInfo::InitData(const CCollectDataInfo* other) {
    if (!other) return;
    Init();
    SetData(other->GetLevel(), other->GetExp());
}
void CCollectDataInfo::WriteData(StreamWrapper& sw) const {
    WriteHolder(sw, m_nLevel);
    WriteHolder(sw, m_nExp);
}
bool CCollectDataInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CCollectDataInfo.ReadData";
    // Fills the holders directly and does not go through SetData, so any rule added to SetData
    // would not apply to stored records.
    return ReadHolder(sw, m_nLevel, who) && ReadHolder(sw, m_nExp, who);
}

// ---- CBookDataInfo ----

void CBookDataInfo::SetServerData(const S_BookDataInfo* data) {
    if (data) SetData(data->nItemID, data->nItemExp);
}
void CBookDataInfo::InitData(const CBookDataInfo* other) {
    if (!other) return;
    Init();
    SetData(other->GetItemID(), other->GetItemExp());
}
void CBookDataInfo::WriteData(StreamWrapper& sw) const {
    WriteHolder(sw, m_nItemID);
    WriteHolder(sw, m_nItemExp);
}
bool CBookDataInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CBookDataInfo.ReadData";
    return ReadHolder(sw, m_nItemID, who) && ReadHolder(sw, m_nItemExp, who);
}

// ---- CBookExpInfo ----

void CBookExpInfo::SetServerData(const S_BookExpInfo* data) {
    // SetData takes level, experience, type, which is not the stream order. Three ints swapped by
    // mistake would still compile.
    if (data) SetData(data->nLevel, data->nExp, data->nType);
}
void CBookExpInfo::InitData(const CBookExpInfo* other) {
    if (!other) return;
    Init();
    SetData(other->GetLevel(), other->GetExp(), other->GetType());
}
void CBookExpInfo::WriteData(StreamWrapper& sw) const {
    // The type is written first here, ahead of level and experience. Type 2, level 5, experience
    // 30 is stored as 2, 5, 30, and ReadData takes the three back in that order.
    WriteHolder(sw, m_nType);
    WriteHolder(sw, m_nLevel);
    WriteHolder(sw, m_nExp);
}
bool CBookExpInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CBookExpInfo.ReadData";
    return ReadHolder(sw, m_nType, who) && ReadHolder(sw, m_nLevel, who) && ReadHolder(sw, m_nExp, who);
}

// ---- CFishDataInfo ----

void CFishDataInfo::SetServerData(const S_FishDataInfo* data) {
    if (data) SetData(data->nLevel, data->nExp, data->nCount);
}
void CFishDataInfo::InitData(const CFishDataInfo* other) {
    if (!other) return;
    Init();
    SetData(other->GetLevel(), other->GetExp(), other->GetCount());
}
void CFishDataInfo::WriteData(StreamWrapper& sw) const {
    // The count goes last, matching both SetData's argument order and ReadData.
    WriteHolder(sw, m_nLevel);
    WriteHolder(sw, m_nExp);
    WriteHolder(sw, m_nCount);
}
bool CFishDataInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CFishDataInfo.ReadData";
    return ReadHolder(sw, m_nLevel, who) && ReadHolder(sw, m_nExp, who) && ReadHolder(sw, m_nCount, who);
}

// ---- CZuiJiuDataInfo ----

void CZuiJiuDataInfo::Init() {
    // A fresh record starts at level 1, while Clear drops the level to 0; the other three values
    // are 0 in both, so the level alone tells the two states apart.
    SetLevel(1);
    SetExp(0);
    SetZuiJiuValue(0);
    SetBuffID(0);
}
void CZuiJiuDataInfo::Clear() {
    // Level 0 is deliberate in the sense that it differs from Init: calling Init instead would
    // leave a cleared record at level 1.
    SetLevel(0);
    SetExp(0);
    SetZuiJiuValue(0);
    SetBuffID(0);
}
void CZuiJiuDataInfo::SetServerData(const S_ZuiJiuDataInfo* data) {
    if (!data) return;
    SetLevel(data->nLevel);
    SetExp(data->nExp);
    SetZuiJiuValue(data->nValue);
    SetBuffID(data->nBuffID);
}
void CZuiJiuDataInfo::InitData(const CZuiJiuDataInfo* other) {
    if (!other) return;
    // The level 1 set by Init does not last, as all four values are overwritten below: copying a
    // cleared record gives level 0, not 1.
    Init();
    SetLevel(other->GetLevel());
    SetExp(other->GetExp());
    SetZuiJiuValue(other->GetValue());
    SetBuffID(other->GetBuffID());
}
void CZuiJiuDataInfo::WriteData(StreamWrapper& sw) const {
    // Four longs in the order level, experience, value, buff id. ReadData has to follow any change
    // made here.
    WriteHolder(sw, m_nLevel);
    WriteHolder(sw, m_nExp);
    WriteHolder(sw, m_nValue);
    WriteHolder(sw, m_nBuffID);
}
bool CZuiJiuDataInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CZuiJiuDataInfo.ReadData";
    return ReadHolder(sw, m_nLevel, who) && ReadHolder(sw, m_nExp, who) && ReadHolder(sw, m_nValue, who) &&
           ReadHolder(sw, m_nBuffID, who);
}

// ---- CSecretActiveInfo ----

void CSecretActiveInfo::Clear() {
    // Resets all four values that SetServerData fills, including the link to the skill, so no old
    // skill id remains beside an empty secret.
    SetSecretID(0);
    SetActive(false);
    SetLevel(0);
    SetSkilOnlyID(0);
}
void CSecretActiveInfo::SetServerData(const S_SecretActiveInfo* data) {
    if (!data) return;
    SetSecretID(data->nSecretID);
    SetActive(data->bActive);
    SetLevel(data->nLevel);
    SetSkilOnlyID(data->lSkillOnlyID);
}
void CSecretActiveInfo::InitData(const CSecretActiveInfo* other) {
    if (!other) return;
    Init();
    // Copies through getters and setters one value at a time, so a new field must be added here as
    // well as in Clear and SetServerData.
    SetSecretID(other->GetSecretID());
    SetActive(other->GetActive());
    SetLevel(other->GetLevel());
    SetSkilOnlyID(other->GetSkilOnlyID());
}

}  // namespace tolvane
