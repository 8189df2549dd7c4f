// Quick fights, the arena, cart and tournament fight entries and the fight
// time scale of the common logic. One quick fight is pending at a time; the
// feature's callback hears how it ended.

#include <algorithm>

#include "battle/ArenaFightMgr.h"
#include "battle/HeroBattleLogic.h"
#include "character/LogicCommon.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "features/exploration/PaTaLogic.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CStringTable.h"
#include "ui/MessageBoxLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The fight map of arena-style fights.
constexpr int32_t kArenaFightMap = 2;
// The NPC type the logic hub is told for a quick fight.
constexpr int32_t kSpeedFightNpcType = 4;
constexpr float kMaxTimeScale = 5.0f;

const std::string& StringText(int32_t nID) {
    static const std::string empty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : empty;
}

// The logic hub returns to no map, at the role's present position.
void SetReturnPoint() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // The fight entries call this before EnterFightMap, so the position saved is the one the role
    // held before the fight. Without a role the earlier position stays.
    hub.m_nLastFlyMapID = -1;
    if (const CMainRole* role = GameMain::MainRole()) hub.m_vLastFlyPos = role->GetPosition();
}

}  // namespace

void LogicCommon::SpeedyFight(int32_t nDifficulty, int32_t nOPIndex, int32_t nMonsterID, CALLFightOver call,
                              bool bShowWarm) {
    // An empty call keeps the callback stored before. All the fight's values are stored before
    // ShowHeroBattleWarm, because without the warning it goes on to the battle at once.
    if (call) m_pCall = std::move(call);
    m_nDifficulty = nDifficulty;
    m_nLastOPIndex = nOPIndex;
    m_nSpeedyMonster = nMonsterID;
    ShowHeroBattleWarm(bShowWarm);
}

void LogicCommon::ShowHeroBattleWarm(bool bShowWarm) {
    // Without the warning the flow continues as if the player had pressed yes.
    if (!bShowWarm) {
        ReturnBattleCallBack(true);
        return;
    }
    MessageBoxLogic::Show(
        StringText(eEnumType_WarmAlarm), StringText(eEnumType_UseLasterBattle),
        [](bool bPress) { LogicCommon::Instance().ReturnBattleCallBack(bPress); }, eTypeYesNo, false, false, true,
        true);
}

void LogicCommon::ReturnBattleCallBack(bool bPress) {
    // Yes tries the battle and no brings the battle window back. If the window does not exist,
    // nothing happens and the pending fight stays stored.
    const auto window = Window<HeroBattleLogic>();
    if (!window) return;
    if (bPress) window->TryBattle();
    else window->SetVisible(true);
}

void LogicCommon::StartSpeedFight() {
    // The tower window may not exist; its fight flag then counts as false. Difficulty and monster
    // are the ones SpeedyFight stored.
    PaTaLogic* tower = Window<PaTaLogic>();
    const bool bPaTaBoss = tower && tower->m_bPaTaFight;
    GameLogicManager::GetInstance().SetRandMonsterID(m_nDifficulty, m_nSpeedyMonster, false, bPaTaBoss, 0,
                                                     kSpeedFightNpcType, false, 0);
}

void LogicCommon::FightCallBack(bool bWin) {
    // The map plot hears the result before the feature does, and only when its manager exists and
    // a plot is running.
    if (MapPlotMgr::HasInstance() && MapPlotMgr::GetInstance().m_bMapPlot) MapPlotMgr::GetInstance().FightWin(bWin);
    // Called from a copy: the callback may store another one.
    if (m_pCall) {
        const CALLFightOver call = m_pCall;
        call(m_nLastOPIndex, bWin);
    }
    // Clearing comes last, because it sets to -1 the index that the callback has just been given.
    ClearSpeedFight();
}

// The difficulty is not reset here; SpeedyFight writes it anew for each fight.
void LogicCommon::ClearSpeedFight() {
    m_pCall = nullptr;
    m_nLastOPIndex = -1;
    m_nSpeedyMonster = 0;
    // The tower's countdown is touched only while its fight flag is set, so ending another quick
    // fight leaves it running.
    if (PaTaLogic* tower = Window<PaTaLogic>(); tower && tower->m_bPaTaFight) {
        tower->m_bPaTaFight = false;
        tower->m_fCountDownTime = 0.0f;
    }
}

// The ranking is in place before the map is entered, while the arena flag is raised after it.
// SoloArenaFight uses the same map without setting either.
void LogicCommon::ArenaFight(int32_t nRanking) {
    ArenaFightMgr::GetInstance().m_nCurFightRanking = nRanking;
    SetReturnPoint();
    GameMain::GetInstance().EnterFightMap(kArenaFightMap, 0);
    ArenaFightMgr::GetInstance().m_bIsArenaFight = true;
}

void LogicCommon::SoloArenaFight(int32_t nSoloID) {
    (void)nSoloID;
    SetReturnPoint();
    GameMain::GetInstance().EnterFightMap(kArenaFightMap, 0);
}

void LogicCommon::CartFight(int64_t lTargetCartID) {
    // The target is stored first, so that it is already known when the fight map is entered.
    CartData::GetInstance().m_lTargetCartDBID = lTargetCartID;
    SetReturnPoint();
    GameMain::GetInstance().EnterFightMap(kArenaFightMap, 0);
}

void LogicCommon::TournFight(int64_t lTargetID) {
    TournData::GetInstance().m_lTargetTournDBID = lTargetID;
    SetReturnPoint();
    // Unlike the arena and cart fights, the tournament takes its map from the configuration.
    GameMain::GetInstance().EnterFightMap(CommonXML::Instance().m_sTournCfg.nFightMapID, 0);
}

void LogicCommon::CheckTimeScale(bool bCanOpen) {
    // Normal speed is the default, so a call with false also undoes an earlier speed-up. The test
    // speed replaces the role's speed and does not pass through the limit in
    // TimeScaleOfFightSpeed.
    float fScale = 1.0f;
    if (bCanOpen) {
        const CommonXML& common = CommonXML::Instance();
        fScale = common.m_bTestOpenSpeed ? common.m_fTestFightSpeed : GetTimeScale(true);
    }
    platform::Time& time = platform::Time::GetInstance();
    if (time.timeScale != fScale) time.timeScale = fScale;
}

float LogicCommon::GetTimeScale(bool bAddBuff) const {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return 1.0f;
    return TimeScaleOfFightSpeed(role->GetCurFightSpeed(bAddBuff));
}

// The speed comes in tenths: 15 gives 1.5 and 70 gives 7, cut to 5. Zero and negative speeds give
// 1, because a time scale of 0 would halt the game.
float LogicCommon::TimeScaleOfFightSpeed(int32_t nFightSpeedTenths) {
    const float fScale = std::min(static_cast<float>(nFightSpeedTenths) / 10.0f, kMaxTimeScale);
    return fScale <= 0.0f ? 1.0f : fScale;
}

}  // namespace tolvane
