/*
 * Checks how special materials are chosen, filled with parameters and put on the objects of
 * entities. LoadPack hands the shader manager a loaded pack, from which it keeps materials by kind
 * and by shader name. ApplyMaterial then puts copies of a kept material on a prop's mesh
 * renderers, and RestoreMaterial brings the prop's own materials back, so the pack has to be
 * loaded before a swap. The last test needs no pack: it covers the counting of render textures and
 * the far plane that the sky box borrows.
 */
#include "scene/ShaderManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Camera.h"
#include "resources/Resource.h"
#include "scene/SceneManager.h"
#include "scene/StaticEntity.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

// Without a texture name the material has no main texture, so a texture found on a swapped
// material must have come from the prop.
std::shared_ptr<platform::Material> Named(const std::string& name, const std::string& shader,
                                          const std::string& texture = {}) {
    auto material = std::make_shared<platform::Material>();
    material->name = name;
    material->shaderName = shader;
    if (!texture.empty()) {
        auto tex = std::make_shared<platform::Texture2D>();
        tex->name = texture;
        material->setMainTexture(tex);
    }
    return material;
}

class ShaderManagerTest : public test::EntityTest {
protected:
    // The special materials: two diffuse ones, a transparent one and one of
    // no known kind.
    void LoadPack() {
        auto pack = platform::GameObject::Create("shd_all");
        // The order matters: two materials share the name ZelmDiffuse, and the tests expect the
        // earlier one to be kept for the kind.
        pack->AddComponent<MaterialHolder>().arrMaterials = {first, Named("ZelmDiffuse", "Zelm/Diffuse2"), transparent,
                                                             Named("Standard", "Standard")};
        // The resource is filled and marked as loaded by hand, so no manager or fetch takes part.
        auto res = std::make_shared<Resource>(test::MakeEntry(1, "shd_all"));
        res->m_LoadedAsset = pack;
        res->m_eCurState = eRS_Loaded;
        ShaderManager::GetInstance().OnMaterialsLoaded(res);
    }
    // Kept as members so that tests can compare pointers: the first must be the very object kept
    // for its kind, and the transparent one must not itself end up on a renderer.
    std::shared_ptr<platform::Material> first = Named("ZelmDiffuse", "Zelm/Diffuse");
    std::shared_ptr<platform::Material> transparent = Named("Transparent", "Zelm/Transparent");
};

// The kind follows from a material's name, while the second lookup uses its shader name. Both
// diffuse materials can therefore be found by shader, although only one holds the kind. A material
// of no known kind enters neither lookup.
TEST_F(ShaderManagerTest, TheFirstMaterialOfAKindAndOfAShaderNameIsKept) {
    auto& shaders = ShaderManager::GetInstance();
    EXPECT_EQ(shaders.GetMaterial(ST_DIFFUSE), nullptr);
    LoadPack();
    EXPECT_EQ(shaders.GetMaterial(ST_DIFFUSE), first);
    EXPECT_EQ(shaders.GetMaterial(ST_ORIGIN), nullptr);
    EXPECT_EQ(shaders.GetMaterial(ST_XRAY), nullptr);
    EXPECT_NE(shaders.GetMaterialByShaderName("Zelm/Diffuse2"), nullptr);
    EXPECT_EQ(shaders.GetMaterialByShaderName("Standard"), nullptr);
    EXPECT_EQ(ShaderManager::GetShaderEnumTypeByName("ZelmNoiseShader"), ST_NOISE);
    // Names are matched with case, and ST_MAX is the answer for a name of no kind.
    EXPECT_EQ(ShaderManager::GetShaderEnumTypeByName("zelmdiffuse"), ST_MAX);
}

TEST_F(ShaderManagerTest, KindsSetTheirParametersAndRenderQueue) {
    platform::Material material;
    ShaderManager::UpdateMaterial(material, ST_DIFFUSE, platform::Color::red, 1.0f);
    EXPECT_EQ(material.renderQueue, 2200);
    EXPECT_TRUE(material.colors.at("_Color").Equals(platform::Color::red));

    // Without a current scene the scene colours are left out.
    platform::Material toony;
    // The same red is passed as before, yet this kind leaves _Color unset, while the last argument
    // reaches _Speed.
    ShaderManager::UpdateMaterial(toony, ST_TOONYTRANSPARENT, platform::Color::red, 0.5f);
    EXPECT_EQ(toony.renderQueue, 3000);
    EXPECT_FALSE(toony.colors.contains("_Color"));
    EXPECT_EQ(toony.floats.at("_Speed"), 0.5f);
    EXPECT_TRUE(toony.floats.contains("_StartTime"));
}

