/*
 * Checks the notices a main role shows for mail, its day counts, and the task, reward and
 * unlocking state kept in its records. SetUp loads the texts and fixes the server clock, and
 * deadlines are then given as offsets from that moment. Notices end up in two static lists, one
 * for tips and one for boxes, so a test can compare everything that was shown. Several tests write
 * into the character records directly and read the result through the role.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "character/CharRecords.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "features/shops/VPRcLogic.h"
#include "messages/MailRecords.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CQuestTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

constexpr int64_t kDay = 86'400;

class CMainRoleMailTasksTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::MakeWindowTable();
        LoadStrings({{eRoleText::Solo_MaxTime, "time ran out"},
                     {eRoleText::Solo_Lost1, "seat lost to {0}"},
                     {eRoleText::Solo_Lost2, "seat lost again"},
                     {eRoleText::WarmAlarm, "notice"},
                     {eRoleText::NoMail, "no mail"},
                     {eRoleText::AdsDaysInfo, "{0} days free"},
                     {eRoleText::AdsDaysAll, "free for good"},
                     {eRoleText::NoOpenFunction, "not open yet"},
                     {eRoleText::NoPreMapPass, "explore {0} first"}});
        // A fixed clock makes each deadline repeatable. It must be set before `now` is read,
        // because the tests build their times from that value.
        CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
        now = CServerTime::Instance().GetNowTime();
        // Both lists are static and outlive a test, so notices left by an earlier one would spoil
        // the counts.
        MessageTipsLogic::Clear();
        MessageBoxLogic::Clear();
    }

    // Builds the wire record that AddGMail takes. lDelete is a point in time and not a duration,
    // so callers pass `now` plus or minus seconds.
    S_GMailData Mail(int64_t lID, int32_t nType, int64_t lDelete, const std::string& strText) const {
        S_GMailData mail;
        mail.lMailOnlyID = lID;
        mail.nMailType = nType;
        mail.lDeleteTime = lDelete;
        mail.szText = strText;
        mail.szTitle = "title " + strText;
        return mail;
    }
    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
    static std::size_t BoxCount() { return MessageBoxLogic::Boxes().size(); }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }

    int64_t now = 0;
};

TEST_F(CMainRoleMailTasksTest, TimeOutMailIsATipEvenWhenABoxIsAsked) {
    const S_GMailData wire = Mail(1, 1, now + kDay, "");
    role->AddGMail(&wire);
    ASSERT_EQ(Tips(), (std::vector<std::string>{"time ran out"}));
    // Deleting shows the notice a second time. For this type it is a tip again, where the lost
    // seat mail below opens a box.
    role->DeleteGMail(1);
    EXPECT_EQ(Tips().size(), 2u);
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_FALSE(role->HaveGMail());
}

TEST_F(CMainRoleMailTasksTest, LostSeatMailOpensABoxOnlyWhenDeleted) {
    const S_GMailData wire = Mail(2, 2, now + kDay, "Rival");
    role->AddGMail(&wire);
    // The placeholder takes the mail's text and not its title, which would read "title Rival".
    EXPECT_EQ(Tips(), (std::vector<std::string>{"seat lost to Rival"}));
    EXPECT_EQ(BoxCount(), 0u);
    role->DeleteGMail(2);
    ASSERT_EQ(BoxCount(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "notice");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "seat lost to Rival");
}

TEST_F(CMainRoleMailTasksTest, ExpiredMailShowsNothingButIsRemoved) {
    // Goes into the data directly, past the role's own AddGMail, so that no tip comes from the
    // adding. The mail ran out one second ago, and the empty lists below then speak for the
    // deletion alone.
    role->GetCharInfo().m_otherinfo->AddGMail([&] {
        auto mail = std::make_shared<CGMailData>();
        const S_GMailData wire = Mail(3, 2, now - 1, "Old");
        mail->SetServerData(&wire);
        return mail;
    }());
    ASSERT_TRUE(role->HaveGMail());
    role->DeleteGMail(3);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_EQ(role->GetGMail(3), nullptr);
}

TEST_F(CMainRoleMailTasksTest, KnownMailIdKeepsTheFirstRecordAndShowsTheNewNotice) {
    const S_GMailData first = Mail(4, 2, now + kDay, "First");
    const S_GMailData second = Mail(4, 3, now + kDay, "Second");
    role->AddGMail(&first);
    // The notice is made from the record just passed in, so type 3 shows its own text although the
    // stored mail remains the first one.
    role->AddGMail(&second);
    EXPECT_EQ(role->GetGMail(4)->m_szText, "First");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"seat lost to First", "seat lost again"}));
    EXPECT_EQ(role->GetFirstGMail()->m_lMailOnlyID, 4);

    role->AddGMail(nullptr);
    EXPECT_EQ(Tips().size(), 2u);
}

TEST_F(CMainRoleMailTasksTest, ClickingWithoutMailSaysSo) {
    role->ClickGMail();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no mail"}));
}

TEST_F(CMainRoleMailTasksTest, DaysLeftCountAStartedDay) {
    struct Case {
        int64_t lOffset;
        int32_t nDays;
    };
    // A positive offset gives its whole days plus one: 2 days give 2 + 1 = 3, and 5 hours give 0 +
    // 1 = 1. Zero and past times get no extra day, so -2 days stay -2.
    for (const Case c :
         {Case{2 * kDay + 3 * 3600, 3}, Case{2 * kDay, 3}, Case{5 * 3600, 1}, Case{0, 0}, Case{-2 * kDay, -2}}) {
        SCOPED_TRACE(c.lOffset);
        EXPECT_EQ(CMainRole::DaysLeftUntil(now + c.lOffset), c.nDays);
    }
}

TEST_F(CMainRoleMailTasksTest, AdsDaysTextFollowsItsCounter) {
    const int32_t nQuest = CommonXML::Instance().m_nAdsDaysQuestID = 40;
    role->SetAdsDaysEndTime(now + 2 * kDay);
    EXPECT_EQ(role->GetAdsDaysEndTime(), now + 2 * kDay);
    EXPECT_EQ(role->GetFreeAdsDays(), 3);
    // A reference into the role's record, so each new value is seen by the next call without a
    // setter. The quest id itself is the index.
    int32_t& counter = role->GetCharInfo().m_otherinfo->m_Data_Quest[static_cast<std::size_t>(nQuest)];
    counter = 0;
    EXPECT_EQ(role->GetAdsDaysEndTimeInfo(), "") << "a counter of 0 shows nothing even with days left";
    // A counter of 1 shows the days and -1 the text without an end.
    counter = 1;
    EXPECT_EQ(role->GetAdsDaysEndTimeInfo(), "3 days free");
    counter = -1;
    EXPECT_NE(role->GetAdsDaysEndTimeInfo().find("free for good"), std::string::npos);
    // An end time of 0 means none was set, so the answer is 0 and not a large negative number of
    // days.
    role->SetAdsDaysEndTime(0);
    EXPECT_EQ(role->GetFreeAdsDays(), 0);
}

TEST_F(CMainRoleMailTasksTest, ManWangVipEntriesNeedThreePacksAndACountNotBelowZero) {
    CommonXML& common = CommonXML::Instance();
    common.m_nManWangFreeCnt = 2;
    struct Case {
        int32_t nVipAdd;
        int32_t nPacks;
        int32_t nCount;
    };
    // Three VIP packs, each counted by its own quest.
    test::TableText packs(CDiamondTable::eDia_ShowQuality + 1);
    // Pack 1 is counted by quest 31, pack 2 by 32 and pack 3 by 33.
    for (int32_t nID : {1, 2, 3})
        packs.Row({{CDiamondTable::eDia_ID, std::to_string(nID)},
                   {CDiamondTable::eDia_RMB, "30"},
                   {CDiamondTable::eDia_RMBES, "5"},
                   {CDiamondTable::eDia_VipLevel, "1"},
                   {CDiamondTable::eDia_QuestID, std::to_string(30 + nID)}});
    auto* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Diamond);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(packs.LoadInto(*table));
    // With 2 free entries, an addition of 3 and all three packs give 2 + 3 = 5. Two packs give no
    // part of the addition, and -1 takes nothing away.
    for (const Case c : {Case{-1, 3, 2}, Case{3, 3, 5}, Case{3, 2, 2}, Case{0, 3, 2}}) {
        SCOPED_TRACE(c.nVipAdd * 10 + c.nPacks);
        common.m_nManWangVipAddCnt = c.nVipAdd;
        // Writes all three quests in each round, so packs bought in the row before do not carry
        // over.
        for (int32_t nPack : {1, 2, 3})
            GameQuestMgr::GetInstance().SetDiamond_Server(30 + nPack, nPack <= c.nPacks ? 1 : 0);
        ASSERT_EQ(test::TableWindow<VPRcLogic>().ByVPCount(), c.nPacks);
        EXPECT_EQ(role->GetManWangEnterCount(), c.nCount);
        EXPECT_EQ(role->GetLeftCountEnteryManWang(), c.nCount);
    }
    // A sum below zero is raised to 0: neither the -4 nor the -1 may show up as a negative count.
    common.m_nManWangFreeCnt = -4;
    common.m_nManWangVipAddCnt = -1;
    EXPECT_EQ(role->GetManWangEnterCount(), 0);
}

TEST_F(CMainRoleMailTasksTest, MonthCardRunsUntilItsTimeSlot) {
    // The time slot is the card's number plus 9, so cards 2 and 3 use slots 11 and 12.
    role->GetCharInfo().m_otherinfo->m_Data_Time[2 + 9] = now + kDay;
    role->GetCharInfo().m_otherinfo->m_Data_Time[3 + 9] = now - 1;
    EXPECT_TRUE(role->IsInMonthCardTime(2));
    EXPECT_FALSE(role->IsInMonthCardTime(3));
    EXPECT_FALSE(role->IsInMonthCardTime(60)) << "a slot past the last answers 0";
    // One full day is left, which counts as 1 + 1 = 2 by the rule for started days. Card 4 has no
    // time set and gives 0.
    EXPECT_EQ(role->GetCardDays(2), 2);
    EXPECT_EQ(role->GetCardDays(4), 0);
}

TEST_F(CMainRoleMailTasksTest, QuestMonstersTakeOnlyIdsFromTheQuestAndPosition) {
    CQuestPair quest;
    quest.m_nID = 12;
    // Each monster gets its own first value, 1 to 3, which comes back as its difficulty. The 5 is
    // shared and comes back as the station.
    for (int32_t i = 0; i < 3; ++i) quest.m_lstTaskMonster.push_back({i + 1, 1.0f * i, 2.0f * i, 5});

    GameLogicManager::GetInstance().SetCurMapID(0);
    role->AddTaskMonster(&quest);
    EXPECT_EQ(Master().m_dicTaskMonster.Count(), 0) << "no map, no monsters";

    GameLogicManager::GetInstance().SetCurMapID(9);
    role->AddTaskMonster(&quest);
    const auto list = Master().GetTaskMonsterList(9);
    ASSERT_EQ(list.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The number is the quest id times 100 plus the position counted from 1: quest 12 gives
        // 1201, 1202 and 1203. The expected id is built by the same manager call, so the test does
        // not depend on how that packs its parts.
        const uint64_t expected =
            GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_TaskMonster, false, 1201 + i);
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->m_lOnlyID, static_cast<int64_t>(expected));
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->GetMonsterDiff(), i + 1);
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->m_nStationID, 5);
    }
}

TEST_F(CMainRoleMailTasksTest, TaskNpcFlagIsFoundThroughItsMapPoint) {
    using enum CMapPointTable::eMapPointCSV_Enum;
    test::TableText points(16);
    // The flags below are stored by map point, but the question names the NPC. These rows link the
    // two: point 501 stands for NPC 77 and point 502 for 78.
    points.Row({{eMap_ID, "501"}, {eMap_NpcID, "77"}});
    points.Row({{eMap_ID, "502"}, {eMap_NpcID, "78"}});
    Registered<CMapPointTable>(points);
    EXPECT_TRUE(role->IsTaskNpcShowByID(77)) << "no task NPC entries";
    Master().SetTaskNpc(501, false);
    Master().SetTaskNpc(502, true);
    EXPECT_FALSE(role->IsTaskNpcShowByID(77));
    EXPECT_TRUE(role->IsTaskNpcShowByID(78));
    EXPECT_TRUE(role->IsTaskNpcShowByID(79)) << "no entry names that NPC";
}

TEST_F(CMainRoleMailTasksTest, BoxCountsOutsideTheEightKindsAreZero) {
    S_TreasureHouseData wire;
    // Each kind holds its index plus one, so the 8 read at index 7 proves that the last kind is
    // reached and not a neighbour.
    for (std::size_t i = 0; i < wire.vBoxCount.size(); ++i) wire.vBoxCount[i] = static_cast<int32_t>(i) + 1;
    role->GetTreasureHouseData()->SetServerData(&wire);
    EXPECT_EQ(role->GetBoxCount(7), 8);
    EXPECT_EQ(role->GetBoxCount(8), 0);
    EXPECT_EQ(role->GetBoxCount(-1), 0);
    EXPECT_TRUE(role->IsHaveBoxCount());
}

TEST_F(CMainRoleMailTasksTest, EndlessMapBuffNeedsBothIds) {
    role->AddWuLiangBuff(3, 12);
    // Ignored for its second id of 0; it must not clear the 12 stored for map 3.
    role->AddWuLiangBuff(3, 0);
    role->AddWuLiangBuff(0, 5);
    EXPECT_EQ(Master().m_pWuLiangDataInfo.m_mapBuff.Get(3), 12);
    EXPECT_EQ(Master().m_pWuLiangDataInfo.m_mapBuff.Count(), 1);
    // A map holds one buff, so 77 takes the place of 12 and the older id is no longer found.
    role->AddWuLiangBuff(3, 77);
    EXPECT_EQ(Master().m_pWuLiangDataInfo.m_mapBuff.Get(3), 77);
    EXPECT_TRUE(role->IsWuLiangBuff(77));
    EXPECT_FALSE(role->IsWuLiangBuff(12));
}

TEST_F(CMainRoleMailTasksTest, TaskScoreAndRewardTaskGoThroughTheRecords) {
    role->SetTaskScore(30);
    role->SetTaskScoreCount(1, 1);
    // Index 5 is not accepted: the call leaves no trace, and the check below still says
    // unfinished.
    role->SetTaskScoreCount(5, 1);
    EXPECT_EQ(role->GetTaskScore(), 30);
    EXPECT_TRUE(role->IsFinishTaskScore(1));
    EXPECT_FALSE(role->IsFinishTaskScore(5));
    // Null leaves the reward task empty, with task id 0.
    role->SetRewardTaskData(nullptr);
    EXPECT_EQ(role->GetRewardTaskInfo()->GetTaskID(), 0);
    role->SetRewardTaskData(44, 2);
    EXPECT_EQ(role->GetRewardTaskInfo()->GetCount(), 2);
}

TEST_F(CMainRoleMailTasksTest, PrayerOpensOnceThePrerequisiteMapIsExplored) {
    test::TableText maps(56);
    maps.Row({{CWorldMapCfgTable::eWor_MapId, "4"}, {CWorldMapCfgTable::eWor_MapName, "Lake"}});
    Registered<CWorldMapCfgTable>(maps);

    EXPECT_FALSE(role->IsCanOpenQiFu(true));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"not open yet"}));
    // The switch is asked before the map. With the switch on and no map configured, the answer is
    // still no, but no further tip appears.
    role->SetIsOpenQiFu(true);
    EXPECT_FALSE(role->IsCanOpenQiFu(true)) << "no prerequisite map configured";
    EXPECT_EQ(Tips().size(), 1u);

    CommonXML::Instance().m_nQiFuPreMapID = 4;
    auto map = std::make_shared<CMapInfo>();
    map->m_ustMapID = 4;
    // Being unlocked is not enough; the first full exploration is what counts.
    map->m_bUnLock = true;
    role->UpdateMapInfo(4, map, true);
    // The argument decides only whether a tip is shown, not the answer.
    EXPECT_FALSE(role->IsCanOpenQiFu(false));
    EXPECT_EQ(Tips().size(), 1u);
    EXPECT_FALSE(role->IsCanOpenQiFu(true));
    EXPECT_EQ(Tips().back(), "explore Lake first");
    // The role holds the same shared map record, so the change reaches it without another
    // UpdateMapInfo.
    map->m_bDoneFirstFullExplore = true;
    EXPECT_TRUE(role->IsCanOpenQiFu(true));
}

}  // namespace
}  // namespace tolvane
