// The attack state: its timeline, double hits and counter-attacks, the
// permits, the effects, the hit points and the skill records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../tables/SparseTableText.h"
#include "ActingCreatureKit.h"
#include "attributes/CCharAttr.h"
#include "core/CsvManager.h"
#include "creatures/AttackState.h"
#include "creatures/CMonster.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/CSkillData.h"
#include "fight/Fight.h"
#include "platform/Animator.h"
#include "scene/EffectObject.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane::test {
namespace {

constexpr int32_t kSkill = 601;

// A fighting monster that records what the attack asks of it.
class AttackMonster : public CMonster {
public:
    AttackMonster(uint64_t uId) : CMonster(tEntity_Class_Monster, uId, true) {}
    void FillTargets(int32_t /*type*/, const CSkillInfoPair* /*skillinfo*/, int32_t /*iCastType*/,
                     int32_t /*iHitPointIndex*/, float /*fx*/, float /*fy*/,
                     const std::shared_ptr<CBiology>& pTarget) override {
        ++fills;
        m_Targets.clear();
        m_Targets_FormularData.clear();
        for (const auto& weak : fillWith) {
            const auto creature = weak.lock();
            if (!creature) continue;
            m_Targets.push_back(creature);
            m_Targets_FormularData.push_back(creature->GetFormularData());
        }
        lastFillTarget = pTarget;
    }
    void AddStatus(int32_t nSkillID, int32_t nStatusID, int32_t nStatusLevel, uint64_t uMasterID) override {
        statuses.push_back(nStatusID);
        CMonster::AddStatus(nSkillID, nStatusID, nStatusLevel, uMasterID);
    }
    bool SyncAction(AnimationAction& action, bool bComb) override {
        played.push_back(action.m_strFull);
        combs.push_back(bComb);
        return true;
    }
    std::vector<std::weak_ptr<CBiology>> fillWith;
    std::shared_ptr<CBiology> lastFillTarget;
    int fills = 0;
    std::vector<int32_t> statuses;
    std::vector<std::string> played;
    std::vector<bool> combs;
};

class AttackStateTest : public ActingStatesTest {
protected:
    void SetUp() override {
        ActingStatesTest::SetUp();
        AllTableDefines::RegisteAllTables();
        ASSERT_NE(LoadRegistered<CSkillTable>(
                      SparseTableText(CSkillTable::eSki_Count).Row({{CSkillTable::eSki_ID, std::to_string(kSkill)}})),
                  nullptr);
        ASSERT_NE(
            LoadRegistered<CSkillInfoTable>(
                SparseTableText(CSkillInfoTable::eSki_Count).Row({{CSkillInfoTable::eSki_ID, std::to_string(kSkill)}})),
            nullptr);
        random = std::make_shared<ScriptedRandom>();
        platform::SetRandomSource(random);
    }

    static CSkillInfoPair& Info() { return *CSkillInfoTable::Instance()->GetPair(kSkill); }
    static CSkillPair& Skill() { return *CSkillTable::Instance()->GetPair(kSkill); }

