// The attack state: its timeline, double hits and counter-attacks, the
// permits, the effects, the hit points and the skill records.

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "battle/FightVerifyRecords.h"
#include "battle/IBattleCreature.h"
#include "battle/ServerFightMgrEx.h"
#include "character/HeroRecords.h"
#include "core/CsvManager.h"
#include "core/GlobleConfig.h"
#include "creatures/AttackState.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer2PlayerBullet.h"
#include "creatures/CPlayer2PlayerLine.h"
#include "creatures/CPlayer2SceneBullet.h"
#include "features/activities/ArenaLogic.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/CSkillData.h"
#include "fight/Fight.h"
#include "messages/GeniusFateRecords.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "scene/AnimatorHasID.h"
#include "scene/EffectObject.h"
#include "tables/AllTableDefines.h"
#include "tables/CEffectTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStatusTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ActingCreatureKit.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// SetUp gives both skill tables one row under this id. An attack cast with another id, such as 999
// below, finds no skill.
constexpr int32_t kSkill = 601;

// A fighting monster that records what the attack asks of it.
class AttackMonster : public CMonster {
public:
    AttackMonster(uint64_t uId) : CMonster(tEntity_Class_Monster, uId, true) {}
    // Rebuilds both target lists together, so an index means the same creature in each. Without
    // pTarget it takes the creatures of fillWith that still exist, and no search by range or skill
    // takes place. The fills counter is how the tests see whether a hit point went on to deal
    // damage.
    void FillTargets(int32_t /*type*/, const CSkillInfoPair* /*skillinfo*/, int32_t /*iCastType*/,
                     int32_t /*iHitPointIndex*/, float /*fx*/, float /*fy*/,
                     const std::shared_ptr<CBiology>& pTarget) override {
        ++fills;
        m_Targets.clear();
        m_Targets_FormularData.clear();
        // A fill for one creature (a follow-up, a bullet) takes only it.
        const std::vector<std::weak_ptr<CBiology>> only{pTarget};
        for (const auto& weak : pTarget ? only : fillWith) {
            const auto creature = weak.lock();
            if (!creature) continue;
            m_Targets.push_back(creature);
            m_Targets_FormularData.push_back(creature->GetFormularData());
        }
        lastFillTarget = pTarget;
    }
    // The status is noted and then really added by CMonster. The long overload below only takes
    // notes and keeps them in a list of its own, so skill statuses and genius statuses can be told
    // apart.
    void AddStatus(int32_t nSkillID, int32_t nStatusID, int32_t nStatusLevel, uint64_t uMasterID) override {
        statuses.push_back(nStatusID);
        CMonster::AddStatus(nSkillID, nStatusID, nStatusLevel, uMasterID);
    }
    // Reports success without driving an animator, so a test can read the requested actions from
    // played even when the model has none.
    bool SyncAction(AnimationAction& action, bool bComb) override {
        played.push_back(action.m_strFull);
        combs.push_back(bComb);
        return true;
    }
    void AddStatus(int32_t nStatusID, uint64_t uMasterID, uint64_t /*uAttackID*/, bool /*bWaiGong*/,
                   int32_t /*nAddCount*/, int32_t /*nMaxClear*/, bool /*bIsTarget*/, bool /*bCanRepeatAdd*/) override {
        fullStatuses.push_back({nStatusID, uMasterID});
    }
    // The entry must also reach CMonster: the life-steal tests feed damage in through this method
    // and expect the passive to find it on the creature.
    bool AddDamageResult(const CAttTargetDamResult& element) override {
        damages.push_back(element);
        return CMonster::AddDamageResult(element);
    }
    // Notes the physical damage of the formula result, or 0 without one, and applies nothing, so
    // HP stays as the test set it. Healing arrives here as a negative number.
    bool ApplyStatusResult(const std::shared_ptr<CBiology>& /*pCharTarget*/,
                           const std::shared_ptr<CBiology>& /*pCharAttacker*/, SResult* pFormulaResult,
                           CAttTargetDamResult* /*pAttTargetResult*/, float /*fPercentPlus*/,
                           bool /*bNeedTestBackStrike*/) override {
        statusDamages.push_back(pFormulaResult ? pFormulaResult->m_iPhysicalDamage : 0);
        return false;
    }
    void UpdateStatusIcon(const std::vector<int32_t>& /*lstStatus*/, int32_t nStatusID) override {
        icons.push_back(nStatusID);
    }
    std::vector<std::weak_ptr<CBiology>> fillWith;
    std::shared_ptr<CBiology> lastFillTarget;
    int fills = 0;
    std::vector<int32_t> statuses;
    std::vector<std::string> played;
    std::vector<bool> combs;
    std::vector<std::pair<int32_t, uint64_t>> fullStatuses;  // status, master
    std::vector<CAttTargetDamResult> damages;
    std::vector<int32_t> statusDamages;
    std::vector<int32_t> icons;
};

// The battle managers' view of a fighter: its id and position.
class PositionedFighter : public IBattleCreature {
public:
    PositionedFighter(uint64_t uId, int32_t nPosition) : m_uId(uId), m_nPosition(nPosition) {}
    uint64_t GetBattleID() const override { return m_uId; }
    int32_t GetPosition() const override { return m_nPosition; }
    int64_t GetHeroMonsterID() const override { return 0; }
    int32_t GetMonsterID() const override { return 0; }
    const CMonsterPair* GetMonsterInfo() const override { return nullptr; }
    float GetSkillCDTime() const override { return 0.0f; }
    void SetSkillCDTime(float /*fSeconds*/) override {}
    int32_t GetHp() const override { return 100; }
    int32_t GetMaxHp() const override { return 100; }
    CFormularData* GetFormularData() const override { return nullptr; }
    const std::vector<CAttTargetResult>* GetCastResults() const override { return nullptr; }
    platform::Vector3 GetBattlePos() const override { return {}; }
    void AddActCount() override {}
    int32_t GetActIndex() const override { return 0; }
    void SetArenaStatus(bool /*bOn*/) override {}
    void SetAttackHP(int32_t /*nHP*/) override {}

private:
    uint64_t m_uId;
    int32_t m_nPosition;
};

// Fixture with one skill, scripted random draws and helpers that build fighters, start attacks and
// raise animation events. A test usually edits the skill row first, then builds the fighters and
// calls Attack, because the timeline is laid out when the attack starts. After that it drives the
// state by hand through CheckState, raised events or frames of the effect manager.
class AttackStateTest : public ActingStatesTest {
protected:
    void SetUp() override {
        ActingStatesTest::SetUp();
        test::MakeWindowTable();
        AllTableDefines::RegisteAllTables();
        ASSERT_NE(LoadRegistered<CSkillTable>(
                      SparseTableText(CSkillTable::eSki_Count).Row({{CSkillTable::eSki_ID, std::to_string(kSkill)}})),
                  nullptr);
        ASSERT_NE(
            LoadRegistered<CSkillInfoTable>(
                SparseTableText(CSkillInfoTable::eSki_Count).Row({{CSkillInfoTable::eSki_ID, std::to_string(kSkill)}})),
            nullptr);
        // The source hands out the draws a test lists and throws when the list is empty, so a roll
        // nobody expected shows up as a failure instead of a random result.
        random = std::make_shared<ScriptedRandom>();
        platform::SetRandomSource(random);
        // An attack lasts 5 s unless a test says otherwise.
        Info().m_uAttackActionLoopCount = 1;
        Info().m_fcastActionDuration = 5.0f;
    }

