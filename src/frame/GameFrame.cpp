/*
 * Drives the game from start-up through each frame to the quit. InitGameMain copies its arguments
 * into global settings, then prepares quality, the main light, the physics layers and the
 * map-change record. Update runs three phases in a fixed order, each ticking the singleton
 * registry first and then the managers outside it. Between frames WaitForNextFrame either pumps
 * the network or sleeps. On quit the role's place is saved first, then the connection is closed,
 * and the world and the resources are released last.
 */
#include "frame/GameFrame.h"

#include <thread>

#include "core/CGlobalVariables.h"
#include "core/CVrelGlobalCfg.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "environment/HotKeyManager.h"
#include "environment/InputMgr.h"
#include "environment/MouseStateManager.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "net/NetworkUtility.h"
#include "platform/NamedTweens.h"
#include "platform/Physics.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "platform/Tween.h"
#include "platform/UIEventSystem.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "resources/BackDownLoadMgr.h"
#include "resources/DownLoadHelper.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/Quadtree.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The layers whose contacts with the role layer (9) the world relies on.
constexpr int32_t kRoleLayer = 9;
// InitPhysic walks this list; a layer left out keeps whatever contact setting with the role layer
// it already had.
constexpr int32_t kRoleContactLayers[] = {8, 0, 30, 11, 13, 12, 10};

}  // namespace

void GameFrame::InitGameMain(int32_t nPlatform, const std::string& strLoginServer, int32_t nLoginPort,
                             const std::string& strFileServer, const std::string& strFileServerIP,
                             const std::string& strFileServerPort, const std::string& strProjectName,
                             const stChangeLandInfo& info, bool bLoadUI, bool bNewNetwork, bool bResServerUseURL,
                             bool bDownloadScene, bool bUseFakeURL, const std::string& strFakeMainVerURL) {
    // The plain flags are written before any of the steps below, so each step can rely on them.
    // Only the local-version flag is taken from the record here; the whole record goes to GameMain
    // in the last step.
    GlobleConfig::m_bLocalVersion = info.m_bLocalVersion;
    GlobleConfig::m_bIsLoadUI = bLoadUI;
    CVrelGlobalCfg::bUseNewNetwork = bNewNetwork;
    GlobleConfig_IP::m_bUseDownloadScene = bDownloadScene;
    InitServerInfo(nPlatform, strLoginServer, nLoginPort, strFileServer, strFileServerIP, strFileServerPort,
                   strProjectName, bResServerUseURL, bUseFakeURL, strFakeMainVerURL);
    InitGameSetting();
    InitGameMainObject();
    InitPhysic();
    InitOthers(info);
}

void GameFrame::InitServerInfo(int32_t nPlatform, const std::string& strLoginServer, int32_t nLoginPort,
                               const std::string& strFileServer, const std::string& strFileServerIP,
                               const std::string& strFileServerPort, const std::string& strProjectName,
                               bool bResServerUseURL, bool bUseFakeURL, const std::string& strFakeMainVerURL) {
    // Only stores values: no connection is opened here. The settings are static, so later code
    // reads them without a GameFrame, and a second call replaces them all.
    DownLoadHelper::nMaxTry = 5;
    GlobleConfig_IP::s_LoginServer = strLoginServer;
    GlobleConfig_IP::s_LoginServerPort = nLoginPort;
    GlobleConfig_IP::s_FileServer = strFileServer;
    GlobleConfig_IP::s_FileServerIP = strFileServerIP;
    GlobleConfig_IP::s_FileServerPort = strFileServerPort;
    GlobleConfig_IP::m_strProjectName = strProjectName;
    GlobleConfig_IP::m_bResServerUseURL = bResServerUseURL;
    GlobleConfig_IP::m_curPlatform = nPlatform;
    GlobleConfig_IP::m_bUseFakeURL = bUseFakeURL;
    GlobleConfig_IP::m_strFakeMainVerURL = strFakeMainVerURL;
}

void GameFrame::InitGameSetting() {
    platform::QualitySettings::pixelLightCount = 0;
    GlobleConfig::s_bXRayEnabled = false;
}

void GameFrame::InitGameMainObject() {
    // Either the object or its light component may be absent; s_MainLight then keeps its former
    // value and start-up goes on.
    if (const auto object = platform::SceneObjects::Find(GameData::GameMainLightName))
        if (auto* light = object->GetComponent<platform::Light>())
            GlobleConfig::s_MainLight = platform::LightHandle(*light);
}

void GameFrame::InitPhysic() {
    // No focus radius: every quadtree node counts as near until a scene sets one.
    Quadtree::fRadius = 0.0f;
    // The last argument is the ignore flag, so false turns contacts on. For example, the first
    // pass makes layers 9 and 8 collide.
    for (const int32_t layer : kRoleContactLayers) platform::Physics::IgnoreLayerCollision(kRoleLayer, layer, false);
}

void GameFrame::InitOthers(const stChangeLandInfo& info) { GameMain::GetInstance().SetChangeLandInfo(info); }

bool GameFrame::InitGameNecessaryData() { return GameData::GetInstance().InitDataAndModule(); }

void GameFrame::Update(float fElapseTime, float fCurTime) {
    // The phases must keep this order: the input pick made in the first is used by the touch
    // callbacks of the second, and the clean-up of the third comes after all updates.
    SingletonBeforeUpdate(fElapseTime, fCurTime);
    SingletonUpdate(fElapseTime, fCurTime);
    SingletonAfterUpdate(fElapseTime, fCurTime);
    // Counted after the phases, so code running inside the first frame reads 0 from FrameCount,
    // and inside the second reads 1.
    ++m_nFrames;
}

