#include "messages/MainRoleMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/MessageRegistry.h"
#include "messages/Msg_S_C_Ack_ChangeSave.h"
#include "messages/NetworkMsg.h"
#include "messages/RoutedReceive.h"
#include "support/CapturedLog.h"

namespace tolvane {
namespace {

using test::DecodeBody;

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
    EXPECT_TRUE(gyro.ProcessMsg());

    Msg_C_S_Req_Delete_Role del;
    del.Init(0);
    del.szConfirmDelKey = " 确认 \"删除\" ";
    del.WriteMsg();
    EXPECT_EQ(del.m_sMsgHead.m_stMsgType, 324);
    EXPECT_EQ(del.m_szJason, R"({"1CY":" 确认 \"删除\" "})");
}

class MainRoleReceiveTest : public test::RoutedReceiveTest {
protected:
    void RegisterMessages() override {
        RegisterMainRoleMessages();
        Msg_S_C_Ack_ChangeSave::Register();
    }
};

struct ReceiveCase {
    int16_t code;
    const char* handler;
    std::string body;
    std::function<void(MsgJason&)> check;
};

TEST_F(MainRoleReceiveTest, EveryServerMessageDecodesAndReachesItsReceiver) {
    const std::vector<ReceiveCase> cases = {
        {1003, "CServerTime.OnAckServerTime", R"({"1TE":"Tue Mar  5 08:09:10 2024","2SE":"123456789012"})",
         Expect<Msg_S_C_ServerTime>([](auto& m) {
             EXPECT_EQ(m.strTime, "Tue Mar  5 08:09:10 2024") << "kept as received";
             EXPECT_EQ(m.lServerTime, 123456789012LL);
         })},
        {1003, "CServerTime.OnAckServerTime", "", Expect<Msg_S_C_ServerTime>([](auto& m) {
             EXPECT_EQ(m.strTime, "");
             EXPECT_EQ(m.lServerTime, 0);
         })},
        {1011, "LogicCommonNet.GameError", "", Expect<Msg_S_C_Warning>([](auto&) {})},
        {1011, "LogicCommonNet.GameError", R"({"1XX":"ignored"})", Expect<Msg_S_C_Warning>([](auto&) {})},
        {1013, "CMainRole.OnMsgAckControl_Model", R"({"1MX":"12","2WE":"-3"})",
         Expect<Msg_S_C_Control_Model>([](auto& m) {
             EXPECT_EQ(m.stModelIndex, 12);
             EXPECT_EQ(m.stWorkType, -3);
         })},
        {1013, "CMainRole.OnMsgAckControl_Model", R"({"1MX":"70000","2WE":"32767"})",
         Expect<Msg_S_C_Control_Model>([](auto& m) {
             EXPECT_EQ(m.stModelIndex, 0) << "beyond int16";
             EXPECT_EQ(m.stWorkType, 32767);
         })},
        {1014, "CMainRole.OnMsgAckControl_ModelEx", R"({"1CL":{"1IX":"1105","2PE":"37|38|120","3VN":"4"}})",
         Expect<Msg_S_C_Control_ModelEX>([](auto& m) {
             ASSERT_TRUE(m.control);
             EXPECT_EQ(m.control->m_nIndex, 1105);
             EXPECT_EQ(m.control->m_szPerate, "37|38|120");
             EXPECT_EQ(m.control->m_nVersion, 4);
         })},
        {1014, "CMainRole.OnMsgAckControl_ModelEx", R"({"1CL":{}})", Expect<Msg_S_C_Control_ModelEX>([](auto& m) {
             ASSERT_TRUE(m.control);
             EXPECT_EQ(m.control->m_szPerate, "") << "a control without its text";
         })},
        {1014, "CMainRole.OnMsgAckControl_ModelEx", "",
         Expect<Msg_S_C_Control_ModelEX>([](auto& m) { EXPECT_FALSE(m.control); })},
        {1044, "GameMainNet.ProcessMsg", R"({"1VE":"-50","2TE":"2","3OE":"2","4TE":"9000000000","5SS":"1"})",
         Expect<MSG_S_C_AckMoneyChange>([](auto& m) {
             EXPECT_EQ(m.m_nValue, -50);
             EXPECT_EQ(m.m_eType, EMatType_Enum::eMatT_Sliver);
             EXPECT_EQ(m.m_eOpeType, EScriptKeyWord::SKW_SETSUB);
             EXPECT_EQ(m.m_nTotalValue, 9000000000LL);
             EXPECT_TRUE(m.m_bShowTips);
         })},
        {1044, "GameMainNet.ProcessMsg", R"({"2TE":"9","3OE":"7"})", Expect<MSG_S_C_AckMoneyChange>([](auto& m) {
             EXPECT_EQ(static_cast<int32_t>(m.m_eType), 9) << "kept outside the list";
             EXPECT_EQ(static_cast<int32_t>(m.m_eOpeType), 7);
         })},
        {1045, "LogicCommonNet.ProcessMsg", "", Expect<MSG_S_C_AckSetResetTaskCount>([](auto&) {})},
        {1047, "GameMainNet.ProcessMsg",
         R"({"1PE":"4","2IM":{"1ID":"1001","2IT":"3","7OT":"9007199254740993","11BO":[{"1PE":"2","2PE":"30"}]}})",
         Expect<MSG_S_C_AckAddItem>([](auto& m) {
             EXPECT_EQ(m.m_ePackType, ePackType::eType_SpoilExp);
             ASSERT_TRUE(m.m_sItem);
             EXPECT_EQ(m.m_sItem->ustItemID, 1001);
             EXPECT_EQ(m.m_sItem->ustItemCount, 3);
             EXPECT_EQ(m.m_sItem->nOnlyInt, 9007199254740993LL);
             ASSERT_EQ(m.m_sItem->lstBasePro.size(), 1u);
             EXPECT_EQ(m.m_sItem->lstBasePro[0].nProValue, 30);
         })},
        {1047, "GameMainNet.ProcessMsg", "", Expect<MSG_S_C_AckAddItem>([](auto& m) {
             EXPECT_FALSE(m.m_sItem) << "no body, no item";
             EXPECT_EQ(m.m_ePackType, ePackType::eType_Pack);
         })},
        {1048, "GameMainNet.ProcessMsg", R"({"1OD":"77","2ID":"1001","3IT":"3","4PE":"1"})",
         Expect<MSG_S_C_AckRemoveItem>([](auto& m) {
             EXPECT_EQ(m.m_lOnlyID, 77);
             EXPECT_EQ(m.m_nItemID, 1001);
             EXPECT_EQ(m.m_nItemCnt, 3);
             EXPECT_EQ(m.m_ePackType, ePackType::eType_Spoil);
         })},
        {1089, "LogicCommonNet.ProcessMsg", R"({"1TS":"0","2TT":"","3NE":"1"})", Expect<Msg_S_C_Tips>([](auto& m) {
             EXPECT_FALSE(m.bTips) << "a message box";
             EXPECT_EQ(m.strText, "");
             EXPECT_TRUE(m.bNotClose);
         })},
        {1089, "LogicCommonNet.ProcessMsg", R"({"1TS":"1","2TT":"[0FFF28]升级[-]"})",
         Expect<Msg_S_C_Tips>([](auto& m) {
             EXPECT_TRUE(m.bTips);
             EXPECT_EQ(m.strText, "[0FFF28]升级[-]");
             EXPECT_FALSE(m.bNotClose);
         })},
        {1097, "GameMainNet.ProcessMsg", R"({"1HE":"-5","2IM":{"1ID":"7","15LK":"1"}})",
         Expect<Msg_S_C_UpdateItem>([](auto& m) {
             EXPECT_EQ(m.lHeroOnlyID, -5);
             ASSERT_TRUE(m.m_sItem);
             EXPECT_EQ(m.m_sItem->ustItemID, 7);
             EXPECT_TRUE(m.m_sItem->bLock);
         })},
        {1141, "OnMsgAckChangeSave", R"({"1RT":"1"})",
         Expect<Msg_S_C_Ack_ChangeSave>([](auto& m) { EXPECT_EQ(m.nResult, 1); })},
        {1152, "LogicCommonNet.ProcessMsg", R"({"1RT":"0","2NE":"无名"})", Expect<Msg_S_C_Ack_ReName>([](auto& m) {
             EXPECT_EQ(m.nResult, 0);
             EXPECT_EQ(m.strName, "无名");
         })},
        {1186, "GameMainNet.ProcessMsg", R"({"1VE":"5","2TE":"19","3OE":"0","4TE":"20","5SS":"0"})",
         Expect<Msg_S_C_AckValueChange>([](auto& m) {
             EXPECT_EQ(m.m_nValue, 5);
             EXPECT_EQ(m.m_eType, enumCharAttr_Server::eSCharAttr_Water);
             EXPECT_EQ(m.m_eOpeType, EScriptKeyWord::SKW_SET);
             EXPECT_EQ(m.m_nTotalValue, 20);
             EXPECT_FALSE(m.m_bShowTips);
         })},
        {1235, "GameMainNet.ProcessMsg", R"({"1ME":"1.25"})",
         Expect<Msg_S_C_MoveBaseRate>([](auto& m) { EXPECT_FLOAT_EQ(m.fMoveBase, 1.25f); })},
        {1301, "LogicCommonNet.ProcessMsg", "", Expect<Msg_S_C_DataError>([](auto&) {})},
        {1334, "GameMainNet.ProcessMsg", R"({"1RT":"4","2CT":"0"})", Expect<Msg_S_C_Ack_GetWater>([](auto& m) {
             EXPECT_EQ(m.nResult, 4);
             EXPECT_EQ(m.nCount, 0);
         })},
        {1358, "GameMainNet.ProcessMsg", R"({"1PE":"0","2OD":"88","3ID":"2002","4NT":"15"})",
         Expect<Msg_S_C_UpdateItemCnt>([](auto& m) {
             EXPECT_EQ(m.m_ePackType, ePackType::eType_Pack);
             EXPECT_EQ(m.nOnlyID, 88);
             EXPECT_EQ(m.nItemID, 2002);
             EXPECT_EQ(m.nNewCount, 15);
         })},
        {2301, "LogicCommonNet.ProcessMsg", R"({"1CE":"3"})",
         Expect<Msg_S_C_Ack_Delete_Account>([](auto& m) { EXPECT_EQ(m.nCode, 3); })},
        {2353, "LogicCommonNet.ProcessMsg", R"({"1CE":"-1"})",
         Expect<Msg_S_C_Ack_Delete_Role>([](auto& m) { EXPECT_EQ(m.nCode, -1); })},
    };
    for (const ReceiveCase& c : cases) {
        SCOPED_TRACE(c.code);
        routed.clear();
        onRouted = c.check;
        Receive(c.code, c.body);
        ASSERT_EQ(routed.size(), 1u);
        EXPECT_EQ(routed[0].handler, c.handler);
        EXPECT_EQ(routed[0].code, c.code);
    }
}

