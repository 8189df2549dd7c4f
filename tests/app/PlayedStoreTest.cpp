// A month card bought as the player buys one: the main screen's recharge
// button opens the recharge window on its month cards, the small card's
// price button asks the server for an order (13), the server opens one on a
// payment channel (1008), the desktop's store takes the payment for its
// length of game time and hands its receipt to the client, which sends it
// for checking (6); the server grants the card (its counters, the silver,
// the recharge result 1091) and settles the order (1010), which the client
// ends (7). A store that refuses or is cancelled hands back its reason
// instead: the waiting panel goes, the reason is logged, nothing reaches the
// server and nothing is granted.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "PlayedTour.h"
#include "account/Purchase.h"
#include "messages/Msg_P_C_Order.h"
#include "messages/PaymentRequests.h"
#include "net/JSON.h"
#include "platform/LocalStore.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;
using platform::LocalStore;
using Outcome = LocalStore::Outcome;

class PlayedStoreTest : public PlayedTourTest {
protected:
    PlayedStoreTest() { script.login.strSnapshot = Script::CitySnapshot(); }
};

class PlayedStoreOutcomeTest : public PlayedStoreTest, public ::testing::WithParamInterface<Outcome> {};

int32_t Silver() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetSliver() : -1;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kCard = "VPRc/SmallCard/";

TEST_P(PlayedStoreOutcomeTest, AMonthCardBoughtFromTheRechargeWindow) {
    const Outcome eOutcome = GetParam();
    const std::string strOrder = std::to_string(Script::kFirstOrderID);
    const std::string strReceipt = LocalStore::Receipt(strOrder, Script::kMonthCardProduct);
    int32_t nSilverBefore = -1;
    Play({
        Click("GameMain/ActBtn_Rc"),
        Shown("VPRc"),
        {"the month card not held",
         [&, this] {
             if (!driver.IsActive(kCard + "Button_Price")) return false;
             EXPECT_TRUE(driver.IsActive(kCard + "Label_NoActive"));
             EXPECT_FALSE(driver.IsActive(kCard + "Label_Time"));
             EXPECT_FALSE(driver.IsActive(kCard + "Button_Reward"));
             LocalStore::GetInstance().eOutcome = eOutcome;
             nSilverBefore = Silver();
             return true;
         }},
        Click(kCard + "Button_Price"),
        {"the order asked for",
         [this] {
             const auto req = LastRequest<MsgReqAliOrder>();
             if (!req) return false;
             EXPECT_NE(req->m_szOrderInfo.find("&ItemName=tolvane.dia.2&"), std::string::npos);
             EXPECT_NE(req->m_szOrderInfo.find("&Money=0.01&"), std::string::npos);
             EXPECT_TRUE(WindowShown("WaitingVP")) << "the waiting panel stands while the order is made";
             return true;
         }},
        {"the store paying the server's order",
         [&] {
             const LocalStore& store = LocalStore::GetInstance();
             if (!store.IsPaying()) return false;
             EXPECT_EQ(store.PayingOrder(), strOrder);
             return true;
         }},
        {"the payment's end",
         [&, this] {
             if (LocalStore::GetInstance().IsPaying() || WindowShown("WaitingVP")) return false;
             if (eOutcome != Outcome::Pay) {
                 const char* reason =
                     eOutcome == Outcome::Refuse ? LocalStore::kRefusedText : LocalStore::kCancelledText;
                 EXPECT_NE(LinesWith(reason), "") << "the store's reason is logged";
                 EXPECT_TRUE(Received(6).empty()) << "no receipt goes out";
                 EXPECT_EQ(Silver(), nSilverBefore);
                 EXPECT_TRUE(driver.IsActive(kCard + "Button_Price")) << "the card is still for sale";
                 EXPECT_TRUE(driver.IsActive(kCard + "Label_NoActive"));
                 return true;
             }
             const auto receipt = LastRequest<MsgC_PM_ComCoreB>();
             if (!receipt) return false;
             EXPECT_EQ(receipt->m_szComCore, strReceipt);
             EXPECT_EQ(receipt->m_szOriginalTransactionID, strOrder);
             EXPECT_EQ(receipt->m_n64Order, Script::kFirstOrderID);
             EXPECT_TRUE(receipt->m_bBy) << "a purchase, not a restore";
             return true;
         }},
        {"the card granted and the order ended",
         [&, this] {
             if (eOutcome != Outcome::Pay) return true;
             const auto end = LastRequest<Msg_P_C_OrderEnd>();
             if (!end || Silver() != nSilverBefore + Script::kMonthCardSilver) return false;
             EXPECT_EQ(end->m_n64OrderID, Script::kFirstOrderID);
             // The server has the card's receipt: the cache keeps no copy.
             EXPECT_EQ(FileText(Purchase::ReceiptPath()).find("TransID" + strOrder), std::string::npos);
             return true;
         }},
        {"the card shown as held",
         [&, this] {
             if (eOutcome != Outcome::Pay) return true;
             // The sample's text of the days left (string 751), once the
             // window has redrawn after the grant.
             if (!driver.IsActive(kCard + "Label_Time") ||
                 driver.LabelText(kCard + "Label_Time") != "已连续观看" + std::to_string(Script::kMonthCardDays) + "天")
                 return false;
             EXPECT_FALSE(driver.IsActive(kCard + "Label_NoActive"));
             EXPECT_FALSE(driver.IsActive(kCard + "Button_Price")) << "a held card is not for sale";
             EXPECT_TRUE(driver.IsActive(kCard + "Button_Reward")) << "today's reward waits";
             return true;
         }},
        {"the purchase's notice",
         [&, this] {
             if (eOutcome != Outcome::Pay) return true;
             if (!WindowShown("MessageBox")) return false;
             EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "购买成功");
             return true;
         }},
    });
    EXPECT_EQ(sink->Text().find(strReceipt), std::string::npos) << "receipts are not logged";
}

