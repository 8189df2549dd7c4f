/*
 * Drives the line-up window through clicks, drops and direct calls, and checks what it sends,
 * shows and remembers. Picking a unit is local to the window; placing or removing one sends a
 * request and takes the lock, and the roster changes only when AckSetHeroFight applies an answer.
 * Tests therefore call Unlock between requests and feed answers by hand. The later tests cover
 * what surrounds the line-up: starting a fight, the scene's light, and which window comes back on
 * closing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeroBattleFixture.h"
#include "battle/BoomBirthTipsLogic.h"
#include "battle/HeroBattleData.h"
#include "battle/HeroPosExCtrl.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/GlobleConfig.h"
#include "features/activities/ArenaLogic.h"
#include "features/exploration/BigMapData.h"
#include "messages/TravelRequests.h"
#include "platform/Light.h"
#include "platform/RenderSettings.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class HeroBattleLineUpTest : public HeroBattleFixture {
protected:
    void SetUp() override {
        HeroBattleFixture::SetUp();
        // Most texts carry their own id, so LastTip tells which string was shown.
        LoadStrings({{68, "tip68"},
                     {70, "tip70"},
                     {168, "tip168"},
                     {214, "move hint"},
                     {211, "limit 3"},
                     {232, "joined {0}"},
                     {299, "tip299"},
                     {1034, "tip1034"}});
        // Hero uses id 20 unless told otherwise; 21 gives the joining unit in the answer test a
        // name of its own.
        LoadHeroes({{20, "Swordsman", 7}, {21, "Archer", 8}, {22, "Monk", 7}});
    }
    // One request 41 as (only id, position, cancel).
    struct Placement {
        int64_t lOnlyID;
        int32_t nPos;
        // True takes the unit off the line-up; false places it at nPos or moves it there.
        bool bCancle;
        bool operator==(const Placement&) const = default;
    };
    // Reading does not drain the queue, so the list grows through a test and later checks look at
    // its size or its last entry.
    static std::vector<Placement> Placements() {
        std::vector<Placement> found;
        for (const auto& msg : Sent<Msg_C_S_ReqSetHeroFightAndPos>())
            found.push_back({msg->m_lOnlyID, msg->m_nPosIndex, msg->m_bCancle});
        return found;
    }
    // The window remembers the picked unit by its only id, and 0 means nothing is picked.
    bool Picked(int64_t lOnlyID) const { return window->m_pMoveHero == lOnlyID; }
};

TEST_F(HeroBattleLineUpTest, TheLastFreePlaceIsKeptForTheMainHeroAndAFullLineUpOnlyLetsFightersMove) {
    Hero(201, eHS_Fight, 1);
    Hero(202, eHS_Fight, 2);
    Hero(203, eHS_Normal, 0);
    Hero(kMain, eHS_Normal, 0);
    window->SetVisible(true);

    // Two of the three places are taken and the main hero is not fighting, so 203 would use up the
    // last one.
    window->ClickHeroState(203, true);
    EXPECT_EQ(LastTip(), "tip168");
    EXPECT_FALSE(Picked(203));
    window->ClickHeroState(kMain, true);
    EXPECT_TRUE(Picked(kMain));

    // Three fight now: the limit is reached.
    GameHeroMgr::GetInstance().FindHero(kMain)->State(eHS_Fight);
    // The state was changed directly on the roster, so the window is shown again to take it up.
    window->SetVisible(true);
    window->ClickHeroState(203, true);
    EXPECT_EQ(LastTip(), "tip68");
    EXPECT_FALSE(Picked(203));
    window->ClickHeroState(202, true);
    EXPECT_TRUE(Picked(202)) << "a fighting unit may always be picked, to move it";
    EXPECT_TRUE(driver.IsActive("HeroBattle/Button_Remove"));
    EXPECT_TRUE(driver.IsActive("HeroBattle/202/obj_Sel"));

    // The list cell's click again un-picks.
    ASSERT_TRUE(driver.Click("HeroBattle/202"));
    EXPECT_FALSE(Picked(202));
    EXPECT_EQ(window->m_pMoveHero, 0);
    EXPECT_FALSE(driver.IsActive("HeroBattle/Button_Remove"));
    EXPECT_FALSE(driver.IsActive("HeroBattle/202/obj_Sel"));
    EXPECT_TRUE(Placements().empty()) << "picking sends nothing";
}

TEST_F(HeroBattleLineUpTest, PositionClicksTakeTheOccupantOffOrPlaceThePickedUnitOncePerRoundTrip) {
    Hero(kMain, eHS_Fight, 1);
    Hero(202, eHS_Fight, 2);
    Hero(203, eHS_Normal, 0);
    window->SetVisible(true);

    window->ClickHeroState(203, true);
    ASSERT_TRUE(Picked(203));
    // Position 2 is held by 202, so the click frees it even though 203 is picked.
    ASSERT_TRUE(driver.Click("HeroBattle/HeroPosInfo2"));
    EXPECT_EQ(Placements(), (std::vector<Placement>{{202, 2, true}})) << "the occupant goes, not a placement";

    // Within the same round trip the lock drops the second click.
    ASSERT_TRUE(driver.Click("HeroBattle/HeroPosInfo3"));
    EXPECT_EQ(Placements().size(), 1u);
    Unlock();
    // The pick has outlasted both earlier clicks, so 203 can still be placed without picking it
    // again.
    ASSERT_TRUE(driver.Click("HeroBattle/HeroPosInfo3"));
    EXPECT_EQ(Placements().back(), (Placement{203, 3, false}));

    // Outside 1 to 5 nothing goes.
    Unlock();
    // The lock was freed first, so it is the range check and not a waiting request that keeps
    // these clicks from sending.
    for (const int32_t nPos : {0, 6, -1}) window->ClickHeroPos(nPos);
    // Position 2 still holds 202, since no answer was processed; the target 7 alone stops this
    // move.
    window->MoveHeroPos(2, 7);
    EXPECT_EQ(Placements().size(), 2u);
}

TEST_F(HeroBattleLineUpTest, DraggingAListCellOntoAPositionPicksThenPlacesAndCellToCellMoves) {
    Hero(kMain, eHS_Fight, 1);
    Hero(203, eHS_Normal, 0);
    window->SetVisible(true);
    ASSERT_TRUE(driver.Drop("HeroBattle/203", "HeroBattle/HeroPosInfo4"));
    EXPECT_TRUE(Picked(203));
    EXPECT_EQ(Placements(), (std::vector<Placement>{{203, 4, false}}));

    // The first drop's request holds the lock, and the second would be dropped without this.
    Unlock();
    ASSERT_TRUE(driver.Drop("HeroBattle/HeroPosInfo1", "HeroBattle/HeroPosInfo5"));
    // A drag from a position names the unit standing there, not 203, which the earlier drag had
    // picked.
    EXPECT_EQ(Placements().back(), (Placement{kMain, 5, false}));
}

TEST_F(HeroBattleLineUpTest, ExplorationRefusesPositionClicks) {
    Hero(kMain, eHS_Fight, 1);
    window->SetVisible(true);
    // The state changes after the window is open, so the check has to happen at the click and not
    // just on opening.
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    window->ClickHeroPos(1);
    EXPECT_EQ(LastTip(), "tip1034");
    EXPECT_TRUE(Placements().empty());
}

TEST_F(HeroBattleLineUpTest, OpeningFreesPlacesOutsideOneToFiveAndTheGuideIsNeverOfferedPositionFour) {
    const auto zero = Hero(kMain, eHS_Fight, 0);
    const auto high = Hero(202, eHS_Fight, 6);
    // A dead unit still occupies its position, so 1 does not count as empty.
    Hero(203, eHS_Dead, 1);
    Hero(204, eHS_Fight, 2);
    Hero(205, eHS_Fight, 3);
    Hero(206, eHS_Fight, 5);
    window->SetVisible(true);
    EXPECT_EQ(zero->PosIndex(), 0);
    EXPECT_EQ(high->PosIndex(), 0) << "the roster is corrected";
    // Entry i holds the only id at position i + 1, and 0 marks an empty place. The two units
    // without a valid position appear nowhere, though both are still fighting.
    EXPECT_EQ(window->m_vBattleHero, (std::array<int64_t, 5>{203, 204, 205, 0, 206}));
    EXPECT_EQ(window->GetEmptyHeroPos(), nullptr) << "only position 4 is empty";

    // Now 2 and 4 are both empty, and the guide is given 2.
    GameHeroMgr::GetInstance().FindHero(204)->PosIndex(0);
    window->SetVisible(true);
    EXPECT_EQ(window->GetEmptyHeroPos(), PosCell(2));
}

TEST_F(HeroBattleLineUpTest, AnAnswerToAMoveFromNoPositionIsRefusedAndChangesNothing) {
    const auto mover = Hero(kMain, eHS_Fight, 0);
    window->SetVisible(true);
    // With the last argument false this is a move, and a unit at position 0 has no old place to
    // give up. The target 3 is valid in itself, so the refusal comes from where the unit starts.
    window->AckSetHeroFight(kMain, 0, 3, false);
    EXPECT_EQ(LastTip(), "tip299");
    EXPECT_EQ(mover->PosIndex(), 0);
    EXPECT_EQ(window->m_vBattleHero, (std::array<int64_t, 5>{}));
}

// The arguments of AckSetHeroFight are the unit taking the position, the unit that held it, the
// position, and whether the first one newly joins; 0 stands for no unit. The answers build on each
// other, so each step starts from the line-up the previous one left, and reordering them changes
// the expected arrays.
TEST_F(HeroBattleLineUpTest, AnswersSwapJoinAndLeave) {
    const auto main = Hero(kMain, eHS_Fight, 1);
    const auto second = Hero(202, eHS_Fight, 2);
    const auto waiting = Hero(203, eHS_Normal, 0, 21);
    window->SetVisible(true);

    // A swap: the occupant takes the mover's old place.
    window->AckSetHeroFight(kMain, 202, 2, false);
    EXPECT_EQ(main->PosIndex(), 2);
    EXPECT_EQ(second->PosIndex(), 1);
    EXPECT_EQ(window->m_vBattleHero, (std::array<int64_t, 5>{202, kMain, 0, 0, 0}));

    // A join that pushes the occupant out.
    window->AckSetHeroFight(203, 202, 1, true);
    // The joiner comes from position 0 and has no place to trade, so 202 stops fighting instead of
    // swapping.
    EXPECT_EQ(second->State(), eHS_Normal);
    EXPECT_EQ(second->PosIndex(), 0);
    EXPECT_EQ(waiting->State(), eHS_Fight);
    EXPECT_EQ(waiting->PosIndex(), 1);
    // The coloured name replaces {0} in string 232; 21 is the joiner's table id, not its only id.
    EXPECT_EQ(LastTip(), "joined " + LogicCommon::GetHeroColorName(21, waiting->GetQuality(true), false));
    EXPECT_EQ(window->m_vBattleHero, (std::array<int64_t, 5>{203, kMain, 0, 0, 0}));

    // A unit leaving.
    window->AckSetHeroFight(0, 203, 1, false);
    EXPECT_EQ(waiting->State(), eHS_Normal);
    EXPECT_EQ(window->m_vBattleHero, (std::array<int64_t, 5>{0, kMain, 0, 0, 0}));

    // An answer for a position outside 1 to 5 changes nothing.
    window->AckSetHeroFight(kMain, 0, 9, false);
    // Position 9 would be index 8 in an array of five, so it has to be turned away before any slot
    // is written.
    EXPECT_EQ(main->PosIndex(), 2);
}

TEST_F(HeroBattleLineUpTest, TryBattleNeedsAFighterAndTheMainHero) {
    // Nobody fights: tip 70; a pending arena fight opens the window.
    window->TryBattle();
    EXPECT_EQ(LastTip(), "tip70");
    EXPECT_FALSE(window->IsShow());
    Window<ArenaLogic>()->m_bArenaFight = true;
    window->TryBattle();
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(Window<ArenaLogic>()->m_nArenaFightStarts, 0);

    // A fighter without the main hero: tip 168.
    Hero(kMain, eHS_Normal, 0);
    // The main hero is in the roster but not fighting, so being owned is not enough; its state is
    // what counts.
    Hero(202, eHS_Fight, 1);
    window->TryBattle();
    EXPECT_EQ(LastTip(), "tip168");
    EXPECT_EQ(Window<ArenaLogic>()->m_nArenaFightStarts, 0);

    GameHeroMgr::GetInstance().FindHero(kMain)->State(eHS_Fight);
    window->TryBattle();
    // The count was still 0 after both refusals, so this one start comes from the complete
    // line-up.
    EXPECT_EQ(Window<ArenaLogic>()->m_nArenaFightStarts, 1);

    // Without a prepared fight it flies to the chosen map as a new exploration.
    Window<ArenaLogic>()->m_bArenaFight = false;
    BigMapData::GetInstance().m_nCurSelWorldMapID = 31;
    window->TryBattle();
    const auto flights = Sent<Msg_C_S_ReqFlyToMap>();
    // One flight in the whole test also shows that the arena start above sent none: a pending
    // arena fight takes the place of the flight.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->nMapID, 31);
    EXPECT_TRUE(flights[0]->bNewExploreMap);
}

TEST_F(HeroBattleLineUpTest, WithoutExplorationMapsTheAlternateContentHandsTheFightToTheBurstAlert) {
    const auto alert = Window<BoomBirthTipsLogic>();
    ASSERT_TRUE(alert);
    struct Case {
        bool bComCore;
        bool bNotExploreMap;
        bool bHandsOver;
    };
    // Either flag alone leaves the alert open; only the last case, with both set, hands the fight
    // over.
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = c.bComCore;
        LogicCommon::NotExploreMap = c.bNotExploreMap;
        // Shown anew on each pass, so that its state after TryBattle is the result of this case.
        alert->SetVisible(true);
        // Tips pile up over the passes, so each one is measured against the count before it: a
        // refusal adds one, a hand-over none.
        const std::size_t nTips = Tips().size();
        window->TryBattle();
        // The hand-over ends the alert at once; otherwise the empty line-up
        // is refused as usual.
        EXPECT_EQ(alert->IsShow(), !c.bHandsOver) << c.bComCore << c.bNotExploreMap;
        EXPECT_EQ(Tips().size(), nTips + (c.bHandsOver ? 0u : 1u)) << c.bComCore << c.bNotExploreMap;
    }
}

TEST_F(HeroBattleLineUpTest, TheWindowLightsTheSceneAndGivesTheLightBackUnlessTheTowerOrArenaStays) {
    // A loaded field map (20 on scene 80) whose own ambient is 0.3 grey.
    TableText scenes(30);
    scenes.Row({{eSce_SceneId, "80"}, {eSce_SceneName, "s80"}, {eSce_Size, "128x128x32"}});
    Registered<SceneInfo>(scenes);
    SceneManager& manager = SceneManager::GetInstance();
    manager.InitModule();
    SceneData data;
    data.nMapID = 80;
    data.strName = "s80";
    manager.FillSceneData(data);
    Registered<CWorldMapCfgTable>(
        TableText(56).Row({{CWorldMapCfgTable::eWor_MapId, "20"}, {CWorldMapCfgTable::eWor_SceneID, "80"}}));
    manager.GoScene(80, std::make_shared<LoadProcessInfo>(), 0);
    // Loading advances with the updates. The limit of four makes a load that never finishes fail
    // at the check below instead of hanging the test.
    for (int i = 0; i < 4 && !manager.IsLoaded(); ++i) manager.SingletonUpdate(0.0f, Scene::kLoadTimeOut);
    ASSERT_EQ(manager.GetCurSceneID(), 80u);
    // Map 20 leads to scene 80 through the row registered above, which ties the current map to the
    // loaded scene.
    Hub().m_nCurMapID = 20;
    auto lightObject = platform::GameObject::Create("MainLight");
    GlobleConfig::s_MainLight = platform::LightHandle(lightObject->AddComponent<platform::Light>());
    platform::RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1.0f};
    Hero(kMain, eHS_Fight, 1);

    struct Case {
        eAllUIs eStays;  // shown under the line-up, or none
        float fAmbientAfter;
    };
    // Opening gives an ambient red of 1.0 in all three cases. Closing brings back the scene's 0.3
    // only when neither the tower nor the arena window is still open.
    for (const Case& c :
         {Case{eAllUIs::eUI_PaTa, 1.0f}, Case{eAllUIs::eUI_Arena, 1.0f}, Case{eAllUIs::eUI_None, 0.3f}}) {
        if (c.eStays != eAllUIs::eUI_None) WindowAt(c.eStays)->SetVisible(true);
        window->SetVisible(true);
        EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.r, 1.0f) << static_cast<int>(c.eStays);
        window->SetVisible(false);
        EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.r, c.fAmbientAfter) << static_cast<int>(c.eStays);
        // Hidden only after the check, because the window that is open while the line-up closes
        // decides the light.
        if (c.eStays != eAllUIs::eUI_None) WindowAt(c.eStays)->SetVisible(false);
    }
    // The handle is static while the light was made for this test, so it is emptied before the
    // test ends.
    GlobleConfig::s_MainLight = platform::LightHandle();
}

TEST_F(HeroBattleLineUpTest, ClosingReleasesTheLockAndAPendingArenaFightOnlyHides) {
    Hero(kMain, eHS_Fight, 1);
    window->SetVisible(true);
    Window<ArenaLogic>()->m_bArenaFight = true;
    // Taken by hand, as if a request were still waiting when the player closes the window.
    LogicCommonNet::IsLock(true);
    ASSERT_TRUE(driver.Click("HeroBattle/Button_Close"));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Closing also clears the pending fight, so a later TryBattle does not start it.
    EXPECT_FALSE(ArenaLogic::IsArenaFight());
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(BigMapData::GetInstance().m_nCurSelWorldMapID, -1);
}

TEST_F(HeroBattleLineUpTest, ClosingReturnsToTheWindowItWasOpenedFrom) {
    using enum eOpenType_HeroBattleScope::eOpenType_HeroBattle;
    struct Case {
        eOpenType_HeroBattle eType;
        bool bProbeAfter;
    };
    for (const Case& c : {Case{eType_FromProbe, true}, Case{eType_None, false}, Case{eType_FromBigMap, false},
                          Case{eType_FromJiangHu, false}, Case{eType_FromArena, false}}) {
        // The exploration window is open beforehand only in the first case, the one that expects
        // it back.
        WindowAt(eAllUIs::eUI_MainProbe)->SetVisible(c.eType == eType_FromProbe);
        // Setting the open type is what shows the line-up; there is no SetVisible call here.
        HeroBattleData::GetInstance().SetCurOpenType(c.eType);
        EXPECT_TRUE(window->IsShow()) << c.eType;
        // It gives way while the line-up is open, so finding it shown after the close means it was
        // reopened.
        EXPECT_FALSE(WindowAt(eAllUIs::eUI_MainProbe)->IsShow()) << c.eType;
        ASSERT_TRUE(driver.Click("HeroBattle/Button_Close"));
        EXPECT_FALSE(window->IsShow()) << c.eType;
        EXPECT_EQ(WindowAt(eAllUIs::eUI_MainProbe)->IsShow(), c.bProbeAfter) << c.eType;
    }
}

}  // namespace
}  // namespace tolvane::test
