// The creature's per-frame update: facing, the death check, disappearing and
// caching, the state step, and the placement and visibility of its head-up
// display and god name plate.

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "platform/AnimationCurve.h"
#include "platform/CameraViews.h"
#include "platform/Prefetch.h"
#include "platform/Screen.h"
#include "player/CMainRole.h"
#include "scene/BiologyObjectHelper.h"
#include "scene/DynamicEntity.h"
#include "settings/CommonXML.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using platform::Camera;
using platform::CameraProjection;
using platform::Vector3;

eGameState CurGameState() { return GameMain::GetInstance().GetGameState(); }

// The lines of an entity and of its object that the frame reads: the
// entity's first lines, the object's and its transform.
constexpr std::size_t kEntityHotBytes = 192;
// These sizes only steer prefetching. A value that no longer fits the types costs speed but cannot
// change a result.
constexpr std::size_t kObjectHotBytes = 64;
constexpr std::size_t kTransformHotBytes = 128;
constexpr std::size_t kHeldHotBytes = 128;
// A state's check reads its own first fields past the common ones (an
// attack's interrupt flag among them).
constexpr std::size_t kStateHotBytes = 192;

}  // namespace

// Runs one frame in a fixed order: time, facing and statuses first, then death, disappearing and
// caching, and only then the work of a living creature. A status tick can therefore kill the
// creature and have its death handled in the same frame.
void CBiology::Update(float fTime, float fElsp) {
    SetUpdateTime(fTime, fElsp);
    ProcessRotate(fTime, fElsp);
    // Statuses run on the engine's clock, whatever time the caller hands in.
    const platform::Time& clock = platform::Time::GetInstance();
    _UpdateBuff(clock.time, clock.deltaTime);

    // A creature already disappearing or cached is left out, so its death is not started again.
    if (m_ent.IsInited() && IsDied() && !m_isDisAppear && !m_bCache) {
        if (GlobleConfig::m_bLogKeyAction)
            DebugCustom::LogWarning(
                FormatComposite("Die FrameCount {0} ID {1}", {platform::Time::GetInstance().frameCount, m_uId}));
        if (m_NameModule) m_NameModule->SetNameVisible(false);
        // This branch repeats on each frame while the creature is dead, and the state test keeps
        // it from pushing the command again once the death state is active.
        if (!IsInState(StateID_Die)) PushCommand(StateID_Die);
    }

    // The temporary entity stays until the real one has finished initializing, so there is no
    // frame with neither.
    if (m_tempEnt && m_ent.IsInited()) m_tempEnt.Delete();

    if (m_isDisAppear) {
        // The limit must be passed, not just reached. With a limit of 2 and frames of 0.5, the
        // fourth frame stands at 2.0 and the fifth sets m_bCache.
        if (m_disAppearPassTime <= fDisAppearTime) m_disAppearPassTime += fElsp;
        if (m_disAppearPassTime > fDisAppearTime) m_bCache = true;
    }

    if (m_bCache) {
        // Happens once, on the frame that moves from disappearing to cached; clearing the flag
        // also stops the timer above.
        if (m_isDisAppear) {
            SetActive(false);
            m_isDisAppear = false;
        }
        if (m_fCachePassTime <= fCacheTime) m_fCachePassTime += fElsp;
        // The creature only marks itself here and does not destroy itself during its own update.
        if (m_fCachePassTime > fCacheTime) beKilled = true;
        if (m_NameModule) m_NameModule->SetNameVisible(false);
        // A cached creature skips everything below, including its state step and the placement of
        // its display.
        return;
    }

    fLiveTime += fElsp;
    UpdatePlayerUIInfo();
    if (m_bProcessState) {
        ProcessState(fTime, fElsp);
        UpdateStateTime(fTime, fElsp);
    }
    if (DynamicEntity* body = m_ent.get()) body->UpdateComponent();
    if (DynamicEntity* copy = m_copyEnt.get()) copy->UpdateComponent();
    // A target that died or was killed is released before the remaining steps of the frame.
    RefreshSight();
    OnSeeDamage(fTime, true, false);
    CheckAnim();
    CheckUpdateScaleAnimationCurve(fTime);
    CheckModelPosY();
}

