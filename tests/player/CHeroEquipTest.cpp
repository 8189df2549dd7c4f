/*
 * Checks how a hero's worn items move between its body parts and the main role's bag, and what the
 * worn items then decide: suit steps, upgrade hints, action suffixes and part models. The fixture
 * loads small item and hero tables first, because the hero code looks items up by id in
 * process-wide tables. Tests put items on directly with SetEquip, or go through AddEquip, UnEquip
 * and UnAllEquip, which also work on the bag. Bag size, main player and running fight are global
 * state, so a test sets what it needs before calling the hero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/HeroData.h"
#include "fight/Fight.h"
#include "player/CHero.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSuitTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/MainRoleFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {
namespace {

// Item rows: weapons 2101 to 2106 of the weapon kinds 1 (gloves) to 6
// (whip), shoes 2201 and armour 2301. Hero 12 starts with weapon 2104.
enum EquipItem : int32_t {
    kGloves = 2101,
    kKnife = 2102,
    kSpear = 2103,
    kEquipSword = 2104,
    kStick = 2105,
    kWhip = 2106,
    kShoes = 2201,
    kArmour = 2301,
};

// Gives each test a hero 12 whose initial weapon is the sword 2104, next to the main role and bag
// of the base fixture. A test that must not depend on the initial weapon rule puts on a knife or
// spear instead.
class CHeroEquipTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        SparseTableText items(49);
        // The id follows from the weapon kind, so the enum values must stay consecutive: kind 3
        // gives 2101 + 3 - 1 = 2103, which is kSpear.
        for (int32_t kind = 1; kind <= 6; ++kind)
            items.Row({{CItemTable::eIte_ID, std::to_string(kGloves + kind - 1)},
                       {CItemTable::eIte_Type, "Equip"},
                       {CItemTable::eIte_EquipType, "Weapon"},
                       {CItemTable::eIte_WeaponKind, std::to_string(kind)}});
        items.Row(
            {{CItemTable::eIte_ID, "2201"}, {CItemTable::eIte_Type, "Equip"}, {CItemTable::eIte_EquipType, "Shoe"}});
        items.Row(
            {{CItemTable::eIte_ID, "2301"}, {CItemTable::eIte_Type, "Equip"}, {CItemTable::eIte_EquipType, "Armor"}});
        Load<CItemTable>(items);
        Load<CHeroTable>(
            SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_InitWeaponID, "2104"}}));
        // The id is what links the hero to the row loaded just above, and so to its initial
        // weapon.
        hero.ID(12);
    }

    // Replaces the content of the registered table of type T with the given text. The cast yields
    // null when the table registered under kTableId has another type. A failing ASSERT leaves this
    // helper but not the calling test, which goes on with the table as it is.
    template <class T>
    static void Load(const SparseTableText& text) {
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    CPack& Bag() { return *role->GetBag(); }
    // Gives the main bag room for nCells entries and fills all but nFree.
    void SizeBag(int32_t nCells, int32_t nFree) {
        // The capacity is a process-wide setting and must be set before the pushes below. The bag
        // has to be empty on entry: SizeBag(4, 1) pushes three shoes and then expects exactly one
        // free cell.
        CommonXML::Instance().m_nBagMaxCount = nCells;
        // The fillers get the unique ids 900, 901 and so on, apart from the ids used for worn
        // items, so a test can free a cell by popping 900.
        for (int32_t i = 0; i < nCells - nFree; ++i) ASSERT_EQ(Bag().PushItem(Item(kShoes, 1, 1, 900 + i)), ePR_Done);
        ASSERT_EQ(Bag().GetNullBagCount(), nFree);
    }
    // Returns 0 for an empty part, so a comparison with an item id fails cleanly instead of
    // reading through null.
    int32_t WornID(int32_t nPart) const {
        const CCharItem* item = hero.GetEquip(nPart);
        return item ? item->GetItemID() : 0;
    }
    // Tells two items of the same kind apart by their unique id, which WornID cannot do; 0 again
    // means an empty part.
    int64_t WornOnlyID(int32_t nPart) const {
        const CCharItem* item = hero.GetEquip(nPart);
        return item ? item->nOnlyInt() : 0;
    }

    CHero hero;
};

// The swap must not need a spare cell: the new item leaves its cell, and the old one can take it.
// The count therefore stays the same in both passes, 2 entries in the first and 4 in the second.
TEST_F(CHeroEquipTest, WearingIntoAnOccupiedPartSwapsWithTheBagEvenWhenTheBagIsFull) {
    for (const int32_t nFree : {2, 0}) {
        // The second pass reuses the filler ids from 900 and the item ids 10 and 11, so the knife
        // and spear of the first pass have to go first.
        Bag().Clear();
        // One cell more than nFree is left open because the spear pushed below takes it. With
        // nFree 0 that makes three fillers plus the spear, a full bag of 4.
        SizeBag(4, nFree + 1);
        CHero unit;
        // SetEquip puts the knife on without it ever having been in the bag, so its later
        // appearance there can come only from the swap.
        unit.SetEquip(eWeaponItemPart, Item(kKnife, 1, 1, 10));
        auto spear = Item(kSpear, 1, 1, 11);
        ASSERT_EQ(Bag().PushItem(spear), ePR_Done);
        const int32_t before = Bag().Count();

        EXPECT_TRUE(unit.AddEquip(eWeaponItemPart, spear, false)) << nFree;
        ASSERT_NE(unit.GetEquip(eWeaponItemPart), nullptr);
        EXPECT_EQ(unit.GetEquip(eWeaponItemPart)->GetItemID(), kSpear) << nFree;
        EXPECT_EQ(unit.GetEquip(eWeaponItemPart)->nOnlyInt(), 11) << nFree;
        EXPECT_FALSE(Bag().IsHaveItemByOnlyID(11)) << "the new item left the bag, " << nFree;
        ASSERT_TRUE(Bag().IsHaveItemByOnlyID(10)) << "the old item is back in the bag, " << nFree;
        EXPECT_EQ(Bag().GetItemByOnlyeID(10)->GetItemID(), kKnife);
        EXPECT_EQ(Bag().Count(), before) << nFree;
        // An item taken off passes through the role's pending slot on its way; a leftover here
        // would mean the swap stopped halfway.
        EXPECT_EQ(role->GetCurItemNoPush(), nullptr) << "no item is left pending, " << nFree;
    }
}

// The fourth argument of UnEquip decides whether the initial weapon may come off. UnAllEquip
// respects the same rule, skipping that weapon while it still clears the other parts.
TEST_F(CHeroEquipTest, TheInitialWeaponIsRemovedOnlyWithOnlyEquipAndUnAllEquipKeepsIt) {
    // All ten cells are free, so the refusal below cannot be caused by a lack of room.
    SizeBag(10, 10);
    hero.SetEquip(eWeaponItemPart, Item(kEquipSword, 1, 1, 20));
    hero.SetEquip(eShoePart, Item(kShoes, 1, 1, 21));
    hero.SetEquip(eArmourPart, Item(kArmour, 1, 1, 22));

    EXPECT_FALSE(hero.UnEquip(eWeaponItemPart, true, false, false));
    EXPECT_EQ(WornID(eWeaponItemPart), kEquipSword);

    hero.UnAllEquip(false);
    EXPECT_EQ(WornID(eWeaponItemPart), kEquipSword) << "the initial weapon stays";
    EXPECT_EQ(hero.GetEquip(eShoePart), nullptr);
    EXPECT_EQ(hero.GetEquip(eArmourPart), nullptr);
    EXPECT_TRUE(Bag().IsHaveItemByOnlyID(21));
    EXPECT_TRUE(Bag().IsHaveItemByOnlyID(22));

    EXPECT_TRUE(hero.UnEquip(eWeaponItemPart, true, false, true)) << "bOnlyEquip";
    EXPECT_EQ(hero.GetEquip(eWeaponItemPart), nullptr);
    EXPECT_TRUE(Bag().IsHaveItemByOnlyID(20));
}

// A removal that finds no cell has to leave the item on its part, since dropping it from the hero
// first would lose it.
TEST_F(CHeroEquipTest, WithAFullBagRemovingFailsAndNothingIsLost) {
    SizeBag(3, 0);
    hero.SetEquip(eShoePart, Item(kShoes, 1, 1, 30));
    hero.SetEquip(eArmourPart, Item(kArmour, 1, 1, 31));
    // A knife is not hero 12's initial weapon, so the full bag is the sole reason it stays on in
    // this test.
    hero.SetEquip(eWeaponItemPart, Item(kKnife, 1, 1, 32));

    EXPECT_FALSE(hero.UnEquip(eArmourPart, true, false, false));
    hero.UnAllEquip(false);
    EXPECT_EQ(WornOnlyID(eShoePart), 30);
    EXPECT_EQ(WornOnlyID(eArmourPart), 31);
    EXPECT_EQ(WornOnlyID(eWeaponItemPart), 32);
    EXPECT_EQ(Bag().Count(), 3);
    EXPECT_EQ(role->GetCurItemNoPush(), nullptr);

    // An item from outside the bag cannot push the worn one into it.
    EXPECT_FALSE(hero.AddEquip(eArmourPart, Item(kArmour, 1, 2, 33), false));
    // Unlike in the swap test, item 33 occupies no bag cell, so wearing it frees none for item 31
    // and the whole change is refused.
    EXPECT_EQ(WornOnlyID(eArmourPart), 31);

    // One free cell: the first part's item goes, the rest stay worn.
    ASSERT_EQ(Bag().PopItemByOnlyID(900), ePR_Done);
    hero.UnAllEquip(false);
    // UnAllEquip walks the parts in order, with the shoes ahead of the armour and the weapon, and
    // the single cell is used up by item 30.
    EXPECT_EQ(hero.GetEquip(eShoePart), nullptr);
    EXPECT_TRUE(Bag().IsHaveItemByOnlyID(30));
    EXPECT_EQ(WornOnlyID(eArmourPart), 31);
    EXPECT_EQ(WornOnlyID(eWeaponItemPart), 32);
}

// eMaxPart is the not-found value of GetEquipPart, so a caller must test for it before using the
// result as a part. The lookup by unique id answers the same case with null.
TEST_F(CHeroEquipTest, EquipPartOfAnItemNotWornIsTheEndPart) {
    hero.SetEquip(eArmourPart, Item(kArmour, 1, 1, 40));
    EXPECT_EQ(hero.GetEquipPart(40), eArmourPart);
    EXPECT_EQ(hero.GetEquipByOnlyID(40)->GetItemID(), kArmour);
    EXPECT_EQ(hero.GetEquipPart(41), eMaxPart);
    EXPECT_EQ(hero.GetEquipByOnlyID(41), nullptr);
}

// The active list holds one flag per step of the suit row, in row order, and a step's bonus counts
// only while its flag is set.
TEST_F(CHeroEquipTest, ASuitStepCountsOnlyItemsReachingBothItsQualityAndItsLevel) {
    // Suit 9: a final-damage bonus of 250 hundredths with 3 items of
    // quality 3 and level 10; a skill bonus for child type 2 with 2 items.
    Load<CSuitTable>(SparseTableText(10).Row(
        {{CSuitTable::eSui_ID, "9"}, {CSuitTable::eSui_AddFightLV2, "4*1*250*3*3*10|3*2*50*2*1*1"}}));
    struct Piece {
        int32_t part;
        int32_t itemID;
        int32_t quality;
        int32_t level;
    };
    // Puts the pieces on as members of suit 9. Quality, suit id and level are set before SetEquip
    // so that the hero sees the finished item. Wearing on a part already used replaces the piece
    // there.
    auto wear = [this](const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces) {
            // The unique id is derived from the part, so pieces worn together differ even when two
            // of them share the item id kShoes.
            auto item = Item(p.itemID, 1, p.quality, 50 + p.part);
            item->SetSuitID(9);
            item->SetLevel(p.level);
            hero.SetEquip(p.part, item);
        }
    };
    // Two pieces reach both; one lacks the level, one the quality.
    wear({{eShoePart, kShoes, 3, 10},
          {eArmourPart, kArmour, 4, 12},
          {eWeaponItemPart, kKnife, 3, 9},
          {eRing, kShoes, 2, 15}});
    // The first step finds two pieces, shoes (3, 10) and armour (4, 12), and needs three. The
    // second asks for quality 1 and level 1, which all four pieces reach, so its need of two is
    // met.
    EXPECT_EQ(hero.GetSuitActiveList(9), (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(hero.GetSuitJiaCheng(), 0.0f);

    // Raising the knife from level 9 to 10 makes it the third full piece; 250 hundredths then read
    // as 2.5.
    wear({{eWeaponItemPart, kKnife, 3, 10}});
    EXPECT_EQ(hero.GetSuitActiveList(9), (std::vector<bool>{true, true}));
    EXPECT_FLOAT_EQ(hero.GetSuitJiaCheng(), 2.5f);
    // The item info lists the worn pieces of the suit whatever their quality or level, so the weak
    // ring piece is included. The replaced knife does not add a fifth entry.
    EXPECT_EQ(hero.GetSuitItemInfo().Find(9)->size(), 4u);
    EXPECT_TRUE(hero.GetSuitActiveList(8).empty()) << "a suit not worn";
}

// Compares bag items with what is worn on the matching part. When the bag item has the higher
// level, the first property must be of the same type and larger; at equal level a better quality
// is enough.
TEST_F(CHeroEquipTest, ABagItemIsAnUpgradeByLevelQualityAndFirstProperty) {
    // Knives need level 8 by their equipment row.
    Load<CEquipTable>(SparseTableText(28).Row({{CEquipTable::eEqu_ID, "2102"}, {CEquipTable::eEqu_level, "8"}}));
    // Builds an item with a single base property. The unique id comes from the property value, so
    // the worn and the new piece differ in the cases below, where those values differ.
    auto piece = [](int32_t nItemID, int32_t nQuality, int32_t nLevel, int32_t nProType, int32_t nProValue) {
        auto item = Item(nItemID, 1, nQuality, 70 + nProValue);
        item->SetLevel(nLevel);
        auto pro = std::make_unique<CItemProperty>();
        pro->SetPro(nProType, nProValue, 0);
        item->AddBasePro(std::move(pro));
        return item;
    };
    struct Case {
        int32_t wornQuality, wornLevel, wornType, wornValue;
        int32_t newItem, newQuality, newType, newValue;
        bool upgrade;
        const char* why;
    };
    // The level that counts for the bag knife is the 8 of its equipment row. Its own level is set
    // to 1 below, yet a worn level of 5 is the lower one and a worn level of 8 is equal.
    const Case cases[] = {
        {2, 5, 3, 10, kKnife, 2, 3, 20, true, "lower level, same property, smaller value"},
        {2, 5, 3, 30, kKnife, 2, 3, 20, false, "lower level, the worn value is larger"},
        {2, 5, 3, 10, kKnife, 2, 4, 20, false, "lower level, another property"},
        {2, 8, 3, 30, kKnife, 3, 4, 20, true, "same level, better quality, another property"},
        {2, 8, 3, 30, kKnife, 2, 4, 20, false, "same level and quality"},
        {2, 5, 3, 10, kEquipSword, 2, 3, 20, false, "another weapon kind"},
    };
    for (const Case& c : cases) {
        CHero unit;
        unit.SetEquip(eWeaponItemPart, piece(kKnife, c.wornQuality, c.wornLevel, c.wornType, c.wornValue));
        const std::vector<std::shared_ptr<CCharItem>> bag{piece(c.newItem, c.newQuality, 1, c.newType, c.newValue)};
        EXPECT_EQ(unit.IsHaveEquipItem(&bag), c.upgrade) << c.why;
    }
    // Plain shoes without level or property still count as an upgrade, because the hero wears
    // nothing on that part. A null list is answered with false.
    const std::vector<std::shared_ptr<CCharItem>> shoes{Item(kShoes, 1, 1, 79)};
    EXPECT_TRUE(hero.IsHaveEquipItem(&shoes)) << "nothing worn on that part";
    EXPECT_FALSE(hero.IsHaveEquipItem(nullptr));
}

// The second argument of GetWeaponTypeAction says whether a fight is on, the third whether the
// combined form is wanted. Outside a fight the weapon gives a hold suffix for "warn" but nothing
// for "attack".
TEST_F(CHeroEquipTest, HoldRunAndFightSuffixesFollowTheWeapon) {
    struct Case {
        int32_t weapon;  // 0: none
        const char* holdRun;
        const char* attackComb;  // attack in battle, combined
        const char* stand;       // stand in battle
    };
    // The combined attack and the stand suffix are separate results: gloves stand with "_glove"
    // but attack with a bare "_comb", and the spear has no suffix of its own in either.
    const Case cases[] = {
        {kSpear, "_weapons", "_comb", ""},
        {kKnife, "_weapons", "_knife_comb", "_knife"},
        {kEquipSword, "_weapons", "_sword_comb", "_sword"},
        {kStick, "_weaponl", "_stick_comb", "_stick"},
        {kGloves, "", "_comb", "_glove"},
        {kWhip, "", "_whip_comb", "_whip"},
        {0, "", "_comb", ""},
    };
    for (const Case& c : cases) {
        // A null item empties the part, which is how the last case gets a hero without a weapon.
        hero.SetEquip(eWeaponItemPart, c.weapon ? Item(c.weapon, 1, 1, 60) : nullptr);
        EXPECT_EQ(hero.GetWeaponTypeAction("warn", false, false), c.holdRun) << c.weapon;
        EXPECT_EQ(hero.GetWeaponTypeAction("attack", true, true), c.attackComb) << c.weapon;
        EXPECT_EQ(hero.GetWeaponTypeAction("stand", true, false), c.stand) << c.weapon;
        EXPECT_EQ(hero.GetWeaponTypeAction("attack", false, true), "") << "outside a fight, " << c.weapon;
    }
    // Relies on the table ending with the case without a weapon, so a new case has to go before
    // that one.
    EXPECT_EQ(hero.GetWeaponType(), eWeaponType_Max) << "no weapon";
}

// A main role that records the part models shown on its body.
class ModelRole : public CMainRole {
public:
    using CMainRole::CMainRole;
    // Entries are kept in call order, so a test can check the order of the parts as well as their
    // models.
    std::vector<std::pair<int32_t, int32_t>> shown;  // part, model resource
    std::vector<int32_t> dropped;
    // Does not call the base method: the call is recorded and no model is changed.
    void ChangeEquip(int32_t nPart, int32_t nModelResId, int32_t nReserved, Entity* pEntity) override {
        (void)nReserved;
        (void)pEntity;
        shown.emplace_back(nPart, nModelResId);
    }
    void UnEquip(int32_t nPart) override { dropped.push_back(nPart); }
};

// Model changes go to the current main player, and only for a hero marked as the main hero. The
// resource id comes from the item's equipment row, so item 2102 shows model 501.
TEST_F(CHeroEquipTest, TheMainHerosWornItemsChangeTheRolesPartModels) {
    Load<CEquipTable>(SparseTableText(28)
                          .Row({{CEquipTable::eEqu_ID, "2102"}, {CEquipTable::eEqu_ResID, "501"}})
                          .Row({{CEquipTable::eEqu_ID, "2301"}, {CEquipTable::eEqu_ResID, "502"}})
                          .Row({{CEquipTable::eEqu_ID, "2201"}, {CEquipTable::eEqu_ResID, "503"}}));
    auto body = std::make_shared<ModelRole>(9);
    // The hero code finds the role through this global, so the recording role has to be in place
    // before the first equip call. Its own bag is the one used from here on.
    GameMain::m_GameMainPlayer = body;
    body->SetIsOpenSpeWeapon(true);
    hero.IsMainHero(true);
    auto knife = Item(kKnife, 1, 1, 90);
    ASSERT_EQ(body->GetBag()->PushItem(knife), ePR_Done);
    EXPECT_TRUE(hero.AddEquip(eWeaponItemPart, knife, false));
    EXPECT_EQ(body->shown, (std::vector<std::pair<int32_t, int32_t>>{{eWeaponItemPart, 501}}));
    EXPECT_TRUE(hero.UnEquip(eWeaponItemPart, true, false, false));
    EXPECT_EQ(body->dropped, (std::vector<int32_t>{eWeaponItemPart}));

    hero.SetEquip(eShoePart, Item(kShoes, 1, 1, 91));
    hero.SetEquip(eArmourPart, Item(kArmour, 1, 1, 92));
    hero.SetEquip(eWeaponItemPart, Item(kKnife, 1, 1, 93));
    const auto models = hero.GetHeroEquipResInfo();
    // The info covers the shoes too, although UpdateEquipModel below does not show them.
    EXPECT_EQ(models.Count(), 3);
    // Drops what earlier calls recorded, so that the comparison sees the update alone.
    body->shown.clear();
    hero.UpdateEquipModel();
    EXPECT_EQ(body->shown, (std::vector<std::pair<int32_t, int32_t>>{{eArmourPart, 502}, {eWeaponItemPart, 501}}))
        << "only armour and weapon are shown";
    // Gives the fixture's role back its place as main player.
    GameMain::m_GameMainPlayer = role;
}

// In a fight an attack takes its suffix from a skill, while standing still follows the weapon. The
// knife is worn so that its suffix differs from both the sword and the whip school.
TEST_F(CHeroEquipTest, InAFightTheSuffixFollowsTheSchoolOfTheSkillInUse) {
    // Skill 701 is a sword school skill, 702 a whip school one.
    Load<CSkillTable>(SparseTableText(CSkillTable::eSki_Count)
                          .Row({{CSkillTable::eSki_ID, "701"}, {CSkillTable::eSki_ChildType, "JianFa"}})
                          .Row({{CSkillTable::eSki_ID, "702"}, {CSkillTable::eSki_ChildType, "BianFa"}}));
    // The fight member below carries the same unique id, which is how the hero finds its own entry
    // in the fight.
    hero.OnlyID(55);
    hero.AddSkill(701, 1, 200);
    hero.AddSkill(702, 1, 200);
    hero.SetSelSkill(1, 701);
    hero.SetSelSkill(2, 702);
    hero.SetEquip(eWeaponItemPart, Item(kKnife, 1, 1, 96));
    EXPECT_EQ(hero.GetSkillType(), eWeaponType_Max) << "no fight";
    EXPECT_EQ(hero.GetSkillTypeAction("attack", true, false), "");

    auto& hub = GameLogicManager::GetInstance();
    hub.m_Fight = std::make_shared<Fight>();
    auto member = std::make_shared<CTimeManger::CMember>();
    member->m_nOnlyID = 55;
    // The member's skill list names the sword skill 701, while the hero's own slot 0 stays empty.
    // That sets up the fallback tested with attack index 0.
    member->m_lstFightSkill[0].m_nSkillID = 701;
    member->m_lstFightSkill[0].m_fCDTime = 1.0f;
    // Index 2 refers to the hero's slot 2, which holds 702, so the whip suffix is expected first.
    member->m_nAttSkillIndex = 2;
    hub.m_Fight->TimeManger()->AddMember(member);
    ASSERT_NE(hub.m_Fight->TimeManger()->GetMember(55, true), nullptr);

    EXPECT_EQ(hero.GetSkillTypeAction("attack", true, true), "_whip_comb") << "the slot attacked with";
    member->m_nAttSkillIndex = 0;
    EXPECT_EQ(hero.GetSkillTypeAction("attack", true, false), "_sword") << "an empty slot: the first one used";
    EXPECT_EQ(hero.GetSkillTypeAction("stand", true, false), "_knife") << "standing follows the weapon";
    EXPECT_EQ(hero.GetSkillTypeAction("attack", false, false), "") << "outside the battle";
    // The fight hangs on a singleton and would otherwise still be running for later tests.
    hub.m_Fight.reset();
}

}  // namespace
}  // namespace tolvane::test
