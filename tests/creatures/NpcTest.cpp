/*
 * Drives CNpc through its life in a scene: taking its table row, watching the distance to the main
 * role each frame, offering travel or talk, hiding, showing its name and being picked by a click.
 * The fixture loads the tables, installs a main role at the origin and makes NPCs through
 * GameNpcMgr with their models already loaded. A test then moves the role, calls Update by hand
 * and reads the message boxes or the NPC's flags. Map id and game state are global and decide what
 * a transport point does, so they are set before Update runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CsvManager.h"
#include "creatures/BiologyUI.h"
#include "creatures/CNpc.h"
#include "creatures/UISceneCreatureNameCtrl.h"
#include "frame/GameData.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Screen.h"
#include "scene/SceneManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CNpcTable.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/CreatureTestKit.h"
#include "ui/CenterEffectUI.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"

namespace tolvane {
namespace {

using platform::Vector3;

// NPC rows: 1 an ordinary NPC, 2 a tower keeper, 3 a solo-arena keeper of
// body scale 2, 4 an NPC bound to a building, 5 a transport point. World
// maps: 10 the map the role stands on, 50 a hidden map. The
// table's key map has no keys for the keepers' kinds, so the test gives rows
// 2 and 3 their kind once the NPC has taken its row.
class NpcTest : public test::CreatureTest {
protected:
    // The base fixture comes first, then the tables, since the NPC rows need the id of the model
    // entry added here. The boxes are cleared last, so every test counts from zero.
    void SetUp() override {
        CreatureTest::SetUp();
        AllTableDefines::RegisteAllTables();
        AddModelEntry("mdl_npc");
        const std::string model = std::to_string(modelIds["mdl_npc"]);
        using enum CNpcTable::eNpcCSV_Enum;
        test::TableText npcs(25);
        npcs.Row({{eNPC_ID, "1"}, {eNPC_Name, "Elder"}, {eNPC_ResID, model}, {eNPC_BodyScaleRate, "1"}})
            .Row({{eNPC_ID, "2"}, {eNPC_Name, "Keeper"}, {eNPC_ResID, model}})
            .Row({{eNPC_ID, "3"}, {eNPC_Name, "Master"}, {eNPC_ResID, model}, {eNPC_BodyScaleRate, "2"}})
            .Row({{eNPC_ID, "4"}, {eNPC_Name, "Smith"}, {eNPC_ResID, model}, {eNPC_BindBuildID, "7"}})
            .Row({{eNPC_ID, "5"}, {eNPC_Name, "Gate"}, {eNPC_ResID, model}});
        auto* npcTable = dynamic_cast<CNpcTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CNpcTable::kTableId));
        ASSERT_NE(npcTable, nullptr);
        ASSERT_TRUE(npcs.LoadInto(*npcTable));
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        test::TableText maps(56);
        maps.Row({{eWor_MapId, "10"}, {eWor_MapName, "Field"}})
            .Row({{eWor_MapId, "50"}, {eWor_MapName, "Hidden Vale"}});
        auto* mapTable =
            dynamic_cast<CWorldMapCfgTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CWorldMapCfgTable::kTableId));
        ASSERT_NE(mapTable, nullptr);
        ASSERT_TRUE(maps.LoadInto(*mapTable));
        role = InstallMainRole({0.0f, 0.0f, 0.0f});
        MessageBoxLogic::Clear();
    }

    // An NPC of the row made as the game driver makes one, at (x, 0, z) with
    // its model loaded.
    std::shared_ptr<CNpc> Npc(int32_t nNpcID, float x, float z, bool bTransport = false, uint64_t uId = 0) {
        // Static, so the ids keep rising across all tests in the process and two NPCs never share
        // one by accident. An uId of 0 means that the caller does not care and gets the next
        // number.
        static uint64_t s_uNext = 500;
        auto npc = GameNpcMgr::GetInstance().Create(uId ? uId : ++s_uNext, false, 0);
        npc->m_nNpcID = nNpcID;
        npc->m_bIsTransport = bTransport;
        // Only the EXPECT form can be used here, because the ASSERT macros return without a value
        // and this function returns a pointer.
        EXPECT_TRUE(npc->InitConfigureAndChangeModel());
        if (nNpcID == 2) npc->m_nNpcType = CNpcTable::eNPCType_PaTa;
        if (nNpcID == 3) npc->m_nNpcType = CNpcTable::eNPCType_SoloArena;
        LoadAll();
        // Moved after the load, so the NPC and its body are both there when the position is set.
        // Nothing runs Update in this helper, so the first approach check is left to the test.
        npc->SetPos(Vector3{x, 0.0f, z});
        return npc;
    }
    // The role starts at the origin. Distances in the tests are measured from the spot given here.
    void Stand(float x, float z) { role->SetPos(Vector3{x, 0.0f, z}); }
    static std::size_t Boxes() { return MessageBoxLogic::Boxes().size(); }

    std::shared_ptr<test::MainRoleCreature<>> role;
};

TEST_F(NpcTest, ArrivingOnATransportPointAsksNothingUntilTheRoleStepsAwayAndBack) {
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    GameLogicManager::GetInstance().SetCurMapID(10);
    // Half a unit from the role, so the role is already in range when the point appears, as after
    // arriving through it.
    auto gate = Npc(5, 0.5f, 0.0f, true);
    // Records that the role is in range at the start. While m_bFirstEnter holds, Update asks
    // nothing, so a player who has just arrived is not sent straight on.
    gate->UpdateFirstEnter();
    EXPECT_TRUE(gate->m_bFirstEnter);
    for (int frame = 0; frame < 3; ++frame) gate->Update(frame * 0.1f, 0.1f);
    EXPECT_EQ(Boxes(), 0u);
    // Now 2.5 away and out of range. The next Update drops the mark, and only then does coming
    // back count as an approach.
    Stand(3.0f, 0.0f);
    gate->Update(0.4f, 0.1f);
    EXPECT_FALSE(gate->m_bFirstEnter);
    Stand(0.0f, 0.0f);
    // Three frames in range but one box: the question is tied to entering the range, not to being
    // in it.
    for (int frame = 0; frame < 3; ++frame) gate->Update(0.5f + frame * 0.1f, 0.1f);
    ASSERT_EQ(Boxes(), 1u) << "asked once per stay in range";
    EXPECT_TRUE(role->ColliderStopMove());
    // Without an explore record of the map the box only says how much is
    // missing, with a single confirm button.
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].eType, eTypeConfirm);
}

TEST_F(NpcTest, TheTravelQuestionFollowsTheMapsRowAndItsExploration) {
    using enum CStringTable::eStringCSV_Enum;
    test::TableText strings(4);
    strings.Row({{eStr_ID, "74"}, {eStr_Info, "Alarm"}})
        .Row({{eStr_ID, "172"}, {eStr_Info, "Next map?"}})
        .Row({{eStr_ID, "173"}, {eStr_Info, "Back to town?"}})
        .Row({{eStr_ID, "223"}, {eStr_Info, "Explore {0}% first"}});
    auto* stringTable =
        dynamic_cast<CStringTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CStringTable::kTableId));
    ASSERT_NE(stringTable, nullptr);
    ASSERT_TRUE(strings.LoadInto(*stringTable));
    // Lives on the test's stack, while the role holds only a raw pointer to it. The pointer is set
    // back to null at the end, so that the role does not keep the address of a destroyed object.
    WarOfFogDataInfo fog("WarOfFogDataInfo", 0, nullptr);
    // An empty explore record for map 10. With a record present the need of 0 is met, while a need
    // of 50 is not.
    fog.m_MapData.Set(10, std::make_shared<CMapInfo>());
    role->GetCharInfo().m_waroffoginfo = &fog;
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    GameLogicManager::GetInstance().SetCurMapID(10);
    struct Case {
        int32_t nNextMap, nExploreNeed;
        std::string strText;
        eShowYesOrNoType eButtons;
        bool bCallback;
    } cases[] = {{0, 0, "Back to town?", eTypeYesNo, true},
                 {12, 0, "Next map?", eTypeYesNo, true},
                 {12, 50, "Explore 50% first", eTypeConfirm, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strText);
        // Each case's table text replaces the rows the last one loaded.
        CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        ASSERT_TRUE(test::TableText(56)
                        .Row({{eWor_MapId, "10"},
                              {eWor_MapName, "Field"},
                              {eWor_NextMap, std::to_string(c.nNextMap)},
                              {eWor_EntenNextMapExploreNeed, std::to_string(c.nExploreNeed)}})
                        .Row({{eWor_MapId, "12"}, {eWor_MapName, "Pass"}})
                        .LoadInto(*maps));
        // Makes sure the reload took effect. Otherwise the gate would be judged by the row of the
        // case before.
        ASSERT_EQ(maps->GetWorldMapCfgPair(10)->m_nNextMap, c.nNextMap);
        // A nonzero marker. Asking a real travel question on a map that is not a fate map sets it
        // to 0, while the box about missing exploration leaves the 7 in place.
        GameNpcMgr::GetInstance().FateEnterPointID(7);
        MessageBoxLogic::Clear();
        auto gate = Npc(5, 0.5f, 0.0f, true);
        // UpdateFirstEnter was not called, so the very first Update counts as an approach and asks
        // at once.
        gate->Update(0.1f, 0.1f);
        ASSERT_EQ(Boxes(), 1u);
        const auto& box = MessageBoxLogic::Boxes()[0];
        EXPECT_EQ(box.strTitle, "Alarm");
        EXPECT_EQ(box.strText, c.strText);
        EXPECT_EQ(box.eType, c.eButtons);
        EXPECT_EQ(static_cast<bool>(box.callback), c.bCallback);
        EXPECT_EQ(GameNpcMgr::GetInstance().FateEnterPointID(), c.bCallback ? 0 : 7) << "not a fate map";
        // Takes the gate out of the manager, so that no gate of an earlier case stays at the same
        // spot.
        GameNpcMgr::GetInstance().RemoveNpc(gate);
    }
    role->GetCharInfo().m_waroffoginfo = nullptr;
}

TEST_F(NpcTest, TransportPointsAskOnlyInTheExploringStates) {
    GameLogicManager::GetInstance().SetCurMapID(10);
    // The boxes are not cleared between the states, so the count at the end covers all three.
    for (const eGameState eState : {eGameState::eGame, eGameState::eFight, eGameState::eTreasureHouse}) {
        GameMain::GetInstance().SwitchGameState(eState);
        auto gate = Npc(5, 0.5f, 0.0f, true);
        gate->Update(0.1f, 0.1f);
    }
    EXPECT_EQ(Boxes(), 1u) << "only in the treasure house";
}

TEST_F(NpcTest, OnAMapWithoutWorldMapRowATransportPointSendsThePlayerHomeWithoutAQuestion) {
    GameMain::GetInstance().SwitchGameState(eGameState::ePetProbe);
    // The fixture has no world map row 99. Without a row there is neither a next map nor a text to
    // ask with.
    GameLogicManager::GetInstance().SetCurMapID(99);
    auto gate = Npc(5, 0.5f, 0.0f, true);
    ASSERT_NE(GameMain::m_GameMainPlayer, nullptr);
    // Checked beforehand, so that the true below can only come from the gate's Update.
    ASSERT_FALSE(GameMain::m_GameMainPlayer->IsLoadingMap());
    gate->Update(0.1f, 0.1f);
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_TRUE(GameMain::m_GameMainPlayer->IsLoadingMap()) << "on its way to the main city";
}

TEST_F(NpcTest, TowerAndArenaKeepersAreLiftedToTwelveEveryFrame) {
    struct Case {
        int32_t nNpcID;
        float fHeightAfter;
    } cases[] = {{2, 12.0f}, {3, 12.0f}, {1, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nNpcID);
        auto npc = Npc(c.nNpcID, 30.0f, 30.0f);
        for (int frame = 0; frame < 2; ++frame) {
            // Put back to 4 before each frame, to show that the lift is applied on every Update
            // and not just once.
            npc->SetPos(Vector3{30.0f, 4.0f, 30.0f});
            npc->Update(frame * 0.1f, 0.1f);
            EXPECT_FLOAT_EQ(npc->GetPos().y, c.fHeightAfter);
        }
        // Twelve is a lower limit and not a fixed height, so a keeper standing at 15 is left
        // there.
        npc->SetPos(Vector3{30.0f, 15.0f, 30.0f});
        npc->Update(0.3f, 0.1f);
        EXPECT_FLOAT_EQ(npc->GetPos().y, 15.0f) << "higher stays";
    }
}

TEST_F(NpcTest, TheTalkByRangeStartsOncePerApproachWithinTheNpcsRadius) {
    // The dialog radius is 2; the solo-arena keeper's body scale 2 doubles it;
    // an NPC bound to a building never talks by range.
    struct Case {
        int32_t nNpcID;
        float fDistance;
        bool bTalks;
    } cases[] = {{1, 1.9f, true}, {1, 3.5f, false}, {3, 3.5f, true}, {3, 4.1f, false}, {4, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nNpcID << " at " << c.fDistance);
        auto npc = Npc(c.nNpcID, c.fDistance, 40.0f);
        // Along z the two stand level, so the x distance of the case is the whole distance.
        Stand(0.0f, 40.0f);
        npc->Update(0.1f, 0.1f);
        // m_bCheckMessage marks an approach that has been dealt with. It stays set while the role
        // remains in range, which keeps the talk from starting again each frame.
        EXPECT_EQ(npc->m_bCheckMessage, c.bTalks);
        if (!c.bTalks) continue;
        Stand(0.0f, 80.0f);
        npc->Update(0.2f, 0.1f);
        EXPECT_FALSE(npc->m_bCheckMessage) << "leaving the range resets it";
        GameNpcMgr::GetInstance().RemoveNpc(npc);
    }
}

TEST_F(NpcTest, AnNpcCarriesNoQuestMarkerWhileTheQuestManagerNamesNone) {
    // Gives the marker a model that can be loaded. A missing marker is then due to the absence of
    // a quest and not to a missing effect.
    ShowId::TaskAccept_Effect = AddModel("fx_quest", eRT_Effect);
    auto npc = Npc(1, 20.0f, 20.0f);
    npc->UpdateTaskState();
    EXPECT_EQ(npc->GetTaskState(), eNpcTips_None);
    EXPECT_FALSE(npc->m_taskEnt);
}

TEST_F(NpcTest, HidingKeepsTheStateAndShowingPushesItAgain) {
    auto npc = Npc(1, 20.0f, 20.0f);
    npc->PushCommand(StateID_Stand);
    // A pushed command is only pending until ProcessState runs, so GetCurStateID shows Stand only
    // after this line.
    npc->ProcessState(0.0f, 0.1f);
    ASSERT_EQ(npc->GetCurStateID(), StateID_Stand);
    npc->SetHide(true, true);
    EXPECT_TRUE(npc->IsHide());
    EXPECT_FALSE(test::CreatureTest::Shown(npc->GetEntity()));
    // Hiding keeps the current state in m_tempState for the return.
    EXPECT_EQ(npc->m_tempState, StateID_Stand);
    // A change of state while hidden must not overwrite the kept one. After showing, Stand and not
    // Idle is pushed, and it waits as a pending command until the next ProcessState.
    npc->PushCommand(StateID_Idle);
    npc->ProcessState(0.1f, 0.1f);
    npc->SetHide(false, true);
    EXPECT_TRUE(test::CreatureTest::Shown(npc->GetEntity()));
    EXPECT_EQ(npc->GetPendingCommand(), StateID_Stand);
    // In a scene of type 3 hiding does nothing.
    const SceneManager& scenes = SceneManager::GetInstance();
    // The map data is handed out as const, so the test casts that away to turn the current scene
    // into type 3.
    const_cast<SceneData&>(*scenes.GetMapData(scenes.GetCurSceneID())).uType = 3;
    npc->SetHide(true, true);
    EXPECT_FALSE(npc->IsHide());
}

TEST_F(NpcTest, AHiddenMapEntranceIsNamedAfterItsMapAndShowsItsName) {
    auto entrance = GameNpcMgr::GetInstance().Create(800, false, 0);
    entrance->m_nNpcID = 5;
    entrance->m_bIsTransport = true;
    // Must be set before configuring, because the name is settled there: map 50 supplies "Hidden
    // Vale" in place of the row's "Gate".
    entrance->m_nHideMapEnterID = 50;
    ASSERT_TRUE(entrance->InitConfigureAndChangeModel());
    EXPECT_EQ(entrance->GetName(), "Hidden Vale");
    ASSERT_NE(entrance->m_NameModule, nullptr);
    // The name plate gets its text once the model is in, so the label can only be read after the
    // loads are done.
    LoadAll();
    ASSERT_TRUE(entrance->IsInited());
    const auto* plate = entrance->m_NameModule->m_BiologyUI.NameCtrl();
    ASSERT_NE(plate, nullptr);
    const auto* label = WidgetOf<platform::UILabel>(plate->m_nameText);
    ASSERT_NE(label, nullptr);
    // Searches for the name instead of comparing the whole text, so that other text around it on
    // the label does no harm.
    EXPECT_NE(label->text.find("Hidden Vale"), std::string::npos) << "the plate gets the name with the model";
    EXPECT_TRUE(entrance->IsShowName()) << "the row does not show its name; the entrance does";
    entrance->ShowName(true);
    EXPECT_TRUE(entrance->m_NameModule->NameShown());

    // The same row and the same transport flag, but no hidden map id. The differences below
    // therefore come from that id alone.
    auto gate = GameNpcMgr::GetInstance().Create(801, false, 0);
    gate->m_nNpcID = 5;
    gate->m_bIsTransport = true;
    ASSERT_TRUE(gate->InitConfigureAndChangeModel());
    EXPECT_EQ(gate->GetName(), "Gate");
    EXPECT_FALSE(gate->IsShowName());
    // Asking for the name is not enough for a plain transport point. The request is ignored for
    // the name, while m_bShowHUD is still true.
    gate->ShowName(true);
    EXPECT_FALSE(gate->m_NameModule->NameShown()) << "a plain transport point keeps its name hidden";
    EXPECT_TRUE(gate->m_bShowHUD);
}

TEST_F(NpcTest, AnNpcsDisplayStartsWithoutItsBarAndStatusRow) {
    auto npc = Npc(1, 30.0f, 30.0f);
    ASSERT_NE(npc->m_NameModule, nullptr);
    ASSERT_NE(npc->m_NameModule->m_BiologyUI.StateCtrl(), nullptr);
    // Both parts exist, as the check above shows for the state part, but are switched off, so an
    // NPC starts without a fighter's bar.
    EXPECT_FALSE(npc->m_NameModule->IsShowState());
    EXPECT_FALSE(npc->m_NameModule->IsShowStatus());
}

TEST_F(NpcTest, WithoutTheHeadUpWindowAnNpcComesUpWithoutADisplay) {
    // Has to go before the NPC is made, since the display is built during its setup. The NPC must
    // still finish its setup, so code that uses m_NameModule has to allow for null.
    GameLogicManager::GetInstance().m_pAllUIDefines.reset();
    auto npc = Npc(1, 30.0f, 30.0f);
    EXPECT_EQ(npc->m_NameModule, nullptr);
    EXPECT_TRUE(npc->IsInited());
}

TEST_F(NpcTest, AnUnknownNpcLogsAndStaysWithoutBody) {
    test::CapturedLog log;
    auto npc = GameNpcMgr::GetInstance().Create(900, false, 0);
    // No row has this id. The call returns false, logs the id and asks for no body, so callers
    // have to check the result before they use GetEntity.
    npc->m_nNpcID = 4242;
    EXPECT_FALSE(npc->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains("error npcid---4242"));
    EXPECT_FALSE(npc->GetEntity());
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// The app's own wiring: with the game modules installed, a click over an
// NPC whose body carries a pick collider selects that NPC, and a collider
// that stands for no creature selects nothing.
TEST_F(NpcTest, ASelectionPlaysTheSelectionEffectOnTheBodyAndItsEndSwitchesItOff) {
    auto host = platform::GameObject::Create("CenterEffect");
    host->AddComponent<CenterEffectUI>().m_strNpcSelEffName = "eff_npc_select";
    // Start is called by hand after the effect name is set, as no engine loop runs here to call
    // it. The name must turn up again on the effect of the NPC's body.
    host->GetComponent<CenterEffectUI>()->Start();
    auto npc = Npc(1, 5.0f, 0.0f);
    ASSERT_TRUE(npc->GetEntity() && npc->GetEntity()->GetObject());
    const auto body = npc->GetEntity()->GetObject();
    // Clearing without a selection has to be harmless and must not add the effect component just
    // to switch it off.
    npc->ClearSelEff();
    EXPECT_EQ(body->GetComponent<UIEffectCtrl>(), nullptr) << "nothing to switch off before a selection";
    npc->CreateSelEff();
    auto* effect = body->GetComponent<UIEffectCtrl>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsEnabled());
    EXPECT_EQ(effect->strResName, "eff_npc_select");
    EXPECT_EQ(effect->tex.lock(), body);
    // The component stays on the body and is only disabled and stopped. That is why the pointer
    // can still be used below and why the next selection finds the same one.
    npc->ClearSelEff();
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_FALSE(effect->IsPlaying());
    npc->CreateSelEff();
    EXPECT_EQ(body->GetComponent<UIEffectCtrl>(), effect) << "the next selection restarts the same effect";
    EXPECT_TRUE(effect->IsEnabled());
}

// Adds what a click needs: a camera, a screen, a mouse position and colliders. The camera hangs 50
// above (5, 0) and looks straight down, and the mouse is at 400, 300, the centre of an 800 by 600
// screen, so the ray runs down at x = 5, z = 0.
class NpcPickTest : public NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        InstallGameModules();
        platform::Screen::width = 800;
        platform::Screen::height = 600;
        cameraObject = platform::GameObject::Create("GameMainCamera");
        auto& camera = cameraObject->AddComponent<platform::SceneCamera>();
        camera.position = {5.0f, 50.0f, 0.0f};
        camera.rotation = platform::Quaternion::Euler(90.0f, 0.0f, 0.0f);
        GameData::GetInstance().SetGameMainCamera(&camera);
        platform::Input::SetMousePosition({400.0f, 300.0f, 0.0f});
        // Centre at -0.5 and height 1 put the top of the ground at y = 0. It catches the ray
        // wherever no pick box is in the way, so a pick still gives a result when no creature is
        // hit.
        auto ground =
            std::make_shared<platform::BoxCollider>(Vector3{0.0f, -0.5f, 0.0f}, Vector3{100.0f, 1.0f, 100.0f});
        ground->layer = GameMain::eLayer_Terrain;
        platform::Physics::AddCollider(ground);
    }
    void TearDown() override {
        // The colliders and the input are global to the platform layer. Left in place, they would
        // be hit by the rays of later tests.
        platform::Physics::ClearColliders();
        platform::Input::Reset();
        NpcTest::TearDown();
    }
    // A pick box at (5, 0) on the dynamic layer, standing for the object.
    static void PickBox(const std::shared_ptr<platform::GameObject>& object) {
        // Centre at y = 1 and height 2 make the box reach from 0 to 2. The ray from above meets
        // its top before the ground.
        auto box = std::make_shared<platform::BoxCollider>(Vector3{5.0f, 1.0f, 0.0f}, Vector3{1.0f, 2.0f, 1.0f});
        box->layer = GameMain::eEL_Dynamic;
        box->gameObject = object;
        platform::Physics::AddCollider(box);
    }
    static std::shared_ptr<GameMain::PickResult> Pick() {
        GameMain& game = GameMain::GetInstance();
        // The result is only brought up to date by this check, so each pick runs it before
        // reading.
        game.ProcessRayCheck();
        return game.GetRayCheckResult();
    }

    std::shared_ptr<platform::GameObject> cameraObject;
};

TEST_F(NpcPickTest, AClickOnTheCollidersOfAnNpcsBodySelectsTheNpc) {
    auto npc = Npc(1, 5.0f, 0.0f);
    ASSERT_TRUE(npc->GetEntity() && npc->GetEntity()->GetObject());
    // The collider sits on a part of the body, below its root.
    auto part = platform::GameObject::Create("Bip001");
    // The pick has to climb from the part to the root of the body to find the NPC. Without this
    // parent link the part would belong to no creature.
    part->transform().SetParent(&npc->GetEntity()->GetObject()->transform());
    PickBox(part);
    const auto pick = Pick();
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(pick->bPickCreature);
    EXPECT_EQ(pick->CurPickCreature.lock(), npc);
}

TEST_F(NpcPickTest, AColliderOfNoCreatureSelectsNothing) {
    // An NPC is in the scene but 15 units from the ray, and the rock is not linked to it. A pick
    // that merely chose some known NPC would fail here.
    Npc(1, 20.0f, 0.0f);
    const auto rock = platform::GameObject::Create("rock");
    PickBox(rock);
    const auto pick = Pick();
    ASSERT_NE(pick, nullptr) << "the ground is still picked";
    EXPECT_FALSE(pick->bPickCreature);
    EXPECT_EQ(pick->CurPickCreature.lock(), nullptr);
}

}  // namespace
}  // namespace tolvane
