#include "ui/WoodEffCtrl.h"

#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

UIEffectCtrl* EffectOf(const std::weak_ptr<platform::GameObject>& weak) {
    const auto obj = weak.lock();
    return obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
}

// On: a stopped effect starts from its beginning, a playing one goes on.
void Show(UIEffectCtrl& effect, bool bOn) {
    if (!bOn) {
        effect.ReleaseEffect();
        return;
    }
    if (effect.IsEnabled()) return;
    effect.ReleaseEffect();
    effect.SetEnabled(true);
}

}  // namespace

void WoodEffCtrl::SetShowEff(bool bFight) {
    if (UIEffectCtrl* stand = EffectOf(m_StandObj)) Show(*stand, !bFight);
    if (UIEffectCtrl* fight = EffectOf(m_FightObj)) Show(*fight, bFight);
}

bool WoodEffCtrl::IsStandEff() const {
    const UIEffectCtrl* effect = EffectOf(m_StandObj);
    return effect && effect->IsEnabled();
}

bool WoodEffCtrl::IsFightEff() const {
    const UIEffectCtrl* effect = EffectOf(m_FightObj);
    return effect && effect->IsEnabled();
}

}  // namespace tolvane
