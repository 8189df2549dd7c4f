#include "scene/BoneEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "scene/ComponentEntity.h"
#include "testsupport/AnimatedEntityTestKit.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;

class BoneEntityTest : public test::AnimatedEntityTest {
protected:
    // A boned model: root with the named bones as children.
    void BonedModel(const std::string& model, const std::vector<std::string>& bones) {
        auto& root = Template(model);
        root.AddComponent<platform::SkinnedMeshRenderer>();
        for (const auto& name : bones) {
            auto bone = platform::GameObject::Create(name);
            bone->transform().SetParent(&root.transform());
        }
    }
    // An attach-part resource whose object has a mesh renderer and a child.
    std::shared_ptr<ResInfo> WeaponPart(const std::string& name) {
        auto entry = PartEntry(name, eRT_AttachCompenont);
        auto object = platform::GameObject::Create(name);
        object->AddComponent<platform::MeshRenderer>();
        auto tip = platform::GameObject::Create(name + "_tip");
        tip->transform().SetParent(&object->transform());
        attaches->templates[name] = object;
        return entry;
    }
    // A legacy-animated bone entity with these clips.
    std::shared_ptr<BoneEntity> LegacyActor(const std::vector<std::pair<std::string, float>>& clips) {
        auto& animation = Template("mdl_legacy").AddComponent<platform::Animation>();
        for (const auto& [name, length] : clips) animation.AddClip(name, length);
        return Make<BoneEntity>(eBoneEntity, "mdl_legacy");
    }
};

TEST_F(BoneEntityTest, SlotsAndPartsNameTheirBones) {
    struct BoneCase {
        eBone bone;
        const char* name;
    };
    for (const BoneCase& c :
         {BoneCase{EB_none, nullptr}, BoneCase{EB_back, "B_md_node"}, BoneCase{EB_hand_r, "R_hand_node"},
          BoneCase{EB_Clothes, "Bip001 Spine1"}, BoneCase{EB_back_Zq, "B_md_node_Zq"}, BoneCase{EB_MAX, nullptr}}) {
        SCOPED_TRACE(c.bone);
        const char* got = BoneEntity::Bone2BoneName(c.bone);
        EXPECT_EQ(got ? std::string(got) : std::string("null"), c.name ? std::string(c.name) : std::string("null"));
    }
    EXPECT_STREQ(BoneEntity::Attach2BoneName(eComponent_Attatch_Hand_r), "R_hand_node");
    EXPECT_STREQ(BoneEntity::Attach2BoneName(eComponent_Attatch_Wing), "Wing_node");
    EXPECT_EQ(BoneEntity::Attach2BoneName(eComponent_SkinMesh_head), nullptr);
    EXPECT_EQ(BoneEntity::Attach2BoneName(eComponent_Attatch_Effect), nullptr);
}

