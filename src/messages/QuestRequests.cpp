/*
 * Registers the client's quest, task, achievement, gift and collection requests and emits their
 * JSON message code. Registration happens only when RegisterQuestRequests is called; the template
 * instantiations below it are build-time and need no call. Both lists cover the same twenty
 * classes.
 */
#include "messages/QuestRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Each call pairs a type with its name as text. The compiler checks the type but not the spelling,
// so renaming a class means changing its string by hand.
void RegisterQuestRequests() {
    AddMessage<Msg_C_S_SetQuest>("Msg_C_S_SetQuest");
    AddMessage<Msg_C_S_ResetTaskCount>("Msg_C_S_ResetTaskCount");
    AddMessage<Msg_C_S_ReqCheckQuest>("Msg_C_S_ReqCheckQuest");
    AddMessage<Msg_C_S_ReqCheckRequire>("Msg_C_S_ReqCheckRequire");
    AddMessage<Msg_C_S_ReqChangeQuest>("Msg_C_S_ReqChangeQuest");
    AddMessage<Msg_C_S_ReqQuestProcess>("Msg_C_S_ReqQuestProcess");
    AddMessage<Msg_C_S_ReqAddQuest>("Msg_C_S_ReqAddQuest");
    AddMessage<Msg_C_S_ReqAreaCollider>("Msg_C_S_ReqAreaCollider");
    AddMessage<Msg_C_S_ReqDoneTask>("Msg_C_S_ReqDoneTask");
    AddMessage<Msg_C_S_ReqTaskReward>("Msg_C_S_ReqTaskReward");
    AddMessage<Msg_C_S_ReqTaskScoreReward>("Msg_C_S_ReqTaskScoreReward");
    // Has no fields and declares no Wire of its own, yet is registered like the rest; so is
    // Msg_C_S_ReqSideBarReward.
    AddMessage<Msg_C_S_ReqTaskRewardRef>("Msg_C_S_ReqTaskRewardRef");
    AddMessage<Msg_C_S_ReqDoneAchieve>("Msg_C_S_ReqDoneAchieve");
    AddMessage<Msg_C_S_ReqAchLevelReward>("Msg_C_S_ReqAchLevelReward");
    AddMessage<Msg_C_S_ReqSignin>("Msg_C_S_ReqSignin");
    AddMessage<Msg_C_S_ReqCreateGift>("Msg_C_S_ReqCreateGift");
    AddMessage<Msg_C_S_ReqRewardCreateGift>("Msg_C_S_ReqRewardCreateGift");
    AddMessage<Msg_C_S_ReqSideBarReward>("Msg_C_S_ReqSideBarReward");
    AddMessage<Msg_C_S_ReqQiFuOpe>("Msg_C_S_ReqQiFuOpe");
    AddMessage<Msg_C_S_ReqTuJian>("Msg_C_S_ReqTuJian");
}

// The id is part of the type, so it must equal the one in the header's class and extern
// declaration: 49 here would instantiate another type and leave JsonMsg<Msg_C_S_SetQuest, 48>
// without its definition.
template class JsonMsg<Msg_C_S_SetQuest, 48>;
template class JsonMsg<Msg_C_S_ResetTaskCount, 55>;
template class JsonMsg<Msg_C_S_ReqCheckQuest, 105>;
template class JsonMsg<Msg_C_S_ReqCheckRequire, 107>;
template class JsonMsg<Msg_C_S_ReqChangeQuest, 106>;
template class JsonMsg<Msg_C_S_ReqQuestProcess, 108>;
template class JsonMsg<Msg_C_S_ReqAddQuest, 109>;
template class JsonMsg<Msg_C_S_ReqAreaCollider, 118>;
template class JsonMsg<Msg_C_S_ReqDoneTask, 31>;
template class JsonMsg<Msg_C_S_ReqTaskReward, 341>;
template class JsonMsg<Msg_C_S_ReqTaskScoreReward, 342>;
template class JsonMsg<Msg_C_S_ReqTaskRewardRef, 348>;
template class JsonMsg<Msg_C_S_ReqDoneAchieve, 38>;
template class JsonMsg<Msg_C_S_ReqAchLevelReward, 336>;
template class JsonMsg<Msg_C_S_ReqSignin, 343>;
template class JsonMsg<Msg_C_S_ReqCreateGift, 318>;
template class JsonMsg<Msg_C_S_ReqRewardCreateGift, 319>;
template class JsonMsg<Msg_C_S_ReqSideBarReward, 321>;
template class JsonMsg<Msg_C_S_ReqQiFuOpe, 345>;
template class JsonMsg<Msg_C_S_ReqTuJian, 216>;

}  // namespace tolvane
