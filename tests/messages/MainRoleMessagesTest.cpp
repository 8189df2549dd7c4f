/*
 * Covers the main role messages in both directions. Requests are filled in, written and compared
 * as exact text; server messages are fed to a harness as a code and a body, which must decode and
 * arrive at the named receiver. The remaining tests cover the ways a message fails to arrive: a
 * required record is absent, there is no main role, or the message has no receiver. The last test
 * registers the messages and compares the factory with a list of codes and class names, clearing
 * the shared registry before and after.
 */
#include "messages/MainRoleMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/MessageRegistry.h"
#include "messages/Msg_S_C_Ack_ChangeSave.h"
#include "messages/NetworkMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::DecodeBody;
using test::MessageHarness;

// The values are set after Init and before WriteMsg, which produces the text in m_szJason.
// Comparing the whole text fixes key order as well as form: numbers are quoted and booleans become
// 1 or 0.
TEST(MainRoleRequests, GyroscopeAndRoleDeletionGiveTheirExactText) {
    Msg_C_S_ReqSendGyroData gyro;
    gyro.Init(0);
    gyro.bIsSupport = true;
    gyro.bIsOpen = true;
    gyro.nChangeX = -707;
    gyro.nChangeY = 0;
    gyro.nChangeZ = 12;
    gyro.nAttitudeX = 1000;
    gyro.nAttitudeY = -1;
    gyro.nAttitudeZ = 999;
    gyro.WriteMsg();
    EXPECT_EQ(gyro.m_sMsgHead.m_stMsgType, 323);
    EXPECT_EQ(gyro.m_szJason, R"({"1IT":"1","2IN":"1","3CE":"0","4CX":"-707","5CY":"0","6CZ":"12","7AX":"1000",)"
                              R"("8AY":"-1","9AZ":"999"})");
    // Processing a request on the sending side simply reports success.
    EXPECT_TRUE(gyro.ProcessMsg());

    Msg_C_S_Req_Delete_Role del;
    del.Init(0);
    // The outer spaces and the inner quotes are the point here: the spaces must survive untrimmed,
    // the quotes must come out escaped, and the Chinese characters stay as they are.
    del.szConfirmDelKey = " 确认 \"删除\" ";
    del.WriteMsg();
    EXPECT_EQ(del.m_sMsgHead.m_stMsgType, 324);
    EXPECT_EQ(del.m_szJason, R"({"1CY":" 确认 \"删除\" "})");
}

class MainRoleReceiveTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so recorded hits and a changed
    // hasMainRole do not carry over into the next one.
    MessageHarness harness;
};

