#include "messages/TaskMessages.h"

#include <gtest/gtest.h>

#include "messages/CatalogueReceive.h"

namespace tolvane {
namespace {

using namespace test;

constexpr std::string_view kTaskPool = "TaskPoolNet.ProcessMsg";
constexpr std::string_view kAchievement = "AchievementNet.ProcessMsg";

TEST(TaskMessages, EveryAnswerDecodesAndReachesItsHub) {
    ReceiveAll({
        Expect<MSG_S_C_AckDoneAchieve>(R"({"1AD":"301","2RT":"0"})", kAchievement,
                                       [](const auto& m) {
                                           EXPECT_EQ(m.m_nAchiID, 301);
                                           EXPECT_EQ(m.m_nResult, 0);
                                       }),
        Expect<MSG_S_C_AckCheckQuest>(R"({"1RT":"0","2QD":"12","3RT":"1"})", kTaskPool,
                                      [](const auto& m) {
                                          EXPECT_EQ(m.m_nResult, 0);
                                          EXPECT_EQ(m.m_nQuestID, 12);
                                          EXPECT_EQ(m.m_nReqType, 1);
                                      }),
        Expect<MSG_S_C_AckFinishQuest>(R"({"1RT":"-3"})", kTaskPool,
                                       [](const auto& m) { EXPECT_EQ(m.m_nResult, -3); }),
        Expect<MSG_S_C_AckShowGuideArrow>(R"({"1ID":"7001"})", kTaskPool,
                                          [](const auto& m) { EXPECT_EQ(m.m_nID, 7001); }),
        Expect<MSG_S_C_AckCreateTaskMonster>(R"({"1RT":"2"})", kTaskPool,
                                             [](const auto& m) { EXPECT_EQ(m.m_nResult, 2); }),
        Expect<MSG_S_C_AckShowTalkOrTips>(R"({"2AT":"1","1ID":"88"})", kTaskPool,
                                          [](const auto& m) {
                                              EXPECT_EQ(m.m_nID, 88);
                                              EXPECT_TRUE(m.m_bAutoTalk);
                                          }),
        Expect<MSG_S_C_AckDeleteQuest>(R"({"1ID":"9"})", kTaskPool, [](const auto& m) { EXPECT_EQ(m.m_nID, 9); }),
        Expect<Msg_S_C_AckAreaCollider>(R"({"1RT":"1","2AD":"40"})", kTaskPool,
                                        [](const auto& m) {
                                            EXPECT_EQ(m.nResult, 1);
                                            EXPECT_EQ(m.nAreaEventID, 40);
                                        }),
        Expect<Msg_S_C_SendChangeState>(R"({"1RT":"0","2QD":"15"})", kTaskPool,
                                        [](const auto& m) {
                                            EXPECT_EQ(m.m_nResult, 0);
                                            EXPECT_EQ(m.nQuestID, 15);
                                        }),
        Expect<Msg_S_C_Ack_AchLevelExp>(R"({"1RT":"0","2AL":"4","3AR":"3","4AP":"1250","5AP":"50"})", kAchievement,
                                        [](const auto& m) {
                                            EXPECT_EQ(m.nResult, 0);
                                            EXPECT_EQ(m.nAchLevel, 4);
                                            EXPECT_EQ(m.nAchRewardLevel, 3);
                                            EXPECT_EQ(m.nAchExp, 1250);
                                            EXPECT_EQ(m.nAddExp, 50);
                                        }),
        Expect<Msg_S_C_Ack_TaskRewardRef>(R"({"1RT":"5"})", kTaskPool,
                                          [](const auto& m) { EXPECT_EQ(m.nResult, 5); }),
        // Missing, empty and unparsable texts read as 0 and false.
        Expect<MSG_S_C_AckShowTalkOrTips>(R"({"1ID":"x","2AT":""})", kTaskPool,
                                          [](const auto& m) {
                                              EXPECT_EQ(m.m_nID, 0);
                                              EXPECT_FALSE(m.m_bAutoTalk);
                                          }),
        Expect<Msg_S_C_Ack_AchLevelExp>("{}", kAchievement, [](const auto& m) { EXPECT_EQ(m.nAddExp, 0); }),
    });
}

}  // namespace
}  // namespace tolvane
