#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/StateMachine.h"

namespace tolvane {

class Resource;

// The state-machine templates of the template pack, by name; filled once at
// launch.
class StateMachinesResouceManager : public Singleton, public StaticInstance<StateMachinesResouceManager> {
public:
    StateMachinesResouceManager() : Singleton(false) {}

    // Registers each template of the pack's holder (the first of a name
    // wins) and marks the registry loaded; the pack resource is kept.
    void OnStateMachinesResLoaded(const std::shared_ptr<Resource>& res);
    // Before the pack has loaded, or for a missing name, an error line and
    // null.
    std::shared_ptr<platform::StateMachineTemplate> GetStateMachineByName(std::string_view name) const;

    bool m_bLoaded = false;

private:
    DictionaryView<std::string, std::shared_ptr<platform::StateMachineTemplate>> m_DicStateMachines;
};

extern template class StaticInstance<StateMachinesResouceManager>;

}  // namespace tolvane
