/*
 * Picks the advert network for each play and keeps the history that choice rests on.
 * GetAdsPlayType reads the last network, its time and the run count, and OnPlayEnd writes the
 * first two back, so a finished play has to be reported before the next choice is made.
 */
#include "account/AdsRecords.h"

#include "core/DebugCustom.h"
#include "platform/Random.h"

namespace tolvane {

const char* AdsCodeName(eFuncAdsType eType) {
    switch (eType) {
        case FAT_AdsReturnCity: return "HuiCheng";
        case FAT_AdsReLiveAndReCity: return "FuHuo";
        case FAT_AdsBuff: return "Buff";
        case FAT_AdsTask: return "RiChang";
        default: return "Main";
    }
}

ADSType AdsInfo::GetAdsPlayType(ADSType nType, bool bForce, float fNow) {
    ADSType eResult = nType;
    if (!bForce && fNow - LastPlayedAdsTime < TimeInterval) {
        if (LastPlayedAdsType == ADSType_ByteDance) {
            ++ContinuePlayedCount;
            eResult = ADSType_ByteDance;
            // With the limit at 5, quick plays one to four after a ByteDance play stay on
            // ByteDance; the fifth clears the run and goes to Unity.
            if (ContinuePlayedCount >= ChangeTypeCountLimit) {
                ContinuePlayedCount = 0;
                eResult = ADSType_Unity;
                DebugCustom::Log("ByteDance played in a row, switch to Unity");
            }
        } else if (LastPlayedAdsType == ADSType_Unity) {
            eResult = ADSType_ByteDance;
        }
    }
    if (CurByteDancePlayedCount > TotalByteDanceAdsCounts) {
        ContinuePlayedCount = 0;
        eResult = ADSType_Unity;
        DebugCustom::Log("ByteDance daily count used up, switch to Unity");
    }
    return eResult;
}

void AdsInfo::OnPlayEnd(bool bSucceed, ADSType adsType, float fNow) {
    // A failed play still updates the last network and time below, but does not use up the
    // ByteDance count.
    if (bSucceed && adsType == ADSType_ByteDance) {
        ++CurByteDancePlayedCount;
        DebugCustom::Log("Succeed Play Byte Count:" + std::to_string(CurByteDancePlayedCount));
    }
    LastPlayedAdsType = adsType;
    LastPlayedAdsTime = fNow;
}

void AdsStrategyData::Reset(const AdsStrategyConfig& config, float fNow) {
    CoolingTime = config.CoolingTimeMax > config.CoolingTimeMin
                      ? platform::GetRandomSource().Range(config.CoolingTimeMin, config.CoolingTimeMax)
                      : config.CoolingTimeMin;
    Infos = "加载中...";
    Enable = false;
    ShowMainRedTipsPoint = false;
    LastPlayAdsTime = fNow;
}

}  // namespace tolvane
