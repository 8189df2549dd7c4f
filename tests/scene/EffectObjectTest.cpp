/*
 * Follows an effect from its data row to the loaded entity and on to its death, together with the
 * sounds it starts. An effect object stores its placement itself; Init requests an entity, and
 * once that has loaded some frames later, placement, scale, layer and sounds are applied to it.
 * Tests therefore step frames until the entity is initialised before they look at it. Bound
 * effects additionally need a bone and take their layer and size from the model that holds them.
 */
#include "scene/EffectObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "platform/Audio.h"
#include "scene/EffectEntity.h"
#include "scene/SoundManager.h"
#include "testsupport/AnimatedEntityTestKit.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using platform::Vector3;

class EffectObjectTest : public test::AnimatedEntityTest {
protected:
    void SetUp() override {
        AnimatedEntityTest::SetUp();
        sounds = std::make_shared<test::TemplateManager>(eRT_Sound);
        // Sounds are resources too, so their manager is registered next to the ones from the base
        // fixture before the sound module starts.
        ResourceManagerFactory::RegManager(eRT_Sound, sounds);
        SoundManager::GetInstance().InitModule();
    }
    // A particle resource: a root with two particle systems.
    uint32_t Particles(const std::string& name) {
        const uint32_t id = AddModel(name, eRT_Effect);
        // AddModel has to come first, because it creates the template that is dereferenced here.
        auto& root = *effects->templates[name];
        root.AddComponent<platform::ParticleSystem>();
        root.AddComponent<platform::ParticleSystemRenderer>();
        auto child = platform::GameObject::Create(name + "_sparks");
        child->AddComponent<platform::ParticleSystem>();
        child->AddComponent<platform::ParticleSystemRenderer>();
        child->transform().SetParent(&root.transform());
        return id;
    }
    uint32_t SoundClip(const std::string& name) {
        auto entry = PartEntry(name, eRT_Sound);
        auto object = platform::GameObject::Create(name);
        object->AddComponent<platform::AudioSource>().clip =
            std::make_shared<platform::AudioClip>(platform::AudioClip{name, 9.0f});
        sounds->templates[name] = object;
        return entry->nResID;
    }
    // The default type never times out, so a test that steps frames does not lose its effect
    // halfway.
    std::shared_ptr<EffectData> Row(uint32_t resId, eEffectLiveType type = eELT_ManualDelete, float life = 0.0f) {
        auto row = std::make_shared<EffectData>();
        row->nEffectID = 77;
        row->nResID = resId;
        row->strDesc = "burst";
        row->eLiveType = type;
        row->fLiveTime = life;
        return row;
    }
    template <class T = EffectObject>
    std::shared_ptr<T> Loaded(std::shared_ptr<EffectData> row, bool sound = true) {
        auto effect = std::make_shared<T>(row->nEffectID, row, 0.0f);
        effect->Init(sound);
        // Loading takes some frames, and the limit of three keeps a failed load from looping
        // forever. The effect is returned even when the entity did not arrive, so callers that
        // depend on it check for themselves.
        for (int i = 0; i < 3 && !(effect->GetEntity() && effect->GetEntity()->IsInited()); ++i) Frame();
        return effect;
    }
    size_t Playing(SoundGroup group) {
        // A group that has no sound set yet gives null and counts as zero playing sounds.
        const auto* set = SoundManager::GetInstance().m_GroupSound.Find(group);
        return set ? static_cast<size_t>(set->Count()) : 0u;
    }

    std::shared_ptr<test::TemplateManager> sounds;
};

TEST_F(EffectObjectTest, ATimedEffectLivesForTheDurationItWasMadeWith) {
    struct Case {
        eEffectLiveType type;
        float life;
        float duration;
        float diesAt;  // negative: never
    };
    // A duration given at construction wins over the row: 0.5 beats 2. A duration of 0 falls back
    // to the row's 2 seconds. The other two types ignore both values and stay alive for the whole
    // loop.
    for (const Case& c : {Case{eELT_Time, 2.0f, 0.5f, 0.5f}, Case{eELT_Time, 2.0f, 0.0f, 2.0f},
                          Case{eELT_ManualDelete, 2.0f, 0.5f, -1.0f}, Case{eELT_NULL, 0.0f, 0.0f, -1.0f}}) {
        SCOPED_TRACE(c.type);
        auto row = Row(1, c.type, c.life);
        EffectObject effect(77, row, c.duration);
        float shown = 0.0f;
        float diedAt = -1.0f;
        // Forty steps of 0.125 cover 5 seconds, well past the longest life of 2. The step is an
        // exact binary fraction, so the sums carry no rounding error and a life of 0.5 ends on the
        // fourth update. An effect that survives leaves diedAt at -1, which matches the table's
        // "never".
        for (int i = 0; i < 40 && diedAt < 0.0f; ++i) {
            effect.Update(shown, 0.125f);
            shown += 0.125f;
            if (!effect.IsAlive()) diedAt = shown;
        }
        EXPECT_FLOAT_EQ(diedAt, c.diesAt);
    }
}

