/*
 * Checks how server answers about travel, unlocking, tower fights, sleep and prayer are decoded
 * from JSON text and handed to the right hub, and how one travel request is written. Bodies go in
 * through a MessageHarness with a message code; the tests then look at the decoded members and at
 * the handler and code the harness recorded. Others ask the NetworkMsg factory directly which
 * class a code makes. Code 1270 runs through several tests because its class stamps 1222, the code
 * of another message, into its header.
 */
#include "messages/WorldMapMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/NetworkMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::MessageHarness;

// Each case gives the expected class, the code it arrives under, a body, the handler that must be
// reached and a check on the decoded members. Handlers are shared: 1216 and 1331 both end in
// WorldMapNet, while 1222 and 1270 both end in NpcAskNet, so the class and not the handler tells
// such answers apart.
TEST(WorldMapMessages, EveryAnswerDecodesAndReachesItsHub) {
    MessageHarness kit;
    kit.ReceiveAll({
        MessageHarness::Decodes<Msg_S_C_Ack_PaTaFightWin>(1127, R"({"1RT":"3"})", "PaTaNet.ProcessMsg",
                                                          [](const auto& m) { EXPECT_EQ(m.nResult, 3); }),
        MessageHarness::Decodes<Msg_S_C_Ack_SaoDang>(1128, R"({"1RT":"-2"})", "PaTaNet.ProcessMsg",
                                                     [](const auto& m) { EXPECT_EQ(m.nResult, -2); }),
        MessageHarness::Decodes<Msg_S_C_AckFlyToMapEx>(1216, R"({"1RT":"0","2SD":"14","3PX":"-120","4PY":"88"})",
                                                       "WorldMapNet.ProcessMsg",
                                                       [](const auto& m) {
                                                           EXPECT_EQ(m.nResult, 0);
                                                           EXPECT_EQ(m.nStationID, 14);
                                                           // Positions are signed. The -120 would not survive a
                                                           // switch of this member to an unsigned type.
                                                           EXPECT_EQ(m.nPosX, -120);
                                                           EXPECT_EQ(m.nPosY, 88);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_AckBindRelive>(1217, R"({"2SD":"9","1RT":"1"})", "WorldMapNet.ProcessMsg",
                                                       [](const auto& m) {
                                                           // The body puts 2SD before 1RT, so members must be
                                                           // found by key. A decoder that went by position
                                                           // would swap the 9 and the 1.
                                                           EXPECT_EQ(m.nResult, 1);
                                                           EXPECT_EQ(m.nStationID, 9);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_AckSleep>(1222, R"({"1RT":"0","2CE":"720"})", "NpcAskNet.ProcessMsg",
                                                  [](const auto& m) {
                                                      EXPECT_EQ(m.nResult, 0);
                                                      EXPECT_EQ(m.nCurGameTime, 720);
                                                  }),
        MessageHarness::Decodes<Msg_S_C_AckFlyMap>(1270, R"({"1RT":"5","2OD":"12"})", "NpcAskNet.ProcessMsg",
                                                   [](const auto& m) {
                                                       EXPECT_EQ(m.nResult, 5);
                                                       EXPECT_EQ(m.nOprateID, 12);
                                                   }),
        MessageHarness::Decodes<Msg_S_C_AckShowDialog>(1325, R"({"1TD":"40012"})", "NpcAskNet.ProcessMsg",
                                                       [](const auto& m) { EXPECT_EQ(m.nTaskID, 40012); }),
        MessageHarness::Decodes<Msg_S_C_Ack_UnLock>(
            1331, R"({"1RT":"0","2MD":"7","3IK":"1","4DT":"3","5MT":"10","6DP":"1","7DP":"1"})",
            "WorldMapNet.ProcessMsg",
            [](const auto& m) {
                EXPECT_EQ(m.nMapID, 7);
                EXPECT_TRUE(m.bUnLock);
                EXPECT_EQ(m.nDoneCount, 3);
                EXPECT_EQ(m.nMaxCount, 10);
                // Both completion flags are 1 here, so a mix-up of 6DP and 7DP would go unnoticed.
                // The case further down with 256 and 7 is the one that tells them apart.
                EXPECT_TRUE(m.bDoneFirstFullExplore);
                EXPECT_TRUE(m.bDoneFullExplore);
            }),
        // A flag is true only for a byte other than 0; a missing flag is false.
        MessageHarness::Decodes<Msg_S_C_Ack_UnLock>(1331, R"({"3IK":"1","6DP":"0"})", "WorldMapNet.ProcessMsg",
                                                    [](const auto& m) {
                                                        EXPECT_TRUE(m.bUnLock);
                                                        EXPECT_FALSE(m.bDoneFirstFullExplore);
                                                        // The body has no 7DP at all, whereas 6DP above is
                                                        // present with the value 0. Both ways must give
                                                        // false.
                                                        EXPECT_FALSE(m.bDoneFullExplore);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Ack_UnLock>(1331, R"({"3IK":"true","6DP":"256","7DP":"7"})",
                                                    "WorldMapNet.ProcessMsg",
                                                    [](const auto& m) {
                                                        // The word true is not a number, so it reads as 0
                                                        // and the flag stays false. 256 is 0x100, whose low
                                                        // byte is 0, so it is false as well, while 7 fits in
                                                        // a byte and is true. Comparing the whole number
                                                        // with 0 would turn the 256 case true.
                                                        EXPECT_FALSE(m.bUnLock);
                                                        EXPECT_FALSE(m.bDoneFirstFullExplore);
                                                        EXPECT_TRUE(m.bDoneFullExplore);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Ack_NpcOperation>(1333, R"({"1RT":"2","2ND":"301"})", "NpcAskNet.ProcessMsg",
                                                          [](const auto& m) {
                                                              EXPECT_EQ(m.nResult, 2);
                                                              EXPECT_EQ(m.nNpcOpeID, 301);
                                                          }),
        MessageHarness::Decodes<Msg_S_C_Ack_PaTaGiftReward>(1565, R"({"1RT":"4"})", "PaTaNet.ProcessMsg",
                                                            [](const auto& m) { EXPECT_EQ(m.nResult, 4); }),
        MessageHarness::Decodes<Msg_S_C_Ack_QiFuOpe>(1567, R"({"1RT":"0","2OE":"1","3SE":"3","4OD":"6"})",
                                                     "QiFuNet.ProcessMsg",
                                                     [](const auto& m) {
                                                         // This pins the wire values of two enumerators: 1 is
                                                         // QiYuan and 3 is Down. Renumbering either
                                                         // enumeration breaks decoding of what the server
                                                         // sends.
                                                         EXPECT_EQ(m.nOpeType, eQiFuOpeType_QiYuan);
                                                         EXPECT_EQ(m.nSuccType, eQiFuOpeResult_Down);
                                                         // 4OD fills nOldQiFuID, yet 2OD in message 1270
                                                         // fills nOprateID. The letters of a key have a
                                                         // meaning only within their own message.
                                                         EXPECT_EQ(m.nOldQiFuID, 6);
                                                     }),
        // Kinds outside the enumerations are kept as they came.
        MessageHarness::Decodes<Msg_S_C_Ack_QiFuOpe>(1567, R"({"2OE":"9","3SE":"-1"})", "QiFuNet.ProcessMsg",
                                                     [](const auto& m) {
                                                         // Clamping unknown kinds, or mapping them to a
                                                         // default, would fail here. Code that switches on
                                                         // these members must therefore expect values with no
                                                         // enumerator.
                                                         EXPECT_EQ(m.nOpeType, 9);
                                                         EXPECT_EQ(m.nSuccType, -1);
                                                     }),
        MessageHarness::Decodes<Msg_S_C_Ack_FlyToFateCopy>(1576, R"({"1RT":"8"})", "WorldMapNet.ProcessMsg",
                                                           [](const auto& m) { EXPECT_EQ(m.nResult, 8); }),
        MessageHarness::Decodes<Msg_S_C_Ack_FlyToPeachMap>(2334, R"({"1RT":"0","2MD":"501"})", "WorldMapNet.ProcessMsg",
                                                           [](const auto& m) { EXPECT_EQ(m.nMapID, 501); }),
        // Unparsable numbers read as 0 and never reject the message.
        MessageHarness::Decodes<Msg_S_C_AckFlyToMapEx>(1216, R"({"1RT":"x","2SD":"","3PX":"1.5","4PY":" 7 "})",
                                                       "WorldMapNet.ProcessMsg",
                                                       [](const auto& m) {
                                                           EXPECT_EQ(m.nResult, 0);
                                                           EXPECT_EQ(m.nStationID, 0);
                                                           // The whole text has to be a number: 1.5 gives 0,
                                                           // not the 1 that a parser stopping at the point
                                                           // would return.
                                                           EXPECT_EQ(m.nPosX, 0);
                                                           // Blanks around a number are tolerated, so " 7 "
                                                           // still gives 7.
                                                           EXPECT_EQ(m.nPosY, 7);
                                                       }),
    });
}

// Two codes are in play for one class. The factory and the dispatch go by 1270, the code received,
// while Init writes 1222 into the header. Choosing the class by the stamped code would build
// Msg_S_C_AckSleep and lose the operation ID.
TEST(WorldMapMessages, TravelThroughAnNpcIsMadeFor1270ButStampsTheInnCode) {
    MessageHarness kit;
    // ReceiveAs gives a result that can be empty, so the ASSERT must come before the members are
    // read.
    auto fly = kit.ReceiveAs<Msg_S_C_AckFlyMap>(1270, R"({"1RT":"0","2OD":"37"})");
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->nResult, 0);
    EXPECT_EQ(fly->nOprateID, 37);
    EXPECT_EQ(kit.hits[0].handler, "NpcAskNet.ProcessMsg");
    EXPECT_EQ(kit.hits[0].code, 1270);

    // The same body as 1222 is the inn's answer, whose second member is another key.
    auto sleep = kit.ReceiveAs<Msg_S_C_AckSleep>(1222, R"({"1RT":"0","2OD":"37"})");
    ASSERT_TRUE(sleep);
    // AckSleep reads 2CE, which this body lacks, so the 37 under 2OD is ignored and the time stays
    // 0.
    EXPECT_EQ(sleep->nCurGameTime, 0);
    // The first hit now shows 1222 where it showed 1270 before, so hits[0] has to be read right
    // after the receive it belongs to.
    EXPECT_EQ(kit.hits[0].code, 1222);

    const NetworkMsg::Entry* entry = NetworkMsg::Find(1270);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->className, "Msg_S_C_AckFlyMap");
    EXPECT_NE(entry->process, nullptr);
    auto made = NetworkMsg::GetMsgByType(1270);
    // The cast yields null both for a missing message and for one of another class, so this single
    // check covers both before made is used. The pointer is only borrowed; made keeps ownership.
    ASSERT_NE(dynamic_cast<Msg_S_C_AckFlyMap*>(made.get()), nullptr);
    made->Init(0);
    // Compare with the 1270 passed to GetMsgByType above: the header cannot be used to look this
    // class up again, since 1222 leads to Msg_S_C_AckSleep.
    EXPECT_EQ(made->m_sMsgHead.m_stMsgType, 1222);
    EXPECT_STREQ(NetworkMsg::Find(1222)->className, "Msg_S_C_AckSleep");
}

// An unregistered code gives null from both the table lookup and the factory, with no generic
// message in its place. The neighbouring 1257 is a control: without it the test would also pass on
// an empty table.
TEST(WorldMapMessages, TheFactoryMakesNothingForTheAddedQuestNpc) {
    MessageHarness kit;
    EXPECT_EQ(NetworkMsg::Find(1258), nullptr);
    EXPECT_EQ(NetworkMsg::GetMsgByType(1258), nullptr);
    EXPECT_NE(NetworkMsg::Find(1257), nullptr) << "the offer of a quest NPC is made";
}

// An answer with no body is still delivered, not dropped, so handlers must cope with members that
// are all 0.
TEST(WorldMapMessages, AnswersWithoutABodyReachTheirHubWithZeros) {
    MessageHarness kit;
    auto qifu = kit.ReceiveAs<Msg_S_C_Ack_QiFuOpe>(1567, "");
    ASSERT_TRUE(qifu);
    EXPECT_EQ(kit.hits[0].handler, "QiFuNet.ProcessMsg");
    EXPECT_EQ(qifu->nResult, 0);
    EXPECT_EQ(qifu->nOpeType, 0);  // no prayer operation
    // Zero has to stay free in this enumeration. If an enumerator were renumbered to 0, an answer
    // without a body would look like that operation.
    EXPECT_NE(qifu->nOpeType, eQiFuOpeType_QiYuan);
    EXPECT_NE(qifu->nOpeType, eQiFuOpeType_Reward);

    auto fly = kit.ReceiveAs<Msg_S_C_AckFlyMap>(1270, "");
    ASSERT_TRUE(fly);
    EXPECT_EQ(kit.hits[0].code, 1270);
    EXPECT_EQ(kit.hits[0].handler, "NpcAskNet.ProcessMsg");
    EXPECT_EQ(fly->nOprateID, 0);
}

// Numbers are written as quoted strings, the form the answers are read in. The 0 case shows that a
// zero is written out and not left off, and -1 keeps its sign. The request uses the key 1OD, while
// the answer carries its operation ID under 2OD.
TEST(WorldMapMessages, TravelRequestWritesTheOperationId) {
    test::ExpectRequests({
        test::Writes<Msg_C_S_ReqFlyMap>([](auto& m) { m.nOprateID = 37; }, R"({"1OD":"37"})"),
        test::Writes<Msg_C_S_ReqFlyMap>([](auto& m) { m.nOprateID = -1; }, R"({"1OD":"-1"})"),
        test::Writes<Msg_C_S_ReqFlyMap>([](auto& m) { m.nOprateID = 0; }, R"({"1OD":"0"})"),
    });
}

// The third value is given for 1270 alone, and it is the 1222 that Init stamps there. Changing
// that stamp means changing this row and the test on travel through an NPC together.
TEST(WorldMapMessages, FactoryMakesEachClassUnderItsCode) {
    MessageHarness kit;
    const std::vector<test::FactoryCase> expected = {
        {211, "Msg_C_S_ReqFlyMap"},          {1127, "Msg_S_C_Ack_PaTaFightWin"},   {1128, "Msg_S_C_Ack_SaoDang"},
        {1216, "Msg_S_C_AckFlyToMapEx"},     {1217, "Msg_S_C_AckBindRelive"},      {1222, "Msg_S_C_AckSleep"},
        {1270, "Msg_S_C_AckFlyMap", 1222},   {1325, "Msg_S_C_AckShowDialog"},      {1331, "Msg_S_C_Ack_UnLock"},
        {1333, "Msg_S_C_Ack_NpcOperation"},  {1565, "Msg_S_C_Ack_PaTaGiftReward"}, {1567, "Msg_S_C_Ack_QiFuOpe"},
        {1576, "Msg_S_C_Ack_FlyToFateCopy"}, {2334, "Msg_S_C_Ack_FlyToPeachMap"},
    };
    // The lambda returns false for 211 alone, the one Msg_C_S_ request in the table; the other
    // rows are Msg_S_C_ answers. A newly added row gets true unless its code is excluded here too.
    test::ExpectFactory(expected, [](int32_t code) { return code != 211; });
}

}  // namespace
}  // namespace tolvane
