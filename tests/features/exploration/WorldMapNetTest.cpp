/*
 * Drives the world map's network layer from both ends: a test calls a request on WorldMapNet and
 * reads the body the server received, or has the server send an answer and checks what it did to
 * the client. The visible effects are tips, the shared LogicCommonNet lock, the role's fly flag,
 * the refresh flag and the scene change. Tables, strings and settings are filled before the
 * connection is made, because the answers look names and levels up in them. Lock and flags outlive
 * a single call, so tests set or clear them before the step they judge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/LogicCommonNet.h"
#include "character/WarOfFogDataInfo.h"
#include "features/exploration/WorldMapNet.h"
#include "messages/WorldMapMessages.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CStationBuildTables.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using test::TableText;

// Station 7 points at map 30, and the row of map 30 points at scene 300. Three different numbers
// let a test see which id ended up where.
constexpr int32_t kStation = 7;
constexpr int32_t kStationMap = 30;
constexpr int32_t kStationScene = 300;
constexpr int32_t kPeachMap = 40;
constexpr int32_t kPreMap = 41;

class WorldMapNetTest : public test::ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        LoadStrings({{eEnumType_NoMoneyOrSilver, "money short"},
                     {eEnumType_DataError_ReLogin, "data error"},
                     {eEnumType_SetRelive, "relive at {0}"},
                     {eEnumType_Missing, "missing "},
                     {eEnumType_NoLvOpenJuBaoPen, "opens at {0}"},
                     {eEnumType_NoOpenFunction, "not open"},
                     {eEnumType_NoLevel, "level low"},
                     {eEnumType_SeasonMapOpenLv, "season at {0}"},
                     {eEnumType_ExportMapNoUnLock, "{0} locked"},
                     {eEnumType_ExpPeachMapMax, "no entries"},
                     {eEnumType_NoPreExporeMapPass, "pass {0} first"},
                     {eEnumType_NoBuyCard, "(card)"}});
        using W = CWorldMapCfgTable;
        Registered<W>(TableText(56)
                          .Row({{W::eWor_MapId, std::to_string(kStationMap)},
                                {W::eWor_SceneID, std::to_string(kStationScene)},
                                {W::eWor_MapName, "Pine Ridge"},
                                {W::eWor_FightBack, "1"}})
                          .Row({{W::eWor_MapId, std::to_string(kPeachMap)},
                                {W::eWor_MapName, "Peach Vale"},
                                {W::eWor_FightBack, "-3"}})
                          .Row({{W::eWor_MapId, std::to_string(kPreMap)},
                                {W::eWor_MapName, "Old Gate"},
                                {W::eWor_FightBack, "1"}}));
        using S = CStationTable;
        Registered<S>(TableText(S::eSta_FightMapID + 1)
                          .Row({{S::eSta_ID, std::to_string(kStation)},
                                {S::eSta_Name, "Ferry"},
                                {S::eSta_MapID, std::to_string(kStationMap)}}));
        using E = CWorldMapExporeCfgTable;
        Registered<E>(TableText(E::eWor_NeedMoney + 1)
                          .Row({{E::eWor_MapID, std::to_string(kPeachMap)}, {E::eWor_PreMapID, "0"}})
                          .Row({{E::eWor_MapID, "42"}, {E::eWor_PreMapID, std::to_string(kPreMap)}}));
        Registered<CItemTable>(TableText(CItemTable::eIte_AddTargetStatus + 1)
                                   .Row({{CItemTable::eIte_ID, "501"}, {CItemTable::eIte_Name, "Peach Token"}})
                                   .Row({{CItemTable::eIte_ID, "502"}, {CItemTable::eIte_Name, "Fate Seal"}}));
        // The two item ids match rows of the item table above, which gives the tips their item
        // names. The levels 35 and 45 differ, so a tip built from the wrong setting would show it.
        CommonXML& xml = CommonXML::Instance();
        xml.m_nPeachMapNeedItemID = 501;
        xml.m_nFateCopyNeedItemID = 502;
        xml.m_nHeroFateOpenLv = 35;
        xml.m_nSeasonMapOpenLv = 45;
        ASSERT_TRUE(Connected());
    }

    static WorldMapNet& Net() { return WorldMapNet::Instance(); }
    static bool Refresh() { return UIUpdate::Instance().m_bNeedUpdateUI; }
    // The flag is shared through the singleton and would stay raised from an earlier answer, so it
    // is lowered before the answer under test.
    static void ClearRefresh() { UIUpdate::Instance().m_bNeedUpdateUI = false; }
};

// ---- requests ----

TEST_F(WorldMapNetTest, EveryTravelRequestReachesTheServerWithItsFields) {
    Net().ReqFlyStation(3, kStation);
    ASSERT_TRUE(ServerGets(110));
    EXPECT_EQ(Received(110)[0], R"({"1SN":"1","2CD":"3","3DD":"7"})");
    EXPECT_TRUE(role->IsFlyMap());
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the station flight takes the lock";

    // The flight still holds the lock, and the relive request is dropped while it is held, so the
    // lock is released by hand first.
    LogicCommonNet::IsLock(false);
    Net().ReqBindRelive(kStation, 2);
    ASSERT_TRUE(ServerGets(111));
    EXPECT_EQ(Received(111)[0], R"({"1SD":"7","2ID":"2"})");

    Net().ReqFlyToPeachMap(kPeachMap);
    Net().ReqFlyToFateCopy();
    // Waiting for 353, the last request sent, lets the older 317 be checked without a wait of its
    // own.
    ASSERT_TRUE(ServerGets(353));
    EXPECT_EQ(Received(317), std::vector<std::string>{R"({"1MD":"40"})"}) << "sent although the lock is held";
    EXPECT_EQ(Received(353), std::vector<std::string>{"{}"});
}

TEST_F(WorldMapNetTest, AStationFlightRefusedByTheLockSendsNothingAndLeavesTheRoleSynchronised) {
    LogicCommonNet::IsLock(true);
    Net().ReqFlyStation(3, kStation);
    Net().ReqBindRelive(kStation, 2);
    // The fence lets earlier traffic arrive first; without it the two lists could be empty just
    // because a request was still under way.
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(110).empty());
    EXPECT_TRUE(Received(111).empty());
    EXPECT_FALSE(role->IsFlyMap()) << "no travel went out, so nothing would clear the flag";
}

TEST_F(WorldMapNetTest, APeachEntryForgetsTheAwaitedBossPoint) {
    auto& hub = GameLogicManager::GetInstance();
    // A default point is enough, as the test looks at whether the optional holds a value. The
    // checks follow the calls directly, with no answer in between, so the request itself does the
    // reset.
    hub.m_BossScenePoint = SceneItemPoint{};
    Net().ReqFlyToPeachMap(kPeachMap);
    EXPECT_FALSE(hub.m_BossScenePoint.has_value());
    hub.m_BossScenePoint = SceneItemPoint{};
    Net().ReqFlyToFateCopy();
    EXPECT_FALSE(hub.m_BossScenePoint.has_value());
}

// ---- answers ----

TEST_F(WorldMapNetTest, ARefusedStationFlightTipsByResultAndFreesTheRole) {
    struct Case {
        int32_t nResult;
        std::string tip;
    };
    for (const Case& c : {Case{14, "money short"}, Case{3, "data error"}}) {
        SCOPED_TRACE(c.nResult);
        // A real request raises both the lock and the fly flag. The second round depends on the
        // first answer having freed the lock, since a held lock would refuse this call and the
        // next assertion would fail.
        Net().ReqFlyStation(3, kStation);
        ASSERT_TRUE(role->IsFlyMap());
        Msg_S_C_AckFlyToMapEx ack;
        ack.nResult = c.nResult;
        ack.nStationID = kStation;
        ServerSends(ack);
        // The lock's release shows that the answer was handled, so tip and flag can be read after
        // it. Tips are not cleared between rounds, hence the look at the last one.
        ASSERT_TRUE(FramesUntil([] { return !LogicCommonNet::IsLock(); }));
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_FALSE(role->IsFlyMap());
    }
}

TEST_F(WorldMapNetTest, AGrantedStationFlightLandsTheRoleOnTheStationsMap) {
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.InitModule();
    SceneData scene;
    // The nMapID of this struct takes the scene id 300, not map 30.
    scene.nMapID = kStationScene;
    scene.strName = "s300";
    scenes.FillSceneData(scene);
    Registered<SceneInfo>(TableText(30).Row({{eSce_SceneId, std::to_string(kStationScene)},
                                             {eSce_SceneName, "s300"},
                                             {eSce_AutoGenerateMap, "FALSE"},
                                             {eSce_Size, "128x128x32"}}));
    Net().ReqFlyStation(3, kStation);
    ASSERT_TRUE(ServerGets(110));
    Msg_S_C_AckFlyToMapEx ack;
    ack.nStationID = kStation;
    ack.nPosX = 12;
    ack.nPosY = 34;
    ServerSends(ack);
    ASSERT_TRUE(FramesUntil([] { return !LogicCommonNet::IsLock(); }));
    EXPECT_EQ(Main().GetGameState(), eGameState::eLoading);
    // The scene comes from two lookups: station 7 gives map 30, and the map's row gives scene 300.
    EXPECT_EQ(Main().m_uNewSceneID, static_cast<uint32_t>(kStationScene));
    EXPECT_EQ(Main().m_uNewMapID, static_cast<uint32_t>(kStationMap));
    EXPECT_FLOAT_EQ(role->GetPos().x, 12.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 34.0f);
    EXPECT_TRUE(Tips().empty());
}

// Which answers ask the shown windows to redraw: the unlock record and the
// two entries, never the station flight nor the relive point.
TEST_F(WorldMapNetTest, OnlyTheUnlockAndEntryAnswersRaiseTheRefreshFlag) {
    struct Case {
        const char* name;
        std::shared_ptr<MsgBase> msg;
        bool bRefresh;
    };
    auto station = std::make_shared<Msg_S_C_AckFlyToMapEx>();
    // Station 99 has no row, so the answer starts no scene change that would disturb the cases
    // after it.
    station->nStationID = 99;
    auto relive = std::make_shared<Msg_S_C_AckBindRelive>();
    auto unlock = std::make_shared<Msg_S_C_Ack_UnLock>();
    unlock->nMapID = 5;
    auto fate = std::make_shared<Msg_S_C_Ack_FlyToFateCopy>();
    auto peach = std::make_shared<Msg_S_C_Ack_FlyToPeachMap>();
    const Case cases[] = {{"1216", station, false},
                          {"1217", relive, false},
                          {"1331", unlock, true},
                          {"1576", fate, true},
                          {"2334", peach, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ProcessMsg is called directly here, so the type code is written by hand from the case
        // name: "1216" becomes 1216. It is what picks the handler.
        c.msg->m_sMsgHead.m_stMsgType = static_cast<int16_t>(std::stoi(c.name));
        ClearRefresh();
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Net().ProcessMsg(c.msg.get()));
        EXPECT_EQ(Refresh(), c.bRefresh);
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(WorldMapNetTest, AStationFlightToAnUnknownStationOnlyFreesTheLock) {
    const int32_t nMapBefore = GameLogicManager::GetInstance().m_nCurMapID;
    LogicCommonNet::IsLock(true);
    Msg_S_C_AckFlyToMapEx ack;
    ack.nStationID = 99;
    ServerSends(ack);
    ASSERT_TRUE(FramesUntil([] { return !LogicCommonNet::IsLock(); }));
    EXPECT_EQ(GameLogicManager::GetInstance().m_nCurMapID, nMapBefore);
    EXPECT_EQ(Main().GetGameState(), eGameState::eGame);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(WorldMapNetTest, TheReliveAnswerNamesTheStation) {
    for (const int32_t nResult : {0, 5}) {
        LogicCommonNet::IsLock(true);
        Msg_S_C_AckBindRelive ack;
        ack.nResult = nResult;
        ack.nStationID = kStation;
        ServerSends(ack);
        // Each round waits for the release, or the lock taken for the second answer could be freed
        // by the first.
        ASSERT_TRUE(FramesUntil([] { return !LogicCommonNet::IsLock(); }));
    }
    EXPECT_EQ(Tips(), (std::vector<std::string>{"relive at Ferry", "data error"}));
}

TEST_F(WorldMapNetTest, AnUnlockRecordAddsAnUnseenMapAndOverwritesAKnownOne) {
    // The test keeps its own pointer to this record, so it can tell later whether the role still
    // holds the same object. Its maximum of 9 is above the 8 sent, which shows that the value is
    // replaced and not merged upwards.
    auto known = std::make_shared<CMapInfo>();
    known->m_ustMapID = kPreMap;
    known->m_nDoneCount = 1;
    known->m_nMaxCount = 9;
    known->m_bDoneFirstTask = true;
    role->UpdateMapInfo(kPreMap, known, true);

    Msg_S_C_Ack_UnLock seen;
    seen.nMapID = kPreMap;
    seen.bUnLock = true;
    seen.nDoneCount = 4;
    seen.nMaxCount = 8;
    seen.bDoneFullExplore = true;
    ServerSends(seen);
    Msg_S_C_Ack_UnLock unseen;
    unseen.nMapID = 70000;  // kept under its 16-bit id in the record
    unseen.bUnLock = true;
    unseen.nMaxCount = 5;
    unseen.bDoneFirstFullExplore = true;
    ServerSends(unseen);
    ASSERT_TRUE(Fence());

    const auto a = role->GetMapInfoByID(kPreMap);
    ASSERT_EQ(a, known) << "overwritten in place";
    EXPECT_TRUE(a->m_bUnLock);
    EXPECT_EQ(a->m_nDoneCount, 4);
    EXPECT_EQ(a->m_nMaxCount, 8);
    EXPECT_FALSE(a->m_bDoneFirstFullExplore);
    EXPECT_TRUE(a->m_bDoneFullExplore);
    EXPECT_TRUE(a->m_bDoneFirstTask) << "the client's own flag stays";
    const auto b = role->GetMapInfoByID(70000);
    ASSERT_NE(b, nullptr);
    // 70000 does not fit 16 bits: 70000 - 65536 = 4464 is what the record holds, while the lookup
    // above still takes the full 70000.
    EXPECT_EQ(b->m_ustMapID, 70000 & 0xFFFF);
    EXPECT_EQ(b->m_nMaxCount, 5);
    EXPECT_TRUE(b->m_bDoneFirstFullExplore);
}

TEST_F(WorldMapNetTest, FateDungeonAnswersTipByResult) {
    struct Case {
        int32_t nResult;
        std::string tip;  // "" for none
    };
    const Case cases[] = {{0, ""}, {4, "missing Fate Seal"}, {13, "opens at 35"}, {32, "not open"}, {7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        MessageTipsLogic::Clear();
        // The request raises the fly flag, so a refusal has something to lower; result 0 must
        // leave it raised.
        Net().ReqFlyToFateCopy();
        Msg_S_C_Ack_FlyToFateCopy ack;
        ack.nResult = c.nResult;
        ServerSends(ack);
        ASSERT_TRUE(Fence());
        EXPECT_EQ(Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_EQ(role->IsFlyMap(), c.nResult == 0) << "a granted entry waits for the map change";
    }
    // Changed after the loop, because case 4 above needs item 502 to have a name. With id 0 the
    // same result has no item to name and stays silent.
    CommonXML::Instance().m_nFateCopyNeedItemID = 0;
    MessageTipsLogic::Clear();
    Msg_S_C_Ack_FlyToFateCopy missing;
    missing.nResult = 4;
    ServerSends(missing);
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Tips().empty()) << "no entry item configured";
}

TEST_F(WorldMapNetTest, PeachBlossomAnswersTipByResult) {
    struct Case {
        int32_t nResult;
        int32_t nMapID;
        std::string tip;  // "" for none
    };
    // Codes with a map name in their text are tried with and without a usable row. For 24, map 42
    // leads to prerequisite 41 and so to Old Gate, while map 40 has 0 and gives no tip. For 17 and
    // 33, maps 99 and 0 have no row, so there is no name to show. 9 is a code without a text.
    const Case cases[] = {
        {0, kPeachMap, ""},
        {4, kPeachMap, "missing Peach Token"},
        {8, kPeachMap, "level low"},
        {13, kPeachMap, "season at 45"},
        {17, kPeachMap, "Peach Vale locked"},
        {17, 99, ""},
        {20, kPeachMap, "no entries"},
        {24, 42, "pass Old Gate first"},
        {24, kPeachMap, ""},  // no prerequisite map
        {32, kPeachMap, "not open"},
        {33, kPeachMap, "Peach Vale(card)"},
        {33, 0, ""},
        {9, kPeachMap, ""},
    };
    const int32_t nMapBefore = GameLogicManager::GetInstance().m_nCurMapID;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nResult) + " map " + std::to_string(c.nMapID));
        MessageTipsLogic::Clear();
        // The peach request goes out whether or not the lock is held, so the test takes the lock
        // itself to see the answer free it.
        LogicCommonNet::IsLock(true);
        Net().ReqFlyToPeachMap(c.nMapID);
        Msg_S_C_Ack_FlyToPeachMap ack;
        ack.nResult = c.nResult;
        ack.nMapID = c.nMapID;
        ServerSends(ack);
        ASSERT_TRUE(Fence());
        EXPECT_EQ(Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "every answer frees the lock";
        EXPECT_EQ(role->IsFlyMap(), c.nResult == 0) << "a refused entry frees the role at once";
    }
    EXPECT_EQ(GameLogicManager::GetInstance().m_nCurMapID, nMapBefore) << "no answer changes the map itself";
    EXPECT_EQ(Main().GetGameState(), eGameState::eGame);
}

TEST_F(WorldMapNetTest, AnyOtherCodeIsTakenAndIgnored) {
    // A bare base message has none of an answer's fields, so the handler must go by the type code
    // before reading more.
    MsgBase other;
    other.m_sMsgHead.m_stMsgType = 1400;
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(Net().ProcessMsg(&other));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_FALSE(Net().ProcessMsg(nullptr));
}

}  // namespace
}  // namespace tolvane
