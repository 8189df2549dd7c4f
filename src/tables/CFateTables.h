#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One fate item: the slot kind it is worn in, its level-2 attribute bonuses
// at scale 1 and the experience it gives when fed into another fate.
struct CFatePair {
    DictionaryView<int32_t, int32_t> m_dicPro;  // enumFightingLV2 index -> amount, cell order
    int32_t m_nID = 0;
    int32_t m_nKind = 0;    // 1 to 6, one fate of a kind per hero unit
    std::string m_strAttr;  // index*amount|...
    int32_t m_nRate = 0;    // read by nothing
    int32_t m_nExp = 0;

    // Fills the bonuses from the attribute cell at the configured separators.
    void Init();
    // The first bonus in cell order: its index, and its amount when the index
    // is above 0; both 0 without bonuses.
    void GetFirstPro(int32_t& nProIndex, int32_t& nProValue) const;
};

class CFateTable : public CsvTable<CFateTable, CFatePair, &CFatePair::m_nID> {
public:
    enum eFateCSV_Enum : int32_t {
        eFat_ID = 0,
        eFat_Kind = 1,
        eFat_Attr = 2,
        eFat_Rate = 3,
        eFat_Exp = 4,
    };

    static constexpr eAllTables kTableId = eTable_Fate;
    static const std::vector<CTableColumn<CFatePair>>& Columns();

    const CFatePair* GetFatePair(int32_t nID) const { return GetPair(nID); }
};

// One fate level: the factor of the bonuses at that level and the experience
// to the next. The users scale an amount by the factor, add 0.5 and drop the
// fraction.
struct CFateLevelPair {
    int32_t m_nLevel = 0;
    float m_fScale = 0;
    int32_t m_nExp = 0;
};

class CFateLevelTable : public CsvTable<CFateLevelTable, CFateLevelPair, &CFateLevelPair::m_nLevel> {
public:
    enum eFateLevelCSV_Enum : int32_t {
        eFat_Level = 0,
        eFat_Scale = 1,
        eFat_Exp = 2,
    };

    static constexpr eAllTables kTableId = eTable_FateLevel;
    static const std::vector<CTableColumn<CFateLevelPair>>& Columns();

    const CFateLevelPair* GetFateLevelPair(int32_t nID) const { return GetPair(nID); }
    // The experience of levels 1 to nLevel - 1 together; an absent level adds
    // nothing, a negative one 0. 0 for level 1 or below.
    int32_t GetFateLevelAddExp(int32_t nLevel) const;

    int32_t m_nMaxLevel = 0;  // the highest level of the table

    void ClearData() override;

protected:
    void LoadPair(CFateLevelPair& pair) override;
};

// One difficulty of the fate dungeon. Loaded; read by nothing.
struct CFateCopyPair {
    int32_t m_nID = 0;
    int32_t m_nDiff = 0;
    int32_t m_nNormalRate = 0;
    int32_t m_nBossRate = 0;
    int32_t m_nBoxRate = 0;
    std::string m_strNormalDrop;
    std::string m_strBossDrop;
    std::string m_strBoxDrop;
};

class CFateCopyTable : public CsvTable<CFateCopyTable, CFateCopyPair, &CFateCopyPair::m_nID> {
public:
    enum eFateCopyCSV_Enum : int32_t {
        eFat_ID = 0,
        eFat_Diff = 1,
        eFat_NormalRate = 2,
        eFat_BossRate = 3,
        eFat_BoxRate = 4,
        eFat_NormalDrop = 5,
        eFat_BossDrop = 6,
        eFat_BoxDrop = 7,
    };

    static constexpr eAllTables kTableId = eTable_FateCopy;
    static const std::vector<CTableColumn<CFateCopyPair>>& Columns();

    const CFateCopyPair* GetFateCopyPair(int32_t nID) const { return GetPair(nID); }
};

// The monsters of one fate dungeon level. Loaded; read by nothing.
struct CFateMonsterPair {
    int32_t m_nLevel = 0;
    std::string m_strMonster;
    std::string m_strBoss;
    std::string m_strBoxModel;
};

class CFateMonsterTable : public CsvTable<CFateMonsterTable, CFateMonsterPair, &CFateMonsterPair::m_nLevel> {
public:
    enum eFateMonsterCSV_Enum : int32_t {
        eFat_Level = 0,
        eFat_Monster = 1,
        eFat_Boss = 2,
        eFat_BoxModel = 3,
    };

    static constexpr eAllTables kTableId = eTable_FateMonster;
    static const std::vector<CTableColumn<CFateMonsterPair>>& Columns();

    const CFateMonsterPair* GetFateMonsterPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
