/*
 * Keeps the records of growing and trapping: fields by map id, traps by unique id and hunting
 * spots by trap id, each group with a level and experience. The two data classes own the entries
 * by shared pointer and fill them from the server, from another record or from a stream. Stored
 * entries differ in what identifies them: a field's id is written by its container, a hunting spot
 * carries its own, and a trap gets a new one on reading. A field's event id is stored together
 * with the time left on the server clock, so its time has to be set first.
 */
#include "character/FarmRecords.h"

#include "character/LifeRecords.h"
#include "core/DataBlock.h"
#include "player/CServerTime.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using record_io::ReadBool;
using record_io::ReadFloat;
using record_io::ReadHolder;
using record_io::ReadInt;
using record_io::WriteHolder;

namespace {
// The smallest stored forms, for checking counts against the bytes left.
constexpr int32_t kGrowMapBytes = 52;
// The id the container writes in front of a field adds 4 bytes: 4 + 52 = 56. The 52 are five
// holders of 8 bytes, two floats and the station.
constexpr int32_t kKeyedGrowMapBytes = 4 + kGrowMapBytes;
// One holder, two floats and the station: 8 + 4 + 4 + 4. It must follow CTrapInfo::WriteData.
constexpr int32_t kTrapBytes = 20;
// Two holders, two floats and the flag: 8 + 8 + 4 + 4 + 1. It must follow CHuntMapInfo::WriteData.
constexpr int32_t kHuntBytes = 25;
}  // namespace

// ---- CGrowMapInfo ----

void CGrowMapInfo::Clear() {
    // Zeroes the holders directly. SetEventID(0) could store a nonzero value here if the old time
    // still lay ahead of the clock.
    m_nGrowMapID = 0;
    m_nGrowID.SetData(0);
    m_nTime.SetData(0);
    m_nState.SetData(0);
    m_nEventID.SetData(0);
    m_nHealth.SetData(0);
    m_nStationID = 0;
    m_vecPos = {};
}

// The stored event value contains the time left, so a new time makes it stale; the event id is set
// again to pack it against the new time.
void CGrowMapInfo::SetTime(int64_t l, bool bCheck) {
    m_nTime.SetData(l, bCheck);
    SetEventID(GetEventID(), bCheck);
}

// Stores the event id plus ten times the time left until the field's time. With event 3, time 1000
// and clock 940, 60 is left and 603 is stored, so an id from 0 to 9 is the last decimal digit as
// long as the sum fits in 32 signed bits. If the clock is not set yet, or the time has passed, the
// plain 3 is stored. GetTime must already give the new time.
void CGrowMapInfo::SetEventID(int32_t nEventID, bool bCheck) {
    const CServerTime& clock = CServerTime::Instance();
    // Read once, so that the comparison and the subtraction use the same moment.
    const int64_t now = clock.GetNowTime();
    const int64_t time = GetTime();
    int32_t packed = nEventID;
    if (clock.IsInitedTime() && time >= now) {
        // The server packs in 32 bits: the low words of both times, wrapping.
        const uint32_t left = static_cast<uint32_t>(time) - static_cast<uint32_t>(now);
        // Unsigned arithmetic makes the wrap well defined. For time 4294967301 and clock
        // 4294967290 the low words are 5 and 4294967290, and their difference still comes out as
        // 11; event 3 then gives 113.
        packed = static_cast<int32_t>(static_cast<uint32_t>(nEventID) + 10u * left);
    }
    m_nEventID.SetData(packed, bCheck);
}

void CGrowMapInfo::SetData(int32_t nGrowMapID, int32_t nGrowID, int64_t nTime, int32_t nState, int32_t nEventID,
                           int32_t nHealth, float fX, float fY, int32_t nStationID) {
    m_nGrowMapID = nGrowMapID;
    SetGrowID(nGrowID);
    // Before SetEventID, which packs against this time. The repacking of the old event id inside
    // SetTime is overwritten two lines further on.
    SetTime(nTime);
    SetState(nState);
    SetEventID(nEventID);
    SetHeath(nHealth);
    m_vecPos = {fX, fY};
    m_nStationID = nStationID;
}

