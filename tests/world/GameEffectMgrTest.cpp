/*
 * Follows effects through GameEffectMgr from creation to deletion. The manager works in two ticks
 * per frame: the update tick ages effects and retires those whose life is over, and the
 * after-update tick removes what was retired and runs the destroy call-backs. Handles join the
 * parts together, since the effect table, the entity, the call-back table and a creature's set of
 * bound effects all use the same number, with 0 standing for failure. The later tests change the
 * table from inside an effect's own update to fix what one frame may still visit.
 */
#include "world/GameEffectMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WorldTestKit.h"
#include "core/CsvManager.h"
#include "core/GlobleConfig.h"
#include "scene/EffectEntity.h"
#include "scene/EntityManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CEffectTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {
namespace {

using test::TestMonster;

// Effect rows: 1 "a" lives 2 s, 2 "a" and 3 "b" live until deleted, 4 "c"
// lives 2 s and binds to "Bind_bone".
class GameEffectMgrTest : public test::CreatureTest {
protected:
    // The order matters: the tables are registered before one is fetched, and the models are added
    // before the rows because the rows hold the model ids they return.
    void SetUp() override {
        CreatureTest::SetUp();
        AllTableDefines::RegisteAllTables();
        using enum CEffectTable::eEffectCSV_Enum;
        const std::string a = std::to_string(AddModel("a", eRT_Effect));
        const std::string b = std::to_string(AddModel("b", eRT_Effect));
        const std::string c = std::to_string(AddModel("c", eRT_Effect));
        test::TableText text(9);
        text.Row({{eEff_ID, "1"}, {eEff_ResID, a}, {eEff_LiveType, "TianBiaoKongZhi"}, {eEff_LiveTime, "2"}})
            .Row({{eEff_ID, "2"}, {eEff_ResID, a}})
            .Row({{eEff_ID, "3"}, {eEff_ResID, b}})
            .Row({{eEff_ID, "4"}, {eEff_ResID, c}, {eEff_LiveType, "TianBiaoKongZhi"}, {eEff_LiveTime, "2"}});
        auto* table = dynamic_cast<CEffectTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CEffectTable::kTableId));
        // A fatal failure in SetUp keeps the test body from running, so no test works on a table
        // that was not loaded.
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    }

    static GameEffectMgr& Effects() { return GameEffectMgr::GetInstance(); }
    // One frame of the manager: its update tick, then its after-update tick.
    static void Tick(float dt) {
        Effects().SingletonUpdate(0.0f, dt);
        Effects().SingletonAfterUpdate(0.0f, dt);
    }
    // Gives null for an unknown handle, so a caller that goes on to use the entity must know that
    // the effect is still registered.
    static std::shared_ptr<EffectEntity> EntityOf(uint32_t uHandle) {
        auto effect = Effects().GetEffect(uHandle);
        return effect ? effect->GetEntity() : nullptr;
    }
};

TEST_F(GameEffectMgrTest, ATimedEffectAgesUntilItsLifeThenIsRetiredAndDeletedInTheSameFrame) {
    // The duration of 0 leaves the life to the row, here 2 seconds.
    const uint32_t uHandle = Effects().CreateEffect(1, {1.0f, 0.0f, 2.0f}, platform::Quaternion::identity, 0.0f);
    ASSERT_NE(uHandle, 0u);
    auto effect = Effects().GetEffect(uHandle);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->m_fLifeTime, 2.0f);
    int calls = 0;
    bool entityAskedFirst = false;
    Effects().m_EffectDestoryEvent.Set(uHandle, [&](uint32_t uId) {
        ++calls;
        // The entity is looked up under the effect's handle, because both go by the same id.
        entityAskedFirst = EntityManager::GetEntity(uId, false) == nullptr;
        // The call-back takes its own entry out while it is being run, so the manager has to allow
        // that table to change during the call.
        Effects().m_EffectDestoryEvent.Remove(uId);
    });

    // The age is compared before it is advanced. The fourth tick finds 1.5, below 2, and moves it
    // to 2.0; the fifth finds 2.0, retires the effect and adds nothing more.
    for (int frame = 0; frame < 4; ++frame) Tick(0.5f);
    EXPECT_FLOAT_EQ(effect->m_fShowedTime, 2.0f) << "advanced while below 2";
    EXPECT_EQ(Effects().GetEffect(uHandle), effect);

    // The first update tick that finds it at 2 retires it: still registered
    // but switched off, until the after-update tick deletes it.
    Effects().SingletonUpdate(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(effect->m_fShowedTime, 2.0f);
    ASSERT_EQ(Effects().GetEffect(uHandle), effect);
    EXPECT_FALSE(effect->GetEntity()->IsActive());
    EXPECT_EQ(calls, 0);
    Effects().SingletonAfterUpdate(0.0f, 0.5f);
    EXPECT_EQ(Effects().GetEffect(uHandle), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(entityAskedFirst) << "the call-back runs after the entity deletion was asked";
}

TEST_F(GameEffectMgrTest, AnUntimedEffectLivesUntilDeleted) {
    const uint32_t uHandle = Effects().CreateEffect(2, 0.0f);
    ASSERT_NE(uHandle, 0u);
    for (int frame = 0; frame < 50; ++frame) Tick(1.0f);
    EXPECT_NE(Effects().GetEffect(uHandle), nullptr);
    Effects().DeleteEffect(uHandle);
    // DeleteEffect only lists the handle; the after-update half of this tick does the removal.
    Tick(0.1f);
    EXPECT_EQ(Effects().GetEffect(uHandle), nullptr);
}

TEST_F(GameEffectMgrTest, ADurationReplacesTheRowsLifeAndAScaleIsApplied) {
    // The row asks for 2 seconds, but a duration above 0 wins, so the effect lives 0.5.
    const uint32_t uHandle =
        Effects().CreateEffect(1, {0.0f, 0.0f, 0.0f}, platform::Quaternion::identity, {2.0f, 2.0f, 2.0f}, 0.5f);
    auto effect = Effects().GetEffect(uHandle);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->m_fLifeTime, 0.5f);
    EXPECT_FLOAT_EQ(effect->GetScale().x, 2.0f);
}

