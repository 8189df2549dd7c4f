// The game's key and mouse bindings and the screen pick: mouse buttons become
// pointer events on the picked ground point, W, A, S and D walk the main role
// relative to the camera, and a few keys act directly.
#include <string>

#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "environment/HotKeyManager.h"
#include "environment/InputMgr.h"
#include "environment/MouseStateManager.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/CameraRender.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "platform/Screen.h"
#include "platform/UIInputState.h"
#include "player/CMainRole.h"
#include "scene/SoundManager.h"
#include "world/GamePointMgr.h"

namespace tolvane {

using platform::Vector3;

// The time after which the next hold event may be sent. It moves on with every event, unlike
// m_fEnableHold, which only a press or a release sets.
float GameMain::m_fNextInptuTime = 0.0f;
float GameMain::m_fEnableHold = 0.0f;
// A key object shared by the three joystick calls, which write their key code into it before use.
HotKey GameMain::hot(false, false, false, KeyCodes::W, eKS_Up);

namespace {

// Puts the statics back to their starting values. Of the shared key only the code is restored,
// since nothing else in it is changed here.
void ResetInputStatics() {
    GameMain::m_fNextInptuTime = 0.0f;
    GameMain::m_fEnableHold = 0.0f;
    GameMain::hot.m_Key1 = KeyCodes::W;
}

// The constant exists for its initializer, which registers the reset when the program starts.
const bool kResetGameMainInput = platform::RegisterProcessReset(&ResetInputStatics);

// The walking keys and their move-state bits.
int32_t MoveBit(int32_t key) {
    // eMST_None marks a key that does not walk; the hold handler uses it to pass over such keys.
    switch (key) {
        case KeyCodes::W: return eMST_Up;
        case KeyCodes::A: return eMST_Left;
        case KeyCodes::D: return eMST_Right;
        case KeyCodes::S: return eMST_Down;
        default: return eMST_None;
    }
}

// The step of each walking key combination: walking 3 half-unit cells.
constexpr float kKeyStep = 3.0f * 0.5f;

// Drops the height and brings the length back to 1, so a camera tilted downwards does not shorten
// the step.
Vector3 Ground(Vector3 v) { return Vector3::Normalize({v.x, 0.0f, v.z}); }

// The ground direction halfway between two directions, through the rotations
// that face them.
Vector3 Bisector(Vector3 a, Vector3 b) {
    // Turning halfway gives a diagonal of the same length as a straight step. Forward (0, 0, 1)
    // and right (1, 0, 0) face 0 and 90 degrees, so the result faces 45 degrees: about (0.71, 0,
    // 0.71).
    const platform::Quaternion mid =
        platform::Quaternion::Slerp(platform::Quaternion::LookRotation(a), platform::Quaternion::LookRotation(b), 0.5f);
    return Ground(mid * Vector3::forward);
}

bool TextInputHasFocus() { return platform::UIInputState::inputHasFocus(); }

// Layers the creature ray of the screen pick hits: 9 and 15.
constexpr int32_t kCreaturePickMask = (1 << 9) | (1 << 15);
// Layers the ground ray of the screen pick hits: 8, 9, 11, 12, 14, 30, 31.
constexpr int32_t kPickMask =
    (1 << 8) | (1 << 9) | (1 << 11) | (1 << 12) | (1 << 14) | (1 << 30) | static_cast<int32_t>(1u << 31);

}  // namespace

void GameMain::RegisterAllInput() {
    MouseStateManager& mice = MouseStateManager::GetInstance();
    // One handler serves all four bindings. It tells them apart by the ids stored below, which
    // ProcessMouseInput compares with the event's m_uData.
    auto mouse = [](MouseState& state, Vector3 vCurPos, float fZoom, float fTime, float fDTime) {
        return GameMain::GetInstance().ProcessMouseInput(state, vCurPos, fZoom, fTime, fDTime);
    };
    m_uLeftUp = mice.AutoRegMouseState(true, false, false, eMS_Up, mouse, "");
    m_uLeftHold = mice.AutoRegMouseState(true, false, false, eMS_Hold, mouse, "");
    m_uLeftDown = mice.AutoRegMouseState(true, false, false, eMS_Down, mouse, "");
    m_uRightDown = mice.AutoRegMouseState(false, true, false, eMS_Down, mouse, "");

    HotKeyManager& keys = HotKeyManager::GetInstance();
    // Shared by all keys: the three leading flags are false for each binding, and only code,
    // state, handler and label differ.
    auto reg = [&keys](int32_t code, eInputKeyState state, OnKey::Function fn, std::string label) {
        keys.AutoRegHotKey(false, false, false, code, state, std::move(fn), std::move(label));
    };
    const OnKey::Function down = &GameMain::ProcessKeyboardDown;
    const OnKey::Function up = &GameMain::ProcessKeyboardUp;
    const OnKey::Function hold = &GameMain::ProcessKeyboardHold;
    reg(KeyCodes::W, eKS_Down, down, "");
    reg(KeyCodes::A, eKS_Down, down, "A_D");
    reg(KeyCodes::D, eKS_Down, down, "D_D");
    reg(KeyCodes::S, eKS_Down, down, "S_D");
    reg(KeyCodes::W, eKS_Up, up, "W_U");
    reg(KeyCodes::A, eKS_Up, up, "A_U");
    reg(KeyCodes::D, eKS_Up, up, "D_U");
    reg(KeyCodes::S, eKS_Up, up, "S_U");
    // Hold events of a frame come in this order: W, D, S, A.
    reg(KeyCodes::W, eKS_Hold, hold, "W_H");
    reg(KeyCodes::D, eKS_Hold, hold, "D_H");
    reg(KeyCodes::S, eKS_Hold, hold, "S_H");
    reg(KeyCodes::A, eKS_Hold, hold, "A_H");
    // The digit characters serve directly as key codes, and the labels run from 1_D to 9_D. Zero
    // is not bound.
    for (char digit = '1'; digit <= '9'; ++digit) reg(digit, eKS_Down, down, std::string(1, digit) + "_D");
    reg(KeyCodes::Return, eKS_Down, down, "Return_D");
    // A, D, S and W are left out because they are bound above. The codes are lower case and the
    // labels upper case, so b gets the label B.
    for (const char letter : std::string("bcefghijklmnopqrtuvxyz"))
        reg(letter, eKS_Down, down, std::string(1, static_cast<char>(letter - 'a' + 'A')));
    // Relies on the function key codes following one another: 4 gives F1 + 3, which is F4.
    for (const int32_t f : {2, 4, 6, 9}) reg(KeyCodes::F1 + f - 1, eKS_Down, down, "F" + std::to_string(f));
    reg(KeyCodes::F10, eKS_Down, down, "F10");
    reg(KeyCodes::F12, eKS_Down, down, "F12");
    reg(KeyCodes::Tab, eKS_Down, down, "Tab");
    reg(KeyCodes::Space, eKS_Down, down, "Space");
    reg(KeyCodes::Escape, eKS_Down, down, "Esc");
    reg(KeyCodes::BackQuote, eKS_Down, down, "BackQuote");
}

bool GameMain::ProcessMouseInput(MouseState& mouse, Vector3 /*vCurPos*/, float /*fZoom*/, float fTime, float fDTime) {
    // Clicks count as unhandled until the main role exists.
    if (!m_GameMainPlayer) return false;
    if (mouse.m_uData == m_uLeftHold) return LeftMouseHold(fTime, fDTime);
    if (mouse.m_uData == m_uLeftUp) return LeftMouseUp(fTime, fDTime);
    if (mouse.m_uData == m_uRightDown) return RightMouseDown(fTime, fDTime);
    if (mouse.m_uData == m_uLeftDown) return LeftMouseDown(fTime, fDTime);
    return false;
}

namespace {

// Without a pick result the point is the zero vector, so the mouse handlers need no test of their
// own.
Vector3 PickedPoint() {
    const auto& pick = GameMain::GetInstance().m_curPickResult;
    return pick ? pick->CurPickPos : Vector3{};
}

}  // namespace

bool GameMain::LeftMouseDown(float fTime, float fDTime) {
    const Vector3 pos = PickedPoint();
    GamePointMgr::GetInstance().InjectSceneMouseEvent(pos.x, pos.z, eLeft, eMS_Down, fTime, fDTime);
    // Both times move together, so a hold cannot begin until m_fInputValueTime has passed. With a
    // value of 0.2, a press at 10.0 refuses every hold before 10.2.
    m_fNextInptuTime = m_fEnableHold = fTime + m_fInputValueTime;
    return true;
}

bool GameMain::LeftMouseUp(float fTime, float fDTime) {
    const Vector3 pos = PickedPoint();
    GamePointMgr::GetInstance().InjectSceneMouseEvent(pos.x, pos.z, eLeft, eMS_Up, fTime, fDTime);
    // The release sets the times as well, which closes off holds for the same span.
    m_fNextInptuTime = m_fEnableHold = fTime + m_fInputValueTime;
    return true;
}

bool GameMain::LeftMouseHold(float fTime, float fDTime) {
    if (fTime < m_fEnableHold) return false;
    // A frame a full second or more late produces none, and holds stay off
    // until the next press or release sets the times again.
    if (fTime > m_fNextInptuTime && fTime < m_fNextInptuTime + 1.0f) {
        // Spaces out the hold events. With m_fEnableHoldTime at 0.5, an event at 10.3 lets the
        // next one come after 10.8 and before 11.8.
        m_fNextInptuTime = fTime + m_fEnableHoldTime;
        const Vector3 pos = PickedPoint();
        GamePointMgr::GetInstance().InjectSceneMouseEvent(pos.x, pos.z, eLeft, eMS_Hold, fTime, fDTime);
    }
    // The hold counts as handled even when this frame sent no event.
    return true;
}

// Leaves the hold times alone, since only the left button has hold events.
bool GameMain::RightMouseDown(float fTime, float fDTime) {
    const Vector3 pos = PickedPoint();
    GamePointMgr::GetInstance().InjectSceneMouseEvent(pos.x, pos.z, eRight, eMS_Down, fTime, fDTime);
    return true;
}

bool GameMain::ProcessKeyboardDown(HotKey& key, float /*fTime*/, float /*fDTime*/) {
    const auto role = m_GameMainPlayer;
    // While a text field has the focus, the letters belong to the text and must not move the role.
    if (!role || TextInputHasFocus()) return false;
    switch (key.m_Key1) {
        case KeyCodes::W:
        case KeyCodes::A:
        case KeyCodes::D:
        case KeyCodes::S:
            // The bit must be set before the walk logic runs, as that reads only move_state and
            // not the key. Bits add up: W followed by A gives Up and Left together.
            role->move_state |= MoveBit(key.m_Key1);
            ProcessKeyBoardInputLogic(key, KeyDown);
            break;
        case KeyCodes::Tab: role->FindTarget(); break;
        case KeyCodes::Escape:
            // The target is dropped in both places that keep one, the role and the point manager.
            role->SetTarget(nullptr);
            GamePointMgr::GetInstance().s_TargetBiology(nullptr);
            break;
        case KeyCodes::F10: {
            SoundManager& sounds = SoundManager::GetInstance();
            sounds.SetSoundSwitch(!sounds.IsCloseMusic());
            break;
        }
        // The other bound keys have no action here but still count as handled.
        default: break;
    }
    return true;
}

bool GameMain::ProcessKeyboardHold(HotKey& key, float /*fTime*/, float /*fDTime*/) {
    const auto role = m_GameMainPlayer;
    if (!role || TextInputHasFocus()) return false;
    if (const int32_t bit = MoveBit(key.m_Key1); bit != eMST_None) {
        // Set again on every hold, because the walk logic clears the whole state when the keys
        // give no direction. A key still held then takes part again once the other one is
        // released.
        role->move_state |= bit;
        ProcessKeyBoardInputLogic(key, KeyHold);
    }
    return true;
}

bool GameMain::ProcessKeyboardUp(HotKey& key, float /*fTime*/, float /*fDTime*/) {
    const auto role = m_GameMainPlayer;
    // Unlike the other two handlers, this one does not look at the text focus: a key released
    // while typing must still lose its bit, or the role would keep that direction.
    if (!role) return false;
    role->move_state &= ~MoveBit(key.m_Key1);
    return true;
}

void GameMain::ProcessKeyBoardInputLogic(HotKey& /*key*/, eKeyHoldState hold) {
    const auto role = m_GameMainPlayer;
    // Nothing happens while the role is out of control or no walking bit is set.
    if (!role || role->InUnContorl() || role->move_state == eMST_None) return;
    Vector3 F;
    Vector3 R;
    if (const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera()) {
        // Directions follow the camera, so W walks away from the viewer whichever way the camera
        // is turned.
        F = Ground(camera->rotation * Vector3::forward);
        R = Ground(camera->rotation * Vector3::right);
    }
    const Vector3 P = role->GetPos();
    // Walking by key gives up the current target.
    role->SetTarget(nullptr);
    Vector3 step;
    int32_t dir = 0;
    // Numbers 0 to 3 stand for the single keys and 4 to 7 for the diagonals; MoveToPos receives
    // them as dir. With F at (0, 0, 1) and R at (1, 0, 0), W and D together give a step of about
    // (1.06, 0, 1.06) and direction 7.
    switch (role->move_state) {
        case eMST_Up: step = F * kKeyStep, dir = 0; break;
        case eMST_Down: step = F * -kKeyStep, dir = 1; break;
        case eMST_Left: step = R * -kKeyStep, dir = 2; break;
        case eMST_Right: step = R * kKeyStep, dir = 3; break;
        case eMST_Up | eMST_Left: step = Bisector(F, R * -1.0f) * kKeyStep, dir = 4; break;
        case eMST_Left | eMST_Down: step = Bisector(F * -1.0f, R * -1.0f) * kKeyStep, dir = 5; break;
        case eMST_Right | eMST_Down: step = Bisector(F * -1.0f, R) * kKeyStep, dir = 6; break;
        case eMST_Up | eMST_Right: step = Bisector(F, R) * kKeyStep, dir = 7; break;
        default:
            // Opposite keys, three or four keys: no walk.
            role->move_state = eMST_None;
            return;
    }
    // The target is one step ahead of where the role stands now, so a held key keeps pushing it
    // forward with each event.
    Vector3 T = P + step;
    T.y = 0.0f;
    // Called before the attack check, so the role learns the wanted place even when the walk
    // itself is put off.
    role->UpdateMoveToPos(T, 1.0f);
    // A locked attack stops only the first press. If the key stays down, the hold events that
    // follow do reach MoveToPos.
    if (hold == KeyDown && role->IsLockedAttack()) return;
    role->MoveToPos(T.x, T.z, eCM_keyboard, dir, nullptr, false);
}

// Joystick input takes the same way as the keyboard, so the text focus and attack rules hold for
// it too. The shared key is overwritten by the next call.
bool GameMain::JoystickModel_Down(int32_t key, float fTime, float fDTime) {
    hot.m_Key1 = key;
    return ProcessKeyboardDown(hot, fTime, fDTime);
}

bool GameMain::JoystickModel_Hold(int32_t key, float fTime, float fDTime) {
    hot.m_Key1 = key;
    return ProcessKeyboardHold(hot, fTime, fDTime);
}

// Needs the same key code as the press before it, or the bit of that direction stays set.
bool GameMain::JoystickModel_Up(int32_t key, float fTime, float fDTime) {
    hot.m_Key1 = key;
    return ProcessKeyboardUp(hot, fTime, fDTime);
}

// Hands out the current pick only if it hit one of the layers listed. The caller shares the object
// with ProcessRayCheck, whose next run clears and refills it.
std::shared_ptr<GameMain::PickResult> GameMain::GetRayCheckResult() const {
    if (!m_curPickResult) return nullptr;
    switch (m_curPickResult->GetHitLayer()) {
        case eEL_Dynamic:
        case eLayer_StaticCanWalking:
        case eLayer_NPC:
        case eLayer_Terrain:
        case eLayer_NavMesh: return m_curPickResult;
        default: return nullptr;
    }
}

bool GameMain::IsOutOfScreen() const {
    const Vector3 cursor = platform::Input::mousePosition();
    // The left and lower edges belong to the screen, the right and upper ones do not: at a width
    // of 1920, x = 1919 is inside and x = 1920 is outside.
    return cursor.x < 0.0f || cursor.y < 0.0f || cursor.x >= static_cast<float>(platform::Screen::width) ||
           cursor.y >= static_cast<float>(platform::Screen::height);
}

bool GameMain::IsFocusInUI() const {
    // Asking also has an effect: the answer is passed on to the hot key manager each time.
    const bool bHit = InputMgr::GetUIFocusType() != InputMgr::eUIFocusType_Lost;
    HotKeyManager::GetInstance().SetLastHitUI(bHit);
    return bHit;
}

// Fills the pick for this frame. The result says only whether the creature ray hit something, so a
// ground point can be there although false is returned.
bool GameMain::ProcessRayCheck() {
    if (!m_curPickResult) m_curPickResult = std::make_shared<PickResult>();
    // Cleared before any early exit, so an old point or creature does not survive a frame without
    // a ray.
    m_curPickResult->Clear();
    RayHitResults.reset();
    const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
    // The order counts: outside the screen IsFocusInUI is not called, and the last UI hit stays as
    // it was.
    if (IsOutOfScreen() || IsFocusInUI() || !camera || !CanProcessInput) return false;
    Vector3 pointer = platform::Input::mousePosition();
    // Exactly one finger takes the place of the mouse. With two or more the mouse position is
    // used.
    if (platform::Input::touchCount() == 1) {
        const platform::Vector2 finger = platform::Input::GetTouch(0).position;
        pointer = {finger.x, finger.y, 0.0f};
    }
    const platform::Ray ray = platform::CameraRays::ScreenPointToRay(*camera, pointer);
    m_curScreenToWorldRay = ray;

    // The ground ray passes through trigger volumes.
    std::vector<RayHit> ground;
    for (const platform::RaycastHit& hit :
         platform::Physics::RaycastAll(ray.origin(), ray.direction(), GlobleConfig::s_RayMaxDis, kPickMask)) {
        if (!hit.collider || hit.collider->isTrigger) continue;
        // The layer is read now, because the collider pointer is dropped right after.
        RayHit kept{hit, hit.collider->CurrentLayer()};
        // The pick outlives the frame, the collider may not: only its layer is kept.
        kept.HitInfo.collider = nullptr;
        ground.push_back(kept);
    }
    // The nearest hit is searched for, so the order in which the hits arrive does not matter. Of
    // two at the same distance the first one stays.
    const RayHit* nearest = nullptr;
    for (const RayHit& hit : ground)
        if (!nearest || hit.HitInfo.distance < nearest->HitInfo.distance) nearest = &hit;
    if (nearest) {
        m_curPickResult->bPickTerrain = true;
        m_curPickResult->CurPickPos = nearest->HitInfo.point;
        m_curPickResult->HitInfo = nearest->HitInfo;
        m_curPickResult->m_nHitLayer = nearest->m_nLayer;
    }
    // Moved only now, since nearest points into this list. An empty list means the ray hit no
    // ground; after the reset above there is no list at all.
    RayHitResults = std::move(ground);

    // The creature ray sees trigger volumes too, as a plain cast does.
    const std::vector<platform::RaycastHit> creatureHits =
        platform::Physics::RaycastAll(ray.origin(), ray.direction(), GlobleConfig::s_RayMaxDis, kCreaturePickMask);
    if (creatureHits.empty()) return false;
    // Without a function that turns colliders into creatures the hit is still reported, but no
    // creature is picked.
    if (!m_PickCreatureOfCollider) return true;
    const auto mainRole = std::static_pointer_cast<CBiology>(m_GameMainPlayer);
    std::shared_ptr<CBiology> picked;
    for (const platform::RaycastHit& creatureHit : creatureHits) {
        if (!creatureHit.collider) continue;
        const auto creature = m_PickCreatureOfCollider(*creatureHit.collider);
        // Skips colliders without a creature, the dead, and the main role itself, which often
        // stands in the way of the ray.
        if (!creature || creature->IsDied() || creature == mainRole) continue;
        // Only NPCs and collections can be picked by pointing, whatever rank the others have.
        if (!creature->IsNpc() && !creature->IsCollection()) continue;
        // The lower number wins. Between equal ranks the creature found earlier stays.
        if (!picked || GetBiologySelectPrority(creature) < GetBiologySelectPrority(picked)) picked = creature;
    }
    if (picked) {
        m_curPickResult->bPickCreature = true;
        m_curPickResult->CurPickCreature = picked;
    }
    return true;
}

// Ranks creatures for the pick, with smaller numbers preferred. A drop item (1) goes before
// another player (2), a pet (3) and the main role (4); null, monsters and all other kinds give 0.
int32_t GameMain::GetBiologySelectPrority(const std::shared_ptr<CBiology>& biology) {
    if (!biology || biology->IsMonster()) return 0;
    if (biology->IsDropItem()) return 1;
    // The main role is a player too, so it has to be told apart before the player test, or it
    // would rank 2 instead of 4.
    const bool bMainRole = biology == std::static_pointer_cast<CBiology>(m_GameMainPlayer);
    if (biology->IsPlayer() && !bMainRole) return 2;
    if (biology->IsPet()) return 3;
    if (bMainRole) return 4;
    return 0;
}

bool GameMain::IsTargetCanBeAttacked(const std::shared_ptr<CBiology>& pTarget, bool /*bShow*/) {
    if (!pTarget) return false;
    // These kinds are tested first, so one of them can be attacked even if it also answers to a
    // kind in the list below or is native.
    if (pTarget->IsMonster() || pTarget->IsBoss() || pTarget->IsUnique() || pTarget->IsBreakItem() ||
        pTarget->IsTruck())
        return true;
    // These can never be attacked, native or not, unless the test above has already accepted them.
    if (pTarget->IsSlavePerson() || pTarget->IsCollection() || pTarget->IsTrap() || pTarget->IsBox() ||
        pTarget->IsDropItem() || pTarget->IsSceneItem() || pTarget->IsChunnel() || pTarget->IsNpc() ||
        pTarget->IsFamilyGuard() || pTarget->IsSoul() || pTarget->IsBlockItem())
        return false;
    // Whatever is left, such as players, can be attacked unless it is native.
    return !pTarget->IsNative();
}

}  // namespace tolvane