TEST_F(MainRoleReceiveTest, AMessageWithoutItsRequiredRecordIsDroppedWithALogLine) {
    test::CapturedLog log;
    Receive(1047, R"({"1PE":"0"})");
    Receive(1097, R"({"1HE":"3","2IM":null})");
    Receive(1014, R"({"2CL":{"1IX":"1"}})");
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Msg Decode Error,Type = 1047,Key = 2IM,required member missing",
                                                     "Msg Decode Error,Type = 1097,Key = 2IM,required member missing",
                                                     "Msg Decode Error,Type = 1014,Key = 1CL,required member missing"}));
}

TEST_F(MainRoleReceiveTest, ServerSwitchesNeedAMainRole) {
    hasMainRole = false;
    Receive(1013, R"({"1MX":"1","2WE":"1"})");
    Receive(1014, R"({"1CL":{"1IX":"1"}})");
    EXPECT_TRUE(routed.empty());
    hasMainRole = true;
    Receive(1013, R"({"1MX":"1","2WE":"1"})");
    Receive(1014, R"({"1CL":{"1IX":"1"}})");
    EXPECT_EQ(routed.size(), 2u);
}

TEST_F(MainRoleReceiveTest, OrderCheckResultIsDecodedAndGoesNowhere) {
    test::CapturedLog log;
    Receive(1115, R"({"1RT":"1"})");
    Receive(1115, "");
    EXPECT_TRUE(routed.empty());
    EXPECT_TRUE(log.Lines().empty());
    auto m = DecodeBody<Msg_S_C_ComCore_Order>(R"({"1RT":"1"})");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->bResult);
    EXPECT_TRUE(m->ProcessMsg());
}

