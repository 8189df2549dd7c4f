#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "messages/WireMessage.h"

// The requests around rewarded adverts (rewards, the advert buff, advert
// boxes, play requests, advert and error logs, the advert configuration) and,
// in developer builds only, the console's server command.

namespace tolvane {

// Claims the reward of a watched advert: 0 advert, 1 share.
class Msg_C_S_AdvertiseMoney : public ClientJsonMsg<Msg_C_S_AdvertiseMoney, 62> {
public:
    int32_t nAdvType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_AdvertiseMoney;
        return wire::Fields(wire::Text("1AE", &S::nAdvType));
    }
};

// Asks for the advert buff. No body.
class Msg_C_S_Req_AdsBuff : public ClientJsonMsg<Msg_C_S_Req_AdsBuff, 82> {};

// Opens an advert reward box.
class Msg_C_S_ReqAdsBox : public ClientJsonMsg<Msg_C_S_ReqAdsBox, 307> {
public:
    int32_t nItemID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAdsBox;
        return wire::Fields(wire::Text("1ID", &S::nItemID));
    }
};

// Logs an advert event on the server: account name, advert type, the
// network-advert setting as 0 or 1, the app's bundle identifier.
// nErrorData and szRand are never filled.
class Msg_C_S_Adv_Log : public ClientJsonMsg<Msg_C_S_Adv_Log, 145> {
public:
    std::string szAccountName;
    int32_t nAdvType = 0;
    int32_t bNetAdv = 0;
    std::string szGame;
    int32_t nErrorData = 0;
    std::string szRand;

    static constexpr auto Wire() {
        using S = Msg_C_S_Adv_Log;
        using namespace wire;
        return Fields(Text("1AE", &S::szAccountName), Text("2AE", &S::nAdvType), Text("3NV", &S::bNetAdv),
                      Text("4GE", &S::szGame), Text("5EA", &S::nErrorData), Text("6RD", &S::szRand));
    }
};

// Logs an advert error on the server: as 145, plus the error code and text.
// nRand and szRand are never filled.
class Msg_C_S_Adv_ErrLog : public ClientJsonMsg<Msg_C_S_Adv_ErrLog, 146> {
public:
    static constexpr int32_t kMaxErrorLength = 254;

    std::string szAccountName;
    int32_t nAdvType = 0;
    int32_t bNetAdv = 0;
    std::string szGame;
    int32_t nErrorCode = 0;
    std::string szError;
    int32_t nRand = 0;
    std::string szRand;

    // The error text, cut to its first 254 characters.
    void SetError(std::string_view error);

    static constexpr auto Wire() {
        using S = Msg_C_S_Adv_ErrLog;
        using namespace wire;
        return Fields(Text("1AE", &S::szAccountName), Text("2AE", &S::nAdvType), Text("3NV", &S::bNetAdv),
                      Text("4GE", &S::szGame), Text("5EE", &S::nErrorCode), Text("6ER", &S::szError),
                      Text("7RD", &S::nRand), Text("8RD", &S::szRand));
    }
};

// Advert play request; no feature sends it as such, 148 extends it.
class Msg_C_S_Ads_ReqPlay : public ClientJsonMsg<Msg_C_S_Ads_ReqPlay, 147> {
public:
    std::string szGame;
    std::string szAccountName;
    int32_t nPlayCount = 0;
    int32_t n1 = 0;
    int32_t n2 = 0;
    int32_t n3 = 0;
    int32_t n4 = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_Ads_ReqPlay;
        using namespace wire;
        return Fields(Text("1GE", &S::szGame), Text("2AE", &S::szAccountName), Text("3PT", &S::nPlayCount),
                      Text("4N1", &S::n1), Text("5N2", &S::n2), Text("6N3", &S::n3), Text("7N4", &S::n4));
    }
};

// Asks to play an advert: the fields of 147 (n1 to n4 stay 0), then the
// advert's code name; szData1 and szData2 stay empty.
class Msg_C_S_Ads_ReqPlay1 : public ClientJsonMsg<Msg_C_S_Ads_ReqPlay1, 148, Msg_C_S_Ads_ReqPlay> {
public:
    std::string szType;
    std::string szData1;
    std::string szData2;

