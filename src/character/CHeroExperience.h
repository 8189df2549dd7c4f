#pragma once

#include <cstdint>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/WorldRecords.h"

namespace tolvane {

class BlockReader;
class StreamWrapper;

// One item an experience event (or a game mail) brought.
class CExperienceReward {
public:
    static constexpr int32_t kStreamBytes = 12;

    void SetServerData(const S_ExperienceReward* data);
    void InitData(const CExperienceReward* other);
    void Write1(StreamWrapper& sw) const;
    bool Read1(StreamWrapper& sw);
    bool Read1(BlockReader& in);

    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;
    int32_t m_nQuality = 0;
};

// One event of a hero unit's experience trip, keyed in its queue by
// m_nIndex.
class CHeroExperience {
public:
    // The stream form without rewards.
    static constexpr int32_t kStreamBytesNoReward = 37;

    void SetServerData(const S_HeroExperience* data);
    void InitData(const CHeroExperience* other);
    void Write1(StreamWrapper& sw) const;
    // A form cut short, or a reward count beyond the bytes left, fails with
    // a logged error; the event then holds what was read before.
    bool Read1(StreamWrapper& sw);
    bool Read1(BlockReader& in);

    int32_t m_nEventID = 0;
    int64_t m_lStartTime = 0;
    eHeroEvent_EnumType m_eHeroEventType = eHeroEvent_EnumType::eEnumType_None;
    int32_t m_nMonsterID = 0;
    int32_t m_nDecHP = 0;
    std::vector<CExperienceReward> lstRewardItem;
    float m_fNeedTime = 0.0f;
    bool m_bWinBattle = false;
    int32_t m_nIndex = 0;
};

// The queued experience events of one hero unit, by event index in the
// order they were filed.
class CHeroFrontExpEvent {
public:
    void SetServerData(const S_HeroFrontExpEvent* data);
    void InitData(const CHeroFrontExpEvent* other);
    // Files a new event under the wire event's index; nothing without one or
    // when that index is already taken.
    void AddExpEvent(const S_HeroExperience* data);
    void Write1(StreamWrapper& sw) const;
    // A failed read leaves the queue empty apart from the events read whole
    // before the failure.
    bool Read1(StreamWrapper& sw);

    int64_t m_lHeroOnlyID = 0;
    bool m_bOver = false;
    DictionaryView<int32_t, CHeroExperience> m_dicFrontEvent;
};

}  // namespace tolvane
