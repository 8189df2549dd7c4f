#include "messages/AccountMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/MessageRegistry.h"
#include "messages/NetworkMsg.h"
#include "net/NetworkBuffer.h"
#include "net/SensitiveMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::DecodeBody;
using test::MessageHarness;

TEST(AccountRequests, EachRequestGivesItsExactText) {
    const std::vector<test::RequestCase> cases = {
        {149, test::Make<Msg_C_S_ReqBindAccount>([](auto& m) {
             m.lLoginKey = -9007199254740993LL;
             m.strAccount = "账号";
             m.strPassword = "p\"w";
         }),
         R"({"1LY":"-9007199254740993","2AT":"账号","3PD":"p\"w"})"},
        {150, test::Make<Msg_C_S_ReqChangePassword>([](auto& m) {
             m.lLoginKey = 5;
             m.strNewPassword = "new";
             m.strOldPassword = "old";
         }),
         R"({"1LY":"5","2ND":"new","3OD":"old"})"},
        {154, test::Make<Msg_C_S_SendTTData>([](auto& m) { m.szTTData = "{\"c\":1}"; }),
         R"({"1TA":"{\"c\":1}","2LE":"0"})"},
        {156, test::Make<Msg_C_S_Req_TapCert>([](auto& m) { m.szData = "read failed"; }), R"({"1DA":"read failed"})"},
        {159, test::Make<Msg_C_S_SendMergeASData>([](auto& m) {
             m.szPackName = "com.example.game";
             m.szIDFV = "V";
             m.szAID = "A";
         }),
         R"({"1PE":"com.example.game","2IV":"V","3AD":"A"})"},
        {186, test::Make<Msg_C_S_VCodeResult>([](auto& m) {
             m.lstResult = {3, 1, 4, 1, 5, 9, 2, 6};
             m.nType = 2;
             m.bUseShock = true;
         }),
         R"({"1RT":[3,1,4,1,5,9,0,0],"2TE":"2","3UK":"1"})"},
        {186, test::Make<Msg_C_S_VCodeResult>([](auto& m) {
             m.lstResult = {-4, 7};
         }),
         R"({"1RT":[-4,7],"2TE":"0","3UK":"0"})"},
        {186, test::Make<Msg_C_S_VCodeResult>([](auto&) {}), R"({"1RT":[],"2TE":"0","3UK":"0"})"},
        {187, test::Make<Msg_C_S_ReqResetVCode>([](auto&) {}), "{}"},
        {188, test::Make<Msg_C_S_Req_VCode_LookTips>([](auto& m) {
             m.bStart = true;
             m.nType = 1;
             m.nIndex = 3;
         }),
         R"({"1ST":"1","2TE":"1","3IX":"3"})"},
        {189, test::Make<Msg_C_S_Send_Action>([](auto& m) {
             m.nActiveType = 4;
             m.nValue1 = 1;
             m.nValue2 = -2;
             m.nValue3 = 3;
             m.nValue4 = 4;
             m.nValue5 = 5;
             m.nValue6 = 2147483647;
         }),
         R"({"1AE":"4","2VE":"1","3VE":"-2","4VE":"3","5VE":"4","6VE":"5","7VE":"2147483647","8VE":"0",)"
         R"("9VE":"0","10VE":"0","11VE":"0"})"},
    };
    test::ExpectRequests(cases);
}

TEST(AccountRequests, ResetRequestIsTheHeaderAndAnEmptyObject) {
    Msg_C_S_ReqResetVCode m;
    m.Init(0);
    m.WriteMsg();
    std::vector<uint8_t> buffer(NetworkBuffer::g_nMsgMax);
    NativeCursor cursor(buffer.data(), buffer.size());
    ASSERT_TRUE(m.Write(cursor));
    const test::WireFrame frame = test::ParseFrame({buffer.begin(), buffer.begin() + 19});
    EXPECT_EQ(frame.length, 19);
    EXPECT_EQ(frame.code, 187);
    EXPECT_EQ(frame.BodyText(), "{}");
}

// ---- Server messages, through the whole receive path ----

class AccountReceiveTest : public ::testing::Test {
protected:
    MessageHarness harness;
};

