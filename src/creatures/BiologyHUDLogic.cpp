/*
 * Hands out one display per creature, each a copy of a single template object, and recycles them
 * through a first-in, first-out list shared by the whole process. CreateBiologyHUD takes the
 * longest-idle display or instantiates a new copy, then binds its two controllers; Remove resets
 * it, hides it beside the template and queues it again. The other methods mostly forward to the
 * name plate or the state panel, fetched anew on each call through weak references, so a call for
 * a part the display lacks does nothing. On a fresh copy, GetStateObject must run before
 * UpdateStatePos and UpdateHPInfo have any effect.
 */
#include "creatures/BiologyHUDLogic.h"

#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "creatures/UISceneCreatureNameCtrl.h"
#include "creatures/UISceneCreatureStateCtrl.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using platform::GameObject;
using platform::Vector3;

// Rises with each display handed out, not with each copy made; it only feeds the names of new
// copies.
int32_t BiologyHUDLogic::s_handle = 0;

namespace {

const Vector3 kUnitScale{1.0f, 1.0f, 1.0f};

// Displays waiting for reuse, oldest first.
std::list<std::shared_ptr<BiologyHUDLogic>>& Pool() {
    // A function-local static is built on first use, so the pool exists for its first caller
    // whatever order namespace-scope objects are initialised in.
    static std::list<std::shared_ptr<BiologyHUDLogic>> pool;
    return pool;
}

const bool kResetBiologyHUDLogic = platform::RegisterProcessReset(&BiologyHUDLogic::Reset);

// The template every display copies: the head-up window's root.
std::shared_ptr<GameObject> TemplateRoot() {
    const auto window = GameLogicManager::GetInstance().FindLogicModule(eAllUIs::eUI_BiologyHUD);
    // Null covers both a missing window and a window without a root; callers test for nothing
    // else.
    return window ? window->GetRootObj() : nullptr;
}

}  // namespace

BiologyHUDLogic::BiologyHUDLogic() : Logic(eAllUIs::eUI_BiologyHUD) {}

std::shared_ptr<Logic> BiologyHUDLogic::CreateLogicModule() { return std::make_shared<BiologyHUDLogic>(); }

void BiologyHUDLogic::InitLogic(const std::string& rootName) {
    // The base call comes first because the root is tested right after it. Copies take over what
    // the template carries, so the template has to be completed before the first display is
    // created.
    Logic::InitLogic(rootName);
    if (m_RootObj) BiologyUI::CompleteTemplate(*m_RootObj);
}

std::shared_ptr<BiologyHUDLogic> BiologyHUDLogic::CreateBiologyHUD() {
    const auto templateRoot = TemplateRoot();
    // Tested before the pool is looked at: without a template even an idle display is not handed
    // out.
    if (!templateRoot) return nullptr;
    std::shared_ptr<BiologyHUDLogic> hud;
    auto& pool = Pool();
    if (!pool.empty()) {
        hud = std::move(pool.front());
        pool.pop_front();
        // A reused display starts with its state panel shown and a full bar.
        if (UISceneCreatureStateCtrl* state = hud->m_BiologyUI.StateCtrl()) {
            SetWidgetActive(state->m_transPanel, true);
            if (auto* bar = WidgetOf<platform::UISlider>(state->m_SliderHp)) bar->value = 1.0f;
        }
    } else {
        hud = std::make_shared<BiologyHUDLogic>();
        auto copy = GameObject::Instantiate(*templateRoot);
        // The counter also rises on reuse, so copy numbers can skip. From zero, a new copy, a
        // reuse and another new copy give "scene_creature0" and then "scene_creature2".
        copy->name = "scene_creature" + std::to_string(s_handle);
        const platform::Transform& from = templateRoot->transform();
        // The copy becomes a sibling of the template, not its child, so it does not depend on the
        // template being shown. It starts at the template's position, scale and rotation until the
        // creature places it.
        copy->transform().SetParent(from.parent());
        copy->transform().position = from.position;
        copy->transform().localScale = from.localScale;
        copy->transform().rotation = from.rotation;
        hud->m_RootObj = std::move(copy);
        hud->m_strRootName = hud->m_RootObj->name;
    }
    // Remove leaves pooled objects inactive, so a reused display has to be switched on again here.
    if (!hud->m_RootObj->activeSelf()) hud->m_RootObj->SetActive(true);
    // One controller is enough to count as bound, so a reused display normally keeps the
    // references it had. A display with neither is searched again each time it is taken.
    if (!hud->m_BiologyUI.HasControls()) hud->m_BiologyUI.Find(*hud->m_RootObj);
    // Must agree with the SetActive above: SetNameVisible ignores a request that equals bVisible,
    // so a leftover false would make the next hide do nothing.
    hud->bVisible = true;
    s_handle += 1;
    return hud;
}

