/*
 * Takes one widget's particle effect from enabling to release. Enabling leads to LoadEffect, whose
 * completion, OnLoadUIEffectRes, builds the instance and enters the component in the shared
 * live-effect list. Expiry, hiding and disabling lead to ReleaseEffect, which gives back the
 * resource reference, destroys the instance and takes the entry out of the list. The resource name
 * must not change while an instance lives, because the release looks the resource up by it.
 */
#include "ui/UIEffectCtrl.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/StringHelper.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/CachInfo.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr const char* kMissingEffect = "UIEffect资源不存在，名字：";
// The layers an effect shares with its widget; under any other widget it
// draws in the UI effect layer.
constexpr int32_t kEffectLayer = 20;

bool KeepsWidgetLayer(int32_t layer) {
    return layer == 0 || layer == 15 || layer == 23 || layer == 25 || layer == 26 || layer == 27;
}

float RealTime() { return platform::Time::GetInstance().realtimeSinceStartup; }

}  // namespace

// The empty deleter keeps the handle from deleting the component. Locking a weak copy therefore
// tells that the component still exists but does not prolong its life.
UIEffectCtrl::UIEffectCtrl() : m_handle(this, [](UIEffectCtrl*) {}) {}

UIEffectCtrl::~UIEffectCtrl() = default;

void UIEffectCtrl::SetEnabled(bool bEnabled) {
    if (bEnabled == enabled) return;
    // Set before the event runs: ReleaseEffect calls SetEnabled(false) again, and the check above
    // ends that recursion.
    enabled = bEnabled;
    if (bEnabled) OnEnable();
    else OnDisable();
}

void UIEffectCtrl::OnActiveInHierarchy(bool active) {
    // Only a change from shown to hidden counts, so an object that was never shown releases
    // nothing here.
    const bool bLeft = m_bShownInHierarchy && !active;
    m_bShownInHierarchy = active;
    if (bLeft && enabled) OnDisable();
}

void UIEffectCtrl::OnEnable() {
    m_bEnableRan = true;
    if (m_bHolderIsOwnObject && tex.expired() && hasGameObject()) tex = gameObject().weak_from_this();
    // A hidden object gets no enable event until it is shown; the frame tick
    // of the shown object then runs the load.
    if (hasGameObject() && !gameObject().activeInHierarchy()) {
        bLoaded = false;
        return;
    }
    LoadEffect();
}

std::unique_ptr<platform::Component> UIEffectCtrl::Clone() const {
    if (!m_bHolderIsOwnObject) return nullptr;
    auto copy = std::make_unique<UIEffectCtrl>();
    // Written directly, so no load starts while copying; Start runs the enable event later. The
    // holder, callbacks and live instance are not copied.
    copy->enabled = enabled;
    copy->strResName = strResName;
    copy->offset = offset;
    copy->UIEffectScale = UIEffectScale;
    copy->bControl = bControl;
    copy->fLifeTime = fLifeTime;
    copy->filterMode = filterMode;
    copy->fCameraSize = fCameraSize;
    copy->nRenderInLayer = nRenderInLayer;
    copy->m_bClearResName = m_bClearResName;
    copy->m_bHolderIsOwnObject = true;
    return copy;
}

void UIEffectCtrl::Start() {
    if (enabled && !m_bEnableRan) OnEnable();
}

void UIEffectCtrl::Update() {
    if (!bLoaded) LoadEffect();
}

void UIEffectCtrl::LateUpdate() {
    if (fLifeTime <= 0.0f || RealTime() <= fCurLifeTime || !m_UIEffect) return;
    if (m_pPlayComplateCallFun && hasGameObject()) {
        const CallBack done = m_pPlayComplateCallFun;
        done(gameObject());
    }
    SetEnabled(false);
}

void UIEffectCtrl::LoadEffect() {
    if (!GlobleConfig::m_bInitCsvOk) {
        bLoaded = false;
        return;
    }
    // With no name bLoaded stays as it was, so a waiting retry goes on until a name is set.
    if (strResName.empty()) return;
    // Set before the lookup, so a name without a resource is logged once and not on every frame.
    bLoaded = true;
    const auto info = ResInfosResource::GetResInfo(strResName, false);
    if (!info) {
        DebugCustom::LogError(kMissingEffect + strResName);
        return;
    }
    // The completion holds the handle: a component destroyed before the
    // effect arrives only gives back the load's reference.
    ResourceManagerFactory::LoadResource(info, [handle = Handle()](Resource& res) {
        if (const auto self = handle.lock()) self->OnLoadUIEffectRes(&res);
        else ReleaseLoad(res);
    });
}

void UIEffectCtrl::ReleaseLoad(Resource& res) {
    if (res.m_resInfo) ResourceManagerFactory::UnLoadResource(*res.m_resInfo);
}

