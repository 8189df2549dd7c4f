#include "messages/RankingMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/NumberText.h"

#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::ExpectRequests;
using test::kUnhandled;
using test::MessageHarness;
using test::Writes;

// A JSON array of `count` ranking rows ranked 1, 2, ...; the rows at the
// positions in `nulls` (from 0) are null.
std::string Rows(int32_t count, std::vector<int32_t> nulls = {}) {
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) text += ",";
        if (std::find(nulls.begin(), nulls.end(), i) != nulls.end()) {
            text += "null";
        } else {
            text += R"({"1RG":")" + IntToString(i + 1) + R"(","3PE":"p)" + IntToString(i + 1) + R"("})";
        }
    }
    return text + "]";
}

// A JSON array of `count` hero snapshots with ids 1001, 1002, ...
std::string Heroes(int32_t count, std::vector<int32_t> nulls = {}) {
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) text += ",";
        if (std::find(nulls.begin(), nulls.end(), i) != nulls.end()) {
            text += "null";
        } else {
            text += R"({"1HD":")" + IntToString(1001 + i) + R"(","4PN":")" + IntToString(i) + R"("})";
        }
    }
    return text + "]";
}

template <class Row>
std::vector<int32_t> Ranks(const std::vector<Row>& rows) {
    std::vector<int32_t> ranks;
    for (const Row& r : rows) ranks.push_back(r.nRanking);
    return ranks;
}

std::vector<int32_t> OneTo(int32_t n) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

TEST(RankingMessages, RequestsWriteTheirExactText) {
    ExpectRequests({
        Writes<Msg_C_S_ReqTop>(
            [](auto& m) {
                m.nTopIndex = static_cast<int32_t>(eTopType::eTopType_PaTa);
                m.nSectIndex = 0;
            },
            R"({"1TX":"10","2SX":"0"})"),
        Writes<Msg_C_S_ReqTopRankReward>(
            [](auto& m) {
                m.nTopIndex = static_cast<int32_t>(eTopType::eTopType_Sect);
                m.nSectIndex = 3;
            },
            R"({"1TX":"0","2SX":"3"})"),
        Writes<Msg_C_S_ReqTournData>([](auto& m) { m.bJoin = true; }, R"({"1JN":"1"})"),
        Writes<Msg_C_S_ReqTournData>([](auto&) {}, R"({"1JN":"0"})"),
        Writes<Msg_C_S_ReqTournOpe>(
            [](auto& m) {
                m.nOpeType = static_cast<int32_t>(eTournOpeType::eTOT_Chall);
                m.nTargetDBID = 4294967296LL;
            },
            R"({"1OE":"3","2TD":"4294967296"})"),
        Writes<Msg_C_S_ReqTournSetHeroPos>(
            [](auto& m) {
                m.lOnlyID = 77;
                m.nPosIndex = 2;
                m.bCancle = true;
            },
            R"({"1OD":"77","2PX":"2","3CE":"1"})"),
    });
}

