#pragma once

#include <cstdint>
#include <memory>

#include "core/GameState.h"
#include "core/Singleton.h"
#include "creatures/CThing.h"
#include "tables/CWorldMapCfgTable.h"

namespace tolvane {

class AllUIDefines;

// The logic hub: the window logics, the current map and its show type. So
// far the part the game frame calls: the window set of each game state, the
// set-up of every window logic and the current map's show type.
class GameLogicManager : public Singleton, public StaticInstance<GameLogicManager> {
public:
    bool m_bInited = false;
    int32_t m_nCurMapID = 0;
    eMapShowType m_eMapShowType = eMapShowType::eMapType_MainCity;
    bool m_bExitGameAutoSave = false;
    // The window table; none while the windows are not defined.
    std::shared_ptr<AllUIDefines> m_pAllUIDefines;

    int32_t CurMapID() const { return m_nCurMapID; }
    void SetCurMapID(int32_t nMapID) { m_nCurMapID = nMapID; }
    eMapShowType MapShowType() const { return m_eMapShowType; }
    // Stores the show type and shows the main role and its avatar for the
    // show types 1 to 4, hides them for 0.
    void SetMapShowType(eMapShowType eType);

    // Initialises every window's logic data.
    void InitAllLogicsData() { m_bInited = true; }
    // Swaps the window set for a game state.
    void SwitchGameStateUI(eGameState eState, bool bCloseAll);
    // The state the windows were last switched to, and how often they were.
    eGameState UIState() const { return m_eUIState; }
    int32_t UISwitchCount() const { return m_nUISwitches; }

    // ---- unique ids, adventures and the server's content version ----

    // The unique id a creature of that entity class is registered under
    // (every registry and the fight engine look creatures up by it).
    // Monsters number from the current map id x 100 upwards on a counter
    // that each map's spawn pass starts again; traps and trucks share one
    // counter; the other classes offset their own id. 0 for any other class.
    uint64_t CreateOnlyID(tEntity_Class eClassType, bool bIsEntity, int32_t nID);
    // An adventure runs on the current map (its map points are not the
    // explored map's).
    bool IsAdventureMap() const { return m_bIsAdventureMap; }
    bool m_bIsAdventureMap = false;
    // The content version the server enables; rows of a later version stay
    // hidden.
    int32_t m_nVersionByServerContorl = 0;

private:
    friend class StaticInstance<GameLogicManager>;
    GameLogicManager() : Singleton(true) {}

    eGameState m_eUIState = eGameState::eLoadGameFirstData;
    int32_t m_nUISwitches = 0;
};

// The window table of the logic hub.
class AllUIDefines {};

}  // namespace tolvane
