#pragma once

#include "core/Singleton.h"

namespace tolvane {

// Whether the play-time rules for minors apply; the server's verify
// parameters can switch them off.
class FCMData : public StaticInstance<FCMData> {
public:
    static FCMData& Instance() { return GetInstance(); }

    bool OpenFCM() const { return m_bOpenFCM; }
    void OpenFCM(bool b) { m_bOpenFCM = b; }

    bool m_bOpenFCM = true;
};

}  // namespace tolvane
