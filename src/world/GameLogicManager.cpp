// The logic hub's life cycle, frame tick, windows and plain state.

#include "world/GameLogicManager.h"

#include <cmath>

#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/MainBattleLogic.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Helper.h"
#include "core/Rounding.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/PaTaLogic.h"
#include "fight/CFormula.h"
#include "fight/CTurnBased.h"
#include "fight/Fight.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "scene/SoundManager.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CFormularTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CSoundTable.h"
#include "ui/GameMainLogic.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIMessageManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The count of game states, which the state machine may pass as "no state".
constexpr auto kGameStateMax = static_cast<eGameState>(12);

}  // namespace

GameLogicManager::GameLogicManager() : Singleton(true) {}

// ---- life cycle and frame ---------------------------------------------------------

void GameLogicManager::InitAllLogicsData() {
    Helper::PrintGameLog("GameLogicManage Lua Init");
    if (!m_pAllUIDefines) m_pAllUIDefines = std::make_shared<AllUIDefines>();
    // A later call finds the engine present and skips the block, so the formulas are loaded and
    // the two callbacks bound once per engine. Without a formula table the engine is still
    // initialised, with an empty map.
    if (!m_Fight) {
        m_Fight = std::make_shared<Fight>();
        CFormula::FormularMap formulas;
        if (const CFormularTable* table = CFormularTable::Instance()) formulas = CFormula::GetFormularMap(*table);
        m_Fight->Init(formulas);
        // The engine lives in the hub for the life of the process, so the
        // callbacks may refer to the hub.
        if (CTurnBased* queue = m_Fight->TurnBased())
            queue->SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { DoneAttackCommand(e); });
        if (CTurnBased* queue = m_Fight->TurnBased_Hero())
            queue->SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { DoneAttackCommand_Hero(e); });
    }
    m_bInited = true;
}

void GameLogicManager::ClearOtherData() {
    // A map without an explore row clears the explore mark but leaves the difficulty level as it
    // was, which is why the level is zeroed separately below.
    SetCurMapID(-1);
    // Disabling an effect takes it out of the list, so walk a copy: each is
    // disabled exactly once.
    const std::vector<std::weak_ptr<UIEffectCtrl>> effects = listEffects;
    for (const auto& weak : effects)
        if (const auto effect = weak.lock()) effect->SetEnabled(false);
    // The engine must be released before the set-up runs again, because InitAllLogicsData builds
    // one only when the pointer is empty. The same kind of test keeps the present window registry.
    // Whoever else shares the old engine still holds the old one after this.
    m_Fight.reset();
    InitAllLogicsData();

    m_eMapShowType = eMapShowType::eMapType_MainCity;
    m_bIsAutoUseHeroSkill = false;
    m_nCurMapID = -1;
    m_nCurDiffLevel = 0;
    m_curTurnBasedElement.reset();
    m_curTurnBasedElementByMonster.reset();
    m_nCurMapPointID = -1;
    m_nCurRandMonsterID = -1;
    m_dicCurBattleRival.Clear();
    m_nLastFlyMapID = -1;
    m_vLastFlyPos = {};
    m_bStartBoom = false;
    m_bExitGameAutoSave = false;
    m_bIsAutoUseEnemyHeroSkill = true;
    m_nCurRandAdventureID = -1;
    m_BossScenePoint.reset();
    CurSceneMapPointID = -1;
    // The table is emptied in place and not replaced, so the layout record that may share the
    // object sees it empty too.
    if (m_DicSceneItemPoint) m_DicSceneItemPoint->Clear();
    m_lstTmpScenePoint.clear();
    m_DicBossDropItemPoint.clear();
    m_lstBossDropTips.clear();
    m_bNewCreateBossBox = false;
    m_bRecoverSceneMap = false;
    m_bInOldAutoMap = false;
}

