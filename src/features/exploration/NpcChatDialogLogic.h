#pragma once

#include <cstdint>
#include <functional>

#include "core/Singleton.h"

namespace tolvane {

struct CQuestPair;

// The NPC chat dialog. So far a head: the quest talks it is asked to show,
// kept with their call-backs until the dialog is built; the end call-back
// runs when the talk is closed.
class NpcChatDialogLogic : public StaticInstance<NpcChatDialogLogic> {
public:
    static NpcChatDialogLogic& Instance() { return GetInstance(); }

    struct QuestTalk {
        int32_t nTaskID = 0;
        const CQuestPair* pQuest = nullptr;
        std::function<void()> questCallBack;
        std::function<void()> endCallBack;
    };

    void ShowQuestTalk(int32_t nTaskID, const CQuestPair* pQuest, std::function<void()> questCallBack,
                       std::function<void()> endCallBack) {
        m_lastTalk = {nTaskID, pQuest, std::move(questCallBack), std::move(endCallBack)};
        ++m_nQuestTalks;
    }
    // The player closes the talk.
    void CloseTalk() {
        if (const auto end = m_lastTalk.endCallBack) end();
    }

    // The leave talk of a used-up map point.
    void ShowLeaveTask(int32_t nTalkID) {
        m_nLastLeaveTalkID = nTalkID;
        ++m_nLeaveTalks;
    }

    QuestTalk m_lastTalk;
    int32_t m_nQuestTalks = 0;
    int32_t m_nLastLeaveTalkID = 0;
    int32_t m_nLeaveTalks = 0;
};

}  // namespace tolvane
