#include "messages/BattleMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/ReceiveKit.h"
#include "support/CapturedLog.h"

namespace tolvane {
namespace {

using test::ReceiveKit;

constexpr const char* kBattle = "DoneBattleNet.ProcessMsg";

TEST(BattleMessages, EveryAnswerDecodesAndReachesItsHub) {
    ReceiveKit kit;
    kit.Run({
        ReceiveKit::Decodes<Msg_S_C_UseFightItem>(1087, R"({"1ID":"30005"})", "MainBattleNet.ProcessMsg",
                                                  [](const auto& m) { EXPECT_EQ(m.nItemID, 30005); }),
        ReceiveKit::Decodes<Msg_S_C_Ack_StartFight>(1252, R"({"1FY":"9007199254740993","2RT":"0"})", kBattle,
                                                    [](const auto& m) {
                                                        EXPECT_EQ(m.lFightKey, 9007199254740993LL);
                                                        EXPECT_EQ(m.nResult, 0);
                                                    }),
        ReceiveKit::Decodes<Msg_S_C_Ack_FightVerify>(1253, R"({"1RT":"2","2SP":"1","3KL":"0"})", kBattle,
                                                     [](const auto& m) {
                                                         EXPECT_EQ(m.nResult, 2);
                                                         EXPECT_TRUE(m.bShowTip);
                                                         EXPECT_FALSE(m.bKill);
                                                     }),
        ReceiveKit::Decodes<Msg_S_C_Ack_FightVerify1>(1394, R"({"1RT":"1","3KL":"1"})", kBattle,
                                                      [](const auto& m) {
                                                          EXPECT_EQ(m.nResult, 1);
                                                          EXPECT_FALSE(m.bShowTip);
                                                          EXPECT_TRUE(m.bKill);
                                                      }),
        ReceiveKit::Decodes<Msg_S_C_Ack_VersifyHeroAttr>(2338, R"({"1RT":"1","2CT":"3"})", kBattle,
                                                         [](const auto& m) {
                                                             EXPECT_EQ(m.nResult, 1);
                                                             EXPECT_EQ(m.nCount, 3);
                                                         }),
    });
}

TEST(BattleMessages, ReplayReportAlwaysCarriesItsTwoItemLists) {
    Msg_C_S_ReqFightVersify1 none;
    none.Init(0);
    EXPECT_EQ(none.m_sMsgHead.m_stMsgType, 320);
    none.lKey = 77;
    none.WriteMsg();
    EXPECT_EQ(none.m_szJason,
              R"({"1KY":"77","2WN":"0","3RS":"0","4FE":"0","5FE":"0","6UM":"0","7UD":[],"8UD":[]})");
    EXPECT_TRUE(none.ProcessMsg());

    Msg_C_S_ReqFightVersify1 used;
    used.Init(0);
    used.lKey = -5;
    used.bWin = true;
    used.nRounds = 12;
    used.nFightRealTime = 4100;
    used.nFightTime = 3900;
    used.bUseItem = true;
    used.lstUseItemID = {30005, 30006};
    used.lstUseItemRound = {2, 7};
    used.WriteMsg();
    EXPECT_EQ(used.m_szJason,
              R"({"1KY":"-5","2WN":"1","3RS":"12","4FE":"4100","5FE":"3900","6UM":"1","7UD":[30005,30006],)"
              R"("8UD":[2,7]})");
}

TEST(BattleMessages, FactoryMakesEachClassUnderItsCode) {
    ReceiveKit kit;
    const std::vector<std::pair<int32_t, const char*>> expected = {
        {320, "Msg_C_S_ReqFightVersify1"},     {1087, "Msg_S_C_UseFightItem"},
        {1252, "Msg_S_C_Ack_StartFight"},      {1253, "Msg_S_C_Ack_FightVerify"},
        {1394, "Msg_S_C_Ack_FightVerify1"},    {2338, "Msg_S_C_Ack_VersifyHeroAttr"},
    };
    for (const auto& [code, name] : expected) {
        const NetworkMsg::Entry* entry = NetworkMsg::Find(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_STREQ(entry->className, name);
        EXPECT_EQ(entry->process != nullptr, code > 1000) << code;
        auto m = NetworkMsg::GetMsgByType(code);
        ASSERT_TRUE(m);
        m->Init(0);
        EXPECT_EQ(m->m_sMsgHead.m_stMsgType, code);
    }
}

}  // namespace
}  // namespace tolvane
