/*
 * Checks the shop and payment messages both ways: requests against their exact JSON text, answers
 * against fixture bodies, and each code against the class made for it and the receiver it reaches.
 * The first two tests are tables whose lambdas fill or inspect one message. Later tests feed
 * frames through a MessageHarness and read its hits, while hooks supply the game state, the route
 * and the review prompt. The pay page check is called directly on MsgAckAliOrder, with a
 * CapturedLog recording what it writes.
 */
#include "messages/ShopMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "messages/MessagesHooks.h"
#include "messages/MsgAckAliOrder.h"
#include "messages/Msg_P_C_HWOrder.h"
#include "messages/Msg_P_C_Order.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkHooks.h"
#include "net/SensitiveMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::ExpectParses;
using test::ExpectRequests;
using test::MessageHarness;
using test::Parses;
using test::Writes;

// Flattens the list to (item, count) pairs so that one EXPECT_EQ compares contents and order
// together. An unset list and an empty one both come out empty here, so a test that cares about
// the difference has to look at the optional itself.
std::vector<std::pair<int32_t, int32_t>> Items(const std::optional<std::vector<FullExplore>>& list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    if (list)
        for (const FullExplore& f : *list) out.emplace_back(f.nItemID, f.nCnt);
    return out;
}

// An entry with an empty lambda pins the defaults: unset strings are still written as "" and the
// unset price as "0", so no key is left out of the body.
TEST(ShopMessages, RequestsSendTheirExactText) {
    ExpectRequests({
        Writes<Msg_C_P_HWOrderEnd>([](auto& m) { m.m_szHWOrderID = "HW-2024-0001"; }, R"({"1HD":"HW-2024-0001"})"),
        Writes<Msg_C_P_HWOrderEnd>([](auto&) {}, R"({"1HD":""})"),
        Writes<Msg_C_P_HWP_Restore>(
            [](auto& m) {
                // All seven fields get different values, so two keys swapped in the writer would
                // change the text.
                m.m_szToken = "tok";
                m.m_szProductId = "pack6";
                m.m_szCurrency = "CNY";
                m.m_szHWOrderID = "HW1";
                // The price is a number in the class but quoted in the body: 600 becomes
                // "5PE":"600".
                m.m_nPrice = 600;
                m.m_szAccountName = "侠客";
                m.m_szSign = "sig";
            },
            R"({"1TN":"tok","2PD":"pack6","3CY":"CNY","4HD":"HW1","5PE":"600","6AE":"侠客","7SN":"sig"})"),
        Writes<Msg_C_P_HWP_Restore>([](auto&) {},
                                    R"({"1TN":"","2PD":"","3CY":"","4HD":"","5PE":"0","6AE":"","7SN":""})"),
    });
}