void CGrowMapInfo::SetServerData(const S_GrowMapInfo* data) {
    if (!data) return;
    m_nGrowMapID = data->nGrowMapID;
    SetGrowID(data->nGrowID);
    // SetTime rewrites the event value, so it has to run before the server's own value is stored.
    SetTime(data->lTime);
    SetState(data->nState);
    // The server's value is already packed against its own clock.
    SetEventIDEx(data->nEventID);
    SetHeath(data->nHealth);
    m_vecPos = {data->fPosX, data->fPosY};
    m_nStationID = data->nStationID;
}

void CGrowMapInfo::InitData(const CGrowMapInfo* other) {
    if (!other) return;
    Init();
    m_nGrowMapID = other->m_nGrowMapID;
    SetGrowID(other->GetGrowID());
    SetTime(other->GetTime());
    SetState(other->GetState());
    // Packs the id anew against the clock at the moment of the copy, instead of taking over the
    // other's stored value.
    SetEventID(other->GetEventID());
    SetHeath(other->GetHealth());
    m_vecPos = other->m_vecPos;
    m_nStationID = other->m_nStationID;
}

// The map id is left out; CGrowDataInfo writes it in front of the field. The event holder goes out
// as it stands, with any time left packed in. State comes before time here, unlike in the
// parameters of SetData.
void CGrowMapInfo::WriteData(StreamWrapper& sw) const {
    WriteHolder(sw, m_nGrowID);
    WriteHolder(sw, m_nState);
    WriteHolder(sw, m_nTime);
    WriteHolder(sw, m_nEventID);
    WriteHolder(sw, m_nHealth);
    sw.WriteFloat(m_vecPos.x);
    sw.WriteFloat(m_vecPos.y);
    sw.WriteInt(m_nStationID);
}

// Fills the holders directly, so the event value comes back as it was stored and is not packed
// again. It stops at the first failure and keeps the fields read until then.
bool CGrowMapInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CGrowMapInfo.ReadData";
    return ReadHolder(sw, m_nGrowID, who) && ReadHolder(sw, m_nState, who) && ReadHolder(sw, m_nTime, who) &&
           ReadHolder(sw, m_nEventID, who) && ReadHolder(sw, m_nHealth, who) && ReadFloat(sw, m_vecPos.x, who) &&
           ReadFloat(sw, m_vecPos.y, who) && ReadInt(sw, m_nStationID, who);
}

// ---- CGrowDataInfo ----

void CGrowDataInfo::Init() {
    // Level 1 without experience is the starting state; Clear sets level 0 instead.
    SetData(1, 0);
    m_dicGrowMapInfo.Clear();
}

void CGrowDataInfo::Clear() {
    SetData(0, 0);
    m_dicGrowMapInfo.Clear();
}

std::shared_ptr<CGrowMapInfo> CGrowDataInfo::GetGrowMapInfo(int32_t nGrowMapID) const {
    const auto* found = m_dicGrowMapInfo.Find(nGrowMapID);
    return found ? *found : nullptr;
}

// An existing field is updated in place, so pointers handed out earlier see the new values. A new
// one is filled before it goes into the map.
std::shared_ptr<CGrowMapInfo> CGrowDataInfo::AddGrowMapInfo(int32_t nGrowMapID, int32_t nGrowID, int32_t nState,
                                                            int64_t lTime, int32_t nEventID, int32_t nHealth, float fX,
                                                            float fY, int32_t nStationID) {
    std::shared_ptr<CGrowMapInfo> field = GetGrowMapInfo(nGrowMapID);
    const bool bNew = !field;
    if (bNew) field = std::make_shared<CGrowMapInfo>();
    field->SetData(nGrowMapID, nGrowID, lTime, nState, nEventID, nHealth, fX, fY, nStationID);
    if (bNew) m_dicGrowMapInfo.Set(nGrowMapID, field);
    return field;
}

// Returns 0 whether or not the field was there. A caller that still holds the pointer keeps the
// field alive.
int32_t CGrowDataInfo::RemoveGrowMapInfo(int32_t nGrowMapID) {
    m_dicGrowMapInfo.Remove(nGrowMapID);
    return 0;
}