TEST_F(GameEffectMgrTest, EffectsOfOneRowShareItsRecordUntilTheTableIsLoadedAgain) {
    auto first = Effects().GetEffect(Effects().CreateEffect(1, 0.0f));
    auto second = Effects().GetEffect(Effects().CreateEffect(1, 0.0f));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Compares addresses, not contents: effects of one row point to the same record.
    EXPECT_EQ(first->m_config, second->m_config);

    // The same row read again with another life: the next effect lives by it.
    using enum CEffectTable::eEffectCSV_Enum;
    test::TableText text(9);
    text.Row({{eEff_ID, "1"},
              {eEff_ResID, std::to_string(first->m_config->nResID)},
              {eEff_LiveType, "TianBiaoKongZhi"},
              {eEff_LiveTime, "3"}});
    // Loading again puts a new record in the table. The first effect still holds the old one, so
    // its life stays at 2 while the third effect gets 3.
    ASSERT_TRUE(text.LoadInto(*CEffectTable::Instance()));
    auto third = Effects().GetEffect(Effects().CreateEffect(1, 0.0f));
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->m_fLifeTime, 3.0f);
    EXPECT_FLOAT_EQ(first->m_fLifeTime, 2.0f) << "an effect keeps the record it was made with";
}

TEST_F(GameEffectMgrTest, AMissingRowOrSwitchedOffEffectsGiveHandleZeroAndRegisterNothing) {
    test::CapturedLog log;
    // Row 99 does not exist, and the failed call must not leave a half-made effect behind, which
    // the count of 0 confirms.
    EXPECT_EQ(Effects().CreateEffect(99, 1.0f), 0u);
    EXPECT_TRUE(log.Contains("effect config is null"));
    EXPECT_TRUE(log.Contains("Effect not found! ID:99"));
    EXPECT_EQ(Effects().Count(), 0);

    GlobleConfig::m_bCanCreateEffect = false;
    // Row 2 is a valid one, so only the switch can be the cause of the refusal.
    EXPECT_EQ(Effects().CreateEffect(2, 1.0f), 0u);
    EXPECT_EQ(Effects().Count(), 0);
}

TEST_F(GameEffectMgrTest, ALineNeedsBothCreatures) {
    auto caster = std::make_shared<TestMonster>(5);
    GameMonsterMgr::GetInstance().MonsterMgr().Set(5, caster);
    // Only creature 5 exists at this point, so the first call lacks the target and the second the
    // caster. Either gap gives handle 0.
    EXPECT_EQ(Effects().CreateLineShapEffect(2, 5, 6, 1.0f, 1.0f, 1.0f), 0u);
    EXPECT_EQ(Effects().CreateLineShapEffect(2, 6, 5, 1.0f, 1.0f, 1.0f), 0u);
    EXPECT_EQ(Effects().Count(), 0);
    auto target = std::make_shared<TestMonster>(6);
    GameMonsterMgr::GetInstance().MonsterMgr().Set(6, target);
    EXPECT_NE(Effects().CreateLineShapEffect(2, 5, 6, 1.0f, 3.0f, 4.0f), 0u);
}

