#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The instance-map requests of the battle flow. So far a head: the last
// enter request, kept until the request is sent.
class HeroBattleNet : public StaticInstance<HeroBattleNet> {
public:
    static HeroBattleNet& Instance() { return GetInstance(); }

    void ReqEnterEctypeMap(int32_t nOpeID, int32_t nMapID) {
        m_nLastOpeID = nOpeID;
        m_nLastMapID = nMapID;
        ++m_nEnterRequests;
    }

    int32_t m_nLastOpeID = 0;
    int32_t m_nLastMapID = 0;
    int32_t m_nEnterRequests = 0;
};

}  // namespace tolvane
