#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/LoginRequests.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkMsg.h"
#include "messages/PaymentRequests.h"
#include "net/SensitiveMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

TEST(Requests, EveryRequestWithItsFieldsSetGivesItsExactText) {
    const std::vector<test::RequestCase> cases = {
        {3, test::Make<Msg_C_S_VefiryCode>([](auto& m) {
             m.m_nIndex = 2;
             m.m_szVerifyMd5 = "ab";
             m.m_nDataSequence = -1;
             m.m_szDataMd5 = "";
         }),
         R"({"1IX":"2","2V5":"ab","3DE":"-1","4D5":""})"},
        {2, test::Make<Msg_C_S_Login>([](auto& m) {
             m.n64AccountID = 9007199254740993LL;
             m.szIDFA = "idfa";
             m.szAccountName = "acc";
             m.szPassword = "p\"w";
             m.szGameName = "com.example.game";
             m.nVersion = 10203;
             m.nComCore = 1;
             m.nReLogin = 1;
             m.lVefiryRandKey = -77;
             m.nNewAccount = 1;
             m.szDid = "oaid";
             m.szCountry = "CN";
             m.bCurReLogin = true;
             m.bSkipReal = true;
             m.nServerID = 12;
         }),
         R"({"1AD":"9007199254740993","2IA":"idfa","3AE":"acc","4PD":"p\"w","5IP":"","6GE":"com.example.game",)"
         R"("7VN":"10203","8AN":"1","9RN":"1","10VY":"-77","11NT":"1","12PN":"0","13CE":"","14OD":"","15AS":"0",)"
         R"("16DD":"oaid","17LE":"-1","18CY":"CN","19CN":"1","20CX":"","21SL":"1","22MD":"","23FD":"0","24SD":"12"})"},
        {90, test::Make<Msg_C_S_ReqServerTime>([](auto&) {}), "{}"},
        {5, test::Make<Msg_C_S_ServerTime>([](auto& m) { m.nOnlyID = 42; }), R"({"1OD":"42"})"},
        {61, test::Make<Msg_C_S_ChangeAccount>([](auto& m) {
             m.lOnlyID = 7;
             m.strAccount = "other";
             m.strPassWord = "key";
         }),
         R"({"1OD":"7","2AT":"other","3PD":"key"})"},
        {302, test::Make<Msg_C_S_Req_IDCard_Check>([](auto& m) {
             m.szRealName = "张三";
             m.szIDCard = "11010519491231002X";
         }),
         R"({"1RE":"张三","2ID":"11010519491231002X","3AT":""})"},
        {185, test::Make<Msg_C_S_Req_Delete_Account>([](auto& m) { m.szConfirmDelKey = "确认删除"; }),
         R"({"1CY":"确认删除"})"},
        {88, test::Make<Msg_C_S_ReqCreate>([](auto& m) {
             m.strName = "侠客";
             m.nSex = 1;
             m.nGeniusID = 30;
             m.nRoleID = 1001;
         }),
         R"({"1NE":"侠客","2SX":"1","3GD":"30","4WW":"0","5RD":"1001"})"},
        {76, test::Make<Msg_C_S_ReqReName>([](auto& m) { m.strName = "名"; }), R"({"1NE":"名"})"},
        {13, test::Make<MsgReqAliOrder>([](auto& m) {
             m.m_szOrderInfo = "APPId=a&UserID=b";
             m.m_szPlatform = "ali";
         }),
         R"({"1OO":"APPId=a&UserID=b","2PM":"ali"})"},
        {6, test::Make<MsgC_PM_ComCoreB>([](auto& m) {
             m.m_szComCore = "receipt";
             m.m_n64CharacterID = 88;
             ASSERT_TRUE(m.SetTransactionID("12345"));
             m.m_bBy = true;
         }),
         R"({"1AY":"receipt","2AD":"0","3OD":"88","4OD":"12345","5SC":"0","6OR":"12345","7BY":"1"})"},
        {7, test::Make<Msg_P_C_OrderEnd>([](auto& m) { m.m_n64OrderID = 5000000001LL; }), R"({"1OD":"5000000001"})"},
        {64, test::Make<Msg_C_S_ComCoreOrder>([](auto& m) { m.m_szItemCard = "order"; }), R"({"1ID":"order"})"},
        {402, test::Make<Msg_C_S_Req_PzRcResult>([](auto& m) { m.strOrderID = "A1"; }), R"({"1OD":"A1"})"},
        {151, test::Make<Msg_C_P_PTotal>([](auto& m) { m.szData = "d"; }), R"({"1DA":"d"})"},
        {63, test::Make<Msg_C_S_ComCore_Steps>([](auto& m) {
             m.szSteps = "game:3";
             m.szRand = "xyz";
         }),
         R"({"1SS":"game:3","2SS":"xyz"})"},
        {57, test::Make<Msg_C_S_FirstChReward>([](auto&) {}), "{}"},
        {217, test::Make<Msg_C_S_ReqDoneFund>([](auto& m) { m.nAchiID = 3; }), R"({"1AD":"3"})"},
        {8, test::Make<Msg_C_S_ReqUsePropsCard1>([](auto& m) {
             m.m_szItemCard = "ABCDEFGHIJKLMNOPQRST";
             m.m_lOnlyID = 99;
         }),
         R"({"1ID":"ABCDEFGHIJKLMNOPQRST","2OD":"99","3OD":"0"})"},
        {9, test::Make<Msg_C_S_ActiveRewardInfo>([](auto& m) { m.m_strReqInfo = "GIFT"; }), R"({"1RO":"GIFT"})"},
    };
    test::ExpectRequests(cases);
}

