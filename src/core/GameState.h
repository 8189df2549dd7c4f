#pragma once

#include <cstdint>

namespace tolvane {

// The game states of the game state machine (the game frame's GameMain owns
// the current one and every change of it). The enum itself sits this low so
// that the engine folders that must read the state (the transport and the
// router through NetworkHooks, the resources while a map loads) can name it
// without reaching into the game tier; nothing here holds or changes it.
enum class eGameState : int32_t {
    eLoadGameFirstData = 0,
    eLogin = 1,
    eSelect = 2,
    eCreate = 3,
    eLoading = 4,
    eGame = 5,
    eArena = 6,
    eProbe = 7,
    eFight = 8,
    eEditor = 9,
    eTreasureHouse = 10,
    ePetProbe = 11,
};

// The states in which the main role stands in the world and may walk: the
// main city and the explore maps (probe, treasure house, pet probe).
constexpr bool IsWorldState(eGameState state) {
    return state == eGameState::eGame || state == eGameState::eProbe || state == eGameState::eTreasureHouse ||
           state == eGameState::ePetProbe;
}

}  // namespace tolvane