// A receipt the server never answered stays in the receipt cache
// ("Check.ini") through the end of the run; the next world entry sends it
// again, and the server's grant then clears it.
TEST_F(PlayedStoreTest, AReceiptTheServerNeverAnsweredIsSentAgainAtTheNextWorldEntry) {
    const std::string strOrder = std::to_string(Script::kFirstOrderID);
    const std::string strReceipt = LocalStore::Receipt(strOrder, Script::kMonthCardProduct);
    const std::string strRecord = "TransID" + strOrder + "ServerID:0PlayerName:Detail:" + strReceipt + "\n";
    int32_t nSilverBefore = -1;
    script.bReceiptsUnanswered = true;
    Play({
        Click("GameMain/ActBtn_Rc"),
        Shown("VPRc"),
        {"the silver before",
         [&] {
             nSilverBefore = Silver();
             return nSilverBefore >= 0;
         }},
        Click(kCard + "Button_Price"),
        {"the receipt sent and kept",
         [&, this] {
             if (Received(6).empty()) return false;
             EXPECT_EQ(FileText(Purchase::ReceiptPath()), strRecord);
             return true;
         }},
    });
    ASSERT_EQ(Received(6).size(), 1u);
    script.bReceiptsUnanswered = false;
    Play({
        {"the kept receipt sent again at the world entry",
         [&, this] {
             if (Received(6).size() < 2) return false;
             const auto receipt = LastRequest<MsgC_PM_ComCoreB>();
             EXPECT_TRUE(receipt && receipt->m_szComCore == strReceipt);
             EXPECT_TRUE(receipt && receipt->m_n64Order == Script::kFirstOrderID);
             return true;
         }},
        {"the card granted, the cache empty",
         [&] {
             if (Silver() != nSilverBefore + Script::kMonthCardSilver) return false;
             EXPECT_EQ(FileText(Purchase::ReceiptPath()), "");
             return true;
         }},
        Click("GameMain/ActBtn_Rc"),
        Shown("VPRc"),
        {"the card shown as held", [this] { return driver.IsActive(kCard + "Label_Time"); }},
    });
    EXPECT_EQ(Received(13).size(), 1u) << "one order, paid once";
    EXPECT_EQ(sink->Text().find(strReceipt), std::string::npos) << "receipts are not logged";
}

// The server pays only the store's receipt of an order it opened, and that
// once: any other receipt settles its order unpaid (1010 alone).
TEST(LoopbackStoreReceipts, OnlyTheStoresReceiptOfAnOpenOrderPaysAndOnlyOnce) {
    Script script;
    std::string line;
    MsgReqAliOrder order;
    order.m_szOrderInfo = "APPId=x&UserID=runner01&UItemID=0&ItemName=tolvane.dia.2&Money=0.01";
    script.Answer(ParseFrame(MakeTextFrame(13, JSON::stringify(order))), &line);
    ASSERT_EQ(line, "loopback: 13 recharge order -> 1008");
    const std::string strOrder = std::to_string(Script::kFirstOrderID);
    const std::string strPaid = "loopback: 6 store receipt -> 1080 1080 1044 1091 1010";
    const std::string strUnpaid = "loopback: 6 store receipt (not a receipt of an open order) -> 1010";
    const struct {
        const char* what;
        std::string strReceipt;
        std::string strTransaction;
        std::string strLine;
    } cases[] = {
        {"an order never opened", LocalStore::Receipt("880009", Script::kMonthCardProduct), "880009", strUnpaid},
        {"another product's receipt", LocalStore::Receipt(strOrder, "tolvane.dia.1"), strOrder, strUnpaid},
        {"no store's receipt", "receipt", strOrder, strUnpaid},
        {"the store's receipt", LocalStore::Receipt(strOrder, Script::kMonthCardProduct), strOrder, strPaid},
        {"the same receipt again", LocalStore::Receipt(strOrder, Script::kMonthCardProduct), strOrder, strUnpaid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MsgC_PM_ComCoreB receipt;
        ASSERT_TRUE(receipt.SetTransactionID(c.strTransaction));
        receipt.m_szComCore = c.strReceipt;
        receipt.m_bBy = true;
        const auto out = script.Answer(ParseFrame(MakeTextFrame(6, JSON::stringify(receipt))), &line);
        EXPECT_EQ(line, c.strLine);
        ASSERT_FALSE(out.empty());
        Msg_P_C_Order settled;
        ASSERT_TRUE(settled.DecodeJson(ParseFrame(out.back()).BodyText()));
        EXPECT_EQ(settled.m_bSuee, c.strLine == strPaid);
        EXPECT_EQ(std::to_string(settled.m_n64RealPoint), c.strTransaction) << "the cached receipt it settles";
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PlayedStoreOutcomeTest,
                         ::testing::Values(Outcome::Pay, Outcome::Refuse, Outcome::Cancel),
                         [](const ::testing::TestParamInfo<Outcome>& info) {
                             switch (info.param) {
                                 case Outcome::Pay: return std::string("Paid");
                                 case Outcome::Refuse: return std::string("Refused");
                                 case Outcome::Cancel: return std::string("Cancelled");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace tolvane::test