void UIEffectCtrl::OnLoadUIEffectRes(Resource* res) {
    const float now = RealTime();
    // With a lifetime of 2 seconds and an arrival at 10.0, the effect ends after 12.0 and its
    // first tenth at 10.2. Loading time does not count.
    fCurLifeTime = now + fLifeTime;
    fDelayLifeTime = now + fLifeTime / 10.0f;
    // Every load took a reference: a completion that places nothing gives
    // it back, or the resource would never be unloaded.
    const auto holder = tex.lock();
    if (!holder) {
        DebugCustom::LogError("OnLoadUIEffectRes tex == null");
        if (res) ReleaseLoad(*res);
        return;
    }
    if (!res) return;
    // A load that arrives after the component switched to another effect,
    // was switched off or already shows one is dropped.
    const std::string loadedName = res->m_resInfo ? res->m_resInfo->strName : std::string();
    // Switching off and on again before the first load arrives leaves two loads of the same name
    // under way; the first is placed and the second ends here.
    if (!enabled || StringHelper::EngineFunc_Strncmp(loadedName, strResName) != 0 || IsHaveEffect()) {
        ReleaseLoad(*res);
        return;
    }
    std::shared_ptr<platform::GameObject> instance = InstantiateResource(*res);
    if (!instance) {
        ReleaseLoad(*res);
        return;
    }
    instance->transform().SetParent(&holder->transform());
    instance->transform().position = offset;
    instance->transform().localScale = UIEffectScale;
    const auto systems = instance->GetComponentsInChildren<platform::ParticleSystem>(true);
    m_particleSystem = systems.empty() ? nullptr : systems.front();
    // A holder in layer 15 keeps its effect in 15; one in layer 5 has it drawn in 20.
    SetLayer(*instance, KeepsWidgetLayer(holder->layer) ? holder->layer : kEffectLayer);
    SetEffectScale(*instance);
    SetEffectRenderOrder(*instance, nRenderInLayer);
    // Stored and listed before the callback runs, so the callback already finds the effect playing
    // and can release it.
    m_UIEffect = instance;
    GameLogicManager::GetInstance().listEffects.push_back(Handle());
    if (m_pLoadedCallFun) {
        // Called through a copy, because a callback that releases the effect clears the member
        // while it is still running.
        const CallBack loaded = m_pLoadedCallFun;
        loaded(*instance);
    }
}

void UIEffectCtrl::ReleaseEffect() {
    if (strResName.empty()) return;
    // If still enabled, this runs the whole release in a nested call; the outer call then finds no
    // instance and stops below. A load still under way gives back its own reference when it
    // arrives.
    SetEnabled(false);
    if (!m_UIEffect) return;
    m_pPlayComplateCallFun = nullptr;
    m_pLoadedCallFun = nullptr;
    const auto info = ResInfosResource::GetResInfo(strResName, false);
    if (!info) {
        DebugCustom::LogError(kMissingEffect + strResName);
        return;
    }
    ResourceManagerFactory::UnLoadResource(*info);
    const std::shared_ptr<platform::GameObject> instance = std::move(m_UIEffect);
    m_UIEffect.reset();
    m_particleSystem = nullptr;
    platform::BehaviourLoop::Destroy(instance);
    // Cleared only after the lookup above has used it. AddCenterRes can then show the same effect
    // again once it has ended.
    if (m_bClearResName) strResName.clear();
    auto& list = GameLogicManager::GetInstance().listEffects;
    // Handles of components destroyed meanwhile are swept out along with this one.
    std::erase_if(list, [this](const std::weak_ptr<UIEffectCtrl>& weak) {
        const auto effect = weak.lock();
        return !effect || effect.get() == this;
    });
}

void UIEffectCtrl::AddCenterRes(const std::string& strRes, float fShowTime) {
    m_bClearResName = true;
    if (strRes.empty() || strRes == strResName) return;
    ReleaseEffect();
    // ReleaseEffect returns early on an empty name and leaves the component enabled; without this
    // the SetEnabled(true) below would do nothing.
    SetEnabled(false);
    strResName = strRes;
    fLifeTime = fShowTime;
    SetEnabled(true);
}

void UIEffectCtrl::UpdateEffectScale(float fTime) {
    (void)fTime;
    // Real time: such effects keep running while the game is slowed or
    // paused.
    if (m_particleSystem && bControl)
        m_particleSystem->Simulate(platform::Time::GetInstance().unscaledDeltaTime, true, false);
}

bool UIEffectCtrl::IsHaveEffect() const {
    if (!GameLogicManager::HasInstance()) return false;
    const auto& list = GameLogicManager::GetInstance().listEffects;
    return std::any_of(list.begin(), list.end(), [this](const std::weak_ptr<UIEffectCtrl>& weak) {
        const auto effect = weak.lock();
        return effect && effect.get() == this;
    });
}

bool UIEffectCtrl::IsInDelayTime() const { return RealTime() > fDelayLifeTime; }

void UIEffectCtrl::SetLayer(platform::GameObject& obj, int32_t layer) {
    obj.ForEachInHierarchy([layer](platform::GameObject& each) { each.layer = layer; });
}

// Multiplies the current start sizes, so it must run once per instance: with a scale of 2, a
// second call would give four times the size. Only x counts here.
void UIEffectCtrl::SetEffectScale(platform::GameObject& obj) const {
    if (UIEffectScale.x == 1.0f) return;
    for (platform::ParticleSystem* system : obj.GetComponentsInChildren<platform::ParticleSystem>(true))
        system->startSizeMultiplier *= UIEffectScale.x;
}

void UIEffectCtrl::SetEffectRenderOrder(platform::GameObject& obj, int32_t order) {
    for (platform::ParticleSystem* system : obj.GetComponentsInChildren<platform::ParticleSystem>(true))
        if (auto* renderer = system->gameObject().GetComponent<platform::ParticleSystemRenderer>())
            if (renderer->enabled) renderer->setSortingOrder(order);
}

}  // namespace tolvane
