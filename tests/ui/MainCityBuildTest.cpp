/*
 * Runs the main city window against a small world of three buildings on two maps and checks its
 * building buttons, guide check, role placement and interaction cells. Building triggers report
 * through AddBuildName, which records the trigger and makes a button for it; later lookups, badges
 * and clicks go through those records. The placement tests call InitPos first, because it works
 * out the born point and gym position that UpdateMainRolePos and ResetMainRolePos then use.
 * Current map, settings and hero titles are global state that the tests change directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "MainCityFixture.h"
#include "environment/SceneTriggers.h"
#include "features/exploration/GuideData.h"
#include "frame/GameData.h"
#include "platform/UISpringPanel.h"
#include "platform/UIWidgets.h"
#include "tables/CGuideTables.h"
#include "tables/CStationBuildTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/game/GuideKit.h"
#include "ui/ButtonBuildCtrl.h"
#include "ui/CollectInfoCtrl.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

// The city (map 1) with the study (12) and the gym (14); the forge (13)
// stands on map 2. World-map row 1 puts the city's born point at (10, 20).
class MainCityBuildTest : public MainCityFixture {
protected:
    void SetUp() override {
        MainCityFixture::SetUp();
        using B = CBuildTable;
        // Two of the three rows lie on map 1. That number matters to the guide check, which waits
        // for as many buttons as the current map has rows.
        Registered<CBuildTable>(
            Rows<CBuildTable>()
                .Row(
                    {{B::eBui_ID, "12"}, {B::eBui_Name, "Study"}, {B::eBui_BuildType, "ShuFang"}, {B::eBui_MapID, "1"}})
                .Row(
                    {{B::eBui_ID, "13"}, {B::eBui_Name, "Forge"}, {B::eBui_BuildType, "DuanZao"}, {B::eBui_MapID, "2"}})
                .Row({{B::eBui_ID, "14"}, {B::eBui_Name, "Gym"}, {B::eBui_BuildType, "LianWu"}, {B::eBui_MapID, "1"}}));
        using W = CWorldMapCfgTable;
        Registered<CWorldMapCfgTable>(Rows<CWorldMapCfgTable>().Row(
            {{W::eWor_MapId, "1"}, {W::eWor_BronPointX, "10"}, {W::eWor_BronPointY, "20"}}));
        // The current map is set before the city is shown and before a building reports, since a
        // building is kept or dropped by comparing its row's map with this one.
        GameLogicManager::GetInstance().SetCurMapID(1);
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
        ShowCity();
        ASSERT_TRUE(main->IsShow());
    }

    // A building trigger of the city scene.
    BuildColliderCtrl& Building(int32_t nID) {
        // The object lives as long as it is in triggers, so the returned reference dies when that
        // list is cleared. Calling this twice with one id gives two separate objects, as when a
        // scene is loaded again.
        auto obj = platform::GameObject::Create("building" + std::to_string(nID));
        obj->transform().position = platform::Vector3{1.0f, 2.0f, 3.0f};
        auto& trigger = obj->AddComponent<BuildColliderCtrl>();
        trigger.m_nBuildID = nID;
        triggers.push_back(obj);
        return trigger;
    }
    // The window holds its buttons weakly. Null comes back when the map is not made yet, the id is
    // not in it, or the button is gone.
    std::shared_ptr<platform::GameObject> Button(int32_t nID) const {
        const auto* held = main->m_mapBuildBtnObj ? main->m_mapBuildBtnObj->Find(nID) : nullptr;
        return held ? held->lock() : nullptr;
    }
    static GuideData& Guide() { return GuideData::GetInstance(); }

    // Owns the trigger objects, and clearing it stands for the scene being destroyed.
    std::vector<std::shared_ptr<platform::GameObject>> triggers;
};

TEST_F(MainCityBuildTest, ABuildingOfAnotherMapIsNotRegisteredOneWithoutARowGetsAHiddenButton) {
    // Row 13 belongs to map 2 while the city is map 1, so neither the trigger nor a button is
    // kept.
    main->AddBuildName(Building(13));
    EXPECT_EQ(main->GetBuildColliderObj(13), nullptr);
    EXPECT_EQ(Button(13), nullptr);

    // Id 99 has no row, so its map counts as 0. The trigger is recorded and a button made, but the
    // button stays hidden because 0 is not the current map.
    main->AddBuildName(Building(99));
    EXPECT_NE(main->GetBuildColliderObj(99), nullptr);
    ASSERT_NE(Button(99), nullptr);
    EXPECT_FALSE(Button(99)->activeSelf()) << "a building without a row counts as map 0";

    main->AddBuildName(Building(12));
    const auto button = Button(12);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name, "build12");
    EXPECT_EQ(&button->transform().parent()->gameObject(), Widget("Panel_BuildBtn").get());
    EXPECT_TRUE(button->activeSelf());
    // Buttons are made from this template, which must not appear as a button of its own.
    EXPECT_FALSE(Widget("Button_Build")->activeSelf()) << "the template stays hidden";
    auto* ctrl = button->GetComponent<ButtonBuildCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->GetID(), 12);
    EXPECT_EQ(ctrl->GetBuildType(), eBuild_BuildTypeScope::eBuildType_ShuFang);
    EXPECT_EQ(ctrl->m_Label_Name->text, "Study");
    EXPECT_EQ(button->transform().position, (platform::Vector3{1.0f, 2.0f, 3.0f})) << "placed over its building";
    // GetBuildObject also asks for a row on the current map, so it returns null for 99 even though
    // that button exists.
    EXPECT_EQ(main->GetBuildObject(12), button);
    EXPECT_EQ(main->GetBuildObject(99), nullptr) << "its row is not on this map";
}

TEST_F(MainCityBuildTest, TheGuideCheckRestartsOnceWhenTheButtonCountFirstEqualsTheMapsRows) {
    Registered<CGuideTable>(GuideKit::StartableGuide());
    role->SetMainHero(hero);
    // A guide has to be under way beforehand, or its restart could not be seen.
    GuideKit::RunGuide();
    main->AddBuildName(Building(12));
    // The same building reporting twice still makes one button. One is less than the two rows of
    // map 1, so the check does not fire yet.
    main->AddBuildName(Building(12));
    EXPECT_TRUE(GuideKit::Running());
    EXPECT_FALSE(main->m_bInitBuild);
    // The second button brings the count to two, equal to the map's rows, and this sets the flag
    // and restarts the guide check.
    main->AddBuildName(Building(14));
    EXPECT_TRUE(main->m_bInitBuild);
    // The running guide is dropped and the main screen's guide chosen anew.
    EXPECT_TRUE(GuideKit::Started());

    GuideKit::RunGuide();
    // After the refresh the gym reports again, but the flag is already set, so the running guide
    // is left alone.
    main->RefreshBuildList(0);
    main->AddBuildName(Building(14));
    EXPECT_TRUE(GuideKit::Running()) << "set once, never again: the guide under way goes on";
}

TEST_F(MainCityBuildTest, ATriggerDestroyedWithItsSceneIsReplacedWhenItsBuildingReportsAgain) {
    main->AddBuildName(Building(12));
    const auto first = Button(12);
    // Destroys the trigger. The window does not keep it alive, so the lookup gives null instead of
    // a dead object.
    triggers.clear();
    EXPECT_EQ(main->GetBuildColliderObj(12), nullptr);
    BuildColliderCtrl& again = Building(12);
    // The id is already known, but its trigger has expired, so the new one takes its place. The
    // button from the first report is used again.
    main->AddBuildName(again);
    EXPECT_EQ(main->GetBuildColliderObj(12).get(), &again.gameObject());
    EXPECT_EQ(main->GetBuildColliderCtrl(12), &again);
    EXPECT_EQ(Button(12), first) << "buttons are never made twice";
    // Ids that were never registered give null in all three lookups.
    EXPECT_EQ(main->GetBuildColliderCtrl(0), nullptr);
    EXPECT_EQ(main->GetEnterBuildObject(1), nullptr);
    EXPECT_EQ(main->GetFlyColliderObj(1), nullptr);
}

TEST_F(MainCityBuildTest, AButtonPressOpensItsBuildingsFeatureAndBadgesFollowTheKind) {
    main->AddBuildName(Building(12));
    main->AddBuildName(Building(14));
    // The study follows the first flag and the gym the second. Opposite values show that no badge
    // reads the other's flag.
    home->SetShowTiShi(eShowTiShiType_Ach, true);
    home->SetShowTiShi(eShowTiShiType_LianWu, false);
    main->ChangeAlert();
    EXPECT_TRUE(Badge(Button(12)));
    EXPECT_FALSE(Badge(Button(14)));
    // The button is pressed by its name, build12. The study opens the achievement window, and the
    // main screen and home window make way for it.
    ASSERT_TRUE(driver.Click("GameMain/build12"));
    EXPECT_TRUE(WindowAt(eUI_Achievement)->IsShow());
    EXPECT_FALSE(Active("Panel_GameMain"));
    EXPECT_FALSE(home->IsShow());
}

TEST_F(MainCityBuildTest, ASmallUIRootScaleRaisesTheBornPointAndTheGymPosition) {
    // The main UI's root is the toolkit's UI root, scaled here as a screen
    // of another height would scale it.
    auto& mainUI = *GameData::GetInstance().GetGameMainUI();
    ASSERT_NE(mainUI.GetComponent<platform::UIRoot>(), nullptr);
    CommonXML::Instance().m_vecWSPlayerPos = platform::Vector3{1.0f, 2.0f, 3.0f};
    struct Case {
        float scale;
        float bornY, gymZ;
    };
    // The smallest scale raises the born point from 20 to 22 and the gym's z from 3 to 4. From
    // 0.0015625 up both keep their plain values. The raised case comes first, so the 20 after it
    // also shows that InitPos starts from the table again and does not add to its last result.
    for (const Case& c : {Case{0.00078125f, 22.0f, 4.0f}, Case{0.0015625f, 20.0f, 3.0f}, Case{0.5f, 20.0f, 3.0f}}) {
        mainUI.transform().localScale.x = c.scale;
        main->InitPos();
        EXPECT_EQ(main->m_vecBornMainCityPos.x, 10.0f) << c.scale;
        EXPECT_EQ(main->m_vecBornMainCityPos.y, c.bornY) << c.scale;
        EXPECT_EQ(main->m_vecWSPos, (platform::Vector3{1.0f, 2.0f, c.gymZ})) << c.scale;
    }
}

TEST_F(MainCityBuildTest, AStillDragLeavesTheRoleExceptAtTheOrigin) {
    const auto drag = Widget("ScrollView_DragMove");
    // The row's point (10, 20) becomes x and z of the role, with 14.2 as the height.
    main->InitPos();
    main->UpdateMainRolePos();
    EXPECT_EQ(role->GetPos(), (platform::Vector3{10.0f, 14.2f, 20.0f}));

    // A role standing anywhere but the origin keeps its place while the drag view has not moved
    // since the last update.
    role->SetPos(platform::Vector3{5.0f, 14.2f, 6.0f});
    main->UpdateMainRolePos();
    EXPECT_EQ(role->GetPos(), (platform::Vector3{5.0f, 14.2f, 6.0f})) << "the view did not move";

    // A drag moves the role the opposite way at 0.03 per unit: x is 10 - 100 * 0.03 = 7 and z is
    // 20 + 50 * 0.03 = 21.5. The offset is taken from the born point, not from where the role
    // stood.
    drag->transform().position = platform::Vector3{100.0f, -50.0f, 0.0f};
    main->UpdateMainRolePos();
    EXPECT_EQ(role->GetPos(), (platform::Vector3{10.0f - 100.0f * 0.03f, 14.2f, 20.0f + 50.0f * 0.03f}));

    // The view is still, which would normally leave the role alone, but a position at the origin
    // counts as not placed yet.
    role->SetPos(platform::Vector3{0.0f, 14.2f, 0.0f});
    main->UpdateMainRolePos();
    EXPECT_EQ(role->GetPos(), (platform::Vector3{10.0f - 100.0f * 0.03f, 14.2f, 20.0f + 50.0f * 0.03f}))
        << "a role at the origin is placed again";

    // Off the city map the drag view leaves the role alone.
    GameLogicManager::GetInstance().SetCurMapID(2);
    // The role is put at the origin again, the very case that forces a placement in the city, to
    // show that the map check comes first.
    role->SetPos(platform::Vector3{0.0f, 14.2f, 0.0f});
    main->UpdateMainRolePos();
    EXPECT_EQ(role->GetPos(), (platform::Vector3{0.0f, 14.2f, 0.0f}));
}

TEST_F(MainCityBuildTest, ResettingTheViewPutsTheRoleAtTheBornPointOrTheGymPosition) {
    CommonXML::Instance().m_vecWSPlayerPos = platform::Vector3{1.0f, 2.0f, 3.0f};
    main->InitPos();
    // The drag view dragged off, sunk, clipped and springing: it all goes
    // back to its start.
    const auto drag = Widget("ScrollView_DragMove");
    drag->transform().position = platform::Vector3{7.0f, 8.0f, -2.0f};
    // The panel and spring are added if the layout has none, so there is something to reset in
    // either case.
    auto& panel = drag->GetOrAddComponent<platform::UIPanel>();
    panel.clipOffset = platform::Vector2{5.0f, 6.0f};
    auto& spring = drag->GetOrAddComponent<platform::SpringPanel>();
    spring.target = platform::Vector3{7.0f, 8.0f, 0.0f};
    // False sends the role to the gym position and true to the born point. Both calls start the
    // drag view over, or the next update would apply the old drag to the new place.
    main->ResetMainRolePos(false);
    EXPECT_EQ(role->GetPos(), (platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(drag->transform().position, platform::Vector3{});
    EXPECT_EQ(panel.clipOffset, platform::Vector2{});
    EXPECT_EQ(spring.target, platform::Vector3{});
    main->ResetMainRolePos(true);
    EXPECT_EQ(role->GetPos(), (platform::Vector3{10.0f, 14.2f, 20.0f}));
}

TEST_F(MainCityBuildTest, AnInteractionCellNamesItsTargetAndHidesWithoutAName) {
    auto cell = platform::GameObject::Create("cell");
    for (const char* childName : {"Sprite_BtnBg", "Label_Name", "Sprite_QuestBg"}) {
        auto child = platform::GameObject::Create(childName);
        if (std::string(childName) == "Label_Name") child->AddComponent<platform::UILabel>();
        else child->AddComponent<platform::UISprite>();
        child->transform().SetParent(&cell->transform());
    }
    // The children are made and parented before the controller is attached, so that its widgets
    // are there to be found by name.
    CollectInfoCtrl& ctrl = CollectInfoCtrl::Attach(*cell);
    // The first switch marks a fishing spot, which gives the cell a fixed name whatever the id is,
    // as long as it is not 0.
    ctrl.InitData(5, true, false, false, false, false);
    EXPECT_EQ(ctrl.m_Label_Name->text, "Fishing");
    EXPECT_TRUE(ctrl.IsFish());
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_FALSE(ctrl.m_Sprite_QuestBg->gameObject().activeSelf());

    ctrl.InitData(0, true, false, false, false, false);
    EXPECT_FALSE(cell->activeSelf()) << "id 0 gives no name";

    // The call before hid the cell. It is shown again, so that finding it hidden below is the work
    // of the next call.
    cell->SetActive(true);
    ctrl.InitData(777, false, false, false, false, false);
    EXPECT_FALSE(ctrl.IsNpc());
    EXPECT_FALSE(cell->activeSelf()) << "no creature of that id";

    cell->SetActive(true);
    // This overload takes the name directly, so no table is asked. It also has to clear the
    // fishing mark left by the earlier fills.
    ctrl.InitData("Cellar", 14, false);
    EXPECT_TRUE(ctrl.IsAreaSearch());
    EXPECT_FALSE(ctrl.IsFish());
    EXPECT_EQ(ctrl.GetUId(), 14u);
    EXPECT_TRUE(cell->activeSelf());
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(MainCityBuildTest, TheGymShortcutFollowsTheTitleOfFormationPositionThree) {
    const auto button = Widget("Button_LianWuEx");
    ASSERT_NE(button, nullptr);
    button->transform().position = platform::Vector3{1.0f, 2.0f, 3.0f};
    // With no title registered there is nothing to follow, so the button keeps its place.
    main->UpdateLianWuExPos();
    EXPECT_EQ(button->transform().position, (platform::Vector3{1.0f, 2.0f, 3.0f})) << "no title: it stays";

    // The title of position 1 is a decoy at (9, 9, 9), and moving the button there would mean the
    // wrong key was used.
    auto other = platform::GameObject::Create("HeroTitle1");
    other->transform().position = platform::Vector3{9.0f, 9.0f, 9.0f};
    auto title = platform::GameObject::Create("HeroTitle3");
    title->transform().position = platform::Vector3{5.0f, 6.0f, 7.0f};
    GameMain::GetInstance().g_VecHeroPosTitle.Add(1, other);
    GameMain::GetInstance().g_VecHeroPosTitle.Add(3, title);
    main->UpdateLianWuExPos();
    EXPECT_EQ(button->transform().position, (platform::Vector3{5.0f, 6.0f, 7.0f}));
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// While the gym window is shown the city view holds the gym position every
// frame, whatever the drag view did, and the gym shortcut keeps its place.
TEST_F(MainCityBuildTest, WhileTheGymIsShownEachFrameHoldsTheRoleAtTheGymPosition) {
    CommonXML::Instance().m_vecWSPlayerPos = platform::Vector3{1.0f, 2.0f, 3.0f};
    main->InitPos();
    auto title = platform::GameObject::Create("HeroTitle3");
    title->transform().position = platform::Vector3{5.0f, 6.0f, 7.0f};
    GameMain::GetInstance().g_VecHeroPosTitle.Add(3, title);
    const auto drag = Widget("ScrollView_DragMove");
    WindowAt(eUI_Gym)->SetVisible(true);
    // Role and drag view are pushed away before both updates, so the second pass shows that the
    // position is held again and not just set when the gym opens.
    for (int frame = 0; frame < 2; ++frame) {
        drag->transform().position = platform::Vector3{40.0f, 30.0f, 0.0f};
        role->SetPos(platform::Vector3{9.0f, 14.2f, 9.0f});
        main->UpdateMainRolePos();
        EXPECT_EQ(role->GetPos(), (platform::Vector3{1.0f, 2.0f, 3.0f})) << frame;
        EXPECT_EQ(drag->transform().position, platform::Vector3{}) << "the drag view starts again";
        EXPECT_EQ(Widget("Button_LianWuEx")->transform().position, (platform::Vector3{5.0f, 6.0f, 7.0f}));
    }

    // Once the gym is hidden, a drag of 100 leads from the born point again: x is 10 - 3 = 7, and
    // z stays 20 as the view did not move in y.
    WindowAt(eUI_Gym)->SetVisible(false);
    drag->transform().position = platform::Vector3{100.0f, 0.0f, 0.0f};
    main->UpdateMainRolePos();
    EXPECT_EQ(role->GetPos(), (platform::Vector3{10.0f - 100.0f * 0.03f, 14.2f, 20.0f})) << "the drag leads again";
}

}  // namespace
}  // namespace tolvane::test
