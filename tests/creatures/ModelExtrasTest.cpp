/*
 * Checks what a monster or player figure receives when its model finishes loading, and how a
 * player figure answers move orders, skills and a return to battle. DressedMonster and
 * MovingPlayer record the equipment calls and state commands they get instead of carrying them
 * out, so tests can compare plain lists. Loading happens in LoadAll: Player calls it before
 * returning, while Monster leaves it to the test, which can first set equipment, a name plate or a
 * roster id. Whatever influences a player's model therefore has to be set before Player is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ModelExtrasKit.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CsvManager.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer.h"
#include "frame/GameMain.h"
#include "platform/Light.h"
#include "platform/NavMesh.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "scene/AStar.h"
#include "tables/AllTableDefines.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillInfoTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameEffectMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane::test {
namespace {

// Links a roster hero to the monster that fights for it, through m_lHeroMonsterID.
constexpr int64_t kOnlyID = 6601;

// A monster whose equipment calls the test reads.
class DressedMonster : public CMonster {
public:
    // The monster's data is filled in by hand, so no monster table row is needed. A body scale of
    // 1 leaves the model's size as it is.
    explicit DressedMonster(bool bInBattle) : CMonster(tEntity_Class_Monster, 4108, bInBattle) {
        m_MonsterInfo = std::make_shared<CMonsterPair>();
        m_MonsterInfo->m_nID = 23;
        m_MonsterInfo->m_strName = "Boar";
        m_MonsterInfo->m_fBodyScaleRate = 1.0f;
        m_nMaxHP = m_nHP = 100;
    }
    // The base version is not called, so no equipment model is loaded; the pairs are kept in call
    // order. The checks inside run during LoadAll, when the body has to exist already.
    void ChangeEquip(int32_t nPart, int32_t nModelResId, int32_t nReserved, Entity* pEntity) override {
        equipped.push_back({nPart, nModelResId});
        EXPECT_EQ(nReserved, -1);
        EXPECT_EQ(pEntity, GetEntity()) << "equipment goes on the body";
    }
    std::vector<std::pair<int32_t, int32_t>> equipped;
};

// A player figure whose pushed commands the test reads.
class MovingPlayer : public CPlayer {
public:
    explicit MovingPlayer(uint64_t uId = 31) : CPlayer(tEntity_Class_Player, uId) {}
    // Commands are only recorded, so the figure never enters the state and a test sees exactly
    // what was asked for.
    void PushCommand(StateID eState) override { pushed.push_back(eState); }
    std::vector<StateID> pushed;
};

// Creature fixture whose model templates carry the navigation and collider components that the
// figures under test switch and steer.
class ModelExtrasTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        AllTableDefines::RegisteAllTables();
        // Components go onto the templates before any model is made, so that the loaded bodies
        // have them.
        Template("mdl_monster").AddComponent<platform::NavMeshAgent>();
        Template("mdl_monster").AddComponent<platform::CharacterController>();
        Template("mdl_player").AddComponent<platform::NavMeshAgent>();
    }
    void TearDown() override {
        // These values are static or belong to a singleton and would outlive the test, changing
        // the models or picks of the next one.
        CommonDefine::m_bComCore = false;
        CPlayer::bChangedResIDForComCore = false;
        GameMain::GetInstance().m_curPickResult.reset();
        CreatureTest::TearDown();
    }
    // The body is requested but not yet loaded: IsInited is expected only after the test has
    // called LoadAll.
    std::shared_ptr<DressedMonster> Monster(bool bInBattle) {
        auto monster = std::make_shared<DressedMonster>(bInBattle);
        monster->m_ent = Model("mdl_monster", eDynamicEntity, false, monster);
        return monster;
    }
    // The figure comes back with its body loaded, so anything decided during loading is settled by
    // then.
    std::shared_ptr<MovingPlayer> Player(uint64_t uId = 31) {
        auto player = std::make_shared<MovingPlayer>(uId);
        player->m_ent = Model("mdl_player", eDynamicEntity, false, player);
        LoadAll();
        return player;
    }
    // Reaches through the entity to its object, so it may be called only once the body is loaded.
    static platform::NavMeshAgent* Agent(const CBiology& creature) {
        return creature.GetEntity()->GetObject()->GetComponent<platform::NavMeshAgent>();
    }
};

// ---- Monster model dressing ------------------------------------------------------------

TEST_F(ModelExtrasTest, TheNavigationAgentIsOnOnlyInBattleWithItsBattleRadius) {
    struct Case {
        bool bInBattle;
        bool bEnabled;
        float fRadius;
    };
    for (const Case& c : {Case{true, true, 0.2f}, Case{false, false, 0.0f}}) {
        SCOPED_TRACE(c.bInBattle);
        auto monster = Monster(c.bInBattle);
        LoadAll();
        ASSERT_TRUE(monster->IsInited());
        platform::NavMeshAgent* agent = Agent(*monster);
        EXPECT_EQ(agent->enabled, c.bEnabled);
        EXPECT_FLOAT_EQ(agent->radius, c.fRadius);
        EXPECT_TRUE(monster->GetEntity()->GetObject()->GetComponent<platform::CharacterController>()->enabled)
            << "a 3D map keeps the collider";
        monster->Destroy();
    }
}

TEST_F(ModelExtrasTest, TheLoadedModelPutsOnItsEquipmentAndParksItsNamePlate) {
    auto monster = Monster(false);
    // Equipment and name plate are both in place before LoadAll, because the finished load is what
    // puts the parts on and parks the plate.
    monster->m_dicEquip.Set(eWeaponItemPart, 7001);
    monster->m_dicEquip.Set(static_cast<enumPartId>(1), 7002);
    monster->_InitNameModule();
    const std::shared_ptr<BiologyHUDLogic> plate = monster->GetCreatureTitleModule();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(monster->GetName(), "Boar") << "the row names the monster";
    LoadAll();
    ASSERT_TRUE(monster->IsInited());
    EXPECT_EQ(monster->equipped, (std::vector<std::pair<int32_t, int32_t>>{{eWeaponItemPart, 7001}, {1, 7002}}))
        << "in the order the parts were given";
    ASSERT_TRUE(plate->m_RootObj);
    EXPECT_EQ(plate->m_RootObj->transform().position, (platform::Vector3{3000.0f, 3000.0f, 3000.0f}))
        << "out of sight until the frame update places it";
    EXPECT_TRUE(plate->NameShown());
    EXPECT_FALSE(plate->IsShowState()) << "the HP bar stays hidden in the world";
    monster->Destroy();
}

TEST_F(ModelExtrasTest, TheFootShadowFollowsTheLoadedBody) {
    const uint32_t uShadow = Model("mdl_shadow", eEffectEntity);  // loaded before the body
    auto monster = Monster(false);
    // The shadow's handle is stored before the body loads. When the body arrives, the shadow is
    // hung under its transform and so moves with it.
    monster->m_footshadowEnt = uShadow;
    LoadAll();
    ASSERT_TRUE(monster->IsInited());
    DynamicEntity* shadow = monster->m_footshadowEnt.get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetObject()->transform().parent(), &monster->GetEntity()->GetObject()->transform());
    monster->Destroy();
}

TEST_F(ModelExtrasTest, AFighterForARosterUnitWithASpecialWeaponShowsItsEffectWhileTheSwitchIsOn) {
    LoadSpecialWeaponRows(AddModel("eff_weapon", eRT_Effect));
    auto role = InstallMainRole({0.0f, 0.0f, 0.0f});
    // The returned pointer can be dropped, because the roster keeps the unit and the lookup below
    // finds it by kOnlyID.
    WearingSpecialWeapon(12, kOnlyID);
    // The lookup goes from the unique id to the unit, to its weapon 2001, to that row's effect, 7.
    // An id with no unit gives 0.
    EXPECT_EQ(CMonster::SpeWeaponEffectOf(kOnlyID), kSpecialWeaponEffect);
    EXPECT_EQ(CMonster::SpeWeaponEffectOf(kOnlyID + 1), 0) << "no such unit";
    for (const bool bSwitch : {false, true}) {
        SCOPED_TRACE(bSwitch);
        role->SetIsOpenSpeWeapon(bSwitch);
        auto monster = Monster(true);
        // Set before LoadAll, since the choice to show the weapon's effect is made while the model
        // is being finished.
        monster->m_lHeroMonsterID = kOnlyID;
        LoadAll();
        ASSERT_TRUE(monster->IsInited());
        // Zero means that no effect was started, which is what the closed switch must leave.
        EXPECT_EQ(monster->m_uEffectOnlyID != 0, bSwitch);
        if (bSwitch) {
            EXPECT_NE(GameEffectMgr::GetInstance().GetEffect(monster->m_uEffectOnlyID), nullptr);
        }
        monster->Destroy();
    }
}

// ---- Player moves ---------------------------------------------------------------------------

TEST_F(ModelExtrasTest, AKeyboardMoveInTheSameDirectionAlongAPathChangesNothing) {
    auto player = Player();
    platform::NavMeshAgent* agent = Agent(*player);
    ASSERT_NE(agent, nullptr);
    player->MoveToPos(3.0f, 0.0f, eCM_keyboard, 2, nullptr, false);
    ASSERT_EQ(player->pushed, std::vector<StateID>{StateID_Move});
    EXPECT_EQ(player->m_discreteDir, 2);
    // The order gives only x and z; the height is taken from the body.
    EXPECT_EQ(agent->destination, (platform::Vector3{3.0f, player->GetEntity()->GetPos().y, 0.0f}));
    // The agent counts its requests, so an unchanged count shows that the second order never
    // reached it.
    const int32_t nRequests = agent->destinationCount;

    // A non-empty path list is what marks the figure as under way; the node's content does not
    // matter here.
    player->movePaths.push_back(PathNode{});  // a path under way
    player->MoveToPos(4.0f, 0.0f, eCM_keyboard, 2, nullptr, false);
    EXPECT_EQ(player->pushed.size(), 1u) << "same direction, path under way";
    EXPECT_EQ(agent->destinationCount, nRequests);

    // The path is still in the list, so the change of direction from 2 to 4 is what lets this
    // order through.
    player->MoveToPos(0.0f, 4.0f, eCM_keyboard, 4, nullptr, false);
    EXPECT_EQ(player->pushed.size(), 2u) << "a new direction moves again";
    EXPECT_EQ(player->m_discreteDir, 4);
}

TEST_F(ModelExtrasTest, AMousePickWalksTheAgentToThePickOrTheNearestWalkablePoint) {
    auto player = Player();
    platform::NavMeshAgent* agent = Agent(*player);
    auto pick = std::make_shared<GameMain::PickResult>();
    pick->m_nHitLayer = GameMain::eLayer_Terrain;
    GameMain::GetInstance().m_curPickResult = pick;
    const platform::Vector3 vAgent = agent->gameObject().transform().position;
    // With no walkable points given, the pick is used as it is. In the second case (4, 0, 5) is 1
    // away from the pick and wins over the agent's own place. In the third the only point lies 0.5
    // from the agent, too near to be worth a walk. In the last the pick is 500 out, beyond the
    // search range of 100, so no order is given.
    struct Case {
        const char* what;
        platform::Vector3 vPicked;
        std::vector<platform::Vector3> walkable;
        bool bMoves;
        platform::Vector3 vDestination;
    };
    const Case cases[] = {
        {"walkable pick", {5.0f, 0.0f, 5.0f}, {}, true, {5.0f, 0.0f, 5.0f}},
        {"off the mesh: the nearest point", {5.0f, 0.0f, 5.0f}, {{4.0f, 0.0f, 5.0f}, vAgent}, true, {4.0f, 0.0f, 5.0f}},
        {"the nearest point is under the agent",
         {5.0f, 0.0f, 5.0f},
         {vAgent + platform::Vector3{0.0f, 0.0f, 0.5f}},
         false,
         {}},
        {"nothing walkable within 100", {500.0f, 0.0f, 0.0f}, {vAgent}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->pushed.clear();
        // Starts from a keyboard direction, so that the -1 checked below proves the mouse move
        // cleared it.
        player->m_discreteDir = 3;
        // All cases share one agent, so its path and destination are wiped to keep one case from
        // passing on the result of another.
        agent->hasPath = false;
        agent->destination = {};
        platform::NavMesh::SetWalkablePoints(c.walkable);
        // GameMain holds the same pick object, so changing it here changes what MoveToPos reads.
        pick->CurPickPos = c.vPicked;
        player->MoveToPos(c.vPicked.x, c.vPicked.z, eCM_mouse, 0, nullptr, false);
        EXPECT_EQ(!player->pushed.empty(), c.bMoves);
        // A refused move has no destination to compare; the table leaves that field empty.
        if (!c.bMoves) continue;
        EXPECT_EQ(agent->destination, c.vDestination);
        EXPECT_FALSE(agent->isStopped);
        EXPECT_EQ(player->m_discreteDir, -1);
    }
}

TEST_F(ModelExtrasTest, AnAutomaticOrderOnlySendsTheAgentAndAnArenaSpectatorStays) {
    auto player = Player();
    platform::NavMeshAgent* agent = Agent(*player);
    player->MoveToPos(7.0f, 8.0f, eCM_auto, 0, nullptr, false);
    EXPECT_EQ(agent->destination, (platform::Vector3{7.0f, 0.0f, 8.0f}));
    EXPECT_TRUE(player->pushed.empty());

    player->bInArena = true;  // in the arena map, not in its battle
    // Both kinds of order are refused in the arena, so the agent keeps the destination (7, 0, 8)
    // from the order above.
    player->MoveToPos(1.0f, 1.0f, eCM_keyboard, 1, nullptr, false);
    player->MoveToPos(1.0f, 1.0f, eCM_auto, 0, nullptr, false);
    EXPECT_TRUE(player->pushed.empty());
    EXPECT_EQ(agent->destination, (platform::Vector3{7.0f, 0.0f, 8.0f}));
}

// ---- Player skills and fights ---------------------------------------------------------------

TEST_F(ModelExtrasTest, APlayersSkillKeepsItsCastAndAttacksUnlessItIsGuided) {
    auto player = Player();
    // The cast is stored before the skill-info table is consulted, so it remains even though the
    // call then ends without a command.
    player->UseSkill(4001, 1, 0, false);
    EXPECT_TRUE(player->pushed.empty()) << "without the skill-info table the call ends";
    ASSERT_TRUE(player->m_SkillCastInfo);
    EXPECT_EQ(player->m_SkillCastInfo->uSkillID, 4001);

    // Asking for the table creates it, without a row for skill 4001. The same call then finds no
    // guide time and goes on to the attack.
    ASSERT_NE(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillInfoTable::kTableId), nullptr);
    player->UseSkill(4001, 1, 0, false);
    EXPECT_EQ(player->pushed, std::vector<StateID>{StateID_Attack}) << "no row: no guide time";
}

TEST_F(ModelExtrasTest, OnlyTheAvatarFigureWakesTheHeroSidesTurnOrder) {
    for (const uint64_t uId : {uint64_t{100}, uint64_t{31}}) {
        SCOPED_TRACE(uId);
        auto player = Player(uId);
        // A new capture for each figure, so that the message caused by the first cannot be found
        // in the second one's log.
        CapturedLog log;
        // Both figures push the battle state, but only id 100 also calls the hub, whose complaint
        // about the absent fight serves here as the sign of that call.
        player->RestoreBattling(1.0f, 0.0f);
        // Outside a fight the hub says it has no fight to reset.
        EXPECT_EQ(log.Contains("NULL指针"), uId == 100);
        EXPECT_EQ(player->pushed, std::vector<StateID>{StateID_BattleIng});
    }
}

TEST_F(ModelExtrasTest, TheAlternateContentRoleModelCarriesAPointLight) {
    struct Case {
        const char* what;
        bool bDrawn, bComCore, bNotExplore, bLight;
    };
    for (const Case& c :
         {Case{"drawn model, mode on", true, true, false, true}, Case{"not drawn", false, true, false, false},
          Case{"mode off", true, false, false, false}, Case{"no explore maps", true, true, true, false}}) {
        SCOPED_TRACE(c.what);
        // The switches are set before Player, which loads the model and so decides about the
        // light. The light needs the first two on and NotExploreMap off; each failing case breaks
        // just one of these.
        CPlayer::bChangedResIDForComCore = c.bDrawn;
        CommonDefine::m_bComCore = c.bComCore;
        CommonDefine::m_bComCore1 = true;
        LogicCommon::NotExploreMap = c.bNotExplore;
        auto player = Player();
        platform::GameObject& body = *player->GetEntity()->GetObject();
        platform::Transform* light = body.transform().Find("light");
        ASSERT_EQ(light != nullptr, c.bLight);
        if (!light) continue;
        const platform::Light* point = light->gameObject().GetComponent<platform::Light>();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->type, platform::LightType::Point);
        EXPECT_FLOAT_EQ(point->range, 16.0f);
        EXPECT_FLOAT_EQ(point->intensity, 3.0f);
        // The light hangs 6 above the body's own position, wherever the body was placed.
        EXPECT_EQ(light->position, (body.transform().position + platform::Vector3{0.0f, 6.0f, 0.0f}));
    }
    // TearDown does not reset this flag, so the test puts it back itself.
    LogicCommon::NotExploreMap = false;
}

}  // namespace
}  // namespace tolvane::test
