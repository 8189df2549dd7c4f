#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "tables/CDiamondTable.h"

namespace tolvane {

// The recharge window's page, kept while the window is closed.
class VPRcData : public StaticInstance<VPRcData> {
public:
    static VPRcData& Instance() { return GetInstance(); }
    eDiamond_ShowType CurShowType() const { return m_eCurShowType; }
    void CurShowType(eDiamond_ShowType eType) { m_eCurShowType = eType; }

    eDiamond_ShowType m_eCurShowType = eDiamond_ShowTypeScope::eShowType_Day;
};

}  // namespace tolvane
