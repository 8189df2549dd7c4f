/*
 * Instantiates the pack just long enough to take its templates into a table by name, from which
 * later lookups are served.
 */
#include "scene/StateMachinesResouceManager.h"

#include "core/DebugCustom.h"
#include "resources/Resource.h"
#include "scene/CachInfo.h"

namespace tolvane {

void StateMachinesResouceManager::OnStateMachinesResLoaded(const std::shared_ptr<Resource>& res) {
    if (res) {
        if (auto object = InstantiateResource(*res)) {
            if (auto* holder = object->GetComponent<platform::StateMachinesHolder>())
                for (const auto& machine : holder->m_stateMachines)
                    if (machine) m_DicStateMachines.Add(machine->name, machine);
            // The table shares ownership of the templates, so they outlive this temporary object.
            platform::GameObject::Destroy(object);
        }
    }
    // Set even when the resource is null or gives no object; lookups then report the missing name
    // instead of a pack that is not loaded.
    m_bLoaded = true;
}

std::shared_ptr<platform::StateMachineTemplate> StateMachinesResouceManager::GetStateMachineByName(
    std::string_view name) const {
    if (!m_bLoaded) {
        DebugCustom::LogError("state machine pack is not loaded yet, check the necessary resource table");
        return nullptr;
    }
    if (const auto* found = m_DicStateMachines.Find(std::string(name))) return *found;
    DebugCustom::LogError(std::string(name) + "stateMachine not found in manager");
    return nullptr;
}

template class StaticInstance<StateMachinesResouceManager>;

}  // namespace tolvane
