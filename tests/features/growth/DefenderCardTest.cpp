// The building defender card: name, level bar, quality text and stars of the
// hero unit it shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GrowthFixture.h"
#include "character/LogicCommon.h"
#include "features/growth/HeroDefendInfoCtrl.h"
#include "platform/UIWidgets.h"
#include "player/GameHeroMgr.h"
#include "testsupport/game/RosterKit.h"
#include "ui/UILayout.h"

namespace tolvane {
namespace {

// Draws hero units on a single card object and reads the result from the card's child widgets.
// SetUp loads a short experience table, declares a layout around the card's parts and builds it.
// Each test then calls InitHeroDefend once before drawing through LogicCommon, by unit, by
// building or by only id. The card keeps what an earlier draw wrote, so several tests draw twice
// to tell a cleared widget from an untouched one.
class DefenderCardTest : public test::GrowthTest {
protected:
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override { return {{91, "#91"}}; }
    void SetUp() override {
        GrowthTest::SetUp();
        // Level 2 needs 100, level 3 nothing, level 4 300; the table ends there.
        test::RosterKit::LoadText(
            eTable_Exp_Hero,
            test::TableText(5).Row({{0, "2"}, {1, "100"}}).Row({{0, "3"}, {1, "0"}}).Row({{0, "4"}, {1, "300"}}));
        // A card object with the parts the card declares.
        UIWindowLayout layout{"DefenderCard", {{"card", UIWidgetKind::Object, "", ""}}};
        // The parts must be added before Declare, which moves the layout away, and Build can find
        // the layout by name only once it is declared.
        HeroDefendInfoCtrl::DeclareParts(layout.widgets, "card");
        UILayouts::Declare(std::move(layout));
        window = UILayouts::Build("DefenderCard");
        card = window->transform().Find("card")->gameObject().shared_from_this();
    }
    // Gives null for a child the card lacks. Text, Bar and ShownStars use the result directly, so
    // they may only be asked for parts that were declared.
    platform::GameObject* Find(const std::string& name) const {
        platform::Transform* child = card->transform().Find(name);
        return child ? &child->gameObject() : nullptr;
    }
    std::string Text(const std::string& name) const { return Find(name)->GetComponent<platform::UILabel>()->text; }
    float Bar() const { return Find("Slider_HeroLevel")->GetComponent<platform::UISlider>()->value; }
    // Counts the active sprites among the nine numbered ones, so a star level of 12 can show as 9
    // at most.
    int32_t ShownStars() const {
        int32_t n = 0;
        for (int32_t k = 1; k <= 9; ++k) n += Find("Sprite_Star" + std::to_string(k))->activeSelf() ? 1 : 0;
        return n;
    }

    std::shared_ptr<platform::GameObject> window;
    std::shared_ptr<platform::GameObject> card;
};

TEST_F(DefenderCardTest, StarsShowUpToNine) {
    // The button is reachable only after InitHeroDefend; before that the lookup answers null, even
    // though the card's widgets already exist.
    EXPECT_EQ(LogicCommon::GetDefendHeroBtn(card.get()), nullptr) << "no card yet";
    LogicCommon::InitHeroDefend(card.get());
    auto hero = Hero(500, test::kPlainHero);
    for (const auto& [nStar, nShown] : {std::pair{0, 0}, {4, 4}, {9, 9}, {12, 9}}) {
        hero->SetStarLevel(nStar);
        LogicCommon::RefreshDefendHero(card.get(), hero.get());
        EXPECT_EQ(ShownStars(), nShown) << nStar;
    }
    EXPECT_EQ(LogicCommon::GetDefendHeroBtn(card.get()), Find("Button_Hero"));
}

TEST_F(DefenderCardTest, ABuildingsCardShowsItsPlaceholderAndAnIdItsRosterUnit) {
    LogicCommon::InitHeroDefend(card.get());
    const auto placeholder = GameHeroMgr::GetInstance().GetHeroByDefendBuild(eDB_BingYin);
    ASSERT_NE(placeholder, nullptr);
    // Hero id 1 is the butler, whose name is string 91. Giving that id to the placeholder makes
    // the drawn name predictable.
    placeholder->ID(1);  // the butler stands in for an empty building
    LogicCommon::RefreshDefendHero(card.get(), eDB_BingYin);
    EXPECT_EQ(card->GetComponent<HeroDefendInfoCtrl>()->m_eShowDefendType, eDB_BingYin);
    EXPECT_EQ(Text("Label_HeroName"), "#91");

    auto hero = Hero(500, test::kPlainHero);
    hero->SetLevel(3);
    LogicCommon::RefreshDefendHeroByID(card.get(), 500);
    EXPECT_EQ(Text("Label_HeroLevel"), "Lv3");
    // An unknown only id must leave the card as it was, which the level 3 drawn just before makes
    // visible.
    LogicCommon::RefreshDefendHeroByID(card.get(), 999);
    EXPECT_EQ(Text("Label_HeroLevel"), "Lv3") << "no such unit: nothing";
    // Without an object nothing happens.
    LogicCommon::InitHeroDefend(nullptr);
    LogicCommon::RefreshDefendHero(nullptr, hero.get());
    EXPECT_EQ(LogicCommon::GetDefendHeroBtn(nullptr), nullptr);
}

TEST_F(DefenderCardTest, TheCardShowsLevelBarAndKeepsTheBarWithoutANextLevel) {
    LogicCommon::InitHeroDefend(card.get());
    auto hero = Hero(500, test::kPlainHero);
    hero->SetLevel(1);
    hero->SetExp(50);
    LogicCommon::RefreshDefendHero(card.get(), hero.get());
    EXPECT_EQ(Text("Label_HeroLevel"), "Lv1");
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    // The table has no row 5, so there is nothing to divide by. The level label changes to Lv4
    // while the bar stays at the 0.5 of the draw before.
    hero->SetLevel(4);  // no row for level 5
    LogicCommon::RefreshDefendHero(card.get(), hero.get());
    EXPECT_EQ(Text("Label_HeroLevel"), "Lv4");
    EXPECT_FLOAT_EQ(Bar(), 0.5f) << "kept";
    // Row 3 needs 0, which cannot serve as a divisor, so the bar is full whatever the experience.
    // The jump from 0.5 to 1.0 also shows that this draw did write the bar.
    hero->SetLevel(2);  // level 3 needs nothing
    LogicCommon::RefreshDefendHero(card.get(), hero.get());
    EXPECT_FLOAT_EQ(Bar(), 1.0f) << "a need of 0 shows the bar full";
}

TEST_F(DefenderCardTest, TheButlerShowsItsOwnNameAndNoQualityText) {
    LogicCommon::InitHeroDefend(card.get());
    auto butler = Hero(501, 1);
    butler->SetStarLevel(3);
    // A text is planted first, so that the empty label afterwards proves the draw cleared it and
    // did not merely skip it.
    Find("Label_HeroIntensify")->GetComponent<platform::UILabel>()->text = "old";
    LogicCommon::RefreshDefendHero(card.get(), butler.get());
    EXPECT_EQ(Text("Label_HeroName"), "#91");
    EXPECT_EQ(Text("Label_HeroIntensify"), "");
    EXPECT_EQ(ShownStars(), 3);

    // This unit is made without the fixture and its id 77 has no hero row. The butler's name from
    // the previous draw must survive.
    auto other = std::make_shared<CHero>();
    other->ID(77);  // no hero row
    LogicCommon::RefreshDefendHero(card.get(), other.get());
    EXPECT_EQ(Text("Label_HeroName"), "#91") << "a unit without a hero row draws nothing";
}

}  // namespace
}  // namespace tolvane
