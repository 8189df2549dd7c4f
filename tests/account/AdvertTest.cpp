/*
 * Exercises the settings window's adverts: when the button may be used, which network an order
 * plays on, how server texts and messages fill the records, and what a watched advert sends. The
 * base fixture puts a role in the world and gives the window a clock that moves only when a test
 * adds to now; functions placed in AdsHooks act as the networks. Two derived fixtures add the
 * message handlers and an open window with a fixed cool-down. Sent reads the queue without
 * emptying it, so a later count in a test includes earlier requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleWindowsFixture.h"
#include "account/Purchase.h"
#include "account/SystemSettingLogic.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/MainProbeLogic.h"
#include "messages/AdvertMessages.h"
#include "messages/AdvertRequests.h"
#include "messages/BinaryMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/TravelRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "testsupport/TableText.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The settings window's advert side over a role in the world, with a run
// clock the test moves and scripted advert networks.
class AdvertTest : public RoleWindowsTest {
protected:
    void SetUp() override {
        RoleWindowsTest::SetUp();
        StartWithRole(eGameState::eGame);
        // The window reads its run time through this function, so a cool-down ends or a pause
        // passes just by raising now, without real waiting.
        SystemSettingLogic::RunClock() = [this] { return now; };
    }

    static SystemSettingLogic& Settings() { return *Window<SystemSettingLogic>(); }
    // Returns the window's live record by reference, so a test can both preset the counters and
    // limits and read what an order made of them.
    static AdsInfo& Info() { return Settings().AdsInfoData; }

    // Every network plays and records where each advert went.
    void InstallNetworks() {
        // A hook's return value says whether its network took the advert. All three return true
        // here, so no order falls back to another network and played shows the first choice.
        AdsHooks& hooks = AdsHooks::Get();
        hooks.ShowAds = [this](const std::string&) {
            played.push_back(ADSType_Unity);
            return true;
        };
        hooks.ShowByteDanceAds = [this](const std::string&, eAdsShowType) {
            played.push_back(ADSType_ByteDance);
            return true;
        };
        hooks.ShowTXAds = [this] {
            played.push_back(ADSType_TX);
            return true;
        };
    }
    // One advert the server orders on nType, finished `fGap` seconds later.
    ADSType PlayOrdered(int32_t nType, bool bForce = false, float fGap = 10.0f) {
        // Emptied for each order, so the size check below means exactly one advert per call. The
        // EXPECT does not stop the helper, which is why the next line still guards against an
        // empty list.
        played.clear();
        Settings().OnAdvertise(nType, bForce, "", "");
        EXPECT_EQ(played.size(), 1u);
        const ADSType eType = played.empty() ? ADSType_UNKNOWN : played.back();
        // Reports the end for the network that really played, not the one ordered, since the
        // window's counters and its next choice depend on it.
        Settings().OnPlayEnd(true, eType);
        // The gap is added after the play, so it is the next order that sees it: a call with 100
        // seconds makes the following play a slow one.
        now += fGap;
        return eType;
    }
    // The text table's entry replaced for a test that reads its slots.
    static void SetText(eString_EnumType eType, const std::string& strText) {
        // Needs the string table that SetUp loads. The entry is overwritten in place, so later
        // lookups of the same id in the test give the new text.
        const CStringPair* pair = CStringTable::Instance()->GetStringPair(eType);
        ASSERT_NE(pair, nullptr);
        const_cast<CStringPair*>(pair)->m_strInfo = strText;
    }
    // The server's time answer has arrived.
    static void SetServerClock() {
        // Code that compares server times needs this first; tests that set a role's time stamps
        // call it before asking for the current time.
        CServerTime::Instance().SetServerTime("Wed Mar 04 10:00:00 2026");
        ASSERT_TRUE(CServerTime::Instance().IsInitedTime());
    }

    float now = 1000.0f;
    std::vector<ADSType> played;
};

// Before any Reset the button stays disabled with the loading text, whatever the clock says. Reset
// then draws the cool-down, here 12 seconds from 1000: at 1012 the button is still closed, at
// 1012.5 it opens and the text is cleared.
TEST_F(AdvertTest, TheButtonWaitsLoadingUntilTheFirstReset) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));
    EXPECT_FALSE(Settings().UpdateAdsCD());
    EXPECT_EQ(Settings().CurAdsStrategyData.Infos, "加载中...");
    EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_Advertise"));

    Settings().AdsStrategyConfigV2.CoolingTimeMin = 12;
    Settings().AdsStrategyConfigV2.CoolingTimeMax = 12;  // max at min gives min
    Settings().Reset(false);
    EXPECT_EQ(Settings().CurAdsStrategyData.CoolingTime, 12);
    now += 12.0f;
    EXPECT_FALSE(Settings().UpdateAdsCD()) << "the cool-down must be passed, not reached";
    now += 0.5f;
    EXPECT_TRUE(Settings().UpdateAdsCD());
    EXPECT_EQ(Settings().CurAdsStrategyData.Infos, "");
    EXPECT_TRUE(driver.IsEnabled("SystemSetting/Button_Advertise"));
}

// The upper bound is exclusive: 10 and 12 can give only 10 or 11. Equal bounds are the exception
// and give the bound itself, as the test above relies on.
TEST_F(AdvertTest, TheRandomCoolDownStaysWithinItsBounds) {
    Settings().AdsStrategyConfigV2.CoolingTimeMin = 10;
    Settings().AdsStrategyConfigV2.CoolingTimeMax = 12;
    for (int i = 0; i < 50; ++i) {
        Settings().Reset(false);
        EXPECT_GE(Settings().CurAdsStrategyData.CoolingTime, 10);
        EXPECT_LT(Settings().CurAdsStrategyData.CoolingTime, 12);
    }
}

TEST_F(AdvertTest, TheDailyByteDanceCapAllowsItsLastPlayThenMovesToTheEngineService) {
    InstallNetworks();
    // The count is compared before the play is added: 3 against a cap of 3 still plays and makes
    // it 4, and 4 is past the cap. The gaps of 100 seconds keep the quick-series rule out of these
    // results.
    Info().TotalByteDanceAdsCounts = 3;
    Info().CurByteDancePlayedCount = 3;
    EXPECT_EQ(PlayOrdered(1, false, 100.0f), ADSType_ByteDance) << "equal to the cap still plays";
    EXPECT_EQ(Info().CurByteDancePlayedCount, 4);
    EXPECT_EQ(PlayOrdered(1, false, 100.0f), ADSType_Unity);
    EXPECT_EQ(PlayOrdered(1, true, 100.0f), ADSType_Unity) << "a forced order keeps the cap";
    // Order type 2 ends on the engine's service as well, although a TX hook is installed.
    EXPECT_EQ(PlayOrdered(2, false, 100.0f), ADSType_Unity);
}

TEST_F(AdvertTest, AQuickSeriesOnByteDanceSendsTheSixthToTheEngineService) {
    InstallNetworks();
    std::vector<ADSType> series;
    // Each play follows the last by 10 seconds and so counts as quick. The first has none before
    // it, so plays two to six bring the count to 5; the sixth changes network and the count
    // returns to 0.
    for (int i = 0; i < 7; ++i) series.push_back(PlayOrdered(1));
    EXPECT_EQ(series, (std::vector<ADSType>{ADSType_ByteDance, ADSType_ByteDance, ADSType_ByteDance, ADSType_ByteDance,
                                            ADSType_ByteDance, ADSType_Unity, ADSType_ByteDance}))
        << "after the engine's service a quick play goes back to ByteDance";
    EXPECT_EQ(Info().ContinuePlayedCount, 0);
}

TEST_F(AdvertTest, APauseDoesNotRestartTheQuickCount) {
    InstallNetworks();
    PlayOrdered(1);
    PlayOrdered(1);
    PlayOrdered(1, false, 100.0f);  // a pause longer than TimeInterval
    // Three plays give a count of 2, because the first follows nothing. The play after the pause
    // leaves it at 2, the next two make 3 and 4, and the fourth play from here reaches 5 and
    // changes network.
    EXPECT_EQ(Info().ContinuePlayedCount, 2);
    EXPECT_EQ(PlayOrdered(1), ADSType_ByteDance) << "the requested network, the count kept";
    EXPECT_EQ(PlayOrdered(1), ADSType_ByteDance);
    EXPECT_EQ(PlayOrdered(1), ADSType_ByteDance);
    EXPECT_EQ(PlayOrdered(1), ADSType_Unity);
}

TEST_F(AdvertTest, AForcedOrderSkipsTheAlternation) {
    InstallNetworks();
    // Unforced orders of type 0 alternate, so the third one goes to ByteDance. The forced order in
    // between would have gone there too, had it not kept the network it asked for.
    EXPECT_EQ(PlayOrdered(0), ADSType_Unity);
    EXPECT_EQ(PlayOrdered(0, true), ADSType_Unity) << "forced";
    EXPECT_EQ(PlayOrdered(0), ADSType_ByteDance) << "not forced: after the engine's service comes ByteDance";
}

TEST_F(AdvertTest, WithoutInstalledNetworksAnOrderedAdvertPlaysNowhereAndNothingIsReported) {
    SetServerClock();
    // Fallback is switched on so that the other networks are open to the order too; with no hook
    // installed, it still ends with neither a play report nor an error report. The message itself
    // counts as handled.
    Info().AutoFailChanger = true;
    Msg_S_C_Ads_Play order;
    order.nAdsType = 1;
    EXPECT_TRUE(Settings().ProcessMsg(&order));
    EXPECT_TRUE(Sent<Msg_C_S_Adv_Log>().empty());
    EXPECT_TRUE(Sent<Msg_C_S_Adv_ErrLog>().empty());
}

TEST_F(AdvertTest, AFailingNetworkFallsBackOnlyWithAutoFailChanger) {
    std::vector<std::string> tried;
    AdsHooks& hooks = AdsHooks::Get();
    // Records the attempt and fails, which is what should set off the fallback. The orders below
    // are forced, so the alternation cannot change which network is tried first.
    hooks.ShowByteDanceAds = [&](const std::string&, eAdsShowType) {
        tried.push_back("byte");
        return false;
    };
    hooks.ShowAds = [&](const std::string&) {
        tried.push_back("unity");
        return true;
    };
    Settings().OnAdvertise(1, true, "Main", "");
    EXPECT_EQ(tried, std::vector<std::string>{"byte"});
    tried.clear();
    Info().AutoFailChanger = true;
    Settings().OnAdvertise(1, true, "Main", "");
    EXPECT_EQ(tried, (std::vector<std::string>{"byte", "unity"}));
    tried.clear();
    // AutoFailChanger is still on here, so an unknown type does not fall back to a working network
    // either.
    Settings().OnAdvertise(3, true, "Main", "");
    EXPECT_TRUE(tried.empty()) << "an unknown network plays nothing";
}

TEST_F(AdvertTest, TheAdvertCoolDownTipShowsTheTimeLeftAndAFunctionAdvertSkipsIt) {
    SetServerClock();
    SetText(eEnumType_AdsBuffCDTime, "冷却{0}");
    // The cool-down is in minutes and the role's time stamp in seconds. With 30 minutes and an
    // advert 600 seconds ago, 1800 - 600 = 1200 seconds remain, shown as 00:20:00.
    Settings().m_pAdsInfoDataEx.nAdsCDTime = 30;
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    Role().SetTime_Server(eRT_LastAdsTime, lNow - 600);
    CommonXML::Instance().m_nAdsDaysQuestID = 5;
    GameQuestMgr::GetInstance().SetQuest_Server(5, GameQuestMgr::kDoneCount);  // free days running

    // An ordinary advert: the free-days reward instead of an advert.
    Settings().Button_AdvertiseOnButtonClick();
    EXPECT_EQ(Sent<Msg_C_S_ReqAdsDaysReward>().size(), 1u);
    EXPECT_TRUE(Sent<Msg_C_S_Ads_ReqPlay1>().empty());

    // With the free-days quest no longer done, the same tap gets as far as the cool-down, which
    // shows its tip and sends nothing.
    GameQuestMgr::GetInstance().SetQuest_Server(5, 0);
    Settings().Button_AdvertiseOnButtonClick();
    EXPECT_EQ(MessageTipsLogic::LastTips(), "冷却00:20:00");
    EXPECT_TRUE(Sent<Msg_C_S_Ads_ReqPlay1>().empty());

    // Both obstacles are in place again, the free days and the running cool-down, yet a function
    // advert passes them. Its request names the function and carries today's count of viewed
    // adverts, set to 7 here.
    GameQuestMgr::GetInstance().SetQuest_Server(5, GameQuestMgr::kDoneCount);
    Settings().m_eFuncAdsType = FAT_AdsBuff;
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_View_All, 7);
    Settings().Button_AdvertiseOnButtonClick();
    const auto sent = Sent<Msg_C_S_Ads_ReqPlay1>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->szType, "Buff");
    EXPECT_EQ(sent[0]->nPlayCount, 7);
    EXPECT_EQ(Sent<Msg_C_S_ReqAdsDaysReward>().size(), 1u) << "no second free-days request";
}

TEST_F(AdvertTest, ARemainderOfManyHoursKeepsEveryHour) {
    SetServerClock();
    SetText(eEnumType_AdsBuffCDTime, "{0}");
    Settings().m_pAdsInfoDataEx.nAdsCDTime = 30 * 60;  // 30 hours
    // 30 hours are 108000 seconds; less 59 that leaves 107941, which is 29 hours, 59 minutes and 1
    // second. The hours must not wrap at 24.
    Role().SetTime_Server(eRT_LastAdsTime, CServerTime::Instance().GetNowTime() - 59);
    EXPECT_FALSE(Settings().IsCanViewAds());
    EXPECT_EQ(MessageTipsLogic::LastTips(), "29:59:01");
}

TEST_F(AdvertTest, TheServerSettingsTextFillsTheRecord) {
    // Preset to a value the text does not contain, so that a silver amount of 8 can only have come
    // from here.
    CommonXML::Instance().m_nSystemView = 8;
    // Parts are split by a bar and their numbers by a star. Part 3 gives the quick-play limit and
    // its interval, 3 and 90; the parts after it pair a network with its daily cap, so 1*20 sets
    // the ByteDance cap and 2*99 leaves it alone.
    Settings().ParseVersionByServerContorl("0|1|40|3*90|1*20|2*99");
    EXPECT_FALSE(Info().UseAdsStragies);
    EXPECT_TRUE(Info().AutoFailChanger);
    EXPECT_EQ(Info().TotalRewardCount, 40);
    EXPECT_EQ(Info().TotalRewardSilver, 8) << "one number in part 2: the silver from m_nSystemView";
    EXPECT_EQ(Info().ChangeTypeCountLimit, 3);
    EXPECT_FLOAT_EQ(Info().TimeInterval, 90.0f);
    EXPECT_EQ(Info().TotalByteDanceAdsCounts, 20);

    // Here part 2 has both numbers, so the silver is 6 and the fallback value is not used. Parsing
    // stops at the bad part: what came before it is kept, and the 1*5 behind it is never applied.
    Settings().ParseVersionByServerContorl("1|0|30*6|bad|1*5");
    EXPECT_TRUE(log.Contains("ads cfg err! bad"));
    EXPECT_EQ(Info().TotalRewardCount, 30);
    EXPECT_EQ(Info().TotalRewardSilver, 6);
    EXPECT_EQ(Info().ChangeTypeCountLimit, 3) << "stopped at part 3";
    EXPECT_EQ(Info().TotalByteDanceAdsCounts, 20);

    Settings().ParseVersionByServerContorl("1|1|2");
    EXPECT_EQ(Info().TotalRewardCount, 30) << "fewer than 4 parts change nothing";
}

TEST_F(AdvertTest, TheStrategyTextFillsTheFieldsItHas) {
    // A reference to the live settings, so the checks below see each new parse; the copy named
    // before is what stays fixed for comparison.
    AdsStrategyConfig& c = Settings().AdsStrategyConfigV2;
    Settings().ParseAdsStrategyConfig("0*1*2*3*4*5*6*7*8");  // through the control message below
    const AdsStrategyConfig before = c;

    Msg_S_C_Control_ModelEX control;
    // Creates the message's inner data, which must exist before its fields can be written.
    control.control.emplace();
    control.control->m_nIndex = 1204;
    // The parts go to the fields in order, but the ninth, 9, is the explore map's cool-down and
    // the tenth, 8, the required login days. The last two, 50 and 51, do not show up in any of the
    // three fields checked at the end.
    control.control->m_szPerate = "1*11*31*12*32*4*6*7*9*8*50*51";
    ASSERT_TRUE(Role().OnMsgAckControl_ModelEx(&control));
    EXPECT_TRUE(c.AutoLoadAds);
    EXPECT_EQ(c.CoolingTimeMin, 11);
    EXPECT_EQ(c.CoolingTimeMax, 31);
    EXPECT_EQ(c.MainRedPointTimeMin, 12);
    EXPECT_EQ(c.MainRedPointTimeMax, 32);
    EXPECT_EQ(c.MainRedPointCntCompare, 4);
    EXPECT_EQ(c.MainAverageCntCompare, 6);
    EXPECT_EQ(c.RedPointBLevelCompare, 7);
    EXPECT_EQ(c.ExploreMapRedpointCDTime, 9);
    EXPECT_EQ(c.MainRedPointLoginDaysRequire, 8);
    // The explore map's cool-down is also copied to the shared advert buff data, so the two must
    // stay equal after a parse.
    EXPECT_EQ(LogicCommon::Instance().m_sAdsBuffData.nAdsBuff_CDTime, 9);
    EXPECT_EQ(c.Server_MainRedPoint_ReqECPMTimeInterval, before.Server_MainRedPoint_ReqECPMTimeInterval);
    EXPECT_EQ(c.Server_MainRedPoint_SendPercent, 20);
    EXPECT_EQ(c.MannualReqAdsInterval, 10);

    Settings().ParseAdsStrategyConfig("5*5*5*5*5*5*5*5");
    EXPECT_EQ(c.CoolingTimeMin, 11) << "fewer than 9 parts change nothing";
}

TEST_F(AdvertTest, ThePlayEndAnswerCountsOnlyTheMainAdvertAndAdvertInitKeepsTheNetworkFlag) {
    Msg_S_C_Ack_OnAdsPlayEnd end;
    // An answer for another kind of advert must leave the main advert's count at 0 and its
    // interval at the starting 1, although it carries values for both.
    end.szAdsType = "Buff";
    end.nMainTodayAdsCnt = 4;
    end.nRedPointTimeInterval = 9;
    Settings().ProcessMsg(&end);
    EXPECT_EQ(Settings().AdsPlayerInfo.MainTodayAdsCnt, 0);
    EXPECT_EQ(Settings().AdsPlayerInfo.MainRedPointTimeInterval, 1);
    end.szAdsType = "Main";
    Settings().ProcessMsg(&end);
    EXPECT_EQ(Settings().AdsPlayerInfo.MainTodayAdsCnt, 4);
    EXPECT_EQ(Settings().AdsPlayerInfo.MainRedPointTimeInterval, 9);

    Msg_S_C_Adv_Init init;
    // The type is not a known network, which is logged as an error, but the network flag in the
    // same message is still stored and the message counts as handled.
    init.nAdvType = 5;
    init.bNetAdv = 1;
    EXPECT_TRUE(Settings().ProcessMsg(&init));
    EXPECT_TRUE(log.Contains("ADSType Error"));
    EXPECT_EQ(Settings().m_bNetAdv, 1);
}

TEST_F(AdvertTest, TheRewardBoxAsksOnlyWithTheKeyItemAndOpensWhenItsCoolDownEnds) {
    CommonXML& common = CommonXML::Instance();
    common.m_nAdsBoxMaxCount = 3;
    common.m_nAdsBoxNeedItemID = 999999;  // no such item in the bags
    Settings().StartOpenAdvBox();
    EXPECT_TRUE(Sent<Msg_C_S_ReqAdsBox>().empty());

    // Today's count has reached the maximum of 3. The key item is still missing, so the tip shows
    // that the count is tested before the item.
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_AdsBox, 3);
    Settings().StartOpenAdvBox();
    EXPECT_EQ(MessageTipsLogic::LastTips(), "AdsBoxMaxCount");
    EXPECT_TRUE(Sent<Msg_C_S_ReqAdsBox>().empty());

    // The cool-down bar over a shown window.
    SetServerClock();
    common.m_nAdsBoxCDTime = 100;
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));
    const struct {
        int64_t lAgo;
        bool bEnabled;
        // Seconds left of a 100 second cool-down. 40 seconds ago leaves 60; at exactly 100 the box
        // opens, unlike the advert button, which needs more than its time; 500 stops at 0. A
        // request stamped 50 seconds ahead would leave 150 and is held to 100.
        const char* left;
    } kCases[] = {{40, false, "60"}, {100, true, "0"}, {500, true, "0"}, {-50, false, "100"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lAgo);
        Role().SetTime_Server(eRT_ReqAdsBoxTime, lNow - c.lAgo);
        Settings().UpdateCDTime();
        EXPECT_EQ(driver.IsEnabled("SystemSetting/Button_AdvBox"), c.bEnabled);
        EXPECT_EQ(driver.IsActive("SystemSetting/Slider_CDTime"), !c.bEnabled);
        EXPECT_EQ(driver.LabelText("SystemSetting/Value_CDTime"), c.left);
    }
}

TEST_F(AdvertTest, AWatchedAdvertIsReportedCountedAndRewarded) {
    SetServerClock();
    // This flag is copied into the play report. The advert kind is still the ordinary one, so the
    // view also asks for the daily reward.
    Settings().m_bNetAdv = 1;
    Settings().CallBackView(true, ADSType_ByteDance);
    const auto logs = Sent<Msg_C_S_Adv_Log>();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->nAdvType, ADSType_ByteDance);
    EXPECT_EQ(logs[0]->bNetAdv, 1);
    // One ByteDance view raises two counts, the one for all networks and the one for its own.
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_View_All), 1);
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_View_TouTiao), 1);
    EXPECT_EQ(Sent<Msg_C_S_AdvertiseMoney>().size(), 1u);

    Settings().CallBackView(false, ADSType_Unity);
    EXPECT_EQ(Sent<Msg_C_S_Adv_Log>().size(), 1u) << "a failed advert is not reported";

    // An error text of 300 characters is cut to 254 before it is sent.
    Settings().SendAdsError(ADSType_Unity, 7, std::string(300, 'e'));
    const auto errors = Sent<Msg_C_S_Adv_ErrLog>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->nErrorCode, 7);
    EXPECT_EQ(errors[0]->szError.size(), 254u);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(AdvertTest, TheBoxRequestGoesOutOnlyWithTheKeyItemInTheBags) {
    CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    ASSERT_NE(items, nullptr);
    // Gives the item table one row with id 1001. The role needs it to receive the item later, and
    // the missing-item tip needs it now.
    ASSERT_TRUE(TableText(49).Row({{0, "1001"}, {4, "Material"}, {17, "10"}}).LoadInto(*items));
    CommonXML::Instance().m_nAdsBoxMaxCount = 3;
    CommonXML::Instance().m_nAdsBoxNeedItemID = 1001;
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));

    Settings().StartOpenAdvBox();
    EXPECT_TRUE(Sent<Msg_C_S_ReqAdsBox>().empty());
    EXPECT_EQ(MessageTipsLogic::LastTips(), "NoPackItem") << "the item is known: the missing-item tip";
    EXPECT_TRUE(driver.IsEnabled("SystemSetting/Button_AdvBox"));

    // AddItemByID answers -1 when the item could not be added; going on would only repeat the
    // missing-item case.
    ASSERT_NE(Role().AddItemByID(1001, 1, ePackType::eType_Pack, true, 0, false), -1);
    Settings().StartOpenAdvBox();
    const auto sent = Sent<Msg_C_S_ReqAdsBox>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nItemID, 1001);
    // The request closes the button, so a second tap cannot send another one before AckAdsBox
    // opens it again.
    EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_AdvBox")) << "until the server answers";
    Settings().AckAdsBox();
    EXPECT_TRUE(driver.IsEnabled("SystemSetting/Button_AdvBox"));
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// The window's two advert buttons, tapped: the advert (here the free-days
// reward it asks for while free days run) and the reward box.
TEST_F(AdvertTest, TheAdvertAndTheRewardBoxButtonsAnswerTheirTaps) {
    SetServerClock();
    CommonXML::Instance().m_nAdsDaysQuestID = 5;
    // The quest is done, so free days are running and the advert tap below sends the reward
    // request in place of an advert request.
    GameQuestMgr::GetInstance().SetQuest_Server(5, GameQuestMgr::kDoneCount);
    CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(TableText(49).Row({{0, "1001"}, {4, "Material"}, {17, "10"}}).LoadInto(*items));
    CommonXML::Instance().m_nAdsBoxMaxCount = 3;
    CommonXML::Instance().m_nAdsBoxNeedItemID = 1001;
    ASSERT_NE(Role().AddItemByID(1001, 1, ePackType::eType_Pack, true, 0, false), -1);
    // With the role's advert switch on, the button is visible and can be tapped; the check after
    // opening makes sure of that first.
    Role().SetIsOpenAds(true);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));
    ASSERT_TRUE(driver.IsActive("SystemSetting/Button_Advertise"));

    ASSERT_TRUE(driver.Click("SystemSetting/Button_Advertise"));
    EXPECT_EQ(Sent<Msg_C_S_ReqAdsDaysReward>().size(), 1u);
    ASSERT_TRUE(driver.Click("SystemSetting/Button_AdvBox"));
    const auto box = Sent<Msg_C_S_ReqAdsBox>();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->nItemID, 1001);
    EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_AdvBox")) << "until the server answers";
}

TEST_F(AdvertTest, TheHubsAnswersReachTheAdvertSide) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));
    // Puts the button in the state a sent request leaves it in, so each answer's effect can be
    // seen: result 2 keeps it disabled, result 0 enables it.
    Settings().SetAdsBoxEnable(false);
    Msg_S_C_Ack_AdsBox box;
    box.m_nResult = 2;
    LogicCommonNet::Instance().AckAdsBox(&box);
    EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_AdvBox")) << "a refusal keeps it";
    box.m_nResult = 0;
    LogicCommonNet::Instance().AckAdsBox(&box);
    EXPECT_TRUE(driver.IsEnabled("SystemSetting/Button_AdvBox"));

    // The daily reset reloads today's video-platform plays.
    Info().CurByteDancePlayedCount = 30;
    // The counter was put at 30 while the task counts hold no such plays, so the 0 afterwards
    // shows that it was read again from them.
    MSG_S_C_AckSetResetTaskCount reset;
    LogicCommonNet::Instance().OnMsgAckSetResetTaskCount(&reset);
    EXPECT_EQ(Info().CurByteDancePlayedCount, 0);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// The advert messages as the server's router hands them over.
class AdvertRouterTest : public AdvertTest {
protected:
    void SetUp() override {
        AdvertTest::SetUp();
        // Registers the window's message handlers, which Route needs in order to reach the window
        // through the message code.
        SystemSettingLogic::InstallMsgHandlers();
    }
    // Writes the code into the message head before handing the message over, since a message built
    // in a test has not come through the network. The result tells whether a handler took it.
    template <class T>
    static bool Route(T& msg, int32_t nCode) {
        msg.m_sMsgHead.SetMsgType(nCode);
        return JasonMsgProcess::GetInstance().ProcessJasonMsg(msg);
    }
};

TEST_F(AdvertRouterTest, AnOrderedAdvertPlaysOnItsNetworkAndWithoutNetworksNowhere) {
    SetServerClock();
    Info().AutoFailChanger = true;
    Msg_S_C_Ads_Play order;
    order.nAdsType = 1;
    EXPECT_TRUE(Route(order, 2711));
    EXPECT_TRUE(Sent<Msg_C_S_Adv_Log>().empty()) << "nothing installed: no advert, no report";

    // The earlier order without networks leaves nothing behind that blocks this one: the same
    // message now plays once, on ByteDance.
    InstallNetworks();
    EXPECT_TRUE(Route(order, 2711));
    EXPECT_EQ(played, std::vector<ADSType>{ADSType_ByteDance});
}

TEST_F(AdvertRouterTest, TheStatisticsAnswerFillsThePlayerRecordAndReachesTheComponent) {
    std::vector<AdsUserInfo> heard;
    AdsHooks::Get().AdsUserInfoCallback = [&](const AdsUserInfo& info) { heard.push_back(info); };
    SystemSettingLogic::LocalClock() = [] { return int64_t{1'800'000'000}; };
    Msg_S_C_Ack_AdsUserInfo info;
    info.nRedPointTimeInterval = 7;
    info.nMainAverageCntAllDays = 2;
    // The two counts of today differ on purpose: the 4 below ends up in MainTotalAdsCnt, while
    // this 9 is not taken over at all.
    info.nMainTodayAdsCnt = 9;
    info.nTodayAdsCnt = 4;
    info.nBLevel = 3;
    info.nTotalLoginDays = 12;
    EXPECT_TRUE(Route(info, 1343));
    const AdsUserInfo& record = Settings().AdsPlayerInfo;
    EXPECT_EQ(record.MainLastPlayTime, 1'800'000'000) << "no last play: the local now";
    EXPECT_EQ(record.MainRedPointTimeInterval, 7);
    EXPECT_EQ(record.MainAverageCntAllDays, 2);
    EXPECT_EQ(record.MainTotalAdsCnt, 4);
    EXPECT_EQ(record.MainTodayAdsCnt, 0) << "left to the play-end answer";
    EXPECT_EQ(record.BLevel, 3);
    EXPECT_EQ(record.TotalLoginDays, 12);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].TotalLoginDays, 12);

    // A last play time sent by the server replaces the local one. The record is a reference into
    // the window, so it shows the second answer without being fetched again.
    info.lLastPlayTime = 1'700'000'000;
    EXPECT_TRUE(Route(info, 1343));
    EXPECT_EQ(record.MainLastPlayTime, 1'700'000'000);

    Msg_S_C_Send_AdsDataInfo attribution;
    EXPECT_TRUE(Route(attribution, 2311)) << "answered with or without the payment object";
}

TEST_F(AdvertRouterTest, TheAdvertDataOfMessage2715ReachesTheComponent) {
    std::vector<std::string> texts;
    // The component takes three texts, so the message's fourth, szDataEx2, does not reach it.
    AdsHooks::Get().ParsedAdsData = [&](const std::string& a, const std::string& b, const std::string& c) {
        texts = {a, b, c};
    };
    Msg_S_C_Ads_ParameterEx data;
    data.szData = "d";
    data.szDataEx = "e";
    data.szDataEx1 = "c1";
    data.szDataEx2 = "c2";
    EXPECT_TRUE(data.ProcessMsg());
    EXPECT_EQ(texts, (std::vector<std::string>{"d", "e", "c1"}));
}

// The red points over an enabled advert button; each case starts from a
// fresh cool-down that has just run out.
class AdvertRedPointTest : public AdvertTest {
protected:
    void SetUp() override {
        AdvertTest::SetUp();
        ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));
        // Equal bounds make each cool-down exactly 10 seconds, so adding 11 to the run clock gets
        // past it without depending on the random draw.
        Settings().AdsStrategyConfigV2.CoolingTimeMin = 10;
        Settings().AdsStrategyConfigV2.CoolingTimeMax = 10;
        // A second clock beside now: the wait since the last main advert is measured in local
        // time, the button's cool-down in run time. Moving one does not move the other.
        SystemSettingLogic::LocalClock() = [this] { return localNow; };
    }
    // The point's own flag: the advert button itself stays hidden here.
    bool RedTipsShown() {
        // Reads the sprite's own flag and not whether it can be seen, which would also depend on
        // its parents. A sprite that is not found counts as not shown.
        auto tips = driver.Find("SystemSetting/Button_Advertise/Sprite_RedTips");
        return tips && tips->activeSelf();
    }

    int64_t localNow = 1'800'000'000;
};

TEST_F(AdvertRedPointTest, TheMainRedPointIsForFrequentLowSpendingPlayersAfterTheWait) {
    // The rows sit on either side of each bar: 5 login days are enough and 4 are not, while
    // purchase level 5, average 5 and today's count 3 are already too many. The wait must be
    // passed, so 60 seconds fail and 61 succeed. A server hint lifts the wait and today's count,
    // but not the login days.
    const struct {
        const char* what;
        int32_t nLoginDays, nBLevel, nAverage, nToday;
        int64_t lSecondsAgo;
        bool bServerHint, bShown;
    } kCases[] = {
        {"every test passed", 5, 4, 4, 2, 121, false, true},
        {"too few login days", 4, 0, 0, 0, 600, false, false},
        {"purchase level at the bar", 5, 5, 0, 0, 600, false, false},
        {"daily average at the bar", 5, 0, 5, 0, 600, false, false},
        {"today's count at the bar", 5, 0, 0, 3, 600, false, false},
        {"exactly the interval is not past it", 5, 0, 0, 0, 60, false, false},
        {"a second past the interval", 5, 0, 0, 0, 61, false, true},
        {"the server's hint skips the wait", 5, 0, 0, 0, 0, true, true},
        {"the hint also lights it past today's count", 5, 0, 0, 3, 0, true, true},
        {"the hint still needs the login days", 4, 0, 0, 0, 0, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Takes away the point lit by the previous row, so a true result can only come from this
        // one. The 11 seconds added afterwards run out the new cool-down.
        Settings().Reset(false);
        EXPECT_FALSE(RedTipsShown()) << "a reset clears it";
        now += 11.0f;
        AdsUserInfo& info = Settings().AdsPlayerInfo;
        info.TotalLoginDays = c.nLoginDays;
        info.BLevel = c.nBLevel;
        info.MainAverageCntAllDays = c.nAverage;
        info.MainTodayAdsCnt = c.nToday;
        // Counted back from the local clock, so moving the run clock above has no influence on the
        // wait.
        info.MainLastPlayTime = localNow - c.lSecondsAgo;
        Settings().CurAdsStrategyData.ServerShowMainRedTipsPoint = c.bServerHint;
        Settings().UpdateAdsStateByStrategy();
        EXPECT_EQ(Settings().CurAdsStrategyData.ShowMainRedTipsPoint, c.bShown);
        EXPECT_EQ(RedTipsShown(), c.bShown);
        if (c.bShown) {
            EXPECT_FALSE(Settings().CurAdsStrategyData.ServerShowMainRedTipsPoint) << "the hint is used up";
        }
    }
}

TEST_F(AdvertRedPointTest, TheServerHintEndsTheCoolDownAtOnceAndEnablesTheAdvertButton) {
    Settings().AdsPlayerInfo.TotalLoginDays = 5;
    Settings().Reset(false);
    EXPECT_FALSE(Settings().UpdateAdsCD());
    EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_Advertise"));

    Msg_S_C_Ack_OnServerShowRedPoint hint;
    // The message's arrival is the hint. The flag is false here, and the cool-down still drops to
    // 0 and the point lights up, with the run clock not moved at all.
    hint.bShow = false;  // not consulted
    Settings().ProcessMsg(&hint);
    Settings().UpdateAdsStateByStrategy();
    EXPECT_EQ(Settings().CurAdsStrategyData.CoolingTime, 0);
    EXPECT_TRUE(driver.IsEnabled("SystemSetting/Button_Advertise"));
    EXPECT_TRUE(RedTipsShown());
}

TEST_F(AdvertRedPointTest, TheExplorePointFollowsTheBuffAndTheDoubledRewardNeedsBothFlags) {
    SetServerClock();
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    const struct {
        bool bSwitch;
        int64_t lEndIn;
        // The point is hidden only while the switch is on and the buff's end lies ahead. An end at
        // this very second counts as over, and with the switch off the remaining 600 seconds do
        // not matter.
        bool bShown;
    } kCases[] = {{false, 600, true}, {true, 600, false}, {true, 0, true}, {true, -5, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lEndIn);
        Role().SetIsOpenAdsBuff(c.bSwitch);
        Role().SetTime_Server(eRT_AdsBuffEndTime, lNow + c.lEndIn);
        Settings().UpdateExploreMapAdsRedPoint();
        EXPECT_EQ(Settings().CurAdsStrategyData.ShowProbRedPoint, c.bShown);
    }

    // Runs out the cool-down first, which clears the text. ExtraEarn is then the only thing that
    // differs between the two calls below.
    Settings().Reset(false);
    now += 11.0f;
    ASSERT_TRUE(Settings().UpdateAdsCD());
    Settings().UpdateAdsExtraMoney();
    EXPECT_EQ(Settings().CurAdsStrategyData.Infos, "") << "nothing sets ExtraEarn by itself";
    Settings().CurAdsStrategyData.ExtraEarn = true;
    Settings().UpdateAdsExtraMoney();
    EXPECT_EQ(Settings().CurAdsStrategyData.Infos, "双倍收益");
}

TEST_F(AdvertTest, AWatchedFunctionAdvertGetsItsEffectThenAdvertsAreOrdinaryAgain) {
    SetServerClock();
    // nBuff and nReturn are the numbers of buff and return-to-city requests expected for each
    // kind. The buff is asked for only with the role's switch on, reviving adds the death and
    // silver flags to the return, and the task advert sends neither.
    const struct {
        eFuncAdsType eType;
        bool bBuffSwitch;
        int nBuff, nReturn;
        bool bDie, bSilver;
    } kCases[] = {
        {FAT_AdsBuff, true, 1, 0, false, false},        {FAT_AdsBuff, false, 0, 0, false, false},
        {FAT_AdsReturnCity, false, 0, 1, false, false}, {FAT_AdsReLiveAndReCity, false, 0, 1, true, true},
        {FAT_AdsTask, true, 0, 0, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.eType));
        // Sent counts everything still queued, so the requests of the previous row have to go
        // before this one is counted.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        Role().SetIsOpenAdsBuff(c.bBuffSwitch);
        Settings().m_eFuncAdsType = c.eType;
        Settings().CallBackView(true, ADSType_Unity);
        EXPECT_EQ(Sent<Msg_C_S_Req_AdsBuff>().size(), static_cast<size_t>(c.nBuff));
        const auto back = Sent<Msg_C_S_ReturnMainCity>();
        ASSERT_EQ(back.size(), static_cast<size_t>(c.nReturn));
        if (!back.empty()) {
            EXPECT_EQ(back[0]->bDie, c.bDie);
            EXPECT_EQ(back[0]->bUseSilver, c.bSilver);
            EXPECT_FALSE(back[0]->bStuck);
            EXPECT_TRUE(back[0]->bAds);
        }
        EXPECT_TRUE(Sent<Msg_C_S_AdvertiseMoney>().empty()) << "no daily reward for a function advert";
        EXPECT_EQ(Settings().m_eFuncAdsType, FAT_Normal);
    }
}

TEST_F(AdvertTest, WorldEntryReloadsTodaysByteDancePlaysWhileThePaymentObjectExists) {
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_View_TouTiao, 12);
    Info().CurByteDancePlayedCount = 40;
    // The stored count is 12 and the window's is 40, so it is easy to tell whether entering the
    // world has loaded it. The first entry does not; the same call does once the payment object
    // has been created.
    Role().EnterWorld(false);
    EXPECT_EQ(Info().CurByteDancePlayedCount, 40) << "no payment object";
    Purchase::CreatePurchaseObject();
    Role().EnterWorld(false);
    EXPECT_EQ(Info().CurByteDancePlayedCount, 12);
}

}  // namespace
}  // namespace tolvane::test
