#include "platform/TriggerContacts.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

// Per trigger, the movers (by instance id) inside it; held weakly, a trigger
// may leave the physics scene at any time.
struct Inside {
    std::weak_ptr<Collider> trigger;
    std::vector<int32_t> movers;
};

std::vector<Inside>& Table() {
    static std::vector<Inside> table;
    return table;
}

const bool kResetTriggerContacts = RegisterProcessReset(&TriggerContacts::Reset);

}  // namespace

void TriggerContacts::Update(GameObject& mover, Vector3 position) {
    (void)kResetTriggerContacts;
    std::vector<Inside>& table = Table();
    std::erase_if(table, [](const Inside& entry) { return entry.trigger.expired(); });
    const int32_t id = mover.GetInstanceID();
    // A copy: an entered trigger may add or remove colliders.
    const std::vector<std::shared_ptr<Collider>> colliders = Physics::Colliders();
    for (const auto& collider : colliders) {
        if (!collider || !collider->isTrigger) continue;
        auto entry =
            std::find_if(table.begin(), table.end(), [&](const Inside& e) { return e.trigger.lock() == collider; });
        if (entry == table.end()) {
            table.push_back({collider, {}});
            entry = std::prev(table.end());
        }
        auto& movers = entry->movers;
        const auto at = std::find(movers.begin(), movers.end(), id);
        const bool bWasInside = at != movers.end();
        const bool bInside = collider->enabled && collider->bounds().Contains(position);
        if (bInside == bWasInside) continue;
        // The mover's own side hears the contact too, with the trigger's
        // object.
        const auto triggerObject = collider->gameObject.lock();
        if (!bInside) {
            movers.erase(at);
            if (collider->onTriggerExit) collider->onTriggerExit(mover);
            if (triggerObject) BehaviourLoop::TriggerExit(mover, *triggerObject);
            continue;
        }
        movers.push_back(id);
        if (collider->onTriggerEnter) collider->onTriggerEnter(mover);
        if (triggerObject) BehaviourLoop::TriggerEnter(mover, *triggerObject);
    }
}

void TriggerContacts::Reset() { Table().clear(); }

}  // namespace tolvane::platform
