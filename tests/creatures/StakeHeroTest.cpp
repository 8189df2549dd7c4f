/*
 * Checks the hero that stands or trains on a stake in the main city. A stake record in the main
 * role's hero block says when the unit started; by the time its model is loaded, the hero has
 * compared that with the server time and switched on the stake's fight or stand effect. Update
 * then pins the model on the stake and asks the animator for the matching loop. The usual order is
 * record, InitConfigureAndChangeModel, LoadAll, Update, and a record written later would miss the
 * decision.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/CWSInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "creatures/CHeroMonster.h"
#include "creatures/CreatureRecords.h"
#include "platform/Animator.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/CreatureTestKit.h"
#include "ui/UIEffectCtrl.h"
#include "ui/WoodEffCtrl.h"

namespace tolvane::test {
namespace {

// Joins the two sides: Training writes this id into the stake record, and Hero builds the unit
// with it.
constexpr int64_t kStakeOnlyID = 4401;

// A main city stake (its position object with the training effect) and the
// main role whose hero block holds the stake records.
class StakeHeroTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        bones = std::make_shared<TemplateManager>(eRT_Bone);
        ResourceManagerFactory::RegManager(eRT_Bone, bones);
        auto entry = MakeEntry(0, "mdl_hero", eRT_Bone);
        ResInfosResource::AddDependResInfo(entry);
        auto model = platform::GameObject::Create("mdl_hero");
        auto& animator = model->AddComponent<platform::Animator>();
        animator.runtimeAnimatorController = std::make_shared<platform::RuntimeAnimatorController>();
        animator.runtimeAnimatorController->states = {{"Base Layer.stand", 0, {}, 1.0f},
                                                      {"Base Layer.train", 0, {}, 1.0f}};
        bones->templates["mdl_hero"] = model;

        AllTableDefines::RegisteAllTables();
        TableText rows(CHeroTable::eHer_ZiZhi + 1);
        rows.Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_ResID, std::to_string(entry->nResID)}});
        rows.Row({{CHeroTable::eHer_ID, "13"}, {CHeroTable::eHer_ResID, "0"}});
        auto* heroes = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CHeroTable::kTableId));
        ASSERT_TRUE(heroes);
        ASSERT_TRUE(rows.LoadInto(*heroes));

        // Comes before InstallMainRole so that the role has its hero block, which Training writes
        // through. A fatal failure in SetUp keeps the test body from running at all.
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        role = InstallMainRole({0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(role->GetCharInfo().m_heroinfo);
        // Counted in hours, so a unit trains for 8 x 3600 = 28800 seconds from its start.
        CommonXML::Instance().m_sWStakeCfg.nIdleTime = 8;
        CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");

        stake = platform::GameObject::Create("3");
        stake->tag = "SceneHeroPos";
        fightEff = platform::GameObject::Create("fight");
        standEff = platform::GameObject::Create("stand");
        // Each effect object plays its effect through an effect component.
        for (const auto& [object, resName] :
             {std::pair{fightEff, "eff_stake_fight"}, std::pair{standEff, "eff_stake_stand"}}) {
            auto& effect = object->AddComponent<UIEffectCtrl>();
            effect.tex = object;
            effect.strResName = resName;
            effect.enabled = false;
        }
        auto& eff = stake->AddComponent<WoodEffCtrl>();
        eff.m_FightObj = fightEff;
        eff.m_StandObj = standEff;
    }

    // The stake record of the unit, started that many seconds ago.
    void Training(int64_t lStartedAgo) {
        // Goes into one fixed slot, so a second call replaces the record of the first. Call this
        // before InitConfigureAndChangeModel, as the hero decides from the record while it is
        // being set up.
        auto record = std::make_shared<CWSInfo>();
        record->n64HeroOnlyID = kStakeOnlyID;
        record->nStartTime = CServerTime::Instance().GetNowTime() - lStartedAgo;
        role->GetCharInfo().m_heroinfo->m_vWsInfo[2] = record;
    }
    std::shared_ptr<CHeroMonster> Hero(int32_t nHeroID = 12) {
        auto hero = std::make_shared<CHeroMonster>(nHeroID, kStakeOnlyID, 501, stake);
        hero->m_nPosition = 3;
        return hero;
    }
    // Call it only once the model is loaded, as it goes straight through entity and animator.
    static int32_t IState(const CHeroMonster& hero) {
        return hero.GetEntity()->GetAnimator()->GetInteger(platform::StringToHash("iState"));
    }
    WoodEffCtrl& Eff() { return *stake->GetComponent<WoodEffCtrl>(); }

    std::shared_ptr<TemplateManager> bones;
    std::shared_ptr<MainRoleCreature<>> role;
    std::shared_ptr<platform::GameObject> stake, fightEff, standEff;
};

// The time left is 8 h less the time since the start. 3 h ago leaves 5 h, so the hero trains with
// state 500; 9 h ago leaves nothing, so it stands with state 1. Exactly 8 h leaves 0, which
// already counts as over.
TEST_F(StakeHeroTest, TheStakeRecordsIdleTimeDecidesBetweenStandingAndTraining) {
    struct Case {
        const char* what;
        int64_t lStartedAgo;
        bool bTrains;
        int32_t nState;
    };
    for (const Case& c :
         {Case{"started 3 h ago: 5 h left", 3 * 3600, true, 500}, Case{"started 9 h ago: over", 9 * 3600, false, 1},
          Case{"exactly over", 8 * 3600, false, 1}}) {
        SCOPED_TRACE(c.what);
        Training(c.lStartedAgo);
        auto hero = Hero();
        ASSERT_TRUE(hero->InitConfigureAndChangeModel());
        LoadAll();
        ASSERT_TRUE(hero->IsInited());
        EXPECT_EQ(hero->IsStrain(), c.bTrains);
        EXPECT_EQ(Eff().IsFightEff(), c.bTrains);
        EXPECT_EQ(Eff().IsStandEff(), !c.bTrains);
        hero->Update(1.0f, 0.1f);
        EXPECT_EQ(IState(*hero), c.nState);
        const std::string* tag = hero->GetEntity()->GetUserString(CreatureUserString::LogicModelID);
        ASSERT_TRUE(tag);
        EXPECT_EQ(*tag, "501");
        hero->Destroy();
    }
}

// No record is written here, so standing is the default. The setter reaches the stake effect by
// itself, while the animation is requested by the Update that follows.
TEST_F(StakeHeroTest, AUnitWithoutStakeRecordStandsAndTheGymCanSetItTraining) {
    auto hero = Hero();
    ASSERT_TRUE(hero->InitConfigureAndChangeModel());
    LoadAll();
    EXPECT_FALSE(hero->IsStrain());
    EXPECT_FALSE(Eff().IsFightEff());
    hero->IsStrain(true);
    EXPECT_TRUE(Eff().IsFightEff()) << "the gym's switch reaches the stake effect at once";
    hero->Update(1.0f, 0.1f);
    EXPECT_EQ(IState(*hero), 500);
}

TEST_F(StakeHeroTest, TheModelIsPinnedOnItsStakeEveryFrame) {
    auto hero = Hero();
    ASSERT_TRUE(hero->InitConfigureAndChangeModel());
    LoadAll();
    auto& place = hero->GetEntity()->GetObject()->transform();
    // All three are changed after the load, so only Update can have set them again. It takes over
    // the height, the scale and the rotation, and leaves x and z alone.
    place.position = {4.0f, 2.5f, -6.0f};
    place.localScale = {3.0f, 3.0f, 3.0f};
    place.rotation = platform::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    hero->Update(1.0f, 0.1f);
    EXPECT_FLOAT_EQ(place.position.y, CHeroMonster::kStakeHeight);
    EXPECT_FLOAT_EQ(place.position.x, 4.0f) << "x and z stay";
    EXPECT_FLOAT_EQ(place.position.z, -6.0f);
    EXPECT_FLOAT_EQ(place.localScale.x, 1.0f);
    EXPECT_NEAR(place.rotation.eulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(StakeHeroTest, TheLoopAnimationIsRequestedOnlyWhenTheAnimatorLeftIt) {
    auto hero = Hero();
    ASSERT_TRUE(hero->InitConfigureAndChangeModel());
    LoadAll();
    platform::Animator* animator = hero->GetEntity()->GetAnimator();
    ASSERT_TRUE(animator);
    animator->Play("Base Layer.stand", 0);
    // 42 is a marker that stands for no pose used here. It survives an Update that requests
    // nothing and is overwritten by one that does.
    animator->SetInteger(platform::StringToHash("iState"), 42);
    hero->Update(1.0f, 0.1f);
    EXPECT_EQ(IState(*hero), 42) << "already standing: nothing requested";
    // This hero stands, so an animator found in train gets a new request, with state 1.
    animator->Play("Base Layer.train", 0);
    hero->Update(1.1f, 0.1f);
    EXPECT_EQ(IState(*hero), 1);

    CHeroMonster::AnimLoop(animator, "dance_unknown");
    EXPECT_EQ(IState(*hero), 755) << "a name outside the action table";
    // No check follows: the call only has to return when the animator is null.
    CHeroMonster::AnimLoop(nullptr, "stand");
}

TEST_F(StakeHeroTest, ASecondConfigurationOnlyReactivatesTheModel) {
    auto hero = Hero();
    ASSERT_TRUE(hero->InitConfigureAndChangeModel());
    LoadAll();
    const uint32_t uHandle = hero->GetEntityHandle();
    // Inactive beforehand, so that the active entity below can only come from the second
    // configuration.
    hero->GetEntity()->SetActive(false);
    ASSERT_TRUE(hero->InitConfigureAndChangeModel());
    EXPECT_EQ(hero->GetEntityHandle(), uHandle) << "no second model";
    EXPECT_TRUE(hero->GetEntity()->IsActive());
}

// Row 13 has resource 0 and 99 has no row. Both end without an entity, and Update has to cope with
// that.
TEST_F(StakeHeroTest, WithoutHeroRowOrModelResourceThereIsNoModel) {
    for (int32_t nHeroID : {13, 99}) {
        SCOPED_TRACE(nHeroID);
        auto hero = Hero(nHeroID);
        EXPECT_FALSE(hero->InitConfigureAndChangeModel());
        EXPECT_FALSE(hero->GetEntity());
        hero->Update(1.0f, 0.1f);
    }
}

TEST_F(StakeHeroTest, WithoutStakeObjectTheEffectIsLeftAlone) {
    // One hour in, this record would leave 7 h of training, so the false below comes from the
    // absent stake and not from the time. Eff() looks at the fixture's stake, which this hero was
    // not given.
    Training(3600);
    auto hero = std::make_shared<CHeroMonster>(12, kStakeOnlyID, 502, nullptr);
    ASSERT_TRUE(hero->InitConfigureAndChangeModel());
    LoadAll();
    EXPECT_FALSE(hero->IsStrain()) << "the training flag is decided on the stake only";
    hero->IsStrain(true);
    EXPECT_FALSE(Eff().IsFightEff());
}

}  // namespace
}  // namespace tolvane::test
