#pragma once

namespace tolvane {

// The anti-addiction rules' state. So far only the server's switch.
struct FCMData {
    // Set by the server's parameter text (key "FCM").
    static bool m_bOpenFCM;
    static void Reset() { m_bOpenFCM = false; }
};

}  // namespace tolvane
