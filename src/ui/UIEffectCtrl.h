#pragma once

#include <cstdint>
#include <memory>

namespace tolvane {

// A UI particle effect: joins the logic hub's effect list when its effect
// resource has arrived, is scaled by the hub every frame, and leaves the list
// (unloading the effect) when disabled.
class UIEffectCtrl : public std::enable_shared_from_this<UIEffectCtrl> {
public:
    // The effect arrived: the hub scales it from now on.
    void OnEffectLoaded();
    // Disabling leaves the hub's list and unloads the effect; enabling again
    // waits for the effect to arrive.
    void SetEnabled(bool bEnabled);
    bool IsEnabled() const { return m_bEnabled; }
    bool IsEffectLoaded() const { return m_bEffectLoaded; }
    void UpdateEffectScale(float fTime);

    int32_t m_nDisables = 0;
    int32_t m_nScaleUpdates = 0;

private:
    bool m_bEnabled = true;
    bool m_bEffectLoaded = false;
};

}  // namespace tolvane
