#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "messages/MailRecords.h"
#include "messages/NpcRecords.h"
#include "messages/WireMessage.h"

// Rewarded adverts and the small reward and shop answers around them: the
// server's orders to play an advert, advert statistics and red-point hints
// for the settings window, the advert buff and box, the daily advert reward,
// level gifts, the side-bar entry reward, the NPC box shop and the arena shop.

namespace tolvane {

// Claims the daily advert reward.
class Msg_C_S_ReqAdsDaysReward : public ClientJsonMsg<Msg_C_S_ReqAdsDaysReward, 206> {
public:
    int32_t nQuestID = 0;  // the daily advert quest

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAdsDaysReward;
        return wire::Fields(wire::Text("1QD", &S::nQuestID));
    }
};

// Answer to the advert-buff request (0 granted, 3 still cooling down).
class Msg_S_C_Ack_AdsBuff : public ServerJsonMsg<Msg_S_C_Ack_AdsBuff, 1175> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_AdsBuff;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Answer to the box-shop request: the shop's stock, unset when not sent.
class Msg_S_C_Ack_CreateBoxShop : public ServerJsonMsg<Msg_S_C_Ack_CreateBoxShop, 1184> {
public:
    int32_t nResult = 0;
    std::optional<S_NpcShopDataInfo> sShopData;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CreateBoxShop;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Record("2SA", &S::sShopData));
    }
};

// A level gift offered; the receiver always gets a gift (all zeros and empty
// texts when not sent).
class Msg_S_C_AckLevelGift : public ServerJsonMsg<Msg_S_C_AckLevelGift, 1254> {
public:
    std::optional<S_LevelGiftInfo> levelGift;
    bool bShowUI = false;  // open the gift's view

    static constexpr auto Wire() {
        using S = Msg_S_C_AckLevelGift;
        using namespace wire;
        return Fields(Record("1LG", &S::levelGift).CreateWhenAbsent(), Text("2SU", &S::bShowUI));
    }
};

// A level gift removed.
class Msg_S_C_AckDeleteLevelGift : public ServerJsonMsg<Msg_S_C_AckDeleteLevelGift, 1255> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckDeleteLevelGift;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Answer to claiming the daily advert reward.
class Msg_S_C_AckAdsDaysReward : public ServerJsonMsg<Msg_S_C_AckAdsDaysReward, 1259> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckAdsDaysReward;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// When the daily advert rewards end.
class Msg_S_C_AckAdsDaysEndTime : public ServerJsonMsg<Msg_S_C_AckAdsDaysEndTime, 1260> {
public:
    int64_t lEndTime = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckAdsDaysEndTime;
        return wire::Fields(wire::Text("1ET", &S::lEndTime));
    }
};

// The player's advert statistics.
class Msg_S_C_Ack_AdsUserInfo : public ServerJsonMsg<Msg_S_C_Ack_AdsUserInfo, 1343> {
public:
    int64_t lLastPlayTime = 0;  // last main advert, Unix seconds; 0: none yet
    int32_t nRedPointTimeInterval = 0;
    int32_t nMainAverageCntAllDays = 0;
    int32_t nMainTotalAdsCnt = 0;
    int32_t nMainTodayAdsCnt = 0;
    int32_t nTotalAdsCnt = 0;
    int32_t nTodayAdsCnt = 0;
    int32_t nBLevel = 0;  // the player's advert level
    int32_t nTotalLoginDays = 0;
    int32_t nExploreMapRedpointCDTime = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_AdsUserInfo;
        using namespace wire;
        return Fields(Text("1LE", &S::lLastPlayTime), Text("2RL", &S::nRedPointTimeInterval),
                      Text("3MS", &S::nMainAverageCntAllDays), Text("4MT", &S::nMainTotalAdsCnt),
                      Text("5MT", &S::nMainTodayAdsCnt), Text("6TT", &S::nTotalAdsCnt), Text("7TT", &S::nTodayAdsCnt),
                      Text("8PL", &S::nBLevel), Text("9TS", &S::nTotalLoginDays),
                      Text("10EE", &S::nExploreMapRedpointCDTime));
    }
};

// An advert finished; "Main" is the main rewarded advert.
class Msg_S_C_Ack_OnAdsPlayEnd : public ServerJsonMsg<Msg_S_C_Ack_OnAdsPlayEnd, 1344> {
public:
    std::string szAdsType;
    int64_t lNowTime = 0;  // server time
    int32_t nMainTodayAdsCnt = 0;
    int32_t nBuffTodayAdsCnt = 0;
    int32_t nRedPointTimeInterval = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_OnAdsPlayEnd;
        using namespace wire;
        return Fields(Text("1AE", &S::szAdsType), Text("2NE", &S::lNowTime), Text("3MT", &S::nMainTodayAdsCnt),
                      Text("4BT", &S::nBuffTodayAdsCnt), Text("5RL", &S::nRedPointTimeInterval));
    }
};

// The server's hint to show the main advert red point.
class Msg_S_C_Ack_OnServerShowRedPoint : public ServerJsonMsg<Msg_S_C_Ack_OnServerShowRedPoint, 1345> {
public:
    bool bShow = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_OnServerShowRedPoint;
        return wire::Fields(wire::Text("1SW", &S::bShow));
    }
};

// Answer to an arena-shop purchase: the score left.
class Msg_S_C_Ack_ArenaShopItem : public ServerJsonMsg<Msg_S_C_Ack_ArenaShopItem, 1555> {
public:
    int32_t nResult = 0;
    int32_t nScore = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ArenaShopItem;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Text("2SE", &S::nScore));
    }
};