// Each lambda receives the decoded message. An ASSERT leaves only the lambda it stands in, so it
// protects the lines below it from a bad dereference or index while the test function carries on.
// Several bodies leave keys out to fix what the field holds then.
TEST(ShopMessages, EveryAnswerDecodesItsFixture) {
    ExpectParses({
        Parses<MSG_S_C_AckTryUpdateMarket>(
            R"({"1RT":"0","2IM":[{"1ID":"101","7OT":"5001"},null,{"1ID":"102","2IT":"3"},{"1ID":"103","11BO":[{"1PE":"4"}]}]})",
            [](const auto& m) {
                ASSERT_TRUE(m.lstItems);
                // The text has four entries and one is null, so three remain and index 1 below is
                // the third entry of the text. The size is asserted before anything is indexed.
                ASSERT_EQ(m.lstItems->size(), 3u) << "in order, the null entry skipped";
                EXPECT_EQ((*m.lstItems)[0].ustItemID, 101);
                EXPECT_EQ((*m.lstItems)[0].nOnlyInt, 5001);
                EXPECT_EQ((*m.lstItems)[1].ustItemID, 102);
                EXPECT_EQ((*m.lstItems)[1].ustItemCount, 3);
                EXPECT_EQ((*m.lstItems)[2].ustItemID, 103);
                // The records nest: 11BO holds a list of its own inside the third item, with one
                // record whose 1PE is 4.
                ASSERT_EQ((*m.lstItems)[2].lstBasePro.size(), 1u);
                EXPECT_EQ((*m.lstItems)[2].lstBasePro[0].nProType, 4);
            }),
        Parses<MSG_S_C_AckTryUpdateMarket>(R"({"1RT":"1"})",
                                           [](const auto& m) {
                                               // A body without 2IM still produces a list, only an
                                               // empty one. A header without a body leaves it
                                               // unset, as the header-only test below shows.
                                               ASSERT_TRUE(m.lstItems);
                                               EXPECT_TRUE(m.lstItems->empty());
                                           }),
        Parses<MSG_S_C_AckTryByShopItem>(R"({"1SD":"44","2RT":"0"})",
                                         [](const auto& m) { EXPECT_EQ(m.m_nShopID, 44); }),
        Parses<Msg_S_C_ByMarketItem>(R"({"1OT":"9000000000002","2RT":"0"})",
                                     [](const auto& m) { EXPECT_EQ(m.nOnlyInt, 9000000000002); }),
        Parses<Msg_S_C_Rc>(
            R"({"1RT":"0","2BY":"1","3CD":"0","4OD":"9000000000003","5PD":"6","6GR":"100","7GY":"60","8GD":"501",)"
            R"("9GT":"2","10ED":"502","11ET":"1","12GM":[101,2,0,5,102,1,103,3,104,4,105,5],"13RP":"1",)"
            R"("14RR":"6","15RT":"60","16RD":"7","17RE":"六元礼包"})",
            [](const auto& m) {
                EXPECT_TRUE(m.m_bBy);
                EXPECT_FALSE(m.m_bCDCard);
                // The order number does not fit in 32 bits, so narrowing the field would break
                // this check.
                EXPECT_EQ(m.m_n64OrderID, 9000000000003);
                EXPECT_EQ(m.m_nPairID, 6);
                EXPECT_EQ(m.m_nGetSilver, 100);
                EXPECT_EQ(m.m_nGetMoney, 60);
                EXPECT_EQ(m.m_nGetItemID, 501);
                EXPECT_EQ(m.m_nGetItemCount, 2);
                EXPECT_EQ(m.m_nExtraItemID, 502);
                EXPECT_EQ(m.m_nExtraItemCnt, 1);
                // 12GM is a flat array read two numbers at a time. Positions 0 and 1 give (101,2),
                // positions 2 and 3 hold item 0 and are dropped, and positions 4 to 9 give 102,
                // 103 and 104. A dropped pair still uses up its place, which is why four pairs
                // come out and (105,5) at positions 10 and 11 is not taken instead.
                EXPECT_EQ(Items(m.m_lstGetItem),
                          (std::vector<std::pair<int32_t, int32_t>>{{101, 2}, {102, 1}, {103, 3}, {104, 4}}))
                    << "(0,5) skipped, the sixth pair beyond position 9";
                EXPECT_TRUE(m.bRep);
                EXPECT_EQ(m.nRepNumber, 6);
                EXPECT_EQ(m.nRepGet, 60);
                EXPECT_EQ(m.nRepID, 7);
                EXPECT_EQ(m.strRepName, "六元礼包");
            }),
        Parses<Msg_S_C_Rc>(R"({"1RT":"0","12GM":[101,2,102]})",
                           [](const auto& m) {
                               // Three numbers make one whole pair. 102 has no count after it, so
                               // it is left out and not stored with an invented one.
                               EXPECT_EQ(Items(m.m_lstGetItem), (std::vector<std::pair<int32_t, int32_t>>{{101, 2}}))
                                   << "a last number without a partner";
                           }),
        Parses<Msg_S_C_Rc>(R"({"1RT":"0"})",
                           [](const auto& m) {
                               // Items() would hide an unset list, so the optional is asserted
                               // directly before it is dereferenced.
                               ASSERT_TRUE(m.m_lstGetItem) << "a new list is always made";
                               EXPECT_TRUE(m.m_lstGetItem->empty());
                           }),
        Parses<Msg_S_C_VIPReward>(R"({"1PD":"6","2GR":"10","3GY":"20"})",
                                  [](const auto& m) {
                                      EXPECT_EQ(m.m_nPairID, 6);
                                      EXPECT_EQ(m.m_nGetSilver, 10);
                                      EXPECT_EQ(m.m_nGetMoney, 20);
                                  }),
        Parses<Msg_S_C_FirstChReward>(R"({"1RT":"2"})", [](const auto& m) { EXPECT_EQ(m.nResult, 2); }),
        Parses<Msg_S_C_AckNpcShopBy>(R"({"1RT":"0","2ND":"30","3IX":"2","4ID":"501","5ST":"4"})",
                                     [](const auto& m) {
                                         EXPECT_EQ(m.nNpcID, 30);
                                         EXPECT_EQ(m.nIndex, 2);
                                         EXPECT_EQ(m.nItemID, 501);
                                         EXPECT_EQ(m.nSellCount, 4);
                                     }),
        Parses<Msg_S_C_AckPickBoxShop>(R"({"1RT":"0","2ND":"30","3ID":"502","4CT":"3"})",
                                       [](const auto& m) {
                                           EXPECT_EQ(m.nItemID, 502);
                                           EXPECT_EQ(m.nCount, 3);
                                       }),
        Parses<Msg_S_C_Ack_ReqDoneFund>(R"({"1RT":"0","2ID":"3"})", [](const auto& m) { EXPECT_EQ(m.nID, 3); }),
        Parses<Msg_S_C_ShowReviews>(R"({"1SE":"2","2ST":"喜欢就评个分吧"})",
                                    [](const auto& m) {
                                        EXPECT_EQ(m.nShowType, 2);
                                        EXPECT_EQ(m.szShowText, "喜欢就评个分吧");
                                    }),
        Parses<MSG_S_C_AckTryByShopItemEx>(R"({"1SD":"44","2RT":"0","3SE":"3"})",
                                           [](const auto& m) { EXPECT_EQ(m.m_nShopType, 3); }),
        Parses<MsgAckAliOrder>(R"({"1PE":"3","2OD":"A7","3OO":"https://pay.example.com/o?id=A7"})",
                               [](const auto& m) {
                                   EXPECT_EQ(m.m_nPayType, 3);
                                   EXPECT_EQ(m.m_szOrderID, "A7");
                                   EXPECT_EQ(m.m_szOrderInfo, "https://pay.example.com/o?id=A7");
                               }),
        Parses<MsgAckAliOrder>(R"({"1PE":"","2OD":"A8"})",
                               [](const auto& m) {
                                   // An empty 1PE decodes to 0, which is not the -1 that a message
                                   // without a body keeps.
                                   EXPECT_EQ(m.m_nPayType, 0) << "an empty channel is Ali";
                                   EXPECT_EQ(m.m_szOrderInfo, "");
                               }),
        Parses<Msg_P_C_Order>(R"({"1OD":"9000000001","2SE":"1","3RT":"77","4ID":"12","5IT":"1","6BY":"1"})",
                              [](const auto& m) {
                                  EXPECT_EQ(m.m_n64OrderID, 9000000001);
                                  EXPECT_TRUE(m.m_bSuee);
                                  EXPECT_EQ(m.m_n64RealPoint, 77);
                                  EXPECT_EQ(m.m_nItemID, 12);
                                  EXPECT_EQ(m.m_nItemCount, 1);
                                  EXPECT_TRUE(m.m_bBy);
                              }),
        Parses<Msg_P_C_HWOrder>(R"({"1OD":"GPA.1","2SE":"1","3ID":"5","4BY":"0","5TN":"tok"})",
                                [](const auto& m) {
                                    // This order number is text such as "GPA.1", while
                                    // Msg_P_C_Order above holds a 64-bit number. The two cannot
                                    // share a field type.
                                    EXPECT_EQ(m.m_szOrderID, "GPA.1");
                                    EXPECT_TRUE(m.m_bSuee);
                                    EXPECT_EQ(m.m_nItemID, 5);
                                    EXPECT_FALSE(m.m_bBy);
                                    EXPECT_EQ(m.m_szToken, "tok");
                                }),
    });
}

