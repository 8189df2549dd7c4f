/*
 * Drives the battle display through its layout and checks what the labels, sprites, sliders and
 * buttons say about the fight. SetUp registers the tables and message types first, then creates
 * the main role, the fight and at last the window that reads them. A test changes shared state
 * such as the roster, the statuses, the quest counters or the server's attack queue, has the
 * window refresh by showing it or by a direct call, and reads the widgets back by name. Requests
 * are checked in the outgoing message list, so no connection is needed. Tests that loop over cases
 * reset whatever the case before left in that shared state.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ArenaFightMgr.h"
#include "battle/BattleHeroCtrl.h"
#include "battle/Btn_buffCtrl.h"
#include "battle/DoneBattleLogic.h"
#include "battle/FightMonsterRecords.h"
#include "battle/MainBattleLogic.h"
#include "battle/MainBattleNet.h"
#include "battle/ServerFightMgrEx.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/TournData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "messages/BattleRequests.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/Time.h"
#include "platform/UIWidgetTweens.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CActivityTables.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/ServerHero.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// SetUp makes this the counter the fight speed is read from. The tests use the id after it as a
// counter that has nothing to do with speed.
constexpr int32_t kSpeedQuest = 7;
constexpr int64_t kBattleSkill = 5001;

// The battle display built from its layout in a started window table, the
// texts and rows it reads, a main role whose main hero (id 10, quality 2)
// stands at level 20, and a fight with an empty formation.
class MainBattleTest : public UiTest {
protected:
    // The order matters: tables and data blocks must be registered before rows are loaded into
    // them, and the role and the fight must be in their global places before the window is
    // fetched.
    void SetUp() override {
        UiTest::SetUp();
        AllTableDefines::RegisteAllTables();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        StartUI();
        // Column 0 holds the text id and column 2 the text. The window fills the placeholders, so
        // row 101 with a unit and a skill becomes "Mei uses Palm" and row 1151 with 100 becomes
        // "100 s".
        Registered<CStringTable>(TableText(4)
                                     .Row({{0, "74"}, {2, "Warning"}})
                                     .Row({{0, "101"}, {2, "{0} uses {1}"}})
                                     .Row({{0, "221"}, {2, "Give up?"}})
                                     .Row({{0, "222"}, {2, "could not flee"}})
                                     .Row({{0, "242"}, {2, "hours"}})
                                     .Row({{0, "608"}, {2, "opens at {0}"}})
                                     .Row({{0, "753"}, {2, "for ever"}})
                                     .Row({{0, "1151"}, {2, "{0} s"}}));
        Registered<CHeroTable>(Rows<CHeroTable>()
                                   .Row({{CHeroTable::eHer_ID, "10"}, {CHeroTable::eHer_Name, "Lin"}})
                                   .Row({{CHeroTable::eHer_ID, "11"}, {CHeroTable::eHer_Name, "Mei"}})
                                   .Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Tao"}}));
        Registered<CSkillTable>(Rows<CSkillTable>().Row(
            {{CSkillTable::eSki_ID, std::to_string(kBattleSkill)}, {CSkillTable::eSki_Name, "Palm"}}));
        // The three rows differ in what the buff tests turn on. 301 has a keep time, a name and a
        // description; 302 has a keep time of 0 and so gets no button; 303 has a keep time but no
        // description, so its button shows but a click on it opens no box.
        Registered<CAltarBuffTable>(Rows<CAltarBuffTable>()
                                        .Row({{CAltarBuffTable::eAlt_ID, "301"},
                                              {CAltarBuffTable::eAlt_Name, "Swift"},
                                              {CAltarBuffTable::eAlt_Desc, "Runs faster"},
                                              {CAltarBuffTable::eAlt_IconName, "buff_swift"},
                                              {CAltarBuffTable::eAlt_ClassIndex, "1"},
                                              {CAltarBuffTable::eAlt_KeepTimeOfStatus, "3600"}})
                                        .Row({{CAltarBuffTable::eAlt_ID, "302"},
                                              {CAltarBuffTable::eAlt_Name, "Brief"},
                                              {CAltarBuffTable::eAlt_ClassIndex, "2"},
                                              {CAltarBuffTable::eAlt_KeepTimeOfStatus, "0"}})
                                        .Row({{CAltarBuffTable::eAlt_ID, "303"},
                                              {CAltarBuffTable::eAlt_Name, "Nameless"},
                                              {CAltarBuffTable::eAlt_ClassIndex, "3"},
                                              {CAltarBuffTable::eAlt_KeepTimeOfStatus, "60"}}));
        // The entries have different values on purpose: a test that expects one colour would prove
        // nothing if the other choice looked the same. Two tests assert that difference for the
        // pairs they use.
        const std::string colours = R"(<root><configure id="0" color="0,10,10,10"/>)"
                                    R"(<configure id="16" color="0,200,0,0"/><configure id="20" color="0,0,0,200"/>)"
                                    R"(<configure id="18" color="0,1,2,3"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
        // Buff start times are counted back from this clock, so it has to stand before a status is
        // applied.
        CServerTime::Instance().SetServerTime("Mon Jan 04 10:00:00 2021");
        CommonXML::Instance().m_nSpeedQuestID = kSpeedQuest;
        // Pairs of main hero level and number of cells open from that level. At level 20 two cells
        // are open; the third, which has index 2, opens at 25.
        CommonXML::Instance().m_dicMaxFightHero = {{1, 1}, {1, 2}, {25, 3}, {30, 4}, {40, 5}};

        role = std::make_shared<CMainRole>();
        GameMain::m_GameMainPlayer = role;
        mainHero = std::make_shared<CHero>();
        mainHero->ID(10);
        // The main hero's only id lies apart from the ids of the roster units, which start at 201,
        // so a cell that shows one cannot be mistaken for the other.
        mainHero->OnlyID(100);
        mainHero->SetQuality(2);
        mainHero->SetLevel(20);
        role->SetMainHero(mainHero);
        // All five cells are unlocked by default, so a test that needs locked cells lowers the
        // count itself.
        Allowed(5);

        fight = std::make_shared<Fight>();
        fight->Init({});
        GameLogicManager::GetInstance().m_Fight = fight;
        window = Window<MainBattleLogic>();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // the window without checking it again.
        ASSERT_TRUE(window && window->CurUI());
    }
    // The globals give up the role and the fight before the base class takes the UI down. The
    // fixture's own pointers still hold both objects until the fixture itself is destroyed.
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        GameLogicManager::GetInstance().m_Fight.reset();
        UiTest::TearDown();
    }

    // Loads the text into the table instance that is already registered, so it can only follow the
    // registration in SetUp. Tests call it again to bring in rows of their own.
    template <class T>
    static void Registered(const TableText& text) {
        test::LoadIntoRegistered<T>(text);
    }
    // Starts a text as wide as the table's own column list, so a row can name just the columns it
    // needs by their enum values.
    template <class T>
    static TableText Rows() {
        return TableText(static_cast<int32_t>(T::Columns().size()));
    }

    // The attribute is an int32 that carries the bits of a float. Three cells are stored as the
    // pattern of 3.0f, 0x40400000; a plain 3 would read back as a float just above zero.
    void Allowed(int32_t nCells) {
        role->SetCharAttr(eCharAttr_HeroMaxCount, std::bit_cast<int32_t>(static_cast<float>(nCells)));
    }
    // A roster unit in the given state.
    std::shared_ptr<CHero> Unit(int64_t lOnlyID, int32_t nHeroID, int32_t nLevel, eHeroState eState) {
        auto record = test::HeroRecord(lOnlyID, nHeroID, eState);
        // Every unit gets the same quality, so the units of a test differ only in hero, level and
        // state.
        record.nQuality = 1;
        record.ustLevel = static_cast<uint16_t>(nLevel);
        return test::AddServerHero(record);
    }
    // Searches the window's tree for an object tagged as part of the MainBattle view. The result
    // can be null; Text and Shown allow for that, while the tests that dereference it directly
    // rely on the layout having the name.
    std::shared_ptr<platform::GameObject> Obj(const std::string& name) const {
        return UIView::FindTagged(*window->GetRootObj(), "MainBattle", name);
    }
    std::string Text(const std::string& name) const {
        const auto obj = Obj(name);
        const auto* label = obj ? obj->GetComponent<platform::UILabel>() : nullptr;
        return label ? label->text : "<none>";
    }
    // Reads the object's own active flag and not that of its parents. A missing object counts as
    // not shown, so a false answer alone does not tell that the object exists.
    bool Shown(const std::shared_ptr<platform::GameObject>& obj) const { return obj && obj->activeSelf(); }
    bool Shown(const std::string& name) const { return Shown(Obj(name)); }
    // Finds a widget inside one cell. The cells are built alike, so a child's name is only unique
    // together with the index of its cell. The result is null when either the cell or the child is
    // missing.
    std::shared_ptr<platform::GameObject> CellChild(int32_t nCell, const char* child) const {
        const auto cell = window->GetBattleHeroByIndex(nCell);
        platform::Transform* hit = cell ? cell->transform().Find(child) : nullptr;
        return hit ? hit->gameObject().shared_from_this() : nullptr;
    }
    // The pointer belongs to the cell's game object and must not be kept longer than the cell. It
    // is null for an index without a cell.
    BattleHeroCtrl* Cell(int32_t nCell) const {
        const auto cell = window->GetBattleHeroByIndex(nCell);
        return cell ? cell->GetComponent<BattleHeroCtrl>() : nullptr;
    }
    static platform::Color Colour(ColorConfigure e) { return CColor_Configure::Instance().getColorex(e); }
    static std::string Prefix(ColorConfigure e) { return CColor_Configure::Instance().getColorString(e); }
    static int64_t Now() { return CServerTime::Instance().GetNowTime(); }
    // Picks the queued outgoing messages of one type, in the order they were queued. The queue is
    // left as it is, so a test that repeats a request has to clear it or count the earlier ones
    // too.
    template <class T>
    static std::vector<std::shared_ptr<T>> Sent() {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (auto hit = std::dynamic_pointer_cast<T>(msg)) out.push_back(hit);
        return out;
    }
    // Applies a status to the main role that started at lStart and lasts nActualTime seconds, so
    // the time left is lStart plus nActualTime minus now. The assertion needs a function that
    // returns void, and its failure leaves only this helper, not the test.
    void AddBuff(int32_t nStatusID, int32_t nActualTime, int64_t lStart) {
        CMRStatusInfo info;
        info.nStatusID = nStatusID;
        info.nActualTime = nActualTime;
        info.dwRealStartTime = lStart;
        ASSERT_TRUE(role->GetMainRoleStatus().ApplyStatus(&info));
    }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<CHero> mainHero;
    std::shared_ptr<Fight> fight;
    // Borrowed from the window table, so the fixture neither deletes it nor uses it after
    // TearDown.
    MainBattleLogic* window = nullptr;
};

// ---- Display --------------------------------------------------------------

TEST_F(MainBattleTest, TheSpeedLabelShowsTheStepAtLeastOne) {
    // Step 0 and step 1 give the same label, because a step below one is raised to one. Step 3
    // shows that larger steps come through unchanged.
    for (const auto& [nStep, strShown] :
         std::vector<std::pair<int32_t, std::string>>{{0, "x1"}, {1, "x1"}, {3, "x3"}}) {
        GameQuestMgr::GetInstance().SetQuest_Server(kSpeedQuest, nStep);
        window->UpdateFightSpeed();
        EXPECT_EQ(Text("Label_speed"), strShown) << nStep;
    }
}

TEST_F(MainBattleTest, ANewSpeedCounterReachesTheClockOnlyWhileTheWindowIsShown) {
    CommonXML::Instance().m_bTestOpenSpeed = true;
    // The test speed and the counter's step are both 3, so the expected scale is 3 whichever of
    // the two the window takes.
    CommonXML::Instance().m_fTestFightSpeed = 3.0f;
    platform::Time& time = platform::Time::GetInstance();
    time.timeScale = 1.0f;
    GameQuestMgr::GetInstance().SetQuest_Server(kSpeedQuest, 3);
    EXPECT_EQ(time.timeScale, 1.0f) << "no fight on screen";
    window->SetVisible(true);
    ASSERT_TRUE(window->IsShow());
    // Set back to 1 because showing the window may already have touched the clock. From here on a
    // change can only come from the counter.
    time.timeScale = 1.0f;
    GameQuestMgr::GetInstance().SetQuest_Server(kSpeedQuest + 1, 3);
    EXPECT_EQ(time.timeScale, 1.0f) << "another counter";
    // The counter already held 3 from before the window was shown. It is the report of the counter
    // that moves the clock, not a change of its value.
    GameQuestMgr::GetInstance().SetQuest_Server(kSpeedQuest, 3);
    EXPECT_EQ(time.timeScale, 3.0f);
}

TEST_F(MainBattleTest, TheCountDownShowsWholeSecondsColouredByWhetherItIsAboveNinetyNine) {
    struct Case {
        float fLeft;
        bool bShown;
        std::string strText;
        ColorConfigure eColour;
    };
    // The fraction is dropped and not rounded: 99.9 reads "99 s". It also takes the second colour
    // although 99.9 is above 99, so the whole seconds are what is compared. With 0 left the label
    // is hidden.
    for (const Case& c : {Case{100.5f, true, "100 s", CC_CHATCHN_HYPER_QUALITY_2},
                          Case{99.9f, true, "99 s", CC_NotMeet_Color}, Case{0.0f, false, "", CC_CHAT_NORMAL}}) {
        fight->CountDownTime(c.fLeft);
        window->UpdateLimitTime();
        EXPECT_EQ(Shown("Lable_CountDown"), c.bShown) << c.fLeft;
        // The text and colour of a hidden label are not part of the rule, so the last case stops
        // here.
        if (!c.bShown) continue;
        EXPECT_EQ(Text("Lable_CountDown"), c.strText);
        EXPECT_EQ(Obj("Lable_CountDown")->GetComponent<platform::UILabel>()->color, Colour(c.eColour)) << c.fLeft;
    }
    // Without this the colour checks above would also pass if the window used one colour for both
    // cases.
    ASSERT_NE(Colour(CC_CHATCHN_HYPER_QUALITY_2), Colour(CC_NotMeet_Color));
}

TEST_F(MainBattleTest, OutsideTheFightStateTheFrameHidesTheAnnouncementAndLeavesTheLabels) {
    // Both widgets start in the state a correct frame must tell apart: the announcement is on and
    // has to go off, while the countdown is off and has to stay off. The 50 seconds set below
    // would make the label appear if it were refreshed.
    Obj("FightHero")->SetActive(true);
    Obj("Lable_CountDown")->SetActive(false);
    fight->CountDownTime(50.0f);
    driver.Frame(0.02f);
    EXPECT_FALSE(Shown("FightHero"));
    EXPECT_FALSE(Shown("Lable_CountDown")) << "not refreshed outside the fight state";
}

TEST_F(MainBattleTest, CellsPastTheAllowedCountAreLockedAndDeadUnitsFollowTheFightingOnes) {
    Allowed(3);
    // The dead unit is added first and has the highest level, 9. Neither the order of adding nor
    // the level can put it in the third cell; only being dead does.
    const auto dead = Unit(203, 12, 9, eHS_Dead);
    dead->Die(true);
    Unit(201, 11, 5, eHS_Fight);
    Unit(202, 12, 7, eHS_Fight);
    // Showing the window fills the cells, so the roster has to be complete by now.
    window->SetVisible(true);

    // Fighting units by level descending, then the dead one.
    const std::vector<uint64_t> shown = {202, 201, 203, 0, 0};
    // Three cells are allowed and three units exist, so indices 0 to 2 are filled and 3 and 4 are
    // locked. The background for an empty cell stays hidden in all five, since a locked cell does
    // not count as an empty one.
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Cell(i)->GetOnlyID(), shown[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Shown(CellChild(i, "Sprite_BattleHeroLock")), i >= 3) << i;
        EXPECT_FALSE(Shown(CellChild(i, "Sprite_BattleHeroEmptyBg"))) << i;
        EXPECT_EQ(Shown(CellChild(i, "Sprite_HeroHeadIcon")), i < 3) << i;
    }
    EXPECT_EQ(CellChild(0, "Label_BattleHeroLevel")->GetComponent<platform::UILabel>()->text, "7");
    // The dead unit: black head and level background, no slider, the dead mark.
    const platform::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(CellChild(2, "Sprite_HeroHeadIcon")->GetComponent<platform::UISprite>()->color, black);
    EXPECT_EQ(CellChild(2, "Sprite_BattleHeroLevelBg")->GetComponent<platform::UISprite>()->color, black);
    EXPECT_FALSE(Shown(CellChild(2, "Slider_SoliderCount")));
    EXPECT_TRUE(Shown(CellChild(2, "Label_Dead")));
    EXPECT_TRUE(Shown(CellChild(0, "Slider_SoliderCount")));
    EXPECT_FLOAT_EQ(CellChild(0, "Slider_SoliderCount")->GetComponent<platform::UISlider>()->value, 1.0f);
    // The counterpart of the black checks: a living unit's level background has another colour, so
    // black does mark the dead one.
    EXPECT_NE(CellChild(0, "Sprite_BattleHeroLevelBg")->GetComponent<platform::UISprite>()->color, black);

    // Two units in three allowed cells: the third is an empty unlocked cell.
    GameHeroMgr::GetInstance().ClearAll();
    Unit(201, 11, 5, eHS_Fight);
    Unit(202, 12, 7, eHS_Fight);
    // The window is already shown, so the new roster is brought in by a direct refresh.
    window->Refresh();
    EXPECT_EQ(Cell(2)->GetOnlyID(), 0u);
    EXPECT_TRUE(Shown(CellChild(2, "Sprite_BattleHeroEmptyBg")));
    EXPECT_FALSE(Shown(CellChild(2, "Sprite_BattleHeroLock")));
    EXPECT_FALSE(Shown(CellChild(2, "Sprite_HeroHeadIcon")));
    // The cell of a shown unit is found again by its only id.
    EXPECT_EQ(window->GetBattleHeroByOnlyID(201), window->GetBattleHeroByIndex(1));
    EXPECT_EQ(window->GetBattleHeroByOnlyID(999), nullptr);
}

TEST_F(MainBattleTest, ATournamentFightShowsOnlyTheRecordsAtPositionsOneToFive) {
    test::SetTournFight(true);
    STournDataServer own;
    // Both borders are tested from each side: 1 and 5 are the first and last positions shown, 0
    // and 6 the nearest ones left out.
    const int32_t positions[] = {0, 1, 5, 6};
    for (size_t i = 0; i < std::size(positions); ++i) {
        // Slot, level and only id all follow i while the position comes from the list. Position 1
        // therefore belongs to id 701 at level 11 and position 5 to id 702 at level 12, which puts
        // 702 first.
        SArenaHeroInfo& record = own.sHeros.sHeroData[i].emplace();
        record.nHeroID = 11;
        record.nQuality = 1;
        record.nLevel = 10 + static_cast<int32_t>(i);
        record.nPosition = positions[i];
        record.nOnlyID = 700 + static_cast<int64_t>(i);
    }
    TournData::GetInstance().SetMyTournData(&own);
    // A fighting roster unit that would fill a cell on the map. Its absence from the result shows
    // that a tournament fight takes the records instead of the roster.
    Unit(201, 11, 5, eHS_Fight);
    window->SetVisible(true);
    std::vector<uint64_t> shown;
    // Only filled cells are collected, so the comparison covers which units are shown and in what
    // order.
    for (int32_t i = 0; i < 5; ++i)
        if (Cell(i)->GetOnlyID() != 0) shown.push_back(Cell(i)->GetOnlyID());
    EXPECT_EQ(shown, (std::vector<uint64_t>{702, 701})) << "level descending; positions 0 and 6 left out";
    // The server runs the fight: no buffs, no give-up.
    EXPECT_FALSE(Shown("Button_GiveUp"));
}

TEST_F(MainBattleTest, NextAttackersShowOnTheirSideAndMissingEntriesHideTheirIcons) {
    // The panel needs both: an arena fight and the manager's leave to fight. The end of the test
    // takes the second away and the panel hides.
    test::SetArenaFight(*Window<ArenaLogic>(), true);
    ArenaFightMgr::GetInstance().m_bCanFight = true;
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    window->SetVisible(true);
    EXPECT_TRUE(Shown("BattleMonsterInfo"));
    // No attack times have been added yet, so the list is empty and the icons for all three places
    // must be off.
    EXPECT_TRUE(window->NextAttack().empty());
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(window->GetHeroIcon(i))) << i;
        EXPECT_FALSE(Shown(window->GetMonsterIcon(i))) << i;
        EXPECT_FALSE(Shown(window->GetSkillIcon(i))) << i;
    }

    // An own unit every second, a rival every 1.5 s: own, rival, own.
    server.AddFightMonsterTime(1, 1, 0, 1000);
    server.AddFightMonsterTime(21, 11, 0, 1500);
    auto own = std::make_shared<CFightMonsterInfo>();
    own->m_lOnlyID = 1;
    own->m_nHeroID = 11;
    own->m_bIsMy = true;
    auto rival = std::make_shared<CFightMonsterInfo>();
    rival->m_lOnlyID = 21;
    rival->m_nHeroID = 12;
    // The queue holds only ids. These entries, keyed by the same ids, tell the window which side
    // an attacker is on and whose head to draw.
    server.m_dicFightMonsterInfo[1] = own;
    server.m_dicFightMonsterInfo[21] = rival;
    window->UpdateFightInfo(true);
    ASSERT_EQ(window->NextAttack(), (std::vector<uint64_t>{1, 21, 1}));
    const bool ownShown[] = {true, false, true};
    // Each place has one icon for an own unit and one for a rival, and exactly one of the two may
    // be on.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Shown(window->GetHeroIcon(i)), ownShown[i]) << i;
        EXPECT_EQ(Shown(window->GetMonsterIcon(i)), !ownShown[i]) << i;
    }
    // Outside a queue-replayed fight the panel hides.
    ArenaFightMgr::GetInstance().m_bCanFight = false;
    window->UpdateFightInfo(false);
    EXPECT_FALSE(Shown("BattleMonsterInfo"));
}

TEST_F(MainBattleTest, TheAnnouncementNamesTheUnitAndFallsBackToTheCurrentSkill) {
    Unit(201, 11, 5, eHS_Fight);
    auto member = std::make_shared<CTimeManger::CMember>();
    member->m_nOnlyID = 201;
    member->AddFightSkill(0, kBattleSkill, 1);
    // The skill gets a cooldown and the member waits to use it, so there is a current skill to
    // fall back on and a flag that the announcement has to clear.
    member->m_lstFightSkill[0].m_fCDTime = 1.0f;
    member->m_bWaitUseSkill = true;
    fight->TimeManger()->AddMember(member);
    // The later checks use the member the manager hands back, so they read the state the window
    // works on whether or not AddMember keeps the same object.
    const auto stored = fight->TimeManger()->GetMember(201, true);
    ASSERT_TRUE(stored);

    struct Case {
        std::string strGiven;
        std::string strShown;
    };
    // An empty name makes the window look up the unit's current skill, whose table row says
    // "Palm". A given name is used as it stands.
    for (const Case& c : {Case{"", "Mei uses Palm"}, Case{"Storm", "Mei uses Storm"}}) {
        // The announcement clears this flag, so it has to be set again for the second case to mean
        // anything.
        stored->m_bWaitUseSkill = true;
        window->HeroUseSkill(201, 0, c.strGiven);
        EXPECT_EQ(window->OnlyID(), 201);
        EXPECT_TRUE(Shown("FightHero"));
        EXPECT_EQ(Text("FightHero"), c.strShown);
        EXPECT_EQ(Obj("FightHero")->GetComponent<platform::UILabel>()->color, (platform::Color{0, 1, 0, 1}));
        EXPECT_FALSE(stored->m_bWaitUseSkill);
        auto* fade = Obj("FightHero")->GetComponent<platform::TweenAlpha>();
        ASSERT_NE(fade, nullptr);
        EXPECT_TRUE(fade->enabled) << "the line fades out";
        EXPECT_EQ(fade->tweenFactor, 0.0f) << "from its start, each time";
        // Moves the fade on past its start, so the second case fails unless the announcement
        // really restarts it.
        fade->tweenFactor = 0.6f;
    }

    // A unit the roster does not hold has no name: the label hides.
    window->HeroUseSkill(999, 0, "Storm");
    EXPECT_FALSE(Shown("FightHero"));
}

// ---- Give-up --------------------------------------------------------------

TEST_F(MainBattleTest, AGiveUpSucceedsOnADrawAboveTwentyNine) {
    struct Case {
        int32_t nDraw;
        bool bSucceeds;
    };
    // 29 and 30 lie on either side of the border; 0 and 99 show that the outcome holds further
    // away from it.
    for (const Case& c : {Case{0, false}, Case{29, false}, Case{30, true}, Case{99, true}}) {
        SCOPED_TRACE(c.nDraw);
        // A case that succeeded leaves dead units, queued death requests and a changed result
        // window behind. All of that is reset, or the next case would count it as its own.
        GameHeroMgr::GetInstance().ClearAll();
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        // Both values are the opposite of what a successful give-up leaves, so an unchanged window
        // cannot pass for a changed one.
        Window<DoneBattleLogic>()->PlayEndCut = true;
        Window<DoneBattleLogic>()->DoneBattleType(-1);
        const auto a = Unit(201, 11, 5, eHS_Fight);
        const auto b = Unit(202, 12, 7, eHS_Fight);
        // A unit outside the fight. Giving up kills only the fighting units, so this one has to
        // survive and send no request.
        const auto idle = Unit(203, 12, 7, eHS_Normal);
        MessageTipsLogic::Clear();  // the idle newcomer's own tip
        window->SetVisible(true);
        ASSERT_TRUE(Shown("Button_GiveUp"));
        auto random = std::make_shared<ScriptedRandom>();
        // One scripted number decides the case. The source is put in place before the click,
        // because the draw is made when the box is answered.
        random->ints = {c.nDraw};
        platform::SetRandomSource(random);

        ASSERT_TRUE(driver.Click("MainBattle/Button_GiveUp"));
        EXPECT_FALSE(Shown("Button_GiveUp")) << "hidden while the box asks";
        ASSERT_FALSE(MessageBoxLogic::Boxes().empty());
        const auto box = MessageBoxLogic::Boxes().back();
        EXPECT_EQ(box.strTitle, "Warning");
        EXPECT_EQ(box.strText, "Give up?");
        EXPECT_EQ(box.eType, eTypeYesNo);
        // Answers the box with yes by calling what the window handed to it, so no click on the box
        // is needed.
        box.callback(true);

        const auto deaths = Sent<Msg_C_S_ReqHeroDie>();
        if (c.bSucceeds) {
            ASSERT_EQ(deaths.size(), 2u);
            // Comparing the sum, 403, accepts the two requests in either order.
            EXPECT_EQ(deaths[0]->lOnlyID + deaths[1]->lOnlyID, 201 + 202);
            EXPECT_TRUE(a->Die() && b->Die());
            EXPECT_FALSE(idle->Die());
            EXPECT_FALSE(Window<DoneBattleLogic>()->PlayEndCut);
            EXPECT_EQ(Window<DoneBattleLogic>()->DoneBattleType(), 1);
            EXPECT_FALSE(Shown("Button_GiveUp"));
            EXPECT_TRUE(MessageTipsLogic::Tips().empty());
        } else {
            EXPECT_TRUE(deaths.empty());
            EXPECT_FALSE(a->Die());
            EXPECT_TRUE(Window<DoneBattleLogic>()->PlayEndCut);
            EXPECT_EQ(MessageTipsLogic::LastTips(), "could not flee");
            // A failed attempt costs no unit and brings the button back, so the player can try
            // again.
            EXPECT_TRUE(Shown("Button_GiveUp"));
        }
    }
}

TEST_F(MainBattleTest, AnsweringNoShowsTheButtonAgainAndDrawsNothing) {
    window->SetVisible(true);
    window->SetGiveUpBtnEnable(false);
    // The source holds no numbers, since an answer of no must not ask for one.
    auto random = std::make_shared<ScriptedRandom>();
    platform::SetRandomSource(random);
    // Calls directly what the box would call with the player's answer.
    window->ReqEnter(false);
    EXPECT_TRUE(Shown("Button_GiveUp"));
    // The answer is derived from the button: it is no while the button is shown and enabled, and
    // turns to yes below when the button is only disabled.
    EXPECT_FALSE(window->IsGiveUp()) << "shown and enabled is not given up";
    Obj("Button_GiveUp")->GetComponent<platform::UIButton>()->isEnabled = false;
    EXPECT_TRUE(window->IsGiveUp());
}

TEST_F(MainBattleTest, ServerRunFightsShowNoBuffsAndNoGiveUpOthersShowTheBuffsThatLast) {
    // Both statuses last 600 seconds on the role. Only the keep time in their altar rows differs,
    // so that is what decides which of them gets a button.
    AddBuff(301, 600, Now());
    AddBuff(302, 600, Now());
    struct Case {
        const char* kind;
        void (*set)(bool);
    };
    // The map case has no setter and stands for a fight the client runs itself. The arena setter
    // needs the arena window as well, hence the lambda.
    for (const Case& c :
         {Case{"cart", &test::SetCartFight}, Case{"tournament", &test::SetTournFight},
          Case{"arena", [](bool b) { test::SetArenaFight(*Window<ArenaLogic>(), b); }}, Case{"map", nullptr}}) {
        SCOPED_TRACE(c.kind);
        // The kind of fight is set before the window is shown, because showing it decides on the
        // button and the buffs.
        if (c.set) c.set(true);
        window->SetVisible(true);
        const bool bServer = c.set != nullptr;
        EXPECT_EQ(Shown("Button_GiveUp"), !bServer);
        if (bServer) {
            EXPECT_TRUE(window->Buffers().empty());
        } else {
            // Only the buff whose altar row keeps it for a time gets a button.
            ASSERT_EQ(window->Buffers().size(), 1u);
            // The window keeps only weak pointers to its buff buttons, so each one has to be
            // locked before it is used. The button itself hangs under the grid.
            const auto button = window->Buffers().at(301).lock();
            ASSERT_TRUE(button);
            EXPECT_EQ(button->name, "301");
            EXPECT_EQ(button->transform().parent(), &Obj("Grid")->transform());
            EXPECT_TRUE(button->activeSelf());
        }
        // Ends this kind of fight. Otherwise the next case, and above all the map case, would
        // still count as run by the server.
        if (c.set) c.set(false);
    }
    // A buff gone from the main role loses its button on the next refresh.
    role->ClearAllStatus();
    AddBuff(302, 600, Now());
    AddBuff(303, 60, Now());
    window->RefreshBuffer(true);
    // There is one button before and one after, so the count alone would not show the exchange.
    // The id and the search in the grid prove that 301 went and 303 came.
    ASSERT_EQ(window->Buffers().size(), 1u);
    EXPECT_EQ(window->Buffers().count(303), 1u);
    EXPECT_FALSE(Obj("Grid")->transform().Find("301"));
}

TEST_F(MainBattleTest, AFightItemRequestWaitsForTheCommonLockAndItsAnswerReleasesIt) {
    LogicCommonNet::IsLock(true);
    // A request under the lock is dropped and not kept for later: after the release below, only
    // the second call is found in the queue.
    MainBattleNet::GetInstance().ReqUseFightItem(2);
    EXPECT_TRUE(Sent<Msg_C_S_UseFightItem>().empty());

    LogicCommonNet::IsLock(false);
    MainBattleNet::GetInstance().ReqUseFightItem(2);
    const auto sent = Sent<Msg_C_S_UseFightItem>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nIndex, 2);
    // Sending takes the lock, so the request for item 3 goes nowhere until the server has
    // answered.
    EXPECT_TRUE(LogicCommonNet::IsLock());
    MainBattleNet::GetInstance().ReqUseFightItem(3);
    EXPECT_EQ(Sent<Msg_C_S_UseFightItem>().size(), 1u);

    auto answer = NetworkUtility::CreateMsg<Msg_S_C_UseFightItem>(1087);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(MainBattleNet::GetInstance().ProcessMsg(answer.get()));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // A null message is refused with false and not dereferenced.
    EXPECT_FALSE(MainBattleNet::GetInstance().ProcessMsg(nullptr));
}

// ---- Widgets --------------------------------------------------------------

TEST_F(MainBattleTest, ABuffButtonShowsTheTimeLeft) {
    struct Case {
        int32_t nLeft;
        std::string strText;
        ColorConfigure eColour;
    };
    const int32_t nDuration = 7200;
    // From one hour on, only the hours are shown: 3600 gives 1 and the text "hours". Below that it
    // is minutes and seconds: 3599 is 59 times 60 plus 59. A buff that ran out 50 seconds ago
    // reads "00:00" and not a negative time.
    for (const Case& c : {Case{3600, "1hours", CC_CHAT_NORMAL}, Case{3599, "59:59", CC_CHAT_NORMAL},
                          Case{59, "00:59", CC_NotMeet_Color}, Case{0, "00:00", CC_NotMeet_Color},
                          Case{-50, "00:00", CC_NotMeet_Color}}) {
        role->ClearAllStatus();
        // Places the start so that exactly nLeft seconds remain. For 3600 the buff of 7200 seconds
        // began 3600 ago; for -50 it began 7250 ago and has already run out.
        AddBuff(301, nDuration, Now() - (nDuration - c.nLeft));
        window->RefreshBuffer(true);
        const auto button = window->Buffers().at(301).lock();
        ASSERT_TRUE(button);
        const auto* time = button->transform().Find("Label_Time")->gameObject().GetComponent<platform::UILabel>();
        // The colour is a prefix inside the text itself and not the label's colour property, so
        // both are compared as one string.
        EXPECT_EQ(time->text, Prefix(c.eColour) + c.strText) << c.nLeft;
        EXPECT_EQ(button->GetComponent<Btn_buffCtrl>()->m_nBufferID, 301);
        EXPECT_EQ(button->GetComponent<platform::UIButton>()->normalSprite, "buff_swift");
    }
    // Makes sure the prefixes checked above can tell the two colours apart.
    ASSERT_NE(Prefix(CC_CHAT_NORMAL), Prefix(CC_NotMeet_Color));
}

TEST_F(MainBattleTest, ABuffClickShowsItsDescriptionOnlyWithBothNameAndDescription) {
    AddBuff(301, 600, Now());
    AddBuff(303, 60, Now());
    window->RefreshBuffer(true);
    MessageBoxLogic::Clear();
    // 303, which has a name but no description, is clicked first. If it opened a box as well,
    // there would be two, and the first would not be titled "Swift".
    for (const int32_t nID : {303, 301}) {
        const auto button = window->Buffers().at(nID).lock();
        ASSERT_TRUE(button);
        button->GetComponent<Btn_buffCtrl>()->Button_BufferOnClick(*button);
    }
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "Swift");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "Runs faster");
}

TEST_F(MainBattleTest, TheCountDownOfACellIsInWholeHoursMinutesOrSeconds) {
    window->SetVisible(true);
    // Only the largest unit is kept and the rest is dropped: 3599 seconds are 59 minutes, not one
    // hour. Below a minute the number stands without a unit.
    for (const auto& [nTime, strShown] :
         std::vector<std::pair<int32_t, std::string>>{{3600, "1h"}, {600, "10m"}, {59, "59"}, {3599, "59m"}}) {
        Cell(0)->UpdateCountDown(nTime);
        // The countdown is written into the label that otherwise shows the unit's level.
        EXPECT_EQ(CellChild(0, "Label_BattleHeroLevel")->GetComponent<platform::UILabel>()->text, strShown) << nTime;
    }
}

TEST_F(MainBattleTest, AnEmptyCellTellsWhetherItIsOpenForTheMainHerosLevel) {
    Allowed(5);
    // One unit fills cell 0. Cell 2 is therefore empty but not locked, as five cells are allowed.
    Unit(201, 11, 5, eHS_Fight);
    struct Case {
        int32_t nMainLevel;
        bool bShangZhen;
        bool bKaiqi;
    };
    // Cell 2 opens at level 25.
    for (const Case& c : {Case{20, false, true}, Case{25, true, false}, Case{30, true, false}}) {
        mainHero->SetLevel(c.nMainLevel);
        window->Refresh();
        EXPECT_EQ(Shown(CellChild(2, "Label_ShangZhen")), c.bShangZhen) << c.nMainLevel;
        EXPECT_EQ(Shown(CellChild(2, "Label_Kaiqi")), c.bKaiqi) << c.nMainLevel;
        if (c.bKaiqi) {
            EXPECT_EQ(CellChild(2, "Label_Kaiqi")->GetComponent<platform::UILabel>()->text, "opens at 25");
        }
        // A filled cell shows neither.
        EXPECT_FALSE(Shown(CellChild(0, "Label_ShangZhen")));
        EXPECT_FALSE(Shown(CellChild(0, "Label_Kaiqi")));
    }
}

TEST_F(MainBattleTest, TheMainHeroPanelShowsTheRoleNameLevelAndExperience) {
    // The name comes from the role. The hero's own row says "Lin", so the two sources cannot be
    // confused.
    role->SetName("Wanderer");
    window->RefreshMainHero();
    EXPECT_EQ(Text("Label_Name"), "Wanderer");
    EXPECT_EQ(Text("Label_Level"), "Lv20");
    EXPECT_EQ(Obj("Label_Name")->GetComponent<platform::UILabel>()->color, Colour(CC_CHATCHN_HYPER_QUALITY_2));
}

TEST_F(MainBattleTest, TheExperienceSliderIsFullAtTheQualitysMaximumLevelOrWithoutANextRow) {
    // Quality 2 ends at level 30. The rows for levels 26 and 30 are left out, while 31 is present,
    // so that the cap and a missing next row can be tested apart.
    Registered<CQualityTable>(
        Rows<CQualityTable>().Row({{CQualityTable::eQua_Quality, "2"}, {CQualityTable::eQua_HeroMaxLv, "30"}}));
    Registered<CExp_HeroTable>(Rows<CExp_HeroTable>()
                                   .Row({{CExp_HeroTable::eExp_Level, "21"}, {CExp_HeroTable::eExp_NeedExp, "400"}})
                                   .Row({{CExp_HeroTable::eExp_Level, "31"}, {CExp_HeroTable::eExp_NeedExp, "900"}}));
    struct Case {
        int32_t nLevel;
        float fValue;
    };
    mainHero->SetExp(100);
    // At level 20 the row for 21 asks for 400, so 100 fills a quarter. At 30 the cap makes the
    // slider full, although the row for 31 would give 100 of 900. At 25 there is no row for 26, so
    // the slider is full too.
    for (const Case& c : {Case{20, 0.25f}, Case{30, 1.0f}, Case{25, 1.0f}}) {
        mainHero->SetLevel(c.nLevel);
        window->RefreshMainHero();
        EXPECT_FLOAT_EQ(Obj("Slider_Exp")->GetComponent<platform::UISlider>()->value, c.fValue) << c.nLevel;
    }
}

TEST_F(MainBattleTest, ADeadRivalAmongTheNextAttackersPlaysItsEffectAndThenHides) {
    test::SetArenaFight(*Window<ArenaLogic>(), true);
    ArenaFightMgr::GetInstance().m_bCanFight = true;
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    server.AddFightMonsterTime(1, 1, 0, 1000);
    server.AddFightMonsterTime(21, 11, 0, 1500);
    auto own = std::make_shared<CFightMonsterInfo>();
    own->m_lOnlyID = 1;
    own->m_nHeroID = 11;
    own->m_bIsMy = true;
    auto rival = std::make_shared<CFightMonsterInfo>();
    rival->m_lOnlyID = 21;
    rival->m_nMonsterID = 3;
    server.m_dicFightMonsterInfo[1] = own;
    server.m_dicFightMonsterInfo[21] = rival;
    // The effect is added switched off, so that finding it enabled later proves the death started
    // it. The reference stays good as long as the icon keeps the component.
    auto& effect = window->GetMonsterIcon(1)->AddComponent<UIEffectCtrl>();
    effect.SetEnabled(false);
    window->SetVisible(true);
    ASSERT_EQ(window->NextAttack(), (std::vector<uint64_t>{1, 21, 1}));

    window->ShowDieAnim(21);
    EXPECT_TRUE(effect.IsEnabled()) << "enabled again: the death effect plays";
    EXPECT_TRUE(Shown(window->GetMonsterIcon(1)));
    // Stands for the end of the effect. The icon has to stay visible until this call, or the
    // effect would not be seen.
    window->PlayDieCallBack(*window->GetMonsterIcon(1));
    EXPECT_FALSE(Shown(window->GetMonsterIcon(1)));

    // An own unit's icons are shown again with its head.
    window->GetHeroIcon(0)->SetActive(false);
    window->ShowDieAnim(1);
    EXPECT_TRUE(Shown(window->GetHeroIcon(0)));
    EXPECT_TRUE(Shown(window->GetHeroIcon(2)));
}

TEST_F(MainBattleTest, TheCurrentAttackersSkillsShowWithTheSkillAboutToBeUsedSelected) {
    // The test needs a second skill, so that one can be selected while the other is not.
    Registered<CSkillTable>(
        Rows<CSkillTable>()
            .Row({{CSkillTable::eSki_ID, std::to_string(kBattleSkill)}, {CSkillTable::eSki_Name, "Palm"}})
            .Row({{CSkillTable::eSki_ID, "5002"}, {CSkillTable::eSki_Name, "Kick"}}));
    auto member = std::make_shared<CTimeManger::CMember>();
    member->m_nOnlyID = 1;
    member->AddFightSkill(0, 5002, 1);
    member->AddFightSkill(1, kBattleSkill, 1);
    member->m_lstFightSkill[0].m_fCDTime = 1.0f;
    member->m_lstFightSkill[1].m_fCDTime = 1.0f;
    fight->TimeManger()->AddMember(member);
    // Index 1 points to the second skill of the member. The attacker's info below lists the skills
    // in the same order, so the second icon is the one to be marked.
    fight->TimeManger()->GetMember(1, true)->m_nAttSkillIndex = 1;
    CFightMonsterInfo info;
    info.m_lOnlyID = 1;
    info.m_nHeroID = 11;
    info.m_bIsMy = true;
    info.m_lstSkillInfo = {5002, kBattleSkill};
    window->SetVisible(true);
    window->UpdateCurAttackInfo(&info, true);

    // Tells whether an icon's selection mark is on. An icon without a mark counts as not selected.
    const auto selected = [this](int32_t i) {
        platform::Transform* mark = window->GetSkillIcon(i)->transform().Find("Item_SelectBg");
        return mark && mark->gameObject().activeSelf();
    };
    EXPECT_TRUE(Shown(window->GetSkillIcon(0)));
    EXPECT_TRUE(Shown(window->GetSkillIcon(1)));
    EXPECT_FALSE(Shown(window->GetSkillIcon(2))) << "no third skill";
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    const auto* pulse = window->GetSkillIcon(1)->GetComponent<platform::TweenScale>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->enabled) << "the selected skill pulses";
    // The pulse begins at its starting size and not at whatever scale the icon had before.
    EXPECT_EQ(window->GetSkillIcon(1)->transform().localScale, pulse->from);
    EXPECT_EQ(window->GetSkillIcon(0)->GetComponent<platform::TweenScale>(), nullptr);
    EXPECT_TRUE(Shown(window->CurUI()->GetIcon_CurBattleHeroObject()));

    // No attacker means nothing to show: the head and all three skill icons go off, including the
    // two shown before.
    window->UpdateCurAttackInfo(nullptr, false);
    EXPECT_FALSE(Shown(window->CurUI()->GetIcon_CurBattleHeroObject()));
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(Shown(window->GetSkillIcon(i))) << i;
}

}  // namespace
}  // namespace tolvane::test
