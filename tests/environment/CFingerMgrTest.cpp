/*
 * Checks how touches become actions: taps on the scene that walk the main role and show a marker,
 * and drags in the hero window that turn its portrait or page. A tap starts from a picked ground
 * point, is accepted or refused by game state and open windows, and then yields a move target at
 * the centre of a half-unit cell plus a marker effect. AimAt sets what the pointer hits, so it has
 * to come before Tap or a ray check. Blocked cells have their own fixture with a path grid, and
 * the drag test builds its window afresh for each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "PointerTestKit.h"
#include "creatures/CPhotoPlayer.h"
#include "environment/CFingerMgr.h"
#include "environment/TouchMove.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroDetailUI.h"
#include "frame/GameModules.h"
#include "platform/SceneObjects.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "scene/AStar.h"
#include "scene/EntityManager.h"
#include "scene/SceneManager.h"
#include "scene/TerrainBlocks.h"
#include "tables/AllTableDefines.h"
#include "tables/CEffectTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/CreatureTestKit.h"
#include "testsupport/game/ServerHero.h"
#include "ui/UILayout.h"
#include "ui/UiDriver.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GamePointMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The largest uint32_t stands for no marker in m_moveTargetShowID, so it must never be looked up
// as an effect.
constexpr uint32_t kNoMarker = std::numeric_limits<uint32_t>::max();

// The move marker's effect row, so that the marker can be made.
void MarkerEffectRow() {
    AllTableDefines::RegisteAllTables();
    // The row takes its id from the constant in CFingerMgr, so the two cannot drift apart.
    LoadIntoRegistered<CEffectTable>(TableText(9).Row(
        {{CEffectTable::eEff_ID, std::to_string(CFingerMgr::kMoveMarkerEffect)}, {CEffectTable::eEff_ResID, "7"}}));
    EntityManager::Init();
}

// The move marker the last tap showed, or none.
std::shared_ptr<EffectObject> Marker(const CFingerMgr& finger) {
    // The empty id is sorted out here, so a null result means either that no marker was shown or
    // that its effect is gone.
    if (finger.m_moveTargetShowID == kNoMarker) return nullptr;
    return GameEffectMgr::GetInstance().GetEffect(finger.m_moveTargetShowID);
}

// Starts each test in eProbe, a state in which taps move the role, with the marker's table row
// loaded. Tests of other states switch away from it themselves.
class CFingerMgrTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        test::MakeWindowTable();
        SceneManager::GetInstance();
        GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
        finger = &CFingerMgr::GetInstance();
        MarkerEffectRow();
    }
    // A release on the scene, as the pointer manager hands it on.
    void Tap() {
        // Press and release both report (0, 0). The place that is tapped comes from the AimAt call
        // before, not from these coordinates.
        GamePointMgr::GetInstance().InjectSceneMouseEvent(0.0f, 0.0f, eLeft, eMS_Down, Now(), 0.1f);
        GamePointMgr::GetInstance().InjectSceneMouseEvent(0.0f, 0.0f, eLeft, eMS_Up, Now(), 0.1f);
    }
    CFingerMgr* finger = nullptr;
};

TEST_F(CFingerMgrTest, ATapWalksToTheCentreOfTheTappedCell) {
    struct Case {
        float x;
        float target;
    };
    uint32_t uLastMarker = kNoMarker;
    // Cells are 0.5 wide and the target is the cell's centre: 3.9 / 0.5 cuts to cell 7, and 7 *
    // 0.5 + 0.25 = 3.75. The value 4.0 lies on a border and belongs to the upper cell 8, which
    // gives 4.25.
    for (const Case c : {Case{3.9f, 3.75f}, Case{4.0f, 4.25f}, Case{0.1f, 0.25f}}) {
        AimAt(c.x, 1.1f);
        Tap();
        EXPECT_FLOAT_EQ(finger->m_vMoveTarget.x, c.target) << c.x;
        // The target is a 2D point, so its y holds the world z: 1.1 lies in cell 2, whose centre
        // is 1.25.
        EXPECT_FLOAT_EQ(finger->m_vMoveTarget.y, 1.25f) << c.x;
        EXPECT_FLOAT_EQ(role->m_fMovePointX, c.target) << c.x;
        EXPECT_FLOAT_EQ(role->m_fMovePointZ, 1.25f) << c.x;
        // Every tap shows its own marker, on the picked ground, raised.
        const auto marker = Marker(*finger);
        ASSERT_NE(marker, nullptr) << c.x;
        EXPECT_NE(finger->m_moveTargetShowID, uLastMarker) << c.x;
        uLastMarker = finger->m_moveTargetShowID;
        // The marker stands at the exact point picked, not at the cell's centre the role walks to,
        // and 1.3 above the ground.
        EXPECT_NEAR(marker->GetPos().x, c.x, 1e-3f);
        EXPECT_NEAR(marker->GetPos().y, 1.3f, 1e-3f);
    }
}

TEST_F(CFingerMgrTest, TheRoamingStatesPickBeforeTheInputPumpAndOthersDoNot) {
    AimAt(2.0f, 3.0f);
    GameMain& game = GameMain::GetInstance();
    // The pick is made inside this call, so input handled later in the same frame already finds
    // the ground point under the pointer.
    game.SingletonBeforeUpdate(0.0f, 0.1f);
    ASSERT_NE(game.GetRayCheckResult(), nullptr);
    EXPECT_NEAR(game.m_curPickResult->CurPickPos.x, 2.0f, 1e-3f);
    EXPECT_NEAR(game.m_curPickResult->CurPickPos.z, 3.0f, 1e-3f);
    EXPECT_TRUE(role->IsClickMoveInvalid());
    // Picking switched off (a pinch): the pick is empty.
    game.CanProcessInput = false;
    game.ProcessRayCheck();
    EXPECT_EQ(game.GetRayCheckResult(), nullptr);
    // Picking is allowed again before the state changes, so the empty result below is due to eGame
    // alone. The pick was already empty at this point, so a null after the update means that none
    // was made.
    game.CanProcessInput = true;
    game.SwitchGameState(eGameState::eGame);
    AimAt(5.0f, 5.0f);
    game.SingletonBeforeUpdate(0.0f, 0.1f);
    EXPECT_EQ(game.GetRayCheckResult(), nullptr);
}

TEST_F(CFingerMgrTest, TheMainCityTakesTapsWithoutMovingAndRefusesHolds) {
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    AimAt(3.9f, 1.1f);
    // The update does not pick in eGame, so the ray check is run by hand. The tap then has a valid
    // ground point, and the role stands still because of the state, not for want of a target.
    GameMain::GetInstance().ProcessRayCheck();
    // True means that the tap was taken, not that it led to a walk; a hold is not even taken.
    EXPECT_TRUE(finger->CheckClick(0.0f, 0.0f));
    EXPECT_FALSE(finger->CheckClickHold(0.0f, 0.0f));
    EXPECT_FALSE(role->m_bNeedMove);
    EXPECT_EQ(finger->m_moveTargetShowID, kNoMarker);
}

TEST_F(CFingerMgrTest, OutsideTheExplorationStatesOrWhileTheMinimapIsOpenNoTapReachesTheWorld) {
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    EXPECT_FALSE(finger->CheckClick(0.0f, 0.0f));
    // Back in a state that accepts taps, so the refusal at the end of the test can only come from
    // the open map.
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    GameLogicManager::GetInstance().m_pAllUIDefines.reset();
    UiDriver driver;
    driver.StartUI();
    BigMinimapLogic* minimap = Window<BigMinimapLogic>();
    ASSERT_NE(minimap, nullptr);
    minimap->SetVisible(true);
    EXPECT_FALSE(finger->CanTouchUI(false)) << "the small map leaves touches to the world";
    // The button opens the large map. From then on CanTouchUI reports that the interface holds the
    // touch, and CheckClick refuses it.
    ASSERT_TRUE(driver.Click("BigMinimap/Button_Minimap"));
    EXPECT_TRUE(finger->CanTouchUI(false));
    EXPECT_FALSE(finger->CheckClick(0.0f, 0.0f));
}

TEST_F(CFingerMgrTest, AMissedTapDoesNothingInNormalModeAndTurnsAndMarksInTouchMode) {
    // Without colliders the pointer's ray hits nothing, which is what makes the tap a miss.
    platform::Physics::ClearColliders();
    // The height of 2 separates the role's level from the ground at 0: a marker placed from the
    // role ends at 3.3, one placed from the ground would end at 1.3.
    role->SetPos(platform::Vector3{0.0f, 2.0f, 0.0f});
    AimAt(5.0f, 0.0f);
    Tap();
    EXPECT_EQ(Marker(*finger), nullptr);
    EXPECT_FALSE(role->m_bNeedMove);

    // The same tap is repeated and only the operation mode differs, so the marker and the turn
    // come from touch mode. It still starts no walk.
    GlobleConfig::m_eVrelOperationMode = eVrelOperation_Touch;
    Tap();
    const auto marker = Marker(*finger);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(role->m_bNeedMove);
    EXPECT_TRUE(role->walks.empty());
    // On the pointer's ray at the role's height, then 1.3 above.
    EXPECT_NEAR(marker->GetPos().x, 5.0f, 1e-3f);
    EXPECT_NEAR(marker->GetPos().y, 2.0f + 1.3f, 1e-3f);
    EXPECT_NEAR(marker->GetRotation().eulerAngles().x, 45.0f, 1e-3f);
    // The role faces the tapped point (+x).
    EXPECT_NEAR((role->GetRotate() * platform::Vector3::forward).x, 1.0f, 1e-3f);
}

TEST_F(CFingerMgrTest, AScriptTapWalksWithoutAnyCheck) {
    // CheckClick refuses taps in eFight, so a walk here shows that the script call bypasses that
    // check. It also takes the ground position directly, without a pick.
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    finger->OnSingleTap_Lua(3.9f, -0.2f);
    EXPECT_FLOAT_EQ(finger->m_vMoveTarget.x, 3.75f);
    // -0.2 lies in cell 0 (cut toward zero).
    EXPECT_FLOAT_EQ(finger->m_vMoveTarget.y, 0.25f);
    // Rounding down would have put -0.2 in cell -1, with its centre at -0.25.
    EXPECT_TRUE(role->m_bNeedMove);
    EXPECT_NE(Marker(*finger), nullptr);
}

// Over a loaded scene with a path grid, so cells can be blocked.
class CFingerMgrBlockTest : public CreatureTest {};

TEST_F(CFingerMgrBlockTest, ATapOnABlockedCellWithinReachDoesNothingNotEvenTheMarker) {
    GlobleConfig::m_bInitCsvOk = GlobleConfig::m_bInitResOk = true;
    MarkerEffectRow();
    GameLogicManager::GetInstance().m_eMapShowType = eMapShowType::eMapType_Explore;
    auto role = InstallMainRole({4.0f, 0.0f, 1.0f});
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    // No pointer is simulated in this fixture, so the pick result is filled in by hand: a terrain
    // hit at (3.9, 1.1), close to the role at (4, 1).
    auto pick = std::make_shared<GameMain::PickResult>();
    pick->bPickTerrain = true;
    pick->m_nHitLayer = 30;
    pick->CurPickPos = {3.9f, 0.0f, 1.1f};
    GameMain::GetInstance().m_curPickResult = pick;
    // 10 x 10 units with the cell of (3.75, 1.25) walled off.
    TerrainBlockData block(nullptr, 10, 10);
    // Block indices count half units, so 3.75 / 0.5 gives 7 and 1.25 / 0.5 gives 2.
    block.SetTerrainBlock(7, 2, 1);
    AStar::Init(block);
    // Makes sure that the wall has reached the scene's lookup. Otherwise the refusal below could
    // have another cause.
    ASSERT_TRUE(SceneManager::GetInstance().IsBlockInBlockSpace(7, 2));
    GamePointMgr::GetInstance();
    CFingerMgr& finger = CFingerMgr::GetInstance();
    finger.OnSingleTap(0.0f, 0.0f, false);
    EXPECT_EQ(Marker(finger), nullptr);
    EXPECT_FALSE(role->m_bNeedMove);
    // Out of reach the same cell is walked to.
    role->SetPos(platform::Vector3{10.0f, 0.0f, 10.0f});
    finger.OnSingleTap(0.0f, 0.0f, false);
    EXPECT_NE(Marker(finger), nullptr);
    EXPECT_TRUE(role->m_bNeedMove);
}

// The first drag after a press decides about the page, and later drags cannot change that, while
// the portrait follows the sum of both.
TEST(TouchMoveTest, OnlyAClearFirstDragTurnsThePageAndEveryDragTurnsThePortrait) {
    struct Case {
        float firstDx;
        float laterDx;
        bool turned;
    };
    // The first drag must exceed 3 in either direction: 4 and -4 turn the page, exactly 3 does
    // not. In the second case a later 10 cannot make up for a first drag of 2, and in the first a
    // later -10 does not undo the turn.
    const Case cases[] = {{4.0f, -10.0f, true}, {2.0f, 10.0f, false}, {-4.0f, 0.0f, true}, {3.0f, 8.0f, false}};
    for (const Case& c : cases) {
        // Each case starts from an empty process state, which is why the tables, windows and hero
        // are all set up again inside the loop.
        platform::ResetProcessState();
        // The hero detail window is open on a unit's meridian tab; a page
        // turn redraws the tab.
        AllTableDefines::RegisteAllTables();
        RegisterGameWindows();
        platform::SceneObjects::Add(UILayouts::Build("HeroDetail"));
        test::MakeWindowTable();
        test::LoadIntoRegistered<CHero_JingMaiTable>(
            test::TableText(13).Row({{CHero_JingMaiTable::eHer_ID, "1"},
                                     {CHero_JingMaiTable::eHer_Name, "Ren"},
                                     {CHero_JingMaiTable::eHer_XueWeiPos, "11"}}));
        test::LoadIntoRegistered<CHero_XueWeiTable>(
            test::TableText(9).Row({{CHero_XueWeiTable::eHer_ID, "11"},
                                    {CHero_XueWeiTable::eHer_Name, "Gate"},
                                    {CHero_XueWeiTable::eHer_JIngMainID, "1"}}));
        test::AddServerHero(test::HeroRecord(3));
        HeroDetailLogic& detail = test::TableWindow<HeroDetailLogic>();
        detail.SetVisible(true);
        HeroData& data = HeroData::GetInstance();
        // Selects the hero added above by the same id; the tab, meridian and point that follow
        // decide which names the redraw writes.
        data.SelOnlyID(3);
        data.m_eCurShowHeroDetalState = eShowType_JingMai;
        data.m_nShowJingMainID = 1;
        data.m_nShowIDXueWei = 11;
        platform::UILabel* name =
            detail.GetHeroDetailUI()->GetLabel_XueWeiNameObject()->GetComponent<platform::UILabel>();
        // A page turn redraws the tab and overwrites this text with the names from the two tables,
        // so the label tells whether a turn took place.
        name->text = "stale";
        // The finger on the portrait area, as the widget toolkit delivers it.
        const auto area = detail.GetHeroDetailUI()->GetSprite_TouchMoveObject();
        ASSERT_NE(area, nullptr);
        TouchMove* swipe = area->GetComponent<TouchMove>();
        ASSERT_NE(swipe, nullptr) << "the window puts the swipe on its portrait area";
        auto photo = std::make_shared<CPhotoPlayer>(1, nullptr, nullptr, 0, false, false, false);
        swipe->SetCurShowHeroPhoto(photo);
        ASSERT_TRUE(platform::UIEventSystem::Press(*area, true));
        ASSERT_TRUE(platform::UIEventSystem::Drag(*area, {c.firstDx, 0.0f}));
        ASSERT_TRUE(platform::UIEventSystem::Drag(*area, {c.laterDx, 0.0f}));
        // The angle is the negated sum of both drags: 4 and -10 give 6, while 2 and 10 give -12,
        // since fmod keeps the sign.
        EXPECT_FLOAT_EQ(photo->m_vecCurEulerAngles.y, std::fmod(-(c.firstDx + c.laterDx), 360.0f)) << c.firstDx;
        ASSERT_TRUE(platform::UIEventSystem::Press(*area, false));
        // Read after the release, when the touch is over and its outcome is settled.
        EXPECT_EQ(name->text, c.turned ? "Ren•Gate" : "stale") << c.firstDx;
        EXPECT_FALSE(swipe->isTouch);
        EXPECT_FALSE(swipe->isLeft || swipe->isRight);
        // A later drag without the press of a new touch turns the portrait
        // only as a new first drag.
        swipe->OnDragMove({5.0f, 0.0f});
        // In the first case the angle stays at 6; a drag of 5 that was applied would have made it
        // 1.
        EXPECT_FLOAT_EQ(photo->m_vecCurEulerAngles.y, std::fmod(-(c.firstDx + c.laterDx), 360.0f));
    }
    // This test has no fixture to clean up after it, so what the last case left behind is cleared
    // here.
    platform::ResetProcessState();
}

}  // namespace
}  // namespace tolvane::test