    // Info and Skill return the live table rows, not copies. A change is seen by attacks started
    // later in the same test, so loops set every field their cases depend on again.
    static CSkillInfoPair& Info() { return *CSkillInfoTable::Instance()->GetPair(kSkill); }
    static CSkillPair& Skill() { return *CSkillTable::Instance()->GetPair(kSkill); }

    // Builds a fighter with its own fight data, a maximum of 100 HP and a loaded model, and
    // registers it under uId so that code which holds only an id can find it. Tests that loop call
    // this again with the same ids to begin each case with fresh creatures. An nHp of 0 gives a
    // dead one.
    std::shared_ptr<AttackMonster> Fighter(uint64_t uId, int32_t nHp = 100) {
        auto monster = std::make_shared<AttackMonster>(uId);
        monster->m_formulardata = std::make_shared<CFormularData>();
        monster->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        // The fight data carries the same id as the creature, so a result computed from one can be
        // matched with the other.
        monster->m_formulardata->CharAttr()->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(uId));
        monster->m_formulardata->LV2(std::make_unique<CFightingLV2>());
        monster->m_formulardata->CharOtherData(std::make_unique<CCharOtherData>());
        monster->SetMaxHp(100);
        monster->SetHp(nHp);
        // Each fighter has a template named after its id, such as mdl_fighter11. A test that needs
        // an animator adds it to that template before it calls Fighter.
        monster->m_ent = Model("mdl_fighter" + std::to_string(uId), eDynamicEntity, false, monster);
        LoadAll();
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        return monster;
    }
    // Writes the base part of a second-level fight attribute. The tests use it for rates, which
    // are compared with a scripted draw: a rate of 300 succeeds with a draw of 299.
    static void SetLV2(CBiology& creature, enumFightingLV2 eType, int32_t nValue) {
        DataWeight::SingleUnion value;
        value._lVal = nValue;
        creature.GetFormularData()->LV2()->UpdateSingleData(eType, value, DataWeight::DataFlag_Base, true);
    }
    static CCharOtherData& Other(CBiology& creature) { return *creature.GetFormularData()->CharOtherData(); }
    // Replaces the whole cast info, so nothing from an earlier cast is left in it.
    static void Cast(CBiology& creature, int64_t lSkillID = kSkill) {
        creature.m_SkillCastInfo = std::make_shared<SkillCastInfo>();
        creature.m_SkillCastInfo->uSkillID = lSkillID;
    }
    // A fresh attack of the attacker on the target, started at fTime.
    static std::shared_ptr<AttackState> Attack(const std::shared_ptr<CBiology>& attacker,
                                               const std::shared_ptr<CBiology>& target, float fTime) {
        // The target and the cast info must be in place before StartCommand runs. A cast info that
        // is already there is kept, which lets a test choose another skill by calling Cast first;
        // the same creature attacking again goes on with the skill it had.
        attacker->SetTarget(target);
        if (!attacker->m_SkillCastInfo) Cast(*attacker);
        auto state = std::make_shared<AttackState>(attacker);
        state->StartCommand(fTime, StateID_BattleIng);
        return state;
    }
    // Finds the scheduled exit by comparing bound functions, since events carry no name, and
    // returns null when none is scheduled. The const_cast is there for Bind alone; the state is
    // not changed. The pointer refers into the state's own list, so it must not outlive the state
    // or a change to its events.
    static const ObjectState::TimeEvent* ExitEvent(const AttackState& state) {
        const auto exit =
            ObjectState::EventFunction::Bind(const_cast<AttackState*>(&state), &AttackState::_TimeEvent_ExitState);
        for (const auto& event : state.TimeEvents())
            if (event.fun == exit) return &event;
        return nullptr;
    }
    // Raises an animation event on the creature's relay.
    static void Raise(CBiology& creature, const std::string& strEvent, float fTime) {
        // The entity and its object helper must exist, so the creature needs its loaded model. The
        // event then reaches the attack that is running on the creature, which can raise its
        // hit-point counters or start effects.
        creature.GetEntity()->GetObjectHelper()->SetActionRecord(fTime, strEvent, false);
    }
    // A skill whose clip has one reaction with a feedback parameter for the
    // hit-point event.
    static void OneReaction(const std::string& strEvent = "HitPoint") {
        // The event name in the parameter is what a raised event is matched against. The action
        // lasts one second in one loop, so for an attack begun at 1.0 the events at 1.2 and 1.4
        // fall inside it.
        HitPointFeedback reaction;
        reaction.m_strClipName = "attack_clip";
        HitPointFeedbackParam param;
        param.m_strEventName = strEvent;
        reaction.m_ListFeedbackParam.push_back(param);
        Info().m_listHitPointReAction = {reaction};
        Info().m_strcastAction = "attack";
        Info().m_fcastActionDuration = 1.0f;
        Info().m_uAttackActionLoopCount = 1;
    }

    // Effect rows with models: 1 a bullet, 2 a line.
    void EffectRows() {
        // AddModel returns the id by which an effect row refers to its model. The models are
        // therefore added first and their ids written into the rows as text.
        const std::string bullet = std::to_string(AddModel("fx_bullet", eRT_Effect));
        const std::string line = std::to_string(AddModel("fx_line", eRT_Effect));
        using enum CEffectTable::eEffectCSV_Enum;
        ASSERT_NE(LoadRegistered<CEffectTable>(SparseTableText(eEff_moodsoundid + 1)
                                                   .Row({{eEff_ID, "1"}, {eEff_ResID, bullet}})
                                                   .Row({{eEff_ID, "2"}, {eEff_ResID, line}})),
                  nullptr);
    }
    // The live effects of the kind, in handle order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LiveEffects() {
        // Asks the manager for handles 1 to 4095 and keeps those of type T or derived from it, so
        // EffectObject serves as a check for no effect at all. Tests that index the result rely on
        // bullets made earlier having lower handles.
        std::vector<std::shared_ptr<T>> found;
        for (uint32_t uHandle = 1; uHandle < 4096; ++uHandle)
            if (auto effect = std::dynamic_pointer_cast<T>(GameEffectMgr::GetInstance().GetEffect(uHandle)))
                found.push_back(effect);
        return found;
    }
    // Frames of the clock and the effect manager, which flies the bullets.
    static void Fly(float fSeconds) {
        // The clock moves first, so the effects see the new time, and the after-update then
        // removes effects marked for deletion. Fly(0.1f) runs exactly one frame.
        for (float t = 0.0f; t < fSeconds; t += 0.1f) {
            platform::Time::GetInstance().BeginFrame(0.1f);
            GameEffectMgr::GetInstance().SingletonUpdate(0.0f, 0.1f);
            GameEffectMgr::GetInstance().SingletonAfterUpdate(0.0f, 0.1f);
        }
    }
    // A special passive of the attacking skill that always triggers.
    static void Passive(const std::string& strType, const std::string& strValue, const std::string& strValue2,
                        int32_t nSkillInfoID = 0) {
        // A seeded source takes the place of the scripted one, because the passive draws numbers
        // that these tests do not list. The chance of 100 keeps the outcome independent of what is
        // drawn.
        platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>());
        using enum CSpecialPassiveTable::eSpecialPassiveCSV_Enum;
        ASSERT_NE(LoadRegistered<CSpecialPassiveTable>(SparseTableText(eSpe_SkillInfoID + 1)
                                                           .Row({{eSpe_ID, "9"},
                                                                 {eSpe_PassiveConditionType, "BaiFenBiJiLv"},
                                                                 {eSpe_PassiveConditionValue, "100"},
                                                                 {eSpe_PassiveEffectType, strType},
                                                                 {eSpe_IsMutAttack, "True"},
                                                                 {eSpe_PassiveEffectValue, strValue},
                                                                 {eSpe_PassiveEffectValue2, strValue2},
                                                                 {eSpe_SkillInfoID, std::to_string(nSkillInfoID)}})),
                  nullptr);
        // Ties the skill to the row just loaded; the two ids must match for the attack to find its
        // passive.
        Skill().m_nSpecialPassiveID = 9;
    }
    // Returns a reference to the manager's own pointer, so the fight a test fills is the very one
    // the attack code looks up.
    static std::shared_ptr<Fight>& StartFight() {
        auto& fight = GameLogicManager::GetInstance().m_Fight;
        fight = std::make_shared<Fight>();
        fight->Init({});
        return fight;
    }
    static void Member(Fight& fight, const CBiology& creature, eCampFlag eCamp, float fx) {
        // The member is linked to the creature by id alone, and fx sets the distance to its
        // neighbours along one axis.
        auto member = std::make_shared<CPhalanx::CMember>();
        member->OnlyID(creature.GetUId());
        member->Flag(eCamp);
        member->PhalanxPoint({fx, 0.0f});
        fight.Phalanx()->AddMember(member);
    }

    // Tests that install a seeded source leave this object in place but unused, so its list is
    // then no longer consumed.
    std::shared_ptr<ScriptedRandom> random;
};

