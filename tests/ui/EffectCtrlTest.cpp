/*
 * Takes a UI effect component through its life: enabling it requests the effect it names, a
 * delivery places the instance under the widget, and the end of its life, a release or a map
 * change removes it again. Downloads are held until Arrive and time moves only through explicit
 * frames, so the tests can act between request and delivery. Results are read from the component,
 * the captured log, the manager's count of created resources and the shared list of live effects.
 */
#include <gtest/gtest.h>

#include "EffectTestKit.h"
#include "platform/Vector3.h"

namespace tolvane::test {
namespace {

using platform::GameObject;
using platform::ParticleSystem;
using platform::ParticleSystemRenderer;

// The two names indexed here are the ones the catalogue can resolve; a name left out of it, such
// as eff_missing, takes the failure path.
class EffectCtrlTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        Index("fx_ui_levelup", 1);
        Index("fx_ui_intensify", 2);
    }
    // Lends a raw pointer without sharing ownership, so holding it does not keep the instance
    // alive. It is null as long as no instance is placed.
    static GameObject* Instance(const Widget& w) { return w.effect->m_UIEffect.get(); }
};

TEST_F(EffectCtrlTest, EnabledBeforeTheTablesRetriesEveryFrameAndLoadsOnTheFirstFrameAfter) {
    // TearDown puts the configuration back to its defaults, so the cleared flag ends with this
    // test.
    GlobleConfig::m_bInitCsvOk = false;
    Widget w = MakeWidget("fx_ui_levelup");
    w.effect->SetEnabled(true);
    EXPECT_FALSE(w.effect->bLoaded);
    Frame(*w.obj, 0.1f);
    Frame(*w.obj, 0.1f);
    // Arrive would bring in a request made by either frame, so the zero count below covers both
    // tries.
    Arrive();
    EXPECT_EQ(manager->created, 0) << "nothing is requested while the tables load";
    EXPECT_FALSE(w.effect->bLoaded);

    GlobleConfig::m_bInitCsvOk = true;
    Frame(*w.obj, 0.1f);
    // The flag is already true before anything has arrived: it says that the load was started, not
    // that an instance exists. IsPlaying turns true only after the delivery.
    EXPECT_TRUE(w.effect->bLoaded);
    Arrive();
    ASSERT_TRUE(w.effect->IsPlaying());
    EXPECT_TRUE(w.effect->IsHaveEffect());
    EXPECT_EQ(manager->created, 1);
    Frame(*w.obj, 0.1f);
    Arrive();
    EXPECT_EQ(manager->created, 1) << "a loaded effect is not requested again";
}

TEST_F(EffectCtrlTest, TheInstanceIsPlacedScaledOrderedAndHandedToTheLoadedCallback) {
    Widget w = MakeWidget("fx_ui_levelup");
    w.effect->offset = {1.0f, 2.0f, 0.0f};
    w.effect->UIEffectScale = {2.0f, 2.0f, 1.0f};
    w.effect->nRenderInLayer = 7;
    GameObject* handed = nullptr;
    // The loaded callback receives the placed instance, whereas the completion callback further
    // down receives the widget's object.
    w.effect->SetLoadedCallFun([&handed](GameObject& obj) { handed = &obj; });
    w.effect->SetEnabled(true);
    Arrive();

    GameObject* inst = Instance(w);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(handed, inst);
    EXPECT_EQ(inst->transform().parent(), &w.obj->transform());
    EXPECT_EQ(inst->transform().position.y, 2.0f);
    EXPECT_EQ(inst->transform().localScale.x, 2.0f);
    EXPECT_EQ(w.effect->m_particleSystem, inst->GetComponent<ParticleSystem>());
    GameObject& spark = inst->transform().GetChild(0).gameObject();
    // One scale of 2 leaves the root at 2 and its child at 4, so the scale is not simply written
    // over both start sizes.
    EXPECT_EQ(inst->GetComponent<ParticleSystem>()->startSizeMultiplier, 2.0f);
    EXPECT_EQ(spark.GetComponent<ParticleSystem>()->startSizeMultiplier, 4.0f) << "hidden systems are scaled too";
    EXPECT_EQ(inst->GetComponent<ParticleSystemRenderer>()->sortingOrder(), 7);
    EXPECT_EQ(spark.GetComponent<ParticleSystemRenderer>()->sortingOrder(), 0) << "a disabled renderer keeps its order";
}

