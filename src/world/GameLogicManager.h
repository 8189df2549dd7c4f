#pragma once

#include <cstdint>
#include <memory>

#include "core/GameState.h"
#include "core/Singleton.h"
#include "scene/EntityDefines.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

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

    // Creates the window table when there is none (a later call keeps the
    // one there is), then marks the set-up done.
    void InitAllLogicsData();
    // Swaps the window set for a game state.
    void SwitchGameStateUI(eGameState eState, bool bCloseAll);
    // The state the windows were last switched to, and how often they were.
    eGameState UIState() const { return m_eUIState; }
    int32_t UISwitchCount() const { return m_nUISwitches; }

    // ---- the window table ----
    // The controller under the id; none without a table or for an id that
    // has no controller.
    std::shared_ptr<Logic> FindLogicModule(eAllUIs id) const {
        return m_pAllUIDefines ? m_pAllUIDefines->GetLogic(id) : nullptr;
    }
    void SetUIVisable(eAllUIs id, bool bShow) {
        if (const auto logic = FindLogicModule(id)) logic->SetVisible(bShow);
    }
    // Plays the sound table's row of that id in its sound group; -1 (and
    // nothing plays) without a row or with a resource id below 1.
    int32_t PlaySound(int32_t nSoundID, EntityInitNotify notify, bool bLoop, float fVolume);
    // The window tick: every window's UpdateUI.
    void SingletonUpdate(float fTime, float fDTime) override;

private:
    friend class StaticInstance<GameLogicManager>;
    GameLogicManager() : Singleton(true) {}

    eGameState m_eUIState = eGameState::eLoadGameFirstData;
    int32_t m_nUISwitches = 0;
};

}  // namespace tolvane
