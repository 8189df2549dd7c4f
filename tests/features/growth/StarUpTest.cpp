// The star-up window as the player meets it: the star display, the
// material list with its choosing rules and quick selection, the star-up
// request and the server's answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "features/growth/HeroUpStarLvLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "platform/UIWidgets.h"
#include "tables/CExp_HeroStarTable.h"
#include "ui/MessageBoxLogic.h"

namespace tolvane {
namespace {

// Tests of the star-up window, from the material cards and their choosing rules to request 21 and
// answer 1021. The fixture supplies a small star table, a main hero and the quality up to which
// materials are chosen without a question. Clicks on cards and the quick selection both fill the
// list in HeroData, from which the labels, the preview bar and the request follow. Cards are found
// by the id of the unit they show, so a missing path means that no card shows that unit.
class StarUpTest : public test::GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        using enum CExp_HeroStarTable::eExp_HeroStarCSV_Enum;
        test::TableText stars(CExp_HeroStarTable::eExp_AddHP + 1);
        struct Row {
            int32_t q, star, need, get, limit;
        };
        // A quality-3 unit at star 0 takes materials of quality 2 and up; its
        // first star needs 100. Quality 5 has no rows.
        int32_t nIndex = 0;
        // The need in a row is the cost of reaching that row's star: a quality 3 unit pays 100 for
        // star 1 and 200 for star 2. The get column is what a unit of that quality and star is
        // worth as material, for example 40 for quality 2 without a star and 60 with one.
        for (const Row& r : {Row{2, 0, 0, 40, 1}, Row{2, 1, 50, 60, 1}, Row{3, 0, 0, 100, 2}, Row{3, 1, 100, 150, 2},
                             Row{3, 2, 200, 200, 2}, Row{1, 0, 0, 10, 1}})
            stars.Row({{eExp_Index, std::to_string(++nIndex)},
                       {eExp_Quality, std::to_string(r.q)},
                       {eExp_Star, std::to_string(r.star)},
                       {eExp_NeedExp, std::to_string(r.need)},
                       {eExp_GetExp, std::to_string(r.get)},
                       {eExp_QualityLimit, std::to_string(r.limit)}});
        Registered<CExp_HeroStarTable>(stars);
        // Materials up to quality 2 without a star are chosen at once. Better ones bring up a
        // question.
        CommonXML::Instance().m_nSellItemQuality = 2;
        auto main = Unit(400, 3, 0);
        main->IsMainHero(true);
        role->SetMainHero(main);
    }
    // Most texts repeat their ids. String 1299 takes two values, the count and the experience of a
    // quick selection.
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{74, "#74"},       {77, "#77"},     {119, "#119"},   {300, "#300"},  {1249, "#1249"},
                {1299, "{0}:{1}"}, {1362, "#1362"}, {1381, "#1381"}, {1219, "#1219"}};
    }
    std::shared_ptr<CHero> Unit(int64_t lOnlyID, int32_t nQuality, int32_t nStar) {
        auto hero = Hero(lOnlyID, test::kPlainHero);
        hero->SetQuality(nQuality);
        hero->SetStarLevel(nStar);
        return hero;
    }
    static HeroUpStarLvLogic& Window61() { return *Window<HeroUpStarLvLogic>(); }
    // The selected unit and the one handed to the window must be the same, since the window shares
    // its state with HeroData.
    void Open(const CHero& hero) {
        HeroData::GetInstance().SelOnlyID(hero.OnlyID());
        Window61().ShowUpStarLv(&hero);
    }
    // Cards carry the unit's id as their name. When a card is given to another unit its name
    // changes, and the old path no longer finds it.
    static std::string Cell(int64_t lOnlyID) { return "HeroUpStarLv/Grid_HeroInfo/" + std::to_string(lOnlyID); }
    bool Marked(int64_t lOnlyID) { return driver.IsActive(Cell(lOnlyID) + "/obj_Sel"); }
    float Slider(const char* name) {
        return driver.Find(std::string("HeroUpStarLv/") + name)->GetComponent<platform::UISlider>()->value;
    }
    // Returns a reference to the live list, so each call sees the present choice in the order it
    // was made.
    static const std::vector<int64_t>& Chosen() { return HeroData::GetInstance().m_lstSelectList; }
    // Puts the unit on a wooden stake of the main role.
    void Stake(size_t nSlot, int64_t lOnlyID) {
        // The slot must already exist in the vector. An empty one gets a new record, and a unit
        // already there is replaced.
        auto& stake = role->GetCharInfo().m_heroinfo->m_vWsInfo[nSlot];
        if (!stake) stake = std::make_shared<CWSInfo>();
        stake->n64HeroOnlyID = lOnlyID;
    }
};

