/*
 * Exercises what an entity does to the engine object it wraps, and the shared services behind it:
 * state machine templates, mesh combining and pooling. Most tests attach a bare object by hand,
 * add components to it, call the entity and read the result back from the components, so no
 * loading is involved. The pooling test instead goes through EntityManager and needs a frame
 * between creating an entity and asking for its object. The registry, the combiner kept on a
 * resource and the pool kept on a catalogue entry are shared state, so several tests check that a
 * second user gets what the first one left there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GlobleConfig.h"
#include "platform/Animator.h"
#include "platform/SceneComponents.h"
#include "platform/StateMachine.h"
#include "scene/BiologyObjectHelper.h"
#include "scene/BoneEntity.h"
#include "scene/CachInfo.h"
#include "scene/CookData.h"
#include "scene/DynamicEntity.h"
#include "scene/EntityParentSingleton.h"
#include "scene/StateMachinesResouceManager.h"
#include "scene/StaticEntity.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

using platform::GameObject;
using platform::LogLevel;

// The helpers hand-build entities that have an object from the start, so a test can call services
// directly without waiting for a resource to load.
class EntityServicesTest : public test::EntityTest {
protected:
    // An entity whose object is given by hand: root "body" with children.
    std::shared_ptr<StaticEntity> Made(bool withRecord = true) {
        // With withRecord false the entity gets a null record, the case in which the shadow
        // setters must leave the renderers alone.
        auto entity =
            std::make_shared<StaticEntity>(1, EntityInitNotify{}, eStaticEntity, withRecord ? Record(1) : nullptr);
        entity->m_Object = GameObject::Create("body");
        return entity;
    }
    // The local pointer ends with the call, so the returned reference relies on the parent's
    // hierarchy to keep the child alive. Use it only while the parent object exists.
    static GameObject& Child(GameObject& parent, const std::string& name) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&parent.transform());
        return *child;
    }
};

// The mask is skipped by itself, not as a subtree: its child "ring" still changes. An
// implementation that stops descending at the mask would fail on underMask.
TEST_F(EntityServicesTest, SetLayerReachesEveryObjectButTheFogOfWarMask) {
    auto entity = Made();
    GameObject& arm = Child(*entity->m_Object, "arm");
    // An inactive parent makes sure the walk goes over the whole hierarchy; a search limited to
    // active objects would miss both arm and hand.
    arm.SetActive(false);
    GameObject& hand = Child(arm, "hand");
    GameObject& mask = Child(*entity->m_Object, "FogOfWarMask");
    mask.layer = 4;
    GameObject& underMask = Child(mask, "ring");
    entity->SetLayer(9);
    EXPECT_EQ(entity->m_Object->layer, 9);
    EXPECT_EQ(arm.layer, 9);
    EXPECT_EQ(hand.layer, 9);
    EXPECT_EQ(mask.layer, 4);
    EXPECT_EQ(underMask.layer, 9);
    // The new layer is also written into the entity's record, so the two must be kept in step.
    EXPECT_EQ(entity->GetEntityBaseInfo()->ilayer, 9);
}

// If the object is drawn in frame N, the entity counts as seen in N and N+1 and no longer in N+2.
// The stamp is a frame number, so the length of the frames plays no part.
TEST_F(EntityServicesTest, AnObjectDrawnStaysSeenForTwoRenderedFrames) {
    auto entity = Made();
    platform::Time::GetInstance().BeginFrame(0.1f);
    entity->WillDraw();
    EXPECT_EQ(entity->GetLastRenderTimer(), static_cast<uint32_t>(platform::Time::GetInstance().frameCount));
    EXPECT_TRUE(entity->IsStillSee());
    platform::Time::GetInstance().BeginFrame(0.1f);
    EXPECT_TRUE(entity->IsStillSee());
    platform::Time::GetInstance().BeginFrame(0.1f);
    EXPECT_FALSE(entity->IsStillSee());
    // The object's helper stamps through its weak link; a helper whose
    // entity is gone does nothing.
    GameObjectHelper& helper = entity->m_Object->AddComponent<GameObjectHelper>();
    helper.SetHelpObject(entity);
    helper.OnWillRenderObject();
    EXPECT_TRUE(entity->IsStillSee());
    auto object = entity->m_Object;
    // This drops the last strong reference to the entity while the object lives on through its own
    // pointer. The helper's link must be expired by now, and the call that follows has to return
    // without touching the entity.
    entity.reset();
    object->GetComponent<GameObjectHelper>()->OnWillRenderObject();
}

// Two halves: without a record both setters do nothing and the renderer keeps its defaults; with
// one, the change reaches a skinned renderer on an inactive child and is noted in the record as
// well.
TEST_F(EntityServicesTest, ShadowsNeedARecordAndReachInactiveRenderers) {
    auto bare = Made(false);
    auto& own = bare->m_Object->AddComponent<platform::Renderer>();
    bare->SetCastShadow(false);
    bare->SetReceShadow(false);
    EXPECT_EQ(own.shadowCastingMode, platform::ShadowCastingMode::On);
    EXPECT_TRUE(own.receiveShadows);

    auto entity = Made();
    GameObject& hidden = Child(*entity->m_Object, "cape");
    hidden.SetActive(false);
    auto& skinned = hidden.AddComponent<platform::SkinnedMeshRenderer>();
    entity->SetCastShadow(false);
    entity->SetReceShadow(false);
    EXPECT_EQ(skinned.shadowCastingMode, platform::ShadowCastingMode::Off);
    EXPECT_FALSE(skinned.receiveShadows);
    EXPECT_FALSE(entity->GetEntityBaseInfo()->m_bCastShadow);
    entity->SetRenderQueue(3100);
    EXPECT_EQ(skinned.material().renderQueue, 3100);
}

// Checks the order in which a bounds source is picked: nothing gives a zero size, a capsule alone
// is used, and a box wins over a capsule once both are present.
TEST_F(EntityServicesTest, BoundsComeFromTheBoxColliderFirst) {
    auto entity = Made();
    EXPECT_EQ(entity->GetBoxBound().size(), (platform::Vector3{0, 0, 0}));
    entity->m_Object->transform().position = {10, 0, 0};
    auto& capsule = entity->m_Object->AddComponent<platform::CapsuleColliderComponent>();
    capsule.height = 4.0f;
    // The width of 1 on x and z comes from the capsule's default radius, the 4 on y from its
    // height.
    EXPECT_EQ(entity->GetBoxBound().size(), (platform::Vector3{1, 4, 1}));
    auto& box = entity->m_Object->AddComponent<platform::BoxColliderComponent>();
    box.size = {2, 2, 2};
    EXPECT_EQ(entity->GetBoxBound().size(), (platform::Vector3{2, 2, 2}));
    // The box is centred on its object, so the bounds centre is the object's world position.
    EXPECT_EQ(entity->GetBoxBound().center, (platform::Vector3{10, 0, 0}));

    auto& skin = Child(*entity->m_Object, "skin").AddComponent<platform::SkinnedMeshRenderer>();
    skin.setLocalBounds(platform::Bounds({0, 1, 0}, {2, 2, 2}));
    // One call recentres both the box collider and the skinned renderer's local bounds. The centre
    // goes from y 1 to 3 while the size of the skin stays {2, 2, 2}, so only the position may be
    // rewritten.
    entity->SetBoxBoundCenter({0, 3, 0});
    EXPECT_EQ(box.center, (platform::Vector3{0, 3, 0}));
    ASSERT_EQ(entity->GetBoundCenters().size(), 1u);
    EXPECT_EQ(entity->GetBoundCenters()[0], (platform::Vector3{0, 3, 0}));
    EXPECT_EQ(skin.localBounds().size(), (platform::Vector3{2, 2, 2}));
}

// The bounds follow the model as it stands at each ask: moved, grown, given
// a box over its capsule, its box and then its capsule taken away, or
// another object in its place.
TEST_F(EntityServicesTest, BoundsFollowTheModelFromFrameToFrame) {
    using platform::Vector3;
    auto entity = Made();
    auto& capsule = entity->m_Object->AddComponent<platform::CapsuleColliderComponent>();
    // This first ask matters: if the entity kept the answer or the component it found, the later
    // asks would return stale values.
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{1, 2, 1}));
    entity->m_Object->transform().position = {3, 0, 4};
    capsule.height = 3.0f;
    EXPECT_EQ(entity->GetBoxBound().center, (Vector3{3, 0, 4}));
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{1, 3, 1}));

    auto& box = entity->m_Object->AddComponent<platform::BoxColliderComponent>();
    box.size = {2, 5, 2};
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{2, 5, 2}));
    // Scale applies to size and centre offset alike: {2, 5, 2} doubles to {4, 10, 4}, and the
    // offset of 1 becomes 2 above the object at {3, 0, 4}, which gives {3, 2, 4}.
    entity->m_Object->transform().localScale = {2, 2, 2};
    box.center = {0, 1, 0};
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{4, 10, 4}));
    EXPECT_EQ(entity->GetBoxBound().center, (Vector3{3, 2, 4}));

    // The reference named box is dead after this removal. The bounds fall back to the capsule,
    // whose {1, 3, 1} doubles to {2, 6, 2}.
    EXPECT_EQ(entity->m_Object->RemoveComponents<platform::BoxColliderComponent>(), 1);
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{2, 6, 2}));
    EXPECT_EQ(entity->m_Object->RemoveComponents<platform::CapsuleColliderComponent>(), 1);
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{0, 0, 0}));
    // A new box after both colliders were gone must be found afresh: {1, 7, 1} doubled is {2, 14,
    // 2}.
    entity->m_Object->AddComponent<platform::BoxColliderComponent>().size = {1, 7, 1};
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{2, 14, 2}));

    // The new object has no collider yet, so a zero size proves that nothing of the old body is
    // remembered. Its scale is one, hence the plain unit box at the end.
    entity->m_Object = GameObject::Create("other body");
    entity->m_Object->transform().position = {7, 0, 0};
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{0, 0, 0}));
    entity->m_Object->AddComponent<platform::BoxColliderComponent>();
    EXPECT_EQ(entity->GetBoxBound().center, (Vector3{7, 0, 0}));
    EXPECT_EQ(entity->GetBoxBound().size(), (Vector3{1, 1, 1}));
}

// An FSM component is attached even when its template is not registered; the template can be
// filled in later by LoadFsmAsset. The asset path is looked up by its bare file name, here
// "hero_fsm".
TEST_F(EntityServicesTest, StateMachineTemplatesComeFromTheRegistryOnce) {
    auto entity = Made();
    test::CapturedLog log;
    auto* fsm = entity->AddFSMComponent("Assets/Fsm/hero_fsm.asset", true);
    ASSERT_NE(fsm, nullptr);
    EXPECT_EQ(fsm->stateMachine, nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);

    auto pack = GameObject::Create("statemachines_all");
    auto& holder = pack->AddComponent<platform::StateMachinesHolder>();
    // Two templates share one name to show that the first in the holder's list wins and the second
    // does not replace it.
    auto first = std::make_shared<platform::StateMachineTemplate>(platform::StateMachineTemplate{"hero_fsm"});
    auto second = std::make_shared<platform::StateMachineTemplate>(platform::StateMachineTemplate{"hero_fsm"});
    holder.m_stateMachines = {first, second};
    // The resource is put into its loaded state by hand, because OnStateMachinesResLoaded is
    // called here directly instead of by a loader.
    auto res = std::make_shared<Resource>(test::MakeEntry(1, "statemachines_all"));
    res->m_LoadedAsset = pack;
    res->m_eCurState = eRS_Loaded;
    StateMachinesResouceManager::GetInstance().OnStateMachinesResLoaded(res);
    EXPECT_EQ(StateMachinesResouceManager::GetInstance().GetStateMachineByName("hero_fsm"), first);

    entity->LoadFsmAsset("Assets/Fsm/hero_fsm.asset", fsm, true);
    EXPECT_EQ(fsm->stateMachine, first);
    // A component that already has a template keeps it: loading again must not overwrite "other"
    // with the registered one.
    auto other = std::make_shared<platform::StateMachineTemplate>(platform::StateMachineTemplate{"other"});
    fsm->stateMachine = other;
    entity->LoadFsmAsset("Assets/Fsm/hero_fsm.asset", fsm, true);
    EXPECT_EQ(fsm->stateMachine, other);
    // Passing false asks for the existing component rather than a new one.
    EXPECT_EQ(entity->AddFSMComponent(false), fsm);
    EXPECT_EQ(StateMachinesResouceManager::GetInstance().GetStateMachineByName("missing"), nullptr);
    EXPECT_TRUE(log.Contains("missingstateMachine not found in manager"));
}

// With false the call looks up only and gives null while there is no helper; with true it adds one
// and fills in the animator and the two parameter hashes. The later lookup returns that same
// helper.
TEST_F(EntityServicesTest, TheStateHelperIsPreparedWithTheAnimatorHashes) {
    auto entity = Made();
    EXPECT_EQ(entity->AddStateObjectHelper(false), nullptr);
    auto& animator = entity->m_Object->AddComponent<platform::Animator>();
    BiologyObjectHelper* helper = entity->AddStateObjectHelper(true);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->m_pAnimator, &animator);
    EXPECT_EQ(helper->m_iCameraShakeParamHashID, platform::StringToHash("fShakeCamera"));
    EXPECT_EQ(helper->m_iTimeScaleParamHashID, platform::StringToHash("fTimeScale"));
    EXPECT_EQ(entity->AddStateObjectHelper(false), helper);
}

// The first entity prepared creates the cooking data on the resource's catalogue entry, and the
// second joins it. Both objects therefore end up in one combined mesh, and their own renderers are
// switched off in favour of it.
TEST_F(EntityServicesTest, CookedEntitiesOfOneResourceShareOneCombiner) {
    GlobleConfig::m_bOptimeshSkinMesh = true;
    auto bake = std::make_shared<platform::MeshBakeResult>();
    auto baked = std::make_shared<platform::Material>();
    baked->name = "baked";
    bake->materials = {baked};
    auto res = std::make_shared<Resource>(test::MakeEntry(1, "skn_hero", eRT_Bone));
    std::shared_ptr<BoneEntity> entities[2];
    // Both entities are prepared with the same res; that shared pointer is what makes them meet in
    // one combiner.
    for (auto& entity : entities) {
        entity = std::make_shared<BoneEntity>(1, EntityInitNotify{}, eBoneEntity, Record(1));
        entity->m_Object = GameObject::Create("hero");
        entity->m_Object->AddComponent<MeshCookingData>().m_MeshCookData = bake;
        entity->m_Object->AddComponent<platform::SkinnedMeshRenderer>();
        entity->m_Object->AddComponent<platform::Animator>();
        entity->PrepareMeshData(res);
        EXPECT_TRUE(entity->m_bMeshOptimized);
        EXPECT_EQ(entity->m_Object->GetComponent<platform::Animator>()->cullingMode,
                  platform::AnimatorCullingMode::CullUpdateTransforms);
        EXPECT_EQ(entity->m_Object->GetComponent<platform::SkinnedMeshRenderer>()->sharedMaterials(), bake->materials);
    }
    // The entry holds its cooking data through a base type, so the cast also checks that the right
    // kind was stored there.
    auto* cook = dynamic_cast<CookData*>(res->m_resInfo->m_cookData.get());
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(cook->m_meshCookObject->name, "skn_heroBaker");
    EXPECT_EQ(cook->m_meshCookDataObject->name, "skn_heroBaker_CombineMesh");
    EXPECT_EQ(cook->m_meshCookObject->transform().parent(),
              &EntityParentSingleton::GetInstance().BoneEntityObjParent->transform());
    EXPECT_EQ(cook->multiMeshBaker->objectsInCombinedMesh.size(), 2u);
    EXPECT_FALSE(entities[0]->m_Object->GetComponent<platform::SkinnedMeshRenderer>()->enabled);
    // Taking out one object shrinks the combined list and leaves the other in place; only
    // UnloadResource gives up the baker object itself.
    cook->DestroyGameObject(*entities[0]->m_Object);
    EXPECT_EQ(cook->multiMeshBaker->objectsInCombinedMesh.size(), 1u);
    cook->UnloadResource();
    EXPECT_EQ(cook->m_meshCookObject, nullptr);
}

TEST_F(EntityServicesTest, PooledObjectsGoBackToTheirPoolWhenTheEntityIsDestroyed) {
    const uint32_t res = AddModel("mdl_pooled");
    auto entry = ResInfosResource::GetResInfo(static_cast<int64_t>(res));
    // The pool is set up on the catalogue entry before the first entity exists, so the object has
    // a folder to return to when that entity is deleted.
    BuildResCacheInfo(*entry, nullptr, &EntityParentSingleton::GetInstance().StaticEntityObjParent->transform(),
                      nullptr);
    const uint32_t first = EntityManager::CreateEntity(eStaticEntity, {}, Record(res));
    Frame();
    // The shared pointer keeps the object comparable after its entity is deleted.
    auto object = EntityManager::GetEntity(first, true)->GetObject();
    ASSERT_NE(object, nullptr);
    auto* cache = dynamic_cast<CachInfo*>(entry->m_CacheInfo.get());
    EXPECT_EQ(cache->m_parentObj->name, "mdl_pooledFolder");
    // A prop always sits under its group while in use.
    EXPECT_EQ(object->transform().parent(), &EntityParentSingleton::GetInstance().StaticEntityObjParent->transform());
    EntityManager::DeleteEntity(first, true);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->transform().parent(), &cache->m_parentObj->transform());

    // The second entity of the same model must receive the very same object, switched on again,
    // which shows that the pool was used and no new copy was made.
    const uint32_t second = EntityManager::CreateEntity(eStaticEntity, {}, Record(res));
    Frame();
    EXPECT_EQ(EntityManager::GetEntity(second, true)->GetObject(), object);
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
}  // namespace tolvane
