#include "ui/UIEffectCtrl.h"

#include <algorithm>

#include "world/GameLogicManager.h"

namespace tolvane {

void UIEffectCtrl::OnEffectLoaded() {
    m_bEffectLoaded = true;
    GameLogicManager::GetInstance().listEffects.push_back(weak_from_this());
}

void UIEffectCtrl::SetEnabled(bool bEnabled) {
    if (bEnabled == m_bEnabled) return;
    m_bEnabled = bEnabled;
    if (bEnabled) return;
    ++m_nDisables;
    m_bEffectLoaded = false;
    auto& list = GameLogicManager::GetInstance().listEffects;
    std::erase_if(list, [this](const std::weak_ptr<UIEffectCtrl>& weak) {
        const auto effect = weak.lock();
        return !effect || effect.get() == this;
    });
}

void UIEffectCtrl::UpdateEffectScale(float fTime) {
    (void)fTime;
    ++m_nScaleUpdates;
}

}  // namespace tolvane