TEST(MainRoleMessages, RegisteredUnderTheirCodes) {
    NetworkMsg::Clear();
    RegisterAllMessages();
    const std::vector<std::pair<int32_t, const char*>> expected = {
        {323, "Msg_C_S_ReqSendGyroData"},       {324, "Msg_C_S_Req_Delete_Role"},
        {1003, "Msg_S_C_ServerTime"},           {1011, "Msg_S_C_Warning"},
        {1013, "Msg_S_C_Control_Model"},        {1014, "Msg_S_C_Control_ModelEX"},
        {1044, "MSG_S_C_AckMoneyChange"},
        {1045, "MSG_S_C_AckSetResetTaskCount"}, {1047, "MSG_S_C_AckAddItem"},
        {1048, "MSG_S_C_AckRemoveItem"},        {1089, "Msg_S_C_Tips"},
        {1097, "Msg_S_C_UpdateItem"},           {1115, "Msg_S_C_ComCore_Order"},
        {1141, "Msg_S_C_Ack_ChangeSave"},       {1152, "Msg_S_C_Ack_ReName"},
        {1186, "Msg_S_C_AckValueChange"},       {1235, "Msg_S_C_MoveBaseRate"},
        {1301, "Msg_S_C_DataError"},            {1334, "Msg_S_C_Ack_GetWater"},
        {1358, "Msg_S_C_UpdateItemCnt"},        {2301, "Msg_S_C_Ack_Delete_Account"},
        {2353, "Msg_S_C_Ack_Delete_Role"},
    };
    for (const auto& [code, name] : expected) {
        const NetworkMsg::Entry* entry = NetworkMsg::Find(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_STREQ(entry->className, name);
        EXPECT_EQ(entry->process != nullptr, code >= 1000) << code;
    }
    NetworkMsg::Clear();
}

}  // namespace
}  // namespace tolvane
