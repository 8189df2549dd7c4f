#pragma once

#include <functional>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// The static per-phase ticks of a group of managers that are not registered
// by name (the resource managers, the entity managers). Their subsystems
// install them at start-up; until then each phase does nothing.
struct StaticTicks {
    std::function<void(float, float)> before;
    std::function<void(float, float)> update;
    std::function<void(float, float)> after;
};

// Registry from a name to a manager. Each of the three ticks walks the
// registered managers in registration order, then runs the resource managers'
// static tick and then the entity managers' static tick of the same phase.
// An error from a manager's tick leaves the tick at once: the rest of the
// phase, the static ticks included, does not run.
class SingletonManager : public StaticInstance<SingletonManager> {
public:
    // First registration wins: a taken name is silently ignored.
    void AddSingleton(const std::string& strType, Singleton* sin);
    void RemoveSingleton(const std::string& strType);
    Singleton* GetSingleton(const std::string& name) const;

    void SingletonsBeforeUpdate(float fTime, float fDTime);
    void SingletonsUpdate(float fTime, float fDTime);
    void SingletonAfterUpdate(float fTime, float fDTime);

    int32_t Count() const { return m_mapStringSingle.Count(); }
    const DictionaryView<std::string, Singleton*>& Entries() const { return m_mapStringSingle; }

    // Hooks for the static ticks; shared by every registry instance.
    static StaticTicks& ResourceManagerTicks();
    static StaticTicks& EntityManagerTicks();

private:
    DictionaryView<std::string, Singleton*> m_mapStringSingle;
};

}  // namespace tolvane
