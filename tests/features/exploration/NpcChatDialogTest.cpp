/*
 * Drives the chat dialogue through its widgets and checks which plot line it shows, when it
 * advances and what it calls or sends at the end. The fixture fills in-memory tables whose rows
 * refer to each other by id: a plot line names a quest or an operation, and the operation names a
 * further plot. Tests open a plot with one of the Show calls, click by widget path, then read
 * labels, the dialogue's current index, message boxes, log lines or messages that reached the
 * server. Skin flags and the main interface root are shared state outside the dialogue, so
 * whatever a test changes there has to be put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "creatures/CNpc.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "frame/GameData.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "scripted/MapPlotMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CQuestTable.h"
#include "tables/CStringTable.h"
#include "tables/CTaskTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UITypewriterEffect.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

// These numbers reappear as literals in the plot lines, the widget paths and the expected server
// message, so a changed value has to be changed there too. For example, kDialogQuestID is also the
// "40012" in the quest line and in the path "NpcChatDialog/40012".
enum DialogIds : int32_t {
    kPlot = 300,       // three plain lines
    kQuestPlot = 310,  // a line offering quest 40012, then one more
    kOpePlot = 320,    // a line offering an operation, then one more
    kRolePlot = 330,   // the role speaks
    kNextPlot = 340,   // the plot the operation opens: two lines
    kEmptyPlot = 399,  // no lines
    // The same quest has two keys: the row id 900 serves GetQuestPair and goes to the server,
    // while the quest id 40012 is what a plot line lists and what the choice's widget is called.
    kDialogQuestRow = 900,
    kDialogQuestID = 40012,
    kTalkOpe = 77,
    kHero = 10,
};

// The NPC chat dialogue (window 35) playing plots of the task table.
class NpcChatDialogTest : public test::ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        // Texts that tests expect word for word: 74 is the title of the wager box, 259 its
        // question with {0} replaced by the wager, and 903 the name shown for a role that has
        // none.
        Registered<CStringTable>(TableText(4)
                                     .Row({{0, "74"}, {2, "Warning"}})
                                     .Row({{0, "903"}, {2, "Nameless"}})
                                     .Row({{0, "259"}, {2, "Wager {0} silver?"}}));
        // A gambling NPC that asks for 100.
        using N = CNpcTable;
        // The table width is given as one past a column index, so that column still fits; columns
        // a row leaves out need no entry here.
        Registered<N>(TableText(N::eNPC_ZhaoMuLeaveTaskID + 1)
                          .Row({{N::eNPC_ID, "90"},
                                {N::eNPC_NPCType, "DuBo"},
                                {N::eNPC_NeedType, "Equip"},
                                {N::eNPC_NeedInfo, "100"}}));
        using T = CTaskTable;
        TableText lines(T::eTas_IsEvent + 1);
        int32_t nRow = 0;
        // Adds one plot line. Row ids run on across all plots (1 to 10), whereas nIndex restarts
        // at 1 in each plot and is the number the tests compare with m_nCurIndex. An empty
        // speaker, quest list or operation list means the line has none.
        auto line = [&](int32_t nPlot, int32_t nIndex, const char* speaker, const char* text, const char* quests = "",
                        const char* opes = "") {
            lines.Row({{T::eTas_ID, std::to_string(++nRow)},
                       {T::eTas_PlotID, std::to_string(nPlot)},
                       {T::eTas_Index, std::to_string(nIndex)},
                       {T::eTas_PlayerName, speaker},
                       {T::eTas_Quest, text},
                       {T::eTas_SelectQuest, quests},
                       {T::eTas_OpeList, opes}});
        };
        line(kPlot, 1, "Old Li", "First.");
        line(kPlot, 2, "Old Li", "Second.");
        line(kPlot, 3, "", "Third.");
        line(kQuestPlot, 1, "npc", "Will you help?", "40012");
        line(kQuestPlot, 2, "npc", "Thank you.");
        line(kOpePlot, 1, "npc", "Choose.", "", "77");
        line(kOpePlot, 2, "npc", "Chosen.");
        line(kRolePlot, 1, "role", "It is me.");
        line(kNextPlot, 1, "npc", "Another tale begins.");
        line(kNextPlot, 2, "npc", "And goes on.");
        Registered<T>(lines);
        using Q = CQuestTable;
        Registered<Q>(TableText(Q::eQue_ShowCollet + 1)
                          .Row({{Q::eQue_ID, std::to_string(kDialogQuestRow)},
                                {Q::eQue_QuestID, std::to_string(kDialogQuestID)},
                                {Q::eQue_Options, "Take the errand"}}));
        using O = CNpcOperateTable;
        Registered<O>(TableText(O::eOpe_MapPos + 1)
                          .Row({{O::eOpe_ID, std::to_string(kTalkOpe)},
                                {O::eOpe_Name, "Hear another tale"},
                                {O::eOpe_OperateType, "Talk"},
                                {O::eOpe_DefineTaskID, std::to_string(kNextPlot)}}));
        Registered<CHeroTable>(
            TableText(CHeroTable::eHer_ZiZhi + 1)
                .Row({{CHeroTable::eHer_ID, std::to_string(kHero)}, {CHeroTable::eHer_Name, "Swordsman"}}));
        // The main hero refers to the hero row registered just above by its id, 10; that row
        // carries the display name the dialogue's layout takes.
        auto hero = std::make_shared<CHero>();
        hero->ID(kHero);
        role->SetMainHero(hero);
        ASSERT_TRUE(Connected());
    }
    // The skin flags are static and outlive the fixture, so they are cleared here even when an
    // assertion ended the test early; left set, they would keep later quest talks from opening.
    void TearDown() override {
        CommonDefine::m_bComCore = false;
        CommonDefine::m_bComCore1 = false;
        LogicCommon::bAlwaysSkin = false;
        ExplorationTest::TearDown();
    }

    static NpcChatDialogLogic& Dialog() { return *Window<NpcChatDialogLogic>(); }
    bool Shown() { return driver.IsActive("NpcChatDialog"); }
    std::string Talk() { return driver.LabelText("NpcChatDialog/Label_NpcDialogInfo"); }
    // True while at least one typewriter effect on the talk label has not ended. A missing label
    // or a label without the effect counts as not typing.
    bool Typing() {
        const auto label = driver.Find("NpcChatDialog/Label_NpcDialogInfo");
        bool bTyping = false;
        if (label)
            label->ForEachComponent<UITypewriterEffect>([&bTyping](UITypewriterEffect& t) { bTyping |= !t.ended(); });
        return bTyping;
    }
    // The result tells that the click was delivered, not that the dialogue moved: it is also true
    // when a pending choice makes the dialogue ignore the tap. Check m_nCurIndex for progress.
    bool Next() { return driver.Click("NpcChatDialog/Button_Next"); }
};

// ---- openers ----

TEST_F(NpcChatDialogTest, AQuestTalkInTheAlternateContentOrTheForcedSkinShowsNothing) {
    // Pass 0 sets both content flags and pass 1 only the forced skin, each assignment also
    // clearing the other pass's flags. The empty plot matters: without these flags it would call
    // both callbacks at once, so a count of 0 shows that the talk stops before it looks for lines.
    for (int32_t nMode = 0; nMode < 2; ++nMode) {
        SCOPED_TRACE(nMode);
        CommonDefine::m_bComCore = nMode == 0;
        CommonDefine::m_bComCore1 = nMode == 0;
        LogicCommon::bAlwaysSkin = nMode == 1;
        int32_t nCalls = 0;
        Dialog().ShowQuestTalk(
            kEmptyPlot, nullptr, [&](const CQuestPair*) { ++nCalls; },
            [&](const CTaskPair*, const CQuestPair*) { ++nCalls; });
        EXPECT_FALSE(Shown());
        EXPECT_EQ(nCalls, 0) << "neither callback";
    }
}

TEST_F(NpcChatDialogTest, APlotWithoutLinesEndsAtOnceCallingTheEndThenTheQuestCallback) {
    const CQuestPair* quest = CQuestTable::Instance()->GetQuestPair(kDialogQuestRow);
    std::vector<std::string> calls;
    // Each callback records its name, with a question mark if it was handed a different quest, so
    // one vector comparison checks order, number of calls and argument together.
    Dialog().ShowQuestTalk(
        kEmptyPlot, quest, [&](const CQuestPair* q) { calls.push_back(q == quest ? "quest" : "quest?"); },
        [&](const CTaskPair*, const CQuestPair* q) { calls.push_back(q == quest ? "end" : "end?"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"end", "quest"}));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Dialog().bInit);
}

TEST_F(NpcChatDialogTest, AGamblingPlotThatRunsOutAsksForTheWager) {
    // The wager is found through the NPC: the map plot is given point 30 and the NPC's uid, the
    // NPC carries table id 90, and that row asks for 100, which ends up in the box text.
    auto npc = GameNpcMgr::GetInstance().Create(9090, false, 0);
    npc->m_nNpcID = 90;
    npc->m_nPointIndex = 30;
    GameNpcMgr::GetInstance().AddMapPointNpc(npc, 30);
    MapPlotMgr::GetInstance().ShowDuBoMapPlot(30, kPlot, npc->GetUId());
    ASSERT_TRUE(Shown());
    Dialog().ShowTask(kPlot, 4, true, false);  // past the last line
    EXPECT_FALSE(Shown());
    ASSERT_FALSE(MessageBoxLogic::Boxes().empty());
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strTitle, "Warning");
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strText, "Wager 100 silver?");
    EXPECT_EQ(MessageBoxLogic::Boxes().back().eType, eTypeYesNo);

    // The flag stays with the dialogue: a plain plot without lines asks too.
    const size_t nBoxes = MessageBoxLogic::Boxes().size();
    // The wager box takes the place of the end callback here, hence no end and exactly one more
    // box.
    int32_t nEnds = 0;
    Dialog().ShowQuestTalk(kEmptyPlot, nullptr, nullptr, [&](const CTaskPair*, const CQuestPair*) { ++nEnds; });
    EXPECT_EQ(nEnds, 0);
    EXPECT_EQ(MessageBoxLogic::Boxes().size(), nBoxes + 1);
}

TEST_F(NpcChatDialogTest, ARunningPlotRefusesToBeHiddenAndCloseHidesIt) {
    Dialog().ShowLeaveTask(kPlot);
    ASSERT_TRUE(Shown());
    // Hiding is refused as long as the plot runs, so code that must get rid of the dialogue has to
    // call Close.
    Dialog().SetVisible(false);
    EXPECT_TRUE(Shown());
    Dialog().Close();
    EXPECT_FALSE(Shown());
    Dialog().ShowLeaveTask(0);
    EXPECT_FALSE(Shown()) << "no leave talk";
}

// ---- lines ----

TEST_F(NpcChatDialogTest, NextTypesOutThenAdvancesAndTheLastLineEndsThePlot) {
    int32_t nEnds = 0;
    const CTaskPair* last = nullptr;
    // Each line takes two taps, one to complete the typing and one to move on, so the three lines
    // of the plot need six. The end callback runs once and receives the last line shown, the one
    // with index 3.
    Dialog().ShowMapPlot(kPlot, [&](const CTaskPair* line, const CQuestPair*) {
        ++nEnds;
        last = line;
    });
    ASSERT_TRUE(Shown());
    EXPECT_EQ(driver.LabelText("NpcChatDialog/Label_NpcName"), "Old Li");
    EXPECT_TRUE(Typing());
    ASSERT_TRUE(Next());
    EXPECT_EQ(Talk(), "First.") << "the first tap completes the typing";
    EXPECT_EQ(Dialog().m_nCurIndex, 1);
    ASSERT_TRUE(driver.Click("NpcChatDialog/Sprite_NpcChatDialogBg"));  // the background acts as "Next"
    EXPECT_EQ(Dialog().m_nCurIndex, 2);
    EXPECT_TRUE(Typing());
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    EXPECT_EQ(Dialog().m_nCurIndex, 3);
    EXPECT_FALSE(driver.IsActive("NpcChatDialog/Sprite_NpcNameBg")) << "a line without a speaker";
    // Without a speaker the text sits at 31; a line with a name frame has it at -15, as the role's
    // test checks.
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Label_NpcDialogInfo")->transform().position.y, 31.0f);
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(nEnds, 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_nIndex, 3);
}

TEST_F(NpcChatDialogTest, TheUsageStepIsReportedOnEveryNextAtLineTwo) {
    Dialog().ShowMapPlot(kPlot, nullptr);
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    ASSERT_EQ(Dialog().m_nCurIndex, 2);
    log.Clear();
    ASSERT_TRUE(Next());  // completes the typing
    ASSERT_TRUE(Next());  // moves on
    int32_t nSteps = 0;
    for (const auto& entry : log.Lines())
        if (entry.text == "yindao") ++nSteps;
    EXPECT_EQ(nSteps, 2);
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    int32_t nAfter = 0;
    for (const auto& entry : log.Lines())
        if (entry.text == "yindao") ++nAfter;
    EXPECT_EQ(nAfter, 2) << "not at line 3";
}

TEST_F(NpcChatDialogTest, ALineOfferingAQuestWaitsForTheChoiceAndTheChoiceAcceptsIt) {
    Dialog().ShowQuestTalk(kQuestPlot, nullptr, nullptr, nullptr);
    ASSERT_TRUE(driver.IsActive("NpcChatDialog/SelectList"));
    EXPECT_EQ(driver.LabelText("NpcChatDialog/40012/Label_Title"), "Take the errand");
    ASSERT_TRUE(Next());
    EXPECT_EQ(Talk(), "Will you help?") << "only the typing completes";
    ASSERT_TRUE(Next());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Dialog().m_nCurIndex, 1);

    ASSERT_TRUE(driver.Click("NpcChatDialog/40012"));
    EXPECT_EQ(Dialog().m_nCurIndex, 2) << "the plot goes on";
    EXPECT_FALSE(driver.IsActive("NpcChatDialog/SelectList"));
    ASSERT_TRUE(ServerGets(109));
    EXPECT_EQ(Received(109), std::vector<std::string>{R"({"1ID":"900"})"});
}

TEST_F(NpcChatDialogTest, NextWaitsForAnOfferedOperationWhichRunsBeforeTheNextLine) {
    // An offered operation blocks more than an offered quest does: with a quest the first tap
    // still completes the typing, here both taps are dropped and the text stays empty.
    Dialog().ShowMapPlot(kOpePlot, nullptr);
    ASSERT_TRUE(Next());
    ASSERT_TRUE(Next());
    EXPECT_EQ(Dialog().m_nCurIndex, 1) << "ignored while the operation is offered";
    EXPECT_EQ(Talk(), "") << "not even the typing completes";
    EXPECT_EQ(driver.LabelText("NpcChatDialog/77/Label_Title"), "Hear another tale");

    // The operation opens another plot: the dialogue goes on with its
    // second line.
    ASSERT_TRUE(driver.Click("NpcChatDialog/77"));
    EXPECT_EQ(Dialog().m_nCurTaskID, kNextPlot);
    EXPECT_EQ(Dialog().m_nCurIndex, 2);
    EXPECT_TRUE(Shown());
}

TEST_F(NpcChatDialogTest, TheRoleWithoutANameSpeaksUnderItsBornName) {
    Dialog().ShowMapPlot(kRolePlot, nullptr);
    EXPECT_EQ(driver.LabelText("NpcChatDialog/Label_NpcName"), "[E9EDF0]Nameless[-]");
    // The layout takes the hero's display name: the name frame shows,
    // mirrored for the role.
    EXPECT_TRUE(driver.IsActive("NpcChatDialog/Sprite_NpcNameBg"));
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Sprite_NpcNameBg")->transform().localScale.x, -1.0f);
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Sprite_NpcNameBg")->transform().position.x, -84.0f);
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Label_NpcDialogInfo")->transform().position.x, -88.0f);
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Label_NpcDialogInfo")->transform().position.y, -15.0f);
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Label_NpcName")->transform().position.x, 431.0f);
    // Looks the label up anew on each call, so it can be used again after the dialogue has been
    // closed and reopened.
    const auto pivot = [this] {
        return driver.Find("NpcChatDialog/Label_NpcName")->GetComponent<platform::UILabel>()->pivot;
    };
    EXPECT_EQ(pivot(), platform::UIWidget::Pivot::Right) << "the role's name ends at its place";

    // Another speaker: the NPC panel's NPC names the line.
    Dialog().Close();
    // The role's mirroring, name position and pivot must all be undone when another speaker
    // follows, since the dialogue is shown again after the role used it.
    Dialog().ShowMapPlot(kPlot, nullptr);
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Sprite_NpcNameBg")->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(driver.Find("NpcChatDialog/Label_NpcName")->transform().position.x, 38.0f);
    EXPECT_EQ(pivot(), platform::UIWidget::Pivot::Left) << "another speaker's name starts at its place";
}

TEST_F(NpcChatDialogTest, WithTheInterfaceRootHiddenTheLineWaitsUntranslatedThenTypes) {
    auto ui = platform::GameObject::Create("GameUI");
    GameData::GetInstance().SetGameMainUI(ui);
    // The root has to be inactive before the plot opens, because the choice between plain text and
    // typing is made as the line is shown.
    ui->SetActive(false);
    Dialog().ShowMapPlot(kPlot, nullptr);
    EXPECT_EQ(Talk(), "First.") << "set without typing";
    EXPECT_FALSE(Typing());
    // Letting time pass while the root is still hidden proves that the line goes on waiting and
    // does not start typing by itself.
    Settle();
    EXPECT_EQ(Talk(), "First.");
    ui->SetActive(true);
    Frame();
    EXPECT_TRUE(Typing()) << "typed anew once the root shows";
    // Typed from its start: one frame in, no more than its first letters.
    EXPECT_NE(Talk(), "First.");
    // A prefix test: rfind from position 0 returns 0 only if "First." begins with the shown text.
    // "Fi" passes and so does an empty text, while "ir" fails.
    EXPECT_EQ(std::string("First.").rfind(Talk(), 0), 0u) << Talk();
    // The root is held by a singleton and the fixture's own TearDown resets only the skin flags,
    // so the test takes its object out again itself.
    GameData::GetInstance().SetGameMainUI(nullptr);
}

}  // namespace
}  // namespace tolvane