    std::shared_ptr<AttackMonster> Fighter(uint64_t uId, int32_t nHp = 100) {
        auto monster = std::make_shared<AttackMonster>(uId);
        monster->m_formulardata = std::make_shared<CFormularData>();
        monster->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        monster->m_formulardata->CharAttr()->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(uId));
        monster->m_formulardata->LV2(std::make_unique<CFightingLV2>());
        monster->m_formulardata->CharOtherData(std::make_unique<CCharOtherData>());
        monster->SetMaxHp(100);
        monster->SetHp(nHp);
        monster->m_ent = Model("mdl_fighter" + std::to_string(uId), eDynamicEntity, false, monster);
        LoadAll();
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        return monster;
    }
    static void SetLV2(CBiology& creature, enumFightingLV2 eType, int32_t nValue) {
        DataWeight::SingleUnion value;
        value._lVal = nValue;
        creature.GetFormularData()->LV2()->UpdateSingleData(eType, value, DataWeight::DataFlag_Base, true);
    }
    static CCharOtherData& Other(CBiology& creature) { return *creature.GetFormularData()->CharOtherData(); }
    static void Cast(CBiology& creature, int64_t lSkillID = kSkill) {
        creature.m_SkillCastInfo = std::make_shared<SkillCastInfo>();
        creature.m_SkillCastInfo->uSkillID = lSkillID;
    }
    // A fresh attack of the attacker on the target, started at fTime.
    static std::shared_ptr<AttackState> Attack(const std::shared_ptr<CBiology>& attacker,
                                               const std::shared_ptr<CBiology>& target, float fTime) {
        attacker->SetTarget(target);
        if (!attacker->m_SkillCastInfo) Cast(*attacker);
        auto state = std::make_shared<AttackState>(attacker);
        state->StartCommand(fTime, StateID_BattleIng);
        return state;
    }
    static const ObjectState::TimeEvent* ExitEvent(const AttackState& state) {
        const auto exit =
            ObjectState::EventFunction::Bind(const_cast<AttackState*>(&state), &AttackState::_TimeEvent_ExitState);
        for (const auto& event : state.TimeEvents())
            if (event.fun == exit) return &event;
        return nullptr;
    }
    // Raises an animation event on the creature's relay.
    static void Raise(CBiology& creature, const std::string& strEvent, float fTime) {
        creature.GetEntity()->GetObjectHelper()->SetActionRecord(fTime, strEvent, false);
    }
    // A skill whose clip has one reaction with a feedback parameter for the
    // hit-point event.
    static void OneReaction(const std::string& strEvent = "HitPoint") {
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
    const auto state = Attack(a, b, 5.0f);
    ASSERT_EQ(a->played.size(), 1u);
    EXPECT_EQ(a->played[0], "attack");
    EXPECT_FALSE(state->m_bExitedAttackState);
}

TEST_F(AttackStateTest, AMissingSkillRowIsLoggedAndTheFirstCheckEndsTheAttack) {
    CapturedLog log;
    auto a = Fighter(11);
    auto b = Fighter(12);
    Cast(*a, 999);
    const auto state = Attack(a, b, 1.0f);
    EXPECT_TRUE(log.Contains("Can`t find skill info! ID:999 BY Skill.csv"));
    EXPECT_EQ(state->TimeEventCount(), 0);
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
        SetLV2(*b, eFightingLV2_StrickBack, 0);
        const auto state = Attack(a, b, 1.0f);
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
    a->SetBornPos(1.0f, 1.0f);
    a->SetPos(3.0f, 3.0f, 0.0f);
    SetLV2(*b, eFightingLV2_StrickBack, 500);
    Other(*b).m_nStrikeID = kSkill;
    random->ints = {100};
    const auto state = Attack(a, b, 1.0f);
    state->CheckState(1.6f, 0.1f);
    EXPECT_TRUE(Other(*b).m_bStrike);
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
    state->aimPos = platform::Vector2{4.0f, 5.0f};
    EXPECT_FALSE(state->PermitState(1.0f, StateID_BattleIng));
    EXPECT_EQ(state->m_aimStateID, StateID_Move);
    EXPECT_TRUE(state->PermitState(1.0f, StateID_Move));
}

TEST_F(AttackStateTest, APlayerIsNotStruckOutOfItsAttackButTheStrikeInterruptsItOnceHit) {
    Template("mdl_player").AddComponent<platform::Animator>();
    auto player = Actor(tEntity_Class_Player);
    player->m_ent = Model("mdl_player", eDynamicEntity, false, player);
    LoadAll();
    auto state = std::make_shared<AttackState>(player);
    EXPECT_FALSE(state->PermitCommand(1.0f, StateID_Strike));
    EXPECT_FALSE(state->m_bExitedAttackState);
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
    AttackState::StopEffect(uTimed);
    AttackState::StopEffect(uManual);
    EXPECT_EQ(uTimed, 0u);
    EXPECT_EQ(uManual, 0u);
    EXPECT_NE(effects.GetEffect(uTimedHandle), nullptr);
    const auto& asked = effects.DeletedEffects();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), uManualHandle), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), uTimedHandle), 0);
}

