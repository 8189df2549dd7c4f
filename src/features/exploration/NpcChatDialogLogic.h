#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The NPC talk window. So far a head: the leave talks asked for when a map
// point is used up, which the window shows once it is built.
class NpcChatDialogLogic : public StaticInstance<NpcChatDialogLogic> {
public:
    static NpcChatDialogLogic& Instance() { return GetInstance(); }

    void ShowLeaveTask(int32_t nTalkID) {
        m_nLastLeaveTalkID = nTalkID;
        ++m_nLeaveTalks;
    }

    int32_t m_nLastLeaveTalkID = 0;
    int32_t m_nLeaveTalks = 0;
};

}  // namespace tolvane
