#pragma once

#include <cstdint>

namespace tolvane {

// The weapon kinds, shared by the skill and monster tables.
enum eWeaponType : int32_t {
    eWeaponType_None = 0,
    eWeaponType_QuanTao = 1,   // gloves
    eWeaponType_Dao = 2,       // saber
    eWeaponType_Qiang = 3,     // spear
    eWeaponType_Jian = 4,      // sword
    eWeaponType_GunZhang = 5,  // staff
    eWeaponType_Bian = 6,      // whip
    eWeaponType_Max = 7,
};

}  // namespace tolvane
