/*
 * Checks the cultivation messages in both directions: the exact JSON text that requests write, and
 * the typed fields that answers hold after decoding a fixture. Each case pairs a message class
 * with a body and a lambda that fills or inspects the object, and the shared harness does the
 * writing and receiving. The cases concentrate on absent keys, because the classes differ: some
 * create an empty list or a zeroed object, others leave the field unset. The last two tests check
 * each code's class and handler, and what an answer holds when it arrives with no body at all.
 */
#include "messages/CultivationMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::ExpectParses;
using test::ExpectRequests;
using test::MessageHarness;
using test::Parses;
using test::Writes;

// The text is compared as a whole, so key order, quoting and spacing all count. Ids are written as
// quoted decimals, also inside arrays, and 9000000000001 shows that they are not cut to 32 bits.
TEST(CultivationMessages, RequestsSendTheirExactText) {
    ExpectRequests({
        Writes<Msg_C_S_ReqResetFetter>([](auto& m) { m.lHeroOnlyID = 9000000000001; }, R"({"1HD":"9000000000001"})"),
        Writes<Msg_C_S_ReqLvUpState>(
            [](auto& m) {
                m.lOnlyID = 4;
                // The order of the list is kept in the array. The next case leaves the list
                // unfilled and still gets "2MD":[], so the key is not left out.
                m.lstMaterialOnlyID = {5, 7};
            },
            R"({"1OD":"4","2MD":["5","7"]})"),
        Writes<Msg_C_S_ReqLvUpState>([](auto& m) { m.lOnlyID = 4; }, R"({"1OD":"4","2MD":[]})"),
        Writes<Msg_C_S_ReqLvUpState>(
            [](auto& m) {
                // Writing does not filter: 0 and -3 go out as they stand. lOnlyID is left unset
                // here and is written as "0" rather than omitted.
                m.lstMaterialOnlyID = {0, -3};
            },
            R"({"1OD":"0","2MD":["0","-3"]})"),
    });
}