TEST_F(MainRoleReceiveTest, EveryServerMessageDecodesAndReachesItsReceiver) {
    // Each case gives the message code, the body, the receiver expected to be reached and a check
    // on the decoded message. Several codes appear twice, once with a full body and once with an
    // empty or unusual one.
    const std::vector<MessageHarness::DecodeCase> cases = {
        MessageHarness::Decodes<Msg_S_C_ServerTime>(
            1003, R"({"1TE":"Tue Mar  5 08:09:10 2024","2SE":"123456789012"})", "CServerTime.OnAckServerTime",
            [](auto& m) {
                EXPECT_EQ(m.strTime, "Tue Mar  5 08:09:10 2024") << "kept as received";
                // Too large for 32 bits, so a narrower field or parser would show up here.
                EXPECT_EQ(m.lServerTime, 123456789012LL);
            }),
        MessageHarness::Decodes<Msg_S_C_ServerTime>(1003, "", "CServerTime.OnAckServerTime",
                                                    [](auto& m) {
                                                        // An empty body is not an error: the message still
                                                        // reaches its receiver, with its fields at their
                                                        // defaults.
                                                        EXPECT_EQ(m.strTime, "");
                                                        EXPECT_EQ(m.lServerTime, 0);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Warning>(1011, "", "LogicCommonNet.GameError", [](auto&) {}),
        MessageHarness::Decodes<Msg_S_C_Warning>(1011, R"({"1XX":"ignored"})", "LogicCommonNet.GameError",
                                                 [](auto&) {}),
        MessageHarness::Decodes<Msg_S_C_Control_Model>(1013, R"({"1MX":"12","2WE":"-3"})",
                                                       "CMainRole.OnMsgAckControl_Model",
                                                       [](auto& m) {
                                                           EXPECT_EQ(m.stModelIndex, 12);
                                                           EXPECT_EQ(m.stWorkType, -3);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_Control_Model>(1013, R"({"1MX":"70000","2WE":"32767"})",
                                                       "CMainRole.OnMsgAckControl_Model",
                                                       [](auto& m) {
                                                           // 70000 does not fit and gives 0 rather than a
                                                           // wrapped value (it would wrap to 4464). The other
                                                           // field, at the int16 maximum of 32767, is still
                                                           // read normally, so one bad number does not spoil
                                                           // the message.
                                                           EXPECT_EQ(m.stModelIndex, 0) << "beyond int16";
                                                           EXPECT_EQ(m.stWorkType, 32767);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_Control_ModelEX>(1014, R"({"1CL":{"1IX":"1105","2PE":"37|38|120","3VN":"4"}})",
                                                         "CMainRole.OnMsgAckControl_ModelEx",
                                                         [](auto& m) {
                                                             // The nested record may be absent, so the check
                                                             // stops here before dereferencing it.
                                                             ASSERT_TRUE(m.control);
                                                             EXPECT_EQ(m.control->m_nIndex, 1105);
                                                             EXPECT_EQ(m.control->m_szPerate, "37|38|120");
                                                             EXPECT_EQ(m.control->m_nVersion, 4);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_Control_ModelEX>(1014, R"({"1CL":{}})", "CMainRole.OnMsgAckControl_ModelEx",
                                                         [](auto& m) {
                                                             // An empty object still creates the control, with an
                                                             // empty text. The next case differs: without a body
                                                             // there is no control at all, and the message is
                                                             // delivered all the same.
                                                             ASSERT_TRUE(m.control);
                                                             EXPECT_EQ(m.control->m_szPerate, "")
                                                                 << "a control without its text";
                                                         }),
        MessageHarness::Decodes<Msg_S_C_Control_ModelEX>(1014, "", "CMainRole.OnMsgAckControl_ModelEx",
                                                         [](auto& m) { EXPECT_FALSE(m.control); }),
        MessageHarness::Decodes<MSG_S_C_AckMoneyChange>(
            1044, R"({"1VE":"-50","2TE":"2","3OE":"2","4TE":"9000000000","5SS":"1"})", "GameMainNet.ProcessMsg",
            [](auto& m) {
                // The change is signed, while the total further down needs 64 bits: 9000000000 is
                // beyond the 32-bit range.
                EXPECT_EQ(m.m_nValue, -50);
                EXPECT_EQ(m.m_eType, EMatType_Enum::eMatT_Sliver);
                // The operation is sent as a number: 2 gives SKW_SETSUB here, and 0 gives SKW_SET
                // in the value change case below.
                EXPECT_EQ(m.m_eOpeType, EScriptKeyWord::SKW_SETSUB);
                EXPECT_EQ(m.m_nTotalValue, 9000000000LL);
                EXPECT_TRUE(m.m_bShowTips);
            }),
        MessageHarness::Decodes<MSG_S_C_AckMoneyChange>(1044, R"({"2TE":"9","3OE":"7"})", "GameMainNet.ProcessMsg",
                                                        [](auto& m) {
                                                            // Compared as integers because the numbers 9 and 7
                                                            // are carried through unchanged and not replaced by
                                                            // a default.
                                                            EXPECT_EQ(static_cast<int32_t>(m.m_eType), 9)
                                                                << "kept outside the list";
                                                            EXPECT_EQ(static_cast<int32_t>(m.m_eOpeType), 7);
                                                        }),
        MessageHarness::Decodes<MSG_S_C_AckSetResetTaskCount>(1045, "", "LogicCommonNet.ProcessMsg", [](auto&) {}),
        MessageHarness::Decodes<MSG_S_C_AckAddItem>(
            1047,
            R"({"1PE":"4","2IM":{"1ID":"1001","2IT":"3","7OT":"9007199254740993","11BO":[{"1PE":"2","2PE":"30"}]}})",
            "GameMainNet.ProcessMsg",
            [](auto& m) {
                EXPECT_EQ(m.m_ePackType, ePackType::eType_SpoilExp);
                ASSERT_TRUE(m.m_sItem);
                EXPECT_EQ(m.m_sItem->ustItemID, 1001);
                EXPECT_EQ(m.m_sItem->ustItemCount, 3);
                // This is 2^53 + 1, the first whole number a double cannot hold. Parsing it
                // through floating point would give 9007199254740992, so the case proves that IDs
                // are read as integers.
                EXPECT_EQ(m.m_sItem->nOnlyInt, 9007199254740993LL);
                // The size is asserted first because the next line indexes the list. The key 1PE
                // occurs both in the message and in this entry, and each level reads its own.
                ASSERT_EQ(m.m_sItem->lstBasePro.size(), 1u);
                EXPECT_EQ(m.m_sItem->lstBasePro[0].nProValue, 30);
            }),
        MessageHarness::Decodes<MSG_S_C_AckAddItem>(1047, "", "GameMainNet.ProcessMsg",
                                                    [](auto& m) {
                                                        // Only a completely empty body gets through without
                                                        // an item. A body that is present but lacks 2IM is
                                                        // dropped, as a later test shows.
                                                        EXPECT_FALSE(m.m_sItem) << "no body, no item";
                                                        EXPECT_EQ(m.m_ePackType, ePackType::eType_Pack);
                                                    }),
        MessageHarness::Decodes<MSG_S_C_AckRemoveItem>(1048, R"({"1OD":"77","2ID":"1001","3IT":"3","4PE":"1"})",
                                                       "GameMainNet.ProcessMsg",
                                                       [](auto& m) {
                                                           EXPECT_EQ(m.m_lOnlyID, 77);
                                                           EXPECT_EQ(m.m_nItemID, 1001);
                                                           EXPECT_EQ(m.m_nItemCnt, 3);
                                                           // Pack type 1 maps to eType_Spoil, next to 4 for
                                                           // eType_SpoilExp and 0 for eType_Pack in the other
                                                           // cases.
                                                           EXPECT_EQ(m.m_ePackType, ePackType::eType_Spoil);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_Tips>(1089, R"({"1TS":"0","2TT":"","3NE":"1"})", "LogicCommonNet.ProcessMsg",
                                              [](auto& m) {
                                                  EXPECT_FALSE(m.bTips) << "a message box";
                                                  // An empty text is valid content and does not stop
                                                  // delivery.
                                                  EXPECT_EQ(m.strText, "");
                                                  EXPECT_TRUE(m.bNotClose);
                                              }),
        MessageHarness::Decodes<Msg_S_C_Tips>(1089, R"({"1TS":"1","2TT":"[0FFF28]升级[-]"})",
                                              "LogicCommonNet.ProcessMsg",
                                              [](auto& m) {
                                                  EXPECT_TRUE(m.bTips);
                                                  // The colour marks in square brackets belong to the
                                                  // text and pass through decoding untouched.
                                                  EXPECT_EQ(m.strText, "[0FFF28]升级[-]");
                                                  EXPECT_FALSE(m.bNotClose);
                                              }),
        MessageHarness::Decodes<Msg_S_C_UpdateItem>(1097, R"({"1HE":"-5","2IM":{"1ID":"7","15LK":"1"}})",
                                                    "GameMainNet.ProcessMsg",
                                                    [](auto& m) {
                                                        // IDs are signed, so a negative one is kept as it
                                                        // is.
                                                        EXPECT_EQ(m.lHeroOnlyID, -5);
                                                        ASSERT_TRUE(m.m_sItem);
                                                        EXPECT_EQ(m.m_sItem->ustItemID, 7);
                                                        // The flag arrives as the text 1 inside the nested
                                                        // item, and keys left out between 1ID and 15LK do no
                                                        // harm.
                                                        EXPECT_TRUE(m.m_sItem->bLock);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Ack_ChangeSave>(1141, R"({"1RT":"1"})", "OnMsgAckChangeSave",
                                                        [](auto& m) { EXPECT_EQ(m.nResult, 1); }),
        MessageHarness::Decodes<Msg_S_C_Ack_ReName>(1152, R"({"1RT":"0","2NE":"无名"})", "LogicCommonNet.ProcessMsg",
                                                    [](auto& m) {
                                                        // A zero result and the new name are decoded
                                                        // independently of each other.
                                                        EXPECT_EQ(m.nResult, 0);
                                                        EXPECT_EQ(m.strName, "无名");
                                                    }),
        MessageHarness::Decodes<Msg_S_C_AckValueChange>(
            1186, R"({"1VE":"5","2TE":"19","3OE":"0","4TE":"20","5SS":"0"})", "GameMainNet.ProcessMsg",
            [](auto& m) {
                EXPECT_EQ(m.m_nValue, 5);
                // Number 19 must map to this attribute; a shifted enumeration would fail here.
                EXPECT_EQ(m.m_eType, enumCharAttr_Server::eSCharAttr_Water);
                EXPECT_EQ(m.m_eOpeType, EScriptKeyWord::SKW_SET);
                EXPECT_EQ(m.m_nTotalValue, 20);
                EXPECT_FALSE(m.m_bShowTips);
            }),
        MessageHarness::Decodes<Msg_S_C_MoveBaseRate>(1235, R"({"1ME":"1.25"})", "GameMainNet.ProcessMsg",
                                                      [](auto& m) { EXPECT_FLOAT_EQ(m.fMoveBase, 1.25f); }),
        MessageHarness::Decodes<Msg_S_C_DataError>(1301, "", "LogicCommonNet.ProcessMsg", [](auto&) {}),
        MessageHarness::Decodes<Msg_S_C_Ack_GetWater>(1334, R"({"1RT":"4","2CT":"0"})", "GameMainNet.ProcessMsg",
                                                      [](auto& m) {
                                                          // A non-zero result is still delivered to the
                                                          // receiver, which gets the code together with a
                                                          // count of zero.
                                                          EXPECT_EQ(m.nResult, 4);
                                                          EXPECT_EQ(m.nCount, 0);
                                                      }),
        MessageHarness::Decodes<Msg_S_C_UpdateItemCnt>(1358, R"({"1PE":"0","2OD":"88","3ID":"2002","4NT":"15"})",
                                                       "GameMainNet.ProcessMsg",
                                                       [](auto& m) {
                                                           EXPECT_EQ(m.m_ePackType, ePackType::eType_Pack);
                                                           EXPECT_EQ(m.nOnlyID, 88);
                                                           EXPECT_EQ(m.nItemID, 2002);
                                                           // This is the new count as sent, decoded without
                                                           // reference to an earlier one.
                                                           EXPECT_EQ(m.nNewCount, 15);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_Ack_Delete_Account>(2301, R"({"1CE":"3"})", "LogicCommonNet.ProcessMsg",
                                                            [](auto& m) { EXPECT_EQ(m.nCode, 3); }),
        MessageHarness::Decodes<Msg_S_C_Ack_Delete_Role>(2353, R"({"1CE":"-1"})", "LogicCommonNet.ProcessMsg",
                                                         [](auto& m) { EXPECT_EQ(m.nCode, -1); }),
    };
    // Feeds the cases to the harness together, so a new server message needs only another entry in
    // the list above.
    harness.ReceiveAll(cases);
}

TEST_F(MainRoleReceiveTest, AMessageWithoutItsRequiredRecordIsDroppedWithALogLine) {
    // The capture has to exist before the first message arrives, or the lines compared below would
    // be missed.
    test::CapturedLog log;
    // Three ways to lack the record: the key is absent, its value is null, or, for 1014, a similar
    // key 2CL is sent in place of 1CL.
    harness.Receive(1047, R"({"1PE":"0"})");
    harness.Receive(1097, R"({"1HE":"3","2IM":null})");
    harness.Receive(1014, R"({"2CL":{"1IX":"1"}})");
    EXPECT_TRUE(harness.hits.empty());
    // One line per dropped message, in the order received, naming the message code and the key
    // that was expected.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Msg Decode Error,Type = 1047,Key = 2IM,required member missing",
                                        "Msg Decode Error,Type = 1097,Key = 2IM,required member missing",
                                        "Msg Decode Error,Type = 1014,Key = 1CL,required member missing"}));
}

TEST_F(MainRoleReceiveTest, ServerSwitchesNeedAMainRole) {
    // Both bodies are valid, so the missing main role is the only reason they are not delivered.
    harness.hasMainRole = false;
    harness.Receive(1013, R"({"1MX":"1","2WE":"1"})");
    harness.Receive(1014, R"({"1CL":{"1IX":"1"}})");
    EXPECT_TRUE(harness.hits.empty());
    harness.hasMainRole = true;
    harness.Receive(1013, R"({"1MX":"1","2WE":"1"})");
    harness.Receive(1014, R"({"1CL":{"1IX":"1"}})");
    // Exactly two hits: the repeated messages arrive, and the two sent earlier were discarded, not
    // held back until a role existed.
    EXPECT_EQ(harness.hits.size(), 2u);
}

TEST_F(MainRoleReceiveTest, OrderCheckResultIsDecodedAndGoesNowhere) {
    test::CapturedLog log;
    // Neither a full nor an empty body produces a hit or a log line, which sets this message apart
    // from the dropped ones above: it is accepted quietly.
    harness.Receive(1115, R"({"1RT":"1"})");
    harness.Receive(1115, "");
    EXPECT_TRUE(harness.hits.empty());
    EXPECT_TRUE(log.Lines().empty());
    // With no receiver to inspect, the body is decoded directly to check the value, and the
    // message is then processed by hand.
    auto m = DecodeBody<Msg_S_C_ComCore_Order>(R"({"1RT":"1"})");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->bResult);
    EXPECT_TRUE(m->ProcessMsg());
}

TEST(MainRoleMessages, RegisteredUnderTheirCodes) {
    // Registration is shared by the whole test program, so entries left by earlier tests are
    // removed before registering.
    NetworkMsg::Clear();
    RegisterAllMessages();
    // The code and the class name must agree for each entry. A message added to this group needs a
    // line here as well.
    const std::vector<test::FactoryCase> expected = {
        {323, "Msg_C_S_ReqSendGyroData"},
        {324, "Msg_C_S_Req_Delete_Role"},
        {1003, "Msg_S_C_ServerTime"},
        {1011, "Msg_S_C_Warning"},
        {1013, "Msg_S_C_Control_Model"},
        {1014, "Msg_S_C_Control_ModelEX"},
        {1044, "MSG_S_C_AckMoneyChange"},
        {1045, "MSG_S_C_AckSetResetTaskCount"},
        {1047, "MSG_S_C_AckAddItem"},
        {1048, "MSG_S_C_AckRemoveItem"},
        {1089, "Msg_S_C_Tips"},
        {1097, "Msg_S_C_UpdateItem"},
        {1115, "Msg_S_C_ComCore_Order"},
        {1141, "Msg_S_C_Ack_ChangeSave"},
        {1152, "Msg_S_C_Ack_ReName"},
        {1186, "Msg_S_C_AckValueChange"},
        {1235, "Msg_S_C_MoveBaseRate"},
        {1301, "Msg_S_C_DataError"},
        {1334, "Msg_S_C_Ack_GetWater"},
        {1358, "Msg_S_C_UpdateItemCnt"},
        {2301, "Msg_S_C_Ack_Delete_Account"},
        {2353, "Msg_S_C_Ack_Delete_Role"},
    };
    // The condition splits the list at 1000: the requests 323 and 324 give false, and the server
    // messages, from 1003 up, give true.
    test::ExpectFactory(expected, [](int32_t code) { return code >= 1000; });
    // Leaves the registry empty for whichever test runs next.
    NetworkMsg::Clear();
}

}  // namespace
}  // namespace tolvane
