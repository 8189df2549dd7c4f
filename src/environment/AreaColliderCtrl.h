#pragma once

#include <cstdint>

#include "platform/Behaviour.h"

namespace tolvane {

// A quest area: logs the main role's entries and exits once the quest
// counters exist, and closes an open NPC dialogue when the role walks out.
class AreaColliderCtrl : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    void CheckTirgger() {}

    // Scene data; only the scene reads it.
    int32_t AreaEventID = 0;
};

}  // namespace tolvane
