/*
 * Turns left-button input into a selected creature, a target and an interaction mode, and shows
 * the target ring and the hit outlines. A press records whether it landed on a widget, and the
 * release either goes to the UI or runs the ray check and replaces g_SelectedBiology. Update
 * derives mtype from that selection, and OnProcess_PickTarget reads mtype to choose between
 * collecting, picking up and talking. Creatures are locked from weak references at each use, so
 * one that has gone reads as none.
 */
#include "world/GamePointMgr.h"

#include <any>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CNpc.h"
#include "environment/CFingerMgr.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UIInputState.h"
#include "player/CMainRole.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityManager.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/GamePlayerMgr.h"

namespace tolvane {

namespace {

// The camp of creatures that never stay targeted.
constexpr int32_t kUntargetableCamp = 9;
constexpr int32_t kRingLayer = 9;

void ClearSelectionEffect(const std::shared_ptr<CBiology>& pCreature) {
    // The IsNpc test is what makes the static_cast valid.
    if (pCreature && pCreature->IsNpc()) static_cast<CNpc&>(*pCreature).ClearSelEff();
}

}  // namespace

void GamePointMgr::InjectSceneMouseEvent(float x, float y, int32_t type, eInputMouseState state, float fTime,
                                         float /*fDTime*/) {
    if (type != eLeft) return;
    if (state == eMS_Up) OnLeftButtonUp(x, y, fTime);
    else if (state == eMS_Down) OnLeftButtonDown(x, y);
    else OnLeftButtonHold(x, y);
}

void GamePointMgr::OnLeftButtonDown(float /*x*/, float /*y*/) {
    // Decided once per press and kept until the next one. A press that starts on a widget
    // therefore stays a UI press through hold and release, even if the pointer has left the widget
    // by then.
    m_bIsInUI = platform::UIInputState::IsWidgetAt(platform::Input::mousePosition());
    // A press on a widget must not move the role through the scene.
    if (m_bIsInUI)
        if (CMainRole* const role = GameMain::MainRole()) role->SetColliderStopMove(true);
}

void GamePointMgr::OnLeftButtonHold(float x, float y) {
    if (!GamePlayerMgr::GetInstance().GetMaster() || m_bIsInUI) return;
    // Update reads this flag: with nothing selected, a held button gives eSearch instead of
    // eCommon.
    bHold = true;
    CFingerMgr::GetInstance().CheckClickHold(x, y);
}

void GamePointMgr::OnLeftButtonUp(float x, float y, float /*fTime*/) {
    // Cleared before the early returns, so a release over the UI or during the cool time also ends
    // the hold.
    bHold = false;
    if (m_bIsInUI) {
        UIUpdate::Instance().CheckButtonUp();
        return;
    }
    const auto role = GameMain::m_GameMainPlayer;
    // fUICoolTime is a point in time, not a duration: with 12.5 stored, releases are ignored while
    // the clock reads less than 12.5.
    if (!role || fUICoolTime > platform::Time::GetInstance().time) return;
    GameMain& game = GameMain::GetInstance();
    game.ProcessRayCheck();
    // Must come before g_SelectedBiology is overwritten, as the old selection is reachable only
    // through it. A ray check that picks no creature leaves selected null, so clicking empty
    // ground deselects.
    ClearSelectionEffect(g_SelectedBiology.lock());
    std::shared_ptr<CBiology> selected;
    if (const auto pick = game.GetRayCheckResult(); pick && pick->bPickCreature)
        selected = pick->CurPickCreature.lock();
    g_SelectedBiology = selected;
    if (selected && selected->IsNpc()) static_cast<CNpc&>(*selected).CreateSelEff();
    // CheckClick stands first so that it runs for every click that gets this far, with or without
    // a creature under it. Only when it returns false can the click go on to the picked creature,
    // and not in touch mode.
    if (!CFingerMgr::GetInstance().CheckClick(x, y) && selected &&
        GlobleConfig::m_eVrelOperationMode != eVrelOperation_Touch)
        OnProcess_PickTarget(role);
}

void GamePointMgr::OnProcess_PickPos(float x, float z) {
    if (CMainRole* const role = GameMain::MainRole()) role->SetMoveTo(x, z, true);
}

void GamePointMgr::OnProcess_PickTarget(const std::shared_ptr<CMainRole>& master) {
    if (!master) return;
    const auto selected = g_SelectedBiology.lock();
    // Set before the null check, so calling this with nothing selected clears the target of both
    // this class and the main role.
    s_TargetBiology(selected);
    if (GlobleConfig::m_eVrelOperationMode == eVrelOperation_Touch) master->FaceToLockTarget(selected);
    if (!selected) return;
    // The mode is only read here; Update is what derives it from the selection. Modes without a
    // case, such as eAttack or eTransmit, set the target and do nothing more.
    switch (mtype) {
        case eCollect:
            // The state test keeps repeated clicks from pushing another pick command while one is
            // running.
            if (!master->IsInState(StateID_Pick)) master->PushCommand(StateID_Pick);
            break;
        case ePickup: {
            const platform::Vector3 pos = selected->GetPos();
            master->MoveToPos(pos.x, pos.z, eCM_mouse, -1, nullptr, false);
            break;
        }
        case eDialog: GameNpcMgr::GetInstance().TryTalkWithNpc(selected); break;
        default: break;
    }
}

void GamePointMgr::s_TargetBiology(const std::shared_ptr<CBiology>& pTarget) {
    m_TargetBiology = pTarget;
    // The role is told only when its target differs, so repeated calls with the same creature do
    // not set it again.
    if (CMainRole* const role = GameMain::MainRole(); role && role->GetTarget() != pTarget) role->SetTarget(pTarget);
}

void GamePointMgr::HightLightCreature(const std::shared_ptr<CBiology>& pCreature, float r, float g, float b, float a) {
    const auto old = m_HighLightBiology.lock();
    // Also covers null against an expired or empty reference, which makes the repeated null calls
    // from Update cheap.
    if (old == pCreature) return;
    if (old) old->SetMaterialEnable(ST_OUTLINE, false);
    if (pCreature && pCreature->IsActive()) pCreature->SetMaterialEnable(ST_OUTLINE, true, {r, g, b, a});
    m_HighLightBiology = pCreature;
}

// Unlike HightLightCreature it does not record the creature, so several can be outlined at once;
// the caller has to switch each one off again.
void GamePointMgr::HightLightCreature_HitTarget(const std::shared_ptr<CBiology>& pCreature, float r, float g, float b,
                                                float a, bool bShow) {
    if (pCreature && pCreature->IsActive()) pCreature->SetMaterialEnable(ST_OUTLINE, bShow, {r, g, b, a});
}

void GamePointMgr::Update(float fTime, float fElsp) {
    const auto role = GameMain::m_GameMainPlayer;
    if (GlobleConfig::m_bInitCsvOk && GlobleConfig::m_bInitResOk && role) {
        // These four modes are not derived from the selection, so the pass must not overwrite
        // them. They last until something else sets mtype, as CleanUp does.
        if (mtype != eTeam && mtype != eSale && mtype != eSplit && mtype != eLock) {
            const auto selected = g_SelectedBiology.lock();
            // The first matching test decides the mode, so the order matters: a dead creature
            // counts as no selection whatever its kind, and the attack test is reached only by
            // creatures that none of the kinds above claimed.
            if (!selected || selected->IsDied()) {
                mtype = bHold ? eSearch : eCommon;
                HightLightCreature(nullptr, 0.5f, 0.5f, 0.5f, 1.0f);
                if (const auto tip = crystal.lock()) tip->HideTips(kTipsCrustal);
            } else if (selected == std::static_pointer_cast<CBiology>(role)) {
                mtype = eCommon;
            } else if (selected->IsChunnel()) {
                mtype = eTransmit;
            } else if (selected->IsDropItem() || selected->IsBox()) {
                mtype = ePickup;
            } else if (selected->IsCollection()) {
                mtype = eCollect;
            } else if (selected->IsTrap()) {
                mtype = eTransmit;
            } else if (selected->IsNpc()) {
                mtype = eDialog;
            } else if (selected->IsSlavePerson()) {
                mtype = eServant;
            } else if (GameMain::IsTargetCanBeAttacked(selected, false)) {
                mtype = eAttack;
            } else {
                mtype = eCommon;
            }
        }
        // Leaves the whole pass, so the ring and outline updates below are skipped too. They do
        // run when the role or the loaded tables and resources are not there yet.
        if (!GamePlayerMgr::GetInstance().GetMaster()) return;
        if (const auto target = m_TargetBiology.lock()) {
            if (!target->IsActive() || target->IsDied() || target->IsHide() || target->Killed() ||
                target->GetCampId() == kUntargetableCamp)
                s_TargetBiology(nullptr);
        }
    }
    UpdateShowTargetEffect(fTime, fElsp);
    UpdateHitTargetHighLight(fTime, fElsp);
}

EntityRef<EffectEntity> GamePointMgr::CreateRing(uint32_t uResId, const std::shared_ptr<CBiology>& pTarget) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_eResType = eRT_Effect;
    info->ilayer = kRingLayer;
    info->m_bStatic = false;
    info->m_nResID = uResId;
    // The load callback holds the target weakly: it neither keeps the creature alive nor touches
    // it if it is gone when the effect loads.
    std::weak_ptr<CBiology> weak = pTarget;
    const uint32_t uHandle = EntityManager::CreateEntity(
        eEffectEntity,
        [weak](Entity&, const std::any&) {
            if (const auto target = weak.lock()) target->OnShowTargetEffectLoad();
        },
        info);
    EntityRef<EffectEntity> ring(uHandle);
    // An empty reference is returned when the handle resolves to no entity; the caller stores it
    // and tries again on its next pass.
    if (!ring) return {};
    ring->SetScale(1.0f, 1.0f, 1.0f);
    return ring;
}

