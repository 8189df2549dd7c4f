/*
 * Drives a dynamic entity through placement, animation, photo scaling, binding and physics, using
 * template models from the animated entity kit. A test prepares its template first, then makes the
 * entity and reads the result from the platform object and from the entity's own base info.
 * Placement depends on whether the scene has loaded: before that, requests are kept in flags and
 * carried out by a later Update. Animation has two routes, an animator with a described controller
 * or a legacy animation component with named clips, and both are reached through the same entity
 * calls.
 */
#include "scene/DynamicEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GlobleConfig.h"
#include "platform/Animation.h"
#include "scene/AnimatorHasID.h"
#include "testsupport/AnimatedEntityTestKit.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using platform::Vector3;

constexpr const char* kHeroDescription = R"(<AnimatorControls><AnimatorParms>
    <ControlParam Name="iState" Type="Int"/><ControlParam Name="bComBox" Type="Bool"/></AnimatorParms>
  <AnimClips><AnimParam ClipName="attack01" ClipTime="0.9"/></AnimClips>
  <States><State StateName="stand" StateMachine="Base Layer"><StateInfo bBlendTree="false" BlendTreeType="0"><x/></StateInfo></State>
  <State StateName="attack01" StateMachine="Base Layer"><StateInfo bBlendTree="false" BlendTreeType="0"><x/></StateInfo></State></States>
</AnimatorControls>)";

class DynamicEntityTest : public test::AnimatedEntityTest {
protected:
    // A model with an animator whose controller "hero" is described.
    void AnimatedModel(const std::string& model) {
        // The template has to be complete before Make is called, because the entity takes its
        // animator from it. The description is registered under the controller's name, "hero",
        // which ties the two together.
        auto& animator = Template(model).AddComponent<platform::Animator>();
        auto controller = std::make_shared<platform::RuntimeAnimatorController>();
        controller->name = "hero";
        // The third state, attack02, is left out of the description. The combo test still needs it
        // as a transition target, and the name list test shows that names come from the
        // description, since it expects two of them.
        controller->states = {{"Base Layer.stand", 0, {{"stand_clip", 1.0f}}, 1.0f},
                              {"Base Layer.attack01", 0, {{"attack_clip", 0.9f}}, 0.9f},
                              {"ComboAttack1.attack02", 0, {}, 0.9f}};
        animator.runtimeAnimatorController = controller;
        Describe("hero", kHeroDescription);
        GlobleConfig::Init();
    }
};

TEST_F(DynamicEntityTest, GroundPlacementTakesTheTerrainPlusTheToleranceOrTheHigherHeight) {
    SetTerrainHeight(5.0f);
    LoadScene();
    auto entity = Make<DynamicEntity>(eDynamicEntity, "mdl_npc");
    ASSERT_TRUE(entity && entity->IsInited());
    struct Case {
        float height;
        float expect;
    };
    // With the terrain at 5 the lowest allowed height is 5 + 0.3 = 5.3. A request of 7 lies above
    // that and is kept, 2 is lifted to 5.3, and 5.3 sits exactly on the boundary and stays.
    for (const Case& c : {Case{7.0f, 7.0f}, Case{2.0f, 5.3f}, Case{5.3f, 5.3f}}) {
        SCOPED_TRACE(c.height);
        entity->SetPosOnGround(3.0f, 4.0f, c.height);
        EXPECT_FLOAT_EQ(entity->GetObject()->transform().position.y, c.expect);
        // The base info has to follow the transform, since other placement code falls back on the
        // recorded height.
        EXPECT_FLOAT_EQ(entity->GetEntityBaseInfo()->m_vPos.y, c.expect);
        EXPECT_EQ(entity->GetObject()->transform().position.x, 3.0f);
        // The scene is loaded, so nothing may be left over for a later Update.
        EXPECT_FALSE(entity->m_bNeedUpdatePosLoaded);
    }
}

