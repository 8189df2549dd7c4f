/*
 * Pins down how the monster registry creates, updates, searches and releases its monsters. Add()
 * puts a counting TestMonster straight into the table, while Create goes through the registry's
 * own choice of kind. Pass() runs one frame: it works on a snapshot of the table, updates the
 * monsters in registration order, and destroys and unregisters those marked with beKilled.
 * RemoveMonster only sets that mark, whereas CleanUp destroys everything at once, so the tests
 * check destroy counts wherever the two can meet. An entry may also hold no creature at all, and
 * every walk over the table has to allow for that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldTestKit.h"
#include "creatures/CHeroMonster.h"
#include "frame/GameMain.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {
namespace {

using test::TestMonster;

class RegistryMonsterTest : public test::CreatureTest {
protected:
    static GameMonsterMgr& Monsters() { return GameMonsterMgr::GetInstance(); }

    // A test monster registered under its id, in registration order.
    static std::shared_ptr<TestMonster> Add(uint64_t uId) {
        auto monster = std::make_shared<TestMonster>(uId);
        // Bypasses Create, which would build the game's own monster classes without the counters
        // and hooks. The order of these calls decides who is visited first and who wins a tie.
        Monsters().MonsterMgr().Set(uId, monster);
        return monster;
    }
    static void Pass() { Monsters().Update(1.0f, 0.1f); }
};

// ---- Creation -------------------------------------------------------------------------

TEST_F(RegistryMonsterTest, CreateHandsBackTheRegisteredMonsterWhateverIsAsked) {
    auto monster = Monsters().Create(tEntity_Class_Monster, tEntity_Class_Monster, 5, true);
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(monster->IsMonster());
    EXPECT_TRUE(monster->InBattle);

    // Both the child type and the battle flag differ from the first call. Neither is applied,
    // because a registered id returns its monster before anything is built.
    EXPECT_EQ(Monsters().Create(tEntity_Class_Monster, tEntity_Class_Boss, 5, false), monster);
    Monsters().RemoveMonster(5);
    EXPECT_EQ(Monsters().Create(tEntity_Class_Monster, tEntity_Class_Monster, 5, false), monster)
        << "marked killed, still registered until the pass";
    EXPECT_EQ(Monsters().Count(), 1);
    EXPECT_EQ(Monsters().Get(5), monster);
}

TEST_F(RegistryMonsterTest, ChildTypesMakeTheirKinds) {
    // Any child type but the monster's fights out of battle.
    auto boss = Monsters().Create(tEntity_Class_Monster, tEntity_Class_Boss, 1, true);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsBoss());
    EXPECT_TRUE(boss->IsBaseMonster());
    EXPECT_FALSE(boss->InBattle);

    // The last two arguments are the hero id and the hero monster's own id. A creature of another
    // kind would make the cast yield null and stop the test at the next line.
    auto hero = std::dynamic_pointer_cast<CHeroMonster>(
        Monsters().Create(tEntity_Class_Monster, tEntity_Class_HeroMonster, 2, false, 31, 900001));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->m_nHeroID, 31);
    EXPECT_EQ(hero->m_lHeroMonsterID, 900001);
    EXPECT_EQ(hero->GetUId(), 2u);
}

TEST_F(RegistryMonsterTest, ChildTypeSixRecordsTheIdInBothTablesWithoutACreature) {
    EXPECT_EQ(Monsters().Create(tEntity_Class_Mast, tEntity_Class_Mast, 9, false), nullptr);
    // The entry counts although its value is null, so Count() may exceed the number of living
    // creatures.
    EXPECT_EQ(Monsters().Count(), 1);
    EXPECT_TRUE(Monsters().MonsterMgr().ContainsKey(9));
    EXPECT_TRUE(Monsters().IsTransport(9));
    EXPECT_EQ(Monsters().Get(9), nullptr);
    // The null here is the registered value being handed back; no monster is made in its place.
    EXPECT_EQ(Monsters().Create(tEntity_Class_Monster, tEntity_Class_Monster, 9, false), nullptr)
        << "the id is registered";

    // Every pass and search skips the empty entry.
    auto monster = Add(10);
    Pass();
    Monsters().UpdateAfter(1.0f, 0.1f);
    EXPECT_EQ(monster->updates, 1);
    EXPECT_EQ(Monsters().GetNearestBiology(0.0f, 0.0f, 9999.0f), monster);
    Monsters().SetHide(true);
    // The pass does not weed out the empty entry: it is still counted next to monster 10.
    EXPECT_EQ(Monsters().Count(), 2);
}

TEST_F(RegistryMonsterTest, SearchByNameIgnoresCaseAndNeverMatchesAnEmptyName) {
    // Registered first and left without a name, so a search that let empty match empty would find
    // it.
    auto unnamed = Add(1);
    auto first = Add(2);
    first->m_Name = "Wolf";
    auto second = Add(3);
    second->m_Name = "wolf";
    // Both "Wolf" and "wolf" match when case is ignored; the one registered first is returned.
    EXPECT_EQ(Monsters().Get(std::string("WOLF")), first);
    EXPECT_EQ(Monsters().Get(std::string("Bear")), nullptr);
    EXPECT_EQ(Monsters().Get(std::string()), nullptr);
}

// ---- The update pass ----------------------------------------------------------------------

TEST_F(RegistryMonsterTest, RemovingTwiceDestroysOnceAndAnUnknownIdDoesNothing) {
    auto monster = Add(1);
    Monsters().RemoveMonster(1);
    // Removal by pointer meets the mark already set by id, and the two together lead to a single
    // destruction.
    Monsters().RemoveMonster(monster);
    Monsters().RemoveMonster(77);
    Monsters().RemoveMonster(nullptr);
    Pass();
    EXPECT_EQ(monster->destroys, 1);
    EXPECT_EQ(Monsters().Count(), 0);
    // The monster is already destroyed and out of the table. The test's pointer still reaches it,
    // but marking it again must not bring on a second teardown.
    Monsters().RemoveMonster(monster);
    Pass();
    EXPECT_EQ(monster->destroys, 1);
}

TEST_F(RegistryMonsterTest, AFightersEntryGoesWithItsMonster) {
    // Both fighters of a finished fight: one removed and destroyed by the
    // pass, the other by the clean-up of the next land change.
    std::weak_ptr<CMonster> gone, cleaned;
    {
        // Both strong pointers end with this block. From then on only the registry's own tables
        // keep the fighters alive, which lets the weak pointers reveal a forgotten share.
        auto first = Monsters().Create(tEntity_Class_Monster, tEntity_Class_Monster, 5, true);
        auto second = Monsters().Create(tEntity_Class_Monster, tEntity_Class_Monster, 6, true);
        Monsters().AddFighter(first);
        Monsters().AddFighter(second);
        gone = first;
        cleaned = second;
    }
    Monsters().RemoveMonster(5);
    Pass();
    // The fighter table has to drop its share in the same pass, or the destroyed monster would
    // live on there.
    EXPECT_EQ(Monsters().GetFighter(5), nullptr);
    EXPECT_TRUE(gone.expired()) << "nothing keeps the destroyed fighter alive";
    ASSERT_NE(Monsters().GetFighter(6), nullptr);
    Monsters().CleanUp(false);
    EXPECT_EQ(Monsters().GetFighter(6), nullptr);
    EXPECT_TRUE(cleaned.expired());
}

TEST_F(RegistryMonsterTest, ChildTypesKeepTheClassTheCreationAskedFor) {
    // The first argument becomes the class id and the second picks the kind. The boss below shows
    // them apart: its kind is boss while its class id stays that of a monster.
    const auto breakItem = Monsters().Create(tEntity_Class_BreakItem, tEntity_Class_BreakItem, 7, false);
    EXPECT_EQ(breakItem->GetClassId(), tEntity_Class_BreakItem);
    EXPECT_TRUE(breakItem->IsBreakItem());
    const auto boss = Monsters().Create(tEntity_Class_Monster, tEntity_Class_Boss, 8, false);
    EXPECT_EQ(boss->GetClassId(), tEntity_Class_Monster);
}

TEST_F(RegistryMonsterTest, AMonsterMarkedInThePassIsDestroyedInItOnlyWhenItsTurnComesAfter) {
    // The ids follow the visiting order: early and self come before marker, late after it, so the
    // marks set by marker hit one monster already visited and one still to come.
    auto early = Add(1);
    auto self = Add(2);
    auto marker = Add(3);
    auto late = Add(4);
    self->onUpdate = [](TestMonster& m) { m.beKilled = true; };
    marker->onUpdate = [&](TestMonster&) {
        early->beKilled = true;
        late->beKilled = true;
    };

    Pass();
    EXPECT_EQ(self->destroys, 1) << "marked during its own update";
    EXPECT_EQ(late->destroys, 1) << "later in the snapshot";
    EXPECT_EQ(early->destroys, 0) << "its turn had passed";
    // self and late are gone; early, marked too late for this pass, and marker remain.
    EXPECT_EQ(Monsters().Count(), 2);

    marker->onUpdate = nullptr;
    Pass();
    EXPECT_EQ(early->destroys, 1);
    // The mark from the previous frame is enough for early to go now, leaving only marker.
    EXPECT_EQ(Monsters().Count(), 1);
}

TEST_F(RegistryMonsterTest, AMonsterNotNotifiedIsNotUpdatedButIsDestroyedWhenMarked) {
    auto monster = Add(1);
    // Notification gates the update alone. The mark is checked regardless, or an unnotified
    // monster could never be removed.
    monster->notified = false;
    Pass();
    EXPECT_EQ(monster->updates, 0);
    monster->beKilled = true;
    Pass();
    EXPECT_EQ(monster->updates, 0);
    EXPECT_EQ(monster->destroys, 1);
}

TEST_F(RegistryMonsterTest, ASnapshotVisitsNewcomersNextFrameAndCleanedMonstersStillOnce) {
    auto first = Add(1);
    auto second = Add(2);
    std::shared_ptr<CMonster> made;
    // Adds to the table while the pass is running. The loop must not be upset by this, which is
    // one reason for it to work on a snapshot.
    first->onUpdate = [&](TestMonster&) {
        if (!made) made = Monsters().Create(tEntity_Class_Monster, tEntity_Class_Monster, 3, false);
    };
    // A clean-up from inside the pass destroys everyone at once: the monster
    // marked before it is not destroyed a second time at the pass's end.
    first->beKilled = true;
    second->onUpdate = [](TestMonster&) { GameMonsterMgr::GetInstance().CleanUp(false); };
    Pass();
    // The monster was marked before the pass and is still updated once in its turn; the mark does
    // not skip the update.
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 1);
    EXPECT_EQ(first->destroys, 1);
    EXPECT_EQ(second->destroys, 1);
    // The clean-up also took monster 3, which was created earlier in this same pass.
    EXPECT_EQ(Monsters().Count(), 0);
}

TEST_F(RegistryMonsterTest, AMonsterTakenOutOfTheTableDuringThePassIsStillVisitedAndGoesWhenThePassEnds) {
    // The later monster's only share is the table's: the pass must keep it
    // until its own end, however it left the table.
    enum class Out { CleanUp, HandedOutTable };
    for (const Out out : {Out::CleanUp, Out::HandedOutTable}) {
        SCOPED_TRACE(out == Out::CleanUp ? "a clean-up" : "the handed-out table");
        auto remover = Add(1);
        // Keeping only a weak pointer lets the temporary from Add() die with this statement, so
        // the table holds the sole share.
        const std::weak_ptr<TestMonster> later = Add(2);
        int laterUpdates = 0;
        bool laterHeld = false;
        later.lock()->onUpdate = [&](TestMonster&) { ++laterUpdates; };
        remover->onUpdate = [&](TestMonster&) {
            // CleanUp destroys the later monster, while removing it through the handed-out table
            // only erases the entry. The pass has to keep the object alive in both cases, as its
            // turn is still ahead.
            if (out == Out::CleanUp) Monsters().CleanUp(false);
            else Monsters().MonsterMgr().Remove(2);
            // Taken directly after the removal, inside the running pass; by the time Pass()
            // returns, the share may already be gone.
            laterHeld = !later.expired();
        };
        Pass();
        EXPECT_TRUE(laterHeld) << "still alive after it left the table";
        EXPECT_EQ(laterUpdates, 1) << "visited once, in its turn";
        EXPECT_TRUE(later.expired()) << "its last share went with the pass";
        // The hook refers to variables of this loop round, so it is dropped before they go out of
        // scope.
        remover->onUpdate = nullptr;
        // After the handed-out-table round the remover is still registered; this empties the
        // registry in either case.
        Monsters().CleanUp(false);
    }
}

TEST_F(RegistryMonsterTest, TheKilledListIsProcessedInTheFrameTheRegistryBecameEmpty) {
    auto monster = Add(1);
    // The only monster marks itself, so the table empties in this pass. Its teardown has to happen
    // in the same frame and not wait for a later one that finds no entries.
    monster->onUpdate = [](TestMonster& m) { m.beKilled = true; };
    Pass();
    EXPECT_EQ(monster->destroys, 1);
    EXPECT_EQ(Monsters().Count(), 0);
    Pass();  // nothing left, nothing happens
    EXPECT_EQ(monster->destroys, 1);
}

TEST_F(RegistryMonsterTest, NamesAreRecolouredOnceWhenAsked) {
    auto a = Add(1);
    auto b = Add(2);
    // The request is used up by the first pass: after two passes each name has been recoloured
    // once.
    Monsters().UpdateMonsterName();
    Pass();
    Pass();
    EXPECT_EQ(a->recolours, 1);
    EXPECT_EQ(b->recolours, 1);
}

TEST_F(RegistryMonsterTest, WithoutAMainRoleTheGameDriverRunsNoRegistryPass) {
    auto monster = Add(1);
    // A marked monster would be destroyed by any registry pass, so its survival proves that the
    // driver ran none.
    monster->beKilled = true;
    GameMain::GetInstance().Update(1.0f, 0.1f);
    EXPECT_EQ(monster->updates, 0);
    EXPECT_EQ(monster->destroys, 0);
    EXPECT_EQ(Monsters().Count(), 1);
}

// ---- Searches and head-up displays -----------------------------------------------------------

TEST_F(RegistryMonsterTest, TheNearestSearchComparesTheBoundWithSquaredDistances) {
    // The bound is a square, not a length. At 100 units the square is 10000 and fails against
    // 9999; at 99 units it is 9801 and passes.
    auto far = Add(1);
    far->SetPos(100.0f, 0.0f, 0.0f);
    EXPECT_EQ(Monsters().GetNearestBiology(0.0f, 0.0f, 9999.0f), nullptr) << "10000 is not below 9999";
    auto near = Add(2);
    near->SetPos(0.0f, 99.0f, 0.0f);
    EXPECT_EQ(Monsters().GetNearestBiology(0.0f, 0.0f, 9999.0f), near);
    EXPECT_EQ(Monsters().GetNearestBiology(nullptr, 9999.0f), nullptr);
    // The searching creature is not excluded and finds itself at distance 0. The other one is no
    // rival, at 10000 + 9801 = 19801.
    EXPECT_EQ(Monsters().GetNearestBiology(far, 9999.0f), far) << "around the creature itself";
}

TEST_F(RegistryMonsterTest, TheNearestSearchSkipsMonstersThatDoNotCountForAFight) {
    struct Case {
        const char* what;
        std::function<void(TestMonster&)> spoil;
    };
    const Case cases[] = {
        {"inactive", [](TestMonster& m) { m.m_bActive = false; }},
        {"hidden", [](TestMonster& m) { m.m_bNeedHide = true; }},
        {"no hit points", [](TestMonster& m) { m.hp = 0; }},
        {"killed", [](TestMonster& m) { m.beKilled = true; }},
        {"flagged dead", [](TestMonster& m) { m.m_bDie = true; }},
        {"waiting in an arena", [](TestMonster& m) { m.SetInArenaAndStatus(true, emArnST_Ready); }},
    };
    // In each round the spoiled monster stands at 1 and the sound one at 5, so the farther one is
    // returned only if the nearer is really skipped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ids 1 and 2 are used again in every round, so the previous pair has to leave the table
        // first.
        Monsters().CleanUp(false);
        auto spoiled = Add(1);
        spoiled->SetPos(1.0f, 0.0f, 0.0f);
        c.spoil(*spoiled);
        auto fine = Add(2);
        fine->SetPos(5.0f, 0.0f, 0.0f);
        EXPECT_EQ(Monsters().GetNearestBiology(0.0f, 0.0f, 9999.0f), fine);
    }
    // An id beyond the world's own range does not count either.
    Monsters().CleanUp(false);
    // It is the only monster in the table and lies well within the bound, so the null can only
    // come from its id.
    Add(10000000)->SetPos(1.0f, 0.0f, 0.0f);
    EXPECT_EQ(Monsters().GetNearestBiology(0.0f, 0.0f, 9999.0f), nullptr);
}

TEST_F(RegistryMonsterTest, EqualDistancesGoToTheFirstInTableOrder) {
    // Id 7 is registered before id 3 and both lie at a squared distance of 9. The winner is 7, so
    // order of entry counts and not the size of the id.
    auto a = Add(7);
    a->SetPos(3.0f, 0.0f, 0.0f);
    auto b = Add(3);
    b->SetPos(-3.0f, 0.0f, 0.0f);
    EXPECT_EQ(Monsters().GetNearestBiology(0.0f, 0.0f, 9999.0f), a);
}

TEST_F(RegistryMonsterTest, HeadUpDisplaysSwitchOnStrictlyBelowEightAndStayOn) {
    auto role = InstallMainRole({0.0f, 0.0f, 0.0f});
    auto inside = Add(1);
    inside->m_ent = Model("mdl_inside");
    inside->SetPos(7.9f, 0.0f, 0.0f);
    auto edge = Add(2);
    edge->m_ent = Model("mdl_edge");
    edge->SetPos(0.0f, 8.0f, 0.0f);
    // Has neither an entity nor a position set, so it shows that the entity is checked as well as
    // the distance.
    auto bodiless = Add(3);
    // Switches nothing on by itself; the displays change in the next pass.
    Monsters().SetHUDVisible();
    EXPECT_FALSE(inside->m_bShowHUD);

    Pass();
    EXPECT_TRUE(inside->m_bShowHUD);
    EXPECT_FALSE(edge->m_bShowHUD) << "a distance of 8 is not below 8";
    EXPECT_FALSE(bodiless->m_bShowHUD) << "no entity, no display";

    // The vector overload has the height in the middle, unlike the three-float form used above.
    // The role is now some 65 units from inside.
    role->SetPos(platform::Vector3{50.0f, 0.0f, 50.0f});
    Pass();
    EXPECT_TRUE(inside->m_bShowHUD) << "distance never switches a display off";
    // Moving away is not enough to switch a display off. It takes this call and then a pass with
    // the role out of range.
    Monsters().SetHUDVisible();
    Pass();
    EXPECT_FALSE(inside->m_bShowHUD);
}

TEST_F(RegistryMonsterTest, HidingAllHidesBodiesAndLifeBarsAndNamesGoTogether) {
    auto a = Add(1);
    auto b = Add(2);
    Monsters().SetHide(true);
    EXPECT_TRUE(Monsters().IsHide());
    for (const auto& m : {a, b}) {
        EXPECT_TRUE(m->hidden);
        // Hiding through the registry sets the hidden state but leaves the native flag false, and
        // it takes the life bars away in the same call.
        EXPECT_FALSE(m->hiddenNative);
        EXPECT_FALSE(m->liveShown);
    }
    Monsters().SetHide(false);
    EXPECT_FALSE(a->hidden);
    EXPECT_TRUE(a->liveShown);

    // Names have a switch of their own, separate from SetHide.
    Monsters().SetAllMonsterHideName(true);
    EXPECT_FALSE(a->headTopShown);
    EXPECT_FALSE(b->headTopShown);
    Monsters().SetAllMonsterHideName(false);
    EXPECT_TRUE(b->headTopShown);
}

// ---- Map points and clean-up -------------------------------------------------------------------

TEST_F(RegistryMonsterTest, AMapPointStaysTakenUntilCleanUpButADestroyedMonsterReadsAsNone) {
    auto monster = Add(1);
    EXPECT_TRUE(Monsters().AddMapPointMonster(monster, 40));
    // The second monster does enter the registry; only its claim to the point is refused, and the
    // first claim stands.
    EXPECT_FALSE(Monsters().AddMapPointMonster(Add(2), 40));
    EXPECT_EQ(Monsters().FindMapPointMonster(40), monster);
    EXPECT_EQ(Monsters().FindMapPointMonster(41), nullptr);

    Monsters().RemoveMonster(1);
    Pass();
    EXPECT_EQ(Monsters().FindMapPointMonster(40), nullptr) << "the test still holds it, but it is gone";
    EXPECT_FALSE(Monsters().AddMapPointMonster(Add(3), 40)) << "the point is taken until CleanUp";

    // Gives both counters a value, so that the zeros read after the clean-up prove a reset.
    Monsters().CreateRef(4);
    Monsters().DeadRef(4);
    Monsters().MonsterIDByDead(12);
    EXPECT_TRUE(Monsters().CanLuaCreateMonster());
    // Frees the map points and zeroes both counters, but the id recorded by MonsterIDByDead stays
    // at 12.
    Monsters().CleanUp(true);
    EXPECT_EQ(Monsters().Count(), 0);
    EXPECT_TRUE(Monsters().AddMapPointMonster(Add(4), 40));
    EXPECT_EQ(Monsters().CreateRef(), 0);
    EXPECT_EQ(Monsters().DeadRef(), 0);
    EXPECT_EQ(Monsters().MonsterIDByDead(), 12);
    // Both counters are equal again, at 0, yet the answer is now false: equal counts alone do not
    // allow creation.
    EXPECT_FALSE(Monsters().CanLuaCreateMonster());
}

TEST_F(RegistryMonsterTest, CleanUpDestroysEveryMonsterAtOnce) {
    auto a = Add(1);
    auto b = Add(2);
    // Adds an entry without a creature, which the clean-up must step over while destroying the
    // others. It must also empty the separate transport table.
    Monsters().Create(tEntity_Class_Mast, tEntity_Class_Mast, 3, false);
    Monsters().CleanUp(false);
    EXPECT_EQ(a->destroys, 1);
    EXPECT_EQ(b->destroys, 1);
    EXPECT_EQ(Monsters().Count(), 0);
    EXPECT_FALSE(Monsters().IsTransport(3));
}

TEST_F(RegistryMonsterTest, ReadinessStampsTheClockAndClears) {
    EXPECT_FALSE(Monsters().IsReadyFight());
    // The argument works the opposite way to what the name suggests: false stamps the current time
    // and makes the registry ready, true clears the stamp.
    Monsters().SetReadyFight(false);
    EXPECT_TRUE(Monsters().IsReadyFight());
    EXPECT_GT(Monsters().GetReadyFight(), 0);
    Monsters().SetReadyFight(true);
    EXPECT_FALSE(Monsters().IsReadyFight());
}

}  // namespace
}  // namespace tolvane
