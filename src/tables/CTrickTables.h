#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// The trick types. A member's digit is its key text, not its value: the
// type cells hold the value, the key texts serve the type lookups only.
enum eTrick_TrickType : int32_t {
    eTrickType_None = 0,
    eTrickType_2 = 1,
    eTrickType_4 = 2,
    eTrickType_1 = 3,
    eTrickType_3 = 4,
    eTrickType_5 = 5,
    eTrickType_7 = 6,
    eTrickType_6 = 7,
    eTrickType_Max = 8,
};

// One trick that a hero unit sets into a slot of a learned skill: its main
// and extra level-2 bonuses (scaled by the trick level where they are used),
// its quality, which selects its level-up costs, and its type, which a
// material trick must share.
struct CTrickPair {
    int32_t m_nProIndex = 0;  // enumFightingLV2 index of the main bonus
    int32_t m_nProValue = 0;
    DictionaryView<int32_t, int32_t> m_dicAttrLv1;  // enumFightingLV1 index -> amount; read by nothing
    int32_t m_nExtraIndex = 0;                      // enumFightingLV2 index of the extra bonus
    int32_t m_nExtraValue = 0;
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strRewardItem;  // index*amount
    std::string m_strLv1Attr;     // index*amount|...
    std::string m_strSkillIcon;
    std::string m_strDesInfo;
    int32_t m_nQuality = 0;
    int32_t m_nTrickType = 0;    // an eTrick_TrickType value
    int32_t m_nActiveLv = 0;     // read by nothing
    std::string m_strExtraAttr;  // index*amount
    bool m_bIsHeroAttr = false;  // the main bonus goes to the hero unit, not the skill

    // The pairs: exactly two numbers at the configured link separator, else
    // both fields 0.
    void InitProInfo();
    void InitProExtraInfo();
    void InitAttrLv1();
};

class CTrickTable : public CsvTable<CTrickTable, CTrickPair, &CTrickPair::m_nID> {
public:
    enum eTrickCSV_Enum : int32_t {
        eTri_ID = 0,
        eTri_Name = 1,
        eTri_RewardItem = 2,
        eTri_Lv1Attr = 3,
        eTri_SkillIcon = 4,
        eTri_DesInfo = 5,
        eTri_Quality = 6,
        eTri_TrickType = 7,
        eTri_ActiveLv = 8,
        eTri_ExtraAttr = 9,
        eTri_IsHeroAttr = 10,
    };

    static constexpr eAllTables kTableId = eTable_Trick;
    static const std::vector<CTableColumn<CTrickPair>>& Columns();

    const CTrickPair* GetTrickPair(int32_t nID) const { return GetPair(nID); }
    // The tricks of that type in file order; null when no trick has it.
    const std::vector<const CTrickPair*>* GetTrickListByType(int32_t nType) const { return m_mapTrickList.Find(nType); }

    // The process-wide key dictionary of the trick types, empty until the
    // table's first load or save.
    static CEnumKeys& TrickTypeKeys();
    void LoadEnumType() override { TrickTypeKeys().LoadEnumType(); }
    static eTrick_TrickType GetTrickType(NullableText str) {
        return static_cast<eTrick_TrickType>(TrickTypeKeys().GetType(str));
    }
    // For a type with a key: the member name without "eTrickType_" and the
    // key text, true (3 gives "1" and "1"). False otherwise.
    static bool GetTrickTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TrickTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    // The index holds the rows: it goes with them.
    void ClearData() override;

protected:
    void LoadPair(CTrickPair& pair) override;

private:
    DictionaryView<int32_t, std::vector<const CTrickPair*>> m_mapTrickList;
};

// The cost of one level-up of the tricks of one quality: money and up to
// three material tricks, each given by its quality.
struct CTrickLvPair {
    std::vector<int32_t> m_lstMaterialQuality;  // the material qualities above 0, in column order
    int32_t m_nID = 0;
    int32_t m_nQuality = 0;
    int32_t m_nLevel = 0;
    int32_t m_nNeedMoney = 0;
    int32_t m_nNeedMaterial1 = 0;  // 0 or below for none
    int32_t m_nNeedMaterial2 = 0;
    int32_t m_nNeedMaterial3 = 0;

    void InitMaterial();
    int32_t GetNeedMaterialCount() const { return static_cast<int32_t>(m_lstMaterialQuality.size()); }
};

class CTrickLvTable : public CsvTable<CTrickLvTable, CTrickLvPair, &CTrickLvPair::m_nID> {
public:
    enum eTrickLvCSV_Enum : int32_t {
        eTri_ID = 0,
        eTri_Quality = 1,
        eTri_Level = 2,
        eTri_NeedMoney = 3,
        eTri_NeedMaterial1 = 4,
        eTri_NeedMaterial2 = 5,
        eTri_NeedMaterial3 = 6,
    };

    static constexpr eAllTables kTableId = eTable_TrickLv;
    static const std::vector<CTableColumn<CTrickLvPair>>& Columns();

    const CTrickLvPair* GetTrickLvPair(int32_t nID) const { return GetPair(nID); }
    // The highest trick level of the table, at least 1.
    int32_t GetMaxTrickLv() const { return m_nMaxTrickLv; }
    // The first row in file order of that quality and level; null when
    // either is 0 or below or no row has them.
    const CTrickLvPair* GetTrickPairByQualityLv(int32_t nQuality, int32_t nLevel) const;

    // The index holds the rows: it goes with them, and the highest level
    // starts again from 1.
    void ClearData() override;

protected:
    void LoadPair(CTrickLvPair& pair) override;

private:
    int32_t m_nMaxTrickLv = 1;
    DictionaryView<int32_t, std::vector<const CTrickLvPair*>> m_dicQualityTrick;
};

}  // namespace tolvane