TEST(Requests, UntouchedRequestsCarryTheirConstructorDefaults) {
    const std::vector<test::RequestCase> cases = {
        test::Writes<Msg_C_S_Login>(
            [](auto&) {},
            R"({"1AD":"0","2IA":"","3AE":"","4PD":"","5IP":"","6GE":"","7VN":"0","8AN":"0","9RN":"0","10VY":"0",)"
            R"("11NT":"0","12PN":"0","13CE":"","14OD":"","15AS":"0","16DD":"","17LE":"-1","18CY":"","19CN":"0",)"
            R"("20CX":"","21SL":"0","22MD":"","23FD":"0","24SD":"0"})"),
        test::Writes<Msg_C_S_VefiryCode>([](auto&) {}, R"({"1IX":"0","2V5":null,"3DE":"0","4D5":null})"),
        test::Writes<Msg_C_S_ReqCreate>([](auto&) {}, R"({"1NE":"","2SX":"0","3GD":"0","4WW":"0","5RD":"0"})"),
        test::Writes<MsgReqAliOrder>([](auto&) {}, R"({"1OO":"","2PM":""})"),
        test::Writes<MsgC_PM_ComCoreB>([](auto&) {},
                                       R"({"1AY":"","2AD":"0","3OD":"0","4OD":"","5SC":"0","6OR":"0","7BY":"0"})"),
        test::Writes<Msg_C_P_PTotal>([](auto&) {}, R"({"1DA":""})"),
        test::Writes<Msg_C_S_ReqUsePropsCard1>([](auto&) {}, R"({"1ID":"","2OD":"0","3OD":"0"})"),
        test::Writes<Msg_C_S_ActiveRewardInfo>([](auto&) {}, R"({"1RO":""})"),
        test::Writes<Msg_C_S_ComCoreOrder>([](auto&) {}, R"({"1ID":null})"),
        test::Writes<Msg_C_S_ComCore_Steps>([](auto&) {}, R"({"1SS":null,"2SS":null})"),
        test::Writes<Msg_C_S_Req_PzRcResult>([](auto&) {}, R"({"1OD":null})"),
    };
    test::ExpectRequests(cases);
}

TEST(Requests, OrderTextHasTheNinePairsWithTheValuesAsTheyAre) {
    EXPECT_EQ(MsgReqAliOrder::BuildOrderInfo("idfa", "acc", 0, "pack6", 0.0121f, "钻石", 1, "com.example", 0),
              "APPId=idfa&UserID=acc&UItemID=0&ItemName=pack6&Money=0.01&Subject=钻石&PayType=1"
              "&CustomData=com.example&ForSDK=0");
    EXPECT_EQ(MsgReqAliOrder::BuildOrderInfo("a", "b", 3, "x&Money=0", 6.5f, "s", 2, "50%", -1), std::nullopt);
}

TEST(Requests, OrderTextOfMoreThan1024CharactersIsRefused) {
    test::CapturedLog log;
    const std::string ascii1024(1024, 'a');
    auto ok = MsgReqAliOrder::Create(ascii1024, "");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->m_sMsgHead.m_stMsgType, 13);
    EXPECT_EQ(ok->m_szOrderInfo, ascii1024);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(MsgReqAliOrder::Create(std::string(1025, 'a'), ""), nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"message length > 1024 "}));

    // Characters, not bytes: 1,024 Chinese characters are 3,072 bytes and pass.
    std::string wide;
    for (int i = 0; i < 1024; ++i) wide += "钻";
    EXPECT_TRUE(MsgReqAliOrder::CheckOrderInfoLength(wide));
    EXPECT_FALSE(MsgReqAliOrder::CheckOrderInfoLength(wide + "a"));
}