void CGrowDataInfo::SetServerData(const S_GrowDataInfo* data) {
    if (!data) return;
    SetData(data->nLevel, data->nExp);
    m_dicGrowMapInfo.Clear();
    for (const auto& [id, wire] : data->dicGrowMapInfo) {
        auto field = std::make_shared<CGrowMapInfo>();
        field->SetServerData(&wire);
        // Taken before the move, which leaves the pointer null. The key is the field's own map id,
        // not the key of the wire map.
        const auto key = field->m_nGrowMapID;
        m_dicGrowMapInfo.Set(key, std::move(field));
    }
}

void CGrowDataInfo::InitData(const CGrowDataInfo* other) {
    if (!other) return;
    // Empties this record before the copy, so other must be a different object.
    Init();
    SetData(other->GetLevel(), other->GetExp());
    for (const auto& [id, source] : other->m_dicGrowMapInfo) {
        auto field = std::make_shared<CGrowMapInfo>();
        field->InitData(source.get());
        const auto key = field->m_nGrowMapID;
        m_dicGrowMapInfo.Set(key, std::move(field));
    }
}

void CGrowDataInfo::WriteData(StreamWrapper& sw) const {
    WriteHolder(sw, m_nLevel);
    WriteHolder(sw, m_nExp);
    sw.WriteInt(m_dicGrowMapInfo.Count());
    for (const auto& [id, field] : m_dicGrowMapInfo) {
        // A field's body has no id, so the key is written here and ReadData puts it back into the
        // field.
        sw.WriteInt(id);
        if (field) field->WriteData(sw);
        else CGrowMapInfo().WriteData(sw);
    }
}

// Adds to the fields already held, and one with the same id is replaced. After a failure the
// level, the experience and the fields read so far remain, so the record may be half filled.
bool CGrowDataInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CGrowDataInfo.ReadData";
    int32_t count = 0;
    if (!ReadHolder(sw, m_nLevel, who) || !ReadHolder(sw, m_nExp, who) ||
        !DataBlock::ReadCount(sw, kKeyedGrowMapBytes, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto field = std::make_shared<CGrowMapInfo>();
        if (!ReadInt(sw, field->m_nGrowMapID, who) || !field->ReadData(sw)) return false;
        const auto key = field->m_nGrowMapID;
        m_dicGrowMapInfo.Set(key, std::move(field));
    }
    return true;
}

// ---- CTrapInfo ----

void CTrapInfo::Clear() {
    SetTrapOnlyID(0);
    SetTime(0);
    m_vecPos = {};
    m_nStationID = 0;
    m_nItemID = 0;
}

void CTrapInfo::SetData(int64_t nTrapOnlyID, int32_t nTrapID, int64_t nTime, float fX, float fY, int32_t nStationID) {
    SetTrapOnlyID(nTrapOnlyID);
    // The parameter named nTrapID ends up in the item id, and SetServerData passes the wire's item
    // id for it.
    m_nItemID = nTrapID;
    SetTime(nTime);
    m_vecPos = {fX, fY};
    m_nStationID = nStationID;
}

void CTrapInfo::SetServerData(const S_TrapInfo* data) {
    if (!data) return;
    SetData(data->lTrapOnlyID, data->nItemID, data->lTime, data->fPosX, data->fPosY, data->nStationID);
}

void CTrapInfo::InitData(const CTrapInfo* other) {
    if (!other) return;
    Init();
    SetData(other->GetTrapOnlyID(), other->m_nItemID, other->GetTime(), other->m_vecPos.x, other->m_vecPos.y,
            other->m_nStationID);
}

// Neither the unique id nor the item id is stored. ReadData leaves both alone, and
// CTrapDataInfo::ReadData then assigns a new unique id.
void CTrapInfo::WriteData(StreamWrapper& sw) const {
    WriteHolder(sw, m_lTime);
    sw.WriteFloat(m_vecPos.x);
    sw.WriteFloat(m_vecPos.y);
    sw.WriteInt(m_nStationID);
}

bool CTrapInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CTrapInfo.ReadData";
    return ReadHolder(sw, m_lTime, who) && ReadFloat(sw, m_vecPos.x, who) && ReadFloat(sw, m_vecPos.y, who) &&
           ReadInt(sw, m_nStationID, who);
}

// ---- CHuntMapInfo ----

void CHuntMapInfo::Init() {
    // Init leaves the hunted flag as it is and Clear resets it too. InitData can use Init because
    // its SetData sets the flag afterwards.
    SetTrapID(0);
    SetTime(0);
    m_vecPos = {};
}