// ---- Timeline ------------------------------------------------------------------------------------

TEST_F(AttackStateTest, TheExitComesAfterTheLoopsOfTheCastAction) {
    struct Case {
        uint32_t loops;
        float duration;
        float begin;
        float exitAfter;
    };
    // The exit comes after the begin time plus loops times duration: 0.4 + 3 * 1.2 = 4.0, and 0 +
    // 1 * 0.5 = 0.5. With no loops the begin time alone remains, 0.4.
    for (const Case& c : {Case{0, 1.2f, 0.4f, 0.4f}, Case{3, 1.2f, 0.4f, 4.0f}, Case{1, 0.5f, 0.0f, 0.5f}}) {
        SCOPED_TRACE(c.loops);
        Info().m_uAttackActionLoopCount = c.loops;
        Info().m_fcastActionDuration = c.duration;
        Info().m_fcastActionBeginTime = c.begin;
        auto a = Fighter(11);
        auto b = Fighter(12);
        const auto state = Attack(a, b, 10.0f);
        const ObjectState::TimeEvent* exit = ExitEvent(*state);
        ASSERT_NE(exit, nullptr);
        // The tolerance is needed because the sum is made in float on top of a start time of 10.
        EXPECT_NEAR(exit->fBeginTime, 10.0f + c.exitAfter, 1e-4f);
    }
}

TEST_F(AttackStateTest, AnActionDueAtTheStartIsPlayedInsideStartCommand) {
    Info().m_strcastAction = "attack";
    Info().m_fcastActionBeginTime = 0.0f;
    Info().m_fcastActionDuration = 1.0f;
    Info().m_uAttackActionLoopCount = 1;
    auto a = Fighter(11);
    auto b = Fighter(12);
    // The begin time of 0 makes the action due at 5.0, the moment of the start. No CheckState
    // follows here, so StartCommand has to run due events itself; otherwise the action would start
    // a frame late. The exit is due at 6.0 and must not fire yet.
    const auto state = Attack(a, b, 5.0f);
    ASSERT_EQ(a->played.size(), 1u);
    EXPECT_EQ(a->played[0], "attack");
    EXPECT_FALSE(state->m_bExitedAttackState);
}

TEST_F(AttackStateTest, AMissingSkillRowIsLoggedAndTheFirstCheckEndsTheAttack) {
    CapturedLog log;
    auto a = Fighter(11);
    auto b = Fighter(12);
    // Cast comes before Attack so that the id 999 is kept instead of the default skill.
    Cast(*a, 999);
    const auto state = Attack(a, b, 1.0f);
    EXPECT_TRUE(log.Contains("Can`t find skill info! ID:999 BY Skill.csv"));
    EXPECT_EQ(state->TimeEventCount(), 0);
    // No event was scheduled, not even the exit, so nothing timed could finish this attack. The
    // check has to end it, or the creature would stay in the state for good.
    state->CheckState(1.1f, 0.1f);
    EXPECT_TRUE(state->m_bExitedAttackState);
    EXPECT_EQ(state->m_aimStateID, StateID_BattleIng);
}

TEST_F(AttackStateTest, TheExitAimsAtTheEndAttackOnlyWhenTheSkillHasOne) {
    for (const std::string end : {"", "end_attack"}) {
        SCOPED_TRACE(end);
        Info().m_strEndAttackAction = end;
        Info().m_uAttackActionLoopCount = 1;
        Info().m_fcastActionDuration = 0.5f;
        auto a = Fighter(11);
        auto b = Fighter(12);
        // A counter rate of 0 keeps the end of the attack from turning into a counter-attack,
        // which would change whom the state drives and where it aims.
        SetLV2(*b, eFightingLV2_StrickBack, 0);
        const auto state = Attack(a, b, 1.0f);
        // The exit is due at 1.0 + 0.5 = 1.5, so a check at 1.6 runs it.
        state->CheckState(1.6f, 0.1f);
        EXPECT_TRUE(state->m_bExitedAttackState);
        EXPECT_TRUE(state->bFired);
        EXPECT_EQ(state->m_aimStateID, end.empty() ? StateID_BattleIng : StateID_EndAttack);
    }
}

// ---- Double hits and counter-attacks ----------------------------------------------------------------

