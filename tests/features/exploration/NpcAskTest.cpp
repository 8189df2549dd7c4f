/*
 * Exercises the NPC panel, the requests made from it and the inn rest window. The fixture swaps in
 * a role with its own navigation agent and registers small linked tables: an NPC names a plot, the
 * plot gives the talk, and operations and quests give the list entries. Panel tests open it
 * through ShowInfo and tap its widgets; dice tests need both the end of the roll and an outcome
 * before faces change. The request tests share one static lock, so they set it by hand where an
 * answer must release it or leave it alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/LogicCommonNet.h"
#include "environment/GameTime.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcAskNet.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/SleepLogic.h"
#include "messages/WorldMapMessages.h"
#include "platform/Animation.h"
#include "platform/Random.h"
#include "platform/SceneComponents.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "scene/SceneManager.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CQuestTable.h"
#include "tables/CStringTable.h"
#include "tables/CTaskTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "testsupport/ScriptedRandom.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "ui/HeroAnim.h"
#include "ui/UITypewriterEffect.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::ScriptedRandom;
using test::TableText;

// The values double as table ids and as widget names: the list button of kFly is found as
// "NpcAsk/65".
enum AskIds : int32_t {
    kNpc = 7,
    kNamelessNpc = 8,
    kNpcPlot = 500,
    kOtherPlot = 501,
    kDiceBig = 61,
    kDiceSmall = 62,
    kAddItem = 63,
    kAsk = 64,
    kFly = 65,
    kRest = 66,
    kPlainOpe = 67,
    kSlider = 70,
    kEmptySlider = 71,
    // A quest has two numbers: 900 is the table row that list entries use, and 40012 is the quest
    // id that the server sends and the talk is stored under.
    kQuestRow = 900,
    kQuestID = 40012,
    kAskMap = 30,
    kScene = 300,
    // Given no world map row, so a travel on this map has no place to land.
    kMapWithoutRow = 31,
};

// The main role with a navigation agent of its own.
class WalkingRole : public CMainRole {
public:
    // Hands out the member below, so tests can read whether travel switched the agent off.
    platform::NavMeshAgent* GetNav() override { return &agent; }
    platform::NavMeshAgent agent;
};

// The NPC panel (window 32), its request hub and the inn rest window, as a
// player meets them in the field.
class NpcAskTest : public test::ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        walker = std::make_shared<WalkingRole>();
        walker->GetBaseInfo()->m_bFirstGame = false;
        // The fixture's pointer, the game's global player and walker must be one object; otherwise
        // a test would set up one role while the panel reads another.
        role = walker;
        GameMain::m_GameMainPlayer = walker;
        // Column 0 is the id and column 2 the text. The {0} in 615 and 631 takes the cost, and the
        // tests compare against these texts word for word.
        Registered<CStringTable>(TableText(4)
                                     .Row({{0, "11"}, {2, "silver short"}})
                                     .Row({{0, "299"}, {2, "log in again"}})
                                     .Row({{0, "317"}, {2, "no money or silver"}})
                                     .Row({{0, "615"}, {2, "({0} silver)"}})
                                     .Row({{0, "631"}, {2, "({0} money)"}})
                                     .Row({{0, "873"}, {2, "a hero"}}));
        using N = CNpcTable;
        // The second NPC has neither a name nor a plot, so its talk has to come from the caller,
        // and it serves the layout without a name.
        Registered<N>(TableText(N::eNPC_ZhaoMuLeaveTaskID + 1)
                          .Row({{N::eNPC_ID, std::to_string(kNpc)},
                                {N::eNPC_Name, "Old Li"},
                                {N::eNPC_Icon, "npc_li"},
                                {N::eNPC_NPCType, "Ask"},
                                {N::eNPC_DefineTaskID, std::to_string(kNpcPlot)}})
                          .Row({{N::eNPC_ID, std::to_string(kNamelessNpc)}, {N::eNPC_Icon, "nobody"}}));
        using T = CTaskTable;
        // Talk is looked up by plot id: 500 is the NPC's own, 501 is passed in by callers, and the
        // third equals the quest id.
        Registered<T>(TableText(T::eTas_IsEvent + 1)
                          .Row({{T::eTas_ID, "1"},
                                {T::eTas_PlotID, std::to_string(kNpcPlot)},
                                {T::eTas_Index, "1"},
                                {T::eTas_Quest, "Welcome traveller."}})
                          .Row({{T::eTas_ID, "2"},
                                {T::eTas_PlotID, std::to_string(kOtherPlot)},
                                {T::eTas_Index, "1"},
                                {T::eTas_Quest, "Roll the dice?"}})
                          .Row({{T::eTas_ID, "3"},
                                {T::eTas_PlotID, std::to_string(kQuestID)},
                                {T::eTas_Index, "1"},
                                {T::eTas_Quest, "The errand."}}));
        using O = CNpcOperateTable;
        // Each row carries just what its test needs: a price for the big bet, a landing place for
        // the ferry and three of item 5001 for the slider. The empty slider has nothing to remove.
        Registered<O>(
            TableText(O::eOpe_MapPos + 1)
                .Row({{O::eOpe_ID, std::to_string(kDiceBig)},
                      {O::eOpe_Name, "Big"},
                      {O::eOpe_OperateType, "DuBoBig"},
                      {O::eOpe_NeedSliver, "100"}})
                .Row({{O::eOpe_ID, std::to_string(kDiceSmall)},
                      {O::eOpe_Name, "Small"},
                      {O::eOpe_OperateType, "DuBoSmall"}})
                .Row({{O::eOpe_ID, std::to_string(kAddItem)},
                      {O::eOpe_Name, "Hand over"},
                      {O::eOpe_OperateType, "AddItem"}})
                .Row({{O::eOpe_ID, std::to_string(kAsk)},
                      {O::eOpe_Name, "Ask"},
                      {O::eOpe_OperateType, "Ask"},
                      {O::eOpe_DefineTaskID, std::to_string(kOtherPlot)}})
                .Row({{O::eOpe_ID, std::to_string(kFly)},
                      {O::eOpe_Name, "Ferry"},
                      {O::eOpe_OperateType, "FlyMap"},
                      {O::eOpe_MapPos, "12.5|0|-40"}})
                .Row({{O::eOpe_ID, std::to_string(kRest)}, {O::eOpe_Name, "Rest"}, {O::eOpe_OperateType, "Sleep"}})
                .Row({{O::eOpe_ID, std::to_string(kPlainOpe)}, {O::eOpe_Name, "Chat"}, {O::eOpe_OperateType, "Close"}})
                .Row({{O::eOpe_ID, std::to_string(kSlider)},
                      {O::eOpe_OperateType, "Slider"},
                      {O::eOpe_RemoveItem, "5001*3"},
                      {O::eOpe_NeedWarning, "bring three reeds"}})
                .Row({{O::eOpe_ID, std::to_string(kEmptySlider)}, {O::eOpe_OperateType, "Slider"}}));
        using Q = CQuestTable;
        Registered<Q>(TableText(Q::eQue_ShowCollet + 1)
                          .Row({{Q::eQue_ID, std::to_string(kQuestRow)},
                                {Q::eQue_QuestID, std::to_string(kQuestID)},
                                {Q::eQue_Options, "Take the errand"}}));
        using W = CWorldMapCfgTable;
        // Links map 30 to scene 300, the id the scene data below is filled in under; the ferry
        // test lands on this map.
        Registered<W>(TableText(56).Row({{W::eWor_MapId, std::to_string(kAskMap)},
                                         {W::eWor_SceneID, std::to_string(kScene)},
                                         {W::eWor_FightBack, "1"}}));
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.InitModule();
        SceneData data;
        data.nMapID = kScene;
        data.strName = "s300";
        scenes.FillSceneData(data);
        // A travel lands on whatever map this names, so tests change it to reach the map without a
        // row.
        Hub().m_nCurMapID = kAskMap;
        ASSERT_TRUE(Connected());
    }

    // Gives a reference without a null check, so the window must be registered before the call.
    static NpcAskLogic& Ask() { return *Window<NpcAskLogic>(); }
    bool Shown() { return driver.IsActive("NpcAsk"); }
    std::string Talk() { return driver.LabelText("NpcAsk/Label_NpcDialogInfo"); }
    std::shared_ptr<platform::GameObject> Widget(const std::string& name) { return driver.Find("NpcAsk/" + name); }
    // Null means either a missing widget or a widget without that component; callers that go on to
    // use the pointer should tell which they need.
    template <class C>
    C* Part(const std::string& name) {
        const auto obj = Widget(name);
        return obj ? obj->GetComponent<C>() : nullptr;
    }
    // The panel of an operation row, as the NPC manager opens it.
    void OpenAsk(int32_t nNpcID, int32_t nTask, int32_t nValue, bool bSliver) {
        // The row is kAsk in every call, yet with nTask at 0 the talk comes from the NPC's plot
        // 500 and not from the row's own 501. A non-zero nTask picks the plot directly.
        Ask().ShowInfo(CNpcOperateTable::Instance()->GetNpcOperatePair(kAsk), nNpcID, nTask, nValue, bSliver, false);
    }
    static CNpcEventInfo Operation(int32_t nID) {
        CNpcEventInfo info;
        info.m_nID = nID;
        // The type decides where the title comes from: an operation entry takes the name of its
        // operation row.
        info.m_eType = eEventType_Operate;
        return info;
    }
    // The entries as the NPC's event list would give them, drawn by the
    // refresh pass.
    void ShowEntries(const std::vector<CNpcEventInfo>& entries) {
        // The panel is opened first and its list replaced afterwards, so Refresh() draws exactly
        // the entries given.
        OpenAsk(kNpc, 0, 0, false);
        Ask().m_lstEvent = entries;
        Ask().Refresh();
    }
    // The head atlas holds the NPC's icon.
    void HeadAtlas() {
        // The template must exist before the view can be attached to its root, and InitData() runs
        // last, once the view holds the atlas.
        ComAtlasLogic* atlases = Window<ComAtlasLogic>();
        ASSERT_TRUE(atlases && atlases->GetRootObj());
        auto* view = &atlases->GetRootObj()->AddComponent<ComAtlasUI>();
        auto heads = std::make_shared<platform::UIAtlas>("Heads");
        heads->spriteList.push_back({.name = "npc_li"});
        view->m_Atlas_HeroHead = {heads};
        atlases->InitData();
    }
    bool Typing() {
        const auto label = Widget("Label_NpcDialogInfo");
        // One unfinished typewriter on the label is enough. Without the label the answer is false.
        bool bTyping = false;
        if (label)
            label->ForEachComponent<UITypewriterEffect>([&bTyping](UITypewriterEffect& t) { bTyping |= !t.ended(); });
        return bTyping;
    }
    // The faces the dice sprites show ("1-" and the face).
    std::array<int32_t, 3> Faces() {
        std::array<int32_t, 3> faces{};
        for (int32_t i = 0; i < 3; ++i) {
            const std::string name = driver.SpriteName("NpcAsk/Sprite_ShanZi" + std::to_string(i + 1));
            // "1-6" has three characters, and '6' - '0' gives 6. Any other name yields 0, which no
            // die can show, so it cannot pass for a face.
            faces[static_cast<size_t>(i)] = name.size() == 3 && name.starts_with("1-") ? name[2] - '0' : 0;
        }
        return faces;
    }

    // The same object as role, kept under its own type to reach the agent.
    std::shared_ptr<WalkingRole> walker;
};

// ---- the NPC block ----

TEST_F(NpcAskTest, AnOperationOpensThePanelWithTheNpcNameAndItsTypedTalk) {
    OpenAsk(kNpc, 0, 0, false);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(driver.LabelText("NpcAsk/Label_NpcName"), "Old Li");
    EXPECT_TRUE(Typing()) << "the talk types out";
    // The label starts empty, so an empty text together with a running typewriter means begun and
    // not failed.
    EXPECT_EQ(Talk(), "") << "nothing is typed yet";
    EXPECT_TRUE(walker->ColliderStopMove()) << "the role halts";

    // Tapping the background finishes the typing and keeps the panel open.
    ASSERT_TRUE(driver.Click("NpcAsk/Sprite_NpcAckBg"));
    // The first tap only completes the text; closing takes a tap made when the talk has already
    // ended.
    EXPECT_EQ(Talk(), "Welcome traveller.");
    EXPECT_TRUE(Ask().m_bTalkEnd) << "the typewriter's end reached the panel";
    EXPECT_TRUE(Shown());
    // A second tap, the text complete and no list shown, closes it.
    ASSERT_TRUE(driver.Click("NpcAsk/Sprite_NpcAckBg"));
    EXPECT_FALSE(Shown());
}

TEST_F(NpcAskTest, TheSameTalkAgainDoesNotRestartTheTypewriter) {
    OpenAsk(kNpc, 0, 0, false);
    ASSERT_TRUE(driver.Click("NpcAsk/Sprite_NpcAckBg"));
    ASSERT_EQ(Talk(), "Welcome traveller.");
    // The refresh pass redraws: the NPC's own plot gives the same line.
    Ask().Refresh();
    EXPECT_FALSE(Typing());
    EXPECT_EQ(Talk(), "Welcome traveller.");
    // Another line starts the typing over.
    OpenAsk(kNpc, kOtherPlot, 0, false);
    EXPECT_TRUE(Typing());
    EXPECT_EQ(Talk(), "");
}

TEST_F(NpcAskTest, AnAskFromTheDialogueForNpcZeroKeepsThePreviousBlock) {
    OpenAsk(kNpc, 0, 0, false);
    ASSERT_TRUE(driver.Click("NpcAsk/Sprite_NpcAckBg"));
    // NPC 0 has no row, so the new plot and the cost of 300 are both dropped and the old name and
    // talk remain.
    OpenAsk(0, kOtherPlot, 300, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(driver.LabelText("NpcAsk/Label_NpcName"), "Old Li");
    EXPECT_EQ(Talk(), "Welcome traveller.") << "no row: nothing is drawn";
    EXPECT_FALSE(Typing());
}

TEST_F(NpcAskTest, TheCostLineFollowsTheTalkOnlyForACostAboveZero) {
    // The flag picks the text, 615 for silver and 631 for money, and the number fills its {0}. A
    // cost of 0 adds nothing, not even "(0 silver)".
    const struct {
        int32_t nValue;
        bool bSliver;
        const char* talk;
    } cases[] = {
        {0, true, "Roll the dice?"},
        {0, false, "Roll the dice?"},
        {300, true, "Roll the dice?(300 silver)"},
        {300, false, "Roll the dice?(300 money)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nValue << " silver " << c.bSliver);
        // Uses the NPC without a plot, so the talk can only come from the plot passed in.
        OpenAsk(kNamelessNpc, kOtherPlot, c.nValue, c.bSliver);
        ASSERT_TRUE(driver.Click("NpcAsk/Sprite_NpcAckBg"));
        EXPECT_EQ(Talk(), c.talk);
    }
}

TEST_F(NpcAskTest, TheTalkIsNarrowBesideAHeadAndLowerWithoutAName) {
    // This first opening happens before the atlas is filled, so the same NPC can be measured
    // without and then with a head.
    OpenAsk(kNpc, 0, 0, false);
    EXPECT_FALSE(driver.IsActive("NpcAsk/Sprite_NpcHeadPic")) << "no atlas holds the icon";
    EXPECT_FALSE(driver.IsActive("NpcAsk/Sprite_NpcHeadQuality"));
    EXPECT_EQ(Part<platform::UILabel>("Label_NpcDialogInfo")->width, 666);
    EXPECT_FLOAT_EQ(Widget("NpcAskInfo")->transform().position.x, -314.0f);
    EXPECT_FLOAT_EQ(Widget("Label_NpcDialogInfo")->transform().position.y, 125.0f);

    ASSERT_NO_FATAL_FAILURE(HeadAtlas());
    OpenAsk(kNpc, 0, 0, false);
    EXPECT_TRUE(driver.IsActive("NpcAsk/Sprite_NpcHeadPic"));
    EXPECT_TRUE(driver.IsActive("NpcAsk/Sprite_NpcHeadQuality"));
    EXPECT_EQ(driver.SpriteName("NpcAsk/Sprite_NpcHeadPic"), "npc_li");
    // The head takes room from the talk: the width drops from 666 to 435 and the block moves from
    // -314 to -291.
    EXPECT_EQ(Part<platform::UILabel>("Label_NpcDialogInfo")->width, 435);
    EXPECT_FLOAT_EQ(Widget("NpcAskInfo")->transform().position.x, -291.0f);

    OpenAsk(kNamelessNpc, 0, 0, false);
    // The height depends on the name, not the head: 125 with a name and 140 without.
    EXPECT_FLOAT_EQ(Widget("Label_NpcDialogInfo")->transform().position.y, 140.0f);
}

TEST_F(NpcAskTest, TheSectBlockShowsThePointsOfTheRoleWhenAsked) {
    walker->SetCharAttr(eCharAttr_SumPoints, 42);
    walker->SetMainHero(std::make_shared<CHero>());
    // The last argument alone turns the sect block on or off, and the operation row may be null.
    Ask().ShowInfo(nullptr, kNpc, 0, 0, false, true);
    EXPECT_TRUE(driver.IsActive("NpcAsk/SectInfo"));
    EXPECT_EQ(driver.LabelText("NpcAsk/Label_CurSectCount"), "42");
    EXPECT_FALSE(driver.IsActive("NpcAsk/Label_NextSectCount"));
    Ask().ShowInfo(nullptr, kNpc, 0, 0, false, false);
    EXPECT_FALSE(driver.IsActive("NpcAsk/SectInfo"));
}

// ---- the list ----

TEST_F(NpcAskTest, ADiceOperationAnywhereShowsTheDiceArea) {
    // Dice anywhere in the list bring up the dice area. A hand-over entry disables Next only when
    // no dice entry stands before it: {63, 61} disables it and {61, 63} does not.
    const struct {
        const char* why;
        std::vector<int32_t> ops;
        bool bDice;
        bool bNext;
    } cases[] = {
        {"no dice", {kPlainOpe, kFly}, false, true},
        {"dice last", {kPlainOpe, kDiceSmall}, true, true},
        {"an added item before the dice", {kAddItem, kDiceBig}, true, false},
        {"an added item after the dice", {kDiceBig, kAddItem}, true, true},
        {"an added item without dice", {kPlainOpe, kAddItem}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<CNpcEventInfo> entries;
        for (const int32_t nID : c.ops) entries.push_back(Operation(nID));
        ShowEntries(entries);
        EXPECT_EQ(driver.IsActive("NpcAsk/DuBoAnim"), c.bDice);
        // The background grows by 180, from 284 to 464, to hold the dice area.
        EXPECT_EQ(Part<platform::UISprite>("Sprite_NpcAckBg")->height, c.bDice ? 464 : 284);
        EXPECT_EQ(driver.IsEnabled("NpcAsk/Button_Next"), c.bNext);
        if (c.bDice) {
            // Before any roll the dice rest on three sixes, with the still sprites shown and the
            // moving ones hidden.
            EXPECT_EQ(Faces(), (std::array<int32_t, 3>{6, 6, 6}));
            EXPECT_TRUE(driver.IsActive("NpcAsk/ShanZi"));
            EXPECT_FALSE(driver.IsActive("NpcAsk/ShanZiMove"));
        }
    }
}

TEST_F(NpcAskTest, ListButtonsAreNamedAndTitledByTheirEntriesAndReusedAsTheListShrinks) {
    CNpcEventInfo quest;
    // The type is left at its default, and the entry is drawn as a quest: titled from the quest
    // row and marked with the quest sprite.
    quest.m_nID = kQuestRow;
    CNpcEventInfo hero;
    // No table holds a row 5; a hero entry takes the fixed text 873, and its id only names the
    // button.
    hero.m_nID = 5;
    hero.m_eType = eEventType_RandEventHero;
    ShowEntries({quest, Operation(kFly), hero});
    EXPECT_EQ(driver.LabelText("NpcAsk/900/Label_Title"), "Take the errand");
    EXPECT_TRUE(driver.IsActive("NpcAsk/900/Sprite_Quest"));
    EXPECT_EQ(driver.LabelText("NpcAsk/65/Label_Title"), "Ferry");
    EXPECT_FALSE(driver.IsActive("NpcAsk/65/Sprite_Quest"));
    EXPECT_EQ(driver.LabelText("NpcAsk/5/Label_Title"), "a hero");
    EXPECT_FALSE(driver.IsActive("NpcAsk/AskInfo")) << "the template stays hidden";
    ASSERT_EQ(Ask().m_lstObj.size(), 3u);
    EXPECT_EQ(Ask().GetNpcOperationObj(kFly), Ask().m_lstObj[1]);

    // The first button is renamed from 900 to 66 and reused, the other two are hidden but stay in
    // the list. The list's size is therefore not the number of entries shown.
    ShowEntries({Operation(kRest)});
    ASSERT_EQ(Ask().m_lstObj.size(), 3u) << "buttons are kept";
    EXPECT_EQ(driver.LabelText("NpcAsk/66/Label_Title"), "Rest");
    EXPECT_TRUE(Ask().m_lstObj[0]->activeSelf());
    EXPECT_FALSE(Ask().m_lstObj[1]->activeSelf());
    EXPECT_FALSE(Ask().m_lstObj[2]->activeSelf());
    EXPECT_EQ(Ask().GetNpcOperationObj(kRest), Ask().m_lstObj[0]);
}

TEST_F(NpcAskTest, ADiceBetShortOfSilverClosesThePanelAndTipsTheShortage) {
    // The bet costs 100, so 40 leaves 60 short, and that is the number in the tip.
    walker->SetCharAttr(eCharAttr_Sliver, 40);
    ShowEntries({Operation(kDiceBig), Operation(kDiceSmall)});
    ASSERT_TRUE(driver.Click("NpcAsk/61"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(LastTip(), "silver shortX60");
}

TEST_F(NpcAskTest, AChosenEntryGoesToTheNpcManagerAndTheBackgroundKeepsAShownList) {
    walker->SetMainHero(std::make_shared<CHero>());
    ShowEntries({Operation(kRest)});
    // This tap and the next are the same pair that closes a panel without entries; here the shown
    // list holds it open.
    ASSERT_TRUE(driver.Click("NpcAsk/Sprite_NpcAckBg"));  // completes the talk
    ASSERT_TRUE(driver.Click("NpcAsk/Sprite_NpcAckBg"));
    EXPECT_TRUE(Shown()) << "a shown list keeps the panel";

    // Without the dice area the choice closes the panel; the rest is asked for.
    ASSERT_TRUE(driver.Click("NpcAsk/66"));
    EXPECT_FALSE(Shown());
    // The id of the pressed entry goes out in message 114, the rest request.
    ASSERT_TRUE(ServerGets(114));
    EXPECT_EQ(Received(114), std::vector<std::string>{R"({"1ED":"66"})"});
}

TEST_F(NpcAskTest, NextClosesThePanelUnlessAQuestMessageIsPending) {
    OpenAsk(kNpc, 0, 0, false);
    // The flag lives in a shared manager, so it is switched off again below before the second
    // press.
    GameQuestMgr::GetInstance().IsSendMsg(true);
    ASSERT_TRUE(driver.Click("NpcAsk/Button_Next"));
    EXPECT_TRUE(Shown());
    GameQuestMgr::GetInstance().IsSendMsg(false);
    ASSERT_TRUE(driver.Click("NpcAsk/Button_Next"));
    EXPECT_FALSE(Shown());
}

TEST_F(NpcAskTest, ASliderTipsTheWarningOfTheFirstMissingItem) {
    const CNpcOperateTable& table = *CNpcOperateTable::Instance();
    // Comes first, while no tip has been shown yet, so that the check for no tips means something.
    Ask().TrySlider(table.GetNpcOperatePair(kEmptySlider));
    EXPECT_TRUE(Tips().empty()) << "nothing to remove";
    // The row asks for three of item 5001 and the role was given none, so its warning text is
    // shown.
    Ask().TrySlider(table.GetNpcOperatePair(kSlider));
    EXPECT_EQ(LastTip(), "bring three reeds");
}

// ---- the dice ----

TEST_F(NpcAskTest, EveryOutcomeDrawsATotalOfItsSideFromTheScriptedSource) {
    // The total is drawn first, then two faces, and the third is what remains: 10 - 1 - 3 = 6 and
    // 17 - 5 - 6 = 6. The total is on the big side when bSucc equals bBig, since losing on small
    // also means a big total. A total of 18 can only be three sixes.
    const struct {
        bool bSucc, bBig;
        std::vector<int32_t> draws;
        std::array<int32_t, 3> faces;
    } cases[] = {
        {true, true, {10, 1, 3}, {1, 3, 6}},    // won on big: [10, 19)
        {false, false, {17, 5, 6}, {5, 6, 6}},  // lost on small: a big total
        {true, false, {9, 3, 1}, {3, 1, 5}},    // won on small: [3, 10)
        {false, true, {3, 1, 1}, {1, 1, 1}},    // lost on big: a small total
        {true, true, {18}, {6, 6, 6}},          // 18 takes no face draws
    };
    auto script = std::make_shared<ScriptedRandom>();
    // Installed before any roll, so the numbers below are the ones the panel draws.
    platform::SetRandomSource(script);
    ShowEntries({Operation(kDiceBig)});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "won " << c.bSucc << " big " << c.bBig);
        // Each case loads exactly the draws it expects; the check that the list is empty
        // afterwards catches a roll that draws too few.
        script->ints.assign(c.draws.begin(), c.draws.end());
        const auto before = Faces();
        Ask().ShowHeroAnim();
        Ask().SetFinishDuBo(c.bSucc, c.bBig);
        EXPECT_EQ(Faces(), before) << "the roll still runs";
        ASSERT_TRUE(Part<platform::UIPlayAnimation>("DuBoAnim"));
        // One frame as long as the clip ends the roll. The outcome has already arrived, so the
        // faces appear in that frame.
        driver.Frame(Part<platform::UIPlayAnimation>("DuBoAnim")->Length());
        EXPECT_EQ(Faces(), c.faces);
        EXPECT_TRUE(script->ints.empty());
    }
}

TEST_F(NpcAskTest, TenThousandSeededRollsShowFacesOfOneToSixAddingUpToTheirSide) {
    // The fixed seed makes every run draw the same numbers, so a failing roll can be repeated.
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(7));
    ShowEntries({Operation(kDiceBig)});
    auto* play = Part<platform::UIPlayAnimation>("DuBoAnim");
    ASSERT_TRUE(play);
    for (int32_t nRoll = 0; nRoll < 10000; ++nRoll) {
        // Four rolls in a row cover the four pairs: won big, lost big, won small, lost small.
        const bool bSucc = nRoll % 2 == 0;
        const bool bBig = nRoll % 4 < 2;
        Ask().ShowHeroAnim();
        // Ten thousand frames would take half a minute: the clip's end is
        // raised at once here, as the frame raises it in the other rolls.
        play->Finish();
        // Here the outcome comes after the clip has ended, the reverse of the scripted cases, and
        // the faces must be drawn by this call.
        Ask().SetFinishDuBo(bSucc, bBig);
        int32_t nSum = 0;
        for (const int32_t nFace : Faces()) {
            ASSERT_GE(nFace, 1);
            ASSERT_LE(nFace, 6);
            nSum += nFace;
        }
        // Equal flags mean a big total from 10 to 18, unequal ones a small total from 3 to 9; the
        // two ranges never meet.
        if (bSucc == bBig) {
            ASSERT_GE(nSum, 10);
            ASSERT_LE(nSum, 18);
        } else {
            ASSERT_GE(nSum, 3);
            ASSERT_LE(nSum, 9);
        }
    }
}

TEST_F(NpcAskTest, ASecondBetsRollEndShowsNothingUntilItsOwnOutcomeArrives) {
    auto script = std::make_shared<ScriptedRandom>();
    platform::SetRandomSource(script);
    ShowEntries({Operation(kDiceBig)});
    auto* play = Part<platform::UIPlayAnimation>("DuBoAnim");
    ASSERT_TRUE(play);
    // A total of 12 with faces 4 and 3 leaves 5 for the third die.
    script->ints = {12, 4, 3};
    Ask().ShowHeroAnim();
    Ask().SetFinishDuBo(true, true);
    driver.Frame(play->Length());
    ASSERT_EQ(Faces(), (std::array<int32_t, 3>{4, 3, 5}));

    // A new roll must forget the first bet's outcome; otherwise the end of its clip would draw
    // faces for a result that has not come.
    Ask().ShowHeroAnim();
    driver.Frame(play->Length());
    EXPECT_EQ(Faces(), (std::array<int32_t, 3>{4, 3, 5})) << "the first bet's outcome is not drawn again";
    EXPECT_TRUE(script->ints.empty()) << "nothing was drawn";
    // The clip has already ended, so the outcome draws at once: 5 - 2 - 2 = 1.
    script->ints = {5, 2, 2};
    Ask().SetFinishDuBo(true, false);
    EXPECT_EQ(Faces(), (std::array<int32_t, 3>{2, 2, 1}));

    // Opening the panel again clears the hand-shake too.
    Ask().ShowHeroAnim();
    // The clip is not run out this time, so the outcome is still pending when the panel is opened
    // again.
    Ask().SetFinishDuBo(true, true);
    ASSERT_TRUE(NpcAskNet::Instance().IsFinishDuBo());
    OpenAsk(kNpc, 0, 0, false);
    EXPECT_FALSE(NpcAskNet::Instance().IsFinishDuBo());
}

// ---- the requests and answers ----

class NpcAskNetTest : public NpcAskTest {
protected:
    void SetUp() override {
        NpcAskTest::SetUp();
        // The lock is static and outlives a test, so each one starts with it released. IsLock with
        // an argument sets it, and without one reads it.
        LogicCommonNet::IsLock(false);
    }
    void Answer(int16_t code, const std::string& text) {
        // The message text is given as written, which lets a test send any result code; the fence
        // follows before the caller looks at the effects.
        ServerSendsText(code, text);
        ASSERT_TRUE(Fence());
    }
};

TEST_F(NpcAskNetTest, ARestTakesTheLockAndADoneRestPlaysTheRestAndSetsTheClock) {
    // The rest window's template carries its animation on the root.
    SleepLogic& sleep = *Window<SleepLogic>();
    const auto root = sleep.GetRootObj();
    ASSERT_TRUE(root);
    // The rest needs both components on the root. Checking them first separates a broken template
    // from a rest that did not play.
    ASSERT_TRUE(root->GetComponent<platform::Animation>());
    ASSERT_TRUE(root->GetComponent<platform::UIPlayAnimation>());
    auto& play = *root->GetComponent<platform::UIPlayAnimation>();

    NpcAskNet::Instance().ReqSleep(kRest);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(ServerGets(114));
    // Sent while the first is unanswered: the lock swallows it, and only one message arrives.
    NpcAskNet::Instance().ReqSleep(kRest);
    ASSERT_TRUE(Fence());
    EXPECT_EQ(Received(114).size(), 1u) << "the lock holds the second";

    sleep.SetVisible(true);
    // Counted after the window is made visible, so the one extra play below belongs to the answer.
    const size_t nPlays = play.plays.size();
    ASSERT_NO_FATAL_FAILURE(Answer(1222, R"({"1RT":"0","2CE":"1500"})"));
    ASSERT_EQ(play.plays.size(), nPlays + 1) << "the rest plays";
    EXPECT_EQ(play.plays.back().direction, platform::UIPlayAnimation::Direction::Forward);
    // The clock takes the "2CE" value of the answer as it stands.
    EXPECT_EQ(GameTime::Instance().m_lGameTime, 1500);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(driver.IsActive("Sleep")) << "the rest shows until its animation ends";
    // The window is hidden by the end of the animation and not by the answer, so the clip is ended
    // by hand here.
    play.Finish();
    EXPECT_FALSE(driver.IsActive("Sleep"));
}

TEST_F(NpcAskNetTest, ARefusedRestOrTravelTipsItsResultAndReleasesTheLock) {
    // Results 14 and 15 share text 317 and result 3 gives text 299, alike for the rest answer 1222
    // and the travel answer 1270.
    const struct {
        int16_t code;
        const char* text;
        const char* tip;
    } cases[] = {
        {1222, R"({"1RT":"14"})", "no money or silver"},
        {1222, R"({"1RT":"15"})", "no money or silver"},
        {1222, R"({"1RT":"3"})", "log in again"},
        {1270, R"({"1RT":"15","2OD":"65"})", "no money or silver"},
        {1270, R"({"1RT":"3","2OD":"65"})", "log in again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Set again for each case because the answer before has released it.
        LogicCommonNet::IsLock(true);
        ASSERT_NO_FATAL_FAILURE(Answer(c.code, c.text));
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(NpcAskNetTest, ATravelLandsTheRoleAtTheOperationsPlaceOnTheCurrentMap) {
    NpcAskNet::Instance().ReqFlyMap(kFly);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the travel takes no lock";
    ASSERT_TRUE(ServerGets(211));
    EXPECT_EQ(Received(211), std::vector<std::string>{R"({"1OD":"65"})"});

    // The travel took no lock itself, yet its answer releases whatever lock is held.
    LogicCommonNet::IsLock(true);  // another request's
    ASSERT_NO_FATAL_FAILURE(Answer(1270, R"({"1RT":"0","2OD":"65"})"));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(walker->agent.enabled);
    // The place "12.5|0|-40" is read as x, height and z. The map stays the same, since a travel
    // moves the role within it.
    EXPECT_FLOAT_EQ(walker->GetPos().x, 12.5f);
    EXPECT_FLOAT_EQ(walker->GetPos().z, -40.0f);
    EXPECT_EQ(Hub().m_nCurMapID, kAskMap);
}

TEST_F(NpcAskNetTest, ATravelOnAMapWithoutARowLeavesTheRoleFreeToWalk) {
    // The second argument is z, as the checks below read it back; the height comes last.
    walker->SetPos(1.0f, 2.0f, 0.0f);
    Hub().m_nCurMapID = kMapWithoutRow;
    LogicCommonNet::IsLock(true);
    ASSERT_NO_FATAL_FAILURE(Answer(1270, R"({"1RT":"0","2OD":"65"})"));
    // With no place to land, the agent must stay enabled. Switching it off before the map row is
    // found would leave the role unable to walk.
    EXPECT_TRUE(walker->agent.enabled);
    EXPECT_FLOAT_EQ(walker->GetPos().x, 1.0f);
    EXPECT_FLOAT_EQ(walker->GetPos().z, 2.0f);
    EXPECT_FALSE(LogicCommonNet::IsLock());

    // An unknown operation only releases the lock.
    Hub().m_nCurMapID = kAskMap;
    LogicCommonNet::IsLock(true);
    // Operation 99 has no row, so there is no place to read even though the map is valid again.
    ASSERT_NO_FATAL_FAILURE(Answer(1270, R"({"1RT":"0","2OD":"99"})"));
    EXPECT_TRUE(walker->agent.enabled);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(NpcAskNetTest, TheShowDialogueAnswerOpensAKnownQuestsTalkAndLeavesTheLock) {
    LogicCommonNet::IsLock(true);
    NpcChatDialogLogic& dialog = *Window<NpcChatDialogLogic>();
    // The unknown quest goes first, while the dialogue has no quest yet, so a null quest
    // afterwards shows that nothing was set.
    ASSERT_NO_FATAL_FAILURE(Answer(1325, R"({"1TD":"12345"})"));
    EXPECT_FALSE(driver.IsActive("NpcChatDialog")) << "an unknown quest shows nothing";
    EXPECT_EQ(dialog.m_pQuest, nullptr);
    // The number is matched against the quest id column, not the row id: 40012 finds row 900, and
    // the dialogue keeps both.
    ASSERT_NO_FATAL_FAILURE(Answer(1325, R"({"1TD":"40012"})"));
    EXPECT_TRUE(driver.IsActive("NpcChatDialog"));
    EXPECT_EQ(dialog.m_nCurTaskID, kQuestID) << "the quest id is the talk's plot";
    ASSERT_NE(dialog.m_pQuest, nullptr);
    EXPECT_EQ(dialog.m_pQuest->m_nID, kQuestRow);
    // Neither answer touches the lock, unlike the rest, travel and operation answers.
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(NpcAskNetTest, TheOperationRequestTakesTheLockAndItsAnswerReleasesIt) {
    NpcAskNet::Instance().ReqNpcOperation(kPlainOpe);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(ServerGets(218));
    EXPECT_EQ(Received(218), std::vector<std::string>{R"({"1OD":"67"})"});
    // Result 2 is not a success, yet the lock is released; otherwise later requests would be held
    // back.
    ASSERT_NO_FATAL_FAILURE(Answer(1333, R"({"1RT":"2","2ND":"67"})"));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(NpcAskNetTest, AnotherCodeIsAcceptedAndIgnored) {
    Msg_S_C_AckShowDialog other;
    other.m_sMsgHead.m_stMsgType = 1999;
    // A known quest on purpose, so only the message code keeps the dialogue shut. The return value
    // tells a message from null, not a handled code from an unhandled one.
    other.nTaskID = kQuestID;
    EXPECT_TRUE(NpcAskNet::Instance().ProcessMsg(&other));
    EXPECT_FALSE(NpcAskNet::Instance().ProcessMsg(nullptr));
    EXPECT_FALSE(driver.IsActive("NpcChatDialog"));
}

// ---- the inn rest ----

TEST_F(NpcAskTest, ARestWindowWithoutAnAnimationNeitherPlaysNorHides) {
    SleepLogic& sleep = *Window<SleepLogic>();
    // A template without the rest's clip.
    sleep.GetRootObj()->RemoveComponents<platform::UIPlayAnimation>();
    sleep.SetVisible(true);
    sleep.Show();
    Settle();
    EXPECT_TRUE(driver.IsActive("Sleep"));
    EXPECT_EQ(sleep.GetRootObj()->GetComponent<platform::UIPlayAnimation>(), nullptr);
}

}  // namespace
}  // namespace tolvane