void BiologyHUDLogic::Remove(std::shared_ptr<BiologyHUDLogic>& hud) {
    if (!hud) return;
    if (UISceneCreatureNameCtrl* name = hud->m_BiologyUI.NameCtrl()) name->Reuse();
    if (UISceneCreatureStateCtrl* state = hud->m_BiologyUI.StateCtrl()) state->Reuse();
    // Idle copies are kept under the template's parent, so pooling needs the template. Without it
    // the display is not queued and only the caller's reference is dropped.
    if (const auto templateRoot = TemplateRoot(); templateRoot && hud->m_RootObj) {
        hud->m_RootObj->transform().SetParent(templateRoot->transform().parent());
        hud->m_RootObj->SetActive(false);
        // The pool takes its own reference before the reset below clears the caller's. A display
        // must be given back through one reference only; passing two references to the same
        // display would queue it twice.
        Pool().push_back(hud);
    }
    hud->bVisible = false;
    hud.reset();
}

void BiologyHUDLogic::UnInitLogic() {
    // Only idle displays are destroyed; those still held by creatures are not in the list and stay
    // as they are.
    for (const auto& pooled : Pool())
        if (pooled->m_RootObj) GameObject::Destroy(pooled->m_RootObj);
    Pool().clear();
}

int32_t BiologyHUDLogic::PooledCount() { return static_cast<int32_t>(Pool().size()); }

void BiologyHUDLogic::Reset() {
    // Unlike UnInitLogic, this drops the references without a Destroy call and also restarts the
    // numbering.
    Pool().clear();
    s_handle = 0;
}

// ---- name and title ---------------------------------------------------------------------

// Each forwards to the name plate when the display has one.

void BiologyHUDLogic::CreateCreatureName(const std::string& name, const std::string& color, Vector3 pos) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->CreateCreatureName(name, color, pos);
}

void BiologyHUDLogic::ChangeCreatureName(const std::string& name) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->ChangeCreatureName(name);
}

void BiologyHUDLogic::ChangeCreatureName(const std::string& name, const std::string& color) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->ChangeCreatureName(name, color);
}

void BiologyHUDLogic::SetNameColor(const std::string& color) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->SetNameColor(color);
}

void BiologyHUDLogic::SetNameColor(float r, float g, float b, float a) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->SetNameColor(r, g, b, a);
}

void BiologyHUDLogic::SetNameScale(int32_t size) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->SetNameScale(size);
}

void BiologyHUDLogic::CreateMasterName(const std::string& name, const std::string& color, Vector3 pos) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->CreateMasterName(name, color, pos);
}

void BiologyHUDLogic::CreateTitle(const std::string& title, bool bPic, bool bInBattle, bool bTexture) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->CreateTitle(title, bPic, bInBattle, bTexture);
}

void BiologyHUDLogic::UpdateTitlePos() {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->UpdateTitlePos();
}

void BiologyHUDLogic::HideTitle(bool hide) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->HideTitle(hide);
}

void BiologyHUDLogic::HideStatus(bool hide) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->HideStatus(hide);
}

