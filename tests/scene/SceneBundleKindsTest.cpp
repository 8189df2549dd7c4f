#include "scene/SceneBundleKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/Material.h"
#include "platform/MeshCombiner.h"
#include "scene/AnimationClipManager.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/CookData.h"
#include "scene/ShaderManager.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

std::shared_ptr<platform::Material> Material(const std::string& name, const std::string& shader, int32_t queue) {
    auto material = std::make_shared<platform::Material>();
    material->name = name;
    material->shaderName = shader;
    material->renderQueue = queue;
    return material;
}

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
    description->bytes = std::vector<uint8_t>(64, 'x');
    root->AddComponent<AnimatorControllerHolder>().m_animatorCtrls = {description};
    std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*root).Finish();
    // Cut the description short: its byte count now promises more than follows.
    bytes.resize(bytes.size() - 40);
    std::string error;
    EXPECT_EQ(platform::AssetBundle::LoadFromMemory(bytes, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tolvane
