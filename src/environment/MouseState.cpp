/*
 * Decides per binding whether its mouse state occurs this frame, using the m_bDown latch to tell a
 * new press from a continued one, and runs its callbacks.
 */
#include "environment/MouseState.h"

#include "platform/Input.h"

namespace tolvane {

using platform::Input;

void OnMouse::Invoke(MouseState& mouse, platform::Vector3 vCurPos, float fZoom, float fTime, float fDTime) const {
    const std::vector<Function> functions = m_functions;
    for (const Function& function : functions)
        if (function) function(mouse, vCurPos, fZoom, fTime, fDTime);
}

bool MouseState::IsMouse(bool bZoom) {
    if (m_bZoom && !bZoom) return false;
    return CheckState(m_MS);
}

bool MouseState::CheckState(eInputMouseState ms) {
    const bool held = (Input::GetMouseButton(eLeft) && m_bLeft) || (Input::GetMouseButton(eRight) && m_bRight);
    if (m_bDown) {
        if (held && ms == eMS_Hold) return true;
        if ((Input::GetMouseButtonUp(eLeft) && m_bLeft) || (Input::GetMouseButtonUp(eRight) && m_bRight)) {
            m_bDown = false;
            return ms == eMS_Up;
        }
        return false;
    }
    // The press frame only sets the latch, so a hold binding gets false here and first fires on
    // the next poll with the button still held.
    if (held) {
        m_bDown = true;
        return ms == eMS_Down;
    }
    return false;
}

}  // namespace tolvane
