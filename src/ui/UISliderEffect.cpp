/*
 * Shows a cool-down on a slider and label and runs the finish hooks when it ends. SetCoolTime
 * stores the full and remaining time, UpdateCoolTime changes the remaining time alone, and Update
 * draws from both. Nothing here counts time down, so progress depends on the owner's reports.
 */
#include "ui/UISliderEffect.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "settings/CColor_Configure.h"

namespace tolvane {

int32_t UISliderEffect::AddSliderCoolTimeFinishedCallBack(SliderCoolTimeFinishedCallBack callback) {
    const int32_t handle = m_nNextHook++;
    m_SliderCoolTimeFinishedCallBackInvoker.push_back({handle, std::move(callback)});
    return handle;
}

void UISliderEffect::RemoveSliderCoolTimeFinishedCallBack(int32_t handle) {
    std::erase_if(m_SliderCoolTimeFinishedCallBackInvoker, [handle](const Hook& h) { return h.handle == handle; });
}

void UISliderEffect::SetSliderCoolTimeFinishedCallBack(SliderCoolTimeFinishedCallBack callback) {
    m_SliderCoolTimeFinishedCallBackInvoker.clear();
    if (callback) AddSliderCoolTimeFinishedCallBack(std::move(callback));
}

void UISliderEffect::SetCoolTime(float fTime) {
    if (fTime <= 0.0f) fTime = 0.0f;
    fShowCoolTime = fTime;
    m_nCoolNowTime = fTime;
    SetCoolTimeActive(fTime == 0.0f);
}

void UISliderEffect::UpdateCoolTime(float fTime) {
    m_nCoolNowTime = fTime;
    SetCoolTimeActive(fTime <= 0.0f);
}

// True means ready, not cooling: it hides the foreground and label and runs the hooks. False shows
// and styles them, then returns before the finishing steps.
void UISliderEffect::SetCoolTimeActive(bool bActive) {
    if (platform::UISlider* slider = m_Slider.Get())
        if (platform::UIWidget* foreground = slider->foregroundWidget.Get()) foreground->enabled = !bActive;
    if (platform::UILabel* label = m_progressLabel.Get()) {
        label->enabled = !bActive;
        if (!bActive) {
            const CColor_Configure& colours = CColor_Configure::Instance();
            label->color = colours.getColorex(CC_SKILL_CD);
            label->effectColor = colours.getColorex(CC_SKILL_CD_OUTLINE);
            label->effectDistance = {0.8f, 0.8f};
            return;
        }
        label->text.clear();
    } else if (!bActive) {
        return;
    }
    // Cleared before the hooks run, so Update stops finishing again each frame and a hook that
    // starts a new cool-down keeps its value.
    fShowCoolTime = 0.0f;
    // A copy: a hook may add or remove hooks.
    const auto hooks = m_SliderCoolTimeFinishedCallBackInvoker;
    for (const Hook& hook : hooks)
        if (hook.callback && hasGameObject()) hook.callback(gameObject());
}

void UISliderEffect::Update() {
    if (fShowCoolTime <= 0.0f) return;
    if (m_nCoolNowTime <= 0.0f) {
        SetCoolTimeActive(true);
        return;
    }
    if (platform::UILabel* label = m_progressLabel.Get())
        label->text = IntToString(static_cast<int64_t>(SaturatingFloatToInt32(m_nCoolNowTime)) + 1);
    if (platform::UISlider* slider = m_Slider.Get()) {
        // The check at the top keeps the divisor above zero. With 2.5 of 10 seconds left the
        // slider stands at 0.25.
        slider->value = std::max(0.0f, m_nCoolNowTime / fShowCoolTime);
        slider->ForceUpdate();
    }
}

}  // namespace tolvane
