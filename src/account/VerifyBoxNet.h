#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The verification-box request hub. So far the activity report (189) that
// the game sends on its own; the verification codes and their answers grow
// here.
class VerifyBoxNet : public StaticInstance<VerifyBoxNet> {
public:
    static VerifyBoxNet& Instance() { return GetInstance(); }

    // An activity report: its type and six values; the four values after
    // them go out as 0.
    void SendActiveLog(int32_t nType, int32_t nValue1, int32_t nValue2, int32_t nValue3, int32_t nValue4,
                       int32_t nValue5, int32_t nValue6);
};

}  // namespace tolvane
