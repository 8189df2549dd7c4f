#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "messages/QuestRecords.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::PairsOf;
using test::RoundTrip;
using test::RunRoundTrips;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST(QuestRecords, FixturesDecodeAndWriteBack) {
    RunRoundTrips({
        {"S_QuestInfo", &RoundTrip<S_QuestInfo>, R"({"1QD":"2001","2SE":"1700000000","3QQ":[7,3,8,0,9]})",
         R"({"1QD":"2001","2SE":"1700000000","3QQ":[7,3,8,0]})"},
        {"S_QuestInfo without pairs", &RoundTrip<S_QuestInfo>, R"({"1QD":"5","3QQ":[]})",
         R"({"1QD":"5","2SE":"0","3QQ":null})"},
        {"S_MapPointNpcShowInfo", &RoundTrip<S_MapPointNpcShowInfo>, R"({"1QD":12,"2NW":[101,1,102,0]})",
         R"({"1QD":12,"2NW":[101,1,102,0]})"},
        {"S_MapPointNpcShowInfo without NPCs", &RoundTrip<S_MapPointNpcShowInfo>, R"({"1QD":12,"2NW":[]})",
         R"({"1QD":0,"2NW":null})"},
        {"S_RewardTaskInfo", &RoundTrip<S_RewardTaskInfo>, R"({"1TD":"301","2CT":"4"})", R"({"1TD":"301","2CT":"4"})"},
        {"S_TaskScoreInfo", &RoundTrip<S_TaskScoreInfo>, R"({"1TS":"85","2SR":[1,0,2,1,1,9,9]})",
         R"({"1TS":"85","2SR":[1,0,2,1,1]})"},
        {"S_TaskScoreInfo without tiers", &RoundTrip<S_TaskScoreInfo>, R"({"1TS":"3"})",
         R"({"1TS":"3","2SR":[0,0,0,0,0]})"},
        {"S_TuJianInfo", &RoundTrip<S_TuJianInfo>, R"({"1TE":"2","2CT":"11","3AE":[40,40,41,41]})",
         R"({"1TE":"2","2CT":"11","3AE":[40,40,41,41]})"},
    });
}

TEST(QuestRecords, PairArraysAndTheNumberQuestId) {
    const auto quest = Decoded<S_QuestInfo>(R"({"1QD":"9","3QQ":[7,3]})");
    EXPECT_EQ(PairsOf(quest.dicQuestReq), (Pairs{{7, 3}}));

    const auto show = Decoded<S_MapPointNpcShowInfo>(R"({"1QD":12,"2NW":[101,1,102,0]})");
    EXPECT_EQ(show.nQuestID, 12);
    EXPECT_EQ(PairsOf(show.dicNpcShow), (Pairs{{101, 1}, {102, 0}})) << "102 hidden";
    S_MapPointNpcShowInfo bad;
    EXPECT_FALSE(bad.InitJson(R"({"1QD":"12"})")) << "the quest id is a JSON number";

    const auto book = Decoded<S_TuJianInfo>(R"({"1TE":"2","3AE":[40,40,41]})");
    EXPECT_EQ(PairsOf(book.dicActive), (Pairs{{40, 40}})) << "a trailing single entry is ignored";
}

TEST(QuestRecords, ScoreRewardsOverwriteFromTheStartOnly) {
    S_TaskScoreInfo fresh;
    ASSERT_TRUE(fresh.InitJson(R"({"2SR":[1,0,2]})"));
    EXPECT_EQ(fresh.lstScoreReward, (std::array<int32_t, 5>{1, 0, 2, 0, 0}));

    S_TaskScoreInfo held;
    held.lstScoreReward = {5, 5, 5, 5, 5};
    ASSERT_TRUE(held.InitJson(R"({"1TS":"7","2SR":[1,0,2]})"));
    EXPECT_EQ(held.lstScoreReward, (std::array<int32_t, 5>{1, 0, 2, 5, 5}));
    ASSERT_TRUE(held.InitJson(R"({"2SR":[]})"));
    EXPECT_EQ(held.lstScoreReward, (std::array<int32_t, 5>{1, 0, 2, 5, 5})) << "an empty array copies nothing";
}

