#include "frame/Game.h"

#include "account/LoginNet.h"
#include "account/Purchase.h"
#include "account/SystemSettingLogic.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "frame/FrameHooks.h"
#include "frame/GameData.h"
#include "frame/GameFrame.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "frame/Skin.h"
#include "net/MsgMgrInstance.h"
#include "platform/Application.h"
#include "platform/NavMesh.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "resources/DataPackResources.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/Launcher.h"
#include "resources/ResourceAsync.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/Scene.h"

namespace tolvane {

namespace {

constexpr double kRoutineStep = 0.1;  // seconds between resumptions of the start-up routines
constexpr double kRepeatPeriod = 15.0;
// The platform number the boot object gives the frame driver: the engine's
// number of the Android platform, which selects the file-server folder.
constexpr int32_t kBootPlatformNumber = 11;

bool CsvListLoadedNotParsed() { return CSVListResource::ResLoaded() && !CSVListResource::ResParsed(); }

}  // namespace

Game::~Game() {
    auto& routines = platform::RoutineScheduler::GetInstance();
    for (platform::RoutineHandle handle : {m_CsvRoutine, m_UIRoutine, m_ProgressRoutine})
        if (handle) routines.Stop(handle);
    for (platform::RoutineHandle handle : m_RepeatJobs) routines.Stop(handle);
    // The common logic may outlive this component: it must not call back
    // into it.
    if (LogicCommon::HasInstance()) LogicCommon::Instance().m_CallbackRepeat = nullptr;
}

stChangeLandInfo Game::BuildChangeLandInfo() const {
    stChangeLandInfo info;
    info.m_uSceneID = 404;
    info.m_x = 100;
    info.m_y = 100;
    info.m_iMoveSpeed = 5;
    info.m_iLV = 1;
    info.m_iProfessional = 1;
    info.m_iSex = 1;
    info.m_bLocalVersion = m_bLocalVersion;
    info.m_bLoadRawResource = platform::Application::IsPhone() ? false : m_bLoadRawResource;
    info.m_bLoadLocalBundle = m_bLoadFromLocalBundle;
    info.m_bDebugMoney = m_bDebugMoney;
    info.m_strPlatformLoadPath = "jar:file://" + platform::Application::dataPath() + "!/assets/";
    // The start-up record logs nothing of its own.
    info.m_bLogState = false;
    info.m_bLogAction = false;
    info.m_bShowFPS = false;
    info.m_bLogFile = false;
    info.m_bLogLua = false;
    return info;
}

void Game::Awake() {
    LogicCommon& logic = LogicCommon::Instance();
    logic.m_CallbackClipBoard = [](const std::string& text) { platform::SetClipboardText(text); };
    logic.m_CallbackRepeat = [this] { CallBackRepeat(); };

    SystemSettingLogic::ReadProfileCommand();

    MsgMgrInstance::PlatForm = PLTType;
    MsgMgrInstance::s_strAutoServerHost = AutoServer;
    MsgMgrInstance::s_strAutoServerIP = AutoServerIP;
    MsgMgrInstance::s_nAutoServerPort = AutoServerPort;
    Skin::bIgnoreSkin = m_bIgnoreSkin;
    LogicCommon::bAlwaysSkin = m_bAlwaysSkin;
    CommonDefine::m_bComCore1 = m_bComCoreStep;
    LogicCommon::NotExploreMap = NotExploreMap;
    LogicCommon::m_bOpenRc = bOpenCh;
    LogicCommon::m_bOpenCreateGift = bOpenCreateGift;
    LogicCommon::m_bOpenSideBarReward = bOpenSideBarReward;
    QuonSdk::g_platform = PlatformType;
    QuonSdk::AdvtisePlatform = AdvPlatform;
    Purchase::CreatePlatformObjects(hasGameObject() ? &gameObject() : nullptr);

    CallBackRepeat();
    platform::Screen::sleepTimeout = platform::Screen::kNeverSleep;

    if (!m_bLocalVersion && hasGameObject())
        GameMain::GetInstance().UseChannelSDK_SetMainOBJ(gameObject().shared_from_this());

    if (m_UICamera) {
        m_nOldHeight = platform::Screen::height;
        m_nOldWidth = platform::Screen::width;
    }

    if (m_bDebugMoney) LoginNet::GetInstance().SetLoginParameter(LoginParameter);

    const stChangeLandInfo info = BuildChangeLandInfo();
    if (platform::Application::IsPhone()) m_bLoadRawResource = false;
    if (m_bLoadRawResource) UseFakeURL = false;

    GameFrame::GetInstance().InitGameMain(kBootPlatformNumber, "", 0, FileServer, FilerServerIP, FileServerPort,
                                          strProjectName, info, true, true, m_bResServerUseURL, m_bDownloadScene,
                                          UseFakeURL, MainVersionFakeURL);

    DebugCustom::EnableLog = bOpenDebugLog;
    DebugCustom::EnableLogError = bOpenDebugError;
    DebugCustom::EnableLogWarn = bOpenDebugWarn;

#if defined(TOLVANE_DEV_TOOLS)
    if (const auto& addEditorGlobals = FrameHooks::Get().AddEditorGlobals; addEditorGlobals && hasGameObject())
        addEditorGlobals(gameObject());
#endif

    // The pump of the asynchronously delivered resources (the bone sets).
    if (hasGameObject() && !gameObject().GetComponent<ResourceAsync>())
        gameObject().AddComponent<ResourceAsync>().Start(platform::RoutineScheduler::GetInstance());

    if (const auto object = platform::SceneObjects::Find(GameData::GameMainLightName))
        if (auto* light = object->GetComponent<platform::Light>())
            GlobleConfig::s_MainLight = platform::LightHandle(*light);
}

void Game::Start() {
    GameFrame::GetInstance().InitGameNecessaryData();
    GameLaunch::GetInstance().OnStartLauncher();
    auto& routines = platform::RoutineScheduler::GetInstance();
    m_CsvRoutine = routines.Start(OptimizeCSVLoad());
    m_UIRoutine = routines.Start(OptimizeUILoad());
    m_ProgressRoutine = routines.Start(UILoadAnim());
}

void Game::StopRoutine(platform::RoutineHandle& handle) {
    if (!handle) return;
    platform::RoutineScheduler::GetInstance().Stop(handle);
    handle = {};
}

void Game::Update() {
    // Once a stage has taken the parsed list the routine has nothing left to
    // hand on.
    if (CSVListResource::ResParsed() && GlobleConfig::m_bInitCsvOk) StopRoutine(m_CsvRoutine);
    if (GameLaunch::UILoadStep >= 3) {
        StopRoutine(m_UIRoutine);
        // The routine may have drawn its step over the launch's full bar in
        // the frame the launch ended: the bar is left full.
        if (m_ProgressRoutine) {
            StopRoutine(m_ProgressRoutine);
            GameLaunch::ShowLaunchFinished();
        }
    }
    const platform::Time& time = platform::Time::GetInstance();
    GameLaunch::GetInstance().CheckStageTimeOut(static_cast<float>(time.realtimeSinceStartup));
    GameFrame::GetInstance().Update(time.unscaledDeltaTime, time.realtimeSinceStartup);
    UpdateCameraOrthographicSize();
}

void Game::UpdateCameraOrthographicSize() {
    if (!m_UICamera || m_nOldHeight < 1 || m_nOldWidth < 1) return;
    const int32_t height = platform::Screen::height;
    const int32_t width = platform::Screen::width;
    if (height == m_nOldHeight && width == m_nOldWidth) return;
    // A screen without a side has no aspect to follow.
    if (height < 1 || width < 1) return;
    m_nOldHeight = height;
    m_nOldWidth = width;
    // The UI is laid out for 9:16; a narrower screen widens the view so that
    // nothing is cut off at the sides.
    m_UICamera->orthographicSize = 1.0f;
    const float a = 0.5625f / (static_cast<float>(width) / static_cast<float>(height));
    if (a >= 1.0f) m_UICamera->orthographicSize = a;
}

void Game::OnApplicationQuit() {
    // The navigation service keeps the scene's mesh beyond the scene itself:
    // it is handed back first, before the world is torn down.
    platform::NavMesh::RemoveNavMeshData(Scene::GetNavInstance());
    LogicCommon::Instance().Info("quit");
    GameFrame::GetInstance().OnApplicationQuit();
    DebugCustom::Log("Analyst: OnApplicationQuit");
}

void Game::OnApplicationFocus(bool bFocus) {
    GameFrame::GetInstance().OnApplicationFocus(bFocus);
    DebugCustom::Log("Analyst: OnApplicationFocus");
}

void Game::OnApplicationPause(bool bPause) {
    GameFrame::GetInstance().OnApplicationPause(bPause);
    DebugCustom::Log("Analyst: OnApplicationPause");
}

void Game::CallBackRepeat() {
    Repeat();
    m_RepeatJobs.push_back(
        platform::RoutineScheduler::GetInstance().InvokeRepeating([this] { Repeat(); }, kRepeatPeriod, kRepeatPeriod));
}

void Game::Repeat() { LogicCommon::Instance().Info("ping"); }

platform::Routine Game::OptimizeCSVLoad() {
    for (;;) {
        co_await platform::WaitSeconds{kRoutineStep};
        // A list whose callback ran before it was parsed: once it is parsed
        // it goes to the stage still waiting for it (a stage that took the
        // list has set m_bInitCsvOk). The list's own arrival flag is never
        // set, so the list is looked for in its manager instead.
        if (GlobleConfig::m_bInitCsvOk) continue;
        const auto info = Launcher::GetConfigRes_Local(GlobleConfig_IP::s_CsvPackFile, eRT_CsvList);
        ResourceManager* manager = ResourceManagerFactory::GetManager(info->iType);
        const std::shared_ptr<Resource> list = manager ? manager->GetResourceRef(*info) : nullptr;
        if (!list || !CSVListResource::ResParsed()) continue;
        if (GlobleConfig::IsLoadResourceFromHttp()) {
            Launcher::Instance().OnResInfoLoaded2(*list);
        } else {
            GameLaunch::GetInstance().OnIniResLoaded_Sixth(*list);
        }
        co_return;
    }
}

platform::Routine Game::OptimizeUILoad() {
    GameLaunch& launch = GameLaunch::GetInstance();
    for (;;) {
        co_await platform::WaitSeconds{kRoutineStep};
        const int32_t step = GameLaunch::UILoadStep;
        if (step == 1) {
            launch.OnFirstRes_UILoaded1();
        } else if (step == 2) {
            launch.OnFirstRes_UILoaded2();
        } else if (step > 2) {
            co_return;
        }
    }
}

platform::Routine Game::UILoadAnim() {
    constexpr int32_t kUISteps = 60;
    constexpr int32_t kCsvSteps = 30;
    // The CSV phase may take up to 50 steps of a span divided into 30, so the
    // bar can run up to two thirds of that span past the configuration
    // stage's percent.
    constexpr int32_t kCsvMaxCounter = 49;
    int32_t nUIStep = 0;
    int32_t nCsvStep = 0;
    for (;;) {
        co_await platform::WaitSeconds{kRoutineStep};
        GameLaunch& launch = GameLaunch::GetInstance();
        if (CsvListLoadedNotParsed() && nCsvStep <= kCsvMaxCounter) {
            ++nCsvStep;
            launch.CalcLoadPercent(eResLoadStage_Cfg, eResLoadStage_Quest, nCsvStep, kCsvSteps);
        } else if (GameLaunch::UILoadStep >= 0 && nUIStep < kUISteps) {
            ++nUIStep;
            launch.CalcLoadPercent(eResLoadStage_UI, eResLoadStage_Other_Objects, nUIStep, kUISteps);
        } else if (nUIStep >= kUISteps && GameLaunch::UILoadStep > 2) {
            co_return;
        }
    }
}

}  // namespace tolvane
