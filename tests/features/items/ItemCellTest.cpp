// The item cell and the common item tips as the player sees them: what a
// cell draws for an item, its gems and quality effect, where its click
// leads, a material's count, and the common tips' slot, kind, speed and
// description rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ItemsFixture.h"
#include "attributes/SAttrData.h"
#include "character/BagRecords.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/StoreItemCtrl.h"
#include "features/items/StoreLogic.h"
#include "messages/ItemRequests.h"
#include "platform/UIWidgets.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UILayout.h"

namespace tolvane {
namespace {

// Copies item cells out of the bag's layout, fills them through their control and checks which
// children are shown; a second fixture does the same with the common tips window through the
// driver. Cells and window are filled several times within a test, so the checks also cover
// whether a later fill takes back what an earlier one showed. Clicks are made by calling the
// cell's handler, and their effect is read from the item window or from the messages sent.
class ItemCellTest : public test::ItemsTest {
protected:
    // A copy of the bag's declared cell template, as the bag makes its cells.
    std::shared_ptr<platform::GameObject> MakeCell() {
        // The layout belongs to this local and goes away on return, so the template pointer is
        // good only inside this method. The cell handed out is a copy.
        const auto bag = UILayouts::Build("Store");
        platform::GameObject* cellTemplate = nullptr;
        bag->ForEachInHierarchy([&cellTemplate](platform::GameObject& obj) {
            // The walk does not stop at a match, so the null check is what keeps the first one.
            if (!cellTemplate && obj.name == "StoreItem") cellTemplate = &obj;
        });
        EXPECT_TRUE(cellTemplate) << "the bag declares no cell template";
        if (!cellTemplate) return platform::GameObject::Create("Cell");
        auto cell = platform::GameObject::Instantiate(*cellTemplate);
        // Sets the copy active whatever state the template has, so the tests start from a shown
        // cell.
        cell->SetActive(true);
        // The fixture holds a reference too, which keeps the cell alive until the test object is
        // destroyed.
        cells.push_back(cell);
        StoreItemCtrl::Attach(*cell);
        return cell;
    }
    static StoreItemCtrl& Ctrl(const std::shared_ptr<platform::GameObject>& cell) {
        return *cell->GetComponent<StoreItemCtrl>();
    }
    static bool Active(const std::shared_ptr<platform::GameObject>& cell, const char* child) {
        platform::Transform* found = cell->transform().Find(child);
        // Reads the child's own flag, so a hidden parent does not change the result. A missing
        // child counts as inactive.
        return found && found->gameObject().activeSelf();
    }
    // Looks at the icon inside the gem slot. The slot itself can be shown while this is false,
    // which is how an empty hole appears.
    static bool GemIcon(const std::shared_ptr<platform::GameObject>& cell, const char* gem) {
        platform::Transform* found = cell->transform().Find(gem);
        platform::Transform* icon = found ? found->Find("Item_Icon") : nullptr;
        return icon && icon->gameObject().activeSelf();
    }
    // Makes a loose item that is in no bag. Each number becomes one hole in the given order: 0 is
    // an empty hole, another value a set gem.
    static std::shared_ptr<CCharItem> Holed(int32_t nItemID, std::initializer_list<int32_t> holes) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(1);
        item->SetQuality(2);
        item->nOnlyInt(4242);
        for (const int32_t nHole : holes) {
            auto hole = std::make_unique<SAttrData>();
            hole->SetData(nHole);
            item->AddHole(std::move(hole));
        }
        return item;
    }

