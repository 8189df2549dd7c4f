// The role's progress counters: every kind read and written within its
// array's bound, the set-counter request and the server's counter messages,
// the daily reset, and what the local save keeps of them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "CharTestSupport.h"
#include "LogicCommonNetFixture.h"
#include "TableCommonFixture.h"
#include "character/CharInfo.h"
#include "character/OtherDataInfo.h"
#include "character/RWCharData.h"
#include "character/WarOfFogDataInfo.h"
#include "core/UnManagedHelper.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameRandEventMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/GuideData.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapMessages.h"
#include "messages/QuestRequests.h"
#include "messages/TaskMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "settings/CommonXML.h"
#include "tables/CQuestTable.h"
#include "tables/CRequirementTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeClock.h"
#include "testsupport/LoopbackGameServer.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using test::CapturedLog;

// One kind that GetQuestCount reads: its array in the other block, and the
// text its range error starts with.
struct QuestKind {
    eQuestType eType;
    const char* strOutRange;
    // Finds the array from the block passed in, instead of holding a span, because the table
    // outlives the role of any single test.
    std::function<std::span<int32_t>(OtherDataInfo&)> array;
};

const std::vector<QuestKind>& QuestKinds() {
    // Built once and shared by the tests. A kind added here also needs a case in ServerSet, or the
    // bound test fails on it. The first kind's text has no name in front of nQuestID, while the
    // others start with theirs.
    static const std::vector<QuestKind> kinds = {
        {eQT_quest, "nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_Quest); }},
        {eQT_TaskPool,
         "TaskPool nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_TaskPool); }},
        {eQT_Achievement,
         "Ach nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_Ach); }},
        {eQT_Diamond,
         "Diamond nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_Diamond); }},
        {eQT_Fund, "Fund nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_Fund); }},
        {eQT_Shop, "Shop nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_Shop); }},
        {eQT_TournShop,
         "TournShop nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_TournShop); }},
        {eQT_DiamondLv,
         "DiamondLv nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_DiamondLv); }},
        {eQT_Arena,
         "Arena nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_Arena); }},
        {eQT_Active,
         "Active nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_Active); }},
        {eQT_MapTips,
         "MapTips nQuestID out range,id = ", [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_MapTips); }},
        {eQT_CDKeyReward, "CDKeyReward nQuestID out range,id = ",
         [](OtherDataInfo& o) { return std::span<int32_t>(o.m_Data_CDKeyReward); }},
    };
    return kinds;
}

// The server setter of a kind read through GetQuestCount.
void ServerSet(eQuestType eType, int32_t nID, int32_t nValue) {
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    // Each kind has a setter of its own, so this switch ties a kind to the array it should fill. A
    // setter that wrote to another kind's array would show up in the caller's look at the last
    // element.
    switch (eType) {
        case eQT_quest: quests.SetQuest_Server(nID, nValue); break;
        case eQT_TaskPool: quests.SetTaskPool_Server(nID, nValue); break;
        case eQT_Achievement: quests.SetAch_Server(nID, nValue); break;
        case eQT_Diamond: quests.SetDiamond_Server(nID, nValue); break;
        case eQT_Fund: quests.SetFund_Server(nID, nValue); break;
        case eQT_Shop: quests.SetShop_Server(nID, nValue); break;
        case eQT_TournShop: quests.SetTournShop_Server(nID, nValue); break;
        case eQT_DiamondLv: quests.SetDiamondLv_Server(nID, nValue); break;
        case eQT_Arena: quests.SetArena_Server(nID, nValue); break;
        case eQT_Active: quests.SetActive_Server(nID, nValue); break;
        case eQT_MapTips: quests.SetMapTips_Server(nID, nValue); break;
        case eQT_CDKeyReward: quests.SetCDKeyReward_Server(nID, nValue); break;
        // FAIL returns from this helper only: the test goes on, but the failure is recorded.
        default: FAIL() << "no server setter for kind " << eType;
    }
}

class QuestCountersTest : public test::LogicCommonNetFixture {
protected:
    // Reaches the counter arrays without going through the managers, to plant values or to see
    // that nothing was written. It dereferences the role, so it cannot be used after the role has
    // been reset.
    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }
    static GameQuestMgr& Quests() { return GameQuestMgr::GetInstance(); }
    static GameTaskCountMgr& Tasks() { return GameTaskCountMgr::GetInstance(); }
    // The error lines logged, in order.
    static std::vector<std::string> Errors(const CapturedLog& log) { return log.Texts(platform::LogLevel::Error); }
};

TEST_F(QuestCountersTest, EveryKindReadsAndStoresWithinItsLengthAndLogsItsOwnTextPastIt) {
    for (const QuestKind& kind : QuestKinds()) {
        SCOPED_TRACE(kind.strOutRange);
        // The span views the live array, so what the setters store later is visible through it.
        const std::span<int32_t> data = kind.array(Other());
        const auto nLength = static_cast<int32_t>(data.size());

        // A new capture for each kind keeps the lines of one kind out of the next one's
        // comparison.
        CapturedLog log;
        // Covers both ends of the valid range. For the arena kind, with five entries, 7 goes to
        // index 4 and -1, the value for done, to index 0.
        ServerSet(kind.eType, nLength - 1, 7);
        ServerSet(kind.eType, 0, -1);
        EXPECT_EQ(data.back(), 7);
        EXPECT_EQ(Quests().GetQuestCount(nLength - 1, kind.eType), 7) << "the last index is valid";
        EXPECT_TRUE(Quests().IsDone(0, kind.eType));
        EXPECT_TRUE(Errors(log).empty());

        // The first index past the end and the first below 0. Both writes must be dropped, and the
        // reads that follow give 0 and not done.
        ServerSet(kind.eType, nLength, 9);
        ServerSet(kind.eType, -1, 9);
        EXPECT_EQ(Quests().GetQuestCount(nLength, kind.eType), 0);
        EXPECT_FALSE(Quests().IsDone(-1, kind.eType));
        const std::string past = kind.strOutRange + std::to_string(nLength);
        const std::string below = kind.strOutRange + std::string("-1");
        // Four lines in call order: two from the writes, two from the reads. Reader and setter
        // share one text per kind, and IsDone reports a bad index just as GetQuestCount does.
        EXPECT_EQ(Errors(log), (std::vector<std::string>{past, below, past, below}));
        EXPECT_EQ(data.back(), 7) << "nothing was written past the array";
    }
}

TEST_F(QuestCountersTest, TheBoundsThatFeaturesLeanOn) {
    // These lengths are written out as numbers, 100, 1000 and 5, because the test over all kinds
    // takes its lengths from the arrays and would follow a changed size without failing.
    Other().m_Data_Quest[99] = 5;
    Other().m_Data_TaskPool[999] = 6;
    Other().m_Data_Arena[4] = 8;
    CapturedLog log;
    EXPECT_EQ(Quests().GetQuestCount(99, eQT_quest), 5);
    EXPECT_EQ(Quests().GetQuestCount(999, eQT_TaskPool), 6);
    EXPECT_EQ(Quests().GetQuestCount(4, eQT_Arena), 8);
    EXPECT_TRUE(Errors(log).empty());
    EXPECT_EQ(Quests().GetQuestCount(100, eQT_quest), 0);
    EXPECT_EQ(Quests().GetQuestCount(5, eQT_Arena), 0);
    EXPECT_EQ(Errors(log),
              (std::vector<std::string>{"nQuestID out range,id = 100", "Arena nQuestID out range,id = 5"}));
}

TEST_F(QuestCountersTest, KindsReadElsewhereGiveZeroWithoutALog) {
    // Non-zero values are planted so that a 0 from GetQuestCount shows that it did not look into
    // these arrays.
    Other().m_Data_TaskCnt[3] = 4;
    Other().m_Data_Time[3] = 4;
    Other().m_Data_TaskDay[3] = 4;
    CapturedLog log;
    // Kinds 1, 2 and 4 are the daily, time and day counters, as in the counter messages further
    // down; 15 and -1 lie outside the kinds listed there. For all of them even index 5000 logs
    // nothing, so a wrong kind passes as a quiet 0.
    for (const int32_t eType : {1, 2, 4, 15, -1}) {
        EXPECT_EQ(Quests().GetQuestCount(3, static_cast<eQuestType>(eType)), 0) << eType;
        EXPECT_EQ(Quests().GetQuestCount(5000, static_cast<eQuestType>(eType)), 0) << eType;
    }
    EXPECT_TRUE(log.Texts().empty());
    // The daily and day values planted above are there after all, and are read through the other
    // manager.
    EXPECT_EQ(Tasks().GetTaskCount(3), 4);
    EXPECT_EQ(Tasks().GetTaskDayCount(3), 4);
}

TEST_F(QuestCountersTest, TheValueConvention) {
    struct Case {
        int32_t nState;
        bool bDone;
        bool bActive;
    };
    // The sign carries the meaning: -1 is done, 0 is neither done nor active, and any value above
    // 0 is active. Done and active are thus not true together.
    for (const Case& c : {Case{-1, true, false}, Case{0, false, false}, Case{3, false, true}, Case{1, false, true}}) {
        EXPECT_EQ(GameQuestMgr::IsQuestDone(c.nState), c.bDone) << c.nState;
        EXPECT_EQ(GameQuestMgr::IsQuestActive(c.nState), c.bActive) << c.nState;
        // Storing the same state in a counter checks that IsDone by index agrees with the static
        // test on the bare value.
        Other().m_Data_Quest[1] = c.nState;
        EXPECT_EQ(Quests().IsDone(1, eQT_quest), c.bDone) << c.nState;
    }
}

TEST_F(QuestCountersTest, AMainQuestChangeWaitsForTheServerAndAlwaysRechecksTheTrigger) {
    UIUpdate& update = UIUpdate::Instance();
    // With send set, the call only asks: a request of the quest kind goes out and the stored count
    // stays 0. The collider flag is raised at once, without waiting for the answer.
    Quests().SetQuestCount(5, 9, true);
    ASSERT_EQ(Sent<Msg_C_S_SetQuest>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->stType, eQT_quest);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->nTaskID, 5);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->lValue, 9);
    EXPECT_EQ(Quests().GetQuestCount(5, eQT_quest), 0) << "unchanged until the server answers";
    EXPECT_TRUE(update.m_bNeedMapCollider);

    // The answer repeats kind, index and value, and processing it is what finally stores the 9.
    auto ack = Answer<Msg_S_C_AckQuest>();
    ack.stType = eQT_quest;
    ack.nTaskID = 5;
    ack.lValue = 9;
    Net().ProcessMsg(&ack);
    EXPECT_EQ(Quests().GetQuestCount(5, eQT_quest), 9);

    // The flag is lowered by hand before each step, so that it can only show what the next call
    // did.
    update.m_bNeedMapCollider = false;
    Quests().SetQuestCount(6, 2, false);
    EXPECT_EQ(Quests().GetQuestCount(6, eQT_quest), 2) << "stored here without send";
    EXPECT_TRUE(update.m_bNeedMapCollider);

    update.m_bNeedMapCollider = false;
    CapturedLog log;
    // Index 100 is refused before anything else happens: one error line, no second request, and a
    // flag that stays down.
    Quests().SetQuestCount(100, 2, true);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"nQuestID out range,id = 100"});
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>().size(), 1u) << "nothing is asked past the array";
    EXPECT_FALSE(update.m_bNeedMapCollider);
}

TEST_F(QuestCountersTest, TheGuideCounterBackAtZeroStartsTheMainScreenGuideUnlessOneRuns) {
    CommonXML& common = CommonXML::Instance();
    // The other two quest ids are put at 90 and 91, away from the counters 12 and 13 written
    // below, so that only the guide id can match.
    common.m_nSpeedQuestID = 90;
    common.m_nQuestMapTips = 91;
    common.m_nGuildQuestID = 12;
    UIUpdate::Instance().m_bNeedMapCollider = false;
    // A value other than 0 leaves the guide alone, but the collider flag still goes up, since that
    // does not depend on which quest counter changed.
    Quests().SetQuest_Server(12, 3);
    EXPECT_TRUE(GuideData::GetInstance().CheckedGuides().empty()) << "not back at 0";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedMapCollider);
    Quests().SetQuest_Server(13, 0);
    EXPECT_TRUE(GuideData::GetInstance().CheckedGuides().empty()) << "another counter";
    // The guide counter at 0 asks for guide 1. The list of checked guides records the request,
    // which makes it visible here.
    Quests().SetQuest_Server(12, 0);
    EXPECT_EQ(GuideData::GetInstance().CheckedGuides(), std::vector<int32_t>{1});
    // With a guide marked as running, the same message asks for nothing more, so the list stays at
    // one entry.
    GuideData::GetInstance().m_bGuiding = true;
    Quests().SetQuest_Server(12, 0);
    EXPECT_EQ(GuideData::GetInstance().CheckedGuides().size(), 1u) << "a guide runs";
}

TEST_F(QuestCountersTest, DailyAndDayCountersLogTheirOwnTextsAndChangeNothingPastTheirLength) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* strLog;
    };
    // The four daily calls share one text, while each of the three day calls has its own. The
    // texts differ only slightly, nTaskDayID against nTaskDayID1, so compare them letter by letter
    // when changing one.
    const Case cases[] = {
        {"GetTaskCount", [] { EXPECT_EQ(Tasks().GetTaskCount(100), 0); }, "nTaskID out range,id = 100"},
        {"SetTaskCount", [] { Tasks().SetTaskCount(100, 1, true); }, "nTaskID out range,id = 100"},
        {"ClearCount", [] { EXPECT_FALSE(Tasks().ClearCount(100)); }, "nTaskID out range,id = 100"},
        {"SetTask_Server", [] { Tasks().SetTask_Server(-1, 1); }, "nTaskID out range,id = -1"},
        {"GetTaskDayCount", [] { EXPECT_EQ(Tasks().GetTaskDayCount(100), 0); }, "nTaskDayID out range,id = 100"},
        {"SetTaskDayCount", [] { Tasks().SetTaskDayCount(100, 1, false); }, "nTaskDayID1 out range,id = 100"},
        {"SetTaskDay_Server", [] { Tasks().SetTaskDay_Server(100, 1); }, "TaskDay nTaskID out range,id = 100"},
    };
    for (const Case& c : cases) {
        CapturedLog log;
        c.call();
        // Exactly one line per call: a setter that also went through the logging getter would give
        // two.
        EXPECT_EQ(Errors(log), std::vector<std::string>{c.strLog}) << c.name;
    }
    // SetTaskCount was called with send set, so an empty list shows that the bound is checked
    // before the request is made.
    EXPECT_TRUE(Sent<Msg_C_S_SetQuest>().empty());
    for (int32_t v : Other().m_Data_TaskCnt) EXPECT_EQ(v, 0);
    for (int32_t v : Other().m_Data_TaskDay) EXPECT_EQ(v, 0);
}

