/*
 * Runs the game's top-level states and the work of a frame. The before step prepares the role's
 * scene block and picking, the main step acts by m_eGameState, and the after step receives network
 * messages. Once the launch data is loaded, OpenGameLogicUI moves the game to login; in eLoading,
 * LoadingStep polls the world load and picks the state that fits the map. These moves go through
 * SwitchGameState, which also tells the UI. The main role is a static shared pointer that may be
 * null, so code here tests it before use, and m_sceneProcessInfo carries the progress text and
 * percent.
 */
#include "frame/GameMain.h"

#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "core/DataBlockFactoryManager.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "frame/GameData.h"
#include "frame/GameLaunch.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "platform/RenderSettings.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "resources/Launcher.h"
#include "resources/LauncherLog.h"
#include "scene/DynamicEntity.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scripted/CutSceneMgr.h"
#include "settings/GameXMLMgr.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/LoadingMapLogic.h"
#include "world/GameDropItemMgr.h"
#include "world/GameHeroPhotoMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/GamePlayerMgr.h"
#include "world/GamePointMgr.h"
#include "world/GameSceneItemMgr.h"
#include "world/Window.h"

namespace tolvane {

std::shared_ptr<CMainRole> GameMain::m_GameMainPlayer;
bool GameMain::m_bHideClient = false;

namespace {

// Puts the class statics back to their initial values. They outlive any instance, so a process
// reset has to clear them separately; dropping the pointer here also gives up this share of the
// role.
void ResetStatics() {
    GameMain::m_GameMainPlayer.reset();
    GameMain::m_bHideClient = false;
}
// Exists for its initializer, which registers the reset function during static initialization.
const bool kResetGameMain = platform::RegisterProcessReset(&ResetStatics);

// Tests the bit whose index is the state's number: state 5 with mask 0x20 gives (0x20 >> 5) & 1 =
// 1. The range test comes first because shifting by a negative count is undefined; states outside
// 0 to 11 are in no mask.
bool InMask(eGameState eState, uint32_t mask) {
    const auto state = static_cast<int32_t>(eState);
    return state >= 0 && state <= 11 && ((mask >> state) & 1u) != 0;
}

// The request lock of an enter-world request gives up after this long.
constexpr int64_t kEnterWorldTimeoutMs = 5000;

}  // namespace

// The callback looks the instance up when it runs instead of capturing this.
// SetCallBackWhenDataLoaded replaces what was set before, so other work for that moment must be
// added after this constructor, with AddCallBackWhenDataLoaded.
GameMain::GameMain() : Singleton(true) {
    InitData();
    GameLaunch::GetInstance().SetCallBackWhenDataLoaded([] { GameMain::GetInstance().OpenGameLogicUI(); });
}

void GameMain::InitData() {
    m_sceneProcessInfo = std::make_shared<LoadProcessInfo>();
    m_eGameState = eGameState::eLoadGameFirstData;
    m_stChangeLandInfo = stChangeLandInfo{};
    InitNineGrid();
    InitDataBlock();
}

void GameMain::InitNineGrid() {
    // The ring of eight formation cells around (3, 3).
    static const platform::Vector2 kRing[] = {{3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}};
    // Both sides start from the same eight cells. The centre (3, 3) is not in the list, and assign
    // replaces old contents, so a second call does not make the lists grow.
    for (auto* list : {&m_lstRedPoint, &m_lstBluePoint}) list->assign(std::begin(kRing), std::end(kRing));
}

// ---- Character data blocks ----------------------------------------------------

void GameMain::InitDataBlock() { CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance()); }

void GameMain::UnInitDataBlock() { CharInfo::UnInitDataBlock(DataBlockFactoryManager::GetInstance()); }

// ---- Ticks --------------------------------------------------------------------

void GameMain::SingletonBeforeUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // Runs in every state, with or without a main role. The block name below needs both a role and
    // an existing scene manager; HasInstance is asked first so that this step does not depend on
    // one being there.
    ProcessTransparentObjs();
    // The scene block the role stands in: its light maps and its station.
    if (m_GameMainPlayer && SceneManager::HasInstance())
        m_GameMainPlayer->m_strCurSceneBlockName =
            SceneManager::GetInstance().UpdateCurSceneBlockName(m_GameMainPlayer->GetPos());
    // The roaming states pick before the input pump of the same frame.
    if (IsPickingState()) ProcessRayCheck();
}

void GameMain::SingletonUpdate(float fTime, float fDTime) {
    if (InMask(m_eGameState, kWorldUpdateStates)) {
        Update(fTime, fDTime);
    } else if (m_eGameState == eGameState::eLoading) {
        LoadingStep();
    }
}

