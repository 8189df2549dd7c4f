#include "ui/WoodEffCtrl.h"

#include "platform/WidgetLookup.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

// The linked object, or the stake's child of that name once the link is
// gone or was never made (the link is kept for the next read).
std::shared_ptr<platform::GameObject> Linked(const WoodEffCtrl& stake, std::weak_ptr<platform::GameObject>& link,
                                             const std::string& name) {
    if (auto obj = link.lock()) return obj;
    if (name.empty()) return nullptr;
    platform::GameObject* child = platform::FindOwnChild(stake, name);
    if (!child) return nullptr;
    auto obj = child->shared_from_this();
    link = obj;
    return obj;
}

UIEffectCtrl* EffectOf(const std::shared_ptr<platform::GameObject>& obj) {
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

std::unique_ptr<platform::Component> WoodEffCtrl::Clone() const {
    auto copy = std::make_unique<WoodEffCtrl>();
    copy->m_strStandName = m_strStandName;
    copy->m_strFightName = m_strFightName;
    return copy;
}

std::shared_ptr<platform::GameObject> WoodEffCtrl::StandObj() const {
    return Linked(*this, m_StandObj, m_strStandName);
}

std::shared_ptr<platform::GameObject> WoodEffCtrl::FightObj() const {
    return Linked(*this, m_FightObj, m_strFightName);
}

void WoodEffCtrl::SetShowEff(bool bFight) {
    if (UIEffectCtrl* stand = EffectOf(StandObj())) Show(*stand, !bFight);
    if (UIEffectCtrl* fight = EffectOf(FightObj())) Show(*fight, bFight);
}

bool WoodEffCtrl::IsStandEff() const {
    const UIEffectCtrl* effect = EffectOf(StandObj());
    return effect && effect->IsEnabled();
}

bool WoodEffCtrl::IsFightEff() const {
    const UIEffectCtrl* effect = EffectOf(FightObj());
    return effect && effect->IsEnabled();
}

}  // namespace tolvane
