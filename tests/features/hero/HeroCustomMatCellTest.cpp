/*
 * Checks how a material cell shows a stack when some of its pieces are already chosen elsewhere.
 * SetUp builds the cell's widgets by hand and a book of three pieces; the test attaches the
 * controller and calls UpdateData repeatedly on the same cell, so each call must also undo what
 * the one before it left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeroDetailFixture.h"
#include "features/hero/HeroDetailCells.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "tables/CItemTable.h"

namespace tolvane::test {
namespace {

// A custom-skill material cell over a book of three pieces.
class HeroCustomMatCellTest : public HeroDetailTest {
protected:
    void SetUp() override {
        HeroDetailTest::SetUp();
        using enum CItemTable::eItemCSV_Enum;
        Registered<CItemTable>(TableText(49).Row(
            {{eIte_ID, "4100"}, {eIte_Name, "manual"}, {eIte_IconFile, "book"}, {eIte_Quality, "4*100"}}));
        cell = platform::GameObject::Create("Mat");
        // The widgets are direct children with fixed names: four sprites and two labels. A renamed
        // part would no longer be found by Part.
        for (const char* name : {"Item_Bg", "Item_Icon", "Item_Quality", "Item_SelectBg"}) {
            auto part = platform::GameObject::Create(name);
            part->AddComponent<platform::UISprite>();
            part->transform().SetParent(&cell->transform());
        }
        for (const char* name : {"Label_Name", "Label_Count"}) {
            auto part = platform::GameObject::Create(name);
            part->AddComponent<platform::UILabel>();
            part->transform().SetParent(&cell->transform());
        }
        book.SetItemID(4100);
        book.SetItemCount(3);
        book.SetQuality(4);
        book.nOnlyInt(77);
    }
    // Dereferences the result of Find, so pass only names that SetUp has created.
    platform::GameObject& Part(const char* name) { return cell->transform().Find(name)->gameObject(); }

    std::shared_ptr<platform::GameObject> cell;
    // Passed to the cell by address, hence a member that lasts for the whole test.
    CCharItem book;
};

TEST_F(HeroCustomMatCellTest, TheCellCountsWhatIsStillFreeAndHidesWhenNothingIs) {
    SelCustomSkillInfoCtrl& mat = SelCustomSkillInfoCtrl::Attach(*cell);
    mat.UpdateData(&book, true, 0);
    EXPECT_EQ(mat.GetOnlyID(), 77);
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_TRUE(Part("Label_Count").activeSelf());
    EXPECT_EQ(Part("Label_Count").GetComponent<platform::UILabel>()->text, "3");
    EXPECT_EQ(Part("Label_Name").GetComponent<platform::UILabel>()->text, "manual");
    EXPECT_EQ(Part("Item_Icon").GetComponent<platform::UISprite>()->spriteName, "book");
    EXPECT_EQ(Part("Item_Quality").GetComponent<platform::UISprite>()->spriteName, "Icon_quality4");
    EXPECT_TRUE(Part("Item_SelectBg").activeSelf());

    // The last argument is the number of pieces already chosen. 3 - 2 leaves one, which shows the
    // cell without a count; 3 - 3 leaves none, which hides the cell.
    mat.UpdateData(&book, false, 2);
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_FALSE(Part("Label_Count").activeSelf()) << "one left";
    mat.UpdateData(&book, false, 3);
    EXPECT_FALSE(cell->activeSelf()) << "every piece chosen";

    // A null item also clears the only-id, so the cell no longer answers with the 77 of the
    // previous book.
    mat.UpdateData(nullptr, false, 0);
    EXPECT_EQ(mat.GetOnlyID(), 0);
    EXPECT_FALSE(cell->activeSelf());
}

}  // namespace
}  // namespace tolvane::test