TEST_F(AttackStateTest, ALocalDoubleHitIsNotRolledOnTheNextCastAndItsFlagIsCleared) {
    Info().m_strcastAction = "attack";
    Info().m_uAttackActionLoopCount = 1;
    Info().m_fcastActionDuration = 1.0f;
    auto a = Fighter(11);
    auto b = Fighter(12);
    SetLV2(*a, eFightingLV2_DoubleHit, 300);
    // The draw of 299 is just below the rate of 300, the highest value that still gives a double
    // hit. Success is noted twice, on the state and in the attacker's fight data; the second note
    // outlives this state and is there when the next cast begins.
    random->ints = {299};
    const auto first = Attack(a, b, 1.0f);
    EXPECT_TRUE(first->IsDoubleHit);
    EXPECT_TRUE(Other(*a).m_bDoubleHit);
    // The second cast draws nothing (the script is empty and would throw).
    const auto second = Attack(a, b, 3.0f);
    EXPECT_FALSE(second->IsDoubleHit);
    EXPECT_FALSE(Other(*a).m_bDoubleHit);
    EXPECT_TRUE(random->ints.empty());
}

TEST_F(AttackStateTest, ACounterAttackGoesToTheAttackedCreatureAndReturnsAtItsEnd) {
    Info().m_uAttackActionLoopCount = 1;
    Info().m_fcastActionDuration = 0.5f;
    auto a = Fighter(11);
    auto b = Fighter(12);
    // The born position and the current one differ, so the way back at the end of the
    // counter-attack can be seen. The second number of SetBornPos is z.
    a->SetBornPos(1.0f, 1.0f);
    a->SetPos(3.0f, 3.0f, 0.0f);
    SetLV2(*b, eFightingLV2_StrickBack, 500);
    Other(*b).m_nStrikeID = kSkill;
    // A single draw is scripted: 100 is below the counter rate of 500, so b strikes back. It is
    // consumed when the exit, due at 1.5, is run by the check at 1.6.
    random->ints = {100};
    const auto state = Attack(a, b, 1.0f);
    state->CheckState(1.6f, 0.1f);
    EXPECT_TRUE(Other(*b).m_bStrike);
    // The same state object goes on with the roles swapped: b becomes its creature, a its target,
    // and b receives a cast info with the skill from m_nStrikeID. Code that keeps the state must
    // not assume that Obj() stays the creature it was built for.
    EXPECT_EQ(state->Obj(), b) << "the state now drives the counter-attacker";
    EXPECT_EQ(state->m_attacktarget.lock(), a);
    ASSERT_NE(b->m_SkillCastInfo, nullptr);
    EXPECT_EQ(b->m_SkillCastInfo->uSkillID, kSkill);
    EXPECT_EQ(b->GetTarget(), a);

    // The end of the counter-attack: the flag goes, A goes back to its place.
    state->_TimeEvent_ExitState(3.0f, 0.1f);
    EXPECT_FALSE(Other(*b).m_bStrike);
    EXPECT_EQ(state->Obj(), a);
    EXPECT_FLOAT_EQ(a->GetPos().x, 1.0f);
    EXPECT_FLOAT_EQ(a->GetPos().z, 1.0f);
}

TEST_F(AttackStateTest, ADodgeAddsOnlyANonNegativeValueToTheCounterRate) {
    struct Case {
        int32_t add;
        int32_t draw;
        bool counters;
    };
    // The base rate is 100. With -50 the limit stays 100, so a draw of 99 counters and 100 does
    // not. With 50 the limit rises to 150, so 149 counters and 150 does not.
    for (const Case& c : {Case{-50, 99, true}, Case{-50, 100, false}, Case{50, 149, true}, Case{50, 150, false}}) {
        SCOPED_TRACE(c.add);
        SCOPED_TRACE(c.draw);
        auto a = Fighter(11);
        auto b = Fighter(12);
        SetLV2(*b, eFightingLV2_StrickBack, 100);
        Other(*b).m_ePreAttackType = ePreAttack_Dodge;
        Other(*b).m_nPreAttackAddValue = c.add;
        random->ints = {c.draw};
        EXPECT_EQ(AttackState::CanFanJi(b, a), c.counters);
    }
}

// ---- Permits -------------------------------------------------------------------------------------

TEST_F(AttackStateTest, ARememberedMovePointTurnsTheEndOfTheAttackIntoAMove) {
    auto a = Fighter(11);
    auto state = std::make_shared<AttackState>(a);
    state->m_bExitedAttackState = true;
    // The remembered point matters once the attack has ended. The refusal is not a plain no:
    // PermitState also redirects m_aimStateID to the move, and a second request for that state is
    // then granted.
    state->aimPos = platform::Vector2{4.0f, 5.0f};
    EXPECT_FALSE(state->PermitState(1.0f, StateID_BattleIng));
    EXPECT_EQ(state->m_aimStateID, StateID_Move);
    EXPECT_TRUE(state->PermitState(1.0f, StateID_Move));
}

TEST_F(AttackStateTest, APlayerIsNotStruckOutOfItsAttackButTheStrikeInterruptsItOnceHit) {
    // The animator goes onto the template before the model is made from it, so that the player's
    // entity has one when CheckInterrupt is tried.
    Template("mdl_player").AddComponent<platform::Animator>();
    auto player = Actor(tEntity_Class_Player);
    player->m_ent = Model("mdl_player", eDynamicEntity, false, player);
    LoadAll();
    auto state = std::make_shared<AttackState>(player);
    // The strike is refused as a direct command and leaves the attack running.
    EXPECT_FALSE(state->PermitCommand(1.0f, StateID_Strike));
    EXPECT_FALSE(state->m_bExitedAttackState);
    // Placed as the pending command, the same strike waits until m_bStartCheckInterrupt is set.
    // From then on CheckInterrupt lets it through and marks the attack as ended.
    state->m_command = ObjectState::CreateState(player, StateID_Strike);
    EXPECT_FALSE(state->CheckInterrupt(1.0f, 0.1f)) << "no hit point yet";
    state->m_bStartCheckInterrupt = true;
    ASSERT_NE(player->GetEntity()->GetAnimator(), nullptr);
    EXPECT_TRUE(state->CheckInterrupt(1.0f, 0.1f));
    EXPECT_TRUE(state->m_bExitedAttackState);
}

TEST_F(AttackStateTest, StoppingATimedEffectForgetsItsHandleAndLetsItPlay) {
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    auto timed = std::make_shared<EffectData>();
    timed->eLiveType = static_cast<eEffectLiveType>(1);
    auto manual = std::make_shared<EffectData>();
    manual->eLiveType = eELT_ManualDelete;
    const uint32_t uTimedHandle = 501;
    const uint32_t uManualHandle = 502;
    ASSERT_TRUE(effects.AddEffect(uTimedHandle, std::make_shared<EffectObject>(1, timed, 5.0f)));
    ASSERT_TRUE(effects.AddEffect(uManualHandle, std::make_shared<EffectObject>(2, manual, 0.0f)));
    uint32_t uTimed = uTimedHandle;
    uint32_t uManual = uManualHandle;
    // StopEffect takes the handle by reference and clears it for both kinds, so the caller cannot
    // stop the same effect twice. What happens to the effect itself depends on its live type,
    // which the frame below shows.
    AttackState::StopEffect(uTimed);
    AttackState::StopEffect(uManual);
    EXPECT_EQ(uTimed, 0u);
    EXPECT_EQ(uManual, 0u);
    // The frame's deletion takes the hand-deleted effect; the timed one plays
    // out its life.
    effects.SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(effects.GetEffect(uManualHandle), nullptr);
    EXPECT_NE(effects.GetEffect(uTimedHandle), nullptr);
}