TEST_F(GameEffectMgrTest, AHandleRetiredThisFrameIsRefusedAndOneRetiredTwiceIsDeletedOnce) {
    const uint32_t uHandle = Effects().CreateEffect(2, 0.0f);
    auto effect = Effects().GetEffect(uHandle);
    int calls = 0;
    // This call-back leaves its entry in place, unlike the one in the ageing test, so a second
    // deletion could show up as a second call.
    Effects().m_EffectDestoryEvent.Set(uHandle, [&](uint32_t) { ++calls; });
    Effects().DeleteEffect(uHandle);
    Effects().DeleteEffect(uHandle);
    // The effect is still in the table, but its handle is already listed for deletion. Registering
    // it now would let the coming after-update tick remove the new entry.
    EXPECT_FALSE(Effects().AddEffect(uHandle, effect));
    Effects().SingletonAfterUpdate(0.0f, 0.1f);
    EXPECT_EQ(calls, 1) << "the second listing finds it gone";
    EXPECT_EQ(Effects().GetEffect(uHandle), nullptr);
    // Zero is the failure handle, so it is refused as a key even with a valid effect.
    EXPECT_FALSE(Effects().AddEffect(0, effect));
    EXPECT_TRUE(Effects().AddEffect(uHandle, effect)) << "a later frame may register it again";
}

TEST_F(GameEffectMgrTest, ABoundEffectCallsItsCreatureBackOnceWhenDeleted) {
    auto creature = std::make_shared<TestMonster>(8);
    creature->m_ent = Model("mdl_body");
    GameMonsterMgr::GetInstance().MonsterMgr().Set(8, creature);
    EXPECT_EQ(Effects().CreateBindEffect(4, 9, 0.0f, 1.0f, 1.0f), 0u) << "no such creature";
    const uint32_t uHandle = Effects().CreateBindEffect(4, 8, 0.0f, 2.0f, 3.0f);
    ASSERT_NE(uHandle, 0u);
    // The binding is recorded twice: the creature keeps the handle in its set and the manager
    // keeps a call-back for it. Both have to be gone after the deletion, as checked below.
    EXPECT_EQ(creature->m_setBindEffect.count(uHandle), 1u);
    EXPECT_TRUE(Effects().m_EffectDestoryEvent.ContainsKey(uHandle));
    EXPECT_FLOAT_EQ(Effects().GetEffect(uHandle)->GetScale().z, 3.0f);

    // Row 4 lives 2 seconds. Two ticks of 1 second bring it to its life, and the third retires and
    // deletes it.
    for (int frame = 0; frame < 3; ++frame) Tick(1.0f);
    EXPECT_EQ(Effects().GetEffect(uHandle), nullptr);
    EXPECT_TRUE(creature->m_setBindEffect.empty());
    EXPECT_FALSE(Effects().m_EffectDestoryEvent.ContainsKey(uHandle));
}

TEST_F(GameEffectMgrTest, APortraitBoundEffectTakesItsScaleAndPosition) {
    auto creature = std::make_shared<TestMonster>(8);
    // Takes the creature itself instead of an id, so it need not be registered with the monster
    // manager. The handle goes into a set of its own, apart from the ordinary bound effects.
    const uint32_t uHandle = Effects().CreatePhotoBindEffect(2, creature, 1.0f, 2.0f, 3.0f, 0.0f, 0.5f);
    ASSERT_NE(uHandle, 0u);
    auto effect = Effects().GetEffect(uHandle);
    EXPECT_FLOAT_EQ(effect->GetPhotoScale(), 0.5f);
    EXPECT_FLOAT_EQ(effect->GetPos().y, 2.0f);
    EXPECT_EQ(creature->m_setCopyBindEffect.count(uHandle), 1u);
}

TEST_F(GameEffectMgrTest, DeletingEverythingAtOnceOrDelayed) {
    const uint32_t first = Effects().CreateEffect(2, 0.0f);
    const uint32_t second = Effects().CreateEffect(3, 0.0f);
    int calls = 0;
    Effects().m_EffectDestoryEvent.Set(first, [&](uint32_t) { ++calls; });

    // True only marks the effects. Unlike one whose life has run out, they stay visible until the
    // after-update tick takes them away.
    Effects().DeleteAllEffect(true);
    EXPECT_EQ(Effects().Count(), 2) << "deleted by the next after-update tick";
    EXPECT_TRUE(EntityOf(second)->IsActive()) << "still shown until then";
    Effects().SingletonAfterUpdate(0.0f, 0.1f);
    EXPECT_EQ(Effects().Count(), 0);
    EXPECT_EQ(calls, 1);

    const uint32_t third = Effects().CreateEffect(2, 0.0f);
    Effects().m_EffectDestoryEvent.Set(third, [&](uint32_t) { ++calls; });
    // Needs no tick: the effects go at once, the call-back still runs, and the call-back table is
    // emptied as well.
    Effects().UnInitModule();
    EXPECT_EQ(Effects().Count(), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Effects().m_EffectDestoryEvent.Count(), 0);
}

