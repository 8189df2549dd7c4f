/*
 * Steps PrefabLightMapData through simulated frames and checks how it moves a block from one light
 * setting to another. TranslateLightMap is the main entry: depending on the transition type it
 * tweens the baked light, blends two lightmaps into MixedLightMap, raises and lowers the shadow
 * distance, or sets the target directly. Time, tweens, routines, quality settings and the lightmap
 * table are process-wide, so nothing advances until Frame moves them, and the fixture resets them
 * around each test. The remaining tests cover the blend steps alone, the recorded lightmap regions
 * of renderers and terrains, and a blend computed on a worker thread.
 */
#include "scene/PrefabLightMapData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Lightmapping.h"
#include "platform/ProcessState.h"
#include "platform/RenderSettings.h"
#include "platform/Routine.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "scene/EntityBaseInfo.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::Color;
using platform::LogLevel;
using platform::QualitySettings;
using platform::Tweens;

class PrefabLightMapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        block = platform::GameObject::Create("Block");
        lightMap = &block->AddComponent<PrefabLightMapData>();
        baked = platform::GameObject::Create("GameMainLight");
        bakedLight = &baked->AddComponent<platform::Light>();
        // The light starts black and dark, so a colour or brightness seen later must come from a
        // tween or a configured light.
        bakedLight->color = Color::black;
        bakedLight->intensity = 0.0f;
        // Day: white, 1.0, facing down the x axis; night: blue, 0.2.
        day = MakeConfigured("Day", Color::white, 1.0f, {50, 0, 0});
        night = MakeConfigured("Night", Color{0.0f, 0.0f, 1.0f, 1.0f}, 0.2f, {10, 90, 0});
        // Index 0 is the day light and index 1 the night light. Other indices get no light, which
        // the error case of the direct set relies on.
        lightMap->TimeTransConfigs[0].DirectLight = platform::LightHandle(*day->GetComponent<platform::Light>());
        lightMap->TimeTransConfigs[1].DirectLight = platform::LightHandle(*night->GetComponent<platform::Light>());
        // The callback is registered through a static function and captures the fixture, so it
        // must not be run once the fixture is gone.
        PrefabLightMapData::SetChangeLightMapCallBack([this] { ++changes; });
    }
    void TearDown() override {
        // The block is released before the reset, so that the component goes while the
        // process-wide state it worked with is still in place.
        block.reset();
        platform::ResetProcessState();
    }

    static std::shared_ptr<platform::GameObject> MakeConfigured(const char* name, Color color, float intensity,
                                                                platform::Vector3 euler) {
        auto object = platform::GameObject::Create(name);
        auto& light = object->AddComponent<platform::Light>();
        light.color = color;
        light.intensity = intensity;
        // The mask starts with its bits all set, so a test can tell that the UI layers were taken
        // out of it.
        light.cullingMask = -1;
        object->transform().rotation = platform::Quaternion::Euler(euler);
        return object;
    }
    static std::shared_ptr<platform::Texture2D> Filled(Color color) {
        auto texture = std::make_shared<platform::Texture2D>(2, 2);
        // Four pixels match the 2 x 2 texture; blends need source, target and mixed texture to
        // agree in this count.
        std::vector<Color> pixels(4, color);
        texture->SetPixels(pixels);
        return texture;
    }
    // One frame of dt seconds: time, tweens, routines.
    void Frame(float dt) {
        auto& time = platform::Time::GetInstance();
        time.BeginFrame(dt);
        Tweens::Update(dt);
        platform::RoutineScheduler::GetInstance().Tick(time.realtimeSinceStartup);
        lightMap->Update();
    }
    void Run(float seconds, float dt = 0.05f) {
        // The small margin absorbs float error in the running sum, so that 2.5 s at 0.05 gives 50
        // frames and not 51.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
    }

    std::shared_ptr<platform::GameObject> block;
    PrefabLightMapData* lightMap = nullptr;
    std::shared_ptr<platform::GameObject> baked;
    platform::Light* bakedLight = nullptr;
    std::shared_ptr<platform::GameObject> day;
    std::shared_ptr<platform::GameObject> night;
    int changes = 0;
};

