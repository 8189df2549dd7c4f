/*
 * Checks how a creature picks skill targets, finds a point to fight from, orders balance
 * candidates and answers fight commands. The fixture puts a new Fight into GameLogicManager for
 * each test and drops it afterwards. Target tests fill two shared places: GameMonsterMgr, which
 * turns ids into creatures, and the Fight's phalanx, which holds bare ids by camp and grid point.
 * FillTargets joins the two, and its result is read back as ids, because a creature holds its
 * targets through weak references.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "attributes/CCharAttr.h"
#include "creatures/CBiologyCanBlance.h"
#include "creatures/CMonster.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/Fight.h"
#include "scene/AStar.h"
#include "scene/TerrainBlocks.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane::test {
namespace {

// A monster that records the commands pushed to it.
class RecordingMonster : public CMonster {
public:
    RecordingMonster(tEntity_Class eChild, uint64_t uId) : CMonster(eChild, uId, true) {}
    // Does not call the base version, so a command is written down here and nothing more happens
    // to it.
    void PushCommand(StateID eState) override { pushed.push_back(eState); }
    int Count(StateID eState) const {
        int n = 0;
        for (StateID s : pushed) n += s == eState ? 1 : 0;
        return n;
    }
    std::vector<StateID> pushed;
};

class CreatureFightTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        // Must be in place before Phalanx() or Place() is used, since both go through m_Fight
        // without a null check.
        GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
    }
    void TearDown() override {
        // The manager is a singleton, so a Fight left here would outlive the test together with
        // its formation.
        GameLogicManager::GetInstance().m_Fight.reset();
        CreatureTest::TearDown();
    }

    static CPhalanx& Phalanx() { return *GameLogicManager::GetInstance().m_Fight->Phalanx(); }

    // A registered fighter with fight data and full HP at the position.
    std::shared_ptr<RecordingMonster> Fighter(uint64_t uId, int32_t nHp = 100, platform::Vector3 vPos = {},
                                              tEntity_Class eChild = tEntity_Class_Monster) {
        auto monster = std::make_shared<RecordingMonster>(eChild, uId);
        monster->m_formulardata = std::make_shared<CFormularData>();
        monster->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        monster->SetMaxHp(100);
        // The maximum stays 100 whatever nHp is; an nHp of 0 makes the dead fighter that several
        // tests need.
        monster->SetHp(nHp);
        monster->SetPos(vPos);
        // Registration lets a test call Fighter(21) and ignore the result: the creature is found
        // again by its id.
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        return monster;
    }
    // Puts the id into the formation at the grid point.
    static void Place(uint64_t uId, eCampFlag eCamp, float x, float y) {
        // A member carries an id and no creature, so the formation can name an id that was never
        // registered.
        auto member = std::make_shared<CPhalanx::CMember>();
        member->OnlyID(uId);
        member->Flag(eCamp);
        member->PhalanxPoint({x, y});
        Phalanx().AddMember(member);
    }
    // A target that no longer exists is listed as 0, an id no fighter here has, so the comparison
    // fails instead of reading through null.
    static std::vector<uint64_t> TargetIds(const CBiology& creature) {
        std::vector<uint64_t> ids;
        for (const auto& target : creature.Targets()) {
            const auto t = target.lock();
            ids.push_back(t ? t->GetUId() : 0);
        }
        return ids;
    }

    // Passed by address where FillTargets needs a skill row; its content stays at the defaults,
    // and a null row is a case of its own.
    CSkillInfoPair skill;
};

// ---- Targets ------------------------------------------------------------------------------

TEST_F(CreatureFightTest, AllEnemiesFromARedCasterAreTheBlueMembersInFormationOrderDeadOnesKept) {
    auto caster = Fighter(1);
    caster->m_lHeroMonsterID = 500;  // an own hero unit stands on the red side
    Place(1, eCamp_Red, 0, 0);
    Fighter(21);
    Fighter(22, 0);  // dead, still listed
    Place(22, eCamp_Bule, 0, 0);
    Place(99, eCamp_Bule, 0, 1);  // no creature behind it
    Place(21, eCamp_Bule, 1, 0);
    caster->FillTargets(eSkilObjectType_DiFangQuanTi, &skill, 0, 0, 0, 0, nullptr);
    // Fighter 21 was created before 22 but comes second, so the order is that of the formation,
    // not of creation or id. Id 99 stands between them and leaves no gap or null entry.
    EXPECT_EQ(TargetIds(*caster), (std::vector<uint64_t>{22, 21}));
    EXPECT_EQ(caster->Targets_FormularData().size(), 2u);
    // The fight data list runs parallel to the targets: index 1 is fighter 21 in both.
    EXPECT_EQ(caster->Targets_FormularData()[1], GameMonsterMgr::GetInstance().Get(21)->GetFormularData());

    // The caster is the one red member, so its own side is itself. The two blue ids from the
    // previous fill are gone.
    caster->FillTargets(eSkilObjectType_WoFangQuanTi, &skill, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(TargetIds(*caster), (std::vector<uint64_t>{1}));
}

// Uses the same hero id as the red monster caster above, which got the blue list. The class alone
// turns the answer round: the boss gets fighter 1, not 21.
TEST_F(CreatureFightTest, ABossChildIsNeverAskedItsSideAndTakesTheRedList) {
    auto boss = Fighter(3, 100, {}, tEntity_Class_Boss);
    boss->m_lHeroMonsterID = 500;  // would answer red if asked
    Fighter(1);
    Place(1, eCamp_Red, 0, 0);
    Fighter(21);
    Place(21, eCamp_Bule, 0, 0);
    boss->FillTargets(eSkilObjectType_DiFangQuanTi, &skill, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(TargetIds(*boss), (std::vector<uint64_t>{1}));
}

TEST_F(CreatureFightTest, OneTargetSkillsPreferTheCurrentTargetAndFillsStartEmpty) {
    auto caster = Fighter(1);
    auto current = Fighter(2);
    auto other = Fighter(3);
    caster->m_Targets.push_back(other);  // stale from an earlier skill
    caster->SetTarget(current);
    // Fighter 2 is the current target and 3 is passed in. The result {2} shows that the passed one
    // is just a fallback and that the stale 3 was cleared.
    caster->FillTargets(eSkilObjectType_DiFangDanTi, &skill, 0, 0, 0, 0, other);
    EXPECT_EQ(TargetIds(*caster), (std::vector<uint64_t>{2}));

    caster->SetTarget(nullptr);
    caster->FillTargets(eSkilObjectType_WoFangDanTi, &skill, 0, 0, 0, 0, other);
    EXPECT_EQ(TargetIds(*caster), (std::vector<uint64_t>{3}));
    // All enemies with a given target take only that one.
    caster->FillTargets(eSkilObjectType_DiFangQuanTi, &skill, 0, 0, 0, 0, current);
    EXPECT_EQ(TargetIds(*caster), (std::vector<uint64_t>{2}));
    // An unknown type and a missing skill row: empty, and no row leaves the
    // lists as they were.
    caster->FillTargets(7, &skill, 0, 0, 0, 0, current);
    EXPECT_TRUE(caster->Targets().empty());
    // The unknown type has just emptied the list, so an entry is added to show that a null skill
    // row returns before anything is cleared.
    caster->m_Targets.push_back(other);
    caster->FillTargets(eSkilObjectType_DiFangDanTi, nullptr, 0, 0, 0, 0, current);
    EXPECT_EQ(TargetIds(*caster), (std::vector<uint64_t>{3}));
}

TEST_F(CreatureFightTest, TheNearestSelectableTargetSkipsServerIdsAndDeadOnesAndKeepsTheEarlierOnTies) {
    auto self = Fighter(1, 100, {0, 0, 0});
    auto server = Fighter(10000000, 100, {1, 0, 0});
    auto dead = Fighter(4, 0, {1, 0, 0});
    auto far = Fighter(5, 100, {3, 0, 0});
    auto tieFirst = Fighter(6, 100, {0, 0, 2});
    auto tieSecond = Fighter(7, 100, {2, 0, 0});
    self->m_Targets = {server, dead, far};
    // The server creature and the dead one are both 1 away and still lose to the one at distance
    // 3, so unselectable targets drop out before distances count.
    EXPECT_EQ(self->FindNearestTargetInTargets(), far);
    self->m_Targets = {server, far, tieFirst, tieSecond};
    // (0, 0, 2) and (2, 0, 0) are both 2 away. Only a strictly nearer target may replace the pick,
    // so the earlier entry stays.
    EXPECT_EQ(self->FindNearestTargetInTargets(), tieFirst);
    self->m_Targets = {server, dead};
    EXPECT_EQ(self->FindNearestTargetInTargets(), nullptr);
    EXPECT_FALSE(server->CanBeSelected());
}

TEST_F(CreatureFightTest, TheNearestAttackerMustAimAtTheAttackedOne) {
    auto attacked = Fighter(1, 100, {0, 0, 0});
    auto near = Fighter(2, 100, {1, 0, 0});
    auto aiming = Fighter(3, 100, {2, 0, 0});
    auto aimingFar = Fighter(4, 100, {3, 0, 0});
    aiming->SetTarget(attacked);
    aimingFar->SetTarget(attacked);
    std::vector<std::shared_ptr<CBiology>> attackers{aimingFar, near, aiming};
    // Fighter 2 is nearest at distance 1 but aims at nobody. Of the two that aim, 3 at distance 2
    // beats 4 at distance 3, although 4 comes first in the list.
    EXPECT_EQ(CBiology::GetNearesetBiologyInAttacker(attacked, attackers), aiming);
    EXPECT_EQ(CBiology::GetNearesetBiologyInAttacker(nullptr, attackers), nullptr);
}

TEST_F(CreatureFightTest, TargetListQueries) {
    auto self = Fighter(1);
    auto a = Fighter(2);
    auto b = Fighter(3, 0);
    // With no targets at all the answer is false, so it can't be read as "nothing left to hit".
    EXPECT_FALSE(self->IsTargetDie());
    EXPECT_TRUE(self->AddElementToTarget(b));
    EXPECT_FALSE(self->AddElementToTarget(b));
    EXPECT_FALSE(self->AddElementToTarget(nullptr));
    // Adding a single target leaves the fight data list alone, unlike FillTargets, so the two
    // lists can differ in length.
    EXPECT_TRUE(self->Targets_FormularData().empty());
    EXPECT_TRUE(self->IsTargetDie());
    self->AddElementToTarget(a);
    // One living target is enough to turn the answer back, even with the dead one still listed.
    EXPECT_FALSE(self->IsTargetDie());
    EXPECT_TRUE(self->TargetsContainsBiology(a));
}

// ---- Standing points --------------------------------------------------------------------

TEST_F(CreatureFightTest, TryBattleGivesAPointAtTheAttackDistanceFromTheStriker) {
    auto self = Fighter(1, 100, {0, 0, 0});
    auto striker = Fighter(2, 100, {4, 0, 0});
    struct Case {
        float fAttackDis;
        bool bResult;
        float x;
    };
    // The fighters are 4 apart on x. A distance of 1 gives the point 1 short of the striker on the
    // near side, 4 - 1 = 3.
    const Case cases[] = {
        {4.0f, false, 9.0f},  // as far as now: untouched
        {5.0f, false, 9.0f},
        {1.0f, true, 3.0f},
        {-1.0f, true, 4.0f},  // the striker's own position
    };
    for (const Case& c : cases) {
        // Starts at 9, a value no case computes, so an untouched position can be told from a
        // written one.
        platform::Vector3 pos{9.0f, 0.0f, 9.0f};
        EXPECT_EQ(self->TryBattle(striker, c.fAttackDis, pos), c.bResult) << c.fAttackDis;
        EXPECT_FLOAT_EQ(pos.x, c.x) << c.fAttackDis;
        EXPECT_FLOAT_EQ(pos.z, c.bResult ? 0.0f : 9.0f) << c.fAttackDis;
    }
    platform::Vector3 pos;
    EXPECT_FALSE(self->TryBattle(nullptr, 1.0f, pos));
}

TEST_F(CreatureFightTest, TryBattleOnABlockedStrikerCellStandsThisSideInstead) {
    auto self = Fighter(1, 100, {1, 0, 1});
    auto striker = Fighter(2, 100, {4, 0, 1});
    TerrainBlockData block(nullptr, 10, 10);
    // Cells are half a unit wide here: 4 / 0.5 = 8 and 1 / 0.5 = 2.
    block.SetTerrainBlock(8, 2, 1);  // the cell of (4, 1)
    AStar::Init(block);
    platform::Vector3 pos;
    ASSERT_TRUE(self->TryBattle(striker, -1.0f, pos));
    // A distance of -1 would give the striker's own (4, 1), as in the test above. With that cell
    // blocked, the point falls back to where self stands.
    EXPECT_FLOAT_EQ(pos.x, 1.0f);
    EXPECT_FLOAT_EQ(pos.z, 1.0f);
}

// ---- Balance candidates ------------------------------------------------------------------

TEST(CBiologyCanBlanceCompareTest, CompareCutsTheDifferenceButSortingUsesTheDistances) {
    CBiologyCanBlance a;
    a.m_fCanBlanceDistance = 3.2f;
    CBiologyCanBlance b;
    b.m_fCanBlanceDistance = 2.5f;
    // 3.2 - 2.5 = 0.7 is cut to 0, and so is -0.7 the other way round.
    EXPECT_EQ(CBiologyCanBlanceCompare::Compare(a, b), 0);
    EXPECT_EQ(CBiologyCanBlanceCompare::Compare(b, a), 0);
    // Starts in the wrong order, so a sort that relied on Compare would see two equal entries and
    // have no reason to swap them.
    std::vector<CBiologyCanBlance> list{a, b};
    CBiologyCanBlanceCompare::Sort(list);
    EXPECT_FLOAT_EQ(list[0].m_fCanBlanceDistance, 2.5f);
    EXPECT_FLOAT_EQ(list[1].m_fCanBlanceDistance, 3.2f);
}

// ---- Fight commands ------------------------------------------------------------------------

TEST_F(CreatureFightTest, FightCommandsOfTheBase) {
    auto creature = Creature(tEntity_Class_Player);
    // Id 0 still answers true but pushes nothing, so the return value doesn't tell whether an
    // attack follows.
    EXPECT_TRUE(creature->RestoreAttack(0, false));
    EXPECT_TRUE(creature->pushed.empty());
    EXPECT_TRUE(creature->RestoreAttack(7, false));
    EXPECT_EQ(creature->LastPushed(), StateID_Attack);
    creature->DoStrike(nullptr, CBiology::eStrikeType_Block);
    EXPECT_EQ(creature->StrikeTypes, CBiology::eStrikeType_Block);
    EXPECT_EQ(creature->LastPushed(), StateID_Strike);
    creature->RestoreComboeBattle(0, 0, 1);
    EXPECT_EQ(creature->LastPushed(), StateID_BattleIng);
    creature->AimBone(eComponent(1), eBone(3));
    creature->AimBone(eComponent(1), eBone(4));
    creature->AimBone(eComponent(2), EB_none);
    // One entry per component: bone 4 replaced bone 3, and EB_none added nothing for component 2.
    EXPECT_EQ(creature->m_AimBones.size(), 1u);
    EXPECT_EQ(creature->m_AimBones[eComponent(1)], eBone(4));
}

}  // namespace
}  // namespace tolvane::test
