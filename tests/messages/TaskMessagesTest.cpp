/*
 * These tests feed JSON bodies to the task and achievement answers and check the fields that come
 * out. Most go through MessageHarness, which is given a message type or number, a body, and the
 * expected hub, missing key or log text. The first test covers bodies that decode, the second
 * covers bodies refused for lack of a required record, and the third covers a message number that
 * is dropped whatever it carries. The last test calls DecodeJson directly, since the quest NPC
 * answer cannot be observed through a hub.
 */
#include "messages/TaskMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "messages/NetworkMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::MessageHarness;

// Hub entry names that the cases below expect as destinations. The achievement hub takes
// MSG_S_C_AckDoneAchieve and Msg_S_C_Ack_AchLevelExp; the other answers in the list go to the task
// pool.
constexpr std::string_view kTaskPool = "TaskPoolNet.ProcessMsg";
constexpr std::string_view kAchievement = "AchievementNet.ProcessMsg";

// Each entry pairs a message type and body with the hub it must reach and a lambda that inspects
// the decoded message. The lambdas return nothing, which the ASSERT macros require, and a failed
// ASSERT leaves only its own lambda. Types listed twice are there to show a full body beside a
// sparse or odd one.
TEST(TaskMessages, EveryAnswerDecodesAndReachesItsHub) {
    MessageHarness().ReceiveAll({
        MessageHarness::Decodes<MSG_S_C_AckDoneTask>(R"({"1TO":{"1TE":"2","2TD":"5001"},"2TX":"3","3RT":"0"})",
                                                     kTaskPool,
                                                     [](const auto& m) {
                                                         // Checked with ASSERT because the lines after it
                                                         // dereference the record; with EXPECT a missing
                                                         // record would be read through an unset value.
                                                         ASSERT_TRUE(m.m_taskinfo);
                                                         EXPECT_EQ(m.m_taskinfo->nTaskType, 2);
                                                         EXPECT_EQ(m.m_taskinfo->nTaskID, 5001);
                                                         // The numbers arrive as quoted decimal texts, so "3"
                                                         // under 2TX has to be converted to the integer 3.
                                                         EXPECT_EQ(m.m_nTaskIndex, 3);
                                                         EXPECT_EQ(m.m_nResult, 0);
                                                     }),
        MessageHarness::Decodes<Msg_S_C_AckTaskPool>(R"({"1TX":"4","2TO":{"1TE":"1","2TD":"6002"}})", kTaskPool,
                                                     [](const auto& m) {
                                                         // Here the index is 1TX and the record 2TO, while
                                                         // the previous answer uses 2TX and 1TO. Keys belong
                                                         // to one message and can't be carried over to
                                                         // another.
                                                         EXPECT_EQ(m.nTaskIndex, 4);
                                                         ASSERT_TRUE(m.sTaskInfo);
                                                         EXPECT_EQ(m.sTaskInfo->nTaskID, 6002);
                                                     }),
        MessageHarness::Decodes<MSG_S_C_AckAddTaskMonster>(
            R"({"1MD":"12","2TM":{"1OD":"900000000001","2PX":"1.5","3PY":"-2.25","4MF":"3","5SD":"7"}})", kTaskPool,
            [](const auto& m) {
                EXPECT_EQ(m.m_nMapID, 12);
                ASSERT_TRUE(m.pInfo);
                // 900000000001 is beyond the 32-bit range, so the comparison fails if the id is
                // narrowed anywhere on its way from text to field.
                EXPECT_EQ(m.pInfo->lOnlyID, 900000000001LL);
                // 1.5 and -2.25 have exact binary forms, which is why plain equality works on
                // these floats. A value such as 0.1 would need care about float against double.
                EXPECT_EQ(m.pInfo->fPosX, 1.5f);
                EXPECT_EQ(m.pInfo->fPosY, -2.25f);
                EXPECT_EQ(m.pInfo->nMonsterDiff, 3);
                EXPECT_EQ(m.pInfo->nStationID, 7);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_TaskReward>(R"({"1RT":"0","2RK":{"1TD":"31","2CT":"2"}})", kTaskPool,
                                                        [](const auto& m) {
                                                            ASSERT_TRUE(m.sRewardTask);
                                                            EXPECT_EQ(m.sRewardTask->m_nTaskID, 31);
                                                            EXPECT_EQ(m.sRewardTask->m_nCount, 2);
                                                        }),
        // Without its record the answer carries an empty one.
        MessageHarness::Decodes<Msg_S_C_Ack_TaskReward>(R"({"1RT":"0"})", kTaskPool,
                                                        [](const auto& m) {
                                                            // The record is present although 2RK is not in the
                                                            // body, so a handler may dereference it after any
                                                            // successful decode. Compare 1TO below, whose
                                                            // absence refuses the whole message.
                                                            ASSERT_TRUE(m.sRewardTask);
                                                            EXPECT_EQ(m.sRewardTask->m_nTaskID, 0);
                                                            EXPECT_EQ(m.sRewardTask->m_nCount, 0);
                                                        }),
        MessageHarness::Decodes<Msg_S_C_Ack_TaskScoreReward>(
            R"({"1RT":"0","2TS":{"1TS":"180","2SR":[1,1,0,0,0,1]}})", kTaskPool,
            [](const auto& m) {
                ASSERT_TRUE(m.sTaskScore);
                EXPECT_EQ(m.sTaskScore->nTaskScore, 180);
                // The body holds six entries and the field five. The sixth, a 1, is dropped
                // without failing the decode, leaving 1,1,0,0,0. These entries are bare JSON
                // numbers, unlike the quoted score beside them.
                EXPECT_EQ(m.sTaskScore->lstScoreReward, (std::array<int32_t, 5>{1, 1, 0, 0, 0}));
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_TaskScoreReward>(R"({"1RT":"2","2TS":null})", kTaskPool,
                                                             [](const auto& m) {
                                                                 // The result is still read when the record beside it
                                                                 // is null, so an error answer such as 2 reaches the
                                                                 // hub with its code intact.
                                                                 EXPECT_EQ(m.nResult, 2);
                                                                 // An explicit null gives the same empty record as a
                                                                 // missing key: score 0 and five zero rewards.
                                                                 ASSERT_TRUE(m.sTaskScore);
                                                                 EXPECT_EQ(m.sTaskScore->nTaskScore, 0);
                                                                 EXPECT_EQ(m.sTaskScore->lstScoreReward,
                                                                           (std::array<int32_t, 5>{}));
                                                             }),
        MessageHarness::Decodes<MSG_S_C_AckDoneAchieve>(R"({"1AD":"301","2RT":"0"})", kAchievement,
                                                        [](const auto& m) {
                                                            EXPECT_EQ(m.m_nAchiID, 301);
                                                            EXPECT_EQ(m.m_nResult, 0);
                                                        }),
        MessageHarness::Decodes<MSG_S_C_AckCheckQuest>(R"({"1RT":"0","2QD":"12","3RT":"1"})", kTaskPool,
                                                       [](const auto& m) {
                                                           EXPECT_EQ(m.m_nResult, 0);
                                                           EXPECT_EQ(m.m_nQuestID, 12);
                                                           EXPECT_EQ(m.m_nReqType, 1);
                                                       }),
        MessageHarness::Decodes<MSG_S_C_AckFinishQuest>(R"({"1RT":"-3"})", kTaskPool,
                                                        [](const auto& m) { EXPECT_EQ(m.m_nResult, -3); }),
        MessageHarness::Decodes<MSG_S_C_AckShowGuideArrow>(R"({"1ID":"7001"})", kTaskPool,
                                                           [](const auto& m) { EXPECT_EQ(m.m_nID, 7001); }),
        MessageHarness::Decodes<MSG_S_C_AckCreateTaskMonster>(R"({"1RT":"2"})", kTaskPool,
                                                              [](const auto& m) { EXPECT_EQ(m.m_nResult, 2); }),
        MessageHarness::Decodes<MSG_S_C_AckShowTalkOrTips>(R"({"2AT":"1","1ID":"88"})", kTaskPool,
                                                           [](const auto& m) {
                                                               // The body puts 2AT before 1ID. Both fields still
                                                               // get their own values, so properties are matched by
                                                               // key and not by position.
                                                               EXPECT_EQ(m.m_nID, 88);
                                                               // The flag travels as the text "1" and reads as
                                                               // true.
                                                               EXPECT_TRUE(m.m_bAutoTalk);
                                                           }),
        MessageHarness::Decodes<MSG_S_C_AckDeleteQuest>(R"({"1ID":"9"})", kTaskPool,
                                                        [](const auto& m) { EXPECT_EQ(m.m_nID, 9); }),
        MessageHarness::Decodes<Msg_S_C_AckAreaCollider>(R"({"1RT":"1","2AD":"40"})", kTaskPool,
                                                         [](const auto& m) {
                                                             EXPECT_EQ(m.nResult, 1);
                                                             EXPECT_EQ(m.nAreaEventID, 40);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_SendChangeState>(R"({"1RT":"0","2QD":"15"})", kTaskPool,
                                                         [](const auto& m) {
                                                             EXPECT_EQ(m.m_nResult, 0);
                                                             EXPECT_EQ(m.nQuestID, 15);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_Ack_AchLevelExp>(R"({"1RT":"0","2AL":"4","3AR":"3","4AP":"1250","5AP":"50"})",
                                                         kAchievement,
                                                         [](const auto& m) {
                                                             EXPECT_EQ(m.nResult, 0);
                                                             EXPECT_EQ(m.nAchLevel, 4);
                                                             EXPECT_EQ(m.nAchRewardLevel, 3);
                                                             EXPECT_EQ(m.nAchExp, 1250);
                                                             // 4AP and 5AP differ only in their leading digit.
                                                             // The unequal values 1250 and 50 would expose a swap
                                                             // of total and added experience.
                                                             EXPECT_EQ(m.nAddExp, 50);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_Ack_TaskRewardRef>(R"({"1RT":"5"})", kTaskPool,
                                                           [](const auto& m) { EXPECT_EQ(m.nResult, 5); }),
        // Missing, empty and unparsable texts read as 0 and false.
        MessageHarness::Decodes<MSG_S_C_AckShowTalkOrTips>(R"({"1ID":"x","2AT":""})", kTaskPool,
                                                           [](const auto& m) {
                                                               // Unlike an absent required record, a bad text does
                                                               // not stop the message: it still arrives at its hub,
                                                               // with the zero value in the field.
                                                               EXPECT_EQ(m.m_nID, 0);
                                                               EXPECT_FALSE(m.m_bAutoTalk);
                                                           }),
        MessageHarness::Decodes<Msg_S_C_Ack_AchLevelExp>("{}", kAchievement,
                                                         [](const auto& m) { EXPECT_EQ(m.nAddExp, 0); }),
    });
}

// The third argument is the key of the record that each body lacks. The remaining properties are
// well formed, so the refusal can come only from that record. The bodies use the same keys as the
// done-task, task-pool and add-monster answers above.
TEST(TaskMessages, AnswerWithoutItsRequiredRecordGoesNowhere) {
    MessageHarness receiver;
    // A null record counts as absent here, whereas a null 2TS in the score reward is replaced by
    // an empty record.
    receiver.ExpectRefused(1031, R"({"1TO":null,"2TX":"3","3RT":"0"})", "1TO");
    receiver.ExpectRefused(1031, R"({"2TX":"3","3RT":"0"})", "1TO");
    receiver.ExpectRefused(1086, R"({"1TX":"4"})", "2TO");
    receiver.ExpectRefused(1211, R"({"1MD":"12","2TM":null})", "2TM");
    // An empty array is not accepted in place of an object, so the required record is still
    // treated as lacking.
    receiver.ExpectRefused(1211, R"({"1MD":"12","2TM":[]})", "2TM");
}

// A well-formed body, an empty object and text that isn't JSON must all end with the same log
// line. The outcome therefore depends on the number 1258 alone. If a handler is ever registered
// for it, this expectation has to change.
TEST(TaskMessages, TheAddedQuestNpcIsNeverDecodedWhateverItsBody) {
    MessageHarness receiver;
    for (const char* body : {R"({"1PT":{"7ID":"3"},"2TD":"5"})", "{}", "not json"})
        receiver.ExpectDropped(1258, body, "1258 Not Find The Msg DoProcessMsg Funs!");
}

// The type can be decoded even though its number is dropped on receipt. Calling DecodeJson on the
// object skips the dispatch step and keeps the key mapping covered.
TEST(TaskMessages, QuestNpcAnswerHasItsWireFormAllTheSame) {
    Msg_S_C_AckAddQuestNpc m;
    ASSERT_TRUE(m.DecodeJson(R"({"1PT":{"1PX":"2.5","4TX":"40","5TE":"3","7ID":"1201","8CT":"1"},"2TD":"6"})"));
    ASSERT_TRUE(m.scenePoint);
    // The point's keys skip some digits, and the decode still succeeds: properties left out of a
    // record that is present do not fail it.
    EXPECT_EQ(m.scenePoint->m_fPosX, 2.5f);
    EXPECT_EQ(m.scenePoint->m_iTileIndex, 40);
    // The cast allows comparison with a plain number whatever type the field itself has.
    EXPECT_EQ(static_cast<int32_t>(m.scenePoint->m_itype), 3);
    EXPECT_EQ(m.scenePoint->m_iID, 1201);
    EXPECT_EQ(m.nTypeID, 6);

    // A missing element is created and converted: every field 0, not the
    // record's own defaults of a new element.
    Msg_S_C_AckAddQuestNpc empty;
    ASSERT_TRUE(empty.DecodeJson(R"({"2TD":"6"})"));
    // The element exists although the body has only 2TD, so a missing 1PT is filled in and not
    // refused.
    ASSERT_TRUE(empty.scenePoint);
    EXPECT_EQ(static_cast<int32_t>(empty.scenePoint->m_itype), 0);
    EXPECT_EQ(empty.scenePoint->m_nCnt, 0);
}

}  // namespace
}  // namespace tolvane