void GameMain::SingletonAfterUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // Not tied to a game state, so messages are also received during login and loading.
    NetworkUtility::RecvMessage(0);
}

void GameMain::Update(float fTime, float fElapseTime) {
    // These managers wait for a main role, and so does JasonMsgProcess. The shared logic and the
    // gyro updates after the block run without one.
    if (m_GameMainPlayer) {
        GameMonsterMgr::GetInstance().Update(fTime, fElapseTime);
        GamePlayerMgr::GetInstance().Update(fTime, fElapseTime);
        GameItemMgr::GetInstance().Update(fTime, fElapseTime);
        GameHeroMgr::GetInstance().Update(fTime, fElapseTime);
        GameNpcMgr::GetInstance().Update(fTime, fElapseTime);
        GameSceneItemMgr::Update(fTime, fElapseTime);
        GameHeroPhotoMgr::GetInstance().Update(fTime, fElapseTime);
        JasonMsgProcess::GetInstance().Update(fTime, fElapseTime);
    }
    LogicCommon::Instance().Update(fTime, fElapseTime);
    UpdateGyroInfo(fTime, fElapseTime);
    UpdateGyroInfo();
}

void GameMain::UpdateAfter(float fTime, float fElapseTime) {
    if (!m_GameMainPlayer) return;
    GameMonsterMgr::GetInstance().UpdateAfter(fTime, fElapseTime);
    GamePlayerMgr::GetInstance().UpdateAfter(fTime, fElapseTime);
    GameHeroPhotoMgr::GetInstance().UpdateAfter(fTime, fElapseTime);
}

void GameMain::LoadingStep() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Polled once per main step while the state is eLoading. Leaving that state through
    // SwitchGameState below is what ends the polling.
    if (IsWorldLoadComplete()) {
        CloseLogo();
        if (hub.m_pAllUIDefines) {
            // The main city is the fallback when the table or the row for the current map is
            // missing. Without the UI defines the hub's show type is left alone, and the switch
            // below works with the value it already had.
            eMapShowType eShow = eMapShowType::eMapType_MainCity;
            if (const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance())
                if (const CWorldMapCfgPair* row = table->GetWorldMapCfgPair(hub.m_nCurMapID))
                    eShow = row->GetMapShowType();
            hub.SetMapShowType(eShow);
        }
        eGameState eNext = eGameState::eGame;
        // Show types not listed here lead to eGame. The explore types split on the role's map: in
        // a treasure house map the state is eTreasureHouse, otherwise, or with no role, eProbe.
        switch (hub.m_eMapShowType) {
            case eMapShowType::eMapType_Fight: eNext = eGameState::eFight; break;
            case eMapShowType::eMapType_Explore:
            case eMapShowType::eMapType_ExploreEx:
                eNext = (m_GameMainPlayer && m_GameMainPlayer->IsInTHouseMap()) ? eGameState::eTreasureHouse
                                                                                : eGameState::eProbe;
                break;
            default: break;
        }
        if (eNext != m_eGameState) SwitchGameState(eNext);
        // A local version skips the download-failure check once the world is complete; while it is
        // still loading, the check runs for it too.
        if (GlobleConfig::m_bLocalVersion) return;
    } else if (const auto window = Window<LoadingMapLogic>()) {
        window->SetLoadingInfo(m_sceneProcessInfo->strCurInfo, m_sceneProcessInfo->fPercent);
    }
    LogicCommon::Instance().CheckShowDownloadFailed();
}

// ---- State --------------------------------------------------------------------

void GameMain::SwitchGameState(eGameState eState) {
    // Asking for the current state does nothing, so the UI is not switched twice. The new state is
    // stored before the UI is told, so UI code that asks for the state during the switch already
    // sees the new one.
    if (eState == m_eGameState) return;
    m_eGameState = eState;
    GameLogicManager::GetInstance().SwitchGameStateUI(eState, true);
}

bool GameMain::IsPickingState() const { return InMask(m_eGameState, kPickingStates); }

bool GameMain::InGameStateMask(uint32_t mask) const { return InMask(m_eGameState, mask); }

// Reports the loader's done flag alone; IsWorldLoadComplete is the stricter test that LoadingStep
// uses.
bool GameMain::IsWorldLoaded() const { return m_sceneProcessInfo && m_sceneProcessInfo->m_bDone; }

