/*
 * Runs a prop of a scripted scene: it builds the body from a story row, hides and shows it, and
 * repeats clips on it. InitConfigureAndChangeModel has to find the row by m_nStoryID first,
 * because the name and the configuration id are read from it. CheckAnim counts the remaining plays
 * down and then hands over to CheckEffect, which answers effect requests left in the body's
 * helper.
 */
#include "creatures/CSceneItem.h"

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "creatures/CreatureModel.h"
#include "creatures/ObjectState.h"
#include "platform/CameraViews.h"
#include "scene/AnimationAction.h"
#include "scene/GameObjectHelper.h"
#include "scene/SceneManager.h"
#include "tables/CStoryTable.h"
#include "world/GameEffectMgr.h"

namespace tolvane {

namespace {

// Scene types 1, 3 and 4 keep every scene item as the scene placed it.
constexpr uint32_t kFixedSceneTypes = 0x1A;

bool InFixedScene() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const auto scene = scenes.GetMapData(scenes.GetCurSceneID());
    // The mask is binary 11010, with bits 1, 3 and 4 set. Type 3 shifts it to 11, whose low bit is
    // 1, so the scene is fixed; type 2 gives 110, whose low bit is 0. The test against 32 comes
    // first because shifting a 32-bit value that far is undefined. Missing scene data counts as
    // not fixed.
    return scene && scene->uType < 32 && ((kFixedSceneTypes >> scene->uType) & 1u) != 0;
}

}  // namespace

float CSceneItem::CalcTimePerTile() {
    if (m_nMoveSpeedLevel < 1) return kNoSpeedTimePerTile;
    // Level 120 gives 60000 / 120 = 500 milliseconds, so 0.5 seconds per tile: the level amounts
    // to tiles per minute.
    return 60000.0f / static_cast<float>(m_nMoveSpeedLevel) / 1000.0f;
}

bool CSceneItem::InitConfigureAndChangeModel() {
    const CStoryTable* stories = CStoryTable::Instance();
    m_pStoryPair = stories ? stories->GetStoryPair(m_nStoryID) : nullptr;
    if (!m_pStoryPair) {
        DebugCustom::LogWarning(FormatComposite("error storyid---{0}", {m_nStoryID}));
        return false;
    }
    if (DynamicEntity* body = m_ent.get()) {
        body->SetActive(true);
    } else {
        m_ent = CreateCreatureBody(shared_from_this(), eBoneEntity, eRT_Bone,
                                   static_cast<uint32_t>(m_pStoryPair->m_nResID), 0, m_pStoryPair);
    }
    MarkCreatureModel(*this);
    // No head-up display and no first command: the first processing step
    // gives the Idle state.
    return true;
}

void CSceneItem::SetName(const std::string& /*strName*/) {
    // The argument is ignored in favour of the row's name; without a row the old name stays.
    if (m_pStoryPair) m_Name = m_pStoryPair->m_strName;
}

void CSceneItem::OnEntityLoaded() {
    CBiology::OnEntityLoaded();
    if (m_bNeedHide) SetHide(true, true);
}

void CSceneItem::SetHide(bool bNeedHide, bool /*bNative*/) {
    if (bNeedHide == m_bNeedHide || InFixedScene()) return;
    const int32_t nStart = platform::TickCounter::TickCount();
    m_bNeedHide = bNeedHide;
    SetActive(!bNeedHide && !m_bActive);
    if (bNeedHide) {
        m_tempState = GetCurStateID();
    } else if (m_tempState != StateID_Null) {
        PushCommand(m_tempState);
    }
    const int32_t nEnd = platform::TickCounter::TickCount();
    // Only positive readings that moved forward are compared, so a tick counter that wraps round
    // between the two logs nothing.
    if (nStart > 0 && nEnd > 0 && nEnd > nStart && nEnd - nStart >= GlobleConfig::m_nDoneTime_FunsProcess)
        DebugCustom::Log("SceneItemHide--Time:" + IntToString(nEnd - nStart) + "ms");
}

uint32_t CSceneItem::GetConfigureID() {
    return m_pStoryPair ? static_cast<uint32_t>(m_pStoryPair->m_nid) : kNoConfigureID;
}

void CSceneItem::CheckAnim() {
    if (m_pRepeat_Anim && m_nRepeat_PlayCnt > 0 && m_ent.IsInited()) {
        const int64_t lNow = UnManagedHelper::SteadyTimeMs();
        // The time is stored even when the clip is still playing, so a clip that ends just after a
        // check is noticed about a second later.
        if (lNow - m_lLastCheckTime > kRepeatCheckMs) {
            m_lLastCheckTime = lNow;
            if (!IsPlaying(m_pRepeat_Anim->m_strFull)) {
                // Counted before the clip starts: with 2 plays left, two checks that find the clip
                // stopped give two plays, and the second brings the count to 0 and ends the
                // repeat.
                --m_nRepeat_PlayCnt;
                ObjectState::SetAnimOnceTrigger(this, false);
                // Kept while it plays: the last play forgets the action.
                const std::shared_ptr<AnimationAction> action = m_pRepeat_Anim;
                SyncAction(*action, false);
                if (m_nRepeat_PlayCnt == 0) {
                    m_pRepeat_Anim.reset();
                    m_nRepeat_EffectID = -1;
                }
            }
        }
    }
    // Outside the once-a-second limit, so effect requests are looked at on each call.
    CheckEffect();
}

void CSceneItem::CheckEffect() {
    // Looked up on each check: the helper belongs to the current body.
    DynamicEntity* body = m_ent.get();
    GameObjectHelper* helper = body ? body->GetObjectHelper() : nullptr;
    if (!helper) return;
    const int32_t nEffectID = helper->story_effectid();
    // 0 means that nothing was asked for. A request for some other effect is left in the helper,
    // not cleared.
    if (nEffectID == 0 || nEffectID != m_nRepeat_EffectID) return;
    GameEffectMgr::GetInstance().CreateBindEffect(static_cast<uint32_t>(nEffectID), shared_from_this(), 0.0f, 1.0f,
                                                  1.0f);
    // Without this the same request would bind the effect again on the next check.
    helper->story_clear();
}

}  // namespace tolvane
