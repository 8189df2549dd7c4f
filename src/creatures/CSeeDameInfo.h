#pragma once

#include <cstdint>

#include "fight/AttackResult.h"

namespace tolvane {

// When a queued damage result is due, and whose it is.
struct CSeeDamgeCompare {
    float m_fTime = 0.0f;
    uint64_t m_uOnlyID = 0;  // the attacker
};

// A damage result waiting to be shown, held by value.
struct CSeeDameInfo {
    CSeeDamgeCompare sKey;
    CAttTargetDamResult sValue;
};

}  // namespace tolvane
