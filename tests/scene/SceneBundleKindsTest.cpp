/*
 * Checks that the components a scene or launch pack carries survive being written into an asset
 * bundle and loaded again. Each test builds a game object in memory, turns it into bytes with
 * AssetBundleWriter and passes them to AssetBundle::LoadFromMemory, which returns null and fills
 * an error text when it refuses them. The component kinds are registered in the fixture before a
 * bundle is written or read. The scene block test goes one step further and instantiates the
 * loaded template, since only the placed copy takes part in physics. Two tests damage the bytes on
 * purpose and expect a refusal.
 */
#include "scene/SceneBundleKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/Light.h"
#include "platform/Material.h"
#include "platform/MeshCombiner.h"
#include "platform/Physics.h"
#include "platform/Quaternion.h"
#include "platform/SceneComponents.h"
#include "platform/StateMachine.h"
#include "platform/Terrain.h"
#include "scene/AnimationClipManager.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/AreaSearch.h"
#include "scene/CookData.h"
#include "scene/PrefabLightMapData.h"
#include "scene/ShaderManager.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

// Sets the three fields that the material checks in this test compare or carry through the bundle.
std::shared_ptr<platform::Material> Material(const std::string& name, const std::string& shader, int32_t queue) {
    auto material = std::make_shared<platform::Material>();
    material->name = name;
    material->shaderName = shader;
    material->renderQueue = queue;
    return material;
}

// Register runs in SetUp, after the base fixture's own, so the holder kinds are known before the
// first bundle of each test is written.
class SceneBundleKindsTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        test::ProcessStateTest::SetUp();
        SceneBundleKinds::Register();
    }
};

// The launch packs' holders travel through a bundle as their registries
// read them.
TEST_F(SceneBundleKindsTest, TheLaunchPacksHoldersReadBackWhole) {
    // All four holders sit on one object, so a reader that consumed too many or too few bytes for
    // one of them would upset those that follow.
    auto root = platform::GameObject::Create("packs");
    root->AddComponent<MaterialHolder>().arrMaterials = {Material("ZelmDiffuse", "Zelm/Diffuse", 2000),
                                                         Material("XRay", "Zelm/XRay", -1)};
    auto description = std::make_shared<platform::TextAsset>();
    description->name = "ctr_role";
    description->bytes = {'<', 'A', '/', '>'};
    root->AddComponent<AnimatorControllerHolder>().m_animatorCtrls = {description};
    auto bake = std::make_shared<platform::MeshBakeResult>();
    bake->name = "role_nvxiaTexBaker";
    bake->materials = {Material("role_nvxia_baked", "Zelm/Toony", 2000)};
    root->AddComponent<MeshCookingDataHolder>().m_meshCookCtrl = {bake};
    auto clip = std::make_shared<AnimationClip>(AnimationClip{"attack_1", 1.5f});
    root->AddComponent<AnimationClipHolder>().arrAnimationClips = {clip};

    std::string error;
    // The assertion prints the loader's own error text, which is the quickest way to see which
    // record was refused.
    const auto bundle =
        platform::AssetBundle::LoadFromMemory(platform::AssetBundleWriter().AddObject(*root).Finish(), &error);
    ASSERT_NE(bundle, nullptr) << error;
    const platform::GameObject& read = *bundle->mainAsset()->gameObject;
    const auto* materials = read.GetComponent<MaterialHolder>();
    ASSERT_NE(materials, nullptr);
    ASSERT_EQ(materials->arrMaterials.size(), 2u);
    EXPECT_EQ(materials->arrMaterials[1]->name, "XRay");
    EXPECT_EQ(materials->arrMaterials[0]->shaderName, "Zelm/Diffuse");
    EXPECT_EQ(materials->arrMaterials[0]->renderQueue, 2000);
    const auto* controllers = read.GetComponent<AnimatorControllerHolder>();
    ASSERT_NE(controllers, nullptr);
    ASSERT_EQ(controllers->m_animatorCtrls.size(), 1u);
    EXPECT_EQ(controllers->m_animatorCtrls[0]->name, "ctr_role");
    // Compared byte for byte, because the description is raw data and not only a name.
    EXPECT_EQ(controllers->m_animatorCtrls[0]->bytes, description->bytes);
    const auto* cooks = read.GetComponent<MeshCookingDataHolder>();
    ASSERT_NE(cooks, nullptr);
    ASSERT_EQ(cooks->m_meshCookCtrl.size(), 1u);
    EXPECT_EQ(cooks->m_meshCookCtrl[0]->name, "role_nvxiaTexBaker");
    ASSERT_EQ(cooks->m_meshCookCtrl[0]->materials.size(), 1u);
    EXPECT_EQ(cooks->m_meshCookCtrl[0]->materials[0]->shaderName, "Zelm/Toony");
    const auto* clips = read.GetComponent<AnimationClipHolder>();
    ASSERT_NE(clips, nullptr);
    ASSERT_EQ(clips->arrAnimationClips.size(), 1u);
    EXPECT_FLOAT_EQ(clips->arrAnimationClips[0]->length, 1.5f);
}

