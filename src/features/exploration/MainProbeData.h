#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The exploration screen's data: whether the map-entry banner may show once
// more. It shows at the first showing of the screen after start and again
// after each adventure map is entered, not at every showing.
class MainProbeData : public StaticInstance<MainProbeData> {
public:
    bool IsCanShowTips() const { return m_bCanShowTips; }
    void IsCanShowTips(bool bCan) { m_bCanShowTips = bCan; }

    bool m_bCanShowTips = true;
};

}  // namespace tolvane
