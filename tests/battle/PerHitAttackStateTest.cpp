// A replayed server fight seen from the attack state: the hit point takes
// the step's results instead of the local formulas, and the last step ends
// the fight.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SimFighters.h"
#include "attributes/CCharAttr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/IBattleCreature.h"
#include "battle/ServerFightMgrEx.h"
#include "creatures/AttackState.h"
#include "creatures/CMonster.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ActingCreatureKit.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane::test {
namespace {

// The rows loaded for this skill hold nothing but the id. Whatever else a test needs is written
// straight into the loaded rows.
constexpr int32_t kHitSkill = 601;

// A fighting monster that hits the creatures it is told to and records the
// results, statuses and status icons it is given.
class ReplayMonster : public CMonster {
public:
    explicit ReplayMonster(uint64_t uId) : CMonster(tEntity_Class_Monster, uId, true) {}
    // Takes the place of the search for targets in range, so a test decides who is hit. The two
    // lists run in parallel, with entry i of the second holding the formula data of target i, so
    // both are cleared and filled together. A creature that no longer exists is skipped in both.
    void FillTargets(int32_t, const CSkillInfoPair*, int32_t, int32_t, float, float,
                     const std::shared_ptr<CBiology>&) override {
        m_Targets.clear();
        m_Targets_FormularData.clear();
        for (const auto& weak : fillWith)
            if (const auto creature = weak.lock()) {
                m_Targets.push_back(creature);
                m_Targets_FormularData.push_back(creature->GetFormularData());
            }
    }
    // Notes the result and then lets the monster handle it as usual, so the recording changes
    // nothing in the fight. AddStatus and ApplyStatusResult work the same way.
    bool AddDamageResult(const CAttTargetDamResult& element) override {
        taken.push_back(element.result);
        return CMonster::AddDamageResult(element);
    }
    void AddStatus(int32_t nSkillID, int32_t nStatusID, int32_t nStatusLevel, uint64_t uMasterID) override {
        statuses.push_back(nStatusID);
        CMonster::AddStatus(nSkillID, nStatusID, nStatusLevel, uMasterID);
    }
    bool ApplyStatusResult(const std::shared_ptr<CBiology>& pCharTarget, const std::shared_ptr<CBiology>& pCharAttacker,
                           SResult* pFormulaResult, CAttTargetDamResult* pAttTargetResult, float fPercentPlus,
                           bool bNeedTestBackStrike) override {
        ++statusResults;
        return CMonster::ApplyStatusResult(pCharTarget, pCharAttacker, pFormulaResult, pAttTargetResult, fPercentPlus,
                                           bNeedTestBackStrike);
    }
    // Only the window fighters draw icons: here they are counted.
    void UpdateStatusIcon(const std::vector<int32_t>& /*lstStatus*/, int32_t nStatusID) override {
        icons.push_back(nStatusID);
    }
    // Reports success without playing anything, since the hit events are raised by hand.
    bool SyncAction(AnimationAction&, bool) override { return true; }
    // Weak, because two fighters name each other here. Shared pointers would keep both alive for
    // ever.
    std::vector<std::weak_ptr<CBiology>> fillWith;
    std::vector<CAttTargetResult> taken;
    std::vector<int32_t> statuses;
    int statusResults = 0;
    std::vector<int32_t> icons;
};

// The battle side of a monster, as the fighter registry hands it out.
class MonsterFighter : public IBattleCreature {
public:
    // Shares ownership of the monster, so the monster lives at least as long as this adapter is
    // registered.
    explicit MonsterFighter(std::shared_ptr<CMonster> monster) : m(std::move(monster)) {}
    uint64_t GetBattleID() const override { return m->GetUId(); }
    int32_t GetPosition() const override { return m->m_nPosition; }
    int64_t GetHeroMonsterID() const override { return m->m_lHeroMonsterID; }
    int32_t GetMonsterID() const override { return m->m_nMonsterID; }
    const CMonsterPair* GetMonsterInfo() const override { return nullptr; }
    float GetSkillCDTime() const override { return 1.0f; }
    void SetSkillCDTime(float) override {}
    int32_t GetHp() const override { return m->GetHp(); }
    int32_t GetMaxHp() const override { return m->GetMaxHp(); }
    // Hands out a bare pointer whose object stays with the monster, so it must not be used once
    // the monster is gone or has been given other formula data.
    CFormularData* GetFormularData() const override { return m->GetFormularData().get(); }
    const std::vector<CAttTargetResult>* GetCastResults() const override { return nullptr; }
    platform::Vector3 GetBattlePos() const override { return m->GetPos(); }
    void AddActCount() override { m->AddActCount(); }
    int32_t GetActIndex() const override { return m->GetActCount(); }
    void SetArenaStatus(bool) override {}
    void SetAttackHP(int32_t nHP) override { m->SetAttackHP(nHP); }
    std::shared_ptr<CMonster> m;
};

// The steps of a test go in a fixed order. Fighter creates and registers both sides, Replay hands
// over the server's steps, Attack starts a cast, and Raise fires the hit point at which the state
// looks for a server step. The fighters come first because the steps name them only by position.
class PerHitAttackStateTest : public ActingStatesTest {
protected:
    void SetUp() override {
        ActingStatesTest::SetUp();
        AllTableDefines::RegisteAllTables();
        ASSERT_NE(
            LoadRegistered<CSkillTable>(
                SparseTableText(CSkillTable::eSki_Count).Row({{CSkillTable::eSki_ID, std::to_string(kHitSkill)}})),
            nullptr);
        ASSERT_NE(LoadRegistered<CSkillInfoTable>(SparseTableText(CSkillInfoTable::eSki_Count)
                                                      .Row({{CSkillInfoTable::eSki_ID, std::to_string(kHitSkill)}})),
                  nullptr);
        GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        // Writes into the skill row loaded above, so it cannot come earlier.
        OneReaction();
        // Any local roll would come from here: the replay must draw nothing.
        platform::SetRandomSource(std::make_shared<ScriptedRandom>());
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        ActingStatesTest::TearDown();
    }

