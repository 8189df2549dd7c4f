/*
 * Checks how GameData fills the singleton registry and the resource manager factory at start-up,
 * and how it finds the persistent scene objects by name. The registration tests first plug the
 * empty rows of GameData's two tables with recording fakes, then run one of its set-up calls and
 * read the result back from SingletonManager, ResourceManagerFactory, the sound and music hooks or
 * the network callbacks. Table rows have to be changed before the set-up call, because that call
 * runs their makers. The local-version switch also comes first, since it decides whether network
 * callbacks and a socket are set up.
 */
#include "frame/GameData.h"

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "core/CsvManager.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "environment/FogOfWar3D.h"
#include "features/activities/GameRandEventMgr.h"
#include "frame/GameMain.h"
#include "net/NetworkUtility.h"
#include "platform/Audio.h"
#include "platform/SceneObjects.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/MapMusic.h"
#include "scene/SoundEntity.h"
#include "scene/SoundManager.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/TLManager.h"

namespace tolvane {
namespace {

using test::FrameFixture;
using test::RecordingSingleton;

// A manager of any type with the base class's defaults (30 s, unloadable):
// whatever the registration table says must come from the registration.
class RecordingManager : public ResourceManager {
public:
    explicit RecordingManager(ResType eType) : ResourceManager(eType) {}
};

class GameDataTest : public FrameFixture {
protected:
    // Recording makers for every row whose class the client lacks; the
    // steps list records registrations and set-up steps in order.
    void FillMissingRows(GameData& data) {
        // Only rows with an empty maker are filled, so a row that has its class still builds the
        // real manager. The type is copied into the lambda because the maker runs later, after the
        // loop's row reference has ended.
        for (auto& row : data.ResourceManagerEntries())
            if (!row.create) row.create = [type = row.eType] { return std::make_shared<RecordingManager>(type); };
        for (auto& row : data.UpdateSingletonEntries()) {
            if (row.get) continue;
            // The reference into the vector is valid only until the next emplace_back, so the
            // maker below captures the fake's own address. That address stays the same when the
            // vector grows, because each fake sits behind a unique_ptr.
            auto& fake = fakes.emplace_back(std::make_unique<RecordingSingleton>(row.strName, nullptr));
            // The maker writes to steps through this, so it may run only while the fixture is
            // alive.
            row.get = [this, name = row.strName, singleton = fake.get()] {
                steps.push_back("register " + name);
                return singleton;
            };
        }
    }

