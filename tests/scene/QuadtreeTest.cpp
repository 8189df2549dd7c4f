/*
 * Checks how scene props are sorted into a quadtree and how their entities come and go with the
 * main camera's view. A typical test fills a SceneCfg entity list, builds the tree through
 * SceneStrategy::BuildFromSceneCfg, then reads it back from static Quadtree accessors such as Root
 * and GetmScenEntitiesObjs. The list has to be filled before the build. The streaming tests then
 * aim the camera, call RebuildSceneEntity by hand with the elapsed seconds, and use Frame to let a
 * requested model arrive. The tree is process-wide state, which SceneStrategy::Destroy empties.
 */
#include "scene/Quadtree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Camera.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

using platform::LogLevel;

// RebuildSceneEntity takes no camera argument, so the fixture installs its own as the main one and
// keeps the pointer to move it between steps.
class QuadtreeTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        SceneCfg::RegBlockFactories();
        camera = std::make_shared<platform::Camera>();
        platform::Camera::SetMain(camera);
    }
    // The root node is wider than the map by the factor fVisiableR: a 128 map gives 128 * 1.1 =
    // 140.8 units, which run from -6.4 to 134.4 around the centre at 64.
    static std::shared_ptr<SceneData> Square(int32_t width) {
        auto row = std::make_shared<SceneData>();
        row->iSize_W = row->iSize_D = width;
        row->iSize_H = 32;
        row->fVisiableR = 1.1f;
        return row;
    }
    // Tests that look only at placement leave resId at 0; those that expect an entity to be made
    // pass the id that AddModel returned.
    static std::shared_ptr<EntityBaseInfo> Prop(const std::string& name, platform::Vector3 at, platform::Vector3 size,
                                                uint32_t resId = 0) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_strName = name;
        info->m_vPos = info->m_vCenter = at;
        info->m_vSize = size;
        info->m_nResID = resId;
        info->m_eResType = eRT_Model;
        return info;
    }
    // The camera 30 units south of the point, looking north (or away).
    void Look(platform::Vector3 at, bool away = false) {
        // Identity faces +z, so the point lies straight ahead; the half turn about y puts it
        // directly behind without moving the camera.
        camera->position = at - platform::Vector3{0, 0, 30};
        camera->rotation = away ? platform::Quaternion::Euler(0, 180, 0) : platform::Quaternion::identity;
    }

    std::shared_ptr<platform::Camera> camera;
};

TEST_F(QuadtreeTest, A128MapHasDepthThreeAndLeavesOneEighthOfTheRoot) {
    // Each doubling of the width adds a level until five is reached, so 4096 gets no more than
    // 512.
    EXPECT_EQ(SceneStrategy::DepthCount(128), 3);
    EXPECT_EQ(SceneStrategy::DepthCount(256), 4);
    EXPECT_EQ(SceneStrategy::DepthCount(512), 5);
    EXPECT_EQ(SceneStrategy::DepthCount(4096), 5);

    SceneCfg cfg;
    auto& list = cfg.GetEntityInfoListModel()->GetListEntity();
    list = {Prop("rock", {10, 0, 10}, {1, 1, 1}), Prop("bridge", {64, 0, 64}, {4, 1, 4}),
            Prop("far", {500, 0, 500}, {1, 1, 1})};
    SceneStrategy strategy(eSST_Quadtree, 30.0f, Square(128));
    test::CapturedLog log;
    ASSERT_TRUE(strategy.BuildFromSceneCfg(&cfg));
    // The root is LOD 0, so a depth of 3 makes four levels.
    EXPECT_EQ(Quadtree::MaxLOD(), 4);
    Quadtree* root = Quadtree::Root();
    EXPECT_FLOAT_EQ(root->Nodebound.size().x, 140.8f);
    EXPECT_EQ(root->Nodebound.center, (platform::Vector3{64, 16, 64}));

    const auto all = Quadtree::GetmScenEntitiesObjs();
    ASSERT_EQ(all.size(), 3u);
    ASSERT_NE(all[0]->parent, nullptr);
    EXPECT_EQ(all[0]->parent->m_iLOD, 3);
    // Three halvings give 140.8 / 8 = 17.6. This leaf runs from -6.4 to 11.2 on x and z, and the
    // rock covers 9.5 to 10.5.
    EXPECT_FLOAT_EQ(all[0]->parent->Nodebound.size().x, 17.6f);
    EXPECT_EQ(all[0]->parent->gameObject().name, "Quad Node LOD:3 ChildNum_1");
    // Straddling the centre: the root holds it.
    EXPECT_EQ(all[1]->parent, root);
    // A prop outside the root's box is logged and stays in the list without a parent; it does not
    // fail the build. Code that walks the list has to allow for a null parent.
    EXPECT_EQ(all[2]->parent, nullptr);
    EXPECT_TRUE(log.Contains("far,无法找到场景节点,位置：(500.0, 0.0, 500.0)大小：(1.0, 1.0, 1.0)"));
    EXPECT_EQ(all[0]->ExtendBound.size(), (platform::Vector3{26, 26, 26}));
}

