/*
 * Checks what the analytics forwarders, the attribution reporter and the advert start-up pass on,
 * using recording callbacks, a scripted native library and the captured log. DataAnalyst hands its
 * events to callbacks set by the tests, while TouTiaoAds depends on QuonSdk::AdvtisePlatform and
 * leaves two traces: calls in the library and lines in Events(). The purchase tests enter through
 * VPRcLogic, so they also cover the path from a purchase result to both reporters. The start-up
 * test needs its order kept: create the platform objects, run a frame, then run the init
 * callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "account/ByteDanceAds.h"
#include "account/DataAnalyst.h"
#include "account/TapTapData.h"
#include "account/TouTiaoAds.h"
#include "features/shops/VPRcLogic.h"
#include "messages/ShopMessages.h"
#include "platform/SceneObjects.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class AnalyticsTest : public SdkTest {
protected:
    // Every analytics forwarder once, with values of its own.
    static void SendEveryEvent() {
        // Seven calls, one for each of the seven callbacks set in the test that counts them. A new
        // forwarder needs a call here, a callback there and a higher expected count.
        DataAnalyst& a = DataAnalyst::GetInstance();
        a.GAOnGameEvent("e", "l");
        a.GAOnGameEventAttribute("e", {{"k", "v"}});
        a.GAOnGameEventAttributeValue("e", {{"k", "v"}}, 3);
        a.GABEvent(1.0, 1, "i", 1, 2.0);
        a.GAUseEvent("i", 1, 2.0);
        a.GAProfileSignIn("u", "c");
        a.GARewardEvent("i", 1, 2.0, 1);
    }
    // Every attribution event once.
    static void ReportEveryAttribution() {
        // Eight calls with distinct values, so each line in Events() can be traced to its call.
        // Changing a value means changing the expected lists too.
        TouTiaoAds::TTADS_Init("app", "toutiao", true, true);
        TouTiaoAds::TTADS_SetUserID("1");
        TouTiaoAds::TTADS_CreateGameRole("2");
        TouTiaoAds::TTADS_Register();
        TouTiaoAds::TTADS_Purchase("iap", "Pack", "3", 1, "wx", 6, 60);
        TouTiaoAds::TTADS_UpdateLevel("4");
        TouTiaoAds::TTADS_CustomMsg("m");
        TouTiaoAds::TTADS_OnFocus("f");
    }
};

TEST_F(AnalyticsTest, EventNamesAndTheDroppedEventsWithoutCallbacks) {
    const DataAnalyst& a = DataAnalyst::GetInstance();
    EXPECT_EQ(a.GetEventName(DataAnalyst::e_BSucced), "BuySucceed");
    EXPECT_EQ(a.GetEventName(DataAnalyst::e_Consume), "Consume");
    EXPECT_EQ(a.GetEventName(DataAnalyst::e_ClickedB), "ClickedPay");
    EXPECT_EQ(a.GetEventName(DataAnalyst::e_ClickedBSuc), "ClickedPaySuc");
    SendEveryEvent();
    // With no callback set, an event is dropped quietly and must not leave an error in the log.
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());

    // One shared counter for all callbacks: it proves the total of seven, not which callback ran.
    int reached = 0;
    DataAnalyst::SetGameEventCallBack([&reached](const std::string&, const std::string&) { ++reached; });
    DataAnalyst::SetGameAttrEventCallBack(
        [&reached](const std::string&, const DataAnalyst::Attributes&) { ++reached; });
    DataAnalyst::SetGameAttrValueEventCallBack(
        [&reached](const std::string&, const DataAnalyst::Attributes&, int32_t) { ++reached; });
    DataAnalyst::SetBEventCallBack([&reached](double, int32_t, const std::string&, int32_t, double) { ++reached; });
    DataAnalyst::SetUseEventCallBack([&reached](const std::string&, int32_t, double) { ++reached; });
    DataAnalyst::SetLoginEventCallBack([&reached](const std::string&, const std::string&) { ++reached; });
    DataAnalyst::SetRewardEventCallBack([&reached](const std::string&, int32_t, double, int32_t) { ++reached; });
    SendEveryEvent();
    EXPECT_EQ(reached, 7);
}

TEST_F(AnalyticsTest, OnlyTheTouTiaoBuildReportsAttribution) {
    OnPhone();
    // On these platforms nothing may be left behind, neither a library call nor a line in
    // Events().
    for (const AdvertisePlatform other : {eKuaiShou, eBaiDu, eNULL}) {
        QuonSdk::AdvtisePlatform = other;
        ReportEveryAttribution();
    }
    EXPECT_TRUE(library->calls.empty());
    EXPECT_TRUE(TouTiaoAds::Events().empty());

    QuonSdk::AdvtisePlatform = eTouTiao;
    ReportEveryAttribution();
    // Four of the eight calls reach the library. The user ID, role, level and focus reports show
    // up only in Events().
    EXPECT_EQ(library->Methods(),
              (std::vector<std::string>{"TTADS_Init", "TTADS_Register", "TTADS_Purchase", "TTADS_CustomMsg"}));
    EXPECT_EQ(library->Find("TTADS_Init")->args, (std::vector<std::string>{"<activity>", "<context>", "1"}));
    // The last argument of the purchase call, 60, is not handed on: the list ends with the price
    // of 6.
    EXPECT_EQ(library->Find("TTADS_Purchase")->args,
              (std::vector<std::string>{"<activity>", "iap", "Pack", "3", "1", "wx", "6"}));
    // These lines are compared character by character, so spelling, spaces and the leading blank
    // before TTADS_UpdateLevel all count.
    EXPECT_EQ(TouTiaoAds::Events(),
              (std::vector<std::string>{"TTADS_Init app", "TTADS_SetUserID 1", "TTADS_CreateGameRolee 2",
                                        "TTADS_Register wx", "TTADS_Purchase Pack 6", " TTADS_UpdateLevel 4",
                                        "TTADS_CustomMsg m", "TTADS_OnFocus f"}));
}

TEST_F(AnalyticsTest, APurchaseReportLogsItsStepsBeforeThePlatformCheck) {
    QuonSdk::AdvtisePlatform = eNULL;
    TouTiaoAds::TTADS_Purchase("iap", "Pack", "3", 1, "wx", 6, 60);
    const auto texts = log.Texts();
    // Both texts end in two spaces, and std::find compares whole strings, so trimming the log text
    // would fail here.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "pre OrderID  "), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "FinishPurchase  "), texts.end());
    EXPECT_TRUE(TouTiaoAds::Events().empty());
}

TEST_F(AnalyticsTest, ASucceededPackIsReportedInWholeYuanAndARestoreNotAtAll) {
    // The price of 6.5 is chosen to show the loss of the fraction: the int32_t value of BuySucceed
    // arrives as 6.
    Diamonds({{9, "Pack 65", "6.5", 65, "p65"}});
    std::vector<std::string> seen;
    DataAnalyst::SetGameAttrEventCallBack([&seen](const std::string& id, const DataAnalyst::Attributes& a) {
        // at(0) throws on an empty list, so this event must carry at least one attribute.
        seen.push_back(id + " " + a.at(0).first + "=" + a.at(0).second);
    });
    DataAnalyst::SetGameAttrValueEventCallBack(
        [&seen](const std::string& id, const DataAnalyst::Attributes& a, int32_t value) {
            std::string line = id;
            for (const auto& [k, v] : a) line += " " + k + "=" + v;
            seen.push_back(line + " " + std::to_string(value));
        });
    DataAnalyst::SetBEventCallBack(
        [&seen](double cash, int32_t channel, const std::string& item, int32_t amount, double price) {
            // The casts cut both doubles to whole numbers for a readable line, so the pay line
            // alone would not show whether a fraction was passed.
            seen.push_back("pay " + std::to_string(static_cast<int>(cash)) + " " + std::to_string(channel) + " " +
                           item + " " + std::to_string(amount) + " " + std::to_string(static_cast<int>(price)));
        });

    // The restore runs first, while the list is still empty; after the real purchase its silence
    // could not be told apart.
    VPRcLogic::BSucceed(9, true, 100);
    EXPECT_TRUE(seen.empty()) << "a restored purchase reports nothing";

    VPRcLogic::BSucceed(9, false, 100);
    // One purchase gives three events in this order. The last line reads cash 6, channel 1, item
    // Pack 65, amount 1, price 65.
    EXPECT_EQ(seen, (std::vector<std::string>{"ClickedPaySuc ItemID=Pack 65",
                                              "BuySucceed ItemID=Pack 65 buySuc=Pack 65 6", "pay 6 1 Pack 65 1 65"}));
}

TEST_F(AnalyticsTest, OnlyAReportedPurchaseResultReachesTheAttribution) {
    OnPhone();
    Diamonds({{12, "Pack 60", "6", 60, "pack.60"}});
    struct Case {
        bool bBy, bCard, bRep;
        bool bReported;
    };
    // The first case is the one that reports. Each of the others flips a single flag: m_bBy off,
    // m_bCDCard on, or bRep off.
    for (const Case& c : {Case{true, false, true, true}, Case{false, false, true, false}, Case{true, true, true, false},
                          Case{true, false, false, false}}) {
        // The library keeps its calls across the loop, so without this a call from the first case
        // would be counted in the later ones.
        library->calls.clear();
        Msg_S_C_Rc rc;
        rc.m_bBy = c.bBy;
        rc.m_bCDCard = c.bCard;
        rc.bRep = c.bRep;
        rc.m_nPairID = 12;
        rc.strRepName = "Pack 60";
        rc.nRepID = 12;
        rc.nRepNumber = 6;
        rc.nRepGet = 60;
        VPRcLogic::ByResult(rc);
        // This has to be an ASSERT, because the next check reads calls[0].
        ASSERT_EQ(library->calls.size(), c.bReported ? 1u : 0u);
        if (c.bReported) {
            // The message's ID 12 arrives as text and nRepNumber as the closing 6, while nRepGet,
            // 60, is not among the arguments.
            EXPECT_EQ(library->calls[0].args,
                      (std::vector<std::string>{"<activity>", "iap", "Pack 60", "12", "1", "wx", "6"}));
        }
    }
}

TEST_F(AnalyticsTest, TheAdvertStartUpWaitsForConsentThenStartsCrashReportsAndTapTap) {
    OnPhone();
    // The scripted SDK is installed before any component exists, so the start-up below is recorded
    // in it.
    auto sdk = ScriptedTapLoginSdk::Install();
    auto boot = platform::GameObject::Create("Tolvane");
    platform::SceneObjects::Add(boot);
    Purchase::CreatePlatformObjects(boot.get());
    Frame(0.02f);  // the components start
    auto* ads = boot->GetComponent<ByteDanceAds>();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(TapTapData::Instance(), nullptr);
    // A frame has already run, so the components have started and still hold back until the init
    // callbacks run.
    EXPECT_FALSE(ads->bCanInit);
    EXPECT_FALSE(CrashReporter::IsStarted());
    EXPECT_EQ(TouTiaoAds::Instance(), boot->GetComponent<TouTiaoAds>());

    // This single call stands for the consent: it sets bCanInit, starts the crash reports and
    // initialises TapTap exactly once.
    Purchase::GetPurchaseObject()->DoAllInitCallBack();
    EXPECT_TRUE(ads->bCanInit);
    EXPECT_TRUE(CrashReporter::IsStarted());
    EXPECT_EQ(sdk->initCount, 1);
    EXPECT_EQ(sdk->options.region, "CN");
    EXPECT_EQ(sdk->options.language, "zh_Hans");
}

TEST_F(AnalyticsTest, WithoutTheMainObjectTheReporterIsMissing) {
    // No object is created in this test. The lookup then gives null and logs a line instead of
    // creating a reporter.
    EXPECT_EQ(TouTiaoAds::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Find Talking data null "));
}

}  // namespace
}  // namespace tolvane::test