void GameLogicManager::SingletonUpdate(float fTime, float fDTime) {
    if (m_Fight) {
        // The fight engine takes its time and delta from the platform clock, while the windows and
        // the effect scaling below use the tick's own arguments.
        const platform::Time& clock = platform::Time::GetInstance();
        m_Fight->Update(clock.time, clock.deltaTime);
    }
    if (m_pAllUIDefines) m_pAllUIDefines->Update(fTime, fDTime);
    UpdateOtherModel();
    // The walk is over a copy because an effect that gets disabled on the way removes itself from
    // listEffects. The entries are weak, so one whose object is gone fails to lock and is skipped.
    const std::vector<std::weak_ptr<UIEffectCtrl>> effects = listEffects;
    for (const auto& weak : effects)
        if (const auto effect = weak.lock()) effect->UpdateEffectScale(fTime);
}

// Two kinds of place are served. On an extended explore map in one of the probe states, models are
// reloaded only on request. On a main-city map, in those states or in eGame, a change of station
// also swaps the models. Everything else returns without touching them, and nothing happens until
// m_bEnterGame is set.
void GameLogicManager::UpdateOtherModel() {
    CMainRole* role = GameMain::MainRole();
    if (!role || !m_bEnterGame) return;
    const eGameState eState = GameMain::GetInstance().GetGameState();
    const CWorldMapCfgPair* row = CurMapRow();
    const bool bProbeState =
        eState == eGameState::eProbe || eState == eGameState::eTreasureHouse || eState == eGameState::ePetProbe;
    const auto reloadWhenAsked = [&] {
        if (!role->m_bIsRefViewModel) return;
        // The request is used up before the building test, so one made while GetEnterBuildID is 1
        // or more is dropped and does not wait for a later frame.
        role->m_bIsRefViewModel = false;
        if (role->GetEnterBuildID() < 1) LoadOtherModel();
    };
    if (bProbeState && row && row->IsExploreMapEx()) {
        reloadWhenAsked();
        return;
    }
    if (!bProbeState && eState != eGameState::eGame) return;
    if (!row || row->GetMapShowType() != eMapShowType::eMapType_MainCity) return;
    const int32_t nStation = role->GetCurStationID();
    if (role->m_nOldStationID == nStation) {
        reloadWhenAsked();
    } else if (nStation >= 1) {
        role->m_bIsRefStationModel = false;
        ClearOtherModel(false);
        LoadOtherModel();
        role->m_nOldStationID = nStation;
        role->m_bIsRefStationModel = true;
    }
}

// ---- the current map ----------------------------------------------------------------

const CWorldMapCfgPair* GameLogicManager::CurMapRow() const {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(m_nCurMapID) : nullptr;
}

void GameLogicManager::SetCurMapID(int32_t nMapID) {
    // The id has to be stored first, because CurMapRow looks up the row by m_nCurMapID.
    m_nCurMapID = nMapID;
    const CWorldMapCfgPair* row = CurMapRow();
    if (row && row->IsExploreMap()) {
        m_nCurDiffLevel = row->m_nDifficultyLevel;
        m_bIsInExploreMap = true;
    } else {
        m_bIsInExploreMap = false;
    }
}

void GameLogicManager::SetMapShowType(eMapShowType eType) {
    // The old kind is saved before it is overwritten, since the fog call needs both. Going from a
    // fight to an explore map passes (true, true), from the main city to an explore map (true,
    // false), and from an explore map to a fight (false, false).
    const eMapShowType eOld = m_eMapShowType;
    m_eMapShowType = eType;
    GameMain& driver = GameMain::GetInstance();
    if (eType == eMapShowType::eMapType_Fight) driver.LoadBattleTeam();
    driver.ChangeMainRoleAndAvatar(static_cast<int32_t>(eType));
    const bool bFog = eType == eMapShowType::eMapType_Explore || eType == eMapShowType::eMapType_ExploreEx;
    GameData::GetInstance().ChangeFogOfWar(bFog, bFog && eOld == eMapShowType::eMapType_Fight);
}

bool GameLogicManager::IsAdventureMap() const {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenAdventure() && m_nCurRandAdventureID > 0;
}

// ---- windows ------------------------------------------------------------------------

void GameLogicManager::InitLogic(const std::string& strRootUIName, Logic* logic) {
    if (strRootUIName.empty() || !logic) return;
    logic->InitLogic(strRootUIName);
}

