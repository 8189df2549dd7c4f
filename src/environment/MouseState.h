#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Vector3.h"

namespace tolvane {

enum eInputMouseState : int32_t { eMS_None = 0, eMS_Hold = 1, eMS_Down = 2, eMS_Up = 3 };

enum MouseButton : int32_t { eLeft = 0, eRight = 1 };

class MouseState;

// A mouse callback list; adding appends.
class OnMouse {
public:
    using Function =
        std::function<bool(MouseState&, platform::Vector3 vCurPos, float fZoom, float fTime, float fDTime)>;
    void Add(Function function) { m_functions.push_back(std::move(function)); }
    // Runs every callback over a copy of the list; the results are not used.
    void Invoke(MouseState& mouse, platform::Vector3 vCurPos, float fZoom, float fTime, float fDTime) const;

private:
    std::vector<Function> m_functions;
};

// One mouse binding: the buttons it watches, the state that fires it and its
// own down latch, so several bindings of one button each see down, hold and
// up for themselves.
class MouseState {
public:
    MouseState(bool bLeft, bool bRight, bool bZoom, eInputMouseState ms)
        : m_bRight(bRight), m_bLeft(bLeft), m_bZoom(bZoom), m_MS(ms) {}
    virtual ~MouseState() = default;

    // A zoom binding answers only in frames in which the wheel moved, and
    // then its latch is not advanced either.
    virtual bool IsMouse(bool bZoom);
    bool CheckState(eInputMouseState ms);
    // Callbacks get the wheel value negated.
    void Mouse(platform::Vector3 vCur, float fZoom, float fTime, float fDTime) {
        m_MouseEvent.Invoke(*this, vCur, -fZoom, fTime, fDTime);
    }
    void SetDebug(std::string strDebug) { m_strDebug = std::move(strDebug); }

    uint32_t m_uData = 0;
    std::string m_strDebug;
    bool m_bRight = false;
    bool m_bLeft = false;
    bool m_bZoom = false;
    eInputMouseState m_MS = eMS_None;
    OnMouse m_MouseEvent;
    bool m_bDown = false;
};

}  // namespace tolvane
