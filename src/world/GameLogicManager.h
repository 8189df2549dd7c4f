#pragma once

#include <cstdint>
#include <memory>

#include "core/GameState.h"
#include "core/Singleton.h"
#include "fight/Fight.h"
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

    // ---- creatures: the current map kind and the running fight ----
    // The current map is an explore map.
    bool m_bIsInExploreMap = false;
    bool IsInExploreMap() const { return m_bIsInExploreMap; }
    // The turn-based fight; none outside fights.
    std::shared_ptr<Fight> m_Fight;
    // Un-pauses one side's time manager and resets its turn order (hero side
    // or monster side); without a fight only an error line.
    void ResetTimeManger(bool bHero);

private:
    friend class StaticInstance<GameLogicManager>;
    GameLogicManager() : Singleton(true) {}

    eGameState m_eUIState = eGameState::eLoadGameFirstData;
    int32_t m_nUISwitches = 0;
};

// The window table of the logic hub.
class AllUIDefines {};

}  // namespace tolvane
