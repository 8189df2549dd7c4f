#pragma once

#include <cstdint>

namespace tolvane {

// The server's attribute numbers: the index of S_CharAttr::nAttr, and the
// role value that 1186 changes.
enum enumCharAttr_Server : int32_t {
    eSCharAttr_None = 0,  // not used
    eSCharAttr_Money = 1,
    eSCharAttr_Sliver = 2,
    eSCharAttr_Exp = 3,
    eSCharAttr_CurMapID = 4,
    eSCharAttr_Prestige = 5,
    eSCharAttr_Points = 6,
    eSCharAttr_SumPoints = 7,
    eSCharAttr_GoodEvil = 8,
    eSCharAttr_AddMoveSpeed = 9,
    eSCharAttr_AddMoveSpeedPer = 10,
    eSCharAttr_BagCount = 11,
    eSCharAttr_TP = 12,
    eSCharAttr_Luck = 13,
    eSCharAttr_Charm = 14,
    eSCharAttr_Spirit = 15,
    eSCharAttr_Knowledge = 16,
    eSCharAttr_Wisdom = 17,
    eSCharAttr_Wine = 18,
    eSCharAttr_Water = 19,
    eSCharAttr_CartMoney = 20,
    eSCharAttr_SecretMoney = 21,
    eSCharAttr_ArenaScore = 22,
    eSCharAttr_SpoilBagCount = 23,
    eSCharAttr_FateMoney = 24,
    eSCharAttr_Max = 25,  // end of the list
};

}  // namespace tolvane
