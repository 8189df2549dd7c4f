// The settings controller's advert side: the server's advert configuration,
// the advert button's cool-down, the network choice for each play, the
// reports of watched and failed adverts and the advert reward box.

#include <algorithm>
#include <cmath>
#include <vector>

#include "account/LoginLogic.h"
#include "account/Purchase.h"
#include "account/SystemSettingLogic.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameMain.h"
#include "messages/AdvertMessages.h"
#include "messages/AdvertRequests.h"
#include "messages/MessagesHooks.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "platform/LocalAdvertNetwork.h"
#include "platform/ProcessState.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "platform/WallClock.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/ConvertDataTimeHelper.h"
#include "settings/CommonXML.h"
#include "settings/SettingsHooks.h"
#include "tables/CItemTable.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

float EngineTime() { return platform::Time::GetInstance().time; }

// The device's local now, in Unix seconds.
int64_t DeviceTime() {
    // Integer division drops the milliseconds, which leaves whole seconds like the other times
    // kept in AdsPlayerInfo.
    return ConvertDataTimeHelper::DeviceLocalToUnixMs(GameDateTime{platform::GetWallClock().LocalTicks()}) / 1000;
}

// The first advert of the installed network has been loaded: the button's
// first cool-down has begun.
bool g_bAdvertLoaded = false;

// The constant exists for the sake of its initializer, which registers the lambda at start-up. A
// reset puts back both clocks, which RunClock and LocalClock hand out by reference and so can be
// replaced, and lets the next timer tick with a settings window start a first cool-down again.
const bool kResetSystemSettingAds = platform::RegisterProcessReset([] {
    SystemSettingLogic::RunClock() = &EngineTime;
    SystemSettingLogic::LocalClock() = &DeviceTime;
    g_bAdvertLoaded = false;
});

// Engine time drives the button's cool-down, while LocalNow feeds the red point's wait. The two
// count from different origins, so they must not meet in one subtraction.
float Now() { return SystemSettingLogic::RunClock()(); }

int64_t LocalNow() { return SystemSettingLogic::LocalClock()(); }

bool ServerClockSet() { return CServerTime::Instance().IsInitedTime(); }

int32_t TaskCount(int32_t nID) { return GameTaskCountMgr::GetInstance().GetTaskCount(nID); }

// Empty fields are kept: "1||3" split at '|' gives "1", "" and "3", and an empty text gives one
// empty part. The result therefore has at least one element, and the positions the parsers below
// rely on do not shift.
std::vector<std::string> Split(const std::string& strText, char cSep) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = strText.find(cSep, from);
        parts.push_back(strText.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// A configuration number; a malformed one counts as 0.
int32_t Number(const std::string& strText) {
    int32_t nValue = 0;
    return TryParseInt32(strText, nValue) ? nValue : 0;
}

template <class T>
void Queue(const std::shared_ptr<T>& msg) {
    // A null message is dropped here, so a failed CreateMsg puts nothing in the queue.
    if (msg) MsgMgr::InsertMsg(msg, 0, true);
}

const char* AdsTypeName(ADSType eType) {
    switch (eType) {
        case ADSType_Unity: return "ADSType_Unity";
        case ADSType_ByteDance: return "ADSType_ByteDance";
        case ADSType_TX: return "ADSType_TX";
        default: return "ADSType_UNKNOWN";
    }
}

}  // namespace

std::function<float()>& SystemSettingLogic::RunClock() {
    // The static is built on the first call, so the getter also works when start-up code in
    // another file asks for the clock early.
    static std::function<float()> clock = &EngineTime;
    return clock;
}

std::function<int64_t()>& SystemSettingLogic::LocalClock() {
    static std::function<int64_t()> clock = &DeviceTime;
    return clock;
}

// ---- server configuration ----

