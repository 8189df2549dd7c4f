#pragma once

#include <memory>

namespace tolvane::platform {

// What a component seldom holds, in a block of its own made on first use:
// for the components a downloaded model may hold by the thousand, most of
// which keep their defaults all their life. A copy of the component gets a
// copy of the block.
template <class T>
class SeldomBlock {
public:
    SeldomBlock() = default;
    SeldomBlock(const SeldomBlock& other) : m_held(other.m_held ? std::make_unique<T>(*other.m_held) : nullptr) {}
    SeldomBlock& operator=(const SeldomBlock& other) {
        if (this != &other) m_held = other.m_held ? std::make_unique<T>(*other.m_held) : nullptr;
        return *this;
    }
    SeldomBlock(SeldomBlock&&) noexcept = default;
    SeldomBlock& operator=(SeldomBlock&&) noexcept = default;
    ~SeldomBlock() = default;

    // The block, made now when there is none.
    T& Get() {
        if (!m_held) m_held = std::make_unique<T>();
        return *m_held;
    }
    // The block, or null while none was made.
    T* Find() const { return m_held.get(); }
    // What the block holds: the defaults while none was made.
    const T& Read() const {
        static const T kDefaults{};
        return m_held ? *m_held : kDefaults;
    }

private:
    std::unique_ptr<T> m_held;
};

}  // namespace tolvane::platform
