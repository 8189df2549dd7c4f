#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/SingletonManager.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/EntityManager.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {

// A manager whose resources carry the template object the test gave for
// their name, as a loaded model pack does.
class TemplateManager : public ResourceManager {
public:
    explicit TemplateManager(ResType type) : ResourceManager(type) {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<Resource>(resInfo);
        if (auto it = templates.find(resInfo->strName); it != templates.end()) res->m_LoadedAsset = it->second;
        return res;
    }
    std::map<std::string, std::shared_ptr<platform::GameObject>> templates;
};

// The registry with its factories over model and effect managers whose
// downloads the test completes frame by frame.
class EntityTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        models = std::make_shared<TemplateManager>(eRT_Model);
        effects = std::make_shared<TemplateManager>(eRT_Effect);
        ResourceManagerFactory::RegManager(eRT_Model, models);
        ResourceManagerFactory::RegManager(eRT_Effect, effects);
        EntityManager::Init();
        // The registry's ticks run in the singleton registry's phases, as
        // the client's start-up installs them.
        ResourceManagerFactory::InstallFrameTicks();
        EntityManager::InstallFrameTicks();
    }

    // A catalogue entry whose object is a template named after it; returns
    // the entry's id.
    uint32_t AddModel(const std::string& name, ResType type = eRT_Model) {
        auto entry = MakeEntry(0, name, type);
        ResInfosResource::AddDependResInfo(entry);
        auto object = platform::GameObject::Create(name);
        (type == eRT_Effect ? effects : models)->templates[name] = object;
        return entry->nResID;
    }

    static std::shared_ptr<EntityBaseInfo> Record(uint32_t resId, bool bStatic = true, std::string name = "prop") {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = resId;
        info->m_bStatic = bStatic;
        info->m_strName = std::move(name);
        info->m_eResType = eRT_Model;
        return info;
    }

    // One frame: the downloads wanted so far are offered and arrive, then
    // the singleton registry's three phases run (the resource managers
    // deliver the callbacks, the entities tick).
    void Frame(float dt = 0.1f) {
        platform::Time::GetInstance().BeginFrame(dt);
        const float now = platform::Time::GetInstance().time;
        ResourceManagerFactory::SingletonUpdate(now, dt);
        fetcher->CompleteAll();
        SingletonManager& registry = SingletonManager::GetInstance();
        registry.SingletonsBeforeUpdate(now, dt);
        registry.SingletonsUpdate(now, dt);
        registry.SingletonAfterUpdate(now, dt);
    }

    std::shared_ptr<TemplateManager> models;
    std::shared_ptr<TemplateManager> effects;
};

}  // namespace tolvane::test