bool GameMain::IsWorldLoadComplete() const {
    // Bit 0 of kLoadedAtOnceStates stands for state 2, so state 5 tests bit 3. States below 2 give
    // a negative shift and fall through to the full test, as do states whose bit is clear.
    const int32_t shifted = static_cast<int32_t>(m_eGameState) - 2;
    if (shifted >= 0 && shifted < 32 && ((kLoadedAtOnceStates >> shifted) & 1u) != 0) return true;
    // A loaded cut scene counts once its game objects are bound.
    return SceneManager::GetInstance().IsLoaded() && m_sceneProcessInfo && m_sceneProcessInfo->m_bDone &&
           CutSceneMgr::GetInstance().IsAllCutGameResBinded();
}

// Runs as the launch's data-loaded callback. The XML data is initialized before the switch to
// login, so the login UI comes up with it in place; the completion call and the hero defence
// set-up follow the switch.
void GameMain::OpenGameLogicUI() {
    const float now = static_cast<float>(platform::Time::GetInstance().time);
    DebugCustom::Log("InitAllXml Time=" + FloatToString(now));
    GameXMLMgr::Instance().InitAllXml();
    DebugCustom::Log("SwitchGameState Login ");
    SwitchGameState(eGameState::eLogin);
    DebugCustom::Log("InitCompleted");
    GameData::GetInstance().InitCompleted();
    LogicCommon::Instance().InitAllHeroDefend();
}

// Tears the world down from the inside out: the role leaves the scene and is cleaned while the
// scene still exists, then the managers, then the scene itself. The pointer is released only after
// that, and the login state comes last so its UI starts without the old world.
void GameMain::ExitGameCallBack(bool bPressYes) {
    (void)bPressYes;
    if (m_GameMainPlayer) m_GameMainPlayer->LeaveScene();
    CleanMainRole();
    CleanBiologyManager(true);
    UnloadSceneForLogin();
    m_GameMainPlayer.reset();
    if (platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera()) camera->farClipPlane = 300.0f;
    SwitchGameState(eGameState::eLogin);
}

void GameMain::UnloadSceneForLogin() {
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.UnloadScene();
    scenes.ClearSceneInfo();
    // Fog is a global render setting, not part of the scene, so unloading the scene alone would
    // leave it on behind the login screen.
    if (platform::RenderSettings::fog) platform::RenderSettings::fog = false;
}

void GameMain::Clean(bool bNative) {
    CleanMainRole();
    CleanBiologyManager(bNative);
}

// Cleans the role but keeps the pointer; ExitGameCallBack releases it in a step of its own.
void GameMain::CleanMainRole() {
    if (m_GameMainPlayer) m_GameMainPlayer->Clean();
}

void GameMain::CleanBiologyManager(bool bNative) {
    GamePlayerMgr::GetInstance().CleanUp(bNative);
    GameItemMgr::GetInstance().CleanUp(bNative);
    GameDropItemMgr::GetInstance().CleanUp(bNative);
    GamePointMgr::GetInstance().CleanUp(bNative);
    GameLogicManager::GetInstance().ClearOtherModel(bNative);
}

// Asks players, monsters, NPCs and items in that order, and the first hit wins. An id unknown to
// the first three returns whatever the item manager answers.
std::shared_ptr<CBiology> GameMain::FindBiology(uint64_t uId) {
    if (auto player = GamePlayerMgr::GetInstance().Get(uId)) return player;
    if (auto monster = GameMonsterMgr::GetInstance().Get(uId)) return monster;
    if (auto npc = GameNpcMgr::GetInstance().Get(uId)) return npc;
    return GameItemMgr::GetInstance().Get(uId);
}

void GameMain::CloseLogo() {
    if (const auto logo = platform::SceneObjects::Find("GameLogo")) logo->SetActive(false);
}

