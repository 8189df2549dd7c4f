/*
 * Registers the map-element requests by name and compiles their message code once for the program.
 * Registration takes effect only when RegisterMapElementRequests is called, while the
 * instantiations below serve every unit that includes the header.
 */
#include "messages/MapElementRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterMapElementRequests() {
    // The compiler does not compare the text with the class, so a misspelt name would still build.
    AddMessage<Msg_C_S_ReqSaveMapElement>("Msg_C_S_ReqSaveMapElement");
    AddMessage<Msg_C_S_ReqSaveMapElementNpc>("Msg_C_S_ReqSaveMapElementNpc");
    AddMessage<Msg_C_S_ReqSaveMapElementTaskNpc>("Msg_C_S_ReqSaveMapElementTaskNpc");
    AddMessage<Msg_C_S_ReqDelMapElement>("Msg_C_S_ReqDelMapElement");
    AddMessage<Msg_C_S_ReqUpdateMonster>("Msg_C_S_ReqUpdateMonster");
    AddMessage<Msg_C_S_CreateBossBox>("Msg_C_S_CreateBossBox");
    AddMessage<Msg_C_S_ReqCheckBossBoxPos>("Msg_C_S_ReqCheckBossBoxPos");
    AddMessage<Msg_C_S_ReqMapRewardBuff>("Msg_C_S_ReqMapRewardBuff");
    AddMessage<Msg_C_S_ReqNpcOperation>("Msg_C_S_ReqNpcOperation");
    AddMessage<Msg_C_S_ReqGetWater>("Msg_C_S_ReqGetWater");
    AddMessage<Msg_C_S_TreasureReward>("Msg_C_S_TreasureReward");
}

// Class and number must match the header's extern declaration; without its line here, code using
// that instance could fail to link.
template class JsonMsg<Msg_C_S_ReqSaveMapElement, 45>;
template class JsonMsg<Msg_C_S_ReqSaveMapElementNpc, 125>;
template class JsonMsg<Msg_C_S_ReqSaveMapElementTaskNpc, 204>;
template class JsonMsg<Msg_C_S_ReqDelMapElement, 46>;
template class JsonMsg<Msg_C_S_ReqUpdateMonster, 112>;
template class JsonMsg<Msg_C_S_CreateBossBox, 49>;
template class JsonMsg<Msg_C_S_ReqCheckBossBoxPos, 322>;
template class JsonMsg<Msg_C_S_ReqMapRewardBuff, 338>;
template class JsonMsg<Msg_C_S_ReqNpcOperation, 218>;
template class JsonMsg<Msg_C_S_ReqGetWater, 219>;
template class JsonMsg<Msg_C_S_TreasureReward, 56>;

}  // namespace tolvane