int32_t GameLogicManager::PlaySound(int32_t nSoundID, EntityInitNotify notify, bool bLoop, float fVolume) {
    const CSoundTable* table = CSoundTable::Instance();
    const CSoundPair* row = table ? table->GetSoundPair(nSoundID) : nullptr;
    if (!row || row->m_nResourceID < 1) return -1;
    // A kind's sound group is the kind's value less one.
    const int32_t nGroup = CSoundTable::GetType(NullableText(row->m_strType)) - 1;
    // A kind value of 1 becomes group 0, while a kind value of 0 becomes -1 and is refused. This
    // range check also keeps the cast to SoundGroup below within the known groups, so a bad kind
    // gives -1 just as a missing row does.
    if (nGroup < 0 || nGroup >= eSG_Max) return -1;
    const uint32_t handle = SoundManager::GetInstance().PlaySound(
        static_cast<uint32_t>(row->m_nResourceID), static_cast<SoundGroup>(nGroup), std::move(notify), fVolume, bLoop);
    return static_cast<int32_t>(handle);
}

// Closes the open windows first and then opens the set of the new state. Cases that end in break
// go on to set the portrait light at the bottom, while those that return skip it; eGame returns
// but sets the light itself. During a relogin the closing step is left out, and eLoading does
// nothing.
void GameLogicManager::SwitchGameStateUI(eGameState eState, bool bCheckBetterEquip) {
    GameMain& driver = GameMain::GetInstance();
    Helper::PrintGameLog("SwitchGameStateUI 1");
    if (!driver.m_bIsReLogining && m_pAllUIDefines) {
        // A guide step under way comes back with the game state.
        if (GuideLogic* guide = Window<GuideLogic>()) guide->m_bIsGuiding = guide->IsShow();
        m_pAllUIDefines->CloseAllUI();
    }
    Helper::PrintGameLog("SwitchGameStateUI 2");
    const auto changeTo = [this](eAllUIs src, eAllUIs target) {
        if (m_pAllUIDefines) m_pAllUIDefines->ChangeTo(src, target);
    };
    // This test stands after the closing step, so even "no state" closes the open windows unless a
    // relogin is under way.
    if (eState == kGameStateMax) {
        DebugCustom::Log("该状态下不需要切换UI显示");
        return;
    }
    switch (eState) {
        case eGameState::eLogin:
            if (FindLogicModule(eAllUIs::eUI_Login)) {
                Helper::PrintGameLog("SwitchGameStateUI 3");
                SetUIVisable(eAllUIs::eUI_Login, true);
                Helper::PrintGameLog("SwitchGameStateUI 4");
            }
            return;
        case eGameState::eCreate:
            driver.CloseLogo();
            changeTo(eAllUIs::eUI_Login, eAllUIs::eUI_Create);
            break;
        case eGameState::eLoading:
            if (driver.m_bIsReLogining) return;
            changeTo(eAllUIs::eUI_HeroBattle, eAllUIs::eUI_LoadingMap);
            if (!GameData::GetInstance().GetGameMainLightIsActive()) GameData::GetInstance().SetGameMainLightActive();
            SetUIVisable(eAllUIs::eUI_CommonMoney, false);
            return;
        case eGameState::eGame:
            SwitchToGame();
            AfterFight(true);
            // The guide is shown only after SwitchToGame and AfterFight have changed the windows.
            // Its flag is cleared first, so one interrupted step is restored once.
            if (GuideLogic* guide = Window<GuideLogic>(); guide && guide->m_bIsGuiding) {
                guide->m_bIsGuiding = false;
                guide->SetVisible(true);
                guide->ShowGuideEffet();
            }
            GameData::GetInstance().SetUIPhotoLight(CommonXML::Instance().m_fUIPhotoLight);
            if (CMainRole* role = GameMain::MainRole()) role->CheckShowTournTopOneEffect();
            return;
        case eGameState::eProbe:
            // A fight's speed ends with the fight.
            LogicCommon::Instance().CheckTimeScale(false);
            changeTo(eAllUIs::eUI_LoadingMap, eAllUIs::eUI_MainProbe);
            GameHeroMgr::GetInstance().ShowHeroLevelUpTips();
            if (MainProbeLogic* hud = Window<MainProbeLogic>()) hud->ShowFullExploreTips();
            // With an adventure running (id 1 or more) the defeat check is skipped; 0 and -1 both
            // count as no adventure.
            if (m_nCurRandAdventureID < 1) CheckAllHeroesDead();
            EndUnfinishedFight();
            CheckShowMonsterLeaveTalk();
            if (CMainRole* role = GameMain::MainRole()) role->CheckShowTournTopOneEffect();
            if (const auto main = Window<GameMainLogic>()) main->SetRootVisible(false);
            FightTail(bCheckBetterEquip);
            break;
        case eGameState::eFight:
            LogicCommon::Instance().CheckTimeScale(true);
            if (const auto main = Window<GameMainLogic>()) main->SetRootVisible(false);
            changeTo(eAllUIs::eUI_LoadingMap, eAllUIs::eUI_MainBattle);
            FightTail(bCheckBetterEquip);
            break;
        default: return;
    }
    GameData::GetInstance().SetUIPhotoLight(CommonXML::Instance().m_fUIPhotoLight);
}

