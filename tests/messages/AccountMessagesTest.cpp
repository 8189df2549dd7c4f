#include "messages/AccountMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/MessageRegistry.h"
#include "messages/NetworkMsg.h"
#include "messages/RoutedReceive.h"
#include "net/SensitiveMsg.h"
#include "net/NetworkBuffer.h"
#include "support/CapturedLog.h"

namespace tolvane {
namespace {

using test::DecodeBody;

struct RequestCase {
    int32_t code;
    std::function<std::unique_ptr<MsgJason>()> make;
    std::string json;
};

template <class T, class Fill>
std::function<std::unique_ptr<MsgJason>()> Make(Fill fill) {
    return [fill] {
        auto m = std::make_unique<T>();
        m->Init(0);
        fill(*m);
        return std::unique_ptr<MsgJason>(std::move(m));
    };
}

TEST(AccountRequests, EachRequestGivesItsExactText) {
    const std::vector<RequestCase> cases = {
        {149, Make<Msg_C_S_ReqBindAccount>([](auto& m) {
             m.lLoginKey = -9007199254740993LL;
             m.strAccount = "账号";
             m.strPassword = "p\"w";
         }),
         R"({"1LY":"-9007199254740993","2AT":"账号","3PD":"p\"w"})"},
        {150, Make<Msg_C_S_ReqChangePassword>([](auto& m) {
             m.lLoginKey = 5;
             m.strNewPassword = "new";
             m.strOldPassword = "old";
         }),
         R"({"1LY":"5","2ND":"new","3OD":"old"})"},
        {154, Make<Msg_C_S_SendTTData>([](auto& m) { m.szTTData = "{\"c\":1}"; }), R"({"1TA":"{\"c\":1}","2LE":"0"})"},
        {156, Make<Msg_C_S_Req_TapCert>([](auto& m) { m.szData = "read failed"; }), R"({"1DA":"read failed"})"},
        {159, Make<Msg_C_S_SendMergeASData>([](auto& m) {
             m.szPackName = "com.example.game";
             m.szIDFV = "V";
             m.szAID = "A";
         }),
         R"({"1PE":"com.example.game","2IV":"V","3AD":"A"})"},
        {186, Make<Msg_C_S_VCodeResult>([](auto& m) {
             m.lstResult = {3, 1, 4, 1, 5, 9, 2, 6};
             m.nType = 2;
             m.bUseShock = true;
         }),
         R"({"1RT":[3,1,4,1,5,9,0,0],"2TE":"2","3UK":"1"})"},
        {186, Make<Msg_C_S_VCodeResult>([](auto& m) { m.lstResult = {-4, 7}; }), R"({"1RT":[-4,7],"2TE":"0","3UK":"0"})"},
        {186, Make<Msg_C_S_VCodeResult>([](auto&) {}), R"({"1RT":[],"2TE":"0","3UK":"0"})"},
        {187, Make<Msg_C_S_ReqResetVCode>([](auto&) {}), "{}"},
        {188, Make<Msg_C_S_Req_VCode_LookTips>([](auto& m) {
             m.bStart = true;
             m.nType = 1;
             m.nIndex = 3;
         }),
         R"({"1ST":"1","2TE":"1","3IX":"3"})"},
        {189, Make<Msg_C_S_Send_Action>([](auto& m) {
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
    for (const RequestCase& c : cases) {
        auto m = c.make();
        EXPECT_EQ(m->m_sMsgHead.m_stMsgType, c.code);
        m->WriteMsg();
        EXPECT_EQ(m->m_szJason, c.json) << "code " << c.code;
        EXPECT_EQ(m->GetMsgLength(), 17 + static_cast<int32_t>(c.json.size())) << "code " << c.code;
        EXPECT_TRUE(m->ProcessMsg());
    }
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

class AccountReceiveTest : public test::RoutedReceiveTest {
protected:
    void RegisterMessages() override { RegisterAccountMessages(); }
};

using Check = std::function<void(MsgJason&)>;

struct ReceiveCase {
    int16_t code;
    const char* handler;
    std::string body;
    Check check;
};

TEST_F(AccountReceiveTest, EveryServerMessageDecodesAndReachesItsReceiver) {
    const std::vector<ReceiveCase> cases = {
        {1052, "LoginNet.ProcessMsg",
         R"({"2RT":"0","1DA":{"1AD":"9007199254740993","2AE":"acc","3PD":"pw","4IA":"idfa","5CD":"77"},"3NW":"1"})",
         Expect<MSG_D_L_AckAccount>([](auto& m) {
             ASSERT_TRUE(m.m_data);
             EXPECT_EQ(m.m_data->n64AccountID, 9007199254740993LL);
             EXPECT_EQ(m.m_data->szAccountName, "acc");
             EXPECT_EQ(m.m_data->szPassword, "pw");
             EXPECT_EQ(m.m_data->szIDFA, "idfa");
             EXPECT_EQ(m.m_data->n64CharacterID, 77);
             EXPECT_EQ(m.m_nRet, 0);
             EXPECT_TRUE(m.m_bNew);
         })},
        {1052, "LoginNet.ProcessMsg", R"({"1DA":{}})", Expect<MSG_D_L_AckAccount>([](auto& m) {
             ASSERT_TRUE(m.m_data);
             EXPECT_EQ(m.m_data->szPassword, "");
             EXPECT_EQ(m.m_data->n64AccountID, 0);
         })},
        {1052, "LoginNet.ProcessMsg", "", Expect<MSG_D_L_AckAccount>([](auto& m) { EXPECT_FALSE(m.m_data); })},
        {1057, "LoginNet.ProcessMsg", R"({"1RT":"2","2CA":"1"})", Expect<Msg_S_C_AckVefiryCode>([](auto& m) {
             EXPECT_EQ(m.m_nRet, 2);
             EXPECT_TRUE(m.m_bClientData);
         })},
        {1058, "LoginNet.ProcessMsg", R"({"1IX":"17","2V5":"0cc175b9c0f1b6a831c399e269772661"})",
         Expect<Msg_S_C_VerifyCode>([](auto& m) {
             EXPECT_EQ(m.m_nIndex, 17);
             EXPECT_EQ(m.m_szVerifyMd5, "0cc175b9c0f1b6a831c399e269772661");
         })},
        {1110, "LoginNet.ProcessMsg", R"({"1OD":"9007199254740993","2SD":"1","3AT":"other","4PD":"pw"})",
         Expect<Msg_S_C_ChangeAccount>([](auto& m) {
             EXPECT_EQ(m.lOnlyID, 9007199254740993LL);
             EXPECT_TRUE(m.bSucceed);
             EXPECT_EQ(m.strAccount, "other");
             EXPECT_EQ(m.strPassWord, "pw");
         })},
        {1183, "CreateNet.ProcessMsg", R"({"1RT":"0","2NE":"侠客","3SX":"1","4GD":"30","5RD":"1001"})",
         Expect<Msg_S_C_Ack_Create>([](auto& m) {
             EXPECT_EQ(m.nResult, 0);
             EXPECT_EQ(m.strName, "侠客");
             EXPECT_EQ(m.nSex, 1);
             EXPECT_EQ(m.nGeniusID, 30);
             EXPECT_EQ(m.nRoleID, 1001);
         })},
        {1229, "LoginNet.ProcessMsg", R"({"1VY":"-123456789012","2TP":"7","3TP":"7"})",
         Expect<Msg_S_C_AckVersifyDataKey>([](auto& m) {
             EXPECT_EQ(m.lVersifyRandKey, -123456789012LL);
             EXPECT_EQ(m.nTmp, 7);
             EXPECT_EQ(m.strTmp, "7");
         })},
        {1264, "LoginNet.ProcessMsg", R"({"1RT":"1","2AT":"acc","3PD":"pw"})",
         Expect<Msg_S_C_AckBindAccount>([](auto& m) {
             EXPECT_EQ(m.nResult, 1);
             EXPECT_EQ(m.szAccount, "acc");
             EXPECT_EQ(m.szPassword, "pw");
         })},
        {1265, "LoginNet.ProcessMsg", R"({"1RT":"0","2PD":"now"})", Expect<Msg_S_C_AckChangePassword>([](auto& m) {
             EXPECT_EQ(m.nResult, 0);
             EXPECT_EQ(m.szPassword, "now");
         })},
        {1272, "LoginNet.ProcessMsg",
         R"({"2RT":"3","3NW":"1","4IP":"10.0.0.1","5OD":"open","6ET":"封号","7CE":"1700000000123","8FD":"1","9LD":"42"})",
         Expect<MSG_S_C_AckLogin>([](auto& m) {
             EXPECT_EQ(m.m_nRet, 3);
             EXPECT_TRUE(m.m_bNew);
             EXPECT_EQ(m.m_szIP, "10.0.0.1");
             EXPECT_EQ(m.m_szOpenID, "open");
             EXPECT_EQ(m.m_szErrText, "封号");
             EXPECT_EQ(m.m_nClearTime, 1700000000123LL);
             EXPECT_TRUE(m.bFindLastServerID);
             EXPECT_EQ(m.nLastServerID, 42);
         })},
        {1300, "LoginNet.ProcessMsg", R"({"1UL":"https://dl/x","2TT":"请更新","3FE":"1"})",
         Expect<Msg_S_C_MustUpdate>([](auto& m) {
             EXPECT_EQ(m.szURL, "https://dl/x");
             EXPECT_EQ(m.szText, "请更新");
             EXPECT_TRUE(m.bForceUpdate);
         })},
        {1349, "LoginNet.ProcessMsg", R"({"1IS":"1","2LN":"1"})", Expect<Msg_S_C_Tell_IDCard_Status>([](auto& m) {
             EXPECT_EQ(m.nIDCardStatus, 1);
             EXPECT_TRUE(m.bLogin);
         })},
        {1403, "VerifyBoxNet.ProcessMsg",
         R"({"1TE":"听声|震动","2TT":"选出","3VE":"60","4PT":"3","5BE":"250",)"
         R"("6DA":{"1RS":"3","2CS":"4","3NT":"2","4RT":[5,0,7,1,2,3,4,9]},"7SN":"1","8EE":"1700000000",)"
         R"("9SE":"2","10SA":{"1BN":"100","2BX":"300","3SN":"50","4SX":"80","5NT":[2,0,3],"6NE":[1,-1]},"11CK":"1"})",
         Expect<Msg_S_C_ShowVCode>([](auto& m) {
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
         })},
        {1403, "VerifyBoxNet.ProcessMsg", "", Expect<Msg_S_C_ShowVCode>([](auto& m) {
             EXPECT_FALSE(m.sData);
             EXPECT_FALSE(m.sSCodeData);
         })},
        {1404, "VerifyBoxNet.ProcessMsg", R"({"1SC":"1"})",
         Expect<Msg_S_C_Ack_VCodeResult>([](auto& m) { EXPECT_TRUE(m.bSucc); })},
        {1406, "VerifyBoxNet.ProcessMsg", R"({"1CK":"1","2SN":"0","3EE":"1700000000","4TE":"2"})",
         Expect<Msg_S_C_Ack_VCode_LookTips>([](auto& m) {
             EXPECT_TRUE(m.bCanLook);
             EXPECT_FALSE(m.bShowButton);
             EXPECT_EQ(m.n64EndTime, 1700000000);
             EXPECT_EQ(m.nType, 2);
         })},
        {1408, "LoginNet.ProcessMsg", R"({"1DA":"cert"})",
         Expect<Msg_S_C_Ack_TapCert>([](auto& m) { EXPECT_EQ(m.szData, "cert"); })},
        {1411, "VerifyBoxNet.ProcessMsg", "{}", Expect<Msg_S_C_GetVCodeAssist>([](auto&) {})},
        {1411, "VerifyBoxNet.ProcessMsg", "", Expect<Msg_S_C_GetVCodeAssist>([](auto&) {})},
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

TEST_F(AccountReceiveTest, IdCardStatusIsTwoOnlyWithoutABody) {
    std::vector<int32_t> seen;
    onRouted = Expect<Msg_S_C_Tell_IDCard_Status>([&](auto& m) { seen.push_back(m.nIDCardStatus); });
    Receive(1349, "");
    Receive(1349, R"({"2LN":"1"})");
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 0}));
}

TEST_F(AccountReceiveTest, AnswersWithoutTheirRequiredRecordsAreNotRouted) {
    test::CapturedLog log;
    Receive(1052, R"({"2RT":"0","3NW":"1"})");
    Receive(1052, R"({"1DA":null,"2RT":"0"})");
    Receive(1403, R"({"1TE":"t","10SA":{}})");
    Receive(1403, R"({"1TE":"t","6DA":{}})");
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Msg Decode Error,Type = 1052,Key = 1DA,required member missing",
                                                     "Msg Decode Error,Type = 1052,Key = 1DA,required member missing",
                                                     "Msg Decode Error,Type = 1403,Key = 6DA,required member missing",
                                                     "Msg Decode Error,Type = 1403,Key = 10SA,required member missing"}));
    Receive(1403, R"({"6DA":{},"10SA":{}})");
    EXPECT_EQ(routed.size(), 1u);
}

TEST_F(AccountReceiveTest, TheLoginStateLetsThroughOnlyTheLoginAnswers) {
    state = eGameState::eLogin;
    for (const int16_t code : {1052, 1057, 1058, 1229, 1272, 1300, 1349}) {
        routed.clear();
        Receive(code, code == 1052 ? R"({"1DA":{}})" : "{}");
        EXPECT_EQ(routed.size(), 1u) << code;
    }
    for (const int16_t code : {1110, 1183, 1264, 1265, 1403, 1404, 1406, 1408, 1411}) {
        routed.clear();
        Receive(code, "{}");
        EXPECT_TRUE(routed.empty()) << code;
    }
    state = eGameState::eCreate;
    Receive(1183, "{}");
    EXPECT_EQ(routed.size(), 1u);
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
    const std::vector<std::pair<int32_t, const char*>> expected = {
        {149, "Msg_C_S_ReqBindAccount"},
        {150, "Msg_C_S_ReqChangePassword"},
        {154, "Msg_C_S_SendTTData"},
        {156, "Msg_C_S_Req_TapCert"},
        {159, "Msg_C_S_SendMergeASData"},
        {186, "Msg_C_S_VCodeResult"},
        {187, "Msg_C_S_ReqResetVCode"},
        {188, "Msg_C_S_Req_VCode_LookTips"},
        {189, "Msg_C_S_Send_Action"},
        {1052, "MSG_D_L_AckAccount"},
        {1057, "Msg_S_C_AckVefiryCode"},
        {1058, "Msg_S_C_VerifyCode"},
        {1110, "Msg_S_C_ChangeAccount"},
        {1183, "Msg_S_C_Ack_Create"},
        {1229, "Msg_S_C_AckVersifyDataKey"},
        {1264, "Msg_S_C_AckBindAccount"},
        {1265, "Msg_S_C_AckChangePassword"},
        {1272, "MSG_S_C_AckLogin"},
        {1300, "Msg_S_C_MustUpdate"},
        {1349, "Msg_S_C_Tell_IDCard_Status"},
        {1403, "Msg_S_C_ShowVCode"},
        {1404, "Msg_S_C_Ack_VCodeResult"},
        {1406, "Msg_S_C_Ack_VCode_LookTips"},
        {1408, "Msg_S_C_Ack_TapCert"},
        {1411, "Msg_S_C_GetVCodeAssist"},
    };
    for (const auto& [code, name] : expected) {
        const NetworkMsg::Entry* entry = NetworkMsg::Find(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_STREQ(entry->className, name);
        EXPECT_EQ(entry->process != nullptr, code >= 1000) << "server classes get the receive handler, code " << code;
    }
    for (const int32_t code : {1405, 1407, 1409, 1410}) EXPECT_EQ(NetworkMsg::Find(code), nullptr) << code;
    NetworkMsg::Clear();
}

}  // namespace
}  // namespace tolvane
