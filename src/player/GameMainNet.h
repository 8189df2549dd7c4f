#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The main role's network hub: the position reports of the role. The report
// bodies join with the main-role pushes; until then the hub counts what it
// was asked to send, which is what the timing rules of the role decide.
class GameMainNet : public StaticInstance<GameMainNet> {
public:
    static GameMainNet& Instance() { return GetInstance(); }

    // The position sync (bMove: the role is walking).
    void ReqSynCharPos(bool bMove) {
        ++m_nSynCharPos;
        if (bMove) ++m_nSynCharPosMoving;
    }
    // The last-position sync.
    void ReqSynCharLastPos() { ++m_nSynCharLastPos; }

    int32_t m_nSynCharPos = 0;
    int32_t m_nSynCharPosMoving = 0;
    int32_t m_nSynCharLastPos = 0;
};

}  // namespace tolvane
