/*
 * Wires the client together at start-up: two tables name the resource managers and the update
 * singletons, and the registration steps walk them in row order, creating the objects as they go.
 * Tables, messages and network follow, and finally the launcher receives callbacks into the game.
 * The same object looks up the persistent cameras, lights and audio source by name, once when it
 * is made and again when the set-up starts. It keeps most of them as references that turn null
 * when the scene object goes, so the accessors and the code here test for null.
 */
#include "frame/GameData.h"

#include "account/SystemSettingLogic.h"
#include "attributes/CFightingLV2.h"
#include "character/LogicCommon.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "core/DebugCustom.h"
#include "core/SingletonManager.h"
#include "creatures/ObjectState.h"
#include "environment/FogOfWar3D.h"
#include "environment/HotKeyManager.h"
#include "environment/MouseStateManager.h"
#include "environment/SceneTriggers.h"
#include "features/activities/GameRandEventMgr.h"
#include "fight/CFormula.h"
#include "fight/Fight.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "mapgen/MapGenObjects.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "platform/Audio.h"
#include "platform/SceneObjects.h"
#include "resources/AssetDependenceResource.h"
#include "resources/AssetResources.h"
#include "resources/DataPackResources.h"
#include "resources/DownLoadHelperManager.h"
#include "resources/InitGameCfg.h"
#include "resources/LauncherHooks.h"
#include "resources/MainVersionResource.h"
#include "resources/PathchFileList.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/SingleFileCfg.h"
#include "resources/TypedAssetResources.h"
#include "resources/UtilitesExtendResource.h"
#include "resources/VersionResource.h"
#include "scene/AnimatorHasID.h"
#include "scene/AutoGenMapInfo.h"
#include "scene/EntityManager.h"
#include "scene/MapMusic.h"
#include "scene/SceneBundleKinds.h"
#include "scene/SceneManager.h"
#include "scene/ShaderManager.h"
#include "scene/SoundEntity.h"
#include "scene/SoundManager.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "scripted/MapPlotMgr.h"
#include "scripted/SceneAnimationLogicInterface.h"
#include "scripted/ScriptedBundleKinds.h"
#include "scripted/TLManager.h"
#include "settings/AllXmlDefines.h"
#include "settings/GameXMLMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CFormularTable.h"
#include "tables/SceneInfo.h"
#include "ui/ComAtlasUI.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GamePointMgr.h"