// Types 1 to 4 show the role and others hide it, so 0 and 5 both hide. The body is switched as a
// whole object, while for the avatar only the skinned meshes are toggled and its object stays
// active. Passing true includes meshes on inactive children.
void GameMain::ChangeMainRoleAndAvatar(int32_t nShowType) {
    if (!m_GameMainPlayer) return;
    const bool bShow = nShowType >= 1 && nShowType <= 4;
    if (const DynamicEntity* body = m_GameMainPlayer->GetEntity())
        if (const auto& object = body->GetObject()) object->SetActive(bShow);
    if (const auto avatar = m_GameMainPlayer->AvatarBiology())
        if (const DynamicEntity* body = avatar->GetEntity())
            if (const auto& object = body->GetObject())
                for (platform::SkinnedMeshRenderer* mesh :
                     object->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
                    mesh->enabled = bShow;
}

// ---- Start-up settings and loading texts -----------------------------------------

void GameMain::SetChangeLandInfo(const stChangeLandInfo& info) {
    m_stChangeLandInfo = info;
    GlobleConfig::SetLoadRawResource(info.m_bLoadRawResource);
    GlobleConfig::SetLoadResourceFromLocalBundle(info.m_bLoadLocalBundle);
    GlobleConfig::SetPlatformLoadPath(info.m_strPlatformLoadPath);
    GlobleConfig::SetDebugMoney(info.m_bDebugMoney);
}

// Takes both text and percent from the stage table and makes the loading information visible. An
// unknown stage leaves text and bar as they were. A fLastTime of 0 means not yet set, so the first
// call's time is kept.
void GameMain::SetLoadInfo(eResLoadStage eStage) {
    if (!m_sceneProcessInfo) return;
    if (fLastTime == 0.0f) fLastTime = static_cast<float>(platform::Time::GetInstance().time);
    const StageInfo* stage = LauncherLog::Instance().Stage(eStage);
    if (!stage) return;
    m_sceneProcessInfo->strCurInfo = stage->m_Info;
    GameLaunch& launch = GameLaunch::GetInstance();
    launch.DrawResLoadeInfo(stage->m_fPercent);
    launch.SetLoadInfoVisable(true);
}

// Here the caller supplies the percent, and the visibility of the loading information is not
// changed.
void GameMain::SetLoadInfo(eLauncherLogType eType, float fPercent) {
    if (!m_sceneProcessInfo) return;
    const std::string* text = LauncherLog::Instance().m_mapLauncherLog.Find(eType);
    if (!text) return;
    m_sceneProcessInfo->strCurInfo = *text;
    GameLaunch::GetInstance().DrawLauncherInfo(fPercent);
}

std::string GameMain::GetLoadInfo() const {
    return m_sceneProcessInfo ? m_sceneProcessInfo->strCurInfo : std::string();
}

void GameMain::SetGameDownLoadWarm(bool bVisable) {
    const auto object = platform::SceneObjects::Find("GameDownLoadWarm");
    if (!object) return;
    // Hides by alpha instead of deactivating, so the object stays active and can be found by name
    // on the next call.
    if (auto* panel = object->GetComponent<platform::UIPanel>()) panel->alpha = bVisable ? 1.0f : 0.0f;
}

void GameMain::UpdateBugInfo(const std::string& strBugInfo) {
    // The label is looked up until it is found and then kept. Text that arrives while there is no
    // label is dropped.
    if (!GameBugInfo) GameBugInfo = platform::SceneObjects::Find("Label_BugInfo");
    if (!GameBugInfo) return;
    GameBugInfo->SetActive(true);
    if (auto* list = GameBugInfo->GetComponent<platform::UITextList>()) list->Add(strBugInfo);
}

// ---- Hooks and flags --------------------------------------------------------------

void GameMain::UseChannelSDK_SetMainOBJ(const std::shared_ptr<platform::GameObject>& obj) {
    if (obj) UseChannelSDK = false;
}

void GameMain::ReqEnterWorld(int16_t shWhichSlot, uint64_t ulCharacterID, ReqEnterWorldTimeoutCheck callback) {
    (void)shWhichSlot;
    (void)ulCharacterID;
    // While the request lock is held, a further request is ignored and the earlier callback stays
    // in place.
    if (m_bClickReqEnterWorld) return;
    m_FunCallReqEnterWorldTimeoutCheckInvoker = std::move(callback);
}

void GameMain::CheckReqEnterWorldTimeout() {
    if (!m_bClickReqEnterWorld) return;
    // Exactly 5000 ms still counts as waiting; 5001 ms is the first value that times out.
    if (UnManagedHelper::HQ_TimeGetTime() - m_lnClickReqEnterWorldTime <= kEnterWorldTimeoutMs) return;
    m_bClickReqEnterWorld = false;
    m_lnClickReqEnterWorldTime = 0;
    // The lock and the stored hook are cleared before the hook runs, so the hook can call
    // ReqEnterWorld again and its new callback is not wiped afterwards. The explicit nullptr is
    // needed because a moved-from std::function has an unspecified value.
    auto hook = std::move(m_FunCallReqEnterWorldTimeoutCheckInvoker);
    m_FunCallReqEnterWorldTimeoutCheckInvoker = nullptr;
    if (hook) hook();
}

template class StaticInstance<GameMain>;

}  // namespace tolvane
