/*
 * Drives the purchase component and the recharge window through their public calls and checks what
 * comes out: queued messages, recorded calls to the native library, log lines and the receipt
 * cache file. SetUp makes one purchase object per test, which direct calls, calls by method name
 * and the MessagesHooks entry points all reach. A receipt goes from AddReceiptInfo into memory and
 * the file, can be sent again from there, and leaves when an order result names its id. Sent reads
 * the message queue without emptying it, so counts add up within a test unless m_lstMsg is
 * cleared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "account/DataAnalyst.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/shops/VPRcLogic.h"
#include "frame/GameLaunch.h"
#include "messages/MessagesHooks.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopMessages.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneObjects.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class PayPurchaseTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The tests use the purchase pointer without creating it, so this has to follow the base
        // set-up. The test of a lost component takes the object away again itself.
        MakePurchase();
    }
    // Binary mode keeps line ends as stored, so the cache text is compared byte for byte.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Truncation replaces whatever the cache held. The stream closes on return, which flushes the
    // text before the caller has it read back.
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Gives the keys in the container's own order; the tests compare them as a list, so a wrong
    // order fails as well as a wrong id.
    std::vector<std::string> CachedIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : purchase->m_configInfo) ids.push_back(entry.Key);
        return ids;
    }
    // As the recharge shop orders: the device id, then the account name.
    void Pay(const std::string& customData, const std::string& deviceID = "idfa") {
        // The money value has more than two decimals: 0.0121 must reach the order text as 0.01,
        // whether it is rounded or cut.
        purchase->StartPay("", deviceID, "acc", 0, "pack.6", "Pack", 1, 0.0121f, customData, 0);
    }
};

// ---- orders -----------------------------------------------------------------

TEST_F(PayPurchaseTest, TheOrderTextCarriesItsPairsInOrderWithTwoDecimals) {
    Pay("com.game");
    const auto sent = Sent<MsgReqAliOrder>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_szOrderInfo,
              "APPId=idfa&UserID=acc&UItemID=0&ItemName=pack.6&Money=0.01&Subject=Pack&PayType=1&CustomData=com.game&"
              "ForSDK=0");
    EXPECT_EQ(sent[0]->m_szPlatform, "");
}

// The component names the client by its bundle identifier when it wakes:
// the recharge shop's order carries it as its custom data, and the launch
// hands the component every pack of the diamond table in the table's order.
TEST_F(PayPurchaseTest, TheWokenComponentsBundleIdentifierIsTheOrdersCustomData) {
    // SetUp has already woken the component, so the static id is set before any order is made.
    EXPECT_EQ(CommonDefine::m_strBundleID, platform::Application::identifier);
    // ReqAB finds a pack by the last string of its row, not by the number or the name in front.
    Diamonds({{1, "60元宝", "6", 60, "tolvane.dia.1"}, {2, "月卡", "30", 300, "tolvane.dia.2"}});
    ASSERT_NE(Window<VPRcLogic>(), nullptr);
    Window<VPRcLogic>()->ReqAB("tolvane.dia.1");
    const auto sent = Sent<MsgReqAliOrder>();
    ASSERT_EQ(sent.size(), 1u);
    // The ampersands on both sides pin the whole value; an identifier with extra text before or
    // after it would not match.
    EXPECT_NE(sent[0]->m_szOrderInfo.find("&CustomData=" + platform::Application::identifier + "&"), std::string::npos)
        << sent[0]->m_szOrderInfo;

    GameLaunch::GetInstance().LoadPurchaseItems();
    EXPECT_EQ(purchase->productInfo, (std::vector<std::string>{"tolvane.dia.1", "tolvane.dia.2"}));
}

TEST_F(PayPurchaseTest, AnOrderTextOfAtMost1024CharactersIsSent) {
    Pay("");
    // An order with empty custom data measures the rest of the text. Each custom character then
    // adds one, so 1024 - base fills the text to exactly 1024 and 1025 - base goes one over.
    const size_t base = Sent<MsgReqAliOrder>().at(0)->m_szOrderInfo.size();
    // Without this the measuring order would still be queued and the next count would be 2.
    MsgMgrInstance::GetInstance().m_lstMsg.clear();

    Pay(std::string(1024 - base, 'x'));
    ASSERT_EQ(Sent<MsgReqAliOrder>().size(), 1u);
    EXPECT_EQ(Sent<MsgReqAliOrder>()[0]->m_szOrderInfo.size(), 1024u);
    MsgMgrInstance::GetInstance().m_lstMsg.clear();

    Pay(std::string(1025 - base, 'x'));
    // A text over the limit is dropped whole and logged, not shortened.
    EXPECT_TRUE(Sent<MsgReqAliOrder>().empty());
    EXPECT_TRUE(log.Contains("message length > 1024 "));
}

TEST_F(PayPurchaseTest, TheLoggedOrderTextMasksTheDeviceId) {
    Pay("", "ABCDEFGH12345678");
    // The id has 16 characters: the first 12 become asterisks and the last four, 5678, stay
    // readable. The next check covers the whole log, so another line that printed the id in full
    // would fail too.
    EXPECT_TRUE(log.Contains("request string APPId=************5678&UserID=acc&"));
    EXPECT_FALSE(log.Contains("ABCDEFGH"));
}

TEST_F(PayPurchaseTest, ThePayTypeChoosesTheChannel) {
    OnPhone();
    struct Case {
        int32_t type;
        std::vector<std::string> methods;
    };
    // Types 1, 2 and 5 share one library call and type 4 makes none. Type 3 is left out because it
    // opens an address, which has its own test below.
    for (const Case& c : std::vector<Case>{
             {0, {"StartAliPayWithOrder"}}, {1, {"StartWXPay"}}, {2, {"StartWXPay"}}, {5, {"StartWXPay"}}, {4, {}}}) {
        // The recorded calls pile up, so each case needs an empty list to compare with its own.
        library->calls.clear();
        MessagesHooks::Get().RecvOrder("order-info", c.type, "77");
        EXPECT_EQ(library->Methods(), c.methods) << "pay type " << c.type;
    }
    library->calls.clear();
    // Type 2 did reach StartWXPay in the loop, so only the empty id can explain the silence here.
    MessagesHooks::Get().RecvOrder("order-info", 2, "");
    EXPECT_TRUE(library->calls.empty()) << "an empty order id opens nothing";
}

TEST_F(PayPurchaseTest, PayTypeThreeOpensOnlyAWebAddress) {
    std::vector<std::string> opened;
    // Takes the place of really opening an address, so the test can list what would have been
    // opened.
    LogicCommon::Instance().SetCallbackOpenURL([&opened](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://pay.example/o?1", "http://pay.example/o", "file:///etc/passwd",
                            "javascript:alert(1)", "pay.example/o"})
        purchase->RecvOrder(url, 3, "9");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pay.example/o?1", "http://pay.example/o"}));
}

TEST_F(PayPurchaseTest, AnOrderResultEndsTheOrderAndClearsItsReceipt) {
    // Two receipts are cached so that the result for 7 can be seen to remove its own entry and
    // leave the other.
    purchase->AddReceiptInfo("r7", "7");
    purchase->AddReceiptInfo("r8", "8");
    std::vector<std::string> succeeded;
    Purchase::SetABSucceedCallBack([&succeeded](const std::string& id) { succeeded.push_back(id); });

    // The first number, 5, comes back in the end message as the order id. The second, 7, is the
    // receipt id: as the text "7" it is the cache key and what the success callback receives.
    MessagesHooks::Get().UpdateReceiptInfo(5, 7, 1, true, false);
    const auto ends = Sent<Msg_P_C_OrderEnd>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->m_n64OrderID, 5);
    EXPECT_EQ(CachedIds(), std::vector<std::string>{"8"});
    EXPECT_EQ(succeeded, std::vector<std::string>{"7"});
    // A receipt 7 still on disk would come back with this read.
    purchase->ReadReceiptInfo();
    EXPECT_EQ(CachedIds(), std::vector<std::string>{"8"}) << "the file was rewritten";

    // A failed result still ends the order, and grants nothing.
    MessagesHooks::Get().UpdateReceiptInfo(6, 8, 1, false, false);
    // Two, because the end message of order 5 is still in the queue.
    EXPECT_EQ(Sent<Msg_P_C_OrderEnd>().size(), 2u);
    EXPECT_TRUE(CachedIds().empty());
    EXPECT_EQ(succeeded.size(), 1u);

    // This variant names its order by text. The last argument, false in the calls above, marks a
    // restore: the order is still ended, but the success callback stays silent.
    MessagesHooks::Get().UpdateReceiptInfoHW("hw-1", 1, true, true);
    const auto hw = Sent<Msg_C_P_HWOrderEnd>();
    ASSERT_EQ(hw.size(), 1u);
    EXPECT_EQ(hw[0]->m_szHWOrderID, "hw-1");
    EXPECT_EQ(succeeded.size(), 1u) << "a restore is not a new purchase";
}

TEST_F(PayPurchaseTest, WithoutThePurchaseObjectTheOrderAnswersAreDropped) {
    // The hooks find the component through the scene objects, so with those gone the answer has no
    // receiver and no order is ended.
    platform::SceneObjects::Reset();
    MessagesHooks::Get().UpdateReceiptInfo(5, 7, 1, true, false);
    EXPECT_TRUE(Sent<Msg_P_C_OrderEnd>().empty());
}

// ---- the receipt cache ---------------------------------------------------------

TEST_F(PayPurchaseTest, TheCacheFileHoldsOneLinePerReceiptInInsertionOrder) {
    purchase->AddReceiptInfo("detail-b", "20");
    purchase->AddReceiptInfo("detail-a", "10");
    purchase->AddReceiptInfo("other", "20");  // already cached
    // Id 20 stands before 10, so the file follows insertion and not the numbers. The second
    // receipt with id 20 neither replaces detail-b nor adds a line.
    EXPECT_EQ(ReadFile(Purchase::ReceiptPath()),
              "TransID20ServerID:0PlayerName:Detail:detail-b\nTransID10ServerID:0PlayerName:Detail:detail-a\n");
    // No file with the .tmp suffix may stay beside the cache once a save is done.
    EXPECT_FALSE(std::filesystem::exists(Purchase::ReceiptPath().string() + ".tmp"));
}

TEST_F(PayPurchaseTest, AMissingFileIsCreatedEmpty) {
    std::filesystem::remove(Purchase::ReceiptPath());
    purchase->ReadReceiptInfo();
    EXPECT_TRUE(std::filesystem::exists(Purchase::ReceiptPath()));
    // ReadFile also gives an empty string for a missing file, so it is the exists check before
    // this that proves the creation.
    EXPECT_EQ(ReadFile(Purchase::ReceiptPath()), "");
}

TEST_F(PayPurchaseTest, ADetailWrittenOverTwoLinesReadsBackAsOneLine) {
    // A line that does not begin with TransID continues the record above it, and the break between
    // them is dropped. That is why the name reads "ann" and the detail "part-onepart-two", while
    // the second TransID starts a new record.
    WriteFile(Purchase::ReceiptPath(),
              "TransID1ServerID:3PlayerName:ann\nDetail:part-one\npart-two\nTransID2ServerID:4PlayerName:Detail:x\n");
    purchase->ReadReceiptInfo();
    ASSERT_EQ(CachedIds(), (std::vector<std::string>{"1", "2"}));
    const CheckInfo* first = purchase->m_configInfo.Find("1");
    EXPECT_EQ(first->m_strDetail, "part-onepart-two");
    EXPECT_EQ(first->m_iServerID, 3);
    EXPECT_EQ(first->m_PlayerName, "ann");
}

TEST_F(PayPurchaseTest, ADamagedRecordIsSkippedAndTheLaterReceiptsStillLoad) {
    // Three of the five lines are refused with one error each: the server id x is no number,
    // PlayerName stands before ServerID, and id 1 comes a second time.
    WriteFile(Purchase::ReceiptPath(),
              "TransID1ServerID:1PlayerName:Detail:a\n"
              "TransID2ServerID:xPlayerName:Detail:bad-number\n"
              "TransID3PlayerName:ServerID:1Detail:wrong-order\n"
              "TransID1ServerID:9PlayerName:Detail:repeated\n"
              "TransID4ServerID:2PlayerName:Detail:d\n");
    purchase->ReadReceiptInfo();
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(purchase->m_configInfo.Find("1")->m_strDetail, "a") << "a repeated id keeps the first";
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 3u);

    // The next save keeps what loaded.
    purchase->AddReceiptInfo("e", "5");
    purchase->ReadReceiptInfo();
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"1", "4", "5"}));
}

TEST_F(PayPurchaseTest, EveryCachedReceiptIsSentAgainAtWorldEntry) {
    purchase->AddReceiptInfo("r1", "11");
    // Ids are cached as text, so x12 gets in here. A number is needed only when the receipt is
    // sent, and there it is refused and logged.
    purchase->AddReceiptInfo("r2", "x12");
    purchase->VerifyAllReceiptInfo();
    const auto sent = Sent<MsgC_PM_ComCoreB>();
    ASSERT_EQ(sent.size(), 1u) << "an id that is no number is not sent";
    EXPECT_EQ(sent[0]->m_szComCore, "r1");
    EXPECT_EQ(sent[0]->m_n64Order, 11);
    EXPECT_TRUE(sent[0]->m_bBy);
    EXPECT_TRUE(log.Contains(" Error OrderID x12"));
}

TEST_F(PayPurchaseTest, ProvidedAndRestoredReceiptsAreCachedAndSent) {
    // The text before the marker is the receipt id and the text after it the detail, so this gives
    // id 31 and detail receipt-a. The marker's spelling is part of the format and must stay as it
    // is.
    EXPECT_TRUE(purchase->CallByName("ProvideContent", "31Seperatorreceipt-a"));
    // With nothing before the marker there is no id, and without a marker there is nothing to
    // split; neither text is cached or sent.
    purchase->CallByName("ProvideContent", "Seperatorno-id");
    purchase->CallByName("ProvideContent", "no marker");
    purchase->CallByName("RestoreContent", "32Seperatorreceipt-b");
    purchase->CallByName("RestoreContent", "broken");
    // A name outside the known entry points is answered with false and a log line, and changes
    // nothing.
    EXPECT_FALSE(purchase->CallByName("DropTables", "x"));
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"31", "32"}));
    const auto sent = Sent<MsgC_PM_ComCoreB>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0]->m_bBy);
    EXPECT_FALSE(sent[1]->m_bBy) << "a restore";
    EXPECT_TRUE(log.Contains("Error :broken"));
    EXPECT_TRUE(log.Contains("no entry point DropTables"));
}

// ---- buy requests and the restore report ------------------------------------------

TEST_F(PayPurchaseTest, BuyRequestRecordsNeedTwoFieldsAndWaitForTheHook) {
    purchase->AddBuyRequestRecord("a&b&c");
    EXPECT_TRUE(purchase->BuyRequestRecord.empty());
    // With no callback set, a record of two fields waits in the list; the one with three was
    // refused.
    purchase->AddBuyRequestRecord("a&b");
    EXPECT_EQ(purchase->BuyRequestRecord, std::vector<std::string>{"a&b"});
    purchase->VerifyAllReceiptInfo();
    EXPECT_TRUE(purchase->BuyRequestRecord.empty()) << "emptied at the world entry, hook or not";

    std::vector<std::string> handed;
    Purchase::SetABCallBack([&handed](const std::string& a, const std::string& b) { handed.push_back(a + "|" + b); });
    // With the callback set, the record is split at the ampersand and handed over at once, so the
    // list stays empty.
    purchase->AddBuyRequestRecord("c&d");
    EXPECT_EQ(handed, std::vector<std::string>{"c|d"});
    EXPECT_TRUE(purchase->BuyRequestRecord.empty());
}

TEST_F(PayPurchaseTest, TheRestoreReportCountsOneWorldEntryPerDay) {
    Diamonds({{1, "Once", "6", 60, "p1", 1, 21}});
    GameQuestMgr::GetInstance().SetDiamond_Server(21, 1);
    BaseDataInfo& base = *Role().GetBaseInfo();
    int32_t day = 40;
    // The date source is a replaceable function. The lambda holds day by reference, so changing
    // the variable moves the date for the calls that follow.
    Purchase::TodayOfYear() = [&day] { return day; };

    purchase->ReqCheckRestoreProduct();
    purchase->ReqCheckRestoreProduct();
    EXPECT_EQ(base.m_nRestoreCheckCount, 1) << "twice on one day counts once";
    EXPECT_EQ(platform::PlayerPrefs::GetString("day"), "40");
    // Days 40, 41 and 42 bring the count to 1, 2 and 3 with nothing sent. The fourth different
    // day, 43, sends the report and sets the count back to 0.
    for (day = 41; day <= 42; ++day) purchase->ReqCheckRestoreProduct();
    EXPECT_EQ(base.m_nRestoreCheckCount, 3);
    EXPECT_TRUE(Sent<Msg_C_S_ComCoreOrder>().empty());

    day = 43;
    purchase->ReqCheckRestoreProduct();
    EXPECT_EQ(base.m_nRestoreCheckCount, 0);
    const auto sent = Sent<Msg_C_S_ComCoreOrder>();
    ASSERT_EQ(sent.size(), 1u);
    // Here the two parts after the role id are 1 and -1; when the store itself answers, they are 0
    // and the store's text.
    EXPECT_EQ(sent[0]->m_szItemCard, IntToString(Role().OnlyID()) + "Seperator1Seperator-1");
}

TEST_F(PayPurchaseTest, TheStoresRestoreAnswerIsReportedAndResetsTheCount) {
    Role().GetBaseInfo()->m_nRestoreCheckCount = 2;
    // An empty answer resets the count but is only logged. The single message counted after the
    // second call shows that nothing was sent for this one.
    purchase->CheckRestoreContent("");
    EXPECT_EQ(Role().GetBaseInfo()->m_nRestoreCheckCount, 0);
    EXPECT_TRUE(log.Contains("RestoreCheck:checkretorecontent info null "));
    purchase->CheckRestoreContent("store-data");
    ASSERT_EQ(Sent<Msg_C_S_ComCoreOrder>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ComCoreOrder>()[0]->m_szItemCard,
              IntToString(Role().OnlyID()) + "Seperator0Seperatorstore-data");
}

// ---- the recharge shop's side ------------------------------------------------------

TEST_F(PayPurchaseTest, PickingAPackShowsTheWaitingPanelAndOrdersIt) {
    Diamonds({{3, "Pack of 60", "6", 60, "pack.60"}});
    std::vector<std::string> events;
    DataAnalyst::SetGameAttrEventCallBack([&events](const std::string& id, const DataAnalyst::Attributes& a) {
        // Only the first attribute's value is kept, which is the pack's product string.
        events.push_back(id + ":" + a[0].second);
    });
    Window<VPRcLogic>()->ByVPItem("pack.60");
    EXPECT_EQ(events, std::vector<std::string>{"ClickedPay:pack.60"});
    EXPECT_TRUE(Window<WaitingVPLogic>()->IsShow());
    EXPECT_EQ(driver.LabelText("WaitingVP/Label_Tips"), "WaitOpeDiamond");
    const auto sent = Sent<MsgReqAliOrder>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0]->m_szOrderInfo.find("ItemName=pack.60&Money=0.01&Subject=Pack of 60&PayType=1&"),
              std::string::npos);

    // An unknown pack adds no order: the one counted is still that of pack.60.
    Window<VPRcLogic>()->ReqAB("unknown.pack");
    EXPECT_EQ(Sent<MsgReqAliOrder>().size(), 1u);
}

TEST_F(PayPurchaseTest, TheWindowsBuyOfAPackByIdOrdersItByItsSendStringWithTheFixedMoneyField) {
    // The price is 648 here and 6 in the test above, yet both expect Money=0.01. Id 3 is turned
    // into the product string pack.60 for the order.
    Diamonds({{3, "Pack of 60", "648", 60, "pack.60"}});
    Window<VPRcLogic>()->ByVPItemByID(3);
    EXPECT_TRUE(Window<WaitingVPLogic>()->IsShow());
    const auto sent = Sent<MsgReqAliOrder>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0]->m_szOrderInfo.find("ItemName=pack.60&Money=0.01&Subject=Pack of 60&PayType=1&"),
              std::string::npos)
        << "the price of the pack never goes into the order";
}

TEST_F(PayPurchaseTest, AFailureTextHidesTheWaitingPanel) {
    // The panel is shown first, so that its being hidden afterwards can only come from OnFail.
    Window<WaitingVPLogic>()->ShowWaitInfo(true, "w");
    purchase->CallByName("OnFail", "cancelled");
    EXPECT_FALSE(Window<WaitingVPLogic>()->IsShow());
    EXPECT_TRUE(log.Contains("cancelled"));
}

TEST_F(PayPurchaseTest, ProductsAndRegionFromTheStore) {
    // An empty product is listed but does not set bRegionRequest; the first named one does.
    // Sending p1 twice lists it once.
    purchase->CallByName("ShowProductList", "");
    EXPECT_FALSE(purchase->bRegionRequest);
    purchase->CallByName("ShowProductList", "p1");
    purchase->CallByName("ShowProductList", "p1");
    EXPECT_EQ(purchase->productInfo, (std::vector<std::string>{"", "p1"}));
    EXPECT_TRUE(purchase->bRegionRequest);
    purchase->CallByName("ShowProductRegion", "CN");
    // An empty region must not overwrite the code already received.
    purchase->CallByName("ShowProductRegion", "");
    EXPECT_EQ(purchase->RegionCode, "CN");
}

}  // namespace
}  // namespace tolvane::test
