#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/Game.h"
#include "frame/GameMain.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "player/CMainRole.h"
#include "resources/ResInfosResource.h"
#include "resources/TypedAssetResources.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "testsupport/AnimatedEntityTestKit.h"

namespace tolvane {
namespace {

// Navigation-mesh resources that carry a mesh of a few bytes, as an arrived
// mesh pack does.
class WalkableMeshManager : public ResourceManager {
public:
    WalkableMeshManager() : ResourceManager(eRT_NavMeshData) {}
    // The mesh is attached as soon as the resource is created, so no navigation data has to be
    // decoded. The bytes only need to make it non-empty.
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<NavMeshResource>(resInfo);
        res->navMeshData = std::make_shared<platform::NavMeshData>();
        res->navMeshData->bytes = {1, 2, 3};
        return res;
    }
};

class QuitSequenceTest : public test::AnimatedEntityTest {
protected:
    void SetUp() override {
        AnimatedEntityTest::SetUp();
        // The manager registered for this type is taken out before the test's own goes in under
        // the same type.
        ResourceManagerFactory::UnRegManager(eRT_NavMeshData);
        ResourceManagerFactory::RegManager(eRT_NavMeshData, std::make_shared<WalkableMeshManager>());
    }

    // The role's scene, loaded with its navigation mesh.
    void LoadWalkableScene() {
        auto& manager = SceneManager::GetInstance();
        SceneData row;
        row.nMapID = 1;
        auto cfg = test::MakeEntry(0, "cfg_1", eRT_SceneCfg);
        ResInfosResource::AddDependResInfo(cfg);
        auto nav = test::MakeEntry(0, "nav_1", eRT_NavMeshData);
        ResInfosResource::AddDependResInfo(nav);
        // The ids are read back from the entries after both were added, so the row refers to what
        // the index holds. The other scene resources are set to -1 and only the config and the
        // mesh take part in the load.
        row.iSceneCfgResID = static_cast<int32_t>(cfg->nResID);
        row.iNavMeshDataResID = static_cast<int32_t>(nav->nResID);
        row.iLightMapResID = row.iSkyBoxMaterialResID = row.iTerrainResID = row.iBigMiniMapResID = -1;
        manager.FillSceneData(row);
        manager.GoScene(1, std::make_shared<LoadProcessInfo>(), 0);
        // The mesh does not hold the load back: it may come a frame later.
        for (int i = 0; i < 8 && !(manager.IsLoaded() && platform::NavMesh::Count() > 0); ++i) {
            platform::Time::GetInstance().BeginFrame(0.1f);
            const float now = platform::Time::GetInstance().time;
            // One update before the pending fetches are completed and one after it let a request
            // be made and its data arrive in the same frame. The scene is updated last, when it
            // can see the result.
            ResourceManagerFactory::SingletonUpdate(now, 0.1f);
            while (!fetcher->pending.empty()) fetcher->Complete(cfgBytes);
            ResourceManagerFactory::SingletonUpdate(now, 0.1f);
            manager.SingletonUpdate(now, 0.1f);
        }
        // Only the scene is checked here; a test that needs the mesh has to check the count
        // itself.
        ASSERT_TRUE(manager.IsLoaded());
    }
};

TEST_F(QuitSequenceTest, QuitHandsBackTheNavigationMeshAndDropsTheMainRole) {
    // A failed assertion inside the helper would only leave the helper. The wrapper stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(LoadWalkableScene());
    ASSERT_EQ(platform::NavMesh::Count(), 1u);
    ASSERT_TRUE(platform::NavMesh::IsValid(Scene::GetNavInstance()));
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    // A weak pointer watches the role without owning it. A shared copy here would keep it alive
    // and the last check could never pass.
    const std::weak_ptr<CMainRole> role = GameMain::m_GameMainPlayer;

    auto boot = platform::GameObject::Create("Game");
    boot->AddComponent<Game>().OnApplicationQuit();

    EXPECT_EQ(platform::NavMesh::Count(), 0u) << "the mesh goes although its scene is still loaded";
    EXPECT_NE(SceneManager::GetInstance().GetCurScene(), nullptr);
    EXPECT_EQ(GameMain::m_GameMainPlayer, nullptr);
    EXPECT_EQ(GameMain::MainRole(), nullptr);
    EXPECT_TRUE(role.expired()) << "nothing else keeps the role alive";
}

TEST_F(QuitSequenceTest, QuitWithoutAnyLoadedSceneStillReleasesTheMainRole) {
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    auto boot = platform::GameObject::Create("Game");
    boot->AddComponent<Game>().OnApplicationQuit();
    EXPECT_EQ(platform::NavMesh::Count(), 0u);
    EXPECT_EQ(GameMain::m_GameMainPlayer, nullptr);
}

}  // namespace
}  // namespace tolvane