TEST_F(EffectObjectTest, WithoutADescriptionNothingIsMade) {
    test::CapturedLog log;
    auto effect = std::make_shared<EffectObject>(42, nullptr, 0.0f);
    EXPECT_EQ(effect->Init(true), 0u);
    EXPECT_FALSE(effect->IsAlive());
    // Comparing the whole list also checks that these two errors come in this order and that no
    // others are logged.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Effect not found! ID:42", "effect config is null"}));

    GlobleConfig::m_bCanCreateEffect = false;
    auto off = std::make_shared<EffectObject>(1, Row(Particles("fx_off")), 0.0f);
    EXPECT_EQ(off->Init(true), 0u);
    EXPECT_EQ(off->GetUID(), 0u);
    // With creation switched off there is no entity, yet the position is still accepted and read
    // back, because the effect keeps it itself.
    off->SetPosition({1, 2, 3});
    EXPECT_EQ(off->GetPos(), (Vector3{1, 2, 3}));
}

TEST_F(EffectObjectTest, PlacementWaitsForTheEntityAndTheSoundsPlayOnLoad) {
    auto row = Row(Particles("fx_burst"));
    row->uSoundID = SoundClip("snd_burst");
    row->listMoodSound = {{SoundClip("snd_cheer"), 100}};
    auto effect = std::make_shared<EffectObject>(77, row, 0.0f);
    EXPECT_EQ(effect->GetUID(), 0u);
    // All placement is given before Init, when no entity exists, and has to reappear on the object
    // after loading.
    effect->SetPosition({4, 0, 4});
    effect->SetScale({2, 2, 2});
    effect->m_vRot = platform::Quaternion::identity;
    const uint32_t handle = effect->Init(true);
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(effect->GetUID(), handle);
    EXPECT_EQ(Playing(eSG_Effect), 0u);  // not loaded: no sound yet
    for (int i = 0; i < 3 && !effect->GetEntity()->IsInited(); ++i) Frame();
    auto entity = effect->GetEntity();
    ASSERT_TRUE(entity && entity->IsInited());
    EXPECT_EQ(entity->GetObject()->transform().position, (Vector3{4, 0, 4}));
    EXPECT_EQ(entity->GetObject()->transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_EQ(entity->GetObject()->layer, 9);
    EXPECT_EQ(Playing(eSG_Effect), 1u);
    EXPECT_EQ(Playing(eSG_Speak), 1u);

    // Once the entity is there, a new position reaches its transform in the same call, without
    // another frame.
    effect->SetPosition({5, 0, 5});
    EXPECT_EQ(entity->GetObject()->transform().position, (Vector3{5, 0, 5}));
    effect->SetAlpha(0.25f);
    EXPECT_EQ(entity->m_fAlpha, 0.25f);

    // Dead twice stops the sounds once.
    effect->Dead();
    EXPECT_EQ(Playing(eSG_Effect), 0u);
    EXPECT_EQ(Playing(eSG_Speak), 0u);
    // Clearing the handle is what makes the second Dead harmless, as there is no sound left for it
    // to stop.
    EXPECT_EQ(effect->m_soundhandle, EffectObject::kNoSound);
    effect->Dead();
}

TEST_F(EffectObjectTest, AMoodSoundPlaysByItsChance) {
    // Chances of 0 and 100 are the two with a certain outcome, so the test needs no control over
    // the random numbers. The rate is part of the resource names, which gives each case its own
    // resources.
    for (const auto& [rate, expect] : {std::pair{0, 0u}, std::pair{100, 1u}}) {
        SCOPED_TRACE(rate);
        auto row = Row(Particles("fx_mood" + std::to_string(rate)));
        row->listMoodSound = {{SoundClip("snd_mood" + std::to_string(rate)), rate}};
        auto effect = Loaded(row);
        EXPECT_EQ(Playing(eSG_Speak), expect);
        // The mood sound must be stopped here, or it would still be counted in the next case.
        effect->Dead();
    }
    // Without sounds allowed nothing plays.
    auto row = Row(Particles("fx_quiet"));
    row->uSoundID = SoundClip("snd_quiet");
    Loaded(row, false);
    EXPECT_EQ(Playing(eSG_Effect), 0u);
}

TEST_F(EffectObjectTest, AScaledEffectEntitySimulatesItsParticlesByHand) {
    auto plain = Loaded(Row(Particles("fx_plain")));
    auto scaledRow = Row(Particles("fx_big"));
    auto big = std::make_shared<EffectObject>(77, scaledRow, 0.0f);
    // The scale has to be set before Init, since the entity decides on loading whether its
    // particles need scaling. That is why the Loaded helper is not used for this effect.
    big->SetScale({2, 2, 2});
    big->Init(true);
    for (int i = 0; i < 3 && !big->GetEntity()->IsInited(); ++i) Frame();
    ASSERT_TRUE(big->GetEntity()->IsInited());
    EXPECT_TRUE(plain->GetEntity()->m_lstPSApplyScale.empty());
    // Both systems are collected, the root's first and then the child's.
    ASSERT_EQ(big->GetEntity()->m_lstPSApplyScale.size(), 2u);
    EXPECT_EQ(big->GetEntity()->m_particleSystem, big->GetEntity()->m_lstPSApplyScale[0]);
    // The particles are simulated to the first argument, the running time of 3.5, and not by the
    // step of 0.1. The unscaled effect is left to the platform and is never simulated by hand.
    big->GetEntity()->Update(3.5f, 0.1f);
    EXPECT_EQ(big->GetEntity()->m_lstPSApplyScale[1]->simulatedTo, 3.5f);
    EXPECT_EQ(plain->GetEntity()->m_particleSystem->simulateCount, 0);
    big->GetEntity()->StopParticles();
    EXPECT_FALSE(big->GetEntity()->m_lstPSApplyScale[1]->isPlaying);
    EXPECT_FALSE(big->GetEntity()->GetEntityBaseInfo()->m_bCastShadow);
}

TEST_F(EffectObjectTest, ABoundEffectOnAPortraitModelGoesToTheHiddenLayerAtHalfScale) {
    auto holder = Make<DynamicEntity>(eDynamicEntity, "mdl_portrait");
    ASSERT_TRUE(holder && holder->IsInited());
    auto bone = platform::GameObject::Create("Bind_bone");
    bone->transform().SetParent(&holder->GetObject()->transform());
    bone->transform().position = {0, 1.5f, 0};
    // The holder's layer decides how the effect is shown. It is set before the effect loads,
    // because the effect picks its own layer and size at that moment.
    holder->SetLayer(20);

    auto row = Row(Particles("fx_aura"));
    auto aura = std::make_shared<BindEffectObject>(77, row, 0.0f);
    EXPECT_EQ(aura->GetBindBoneName(), "Bind_bone");
    aura->Init(true);
    // Bind may come before the entity has loaded; the bone is remembered and the object is
    // attached on arrival.
    aura->Bind(&bone->transform(), holder);
    for (int i = 0; i < 3 && !aura->GetEntity()->IsInited(); ++i) Frame();
    auto entity = aura->GetEntity();
    ASSERT_TRUE(entity && entity->IsInited());
    EXPECT_TRUE(aura->m_bEntityLoaded);
    EXPECT_EQ(entity->GetObject()->transform().parent(), &bone->transform());
    EXPECT_EQ(entity->GetObject()->layer, BindEffectObject::eLayer_NotRender_CameraFollow);
    // Half of the default start size of 1.
    EXPECT_EQ(entity->m_particleSystem->startSize, 0.5f);

    // An unbound effect waits for its bone.
    auto waiting = Loaded<BindEffectObject>(Row(Particles("fx_wait")));
    // The frames have run, but the flag stays false because it needs a bone as well as a loaded
    // entity.
    EXPECT_FALSE(waiting->m_bEntityLoaded);
    waiting->Bind(nullptr, holder);
    EXPECT_EQ(waiting->m_tansBone, nullptr);
}

}  // namespace
}  // namespace tolvane