// The length is the distance between two members, so m_curState must stay declared before
// m_bShowHUD. With the order reversed the subtraction would turn negative and wrap to a huge size.
void CBiology::PrefetchOwnLines() const {
    platform::PrefetchBytes(this, 64);
    // The fields the frame's update reads, from the current state to the
    // display flags.
    platform::PrefetchBytes(&m_curState, static_cast<std::size_t>(reinterpret_cast<const char*>(&m_bShowHUD + 1) -
                                                                  reinterpret_cast<const char*>(&m_curState)));
}

// Asks for the objects the creature points to without reading them; it needs only the pointers in
// the creature's own lines, so it pays off after PrefetchOwnLines.
void CBiology::PrefetchHeldLines() const {
    platform::PrefetchBytes(m_ent.peek(), kEntityHotBytes);
    platform::PrefetchBytes(m_curState.get(), kStateHotBytes);
    platform::PrefetchBytes(m_pBiologyObjectStateHelper, kHeldHotBytes);
    platform::PrefetchBytes(m_NameModule.get(), kHeldHotBytes);
}

// Unlike the two steps before it, this one reads the entity and the display to find their objects.
// It therefore gains most once PrefetchHeldLines has had time to bring those in.
void CBiology::PrefetchHeldBelow() const {
    if (const DynamicEntity* body = m_ent.peek()) {
        if (const platform::GameObject* object = body->GetObject().get()) {
            platform::PrefetchBytes(object, kObjectHotBytes);
            platform::PrefetchBytes(&object->transform(), kTransformHotBytes);
        }
    }
    if (const BiologyHUDLogic* hud = m_NameModule.get()) {
        if (const platform::GameObject* root = hud->m_RootObj.get()) {
            platform::PrefetchBytes(root, kObjectHotBytes);
            platform::PrefetchBytes(&root->transform(), kTransformHotBytes);
        }
    }
}

void CBiology::UpdateStateTime(float fTime, float fDTime) {
    if (m_pBiologyObjectStateHelper) m_pBiologyObjectStateHelper->UpdateTime(fTime, fDTime);
}

void CBiology::RefreshSight() {
    auto target = GetTarget();
    if (target && (target->IsDied() || target->Killed())) SetTarget(nullptr);
}

void CBiology::CheckUpdateScaleAnimationCurve(float fTime) {
    // A start time of zero or less means no scaling is set, and from the end time on the scale is
    // left as it last was.
    if (m_fCurveScaleStartTime <= 0.0f || fTime >= m_fCurveScaleEndTime) return;
    const auto curve = GetScaleAnimationCurve();
    if (!curve) return;
    // The curve describes a change around normal size: a value of 0 gives a scale of 1, and a
    // value equal to the divisor gives 2.
    SetScale(curve->Evaluate(fTime - m_fCurveScaleStartTime) / kScaleCurveDivisor + 1.0f);
}

void CBiology::CheckModelPosY() {
    // The main role is excluded because it supplies the height the others are measured against.
    if (!GameLogicManager::GetInstance().IsInExploreMap() || IsMainRole()) return;
    const auto mainRole = GameMain::MainRole();
    DynamicEntity* body = m_ent.get();
    if (!mainRole || !body || !body->GetObject()) return;
    const float fLeast = mainRole->GetPos().y + kExploreLeastRise;
    platform::Transform& transform = body->GetObject()->transform();
    // The body is only ever raised to the minimum, never lowered to it.
    if (transform.position.y < fLeast) transform.position.y = fLeast;
}

