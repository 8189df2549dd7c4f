/*
 * Follows the step-by-step guide from the choice of a guide through its steps to its end. The
 * tests register guide and step tables, then CheckGuide picks a guide that can start, keeps its
 * step in the role's map and asks the server to set a counter. The loopback server does not answer
 * by itself, so a test sets the counter or sends a message where an answer is needed. Tables must
 * therefore be in place before the check. Other tests hand targets straight to the overlay to
 * check its geometry, timing and hiding, and the last group covers the main screen's arrow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/CWSInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "character/OtherDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/GuildArrowCtrl.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "messages/MapMessages.h"
#include "platform/Material.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "settings/CommonXML.h"
#include "tables/CGuideTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/GameMainLogic.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

// A guide row: id, level, guide type, steps, finish type and count.
struct GuideRow {
    int32_t nID;
    // Lowest level at which the guide may start; the fixture's hero has level 10.
    int32_t nLevel;
    // The screen the guide belongs to; CheckGuide passes over a guide whose type does not fit the
    // scope it is given.
    const char* guideType;
    // Step ids split by '|', in the order they are shown. A step index counts places in this list
    // from 0, so it is not a step id.
    const char* steps;
    // The goal that closes the guide once it is reached; empty means no goal.
    const char* finish = "";
    int32_t nFinish = 0;
    // Id of the guide that must be finished first, or 0 for none.
    int32_t nNeedPre = 0;
};

// A step row: id, window, control and the rest of its drawing.
struct StepRow {
    int32_t nID;
    const char* window;
    const char* ctrl;
    const char* tasks = "";
    // For a step with tasks, how many places the guide moves on: 3 at index 1 leads to index 4.
    int32_t nStepIndex = 0;
    // Seconds the overlay stays hidden after this step has been tapped, which delays the step that
    // follows.
    int32_t nShowTime = 0;
    // Nonzero when the target is an NPC in the world; a control that is not found then leaves the
    // guide running.
    int32_t nNpcID = 0;
    bool bFinish = false;
    // Collectable numbers split by '|'; an entry of 0 is skipped.
    const char* collects = "";
    // For a step on a travel button, the fly id under which the main screen keeps that button.
    int32_t nSelIndex = -1;
};

// The step-by-step guide: its choice of guide, its progress and the overlay
// (window 28) that points at each step's control.
class GuideTest : public test::ExplorationTest {
protected:
    // The hero's level 10 is what level limits and MainLevel goals in the rows are measured
    // against, and quest id 12 has to agree with the one in CounterBody. The line is opened here
    // so that requests from a guide check can leave at once.
    void SetUp() override {
        ExplorationTest::SetUp();
        hero = std::make_shared<CHero>();
        hero->SetLevel(10);
        role->SetMainHero(hero);
        CommonXML::Instance().m_nGuildQuestID = 12;
        ASSERT_TRUE(Connected());
    }

    static GuideData& Guide() { return GuideData::GetInstance(); }
    static GuideLogic& Overlay() { return *Window<GuideLogic>(); }
    // Guide id to step index: 0 and up is the step reached, and -1 marks a finished guide. A guide
    // without an entry reads as -2 through GetGuideStepIndex.
    DictionaryView<int32_t, int32_t>& Map() { return role->GetCharInfo().m_otherinfo->m_dicGuide; }
    // Stands in for the server's answer by writing the client's counter directly. It adds no
    // request to those the server records, so tests can still compare the list exactly.
    static void Counter(int32_t nValue) {
        GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_nGuildQuestID, nValue, false);
    }
    // Row order matters, because CheckGuide takes the first guide that can start.
    void Guides(std::initializer_list<GuideRow> rows) {
        using G = CGuideTable;
        TableText text(G::eGui_QuestState + 1);
        for (const GuideRow& row : rows)
            text.Row({{G::eGui_ID, std::to_string(row.nID)},
                      {G::eGui_Level, std::to_string(row.nLevel)},
                      {G::eGui_Type, "Level"},
                      {G::eGui_NeedPreID, std::to_string(row.nNeedPre)},
                      {G::eGui_GuideType, row.guideType},
                      {G::eGui_Steps, row.steps},
                      {G::eGui_FinishType, row.finish},
                      {G::eGui_FinishCount, std::to_string(row.nFinish)}});
        Registered<G>(text);
    }
    // What a StepRow does not name gets a fixed value here: a size of 100 by 60, no radius and the
    // tip text that a test reads back from the label.
    void Steps(std::initializer_list<StepRow> rows) {
        using S = CGuideStepCfgTable;
        TableText text(S::eGui_DragRadius + 1);
        for (const StepRow& row : rows)
            text.Row({{S::eGui_Index, std::to_string(row.nID)},
                      {S::eGui_UIName, row.window},
                      {S::eGui_CtrlName, row.ctrl},
                      {S::eGui_CollectIDs, row.collects},
                      {S::eGui_SelIndex, std::to_string(row.nSelIndex)},
                      {S::eGui_SelListIndex, "-1"},
                      {S::eGui_Size, "100|60|0"},
                      {S::eGui_Radius, "0"},
                      {S::eGui_Tips, "Tap here"},
                      {S::eGui_NpcID, std::to_string(row.nNpcID)},
                      {S::eGui_QuestID, row.tasks},
                      {S::eGui_IsFinish, row.bFinish ? "True" : "False"},
                      {S::eGui_StepIndex, std::to_string(row.nStepIndex)},
                      {S::eGui_ShowTime, std::to_string(row.nShowTime)}});
        Registered<S>(text);
    }
    // The counters the server was asked to set, oldest first.
    std::vector<std::string> CounterRequests() { return Received(48); }
    // Tests compare the whole string, so the order of the fields and the quotes around the numbers
    // must match what the client writes.
    static std::string CounterBody(int32_t nValue) {
        return R"({"1TE":"0","2TD":"12","3VE":")" + std::to_string(nValue) + R"("})";
    }
    bool OverlayShown() { return driver.IsActive("Guide"); }
    // Opens the NPC panel without an NPC. It is needed where a replayed tap must leave a visible
    // trace: pressing Button_Next closes the panel.
    void OpenAsk() { Window<NpcAskLogic>()->ShowInfo(nullptr, 0, 0, 0, false, false); }

    std::shared_ptr<CHero> hero;
};

// ---- choosing a guide ----

TEST_F(GuideTest, TheFirstCheckChoosesTheFirstStartableGuideAndSendsItsId) {
    Guides({{101, 50, "GameMain", "1"},  // level 50: not yet
            {102, 1, "MainProbe", "1"},
            {103, 1, "GameMain", "1", "MainLevel", 5},  // done already: level 10
            {104, 1, "GameMain", "1"},
            {105, 1, "GameMain", "1"}});
    Steps({{1, "NpcAsk", "Button_Next"}});
    // 101 is above the hero's level, 102 belongs to another screen, and 103 asks for level 5 while
    // the hero has 10. That leaves 104 as the first that can start, ahead of 105.
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(Guide().IsGuiding());
    EXPECT_EQ(Guide().m_pCurGuildPair->m_nID, 104);
    EXPECT_EQ(Guide().GetGuideStepIndex(104), 0);
    EXPECT_EQ(Guide().GetGuideStepIndex(103), -1) << "a reached goal closes the guide";
    EXPECT_EQ(Guide().GetGuideStepIndex(101), -2) << "not entered";
    // The request leaves while frames run, so the bodies are read only after the server has it.
    ASSERT_TRUE(ServerGets(48));
    EXPECT_EQ(CounterRequests(), std::vector<std::string>{CounterBody(104)});
    EXPECT_EQ(Guide().GetGuildQuestID(), 0) << "the counter changes with the server's answer only";
}

TEST_F(GuideTest, AReachedGoalClosesTheGuideEvenBelowItsLevel) {
    // Level 99 keeps both guides from starting. 201 is closed all the same, because its goal of
    // level 10 is met and the goal counts whatever the level limit says.
    Guides({{201, 99, "GameMain", "1", "MainLevel", 10}, {202, 99, "GameMain", "1", "ZhaoMu", 0}});
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_EQ(Guide().GetGuideStepIndex(201), -1);
    EXPECT_EQ(Guide().GetGuideStepIndex(202), -2) << "a recruiting guide of 0 units is never closed";
    EXPECT_FALSE(Guide().IsGuiding());
}

TEST_F(GuideTest, AStakeGuideOfZeroStaysOpenUntilAStakeIsHeld) {
    Guides({{301, 1, "GameMain", "1", "LianWu", 0}});
    Steps({{1, "NpcAsk", "Button_Next"}});
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_EQ(Guide().GetGuideStepIndex(301), 0) << "no stake held: chosen";
    // Takes the overlay of the first choice off the screen before the second check.
    Overlay().SetVisible(false);
    auto stake = std::make_shared<CWSInfo>();
    // The hero id makes this a stake that is held, which meets the goal and closes the guide.
    stake->n64HeroOnlyID = 5;
    role->GetCharInfo().m_heroinfo->m_vWsInfo[1] = stake;
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_EQ(Guide().GetGuideStepIndex(301), -1);
    EXPECT_FALSE(Guide().IsGuiding());
}

TEST_F(GuideTest, WhenEveryGuideIsDoneTheCounterBecomesMinusOneAndNothingIsChosenAgain) {
    Guides({{401, 1, "GameMain", "1"}, {402, 1, "GameMain", "1"}});
    // A counter of 0 would make the first check throw the two entries below away as stale, and
    // both guides would look new.
    Counter(401);
    Map().Add(401, -1);
    Map().Add(402, -1);
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(ServerGets(48));
    EXPECT_EQ(CounterRequests(), std::vector<std::string>{CounterBody(-1)});
    Counter(-1);  // the server's answer
    EXPECT_TRUE(Guide().IsGuideOver());
    // With the map empty both guides would look startable again, so it is the counter of -1 alone
    // that holds them back.
    Map().Clear();
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_FALSE(Guide().IsGuiding());
    // Runs frames, so that a second request would have had its chance to leave before the count is
    // read.
    ASSERT_TRUE(Fence());
    EXPECT_EQ(CounterRequests().size(), 1u);
}

// ---- progress ----

TEST_F(GuideTest, AtTheFirstCheckACounterOfZeroClearsAStaleMapOnce) {
    // Level 99 keeps this guide from starting, so it adds no entry of its own and the counts cover
    // just the entries put in by hand.
    Guides({{501, 99, "GameMain", "1"}});
    Map().Add(7, 3);
    Map().Add(8, 1);
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_EQ(Map().Count(), 0);

    // Counter 5 against three entries: nothing cleared, and no second check
    // in this process.
    GuideData::ResetInstance();
    Counter(5);
    Map().Add(7, 3);
    Map().Add(8, 1);
    Map().Add(9, 2);
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_EQ(Map().Count(), 3);
    // At a first check this counter would clear the map, as above. That the check has been made is
    // remembered by the GuideData instance, so the three entries stay until the instance is reset.
    Counter(0);
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_EQ(Map().Count(), 3) << "the check ran once";
}

TEST_F(GuideTest, TheMapKeepsAbsentGuidesAbsentUnlessSaved) {
    // The id -1 reads as done although the map has no entry for it.
    EXPECT_EQ(Guide().GetGuideStepIndex(-1), -1);
    EXPECT_EQ(Guide().GetGuideStepIndex(33), -2);
    // Set changes an entry that exists and ignores an id without one, while Save also adds the
    // entry. Hence the same value 2 is lost here and kept by the Save below, after which Set
    // works.
    Guide().SetGuideStepIndex(33, 2);
    EXPECT_EQ(Guide().GetGuideStepIndex(33), -2);
    Guide().SaveGuideStepIndex(33, 2);
    EXPECT_EQ(Guide().GetGuideStepIndex(33), 2);
    Guide().SetGuideStepIndex(33, 4);
    EXPECT_EQ(Guide().GetGuideStepIndex(33), 4);
    EXPECT_TRUE(Guide().SetGuideFinish(33));
    EXPECT_TRUE(Guide().IsFinishGuildByID(33));
}

TEST_F(GuideTest, TappingTheHighlightReplaysTheTapAndTheLastStepEndsTheGuide) {
    Guides({{601, 1, "GameMain", "1|2"}});
    Steps({{1, "NpcAsk", "Button_Next"}, {2, "NpcAsk", "Button_Next"}});
    // The panel must be open for the replayed tap to be seen, since its Next button closes it.
    OpenAsk();
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(driver.LabelText("Guide/Label_GuildDesc"), "Tap here");

    ASSERT_TRUE(driver.Click("Guide/Sprite_GuildCutOutBg"));
    EXPECT_FALSE(driver.IsActive("NpcAsk")) << "the tap reached the panel's Next";
    // The flag stays false while steps remain and turns true when the last one has been tapped.
    EXPECT_FALSE(Main().m_bIsCheckGuide);
    EXPECT_EQ(Guide().m_nCurStepIndex, 1);
    EXPECT_EQ(Guide().GetGuideStepIndex(601), 1) << "the step reached is saved";
    ASSERT_TRUE(OverlayShown()) << "the next step shows";

    // The first tap closed the panel, and the second step points at the same button, so the panel
    // is opened again.
    OpenAsk();
    ASSERT_TRUE(driver.Click("Guide/Sprite_GuildCutOutBg"));
    EXPECT_FALSE(driver.IsActive("NpcAsk"));
    EXPECT_TRUE(Main().m_bIsCheckGuide) << "the next screen opening looks for the next guide";
    EXPECT_FALSE(Guide().IsGuiding());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(GuideTest, AStepWithTasksIsPassedByItsStepCount) {
    Guides({{701, 1, "GameMain", "1|2|3|4|5"}});
    Steps({{1, "NpcAsk", "Button_Next"},
           {2, "NpcAsk", "Button_Next", "350", 3},
           {3, "NpcAsk", "Button_Next"},
           {4, "NpcAsk", "Button_Next"},
           {5, "NpcAsk", "Label_NpcName"}});
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    // The tap leads from index 0 to index 1. That step has a task and a count of 3, so it is
    // passed at once: 1 + 3 = 4, the last place in the list.
    ASSERT_TRUE(driver.Click("Guide/Sprite_GuildCutOutBg"));
    EXPECT_EQ(Guide().m_nCurStepIndex, 4) << "from the second step three on";
    EXPECT_TRUE(OverlayShown());
}

TEST_F(GuideTest, AStepPointingAtAWorldNpcShowsNothingAndKeepsTheGuide) {
    Guides({{801, 1, "GameMain", "1"}, {802, 1, "GameMain", "2", "", 0, 801}});
    // Neither control can be found. The steps differ in their NPC id, 1 against 0, and that
    // decides whether the guide survives the missing target.
    Steps({{1, "Nowhere", "npc_1", "", 0, 0, 1}, {2, "Nowhere", "npc_2"}});
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_TRUE(Guide().IsGuiding());
    EXPECT_FALSE(OverlayShown());

    // Without an NPC the missing target drops the guide, which stays open.
    Counter(801);  // the server took the first guide's id
    // 802 names 801 as the guide to finish first, so it cannot start before this entry is -1.
    Map().Set(801, -1);
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    EXPECT_FALSE(Guide().IsGuiding());
    // 0 and not -1: the guide was dropped without being marked as done.
    EXPECT_EQ(Guide().GetGuideStepIndex(802), 0);
}

TEST_F(GuideTest, TheNextStepWaitsWhileTheOverlayShows) {
    Guides({{901, 1, "GameMain", "1|2"}});
    Steps({{1, "NpcAsk", "Button_Next"}, {2, "NpcAsk", "Button_Next"}});
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(OverlayShown());
    // Called directly, without a tap. Because the overlay is up the index stays at 0, so the first
    // step is not passed before the player has acted on it.
    Guide().ShowNextStepGuide();
    EXPECT_EQ(Guide().m_nCurStepIndex, 0);
}

TEST_F(GuideTest, CollectStepsNameTheCollectablesUniqueIds) {
    Steps({{1, "GameMain", "ShowCollect", "", 0, 0, 0, false, "5|0|7"}});
    Guide().InitGuideCollectInfo();
    // 150000 is added to the number: 5 becomes 150005 and 7 becomes 150007, while the 0 between
    // them yields no id.
    EXPECT_EQ(Guide().m_lstNeedGuideCollectID, (std::vector<int32_t>{150005, 150007}));
}

TEST_F(GuideTest, ADoneNpcOperationMovesTheRunningGuideOnOrLooksForOne) {
    Guides({{1101, 1, "GameMain", "1|2"}});
    Steps({{1, "Nowhere", "npc_1", "", 0, 0, 1}, {2, "NpcAsk", "Button_Next"}});
    // 1RT is the result, with 0 for success. No guide runs yet, so this first answer starts one at
    // index 0 and does not move it on as well.
    ServerSendsText(1333, R"({"1RT":"0","2ND":"5"})");
    ASSERT_TRUE(Fence());
    ASSERT_TRUE(Guide().IsGuiding()) << "no guide ran: one is looked for";
    EXPECT_EQ(Guide().m_nCurStepIndex, 0);
    EXPECT_FALSE(OverlayShown()) << "the first step points at a world NPC";

    ServerSendsText(1333, R"({"1RT":"3","2ND":"5"})");
    ASSERT_TRUE(Fence());
    EXPECT_EQ(Guide().m_nCurStepIndex, 0) << "a refused operation moves nothing";
    // The same answer as the first one, but now a guide is running, so it moves one step. The new
    // step's control exists and the overlay comes up.
    ServerSendsText(1333, R"({"1RT":"0","2ND":"5"})");
    ASSERT_TRUE(Fence());
    EXPECT_EQ(Guide().m_nCurStepIndex, 1);
    EXPECT_TRUE(OverlayShown());
}

TEST_F(GuideTest, ATargetDestroyedUnderTheOverlayIsLeftAlone) {
    auto target = platform::GameObject::Create("Passing");
    target->transform().position = {10.0f, 10.0f, 0.0f};
    Overlay().ShowGroup(target, GuideLogic::GroupInfo{});
    ASSERT_TRUE(OverlayShown());
    // The overlay holds its target by a weak reference, so giving up this pointer destroys the
    // object. The frames that follow must cope with the expired target and leave the cut-out at x
    // 10.
    target.reset();
    Settle();
    EXPECT_EQ(Overlay().m_pTargetTsf.lock(), nullptr);
    EXPECT_FLOAT_EQ(driver.Find("Guide/Sprite_GuildCutOutBg")->transform().position.x, 10.0f);
}

// ---- the overlay ----

TEST_F(GuideTest, AGroupWithoutATargetOnlyTakesItsDragFields) {
    GuideLogic::GroupInfo info;
    info.vecDragSize = {30.0f, 20.0f, 0.0f};
    info.fDragRadius = 12.0f;
    // Differs from the 40 expected below, so the check can tell that the radius was not taken
    // over.
    info.fRadius = 0.0f;
    Overlay().ShowGroup(nullptr, info);
    // The flag is set while the window stays hidden, so it does not by itself say that the overlay
    // is on the screen.
    EXPECT_TRUE(Overlay().m_bShowGuide);
    EXPECT_FLOAT_EQ(Overlay().m_fDragRadius, 12.0f);
    EXPECT_FLOAT_EQ(Overlay().m_vecDragSize.x, 30.0f);
    EXPECT_FLOAT_EQ(Overlay().m_fRadius, 40.0f) << "the rest stays";
    EXPECT_FALSE(OverlayShown());
}

TEST_F(GuideTest, TheShowTypeMirrorsTheFrameAndSizesTheTip) {
    const auto target = driver.Find("NpcAsk/Button_Next");
    ASSERT_TRUE(target);
    GuideLogic::GroupInfo info;
    // The order of the three types matters. 13 mirrors the frame both ways and narrows the tip to
    // 220, 5 widens the tip to 340 but keeps the mirroring it finds, and 2 turns x back to 1.
    info.nShowType = 13;
    Overlay().ShowGroup(target, info);
    const auto frame = driver.Find("Guide/Sprite_GuildBg");
    EXPECT_FLOAT_EQ(frame->transform().localScale.x, -1.0f);
    EXPECT_FLOAT_EQ(frame->transform().localScale.y, -1.0f);
    EXPECT_EQ(driver.Find("Guide/Label_GuildDesc")->GetComponent<platform::UILabel>()->width, 220);
    info.nShowType = 5;
    Overlay().ShowGroup(target, info);
    EXPECT_FLOAT_EQ(frame->transform().localScale.x, -1.0f) << "kept";
    EXPECT_EQ(driver.Find("Guide/Label_GuildDesc")->GetComponent<platform::UILabel>()->width, 340);
    info.nShowType = 2;
    Overlay().ShowGroup(target, info);
    EXPECT_FLOAT_EQ(frame->transform().localScale.x, 1.0f);
}

TEST_F(GuideTest, TheHoleIsARectangleWithoutARadiusAndRoundWithOne) {
    const auto target = driver.Find("NpcAsk/Button_Next");
    target->transform().position = {100.0f, 50.0f, 0.0f};
    GuideLogic::GroupInfo info;
    info.vecSize = {80.0f, 40.0f, 0.0f};
    Overlay().ShowGroup(target, info);
    platform::Material* material =
        driver.Find("Guide/2DSprite_Guide")->GetComponent<platform::UISprite>()->material.get();
    ASSERT_TRUE(material);
    EXPECT_FLOAT_EQ(material->floats["_MaskType"], 1.0f);
    // Low corner, then high corner, half the size to either side of the target: 100 - 40 = 60 and
    // 50 - 20 = 30, then 100 + 40 = 140 and 50 + 20 = 70.
    EXPECT_EQ(material->vectors["_Origin"], (platform::Vector4{60.0f, 30.0f, 140.0f, 70.0f}));
    info.fRadius = 40.0f;
    Overlay().ShowGroup(target, info);
    EXPECT_FLOAT_EQ(material->floats["_MaskType"], 0.0f);
    // Now centre and radius: x is the target's 100, y is its 50 raised by 5, and the third value
    // is the radius 40. The size of 80 by 40 no longer plays a part.
    EXPECT_EQ(material->vectors["_Origin"], (platform::Vector4{100.0f, 55.0f, 40.0f, 0.0f}));
    EXPECT_EQ(driver.Find("Guide/Sprite_GuidePos")->transform().position.x, 100.0f);

    // A moving target drags the cut-out along on the next frame.
    target->transform().position = {120.0f, 50.0f, 0.0f};
    // ShowGroup is not called again, so the overlay has to pick up the new position in its own
    // frame work.
    Frame();
    EXPECT_FLOAT_EQ(driver.Find("Guide/Sprite_GuildCutOutBg")->transform().position.x, 120.0f);
    EXPECT_EQ(material->vectors["_Origin"], (platform::Vector4{120.0f, 55.0f, 40.0f, 0.0f}));
}

TEST_F(GuideTest, AShowTimeKeepsTheOverlayHiddenThatLongAfterTheTap) {
    Guides({{1001, 1, "GameMain", "1|2"}});
    // The 3 seconds belong to the first step, the one that is tapped, yet what they delay is the
    // showing of the second.
    Steps({{1, "NpcAsk", "Button_Next", "", 0, 3}, {2, "NpcAsk", "Label_NpcName"}});
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(driver.Click("Guide/Sprite_GuildCutOutBg"));
    EXPECT_FALSE(OverlayShown());
    // 2.9 seconds stop just short of the 3, and the 0.2 below bring the sum to 3.1, just past it.
    driver.Seconds(2.9f);
    EXPECT_FALSE(OverlayShown());
    driver.Seconds(0.2f);
    EXPECT_TRUE(OverlayShown()) << "the next step";
    EXPECT_EQ(Guide().m_nCurStepIndex, 1);
}

TEST_F(GuideTest, ABuildingTravelDropsThePendingShowTimeAndTheWorldTarget) {
    using W = CWorldMapCfgTable;
    Registered<W>(TableText(56).Row({{W::eWor_MapId, "1"}, {W::eWor_MapName, "Capital"}, {W::eWor_FightBack, "0"}}));
    Hub().SetCurMapID(1);
    Guides({{1101, 1, "GameMain", "1|2"}});
    // 30 seconds are long enough for the wait to be still running when the server's answer is
    // handled. The 31 seconds at the end would have let it run out.
    Steps({{1, "NpcAsk", "Button_Next", "", 0, 30}, {2, "NpcAsk", "Label_NpcName"}});
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(driver.Click("Guide/Sprite_GuildCutOutBg"));
    ASSERT_GT(Overlay().m_fTotalTime, 0.0f) << "the next step waits for its show time";
    // Keeping this pointer to the end of the test matters: the guide refers to the object weakly,
    // and while it lives a null reference below can only mean that the travel answer dropped it.
    const auto target = platform::GameObject::Create("gate");
    Guide().m_pGuideColliderObj = target;

    Msg_S_C_AckFlyBuild ack;
    ack.nResult = 0;
    ack.nMapID = 1;
    ServerSends(ack);
    ASSERT_TRUE(Fence());
    EXPECT_FLOAT_EQ(Overlay().m_fTotalTime, 0.0f);
    EXPECT_EQ(Guide().m_pGuideColliderObj.lock(), nullptr);
    driver.Seconds(31.0f);
    EXPECT_FALSE(OverlayShown()) << "the timed step never comes back on its own";
}

TEST_F(GuideTest, AGuideCounterClearedByTheServerWaitsWhileAnNpcWindowIsShown) {
    Guides({{1301, 1, "GameMain", "1"}});
    Steps({{1, "NpcAsk", "Button_Next"}});
    const auto clear = [this] {
        // Setting the guide's own quest to 0 makes the client look for a guide. The fence lets the
        // caller check the outcome at once. A failed ASSERT in here leaves the lambda, not the
        // test, so the checks after it still run.
        Msg_S_C_AckQuest ack;
        ack.stType = static_cast<int16_t>(eQT_quest);
        ack.nTaskID = CommonXML::Instance().m_nGuildQuestID;
        ack.lValue = 0;
        ServerSends(ack);
        ASSERT_TRUE(Fence());
    };
    OpenAsk();
    clear();
    EXPECT_FALSE(Guide().IsGuiding()) << "not over the NPC panel";
    // The two windows are shown one at a time, to prove that either is enough to hold the guide
    // back.
    Window<NpcAskLogic>()->SetVisible(false);
    Window<NpcChatDialogLogic>()->SetVisible(true);
    clear();
    EXPECT_FALSE(Guide().IsGuiding()) << "not over the NPC dialogue";
    Window<NpcChatDialogLogic>()->SetVisible(false);
    clear();
    EXPECT_TRUE(Guide().IsGuiding()) << "with neither shown the main screen's guide starts";
}

TEST_F(GuideTest, TheBattleResultHidesAShownOverlay) {
    Guides({{1201, 1, "GameMain", "1"}});
    Steps({{1, "NpcAsk", "Button_Next"}});
    OpenAsk();
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(OverlayShown());
    // No frame is run before the check, so the overlay must go as soon as the result window is
    // made visible.
    WindowAt(eAllUIs::eUI_DoneBattle)->SetVisible(true);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(GuideTest, TheTipAnchorAndTheTapBoxFollowTheStep) {
    const auto target = driver.Find("NpcAsk/Button_Next");
    ASSERT_TRUE(target);
    GuideLogic::GroupInfo info;
    info.vecSize = {80.0f, 40.0f, 0.0f};
    info.nShowType = 13;
    Overlay().ShowGroup(target, info);
    const auto* tip = driver.Find("Guide/Label_GuildDesc")->GetComponent<platform::UILabel>();
    EXPECT_EQ(tip->pivot, platform::UIWidget::Pivot::Left);
    const auto* box = driver.Find("Guide/Sprite_GuildCutOutBg")->GetComponent<platform::UICollider>();
    // The box that takes the tap has the size given for the hole, so the area that reacts is the
    // area the player sees cut out.
    EXPECT_EQ(box->size, (platform::Vector3{80.0f, 40.0f, 0.0f}));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_TRUE(box->enabled);
    info.nShowType = 5;
    Overlay().ShowGroup(target, info);
    // Type 13 anchors the tip at its left edge. Type 5 has to set the centre again, or the tip
    // would keep the anchor of the step before.
    EXPECT_EQ(tip->pivot, platform::UIWidget::Pivot::Center);
}

// ---- the main screen's guide arrow ----

class GuideArrowTest : public GuideTest {
protected:
    // Attaches an arrow to the main screen; the overlay then points at its sprite.
    std::shared_ptr<platform::GameObject> AttachArrow() {
        // The fixture keeps the holder for the whole test, because the overlay refers to its
        // target weakly. The sprite is made a child before Bind runs, so the control is bound to a
        // complete arrow.
        arrowHolder = platform::GameObject::Create("GuideArrow");
        auto sprite = platform::GameObject::Create("Sprite_Arrow");
        sprite->transform().SetParent(&arrowHolder->transform());
        arrowHolder->AddComponent<GuildArrowCtrl>().Bind();
        Window<GameMainLogic>()->m_GuildArrow = arrowHolder;
        return sprite;
    }
    // The main screen's travel button of that fly id, at (x, y).
    std::shared_ptr<platform::GameObject> FlyButton(int32_t nFlyID, float fX, float fY) {
        flyButton = platform::GameObject::Create("Button_Fly");
        flyButton->transform().position = {fX, fY, 0.0f};
        // The overlay finds the button under this id, which has to equal the nSelIndex of the step
        // that comes next.
        Window<GameMainLogic>()->m_mapFlyBtnObj.Set(nFlyID, flyButton);
        return flyButton;
    }

    std::shared_ptr<platform::GameObject> arrowHolder;
    std::shared_ptr<platform::GameObject> flyButton;
};

TEST_F(GuideArrowTest, AStepOnTheArrowMaySkipOnlyWithTheNextTravelButtonCloseBy) {
    Guides({{901, 1, "GameMain", "1|2"}});
    // The 7 is the fly id that the second step asks for. The guide stands on the first step, so
    // the button with that id is the next travel button.
    Steps({{1, "NpcAsk", "Button_Next"}, {2, "GameMain", "EnterBuild", "", 0, 0, 0, false, "", 7}});
    OpenAsk();
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(Guide().IsGuiding());
    EXPECT_FALSE(Overlay().CheckGuideIsCanNext()) << "no arrow on the main screen";

    const auto arrow = AttachArrow();
    arrow->transform().position = {100.0f, 100.0f, 0.0f};
    Overlay().ShowGroup(arrow, GuideLogic::GroupInfo{});
    EXPECT_FALSE(Overlay().CheckGuideIsCanNext()) << "no travel button yet";
    const auto button = FlyButton(7, 150.0f, 180.0f);
    EXPECT_TRUE(Overlay().CheckGuideIsCanNext()) << "50 in x and 80 in y are close enough";
    // One unit past either limit is enough to refuse: 151 - 100 = 51 in x here, and 181 - 100 = 81
    // in y below, where x is level with the arrow.
    button->transform().position = {151.0f, 180.0f, 0.0f};
    EXPECT_FALSE(Overlay().CheckGuideIsCanNext());
    button->transform().position = {100.0f, 181.0f, 0.0f};
    EXPECT_FALSE(Overlay().CheckGuideIsCanNext());

    // Another target than the arrow never skips.
    button->transform().position = {100.0f, 100.0f, 0.0f};
    // The button now lies exactly on the arrow's old place, so distance cannot be the reason for
    // the refusal.
    Overlay().ShowGroup(driver.Find("NpcAsk/Button_Next"), GuideLogic::GroupInfo{});
    EXPECT_FALSE(Overlay().CheckGuideIsCanNext());

    // Tapping the arrow's cut-out skips to the next step without replaying a tap.
    Overlay().ShowGroup(arrow, GuideLogic::GroupInfo{});
    // The button is still close to the arrow, so the skip is allowed. An ordinary tap would have
    // pressed Next and closed the panel.
    ASSERT_TRUE(driver.Click("Guide/Sprite_GuildCutOutBg"));
    EXPECT_EQ(Guide().m_nCurStepIndex, 1);
    EXPECT_TRUE(driver.IsActive("NpcAsk")) << "the panel's Next was not pressed";
}

TEST_F(GuideArrowTest, TheLastStepOnTheArrowEndsTheGuide) {
    Guides({{902, 1, "GameMain", "1"}});
    Steps({{1, "NpcAsk", "Button_Next"}});
    OpenAsk();
    Guide().CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_TRUE(Guide().IsGuiding());
    Counter(902);  // the server took the guide's id
    // Showing the step asks at once: on the last step the guide ends there.
    Overlay().ShowGroup(AttachArrow(), GuideLogic::GroupInfo{});
    // Nothing was tapped and no travel button exists: on the last step there is no next button to
    // be near, so showing the arrow is enough to end the guide.
    EXPECT_EQ(Guide().GetGuideStepIndex(902), -1) << "marked done";
}

TEST_F(GuideArrowTest, AScenePlacedGuideHidesWhileAnotherWindowIsOverIt) {
    const auto target = driver.Find("NpcAsk/Button_Next");
    WindowAt(eAllUIs::eUI_CommonMoney)->SetVisible(false);  // the money bar never counts as covering
    GuideLogic::GroupInfo info;
    info.bScenePos = true;
    Overlay().ShowGroup(target, info);
    // Whether another window covers the guide is looked at as frames run, so a frame follows each
    // change of windows before the cut-out is read.
    Frame();
    ASSERT_TRUE(driver.IsActive("Guide/Sprite_GuildCutOutBg"));
    OpenAsk();
    Frame();
    EXPECT_FALSE(driver.IsActive("Guide/Sprite_GuildCutOutBg")) << "the panel opened over the guide";
    Window<NpcAskLogic>()->SetVisible(false);
    Frame();
    // The guide was hidden and not ended, so closing the panel brings the cut-out back without
    // another ShowGroup.
    EXPECT_TRUE(driver.IsActive("Guide/Sprite_GuildCutOutBg"));
}

}  // namespace
}  // namespace tolvane