TEST_F(AttackStateTest, ABulletGoesToEveryLivingTargetOrTwentyUnitsAhead) {
    EffectRows();
    Info().m_strattackType = "ZiDan";
    Info().m_uflySpeed = 8;
    // Guards the set-up: the text must map to the bullet type, or the calls below would not take
    // the bullet path at all.
    ASSERT_EQ(CSkillInfoTable::GetattackType(NullableText(Info().m_strattackType)), eattackType_ZiDan);
    auto a = Fighter(11);
    auto dead1 = Fighter(12, 0);
    auto dead2 = Fighter(13, 0);
    auto living = Fighter(14);
    auto living2 = Fighter(15);
    // Targets were found but none has HP, which is not the same as finding none: no bullet flies,
    // not even one straight ahead, and the returned handle is 0.
    a->fillWith = {dead1, dead2};
    auto state = Attack(a, dead1, 1.0f);
    EXPECT_EQ(state->DirectPlayEffect(1, a, nullptr), 0u);
    EXPECT_TRUE(LiveEffects<EffectObject>().empty()) << "no bullet at creatures without HP";

    // The dead creature comes first in the list and is passed over, so the first bullet, the one
    // with the sound, belongs to the first living target.
    a->fillWith = {dead1, living, living2};
    state->DirectPlayEffect(1, a, nullptr);
    const auto bullets = LiveEffects<CPlayer2PlayerBullet>();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0]->m_uTargetID, living->GetUId());
    EXPECT_EQ(bullets[1]->m_uTargetID, living2->GetUId());
    EXPECT_EQ(bullets[0]->m_uCasterID, a->GetUId());
    EXPECT_FLOAT_EQ(bullets[0]->m_fMoveSpeed, 8.0f);
    EXPECT_TRUE(bullets[0]->m_bSound);
    EXPECT_FALSE(bullets[1]->m_bSound) << "only the first bullet plays its sound";
    // The bullet holds a shared pointer, because it can arrive after the creature has moved on to
    // another state and it still needs the attack to deal its damage.
    EXPECT_EQ(bullets[0]->m_attackState, state) << "the bullet keeps its attack alive";
    // DeleteEffect leaves the removal to the manager's next frame, so one frame is flown to clear
    // these bullets before the next count.
    for (const auto& bullet : bullets) GameEffectMgr::GetInstance().DeleteEffect(bullet->GetUID());
    Fly(0.1f);

    // With an empty list the bullet gets a place instead of a creature: 20 units from the attacker
    // along its forward direction.
    a->fillWith.clear();
    a->SetPos(2.0f, 2.0f, 0.0f);
    state->DirectPlayEffect(1, a, nullptr);
    const auto scene = LiveEffects<CPlayer2SceneBullet>();
    ASSERT_EQ(scene.size(), 1u);
    const platform::Vector3 vAhead = a->GetPos() + a->GetForward() * 20.0f;
    EXPECT_FLOAT_EQ(scene[0]->m_vTargetPos.x, vAhead.x);
    EXPECT_FLOAT_EQ(scene[0]->m_vTargetPos.z, vAhead.z);
    EXPECT_FLOAT_EQ(scene[0]->m_fMoveSpeed, 8.0f);
    EXPECT_TRUE(scene[0]->m_bSound);
}

TEST_F(AttackStateTest, ABulletsFollowUpFliesWithTheRecordsEffectAndSpeedOnlyBetweenTwoCreatures) {
    EffectRows();
    auto a = Fighter(11);
    auto b = Fighter(12);
    // The record lives on the test's stack, and in general a bullet may fly longer than such a
    // record exists, hence the separate copy checked below. Effect and speed come from this
    // record, not from the skill's own fly speed.
    HitPointFeedback record;
    record.m_iCastEffectID = 1;
    record.m_fMoveSpeed = 12.0f;
    // Without a target there is nobody to fly to, and the call returns without an effect.
    AttackState::OnHitPointEx(nullptr, &record, 0, a, nullptr, kSkill, 2);
    EXPECT_TRUE(LiveEffects<EffectObject>().empty());
    AttackState::OnHitPointEx(nullptr, &record, 0, a, b, kSkill, 2);
    const auto bullets = LiveEffects<CPlayer2PlayerBullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->m_uCasterID, a->GetUId());
    EXPECT_EQ(bullets[0]->m_uTargetID, b->GetUId());
    EXPECT_FLOAT_EQ(bullets[0]->m_fMoveSpeed, 12.0f);
    EXPECT_EQ(bullets[0]->m_uSkillID, kSkill);
    EXPECT_EQ(bullets[0]->m_uSkillLevel, 2u);
    ASSERT_NE(bullets[0]->m_hitPointFromFXStart, nullptr);
    EXPECT_NE(bullets[0]->m_hitPointFromFXStart.get(), &record) << "the bullet keeps its own copy";
    EXPECT_EQ(bullets[0]->m_castInfo, nullptr);
}

// ---- Combo chaining and the animation watch ---------------------------------------------------------

TEST_F(AttackStateTest, AComboEndsTheAttackOnceItsTargetsDiedOrItsLastStatePlayedFarEnough) {
    struct Case {
        const char* name;
        bool targetDead;
        bool lastState;
        float normalizedTime;
        bool exits;
        bool answer;
    };
    // The percentages of the common settings: dead targets 0.8, the last
    // action without a next skill 1.0.
    for (const Case& c :
         {Case{"dead, early", true, false, 0.5f, false, true}, Case{"dead, late", true, false, 0.9f, true, true},
          Case{"last state, early", false, true, 0.9f, false, false},
          Case{"last state, done", false, true, 1.1f, true, false},
          Case{"other state", false, false, 1.5f, false, false}}) {
        SCOPED_TRACE(c.name);
        Skill().m_lstAction.clear();
        const int32_t nLastHash = platform::StringToHash("Base Layer.last_combo");
        Skill().StateHash.fill(0);
        // All other weapon slots are 0, so the last combo state can be recognized through this one
        // hash.
        Skill().StateHash[eWeaponType_Jian] = nLastHash;
        auto a = Fighter(11);
        auto b = Fighter(12, c.targetDead ? 0 : 100);
        const auto state = Attack(a, b, 1.0f);
        // The targets are put in by hand because no hit point has filled them in this test.
        a->m_Targets = {b};
        platform::AnimatorStateInfo info;
        info.shortNameHash = c.lastState ? nLastHash : platform::StringToHash("Base Layer.other");
        info.normalizedTime = c.normalizedTime;
        EXPECT_EQ(state->PlayComboAction(info), c.answer);
        EXPECT_EQ(state->m_bExitedAttackState, c.exits);
    }
    // A skill with actions of its own answers true.
    Skill().m_lstAction = {1, 2};
    auto a = Fighter(11);
    auto b = Fighter(12);
    const auto state = Attack(a, b, 1.0f);
    a->m_Targets = {b};
    // The default animator info matches no combo state, so the answer rests on the skill's own
    // action list.
    EXPECT_TRUE(state->PlayComboAction(platform::AnimatorStateInfo{}));
}

