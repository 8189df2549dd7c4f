#include "messages/RankingMessages.h"

#include <gtest/gtest.h>

#include "messages/CatalogueReceive.h"

namespace tolvane {
namespace {

using namespace test;

TEST(RankingMessages, RequestsWriteTheirExactText) {
    WriteAll({
        Written<Msg_C_S_ReqTop>(
            [](auto& m) {
                m.nTopIndex = static_cast<int32_t>(eTopType::eTopType_PaTa);
                m.nSectIndex = 0;
            },
            R"({"1TX":"10","2SX":"0"})"),
        Written<Msg_C_S_ReqTopRankReward>(
            [](auto& m) {
                m.nTopIndex = static_cast<int32_t>(eTopType::eTopType_Sect);
                m.nSectIndex = 3;
            },
            R"({"1TX":"0","2SX":"3"})"),
        Written<Msg_C_S_ReqTournData>([](auto& m) { m.bJoin = true; }, R"({"1JN":"1"})"),
        Written<Msg_C_S_ReqTournData>([](auto&) {}, R"({"1JN":"0"})"),
        Written<Msg_C_S_ReqTournOpe>(
            [](auto& m) {
                m.nOpeType = static_cast<int32_t>(eTournOpeType::eTOT_Chall);
                m.nTargetDBID = 4294967296LL;
            },
            R"({"1OE":"3","2TD":"4294967296"})"),
        Written<Msg_C_S_ReqTournSetHeroPos>(
            [](auto& m) {
                m.lOnlyID = 77;
                m.nPosIndex = 2;
                m.bCancle = true;
            },
            R"({"1OD":"77","2PX":"2","3CE":"1"})"),
    });
}

TEST(RankingMessages, EveryAnswerDecodesAndIsLoggedAsUnhandled) {
    ReceiveAll({
        Expect<Msg_S_C_AckTopRankReward>(R"({"1RT":"0"})", kUnhandled,
                                         [](const auto& m) { EXPECT_EQ(m.nResult, 0); }),
        Expect<Msg_S_C_AckTournAid>(R"({"1RT":"6"})", kUnhandled, [](const auto& m) { EXPECT_EQ(m.nResult, 6); }),
        Expect<Msg_S_C_Ack_TournTeam>(
            R"({"1RT":"0","2LT":[{"1DD":"9000000001","2LL":"45","3CG":"3","4SE":"1200","5CP":"1","6CE":"甲"},)"
            R"({"1DD":"9000000002","6CE":"乙"}]})",
            kUnhandled,
            [](const auto& m) {
                ASSERT_EQ(m.lstMember.size(), 2u);
                EXPECT_EQ(m.lstMember[0].nDBID, 9000000001LL);
                EXPECT_EQ(m.lstMember[0].nLevel, 45);
                EXPECT_EQ(m.lstMember[0].nCurWinning, 3);
                EXPECT_EQ(m.lstMember[0].nSumPrestige, 1200);
                EXPECT_EQ(m.lstMember[0].byCamp, 1);
                EXPECT_EQ(m.lstMember[0].szCharName, "甲");
                EXPECT_EQ(m.lstMember[1].szCharName, "乙");
            }),
        Expect<Msg_S_C_Ack_TournTeam>(R"({"1RT":"2"})", kUnhandled,
                                      [](const auto& m) { EXPECT_TRUE(m.lstMember.empty()); }),
        Expect<Msg_S_C_AckTournChall>(R"({"1RT":"0","2OE":"2","3TD":"9000000003","4CT":[{"1DD":"7"},{"1DD":"8"}]})",
                                      kUnhandled,
                                      [](const auto& m) {
                                          EXPECT_EQ(m.nOpe, static_cast<int32_t>(eTournOpeType::eTOT_LookChallLst));
                                          EXPECT_EQ(m.nTargetDBID, 9000000003LL);
                                          ASSERT_EQ(m.lstChallLst.size(), 2u);
                                          EXPECT_EQ(m.lstChallLst[1].nDBID, 8);
                                      }),
    });
}

TEST(RankingMessages, NullEntryOfAConvertedListFailsTheAnswer) {
    CatalogueReceiver receiver;
    ExpectRefused(receiver, 1544, R"({"1RT":"0","2LT":[null]})", "2LT[0]");
    ExpectRefused(receiver, 1551, R"({"1RT":"0","4CT":[{"1DD":"7"},null]})", "4CT[1]");
}

}  // namespace
}  // namespace tolvane
