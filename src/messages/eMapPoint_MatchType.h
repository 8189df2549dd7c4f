/*
 * Gives each kind of map element a fixed 32-bit number, running from 0 to 24 without a gap. The
 * last value doubles as the mark of an element whose kind is not set yet, so it differs from the
 * None of 0, and a kind added before it moves that mark.
 */
#pragma once

#include <cstdint>

namespace tolvane {

// The kind of an element placed on a map tile.
enum eMapPoint_MatchType : int32_t {
    eMatchType_None = 0,
    eMatchType_NavPoint = 1,
    eMatchType_Stronghold = 2,
    eMatchType_Monster = 3,
    eMatchType_PickItem = 4,
    eMatchType_Material = 5,
    eMatchType_NPC = 6,
    eMatchType_BornPoint = 7,
    eMatchType_Transport = 8,
    eMatchType_TreasureBox = 9,
    eMatchType_BOSS = 10,
    eMatchType_SpecialNPC = 11,
    eMatchType_TreasureBoxBoss = 12,
    eMatchType_Adventure = 13,
    eMatchType_QuYu = 14,
    eMatchType_BoxShop = 15,
    eMatchType_TaskNpc = 16,
    eMatchType_Area = 17,
    eMatchType_EventTreasureBox = 18,
    eMatchType_EventNPC = 19,
    eMatchType_HideMap = 20,
    eMatchType_ExpNpc = 21,
    eMatchType_FateTransport = 22,
    eMatchType_FateMonster = 23,
    eMatchType_Max = 24,  // no kind yet
};

}  // namespace tolvane
