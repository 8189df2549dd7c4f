#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "tables/CTestFieldTypeTable.h"

namespace tolvane {

// The map selection that the big minimap, the map-level window, the line-up
// and the fly-to-map answer share: the world map the line-up's fight or
// flight goes to, and the map picked in the map-level window.
class BigMapData : public StaticInstance<BigMapData> {
public:
    eTestFieldType_HardType CurShowType() const { return m_eCurShowType; }
    void CurShowType(eTestFieldType_HardType eType) { m_eCurShowType = eType; }
    int32_t CurSelMapID() const { return m_nCurSelMapID; }
    void CurSelMapID(int32_t nMapID) { m_nCurSelMapID = nMapID; }
    int32_t CurSelWorldMapID() const { return m_nCurSelWorldMapID; }
    void CurSelWorldMapID(int32_t nMapID) { m_nCurSelWorldMapID = nMapID; }

    // Every window drops its data at log-out.
    void ClearData();
    // The highest difficulty whose first shown map the main role has a
    // record of (1 when none), and the last shown map of it the role has a
    // record of (0 when none). Offered; the client itself never asks.
    void UpdateBigMapInfo();
    eTestFieldType_HardType GetMaxHardType() const;
    void SetBigMapVisable(bool bShow) { (void)bShow; }

    eTestFieldType_HardType m_eCurShowType = eTestFieldType_HardTypeScope::eHardType_PuTong;
    int32_t m_nCurSelMapID = 0;
    // -1: none chosen.
    int32_t m_nCurSelWorldMapID = -1;
};

extern template class StaticInstance<BigMapData>;

}  // namespace tolvane
