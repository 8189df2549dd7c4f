#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/GlobleConfig.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/SceneComponents.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/ResourceTestKit.h"
#include "testsupport/SampleBundle.h"
#include "testsupport/TempFolder.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

// An effect manager whose resources carry the sample package's effect of
// their name (none for a name the package lacks), as its bundle is built:
// its particle systems, shown and hidden.
class SampleEffectManager : public ResourceManager {
public:
    SampleEffectManager() : ResourceManager(eRT_Effect) {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<Resource>(resInfo);
        const auto bundle = SampleBundle(resInfo->strName);
        if (const platform::BundleAsset* main = bundle ? bundle->mainAsset() : nullptr)
            res->m_LoadedAsset = main->gameObject;
        ++created;
        return res;
    }
    int created = 0;
};

// A clean process with the tables loaded, effect resources indexed by name
// and held downloads; Arrive delivers what was requested.
class EffectTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        platform::SetPersistentDataPath(folder.Path());
        fetcher = std::make_shared<HeldFetcher>();
        ResourceFetcher::Install(fetcher);
        manager = std::make_shared<SampleEffectManager>();
        ResourceManagerFactory::RegManager(eRT_Effect, manager);
        GlobleConfig::m_bInitCsvOk = true;
    }
    void TearDown() override {
        ProcessStateTest::TearDown();
        GlobleConfig::ResetToDefaults();
    }

    static void Index(const std::string& name, uint32_t id) {
        ResInfosResource::AddDependResInfo(MakeEntry(id, name, eRT_Effect));
    }
    void Arrive() {
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        fetcher->CompleteAll();
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        ResourceManagerFactory::AfterResLoadeAsyc();
    }
    // A frame of the engine: time moves by dt real seconds, then the
    // behaviours under root run.
    static void Frame(platform::GameObject& root, float dt) {
        platform::Time::GetInstance().BeginFrame(dt);
        platform::BehaviourLoop::Tick(root, dt);
    }
    // A widget object in layer 5 with its effect component placed under it.
    struct Widget {
        std::shared_ptr<platform::GameObject> obj;
        UIEffectCtrl* effect = nullptr;
    };
    static Widget MakeWidget(const std::string& resName, int32_t layer = 5) {
        Widget w;
        w.obj = platform::GameObject::Create("widget");
        w.obj->layer = layer;
        w.effect = &w.obj->AddComponent<UIEffectCtrl>();
        w.effect->tex = w.obj;
        w.effect->strResName = resName;
        w.effect->enabled = false;
        return w;
    }
    static size_t LiveEffects() { return GameLogicManager::GetInstance().listEffects.size(); }

    TempFolder folder{"tolvane-ui-effects"};
    CapturedLog log;
    std::shared_ptr<HeldFetcher> fetcher;
    std::shared_ptr<SampleEffectManager> manager;
};

}  // namespace tolvane::test