TEST_F(QuadtreeTest, AMapThatIsNotSquareIsNotStreamed) {
    SceneCfg cfg;
    auto row = Square(128);
    row->iSize_D = 256;
    SceneStrategy strategy(eSST_Quadtree, 30.0f, row);
    test::CapturedLog log;
    EXPECT_FALSE(strategy.BuildFromSceneCfg(&cfg));
    EXPECT_TRUE(log.Contains("无法划分场景，目前支持正方地图"));
    // A refused build leaves no root behind, so the result has to be checked before the tree is
    // used.
    EXPECT_EQ(Quadtree::Root(), nullptr);
    EXPECT_FALSE(strategy.BuildFromSceneCfg(nullptr));
    EXPECT_TRUE(log.Contains("无法划分场景，资源为null"));
}

TEST_F(QuadtreeTest, APropThatLeavesTheViewAndReturnsWithinItsCountdownKeepsItsEntity) {
    const uint32_t res = AddModel("mdl_rock");
    SceneCfg cfg;
    cfg.GetEntityInfoListModel()->GetListEntity() = {Prop("rock", {10, 0, 10}, {1, 1, 1}, res)};
    SceneStrategy strategy(eSST_Quadtree, 30.0f, Square(128));
    ASSERT_TRUE(strategy.BuildFromSceneCfg(&cfg));
    // One reference serves all the steps below: the list entry outlives the entity, which is
    // hidden, shown again and finally deleted while the entry only changes its flag.
    EntityMonoInfo& rock = *Quadtree::GetmScenEntitiesObjs()[0];
    EXPECT_EQ(Quadtree::GetSceneLoadPercent(), 0.0f);

    Look({10, 0, 10});
    strategy.RebuildSceneEntity(0.1f);
    EXPECT_EQ(rock.flag, eDSEF_INNER);
    // The entity is made as soon as the prop comes into view, before its model has loaded. That is
    // why the handle is valid here while the load progress is still 0 until Frame has run.
    const uint32_t handle = rock.entity;
    ASSERT_NE(EntityManager::GetEntity(handle, true), nullptr);
    EXPECT_EQ(Quadtree::GetFirstLoadProcess(), 0.0f);
    Frame();
    EXPECT_EQ(Quadtree::GetFirstLoadProcess(), 1.0f);
    EXPECT_TRUE(Quadtree::IsFirstLoaded());

    Look({10, 0, 10}, true);
    strategy.RebuildSceneEntity(0.1f);
    EXPECT_EQ(rock.flag, eDSEF_OUTTER);
    // Out of view first means hidden, not deleted; the handle still resolves.
    EXPECT_FALSE(EntityManager::GetEntity(handle, true)->IsActive());
    for (int i = 0; i < 50; ++i) strategy.RebuildSceneEntity(0.1f);  // 5 s away
    Look({10, 0, 10});
    strategy.RebuildSceneEntity(0.1f);
    EXPECT_EQ(rock.flag, eDSEF_INNER);
    EXPECT_EQ(rock.entity, handle);
    EXPECT_TRUE(EntityManager::GetEntity(handle, true)->IsActive());

    // Away for longer than the countdown: the entity goes.
    Look({10, 0, 10}, true);
    // 103 steps of 0.1 s make 10.3 s, which is past the countdown; the 5 s above were within it.
    for (int i = 0; i < 103; ++i) strategy.RebuildSceneEntity(0.1f);
    EXPECT_EQ(rock.flag, eDSEF_NONE);
    EXPECT_EQ(EntityManager::GetEntity(handle, true), nullptr);
    strategy.Destroy();
    EXPECT_EQ(Quadtree::Root(), nullptr);
}

TEST_F(QuadtreeTest, EntitiesGoDownTheQuartersAndNodesExistOnlyWhereEntitiesAre) {
    // 128 wide: root (64, 64) 140.8 wide; quarter 0 is +x +z, 3 is -x -z.
    SceneCfg cfg;
    cfg.GetEntityInfoListModel()->GetListEntity() = {
        // Both of the first two props go through 64 to 134.4, then 99.2 to 134.4, and end in the
        // leaf from 116.8 to 134.4 on x and z.
        Prop("ne", {120, 0, 120}, {1, 1, 1}), Prop("ne2", {121, 0, 121}, {1, 1, 1}), Prop("sw", {5, 0, 5}, {1, 1, 1}),
        // On the line between two depth-2 quarters of quarter 0: held at depth 1.
        Prop("seam", {99.2f, 0, 110}, {2, 1, 2})};
    SceneStrategy strategy(eSST_Quadtree, 30.0f, Square(128));
    ASSERT_TRUE(strategy.BuildFromSceneCfg(&cfg));
    Quadtree* root = Quadtree::Root();
    ASSERT_NE(root->qChildren[0], nullptr);
    ASSERT_NE(root->qChildren[3], nullptr);
    EXPECT_EQ(root->qChildren[1], nullptr);
    EXPECT_EQ(root->qChildren[2], nullptr);
    EXPECT_EQ(root->qChildren[0]->Nodebound.center, (platform::Vector3{99.2f, 16, 99.2f}));
    EXPECT_EQ(root->qChildren[3]->m_iLOD, 1);

    const auto all = Quadtree::GetmScenEntitiesObjs();
    ASSERT_EQ(all.size(), 4u);
    Quadtree* leaf = all[0]->parent;
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(all[1]->parent, leaf) << "both in the same deepest node";
    EXPECT_EQ(leaf->m_iLOD, 3);
    EXPECT_EQ(leaf->gameObject().name, "Quad Node LOD:3 ChildNum_2");
    EXPECT_EQ(leaf->m_ChildEntites.size(), 2u);
    ASSERT_NE(all[2]->parent, nullptr);
    EXPECT_EQ(all[2]->parent->m_iLOD, 3);
    EXPECT_EQ(all[3]->parent, root->qChildren[0]);
    // ChildNum counts the entities a node holds itself: the seam prop alone here, without the two
    // held further down.
    EXPECT_EQ(root->qChildren[0]->gameObject().name, "Quad Node LOD:1 ChildNum_1");
    EXPECT_EQ(root->m_ChildEntites.size(), 0u);
}

