/*
 * Registers the map messages, compiles their message code, and turns the flat buff array of
 * Msg_S_C_Ack_WuLiangData into a dictionary. That last step runs on members already decoded,
 * reading nBuffCount and vBuffPairs and filling dicBuffID. The array itself is left as received.
 */
#include "messages/MapMessages.h"

#include <algorithm>
#include <cstddef>

#include "messages/MessageRegistry.h"

namespace tolvane {

// Returns false, with the error filled in, only for a map id repeated among the counted pairs.
// Pairs added before the repeat stay in dicBuffID, so its content is partial after a failure.
bool Msg_S_C_Ack_WuLiangData::AfterInitJson(DecodeError& error) {
    // Entries left from an earlier decode would otherwise count as repeats.
    dicBuffID.Clear();
    // Must precede the cast below: a negative count would become a huge unsigned number and let
    // every pair through.
    if (nBuffCount <= 0) return true;
    // The smaller number wins, so a short array is no error. Seven numbers with a count of 5 give
    // 7 / 2 = 3 pairs, the odd last number being ignored; with a count of 2, only two pairs are
    // read.
    const std::size_t pairs = std::min(vBuffPairs.size() / 2, static_cast<std::size_t>(nBuffCount));
    for (std::size_t i = 0; i < pairs; ++i) {
        const int32_t mapID = vBuffPairs[2 * i];
        if (dicBuffID.ContainsKey(mapID)) {
            wire::detail::Fail(error, wire::detail::kRepeatedKey);
            // The index is the map id's place in the flat array, not the pair number: a repeat in
            // the third pair (i = 2) reports 4. The member key goes in front of it afterwards, so
            // it must match the key in Wire().
            wire::detail::PrefixIndex(error, 2 * i);
            wire::detail::PrefixKey(error, "3BF");
            return false;
        }
        dicBuffID.Add(mapID, vBuffPairs[2 * i + 1]);
    }
    return true;
}

// A new message needs a line here as well as its instantiation below.
void RegisterMapMessages() {
    AddMessage<Msg_C_S_ReqChangeMainRolePos>("Msg_C_S_ReqChangeMainRolePos");
    AddMessage<Msg_C_S_SendMapKey>("Msg_C_S_SendMapKey");
    AddMessage<Msg_S_C_AckFlyToMap>("Msg_S_C_AckFlyToMap");
    AddMessage<Msg_S_C_AckMapElement>("Msg_S_C_AckMapElement");
    AddMessage<Msg_S_C_AckSaveMapElement>("Msg_S_C_AckSaveMapElement");
    AddMessage<Msg_S_C_AckDelMapElement>("Msg_S_C_AckDelMapElement");
    AddMessage<Msg_S_C_AckQuest>("Msg_S_C_AckQuest");
    AddMessage<Msg_S_C_AckBossBox>("Msg_S_C_AckBossBox");
    AddMessage<Msg_S_C_AddBuffer>("Msg_S_C_AddBuffer");
    AddMessage<Msg_S_C_AckReturnMainCity>("Msg_S_C_AckReturnMainCity");
    AddMessage<Msg_S_C_Ack_SetCollect>("Msg_S_C_Ack_SetCollect");
    AddMessage<Msg_S_C_AckTrap>("Msg_S_C_AckTrap");
    AddMessage<Msg_S_C_AckUpdateMonster>("Msg_S_C_AckUpdateMonster");
    AddMessage<Msg_S_C_AckFlyBuild>("Msg_S_C_AckFlyBuild");
    AddMessage<Msg_S_C_InitBuildInfo>("Msg_S_C_InitBuildInfo");
    AddMessage<Msg_S_C_AckTryAddMarketNpc>("Msg_S_C_AckTryAddMarketNpc");
    AddMessage<Msg_S_C_AckAddMarketNpc>("Msg_S_C_AckAddMarketNpc");
    AddMessage<Msg_S_C_AckTryAddQuestNpc>("Msg_S_C_AckTryAddQuestNpc");
    AddMessage<Msg_S_C_AckBuffList>("Msg_S_C_AckBuffList");
    AddMessage<Msg_S_C_SendMapKey>("Msg_S_C_SendMapKey");
    AddMessage<Msg_S_C_Ack_WuLiangRewardBuff>("Msg_S_C_Ack_WuLiangRewardBuff");
    AddMessage<Msg_S_C_Ack_WuLiangRewardBuffResult>("Msg_S_C_Ack_WuLiangRewardBuffResult");
    AddMessage<Msg_S_C_Ack_WuLiangData>("Msg_S_C_Ack_WuLiangData");
}

// Each number repeats the one in the class's base; a different number would instantiate another
// template and leave the declared one undefined.
template class JsonMsg<Msg_C_S_ReqChangeMainRolePos, 205>;
template class JsonMsg<Msg_C_S_SendMapKey, 401>;
template class JsonMsg<Msg_S_C_AckFlyToMap, 1076>;
template class JsonMsg<Msg_S_C_AckMapElement, 1077>;
template class JsonMsg<Msg_S_C_AckSaveMapElement, 1078>;
template class JsonMsg<Msg_S_C_AckDelMapElement, 1079>;
template class JsonMsg<Msg_S_C_AckQuest, 1080>;
template class JsonMsg<Msg_S_C_AckBossBox, 1081>;
template class JsonMsg<Msg_S_C_AddBuffer, 1082>;
template class JsonMsg<Msg_S_C_AckReturnMainCity, 1084>;
template class JsonMsg<Msg_S_C_Ack_SetCollect, 1185>;
template class JsonMsg<Msg_S_C_AckTrap, 1192>;
template class JsonMsg<Msg_S_C_AckUpdateMonster, 1218>;
template class JsonMsg<Msg_S_C_AckFlyBuild, 1219>;
template class JsonMsg<Msg_S_C_InitBuildInfo, 1220>;
template class JsonMsg<Msg_S_C_AckTryAddMarketNpc, 1250>;
template class JsonMsg<Msg_S_C_AckAddMarketNpc, 1251>;
template class JsonMsg<Msg_S_C_AckTryAddQuestNpc, 1257>;
template class JsonMsg<Msg_S_C_AckBuffList, 1302>;
template class JsonMsg<Msg_S_C_SendMapKey, 1501>;
template class JsonMsg<Msg_S_C_Ack_WuLiangRewardBuff, 1556>;
template class JsonMsg<Msg_S_C_Ack_WuLiangRewardBuffResult, 1557>;
template class JsonMsg<Msg_S_C_Ack_WuLiangData, 1564>;

}  // namespace tolvane