void SystemSettingLogic::ParseVersionByServerContorl(const std::string& strText) {
    // A text such as "1|0|5*20|3*60|1*8" turns the strategies on and the automatic change off,
    // sets 5 rewarded views at 20 silver, a change limit of 3 with an interval of 60, and 8 as the
    // ByteDance count. Fewer than four fields change nothing.
    if (strText.empty()) return;
    const std::vector<std::string> parts = Split(strText, '|');
    if (parts.size() < 4) return;
    AdsInfoData.UseAdsStragies = Number(parts[0]) != 0;
    AdsInfoData.AutoFailChanger = Number(parts[1]) != 0;
    const std::vector<std::string> reward = Split(parts[2], '*');
    if (reward.size() == 2) {
        AdsInfoData.TotalRewardCount = Number(reward[0]);
        AdsInfoData.TotalRewardSilver = Number(reward[1]);
    } else {
        // Unless the field splits into exactly two parts, all of it is read as the count and the
        // silver comes from the shared configuration: "5" gives 5 views at m_nSystemView.
        AdsInfoData.TotalRewardCount = Number(parts[2]);
        AdsInfoData.TotalRewardSilver = CommonXML::Instance().m_nSystemView;
    }
    const std::vector<std::string> change = Split(parts[3], '*');
    // A malformed change field ends the parsing. The switches and the reward read above stay
    // applied, the limit, the interval and the ByteDance count keep their former values, and no UI
    // update is requested.
    if (change.size() != 2) {
        DebugCustom::LogError("ads cfg err! " + parts[3]);
        return;
    }
    AdsInfoData.ChangeTypeCountLimit = Number(change[0]);
    AdsInfoData.TimeInterval = static_cast<float>(Number(change[1]));
    // From the fifth field on, the fields are optional pairs of an ID and a count. Pairs with an
    // ID other than 1 and malformed pairs are passed over; of several pairs with ID 1 the last one
    // wins.
    for (size_t i = 4; i < parts.size(); ++i) {
        const std::vector<std::string> pair = Split(parts[i], '*');
        if (pair.size() == 2 && Number(pair[0]) == 1) AdsInfoData.TotalByteDanceAdsCounts = Number(pair[1]);
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void SystemSettingLogic::ParseVersionByServerContorlEx(const std::string& strText) {
    const std::vector<std::string> parts = Split(strText, '|');
    // An empty text splits into one part and so stops here too, keeping the former settings.
    if (parts.size() < 3) return;
    m_pAdsInfoDataEx.bOpenVipSkipAds = Number(parts[0]) != 0;
    m_pAdsInfoDataEx.nVipSkipAdsMoney = Number(parts[1]);
    m_pAdsInfoDataEx.nAdsCDTime = Number(parts[2]);
}

void SystemSettingLogic::ParseAdsStrategyConfig(const std::string& strText) {
    const std::vector<std::string> parts = Split(strText, '*');
    // The fields are positional. Nine are required, the tenth is optional, and the eleventh to
    // fifteenth and the sixteenth to nineteenth are taken just as complete groups. A text with 12
    // fields sets the first ten values and ignores the last two.
    if (parts.size() < 9) return;
    AdsStrategyConfig& c = AdsStrategyConfigV2;
    const auto n = [&parts](size_t i) { return Number(parts[i]); };
    c.AutoLoadAds = n(0) != 0;
    c.CoolingTimeMin = n(1);
    c.CoolingTimeMax = n(2);
    c.MainRedPointTimeMin = n(3);
    c.MainRedPointTimeMax = n(4);
    c.MainRedPointCntCompare = n(5);
    c.MainAverageCntCompare = n(6);
    c.RedPointBLevelCompare = n(7);
    c.ExploreMapRedpointCDTime = n(8);
    if (parts.size() >= 10) c.MainRedPointLoginDaysRequire = n(9);
    // The explore map's cool-down is also held in the shared buff data, so it has to be copied
    // whenever the configuration changes.
    LogicCommon::Instance().m_sAdsBuffData.nAdsBuff_CDTime = c.ExploreMapRedpointCDTime;
    if (parts.size() >= 15) {
        c.Server_MainRedPoint_ReqECPMTimeInterval = n(10);
        c.Server_MainRedPoint_ECPMCompare = n(11);
        c.Server_MainRedPoint_SendStartIndex = n(12);
        c.Server_MainRedPoint_SendInterval = n(13);
        c.Server_MainRedPoint_SendPercent = n(14);
    }
    if (parts.size() >= 19) {
        c.ReLoadWhenFail = n(15) != 0;
        c.ReLoadIntervalWhenFail = n(16);
        c.UsePlatformCache = n(17) != 0;
        c.MannualReqAdsInterval = n(18);
    }
}

// ---- server messages ----

void SystemSettingLogic::InstallMsgHandlers() {
    // New sharing texts refresh the settings window when it exists.
    SettingsHooks::Get().RefreshSystemSettingShow = [] {
        // The window is looked up at call time instead of being captured, since it may not exist
        // when the hook is installed.
        if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) settings->InitShow();
    };
    // The settings window takes the advert and account answers; before the
    // window table exists nobody does.
    JasonMsgProcess::GetInstance().InstallHandler("SystemSettingLogic.ProcessMsg", [](MsgBase& msg) {
        SystemSettingLogic* settings = Window<SystemSettingLogic>();
        // The result is false without the window. With it the result is true for any message,
        // because ProcessMsg also returns true for types it has no branch for.
        return settings && settings->ProcessMsg(&msg);
    });
    MessagesHooks::Get().ParsedAdsDataCallBack = &SystemSettingLogic::ParsedAdsDataCallBack;
}

void SystemSettingLogic::InstallAdvertNetwork() {
    using platform::LocalAdvertNetwork;
    // All three hooks lead to the one local network and differ in the type they pass. OnAdvertise
    // reads true as a started advert and false as a reason to try another network.
    AdsHooks& hooks = AdsHooks::Get();
    hooks.ShowAds = [](const std::string& strCode) {
        return LocalAdvertNetwork::GetInstance().Play(ADSType_Unity, strCode);
    };
    hooks.ShowByteDanceAds = [](const std::string& strCode, eAdsShowType) {
        return LocalAdvertNetwork::GetInstance().Play(ADSType_ByteDance, strCode);
    };
    hooks.ShowTXAds = [] { return LocalAdvertNetwork::GetInstance().Play(ADSType_TX, std::string()); };
    LocalAdvertNetwork::GetInstance().onEnded = [](const LocalAdvertNetwork::Ending& ending) {
        SystemSettingLogic* settings = Window<SystemSettingLogic>();
        if (!settings) return;
        const auto eType = static_cast<ADSType>(ending.nNetwork);
        // A watched advert first restarts the cool-down and enters the play record, and is then
        // reported and rewarded. A failed one is reported as an error and recorded as a failure,
        // with neither a new cool-down nor a reward.
        if (ending.bWatched) {
            settings->OnPlayEnd(true, eType);
            settings->CallBackView(true, eType);
            return;
        }
        settings->SendAdsError(eType, ending.nErrorCode, ending.strError);
        settings->OnPlayEnd(false, eType);
    };
    g_bAdvertLoaded = false;
    platform::RoutineScheduler::GetInstance().InvokeRepeating(
        [] {
            SystemSettingLogic* settings = Window<SystemSettingLogic>();
            if (!settings) return;
            // The first tick that finds the window starts the first cool-down. Passing false
            // leaves MainLastPlayTime alone, because no advert has been watched yet.
            if (!g_bAdvertLoaded) {
                g_bAdvertLoaded = true;
                settings->Reset(false);
            }
            settings->UpdateAdsStateByStrategy();
        },
        1.0, 1.0);
}

void SystemSettingLogic::ParsedAdsDataCallBack(const std::string& strData, const std::string& strDataEx,
                                               const std::string& strCfg) {
    if (const auto& parsed = AdsHooks::Get().ParsedAdsData) parsed(strData, strDataEx, strCfg);
}

void SystemSettingLogic::OnAdsUserInfo(const Msg_S_C_Ack_AdsUserInfo& msg) {
    // A last play time of 0 is replaced by the present device time, so the red point's wait starts
    // now instead of counting from 1970.
    AdsUserInfo& info = AdsPlayerInfo;
    // Server seconds and the local clock share the Unix epoch.
    info.MainLastPlayTime = msg.lLastPlayTime != 0 ? msg.lLastPlayTime : LocalNow();
    info.MainRedPointTimeInterval = msg.nRedPointTimeInterval;
    info.MainAverageCntAllDays = msg.nMainAverageCntAllDays;
    info.BLevel = msg.nBLevel;
    info.TotalLoginDays = msg.nTotalLoginDays;
    // Today's main count comes with the play-end answer; the red point reads
    // only that one.
    info.MainTotalAdsCnt = msg.nTodayAdsCnt;
    // The callback comes last so that it receives the completely filled record.
    if (const auto& callback = AdsHooks::Get().AdsUserInfoCallback) callback(info);
}

void SystemSettingLogic::OnReqiADAttr() {
    if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->GetIADAttr();
}

// The dynamic type of the message picks the branch. Play messages start an advert through
// OnAdvertise, the user info and play-end answers fill AdsPlayerInfo, and the red point message
// sets a flag that the next timer pass picks up.
bool SystemSettingLogic::ProcessMsg(MsgBase* msg) {
    if (!msg) return true;
    if (const auto* info = dynamic_cast<const Msg_S_C_Ack_AdsUserInfo*>(msg)) {
        OnAdsUserInfo(*info);
    } else if (dynamic_cast<const Msg_S_C_Send_AdsDataInfo*>(msg)) {
        OnReqiADAttr();
    } else if (const auto* end = dynamic_cast<const Msg_S_C_Ack_OnAdsPlayEnd*>(msg)) {
        // Answers for other kinds of advert leave the data behind the main red point as it is.
        if (end->szAdsType == "Main") {
            AdsPlayerInfo.MainLastPlayTime = LocalNow();
            AdsPlayerInfo.MainRedPointTimeInterval = end->nRedPointTimeInterval;
            AdsPlayerInfo.MainTodayAdsCnt = end->nMainTodayAdsCnt;
        }
    } else if (const auto* init = dynamic_cast<const Msg_S_C_Adv_Init*>(msg)) {
        // An unexpected type is just logged. The flag below is taken over in either case and goes
        // out with later reports.
        if (init->nAdvType != 0 && init->nAdvType != 1) DebugCustom::LogError("ADSType Error");
        m_bNetAdv = init->bNetAdv;
    } else if (const auto* play1 = dynamic_cast<const Msg_S_C_Ads_Play1*>(msg)) {
        // The force flag holds for the value 1 alone; 2 or -1 count as not forced.
        OnAdvertise(play1->nAdsType, play1->bForceBuiltinAds == 1, play1->szType, play1->szData1);
    } else if (const auto* play = dynamic_cast<const Msg_S_C_Ads_Play*>(msg)) {
        OnAdvertise(play->nAdsType, play->bForceBuiltinAds == 1, "", "");
    } else if (dynamic_cast<const Msg_S_C_Ack_OnServerShowRedPoint*>(msg)) {
        CurAdsStrategyData.ServerShowMainRedTipsPoint = true;
    }
    return true;
}

// ---- the advert button ----

void SystemSettingLogic::Reset(bool bPlayed) {
    // The data has to restart before the two updates, because both show what CurAdsStrategyData
    // holds.
    CurAdsStrategyData.Reset(AdsStrategyConfigV2, Now());
    DoAdsUpdate(eAdsState_CD);
    DoAdsUpdate(eAdsState_MainRedPoint);
    // A played advert also restarts the red point's wait, which runs on device time and not on the
    // engine time used above.
    if (bPlayed) AdsPlayerInfo.MainLastPlayTime = LocalNow();
}

// The order matters. UpdateAdsCD settles Enable, which the main red point needs. The main pass
// then uses up a server request if its conditions hold, and the server pass deals with one that is
// left over, for example while the button is still cooling down.
void SystemSettingLogic::UpdateAdsStateByStrategy() {
    UpdateAdsCD();
    UpdateMainAdsRedPoint();
    UpdateMainAdsServerRedPoint();
    UpdateExploreMapAdsRedPoint();
}

bool SystemSettingLogic::UpdateAdsCD() {
    AdsStrategyData& data = CurAdsStrategyData;
    // The cooling time has to be exceeded: with the last play at 100 and a cooling time of 30, the
    // button is off at 130 and on at 130.5. The views are updated when the state flips, not on
    // each tick.
    if (Now() - data.LastPlayAdsTime > static_cast<float>(data.CoolingTime)) {
        if (!data.Enable) {
            data.Enable = true;
            data.Infos.clear();
            DoAdsUpdate(eAdsState_CD);
        }
    } else if (data.Enable) {
        data.Enable = false;
        data.Infos = "加载中...";
        DoAdsUpdate(eAdsState_CD);
    }
    return data.Enable;
}

namespace {

// The players the main red point is for: enough login days and a purchase
// level below the bar.
bool RedPointPlayer(const AdsUserInfo& info, const AdsStrategyConfig& config) {
    return info.TotalLoginDays >= config.MainRedPointLoginDaysRequire && info.BLevel < config.RedPointBLevelCompare;
}

}  // namespace

void SystemSettingLogic::UpdateMainAdsRedPoint() {
    AdsStrategyData& data = CurAdsStrategyData;
    const AdsUserInfo& info = AdsPlayerInfo;
    const AdsStrategyConfig& config = AdsStrategyConfigV2;
    if (!data.Enable || !RedPointPlayer(info, config)) return;
    // Both limits are exclusive. With MainRedPointCntCompare at 3, a count of 0 to 2 today lets
    // the point appear, and a count of 3 does not.
    if (info.MainAverageCntAllDays >= config.MainAverageCntCompare) return;
    if (info.MainTodayAdsCnt >= config.MainRedPointCntCompare) return;
    // A server request replaces the waiting time alone; the tests above for the player, the
    // cool-down and the counts still apply.
    if (!data.ServerShowMainRedTipsPoint) {
        // Fractions of a minute count: 61 s are past a one-minute wait.
        if (LocalNow() - info.MainLastPlayTime <= int64_t{info.MainRedPointTimeInterval} * 60) return;
    }
    // The request is used up even when the point is already shown. Otherwise
    // UpdateMainAdsServerRedPoint, which follows in the same pass, would act on it as well.
    data.ServerShowMainRedTipsPoint = false;
    if (!data.ShowMainRedTipsPoint) {
        data.ShowMainRedTipsPoint = true;
        DoAdsUpdate(eAdsState_MainRedPoint);
    }
}

void SystemSettingLogic::UpdateMainAdsServerRedPoint() {
    AdsStrategyData& data = CurAdsStrategyData;
    if (!RedPointPlayer(AdsPlayerInfo, AdsStrategyConfigV2) || !data.ServerShowMainRedTipsPoint) return;
    // Enable alone would not last: with the old cooling time, the next UpdateAdsCD could find the
    // cool-down unfinished and switch the button off again.
    data.CoolingTime = 0;
    data.Enable = true;
    DoAdsUpdate(eAdsState_CD);
    data.ServerShowMainRedTipsPoint = false;
    if (!data.ShowMainRedTipsPoint) {
        data.ShowMainRedTipsPoint = true;
        DoAdsUpdate(eAdsState_MainRedPoint);
    }
}

void SystemSettingLogic::UpdateExploreMapAdsRedPoint() {
    if (!Window<MainProbeLogic>()) return;
    const bool bShow = MainProbeLogic::IsEndAdsBuff();
    if (CurAdsStrategyData.ShowProbRedPoint == bShow) return;
    CurAdsStrategyData.ShowProbRedPoint = bShow;
    DoAdsUpdate(eAdsState_ExploreMapRedPoint);
}

void SystemSettingLogic::UpdateAdsExtraMoney() {
    if (!CurAdsStrategyData.Enable || !CurAdsStrategyData.ExtraEarn) return;
    // This text stays until UpdateAdsCD next flips the button: it clears Infos when the button
    // comes on and writes the loading text when it goes off.
    CurAdsStrategyData.Infos = std::string("双倍收益");
    DoAdsUpdate(eAdsState_ExtraEarn);
}

void SystemSettingLogic::DoAdsUpdate(eAdsState eState) {
    // Only the window's controller has a view; the detached one keeps state.
    if (m_RootObj) UpdateAdvertise(eState);
}

void SystemSettingLogic::UpdateAdvertise(eAdsState eState) {
    // The red point state switches the sprite, and the cool-down state sets this window's button
    // together with the one in GameMainLogic, so that both agree. Other states change no widget
    // here.
    if (eState == eAdsState_MainRedPoint) SetActive("Sprite_RedTips", CurAdsStrategyData.ShowMainRedTipsPoint);
    if (eState != eAdsState_CD) return;
    if (auto obj = Widget("Button_Advertise"))
        if (auto* button = obj->GetComponent<platform::UIButton>()) button->isEnabled = CurAdsStrategyData.Enable;
    if (auto city = Window<GameMainLogic>()) city->UpdateAdvBtnEnable(CurAdsStrategyData.Enable);
}

void SystemSettingLogic::Button_AdvertiseOnButtonClick() {
    if (!ServerClockSet() || !GameMain::MainRole()) return;
    if (m_eFuncAdsType == FAT_Normal) {
        const int32_t nQuest = CommonXML::Instance().m_nAdsDaysQuestID;
        // In normal mode a player with free advert days asks for the reward directly, without
        // watching anything. A quest ID must be configured too; otherwise the click goes on to the
        // ordinary advert.
        if (nQuest >= 1 && IsFreeAdsDays()) {
            LogicCommonNet::Instance().ReqAdsDaysReward();
            return;
        }
    }
    if (IsCanViewAds()) ReqAdsPlay();
}

bool SystemSettingLogic::IsCanViewAds() {
    if (m_eFuncAdsType != FAT_Normal) return true;
    const int32_t nMinutes = m_pAdsInfoDataEx.nAdsCDTime;
    const CMainRole* role = GameMain::MainRole();
    if (nMinutes < 1 || !role) return true;
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    // A last time ahead of the server clock is taken as now, so the wait cannot exceed its full
    // length. With 10 minutes configured, a last advert at 1000 and the clock at 1300, 1000 + 600
    // - 1300 leaves 300 seconds, shown as 00:05:00.
    const int64_t lLast = std::min(role->GetTime(eRT_LastAdsTime), lNow);
    const int64_t lLeft = lLast + int64_t{nMinutes} * 60 - lNow;
    if (lLeft <= 0) return true;
    // The hours field holds every whole hour of the remainder.
    const std::string strLeft = FormatComposite("{0:d2}:{1:d2}:{2:d2}", {lLeft / 3600, lLeft % 3600 / 60, lLeft % 60});
    MessageTipsLogic::ShowTips(FormatComposite(AccountText(eEnumType_AdsBuffCDTime), {strLeft}));
    return false;
}

// Nothing is played here: the advert starts in OnAdvertise, once a play message reaches
// ProcessMsg. Without a role the request still goes out, with the account name left unset.
void SystemSettingLogic::ReqAdsPlay() {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Ads_ReqPlay1>(148);
    if (!msg) return;
    msg->szGame = CommonDefine::GetBundleID();
    if (const CMainRole* role = GameMain::MainRole()) msg->szAccountName = role->AccountName();
    msg->nPlayCount = TaskCount(eResetTaskID_View_All);
    msg->szType = AdsCodeName(m_eFuncAdsType);
    Queue(msg);
}

// The type in the message is a proposal: with the strategies on, GetAdsPlayType may choose another
// one. The code string reaches Unity and ByteDance; the TX hook takes none.
void SystemSettingLogic::OnAdvertise(int32_t nType, bool bForce, const std::string& strCode,
                                     const std::string& /*strData*/) {
    ADSType eType = static_cast<ADSType>(nType);
    if (AdsInfoData.UseAdsStragies) eType = AdsInfoData.GetAdsPlayType(eType, bForce, Now());
    else DebugCustom::Log("UseAdsStragies == false");
    DebugCustom::Log(std::string("curAdsType:") + AdsTypeName(eType));
    const AdsHooks& hooks = AdsHooks::Get();
    // A hook that is not set gives false like a network that failed to start, so the fallback
    // chains below treat both cases alike.
    const auto unity = [&] { return hooks.ShowAds && hooks.ShowAds(strCode); };
    const auto byteDance = [&] {
        return hooks.ShowByteDanceAds && hooks.ShowByteDanceAds(strCode, eAdsShowType_LoadNow);
    };
    const auto tx = [&] { return hooks.ShowTXAds && hooks.ShowTXAds(); };
    const bool bFallback = AdsInfoData.AutoFailChanger;
    switch (eType) {
        case ADSType_TX:
            // TX falls back to ByteDance and then to Unity. The first network that starts ends the
            // chain, and with the automatic change off no second one is tried.
            if (tx() || !bFallback || byteDance()) return;
            DebugCustom::Log("切换到其他广告");
            unity();
            return;
        case ADSType_ByteDance:
            if (byteDance() || !bFallback) return;
            // Without the hook tx() would return false anyway; the test keeps the log from
            // announcing a switch to a network that is not installed.
            if (hooks.ShowTXAds) {
                DebugCustom::Log("切换到其他广告");
                if (tx()) return;
            }
            DebugCustom::Log("切换到其他广告");
            unity();
            return;
        case ADSType_Unity:
            // Unity has ByteDance as its single fallback; TX is not tried from here.
            if (unity() || !bFallback) return;
            if (hooks.ShowByteDanceAds) {
                DebugCustom::Log("切换到其他广告");
                byteDance();
            }
            return;
        default: return;
    }
}

// ---- after an advert ----

void SystemSettingLogic::OnPlayEnd(bool bSucceed, ADSType adsType) {
    // A failed advert does not restart the cool-down, so it costs the player no new wait.
    // AdsInfoData is told of both outcomes.
    if (bSucceed) Reset(true);
    AdsInfoData.OnPlayEnd(bSucceed, adsType, Now());
}

void SystemSettingLogic::CallBackView(bool bSucceed, ADSType adsType) {
    CMainRole* role = GameMain::MainRole();
    if (!ServerClockSet() || !bSucceed || !role) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Adv_Log>(145);
    if (msg) {
        msg->szAccountName = role->AccountName();
        msg->nAdvType = adsType;
        msg->bNetAdv = m_bNetAdv;
        msg->szGame = CommonDefine::GetBundleID();
        Queue(msg);
    }
    // The counters rise even when no log message could be created. A ByteDance advert raises two:
    // the total, which ReqAdsPlay sends as the play count, and its own.
    GameTaskCountMgr& counters = GameTaskCountMgr::GetInstance();
    counters.SetTaskCount(eResetTaskID_View_All, counters.GetTaskCount(eResetTaskID_View_All) + 1, false);
    if (adsType == ADSType_ByteDance)
        counters.SetTaskCount(eResetTaskID_View_TouTiao, counters.GetTaskCount(eResetTaskID_View_TouTiao) + 1, false);
    // An advert watched for a special function pays with that function instead of silver.
    if (m_eFuncAdsType != FAT_Normal) {
        CheckFuncAds();
        return;
    }
    // This counter is not the one raised above. With a limit of 5, counts of 0 to 4 ask for the
    // money and a count of 5 does not.
    if (counters.GetTaskCount(eResetTaskID_View) < AdsInfoData.TotalRewardCount)
        LogicCommonNet::Instance().ReqAdvertiseMoney(0);
}

void SystemSettingLogic::CheckFuncAds() {
    const CMainRole* role = GameMain::MainRole();
    switch (m_eFuncAdsType) {
        case FAT_AdsBuff:
            if (role && role->IsOpenAdsBuff()) MainProbeLogic::ReqAddAdsBuff();
            break;
        case FAT_AdsReturnCity:
            if (MainProbeLogic* probe = Window<MainProbeLogic>()) probe->ReqReturnMainCity(false, false, false, true);
            break;
        case FAT_AdsReLiveAndReCity:
            if (MainProbeLogic* probe = Window<MainProbeLogic>()) probe->ReqReturnMainCity(true, true, false, true);
            break;
        default: break;
    }
    // The mode returns to normal even when the buff is closed or the probe window does not exist,
    // so the next advert is handled as an ordinary one.
    m_eFuncAdsType = FAT_Normal;
}

void SystemSettingLogic::CallBackViewEx(int32_t nType) {
    if (!ServerClockSet() || !GameMain::MainRole()) return;
    if (nType == 1) MessageTipsLogic::ShowTips(AccountText(eEnumType_ShowAds1));
    if (nType == 2) MessageTipsLogic::ShowTips(AccountText(eEnumType_ShowAds2));
}

void SystemSettingLogic::SendAdsError(ADSType adsType, int32_t nErrorCode, const std::string& strErr) {
    if (!ServerClockSet()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Adv_ErrLog>(146);
    if (!msg) return;
    // The role is optional here: a failure is still reported when none is loaded, just without an
    // account name.
    if (const CMainRole* role = GameMain::MainRole()) msg->szAccountName = role->AccountName();
    msg->nAdvType = adsType;
    msg->bNetAdv = m_bNetAdv;
    msg->szGame = CommonDefine::GetBundleID();
    msg->nErrorCode = nErrorCode;
    msg->SetError(strErr);
    Queue(msg);
}

// ---- the advert reward box ----

void SystemSettingLogic::StartOpenAdvBox() {
    const CommonXML& common = CommonXML::Instance();
    // The limit is tested before the item, so a player who has reached it is told so even without
    // the item. With a maximum of 3, counts of 0 to 2 go on.
    if (TaskCount(eResetTaskID_AdsBox) >= common.m_nAdsBoxMaxCount) {
        MessageTipsLogic::ShowTips(AccountText(eEnumType_AdsBoxMaxCount));
        return;
    }
    if (common.m_nAdsBoxNeedItemID < 1) return;
    CMainRole* role = GameMain::MainRole();
    if (role && role->GetItemCount(common.m_nAdsBoxNeedItemID) >= 1) {
        ReqAdsBox(common.m_nAdsBoxNeedItemID);
        // The button goes off right after the request, which holds back a second click;
        // UpdateCDTime later sets it again from the remaining time.
        SetAdsBoxEnable(false);
        return;
    }
    if (const CItemTable* items = CItemTable::Instance())
        if (const CItemPair* item = items->GetItemPair(common.m_nAdsBoxNeedItemID))
            MessageTipsLogic::ShowTips(FormatComposite(AccountText(eEnumType_NoPackItem), {item->GetItemName(), 1}));
}

void SystemSettingLogic::ReqAdsBox(int32_t nItemID) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqAdsBox>(307);
    if (!msg) return;
    msg->nItemID = nItemID;
    Queue(msg);
}

void SystemSettingLogic::SetAdsBoxEnable(bool bEnable) {
    if (auto obj = Widget("Button_AdvBox"))
        if (auto* button = obj->GetComponent<platform::UIButton>()) button->isEnabled = bEnable;
}

void SystemSettingLogic::UpdateCDTime() {
    const int32_t nCD = CommonXML::Instance().m_nAdsBoxCDTime;
    const auto box = Widget("Button_AdvBox");
    const CMainRole* role = GameMain::MainRole();
    // A cool-down below 1 has to stop here, because it is the divisor of the ratio below.
    if (!box || !box->activeInHierarchy() || nCD < 1 || !role) return;
    const int64_t t = CServerTime::Instance().GetNowTime() - role->GetTime(eRT_ReqAdsBoxTime);
    // With a cool-down of 60 and 45 seconds gone, r is 15 / 60 = 0.25 and the label shows 15. From
    // 60 seconds on, max gives exactly 0, which hides the slider and enables the button, so the
    // comparison with 0 below is reliable.
    const float r = std::max(0.0f, static_cast<float>(nCD - t) / static_cast<float>(nCD));
    if (auto slider = Widget("Slider_CDTime")) {
        slider->SetActive(r > 0.0f);
        if (auto* bar = slider->GetComponent<platform::UISlider>()) bar->value = r;
    }
    // The clamp also covers a request time ahead of the server clock: t is then negative, and the
    // label stays at the full cool-down.
    SetLabel("Value_CDTime", IntToString(static_cast<int32_t>(std::clamp<int64_t>(nCD - t, 0, nCD))));
    SetAdsBoxEnable(r == 0.0f);
}

}  // namespace tolvane
