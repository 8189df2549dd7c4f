/*
 * Puts a character together from a base model and separately loaded parts, then plays actions on
 * it. A part is registered in the test kit first, requested with ChangeComponent, and takes effect
 * once Frame has let its load finish; its sub-meshes and materials then join the entity's lists,
 * from which the renderer's single mesh is rebuilt. The action tests enter mostly through
 * SyncAction, which ends either in an integer set on the animator or in legacy clips started on
 * the animation component. In both cases the checks read the entity's own live component.
 */
#include "scene/ComponentEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "platform/Animation.h"
#include "scene/AnimatorHasID.h"
#include "testsupport/AnimatedEntityTestKit.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;

class ComponentEntityTest : public test::AnimatedEntityTest {
protected:
    // A base model with a skinned renderer over bones b0..b3.
    std::shared_ptr<ComponentEntity> Body() {
        // The template has to be complete before Make builds the entity from it at the end, since
        // the entity collects its bones while it is being set up.
        auto& root = Template("mdl_player");
        auto& renderer = root.AddComponent<platform::SkinnedMeshRenderer>();
        renderer.setSharedMaterial(Material("base"));
        std::vector<platform::Transform*> bones;
        for (int i = 0; i < 4; ++i) {
            auto bone = platform::GameObject::Create("b" + std::to_string(i));
            bone->transform().SetParent(&root.transform());
            // The position in this list is what a part's bone indices refer to: index 3 means b3.
            bones.push_back(&bone->transform());
        }
        renderer.setBones(std::move(bones));
        return Make<ComponentEntity>(eComponentEntity, "mdl_player");
    }
    static std::shared_ptr<platform::Material> Material(const std::string& name) {
        auto material = std::make_shared<platform::Material>();
        material->name = name;
        return material;
    }
    // A skinned part whose mesh has `subMeshes` sub-meshes and one material
    // per sub-mesh, named part + index.
    std::shared_ptr<ResInfo> SkinnedPart(const std::string& name, int32_t subMeshes, std::vector<int32_t> bones) {
        auto object = platform::GameObject::Create(name);
        auto& renderer = object->AddComponent<platform::SkinnedMeshRenderer>();
        auto mesh = std::make_shared<platform::Mesh>();
        mesh->name = name;
        mesh->subMeshCount = subMeshes;
        renderer.setSharedMesh(std::move(mesh));
        platform::Renderer::Materials materials;
        // The index follows the name without a separator, so the one material of sk_head2 is
        // called sk_head20.
        for (int32_t i = 0; i < subMeshes; ++i) materials.push_back(Material(name + std::to_string(i)));
        renderer.setSharedMaterials(std::move(materials));
        // The bone indices are stored beside the object, not in its renderer, because they point
        // into the base model's bone list and can only be resolved once the part is put on a body.
        skinned->parts[name] = {object, std::move(bones)};
        return PartEntry(name, eRT_SkinnedCompenont);
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<platform::Material>>& materials) {
        std::vector<std::string> names;
        // A null material is listed as "null" rather than left out, so that a gap shows up at its
        // position when the list is compared with the sub-meshes.
        for (const auto& m : materials) names.push_back(m ? m->name : "null");
        return names;
    }
    static std::vector<std::string> Sources(const platform::Mesh& mesh) {
        std::vector<std::string> names;
        // Reads back which mesh and sub-mesh each combined piece came from, in order; material i
        // must belong to piece i, or parts would be drawn with each other's materials.
        for (const auto& input : mesh.combinedFrom)
            names.push_back(input.mesh->name + ":" + std::to_string(input.subMeshIndex));
        return names;
    }
};

