#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

class CMainRole;

// Taps and holds on the scene as the phone reads them: a tap on open ground
// in the exploration states walks the main role to the centre of the tapped
// cell and shows the move marker; a tap on a selected creature lets the
// pointer manager act on it. It has no frame work of its own. The main role
// is held weakly.
class CFingerMgr : public Singleton, public StaticInstance<CFingerMgr> {
public:
    static constexpr uint32_t kMoveMarkerEffect = 1000;
    // The marker stands this far above the picked point, tilted about x.
    static constexpr float kMarkerRise = 1.3f;
    static constexpr float kMarkerTilt = 45.0f;

    bool CheckClick(float vPos_x, float vPos_y);
    bool CheckClickHold(float vPos_x, float vPos_y);
    void OnSingleTap(float vPos_x, float vPos_y, bool bHold);
    void ShowMoveEffect(bool bInvalid);
    platform::Vector3 GetClickWorldPos(platform::Vector3 vScreenPos) const;
    void ChangeRot(platform::Vector3 vPos);
    bool CanTouchUI(bool bCheckNsx) const;
    void OnSingleTap_Lua(float x, float y);
    void OnDoubleTap_Lua(float x, float y);
    bool OnDoubleTap(float vPos_x, float vPos_y);

    void ClearMoveEffect() {}
    void Call_TapClick(platform::Vector2 /*vPos*/) {}
    void Call_Down(platform::Vector2 /*vPos*/) {}
    void Call_Up(platform::Vector2 /*vPos*/) {}
    void Call_Move(platform::Vector2 /*vPos*/) {}
    bool Call_Custom(const std::string& /*strName*/) { return false; }
    bool CheckFingerCustom(const std::string& /*strName*/) { return false; }
    bool FingerGestureRoll() { return false; }
    bool TryUseFingerSkill(const std::string& /*strName*/) { return false; }
    bool UseSpecialSkill(uint32_t /*uSkillId*/, bool /*bFlag*/) { return true; }

    float CheckTime() const { return m_fCheckTime; }
    void CheckTime(float fTime) { m_fCheckTime = fTime; }
    bool IsDouble() const { return m_bIsDouble; }
    void IsDouble(bool bDouble) { m_bIsDouble = bDouble; }

    // The centre of the half-unit ground cell a coordinate falls in.
    static float CellCentre(float w);

    platform::Vector2 m_vMoveTarget;
    std::weak_ptr<CMainRole> m_MainMaster;
    bool m_bShowMoveEffect = false;
    uint32_t m_moveTargetShowID = std::numeric_limits<uint32_t>::max();

private:
    friend class StaticInstance<CFingerMgr>;
    CFingerMgr() : Singleton(false) {}

    float m_fCheckTime = 0.0f;
    bool m_bIsDouble = false;
};

extern template class StaticInstance<CFingerMgr>;

}  // namespace tolvane