// Places the name plate first and decides its visibility afterwards, so the later tests overrule
// what placement switched on. The god plate below is handled separately and does not depend on the
// first one existing.
void CBiology::UpdatePlayerUIInfo() {
    DynamicEntity* body = m_ent.get();
    BiologyHUDLogic* hud = m_NameModule.get();
    if (hud && m_ent.IsInited() && hud->m_RootObj) {
        platform::Transform& root = hud->m_RootObj->transform();
        if (IsBrokenObject()) {
            hud->IsShowName(false);
        } else {
            const Vector3 vAnchor = GetSceneCreaturePos();
            // Read without shares: nothing in a creature's frame drops a camera.
            const Camera* uiCamera = platform::UICamera::PeekCurrent();
            const Camera* mainCamera = platform::PeekMainCamera();
            // With a perspective UI camera the plate hangs on the body in the world, turned like
            // the main camera. An orthographic one skips this block and uses the UI position from
            // GetSceneCreaturePos.
            if (uiCamera && !uiCamera->orthographic && mainCamera) {
                // Zero means the reference distance is not taken yet. It is set once, from the
                // main role's distance to the camera, and then kept.
                if (m_Fomat == 0.0f) {
                    if (const auto mainRole = GameMain::MainRole())
                        m_Fomat = Vector3::Distance(mainRole->GetPos(), mainCamera->position);
                }
                root.SetParent(&body->GetObject()->transform());
                root.rotation = mainCamera->rotation;
                const float fDistance = Vector3::Distance(mainCamera->position, vAnchor);
                if (fDistance > 0.0f) {
                    // Scale falls as distance grows: with a reference of 10, a creature 20 away
                    // gets 0.5 and one 5 away gets 2. The distance test above avoids a division by
                    // zero.
                    newFomat = m_Fomat / fDistance;
                    if (newFomat != 1.0f) hud->SetScale(newFomat);
                }
            }
            // Only a placement made this frame is brought to the UI camera's
            // scale: dividing a kept position again every frame would walk
            // the main role's plate toward the centre.
            bool bPlaced = false;
            if (IsMainRole()) {
                // The main role's plate is placed a single time and then keeps its position, while
                // the plates of others follow their anchor on each update.
                if (hud->m_bIsFirstSetting) {
                    root.position = vAnchor;
                    hud->m_bIsFirstSetting = false;
                    bPlaced = true;
                }
                hud->IsShowName(true);
            } else {
                root.position = vAnchor;
                bPlaced = true;
                if (CurGameState() == eGameState::eFight) {
                    // The clamp is of the plate's place under the UI root,
                    // measured from the root's centre once the anchor was
                    // brought onto the UI.
                    const float fMid = uiCamera && uiCamera->orthographic ? platform::UICamera::UIRootCentre().x : 0.0f;
                    root.position.x =
                        std::clamp(root.position.x, fMid - kFightPlateHalfWidth, fMid + kFightPlateHalfWidth);
                }
                hud->UpdateShowPos();
            }
            if (bPlaced && uiCamera && uiCamera->orthographicSize > 1.0f) {
                // Scaled about the UI root's centre, where the plate's place
                // under the root is measured from.
                const Vector3 vMid = uiCamera->orthographic ? platform::UICamera::UIRootCentre() : Vector3{};
                // Only the offset from the centre is divided. With a centre of 100, a position of
                // 160 and a camera size of 2, the plate lands at 130; dividing the whole position
                // would give 80.
                root.position = vMid + (root.position - vMid) / uiCamera->orthographicSize;
            }

            // These conditions hide the plate whatever kind of creature it is, so they are tested
            // before the rules per kind.
            if (vAnchor.z < 0.0f || !m_bActive || IsDied() || m_bNeedHide) {
                hud->IsShowName(false);
            } else if (!(IsPlayer() && GameMain::MainRole())) {
                // Reached by non-players, and by players only while there is no main role. In a
                // game state not named below, a creature that is neither a drop item nor an NPC
                // keeps the visibility set earlier.
                const eGameState eState = CurGameState();
                if (IsDropItem()) {
                    hud->IsShowName(true);
                    hud->ShowState(false);
                } else if (IsNpc()) {
                    hud->IsShowName(m_bShowName);
                    hud->ShowState(false);
                } else if (eState == eGameState::eProbe || eState == eGameState::eTreasureHouse ||
                           eState == eGameState::ePetProbe) {
                    hud->IsShowName(m_bShowHUD);
                } else if (eState == eGameState::eFight) {
                    hud->IsShowName(true);
                    hud->ShowState(true);
                }
            }
        }
    }

    if (BiologyHUDLogic* godPlate = m_GodNameModule.get(); godPlate && godPlate->m_RootObj) {
        Vector3 vWorld;
        // Without a god entity the position stays at the world origin and the plate is still
        // placed from it.
        if (DynamicEntity* god = m_godEnt.get()) vWorld = god->GetPos() + Vector3{0.0f, GetGodHeadNameHeight(), 0.0f};
        const auto mainCamera = Camera::main();
        const Vector3 vScreen = mainCamera ? CameraProjection::WorldToScreenPoint(*mainCamera, vWorld) : Vector3{};
        // Moves the origin from the screen's corner to its middle. On a 1920 by 1080 screen, the
        // point 1200, 700 becomes 240, 160.
        godPlate->m_RootObj->transform().position =
            vScreen - Vector3{static_cast<float>(platform::Screen::width) * 0.5f,
                              static_cast<float>(platform::Screen::height) * 0.5f, 0.0f};
        // A negative depth means the point lies behind the camera, where its projected position
        // would be misleading.
        godPlate->SetNameVisible(vScreen.z >= 0.0f && m_bActive && !IsDied() && !m_bNeedHide);
    }
}