TEST_F(AttackStateTest, TheAnimationWatchLogsAStateThatIsNoAttackAndStays) {
    // The hash tables must be filled before the cases below and the attack itself read them.
    AnimatorHasID::Init();
    GlobleConfig::m_bLogAction = true;
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    controller->name = "fighter_ctrl";
    controller->states.push_back({"Base Layer.idle", 0, {{"idle_clip", 1.0f, 1.0f}}, 1.0f});
    Template("mdl_fighter11").AddComponent<platform::Animator>().runtimeAnimatorController = controller;
    Info().m_strcastAction = "attack_sword";
    auto a = Fighter(11);
    auto b = Fighter(12);
    const auto state = std::make_shared<AttackState>(a);
    a->SetTarget(b);
    Cast(*a);
    state->StartCommand(1.0f, StateID_BattleIng);
    // The watch begins with the first hit point; without this flag CheckInterrupt would return
    // before it looks at the animator.
    state->m_bStartCheckInterrupt = true;
    platform::Animator* animator = a->GetEntity()->GetAnimator();
    ASSERT_NE(animator, nullptr);

    struct Case {
        const char* name;
        int32_t stateHash;
        bool logged;
    };
    // The action attack_sword makes the sword hashes count as an attack. A knife hash is an attack
    // of another weapon and is reported like idle, while the warning state is let through.
    for (const Case& c : {Case{"idle", platform::StringToHash("Base Layer.idle"), true},
                          Case{"sword attack", AnimatorHasID::g_iAttack_sword_HashIDs[2], false},
                          Case{"warning", AnimatorHasID::g_iWarn_HashID, false},
                          Case{"knife attack, sword action", AnimatorHasID::g_iAttack_knife_HashIDs[0], true}}) {
        SCOPED_TRACE(c.name);
        CapturedLog log;
        animator->Play(c.stateHash, 0);
        EXPECT_FALSE(state->CheckInterrupt(1.5f, 0.1f));
        EXPECT_EQ(log.Contains("当前动作不是攻击动作，退出战斗状态！！！！！！！！！！！！"), c.logged);
        // The watch only reports here: the state goes on whatever was logged.
        EXPECT_FALSE(state->m_bExitedAttackState);
    }
    // Called directly, without an animator: an action named after the whip accepts a whip hash in
    // fullPathHash.
    EXPECT_TRUE(AttackState::isAttackHash("Attack_Whip_01", false, [] {
        platform::AnimatorStateInfo info;
        info.fullPathHash = AnimatorHasID::g_iAttack_whip_HashIDs[1];
        return info;
    }()));
    EXPECT_TRUE(AttackState::isAttackHash("no weapon", true, platform::AnimatorStateInfo{}));
}

// ---- Hit points --------------------------------------------------------------------------------------

TEST_F(AttackStateTest, TheNumberOfAHitPointEvent) {
    struct Case {
        const char* name;
        int32_t index;
    };
    // The prefix alone means hit point 0, and the digits after it are read as one number, so
    // HitPoint12 gives 12 and not 1. Another prefix or a tail that is no number gives -1.
    for (const Case& c : {Case{"", -1}, Case{"FXStart", -1}, Case{"HitPoint", 0}, Case{"HitPoint3", 3},
                          Case{"HitPoint12", 12}, Case{"HitPointx", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttackState::GetHitPointIndex(c.name), c.index);
    }
}

TEST_F(AttackStateTest, ASingleAttackDealsOnlyItsFirstHitPoint) {
    OneReaction();
    auto a = Fighter(11);
    auto b = Fighter(12);
    a->fillWith = {b};
    const auto state = Attack(a, b, 1.0f);
    // The fighter has no double-hit rate, so the attack is a single one. Both events still raise
    // DoubleHitIndex, to 1 and then 2, and only the first leads to a fill.
    ASSERT_FALSE(state->IsDoubleHit);
    Raise(*a, "HitPoint", 1.2f);
    EXPECT_EQ(a->fills, 1);
    Raise(*a, "HitPoint", 1.4f);
    EXPECT_EQ(state->DoubleHitIndex, 2);
    EXPECT_EQ(a->fills, 1) << "the second hit point deals nothing";
}

TEST_F(AttackStateTest, AFollowUpBeyondTheActionsOrAtADeadTargetDealsNothing) {
    OneReaction();
    struct Case {
        const char* name;
        size_t actions;
        bool targetDies;
        const char* line;
    };
    for (const Case& c : {Case{"one action", 0, false, "DoubleHitIndex > actcnt, src:1"},
                          Case{"dead target", 2, true, "doublehit, target is die"}}) {
        SCOPED_TRACE(c.name);
        CapturedLog log;
        // An empty list puts the second hit point, with index 2, beyond the skill's actions; two
        // entries let it pass that test, so the dead target is what stops it.
        Skill().m_lstAction.assign(c.actions, 1);
        auto a = Fighter(11);
        auto b = Fighter(12);
        auto c2 = Fighter(13);
        a->fillWith = {b, c2};
        const auto state = Attack(a, b, 1.0f);
        // Set by hand, so no rate and no scripted draw are needed.
        state->IsDoubleHit = true;
        Raise(*a, "HitPoint", 1.2f);
        ASSERT_EQ(a->fills, 1);
        // The target dies between the two events. Creature c2 is still alive, so a follow-up that
        // looked for new victims would raise fills to 2.
        if (c.targetDies) b->SetHp(0);
        Raise(*a, "HitPoint", 1.4f);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(a->fills, 1) << "no targets, no damage";
    }
}

TEST_F(AttackStateTest, AProjectileHitPointDealsNothingAndEachBulletDealsItsTargetOnArrival) {
    EffectRows();
    // The arriving bullets compute real damage, which draws numbers that this test does not list.
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>());
    StartFight();
    HitPointFeedback reaction;
    reaction.m_strClipName = "attack_clip";
    reaction.m_iCastEffectID = 1;
    // Two events divide the work: FXStart fires the bullets, while HitPoint normally deals damage.
    // For a bullet skill the second must leave the damage to the bullets, or each target would be
    // hit twice.
    reaction.m_strPlayEffectEventName = "FXStart";
    HitPointFeedbackParam param;
    param.m_strEventName = "HitPoint";
    reaction.m_ListFeedbackParam.push_back(param);
    Info().m_listHitPointReAction = {reaction};
    Info().m_strattackType = "ZiDan";
    Info().m_uflySpeed = 10;
    auto a = Fighter(11);
    auto b = Fighter(12);
    auto c = Fighter(13);
    b->SetPos(3.0f, 0.0f, 0.0f);
    c->SetPos(0.0f, 0.0f, 3.0f);
    a->fillWith = {b, c};
    auto state = Attack(a, b, 1.0f);

    Raise(*a, "FXStart", 1.1f);
    ASSERT_EQ(LiveEffects<CPlayer2PlayerBullet>().size(), 2u);
    Raise(*a, "HitPoint", 1.2f);
    EXPECT_EQ(state->HitPointIndex(), 0) << "the hit point was taken";
    EXPECT_TRUE(b->damages.empty()) << "the hit point itself computes nothing";
    EXPECT_TRUE(c->damages.empty());

    // The state may be gone from the creature by now: the bullets hold it.
    state.reset();
    // One second at speed 10 covers ten units, enough for both bullets to arrive and be removed.
    Fly(1.0f);
    EXPECT_TRUE(LiveEffects<CPlayer2PlayerBullet>().empty());
    for (const auto& target : {b, c}) {
        ASSERT_FALSE(target->damages.empty()) << target->GetUId();
        // Each entry names the creature that holds it: on arrival a bullet fills the target list
        // with its own creature and not with the whole group.
        for (const auto& entry : target->damages) EXPECT_EQ(entry.result.stTargetWho, target->GetUId());
    }

    // In an arena-style fight the end-of-fight check runs at the hit point
    // all the same.
    CapturedLog log;
    test::SetArenaFight(test::TableWindow<ArenaLogic>(), true);
    // A fresh attack is needed, since the first state was given up above. Its hit point deals no
    // damage either, yet the end-of-fight check must still run there.
    auto again = Attack(a, b, 3.0f);
    Raise(*a, "HitPoint", 3.2f);
    EXPECT_TRUE(log.Contains("arena fight over"));
}