TEST_F(QuestCountersTest, DailyAndDayCountersWithinTheirLength) {
    Tasks().SetTask_Server(eResetTaskID_FateCopyEnterCount, 3);
    // Index 99 is the last valid one; 100 is refused in the test above.
    Tasks().SetTask_Server(99, 4);
    EXPECT_EQ(Tasks().GetTaskCount(eResetTaskID_FateCopyEnterCount), 3);
    EXPECT_EQ(Tasks().GetTaskCount(99), 4);

    // As with quests, sending leaves the local count at 0 and passes the kind and the index, 49
    // here, to the server. Calling without send stores the 2 directly.
    Tasks().SetTaskCount(eResetTaskID_RewardTask, 2, true);
    ASSERT_EQ(Sent<Msg_C_S_SetQuest>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->stType, eQT_task);
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>()[0]->nTaskID, 49);
    EXPECT_EQ(Tasks().GetTaskCount(eResetTaskID_RewardTask), 0) << "the server's answer sets it";
    Tasks().SetTaskCount(eResetTaskID_RewardTask, 2, false);
    EXPECT_EQ(Tasks().GetTaskCount(eResetTaskID_RewardTask), 2);
    EXPECT_TRUE(Tasks().ClearCount(eResetTaskID_RewardTask));
    EXPECT_EQ(Tasks().GetTaskCount(eResetTaskID_RewardTask), 0);

    Tasks().SetTaskDay_Server(99, 6);
    EXPECT_EQ(Tasks().GetTaskDayCount(99), 6);
    // For a day counter, asking to send does nothing at all: the value is neither stored nor sent.
    // It has to be called without send to take effect.
    Tasks().SetTaskDayCount(7, 5, true);
    EXPECT_EQ(Tasks().GetTaskDayCount(7), 0) << "day counters are never sent";
    // Still the one request made above, so ClearCount did not send anything either.
    EXPECT_EQ(Sent<Msg_C_S_SetQuest>().size(), 1u);
    Tasks().SetTaskDayCount(7, 5, false);
    EXPECT_EQ(Tasks().GetTaskDayCount(7), 5);
}

