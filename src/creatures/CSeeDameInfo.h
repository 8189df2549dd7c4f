#pragma once

#include "fight/AttackResult.h"
#include "fight/CSeeDamgeCompare.h"

namespace tolvane {

// A damage result waiting to be shown, held by value, under when it is due
// and the attacker's unique id.
struct CSeeDameInfo {
    CSeeDamgeCompare sKey;
    CAttTargetDamResult sValue;
};

}  // namespace tolvane
