/*
 * Registers the advert messages by name and holds the compiled JsonMsg code for each. The header
 * declares the same specializations extern, so files including it rely on the definitions here. A
 * new message needs a class and an extern line there, and an AddMessage call and an instantiation
 * here.
 */
#include "messages/AdvertMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Registration happens when this function is called, not at static start-up. Each name is a
// separate string, so renaming a class does not change it.
void RegisterAdvertMessages() {
    AddMessage<Msg_C_S_ReqAdsDaysReward>("Msg_C_S_ReqAdsDaysReward");
    AddMessage<Msg_S_C_Ack_AdsBuff>("Msg_S_C_Ack_AdsBuff");
    AddMessage<Msg_S_C_Ack_CreateBoxShop>("Msg_S_C_Ack_CreateBoxShop");
    AddMessage<Msg_S_C_AckLevelGift>("Msg_S_C_AckLevelGift");
    AddMessage<Msg_S_C_AckDeleteLevelGift>("Msg_S_C_AckDeleteLevelGift");
    AddMessage<Msg_S_C_AckAdsDaysReward>("Msg_S_C_AckAdsDaysReward");
    AddMessage<Msg_S_C_AckAdsDaysEndTime>("Msg_S_C_AckAdsDaysEndTime");
    AddMessage<Msg_S_C_Ack_AdsUserInfo>("Msg_S_C_Ack_AdsUserInfo");
    AddMessage<Msg_S_C_Ack_OnAdsPlayEnd>("Msg_S_C_Ack_OnAdsPlayEnd");
    AddMessage<Msg_S_C_Ack_OnServerShowRedPoint>("Msg_S_C_Ack_OnServerShowRedPoint");
    AddMessage<Msg_S_C_Ack_ArenaShopItem>("Msg_S_C_Ack_ArenaShopItem");
    AddMessage<Msg_S_C_Ack_ArenaShopBuy>("Msg_S_C_Ack_ArenaShopBuy");
    AddMessage<Msg_S_C_Send_AdsDataInfo>("Msg_S_C_Send_AdsDataInfo");
    AddMessage<Msg_S_C_Ack_AdsBox>("Msg_S_C_Ack_AdsBox");
    AddMessage<Msg_S_C_Ack_SideBarReward>("Msg_S_C_Ack_SideBarReward");
    AddMessage<Msg_S_C_Adv_Init>("Msg_S_C_Adv_Init");
    AddMessage<Msg_S_C_Adv_Reward>("Msg_S_C_Adv_Reward");
    AddMessage<Msg_S_C_Ads_Play>("Msg_S_C_Ads_Play");
    AddMessage<Msg_S_C_Ads_Play1>("Msg_S_C_Ads_Play1");
}

// The number is part of the specialization: with 207 here, the header's extern 206 would be left
// without a definition and its users could fail to link.
template class JsonMsg<Msg_C_S_ReqAdsDaysReward, 206>;
template class JsonMsg<Msg_S_C_Ack_AdsBuff, 1175>;
template class JsonMsg<Msg_S_C_Ack_CreateBoxShop, 1184>;
template class JsonMsg<Msg_S_C_AckLevelGift, 1254>;
template class JsonMsg<Msg_S_C_AckDeleteLevelGift, 1255>;
template class JsonMsg<Msg_S_C_AckAdsDaysReward, 1259>;
template class JsonMsg<Msg_S_C_AckAdsDaysEndTime, 1260>;
template class JsonMsg<Msg_S_C_Ack_AdsUserInfo, 1343>;
template class JsonMsg<Msg_S_C_Ack_OnAdsPlayEnd, 1344>;
template class JsonMsg<Msg_S_C_Ack_OnServerShowRedPoint, 1345>;
template class JsonMsg<Msg_S_C_Ack_ArenaShopItem, 1555>;
template class JsonMsg<Msg_S_C_Ack_ArenaShopBuy, 1566>;
template class JsonMsg<Msg_S_C_Send_AdsDataInfo, 2311>;
template class JsonMsg<Msg_S_C_Ack_AdsBox, 2321>;
template class JsonMsg<Msg_S_C_Ack_SideBarReward, 2341>;
template class JsonMsg<Msg_S_C_Adv_Init, 2705>;
template class JsonMsg<Msg_S_C_Adv_Reward, 2706>;
template class JsonMsg<Msg_S_C_Ads_Play, 2711>;
// The third argument must match the header as well. 2714 extends 2711, so its own wire tags go on
// at 7 after 2711's 1 to 6.
template class JsonMsg<Msg_S_C_Ads_Play1, 2714, Msg_S_C_Ads_Play>;

}  // namespace tolvane