TEST(RankingMessages, EveryAnswerDecodesAndIsLoggedAsUnhandled) {
    MessageHarness().ReceiveAll({
        MessageHarness::Decodes<Msg_S_C_AckTop_Sect>(
            R"({"1Pz":"7","2SX":"2","3DA":[{"1RG":"1","2AD":"9000000001","3PE":"甲","4VE":"880"}],)"
            R"("4FA":{"1AD":"42","2CE":"甲","3LL":"60","4HD":"1005","5ZI":"12","6SR":"5"}})",
            kUnhandled,
            [](const auto& m) {
                EXPECT_EQ(m.nMyRanking, 7) << "the key is the lower-case 1Pz";
                EXPECT_EQ(m.nSectIndex, 2);
                ASSERT_EQ(m.lstTopSect.size(), 1u);
                EXPECT_EQ(m.lstTopSect[0].nAccountID, 9000000001LL);
                EXPECT_EQ(m.lstTopSect[0].szPlayerName, "甲");
                EXPECT_EQ(m.lstTopSect[0].nValue, 880);
                ASSERT_TRUE(m.sFirstData);
                EXPECT_EQ(m.sFirstData->nAccountID, 42);
                EXPECT_EQ(m.sFirstData->nHeroID, 1005);
                EXPECT_EQ(m.sFirstData->nStar, 5);
            }),
        MessageHarness::Decodes<Msg_S_C_AckTop_Sect>(R"({"1PZ":"7"})", kUnhandled,
                                                     [](const auto& m) {
                                                         EXPECT_EQ(m.nMyRanking, 0) << "1PZ is another key";
                                                         EXPECT_TRUE(m.lstTopSect.empty());
                                                         EXPECT_FALSE(m.sFirstData);
                                                     }),
        MessageHarness::Decodes<Msg_S_C_AckTop_Sect>(R"({"3DA":)" + Rows(25) + "}", kUnhandled,
                                                     [](const auto& m) { EXPECT_EQ(Ranks(m.lstTopSect), OneTo(20)); }),
        MessageHarness::Decodes<Msg_S_C_AckTop_Sect>(
            R"({"3DA":)" + Rows(25, {21}) + "}", kUnhandled,
            [](const auto& m) { EXPECT_EQ(Ranks(m.lstTopSect), OneTo(20)) << "row 22 not looked at"; }),
        MessageHarness::Decodes<Msg_S_C_AckTop_Level>(
            R"({"1Pz":"3","2DA":[{"1RG":"1","2AD":"5","3PE":"乙","4LV":"70","5SX":"4"}],)"
            R"("3FA":{"2CE":"乙"}})",
            kUnhandled,
            [](const auto& m) {
                EXPECT_EQ(m.nMyRanking, 3);
                ASSERT_EQ(m.lstTopLevel.size(), 1u);
                EXPECT_EQ(m.lstTopLevel[0].nLev, 70);
                EXPECT_EQ(m.lstTopLevel[0].nSectIndex, 4);
                ASSERT_TRUE(m.sFirstData);
                EXPECT_EQ(m.sFirstData->szCharName, "乙");
            }),
        MessageHarness::Decodes<Msg_S_C_AckTop_Level>(
            R"({"2DA":)" + Rows(101) + "}", kUnhandled,
            [](const auto& m) { EXPECT_EQ(Ranks(m.lstTopLevel), OneTo(100)); }),
        MessageHarness::Decodes<Msg_S_C_AckTop_Level>(
            R"({"2DA":)" + Rows(100) + "}", kUnhandled,
            [](const auto& m) { EXPECT_EQ(Ranks(m.lstTopLevel), OneTo(100)); }),
        MessageHarness::Decodes<Msg_S_C_AckTop_XiuWei>(R"({"1TX":"5","2Pz":"11","3DA":)" + Rows(3) + "}", kUnhandled,
                                                       [](const auto& m) {
                                                           EXPECT_EQ(m.nTopIndex, static_cast<int32_t>(
                                                                                      eTopType::eTopType_XiuWei_Jian));
                                                           EXPECT_EQ(m.nMyRanking, 11);
                                                           EXPECT_EQ(Ranks(m.lstTopXiuWei), OneTo(3));
                                                           EXPECT_EQ(m.lstTopXiuWei[2].szPlayerName, "p3");
                                                           EXPECT_FALSE(m.sFirstData) << "no 4FA";
                                                       }),
        MessageHarness::Decodes<Msg_S_C_AckTop_XiuWei>(R"({"3DA":)" + Rows(101, {100}) + "}", kUnhandled,
                                                       [](const auto& m) { EXPECT_EQ(m.lstTopXiuWei.size(), 100u); }),
        MessageHarness::Decodes<Msg_S_C_AckTop_WuLiang>(
            R"({"1Pz":"2","2DA":[{"1RG":"1","4LV":"50","5LR":"33"}],"3FA":{}})", kUnhandled,
            [](const auto& m) {
                ASSERT_EQ(m.lstTopWuLiang.size(), 1u);
                EXPECT_EQ(m.lstTopWuLiang[0].nLayer, 33);
                EXPECT_TRUE(m.sFirstData);
            }),
        MessageHarness::Decodes<Msg_S_C_AckTop_PaTa>(
            R"({"1Pz":"9","2DA":[{"1RG":"1","5LR":"120"},{"1RG":"2","5LR":"118"}]})", kUnhandled,
            [](const auto& m) {
                EXPECT_EQ(m.nMyRanking, 9);
                ASSERT_EQ(m.lstTopPaTa.size(), 2u);
                EXPECT_EQ(m.lstTopPaTa[1].nLayer, 118);
            }),
        MessageHarness::Decodes<Msg_S_C_AckTop_PaTa>(R"({"2DA":)" + Rows(120, {110}) + "}", kUnhandled,
                                                     [](const auto& m) { EXPECT_EQ(Ranks(m.lstTopPaTa), OneTo(100)); }),
        // The line-up converts its first five snapshots; later entries stay
        // in place without values, and a null one there is not looked at.
        MessageHarness::Decodes<Msg_S_C_AckTournSetHeroPos>(R"({"1RT":"0","2HO":)" + Heroes(7, {6}) + "}", kUnhandled,
                                                            [](const auto& m) {
                                                                EXPECT_EQ(m.nResult, 0);
                                                                ASSERT_TRUE(m.sHero);
                                                                ASSERT_EQ(m.sHero->size(), 7u);
                                                                for (int32_t i = 0; i < 5; ++i) {
                                                                    EXPECT_EQ((*m.sHero)[i].nHeroID, 1001 + i);
                                                                    EXPECT_EQ((*m.sHero)[i].nPosition, i);
                                                                }
                                                                EXPECT_NE((*m.sHero)[5].nHeroID, 1006)
                                                                    << "not converted";
                                                                EXPECT_EQ((*m.sHero)[5].nPosition, 0);
                                                                EXPECT_FALSE(m.nHeroOnlyID);
                                                                EXPECT_FALSE(m.nPosIndex);
                                                            }),
        MessageHarness::Decodes<Msg_S_C_AckTournSetHeroPos>(R"({"1RT":"1"})", kUnhandled,
                                                            [](const auto& m) { EXPECT_FALSE(m.sHero); }),
        MessageHarness::Decodes<Msg_S_C_AckTopRankReward>(R"({"1RT":"0"})", kUnhandled,
                                                          [](const auto& m) { EXPECT_EQ(m.nResult, 0); }),
        MessageHarness::Decodes<Msg_S_C_AckTournAid>(R"({"1RT":"6"})", kUnhandled,
                                                     [](const auto& m) { EXPECT_EQ(m.nResult, 6); }),
        MessageHarness::Decodes<Msg_S_C_Ack_TournTeam>(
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
        MessageHarness::Decodes<Msg_S_C_Ack_TournTeam>(R"({"1RT":"2"})", kUnhandled,
                                                       [](const auto& m) { EXPECT_TRUE(m.lstMember.empty()); }),
        MessageHarness::Decodes<Msg_S_C_AckTournChall>(
            R"({"1RT":"0","2OE":"2","3TD":"9000000003","4CT":[{"1DD":"7"},{"1DD":"8"}]})", kUnhandled,
            [](const auto& m) {
                EXPECT_EQ(m.nOpe, static_cast<int32_t>(eTournOpeType::eTOT_LookChallLst));
                EXPECT_EQ(m.nTargetDBID, 9000000003LL);
                ASSERT_EQ(m.lstChallLst.size(), 2u);
                EXPECT_EQ(m.lstChallLst[1].nDBID, 8);
            }),
    });
}

TEST(RankingMessages, NullEntryOfAConvertedListFailsTheAnswer) {
    MessageHarness receiver;
    receiver.ExpectRefused(1276, R"({"1Pz":"1","2DA":)" + Rows(80, {59}) + "}", "2DA[59]");
    receiver.ExpectRefused(1246, R"({"3DA":)" + Rows(25, {19}) + "}", "3DA[19]");
    receiver.ExpectRefused(1247, R"({"2DA":[null]})", "2DA[0]");
    receiver.ExpectRefused(1248, R"({"3DA":)" + Rows(3, {2}) + "}", "3DA[2]");
    receiver.ExpectRefused(1249, R"({"2DA":[{},null]})", "2DA[1]");
    receiver.ExpectRefused(1543, R"({"2HO":)" + Heroes(7, {4}) + "}", "2HO[4]");
    receiver.ExpectRefused(1544, R"({"1RT":"0","2LT":[null]})", "2LT[0]");
    receiver.ExpectRefused(1551, R"({"1RT":"0","4CT":[{"1DD":"7"},null]})", "4CT[1]");
}

}  // namespace
}  // namespace tolvane