namespace {
// The position log of the role's new place (sent only while the server has
// the log switched on).
void ReportRolePos(const CMainRole& role, const std::string& strTag) {
    const BaseDataInfo* base = role.GetBaseInfo();
    LogicCommonNet::Instance().ReqChangeMainRolePos(strTag, base ? base->m_vecPos : platform::Vector3{});
}
}  // namespace

// A defeat goes through the handler of the result window's failure button, so it takes the same
// path as a click by the player. Without that window nothing is done.
void GameLogicManager::CheckAllHeroesDead() {
    GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    heroes.CheckFightHeroList();
    // No hero unit left standing: the lost fight's result is taken for the
    // player. A roster not filled yet has lost nothing.
    if (heroes.IsAllDeath() && heroes.GetHeroCount() > 0)
        if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->Button_DoneBattleFailureOnButtonClick();
}

// The end is requested through the battle window and not from the engine directly, so without that
// window an unfinished fight stays as it is.
void GameLogicManager::EndUnfinishedFight() {
    if (!m_Fight || m_Fight->IsOver()) return;
    if (MainBattleLogic* battle = Window<MainBattleLogic>()) battle->SetFightOver();
}

// The order matters: the defeat check has to see the hit points as the fight left them, so it
// comes before SetFullHP. The tips come last, after the fight has been closed and the speed
// restored.
void GameLogicManager::AfterFight(bool bTips) {
    CheckAllHeroesDead();
    EndUnfinishedFight();
    GameHeroMgr::GetInstance().SetFullHP();
    LogicCommon::Instance().CheckTimeScale(false);
    if (!bTips) return;
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->ShowDropTips();
    GameHeroMgr::GetInstance().ShowHeroLevelUpTips();
}