TEST_F(BoneEntityTest, TheBoneMapKeepsTheFirstTransformOfAName) {
    BonedModel("mdl_wolf", {"R_hand_node", "B_md_node", "R_hand_node"});
    auto wolf = Make<BoneEntity>(eBoneEntity, "mdl_wolf");
    ASSERT_TRUE(wolf && wolf->IsInited());
    platform::Transform* hand = wolf->GetBind("R_hand_node");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand, &wolf->GetObject()->transform().GetChild(0));
    hand->position = {1, 2, 3};
    EXPECT_EQ(wolf->GetBindPos("R_hand_node"), (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(wolf->GetBindPos("nothing"), wolf->GetEntityBaseInfo()->m_vPos);
    wolf->RemoveBone("R_hand_node");
    EXPECT_EQ(wolf->GetBind("R_hand_node"), nullptr);
}

TEST_F(BoneEntityTest, AWeaponPartHangsUnderTheRightHandOnceItsResourceLoads) {
    BonedModel("mdl_hero", {"R_hand_node", "B_md_node"});
    auto hero = Make<ComponentEntity>(eComponentEntity, "mdl_hero");
    ASSERT_TRUE(hero && hero->IsInited());
    hero->GetObject()->SetActive(false);
    auto weapon = WeaponPart("wp_sword");
    hero->ChangeComponent(eComponent_Attatch_Hand_r, weapon, -1, "");
    Compenont* part = hero->GetComponent(eComponent_Attatch_Hand_r);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->m_ComponentType, eComponentType_attach);
    EXPECT_EQ(part->m_attachGameObject, nullptr);
    Frame();
    ASSERT_NE(part->m_attachGameObject, nullptr);
    platform::Transform* hand = hero->GetBind("R_hand_node");
    EXPECT_EQ(part->m_attachGameObject->transform().parent(), hand);
    EXPECT_EQ(part->m_attachGameObject->layer, 19);  // the owner's layer, set after
    EXPECT_NE(part->m_MeshRender, nullptr);
    // The part's transforms are bind targets by name.
    EXPECT_EQ(hero->GetBind("wp_sword_tip"), &part->m_attachGameObject->transform().GetChild(0));
    EXPECT_EQ(hero->m_dynanmicAttachesCompleted, (std::vector<eComponent>{eComponent_Attatch_Hand_r}));
    EXPECT_TRUE(hero->GetObject()->activeSelf());  // the load switched the owner on
    EXPECT_EQ(hero->GetObject()->layer, 19);

    // The slot it already has: true, nothing moves.
    part->m_eAttachBone = EB_hand_r;
    EXPECT_TRUE(hero->AttachComponentToBone(eComponent_Attatch_Hand_r, EB_hand_r));
    EXPECT_EQ(part->m_attachGameObject->transform().parent(), hand);
    // To the back.
    EXPECT_TRUE(hero->AttachComponentToBone(eComponent_Attatch_Hand_r, EB_back));
    EXPECT_EQ(part->m_attachGameObject->transform().parent(), hero->GetBind("B_md_node"));
    EXPECT_FALSE(hero->AttachComponentToBone(eComponent_Attatch_Wing, EB_back));

    // Removing clears the part but keeps it recorded; its names leave the map.
    hero->RemoveComponent(eComponent_Attatch_Hand_r);
    EXPECT_EQ(part->m_attachGameObject, nullptr);
    EXPECT_EQ(part->m_uiResID, 0xFFFFFFFFu);
    EXPECT_EQ(hero->GetBind("wp_sword_tip"), nullptr);
    EXPECT_NE(hero->GetComponent(eComponent_Attatch_Hand_r), nullptr);
}

TEST_F(BoneEntityTest, HidingTheParentKeepsTheOwnerOffWhenAPartLoads) {
    BonedModel("mdl_hero", {"R_hand_node"});
    auto hero = Make<ComponentEntity>(eComponentEntity, "mdl_hero");
    hero->SetHideParent(true);
    hero->GetObject()->SetActive(false);
    hero->ChangeComponent(eComponent_Attatch_Hand_r, WeaponPart("wp_knife"), -1, "");
    Frame();
    EXPECT_NE(hero->GetComponent(eComponent_Attatch_Hand_r)->m_attachGameObject, nullptr);
    EXPECT_FALSE(hero->GetObject()->activeSelf());
}

TEST_F(BoneEntityTest, APartWithoutSlotAndObjectGoesOnTheBack) {
    BonedModel("mdl_hero", {"B_md_node"});
    auto hero = Make<ComponentEntity>(eComponentEntity, "mdl_hero");
    // An attach part on a slot without a first bone waits in the queue.
    test::CapturedLog log;
    hero->ChangeComponent(eComponent_Attatch_Effect, WeaponPart("wp_aura"), -1, "");
    Frame();
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{"AttachSkinned cann't find bone "}));
    EXPECT_EQ(hero->m_dynanmicAttachesQuest, (std::vector<eComponent>{eComponent_Attatch_Effect}));
    EXPECT_EQ(hero->UpdateComponent(), eComponent_Attatch_Effect);
    Compenont* part = hero->GetComponent(eComponent_Attatch_Effect);
    EXPECT_EQ(part->m_eAttachBone, EB_back);
    EXPECT_EQ(part->m_attachGameObject->transform().parent(), hero->GetBind("B_md_node"));
    EXPECT_TRUE(hero->m_dynanmicAttachesQuest.empty());
    EXPECT_EQ(hero->UpdateComponent(), eComponent_none);
}