// Quality 5 has no rows, so there is neither a last star nor a next need. The window must open all
// the same, with both bars at 0 and no button to send with.
TEST_F(StarUpTest, AQualityWithoutStarRowsShowsNoStarEmptyBarsAndMax) {
    auto hero = Unit(500, 5, 0);
    Open(*hero);
    ASSERT_TRUE(Window61().IsShow());
    for (int32_t i = 1; i <= 9; ++i) EXPECT_FALSE(driver.IsActive("HeroUpStarLv/Star" + std::to_string(i))) << i;
    EXPECT_FLOAT_EQ(Slider("Slider_HeroUpgrade"), 0.0f);
    EXPECT_FLOAT_EQ(Slider("Slider_HeroWait"), 0.0f);
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "MAX");
    EXPECT_FALSE(driver.IsActive("HeroUpStarLv/Button_HeroUpStarLvOK"));
}

TEST_F(StarUpTest, StarsShowUpToTheQualitysLastStarAndTheBarCarriesThePendingExperience) {
    auto hero = Unit(500, 3, 1);
    hero->SetStarExp(50);  // of 200 for star 2
    Unit(601, 2, 0);
    Open(*hero);
    // The table for quality 3 ends at star 2, so two stars are visible and the rest hidden. Only
    // the first is lit, because the unit has one star.
    for (int32_t i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(driver.IsActive("HeroUpStarLv/Star" + std::to_string(i)), i <= 2);
        EXPECT_EQ(driver.ToggleValue("HeroUpStarLv/Star" + std::to_string(i)), i <= 1);
    }
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "50/200");
    // The material is worth 40, so the text goes from 50 to 90 of 200. The solid bar stays at 50 /
    // 200 = 0.25 and the waiting bar moves to 90 / 200 = 0.45.
    ASSERT_TRUE(driver.Click(Cell(601)));
    EXPECT_TRUE(Marked(601));
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "90/200");
    EXPECT_FLOAT_EQ(Slider("Slider_HeroUpgrade"), 0.25f);
    EXPECT_FLOAT_EQ(Slider("Slider_HeroWait"), 0.45f);
}

// Checks the limit from both sides: 20 + 40 + 40 = 100 fills the star exactly and is sent without
// a question, while 21 + 80 = 101 would waste a point and asks first.
TEST_F(StarUpTest, MaterialsExactlyFillingTheNextStarSendAtOnceOnePointMoreAsks) {
    auto hero = Unit(500, 3, 0);
    hero->SetStarExp(20);
    Unit(601, 2, 0);
    Unit(602, 2, 0);
    Open(*hero);
    ASSERT_TRUE(driver.Click(Cell(601)));
    ASSERT_TRUE(driver.Click(Cell(602)));
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "100/100");
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_HeroUpStarLvOK"));
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
    ASSERT_TRUE(ServerGets(21));
    EXPECT_EQ(Bodies(21), std::vector<std::string>{R"({"1HD":"500","2DD":["601","602"]})"});
    EXPECT_TRUE(Locked());

    // No answer came, so the two materials are still chosen. With the lock released and one point
    // added, the same choice now goes past the need.
    LogicCommonNet::IsLock(false);
    hero->SetStarExp(21);
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_HeroUpStarLvOK"));
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "#74");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "#1381");
    ASSERT_TRUE(driver.Click("MessageBox/Button_No"));
    // The first request is already counted, so a total of 1 after the wait shows that No added
    // nothing.
    Settle();
    EXPECT_EQ(Received(21).size(), 1u) << "no sends nothing";
}