TEST_F(ComponentEntityTest, SkinnedPartsMergeIntoOneMeshWithMaterialsAligned) {
    auto player = Body();
    ASSERT_TRUE(player && player->IsInited());
    EXPECT_EQ(player->m_ComponentEntityBones.size(), 4u);
    EXPECT_EQ(player->GetObject()->layer, 19);
    player->ChangeComponent(eComponent_SkinMesh_body, SkinnedPart("sk_body", 2, {0, 1, 9, -1}), -1, "");
    player->ChangeComponent(eComponent_SkinMesh_head, SkinnedPart("sk_head", 1, {3}), -1, "");
    Frame();
    auto* renderer = player->m_SkinMeshRender;
    ASSERT_NE(renderer->sharedMesh(), nullptr);
    EXPECT_EQ(renderer->sharedMesh()->subMeshCount, 3);
    EXPECT_EQ(Sources(*renderer->sharedMesh()), (std::vector<std::string>{"sk_body:0", "sk_body:1", "sk_head:0"}));
    EXPECT_EQ(Names(renderer->sharedMaterials()), (std::vector<std::string>{"sk_body0", "sk_body1", "sk_head0"}));
    // Bone indices outside the base model's bones are skipped.
    ASSERT_EQ(renderer->bones().size(), 3u);
    EXPECT_EQ(renderer->bones()[2]->gameObject().name, "b3");
    EXPECT_TRUE(renderer->enabled);

    // A new head: the old entries leave at once, the new ones come at the
    // end once it loads.
    player->ChangeComponent(eComponent_SkinMesh_head, SkinnedPart("sk_head2", 1, {2}), -1, "");
    // Three entries less the old head's one leaves 2, while the renderer keeps showing the old
    // mesh so the character has no hole during the load.
    EXPECT_EQ(player->m_wholeMaterials.size(), 2u);
    EXPECT_EQ(renderer->sharedMesh()->subMeshCount, 3);  // not rebuilt yet
    Frame();
    EXPECT_EQ(Sources(*renderer->sharedMesh()), (std::vector<std::string>{"sk_body:0", "sk_body:1", "sk_head2:0"}));

    // Removing a part leaves the mesh until another part loads.
    player->RemoveComponent(eComponent_SkinMesh_body);
    // The body's two entries leave the list, 3 - 2 = 1, and the renderer is not touched.
    EXPECT_EQ(player->m_wholeCombineInstances.size(), 1u);
    EXPECT_EQ(renderer->sharedMesh()->subMeshCount, 3);
    // A part without bones of its own still contributes its sub-mesh and material, and its load
    // triggers the rebuild that finally drops the body.
    player->ChangeComponent(eComponent_SkinMesh_hand, SkinnedPart("sk_hand", 1, {}), -1, "");
    Frame();
    EXPECT_EQ(Sources(*renderer->sharedMesh()), (std::vector<std::string>{"sk_head2:0", "sk_hand:0"}));
    EXPECT_EQ(Names(renderer->sharedMaterials()), (std::vector<std::string>{"sk_head20", "sk_hand0"}));
}

TEST_F(ComponentEntityTest, APartWithoutMeshIsWarnedAndChangesNothing) {
    auto player = Body();
    auto entry = SkinnedPart("sk_broken", 1, {0});
    // The renderer stays and only its mesh is taken away, after registration but before the part
    // is requested, so the load itself succeeds and the fault appears when the part is merged.
    skinned->parts["sk_broken"].object->GetComponent<platform::SkinnedMeshRenderer>()->setSharedMesh(nullptr);
    test::CapturedLog log;
    player->ChangeComponent(eComponent_SkinMesh_body, entry, -1, "");
    Frame();
    EXPECT_TRUE(log.Contains("eComponent_SkinMesh_body"));
    EXPECT_EQ(player->m_SkinMeshRender->sharedMesh(), nullptr);
    EXPECT_TRUE(player->m_wholeCombineInstances.empty());
}

TEST_F(ComponentEntityTest, WeaponActionsLookUpTheWeaponSpecificName) {
    auto& animator = Template("mdl_fighter").AddComponent<platform::Animator>();
    animator.runtimeAnimatorController = std::make_shared<platform::RuntimeAnimatorController>();
    // This name ties the controller to the description registered below under "fighter", which
    // declares the iState parameter that the actions set.
    animator.runtimeAnimatorController->name = "fighter";
    Describe(
        "fighter",
        R"(<AnimatorControls><AnimatorParms><ControlParam Name="iState" Type="Int"/></AnimatorParms></AnimatorControls>)");
    GlobleConfig::Init();
    // The looked-up key is the action name, the weapon, an underscore and the combo suffix:
    // "attack" + "_sword" + "_" + "2".
    GlobleConfig::g_DicState.Set("attack_sword_2", eAnimStateType_Attack3);
    auto fighter = Make<ComponentEntity>(eComponentEntity, "mdl_fighter");
    ASSERT_TRUE(fighter && fighter->HasAnimator());
    platform::Animator* live = fighter->GetAnimator();

    struct Case {
        const char* weapon;
        const char* suffix;
        bool origName;
        int32_t transValue;
        bool played;
        int32_t expect;
    };
    // The value of the plain name, expected when the action asks for its name to be used as given
    // and the weapon is ignored.
    const int32_t attack = GlobleConfig::GetActionParam("attack");
    const Case cases[] = {
        {"_sword", "2", false, -1, true, eAnimStateType_Attack3},  // "attack_sword_2"
        {"_sword", "", true, -1, true, attack},                    // the full name as given
        {"_axe", "", false, -1, true, -1},                         // unknown: the fallback value
        {"_axe", "", false, 755, false, -1},                       // no fallback either
    };
    // The rows share one animator, so their order matters: the -1 expected after the refused last
    // row is also what the third row left there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon + std::string(c.suffix));
        AnimationAction action;
        action.m_strFull = "attack";
        action.m_strWeapon = c.weapon;
        action.m_strComboSuffix = c.suffix;
        action.m_bOrigFullName = c.origName;
        action.m_combTransValue = c.transValue;
        EXPECT_EQ(fighter->SyncAction(action), c.played);
        EXPECT_EQ(live->GetInteger(AnimatorHasID::g_iStateHashID), c.expect);
    }
}