// Follows the shadow distance through a whole transition: from 20 up to 65 in 5 s, then down to 0
// in 10 s, while the lightmap blend runs and finishes during the rise.
TEST_F(PrefabLightMapDataTest, TransAllRaisesTheShadowDistanceBlendsInTenStepsAndLetsItFall) {
    auto from = Filled(Color::black);
    auto to = Filled(Color::white);
    auto mask = Filled(Color::red);
    lightMap->TranslateLightMap(1, &baked->transform(), PrefabLightMapData::eTransType_TransAll, from, to, mask, -1,
                                0.0f);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance, 20.0f);
    EXPECT_EQ(QualitySettings::shadowmaskMode, platform::ShadowmaskMode::DistanceShadowmask);
    EXPECT_TRUE(lightMap->LerpLightMap);
    EXPECT_TRUE(lightMap->isLerpingLightMap());

    Run(2.5f);
    // Half of the 5 s rise has passed, so half of the 45 units are added: 42.5.
    EXPECT_NEAR(QualitySettings::shadowDistance, 20.0f + 45.0f * 0.5f, 0.5f);
    Run(2.5f);
    // The rise is over: a blend was started, so no change callback.
    EXPECT_TRUE(Tweens::IsRunning(lightMap, PrefabLightMapData::SHADOWDISTANCE_TRANS_TOZERO));
    EXPECT_NEAR(QualitySettings::shadowDistance, 65.0f, 0.5f);
    EXPECT_EQ(changes, 0);

    // Ten steps of 0.1 s plus a frame each, long done; the last one is the target.
    ASSERT_NE(lightMap->MixedLightMap, nullptr);
    // One apply per step: further frames after the tenth must not upload the texture again.
    EXPECT_EQ(lightMap->MixedLightMap->applyCount(), 10);
    EXPECT_EQ(lightMap->MixedLightMap->GetPixel(1, 1), Color::white);
    EXPECT_FALSE(lightMap->isLerpingLightMap());
    // The pixel copies are released when the blend ends.
    EXPECT_TRUE(lightMap->fromPixels.empty());
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].lightmapColor, lightMap->MixedLightMap);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].shadowMask, mask);

    Run(10.1f);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance, 0.0f);
    // The distance mode is needed only while the shadow distance is above 0; when the fall ends,
    // the mode goes back.
    EXPECT_EQ(QualitySettings::shadowmaskMode, platform::ShadowmaskMode::Shadowmask);
    EXPECT_EQ(changes, 0);
}

TEST_F(PrefabLightMapDataTest, TheBlendShowsEachTenthInTurn) {
    lightMap->TranslateLightMap(1, &baked->transform(), PrefabLightMapData::eTransType_TransAll, Filled(Color::black),
                                Filled(Color::white), nullptr, -1, 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 60 && seen.size() < 10; ++i) {
        // The mixed texture already exists here, before the first frame, so its apply count can
        // serve as the signal for a new step.
        const int before = lightMap->MixedLightMap->applyCount();
        Frame(0.05f);
        // A frame lasts 0.05 s and a step 0.1 s, so many frames bring no new step; sampling only
        // when the count changes collects each tenth once. The limit of 60 frames, 3 s, ends the
        // loop if steps stop coming.
        if (lightMap->MixedLightMap->applyCount() != before) seen.push_back(lightMap->MixedLightMap->GetPixel(0, 0).r);
    }
    ASSERT_EQ(seen.size(), 10u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 0.1f * static_cast<float>(i + 1), 0.005f) << i;
}

TEST_F(PrefabLightMapDataTest, ABlendOfADisabledBlockStillEndsAndStopsWritingTheTable) {
    lightMap->TranslateLightMap(1, &baked->transform(), PrefabLightMapData::eTransType_TransAll, Filled(Color::black),
                                Filled(Color::white), nullptr, -1, 0.0f);
    // Disabling comes after the start, so the blend is already scheduled and must run to its end
    // regardless.
    lightMap->enabled = false;
    Run(2.0f);
    EXPECT_FALSE(lightMap->isLerpingLightMap());
    EXPECT_EQ(lightMap->MixedLightMap->applyCount(), 10);
    // Emptying the table after the blend has ended exposes a late write: if something still
    // refreshed the slot each frame, the table would fill again within the next second.
    platform::LightmapSettings::lightmaps.clear();
    Run(1.0f);
    EXPECT_TRUE(platform::LightmapSettings::lightmaps.empty());
}

