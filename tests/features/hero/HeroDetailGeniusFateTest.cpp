/*
 * Drives the genius and fate tabs of the hero detail window through simulated clicks and checks
 * labels, sprites, active flags, tips and the messages that reach the server. Two fixtures build
 * on HeroDetailTest: each registers small tables, sets unlock or surcharge lists in CommonXML and
 * adds one unit with id 2. A test then prepares the unit, opens the tab with OpenTab and reads the
 * result back through CellParts or the driver. The unit is shared with the window, so a change
 * made after opening shows up once Refresh or a narrower redraw has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "character/HeroInfo.h"
#include "character/HeroRecords.h"
#include "features/growth/FateBagLogic.h"
#include "features/growth/FateLevelUpLogic.h"
#include "features/hero/HeroDetailCells.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroDetailUI.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "settings/CColor_Configure.h"
#include "tables/CFateTables.h"
#include "tables/CFettersProTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "ui/HelpLogic.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane::test {
namespace {

// Tier row, item row and Give all build on this id, so the reset cost, its icon and the bag count
// refer to the same item.
constexpr int32_t kGfResetItem = 700;

// Cell parts read through the window's objects.
struct CellParts {
    // Held by reference, so a CellParts must not outlive its driver. The fixtures meet this by
    // keeping it as a member beside the driver they inherit.
    UiDriver& driver;
    // Part names repeat from cell to cell, so the part is searched below the cell's own transform.
    // A missing cell and a missing part both give null, which Shown and Text rely on.
    std::shared_ptr<platform::GameObject> Of(const std::string& cell, const std::string& part) {
        const auto obj = driver.Find("HeroDetail/" + cell);
        platform::Transform* child = obj ? obj->transform().Find(part) : nullptr;
        return child ? child->gameObject().shared_from_this() : nullptr;
    }
    // False stands for a hidden part as well as for one that was not found, so a check for false
    // says nothing about whether the name exists.
    bool Shown(const std::string& cell, const std::string& part) {
        const auto obj = Of(cell, part);
        return obj && obj->activeSelf();
    }
    // An empty result can mean an empty label, a part without a label or a part that was not
    // found.
    std::string Text(const std::string& cell, const std::string& part) {
        const auto obj = Of(cell, part);
        const auto* label = obj ? obj->GetComponent<platform::UILabel>() : nullptr;
        return label ? label->text : std::string();
    }
};

// The genius tab of Mei (level 30): aptitude tiers "Low" (0-99, no
// genius), "Mid" (100-199, three geniuses) and "High" (200-299, five
// geniuses, reset by the reset item); geniuses 100-104; lock surcharges
// 1 to 5.
class HeroDetailGeniusTest : public HeroDetailTest {
protected:
    // The expected texts in the tests are these strings with the placeholders filled, as in
    // "Unlocked at Mid" from 538. The bar in 826 marks where a fetter's member list ends and its
    // description begins.
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{538, "Unlocked at {0}"},
                {570, "Five at most"},
                {583, "Innate"},
                {584, "Learnt"},
                {67, "none"},
                {291, "(on)"},
                {292, "(off)"},
                {825, "Fetter {0} at star {1}"},
                {826, "{0}|{1}"},
                {969, "{0} at star {1}"}};
    }
    void SetUp() override {
        HeroDetailTest::SetUp();
        using Z = CHero_ZiZhiTable;
        // The ranges join without a gap and stop at 299, so an aptitude such as 900 falls in no
        // tier.
        Registered<CHero_ZiZhiTable>(TableText(15)
                                         .Row({{Z::eHer_ID, "1"},
                                               {Z::eHer_Name, "Low"},
                                               {Z::eHer_ZiZhiValue, "0"},
                                               {Z::eHer_ZiZhiEndValue, "99"},
                                               {Z::eHer_GeniusCount, "0"}})
                                         .Row({{Z::eHer_ID, "2"},
                                               {Z::eHer_Name, "Mid"},
                                               {Z::eHer_ZiZhiValue, "100"},
                                               {Z::eHer_ZiZhiEndValue, "199"},
                                               {Z::eHer_GeniusCount, "3"}})
                                         .Row({{Z::eHer_ID, "3"},
                                               {Z::eHer_Name, "High"},
                                               {Z::eHer_ZiZhiValue, "200"},
                                               {Z::eHer_ZiZhiEndValue, "299"},
                                               {Z::eHer_GeniusCount, "5"},
                                               {Z::eHer_ResetItemID, std::to_string(kGfResetItem)},
                                               {Z::eHer_ResetNeedCount, "10"}}));
        using G = CGeniusProTable;
        TableText geniuses(28);
        // Seven rows, 100 to 106, because the lock limit needs five locked geniuses and a further
        // one to refuse. Name, icon and description carry the id, so a wrong cell shows up in the
        // failure text.
        for (int32_t id = 100; id <= 106; ++id)
            geniuses.Row({{G::eGen_ID, std::to_string(id)},
                          {G::eGen_Name, "G" + std::to_string(id)},
                          {G::eGen_Icon, "g" + std::to_string(id)},
                          {G::eGen_Description, "about " + std::to_string(id)},
                          {G::eGen_Quality, "2"}});
        Registered<CGeniusProTable>(geniuses);
        using enum CItemTable::eItemCSV_Enum;
        Registered<CItemTable>(TableText(49).Row(
            {{eIte_ID, std::to_string(kGfResetItem)}, {eIte_Name, "scroll"}, {eIte_IconFile, "reset"}}));
        // Each entry equals its position counted from 1, so the reset cost reveals which entry was
        // used: a base of 10 shown as 12 means the second.
        CommonXML::Instance().m_nLockGenius = {1, 2, 3, 4, 5};
        hero = AddUnit(2, kMei, eHS_Normal, 30);
        // 250 lies in 200-299, the tier "High", which has a reset item.
        hero->SetBaseAttribute(eFightingLV1_ZiZhi, 250);
        // Fewer geniuses than cells, so the cells from index 3 on are empty.
        Geniuses({{100, false}, {101, false}, {102, false}});
    }
    // Replaces the unit's list in place; list order is cell order. An open tab keeps its old
    // picture until Refresh is called.
    void Geniuses(const std::vector<std::pair<int32_t, bool>>& list) {
        auto& held = hero->GetHeroInfo().m_lstGeniusID;
        held.clear();
        for (const auto& [id, bLock] : list) held.push_back(std::make_shared<CGeniusInfo>(id, bLock));
    }
    // A failing ASSERT returns from this helper alone, and the test body that called it goes on.
    void OpenTab() {
        ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
        ASSERT_TRUE(Click("Button_Genius"));
        ASSERT_EQ(Tab(), eShowType_Genius);
    }
    // The instance id is the fixed 880, so a second call within one test would push another item
    // under the same id.
    void Give(int32_t nCount) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(kGfResetItem);
        item->SetItemCount(nCount);
        item->nOnlyInt(880);
        ASSERT_EQ(role->GetBag()->PushItem(item), 0);
    }
    // The index counts from 0 while the window's object names count from 1: Cell(0) is
    // "GeniusSkill1". The UI pointer is dereferenced unchecked, so call this after OpenTab.
    HeroDetailSkillInfoCtrl& Cell(int32_t nIndex) {
        return *Detail()
                    .GetHeroDetailUI()
                    ->Get("GeniusSkill" + std::to_string(nIndex + 1))
                    ->GetComponent<HeroDetailSkillInfoCtrl>();
    }
    // Same mapping from index to object as Cell, but yields the object itself so its name can be
    // read.
    platform::GameObject& CellObj(int32_t nIndex) {
        return *Detail().GetHeroDetailUI()->Get("GeniusSkill" + std::to_string(nIndex + 1));
    }
    CellParts parts{driver};
    std::shared_ptr<CHero> hero;
};

TEST_F(HeroDetailGeniusTest, TheCellsShowTheListWithTheInnateGeniusUnlockable) {
    OpenTab();
    EXPECT_EQ(Label("Label_GeniusLv"), "High");
    // Ten cells are renamed to their index. The paths used below, such as "HeroGenius/1", depend
    // on that rename.
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(CellObj(i).name, std::to_string(i)) << "the click reads it back";
    // Cell index and list position agree; an id of 0 marks a cell without a genius.
    EXPECT_EQ(Cell(0).GetSkillID(), 100);
    EXPECT_EQ(Cell(2).GetSkillID(), 102);
    EXPECT_EQ(Cell(3).GetSkillID(), 0) << "beyond the list";
    EXPECT_FALSE(parts.Shown("HeroGenius/0", "Button_Lock")) << "the innate genius";
    EXPECT_TRUE(parts.Shown("HeroGenius/0", "Item_Init"));
    EXPECT_TRUE(parts.Shown("HeroGenius/1", "Button_Lock"));
    EXPECT_TRUE(parts.Shown("HeroGenius/1", "Item_NoLock"));
    EXPECT_TRUE(parts.Shown("HeroGenius/0", "Item_SelectBg")) << "the tab selects the first genius";
    EXPECT_TRUE(parts.Shown("HeroGenius/3", "Sprite_Add"));
    EXPECT_EQ(Label("Label_CurGeniusName"), "G100");
    // The first genius gets string 583, the others 584, wrapped in a colour tag and followed by
    // the description on a new line.
    EXPECT_EQ(Label("Label_CurGeniusInfo"), "[567474]Innate[-]\nabout 100");
    ASSERT_TRUE(Click("HeroGenius/1"));
    EXPECT_EQ(Data().m_nCurSelGeniusID, 101);
    // The click has changed the selected id; the refresh makes sure the info label is redrawn from
    // it before it is read.
    Detail().Refresh(false);
    EXPECT_EQ(Label("Label_CurGeniusInfo"), "[567474]Learnt[-]\nabout 101");
}

TEST_F(HeroDetailGeniusTest, AnEmptyCellNamesTheTierThatUnlocksIt) {
    OpenTab();
    ASSERT_TRUE(Click("HeroGenius/3"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Unlocked at Mid"}));
    // The click on an empty cell gives a tip and leaves the selection that opening the tab had
    // made.
    EXPECT_EQ(Data().m_nCurSelGeniusID, 100);
}

TEST_F(HeroDetailGeniusTest, TheResetCostAddsTheSurchargeOfTheLocks) {
    // Twelve is chosen as the boundary: it covers the cost with two locks exactly and is one short
    // with three.
    Give(12);
    OpenTab();
    EXPECT_TRUE(Shown("Label_ReGeniusNeed"));
    EXPECT_EQ(Label("Label_ReGeniusNeed"), "10");
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_ReGeniusNeed"),
              CColor_Configure::Instance().getColorex(CC_Meet_Color));
    EXPECT_EQ(driver.SpriteName("HeroDetail/Sprite_ReGeniusIcon"), "reset");
    EXPECT_TRUE(Shown("Button_ResetGenius"));

    // Surcharges are picked by the number of locks and not added up: two locks cost 10 + 2 = 12,
    // where a sum of the first two entries would give 13.
    Geniuses({{100, false}, {101, true}, {102, true}});
    Detail().Refresh(false);
    EXPECT_EQ(Label("Label_ReGeniusNeed"), "12") << "the second surcharge";
    // Three locks cost 10 + 3 = 13 against 12 held, so the colour changes to the one for an unmet
    // need.
    Geniuses({{100, false}, {101, true}, {102, true}, {103, true}});
    Detail().Refresh(false);
    EXPECT_EQ(Label("Label_ReGeniusNeed"), "13");
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_ReGeniusNeed"),
              CColor_Configure::Instance().getColorex(CC_NotMeet_Color));
}

TEST_F(HeroDetailGeniusTest, ATierWithoutGeniusesOffersNoReset) {
    // 50 falls in "Low", whose genius count is 0. It is set before the tab opens so that the first
    // picture already shows this tier.
    hero->SetBaseAttribute(eFightingLV1_ZiZhi, 50);
    OpenTab();
    EXPECT_FALSE(Shown("Label_ReGeniusNeed"));
    EXPECT_FALSE(Shown("Button_ResetGenius"));
    EXPECT_EQ(driver.SpriteName("HeroDetail/Sprite_ReGeniusIcon"), "item34") << "no reset item";
    // Above the last range no tier matches, which leaves the tier name empty and the reset button
    // hidden.
    hero->SetBaseAttribute(eFightingLV1_ZiZhi, 900);
    Detail().Refresh(false);
    EXPECT_EQ(Label("Label_GeniusLv"), "");
    EXPECT_FALSE(Shown("Button_ResetGenius"));
}

TEST_F(HeroDetailGeniusTest, ASixthLockIsRefusedAndAnUnlockAlwaysGoesOut) {
    // Locks sit on cells 1 to 5, which is the full five, while cell 6 is still unlocked and can
    // ask for a sixth.
    Geniuses({{100, false}, {101, true}, {102, true}, {103, true}, {104, true}, {105, true}, {106, false}});
    OpenTab();
    ASSERT_TRUE(Click("HeroGenius/6/Button_Lock"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Five at most"}));
    // A few frames give a wrongly sent message time to arrive before its absence is checked.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Received(346).empty());
    // Cell 3 holds the locked 103, so this click asks for an unlock, which the limit of five does
    // not stop.
    ASSERT_TRUE(Click("HeroGenius/3/Button_Lock"));
    ASSERT_TRUE(ServerGets(346));
    EXPECT_EQ(Received(346)[0].BodyText(), R"({"1HD":"2","2GD":"103"})");
    // Sending the request does not touch the unit's list, so the lock is still drawn on 103
    // afterwards.
    EXPECT_TRUE(parts.Shown("HeroGenius/3", "Item_Lock"));
    EXPECT_FALSE(parts.Shown("HeroGenius/6", "Item_Lock"));
}

TEST_F(HeroDetailGeniusTest, TheResetEffectSkipsLockedGeniusesAndIndexesWithoutACell) {
    OpenTab();
    // Set after opening and without a refresh: the effect call gets the unit itself and must see
    // 104 as locked.
    Geniuses({{100, false}, {104, true}, {105, false}});
    // Pairs of cell index and genius id. 104 is locked, 105 is free, and index 12 lies outside the
    // ten cells, so one effect is left.
    Detail().PlayGeniusSkillEffect(*hero, {{1, 104}, {2, 105}, {12, 106}});
    std::vector<std::string> shown;
    platform::Transform& effects = Detail().GetHeroDetailUI()->GetGeniusSkillEffObject()->transform();
    // Effects are clones below one parent, with the cell index at the end of their name. Inactive
    // children are passed over, so the list holds what the player would see.
    for (int32_t i = 0; i < effects.childCount(); ++i) {
        platform::GameObject& effect = effects.GetChild(i).gameObject();
        if (effect.activeSelf()) shown.push_back(effect.name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Sprite_GeniusEff(Clone)_2"}));
    EXPECT_FALSE(Shown("Sprite_GeniusEff")) << "the template stays hidden";
}

TEST_F(HeroDetailGeniusTest, AFetterLineListsItsMembersWithTheSeparatorBeforeEveryPositionButTheFirst) {
    // Member 999 is put first on purpose: it has no hero row and adds no name, yet the positions
    // after it still get their separator.
    Registered<CFettersProTable>(TableText(11).Row({{CFettersProTable::eFet_ID, "7"},
                                                    {CFettersProTable::eFet_Name, "Trio"},
                                                    {CFettersProTable::eFet_Description, "together"},
                                                    {CFettersProTable::eFet_HeroID, "999|3|4"}}));
    OpenTab();
    // Star level 5 separates the cases below: a required star of 3 is reached, one of 9 is not.
    hero->SetStarLevel(5);
    HeroDetailSkillInfoCtrl& cell = Cell(1);
    cell.UpdateFetterData(hero.get(), 3, 7, 1);
    const std::string desc = parts.Text("HeroGenius/1", "Label_Desc");
    // rfind with start position 0 can match at the beginning alone, which makes this a prefix
    // test.
    EXPECT_EQ(desc.rfind("、[", 0), 0u) << desc << ": the first member has no hero row";
    EXPECT_NE(desc.find("]Mei[-]、["), std::string::npos) << desc;
    EXPECT_TRUE(desc.ends_with("]Zhu[-]|together")) << desc;
    EXPECT_EQ(parts.Text("HeroGenius/1", "Label_Name"), "Trio(off)") << "Mei is not fighting";
    EXPECT_FALSE(parts.Shown("HeroGenius/1", "Button_Lock"));

    // With the star out of reach, the name states the required star instead of on or off, and the
    // lock button marks the cell as closed.
    cell.UpdateFetterData(hero.get(), 9, 7, 1);
    EXPECT_EQ(parts.Text("HeroGenius/1", "Label_Name"), "Trio at star 9");
    EXPECT_TRUE(parts.Shown("HeroGenius/1", "Button_Lock"));
    // Fetter 8 has no table row, so the name is built from the last argument, 2, and the required
    // star.
    cell.UpdateFetterData(hero.get(), 9, 8, 2);
    EXPECT_EQ(parts.Text("HeroGenius/1", "Label_Name"), "Fetter 2 at star 9");
    EXPECT_EQ(parts.Text("HeroGenius/1", "Label_Desc"), "none") << "no row, not the main hero";
}

// The fate tab of Mei (level 30): slots open at levels 0, 10, 20, 30, 40
// and 50; fates 900-903 with their items, levels up to 3 (level 2 doubles
// the attributes).
class HeroDetailFateTest : public HeroDetailTest {
protected:
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        // Strings 15 and 16 name attributes 1 and 2 of the fate rows. The second placeholder of
        // 294 comes out empty in these tests, which gives "Lv2".
        return {
            {15, "HP"},      {16, "Attack"},           {294, "Lv{0}{1}"},   {1370, "Opens {0}"}, {1371, "Slot at {0}"},
            {1413, "Fates"}, {1414, "How fates work"}, {1415, "Fate maxed"}};
    }
    void SetUp() override {
        HeroDetailTest::SetUp();
        using F = CFateTable;
        // Three fates, 900 to 902. An entry such as 1*10 is attribute 1 with base value 10; 902
        // leaves the column out and adds nothing to the sums.
        Registered<CFateTable>(TableText(5)
                                   .Row({{F::eFat_ID, "900"}, {F::eFat_Kind, "1"}, {F::eFat_Attr, "1*10|2*5"}})
                                   .Row({{F::eFat_ID, "901"}, {F::eFat_Kind, "2"}, {F::eFat_Attr, "2*7"}})
                                   .Row({{F::eFat_ID, "902"}, {F::eFat_Kind, "3"}}));
        // The scale equals the level: fate 900 at level 2 gives HP 10 * 2 = 20 and Attack 5 * 2 =
        // 10. Level 3 is the last row and therefore the top level.
        Registered<CFateLevelTable>(TableText(3)
                                        .Row({{CFateLevelTable::eFat_Level, "1"}, {CFateLevelTable::eFat_Scale, "1"}})
                                        .Row({{CFateLevelTable::eFat_Level, "2"}, {CFateLevelTable::eFat_Scale, "2"}})
                                        .Row({{CFateLevelTable::eFat_Level, "3"}, {CFateLevelTable::eFat_Scale, "3"}}));
        using enum CItemTable::eItemCSV_Enum;
        TableText items(49);
        // The items share the ids of the fates, which is how a fate gets its name, icon and
        // quality; the 3 before the star selects the sprite "Icon_quality3".
        for (const int32_t id : {900, 901, 902})
            items.Row({{eIte_ID, std::to_string(id)},
                       {eIte_Name, "fate" + std::to_string(id)},
                       {eIte_IconFile, "f" + std::to_string(id)},
                       {eIte_Quality, "3*100"}});
        Registered<CItemTable>(items);
        // Indexed by slot. With the unit at level 30, index 3 is exactly reached and index 4 is
        // the first closed slot.
        CommonXML::Instance().m_lstFateLockLevel = {0, 10, 20, 30, 40, 50};
        hero = AddUnit(2, kMei, eHS_Normal, 30);
    }
    // Writes straight into the slot with no range or level check, so the index must lie inside
    // m_vecFate. Slot 0 is "FateItem1" on screen. Wear fates before OpenTab, or refresh
    // afterwards.
    void Wear(int32_t nIndex, int32_t nFateID, int32_t nLevel) {
        auto fate = std::make_shared<CFate>();
        fate->SetFateID(nFateID);
        fate->SetLevel(nLevel);
        fate->SetOnlyID(5000 + nIndex);
        hero->GetHeroInfo().m_vecFate[static_cast<size_t>(nIndex)] = fate;
    }
    void OpenTab() {
        ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
        ASSERT_TRUE(Click("Button_Fate"));
        ASSERT_EQ(Tab(), eShowType_Fate);
    }
    // Collects name and value of the visible attribute rows in grid order. Inactive children are
    // skipped, so a row hidden after the list shrinks does not count.
    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        platform::Transform& grid = driver.Find("HeroDetail/Grid_FatePro")->transform();
        for (int32_t i = 0; i < grid.childCount(); ++i) {
            platform::GameObject& row = grid.GetChild(i).gameObject();
            if (!row.activeSelf()) continue;
            const auto text = [&row](const char* part) {
                return row.transform().Find(part)->gameObject().GetComponent<platform::UILabel>()->text;
            };
            rows.emplace_back(text("Label_ProName"), text("Label_ProValue"));
        }
        return rows;
    }
    CellParts parts{driver};
    std::shared_ptr<CHero> hero;
};

TEST_F(HeroDetailFateTest, SlotsShowWornFatesOpenEmptySlotsAndLockedOnes) {
    Wear(0, 900, 2);
    Wear(2, 901, 1);
    OpenTab();
    EXPECT_TRUE(parts.Shown("FateItem1", "Item_Icon"));
    EXPECT_EQ(driver.SpriteName("HeroDetail/FateItem1/Item_Quality"), "Icon_quality3");
    EXPECT_EQ(parts.Text("FateItem1", "Label_Level"), "Lv2");
    EXPECT_TRUE(parts.Shown("FateItem1", "Item_SelectBg"));
    EXPECT_TRUE(parts.Shown("FateItem2", "ItemAddBg")) << "open and empty";
    EXPECT_FALSE(parts.Shown("FateItem2", "Label_Lock"));
    // These two slots open at 40 and 50, above the unit's level 30.
    for (const char* slot : {"FateItem5", "FateItem6"}) {
        EXPECT_FALSE(parts.Shown(slot, "Item_Icon")) << slot;
        EXPECT_FALSE(parts.Shown(slot, "ItemAddBg")) << slot;
        EXPECT_TRUE(parts.Shown(slot, "Label_Lock")) << slot;
    }
    EXPECT_EQ(parts.Text("FateItem6", "Label_Lock"), "Opens 50");
    EXPECT_TRUE(parts.Shown("FateItem4", "ItemAddBg")) << "slot 4 opens at the unit's level";
}

TEST_F(HeroDetailFateTest, ASlotOpenFromLevelZeroIsOpenForEveryLevelButNone) {
    OpenTab();
    // The cell is fed directly so that a unit level of 0 can be tried; the second argument is that
    // level, the third the slot index.
    FateItemCtrl& cell = *Detail().GetFateObj(0)->GetComponent<FateItemCtrl>();
    cell.UpdateData(nullptr, 1, 0, false);
    EXPECT_FALSE(parts.Shown("FateItem1", "Label_Lock"));
    EXPECT_TRUE(parts.Shown("FateItem1", "ItemAddBg"));
    cell.UpdateData(nullptr, 0, 0, false);
    EXPECT_TRUE(parts.Shown("FateItem1", "Label_Lock"));
    EXPECT_FALSE(parts.Shown("FateItem1", "ItemAddBg"));
    // Index 9 is past the six entries of the unlock list, yet a unit level of 0 still leaves the
    // slot locked.
    cell.UpdateData(nullptr, 0, 9, false);
    EXPECT_TRUE(parts.Shown("FateItem1", "Label_Lock")) << "beyond the list the open level is 0";
}

TEST_F(HeroDetailFateTest, WornAttributesAreSummedInTheOrderTheyFirstAppear) {
    // The slot with Attack alone comes first, so Attack leads the rows although its attribute id
    // is the higher one.
    Wear(0, 901, 1);
    Wear(1, 900, 2);
    Wear(3, 902, 1);
    OpenTab();
    // Attack is 7 from fate 901 plus 5 * 2 from fate 900, HP is 10 * 2.
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"Attack", "17"}, {"HP", "20"}}))
        << "fate 902 has no attribute";
    // With fate 900 gone, the HP row must vanish and Attack fall back to 7.
    hero->GetHeroInfo().m_vecFate[1].reset();
    Detail().Refresh(false);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"Attack", "7"}}));
}

TEST_F(HeroDetailFateTest, TheSelectedSlotShowsItsFateAndAnEmptyOneNothing) {
    Wear(0, 900, 2);
    Wear(1, 901, 3);
    OpenTab();
    EXPECT_EQ(Label("Label_FateName"), "fate900");
    EXPECT_EQ(Label("Label_FateLevel"), "Lv2");
    // Fate 900 also gives Attack, but these labels show its first attribute alone.
    EXPECT_EQ(Label("Label_FatePro"), "HP");
    EXPECT_EQ(Label("Label_FateValue"), "20");
    EXPECT_TRUE(Shown("Button_ChangeFate"));
    EXPECT_TRUE(Shown("Button_FateLevelUp"));

    ASSERT_TRUE(Click("FateItem2"));
    EXPECT_EQ(Data().m_nCurSelFateIndex, 1);
    EXPECT_TRUE(parts.Shown("FateItem2", "Item_SelectBg"));
    EXPECT_FALSE(parts.Shown("FateItem1", "Item_SelectBg"));
    EXPECT_FALSE(Shown("Button_FateLevelUp")) << "at the top level";
    // Called directly because the button is hidden at level 3; the method has its own check and
    // answers with a tip instead of the window.
    Detail().ShowFateLevelUp();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Fate maxed"}));
    EXPECT_FALSE(Window<FateLevelUpLogic>()->IsShow());

    // The index is set by hand because a click on an open empty slot would bring up the fate bag.
    Data().m_nCurSelFateIndex = 3;
    Detail().RefreshSelFate(*hero);
    EXPECT_EQ(Label("Label_FateName"), "");
    EXPECT_EQ(driver.LabelColor("HeroDetail/Label_FateName"),
              CColor_Configure::Instance().getColorex(CC_CHATCHN_HYPER_QUALITY_1));
    EXPECT_FALSE(Shown("Label_FateLevel"));
    EXPECT_EQ(Label("Label_FatePro"), "");
    EXPECT_EQ(Label("Label_FateValue"), "");
    EXPECT_FALSE(Shown("Button_ChangeFate"));
    EXPECT_FALSE(Shown("Button_FateLevelUp"));
}

TEST_F(HeroDetailFateTest, AnEmptySlotOpensTheBagForItOnceOpen) {
    OpenTab();
    ASSERT_TRUE(Click("FateItem5"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Slot at 40"}));
    EXPECT_FALSE(Window<FateBagLogic>()->IsShow());
    // Slot 4 is empty and open at level 30, so the bag comes up bound to index 3, to pick a fate
    // for it.
    ASSERT_TRUE(Click("FateItem4"));
    ASSERT_TRUE(Window<FateBagLogic>()->IsShow());
    EXPECT_TRUE(Window<FateBagLogic>()->m_bIsNeedSelType);
    EXPECT_EQ(Window<FateBagLogic>()->m_nSelIndex, 3);
    // The bag is hidden first, so that the next click opens it anew; from the general button it is
    // bound to no slot, shown by -1.
    Window<FateBagLogic>()->SetVisible(false);
    ASSERT_TRUE(Click("Button_FateBag"));
    EXPECT_FALSE(Window<FateBagLogic>()->m_bIsNeedSelType);
    EXPECT_EQ(Window<FateBagLogic>()->m_nSelIndex, -1);
}

TEST_F(HeroDetailFateTest, TheHelpButtonShowsTheFateHelp) {
    OpenTab();
    ASSERT_TRUE(Click("Button_FateHelp"));
    const HelpUI* ui = Window<HelpLogic>()->GetUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetLabel_HelpTitleObject()->GetComponent<platform::UILabel>()->text, "Fates");
    EXPECT_EQ(ui->GetLabel_HelpInfoObject()->GetComponent<platform::UILabel>()->text, "How fates work");
}

TEST_F(HeroDetailFateTest, TheTabBelowItsLevelIsRefusedAndTheOpenTabStays) {
    // Level 12 is below the 15 named in the tip and must be set before the window opens.
    hero->SetLevel(12);
    ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
    // Moves to a known tab first, so that the check at the end can tell that the refused click
    // left it open.
    ASSERT_TRUE(Click("Button_Skill"));
    ASSERT_TRUE(Click("Button_Fate"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Fate opens at level 15"}));
    EXPECT_EQ(Tab(), eShowType_Skill);
}

}  // namespace
}  // namespace tolvane::test
