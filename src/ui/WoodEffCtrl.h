#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class UIEffectCtrl;

// The effects of a wooden training stake: one plays while the stake stands
// idle, the other while a hero trains on it.
class WoodEffCtrl : public platform::CloneableComponent<WoodEffCtrl> {
public:
    std::weak_ptr<platform::GameObject> m_StandObj;
    std::weak_ptr<platform::GameObject> m_FightObj;

    // Plays the fighting or the standing effect and stops the other; the one
    // already playing goes on undisturbed.
    void SetShowEff(bool bFight);
    bool IsStandEff() const;
    bool IsFightEff() const;
};

}  // namespace tolvane
