/*
 * Creates prop and terrain entities through EntityManager and checks the objects they end up with.
 * Each test registers a model, creates an entity from a record and runs a frame, after which the
 * entity has its object. Order matters: changes to a template come before creation, while calls
 * made between creation and the frame meet an entity that has no object yet.
 */
#include "scene/StaticEntity.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/SceneComponents.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

using platform::LogLevel;

class StaticEntityTest : public test::EntityTest {
protected:
    // CreateEntity returns a handle that resolves at once, but the object appears during Frame().
    // `deactivateFirst` puts SetActive(false) into that gap.
    Entity* Create(eEntityType type, uint32_t res, int32_t layer, bool deactivateFirst = false) {
        auto info = Record(res, true, "house");
        info->ilayer = layer;
        info->m_vPos = {3, 4, 5};
        info->m_vScale = {2, 2, 2};
        const uint32_t handle = EntityManager::CreateEntity(type, {}, info);
        Entity* entity = EntityManager::GetEntity(handle, true);
        if (deactivateFirst) entity->SetActive(false);
        Frame();
        return entity;
    }
};

TEST_F(StaticEntityTest, APropIsPlacedFromItsRecordAndItsLayerFixed) {
    const uint32_t res = AddModel("mdl_house");
    models->templates["mdl_house"]->AddComponent<platform::Renderer>();
    struct Case {
        int32_t layer;
        int32_t objectLayer;  // the template's
        int32_t expectLayer;
        bool receives;
        bool collider;
    };
    // Layer 0 ends up as 8, whereas 10, 29 and 4 are kept. Layer 10 is the one that receives no
    // shadows, and just 29 and 4 get a box collider.
    const Case cases[] = {
        {0, 0, 8, true, false}, {10, 10, 10, false, false}, {29, 29, 29, true, true}, {4, 4, 4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        models->templates["mdl_house"]->layer = c.objectLayer;
        Entity* entity = Create(eStaticEntity, res, c.layer);
        ASSERT_TRUE(entity->IsInited());
        const auto& object = entity->GetObject();
        EXPECT_EQ(object->name, "house");
        EXPECT_EQ(object->layer, c.expectLayer);
        EXPECT_EQ(object->GetComponent<platform::Renderer>()->receiveShadows, c.receives);
        EXPECT_EQ(object->GetComponent<platform::BoxColliderComponent>() != nullptr, c.collider);
        EXPECT_EQ(object->transform().position, (platform::Vector3{3, 4, 5}));
        EXPECT_EQ(object->transform().localScale, (platform::Vector3{2, 2, 2}));
        // Moving the object leaves the record where it was.
        entity->SetPos(9, 9, 9);
        EXPECT_EQ(entity->GetEntityBaseInfo()->m_vPos, (platform::Vector3{3, 4, 5}));
    }
}

TEST_F(StaticEntityTest, HidingBeforeTheObjectExistsIsNotRemembered) {
    const uint32_t res = AddModel("mdl_house");
    // The last argument hides the entity while it has no object. The object still comes up active,
    // so a caller who wants it hidden must repeat the call once the entity is inited.
    Entity* entity = Create(eStaticEntity, res, 0, true);
    ASSERT_TRUE(entity->IsInited());
    EXPECT_TRUE(entity->GetObject()->activeSelf());
    entity->SetActive(false);
    EXPECT_FALSE(entity->GetObject()->activeSelf());
}

TEST_F(StaticEntityTest, TheTerrainIsTunedAndPutOnTheTerrainLayer) {
    const uint32_t res = AddModel("te_field");
    models->templates["te_field"]->AddComponent<platform::Terrain>();
    auto info = Record(res, true, "field");
    const uint32_t handle = EntityManager::CreateEntity(eTerrainEntity, {}, info);
    auto* terrain = dynamic_cast<TerrainEntity*>(EntityManager::GetEntity(handle, true));
    ASSERT_NE(terrain, nullptr);
    terrain->SetLightMapIndex(3);  // not set up yet
    Frame();
    ASSERT_NE(terrain->m_curTerrain, nullptr);
    // The index 3 given before the frame was dropped, not stored for later; the same call takes
    // effect once m_curTerrain is set.
    EXPECT_EQ(terrain->m_curTerrain->lightmapIndex, -1);
    EXPECT_EQ(terrain->GetObject()->layer, 30);
    EXPECT_FALSE(terrain->m_curTerrain->castShadows);
    EXPECT_EQ(terrain->m_curTerrain->heightmapPixelError, 50.0f);
    EXPECT_EQ(terrain->m_curTerrain->basemapDistance, 70.0f);
    EXPECT_EQ(terrain->m_curTerrain->detailObjectDensity, 0.0f);
    terrain->SetLightMapIndex(3);
    EXPECT_EQ(terrain->m_curTerrain->lightmapIndex, 3);
    EntityManager::DeleteEntity(handle, true, false);
    // A deleted terrain does not stay in its factory's cache.
    EXPECT_TRUE(EntityManager::GetFactory(eTerrainEntity)->GetCache().empty());
}

TEST_F(StaticEntityTest, ATerrainWithoutItsComponentStaysOffTheTerrainLayer) {
    // This template gets no Terrain component. The entity must still finish initialising, with a
    // single warning, layer 8 instead of 30, and a null m_curTerrain that SetLightMapIndex has to
    // tolerate.
    const uint32_t res = AddModel("te_broken");
    test::CapturedLog log;
    const uint32_t handle = EntityManager::CreateEntity(eTerrainEntity, {}, Record(res, true, "broken"));
    Frame();
    auto* terrain = dynamic_cast<TerrainEntity*>(EntityManager::GetEntity(handle, true));
    ASSERT_TRUE(terrain->IsInited());
    EXPECT_EQ(terrain->GetObject()->layer, 8);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    terrain->SetLightMapIndex(3);
    EXPECT_EQ(terrain->m_curTerrain, nullptr);
}

}  // namespace
}  // namespace tolvane
