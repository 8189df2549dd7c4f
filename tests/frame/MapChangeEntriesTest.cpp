/*
 * Drives the ways into a map (entering the city or an adventure map, a change by message, a
 * finished load) and the work around them, such as cuts, ambient light, equipment and the exit
 * save. The fixture loads a small world of four maps and their scenes, and each test puts the hub,
 * the role and the game state into a starting position, calls one GameMain or GameFrame entry and
 * checks what changed. Much of that state sits in singletons and statics, so tests set the values
 * they depend on and put some of them back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WorldMapFixture.h"
#include "account/LoginNet.h"
#include "battle/DoneBattleLogic.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/RWCharData.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeData.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameFrame.h"
#include "frame/GameMain.h"
#include "messages/TravelRequests.h"
#include "messages/enumPartId.h"
#include "platform/Light.h"
#include "platform/RenderSettings.h"
#include "platform/Storage.h"
#include "scene/EntityManager.h"
#include "scene/Scene.h"
#include "scripted/CutSceneMgr.h"
#include "settings/CommonXML.h"
#include "tables/CSceneMapPointTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TempFolder.h"
#include "testsupport/WindowTable.h"
#include "ui/UIUpdate.h"
#include "ui/UiDriver.h"
#include "world/AutoSceneData.h"
#include "world/GameMonsterMgr.h"
#include "world/GameSkillMgr.h"
#include "world/Window.h"

namespace tolvane {
namespace {

// A main role that records the equipment models it is dressed in.
class DressedRole final : public CMainRole {
public:
    // Only records the call and does not pass it on to the base class, so no model is really put
    // on. Each entry holds the part, the model and the reserved value, in that order.
    void ChangeEquip(int32_t nPart, int32_t nModelResId, int32_t nReserved, Entity* pEntity) override {
        (void)pEntity;
        calls.push_back({nPart, nModelResId, nReserved});
    }
    std::vector<std::vector<int32_t>> calls;
};

class MapChangeEntriesTest : public test::WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        test::MakeWindowTable();
        // The map rows below refer to these scene ids: city 1 uses scene 60, fight map 2 uses 70,
        // explore map 20 uses 80 and explore map 24 uses 84. Tests that check a scene id rely on
        // these pairs, for example map 20 giving scene 80.
        LoadScenes({{60, false}, {70, false}, {80, false}, {84, true}});
        LoadWorld({{1, Kind::MainCity, 60, 8.0f, 9.0f, 2},
                   {2, Kind::Fight, 70, 1.0f, 1.0f},
                   {20, Kind::Explore, 80, 3.0f, 4.0f, 0, false, 3.0f, 10.0f},
                   {24, Kind::Explore, 84, 3.0f, 4.0f}});
        EntityManager::Init();
    }
    static GameMain& Main() { return GameMain::GetInstance(); }
    // Writes straight into the saved record, not to the role's live position. The second map
    // coordinate goes into z, and y stays 0.
    void SaveExplorePos(float x, float z) { role->GetBaseInfo()->m_vecPos = {x, 0.0f, z}; }
    static void LoadScene(uint32_t uSceneID) {
        // Each update passes the load timeout as its elapsed time, so the load does not have to
        // wait for real time, and four updates bound the loop. The assertion ends only this
        // helper; the calling test runs on.
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.GoScene(uSceneID, std::make_shared<LoadProcessInfo>(), 0);
        for (int i = 0; i < 4 && !scenes.IsLoaded(); ++i) scenes.SingletonUpdate(0.0f, Scene::kLoadTimeOut);
        ASSERT_EQ(scenes.GetCurSceneID(), uSceneID);
    }
};

TEST_F(MapChangeEntriesTest, ALoadedExploreMapFacesTheBornDirectionAndBuildsTheMinimapBorder) {
    // The minimap as the UI template builds it: its border's dot template
    // is shown until a border is laid out.
    Hub().m_pAllUIDefines.reset();
    UiDriver driver;
    driver.StartUI();
    const auto dot = driver.Find("BigMinimap/Sprite_Line");
    ASSERT_NE(dot, nullptr);
    Hub().m_nCurMapID = 20;
    // The direction is the second point minus the born point: (3, 10) - (3, 4) = (0, 6), which has
    // unit length as (0, 1). Turning the forward vector by the role's rotation must therefore give
    // back +z.
    Main().SendMapLoaded(false);
    // Born (3, 4) towards (3, 10): straight along +z.
    const platform::Vector3 facing = role->GetRotate() * platform::Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(facing.x, 0.0f, 1e-4f);
    EXPECT_NEAR(facing.z, 1.0f, 1e-4f);
    EXPECT_FALSE(dot->activeSelf()) << "the border was laid out";

    // The dot is switched on again by hand, so that a second layout would show by hiding it. Map 1
    // is the main city and must leave it alone.
    dot->SetActive(true);
    Hub().m_nCurMapID = 1;
    Main().SendMapLoaded(false);
    EXPECT_TRUE(dot->activeSelf()) << "only explore maps have the border";
}

TEST_F(MapChangeEntriesTest, AnExplorePositionFiveUnitsFromTheBornPointMarksTheFirstMove) {
    struct Case {
        float fX;
        bool bFirstMove;
    };
    // The born point of map 20 is (3, 4) and z is equal, so the distance is the difference in x:
    // 8.0 - 3 = 5 counts as moved, 7.9 - 3 = 4.9 does not. The limit itself is included.
    for (const Case c : {Case{8.0f, true}, Case{7.9f, false}}) {
        SCOPED_TRACE(c.fX);
        // Cleared in each pass, otherwise the true left by the first case would hide a wrong
        // result in the second.
        role->SetIsFristMoveing(false);
        role->SetCharAttr(eCharAttr_CurMapID, 20);
        SaveExplorePos(c.fX, 4.0f);
        SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
        Main().EnterMainCity(false, true);
        EXPECT_EQ(role->IsFristMoveing(), c.bFirstMove);
        EXPECT_EQ(Main().GetGameState(), eGameState::eLoading);
        EXPECT_EQ(BigMapData::GetInstance().m_nCurSelWorldMapID, 20);
    }
}

TEST_F(MapChangeEntriesTest, AGeneratedMapWithAStaleLayoutAndALostPositionAsksToGoHome) {
    role->SetCharAttr(eCharAttr_CurMapID, 24);
    AutoSceneDataInfo* record = role->GetCharInfo().m_autoSceneinfo;
    ASSERT_NE(record, nullptr);
    auto stale = std::make_shared<AutoSceneData>();
    // The key and the map id inside the layout disagree on purpose; that mismatch is what makes
    // the entry drop it.
    stale->m_nMapID = 20;  // kept under map 24 but laid out for map 20
    AutoSceneDataInfo::AllAutoSceneData().Set(24, stale);
    SaveExplorePos(0.0f, 0.0f);
    // A known state is set before the call, so the later check for 7 proves that the entry did not
    // start a load. The log capture begins after this switch and holds only what the entry writes.
    Main().SwitchGameState(static_cast<eGameState>(7));
    test::CapturedLog log;

    Main().EnterMainCity(false, false);
    EXPECT_EQ(record->CurAutoSceneData, nullptr) << "the layout of another map is dropped";
    EXPECT_TRUE(UIUpdate::Instance().m_bNowSave) << "and the drop is saved at once";
    EXPECT_TRUE(log.Contains("当前探索地图保存的坐标位置不对！ID=24"));
    const auto home = Sent<Msg_C_S_ReturnMainCity>();
    ASSERT_EQ(home.size(), 1u);
    EXPECT_FALSE(home[0]->bDie);
    EXPECT_FALSE(home[0]->bUseSilver);
    // Of the four flags only the stuck one is set, which tells this return apart from one after a
    // death, one paid with silver or one through ads.
    EXPECT_TRUE(home[0]->bStuck);
    EXPECT_FALSE(home[0]->bAds);
    EXPECT_TRUE(role->IsFlyMap());
    EXPECT_EQ(static_cast<int32_t>(Main().GetGameState()), 7) << "no change: the server answers the return";
    EXPECT_EQ(BigMapData::GetInstance().m_nCurSelWorldMapID, -1) << "the entry ended before choosing the map";
}

TEST_F(MapChangeEntriesTest, TheEndCutsLoadOnlyForAMapPointWithoutACutOfItsOwn) {
    // Point 5 has no cut after its fight and point 6 names its own, so the two rows cover both
    // branches of PreLoadCut.
    test::TableText points(40);
    points.Row({{CSceneMapPointTable::eSce_ID, "5"}});
    points.Row({{CSceneMapPointTable::eSce_ID, "6"}, {CSceneMapPointTable::eSce_CutAfterFight, "own_cut"}});
    Registered<CSceneMapPointTable>(points);
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();

    Hub().CurSceneMapPointID = 6;
    Main().PreLoadCut(70);
    EXPECT_TRUE(test::TableWindow<DoneBattleLogic>().PlayEndCut);
    EXPECT_TRUE(cuts.LoadedCuts().empty());

    // Scene 80 has to be the current scene before the cuts are loaded, because the map change at
    // the end drops the cuts that carry the number of the scene being left.
    LoadScene(80);
    Hub().CurSceneMapPointID = 5;
    Main().PreLoadCut(80);
    // The comparison covers the order as well: the right cut is loaded before the left one.
    EXPECT_EQ(cuts.LoadedCuts(),
              (std::vector<std::string>{"CutScene_80_endEffect_right", "CutScene_80_endEffect_left"}));
    // A change of map destroys the cuts named after the scene being left.
    Main().ChangeLand(70, 1.0f, 1.0f, 0.0f, 0, false, true, false, 2, 1, 0.0f);
    EXPECT_TRUE(cuts.LoadedCuts().empty());
}

TEST_F(MapChangeEntriesTest, AnAdventureMapBecomesCurrentAndLoadsFromTheHubsMap) {
    // The hub starts on another map, so the 20 checked below can only come from the call.
    Hub().m_nCurMapID = 1;
    Main().EnterAdventureMap(20);
    EXPECT_EQ(Hub().m_nCurMapID, 20);
    EXPECT_TRUE(MainProbeData::GetInstance().m_bCanShowTips);
    EXPECT_EQ(Main().GetGameState(), eGameState::eLoading);
    EXPECT_EQ(Main().m_uNewSceneID, 80u);
    EXPECT_FLOAT_EQ(role->GetPos().x, 3.0f) << "entered at the born point";

    // The flag is lowered again because the successful entry raised it; 999 is not among the
    // fixture's maps, so it has to stay down.
    MainProbeData::GetInstance().m_bCanShowTips = false;
    Main().EnterAdventureMap(999);
    EXPECT_FALSE(MainProbeData::GetInstance().m_bCanShowTips) << "no row: nothing";
}

TEST_F(MapChangeEntriesTest, AChangeByMessageGoesToTheServerTileTimesTwo) {
    Main().SwitchGameState(static_cast<eGameState>(7));  // a roaming state lets the change through
    Main().ChangeLandByMsg(80, 5, 7);
    EXPECT_EQ(Main().GetChangeLandInfo().m_uSceneID, 80u);
    // Tile (5, 7) becomes position (10, 14), and the tile's second coordinate ends up in the
    // role's z.
    EXPECT_EQ(Main().GetChangeLandInfo().m_x, 10);
    EXPECT_EQ(Main().GetChangeLandInfo().m_y, 14);
    EXPECT_FLOAT_EQ(role->GetPos().x, 10.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 14.0f);
}

TEST_F(MapChangeEntriesTest, TheMainLightSavesTheAmbientOnceAndGivesItBackOffTheCity) {
    auto lightObject = platform::GameObject::Create("MainLight");
    auto& light = lightObject->AddComponent<platform::Light>();
    platform::RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1.0f};
    Main().SetMainLight(true);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.r, 0.3f) << "nothing without the main light";

    GlobleConfig::s_MainLight = platform::LightHandle(light);
    Main().SetMainLight(true);
    // The repeated call is the point of the test: by now the ambient is white, and saving it again
    // would replace the remembered 0.3 with 1.0.
    Main().SetMainLight(true);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.r, 1.0f);
    EXPECT_FLOAT_EQ(Main().m_ambientLight.r, 0.3f) << "saved once, not overwritten by the white";

    LoadScene(80);
    Hub().m_nCurMapID = 20;
    Main().SetMainLight(false);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.r, 0.3f);
    // The handle outlives the test while the light belongs to a local object, so it is cleared
    // before that object goes away.
    GlobleConfig::s_MainLight = platform::LightHandle();
}

TEST_F(MapChangeEntriesTest, TheLocalSetUpMakesTheRoleItsSkillBarAndATestMonster) {
    // SetPlayerInfo keeps a role that already exists, so the fixture's role is dropped first. The
    // log switch is lowered for the same purpose: a true afterwards must come from the call.
    GameMain::m_GameMainPlayer.reset();
    GlobleConfig::m_bLogState = false;
    Main().SetPlayerInfo();
    EXPECT_TRUE(GlobleConfig::m_bLogState) << "the start-up record's switch";
    ASSERT_NE(GameMain::m_GameMainPlayer, nullptr);
    const std::vector<uint32_t> skills = GameSkillMgr::GetInstance().getAllSkills();
    ASSERT_EQ(skills.size(), 9u);
    // 600001 does not fit the bar's 16-bit id: it wraps to 600001 - 9 × 65536.
    EXPECT_NE(std::find(skills.begin(), skills.end(), 10177u), skills.end());
    EXPECT_NE(GameMonsterMgr::GetInstance().Get(2), nullptr);

    const auto first = GameMain::m_GameMainPlayer;
    Main().SetPlayerInfo();
    EXPECT_EQ(GameMain::m_GameMainPlayer, first) << "a second call keeps the role";
}

TEST_F(MapChangeEntriesTest, TheTreasureHouseDressesTheRoleInTheTreasureWeapon) {
    auto dressed = std::make_shared<DressedRole>();
    GameMain::m_GameMainPlayer = dressed;
    CommonXML::Instance().m_sTHouseCfg.nMapID = 20;
    Hub().SetCurMapID(20);
    Main().CheckMainRoleEquipModel();
    // Being on the configured map is not enough; without a treasure model the call leaves the role
    // as it is.
    EXPECT_TRUE(dressed->calls.empty()) << "no treasure model configured";

    CommonXML::Instance().m_sTHouseCfg.m_nTreasureResID = 77;
    Main().CheckMainRoleEquipModel();
    EXPECT_EQ(dressed->calls, (std::vector<std::vector<int32_t>>{{eWeaponItemPart, 77, -1}}));

    Hub().SetCurMapID(1);  // elsewhere, without a main hero: nothing to restore
    Main().CheckMainRoleEquipModel();
    // The count stays at the one call made on map 20, so nothing was dressed on map 1.
    EXPECT_EQ(dressed->calls.size(), 1u);
    GameMain::m_GameMainPlayer = role;
}

TEST_F(MapChangeEntriesTest, QuitStoresWhereTheRoleStandsBeforeTheExitSave) {
    test::TempFolder folder;
    // The data path is global, so it is kept and put back at the end. Inside the test the save
    // goes to a temporary folder, and the reader and writer is reset after the path has changed.
    const std::filesystem::path saved = platform::GetPersistentDataPath();
    platform::SetPersistentDataPath(folder.Path());
    RWCharData::ResetInstance();
    LoginNet::GetInstance().m_bDataLoaded = true;
    struct Case {
        int32_t nMapID;
        int64_t nCurMapAfter;
        platform::Vector3 posAfter;
    };
    // On explore map 20 the role's own place is kept; on fight map 2 the
    // last flight's map and place, and the current map id stays.
    const Case cases[] = {{20, 20, {5.0f, 0.0f, 6.0f}}, {2, 24, {3.0f, 0.0f, 4.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMapID);
        // Map 24 differs from both hub maps. The first case must replace it with 20, while the
        // second must leave it, so each outcome can be told apart.
        role->SetCharAttr(eCharAttr_CurMapID, 24);
        Hub().SetCurMapID(c.nMapID);
        Hub().m_nLastFlyMapID = 20;
        Hub().m_vLastFlyPos = {3.0f, 0.0f, 4.0f};
        // The second argument lands in z and the third in y: SetPos(5, 6, 0) is read back as (5,
        // 0, 6).
        role->SetPos(5.0f, 6.0f, 0.0f);
        GameFrame::GetInstance().SendExitMsg();

        // Reading into a fresh record checks what reached the disk, not what is still in memory.
        CharInfo reread;
        ASSERT_TRUE(RWCharData::GetInstance().ReadCharData(reread));
        EXPECT_EQ(reread.m_baseinfo->m_cCharAttr.GetCharAttr(eCharAttr_CurMapID), c.nCurMapAfter);
        EXPECT_EQ(reread.m_baseinfo->m_vecPos, c.posAfter);
    }
    // This step depends on the loop's last case, which left (3, 0, 4) in the save. With map 0 the
    // role's place (9, 0, 9) must not replace it.
    Hub().SetCurMapID(0);
    role->SetPos(9.0f, 9.0f, 0.0f);
    GameFrame::GetInstance().SendExitMsg();
    CharInfo reread;
    ASSERT_TRUE(RWCharData::GetInstance().ReadCharData(reread));
    EXPECT_EQ(reread.m_baseinfo->m_vecPos, (platform::Vector3{3.0f, 0.0f, 4.0f})) << "no map, no place stored";
    platform::SetPersistentDataPath(saved);
}

}  // namespace
}  // namespace tolvane
