#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The world map window's state that the line-up reads and writes: the map
// chosen to fly to.
class BigMapData : public StaticInstance<BigMapData> {
public:
    // -1: none chosen.
    int32_t m_nCurSelWorldMapID = -1;
};

}  // namespace tolvane
