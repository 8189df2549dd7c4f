/*
 * Carries scene-animation commands out on the game's scene items and effects. Commands name a
 * creature by number, and the operations look the item up at each call instead of keeping a
 * pointer. Animation, movement, stopping and bound effects go through Unhidden, so a creature made
 * hidden appears when it is first used that way. The name plate calls only change
 * m_nNamePlate_TalkID. Creating the player, starting talk, fading and sound are not overridden and
 * keep the base's empty behaviour.
 */
#include "scripted/SceneAnimationLogicInterface.h"

#include "creatures/CSceneItem.h"
#include "environment/HotKeyManager.h"
#include "platform/Animator.h"
#include "scene/AnimationAction.h"
#include "scene/DynamicEntity.h"
#include "scene/SceneManager.h"
#include "tables/CStoryTable.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameSceneItemMgr.h"

namespace tolvane {

namespace {

// Effects of a scene animation live until the clip takes them away.
constexpr float kNoTimeLimit = 0.0f;

// The range test comes before the narrowing cast: 0x7FFFFFFF still fits int32_t, while 0x80000000
// would turn negative and ask for another row. A missing table counts as no row.
bool HasStoryRow(uint64_t uID) {
    const CStoryTable* stories = CStoryTable::Instance();
    return stories && uID <= 0x7FFFFFFFu && stories->GetStoryPair(static_cast<int32_t>(uID));
}

platform::Animator* AnimatorOf(const CSceneItem& item) {
    const DynamicEntity* body = item.GetEntity();
    return body ? body->GetAnimator() : nullptr;
}

// Matches the four letters in any ASCII case, so "Born" and "BORN" pass and "born2" fails on its
// length.
bool IsBorn(const std::string& strName) {
    if (strName.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = strName[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != "born"[i]) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<CSceneItem> SceneAnimationLogicInterface::Unhidden(uint64_t uID) {
    std::shared_ptr<CSceneItem> item = GameSceneItemMgr::Get(uID);
    if (item && item->IsHide()) item->SetHide(false, true);
    return item;
}

void SceneAnimationLogicInterface::CreateCreature(uint64_t uID, uint32_t uBaseID, int32_t type,
                                                  platform::Vector3 vPosition, platform::Quaternion q, uint32_t uSpeed,
                                                  bool bHide) {
    if (!HasStoryRow(uBaseID)) return;
    const std::shared_ptr<CSceneItem> item = GameSceneItemMgr::CreateItem(uID, type);
    if (!item) return;
    item->m_nStoryID = static_cast<int32_t>(uBaseID);
    item->m_nMoveSpeedLevel = static_cast<uint16_t>(uSpeed);
    item->m_bProcessState = true;
    item->InitConfigureAndChangeModel();
    // The turn first: the placement puts the turned body on the ground.
    item->SetRot(q);
    // Only x and z place the creature; the clip's y is not passed on.
    item->SetPos(vPosition.x, vPosition.z, 0.0f);
    if (bHide) item->SetHide(true, true);
}

void SceneAnimationLogicInterface::DestoryCreature(uint64_t uID) {
    const std::shared_ptr<CSceneItem> item = GameSceneItemMgr::Get(uID);
    if (!item) return;
    // Undoes the AlwaysAnimate mode that PlayAnimation may have set, before the creature is
    // killed.
    if (platform::Animator* animator = AnimatorOf(*item);
        animator && animator->cullingMode != platform::AnimatorCullingMode::CullUpdateTransforms)
        animator->cullingMode = platform::AnimatorCullingMode::CullUpdateTransforms;
    item->Killed(true);
}

void SceneAnimationLogicInterface::PlayAnimation(uint64_t uID, const std::string& strAnimationName, int32_t nPlayCnt,
                                                 int32_t nEffectID) {
    // Tested before Unhidden, so a play count below 1 leaves a hidden creature hidden.
    if (nPlayCnt < 1 || !GameSceneItemMgr::Get(uID)) return;
    const std::shared_ptr<CSceneItem> item = Unhidden(uID);
    if (platform::Animator* animator = AnimatorOf(*item))
        animator->cullingMode = platform::AnimatorCullingMode::AlwaysAnimate;
    // For the name matched here, showing the creature and setting its culling mode is the whole
    // effect; no action is made.
    if (IsBorn(strAnimationName)) return;
    auto action = std::make_shared<AnimationAction>();
    action->eType = EAT_full;
    action->eMode = platform::WrapMode::Once;
    action->crosstime = 0.2f;
    action->crosstime_callback = item->GetAnimationClipLength(strAnimationName);
    action->playSpeed = 1.0f;
    action->m_strFull = strAnimationName;
    item->SyncAction(action, nPlayCnt, nEffectID);
}

void SceneAnimationLogicInterface::MoveTo(uint64_t uID, platform::Vector2 vPos) {
    if (const std::shared_ptr<CSceneItem> item = Unhidden(uID))
        item->MoveToPos(vPos.x, vPos.y, eCM_keyboard, -1, {}, false);
}

uint32_t SceneAnimationLogicInterface::CreateBindEffect(uint64_t uID, int32_t nEffectID) {
    const std::shared_ptr<CSceneItem> item = Unhidden(uID);
    // 0 tells the command that there is no effect to remove later.
    if (!item) return 0;
    return GameEffectMgr::GetInstance().CreateBindEffect(static_cast<uint32_t>(nEffectID), item, kNoTimeLimit, 1.0f,
                                                         1.0f);
}

uint32_t SceneAnimationLogicInterface::CreateSceneEffect(int32_t nEffect, platform::Vector3 vPos) {
    // The effect stands at terrain height, so the y given by the clip does not become its height.
    const float fHeight = SceneManager::GetTerrainHeight(vPos);
    return GameEffectMgr::GetInstance().CreateEffect(static_cast<uint32_t>(nEffect), {vPos.x, fHeight, vPos.z},
                                                     platform::Quaternion::identity, kNoTimeLimit);
}

void SceneAnimationLogicInterface::SetUISystemVisible(bool bVisible, Logic* logicUI) {
    GameLogicManager::GetInstance().SetUIAllVisible(bVisible, logicUI, false);
}

void SceneAnimationLogicInterface::DestoryEffect(uint32_t nEffect) {
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    // A handle whose effect is already gone is passed over.
    if (effects.GetEffect(nEffect)) effects.DeleteEffect(nEffect);
}

void SceneAnimationLogicInterface::EndTalk() { HotKeyManager::GetInstance().PassKeyMessage(false); }

void SceneAnimationLogicInterface::StopAnimation(uint64_t uCreatureID) {
    // The stand state is taken at the creature's next state update.
    if (const std::shared_ptr<CSceneItem> item = Unhidden(uCreatureID)) item->PushCommand(StateID_Stand);
}

void SceneAnimationLogicInterface::ShowNamePlate(uint64_t uID) {
    // A number without a story row leaves the plate shown before in place.
    if (HasStoryRow(uID)) m_nNamePlate_TalkID = static_cast<int32_t>(uID);
}

void SceneAnimationLogicInterface::HideNamePlate() {
    if (m_nNamePlate_TalkID > 0) m_nNamePlate_TalkID = 0;
}

}  // namespace tolvane
