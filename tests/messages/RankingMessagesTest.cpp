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
    });
}

}  // namespace
}  // namespace tolvane