    static constexpr auto Wire() {
        using S = Msg_C_S_Ads_ReqPlay1;
        using namespace wire;
        return Fields(Text("8TE", &S::szType), Text("9DA", &S::szData1), Text("10DA", &S::szData2));
    }
};

// Advert and red-point tuning values. No feature sends it.
class Msg_C_S_ReqModifyConfig : public ClientJsonMsg<Msg_C_S_ReqModifyConfig, 152> {
public:
    bool AutoLoadAds = false;
    int32_t CoolingTimeMin = 0;
    int32_t CoolingTimeMax = 0;
    int32_t MainRedPointTimeMin = 0;
    int32_t MainRedPointTimeMax = 0;
    int32_t MainRedPointCntTarget = 0;
    int32_t MainRedPointCntCompare = 0;
    int32_t RedPointBLevelCompare = 0;
    int32_t ExploreMapRedpointCDTime = 0;
    OptionalText strKey;
    int32_t Server_MainRedPoint_ReqECPMTimeInterval = 2;
    int32_t Server_MainRedPoint_ECPMCompare = 2;
    int32_t Server_MainRedPoint_SendStartIndex = 2;
    int32_t Server_MainRedPoint_SendInterval = 2;
    int32_t Server_MainRedPoint_SendPercent = 20;
    int32_t MainRedPointLoginDaysRequire = 0;
    bool ReLoadWhenFail = true;
    int32_t ReLoadIntervalWhenFail = 20;
    bool UsePlatformCache = false;
    int32_t MannualReqAdsInterval = 10;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqModifyConfig;
        using namespace wire;
        return Fields(Text("1AS", &S::AutoLoadAds), Text("2CN", &S::CoolingTimeMin), Text("3CX", &S::CoolingTimeMax),
                      Text("4MN", &S::MainRedPointTimeMin), Text("5MX", &S::MainRedPointTimeMax),
                      Text("6MT", &S::MainRedPointCntTarget), Text("7ME", &S::MainRedPointCntCompare),
                      Text("8RE", &S::RedPointBLevelCompare), Text("9EE", &S::ExploreMapRedpointCDTime),
                      Text("10KY", &S::strKey), Text("11SL", &S::Server_MainRedPoint_ReqECPMTimeInterval),
                      Text("12SE", &S::Server_MainRedPoint_ECPMCompare),
                      Text("13SX", &S::Server_MainRedPoint_SendStartIndex),
                      Text("14SL", &S::Server_MainRedPoint_SendInterval),
                      Text("15ST", &S::Server_MainRedPoint_SendPercent), Text("16ME", &S::MainRedPointLoginDaysRequire),
                      Text("17RW", &S::ReLoadWhenFail), Text("18RI", &S::ReLoadIntervalWhenFail),
                      Text("19UP", &S::UsePlatformCache), Text("20MR", &S::MannualReqAdsInterval));
    }
};

#if defined(TOLVANE_DEV_TOOLS)
// A developer console command for the server: the whole command text,
// including its leading "#", and the hero unit selected in the hero windows
// (0 when none). Only developer builds have it; whether the player may run
// the command is for the server to decide.
class Msg_C_S_ChatCommon : public ClientJsonMsg<Msg_C_S_ChatCommon, 52> {
public:
    int64_t lOnlyID = 0;
    std::string strChatCommon;

    static constexpr auto Wire() {
        using S = Msg_C_S_ChatCommon;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2CN", &S::strChatCommon));
    }
};
#endif

void RegisterAdvertRequests();

extern template class JsonMsg<Msg_C_S_AdvertiseMoney, 62>;
extern template class JsonMsg<Msg_C_S_Req_AdsBuff, 82>;
extern template class JsonMsg<Msg_C_S_ReqAdsBox, 307>;
extern template class JsonMsg<Msg_C_S_Adv_Log, 145>;
extern template class JsonMsg<Msg_C_S_Adv_ErrLog, 146>;
extern template class JsonMsg<Msg_C_S_Ads_ReqPlay, 147>;
extern template class JsonMsg<Msg_C_S_Ads_ReqPlay1, 148, Msg_C_S_Ads_ReqPlay>;
extern template class JsonMsg<Msg_C_S_ReqModifyConfig, 152>;
#if defined(TOLVANE_DEV_TOOLS)
extern template class JsonMsg<Msg_C_S_ChatCommon, 52>;
#endif

}  // namespace tolvane