TEST_F(AccountReceiveTest, EveryServerMessageDecodesAndReachesItsReceiver) {
    const std::vector<MessageHarness::DecodeCase> cases = {
        MessageHarness::Decodes<MSG_D_L_AckAccount>(
            1052,
            R"({"2RT":"0","1DA":{"1AD":"9007199254740993","2AE":"acc","3PD":"pw","4IA":"idfa","5CD":"77"},"3NW":"1"})",
            "LoginNet.ProcessMsg",
            [](auto& m) {
                ASSERT_TRUE(m.m_data);
                EXPECT_EQ(m.m_data->n64AccountID, 9007199254740993LL);
                EXPECT_EQ(m.m_data->szAccountName, "acc");
                EXPECT_EQ(m.m_data->szPassword, "pw");
                EXPECT_EQ(m.m_data->szIDFA, "idfa");
                EXPECT_EQ(m.m_data->n64CharacterID, 77);
                EXPECT_EQ(m.m_nRet, 0);
                EXPECT_TRUE(m.m_bNew);
            }),
        MessageHarness::Decodes<MSG_D_L_AckAccount>(1052, R"({"1DA":{}})", "LoginNet.ProcessMsg",
                                                    [](auto& m) {
                                                        ASSERT_TRUE(m.m_data);
                                                        EXPECT_EQ(m.m_data->szPassword, "");
                                                        EXPECT_EQ(m.m_data->n64AccountID, 0);
                                                    }),
        MessageHarness::Decodes<MSG_D_L_AckAccount>(1052, "", "LoginNet.ProcessMsg",
                                                    [](auto& m) { EXPECT_FALSE(m.m_data); }),
        MessageHarness::Decodes<Msg_S_C_AckVefiryCode>(1057, R"({"1RT":"2","2CA":"1"})", "LoginNet.ProcessMsg",
                                                       [](auto& m) {
                                                           EXPECT_EQ(m.m_nRet, 2);
                                                           EXPECT_TRUE(m.m_bClientData);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_VerifyCode>(1058, R"({"1IX":"17","2V5":"0cc175b9c0f1b6a831c399e269772661"})",
                                                    "LoginNet.ProcessMsg",
                                                    [](auto& m) {
                                                        EXPECT_EQ(m.m_nIndex, 17);
                                                        EXPECT_EQ(m.m_szVerifyMd5, "0cc175b9c0f1b6a831c399e269772661");
                                                    }),
        MessageHarness::Decodes<Msg_S_C_ChangeAccount>(
            1110, R"({"1OD":"9007199254740993","2SD":"1","3AT":"other","4PD":"pw"})", "LoginNet.ProcessMsg",
            [](auto& m) {
                EXPECT_EQ(m.lOnlyID, 9007199254740993LL);
                EXPECT_TRUE(m.bSucceed);
                EXPECT_EQ(m.strAccount, "other");
                EXPECT_EQ(m.strPassWord, "pw");
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_Create>(
            1183, R"({"1RT":"0","2NE":"侠客","3SX":"1","4GD":"30","5RD":"1001"})", "CreateNet.ProcessMsg",
            [](auto& m) {
                EXPECT_EQ(m.nResult, 0);
                EXPECT_EQ(m.strName, "侠客");
                EXPECT_EQ(m.nSex, 1);
                EXPECT_EQ(m.nGeniusID, 30);
                EXPECT_EQ(m.nRoleID, 1001);
            }),
        MessageHarness::Decodes<Msg_S_C_AckVersifyDataKey>(1229, R"({"1VY":"-123456789012","2TP":"7","3TP":"7"})",
                                                           "LoginNet.ProcessMsg",
                                                           [](auto& m) {
                                                               EXPECT_EQ(m.lVersifyRandKey, -123456789012LL);
                                                               EXPECT_EQ(m.nTmp, 7);
                                                               EXPECT_EQ(m.strTmp, "7");
                                                           }),
        MessageHarness::Decodes<Msg_S_C_AckBindAccount>(1264, R"({"1RT":"1","2AT":"acc","3PD":"pw"})",
                                                        "LoginNet.ProcessMsg",
                                                        [](auto& m) {
                                                            EXPECT_EQ(m.nResult, 1);
                                                            EXPECT_EQ(m.szAccount, "acc");
                                                            EXPECT_EQ(m.szPassword, "pw");
                                                        }),
        MessageHarness::Decodes<Msg_S_C_AckChangePassword>(1265, R"({"1RT":"0","2PD":"now"})", "LoginNet.ProcessMsg",
                                                           [](auto& m) {
                                                               EXPECT_EQ(m.nResult, 0);
                                                               EXPECT_EQ(m.szPassword, "now");
                                                           }),
        MessageHarness::Decodes<MSG_S_C_AckLogin>(
            1272,
            R"({"2RT":"3","3NW":"1","4IP":"10.0.0.1","5OD":"open","6ET":"封号","7CE":"1700000000123","8FD":"1","9LD":"42"})",
            "LoginNet.ProcessMsg",
            [](auto& m) {
                EXPECT_EQ(m.m_nRet, 3);
                EXPECT_TRUE(m.m_bNew);
                EXPECT_EQ(m.m_szIP, "10.0.0.1");
                EXPECT_EQ(m.m_szOpenID, "open");
                EXPECT_EQ(m.m_szErrText, "封号");
                EXPECT_EQ(m.m_nClearTime, 1700000000123LL);
                EXPECT_TRUE(m.bFindLastServerID);
                EXPECT_EQ(m.nLastServerID, 42);
            }),
        MessageHarness::Decodes<Msg_S_C_MustUpdate>(1300, R"({"1UL":"https://dl/x","2TT":"请更新","3FE":"1"})",
                                                    "LoginNet.ProcessMsg",
                                                    [](auto& m) {
                                                        EXPECT_EQ(m.szURL, "https://dl/x");
                                                        EXPECT_EQ(m.szText, "请更新");
                                                        EXPECT_TRUE(m.bForceUpdate);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Tell_IDCard_Status>(1349, R"({"1IS":"1","2LN":"1"})", "LoginNet.ProcessMsg",
                                                            [](auto& m) {
                                                                EXPECT_EQ(m.nIDCardStatus, 1);
                                                                EXPECT_TRUE(m.bLogin);
                                                            }),
        MessageHarness::Decodes<Msg_S_C_ShowVCode>(
            1403,
            R"({"1TE":"听声|震动","2TT":"选出","3VE":"60","4PT":"3","5BE":"250",)"
            R"("6DA":{"1RS":"3","2CS":"4","3NT":"2","4RT":[5,0,7,1,2,3,4,9]},"7SN":"1","8EE":"1700000000",)"
            R"("9SE":"2","10SA":{"1BN":"100","2BX":"300","3SN":"50","4SX":"80","5NT":[2,0,3],"6NE":[1,-1]},"11CK":"1"})",
            "VerifyBoxNet.ProcessMsg",
            [](auto& m) {
                EXPECT_EQ(m.szTitle, "听声|震动");
                EXPECT_EQ(m.szText, "选出");
                EXPECT_EQ(m.nValidTime, 60);
                EXPECT_EQ(m.nPlayCnt, 3);
                EXPECT_EQ(m.nBlinkTime, 250);
                ASSERT_TRUE(m.sData);
                EXPECT_EQ(m.sData->nRows, 3);
                EXPECT_EQ(m.sData->nCols, 4);
                EXPECT_EQ(m.sData->nNeedCount, 2);
                EXPECT_EQ(m.sData->vResult, (std::vector<int32_t>{5, 0, 7, 1, 2, 3})) << "the first six";
                EXPECT_TRUE(m.bShowBtn);
                EXPECT_EQ(m.n64EndTime, 1700000000);
                EXPECT_EQ(m.nShowVCodeType, 2);
                ASSERT_TRUE(m.sSCodeData);
                EXPECT_EQ(m.sSCodeData->nBlinkTimeMin->GetData(), 100);
                EXPECT_EQ(m.sSCodeData->nShockTimeMax->GetData(), 80);
                EXPECT_EQ(m.sSCodeData->GetNeedCnt(), 2) << "counts above 0";
                EXPECT_EQ(m.sSCodeData->vNeedCntFalse, (std::vector<int32_t>{1}));
                EXPECT_TRUE(m.bCanSelShock);
            }),
        MessageHarness::Decodes<Msg_S_C_ShowVCode>(1403, "", "VerifyBoxNet.ProcessMsg",
                                                   [](auto& m) {
                                                       EXPECT_FALSE(m.sData);
                                                       EXPECT_FALSE(m.sSCodeData);
                                                   }),
        MessageHarness::Decodes<Msg_S_C_Ack_VCodeResult>(1404, R"({"1SC":"1"})", "VerifyBoxNet.ProcessMsg",
                                                         [](auto& m) { EXPECT_TRUE(m.bSucc); }),
        MessageHarness::Decodes<Msg_S_C_Ack_VCode_LookTips>(
            1406, R"({"1CK":"1","2SN":"0","3EE":"1700000000","4TE":"2"})", "VerifyBoxNet.ProcessMsg",
            [](auto& m) {
                EXPECT_TRUE(m.bCanLook);
                EXPECT_FALSE(m.bShowButton);
                EXPECT_EQ(m.n64EndTime, 1700000000);
                EXPECT_EQ(m.nType, 2);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_TapCert>(1408, R"({"1DA":"cert"})", "LoginNet.ProcessMsg",
                                                     [](auto& m) { EXPECT_EQ(m.szData, "cert"); }),
        MessageHarness::Decodes<Msg_S_C_GetVCodeAssist>(1411, "{}", "VerifyBoxNet.ProcessMsg", [](auto&) {}),
        MessageHarness::Decodes<Msg_S_C_GetVCodeAssist>(1411, "", "VerifyBoxNet.ProcessMsg", [](auto&) {}),
    };
    harness.ReceiveAll(cases);
}

TEST_F(AccountReceiveTest, IdCardStatusIsTwoOnlyWithoutABody) {
    std::vector<int32_t> seen;
    harness.inspect =
        MessageHarness::Expect<Msg_S_C_Tell_IDCard_Status>([&](auto& m) { seen.push_back(m.nIDCardStatus); });
    harness.Receive(1349, "");
    harness.Receive(1349, R"({"2LN":"1"})");
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 0}));
}

TEST_F(AccountReceiveTest, AnswersWithoutTheirRequiredRecordsAreNotRouted) {
    test::CapturedLog log;
    harness.Receive(1052, R"({"2RT":"0","3NW":"1"})");
    harness.Receive(1052, R"({"1DA":null,"2RT":"0"})");
    harness.Receive(1403, R"({"1TE":"t","10SA":{}})");
    harness.Receive(1403, R"({"1TE":"t","6DA":{}})");
    EXPECT_TRUE(harness.hits.empty());
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Msg Decode Error,Type = 1052,Key = 1DA,required member missing",
                                        "Msg Decode Error,Type = 1052,Key = 1DA,required member missing",
                                        "Msg Decode Error,Type = 1403,Key = 6DA,required member missing",
                                        "Msg Decode Error,Type = 1403,Key = 10SA,required member missing"}));
    harness.Receive(1403, R"({"6DA":{},"10SA":{}})");
    EXPECT_EQ(harness.hits.size(), 1u);
}

TEST_F(AccountReceiveTest, TheLoginStateLetsThroughOnlyTheLoginAnswers) {
    harness.state = eGameState::eLogin;
    for (const int16_t code : {1052, 1057, 1058, 1229, 1272, 1300, 1349}) {
        harness.hits.clear();
        harness.Receive(code, code == 1052 ? R"({"1DA":{}})" : "{}");
        EXPECT_EQ(harness.hits.size(), 1u) << code;
    }
    for (const int16_t code : {1110, 1183, 1264, 1265, 1403, 1404, 1406, 1408, 1411}) {
        harness.hits.clear();
        harness.Receive(code, "{}");
        EXPECT_TRUE(harness.hits.empty()) << code;
    }
    harness.state = eGameState::eCreate;
    harness.Receive(1183, "{}");
    EXPECT_EQ(harness.hits.size(), 1u);
}

TEST(AccountMessages, LastServerMembersAreConvertedOnlyWhenPresent) {
    auto without = DecodeBody<MSG_S_C_AckLogin>(R"({"2RT":"0"})");
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->bFindLastServerID);
    EXPECT_EQ(without->nLastServerID, 0);

    auto empty = DecodeBody<MSG_S_C_AckLogin>(R"({"8FD":"1","9LD":""})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->bFindLastServerID);
    EXPECT_EQ(empty->nLastServerID, 0);

    MSG_S_C_AckLogin kept;
    kept.bFindLastServerID = true;
    kept.nLastServerID = 9;
    ASSERT_TRUE(kept.DecodeJson(R"({"2RT":"1","9LD":null})"));
    EXPECT_TRUE(kept.bFindLastServerID);
    EXPECT_EQ(kept.nLastServerID, 9);
    EXPECT_EQ(kept.m_nRet, 1);
}

TEST(AccountMessages, MissingOrBadMembersReadAsZeroFalseOrEmpty) {
    auto m = DecodeBody<Msg_S_C_Ack_Create>(R"({"1RT":"x","3SX":"","4GD":"99999999999","5RD":" 12 "})");
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->DecodeFailed());
    EXPECT_EQ(m->nResult, 0);
    EXPECT_EQ(m->strName, "");
    EXPECT_EQ(m->nSex, 0);
    EXPECT_EQ(m->nGeniusID, 0) << "beyond int32";
    EXPECT_EQ(m->nRoleID, 12);
}

TEST(AccountMessages, SecretsNeverReachALogLine) {
    for (const int32_t code : {149, 150, 1052, 1110, 1264, 1265, 1408}) {
        EXPECT_TRUE(IsSensitiveMsgCode(code)) << code;
        EXPECT_EQ(LoggableMsgBody(code, R"({"4PD":"hunter2"})"), "(hidden)");
    }
    test::CapturedLog log;
    Msg_S_C_ChangeAccount m;
    m.Init(0);
    EXPECT_FALSE(m.DecodeJson(R"({"3AT":"acc","4PD":["hunter2"]})"));
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Msg Decode Error,Type = 1110,Key = 4PD,not a text"}));
}

TEST(AccountMessages, RegisteredUnderTheirCodes) {
    NetworkMsg::Clear();
    RegisterAllMessages();
    const std::vector<test::FactoryCase> expected = {
        {149, "Msg_C_S_ReqBindAccount"},   {150, "Msg_C_S_ReqChangePassword"},   {154, "Msg_C_S_SendTTData"},
        {156, "Msg_C_S_Req_TapCert"},      {159, "Msg_C_S_SendMergeASData"},     {186, "Msg_C_S_VCodeResult"},
        {187, "Msg_C_S_ReqResetVCode"},    {188, "Msg_C_S_Req_VCode_LookTips"},  {189, "Msg_C_S_Send_Action"},
        {1052, "MSG_D_L_AckAccount"},      {1057, "Msg_S_C_AckVefiryCode"},      {1058, "Msg_S_C_VerifyCode"},
        {1110, "Msg_S_C_ChangeAccount"},   {1183, "Msg_S_C_Ack_Create"},         {1229, "Msg_S_C_AckVersifyDataKey"},
        {1264, "Msg_S_C_AckBindAccount"},  {1265, "Msg_S_C_AckChangePassword"},  {1272, "MSG_S_C_AckLogin"},
        {1300, "Msg_S_C_MustUpdate"},      {1349, "Msg_S_C_Tell_IDCard_Status"}, {1403, "Msg_S_C_ShowVCode"},
        {1404, "Msg_S_C_Ack_VCodeResult"}, {1406, "Msg_S_C_Ack_VCode_LookTips"}, {1408, "Msg_S_C_Ack_TapCert"},
        {1411, "Msg_S_C_GetVCodeAssist"},
    };
    test::ExpectFactory(expected, [](int32_t code) { return code >= 1000; });
    for (const int32_t code : {1405, 1407, 1409, 1410}) EXPECT_EQ(NetworkMsg::Find(code), nullptr) << code;
    NetworkMsg::Clear();
}

}  // namespace
}  // namespace tolvane
