#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

namespace platform {
class ParticleSystem;
}
class Resource;

// The particle effect shown on one widget: loaded by name when the component
// is enabled, placed under `tex` in the widget's layer, and removed again
// when the component is disabled or released. While an instance lives the
// component is in the logic hub's live-effect list, which advances it every
// frame and releases it at a map change.
//
// The hub's list and pending loads refer to the component through its
// handle, so a component destroyed meanwhile is simply skipped.
class UIEffectCtrl : public platform::Behaviour {
public:
    using CallBack = std::function<void(platform::GameObject&)>;

    UIEffectCtrl();
    ~UIEffectCtrl() override;
    UIEffectCtrl(const UIEffectCtrl&) = delete;
    UIEffectCtrl& operator=(const UIEffectCtrl&) = delete;

    // Settings of the template or of the code that adds the component.
    std::weak_ptr<platform::GameObject> tex;
    std::string strResName;
    platform::Vector3 offset;
    platform::Vector3 UIEffectScale{1.0f, 1.0f, 1.0f};
    bool bControl = false;
    float fLifeTime = 0.0f;
    int32_t filterMode = 0;
    float fCameraSize = 1.0f;
    int32_t nRenderInLayer = 1;
    CallBack m_pPlayComplateCallFun;
    CallBack m_pLoadedCallFun;
    // A scene's effect (a stake's, say) is placed under its own object, and
    // travels with it when the scene is shown: the copy holds its effect
    // itself, where a copied link would hold the template. The windows set
    // up the effects of the copies they make themselves: theirs stay behind.
    bool m_bHolderIsOwnObject = false;
    std::unique_ptr<platform::Component> Clone() const override;

    // Real times (the toolkit's clock, which ignores the game's time scale)
    // at which the effect ends and its first tenth has passed.
    float fCurLifeTime = 0.0f;
    float fDelayLifeTime = 0.0f;
    // False while the load waits for the tables; retried every frame.
    bool bLoaded = true;
    std::shared_ptr<platform::GameObject> m_UIEffect;
    // The instance's first particle system; lives as long as m_UIEffect.
    platform::ParticleSystem* m_particleSystem = nullptr;
    bool m_bClearResName = false;

    // Enabling loads and plays the effect; disabling releases it. Enabling
    // while the object is hidden loads on the first frame it is shown.
    void SetEnabled(bool bEnabled);
    bool IsEnabled() const { return enabled; }

    void LoadEffect();
    void OnLoadUIEffectRes(Resource* res);
    // Gives back the reference a load of the effect took.
    static void ReleaseLoad(Resource& res);
    void ReleaseEffect();
    // Switches to another effect lasting fShowTime seconds; the name already
    // set changes nothing.
    void AddCenterRes(const std::string& strRes, float fShowTime);
    void UpdateEffectScale(float fTime);

    bool IsHaveEffect() const;
    bool IsPlaying() const { return m_UIEffect != nullptr; }
    bool IsInDelayTime() const;

    static void SetLayer(platform::GameObject& obj, int32_t layer);
    void SetEffectScale(platform::GameObject& obj) const;
    static void SetEffectRenderOrder(platform::GameObject& obj, int32_t order);

    void SetPlayComplateCallFun(CallBack fn) { m_pPlayComplateCallFun = std::move(fn); }
    void SetLoadedCallFun(CallBack fn) { m_pLoadedCallFun = std::move(fn); }
    void IsClearResName(bool value) { m_bClearResName = value; }
    bool IsClearResName() const { return m_bClearResName; }

    // What the hub's list and pending loads hold.
    std::weak_ptr<UIEffectCtrl> Handle() const { return m_handle; }

    // An enabled effect whose object leaves the shown hierarchy is released,
    // as disabling it would.
    bool HearsActivation() const override { return true; }
    void OnActiveInHierarchy(bool active) override;

    // A component made enabled gets its enable event with its first frame.
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnEnable();
    bool m_bEnableRan = false;
    void OnDisable() { ReleaseEffect(); }
    // Whether the object was in the shown hierarchy when last told.
    bool m_bShownInHierarchy = false;

    // Points at this component without owning it; expires with it.
    std::shared_ptr<UIEffectCtrl> m_handle;
};

}  // namespace tolvane
