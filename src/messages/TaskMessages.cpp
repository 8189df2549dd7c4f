/*
 * Makes the server's task, quest and achievement answers known to the message registry and
 * instantiates their JSON code. Registration passes just a class and its name; the numeric code
 * stands in the class's base in the header and again in the instantiation list below. Adding a
 * message therefore touches the class, both template lists and, if the client is to decode it,
 * RegisterTaskMessages.
 */
#include "messages/TaskMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterTaskMessages() {
    AddMessage<MSG_S_C_AckDoneTask>("MSG_S_C_AckDoneTask");
    AddMessage<MSG_S_C_AckDoneAchieve>("MSG_S_C_AckDoneAchieve");
    // The string copies the class name's own case: Msg here, MSG above.
    AddMessage<Msg_S_C_AckTaskPool>("Msg_S_C_AckTaskPool");
    AddMessage<MSG_S_C_AckCheckQuest>("MSG_S_C_AckCheckQuest");
    AddMessage<MSG_S_C_AckFinishQuest>("MSG_S_C_AckFinishQuest");
    AddMessage<MSG_S_C_AckShowGuideArrow>("MSG_S_C_AckShowGuideArrow");
    AddMessage<MSG_S_C_AckAddTaskMonster>("MSG_S_C_AckAddTaskMonster");
    AddMessage<MSG_S_C_AckCreateTaskMonster>("MSG_S_C_AckCreateTaskMonster");
    AddMessage<MSG_S_C_AckShowTalkOrTips>("MSG_S_C_AckShowTalkOrTips");
    AddMessage<MSG_S_C_AckDeleteQuest>("MSG_S_C_AckDeleteQuest");
    AddMessage<Msg_S_C_AckAreaCollider>("Msg_S_C_AckAreaCollider");
    AddMessage<Msg_S_C_SendChangeState>("Msg_S_C_SendChangeState");
    AddMessage<Msg_S_C_Ack_AchLevelExp>("Msg_S_C_Ack_AchLevelExp");
    AddMessage<Msg_S_C_Ack_TaskReward>("Msg_S_C_Ack_TaskReward");
    AddMessage<Msg_S_C_Ack_TaskScoreReward>("Msg_S_C_Ack_TaskScoreReward");
    AddMessage<Msg_S_C_Ack_TaskRewardRef>("Msg_S_C_Ack_TaskRewardRef");
    // Msg_S_C_AckAddQuestNpc (1258) is left out: the client never decodes
    // the server's added quest NPC.
}

// Pairs with the header's extern declarations, which suppress implicit instantiation; a class or
// code that differs here leaves the declared one undefined for the linker.
template class JsonMsg<MSG_S_C_AckDoneTask, 1031>;
template class JsonMsg<MSG_S_C_AckDoneAchieve, 1038>;
template class JsonMsg<Msg_S_C_AckTaskPool, 1086>;
template class JsonMsg<MSG_S_C_AckCheckQuest, 1206>;
template class JsonMsg<MSG_S_C_AckFinishQuest, 1209>;
template class JsonMsg<MSG_S_C_AckShowGuideArrow, 1210>;
template class JsonMsg<MSG_S_C_AckAddTaskMonster, 1211>;
template class JsonMsg<MSG_S_C_AckCreateTaskMonster, 1212>;
template class JsonMsg<MSG_S_C_AckShowTalkOrTips, 1214>;
template class JsonMsg<MSG_S_C_AckDeleteQuest, 1215>;
template class JsonMsg<Msg_S_C_AckAreaCollider, 1226>;
template class JsonMsg<Msg_S_C_SendChangeState, 1227>;
// Instantiated though unregistered, since the header declares it extern as well.
template class JsonMsg<Msg_S_C_AckAddQuestNpc, 1258>;
template class JsonMsg<Msg_S_C_Ack_AchLevelExp, 1554>;
template class JsonMsg<Msg_S_C_Ack_TaskReward, 1561>;
template class JsonMsg<Msg_S_C_Ack_TaskScoreReward, 1562>;
template class JsonMsg<Msg_S_C_Ack_TaskRewardRef, 1570>;

}  // namespace tolvane
