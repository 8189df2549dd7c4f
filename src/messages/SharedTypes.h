#pragma once

#include <cstdint>

// Enumerations that requests, records and the game share. Their values travel
// on the wire as decimal text, so they are fixed.

namespace tolvane {

// What a hero unit is doing. eHS_max is only a bound.
enum class eHeroState : int32_t {
    eHS_Normal = 0,
    eHS_Fight = 1,
    eHS_WineHouse = 2,
    eHS_Dead = 3,
    eHS_Experience = 4,
    eHS_ExperienceDead = 5,
    eHS_WaitPickUp = 6,
    eHS_max = 7,
};

// Equipment slots of a hero unit; eMaxPart is the slot count.
enum class enumPartId : int32_t {
    eShoePart = 0,
    eArmourPart = 1,
    eWeaponItemPart = 2,
    eAccouterment = 3,
    eRing = 4,
    erBangle = 5,
    eMaxPart = 6,
};

// The bags of the character. eType_Max is only a bound.
enum class ePackType : int32_t {
    eType_Pack = 0,
    eType_Spoil = 1,
    eType_Shop = 2,
    eType_Market = 3,
    eType_SpoilExp = 4,
    eType_Max = 5,
};

}  // namespace tolvane
