#pragma once

#include <memory>
#include <type_traits>

#include "platform/ProcessState.h"

namespace tolvane {

// Base of every manager that takes part in the frame. The registry runs the
// three ticks of a registered manager whose auto-update flag is set.
class Singleton {
public:
    // The form every manager uses: stores the flag, nothing else.
    explicit Singleton(bool bAutoUpdate) : m_bAutoUpdate(bAutoUpdate) {}
    virtual ~Singleton() = default;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    virtual void SingletonBeforeUpdate(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    virtual void SingletonUpdate(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    virtual void SingletonAfterUpdate(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    virtual void InitData() {}
    virtual void UnInitData() {}

    bool IsAutoUpdate() const { return m_bAutoUpdate; }

    // Finishes the parameterless form: runs the object's own InitData once,
    // after it is fully constructed. StaticInstance calls it on creation.
    void CompleteConstruction() {
        if (m_bInitPending) {
            m_bInitPending = false;
            InitData();
        }
    }

protected:
    // The parameterless form: flag false, and InitData runs once the object is
    // complete (a constructor cannot reach the overriding InitData itself).
    Singleton() : m_bAutoUpdate(false), m_bInitPending(true) {}

private:
    bool m_bAutoUpdate;
    bool m_bInitPending = false;
};

// The lazily created single instance of T, with the reset that tests and
// shutdown use. T derives from StaticInstance<T> and is default-constructible
// by it (a private constructor needs `friend class StaticInstance<T>;`).
// Creating the instance registers its reset with the process state, so
// platform::ResetProcessState() destroys it with everything else.
//
// The members are defined out of the class so that they are not inline: a
// manager's header follows its class with
//     extern template class StaticInstance<T>;
// and its own source instantiates them once with
//     template class StaticInstance<T>;
// A file that only calls GetInstance then does not build T's constructor and
// destructor, and with them every member's, on its own.
template <class T>
class StaticInstance {
public:
    static T& GetInstance();
    static bool HasInstance();
    // Destroys the instance; the next GetInstance makes a fresh one. Whoever
    // registered it elsewhere must drop it first.
    static void ResetInstance();

private:
    static std::unique_ptr<T>& Slot();
};

template <class T>
T& StaticInstance<T>::GetInstance() {
    auto& slot = Slot();
    if (!slot) {
        platform::RegisterProcessReset(&StaticInstance::ResetInstance);
        slot.reset(new T());
        if constexpr (std::is_base_of_v<Singleton, T>) slot->CompleteConstruction();
    }
    return *slot;
}

template <class T>
bool StaticInstance<T>::HasInstance() {
    return static_cast<bool>(Slot());
}

template <class T>
void StaticInstance<T>::ResetInstance() {
    Slot().reset();
}

template <class T>
std::unique_ptr<T>& StaticInstance<T>::Slot() {
    static std::unique_ptr<T> slot;
    return slot;
}

}  // namespace tolvane