// An effect that lives until deleted and notes every update; the first one
// updated may clear the whole table from inside its own update, as leaving
// the map does, or do something else to the table.
class NotingEffect : public EffectObject {
public:
    // Has no config record and no life of its own, and since IsAlive is true throughout, ageing
    // never retires it. The list of updates is held by reference and has to outlive the effect.
    NotingEffect(std::string strName, std::vector<std::string>& updates, bool bClears)
        : EffectObject(0, nullptr, 0.0f), m_strName(std::move(strName)), m_updates(updates), m_bClears(bClears) {}
    bool IsAlive() const override { return true; }
    void Update(float /*fTime*/, float /*fDTime*/) override {
        m_updates.push_back(m_strName);
        // Clears the table at once while this effect is still running, so the walk has to keep the
        // effect alive until its update returns.
        if (m_bClears) GameEffectMgr::GetInstance().DeleteAllEffect(false);
        // The member is emptied before the function runs, so it is called once even if it leads
        // back here, and it may set a new function for the next update.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }

    // Runs once, at the next update.
    std::function<void()> onUpdate;

private:
    std::string m_strName;
    std::vector<std::string>& m_updates;
    bool m_bClears;
};

TEST_F(GameEffectMgrTest, AnEffectThatClearsTheTableInItsUpdateLeavesTheRestOfTheFrameWhole) {
    std::vector<std::string> updates;
    // Does not keep the effect alive, so it can tell whether anything still holds it after the
    // frame. The block below ends the test's own references and leaves the table as the only
    // owner.
    std::weak_ptr<EffectObject> second;
    {
        auto clearing = std::make_shared<NotingEffect>("first", updates, true);
        auto after = std::make_shared<NotingEffect>("second", updates, false);
        second = after;
        ASSERT_TRUE(Effects().AddEffect(901, clearing));
        ASSERT_TRUE(Effects().AddEffect(902, after));
    }
    Tick(0.1f);
    // The frame's walk still visits what it started with, in table order,
    // and the cleared effects are gone once it is over.
    EXPECT_EQ(updates, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Effects().Count(), 0);
    EXPECT_TRUE(second.expired());

    // With the table empty nothing more is noted, so the list stays at two entries.
    Tick(0.1f);
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(GameEffectMgrTest, AnEffectMadeOrAddedDuringTheWalkIsFirstUpdatedInTheNextFrame) {
    // The first effect changes the table in its update; the frame still
    // visits the effects it started with, in table order, and no other.
    std::vector<std::string> updates;
    auto first = std::make_shared<NotingEffect>("first", updates, false);
    auto third = std::make_shared<NotingEffect>("third", updates, false);
    ASSERT_TRUE(Effects().AddEffect(901, first));
    ASSERT_TRUE(Effects().AddEffect(902, std::make_shared<NotingEffect>("second", updates, false)));
    uint32_t uMade = 0;
    // Runs inside the walk, when only 901 and 902 were there at the start. It adds to the table in
    // both ways, by creating an effect and by registering one under a chosen handle.
    first->onUpdate = [&] {
        uMade = Effects().CreateEffect(2, 0.0f);
        EXPECT_TRUE(Effects().AddEffect(903, third));
    };
    Tick(0.5f);
    EXPECT_EQ(updates, (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(Effects().GetEffect(uMade), nullptr);
    // An age of 0 after a tick of 0.5 shows that the new effect was not advanced in the frame that
    // made it; the next tick brings it to 0.5.
    EXPECT_FLOAT_EQ(Effects().GetEffect(uMade)->m_fShowedTime, 0.0f);
    Tick(0.5f);
    EXPECT_EQ(updates, (std::vector<std::string>{"first", "second", "first", "second", "third"}));
    EXPECT_FLOAT_EQ(Effects().GetEffect(uMade)->m_fShowedTime, 0.5f);
}

TEST_F(GameEffectMgrTest, VisibilitySwitchesTheEntity) {
    const uint32_t uHandle = Effects().CreateEffect(2, 0.0f);
    Effects().SetEffectVisible(uHandle, false);
    EXPECT_FALSE(EntityOf(uHandle)->IsActive());
    Effects().SetEffectVisible(uHandle, true);
    EXPECT_TRUE(EntityOf(uHandle)->IsActive());
    // An unknown handle is passed over without effect.
    Effects().SetEffectVisible(12345, false);
}

TEST_F(GameEffectMgrTest, TheCensusCountsByNameInOrderOfFirstAppearance) {
    EXPECT_EQ(Effects().PrintEffects(), "");
    Effects().CreateEffect(2, 0.0f);
    Effects().CreateEffect(3, 0.0f);
    Effects().CreateEffect(1, 0.0f);
    // Rows 2 and 1 both use model "a" and are counted together, since the name decides and not the
    // row. "a" comes first because its first effect was made before the one of "b".
    EXPECT_EQ(Effects().PrintEffects(), "a:2,b:1");
}

}  // namespace
}  // namespace tolvane