// The refusals still name star 1 and material 601 in their bodies. The window must look at the
// result before it uses the other fields, or a refused star-up would cost the player a unit.
TEST_F(StarUpTest, NothingChosenTipsAndTheAnswersRefusalsConsumeNothing) {
    auto hero = Unit(500, 3, 0);
    auto material = Unit(601, 2, 0);
    Open(*hero);
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_HeroUpStarLvOK"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#77"});

    // Result 31 has a tip and result 6 passes in silence. Both must release the lock.
    for (const auto& [nResult, tips] :
         std::vector<std::pair<int32_t, std::vector<std::string>>>{{31, {"#1249"}}, {6, {}}}) {
        SCOPED_TRACE(nResult);
        ClearTips();
        LogicCommonNet::IsLock(true);
        AnswerText(1021,
                   R"({"1HD":"500","2SL":"1","3SP":"0","4DD":["601"],"5RT":")" + std::to_string(nResult) + R"("})");
        EXPECT_FALSE(Locked());
        EXPECT_EQ(Tips(), tips);
        EXPECT_NE(GameHeroMgr::GetInstance().FindHero(601, false), nullptr);
        EXPECT_EQ(hero->GetStarLevel(), 0);
    }
}

// A success has to change several things together: the unit's star, the material's removal, the
// emptied choice and the redrawn cards. If the choice kept 601, the next request would name a unit
// that is gone.
TEST_F(StarUpTest, ASuccessfulAnswerConsumesTheMaterialsAndRedrawsTheList) {
    auto hero = Unit(500, 3, 0);
    Unit(601, 2, 0);
    Unit(602, 2, 0);
    Open(*hero);
    ASSERT_TRUE(driver.Click(Cell(601)));
    LogicCommonNet::IsLock(true);
    AnswerText(1021, R"({"1HD":"500","2SL":"1","3SP":"0","4DD":["601"],"5RT":"0"})");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(hero->GetStarLevel(), 1);
    EXPECT_EQ(GameHeroMgr::GetInstance().FindHero(601, false), nullptr);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_TRUE(driver.IsActive(Cell(602)));
    EXPECT_EQ(driver.Find(Cell(601)), nullptr) << "the consumed unit's card now shows another unit or is hidden";
    // With star 1 reached the text turns to the next need, 200, and no pending experience is left
    // over.
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "0/200");
}

TEST_F(StarUpTest, ClosingShowsTheHeroDetailWindow) {
    auto hero = Unit(500, 3, 0);
    Open(*hero);
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_Close"));
    EXPECT_FALSE(Window61().IsShow());
    ASSERT_NE(Window<HeroDetailLogic>(), nullptr);
    EXPECT_TRUE(Window<HeroDetailLogic>()->IsShow());
}

// One unit stands for each reason to be left out, next to 601, which breaks no rule. Unit 400 is
// the main hero and 500 the unit that is to gain the star.
TEST_F(StarUpTest, ListsOnlyUnitsTheStarUpMayConsume) {
    auto hero = Unit(500, 3, 0);
    Unit(601, 2, 0);
    Unit(602, 1, 0);                // below the quality limit 2
    Unit(603, 2, 0)->IsLock(true);  // locked
    Unit(604, 4, 0);                // no row of its own: limit 7, listed but hidden
    Unit(605, 2, 0);
    // The unit is put on the stake before the window opens, so it is left out of the list. A unit
    // staked later is caught on the click instead.
    Stake(0, 605);
    Open(*hero);
    EXPECT_TRUE(driver.IsActive(Cell(601)));
    for (const int64_t lOnlyID : {400, 500, 602, 603, 605}) EXPECT_EQ(driver.Find(Cell(lOnlyID)), nullptr) << lOnlyID;
    // Find also returns hidden objects, which separates a card that exists but is not shown from
    // one that was not made.
    ASSERT_NE(driver.Find(Cell(604)), nullptr);
    EXPECT_FALSE(driver.IsActive(Cell(604)));
}

