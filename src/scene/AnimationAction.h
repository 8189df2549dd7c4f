#pragma once

#include <cstdint>
#include <functional>
#include <string>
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
using AnimationCallBack = std::function<void(AnimationAction&)>;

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
