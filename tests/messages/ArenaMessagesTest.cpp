#include "messages/ArenaMessages.h"

#include <gtest/gtest.h>

#include "messages/CatalogueReceive.h"

namespace tolvane {
namespace {

using namespace test;

constexpr std::string_view kArena = "ArenaNet.ProcessMsg";
constexpr std::string_view kGym = "GymNet.ProcessMsg";
constexpr std::string_view kWineHouse = "WineHouseNet.ProcessMsg";

TEST(ArenaMessages, RequestsWriteTheirExactText) {
    WriteAll({
        Written<Msg_C_S_ReqSoloArenaData>([](auto&) {}, "{}"),
        Written<Msg_C_S_ReqSoloArenaReward>([](auto&) {}, "{}"),
        Written<Msg_C_S_ReqSoloArenaFight>(
            [](auto& m) {
                m.nSoloID = 3;
                m.nDstDBID = 9007199254740993LL;
                m.nStationID = -1;
            },
            R"({"1SD":"3","2DD":"9007199254740993","3SD":"-1"})"),
        Written<Msg_C_S_ReqReadSoloMail>([](auto& m) { m.nGMailID = 5000000001LL; }, R"({"1GD":"5000000001"})"),
        Written<Msg_C_S_ReqWoodenStakeOpe>(
            [](auto& m) {
                m.nOpe = static_cast<int32_t>(eWSOpeType::eWSOT_GetAll);
                m.nWSIndex = -1;
                m.lHeroOnlyID = 0;
            },
            R"({"1OE":"1","2WX":"-1","3HD":"0"})"),
        Written<Msg_C_S_ReqWoodenStakeOpe>(
            [](auto& m) {
                m.nOpe = static_cast<int32_t>(eWSOpeType::eWSOT_Teach);
                m.nWSIndex = 2;
                m.lHeroOnlyID = 77;
            },
            R"({"1OE":"5","2WX":"2","3HD":"77"})"),
    });
}

TEST(ArenaMessages, EveryAnswerDecodesAndGoesWhereTheRouterSends) {
    ReceiveAll({
        Expect<Msg_S_C_Ack_ArenaReward>(R"({"1RT":"0","2SD":"1"})", kArena,
                                        [](const auto& m) {
                                            EXPECT_EQ(m.nResult, 0);
                                            EXPECT_TRUE(m.bSendReward);
                                        }),
        Expect<Msg_S_C_Ack_ArenaRanking>(R"({"1TG":"12","2YG":"15"})", kArena,
                                         [](const auto& m) {
                                             EXPECT_EQ(m.nTodayRanking, 12);
                                             EXPECT_EQ(m.nYesterdayRanding, 15);
                                         }),
        Expect<Msg_S_C_AckTryHeroRecruitEx>(R"({"1RT":"0","2IX":"2","3OD":"123456789012"})", kWineHouse,
                                            [](const auto& m) {
                                                EXPECT_EQ(m.nResult, 0);
                                                EXPECT_EQ(m.nIndex, 2);
                                                EXPECT_EQ(m.lOnlyID, 123456789012LL);
                                            }),
        Expect<Msg_S_C_Ack_SoloArenaReward>(
            R"({"1RT":"0","2MD":"4","3GP":"300","4GN":"20","5GT":"1","6LE":"1700000000000"})", kDropped,
            [](const auto& m) {
                EXPECT_EQ(m.nMySoloID, 4);
                EXPECT_EQ(m.nGetExp, 300);
                EXPECT_EQ(m.nGetLiLian, 20);
                EXPECT_TRUE(m.bGet);
                EXPECT_EQ(m.nLastRewardTime, 1700000000000LL);
            }),
        Expect<Msg_S_C_AckReadSoloMail>(R"({"1RT":"1","2GD":"99"})", kDropped,
                                        [](const auto& m) {
                                            EXPECT_EQ(m.nResult, 1);
                                            EXPECT_EQ(m.lGMailID, 99);
                                        }),
    });
}

}  // namespace
}  // namespace tolvane
