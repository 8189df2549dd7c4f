/*
 * Moves experience rewards, events and per-hero event queues between three forms: wire records,
 * live objects and a byte stream. Each level hands its nested items to the level below, so a queue
 * copies or streams its events and an event its rewards. The stream has no tags or field names,
 * which means every Write1 and its Read1 must keep the same fields in the same order and widths.
 * The nested reads share one BlockReader, and a failure at any depth returns false up to the
 * outermost call.
 */
#include "character/CHeroExperience.h"

#include "character/BlockReading.h"
#include "core/StreamWrapper.h"

namespace tolvane {

namespace {

// One stored byte; any non-zero value is true. Read as a byte so that a
// stored 2 or 255 never becomes an invalid bool.
bool ReadFlag(BlockReader& in, bool& value) {
    // A reader that has already failed is not read again, so value keeps what it held.
    if (!in.Ok()) return false;
    if (in.Stream().GetRest() < 1) return in.Fail("the data ends inside a flag");
    value = in.Stream().ReadByte() != 0;
    return true;
}

}  // namespace

// ---- CExperienceReward ----

void CExperienceReward::SetServerData(const S_ExperienceReward* data) {
    if (!data) return;
    m_nItemID = data->m_nItemID;
    m_nItemCount = data->m_nItemCount;
    m_nQuality = data->m_nQuality;
}

// With no source the reward keeps its present values instead of being zeroed.
void CExperienceReward::InitData(const CExperienceReward* other) {
    if (!other) return;
    m_nItemID = other->m_nItemID;
    m_nItemCount = other->m_nItemCount;
    m_nQuality = other->m_nQuality;
}

void CExperienceReward::Write1(StreamWrapper& sw) const {
    sw.WriteInt(m_nItemID);
    sw.WriteInt(m_nItemCount);
    sw.WriteInt(m_nQuality);
}

bool CExperienceReward::Read1(StreamWrapper& sw) {
    BlockReader in(sw, "CExperienceReward.Read1");
    return Read1(in);
}

// Reads into a local first, so a failure on the second or third number leaves this reward as it
// was.
bool CExperienceReward::Read1(BlockReader& in) {
    CExperienceReward read;
    if (!in.Int(read.m_nItemID) || !in.Int(read.m_nItemCount) || !in.Int(read.m_nQuality)) return false;
    *this = read;
    return true;
}

// ---- CHeroExperience ----

void CHeroExperience::SetServerData(const S_HeroExperience* data) {
    if (!data) return;
    m_nEventID = data->nEventID;
    m_lStartTime = data->lStartTime;
    m_eHeroEventType = data->eHeroEventType;
    m_nMonsterID = data->nMonsterID;
    m_nDecHP = data->nDecHP;
    // Old rewards go first because the loop appends; filling the same event twice would otherwise
    // pile them up.
    lstRewardItem.clear();
    for (const S_ExperienceReward& wire : data->lstRewardItem) lstRewardItem.emplace_back().SetServerData(&wire);
    m_fNeedTime = data->fNeedTime;
    m_bWinBattle = data->bWinBattle;
    m_nIndex = data->nIndex;
}

void CHeroExperience::InitData(const CHeroExperience* other) {
    // Copying an event onto itself must stop here: clearing lstRewardItem below would empty the
    // source before the loop reads it.
    if (!other || other == this) return;
    m_nEventID = other->m_nEventID;
    m_lStartTime = other->m_lStartTime;
    m_eHeroEventType = other->m_eHeroEventType;
    m_nMonsterID = other->m_nMonsterID;
    m_nDecHP = other->m_nDecHP;
    lstRewardItem.clear();
    for (const CExperienceReward& reward : other->lstRewardItem) lstRewardItem.emplace_back().InitData(&reward);
    m_fNeedTime = other->m_fNeedTime;
    m_bWinBattle = other->m_bWinBattle;
    m_nIndex = other->m_nIndex;
}

// The fixed fields take 37 bytes including the reward count, and each reward adds 12. An event
// with two rewards is 37 + 24 = 61 bytes. A field added here also changes kStreamBytesNoReward and
// Read1.
void CHeroExperience::Write1(StreamWrapper& sw) const {
    sw.WriteInt(m_nEventID);
    sw.WriteLong(m_lStartTime);
    sw.WriteInt(static_cast<int32_t>(m_eHeroEventType));
    sw.WriteInt(m_nMonsterID);
    sw.WriteInt(m_nDecHP);
    sw.WriteInt(static_cast<int32_t>(lstRewardItem.size()));
    for (const CExperienceReward& reward : lstRewardItem) reward.Write1(sw);
    sw.WriteFloat(m_fNeedTime);
    sw.WriteByte(m_bWinBattle ? 1 : 0);
    sw.WriteInt(m_nIndex);
}

// Standalone entry with a reader of its own; a queue calls the other overload so that its events
// continue on the queue's reader.
bool CHeroExperience::Read1(StreamWrapper& sw) {
    BlockReader in(sw, "CHeroExperience.Read1");
    return Read1(in);
}

bool CHeroExperience::Read1(BlockReader& in) {
    // The enum is stored as a 32-bit number, so it is read into a plain int and cast afterwards.
    int32_t eventType = 0;
    if (!in.Int(m_nEventID) || !in.Long(m_lStartTime) || !in.Int(eventType)) return false;
    m_eHeroEventType = static_cast<eHeroEvent_EnumType>(eventType);
    if (!in.Int(m_nMonsterID) || !in.Int(m_nDecHP)) return false;
    lstRewardItem.clear();
    int32_t count = 0;
    // The count is checked against the bytes left, at 12 per reward, before reserve uses it, so a
    // corrupt count cannot ask for a huge allocation.
    if (!in.Count(CExperienceReward::kStreamBytes, count)) return false;
    lstRewardItem.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        if (!lstRewardItem.emplace_back().Read1(in)) return false;
    return in.Float(m_fNeedTime) && ReadFlag(in, m_bWinBattle) && in.Int(m_nIndex);
}

// ---- CHeroFrontExpEvent ----

void CHeroFrontExpEvent::SetServerData(const S_HeroFrontExpEvent* data) {
    if (!data) return;
    m_lHeroOnlyID = data->lHeroOnlyID;
    m_bOver = data->bOver;
    m_dicFrontEvent.Clear();
    for (const S_HeroExperience& wire : data->lstFrontEvent) {
        CHeroExperience event;
        event.SetServerData(&wire);
        // The key is taken before the event is moved from.
        const int32_t index = event.m_nIndex;
        m_dicFrontEvent.Set(index, std::move(event));
    }
}

void CHeroFrontExpEvent::InitData(const CHeroFrontExpEvent* other) {
    if (!other || other == this) return;
    m_lHeroOnlyID = other->m_lHeroOnlyID;
    m_bOver = other->m_bOver;
    m_dicFrontEvent.Clear();
    for (const auto& [index, source] : other->m_dicFrontEvent) {
        CHeroExperience event;
        event.InitData(&source);
        m_dicFrontEvent.Set(event.m_nIndex, std::move(event));
    }
}

// The first event filed under an index wins; a later one with the same index is dropped without a
// log.
void CHeroFrontExpEvent::AddExpEvent(const S_HeroExperience* data) {
    if (!data || m_dicFrontEvent.ContainsKey(data->nIndex)) return;
    CHeroExperience event;
    event.SetServerData(data);
    m_dicFrontEvent.Add(data->nIndex, std::move(event));
}

void CHeroFrontExpEvent::Write1(StreamWrapper& sw) const {
    sw.WriteLong(m_lHeroOnlyID);
    sw.WriteByte(m_bOver ? 1 : 0);
    // The keys are not written: each event carries its own m_nIndex, and Read1 files it under
    // that.
    sw.WriteInt(m_dicFrontEvent.Count());
    for (const auto& [index, event] : m_dicFrontEvent) event.Write1(sw);
}

bool CHeroFrontExpEvent::Read1(StreamWrapper& sw) {
    BlockReader in(sw, "CHeroFrontExpEvent.Read1");
    if (!in.Long(m_lHeroOnlyID) || !ReadFlag(in, m_bOver)) return false;
    m_dicFrontEvent.Clear();
    int32_t count = 0;
    // 37 bytes is the least an event can take, so a count of 3 needs at least 111 bytes left.
    // Events with rewards need more, and their own reads check that.
    if (!in.Count(CHeroExperience::kStreamBytesNoReward, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        CHeroExperience event;
        if (!event.Read1(in)) return false;
        const int32_t index = event.m_nIndex;
        m_dicFrontEvent.Set(index, std::move(event));
    }
    return true;
}

}  // namespace tolvane