namespace tolvane {

namespace {

// Naming an instantiation in a table row creates nothing; the manager is made when
// RegisterAllResourceInstance calls the row's maker.
template <class M>
std::shared_ptr<ResourceManager> Make() {
    return std::make_shared<M>();
}

// The data-pack rows get their managers from a factory that is told the resource type, so the type
// given here must match the type of the row that calls it.
std::shared_ptr<ResourceManager> MakePack(ResType eType) { return CreateDataPackManager(eType); }

// The third column is the cache time in seconds, which RegisterAllResourceInstance applies over
// the class's own default. A texture row of 60.0f therefore sets one minute, while kNever turns
// unloading off and sets no time.
std::vector<GameData::ResourceManagerEntry> DefaultResourceEntries() {
    constexpr float kNever = GameData::kNeverUnload;
    return {
        {eRT_ResInfos, "ResInfosResourceManager", 1.0f, &Make<ResInfosResourceManager>},
        {eRT_CsvList, "CsvListResourceManager", 0.1f, [] { return MakePack(eRT_CsvList); }},
        {eRT_Dependence, "AssetDependenceResourceManager", 30.0f, &Make<AssetDependenceResourceManager>},
        {eRT_XMLRes, "XMLResourceManager", 0.1f, [] { return MakePack(eRT_XMLRes); }},
        {eRT_Model, "ModelResourceManager", 30.0f, &Make<ModelResourceManager>},
        {eRT_Material, "MaterialResourceManager", kNever, &Make<MaterialResourceManager>},
        {eRT_Tex, "TextureResourceManager", 60.0f, &Make<TextureResourceManager>},
        {eRT_Effect, "EffectResourceManager", 180.0f, &Make<EffectResourceManager>},
        {eRT_AnimationClip, "AnimationResourceManager", 60.0f, &Make<AnimationResourceManager>},
        {eRT_SceneAnim, "SceneAnimationResourceManager", kNever, &Make<SceneAnimationResourceManager>},
        {eRT_MainVersionInfo, "MainVersionResourceManager", 1.0f, &Make<MainVersionResourceManager>},
        {eRT_PatchVersionFileList, "PathFileListResourceManager", 1.0f, &Make<PathFileListResourceManager>},
        {eRT_VersionInfo, "VersionResourceManager", kNever, &Make<VersionResourceManager>},
        {eRT_SceneCfg, "SceneCfgResourceManager", 180.0f, &Make<SceneCfgResourceManager>},
        {eRT_Terrain, "TerrainResourceManager", 180.0f, &Make<TerrainResourceManager>},
        {eRT_LightMap, "LightMapResourceManager", 15.0f, &Make<LightMapResourceManager>},
        {eRT_Bone, "BoneResourceManager", 60.0f, &Make<BoneResourceManager>},
        {eRT_SkinnedCompenont, "SkinnedCompenontResourceManager", 60.0f, &Make<SkinnedCompenontResourceManager>},
        {eRT_AttachCompenont, "AttachCompenontResourceManager", 60.0f, &Make<AttachCompenontResourceManager>},
        {eRT_UI, "UIResourceManager", 60.0f, &Make<UIResourceManager>},
        {eRT_Sound, "SoundResourceManager", 60.0f, &Make<SoundResourceManager>},
        {eRT_AnimatorControlHelper, "AnimatorControllerHelperResourceManager", kNever,
         &Make<AnimatorControllerHelperResourceManager>},
        {eRT_MeshCookData, "MeshCookResourceManager", 30.0f, &Make<MeshCookResourceManager>},
        {eRT_StateMachineRes, "StateMachineResourceManager", kNever, &Make<StateMachineResourceManager>},
        {eRT_CutScene, "CutSceneResourceManager", kNever, &Make<CutSceneResourceManager>},
        {eRT_SingleFileCfg, "SingleFileCfgResourceManager", 0.1f, &Make<SingleFileCfgResourceManager>},
        {eRT_NavMeshData, "NavMeshDataResourceManager", 1.0f, &Make<NavMeshDataResourceManager>},
        {eRT_UtilitesExtend, "UtilitesExtendResourceManager", 0.1f, &Make<UtilitesExtendResourceManager>},
    };
}

// Converts the concrete instance to the base pointer that the registry takes. The instance is
// fetched when the row's getter is called, not when the table is built.
template <class T>
Singleton* Get() {
    return &T::GetInstance();
}

// Each singleton is fetched through its own instance operation, so
// registering it also creates it.
std::vector<GameData::UpdateSingletonEntry> DefaultSingletonEntries() {
    return {
        // The input pump's registration (InputMgr::Init) in table form.
        {"MouseMgr", &Get<MouseStateManager>, {}},
        {"KeyMgr", &Get<HotKeyManager>, {}},
        {"GamePointMgr", &Get<GamePointMgr>, {}},
        {"SceneMgr", &Get<SceneManager>,
         [] {
             SceneManager::GetInstance().InitModule();
             // The generated maps' generators, found by the scene by name.
             RegisterMapGenerators();
             // Has to follow RegisterMapGenerators, because this step looks the generators up by
             // name.
             SceneManager::GetInstance().InitMeshGenrator();
         }},
        {"GameMain", &Get<GameMain>, {}},
        // Also the managers' fetcher from now on; the scheduler owns itself.
        {"DownLoadHelperManager", &Get<DownLoadHelperManager>,
         [] {
             // The aliasing constructor with an empty owner yields a shared pointer that refers to
             // the scheduler without owning it: dropping the last copy deletes nothing. Its use
             // count is zero, so a weak pointer made from it would count as expired at once.
             ResourceFetcher::Install(
                 std::shared_ptr<IResourceFetcher>(std::shared_ptr<void>(), &DownLoadHelperManager::GetInstance()));
         }},
        {"CSVMgr", [] { return static_cast<Singleton*>(&CsvManager::GetInstance()); }, {}},
        {"DatablockMgr", [] { return static_cast<Singleton*>(&DataBlockFactoryManager::GetInstance()); }, {}},
        // Its set-up step mutes the background-music group (4) before any
        // table or setting is read.
        {"SoundMgr", &Get<SoundManager>,
         [] {
             SoundManager& sounds = SoundManager::GetInstance();
             sounds.InitModule();
             sounds.SetGroupMute(eSG_BG, true);
             MapMusicHooks& music = MapMusicHooks::Get();
             // The three music callbacks capture nothing and ask for the sound manager on each
             // call, so they do not depend on the local reference above. This one plays in eSG_BG,
             // the group muted just before.
             music.PlayBackground = [](uint32_t soundId) {
                 return SoundManager::GetInstance().PlaySound(soundId, eSG_BG, {}, 1.0f, false);
             };
             music.StopSound = [](uint32_t handle) { SoundManager::GetInstance().StopSound(handle, false, false); };
             music.IsLoadingOrPlaying = [](uint32_t handle) {
                 return SoundManager::GetInstance().IsLoadingOrPlaying(handle);
             };
         }},
        {"ShaderMgr", &Get<ShaderManager>, {}},
        {"EffectMgr", &Get<GameEffectMgr>, {}},
        {"LogicMgr", &Get<GameLogicManager>, {}},
        {"GameRandEventMgr", &Get<GameRandEventMgr>, {}},
        {"SceneAnimationMgr", &Get<GameSceneAnimationMgr>, {}},
        {"MapPlotMgr", &Get<MapPlotMgr>, {}},
        {"MsgMgr", [] { return static_cast<Singleton*>(&MsgMgr::GetInstance()); }, {}},
        // The cut copies sit under the scene's TLManager, which hands the
        // manager its play and destroy callbacks.
        {"CutSceneMgr", &Get<CutSceneMgr>, [] { TLManager::GetInstance(); }},
    };
}

// Takes either a manager's class name or a singleton's registry name, whichever the skipped row
// carries.
void LogSkipped(const std::string& strWhat) {
    DebugCustom::Log("GameData: no " + strWhat + " in this client; skipped");
}

}  // namespace

// Fills both tables without running a maker, which leaves time to change rows before
// InitDataAndModule. The first search for scene objects also happens here, so the camera and light
// accessors can work before the modules are set up.
GameData::GameData() : m_ResourceEntries(DefaultResourceEntries()), m_SingletonEntries(DefaultSingletonEntries()) {
    FindGamePersistObject();
}

// The result is constantly true and so carries no information about the steps inside.
bool GameData::InitDataAndModule() {
    // The boot scene's cameras, and the fog of war on the main one, may be
    // placed after this object was made: the launch finds them by now.
    FindGamePersistObject();
    CFightingLV2::LoadString();
    InitAllModules();
    return true;
}

// The order matters. The singletons are created before InitNetWork and InitOthers, which use
// GameMain, and the launcher's callbacks come last, when the modules they reach have been
// registered.
void GameData::InitAllModules() {
    InitGameCfg::ResetInstance();
    InitGameCfg::GetInstance();
    RegisterAllResourceInstance();
    RegisterAllUpdateSingletons();
    RegisterAllTables();
    InitNetWork();
    InitOthers();
    InstallLauncherHooks();
}

// The callbacks look their targets up when they run and hold no pointers, so installing them
// creates none of the objects they name. Calling this again simply replaces them with equal ones.
void GameData::InstallLauncherHooks() {
    LauncherHooks& hooks = LauncherHooks::Get();
    hooks.NetIsOk = [] { return LogicCommon::NetIsOk(); };
    // A tester's stored "VerPatch" patches from the file server's test folder.
    hooks.IsVerPatch = [] { return SystemSettingLogic::VerPatch() != 0; };
    // The hook carries a plain integer, and the cast back picks the SetLoadInfo overload for load
    // stages; the message hook below reaches the other overload through eLauncherLogType. Neither
    // cast checks the range, so callers must pass values of the matching enum.
    hooks.SetLoadStage = [](int32_t stage) { GameMain::GetInstance().SetLoadInfo(static_cast<eResLoadStage>(stage)); };
    hooks.SetLauncherMessage = [](int32_t type, float fraction) {
        GameMain::GetInstance().SetLoadInfo(static_cast<eLauncherLogType>(type), fraction);
    };
    hooks.StartLocalLaunch = [] { GameLaunch::GetInstance().OnStartLauncher(); };
    hooks.SetLauncherInfoVisable = [](bool visible) { GameLaunch::GetInstance().SetLauncherInfoVisable(visible); };
    hooks.SetGameDownLoadWarm = [](bool visible) { GameMain::GetInstance().SetGameDownLoadWarm(visible); };
    // A name the store does not know gives an empty string, so the caller cannot tell a missing
    // file from an empty one.
    hooks.GetXmlFile = [](const std::string& name) {
        const std::string* text = GameXMLMgr::Instance().GetFileEx(name);
        return text ? *text : std::string();
    };
    // The parse state is kept for the table list as a whole, so the resource passed in is ignored.
    hooks.IsCsvParsed = [](Resource&) { return CSVListResource::ResParsed(); };
    // The fight engine, when it is already made, takes the formulas of the
    // tables just parsed; one made later reads the table itself. In the
    // launch the engine is made only once the main UI stands, after this
    // step, so its own set-up is where the formulas reach it; an engine that
    // had them already keeps its first text of each id.
    hooks.RegisterFormulas = [] {
        const CFormularTable* table = CFormularTable::Instance();
        // HasInstance is asked first because GetInstance would create the manager, and this hook
        // should only serve an engine that already exists. The local shared pointer keeps the
        // engine alive while its formulas are filled in below.
        const std::shared_ptr<Fight> fight =
            GameLogicManager::HasInstance() ? GameLogicManager::GetInstance().FightLogic() : nullptr;
        CFormula* formulas = fight ? fight->Formula() : nullptr;
        // Without a parsed table or a fight engine there is nothing to hand over, and the step
        // ends quietly.
        if (!table || !formulas) return;
        for (const auto& row : table->GetList()) formulas->AddFormular(row->m_nID, row->m_strFormular);
    };
    hooks.LoadOthers = [] { GameLaunch::GetInstance().LoadOthers(); };
    hooks.RunGame = [] { GameLaunch::GetInstance().RunGame(); };
}

// A row ends in one of three ways: no maker logs a skip, a maker that returns null is passed over
// without a log line, and a manager is configured and then registered. The bundle kinds and frame
// ticks that follow do not depend on how the rows ended.
void GameData::RegisterAllResourceInstance() {
    for (const ResourceManagerEntry& entry : m_ResourceEntries) {
        if (!entry.create) {
            LogSkipped(entry.strManager);
        } else if (std::shared_ptr<ResourceManager> manager = entry.create()) {
            // The table decides the cache, whatever the class defaults to.
            if (entry.fCacheTime == kNeverUnload) {
                // The exact float comparison is sound because the rows hold the constant itself,
                // -1.0f, and not a computed value. Any other number, even another negative one,
                // would be taken as a cache time.
                manager->SetCanUnload(false);
            } else {
                manager->SetCanUnload(true);
                manager->SetCacheTime(entry.fCacheTime);
            }
            // The move gives the pointer away, so the unload and cache settings have to be made
            // before this line.
            ResourceManagerFactory::RegManager(entry.eType, std::move(manager));
        }
        // The scene animations' command interface follows the scene-animation
        // manager.
        if (entry.eType == eRT_SceneAnim) SceneAnimCmdLogic::Install(std::make_shared<SceneAnimationLogicInterface>());
    }
    // The scene-animation and cut-scene packs carry the scripted scenes'
    // components, the scenes' objects their buildings, the map generator's
    // object its generated-map settings.
    ScriptedBundleKinds::Register();
    RegisterSceneTriggerBundleKinds();
    AutoSceneMapInfos::RegisterBundleKind();
    // The atlas window's sub-window resource carries its view.
    ComAtlasUI::RegisterBundleKind();
    // The launch packs carry their registries' holders.
    SceneBundleKinds::Register();
    ResourceManagerFactory::InstallFrameTicks();
    // The entities tick right after the resource managers in each phase: a
    // model whose file arrived this frame is set up in the same frame.
    EntityManager::InstallFrameTicks();
}

// Each row is completed before the next one starts: fetch, register, then its set-up step. A later
// singleton can thus rely on the set-up of an earlier one; the map generators, for example, are in
// place before GameMain is fetched.
void GameData::RegisterAllUpdateSingletons() {
    SingletonManager& registry = SingletonManager::GetInstance();
    for (const UpdateSingletonEntry& entry : m_SingletonEntries) {
        if (!entry.get) {
            LogSkipped(entry.strName);
            continue;
        }
        // The getter creates the object on first use, so moving a row changes the order of
        // creation as well as the order of registration.
        registry.AddSingleton(entry.strName, entry.get());
        if (entry.afterRegister) entry.afterRegister();
    }
}

void GameData::RegisterAllTables() {
    AllTableDefines::RegisteAllTables();
    AllXmlDefines::RegisteAllTables();
}

// The order is catalogue, state callbacks, socket start-up, then the router's answers and the game
// modules. The two callbacks are set before the start-up so that it does not run with them empty.
void GameData::InitNetWork() {
    // The socket start-up binds a receive handler to every class of the
    // catalogue, so the catalogue comes first; the router's state filter
    // reads the frame's game state.
    RegisterAllMessages();
    NetworkHooks& net = NetworkHooks::Get();
    // Fills the callback only when it is empty: one installed earlier stays in force, and a second
    // run of this method changes nothing here. The same holds for HasMainRole below.
    if (!net.GetGameState) net.GetGameState = [] { return GameMain::GetInstance().GetGameState(); };
    // The control messages and the resend timer wait for a main role.
    if (!net.HasMainRole) net.HasMainRole = [] { return GameMain::MainRole() != nullptr; };
    NetworkHelper::InitNetWork();
    // The router's own answers: payments, the save transfer, the server list.
    JasonMsgProcessHandlers::Install();
    InstallGameModules();
}

void GameData::InitOthers() {
    ObjectState::RegisterAllStateFunc();
    // GameMain was already created by its row in the singleton table, so this reaches the
    // registered instance.
    GameMain::GetInstance().RegisterAllInput();
    AnimatorHasID::Init();
}

// Needs the scene table to be parsed already. With no table or no rows it returns before it
// touches the scene manager, so a call that comes too early has no effect and can be repeated
// later.
void GameData::ReadAllScenesData() {
    const SceneInfo* table = SceneInfo::Instance();
    if (!table || table->GetList().empty()) return;
    SceneManager& scenes = SceneManager::GetInstance();
    for (const auto& row : table->GetList()) {
        scenes.FillSceneData(*row);
        // A new node is made for each row, so nodes are not shared between rows even if two rows
        // carry the same map id.
        scenes.FillMapNode(row->nMapID, std::make_shared<GraphNode>());
    }
}

// The clear flags are changed as a pair: if either camera is missing, both keep their settings.
// The collection at the end runs in both cases.
void GameData::InitCompleted() {
    platform::SceneCamera* ui = GetGameMainUICamera();
    platform::SceneCamera* effect = GetGameEffectCamera();
    if (ui && effect) {
        ui->clearFlags = platform::CameraClearFlags::Depth;
        effect->clearFlags = platform::CameraClearFlags::SolidColor;
        // Alpha is 0 as well, so areas where the effect camera draws nothing stay transparent.
        effect->backgroundColor = platform::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
    ResourceManagerFactory::GC();
}

namespace {

// The field is taken as auto because its type, CameraRef, is private to GameData and cannot be
// named in this free function; decltype recovers it for the explicit constructor. If the object or
// its camera is missing, the field keeps its old value.
void FindCamera(const char* name, auto& field) {
    if (const auto object = platform::SceneObjects::Find(name))
        if (auto* camera = object->GetComponent<platform::SceneCamera>())
            field = std::remove_reference_t<decltype(field)>(camera);
}

// Like FindCamera, it leaves the handle alone unless both the object and a light on it are found.
void FindLight(const std::string& name, platform::LightHandle& field) {
    if (const auto object = platform::SceneObjects::Find(name))
        if (auto* light = object->GetComponent<platform::Light>()) field = platform::LightHandle(*light);
}

}  // namespace

// Can be run repeatedly: a later run picks up objects placed in the meantime, and most fields not
// found keep what an earlier run stored. It has side effects too, since it switches the effect
// camera off and copies the UI camera's size.
void GameData::FindGamePersistObject() {
    // T is deduced from the field, so the field's type decides which component the object must
    // have. The object is stored instead of the component, and Get() looks the component up afresh
    // each time.
    const auto FindComponent = []<class T>(const char* name, ComponentRef<T>& field) {
        if (const auto object = platform::SceneObjects::Find(name))
            if (object->GetComponent<T>()) field = ComponentRef<T>(object);
    };
    FindLight(GameMainLightName, m_GameMainLight);
    FindCamera("GameMainCamera", m_GameMainCamera);
    // Uses the same object as the main camera, this time for its fog component, so a camera
    // without fog leaves this field unchanged.
    FindComponent("GameMainCamera", m_FogOfWar);
    FindCamera("GameMainCamera_Role", m_GameMainRoleCamera);
    // This is a shared pointer, so unlike the weak camera references it keeps the object alive. A
    // failed search stores null here.
    followCameraPrefab = platform::SceneObjects::Find("FollowCameras");
    FindCamera("GameMainCamera_Layer2", m_GameMainCamera_Layer2);
    FindCamera("GameMainUICamera", m_GameMainUICamera);
    FindCamera("GamePlayerCamera", m_GamePlayerCamera);
    FindCamera("GameEffectCamera", m_GameEffectCamera);
    // The effect camera starts switched off until SetGameEffectCameraActive(true). Because each
    // search does this, running one later would switch off a camera that is in use.
    if (platform::SceneCamera* effect = m_GameEffectCamera.Get()) effect->gameObject().SetActive(false);
    FindLight("GamePlayerPointLight", m_GamePlayerPointLight);
    FindCamera("GameUITipsCamera", m_GameUITipsCamera);
    FindCamera("GameUINsxCamera", m_GameUINsxCamera);
    FindCamera("Camera_Minimap", m_GameMinimapCamera);
    FindLight("Directionallight_Photo", m_UIPhotoLight);
    FindComponent("GameMainAudioSource", m_GameMainAudioSource);
    // Comes last because it reads the UI, tips and extra UI cameras found above.
    UpdateCameraOrthographicSize();
}

// Defined here because the header only forward-declares the component's type, and looking the
// component up needs the full class. GetGameMainAudioSource is placed here for the same reason.
FogOfWar3D* GameData::GetFogOfWar() const { return m_FogOfWar.Get(); }

platform::AudioSource* GameData::GetGameMainAudioSource() const { return m_GameMainAudioSource.Get(); }

// Copies the size once and sets up no link, so it has to run again after the main UI camera's size
// changes. With a main size of 5, both other cameras get 5; one that is missing is skipped without
// holding back the other.
void GameData::UpdateCameraOrthographicSize() {
    platform::SceneCamera* ui = GetGameMainUICamera();
    if (!ui) return;
    if (platform::SceneCamera* tips = GetGameUITipsCamera()) tips->orthographicSize = ui->orthographicSize;
    if (platform::SceneCamera* nsx = GetGameUINsxCamera()) nsx->orthographicSize = ui->orthographicSize;
}

// Switches the whole object that carries the camera, so its other components are affected too.
// Without the camera the call does nothing.
void GameData::SetGameEffectCameraActive(bool bActive) {
    if (platform::SceneCamera* effect = GetGameEffectCamera()) effect->gameObject().SetActive(bActive);
}

// Reads the object's own active flag; the light's intensity plays no part. A missing light counts
// as inactive.
bool GameData::GetGameMainLightIsActive() const {
    const platform::Light* light = GetGameMainLight();
    return light && light->gameObject().activeSelf();
}

// The value is passed on as given, and without the photo light the call is ignored.
void GameData::SetUIPhotoLight(float fIntensity) {
    if (platform::Light* light = m_UIPhotoLight.Get()) light->intensity = fIntensity;
}

// Matches the extern template declaration in the header, which keeps other source files from
// instantiating the class themselves. Without this line they would find no definition when
// linking.
template class StaticInstance<GameData>;

}  // namespace tolvane
