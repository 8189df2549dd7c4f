#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"

namespace tolvane {

class UIEffectCtrl;

// The effects of a wooden training stake: one plays while the stake stands
// idle, the other while a hero trains on it.
class WoodEffCtrl : public platform::Component {
public:
    // A scene instantiates its stakes from their loaded templates.
    std::unique_ptr<platform::Component> Clone() const override;

    // Mutable: a read finds a named object once and keeps the link.
    mutable std::weak_ptr<platform::GameObject> m_StandObj;
    mutable std::weak_ptr<platform::GameObject> m_FightObj;
    // A scene names the two effect objects among the stake's children: the
    // shown copy of the scene finds its own (the copied links would be the
    // template's).
    std::string m_strStandName;
    std::string m_strFightName;

    // Plays the fighting or the standing effect and stops the other; the one
    // already playing goes on undisturbed.
    void SetShowEff(bool bFight);
    bool IsStandEff() const;
    bool IsFightEff() const;
    // The stand object, found by its name when the stake was placed by a
    // scene; null when there is none.
    std::shared_ptr<platform::GameObject> StandObj() const;
    std::shared_ptr<platform::GameObject> FightObj() const;
};

}  // namespace tolvane
