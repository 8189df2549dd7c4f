/*
 * Checks the gift, sign-in and code-redeeming answers from the server: how their JSON bodies
 * decode, which receiver gets them, and under which codes they are registered. Most cases go
 * through MessageHarness, which takes a code and a body and records the handler that was reached.
 * A recurring point is the difference between a body that lacks a key and no body at all: the
 * first reads as zero, the second leaves the constructor's value. One test holds a message back
 * during loading and releases it through JasonMsgProcess, and the last one fills and empties the
 * shared message registry.
 */
#include "messages/GiftMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using EPCARD = Msg_S_C_AckUsePropsCard::EPCARD;
using test::DecodeBody;
using test::MessageHarness;

// GoogleTest builds a new fixture object for each test, so hits, state and the inspect callback
// start afresh every time.
class GiftReceiveTest : public ::testing::Test {
protected:
    MessageHarness harness;
};

TEST_F(GiftReceiveTest, EveryMessageDecodesAndReachesItsReceiver) {
    // A case holds the code, the body, the expected handler and a check on the decoded message.
    // Code 1005 appears four times to pin its enum: a known value, 42 kept as a raw number without
    // a range check, a body without the key giving Success, and no body leaving INIT. Code 1559
    // does the same for a plain integer, with 0 against -1. A receiver can therefore tell an empty
    // answer from a successful one.
    const std::vector<MessageHarness::DecodeCase> cases = {
        MessageHarness::Decodes<Msg_S_C_AckUsePropsCard>(
            1005, R"({"1PE":"4"})", "ExchangeLogic.OnMsgAckCDCodeError",
            [](auto& m) { EXPECT_EQ(m.ePCardType, EPCARD::EPCARDTYPE_PCardHaveUsed); }),
        MessageHarness::Decodes<Msg_S_C_AckUsePropsCard>(
            1005, R"({"1PE":"42"})", "ExchangeLogic.OnMsgAckCDCodeError",
            [](auto& m) { EXPECT_EQ(static_cast<int32_t>(m.ePCardType), 42); }),
        MessageHarness::Decodes<Msg_S_C_AckUsePropsCard>(
            1005, "{}", "ExchangeLogic.OnMsgAckCDCodeError",
            [](auto& m) { EXPECT_EQ(m.ePCardType, EPCARD::EPCARDTYPE_Success); }),
        MessageHarness::Decodes<Msg_S_C_AckUsePropsCard>(
            1005, "", "ExchangeLogic.OnMsgAckCDCodeError",
            [](auto& m) { EXPECT_EQ(m.ePCardType, EPCARD::EPCARDTYPE_INIT); }),
        MessageHarness::Decodes<Msg_S_C_Ack_ActiveRewardInfo>(1278, R"({"1RT":"3","2TT":"已领取"})",
                                                              "ExchangeLogic.OnMsgAckActiveRewardInfo",
                                                              [](auto& m) {
                                                                  EXPECT_EQ(m.nResult, 3);
                                                                  EXPECT_EQ(m.szText, "已领取");
                                                              }),
        MessageHarness::Decodes<Msg_S_C_Ack_ByGiftItem>(1559, R"({"1RT":"0","2GD":"12"})", "GiftNet.ProcessMsg",
                                                        [](auto& m) {
                                                            EXPECT_EQ(m.nResult, 0);
                                                            EXPECT_EQ(m.nGiftID, 12);
                                                        }),
        MessageHarness::Decodes<Msg_S_C_Ack_ByGiftItem>(
            1559, R"({"2GD":"12"})", "GiftNet.ProcessMsg",
            [](auto& m) { EXPECT_EQ(m.nResult, 0) << "a body without 1RT gives 0"; }),
        MessageHarness::Decodes<Msg_S_C_Ack_ByGiftItem>(
            1559, "", "GiftNet.ProcessMsg",
            [](auto& m) { EXPECT_EQ(m.nResult, -1) << "no body, the constructor's -1"; }),
        MessageHarness::Decodes<Msg_S_C_Ack_GiftInfo>(1560, R"({"1TE":"2","2GD":["7","9"]})", "GiftNet.ProcessMsg",
                                                      [](auto& m) {
                                                          EXPECT_EQ(m.nType, 2);
                                                          // Two ids fill the first two of fifty slots and the
                                                          // other 48 stay zero. In the next case no body
                                                          // arrives, so the array itself is missing and the
                                                          // pointer is null.
                                                          std::array<int32_t, 50> expected{};
                                                          expected[0] = 7;
                                                          expected[1] = 9;
                                                          ASSERT_TRUE(m.lstGiftID);
                                                          EXPECT_EQ(*m.lstGiftID, expected);
                                                      }),
        MessageHarness::Decodes<Msg_S_C_Ack_GiftInfo>(1560, "", "GiftNet.ProcessMsg",
                                                      [](auto& m) { EXPECT_FALSE(m.lstGiftID); }),
        MessageHarness::Decodes<Msg_S_C_Ack_Signin>(1563, R"({"1RT":"1"})", "SigninNet.ProcessMsg",
                                                    [](auto& m) { EXPECT_EQ(m.nResult, 1); }),
        MessageHarness::Decodes<Msg_S_C_Ack_CreateGiftResult>(2339, R"({"1RT":"5"})", "CreateGiftNet.ProcessMsg",
                                                              [](auto& m) { EXPECT_EQ(m.m_nResult, 5); }),
        MessageHarness::Decodes<Msg_S_C_Ack_RewardCreateGift>(2340, R"({"1RT":"-2"})", "CreateGiftNet.ProcessMsg",
                                                              [](auto& m) { EXPECT_EQ(m.m_nResult, -2); }),
    };
    harness.ReceiveAll(cases);
}