TEST_F(QuestCountersTest, WithoutAMainRoleNothingIsReadOrSent) {
    // Both the global pointer and the fixture's own are dropped, so that neither keeps the role
    // alive for the managers to find.
    GameMain::m_GameMainPlayer.reset();
    role.reset();
    CapturedLog log;
    EXPECT_EQ(Tasks().GetTaskCount(3), 0);
    Tasks().SetTaskCount(3, 1, true);
    EXPECT_FALSE(Tasks().ClearCount(3));
    EXPECT_EQ(Quests().GetQuestCount(3, eQT_quest), 0);
    Quests().SetQuestCount(3, 1, true);
    Quests().SetQuest_Server(3, 1);
    EXPECT_TRUE(Sent<Msg_C_S_SetQuest>().empty());
    // A missing role is no error: index 3 is valid, so every call ends quietly with 0, false or no
    // effect.
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(QuestCountersTest, TheRoleIsKeptUntilTheManagersAreClearedForANewLogin) {
    Other().m_Data_Quest[1] = 1;
    // These first reads make each manager take hold of the current role. Without them nothing
    // would be remembered, and the switch below would be noticed at once.
    EXPECT_EQ(Quests().GetQuestCount(1, eQT_quest), 1);
    EXPECT_EQ(Tasks().GetTaskCount(1), 0);
    auto next = std::make_shared<CMainRole>();
    next->GetCharInfo().m_otherinfo->m_Data_Quest[1] = 2;
    next->GetCharInfo().m_otherinfo->m_Data_TaskCnt[1] = 2;
    GameMain::m_GameMainPlayer = next;
    // The new role holds 2 here, so a result of 1 comes from the role remembered earlier, although
    // the global pointer has moved on.
    EXPECT_EQ(Quests().GetQuestCount(1, eQT_quest), 1);
    // Each manager remembers the role for itself, so a new login has to clear both, or one would
    // go on counting for the old role.
    Quests().ClearAll();
    Tasks().ClearAll();
    EXPECT_EQ(Quests().GetQuestCount(1, eQT_quest), 2);
    EXPECT_EQ(Tasks().GetTaskCount(1), 2);
    // Dropping both pointers ends the new role, since the managers do not keep it alive. The count
    // is then 0 and not the 2 it held.
    GameMain::m_GameMainPlayer.reset();
    next.reset();
    EXPECT_EQ(Quests().GetQuestCount(1, eQT_quest), 0) << "a role that is gone is not read";
}

TEST_F(QuestCountersTest, CounterMessagesOfEveryKindLandInTheirArrayAndPastItAreDropped) {
    struct Case {
        int16_t stType;
        int32_t nTaskID;
        int64_t lValue;
        std::function<int64_t()> read;
        int64_t expected;
    };
    // Each row uses the highest index its kind accepts, so the next one must be dropped. Quest
    // counters take the low 32 bits of the value, which turns 0x100000007 into 7, while time
    // stamps keep all 64 bits and 5000000000 arrives whole.
    const Case cases[] = {
        {0, 99, 0x100000007, [] { return Quests().GetQuestCount(99, eQT_quest); }, 7},
        {1, 99, 3, [] { return Tasks().GetTaskCount(99); }, 3},
        {2, 48, 5000000000, [this] { return role->GetTime(48); }, 5000000000},
        {3, 999, 4, [] { return Quests().GetQuestCount(999, eQT_TaskPool); }, 4},
        {4, 99, 5, [] { return Tasks().GetTaskDayCount(99); }, 5},
        {5, 499, 6, [] { return Quests().GetQuestCount(499, eQT_Achievement); }, 6},
        {6, 49, 7, [] { return Quests().GetQuestCount(49, eQT_Diamond); }, 7},
        {7, 99, 8, [] { return Quests().GetQuestCount(99, eQT_Fund); }, 8},
        {8, 49, 9, [] { return Quests().GetQuestCount(49, eQT_Shop); }, 9},
        {9, 19, 10, [] { return Quests().GetQuestCount(19, eQT_TournShop); }, 10},
        {10, 199, 11, [] { return Quests().GetQuestCount(199, eQT_DiamondLv); }, 11},
        {11, 4, 12, [] { return Quests().GetQuestCount(4, eQT_Arena); }, 12},
        {12, 49, 13, [] { return Quests().GetQuestCount(49, eQT_Active); }, 13},
        {13, 9, -1, [] { return Quests().GetQuestCount(9, eQT_MapTips); }, -1},
        {14, 99, 14, [] { return Quests().GetQuestCount(99, eQT_CDKeyReward); }, 14},
    };
    for (const Case& c : cases) {
        // Lowered for each kind, so that a flag left up by the row before cannot pass for this
        // one.
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        auto ack = Answer<Msg_S_C_AckQuest>();
        ack.stType = c.stType;
        ack.nTaskID = c.nTaskID;
        ack.lValue = c.lValue;
        CapturedLog log;
        Net().ProcessMsg(&ack);
        EXPECT_EQ(c.read(), c.expected) << c.stType;
        EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI) << c.stType;
        // The same message again, one index further on. The counter at the valid index must not
        // move, and the refusal is logged once.
        ack.nTaskID = c.nTaskID + 1;
        Net().ProcessMsg(&ack);
        EXPECT_EQ(c.read(), c.expected) << c.stType;
        // The time stamps past type 48 are ignored without a line.
        EXPECT_EQ(Errors(log).size(), c.stType == 2 ? 0u : 1u) << c.stType;
    }
    // The time array does have an entry 49, yet the message for it was dropped, because the
    // accepted time types end at 48.
    EXPECT_EQ(role->GetTime(49), 0);
}

