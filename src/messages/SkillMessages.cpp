/*
 * Registers the skill and trick messages of both directions with the message registry, and emits
 * their JsonMsg template code once for the whole program. The four client requests come first,
 * then the server answers. Both lists below keep the same order, which is also ascending by id, so
 * a missing entry shows up when they are compared side by side.
 */
#include "messages/SkillMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Adds types only; no message is created, sent or handled here. It has to be called explicitly, as
// no static initializer in this file does it.
void RegisterSkillMessages() {
    AddMessage<Msg_C_S_ReqHeroTuPoSpeed>("Msg_C_S_ReqHeroTuPoSpeed");
    AddMessage<Msg_C_S_ReqEquipSkillTrick>("Msg_C_S_ReqEquipSkillTrick");
    AddMessage<Msg_C_S_ReqDeleteSkillTrick>("Msg_C_S_ReqDeleteSkillTrick");
    AddMessage<Msg_C_S_ReqLevelUpSkillTrick>("Msg_C_S_ReqLevelUpSkillTrick");
    // Some answers spell the prefix MSG and others Msg. A literal with the wrong case still
    // compiles, so copy it exactly from the class name.
    AddMessage<MSG_S_C_AckDeleteHeroSkill>("MSG_S_C_AckDeleteHeroSkill");
    AddMessage<MSG_S_C_AckLevelUpSkill>("MSG_S_C_AckLevelUpSkill");
    AddMessage<MSG_S_C_AckSetHeroCurSkill>("MSG_S_C_AckSetHeroCurSkill");
    AddMessage<MSG_S_C_AckLearnSkill>("MSG_S_C_AckLearnSkill");
    AddMessage<Msg_S_C_LearnTrick>("Msg_S_C_LearnTrick");
    AddMessage<Msg_S_C_Ack_SkillReName>("Msg_S_C_Ack_SkillReName");
    AddMessage<Msg_S_C_Ack_CustomTrick>("Msg_S_C_Ack_CustomTrick");
    AddMessage<Msg_S_C_Ack_CustomTrickActive>("Msg_S_C_Ack_CustomTrickActive");
    AddMessage<Msg_S_C_Ack_TuPoSkillStart>("Msg_S_C_Ack_TuPoSkillStart");
    AddMessage<Msg_S_C_Ack_TuPoSkillOver>("Msg_S_C_Ack_TuPoSkillOver");
    // Being registered does not give a message a handler: this is one of the six answers that the
    // header lists as logged unhandled.
    AddMessage<Msg_S_C_AckLiveSkillGet>("Msg_S_C_AckLiveSkillGet");
    AddMessage<MSG_S_C_AckHeroTuPoSpeed>("MSG_S_C_AckHeroTuPoSpeed");
    AddMessage<Msg_S_C_Ack_TenConSkill>("Msg_S_C_Ack_TenConSkill");
    AddMessage<Msg_S_C_Ack_SkillLvUpStar>("Msg_S_C_Ack_SkillLvUpStar");
    AddMessage<Msg_S_C_AckUpdateSkillTrick>("Msg_S_C_AckUpdateSkillTrick");
    AddMessage<Msg_S_C_AddTrickItem>("Msg_S_C_AddTrickItem");
    AddMessage<Msg_S_C_DeleteTrickItem>("Msg_S_C_DeleteTrickItem");
    AddMessage<Msg_S_C_Ack_SkillQualityLvUp>("Msg_S_C_Ack_SkillQualityLvUp");
    AddMessage<Msg_S_C_Ack_EventSpeItemMake>("Msg_S_C_Ack_EventSpeItemMake");
    AddMessage<Msg_S_C_Ack_TenConSkillBox>("Msg_S_C_Ack_TenConSkillBox");
    AddMessage<Msg_S_C_Ack_SecretTenConSkill>("Msg_S_C_Ack_SecretTenConSkill");
    AddMessage<Msg_S_C_Ack_SellSecret>("Msg_S_C_Ack_SellSecret");
    AddMessage<Msg_S_C_Ack_DeleteAllMaxSecretBag>("Msg_S_C_Ack_DeleteAllMaxSecretBag");
}

template class JsonMsg<Msg_C_S_ReqHeroTuPoSpeed, 123>;
template class JsonMsg<Msg_C_S_ReqEquipSkillTrick, 329>;
template class JsonMsg<Msg_C_S_ReqDeleteSkillTrick, 330>;
template class JsonMsg<Msg_C_S_ReqLevelUpSkillTrick, 331>;
// Answers derive from ServerJsonMsg and requests from ClientJsonMsg, yet both are instantiated as
// plain JsonMsg, matching the extern lines.
template class JsonMsg<MSG_S_C_AckDeleteHeroSkill, 1015>;
template class JsonMsg<MSG_S_C_AckLevelUpSkill, 1026>;
template class JsonMsg<MSG_S_C_AckSetHeroCurSkill, 1027>;
template class JsonMsg<MSG_S_C_AckLearnSkill, 1028>;
template class JsonMsg<Msg_S_C_LearnTrick, 1106>;
template class JsonMsg<Msg_S_C_Ack_SkillReName, 1123>;
template class JsonMsg<Msg_S_C_Ack_CustomTrick, 1124>;
template class JsonMsg<Msg_S_C_Ack_CustomTrickActive, 1126>;
template class JsonMsg<Msg_S_C_Ack_TuPoSkillStart, 1188>;
template class JsonMsg<Msg_S_C_Ack_TuPoSkillOver, 1189>;
template class JsonMsg<Msg_S_C_AckLiveSkillGet, 1193>;
template class JsonMsg<MSG_S_C_AckHeroTuPoSpeed, 1236>;
template class JsonMsg<Msg_S_C_Ack_TenConSkill, 1335>;
template class JsonMsg<Msg_S_C_Ack_SkillLvUpStar, 1336>;
template class JsonMsg<Msg_S_C_AckUpdateSkillTrick, 1521>;
template class JsonMsg<Msg_S_C_AddTrickItem, 1522>;
template class JsonMsg<Msg_S_C_DeleteTrickItem, 1523>;
template class JsonMsg<Msg_S_C_Ack_SkillQualityLvUp, 2315>;
template class JsonMsg<Msg_S_C_Ack_EventSpeItemMake, 2319>;
template class JsonMsg<Msg_S_C_Ack_TenConSkillBox, 2324>;
// Has the same fields and wire keys as the 1335 answer, so the body cannot tell them apart; the
// type and id do. The same holds for 2324, 2336 and 2337, whose only field is a result under 1RT.
template class JsonMsg<Msg_S_C_Ack_SecretTenConSkill, 2335>;
template class JsonMsg<Msg_S_C_Ack_SellSecret, 2336>;
template class JsonMsg<Msg_S_C_Ack_DeleteAllMaxSecretBag, 2337>;

}  // namespace tolvane
