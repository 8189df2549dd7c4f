/*
 * Checks the text that describes a suit of equipment: its bonus lines with the pieces they need,
 * then its name and its pieces. The fixture fills the shared item, suit, text and colour tables,
 * and GetSuitString builds the whole text from them, with a hero's worn pieces deciding the
 * colours when one is given. GetSuitPartString is tried for a single piece, and the item's own
 * info methods lead to the same text once a suit id is set. The strings are compared whole, so
 * spaces and line breaks count too.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/items/ItemInfoTipsLogic.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "settings/CColor_Configure.h"
#include "tables/CItemTable.h"
#include "tables/CSuitTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/MainRoleFixture.h"

namespace tolvane::test {
namespace {

// Suit 9 ("Iron": shoes 2201 and armour 2301): attack 50 with two pieces,
// dodge 5 % (a percent attribute) with three, final damage 7 with one, and a
// kind the texts do not show.
class SuitTextTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        Load<CItemTable>(SparseTableText(49)
                             .Row({{CItemTable::eIte_ID, "2201"},
                                   {CItemTable::eIte_Name, "Shoes"},
                                   {CItemTable::eIte_Type, "Equip"},
                                   {CItemTable::eIte_EquipType, "Shoe"}})
                             .Row({{CItemTable::eIte_ID, "2301"},
                                   {CItemTable::eIte_Name, "Armour"},
                                   {CItemTable::eIte_Type, "Equip"},
                                   {CItemTable::eIte_EquipType, "Armor"}}));
        // Bonuses are split by | and their fields by *. 2*3*50*2*1*1 is kind 2, attribute 3,
        // amount 50, two pieces, level 1 and quality 1, and shows as Att+50(2 pieces Lv1 Q1).
        Load<CSuitTable>(SparseTableText(10).Row(
            {{CSuitTable::eSui_ID, "9"},
             {CSuitTable::eSui_Name, "Iron"},
             {CSuitTable::eSui_EquipID1, "2201"},
             {CSuitTable::eSui_EquipID2, "2301"},
             {CSuitTable::eSui_AddFightLV2, "2*3*50*2*1*1|2*20*5*3*1*1|4*1*7*1*1*1|5*1*1*1*1*1"}}));
        // An attribute's name is the text at 14 plus its number, so attribute 3 reads text 17 and
        // attribute 20 reads text 34.
        LoadStrings({{static_cast<eRoleText>(79), "Suit"},
                     {static_cast<eRoleText>(14 + 3), "Att"},
                     {static_cast<eRoleText>(14 + 20), "Dodge"},
                     {static_cast<eRoleText>(766), "Final+{0}"},
                     {static_cast<eRoleText>(800), "({0} pieces Lv{1} Q{2})"}});
        // The four numbers are alpha, red, green and blue, and the tags in the text leave alpha
        // out: 0,0,255,0 becomes [00FF00].
        const std::string colours =
            R"(<root><configure id="15" color="0,0,255,0"/><configure id="16" color="0,255,0,0"/>)"
            R"(<configure id="20" color="0,0,0,255"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        // The table is filled inside the manager, where the tested code looks it up. The cast
        // gives null if another type is registered under that id.
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    // Level 1 and quality 1 just meet what the bonuses ask, so the number of worn pieces alone
    // decides which are met.
    void Wear(int32_t nPart, int32_t nItemID, int64_t lOnlyID) {
        auto item = Item(nItemID, 1, 1, lOnlyID);
        item->SetSuitID(9);
        item->SetLevel(1);
        hero.SetEquip(nPart, item);
    }

    CHero hero;
};

TEST_F(SuitTextTest, WithoutColourOrHeroEveryBonusLineAndEveryPieceIsPlain) {
    // The flags around the hero turn on, in order, the bonus block, pieces on one line, the title,
    // colour and the picture book form. The fourth bonus has no text but keeps its line break and
    // indent, hence the blank line before the name.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(9, true, nullptr, false, true, false, false),
              "\nSuit Att+50(2 pieces Lv1 Q1)\n         Dodge+5%(3 pieces Lv1 Q1)\n         Final+7(1 pieces Lv1 Q1)"
              "\n         \n--Iron--\nShoes\nArmour\n");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(9, false, nullptr, true, true, false, false), "--Iron--\nShoesArmour")
        << "no bonus block; one-line pieces without colour are their names alone";
    EXPECT_EQ(
        ItemInfoTipsLogic::GetSuitString(9, true, nullptr, false, false, false, true),
        "Att+50(2 pieces Lv1 Q1)\nDodge+5%(3 pieces Lv1 Q1)\nFinal+7(1 pieces Lv1 Q1)\n\n--Iron--\nShoes\nArmour\n")
        << "without a title; the picture book breaks lines without the indent";
    // Suit id 0 means no suit, and an id without a row gives the same empty text.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(0, true, nullptr, false, true, false, false), "");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(8, true, nullptr, false, true, false, false), "") << "no suit row";
}

TEST_F(SuitTextTest, TheHerosWornPiecesColourTheMetBonusesAndThePieces) {
    Wear(eShoePart, 2201, 1);
    Wear(eArmourPart, 2301, 2);
    // Two pieces are worn: the bonuses for two and for one are met and turn green, the one for
    // three stays red. Both worn pieces are blue, and in this one-line form two spaces part the
    // entries.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(9, true, &hero, true, true, true, false),
              "\n[6B4C30]Suit[-] [00FF00]Att+50[-][00FF00](2 pieces Lv1 Q1)[-]  "
              "[FF0000]Dodge+5%[-][FF0000](3 pieces Lv1 Q1)[-]  "
              "[00FF00]Final+7[-][00FF00](1 pieces Lv1 Q1)[-]  \n"
              "[323325]--Iron--[-]\n[0000FF]Shoes[-]  [0000FF]Armour[-]  ");

    // A piece of another suit in the part is not this piece.
    hero.SetEquip(eArmourPart, Item(2201, 1, 1, 3));
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(2301, &hero, false, false, true), "[323325]Armour\n");
    // The shoes are worn, but at quality 1 they miss the mark and get the colour of a piece not
    // worn.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(2201, &hero, true, false, true), "[323325]Shoes\n")
        << "the gods' form needs quality 6";
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(4444, &hero, false, false, true), "") << "no item row";
}

TEST_F(SuitTextTest, AnItemShowsItsSuitsTextOnlyWithASuit) {
    auto item = Item(2201, 1, 1, 5);
    // The item's id belongs to a suit in the table, but the text depends on the suit id set on the
    // item itself.
    EXPECT_EQ(item->GetSuitProInfo(true, false, true, nullptr, false, false), "");
    item->SetSuitID(9);
    EXPECT_EQ(item->GetSuitProInfo(false, true, false, nullptr, false, false), "--Iron--\nShoesArmour");
    // With the other sections left out, the full item text is the suit's text and nothing more.
    EXPECT_EQ(item->GetItemProInfo(false, false, false, true, false, false, false, true, false, nullptr, false, false),
              "--Iron--\nShoesArmour");
}

}  // namespace
}  // namespace tolvane::test
