/*
 * Checks how players behave in the world: which model they load, their footsteps, head display, HP
 * limits, commands, waiting damage results, visibility on fight maps and walking speed. The
 * fixture installs a main role and fixed model ids before each test, and its helpers build other
 * figures, heroes and damage results. Much of the input travels through global singletons such as
 * GameMain, CommonXML and GameLogicManager, so a test sets the game state or map type it depends
 * on before it acts. Tests that look at a model assign m_ent, run LoadAll and only then read the
 * entity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "attributes/CCharAttr.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "core/GameState.h"
#include "creatures/CPlayer.h"
#include "creatures/ObjectState.h"
#include "fight/CFormularData.h"
#include "frame/GameModules.h"
#include "messages/BinaryMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/MeshComponents.h"
#include "platform/SceneComponents.h"
#include "player/CHero.h"
#include "player/GameMainNet.h"
#include "scene/EntityManager.h"
#include "scene/GameObjectHelper.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CSoundTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {
namespace {

// Keeps the main role alive for the whole test. The model ids it configures all differ from one
// another, so a wrong choice of model shows up as a wrong number.
class WorldPlayerTest : public CreatureTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the main role is installed into the world it
        // prepares.
        CreatureTest::SetUp();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        role = InstallMainRole({0.0f, 0.0f, 0.0f});
        CommonXML& xml = CommonXML::Instance();
        xml.m_nResID_Role = 500;
        xml.m_nResID_RedFlag = 588;
        xml.m_nResID_BuleFlag = 599;
        xml.m_nResID_Avater = 600;
        xml.m_lstRoleResID = {510, 511, 512, 513};
    }
    void TearDown() override {
        // Leaves the state a test switched to, such as eFight or eProbe, before the base class
        // tears down, so that it does not carry over into the next test.
        GameMain::GetInstance().SwitchGameState(eGameState::eLoadGameFirstData);
        CreatureTest::TearDown();
    }
    // A player figure with fight data of that HP maximum.
    static std::shared_ptr<CPlayer> Player(uint64_t uId = 31, int64_t lHpMax = 500) {
        auto player = std::make_shared<CPlayer>(tEntity_Class_Player, uId);
        player->m_formulardata = std::make_shared<CFormularData>();
        // The attribute holder has to be in place before the first SetCharAttr. HP then starts
        // equal to the maximum, so a default figure has 500 of 500.
        player->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        player->m_formulardata->SetCharAttr(eCharAttr_HPMax, lHpMax);
        player->m_formulardata->SetCharAttr(eCharAttr_HP, lHpMax);
        return player;
    }
    // Appends to the role's hero list without clearing it, and the OnlyID is fixed at 800. Call it
    // once in a test: a second call would leave two main heroes sharing one OnlyID.
    void MainHero(int32_t nHeroID) {
        auto hero = std::make_shared<CHero>();
        hero->ID(nHeroID);
        hero->OnlyID(800);
        hero->IsMainHero(true);
        role->GetCharInfo().m_heroinfo->m_lstHero.push_back(hero);
    }
    // Builds a result due at fTime. Due time and attacker together form its key in the waiting
    // map, while nTagHp is the HP the target is left with once the result is shown, not the amount
    // lost.
    static CAttTargetDamResult Damage(float fTime, uint64_t uAttacker, int32_t nTagHp) {
        CAttTargetDamResult damage;
        damage.fTime = fTime;
        damage.result.stAttackerWho = uAttacker;
        damage.result.stTagNum = 40;
        damage.result.nTagHp = nTagHp;
        return damage;
    }

    std::shared_ptr<MainRoleCreature<>> role;
};

// ---- Footsteps ---------------------------------------------------------------------------

TEST_F(WorldPlayerTest, OnceItsModelIsLoadedTheMainRolesFeetPlayTheFootstepSound) {
    AllTableDefines::RegisteAllTables();
    // Sound 23 leads to resource 88, and that resource id is how the test recognises a footstep
    // among the entities.
    LoadIntoRegistered<CSoundTable>(TableText(4).Row(
        {{CSoundTable::eSou_id, "23"}, {CSoundTable::eSou_Type, "TeXiao"}, {CSoundTable::eSou_ResourceID, "88"}}));
    // Counts the sound entities that use resource 88. The comparison chain adds 1 or 0 for each
    // entry, and the null checks come first because an entry may have no entity or no base info.
    const auto footsteps = [] {
        int32_t n = 0;
        for (const auto& entry : EntityManager::_GetEntityMap(false)) {
            const auto& info = entry.Value ? entry.Value->GetEntityBaseInfo() : nullptr;
            n += entry.Value && entry.Value->GetEntityType() == eSoundEntity && info && info->m_nResID == 88;
        }
        return n;
    };
    role->Update(0.0f, 0.1f);  // no model yet: nothing to bind
    role->m_ent = Model("mdl_body", eDynamicEntity, false, role);
    // Once loading is done the entity has its helper object, but a foot event still reaches nobody
    // until the role's next Update connects the two.
    LoadAll();
    GameObjectHelper* feet = role->GetEntity() ? role->GetEntity()->GetObjectHelper() : nullptr;
    ASSERT_NE(feet, nullptr);
    feet->LeftFootOnGround();
    EXPECT_EQ(footsteps(), 0) << "the role has not taken its model's hook yet";
    // This Update finds the loaded model and binds the role to its foot events. The step before it
    // made no sound, so the two steps after it bring the count from 0 to exactly 2.
    role->Update(0.0f, 0.1f);
    feet->LeftFootOnGround();
    feet->RightFootOnGround();
    EXPECT_EQ(footsteps(), 2);
}

// ---- Models ------------------------------------------------------------------------------

TEST_F(WorldPlayerTest, TheMainRoleTakesItsMainHerosEntryOfTheRoleModelList) {
    // The hero's ID is used as a zero-based index into the role model list: ID 3 picks the fourth
    // entry, 513.
    MainHero(3);
    EXPECT_EQ(role->GetRoleModelResID(), 513);
    // With three entries the last valid index is 2, so ID 3 falls outside the list and the lookup
    // must return the default 500 instead of reading past the end.
    CommonXML::Instance().m_lstRoleResID = {510, 511, 512};
    EXPECT_EQ(role->GetRoleModelResID(), 500) << "beyond a list of three: the default role model";
}

TEST_F(WorldPlayerTest, ReservedIdsGiveOtherPlayersTheFlagAndAvatarModels) {
    struct Case {
        uint64_t uId;
        int32_t nResID;
    };
    // Ids 88, 99 and 100 select the red flag, blue flag and avatar models. The ordinary id 31
    // shows that other figures get the default 500.
    for (const Case& c : {Case{88, 588}, Case{99, 599}, Case{100, 600}, Case{31, 500}}) {
        SCOPED_TRACE(c.uId);
        EXPECT_EQ(Player(c.uId)->GetRoleModelResID(), c.nResID);
    }
    // Id 99 gives another player 599, so using it here proves that being the main role outranks
    // the reserved id. The role is made GameMain's player before its model is asked for.
    auto flagRole = std::make_shared<MainRoleCreature<>>(99);
    GameMain::m_GameMainPlayer = flagRole;
    EXPECT_EQ(flagRole->GetRoleModelResID(), 500) << "the main role never gets a flag model";
}

// ---- Head-up display --------------------------------------------------------------------------

// A player figure's display starts with its name and HP bar hidden; showing
// the head information shows both, the bar brought up to the figure's HP,
// and the plate stands at the height the figure is picked at.
TEST_F(WorldPlayerTest, AFiguresHeadInformationShowsAndHidesAsAMonstersDoes) {
    // Log capture starts before the figure exists, so the check at the end covers its creation and
    // all the display calls in between.
    CapturedLog log;
    auto player = Player(31, 500);
    player->_InitNameModule();
    const auto& hud = player->GetCreatureTitleModule();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(hud->m_BiologyUI.StateCtrl()) << "the client's template has the state panel";
    EXPECT_FALSE(hud->IsShowState());
    EXPECT_FALSE(hud->NameShown());
    hud->GetStateObject("31", {});
    // The HP changes while the display is still hidden. Showing it must therefore read the current
    // value: 125 of 500 gives a bar of 0.25, where a stale bar would still stand at full.
    player->m_formulardata->SetCharAttr(eCharAttr_HP, 125);
    player->ShowHeadTopInfo(true);
    EXPECT_TRUE(hud->IsShowState());
    EXPECT_TRUE(hud->NameShown());
    EXPECT_FLOAT_EQ(HpBar(*hud).value, 0.25f);
    // The bar and the name are switched separately: hiding the bar leaves the name up, and the
    // name goes only with its own call.
    player->ShowLive(false);
    EXPECT_FALSE(hud->IsShowState());
    EXPECT_TRUE(hud->NameShown());
    player->ShowName(false);
    EXPECT_FALSE(hud->NameShown());
    player->fInteractiveHeight = 1.7f;
    EXPECT_FLOAT_EQ(player->GetHeadNameHeight(), 1.7f);
    EXPECT_FALSE(log.Contains("必须")) << "a figure has every operation of its display";
}

// ---- HP ------------------------------------------------------------------------------------

TEST_F(WorldPlayerTest, APlayerCannotDieInTheWorldStates) {
    // nStored is the HP expected after SetHp(0). The four world states keep the figure at 1, so it
    // does not count as died, while eFight stores the real 0.
    struct Case {
        eGameState eState;
        int32_t nStored;
        bool bDied;
    };
    for (const Case& c : {Case{eGameState::eGame, 1, false}, Case{eGameState::eProbe, 1, false},
                          Case{eGameState::eTreasureHouse, 1, false}, Case{eGameState::ePetProbe, 1, false},
                          Case{eGameState::eFight, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.eState));
        GameMain::GetInstance().SwitchGameState(c.eState);
        auto player = Player();
        player->SetHp(0);
        EXPECT_EQ(player->GetHp(), c.nStored);
        EXPECT_EQ(player->IsDied(), c.bDied);
        // The upper limit holds in every state listed, also for a figure that has just died in
        // eFight: 900 is cut to the maximum of 500.
        player->SetHp(900);
        EXPECT_EQ(player->GetHp(), 500) << "never above the maximum";
    }
    // The figure dies under eFight, where 0 is allowed, and no SetHp follows the switch to eGame.
    // The change of state alone must be enough for it to read as alive with 1 HP.
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    auto player = Player();
    player->SetHp(0);
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    EXPECT_FALSE(player->IsDied()) << "back in the world the HP is lifted to 1";
    EXPECT_EQ(player->GetHp(), 1);
}

// ---- Commands ------------------------------------------------------------------------------

TEST_F(WorldPlayerTest, ANewPushReplacesThePendingCommandWithoutPerFrameLimits) {
    auto player = Player();
    // A figure without a current state enters the pushed one directly. Later pushes wait in the
    // current state's m_command instead, which is why the loop looks there.
    player->PushCommand(StateID_Stand);
    ASSERT_TRUE(player->m_curState);
    EXPECT_EQ(player->m_curState->m_StateID(), StateID_Stand);
    // No Update runs between these pushes, so all of them fall within one frame. The list returns
    // to Move after Attack and repeats Auto, so neither an earlier nor an equal command may block
    // a new one.
    for (StateID eState : {StateID_Move, StateID_Attack, StateID_Move, StateID_Dodge, StateID_Auto, StateID_Auto}) {
        player->PushCommand(eState);
        ASSERT_TRUE(player->m_curState->m_command);
        EXPECT_EQ(player->m_curState->m_command->m_StateID(), eState) << "within one frame too";
    }
    // Auto is still pending from the loop, so finding it unchanged shows that the Move was dropped
    // and did not replace it.
    player->m_bProcessState = false;
    player->PushCommand(StateID_Move);
    EXPECT_EQ(player->m_curState->m_command->m_StateID(), StateID_Auto) << "nothing while processing is off";
}

// ---- Damage results -----------------------------------------------------------------------

TEST_F(WorldPlayerTest, DamageResultsAreKeyedByDueTimeAndAttacker) {
    auto player = Player();
    EXPECT_TRUE(player->AddDamageResult(Damage(1.5f, 7, 400)));
    // Only the HP differs from the first result, and HP is not part of the key, so this one is
    // refused. Changing either the attacker or the due time makes a new entry, which leaves three
    // of the four.
    EXPECT_FALSE(player->AddDamageResult(Damage(1.5f, 7, 300))) << "same due time and attacker";
    EXPECT_TRUE(player->AddDamageResult(Damage(1.5f, 8, 300)));
    EXPECT_TRUE(player->AddDamageResult(Damage(1.6f, 7, 200)));
    EXPECT_EQ(player->m_mapSeeDam.size(), 3u);
}

TEST_F(WorldPlayerTest, WaitingResultsShowOnlyWhenTheTimeIsChecked) {
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    auto player = Player();
    // Two results with different due times and HP values, so the final HP tells which of them was
    // applied last.
    ASSERT_TRUE(player->AddDamageResult(Damage(1.0f, 7, 450)));
    ASSERT_TRUE(player->AddDamageResult(Damage(2.0f, 8, 320)));
    // At time 5.0 both results are overdue, yet the false second argument keeps them waiting and
    // the HP untouched.
    player->OnSeeDamage(5.0f, false, true);
    EXPECT_EQ(player->GetHp(), 500) << "bCheckTime false shows nothing, even direct and fast";
    EXPECT_EQ(player->m_mapSeeDam.size(), 2u);
    // Time 0.0 lies before both due times, but both results are shown and removed. The HP goes
    // through 450 and ends at 320, because the result due at 2.0 comes after the one due at 1.0.
    player->OnSeeDamage(0.0f, true, false);
    EXPECT_EQ(player->GetHp(), 320) << "all at once, whatever the time; the last key's HP stays";
    EXPECT_TRUE(player->m_mapSeeDam.empty());
    EXPECT_TRUE(player->m_lstKill.empty());
}

// ---- Model on fight maps ------------------------------------------------------------------

TEST_F(WorldPlayerTest, TheAvatarFigureHidesItsMeshOnFightMaps) {
    Template("mdl_avatar").AddComponent<platform::SkinnedMeshRenderer>();
    struct Case {
        uint64_t uId;
        eMapShowType eType;
        bool bEnabled;
    };
    // Only id 100 on a fight map loses its mesh. The other two cases change one condition each:
    // the same id in the main city, and another id on a fight map.
    for (const Case& c :
         {Case{100, eMapShowType::eMapType_Fight, false}, Case{100, eMapShowType::eMapType_MainCity, true},
          Case{99, eMapShowType::eMapType_Fight, true}}) {
        SCOPED_TRACE(c.uId);
        // The map type is set before the model loads, so this covers the choice made at loading
        // time, not a later change of map.
        GameLogicManager::GetInstance().SetMapShowType(c.eType);
        auto player = Player(c.uId);
        player->m_ent = Model("mdl_avatar", eDynamicEntity, false, player);
        LoadAll();
        ASSERT_TRUE(player->IsInited());
        auto* mesh = player->GetEntity()->GetObject()->GetComponent<platform::SkinnedMeshRenderer>();
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->enabled, c.bEnabled);
        // The first two cases share id 100, so each figure is removed before the next one is made.
        player->Destroy();
    }
}

// Here the map type changes after loading, and the models already present must follow. The role's
// whole object is switched off, but for the avatar only the mesh renderer is.
TEST_F(WorldPlayerTest, TheMapShowTypeShowsTheMainRoleAndItsAvatarsMeshOutsideFightMapsOnly) {
    Template("mdl_avatar").AddComponent<platform::SkinnedMeshRenderer>();
    role->m_ent = Model("mdl_body", eDynamicEntity, false, role);
    auto avatar = Player(31);
    avatar->m_ent = Model("mdl_avatar", eDynamicEntity, false, avatar);
    LoadAll();
    // The avatar has the ordinary id 31, so it is this link to the main role, not a reserved id,
    // that makes its mesh follow the map type.
    role->SetAvatarBiology(avatar);
    const auto& body = role->GetEntity()->GetObject();
    auto* mesh = avatar->GetEntity()->GetObject()->GetComponent<platform::SkinnedMeshRenderer>();
    ASSERT_TRUE(mesh);
    // The fight type comes twice, so hiding is checked again after showing, and showing is checked
    // for two different map types.
    for (const auto& [eType, bShown] :
         {std::pair{eMapShowType::eMapType_Fight, false}, std::pair{eMapShowType::eMapType_Explore, true},
          std::pair{eMapShowType::eMapType_Fight, false}, std::pair{eMapShowType::eMapType_MainCity, true}}) {
        GameLogicManager::GetInstance().SetMapShowType(eType);
        EXPECT_EQ(body->activeSelf(), bShown) << static_cast<int>(eType);
        EXPECT_EQ(mesh->enabled, bShown) << static_cast<int>(eType);
    }
    avatar->Destroy();
}

// The server's walking speed reaches a walk already under way, and the move
// reports of that walk carry it.
TEST_F(WorldPlayerTest, AWalkUnderWayTakesTheServersNewSpeedAndReportsIt) {
    NetworkUtility::Reset();
    RegisterAllMessages();
    NetworkHelper::InitNetWork();
    InstallGameModules();
    AllTableDefines::RegisteAllTables();
    using W = CWorldMapCfgTable;
    LoadIntoRegistered<W>(TableText(56).Row({{W::eWor_MapId, "4"}, {W::eWor_FightBack, "3"}}));
    GameLogicManager::GetInstance().SetCurMapID(4);
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    // The template may already be registered, and it is added only if missing. The agent component
    // on it is what GetNav needs to return something.
    if (!models->templates.count("mdl_agent")) Template("mdl_agent").AddComponent<platform::NavMeshAgent>();
    role->m_ent = Model("mdl_agent", eDynamicEntity, false, role);
    LoadAll();
    platform::NavMeshAgent* agent = role->GetNav();
    ASSERT_NE(agent, nullptr);
    role->SetPos(2.0f, 2.0f, 0.0f);
    role->MoveToPos(8.0f, 5.0f, eCM_auto, -1, nullptr, true);
    // The speed message must arrive during a walk. Without a path the test would only show that
    // the next walk starts at the new speed.
    ASSERT_TRUE(agent->hasPath);

    Msg_S_C_MoveBaseRate rate;
    rate.m_sMsgHead.m_stMsgType = 1235;
    rate.fMoveBase = 6.5f;
    // One message must reach two places: the configured speed, which later walks use, and the
    // agent that is already moving.
    ASSERT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(rate));
    EXPECT_FLOAT_EQ(CommonXML::Instance().m_fRoleMoveSpeed, 6.5f);
    EXPECT_FLOAT_EQ(agent->speed, 6.5f) << "the walk under way";
    GameMainNet::GetInstance().SendReqMovePos(true, "");
    std::shared_ptr<Msg_C_S_ReqMove> report;
    // Each match overwrites the one before, so the last move report in the list is kept and one
    // queued earlier, before the new speed, does not count.
    for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
        if (auto move = std::dynamic_pointer_cast<Msg_C_S_ReqMove>(msg)) report = move;
    ASSERT_NE(report, nullptr);
    EXPECT_FLOAT_EQ(report->fSpeed, 6.5f);
}

}  // namespace
}  // namespace tolvane::test