// The question depends on the value of the material: 602 has a star and 603 is above the sell
// quality, and either one is enough to ask. Giving a material back costs nothing, so it needs no
// question.
TEST_F(StarUpTest, ChoosingALowMaterialIsAtOnceAnyOtherAsksAndUnchoosingNeverAsks) {
    auto hero = Unit(500, 3, 0);
    Unit(601, 2, 0);  // quality up to the sell quality, no star
    Unit(602, 2, 1);  // a star
    Unit(603, 3, 0);  // a higher quality
    Open(*hero);
    ASSERT_TRUE(driver.Click(Cell(601)));
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
    EXPECT_EQ(Chosen(), std::vector<int64_t>{601});
    for (const int64_t lOnlyID : {602, 603}) {
        SCOPED_TRACE(lOnlyID);
        // Empties the record of boxes, so that the count of 1 below belongs to this click.
        MessageBoxLogic::Clear();
        ASSERT_TRUE(driver.Click(Cell(lOnlyID)));
        ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
        EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "#119");
        ASSERT_TRUE(driver.Click("MessageBox/Button_Yes"));
        EXPECT_TRUE(Marked(lOnlyID));
    }
    EXPECT_EQ(Chosen(), (std::vector<int64_t>{601, 602, 603}));
    // The waiting value is the sum of the table's worth: quality 2 without a star, quality 2 with
    // one, and quality 3 without.
    EXPECT_EQ(HeroData::GetInstance().m_nWaitAddValue, 40 + 60 + 100);
    MessageBoxLogic::Clear();
    ASSERT_TRUE(driver.Click(Cell(603)));
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
    EXPECT_FALSE(Marked(603));
    EXPECT_EQ(Chosen(), (std::vector<int64_t>{601, 602}));
    // Without 603 the sum falls back to 40 + 60 = 100, which shows that unchoosing also takes the
    // worth away.
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "100/100");
}

// The three units were fit when the list was built and became unfit afterwards. The conditions are
// therefore checked again on the click, and a stale card cannot bring a unit into the choice.
TEST_F(StarUpTest, AMaterialThatCannotGoNowIsRefusedAndNotChosen) {
    auto hero = Unit(500, 3, 0);
    auto armed = Unit(601, 2, 0);
    // Two worn parts would have to go back to the bag if the unit were consumed, so one free slot
    // is not enough.
    Wear(*armed, eShoePart, Piece(test::kBoots, 2, 70));
    Wear(*armed, eArmourPart, Piece(test::kSuitMail, 2, 71));
    Unit(602, 2, 0);
    auto fighter = Unit(603, 2, 0);
    Open(*hero);
    CommonXML::Instance().m_nBagMaxCount = 1;  // one free slot for two parts
    ASSERT_TRUE(driver.Click(Cell(601)));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#140"});

    ClearTips();
    Stake(1, 602);  // went onto a stake since
    ASSERT_TRUE(driver.Click(Cell(602)));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1362"});

    ClearTips();
    fighter->State(eHS_Fight);  // entered a fight since
    ASSERT_TRUE(driver.Click(Cell(603)));
    // A unit in a fight is refused without a tip or a question. The empty choice below covers all
    // three refusals.
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
    EXPECT_TRUE(Chosen().empty());
}