TEST(QuestRecords, CopiesAddToWhatIsHeld) {
    S_QuestInfo quest;
    quest.dicQuestReq.Add(1, 1);
    const auto source = Decoded<S_QuestInfo>(R"({"1QD":"4","2SE":"99","3QQ":[2,5,1,6]})");
    quest.InitData(source);
    EXPECT_EQ(quest.nQuestID, 4);
    EXPECT_EQ(quest.lStartTime, 99);
    EXPECT_EQ(PairsOf(quest.dicQuestReq), (Pairs{{1, 6}, {2, 5}}));

    S_MapPointNpcShowInfo show;
    show.InitData(source);
    EXPECT_EQ(show.nQuestID, 4);
    EXPECT_EQ(PairsOf(show.dicNpcShow), (Pairs{{2, 5}, {1, 6}}));
    show.InitData(static_cast<const S_QuestInfo*>(nullptr));
    EXPECT_EQ(show.nQuestID, 4);

    S_TuJianInfo book;
    book.InitData(Decoded<S_TuJianInfo>(R"({"1TE":"3","2CT":"1","3AE":[8,8]})"));
    EXPECT_EQ(book.eType, 3);
    EXPECT_EQ(PairsOf(book.dicActive), (Pairs{{8, 8}}));

    // The score copy owns its tiers: a change to one record stays there.
    S_TaskScoreInfo a;
    a.lstScoreReward = {1, 2, 3, 4, 5};
    S_TaskScoreInfo b;
    b.InitData(a);
    a.lstScoreReward[0] = 9;
    EXPECT_EQ(b.lstScoreReward[0], 1);

    S_RewardTaskInfo task;
    task.m_nTaskID = 3;
    task.m_nCount = 2;
    task.Clear();
    EXPECT_EQ(task.m_nTaskID, 0);
    EXPECT_EQ(task.m_nCount, 0);
}

enum class eTuJian_TypeStandIn : int32_t { eHero = 2 };
struct LocalQuest {
    int32_t nQuestID = 12;
    int64_t m_lStartTime = 77;
    std::map<int32_t, int32_t> m_dicReq{{101, 1}, {102, 0}};
};
struct LocalScore {
    int32_t GetTaskScore(bool show) const { return show ? -1 : 40; }
    std::vector<int32_t> lstScoreReward{1, 1, 0, 2, 3, 4};
};
struct LocalBook {
    eTuJian_TypeStandIn m_eType = eTuJian_TypeStandIn::eHero;
    int32_t GetCurDoneCnt(bool show) const { return show ? -1 : 6; }
    std::map<int32_t, int32_t> m_dicActive{{5, 5}};
};

TEST(QuestRecords, LocalTwinsFillTheRecords) {
    const LocalQuest local;
    S_QuestInfo quest;
    quest.InitLocalData(&local);
    EXPECT_EQ(quest.lStartTime, 77);
    EXPECT_EQ(PairsOf(quest.dicQuestReq), (Pairs{{101, 1}, {102, 0}}));
    S_MapPointNpcShowInfo show;
    show.InitLocalData(&local);
    EXPECT_EQ(show.ToJson(), R"({"1QD":12,"2NW":[101,1,102,0]})");

    S_TaskScoreInfo score;
    score.lstScoreReward.fill(7);
    const LocalScore localScore;
    score.InitLocalData(&localScore);
    EXPECT_EQ(score.nTaskScore, 40);
    EXPECT_EQ(score.lstScoreReward, (std::array<int32_t, 5>{1, 1, 0, 2, 3}));

    S_TuJianInfo book;
    const LocalBook localBook;
    book.InitLocalData(&localBook);
    EXPECT_EQ(book.ToJson(), R"({"1TE":"2","2CT":"6","3AE":[5,5]})");
    book.InitLocalData(static_cast<const LocalBook*>(nullptr));
    EXPECT_EQ(book.nCurDoneCnt, 6);
}

}  // namespace
}  // namespace tolvane