// Each row gives a code, the name of the class expected for it and the route expected to receive
// it. A nullptr route stands for no receiver, as with the two requests and with 2101, which the
// next test follows in detail.
TEST(ShopMessages, EveryCodeIsMadeAsItsClassAndReachesItsReceiver) {
    MessageHarness probe;
    probe.CheckRoutes({
        {157, "Msg_C_P_HWOrderEnd", nullptr},
        {158, "Msg_C_P_HWP_Restore", nullptr},
        {1008, "MsgAckAliOrder", "OnMsgAliOrder"},
        {1010, "Msg_P_C_Order", "OnMsgOrder"},
        {1029, "MSG_S_C_AckTryUpdateMarket", "MarketNet.ProcessMsg"},
        {1030, "MSG_S_C_AckTryByShopItem", "ShopNet.ProcessMsg"},
        {1088, "Msg_S_C_ByMarketItem", "MarketNet.ProcessMsg"},
        {1091, "Msg_S_C_Rc", "VPRcNet.ProcessMsg"},
        {1092, "Msg_S_C_VIPReward", "VPRcNet.ProcessMsg"},
        {1093, "Msg_S_C_FirstChReward", "VPRcNet.ProcessMsg"},
        {1204, "Msg_S_C_AckNpcShopBy", nullptr},
        {1205, "Msg_S_C_AckPickBoxShop", nullptr},
        {1332, "Msg_S_C_Ack_ReqDoneFund", "VPRcNet.ProcessMsg"},
        {1429, "Msg_P_C_HWOrder", "OnMsgHWOrder"},
        {2101, "Msg_S_C_ShowReviews", nullptr},
        {2333, "MSG_S_C_AckTryByShopItemEx", "ShopNet.ProcessMsg"},
    });
}

