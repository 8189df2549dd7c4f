/*
 * Opens the hero preview card in its different ways and reads back its widgets and the shared
 * selection in HeroCommonData. The card takes either a hero table id, from which it makes a
 * record, or a record prepared by the test. ShowHeroInfo stores the record and the shop cell in
 * HeroCommonData and opens the window, and the tests then compare what is selected with what is
 * drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeroDetailFixture.h"
#include "features/hero/HeroCommonData.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/shops/ShopItemInfoCtrl.h"
#include "tables/CItemTable.h"

namespace tolvane::test {
namespace {

constexpr int32_t kSwordArt = 5001;
constexpr int32_t kStepArt = 5002;
constexpr int32_t kBreathArt = 5003;

// The preview card, with three skill books in the item table and the
// expert-skill texts from 722 on.
class HeroCommonTest : public HeroDetailTest {
protected:
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        // Label_Lv of a prepared record is built from text 294, and text 725 is what Ren's card
        // shows as the expert skill.
        return {{294, "Lv {0}{1}"}, {725, "Sabre master"}};
    }
    void SetUp() override {
        HeroDetailTest::SetUp();
        using enum CItemTable::eItemCSV_Enum;
        TableText items(49);
        for (const int32_t id : {kSwordArt, kStepArt, kBreathArt})
            items.Row({{eIte_ID, std::to_string(id)}, {eIte_Name, "art" + std::to_string(id)}, {eIte_Type, "Skill"}});
        Registered<CItemTable>(items);
    }
    // Dereferences the window unchecked, so a test may call this only where the window can be
    // obtained.
    static HeroCommonLogic& Card() { return *Window<HeroCommonLogic>(); }
    bool Shown(const std::string& widget) { return driver.IsActive("HeroCommon/" + widget); }
    std::string Label(const std::string& widget) { return driver.LabelText("HeroCommon/" + widget); }
    // A prepared record of Mei at level 7 with the skills in the slots.
    static std::shared_ptr<CHero> Record(int64_t lOuter, int64_t lMove, int64_t lInner) {
        auto hero = std::make_shared<CHero>();
        hero->ID(kMei);
        hero->SetLevel(7);
        hero->SetQuality(2);
        // The three skills go to slots 0, 4 and 3, in that order; an only-id of 0 stands for an
        // empty slot.
        hero->SetSelSkill(0, lOuter, 1);
        hero->SetSelSkill(4, lMove, 1);
        hero->SetSelSkill(3, lInner, 1);
        return hero;
    }
};

TEST_F(HeroCommonTest, ATableIdWithoutAHeroRowLogsAndOpensTheCardOnWhatTheRecordHolds) {
    // No hero row has id 999. The failure is logged, but the card still opens with a record
    // selected, so it can be closed like any other.
    Card().ShowHeroInfo(999, true, nullptr);
    EXPECT_TRUE(log.Contains("ShowHeroInfo create hero error"));
    ASSERT_TRUE(Card().IsShow());
    ASSERT_TRUE(HeroCommonData::GetInstance().CurSelHero());
    EXPECT_TRUE(driver.Click("HeroCommon/Button_Close"));
    EXPECT_FALSE(Card().IsShow());
}

TEST_F(HeroCommonTest, ATableIdPreviewsAFreshRecordOutsideTheRoster) {
    // The count is taken before the preview so that a record added to the roster would show as a
    // difference.
    const int32_t nUnits = GameHeroMgr::GetInstance().GetHeroCount();
    Card().ShowHeroInfo(kZhu, true, nullptr);
    ASSERT_TRUE(Card().IsShow());
    ASSERT_TRUE(HeroCommonData::GetInstance().CurSelHero());
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), kZhu);
    EXPECT_EQ(GameHeroMgr::GetInstance().GetHeroCount(), nUnits);
    EXPECT_NE(Label("Label_Name").find("Zhu"), std::string::npos) << Label("Label_Name");
}

TEST_F(HeroCommonTest, TheShopCellResolvesToNoneOnceItIsGone) {
    auto cell = platform::GameObject::Create("shop cell");
    auto& ctrl = cell->AddComponent<ShopItemInfoCtrl>();
    Card().ShowHeroInfo(kZhu, true, &ctrl);
    EXPECT_EQ(HeroCommonData::GetInstance().CurShopItemCtrl(), &ctrl);
    // Destroys the cell while the card is still open. The selection must then answer null instead
    // of a stale pointer, and the buy button must leave the card open.
    cell.reset();
    EXPECT_EQ(HeroCommonData::GetInstance().CurShopItemCtrl(), nullptr);
    Card().Button_ByHeroOnButtonClick();
    EXPECT_TRUE(Card().IsShow()) << "nothing to buy through";
}

TEST_F(HeroCommonTest, AnOfferWithoutAPriceShowsTheBuyGroupWithoutThePriceLabel) {
    // The second flag is what differs from the sign-in test below: true shows the buy group, false
    // shows no group.
    Card().ShowHeroInfo(Record(kSwordArt, kStepArt, kBreathArt), false, true, nullptr);
    EXPECT_TRUE(Shown("HeroBuy"));
    EXPECT_FALSE(Shown("Label_BuyGold"));
    EXPECT_FALSE(Shown("HeroRecruit"));
    EXPECT_FALSE(Shown("HeroFrom"));
}

TEST_F(HeroCommonTest, FromTheSignInCalendarNoGroupShowsAndTheSourceLineIsEmpty) {
    Card().ShowHeroInfo(Record(kSwordArt, kStepArt, kBreathArt), false, false, nullptr);
    EXPECT_FALSE(Shown("HeroBuy"));
    EXPECT_FALSE(Shown("HeroRecruit"));
    EXPECT_FALSE(Shown("HeroFrom"));
    EXPECT_EQ(Label("Label_From"), "");
    // Level 7 put into text 294 gives "Lv 7", so the second placeholder adds nothing here.
    EXPECT_EQ(Label("Label_Lv"), "Lv 7");
    EXPECT_EQ(Label("Label_ExpertSkill"), "") << "Mei has no expert skill";
}

TEST_F(HeroCommonTest, AUnitWithoutAMovementSkillShowsTheMiddleCellCleared) {
    Card().ShowHeroInfo(Record(kSwordArt, 0, kBreathArt), false, false, nullptr);
    EXPECT_TRUE(driver.IsActive("HeroCommon/5001/Item_Icon"));
    EXPECT_TRUE(driver.IsActive("HeroCommon/5003/Item_Icon"));
    // A skill cell is addressed by the id it shows, so the empty movement slot is found under the
    // name 0.
    EXPECT_FALSE(driver.IsActive("HeroCommon/0/Item_Icon"));

    ASSERT_TRUE(driver.Click("HeroCommon/5003"));
    EXPECT_TRUE(Window<ItemCommonTipsLogic>()->IsShow()) << "the item detail of the cell's id";
}

TEST_F(HeroCommonTest, TheTableRowRenderingShowsRangesAsQuestionMarks) {
    Card().ShowHeroInfo(kRen, false, nullptr);
    ASSERT_TRUE(Card().IsShow());
    // Draws the open card again from the table row; the labels below belong to this second
    // rendering.
    Card().Refresh(false);
    EXPECT_EQ(Label("Label_Attack"), "???");
    EXPECT_NE(Label("Label_Def"), "???");
    // This rendering writes the bare level, without the "Lv " that a prepared record gets.
    EXPECT_EQ(Label("Label_Lv"), "1");
    EXPECT_EQ(Label("Label_ExpertSkill"), "Sabre master");
}

}  // namespace
}  // namespace tolvane::test