// Purchase counts of the arena shop; with bSelAll every count is reset and
// the other two members mean nothing.
class Msg_S_C_Ack_ArenaShopBuy : public ServerJsonMsg<Msg_S_C_Ack_ArenaShopBuy, 1566> {
public:
    int32_t nShopID = 0;
    int32_t nCount = 0;
    bool bSelAll = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ArenaShopBuy;
        using namespace wire;
        return Fields(Text("1SD", &S::nShopID), Text("2CT", &S::nCount), Text("3SA", &S::bSelAll));
    }
};

// The server asks for the advert attribution data. No body.
class Msg_S_C_Send_AdsDataInfo : public ServerJsonMsg<Msg_S_C_Send_AdsDataInfo, 2311> {};

// Answer to the advert-box request; with result 4 the item that is missing.
class Msg_S_C_Ack_AdsBox : public ServerJsonMsg<Msg_S_C_Ack_AdsBox, 2321> {
public:
    int32_t m_nResult = 0;
    int32_t m_nItemID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_AdsBox;
        return wire::Fields(wire::Text("1RT", &S::m_nResult), wire::Text("2ID", &S::m_nItemID));
    }
};

// Answer to the side-bar entry reward request.
class Msg_S_C_Ack_SideBarReward : public ServerJsonMsg<Msg_S_C_Ack_SideBarReward, 2341> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SideBarReward;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Advert set-up.
class Msg_S_C_Adv_Init : public ServerJsonMsg<Msg_S_C_Adv_Init, 2705> {
public:
    int32_t nAdvType = 0;  // 0 or 1
    int32_t bNetAdv = 0;   // network adverts on (1) or off (0)
    int32_t nErrorData = 0;
    std::string szRand;

    static constexpr auto Wire() {
        using S = Msg_S_C_Adv_Init;
        using namespace wire;
        return Fields(Text("1AE", &S::nAdvType), Text("2NV", &S::bNetAdv), Text("3EA", &S::nErrorData),
                      Text("4RD", &S::szRand));
    }
};

// An advert reward. The settings window takes it without effect.
class Msg_S_C_Adv_Reward : public ServerJsonMsg<Msg_S_C_Adv_Reward, 2706> {
public:
    std::string szAccountName;
    int32_t nAdvType = 0;
    int32_t bNetAdv = 0;
    int32_t bResult = 0;
    int32_t nErrorData = 0;
    std::string szRand;

    static constexpr auto Wire() {
        using S = Msg_S_C_Adv_Reward;
        using namespace wire;
        return Fields(Text("1AE", &S::szAccountName), Text("2AE", &S::nAdvType), Text("3NV", &S::bNetAdv),
                      Text("4RT", &S::bResult), Text("5EA", &S::nErrorData), Text("6RD", &S::szRand));
    }
};

// The server orders an advert to be played. bForceBuiltinAds 1: the built-in
// advert service, whatever the advert strategy would choose.
class Msg_S_C_Ads_Play : public ServerJsonMsg<Msg_S_C_Ads_Play, 2711> {
public:
    int32_t nAdsType = 0;
    int32_t bForceBuiltinAds = 0;
    int32_t nByMoney = 0;
    int32_t bSkipAds = 0;
    int32_t n3 = 0;
    int32_t n4 = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ads_Play;
        using namespace wire;
        return Fields(Text("1AE", &S::nAdsType), Text("2FY", &S::bForceBuiltinAds), Text("3N1", &S::nByMoney),
                      Text("4N2", &S::bSkipAds), Text("5N3", &S::n3), Text("6N4", &S::n4));
    }
};

// The advert order with a code name and two data texts after the members of 2711.
class Msg_S_C_Ads_Play1 : public ServerJsonMsg<Msg_S_C_Ads_Play1, 2714, Msg_S_C_Ads_Play> {
public:
    std::string szType;
    std::string szData1;
    std::string szData2;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ads_Play1;
        using namespace wire;
        return Fields(Text("7TE", &S::szType), Text("8DA", &S::szData1), Text("9DA", &S::szData2));
    }
};

void RegisterAdvertMessages();

extern template class JsonMsg<Msg_C_S_ReqAdsDaysReward, 206>;
extern template class JsonMsg<Msg_S_C_Ack_AdsBuff, 1175>;
extern template class JsonMsg<Msg_S_C_Ack_CreateBoxShop, 1184>;
extern template class JsonMsg<Msg_S_C_AckLevelGift, 1254>;
extern template class JsonMsg<Msg_S_C_AckDeleteLevelGift, 1255>;
extern template class JsonMsg<Msg_S_C_AckAdsDaysReward, 1259>;
extern template class JsonMsg<Msg_S_C_AckAdsDaysEndTime, 1260>;
extern template class JsonMsg<Msg_S_C_Ack_AdsUserInfo, 1343>;
extern template class JsonMsg<Msg_S_C_Ack_OnAdsPlayEnd, 1344>;
extern template class JsonMsg<Msg_S_C_Ack_OnServerShowRedPoint, 1345>;
extern template class JsonMsg<Msg_S_C_Ack_ArenaShopItem, 1555>;
extern template class JsonMsg<Msg_S_C_Ack_ArenaShopBuy, 1566>;
extern template class JsonMsg<Msg_S_C_Send_AdsDataInfo, 2311>;
extern template class JsonMsg<Msg_S_C_Ack_AdsBox, 2321>;
extern template class JsonMsg<Msg_S_C_Ack_SideBarReward, 2341>;
extern template class JsonMsg<Msg_S_C_Adv_Init, 2705>;
extern template class JsonMsg<Msg_S_C_Adv_Reward, 2706>;
extern template class JsonMsg<Msg_S_C_Ads_Play, 2711>;
extern template class JsonMsg<Msg_S_C_Ads_Play1, 2714, Msg_S_C_Ads_Play>;

}  // namespace tolvane