    std::vector<std::shared_ptr<platform::GameObject>> cells;
};

TEST_F(ItemCellTest, ANullItemHidesTheCellAndAnEmptyOneClearsItButLeavesItShown) {
    const auto cell = MakeCell();
    Ctrl(cell).InitItemData(nullptr, eType_StorePack, false, false, true, false);
    EXPECT_FALSE(cell->activeSelf());
    // Shown again by hand, since the null item has just hidden the cell and the rest of the test
    // starts from a shown one.
    cell->SetActive(true);
    // Chosen on purpose: the empty item below needs a mark and an icon that it can clear.
    Ctrl(cell).InitItemData(Holed(test::kHerbs, {}), eType_StorePack, true, false, true, false);
    EXPECT_TRUE(Active(cell, "Sprite_Sel"));
    auto empty = std::make_shared<CCharItem>();
    // The cell is again passed as chosen, yet the mark must go, because an item without an id has
    // nothing to choose.
    Ctrl(cell).InitItemData(empty, eType_StorePack, true, false, true, false);
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_FALSE(Active(cell, "Item_Icon"));
    EXPECT_FALSE(Active(cell, "Sprite_Sel"));
}

TEST_F(ItemCellTest, GemSlotsFollowTheHolesOfEquipmentWhileGemsAreOpen) {
    const auto cell = MakeCell();
    role->m_bOpenEquipGem = true;
    // Two holes give two slots: the first is shown without an icon for 0, the second with one for
    // 5, and the third stays hidden.
    Ctrl(cell).InitItemData(Holed(test::kBlade, {0, 5}), eType_StorePack, false, false, true, false);
    EXPECT_TRUE(Active(cell, "item_gem1"));
    EXPECT_FALSE(GemIcon(cell, "item_gem1")) << "an empty hole";
    EXPECT_TRUE(Active(cell, "item_gem2"));
    EXPECT_TRUE(GemIcon(cell, "item_gem2")) << "a set gem";
    EXPECT_FALSE(Active(cell, "item_gem3"));

    // The same two holes on something that is not equipment. The slots are still shown from the
    // fill before, so this fill has to hide them.
    Ctrl(cell).InitItemData(Holed(test::kHerbs, {0, 5}), eType_StorePack, false, false, true, false);
    EXPECT_FALSE(Active(cell, "item_gem1") || Active(cell, "item_gem2")) << "not equipment";
    // The switch belongs to the role and is read while a cell is filled, so the blade is passed in
    // again to see the change.
    role->m_bOpenEquipGem = false;
    Ctrl(cell).InitItemData(Holed(test::kBlade, {0, 5}), eType_StorePack, false, false, true, false);
    EXPECT_FALSE(Active(cell, "item_gem1") || Active(cell, "item_gem2")) << "gems closed";
}

TEST_F(ItemCellTest, TheQualityEffectCountsTheNextUpgradeTowardsItsThreshold) {
    CommonXML::Instance().m_nShowEffQuality = 5;
    const auto cell = MakeCell();
    auto item = Holed(test::kBlade, {});
    // One below the threshold of 5: the plain fill stays under it, while the fill with the last
    // argument true counts 4 + 1 = 5 and reaches it.
    item->SetQuality(4);
    const auto* effect = cell->transform().Find("Sprite_Effect")->gameObject().GetComponent<UIEffectCtrl>();
    Ctrl(cell).InitItemData(item, eType_StorePack, false, false, true, false);
    EXPECT_FALSE(effect->IsEnabled());
    Ctrl(cell).InitItemData(item, eType_StorePack, false, false, true, true);
    EXPECT_TRUE(effect->IsEnabled());
    // The third fill repeats the first, to show that the effect is switched off again and does not
    // linger on a reused cell.
    Ctrl(cell).InitItemData(item, eType_StorePack, false, false, true, false);
    EXPECT_FALSE(effect->IsEnabled());
}

TEST_F(ItemCellTest, BesideTheWarehouseAnItemCellMovesItsItemAndATrickCellStillOpensTheItemWindow) {
    // The trick object below is given an id and a count but no quality. The 3 expected in the
    // window comes from this row.
    Registered<CTrickTable>(test::TableText(12).Row(
        {{CTrickTable::eTri_ID, std::to_string(test::kTrick)}, {CTrickTable::eTri_Quality, "3"}}));
    // This flag on the bag window turns the click on an item cell into a move. It stays set for
    // both cells, so the different results come from the kind of cell alone.
    Window<StoreLogic>()->m_bFromCangKu = true;
    const auto trickCell = MakeCell();
    auto trick = std::make_shared<CSkillSecret>();
    trick->SetSkillSecretID(test::kTrick);
    trick->SetCount(2);
    Ctrl(trickCell).InitTrickData(trick, false);
    Ctrl(trickCell).StoreItemOnButtonClick(*trickCell);
    EXPECT_TRUE(Window<ItemInfoTipsLogic>()->IsShow());
    ASSERT_NE(Window<ItemInfoTipsLogic>()->CurICharItem(), nullptr);
    EXPECT_EQ(Window<ItemInfoTipsLogic>()->CurICharItem()->GetItemID(), test::kTrick);
    EXPECT_EQ(Window<ItemInfoTipsLogic>()->CurICharItem()->GetQuality(), 3);
    EXPECT_TRUE(Sent<Msg_C_S_ReqMoveItemToBag>().empty());

    // Closed here so that the last check speaks only for the second click.
    Window<ItemInfoTipsLogic>()->SetVisible(false);
    const auto itemCell = MakeCell();
    // This Give takes the count second and the only id last, unlike the one of the forge fixture,
    // which has the quality second.
    Ctrl(itemCell).InitItemData(Give(test::kHerbs, 3, 1, 77), eType_StorePack, false, false, true, false);
    Ctrl(itemCell).StoreItemOnButtonClick(*itemCell);
    ASSERT_EQ(Sent<Msg_C_S_ReqMoveItemToBag>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqMoveItemToBag>()[0]->m_lOnlyItemID, 77);
    EXPECT_EQ(Sent<Msg_C_S_ReqMoveItemToBag>()[0]->m_eSrcPackType, ePackType::eType_Pack);
    EXPECT_EQ(Sent<Msg_C_S_ReqMoveItemToBag>()[0]->m_eDesPackType, ePackType::eType_Spoil);
    EXPECT_FALSE(Window<ItemInfoTipsLogic>()->IsShow());
}

TEST_F(ItemCellTest, AMaterialSkillHeldTwoOfThreeReadsThreeOverTwoInRed) {
    Give(test::kManual, 2, 1, 91);
    const auto cell = MakeCell();
    Ctrl(cell).InitTupoItem(test::kManual, 3, 3, 1);
    const auto* count = cell->transform().Find("Label_Count")->gameObject().GetComponent<platform::UILabel>();
    // The needed number comes first and the held one second, so 3/2 means one is missing.
    EXPECT_EQ(count->text, "3/2");
    EXPECT_EQ(count->color, (platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    Give(test::kManual, 1, 1, 92);
    // The cell is filled again to count the bag anew. The pushes of 2 and 1 under different only
    // ids add up to 3, and exactly enough is no longer red.
    Ctrl(cell).InitTupoItem(test::kManual, 3, 3, 1);
    EXPECT_EQ(count->text, "3/3");
    EXPECT_EQ(count->color, (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

// ---- the common item tips ----

class ItemCommonTipsTest : public test::ItemsTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the row titles the tests compare with are loaded after it.
        ItemsTest::SetUp();
        LoadStrings(
            {{533, "About"}, {534, "Skill about"}, {535, "Equip about"}, {170, "Base"}, {171, "Random"}, {79, "Suit"}});
    }
    static ItemCommonTipsLogic& Tips23() { return *Window<ItemCommonTipsLogic>(); }
    // The shown description rows: (title, text).
    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        const auto table = driver.Find("ItemCommonTips/Table_ItemDesc");
        // No table yet gives an empty list, so a test sees missing rows as a failed comparison.
        if (!table) return rows;
        for (int32_t i = 0; i < table->transform().childCount(); ++i) {
            platform::GameObject& row = table->transform().GetChild(i).gameObject();
            // Rows left over from a longer item stay in the table but hidden, so counting children
            // alone would give too many.
            if (!row.activeSelf()) continue;
            rows.emplace_back(row.transform().Find("Label_Title")->gameObject().GetComponent<platform::UILabel>()->text,
                              row.transform().Find("Label_Desc")->gameObject().GetComponent<platform::UILabel>()->text);
        }
        return rows;
    }
};

TEST_F(ItemCommonTipsTest, NoItemIdOrAnUnknownOneHidesTheWindow) {
    Tips23().ShowItemDetail(test::kHerbs, 1, 1);
    ASSERT_TRUE(Tips23().IsShow());
    Tips23().ShowItemDetail(0, 1, 1);
    EXPECT_FALSE(Tips23().IsShow());
    // Shown once more, so the unknown id has an open window to hide and the check cannot pass on
    // the state left by id 0.
    Tips23().ShowItemDetail(test::kHerbs, 1, 1);
    Tips23().ShowItemDetail(9999, 1, 1);
    EXPECT_FALSE(Tips23().IsShow());
}

TEST_F(ItemCommonTipsTest, QualityZeroTakesTheRowsFirstQuality) {
    // With 0 the quality is taken from the item's own row, which gives 3 for the blade; the 5
    // passed below is used as it is.
    Tips23().ShowItemDetail(test::kBlade, 0, 1);
    EXPECT_EQ(driver.SpriteName("ItemCommonTips/ItemInfo/Item_Quality"), UICommon::GetIconQualityName(3));
    Tips23().ShowItemDetail(test::kBlade, 5, 1);
    EXPECT_EQ(driver.SpriteName("ItemCommonTips/ItemInfo/Item_Quality"), UICommon::GetIconQualityName(5));
    EXPECT_EQ(driver.LabelText("ItemCommonTips/Label_ItemType"), "Blade");
    EXPECT_FALSE(driver.IsActive("ItemCommonTips/Label_ItemFrom"));
}

TEST_F(ItemCommonTipsTest, EquipmentWithoutRandomPropertiesShowsQuestionMarksAndAShorterItemHidesTheRestRows) {
    Tips23().ShowItemDetail(test::kBlade, 0, 1);
    const auto rows = Rows();
    // The order is part of the check: the description comes first, then the random properties.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Equip about", "desc2101"}));
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Random", "???"}));
    // Taken while the blade fills two rows. The herbs need one, so an equal count afterwards means
    // the second row was hidden and not destroyed.
    const int32_t nChildren = driver.ChildCount("ItemCommonTips/Table_ItemDesc");

    Tips23().ShowItemDetail(test::kHerbs, 1, 1);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"About", "desc3601"}}));
    EXPECT_EQ(driver.ChildCount("ItemCommonTips/Table_ItemDesc"), nChildren) << "rows are reused, not made again";
}

