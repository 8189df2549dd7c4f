/*
 * Keeps managers by name and drives their three frame phases through one shared helper, RunPhase.
 * The public tick methods differ only in the Singleton method and the StaticTicks member they hand
 * to it.
 */
#include "core/SingletonManager.h"

#include <functional>

#include "core/CoreHooks.h"

namespace tolvane {

void SingletonManager::AddSingleton(const std::string& strType, Singleton* sin) {
    // Null is dropped here because RunPhase dereferences every stored pointer unchecked. The map
    // holds plain pointers and deletes none, so a manager has to be removed before it is
    // destroyed.
    if (sin == nullptr) return;
    m_mapStringSingle.Add(strType, sin);
}

void SingletonManager::RemoveSingleton(const std::string& strType) { m_mapStringSingle.Remove(strType); }

Singleton* SingletonManager::GetSingleton(const std::string& name) const {
    Singleton* const* found = m_mapStringSingle.Find(name);
    return found ? *found : nullptr;
}

namespace {

template <class Method>
void RunPhase(const DictionaryView<std::string, Singleton*>& managers, Method method,
              std::function<void(float, float)> StaticTicks::*hook, float fTime, float fDTime) {
    for (const auto& entry : managers) {
        Singleton* sin = entry.Value;
        if (sin->IsAutoUpdate()) (sin->*method)(fTime, fDTime);
    }
    // The member pointer selects the same phase in both tick sets. An empty hook is skipped.
    if (auto& res = CoreHooks::Get().ResourceManagerTicks.*hook) res(fTime, fDTime);
    if (auto& ent = CoreHooks::Get().EntityManagerTicks.*hook) ent(fTime, fDTime);
}

}  // namespace

void SingletonManager::SingletonsBeforeUpdate(float fTime, float fDTime) {
    RunPhase(m_mapStringSingle, &Singleton::SingletonBeforeUpdate, &StaticTicks::before, fTime, fDTime);
}

void SingletonManager::SingletonsUpdate(float fTime, float fDTime) {
    RunPhase(m_mapStringSingle, &Singleton::SingletonUpdate, &StaticTicks::update, fTime, fDTime);
}

void SingletonManager::SingletonAfterUpdate(float fTime, float fDTime) {
    RunPhase(m_mapStringSingle, &Singleton::SingletonAfterUpdate, &StaticTicks::after, fTime, fDTime);
}

template class StaticInstance<SingletonManager>;

}  // namespace tolvane
