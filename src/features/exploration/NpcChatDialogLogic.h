#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "ui/Logic.h"

namespace tolvane {

struct CQuestPair;

// The NPC chat dialog: the quest talks it is asked to show, kept with their
// call-backs for the dialog to show; the end call-back runs when the talk is
// closed.
class NpcChatDialogLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_NpcChatDialog;
    NpcChatDialogLogic() : Logic(kWindowID) {}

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
    // The dialogue's typewriter reached the end of the current line.
    void OnWriterEnd() { m_bTalkEnd = true; }
    bool m_bTalkEnd = false;

    // The player closes the talk.
    void CloseTalk() {
        if (const auto end = m_lastTalk.endCallBack) end();
    }

    // The leave talk of a used-up map point.
    void ShowLeaveTask(int32_t nTalkID) {
        m_nLastLeaveTalkID = nTalkID;
        ++m_nLeaveTalks;
    }

    // The plot of a map point to be told; pCall runs when the dialog ends (a
    // new plot replaces one not yet ended).
    void ShowMapPlot(int32_t nTaskID, std::function<void()> pCall) {
        m_nPlotTaskID = nTaskID;
        m_pPlotCall = std::move(pCall);
    }
    // The dialog of the plot ended: its completion runs once.
    void EndMapPlot() {
        auto call = std::move(m_pPlotCall);
        m_pPlotCall = nullptr;
        m_nPlotTaskID = 0;
        if (call) call();
    }
    int32_t PlotTaskID() const { return m_nPlotTaskID; }

    QuestTalk m_lastTalk;
    int32_t m_nQuestTalks = 0;
    int32_t m_nPlotTaskID = 0;
    std::function<void()> m_pPlotCall;
    int32_t m_nLastLeaveTalkID = 0;
    int32_t m_nLeaveTalks = 0;
};

}  // namespace tolvane
