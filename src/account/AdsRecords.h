#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "core/HookHolder.h"

namespace tolvane {

// The advert networks. The numbers go to the server in the advert reports.
enum ADSType : int32_t {
    ADSType_Unity = 0,  // the engine's own advert service
    ADSType_ByteDance = 1,
    ADSType_TX = 2,
    ADSType_UNKNOWN = 3,
};

// What the next advert is watched for.
enum eFuncAdsType : int32_t {
    FAT_Normal = 0,
    FAT_AdsReturnCity = 1,
    FAT_AdsReLiveAndReCity = 2,
    FAT_AdsBuff = 3,
    FAT_AdsTask = 4,
    FAT_max = 5,
};

enum eAdsShowType : int32_t {
    eAdsShowType_LoadNow = 0,
    eAdsShowType_PlayNow = 1,
    eAdsShowTypeMax = 2,
};

enum eAdsState : int32_t {
    eAdsState_CD = 0,
    eAdsState_MainRedPoint = 1,
    eAdsState_ExploreMapRedPoint = 2,
    eAdsState_ExtraEarn = 3,
    eAdsState_Max = 4,
};

// The name the server and the advert component know an advert's purpose by.
const char* AdsCodeName(eFuncAdsType eType);

// The network rules and the daily reward.
struct AdsInfo {
    bool UseAdsStragies = true;
    int32_t TotalRewardCount = 50;
    int32_t TotalRewardSilver = 5;
    bool AutoFailChanger = false;
    int32_t TotalByteDanceAdsCounts = 49;
    int32_t CurByteDancePlayedCount = 0;
    float TimeInterval = 60.0f;
    int32_t ChangeTypeCountLimit = 5;
    int32_t ContinuePlayedCount = 0;
    ADSType LastPlayedAdsType = ADSType_UNKNOWN;
    float LastPlayedAdsTime = 0.0f;

    virtual ~AdsInfo() = default;
    // The network for a play the server asked for on nType. A play soon
    // after a ByteDance one stays there until ChangeTypeCountLimit quick
    // plays in a row; the daily ByteDance cap overrides everything.
    virtual ADSType GetAdsPlayType(ADSType nType, bool bForce, float fNow);
    // The advert component's report of a finished play.
    virtual void OnPlayEnd(bool bSucceed, ADSType adsType, float fNow);
};

struct AdsInfoEx {
    bool bOpenVipSkipAds = false;
    int32_t nVipSkipAdsMoney = 1000;
    int32_t nAdsCDTime = 0;  // minutes between two ordinary adverts
};

// The strategy tuning. Fields 5 to 9 are declared out of their parse order.
struct AdsStrategyConfig {
    bool AutoLoadAds = true;
    int32_t CoolingTimeMin = 10;
    int32_t CoolingTimeMax = 30;
    int32_t MainRedPointTimeMin = 10;
    int32_t MainRedPointTimeMax = 30;
    int32_t RedPointBLevelCompare = 5;
    int32_t MainAverageCntCompare = 5;
    int32_t MainRedPointCntCompare = 3;
    int32_t MainRedPointLoginDaysRequire = 5;
    int32_t ExploreMapRedpointCDTime = 2;
    int32_t Server_MainRedPoint_ReqECPMTimeInterval = 2;
    int32_t Server_MainRedPoint_ECPMCompare = 2;
    int32_t Server_MainRedPoint_SendStartIndex = 2;
    int32_t Server_MainRedPoint_SendInterval = 2;
    int32_t Server_MainRedPoint_SendPercent = 20;
    bool ReLoadWhenFail = true;
    int32_t ReLoadIntervalWhenFail = 20;
    bool UsePlatformCache = false;
    int32_t MannualReqAdsInterval = 10;
};

// The player's advert statistics.
struct AdsUserInfo {
    int64_t MainLastPlayTime = 0;  // seconds, local clock
    int32_t MainRedPointTimeInterval = 1;
    int32_t MainAverageCntAllDays = 0;
    int32_t MainTotalAdsCnt = 0;
    int32_t MainTodayAdsCnt = 0;
    int32_t BLevel = 0;
    int32_t TotalLoginDays = 0;
};

// The live state of the advert button.
struct AdsStrategyData {
    bool Enable = true;
    std::string Infos;
    float LastPlayAdsTime = std::numeric_limits<float>::max();
    int32_t CoolingTime = -1;
    bool ShowMainRedTipsPoint = false;
    bool ServerShowMainRedTipsPoint = false;
    bool ShowProbRedPoint = false;
    bool ExtraEarn = false;

    virtual ~AdsStrategyData() = default;
    // A new random cool-down from min (inclusive) to max (exclusive); max at
    // or below min gives min.
    virtual void Reset(const AdsStrategyConfig& config, float fNow);
};

// The advert component's entry points, installed from outside; empty ones
// count as a network that cannot play.
struct AdsHooks : HookHolder<AdsHooks> {
    std::function<bool(const std::string&)> ShowAds;
    std::function<bool(const std::string&, eAdsShowType)> ShowByteDanceAds;
    std::function<bool()> ShowTXAds;
    std::function<void(const std::string&, const std::string&, const std::string&)> ParsedAdsData;
    std::function<void(const AdsUserInfo&)> AdsUserInfoCallback;
};

}  // namespace tolvane