TEST_F(BoneEntityTest, AnActionCallbackFiresOnTheFirstUpdateAfterItsFractionOfTheClip) {
    auto actor = LegacyActor({{"attack", 2.0f}, {"stand", 1.0f}});
    ASSERT_TRUE(actor && actor->IsInited());
    int fired = 0;
    AnimationAction attack;
    attack.m_strFull = "attack";
    attack.eevttime_percent = 0.5f;
    attack.m_EventCallBack = [&](AnimationAction&) { ++fired; };
    // Started in frame 0; frames are 0.25 s apart and the entity ticks in
    // each, the start frame included.
    ASSERT_TRUE(actor->SyncAction(attack));
    float firedAt = -1.0f;
    for (int frame = 0; frame < 12 && fired == 0; ++frame) {
        const float now = 0.25f * static_cast<float>(frame);
        actor->Update(now, 0.25f);
        if (fired) firedAt = now;
    }
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(firedAt, 1.25f);  // not at 1.0: the first update after 1 s
    for (int i = 0; i < 10; ++i) actor->Update(0.0f, 0.25f);
    EXPECT_EQ(fired, 1);

    // Another action before the time fires the pending callback at once.
    ASSERT_TRUE(actor->SyncAction(attack));
    AnimationAction stand;
    stand.m_strFull = "stand";
    ASSERT_TRUE(actor->SyncAction(stand));
    EXPECT_EQ(fired, 2);
}

// A state's callback speaks for its creature through a weak hold: the
// creature hears its action's event point while it exists, and a creature
// gone before that point is left alone (the callback runs nothing).
TEST_F(BoneEntityTest, AnActionCallbackForAnObjectRunsOnlyWhileTheObjectExists) {
    struct Listener {
        int heard = 0;
    };
    auto actor = LegacyActor({{"attack", 1.0f}, {"stand", 1.0f}});
    ASSERT_TRUE(actor && actor->IsInited());
    auto listener = std::make_shared<Listener>();
    AnimationAction attack;
    attack.m_strFull = "attack";
    attack.eevttime_percent = 0.5f;
    attack.m_EventCallBack =
        AnimationCallBack::WhileAlive(listener, [](Listener& heard, AnimationAction&) { ++heard.heard; });
    AnimationAction stand;
    stand.m_strFull = "stand";

    // Copies of the action (the entity keeps one) run the same callback.
    AnimationAction copy = attack;
    ASSERT_TRUE(actor->SyncAction(copy));
    for (int frame = 0; frame < 6; ++frame) actor->Update(0.25f * static_cast<float>(frame), 0.25f);
    EXPECT_EQ(listener->heard, 1);
    ASSERT_TRUE(actor->SyncAction(attack));
    ASSERT_TRUE(actor->SyncAction(stand));
    EXPECT_EQ(listener->heard, 2);

    // Gone before the event point: neither the time nor a new action runs it.
    ASSERT_TRUE(actor->SyncAction(attack));
    const std::weak_ptr<Listener> gone = listener;
    listener.reset();
    ASSERT_TRUE(gone.expired());
    for (int frame = 0; frame < 6; ++frame) actor->Update(0.25f * static_cast<float>(frame), 0.25f);
    ASSERT_TRUE(actor->SyncAction(attack));
    ASSERT_TRUE(actor->SyncAction(stand));

    // A callback moved away leaves the action without one.
    AnimationAction moved = std::move(attack);
    EXPECT_TRUE(moved.m_EventCallBack);
    EXPECT_FALSE(attack.m_EventCallBack);  // NOLINT(bugprone-use-after-move): what a moved-from action holds
}

TEST_F(BoneEntityTest, AMissingClipFallsBackToStandAndWithoutStandFails) {
    auto actor = LegacyActor({{"stand", 1.0f}});
    auto* animation = actor->GetObject()->GetComponent<platform::Animation>();
    AnimationAction fly;
    fly.m_strFull = "fly";
    fly.crosstime = 0.2f;
    EXPECT_TRUE(actor->SyncAction(fly));
    EXPECT_EQ(animation->crossFades().back().state, "stand");
    EXPECT_TRUE(actor->IsPlaying("stand"));

    animation->RemoveClips();
    EXPECT_FALSE(actor->SyncAction(fly));
}

}  // namespace
}  // namespace tolvane