// Covers 2101 with and without the ShowReview hook, first through the receive path and then by
// calling ProcessMsg directly. It must return true in both cases.
TEST(ShopMessages, TheReviewPromptNeverReachesTheRouter) {
    MessageHarness probe;
    int asked = 0;
    // The route hook is replaced by one that fails the test, so a 2101 that got this far would be
    // reported even if nothing looked at the hits.
    MessagesHooks::Get().RouteServerMsg = [](MsgBase&) {
        ADD_FAILURE() << "2101 reached the router";
        return true;
    };
    probe.Receive(2101, R"({"1SE":"1","2ST":"text"})");
    probe.Receive(2101, "");
    EXPECT_TRUE(probe.hits.empty());

    // The hook holds a reference to the local counter, so it must not outlive this test; it is
    // cleared further down.
    MessagesHooks::Get().ShowReview = [&asked] { ++asked; };
    probe.Receive(2101, R"({"1SE":"1"})");
    // The count is read before the direct ProcessMsg call below, because that call runs with the
    // hook still installed.
    EXPECT_EQ(asked, 1) << "the purchase service is asked when it exists";
    Msg_S_C_ShowReviews review;
    EXPECT_TRUE(review.ProcessMsg());
    MessagesHooks::Get().ShowReview = nullptr;
    EXPECT_TRUE(review.ProcessMsg()) << "true without the purchase service too";
}

// Answers 1091 and 1092 that arrive during eLoading are held back, then delivered in the order
// they came once the state is eGame and the message process is updated.
TEST(ShopMessages, RechargeAnswersWaitWhileAMapLoads) {
    MessageHarness probe;
    eGameState state = eGameState::eLoading;
    // The hook reads the local by reference, so assigning state later changes what the receive
    // code sees without installing the hook again.
    NetworkHooks::Get().GetGameState = [&state] { return state; };
    probe.Receive(1091, R"({"1RT":"0","12GM":[101,2]})");
    probe.Receive(1092, R"({"1PD":"6"})");
    EXPECT_TRUE(probe.hits.empty());
    state = eGameState::eGame;
    // Changing the state delivers nothing by itself in this test; the held messages are given two
    // updates, as many as there are messages.
    JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    // Comparing the whole vector also catches a swapped order or a message delivered twice.
    EXPECT_EQ(probe.hits,
              (std::vector<MessageHarness::Hit>{{"VPRcNet.ProcessMsg", 1091}, {"VPRcNet.ProcessMsg", 1092}}));
}