TEST_F(ItemCommonTipsTest, AnOuterSkillShowsItsSpeedWithOneDecimalAndOtherSkillsHideIt) {
    struct Case {
        const char* type;
        const char* speed;
        const char* shown;  // nullptr: hidden
    };
    // A whole number gains a decimal, so 2 becomes 2.0. The two other kinds hide the label despite
    // a speed of 2, and a speed of 0 hides it even for the first kind.
    const Case cases[] = {{"WaiGong", "2", "2.0"},
                          {"WaiGong", "1.5", "1.5"},
                          {"ShenFa", "2", nullptr},
                          {"XinFa", "2", nullptr},
                          {"WaiGong", "0", nullptr}};
    test::TableText skills(CSkillTable::eSki_Count);
    // Each case gets a skill id of its own, counted up from the first book's id, and the loop
    // below opens the tips with the same sum. Both loops must keep the same offset.
    for (size_t i = 0; i < std::size(cases); ++i)
        skills.Row(
            test::TableText::Cells{{CSkillTable::eSki_ID, std::to_string(test::kSkillBooks + static_cast<int32_t>(i))},
                                   {CSkillTable::eSki_Type, cases[i].type},
                                   {CSkillTable::eSki_Speed, cases[i].speed}});
    Registered<CSkillTable>(skills);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.type) + " " + c.speed);
        Tips23().ShowItemDetail(test::kSkillBooks + static_cast<int32_t>(i), 0, 1);
        EXPECT_EQ(driver.IsActive("ItemCommonTips/Label_SkillSpeed"), c.shown != nullptr);
        // The hidden label has to be emptied as well. The window is reused, so the third case
        // would otherwise still hold 1.5 from the second.
        EXPECT_EQ(driver.LabelText("ItemCommonTips/Label_SkillSpeed"), c.shown ? c.shown : "");
    }
}

}  // namespace
}  // namespace tolvane
