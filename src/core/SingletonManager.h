#pragma once

#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// Registry from a name to a manager. Each of the three ticks walks the
// registered managers in registration order, then runs the resource managers'
// static tick and then the entity managers' static tick of the same phase
// (CoreHooks; shared by every registry instance).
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

private:
    DictionaryView<std::string, Singleton*> m_mapStringSingle;
};

extern template class StaticInstance<SingletonManager>;

}  // namespace tolvane
