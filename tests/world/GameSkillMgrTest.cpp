/*
 * Checks how cast results become damage on creatures, how the skill bar stores skills and counts
 * cooldowns down, and how a cast request reaches the caster. Damage tests fill the result list of
 * a SkillCastInfo and read back what each registered creature received. Bar and cast tests work on
 * the GameSkillMgr singleton, which keeps one table for the bar, one per unit, and a shared
 * cooldown beside the time left on each skill. Cooldowns move only when SingletonAfterUpdate is
 * called, so the tests advance time by hand.
 */
#include "world/GameSkillMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WorldTestKit.h"
#include "core/GlobleConfig.h"
#include "testsupport/CapturedLog.h"
#include "world/GameMonsterMgr.h"
#include "world/GamePlayerMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane {
namespace {

using test::TestMonster;
using test::TestPlayer;

// The bar is a singleton, yet the tests check exact contents, such as the ids 11 and 12 and
// nothing else. Skills left over from another test would break them.
class SkillTest : public test::CreatureTest {
protected:
    static GameSkillMgr& Bar() { return GameSkillMgr::GetInstance(); }
    static std::shared_ptr<SkillElement> Skill(uint16_t uId, int16_t stLevel = 1, float fLeft = 0.0f) {
        auto skill = std::make_shared<SkillElement>();
        skill->ustSkillID = uId;
        skill->stSkillLevel = stLevel;
        skill->fCDLeftTime = fLeft;
        return skill;
    }
    // Registration under the id matters: cast results name creatures only by id, and damage
    // reaches a creature through that lookup. The returned pointer lets the test read what
    // arrived.
    static std::shared_ptr<TestMonster> Monster(uint64_t uId) {
        auto monster = std::make_shared<TestMonster>(uId);
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        return monster;
    }
    static std::shared_ptr<CAttTargetResult> Result(uint64_t uAttacker, uint64_t uTarget) {
        auto result = std::make_shared<CAttTargetResult>();
        result->stAttackerWho = uAttacker;
        result->stTargetWho = uTarget;
        return result;
    }
};

// ---- Cast records and their damage -------------------------------------------------------

TEST_F(SkillTest, ANewCastRecordAimsAtNoOne) {
    const SkillCastInfo info;
    EXPECT_EQ(info.uSkillID, 0);
    EXPECT_EQ(info.uSkillLevel, 1u);
    EXPECT_EQ(info.uTargetID, SkillCastInfo::kNoTarget);
    EXPECT_TRUE(info.m_listResult.empty());
}

TEST_F(SkillTest, TheTargetTakesItsDamageAndTheAttackerItsReflectionAndHeal) {
    // Without an argument, FastDamageElement stamps damage with the unscaled frame time, so a
    // frame is begun first.
    platform::Time::GetInstance().BeginFrame(0.25f);
    auto attacker = Monster(1);
    auto target = Monster(2);
    SkillCastInfo info;
    auto result = Result(1, 2);
    result->stTagNum = 80;
    result->stSrcNum = 12;
    result->stSrcHPRestore = 30;
    result->nSrcHp = 470;
    // The leading null entry must be skipped without stopping the results after it.
    info.m_listResult = {nullptr, result};

    info.FastDamageElement();
    ASSERT_EQ(target->damage.size(), 1u);
    EXPECT_EQ(target->damage[0].result.stTagNum, 80);
    EXPECT_FLOAT_EQ(target->damage[0].fTime, platform::Time::GetInstance().unscaledTime);
    // One result gives the attacker two deliveries, in this order: the reflection, then the heal.
    ASSERT_EQ(attacker->damage.size(), 2u);
    const CAttTargetResult& reflected = attacker->damage[0].result;
    // The roles are swapped for the reflection: the source number 12 becomes the target number,
    // the old target 2 becomes the attacker, and the source's health 470 becomes the target's
    // health.
    EXPECT_EQ(reflected.stTagNum, 12);
    EXPECT_EQ(reflected.stSrcNum, 12);
    EXPECT_EQ(reflected.stAttackerWho, 2u);
    EXPECT_EQ(reflected.nTagHp, 470);
    const CAttTargetResult& heal = attacker->damage[1].result;
    EXPECT_EQ(heal.stTagNum, -30) << "a heal is delivered as negative damage";
    EXPECT_EQ(heal.stSrcHPRestore, 30);
    EXPECT_EQ(heal.stAttackerWho, 2u);
    EXPECT_EQ(heal.nTagHp, 470);
}

// Id 99 is registered nowhere, so the target's share is dropped while the attacker still gets 5
// and -7. The attacker is a player here, which shows that the lookup covers players as well as
// monsters.
TEST_F(SkillTest, AResultWhoseTargetIsGoneStillGivesTheAttackerItsPart) {
    auto attacker = std::make_shared<TestPlayer>(1);
    GamePlayerMgr::GetInstance().PlayerMgr().Set(1, attacker);
    SkillCastInfo info;
    auto result = Result(1, 99);
    result->stSrcNum = 5;
    result->stSrcHPRestore = 7;
    info.m_listResult = {result};
    info.FastDamageElement();
    ASSERT_EQ(attacker->damage.size(), 2u);
    EXPECT_EQ(attacker->damage[0].result.stTagNum, 5);
    EXPECT_EQ(attacker->damage[1].result.stTagNum, -7);
}

TEST_F(SkillTest, WithATimeOnlyTheTargetsDamageIsDeliveredStampedWithIt) {
    auto attacker = Monster(1);
    auto target = Monster(2);
    SkillCastInfo info;
    auto result = Result(1, 2);
    result->stSrcNum = 5;
    result->stSrcHPRestore = 7;
    // The second result names target 0, which no creature has, and adds no delivery.
    info.m_listResult = {result, Result(1, 0)};
    info.FastDamageElement(3.5f);
    ASSERT_EQ(target->damage.size(), 1u);
    EXPECT_FLOAT_EQ(target->damage[0].fTime, 3.5f);
    // The reflection of 5 and the heal of 7 are set, but this overload leaves the attacker out.
    EXPECT_TRUE(attacker->damage.empty());
}

TEST_F(SkillTest, ResultsAreFoundAndRemovedButNeverAddedThroughTheRecord) {
    SkillCastInfo info;
    auto first = Result(1, 2);
    auto second = Result(1, 3);
    info.m_listResult = {first, second};
    EXPECT_EQ(info.GetElement(1, 3), second);
    // Both ids have to match: the first result has target 2 but attacker 1, so asking for 4 and 2
    // finds nothing.
    auto fresh = info.GetElement(4, 2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->stTargetWho, 0u) << "a new empty result";
    EXPECT_EQ(info.m_listResult.size(), 2u) << "not added";
    EXPECT_FALSE(info.AddElement(fresh));

    EXPECT_FALSE(info.DelElement(2u)) << "the index equals the count";
    EXPECT_EQ(info.m_listResult.size(), 2u);
    EXPECT_FALSE(info.DelElement(fresh));
    EXPECT_TRUE(info.DelElement(first));
    // Removing the first result moved the second down to index 0.
    EXPECT_TRUE(info.DelElement(0u));
    EXPECT_TRUE(info.m_listResult.empty());
}

// ---- The skill bar --------------------------------------------------------------------------

TEST_F(SkillTest, TheBarHoldsOneEntryPerSkillId) {
    EXPECT_EQ(Bar().GetSkillLevel(11), 1) << "not on the bar";
    EXPECT_FALSE(Bar().AddSkill(nullptr));
    EXPECT_TRUE(Bar().AddSkill(Skill(11, 4)));
    // Adding never overwrites: the refused level 6 leaves level 4 in place. UpdateSkills below
    // does replace the entry.
    EXPECT_FALSE(Bar().AddSkill(Skill(11, 6)));
    EXPECT_EQ(Bar().GetSkillLevel(11), 4);
    // The active skills stay unset until UpdateSkills runs; AddSkill alone does not set them.
    EXPECT_FALSE(Bar().ActiveSkills().has_value());
    Bar().UpdateSkills({Skill(11, 6), Skill(12)});
    ASSERT_TRUE(Bar().ActiveSkills().has_value());
    EXPECT_EQ(Bar().GetSkillLevel(11), 6) << "replaced";
    EXPECT_EQ(Bar().getAllSkills(), (std::vector<uint32_t>{11, 12}));
    Bar().SetSkill(12, 3);
    Bar().SetSkill(13, 3);
    EXPECT_EQ(Bar().GetSkillLevel(12), 3);
    Bar().LockSkill(12, false);
    EXPECT_FALSE(Bar().GetSkill(12)->bLocked);
    Bar().DeleteSkill(11);
    EXPECT_EQ(Bar().GetSkill(11), nullptr);
}

TEST_F(SkillTest, EveryUnitHasItsOwnSkillTable) {
    // Unit id 0 and a null skill are both refused. Skill 1 may then exist once under unit 5 and
    // once under unit 6, since ids need to be unique only within a unit.
    EXPECT_FALSE(Bar().AddSkillByPet(0, Skill(1)));
    EXPECT_FALSE(Bar().AddSkillByPet(5, nullptr));
    EXPECT_TRUE(Bar().AddSkillByPet(5, Skill(1, 1, 2.5f)));
    EXPECT_FALSE(Bar().AddSkillByPet(5, Skill(1)));
    EXPECT_TRUE(Bar().AddSkillByPet(6, Skill(1)));
    EXPECT_FLOAT_EQ(Bar().GetSkillLeftCDTimeByPet(5, 1), 2.5f);

    test::CapturedLog log;
    EXPECT_EQ(Bar().GetSkillLeftCDTimeByPet(0, 1), 0.0f);
    // Two different misses return zero and are told apart by the log: unit 7 has no table, so the
    // message carries the unit id, while unit 5 has a table without skill 2, so the message
    // carries the skill id.
    EXPECT_EQ(Bar().GetSkillLeftCDTimeByPet(7, 1), 0.0f);
    EXPECT_TRUE(log.Contains("当前英雄不存在!ID: 7"));
    EXPECT_EQ(Bar().GetSkillLeftCDTimeByPet(5, 2), 0.0f);
    EXPECT_TRUE(log.Contains("英雄技能信息不存在!ID: 2"));
}

TEST_F(SkillTest, TheTimeLeftOfAMissingSkillIsLoggedAndZero) {
    test::CapturedLog log;
    EXPECT_EQ(Bar().GetSkillLeftCDTime(404), 0.0f);
    EXPECT_TRUE(log.Contains("技能信息不存在!ID: 404"));
    Bar().SkillBeginCoolDown(404, 3);
    EXPECT_TRUE(log.Contains("当前技能不存在！|ID=404Level=SkillLevel=3|"));
}

TEST_F(SkillTest, CoolDownsCountDownByTheFrameOnlyWhileTheMainRoleExists) {
    Bar().AddSkill(Skill(11, 1, 0.5f));
    Bar().AddSkillByPet(5, Skill(1, 1, 0.1f));
    Bar().PublicCD(0.3f);
    // The second argument is the step that is counted down, here 0.2.
    Bar().SingletonAfterUpdate(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(Bar().PublicCD(), 0.3f) << "no main role, no count-down";

    InstallMainRole({0.0f, 0.0f, 0.0f});
    Bar().SingletonAfterUpdate(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(Bar().PublicCD(), 0.1f);
    EXPECT_FALSE(Bar().UpdateSkillAvailable());
    EXPECT_EQ(Bar().GetSkill(11)->bAvailable, 0);
    EXPECT_FLOAT_EQ(Bar().GetSkillLeftCDTime(11), 0.3f);
    // The unit's skill had 0.1 left and the step was 0.2, so the time stops at zero instead of
    // going negative.
    EXPECT_FLOAT_EQ(Bar().GetSkillLeftCDTimeByPet(5, 1), 0.0f);

    Bar().SingletonAfterUpdate(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(Bar().PublicCD(), 0.0f);
    // Skill 11 still has about 0.1 of its own time left (0.5 - 0.2 - 0.2), yet it counts as
    // available: availability here follows the shared cooldown, which has just reached zero.
    EXPECT_TRUE(Bar().UpdateSkillAvailable());
    EXPECT_EQ(Bar().GetSkill(11)->bAvailable, 1);

    Bar().PublicCD(1.0f);
    // Clears the shared cooldown and the time left on the skills together.
    Bar().ClearCD();
    EXPECT_FLOAT_EQ(Bar().PublicCD(), 0.0f);
    EXPECT_FLOAT_EQ(Bar().GetSkillLeftCDTime(11), 0.0f);
}

TEST_F(SkillTest, CleanUpEmptiesTheBar) {
    Bar().AddSkill(Skill(11));
    Bar().AddSkillByPet(5, Skill(1));
    Bar().PhaseSkillID(3);
    Bar().PublicCD(2.0f);
    Bar().CleanUp(false);
    EXPECT_TRUE(Bar().GetAllSkill().Count() == 0);
    EXPECT_EQ(Bar().PhaseSkillID(), 65535);
    EXPECT_FLOAT_EQ(Bar().PublicCD(), 0.0f);
    test::CapturedLog log;
    EXPECT_EQ(Bar().GetSkillLeftCDTimeByPet(5, 1), 0.0f);
    // The message names the missing unit, not a missing skill, so the whole table of unit 5 is
    // gone and not just its entries.
    EXPECT_TRUE(log.Contains("当前英雄不存在!ID: 5"));
}

// ---- Casting ----------------------------------------------------------------------------------

class CastTestMonster : public TestMonster {
public:
    using TestMonster::TestMonster;
    // Stands in for the caster's own test: it copies each request, notes the size of the table it
    // was handed and returns the preset answer, so a test can see what the manager passed on.
    bool _SkillCanCast(const SkillCastInfo& castInfo, const GameSkillMgr::SkillTable& skills) override {
        asked.push_back(castInfo);
        barSize = skills.Count();
        return answer;
    }
    std::vector<SkillCastInfo> asked;
    // Starts at -1 so that a caster never asked differs from one handed an empty bar.
    int32_t barSize = -1;
    bool answer = true;
};

TEST_F(SkillTest, ACastIsTheCastersTestExceptInTheLocalVersion) {
    auto caster = std::make_shared<CastTestMonster>(1);
    Bar().AddSkill(Skill(11));
    SkillCastInfo info;
    EXPECT_TRUE(Bar().CastSkill(info, *caster));
    EXPECT_EQ(caster->barSize, 1);
    caster->answer = false;
    EXPECT_FALSE(Bar().CastSkill(info, *caster));
    caster->answer = true;
    GlobleConfig::m_bLocalVersion = true;
    EXPECT_FALSE(Bar().CastSkill(info, *caster));
    // Three record casts were made but only two reached the caster; in the local version the
    // manager refuses before asking, even though the answer was set to true.
    EXPECT_EQ(caster->asked.size(), 2u);
    EXPECT_TRUE(Bar().CastSkill(int64_t{11}, *caster)) << "the record form does not look at the switch";
    // The switch is global and would carry over into later tests. The checks above are all
    // non-fatal, so a failed one still reaches this reset.
    GlobleConfig::m_bLocalVersion = false;
}

TEST_F(SkillTest, ACastRecordAimsAtTheTargetOrWhereTheCasterStands) {
    auto caster = std::make_shared<CastTestMonster>(1);
    caster->SetPos(1.0f, 1.0f, 0.0f);
    Bar().CastSkill(int64_t{11}, *caster);
    ASSERT_EQ(caster->asked.size(), 1u);
    EXPECT_EQ(caster->asked[0].uSkillID, 11);
    // Without a target the record keeps the no-target id and takes the caster's own position as
    // the cast position.
    EXPECT_EQ(caster->asked[0].uTargetID, SkillCastInfo::kNoTarget);
    EXPECT_FLOAT_EQ(caster->asked[0].vCastPos.x, 1.0f);

    auto target = Monster(2);
    target->SetPos(1.0f, 5.0f, 0.0f);
    caster->SetTarget(target);
    Bar().CastSkill(int64_t{11}, *caster);
    ASSERT_EQ(caster->asked.size(), 2u);
    const SkillCastInfo& aimed = caster->asked[1];
    EXPECT_EQ(aimed.uTargetID, 2u);
    // The second argument of SetPos is the ground z. The caster stands at x 1, z 1 and the target
    // at x 1, z 5, so the offset is 4 along z and the unit direction is (0, 0, 1).
    EXPECT_FLOAT_EQ(aimed.vCastPos.z, 5.0f);
    // Facing along +z, the ground direction from the caster to the target.
    const platform::Vector3 forward = aimed.qvCastQuater * platform::Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace tolvane