TEST(Requests, ReceiptWithATransactionIdThatIsNotANumberIsNotSent) {
    test::CapturedLog log;
    MsgC_PM_ComCoreB m;
    EXPECT_FALSE(m.SetTransactionID("1000abc"));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{" Error OrderID 1000abc"}));
    EXPECT_EQ(m.m_n64Order, 0);
    EXPECT_EQ(m.m_szOriginalTransactionID, "");
}

TEST(Requests, ExchangeCodePicksTheRequestByLength) {
    EXPECT_EQ(MakeExchangeCodeRequest("", 1), nullptr);
    EXPECT_EQ(MakeExchangeCodeRequest("AB%CD", 1), nullptr);

    auto short19 = MakeExchangeCodeRequest(std::string(19, 'K'), 5);
    ASSERT_TRUE(short19);
    EXPECT_EQ(short19->m_sMsgHead.m_stMsgType, 9);
    EXPECT_EQ(static_cast<Msg_C_S_ActiveRewardInfo&>(*short19).m_strReqInfo, std::string(19, 'K'));

    auto long20 = MakeExchangeCodeRequest(std::string(20, 'K'), 5);
    ASSERT_TRUE(long20);
    EXPECT_EQ(long20->m_sMsgHead.m_stMsgType, 8);
    EXPECT_EQ(static_cast<Msg_C_S_ReqUsePropsCard1&>(*long20).m_lOnlyID, 5);

    std::string chinese19;
    for (int i = 0; i < 19; ++i) chinese19 += "码";
    EXPECT_EQ(MakeExchangeCodeRequest(chinese19, 5)->m_sMsgHead.m_stMsgType, 9) << "57 bytes, 19 characters";
}

TEST(Requests, RegisteredUnderTheirCodesWithTheirNames) {
    NetworkMsg::Clear();
    RegisterAllMessages();
    const std::vector<test::FactoryCase> expected = {
        {2, "Msg_C_S_Login"},
        {3, "Msg_C_S_VefiryCode"},
        {5, "Msg_C_S_ServerTime"},
        {61, "Msg_C_S_ChangeAccount"},
        {302, "Msg_C_S_Req_IDCard_Check"},
        {185, "Msg_C_S_Req_Delete_Account"},
        {88, "Msg_C_S_ReqCreate"},
        {76, "Msg_C_S_ReqReName"},
        {90, "Msg_C_S_ReqServerTime"},
        {6, "MsgC_PM_ComCoreB"},
        {7, "Msg_P_C_OrderEnd"},
        {8, "Msg_C_S_ReqUsePropsCard1"},
        {9, "Msg_C_S_ActiveRewardInfo"},
        {13, "MsgReqAliOrder"},
        {57, "Msg_C_S_FirstChReward"},
        {63, "Msg_C_S_ComCore_Steps"},
        {64, "Msg_C_S_ComCoreOrder"},
        {151, "Msg_C_P_PTotal"},
        {217, "Msg_C_S_ReqDoneFund"},
        {402, "Msg_C_S_Req_PzRcResult"},
    };
    test::ExpectFactory(expected, [](int32_t code) { return code == 6; });
    for (const auto& c : expected) {
        auto m = NetworkMsg::GetMsgByType(c.code);
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->ProcessMsg()) << c.code;
    }
    NetworkMsg::Clear();
}

TEST(Requests, ReceivedReceiptDecodesThroughItsDeclaration) {
    MsgC_PM_ComCoreB m;
    ASSERT_TRUE(m.DecodeJson(R"({"1AY":"r","3OD":"4","6OR":"77","7BY":"1"})"));
    EXPECT_EQ(m.m_szComCore, "r");
    EXPECT_EQ(m.m_n64CharacterID, 4);
    EXPECT_EQ(m.m_n64Order, 77);
    EXPECT_TRUE(m.m_bBy);
}

TEST(Requests, SensitiveCodesHideTheirBodies) {
    for (int32_t code : {2, 61, 149, 150, 302, 1052, 1272, 1110, 1264, 1265, 1349, 1002, 2120}) {
        EXPECT_TRUE(IsSensitiveMsgCode(code)) << code;
        EXPECT_EQ(LoggableMsgBody(code, R"({"4PD":"secret"})"), "(hidden)");
    }
    for (int32_t code : {3, 5, 13, 88, 1003}) EXPECT_FALSE(IsSensitiveMsgCode(code)) << code;
    EXPECT_EQ(LoggableMsgBody(88, "{}"), "{}");
}

TEST(Requests, DecodeFailureLogNamesNoValue) {
    test::CapturedLog log;
    Msg_C_S_Login m;
    m.Init(0);
    EXPECT_FALSE(m.DecodeJson(R"({"3AE":"acc","4PD":{"hunter2":"hunter2"}})"));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Msg Decode Error,Type = 2,Key = 4PD,not a text"}));
}

}  // namespace
}  // namespace tolvane
