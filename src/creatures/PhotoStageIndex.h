#pragma once

#include <cstdint>

namespace tolvane {

// The display stages of the portrait creatures: which window picture a
// portrait's display object belongs to.
enum PhotoStageIndex : int32_t {
    eRTBG_Role = 0,
    eRTBG_Pet = 1,
    eRTBG_Ride = 2,
    eRTBG_RoleTop = 3,
    eRTBG_PetTop = 4,
    eRTBG_RideTop = 5,
    eRTBG_Wing = 6,
    eRTBG_Arena_Role1 = 7,
    eRTBG_Arena_Role2 = 8,
    eRTBG_Arena_Role3 = 9,
    eRTBG_Arena_Role4 = 10,
    eRTBG_Arena_ReadyRole1 = 11,
    eRTBG_Arena_ReadyRole2 = 12,
    eRTBG_RoleProperty = 13,
    eRTGB_KnifeBoss = 14,
    eRTGB_Pet_Battle1 = 15,
    eRTGB_Pet_Battle2 = 16,
    eRTGB_Pet_Assist1 = 17,
    eRTGB_Pet_Assist2 = 18,
    eRTGB_Pet_Assist3 = 19,
};

}  // namespace tolvane
