/*
 * Plays centre-screen banners one after another and flies a money effect in from the lower-left
 * corner. Requests act on the instance that Start publishes in g_inst, and are dropped while there
 * is none. ShowEffect only queues a banner type; Update hands one queued type per frame to the
 * banner's UIEffectCtrl. Money skips the queue: ShowMoneyEffect starts its tween at once, and the
 * tween's end callback puts the effect away. Both controllers are held by weak handles, which are
 * locked before each use.
 */
#include "ui/CenterEffectUI.h"

#include <iterator>

#include "frame/GameMain.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "platform/Screen.h"
#include "platform/UITweenPosition.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

// A banner type without its own show time plays this long.
constexpr float kDefaultShowTime = 3.0f;

// The standard centre-screen object's effects, by banner type.
const char* const kBannerEffects[e_effect_max] = {"fx_ui_levelup", "fx_ui_intensify", "fx_ui_herostar",
                                                  "fx_ui_lvupsucceed", "fx_ui_relive"};
// Indexed by banner type like kBannerEffects, so the two arrays must keep the same order: index 1
// plays "fx_ui_intensify" for 2 seconds.
constexpr float kBannerShowTimes[e_effect_max] = {3.0f, 2.0f, 3.0f, 2.0f, 2.0f};
const char* const kMoneyEffect = "fx_ui_money";
const char* const kNpcSelectEffect = "fx_npc_select";
constexpr float kMoneyFlight = 0.8f;

CenterEffectUI* g_inst = nullptr;

const bool kResetCenterEffectUI = platform::RegisterProcessReset(&CenterEffectUI::Reset);

// Where the money starts: the lower-left corner of the screen in UI units
// around its centre, in whole halves.
platform::Vector3 MoneyStart() {
    // The halves are cut to whole numbers before the sign is applied: a 1335 by 750 screen starts
    // the money at (-667, -375, 0).
    return {static_cast<float>(-(platform::Screen::width / 2)), static_cast<float>(-(platform::Screen::height / 2)),
            0.0f};
}

}  // namespace

CenterEffectUI::~CenterEffectUI() {
    // Only the published instance clears the pointer, so destroying another copy does not cut off
    // the one in use.
    if (g_inst == this) g_inst = nullptr;
}

void CenterEffectUI::Reset() { g_inst = nullptr; }

CenterEffectUI* CenterEffectUI::Inst() { return g_inst; }

void CenterEffectUI::AttachDefault(platform::GameObject& ui) {
    // Inactive children count too, so a UI that already carries the component, even a hidden one,
    // does not get a second.
    if (!ui.GetComponentsInChildren<CenterEffectUI>(true).empty()) return;
    auto center = platform::GameObject::Create("CenterEffect");
    center->transform().SetParent(&ui.transform());
    auto effect = [&center](const char* name, const char* res) {
        auto obj = platform::GameObject::Create(name);
        obj->transform().SetParent(&center->transform());
        auto& ctrl = obj->AddComponent<UIEffectCtrl>();
        ctrl.tex = obj;
        ctrl.strResName = res;
        // Starts disabled because IsShowCenterEffect takes an enabled banner controller for a
        // playing one. The banner's empty resource name matters for the same reason.
        ctrl.enabled = false;
        return &ctrl;
    };
    UIEffectCtrl* banner = effect("Effect_Center", "");
    UIEffectCtrl* money = effect("Effect_Money", kMoneyEffect);
    money->gameObject().AddComponent<platform::TweenPosition>().duration = kMoneyFlight;
    auto& inst = center->AddComponent<CenterEffectUI>();
    inst.m_cen_effect = banner->Handle();
    inst.m_money_effect = money->Handle();
    inst.m_strResNameList.assign(std::begin(kBannerEffects), std::end(kBannerEffects));
    inst.m_fEffectShowTime.assign(std::begin(kBannerShowTimes), std::end(kBannerShowTimes));
    inst.m_strNpcSelEffName = kNpcSelectEffect;
    // The money flies to the money bar's coins and silver at the top right.
    inst.m_vecMoneyEffect = {platform::Vector3{200.0f, 600.0f, 0.0f}, platform::Vector3{300.0f, 600.0f, 0.0f}};
}

// When several copies start, the last one takes over and the others stop working through their
// queues.
void CenterEffectUI::Start() { g_inst = this; }

