#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tolvane {

// The state a key binding fires on, as stored in the binding.
enum eInputKeyState : int32_t { eKS_None = 0, eKS_Hold = 1, eKS_Down = 2, eKS_Up = 3 };

// How the key registry treats a binding. The numbers differ from the stored
// key state: HotKey::IsHotKeyType maps one to the other.
enum HotKeyType : int32_t { HKT_none = 0, HKT_down = 1, HKT_hold = 2, HKT_up = 3 };

// The engine's key code numbers of the keys the bindings name.
namespace KeyCodes {
inline constexpr int32_t Tab = 9;
inline constexpr int32_t Return = 13;
inline constexpr int32_t Escape = 27;
inline constexpr int32_t Space = 32;
inline constexpr int32_t Alpha0 = 48;
inline constexpr int32_t BackQuote = 96;
inline constexpr int32_t A = 97;
inline constexpr int32_t D = 100;
inline constexpr int32_t E = 101;
inline constexpr int32_t Q = 113;
inline constexpr int32_t S = 115;
inline constexpr int32_t W = 119;
inline constexpr int32_t F1 = 282;
inline constexpr int32_t F10 = 291;
inline constexpr int32_t F12 = 293;
inline constexpr int32_t RightShift = 303;
inline constexpr int32_t LeftShift = 304;
inline constexpr int32_t RightControl = 305;
inline constexpr int32_t LeftControl = 306;
inline constexpr int32_t RightAlt = 307;
inline constexpr int32_t LeftAlt = 308;
}  // namespace KeyCodes

class HotKey;

// A key callback list; adding appends.
class OnKey {
public:
    using Function = std::function<bool(HotKey&, float fTime, float fDTime)>;
    void Add(Function function) { m_functions.push_back(std::move(function)); }
    bool Empty() const { return m_functions.empty(); }
    // Runs every callback over a copy of the list; the results are not used.
    void Invoke(HotKey& key, float fTime, float fDTime) const;

private:
    std::vector<Function> m_functions;
};

// One key binding: a main key, the modifiers that must be held and the state
// that fires it.
class HotKey {
public:
    HotKey(bool bCtrl, bool bAlt, bool bShift, int32_t k1, eInputKeyState eIS)
        : m_bCtrl(bCtrl), m_bAlt(bAlt), m_bShift(bShift), m_Key1(k1), m_eIS(eIS) {}
    virtual ~HotKey() = default;

    virtual HotKeyType IsHotKeyType() const;
    // True unless a flagged modifier is not held; only the left-hand Shift,
    // Alt and Control keys count.
    bool checkCombine() const;
    bool IsHotKeyDown() const;
    bool IsHotKeyUp() const;
    bool IsHotKeyHold() const;
    void KeyEvent(float fTime, float fDTime) { m_KeyEvent.Invoke(*this, fTime, fDTime); }

    std::string m_strName;
    bool m_bCtrl = false;
    bool m_bAlt = false;
    bool m_bShift = false;
    int32_t m_Key1 = 0;
    eInputKeyState m_eIS = eKS_None;
    OnKey m_KeyEvent;
};

}  // namespace tolvane
