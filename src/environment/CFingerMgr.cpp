/*
 * Turns a press on the scene into a walk order, an action on the selected creature, or a turn
 * towards the pressed point. CheckClick and CheckClickHold filter by game state, UI focus and
 * covering windows, then pass on to OnSingleTap, which can also be called directly and so tests
 * the role and windows again. The walk target is kept in m_vMoveTarget, a 2D vector whose y holds
 * world z. m_bShowMoveEffect is a one-shot flag: it is set just before ShowMoveEffect, which
 * clears it and places one marker.
 */
#include "environment/CFingerMgr.h"

#include "battle/BoomBirthTipsLogic.h"

#include "core/GlobleConfig.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/CameraRender.h"
#include "platform/CameraViews.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "world/GameEffectMgr.h"
#include "world/GamePointMgr.h"
#include "world/Window.h"

namespace tolvane {

using platform::Vector3;

namespace {

bool InStates(eGameState state, std::initializer_list<eGameState> states) {
    for (const eGameState s : states)
        if (s == state) return true;
    return false;
}

// A vector shorter than 0.00001 counts as no position, so ChangeRot ignores the zero vector that
// GetClickWorldPos returns when it has no role or camera.
bool IsSet(Vector3 v) { return v.sqrMagnitude() >= 1e-10f; }

}  // namespace

// Doubling makes each half-unit cell one whole number wide, and the cast drops the fraction. For w
// = 3.9: 7.8 becomes 7, then 3.5, and adding 0.25 gives the centre 3.75 of the cell from 3.5 to 4.
float CFingerMgr::CellCentre(float w) { return static_cast<float>(static_cast<int32_t>(2.0f * w)) * 0.5f + 0.25f; }

bool CFingerMgr::CheckClick(float vPos_x, float vPos_y) {
    if (!GameMain::HasInstance()) return false;
    GameMain& game = GameMain::GetInstance();
    if (game.IsFocusInUI()) return false;
    // eGame passes here but OnSingleTap turns it away, so in that state a click is reported as
    // handled without moving the role.
    if (!InStates(game.GetGameState(),
                  {eGameState::eProbe, eGameState::eGame, eGameState::eTreasureHouse, eGameState::ePetProbe}))
        return false;
    m_MainMaster = GameMain::m_GameMainPlayer;
    if (!GameMain::MainRole() || CanTouchUI(false)) return false;
    m_bIsDouble = false;
    OnSingleTap(vPos_x, vPos_y, false);
    return true;
}

bool CFingerMgr::CheckClickHold(float vPos_x, float vPos_y) {
    if (!GameMain::HasInstance()) return false;
    GameMain& game = GameMain::GetInstance();
    if (game.IsFocusInUI()) return false;
    // Unlike CheckClick, a hold is refused in eGame, and it leaves m_bIsDouble as it was.
    if (!InStates(game.GetGameState(), {eGameState::eProbe, eGameState::eTreasureHouse, eGameState::ePetProbe}))
        return false;
    m_MainMaster = GameMain::m_GameMainPlayer;
    if (!GameMain::MainRole() || CanTouchUI(false)) return false;
    OnSingleTap(vPos_x, vPos_y, true);
    return true;
}

// The screen coordinates are unused: the walk target comes from the pick result held by GameMain,
// and the turn from the current mouse position.
void CFingerMgr::OnSingleTap(float /*vPos_x*/, float /*vPos_y*/, bool bHold) {
    if (!GameMain::HasInstance() || !SceneManager::HasInstance() || !GamePointMgr::HasInstance() || CanTouchUI(false))
        return;
    GameMain& game = GameMain::GetInstance();
    const auto role = GameMain::m_GameMainPlayer;
    m_MainMaster = role;
    if (!role || role->InUnContorl() || !role->CanMove || role->FlyStopMove() ||
        game.GetGameState() == eGameState::eGame)
        return;
    // Stamped only after the guards, so a refused tap keeps the previous time.
    m_fCheckTime = platform::Time::GetInstance().realtimeSinceStartup;
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    // Despite its name, a true result selects the walking branch. Otherwise a tap with a selected
    // creature goes to the pointer manager, while a hold skips that and, outside the normal
    // operation mode, turns the role to the pointer.
    if (role->IsClickMoveInvalid()) {
        if (role->ColliderStopMove()) role->SetColliderStopMove(false);
        const Vector3 picked = game.GetRayCheckResult()->CurPickPos;
        m_vMoveTarget = {CellCentre(picked.x), CellCentre(picked.z)};
        int32_t bx = 0;
        int32_t by = 0;
        SceneManager::WorldSpaceToBlock(m_vMoveTarget, bx, by);
        // Already standing by a blocked cell: nothing to walk to.
        if (SceneManager::GetInstance().IsBlockInBlockSpace(bx, by) &&
            role->IsInValidRadius(m_vMoveTarget.x, m_vMoveTarget.y, role->fInteractiveRadius))
            return;
        // Both the role's target and the pointer's selection are dropped before the walk order, so
        // neither stays tied to a creature while the role heads for open ground.
        role->SetTarget(nullptr);
        pointer.s_TargetBiology(nullptr);
        role->UpdateMoveToPos({m_vMoveTarget.x, 0.0f, m_vMoveTarget.y}, 1.0f);
        m_bShowMoveEffect = true;
        ShowMoveEffect(false);
        pointer.OnProcess_PickPos(m_vMoveTarget.x, m_vMoveTarget.y);
    } else if (pointer.m_SelectedBiology() && !bHold) {
        pointer.OnProcess_PickTarget(role);
    } else if (GlobleConfig::m_eVrelOperationMode != eVrelOperation_Normal) {
        m_bShowMoveEffect = true;
        ShowMoveEffect(true);
    }
}

void CFingerMgr::ShowMoveEffect(bool bInvalid) {
    if (!m_bShowMoveEffect || !SceneManager::HasInstance()) return;
    m_bShowMoveEffect = false;
    Vector3 P;
    // With bInvalid the point is computed from the mouse and the role turns to face it; without it
    // the marker uses the raw picked point, not the cell centre.
    if (bInvalid) {
        P = GetClickWorldPos(platform::Input::mousePosition());
        ChangeRot(P);
    } else if (const auto pick = GameMain::GetInstance().GetRayCheckResult()) {
        P = pick->CurPickPos;
    }
    P.y += kMarkerRise;
    m_moveTargetShowID = GameEffectMgr::GetInstance().CreateEffect(
        kMoveMarkerEffect, P, platform::Quaternion::Euler(kMarkerTilt, 0.0f, 0.0f), 0.0f);
}

// Follows the camera ray from the screen point's world position W down to the role's height. With
// W.y = 20, the role at height 0 and dir.y = -0.8, the factor is 25, so dir.x = 0.6 shifts the
// result 15 units along x.
Vector3 CFingerMgr::GetClickWorldPos(Vector3 vScreenPos) const {
    CMainRole* const role = GameMain::MainRole();
    const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
    if (!IsSet(vScreenPos) || !role || !camera) return {};
    const platform::Ray ray = platform::CameraRays::ScreenPointToRay(*camera, platform::Input::mousePosition());
    const Vector3 W = platform::CameraProjection::ScreenToWorldPoint(*camera, vScreenPos);
    const Vector3 dir = ray.direction();
    // A level ray never reaches another height, and the division below would be by zero.
    if (dir.y == 0.0f) return W;
    return W + dir * ((role->GetPos().y - W.y) / dir.y);
}

void CFingerMgr::ChangeRot(Vector3 vPos) {
    CMainRole* const role = GameMain::MainRole();
    if (!IsSet(vPos) || !role) return;
    const Vector3 from = role->GetPos();
    // The height difference is left out so that the role turns about the vertical axis without
    // tilting.
    const Vector3 look{vPos.x - from.x, 0.0f, vPos.z - from.z};
    role->SetNewRot(platform::Quaternion::LookRotation(look));
}

// True means that a window claims the touch, so the callers above stop on true.
bool CFingerMgr::CanTouchUI(bool /*bCheckNsx*/) const {
    // The burst alert owns touches while it is shown.
    if (const auto tips = Window<BoomBirthTipsLogic>(); tips && tips->IsShow()) return true;
    // The big minimap owns touches while its big map is open.
    if (BigMinimapLogic* minimap = Window<BigMinimapLogic>())
        if (minimap->IsShow() && minimap->IsShowBigMap()) return true;
    return false;
}

void CFingerMgr::OnSingleTap_Lua(float x, float y) {
    CMainRole* const role = GameMain::MainRole();
    if (!role) return;
    // x and y are ground coordinates here, world x and z, not screen pixels.
    m_vMoveTarget = {CellCentre(x), CellCentre(y)};
    m_bShowMoveEffect = true;
    role->UpdateMoveToPos({m_vMoveTarget.x, 0.0f, m_vMoveTarget.y}, 1.0f);
    GamePointMgr::GetInstance().OnProcess_PickPos(m_vMoveTarget.x, m_vMoveTarget.y);
    ShowMoveEffect(false);
}

void CFingerMgr::OnDoubleTap_Lua(float x, float y) {
    CMainRole* const role = GameMain::MainRole();
    const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
    if (!role || !camera) return;
    // OnDoubleTap expects screen coordinates, so the ground point is projected first, with the
    // role's height as the missing world y.
    const Vector3 screen = platform::CameraProjection::WorldToScreenPoint(*camera, {x, role->GetPos().y, y});
    OnDoubleTap(screen.x, screen.y);
}

bool CFingerMgr::OnDoubleTap(float vPos_x, float vPos_y) {
    if (!CanTouchUI(false)) (void)GetClickWorldPos({vPos_x, vPos_y, 0.0f});
    return false;
}

// Pairs with the extern template declaration in the header, which keeps other sources from
// instantiating the class themselves.
template class StaticInstance<CFingerMgr>;

}  // namespace tolvane