// ---- Passives -------------------------------------------------------------------------------------

TEST_F(AttackStateTest, AnInstantKillSetsTheKillFlagAndReportsItselfApplied) {
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>());
    ASSERT_NE(LoadRegistered<CSpecialPassiveTable>(
                  SparseTableText(CSpecialPassiveTable::eSpe_SkillInfoID + 1)
                      .Row({{CSpecialPassiveTable::eSpe_ID, "9"},
                            {CSpecialPassiveTable::eSpe_PassiveConditionType, "BaiFenBiJiLv"},
                            {CSpecialPassiveTable::eSpe_PassiveConditionValue, "100"},
                            {CSpecialPassiveTable::eSpe_PassiveEffectType, "SiWangNingShi"}})),
              nullptr);
    Skill().m_nSpecialPassiveID = 9;
    auto a = Fighter(11);
    auto b = Fighter(12);
    const auto state = Attack(a, b, 1.0f);
    // ApplyPassive looks at the targets' fight data, which a hit point would normally fill in;
    // here it is set by hand.
    a->m_Targets_FormularData = {b->GetFormularData()};
    auto itemSkill = std::make_shared<CSkillData>();
    bool bApplied = false;
    // bApplied is passed by reference and tells the caller that the passive has been dealt with.
    // The kill itself is only a flag on the skill record at this point, and b loses no HP in this
    // call.
    state->ApplyPassive(bApplied, itemSkill, false, nullptr);
    EXPECT_TRUE(bApplied) << "the hit point does not try it a second time";
    EXPECT_TRUE(itemSkill->m_bSecKill);

    // Without target fight data the passive is not looked at.
    a->m_Targets_FormularData.clear();
    // A new record and a new flag are used, because those from the first call are already set.
    auto fresh = std::make_shared<CSkillData>();
    bool bFresh = false;
    state->ApplyPassive(bFresh, fresh, false, nullptr);
    EXPECT_FALSE(bFresh);
    EXPECT_FALSE(fresh->m_bSecKill);
}

TEST_F(AttackStateTest, AChainOfThreeOneMemberGroupsDrawsLinesAndDealsBatchesATenthApart) {
    EffectRows();
    // The chain's own skill info draws lines with the line effect.
    Info().m_strmiagcType = "XianXing";
    HitPointFeedback line;
    line.m_iCastEffectID = 2;
    Info().m_listHitPointReAction = {line};
    // The last argument points the passive at the skill info edited above, so the chain takes its
    // line type and effect 2 from there. The value 0.5 ends up as the damage rate of the skill
    // record.
    Passive("ShangDianLian", "4", "0.5", kSkill);
    auto& fight = StartFight();
    auto a = Fighter(11);
    auto b = Fighter(12);
    auto c = Fighter(13);
    auto d = Fighter(14);
    auto e = Fighter(15);
    float fx = 0.0f;
    // The creatures stand at 0, 1, 2 and 3 on one line, so the nearest one not yet hit is the next
    // in the list and the path is 12, 13, 14, 15.
    for (const auto& creature : {b, c, d, e}) {
        Member(*fight, *creature, eCamp_Bule, fx);
        fx += 1.0f;
    }
    Cast(*a);
    const auto state = Attack(a, b, 1.0f);
    a->m_Targets = {b};
    a->m_Targets_FormularData = {b->GetFormularData()};
    auto itemSkill = std::make_shared<CSkillData>();
    bool bApplied = false;
    // The start is read before the call, since the batches are timed from it: c at +0.1 s, d at
    // +0.2 s and e at +0.3 s.
    const float fStart = platform::Time::GetInstance().realtimeSinceStartup;
    state->ApplyPassive(bApplied, itemSkill, false, nullptr);
    EXPECT_FLOAT_EQ(itemSkill->m_fRate, 0.5f);

    const auto lines = LiveEffects<CPlayer2PlayerLine>();
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::pair<uint64_t, uint64_t>> ends{{12, 13}, {13, 14}, {14, 15}};
    for (size_t i = 0; i < ends.size(); ++i) {
        EXPECT_EQ(lines[i]->CasterID(), ends[i].first) << i;
        EXPECT_EQ(lines[i]->TargetID(), ends[i].second) << i;
    }
    float fBatch = fStart;
    for (const auto& member : {c, d, e}) {
        fBatch += 0.1f;
        ASSERT_EQ(member->damages.size(), 1u) << member->GetUId() << ": one batch, not dealt again";
        EXPECT_NEAR(member->damages[0].fTime, fBatch, 1e-5f) << member->GetUId();
    }
    // The chain begins at b but deals it nothing; its damage comes from the attack proper.
    EXPECT_TRUE(b->damages.empty());

    // The chain leaves its last group in the attacker's target lists, so code that runs afterwards
    // sees e there and no longer b.
    ASSERT_EQ(a->m_Targets.size(), 1u);
    EXPECT_EQ(a->m_Targets[0].lock(), e);
    ASSERT_EQ(a->m_Targets_FormularData.size(), 1u);
    EXPECT_EQ(a->m_Targets_FormularData[0], e->GetFormularData());
}

TEST_F(AttackStateTest, LifeStealHealsTheAttackerByTheMainTargetsDamageForEveryCreatureHit) {
    Passive("AddHP", "0", "0.1");
    StartFight();
    auto a = Fighter(11);
    auto b = Fighter(12);
    auto c = Fighter(13);
    const auto state = Attack(a, b, 1.0f);
    // The main target has taken 500, and a tenth of that is 50. The heal is handed over as damage
    // of -50, once for b and once for c, although c itself took nothing: the amount is read from
    // the main target both times.
    CAttTargetDamResult taken;
    taken.result.stTargetWho = b->GetUId();
    taken.result.stTagNum = 500;
    b->AddDamageResult(taken);
    for (const auto& hit : {b, c}) state->ApplyPassive_AddHP(hit, a);
    EXPECT_EQ(a->statusDamages, (std::vector<int32_t>{-50, -50}));
    EXPECT_TRUE(b->statusDamages.empty());
    EXPECT_TRUE(c->statusDamages.empty());
}