    static ServerFightMgrEx& Mgr() { return ServerFightMgrEx::Instance(); }
    // Gives the row of the shared table itself and not a copy, so a change made through it is what
    // the attack state reads. The row must have been loaded.
    static CSkillInfoPair& Info() { return *CSkillInfoTable::Instance()->GetPair(kHitSkill); }

    // Gives the skill a single hit point, so one cast shows one step of the replay. The event name
    // has to be the one the tests pass to Raise; another name would not reach the reaction.
    static void OneReaction() {
        HitPointFeedback reaction;
        reaction.m_strClipName = "attack_clip";
        HitPointFeedbackParam param;
        param.m_strEventName = "HitPoint";
        reaction.m_ListFeedbackParam.push_back(param);
        Info().m_listHitPointReAction = {reaction};
        Info().m_strcastAction = "attack";
        Info().m_fcastActionDuration = 1.0f;
        Info().m_uAttackActionLoopCount = 1;
    }

    // Builds a creature complete enough to attack and be hit. Its formula data needs attributes,
    // levels and skill slots, as each is created empty here, and its model has to be loaded before
    // events can be raised on it.
    std::shared_ptr<ReplayMonster> Fighter(uint64_t uId, int32_t nPosition, int32_t nHp = 100) {
        auto monster = std::make_shared<ReplayMonster>(uId);
        monster->m_formulardata = std::make_shared<CFormularData>();
        monster->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        monster->m_formulardata->CharAttr()->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(uId));
        monster->m_formulardata->LV2(std::make_unique<CFightingLV2>());
        monster->m_formulardata->CharOtherData(std::make_unique<CCharOtherData>());
        monster->m_formulardata->CharOtherData()->m_lstSkill[0].m_nSkillID = kHitSkill;
        monster->SetMaxHp(100);
        monster->SetHp(nHp);
        monster->m_nPosition = nPosition;
        monster->m_ent = Model("mdl_fighter" + std::to_string(uId), eDynamicEntity, false, monster);
        LoadAll();
        // The same creature is registered three times, for three ways of finding it: the monster
        // by its id, the battle side through the fighter registry, and the id by position in the
        // server fight. Through the last one, a step that names position 11 leads to fighter 22.
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        GameMonsterMgr::GetInstance().AddFighter(std::make_shared<MonsterFighter>(monster));
        Mgr().AddTeamMember(nPosition, uId);
        return monster;
    }

