/*
 * Checks the records that hold quest, monster, score, collection-book, gift and mail data. Most
 * tests fill a record from a server struct or through its setters, then copy, clear or refill it
 * and look at what survives; the quest and monster tests also write the record to bytes and read
 * it back. The copies differ in depth: a gift's rewards are copied by value, while a mail's reward
 * entries and a book's done count stay shared with the source. The fixture resets the process
 * state around every test, because the diamond table is loaded into a manager reached through one
 * global instance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "character/CLevelGiftInfo.h"
#include "character/CQuestInfo.h"
#include "character/CharRecords.h"
#include "core/ByteStream.h"
#include "core/CsvManager.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CDiamondTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane::test {
namespace {

class QuestGiftRecordTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    // The choice is made at compile time, so a record needs only one of the two writers; a record
    // with both goes through WriteData.
    template <class R>
    static std::vector<uint8_t> Bytes(const R& record) {
        MemoryStream memory;
        StreamWrapper out(&memory);
        if constexpr (requires { record.WriteData(out); }) record.WriteData(out);
        else record.Write(out);
        return memory.ToArray();
    }

    // The reward pairs of a gift in their order.
    static std::vector<std::pair<int32_t, int32_t>> Rewards(const CLevelGiftInfo& gift) {
        std::vector<std::pair<int32_t, int32_t>> list;
        // A gift with no reward map and a gift with an empty one both give an empty list here, so
        // tests that care about the difference ask GetRewardItems directly.
        if (const auto* items = gift.GetRewardItems())
            for (const auto& [id, count] : *items) list.emplace_back(id, count);
        return list;
    }
};

TEST_F(QuestGiftRecordTest, RequirementsAddUpUnlessSet) {
    CQuestInfo quest;
    quest.SetRequire(5, 3, false);
    // With false the count is added to what is there, 3 + 3 = 6; with true it replaces the sum and
    // gives 3 again. An id that was never set reads as 0 instead of failing.
    quest.SetRequire(5, 3, false);
    EXPECT_EQ(quest.GetProcess(5), 6);
    quest.SetRequire(5, 3, true);
    EXPECT_EQ(quest.GetProcess(5), 3);
    EXPECT_EQ(quest.GetProcess(8), 0);
}

TEST_F(QuestGiftRecordTest, ResetKeepsTheTrackedFlag) {
    CQuestInfo quest;
    quest.nQuestID = 12;
    quest.bTrack = true;
    quest.SetRequire(1, 1, true);
    quest.Reset();
    // The cleared id is -1, not 0, and the counts go with it, but bTrack keeps its value across
    // Reset.
    EXPECT_EQ(quest.nQuestID, -1);
    EXPECT_TRUE(quest.bTrack);
    EXPECT_EQ(quest.m_dicReq.Count(), 0);
}

TEST_F(QuestGiftRecordTest, ServerQuestOverAnotherLogsAndStopsTracking) {
    struct Case {
        int32_t nHeld;
        int32_t nWire;
        bool bLogged;
    };
    // Holding quest 12 when 15 arrives is the conflict. A held id of 0 counts as no quest, and the
    // same id is a plain refresh, so neither of those logs.
    for (const Case c : {Case{12, 15, true}, Case{0, 15, false}, Case{15, 15, false}}) {
        SCOPED_TRACE(c.nHeld);
        CQuestInfo quest;
        quest.nQuestID = c.nHeld;
        quest.SetRequire(9, 9, true);
        S_QuestInfo wire;
        wire.nQuestID = c.nWire;
        wire.lStartTime = 777;
        wire.dicQuestReq.Set(2, 4);
        CapturedLog log;
        quest.SetServerData(&wire, true);
        EXPECT_EQ(log.Contains("CQuestInfo.SetServerData err, src quest =12, tar quest15"), c.bLogged);
        // The second argument is true in all three cases, yet the conflicting one ends with bTrack
        // false. The server's id, start time and counts are taken over even then.
        EXPECT_EQ(quest.bTrack, !c.bLogged);
        EXPECT_EQ(quest.nQuestID, 15);
        EXPECT_EQ(quest.m_lStartTime, 777);
        // The count set locally for id 9 is gone even when the quest id stays 15: the server's
        // counts replace the old ones and are not merged with them.
        EXPECT_EQ(quest.GetProcess(9), 0);
        EXPECT_EQ(quest.GetProcess(2), 4);
    }
}

TEST_F(QuestGiftRecordTest, QuestReadsBackWithoutItsCounts) {
    CQuestInfo quest;
    quest.nQuestID = 31;
    quest.m_lStartTime = 1'700'000'000;
    quest.bTrack = true;
    quest.SetRequire(1, 2, true);
    auto bytes = Bytes(quest);
    // 13 bytes fit a 4-byte id, an 8-byte start time and a 1-byte flag. The counts are not part of
    // the stream, so a record that was read back has none until they are set again.
    EXPECT_EQ(bytes.size(), 13u);
    CQuestInfo back;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(back.nQuestID, 31);
    EXPECT_EQ(back.m_lStartTime, 1'700'000'000);
    EXPECT_TRUE(back.bTrack);
    EXPECT_EQ(back.m_dicReq.Count(), 0);

    // One byte short is enough to make Read return false and log; the record must not pass as
    // complete.
    bytes.resize(12);
    CapturedLog log;
    CQuestInfo cut;
    StreamWrapper inCut{std::span<uint8_t>(bytes)};
    EXPECT_FALSE(cut.Read(inCut));
    EXPECT_TRUE(log.Contains("CQuestInfo.Read"));
}

TEST_F(QuestGiftRecordTest, TaskMonstersReplaceByIdAndReadBack) {
    CMapMonsterInfo map;
    map.nMapID = 4;
    // Both monsters carry the same m_lOnlyID, so the second takes the place of the first and the
    // position 2.0 is the one that stays.
    for (const float x : {1.0f, 2.0f}) {
        auto monster = std::make_shared<CTaskMonster>();
        monster->m_lOnlyID = 181201;
        monster->m_fPosX = x;
        monster->SetMonsterDiff(3);
        map.AddMonster(monster);
    }
    EXPECT_EQ(map.dicMonster.Count(), 1);
    EXPECT_EQ(map.GetTaskMonster(181201)->m_fPosX, 2.0f);

    auto bytes = Bytes(map);
    // Two 4-byte numbers and one 28-byte monster, 36 bytes in all; had both added monsters been
    // kept, the size would be larger.
    EXPECT_EQ(bytes.size(), 4u + 4u + 28u);
    CMapMonsterInfo back;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(back.ReadData(in));
    EXPECT_EQ(back.nMapID, 4);
    // Stops the test here if the id is missing, since the next line dereferences the monster.
    ASSERT_TRUE(back.IsTaskMonster(181201));
    EXPECT_EQ(back.GetTaskMonster(181201)->GetMonsterDiff(), 3);
}

TEST_F(QuestGiftRecordTest, ScoreMarksOutsideTheArrayReadZeroAndTakeNothing) {
    CTaskScoreInfo score;
    score.SetScoreReward(2, 1);
    // Marks 0 to 4 exist, so 5 and -1 are the nearest indexes on either side. A write there is
    // dropped, a read gives 0, and the mark at 2 is left as it was.
    for (const int32_t nIndex : {5, -1}) {
        SCOPED_TRACE(nIndex);
        score.SetScoreReward(nIndex, 9);
        EXPECT_EQ(score.GetScoreReward(nIndex), 0);
    }
    EXPECT_EQ(score.GetScoreReward(2), 1);

    S_TaskScoreInfo wire;
    wire.nTaskScore = 40;
    wire.lstScoreReward = {1, 0, 1, 0, 1};
    score.SetServerData(&wire);
    EXPECT_EQ(score.GetScoreReward(4), 1);
    EXPECT_EQ(score.GetScoreReward(1), 0);
    CTaskScoreInfo copy;
    copy.InitData(&score);
    EXPECT_EQ(copy.GetTaskScore(), 40);
    // The source got a 1 at index 0 from the server, but the copy reads 0: InitData carries the
    // score over and not this mark.
    EXPECT_EQ(copy.GetScoreReward(0), 0);
}

TEST_F(QuestGiftRecordTest, CollectionBookTypeAndEntries) {
    CTuJianInfo book;
    EXPECT_EQ(book.CurTuJianShowType(), CTuJianInfo::eType_Max);
    EXPECT_TRUE(book.AddActive(30));
    EXPECT_FALSE(book.AddActive(30));
    EXPECT_EQ(book.GetActiveCount(), 1);
    EXPECT_TRUE(book.IsActiveTuJian(30));
    EXPECT_EQ(book.CurTuJianShowType(), CTuJianInfo::eType_Max) << "entries alone do not change the type";
    book.Clear();
    // A cleared book is not the same as a new one: the type starts as eType_Max and becomes
    // eType_Hero on Clear.
    EXPECT_EQ(book.CurTuJianShowType(), CTuJianInfo::eType_Hero);
    EXPECT_EQ(book.GetActiveCount(), 0);

    // A copy follows the done count of the book it was made from.
    CTuJianInfo source;
    source.SetCurDoneCnt(4);
    CTuJianInfo copy;
    copy.InitData(&source);
    // The change comes after InitData and still shows in the copy, so the copy refers to its
    // source's count and does not hold the 4 it had at that moment.
    source.SetCurDoneCnt(5);
    EXPECT_EQ(copy.GetCurDoneCnt(), 5);
}

TEST_F(QuestGiftRecordTest, RewardTextKeepsOnlyTwoPiecePairs) {
    struct Case {
        const char* text;
        std::vector<std::pair<int32_t, int32_t>> rewards;
    };
    // Pieces are split at '|' and then at '*', and only exactly two parts make a reward. In the
    // second text "1002" has one part and "1003*1*2" has three, so just 1001 remains. The empty
    // piece after a trailing '|' is skipped too.
    const Case cases[] = {
        {"1001*5|1002*3", {{1001, 5}, {1002, 3}}},
        {"1001*5|1002|1003*1*2", {{1001, 5}}},
        {"1001*5|", {{1001, 5}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        S_LevelGiftInfo wire;
        wire.strRewardItem = c.text;
        CLevelGiftInfo gift;
        gift.SetServerData(&wire);
        EXPECT_EQ(Rewards(gift), c.rewards);
    }
}

TEST_F(QuestGiftRecordTest, DiamondPackAddsItsDiamondsAsItemTwo) {
    // The tables have to be registered before the manager is asked for one by id; the cast and the
    // assert then make sure that it is the diamond table.
    AllTableDefines::RegisteAllTables();
    auto* table = dynamic_cast<CDiamondTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CDiamondTable::kTableId));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(TableText(CDiamondTable::eDia_ShowQuality + 1)
                    .Row({{CDiamondTable::eDia_ID, "7"},
                          {CDiamondTable::eDia_RMB, "6"},
                          {CDiamondTable::eDia_RMBES, "1"},
                          {CDiamondTable::eDia_GetDiamond, "60"}})
                    .LoadInto(*table));
    S_LevelGiftInfo wire;
    wire.nDiamondID = 7;
    wire.strRewardItem = "2*40";
    wire.nQuestID = 3;
    CLevelGiftInfo gift;
    gift.SetServerData(&wire);
    // Pack 7 gives 60 diamonds and the text gives 40 of item 2. They add up to one entry of 100,
    // not two entries with the same id.
    EXPECT_EQ(Rewards(gift), (std::vector<std::pair<int32_t, int32_t>>{{2, 100}}));
    EXPECT_EQ(gift.m_nQuestID, 3);

    wire.nDiamondID = 0;
    gift.SetServerData(&wire);
    EXPECT_EQ(Rewards(gift), (std::vector<std::pair<int32_t, int32_t>>{{2, 40}}))
        << "filling again replaces the first offer's rewards, and pack 0 adds none";

    // This text does not name item 2, so any leftover of the earlier 100 or 40 would show up as a
    // second pair.
    wire.strRewardItem = "1001*1";
    gift.SetServerData(&wire);
    EXPECT_EQ(Rewards(gift), (std::vector<std::pair<int32_t, int32_t>>{{1001, 1}}));
}

TEST_F(QuestGiftRecordTest, AGiftHasNoRewardsUntilFirstFilled) {
    CLevelGiftInfo gift;
    EXPECT_EQ(gift.GetRewardItems(), nullptr);
    gift.Clear();
    EXPECT_EQ(gift.GetRewardItems(), nullptr) << "clearing makes no rewards";

    S_LevelGiftInfo wire;
    gift.SetServerData(&wire);
    ASSERT_NE(gift.GetRewardItems(), nullptr) << "filled with an empty offer: rewards, none of them";
    EXPECT_EQ(gift.GetRewardItems()->Count(), 0);

    CLevelGiftInfo diamonds;
    // AddDiamondInfo creates the reward map itself, so it works on a gift that was never filled
    // from the server.
    diamonds.AddDiamondInfo(30);
    ASSERT_NE(diamonds.GetRewardItems(), nullptr);
    EXPECT_EQ(Rewards(diamonds), (std::vector<std::pair<int32_t, int32_t>>{{2, 30}}));

    CLevelGiftInfo copy;
    const CLevelGiftInfo blank;
    // The source has no reward map, yet the copy gets one: null does not carry over through
    // SetLocalData.
    copy.SetLocalData(&blank);
    ASSERT_NE(copy.GetRewardItems(), nullptr);
    copy.SetLocalData(&diamonds);
    EXPECT_EQ(Rewards(copy), Rewards(diamonds));
    // Clearing a gift that has a reward map empties the map and keeps it, whereas clearing a new
    // gift leaves the pointer null.
    diamonds.Clear();
    ASSERT_NE(diamonds.GetRewardItems(), nullptr);
    EXPECT_EQ(diamonds.GetRewardItems()->Count(), 0);
    EXPECT_EQ(Rewards(copy), (std::vector<std::pair<int32_t, int32_t>>{{2, 30}})) << "copied, not shared";
}

TEST_F(QuestGiftRecordTest, MailCopySharesItsRewardEntries) {
    S_GMailData wire;
    wire.lMailOnlyID = 88;
    wire.nMailType = 2;
    wire.lstRewardItem.resize(2);
    wire.lstRewardItem[0].m_nItemID = 1001;
    wire.lstRewardItem[0].m_nItemCount = 4;
    CGMailData mail;
    mail.SetServerData(&wire);
    ASSERT_EQ(mail.m_lstRewardItem.size(), 2u);
    CGMailData copy;
    copy.SetLocalData(&mail);
    EXPECT_EQ(copy.m_lMailOnlyID, 88);
    // The change is made through the original after copying and is visible in the copy, so both
    // lists point at the same entries.
    mail.m_lstRewardItem[0]->m_nItemCount = 9;
    EXPECT_EQ(copy.m_lstRewardItem[0]->m_nItemCount, 9);
    // Clear empties only the mail's own list. The copy has a list of its own and keeps its two
    // entries.
    mail.Clear();
    EXPECT_TRUE(mail.m_lstRewardItem.empty());
    EXPECT_EQ(copy.m_lstRewardItem.size(), 2u);
}

}  // namespace
}  // namespace tolvane::test
