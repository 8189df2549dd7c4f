/*
 * Checks how the big minimap places, names, hides and rebuilds its markers, and how the window
 * switches between its small and big layouts. SetUp registers a table map and a generated map,
 * fixes the scene rectangle and gives the role a record for the table map, all before a test opens
 * the window. A test then changes shared state, such as the hub's current map, the role's
 * position, the map record or a server message, and reads the result back from widgets. Markers
 * are found by the id of their point or role. Expected positions come from scaling the scene to a
 * picture 2048 units wide, centred on 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/WarOfFogDataInfo.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "platform/Camera.h"
#include "platform/CameraViews.h"
#include "platform/UIWidgets.h"
#include "scene/SceneManager.h"
#include "tables/CMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "world/GameLogicManager.h"
#include "world/SceneItemPoint.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

constexpr int32_t kTableMap = 20;  // points from the map-point table, scene 200
constexpr int32_t kGenMap = 21;    // a generated map, scene 210
constexpr uint32_t kTableScene = 200;
constexpr uint32_t kGenScene = 210;

class BigMinimapTest : public test::ExplorationTest {
protected:
    // The base SetUp comes first because it creates the role and starts the UI that the rest
    // relies on. The starting map is kTableMap; a test for the generated map changes m_nCurMapID
    // before it opens the window.
    void SetUp() override {
        ExplorationTest::SetUp();
        auto camera = std::make_shared<platform::Camera>();
        camera->orthographicSize = 1.0f;
        platform::UICamera::SetCurrent(camera);
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.InitModule();
        for (const auto& [uScene, bGenerated] : {std::pair{kTableScene, false}, std::pair{kGenScene, true}}) {
            SceneData data;
            data.nMapID = uScene;
            data.strName = "s" + std::to_string(uScene);
            data.m_bAutoGenerateMap = bGenerated;
            scenes.FillSceneData(data);
        }
        using W = CWorldMapCfgTable;
        // Map ids and scene ids differ (20 and 200, 21 and 210), and these rows join them: the hub
        // is set by map id, while the map points below name their scene id.
        Registered<W>(TableText(56)
                          .Row({{W::eWor_MapId, std::to_string(kTableMap)},
                                {W::eWor_SceneID, std::to_string(kTableScene)},
                                {W::eWor_MapName, "Pine Ridge"},
                                {W::eWor_FightBack, "1"}})
                          .Row({{W::eWor_MapId, std::to_string(kGenMap)},
                                {W::eWor_SceneID, std::to_string(kGenScene)},
                                {W::eWor_FightBack, "1"}}));
        using P = CMapPointTable;
        // 301 sits at the scene's centre. 302 is at x -90, 40 units left of the scene's edge at
        // -50, to test a point outside the picture. The row's Y is measured along the scene's z.
        Registered<P>(TableText(P::eMap_LeaveTalkID + 1)
                          .Row({{P::eMap_ID, "301"},
                                {P::eMap_SceneID, std::to_string(kTableScene)},
                                {P::eMap_MatchType, "Monster"},
                                {P::eMap_X, "50"},
                                {P::eMap_Y, "70"}})
                          .Row({{P::eMap_ID, "302"},
                                {P::eMap_SceneID, std::to_string(kTableScene)},
                                {P::eMap_MatchType, "BOSS"},
                                {P::eMap_X, "-90"},
                                {P::eMap_Y, "70"}}));
        // A scene of 200 by 100 world units from (-50, 20).
        auto& rect = *Hub().m_curAdjustSceneInfo;
        // The centre follows as -50 + 200 / 2 = 50 in x and 20 + 100 / 2 = 70 in z, so a point at
        // (50, 70) belongs at (0, 0) on the picture.
        rect.m_vecSceneMin = {-50.0f, 0.0f, 20.0f};
        rect.m_vecSceneSize = {200.0f, 10.0f, 100.0f};
        Hub().m_nCurMapID = kTableMap;
        auto record = std::make_shared<CMapInfo>();
        record->m_ustMapID = kTableMap;
        record->m_nMaxCount = 10;
        // The tests that mark points as done fetch this record again through GetMapInfoByID.
        role->UpdateMapInfo(kTableMap, record, true);
    }

    static BigMinimapLogic& Minimap() { return *Window<BigMinimapLogic>(); }
    bool Active(const std::string& widget) { return driver.IsActive("BigMinimap/" + widget); }
    // Null when there is no such widget, which is how a test proves that a marker has not been
    // built yet.
    std::shared_ptr<platform::GameObject> Find(const std::string& widget) {
        return driver.Find("BigMinimap/" + widget);
    }
};

TEST_F(BigMinimapTest, TheMarkersStandWhereTheirPointsAreOnThePicture) {
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    const auto centre = Find("Sprite_BigMinimap/301");
    const auto left = Find("Sprite_BigMinimap/302");
    ASSERT_TRUE(centre && left);
    EXPECT_FLOAT_EQ(centre->transform().position.x, 0.0f);
    EXPECT_FLOAT_EQ(centre->transform().position.y, 0.0f);
    // One world unit is 2048 / 200 = 10.24 on the picture, so x -90 would land at (-90 - 50) *
    // 10.24 = -1433.6. The marker is held at the picture's left edge, -1024, instead.
    EXPECT_FLOAT_EQ(left->transform().position.x, -1024.0f) << "left of the scene";
    // The sprite name follows the match type of the row: Monster gives 16, BOSS gives 8.
    EXPECT_EQ(driver.SpriteName("BigMinimap/301/Sprite"), "16");
    EXPECT_EQ(driver.SpriteName("BigMinimap/302/Sprite"), "8");
    EXPECT_EQ(driver.LabelText("BigMinimap/Label_MapName"), "Pine Ridge");
}

TEST_F(BigMinimapTest, AnNpcTheServerPlacesOnAGeneratedMapGetsItsMarker) {
    ASSERT_TRUE(Connected());
    Hub().m_nCurMapID = kGenMap;
    role->SetIsOpenDuBoNPC(true);
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    EXPECT_FALSE(Find("610")) << "not placed yet";
    // The text carries two ids: 7 is the key under which the hub keeps the point, and 610 is the
    // name of its marker.
    ServerSendsText(1251, R"({"1PT":{"1PX":"10","3PZ":"30","4TX":"7","5TE":"6","7ID":"610"}})");
    // Without the fence the checks below could run before the message has been handled.
    ASSERT_TRUE(Fence());
    ASSERT_TRUE(Hub().GetScenePoint(7)) << "the point joins the map";
    const auto marker = Find("610");
    ASSERT_TRUE(marker) << "the big minimap was rebuilt with it";
    EXPECT_TRUE(marker->activeInHierarchy());
}

TEST_F(BigMinimapTest, TheRoleMarkerFollowsTheRoleWhileTheMapShows) {
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    const auto marker = Find("Sprite_BigMinimap/" + std::to_string(role->OnlyID()));
    ASSERT_TRUE(marker);
    role->SetPos(platform::Vector3{50.0f, 0.0f, 70.0f});  // the scene's centre
    // Both times are zero, so the marker's new place can only come from the role's position.
    role->Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(marker->transform().position.x, 0.0f);
    EXPECT_FLOAT_EQ(marker->transform().position.y, 0.0f);
    // (-50 - 50) * 10.24 = -1024, exactly the edge, so no clamping is involved here.
    role->SetPos(platform::Vector3{-50.0f, 0.0f, 70.0f});  // its left edge
    role->Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(marker->transform().position.x, -1024.0f);

    ASSERT_TRUE(driver.Close(BigMinimapLogic::kWindowID));
    // Back at the centre the marker would read 0 if it were still followed. Staying at -1024
    // proves that a closed window is not updated.
    role->SetPos(platform::Vector3{50.0f, 0.0f, 70.0f});
    role->Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(marker->transform().position.x, -1024.0f) << "a hidden map is left as it was";
}

TEST_F(BigMinimapTest, TheBigMapSitsByTheUiCameraAndTheSmallMapByItsView) {
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    ASSERT_TRUE(driver.Click("BigMinimap/Button_Minimap"));
    EXPECT_TRUE(Minimap().IsShowBigMap());
    // Both layouts move this same parent, so it is fetched once and read again after the switch
    // back.
    const auto parent = Find("MapView");  // the scroll view's parent
    EXPECT_FLOAT_EQ(parent->transform().position.x, -360.0f);
    EXPECT_FLOAT_EQ(parent->transform().position.y, -640.0f);
    EXPECT_FLOAT_EQ(Find("Button_Close")->transform().position.x, -60.0f);
    EXPECT_TRUE(Active("Button_Close"));
    EXPECT_FALSE(Active("Button_Minimap"));
    EXPECT_TRUE(Active("Label_BigMapName"));

    // The small map's view, as the panel of the template gives it.
    Minimap().m_vecRect = {300.0f, 200.0f};
    // The view size has to be set before this click, because going back to the small map lays it
    // out from m_vecRect: the clip region's width and height become 300 and 200.
    ASSERT_TRUE(driver.Click("BigMinimap/Button_Close"));
    EXPECT_FALSE(Minimap().IsShowBigMap());
    EXPECT_FLOAT_EQ(parent->transform().position.x, -170.0f);
    EXPECT_FLOAT_EQ(parent->transform().position.y, -164.0f);
    const auto* panel = Find("ScrollView_BigMinimap")->GetComponent<platform::UIPanel>();
    EXPECT_FLOAT_EQ(panel->baseClipRegion.z, 300.0f);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, 200.0f);
}

TEST_F(BigMinimapTest, TheBigMapKeepsTheRoleInsideThePicture) {
    auto* picture = Find("Sprite_BigMinimap")->GetComponent<platform::UISprite>();
    picture->width = 2048;
    picture->height = 2048;
    auto* bg = Find("Sprite_BigMapBg")->GetComponent<platform::UISprite>();
    // The clip is 70 narrower than the background: 670 - 70 = 600, which is checked below.
    bg->width = 670;  // a 600-wide panel
    bg->height = 640;
    // The scene ends at x 150, so 400 asks for more scrolling than the picture has room for.
    role->SetPos(platform::Vector3{400.0f, 0.0f, 70.0f});  // the picture's right edge
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    ASSERT_TRUE(driver.Click("BigMinimap/Button_Minimap"));
    Minimap().AdJustMainRolePos();
    const auto* panel = Find("ScrollView_BigMinimap")->GetComponent<platform::UIPanel>();
    EXPECT_FLOAT_EQ(panel->baseClipRegion.z, 600.0f);
    // Scrolling stops at a limit: the offset 212 plus half of the 600-wide clip is 512. The far
    // left gives the same limit with the sign turned.
    EXPECT_FLOAT_EQ(panel->clipOffset.x, 212.0f);
    role->SetPos(platform::Vector3{-400.0f, 0.0f, 70.0f});
    Minimap().AdJustMainRolePos();
    EXPECT_FLOAT_EQ(panel->clipOffset.x, -212.0f);
}

TEST_F(BigMinimapTest, GeneratedMapPointsTakeTheirSpriteByKind) {
    Hub().m_nCurMapID = kGenMap;
    auto& points = *Hub().m_DicSceneItemPoint;
    auto born = std::make_shared<SceneItemPoint>();
    born->m_type = eMatchType_BornPoint;
    born->m_iID = 5;
    points.Add(1, born);
    auto pick = std::make_shared<SceneItemPoint>();
    pick->m_type = eMatchType_PickItem;
    pick->m_iID = 70000;
    points.Add(2, pick);
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    // 70000 does not fit in 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(driver.SpriteName("BigMinimap/70000/Sprite"), "4464") << "the id's low 16 bits";
    EXPECT_EQ(driver.SpriteName("BigMinimap/5/Sprite"), "0") << "the template's sprite";
    // The born point has no sprite chosen for its kind, so it keeps the template's and leaves this
    // line in the log.
    EXPECT_TRUE(log.Contains("错误的MapPoint类型!"));
}

TEST_F(BigMinimapTest, ADonePointsMarkerHidesAndStaysAwayAfterARebuild) {
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    ASSERT_TRUE(Active("Sprite_BigMinimap/301"));
    // No frame is run before the next check, so the call itself has to reach the open window.
    role->GetMapInfoByID(kTableMap)->Done(301, true);
    EXPECT_FALSE(Active("Sprite_BigMinimap/301")) << "at once";
    // The rebuild must take the done state from the record, or 301 would come back.
    Minimap().InitWeightInfo();
    EXPECT_FALSE(Active("Sprite_BigMinimap/301"));
    EXPECT_TRUE(Active("Sprite_BigMinimap/302"));
}

// A used altar counts nothing towards the exploration but loses its marker
// all the same.
TEST_F(BigMinimapTest, AnUsedPointThatCountsNothingStillLosesItsMarker) {
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    ASSERT_TRUE(Active("Sprite_BigMinimap/302"));
    CMapInfo& record = *role->GetMapInfoByID(kTableMap);
    const int32_t nDone = record.DoneCount();
    // With false the point is not counted, so DoneCount and IsDone stay as they were although the
    // marker goes. Whether a marker is hidden can therefore not be told from IsDone alone.
    record.Done(302, false);
    EXPECT_FALSE(Active("Sprite_BigMinimap/302"));
    EXPECT_TRUE(Active("Sprite_BigMinimap/301"));
    EXPECT_EQ(record.DoneCount(), nDone);
    EXPECT_FALSE(record.IsDone(302));
}

TEST_F(BigMinimapTest, TheBigMapHidesTheHeadUpDisplayInTheFieldAndClosingBringsItBack) {
    // The display has to be showing before the big map opens; otherwise finding it hidden later
    // would prove nothing.
    Main().SwitchGameState(eGameState::eProbe);
    ASSERT_TRUE(Window<MainProbeLogic>()->IsShow());
    ASSERT_TRUE(driver.Open(BigMinimapLogic::kWindowID));
    ASSERT_TRUE(driver.Click("BigMinimap/Button_Minimap"));
    EXPECT_FALSE(Window<MainProbeLogic>()->IsShow());
    ASSERT_TRUE(driver.Click("BigMinimap/Button_Close"));
    EXPECT_TRUE(Window<MainProbeLogic>()->IsShow());
}

}  // namespace
}  // namespace tolvane
