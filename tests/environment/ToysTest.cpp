/*
 * Drives the map toys through simulated frames and trigger calls, and checks the doors and records
 * kept by the CToyMgr singleton. A typical test sets a toy's fields, runs one frame so that its
 * set-up can read them, sends TriggerEnter or TriggerExit and then looks at the object, its
 * collider or its animator. The fixture's model stands for the main role, while freshly created
 * objects such as a wolf serve as strangers. Movement goes through TGrpSliding, tested by itself
 * first and then through the routes and platforms built on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnvTestSupport.h"
#include "environment/CToyMgr.h"
#include "environment/TGrpSliding.h"
#include "environment/Toys.h"
#include "platform/Animator.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

class ToysTest : public EnvFixture {
protected:
    // An animator whose states each last one second.
    static platform::Animator& AddAnimator(platform::GameObject& obj, const std::vector<std::string>& states) {
        auto controller = std::make_shared<platform::RuntimeAnimatorController>();
        // States are stored under their full path with the layer name in front, while the tests
        // ask for them by the short name, such as "arm".
        for (const auto& name : states) controller->states.push_back({"Base Layer." + name, 0, {}, 1.0f});
        auto& animator = obj.AddComponent<platform::Animator>();
        animator.runtimeAnimatorController = controller;
        return animator;
    }
};

TEST_F(ToysTest, ALandmineArmsOnEntryExplodesOnExitAndVanishesOnceItsClipRan) {
    auto mine = Root("mine");
    auto& animator = AddAnimator(*mine, {"arm", "boom"});
    auto& toy = mine->AddComponent<TyBomb_Landmine>();
    toy.ActiveAnimName = "arm";
    toy.BombAnimName = "boom";
    Frame(0.1f);

    // Entry alone starts the arm clip and leaves the mine in place; the explosion waits for the
    // exit below.
    platform::BehaviourLoop::TriggerEnter(*mine, *model);
    ASSERT_EQ(animator.plays().size(), 1u);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("arm"));
    Frame(0.1f);
    EXPECT_TRUE(mine->activeSelf());

    platform::BehaviourLoop::TriggerExit(*mine, *model);
    EXPECT_TRUE(toy.bIsTrigger);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("boom"));
    // The clip time is advanced by hand: 0.9 s is short of the one-second clip, and 0.2 s more
    // makes 1.1 s, past its end. The frame after each update lets the toy look at the animator, so
    // the mine must survive the first check and vanish at the second.
    animator.Update(0.9f);
    Frame(0.1f);
    EXPECT_TRUE(mine->activeSelf());
    animator.Update(0.2f);
    Frame(0.1f);
    EXPECT_FALSE(mine->activeSelf());
    // The trigger flag is cleared again when the mine goes, so the toy does not stay in its
    // exploded state.
    EXPECT_FALSE(toy.bIsTrigger);
}

TEST_F(ToysTest, BombsReactToThePlayerTagOnlyAndOneWithoutAnimatorStays) {
    auto bomb = Root("bomb");
    auto& toy = bomb->AddComponent<TyBomb_Bomb>();
    toy.BombAnimName = "boom";
    Frame(0.1f);
    auto other = platform::GameObject::Create("wolf");
    // The wolf has no player tag, so its entry must leave the bomb untriggered.
    platform::BehaviourLoop::TriggerEnter(*bomb, *other);
    EXPECT_FALSE(toy.bIsTrigger);
    platform::BehaviourLoop::TriggerEnter(*bomb, *model);
    EXPECT_TRUE(toy.bIsTrigger);
    Frame(0.1f);
    // Being triggered is not enough to vanish: without an animator the bomb stays active.
    EXPECT_TRUE(bomb->activeSelf());

    // With an animator but no animation name it goes on the next frame.
    auto quick = Root("quick");
    AddAnimator(*quick, {"idle"});
    auto& quickToy = quick->AddComponent<TyBomb_Bomb>();
    Frame(0.1f);
    platform::BehaviourLoop::TriggerEnter(*quick, *model);
    Frame(0.1f);
    EXPECT_FALSE(quick->activeSelf());
    EXPECT_FALSE(quickToy.bIsPlayAnim);
}

TEST_F(ToysTest, AMoverAtTwoUnitsASecondLandsExactlyOnTheTargetAndCallsBackOnce) {
    auto obj = Root("platform");
    auto& mover = obj->AddComponent<TGrpSliding>();
    std::vector<int32_t> arrivals;
    mover.SetFunArrivalTarget([&](int32_t type) { arrivals.push_back(type); });
    mover.SetMoveToSpeed(2.0f);
    const Vector3 target{1.0f, 0.0f, 0.0f};
    // The time step is set before MoveTo because that call already takes the first step itself: 2
    // units a second * 0.15 s = 0.3.
    platform::Time::GetInstance().BeginFrame(0.15f);
    mover.MoveTo(target);
    EXPECT_NEAR(obj->transform().position.x, 0.3f, 1e-5f);
    int frames = 0;
    // The limit of 20 frames turns a mover that never arrives into a failed check instead of an
    // endless loop.
    while (mover.isMovingToTarget && frames < 20) {
        Frame(0.15f);
        ++frames;
    }
    // 0.3 a frame: 0.6, 0.9, then 0.1 left, which is at most one step.
    EXPECT_EQ(frames, 3);
    // Adding up steps of 0.3 would overshoot to 1.2, so the last step has to place the object on
    // the target itself, which is why exact equality is expected.
    EXPECT_EQ(obj->transform().position, target);
    EXPECT_EQ(obj->transform().position.x, 1.0f);
    // One more frame after the arrival shows that the callback is not repeated; its argument is 1
    // for a move, against 2 for a turn.
    Frame(0.15f);
    EXPECT_EQ(arrivals, (std::vector<int32_t>{1}));
}

TEST_F(ToysTest, ATurnWithFactorOneReachesItsTargetAtOnceAndReportsInTheNextFrame) {
    auto obj = Root("turner");
    auto& mover = obj->AddComponent<TGrpSliding>();
    std::vector<int32_t> arrivals;
    mover.SetFunArrivalTarget([&](int32_t type) { arrivals.push_back(type); });
    const auto target = platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    mover.RotationTo(target);
    EXPECT_TRUE(arrivals.empty());
    // A dot product near 1 means that both unit quaternions describe nearly the same rotation,
    // which leaves room for rounding.
    EXPECT_GT(platform::Quaternion::Dot(obj->transform().rotation, target), 0.99999f);
    // The turn is already complete here, but its callback is held back until this frame, so
    // callers must not expect it from within RotationTo.
    Frame(0.1f);
    EXPECT_EQ(arrivals, (std::vector<int32_t>{2}));
    EXPECT_FALSE(mover.isRotationToTarget);
}

TEST_F(ToysTest, ARouteOfTwoLegsRunsItsLegsThenTheReturnAndStartsAgain) {
    for (const bool back : {true, false}) {
        // Clears the state left by the previous pass, so that its route and legs do not take part
        // in this one.
        platform::ResetProcessState();
        auto leg0 = Root("leg0");
        leg0->transform().position = Vector3{1.0f, 0.0f, 0.0f};
        auto leg1 = Root("leg1");
        leg1->transform().position = Vector3{1.0f, 0.0f, 1.0f};
        auto obj = Root("route");
        obj->transform().position = Vector3{0.0f, 0.0f, 0.0f};
        auto& route = obj->AddComponent<TySlidingRoute>();
        route.m_IsBackToOrigin = back;
        // At 100 units a second a 0.1 s frame covers 10 units, far more than the roughly 1.4 units
        // back to the start, so the return fits in one step.
        route.m_fBackToOriginSpeed = 100.0f;
        route.m_SDRoute = {{leg0, 100.0f, false, {}, 1.0f}, {leg1, 100.0f, false, {}, 1.0f}};
        std::vector<Vector3> targets;
        for (int i = 0; i < 12 && targets.size() < 4; ++i) {
            Frame(0.1f);
            // Recording waits until the route has its mover, otherwise the start position could be
            // taken for the first target. A position equal to the last one is skipped, so frames
            // in which the object rests add nothing.
            if (route.m_pTGrpSliding && (targets.empty() || !(targets.back() == obj->transform().position)))
                targets.push_back(obj->transform().position);
        }
        const Vector3 start{0.0f, 0.0f, 0.0f};
        // Four entries are enough to tell the two modes apart: the third is the start with a
        // return and leg0 without one, and the fourth shows that the round begins again.
        const std::vector<Vector3> expected =
            back ? std::vector<Vector3>{leg0->transform().position, leg1->transform().position, start,
                                        leg0->transform().position}
                 : std::vector<Vector3>{leg0->transform().position, leg1->transform().position,
                                        leg0->transform().position, leg1->transform().position};
        EXPECT_EQ(targets, expected) << (back ? "with return" : "without return");
    }
}

TEST_F(ToysTest, APlatformMovesOnEntryAndItsArrivalDisablesTheColliderObjectsBoxes) {
    auto target = Root("target");
    target->transform().position = Vector3{0.0f, 2.0f, 0.0f};
    auto boxes = Root("boxes");
    auto& box = boxes->AddComponent<platform::BoxColliderComponent>();
    auto obj = Root("lift");
    auto& slider = obj->AddComponent<TySliding>();
    slider.m_vTargetPos = target;
    // Fast enough to cover the 2 units up to the target within the single 0.1 s frame that follows
    // the entry.
    slider.m_fSpeed = 100.0f;
    auto& lift = obj->AddComponent<TyMovePlatforms>();
    // The boxes sit on a separate object, so the check at the end shows that the arrival acts on
    // the assigned object and not just on the lift.
    lift.m_pBoxCollider = boxes;
    Frame(0.1f);
    auto pet = platform::GameObject::Create("pet");
    // A pet sets the platform off too, not just the player.
    pet->tag = "Pet";
    platform::BehaviourLoop::TriggerEnter(*obj, *pet);
    Frame(0.1f);
    EXPECT_EQ(obj->transform().position, target->transform().position);
    EXPECT_FALSE(box.enabled);
}

TEST_F(ToysTest, AKinematicZoneAndRigidBodyControlSetTheRolesBody) {
    auto& body = model->AddComponent<platform::Rigidbody>();
    // A recognisable starting value, so that the last check can tell restored constraints from
    // cleared ones.
    body.constraints = 4;
    auto zone = Root("zone");
    zone->AddComponent<platform::BoxColliderComponent>();
    auto& toy = zone->AddComponent<TyColliderKinematic>();
    toy.m_bContralRigid = true;
    Frame(0.1f);
    platform::BehaviourLoop::TriggerEnter(*zone, *model);
    EXPECT_TRUE(body.isKinematic);
    // Freezing replaces the constraints, and the later call with false has to bring back the 4
    // found here. Both calls are made directly, apart from the enter and exit events, which switch
    // isKinematic.
    toy.Process_Rigidbody(true, *model);
    EXPECT_EQ(body.constraints, ToyPlf::kFreezeRotation);
    platform::BehaviourLoop::TriggerExit(*zone, *model);
    EXPECT_FALSE(body.isKinematic);
    toy.Process_Rigidbody(false, *model);
    EXPECT_EQ(body.constraints, 4);
}

TEST_F(ToysTest, TrapsVanishOnAnyEntryAndBrokenObjectsAreRetagged) {
    auto trap = Root("trap");
    trap->AddComponent<TyTrap>();
    auto broken = Root("pot");
    broken->AddComponent<TyBroken>();
    Frame(0.1f);
    // The tag and layer are set by the toy's first frame; no trigger is needed.
    EXPECT_EQ(broken->tag, "BrokenMonster");
    EXPECT_EQ(broken->layer, 8);
    // Left without a tag on purpose: unlike the bombs, a trap reacts to whatever enters it.
    auto wolf = platform::GameObject::Create("wolf");
    platform::BehaviourLoop::TriggerEnter(*trap, *wolf);
    EXPECT_FALSE(trap->activeSelf());
}

TEST_F(ToysTest, TheColliderSetUpFollowsTheSettingsAndRenamesTheToy) {
    auto obj = Root("spikes");
    auto& box = obj->AddComponent<platform::BoxColliderComponent>();
    auto& toy = obj->AddComponent<TySpiked>();
    // These fields have to be set before the first frame, because the set-up in that frame reads
    // them and later checks see its result.
    toy.m_ToyName = "Spike01";
    toy.m_IsTrigger = true;
    toy.bSustainedHurt = true;
    Frame(0.1f);
    EXPECT_EQ(obj->name, "Spike01");
    EXPECT_FALSE(box.enabled);
    EXPECT_TRUE(box.isTrigger);
    // The test adds no rigid body, so finding one shows that the set-up supplied it.
    EXPECT_NE(obj->GetComponent<platform::Rigidbody>(), nullptr);
    // The one pending call comes with bSustainedHurt being set.
    EXPECT_EQ(toy.PendingInvokes(), 1);

    // Leaving the spikes counts for the main role's model only.
    toy.m_bRoleInColliderRace = true;
    auto wolf = platform::GameObject::Create("wolf");
    // The wolf carries the player tag but is a different object from the model, so this shows that
    // the exit is matched by object and not by tag.
    wolf->tag = "Player";
    platform::BehaviourLoop::TriggerExit(*obj, *wolf);
    EXPECT_TRUE(toy.m_bRoleInColliderRace);
    platform::BehaviourLoop::TriggerExit(*obj, *model);
    EXPECT_FALSE(toy.m_bRoleInColliderRace);
}

TEST_F(ToysTest, DoorsOpenByNameAndASecondOpenLogsTheFailureWithBothArguments) {
    auto door = Root("Door_A");
    auto& box = door->AddComponent<platform::BoxColliderComponent>();
    door->AddComponent<TyCollider>();
    Frame(0.1f);
    // Created after the set-up frame, so that the exact lists below hold just the messages of the
    // three Door calls.
    CapturedLog log;
    CToyMgr& toys = CToyMgr::Instance();
    // Closing a door that is already closed changes nothing and still counts as a success.
    toys.Door("Door_A", "close");
    EXPECT_TRUE(door->activeSelf());
    EXPECT_TRUE(box.enabled);
    toys.Door("Door_A", "open");
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(box.enabled);
    // Opening deactivated the door object, so the lookup by name no longer finds it and this call
    // ends in the error instead of a second success.
    toys.Door("Door_A", "open");
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"MapTrap:Door[Door_A] Action[open] Fail:NoFindObj"}));
    EXPECT_EQ(log.Texts(platform::LogLevel::Message),
              (std::vector<std::string>{"MapTrap:Door[Door_A] Action[close] Success.",
                                        "MapTrap:Door[Door_A] Action[open] Success."}));
}

TEST_F(ToysTest, ToyRecordsKeepTheFirstOfAnIdAndTheKindChecksAcceptOnlyKnownValues) {
    CToyMgr& toys = CToyMgr::Instance();
    auto first = std::make_shared<CToy_Cfg>();
    first->m_ustID = 7;
    first->m_strScript_C = "first";
    // Copied from the first record, so both share id 7 and differ in the script name alone; that
    // name later tells which of them was kept.
    auto second = std::make_shared<CToy_Cfg>(*first);
    second->m_strScript_C = "second";
    EXPECT_TRUE(toys.AddCfgData(first));
    // A duplicate id is refused rather than overwritten, and a null record is refused the same
    // way; callers learn of both through the return value.
    EXPECT_FALSE(toys.AddCfgData(second));
    EXPECT_FALSE(toys.AddCfgData(nullptr));
    EXPECT_EQ(toys.GetToyCfg(7)->m_strScript_C, "first");
    EXPECT_EQ(toys.GetToyCfg(8), nullptr);
    // Clearing removes id 7 from the singleton, which would otherwise still hold it for later
    // users.
    toys.ClearCfgData();
    EXPECT_FALSE(toys.ToyIsExist(7));

    // The loops include the values just outside each range: 0 and 4 around the accepted 1 to 3,
    // then 0 and 3 around 1 to 2.
    for (int32_t kind : {0, 1, 2, 3, 4}) EXPECT_EQ(CToyMgr::CheckTigger(kind), kind >= 1 && kind <= 3) << kind;
    for (int32_t kind : {0, 1, 2, 3}) EXPECT_EQ(CToyMgr::CheckToyD(kind), kind == 1 || kind == 2) << kind;
    EXPECT_FALSE(toys.AddToyGB(nullptr));
}

}  // namespace
}  // namespace tolvane::test
