/*
 * Carries the game from the start of the launcher to the moment it can run. On the local route
 * each stage requests one file and its callback starts the next stage: version, extension file,
 * resource index, tables, XML, then the necessary resources. On the download route the Launcher
 * takes over and comes back through LoadOthers and RunGame. The necessary resources are counted
 * down to one, the main UI, which is loaded last and built in steps tracked by UILoadStep. The
 * last count ends the launch and runs the registered callbacks. Each stage names itself first, so
 * a stalled or failed one can be logged.
 */
#include "frame/GameLaunch.h"

#include "account/Purchase.h"
#include "character/LogicCommon.h"
#include "character/TableCommon.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "frame/Skin.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "resources/AssetDependenceResource.h"
#include "resources/DataPackResources.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherCfg.h"
#include "resources/LauncherLog.h"
#include "resources/MainVersionResource.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TypedAssetResources.h"
#include "resources/VersionResource.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/CookData.h"
#include "scene/ShaderManager.h"
#include "scene/StateMachinesResouceManager.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "settings/GameXMLMgr.h"
#include "tables/CDiamondTable.h"
#include "tables/CNecessaryResTable.h"
#include "tables/CPreloadResourceTable.h"
#include "ui/CenterEffectUI.h"
#include "ui/UIGameMainUI.h"
#include "world/GameLogicManager.h"