TEST_F(GiftReceiveTest, ARedeemedCodeWaitsWhileAMapLoads) {
    std::string items;
    // Set before the message is received, because the check runs when the message is handled. It
    // copies the text into items, which the test reads at the end.
    harness.inspect = MessageHarness::Expect<MsgAckCardItem>([&](auto& m) { items = m.m_szItemInfo; });
    harness.state = eGameState::eLoading;
    // The message comes in while the state is eLoading, so it has to wait: no handler has been hit
    // when Receive returns.
    harness.Receive(1004, R"({"1IO":"钻石x10"})");
    EXPECT_TRUE(harness.hits.empty());
    harness.state = eGameState::eGame;
    // One Update pass after the state has changed to eGame delivers the waiting message, once and
    // with its text intact.
    JasonMsgProcess::GetInstance().Update(0, 0);
    ASSERT_EQ(harness.hits.size(), 1u);
    EXPECT_EQ(harness.hits[0].handler, "ExchangeLogic.OnMsgAckCDCode");
    EXPECT_EQ(items, "钻石x10");
}

TEST(GiftMessages, GiftIdsFillFiftySlots) {
    std::string sixty = R"({"2GD":[)";
    // Puts a comma before each id but the first and quotes every number, giving "1","2" and so on
    // up to "60".
    for (int i = 1; i <= 60; ++i) sixty += (i > 1 ? ",\"" : "\"") + IntToString(i) + "\"";
    sixty += "]}";
    auto many = DecodeBody<Msg_S_C_Ack_GiftInfo>(sixty);
    ASSERT_TRUE(many && many->lstGiftID);
    EXPECT_FALSE(many->DecodeFailed()) << "longer lists are cut, not refused";
    EXPECT_EQ((*many->lstGiftID)[0], 1);
    // Slot 49 is the last one and holds id 50; ids 51 to 60 are dropped while the message still
    // counts as decoded.
    EXPECT_EQ((*many->lstGiftID)[49], 50);

    // A body without 2GD still creates the array, with fifty zeros, so a null pointer means that
    // no body came.
    auto none = DecodeBody<Msg_S_C_Ack_GiftInfo>(R"({"1TE":"1"})");
    ASSERT_TRUE(none && none->lstGiftID);
    EXPECT_EQ(*none->lstGiftID, (std::array<int32_t, 50>{}));

    auto unfiltered = DecodeBody<Msg_S_C_Ack_GiftInfo>(R"({"2GD":["0","-3","x",""]})");
    ASSERT_TRUE(unfiltered && unfiltered->lstGiftID);
    // Zero and negative ids keep their places instead of being filtered out: -3 stays in slot 1,
    // right behind the 0.
    EXPECT_EQ((*unfiltered->lstGiftID)[1], -3);
    EXPECT_EQ((*unfiltered->lstGiftID)[2], 0) << "a text that is not a number reads as 0";
}

TEST(GiftMessages, RegisteredUnderTheirCodesWithTheReceiveHandler) {
    // The registry is shared by the whole test program. Clearing it first keeps earlier
    // registrations out of the comparison, and clearing it at the end leaves none of these behind
    // for later tests.
    NetworkMsg::Clear();
    RegisterAllMessages();
    const std::vector<test::FactoryCase> expected = {
        {1004, "MsgAckCardItem"},
        {1005, "Msg_S_C_AckUsePropsCard"},
        {1278, "Msg_S_C_Ack_ActiveRewardInfo"},
        {1559, "Msg_S_C_Ack_ByGiftItem"},
        {1560, "Msg_S_C_Ack_GiftInfo"},
        {1563, "Msg_S_C_Ack_Signin"},
        {2339, "Msg_S_C_Ack_CreateGiftResult"},
        {2340, "Msg_S_C_Ack_RewardCreateGift"},
    };
    // The callback gets a code and answers true for each, so the eight entries are all held to the
    // same expectation.
    test::ExpectFactory(expected, [](int32_t) { return true; });
    NetworkMsg::Clear();
}

}  // namespace
}  // namespace tolvane
