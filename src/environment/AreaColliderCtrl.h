#pragma once

#include <cstdint>
#include <memory>

#include "environment/SceneTriggerBox.h"
#include "platform/Behaviour.h"

namespace tolvane {

// A quest area: logs the main role's entries and exits once the quest
// counters exist, and closes an open NPC dialogue when the role walks out.
class AreaColliderCtrl : public platform::Behaviour {
public:
    // A scene instantiates its objects from their loaded templates.
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<AreaColliderCtrl>(*this); }
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    void CheckTirgger() {}
    // The object's trigger box joins the physics scene: the role walking in
    // and out of it reaches the two handlers above.
    void Start() override { m_box.Add(gameObject()); }

    // Scene data; only the scene reads it.
    int32_t AreaEventID = 0;

private:
    SceneTriggerBox m_box;
};

}  // namespace tolvane
