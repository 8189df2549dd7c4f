/*
 * Drives monsters through a fight one call at a time and checks what reaches the HUD, the HP, the
 * turn order and the outgoing messages. Fighters are built with fight data, registered in the
 * monster manager under an id, and then found again through that id by the code being tested, for
 * example when a damage result names its attacker. The fight, the HUD list, the arena step data
 * and the message list live in shared managers, so a test sets them up before the call that reads
 * them. State changes are only recorded, which lets a test count commands without running the
 * states behind them. The death tests add a hero, two camps and the network setup, and the replay
 * tests feed arena step data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "attributes/CCharAttr.h"
#include "battle/ArenaFightMgr.h"
#include "battle/MainBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CsvManager.h"
#include "core/GameState.h"
#include "creatures/AttackState.h"
#include "creatures/CMonster.h"
#include "creatures/GameHUDMgr.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "messages/BattleRequests.h"
#include "messages/FightRecords.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/AllTableDefines.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillInfoTable.h"
#include "tables/eWeaponType.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/CreatureTestKit.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// Replaces PushCommand with a list, so a command asked for is noted and no state change follows
// from it. Tests compare counts before and after a call; a test that needs a state's own effect
// has to call that code directly, as the AttackState test does.
class RecordingMonster : public CMonster {
public:
    RecordingMonster(tEntity_Class eChild, uint64_t uId) : CMonster(eChild, uId, true) {}
    void PushCommand(StateID eState) override { pushed.push_back(eState); }
    int Count(StateID eState) const {
        int n = 0;
        for (StateID s : pushed) n += s == eState ? 1 : 0;
        return n;
    }
    std::vector<StateID> pushed;
};

// Gives the tests the window table, a HUD that records shown numbers, and builders for fighters,
// damage results and a fight. The death fixture below derives from it and reuses the same
// builders.
class MonsterBattleTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        test::MakeWindowTable();
        // Shown() dereferences the HUD singleton without a check, so it has to exist before a test
        // body runs.
        GameHUDMgr::Create();
    }

    // Builds a fighter and registers it under uId, which is how attackers, team members and camp
    // members are looked up later. The order of the setters matters: fight data comes first
    // because SetHp does nothing without it, and the maximum comes before the HP because SetHp
    // caps at the maximum.
    static std::shared_ptr<RecordingMonster> Fighter(uint64_t uId, int32_t nHp = 100, platform::Vector3 vPos = {},
                                                     tEntity_Class eClass = tEntity_Class_Monster) {
        auto monster = std::make_shared<RecordingMonster>(tEntity_Class_Monster, uId);
        // The C++ type and the constructor argument stay those of a monster; only the class id
        // changes. That is enough for a pet or a player to act as the attacker in the number
        // tests.
        monster->m_classId = eClass;
        monster->m_formulardata = std::make_shared<CFormularData>();
        monster->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        monster->SetMaxHp(100);
        monster->SetHp(nHp);
        monster->SetPos(vPos);
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        return monster;
    }
    // Builds one queued hit. fTime is the key time at which it falls due, nTagNum the number to
    // show, and nTagHp the HP the target has after the hit, not an amount to subtract.
    static CAttTargetDamResult Result(float fTime, uint64_t uAttacker, int16_t ucStatus, int32_t nTagNum,
                                      int32_t nTagHp) {
        CAttTargetDamResult r;
        r.fTime = fTime;
        r.result.stAttackerWho = uAttacker;
        r.result.ucStatus = ucStatus;
        r.result.stTagNum = nTagNum;
        r.result.nTagHp = nTagHp;
        return r;
    }
    // Hands out the HUD's own list by reference, so clearing it between table rows really empties
    // what the HUD recorded.
    static std::vector<GameHUDMgr::ShownNumber>& Shown() { return GameHUDMgr::getSingleton()->m_lstShown; }
    // A fight whose time manager holds the monster with three skills.
    static CTimeManger::CMember& Member(const CMonster& monster) {
        // An existing fight is kept and one is made only when there is none, so a test may add
        // members to a fight it has already set up.
        auto& fight = GameLogicManager::GetInstance().m_Fight;
        if (!fight) {
            fight = std::make_shared<Fight>();
            fight->Init({});
        }
        auto member = std::make_shared<CTimeManger::CMember>();
        member->m_nOnlyID = monster.GetUId();
        member->m_fCDTime = 1.0f;
        // Slots 0, 1 and 2 get skills 101, 102 and 103, so a test can tell from the skill id which
        // slot was picked.
        for (int32_t slot = 0; slot < 3; ++slot) {
            member->AddFightSkill(slot, 101 + slot, 1);
            member->m_lstFightSkill[static_cast<size_t>(slot)].m_fCDTime = 1.0f;
        }
        fight->TimeManger()->AddMember(member);
        // The reference stays valid only as long as the time manager holds the member, since the
        // local pointer ends here. Tests use it to set the skill index and wait flag directly.
        return *member;
    }
};

// ---- Damage queue and display --------------------------------------------------------------

TEST_F(MonsterBattleTest, NothingIsDueBeforeTheFirstKeyTime) {
    auto monster = Fighter(1);
    monster->AddDamageResult(Result(2.0f, 9, 0, 10, 90));
    monster->AddDamageResult(Result(3.0f, 9, 0, 20, 70));
    // At 1.5 neither the hit at 2.0 nor the one at 3.0 is due, so the HP must not move. The final
    // result is already known at this point: it is the last one queued, with number 20.
    monster->OnSeeDamage(1.5f, true, false);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(monster->m_lstSeeDam.size(), 2u);
    EXPECT_EQ(monster->GetHp(), 100);
    ASSERT_NE(monster->GetFinalResult(), nullptr);
    EXPECT_EQ(monster->GetFinalResult()->result.stTagNum, 20);

    // Due ones leave the queue in order; the later one waits.
    monster->OnSeeDamage(2.0f, true, false);
    // A key time equal to the current time counts as due: the hit at 2.0 is shown at 2.0 and the
    // HP becomes its 90, while the hit at 3.0 stays queued.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].nNumber, 10);
    EXPECT_EQ(monster->GetHp(), 90);
    EXPECT_EQ(monster->m_lstSeeDam.size(), 1u);
    // Shown at once, whatever the time.
    monster->OnSeeDamage(0.0f, false, true);
    EXPECT_EQ(monster->GetHp(), 70);
    EXPECT_TRUE(monster->m_lstSeeDam.empty());
    // With the queue drained there is no final result left, so callers have to expect null here.
    EXPECT_EQ(monster->GetFinalResult(), nullptr);
}

// Each row sends one hit through the queue and checks the type and number shown apart from the HP
// applied, because the two follow different rules: a status hit changes HP without a number, and
// an arena hit shows a number without changing HP.
TEST_F(MonsterBattleTest, TheNumberShownAndTheHpApplied) {
    struct Case {
        const char* name;
        bool bPetAttacker;
        bool bArena;
        int16_t ucStatus;
        int32_t nTagNum;
        FightNumberType eShown;  // FNT_NULL: nothing shown
        int32_t nShown;
        // The queued result says 60 in every row. A plain hit of 30 on 100 HP therefore ends at 60
        // and not at 70, which proves that the HP is taken from the result and not worked out from
        // the number. Rows that leave the HP alone expect 100.
        int32_t nHpAfter;
    };
    const Case cases[] = {
        {"miss keeps the HP", false, false, eFIGHT_MISS, 0, FNT_Miss, 0, 100},
        {"normal hit", false, false, 0, 30, FNT_NormalAttack, 30, 60},
        {"crit keeps its type", false, false, eFIGHT_CRITICALHIT, 30, FNT_Crit, 30, 60},
        {"block", false, false, eFIGHT_WARD, 30, FNT_ParryAttack, 30, 60},
        {"restore shows the negated number", false, false, 0, -15, FNT_Restore, 15, 60},
        {"status shows nothing but hits", false, false, eFIGHT_STATUS, 30, FNT_NULL, 0, 60},
        {"arena status never changes HP", false, true, 0, 30, FNT_NormalAttack, 30, 100},
        {"pet crit", true, false, eFIGHT_CRITICALHIT, 30, FNT_CritPetAttackMonster, 30, 60},
        {"pet hit", true, false, 0, 30, FNT_PetAttackMonsterNormal, 30, 60},
        {"pet miss counts as a hit", true, false, eFIGHT_MISS, 0, FNT_PetAttackMonsterNormal, 0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown().clear();
        auto monster = Fighter(1);
        // The id must match the attacker id in the queued result below, since the pet rows differ
        // from the others only in the class of this registered fighter.
        Fighter(9, 100, {}, c.bPetAttacker ? tEntity_Class_Pet : tEntity_Class_Player);
        monster->m_bArenaStatus = c.bArena;
        monster->m_nPosition = 12;
        // Key time 0.0 is already past when the hit is looked at with time 1.0, so it falls due in
        // a single call.
        monster->AddDamageResult(Result(0.0f, 9, c.ucStatus, c.nTagNum, 60));
        monster->OnSeeDamage(1.0f, true, false);
        if (c.eShown == FNT_NULL) {
            EXPECT_TRUE(Shown().empty());
        } else {
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0].eType, c.eShown);
            EXPECT_EQ(Shown()[0].nNumber, c.nShown);
            EXPECT_EQ(Shown()[0].uAttackerID, 9u);
            // Colour and position are checked for damage numbers only; a restore is held just to
            // its type, number and attacker.
            if (c.eShown != FNT_Restore) {
                EXPECT_EQ(Shown()[0].nColor, CC_PIAOZI_MONSTER);
                EXPECT_EQ(Shown()[0].nPosition, 12);
            }
        }
        EXPECT_EQ(monster->GetHp(), c.nHpAfter);
    }
}

// ---- HP --------------------------------------------------------------------------------------

TEST_F(MonsterBattleTest, ALongFightKeepsOnlyItsLastSixtyFourNumbers) {
    // Every pass queues one hit and shows it at once, so the queue never grows and only the HUD
    // list is under test.
    auto monster = Fighter(1);
    for (int32_t n = 1; n <= 100; ++n) {
        monster->AddDamageResult(Result(0.0f, 9, 0, n, 1000 - n));
        monster->OnSeeDamage(0.0f, false, true);
    }
    // Of the numbers 1 to 100 the oldest 36 are dropped, leaving 37 to 100, which is 64 entries in
    // their original order.
    ASSERT_EQ(Shown().size(), 64u);
    EXPECT_EQ(Shown().front().nNumber, 37);
    EXPECT_EQ(Shown().back().nNumber, 100);
}

TEST_F(MonsterBattleTest, SetHpCapsAtTheMaximumButHasNoLowerBound) {
    auto monster = Fighter(1);
    monster->SetHp(150);
    EXPECT_EQ(monster->GetHp(), 100);
    // The attribute must hold the same capped value as GetHp, so the two views of the HP cannot
    // drift apart.
    EXPECT_EQ(monster->GetFormularData()->GetCharAttr(eCharAttr_HP), 100);
    // A negative value is kept as it is and counts as dead. Callers that need a floor of zero have
    // to apply it themselves, as the poison path in the next test does.
    monster->SetHp(-5);
    EXPECT_EQ(monster->GetHp(), -5);
    EXPECT_TRUE(monster->IsDied());
    CMonster bare(tEntity_Class_Monster, 2, true);
    bare.SetHp(50);  // no fight data: nothing
    EXPECT_EQ(bare.GetHp(), 0);
}

TEST_F(MonsterBattleTest, PoisonLowersTheHpToNoLessThanZeroAndShowsTheWholeValue) {
    auto monster = Fighter(1, 20);
    // 20 HP less 30 poison would be -10, and the HP stops at 0. The number shown is still the full
    // 30, not the 20 that were actually lost.
    monster->ShowZhongDuFlag(30);
    EXPECT_EQ(monster->GetHp(), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].eType, FNT_ZhongDu);
    EXPECT_EQ(Shown()[0].nNumber, 30);
    // Zero poison adds no entry, so the list still holds only the first number.
    monster->ShowZhongDuFlag(0);
    EXPECT_EQ(Shown().size(), 1u);
}

// ---- Battle moves ----------------------------------------------------------------------------

TEST_F(MonsterBattleTest, OnTheBornPositionBattlingComesBackInTheSameFrameElseHalfASecondLater) {
    // The fighter starts exactly on its born position, whose two arguments are x and z. With no
    // way to go, the battling command is pushed within the call itself.
    auto monster = Fighter(1, 100, {2, 0, 3});
    monster->SetBornPos(2.0f, 3.0f);
    monster->MoveToBornPos(1.0f, 0.0f);
    EXPECT_EQ(monster->Count(StateID_BattleIng), 1);
    EXPECT_FALSE(monster->m_bStartEndAttack);

    monster->SetPos(platform::Vector3{5, 0, 5});
    monster->MoveToBornPos(1.0f, 0.0f);
    // The position is set at once; only the command is delayed. The count is therefore still 1
    // right after the call.
    EXPECT_FLOAT_EQ(monster->GetPos().x, 2.0f);
    EXPECT_FLOAT_EQ(monster->GetPos().z, 3.0f);
    EXPECT_EQ(monster->Count(StateID_BattleIng), 1);
    // The steps of 0.3 and 0.2 add up to the half second: nothing after the first, the command
    // after the second. The later update proves that the wait fires once and is not started again.
    monster->Update(1.0f, 0.3f);
    EXPECT_EQ(monster->Count(StateID_BattleIng), 1);
    monster->Update(1.3f, 0.2f);
    EXPECT_EQ(monster->Count(StateID_BattleIng), 2);
    monster->Update(1.5f, 0.5f);
    EXPECT_EQ(monster->Count(StateID_BattleIng), 2);
}

TEST_F(MonsterBattleTest, AFastSecondAttackHappensOnceAndTheNextRestoreEndsIt) {
    auto monster = Fighter(1);
    auto row = std::make_shared<CMonsterPair>();
    // The second attack takes its skill from this row, so the row has to be in place before
    // RestoreBattling.
    row->m_lstSkillID->assign({0});
    monster->m_MonsterInfo = row;
    monster->SetFastPlaySpeed(2.0f);
    // With a fast play speed set, the first restore casts again instead of ending the turn, and
    // both flags go up. The second restore finds the attack done, clears the flags and the speed,
    // and lets go of the cast record.
    monster->RestoreBattling(0.0f, 0.0f);
    EXPECT_TRUE(monster->HasDoneSecondAttack());
    EXPECT_TRUE(monster->FastSecondAttack());
    ASSERT_TRUE(monster->m_SkillCastInfo);  // the row's first skill was cast
    monster->RestoreBattling(0.0f, 0.0f);
    EXPECT_FALSE(monster->FastSecondAttack());
    EXPECT_FALSE(monster->HasDoneSecondAttack());
    EXPECT_FLOAT_EQ(monster->m_fFastPlaySpeed, 0.0f);
    EXPECT_FALSE(monster->m_SkillCastInfo);
}

// ---- Cast records -------------------------------------------------------------------------------

// A cast reads its record all through the attack: a new cast must find no
// trace of the last one (a combo's follow-up, its results, its positions),
// and a record that something still holds must not change under it.
TEST_F(MonsterBattleTest, EachCastStartsFromAFreshRecordAndARecordStillHeldIsLeftAlone) {
    auto monster = Fighter(1, 100, {2, 0, 3});
    auto target = Fighter(2);
    // Fills four fields that a plain new cast leaves empty, so any one of them carried over into
    // the next record is caught by expectFresh.
    const auto dirty = [](SkillCastInfo& cast) {
        cast.m_nComboeSkillID = 7;
        cast.m_fBeginTime = 5.0f;
        cast.m_listResult.push_back(std::make_shared<CAttTargetResult>());
        cast.vlstMultiPos.Set(1, {platform::Vector3{1, 0, 1}});
    };
    const auto expectFresh = [](const SkillCastInfo& cast, int64_t lSkillID, uint32_t uLevel, uint64_t uTarget) {
        EXPECT_EQ(cast.uSkillID, lSkillID);
        EXPECT_EQ(cast.uSkillLevel, uLevel);
        EXPECT_EQ(cast.uTargetID, uTarget);
        EXPECT_EQ(cast.m_nComboeSkillID, 0);
        EXPECT_FLOAT_EQ(cast.m_fBeginTime, 0.0f);
        EXPECT_TRUE(cast.m_listResult.empty());
        EXPECT_EQ(cast.vlstMultiPos.Count(), 0);
    };

    monster->SetTarget(target);
    monster->PushSkill(101, 3);
    ASSERT_TRUE(monster->m_SkillCastInfo);
    // The target id 2 is that of the fighter set as target. The cast position below is the
    // caster's own place, not the target's.
    expectFresh(*monster->m_SkillCastInfo, 101, 3, 2);
    EXPECT_FLOAT_EQ(monster->m_SkillCastInfo->vCastPos.x, 2.0f);
    EXPECT_FLOAT_EQ(monster->m_SkillCastInfo->vCastPos.z, 3.0f);

    dirty(*monster->m_SkillCastInfo);
    // Clearing the target has to show in the next record as kNoTarget; a leftover 2 would mean the
    // old record's target came through.
    monster->SetTarget(nullptr);
    monster->PushSkill(102, 1);
    expectFresh(*monster->m_SkillCastInfo, 102, 1, SkillCastInfo::kNoTarget);

    // A bullet in flight holds the record of its cast.
    const std::shared_ptr<SkillCastInfo> held = monster->m_SkillCastInfo;
    dirty(*held);
    monster->PushSkill(103, 1);
    // A second owner forces a different record. The old one must keep skill 102, its follow-up 7
    // and its single result, or a bullet would change its skill in flight.
    EXPECT_NE(monster->m_SkillCastInfo, held);
    expectFresh(*monster->m_SkillCastInfo, 103, 1, SkillCastInfo::kNoTarget);
    EXPECT_EQ(held->uSkillID, 102);
    EXPECT_EQ(held->m_nComboeSkillID, 7);
    EXPECT_EQ(held->m_listResult.size(), 1u);

    // A record the fight is done with serves another creature's next cast.
    dirty(*monster->m_SkillCastInfo);
    monster->RestoreBattling(0.0f, 0.0f);
    EXPECT_FALSE(monster->m_SkillCastInfo);
    auto other = Fighter(3);
    other->SetTarget(monster);
    other->PushSkill(104, 2);
    ASSERT_TRUE(other->m_SkillCastInfo);
    // The target is 1 because the first monster is now the one aimed at. The dirt left in its
    // released record must not show up here, whichever record this cast was given.
    expectFresh(*other->m_SkillCastInfo, 104, 2, 1);
}

// ---- Turn order --------------------------------------------------------------------------------

TEST_F(MonsterBattleTest, TurnOrderQuestionsNeedTheMonstersMember) {
    auto monster = Fighter(1);
    // Without a fight there is no member to ask, and the answer is skill 0.
    EXPECT_EQ(monster->GetNextSkillID(false), 0);
    monster->SetWaitUseSkill(false);  // no fight: nothing

    CTimeManger::CMember& member = Member(*monster);
    member.m_nAttSkillIndex = 0;
    member.m_bWaitUseSkill = true;
    // From index 0 the next skill is slot 1, which is 102. Asking with false only looks ahead: the
    // index stays at 0, so the question can be repeated.
    EXPECT_EQ(monster->GetNextSkillID(false), 102);
    EXPECT_EQ(member.m_nAttSkillIndex, 0);
    // Ending the wait clears the member's flag and also gives the time manager a wait of half a
    // second, so the call affects the whole turn order and not just this monster.
    monster->SetWaitUseSkill(false);
    EXPECT_FALSE(member.m_bWaitUseSkill);
    EXPECT_FLOAT_EQ(GameLogicManager::GetInstance().m_Fight->TimeManger()->GetWaitTime(), 0.5f);
    member.m_nAttSkillIndex = 2;
    monster->ClearAttIndex();
    EXPECT_EQ(member.m_nAttSkillIndex, 0);
}

// ---- Death ---------------------------------------------------------------------------------------

class MonsterDeathTest : public MonsterBattleTest {
protected:
    // Sets up one unit on each side: own with id 1 in the red camp, standing for hero 500, and
    // rival with id 21 in the blue one. The fight has to exist before Place, which dereferences
    // it, and the hero is added under the same id that own carries in m_lHeroMonsterID, the link
    // by which a unit's death reaches its hero.
    void SetUp() override {
        MonsterBattleTest::SetUp();
        test::MakeWindowTable();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        hero = test::AddServerHero(test::HeroRecord(500, 12));
        auto& fight = GameLogicManager::GetInstance().m_Fight;
        fight = std::make_shared<Fight>();
        fight->Init({});
        own = Fighter(1);
        own->m_lHeroMonsterID = 500;
        rival = Fighter(21);
        Place(1, eCamp_Red, 0, 0);
        Place(21, eCamp_Bule, 0, 0);
    }
    // Enters a fighter in both the line-up and the time manager of the fight under the same id.
    // The line-up decides whether a side is empty, and the time manager holds the turn order.
    static void Place(uint64_t uId, eCampFlag eCamp, float x, float y) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->OnlyID(uId);
        member->Flag(eCamp);
        member->PhalanxPoint({x, y});
        GameLogicManager::GetInstance().m_Fight->Phalanx()->AddMember(member);
        auto timed = std::make_shared<CTimeManger::CMember>();
        timed->m_nOnlyID = uId;
        timed->AddFightSkill(0, 101, 1);
        timed->m_lstFightSkill[0].m_fCDTime = 1.0f;
        GameLogicManager::GetInstance().m_Fight->TimeManger()->AddMember(timed);
    }
    // Counts death requests by message type, so other messages in the list do not disturb the
    // result.
    static int SentDeaths() {
        int n = 0;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            n += std::dynamic_pointer_cast<Msg_C_S_ReqHeroDie>(msg) ? 1 : 0;
        return n;
    }

    std::shared_ptr<CHero> hero;
    std::shared_ptr<RecordingMonster> own;
    std::shared_ptr<RecordingMonster> rival;
};

TEST_F(MonsterDeathTest, AnOwnHeroUnitDyingInANormalFightIsReportedOnceAndMarkedDead) {
    // The timer carries the id of own, 1, and must be in the list before the death so that it can
    // be marked.
    auto timer = std::make_shared<CFightMonsterFightTime>(1, 0);
    ServerFightMgrEx::Instance().m_lstFightTime = {timer};
    own->OnDead();
    // Dying twice is deliberate: the one message expected below shows that the second call does
    // not report again.
    own->OnDead();
    EXPECT_EQ(SentDeaths(), 1);
    EXPECT_TRUE(hero->Die());
    EXPECT_EQ(own->m_nTotalCount, 0);
    EXPECT_TRUE(ServerFightMgrEx::Instance().m_dicDieHero.empty());
    EXPECT_TRUE(timer->m_bDie) << "the fight's timers know the unit is gone";
    // The red side is empty: the fight ended as lost.
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_Los);
}

TEST_F(MonsterDeathTest, InAServerRunFightTheDeadHeroUnitIsRecordedInstead) {
    test::SetCartFight(true);
    own->OnDead();
    own->OnDead();
    EXPECT_EQ(SentDeaths(), 0);
    ASSERT_EQ(ServerFightMgrEx::Instance().m_dicDieHero.size(), 1u);
    // The record is keyed by the hero's id 500, not by the unit's id 1.
    EXPECT_EQ(ServerFightMgrEx::Instance().m_dicDieHero.begin()->first, 500);
    EXPECT_TRUE(hero->Die());
    // The red side is empty here too, yet the fight stays open: in this kind of fight a local
    // death does not decide the outcome.
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_None);
}

// A normal fight always asks for verification, so the role never runs it
// on the server: the last rival's death ends it here.
TEST_F(MonsterDeathTest, TheLastRivalEndsANormalFightAndADeadFighterEndsNothingTwice) {
    auto role = InstallMainRole({});
    role->SetIsOpenServerFight(true);
    auto second = Fighter(22);
    // The second rival stands on its own point beside the first, so the blue side counts two
    // members and the first death leaves one.
    Place(22, eCamp_Bule, 1, 0);
    rival->OnDead();
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_None) << "a rival is left";
    second->OnDead();
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_Win);
    // A second death of the same fighter finds no member and ends nothing.
    GameLogicManager::GetInstance().m_Fight->EndFlag(eWinOrLos_None);
    second->OnDead();
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_None);
    // The rivals have no hero unit behind them, so their deaths send no request.
    EXPECT_EQ(SentDeaths(), 0);
}

TEST_F(MonsterDeathTest, ATournamentFightIsNeitherReportedNorEndedByADeath) {
    test::SetTournFight(true);
    own->OnDead();
    rival->OnDead();
    EXPECT_EQ(SentDeaths(), 0);
    // The hero stays alive in the player's own data although its unit fell.
    EXPECT_FALSE(hero->Die());
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_None);
    // The dead rival still leaves the line-up; only the reporting and the ending are held back.
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->Phalanx()->GetBuleCount(), 0);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// ---- Poison numbers of replayed fights ------------------------------------------------------

TEST_F(MonsterBattleTest, AfterASkillTheNextArenaStepsPoisonShowsOnItsPositions) {
    test::SetArenaFight(test::TableWindow<ArenaLogic>(), true);
    // Skills are cast only with the skill-info table there (empty here).
    AllTableDefines::RegisteAllTables();
    ASSERT_TRUE(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillInfoTable::kTableId));
    auto attacker = Fighter(1);
    auto own = Fighter(2, 100);
    auto rival = Fighter(21, 100);
    ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
    // The first argument is the position, the second the fighter id. Own positions start at 1 and
    // rival ones at 11, and the poison arrays are read by position: index 1 of the hero array is
    // position 2, index 0 of the monster array is position 11.
    arena.AddTeamMember(2, 2);
    arena.AddTeamMember(11, 21);
    auto data = std::make_shared<SArenaFightData>();
    data->sFightDetail.resize(2);
    data->sFightDetail[0].nFightTime = 1;
    data->sFightDetail[1].nFightTime = 1;
    // The 12 falls on own: 100 less 12 leaves 88. In the array below, the 5 falls on rival,
    // leaving 95, while the 9 belongs to a position with nobody on it and is dropped without a
    // number.
    data->sFightDetail[1].sHeroZhongDuDam = std::array<int32_t, 5>{0, 12, 0, 0, 0};
    data->sFightDetail[1].sMonsterZhongDuDam = std::array<int32_t, 5>{5, 0, 0, 0, 9};  // position 15 is empty
    arena.m_pFightData = data;
    // The fight is at step 0 while the poison sits in step 1, so the numbers can only come from
    // the step after the current one.
    arena.m_nFightIndex = 0;
    attacker->UseSkill(0, 1, 0, false);
    EXPECT_EQ(own->GetHp(), 88);
    EXPECT_EQ(rival->GetHp(), 95);
    EXPECT_EQ(Shown().size(), 2u);

    // A step without poison values shows nothing.
    data->sFightDetail[1].sHeroZhongDuDam.reset();
    data->sFightDetail[1].sMonsterZhongDuDam.reset();
    attacker->UseSkill(0, 1, 0, false);
    EXPECT_EQ(Shown().size(), 2u);
}

// The hit of an arena-kind fight: the target takes the HP of the arena step,
// and at the fight's last step the poison of that step shows and is taken.
TEST_F(MonsterBattleTest, AfterAHitTheServersHpLandsAndTheLastStepsPoisonShows) {
    test::SetArenaFight(test::TableWindow<ArenaLogic>(), true);
    auto attacker = Fighter(1, 100);
    auto own = Fighter(2, 100);
    auto rival = Fighter(21, 100);
    AttackState hit(attacker);
    // The arena manager gets no team members in this test; position 1 is known only to the
    // server-fight manager, so the poison can reach own only by way of that line-up.
    ServerFightMgrEx::Instance().AddTeamMember(1, 2);
    ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
    auto data = std::make_shared<SArenaFightData>();
    data->sFightDetail.resize(2);
    data->sFightDetail[0].nFightTime = 1;
    data->sFightDetail[1].nFightTime = 1;
    data->sFightDetail[1].sHeroZhongDuDam = std::array<int32_t, 5>{6, 0, 0, 0, 0};
    arena.m_pFightData = data;

    // A step with a next one: only the server's HP.
    arena.m_nFightIndex = 0;
    // The HP the server gave for this hit, which the hit point then applies. Step 0 still has a
    // step after it, so no poison is shown yet.
    rival->SetAttackHP(70);
    hit.HitPointEffectPorcess_SingleTarget(rival, 0, attacker);
    EXPECT_EQ(rival->GetHp(), 70);
    EXPECT_TRUE(Shown().empty());

    // The last step: its poison shows through the server-fight line-up.
    arena.m_nFightIndex = 1;
    rival->SetAttackHP(0);
    hit.HitPointEffectPorcess_SingleTarget(rival, 0, attacker);
    EXPECT_EQ(rival->GetHp(), 70) << "no HP from the server keeps the HP";
    // Index 0 of the hero array is position 1, which is own: 100 less 6 leaves 94. Only this one
    // number is shown.
    EXPECT_EQ(own->GetHp(), 94);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].eType, FNT_ZhongDu);
}

// What a fighter asks its body to play: the weapon variant of the clip for
// a monster whose row carries an equipment model (any side) and, in the
// arena kinds, for every monster; the plain clip otherwise. The variant
// comes from the row's weapon kind when no hero unit stands behind it.
TEST_F(MonsterBattleTest, AFighterAsksForItsWeaponsVariantOfTheClip) {
    struct Case {
        const char* what;
        int32_t nEquipResID;
        bool bArena;
        bool bFight;
        const char* action;
        bool bComb;
        const char* weapon;
    };
    const Case cases[] = {
        {"an armed monster stands with its sword", 7, false, true, "stand", false, "_sword"},
        {"an armed monster's combo attack", 7, false, true, "attack", true, "_sword_comb"},
        {"outside the fight state no variant", 7, false, false, "stand", false, ""},
        {"an unarmed monster plays the plain clip", 0, false, true, "stand", false, ""},
        {"in an arena fight every monster", 0, true, true, "stand", false, "_sword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for every row, so the arena flag of one row cannot leak into the next. The same
        // holds for the game state below.
        test::SetArenaFight(test::TableWindow<ArenaLogic>(), c.bArena);
        GameMain::GetInstance().SwitchGameState(c.bFight ? eGameState::eFight : eGameState::eGame);
        auto monster = Fighter(31);
        monster->m_MonsterInfo = std::make_shared<CMonsterPair>();
        monster->m_MonsterInfo->m_nEquipResID = c.nEquipResID;
        // Every row has the same weapon kind, so an empty variant comes from the missing equipment
        // model or the game state, not from a missing weapon. The arena row shows the reverse: no
        // equipment model, yet the variant is given.
        monster->m_MonsterInfo->m_nWeaponKind = eWeaponType_Jian;
        AnimationAction action;
        action.m_strFull = c.action;
        monster->SyncAction(action, c.bComb);
        EXPECT_EQ(action.m_strWeapon, c.weapon);
    }
}

TEST_F(MonsterBattleTest, AStrikeReactionWaitsForTheModel) {
    auto monster = Fighter(3);
    // Aiming at a bone has to be harmless while there is no entity to aim with.
    monster->AimBone(eComponent_SkinMesh_hand, EB_hand_r);
    AnimationAction action;
    bool bCalled = false;
    action.m_EventCallBack = [&bCalled](AnimationAction&) { bCalled = true; };
    monster->Strike(action);
    // The callback must not run as long as there is no model; the null entity below confirms that
    // this is the case being tested.
    EXPECT_FALSE(bCalled);
    EXPECT_EQ(monster->GetEntity(), nullptr);
}

}  // namespace
}  // namespace tolvane::test
