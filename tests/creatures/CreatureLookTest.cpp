/*
 * Checks what a creature shows and wears: material overlays, bound effects, equipment, its visual
 * state machine, the ragdoll, its name colour, and the target lists a skill reads. Before each
 * test the fixture hands ShaderManager a pack of four materials marked as loaded and gives the
 * mdl_painted template a renderer with a material of its own, so overlay tests can tell the two
 * apart. Models can also be created unloaded and finished later with LoadAll, which lets tests act
 * on a creature before its body is there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "platform/SceneComponents.h"
#include "platform/StateMachine.h"
#include "resources/Resource.h"
#include "scene/BoneEntity.h"
#include "scene/ComponentEntity.h"
#include "scene/EffectObject.h"
#include "scene/ShaderManager.h"
#include "scene/StateMachinesResouceManager.h"
#include "tables/EffectData.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameEffectMgr.h"

namespace tolvane {
namespace {

using test::CapturedLog;
using test::TestCreature;

// The shader name is what the overlay tests read back to see which material is drawn.
std::shared_ptr<platform::Material> Named(const std::string& name, const std::string& shader) {
    auto material = std::make_shared<platform::Material>();
    material->name = name;
    material->shaderName = shader;
    return material;
}

class CreatureLookTest : public test::CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        auto pack = platform::GameObject::Create("shd_all");
        pack->AddComponent<MaterialHolder>().arrMaterials = {
            Named("Outline", "Zelm/Outline"), Named("Dissolve", "Zelm/Dissolve"),
            Named("Transparent", "Zelm/Transparent"), Named("ZelmDiffuse", "Zelm/Diffuse")};
        auto res = std::make_shared<Resource>(test::MakeEntry(1, "shd_all"));
        res->m_LoadedAsset = pack;
        // The loaded state is set by hand along with the asset, so the manager's callback can run
        // without a real load.
        res->m_eCurState = eRS_Loaded;
        ShaderManager::GetInstance().OnMaterialsLoaded(res);
        // The template is changed before any creature is built from it; Painted() then gets a body
        // that already has this renderer.
        Template("mdl_painted").AddComponent<platform::MeshRenderer>().setSharedMaterials({own});
    }
    // A creature whose body draws with its own material.
    std::shared_ptr<TestCreature> Painted() {
        auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
        Body(creature, "mdl_painted");
        return creature;
    }
    // Returns the shared material itself, so a test can compare it with `own` by pointer. The body
    // must be loaded and have a MeshRenderer, as nothing is checked for null here.
    static std::shared_ptr<platform::Material> Drawn(const TestCreature& creature) {
        return creature.GetEntity()->GetObject()->GetComponent<platform::MeshRenderer>()->sharedMaterial();
    }
    // Made when the fixture is constructed, so it already exists when SetUp gives it to the
    // template.
    std::shared_ptr<platform::Material> own = Named("skin", "Standard");
};

// ---- Materials ----------------------------------------------------------------------------------

TEST_F(CreatureLookTest, AnOverlayLaidTwiceInARowComesOffToTheOwnMaterial) {
    auto creature = Painted();
    creature->SetMaterialEnable(ST_OUTLINE, true);
    EXPECT_EQ(Drawn(*creature)->shaderName, "Zelm/Outline");
    // The second overlay goes on without the first coming off. It must not store the outline as
    // the material to return to. The 0.5 ends up as the entity's alpha.
    creature->SetMaterialEnable(ST_DISSOLVE, true, 0.5f);
    EXPECT_EQ(Drawn(*creature)->shaderName, "Zelm/Dissolve");
    EXPECT_EQ(creature->replaceSt, ST_DISSOLVE);
    EXPECT_FLOAT_EQ(creature->GetEntity()->m_fAlpha, 0.5f);

    creature->SetMaterialEnable(ST_DISSOLVE, false);
    // Compared by pointer: the very material the body started with is back, not the outline that
    // lay between.
    EXPECT_EQ(Drawn(*creature), own);
    EXPECT_FALSE(creature->bNeedRM1);
}

// A removal counts only when its type equals replaceSt. Without that rule, a late removal of one
// overlay would strip another that has been laid since.
TEST_F(CreatureLookTest, TakingOffAnOverlayThatIsNotTheCurrentOneChangesNothing) {
    auto creature = Painted();
    creature->SetMaterialEnable(ST_DISSOLVE, true);
    const auto dissolved = Drawn(*creature);
    creature->SetMaterialEnable(ST_TRANSPARENT, false);
    EXPECT_EQ(Drawn(*creature), dissolved);
    EXPECT_TRUE(creature->bNeedRM1);
    EXPECT_EQ(creature->replaceSt, ST_DISSOLVE);
}

TEST_F(CreatureLookTest, TakingOffAnOverlayPutsBackTheOwnMaterialTypeOnlyWhenThereIsOne) {
    struct Case {
        bool ownType;
        ShaderType expectRequest;
    };
    // ST_MAX means that no type was requested. In the first case the request goes back to ST_MAX;
    // in the second, ST_DIFFUSE was requested before the overlay and must be the request again
    // afterwards.
    for (const Case& c : {Case{false, ST_MAX}, Case{true, ST_DIFFUSE}}) {
        SCOPED_TRACE(c.ownType);
        auto creature = Painted();
        if (c.ownType) creature->RequestMaterial(creature->GetEntity(), ST_DIFFUSE);
        creature->SetMaterialEnable(ST_TRANSPARENT, true);
        creature->SetMaterialEnable(ST_TRANSPARENT, false);
        EXPECT_EQ(creature->GetEntity()->m_curMatTypeRequest, c.expectRequest);
        EXPECT_EQ(creature->origSt, c.expectRequest);
        // Only the case without a type has to return to `own`; with one, the restored request
        // above is what counts.
        if (!c.ownType) {
            EXPECT_EQ(Drawn(*creature), own);
        }
    }
}

TEST_F(CreatureLookTest, ModelsStillLoadingTakeNoOverlay) {
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    // The false leaves the model unloaded, so there is no renderer yet to lay a material on.
    creature->m_ent = Model("mdl_painted", eDynamicEntity, false);
    creature->SetMaterialEnable(ST_OUTLINE, true);
    // Neither field remembers the request, so nothing here marks the overlay as laid or as
    // something to take off later.
    EXPECT_FALSE(creature->bNeedRM1);
    EXPECT_EQ(creature->replaceSt, ST_MAX);
}

// ---- Bound effects ----------------------------------------------------------------------------------

TEST_F(CreatureLookTest, AnEffectBoundBeforeTheBodyHasLoadedIsBoundWhenItArrives) {
    auto config = std::make_shared<EffectData>();
    config->nResID = AddModel("fx_glow", eRT_Effect);
    auto effect = std::make_shared<BindEffectObject>(300, config, 0.0f);
    // Init makes the effect's entity and answers a non-zero id. That id is the key for the
    // creature's set and for the deletion below.
    ASSERT_NE(effect->Init(false), 0u);
    GameEffectMgr::GetInstance().AddEffect(effect);

    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    creature->m_ent = Model("mdl_body", eDynamicEntity, false, creature);
    creature->BindEffect(effect);
    // With no body there is no bone to hang the effect on, so the bind only notes the id in the
    // set.
    EXPECT_EQ(effect->m_tansBone, nullptr);
    EXPECT_EQ(creature->m_setBindEffect.count(effect->GetUID()), 1u);

    LoadAll();
    ASSERT_TRUE(creature->IsInited());
    // Loading finishes the bind: the effect hangs on the root transform of the body and has the
    // body's entity as its parent.
    EXPECT_EQ(effect->m_tansBone, &creature->GetEntity()->GetObject()->transform());
    EXPECT_EQ(effect->m_parentEntity.lock().get(), creature->GetEntity());

    // Deleting the effect takes it out of the creature's set once the
    // after-update tick has deleted it.
    GameEffectMgr::GetInstance().DeleteEffect(effect->GetUID());
    // Both steps are needed: DeleteEffect asks for the deletion, and this tick carries it out and
    // empties the set.
    GameEffectMgr::GetInstance().SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_TRUE(creature->m_setBindEffect.empty());
}

// An effect that never went through Init has id 0. Binding it would put 0 into the sets, a key
// that every unmade effect would share.
TEST_F(CreatureLookTest, AnEffectWhoseEntityWasNeverMadeIsNotBound) {
    auto config = std::make_shared<EffectData>();
    config->nResID = AddModel("fx_glow", eRT_Effect);
    auto unmade = std::make_shared<BindEffectObject>(300, config, 0.0f);
    ASSERT_EQ(unmade->GetUID(), 0u);

    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    creature->m_ent = Model("mdl_body", eDynamicEntity, false, creature);
    creature->BindEffect(unmade);
    creature->PhotoBindEffect(unmade);  // the portrait copy's bind alike
    EXPECT_TRUE(creature->m_setBindEffect.empty());
    EXPECT_TRUE(creature->m_setCopyBindEffect.empty());
    // No destroy handler may be registered under 0 either, as it would belong to no particular
    // effect.
    EXPECT_FALSE(GameEffectMgr::GetInstance().m_EffectDestoryEvent.ContainsKey(0));

    // The body loading later binds nothing to it.
    LoadAll();
    ASSERT_TRUE(creature->IsInited());
    EXPECT_EQ(unmade->m_tansBone, nullptr);
}

// ---- Equipment -----------------------------------------------------------------------------------------

TEST_F(CreatureLookTest, OnlyTheWeaponPartOfAComponentModelChangesItsRightHand) {
    auto creature = Creature(tEntity_Class_Player);
    creature->m_ent = Model("mdl_hero", eComponentEntity);
    auto* hero = dynamic_cast<BoneEntity*>(creature->GetEntity());
    // The cast gives null when the model is not a bone entity, so this guards every use of hero
    // below.
    ASSERT_TRUE(hero && hero->IsInited());
    const auto weapon = PartEntry("wp_sword", eRT_AttachCompenont);
    const int32_t resId = static_cast<int32_t>(weapon->nResID);

    // The resource is a valid weapon, so the part type alone is the reason for the refusal. The
    // refused calls all come before the accepted one, while the hand is still empty; otherwise a
    // null check would prove nothing.
    creature->ChangeEquip(eArmourPart, resId, 0, hero);
    EXPECT_EQ(hero->GetComponent(eComponent_Attatch_Hand_r), nullptr);
    creature->ChangeEquip(eWeaponItemPart, 987654, 0, hero);  // not in the resource index
    EXPECT_EQ(hero->GetComponent(eComponent_Attatch_Hand_r), nullptr);
    // An id of 0 puts nothing into the hand either.
    creature->ChangeEquip(eWeaponItemPart, 0, 0, hero);
    EXPECT_EQ(hero->GetComponent(eComponent_Attatch_Hand_r), nullptr);
    // The same id as in the first call, now with the weapon part, fills the right hand.
    creature->ChangeEquip(eWeaponItemPart, resId, 0, hero);
    EXPECT_NE(hero->GetComponent(eComponent_Attatch_Hand_r), nullptr);
}

// ---- Visual state machine ------------------------------------------------------------------------------

TEST_F(CreatureLookTest, AMonsterWithoutTheMonsterTemplateGetsTheTemplateAssetAndTheLogLine) {
    auto pack = platform::GameObject::Create("fsm_pack");
    auto monsterTemplate = std::make_shared<platform::StateMachineTemplate>();
    // The template is known by this name, which also appears in the log line expected below.
    monsterTemplate->name = "MonsterAnimatorSync";
    pack->AddComponent<platform::StateMachinesHolder>().m_stateMachines = {monsterTemplate};
    auto res = std::make_shared<Resource>(test::MakeEntry(2, "fsm_pack"));
    res->m_LoadedAsset = pack;
    res->m_eCurState = eRS_Loaded;
    StateMachinesResouceManager::GetInstance().OnStateMachinesResLoaded(res);
    GlobleConfig::m_bLogResource = true;

    auto otherTemplate = std::make_shared<platform::StateMachineTemplate>();
    otherTemplate->name = "NpcIdleSync";
    struct Case {
        tEntity_Class eClass;
        bool ownMachine;  // the model comes with a machine running another template
        bool expectTemplate;
    };
    // A monster without a machine gets the template, a monster running NpcIdleSync has it
    // replaced, and an npc is left without a machine.
    for (const Case& c : {Case{tEntity_Class_Monster, false, true}, Case{tEntity_Class_Monster, true, true},
                          Case{tEntity_Class_Npc, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.eClass << " own machine " << c.ownMachine);
        auto creature = Creature(c.eClass, c.eClass);
        DynamicEntity* body = Body(creature, "mdl_fsm");
        if (c.ownMachine) {
            // The component belongs to the game object and the entity keeps a plain pointer to it,
            // so the pointer is good only as long as the object is.
            body->m_AnimatorFSM = &body->GetObject()->AddComponent<platform::StateMachineComponent>();
            body->m_AnimatorFSM->stateMachine = otherTemplate;
        }
        // Opened anew for each case right before the call, so a line logged for an earlier
        // creature can't satisfy this one.
        CapturedLog log;
        creature->PrepareFsmData(body);
        const bool logged = log.Contains(
            body->GetObject()->name + " created MonsterAnimatorSync fsm component ,it should be added from resource");
        // The line must appear exactly when the template was supplied, so the npc case also proves
        // its absence.
        EXPECT_EQ(logged, c.expectTemplate);
        if (c.expectTemplate) {
            ASSERT_NE(creature->m_AnimatorFSM, nullptr);
            // The same template object that lies in the pack, not a copy with the same name.
            EXPECT_EQ(creature->m_AnimatorFSM->stateMachine, monsterTemplate);
            EXPECT_NE(creature->m_pAnimatorFSMSync, nullptr);
        } else {
            EXPECT_EQ(creature->m_AnimatorFSM, nullptr);
        }
        // Every creature takes the model's animation component.
        EXPECT_NE(creature->GetBiologyObjectHelper(), nullptr);
    }
}

// ---- Ragdoll -----------------------------------------------------------------------------------------------

TEST_F(CreatureLookTest, TheRagdollSwitchesTheBodysRigidBody) {
    // Added to the template first, so the body created from it comes with a rigid body to switch.
    Template("mdl_ragdoll").AddComponent<platform::Rigidbody>();
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    Body(creature, "mdl_ragdoll");
    creature->EnableRagdoll();
    ASSERT_NE(creature->m_pEntRigidbody, nullptr);
    EXPECT_FALSE(creature->m_pEntRigidbody->isKinematic);
    // Enabling makes the body dynamic but puts it to sleep, so physics doesn't move it until
    // something wakes it.
    EXPECT_TRUE(creature->m_pEntRigidbody->sleeping);
    creature->DisableRagdoll();
    EXPECT_TRUE(creature->m_pEntRigidbody->isKinematic);
    // Disabling does more than undo the kinematic flag: it also turns collisions off and clears
    // the sleep set by enabling.
    EXPECT_FALSE(creature->m_pEntRigidbody->detectCollisions);
    EXPECT_FALSE(creature->m_pEntRigidbody->sleeping);
}

// ---- Name colour and skill targets ------------------------------------------------------------

TEST_F(CreatureLookTest, ABaseCreatureNamesInTheNormalNameColourAndTheDefaultMarkup) {
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    EXPECT_EQ(creature->GetTextColor(), 17);
    // The base answers the configured default markup; the number above and this string come from
    // separate calls.
    EXPECT_EQ(creature->GetTextColorString(), GlobleConfig::m_strColor_Default);
}

TEST_F(CreatureLookTest, TheTargetSettersReplaceTheListsTheSkillReads) {
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    auto first = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    auto second = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    creature->Targets({first});
    creature->Targets({second, first});
    // Two entries, not three: the second call replaced the first list instead of adding to it, and
    // the order given is kept.
    ASSERT_EQ(creature->Targets().size(), 2u);
    EXPECT_EQ(creature->Targets()[0].lock(), second);
    EXPECT_EQ(creature->Targets()[1].lock(), first);
    creature->Targets_FormularData({nullptr});
    // A null entry is stored and counted, so whoever reads this list can meet one.
    EXPECT_EQ(creature->Targets_FormularData().size(), 1u);
}

}  // namespace
}  // namespace tolvane
