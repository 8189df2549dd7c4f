/*
 * Checks how a cut scene obtains the entities its tracks need, binds them and gives them up. The
 * fixture builds a cut template with two tracks and matching binds and hands it to CutSceneMgr in
 * a pack; loading the cut makes a copy whose TLDirector requests the entities and keeps their
 * handles. Tests choose between two steps: CutFrame leaves the requests pending, while the kit's
 * Frame lets the entities arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "platform/Timeline.h"
#include "player/CMainRole.h"
#include "scene/Entity.h"
#include "scene/EntityManager.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/TLDirector.h"
#include "scripted/TLManager.h"
#include "testsupport/EntityTestKit.h"

namespace tolvane {
namespace {

// A gate cut: the guard's animation track plays an entity loaded for it,
// and the torches' control track switches on an entity loaded for its clip.
class CutSceneEntityTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        role = std::make_shared<CMainRole>();
        // A cut does not count as bound while there is no main role, so one has to be installed
        // before a test loads the cut.
        GameMain::m_GameMainPlayer = role;
        AddModel("mdl_guard");
        AddModel("mdl_torch");
        TLManager::GetInstance();

        auto cut = platform::GameObject::Create("gate");
        auto timeline = std::make_shared<platform::TimelineAsset>();
        auto guard = std::make_shared<platform::TrackAsset>();
        // The track's name is what ties it to its bind: guardBind.TrackName below has to be the
        // same string.
        guard->name = "Guard";
        guard->m_strTypeName = "AnimationTrack";
        guard->clips.push_back({0.0, 1.0, "walk", nullptr});
        auto torches = std::make_shared<platform::TrackAsset>();
        torches->name = "Torches";
        torches->m_strTypeName = "ControlTrack";
        auto control = std::make_shared<platform::ControlPlayableAsset>();
        // "torch" is the reference name under which the director later supplies the loaded object
        // to the player. It is separate from the clip's name, "mdl_torch", which matches the
        // BindName in the clip info.
        control->sourceGameObject = "torch";
        torches->clips.push_back({0.0, 1.0, "mdl_torch", control});
        timeline->tracks = {guard, torches};
        cut->AddComponent<platform::PlayableDirector>().playableAsset = timeline;
        TLDirector::GameResBind guardBind;
        guardBind.TrackName = "Guard";
        guardBind.TrackType = TLDirector::eAnimation;
        // A source named on the bind itself leads to one request for the whole track, listed in
        // TrackNeedLoadEntity.
        guardBind.SourceResName = "mdl_guard";
        guardBind.Pos = {3.0f, 0.0f, 4.0f};
        TLDirector::GameResBind torchBind;
        torchBind.TrackName = "Torches";
        torchBind.TrackType = TLDirector::eControlTrack;
        // The torch bind has no source of its own; its clip info names the model instead, so the
        // request lands in ClipNeedLoadEntity. The scale of 2 is expected on the loaded torch's
        // transform.
        auto torch = std::make_shared<TLDirector::ControlClipInfo>();
        torch->BindName = "mdl_torch";
        torch->Scale = {2.0f, 2.0f, 2.0f};
        torchBind.BindClipsInfo.push_back(torch);
        cut->AddComponent<TLDirector>().ResBinds = {guardBind, torchBind};
        auto pack = platform::GameObject::Create("cut_package");
        pack->AddComponent<CutSceneHolder>().CutScenes = {cut};
        CutSceneMgr::GetInstance().LoadHolder(*pack);
    }
    void TearDown() override {
        // The static player pointer outlives the fixture, so it is cleared before the base class
        // tears down its world.
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        EntityTest::TearDown();
    }
    // A frame of the cut copies only: the entity loads wait.
    static void CutFrame(float fSeconds = 0.02f) {
        platform::Time::GetInstance().BeginFrame(fSeconds);
        CutSceneMgr::GetInstance().SingletonUpdate(platform::Time::GetInstance().time, fSeconds);
    }
    // The pointer does not own the director: `copy` is released on return, so use it only while
    // the manager still holds the cut's copy.
    static TLDirector* Director() {
        const auto copy = CutSceneMgr::GetInstance().CutCopy("gate");
        return copy ? copy->GetComponent<TLDirector>() : nullptr;
    }

    std::shared_ptr<CMainRole> role;
};

TEST_F(CutSceneEntityTest, TheCutIsBoundOnceEveryEntityHasLoadedAndDeletesThemAtItsEnd) {
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    ASSERT_TRUE(cuts.LoadCut("gate", true));
    CutFrame();
    TLDirector* director = Director();
    ASSERT_NE(director, nullptr);
    ASSERT_EQ(director->TrackNeedLoadEntity.size(), 1u);
    ASSERT_EQ(director->ClipNeedLoadEntity.size(), 1u);
    EXPECT_FALSE(cuts.IsAllCutGameResBinded()) << "the entities are still loading";
    // The handles are copied out now because they are needed after DestroyCut, when the director
    // can no longer be read.
    const uint32_t uGuard = director->TrackNeedLoadEntity[0].EntityHandle;
    const uint32_t uTorch = director->ClipNeedLoadEntity[0].EntityHandle;

    // The wait is capped at five frames, so a bind that never completes fails the assertion below
    // instead of hanging the test.
    for (int32_t i = 0; i < 5 && !cuts.IsAllCutGameResBinded(); ++i) Frame();
    ASSERT_TRUE(cuts.IsAllCutGameResBinded());
    EXPECT_TRUE(cuts.IsPlaying("gate")) << "loaded to play once bound";
    platform::PlayableDirector* player = director->Director();
    const Entity* guard = EntityManager::GetEntity(uGuard, false);
    const Entity* torch = EntityManager::GetEntity(uTorch, false);
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(torch, nullptr);
    // The two kinds of track are bound differently: the guard under its track's source object, the
    // torch under its clip's reference name.
    EXPECT_EQ(player->GetGenericBinding(director->PlayableBindings[0].sourceObject), guard->GetObject().get());
    EXPECT_EQ(player->GetReferenceValue("torch"), torch->GetObject().get());
    EXPECT_FLOAT_EQ(torch->GetObject()->transform().localScale.x, 2.0f);

    ASSERT_TRUE(cuts.DestroyCut("gate"));
    for (int32_t i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(EntityManager::GetEntity(uGuard, false), nullptr);
    EXPECT_EQ(EntityManager::GetEntity(uTorch, false), nullptr);
}

TEST_F(CutSceneEntityTest, AnEntityArrivingAfterTheCutWentFindsNothing) {
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    ASSERT_TRUE(cuts.LoadCut("gate", true));
    CutFrame();
    ASSERT_NE(Director(), nullptr);
    // The cut goes while both entity requests are still pending. The frames that follow let the
    // loads arrive with no cut waiting for them, which must not bring it back.
    ASSERT_TRUE(cuts.DestroyCut("gate"));
    CutFrame();
    for (int32_t i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(cuts.CutLoaded("gate"));
    EXPECT_TRUE(cuts.IsAllCutGameResBinded());
    ASSERT_TRUE(cuts.LoadCut("gate", false)) << "the cut loads again afresh";
    // The new entry starts unbound; nothing is carried over from the destroyed one.
    EXPECT_FALSE(cuts.CutsLoaded.Find("gate")->GameResBinded);
}

}  // namespace
}  // namespace tolvane