TEST_F(AttackStateTest, ABulletGoesToEveryLivingTargetOrTwentyUnitsAhead) {
    Info().m_strattackType = "ZiDan";
    Info().m_uflySpeed = 8;
    ASSERT_EQ(CSkillInfoTable::GetattackType(NullableText(Info().m_strattackType)), eattackType_ZiDan);
    auto a = Fighter(11);
    auto dead1 = Fighter(12, 0);
    auto dead2 = Fighter(13, 0);
    a->fillWith = {dead1, dead2};
    auto state = Attack(a, dead1, 1.0f);
    EXPECT_EQ(state->DirectPlayEffect(7, a, nullptr), 0u);
    EXPECT_TRUE(state->m_lstBulletLaunch.empty()) << "no bullet at creatures without HP";

    a->fillWith.clear();
    a->SetPos(2.0f, 2.0f, 0.0f);
    state->DirectPlayEffect(7, a, nullptr);
    ASSERT_EQ(state->m_lstBulletLaunch.size(), 1u);
    const auto& launch = state->m_lstBulletLaunch[0];
    EXPECT_EQ(launch.target.lock(), nullptr);
    const platform::Vector3 vAhead = a->GetPos() + a->GetForward() * 20.0f;
    EXPECT_FLOAT_EQ(launch.vTo.x, vAhead.x);
    EXPECT_FLOAT_EQ(launch.vTo.z, vAhead.z);
    EXPECT_FLOAT_EQ(launch.fSpeed, 8.0f);
    EXPECT_TRUE(launch.bPlaySound);
}

// ---- Hit points --------------------------------------------------------------------------------------

TEST_F(AttackStateTest, TheNumberOfAHitPointEvent) {
    struct Case {
        const char* name;
        int32_t index;
    };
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
    ASSERT_FALSE(state->IsDoubleHit);
    Raise(*a, "HitPoint", 1.2f);
    EXPECT_EQ(state->HitPointCount(), 1);
    EXPECT_EQ(a->fills, 1);
    Raise(*a, "HitPoint", 1.4f);
    EXPECT_EQ(state->DoubleHitIndex, 2);
    EXPECT_EQ(state->HitPointCount(), 1) << "the second hit point deals nothing";
    EXPECT_EQ(a->fills, 1);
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
        Skill().m_lstAction.assign(c.actions, 1);
        auto a = Fighter(11);
        auto b = Fighter(12);
        auto c2 = Fighter(13);
        a->fillWith = {b, c2};
        const auto state = Attack(a, b, 1.0f);
        state->IsDoubleHit = true;
        Raise(*a, "HitPoint", 1.2f);
        ASSERT_EQ(a->fills, 1);
        if (c.targetDies) b->SetHp(0);
        Raise(*a, "HitPoint", 1.4f);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(a->fills, 1) << "no targets, no damage";
    }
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
    a->m_Targets_FormularData = {b->GetFormularData()};
    auto itemSkill = std::make_shared<CSkillData>();
    bool bApplied = false;
    state->ApplyPassive(bApplied, itemSkill, false, nullptr);
    EXPECT_TRUE(bApplied) << "the hit point does not try it a second time";
    EXPECT_TRUE(itemSkill->m_bSecKill);

    // Without target fight data the passive is not looked at.
    a->m_Targets_FormularData.clear();
    auto fresh = std::make_shared<CSkillData>();
    bool bFresh = false;
    state->ApplyPassive(bFresh, fresh, false, nullptr);
    EXPECT_FALSE(bFresh);
    EXPECT_FALSE(fresh->m_bSecKill);
}