TEST_F(EffectCtrlTest, TheInstanceTakesTheWidgetLayerOnlyForTheSharedLayers) {
    // Pairs the layer of the widget with the layer the whole instance must end up in.
    struct Case {
        int32_t widgetLayer;
        int32_t expected;
    };
    // Layers 0, 15, 23, 25, 26 and 27 are passed on, and others fall back to 20. Layer 24 lies
    // between two shared ones and still gives 20, so a range check from 23 to 27 would fail here.
    const Case cases[] = {{0, 0}, {15, 15}, {23, 23}, {25, 25}, {26, 26}, {27, 27}, {5, 20}, {24, 20}, {20, 20}};
    for (const Case& c : cases) {
        Widget w = MakeWidget("fx_ui_levelup", c.widgetLayer);
        w.effect->SetEnabled(true);
        Arrive();
        GameObject* inst = Instance(w);
        ASSERT_NE(inst, nullptr) << c.widgetLayer;
        EXPECT_EQ(inst->layer, c.expected) << c.widgetLayer;
        EXPECT_EQ(inst->transform().GetChild(0).gameObject().layer, c.expected)
            << "inactive descendants too, widget layer " << c.widgetLayer;
    }
}

TEST_F(EffectCtrlTest, AThreeSecondLifeEndsOnceAfterThreeSecondsOfRealTimeWhileTheGameIsPaused) {
    // With the game's time scale at zero, only the real seconds given to Frame can use up the
    // life.
    platform::Time::GetInstance().timeScale = 0.0f;
    Widget w = MakeWidget("fx_ui_levelup");
    w.effect->fLifeTime = 3.0f;
    int completions = 0;
    GameObject* completedWith = nullptr;
    w.effect->SetPlayComplateCallFun([&](GameObject& obj) {
        ++completions;
        completedWith = &obj;
    });
    w.effect->SetEnabled(true);
    Arrive();
    ASSERT_TRUE(w.effect->IsPlaying());
    // A weak reference lets the test see the instance go; a shared one would itself keep it alive
    // and the expired check could not pass.
    std::weak_ptr<GameObject> inst = w.effect->m_UIEffect;

    // Six frames of 0.5 s add up to exactly 3.0 without rounding, so this pins the limit as
    // strict: a life of 3 is not over at 3.0. The seventh frame reaches 3.5 and ends it.
    for (int i = 0; i < 6; ++i) Frame(*w.obj, 0.5f);
    EXPECT_EQ(completions, 0) << "3 s have passed, not more";
    EXPECT_TRUE(w.effect->IsPlaying());
    EXPECT_TRUE(w.effect->IsInDelayTime());

    Frame(*w.obj, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedWith, w.obj.get());
    EXPECT_FALSE(w.effect->IsEnabled());
    EXPECT_FALSE(w.effect->IsPlaying());
    EXPECT_EQ(w.obj->transform().childCount(), 0);
    EXPECT_TRUE(inst.expired()) << "the instance is destroyed";
    EXPECT_EQ(LiveEffects(), 0u);
    EXPECT_EQ(w.effect->strResName, "fx_ui_levelup") << "the name is kept without the clear switch";

    // The component has disabled itself by now, so a further frame must not report the end a
    // second time.
    Frame(*w.obj, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectCtrlTest, AddCenterResWithThePlayingNameOnlySetsTheClearSwitch) {
    Widget w = MakeWidget("fx_ui_levelup");
    w.effect->fLifeTime = 2.0f;
    w.effect->SetEnabled(true);
    Arrive();
    GameObject* before = Instance(w);
    ASSERT_NE(before, nullptr);
    ASSERT_FALSE(w.effect->m_bClearResName);

    // The name matches the effect being shown, so the new life of 9 is ignored and 2 stays. The
    // Arrive that follows would expose a needless reload, because the instance's address would
    // change.
    w.effect->AddCenterRes("fx_ui_levelup", 9.0f);
    Arrive();
    EXPECT_TRUE(w.effect->m_bClearResName);
    EXPECT_EQ(Instance(w), before);
    EXPECT_EQ(w.effect->fLifeTime, 2.0f);

    w.effect->AddCenterRes("", 9.0f);
    EXPECT_EQ(Instance(w), before) << "an empty name changes nothing";

    // The clear switch is on from the first call, and a release with it on forgets the name. The
    // new name has to outlast the release of the old effect, or the load after it would have
    // nothing to look up.
    w.effect->AddCenterRes("fx_ui_intensify", 4.0f);
    EXPECT_FALSE(w.effect->IsPlaying()) << "the old effect is released at once";
    Arrive();
    ASSERT_TRUE(w.effect->IsPlaying());
    EXPECT_EQ(w.effect->m_UIEffect->name, "fx_ui_intensify(Clone)");
    EXPECT_EQ(w.effect->fLifeTime, 4.0f);
    // A count of one shows that the replaced effect left the live list when the new one joined it.
    EXPECT_EQ(LiveEffects(), 1u);
}

TEST_F(EffectCtrlTest, ReleaseRemovesTheInstanceAndForgetsTheNameOnlyWithTheClearSwitch) {
    Widget w = MakeWidget("fx_ui_levelup");
    // An empty callback is enough: the test only checks that the release drops it.
    w.effect->SetPlayComplateCallFun([](GameObject&) {});
    w.effect->SetEnabled(true);
    Arrive();
    ASSERT_EQ(LiveEffects(), 1u);

    w.effect->ReleaseEffect();
    EXPECT_FALSE(w.effect->IsEnabled());
    EXPECT_FALSE(w.effect->IsPlaying());
    EXPECT_FALSE(w.effect->m_pPlayComplateCallFun);
    EXPECT_EQ(LiveEffects(), 0u);
    EXPECT_EQ(w.effect->strResName, "fx_ui_levelup");

    // Works without setting the name again because the first release kept it. The second release
    // runs with the clear switch on and leaves the name empty.
    w.effect->SetEnabled(true);
    Arrive();
    ASSERT_TRUE(w.effect->IsPlaying()) << "enabling again restarts it";
    w.effect->IsClearResName(true);
    w.effect->ReleaseEffect();
    EXPECT_EQ(w.effect->strResName, "");
}

TEST_F(EffectCtrlTest, AMissingNameIsLoggedOnLoadAndOnReleaseWhichKeepsTheInstance) {
    Widget missing = MakeWidget("eff_missing");
    missing.effect->SetEnabled(true);
    // Logged before Arrive, so the name is looked up while enabling and not when a download
    // completes.
    EXPECT_TRUE(log.Contains("UIEffect资源不存在，名字：eff_missing"));
    Arrive();
    EXPECT_FALSE(missing.effect->IsPlaying());

    Widget w = MakeWidget("fx_ui_levelup");
    w.effect->SetEnabled(true);
    Arrive();
    ASSERT_TRUE(w.effect->IsPlaying());
    log.Clear();
    // Emptying the catalogue after the load makes the lookup fail inside the release. The
    // component is then disabled while its instance is still there, so IsEnabled and IsPlaying
    // disagree.
    ResInfosResource::ClearCatalogue();
    w.effect->ReleaseEffect();
    EXPECT_TRUE(log.Contains("UIEffect资源不存在，名字：fx_ui_levelup"));
    EXPECT_TRUE(w.effect->IsPlaying()) << "the instance stays";
    EXPECT_FALSE(w.effect->IsEnabled());
}

TEST_F(EffectCtrlTest, ACompletionWithoutTexIsLoggedAndPlacesNothing) {
    Widget w = MakeWidget("fx_ui_levelup");
    w.effect->SetEnabled(true);
    // Only the reference is dropped, between request and delivery; the widget's object lives on in
    // w.obj. The completion therefore reaches a living component that has no tex to work with.
    w.effect->tex.reset();
    Arrive();
    EXPECT_TRUE(log.Contains("OnLoadUIEffectRes tex == null"));
    EXPECT_FALSE(w.effect->IsPlaying());
    EXPECT_EQ(LiveEffects(), 0u);
}

TEST_F(EffectCtrlTest, LateCompletionsAreDroppedForASwitchedDisabledOrDestroyedComponent) {
    Widget switched = MakeWidget("fx_ui_levelup");
    switched.effect->SetEnabled(true);
    // Writing the field directly starts no new request, so the completion on its way still carries
    // the first name and no longer matches.
    switched.effect->strResName = "fx_ui_intensify";

    Widget disabled = MakeWidget("fx_ui_levelup");
    disabled.effect->SetEnabled(true);
    disabled.effect->SetEnabled(false);

    Widget destroyed = MakeWidget("fx_ui_intensify");
    destroyed.effect->SetEnabled(true);
    // The object goes while its request is under way. The raw pointer destroyed.effect must not be
    // used from here on, which is why the checks below look at the live list instead.
    destroyed.obj.reset();

    Arrive();
    EXPECT_FALSE(switched.effect->IsPlaying()) << "the completion names another effect";
    EXPECT_FALSE(disabled.effect->IsPlaying());
    EXPECT_EQ(LiveEffects(), 0u);
    // Nothing placed holds the loads: both effects leave memory.
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_FALSE(ResourceManagerFactory::IsLoaded(ResInfosResource::GetResInfo("fx_ui_levelup", false).get()));
    EXPECT_FALSE(ResourceManagerFactory::IsLoaded(ResInfosResource::GetResInfo("fx_ui_intensify", false).get()));
}

TEST_F(EffectCtrlTest, ADroppedCompletionLeavesTheShownEffectLoadedUntilItsRelease) {
    Widget shown = MakeWidget("fx_ui_levelup");
    shown.effect->SetEnabled(true);
    Arrive();
    ASSERT_TRUE(shown.effect->IsPlaying());
    Widget late = MakeWidget("fx_ui_levelup");
    late.effect->SetEnabled(true);
    // Enabling and disabling at once leaves a second load of the same effect under way. Dropping
    // it must give back that load alone, not the one the shown widget relies on.
    late.effect->SetEnabled(false);
    Arrive();
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    const auto info = ResInfosResource::GetResInfo("fx_ui_levelup", false);
    EXPECT_TRUE(ResourceManagerFactory::IsLoaded(info.get())) << "the shown effect keeps its own load";
    shown.effect->ReleaseEffect();
    // The same collection ran above and kept the resource; only the release in between lets it go
    // now.
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_FALSE(ResourceManagerFactory::IsLoaded(info.get()));
}

TEST_F(EffectCtrlTest, TheMapChangeReleasesEveryLiveEffectAndTheHubAdvancesControlledOnesInRealTime) {
    Widget a = MakeWidget("fx_ui_levelup");
    Widget b = MakeWidget("fx_ui_intensify");
    a.effect->bControl = true;
    a.effect->SetEnabled(true);
    b.effect->SetEnabled(true);
    Arrive();
    ASSERT_EQ(LiveEffects(), 2u);

    // Both the time scale and the arguments of SingletonUpdate are zero, so the 0.25 s found below
    // can only come from the real time of BeginFrame.
    platform::Time::GetInstance().timeScale = 0.0f;
    platform::Time::GetInstance().BeginFrame(0.25f);
    GameLogicManager::GetInstance().SingletonUpdate(0.0f, 0.0f);
    ParticleSystem* root = a.obj->transform().GetChild(0).gameObject().GetComponent<ParticleSystem>();
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->advancedTime, 0.25f);
    EXPECT_EQ(b.effect->m_particleSystem->advanceCount, 0) << "an effect not under control is left to the engine";

    // Stands for the map change. It disables the components as well as removing their instances,
    // and it reaches controlled and uncontrolled effects alike.
    GameLogicManager::GetInstance().ClearOtherData();
    EXPECT_EQ(LiveEffects(), 0u);
    EXPECT_FALSE(a.effect->IsPlaying());
    EXPECT_FALSE(b.effect->IsPlaying());
    EXPECT_FALSE(a.effect->IsEnabled());
}

TEST_F(EffectCtrlTest, AComponentMadeEnabledLoadsWithItsFirstFrameAndAHiddenOneWhenShown) {
    Widget w = MakeWidget("fx_ui_levelup");
    // Sets the field without going through SetEnabled, so the first frame has to start the load.
    w.effect->enabled = true;
    Frame(*w.obj, 0.1f);
    Arrive();
    EXPECT_TRUE(w.effect->IsPlaying());

    Widget hidden = MakeWidget("fx_ui_intensify");
    hidden.obj->SetActive(false);
    // Enabling under an inactive object requests nothing that could arrive, and the frame does not
    // change that. The load starts once the object is active and a frame has run.
    hidden.effect->SetEnabled(true);
    Frame(*hidden.obj, 0.1f);
    Arrive();
    EXPECT_FALSE(hidden.effect->IsPlaying());
    hidden.obj->SetActive(true);
    Frame(*hidden.obj, 0.1f);
    Arrive();
    EXPECT_TRUE(hidden.effect->IsPlaying());
}

}  // namespace
}  // namespace tolvane::test
