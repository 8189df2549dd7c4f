#pragma once

#include <cstdint>
#include <vector>

#include "features/exploration/GuideData.h"
#include "messages/QuestRequests.h"
#include "net/MsgMgrInstance.h"
#include "settings/CommonXML.h"
#include "tables/CGuideTables.h"
#include "testsupport/TableText.h"

namespace tolvane::test {

// The guide as the screens and answers that start it meet it.
struct GuideKit {
    static constexpr int32_t kGuideID = 7001;
    // The guide counter's index in the role's quest record.
    static constexpr int32_t kCounter = 12;

    // One main-screen guide of one step that any main hero may start; the
    // guide counter is put at an index the quest record holds.
    static TableText StartableGuide() {
        CommonXML::Instance().m_nGuildQuestID = kCounter;
        using G = CGuideTable;
        TableText text(G::eGui_QuestState + 1);
        text.Row(
            {{G::eGui_ID, "7001"}, {G::eGui_Type, "Level"}, {G::eGui_GuideType, "GameMain"}, {G::eGui_Steps, "1"}});
        return text;
    }

    // A guide step under way, without any table.
    static void RunGuide() {
        static const CGuidePair guide = [] {
            CGuidePair row;
            row.m_nID = kGuideID;
            row.m_lstSteps = {1, 2};
            return row;
        }();
        GuideData& data = GuideData::GetInstance();
        data.m_pCurGuildPair = &guide;
        data.m_nCurStepIndex = 0;
    }

    // The guide of StartableGuide runs: a check chose it.
    static bool Started() {
        const CGuidePair* running = GuideData::GetInstance().m_pCurGuildPair;
        return running && running->m_nID == kGuideID && running->m_lstSteps.size() == 1 &&
               GuideData::GetInstance().IsGuiding();
    }
    // A guide step under way that no check chose.
    static bool Running() {
        const CGuidePair* running = GuideData::GetInstance().m_pCurGuildPair;
        return running && running->m_nID == kGuideID && running->m_lstSteps.size() == 2;
    }

    // The guide counters the client asked the server to set, oldest first:
    // a check that starts a guide asks for its id.
    static std::vector<int64_t> CounterRequests() {
        std::vector<int64_t> values;
        const int32_t nCounter = CommonXML::Instance().m_nGuildQuestID;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (const auto* set = dynamic_cast<const Msg_C_S_SetQuest*>(msg.get()); set && set->nTaskID == nCounter)
                values.push_back(set->lValue);
        return values;
    }
};

}  // namespace tolvane::test
