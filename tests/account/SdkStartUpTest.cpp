/*
 * Follows the "Purchase" object through its start-up: the one-time callbacks, the delayed OAID
 * request, the certificate file and the work done on entering the world. Library answers are
 * played in with CallByName, server answers with ProcessMsg, and time passes only as Wait ticks
 * frames. The results show in the recorded library calls, the messages sent, the log and the
 * object's own fields. The fixture creates the object on the phone and then forgets the calls made
 * so far, so that counts begin at the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "account/DataAnalyst.h"
#include "core/CommonDefine.h"
#include "messages/AccountMessages.h"
#include "messages/PaymentRequests.h"
#include "net/CNetworkDLL.h"
#include "platform/DeviceInfo.h"
#include "testsupport/FakeNetPlugin.h"

namespace tolvane::test {
namespace {

class SdkStartUpTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        OnPhone();
        MakePurchase();
        // Drops whatever the creation of the object sent to the library. The exact call lists and
        // counts in the tests rely on starting from empty.
        library->calls.clear();
        Purchase::SetInitByteDanceAdsCallBack([this] { ++adsStarted; });
        Purchase::SetInitExceptionCallBack([this] { ++crashStarted; });
    }
    // Frames of the scene until `seconds` have passed.
    static void Wait(float seconds) {
        // The extra 0.05 absorbs float rounding, so the frame count is predictable, and it adds
        // one frame: Wait(1.8f) runs 19 frames, or 1.9 seconds, and Wait(0.4f) runs 5, or half a
        // second.
        for (float t = 0.0f; t < seconds + 0.05f; t += 0.1f) Frame(0.1f);
    }
    // Adds the init and the query, so a zero means that neither step of the request was made.
    size_t OaidCalls() const { return library->Count("InitAndroid_CN_OAID") + library->Count("GetAndroid_CN_OAID"); }

    int adsStarted = 0;
    int crashStarted = 0;
};

TEST_F(SdkStartUpTest, TheStartUpRunsOnceAndAsksForTheOaidTwoSecondsLater) {
    purchase->ALi_APPID = "ali-app";
    platform::SetDeviceUniqueIdentifier("unique-0001");
    purchase->DoAllInitCallBack();
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(crashStarted, 1);
    EXPECT_EQ(CommonDefine::m_strIDFA, "unique-0001");
    EXPECT_EQ(library->Methods(), (std::vector<std::string>{"RegisterApp", "InitAndroid_CN_OAID"}));
    // The two waits stand on either side of the delay: 1.9 seconds have passed after the first,
    // and 2.4 after the second.
    Wait(1.8f);
    EXPECT_EQ(library->Count("GetAndroid_CN_OAID"), 0u);
    Wait(0.4f);
    ASSERT_NE(library->Find("GetAndroid_CN_OAID"), nullptr);
    EXPECT_EQ(library->Find("GetAndroid_CN_OAID")->args,
              (std::vector<std::string>{"<context>", "Purchase", "OnGetAndroid_CN_OAID"}));

    library->calls.clear();
    purchase->DoAllInitCallBack();
    // Waits past the two-second delay, so a second request that was merely scheduled would be
    // caught too.
    Wait(3.0f);
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(crashStarted, 1);
    EXPECT_TRUE(library->calls.empty()) << "a second start-up makes no call";
}

TEST_F(SdkStartUpTest, WithoutEnableOaidNothingAsksForIt) {
    purchase->EnableOAID = false;
    purchase->DoAllInitCallBack();
    // The server's permission is still accepted with the switch off. It returns true, yet leads to
    // no OAID call, even after the delay.
    EXPECT_TRUE(purchase->OnServerPerm("cert"));
    Wait(3.0f);
    EXPECT_EQ(OaidCalls(), 0u);
}

TEST_F(SdkStartUpTest, OaidAnswersAndTheLoginThatCarriesThem) {
    // An answer that reports an error is not stored as an id; the field stays as it was.
    purchase->CallByName("OnGetAndroid_CN_OAID", "Error: no provider");
    EXPECT_EQ(purchase->OAID, "");
    purchase->CallByName("OnGetAndroid_CN_OAID", "oaid-abcdef-9876");
    EXPECT_EQ(purchase->OAID, "oaid-abcdef-9876");
    // The id has sixteen characters, so twelve stars come before 9876.
    EXPECT_TRUE(log.Contains("OAID:************9876"));
    EXPECT_FALSE(log.Contains("oaid-abcdef"));
    purchase->CallByName("OnGetAndroid_CN_OAID", "");
    // An empty answer is stored as a fixed text meaning "data is empty". The login below then
    // sends that text and not a blank field.
    EXPECT_EQ(purchase->OAID, "数据为空");
    purchase->CallByName("ShowProductRegion", "CN");

    auto plugin = std::make_shared<FakeNetPlugin>();
    CNetworkDLL::SetPlugin(plugin);
    // The plugin must report connection 0 as open before the login is requested; the message is
    // then looked up under that same index.
    plugin->connected[0] = true;
    Net().m_strTmpAccount = "acc123";
    Net().ReqLoginNewEx();
    ASSERT_EQ(plugin->sent[0].size(), 1u);
    const auto body = plugin->sent[0][0].Body();
    const std::string json(body.begin(), body.end());
    EXPECT_NE(json.find("\"16DD\":\"数据为空\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"18CY\":\"CN\""), std::string::npos) << json;
}

TEST_F(SdkStartUpTest, AnOaidErrorOnTheCertificateRoadAsksTheServerForACertificate) {
    platform::AndroidBridge::SetOperatingSystem("Android OS 12 / API-31");
    purchase->CallByName("OnGetOAID", "Error:1008611");
    const auto sent = Sent<Msg_C_S_Req_TapCert>();
    ASSERT_EQ(sent.size(), 1u);
    // The request joins the operating system and the library's whole answer with "&&", so the
    // server receives both in one field.
    EXPECT_EQ(sent[0]->szData, "Android OS 12 / API-31&&Error:1008611");
    purchase->CallByName("OnGetOAID", "good-oaid");
    EXPECT_EQ(purchase->OAID, "good-oaid");
    // The count stays at one: a good id is stored and asks for no further certificate.
    EXPECT_EQ(Sent<Msg_C_S_Req_TapCert>().size(), 1u);
}

TEST_F(SdkStartUpTest, TheIdfaAnswerSignsInOnlyWhenEmpty) {
    std::vector<std::string> signIns;
    DataAnalyst::SetLoginEventCallBack(
        [&signIns](const std::string& id, const std::string& channel) { signIns.push_back(id + "@" + channel); });
    purchase->CallByName("GetIDFA", "idfa-1");
    EXPECT_EQ(CommonDefine::m_strIDFA, "idfa-1");
    EXPECT_TRUE(signIns.empty());
    // The empty answer is the one that triggers the sign-in, so the recorded entry has nothing
    // before the "@".
    purchase->CallByName("GetIDFA", "");
    EXPECT_EQ(signIns, std::vector<std::string>{"@apple"});
    purchase->CallByName("GetBundleID", "com.example.game");
    EXPECT_EQ(CommonDefine::m_strBundleID, "com.example.game");
}

TEST_F(SdkStartUpTest, ACertificateFromTheServerIsStoredSealedAndReadBack) {
    LoginNet::InstallMsgHandlers();
    Msg_S_C_Ack_TapCert ack;
    // The message type picks the handler, which is why the login handlers are installed before the
    // message is processed.
    ack.m_sMsgHead.m_stMsgType = 1408;
    ack.szData = "-----CERT 42-----";
    Net().ProcessMsg(&ack);
    EXPECT_EQ(library->Count("InitAndroid_CN_OAID"), 1u) << "the OAID is asked again";
    std::ifstream in(Purchase::CertPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty());
    EXPECT_EQ(text.str().find("CERT"), std::string::npos) << "never in the clear";

    // The copy in memory is wiped first, so the text found afterwards can only have come from the
    // file.
    purchase->SavedCertString.clear();
    purchase->ReadPemFile();
    EXPECT_TRUE(purchase->CertStringLoaded);
    EXPECT_EQ(purchase->SavedCertString, "-----CERT 42-----");

    ack.szData = "";
    Net().ProcessMsg(&ack);
    // The count still includes the first certificate's request; one means that the empty
    // certificate added none.
    EXPECT_EQ(library->Count("InitAndroid_CN_OAID"), 1u) << "an empty certificate is ignored";
}

// The inner block closes the stream, so the text is on disk before it is read. The preset "kept"
// shows that a failed read does not overwrite a certificate already held, and that the error is
// logged, not thrown.
TEST_F(SdkStartUpTest, ADamagedCertificateFileIsLoggedAndLeavesTheCertificate) {
    {
        std::ofstream out(Purchase::CertPath(), std::ios::binary);
        out << "not base64 at all!";
    }
    purchase->SavedCertString = "kept";
    purchase->ReadPemFile();
    EXPECT_EQ(purchase->SavedCertString, "kept");
    EXPECT_TRUE(log.Contains("ReadPemFile:"));
}

TEST_F(SdkStartUpTest, TheWorldEntryRunsTheStartUpTheReceiptsAndTheAdvertLoad) {
    int loads = 0;
    Purchase::SetByteDanceAdsLoadRewardAdCallBack([&loads] { ++loads; });
    // The receipt is added before the world entry, which then sends a single message for it.
    purchase->AddReceiptInfo("r", "55");
    Role().EnterWorld(false);
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(Sent<MsgC_PM_ComCoreB>().size(), 1u);
    // The two waits enclose a delay of about five seconds: 4.9 have passed at the first check and
    // 5.4 at the second.
    Wait(4.8f);
    EXPECT_EQ(loads, 0);
    Wait(0.4f);
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace tolvane::test
