/*
 * Checks when a hero counts as carrying its own special weapon and where that weapon's bonus goes.
 * The hero row names the weapon, the equipment row marks it as special, and the main role holds a
 * switch that must be on as well.
 */
#include <gtest/gtest.h>

#include "player/CHero.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/MainRoleFixture.h"

namespace tolvane::test {
namespace {

// Hero 12's special weapon is equipment 2001, which adds 40 attack.
class CHeroSpeWeaponTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        Load<CHeroTable>(SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"},
                                                  {CHeroTable::eHer_SpeWeaponID, "2001"},
                                                  {CHeroTable::eHer_SpeWeaponAddPro, "3*40"}}));
        Load<CEquipTable>(
            SparseTableText(28).Row({{CEquipTable::eEqu_ID, "2001"}, {CEquipTable::eEqu_IsSpeWeapon, "True"}}));
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }
};

TEST_F(CHeroSpeWeaponTest, SpecialWeaponBonusAppliesButTheAnswerIsAlwaysFalse) {
    CHero hero;
    hero.ID(12);
    // The weapon is already in place while the switch is off, so the first refusal depends on the
    // switch alone.
    hero.SetEquip(eWeaponItemPart, Item(2001, 1, 1, 55));
    role->SetIsOpenSpeWeapon(false);
    EXPECT_FALSE(hero.IsEquipSpeWeapon()) << "the main role's switch is off";
    role->SetIsOpenSpeWeapon(true);
    EXPECT_TRUE(hero.IsEquipSpeWeapon());
    // The result does not tell whether the bonus was applied; the item layer does, with 40 from
    // the row's 3*40.
    EXPECT_FALSE(hero.ApplySpeWeaponPro());
    EXPECT_EQ(hero.GetHeroInfo().m_cFightLV2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_item), 40);

    hero.SetEquip(eWeaponItemPart, Item(2002, 1, 1, 56));
    EXPECT_FALSE(hero.IsEquipSpeWeapon()) << "another weapon, not an equipment row";
    // Equipping null takes the weapon off.
    hero.SetEquip(eWeaponItemPart, nullptr);
    EXPECT_FALSE(hero.IsEquipSpeWeapon()) << "no weapon";
}

}  // namespace
}  // namespace tolvane::test