TEST_F(QuestCountersTest, TheDailyResetEmptiesEveryDailyAndDayCounter) {
    for (int32_t i = 0; i < 100; ++i) {
        // Every slot gets a value other than 0, the day counters the -1 of a finished entry, so a
        // slot the reset missed would show.
        Tasks().SetTask_Server(i, i + 1);
        Tasks().SetTaskDay_Server(i, -1);
    }
    Other().m_Data_Quest[3] = 3;
    auto reset = Answer<MSG_S_C_AckSetResetTaskCount>();
    Net().ProcessMsg(&reset);
    for (int32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(Tasks().GetTaskCount(i), 0) << i;
        EXPECT_EQ(Tasks().GetTaskDayCount(i), 0) << i;
    }
    EXPECT_EQ(Quests().GetQuestCount(3, eQT_quest), 3) << "quest counters are not daily";
}

TEST_F(QuestCountersTest, TheManWangEntriesLeftCountTodaysDailyCounter) {
    // Three free entries less the one used leave 2. With 5 used the difference would be -2, and
    // the result stops at 0.
    CommonXML::Instance().m_nManWangFreeCnt = 3;
    Tasks().SetTask_Server(eResetTaskID_ManWang, 1);
    EXPECT_EQ(role->GetLeftCountEnteryManWang(), 2);
    Tasks().SetTask_Server(eResetTaskID_ManWang, 5);
    EXPECT_EQ(role->GetLeftCountEnteryManWang(), 0);
}

