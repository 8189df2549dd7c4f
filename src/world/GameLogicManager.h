#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/GameState.h"
#include "core/Singleton.h"
#include "creatures/CThing.h"
#include "fight/Fight.h"
#include "platform/Vector3.h"
#include "scene/EntityDefines.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/AllUIDefines.h"
#include "world/CAdjustSceneInfo.h"
#include "world/SceneItemPoint.h"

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

    // ---- the fight engine, as the battle replays end a fight ----
    // The engine of the current fight; none outside a fight.
    std::shared_ptr<Fight> m_Fight;
    // The fight-end handling after the engine's end flag is set. So far it
    // only counts its calls; the result window hangs off it.
    void CallBackByCountDown() { ++m_nCountDownCallBacks; }
    int32_t m_nCountDownCallBacks = 0;

    // ---- the main role's map places and the server's switch table ----

    bool m_bIsInExploreMap = false;
    // The map and position of the last flight.
    int32_t m_nLastFlyMapID = 0;
    platform::Vector3 m_vLastFlyPos;
    // The adventure map being played; 0 outside one.
    int32_t m_nCurRandAdventureID = 0;
    bool IsAdventureMap() const { return m_nCurRandAdventureID > 0; }
    // Key -> value of the server's switch lists; the first value of a key
    // stays.
    DictionaryView<int32_t, int32_t> m_dicVersionByServerContorl;
    // The switch list of control message 1101: enters its pairs, then writes
    // the main role's feature switches.
    void ParseVersionByServerContorl(std::string_view strText);
    // The second list (control message 1111): enters its pairs, then writes
    // the two switches that list drives.
    void ParseVersionByServerContorlEx(std::string_view strText);
    // 999 for any key but 0 while the table is empty, else the key's value
    // or 0.
    int32_t GetVersionInfo(int32_t nKey) const;
    // The scene-size record of the current scene; none until a scene has one.
    std::shared_ptr<CAdjustSceneInfo> m_curAdjustSceneInfo;
    bool IsInExploreMap() const { return m_bIsInExploreMap; }
    // Un-pauses one side's time manager and resets its turn order (hero side
    // or monster side); without a fight only an error line.
    void ResetTimeManger(bool bHero);

    // ---- unique ids, adventures and the server's content version ----

    // The unique id a creature of that entity class is registered under
    // (every registry and the fight engine look creatures up by it).
    // Monsters number from the current map id x 100 upwards on a counter
    // that each map's spawn pass starts again; traps and trucks share one
    // counter; the other classes offset their own id. 0 for any other class.
    uint64_t CreateOnlyID(tEntity_Class eClassType, bool bIsEntity, int32_t nID);
    // The content version the server enables; rows of a later version stay
    // hidden.
    int32_t m_nVersionByServerContorl = 0;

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

    // ---- what the fight rewards read ----
    // The current fight's rivals: monster id -> count.
    DictionaryView<int32_t, int32_t> m_dicFightMonsterCount;
    // The fight's experience and practice multipliers; bShow is set while a
    // multiplier is in force. No multiplier is known here yet.
    float GetMutExp(bool& bShow, bool bWithSetting) const {
        (void)bWithSetting;
        bShow = false;
        return 1.0f;
    }
    float GetMutLiLianExp(bool& bShow) const {
        bShow = false;
        return 1.0f;
    }
    // ---- the current map's points, as the common request hub fills them ----
    // Point by tile index; the first point of a tile keeps it.
    SceneItemPointTable m_DicSceneItemPoint;

private:
    friend class StaticInstance<GameLogicManager>;
    GameLogicManager() : Singleton(true) {}

    eGameState m_eUIState = eGameState::eLoadGameFirstData;
    int32_t m_nUISwitches = 0;
};

}  // namespace tolvane
