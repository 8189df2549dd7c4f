/*
 * Drives the field screen's window, MainProbe, and compares its widgets, its tips and the requests
 * it sends with exact values. The fixture supplies strings, small tables, a main hero and a server
 * connection; a test then changes the role, the current map or a setting directly and shows the
 * window again, since most widgets take up such changes on a showing. Buttons are clicked through
 * the driver, and server answers are sent as messages and awaited by running frames until the
 * role's state changes. Many expected values come straight from the rows registered in SetUp, so a
 * changed row there changes several tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "battle/DoneBattleLogic.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CommonDefine.h"
#include "core/GlobleConfig.h"
#include "core/UnManagedHelper.h"
#include "features/exploration/MainProbeData.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/hero/HeroData.h"
#include "features/shops/LevelRewardData.h"
#include "messages/AdvertMessages.h"
#include "messages/MapMessages.h"
#include "messages/MiscRecords.h"
#include "platform/UIWidgets.h"
#include "platform/WallClock.h"
#include "player/CHero.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CMapColliderTipsTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/eString_EnumType.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

// These match the map rows registered in SetUp. A test moves between maps by writing one of them
// to Hub().m_nCurMapID, and the window follows at its next showing.
constexpr int32_t kCity = 1;
constexpr int32_t kField = 20;
constexpr int32_t kFate = 30;

// Puts the role on the field map, 57 of 100 points explored, before each test, and wraps the
// widget paths of the MainProbe window.
class MainProbeTest : public test::ExplorationTest {
protected:
    // The base fixture goes first, since the role and the connection used below come from it. The
    // tables are registered before the hero is built, and hero ID 7 has its row among them.
    void SetUp() override {
        ExplorationTest::SetUp();
        // The prefixes are joined directly with what follows, so "silver short " keeps its
        // trailing blank and gives "silver short 380". The numbered places are filled in: "pay for
        // {0}: {1}" becomes "pay for Scroll: 500".
        LoadStrings({{eEnumType_FistFullExplore, "first:"},
                     {eEnumType_FullExplore, "full:"},
                     {eEnumType_Done, "(done)"},
                     {eEnumType_EnterMapTipsInfo, "Welcome to {0}"},
                     {eEnumType_WarmAlarm, "Note"},
                     {eEnumType_NoReturnCityItemBySliver, "pay for {0}: {1}"},
                     {eEnumType_notsliver, "silver short "},
                     {eEnumType_AdsBuffCD, "advert buff cooling"}});
        using W = CWorldMapCfgTable;
        // Rewards are written as item*count and joined by "|", so 501*2 shows as Jade+2. Item 999
        // has no row in the item table below, which the reward tests depend on. The capital's
        // birth point 8, 9 is where a return to the bind point must land.
        Registered<W>(TableText(56)
                          .Row({{W::eWor_MapId, "1"},
                                {W::eWor_MapName, "Capital"},
                                {W::eWor_FightBack, "0"},
                                {W::eWor_BronPointX, "8"},
                                {W::eWor_BronPointY, "9"}})
                          .Row({{W::eWor_MapId, "20"},
                                {W::eWor_MapName, "Pine Ridge"},
                                {W::eWor_FightBack, "1"},
                                {W::eWor_FirstFullExplore, "501*2"},
                                {W::eWor_FullExplore, "502*3|503*1|999*4"}})
                          .Row({{W::eWor_MapId, "30"}, {W::eWor_MapName, "Fate Hall"}, {W::eWor_FightBack, "-8"}}));
        using I = CItemTable;
        TableText items(I::eIte_AddTargetStatus + 1);
        for (const auto& [nID, name] :
             std::vector<std::pair<int32_t, std::string>>{{501, "Jade"}, {502, "Herb"}, {503, "Ore"}, {600, "Scroll"}})
            items.Row({{I::eIte_ID, std::to_string(nID)}, {I::eIte_Name, name}});
        Registered<I>(items);
        Registered<CHeroTable>(TableText(48).Row({{CHeroTable::eHer_ID, "7"}}));
        auto hero = std::make_shared<CHero>();
        hero->ID(7);
        // The map-tip test relies on this level lying between its two level rows, 1 and 9.
        hero->SetLevel(5);
        hero->IsMainHero(true);
        role->SetMainHero(hero);
        Hub().m_nCurMapID = kField;
        Record(kField, 57, 100);
        ASSERT_TRUE(Connected());
    }

    // Finds the role's record for the map or adds one, then overwrites the two counts. An existing
    // record is changed in place, so its done flags survive and a pointer from an earlier call
    // stays current. The counts are written past Done(), so reaching 100 of 100 this way neither
    // sets a done flag nor shows a tip by itself.
    std::shared_ptr<CMapInfo> Record(int32_t nMapID, int32_t nDone, int32_t nMax) {
        auto record = role->GetMapInfoByID(nMapID);
        if (!record) {
            record = std::make_shared<CMapInfo>();
            record->m_ustMapID = static_cast<uint16_t>(nMapID);
            role->UpdateMapInfo(nMapID, record, true);
        }
        record->m_nDoneCount = nDone;
        record->m_nMaxCount = nMax;
        return record;
    }
    static MainProbeLogic& Hud() { return *Window<MainProbeLogic>(); }
    // Calling this again while the window is up is how the tests make it take up changed data.
    bool ShowHud() { return driver.Open(MainProbeLogic::kWindowID); }
    bool Active(const std::string& widget) { return driver.IsActive("MainProbe/" + widget); }
    std::string Label(const std::string& widget) { return driver.LabelText("MainProbe/" + widget); }
    // The labels carry their colour as a string in front of the text, so expected texts are built
    // by putting this before them.
    static std::string Colour(ColorConfigure eColour) { return CColor_Configure::Instance().getColorString(eColour); }
};

// ---- the head-up display ----

TEST_F(MainProbeTest, AFateMapShowsItsNameAndOtherMapsTheExploredShare) {
    ASSERT_TRUE(ShowHud());
    EXPECT_TRUE(Active("Label_ExploreNum"));
    EXPECT_EQ(Label("Label_ExploreNum"), "57%");
    EXPECT_FALSE(Active("Label_MapName"));
    // A share above 100 is capped: 120 reads "100%".
    Hud().Refeash_Explore(120);
    EXPECT_EQ(Label("Label_ExploreNum"), "100%");

    // The fate map has no record of its own here; the name comes from its table row.
    Hub().m_nCurMapID = kFate;
    ASSERT_TRUE(ShowHud());
    EXPECT_FALSE(Active("Label_ExploreNum"));
    EXPECT_TRUE(Active("Label_MapName"));
    EXPECT_EQ(Label("Label_MapName"), "Fate Hall");
}

TEST_F(MainProbeTest, TheHeroButtonOpensTheHeroWindowOnItsBasePage) {
    ASSERT_TRUE(ShowHud());
    // Writes a page first, so the check below does not rest on what the shared HeroData happened
    // to hold.
    HeroData::GetInstance().m_eCurShowHeroDetalState = 2;
    ASSERT_TRUE(driver.Click("MainProbe/Button_Hero"));
    EXPECT_EQ(HeroData::GetInstance().m_eCurShowHeroDetalState, eShowType_BaseProperty);
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_Hero)->IsShow());
    EXPECT_FALSE(driver.IsActive("MainProbe"));
}

TEST_F(MainProbeTest, TheHeroButtonStartsTheHeroDetailViewOver) {
    ASSERT_TRUE(ShowHud());
    HeroData& heroes = HeroData::GetInstance();
    // The type must start out different from eType_HeroDetail, or the check would pass without the
    // detail view having closed.
    heroes.m_eCurShowHeroDetalType = eType_HeroHead;
    ASSERT_TRUE(driver.Click("MainProbe/Button_Hero"));
    EXPECT_EQ(heroes.m_eCurShowHeroDetalType, eType_HeroDetail) << "the detail view's close ran";
}

TEST_F(MainProbeTest, ARandomAdventureHidesTheFieldControls) {
    auto& buffer = role->GetMainRoleStatus().m_dicBuffer;
    // An icon needs a table row with a keep time. The row is found by the status ID, 41, and not
    // by the key 1 under which the status is put in the buffer.
    Registered<CAltarBuffTable>(
        TableText(CAltarBuffTable::eAlt_Quality + 1)
            .Row({{CAltarBuffTable::eAlt_ID, "41"}, {CAltarBuffTable::eAlt_KeepTimeOfStatus, "60"}}));
    auto status = std::make_shared<CMRStatusInfo>();
    status->nStatusID = 41;
    buffer.Add(1, status);
    ASSERT_TRUE(ShowHud());
    EXPECT_EQ(driver.ChildCount("MainProbe/Grid"), 2) << "the template and one icon";
    EXPECT_TRUE(Active("Button_Pack"));

    // The buff stays in the buffer, so the icon goes because of the adventure alone; the one child
    // left in the grid is the template.
    Hub().m_nCurRandAdventureID = 1;
    ASSERT_TRUE(ShowHud());
    for (const char* hidden : {"Label_ExploreNum", "Button_Pack", "Button_ZhenRong", "Button_Return", "Button_Hero",
                               "Labeel_FirstFull", "Labeel_Full"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_EQ(driver.ChildCount("MainProbe/Grid"), 1) << "every buff icon is gone";
}

TEST_F(MainProbeTest, TheEnergyBarIsFullWithoutEnergyOrWithoutAMaximum) {
    struct Case {
        int32_t nTP, nMax;
        float fBar;
    };
    // 20 of 50 gives 20 / 50 = 0.4. With 0 of 50 a plain division would give an empty bar, yet a
    // full one is expected, and a maximum of 0 could not be divided by at all.
    for (const Case& c : {Case{0, 50, 1.0f}, Case{20, 0, 1.0f}, Case{20, 50, 0.4f}}) {
        role->SetCharAttr(eCharAttr_TP, c.nTP);
        CommonXML::Instance().m_nTPVar = c.nMax;
        ASSERT_TRUE(ShowHud());
        EXPECT_FLOAT_EQ(driver.Find("MainProbe/Slider_JingLi")->GetComponent<platform::UISlider>()->value, c.fBar)
            << c.nTP << "/" << c.nMax;
    }
}

TEST_F(MainProbeTest, TheLevelGiftButtonSitsHigherOnAFateMap) {
    LogicCommon::IsOpenRc(true);
    CLevelGiftInfo gift;
    gift.m_nID = 3;
    // The button needs both this gift and the switch above to be shown.
    LevelRewardData::GetInstance().m_levelGift = gift;
    ASSERT_TRUE(ShowHud());
    ASSERT_TRUE(Active("Button_LevelReward"));
    EXPECT_FLOAT_EQ(driver.Find("MainProbe/Button_LevelReward")->transform().position.y, -280.0f);
    Hub().m_nCurMapID = kFate;
    ASSERT_TRUE(ShowHud());
    // The positions are negative offsets with y pointing up, so -120 lies 160 above -280.
    EXPECT_FLOAT_EQ(driver.Find("MainProbe/Button_LevelReward")->transform().position.y, -120.0f);
    // The switch belongs to LogicCommon and not to the fixture, so it is turned off again for
    // later tests.
    LogicCommon::IsOpenRc(false);
}

// ---- full explore ----

TEST_F(MainProbeTest, TheRewardLabelsKeepTheSeparatorBeforeALastEntryWithoutAnItem) {
    ASSERT_TRUE(ShowHud());
    // Traced through 502*3|503*1|999*4: Herb and Ore each get a separator because another entry
    // follows them in the list, and 999, having no item, then adds nothing. The separator after
    // Ore therefore ends the text. The first-time list has a single entry and so no separator.
    EXPECT_EQ(Label("Labeel_Full"), Colour(CC_TEXT_GRAYCOLOR) + "full:Herb+3、Ore+1、");
    EXPECT_EQ(Label("Labeel_FirstFull"), Colour(CC_TEXT_GRAYCOLOR) + "first:Jade+2");
}

TEST_F(MainProbeTest, AMapExploredWhileHiddenTipsOnTheNextFieldStateAndAResetTipsOnlyTheFullRewards) {
    Record(kField, 99, 100);
    // Raises the count from 99 to 100 and so completes the map. Both done flags were still unset,
    // so the first-time and the repeatable rewards are both due.
    role->GetMapInfoByID(kField)->Done(77, true);  // the hundredth point, with the screen hidden
    EXPECT_TRUE(Tips().empty());
    Main().SwitchGameState(eGameState::eProbe);
    // Tips come one per reward, unlike the joined label, so item 999 leaves no trace here.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"first:Jade+2", "full:Herb+3", "full:Ore+1"}));

    // The map's points are reset: only the full-explore rewards come again.
    MessageTipsLogic::Clear();
    const auto record = role->GetMapInfoByID(kField);
    // The reset clears the repeatable flag but not the first-time one, which is why Jade does not
    // come a second time.
    record->ClearResetMapPointInfo();
    EXPECT_FALSE(record->m_bDoneFullExplore);
    // The reset touched the points, so the counts are set to one short of full again before the
    // next point is done.
    Record(kField, 99, 100);
    ASSERT_TRUE(Hud().IsShow());
    record->Done(78, true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"full:Herb+3", "full:Ore+1"})) << "shown at once while up";
}

TEST_F(MainProbeTest, BackInTheFieldTheLevelUpTipsComeBeforeTheFullExploreTips) {
    // Text 93 is the level-up tip. The test looks only for its fixed words and leaves open what
    // {1} becomes.
    LoadStrings({{static_cast<int32_t>(eEnumType_FistFullExplore), "first:"},
                 {static_cast<int32_t>(eEnumType_FullExplore), "full:"},
                 {93, "{1} is stronger"}});
    Record(kField, 99, 100);
    // Explored, then levelled up in the fight that followed.
    role->GetMapInfoByID(kField)->Done(77, true);
    // The level-up happens after the map was completed, so the expected order is the reverse of
    // the order of events. A plain queue of tips would fail here.
    Main().SwitchGameState(eGameState::eFight);
    GameHeroMgr::GetInstance().UpdateLevelUpHeroData(role->GetMainHero().get());
    ASSERT_TRUE(Tips().empty()) << "both wait for the field screen: " << testing::PrintToString(Tips());
    Main().SwitchGameState(eGameState::eProbe);
    const auto tips = Tips();
    // Must stop the test on a wrong count, as tips[0] and begin() + 1 are used next.
    ASSERT_EQ(tips.size(), 4u);
    EXPECT_NE(tips[0].find("is stronger"), std::string::npos) << tips[0];
    EXPECT_EQ(std::vector<std::string>(tips.begin() + 1, tips.end()),
              (std::vector<std::string>{"first:Jade+2", "full:Herb+3", "full:Ore+1"}));
}

TEST_F(MainProbeTest, TheFirstFullTextIsMarkedDoneInTheMetColourEvenBelowAHundred) {
    const auto record = Record(kField, 40, 100);
    // The flag decides colour and mark, not the count: 40 of 100 still reads as done.
    record->m_bDoneFirstFullExplore = true;
    ASSERT_TRUE(ShowHud());
    EXPECT_EQ(Label("Labeel_FirstFull"), Colour(CC_Meet_Color) + "first:Jade+2(done)");
    EXPECT_EQ(Label("Labeel_Full"), Colour(CC_TEXT_GRAYCOLOR) + "full:Herb+3、Ore+1、");
    // Returns the same record that the local already points to, so the flag set next lands on the
    // one the window reads. The counts alone would leave the label grey.
    Record(kField, 100, 100);
    record->m_bDoneFullExplore = true;
    ASSERT_TRUE(ShowHud());
    // The mark is simply appended, so it follows the separator left over from item 999.
    EXPECT_EQ(Label("Labeel_Full"), Colour(CC_Meet_Color) + "full:Herb+3、Ore+1、(done)");
}

TEST_F(MainProbeTest, TheBannerShowsAtTheFirstShowingThenOnlyAfterAnAdventureMap) {
    ASSERT_TRUE(ShowHud());
    EXPECT_TRUE(Active("Label_EnterMapInfo"));
    EXPECT_EQ(Label("Label_EnterMapInfo"), "Welcome to Pine Ridge");
    // Hidden by hand, so that a banner seen later can only come from a new showing.
    driver.Find("MainProbe/Label_EnterMapInfo")->SetActive(false);
    ASSERT_TRUE(ShowHud());
    EXPECT_FALSE(Active("Label_EnterMapInfo")) << "not at every showing";
    // Entering an adventure map arms the banner again; the showing after it puts it up.
    Main().EnterAdventureMap(kField);
    ASSERT_TRUE(ShowHud());
    EXPECT_TRUE(Active("Label_EnterMapInfo"));
}

TEST_F(MainProbeTest, AFinishedMapTipIsSkippedForTheNextQualifyingRow) {
    using T = CMapTipsTable;
    // Row 1 would fit but is finished, row 2 asks for level 9 from a level 5 hero, and row 3 is
    // taken. For a DoneMap row the level column holds a map ID, here 20, the field map that is
    // recorded as explored below.
    Registered<T>(
        TableText(T::eMap_NpcIcon + 1)
            .Row({{T::eMap_ID, "1"}, {T::eMap_Desc, "first"}, {T::eMap_ActiveType, "Level"}, {T::eMap_Level, "1"}})
            .Row({{T::eMap_ID, "2"}, {T::eMap_Desc, "too high"}, {T::eMap_ActiveType, "Level"}, {T::eMap_Level, "9"}})
            .Row({{T::eMap_ID, "3"},
                  {T::eMap_Desc, "explored"},
                  {T::eMap_ActiveType, "DoneMap"},
                  {T::eMap_Level, "20"},
                  {T::eMap_NpcName, "Old Hu"}}));
    // Names the quest that governs the map tips; the same 8 indexes m_Data_Quest further down.
    CommonXML::Instance().m_nQuestMapTips = 8;
    Record(kField, 100, 100)->m_bDoneFirstFullExplore = true;
    auto& other = *role->GetCharInfo().m_otherinfo;
    other.m_Data_MapTips[1] = 1;  // the first tip is finished
    ASSERT_TRUE(ShowHud());
    EXPECT_TRUE(Active("MapTipsInfo"));
    EXPECT_EQ(Label("Label_MapTips"), "explored");
    EXPECT_EQ(Label("Label_NpcName"), "Old Hu");

    other.m_Data_Quest[8] = -1;  // the map-tip quest is done: no tip at all
    ASSERT_TRUE(ShowHud());
    EXPECT_FALSE(Active("MapTipsInfo"));
}

// ---- the return to the city ----

TEST_F(MainProbeTest, AFreeReturnShowsNoItemSlotAndGoesAtOnce) {
    // An item ID of 0 means that the return costs nothing, so no slot is shown and OK sends the
    // request without a message box.
    CommonXML::Instance().m_nReturnCityItemID = 0;
    ASSERT_TRUE(ShowHud());
    ASSERT_TRUE(driver.Click("MainProbe/Button_Return"));
    EXPECT_TRUE(Active("Panel_ReturnCityInfo"));
    EXPECT_FALSE(Active("ProbeNeedItem"));
    ASSERT_TRUE(driver.Click("MainProbe/Button_RerurnOK"));
    ASSERT_TRUE(ServerGets(50));
    // The request also marks the role as flying, before any answer has come.
    EXPECT_EQ(Received(50), std::vector<std::string>{R"({"1DE":"0","2UR":"0","3SK":"0","4AS":"0"})"});
    EXPECT_TRUE(role->IsFlyMap());
}

TEST_F(MainProbeTest, AReturnTakesTheItemOrAsksForSilver) {
    CommonXML& xml = CommonXML::Instance();
    xml.m_nReturnCityItemID = 600;
    xml.m_nReturnCityItemIDPrice = 500;
    ASSERT_TRUE(ShowHud());
    ASSERT_TRUE(driver.Click("MainProbe/Button_Return"));
    EXPECT_TRUE(Active("ProbeNeedItem"));

    // Without the item: a box asks, and 120 silver is 380 short.
    role->SetCharAttr(eCharAttr_Sliver, 120);
    ASSERT_TRUE(driver.Click("MainProbe/Button_RerurnOK"));
    ASSERT_TRUE(driver.IsActive("MessageBox"));
    EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "Note");
    EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"), "pay for Scroll: 500");
    // Saying yes is where the silver is checked: 500 - 120 = 380 is missing, so a tip comes up
    // instead of a request.
    ASSERT_TRUE(driver.Click("MessageBox/Button_Yes"));
    EXPECT_EQ(LastTip(), "silver short 380");
    // The fence comes before the check for nothing, since a request sent by mistake might
    // otherwise still be on its way.
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(50).empty());
    EXPECT_TRUE(Active("Panel_ReturnCityInfo")) << "the panel stays up";

    // Exactly the price is enough.
    role->SetCharAttr(eCharAttr_Sliver, 500);
    // The panel was left open by the failed attempt, so OK can be clicked again without going
    // through Button_Return.
    ASSERT_TRUE(driver.Click("MainProbe/Button_RerurnOK"));
    ASSERT_TRUE(driver.Click("MessageBox/Button_Yes"));
    ASSERT_TRUE(ServerGets(50));
    // "2UR" is "1" when silver is paid and "0" on the free or item return; the other fields do not
    // change.
    EXPECT_EQ(Received(50).back(), R"({"1DE":"0","2UR":"1","3SK":"0","4AS":"0"})");
    EXPECT_TRUE(role->IsFlyMap());

    // With the item in the bag, the plain return.
    role->AddItemByID(600, 1, ePackTypeScope::eType_Pack, false);
    ASSERT_TRUE(driver.Click("MainProbe/Button_RerurnOK"));
    // Waits for two requests in all, because the silver one is still in the list; back() is then
    // the new one. No message box is answered this time, as the item covers the cost.
    ASSERT_TRUE(ServerGets(50, 2));
    EXPECT_EQ(Received(50).back(), R"({"1DE":"0","2UR":"0","3SK":"0","4AS":"0"})");
}

TEST_F(MainProbeTest, AReturnToTheBindPointGoesToTheCityBirthPointWithoutAGuard) {
    ASSERT_TRUE(ShowHud());
    // Stands for a request already sent. The answer clears the flag, which is what the loop below
    // waits for.
    role->SetIsFlyMap(true);
    Msg_S_C_AckReturnMainCity ack;
    ack.bCanReturn = true;
    ack.bReturnBindPos = true;
    ServerSends(ack);
    ASSERT_TRUE(FramesUntil([&] { return !role->IsFlyMap(); }));
    EXPECT_FLOAT_EQ(role->GetPos().x, 8.0f);
    // The table's Y column becomes the z coordinate, so birth point 8, 9 gives x 8 and z 9.
    EXPECT_FLOAT_EQ(role->GetPos().z, 9.0f);
    EXPECT_EQ(Hub().m_nCurMapID, kCity);
    // Only the return to the last position starts the waiting time; this one ends at once.
    EXPECT_FALSE(Hud().IsWaitReturnCity());
    EXPECT_FALSE(Active("Panel_ReturnCityInfo"));
}

// A return answer held while a lost fight's result showed goes when the
// result window closes.
TEST_F(MainProbeTest, AHeldReturnAnswerGoesWhenTheLostFightsResultCloses) {
    ASSERT_TRUE(ShowHud());
    role->SetIsFlyMap(true);
    auto held = std::make_shared<Msg_S_C_AckReturnMainCity>();
    held->bCanReturn = true;
    held->bReturnBindPos = true;
    // Puts the answer where the window keeps one that has to wait, without playing a fight.
    Hud().m_pWaitProMsg = held;
    auto* result = Window<DoneBattleLogic>();
    result->m_eDoneBattleType = eDoneBattleType_Failure;
    // Closing hands the answer on within this call, so the checks follow without running any
    // frames.
    result->CloseDoneBattle();
    EXPECT_FALSE(Hud().m_pWaitProMsg) << "taken";
    EXPECT_FALSE(role->IsFlyMap());
    EXPECT_EQ(Hub().m_nCurMapID, kCity);
    EXPECT_FLOAT_EQ(role->GetPos().x, 8.0f);
}

TEST_F(MainProbeTest, AReturnToTheLastPositionHoldsFightsOffForJustOverTwoSeconds) {
    ASSERT_TRUE(ShowHud());
    role->GetBaseInfo()->m_vecLastPos = {3.0f, 0.0f, 4.0f};
    role->SetIsOpenRolePosLog(true);
    // The returned ID stands for this one item, not for its kind, and is what the server lists for
    // removal. The check for a positive value rules out that the item was never added.
    const int64_t lTaken = role->AddItemByID(502, 1, ePackTypeScope::eType_Pack, false);
    role->AddItemByID(503, 1, ePackTypeScope::eType_Pack, false);
    ASSERT_GT(lTaken, 0);
    // Installed before the answer arrives, so that the hold starts on this clock. From then on
    // time passes only through AdvanceMs, whatever the frames take.
    auto wall = std::make_shared<platform::ManualWallClock>();
    platform::SetWallClock(wall);
    role->SetIsFlyMap(true);
    Msg_S_C_AckReturnMainCity ack;
    ack.bCanReturn = true;
    // bReturnBindPos is left at its default, which selects the last position instead of the birth
    // point.
    ack.nDelItemOnlyID = std::vector<int64_t>{lTaken};
    ServerSends(ack);
    ASSERT_TRUE(FramesUntil([&] { return !role->IsFlyMap(); }));
    EXPECT_FLOAT_EQ(role->GetPos().x, 3.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 4.0f);
    EXPECT_EQ(role->GetBag()->GetItemCount(502), 0) << "the listed item is taken";
    EXPECT_EQ(role->GetBag()->GetItemCount(503), 1) << "the other find is kept";
    ASSERT_TRUE(Hud().IsWaitReturnCity());
    Settle(3);
    EXPECT_TRUE(Hud().IsWaitReturnCity()) << "no time has passed";
    // The limit itself still holds: at 2000 ms the role waits, at 2001 ms it is free. A comparison
    // that included the limit would fail the next check.
    wall->AdvanceMs(2000);
    Settle(1);
    EXPECT_TRUE(Hud().IsWaitReturnCity()) << "2000 ms still hold";
    wall->AdvanceMs(1);
    Settle(1);
    EXPECT_FALSE(Hud().IsWaitReturnCity());
    // The city's own arrival report goes out just before the return's: the
    // server may hold the one and not yet the other, so wait for the tagged one.
    const auto tagged = [&] {
        // The list is read anew on each call, as further reports may have arrived since the last
        // frame.
        for (const std::string& body : Received(205))
            if (body.find("MainProbeLogic-OnMsgAckReturnMainCity-LastPos") != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(FramesUntil(tagged)) << testing::PrintToString(Received(205));
}

TEST_F(MainProbeTest, ARefusedReturnOnlyFreesTheRoleAndClosesThePanel) {
    ASSERT_TRUE(ShowHud());
    ASSERT_TRUE(driver.Click("MainProbe/Button_Return"));
    role->SetIsFlyMap(true);
    const int32_t nMap = Hub().m_nCurMapID;
    // Left as constructed, the answer does not allow the return, so neither the map nor the tips
    // change.
    Msg_S_C_AckReturnMainCity ack;
    ServerSends(ack);
    ASSERT_TRUE(FramesUntil([&] { return !role->IsFlyMap(); }));
    EXPECT_EQ(Hub().m_nCurMapID, nMap);
    EXPECT_FALSE(Active("Panel_ReturnCityInfo"));
    EXPECT_TRUE(Tips().empty());
}

TEST_F(MainProbeTest, TheAdvertBuffAnswerTipsItsCoolDownAndFreesTheLock) {
    // Taken first, so that its release shows that the answer has been handled and the tips can be
    // read.
    LogicCommonNet::IsLock(true);
    Msg_S_C_Ack_AdsBuff ack;
    ack.nResult = 3;
    ServerSends(ack);
    ASSERT_TRUE(FramesUntil([] { return !LogicCommonNet::IsLock(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{"advert buff cooling"});
}

TEST_F(MainProbeTest, TheAdvertBuffCountsAsEndedWhileItsSwitchIsOff) {
    role->SetTime_Server(eRT_AdsBuffEndTime, 4102444800);  // far ahead
    role->SetIsOpenAdsBuff(false);
    // The end time stays the same for both checks, so the switch alone turns the result.
    EXPECT_TRUE(MainProbeLogic::IsEndAdsBuff());
    role->SetIsOpenAdsBuff(true);
    EXPECT_FALSE(MainProbeLogic::IsEndAdsBuff());
}

// ---- the buff icons ----

TEST_F(MainProbeTest, OnlyTimedBuffsGetIconsAndAnEndedOneGoesAtTheNextRefresh) {
    using A = CAltarBuffTable;
    // Both buffs have a row, so the keep time of 0 is the one reason for 42 to have no icon.
    Registered<A>(TableText(A::eAlt_Quality + 1)
                      .Row({{A::eAlt_ID, "41"}, {A::eAlt_KeepTimeOfStatus, "60"}})
                      .Row({{A::eAlt_ID, "42"}, {A::eAlt_KeepTimeOfStatus, "0"}}));
    auto& buffer = role->GetMainRoleStatus().m_dicBuffer;
    for (const int32_t nID : {41, 42}) {
        auto status = std::make_shared<CMRStatusInfo>();
        status->nStatusID = nID;
        buffer.Add(nID, status);
    }
    ASSERT_TRUE(ShowHud());
    EXPECT_TRUE(driver.Find("MainProbe/41"));
    EXPECT_FALSE(driver.Find("MainProbe/42")) << "no keep time, no icon";
    // One buff leaves and another comes, so the buffer still holds two. A refresh that compared
    // only the number of buffs would miss the change and keep the old icon.
    buffer.Remove(41);
    auto other = std::make_shared<CMRStatusInfo>();
    other->nStatusID = 43;
    // Buff 43 has no table row.
    buffer.Add(43, other);
    Hud().Refeash();
    EXPECT_FALSE(driver.Find("MainProbe/41"));
}

TEST_F(MainProbeTest, BuffIconsCountDownWithTheRolesStatusCheck) {
    using A = CAltarBuffTable;
    Registered<A>(TableText(A::eAlt_Quality + 1).Row({{A::eAlt_ID, "41"}, {A::eAlt_KeepTimeOfStatus, "600"}}));
    auto status = std::make_shared<CMRStatusInfo>();
    status->nStatusID = 41;
    // 600 seconds from now reads as 10:00.
    status->nActualTime = 600;
    status->dwRealStartTime = CServerTime::Instance().GetNowTime();
    role->GetMainRoleStatus().m_dicBuffer.Add(41, status);
    ASSERT_TRUE(ShowHud());
    // Reads the label afresh at each call, so it shows the text as it stands at that moment.
    const auto timeText = [&] { return driver.LabelText("MainProbe/Grid/41/Label_Time"); };
    EXPECT_TRUE(timeText().ends_with("10:00")) << timeText();

    // 100 seconds later the role's next status check shows what is left.
    status->dwRealStartTime -= 100;
    // Moving the start back stands in for waiting, but the label keeps its text until a check
    // runs.
    EXPECT_TRUE(timeText().ends_with("10:00")) << "nothing counts between checks";
    // Hands in the whole delay between checks, so that one falls due within this single call. Of
    // the 600 seconds 500 are left, which is 8 minutes and 20 seconds.
    role->CheckCharaBodyStatusClear(0.0f, GlobleConfig::m_fdelay_check_status_time);
    EXPECT_TRUE(timeText().ends_with("08:20")) << timeText();
}

}  // namespace
}  // namespace tolvane
