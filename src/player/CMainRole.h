#pragma once

#include "platform/Vector3.h"

namespace tolvane {

// The main role: the player's own creature and character. So far the part
// the game main driver calls: its place, whether it stands in the treasure
// house, its visibility, leaving the scene and cleaning up.
class CMainRole {
public:
    virtual ~CMainRole() = default;

    // Leaves the current scene (before a return to login).
    virtual void LeaveScene() { m_bInScene = false; }
    // Drops what the role holds in the world.
    virtual void Clean() { m_bCleaned = true; }

    bool IsInTHouseMap() const { return m_bInTHouseMap; }
    void SetInTHouseMap(bool bIn) { m_bInTHouseMap = bIn; }
    const platform::Vector3& GetPosition() const { return m_vPosition; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsVisible() const { return m_bVisible; }
    bool IsInScene() const { return m_bInScene; }
    bool IsCleaned() const { return m_bCleaned; }

private:
    platform::Vector3 m_vPosition;
    bool m_bInTHouseMap = false;
    bool m_bVisible = true;
    bool m_bInScene = true;
    bool m_bCleaned = false;
};

}  // namespace tolvane
