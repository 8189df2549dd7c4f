#pragma once

#include <memory>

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
};

}  // namespace tolvane
