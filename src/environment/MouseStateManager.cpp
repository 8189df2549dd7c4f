/*
 * Hands out numbered mouse bindings and polls them once per frame. Each binding judges the input
 * through its own latch, and those that match get the pointer position and wheel value.
 */
#include "environment/MouseStateManager.h"

#include <vector>

#include "platform/Input.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

uint32_t ms_nAutoHandle = 0;

void ResetHandles() { ms_nAutoHandle = 0; }

const bool kResetMouseStateManager = platform::RegisterProcessReset(&ResetHandles);

}  // namespace

uint32_t MouseStateManager::LastHandle() { return ms_nAutoHandle; }

uint32_t MouseStateManager::AutoRegMouseState(bool bLeft, bool bRight, bool bZoom, eInputMouseState eMsState,
                                              OnMouse::Function ProcessFunction, std::string strDebug) {
    auto mouse = std::make_shared<MouseState>(bLeft, bRight, bZoom, eMsState);
    mouse->m_strDebug = std::move(strDebug);
    mouse->m_MouseEvent.Add(std::move(ProcessFunction));
    // Incremented before use, so after a reset the first handle is 1.
    ++ms_nAutoHandle;
    // The binding carries its own handle, which lets a callback unregister the binding it was
    // called for.
    mouse->m_uData = ms_nAutoHandle;
    m_mapFunMouse.Add(ms_nAutoHandle, std::move(mouse));
    return ms_nAutoHandle;
}

std::shared_ptr<MouseState> MouseStateManager::Find(uint32_t iHandle) const {
    std::shared_ptr<MouseState> mouse;
    m_mapFunMouse.TryGetValue(iHandle, mouse);
    return mouse;
}

void MouseStateManager::SingletonBeforeUpdate(float fTime, float fDTime) {
    // While messages are passed no binding is polled, so the down latches keep their last state.
    if (m_bPass) return;
    const float fAxis = platform::Input::GetAxis("Mouse ScrollWheel");
    // A copy: a callback may register or drop bindings.
    std::vector<std::shared_ptr<MouseState>> bindings;
    bindings.reserve(static_cast<size_t>(m_mapFunMouse.Count()));
    // The shared pointers keep a binding alive through this loop even if a callback unregisters
    // it; it is still polled this frame.
    for (const auto& pair : m_mapFunMouse) bindings.push_back(pair.Value);
    for (const auto& mouse : bindings)
        if (mouse->IsMouse(fAxis != 0.0f)) mouse->Mouse(platform::Input::mousePosition(), fAxis, fTime, fDTime);
}

template class StaticInstance<MouseStateManager>;

}  // namespace tolvane