TEST_F(QuestCountersTest, ApplyingTheCharacterDataFilesTheQuestsByRequirementType) {
    using enum CRequirementTable::eRequirementCSV_Enum;
    using enum CQuestTable::eQuestCSV_Enum;
    // The quest names its requirement by id, and only the requirement row knows the type. Both
    // tables therefore have to be in place before ApplyDataFile can sort quest 10 under Monster.
    Registered<CRequirementTable>(test::TableText(8).Row({{eReq_ID, "1"}, {eReq_Type, "Monster"}}));
    const auto& quests = Registered<CQuestTable>(test::TableText(32).Row({{eQue_ID, "10"}, {eQue_Requirement, "1"}}));
    // Loading the tables alone lists nothing: the list for a type is null, not empty, until
    // ApplyDataFile has run. Code that reads it earlier has to check for null.
    ASSERT_EQ(quests.GetQuestList(eRequirement_TypeScope::eType_Monster), nullptr);
    role->ApplyDataFile();
    const auto* listed = quests.GetQuestList(eRequirement_TypeScope::eType_Monster);
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front()->m_nID, 10);
}

TEST_F(QuestCountersTest, QuestOperationsThisClientAnswersWithFixedResults) {
    CQuestPair pair;
    pair.m_nQuestID = 100;
    CapturedLog log;
    Quests().AddQuest(&pair, true);
    EXPECT_FALSE(Quests().IsMaxQuest(&pair, false));
    Quests().ChangeState(100);
    Quests().ChangeState(99);
    // The pair's id 100 is one past the last counter, so the lines name it. ChangeState(99) is
    // within the bound and adds none.
    EXPECT_EQ(Errors(log), std::vector<std::string>(3, "nQuestID out range,id = 100"));
    EXPECT_TRUE(Quests().CheckFinishReq(1));
    EXPECT_FALSE(Quests().IsQuestNpc(1));
    EXPECT_EQ(Quests().GetQuestOpeType(1), 0);
    EXPECT_EQ(Quests().GetQuestInfoByID(1), nullptr);
    // One name serves two purposes: without an argument it reads the flag, which starts false, and
    // with one it sets it.
    EXPECT_FALSE(Quests().IsSendMsg());
    Quests().IsSendMsg(true);
    EXPECT_TRUE(Quests().IsSendMsg());
}

