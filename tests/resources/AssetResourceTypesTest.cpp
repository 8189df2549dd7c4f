/*
 * Writes small bundles into a package folder and loads them back through the managers, checking
 * what each asset type takes out of them. A typical test registers a manager, ships a bundle with
 * Ship and calls LoadNow, which requests the entry and runs frames until the callback has come.
 * Frame ticks the routines before the managers, on the time the stepped clock gives. Other tests
 * replace the reading with a hook, drive the asynchronous pump, or compare settings without
 * loading. The last test stands on the plain ResourceTest fixture and parses a bundle held in
 * memory.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/HttpFetcher.h"
#include "platform/Routine.h"
#include "platform/Storage.h"
#include "resources/DownLoadHelperManager.h"
#include "resources/ResourceAsync.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TypedAssetResources.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

// The asset types read from bundles of the local package through the real
// scheduler.
class AssetResourceTypesTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ResourceManagerFactory::InstallFrameTicks();
        DownLoadHelperManager::Register();
        GlobleConfig::SetPlatformLoadPath("file://package/");
        // Ship writes below m_dir, so the streaming assets path has to be that same folder for the
        // requests to find the files.
        platform::SetStreamingAssetsPath(m_dir);
    }
    void Frame(float seconds = 0.1f) {
        clock.Step(seconds);
        // Loading and the asynchronous pump run as routines, so they advance only when this
        // scheduler is ticked; the managers then see the results in the same frame.
        routines.Tick(platform::Time::GetInstance().time);
        auto& registry = SingletonManager::GetInstance();
        const auto& time = platform::Time::GetInstance();
        registry.SingletonsBeforeUpdate(time.time, time.deltaTime);
        registry.SingletonsUpdate(time.time, time.deltaTime);
        registry.SingletonAfterUpdate(time.time, time.deltaTime);
    }
    // Ships the bundle under res/<name>.kestra and returns its entry.
    std::shared_ptr<ResInfo> Ship(uint32_t id, const std::string& name, ResType type,
                                  const std::vector<uint8_t>& bundle) {
        std::filesystem::create_directories(m_dir / "res");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a request can read it. The folder res and the extension have to agree with the
        // address MakeEntry gives the entry.
        std::ofstream(m_dir / "res" / (name + ".kestra"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
        return MakeEntry(id, name, type);
    }
    template <class TManager>
    std::shared_ptr<TManager> Register(ResType type) {
        auto manager = std::make_shared<TManager>();
        ResourceManagerFactory::RegManager(type, manager);
        return manager;
    }
    // Requests the entry and runs frames until its callback ran (at most 20).
    std::shared_ptr<Resource> LoadNow(ResourceManager& manager, const std::shared_ptr<ResInfo>& info) {
        // Failed loads are answered too, so this serves tests of both outcomes. With the default
        // step, 20 frames are two seconds of game time; past that the expectation reports the
        // entry's name, but the resource is still returned. Bone sets are not loaded this way,
        // since their callbacks come from the asynchronous pump.
        bool called = false;
        auto res = manager.LoadResource(info, [&called](Resource&) { called = true; });
        for (int i = 0; i < 20 && !called; ++i) Frame();
        EXPECT_TRUE(called) << info->strName;
        return res;
    }
    // The textures are numbered in the order they are added, lightmap_0 upwards, so a test can
    // check by name both which texture was taken and whether the order was kept.
    static std::shared_ptr<platform::GameObject> WithTextures(const std::string& name, int count) {
        auto root = platform::GameObject::Create(name);
        auto& holder = root->AddComponent<platform::Texture2DHolder>();
        for (int i = 0; i < count; ++i) {
            auto tex = std::make_shared<platform::Texture2D>();
            tex->name = "lightmap_" + std::to_string(i);
            holder.texs.push_back(tex);
        }
        return root;
    }

    // A member, so it outlives the game objects a test creates locally and the pumps started on
    // it.
    platform::RoutineScheduler routines;
};

TEST_F(AssetResourceTypesTest, InRawModeATextureIsTheOneTheLooseFileHolds) {
    GlobleConfig::m_bLoadRawResource = true;
    std::vector<std::string> asked;
    // Answers only for paths that contain tex_sky, with two textures in the holder, and gives null
    // for the rest. The list of paths shows how often each read asks.
    ResourceHooks::Get().ReadSetLocalResource = [&asked](const std::string& path) {
        asked.push_back(path);
        return path.find("tex_sky") != std::string::npos ? WithTextures("tex_sky", 2) : nullptr;
    };
    auto info = MakeEntry(1, "tex_sky", eRT_Tex);
    info->strUrl = "res/tex_sky.kestra";
    TextureResource tex(info);
    // Called directly on a resource made by hand: no manager, request or frame takes part.
    tex.ReadSetResourceLocalRaw();
    ASSERT_NE(tex.GetTexture(), nullptr);
    // Of the two textures in the holder the first one is used.
    EXPECT_EQ(tex.GetTexture()->name, "lightmap_0");
    EXPECT_TRUE(tex.IsValildResource());

    auto missingInfo = MakeEntry(2, "tex_none", eRT_Tex);
    missingInfo->strUrl = "res/tex_none.kestra";
    TextureResource missing(missingInfo);
    CapturedLog log;
    // The hook's null ends in a logged error and no texture, not in a crash.
    missing.ReadSetResourceLocalRaw();
    EXPECT_EQ(missing.GetTexture(), nullptr);
    EXPECT_TRUE(log.Contains("failed to load Assets/"));
    // One question per read; the missing file is not tried a second time.
    ASSERT_EQ(asked.size(), 2u);
}

TEST_F(AssetResourceTypesTest, ALightMapBundleGivesTheHoldersTexturesInOrder) {
    auto manager = Register<LightMapResourceManager>(eRT_LightMap);
    const auto info = Ship(1, "ltm_scene", eRT_LightMap,
                           platform::AssetBundleWriter().AddObject(*WithTextures("ltm_scene", 3)).Finish());
    // Has to exist before the load starts, since the steps checked below are logged while it runs.
    CapturedLog log;
    const auto res = std::dynamic_pointer_cast<LightMapResource>(LoadNow(*manager, info));
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->IsLoaded());
    ASSERT_TRUE(res->GetTex());
    ASSERT_EQ(res->GetTex()->size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*res->GetTex())[i]->name, "lightmap_" + std::to_string(i));
    for (const char* step :
         {"Load LightMap Step1", "Load LightMap Step3", "Load LightMap Step4", "Load LightMap Step5"})
        EXPECT_TRUE(log.Contains(step)) << step;

    // Released, it stays cached for 15 s of game time and goes after that.
    manager->UnLoadResource(res);
    // After fifteen one-second steps the resource is still in the cache; the sixteenth takes it
    // past the limit.
    for (int i = 0; i < 15; ++i) Frame(1.0f);
    EXPECT_EQ(manager->UnloadedResources().Count(), 1);
    Frame(1.0f);
    EXPECT_EQ(manager->UnloadedResources().Count(), 0);
    // The test still holds the resource object, so it survives its removal from the cache; its
    // texture list is dropped all the same.
    EXPECT_FALSE(res->GetTex());
}

TEST_F(AssetResourceTypesTest, ALightMapOrNavigationMeshWithoutItsHolderEndsFailed) {
    auto lightMaps = Register<LightMapResourceManager>(eRT_LightMap);
    auto navMeshes = Register<NavMeshDataResourceManager>(eRT_NavMeshData);
    // A readable bundle whose object carries no component, so the failure comes from the absent
    // holder and not from the reading.
    const auto bare = platform::AssetBundleWriter().AddObject(*platform::GameObject::Create("x")).Finish();
    EXPECT_TRUE(LoadNow(*lightMaps, Ship(1, "ltm_bare", eRT_LightMap, bare))->IsFailed());
    EXPECT_TRUE(LoadNow(*navMeshes, Ship(2, "nav_bare", eRT_NavMeshData, bare))->IsFailed());
}

TEST_F(AssetResourceTypesTest, TexturesNavigationMeshesAndSkinnedPartsReadWhatTheirBundlesCarry) {
    auto textures = Register<TextureResourceManager>(eRT_Tex);
    const auto tex = std::dynamic_pointer_cast<TextureResource>(LoadNow(
        *textures, Ship(1, "tex_sky", eRT_Tex, platform::AssetBundleWriter().AddTexture("tex_sky", 64, 32).Finish())));
    // The cast gives null when the manager made another type, so the pointer is tested before it
    // is used.
    ASSERT_TRUE(tex && tex->GetTexture());
    EXPECT_TRUE(tex->IsLoaded());
    EXPECT_EQ(tex->GetTexture()->width(), 64);

    auto navMeshes = Register<NavMeshDataResourceManager>(eRT_NavMeshData);
    auto navRoot = platform::GameObject::Create("nav_map");
    // The holder has to sit on the object that is written to the bundle; the bytes are compared
    // after the round trip.
    navRoot->AddComponent<platform::NavMeshDataHolder>().navMeshData =
        std::make_shared<platform::NavMeshData>(platform::NavMeshData{"map01", {1, 2, 3}});
    const auto nav = std::dynamic_pointer_cast<NavMeshResource>(LoadNow(
        *navMeshes, Ship(2, "nav_map", eRT_NavMeshData, platform::AssetBundleWriter().AddObject(*navRoot).Finish())));
    ASSERT_TRUE(nav && nav->GetNavMeshData());
    EXPECT_EQ(nav->GetNavMeshData()->bytes, (std::vector<uint8_t>{1, 2, 3}));

    auto parts = Register<SkinnedCompenontResourceManager>(eRT_SkinnedCompenont);
    auto part = platform::GameObject::Create("sm_arm");
    auto mesh = platform::GameObject::Create("mesh");
    mesh->AddComponent<platform::SkinnedMeshRenderer>().rootBone = "bip01";
    mesh->AddComponent<platform::IndexHolder>().boneIndics = {4, 0, 7};
    // The renderer and the bone indices sit on a child, not on the root that is written, so
    // finding them means looking below the root. The unsorted indices 4, 0, 7 show that their
    // order is kept.
    mesh->transform().SetParent(&part->transform());
    const auto skinned = std::dynamic_pointer_cast<SkinnedCompenontResource>(LoadNow(
        *parts, Ship(3, "sm_arm", eRT_SkinnedCompenont, platform::AssetBundleWriter().AddObject(*part).Finish())));
    ASSERT_TRUE(skinned && skinned->GetMeshRenderer());
    EXPECT_TRUE(skinned->IsLoaded());
    EXPECT_EQ(skinned->GetMeshRenderer()->rootBone, "bip01");
    EXPECT_EQ(skinned->m_boneIndics, (std::vector<int32_t>{4, 0, 7}));
}

TEST_F(AssetResourceTypesTest, BoneSetsCallBackOnTheAsynchronousPumpOnly) {
    // LoadNow would run out of frames here: the resource gets loaded, but the manager's update
    // leaves the callback for the pump.
    auto bones = Register<BoneResourceManager>(eRT_Bone);
    const auto info = Ship(1, "skn_hero", eRT_Bone,
                           platform::AssetBundleWriter().AddObject(*platform::GameObject::Create("skn_hero")).Finish());
    int calls = 0;
    const auto res = bones->LoadResource(info, [&calls](Resource&) { ++calls; });
    for (int i = 0; i < 5; ++i) Frame(0.01f);
    ASSERT_TRUE(res->IsLoaded());
    EXPECT_EQ(calls, 0) << "the manager's update does not deliver them";

    auto boot = platform::GameObject::Create("boot");
    auto& pump = boot->AddComponent<ResourceAsync>();
    // Adding the component is not enough; it runs only once it is started on a scheduler that
    // Frame ticks.
    pump.Start(routines);
    GlobleConfig::m_bAsyncResource = false;
    // The loaded bone set keeps its callback waiting through all ten frames; nothing is lost while
    // the switch is off.
    for (int i = 0; i < 10; ++i) Frame(0.01f);
    EXPECT_EQ(calls, 0) << "not while the switch is off";
    GlobleConfig::m_bAsyncResource = true;
    // The running pump notices the switch without a restart and has six frames to deliver.
    for (int i = 0; i < 6 && calls == 0; ++i) Frame(0.01f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetResourceTypesTest, ThePumpOutlivesItsScheduler) {
    // Held by pointer so that the test can destroy the scheduler while the pump still refers to
    // it.
    auto scheduler = std::make_unique<platform::RoutineScheduler>();
    auto boot = platform::GameObject::Create("boot");
    auto& pump = boot->AddComponent<ResourceAsync>();
    pump.Start(*scheduler);
    EXPECT_TRUE(pump.IsRunning());
    scheduler.reset();
    EXPECT_FALSE(pump.IsRunning());
    pump.Stop();  // must not reach the destroyed scheduler
    // Destroying the object takes the pump with it, which has to work without a scheduler as well.
    // The pump reference is dead from here on.
    boot.reset();
}

// Gives the same height for every position, so the answer depends only on the value the scene was
// built with.
class FlatScene final : public ISceneCfg {
public:
    explicit FlatScene(float height) : m_height(height) {}
    float InterpolTerrainHeight(float, float) const override { return m_height; }

private:
    float m_height;
};

TEST_F(AssetResourceTypesTest, ASceneConfigurationIsReadOnceAndAnswersTerrainHeights) {
    int reads = 0;
    // Takes the number of bytes as the height, which makes the answer show what was parsed:
    // "blocks" has six bytes, hence 6.0 below. The counter tells a fresh parse from a cached one.
    ResourceHooks::Get().ReadSceneCfg = [&reads](const std::vector<uint8_t>& bytes) {
        ++reads;
        return std::make_shared<FlatScene>(static_cast<float>(bytes.size()));
    };
    auto manager = Register<SceneCfgResourceManager>(eRT_SceneCfg);
    const auto info =
        Ship(1, "cfg_town", eRT_SceneCfg, platform::AssetBundleWriter().AddText("cfg_town", "blocks").Finish());
    const auto cfg = std::dynamic_pointer_cast<SceneCfgResource>(LoadNow(*manager, info));
    ASSERT_TRUE(cfg && cfg->IsLoaded());
    EXPECT_FLOAT_EQ(cfg->InterpolTerrainHeight(1.0f, 2.0f), 6.0f);
    // LoadNow also expects a callback, so a request served from the cache has to answer like a
    // first one. It takes a reference too, which makes two.
    EXPECT_EQ(LoadNow(*manager, info), cfg) << "served from the cache";
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(cfg->GetRef(), 2);
}

TEST_F(AssetResourceTypesTest, PlainTypesKeepTheirCacheTimesAndUnloadSwitches) {
    struct Row {
        std::shared_ptr<ResourceManager> manager;
        float cache;
        bool canUnload;
    };
    const std::vector<Row> rows = {
        {std::make_shared<ModelResourceManager>(), 30, true},
        {std::make_shared<EffectResourceManager>(), 180, true},
        {std::make_shared<MaterialResourceManager>(), 30, false},
        {std::make_shared<SoundResourceManager>(), 60, true},
        {std::make_shared<SceneAnimationResourceManager>(), 30, false},
        {std::make_shared<StateMachineResourceManager>(), 30, false},
        {std::make_shared<MeshCookResourceManager>(), 30, true},
        {std::make_shared<CutSceneResourceManager>(), 30, false},
        {std::make_shared<NavMeshDataResourceManager>(), 1, true},
    };
    for (const auto& row : rows) {
        // The cache time is compared only for types that can be unloaded; for the others the
        // number in the table is not checked.
        if (row.canUnload) {
            EXPECT_FLOAT_EQ(row.manager->GetCacheTime(), row.cache) << row.manager->GetTypeName();
        }
        EXPECT_EQ(row.manager->CanUnload(), row.canUnload) << row.manager->GetTypeName();
    }
    auto entry = MakeEntry(1, "vfx_fire", eRT_Effect);
    // One low-priority entry serves both resources below, so the difference comes from the class
    // alone: effects put their own priority in place of the entry's.
    entry->resLoadPriority = eRLP_Low;
    EXPECT_EQ(EffectResource(entry).GetResLoadPriority(), eRLP_High);
    EXPECT_EQ(ModelResource(entry).GetResLoadPriority(), eRLP_Low) << "models take the entry's priority";
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(ResourceTest, ABundleOfOneTextAssetIsATextPackWhoseBytesAreKept) {
    Resource pack(MakeEntry(1, "res", eRT_ResInfos));
    const std::string text = "index bytes";
    const auto bundle =
        platform::AssetBundle::LoadFromMemory(platform::AssetBundleWriter().AddText("res", text).Finish());
    ASSERT_TRUE(bundle);
    // The bytes go into m_byte and no asset object is kept, which is how a text pack differs from
    // the other bundles here.
    pack.ReadSetResource(bundle);
    EXPECT_EQ(std::string(pack.m_byte.begin(), pack.m_byte.end()), text);
    EXPECT_FALSE(pack.m_LoadedAsset);
    // Parsing has already taken the bytes out, so the resource stays valid after its bundle is
    // gone.
    pack.UnloadParesedResource();
    EXPECT_TRUE(bundle->IsUnloaded()) << "parsed packs let their bundle go";
    EXPECT_TRUE(pack.IsValildResource());
}

}  // namespace
}  // namespace tolvane::test