    // Owns the fakes; the makers hand out raw pointers to them, so nothing may be removed from
    // here while a test still reads the registry.
    std::vector<std::unique_ptr<RecordingSingleton>> fakes;
    std::vector<std::string> steps;
};

// The whole key list is compared as one vector, so an absent, extra or swapped entry fails. Order
// matters because singletons are ticked in the order they were registered.
TEST_F(GameDataTest, RegistryHoldsTheSeventeenUpdateSingletonsInTickOrder) {
    GlobleConfig::m_bLocalVersion = true;
    GameData& data = GameData::GetInstance();
    FillMissingRows(data);
    ASSERT_TRUE(data.InitDataAndModule());

    std::vector<std::string> names;
    for (const auto& entry : SingletonManager::GetInstance().Entries()) names.push_back(entry.Key);
    const std::vector<std::string> expected = {
        "MouseMgr",         "KeyMgr",
        "GamePointMgr",     "SceneMgr",
        "GameMain",         "DownLoadHelperManager",
        "CSVMgr",           "DatablockMgr",
        "SoundMgr",         "ShaderMgr",
        "EffectMgr",        "LogicMgr",
        "GameRandEventMgr", "SceneAnimationMgr",
        "MapPlotMgr",       "MsgMgr",
        "CutSceneMgr",
    };
    EXPECT_EQ(names, expected);
    // The built classes are fetched through their own instances.
    EXPECT_EQ(SingletonManager::GetInstance().GetSingleton("GameMain"), &GameMain::GetInstance());
    EXPECT_EQ(SingletonManager::GetInstance().GetSingleton("CSVMgr"), &CsvManager::GetInstance());
    EXPECT_EQ(SingletonManager::GetInstance().GetSingleton("GameRandEventMgr"), &GameRandEventMgr::GetInstance());
}

// Counts the managers over the whole range of type numbers, checks the numbers that must stay
// empty, and then samples the cache settings.
TEST_F(GameDataTest, FactoryHoldsTwentyEightManagersWithTheTablesCacheTimes) {
    GlobleConfig::m_bLocalVersion = true;
    GameData& data = GameData::GetInstance();
    FillMissingRows(data);
    data.InitAllModules();

    int count = 0;
    for (int type = 0; type <= eRT_UtilitesExtend; ++type)
        if (ResourceManagerFactory::GetManager(static_cast<ResType>(type))) ++count;
    EXPECT_EQ(count, 28);
    // These type numbers have no manager even after a full set-up, so a lookup gives null; the
    // number is printed because the loop would otherwise hide which one failed.
    for (const int type : {22, 24, 25, 26, 27, 28, 29, 30, 31, 33})
        EXPECT_EQ(ResourceManagerFactory::GetManager(static_cast<ResType>(type)), nullptr) << type;

    struct Cache {
        ResType type;
        float seconds;  // below 0: never unloaded
    };
    // A time of 30 s equals the base class's default, so the eRT_Dependence row would pass without
    // a registered value. The other rows differ from the defaults, in time or in being kept for
    // good, and so prove that the registration was applied.
    const Cache cases[] = {{eRT_CsvList, 0.1f},      {eRT_LightMap, 15.0f}, {eRT_Effect, 180.0f},
                           {eRT_Material, -1.0f},    {eRT_ResInfos, 1.0f},  {eRT_Dependence, 30.0f},
                           {eRT_VersionInfo, -1.0f}, {eRT_CutScene, -1.0f}, {eRT_UtilitesExtend, 0.1f}};
    for (const Cache& c : cases) {
        const ResourceManager* manager = ResourceManagerFactory::GetManager(c.type);
        // Stops the test here on null, since the checks below dereference the manager.
        ASSERT_NE(manager, nullptr) << ResTypeName(c.type);
        if (c.seconds < 0.0f) {
            EXPECT_FALSE(manager->CanUnload()) << ResTypeName(c.type);
        } else {
            EXPECT_TRUE(manager->CanUnload()) << ResTypeName(c.type);
            EXPECT_FLOAT_EQ(manager->GetCacheTime(), c.seconds) << ResTypeName(c.type);
        }
    }
}

// Registers one manager and one singleton ahead of the tables, so the set-up meets a type and a
// name that are already taken.
TEST_F(GameDataTest, ASecondRegistrationOfATypeOrANameKeepsTheFirst) {
    GlobleConfig::m_bLocalVersion = true;
    auto first = std::make_shared<RecordingManager>(eRT_Effect);
    ResourceManagerFactory::RegManager(eRT_Effect, first);
    RecordingSingleton firstSound("first", nullptr);
    SingletonManager::GetInstance().AddSingleton("SoundMgr", &firstSound);

    GameData& data = GameData::GetInstance();
    FillMissingRows(data);
    data.InitAllModules();

    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Effect), first.get());
    EXPECT_EQ(SingletonManager::GetInstance().GetSingleton("SoundMgr"), &firstSound);
    // SoundMgr is ninth in the table but was added before the set-up ran, so it stays at the
    // front: the later registration neither replaces the entry nor moves it.
    EXPECT_EQ(SingletonManager::GetInstance().Entries().begin()->Key, "SoundMgr");
}

TEST_F(GameDataTest, TheSoundSetUpMutesBackgroundMusicAndGivesScenesTheirMusic) {
    GlobleConfig::m_bLocalVersion = true;
    GameData& data = GameData::GetInstance();
    FillMissingRows(data);
    bool mutedBeforeEffects = false;
    // Wraps the EffectMgr maker to look at the mute state in the middle of the registration.
    // EffectMgr comes two rows after SoundMgr, so a mute made only at the end of the set-up would
    // be seen as false here. The wrapping follows FillMissingRows so that inner holds a maker that
    // can be called, and it still returns the inner maker's singleton, which keeps the
    // registration itself unchanged.
    for (auto& row : data.UpdateSingletonEntries())
        if (row.strName == "EffectMgr")
            row.get = [&mutedBeforeEffects, inner = row.get] {
                mutedBeforeEffects = SoundManager::GetInstance().GetGroupMute(eSG_BG);
                return inner();
            };
    data.InitAllModules();

    EXPECT_EQ(SingletonManager::GetInstance().GetSingleton("SoundMgr"), &SoundManager::GetInstance());
    EXPECT_TRUE(mutedBeforeEffects) << "group 4 is muted right after the sound set-up";
    const MapMusicHooks& music = MapMusicHooks::Get();
    EXPECT_TRUE(music.PlayBackground && music.StopSound && music.IsLoadingOrPlaying);
    EXPECT_FALSE(MapMusicHooks::IsBusy(12345)) << "no such sound";
}