void CHuntMapInfo::Clear() {
    Init();
    m_bIsBeHunt = false;
}

void CHuntMapInfo::SetData(int32_t nTrapID, int64_t nTime, float fX, float fY, bool bIsHunt) {
    SetTrapID(nTrapID);
    SetTime(nTime);
    m_vecPos = {fX, fY};
    m_bIsBeHunt = bIsHunt;
}

void CHuntMapInfo::SetServerData(const S_HuntMapInfo* data) {
    if (!data) return;
    SetData(data->nTrapID, data->lTime, data->fPosX, data->fPosY, data->bIsBeHunt);
}

void CHuntMapInfo::InitData(const CHuntMapInfo* other) {
    if (!other) return;
    Init();
    SetData(other->GetTrapID(), other->GetTime(), other->m_vecPos.x, other->m_vecPos.y, other->m_bIsBeHunt);
}

void CHuntMapInfo::WriteData(StreamWrapper& sw) const {
    // The trap id is part of the body, so the container writes no separate key for a hunting spot.
    WriteHolder(sw, m_nTrapID);
    WriteHolder(sw, m_lTime);
    sw.WriteFloat(m_vecPos.x);
    sw.WriteFloat(m_vecPos.y);
    sw.WriteBool(m_bIsBeHunt);
}

bool CHuntMapInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CHuntMapInfo.ReadData";
    return ReadHolder(sw, m_nTrapID, who) && ReadHolder(sw, m_lTime, who) && ReadFloat(sw, m_vecPos.x, who) &&
           ReadFloat(sw, m_vecPos.y, who) && ReadBool(sw, m_bIsBeHunt, who);
}

// ---- CTrapDataInfo ----

void CTrapDataInfo::Init() {
    SetData(1, 0);
    m_dicTrapInfo.Clear();
    m_dicHuntMapInfo.Clear();
}

void CTrapDataInfo::Clear() {
    SetData(0, 0);
    m_dicTrapInfo.Clear();
    m_dicHuntMapInfo.Clear();
}

std::shared_ptr<CTrapInfo> CTrapDataInfo::GetTrapInfo(int64_t lTrapOnlyID) const {
    const auto* found = m_dicTrapInfo.Find(lTrapOnlyID);
    return found ? *found : nullptr;
}

// Works like AddGrowMapInfo: a known unique id updates the same object, and an unknown one gets a
// new entry.
std::shared_ptr<CTrapInfo> CTrapDataInfo::AddTrapInfo(int64_t nTrapOnlyID, int32_t nTrapID, int64_t lTime, float fX,
                                                      float fY, int32_t nStationID) {
    std::shared_ptr<CTrapInfo> trap = GetTrapInfo(nTrapOnlyID);
    const bool bNew = !trap;
    if (bNew) trap = std::make_shared<CTrapInfo>();
    trap->SetData(nTrapOnlyID, nTrapID, lTime, fX, fY, nStationID);
    if (bNew) m_dicTrapInfo.Set(nTrapOnlyID, trap);
    return trap;
}

int32_t CTrapDataInfo::RemoveTrapInfo(int64_t lTrapOnlyID) {
    m_dicTrapInfo.Remove(lTrapOnlyID);
    return 0;
}

std::shared_ptr<CHuntMapInfo> CTrapDataInfo::GetHuntMapInfo(int32_t nTrapID) const {
    const auto* found = m_dicHuntMapInfo.Find(nTrapID);
    return found ? *found : nullptr;
}

void CTrapDataInfo::SetHuntMapInfo(std::shared_ptr<CHuntMapInfo> pInfo) {
    // A spot without a positive trap id is dropped here. AddHuntInfo has no such check and stores
    // under whatever id it is given.
    if (!pInfo || pInfo->GetTrapID() <= 0) return;
    const int32_t id = pInfo->GetTrapID();
    m_dicHuntMapInfo.Set(id, std::move(pInfo));
}