void BiologyHUDLogic::SetStatusPic(int32_t index, const std::string& spriteName, bool visible) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->SetStatusPic(index, spriteName, visible);
}

void BiologyHUDLogic::ShowStatusEff(bool show) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->ShowStatusEff(show);
}

void BiologyHUDLogic::SetStatusEffPic(const std::string& spriteName) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->SetStatusEffPic(spriteName);
}

void BiologyHUDLogic::ClearStateEffect() {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->ClearStateEffect();
}

void BiologyHUDLogic::SetBattleIcon(bool visible) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->SetBattleIcon(visible);
}

void BiologyHUDLogic::IsShowName(bool show) {
    if (UISceneCreatureNameCtrl* plate = m_BiologyUI.NameCtrl()) plate->IsShowName(show);
}

bool BiologyHUDLogic::IsShowStatus() const {
    const UISceneCreatureNameCtrl* name = m_BiologyUI.NameCtrl();
    // A missing plate reads as nothing shown, here and in NameShown, so callers need no check of
    // their own.
    return name && name->IsShowStatus();
}

bool BiologyHUDLogic::NameShown() const {
    const UISceneCreatureNameCtrl* name = m_BiologyUI.NameCtrl();
    return name && name->NameParentShown();
}

// ---- visibility and layout ------------------------------------------------------------

void BiologyHUDLogic::SetNameVisible(bool visible) {
    // Compares with bVisible, not with the object's own flag, so repeated requests cost nothing.
    // Code that toggles the root directly has to update bVisible too, as CreateBiologyHUD and
    // Remove do.
    if (!m_RootObj || visible == bVisible) return;
    m_RootObj->SetActive(visible);
    bVisible = visible;
}

void BiologyHUDLogic::ShowState(bool show) {
    // The process-wide switch acts as a veto: with it off, ShowState(true) hides the panel.
    // Changing the switch has no effect on a display until the next call.
    if (UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl())
        SetWidgetActive(state->m_transPanel, show && GlobleConfig::m_bShowHPProgress);
}

bool BiologyHUDLogic::IsShowState() const {
    const UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl();
    // Reads the panel's own flag, so the answer can be true while the whole display is hidden.
    return state && IsWidgetActive(state->m_transPanel);
}

void BiologyHUDLogic::SetMainPlayerStatePicBg(bool bMainPlayer, bool bMonster) {
    UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl();
    auto* background = state ? WidgetOf<platform::UISprite>(state->m_Sprite_StatePicBg) : nullptr;
    if (!background) return;
    // Only a monster that is not the main player gets "Battle_Blood2"; the other three
    // combinations get "Battle_Blood1". The two pictures differ in size (80 by 10 against 90 by
    // 12), so the widget is refitted after the switch.
    background->spriteName = !bMainPlayer && bMonster ? "Battle_Blood2" : "Battle_Blood1";
    background->MakePixelPerfect();
}

platform::Transform* BiologyHUDLogic::GetStateObject(const std::string& name, Vector3 pos) {
    UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl();
    if (!state) return nullptr;
    const auto object = state->m_state.lock();
    if (!object) return nullptr;
    // After this rename a search for "State" in this copy would miss; later access relies on the
    // references the controller stored when it woke.
    object->name = name;
    if (const auto panel = state->m_transPanel.lock()) object->transform().SetParent(&panel->transform());
    object->transform().position = pos;
    object->transform().localScale = kUnitScale;
    // Remembering the object is what enables UpdateStatePos and UpdateHPInfo. The reference is
    // weak, so both fall silent once the object is destroyed.
    m_stateTrans = object;
    return &object->transform();
}

void BiologyHUDLogic::UpdateStatePos(Vector3 pos) {
    if (const auto object = m_stateTrans.lock()) object->transform().position = pos;
}

