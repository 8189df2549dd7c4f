#pragma once

#include <cstdint>
#include <memory>

#include "platform/ClassCast.h"
#include "scene/EntityDefines.h"
#include "scene/EntityManager.h"

namespace tolvane {

// A creature's hold on one of its model entities. The entity registry owns
// entities; a creature keeps only the handle and looks the entity up on use,
// so an entity that was deleted (or cached and revived for someone else
// under a new handle) reads as none instead of being reached through a stale
// pointer. Handles are never reused. The entity found is kept until the
// registry's generation of its type moves: a creature asks for its body many
// times a frame, and an entity cannot leave the registry without moving the
// generation of its own type.
template <class T>
class EntityRef {
public:
    EntityRef() = default;
    explicit EntityRef(uint32_t uHandle) : m_uHandle(uHandle) {}

    EntityRef& operator=(uint32_t uHandle) {
        m_uHandle = uHandle;
        m_pFound = nullptr;
        return *this;
    }

    // The entity, or null when there is none or it is gone.
    T* get() const {
        if (m_uHandle == 0 || m_uHandle == kInvalidEntityHandle) return nullptr;
        if (T* found = peek()) return found;
        m_pFound = platform::ClassCast<T>(EntityManager::GetEntity(m_uHandle, false));
        if (m_pFound) {
            m_eFoundType = m_pFound->GetEntityType();
            m_uFoundIn = EntityManager::Generation(m_eFoundType);
        }
        return m_pFound;
    }
    // The entity found last while the registry's generation of its type
    // stands still, else none; unlike get() it never looks the handle up.
    T* peek() const { return m_pFound && m_uFoundIn == EntityManager::Generation(m_eFoundType) ? m_pFound : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Present and loaded.
    bool IsInited() const {
        T* entity = get();
        return entity && entity->IsInited();
    }
    uint32_t handle() const { return get() ? m_uHandle : 0; }
    void reset() {
        m_uHandle = 0;
        m_pFound = nullptr;
    }
    // Deletes the entity through the registry (not delayed, not cached) and
    // forgets it; a second call finds nothing to delete.
    void Delete() {
        if (get()) EntityManager::DeleteEntity(m_uHandle, false, false);
        reset();
    }

private:
    uint32_t m_uHandle = 0;
    mutable eEntityType m_eFoundType = eStaticEntity;
    mutable T* m_pFound = nullptr;
    mutable uint64_t m_uFoundIn = 0;
};

}  // namespace tolvane
