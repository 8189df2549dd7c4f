#pragma once

#include <memory>

#include "environment/SceneTriggerBox.h"
#include "platform/Behaviour.h"

namespace tolvane {

// The cave marker: logs the main role's entries and exits once the quest
// counters exist.
class ManWangColliderCtrl : public platform::Behaviour {
public:
    // A scene instantiates its objects from their loaded templates.
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<ManWangColliderCtrl>(*this); }
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    void Start() override { m_box.Add(gameObject()); }

private:
    SceneTriggerBox m_box;
};

}  // namespace tolvane