// A holder whose count claims more entries than the bytes hold refuses the
// bundle instead of allocating for them.
TEST_F(SceneBundleKindsTest, AForgedCountRefusesTheBundle) {
    auto root = platform::GameObject::Create("packs");
    auto description = std::make_shared<platform::TextAsset>();
    description->name = "ctr_role";
    // The text is longer than the 40 bytes removed below, so its stored count cannot be met by
    // what is left.
    description->bytes = std::vector<uint8_t>(64, 'x');
    root->AddComponent<AnimatorControllerHolder>().m_animatorCtrls = {description};
    std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*root).Finish();
    // Cut the description short: its byte count now promises more than follows.
    bytes.resize(bytes.size() - 40);
    std::string error;
    EXPECT_EQ(platform::AssetBundle::LoadFromMemory(bytes, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The scene block's holders (terrain, time-of-day lighting, area search,
// state machines) read back whole, and a copy of the read template, as the
// scene places it, keeps them: its lighting finds its own renderer, its
// lights are its own, and its terrain is ground in the physics scene where
// the copy stands and on the copy's layer.
TEST_F(SceneBundleKindsTest, TheSceneBlocksHoldersReadBackAndTravelWithACopy) {
    auto block = platform::GameObject::Create("mdl_Scene_Hill");
    auto& terrain = block->AddComponent<platform::Terrain>();
    terrain.terrainData = std::make_shared<platform::TerrainData>(platform::Vector3{10.0f, 5.0f, 10.0f}, 0, 0, 0, 0);
    // Four heights for a resolution of 2, that is 2 * 2 samples. They rise from 1 to 3 across the
    // ground.
    ASSERT_TRUE(terrain.terrainData->SetHeights(2, {1.0f, 1.0f, 3.0f, 3.0f}));
    auto& lighting = block->AddComponent<PrefabLightMapData>();
    lighting.LightTransTime = 3.0f;
    // The entry has no renderer pointer; its last value is the place among the block's renderers,
    // here 0 for the rock that is added further down. The terrain entry below works the same way,
    // with -1 for the renderer and 0 for the terrain.
    lighting.m_RendererInfo.push_back({nullptr, 2, {0.5f, 0.5f, 0.25f, 0.0f}, nullptr, 0});
    // The block's own terrain, and one outside it that no copy could find.
    auto outside = platform::GameObject::Create("far_ground");
    auto& farTerrain = outside->AddComponent<platform::Terrain>();
    lighting.m_RendererInfo.push_back({nullptr, 1, {0.25f, 0.25f, 0.0f, 0.5f}, &terrain, -1, 0});
    lighting.m_RendererInfo.push_back({nullptr, 1, {1.0f, 1.0f, 0.0f, 0.0f}, &farTerrain, -1, -1});
    // Only slot 1 is filled, so that slot 0 can be checked to come back empty and not shifted.
    platform::Light& night = lighting.SetConfiguredLight(1, "night", platform::Quaternion::Euler(10.0f, 20.0f, 0.0f));
    night.color = {0.3f, 0.35f, 0.5f, 1.0f};
    night.intensity = 0.4f;
    night.cullingMask = 0x00FF;
    auto& search = block->AddComponent<AreaSearch>();
    search.Width = 2;
    // Centre 1 and size 2 make the area run from 0 to 2 on x and z, which with a Width of 2 gives
    // cells one unit wide.
    search.Bound = platform::Bounds({1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 2.0f});
    search.TerrainLayerNames = {{0, "grass", 0, UnSet}, {1, "road", 7, Fly}};
    search.LayerIndex = std::vector<int32_t>{0, 1, 1, 0};
    // The third entry is empty on purpose: it has to come back as an empty list in its own place,
    // or the later entries would move up.
    search.LayerDatas = std::vector<LayerData>{{{0}}, {{1, 2}}, {}, {{0}}};
    auto machine = std::make_shared<platform::StateMachineTemplate>();
    machine->name = "fsm_role";
    block->AddComponent<platform::StateMachinesHolder>().m_stateMachines = {machine};
    auto mesh = platform::GameObject::Create("rock");
    mesh->AddComponent<platform::MeshRenderer>();
    // The rock has to be a child of the block, both to be written with it and to be counted among
    // its renderers.
    mesh->transform().SetParent(&block->transform());

    std::string error;
    const auto bundle =
        platform::AssetBundle::LoadFromMemory(platform::AssetBundleWriter().AddObject(*block).Finish(), &error);
    ASSERT_NE(bundle, nullptr) << error;
    const platform::GameObject& read = *bundle->mainAsset()->gameObject;
    // The template itself is no ground.
    EXPECT_EQ(platform::Physics::Colliders().size(), 0u);

    auto copy = platform::GameObject::Instantiate(read);
    // Position and layer are set after Instantiate, so the collider has to follow later changes to
    // the object and not keep what it had when it was made.
    copy->transform().position = {100.0f, 0.0f, 200.0f};
    copy->layer = 30;

    const auto* readTerrain = copy->GetComponent<platform::Terrain>();
    ASSERT_TRUE(readTerrain && readTerrain->terrainData);
    EXPECT_EQ(readTerrain->terrainData->size, (platform::Vector3{10.0f, 5.0f, 10.0f}));
    EXPECT_EQ(readTerrain->terrainData->heights(), (std::vector<float>{1.0f, 1.0f, 3.0f, 3.0f}));
    platform::RaycastHit hit;
    // The ray comes down at (5, 5) within the ground, its middle, where the heights 1, 1, 3 and 3
    // average to 2. The mask 1 << 30 accepts layer 30 only.
    ASSERT_TRUE(platform::Physics::Raycast({105.0f, 400.0f, 205.0f}, platform::Vector3::down, hit, 1500.0f, 1 << 30));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    // This is where the middle would be if the ground had stayed at the template's origin.
    EXPECT_FALSE(platform::Physics::Raycast({5.0f, 400.0f, 5.0f}, platform::Vector3::down, hit, 1500.0f, 1 << 30))
        << "the ground stands where the copy stands";
    copy->layer = 0;
    // The layer is looked up at the time of the ray, so changing it takes effect with no further
    // call.
    EXPECT_FALSE(platform::Physics::Raycast({105.0f, 400.0f, 205.0f}, platform::Vector3::down, hit, 1500.0f, 1 << 30));
    copy->layer = 30;

    auto* readLighting = copy->GetComponent<PrefabLightMapData>();
    ASSERT_NE(readLighting, nullptr);
    EXPECT_FLOAT_EQ(readLighting->LightTransTime, 3.0f);
    EXPECT_EQ(readLighting->ConfiguredLight(0), nullptr);
    const platform::Light* readNight = readLighting->ConfiguredLight(1);
    ASSERT_NE(readNight, nullptr);
    // The copy must own its light; sharing the original would let one placed block change the
    // lighting of another.
    EXPECT_NE(readNight, &night);
    EXPECT_FLOAT_EQ(readNight->color.g, 0.35f);
    EXPECT_FLOAT_EQ(readNight->intensity, 0.4f);
    EXPECT_EQ(readNight->cullingMask, 0x00FF);
    EXPECT_EQ(readNight->gameObject().transform().rotation, platform::Quaternion::Euler(10.0f, 20.0f, 0.0f));
    // The copy's rock and terrain are its own, which the lighting finds by
    // their places among the block's renderers and terrains; the terrain
    // outside the block was never written.
    platform::Transform* rockObject = copy->transform().Find("rock");
    ASSERT_NE(rockObject, nullptr);
    const auto* rock = rockObject->gameObject().GetComponent<platform::MeshRenderer>();
    ASSERT_NE(rock, nullptr);
    // Three entries were added above; the one for the terrain outside the block was left out when
    // writing.
    EXPECT_EQ(readLighting->m_RendererInfo.size(), 2u);
    readLighting->SetMeshLightmapInfo(4);
    // The index is the 4 passed to SetMeshLightmapInfo, not the 2 stored in the entry; the scale
    // and offset do come from the entry.
    EXPECT_EQ(rock->lightmapIndex(), 4);
    EXPECT_EQ(rock->lightmapScaleOffset(), (platform::Vector4{0.5f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(readTerrain->lightmapIndex, 4);
    EXPECT_EQ(readTerrain->lightmapScaleOffset, (platform::Vector4{0.25f, 0.25f, 0.0f, 0.5f}));
    EXPECT_EQ(terrain.lightmapIndex, -1) << "the template's terrain is not the copy's";
    EXPECT_EQ(farTerrain.lightmapIndex, -1);

    auto* readSearch = copy->GetComponent<AreaSearch>();
    ASSERT_NE(readSearch, nullptr);
    std::shared_ptr<platform::GameObject> go;
    int32_t build = 0;
    ColliderType kind = UnSet;
    // The query is in the block's own coordinates: the copy stands at (100, 0, 200) and the answer
    // does not shift. The cell at (1, 0) holds layer 1, whichever axis runs first, because the
    // table 0, 1, 1, 0 is symmetric.
    EXPECT_EQ(readSearch->GetTerrainLayerName({1.0f, 0.0f, 0.0f}, go, build, kind), "road");
    EXPECT_EQ(build, 7);
    EXPECT_EQ(readSearch->GetTerrainLayerName({0.0f, 0.0f, 0.0f}, go, build, kind), "grass");
    ASSERT_TRUE(readSearch->LayerDatas.has_value());
    EXPECT_EQ((*readSearch->LayerDatas)[1].Ids, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE((*readSearch->LayerDatas)[2].Ids.empty());

    const auto* machines = copy->GetComponent<platform::StateMachinesHolder>();
    ASSERT_TRUE(machines && machines->m_stateMachines.size() == 1);
    EXPECT_EQ(machines->m_stateMachines[0]->name, "fsm_role");

    copy->SetActive(false);
    // Hiding the object takes its collider out of the physics scene, and showing it again puts
    // back exactly one.
    EXPECT_EQ(platform::Physics::Colliders().size(), 0u) << "a hidden terrain is no ground";
    copy->SetActive(true);
    EXPECT_EQ(platform::Physics::Colliders().size(), 1u);
    // This was the last owner of the copy, so readTerrain, readLighting and the other pointers
    // into it must not be used from here on.
    copy.reset();
    EXPECT_EQ(platform::Physics::Colliders().size(), 0u) << "a destroyed terrain is no ground";
}

// A terrain record whose heights do not fill its resolution, or whose
// resolution is forged, refuses the bundle.
TEST_F(SceneBundleKindsTest, AForgedTerrainRecordRefusesTheBundle) {
    auto block = platform::GameObject::Create("ground");
    auto& terrain = block->AddComponent<platform::Terrain>();
    terrain.terrainData = std::make_shared<platform::TerrainData>(platform::Vector3{10.0f, 5.0f, 10.0f}, 0, 0, 0, 0);
    ASSERT_TRUE(terrain.terrainData->SetHeights(2, {1.0f, 1.0f, 3.0f, 3.0f}));
    const std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*block).Finish();
    // The record: the kind byte, the three floats of the size, then the
    // resolution.
    const std::vector<uint8_t> resolution{2, 0, 0, 0, 4, 0, 0, 0};
    const auto at = std::search(bytes.begin(), bytes.end(), resolution.begin(), resolution.end());
    ASSERT_NE(at, bytes.end());
    // Only the low byte of the resolution changes while the count stays at 4: a resolution of 3
    // would need 9 heights, and 255 would need 65025.
    for (const uint8_t forged : {3, 0xFF}) {
        // Each round spoils a fresh copy, and the position is taken from the untouched bytes that
        // were searched.
        std::vector<uint8_t> spoiled = bytes;
        spoiled[static_cast<size_t>(at - bytes.begin())] = forged;
        std::string error;
        EXPECT_EQ(platform::AssetBundle::LoadFromMemory(spoiled, &error), nullptr) << int(forged);
        // The error has to speak of the heights, which shows that the terrain check refused the
        // bundle and not some unrelated failure.
        EXPECT_NE(error.find("height"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tolvane
