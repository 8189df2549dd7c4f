/*
 * Checks how the static calls of the SDK bridge arrive at the publisher library, and how the
 * library's answers come back. A recording library notes the class, method and arguments of each
 * call, with texts such as "<activity>" in place of the platform objects. Calls go out when the
 * bridge is off the editor and, for payments, when the paying platform is set. Answers return
 * through the listener that the QuonSdk singleton registers, and they wait in a queue if they come
 * from another thread. Tests therefore set the phone up first and create the singleton before they
 * use the listener.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "account/QuonCallBackListener.h"
#include "account/QuonSDKBridge.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using Call = RecordingPublisherLibrary::Call;
const std::string kSdk = QuonSDKBridge::kQuonSDK;
const std::string kCallBack = QuonSDKBridge::kQuonCallBack;

class SdkBridgeTest : public SdkTest {};

// OnPhone already selects the paying platform, so the loop has to override it after that call. The
// same operations are then silent or recorded depending on g_platform alone.
TEST_F(SdkBridgeTest, PaymentsReachTheLibraryOnlyOnThePayingPlatform) {
    OnPhone();
    for (const PLATFORM other : {ePlatform_pc, ePlatform_xiao7, ePlatform_yijie, ePlatform_IPay_H5}) {
        QuonSdk::g_platform = other;
        QuonSDKBridge::StartAliPay("order");
        QuonSDKBridge::StartWXPay("order");
        QuonSDKBridge::RegisterALiApp("app");
        QuonSDKBridge::Login();
    }
    // One check after the loop covers all sixteen calls, four operations on each of four
    // platforms.
    EXPECT_TRUE(library->calls.empty());

    QuonSdk::g_platform = ePlatform_WX_ALI_Pay;
    QuonSDKBridge::StartAliPay("order");
    QuonSDKBridge::RegisterALiApp("app");
    ASSERT_EQ(library->calls.size(), 2u);
    EXPECT_EQ(library->calls[0].className, kSdk);
    EXPECT_EQ(library->calls[0].method, "StartAliPayWithOrder");
    EXPECT_EQ(library->calls[0].args, (std::vector<std::string>{"order", "<activity>"}));
    // The position of the platform object differs between operations: the order comes before the
    // activity, while the app id comes after the context.
    EXPECT_EQ(library->calls[1].args, (std::vector<std::string>{"<context>", "app"}));
}

// Each operation's library class, method and argument order.
TEST_F(SdkBridgeTest, EveryOperationPassesItsArgumentsInOrder) {
    OnPhone();
    struct Case {
        std::function<void()> run;
        std::string cls;
        std::string method;
        std::vector<std::string> args;
    };
    // Some rows pin a difference between the bridge's signature and the library's. The two advert
    // inits join their four values into one text, so ("a", "b", 1, 0) arrives as "a&b&1&0".
    // TTADS_Init passes on just the third of its four values. The permission request goes out as
    // checkPermission on the callback class, and BaiDu_Init as Baidu_Init.
    const std::vector<Case> cases = {
        {[] { QuonSDKBridge::InitByteDanceAds("a", "b", 1, 0); }, kSdk, "InitByteDanceAds", {"a&b&1&0", "<context>"}},
        {[] { QuonSDKBridge::InitGrowMoreAds("a", "b", 0, 1); },
         kCallBack,
         "InitGrowMoreAds",
         {"a&b&0&1", "<context>"}},
        {[] { QuonSDKBridge::TTADS_Init("id", "ch", "1", "0"); }, kSdk, "TTADS_Init", {"<activity>", "<context>", "1"}},
        {[] { QuonSDKBridge::requestPermissionIfNecessary(); }, kCallBack, "checkPermission", {"<activity>"}},
        {[] { QuonSDKBridge::GrowthDispatcher("n", "u", "i", "o", "d", "p"); },
         kSdk,
         "GrowthDispatcher",
         {"<activity>", "n", "u", "i", "o", "d", "p"}},
        {[] { QuonSDKBridge::GetOAID("Purchase", "cb", "cert"); },
         kSdk,
         "GetOAID",
         {"<activity>", "Purchase", "cb", "cert"}},
        {[] { QuonSDKBridge::GetAndroid_CN_OAID("Purchase", "cb"); },
         kSdk,
         "GetAndroid_CN_OAID",
         {"<context>", "Purchase", "cb"}},
        {[] { QuonSDKBridge::TTADS_Purchase("iap", "n", "7", "1", "wx", "6"); },
         kSdk,
         "TTADS_Purchase",
         {"<activity>", "iap", "n", "7", "1", "wx", "6"}},
        {[] { QuonSDKBridge::BaiDu_Init("a", "k", "1"); }, kSdk, "Baidu_Init", {"<activity>", "a", "k", "1"}},
        {[] { QuonSDKBridge::UMengInit("k", "s", "c"); }, kSdk, "UMengInit", {"<activity>", "k", "s", "c"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that entry 0 belongs to the operation just run. The size is
        // asserted before entry 0 is read, because an empty list has no such entry.
        library->calls.clear();
        c.run();
        ASSERT_EQ(library->calls.size(), 1u) << c.method;
        EXPECT_EQ(library->calls[0].className, c.cls) << c.method;
        EXPECT_EQ(library->calls[0].method, c.method);
        EXPECT_EQ(library->calls[0].args, c.args) << c.method;
    }
    EXPECT_TRUE(log.Contains("quonsdk InitByteDanceAds2 a&b&1&0"));

    library->calls.clear();
    QuonSDKBridge::TTADS_SetUserID("1");
    QuonSDKBridge::TTADS_CreateGameRole("1");
    QuonSDKBridge::Baidu_CheckPermission();
    EXPECT_TRUE(library->calls.empty()) << "these report nothing to the library";
}

TEST_F(SdkBridgeTest, TheEditorMakesNoCallAndAnswersEmpty) {
    library = std::make_shared<RecordingPublisherLibrary>();
    // The prepared answers differ from what the editor returns, so a call that slipped through to
    // the library would show in the result as well as in the call list.
    library->results["GetActiveInfo"] = {"", true};
    library->results["GetUniqueID"] = {"device-1234", false};
    platform::AndroidBridge::Install(library);  // still the editor
    EXPECT_FALSE(QuonSDKBridge::GetActiveInfo());
    EXPECT_EQ(QuonSDKBridge::GetUniqueID(), "");
    EXPECT_EQ(QuonSDKBridge::GetAndroidId(), "");
    QuonSDKBridge::InitByteDanceAds("a", "b", 1, 0);
    QuonSDKBridge::RegisterCallBack();
    EXPECT_TRUE(library->calls.empty());

    // Leaving the editor is the single change here. The same library now supplies the prepared
    // answers, which shows that the false and the empty text above came from the bridge.
    platform::AndroidBridge::SetEditor(false);
    EXPECT_TRUE(QuonSDKBridge::GetActiveInfo());
    EXPECT_EQ(QuonSDKBridge::GetUniqueID(), "device-1234");
    // "device-1234" has eleven characters, so seven stars stand before the last four.
    EXPECT_TRUE(log.Contains("*******1234")) << "the unique id is logged masked";
    EXPECT_FALSE(log.Contains("device-1234"));
}

TEST_F(SdkBridgeTest, RegisteringTheListenerLogsItsStepsAndHandsItOver) {
    OnPhone();
    QuonSdk::GetInstance();
    // The order shows the nesting: the listener is registered between the first and second steps
    // of the SDK's start, not after it.
    const std::vector<std::string> expected = {"SDK Init 1",         "RegisterCallBack 1", "RegisterCallBack 2",
                                               "RegisterCallBack 3", "SDK Init 2",         "SDK Init 3",
                                               "SDK Init 4"};
    std::vector<std::string> seen;
    // rfind with position 0 matches at the very start of the text or not at all, so it works as a
    // prefix test. Other log lines are dropped and cannot upset the comparison.
    for (const auto& text : log.Texts())
        if (text.rfind("SDK Init", 0) == 0 || text.rfind("RegisterCallBack", 0) == 0) seen.push_back(text);
    EXPECT_EQ(seen, expected);
    ASSERT_NE(library->Find("SetListenerCB"), nullptr);
    EXPECT_EQ(library->Find("SetListenerCB")->args, std::vector<std::string>{"<listener>"});
    ASSERT_NE(library->listener, nullptr);
    EXPECT_EQ(library->listener->InterfaceName(), "com.quon.quonsdk.QuonCallBackListener");

    QuonSdk::GetInstance();
    EXPECT_EQ(library->Count("SetListenerCB"), 1u) << "one singleton, one listener";
}

TEST_F(SdkBridgeTest, AFailedChargeHidesTheWaitingPanelEvenWithoutARole) {
    OnPhone();
    QuonSdk::GetInstance();
    // The player is removed after the singleton exists, so the callback runs with no role to
    // consult.
    GameMain::m_GameMainPlayer.reset();
    Window<WaitingVPLogic>()->ShowWaitInfo(true, "wait");
    ASSERT_TRUE(Window<WaitingVPLogic>()->IsShow());
    using Arg = platform::AndroidJavaProxy::Arg;
    // Each Arg carries a text, a number and a flag, and the handler reads one of them per
    // position: the text "charge", the pay type 1 and, from the default Arg, the flag false. The
    // log line below shows all three.
    EXPECT_TRUE(library->listener->Invoke("OnSyncCharge", {Arg{"charge", 0, false}, Arg{"", 1, false}, Arg{}}));
    EXPECT_FALSE(Window<WaitingVPLogic>()->IsShow());
    EXPECT_TRUE(log.Contains("OnSyncChargechargeiPayType 1 bSuccees False"));

    // A successful charge leaves the panel to the server's order answer.
    Window<WaitingVPLogic>()->ShowWaitInfo(true, "wait");
    library->listener->Invoke("OnSyncCharge", {Arg{"charge", 0, false}, Arg{"", 1, false}, Arg{"", 0, true}});
    EXPECT_TRUE(Window<WaitingVPLogic>()->IsShow());
}

TEST_F(SdkBridgeTest, TheListenerTakesOnlyItsEntryPointsAndRunsThemOnTheMainThread) {
    OnPhone();
    QuonSdk::GetInstance();
    std::vector<int32_t> codes;
    // The callback records the number of the Arg, so the order and count of the codes show when a
    // login answer was really delivered.
    QuonCallBackListener::SetLoginCallBack([&codes](int32_t code) { codes.push_back(code); });
    using Arg = platform::AndroidJavaProxy::Arg;

    EXPECT_FALSE(library->listener->Invoke("deleteEverything", {}));
    EXPECT_TRUE(log.Contains("no entry point deleteEverything"));

    std::thread other([this] { library->listener->Invoke("onLogin", {Arg{"", 7, false}}); });
    // Joining first proves that the other thread's call returned without running the callback, and
    // it lets this thread read the vector without a race.
    other.join();
    EXPECT_TRUE(codes.empty()) << "a call from the library's thread waits for the main thread";
    // The dispatch returns how many waiting calls it ran, here the single onLogin.
    EXPECT_EQ(platform::AndroidBridge::DispatchPending(), 1u);
    EXPECT_EQ(codes, std::vector<int32_t>{7});

    library->listener->Invoke("onLogin", {Arg{"", 8, false}});
    EXPECT_EQ(codes, (std::vector<int32_t>{7, 8})) << "on the main thread it runs at once";
}

TEST_F(SdkBridgeTest, ALibraryFailureGoesUpToTheCaller) {
    OnPhone();
    // The hook throws for one method name alone. The bridge must neither swallow the exception nor
    // turn it into an empty id, so callers have to expect it.
    library->onCall = [](const Call& call) {
        if (call.method == "GetAndroidId") throw std::runtime_error("no such method");
    };
    EXPECT_THROW(QuonSDKBridge::GetAndroidId(), std::runtime_error);
}

// Twelve characters give eight stars and the last four. A text of just four characters has nothing
// left to mask and comes back whole, as does an empty one.
TEST(MaskDeviceIdTest, KeepsOnlyTheLastFourCharacters) {
    EXPECT_EQ(MaskDeviceId("abcdef123456"), "********3456");
    EXPECT_EQ(MaskDeviceId("1234"), "1234");
    EXPECT_EQ(MaskDeviceId(""), "");
}

}  // namespace
}  // namespace tolvane::test
