/*
 * Exercises the behaviour that creatures of different kinds share: kind tests, set-up, measuring
 * the loaded body, visibility and teardown. Most tests build a test creature, give it a body or
 * extra entities, call one operation and then read both the creature's fields and the registries
 * that own the entities, effects and floating numbers. Those registries are shared by the whole
 * process, so the tests look entries up by handle or compare against a count taken beforehand.
 * States are checked as pushes recorded by the test creature, and targets as references that may
 * expire.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/BiologyHUDLogic.h"
#include "creatures/CBiology.h"
#include "creatures/GameHUDMgr.h"
#include "platform/CameraViews.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameEffectMgr.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using platform::Vector3;
using test::CapturedLog;
using test::TestCreature;

class CreatureBaseTest : public test::CreatureTest {};

// ---- Identity ---------------------------------------------------------------------------

TEST(CreatureIdentity, KindTestsReadTheClassIdExceptTheMonsterSubKinds) {
    struct Case {
        tEntity_Class eClass;
        tEntity_Class eChild;
        bool baseMonster, monster, boss, box, truck, unique, player, robot, npc, soul;
    };
    // The flags in a row follow the order of the struct's fields. A monster's child id picks its
    // sub-kind, so Monster/Boss is a base monster and a boss but not a plain monster. The child id
    // alone proves nothing: Npc/PlayerRobot reads only as an npc, because a robot must also have
    // the player class.
    const Case cases[] = {
        {tEntity_Class_Monster, tEntity_Class_Monster, true, true, false, false, false, false, false, false, false,
         false},
        {tEntity_Class_Monster, tEntity_Class_Boss, true, false, true, false, false, false, false, false, false, false},
        {tEntity_Class_Monster, tEntity_Class_Box, true, false, false, true, false, false, false, false, false, false},
        {tEntity_Class_Monster, tEntity_Class_Truck, true, false, false, false, true, false, false, false, false,
         false},
        {tEntity_Class_Monster, tEntity_Class_Unique, true, false, false, false, false, true, false, false, false,
         false},
        {tEntity_Class_Player, tEntity_Class_PlayerRobot, false, false, false, false, false, false, true, true, false,
         false},
        {tEntity_Class_Npc, tEntity_Class_PlayerRobot, false, false, false, false, false, false, false, false, true,
         false},
        {tEntity_Class_Soul, tEntity_Class_None, false, false, false, false, false, false, false, false, false, true},
        // A sub-kind number in the class id does not make a boss.
        {tEntity_Class_Boss, tEntity_Class_None, false, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eClass << "/" << c.eChild);
        TestCreature creature(1, c.eClass, c.eChild);
        EXPECT_EQ(creature.IsBaseMonster(), c.baseMonster);
        EXPECT_EQ(creature.IsMonster(), c.monster);
        EXPECT_EQ(creature.IsBoss(), c.boss);
        EXPECT_EQ(creature.IsBox(), c.box);
        EXPECT_EQ(creature.IsTruck(), c.truck);
        EXPECT_EQ(creature.IsUnique(), c.unique);
        EXPECT_EQ(creature.IsPlayer(), c.player);
        EXPECT_EQ(creature.IsPlayerRobot(), c.robot);
        EXPECT_EQ(creature.IsNpc(), c.npc);
        EXPECT_EQ(creature.IsSoul(), c.soul);
        // No row gives the creature a database id, so each one reports -1, whatever its kind.
        EXPECT_EQ(creature.GetDBid(), -1);
    }
}

TEST(CreatureIdentity, TheKillingBlowIsStampedWithTheRealTime) {
    // The clock is set before the blow, since SetHitToDie takes the time at the moment it is
    // called. The creature should then report 12.5 as its time of death.
    platform::Time::GetInstance().realtimeSinceStartup = 12.5f;
    TestCreature creature(3, tEntity_Class_Monster, tEntity_Class_Monster);
    EXPECT_FALSE(creature.IsSetHitToDie());
    creature.SetHitToDie();
    EXPECT_TRUE(creature.IsSetHitToDie());
    EXPECT_FLOAT_EQ(creature.GetSetHitToDieTime(), 12.5f);
    EXPECT_EQ(creature.GetUid(), 3u);
}

TEST(CreatureIdentity, OperationsTheKindsMustSupplyOnlySaySoAndAnswerTheNeutralValue) {
    platform::ResetProcessState();
    TestCreature creature(1, tEntity_Class_Npc);
    CapturedLog log;
    // The neutral speed is 1 here but 0 for the assault speed below, so the two fallbacks are not
    // interchangeable.
    EXPECT_FLOAT_EQ(creature.GetMoveSpeed(), 1.0f);
    EXPECT_EQ(creature.GetLevel(), 0);
    EXPECT_EQ(creature.GetMp(), 0);
    EXPECT_EQ(creature.GetMaxMp(), 0);
    EXPECT_EQ(creature.GetNameColor(1, 2), "");
    EXPECT_FLOAT_EQ(creature.GetAssaultMoveSpeed(), 0.0f);
    // The base setter only logs and stores nothing, which is why GetName still answers an empty
    // string afterwards.
    creature.SetName("Tolvar");
    creature.SetMaxHp(10);
    creature.ShowName(false);
    creature.OnMsgExitMySight();
    EXPECT_EQ(creature.GetName(), "");
    // This is -1 seen as an unsigned 32-bit number, the answer of a creature that has no
    // configuration.
    EXPECT_EQ(creature.GetConfigureID(), 0xFFFFFFFFu);
    // The whole list is compared, so the order of the calls above matters and an extra error would
    // fail the test. GetName and GetConfigureID must therefore stay silent at this level and at
    // the warning level below.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"GetMoveSpeed这个方法必须继承", "GetLevel这个方法必须继承",
                                        "GetMp这个方法必须继承", "此接口必须实现---OnMsgExitMySight"}));
    // The level differs even between related getters: GetMp reports an error while GetMaxMp only
    // warns.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"GetMaxMp这个函数必须继承", "GetNameColor这个函数必须继承",
                                        "需要实现GetAssaultMoveSpeed", "SetName这个函数必须继承",
                                        "SetMaxHp这个函数必须继承", "ShowName这个函数必须继承"}));
    platform::ResetProcessState();
}

// ---- Creation -----------------------------------------------------------------------------

TEST(CreatureCreation, TheBaseSetUpBuildsTheDisplayAndPushesBornForTheMonsterClassAutoOtherwise) {
    platform::ResetProcessState();
    test::InstallHUDWindow();
    struct Case {
        tEntity_Class eClass;
        tEntity_Class eChild;
        StateID expect;
    };
    // The first two rows differ only in the child id and both expect Born, so the choice goes by
    // the class id. Npc and Player share the other branch.
    for (const Case& c : {Case{tEntity_Class_Monster, tEntity_Class_Boss, StateID_Born},
                          Case{tEntity_Class_Monster, tEntity_Class_Monster, StateID_Born},
                          Case{tEntity_Class_Npc, tEntity_Class_None, StateID_Auto},
                          Case{tEntity_Class_Player, tEntity_Class_None, StateID_Auto}}) {
        SCOPED_TRACE(c.eClass);
        TestCreature creature(1, c.eClass, c.eChild);
        EXPECT_TRUE(creature.InitConfigureAndChangeModel());
        // Comparing the whole vector also proves that set-up pushes exactly one state.
        EXPECT_EQ(creature.pushed, std::vector<StateID>{c.expect});
        EXPECT_NE(creature.GetCreatureTitleModule(), nullptr);
    }
    platform::ResetProcessState();
}

TEST_F(CreatureBaseTest, ReInitConfigureRebuildsAtTheOldPlaceAndRotationAndPushesAuto) {
    auto creature = Creature(tEntity_Class_Npc);
    // The hook gives the creature a new model at each set-up, so the second set-up yields an
    // entity with another handle. LoadAll has to follow each set-up before the body is used.
    creature->remake = [this](TestCreature& self) { self.m_ent = Model("mdl_npc", eDynamicEntity, false); };
    creature->InitConfigureAndChangeModel();
    LoadAll();
    const uint32_t first = creature->GetEntityHandle();
    // The second argument is the other ground axis, not the height: (3, 4, 0) reads back below as
    // x = 3 and z = 4.
    creature->SetPos(3.0f, 4.0f, 0.0f);
    creature->SetNewRot(platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The first set-up of an Npc already pushed Auto. Without clearing the record, the check for
    // Auto below would pass even if ReInitConfigure pushed nothing.
    creature->pushed.clear();

    creature->ReInitConfigure();
    LoadAll();
    EXPECT_EQ(creature->inits, 2);
    EXPECT_NE(creature->GetEntityHandle(), first);
    // The old body must be released and not merely replaced, or each rebuild would leave an entity
    // behind in the manager.
    EXPECT_EQ(EntityManager::GetEntity(first, false), nullptr);
    ASSERT_TRUE(creature->IsInited());
    EXPECT_FLOAT_EQ(creature->GetPos().x, 3.0f);
    EXPECT_FLOAT_EQ(creature->GetPos().z, 4.0f);
    EXPECT_NEAR(creature->GetEularAngle(), 90.0f, 0.01f);
    EXPECT_EQ(creature->LastPushed(), StateID_Auto);
    EXPECT_TRUE(creature->IsInScene());
}

TEST_F(CreatureBaseTest, TheLoadedBodyIsMeasuredForInteraction) {
    auto& capsule = Template("mdl_tall").AddComponent<platform::CapsuleColliderComponent>();
    capsule.radius = 0.8f;
    capsule.height = 3.0f;
    capsule.center = {0.0f, 1.5f, 0.0f};
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    Body(creature, "mdl_tall");
    EXPECT_FLOAT_EQ(creature->fInteractiveRadius, 0.8f);
    EXPECT_FLOAT_EQ(creature->fInteractiveHeight, 3.0f);  // centre 1.5 + half the height

    // A soul uses half a unit whatever its collider.
    auto soul = Creature(tEntity_Class_Soul);
    Body(soul, "mdl_tall");
    EXPECT_FLOAT_EQ(soul->fInteractiveRadius, 0.5f);
}

TEST_F(CreatureBaseTest, TheInteractionSizeComesFromTheFirstColliderKindTheModelHas) {
    // This model carries both a controller and a capsule. The capsule's radius of 3 is there to be
    // ignored: the expected 0.4 shows that the controller is consulted first.
    auto& controller = Template("mdl_walker").AddComponent<platform::CharacterController>();
    controller.radius = 0.4f;
    controller.height = 2.0f;
    controller.center = {0.0f, 1.0f, 0.0f};
    Template("mdl_walker").AddComponent<platform::CapsuleColliderComponent>().radius = 3.0f;
    auto& squat = Template("mdl_squat").AddComponent<platform::CapsuleColliderComponent>();
    squat.radius = 1.0f;
    squat.height = 1.5f;  // below twice the radius: radius + centre
    squat.center = {0.0f, 0.25f, 0.0f};
    Template("mdl_squat").transform().localScale = {2.0f, 2.0f, 2.0f};
    auto& crate = Template("mdl_crate").AddComponent<platform::BoxColliderComponent>();
    crate.size = {3.0f, 2.0f, 1.0f};
    crate.center = {0.0f, 1.0f, 0.0f};
    Template("mdl_bare");
    struct Case {
        std::string model;
        float radius;
        float height;
    };
    // Walker: half of 2 plus the centre at 1 gives 2, and a controller adds 0.3, so 2.3. Squat:
    // its height of 1.5 is less than twice the radius, so radius 1 plus centre 0.25 is used, and
    // the scale of 2 makes that 2.5, while the radius stays unscaled. Crate: half of its x size of
    // 3 gives 1.5, and centre 1 plus half of 2 gives 2. A model with no collider falls back to
    // radius 0.5 and height 0.
    for (const Case& c :
         {Case{"mdl_walker", 0.4f, (2.0f * 0.5f + 1.0f) * 1.0f + 0.3f}, Case{"mdl_squat", 1.0f, (1.0f + 0.25f) * 2.0f},
          Case{"mdl_crate", 1.5f, 2.0f}, Case{"mdl_bare", 0.5f, 0.0f}}) {
        SCOPED_TRACE(c.model);
        auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
        Body(creature, c.model);
        creature->SetPos(0.0f, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(creature->GetInteractRadius(), c.radius);
        // The box's top depends on where the model stands; the others do not.
        const float ground = c.model == "mdl_crate" ? creature->GetEntity()->GetObject()->transform().position.y : 0.0f;
        EXPECT_FLOAT_EQ(creature->GetInteractiveHeight(), c.height + ground);
    }
}

TEST_F(CreatureBaseTest, LeavingAndEnteringTheSceneStartAndClearTheDisappearance) {
    auto creature = Creature(tEntity_Class_Npc);
    creature->LeaveScene();
    EXPECT_TRUE(creature->IsDisAppear());
    // These fields are dirtied by hand so that EnterScene has something to clear. A creature
    // brought back with any of them left over would still count as cached, killed or part-way
    // through its cache time.
    creature->m_bCache = true;
    creature->Killed(true);
    creature->m_fCachePassTime = 1.0f;
    creature->EnterScene();
    EXPECT_FALSE(creature->IsDisAppear());
    EXPECT_FALSE(creature->IsCache());
    EXPECT_FALSE(creature->Killed());
    EXPECT_FLOAT_EQ(creature->m_fCachePassTime, 0.0f);
}

// ---- Activity -----------------------------------------------------------------------------

TEST_F(CreatureBaseTest, ACreatureThatMustStayHiddenKeepsTheRequestButShowsNothing) {
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    DynamicEntity* body = Body(creature);
    // The title module has to exist before SetActive, because its visibility is checked along with
    // the body and the effect.
    creature->_InitNameModule();
    creature->m_dirEnt = Model("fx_dir", eEffectEntity);
    creature->SetActive(false);
    // Setting the flag shows or hides nothing by itself; it takes effect at the next SetActive
    // call.
    creature->m_bNeedHide = true;
    creature->SetActive(true);
    // GetActive answers what was last requested, not what can be seen, so it is true here although
    // everything is hidden.
    EXPECT_TRUE(creature->GetActive());
    EXPECT_FALSE(Shown(body));
    EXPECT_FALSE(Shown(creature->m_dirEnt.get()));
    EXPECT_FALSE(creature->GetCreatureTitleModule()->bVisible);

    creature->m_bNeedHide = false;
    // The request was already true, yet the call must still be carried out. An early return for an
    // unchanged value would leave the creature invisible after the hiding ends.
    creature->SetActive(true);
    EXPECT_TRUE(Shown(body));
    EXPECT_TRUE(Shown(creature->m_dirEnt.get()));
    EXPECT_TRUE(creature->GetCreatureTitleModule()->bVisible);
}

TEST_F(CreatureBaseTest, AReplacementBodyIsShownAndHiddenInsteadOfTheBody) {
    auto creature = Creature(tEntity_Class_Player);
    DynamicEntity* body = Body(creature);
    creature->m_revEnt = Model("mdl_rev");
    creature->SetActive(false);
    EXPECT_FALSE(Shown(creature->m_revEnt.get()));
    // While a replacement exists, the switch acts on it alone, so the original body keeps the
    // visibility it had.
    EXPECT_TRUE(Shown(body));
    creature->SetActive(true);
    EXPECT_TRUE(Shown(creature->m_revEnt.get()));
}

TEST_F(CreatureBaseTest, ASlowActivitySwitchIsLogged) {
    // The counter is static so that the tick lambdas can reach it without a capture.
    static int32_t ticks = 0;
    ticks = 100;
    // Each reading moves the clock on by 40, so the readings before and after the switch differ by
    // 40 however many came earlier. The second source makes that 10, which is below the limit for
    // logging.
    platform::TickCounter::SetSource([] { return ticks += 40; });
    auto creature = Creature(tEntity_Class_Npc);
    CapturedLog log;
    creature->SetActive(true);
    EXPECT_TRUE(log.Contains("SetActive--Time:40ms"));

    platform::TickCounter::SetSource([] { return ticks += 10; });
    log.Clear();
    creature->SetActive(true);
    EXPECT_FALSE(log.Contains("SetActive--Time:"));
}

// ---- Teardown -----------------------------------------------------------------------------

TEST_F(CreatureBaseTest, DestroyReleasesEveryModelOnceAndReturnsTheDisplay) {
    // The floating numbers live in this manager, so it must exist before a level-up sprite can be
    // shown for creature 42.
    GameHUDMgr::Create();
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster, 42);
    Body(creature);
    creature->_InitNameModule();
    const uint32_t body = creature->GetEntityHandle();
    const uint32_t mount = Model("mdl_ride");
    const uint32_t shadow = Model("fx_shadow", eEffectEntity);
    creature->m_rideEnt = mount;
    creature->m_footshadowEnt = shadow;
    // Three bound effects live in the effect registry: two on the body, one
    // on the portrait copy.
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    auto data = std::make_shared<EffectData>();
    // Effects of this kind do not run out by themselves in the updates below, as the one added
    // last shows by surviving. The disappearance of the first three is therefore Destroy's work.
    data->eLiveType = eELT_ManualDelete;
    for (uint32_t handle : {501u, 502u, 601u})
        ASSERT_TRUE(effects.AddEffect(handle, std::make_shared<EffectObject>(1, data, 0.0f)));
    creature->m_setBindEffect = {501, 502};
    creature->m_setCopyBindEffect = {601};
    creature->m_bHoldWeapon = true;
    creature->movePaths = {PathNode{1, 1, {}}, PathNode{2, 2, {}}};
    creature->m_discreteDir = 3;
    // The count is taken while the creature still holds its title display, so Destroy must raise
    // it by exactly one.
    const int32_t pooled = BiologyHUDLogic::PooledCount();
    GameHUDMgr::getSingleton()->ShowLevelupSprite(42);
    ASSERT_NE(GameHUDMgr::getSingleton()->FindHUD(42), nullptr);

    creature->Destroy();
    EXPECT_EQ(BiologyHUDLogic::PooledCount(), pooled + 1);
    EXPECT_EQ(creature->GetCreatureTitleModule(), nullptr);
    for (uint32_t handle : {body, mount, shadow}) EXPECT_EQ(EntityManager::GetEntity(handle, false), nullptr);
    EXPECT_EQ(creature->GetEntity(), nullptr);
    // The registry is examined only after its own after-update pass has run, so effects need not
    // vanish inside Destroy itself.
    effects.SingletonAfterUpdate(0.0f, 0.0f);
    for (uint32_t handle : {501u, 502u, 601u}) EXPECT_EQ(effects.GetEffect(handle), nullptr) << handle;
    EXPECT_TRUE(creature->movePaths.empty());
    // Teardown puts the direction back to -1 rather than 0.
    EXPECT_EQ(creature->m_discreteDir, -1);
    EXPECT_FALSE(creature->holdWeapon());
    EXPECT_EQ(GameHUDMgr::getSingleton()->FindHUD(42), nullptr) << "the creature's floating numbers went with it";

    // A second teardown finds nothing left to release: an effect that took
    // one of the old handles since stays.
    ASSERT_TRUE(effects.AddEffect(501, std::make_shared<EffectObject>(1, data, 0.0f)));
    creature->Destroy();
    // The display must not go back to the pool twice, or two creatures could later be handed the
    // same one.
    EXPECT_EQ(BiologyHUDLogic::PooledCount(), pooled + 1);
    effects.SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_NE(effects.GetEffect(501), nullptr);
}

TEST_F(CreatureBaseTest, DestroyKeepsATargetThatIsASoulAndDropsAnyOther) {
    auto creature = Creature(tEntity_Class_Player);
    auto soul = Creature(tEntity_Class_Soul, tEntity_Class_None, 8);
    auto monster = Creature(tEntity_Class_Monster, tEntity_Class_Monster, 9);
    // What decides is the target's kind, not the creature's: the same player keeps the soul
    // through one Destroy and loses the monster in the next.
    creature->SetTarget(soul);
    creature->Destroy();
    EXPECT_EQ(creature->GetTarget(), soul);
    creature->SetTarget(monster);
    creature->Destroy();
    EXPECT_EQ(creature->GetTarget(), nullptr);
}

TEST_F(CreatureBaseTest, ATargetThatIsGoneReadsAsNone) {
    auto creature = Creature(tEntity_Class_Player);
    auto monster = Creature(tEntity_Class_Monster, tEntity_Class_Monster, 9);
    creature->SetTarget(monster);
    creature->m_Targets = {monster};
    monster.reset();
    EXPECT_EQ(creature->GetTarget(), nullptr);
    // The expired entry stays in the list and only its lock fails, so code that walks m_Targets
    // has to check each lock for null.
    EXPECT_EQ(creature->m_Targets.front().lock(), nullptr);
}

}  // namespace
}  // namespace tolvane
