#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The server clock. So far only the application's pause state, which the
// boot object hands over on every pause change.
class CServerTime : public StaticInstance<CServerTime> {
public:
    void GamePause(bool bPause) { m_bPause = bPause; }
    bool IsPaused() const { return m_bPause; }

private:
    bool m_bPause = false;
};

}  // namespace tolvane
