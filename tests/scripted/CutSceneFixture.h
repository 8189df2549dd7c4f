#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/OtherDataInfo.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/ScriptedBundleKinds.h"
#include "scripted/TLDirector.h"
#include "scripted/TLManager.h"
#include "testsupport/FakeClock.h"
#include "testsupport/SampleBundle.h"
#include "testsupport/game/GameWorldFixture.h"

namespace tolvane::test {

// A track of an engine kind, named as the cut names it.
inline std::shared_ptr<platform::TrackAsset> EngineTrack(const std::string& strName, const std::string& strType,
                                                         double fEnd) {
    auto track = std::make_shared<platform::TrackAsset>();
    track->name = strName;
    track->m_strTypeName = strType;
    track->clips.push_back({0.0, fEnd, strName, nullptr});
    return track;
}

// A cut template: a root named after the cut with its sequence player (the
// tracks given) and its director (the binds given).
inline std::shared_ptr<platform::GameObject> CutTemplate(const std::string& strName,
                                                         std::vector<std::shared_ptr<platform::TrackAsset>> tracks,
                                                         std::vector<TLDirector::GameResBind> binds = {}) {
    auto root = platform::GameObject::Create(strName);
    root->tag = "CutScene";
    auto timeline = std::make_shared<platform::TimelineAsset>();
    timeline->tracks = std::move(tracks);
    root->AddComponent<platform::PlayableDirector>().playableAsset = timeline;
    root->AddComponent<TLDirector>().ResBinds = std::move(binds);
    return root;
}

// The world of a cut scene: a main role past its first game, the scene's
// TLManager, and the cut pack a test loads. A frame steps the engine's time
// and the cut-scene manager, which steps the copies.
class CutSceneTest : public GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        role->GetBaseInfo()->m_bFirstGame = false;
        TLManager::GetInstance();
    }
    static CutSceneMgr& Cuts() { return CutSceneMgr::GetInstance(); }
    // The sample package's cut pack, as the launch hands it to the manager.
    static void LoadSamplePack() {
        ScriptedBundleKinds::Register();
        const auto bundle = SampleBundle("cut_package");
        ASSERT_TRUE(bundle && bundle->mainAsset() && bundle->mainAsset()->gameObject) << "the sample's cut pack";
        Cuts().LoadHolder(*bundle->mainAsset()->gameObject);
    }
    static void LoadPack(const std::vector<std::shared_ptr<platform::GameObject>>& cuts) {
        auto pack = platform::GameObject::Create("cut_package");
        pack->AddComponent<CutSceneHolder>().CutScenes = cuts;
        Cuts().LoadHolder(*pack);
    }
    void Frame(float fSeconds) {
        clock.Step(fSeconds);
        Cuts().SingletonUpdate(platform::Time::GetInstance().time, fSeconds);
    }
    void Frames(int32_t nCount, float fSeconds) {
        for (int32_t i = 0; i < nCount; ++i) Frame(fSeconds);
    }
    std::vector<std::string>& Seen() { return role->GetCharInfo().m_otherinfo->m_TLPlayedAnims; }
    static platform::PlayableDirector* Player(const std::string& strName) {
        const auto copy = Cuts().CutCopy(strName);
        return copy ? copy->GetComponent<platform::PlayableDirector>() : nullptr;
    }

    FakeClock clock;
};

}  // namespace tolvane::test