// Puts the role on its map, then brings up the main window set. Without a map row the role goes to
// map 0 at the origin; in the main city it keeps its stored place; on any other map it goes to the
// row's own point. The music and window changes at the end run even when there is no role.
void GameLogicManager::SwitchToGame() {
    if (CMainRole* role = GameMain::MainRole()) {
        const CWorldMapCfgPair* row = CurMapRow();
        if (!row) {
            role->ChangeMapIDAndPos(0, 0.0f, 0.0f, 0.0f);
            ReportRolePos(*role, "SwitchGameStateUI-ChangeMapIDAndPos3");
        } else if (row->IsMainCity()) {
            platform::Vector3 pos;
            if (const BaseDataInfo* base = role->GetBaseInfo()) pos = base->m_vecPos;
            float fX = pos.x;
            float fZ = pos.z;
            // A stored x and z of exactly zero count as "no position yet" and are replaced by the
            // row's point. With (0, 3) the role stays where it was, since both must be zero. The
            // stored height is not used, and the row's m_fBronPointY supplies z.
            if (fX == 0.0f && fZ == 0.0f) {
                fX = row->m_fBronPointX;
                fZ = row->m_fBronPointY;
            }
            role->ChangeMapIDAndPos(row->m_nMapId, fX, 0.0f, fZ);
            ReportRolePos(*role, "SwitchGameStateUI-ChangeMapIDAndPos1");
            ArenaFightMgr::GetInstance().m_bIsArenaFight = false;
            // Back from a tower battle: the tower window comes again.
            if (PaTaLogic* tower = Window<PaTaLogic>(); tower && tower->m_bIsPaTaBattle) {
                tower->m_bIsPaTaBattle = false;
                SetUIVisable(eAllUIs::eUI_PaTa, true);
            }
        } else {
            role->ChangeMapIDAndPos(row->m_nMapId, row->m_fBronPointX, 0.0f, row->m_fBronPointY);
            ReportRolePos(*role, "SwitchGameStateUI-ChangeMapIDAndPos2");
        }
    }
    LogicCommon::Instance().PlayFrontBgSound(false, kMainCityMusic);
    if (const auto main = Window<GameMainLogic>()) main->SetRootVisible(true);
    SetUIVisable(eAllUIs::eUI_CommonMoney, true);
    if (CMainRole* role = GameMain::MainRole()) role->CheckEnterWorld(false);
    if (m_pAllUIDefines) m_pAllUIDefines->ChangeTo(eAllUIs::eUI_Login, eAllUIs::eUI_GameMain);
}

// Shared ending of the eProbe and eFight cases. It ends the relogin state, so it must run after
// SwitchGameStateUI has tested that flag; the next switch closes the windows normally again.
void GameLogicManager::FightTail(bool bCheckBetterEquip) {
    GameMain& driver = GameMain::GetInstance();
    driver.m_bIsReLogining = false;
    driver.UpdateFightOrMainUIVisable(bCheckBetterEquip);
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    if (plots.m_bNeedShowMapPlot) plots.ShowOutPlot();
}

void GameLogicManager::CheckShowMonsterLeaveTalk() {
    DoneBattleLogic* result = Window<DoneBattleLogic>();
    if (!result) return;
    const int32_t nPoint = result->m_nDelMapPointID;
    if (nPoint < 1) return;
    // The id is consumed before the map and the row are checked. A talk is therefore shown at most
    // once per removed point, and is dropped for good if the current map is not an extended
    // explore map.
    result->m_nDelMapPointID = 0;
    const CWorldMapCfgPair* map = CurMapRow();
    if (!map || !map->IsExploreMapEx()) return;
    const CMapPointTable* points = CMapPointTable::Instance();
    const CMapPointPair* row = points ? points->GetMapPointPair(nPoint) : nullptr;
    if (!row || row->m_nLeaveTalkID < 1) return;
    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->ShowLeaveTask(row->m_nLeaveTalkID);
}

void GameLogicManager::SimulationButtonEvent(platform::GameObject* go, const std::string& strEventType, bool bEXB) {
    if (!go) return;
    UIMessageManager& events = UIMessageManager::GetInstance();
    // Only the two spellings match, so "CLICK" does nothing. bEXB is passed on for press and hover
    // and has no effect on a click.
    if (strEventType == "Click" || strEventType == "click") events.OnClick(*go);
    else if (strEventType == "Press" || strEventType == "press") events.OnPress(*go, bEXB);
    else if (strEventType == "Hover" || strEventType == "hover") events.OnHover(*go, bEXB);
}

void GameLogicManager::SimulationButtonDragEvent(platform::GameObject* srcObj, platform::GameObject* targetObj,
                                                 const std::string& strEventType) {
    if (!srcObj) return;
    UIMessageManager& events = UIMessageManager::GetInstance();
    if (strEventType == "Drag" || strEventType == "drag") {
        events.OnDragBegin(*srcObj, platform::Vector2{0.0f, 0.0f});
    } else if ((strEventType == "Drop" || strEventType == "drop") && targetObj) {
        events.OnDropEnd(*srcObj, *targetObj);
    }
}

// ---- small helpers -------------------------------------------------------------------

