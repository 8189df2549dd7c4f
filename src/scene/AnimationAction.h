#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Animation.h"

namespace tolvane {

enum eActionType : int32_t {
    EAT_none = 0,
    EAT_full = 1,        // one clip for the whole body
    EAT_upper = 2,       // upper body only
    EAT_upperlower = 3,  // separate upper and lower clips
};

using platform::WrapMode;

class AnimationAction;
class AnimationCallBack;

// A callable an action can run: anything invocable with the action, other
// than a callback itself (which copies as it is).
template <class F>
concept AnimationCallable =
    !std::same_as<std::remove_cvref_t<F>, AnimationCallBack> && std::invocable<F&, AnimationAction&>;

// What runs when an action reaches its event point: a plain function and a
// small capture stored in place (two pointers at most, copied as bytes), and
// for a hook that speaks for an object, a weak hold on it so that an object
// gone meanwhile hears nothing. Every state of a creature prepares a few of
// these and every action that starts copies one, so none of them takes a
// block of the heap.
class AnimationCallBack {
public:
    AnimationCallBack() noexcept = default;
    AnimationCallBack(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): reads as "no callback"

    // Any small callable that copies as bytes (a lambda holding references).
    template <AnimationCallable F>
    AnimationCallBack(F f) noexcept {  // NOLINT(google-explicit-constructor): stands where a lambda is given
        Store(f);
        m_pRun = [](const AnimationCallBack& self, AnimationAction& action) {
            F run = self.Capture<F>();
            run(action);
        };
    }

    // Runs f(object, action) while the object behind the hold exists.
    template <class T, std::invocable<T&, AnimationAction&> F>
    static AnimationCallBack WhileAlive(const std::shared_ptr<T>& obj, F f) noexcept {
        AnimationCallBack callback;
        callback.m_owner = obj;
        callback.Store(f);
        callback.m_pRun = [](const AnimationCallBack& self, AnimationAction& action) {
            const std::shared_ptr<void> held = self.m_owner.lock();
            if (!held) return;
            F run = self.Capture<F>();
            run(*static_cast<T*>(held.get()), action);
        };
        return callback;
    }

    AnimationCallBack(const AnimationCallBack&) = default;
    AnimationCallBack& operator=(const AnimationCallBack&) = default;
    // A callback moved away from leaves none behind.
    AnimationCallBack(AnimationCallBack&& other) noexcept
        : m_owner(std::move(other.m_owner)), m_pRun(std::exchange(other.m_pRun, nullptr)) {
        std::copy_n(other.m_capture, sizeof m_capture, m_capture);
    }
    AnimationCallBack& operator=(AnimationCallBack&& other) noexcept {
        if (this != &other) {
            m_owner = std::move(other.m_owner);
            m_pRun = std::exchange(other.m_pRun, nullptr);
            std::copy_n(other.m_capture, sizeof m_capture, m_capture);
        }
        return *this;
    }
    ~AnimationCallBack() = default;

    explicit operator bool() const noexcept { return m_pRun != nullptr; }
    void operator()(AnimationAction& action) const { m_pRun(*this, action); }

private:
    template <class F>
    void Store(const F& f) noexcept {
        static_assert(sizeof(F) <= sizeof(m_capture) && alignof(F) <= alignof(void*),
                      "an animation callback keeps at most two pointers in place");
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "an animation callback's capture is copied as bytes");
        ::new (static_cast<void*>(m_capture)) F(f);
    }
    template <class F>
    const F& Capture() const noexcept {
        return *std::launder(reinterpret_cast<const F*>(m_capture));
    }

    std::weak_ptr<void> m_owner;
    void (*m_pRun)(const AnimationCallBack&, AnimationAction&) = nullptr;
    alignas(void*) unsigned char m_capture[2 * sizeof(void*)] = {};
};

// What game code asks an entity to play: the clip or clips, how they wrap
// and blend, and the callback to run at a fraction of the clip (or when the
// next action starts first).
class AnimationAction {
public:
    eActionType eType = EAT_none;
    WrapMode eMode = WrapMode::Loop;
    AnimationCallBack m_EventCallBack;
    float eevttime_percent = 1.0f;
    float crosstime = 0.0f;
    float crosstime_callback = 0.0f;
    float playSpeed = 1.0f;
    float m_evtPassedTime = 0.0f;
    float m_evtStartTime = 0.0f;  // clip length x eevttime_percent, set when the action starts
    bool m_bOrigFullName = false;
    std::string m_strUpper;
    std::string m_strLower;
    std::string m_strFull;
    std::string m_strRide;
    std::string m_strWeapon;
    std::string m_strComboSuffix;
    int32_t m_combTransValue = -1;

    const std::string& strUpper() const { return m_strUpper; }
    void strUpper(std::string v) { m_strUpper = std::move(v); }
    const std::string& strLower() const { return m_strLower; }
    void strLower(std::string v) { m_strLower = std::move(v); }
    const std::string& strFull() const { return m_strFull; }
    void strFull(std::string v) { m_strFull = std::move(v); }
    const std::string& strRide() const { return m_strRide; }
    void strRide(std::string v) { m_strRide = std::move(v); }
    const std::string& strWeapon() const { return m_strWeapon; }
    void strWeapon(std::string v) { m_strWeapon = std::move(v); }
    const std::string& strCombSuffix() const { return m_strComboSuffix; }
    void strCombSuffix(std::string v) { m_strComboSuffix = std::move(v); }
    int32_t CombTransValue() const { return m_combTransValue; }
    void CombTransValue(int32_t v) { m_combTransValue = v; }

    // Runs the callback with the action when one is set.
    void Destroy() {
        if (m_EventCallBack) m_EventCallBack(*this);
    }
};

}  // namespace tolvane