TEST_F(PrefabLightMapDataTest, DirectBlendStepsStopAtTheLastOne) {
    // Sets up by hand what TranslateLightMap would otherwise prepare: the two pixel arrays, a
    // mixed texture of the same pixel count and the repeating call.
    lightMap->SetLightMapTransation(std::vector<Color>(4, Color::black), std::vector<Color>(4, Color::white));
    lightMap->MixedLightMap = std::make_shared<platform::Texture2D>(2, 2);
    // The handle must be stored in lerpingInvoke, because the last step ends the repetition
    // through it.
    lightMap->lerpingInvoke =
        platform::RoutineScheduler::GetInstance().InvokeRepeating([this] { lightMap->Lerping(); }, 0.0, 0.1);
    // Two seconds leave room for about twice the ten steps needed, so a repetition that failed to
    // stop would show in the counts.
    Run(2.0f);
    EXPECT_EQ(lightMap->iCurTime, 10);
    EXPECT_EQ(lightMap->MixedLightMap->applyCount(), 10);
    EXPECT_EQ(lightMap->MixedLightMap->GetPixel(0, 0), Color::white);
    EXPECT_FALSE(lightMap->lerpingInvoke);
}

TEST_F(PrefabLightMapDataTest, TransLightTweensOnlyTheLightAndCallsBackAtOnce) {
    lightMap->TranslateLightMap(1, &baked->transform(), PrefabLightMapData::eTransType_TransLight, Filled(Color::black),
                                Filled(Color::white), nullptr, -1, 0.0f);
    // With no blend and no shadow tween to wait for, the change callback runs inside the call,
    // before a frame has passed.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lightMap->MixedLightMap, nullptr);
    EXPECT_FALSE(Tweens::IsRunning(lightMap, PrefabLightMapData::SHADOWDISTANCE_TRANS));
    // Without a running transition the tweens last LightTransTime from where the light stands.
    EXPECT_FLOAT_EQ(Tweens::Duration(baked.get(), PrefabLightMapData::COLOR_TRANS), 5.0f);
    EXPECT_FLOAT_EQ(Tweens::Duration(lightMap, PrefabLightMapData::INTENSITY_TRANS), 5.0f);
    EXPECT_EQ(bakedLight->cullingMask, ~PrefabLightMapData::kUiLayersMask);
    // One frame more than the 5 s duration, so that rounding in the summed frame times cannot
    // leave the tweens just short of their targets.
    Run(5.05f);
    EXPECT_FLOAT_EQ(bakedLight->intensity, 0.2f);
    EXPECT_EQ(bakedLight->color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_LT(platform::Quaternion::Angle(baked->transform().rotation, night->transform().rotation), 0.1f);
}

// The last two arguments are the length and start time of a transition already running; -1 as
// length, used by the other tests, means there is none. At 104 s, 4 of the 10 s are gone, so the
// light jumps to 40 % at once and the tweens get the remaining 6 s.
TEST_F(PrefabLightMapDataTest, ATransitionUnderWayGoesOnFromWhereItStands) {
    platform::Time::GetInstance().BeginFrame(104.0f);  // started at 100, 10 s long
    lightMap->TranslateLightMap(1, &baked->transform(), PrefabLightMapData::eTransType_TransLight, nullptr, nullptr,
                                nullptr, 10, 100.0f);
    // 40 % of the way from the day light to the night light.
    EXPECT_NEAR(bakedLight->intensity, 1.0f + 0.4f * (0.2f - 1.0f), 1e-5f);
    EXPECT_NEAR(bakedLight->color.r, 0.6f, 1e-5f);
    // Blue is 1 in both white and the night colour, so it stays put while red falls from 1 to 0.6.
    EXPECT_NEAR(bakedLight->color.b, 1.0f, 1e-5f);
    EXPECT_NEAR(Tweens::Duration(baked.get(), PrefabLightMapData::ROTATE_TRANS), 6.0f, 1e-4f);
    EXPECT_NEAR(Tweens::Duration(lightMap, PrefabLightMapData::INTENSITY_TRANS), 6.0f, 1e-4f);
}

TEST_F(PrefabLightMapDataTest, DirectSetTakesTheConfiguredLightAndStopsTheTweens) {
    // Starts tweens towards the night light, so that the direct set has something to stop; left
    // running, they would pull the light away from the day values.
    lightMap->TranslateLightMap(1, &baked->transform(), PrefabLightMapData::eTransType_TransLight, nullptr, nullptr,
                                nullptr, -1, 0.0f);
    QualitySettings::shadowDistance = 30.0f;
    lightMap->TranslateLightMap(0, &baked->transform(), PrefabLightMapData::eTransType_DirectSetLightMap, nullptr,
                                nullptr, nullptr, -1, 0.0f);
    // One callback came from the light transition and one from the direct set.
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance, 0.0f);
    EXPECT_EQ(bakedLight->color, Color::white);
    EXPECT_FLOAT_EQ(bakedLight->intensity, 1.0f);
    EXPECT_EQ(bakedLight->cullingMask, ~PrefabLightMapData::kUiLayersMask);
    EXPECT_EQ(baked->transform().rotation, day->transform().rotation);
    EXPECT_FALSE(Tweens::IsRunning(baked.get(), PrefabLightMapData::COLOR_TRANS));

    test::CapturedLog log;
    // Index 3 has no configured light and the call after it has no target transform. Each logs its
    // own message.
    lightMap->TranslateLightMap(3, &baked->transform(), PrefabLightMapData::eTransType_DirectSetLightMap, nullptr,
                                nullptr, nullptr, -1, 0.0f);
    EXPECT_TRUE(log.Contains("TimeTransConfigs dirLight null,没有配置光照转换!!!!"));
    lightMap->TranslateLightMap(0, nullptr, PrefabLightMapData::eTransType_DirectSetLightMap, nullptr, nullptr, nullptr,
                                -1, 0.0f);
    EXPECT_TRUE(log.Contains("BakeLightsForRender null"));
    // Of the two failing calls exactly one still ran the callback, taking the count from 2 to 3.
    EXPECT_EQ(changes, 3);
}

