/*
 * Drives server answers through the running client and checks what follows: the role's position
 * and records, the map's points and NPCs, the screen, and the requests sent back. SetUp builds a
 * world with one generated map and one NPC, then connects. A typical test sends a message, waits
 * with Fence, ServerGets or FramesUntil, and decodes the client's own request with Last or Move.
 * ScriptedCave supplies the free tiles, so a test has to add them before the message that draws
 * them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../features/exploration/ExplorationFixture.h"
#include "attributes/DataWeight.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "character/RWCharData.h"
#include "character/WarOfFogDataInfo.h"
#include "creatures/CNpc.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/QuestRequests.h"
#include "messages/TravelRequests.h"
#include "platform/SceneComponents.h"
#include "platform/Storage.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "tables/CNpcTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/HubFixture.h"
#include "ui/MessageBoxLogic.h"
#include "world/AutoSceneData.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/SceneItemPoint.h"

namespace tolvane::test {
namespace {

// The common answers as they come in play: the server sends them over the
// socket, the frame loop routes them, and the test reads what the player,
// the role's record and the server see.
class CommonAnswersRoadTest : public ExplorationTest {
protected:
    static constexpr int32_t kGenMap = 4;  // a generated explore map on scene 40
    static constexpr int32_t kNpc = 610;   // a market NPC

    void SetUp() override {
        ExplorationTest::SetUp();
        TableText maps(56);
        maps.Row({{CWorldMapCfgTable::eWor_MapId, std::to_string(kGenMap)},
                  {CWorldMapCfgTable::eWor_FightBack, "1"},
                  {CWorldMapCfgTable::eWor_SceneID, "40"}});
        Registered<CWorldMapCfgTable>(maps);
        // The width is one more than the index of eNPC_LeaveTaskID, so that column exists even
        // though the row fills in just the id and the type.
        Registered<CNpcTable>(TableText(CNpcTable::eNPC_LeaveTaskID + 1)
                                  .Row({{CNpcTable::eNPC_ID, std::to_string(kNpc)}, {CNpcTable::eNPC_NPCType, "Ask"}}));
        // The map row above points at scene 40, and this flag marks that scene as generated. The
        // two together make kGenMap a generated map.
        SceneData scene;
        scene.nMapID = 40;
        scene.m_bAutoGenerateMap = true;
        SceneManager::GetInstance().FillSceneData(scene);
        Hub().SetCurMapID(kGenMap);
        // The role's record and this member share one object, so a key stored by the client can be
        // read through fog without a lookup.
        fog = std::make_shared<CMapInfo>();
        fog->m_ustMapID = kGenMap;
        fog->m_lMapKey = 5;
        role->UpdateMapInfo(kGenMap, fog, true);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can take the
        // connection for granted.
        ASSERT_TRUE(Connected());
    }

    // The generated map's walkable tiles, handed out one per draw.
    ScriptedCave& InstallCave() {
        auto object = platform::GameObject::Create(SceneManager::kCaveGeneratorObject);
        ScriptedCave& cave = object->AddComponent<ScriptedCave>();
        platform::SceneObjects::Add(object);
        // Comes last: the object has to be in the scene, with its component, before the manager
        // sets up its generator.
        SceneManager::GetInstance().InitMeshGenrator();
        return cave;
    }

    // The last request of the code the server received, decoded.
    template <class Req>
    std::optional<Req> Last() const {
        const auto bodies = Received(static_cast<int16_t>(Req::kCode));
        // No request and an undecodable one both give nullopt, so callers have to check the result
        // before using it.
        if (bodies.empty()) return std::nullopt;
        Req req;
        if (!req.DecodeJson(bodies.back())) return std::nullopt;
        return req;
    }

    // A move report (binary): the position at byte 4, its cause from byte 37.
    struct MoveReport {
        float x = 0.0f;
        std::string info;
    };
    static MoveReport Move(const std::string& body) {
        MoveReport report;
        // A body shorter than 101 bytes yields the default report, x 0 and an empty text, which
        // matches none of the expected causes.
        if (body.size() < 37 + 64) return report;
        // Copied with memcpy, since the characters of a string may not be read through a float
        // pointer.
        std::memcpy(&report.x, body.data() + 4, sizeof(float));
        // The text ends at its first zero byte, so padding after it is left out.
        report.info = std::string(body.c_str() + 37);
        return report;
    }

    std::shared_ptr<CMapInfo> fog;
};

TEST_F(CommonAnswersRoadTest, AFatalDataErrorShowsABoxItsButtonsCannotClose) {
    // The message body below is empty, so nothing fills the {0} of text 127 and the label ends in
    // a bare space.
    WorldQueries::LoadStrings(std::vector<std::pair<int32_t, std::string>>{{74, "alarm"}, {127, "data error {0}"}});
    ServerSendsText(1301, "{}");
    ASSERT_TRUE(Fence());
    ASSERT_TRUE(FramesUntil([this] { return driver.IsActive("MessageBox/Button_Confirm"); }));
    EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"), "data error ");
    driver.Click("MessageBox/Button_Confirm");
    Settle();
    EXPECT_TRUE(driver.IsActive("MessageBox/Label_MessageInfo")) << "the box stays on screen";
    EXPECT_TRUE(LogicCommon::m_bNotGame);
}

TEST_F(CommonAnswersRoadTest, AMarketNpcTheServerAsksForGetsAFreeTileAndStandsThere) {
    role->SetIsOpenDuBoNPC(true);
    ScriptedCave& cave = InstallCave();
    // The one free tile: index 7 at x 10, z 30. The proposal and later the placed point have to
    // carry these numbers.
    cave.Add(7, 10.0f, 30.0f);
    ServerSendsText(1250, R"({"1ND":")" + std::to_string(kNpc) + R"("})");
    ASSERT_TRUE(ServerGets(125));
    const auto proposal = Last<Msg_C_S_ReqSaveMapElementNpc>();
    ASSERT_TRUE(proposal && proposal->scenePoint);
    EXPECT_EQ(proposal->scenePoint->m_iTileIndex, 7);
    EXPECT_EQ(proposal->scenePoint->m_itype, eMatchType_NPC);
    EXPECT_EQ(proposal->scenePoint->m_iID, kNpc);
    EXPECT_FLOAT_EQ(proposal->scenePoint->m_fPosX, 10.0f);
    EXPECT_FLOAT_EQ(proposal->scenePoint->m_fPosZ, 30.0f);
    EXPECT_FALSE(Hub().GetScenePoint(7)) << "the point waits for the server";

    // The server places it where the client proposed.
    Msg_S_C_AckAddMarketNpc placed;
    // Echoes the client's own proposal. The point enters the map with this answer, not with the
    // request.
    placed.scenePoint = proposal->scenePoint;
    ServerSends(placed);
    ASSERT_TRUE(Fence());
    const auto point = Hub().GetScenePoint(7);
    ASSERT_TRUE(point);
    // The NPC is looked up by the point's m_uOnlyID, and its PointIndex leads back to tile 7, so
    // the link is checked in both directions.
    const auto npc = GameNpcMgr::GetInstance().Get(point->m_uOnlyID);
    ASSERT_TRUE(npc) << "the NPC stands on its point";
    EXPECT_EQ(npc->m_nNpcID, kNpc);
    EXPECT_EQ(npc->PointIndex(), 7);
    EXPECT_FLOAT_EQ(point->m_vTileCenter.x, 10.0f);
    EXPECT_FLOAT_EQ(point->m_vTileCenter.z, 30.0f);
}

TEST_F(CommonAnswersRoadTest, AQuestNpcIsProposedAsAnNpcOrABossByItsKind) {
    role->SetIsOpenDuBoNPC(true);
    ScriptedCave& cave = InstallCave();
    struct Case {
        int32_t nTypeID;
        eMapPoint_MatchType type;
    };
    // Counts the requests expected so far. The second round waits for two, so the first round's
    // request cannot stand in for it.
    std::size_t nSent = 0;
    for (const Case& c : {Case{1, eMatchType_NPC}, Case{2, eMatchType_BOSS}}) {
        SCOPED_TRACE(c.nTypeID);
        // A fresh tile for each round, 21 and then 22. A draw uses the tile up, so none is left
        // after the loop.
        cave.Add(20 + c.nTypeID, 4.0f, 6.0f);
        ServerSendsText(1257,
                        R"({"1ND":")" + std::to_string(kNpc) + R"(","2TD":")" + std::to_string(c.nTypeID) + R"("})");
        ASSERT_TRUE(ServerGets(204, ++nSent));
        const auto proposal = Last<Msg_C_S_ReqSaveMapElementTaskNpc>();
        ASSERT_TRUE(proposal && proposal->scenePoint);
        EXPECT_EQ(proposal->scenePoint->m_iTileIndex, 20 + c.nTypeID);
        EXPECT_EQ(proposal->scenePoint->m_itype, c.type);
    }
    // Without a free tile nothing goes out.
    ServerSendsText(1257, R"({"1ND":")" + std::to_string(kNpc) + R"(","2TD":"1"})");
    // An absence is checked here, so the client gets time to handle the message before the
    // requests are counted.
    ASSERT_TRUE(Fence());
    Settle();
    EXPECT_EQ(Received(204).size(), nSent);
}

TEST_F(CommonAnswersRoadTest, ANewMapKeyWithResetPlacesTheRoleAndEveryPointAnew) {
    ScriptedCave& cave = InstallCave();
    auto point = std::make_shared<SceneItemPoint>();
    point->m_iTileIndex = 9;
    point->m_iID = 3;
    point->m_vTileCenter = {1.0f, 0.0f, 1.0f};
    Hub().m_DicSceneItemPoint->Add(9, point);
    role->SetPos(20.0f, 20.0f, 0.0f);
    auto layout = std::make_shared<AutoSceneData>();
    layout->m_nMapID = kGenMap;
    role->GetCharInfo().m_autoSceneinfo->SetCurAutoSceneData(layout);
    // Checked up front so that the same question at the end of the test shows a change.
    ASSERT_FALSE(role->GetCharInfo().m_autoSceneinfo->IsSaved());

    // A key alone is stored; nothing moves.
    ServerSendsText(1501, R"({"1MD":"4","2MY":"66","3RT":"0"})");
    ASSERT_TRUE(Fence());
    EXPECT_EQ(fog->m_lMapKey, 66);
    EXPECT_FLOAT_EQ(role->GetPos().x, 20.0f);

    // The order matters: the role draws its tile before the point does. Swapped, the role would
    // land at x 8 and the point at x 3.
    cave.Add(100, 3.0f, 5.0f);  // the role's tile
    cave.Add(101, 8.0f, 9.0f);  // the point's
    ServerSendsText(1501, R"({"1MD":"4","2MY":"77","3RT":"1"})");
    ASSERT_TRUE(ServerGets(45));
    EXPECT_EQ(fog->m_lMapKey, 77);
    EXPECT_FLOAT_EQ(role->GetPos().x, 3.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 5.0f);
    EXPECT_FLOAT_EQ(role->GetBaseInfo()->m_vecPos.x, 3.0f) << "the next save starts there";
    // The map's view may report its own move once it has updated, before or
    // after this point is read: the key's report is looked up by its text.
    std::optional<MoveReport> moved;
    // Goes through every 122 body and keeps the last one with the right text, so other move
    // reports do not disturb the check.
    for (const auto& frame : Received(122))
        if (MoveReport report = Move(frame); report.info == "LogicCommonNet-CheckMapKey") moved = report;
    ASSERT_TRUE(moved) << "no move report of the new key";
    EXPECT_FLOAT_EQ(moved->x, 3.0f);
    const auto stored = Last<Msg_C_S_ReqSaveMapElement>();
    ASSERT_TRUE(stored && stored->vecElement);
    ASSERT_EQ(stored->vecElement->size(), 1u);
    // The index stays 9, the key the point is filed under, while its position is that of tile 101,
    // x 8.
    EXPECT_EQ((*stored->vecElement)[0].m_iTileIndex, 9);
    EXPECT_FLOAT_EQ((*stored->vecElement)[0].m_fPosX, 8.0f);
    // The generated map's view follows: its layout counts as saved.
    EXPECT_TRUE(role->GetCharInfo().m_autoSceneinfo->IsSaved());
}

// A main role with the navigation agent its body carries in the world.
class WalkingRole final : public CMainRole {
public:
    // The agent is a member, so the pointer stays good for as long as the role lives.
    platform::NavMeshAgent* GetNav() override { return &agent; }
    platform::NavMeshAgent agent;
};

TEST_F(CommonAnswersRoadTest, ABuildingFlightMovesTheRoleAndTheRecordTheNextLoginReads) {
    auto walker = std::make_shared<WalkingRole>();
    walker->GetBaseInfo()->m_bFirstGame = false;
    // The game and the fixture both have to switch to this role. Otherwise the answer would act on
    // the old one while the checks look at walker.
    GameMain::m_GameMainPlayer = walker;
    role = walker;
    Main().SwitchGameState(eGameState::eProbe);
    // Marks a flight as under way. An accepted answer and a refused one both have to clear it.
    walker->SetIsFlyMap(true);
    // 1RT of 0 accepts the flight. The landing point is x 6.5, z 9.25, and 7MD names map 4, which
    // the role's current-map attribute has to show afterwards.
    ServerSendsText(1219, R"({"1RT":"0","2FD":"3","3PX":"6.5","4PY":"0","5PZ":"9.25","6RC":"0","7MD":"4"})");
    ASSERT_TRUE(ServerGets(122));
    EXPECT_FLOAT_EQ(walker->GetPos().x, 6.5f);
    EXPECT_FLOAT_EQ(walker->GetPos().z, 9.25f);
    EXPECT_TRUE(walker->agent.enabled) << "the agent is on again after the jump";
    EXPECT_FLOAT_EQ(walker->GetBaseInfo()->m_vecPos.x, 6.5f) << "the next login starts inside";
    EXPECT_EQ(DataWeight::SingleUnion{walker->GetCharAttr(eCharAttr_CurMapID)}._iVal(), kGenMap);
    const MoveReport moved = Move(Received(122).back());
    EXPECT_EQ(moved.info, "OnMsgAckFlyBuild");
    EXPECT_FLOAT_EQ(moved.x, 6.5f);
    EXPECT_TRUE(SceneManager::GetInstance().IsInRoom());
    EXPECT_FALSE(walker->IsFlyMap());

    // A refused flight only lets the role move again.
    walker->SetIsFlyMap(true);
    // 1RT of 3 refuses. The message still carries the position (1, 1), so a client that overlooked
    // the result would move the role away from x 6.5.
    ServerSendsText(1219, R"({"1RT":"3","2FD":"0","3PX":"1","4PY":"0","5PZ":"1","6RC":"0","7MD":"4"})");
    ASSERT_TRUE(Fence());
    EXPECT_FLOAT_EQ(walker->GetPos().x, 6.5f);
    EXPECT_TRUE(SceneManager::GetInstance().IsInRoom());
    EXPECT_FALSE(walker->IsFlyMap());
}

TEST_F(CommonAnswersRoadTest, ChangingTheAccountStartsItsGuideOverOnTheServer) {
    TempFolder folder{"tolvane-change-account"};
    const std::filesystem::path oldData = platform::GetPersistentDataPath();
    platform::SetPersistentDataPath(folder.Path());
    // Dropped after the path has changed, so the next GetInstance builds its object with the
    // temporary folder in force.
    RWCharData::ResetInstance();
    CommonXML::Instance().m_nGuildQuestID = 40;
    RWCharData::GetInstance().ChangeAccount(8801, "other", "secret");
    // Restored ahead of the first ASSERT, which returns at once on failure and would leave the
    // process pointing at this test's temporary folder.
    platform::SetPersistentDataPath(oldData);
    ASSERT_TRUE(ServerGets(48));
    const auto set = Last<Msg_C_S_SetQuest>();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->stType, 0);
    // The quest id is the one put into CommonXML above, and the value -1 is what starts it over.
    EXPECT_EQ(set->nTaskID, 40);
    EXPECT_EQ(set->lValue, -1);
}

}  // namespace
}  // namespace tolvane::test