// An empty body leaves nothing to decode, so the lists stay unset and the pay type stays -1. That
// keeps an order without a body apart from channel 0.
TEST(ShopMessages, HeaderOnlyAnswersKeepTheirConstructorValues) {
    MessageHarness probe;
    const auto rc = probe.ReceiveAs<Msg_S_C_Rc>("");
    ASSERT_TRUE(rc);
    EXPECT_FALSE(rc->m_lstGetItem);
    const auto market = probe.ReceiveAs<MSG_S_C_AckTryUpdateMarket>("");
    ASSERT_TRUE(market);
    EXPECT_FALSE(market->lstItems);
    const auto order = probe.ReceiveAs<MsgAckAliOrder>("");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->m_nPayType, -1);
}

// An accepted address has an http or https scheme in any letter case, then "//", then a host that
// is not empty.
TEST(ShopMessages, AWebPageOrderOpensOnlyAnAbsoluteWebAddress) {
    struct Case {
        const char* text;
        bool opens;
    };
    // The refused rows cover a missing scheme, other schemes, an empty host (also when only "@" or
    // ":443" stands there), a missing "//", blanks or line breaks at any place, and backslashes
    // used as slashes.
    const std::vector<Case> cases = {
        {"https://pay.example.com/order?id=7&sign=x", true},
        {"HTTPS://PAY.EXAMPLE.COM/", true},
        {"http://10.0.0.2:8080/pay", true},
        {"https://pay.example.com", true},
        {"https://user@pay.example.com/", true},
        {"", false},
        {"pay.example.com/order", false},
        {"//pay.example.com/order", false},
        {"file:///data/data/app/secrets", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;scheme=zxing;end", false},
        {"weixin://wap/pay?prepayid=1", false},
        {"https://", false},
        {"https:///path", false},
        {"https://@/path", false},
        {"https://:443/path", false},
        {"https:pay.example.com", false},
        {" https://pay.example.com", false},
        {"https://pay.example.com/a b", false},
        {"https://pay.example.com/\n", false},
        {"https:\\\\pay.example.com", false},
    };
    test::CapturedLog log;
    for (const Case& c : cases) {
        MsgAckAliOrder m;
        m.m_nPayType = MsgAckAliOrder::kPayTypeWebPage;
        m.m_szOrderInfo = c.text;
        // The log is compared as a whole below, so lines from the previous case have to go first.
        log.Clear();
        const std::optional<std::string> url = m.PayPageUrl();
        EXPECT_EQ(url.has_value(), c.opens) << c.text;
        if (c.opens) {
            EXPECT_EQ(*url, c.text);
            EXPECT_TRUE(log.Lines().empty());
        } else {
            // Exactly one line is expected, and it gives the reason without quoting the refused
            // address.
            EXPECT_EQ(log.Texts(),
                      (std::vector<std::string>{"pay page refused: not an absolute http or https address"}))
                << c.text;
        }
        // The static check must agree with PayPageUrl. It runs after the log comparison, so
        // whatever it logs cannot disturb that.
        EXPECT_EQ(MsgAckAliOrder::CheckPayPageUrl(c.text).has_value(), c.opens) << c.text;
    }

    // The other channels have no page, and nothing is logged for them.
    log.Clear();
    // The address is one that would be accepted, so only the channel can be the cause of the
    // refusal. 3 is left out of the list: it is the channel whose fixture above carries a web
    // address.
    for (const int32_t payType : {-1, 0, 1, 2, 4}) {
        MsgAckAliOrder m;
        m.m_nPayType = payType;
        m.m_szOrderInfo = "https://pay.example.com/";
        EXPECT_FALSE(m.PayPageUrl()) << payType;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// 158 and 1429 both have an m_szToken field. 157 carries just an order number, and its
// EXPECT_FALSE shows that the check does tell codes apart.
TEST(ShopMessages, PurchaseTokensAreNeverLogged) {
    EXPECT_TRUE(IsSensitiveMsgCode(158));
    EXPECT_TRUE(IsSensitiveMsgCode(1429));
    EXPECT_FALSE(IsSensitiveMsgCode(157));
}

}  // namespace
}  // namespace tolvane
