#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The switch of the play-time and payment rules for minors, on by default;
// the server's parameter message turns it off or on.
class FCMData : public StaticInstance<FCMData> {
public:
    bool OpenFCM() const { return m_bOpenFCM; }
    void OpenFCM(bool bOpen) { m_bOpenFCM = bOpen; }

    // True (after a box that tells a minor so) when the switch is on and the
    // main role's account is a minor's: the caller then does not buy.
    bool CheckYoung() const;
    // The debug switch is on, or the server has already assigned the
    // character an id.
    static bool CheckOldPlayer();

private:
    bool m_bOpenFCM = true;
};

extern template class StaticInstance<FCMData>;

}  // namespace tolvane