void GamePointMgr::UpdateShowTargetEffect(float fTime, float /*fElsp*/) {
    const auto target = m_TargetBiology.lock();
    if (!target) {
        // The rings are switched off but not deleted, so the next target can reuse them.
        for (EffectEntity* ring : {m_showTargetEnt_Effect.get(), m_showTargetEnt_EffectEnemy.get()})
            if (ring && ring->IsActive()) ring->SetActive(false);
        return;
    }
    if (target->IsDropItem()) return;
    const bool bEnemy = GameLogicManager::GetInstance().IsTargetCanPK(target, false, true);
    EntityRef<EffectEntity>& chosen = bEnemy ? m_showTargetEnt_EffectEnemy : m_showTargetEnt_Effect;
    if (EffectEntity* ring = chosen.get()) {
        // Rebinding on each pass moves an existing ring to the current target's body when the
        // target changes. A ring made in this pass is not bound here until the next one.
        if (DynamicEntity* body = target->GetEntity()) ring->Bind(body->GetBind("Root_node"), body);
    } else {
        chosen = CreateRing(bEnemy ? ShowId::Mouse_Show_Target_EffectEnemy : ShowId::Mouse_Show_Target_Effect, target);
        if (bEnemy) DebugCustom::LogWarning(" UpdateShowTargetEffect Time=" + FloatToString(fTime));
    }
    if (EffectEntity* enemy = m_showTargetEnt_EffectEnemy.get(); enemy && !enemy->IsActive()) enemy->SetActive(true);
    if (EffectEntity* ring = m_showTargetEnt_Effect.get()) {
        if (GameLogicManager::GetInstance().InSingleRoleFB()) ring->SetActive(false);
        else if (!ring->IsActive()) ring->SetActive(true);
    }
}

