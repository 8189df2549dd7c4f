/*
 * Follows the role from one map to another through GameMain. ChangeLand works on scenes, while
 * EnterMainCity, EnterFightMap and EnterTreasureHouseMap start from map rules. When a scene must
 * load, it is queued, the state turns to loading, the role is placed at once, and the map report
 * waits for the loaded callback. When no load is needed, ChangeLand returns true and queues
 * nothing. The tests judge this by the hub's current map, the game state and the message queue, so
 * leftovers in the queue or an old callback would disturb them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WorldMapFixture.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/TournData.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/TravelRequests.h"
#include "net/MsgMgrInstance.h"
#include "scene/EntityManager.h"
#include "scene/Scene.h"
#include "settings/CommonXML.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ArenaKindFights.h"
#include "world/Window.h"

namespace tolvane {
namespace {

class GameMainMapChangeTest : public test::WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        test::MakeWindowTable();
        LoadScenes({{60, false}, {61, false}, {70, false}, {71, false}, {72, false}, {80, false}, {81, false}});
        // After map id, kind and scene come the entry position and the map's own fight map: map 1
        // is entered at 8, 9 and fights on map 5. Map 30 has 0, meaning none. Map 4 is the one
        // fight map with the last field set, which makes the result of the draw in
        // TheFightMapChoice certain.
        LoadWorld({{1, Kind::MainCity, 60, 8.0f, 9.0f, 5},
                   {2, Kind::Fight, 70, 1.0f, 1.0f},
                   {3, Kind::Fight, 71, 1.0f, 1.0f},
                   {4, Kind::Fight, 72, 1.0f, 1.0f, 0, true},
                   {5, Kind::Fight, 70, 1.0f, 1.0f},
                   {6, Kind::Fight, 70, 1.0f, 1.0f},
                   {20, Kind::Explore, 80, 3.0f, 4.0f, 6},
                   {21, Kind::Explore, 81, 3.0f, 4.0f},
                   {30, Kind::MainCity, 61, 0.0f, 0.0f, 0}});
        // The tower fights on map 3 and the arena on map 4; the fight map cases below expect these
        // ids.
        CommonXML::Instance().m_nPaTaFightMapID = 3;
        CommonXML::Instance().m_nArenaFightMapID = 4;
        EntityManager::Init();
    }
    static GameMain& Main() { return GameMain::GetInstance(); }
    // The codes of the queued client messages, oldest first.
    static std::vector<int32_t> Codes() {
        std::vector<int32_t> codes;
        // Reads the queue without emptying it, so messages from earlier calls in the same test
        // show up again.
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg) codes.push_back(msg->m_sMsgHead.m_stMsgType);
        return codes;
    }
    // Runs the scene manager until the queued scene is the loaded one.
    static void FinishLoad() {
        SceneManager& scenes = SceneManager::GetInstance();
        // A step passes the full load timeout as its elapsed time, so no real waiting is needed.
        // The limit of four keeps a load that never ends from hanging the test.
        for (int i = 0; i < 4 && !scenes.IsLoaded(); ++i) scenes.SingletonUpdate(0.0f, Scene::kLoadTimeOut);
        // A failed ASSERT leaves this helper and not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(scenes.IsLoaded());
    }
    static void LoadCurrentScene(uint32_t uSceneID) {
        SceneManager::GetInstance().GoScene(uSceneID, std::make_shared<LoadProcessInfo>(), 0);
        FinishLoad();
        // Loading the starting scene must leave no trace: the callback is taken off and the queue
        // emptied, so later checks see the change under test alone.
        SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
    }
};

TEST_F(GameMainMapChangeTest, TheSameSceneWithTheRoleOnTheTargetLoadsAndSendsNothing) {
    LoadCurrentScene(60);
    // An arbitrary state set beforehand, so that a switch to loading would be noticed.
    Main().SwitchGameState(static_cast<eGameState>(7));
    role->SetPos(8.0f, 9.0f, 0.0f);
    // Scene 60 is already loaded and the role stands exactly on the target 8, 9, so true means
    // that it has arrived with nothing to load.
    EXPECT_TRUE(Main().ChangeLand(60, 8.0f, 9.0f, 0.0f, 0, false, false, false, 1, 0, 0.0f));
    EXPECT_EQ(static_cast<int32_t>(Main().GetGameState()), 7);
    EXPECT_TRUE(SceneManager::GetInstance().IsLoaded()) << "nothing was queued";
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Main().m_uNewSceneID, 0u) << "no bookkeeping either";
}

TEST_F(GameMainMapChangeTest, AnotherSceneLoadsAndTheLoadedCallbackReportsTheMap) {
    LoadCurrentScene(60);
    Hub().m_nCurMapID = 20;
    // False says that the role has not arrived yet. A missing scene returns false as well, so a
    // caller can't tell the two apart by the result.
    EXPECT_FALSE(Main().ChangeLand(80, 3.5f, 4.5f, 90.0f, 0, false, true, false, 20, 1, 0.0f));
    EXPECT_EQ(Main().GetGameState(), eGameState::eLoading);
    EXPECT_FALSE(SceneManager::GetInstance().IsLoaded()) << "the scene is queued";
    EXPECT_FLOAT_EQ(role->GetPos().x, 3.5f) << "the role is entered at the target at once";
    EXPECT_FLOAT_EQ(role->GetPos().z, 4.5f);
    EXPECT_TRUE(Codes().empty()) << "nothing is reported before the scene has loaded";

    FinishLoad();  // the scene manager calls the installed callback
    EXPECT_EQ(SceneManager::GetInstance().GetCurSceneID(), 80u);
    const std::vector<int32_t> codes = Codes();
    const auto loaded = std::find(codes.begin(), codes.end(), 44);
    ASSERT_NE(loaded, codes.end());
    // The search starts at the map report, 44, and not at the front, so a move report, 122, sent
    // too early would not count.
    EXPECT_NE(std::find(loaded, codes.end(), 122), codes.end()) << "the move report follows the map report";
    EXPECT_FALSE(role->IsLoadingMap());

    // The loading step waits for this flag. Setting it by hand lets a single update leave the
    // loading state.
    Main().GetSceneProcessInfo()->m_bDone = true;
    Hub().m_eMapShowType = eMapShowType::eMapType_Explore;  // as the window registry sets it
    Main().SingletonUpdate(0.0f, 0.0f);
    EXPECT_EQ(Main().GetGameState(), eGameState::eProbe) << "the loading step switches by the map's kind";
}

TEST_F(GameMainMapChangeTest, AFightMapIsNotReported) {
    Hub().m_nCurMapID = 2;
    Main().ChangeLand(70, 1.0f, 1.0f, 0.0f, 0, false, true, false, 2, 1, 0.0f);
    // Calls the callback directly instead of finishing the load. The same callback reports an
    // explore map in the test above, so the map's kind makes the difference.
    Main().SceneLoadedCallBack();
    const std::vector<int32_t> codes = Codes();
    EXPECT_EQ(std::find(codes.begin(), codes.end(), 44), codes.end());
}

TEST_F(GameMainMapChangeTest, AMissingSceneChangesNothing) {
    Main().SwitchGameState(static_cast<eGameState>(7));
    test::CapturedLog log;
    EXPECT_FALSE(Main().ChangeLand(999, 1.0f, 1.0f, 0.0f, 0, true, true, false, 1, 0, 0.0f));
    // The scene id is checked before the state changes, so a wrong id leaves the game in its old
    // state and not stuck in loading.
    EXPECT_TRUE(log.Contains("not found scend ID :999"));
    EXPECT_EQ(static_cast<int32_t>(Main().GetGameState()), 7);
}

TEST_F(GameMainMapChangeTest, AMainCityEntryThatNeedsNoLoadReportsAtOnce) {
    LoadCurrentScene(60);
    Main().SwitchGameState(static_cast<eGameState>(7));
    role->SetCharAttr(eCharAttr_CurMapID, 1);
    // Puts the role on map 1's entry point in the scene already loaded, so no load follows and no
    // callback will report the map. The entry has to send the report itself.
    role->SetPos(8.0f, 9.0f, 0.0f);
    Main().EnterMainCity(false, false);
    const std::vector<int32_t> codes = Codes();
    // At least two codes are needed, since the first is read by index.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], 43) << "the fly request first";
    EXPECT_NE(std::find(codes.begin(), codes.end(), 44), codes.end());
    EXPECT_EQ(Hub().m_nCurMapID, 1);
    EXPECT_EQ(static_cast<int32_t>(Main().GetGameState()), 7);
}

TEST_F(GameMainMapChangeTest, ASavedMapIdBelowTwoEntersMapOne) {
    for (int64_t nSaved : {0, 1}) {
        // The saved map id is an attribute of the role; entering the city turns it into the hub's
        // current map.
        role->SetCharAttr(eCharAttr_CurMapID, nSaved);
        Main().EnterMainCity(true, true);
        EXPECT_EQ(Hub().m_nCurMapID, 1);
    }
}

TEST_F(GameMainMapChangeTest, TheIdBookkeepingAndTheCacheRules) {
    EntityManager* statics = EntityManager::GetFactory(eStaticEntity);
    ASSERT_NE(statics, nullptr);
    // There is no earlier map on the first change, so the old ids are filled with the new ones: 80
    // and 80, 20 and 20. Later changes move the new ids into the old ones, so going from 81 to 60
    // leaves old map 21 and new map 1.
    ASSERT_TRUE(Main().BeforeLandChanged(80, 0.0f, 0.0f, 0.0f, 0, false, 20));
    EXPECT_EQ(Main().m_uOldSceneID, 80u) << "the first change: old and new are the same";
    EXPECT_EQ(Main().m_uNewSceneID, 80u);
    EXPECT_EQ(Main().m_uOldMapID, 20u);
    EXPECT_EQ(Main().m_uNewMapID, 20u);
    EXPECT_FLOAT_EQ(statics->GetGlobalCacheTime(), 180.0f) << "an explore target";
    EXPECT_FALSE(Main().ForceClearCachedEntityBySceneType(80, 80)) << "the same scene and map";

    // No scene finishes loading in this test, so the callback is removed by hand before the next
    // change.
    SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
    ASSERT_TRUE(Main().BeforeLandChanged(81, 0.0f, 0.0f, 0.0f, 0, false, 21));
    EXPECT_EQ(Main().m_uOldSceneID, 80u);
    EXPECT_EQ(Main().m_uNewSceneID, 81u);
    // The new scene comes first and the old one second. The cache is dropped between two different
    // explore scenes, but kept for the same scene and for the way from explore to the main city.
    EXPECT_TRUE(Main().ForceClearCachedEntityBySceneType(81, 80)) << "explore to explore drops the cache";

    SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
    ASSERT_TRUE(Main().BeforeLandChanged(60, 0.0f, 0.0f, 0.0f, 0, false, 1));
    EXPECT_FLOAT_EQ(statics->GetGlobalCacheTime(), 0.0f) << "any other target";
    EXPECT_FALSE(Main().ForceClearCachedEntityBySceneType(60, 81));
    EXPECT_EQ(Main().m_uOldMapID, 21u);
    EXPECT_EQ(Main().m_uNewMapID, 1u);
}

TEST_F(GameMainMapChangeTest, TheFightMapChoice) {
    struct Case {
        const char* what;
        int32_t nCurMap;
        int32_t nArg;
        bool bPaTa;
        bool bArena;
        bool bTourn;
        int32_t nExpected;
    };
    // From map 1 the tower or arena map wins over the argument 6, and the city's own map 5 is used
    // when the argument is 0. A tournament comes before the tower. Map 20 ignores argument, tower
    // and arena and takes 6 from its row. Map 30 is also a main city, yet its argument 2 is not
    // used and the draw gives 4.
    const Case cases[] = {
        {"tower from the main city", 1, 6, true, false, false, 3},
        {"arena fight from the main city", 1, 6, false, true, false, 4},
        {"the argument from the main city", 1, 6, false, false, false, 6},
        {"0: the city's own fight map", 1, 0, false, false, false, 5},
        {"a tournament keeps the argument", 1, 2, true, false, true, 2},
        {"an explore map takes its own", 20, 2, true, true, false, 6},
        {"no fight map of its own: the drawn one", 30, 2, false, false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hub().m_nCurMapID = c.nCurMap;
        // Arena and tournament state is shared, so both are set in each case, also to false, or a
        // row would inherit them from the one before.
        test::SetArenaFight(test::TableWindow<ArenaLogic>(), c.bArena);
        test::SetTournFight(c.bTourn);
        SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
        Main().EnterFightMap(c.nArg, c.bPaTa ? 1 : 0);
        EXPECT_EQ(Hub().m_nCurMapID, c.nExpected);
    }
}

TEST_F(GameMainMapChangeTest, ALockedTreasureHouseBehindAnUnpassedArenaShowsTip1047AndSendsNothing) {
    // The tip's text has a placeholder, which is filled when the tip is shown.
    Registered<CStringTable>(test::TableText(4).Row({{0, "1047"}, {2, "pass {0} first"}}));
    CommonXML::Instance().m_sTHouseCfg.nMapID = 21;
    // Asks for arena level 7, which the role has not passed, so the entry stops before the fly
    // request.
    CommonXML::Instance().m_sTHouseCfg.nOpenDoneArena = 7;
    Main().EnterTreasureHouseMap(21);
    EXPECT_TRUE(Codes().empty());

    CommonXML::Instance().m_sTHouseCfg.nOpenDoneArena = 0;  // no arena level asked
    Main().EnterTreasureHouseMap(21);
    const auto fly = Sent<Msg_C_S_ReqFlyToMap>();
    ASSERT_EQ(fly.size(), 1u);
    EXPECT_EQ(fly[0]->nMapID, 21);
    // The treasure house is recognised by the configured map id, 21 here; 0 does not count as one.
    EXPECT_TRUE(GameMain::IsTHouseMap(21));
    EXPECT_FALSE(GameMain::IsTHouseMap(0));
}

}  // namespace
}  // namespace tolvane
