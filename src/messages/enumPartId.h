#pragma once

#include <cstdint>

namespace tolvane {

// The equipment slots.
enum enumPartId : int32_t {
    eShoePart = 0,
    eArmourPart = 1,
    eWeaponItemPart = 2,
    eAccouterment = 3,
    eRing = 4,
    erBangle = 5,
    eMaxPart = 6,  // the slot count
};

}  // namespace tolvane