void GameFrame::SingletonBeforeUpdate(float fElapseTime, float fCurTime) {
    // The argument order turns round here: this class takes the elapsed time first, its callees
    // the current time. Both are floats, so the compiler would accept a swapped pair without a
    // word.
    SingletonManager::GetInstance().SingletonsBeforeUpdate(fCurTime, fElapseTime);
    // After every registered manager's before-update, so the screen pick of
    // this frame is current when the mouse callbacks run.
    InputMgr::Update(fCurTime, fElapseTime);
}

void GameFrame::SingletonUpdate(float fElapseTime, float fCurTime) {
    SingletonManager::GetInstance().SingletonsUpdate(fCurTime, fElapseTime);
    UIUpdate::Instance().Update(fCurTime, fElapseTime);
    // Takes the elapsed time alone, unlike its neighbours.
    BackDownLoadMgr::Instance().CheckBackDownLoad(fElapseTime);
    // The toolkit's own frame: the fingers' presses, drags and clicks, the
    // widgets' listeners (hold timers), then the tweens.
    platform::UIEventSystem::ProcessTouches();
    platform::UIEventSystem::Tick(fElapseTime);
    platform::Tweens::Update(fElapseTime);
    platform::NamedTweens::Update(fElapseTime);
}

void GameFrame::SingletonAfterUpdate(float fElapseTime, float fCurTime) {
    SingletonManager::GetInstance().SingletonAfterUpdate(fCurTime, fElapseTime);
    // Costly: only while a map loads.
    if (GameMain::GetInstance().GetGameState() == eGameState::eLoading)
        ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
}

void GameFrame::WaitForNextFrame(std::chrono::steady_clock::time_point due) {
    // The lookup by name only tests for registration; the result is not used otherwise. A due time
    // already past makes sleep_until return at once, so a late frame is not delayed further. The 0
    // is the same connection index that the quit sequence closes.
    if (SingletonManager::GetInstance().GetSingleton("GameMain")) NetworkUtility::RecvUntil(0, due);
    else std::this_thread::sleep_until(due);
}

void GameFrame::OnApplicationQuit() {
    DebugCustom::LogWarning("ExitGame---OnApplicationQuit");
    // Must come first: it reads the role, which ReleaseResource drops, and it saves while
    // connection 0 is still open.
    SendExitMsg();
    NetworkUtility::Close(0);
    ReleaseResource();
}

void GameFrame::SendExitMsg() {
    // The next login starts where the role stands; on a fight map the role
    // keeps the map and position of its last flight instead.
    if (const std::shared_ptr<CMainRole> role = GameMain::m_GameMainPlayer) {
        // The current map and the position are read together and stored in one call. A map id of 0
        // or less means there is no map to record, and the role keeps the place it had.
        const int32_t nMapID = GameLogicManager::GetInstance().m_nCurMapID;
        const platform::Vector3 pos = role->GetPos();
        if (nMapID > 0) role->ChangeMapIDAndPos(nMapID, pos.x, pos.y, pos.z);
    }
    // After the place is stored, so that the save can include it. It runs without a role as well.
    UIUpdate::Instance().ExitSave();
}

void GameFrame::ReleaseResource() {
    GameData::GetInstance();
    // The world is cleaned while the input managers and the resources still exist. The static role
    // pointer is dropped next; a copy held elsewhere would still keep the role alive.
    GameMain::GetInstance().Clean(false);
    GameMain::m_GameMainPlayer.reset();
    SingletonManager& registry = SingletonManager::GetInstance();
    HotKeyManager::GetInstance().Destroy();
    MouseStateManager::GetInstance().Destroy();
    registry.RemoveSingleton("MouseMgr");
    registry.RemoveSingleton("KeyMgr");
    // Comes after the world, the role and the input managers have gone, since those may still hold
    // loaded resources.
    ResourceManagerFactory::UnLoadAll(true);
    registry.RemoveSingleton("PhotoStage");
    // Logged last, so the list shows what is still held after everything above has been released.
    DebugCustom::LogWarning("Res Unloaded :" + ResourceManagerFactory::PrintUnLoadResources());
}

void GameFrame::OnApplicationPause(bool bPause) { CServerTime::Instance().GamePause(bPause); }

bool GameFrame::isLandLoadCompleted() const { return GameMain::GetInstance().IsWorldLoadComplete(); }

bool GameFrame::StartConnectToGate(const std::string& strIP, int32_t nPort) {
    // Only keeps the address. The result is the global connection flag as it stands at this
    // moment, not the outcome of an attempt made here.
    m_szDstIP = strIP;
    m_iPort = nPort;
    DebugCustom::Log("begin StartConnectToGate ");
    return CGlobalVariables::g_bConnectSuccFlag;
}

bool GameFrame::login2LoginServer(const std::string& strUserName, const std::string& strPassword, bool bSoftKeyboard) {
    (void)bSoftKeyboard;
    m_dwGatePort = 0;
    return !strUserName.empty() && !strPassword.empty();
}

void GameFrame::ConnectGateServer(int32_t nServerID, const std::string& strIP, int32_t nPort, int32_t nIndex) {
    // An empty address changes nothing: no connection is tried and the remembered gate stays.
    // Otherwise the same address and port fill both pairs of the call, and the gate is remembered
    // without waiting for a result.
    if (strIP.empty()) return;
    NetworkUtility::ConnectServer(strIP, nPort, strIP, nPort, nIndex);
    m_szGateIPaddr = strIP;
    m_dwGatePort = nPort;
    m_dwGateIP = nServerID;
}

// Matches the extern template declaration in the header: the singleton's members are compiled here
// once, and the files that include the header link to them.
template class StaticInstance<GameFrame>;

}  // namespace tolvane