TEST_F(ComponentEntityTest, SplitLegacyActionsPlayUpperAndLowerClips) {
    auto& animation = Template("mdl_rider").AddComponent<platform::Animation>();
    for (const char* clip : {"run_lower", "wave_upper", "end", "stand"}) animation.AddClip(clip, 2.0f);
    auto rider = Make<ComponentEntity>(eComponentEntity, "mdl_rider");
    auto* live = rider->GetObject()->GetComponent<platform::Animation>();
    ASSERT_NE(live, nullptr);
    // Reset on init put the weapon-away clip on its own layer.
    EXPECT_EQ(live->GetState("end")->layer, 2);
    // The split action has to keep both clips playing at once, so the upper clip is moved to layer
    // 1 before the action starts.
    live->GetState("wave_upper")->layer = 1;

    int fired = 0;
    AnimationAction split;
    split.eType = EAT_upperlower;
    split.m_strUpper = "wave_upper";
    split.m_strLower = "run_lower";
    split.eevttime_percent = 0.25f;
    split.m_EventCallBack = [&](AnimationAction&) { ++fired; };
    EXPECT_TRUE(rider->SyncAction(split));
    EXPECT_TRUE(live->IsPlaying("run_lower"));
    EXPECT_TRUE(live->IsPlaying("wave_upper"));
    ASSERT_TRUE(rider->m_uActionCallback.has_value());
    // A quarter of the 2 s clip: 0.25 * 2.0 = 0.5.
    EXPECT_FLOAT_EQ(rider->m_uActionCallback->m_evtStartTime, 0.5f);

    test::CapturedLog log;
    AnimationAction missing;
    missing.eType = EAT_full;
    missing.m_strFull = "dance";
    // No update has run since the split action, so the pending callback can only have been fired
    // by this new action, even though the action itself then fails.
    EXPECT_FALSE(rider->SyncAction(missing));
    EXPECT_EQ(fired, 1);  // the pending callback went first
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"dance animation not found "}));
    // The name "NULL" stands for no clip: the action is still refused, but without an error. The
    // log is cleared first because it still holds the line about "dance".
    missing.m_strFull = "NULL";
    log.Clear();
    EXPECT_FALSE(rider->SyncAction(missing));
    EXPECT_TRUE(log.Lines().empty());

    // EAT_none with ping-pong toggles the component.
    AnimationAction none;
    none.eType = EAT_none;
    none.eMode = WrapMode::PingPong;
    // Starts from a known state, so that the two calls show both directions of the toggle.
    live->enabled = false;
    EXPECT_TRUE(rider->SyncAction(none));
    EXPECT_TRUE(live->enabled);
    EXPECT_TRUE(rider->SyncAction(none));
    EXPECT_FALSE(live->enabled);
}

TEST_F(ComponentEntityTest, AFullActionWithoutLegacyAnimationIsAcceptedAndPlaysNothing) {
    auto player = Body();
    AnimationAction full;
    full.eType = EAT_full;
    full.m_strFull = "stand";
    // Having no animation component counts as success, unlike a component that lacks the clip, and
    // none is added to the object on the way.
    EXPECT_TRUE(player->SynAnimationAction(full));
    EXPECT_EQ(player->GetObject()->GetComponent<platform::Animation>(), nullptr);
}

}  // namespace
}  // namespace tolvane