void CenterEffectUI::Update() {
    // One queue: a second copy of the component would hand two banners on
    // in one frame.
    if (g_inst == this) UpdateQueue();
}

void CenterEffectUI::UpdateQueue() {
    if (m_listRes.empty()) return;
    const auto effect = m_cen_effect.lock();
    // Without a controller the queue is left as it is, so the waiting banners are not lost.
    if (!effect) return;
    const int32_t type = m_listRes.front();
    const size_t index = static_cast<size_t>(type);
    float showTime = kDefaultShowTime;
    // A missing, zero or negative time falls back to the default of 3 seconds.
    if (index < m_fEffectShowTime.size() && m_fEffectShowTime[index] > 0.0f) showTime = m_fEffectShowTime[index];
    effect->AddCenterRes(index < m_strResNameList.size() ? m_strResNameList[index] : std::string(), showTime);
    // The player's level-up outranks whatever is still waiting.
    if (type == e_effect_PlayerLevelUp) m_listRes.clear();
    else m_listRes.erase(m_listRes.begin());
}

void CenterEffectUI::ShowEffect(int32_t eType) {
    if (eType < e_effect_PlayerLevelUp || eType > e_effect_ReLiveSucceed || !g_inst) return;
    const size_t index = static_cast<size_t>(eType);
    // A type without a resource name is refused here, before it can take a turn in the queue.
    if (index >= g_inst->m_strResNameList.size()) return;
    const auto effect = g_inst->m_cen_effect.lock();
    if (!effect || g_inst->m_strResNameList[index].empty()) return;
    if (effect->hasGameObject() && !effect->gameObject().activeSelf()) effect->gameObject().SetActive(true);
    g_inst->m_listRes.push_back(eType);
}

void CenterEffectUI::ClearCenterEffect() {
    if (!g_inst) return;
    // The queue is emptied as well as the running effect released; otherwise the next Update would
    // start the next waiting banner.
    g_inst->m_listRes.clear();
    if (const auto effect = g_inst->m_cen_effect.lock()) {
        effect->m_bClearResName = true;
        effect->ReleaseEffect();
    }
}

// Looks only at the controller, so a banner still waiting in m_listRes does not count as shown.
bool CenterEffectUI::IsShowCenterEffect() {
    if (!g_inst) return false;
    const auto effect = g_inst->m_cen_effect.lock();
    return effect && (effect->IsEnabled() || !effect->strResName.empty());
}

void CenterEffectUI::ShowMoneyEffect(int32_t eType) {
    if (!GameMain::MainRole() || (eType != e_Effect_Money && eType != e_Effect_Silver) || !g_inst) return;
    const auto effect = g_inst->m_money_effect.lock();
    if (!effect || !effect->hasGameObject()) return;
    platform::GameObject& obj = effect->gameObject();
    obj.transform().position = MoneyStart();
    // Taken from the object each time, so it never outlives the object.
    g_inst->m_TweenPos_money = obj.GetComponent<platform::TweenPosition>();
    if (platform::TweenPosition* tween = g_inst->m_TweenPos_money) {
        tween->from = MoneyStart();
        // The check at the top lets only the two money types through, and the type itself picks
        // the target position.
        tween->to = g_inst->m_vecMoneyEffect[static_cast<size_t>(eType)];
        tween->SetOnFinished(&CenterEffectUI::TweenPosFinishedCallBack);
        tween->PlayForward();
    }
    // Whatever an earlier call left in the controller is released before it is enabled for the new
    // flight.
    effect->ReleaseEffect();
    effect->SetEnabled(true);
    g_inst->m_CurType = static_cast<eMoneyEffect>(eType);
}

// The callback gets no argument, so it finds the effect again through g_inst; the instance or the
// controller may have gone during the flight.
void CenterEffectUI::TweenPosFinishedCallBack() {
    if (!g_inst) return;
    const auto effect = g_inst->m_money_effect.lock();
    if (!effect) return;
    if (!effect->hasGameObject()) return;
    platform::GameObject& obj = effect->gameObject();
    if (obj.activeSelf()) obj.SetActive(false);
    effect->ReleaseEffect();
    // Rewinds the tween so that the next PlayForward covers the whole path again.
    if (auto* tween = obj.GetComponent<platform::TweenPosition>()) tween->ResetToBeginning();
}

std::string CenterEffectUI::GetNpcSelEffName() { return g_inst ? g_inst->m_strNpcSelEffName : std::string(); }

}  // namespace tolvane
