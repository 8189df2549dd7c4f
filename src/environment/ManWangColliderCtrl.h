#pragma once

#include "platform/Behaviour.h"

namespace tolvane {

// The cave marker: logs the main role's entries and exits once the quest
// counters exist.
class ManWangColliderCtrl : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
};

}  // namespace tolvane