void GamePointMgr::UpdateHitTargetHighLight(float /*fTime*/, float /*fElsp*/) {
    const float fNow = platform::Time::GetInstance().time;
    for (const auto& pair : m_HighLightBiology_HitTarget) {
        const CHitTarget_HighLightShow& entry = pair.Value;
        const auto creature = entry.creature.lock();
        // An entry whose start time is 0 or less never expires here. With a start of 10 and a show
        // time of 2, the outline is renewed on each pass until the clock reaches 12.
        if (entry.fStartTime > 0.0f && fNow - entry.fStartTime >= GlobleConfig::m_fHitTargetHighLightShowTime) {
            HightLightCreature_HitTarget(creature, 1.0f, 1.0f, 1.0f, 1.0f, false);
            bekills.push_back(entry);
        } else {
            HightLightCreature_HitTarget(creature, 1.0f, 1.0f, 1.0f, 1.0f, true);
        }
    }
    // Expired entries are collected first and removed here because removing them inside the loop
    // would change the table being walked.
    for (const CHitTarget_HighLightShow& entry : bekills) m_HighLightBiology_HitTarget.Remove(entry.uId);
    bekills.clear();
}

void GamePointMgr::CleanUp(bool /*bNative*/) {
    crystal.reset();
    m_HighLightBiology.reset();
    m_WantToLockTarget.reset();
    m_TargetBiology.reset();
    g_SelectedBiology.reset();
    // This also ends the modes that Update leaves alone, such as eTeam or eLock.
    mtype = eCommon;
    // The ring entities are deleted here, unlike the creatures above, whose references are merely
    // dropped. The next target makes new rings.
    m_showTargetEnt_Effect.Delete();
    m_showTargetEnt_EffectEnemy.Delete();
    fUICoolTime = 0.0f;
    m_HighLightBiology_HitTarget.Clear();
    bekills.clear();
}

template class StaticInstance<GamePointMgr>;

}  // namespace tolvane