Vector3 CBiology::GetSceneCreaturePos() {
    DynamicEntity* body = m_ent.get();
    if (!body) return {};
    const Vector3 vPos = body->GetPos() + Vector3{0.0f, GetHeadNameHeight(), 0.0f};
    const auto uiCamera = platform::UICamera::current();
    // The result is in UI coordinates under an orthographic UI camera and in world coordinates
    // otherwise, so callers must check the camera before mixing it with other positions.
    if (uiCamera && uiCamera->orthographic) return WorldToUI(vPos);
    return vPos;
}

Vector3 CBiology::WorldToUI(Vector3 vPos) {
    const auto uiCamera = platform::UICamera::current();
    if (!uiCamera) return {};
    const auto mainCamera = Camera::main();
    const Vector3 vScreen = mainCamera ? CameraProjection::WorldToScreenPoint(*mainCamera, vPos) : Vector3{};
    // The UI camera's screen-to-world, onto the UI's layout.
    Vector3 vUI = platform::UICamera::ScreenToUI(*uiCamera, vScreen);
    // Drops the depth left from the projection so that the plate lies in the UI's plane.
    vUI.z = 0.0f;
    return vUI;
}

float CBiology::GetHeadNameHeight() {
    const DynamicEntity* shown = ShownEntity();
    if (!shown) return 0.0f;
    // The top of the shown entity's box is used as a height above the body's position, with a
    // fixed rise so the plate clears the model.
    return shown->GetBoxBound().max().y + kNamePlateRise;
}

Vector3 CBiology::GetHeadNamePos() {
    const auto mainCamera = Camera::main();
    const DynamicEntity* body = m_ent.get();
    if (!mainCamera || !body) return {};
    // Gives screen coordinates of the body's own position, with no height added. A missing camera
    // or body yields zero.
    return CameraProjection::WorldToScreenPoint(*mainCamera, body->GetPos());
}

// ---- Head-up display forwards ------------------------------------------------------------

void CBiology::UpdateHp() {
    // Without a display there is nothing to update, and life is not even read.
    if (!m_NameModule) return;
    const int32_t nMaxHp = GetMaxHp();
    // A creature without a maximum shows an empty bar rather than a division
    // by zero.
    const float fRatio = nMaxHp > 0 ? static_cast<float>(GetHp()) / static_cast<float>(nMaxHp) : 0.0f;
    m_NameModule->UpdateHPInfo(fRatio, 0.0f);
}

void CBiology::SetCreatureChat(const std::string& strMsg) {
    if (m_NameModule) m_NameModule->SetCreatureChat(strMsg);
}

void CBiology::ChangeCreatureName(const std::string& strName, const std::string& strColor) {
    if (m_NameModule) m_NameModule->ChangeCreatureName(strName, strColor);
}

void CBiology::SetTips(int32_t nType, Vector3 vPos) {
    if (m_NameModule) m_NameModule->SetTips(nType, vPos);
}

void CBiology::HideTips(int32_t nType) {
    if (m_NameModule) m_NameModule->HideTips(nType);
}

void CBiology::SetTaskFlagVisible(bool bVisible) {
    // A creature whose display is not built yet has no task flag to show.
    if (m_NameModule) m_NameModule->SetTaskFlagVisible(bVisible);
}

void CBiology::CheckDialogItemShow() {
    const auto mainRole = GameMain::MainRole();
    if (!mainRole) {
        // Without a main role there is nobody to talk to, so a mark left from an earlier check is
        // cleared.
        m_bCheckMessage = false;
        return;
    }
    const Vector3 vPos = GetPos();
    const Vector3 vRole = mainRole->GetPos();
    // Only x and z are compared, so a difference in height does not put a creature out of dialog
    // range.
    m_bCheckMessage =
        IsInValidRadius(vPos.x, vPos.z, vRole.x, vRole.z, static_cast<float>(CommonXML::Instance().m_nDialogRadius));
}

}  // namespace tolvane
