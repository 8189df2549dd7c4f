/*
 * Drives bullets and lines between two creatures frame by frame and checks where they are, when
 * they report and when the effect manager drops them. The fixture fills an effect table and
 * registers monsters by id; a test then either builds a bullet and hands it to the manager through
 * Launch, or has the manager make a line from two ids. Tick moves the shared clock and manager on
 * by a chosen time, so each expected position is speed times time. Hits land in a vector owned by
 * the test, and a handle that no longer resolves in the manager means the effect has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CsvManager.h"
#include "creatures/AttackState.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer2PlayerBullet.h"
#include "creatures/CPlayer2PlayerLine.h"
#include "creatures/CPlayer2SceneBullet.h"
#include "platform/Time.h"
#include "scene/EffectEntity.h"
#include "tables/AllTableDefines.h"
#include "tables/CEffectTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameEffectMgr.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane {
namespace {

using platform::Vector3;

// Effect rows: 1 a bullet flying from the caster's "hand" to the target's
// "chest", 2 a line living 2 s with the same bones, 3 a line without a time
// limit, 4 a line whose model has no end transforms.
class BulletLineTest : public test::CreatureTest {
protected:
    // The base set-up runs first because AddModel and the effects templates come from it, and the
    // tables are registered before the effect table is asked for by its id. ASSERT is used for the
    // table, since no test means anything without its rows.
    void SetUp() override {
        CreatureTest::SetUp();
        AllTableDefines::RegisteAllTables();
        using enum CEffectTable::eEffectCSV_Enum;
        const std::string bullet = std::to_string(AddModel("fx_bullet", eRT_Effect));
        const std::string chain = std::to_string(AddModel("fx_chain", eRT_Effect));
        const std::string plain = std::to_string(AddModel("fx_plain", eRT_Effect));
        // The chain's model carries its two ends where the line was made.
        auto& root = *effects->templates["fx_chain"];
        // A line finds its two ends through this branch of the model. fx_plain is left without it,
        // and a line made from that model ends up with both end transforms null.
        auto effect1 = Child(root.transform(), "effect_1");
        auto point = Child(*effect1, "Point001");
        Child(*point, "Bone001");
        Child(*point, "Bone002");
        test::TableText text(9);
        // Cells are text, which is why the model ids were turned into strings above. Row 2 is the
        // only one with a life time; rows 1 and 3 leave those columns out, and row 4 names no
        // bones either.
        text.Row({{eEff_ID, "1"}, {eEff_ResID, bullet}, {eEff_BindBone1, "hand"}, {eEff_BindBone2, "chest"}})
            .Row({{eEff_ID, "2"},
                  {eEff_ResID, chain},
                  {eEff_LiveType, "TianBiaoKongZhi"},
                  {eEff_LiveTime, "2"},
                  {eEff_BindBone1, "hand"},
                  {eEff_BindBone2, "chest"}})
            .Row({{eEff_ID, "3"}, {eEff_ResID, chain}, {eEff_BindBone1, "hand"}, {eEff_BindBone2, "chest"}})
            .Row({{eEff_ID, "4"}, {eEff_ResID, plain}});
        auto* table = dynamic_cast<CEffectTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CEffectTable::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    }

    // Returns a plain pointer that owns nothing, so that calls can be chained to build a hierarchy
    // or to set a position on the new node.
    static platform::Transform* Child(platform::Transform& parent, const std::string& name) {
        auto child = platform::GameObject::Create(name);
        child->transform().SetParent(&parent);
        return &child->transform();
    }

    // A monster of the world (found by id) standing at the position, without
    // a body.
    static std::shared_ptr<CMonster> Monster(uint64_t uId, Vector3 vPos) {
        auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, uId, false);
        monster->SetPos(vPos);
        // Registration matters even where a test keeps the pointer: lines are created from ids
        // alone, and bullets and lines end once an id they depend on is gone from here.
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        return monster;
    }
    // A monster with a loaded bone body whose bones stand where given.
    std::shared_ptr<CMonster> BonedMonster(uint64_t uId, const std::string& model, Vector3 vPos, Vector3 hand,
                                           Vector3 chest) {
        // The bones go onto the template before the model is made from it. Their positions are
        // absolute, not offsets from vPos: a target at x = 4 with its chest given as x = 4 is hit
        // at x = 4, not 8.
        auto& body = Template(model);
        Child(body.transform(), "hand")->position = hand;
        Child(body.transform(), "chest")->position = chest;
        auto monster = Monster(uId, {});
        monster->m_ent = Model(model, eBoneEntity, true);
        // Set again now that m_ent is in place, because the monster was first created at the
        // origin without a body.
        monster->SetPos(vPos);
        return monster;
    }
    // Takes the monster out of the registry only. A test that still holds the shared_ptr keeps the
    // object itself alive, so what these tests exercise is the missing id, not a destroyed
    // creature.
    static void Forget(uint64_t uId) { GameMonsterMgr::GetInstance().MonsterMgr().Remove(uId); }

    static std::shared_ptr<const EffectData> Row(uint32_t uId) {
        const CEffectTable* table = CEffectTable::Instance();
        // Gives null when there is no table instance, so a broken set-up shows up in the test
        // instead of as a null dereference here.
        return table ? std::shared_ptr<const EffectData>(table->GetEffect(static_cast<int32_t>(uId))) : nullptr;
    }
    static GameEffectMgr& Effects() { return GameEffectMgr::GetInstance(); }
    // One frame of the clock and the effect manager.
    static void Tick(float dt) {
        // The clock advances before the manager runs, so code that reads the time during the
        // update sees this frame's dt. Both update passes belong to one frame and get the same dt.
        platform::Time::GetInstance().BeginFrame(dt);
        Effects().SingletonUpdate(0.0f, dt);
        Effects().SingletonAfterUpdate(0.0f, dt);
    }
    // Registers a made bullet under its entity's handle.
    template <class T>
    uint32_t Launch(const std::shared_ptr<T>& bullet) {
        // Init yields the handle the manager files the bullet under, and the UID is read only
        // after that. A result of 0 means the manager did not accept it, hence the checks against
        // 0 in the tests.
        return Effects().AddEffect(bullet->Init(true), bullet) ? bullet->GetUID() : 0;
    }

    // Holds one call of the hit callback with all its arguments. Keeping the shared_ptrs lets a
    // test compare identity, that is, that the very objects given to the bullet came back.
    struct Hit {
        std::shared_ptr<AttackState> state;
        std::shared_ptr<HitPointFeedback> feedback;
        uint32_t uID = 0;
        std::shared_ptr<CBiology> caster, target;
        int64_t uSkillID = 0;
        uint32_t uSkillLevel = 0;
        std::shared_ptr<SkillCastInfo> cast;
    };
    // The callback refers to the caller's vector, so that vector has to outlive every Tick in
    // which the bullet could still land.
    BulletHitNotify Recorder(std::vector<Hit>& hits) {
        return [&hits](const std::shared_ptr<AttackState>& state, const std::shared_ptr<HitPointFeedback>& feedback,
                       uint32_t uID, const std::shared_ptr<CBiology>& caster, const std::shared_ptr<CBiology>& target,
                       int64_t uSkillID, uint32_t uSkillLevel, const std::shared_ptr<SkillCastInfo>& cast) {
            hits.push_back({state, feedback, uID, caster, target, uSkillID, uSkillLevel, cast});
        };
    }
    // Plain bullet on row 1 with skill 9001 at level 3 and no attack state, feedback or cast info,
    // for tests that care about flight rather than the contents of the report.
    std::shared_ptr<CPlayer2PlayerBullet> Bullet(const std::shared_ptr<CBiology>& caster,
                                                 const std::shared_ptr<CBiology>& target, float fSpeed,
                                                 std::vector<Hit>& hits) {
        return std::make_shared<CPlayer2PlayerBullet>(nullptr, nullptr, 1, caster, target, 9001, 3, fSpeed,
                                                      Recorder(hits), Row(1), nullptr);
    }
};

TEST_F(BulletLineTest, ABulletMadeWithSpeedZeroFliesAtThirtyAndGivesUpAfterFiveTimesItsFlightTime) {
    auto caster = Monster(5, {0.0f, 0.0f, 0.0f});
    auto target = Monster(6, {60.0f, 0.0f, 0.0f});
    std::vector<Hit> hits;
    auto bullet = Bullet(caster, target, 0.0f, hits);
    EXPECT_FLOAT_EQ(bullet->m_fMoveSpeed, 30.0f);
    EXPECT_FLOAT_EQ(bullet->m_fMaxLifeTime, 10.0f) << "60 units at 30/s, five times over";
    const uint32_t uHandle = Launch(bullet);
    ASSERT_NE(uHandle, 0u);

    Tick(0.5f);
    EXPECT_FLOAT_EQ(bullet->GetPos().x, 15.0f);
    // The target flees at the bullet's own speed: the gap stays, and after
    // ten seconds of flight the bullet is dropped without a report.
    // (Nine and a half seconds in, it still flies.)
    float x = 60.0f;
    // The target moves 15 before each Tick and the bullet covers 30 * 0.5 = 15 in it, so the gap
    // stays at 45. With the first half second, 18 frames make 9.5 s; the Tick after the loop
    // reaches the limit of 10 s.
    for (int frame = 0; frame < 18; ++frame) {
        x += 15.0f;
        target->SetPos(Vector3{x, 0.0f, 0.0f});
        Tick(0.5f);
        ASSERT_NE(Effects().GetEffect(uHandle), nullptr) << "frame " << frame;
    }
    target->SetPos(Vector3{x + 15.0f, 0.0f, 0.0f});
    Tick(0.5f);
    EXPECT_EQ(Effects().GetEffect(uHandle), nullptr);
    EXPECT_TRUE(hits.empty());
}

// Covers both sides, since losing either creature ends the bullet. The local pointers stay valid
// throughout, so only the registry tells the bullet that someone is gone.
TEST_F(BulletLineTest, ABulletWhoseTargetWasRemovedIsDeletedTheNextFrameWithoutAReport) {
    for (const bool removeCaster : {false, true}) {
        SCOPED_TRACE(removeCaster ? "caster removed" : "target removed");
        auto caster = Monster(5, {0.0f, 0.0f, 0.0f});
        auto target = Monster(6, {30.0f, 0.0f, 0.0f});
        std::vector<Hit> hits;
        auto bullet = Bullet(caster, target, 10.0f, hits);
        const uint32_t uHandle = Launch(bullet);
        Tick(0.5f);
        ASSERT_NE(Effects().GetEffect(uHandle), nullptr);
        Forget(removeCaster ? 5 : 6);
        // The answer changes as soon as the id is removed, while the manager still holds the
        // bullet until its next update.
        EXPECT_FALSE(bullet->IsAlive());
        Tick(0.5f);
        EXPECT_EQ(Effects().GetEffect(uHandle), nullptr);
        EXPECT_TRUE(hits.empty());
        EXPECT_FLOAT_EQ(bullet->GetPos().x, 5.0f) << "no step without both creatures";
        // Clears whichever id is left, so the second pass can register 5 and 6 afresh.
        Forget(5);
        Forget(6);
    }
}

TEST_F(BulletLineTest, ABulletCloserThanOneStepLandsOnItsAimAndReportsEverythingInThatFrame) {
    // The bones that should not be used, the caster's chest and the target's hand at (9, 9, 9),
    // stand elsewhere, so picking the wrong one would show in the positions. Start (0, 1, 0) and
    // aim (4, 1, 0) are 4 units apart along x.
    auto caster = BonedMonster(5, "mdl_caster", {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f});
    auto target = BonedMonster(6, "mdl_target", {4.0f, 0.0f, 0.0f}, {9.0f, 9.0f, 9.0f}, {4.0f, 1.0f, 0.0f});
    auto state = std::make_shared<AttackState>(caster);
    auto feedback = std::make_shared<HitPointFeedback>();
    auto cast = std::make_shared<SkillCastInfo>();
    std::vector<Hit> hits;
    auto bullet = std::make_shared<CPlayer2PlayerBullet>(state, feedback, 1, caster, target, 9001, 3, 4.0f,
                                                         Recorder(hits), Row(1), cast);
    EXPECT_EQ(bullet->GetPos(), (Vector3{0.0f, 1.0f, 0.0f})) << "starts at the caster's first bone";
    const uint32_t uHandle = Launch(bullet);
    Tick(0.5f);
    EXPECT_TRUE(hits.empty());
    EXPECT_FLOAT_EQ(bullet->GetPos().x, 2.0f) << "2 units toward the target's second bone";
    Tick(1.0f);  // 2 units left, a step of 4
    EXPECT_EQ(bullet->GetPos(), (Vector3{4.0f, 1.0f, 0.0f}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].state, state);
    EXPECT_EQ(hits[0].feedback, feedback);
    EXPECT_EQ(hits[0].uID, uHandle);
    EXPECT_EQ(hits[0].caster, caster);
    EXPECT_EQ(hits[0].target, target);
    EXPECT_EQ(hits[0].uSkillID, 9001);
    EXPECT_EQ(hits[0].uSkillLevel, 3u);
    EXPECT_EQ(hits[0].cast, cast);
    // The landed bullet gets one more frame, which removes it and must not call the callback a
    // second time.
    Tick(0.1f);
    EXPECT_EQ(Effects().GetEffect(uHandle), nullptr);
    EXPECT_EQ(hits.size(), 1u) << "reported once";
}

TEST_F(BulletLineTest, ACurveBulletTakesItsSpeedFromTheCurveAndHoldsTheLastValue) {
    auto caster = Monster(5, {0.0f, 0.0f, 0.0f});
    auto target = Monster(6, {1000.0f, 0.0f, 0.0f});
    std::vector<Hit> hits;
    // Points are time and speed, with straight interpolation between them: at 0.5 s, halfway from
    // 2 to 4, the speed is 3. The speed at the end of a frame applies to the whole frame, so the
    // steps are 3 * 0.5 = 1.5 and then 4 * 1.5 = 6, giving 7.5.
    const std::vector<CurvePoint> curve{{0.0f, 2.0f}, {1.0f, 4.0f}};
    auto bullet = std::make_shared<CPlayer2PlayerBullet>(nullptr, nullptr, 1, caster, target, 1, 1, Recorder(hits),
                                                         Row(1), curve, nullptr);
    Launch(bullet);
    Tick(0.5f);  // 0.5 s in: speed 3
    EXPECT_FLOAT_EQ(bullet->GetPos().x, 1.5f);
    Tick(1.5f);  // 2 s in: held at 4
    EXPECT_FLOAT_EQ(bullet->GetPos().x, 7.5f);
    // No maximum flight time: a long chase goes on.
    for (int frame = 0; frame < 100; ++frame) Tick(1.0f);
    EXPECT_TRUE(bullet->IsAlive());
}

// Unlike a bullet between two creatures, this one keeps flying when its caster is removed; only
// the report is dropped. Speed 0 again becomes 30, so 0.05 s covers 1.5 units and the next 0.1 s
// would cover 3 with 1.5 left, which puts it exactly on the point.
TEST_F(BulletLineTest, APointBulletReportsItsArrivalOnlyWhileItsCasterExists) {
    for (const bool casterStays : {true, false}) {
        SCOPED_TRACE(casterStays ? "caster stays" : "caster gone");
        auto caster = Monster(5, {0.0f, 0.0f, 0.0f});
        struct Arrival {
            uint32_t uID;
            std::shared_ptr<CBiology> caster;
            Vector3 point;
        };
        std::vector<Arrival> arrivals;
        auto bullet = std::make_shared<CPlayer2SceneBullet>(
            1, caster, Vector3{0.0f, 0.0f, 3.0f}, 0.0f,
            [&](uint32_t uID, const std::shared_ptr<CBiology>& who, Vector3 point) {
                arrivals.push_back({uID, who, point});
            },
            Row(1));
        EXPECT_FLOAT_EQ(bullet->m_fMoveSpeed, 30.0f);
        const uint32_t uHandle = Launch(bullet);
        if (!casterStays) Forget(5);
        Tick(0.05f);  // 1.5 of 3 units: a point bullet flies without its caster
        EXPECT_FLOAT_EQ(bullet->GetPos().z, 1.5f);
        Tick(0.1f);
        EXPECT_EQ(bullet->GetPos(), (Vector3{0.0f, 0.0f, 3.0f}));
        EXPECT_EQ(arrivals.size(), casterStays ? 1u : 0u) << "reported in the frame it arrived";
        Tick(0.1f);
        EXPECT_EQ(Effects().GetEffect(uHandle), nullptr) << "deleted the frame after it arrived";
        if (casterStays) {
            ASSERT_EQ(arrivals.size(), 1u);
            EXPECT_EQ(arrivals[0].uID, uHandle);
            EXPECT_EQ(arrivals[0].caster, caster);
            EXPECT_EQ(arrivals[0].point, (Vector3{0.0f, 0.0f, 3.0f}));
        } else {
            EXPECT_TRUE(arrivals.empty());
        }
        Forget(5);
    }
}

TEST_F(BulletLineTest, ALineOfDurationZeroKeepsTheRowsLifeAndAnUntimedLineLivesUntilACreatureGoes) {
    Monster(5, {0.0f, 0.0f, 0.0f});
    Monster(6, {3.0f, 0.0f, 0.0f});
    // Arguments are the row, the caster's and target's ids, the duration and two scale factors. A
    // duration of 0 falls back to the row's 2 s, while 5 replaces it.
    const uint32_t uTimed = Effects().CreateLineShapEffect(2, 5, 6, 0.0f, 1.0f, 1.0f);
    const uint32_t uLonger = Effects().CreateLineShapEffect(2, 5, 6, 5.0f, 1.0f, 1.0f);
    const uint32_t uUntimed = Effects().CreateLineShapEffect(3, 5, 6, 0.0f, 1.0f, 1.0f);
    ASSERT_TRUE(uTimed && uLonger && uUntimed);
    EXPECT_FLOAT_EQ(Effects().GetEffect(uTimed)->m_fLifeTime, 2.0f);
    EXPECT_FLOAT_EQ(Effects().GetEffect(uLonger)->m_fLifeTime, 5.0f);
    // 2.5 s in total, past the 2 s line but short of the 5 s one. The 100 s that follow outlast
    // the longer line and show that the line from row 3 has no limit of its own.
    for (int frame = 0; frame < 5; ++frame) Tick(0.5f);
    EXPECT_EQ(Effects().GetEffect(uTimed), nullptr);
    EXPECT_NE(Effects().GetEffect(uLonger), nullptr);
    for (int frame = 0; frame < 100; ++frame) Tick(1.0f);
    EXPECT_EQ(Effects().GetEffect(uLonger), nullptr);
    ASSERT_NE(Effects().GetEffect(uUntimed), nullptr);
    Forget(6);
    Tick(0.1f);
    EXPECT_EQ(Effects().GetEffect(uUntimed), nullptr);
}

TEST_F(BulletLineTest, ALinesEndsFollowTheCreaturesBonesEveryFrame) {
    auto caster = BonedMonster(5, "mdl_caster", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.0f});
    auto target = BonedMonster(6, "mdl_target", {4.0f, 0.0f, 0.0f}, {7.0f, 7.0f, 7.0f}, {5.0f, 1.5f, 0.0f});
    const uint32_t uHandle = Effects().CreateLineShapEffect(3, 5, 6, 0.0f, 1.0f, 1.0f);
    ASSERT_NE(uHandle, 0u);
    // Model loading has to finish before the end transforms are looked at, because they belong to
    // the loaded model.
    LoadAll();
    auto line = std::dynamic_pointer_cast<CPlayer2PlayerLine>(Effects().GetEffect(uHandle));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->m_tranCaster, nullptr);
    ASSERT_NE(line->m_tranTarget, nullptr);
    EXPECT_EQ(line->CasterID(), 5u);
    EXPECT_EQ(line->TargetID(), 6u);
    Tick(0.1f);
    EXPECT_EQ(line->m_tranCaster->position, (Vector3{1.0f, 1.0f, 0.0f})) << "the caster's first bone";
    EXPECT_EQ(line->m_tranTarget->position, (Vector3{5.0f, 1.5f, 0.0f})) << "the target's second bone";
    // The target's chest moves: the end follows in the next frame.
    target->GetEntity()->GetBind("chest")->position = {6.0f, 1.5f, 2.0f};
    Tick(0.1f);
    EXPECT_EQ(line->m_tranTarget->position, (Vector3{6.0f, 1.5f, 2.0f}));
}

TEST_F(BulletLineTest, ALineModelWithoutItsEndsStaysWhereItWasMade) {
    Monster(5, {0.0f, 0.0f, 0.0f});
    Monster(6, {3.0f, 0.0f, 0.0f});
    // The last two arguments scale x and z and leave y at 1, hence the (2, 1, 3) expected below.
    const uint32_t uHandle = Effects().CreateLineShapEffect(4, 5, 6, 0.0f, 2.0f, 3.0f);
    ASSERT_NE(uHandle, 0u);
    LoadAll();
    auto line = std::dynamic_pointer_cast<CPlayer2PlayerLine>(Effects().GetEffect(uHandle));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_tranCaster, nullptr);
    EXPECT_EQ(line->m_tranTarget, nullptr);
    auto entity = line->GetEntity();
    ASSERT_TRUE(entity && entity->IsInited());
    const Vector3 before = entity->GetPos();
    // Missing ends must neither move the model nor end the line, so several frames are run and the
    // handle still has to resolve afterwards.
    for (int frame = 0; frame < 3; ++frame) Tick(0.1f);
    EXPECT_EQ(entity->GetPos(), before);
    EXPECT_EQ(line->GetScale(), (Vector3{2.0f, 1.0f, 3.0f}));
    EXPECT_NE(Effects().GetEffect(uHandle), nullptr);
}

}  // namespace
}  // namespace tolvane
