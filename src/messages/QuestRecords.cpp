/*
 * Merges quest and handbook records: scalars are overwritten, while pairs are added by key, so
 * held keys absent from the source survive.
 */
#include "messages/QuestRecords.h"

namespace tolvane {

void S_QuestInfo::InitData(const S_QuestInfo* other) {
    if (!other) return;
    nQuestID = other->nQuestID;
    lStartTime = other->lStartTime;
    // Held pairs 1->2 and 5->1 merged with 1->4 give 1->4 and 5->1.
    for (const auto& [key, count] : other->dicQuestReq) dicQuestReq.Set(key, count);
}

void S_MapPointNpcShowInfo::InitData(const S_QuestInfo* quest) {
    if (!quest) return;
    nQuestID = quest->nQuestID;
    // Counts pass unchanged as show values, so a count of 0 is stored but means not shown.
    for (const auto& [npc, show] : quest->dicQuestReq) dicNpcShow.Set(npc, show);
}

void S_TuJianInfo::InitData(const S_TuJianInfo* other) {
    if (!other) return;
    eType = other->eType;
    nCurDoneCnt = other->nCurDoneCnt;
    for (const auto& [entry, value] : other->dicActive) dicActive.Set(entry, value);
}

template class WireRecord<S_QuestInfo>;
template class WireRecord<S_MapPointNpcShowInfo>;
template class WireRecord<S_RewardTaskInfo>;
template class WireRecord<S_TaskScoreInfo>;
template class WireRecord<S_TuJianInfo>;

}  // namespace tolvane
