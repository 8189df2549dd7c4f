/*
 * Runs the local fight simulation of ServerFightMgrEx on small hand-built fighters and checks the
 * steps it records. The manager and the tables are reached through singletons, so the fixture
 * resets process state around each test and loads one skill row and a fixed modifier row. Some
 * tests call a single rule directly, such as target choice; others add fighters, sort them and run
 * a whole fight from a listed series of random values. A fight of eight steps, worked out by hand,
 * is the reference that several tests repeat or alter to show that nothing remembered from one run
 * distorts the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "SimFighters.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CsvManager.h"
#include "fight/CFormula.h"
#include "fight/Fight.h"
#include "messages/BinaryMessages.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using test::Lv2;
using test::SimFighter;
using CharPtr = ServerFightMgrEx::CharPtr;

// The id of the skill row that SetUp loads. The far-striking test also writes it into a slot to
// make that slot hand-to-hand.
constexpr int64_t kSimSkill = 101;

class ServerFightSimulationTest : public ::testing::Test {
protected:
    // The reset comes first because the rest builds on singletons that outlast a test. The
    // attribute test calls SetUp again in the middle of its loop, so every step here has to bear
    // repeating. A failed ASSERT leaves at once, before the version, the modifiers and the host
    // are set.
    void SetUp() override {
        platform::ResetProcessState();
        AllTableDefines::RegisteAllTables();
        test::TableText text(CSkillTable::eSki_Count);
        text.Row({{CSkillTable::eSki_ID, std::to_string(kSimSkill)}, {CSkillTable::eSki_Speed, "1"}});
        auto* table = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
        Mgr().m_nFightServerVer = 2;
        // The expected damages, such as 52 for attack 100 on defence 100, are worked out from this
        // modifier row. A change to PlainMods means working out the golden values again.
        Mgr().m_lstModsOverride = test::PlainMods();
        test::InstallFightHost();
    }
    void TearDown() override { platform::ResetProcessState(); }

    static ServerFightMgrEx& Mgr() { return ServerFightMgrEx::Instance(); }

    // The position alone picks the side: 2 joins the heroes, 12 the enemies. The same shared
    // fighter comes back, so a test can go on changing it after it has been added.
    static CharPtr Add(const CharPtr& c) {
        Mgr().AddSimFighter(c, c->nPosition < 10);
        return c;
    }
    // Sorting has to come first, because handing over the random values starts the fight, which
    // would otherwise use the lists in the order of adding. The values are taken by copy, so
    // callers can pass a constant list or a braced one although the manager wants a pointer to a
    // vector.
    static void Run(std::vector<int32_t> values) {
        Mgr().SortList();
        Mgr().InitFightRandMod(&values);  // the fighters are there: the run follows at once
    }
    // The reference leads into the manager's present record and shows whatever ran last. To keep
    // the steps of one run, copy the list before the next run.
    static const std::vector<ServerFightMgrEx::DataPtr::element_type::DetailPtr>& Steps() {
        return Mgr().m_pFightData->lstFightDetail;
    }
};

// ---- Target choice ----------------------------------------------------------

TEST_F(ServerFightSimulationTest, TargetChoiceByPosition) {
    struct Case {
        int32_t attacker;
        std::vector<int32_t> living;  // opponents' positions
        int32_t expected;             // 0: none
    };
    const Case cases[] = {
        {3, {4, 5}, 4},                     // no front: the first living of 3, 4, 5
        {3, {3, 4, 5}, 3},                  // its own number
        {4, {3, 4, 5}, 4},                  // its own number beats the first living
        {2, {1, 2, 3}, 2},                  // position 2 prefers the second front position
        {1, {1, 2, 3}, 1}, {5, {1, 4}, 1},  // the second front is dead: the first
        {4, {2, 5}, 2},                     // 4 looks at the front first
        {15, {3, 5}, 5},                    // an enemy attacker counts by position remainder 10
        {1, {}, 0},
    };
    for (const Case& c : cases) {
        auto attacker = SimFighter(c.attacker, 100);
        std::vector<CharPtr> opponents;
        // All five opponents are in the list each time and only their HP differs, so the choice
        // has to skip the dead, not just cope with gaps. Attacker 15 with living {3, 5} faces
        // positions 1 to 5, where only 3 and 5 have HP 100, and must pick 5. A hero faces 11 to 15
        // instead, which is why the result is compared by remainder 10.
        for (int32_t p = 1; p <= 5; ++p) {
            const bool alive = std::find(c.living.begin(), c.living.end(), p) != c.living.end();
            opponents.push_back(SimFighter(c.attacker < 10 ? p + 10 : p, alive ? 100 : 0));
        }
        SVersifyFightDetail step;
        CharPtr target;
        std::vector<CharPtr> targets;
        const bool found =
            Mgr().FindServerFightTarget(attacker.get(), target, &opponents, &step, targets, false, false);
        if (c.expected == 0) {
            EXPECT_FALSE(found) << c.attacker;
            continue;
        }
        ASSERT_TRUE(found) << c.attacker;
        EXPECT_EQ(target->nPosition % 10, c.expected) << "attacker " << c.attacker;
        // Choosing a target also opens its result entry in the step, under the full position: 13
        // for an enemy in third place, not 3.
        ASSERT_EQ(step.lstResult.size(), 1u);
        EXPECT_EQ(step.lstResult[0]->nTargetPos, target->nPosition);
    }
}

TEST_F(ServerFightSimulationTest, AllTargetsSkillTakesEveryLivingOpponent) {
    auto attacker = SimFighter(1, 100);
    // The dead fighter stands between two living ones, so a search that stopped at the first dead
    // opponent would return 11 alone. The results must follow the order of the list.
    std::vector<CharPtr> opponents{SimFighter(11, 100), SimFighter(12, 0), SimFighter(13, 100)};
    SVersifyFightDetail step;
    CharPtr target;
    std::vector<CharPtr> targets;
    ASSERT_TRUE(Mgr().FindServerFightTarget(attacker.get(), target, &opponents, &step, targets, true, false));
    ASSERT_EQ(targets.size(), 2u);
    ASSERT_EQ(step.lstResult.size(), 2u);
    EXPECT_EQ(step.lstResult[0]->nTargetPos, 11);
    EXPECT_EQ(step.lstResult[1]->nTargetPos, 13);
}

TEST_F(ServerFightSimulationTest, TiesGoToTheLowerPositionThenTheLowerSlot) {
    // The enemy is added first, so the hero cannot win the tie by order of adding. The earliest
    // time is 900, shared by the enemy and by the hero's slots 1 and 2, while the hero's slot 0
    // waits until 950. The answer must therefore be fighter 2 with slot 1, which also shows that
    // the slot is really searched for and not left at 0.
    auto b = Add(SimFighter(12, 100, {}, 900));
    auto a = Add(SimFighter(2, 100, {}, 900));
    a->vSkillTime[1]->nTempFightTime = 900;
    a->vSkillTime[0]->nTempFightTime = 950;
    a->vSkillTime[2]->nTempFightTime = 900;
    Mgr().SortList();
    int32_t slot = -1;
    EXPECT_EQ(Mgr().GetServerFightAttack(false, 0, slot), a);
    EXPECT_EQ(slot, 1);
    // The slot still holds 1 from the call before, so the next call has to write it anew for the
    // other fighter.
    a->nHP = 0;
    EXPECT_EQ(Mgr().GetServerFightAttack(false, 0, slot), b) << "the dead never attack";
    EXPECT_EQ(slot, 0);
}

// ---- Whole runs -------------------------------------------------------------

// The fixed fight of two against two. Every hit draws four values (miss,
// floating coefficient, block, critical); a miss draws one. No fighter can
// counter or strike twice, so no further draws. With the plain modifier
// row the damage is (a x 0.02 + a^2 / (a + d)) x (r1 % 11 + 95) / 100:
//   H1 (attack 100) on defence 100: 52 x G     H2 (attack 60): 23.7 x G
//   M1, M2 (attack 50) on defence 0: 51 x G
// Order of attack (timer, ties to the lower position):
//   1000 H1, 1200 M1, 1500 H2, 2000 H1, 2000 M2, (2400 M1 dead), 3000 H1,
//   3000 H2, 4000 H1.
struct GoldenStep {
    int32_t attacker;
    // The attacker's own time between turns, not the clock of the fight: H1 shows 1000 at clock
    // 1000, 2000 and 3000 alike.
    int32_t interval;
    int32_t target;
    int32_t value;
    uint8_t miss;
    int32_t hpAfter;
    // How many random values have been used up once the step is over. A hit moves it by 4 and a
    // miss by 1, as from 8 to 9 in the third step, so a wrong number of draws shows at the step
    // where it happens.
    int32_t cursor;
};

const GoldenStep kGolden[] = {
    {1, 1000, 11, 52, 0, 48, 4},   // G 1.00
    {11, 1200, 1, 48, 0, 102, 8},  // G 0.95: 48.45
    {2, 1500, 12, 0, 1, 80, 9},    // draw 96 misses (hit chance 0.95)
    {1, 1000, 11, 54, 0, 0, 13},   // G 1.05: 54.6, M1 48 -> 0
    {12, 2000, 2, 51, 0, 99, 17},  // M2 at 2 aims at position 2
    {1, 1000, 12, 52, 0, 28, 21},  // front 11 dead: 12
    {2, 1500, 12, 23, 0, 5, 25},   // 23.7
    {1, 1000, 12, 52, 0, 0, 29},
};

// Read these in the order of the steps. In 5, 5, 50, 50 the first 5 hits, the second gives 5 % 11
// + 95 = 100 per cent, and the two 50s bring neither block nor critical. The lone 96 is the miss.
// Seven hits and one miss use 7 x 4 + 1 = 29 values, the last cursor of the table; one value more
// or less would shift every later step.
const std::vector<int32_t> kGoldenValues = {5,  5,  50, 50, 5,  0,  50, 50, 96, 5,  10, 50, 50, 5, 5,
                                            50, 50, 5,  5,  50, 50, 5,  5,  50, 50, 5,  5,  50, 50};

// The fighters are added in an order that is neither that of position nor that of time, so the
// golden order depends on the sorting. M1's 100 HP drop by 52 to 48, and the next hit of 54 must
// stop at 0, not go below it.
void AddGoldenFighters() {
    auto h1 = SimFighter(1, 150, {{eFightingLV2_Attack, 100}}, 1000);
    auto h2 = SimFighter(2, 150, {{eFightingLV2_Attack, 60}}, 1500);
    auto m1 = SimFighter(11, 100, {{eFightingLV2_Attack, 50}, {eFightingLV2_Def, 100}}, 1200);
    auto m2 = SimFighter(12, 80, {{eFightingLV2_Attack, 50}, {eFightingLV2_Def, 100}}, 2000);
    for (const CharPtr& c : {m2, h2, m1, h1}) ServerFightMgrEx::Instance().AddSimFighter(c, c->nPosition < 10);
}

// Replaces the base value of one kind and does not add to it: the attribute test sets attack 300
// on a fighter built with 100 and expects to read 300.
void SetBase(CFightingLV2& set, enumFightingLV2 eKind, int32_t nValue) {
    set.UpdateSingleData(eKind, DataWeight::SingleUnion::FromInt(nValue), DataWeight::DataFlag_Base, true);
}

// Turns a fight record into bytes so that two fights can be compared whole, with no list of fields
// to keep up to date here. The buffer is cut to where the cursor stopped, so a difference in
// length counts as well. The record has to fit into 100000 bytes.
std::vector<uint8_t> CountedBody(const SVersifyFightData& data) {
    std::vector<uint8_t> out(100000, 0);
    NativeCursor p(out.data(), out.size());
    data.WriteEx(p);
    out.resize(static_cast<std::size_t>(p.pos - out.data()));
    return out;
}

TEST_F(ServerFightSimulationTest, GoldenFight) {
    AddGoldenFighters();
    Run(kGoldenValues);
    const auto& steps = Steps();
    EXPECT_TRUE(Mgr().m_pFightData->bWin);
    EXPECT_TRUE(Mgr().m_pFightData->bCanFight);
    EXPECT_EQ(Mgr().m_nSumFightRound, 8);
    EXPECT_TRUE(Mgr().m_bSynAccackQueue) << "no server result yet: the comparison waits";
    // This has to be fatal, because the loop below runs over the recorded steps and uses the same
    // index in the golden table.
    ASSERT_EQ(steps.size(), std::size(kGolden)) << Mgr().MismatchReport();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const GoldenStep& g = kGolden[i];
        const SVersifyFightDetail& s = *steps[i];
        ASSERT_EQ(s.lstResult.size(), 1u) << "step " << i;
        const SVersifyFightResult& r = *s.lstResult[0];
        SCOPED_TRACE("step " + std::to_string(i) + "\n" + Mgr().MismatchReport());
        EXPECT_EQ(s.nAttackPos, g.attacker) << "attacker";
        EXPECT_EQ(s.nFightTime, g.interval) << "interval";
        EXPECT_EQ(s.bMyHero, g.attacker < 10) << "side";
        EXPECT_EQ(s.nDamCount, 1) << "hits";
        EXPECT_EQ(r.nTargetPos, g.target) << "target";
        EXPECT_EQ(s.nMoveTargetPos, g.target) << "move target";
        EXPECT_EQ(r.nTargetValue, g.value) << "value";
        EXPECT_EQ(r.bMiss, g.miss) << "miss";
        EXPECT_EQ(r.bWard, 0) << "block";
        EXPECT_FALSE(r.bCriticalHit) << "critical";
        EXPECT_EQ(r.nTagHP, g.hpAfter) << "HP after";
        EXPECT_EQ(s.nSrcHPRestore, 0) << "restore";
        EXPECT_EQ(s.nSrcValue, 0) << "reflection";
        EXPECT_EQ(s.sHeroZhongDuDam, (std::array<int32_t, 5>{})) << "poison";
        EXPECT_EQ(s.sMonsterCDTime, (std::array<int32_t, 5>{})) << "slow";
        EXPECT_FALSE(s.bNeedStrike || s.bNeedDoubleHit) << "follow-up";
        ASSERT_LT(i, Mgr().m_lstStepRandIndex.size());
        EXPECT_EQ(Mgr().m_lstStepRandIndex[i], g.cursor) << "cursor";
    }

    // The bytes are taken before the second run, which replaces the record. By now both enemies
    // are at 0 HP, so the same fight can only come out again if a run first restores HP and
    // timers.
    const std::vector<uint8_t> first = CountedBody(*Mgr().m_pFightData);
    Run(kGoldenValues);
    EXPECT_EQ(CountedBody(*Mgr().m_pFightData), first) << "a second run on the same fighters";
}

TEST_F(ServerFightSimulationTest, StepsAndResultsKeptFromARunStayAsTheyWereThroughTheNextRuns) {
    // A run writes its steps and results where the run before it wrote
    // them; whatever a caller still holds of a run keeps its values.
    const auto resultBytes = [](const SVersifyFightResult& r) {
        std::vector<uint8_t> out(64, 0);
        NativeCursor p(out.data(), out.size());
        r.WriteEx(p);
        out.resize(static_cast<std::size_t>(p.pos - out.data()));
        return out;
    };
    // With every draw at 0 the first hit gets the factor 0.95 in place of 1.00, which is enough to
    // make this fight differ from the golden one.
    const std::vector<int32_t> otherValues(kGoldenValues.size(), 0);
    AddGoldenFighters();
    Run(kGoldenValues);
    // Copying the list copies pointers, so the steps themselves are shared with the manager while
    // the next run looks for places to write. Only the list is filled in, so the byte comparisons
    // in this test cover steps and results and not the other fields of the record.
    SVersifyFightData kept;  // the run's steps alone, shared with its record
    kept.lstFightDetail = Steps();
    const std::vector<uint8_t> golden = CountedBody(kept);
    SVersifyFightDetail::ResultPtr result = Steps().back()->lstResult.front();
    const std::vector<uint8_t> lastResult = resultBytes(*result);

    Run(otherValues);
    {
        SVersifyFightData other;
        other.lstFightDetail = Steps();
        EXPECT_NE(CountedBody(other), golden) << "the fixture must change the fight";
    }
    EXPECT_EQ(CountedBody(kept), golden) << "the steps held through a run";
    // From here the steps are released and a single result is still held. A step that is free to
    // be used again must not take with it a result that someone still holds.
    kept.lstFightDetail.clear();
    Run(kGoldenValues);
    Run(otherValues);
    EXPECT_EQ(resultBytes(*result), lastResult) << "a result held alone through two runs";
    // With the last holder gone, the run is free to write into old steps and results, and no value
    // from the fight before may shine through.
    result.reset();
    Run(kGoldenValues);
    kept.lstFightDetail = Steps();
    EXPECT_EQ(CountedBody(kept), golden) << "nothing held: the same fight again";
}

TEST_F(ServerFightSimulationTest, AnAttributeChangedBetweenRunsCountsInTheNextRun) {
    // A run remembers its fighters' sums and the level-2 values a hit reads
    // directly, and the next run may keep the hit values of a slot whose
    // sources are the same; no read after a run and no later run may see
    // what an earlier one found from sources since changed. Each case
    // changes one source of the first hero's hit: its own level-2 values
    // (attack through the sums, flat damage read as it stands), its skill's
    // extra, its slot's set, its skill's own set, a buff, or the mods.
    struct Case {
        const char* name;
        enumFightingLV2 eLv2;  // a level-2 kind of the fighter changed, or none
        void (*change)(SVersifyFightCharData&);
        void (*prepare)(SVersifyFightCharData&) = nullptr;  // before either run, so that the change counts
    };
    const Case cases[] = {
        {"attack", eFightingLV2_Attack,
         [](SVersifyFightCharData& c) { SetBase(*c.formulardata->LV2(), eFightingLV2_Attack, 300); }},
        {"flat damage", eFightingLV2_Damage,
         [](SVersifyFightCharData& c) { SetBase(*c.formulardata->LV2(), eFightingLV2_Damage, 5000); }},
        {"skill extra", eFightingLV2_None, [](SVersifyFightCharData& c) { c.lstSkillData[0]->m_nExtraAtt = 200; }},
        {"slot set", eFightingLV2_None,
         [](SVersifyFightCharData& c) {
             SetBase(c.formulardata->CharOtherData()->m_lstSkill[0].m_lv2, eFightingLV2_Attack, 200);
         }},
        {"skill set", eFightingLV2_None,
         [](SVersifyFightCharData& c) { SetBase(*c.lstSkillData[0]->LV2(), eFightingLV2_AbsorbHp, 500); }},
        {"buff", eFightingLV2_None,
         [](SVersifyFightCharData& c) {
             auto& buff = c.formulardata->CharOtherData()->m_dicBuffAttr;
             if (!buff) buff.emplace();
             buff->Set(eFightingLV2_Attack, 200);
         }},
        {"mods", eFightingLV2_None, [](SVersifyFightCharData&) { (*Mgr().m_lstModsOverride)[24] = 0.03f; },
         [](SVersifyFightCharData& c) { SetBase(*c.formulardata->LV2(), eFightingLV2_Crit, 20); }},
    };
    // Each case is played on two fresh states. In the first the change comes before the only run,
    // which gives the expected fight. In the second the golden run comes first, then the change,
    // then another run that must match the expected bytes. Anything remembered from the golden run
    // and wrongly kept would pull that last run back towards the golden result.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Looks the hero up by position because it is also called before Run has sorted the list,
        // when H2 still stands in front. The second test lets cases without a prepare step pass
        // null.
        const auto onFirstHero = [](void (*what)(SVersifyFightCharData&)) {
            for (const CharPtr& c : Mgr().m_pFightData->lstHero)
                if (c->nPosition == 1 && what) what(*c);
        };
        const auto change = [&] { onFirstHero(k.change); };
        SetUp();
        AddGoldenFighters();
        onFirstHero(k.prepare);
        change();
        Run(kGoldenValues);
        const std::vector<uint8_t> changed = CountedBody(*Mgr().m_pFightData);
        const int32_t changedRounds = Mgr().m_nSumFightRound;

        SetUp();
        AddGoldenFighters();
        onFirstHero(k.prepare);
        Run(kGoldenValues);
        const std::vector<uint8_t> golden = CountedBody(*Mgr().m_pFightData);
        const CharPtr h1 = Mgr().m_pFightData->lstHero.front();
        ASSERT_EQ(h1->nPosition, 1);
        // Read once after the run and before the change, so that a value remembered at either
        // moment would show up as unchanged in the read that follows.
        const float before = k.eLv2 != eFightingLV2_None ? h1->GetLv2FloatData(k.eLv2) : 0.0f;
        change();
        if (k.eLv2 != eFightingLV2_None) {
            EXPECT_NE(h1->GetLv2FloatData(k.eLv2), before) << "a read outside a run";
        }
        if (k.eLv2 == eFightingLV2_Attack) {
            EXPECT_EQ(h1->GetCurSkillAttr(eFightingLV2_Attack), 300.0f) << "a sum read outside a run";
        }
        Run(kGoldenValues);
        // Guards the case itself: if the change had no effect on the fight, the comparison below
        // would hold even for a run that ignored it.
        EXPECT_NE(changed, golden) << "the fixture must change the fight";
        EXPECT_EQ(CountedBody(*Mgr().m_pFightData), changed);
        EXPECT_EQ(Mgr().m_nSumFightRound, changedRounds);
    }
}

TEST_F(ServerFightSimulationTest, RememberedRatesMatchTheFormulaForEveryShareModsAndSlot) {
    // During a run a rate is remembered per slot and kind; asking for the
    // same kind with another share, under other mods or for another slot
    // must still give what the formula gives.
    const CharPtr c = SimFighter(1, 100, {{eFightingLV2_Hit, 40}, {eFightingLV2_HitPer, 1}, {eFightingLV2_Dodge, 25}});
    const std::vector<float> runMods = test::PlainMods();
    std::vector<float> otherMods = runMods;
    otherMods[24] *= 2.0f;
    // Works the rate out anew from the attribute sum on each call. The comparisons are exact, so a
    // remembered rate has to be the very same float and not merely a close one.
    const auto formula = [&](enumFightingLV2 e, float per, std::span<const float> m) {
        return CFormula::FormularValueToRate(c->GetCurSkillAttr(e), per, e, m);
    };
    const float hitPer = c->GetCurSkillAttrPer(eFightingLV2_HitPer);
    ASSERT_NE(hitPer, 0.0f) << "the fixture needs a share";
    c->BeginRunMemo(runMods);
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first remembered
        // The asks overlap on purpose. Hit is asked for with its share, without it and under other
        // mods, in each slot, so a memory that looked at the kind alone would answer the second
        // ask with the first one's rate.
        for (int32_t slot : {0, 1}) {
            c->nSkillIndex = slot;
            EXPECT_EQ(c->GetCurSkillRate(eFightingLV2_Hit, eFightingLV2_HitPer, runMods),
                      formula(eFightingLV2_Hit, hitPer, runMods));
            EXPECT_EQ(c->GetCurSkillRate(eFightingLV2_Hit, runMods), formula(eFightingLV2_Hit, 0.0f, runMods));
            EXPECT_EQ(c->GetCurSkillRate(eFightingLV2_Hit, eFightingLV2_HitPer, otherMods),
                      formula(eFightingLV2_Hit, hitPer, otherMods));
            EXPECT_EQ(c->GetCurSkillRate(eFightingLV2_Dodge, runMods), formula(eFightingLV2_Dodge, 0.0f, runMods));
        }
    }
    c->EndRunMemo();
}

TEST_F(ServerFightSimulationTest, TheHitFormulasGiveDuringARunWhatTheyGiveOutsideOne) {
    // A hit reads the remembered sums and rates of its two fighters' current
    // slots; under the run's mods, under other mods and for each slot it must
    // come out as the formulas computed from scratch.
    const CharPtr a = SimFighter(1, 100,
                                 {{eFightingLV2_Attack, 90},
                                  {eFightingLV2_Hit, 40},
                                  {eFightingLV2_HitPer, 1},
                                  {eFightingLV2_Crit, 30},
                                  {eFightingLV2_DamDeepen, 10}});
    const CharPtr t = SimFighter(
        11, 100,
        {{eFightingLV2_Def, 40}, {eFightingLV2_Dodge, 25}, {eFightingLV2_DamCut, 30}, {eFightingLV2_CritDef, 5}});
    const std::vector<float> runMods = test::PlainMods();
    std::vector<float> otherMods = runMods;
    otherMods[24] *= 2.0f;
    const auto formulas = [&](std::span<const float> m) {
        using M = ServerFightMgrEx;
        return std::vector<float>{
            M::FormularHit_World(a.get(), t.get(), m, false), M::FormularDamage_World(a.get(), t.get(), m, false),
            M::FormularTargetGeDang_World(a.get(), t.get(), m, false),
            M::FormularCritical_World(a.get(), t.get(), m, false), M::FormularStrike_World(a.get(), t.get(), m, 100)};
    };
    // Holds four sets in a fixed order: slot 0 with the run's mods, slot 0 with the others, then
    // the same for slot 1. The loops below count through it with i, so their nesting has to stay
    // the same as here.
    std::vector<std::vector<float>> outside;
    for (int32_t slot : {0, 1}) {
        a->nSkillIndex = t->nSkillIndex = slot;
        outside.push_back(formulas(runMods));
        outside.push_back(formulas(otherMods));
    }
    ASSERT_NE(outside[0], outside[1]) << "the other mods must change a formula";
    a->BeginRunMemo(runMods);
    t->BeginRunMemo(runMods);
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first remembered
        std::size_t i = 0;
        for (int32_t slot : {0, 1}) {
            a->nSkillIndex = t->nSkillIndex = slot;
            EXPECT_EQ(formulas(runMods), outside[i++]) << "slot " << slot << ", the run's mods";
            EXPECT_EQ(formulas(otherMods), outside[i++]) << "slot " << slot << ", other mods";
        }
    }
    a->EndRunMemo();
    t->EndRunMemo();
}

TEST_F(ServerFightSimulationTest, AHitDuringARunFallsAsOutsideOneForEverySlotPairAndMods) {
    // A run remembers what a hit of one fighter on another decides per pair
    // and slots; a hit with either side in another slot, or under other
    // mods, must fall exactly as the same hit outside a run.
    const CharPtr a = SimFighter(1, 1000,
                                 {{eFightingLV2_Attack, 90},
                                  {eFightingLV2_Hit, 40},
                                  {eFightingLV2_Crit, 30},
                                  {eFightingLV2_DoubleHit, 20},
                                  {eFightingLV2_Toughness, 5},
                                  {eFightingLV2_AbsorbHp, 100}});
    const CharPtr t = SimFighter(11, 1000,
                                 {{eFightingLV2_Def, 40},
                                  {eFightingLV2_Dodge, 80},
                                  {eFightingLV2_DamCut, 30},
                                  {eFightingLV2_StrickBack, 15},
                                  {eFightingLV2_DamReflectPer, 50}});
    // Only slot 1 gets extras, on both fighters. The slots would otherwise decide a hit alike, and
    // an answer remembered for the wrong slot would go unnoticed.
    a->lstSkillData[1]->m_nExtraAtt = 60;
    a->lstSkillData[1]->m_nExtraCrit = 40;
    t->lstSkillData[1]->m_nExtraDef = 70;
    t->lstSkillData[1]->m_nExtraWard = 20;
    const std::vector<float> runMods = test::PlainMods();
    std::vector<float> otherMods = runMods;
    otherMods[24] *= 2.0f;
    struct Outcome {
        uint8_t bMiss, bWard;
        bool bCrit;
        int32_t damage, restore, reflected, strikeBack, doubleHit;
        bool operator==(const Outcome&) const = default;
    };
    // Puts the same draws back and rewinds the index on every call, so an outcome depends on the
    // fighters, slots, mods and first draw alone. The miss is decided first, takes the first draw
    // and is passed on in r; the damage then uses the rest. The spread draw 40 gives 40 % 11 + 95
    // = 102 per cent.
    const auto hit = [&](std::span<const float> m, int32_t draw) {
        Mgr().m_lstFightRandMod = {draw, 40, 35, 20};  // hit, spread, block, critical
        Mgr().m_nRandIndex = 0;
        SVersifyFightDetail step;
        SVersifyFightResult r;
        Mgr().BalanceMiss_World(a.get(), t.get(), r, m, false);
        Mgr().BalanceDamage_World(a.get(), t.get(), step, r, m, false, false, false);
        return Outcome{r.bMiss,
                       r.bWard,
                       r.bCriticalHit,
                       r.nTargetValue,
                       step.nSrcHPRestore,
                       step.nSrcValue,
                       ServerFightMgrEx::FollowUpChancesOf(*a, *t, m).strikeBack,
                       ServerFightMgrEx::FollowUpChancesOf(*a, *t, m).doubleHit};
    };
    struct Ask {
        int32_t aSlot, tSlot;
        std::span<const float> mods;
        int32_t draw;
    };
    std::vector<Ask> asks;
    // The nesting fixes the index as 8 x attacker slot + 4 x target slot + 2 x mods + draw.
    // Entries 8, 4, 2 and 1 thus differ from entry 0 in exactly one thing, which the four checks
    // below rely on. High draws miss, so 75 is the one meant to fail against the target's dodge of
    // 80.
    for (int32_t aSlot : {0, 1})
        for (int32_t tSlot : {0, 1})
            for (std::span<const float> m : {std::span<const float>(runMods), std::span<const float>(otherMods)})
                for (int32_t draw : {10, 75}) asks.push_back({aSlot, tSlot, m, draw});
    std::vector<Outcome> outside;
    for (const Ask& q : asks) {
        a->nSkillIndex = q.aSlot;
        t->nSkillIndex = q.tSlot;
        outside.push_back(hit(q.mods, q.draw));
    }
    ASSERT_NE(outside[0], outside[8]) << "the attacker's slot must change the hit";
    ASSERT_NE(outside[0], outside[4]) << "the target's slot must change the hit";
    ASSERT_NE(outside[0], outside[2]) << "the other mods must change the hit";
    ASSERT_NE(outside[0], outside[1]) << "a draw must miss";
    // The fighters get the numbers 0 and 1, and the pair memory is opened for two. Everything in
    // outside was computed before this point, so the expected outcomes owe nothing to remembered
    // values.
    a->BeginRunMemo(runMods, 0);
    t->BeginRunMemo(runMods, 1);
    ServerFightMgrEx::BeginHitPairs(2, runMods);
    for (int pass = 0; pass < 2; ++pass)  // the second pass reads what the first remembered
        for (std::size_t i = 0; i < asks.size(); ++i) {
            a->nSkillIndex = asks[i].aSlot;
            t->nSkillIndex = asks[i].tSlot;
            EXPECT_EQ(hit(asks[i].mods, asks[i].draw), outside[i])
                << "slots " << asks[i].aSlot << "/" << asks[i].tSlot << ", ask " << i << ", pass " << pass;
        }
    ServerFightMgrEx::EndHitPairs();
    a->EndRunMemo();
    t->EndRunMemo();
}

TEST_F(ServerFightSimulationTest, AResultHeldBeforeTheRunIsComparedAtItsEnd) {
    // The time manager checked at the end belongs to this Fight, so it has to be in place before
    // the run hands over the order of attack.
    GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
    AddGoldenFighters();
    SServerFightData_v2 result;
    result.lKey = 4242;
    result.bWin = true;
    result.nRounds = 7;  // one short of the local run
    ASSERT_TRUE(Mgr().SetServerFightData_v2(&result));
    EXPECT_FALSE(Mgr().m_bCheckSucc) << "nothing simulated yet";
    test::CapturedLog log;
    Run(kGoldenValues);
    // The round counts differ, 7 against 8, and the flag is set all the same. It tells that the
    // comparison took place, not that both sides agreed; the difference shows in the log.
    EXPECT_TRUE(Mgr().m_bCheckSucc);
    EXPECT_TRUE(Mgr().IsCanServerFight()) << "the order was handed over";
    EXPECT_TRUE(log.Contains("VersifyFightData round err, server: 7, local: 8"));
    EXPECT_TRUE(
        log.Contains("round | attacker | slot | target | value | flags | hp after | restore | reflect | cursor"));
    // This is the golden step with index 6, counted from 0: attacker 2, slot 0, target 12, value
    // 23, no flags, 5 HP left, nothing restored or reflected, cursor 25.
    EXPECT_TRUE(log.Contains("6 | 2 | 0 | 12 | 23 | ---- | 5 | 0 | 0 | 25")) << "one line per result";
    CTimeManger& time = *GameLogicManager::GetInstance().m_Fight->TimeManger();
    EXPECT_TRUE(time.IsArenaFight()) << "the engine follows the server's order";
    EXPECT_EQ(time.GetArenaAttack(), 0u) << "no creatures in the line-up: no step can be shown";
}

TEST_F(ServerFightSimulationTest, CounterAttackStepIsNeverFollowedUp) {
    // Both can strike back every time (rate 1, a threshold of 1000 per mille).
    auto h = Add(SimFighter(
        1, 1000, {{eFightingLV2_Attack, 100}, {eFightingLV2_StrickBack, 100}, {eFightingLV2_DoubleHit, 100}}, 1000));
    auto m = Add(SimFighter(
        11, 1000, {{eFightingLV2_Attack, 100}, {eFightingLV2_StrickBack, 100}, {eFightingLV2_DoubleHit, 100}}, 1500));
    // The first four values serve the hero's hit and the fifth, 7, is the draw for the counter,
    // far below the threshold of 1000. With 1000 HP against about 102 damage a hit, both sides
    // live through the three steps looked at.
    Run({5, 5, 50, 50, 7});
    const auto& steps = Steps();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0]->nAttackPos, 1);
    EXPECT_TRUE(steps[0]->bNeedStrike);
    EXPECT_FALSE(steps[0]->bNeedDoubleHit) << "a counter excludes the double hit";
    const SVersifyFightDetail& counter = *steps[1];
    EXPECT_EQ(counter.nAttackPos, 11);
    // An interval of 1 marks a counter-attack, since it follows the hit at once and uses up no
    // turn. The enemy's timer is untouched, so its own turn at 1500 still comes before the hero's
    // second one at 2000.
    EXPECT_EQ(counter.nFightTime, 1);
    EXPECT_EQ(counter.nDamCount, 1);
    EXPECT_FALSE(counter.bNeedStrike || counter.bNeedDoubleHit);
    ASSERT_EQ(counter.lstResult.size(), 1u);
    EXPECT_TRUE(counter.lstResult[0]->bStrike);
    EXPECT_EQ(counter.nStrikeDamage, counter.lstResult[0]->nTargetValue);
    EXPECT_GT(steps[2]->nFightTime, 1) << "the next step is a normal turn";
    EXPECT_EQ(steps[2]->nAttackPos, 11) << "the enemy's own turn at 1500";
}

TEST_F(ServerFightSimulationTest, AFarStrikingSkillIsNeverStruckBackWhileAHandToHandOneIs) {
    constexpr int64_t kFar = 102;
    test::TableText text(CSkillTable::eSki_Count);
    text.Row({{CSkillTable::eSki_ID, std::to_string(kSimSkill)}, {CSkillTable::eSki_Speed, "1"}});
    text.Row({{CSkillTable::eSki_ID, std::to_string(kFar)},
              {CSkillTable::eSki_Speed, "1"},
              {CSkillTable::eSki_IsLongRange, "True"}});
    auto* table = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(text.LoadInto(*table));
    // Both would strike back at every hit (rate 1, a threshold of 1000 per mille).
    auto h = Add(SimFighter(1, 3000, {{eFightingLV2_Attack, 100}, {eFightingLV2_StrickBack, 100}}, 1000, kFar));
    Add(SimFighter(11, 3000, {{eFightingLV2_Attack, 100}, {eFightingLV2_StrickBack, 100}}, 1500));
    // Whether each side's own turns were struck back, and that it had any.
    struct Turns {
        int32_t heroTurns = 0, heroStruck = 0, enemyTurns = 0, enemyStruck = 0;
    };
    const auto turns = [] {
        Turns t;
        for (const auto& step : Steps()) {
            // Counter-attacks are steps of their own with an interval of 1 and are never countered
            // themselves. Counted as turns, they would break the comparison of turns with struck
            // turns.
            if (step->nFightTime <= 1) continue;  // a counter-attack, not a turn
            (step->nAttackPos == 1 ? t.heroTurns : t.enemyTurns) += 1;
            (step->nAttackPos == 1 ? t.heroStruck : t.enemyStruck) += step->bNeedStrike ? 1 : 0;
        }
        return t;
    };
    Run({5, 5, 50, 50, 7});
    const Turns far = turns();
    ASSERT_GT(far.heroTurns, 0);
    ASSERT_GT(far.enemyTurns, 0);
    EXPECT_EQ(far.heroStruck, 0) << "nothing strikes back at a skill from afar";
    EXPECT_EQ(far.enemyStruck, far.enemyTurns) << "the hero strikes back at every hand-to-hand turn";

    // The next run reads the slot's skill afresh.
    h->formulardata->CharOtherData()->m_lstSkill[0].m_nSkillID = kSimSkill;
    Run({5, 5, 50, 50, 7});
    const Turns near = turns();
    ASSERT_GT(near.heroTurns, 0);
    EXPECT_EQ(near.heroStruck, near.heroTurns) << "the hero's skill is hand-to-hand now";
}

TEST_F(ServerFightSimulationTest, AFightThatNeverEndsStopsAtOneThousandRounds) {
    // Attack 1 on defence 0 does 0.02 + 1 = 1.02 damage, about 1 HP a hit, so 1000 rounds cannot
    // wear down 2000000 HP and only the limit can end the fight.
    Add(SimFighter(1, 2000000, {{eFightingLV2_Attack, 1}}, 1000));
    Add(SimFighter(11, 2000000, {{eFightingLV2_Attack, 1}}, 1000));
    // One value has to serve all 1000 rounds, so a run that has used up its list must still go on
    // drawing. A fight ended by the limit counts as not won.
    Run({5});
    EXPECT_EQ(Mgr().m_nSumFightRound, 1000);
    EXPECT_EQ(Steps().size(), 1000u);
    EXPECT_FALSE(Mgr().m_pFightData->bWin);
}

TEST_F(ServerFightSimulationTest, RunStartsWithoutLeftOverStatusValues) {
    AddGoldenFighters();
    // The fighters are in this list as soon as they are added, so the values can be planted before
    // the run. If the run did not clear them first, they could shift damage, HP or timing away
    // from the golden 8 rounds and the first hit of 52.
    for (const CharPtr& c : Mgr().m_lstAllList) {
        c->m_fXuRuoScale = 0.5f;
        c->nZhongDuDam = 30;
        c->nSpeSpeedPer = 200;
    }
    Run(kGoldenValues);
    EXPECT_EQ(Mgr().m_nSumFightRound, 8) << "the run matches the fresh fight";
    EXPECT_EQ(Steps()[0]->lstResult[0]->nTargetValue, 52);
}

TEST_F(ServerFightSimulationTest, PoisonOutsideTheStepArraysIsSkipped) {
    auto h = Add(SimFighter(1, 150, {{eFightingLV2_Attack, 100}}, 1000));
    // Position 17 would be the seventh place of its side, while a step has room for five. The 20
    // damage must still come off the 300 HP, but nothing may be written to the array.
    auto m = Add(SimFighter(17, 300, {{eFightingLV2_Def, 100}}, 5000));
    // No fight is run here, so the test adds by hand the step that the poison amounts are written
    // into.
    auto step = std::make_shared<SVersifyFightDetail>();
    Mgr().m_pFightData->lstFightDetail.push_back(step);
    m->nZhongDuDam = 20;
    Mgr().BalanceSpeAttrZhongDu(Mgr().m_pFightData.get(), false);
    EXPECT_EQ(m->nHP, 280) << "the damage still applies";
    EXPECT_EQ(step->sMonsterZhongDuDam, (std::array<int32_t, 5>{}));
    // Now the enemy has no poison left and the hero has 7. Position 1 lands in entry 0 of the hero
    // array, and 150 HP become 143.
    h->nZhongDuDam = 7;
    m->nZhongDuDam = 0;
    Mgr().BalanceSpeAttrZhongDu(Mgr().m_pFightData.get(), false);
    EXPECT_EQ(step->sHeroZhongDuDam[0], 7);
    EXPECT_EQ(h->nHP, 143);
}

TEST_F(ServerFightSimulationTest, EndTest) {
    std::vector<CharPtr> heroes{SimFighter(1, 0), SimFighter(2, 5)};
    std::vector<CharPtr> monsters{SimFighter(11, 0)};
    bool bWin = false;
    EXPECT_TRUE(Mgr().CheckServerFightOver(&heroes, &monsters, bWin));
    EXPECT_TRUE(bWin);
    monsters.push_back(SimFighter(12, 1));
    EXPECT_FALSE(Mgr().CheckServerFightOver(&heroes, &monsters, bWin));
    heroes[1]->nHP = 0;
    EXPECT_TRUE(Mgr().CheckServerFightOver(&heroes, &monsters, bWin));
    EXPECT_FALSE(bWin);
    // A missing hero list counts like a side with nobody standing: the fight is over and lost.
    EXPECT_TRUE(Mgr().CheckServerFightOver(nullptr, &monsters, bWin));
    EXPECT_FALSE(bWin);
    // The side that stood through the last fighter found comes back at the
    // front, and a shorter list than last time is read as it is.
    heroes[0]->nHP = 3;
    EXPECT_FALSE(Mgr().CheckServerFightOver(&heroes, &monsters, bWin));
    // Leaves only the dead fighter 11, so the index 1 found last time now lies past the end of the
    // list. The check must notice that and report a win.
    monsters.pop_back();
    EXPECT_TRUE(Mgr().CheckServerFightOver(&heroes, &monsters, bWin));
    EXPECT_TRUE(bWin);
}

}  // namespace
}  // namespace tolvane