TEST_F(PrefabLightMapDataTest, UnreadableLightMapsShowTheTargetAtOnce) {
    auto from = Filled(Color::black);
    auto to = Filled(Color::white);
    // One unreadable texture of the pair is enough to rule out the blend, since its pixels cannot
    // be fetched. The target texture itself then goes into the table in place of a mixed one.
    to->isReadable = false;
    auto mask = Filled(Color::red);
    test::CapturedLog log;
    lightMap->TranslateLightMap(1, &baked->transform(), PrefabLightMapData::eTransType_TransAll, from, to, mask, -1,
                                0.0f);
    EXPECT_TRUE(log.Contains("Block lightmap textures are not readable!!!"));
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].lightmapColor, to);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].shadowMask, mask);
    EXPECT_FALSE(lightMap->isLerpingLightMap());
}

// Checks that SaveLightmap pairs recorded regions with renderers in hierarchy order, and that
// SetMeshLightmapInfo later applies those regions with an index chosen by the caller.
TEST_F(PrefabLightMapDataTest, RenderersTakeTheirRecordedRegionAndTheGivenIndex) {
    auto child = platform::GameObject::Create("wall");
    child->transform().SetParent(&block->transform());
    auto& first = block->AddComponent<platform::MeshRenderer>();
    auto& second = child->AddComponent<platform::MeshRenderer>();
    auto terrainObject = platform::GameObject::Create("ground");
    auto& terrain = terrainObject->AddComponent<platform::Terrain>();
    terrain.lightmapScaleOffset = {0.5f, 0.5f, 0.5f, 0.0f};

    EntityBaseInfo info;
    info.m_nLmCount = 2;
    // One entry per mesh renderer: the block's own comes first, the child's second. The terrain is
    // passed separately and brings its region along.
    info.m_nLm = {3, 4};
    info.m_vLmScale = {{1, 1, 0, 0}, {0.25f, 0.25f, 0.75f, 0.75f}};
    lightMap->SaveLightmap(info, 0, {&terrain});
    ASSERT_EQ(lightMap->m_RendererInfo.size(), 3u);
    EXPECT_EQ(lightMap->m_RendererInfo[1].lightmapIndex, 4);
    // The given slot 2 replaces the recorded indices 3 and 4, while the scale and offset stay as
    // recorded.
    lightMap->SetMeshLightmapInfo(2);
    EXPECT_EQ(first.lightmapIndex(), 2);
    EXPECT_EQ(second.lightmapIndex(), 2);
    EXPECT_FLOAT_EQ(second.lightmapScaleOffset().z, 0.75f);
    EXPECT_EQ(terrain.lightmapIndex, 2);
    EXPECT_FLOAT_EQ(terrain.lightmapScaleOffset.x, 0.5f);

    // A record that does not list one entry per renderer keeps only the terrains.
    info.m_nLmCount = 1;
    lightMap->SaveLightmap(info, 0, {&terrain});
    ASSERT_EQ(lightMap->m_RendererInfo.size(), 1u);
    EXPECT_EQ(lightMap->m_RendererInfo[0].terrain, &terrain);

    // A terrain of the block's own travels with a copy of the block, which
    // points its own terrain at the slot; the terrain outside stays as it is.
    auto field = platform::GameObject::Create("field");
    field->transform().SetParent(&block->transform());
    auto& own = field->AddComponent<platform::Terrain>();
    own.lightmapScaleOffset = {0.125f, 0.125f, 0.0f, 0.0f};
    lightMap->SaveLightmap(info, 0, {&terrain, &own});
    auto copy = platform::GameObject::Instantiate(*block);
    auto* copied = copy->GetComponent<PrefabLightMapData>();
    ASSERT_NE(copied, nullptr);
    // Two terrains were saved, but only the one under the block has a counterpart in the copy, so
    // one entry is left.
    ASSERT_EQ(copied->m_RendererInfo.size(), 1u);
    // An earlier step set this to 2; clearing it makes a stray write by the copy visible.
    terrain.lightmapIndex = -1;
    copied->SetMeshLightmapInfo(6);
    const auto* copiedTerrain = copy->transform().Find("field")->gameObject().GetComponent<platform::Terrain>();
    ASSERT_NE(copiedTerrain, nullptr);
    EXPECT_EQ(copiedTerrain->lightmapIndex, 6);
    EXPECT_FLOAT_EQ(copiedTerrain->lightmapScaleOffset.x, 0.125f);
    // The original's terrain is untouched, which shows that the copied entry points into the copy
    // and not back at its source.
    EXPECT_EQ(own.lightmapIndex, -1);
    EXPECT_EQ(terrain.lightmapIndex, -1);
}

