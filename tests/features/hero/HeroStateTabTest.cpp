/*
 * Tests the state tab of the hero window: what it displays, the picker that chooses material
 * units, and the checks between the button and the request. The fixture registers three states and
 * the star limits, gives the role money and creates unit 2 as the one to be raised. Tests add
 * material units to the roster and fill the three slots, either through the picker or with
 * SetMaterialHero. A click on the level-up button then ends in a tip, a question box or a request
 * with code 328.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "features/hero/HeroIconCtrl.h"
#include "features/hero/HeroStateSelectLogic.h"
#include "player/CCharItem.h"
#include "scene/EntityManager.h"
#include "settings/CColor_Configure.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CHeroStateTable.h"
#include "tables/CSoundTable.h"
#include "testsupport/PlayingSounds.h"

namespace tolvane::test {
namespace {

// State 0 needs two quality-3 units of state 0 and 500 money, state 1
// three quality-3 units of state 1; state 2 is the highest. Quality 3 at
// star 0 may be shown in the picker, quality 2 at star 0 only from quality
// 4 on.
class HeroStateTabTest : public HeroDetailTest {
protected:
    // Builds the tables before the unit, then leaves everything in a state where a rise is
    // possible apart from the materials: enough money, a high enough level and a high alert
    // quality.
    void SetUp() override {
        HeroDetailTest::SetUp();
        TableText states(12);
        // A material field reads quality*state, so "3*0" asks for a quality-3 unit at state 0. The
        // number of filled fields decides how many slots the tab shows: two here, three in the
        // next row.
        states.Row({{CHeroStateTable::eHer_ID, "0"},
                    {CHeroStateTable::eHer_NeedMoney, "500"},
                    {CHeroStateTable::eHer_NeedMaterial1, "3*0"},
                    {CHeroStateTable::eHer_NeedMaterial2, "3*0"},
                    {CHeroStateTable::eHer_AddAttackPer, "10"},
                    {CHeroStateTable::eHer_AddDefPer, "20"},
                    {CHeroStateTable::eHer_AddHpPer, "30"},
                    {CHeroStateTable::eHer_AddDamPer, "25"},
                    {CHeroStateTable::eHer_AddPilingExpPer, "15"}});
        states.Row({{CHeroStateTable::eHer_ID, "1"},
                    {CHeroStateTable::eHer_NeedMoney, "900"},
                    {CHeroStateTable::eHer_NeedMaterial1, "3*1"},
                    {CHeroStateTable::eHer_NeedMaterial2, "3*1"},
                    {CHeroStateTable::eHer_NeedMaterial3, "3*1"},
                    {CHeroStateTable::eHer_AddAttackPer, "11"},
                    {CHeroStateTable::eHer_AddDamPer, "15"},
                    {CHeroStateTable::eHer_AddPilingExpPer, "20"}});
        // The last row has neither a price nor materials, as there is no state above it to pay
        // for.
        states.Row({{CHeroStateTable::eHer_ID, "2"}, {CHeroStateTable::eHer_AddAttackPer, "12"}});
        Registered<CHeroStateTable>(states);
        // QualityLimit is compared with the quality the picker is asked for: a limit of 3 shows
        // the cell when asked for quality 3, a limit of 4 hides it when asked for 2 or 3.
        Registered<CExp_HeroStarTable>(TableText(9)
                                           .Row({{CExp_HeroStarTable::eExp_Index, "1"},
                                                 {CExp_HeroStarTable::eExp_Quality, "3"},
                                                 {CExp_HeroStarTable::eExp_Star, "0"},
                                                 {CExp_HeroStarTable::eExp_QualityLimit, "3"}})
                                           .Row({{CExp_HeroStarTable::eExp_Index, "2"},
                                                 {CExp_HeroStarTable::eExp_Quality, "2"},
                                                 {CExp_HeroStarTable::eExp_Star, "0"},
                                                 {CExp_HeroStarTable::eExp_QualityLimit, "4"}}));
        // Above the materials' quality 3, so quality alone raises no warning until a test lowers
        // this value.
        CommonXML::Instance().m_nAlertQuality = 5;
        role->SetCharAttr(eCharAttr_Money, 2000);
        // Level 30 is above the level 20 at which states open, so the level check doesn't get in
        // the way of the other tests.
        raised = AddUnit(2, kMei, eHS_Normal, 30);
    }
    // Entries 540 to 542 are the state names, at 540 plus the state: state 1 reads "one". The tab
    // adds a suffix, which gives "onesteps".
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{10, "Need {0} more"},
                {119, "Valuable materials"},
                {140, "Bag full"},
                {540, "zero"},
                {541, "one"},
                {542, "two"},
                {1291, "Choose the materials"},
                {1292, "Wrong material"},
                {1294, "Highest state"}};
    }
    // A quality-3 idle unit of that state level.
    static std::shared_ptr<CHero> Material(int64_t lOnlyID, int32_t nState = 0, int32_t nLevel = 10) {
        // The default level 10 is the highest that passes without the warning about valuable
        // materials; level 11 already asks.
        auto hero = AddUnit(lOnlyID, kZhu, eHS_Normal, nLevel, 3);
        hero->SetStateLevel(nState);
        return hero;
    }
    // A failed ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void OpenStateTab() {
        ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
        ASSERT_TRUE(Click("Button_HeroState"));
        ASSERT_EQ(Tab(), eShowType_HeroState);
    }
    // Uses the first stake each time, so a second call replaces the unit there. Resetting that
    // entry frees the unit again.
    void OnStake(int64_t lOnlyID) {
        auto stake = std::make_shared<CWSInfo>();
        stake->n64HeroOnlyID = lOnlyID;
        role->GetCharInfo().m_heroinfo->m_vWsInfo[0] = stake;
    }
    static HeroStateSelectLogic& Picker() { return *Window<HeroStateSelectLogic>(); }
    // A cell is named after the only-id of the unit it shows, so "20" asks for the cell of unit
    // 20.
    bool PickerShown(const std::string& widget) { return driver.IsActive("HeroStateSelect/" + widget); }
    // The bodies of the state-up requests the server got.
    std::vector<std::string> StateRequests() {
        // One frame lets a request that was just queued reach the server before the bodies are
        // read.
        Frame();
        std::vector<std::string> bodies;
        const std::vector<WireFrame> frames = Received(328);
        for (const auto& frame : frames) bodies.emplace_back(frame.BodyText());
        return bodies;
    }

    // Unit 2, whose state the tab raises. It is kept here so that tests can change it before the
    // tab is opened.
    std::shared_ptr<CHero> raised;
};

TEST_F(HeroStateTabTest, TheTabShowsBothStatesTheCostAndTheSlotsTheRowNeeds) {
    // Less than the price of 500, so the cost is drawn in the colour for an unmet condition.
    role->SetCharAttr(eCharAttr_Money, 100);
    ASSERT_NO_FATAL_FAILURE(OpenStateTab());
    EXPECT_EQ(Label("Label_CurStateName"), "zerosteps");
    EXPECT_EQ(Label("Label_CurStatrPro1"), "10");
    EXPECT_EQ(Label("Label_CurStatrPro2"), "20");
    EXPECT_EQ(Label("Label_CurStatrPro3"), "30");
    // These two values are stored in tenths of a percent: 25 reads "2.5%" and 15 reads "1.5%". A
    // whole number drops its decimal, so 20 reads "2%". The first three values are shown as they
    // are.
    EXPECT_EQ(Label("Label_CurStatrPro4"), "2.5%");
    EXPECT_EQ(Label("Label_CurStatrPro5"), "1.5%");
    EXPECT_EQ(Label("Label_NextStateName"), "onesteps");
    EXPECT_EQ(Label("Label_NextStatrPro1"), "11");
    EXPECT_EQ(Label("Label_NextStatrPro4"), "1.5%");
    EXPECT_EQ(Label("Label_NextStatrPro5"), "2%");
    EXPECT_TRUE(Shown("Button_LvUpState"));
    EXPECT_TRUE(Shown("Label_UpStateNeedMoney"));
    EXPECT_EQ(Label("Label_UpStateNeedMoney"), "500");
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_UpStateNeedMoney"),
              CColor_Configure::Instance().getColorex(CC_NotMeet_Color));
    EXPECT_FALSE(Shown("Label_MaxUpdateLv"));
    EXPECT_TRUE(Shown("Icon_HeroStateMaterial1"));
    EXPECT_TRUE(Shown("Icon_HeroStateMaterial2"));
    EXPECT_FALSE(Shown("Icon_HeroStateMaterial3")) << "the row needs two";

    // Each slot draws its choice against the quality and state it needs.
    Material(20);
    // Slots count from 0 but the widgets from 1, so slot 1 is drawn by Icon_HeroStateMaterial2 and
    // the first icon stays empty.
    Detail().SetMaterialHero(1, 20);
    auto* icon = driver.Find("HeroDetail/Icon_HeroStateMaterial2")->GetComponent<HeroIconCtrl>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetHeroOnlyID(), 20);
    EXPECT_EQ(driver.Find("HeroDetail/Icon_HeroStateMaterial1")->GetComponent<HeroIconCtrl>()->GetHeroOnlyID(), 0);
    // Exactly the price is enough: 500 of 500 turns the label to the met colour once the tab is
    // refreshed.
    role->SetCharAttr(eCharAttr_Money, 500);
    Detail().Refresh(false);
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_UpStateNeedMoney"),
              CColor_Configure::Instance().getColorex(CC_Meet_Color));
}

TEST_F(HeroStateTabTest, AtTheHighestStateOnlyTheMaximumShows) {
    // Set before the tab opens, so the first drawing already finds no next state.
    raised->SetStateLevel(2);
    ASSERT_NO_FATAL_FAILURE(OpenStateTab());
    EXPECT_EQ(Label("Label_CurStateName"), "twosteps");
    EXPECT_FALSE(Shown("Button_LvUpState"));
    EXPECT_FALSE(Shown("Label_UpStateNeedMoney"));
    EXPECT_TRUE(Shown("Label_MaxUpdateLv"));
    EXPECT_EQ(Label("Label_MaxUpdateLv"), "Highest state");
    for (const char* label : {"Label_NextStateName", "Label_NextStatrPro1", "Label_NextStatrPro4"})
        EXPECT_EQ(Label(label), "") << label;
    MessageTipsLogic::Clear();
    EXPECT_FALSE(Shown("Icon_HeroStateMaterial1")) << "the last row needs nothing";
    // Called directly because the icon is hidden and can't be clicked. The handler must refuse on
    // its own, without relying on the hidden widget. The same goes for ReqTryLvUpState below.
    Detail().ClickSelectStateMaterial(0);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Highest state"}));
    EXPECT_FALSE(Picker().IsShow());
    Detail().ReqTryLvUpState();
    // The tips weren't cleared after the slot click, so only the last one belongs to this call.
    EXPECT_EQ(Tips().back(), "Highest state");
}

TEST_F(HeroStateTabTest, ASlotClickOpensThePickerAndItsConfirmFillsTheSlot) {
    // Four quality-3 units of which only 20 qualifies: 21 is chosen for slot 0, 22 is locked and
    // 23 is at state 1 where state 0 is needed.
    Material(20);
    Material(21, 0, 15);
    Material(22)->IsLock(true);
    Material(23, 1);
    ASSERT_NO_FATAL_FAILURE(OpenStateTab());
    Detail().SetMaterialHero(0, 21);
    // Filled with a unit that isn't a candidate, so that the check below can tell a replaced list
    // from one that was merely added to.
    Data().m_lstAllHeroList = {raised};

    ASSERT_TRUE(Click("Icon_HeroStateMaterial2"));
    ASSERT_TRUE(Picker().IsShow());
    EXPECT_EQ(Picker().m_eShowType, eSST_State);
    EXPECT_TRUE(PickerShown("Panel_StateSelect"));
    EXPECT_FALSE(PickerShown("Panel_TrickSelect"));
    ASSERT_EQ(Data().m_lstAllHeroList.size(), 1u) << "the candidates replace the old list";
    EXPECT_EQ(Data().m_lstAllHeroList[0]->OnlyID(), 20);
    EXPECT_TRUE(PickerShown("20"));
    EXPECT_FALSE(PickerShown("21")) << "chosen for another slot";

    // Clicking a cell only marks the unit. The slot is written by the select button, which also
    // closes the picker. Slot 0 keeps 21 and slot 1 gets 20.
    ASSERT_TRUE(driver.Click("HeroStateSelect/20"));
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_Select"));
    EXPECT_FALSE(Picker().IsShow());
    EXPECT_EQ(Detail().GetStateMaterialLst(), (std::vector<int64_t>{21, 20, 0}));
    EXPECT_EQ(driver.Find("HeroDetail/Icon_HeroStateMaterial2")->GetComponent<HeroIconCtrl>()->GetHeroOnlyID(), 20);

    // Opening again starts without a choice: confirming leaves the slot.
    ASSERT_TRUE(Click("Icon_HeroStateMaterial1"));
    EXPECT_EQ(Picker().m_lSelHeroOnlyID, 0);
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_Select"));
    EXPECT_FALSE(Picker().IsShow());
    EXPECT_EQ(Detail().GetStateMaterialLst(), (std::vector<int64_t>{21, 20, 0}));
}

TEST_F(HeroStateTabTest, AUnitBelowItsStarLimitKeepsItsPlaceButItsCellIsHidden) {
    Material(20, 0, 12);
    AddUnit(25, kZhu, eHS_Normal, 10, 2)->SetStateLevel(0);
    // The third argument is the quality and the fourth the state, both matched exactly. Unit 25
    // (quality 2, state 0) is therefore the only candidate and unit 20 with quality 3 is not.
    Picker().ShowStateHeroList(0, 2, 2, 0);
    ASSERT_EQ(Data().m_lstAllHeroList.size(), 1u);
    EXPECT_FALSE(PickerShown("25")) << "quality 2 at star 0 needs quality 4 to show";
    EXPECT_TRUE(driver.Find("HeroStateSelect/25")) << "the cell is there";

    // Asked for quality 3, the list holds unit 20 alone, whose limit of 3 is met, so its cell
    // shows.
    Picker().ShowStateHeroList(0, 2, 3, 0);
    EXPECT_TRUE(PickerShown("20"));
    EXPECT_FALSE(PickerShown("25")) << "the pooled cell now shows unit 20 and the next one stays hidden";
}

TEST_F(HeroStateTabTest, WithoutCandidatesNoCellShowsAndConfirmingOnlyCloses) {
    Material(20);
    Picker().ShowStateHeroList(0, 2, 3, 0);
    ASSERT_TRUE(PickerShown("20"));
    // No unit is at state 5, so the list comes out empty. The cell made for unit 20 is hidden and
    // kept for reuse, which is why the grid still has two children.
    Picker().ShowStateHeroList(0, 2, 3, 5);
    EXPECT_TRUE(Data().m_lstAllHeroList.empty());
    EXPECT_EQ(driver.ChildCount("HeroStateSelect/Grid_StateSelect"), 2) << "the template and the pooled cell";
    EXPECT_FALSE(PickerShown("20"));
    // With nothing chosen, confirming must leave all three slots at 0 instead of writing a unit
    // from the earlier list.
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_Select"));
    EXPECT_FALSE(Picker().IsShow());
    EXPECT_EQ(Detail().GetStateMaterialLst(), (std::vector<int64_t>{0, 0, 0}));
}

TEST_F(HeroStateTabTest, AChosenUnitNowOnAStakeIsRefusedAndThePickerStays) {
    Material(20);
    Picker().ShowStateHeroList(1, 2, 3, 0);
    ASSERT_TRUE(driver.Click("HeroStateSelect/20"));
    // The unit goes onto the stake after it was marked, so filtering the list can't catch it. The
    // select button has to check again before it fills the slot.
    OnStake(20);
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_Select"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Training on a stake"}));
    EXPECT_TRUE(Picker().IsShow());
    EXPECT_EQ(Detail().GetStateMaterialLst(), (std::vector<int64_t>{0, 0, 0}));
    // Closing is the way out that writes no slot.
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_Close"));
    EXPECT_FALSE(Picker().IsShow());
}

TEST_F(HeroStateTabTest, PressingAHeroCellPlaysTheHeroSelectionSound) {
    EntityManager::Init();
    // Two rows with different resources, so the counts below tell which sound was played: row 10
    // for choosing a hero, row 7 for the close button.
    Registered<CSoundTable>(TableText(4)
                                .Row({{CSoundTable::eSou_id, "10"},
                                      {CSoundTable::eSou_Type, "TeXiao"},
                                      {CSoundTable::eSou_ResourceID, "1010"}})
                                .Row({{CSoundTable::eSou_id, "7"},
                                      {CSoundTable::eSou_Type, "TeXiao"},
                                      {CSoundTable::eSou_ResourceID, "1007"}}));
    Material(20);
    Picker().ShowStateHeroList(0, 2, 3, 0);
    ASSERT_TRUE(driver.Click("HeroStateSelect/20"));
    EXPECT_EQ(PlayingSounds(1010), 1);
    // The cell must not play the sound of row 7 on top of its own.
    EXPECT_EQ(PlayingSounds(1007), 0);
    ASSERT_TRUE(driver.Click("HeroStateSelect/Button_Close"));
    EXPECT_EQ(PlayingSounds(1007), 1);
}

TEST_F(HeroStateTabTest, TheLevelUpChecksRunInOrderAndTheRequestCarriesAllThreeSlots) {
    ASSERT_NO_FATAL_FAILURE(OpenStateTab());
    // The steps build on each other: each one removes the obstacle of the step before and sets up
    // the next. The tip names the first check that fails, so moving or dropping a step changes the
    // tips of those after it.
    struct Step {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> tips;
    };
    auto a = Material(20);
    auto b = Material(21);
    const std::vector<Step> steps{
        {"empty slot", [] {}, {"Choose the materials"}},
        {"second slot empty", [&] { Detail().SetMaterialHero(0, 20); }, {"Choose the materials"}},
        {"wrong state level",
         [&] {
             // Both slots are now filled, but unit 21 is at state 1 while the row asks for 3*0.
             Detail().SetMaterialHero(1, 21);
             b->SetStateLevel(1);
         },
         {"Wrong material"}},
        {"on a stake",
         [&] {
             // Back to the state the row needs, so that only the stake is left to object to.
             b->SetStateLevel(0);
             OnStake(21);
         },
         {"Training on a stake"}},
        {"bag too small for the equipment",
         [&] {
             role->GetCharInfo().m_heroinfo->m_vWsInfo[0].reset();
             // Unit 20 wears parts 0 and 1, unit 21 parts 2 and 3: four items that need room in
             // the bag when the two units are used up.
             for (int32_t part = 0; part < 2; ++part) {
                 auto item = std::make_shared<CCharItem>();
                 item->SetItemID(2001);
                 a->SetEquip(part, item);
                 b->SetEquip(part + 2, item);
             }
             // Three places for four items fail. The next step raises this to 4, which is just
             // enough.
             CommonXML::Instance().m_nBagMaxCount = 3;
         },
         {"Bag full"}},
        {"short money",
         [&] {
             CommonXML::Instance().m_nBagMaxCount = 4;
             // The tip gives the shortfall, not the price: 500 - 100 = 400.
             role->SetCharAttr(eCharAttr_Money, 100);
         },
         {"Need 400 more"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before each click, so the comparison sees only the tips of that step.
        MessageTipsLogic::Clear();
        step.arrange();
        ASSERT_TRUE(Click("Button_LvUpState"));
        EXPECT_EQ(Tips(), step.tips);
    }
    // None of the six refused clicks may have sent anything.
    EXPECT_TRUE(StateRequests().empty());

    // Exactly the price, so the last obstacle is gone and the request goes out.
    role->SetCharAttr(eCharAttr_Money, 500);
    Detail().SetMaterialHero(2, 99);  // beyond the row's two materials: sent, never checked
    MessageTipsLogic::Clear();
    ASSERT_TRUE(Click("Button_LvUpState"));
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty()) << "level 10, no star, below the alert quality";
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the state rise takes no lock";
    ASSERT_TRUE(ServerGets(328));
    EXPECT_EQ(Received(328)[0].BodyText(), R"({"1OD":"2","2MD":["20","21","99"]})");
}

TEST_F(HeroStateTabTest, ValuableMaterialsAskFirstAndANoSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenStateTab());
    auto a = Material(20);
    Material(21);
    Detail().SetMaterialHero(0, 20);
    Detail().SetMaterialHero(1, 21);
    struct Case {
        const char* name;
        int32_t nLevel;
        int32_t nStar;
    };
    // Each case changes a single property, so each proves its own trigger: level 11 without a
    // star, then one star at level 10.
    for (const Case& c : {Case{"level 11", 11, 0}, Case{"one star", 10, 1}}) {
        SCOPED_TRACE(c.name);
        a->SetLevel(c.nLevel);
        a->SetStarLevel(c.nStar);
        MessageBoxLogic::Clear();
        MessageTipsLogic::Clear();
        ASSERT_TRUE(Click("Button_LvUpState"));
        EXPECT_TRUE(Tips().empty());
        ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
        // Copied, so the checks and the callback don't depend on the list of boxes staying
        // unchanged.
        const MessageBoxLogic::Box box = MessageBoxLogic::Boxes()[0];
        EXPECT_EQ(box.strTitle, "Warning");
        EXPECT_EQ(box.strText, "Valuable materials");
        EXPECT_EQ(box.eType, eTypeYesNo);
        // Answers no. The check after the loop confirms that neither case led to a request.
        box.callback(false);
    }
    EXPECT_TRUE(StateRequests().empty());

    // A material of the alert quality warns too.
    CommonXML::Instance().m_nAlertQuality = 3;
    // Level and star go back to harmless values, leaving quality as the only trigger. Quality 3
    // against an alert quality of 3 shows that reaching the limit is enough.
    a->SetLevel(10);
    a->SetStarLevel(0);
    a->SetQuality(3);
    MessageBoxLogic::Clear();
    ASSERT_TRUE(Click("Button_LvUpState"));
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    // Answers yes, and only now is the request sent. The third slot was never filled and goes out
    // as "0".
    MessageBoxLogic::Boxes()[0].callback(true);
    ASSERT_TRUE(ServerGets(328));
    EXPECT_EQ(Received(328)[0].BodyText(), R"({"1OD":"2","2MD":["20","21","0"]})");
}

TEST_F(HeroStateTabTest, BelowTheOpenLevelTheTipNamesItAndTheTabStays) {
    AddUnit(3, kStateHero, eHS_Normal, 15);
    ASSERT_TRUE(Detail().ShowHeroInfo(3, false, true, false));
    ASSERT_TRUE(Click("Button_HeroState"));
    ASSERT_EQ(Tab(), eShowType_HeroState) << "a state unit opens the tab at any level";
    MessageTipsLogic::Clear();
    // The slots are empty as well, yet the tip is about the level: 15 is below 20, and that check
    // comes before the one for materials.
    ASSERT_TRUE(Click("Button_LvUpState"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"State opens at level 20"}));
    EXPECT_EQ(Tab(), eShowType_HeroState);
    EXPECT_TRUE(Shown("HeroState"));
}

TEST_F(HeroStateTabTest, AChosenMaterialThatLeftTheRosterFailsAndTheChoicesClearOnAnotherUnit) {
    ASSERT_NO_FATAL_FAILURE(OpenStateTab());
    Material(20);
    Material(21);
    Detail().SetMaterialHero(0, 20);
    Detail().SetMaterialHero(1, 21);
    // Slot 1 still holds the id 21, but the roster no longer has that unit. The check looks the id
    // up, and a missing unit gets the same tip as an empty slot.
    GameHeroMgr::GetInstance().DeleteHero(21, false);
    MessageTipsLogic::Clear();
    ASSERT_TRUE(Click("Button_LvUpState"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Choose the materials"}));
    // Indexes just outside the range on both sides are ignored. The stale 21 stays in its slot,
    // since nothing has cleared it yet.
    Detail().SetMaterialHero(3, 20);
    Detail().SetMaterialHero(-1, 20);
    EXPECT_EQ(Detail().GetStateMaterialLst(), (std::vector<int64_t>{20, 21, 0})) << "only slots 0-2 are taken";

    // Showing another unit resets all three slots, so materials picked for unit 2 can't be spent
    // on unit 4.
    AddUnit(4, kLan, eHS_Normal, 30);
    ASSERT_TRUE(Detail().ShowHeroInfo(4, false, true, false));
    EXPECT_EQ(Detail().GetStateMaterialLst(), (std::vector<int64_t>{0, 0, 0}));
}

}  // namespace
}  // namespace tolvane::test