TEST_F(QuadtreeTest, ABoxIsFoundInTheNodeThatWouldHoldIt) {
    SceneCfg cfg;
    cfg.GetEntityInfoListModel()->GetListEntity() = {Prop("sw", {5, 0, 5}, {1, 1, 1})};
    SceneStrategy strategy(eSST_Quadtree, 30.0f, Square(128));
    ASSERT_TRUE(strategy.BuildFromSceneCfg(&cfg));
    Quadtree* root = Quadtree::Root();
    const Quadtree* sw = Quadtree::GetmScenEntitiesObjs()[0]->parent;
    // The box covers 5.5 to 6.5, inside the same leaf as the prop at 5.
    EXPECT_EQ(root->Tracing(platform::Bounds({6, 0, 6}, {1, 1, 1})), sw);
    EXPECT_EQ(root->Tracing(platform::Bounds({64, 0, 64}, {4, 1, 4})), root) << "across the centre";
    EXPECT_EQ(root->Tracing(platform::Bounds({500, 0, 500}, {1, 1, 1})), nullptr) << "outside the map";
    // A box where no entity stands gets its nodes made on the way.
    EXPECT_EQ(root->qChildren[0], nullptr);
    Quadtree* ne = root->Tracing(platform::Bounds({120, 0, 120}, {1, 1, 1}));
    ASSERT_NE(ne, nullptr);
    EXPECT_EQ(ne->m_iLOD, 3);
    ASSERT_NE(root->qChildren[0], nullptr);
    // Nodes made by Tracing get a different name pattern from those made by the build.
    EXPECT_EQ(root->qChildren[0]->gameObject().name, "Quad Node1_0");
}

TEST_F(QuadtreeTest, MovingTheViewAcrossTheMapShowsOneCellsSceneryAndHidesTheOthers) {
    const uint32_t res = AddModel("mdl_rock");
    SceneCfg cfg;
    cfg.GetEntityInfoListModel()->GetListEntity() = {Prop("west", {10, 0, 10}, {1, 1, 1}, res),
                                                     Prop("east", {120, 0, 10}, {1, 1, 1}, res)};
    SceneStrategy strategy(eSST_Quadtree, 30.0f, Square(128));
    ASSERT_TRUE(strategy.BuildFromSceneCfg(&cfg));
    EntityMonoInfo& west = *Quadtree::GetmScenEntitiesObjs()[0];
    EntityMonoInfo& east = *Quadtree::GetmScenEntitiesObjs()[1];
    ASSERT_NE(west.parent, east.parent);

    Look({10, 0, 10});
    strategy.RebuildSceneEntity(0.1f);
    EXPECT_EQ(west.flag, eDSEF_INNER);
    EXPECT_EQ(east.flag, eDSEF_NONE);
    EXPECT_EQ(east.entity, 0xFFFFFFFFu) << "nothing is made out of view";
    Frame();  // the model arrives

    Look({120, 0, 10});
    strategy.RebuildSceneEntity(0.1f);
    EXPECT_EQ(east.flag, eDSEF_INNER);
    EXPECT_EQ(west.flag, eDSEF_OUTTER);
    // The first prop is now 110 units to the side of the camera, so it is hidden but its entity is
    // kept for a quick return.
    ASSERT_NE(EntityManager::GetEntity(west.entity, true), nullptr);
    EXPECT_FALSE(EntityManager::GetEntity(west.entity, true)->IsActive());
    EXPECT_TRUE(EntityManager::GetEntity(east.entity, true)->IsActive());

    // Tearing the tree down deletes every entity and every node.
    const uint32_t westHandle = west.entity;
    const uint32_t eastHandle = east.entity;
    strategy.Destroy();
    EXPECT_EQ(EntityManager::GetEntity(westHandle, true), nullptr);
    EXPECT_EQ(EntityManager::GetEntity(eastHandle, true), nullptr);
    EXPECT_TRUE(Quadtree::GetmScenEntitiesObjs().empty());
    EXPECT_EQ(Quadtree::Root(), nullptr);
}

}  // namespace
}  // namespace tolvane