    // One attack that hits one target. The value and the hit points left are given separately and
    // nothing computes one from the other, so a test picks figures that agree: a fighter with 100
    // who takes 37 has 63 left.
    static std::shared_ptr<SVersifyFightDetail> Step(int32_t attacker, int32_t target, int32_t value, int32_t hpAfter) {
        auto step = std::make_shared<SVersifyFightDetail>();
        step->nFightTime = 1000;
        step->nAttackPos = static_cast<uint8_t>(attacker);
        step->nMoveTargetPos = target;
        step->nDamCount = 1;
        auto r = std::make_shared<SVersifyFightResult>();
        r->nTargetPos = static_cast<uint8_t>(target);
        r->nTargetValue = value;
        r->nTagHP = hpAfter;
        step->lstResult.push_back(r);
        return step;
    }

    // A compared version-2 replay of these steps with the server's verdict.
    static void Replay(std::vector<std::shared_ptr<SVersifyFightDetail>> steps, bool bServerWin) {
        Mgr().InitServerDataEx("2|0|0|10");
        test::ReplayFromServer(std::move(steps), bServerWin);
        ASSERT_TRUE(Mgr().IsCanServerFight());
    }

    // The target and the cast have to be on the attacker before the state starts, since the state
    // takes its skill from there. The caller keeps the returned state while the hit event is
    // raised.
    std::shared_ptr<AttackState> Attack(const std::shared_ptr<CBiology>& attacker,
                                        const std::shared_ptr<CBiology>& target, float fTime) {
        attacker->SetTarget(target);
        attacker->m_SkillCastInfo = std::make_shared<SkillCastInfo>();
        attacker->m_SkillCastInfo->uSkillID = kHitSkill;
        auto state = std::make_shared<AttackState>(attacker);
        state->StartCommand(fTime, StateID_BattleIng);
        return state;
    }
    // Fires an animation event on the creature's model as if the clip had reached it. The tests
    // raise it 0.2 seconds after the start, well inside the cast of 1 second.
    static void Raise(CBiology& creature, const std::string& strEvent, float fTime) {
        creature.GetEntity()->GetObjectHelper()->SetActionRecord(fTime, strEvent, false);
    }
};

TEST_F(PerHitAttackStateTest, AHitPointShowsTheStepsResultsAndTheLastStepEndsTheFight) {
    auto a = Fighter(21, 1);
    auto b = Fighter(22, 11);
    a->fillWith = {b};
    b->fillWith = {a};
    // Two steps, one for each side, so the first hit must leave the fight open and the second must
    // end it.
    Replay({Step(1, 11, 37, 63), Step(11, 1, 15, 85)}, false);

    const auto first = Attack(a, b, 1.0f);
    Raise(*a, "HitPoint", 1.2f);
    // The index counts from zero and names the step just shown: 0 after the first hit and 1 after
    // the second.
    EXPECT_EQ(Mgr().m_nFightIndex, 0);
    ASSERT_EQ(b->taken.size(), 1u) << "the target is given the step's result";
    EXPECT_EQ(b->taken[0].stTagNum, 37);
    EXPECT_EQ(b->taken[0].nTagHp, 63);
    EXPECT_EQ(b->taken[0].stAttackerWho, a->GetUId());
    EXPECT_EQ(a->GetActCount(), 1);
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().DoneBattleType(), eDoneBattleType_Max) << "a step is left";

    const auto second = Attack(b, a, 2.0f);
    Raise(*b, "HitPoint", 2.2f);
    EXPECT_EQ(Mgr().m_nFightIndex, 1);
    ASSERT_EQ(a->taken.size(), 1u);
    EXPECT_EQ(a->taken[0].stTagNum, 15);
    EXPECT_NE(test::TableWindow<DoneBattleLogic>().DoneBattleType(), eDoneBattleType_Max)
        << "the last hit ends the fight";
    // Both fighters still have hit points by the steps, 63 and 85, so the loss can only come from
    // the verdict given to Replay.
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_Los) << "with the server's verdict";
}

TEST_F(PerHitAttackStateTest, AStepOfAnotherAttackerLeavesTheHitToTheLocalRules) {
    auto a = Fighter(21, 1);
    auto b = Fighter(22, 11);
    a->fillWith = {b};
    // Both steps belong to the creature at position 11, but the one at position 1 is about to
    // attack, so neither step fits the hit.
    Replay({Step(11, 1, 15, 85), Step(11, 1, 15, 70)}, true);
    // The local rules may roll here, so the empty scripted source from SetUp is replaced by one
    // that can deliver numbers.
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>());
    test::MakeWindowTable();  // a fight end would reach the result window
    CapturedLog log;
    const auto state = Attack(a, b, 1.0f);
    Raise(*a, "HitPoint", 1.2f);
    EXPECT_TRUE(log.Contains("GetServerFightData, attack pos err"));
    // The local rules may produce any number of results, even none. The check is only that none
    // carries 15, the value of the other creature's steps.
    for (const CAttTargetResult& r : b->taken)
        EXPECT_NE(r.stTagNum, 15) << "no result of the other creature's step is shown";
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().DoneBattleType(), eDoneBattleType_Max);
}