// Most fixtures give numbers as quoted text, as the requests do, while some arrays hold bare
// numbers. Where a list or object may be missing, the check asserts that it is there before
// reading through it, so a failure is reported instead of crashing the run.
TEST(CultivationMessages, EveryAnswerDecodesItsFixture) {
    ExpectParses({
        Parses<MSG_S_C_AckTrySetCurXueWei>(R"({"1HD":"2","2XD":"31","3SE":"1700000000123","4RT":"0"})",
                                           [](const auto& m) {
                                               EXPECT_EQ(m.m_lHeroOnlyID, 2);
                                               EXPECT_EQ(m.m_nXueWeiID, 31);
                                               // The times have thirteen digits, far beyond 32
                                               // bits, so a narrower field would fail here.
                                               EXPECT_EQ(m.m_lStartTime, 1700000000123);
                                               EXPECT_EQ(m.m_nResult, 0);
                                           }),
        Parses<MSG_S_C_AckTryAddXueWei>(R"({"1HD":"2","2XD":"31","3JD":"4","4RT":"1"})",
                                        [](const auto& m) {
                                            EXPECT_EQ(m.m_nXueWeiID, 31);
                                            EXPECT_EQ(m.m_nJingMaiID, 4);
                                            EXPECT_EQ(m.m_nResult, 1);
                                        }),
        Parses<Msg_S_C_Ack_ActiveJingMai>(
            R"({"1HD":"2","2AE":[3,0,-1,3]})",
            [](const auto& m) {
                ASSERT_TRUE(m.lstActive);
                // Zero, a negative and a repeated value all survive in their order, unlike the
                // deleted fate ids further down, where the list is filtered.
                EXPECT_EQ(*m.lstActive, (std::vector<int32_t>{3, 0, -1, 3})) << "no filter";
            }),
        Parses<Msg_S_C_Ack_ActiveJingMai>(R"({"1HD":"2"})",
                                          [](const auto& m) {
                                              ASSERT_TRUE(m.lstActive) << "created whatever comes";
                                              EXPECT_TRUE(m.lstActive->empty());
                                          }),
        Parses<Msg_S_C_AckAddGrowPoint>(R"({"1RT":"0","2HD":"6","3TE":"2","4TT":"40","5GW":"1","6GP":"70","7GV":"3"})",
                                        [](const auto& m) {
                                            EXPECT_EQ(m.lHeroOnlyID, 6);
                                            EXPECT_EQ(m.nType, 2);
                                            EXPECT_EQ(m.nTotalPoint, 40);
                                            // Flags arrive as numbers in text; "1" reads as true.
                                            EXPECT_TRUE(m.bGrow);
                                            EXPECT_EQ(m.nGeniusExp, 70);
                                            EXPECT_EQ(m.nGeniusLv, 3);
                                        }),
        Parses<Msg_S_C_AckActiveGenius>(R"({"1HD":"6","2AS":[101,102]})",
                                        [](const auto& m) {
                                            // The field is compared directly with a vector, so an
                                            // unset list fails here too. In the next case the key
                                            // is missing and the field stays unset, where the
                                            // active list above would be created empty.
                                            EXPECT_EQ(m.lstActiveGenius, (std::vector<int32_t>{101, 102}));
                                        }),
        Parses<Msg_S_C_AckActiveGenius>(R"({"1HD":"6"})",
                                        [](const auto& m) { EXPECT_FALSE(m.lstActiveGenius) << "absent, not empty"; }),
        Parses<Msg_S_C_AckResetGenius>(
            R"({"1RT":"0","2HD":"6","3GS":[{"1GD":"101","2LK":"1","3CE":"1"},{"1GD":"0","3CE":"1"},null,{"1GD":"103"}]})",
            [](const auto& m) {
                ASSERT_TRUE(m.lstGenius);
                // Four entries go in and two come out: 101 is kept, the one with id 0 is dropped,
                // null is skipped and 103 is kept.
                ASSERT_EQ(m.lstGenius->size(), 2u) << "id 0 dropped, null skipped";
                EXPECT_EQ((*m.lstGenius)[0].nGeniusID, 101);
                EXPECT_TRUE((*m.lstGenius)[0].bLock);
                EXPECT_TRUE((*m.lstGenius)[0].bCanUse);
                // The fourth entry of the fixture moves up to index 1, since dropped entries leave
                // no gap. It carries only its id, so its missing lock key must read as false.
                EXPECT_EQ((*m.lstGenius)[1].nGeniusID, 103);
                EXPECT_FALSE((*m.lstGenius)[1].bLock);
            }),
        Parses<Msg_S_C_AckResetGenius>(R"({"1RT":"0","2HD":"6"})", [](const auto& m) { EXPECT_FALSE(m.lstGenius); }),
        Parses<Msg_S_C_SendPoint>(R"({"1HD":"6","2CT":"3","3PM":"9"})",
                                  [](const auto& m) {
                                      EXPECT_EQ(m.nCurPoint, 3);
                                      EXPECT_EQ(m.nPointSum, 9);
                                  }),
        Parses<Msg_S_C_AckCover>(R"({"1RT":"0","2HD":"6","3JD":"5","4SE":"1700000000999"})",
                                 [](const auto& m) {
                                     EXPECT_EQ(m.nJingMaiID, 5);
                                     EXPECT_EQ(m.lStartTime, 1700000000999);
                                 }),
        Parses<Msg_S_C_AckCoverEnd>(R"({"1RT":"2","2HD":"6","3JD":"5"})",
                                    [](const auto& m) {
                                        // A result other than 0 does not cut the decode short: the
                                        // keys after it are still read.
                                        EXPECT_EQ(m.nResult, 2);
                                        EXPECT_EQ(m.nJingMaiID, 5);
                                    }),
        Parses<Msg_S_C_AckLearnJingMai>(R"({"1RT":"0","2HD":"6","3JD":"8"})",
                                        [](const auto& m) {
                                            EXPECT_EQ(m.lHeroOnlyID, 6);
                                            EXPECT_EQ(m.nJingMaiID, 8);
                                        }),
        Parses<Msg_S_C_AckActiveFetter>(R"({"1HD":"6","2AR":[7]})",
                                        [](const auto& m) { EXPECT_EQ(m.lstActiveFetter, (std::vector<int32_t>{7})); }),
        Parses<Msg_S_C_AckActiveFetter>(R"({"1HD":"6"})", [](const auto& m) { EXPECT_FALSE(m.lstActiveFetter); }),
        Parses<Msg_S_C_AckResetFetter>(R"({"1RT":"0","2HD":"6","3FR":[]})",
                                       [](const auto& m) {
                                           // Present but empty differs from absent. The next
                                           // fixture lacks the key and must leave the list unset,
                                           // so code that reads this field has to tell the two
                                           // apart.
                                           ASSERT_TRUE(m.lstFetter) << "an empty array is present";
                                           EXPECT_TRUE(m.lstFetter->empty());
                                       }),
        Parses<Msg_S_C_AckResetFetter>(R"({"1RT":"3"})", [](const auto& m) { EXPECT_FALSE(m.lstFetter); }),
        Parses<Msg_S_C_Ack_LvUpState>(R"({"1RT":"0","2OD":"6","3SV":"2","4NO":"1"})",
                                      [](const auto& m) {
                                          EXPECT_EQ(m.lOnlyID, 6);
                                          EXPECT_EQ(m.nStateLv, 2);
                                          EXPECT_TRUE(m.bNormalHero);
                                      }),
        Parses<Msg_S_C_Ack_ReqLockGenius>(R"({"1RT":"0","2HD":"6","3GD":"104","4LK":"1"})",
                                          [](const auto& m) {
                                              EXPECT_EQ(m.nGeniusID, 104);
                                              EXPECT_TRUE(m.bLock);
                                          }),
        Parses<Msg_S_C_Ack_ReqLockGenius>(R"({"4LK":"0"})", [](const auto& m) { EXPECT_FALSE(m.bLock); }),
        Parses<Msg_S_C_Ack_ReqLockGenius>(R"({"4LK":""})", [](const auto& m) { EXPECT_FALSE(m.bLock); }),
        Parses<Msg_S_C_Ack_AddFateItem>(R"({"1RT":"0","2FA":{"1OT":"8000000000","2FD":"12","3LL":"3","4EP":"45"}})",
                                        [](const auto& m) {
                                            // The fate is a nested object with its own numbered
                                            // keys, starting again from 1.
                                            ASSERT_TRUE(m.sFateData);
                                            // 8000000000 does not fit in 32 bits, so the id must
                                            // be held as a 64-bit value even though its name
                                            // starts with n.
                                            EXPECT_EQ(m.sFateData->nOnlyID, 8000000000);
                                            EXPECT_EQ(m.sFateData->nFateID, 12);
                                            EXPECT_EQ(m.sFateData->nLevel, 3);
                                            EXPECT_EQ(m.sFateData->nExp, 45);
                                        }),
        Parses<Msg_S_C_Ack_AddFateItem>(R"({"1RT":"2"})",
                                        [](const auto& m) {
                                            // Unlike the optional lists above, this object exists
                                            // after decoding even if its key never came. A reader
                                            // can tell the empty one by its id of 0.
                                            ASSERT_TRUE(m.sFateData) << "created when absent";
                                            EXPECT_EQ(m.sFateData->nOnlyID, 0);
                                        }),
        Parses<Msg_S_C_Ack_HeroFateLevelUp>(
            R"({"1RT":"0","2HD":"6","3IX":"1","4FA":{"1OT":"9","2FD":"12","3LL":"4","4EP":"0"},"5DE":["0","12","x","-3","9"]})",
            [](const auto& m) {
                EXPECT_EQ(m.m_lHeroOnlyID, 6);
                EXPECT_EQ(m.m_nIndex, 1);
                EXPECT_EQ(m.sFateData->nOnlyID, 9);
                EXPECT_EQ(m.sFateData->nLevel, 4);
                // Only positive ids are kept. Of "0", "12", "x", "-3" and "9", the zero, the text
                // that is no number and the negative are dropped, which leaves 12 and 9 in their
                // order.
                EXPECT_EQ(m.m_lstDelFate, (std::vector<int64_t>{12, 9}));
            }),
        Parses<Msg_S_C_Ack_HeroFateLevelUp>(R"({"1RT":"0"})",
                                            [](const auto& m) {
                                                // With the key missing, the fate is still created
                                                // with its four fields at 0, and the deleted list is
                                                // created empty.
                                                ASSERT_TRUE(m.sFateData);
                                                EXPECT_EQ(m.sFateData->nOnlyID, 0);
                                                EXPECT_EQ(m.sFateData->nFateID, 0);
                                                EXPECT_EQ(m.sFateData->nLevel, 0);
                                                EXPECT_EQ(m.sFateData->nExp, 0);
                                                ASSERT_TRUE(m.m_lstDelFate);
                                                EXPECT_TRUE(m.m_lstDelFate->empty());
                                            }),
        Parses<Msg_S_C_Ack_EquipFate>(R"({"1RT":"0","2HD":"6","3IX":"2","4FD":"8000000000"})",
                                      [](const auto& m) {
                                          EXPECT_EQ(m.nIndex, 2);
                                          // The fate's id is 64 bits wide here as well, matching
                                          // nOnlyID in the fate object.
                                          EXPECT_EQ(m.lFateOnlyID, 8000000000);
                                      }),
        Parses<Msg_S_C_Ack_EquipFate>(R"({"1RT":"1"})",
                                      [](const auto& m) { EXPECT_EQ(m.nIndex, 0) << "a missing slot reads as 0"; }),
        Parses<Msg_S_C_Ack_RemoveFate>(R"({"1RT":"0","2HD":"6","3IX":"4"})",
                                       [](const auto& m) {
                                           EXPECT_EQ(m.m_lHeroOnlyID, 6);
                                           EXPECT_EQ(m.m_nIndex, 4);
                                       }),
        Parses<Msg_S_C_Ack_TenConFate>(
            R"({"1RT":"0","2OT":"1","3FE":["1","2","3","4","5","6","7","8","9","10","11"]})",
            [](const auto& m) {
                EXPECT_EQ(m.nOpeType, 1);
                // The list is a fixed array of ten. The fixture sends eleven values: the first ten
                // fill the slots in order and the eleventh is ignored.
                EXPECT_EQ(*m.lstFate, (std::array<int64_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
            }),
        Parses<Msg_S_C_Ack_TenConFate>(R"({"1RT":"0"})",
                                       [](const auto& m) {
                                           ASSERT_TRUE(m.lstFate);
                                           // A missing list still gives an array, with ten zeros,
                                           // so its presence alone does not show that any fate was
                                           // drawn.
                                           EXPECT_EQ(*m.lstFate, (std::array<int64_t, 10>{}));
                                       }),
    });
}

// Each row gives a code, the class the factory must make for it and the handler it must reach. The
// requests have nullptr because they are sent and never routed. A new message of this group needs
// a row here as well as its fixture above.
TEST(CultivationMessages, EveryCodeIsMadeAsItsClassAndReachesTheHeroHub) {
    MessageHarness probe;
    probe.CheckRoutes({
        {327, "Msg_C_S_ReqResetFetter", nullptr},
        {328, "Msg_C_S_ReqLvUpState", nullptr},
        {1024, "MSG_S_C_AckTrySetCurXueWei", "HeroNet.ProcessMsg"},
        {1025, "MSG_S_C_AckTryAddXueWei", "HeroNet.ProcessMsg"},
        {1187, "Msg_S_C_Ack_ActiveJingMai", "HeroNet.ProcessMsg"},
        {1195, "Msg_S_C_AckAddGrowPoint", "HeroNet.ProcessMsg"},
        {1196, "Msg_S_C_AckActiveGenius", "HeroNet.ProcessMsg"},
        {1197, "Msg_S_C_AckResetGenius", "HeroNet.ProcessMsg"},
        {1198, "Msg_S_C_SendPoint", "HeroNet.ProcessMsg"},
        {1199, "Msg_S_C_AckCover", "HeroNet.ProcessMsg"},
        {1200, "Msg_S_C_AckCoverEnd", "HeroNet.ProcessMsg"},
        {1228, "Msg_S_C_AckLearnJingMai", "HeroNet.ProcessMsg"},
        {1518, "Msg_S_C_AckActiveFetter", "HeroNet.ProcessMsg"},
        {1519, "Msg_S_C_AckResetFetter", "HeroNet.ProcessMsg"},
        {1520, "Msg_S_C_Ack_LvUpState", "HeroNet.ProcessMsg"},
        {1568, "Msg_S_C_Ack_ReqLockGenius", "HeroNet.ProcessMsg"},
        {1571, "Msg_S_C_Ack_AddFateItem", "HeroNet.ProcessMsg"},
        {1572, "Msg_S_C_Ack_EquipFate", "HeroNet.ProcessMsg"},
        {1573, "Msg_S_C_Ack_RemoveFate", "HeroNet.ProcessMsg"},
        {1574, "Msg_S_C_Ack_HeroFateLevelUp", "HeroNet.ProcessMsg"},
        {1575, "Msg_S_C_Ack_TenConFate", "HeroNet.ProcessMsg"},
    });
}

// With no body there are no fields to decode, so what the constructor set is what remains. This
// differs from a body that merely lacks a key, where decoding runs and puts its own default in
// place.
TEST(CultivationMessages, HeaderOnlyAnswersKeepTheirConstructorValues) {
    MessageHarness probe;
    const auto equip = probe.ReceiveAs<Msg_S_C_Ack_EquipFate>("");
    ASSERT_TRUE(equip);
    // -1 comes from the constructor. The fixture {"1RT":"1"} above, which has a body but no slot,
    // gives 0 for the same field, so the two cases can be told apart.
    EXPECT_EQ(equip->nIndex, -1);
    const auto remove = probe.ReceiveAs<Msg_S_C_Ack_RemoveFate>("");
    ASSERT_TRUE(remove);
    // The remove answer starts its slot at -1 in the same way, so that an unread slot is not taken
    // for slot 0.
    EXPECT_EQ(remove->m_nIndex, -1);
    const auto draw = probe.ReceiveAs<Msg_S_C_Ack_TenConFate>("");
    ASSERT_TRUE(draw);
    // Still unset here, whereas a body without the key gives ten zeros. Code that handles this
    // answer must check the array before reading it.
    EXPECT_FALSE(draw->lstFate);
    const auto levelUp = probe.ReceiveAs<Msg_S_C_Ack_HeroFateLevelUp>("");
    ASSERT_TRUE(levelUp);
    // The fate object and the deleted list are both made by decoding, not by the constructor, so
    // neither exists yet.
    EXPECT_FALSE(levelUp->sFateData);
    EXPECT_FALSE(levelUp->m_lstDelFate);
    const auto meridians = probe.ReceiveAs<Msg_S_C_Ack_ActiveJingMai>("");
    ASSERT_TRUE(meridians);
    // "Created whatever comes" holds only once a body is decoded; without one even this list stays
    // unset.
    EXPECT_FALSE(meridians->lstActive);
}

}  // namespace
}  // namespace tolvane
