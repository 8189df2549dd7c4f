/*
 * Registers the item requests and the server's answers by name, adjusts the reward counts of one
 * answer, and instantiates JsonMsg for each registered type. Both directions share one
 * registration function, and the count adjustment is the only behaviour here that belongs to a
 * single message.
 */
#include "messages/ItemMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Sets the count of every listed reward to 1, whatever it held: entries with counts 0 and 3 both
// end as 1. Two entries for the same item stay two entries.
void Msg_S_C_AckResolveEquip::AfterInitJson() {
    // The list may be absent, so it is dereferenced only past this check. A list that is present
    // but empty passes, and the loop does nothing.
    if (!lstGetItem) return;
    for (SReward& reward : *lstGetItem) reward.nItemCnt = 1;
}

// Names have to be copied exactly, since the prefix varies in case: the first four answers start
// with MSG_S_C, the later ones with Msg_S_C.
void RegisterItemMessages() {
    AddMessage<Msg_C_S_ReqSuitEquipLevelUp>("Msg_C_S_ReqSuitEquipLevelUp");
    AddMessage<Msg_C_S_ReqSuitEquipUpgrade>("Msg_C_S_ReqSuitEquipUpgrade");
    AddMessage<Msg_C_S_ReqLockItem>("Msg_C_S_ReqLockItem");
    AddMessage<MSG_S_C_AckItemSell>("MSG_S_C_AckItemSell");
    AddMessage<MSG_S_C_AckTryUseItem>("MSG_S_C_AckTryUseItem");
    AddMessage<MSG_S_C_AckIntensifyEquip>("MSG_S_C_AckIntensifyEquip");
    AddMessage<MSG_S_C_AckMoveItemToBag>("MSG_S_C_AckMoveItemToBag");
    AddMessage<Msg_S_C_AckItemDestroy>("Msg_S_C_AckItemDestroy");
    AddMessage<Msg_S_C_AckDrink>("Msg_S_C_AckDrink");
    AddMessage<Msg_S_C_AckUseDanYao>("Msg_S_C_AckUseDanYao");
    AddMessage<Msg_S_C_AckMakeEquip>("Msg_S_C_AckMakeEquip");
    AddMessage<Msg_S_C_AckCompoundGem>("Msg_S_C_AckCompoundGem");
    AddMessage<Msg_S_C_AckInlayGem>("Msg_S_C_AckInlayGem");
    AddMessage<Msg_S_C_AckSuitEquipLevelUp>("Msg_S_C_AckSuitEquipLevelUp");
    AddMessage<Msg_S_C_AckSuitEquipUpgrade>("Msg_S_C_AckSuitEquipUpgrade");
    AddMessage<Msg_S_C_AckLockItem>("Msg_S_C_AckLockItem");
    AddMessage<Msg_S_C_AckResolveEquip>("Msg_S_C_AckResolveEquip");
    AddMessage<Msg_S_C_Ack_QuickSellItem>("Msg_S_C_Ack_QuickSellItem");
    AddMessage<Msg_S_C_Ack_AddSpoilBagCount>("Msg_S_C_Ack_AddSpoilBagCount");
}

// A request and its answer are separate types with separate numbers: the suit level-up is 208 on
// the way out and 1261 on the way back.
template class JsonMsg<Msg_C_S_ReqSuitEquipLevelUp, 208>;
template class JsonMsg<Msg_C_S_ReqSuitEquipUpgrade, 209>;
template class JsonMsg<Msg_C_S_ReqLockItem, 210>;
template class JsonMsg<MSG_S_C_AckItemSell, 1034>;
template class JsonMsg<MSG_S_C_AckTryUseItem, 1035>;
template class JsonMsg<MSG_S_C_AckIntensifyEquip, 1036>;
template class JsonMsg<MSG_S_C_AckMoveItemToBag, 1037>;
template class JsonMsg<Msg_S_C_AckItemDestroy, 1190>;
template class JsonMsg<Msg_S_C_AckDrink, 1191>;
template class JsonMsg<Msg_S_C_AckUseDanYao, 1194>;
template class JsonMsg<Msg_S_C_AckMakeEquip, 1201>;
template class JsonMsg<Msg_S_C_AckCompoundGem, 1202>;
template class JsonMsg<Msg_S_C_AckInlayGem, 1203>;
template class JsonMsg<Msg_S_C_AckSuitEquipLevelUp, 1261>;
template class JsonMsg<Msg_S_C_AckSuitEquipUpgrade, 1262>;
template class JsonMsg<Msg_S_C_AckLockItem, 1263>;
template class JsonMsg<Msg_S_C_AckResolveEquip, 1283>;
template class JsonMsg<Msg_S_C_Ack_QuickSellItem, 1516>;
template class JsonMsg<Msg_S_C_Ack_AddSpoilBagCount, 1569>;

}  // namespace tolvane