TEST_F(PerHitAttackStateTest, AServerSimulatedStepWithDataComputesNothingButStillRunsPassivesStatusesAndIcons) {
    // The skill puts status 77 on its target; its passive steals life.
    CSkillPair& skill = *CSkillTable::Instance()->GetPair(kHitSkill);
    // With a rate of 100 the status is certain to be applied, so the test does not depend on the
    // seed.
    skill.m_nAddStatuID_Target = 77;
    skill.m_nAddStatuRate_Target = 100;
    // Links the skill to the passive loaded below, which likewise has a chance of 100 and so is
    // tried on this one hit.
    skill.m_nSpecialPassiveID = 9;
    using enum CSpecialPassiveTable::eSpecialPassiveCSV_Enum;
    ASSERT_NE(LoadRegistered<CSpecialPassiveTable>(SparseTableText(eSpe_SkillInfoID + 1)
                                                       .Row({{eSpe_ID, "9"},
                                                             {eSpe_PassiveConditionType, "BaiFenBiJiLv"},
                                                             {eSpe_PassiveConditionValue, "100"},
                                                             {eSpe_PassiveEffectType, "AddHP"},
                                                             {eSpe_IsMutAttack, "True"},
                                                             {eSpe_PassiveEffectValue, "0"},
                                                             {eSpe_PassiveEffectValue2, "0.1"}})),
              nullptr);
    // Own fighter a at position 1 on the red side, rival b at 11.
    auto a = Fighter(21, 1);
    auto b = Fighter(22, 11);
    a->m_lHeroMonsterID = 1;
    a->fillWith = {b};
    auto& fight = GameLogicManager::GetInstance().m_Fight;
    fight->Init({});
    // The side a fighter belongs to is looked up through these members. It decides whose hit-point
    // icons are drawn, so both fighters need an entry.
    for (const auto& [creature, eCamp] : {std::pair{a.get(), eCamp_Red}, std::pair{b.get(), eCamp_Bule}}) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->OnlyID(creature->GetUId());
        member->Flag(eCamp);
        fight->Phalanx()->AddMember(member);
    }
    auto step = Step(1, 11, 37, 63);
    // The list has three entries but only 41 and 42 are drawn, as 0 stands for no icon. The entry
    // for the other fighter, 43, must not appear at all, because that fighter is on the blue side.
    step->m_dicHitPointEffSecretStateID[a->GetUId()] = {0, 41, 42};
    step->m_dicHitPointEffSecretStateID[b->GetUId()] = {43};
    step->m_lstShowEffSecretStateID = {51};
    // The icons of a result go to its target, and -1 is skipped just as 0 is above. The icon 51 of
    // the whole step goes to the attacker instead.
    step->lstResult[0]->m_lstSecretStateID = {-1, 52};
    // The second step is never played. It keeps this hit from being the last one, so the end of
    // the fight does not mix with what is checked.
    Replay({step, Step(11, 1, 15, 85)}, true);
    // The passive's and the status's chances are rolled here, as in any fight.
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>());

    const auto state = Attack(a, b, 1.0f);
    Raise(*a, "HitPoint", 1.2f);
    ASSERT_EQ(b->taken.size(), 1u);
    EXPECT_EQ(b->taken[0].stTagNum, 37) << "the step's result, no formula's";
    EXPECT_EQ(b->statuses, (std::vector<int32_t>{77}));
    EXPECT_EQ(a->statusResults, 1) << "life steal still tried";
    EXPECT_EQ(a->icons, (std::vector<int32_t>{41, 42})) << "the red side shows its hit-point icons";
    EXPECT_TRUE(b->icons.empty());

    // A separate stage from the hit point: until this call the target has no icon, and the
    // attacker's 51 is added behind the two it already has.
    state->ShowServerFightSecretStateEffect();
    EXPECT_EQ(a->icons, (std::vector<int32_t>{41, 42, 51}));
    EXPECT_EQ(b->icons, (std::vector<int32_t>{52}));
}

}  // namespace
}  // namespace tolvane::test