// The tables are left as they are, because only the network side is read: the callback slots stay
// empty and the plugin counts no socket set-up.
TEST_F(GameDataTest, LocalModeInstallsNoNetworkCallbackAndMakesNoSocket) {
    GlobleConfig::m_bLocalVersion = true;
    GameData::GetInstance().InitAllModules();
    EXPECT_FALSE(NetworkUtility::CanDoProcessMsg());
    EXPECT_FALSE(NetworkUtility::GetMsgByType());
    EXPECT_FALSE(NetworkUtility::CheckCacheMsg());
    EXPECT_EQ(plugin->socketInits, 0);
}

// Differs from the local-mode test only in not setting the local-version switch; the same set-up
// call then fills the callbacks and takes the plugin's socket count from 0 to 1.
TEST_F(GameDataTest, OnlineModeInstallsTheCallbacksAndInitialisesTheSocketOnce) {
    GameData::GetInstance().InitAllModules();
    EXPECT_TRUE(NetworkUtility::CanDoProcessMsg());
    EXPECT_TRUE(NetworkUtility::JsonMsgCcallback());
    EXPECT_TRUE(NetworkUtility::GetMsgByType());
    EXPECT_TRUE(NetworkUtility::CheckCacheMsg());
    EXPECT_EQ(plugin->socketInits, 1);
}

// Leaves out FillMissingRows on purpose: with the fakes plugged in, a row without its class would
// go unnoticed. Here such a row would lower the count or leave a log line with the word skipped.
TEST_F(GameDataTest, EveryEntryHasItsClassAndNoneIsSkipped) {
    GlobleConfig::m_bLocalVersion = true;
    GameData::GetInstance().RegisterAllUpdateSingletons();
    // MouseMgr, KeyMgr, GamePointMgr, SceneMgr, GameMain,
    // DownLoadHelperManager, CSVMgr, DatablockMgr, SoundMgr, ShaderMgr,
    // EffectMgr, LogicMgr, GameRandEventMgr, SceneAnimationMgr, MapPlotMgr,
    // MsgMgr, CutSceneMgr.
    EXPECT_EQ(SingletonManager::GetInstance().Count(), 17);
    int skipped = 0;
    for (const auto& text : log.Texts())
        if (text.find("skipped") != std::string::npos) ++skipped;
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(SingletonManager::GetInstance().GetSingleton("CutSceneMgr"), &CutSceneMgr::GetInstance());
    EXPECT_NE(TLManager::instance, nullptr) << "the cut copies' manager hands over its callbacks";
}

TEST_F(GameDataTest, PersistentObjectsAreFoundByNameAndTheEffectCameraSwitchedOff) {
    auto root = platform::GameObject::Create("Root");
    // Hangs each camera under Root, and only Root is added to the scene objects, so the search by
    // name has to go down into the children.
    const auto addCamera = [&](const char* name) -> platform::SceneCamera& {
        auto object = platform::GameObject::Create(name);
        object->transform().SetParent(&root->transform());
        return object->AddComponent<platform::SceneCamera>();
    };
    platform::SceneCamera& ui = addCamera("GameMainUICamera");
    // A size that the tips camera is not given, so finding it there later shows that it was taken
    // over from the UI camera.
    ui.orthographicSize = 1.25f;
    platform::SceneCamera& tips = addCamera("GameUITipsCamera");
    platform::SceneCamera& effect = addCamera("GameEffectCamera");
    FogOfWar3D& fog = addCamera("GameMainCamera").gameObject().AddComponent<FogOfWar3D>();
    auto audio = platform::GameObject::Create("GameMainAudioSource");
    audio->transform().SetParent(&root->transform());
    platform::AudioSource& source = audio->AddComponent<platform::AudioSource>();
    platform::SceneObjects::Add(root);

    // The scene tree is complete before the test asks GameData for anything, so each lookup below
    // can succeed.
    GameData& data = GameData::GetInstance();
    EXPECT_EQ(data.GetGameMainUICamera(), &ui);
    EXPECT_EQ(data.GetGameEffectCamera(), &effect);
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tips.orthographicSize, 1.25f);
    EXPECT_EQ(data.GetFogOfWar(), &fog) << "on the main camera's object";
    EXPECT_EQ(data.GetGameMainAudioSource(), &source);
    // The scene holds no main light object, and the answer is then false.
    EXPECT_FALSE(data.GetGameMainLightIsActive());

    // The clear flags are checked only after this call, which also writes the collection line to
    // the log.
    data.InitCompleted();
    EXPECT_EQ(ui.clearFlags, platform::CameraClearFlags::Depth);
    EXPECT_EQ(effect.clearFlags, platform::CameraClearFlags::SolidColor);
    EXPECT_TRUE(log.Contains("Res GC"));
}

}  // namespace
}  // namespace tolvane
