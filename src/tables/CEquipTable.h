#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CEquipPro.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One equipment item beyond its item row: level, base properties, the
// ranges of its random properties, what making it needs and who makes it.
struct CEquipPair : CEquipProperties {
    int32_t m_nID = 0;  // the item id
    std::string m_strName;
    int32_t m_nlevel = 0;
    bool m_bFixedPro = false;
    std::string m_strResolveItem;
    bool m_bIsSpeWeapon = false;
    std::string m_strNeedItem;  // item*count|...
    int32_t m_nEquipEffect = 0;
    std::string m_strNeedMaterial;  // item*count|...
    std::string m_strQualityRate;   // rate of quality 1|rate of quality 2|...
    std::string m_strMakeNpcID;
    int32_t m_nNeedLevel = 0;
    int32_t m_nNeedMoney = 0;
    int32_t m_nResID = 0;
    int32_t m_nQualityNpcShop = 0;

    DictionaryView<int32_t, int32_t> m_dicNeedItem;      // counts of a repeated id add up
    DictionaryView<int32_t, int32_t> m_dicNeedMaterial;  // the same
    std::vector<int32_t> m_lstQualityRate;
    std::vector<int32_t> m_lstNpcID;

    void ParseNeedItem();
    // The NPC ids, the needed materials, then the quality rates.
    void InitData();
    void ParseMakeNpcID();
    void ParseNeedMaterial();
    void ParseQualityRate();

    // The base value for an item of that quality and intensify level: the
    // scaled value rounded up, plus the level; 0 outside the list.
    int32_t GetBaseValue(int32_t nIndex, int32_t nQuality, int32_t nQiangHuaLvl) const;
    // The quality that nSpeMaterialCount special materials raise a newly
    // made item to, or 0 for none. Draws the roll from a fresh deck.
    int32_t RandQuality(int32_t nSpeMaterialCount) const;
    // The quality that the roll nRoll (0..99) lands on, by position from 1;
    // 0 when it lands on none.
    int32_t RolledQuality(int32_t nRoll) const;
    // The entry at that position; the values stay as they are outside.
    void GetNeedItem(int32_t nIndex, int32_t& nNeedID, int32_t& nNeedCount) const;
    // " name x count" for each material with an item row.
    std::string GetNeedItemText() const;
    int32_t GetOtherMatID(int32_t nMatID, int32_t nCount) const;
};

class CEquipTable : public CsvTable<CEquipTable, CEquipPair, &CEquipPair::m_nID> {
public:
    enum eEquipCSV_Enum : int32_t {
        eEqu_ID = 0,
        eEqu_Name = 1,
        eEqu_level = 2,
        eEqu_FixedPro = 3,
        eEqu_BasePro = 4,
        eEqu_AddAttackRange = 5,
        eEqu_AddDefRange = 6,
        eEqu_AddDodgeRange = 7,
        eEqu_AddHitRange = 8,
        eEqu_AddHPRange = 9,
        eEqu_AddCritRange = 10,
        eEqu_AddCritDefRange = 11,
        eEqu_AddDamDeepenRange = 12,
        eEqu_AddDamCutRange = 13,
        eEqu_AddExpExRange = 14,
        eEqu_AddMoneyExRange = 15,
        eEqu_AddRestoreHPRange = 16,
        eEqu_ResolveItem = 17,
        eEqu_IsSpeWeapon = 18,
        eEqu_NeedItem = 19,
        eEqu_EquipEffect = 20,
        eEqu_NeedMaterial = 21,
        eEqu_QualityRate = 22,
        eEqu_MakeNpcID = 23,
        eEqu_NeedLevel = 24,
        eEqu_NeedMoney = 25,
        eEqu_ResID = 26,
        eEqu_QualityNpcShop = 27,
    };

    static constexpr eAllTables kTableId = eTable_Equip;
    static const std::vector<CTableColumn<CEquipPair>>& Columns();

    const CEquipPair* GetEquipPair(int32_t nID) const { return GetPair(nID); }
    // The equipment an NPC makes, in file order; empty for none.
    const std::vector<CEquipPair*>& GetEquipList(int32_t nNpcID) const;
    // The first equipment in file order that needs the material; 0 for none.
    int32_t GetEquipByMat(int32_t nMatID) const;

    // Empties the rows and the equipment lists by NPC built from them.
    void ClearData() override;

protected:
    void LoadPair(CEquipPair& pair) override { AddNpcEquip(pair); }

private:
    // Once per NPC id of the row, a repeated id included.
    void AddNpcEquip(CEquipPair& pair);

    DictionaryView<int32_t, std::vector<CEquipPair*>> m_dicNpcEquip;
};

}  // namespace tolvane
