#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "core/StreamWrapper.h"
#include "messages/QuestRecords.h"

namespace tolvane {

// One quest's progress: its requirement counts, start time and whether the
// quest panel tracks it.
class CQuestInfo {
public:
    // Quest id -1, start 0, no requirements; the tracked flag stays.
    void Reset();
    void ClearRequire() { m_dicReq.Clear(); }
    // A new requirement takes nValue; a held one is set (bSet) or raised.
    void SetRequire(int32_t nID, int32_t nValue, bool bSet);
    // 0 for a requirement never set.
    int32_t GetProcess(int32_t nID) const;
    // With bAdd the quest is tracked. A record that held another quest logs
    // and stops tracking before it takes the wire's quest.
    void SetServerData(const S_QuestInfo* data, bool bAdd);
    // Takes the other's id, start and flag and adds its counts to those held.
    void InitData(const CQuestInfo* other);
    void Clear();
    // Quest id, start time, tracked flag: 13 bytes; the counts stay out.
    void Write(StreamWrapper& sw) const;
    bool Read(StreamWrapper& sw);

    int32_t nQuestID = 0;
    DictionaryView<int32_t, int32_t> m_dicReq;
    int64_t m_lStartTime = 0;
    bool bTrack = false;
};

}  // namespace tolvane