TEST_F(QuestCountersTest, TheRandomEventStateClearsAndAsksTheFogForOpenMaps) {
    GameRandEventMgr& events = GameRandEventMgr::GetInstance();
    EXPECT_FALSE(events.Run());
    EXPECT_TRUE(events.OpenUI()) << "the window table starts with the main screen hidden";
    EXPECT_EQ(events.GetHero(), nullptr);
    EXPECT_EQ(events.Info(), "");
    events.Clear();
    EXPECT_EQ(events.NeedMaterialItemID(), 0);
    EXPECT_EQ(events.GetMaterialCount(), 0);
    EXPECT_EQ(events.GetInfo(), "");

    EXPECT_FALSE(events.CheckOpenMapInfo(7)) << "no entry";
    // The entry now exists but is locked, which still counts as closed. True needs all three: a
    // role, an entry for the map and its unlock flag.
    Fog(7)->m_bUnLock = false;
    EXPECT_FALSE(events.CheckOpenMapInfo(7)) << "still locked";
    Fog(7)->m_bUnLock = true;
    EXPECT_TRUE(events.CheckOpenMapInfo(7));
    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(events.CheckOpenMapInfo(7)) << "no role";
}

// ---- the counters on the wire, against the loopback game server ----

class QuestCountersWireTest : public test::TableCommonFixture {
protected:
    void SetUp() override {
        TableCommonFixture::SetUp();
        clock = std::make_shared<test::FakeClock>();
        // The fake clock is installed before the network is set up, and from 100 seconds on it
        // moves only when Frame advances it.
        clock->Set(100.0);
        UnManagedHelper::SetSteadyClock(clock);
        NetworkUtility::Reset();
        GameData::GetInstance().InitNetWork();
        // The loopback server stands for the chosen server, in the game.
        const uint16_t port = server.Port();
        NetworkHooks& hooks = NetworkHooks::Get();
        hooks.GetGameState = [] { return eGameState::eGame; };
        // The port is captured by value because the hook is called long after SetUp has returned.
        hooks.GetSelectServerInfo = [port] { return ServerEntry{3, "127.0.0.1", port, "127.0.0.1", port, "", 0}; };
        // The role's data has arrived: requests may go out.
        MsgMgr::GetInstance().SetCanSendMsg(true);
    }

