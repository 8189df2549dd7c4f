/*
 * Checks that the roster's views of the same units stay in step: the lookup by OnlyID, the lists
 * by state and the main role's hero block. Units either go into the block and are indexed by
 * InitHeroMgr, or arrive as server records, and are then moved, revived or deleted while the views
 * are compared. Further tests query training stakes, worn sets and comprehension. The last fixture
 * drives the daily online counter with a manual clock and puts its limits to the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "account/FCMData.h"
#include "character/CWSInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "features/activities/GameTaskCountMgr.h"
#include "platform/WallClock.h"
#include "player/CHero.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {
namespace {

class GameHeroMgrTest : public MainRoleFixture {
protected:
    static GameHeroMgr& Roster() { return GameHeroMgr::GetInstance(); }

    // Writes m_eState directly because State() is the call that refiles roster units, and a unit
    // made here is in no list yet.
    static std::shared_ptr<CHero> Unit(int64_t onlyID, eHeroState state, int32_t heroID = 10) {
        auto hero = std::make_shared<CHero>();
        hero->OnlyID(onlyID);
        hero->ID(heroID);
        hero->m_eState = state;
        return hero;
    }
    // Units in the main role's hero block, indexed as on entering the world.
    void Enter(const std::vector<std::shared_ptr<CHero>>& heroes) {
        // The block has to be filled before InitHeroMgr, which builds the indexes from what it
        // finds there.
        for (const auto& hero : heroes) role->GetCharInfo().m_heroinfo->m_lstHero.push_back(hero);
        Roster().InitHeroMgr();
    }
    // Keeps the order of the list, so comparisons check the position of units as well as their
    // presence. A state without a list gives an empty result.
    static std::vector<int64_t> Ids(eHeroState state) {
        std::vector<int64_t> ids;
        for (const auto& hero : Roster().GetHeroListByState(state)) ids.push_back(hero->OnlyID());
        return ids;
    }
};

TEST_F(GameHeroMgrTest, TheRosterIsFullAtOneHundredAndFiftyUnits) {
    EXPECT_FALSE(Roster().IsMax());
    // An empty roster gives the same 0 as a full one, so this count alone cannot tell whether a
    // unit still fits; IsMax can.
    EXPECT_EQ(Roster().GetHeroNullBagCount(), 0) << "an empty roster reports no free place";
    struct Case {
        int32_t units;
        bool max;
        int32_t free;
    };
    int64_t added = 0;
    // The counter runs on across the cases, so they add 149 units, then one, then one more. The
    // cases must therefore stay in rising order.
    for (const Case c : {Case{149, false, 1}, Case{150, true, 0}, Case{151, true, 0}}) {
        while (added < c.units) AddServerHero(HeroRecord(++added, 10));
        EXPECT_EQ(Roster().GetHeroCount(), c.units);
        EXPECT_EQ(Roster().IsMax(), c.max) << c.units;
        // At 151 units, 150 - 151 would be -1; the count stops at 0 instead.
        EXPECT_EQ(Roster().GetHeroNullBagCount(), c.free) << c.units;
    }
}

TEST_F(GameHeroMgrTest, EnteringTheWorldIndexesTheHeroBlockByIdAndState) {
    std::vector<std::shared_ptr<CHero>> units;
    for (int64_t id = 1; id <= 3; ++id) units.push_back(Unit(id, eHS_Normal));
    for (int64_t id = 4; id <= 7; ++id) units.push_back(Unit(id, eHS_Fight, 20));
    units.push_back(Unit(8, eHS_Experience));
    units.push_back(Unit(9, eHS_WaitPickUp));
    // Index 5 is the unit with OnlyID 6, one of the four in the line-up.
    units[5]->IsMainHero(true);
    Enter(units);

    // A state of -1 adds the 3 idle and 4 fighting units and leaves out units 8 and 9, which are
    // in other states.
    EXPECT_EQ(Roster().GetHeroListCount(-1), 7) << "idle and fighting together";
    EXPECT_EQ(Roster().GetHeroListCount(eHS_Fight), 4);
    EXPECT_EQ(Roster().GetHeroListCount(eHS_Dead), 0);
    // Units 8 and 9 both count here: being on the trip and waiting to be picked up are two states
    // of one group.
    EXPECT_EQ(Roster().GetCurHeroExperienceCount(), 2);
    EXPECT_EQ(Ids(eHS_Fight), (std::vector<int64_t>{4, 5, 6, 7}));
    EXPECT_EQ(Roster().GetMainHero(), units[5]);
    // Units 4 to 7 share hero id 20, and the first of them in the block is returned.
    EXPECT_EQ(Roster().GetHeroByHeroID(20), units[3]);
    EXPECT_EQ(Roster().GetHeroCountByID(20), 4);
    EXPECT_TRUE(Roster().IsFightState(units[4].get()));
    EXPECT_FALSE(Roster().IsFightState(units[0].get()));
    // A state that no unit has had gives null, not an empty list, so the pointer must be checked
    // before use.
    EXPECT_EQ(Roster().FindHeroList(eHS_Dead), nullptr);
    ASSERT_TRUE(Roster().GetAllHeroList().has_value());
    EXPECT_EQ(Roster().GetAllHeroList()->size(), 9u);

    Roster().ClearAll();
    EXPECT_EQ(Roster().GetHeroCount(), 0);
    EXPECT_TRUE(role->GetCharInfo().m_heroinfo->m_lstHero.empty()) << "clearing empties the hero block";
    EXPECT_FALSE(Roster().GetAllHeroList().has_value());
}

TEST_F(GameHeroMgrTest, FindingByOnlyIdLogsOnlyRealMisses) {
    Enter({Unit(5, eHS_Normal)});
    CapturedLog log;
    EXPECT_EQ(Roster().FindHero(0, true), nullptr);
    EXPECT_EQ(Roster().FindHero(-3, true), nullptr);
    // Ids 0 and -3 return null without a log line even though logging was asked for.
    EXPECT_TRUE(log.Lines().empty()) << "ids below 1 are no lookup";
    EXPECT_NE(Roster().FindHero(5, true), nullptr);
    EXPECT_EQ(Roster().FindHero(6, false), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Roster().FindHero(6, true), nullptr);
    // Comparing the whole log shows that this miss wrote exactly one line and that the calls
    // before it wrote none.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"not find hero,OnlyID=6"});
}

TEST_F(GameHeroMgrTest, UpdateHeroAddsAnUnknownUnitAfterLoggingTheMiss) {
    Enter({Unit(5, eHS_Normal)});
    S_Hero wire;
    wire.dwOnlyID = 4242;
    wire.nID = 10;
    wire.bState = eHS_Fight;
    CapturedLog log;
    // The unit is looked up with logging on before it is added, so a first arrival leaves a miss
    // in the log although the call succeeds.
    const auto added = Roster().UpdateHero(&wire, eHS_Fight);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(log.Contains("not find hero,OnlyID=4242"));
    EXPECT_EQ(Roster().FindHero(4242, false), added);
    EXPECT_EQ(role->GetCharInfo().m_heroinfo->m_lstHero.back(), added) << "the hero block holds it";
    EXPECT_EQ(Ids(eHS_Fight), std::vector<int64_t>{4242});
    EXPECT_TRUE(MessageTipsLogic::Tips().empty()) << "a unit joining the line-up shows no tip";

    // Known now: loaded again in place, refiled by its new state.
    wire.bState = eHS_Normal;
    // The log is emptied so that a second miss, which would mean the unit was not found again,
    // could not go unnoticed.
    log.Clear();
    // The same object comes back, so pointers held elsewhere stay valid and see the newly loaded
    // data.
    EXPECT_EQ(Roster().UpdateHero(&wire, eHS_Normal), added);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Roster().GetHeroCount(), 2);
    EXPECT_EQ(Ids(eHS_Normal), (std::vector<int64_t>{5, 4242}));

    EXPECT_EQ(Roster().UpdateHero(nullptr, eHS_Normal), nullptr);
    EXPECT_TRUE(log.Contains("hero: is null "));
}

TEST_F(GameHeroMgrTest, AnIdleNewcomerIsAnnounced) {
    // The tip needs both tables, the name from the hero row and the pattern from string 102.
    // Loading is asserted, since a failed load would look just like a silent newcomer.
    CsvExWrapper* heroes = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Hero);
    ASSERT_TRUE(TableText(48).Row({{0, "10"}, {1, "Lin"}}).LoadInto(*heroes));
    CsvExWrapper* strings = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String);
    ASSERT_TRUE(TableText(4).Row({{0, "102"}, {2, "{0}{1} joins"}}).LoadInto(*strings));
    Roster().InitHeroMgr();
    S_Hero wire;
    wire.dwOnlyID = 31;
    wire.nID = 10;
    ASSERT_NE(Roster().AddHero(&wire, eHS_Normal), nullptr);
    ASSERT_EQ(MessageTipsLogic::Tips().size(), 1u);
    EXPECT_NE(MessageTipsLogic::LastTips().find("Lin joins"), std::string::npos);
    wire.dwOnlyID = 32;
    wire.nID = 11;  // no row: silent
    Roster().AddHero(&wire, eHS_Normal);
    EXPECT_EQ(MessageTipsLogic::Tips().size(), 1u);
}

TEST_F(GameHeroMgrTest, AUnitBuiltOnTheClientSideNeverJoinsTheRoster) {
    Enter({Unit(1, eHS_Normal)});
    // This overload takes a finished CHero instead of a server record and must leave the roster as
    // it was. Both states are tried because a newcomer's state decides where it would be filed.
    for (const eHeroState state : {eHS_Normal, eHS_Fight}) {
        SCOPED_TRACE(state);
        Roster().AddHero(Unit(2, state));
        EXPECT_EQ(Roster().FindHero(2, false), nullptr);
        EXPECT_EQ(Roster().GetHeroCount(), 1);
        EXPECT_EQ(Ids(eHS_Fight), std::vector<int64_t>{});
        EXPECT_EQ(role->GetCharInfo().m_heroinfo->m_lstHero.size(), 1u) << "nor the main role's hero block";
    }
}

TEST_F(GameHeroMgrTest, UnitsByStateAndIdHonourLevelExclusionAndComprehension) {
    const auto a = Unit(1, eHS_Normal, 10);
    const auto b = Unit(2, eHS_Normal, 10);
    const auto c = Unit(3, eHS_Normal, 10);
    // Unit b falls out by its state level of 1 where 0 is asked for; a and c differ in
    // comprehension, 300 against 100.
    b->SetStateLevel(1);
    a->SetBaseAttribute(eFightingLV1_WuXin, 300);
    c->SetBaseAttribute(eFightingLV1_WuXin, 100);
    Enter({a, b, c});
    // The fourth argument is an OnlyID to leave out, here unit c, and the last is the least
    // comprehension wanted.
    const auto found = Roster().GetHeroListByStateAndID(eHS_Normal, 10, 0, 3, 2.0f);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, std::vector<std::shared_ptr<CHero>>{a});
    // Now a is the one left out. b has the wrong state level and c too little comprehension, so
    // the result is an empty optional.
    EXPECT_FALSE(Roster().GetHeroListByStateAndID(eHS_Normal, 10, 0, 1, 2.0f).has_value()) << "nothing matches";
    EXPECT_FALSE(Roster().GetHeroListByStateAndID(eHS_Fight, 10, 0, 0, 0.0f).has_value()) << "no such list";
    // The attribute holds hundredths of the number asked for, so 100 just meets 1.0 and fails 2.0
    // above. Units a and c count, b with none does not.
    EXPECT_EQ(Roster().GetHeroCntByWuXin(1.0f), 2);
}

TEST_F(GameHeroMgrTest, AStateChangeMovesTheUnitToTheEndOfItsNewList) {
    const auto a = Unit(1, eHS_Normal);
    const auto b = Unit(2, eHS_Normal);
    const auto c = Unit(3, eHS_Fight);
    Enter({a, b, c});
    // Unit c is in the roster, so the setter takes it off the fight list and appends it to the
    // idle one.
    c->State(eHS_Normal);
    EXPECT_EQ(Ids(eHS_Normal), (std::vector<int64_t>{1, 2, 3}));
    ASSERT_NE(Roster().FindHeroList(eHS_Fight), nullptr) << "the emptied list stays";
    EXPECT_TRUE(Roster().FindHeroList(eHS_Fight)->empty());
    Roster().CheckFightHeroList();
    EXPECT_FALSE(Roster().IsAllDeath()) << "an empty line-up list is not a lost line-up";

    // Setting the state a unit already has is not without effect: it is removed and appended,
    // turning 1, 2, 3 into 2, 3, 1.
    a->State(eHS_Normal);
    EXPECT_EQ(Ids(eHS_Normal), (std::vector<int64_t>{2, 3, 1})) << "the same state moves it to the end";

    // Leaving the wine house takes it from no list.
    b->m_eState = eHS_WineHouse;
    b->State(eHS_Fight);
    // Unit 2 is still in the idle list because nothing was removed, so it now stands in two lists
    // at once.
    EXPECT_EQ(Ids(eHS_Normal), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(Ids(eHS_Fight), std::vector<int64_t>{2});

    // A free-standing copy changes no list.
    CHero preview;
    // The copy shares OnlyID 1 with a roster unit, so a match by id alone would file it under
    // eHS_Fight.
    preview.OnlyID(1);
    preview.State(eHS_Fight);
    EXPECT_EQ(Ids(eHS_Fight), std::vector<int64_t>{2});
}

TEST_F(GameHeroMgrTest, TheLineUpIsLostOnlyWithoutAFightList) {
    Enter({Unit(1, eHS_Normal)});
    // No unit has fought, so there is no fight list, and that counts as a lost line-up.
    Roster().CheckFightHeroList();
    EXPECT_TRUE(Roster().IsAllDeath());
    auto record = HeroRecord(2, 10, eHS_Dead);
    record.bDie = true;
    const auto dead = AddServerHero(record);
    // This does more than fill HP: it clears the death flag and files the unit under eHS_Fight.
    // The lost line-up is also called off without another CheckFightHeroList.
    Roster().SetFullHP();
    EXPECT_FALSE(dead->Die());
    EXPECT_EQ(Ids(eHS_Fight), std::vector<int64_t>{2}) << "revived into the line-up";
    EXPECT_FALSE(Roster().IsAllDeath());
}

TEST_F(GameHeroMgrTest, DeletingRemovesTheUnitFromBothIndexesAndTheBlock) {
    // The test keeps its own pointer, so the unit can still be inspected after the roster has let
    // go of it.
    const auto worn = Unit(2, eHS_Fight, 11);
    worn->SetEquip(0, Item(2001, 1, 3, 100));
    Enter({Unit(1, eHS_Normal, 10), worn, Unit(3, eHS_Fight, 11)});
    Roster().DeleteHero(2, false);
    EXPECT_EQ(worn->GetEquip(0), nullptr) << "what it wore is taken off first";
    EXPECT_EQ(Roster().FindHero(2, false), nullptr);
    EXPECT_EQ(Ids(eHS_Fight), std::vector<int64_t>{3});
    // This one goes by hero id, not OnlyID. Unit 3 is the last with id 11, which leaves the idle
    // unit alone.
    Roster().DeleteHeroByID(11);
    EXPECT_EQ(Roster().GetHeroCount(), 1);
    EXPECT_EQ(role->GetCharInfo().m_heroinfo->m_lstHero.size(), 1u);
    // A state change leaves an emptied list in place, but this deletion rebuilds the lists, so the
    // same lookup now gives null.
    EXPECT_EQ(Roster().FindHeroList(eHS_Fight), nullptr) << "rebuilt: the state has no list any more";
}

TEST_F(GameHeroMgrTest, TheTripCandidatesOfAHeroIdLeaveOutUnitsAlreadyAway) {
    Enter({Unit(1, eHS_Normal, 10), Unit(2, eHS_Experience, 10), Unit(3, eHS_Fight, 10), Unit(4, eHS_Normal, 11)});
    // Unit 2 has the right hero id but is already on a trip, while a fighting unit remains a
    // candidate.
    const auto list = Roster().GetHeroByID(10);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->OnlyID(), 1);
    EXPECT_EQ((*list)[1]->OnlyID(), 3);
    EXPECT_FALSE(Roster().GetHeroByID(12).has_value());
}

TEST_F(GameHeroMgrTest, TheStakeQueriesReadTheOccupiedSlotsOfTheRolesHeroBlock) {
    auto& stakes = role->GetCharInfo().m_heroinfo->m_vWsInfo;
    // Clear has to run first, as the bag entries written in the loop exist only after it. The
    // pairs are item id and count, and there must be no more of them than the bag has entries.
    const auto Stake = [](int64_t lHero, int32_t nExp, std::vector<std::pair<int32_t, int32_t>> bag) {
        auto stake = std::make_shared<CWSInfo>();
        stake->Clear();  // makes the 50-entry bag
        stake->n64HeroOnlyID = lHero;
        stake->nGetExp = nExp;
        for (size_t i = 0; i < bag.size(); ++i) {
            stake->vWsBag[i]->SetItemID(bag[i].first);
            stake->vWsBag[i]->SetItemCnt(bag[i].second);
        }
        return stake;
    };
    stakes[0] = Stake(0, 500, {{9, 9}});  // empty slot: its leftovers do not count
    // {8, 0} has no count and {0, 5} no item, so neither may appear in the sums below.
    stakes[1] = Stake(11, 30, {{7, 2}, {8, 0}, {0, 5}});
    stakes[3] = Stake(12, 45, {{7, 3}, {6, 1}});

    EXPECT_EQ(Roster().GetWSData(1), stakes[1].get());
    EXPECT_EQ(Roster().GetWSData(2), nullptr) << "never filled";
    EXPECT_EQ(Roster().GetWSData(5), nullptr);
    EXPECT_EQ(Roster().GetWSData(-1), nullptr);
    EXPECT_EQ(Roster().GetWSDataByHeroOnlyID(12), stakes[3].get());
    EXPECT_EQ(Roster().GetWSDataByHeroOnlyID(0), nullptr) << "an empty slot's 0 names no unit";
    EXPECT_TRUE(Roster().IsInWoondonStake(11));
    EXPECT_FALSE(Roster().IsInWoondonStake(13));
    EXPECT_EQ(Roster().GetWoondonStakeHeroList(), (std::vector<int64_t>{11, 12}));
    // 30 + 45 = 75; the 500 in slot 0 is left out because no unit stands there. By the same rule
    // item 7 sums to 2 + 3 = 5 and item 9 does not appear.
    EXPECT_EQ(Roster().GetWSSumIdleExp(), 75);
    const auto sums = Roster().GetWSSumIdleTrickLst();
    ASSERT_EQ(sums.Count(), 2);
    EXPECT_EQ(*sums.Find(7), 5);
    EXPECT_EQ(*sums.Find(6), 1);
}

TEST_F(GameHeroMgrTest, ASetIsActiveOnlyWithAllSixPiecesOnOneUnit) {
    const auto hero = Unit(1, eHS_Normal);
    for (int32_t part = 0; part < 5; ++part) {
        auto item = Item(2001, 1, 3, 100 + part);
        item->SetSuitID(7);
        hero->SetEquip(part, item);
    }
    Enter({hero});
    EXPECT_FALSE(Roster().IsActiveHeroSuit(7, 1)) << "five pieces and an empty sixth";
    // The list has an entry for each of the five pieces, although they share one set and the set
    // is not active yet.
    EXPECT_EQ(Roster().GetHeroSuitList().size(), 5u);
    auto sixth = Item(2001, 1, 2, 105);
    sixth->SetSuitID(7);
    hero->SetEquip(5, sixth);
    // The weakest piece decides: five of quality 3 and one of quality 2 satisfy 2 but not 3.
    EXPECT_TRUE(Roster().IsActiveHeroSuit(7, 2));
    EXPECT_FALSE(Roster().IsActiveHeroSuit(7, 3)) << "one piece below the quality";
    EXPECT_FALSE(Roster().IsActiveHeroSuit(0, 0));
    EXPECT_EQ(Roster().GetItemCount(2001), 6);
    EXPECT_EQ(Roster().FindHeroByItemOnlyID(103), hero);
    EXPECT_EQ(Roster().FindHeroByItemOnlyID(999), nullptr);
}

// A minor plays 90 minutes a day between 8:00 and 21:59 device time.
class OnlineTodayTest : public GameHeroMgrTest {
protected:
    void SetUp() override {
        GameHeroMgrTest::SetUp();
        role->SetYoung(1);
        // The call creates the task counters. Without them AddOnlineToday counts nothing, as the
        // last test shows.
        GameTaskCountMgr::GetInstance();
        CsvExWrapper* strings = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String);
        ASSERT_TRUE(TableText(4)
                        .Row({{0, "74"}, {2, "warning"}})
                        .Row({{0, "623"}, {2, "hours"}})
                        .Row({{0, "947"}, {2, "time"}})
                        .LoadInto(*strings));
    }
    // Sets the clock to a time on a fixed day: 21:30 is 21 x 3600 + 30 x 60 = 77400 seconds after
    // its start, turned into ticks.
    static void At(int32_t hour, int32_t minute) {
        const int64_t day = 20'000LL * 86'400;  // any day
        platform::SetWallClock(std::make_shared<platform::ManualWallClock>(
            platform::kUnixEpochTicks + (day + hour * 3600 + minute * 60) * platform::kTicksPerSecond));
    }
};

TEST_F(OnlineTodayTest, AMinorIsStoppedByTheDayLimitOrTheHours) {
    struct Case {
        int32_t hour, minute;
        int64_t today;
        int64_t after;
        const char* text;  // the warning shown, none when counted
    };
    // 90 minutes are 5400 seconds. Exactly 5400 is still counted and 5401 is the first value
    // stopped. The hours include 8:00 and end before 22:00.
    const Case cases[] = {
        {21, 30, 5400, 5401, nullptr}, {21, 30, 5401, 5401, "time"}, {7, 59, 100, 100, "hours"},
        {8, 0, 100, 101, nullptr},     {22, 0, 100, 100, "hours"},
    };
    for (const Case& c : cases) {
        // Message boxes and the protection flag live in singletons and outlast a pass of the loop,
        // so each case has to clear them.
        MessageBoxLogic::Clear();
        CServerTime::Instance().m_bIsProtect = false;
        role->SetTime(eRT_OnlineToday, c.today, false);
        At(c.hour, c.minute);
        // 1.9 seconds add just 1 to the counter: the fraction is cut, not rounded.
        Roster().AddOnlineToday(1.9f);
        EXPECT_EQ(role->GetTime(eRT_OnlineToday), c.after) << c.hour << ":" << c.minute << " " << c.today;
        EXPECT_EQ(CServerTime::Instance().m_bIsProtect, c.text != nullptr);
        if (c.text) {
            ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
            EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "warning");
            EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, c.text);
            EXPECT_EQ(MessageBoxLogic::Boxes()[0].eType, eTypeConfirm);
        } else {
            EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
        }
    }
}

TEST_F(OnlineTodayTest, AdultsAndSwitchedOffRulesOnlyCount) {
    // 3:00 and 9000 seconds would each stop a minor, so counting on proves that neither rule is
    // applied.
    At(3, 0);
    role->SetTime(eRT_OnlineToday, 9000, false);
    FCMData::GetInstance().OpenFCM(false);
    Roster().AddOnlineToday(1.0f);
    EXPECT_EQ(role->GetTime(eRT_OnlineToday), 9001);
    // With the rules on again, being an adult is the one reason left for the time to be counted.
    FCMData::GetInstance().OpenFCM(true);
    role->SetYoung(0);
    Roster().AddOnlineToday(2.0f);
    EXPECT_EQ(role->GetTime(eRT_OnlineToday), 9003);
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());

    GameTaskCountMgr::ResetInstance();
    Roster().AddOnlineToday(2.0f);
    EXPECT_EQ(role->GetTime(eRT_OnlineToday), 9003) << "nothing counts before the task counters exist";
}

}  // namespace
}  // namespace tolvane::test
