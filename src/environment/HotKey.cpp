/*
 * Tests one key binding against the current input and runs its callbacks. IsHotKeyType names the
 * state to test for, and the three tests join the main key's state with checkCombine.
 */
#include "environment/HotKey.h"

#include "platform/Input.h"

namespace tolvane {

using platform::Input;

void OnKey::Invoke(HotKey& key, float fTime, float fDTime) const {
    // Iterating a copy stays valid when a callback adds to this same list; the new function first
    // runs on the next Invoke.
    const std::vector<Function> functions = m_functions;
    for (const Function& function : functions)
        if (function) function(key, fTime, fDTime);
}

HotKeyType HotKey::IsHotKeyType() const {
    switch (m_eIS) {
        case eKS_Hold: return HKT_hold;
        case eKS_Down: return HKT_down;
        case eKS_Up: return HKT_up;
        default: return HKT_none;
    }
}

// Unflagged modifiers are not looked at, so a plain S binding also passes while Control is held.
bool HotKey::checkCombine() const {
    if (m_bShift && !Input::GetKey(KeyCodes::LeftShift)) return false;
    if (m_bAlt && !Input::GetKey(KeyCodes::LeftAlt)) return false;
    if (m_bCtrl && !Input::GetKey(KeyCodes::LeftControl)) return false;
    return true;
}

bool HotKey::IsHotKeyDown() const { return Input::GetKeyDown(m_Key1) && checkCombine(); }
bool HotKey::IsHotKeyUp() const { return Input::GetKeyUp(m_Key1) && checkCombine(); }
bool HotKey::IsHotKeyHold() const { return Input::GetKey(m_Key1) && checkCombine(); }

}  // namespace tolvane