TEST_F(AttackStateTest, AChainOfThreeOneMemberGroupsLeavesOnlyTheLastMemberAsTarget) {
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>());
    ASSERT_NE(LoadRegistered<CSpecialPassiveTable>(
                  SparseTableText(CSpecialPassiveTable::eSpe_SkillInfoID + 1)
                      .Row({{CSpecialPassiveTable::eSpe_ID, "9"},
                            {CSpecialPassiveTable::eSpe_PassiveConditionType, "BaiFenBiJiLv"},
                            {CSpecialPassiveTable::eSpe_PassiveConditionValue, "100"},
                            {CSpecialPassiveTable::eSpe_PassiveEffectType, "ShangDianLian"},
                            {CSpecialPassiveTable::eSpe_IsMutAttack, "True"},
                            {CSpecialPassiveTable::eSpe_PassiveEffectValue, "4"},
                            {CSpecialPassiveTable::eSpe_PassiveEffectValue2, "0.5"}})),
              nullptr);
    Skill().m_nSpecialPassiveID = 9;
    auto& fight = GameLogicManager::GetInstance().m_Fight;
    fight = std::make_shared<Fight>();
    fight->Init({});
    auto a = Fighter(11);
    auto b = Fighter(12);
    auto c = Fighter(13);
    auto d = Fighter(14);
    auto e = Fighter(15);
    float fx = 0.0f;
    for (const auto& creature : {b, c, d, e}) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->OnlyID(creature->GetUId());
        member->Flag(eCamp_Bule);
        member->PhalanxPoint({fx, 0.0f});
        fx += 1.0f;
        fight->Phalanx()->AddMember(member);
    }
    const auto state = Attack(a, b, 1.0f);
    a->m_Targets = {b};
    a->m_Targets_FormularData = {b->GetFormularData()};
    auto itemSkill = std::make_shared<CSkillData>();
    bool bApplied = false;
    state->ApplyPassive(bApplied, itemSkill, false, nullptr);
    EXPECT_FLOAT_EQ(itemSkill->m_fRate, 0.5f);
    ASSERT_EQ(a->m_Targets.size(), 1u);
    EXPECT_EQ(a->m_Targets[0].lock(), e);
    ASSERT_EQ(a->m_Targets_FormularData.size(), 1u);
    EXPECT_EQ(a->m_Targets_FormularData[0], e->GetFormularData());
}

// ---- Statuses and skill records ---------------------------------------------------------------------

TEST_F(AttackStateTest, ASkillStatusWithChanceHundredAlwaysAppliesWithZeroNever) {
    Skill().m_nAddStatuID_Me = 0;
    Skill().m_nAddStatuID_Target = 77;
    for (const int32_t nChance : {100, 0}) {
        SCOPED_TRACE(nChance);
        Skill().m_nAddStatuRate_Target = nChance;
        for (const int32_t nDraw : {0, 50, 99}) {
            auto a = Fighter(11);
            auto b = Fighter(12);
            const auto state = Attack(a, b, 1.0f);
            random->ints = {nDraw};
            state->ProcessStatus(b, a);
            EXPECT_EQ(b->statuses.size(), nChance == 100 ? 1u : 0u) << nDraw;
        }
    }
}

TEST_F(AttackStateTest, ATableSkillAddsOnlyItsPowerItsKindBonusAndItsActCount) {
    Skill().m_nExtraWard = 40;
    Skill().m_nExtraMiss = 30;
    Skill().m_fSkillPowerStartNum = 1.5f;
    Skill().m_fSkillPowerUpNum = 0.1f;
    Skill().m_eSkillType = eSkill_Type::eType_WaiGong;
    Skill().m_lstAction = {1, 2, 3};
    CSkillData record;
    record.m_fSkillDamPer = 0.0f;
    AttackState::CheckSkillDataByID(record, kSkill, 3);
    EXPECT_EQ(record.m_nExtraAtt, 0);
    EXPECT_EQ(record.m_nExtraWard, 0);
    EXPECT_EQ(record.m_nExtraDodge, 0);
    EXPECT_EQ(record.m_nExtraDam, 0);
    EXPECT_GT(record.m_fSkillDamPer, 0.0f);
    EXPECT_EQ(record.m_nCount, 3);

    CSkillData defender;
    AttackState::CheckSkillTargetDataByID(defender, kSkill, 3);
    EXPECT_GT(defender.m_nExtraWard, 0) << "the defender's record takes the row's extra values";
    EXPECT_GT(defender.m_nExtraDodge, 0);
}

}  // namespace
}  // namespace tolvane::test