    // One frame of the client: the message manager sends, the receive pump
    // and the router hand the answers over.
    void Frame() {
        // Each frame is 0.02 seconds of fake time, independent of how long the test really takes.
        // The order of sending, receiving and routing lets an answer that has come in be handled
        // within the frame that receives it.
        clock->Advance(0.02);
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 4; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    }
    // Runs a frame, then checks the condition, until it holds. Traffic goes through a real local
    // socket, so the number of frames an answer needs is not fixed.
    bool FramesUntil(const std::function<bool()>& done) {
        return test::PollUntil([&] {
            Frame();
            return done();
        });
    }
    // The bodies of the set-counter requests the server got, in order.
    std::vector<std::string> SetQuestBodies() const {
        std::vector<std::string> bodies;
        // Other requests may share the connection, so the frames are filtered by code before they
        // are counted.
        for (const auto& frame : server.Frames())
            if (frame.code == 48) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
    void ServerSends(int16_t code, const std::string& text) { server.Send(test::MakeTextFrame(code, text)); }
    // The counter message 1080 of that kind, index and value.
    void Counter(int32_t nType, int32_t nID, int64_t lValue) {
        // Numbers travel as quoted strings, in the same three keys the client uses for its own
        // request: kind, index and value.
        ServerSends(1080, R"({"1TE":")" + std::to_string(nType) + R"(","2TD":")" + std::to_string(nID) +
                              R"(","3VE":")" + std::to_string(lValue) + R"("})");
    }
    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }

    // A member, so it is built with the fixture and its port can be asked for in SetUp.
    test::LoopbackGameServer server;
    std::shared_ptr<test::FakeClock> clock;
};

TEST_F(QuestCountersWireTest, ASetCounterRequestChangesTheCounterOnlyWithTheServersAnswer) {
    GameQuestMgr::GetInstance().SetQuestCount(5, 9, true);
    ASSERT_TRUE(FramesUntil([&] { return SetQuestBodies().size() == 1; }));
    EXPECT_EQ(SetQuestBodies()[0], R"({"1TE":"0","2TD":"5","3VE":"9"})");
    // Gives the client time to act on its own after the request has reached the server. The count
    // must still be 0, since no answer has been sent.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(5, eQT_quest), 0);

    Counter(0, 5, 9);
    ASSERT_TRUE(FramesUntil([] { return GameQuestMgr::GetInstance().GetQuestCount(5, eQT_quest) == 9; }));
}

