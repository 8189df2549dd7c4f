#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The exploration screen's data: whether its tips may show on the map just
// entered.
class MainProbeData : public StaticInstance<MainProbeData> {
public:
    bool m_bCanShowTips = false;
};

}  // namespace tolvane