// For a trap id already known, the values passed are ignored unless bNeedSet is true, and the
// existing spot is returned as it is. A new spot takes them in either case.
std::shared_ptr<CHuntMapInfo> CTrapDataInfo::AddHuntInfo(int32_t nTrapID, int64_t lTime, float fX, float fY,
                                                         bool bBeHunt, bool bNeedSet) {
    std::shared_ptr<CHuntMapInfo> spot = GetHuntMapInfo(nTrapID);
    if (!spot) {
        spot = std::make_shared<CHuntMapInfo>();
        spot->SetData(nTrapID, lTime, fX, fY, bBeHunt);
        m_dicHuntMapInfo.Set(nTrapID, spot);
    } else if (bNeedSet) {
        spot->SetData(nTrapID, lTime, fX, fY, bBeHunt);
    }
    return spot;
}

void CTrapDataInfo::SetServerData(const S_TrapDataInfo* data) {
    if (!data) return;
    // Both maps are emptied, so traps and spots missing from the snapshot disappear.
    Clear();
    SetData(data->nLevel, data->nExp);
    for (const auto& [id, wire] : data->dicTrapInfo) {
        auto trap = std::make_shared<CTrapInfo>();
        trap->SetServerData(&wire);
        const auto key = trap->GetTrapOnlyID();
        m_dicTrapInfo.Set(key, std::move(trap));
    }
    for (const auto& [id, wire] : data->dicHuntMapInfo) {
        auto spot = std::make_shared<CHuntMapInfo>();
        spot->SetServerData(&wire);
        const auto key = spot->GetTrapID();
        m_dicHuntMapInfo.Set(key, std::move(spot));
    }
}

void CTrapDataInfo::InitData(const CTrapDataInfo* other) {
    if (!other) return;
    Init();
    SetData(other->GetLevel(), other->GetExp());
    for (const auto& [id, source] : other->m_dicTrapInfo) {
        auto trap = std::make_shared<CTrapInfo>();
        // Copies into a new trap, so the two records share no entries and can change separately.
        trap->InitData(source.get());
        const auto key = trap->GetTrapOnlyID();
        m_dicTrapInfo.Set(key, std::move(trap));
    }
    for (const auto& [id, source] : other->m_dicHuntMapInfo) {
        auto spot = std::make_shared<CHuntMapInfo>();
        spot->InitData(source.get());
        const auto key = spot->GetTrapID();
        m_dicHuntMapInfo.Set(key, std::move(spot));
    }
}

void CTrapDataInfo::WriteData(StreamWrapper& sw) const {
    WriteHolder(sw, m_nLevel);
    WriteHolder(sw, m_nExp);
    sw.WriteInt(m_dicTrapInfo.Count());
    for (const auto& [id, trap] : m_dicTrapInfo) {
        // The counts are already in the stream, so a null entry is written as a blank body to keep
        // the reader in step.
        if (trap) trap->WriteData(sw);
        else CTrapInfo().WriteData(sw);
    }
    sw.WriteInt(m_dicHuntMapInfo.Count());
    for (const auto& [id, spot] : m_dicHuntMapInfo) {
        if (spot) spot->WriteData(sw);
        else CHuntMapInfo().WriteData(sw);
    }
}

// Reads level, experience, traps and then spots, as WriteData wrote them. Entries are added to
// those held, and a failure in the spots leaves the traps already added.
bool CTrapDataInfo::ReadData(StreamWrapper& sw) {
    const char* who = "CTrapDataInfo.ReadData";
    int32_t count = 0;
    if (!ReadHolder(sw, m_nLevel, who) || !ReadHolder(sw, m_nExp, who) || !DataBlock::ReadCount(sw, kTrapBytes, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto trap = std::make_shared<CTrapInfo>();
        if (!trap->ReadData(sw)) return false;
        // The stored trap has no unique id, so one is made here. It goes into the trap before the
        // trap is stored, because GetTrapInfo and RemoveTrapInfo look it up by the same id.
        const auto id =
            static_cast<int64_t>(GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_Trap, false, 0));
        trap->SetTrapOnlyID(id);
        m_dicTrapInfo.Set(id, std::move(trap));
    }
    if (!DataBlock::ReadCount(sw, kHuntBytes, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto spot = std::make_shared<CHuntMapInfo>();
        if (!spot->ReadData(sw)) return false;
        // Two stored spots with the same trap id leave the later one in the map.
        const auto key = spot->GetTrapID();
        m_dicHuntMapInfo.Set(key, std::move(spot));
    }
    return true;
}

}  // namespace tolvane