TEST_F(ShaderManagerTest, APropSwapsToCopiesAndBackToItsOwnMaterials) {
    LoadPack();
    const uint32_t res = AddModel("mdl_house");
    // The template is completed before the entity is created, because the placed object is made
    // from it.
    auto& tpl = models->templates["mdl_house"];
    auto& wall = tpl->AddComponent<platform::MeshRenderer>();
    wall.setSharedMaterial(Named("wall", "Standard", "tex_wall"));
    // The chimney's smoke and the flag's skinned cloth keep their own
    // materials: only the mesh renderers see through.
    auto smoke = platform::GameObject::Create("smoke");
    smoke->AddComponent<platform::ParticleSystemRenderer>().setSharedMaterial(Named("smoke", "Particles", "tex_smoke"));
    smoke->transform().SetParent(&tpl->transform());
    auto flag = platform::GameObject::Create("flag");
    flag->AddComponent<platform::SkinnedMeshRenderer>().setSharedMaterial(Named("flag", "Standard", "tex_flag"));
    flag->transform().SetParent(&tpl->transform());
    const uint32_t handle = EntityManager::CreateEntity(eStaticEntity, {}, Record(res, true, "house"));
    Frame();
    Entity* entity = EntityManager::GetEntity(handle, true);
    auto* renderer = entity->GetObject()->GetComponent<platform::MeshRenderer>();
    // Taken from the placed object before any swap, since the checks below compare materials by
    // pointer.
    const auto own = renderer->sharedMaterials().front();
    const platform::Transform* placedSmoke = entity->GetObject()->transform().Find("smoke");
    const platform::Transform* placedFlag = entity->GetObject()->transform().Find("flag");
    ASSERT_TRUE(placedSmoke && placedFlag);
    auto* smokeRenderer = placedSmoke->gameObject().GetComponent<platform::ParticleSystemRenderer>();
    auto* flagRenderer = placedFlag->gameObject().GetComponent<platform::SkinnedMeshRenderer>();
    const auto smokeOwn = smokeRenderer->sharedMaterial();
    const auto flagOwn = flagRenderer->sharedMaterial();

    entity->ApplyMaterial(ST_TRANSPARENT);
    EXPECT_EQ(smokeRenderer->sharedMaterial(), smokeOwn);
    EXPECT_EQ(flagRenderer->sharedMaterial(), flagOwn);
    // The material in place must be neither the prop's own nor the pack's: giving the shared one
    // this prop's texture would show on every other user of it.
    const auto swapped = renderer->sharedMaterials().front();
    EXPECT_NE(swapped, own);
    EXPECT_NE(swapped, transparent);
    EXPECT_EQ(swapped->shaderName, "Zelm/Transparent");
    ASSERT_TRUE(swapped->mainTexture());
    EXPECT_EQ(swapped->mainTexture()->name, "tex_wall");
    EXPECT_EQ(swapped->renderQueue, 3000);
    EXPECT_EQ(entity->m_curMatTypeRequest, ST_TRANSPARENT);

    // The argument names ST_DIFFUSE and not the kind that was applied, and still the prop gets its
    // own material back instead of the pack's diffuse one.
    entity->RestoreMaterial(ST_DIFFUSE);
    EXPECT_EQ(renderer->sharedMaterials().front(), own);
    EXPECT_TRUE(dynamic_cast<StaticEntity*>(entity)->m_curMats.empty());
    entity->ApplyMaterial(ST_TRANSPARENT);
    // The second swap makes a fresh copy. The earlier one is still held by this test, so its
    // address cannot be reused and the comparison is reliable.
    EXPECT_NE(renderer->sharedMaterials().front(), swapped);
    ASSERT_TRUE(renderer->sharedMaterials().front()->mainTexture());
    EXPECT_EQ(renderer->sharedMaterials().front()->mainTexture()->name, "tex_wall");
}

TEST_F(ShaderManagerTest, RenderTexturesAreGivenBackOnceAndTheSkyBoxDrawsFar) {
    auto& textures = RenderTextureManager::GetInstance();
    auto texture = textures.GetTexture({256, 128, 16}, 0);
    EXPECT_EQ(texture->width, 256);
    EXPECT_EQ(textures.Count(), 1u);
    textures.ReleaseTexture(texture);
    // Giving the same texture back twice is allowed: the second call changes nothing, and the
    // count stays at 0.
    textures.ReleaseTexture(texture);
    EXPECT_TRUE(texture->released);
    EXPECT_EQ(textures.Count(), 0u);
    auto a = textures.GetTexture({8, 8, 0}, 0);
    // ReleaseAll also releases textures that a caller still holds, so such a pointer remains valid
    // but its texture is marked as released.
    textures.ReleaseAll();
    EXPECT_TRUE(a->released);

    auto camera = std::make_shared<platform::Camera>();
    camera->farClipPlane = 300.0f;
    platform::Camera::SetMain(camera);
    auto sky = platform::GameObject::Create("sky");
    auto& helper = sky->AddComponent<SkyBoxHelper>();
    // The two calls belong together: the first remembers the camera's far plane of 300 and raises
    // it to 1000, the second puts it back. Without the second the camera would keep the larger
    // range.
    helper.OnWillRenderObject();
    EXPECT_EQ(camera->farClipPlane, 1000.0f);
    helper.OnRenderObject();
    EXPECT_EQ(camera->farClipPlane, 300.0f);
}

}  // namespace
}  // namespace tolvane