namespace tolvane {

// Progress of the main UI: -1 before it is requested, 0 requested, 1 loaded, 2 its view reported
// complete, 3 counted as done.
int32_t GameLaunch::UILoadStep = -1;

// Resource ids of shared effects, filled by SetEffectId as each effect's resource arrives. 0 means
// not loaded yet, or loaded without an index entry.
uint32_t ShowId::Player_Replace_Effect = 0;
uint32_t ShowId::Mouse_Show_Target_Effect = 0;
uint32_t ShowId::Mouse_Show_Target_EffectEnemy = 0;
uint32_t ShowId::Mouse_Show_Target_Task = 0;
uint32_t ShowId::TaskComplete_Effect = 0;
uint32_t ShowId::TaskAccept_Effect = 0;
uint32_t ShowId::TaskReceive_Effect = 0;
uint32_t ShowId::SectsTaskComplete_Effect = 0;
uint32_t ShowId::SectsTaskAccept_Effect = 0;
uint32_t ShowId::SectsTaskReceive_Effect = 0;
uint32_t ShowId::SlideTaskAccept_Effect = 0;

// Works from a list of addresses, so a new id has to be added here as well or it would keep its
// value across a reset.
void ShowId::Reset() {
    for (uint32_t* id :
         {&Player_Replace_Effect, &Mouse_Show_Target_Effect, &Mouse_Show_Target_EffectEnemy, &Mouse_Show_Target_Task,
          &TaskComplete_Effect, &TaskAccept_Effect, &TaskReceive_Effect, &SectsTaskComplete_Effect,
          &SectsTaskAccept_Effect, &SectsTaskReceive_Effect, &SlideTaskAccept_Effect})
        *id = 0;
}

void GameLaunch::ResetStatics() {
    UILoadStep = -1;
    ShowId::Reset();
}

namespace {

using G = GlobleConfig_IP;

// Exists for its initialiser, which registers the reset while the program's static objects are
// being set up.
const bool kResetGameLaunch = platform::RegisterProcessReset(&GameLaunch::ResetStatics);

const char* const kMainUIName = "ui_game_main";
// Seconds after the first connection check from which the warning may show.
constexpr float kNetWarnDelay = 9.0f;

// Searches the scene until the object turns up, then answers from the field. A failed search is
// not remembered, so an object added later is still found. The field shares ownership and keeps
// the object alive.
std::shared_ptr<platform::GameObject> FindOnce(std::shared_ptr<platform::GameObject>& field, const char* name) {
    if (!field) field = platform::SceneObjects::Find(name);
    return field;
}

}  // namespace

// ---- Stage plumbing --------------------------------------------------------------

std::shared_ptr<ResInfo> GameLaunch::LocalEntry(const std::string& strName, ResType eType, bool bFake) {
    auto info = Launcher::GetConfigRes_Local(strName, eType);
    // Raw resources keep the entry's own address. Otherwise bFake replaces it by the plain name,
    // or by the configured address when fake addresses are in use. Those come from the main
    // version data, so that file has to be loaded before any other is asked for with bFake; it is
    // itself excluded from the lookup.
    if (bFake && !GlobleConfig::IsLoadRawResource()) {
        info->strUrl = strName;
        if (G::m_bUseFakeURL && strName != G::m_strMainVerInfo)
            info->strUrl = MainVersionResource::GetCfgFakeURL(strName);
    }
    return info;
}

void GameLaunch::Waiting(const char* stage) {
    m_strWaitingStage = stage;
    // Negative means the clock has not started: this method is given no time, so the next
    // CheckStageTimeOut notes it.
    m_fWaitingSince = -1.0f;
    m_bTimeOutLogged = false;
}

void GameLaunch::Request(const char* stage, const std::shared_ptr<ResInfo>& info, void (GameLaunch::*step)(Resource&)) {
    // The stage is named before the load is started. If the callback ran within the call and named
    // the next stage, naming this one afterwards would overwrite it.
    Waiting(stage);
    // The callback holds only the step and fetches the singleton when the answer comes. A failure
    // that stops the launch skips the step, and with it every later stage of the chain.
    ResourceManagerFactory::LoadResource(info, [step](Resource& res) {
        GameLaunch& launch = GameLaunch::GetInstance();
        if (!launch.StoppedByFailure(res)) (launch.*step)(res);
    });
}

void GameLaunch::CheckStageTimeOut(float fRealTime) {
    // An empty stage name means that nothing is awaited, as after ContinueRunGame. One message per
    // stage is enough, so a logged stage is passed over until Waiting names another.
    if (m_strWaitingStage.empty() || m_bTimeOutLogged) return;
    // The first check after Waiting only notes the time, so the limit counts from that check. If
    // it comes at 100 s, the message follows at the first check at or after 100 s plus
    // kStageTimeOut.
    if (m_fWaitingSince < 0.0f) {
        m_fWaitingSince = fRealTime;
        return;
    }
    if (fRealTime - m_fWaitingSince < kStageTimeOut) return;
    m_bTimeOutLogged = true;
    DebugCustom::LogError("launch stage " + m_strWaitingStage + " got no answer within " +
                          IntToString(static_cast<int32_t>(kStageTimeOut)) + " s");
}

bool GameLaunch::StoppedByFailure(Resource& res) {
    // From the file server a failed file goes on as failed; a file of the
    // installed package that cannot be read stops the launch where it is.
    if (!res.IsFailed() || GlobleConfig::IsLoadResourceFromHttp()) return false;
    DebugCustom::LogError("launch stage " + m_strWaitingStage + " stopped: " + res.GetFullUrl() + " did not load");
    // Marks the stage as reported, so the time-out check does not log a second error for the same
    // stop.
    m_bTimeOutLogged = true;
    m_bStopped = true;
    return true;
}

void GameLaunch::ShowStage(eResLoadStage eStage) { GameMain::GetInstance().SetLoadInfo(eStage); }

// ---- The chain -----------------------------------------------------------------

void GameLaunch::OnStartLauncher() {
    LogicCommon::Instance().Info("StartLauncher");
    // Cleared so that a launch started again does not carry the stop of an earlier one.
    m_bStopped = false;
    // When the check of the resources fails, the launch switches to the files of the local
    // package. Raw resources are not checked at all.
    if (!GlobleConfig::IsLoadRawResource() && !LogicCommon::VerifyResource())
        GlobleConfig::m_bLoadResourceFromLocalPackage = true;
    GlobleConfig::m_bLauncher = true;
    if (GlobleConfig::IsLoadResourceFromHttp()) {
        // The downloading launcher calls LoadOthers and RunGame.
        Waiting("Launcher.OnLaunch");
        Launcher::Instance().OnLaunch();
        return;
    }
    // Raw resources need no version file and enter the chain one stage later.
    if (GlobleConfig::IsLoadRawResource()) {
        LoadedUtilitesExtend();
    } else {
        StartLoadData_MainVersion();
    }
}

void GameLaunch::StartLoadData_MainVersion() {
    auto info = LocalEntry(G::m_strMainVerInfo, eRT_MainVersionInfo, false);
    // The version file is asked for with bFake false and gets its own fake address here, because
    // the table that LocalEntry would consult is filled from this very file.
    if (!GlobleConfig::IsLoadRawResource() && G::m_bUseFakeURL) info->strUrl = G::m_strFakeMainVerURL;
    Waiting("StartLoadData_MainVersion");
    ResourceManagerFactory::LoadResource(info, [](Resource& res) {
        GameLaunch& launch = GameLaunch::GetInstance();
        if (!launch.StoppedByFailure(res)) launch.LoadedUtilitesExtend();
    });
}

void GameLaunch::LoadedUtilitesExtend() {
    ShowStage(eResLoadStage_ResInfo);
    Waiting("LoadedUtilitesExtend");
    ResourceManagerFactory::LoadResource(LocalEntry(G::s_UtilitesExtendFile, eRT_UtilitesExtend, true),
                                         [](Resource& res) {
                                             GameLaunch& launch = GameLaunch::GetInstance();
                                             if (!launch.StoppedByFailure(res)) launch.OnUtilitesExtendLoaded();
                                         });
}

void GameLaunch::OnUtilitesExtendLoaded() {
    // Done before the index is requested, so every later stage runs with the metadata already
    // loaded.
    Launcher::Instance().LoadMetadataForAOTAssemblies();
    OnPatchFinished_Fourth();
}

void GameLaunch::OnPatchFinished_Fourth() {
    ShowStage(eResLoadStage_ResInfo);
    Request("OnPatchFinished_Fourth", LocalEntry(G::s_ResInfoFile, eRT_ResInfos, true), &GameLaunch::OnResInfoLoaded);
}

void GameLaunch::OnResInfoLoaded(Resource& res) {
    (void)res;
    OnResInfoLoaded_Fifth();
}

void GameLaunch::OnResInfoLoaded_Fifth() {
    DebugCustom::Log("Table version = " + IntToString(VersionResource::m_iCsvVersion) +
                     ",Res Version = " + IntToString(VersionResource::m_iResVersion));
    Request("OnResInfoLoaded_Fifth", LocalEntry(G::s_CsvPackFile, eRT_CsvList, true),
            &GameLaunch::OnIniResLoaded_Sixth);
}

void GameLaunch::OnIniResLoaded_Sixth(Resource& res) {
    (void)res;
    // The answer alone is not enough: the tables must have been parsed too. If not, the chain ends
    // here under a stage name of its own, which the time-out check will report.
    if (!CSVListResource::ResParsed()) {
        Waiting("OnIniResLoaded_Sixth");
        return;
    }
    GlobleConfig::m_bInitCsvOk = true;
    OnTableListLoaded_Seventh();
}

void GameLaunch::OnTableListLoaded_Seventh() {
    Request("OnTableListLoaded_Seventh", LocalEntry(G::s_XMLPackFile, eRT_XMLRes, true),
            &GameLaunch::OnTableListLoaded_Eighth);
}

void GameLaunch::OnTableListLoaded_Eighth(Resource& res) {
    (void)res;
    OnTableListLoaded_LuaScript();
}

void GameLaunch::OnTableListLoaded_LuaScript() {
    // The dependence list comes out of the XML pack loaded one stage earlier. If the pack has no
    // such file, an empty text is passed on and the launch continues.
    const std::string* depend = GameXMLMgr::Instance().GetFileEx("ResDepend.xml");
    AssetDependenceResource::LoadResDepend(depend ? *depend : std::string());
    OnTableListLoaded_End();
}

void GameLaunch::OnTableListLoaded_End() {
    ShowStage(eResLoadStage_Other);
    LoadOthers();
    GlobleConfig::m_bInitCsvOk = true;
    GlobleConfig::m_bInitResOk = true;
}

// Both routes meet here: the local chain calls it from its last stage, the downloading launcher
// calls it directly. The tables must be parsed by then, since the necessary resources are read
// from one of them. The preload data is parsed only if its table exists.
void GameLaunch::LoadOthers() {
    GameData::GetInstance().ReadAllScenesData();
    LoadNecessaryResources();
    if (CPreloadResourceTable::Instance()) TableCommon::ParseData();
}

void GameLaunch::LoadPurchaseItems() {
    // The store side learns every diamond pack the recharge shop may sell,
    // in the table's order.
    Purchase* purchase = Purchase::GetPurchaseObject();
    const CDiamondTable* diamonds = CDiamondTable::Instance();
    // Without a store object or a diamond table there is nothing to register, and the launch goes
    // on.
    if (!purchase || !diamonds) return;
    for (const auto& pack : diamonds->GetList())
        if (pack) purchase->AddProduct(pack->m_strSendString);
}

void GameLaunch::LoadNecessaryResources() {
    LoadPurchaseItems();
    const CNecessaryResTable* table = CNecessaryResTable::Instance();
    // Without the table nothing can be requested or counted, so the launch stays at this stage and
    // the time-out check reports it.
    if (!table) {
        DebugCustom::LogError("failed to load necessary table");
        Waiting("LoadNecessaryResources");
        return;
    }
    const int32_t rows = static_cast<int32_t>(table->GetList().size());
    // Set to the full number of rows before the first request, so an early answer cannot bring the
    // count to its end. Example: 5 rows, one of them the main UI and one absent from the index.
    // The absent row makes it 4, three loads bring it to 1, which requests the main UI, and
    // OnFirstRes_UILoaded2 brings it to 0.
    m_iNecessaryCount = rows;
    m_iNecessaryTotalCount = rows;
    Waiting("OnFirstResLoaded");
    // Counts real requests only. If there was at least one, its count-down asks for the main UI,
    // and asking here too would load it twice.
    int32_t requested = 0;
    for (const auto& row : table->GetList()) {
        const auto info = ResInfosResource::GetResInfo(row->m_strName, true);
        if (!info) {
            DebugCustom::LogError("必备资源不存在，名字：" + row->m_strName);
            // From a damaged index it may be one of the entries lost: the
            // game would run on without a resource it cannot do without.
            if (const int32_t nLost = ResInfosResource::UnreadableEntries(); nLost > 0) {
                DebugCustom::LogError("the launch stops: the necessary resource " + row->m_strName +
                                      " is in no readable entry of the resource index (" + IntToString(nLost) +
                                      " of its entries could not be read)");
                m_bStopped = true;
                return;
            }
            // Counted as done, so that the main UI is still requested and
            // login opens without the missing resource.
            --m_iNecessaryCount;
            continue;
        }
        // The main UI is passed over but stays in the count. It is the last 1 that
        // OnFirstResLoaded waits for. The test looks for the name inside the address, not for an
        // equal entry name.
        if (info->strUrl.find(kMainUIName) != std::string::npos) continue;
        LoadNecessaryResource(info);
        ++requested;
    }
    // Nothing but the main UI is left to load: no other count-down will ask
    // for it, so it is asked for here.
    if (requested == 0 && m_iNecessaryCount == 1) RequestMainUI();
}

void GameLaunch::RequestMainUI() {
    // Set before the load, since the answer moves the step on to 1; set afterwards it would undo
    // that. If the index has no main UI, the step stays at 0, the count stays at 1, and only the
    // log tells.
    UILoadStep = 0;
    if (const auto info = ResInfosResource::GetResInfo(kMainUIName, true)) {
        // Has to be set on the entry before it is handed to the loader.
        info->m_bAsyncLoadAsset = true;
        Waiting("ui_game_main");
        LoadNecessaryResource(info);
    } else {
        // Built in place: GCC 12 at -O2 takes the literal-plus-name
        // temporary for an overrun.
        std::string line = "必备资源不存在，名字：";
        line += kMainUIName;
        DebugCustom::LogError(line);
    }
}

void GameLaunch::LoadNecessaryResource(const std::shared_ptr<ResInfo>& info) {
    if (!info) return;
    // An entry marked for download only would not give the game its asset, so the mark is taken
    // off for this load.
    if (info->bOnlyDownload) {
        info->bOnlyDownload = false;
        info->nCacheflags = 2;
    } else if (GlobleConfig::IsLoadResourceFromHttp() && Launcher::Instance().m_nPatchVer == 1) {
        // The server part is put in front here, and bNeedAppendURL is cleared to say the address
        // is already complete. The entry itself is changed, so it must pass here once: a second
        // pass would put strResURL in front again.
        info->strUrl = LauncherCfg::Instance().m_LauncherINI.strResURL + info->strUrl;
        info->bNeedAppendURL = false;
    }
    ResourceManagerFactory::LoadResource(info, [](Resource& res) {
        GameLaunch& launch = GameLaunch::GetInstance();
        if (!launch.StoppedByFailure(res)) launch.OnFirstResLoadCallBack(res);
    });
}

// The handler of each necessary resource by its entry name, compared
// exactly, in this order; any other name goes to OnFirstRes_NotFind.
std::vector<GameLaunch::NecessaryHandler> GameLaunch::NecessaryHandlers() {
    // Built per call: the package names are settings.
    return {
        {kMainUIName, &GameLaunch::OnFirstRes_UILoaded},
        {GlobleConfig::s_strMaterialsResName, &GameLaunch::OnFirstRes_MaterialsLoaded},
        {GlobleConfig::s_strAnimationsResName, &GameLaunch::OnFirstRes_AnimationsLoaded},
        {GlobleConfig::s_strSceneAnimationResName, &GameLaunch::OnFirstRes_SceneAnimationsLoaded},
        {GlobleConfig::s_strCutSceneResName, &GameLaunch::OnFirstRes_CutSceneLoaded},
        {"vfx_playerborn", &GameLaunch::OnFirstRes_PlayerReplaceEffectLoaded},
        {"vfx_jiantoudianji01", &GameLaunch::OnFirstRes_MouseNoCanMoveTargetEffectLoaded},
        {"vfx_guangquan01", &GameLaunch::OnFirstRes_MouseShowTargetEffectLoaded},
        {"vfx_guangquan05", &GameLaunch::OnFirstRes_MouseShowTargetTaskEffectLoaded},
        {"vfx_guangquan02", &GameLaunch::OnFirstRes_MouseShowTargetEnemyEffectLoaded},
        {"vfx_task_main1", &GameLaunch::OnFirstRes_TaskAcceptEffectLoaded},
        {"vfx_task_main2", &GameLaunch::OnFirstRes_TaskSlideAcceptEffectLoaded},
        {"vfx_wenhao02", &GameLaunch::OnFirstRes_TaskCompleteEffectLoaded},
        {"vfx_wenhao01", &GameLaunch::OnFirstRes_TaskReceiveEffectLoaded},
        {"vfx_task_side1", &GameLaunch::OnFirstRes_SectsTaskAcceptEffectLoaded},
        {"vfx_wenhaoex02", &GameLaunch::OnFirstRes_SectsTaskCompleteEffectLoaded},
        {"vfx_wenhaoex01", &GameLaunch::OnFirstRes_SectsTaskReceiveEffectLoaded},
        {"ctr_animatorcfg_package", &GameLaunch::OnFirstRes_AnimatorCtrCfgLoaded},
        {"cook_meshcook_package", &GameLaunch::OnFirstRes_MeshCookDataLoaded},
        {"statemachines_package", &GameLaunch::OnFirstRes_StateMachinesLoaded},
        {"ui_editor", &GameLaunch::OnFirstRes_UIEditorLoaded},
        {"mdl_scene-002", &GameLaunch::OnFirstRes_SelectPlayerBgLoaded},
        {"ltm_002", &GameLaunch::OnFirstRes_SelectPlayerLightMapLoaded},
        {"ltm_100_401_time2", &GameLaunch::OnFirstRes_WineHouseLightMapLoaded},
        {"mdl_scene-001", &GameLaunch::OnFirstRes_LoginPlayerBgLoaded},
        {"ltm_001", &GameLaunch::OnFirstRes_LoginPlayerLightMapLoaded},
    };
}

// Finds the handler by the entry's name; the first match wins. A resource without an entry has an
// empty name. Each handler passes its resource to OnFirstResLoaded once, except the main UI's,
// which is counted later by OnFirstRes_UILoaded2; a new handler that forgets this would leave the
// count above zero and the launch unfinished.
void GameLaunch::OnFirstResLoadCallBack(Resource& res) {
    const std::string name = res.m_resInfo ? res.m_resInfo->strName : std::string();
    for (const NecessaryHandler& handler : NecessaryHandlers()) {
        if (name == handler.name) {
            (this->*handler.handle)(res);
            return;
        }
    }
    OnFirstRes_NotFind(res);
}

void GameLaunch::OnFirstRes_UILoaded(Resource& res) {
    // Kept because the UI steps run after this callback has returned. The resource is not counted
    // yet: that would end the launch before the main UI is built.
    resource = res.shared_from_this();
    UILoadStep = 1;
}

void GameLaunch::OnFirstRes_MaterialsLoaded(Resource& res) {
    // The manager gets its materials before the resource is counted, since the count may go on to
    // later launch steps. The handlers below keep the same order.
    ShaderManager::GetInstance().OnMaterialsLoaded(res.shared_from_this());
    OnFirstResLoaded(res);
}

// Their managers keep what they loaded; the animation clips and the scene
// backgrounds need nothing more. The scene-animation and cut-scene managers
// read their templates from their packs.
void GameLaunch::OnFirstRes_AnimationsLoaded(Resource& res) { OnFirstResLoaded(res); }
void GameLaunch::OnFirstRes_SceneAnimationsLoaded(Resource& res) {
    GameSceneAnimationMgr::Instance().OnResourceLoaded(res);
    OnFirstResLoaded(res);
}
void GameLaunch::OnFirstRes_CutSceneLoaded(Resource& res) {
    CutSceneMgr::Instance().OnResourceLoaded(res);
    OnFirstResLoaded(res);
}
void GameLaunch::OnFirstRes_MouseNoCanMoveTargetEffectLoaded(Resource& res) { OnFirstResLoaded(res); }
void GameLaunch::OnFirstRes_SelectPlayerBgLoaded(Resource& res) { OnFirstResLoaded(res); }
void GameLaunch::OnFirstRes_WineHouseLightMapLoaded(Resource& res) { OnFirstResLoaded(res); }
void GameLaunch::OnFirstRes_LoginPlayerBgLoaded(Resource& res) { OnFirstResLoaded(res); }
void GameLaunch::OnFirstRes_MouseShowTaskEffectLoaded(Resource& res) { OnFirstResLoaded(res); }

// The id is written before the count goes down, so whatever the last count starts already finds
// it.
void GameLaunch::SetEffectId(uint32_t& id, Resource& res) {
    id = res.m_resInfo ? res.m_resInfo->nResID : 0;
    OnFirstResLoaded(res);
}

void GameLaunch::OnFirstRes_PlayerReplaceEffectLoaded(Resource& res) {
    SetEffectId(ShowId::Player_Replace_Effect, res);
}
void GameLaunch::OnFirstRes_MouseShowTargetEffectLoaded(Resource& res) {
    SetEffectId(ShowId::Mouse_Show_Target_Effect, res);
}
void GameLaunch::OnFirstRes_MouseShowTargetTaskEffectLoaded(Resource& res) {
    SetEffectId(ShowId::Mouse_Show_Target_Task, res);
}
void GameLaunch::OnFirstRes_MouseShowTargetEnemyEffectLoaded(Resource& res) {
    SetEffectId(ShowId::Mouse_Show_Target_EffectEnemy, res);
}
void GameLaunch::OnFirstRes_TaskAcceptEffectLoaded(Resource& res) { SetEffectId(ShowId::TaskAccept_Effect, res); }
void GameLaunch::OnFirstRes_TaskSlideAcceptEffectLoaded(Resource& res) {
    SetEffectId(ShowId::SlideTaskAccept_Effect, res);
}
void GameLaunch::OnFirstRes_TaskCompleteEffectLoaded(Resource& res) { SetEffectId(ShowId::TaskComplete_Effect, res); }
void GameLaunch::OnFirstRes_TaskReceiveEffectLoaded(Resource& res) { SetEffectId(ShowId::TaskReceive_Effect, res); }
void GameLaunch::OnFirstRes_SectsTaskAcceptEffectLoaded(Resource& res) {
    SetEffectId(ShowId::SectsTaskAccept_Effect, res);
}
void GameLaunch::OnFirstRes_SectsTaskCompleteEffectLoaded(Resource& res) {
    SetEffectId(ShowId::SectsTaskComplete_Effect, res);
}
void GameLaunch::OnFirstRes_SectsTaskReceiveEffectLoaded(Resource& res) {
    SetEffectId(ShowId::SectsTaskReceive_Effect, res);
}

// The animator descriptions and the bake results are read from their packs
// once; the models made afterwards find them by name.
void GameLaunch::OnFirstRes_AnimatorCtrCfgLoaded(Resource& res) {
    AnimatorControllerHelperManager::GetInstance().OnAnimatorCtrlCfgResLoaded(res.shared_from_this());
    OnFirstResLoaded(res);
}
void GameLaunch::OnFirstRes_MeshCookDataLoaded(Resource& res) {
    MeshCookHelperManager::GetInstance().OnMeshCookLoaded(res.shared_from_this());
    OnFirstResLoaded(res);
}

void GameLaunch::OnFirstRes_StateMachinesLoaded(Resource& res) {
    StateMachinesResouceManager::GetInstance().OnStateMachinesResLoaded(res.shared_from_this());
    OnFirstResLoaded(res);
}

void GameLaunch::OnFirstRes_UIEditorLoaded(Resource& res) {
    GameData& data = GameData::GetInstance();
    // The editor UI is made once and kept in GameData; a second load reuses it. Without a loaded
    // asset none is made, and the resource still counts.
    if (!data.GetGameEditorUI() && res.m_LoadedAsset)
        data.SetGameEditorUI(platform::GameObject::Instantiate(*res.m_LoadedAsset));
    if (const auto& editor = data.GetGameEditorUI()) editor->SetActive(true);
    OnFirstResLoaded(res);
    // The editor stays active only while its resource is counted, then it is hidden.
    if (const auto& editor = data.GetGameEditorUI()) editor->SetActive(false);
}

std::vector<platform::LightmapData> GameLaunch::LightMapRecords(Resource& res) {
    std::vector<platform::LightmapData> records;
    // Any other resource type, or a light map without textures, gives an empty list. Otherwise
    // there is one record per texture in the same order, so a texture's index is also its record's
    // index; the other two maps stay null.
    if (auto* lightMap = dynamic_cast<LightMapResource*>(&res))
        if (const auto& textures = lightMap->GetTex())
            for (const auto& texture : *textures) records.push_back(platform::LightmapData{texture, nullptr, nullptr});
    return records;
}

void GameLaunch::OnFirstRes_SelectPlayerLightMapLoaded(Resource& res) {
    // Replaces the whole set, so an empty result also clears what was there.
    GameData::GetInstance().m_lmDataSet = LightMapRecords(res);
    OnFirstResLoaded(res);
}

void GameLaunch::OnFirstRes_LoginPlayerLightMapLoaded(Resource& res) {
    GameData::GetInstance().m_lmLoginDataSet = LightMapRecords(res);
    OnFirstResLoaded(res);
}

void GameLaunch::OnFirstRes_NotFind(Resource& res) {
    // Counted although no handler knows it: a row added to the table without a handler is logged
    // but does not hold up the launch.
    OnFirstResLoaded(res);
    DebugCustom::LogError("not found res in necessary file " +
                          (res.m_resInfo ? res.m_resInfo->strName : std::string()));
}

void GameLaunch::OnFirstResLoaded(Resource& res) {
    DebugCustom::Log("Load Game Necessary Data " + (res.m_resInfo ? res.m_resInfo->strName : std::string()));
    // The one place where a loaded resource is counted. At 1 only the main UI is left and it is
    // requested; at 0 or below the launch finishes. In between only the loading bar moves. A
    // handler must have finished its own work before it calls this.
    --m_iNecessaryCount;
    if (m_iNecessaryCount <= 0) {
        OnFinishedLoadNecessaryRes();
        return;
    }
    TableCommon::CalcLoadPercent();
    if (m_iNecessaryCount == 1) RequestMainUI();
}

void GameLaunch::OnFinishedLoadNecessaryRes() {
    // On the download route the Launcher is told and decides when to call RunGame; on the local
    // route the game goes on directly.
    if (GlobleConfig::IsLoadResourceFromHttp()) {
        Launcher::Instance().OnFinished();
        return;
    }
    bRunToGameRun = true;
    ContinueRunGame();
}

void GameLaunch::RunGame() {
    bRunToGameRun = true;
    ContinueRunGame();
}

void GameLaunch::ContinueRunGame() {
    // The flag is set by the two callers and not cleared here, so a later call passes this test
    // again.
    if (!bRunToGameRun) return;
    GlobleConfig::m_bLauncher = false;
    m_strWaitingStage.clear();
    if (m_GameInitDataLoadedCallBackInvoker) {
        // Moved out and cleared before it runs. The callback is thus called once, and one that is
        // added while it runs goes into the empty field instead of being wiped afterwards.
        auto callback = std::move(m_GameInitDataLoadedCallBackInvoker);
        m_GameInitDataLoadedCallBackInvoker = nullptr;
        callback();
    }
    // The launch is done: its bar stands full, and says so.
    ShowLaunchFinished();
    DebugCustom::Log("Succeeded Load Game Necessary Data");
}

void GameLaunch::AddCallBackWhenDataLoaded(std::function<void()> callback) {
    if (!callback) return;
    if (!m_GameInitDataLoadedCallBackInvoker) {
        m_GameInitDataLoadedCallBackInvoker = std::move(callback);
        return;
    }
    // Callbacks are nested in the order they were added: after A, B and C the field holds a call
    // that runs A and B, then C. An empty one is ignored above, so neither part can be empty here.
    m_GameInitDataLoadedCallBackInvoker = [first = std::move(m_GameInitDataLoadedCallBackInvoker),
                                           second = std::move(callback)] {
        first();
        second();
    };
}

// ---- The main UI steps -------------------------------------------------------------

void GameLaunch::OnFirstRes_UILoaded1() {
    GameData& data = GameData::GetInstance();
    // The main UI is made once; as this step is repeated, later passes skip the block. It also
    // needs UI loading to be switched on and the resource to have its asset.
    if (GlobleConfig::m_bIsLoadUI && !data.GetGameMainUI() && resource && resource->m_LoadedAsset) {
        data.SetGameMainUI(platform::GameObject::Instantiate(*resource->m_LoadedAsset));
        // The instance exists by now, so the parsed data can go. The resource object itself is
        // still needed by OnFirstRes_UILoaded2.
        resource->UnloadParesedResource();
        // The skin sits in the main UI; a package whose main UI carries
        // none gets the default one, set up when the main UI is complete.
        if (platform::GameObject& ui = *data.GetGameMainUI(); !ui.GetComponent<Skin>()) ui.AddComponent<Skin>().Awake();
    }
    const auto& ui = data.GetGameMainUI();
    // With no main UI the step ends here and UILoadStep stays as it is.
    if (!ui) return;
    ui->SetActive(true);
    if (platform::SceneCamera* camera = data.GetGameMainUICamera()) {
        // The main UI becomes a sibling of its camera. Position and scale are reset after the
        // change of parent, so they hold under the new one.
        ui->transform().SetParent(camera->gameObject().transform().parent());
        ui->transform().position = platform::Vector3{};
        ui->transform().localScale = platform::Vector3{1.0f, 1.0f, 1.0f};
    }
    // A main UI without a parent is a root of the scene.
    if (!ui->transform().parent() && !platform::SceneObjects::Find(ui->name)) platform::SceneObjects::Add(ui);
    // The main UI's view activates its sub-windows and reports back; the
    // step repeats until then, the view is made once.
    UIGameMainUI::Attach(*ui);
    // A main UI without the centre-screen object of the banners gets the
    // standard one, beside the regions its view declared.
    CenterEffectUI::AttachDefault(*ui);
}

void GameLaunch::OnUIInstantiateComplete() {
    // The logic data is set up before the skin callback and before the step moves on, so both can
    // count on it.
    GameLogicManager::GetInstance().InitAllLogicsData();
    if (m_CallbackSkin) m_CallbackSkin();
    UILoadStep = 2;
}

void GameLaunch::OnFirstRes_UILoaded2() {
    // Now the main UI is counted, which takes the count from 1 to 0. On the local route the launch
    // therefore ends inside this call, and its callbacks still see step 2.
    if (resource) OnFirstResLoaded(*resource);
    UILoadStep = 3;
}

// ---- Loading screen ---------------------------------------------------------------------

void GameLaunch::CalcLoadPercent(eResLoadStage eNext, eResLoadStage ePrev, int32_t nStep, int32_t nSteps) {
    // No steps means no fraction to draw, and the division below would have a zero divisor.
    if (nSteps == 0) return;
    const LauncherLog& log = LauncherLog::Instance();
    const StageInfo* prev = log.Stage(ePrev);
    const StageInfo* next = log.Stage(eNext);
    const float p = prev ? prev->m_fPercent : 0.0f;
    const float n = next ? next->m_fPercent : 0.0f;
    // A straight line between the two stages' percentages. With 0.2 before, 0.6 after and step 1
    // of 4, the bar stands at 0.2 + 0.25 * 0.4 = 0.3. The casts matter: as integers 1 / 4 would
    // give 0. A stage missing from the log counts as 0.
    DrawResLoadeInfo(p + static_cast<float>(nStep) / static_cast<float>(nSteps) * (n - p));
}

void GameLaunch::DrawResLoadeInfo(float fPercent) {
    const auto logo = FindOnce(m_GameLogoInfo, "Slider_Logo");
    // The logo may not be in the scene yet; this value is then dropped, and the next call searches
    // again.
    if (!logo) return;
    logo->SetActive(true);
    if (auto* slider = logo->GetComponent<platform::UISlider>()) slider->value = fPercent;
}

void GameLaunch::SetLoadInfoVisable(bool bVisable) {
    const auto picture = FindOnce(m_GameLoadInfo, "Texture_LoadLogo");
    if (!picture) return;
    picture->SetActive(bVisable);
    // Showing also restores full opacity, in case the picture was faded; hiding leaves the opacity
    // alone.
    if (bVisable)
        if (auto* texture = picture->GetComponent<platform::UITexture>()) texture->alpha = 1.0f;
}

void GameLaunch::SetLauncherInfoVisable(bool bVisable) {
    const auto picture = FindOnce(m_GameLauncherInfo, "Texture_Launcher");
    if (!picture) return;
    picture->SetActive(bVisable);
    if (bVisable)
        if (auto* texture = picture->GetComponent<platform::UITexture>()) texture->alpha = 1.0f;
}

void GameLaunch::WarnNetConnectState(float fTime) {
    if (!m_NetConnectState) {
        // Until the object is found, each call searches again and restarts the delay. The object
        // is hidden as soon as it is found, so the warning does not show from the start.
        m_NetConnectState = platform::SceneObjects::Find("NetConnect");
        if (m_NetConnectState) m_NetConnectState->SetActive(false);
        fLastCheckNetStateTime = fTime;
        return;
    }
    if (fTime - fLastCheckNetStateTime < kNetWarnDelay) return;
    // Set anew on each call, so the warning goes away once the login information has arrived. With
    // the first check at 20 s it can show from 29 s on.
    m_NetConnectState->SetActive(!LogicCommon::m_bRecvedLoginInfo);
}

template class StaticInstance<GameLaunch>;

}  // namespace tolvane