TEST_F(AttackStateTest, AReturnedAmountBeyondTheIntRangeSaturates) {
    Passive("AddHP", "0", "1e30");
    StartFight();
    auto a = Fighter(11);
    auto b = Fighter(12);
    const auto state = Attack(a, b, 1.0f);
    CAttTargetDamResult taken;
    taken.result.stTargetWho = b->GetUId();
    // 500 * 1e30 is far beyond an int, and converting such a float directly would be undefined
    // behaviour. The amount is clamped, and as a heal it ends at the lowest int.
    taken.result.stTagNum = 500;
    b->AddDamageResult(taken);
    state->ApplyPassive_AddHP(b, a);
    EXPECT_EQ(a->statusDamages, (std::vector<int32_t>{std::numeric_limits<int32_t>::min()}));
}

// ---- Statuses and skill records ---------------------------------------------------------------------

TEST_F(AttackStateTest, ASkillStatusWithChanceHundredAlwaysAppliesWithZeroNever) {
    // No status for the attacker, so the single scripted draw can only go to the one for the
    // target.
    Skill().m_nAddStatuID_Me = 0;
    Skill().m_nAddStatuID_Target = 77;
    for (const int32_t nChance : {100, 0}) {
        SCOPED_TRACE(nChance);
        Skill().m_nAddStatuRate_Target = nChance;
        // The draws cover both ends: a chance of 100 must hold even against 99, and a chance of 0
        // must fail even with 0.
        for (const int32_t nDraw : {0, 50, 99}) {
            auto a = Fighter(11);
            auto b = Fighter(12);
            const auto state = Attack(a, b, 1.0f);
            // Set after Attack so that the draw is there for ProcessStatus. Assigning the list
            // also drops a draw left over from the round before.
            random->ints = {nDraw};
            state->ProcessStatus(b, a);
            EXPECT_EQ(b->statuses.size(), nChance == 100 ? 1u : 0u) << nDraw;
        }
    }
}

TEST_F(AttackStateTest, AHeroUnitsGeniusStatusesGoOnEveryHitCreatureAtEveryHitPoint) {
    using enum CGeniusProTable::eGeniusProCSV_Enum;
    ASSERT_NE(LoadRegistered<CGeniusProTable>(SparseTableText(eGen_Rate + 1)
                                                  .Row({{eGen_ID, "1"}, {eGen_AddStatus, "301"}, {eGen_HeroID, "10"}})
                                                  .Row({{eGen_ID, "2"}, {eGen_AddStatus, "302"}, {eGen_HeroID, "10"}})
                                                  .Row({{eGen_ID, "3"}, {eGen_AddStatus, "303"}, {eGen_HeroID, "10"}})),
              nullptr);
    using enum CStatusTable::eStatusCSV_Enum;
    // Only 301 is marked advantageous. That flag decides who receives a status: the attacker for
    // 301, the creature hit for 302 and 303.
    ASSERT_NE(LoadRegistered<CStatusTable>(SparseTableText(eSta_Desc + 1)
                                               .Row({{eSta_ID, "301"}, {eSta_IfStatusAdvantageous, "True"}})
                                               .Row({{eSta_ID, "302"}})
                                               .Row({{eSta_ID, "303"}})),
              nullptr);
    auto record = test::HeroRecord(501, 10, eHS_Fight);
    // Geniuses 1 to 3 take slots 0 to 2 of the hero's record.
    for (int32_t id : {1, 2, 3}) {
        S_GeniusInfo genius;
        genius.nGeniusID = id;
        (*record.vGenius)[static_cast<size_t>(id - 1)] = genius;
    }
    test::AddServerHero(record);
    InstallMainRole({});
    auto a = Fighter(11);
    auto b = Fighter(12);
    auto c = Fighter(13);
    // This id links the fighter to the hero record 501, whose hero 10 is the one the three genius
    // rows name. Without it the fighter would count as an ordinary monster and get no genius
    // statuses.
    a->m_lHeroMonsterID = 501;
    const auto state = Attack(a, b, 1.0f);
    for (int hitPoint = 0; hitPoint < 2; ++hitPoint)
        for (const auto& hit : {b, c}) state->ProcessStatus(hit, a);
    // Two hit points on two creatures make four calls, so 301 reaches the attacker four times.
    // Each creature hit gets 302 and 303 at both hit points, with its own id as the master.
    const std::vector<std::pair<int32_t, uint64_t>> own(4, {301, a->GetUId()});
    EXPECT_EQ(a->fullStatuses, own) << "the advantageous one goes to the attacker";
    for (const auto& hit : {b, c}) {
        const std::vector<std::pair<int32_t, uint64_t>> other{
            {302, hit->GetUId()}, {303, hit->GetUId()}, {302, hit->GetUId()}, {303, hit->GetUId()}};
        EXPECT_EQ(hit->fullStatuses, other) << hit->GetUId();
    }
    EXPECT_TRUE(random->ints.empty()) << "no roll for genius statuses";
}

TEST_F(AttackStateTest, ATableSkillAddsOnlyItsPowerItsKindBonusAndItsActCount) {
    Skill().m_nExtraWard = 40;
    Skill().m_nExtraMiss = 30;
    Skill().m_fSkillPowerStartNum = 1.5f;
    Skill().m_fSkillPowerUpNum = 0.1f;
    Skill().m_eSkillType = eSkill_Type::eType_WaiGong;
    Skill().m_lstAction = {1, 2, 3};
    CSkillData record;
    // Cleared first, so that a value above 0 afterwards must come from the skill's power and kind.
    record.m_fSkillDamPer = 0.0f;
    // The row holds extra ward and miss values, yet the attacker's record keeps all its extras at
    // 0. The three entries in the action list become the count of 3.
    AttackState::CheckSkillDataByID(record, kSkill, 3);
    EXPECT_EQ(record.m_nExtraAtt, 0);
    EXPECT_EQ(record.m_nExtraWard, 0);
    EXPECT_EQ(record.m_nExtraDodge, 0);
    EXPECT_EQ(record.m_nExtraDam, 0);
    EXPECT_GT(record.m_fSkillDamPer, 0.0f);
    EXPECT_EQ(record.m_nCount, 3);

    CSkillData defender;
    // The same row and level read for the defender: here the ward value and the miss value do
    // arrive, the latter as dodge.
    AttackState::CheckSkillTargetDataByID(defender, kSkill, 3);
    EXPECT_GT(defender.m_nExtraWard, 0) << "the defender's record takes the row's extra values";
    EXPECT_GT(defender.m_nExtraDodge, 0);
}

}  // namespace
}  // namespace tolvane::test
