/*
 * Exercises the small building blocks behind an animated creature: the helper component that
 * stores hit, move and translate data, the animation action record, the clip registry and the
 * table of animator hashes. The tests drive these objects directly, without a running scene, and
 * read their public fields back. The registry and the hash table are shared by the whole process,
 * so the fixture resets process state before and after a test; checks for an empty registry or a
 * zero hash depend on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/ProcessState.h"
#include "resources/Resource.h"
#include "scene/AnimationAction.h"
#include "scene/AnimationClipManager.h"
#include "scene/AnimatorHasID.h"
#include "scene/BiologyObjectHelper.h"
#include "scene/BiologyStateBase.h"

namespace tolvane {
namespace {

class CreatureHelperTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(CreatureHelperTest, HitFeedbackIsPreparedFromTheForwardDirection) {
    BiologyObjectHelper helper;
    HitPointFeedbackParam caster;
    caster.m_fCriticalForce = 10.0f;
    caster.m_fTranslate = 1.5f;
    caster.m_fForcePush = 7.0f;
    caster.m_bCaster = true;
    // The y part of the direction is dropped before use: force 10 times (0.6, 0, 0.8) gives (6, 0,
    // 8). The horizontal part already has length 1, so this input does not show whether the helper
    // normalises it.
    helper.UpdateHitPointFeedbackData(caster, {0.6f, 0.5f, 0.8f}, eHitType_Critical);
    const auto& record = helper.m_hitPointParam;
    EXPECT_EQ(record.m_vHitForce, (platform::Vector3{6, 0, 8}));
    EXPECT_EQ(record.m_vTranslate, (platform::Vector3{0.6f, 0, 0.8f}));
    EXPECT_EQ(record.m_eHitType, eHitType_Critical);
    EXPECT_FALSE(record.m_bApplied);
    EXPECT_EQ(record.m_fTransLength, 1.5f);
    EXPECT_EQ(record.m_fPushForce, 7.0f);

    HitPointFeedbackParam plain;
    plain.m_fForcePush = 3.0f;
    // This param leaves m_bCaster at its default, and its push of 3 does not replace the stored 7.
    // The old push force therefore survives a second hit until ResetPushForceData clears it.
    helper.UpdateHitPointFeedbackData(plain, {1, 0, 0}, eHitType_Normal);
    EXPECT_EQ(record.m_fPushForce, 7.0f);
    helper.ResetPushForceData();
    EXPECT_EQ(record.m_fPushForce, 0.0f);
}

TEST_F(CreatureHelperTest, TheHelperKeepsWhatTheCreatureHandsOver) {
    BiologyObjectHelper helper;
    EXPECT_FALSE(helper.NeedProcessNewRecord());
    helper.UpdateMoveToPos({1, 2, 3}, 3.0f);
    EXPECT_EQ(helper.m_fMoveSpeed, 0.2f);
    EXPECT_TRUE(helper.m_bNeedUpdatePos);
    helper.UpdateTranslateData({0, 0, 1}, 4.0f, 2.0f);
    // The reset zeroes the speed but keeps the direction, so the direction alone does not tell
    // whether a translation is active.
    helper.ResetTranslateData();
    EXPECT_EQ(helper.m_vTranslateDir, (platform::Vector3{0, 0, 1}));
    EXPECT_EQ(helper.m_fTranslateSpeed, 0.0f);
    // A record counts as new while it differs from the last processed one; storing the same time
    // and name as processed settles it.
    helper.SetActionRecord(1.5f, "OnHit");
    EXPECT_TRUE(helper.NeedProcessNewRecord());
    helper.SetLastProcessedActionRecord(1.5f, "OnHit");
    EXPECT_FALSE(helper.NeedProcessNewRecord());

    auto object = platform::GameObject::Create("hero");
    EXPECT_EQ(BiologyObjectHelper::AddBilogyHelperObject(object.get(), false), nullptr);
    EXPECT_EQ(object->GetComponent<BiologyObjectHelper>(), nullptr);
    EXPECT_EQ(BiologyObjectHelper::AddBilogyHelperObject(nullptr, true), nullptr);

    BiologyStateBase state;
    EXPECT_EQ(state.m_StateID(), StateID_Null);
    EXPECT_EQ(state.m_aimStateID, StateID_Idle);
    EXPECT_TRUE(state.PermitState(0, StateID_Move));
    EXPECT_FALSE(state.CheckInterrupt(0, 0));
}

TEST_F(CreatureHelperTest, ANewActionLoopsAtSpeedOneAndFiresAtTheEnd) {
    AnimationAction action;
    EXPECT_EQ(action.eMode, WrapMode::Loop);
    EXPECT_EQ(action.playSpeed, 1.0f);
    EXPECT_EQ(action.eevttime_percent, 1.0f);
    EXPECT_EQ(action.CombTransValue(), -1);
    int fired = 0;
    action.m_EventCallBack = [&](AnimationAction&) { ++fired; };
    // No playback has run, so the single call comes from Destroy itself. Whatever the callback
    // captures must still be alive then.
    action.Destroy();
    EXPECT_EQ(fired, 1);
}

TEST_F(CreatureHelperTest, TheClipRegistryKeepsTheFirstClipOfAName) {
    auto& clips = AnimationClipManager::GetInstance();
    EXPECT_EQ(clips.GetAnimationClip("run"), nullptr);
    auto pack = platform::GameObject::Create("anim_all");
    auto first = std::make_shared<AnimationClip>(AnimationClip{"run", 1.0f});
    pack->AddComponent<AnimationClipHolder>().arrAnimationClips = {
        first, std::make_shared<AnimationClip>(AnimationClip{"run", 2.0f})};
    // The resource is put into its loaded state by hand, which lets the registry's load handler be
    // called directly.
    auto res = std::make_shared<Resource>(std::make_shared<ResInfo>());
    res->m_LoadedAsset = pack;
    res->m_eCurState = eRS_Loaded;
    clips.OnAnimationClipLoaded(res);
    EXPECT_EQ(clips.GetAnimationClip("run"), first);
    EXPECT_EQ(clips.resource, res);
}

TEST_F(CreatureHelperTest, AttackHashesAreFilledByInit) {
    EXPECT_EQ(AnimatorHasID::g_iAttack_sword_HashIDs[3], 0);
    AnimatorHasID::Init();
    EXPECT_EQ(AnimatorHasID::g_iAttack_sword_HashIDs[3], platform::StringToHash("Base Layer.attack_sword3"));
    EXPECT_EQ(AnimatorHasID::g_iAttack_glove_HashIDs[0], platform::StringToHash("Base Layer.attack_glove0"));
    EXPECT_EQ(AnimatorHasID::g_iStandHashID, platform::StringToHash("Base Layer.stand"));
    EXPECT_EQ(AnimatorHasID::g_iWarn_l_HashID, platform::StringToHash("Base Layer.warn_weaponl"));
}

}  // namespace
}  // namespace tolvane
