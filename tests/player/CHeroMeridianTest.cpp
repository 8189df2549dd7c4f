/*
 * Checks how a hero picks, learns, opens and covers meridians, using small tables and a server
 * clock set by hand. SetUp loads the tables, sets the clock and then adds one hero from a server
 * record; tests write a record with Give, start an opening with Opening, and ask the hero for its
 * state, price or count-down. Queued reads requests back from the shared message queue and HeroNet
 * is handed the answers, so a round trip runs without a server. Queue, tips, request lock and
 * clock are shared state, which makes the order of steps matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/LogicCommonNet.h"
#include "features/hero/HeroNet.h"
#include "messages/CultivationMessages.h"
#include "messages/HeroRequests.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CStringTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// Meridian 1 (acupoints 101, 102; an hour to open; its first acupoint at
// level 5; covering needs two herbs), meridian 2 (201, 202) and meridian 3
// (301; 25 hours to open). Acupoint 101 needs an ore. Genius 9 shortens an
// opening by a quarter.
class CHeroMeridianTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::MakeWindowTable();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        LoadItems();
        using J = CHero_JingMaiTable;
        // Only meridian 1 names a level and items, so meridians 2 and 3 bring in nothing but order
        // and time. The times are seconds: 3600 is an hour, 60 a minute, and 90000 is 25 hours,
        // which carries the count-down past 24.
        Load<J>(
            SparseTableText(13)
                .Row({{J::eHer_ID, "1"},
                      {J::eHer_Name, "Ren"},
                      {J::eHer_XueWeiPos, "101;102"},
                      {J::eHer_NeedLevel, "5"},
                      {J::eHer_NeedTime, "3600"},
                      {J::eHer_NeedItem, "1001*2"}})
                .Row(
                    {{J::eHer_ID, "2"}, {J::eHer_Name, "Du"}, {J::eHer_XueWeiPos, "201;202"}, {J::eHer_NeedTime, "60"}})
                .Row({{J::eHer_ID, "3"},
                      {J::eHer_Name, "Chong"},
                      {J::eHer_XueWeiPos, "301"},
                      {J::eHer_NeedTime, "90000"}}));
        using X = CHero_XueWeiTable;
        SparseTableText points(9);
        for (const auto& [id, jm] : std::vector<std::pair<const char*, const char*>>{
                 {"101", "1"}, {"102", "1"}, {"201", "2"}, {"202", "2"}, {"301", "3"}})
            points.Row({{X::eHer_ID, id},
                        {X::eHer_Name, std::string("P") + id},
                        {X::eHer_JIngMainID, jm},
                        {X::eHer_NeedItem, std::string(id) == "101" ? "1002*1" : ""}});
        Load<X>(points);
        Load<CGeniusProTable>(
            SparseTableText(28).Row({{CGeniusProTable::eGen_ID, "9"}, {CGeniusProTable::eGen_JingMaiPer, "0.25"}}));
        Load<CHeroTable>(SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Lan"}}));
        Load<CStringTable>(SparseTableText(4)
                               .Row({{0, "388"}, {2, "{0} opened {1}"}})
                               .Row({{0, "179"}, {2, "{0} learned {1}"}})
                               .Row({{0, "11"}, {2, "short of silver"}}));
        GameDateTime now;
        ASSERT_TRUE(GameDateTime::FromParts(2026, 3, 4, 10, 0, 0, now));
        CServerTime::Instance().SetServerTime_Local(now);
        hero = test::AddServerHero(test::HeroRecord(500, 12));
        MessageTipsLogic::Clear();  // the newcomer's own tip
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    static int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    static std::vector<std::shared_ptr<MsgBase>> Queued(int32_t code) {
        std::vector<std::shared_ptr<MsgBase>> found;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (msg && msg->m_sMsgHead.m_stMsgType == code) found.push_back(msg);
        return found;
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }

    // A meridian record with the last acupoint reached and the cover flag.
    static void Give(CHero& unit, int32_t nJingMaiID, int32_t nXueWeiID, bool bCover) {
        // The record keeps the last acupoint reached, so 102 in meridian 1 stands for 101 and 102
        // both learned. The acupoint is added first, because the next line looks up the meridian
        // and writes to it straight away.
        unit.GetHeroInfo().AddXueWei(nJingMaiID, nXueWeiID);
        unit.GetHeroInfo().GetJingMaiByID(nJingMaiID)->SetCover(bCover);
    }
    // The opening of the meridian started lAgo seconds ago.
    void Opening(CHero& unit, int32_t nJingMaiID, int64_t lAgo) {
        unit.GetHeroInfo().SetLevelUpXueWei(nJingMaiID, Now() - lAgo);
    }

    std::shared_ptr<CHero> hero;
};

// A meridian counts as complete once its last acupoint is learned and its cover flag is set. With
// none incomplete in the record, the answer falls back to the last one held, even if the table has
// more: meridians 1 and 2 complete give 2, not 3.
TEST_F(CHeroMeridianTest, TheCurrentMeridianIsTheFirstIncompleteOneOrFallsBackWhenAllAreComplete) {
    CHero fresh;
    // Asking is not a pure read: on an empty record this call adds meridian 1, so the count of 1
    // below depends on it having run first.
    EXPECT_EQ(fresh.GetCurJingMaiID(), 1);
    ASSERT_EQ(fresh.GetHeroInfo().GetJingMaiCount(), 1) << "meridian 1 is added to the record";
    EXPECT_EQ(fresh.GetCurXueWeiID(), 0);
    EXPECT_EQ(fresh.GetCanLearnXueWeiID(), 101);

    struct Case {
        const char* what;
        std::vector<std::tuple<int32_t, int32_t, bool>> meridians;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"first acupoint only", {{1, 101, false}}, 1},
        {"all acupoints, not covered", {{1, 102, false}}, 1},
        {"meridian 1 complete, 2 on the way", {{1, 102, true}, {2, 201, false}}, 2},
        {"two of three complete: the unit's last one", {{1, 102, true}, {2, 202, true}}, 2},
        {"all three complete: the last table row", {{1, 102, true}, {2, 202, true}, {3, 301, true}}, 3},
        {"only meridian 2, complete: the unit's last", {{2, 202, true}}, 2},
    };
    for (const Case& c : cases) {
        CHero unit;
        for (const auto& [jm, xw, cover] : c.meridians) Give(unit, jm, xw, cover);
        EXPECT_EQ(unit.GetCurJingMaiID(), c.expected) << c.what;
        EXPECT_EQ(unit.GetHeroInfo().GetJingMaiCount(), static_cast<int32_t>(c.meridians.size())) << c.what;
    }
}

// The time left is rounded up to whole minutes at one silver each. An hour cut by a quarter is
// 2700 seconds: 2700 / 60 = 45 silver, 61 seconds cost 2, 60 cost 1, a single second still costs 1
// and 0 costs nothing.
TEST_F(CHeroMeridianTest, TheGeniusShortensTheOpeningAndEachStartedMinuteLeftCostsOneSilver) {
    hero->GetHeroInfo().m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>(9, false));
    Opening(*hero, 1, 0);
    EXPECT_EQ(hero->GetLevelUpXueWeiDuration(), 2700);

    struct Case {
        int64_t ago;
        int32_t silver;
        const char* text;
        bool over;
    };
    for (const Case c :
         {Case{0, 45, "00:45:00", false}, Case{2700 - 61, 2, "00:01:01", false}, Case{2700 - 60, 1, "00:01:00", false},
          Case{2700 - 1, 1, "00:00:01", false}, Case{2700, 0, "--:--:--", true}, Case{5000, 0, "--:--:--", true}}) {
        Opening(*hero, 1, c.ago);
        EXPECT_EQ(hero->GetNeedSilverOfLevelUpXueWei(), c.silver) << c.ago;
        std::string text;
        // The result is true once the time is up, even though false for bLevelUp keeps the request
        // back. Text and price agree at the edge: at exactly 2700 seconds the count-down is
        // already dashes and the price 0.
        EXPECT_EQ(hero->CheckTimeOfLevelUpXueWei(text, false), c.over) << c.ago;
        EXPECT_EQ(text, c.text) << c.ago;
    }
    EXPECT_TRUE(Queued(98).empty()) << "without bLevelUp nothing is asked";

    // 25 hours: the hours place counts the whole day.
    CHero slow;
    Opening(slow, 3, 0);
    std::string text;
    EXPECT_FALSE(slow.CheckTimeOfLevelUpXueWei(text, false));
    EXPECT_EQ(text, "25:00:00");
    EXPECT_EQ(slow.GetNeedSilverOfLevelUpXueWei(), 1500);

    // A start ahead of the server clock restarts the opening now.
    slow.GetHeroInfo().m_lLevelUpXueWeiTime = Now() + 600;
    // A start 600 seconds ahead would leave 90600 seconds and cost 1510. The price stays 1500
    // because the call writes the start back to now, so a price question can change the record.
    EXPECT_EQ(slow.GetNeedSilverOfLevelUpXueWei(), 1500);
    EXPECT_EQ(slow.GetHeroInfo().m_lLevelUpXueWeiTime, Now());

    // No opening, no start time, or an opening without its row.
    CHero idle;
    EXPECT_EQ(idle.GetNeedSilverOfLevelUpXueWei(), 0);
    // False here means no opening, though a running one gives false as well; the dashes tell the
    // two apart. Dashes with true mean the opening is over.
    EXPECT_FALSE(idle.CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_EQ(text, "--:--:--");
    UIUpdate::Instance().m_bNowUpdateAlert = false;
    idle.GetHeroInfo().SetLevelUpXueWei(1, 0);
    EXPECT_TRUE(UIUpdate::Instance().m_bNowUpdateAlert) << "the windows redraw the count-down";
    EXPECT_EQ(idle.GetNeedSilverOfLevelUpXueWei(), 0);
    idle.GetHeroInfo().SetLevelUpXueWei(77, Now());
    EXPECT_FALSE(idle.CheckTimeOfLevelUpXueWei(text, true));
}

TEST_F(CHeroMeridianTest, AnOpeningOverAsksTheServerOnceUntilItsAnswerArrives) {
    Give(*hero, 1, 102, false);
    Opening(*hero, 1, 4000);
    std::string text;
    // The first call queues the request and sets m_bWaitServerMsg; while that flag stands, later
    // calls still answer true but queue nothing. Without it, three calls would queue three
    // requests.
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    auto sent = Queued(98);
    ASSERT_EQ(sent.size(), 1u);
    const auto* req = dynamic_cast<const Msg_C_S_ReqCoverEnd*>(sent[0].get());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->lHeroOnlyID, 500);
    EXPECT_EQ(req->nJingMaiID, 1);
    EXPECT_TRUE(req->bTimeOut);
    EXPECT_TRUE(hero->m_bWaitServerMsg);

    // The answer covers the meridian and ends the wait.
    Msg_S_C_AckCoverEnd ack;
    ack.nResult = 0;
    ack.lHeroOnlyID = 500;
    ack.nJingMaiID = 1;
    // Result 0 is success. The handler sets the cover, puts the opening back to 0, drops the wait
    // and writes the tip from string 388 with the names of the hero and the meridian.
    HeroNet::Instance().AckCoverEnd(ack);
    EXPECT_FALSE(hero->m_bWaitServerMsg);
    EXPECT_TRUE(hero->IsCoverJingMai(1));
    EXPECT_EQ(hero->GetLevelUpXueWeiID(), 0);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Lan opened Ren"}));
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    // The next opening over asks again.
    Give(*hero, 2, 202, false);
    // Meridian 2 takes 60 seconds, so this opening is 40 past its end. The count of 2 below
    // includes the first request, which is still in the queue.
    Opening(*hero, 2, 100);
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_EQ(Queued(98).size(), 2u);

    // A refused answer covers nothing and keeps the wait: the opening is
    // not asked for again.
    ack.nResult = 3;
    ack.nJingMaiID = 2;
    HeroNet::Instance().AckCoverEnd(ack);
    EXPECT_TRUE(hero->m_bWaitServerMsg);
    EXPECT_FALSE(hero->IsCoverJingMai(2));
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_EQ(Queued(98).size(), 2u);
}

// Two guards stand before a request: the shared lock and the hero's own m_bWaitServerMsg. The flag
// may be set only when the request has gone out; set while the lock refuses it, it would hold back
// the later calls too and the meridian would stay uncovered.
TEST_F(CHeroMeridianTest, AnOpeningOverRefusedByTheRequestLockIsAskedAgainOnceTheLockClears) {
    Give(*hero, 1, 102, false);
    Opening(*hero, 1, 4000);
    std::string text;
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    EXPECT_TRUE(Queued(98).empty()) << "another request holds the lock";
    EXPECT_FALSE(hero->m_bWaitServerMsg) << "nothing went out to wait for";

    LogicCommonNet::IsLock(false);
    EXPECT_TRUE(hero->CheckTimeOfLevelUpXueWei(text, true));
    ASSERT_EQ(Queued(98).size(), 1u);
    EXPECT_TRUE(hero->m_bWaitServerMsg);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "a timed-out cover end takes no lock";
}

TEST_F(CHeroMeridianTest, FinishingEarlyPaysSilverOrTellsWhatIsMissing) {
    Give(*hero, 1, 102, false);
    Opening(*hero, 1, 3600 - 61);  // 2 minutes started
    // 61 seconds left cost 2 silver, so a purse of 1 falls short by 1. The refusal leaves the
    // queue empty, which lets the paid attempt below expect exactly one request.
    role->SetSliver(1, EScriptKeyWord::SKW_SET, false);
    EXPECT_FALSE(hero->TryAddXueWei(true));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"short of silverX1"}));
    EXPECT_TRUE(Queued(98).empty());

    role->SetSliver(2, EScriptKeyWord::SKW_SET, false);
    EXPECT_TRUE(hero->TryAddXueWei(true));
    const auto sent = Queued(98);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(dynamic_cast<const Msg_C_S_ReqCoverEnd*>(sent[0].get())->bTimeOut) << "paid, not timed out";

    CHero idle;
    EXPECT_FALSE(idle.TryAddXueWei(true)) << "no opening";
}

TEST_F(CHeroMeridianTest, AMeridianStepIsPossibleForAFightingUnitWithTheLevelAndTheItems) {
    // Two level gates apply: 3 opens meridians at all, and 5 is asked for by meridian 1. Level 4
    // passes the first and fails the second; level 2 already fails the first.
    CommonXML::Instance().m_nJingMaiOpenLevel = 3;
    hero->State(eHS_Fight);
    hero->SetLevel(5);
    // Acupoint 101 next: the first of meridian 1 (level 5) needs an ore.
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "no ore";
    ASSERT_EQ(role->GetBag()->PushItem(Item(kOre, 1, 1, 81)), ePR_Done);
    EXPECT_TRUE(hero->IsHaveOpeJingMai());
    hero->SetLevel(4);
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "below the meridian's level";
    hero->SetLevel(2);
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "below the opening level";
    hero->SetLevel(5);
    hero->State(eHS_Normal);
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "not fighting";
    hero->State(eHS_Fight);

    // All acupoints learned: covering needs two herbs, and nothing once covered.
    Give(*hero, 1, 102, false);
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "no herbs";
    ASSERT_EQ(role->GetBag()->PushItem(Item(kHerb, 2, 1, 82)), ePR_Done);
    EXPECT_TRUE(hero->IsHaveOpeJingMai());
    Opening(*hero, 1, 0);
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "an opening in progress";
    // The opening is cleared before the cover is set, or the refusal below could also come from
    // the opening in progress. The herbs are still in the bag, so the cover flag is what decides.
    hero->GetHeroInfo().SetLevelUpXueWei(0, 0);
    hero->GetHeroInfo().GetJingMaiByID(1)->SetCover(true);
    // Meridian 1 complete, meridian 2 not held yet: the fallback is meridian 1.
    EXPECT_FALSE(hero->IsHaveOpeJingMai()) << "covered";
}

TEST_F(CHeroMeridianTest, LearningAnAcupointTellsAndRaisesTheAlert) {
    role->SetName("Wu");
    // For the main hero the tip uses the role's name, so it reads Wu and not the table name Lan.
    hero->IsMainHero(true);
    EXPECT_TRUE(hero->AddLearnXueWei(101));
    EXPECT_TRUE(hero->IsLearnXueWeiByID(101));
    EXPECT_FALSE(hero->IsLearnXueWeiByID(102));
    EXPECT_FALSE(hero->IsLearnXueWeiByID(201)) << "meridian 2 not held";
    EXPECT_TRUE(UIUpdate::Instance().m_bNowUpdateAlert);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Wu learned P101"}));
    EXPECT_FALSE(hero->AddLearnXueWei(999)) << "no such acupoint";
    EXPECT_FALSE(hero->IsCoverJingMai(1));
    EXPECT_FALSE(hero->IsCoverJingMai(77));
    hero->CoverJingMai(2);  // not held: nothing
    EXPECT_FALSE(hero->IsCoverJingMai(2));
}

}  // namespace
}  // namespace tolvane::test