TEST_F(QuestCountersWireTest, CounterMessagesAreBoundedByTheirKindAndTimeStampsKeepSixtyFourBits) {
    GameTaskCountMgr::GetInstance().SetTaskCount(1, 0, true);  // opens the connection
    ASSERT_TRUE(FramesUntil([&] { return server.HasClient(); }));
    CapturedLog log;
    // The order matters: the last message is the one waited for, so by the time it shows, the
    // three before it have been handled and the checks that nothing happened have a meaning.
    Counter(14, 100, 3);
    Counter(14, 99, 4);
    Counter(2, 49, 6);
    Counter(2, 7, 5000000000);
    // Cut to 32 bits the value would be 705032704, so this wait would not end in success.
    ASSERT_TRUE(FramesUntil([&] { return role->GetTime(7) == 5000000000; }));
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(99, eQT_CDKeyReward), 4);
    EXPECT_EQ(Other().m_Data_CDKeyReward.back(), 4);
    EXPECT_EQ(Other().m_Data_Time[49], 0) << "time types from 49 on are ignored";
    EXPECT_TRUE(log.Contains("CDKeyReward nQuestID out range,id = 100"));
}

TEST_F(QuestCountersWireTest, TheDailyResetEmptiesTheDailyAndDayCountersAndZeroesTodaysOnlineTime) {
    for (int32_t i = 0; i < 100; ++i) {
        Other().m_Data_TaskCnt[static_cast<size_t>(i)] = i + 1;
        Other().m_Data_TaskDay[static_cast<size_t>(i)] = -1;
    }
    GameTaskCountMgr::GetInstance().SetTaskCount(1, 0, true);  // opens the connection
    // Waiting for this first request fixes its place at index 0, so that the body at index 1 can
    // be matched to the reset.
    ASSERT_TRUE(FramesUntil([&] { return server.HasClient() && SetQuestBodies().size() == 1; }));
    ServerSends(1045, "{}");
    ASSERT_TRUE(FramesUntil([] { return GameTaskCountMgr::GetInstance().GetTaskCount(99) == 0; }));
    for (int32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(i), 0) << i;
        EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskDayCount(i), 0) << i;
    }
    // The reset also makes the client send a request of its own: time kind 2, index 39, value 0.
    ASSERT_TRUE(FramesUntil([&] { return SetQuestBodies().size() == 2; }));
    EXPECT_EQ(SetQuestBodies()[1], R"({"1TE":"2","2TD":"39","3VE":"0"})");
}

// ---- the counters and the local save ----

using QuestCountersSaveTest = test::CharDataTest;

// The counters are the server's: the character file keeps only the two
// tables the client owns (guide steps, played scenes), and the login
// snapshot fills every counter again.
TEST_F(QuestCountersSaveTest, TheCharacterFileKeepsTheGuideAndLeavesTheCountersToTheServer) {
    CharInfo saved;
    OtherDataInfo& other = *saved.m_otherinfo;
    other.m_Data_Quest[99] = 7;
    other.m_Data_TaskPool[999] = 8;
    other.m_Data_Arena[4] = 9;
    other.m_Data_CDKeyReward[0] = 1;
    other.m_Data_Time[48] = 5000000000;
    other.m_dicGuide.Add(3, -1);
    other.m_TLPlayedAnims = {"intro"};
    ASSERT_EQ(RWCharData::GetInstance().WriteCharData(saved, false), RWCharData::eSave_Ok);

    // Reading into a new object means that anything other than a default must have come from the
    // file.
    CharInfo loaded;
    ASSERT_TRUE(RWCharData::GetInstance().ReadCharData(loaded));
    const OtherDataInfo& back = *loaded.m_otherinfo;
    EXPECT_EQ(back.GetVersion(), 2u);
    EXPECT_EQ(back.m_dicGuide.Get(3), -1);
    EXPECT_EQ(back.m_TLPlayedAnims, other.m_TLPlayedAnims);
    // Each of these was given a value before saving, so the zeros show that the file leaves the
    // counters out. Until the server has sent them, a loaded character reads as if it had no
    // progress.
    EXPECT_EQ(back.m_Data_Quest[99], 0);
    EXPECT_EQ(back.m_Data_TaskPool[999], 0);
    EXPECT_EQ(back.m_Data_Arena[4], 0);
    EXPECT_EQ(back.m_Data_CDKeyReward[0], 0);
    EXPECT_EQ(back.m_Data_Time[48], 0);
}

}  // namespace
}  // namespace tolvane