TEST_F(PrefabLightMapDataTest, TheWorkerBlendIsShownOnceItHasFinished) {
    LightMapTransation blend(std::vector<Color>(4, Color::black), std::vector<Color>(4, Color::white));
    auto mixed = std::make_shared<platform::Texture2D>(2, 2);
    auto& scheduler = platform::RoutineScheduler::GetInstance();
    // The routine belongs to blend and uses it while it waits for the worker, so blend must stay
    // alive until the routine has ended.
    const auto handle = scheduler.Start(blend.LightMapSet(0.25f, mixed, nullptr, 0));
    // The worker's pace is the machine's: frames until it is done, for at most 10 s.
    double now = 0.0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scheduler.IsRunning(handle) && std::chrono::steady_clock::now() < deadline) {
        // The scheduler gets its own made-up clock in steps of 0.01 s; the real clock serves
        // solely as the time limit. Yielding gives the worker a chance to run between ticks.
        scheduler.Tick(now += 0.01);
        std::this_thread::yield();
    }
    // Stops the test here if the time limit ran out, since the checks below need the finished
    // result.
    ASSERT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(blend.IsFinished());
    // A quarter of the way from black to white gives 0.25 in each colour channel.
    EXPECT_NEAR(mixed->GetPixel(1, 0).g, 0.25f, 0.005f);
    EXPECT_EQ(mixed->applyCount(), 1);
    ASSERT_EQ(platform::LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(platform::LightmapSettings::lightmaps[0].lightmapColor, mixed);
}

}  // namespace
}  // namespace tolvane
