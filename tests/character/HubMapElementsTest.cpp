/*
 * Follows map elements, the points placed on an explore map, from the server's answers into the
 * live point table, the fog record, the dialogs and the saved layout. A test puts points or a
 * saved layout in place, hands an answer to the message handler, then checks the game state and
 * the messages sent in reply. Positions come from a queue of tiles and rotations from scripted
 * numbers, so a layout is fully predictable as long as both are queued in the order in which they
 * are drawn. The current map, the game state and the map that the saved layout belongs to decide
 * which path an answer takes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LogicCommonNetFixture.h"
#include "battle/DoneBattleLogic.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNetSend.h"
#include "character/WarOfFogDataInfo.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "creatures/CNpc.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "net/MsgMgrInstance.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "scene/GeneratedMapGenerator.h"
#include "scene/SceneManager.h"
#include "scripted/MapPlotMgr.h"
#include "tables/CMapPointTable.h"
#include "tables/CNpcTable.h"
#include "tables/CTaskTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/WindowTable.h"
#include "world/AutoSceneData.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/SceneItemPoint.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

// A cave generator handing out the tiles it was given, one per draw.
class TileCave final : public platform::Component, public ICaveMapGenerator {
public:
    // RandomGetSpawnTile is the part the tests steer; the other overrides give fixed answers so
    // that the class can be created.
    void SetMapMeshCfg(std::shared_ptr<AutoSceneCfgInfo>) override {}
    bool CreateMap(std::shared_ptr<AutoSceneCfgInfo>) override { return true; }
    bool RecoverMap(int32_t, int32_t, std::shared_ptr<IntGrid>, std::shared_ptr<std::vector<int32_t>>,
                    std::shared_ptr<FloatGrid>, std::shared_ptr<MapGameObjeInfoList>&) override {
        return true;
    }
    std::shared_ptr<IntGrid> GetSavedGrid() const override { return nullptr; }
    float GetSquareSize() const override { return 1.0f; }
    std::optional<GeneratedMapSpawnTile> RandomGetSpawnTile(bool) override {
        // An empty queue is how a test says that the map has no free tile left.
        if (tiles.empty()) return std::nullopt;
        auto tile = tiles.front();
        tiles.pop_front();
        return tile;
    }
    void Add(int32_t nIndex, float x, float z) {
        GeneratedMapSpawnTile tile;
        tile.m_iTileIndex = nIndex;
        // The corner and the centre get the same point, so the expected x and z hold whichever of
        // the two a position is taken from.
        tile.m_vLowerRight = {x, 0.0f, z};
        tile.vCenter = {x, 0.0f, z};
        tiles.push_back(tile);
    }
    std::deque<GeneratedMapSpawnTile> tiles;
};

class HubMapElementsTest : public test::LogicCommonNetFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since the maps and the current map are put on
        // top of what it prepares.
        LogicCommonNetFixture::SetUp();
        // 4 an extended explore map on scene 40, 5 an ordinary explore map,
        // 1 the main city.
        LoadMaps({{4, -2, 0.0f, 0.0f, 0, 40}, {5, 3}, {1, 0}});
        GameLogicManager::GetInstance().SetCurMapID(4);
        // The role flew in: the generated map's refresh spawns the saved
        // points and rolls nothing.
        GameLogicManager::GetInstance().m_nLastFlyMapID = 4;
        GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    }

    // An element at x 0 and z 0 counts as having no position yet and is given a tile when the
    // layout is recovered; the tests use other coordinates for elements that are already placed.
    static S_SceneItemPoint Element(int32_t nTile, int32_t nID, float x, float z) {
        S_SceneItemPoint point;
        point.m_iTileIndex = nTile;
        point.m_iID = nID;
        point.m_nCnt = 1;
        point.m_fPosX = x;
        point.m_fPosZ = z;
        return point;
    }

    // The default lOnlyID of 999 belongs to no creature made in these tests, so such a removal
    // concerns the point alone.
    static Msg_S_C_AckDelMapElement Removal(int32_t nPointID, int32_t nNpcID, int64_t lOnlyID = 999) {
        auto ack = Answer<Msg_S_C_AckDelMapElement>();
        ack.lOnlyID = lOnlyID;
        ack.nMapPointID = nPointID;
        ack.bSucceed = true;
        ack.nNpcID = nNpcID;
        return ack;
    }

    // Map points 12 (leave talk 77) and 13 (none); NPC 30 without a leave
    // task, 31 with leave task 88.
    void LoadPointsAndNpcs() {
        using enum CMapPointTable::eMapPointCSV_Enum;
        // The text is made one column wider than the highest column index used, so that this
        // column exists in the rows.
        Registered<CMapPointTable>(TableText(eMap_LeaveTalkID + 1)
                                       .Row({{eMap_ID, "12"}, {eMap_LeaveTalkID, "77"}})
                                       .Row({{eMap_ID, "13"}, {eMap_LeaveTalkID, "0"}}));
        using enum CNpcTable::eNpcCSV_Enum;
        Registered<CNpcTable>(TableText(eNPC_LeaveTaskID + 1)
                                  .Row({{eNPC_ID, "30"}, {eNPC_NPCType, "Ask"}})
                                  .Row({{eNPC_ID, "31"}, {eNPC_LeaveTaskID, "88"}}));
    }

    static void AddHubPoint(int32_t nTile) { common_net::AddServerPoint(Element(nTile, 1, 1.0f, 1.0f)); }

    static TileCave& InstallCave() {
        // The object carries the name SceneManager defines for its cave generator and joins the
        // scene before InitMeshGenrator runs, so that it is already there to be found. The caller
        // gets a reference to the component and can queue tiles afterwards.
        auto object = platform::GameObject::Create(SceneManager::kCaveGeneratorObject);
        TileCave& cave = object->AddComponent<TileCave>();
        platform::SceneObjects::Add(object);
        SceneManager::GetInstance().InitMeshGenrator();
        return cave;
    }

    // Scene 40 is a generated one; the role's saved layout belongs to the
    // given map.
    void GeneratedSceneSavedFor(int32_t nSavedMapID) {
        // Two kinds of id meet here: 40 is the scene that map 4 uses, while nSavedMapID is a map
        // id. A layout saved for map 5 does not fit the current map 4; one saved for 4 does, and
        // so does one marked -1.
        SceneData scene;
        scene.nMapID = 40;
        scene.m_bAutoGenerateMap = true;
        SceneManager::GetInstance().FillSceneData(scene);
        auto saved = std::make_shared<AutoSceneData>();
        saved->m_nMapID = nSavedMapID;
        role->GetCharInfo().m_autoSceneinfo->SetCurAutoSceneData(saved);
    }

    static Msg_S_C_AckMapElement Recover(std::vector<S_SceneItemPoint> elements) {
        auto ack = Answer<Msg_S_C_AckMapElement>();
        ack.nMapID = 4;
        ack.bRecover = true;
        ack.vecElement = std::move(elements);
        return ack;
    }
};

// ---- removal answer 1079 ----------------------------------------------------------------

TEST_F(HubMapElementsTest, ARemovedPointIsCountedOnceInTheFogRecord) {
    LoadPointsAndNpcs();
    struct Case {
        int32_t nPointID;
        int32_t nNpcID;
        int32_t nWantDone;
    };
    // Points 14 and 15 have no row in the map point table and the last case names no NPC, yet the
    // count goes up by 1 each time. Counting depends on the point being removed, not on its table
    // data.
    for (const Case& c : {Case{13, 30, 1}, Case{14, 31, 1}, Case{15, 0, 1}}) {
        SCOPED_TRACE(c.nNpcID);
        auto fog = Fog(4);
        // The count starts from 0 in each case, so the expected 1 does not depend on what the case
        // before left behind.
        fog->SetDoneCount(0);
        AddHubPoint(c.nPointID);
        auto ack = Removal(c.nPointID, c.nNpcID);
        EXPECT_TRUE(Net().ProcessMsg(&ack));
        EXPECT_EQ(fog->DoneCount(), c.nWantDone);
        EXPECT_EQ(GameLogicManager::GetInstance().GetScenePoint(c.nPointID), nullptr);
        // The same point again finds nothing to remove and counts nothing.
        EXPECT_TRUE(Net().ProcessMsg(&ack));
        EXPECT_EQ(fog->DoneCount(), c.nWantDone);
    }
}

TEST_F(HubMapElementsTest, TheRemovalClearsTheWaitsAndTheMapPlots) {
    // The lock, the battle wait and the plot state are all raised first, so that the test can tell
    // which of them a failed removal lowers.
    LogicCommonNet::IsLock(true);
    test::TableWindow<DoneBattleLogic>().m_bWaitServerResult = true;
    MapPlotMgr::GetInstance().m_bIn = true;
    AddHubPoint(13);
    auto ack = Removal(13, 0);
    ack.bSucceed = false;
    // A failure still releases the lock and the battle wait, or the player would go on waiting for
    // an answer that has already come. The point and the plot state are left for a removal that
    // succeeds.
    EXPECT_FALSE(Net().OnMsgAckDelMapElement(&ack));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(test::TableWindow<DoneBattleLogic>().m_bWaitServerResult);
    EXPECT_NE(GameLogicManager::GetInstance().GetScenePoint(13), nullptr) << "a failed removal keeps the point";
    EXPECT_TRUE(MapPlotMgr::GetInstance().m_bIn);

    ack.bSucceed = true;
    EXPECT_TRUE(Net().ProcessMsg(&ack));
    EXPECT_FALSE(MapPlotMgr::GetInstance().m_bIn);
}

TEST_F(HubMapElementsTest, TheLeaveTalkShowsOnceOnExtendedExploreMapsWhileExploring) {
    LoadPointsAndNpcs();
    using T = CTaskTable;
    // Talks are found by the plot id column: the dialog ends up holding 77 or 88, not the row ids
    // 1 and 2.
    Registered<T>(TableText(T::eTas_IsEvent + 1)
                      .Row({{T::eTas_ID, "1"}, {T::eTas_PlotID, "77"}, {T::eTas_Index, "1"}})
                      .Row({{T::eTas_ID, "2"}, {T::eTas_PlotID, "88"}, {T::eTas_Index, "1"}}));
    NpcChatDialogLogic& dialog = test::TableWindow<NpcChatDialogLogic>();
    BigMinimapLogic& minimap = test::TableWindow<BigMinimapLogic>();
    struct Case {
        const char* what;
        eGameState eState;
        int32_t nPointID;
        int32_t nNpcTableID;  // 0: no creature on the point
        int32_t nWantTalk;    // 0: none shown
    };
    // The order of choice is the point's own talk, then the NPC's leave task, then nothing. Point
    // 13 holds a talk id of 0, which counts as none, so with NPC 31 the choice falls through to 88
    // and with NPC 30 it ends empty.
    const Case cases[] = {
        {"the point's talk, no creature", eGameState::eProbe, 12, 0, 77},
        {"the point's talk wins over the NPC's", eGameState::eTreasureHouse, 12, 31, 77},
        {"the NPC's leave task", eGameState::ePetProbe, 13, 31, 88},
        {"neither has one", eGameState::eProbe, 13, 30, 0},
        {"not while in the world state", eGameState::eGame, 12, 31, 0},
    };
    uint64_t uNextNpc = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMain::GetInstance().SwitchGameState(c.eState);
        // The windows outlive a case. Without this reset the talk 88 from the third case would
        // still be standing when the fourth expects none.
        dialog.Close();
        dialog.m_nCurTaskID = 0;
        minimap.m_bFristShowMap = false;
        // Called for its effect alone: it gives map 4 a fog record, which a test that skips this
        // call does not have.
        Fog(4);
        AddHubPoint(c.nPointID);
        std::shared_ptr<CNpc> npc;
        if (c.nNpcTableID > 0) {
            // The ids run from 501 to 504 and so stay clear of 999, the id sent when no creature
            // stands on the point.
            npc = GameNpcMgr::GetInstance().Create(++uNextNpc, false, 0);
            npc->m_nNpcID = c.nNpcTableID;
        }
        auto ack = Removal(c.nPointID, c.nNpcTableID, npc ? static_cast<int64_t>(npc->GetUId()) : 999);
        EXPECT_TRUE(Net().ProcessMsg(&ack));
        EXPECT_EQ(dialog.bInit, c.nWantTalk > 0) << "the leave talk runs";
        EXPECT_EQ(dialog.m_nCurTaskID, c.nWantTalk);
        if (npc) {
            // This holds in the last case too: outside exploring there is no talk, but the
            // creature still leaves.
            EXPECT_TRUE(npc->Killed()) << "the NPC leaves its registry";
        }
        EXPECT_EQ(minimap.m_bFristShowMap, c.eState != eGameState::eGame);
    }
}

TEST_F(HubMapElementsTest, NoLeaveTalkOnAnOrdinaryExploreMap) {
    LoadPointsAndNpcs();
    // Point 12 does have a talk, 77, and the state is still an exploring one, so the kind of map
    // is the one thing that can hold the talk back.
    GameLogicManager::GetInstance().SetCurMapID(5);
    Fog(5);
    AddHubPoint(12);
    auto ack = Removal(12, 0);
    EXPECT_TRUE(Net().ProcessMsg(&ack));
    EXPECT_FALSE(test::TableWindow<NpcChatDialogLogic>().bInit);
    EXPECT_EQ(test::TableWindow<NpcChatDialogLogic>().m_nCurTaskID, 0);
    // The removal itself is not tied to extended maps, so the point is counted in the fog record
    // of map 5.
    EXPECT_EQ(Fog(5)->DoneCount(), 1);
}

// ---- each generated map keeps its own points -------------------------------------------

TEST_F(HubMapElementsTest, EachGeneratedMapKeepsItsOwnPointsThroughASaveAndALoad) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    AutoSceneDataInfo& block = *role->GetCharInfo().m_autoSceneinfo;
    // Map 4 with the points on tiles 12 and 13, then map 5 with tile 20, each
    // entered and saved as the game does.
    struct Visit {
        int32_t nMapID;
        std::vector<int32_t> tiles;
    };
    for (const Visit& visit : {Visit{4, {12, 13}}, Visit{5, {20}}}) {
        SCOPED_TRACE(visit.nMapID);
        hub.SetCurMapID(visit.nMapID);
        // The map id is set first and its scene data second, and the points go in only after that;
        // they would otherwise land in the table of the map visited before.
        hub.SetCurAutoSceneData(CWorldMapCfgTable::Instance()->GetWorldMapCfgPair(visit.nMapID), false);
        for (int32_t nTile : visit.tiles) AddHubPoint(nTile);
        block.SavedMapInfo(visit.nMapID);
        // On the second visit the count has to be 1. A total of 3 would mean that the points of
        // map 4 had been carried over to map 5.
        ASSERT_EQ(hub.m_DicSceneItemPoint->Count(), static_cast<int32_t>(visit.tiles.size()))
            << "a new map starts with no points";
    }
    MemoryStream memory;
    StreamWrapper out(&memory);
    ASSERT_TRUE(block.WriteBlockData(out));
    // The bytes are kept in a named vector because the reader below works on a span, which owns
    // nothing and needs them to stay alive.
    std::vector<uint8_t> body = memory.ToArray();

    // The records in memory are dropped before reading, so the points found afterwards can only
    // have come from the bytes.
    AutoSceneDataInfo::ClearAllAutoMapData();
    // Three numbers are queued for the three stored points, on tiles 12, 13 and 20.
    Script({10, 20, 30});  // each point read back turns anew
    StreamWrapper in{std::span<uint8_t>(body)};
    ASSERT_TRUE(block.ReadBlockData(in));
    const auto tilesOf = [](int32_t nMapID) {
        std::vector<int32_t> tiles;
        // A map without a record gives an empty list, so a lost map shows up as a failed
        // comparison and not as a null access.
        const auto* record = AutoSceneDataInfo::AllAutoSceneData().Find(nMapID);
        if (record)
            for (const auto& entry : *(*record)->m_DicSceneItemPoint) tiles.push_back(entry.Key);
        return tiles;
    };
    EXPECT_EQ(tilesOf(4), (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(tilesOf(5), std::vector<int32_t>{20});

    // Back on map 4 the live points are map 4's stored ones.
    hub.SetCurMapID(4);
    hub.SetCurAutoSceneData(CWorldMapCfgTable::Instance()->GetWorldMapCfgPair(4), false);
    EXPECT_NE(hub.GetScenePoint(12), nullptr);
    // Tile 20 belongs to map 5, so finding it here would mean that the two maps share one live
    // table.
    EXPECT_EQ(hub.GetScenePoint(20), nullptr);
}

// ---- map elements answer 1077: the recovered layout -------------------------------------

TEST_F(HubMapElementsTest, ALayoutSavedForAnotherMapIsLaidOutAnewAndStored) {
    TileCave& cave = InstallCave();
    // The saved layout belongs to map 5 while the answer is for map 4, which forces new positions
    // for the role and for both elements.
    GeneratedSceneSavedFor(5);
    Fog(4)->m_nMaxCount = 6;
    role->SetPos(20.0f, 20.0f, 0.0f);
    // The role's tile, then one tile per element, far enough apart.
    cave.Add(100, 3.0f, 5.0f);
    // The first tile drawn went to the role, so element 1 lands on tile 101 and element 2 on 102.
    // Their own tiles 7 and 8 and the positions sent with them are given up.
    cave.Add(101, 10.0f, 10.0f);
    cave.Add(102, 20.0f, 10.0f);
    auto ack = Recover({Element(7, 1, 1.0f, 1.0f), Element(8, 2, 2.0f, 2.0f)});
    EXPECT_TRUE(Net().ProcessMsg(&ack));

    EXPECT_FLOAT_EQ(role->GetPos().x, 3.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 5.0f);
    EXPECT_FLOAT_EQ(role->GetBaseInfo()->m_vecPos.x, 3.0f) << "the new position is saved";
    const auto& points = *GameLogicManager::GetInstance().m_DicSceneItemPoint;
    ASSERT_EQ(points.Count(), 2);
    ASSERT_NE(points.Find(101), nullptr);
    EXPECT_EQ((*points.Find(101))->m_iID, 1);
    EXPECT_FLOAT_EQ((*points.Find(101))->m_vTileCenter.x, 10.0f);
    EXPECT_EQ((*points.Find(102))->m_iID, 2);
    ASSERT_EQ(Sent<Msg_C_S_ReqSaveMapElement>().size(), 1u);
    const auto& save = *Sent<Msg_C_S_ReqSaveMapElement>()[0];
    // The 6 is the maximum set on the fog record above; the test without such a record expects -1
    // in this field.
    EXPECT_EQ(save.nElementMaxCount, 6);
    ASSERT_TRUE(save.vecElement);
    ASSERT_EQ(save.vecElement->size(), 2u);
    EXPECT_EQ((*save.vecElement)[0].m_iTileIndex, 101);
    // The saved layout is now marked as belonging to map 4, so a later recovery on this map finds
    // one that fits.
    EXPECT_TRUE(role->GetCharInfo().m_autoSceneinfo->IsSaved());
    EXPECT_EQ(role->GetCharInfo().m_autoSceneinfo->CurAutoSceneData->m_nMapID, 4);
}

TEST_F(HubMapElementsTest, AFittingLayoutKeepsTheRoleAndPlacesOnlyElementsWithoutAPosition) {
    TileCave& cave = InstallCave();
    GeneratedSceneSavedFor(4);
    role->SetPos(20.0f, 20.0f, 0.0f);
    // One tile is enough: the role keeps its place and element 2, at 0/0, is the one element to be
    // placed.
    cave.Add(300, 6.0f, 9.0f);
    Script({33});  // the made element's rotation
    // Tile 7 is sent twice, and id 1 stays while id 3 is dropped, which leaves two points from
    // three elements.
    auto ack = Recover({Element(7, 1, 1.0f, 1.0f), Element(8, 2, 0.0f, 0.0f), Element(7, 3, 4.0f, 4.0f)});
    EXPECT_TRUE(Net().ProcessMsg(&ack));

    EXPECT_FLOAT_EQ(role->GetPos().x, 20.0f) << "the role stays";
    const auto& points = *GameLogicManager::GetInstance().m_DicSceneItemPoint;
    ASSERT_EQ(points.Count(), 2) << "the first element of a tile wins";
    EXPECT_EQ((*points.Find(7))->m_iID, 1);
    // The placed element keeps its key 8 although its centre comes from tile 300; when a layout is
    // laid out anew, the key changes along with the tile.
    const SceneItemPoint& made = **points.Find(8);
    EXPECT_FLOAT_EQ(made.m_vTileCenter.x, 6.0f);
    EXPECT_FLOAT_EQ(made.m_vTileCenter.z, 9.0f);
    EXPECT_EQ(made.m_iRotate, 33);
    ASSERT_EQ(Sent<Msg_C_S_ReqSaveMapElement>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElement>()[0]->nElementMaxCount, -1) << "no fog record";
    // The scripted rotation has been used up, which shows that the placed element did draw it.
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(HubMapElementsTest, AFittingLayoutWithPositionsIsNotStoredAgain) {
    InstallCave();
    // The cave has no tiles here, so the test also shows that a fitting layout with positions asks
    // for none. Nothing was placed, so there is nothing new to store.
    GeneratedSceneSavedFor(-1);
    role->SetPos(20.0f, 20.0f, 0.0f);
    auto ack = Recover({Element(7, 1, 1.0f, 1.0f)});
    EXPECT_TRUE(Net().ProcessMsg(&ack));
    EXPECT_EQ(GameLogicManager::GetInstance().m_DicSceneItemPoint->Count(), 1);
    EXPECT_TRUE(Sent<Msg_C_S_ReqSaveMapElement>().empty());
}

TEST_F(HubMapElementsTest, WithoutAFreeTileTheRecoveredLayoutFails) {
    // With no tile queued, the first draw, the one for the role, already fails. The handler
    // returns false and sends no save request, although the element came with a position.
    InstallCave();
    GeneratedSceneSavedFor(5);
    auto ack = Recover({Element(7, 1, 1.0f, 1.0f)});
    EXPECT_FALSE(Net().OnMsgAckMapElement(&ack));
    EXPECT_TRUE(Sent<Msg_C_S_ReqSaveMapElement>().empty());
}

TEST_F(HubMapElementsTest, TheLayoutsPositionLogsNameWhatHappened) {
    struct Case {
        const char* what;
        int32_t nSavedFor;  // the map the role's saved layout belongs to
        int32_t nTiles;     // free tiles the cave hands out
        std::vector<std::string> tags;
    };
    const std::string head = "LogicCommonNet-OnMsgAckMapElement-";
    // With a layout saved for map 5 the role draws first and the element second, so 0 tiles fail
    // at the role, 1 tile fails at the element and 2 tiles succeed. With one saved for map 4 the
    // role draws nothing and the single tile goes to the element, which adds the bNeedSysPos tag.
    const Case cases[] = {
        {"no tile for the role", 5, 0, {head + "RandomGetWalkableTile:null"}},
        {"no tile for an element", 5, 1, {head + "RandomGetWalkableTile_1:null"}},
        {"laid out anew", 5, 2, {head + "UpdateSceneItemPoint"}},
        {"an element placed", 4, 1, {head + "bNeedSysPos:true", head + "UpdateSceneItemPoint"}},
    };
    role->SetIsOpenRolePosLog(true);
    TileCave& cave = InstallCave();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tags are read back from the sent messages, so those of the case before have to go
        // first, or they would be compared again.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        cave.tiles.clear();
        for (int32_t i = 0; i < c.nTiles; ++i) cave.Add(100 + i, 3.0f + static_cast<float>(i), 5.0f);
        GeneratedSceneSavedFor(c.nSavedFor);
        role->SetPos(20.0f, 20.0f, 0.0f);
        Script({33});  // a placed element's rotation
        auto ack = Recover({Element(8, 2, 0.0f, 0.0f)});
        // The return value is left alone because the cases include both failing and succeeding
        // layouts; the tags are what tells them apart.
        Net().ProcessMsg(&ack);
        std::vector<std::string> tags;
        for (const auto& msg : Sent<Msg_C_S_ReqChangeMainRolePos>()) tags.push_back(msg->strInfo);
        EXPECT_EQ(tags, c.tags);
        // The cases that stop before placing the element leave the 33 unused, and it must not
        // reach the next case.
        m_random->ints.clear();
    }
}

TEST_F(HubMapElementsTest, StoringWithTheCheckSendsOnlyWhenTheTableChanged) {
    auto point = std::make_shared<SceneItemPoint>();
    point->m_iTileIndex = 9;
    point->m_iID = 4;
    // The last argument asks for the check. The table has no tile 9 yet, so the point is stored
    // and one request goes out; the same call again finds it there and sends nothing.
    Net().ReqSaveMapElement({point}, 3, true);
    ASSERT_EQ(Sent<Msg_C_S_ReqSaveMapElement>().size(), 1u) << "a new tile changes the table";
    EXPECT_NE(GameLogicManager::GetInstance().GetScenePoint(9), nullptr);
    Net().ReqSaveMapElement({point}, 3, true);
    EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElement>().size(), 1u) << "nothing new, nothing sent";
    // Without the check the request goes out even though the table is unchanged, which makes two
    // in all.
    Net().ReqSaveMapElement({point}, 3, false);
    EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElement>().size(), 2u);
}

}  // namespace
}  // namespace tolvane