// The limit is tested before the click is sorted into choosing or unchoosing, so at 300 even a
// chosen card cannot be given back by a click.
TEST_F(StarUpTest, AtThreeHundredChosenEveryClickTipsAndChangesNothing) {
    auto hero = Unit(500, 3, 0);
    Unit(601, 2, 0);
    Unit(602, 2, 0);
    Open(*hero);
    auto& chosen = HeroData::GetInstance().m_lstSelectList;
    // These ids have no cards. They bring the list to 299, one below the limit, so the click on
    // 601 is the last that is accepted.
    for (int64_t l = 1; l <= 299; ++l) chosen.push_back(90000 + l);  // chosen elsewhere in the list
    ASSERT_TRUE(driver.Click(Cell(601)));
    ASSERT_EQ(chosen.size(), 300u);
    ASSERT_TRUE(driver.Click(Cell(602)));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#300"});
    EXPECT_FALSE(Marked(602));
    ClearTips();
    ASSERT_TRUE(driver.Click(Cell(601)));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#300"}) << "a chosen cell too";
    EXPECT_TRUE(Marked(601));
    EXPECT_EQ(chosen.size(), 300u);
}

// The ticks and the choice are separate states: a tick changes the panel's sum, and OK alone turns
// the ticks into a choice. Cancel closes the panel and leaves the ticks, so opening it again shows
// quality 3 still ticked.
TEST_F(StarUpTest, QuickSelectionChoosesTheTickedQualitiesAndCancelKeepsTheTicksForNextTime) {
    auto hero = Unit(500, 3, 0);
    Unit(601, 2, 0);
    Unit(602, 3, 0);
    Unit(603, 3, 0);
    Open(*hero);
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_QuickSel"));
    EXPECT_TRUE(driver.IsActive("HeroUpStarLv/Panel_SelectObj"));
    ASSERT_TRUE(driver.SetToggle("HeroUpStarLv/Button_Quality3", true));
    // Two units of quality 3 at 100 each give the count 2 and the sum 200.
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_SelAddExp"), "2:200");
    EXPECT_TRUE(driver.IsActive(Cell(601))) << "an unconfirmed tick chooses nothing yet";
    EXPECT_TRUE(Chosen().empty());
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_SelectCancel"));
    EXPECT_FALSE(driver.IsActive("HeroUpStarLv/Panel_SelectObj"));
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_QuickSel"));
    EXPECT_TRUE(driver.ToggleValue("HeroUpStarLv/Button_Quality3"));

    // The tick is not set again, so this choice rests on the one kept through Cancel.
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_SelectOK"));
    EXPECT_EQ(Chosen(), (std::vector<int64_t>{602, 603}));
    EXPECT_TRUE(Marked(602));
    EXPECT_TRUE(Marked(603));
    EXPECT_FALSE(driver.IsActive(Cell(601))) << "only the chosen units are listed";
    // The quick selection does not stop at the need: both units are taken and their 200 stands
    // against 100.
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "200/100");
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// The request is built from the choice, while the preview counts only materials with a visible
// card. Unit 604 therefore travels in the body although it adds nothing to the text.
TEST_F(StarUpTest, AChosenUnitWhoseCardIsHiddenIsStillSentButAddsNothing) {
    auto hero = Unit(500, 3, 0);
    Unit(601, 2, 0);
    Unit(604, 4, 0);  // no row of its own: its card stays hidden
    Open(*hero);
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_QuickSel"));
    ASSERT_TRUE(driver.SetToggle("HeroUpStarLv/Button_Quality2", true));
    ASSERT_TRUE(driver.SetToggle("HeroUpStarLv/Button_Quality4", true));
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_SelectOK"));
    EXPECT_EQ(Chosen(), (std::vector<int64_t>{601, 604}));
    EXPECT_FALSE(driver.IsActive(Cell(604)));
    // The 40 comes from 601 alone. It stays below the need of 100, so OK sends without a question
    // about waste.
    EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"), "40/100");
    ASSERT_TRUE(driver.Click("HeroUpStarLv/Button_HeroUpStarLvOK"));
    ASSERT_TRUE(ServerGets(21));
    EXPECT_EQ(Bodies(21), std::vector<std::string>{R"({"1HD":"500","2DD":["601","604"]})"});
}

}  // namespace
}  // namespace tolvane
