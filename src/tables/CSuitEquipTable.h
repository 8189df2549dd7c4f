#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CEquipPro.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One level of a suit equipment item: its properties, model and the
// materials that level needs.
struct CSuitEquipPair : CEquipProperties {
    int32_t m_nIndex = 0;  // the row key
    int32_t m_nID = 0;     // the item id
    int32_t m_nlevel = 0;
    int32_t m_nResID = 0;
    std::string m_strNeedMateril;  // item*count|...

    DictionaryView<int32_t, int32_t> m_dicNeedMaterial;  // counts of a repeated id add up

    void InitData();
    // As the equipment's base value, without the level added.
    int32_t GetBaseValue(int32_t nIndex, int32_t nQuality, int32_t nQiangHuaLvl) const;
    // The entry at that position; the values stay as they are outside.
    void GetNeedMaterial(int32_t nIndex, int32_t& nItemID, int32_t& nCount) const;
};

class CSuitEquipTable : public CsvTable<CSuitEquipTable, CSuitEquipPair, &CSuitEquipPair::m_nIndex> {
public:
    enum eSuitEquipCSV_Enum : int32_t {
        eSui_Index = 0,
        eSui_ID = 1,
        eSui_level = 2,
        eSui_BasePro = 3,
        eSui_AddAttackRange = 4,
        eSui_AddDefRange = 5,
        eSui_AddDodgeRange = 6,
        eSui_AddHitRange = 7,
        eSui_AddHPRange = 8,
        eSui_AddCritRange = 9,
        eSui_AddCritDefRange = 10,
        eSui_AddDamDeepenRange = 11,
        eSui_AddDamCutRange = 12,
        eSui_AddExpExRange = 13,
        eSui_AddMoneyExRange = 14,
        eSui_AddRestoreHPRange = 15,
        eSui_ResID = 16,
        eSui_NeedMateril = 17,
    };

    static constexpr eAllTables kTableId = eTable_SuitEquip;
    static const std::vector<CTableColumn<CSuitEquipPair>>& Columns();

    const CSuitEquipPair* GetSuitEquipPair(int32_t nID) const { return GetPair(nID); }
    // The item's first row of that level.
    const CSuitEquipPair* GetSuitEquipPairByLevel(int32_t nItemID, int32_t nLevel) const;
    // The item's row after its row of level nLevel, in file order; bHave
    // tells whether the level was found (it stays as it was for an item
    // without rows).
    const CSuitEquipPair* GetNextSuitEquipPairByLevel(int32_t nItemID, int32_t nLevel, bool& bHave) const;

    // Empties the rows and the levels by item built from them.
    void ClearData() override;

protected:
    void LoadPair(CSuitEquipPair& pair) override;

private:
    DictionaryView<int32_t, std::vector<CSuitEquipPair*>> m_dicSuitEquipLv;
};

}  // namespace tolvane
