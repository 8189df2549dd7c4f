#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ComponentRef.h"
#include "platform/UIWidgets.h"

namespace tolvane {

using SliderCoolTimeFinishedCallBack = std::function<void(platform::GameObject&)>;

// A cool-down on a slider with the seconds left on a label. The owner
// reports the remaining time; the component reports when it is over.
class UISliderEffect : public platform::Behaviour {
public:
    platform::ComponentRef<platform::UISlider> m_Slider;
    platform::ComponentRef<platform::UILabel> m_progressLabel;
    // The full cool-down in seconds; 0 while none runs.
    float fShowCoolTime = 0.0f;
    // The remaining seconds as last reported.
    float m_nCoolNowTime = 0.0f;

    float ShowCoolTime() const { return fShowCoolTime; }

    // Hooks added one by one run in the order added; Set replaces them all.
    // A hook handle removes the one it names.
    int32_t AddSliderCoolTimeFinishedCallBack(SliderCoolTimeFinishedCallBack callback);
    void RemoveSliderCoolTimeFinishedCallBack(int32_t handle);
    void SetSliderCoolTimeFinishedCallBack(SliderCoolTimeFinishedCallBack callback);

    // Starts a cool-down of that many seconds (0 or below: none, ready at once).
    void SetCoolTime(float fTime);
    void UpdateCoolTime(float fTime);
    void SetCoolTimeActive(bool bActive);

    void Update() override;

private:
    struct Hook {
        int32_t handle;
        SliderCoolTimeFinishedCallBack callback;
    };
    std::vector<Hook> m_SliderCoolTimeFinishedCallBackInvoker;
    int32_t m_nNextHook = 1;
};

// A slider's value-change hook that does nothing, for layouts that need one.
class UISliderThumbInfo : public platform::Behaviour {
public:
    void SliderOnValueChange() {}
};

}  // namespace tolvane
