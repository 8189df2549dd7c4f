/*
 * Checks monsters on the world map and in battle: name colour, layer, meeting the main role,
 * hiding, path time and status icons. The fixture puts the main role at the origin, the game in
 * eGame and a manual wall clock in place, so a test decides distance and time itself. An encounter
 * runs through CheckMainRoleDistance, which marks the monster as met, stores its id in the main
 * role and readies a fight in GameMonsterMgr. Role, manager and game state are shared by all
 * monsters of a test, so an encounter has to be undone before the next one is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/DoneBattleLogic.h"
#include "character/LogicCommon.h"
#include "core/GameState.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/BiologyUI.h"
#include "creatures/CMonster.h"
#include "creatures/UISceneCreatureNameCtrl.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "platform/WallClock.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "scene/SceneManager.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CStatusTable.h"
#include "tables/SceneInfo.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/CreatureTestKit.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The name plate's label text (colour markup, name, end of colour).
std::string NameText(const CMonster& monster) {
    // There may be no plate, no name control or no label. The result is then an empty string,
    // which fails the prefix checks that use it.
    const UISceneCreatureNameCtrl* plate =
        monster.m_NameModule ? monster.m_NameModule->m_BiologyUI.NameCtrl() : nullptr;
    const platform::UILabel* label = plate ? WidgetOf<platform::UILabel>(plate->m_nameText) : nullptr;
    return label ? label->text : std::string();
}

// Every WorldMonster has this id, so Started cannot tell two of them apart. Tests with a second
// monster look at its m_bCheckMessage or at the ready fight instead.
constexpr uint64_t kMonsterID = 4107;

// A monster of the world whose pushed commands the test reads.
class WorldMonster : public CMonster {
public:
    // The row is filled by hand instead of read from a table, and the HP is above 0 because a dead
    // monster would stay hidden.
    explicit WorldMonster(bool bInBattle = false) : CMonster(tEntity_Class_Monster, kMonsterID, bInBattle) {
        m_MonsterInfo = std::make_shared<CMonsterPair>();
        m_MonsterInfo->m_nID = 23;
        m_nMaxHP = 100;
        m_nHP = 100;
    }
    void PushCommand(StateID eState) override {
        pushed.push_back(eState);
        CMonster::PushCommand(eState);
    }
    std::vector<StateID> pushed;
};

class WorldMonsterTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        clock = std::make_shared<platform::ManualWallClock>();
        // Installed before any monster is made, so that the age of a ready fight is counted on a
        // clock the test can move.
        platform::SetWallClock(clock);
        role = InstallMainRole({0.0f, 0.0f, 0.0f});
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
        GameLogicManager::GetInstance().SetCurMapID(3);
        CommonXML::Instance().m_nMonsterRadius = 3;
    }
    // Takes the game out of eGame and the manual clock out of the platform while the base fixture
    // is still up. Both are global and would otherwise reach into the next test.
    void TearDown() override {
        GameMain::GetInstance().SwitchGameState(eGameState::eLoadGameFirstData);
        platform::SetWallClock(nullptr);
        CreatureTest::TearDown();
    }
    // The default is 10 away from the main role, well outside the radius of 3, so a monster meets
    // nobody unless a test places it closer.
    std::shared_ptr<WorldMonster> Monster(platform::Vector3 vPos = {10.0f, 0.0f, 0.0f}) {
        auto monster = std::make_shared<WorldMonster>();
        monster->SetPos(vPos);
        return monster;
    }
    // An encounter started: the main role knows the monster and a fight is
    // being readied.
    bool Started(const CMonster& monster) const {
        return role->TrigMonsterID() == monster.GetUId() && GameMonsterMgr::GetInstance().IsReadyFight();
    }
    // Clearing the role's monster id is enough to make Started false until a new encounter writes
    // it. The monster's own m_bCheckMessage is left as it was, so a monster that has met the role
    // still counts as having done so.
    void ForgetEncounter() {
        role->SetTrigMonsterID(0);
        GameMonsterMgr::GetInstance().SetReadyFight(true);
    }

    std::shared_ptr<platform::ManualWallClock> clock;
    std::shared_ptr<MainRoleCreature<>> role;
};

// ---- Names and layers ------------------------------------------------------------------

TEST_F(WorldMonsterTest, TheLevelGapToTheMainHeroColoursTheName) {
    struct Case {
        int32_t nGap;
        int32_t nColor;
    };
    // The limits belong to the middle: gaps from -10 to 10 give 57, while 11 already gives 16 and
    // -11 gives 19.
    for (const Case& c :
         {Case{11, 16}, Case{30, 16}, Case{10, 57}, Case{0, 57}, Case{-10, 57}, Case{-11, 19}, Case{-40, 19}}) {
        SCOPED_TRACE(c.nGap);
        EXPECT_EQ(CMonster::NameColorByLevelGap(c.nGap), c.nColor);
    }
}

TEST_F(WorldMonsterTest, TheNamePlateTakesTheColourOfItsSideAndLevel) {
    const std::string text = R"(<root><configure id="16" color="0,200,0,0"/><configure id="19" color="0,0,200,0"/>)"
                             R"(<configure id="57" color="0,0,0,200"/></root>)";
    CColor_Configure::Instance().LoadXML(&text);
    const CColor_Configure& colors = CColor_Configure::Instance();
    // Both level colours have to differ from the normal one, or a name in the wrong colour would
    // still pass the prefix check.
    ASSERT_NE(colors.getColorString(CC_NotMeet_Color), colors.getColorString(CC_TEXT_MONSTER_COLOR));
    ASSERT_NE(colors.getColorString(CC_CHATCHN_HYPER_QUALITY_1), colors.getColorString(CC_TEXT_MONSTER_COLOR));
    auto record = test::HeroRecord(900, 12);
    record.bMainRole = true;
    // The gap is the monster's m_nNeedlv less this level: 31 - 20 = 11 is just too high, 9 - 20 =
    // -11 just too low, and 25 - 20 = 5 is near.
    record.ustLevel = 20;
    test::AddServerHero(record);

    struct Case {
        const char* what;
        int32_t nNeedLv;
        int64_t lHeroMonsterID;
        bool bCart, bTourn;
        ColorConfigure eColor;
    };
    // The last three repeat a level that would change the colour, 31 or 9. The normal colour
    // therefore shows that own units, cart fights and tournament fights leave the level out.
    for (const Case& c : {Case{"far above the hero", 31, 0, false, false, CC_NotMeet_Color},
                          Case{"far below the hero", 9, 0, false, false, CC_CHATCHN_HYPER_QUALITY_1},
                          Case{"near the hero", 25, 0, false, false, CC_TEXT_MONSTER_COLOR},
                          Case{"own hero unit", 31, 77, false, false, CC_TEXT_MONSTER_COLOR},
                          Case{"cart fight", 31, 0, true, false, CC_TEXT_MONSTER_COLOR},
                          Case{"tournament fight", 9, 0, false, true, CC_TEXT_MONSTER_COLOR}}) {
        SCOPED_TRACE(c.what);
        test::SetCartFight(c.bCart);
        test::SetTournFight(c.bTourn);
        auto monster = Monster();
        monster->m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
        ASSERT_TRUE(monster->m_NameModule);
        monster->m_MonsterInfo->m_nNeedlv = c.nNeedLv;
        monster->m_lHeroMonsterID = c.lHeroMonsterID;
        monster->UpdateNameColor();
        // rfind with position 0 can match only at the start of the text, so this tests that the
        // label begins with the colour.
        EXPECT_EQ(NameText(*monster).rfind(colors.getColorString(c.eColor), 0), 0u) << NameText(*monster);
        BiologyHUDLogic::Remove(monster->m_NameModule);
    }

    auto rowless = Monster();
    rowless->m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    rowless->m_NameModule->SetNameColor("[123456]");
    rowless->m_MonsterInfo.reset();
    rowless->UpdateNameColor();
    EXPECT_EQ(NameText(*rowless).rfind("[123456]", 0), 0u) << "without a row nothing changes";
    BiologyHUDLogic::Remove(rowless->m_NameModule);
}

TEST_F(WorldMonsterTest, ALoadedRivalFighterEndsOnLayer19AndStandsEveryOtherModelOnLayer15) {
    struct Case {
        const char* what;
        int32_t nPosition;
        int64_t lHeroMonsterID;
        int32_t nLayer;
        bool bStands;
    };
    // A position above 0 makes a fighter here, and a fighter whose m_lHeroMonsterID is 0 is the
    // rival's; that one goes to layer 19. Both fighters get StateID_Stand by the end of the load,
    // the world monster gets no such command.
    for (const Case& c : {Case{"world monster", 0, 0, 15, false}, Case{"rival fighter", 12, 0, 19, true},
                          Case{"own fighter", 3, 77, 15, true}}) {
        SCOPED_TRACE(c.what);
        auto monster = std::make_shared<WorldMonster>(c.nPosition > 0);
        monster->m_nPosition = c.nPosition;
        monster->m_lHeroMonsterID = c.lHeroMonsterID;
        monster->m_MonsterInfo->m_fBodyScaleRate = 1.5f;
        monster->m_ent = Model("mdl_monster", eDynamicEntity, false, monster);
        LoadAll();
        ASSERT_TRUE(monster->IsInited());
        EXPECT_EQ(monster->GetEntity()->GetObject()->layer, c.nLayer);
        EXPECT_FLOAT_EQ(monster->GetEntity()->GetObject()->transform().localScale.x, 1.5f) << "the row's body scale";
        const bool bStood =
            std::find(monster->pushed.begin(), monster->pushed.end(), StateID_Stand) != monster->pushed.end();
        EXPECT_EQ(bStood, c.bStands);
        monster->Destroy();
    }
}

// ---- Encounters --------------------------------------------------------------------------

TEST_F(WorldMonsterTest, TheMainRoleInsideTheRadiusStartsOneEncounterUntilItLeaves) {
    // At distance 2, inside the radius of 3, the first check starts the encounter. m_bCheckMessage
    // then stays set and holds back further starts until a check finds the role outside.
    auto monster = Monster({2.0f, 0.0f, 0.0f});
    monster->CheckMainRoleDistance();
    ASSERT_TRUE(Started(*monster));
    EXPECT_TRUE(monster->m_bCheckMessage);
    EXPECT_TRUE(role->ColliderStopMove()) << "the role stops walking into it";

    ForgetEncounter();
    monster->CheckMainRoleDistance();
    EXPECT_FALSE(Started(*monster)) << "standing on inside starts nothing more";

    role->SetPos(platform::Vector3{20.0f, 0.0f, 0.0f});
    // ForgetEncounter has already set this to 0; without a value here the check for 0 below would
    // prove nothing.
    role->SetTrigMonsterID(kMonsterID);
    monster->CheckMainRoleDistance();
    EXPECT_FALSE(monster->m_bCheckMessage);
    EXPECT_EQ(role->TrigMonsterID(), 0u) << "leaving forgets the triggering monster";

    role->SetPos(platform::Vector3{0.0f, 0.0f, 0.0f});
    monster->CheckMainRoleDistance();
    EXPECT_TRUE(Started(*monster)) << "coming back starts another";
}

TEST_F(WorldMonsterTest, AMonsterRadiusBelowOneMeetsAtTwo) {
    CommonXML::Instance().m_nMonsterRadius = 0;
    auto near = Monster({1.9f, 0.0f, 0.0f});
    near->CheckMainRoleDistance();
    EXPECT_TRUE(Started(*near));
    ForgetEncounter();
    auto far = std::make_shared<WorldMonster>();
    far->SetPos(platform::Vector3{2.1f, 0.0f, 0.0f});
    far->CheckMainRoleDistance();
    EXPECT_FALSE(far->m_bCheckMessage);
}

TEST_F(WorldMonsterTest, AReadyFightOlderThan3000MsIsClearedByAnyMonstersNextCheck) {
    auto monster = Monster({1.0f, 0.0f, 0.0f});
    monster->CheckMainRoleDistance();
    ASSERT_TRUE(GameMonsterMgr::GetInstance().IsReadyFight());
    auto other = std::make_shared<WorldMonster>();
    // Too far away to start anything itself, this monster can only clear the old fight.
    other->SetPos(platform::Vector3{50.0f, 0.0f, 0.0f});
    clock->AdvanceMs(2999);
    other->CheckMainRoleDistance();
    EXPECT_TRUE(GameMonsterMgr::GetInstance().IsReadyFight());
    // 2999 + 1 = 3000, so the fight is cleared at exactly 3000 ms and not only after it.
    clock->AdvanceMs(1);
    other->CheckMainRoleDistance();
    EXPECT_FALSE(GameMonsterMgr::GetInstance().IsReadyFight());
}

TEST_F(WorldMonsterTest, NothingIsMetOutsideTheGameOrWhileTheHeroUnitsAreDead) {
    test::MakeWindowTable();
    struct Case {
        const char* what;
        eGameState eState;
        bool bNotGame, bWaitResult;
        bool bStarts;
    };
    // One hero unit stands in the line-up: the state switches count it.
    test::AddServerHero(test::HeroRecord(31, 0, eHS_Fight));
    for (const Case& c : {
             Case{"game", eGameState::eGame, false, false, true},
             Case{"probe", eGameState::eProbe, false, false, true},
             Case{"treasure house", eGameState::eTreasureHouse, false, false, true},
             Case{"pet probe", eGameState::ePetProbe, false, false, true},
             Case{"fight state", eGameState::eFight, false, false, false},
             Case{"not in the game", eGameState::eGame, true, false, false},
             Case{"result window waits", eGameState::eGame, false, true, false},
         }) {
        SCOPED_TRACE(c.what);
        GameMain::GetInstance().SwitchGameState(c.eState);
        LogicCommon::m_bNotGame = c.bNotGame;
        test::TableWindow<DoneBattleLogic>().m_bWaitServerResult = c.bWaitResult;
        // A new monster for each case, since m_bCheckMessage of an old one could already be set.
        auto monster = Monster({1.0f, 0.0f, 0.0f});
        monster->CheckMainRoleDistance();
        EXPECT_EQ(Started(*monster), c.bStarts);
        EXPECT_EQ(monster->m_bCheckMessage, c.bStarts);
        ForgetEncounter();
    }
    // The last case left the result window waiting. Unless flag, window and game state are back to
    // normal, the final check could pass for that reason and not because the hero units are dead.
    LogicCommon::m_bNotGame = false;
    test::TableWindow<DoneBattleLogic>().m_bWaitServerResult = false;
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);

    GameHeroMgr::GetInstance().ClearAll();
    GameHeroMgr::GetInstance().CheckFightHeroList();  // no hero unit fights: all are dead
    ASSERT_TRUE(GameHeroMgr::GetInstance().IsAllDeath());
    auto monster = Monster({1.0f, 0.0f, 0.0f});
    monster->CheckMainRoleDistance();
    EXPECT_FALSE(monster->m_bCheckMessage) << "every hero unit dead";
}

TEST_F(WorldMonsterTest, OnAFlyingMapTheEncounterIsOnlyLogged) {
    role->SetIsFlyMap(true);
    CapturedLog log;
    auto monster = Monster({1.0f, 0.0f, 0.0f});
    monster->CheckMainRoleDistance();
    EXPECT_FALSE(monster->m_bCheckMessage);
    EXPECT_FALSE(Started(*monster));
    EXPECT_TRUE(log.Contains("CheckMainRoleDistance-------FlyColliderCtrl"));
}

// ---- Hiding ------------------------------------------------------------------------------

TEST_F(WorldMonsterTest, ADeadMonsterStaysHiddenAndHidingKeepsItsState) {
    auto monster = Monster();
    monster->SetHide(true, false);
    EXPECT_TRUE(monster->IsHide());
    EXPECT_FALSE(monster->IsActive());
    // Only showing depends on life: at 0 HP the request to show is ignored, and with 5 HP the same
    // request works.
    monster->m_nHP = 0;
    monster->SetHide(false, false);
    EXPECT_TRUE(monster->IsHide()) << "a dead monster is not shown again";
    monster->m_nHP = 5;
    monster->SetHide(false, false);
    EXPECT_FALSE(monster->IsHide());
    EXPECT_TRUE(monster->IsActive());
}

class WorldMonsterSceneTypeTest : public WorldMonsterTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(WorldMonsterSceneTypeTest, ScenesOfType134IgnoreHiding) {
    const uint32_t uType = GetParam();
    // The same scene again under map id 2, of that type.
    auto& manager = SceneManager::GetInstance();
    // A copy of the data of map 1, so changing its id and type leaves the original entry as it is.
    SceneData data = *manager.GetMapData(1);
    data.nMapID = 2;
    data.uType = uType;
    manager.FillSceneData(data);
    manager.GoScene(2, std::make_shared<LoadProcessInfo>(), 0);
    // The bound of 5 passes keeps a load that does not finish from hanging the test; the check of
    // the scene id then fails. Each pass updates the resources, completes the pending fetches and
    // updates again, so that the scene manager can see their results in the same pass.
    for (int i = 0; i < 5 && !manager.IsLoaded(); ++i) {
        platform::Time::GetInstance().BeginFrame(0.1f);
        const float now = platform::Time::GetInstance().time;
        ResourceManagerFactory::SingletonUpdate(now, 0.1f);
        while (!fetcher->pending.empty()) fetcher->Complete(cfgBytes);
        ResourceManagerFactory::SingletonUpdate(now, 0.1f);
        manager.SingletonUpdate(now, 0.1f);
    }
    ASSERT_EQ(manager.GetCurSceneID(), 2u);
    auto monster = Monster();
    monster->SetHide(true, false);
    // Types 0 and 2 hide as asked; 1, 3 and 4 leave the monster visible.
    EXPECT_EQ(monster->IsHide(), uType == 0 || uType == 2);
}

INSTANTIATE_TEST_SUITE_P(Types, WorldMonsterSceneTypeTest, ::testing::Values(0u, 1u, 2u, 3u, 4u));

// ---- Paths -------------------------------------------------------------------------------

TEST_F(WorldMonsterTest, APathEndsWithTheStepOntoItsLastTile) {
    struct Case {
        const char* what;
        float fEndX, fEndZ;
        float fTotal;
    };
    // Nodes (0,0) (1,0) (2,0) (3,0): three straight steps; tile = position x 2.
    for (const Case& c : {Case{"on its own tile", 1.6f, 0.2f, 0.036f}, Case{"one tile over", 2.1f, 0.2f, 0.048f},
                          Case{"diagonally off", 2.1f, 0.6f, 0.036f + 0.012f * 1.414f}}) {
        SCOPED_TRACE(c.what);
        auto monster = Monster();
        for (int16_t x = 0; x < 4; ++x) monster->movePaths.push_back(PathNode{x, 0, {}});
        // The end position times 2 gives its tile. 1.6 gives 3.2, tile 3, which is the last node
        // itself: 3 x 0.012 = 0.036. 2.1 gives 4.2, tile 4, one more step: 0.048. With z at 0.6
        // the tile is 1 in that direction too, so the extra step is diagonal and costs 0.012 x
        // 1.414, about 0.053 in total.
        monster->movePaths.back().position = {c.fEndX, c.fEndZ};
        const PathNode* pEnd = nullptr;
        EXPECT_FLOAT_EQ(monster->SyncTotalTime(monster->CalcTimePerTile(), &pEnd), c.fTotal);
        EXPECT_EQ(pEnd, &monster->movePaths.back());
    }
    // Without nodes there are no steps to add up, and a fixed duration comes back instead.
    EXPECT_FLOAT_EQ(Monster()->SyncTotalTime(0.012f), CBiology::kNoPathDuration);
}

TEST_F(WorldMonsterTest, AStatusWithAnIconShowsAmongThePlatesStatusEffectsNeverInTheStatusRow) {
    using enum CStatusTable::eStatusCSV_Enum;
    // Status 101 names an icon and 102 leaves that column out, which is the difference the checks
    // rest on.
    ASSERT_NE(LoadRegistered<CStatusTable>(SparseTableText(eSta_IconName + 1)
                                               .Row({{eSta_ID, "101"}, {eSta_IconName, "s_zhongdu"}})
                                               .Row({{eSta_ID, "102"}})),
              nullptr);
    auto monster = Monster();
    monster->m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    ASSERT_TRUE(monster->m_NameModule);
    UISceneCreatureNameCtrl& plate = *monster->m_NameModule->m_BiologyUI.NameCtrl();
    const auto icon = [&plate] { return WidgetOf<platform::UISprite>(plate.m_pic_statusEff.at(0)); };
    AddAtlasSprite(*icon()->atlas, "s_zhongdu", 30, 31);
    monster->m_NameModule->HideStatus(false);
    // Put away first, so that a later true can only come from UpdateStatusIcon.
    monster->m_NameModule->ShowStatusEff(false);

    CapturedLog log;
    monster->UpdateStatusIcon({102}, 102);  // no icon
    EXPECT_FALSE(plate.IsShowStatus());
    EXPECT_FALSE(plate.IsShowStatusEff());
    // Both statuses are in the list now; the one without an icon does not keep the other from
    // showing.
    monster->UpdateStatusIcon({102, 101}, 101);
    EXPECT_FALSE(plate.IsShowStatus());
    EXPECT_TRUE(plate.IsShowStatusEff());
    EXPECT_EQ(icon()->spriteName, "s_zhongdu");
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty()) << "the monster shows statuses itself";
    BiologyHUDLogic::Remove(monster->m_NameModule);
}

}  // namespace
}  // namespace tolvane::test