TEST_F(DynamicEntityTest, PlacementBeforeTheSceneHasLoadedWaitsForTheFirstUpdateAfter) {
    SetTerrainHeight(5.0f);
    auto entity = Make<DynamicEntity>(eDynamicEntity, "mdl_npc", {0, 1, 0});
    ASSERT_TRUE(entity && entity->IsInited());
    // The entity was made at height 1, and that height stays in place for now although x and z
    // already move to 3 and 4.
    entity->SetPosOnGround(3.0f, 4.0f, 2.0f);
    // Horizontal at once, the height waits.
    EXPECT_EQ(entity->GetObject()->transform().position, (Vector3{3.0f, 1.0f, 4.0f}));
    EXPECT_TRUE(entity->m_bNeedUpdatePosLoaded);
    // Scale and rotation are held back as well, so the object still shows scale 1 after this call.
    entity->SetScale(2.0f);
    entity->SetRot(0, 0, 0, 1);
    EXPECT_EQ(entity->GetObject()->transform().localScale, (Vector3{1, 1, 1}));
    LoadScene();
    // The first Update after loading works off all three pending requests and clears their flags.
    // The height is settled here: the requested 2 is below 5.3, so 5.3 wins.
    entity->Update(0.0f, 0.1f);
    EXPECT_FLOAT_EQ(entity->GetObject()->transform().position.y, 5.3f);
    EXPECT_EQ(entity->GetObject()->transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_FALSE(entity->m_bNeedUpdatePosLoaded || entity->m_bNeedUpdateScaleLoaded || entity->m_bNeedUpdateRotLoaded);

    // A uniform 1 changes the record only.
    entity->SetScale(1.0f);
    EXPECT_EQ(entity->GetObject()->transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_EQ(entity->GetEntityBaseInfo()->m_vScale, (Vector3{1, 1, 1}));
}

TEST_F(DynamicEntityTest, FloorPlacementRefusesAHitTooFarBelow) {
    SetTerrainHeight(5.0f);
    LoadScene();
    auto entity = Make<DynamicEntity>(eDynamicEntity, "mdl_npc");
    ASSERT_TRUE(entity);
    struct Case {
        float objectHeight;
        float expect;
        bool refused;
    };
    // The floor hit is at 5. From 5.8 the drop is 0.8 and is accepted, landing on 5 itself without
    // the 0.3 that ground placement adds. From 6.5 the drop is 1.5 and is refused. The limit lies
    // somewhere between these two values.
    for (const Case& c : {Case{5.8f, 5.0f, false}, Case{6.5f, 3.0f, true}}) {
        SCOPED_TRACE(c.objectHeight);
        // The recorded height is set apart from both the object's height and the terrain, so a
        // result of 3 can only have come from the record. It is set again for each case because
        // the previous placement may have changed it.
        entity->GetEntityBaseInfo()->m_vPos.y = 3.0f;
        entity->GetObject()->transform().position = {1.0f, c.objectHeight, 1.0f};
        // A new capture per case keeps the message of one case from being counted in the other.
        test::CapturedLog log;
        entity->SetPosWithFloorHeight(2.0f, 2.0f);
        EXPECT_FLOAT_EQ(entity->GetObject()->transform().position.y, c.expect);
        // A refusal concerns the height alone; the object still moves horizontally.
        EXPECT_EQ(entity->GetObject()->transform().position.x, 2.0f);
        EXPECT_EQ(log.Contains("距离太大"), c.refused);
    }
}

TEST_F(DynamicEntityTest, ActionsSetTheStateParameterByName) {
    AnimatedModel("mdl_hero");
    auto entity = Make<DynamicEntity>(eDynamicEntity, "mdl_hero");
    ASSERT_TRUE(entity && entity->HasAnimator());
    ASSERT_NE(entity->GetAnimatorControllerHelper(), nullptr);
    platform::Animator* animator = entity->GetAnimator();
    // Loading sets "no action".
    EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), 755);

    AnimationAction attack;
    attack.m_strFull = "attack01";
    EXPECT_TRUE(entity->SyncAction(attack));
    // The expected number is looked up by name instead of being written out, so the test holds if
    // the action codes are renumbered.
    const int32_t code = GlobleConfig::GetActionParam("attack01");
    EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), code);
    EXPECT_TRUE(animator->plays().empty());  // not in a transition

    AnimationAction unknown;
    unknown.m_strFull = "juggle";
    // A name without an action code is rejected before the animator is touched, so the parameter
    // keeps the code of the last valid action.
    EXPECT_FALSE(entity->SyncAction(unknown));
    EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), code);

    // Mid-transition the state is played at once.
    animator->BeginTransition(0, "Base Layer.stand");
    // The parameter already holds this code, so setting it again would change nothing. The direct
    // play is what makes the action take effect, and it goes to the state hash registered for the
    // code.
    EXPECT_TRUE(entity->SyncAction(attack));
    ASSERT_EQ(animator->plays().size(), 1u);
    EXPECT_EQ(animator->plays()[0].stateHash,
              GlobleConfig::GetStateInfo(GlobleConfig::GetActionParam("attack01")).m_iStateHashID);

    // Switched off: nothing plays.
    entity->GetObject()->SetActive(false);
    EXPECT_FALSE(entity->SyncAction(attack));
}

