/*
 * Prepares what tests of animated entities stand on: resource managers for scenes and skinned
 * parts, a flat terrain collider, a scene loaded from in-memory bytes, and entities made from
 * template objects. SetUp registers the managers and writes the scene bytes, LoadScene drives the
 * scene manager by hand until it reports loaded, and Make creates an entity and runs frames until
 * its object exists. The managers look templates and parts up by name when a resource is created,
 * so a test has to put them in place before that.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/XML.h"
#include "platform/Animator.h"
#include "platform/Physics.h"
#include "resources/TypedAssetResources.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/EntityFactories.h"
#include "scene/SceneCfg.h"
#include "scene/SceneManager.h"
#include "testsupport/EntityTestKit.h"
#include "testsupport/SceneTestSupport.h"

namespace tolvane::test {

// Skinned-part resources that carry the renderer and bone indices the test
// prepared for their name.
class SkinnedPartManager : public ResourceManager {
public:
    SkinnedPartManager() : ResourceManager(eRT_SkinnedCompenont) {}
    struct Part {
        // Must not be null once the part is registered, because CreateResource reads the renderer
        // from it without a check.
        std::shared_ptr<platform::GameObject> object;
        std::vector<int32_t> boneIndices;
    };
    // The lookup happens once, so a part added later does not reach a resource that already
    // exists. A name without a part still yields a resource, with none of the three fields set
    // here.
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<SkinnedCompenontResource>(resInfo);
        if (auto it = parts.find(resInfo->strName); it != parts.end()) {
            res->m_LoadedAsset = it->second.object;
            res->m_MeshRenderer = it->second.object->GetComponent<platform::SkinnedMeshRenderer>();
            res->m_boneIndics = it->second.boneIndices;
        }
        return res;
    }
    std::map<std::string, Part> parts;
};

// Entities over a loaded scene whose terrain (layer 30) is a flat field at a
// height the test chooses, with attach and skinned part resources.
class AnimatedEntityTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        ResourceManagerFactory::RegManager(eRT_SceneCfg, std::make_shared<SceneCfgResourceManager>());
        // The fixture keeps no handle on these managers and gives them no templates, so their
        // resources come without an object.
        for (ResType type : {eRT_LightMap, eRT_Material, eRT_NavMeshData, eRT_Terrain}) {
            auto manager = std::make_shared<TemplateManager>(type);
            ResourceManagerFactory::RegManager(type, manager);
        }
        attaches = std::make_shared<TemplateManager>(eRT_AttachCompenont);
        ResourceManagerFactory::RegManager(eRT_AttachCompenont, attaches);
        skinned = std::make_shared<SkinnedPartManager>();
        ResourceManagerFactory::RegManager(eRT_SkinnedCompenont, skinned);
        SceneManager::GetInstance().InitModule();
        SceneCfg cfg;
        // A default scene configuration written by its own writer; LoadScene answers every pending
        // download with these bytes.
        cfgBytes = Emit([&](StreamWrapper& sw) { cfg.WriteFile(sw); });
    }
    void TearDown() override {
        // Colliders are shared by the whole process, so the terrain would otherwise remain for the
        // next test.
        platform::Physics::ClearColliders();
        EntityTest::TearDown();
    }

    void SetTerrainHeight(float height) {
        // Clearing first keeps two heights from overlapping. It also removes colliders the test
        // added itself, so those have to be added after this call.
        platform::Physics::ClearColliders();
        auto field = std::make_shared<platform::HeightFieldCollider>();
        field->origin = {-50.0f, 0.0f, -50.0f};
        field->cellSize = 10.0f;
        field->SetFlat(11, 11, height);
        field->layer = 30;
        platform::Physics::AddCollider(field);
    }

    // Goes to a scene without optional parts and ticks until it has loaded.
    void LoadScene() {
        auto& manager = SceneManager::GetInstance();
        SceneData row;
        row.nMapID = 1;
        auto entry = MakeEntry(0, "cfg_1", eRT_SceneCfg);
        ResInfosResource::AddDependResInfo(entry);
        row.iSceneCfgResID = static_cast<int32_t>(entry->nResID);
        // With -1 for the other resources, the configuration is what remains to be fetched, which
        // lets one byte buffer answer each download below.
        row.iLightMapResID = row.iNavMeshDataResID = row.iSkyBoxMaterialResID = row.iTerrainResID = -1;
        row.iBigMiniMapResID = -1;
        manager.FillSceneData(row);
        manager.GoScene(1, std::make_shared<LoadProcessInfo>(), 0);
        // Bounded, so that a scene that never loads fails the assertion below instead of hanging
        // the test.
        for (int i = 0; i < 5 && !manager.IsLoaded(); ++i) {
            platform::Time::GetInstance().BeginFrame(0.1f);
            const float now = platform::Time::GetInstance().time;
            // The first update lets the managers ask for their downloads, the loop completes them,
            // and the second update delivers the results before the scene manager ticks.
            ResourceManagerFactory::SingletonUpdate(now, 0.1f);
            while (!fetcher->pending.empty()) fetcher->Complete(cfgBytes);
            ResourceManagerFactory::SingletonUpdate(now, 0.1f);
            manager.SingletonUpdate(now, 0.1f);
        }
        // A failed ASSERT leaves just this method; the calling test goes on unless it checks for a
        // fatal failure.
        ASSERT_TRUE(manager.IsLoaded());
    }

    // An entity of the type whose object is the model template `model`,
    // ticked until its object exists.
    template <class T>
    std::shared_ptr<T> Make(eEntityType type, const std::string& model, platform::Vector3 pos = {}) {
        // Registered on first use, so a test can fetch the object through Template and add
        // components to it before the entity is made.
        if (!models->templates.count(model)) AddModelEntry(model);
        auto info = Record(modelIds[model], false, "actor");
        info->m_vPos = pos;
        const uint32_t handle = EntityManager::CreateEntity(type, {}, info);
        Entity* entity = EntityManager::GetEntity(handle, false);
        EXPECT_NE(entity, nullptr);
        // The object arrives through the downloads a frame completes. After three frames the
        // entity is returned whether or not it is inited.
        for (int i = 0; i < 3 && entity && !entity->IsInited(); ++i) Frame();
        // The cast gives null when the entity created for this type is not a T.
        return entity ? std::dynamic_pointer_cast<T>(entity->shared_from_this()) : nullptr;
    }
    // AddModel stores a new object under the name, so a second call would replace the template a
    // test has already prepared; the callers here check for the name first.
    void AddModelEntry(const std::string& model) { modelIds[model] = AddModel(model); }
    platform::GameObject& Template(const std::string& model) {
        if (!models->templates.count(model)) AddModelEntry(model);
        return *models->templates[model];
    }

    // A catalogue entry for a part resource.
    std::shared_ptr<ResInfo> PartEntry(const std::string& name, ResType type) {
        auto entry = MakeEntry(0, name, type);
        ResInfosResource::AddDependResInfo(entry);
        return entry;
    }

    // A controller description registered under the controller's name.
    static std::shared_ptr<AnimatorControllerHelper> Describe(const std::string& controller, const std::string& xml) {
        auto helper = std::make_shared<AnimatorControllerHelper>();
        // Held in a local of its own, because root lives inside the document and is still read by
        // the parse below.
        const auto document = XML::Read(xml);
        const XmlElement root = document.Root();
        helper->ParseAnimControl(&root);
        auto& registry = AnimatorControllerHelperManager::GetInstance();
        registry.m_DicAnimCtroHelper.Set(controller, helper);
        registry.m_bLoaded = true;
        return helper;
    }

    std::shared_ptr<TemplateManager> attaches;
    std::shared_ptr<SkinnedPartManager> skinned;
    // Catalogue ids by model name, filled by AddModelEntry and read by Make.
    std::map<std::string, uint32_t> modelIds;
    std::vector<uint8_t> cfgBytes;
};

}  // namespace tolvane::test
