/*
 * Sends JSON bodies through a message harness under their numeric codes and checks which handler
 * got the message and what its fields hold. An incoming message has its body converted into
 * members and is then routed; a body that breaks a strict rule is logged and stops before routing,
 * while an empty body is routed without conversion. Outgoing requests take the other path, from
 * Init through field values to WriteMsg, which leaves the text in m_szJason. The last test ties
 * the codes to the classes the factory makes for them.
 */
#include "messages/MapMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/NetworkMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::MessageHarness;

// The handler name expected for messages that take the common path; those with a handler of their
// own spell that name out in their row of the table.
constexpr const char* kCommon = "LogicCommonNet.ProcessMsg";

// Copies the dictionary in its iteration order, so a comparison with the result checks order, keys
// and values at once.
std::vector<std::pair<int32_t, int32_t>> Pairs(const DictionaryView<int32_t, int32_t>& dic) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& pair : dic) out.emplace_back(pair.Key, pair.Value);
    return out;
}

// Each row gives a code, a body, the handler expected to get the message and a check run on the
// decoded object. Single numbers and flags travel as quoted text, while several id arrays hold
// bare numbers. Code 1078 has no body and an empty check, so that row tests routing alone. An
// ASSERT inside a check returns from that lambda only; it guards the dereferences that follow it.
TEST(MapMessages, EveryAnswerDecodesAndReachesItsReceiver) {
    MessageHarness kit;
    kit.ReceiveAll({
        MessageHarness::Decodes<Msg_S_C_AckFlyToMap>(1076, R"({"1MD":"12","2NP":"1"})", kCommon,
                                                     [](const auto& m) {
                                                         EXPECT_EQ(m.nMapID, 12);
                                                         EXPECT_TRUE(m.bNewExploreMap);
                                                     }),
        MessageHarness::Decodes<Msg_S_C_AckMapElement>(
            1077,
            R"({"1RR":"1","2ET":[{"1PX":"1.5","4TX":"40","5TE":"3","6SE":"1","7ID":"2001","8CT":"2","9RE":"90"},)"
            R"({"7ID":"0"}],"3MD":"12","4ET":"30"})",
            kCommon,
            [](const auto& m) {
                EXPECT_TRUE(m.bRecover);
                ASSERT_TRUE(m.vecElement);
                ASSERT_EQ(m.vecElement->size(), 2u);  // no filter: the empty point stays
                const S_SceneItemPoint& p = (*m.vecElement)[0];
                EXPECT_FLOAT_EQ(p.m_fPosX, 1.5f);
                EXPECT_EQ(p.m_iTileIndex, 40);
                EXPECT_EQ(static_cast<int32_t>(p.m_itype), 3);
                EXPECT_EQ(static_cast<int32_t>(p.m_iState), 1);
                EXPECT_EQ(p.m_iID, 2001);
                EXPECT_EQ(p.m_nCnt, 2);
                EXPECT_EQ(p.m_iRotate, 90);
                // The second point carried nothing but its id, and members missing from a record
                // read as zero.
                EXPECT_EQ((*m.vecElement)[1].m_nCnt, 0);
                EXPECT_EQ(m.nMapID, 12);
                EXPECT_EQ(m.nElementMaxCount, 30);
            }),
        MessageHarness::Decodes<Msg_S_C_AckMapElement>(1077, R"({"3MD":"12"})", kCommon,
                                                       [](const auto& m) { EXPECT_FALSE(m.vecElement); }),
        MessageHarness::Decodes<Msg_S_C_AckSaveMapElement>(1078, "", kCommon, [](const auto&) {}),
        MessageHarness::Decodes<Msg_S_C_AckDelMapElement>(
            1079, R"({"1OD":"9007199254740993","2MD":"44","3SD":"1","4ND":"-1"})", kCommon,
            [](const auto& m) {
                // This value is 2^53 + 1, which a double cannot hold: a conversion that went
                // through one would give 9007199254740992 and fail here. The id has to be parsed
                // as a 64 bit integer straight from the text.
                EXPECT_EQ(m.lOnlyID, 9007199254740993LL);
                EXPECT_EQ(m.nMapPointID, 44);
                EXPECT_TRUE(m.bSucceed);
                EXPECT_EQ(m.nNpcID, -1);
            }),
        MessageHarness::Decodes<Msg_S_C_AckQuest>(1080, R"({"1TE":"13","2TD":"4","3VE":"-1"})", kCommon,
                                                  [](const auto& m) {
                                                      EXPECT_EQ(m.stType, 13);
                                                      EXPECT_EQ(m.nTaskID, 4);
                                                      EXPECT_EQ(m.lValue, -1);
                                                  }),
        // An int16 kind that does not fit reads as 0.
        MessageHarness::Decodes<Msg_S_C_AckQuest>(1080, R"({"1TE":"40000","3VE":"5000000000"})", kCommon,
                                                  [](const auto& m) {
                                                      // 40000 is above the int16 limit of 32767. The
                                                      // result must be 0 and not the wrapped value -25536,
                                                      // and the misfit must not spoil the rest of the
                                                      // message: lValue still gets 5000000000, which needs
                                                      // more than 32 bits.
                                                      EXPECT_EQ(m.stType, 0);
                                                      EXPECT_EQ(m.lValue, 5000000000LL);
                                                  }),
        MessageHarness::Decodes<Msg_S_C_AckBossBox>(
            1081, R"({"1BO":[{"1TX":"7","2PX":"1.25","3PY":"0","4PZ":"-3.5","5ID":"90","6PD":"14","7IT":"3"},{}]})",
            "GameLogicManager.OnMsgAckBossBox",
            [](const auto& m) {
                // Both entries stay, the empty object included: it decodes into a box of zeros
                // instead of being dropped. A null in the same place is treated differently and
                // rejects the message.
                ASSERT_EQ(m.lstBoxInfo.size(), 2u);
                const SBossBoxPoint& box = m.lstBoxInfo[0];
                EXPECT_EQ(box.nTileIndex, 7);
                EXPECT_FLOAT_EQ(box.fPosX, 1.25f);
                EXPECT_FLOAT_EQ(box.fPosZ, -3.5f);
                EXPECT_EQ(box.nID, 90);
                EXPECT_EQ(box.nPointID, 14);
                EXPECT_EQ(box.nItemCnt, 3);
                EXPECT_EQ(m.lstBoxInfo[1].nID, 0);
            }),
        MessageHarness::Decodes<Msg_S_C_AckBossBox>(1081, "{}", "GameLogicManager.OnMsgAckBossBox",
                                                    [](const auto& m) { EXPECT_TRUE(m.lstBoxInfo.empty()); }),
        MessageHarness::Decodes<Msg_S_C_AddBuffer>(1082, R"({"1BD":"3001"})", kCommon,
                                                   [](const auto& m) { EXPECT_EQ(m.nBufferID, 3001); }),
        MessageHarness::Decodes<Msg_S_C_AckReturnMainCity>(
            1084, R"({"1CN":"1","2DD":[5,9007199254740993],"3RS":"1"})", "MainProbeLogic.OnMsgAckReturnMainCity",
            [](const auto& m) {
                EXPECT_TRUE(m.bCanReturn);
                // nDelItemOnlyID has three outcomes across these rows: an absent key leaves it
                // unset, an empty array sets an empty list, and numbers fill it. Code that reads
                // it must test that it is set before looking at its size.
                ASSERT_TRUE(m.nDelItemOnlyID);
                EXPECT_EQ(*m.nDelItemOnlyID, (std::vector<int64_t>{5, 9007199254740993LL}));
                EXPECT_TRUE(m.bReturnBindPos);
            }),
        MessageHarness::Decodes<Msg_S_C_AckReturnMainCity>(1084, R"({"1CN":"1"})",
                                                           "MainProbeLogic.OnMsgAckReturnMainCity",
                                                           [](const auto& m) { EXPECT_FALSE(m.nDelItemOnlyID); }),
        MessageHarness::Decodes<Msg_S_C_AckReturnMainCity>(1084, R"({"2DD":[]})",
                                                           "MainProbeLogic.OnMsgAckReturnMainCity",
                                                           [](const auto& m) {
                                                               // Set but empty, unlike lstBuffList in message 1302,
                                                               // which an empty array leaves unset.
                                                               ASSERT_TRUE(m.nDelItemOnlyID);
                                                               EXPECT_TRUE(m.nDelItemOnlyID->empty());
                                                           }),
        MessageHarness::Decodes<Msg_S_C_Ack_SetCollect>(
            1185, R"({"1RT":"0","2CT":[{"1CD":"1","2CT":"3","3CE":"1700000000","4PX":"2.5","5PY":"-1"},{"1CD":"0"}]})",
            kCommon,
            [](const auto& m) {
                // The second entry has id 0 and is dropped, so one of two remains. The key 2CT
                // appears at two levels with different meanings: outside it names the array,
                // inside an entry it is the count, here 3.
                ASSERT_EQ(m.lstCollectMat.size(), 1u);
                const S_CollectMat& mat = m.lstCollectMat[0];
                EXPECT_EQ(mat.nCollectID, 1);
                EXPECT_EQ(mat.nCollectCnt, 3);
                EXPECT_EQ(mat.lCollectTime, 1700000000LL);
                EXPECT_FLOAT_EQ(mat.fPosX, 2.5f);
                EXPECT_FLOAT_EQ(mat.fPosY, -1.0f);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_SetCollect>(1185, R"({"1RT":"2"})", kCommon,
                                                        [](const auto& m) {
                                                            EXPECT_EQ(m.nResult, 2);
                                                            EXPECT_TRUE(m.lstCollectMat.empty());
                                                        }),
        MessageHarness::Decodes<Msg_S_C_AckTrap>(
            1192,
            R"({"1RT":"0","2IO":{"1TD":"9007199254740993","2TE":"1700000000","3PX":"4","4PY":"5.5",)"
            R"("5SD":"12","6ID":"40001"}})",
            kCommon,
            [](const auto& m) {
                EXPECT_EQ(m.m_nResult, 0);
                // The trap sits in an object of its own under 2IO, which a body must contain. Its
                // id is again 2^53 + 1, so nested members need the same exact 64 bit parsing as
                // top level ones.
                ASSERT_TRUE(m.pInfo);
                EXPECT_EQ(m.pInfo->lTrapOnlyID, 9007199254740993LL);
                EXPECT_EQ(m.pInfo->lTime, 1700000000LL);
                EXPECT_FLOAT_EQ(m.pInfo->fPosY, 5.5f);
                EXPECT_EQ(m.pInfo->nStationID, 12);
                EXPECT_EQ(m.pInfo->nItemID, 40001);
            }),
        MessageHarness::Decodes<Msg_S_C_AckUpdateMonster>(1218, R"({"1RT":"0","2MD":["12","0","-4"," 7 ",""]})",
                                                          kCommon,
                                                          [](const auto& m) {
                                                              // These ids come as strings. The 7 is accepted with
                                                              // blanks around it, while "0", "-4" and the empty
                                                              // string are skipped without an error, which leaves
                                                              // 12 and 7 in their order. Text such as "7x" is not
                                                              // skipped; it rejects the whole message.
                                                              EXPECT_EQ(m.lstMonsterID, (std::vector<int64_t>{12, 7}));
                                                          }),
        MessageHarness::Decodes<Msg_S_C_AckUpdateMonster>(1218, R"({"1RT":"2"})", kCommon,
                                                          [](const auto& m) {
                                                              EXPECT_EQ(m.nResult, 2);
                                                              EXPECT_TRUE(m.lstMonsterID.empty());
                                                          }),
        MessageHarness::Decodes<Msg_S_C_AckFlyBuild>(
            1219, R"({"1RT":"0","2FD":"77","3PX":"1.5","4PY":"-2.25","5PZ":"1E+07","6RC":"1","7MD":"3"})", kCommon,
            [](const auto& m) {
                EXPECT_EQ(m.nFlyMapID, 77);
                EXPECT_FLOAT_EQ(m.fPosX, 1.5f);
                EXPECT_FLOAT_EQ(m.fPosY, -2.25f);
                EXPECT_FLOAT_EQ(m.fPosZ, 1e7f);
                EXPECT_TRUE(m.bReLoginCheck);
                EXPECT_EQ(m.nMapID, 3);
            }),
        MessageHarness::Decodes<Msg_S_C_InitBuildInfo>(1220, R"({"1MS":[0,12,-3,7],"2FD":"5","3NS":[4,0]})", kCommon,
                                                       [](const auto& m) {
                                                           // Zero and negative ids are left out without an
                                                           // error: [0,12,-3,7] gives 12 and 7, and [4,0] gives
                                                           // 4.
                                                           EXPECT_EQ(m.lstMonsetIDs, (std::vector<int32_t>{12, 7}));
                                                           EXPECT_EQ(m.nFlyMapID, 5);
                                                           EXPECT_EQ(m.lstNpcIDs, (std::vector<int32_t>{4}));
                                                       }),
        MessageHarness::Decodes<Msg_S_C_AckTryAddMarketNpc>(1250, R"({"1ND":"0"})", kCommon,
                                                            [](const auto& m) { EXPECT_EQ(m.nNpcID, 0); }),
        MessageHarness::Decodes<Msg_S_C_AckAddMarketNpc>(1251, R"({"1PT":{"7ID":"610","5TE":"2"}})", kCommon,
                                                         [](const auto& m) {
                                                             ASSERT_TRUE(m.scenePoint);
                                                             EXPECT_EQ(m.scenePoint->m_iID, 610);
                                                             EXPECT_EQ(static_cast<int32_t>(m.scenePoint->m_itype), 2);
                                                         }),
        // Without its point the receiver still gets one, every field zero.
        MessageHarness::Decodes<Msg_S_C_AckAddMarketNpc>(1251, "{}", kCommon,
                                                         [](const auto& m) {
                                                             ASSERT_TRUE(m.scenePoint);
                                                             EXPECT_EQ(m.scenePoint->m_iID, 0);
                                                             EXPECT_EQ(static_cast<int32_t>(m.scenePoint->m_itype), 0);
                                                             EXPECT_EQ(m.scenePoint->m_nCnt, 0);
                                                             EXPECT_FLOAT_EQ(m.scenePoint->m_fPosY, 0);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_AckTryAddQuestNpc>(1257, R"({"1ND":"610","2TD":"2"})", kCommon,
                                                           [](const auto& m) {
                                                               EXPECT_EQ(m.nNpcID, 610);
                                                               EXPECT_EQ(m.nTypeID, 2);
                                                           }),
        MessageHarness::Decodes<Msg_S_C_AckBuffList>(
            1302,
            R"({"1BT":[{"1SD":"3001","2AE":"600","3RE":"1700000000","4CT":"2"},{"1SD":"0"},{"1SD":"-5"}],)"
            R"("2IX":"1"})",
            kCommon,
            [](const auto& m) {
                ASSERT_TRUE(m.lstBuffList);
                // Of the three records only 3001 remains, since the ids 0 and -5 are not positive.
                // The list is created even if no record passes this filter, as the row with a
                // single id 0 shows.
                ASSERT_EQ(m.lstBuffList->size(), 1u);
                const CMRStatusInfo& buff = m.lstBuffList->front();
                EXPECT_EQ(buff.nStatusID, 3001);
                EXPECT_EQ(buff.nActualTime, 600);
                EXPECT_EQ(buff.dwRealStartTime, 1700000000LL);
                EXPECT_EQ(buff.nCount, 2);
                EXPECT_EQ(m.nIndex, 1);
            }),
        // An empty array leaves the list unset; a record of id 0 gives an empty list.
        MessageHarness::Decodes<Msg_S_C_AckBuffList>(1302, R"({"1BT":[],"2IX":"0"})", kCommon,
                                                     [](const auto& m) { EXPECT_FALSE(m.lstBuffList); }),
        MessageHarness::Decodes<Msg_S_C_AckBuffList>(1302, R"({"1BT":[{"1SD":"0"}]})", kCommon,
                                                     [](const auto& m) {
                                                         ASSERT_TRUE(m.lstBuffList);
                                                         EXPECT_TRUE(m.lstBuffList->empty());
                                                     }),
        MessageHarness::Decodes<Msg_S_C_AckBuffList>(1302, R"({"2IX":"2"})", kCommon,
                                                     [](const auto& m) { EXPECT_FALSE(m.lstBuffList); }),
        MessageHarness::Decodes<Msg_S_C_SendMapKey>(1501, R"({"1MD":"2001","2MY":"-8070450532247928832","3RT":"1"})",
                                                    kCommon,
                                                    [](const auto& m) {
                                                        EXPECT_EQ(m.nMapID, 2001);
                                                        EXPECT_EQ(m.lMapKey, -8070450532247928832LL);
                                                        EXPECT_TRUE(m.bReset);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Ack_WuLiangRewardBuff>(
            1556, R"({"1MD":"8","2RF":"101","3RF":"102","4RF":"103"})", kCommon,
            [](const auto& m) {
                EXPECT_EQ(m.nMapID, 8);
                EXPECT_EQ(m.nRewardBuff1, 101);
                EXPECT_EQ(m.nRewardBuff2, 102);
                EXPECT_EQ(m.nRewardBuff3, 103);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_WuLiangRewardBuffResult>(1557, R"({"1RT":"0","2MD":"8","3BD":"102"})",
                                                                     kCommon,
                                                                     [](const auto& m) {
                                                                         EXPECT_EQ(m.nResult, 0);
                                                                         EXPECT_EQ(m.nMapID, 8);
                                                                         EXPECT_EQ(m.nBuffID, 102);
                                                                     }),
        MessageHarness::Decodes<Msg_S_C_Ack_WuLiangData>(
            1564, R"({"1MD":"30","2BT":"2","3BF":[101,5,102,6,103,7]})", kCommon,
            [](const auto& m) {
                EXPECT_EQ(m.nMaxMapID, 30);
                // The body lists three pairs but 2BT announces two, so 103 with its 7 is left out.
                EXPECT_EQ(Pairs(m.dicBuffID), (std::vector<std::pair<int32_t, int32_t>>{{101, 5}, {102, 6}}));
            }),
    });
}

// The number of pairs taken is the smaller of the count in 2BT and the whole pairs in 3BF, and
// none for a count of zero or less. With a count of 3 and three numbers there is one whole pair,
// so one is taken; with a count of 9 and four numbers both pairs are taken.
TEST(MapMessages, MapBuffPairsAreTakenUpToTheCountAndTheLastWholePair) {
    struct Case {
        std::string body;
        std::vector<std::pair<int32_t, int32_t>> pairs;
    };
    // Without 3BF the count of 4 has nothing to read and gives an empty dictionary, not an error.
    // The case with the array first means the pairs cannot be limited while the array is being
    // read, because the count is not known yet; that has to wait until both members are in.
    const std::vector<Case> cases = {
        {R"({"2BT":"2","3BF":[101,5,102,6,103,7]})", {{101, 5}, {102, 6}}},
        {R"({"2BT":"3","3BF":[101,5,102]})", {{101, 5}}},
        {R"({"2BT":"0","3BF":[101,5]})", {}},
        {R"({"2BT":"-1","3BF":[101,5]})", {}},
        {R"({"2BT":"9","3BF":[1,2,3,4]})", {{1, 2}, {3, 4}}},
        {R"({"2BT":"4"})", {}},
        // The count may come after the array.
        {R"({"3BF":[7,70,8,80],"2BT":"1"})", {{7, 70}}},
        // A repeat past the counted pairs is never looked at.
        {R"({"2BT":"1","3BF":[7,70,7,71]})", {{7, 70}}},
    };
    MessageHarness kit;
    for (const Case& c : cases) {
        auto m = kit.ReceiveAs<Msg_S_C_Ack_WuLiangData>(1564, c.body);
        ASSERT_TRUE(m) << c.body;
        EXPECT_EQ(Pairs(m->dicBuffID), c.pairs) << c.body;
    }
}

// A strict rule rejects the whole message, even if the entries before the bad one are fine, as
// with id 4 ahead of the null in 1BT. The log line names the message code, the key and the reason,
// with the index of the entry in brackets for arrays. Since nothing is routed, a receiver does not
// see half converted data.
TEST(MapMessages, BodiesThatBreakAStrictRuleAreLoggedAndNotRouted) {
    struct Case {
        int32_t code;
        std::string body;
        std::string log;
    };
    // For the repeated key the index 2 counts numbers in the flat array, not pairs: the second 101
    // stands at position 2. The long run of nines has no stray character but exceeds the 64 bit
    // range, and it gets the same reason as "7x". A missing trap and a null one are reported
    // alike.
    const std::vector<Case> cases = {
        {1564, R"({"2BT":"2","3BF":[101,5,101,6]})", "Msg Decode Error,Type = 1564,Key = 3BF[2],repeated key"},
        {1218, R"({"2MD":["12","7x"]})", "Msg Decode Error,Type = 1218,Key = 2MD[1],not a whole number"},
        {1218, R"({"2MD":["99999999999999999999"]})", "Msg Decode Error,Type = 1218,Key = 2MD[0],not a whole number"},
        {1192, R"({"1RT":"0"})", "Msg Decode Error,Type = 1192,Key = 2IO,required member missing"},
        {1192, R"({"1RT":"0","2IO":null})", "Msg Decode Error,Type = 1192,Key = 2IO,required member missing"},
        {1185, R"({"2CT":[null]})", "Msg Decode Error,Type = 1185,Key = 2CT[0],null entry in an array of records"},
        {1077, R"({"2ET":[{"7ID":"1"},null]})",
         "Msg Decode Error,Type = 1077,Key = 2ET[1],null entry in an array of records"},
        {1081, R"({"1BO":[null]})", "Msg Decode Error,Type = 1081,Key = 1BO[0],null entry in an array of records"},
        {1302, R"({"1BT":[{"1SD":"4"},null]})",
         "Msg Decode Error,Type = 1302,Key = 1BT[1],null entry in an array of records"},
    };
    MessageHarness kit;
    for (const Case& c : cases) kit.ExpectDropped(c.code, c.body, c.log);
}

// An empty body is not the same as {}. With nothing to convert, the message still goes to its
// receiver, so receivers must cope with unset members that a converted message would have filled
// or been rejected for.
TEST(MapMessages, AnswersWithoutABodyReachTheirReceiverUnconverted) {
    MessageHarness kit;
    auto city = kit.ReceiveAs<Msg_S_C_AckReturnMainCity>(1084, "");
    ASSERT_TRUE(city);
    EXPECT_FALSE(city->bCanReturn);
    EXPECT_FALSE(city->nDelItemOnlyID);
    auto market = kit.ReceiveAs<Msg_S_C_AckAddMarketNpc>(1251, "");
    ASSERT_TRUE(market);
    // The body {} gives this message a point of zeros, but with no body at all no point is made.
    EXPECT_FALSE(market->scenePoint);
    auto buffs = kit.ReceiveAs<Msg_S_C_AckBuffList>(1302, "");
    ASSERT_TRUE(buffs);
    EXPECT_FALSE(buffs->lstBuffList);
    // The required trap is not looked for when nothing was converted.
    auto trap = kit.ReceiveAs<Msg_S_C_AckTrap>(1192, "");
    ASSERT_TRUE(trap);
    EXPECT_FALSE(trap->pInfo);
    auto data = kit.ReceiveAs<Msg_S_C_Ack_WuLiangData>(1564, "");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->dicBuffID.Count(), 0);
    // hits[0] belongs to the latest ReceiveAs: five messages have passed through this harness by
    // now, and the code of the last one is expected here.
    EXPECT_EQ(kit.hits[0].code, 1564);
}

// Compares the whole text, so key order, quoting and number format are all fixed by this test.
// Init sets the type in the head, then the fields are filled, and WriteMsg has to come after them
// because it turns their current values into m_szJason.
TEST(MapMessages, RequestsWriteTheirExactText) {
    Msg_C_S_ReqChangeMainRolePos pos;
    pos.Init(0);
    EXPECT_EQ(pos.m_sMsgHead.m_stMsgType, 205);
    // Quotes inside the text must be escaped with a backslash in the output, while the Chinese
    // characters go out as they are and not as escape sequences.
    pos.strInfo = "进入地图 \"7\"";
    pos.fPosX = 1.5f;
    pos.fPosY = -20.25f;
    // 12345678 has eight digits, but the writer keeps seven and switches to an exponent, giving
    // 1.234568E+07. The smaller values stay in plain form, and 0 is written without a decimal
    // point.
    pos.fPosZ = 12345678.0f;
    pos.fCamView = 0;
    pos.WriteMsg();
    EXPECT_EQ(pos.m_szJason, R"({"1IO":"进入地图 \"7\"","2PX":"1.5","3PY":"-20.25","4PZ":"1.234568E+07","5CV":"0"})");
    EXPECT_TRUE(pos.ProcessMsg());

    Msg_C_S_SendMapKey key;
    key.Init(0);
    EXPECT_EQ(key.m_sMsgHead.m_stMsgType, 401);
    key.nMapID = 2001;
    key.lMapKey = 9007199254740993LL;
    key.WriteMsg();
    EXPECT_EQ(key.m_szJason, R"({"1MD":"2001","2MY":"9007199254740993"})");
    EXPECT_TRUE(key.ProcessMsg());
}

// Pairs each code with the name of the class the factory must make for it. Msg_C_S_SendMapKey and
// Msg_S_C_SendMapKey differ in name only by direction and have separate codes, 401 and 1501, so
// swapping them would show here.
TEST(MapMessages, FactoryMakesEachClassUnderItsCode) {
    MessageHarness kit;
    const std::vector<test::FactoryCase> expected = {
        {205, "Msg_C_S_ReqChangeMainRolePos"},
        {401, "Msg_C_S_SendMapKey"},
        {1076, "Msg_S_C_AckFlyToMap"},
        {1077, "Msg_S_C_AckMapElement"},
        {1078, "Msg_S_C_AckSaveMapElement"},
        {1079, "Msg_S_C_AckDelMapElement"},
        {1080, "Msg_S_C_AckQuest"},
        {1081, "Msg_S_C_AckBossBox"},
        {1082, "Msg_S_C_AddBuffer"},
        {1084, "Msg_S_C_AckReturnMainCity"},
        {1185, "Msg_S_C_Ack_SetCollect"},
        {1192, "Msg_S_C_AckTrap"},
        {1218, "Msg_S_C_AckUpdateMonster"},
        {1219, "Msg_S_C_AckFlyBuild"},
        {1220, "Msg_S_C_InitBuildInfo"},
        {1250, "Msg_S_C_AckTryAddMarketNpc"},
        {1251, "Msg_S_C_AckAddMarketNpc"},
        {1257, "Msg_S_C_AckTryAddQuestNpc"},
        {1302, "Msg_S_C_AckBuffList"},
        {1501, "Msg_S_C_SendMapKey"},
        {1556, "Msg_S_C_Ack_WuLiangRewardBuff"},
        {1557, "Msg_S_C_Ack_WuLiangRewardBuffResult"},
        {1564, "Msg_S_C_Ack_WuLiangData"},
    };
    // The predicate separates answers from requests by number: in this table the S_C codes start
    // at 1076 and the C_S codes are 205 and 401, so 1000 lies between them. It would no longer
    // hold for a request added with a code above 1000.
    test::ExpectFactory(expected, [](int32_t code) { return code > 1000; });
}

}  // namespace
}  // namespace tolvane