void GameLogicManager::SetLayer(platform::GameObject* go, int32_t layer,
                                const std::vector<platform::Transform*>& goChild) {
    // Without the main object the children are left unchanged too; a missing child is skipped and
    // the rest still get the layer.
    if (!go) return;
    go->layer = layer;
    for (platform::Transform* child : goChild)
        if (child) child->gameObject().layer = layer;
}

// The sizes of cosine and sine come from the tangent, by 1 + tan² = 1 / cos², and the quadrant
// then supplies the signs. For 150 degrees the tangent is about -0.577, which gives c = 0.866 and
// s = 0.5; the second quadrant turns that into (-0.866, 0.5). A NaN or infinite angle matches no
// range, so both outputs keep the caller's values.
void GameLogicManager::GetAngleTo2D(float fangle, float& fdirx, float& fdiry) {
    constexpr float kPi = 3.1415927f;
    constexpr float kTwoPi = 6.2831855f;
    const float r = fangle * kPi / 180.0f;
    const float t = std::tan(r);
    float c = 1.0f;
    float s = 0.0f;
    if (t != 0.0f) {
        c = std::sqrt(1.0f / (t * t + 1.0f));
        s = std::fabs(t * c);
    }
    // The remainder keeps the sign of the angle, so q lies between minus and plus one full turn,
    // and each quadrant below needs a positive and a negative range. 390 degrees is reduced to 30
    // and falls in the first quadrant; -30 degrees is about -0.524 and falls in the fourth, giving
    // (0.866, -0.5).
    const float q = std::fmod(r, kTwoPi);
    const float half = kPi / 2.0f;
    const float threeHalves = kPi * 3.0f / 2.0f;
    // The ranges are tested in this order; at a shared bound the later wins.
    if ((q >= 0.0f && q <= half) || (q >= -kTwoPi && q <= -threeHalves)) {
        fdirx = c;
        fdiry = s;
    }
    if ((q >= half && q <= kPi) || (q >= -threeHalves && q <= -kPi)) {
        fdirx = -c;
        fdiry = s;
    }
    if ((q >= kPi && q <= threeHalves) || (q >= -kPi && q <= -half)) {
        fdirx = -c;
        fdiry = -s;
    }
    if ((q >= threeHalves && q <= kTwoPi) || (q >= -half && q <= 0.0f)) {
        fdirx = c;
        fdiry = -s;
    }
}

uint16_t GameLogicManager::GetChangeClientMove(float fServerMoveSpeed) {
    // The factors amount to 120, so a server speed of 5 becomes 600. Results above 65535 wrap: a
    // speed of 600 gives 72000, of which the low 16 bits are 6464.
    const float fSpeed = fServerMoveSpeed * 200.0f * 300.0f / 500.0f;
    // The integer part, kept to its low 16 bits as the move message carries.
    return static_cast<uint16_t>(static_cast<uint64_t>(SaturatingFloatToInt64(fSpeed)));
}

int32_t GameLogicManager::GetCampPosIndex(int32_t flag, int16_t shHeroTeamIndex) {
    // Both tables shift the index by two places around the shape. In the hexagram, index 0 takes
    // slot 2 and index 4 takes slot 0; in the five-pointed star, index 3 takes slot 0.
    static constexpr int32_t kHexagram[] = {2, 3, 4, 5, 0, 1};
    static constexpr int32_t kFivePointedStar[] = {2, 3, 4, 0, 1};
    const auto slot = [shHeroTeamIndex](const auto& table) {
        const auto size = static_cast<int16_t>(std::size(table));
        // A negative or too large index gives 0, which is also a real slot, so a caller cannot
        // tell the two apart from the result. The triangle has no table here and gives 0 for every
        // index.
        return shHeroTeamIndex >= 0 && shHeroTeamIndex < size ? table[shHeroTeamIndex] : 0;
    };
    if (flag == eCamp_Hexagram) return slot(kHexagram);
    if (flag == eCamp_FivePointedStar) return slot(kFivePointedStar);
    return 0;
}

// The header declares this instantiation extern, so the code that includes it relies on the single
// definition made here; without this line the program would not link.
template class StaticInstance<GameLogicManager>;

}  // namespace tolvane