void BiologyHUDLogic::UpdateHPInfo(float hp, float wakan) {
    (void)wakan;
    if (m_stateTrans.expired()) return;
    UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl();
    // The value goes to the slider unclamped, so the caller passes a fraction: 45 of 60 hit points
    // is 0.75.
    if (auto* bar = state ? WidgetOf<platform::UISlider>(state->m_SliderHp) : nullptr) bar->value = hp;
}

void BiologyHUDLogic::InverseSilder(bool bChange, bool bLeftRight) {
    UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl();
    if (bLeftRight) {
        // In this mode the panel and the name move sideways together, to -20 or 20, and the bar's
        // fill direction is left alone. The other mode changes only the fill direction.
        const float x = bChange ? -20.0f : 20.0f;
        if (state)
            if (const auto panel = state->m_transPanel.lock()) panel->transform().position.x = x;
        if (UISceneCreatureNameCtrl* name = m_BiologyUI.NameCtrl())
            if (const auto parent = name->m_nameParent.lock()) parent->transform().position.x = x;
        return;
    }
    if (auto* bar = state ? WidgetOf<platform::UISlider>(state->m_SliderHp) : nullptr)
        bar->fillDirection = bChange ? 3 : 2;
}

void BiologyHUDLogic::UpdateShowPos() {
    // Takes back the sideways shift InverseSilder may have applied to the panel; the name's x
    // returns to 0 at the end.
    if (UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl())
        if (const auto panel = state->m_transPanel.lock()) panel->transform().position.x = 0.0f;
    UISceneCreatureNameCtrl* name = m_BiologyUI.NameCtrl();
    const auto parent = name ? name->m_nameParent.lock() : nullptr;
    if (!parent) return;
    float y = 0.0f;
    if (IsWorldState(GameMain::GetInstance().GetGameState()) || GameLogicManager::GetInstance().IsInManWang()) {
        // The plate rises with the zoom of the world camera.
        const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
        // Each unit of orthographic size lowers the plate by 5: size 8 gives 155, size 10 gives
        // 145 and size 12 gives 135. Without a camera the height is fixed at 100, and outside
        // these states it is 0.
        y = camera ? (camera->orthographicSize - 10.0f) * -5.0f + 145.0f : 100.0f;
    }
    Vector3& position = parent->transform().position;
    position = Vector3{0.0f, y, position.z};
}

void BiologyHUDLogic::SetScale(float factor) {
    if (!m_RootObj) return;
    // A zero vector means the base scale is not worked out yet. It is computed once per display
    // and kept through the pool, so later changes to the template's scale are not picked up.
    if (m_vecScale.x == 0.0f && m_vecScale.y == 0.0f && m_vecScale.z == 0.0f) {
        const auto templateRoot = TemplateRoot();
        if (!templateRoot) return;
        m_vecScale = templateRoot->transform().localScale / 360.0f;
    }
    // With a template scale of 360 the base is 1, so a factor of 2 halves the display and 0.5
    // doubles it. The factor must not be zero.
    m_RootObj->transform().localScale = m_vecScale / factor;
}

// ---- menus and notifications ------------------------------------------------------------

void BiologyHUDLogic::SetSlaveMenu(int32_t kind, uint32_t slaveID, uint32_t masterID) {
    (void)kind;
    m_slaveID = slaveID;
    m_masterID = masterID;
}

void BiologyHUDLogic::SetPetMenu(int32_t kind, uint64_t petID) {
    (void)kind;
    m_petID = petID;
}

void BiologyHUDLogic::RegisterAllEventNotify() {
    UISceneCreatureStateCtrl* state = m_BiologyUI.StateCtrl();
    const auto object = state ? state->m_StateObject.lock() : nullptr;
    // The handler is static and receives the clicked object, so the registration carries no
    // pointer to this display.
    if (object) UIMessageManager::GetInstance().AddClickNotify(*object, &BiologyHUDLogic::EventNotify_StateClick);
}

void BiologyHUDLogic::EventNotify_StateClick(GameObject& obj) { DebugCustom::Log(obj.name + "执行了控件的相应函数"); }

}  // namespace tolvane