TEST_F(DynamicEntityTest, ATransitionIntoTheSecondComboAttackClosesTheComboWindowAndSetsItsState) {
    AnimatedModel("mdl_hero");
    auto entity = Make<DynamicEntity>(eDynamicEntity, "mdl_hero");
    ASSERT_TRUE(entity && entity->GetObjectHelper());
    platform::Animator* animator = entity->GetAnimator();
    // Opening the combo window goes through the helper, which also sets the animator's bool. The
    // two must stay in step, so both are checked before and after.
    entity->GetObjectHelper()->SetComboPointStart(true);
    EXPECT_TRUE(animator->GetBool(AnimatorHasID::g_strComboxParmHashID));
    // Starting the transition alone changes neither the window nor the parameters.
    // UpdateStateParam has to run afterwards to notice the target state and react to it.
    animator->BeginTransition(0, "ComboAttack1.attack02");
    entity->UpdateStateParam();
    EXPECT_FALSE(entity->GetObjectHelper()->IsComboPointStarted());
    EXPECT_FALSE(animator->GetBool(AnimatorHasID::g_strComboxParmHashID));
    EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), eAnimStateType_Attack2);
}

TEST_F(DynamicEntityTest, StateNamesAndLengthsComeFromTheDescriptionOrTheLegacyClips) {
    AnimatedModel("mdl_hero");
    auto hero = Make<DynamicEntity>(eDynamicEntity, "mdl_hero");
    EXPECT_EQ(hero->GetAnimationNameList(), (std::vector<std::string>{"stand", "attack01"}));
    EXPECT_FLOAT_EQ(hero->GetAnimationClipTime("attack01"), 0.9f);
    EXPECT_EQ(hero->GetControllerLayerCount(), 1);

    // Same clip: false on the first call for a new clip, then true.
    hero->GetAnimator()->Play("Base Layer.stand");
    // The call remembers the clip it saw, so asking has a side effect: stand_clip gives false and
    // then true, and the change to attack_clip gives false again. An additional call in between
    // would change the next answer.
    EXPECT_FALSE(hero->IsPlayingSameAnimClip(0));
    EXPECT_TRUE(hero->IsPlayingSameAnimClip(0));
    hero->GetAnimator()->Play("Base Layer.attack01");
    EXPECT_FALSE(hero->IsPlayingSameAnimClip(0));

    // The clip registry is empty: the component is added, no clip.
    auto plain = Make<DynamicEntity>(eDynamicEntity, "mdl_box");
    EXPECT_TRUE(plain->AttachAnimation("open"));
    auto* animation = plain->GetObject()->GetComponent<platform::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_NE(plain->GetObject()->GetComponent<CLocalAnimationHelperPosition>(), nullptr);
    EXPECT_EQ(plain->GetAnimationsCount(), 0);
    // The clip is added by hand so that the legacy route has something to play. From here on the
    // name list and the clip length are read from this component, as there is no controller
    // description.
    animation->AddClip("open", 2.0f);
    AnimationAction open;
    open.m_strFull = "open";
    open.crosstime = 0.3f;
    EXPECT_TRUE(plain->SyncAction(open));
    // The action's crosstime is handed on unchanged as the fade length.
    EXPECT_EQ(animation->crossFades().back().fadeLength, 0.3f);
    EXPECT_EQ(plain->GetAnimationNameList(), (std::vector<std::string>{"open"}));
    EXPECT_EQ(plain->GetAnimationClipTime("open"), 2.0f);
    plain->ResetAnimation();
    EXPECT_FALSE(animation->enabled);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(DynamicEntityTest, PhotoScaleScalesParticlesByTheirRenderMode) {
    auto& root = Template("fx_photo");
    auto billboard = platform::GameObject::Create("billboard");
    auto stretched = platform::GameObject::Create("stretched");
    auto meshy = platform::GameObject::Create("meshy");
    // The inactive child checks that scaling reaches switched-off objects without switching them
    // on.
    stretched->SetActive(false);
    for (auto* child : {billboard.get(), stretched.get(), meshy.get()}) {
        child->AddComponent<platform::ParticleSystem>();
        child->transform().SetParent(&root.transform());
        // A scale of 3 makes the later reset to 1 on the mesh particle visible.
        child->transform().localScale = {3, 3, 3};
    }
    billboard->AddComponent<platform::ParticleSystemRenderer>();
    stretched->AddComponent<platform::ParticleSystemRenderer>().renderMode =
        platform::ParticleSystemRenderMode::Stretch;
    meshy->AddComponent<platform::ParticleSystemRenderer>().renderMode = platform::ParticleSystemRenderMode::Mesh;
    auto entity = Make<DynamicEntity>(eDynamicEntity, "fx_photo");
    ASSERT_TRUE(entity);
    // Passing true includes inactive objects. Without it the stretched system would be left out
    // and the indices below would shift.
    auto particles = entity->GetObject()->GetComponentsInChildren<platform::ParticleSystem>(true);
    ASSERT_EQ(particles.size(), 3u);

    entity->SetPhotoEffectScale(1.0f);
    EXPECT_EQ(particles[0]->startSize, 1.0f);
    // What gets doubled depends on the render mode. The billboard changes its size from 1 to 2 and
    // keeps its lifetime of 5, the stretched one doubles both size and lifetime, to 2 and 10, and
    // the mesh keeps its size and gets a control component instead.
    entity->SetPhotoEffectScale(2.0f);
    EXPECT_EQ(particles[0]->startSize, 2.0f);
    EXPECT_EQ(particles[0]->startLifetime, 5.0f);
    EXPECT_EQ(particles[1]->startSize, 2.0f);
    EXPECT_EQ(particles[1]->startLifetime, 10.0f);
    EXPECT_FALSE(particles[1]->gameObject().activeSelf());  // stays as it was
    EXPECT_EQ(particles[2]->startSize, 1.0f);
    EXPECT_EQ(particles[2]->gameObject().transform().localScale, (Vector3{1, 1, 1}));
    EXPECT_NE(particles[2]->gameObject().GetComponent<UIParticleSystemCtrl>(), nullptr);
}

TEST_F(DynamicEntityTest, BindingPutsTheObjectOnTheBoneAndRemembersItsFormerParent) {
    auto holder = Make<DynamicEntity>(eDynamicEntity, "mdl_holder");
    auto sword = Make<DynamicEntity>(eDynamicEntity, "mdl_sword");
    ASSERT_TRUE(holder && sword);
    auto bone = platform::GameObject::Create("R_hand_node");
    bone->transform().position = {1, 2, 3};
    bone->transform().SetParent(&holder->GetObject()->transform());
    // The parent has to be read before Bind, which replaces it.
    platform::Transform* former = sword->GetObject()->transform().parent();
    ASSERT_NE(former, nullptr);
    sword->GetObject()->transform().localScale = {4, 4, 4};
    sword->Bind(&bone->transform(), holder.get());
    EXPECT_EQ(sword->GetObject()->transform().parent(), &bone->transform());
    EXPECT_EQ(sword->GetObject()->transform().position, (Vector3{1, 2, 3}));
    EXPECT_EQ(sword->GetObject()->transform().localScale, (Vector3{1, 1, 1}));
    ASSERT_EQ(holder->m_ChildEntity.size(), 1u);
    // The former parent is held through a weak reference, so the record does not keep that object
    // alive and lock can return null once it is gone.
    EXPECT_EQ(holder->m_ChildEntity[0].parent.lock().get(), &former->gameObject());
}

TEST_F(DynamicEntityTest, SimulationSizesTheBodyFromTheBox) {
    Template("mdl_crate").AddComponent<platform::BoxColliderComponent>().size = {2, 3, 5};
    auto crate = Make<DynamicEntity>(eDynamicEntity, "mdl_crate");
    platform::Rigidbody* body = crate->Simulation(true);
    ASSERT_NE(body, nullptr);
    // The box has a volume of 2 * 3 * 5 = 30, and the expected mass of 0.3 is a hundredth of that.
    EXPECT_FLOAT_EQ(body->mass, 0.3f);
    EXPECT_TRUE(body->useGravity && body->detectCollisions && body->freezeRotation && !body->sleeping);
    // Switching the simulation off keeps the same body, with collisions off and asleep, instead of
    // removing it. Pointers obtained earlier stay usable.
    EXPECT_EQ(crate->Simulation(false), body);
    EXPECT_TRUE(!body->detectCollisions && body->sleeping);
}

}  // namespace
}  // namespace tolvane
