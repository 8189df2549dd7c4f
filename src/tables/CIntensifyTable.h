/*
 * Describes the intensify levels, binds their columns and picks the scale of one property from a
 * level's row. A caller gets the row by level and then asks it for the scale of a property index.
 * All columns are plain numbers, so no parser runs after a row is read.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One intensify level: its cost, what intensifying returns and the scales
// of HP, attack and defence at that level.
struct CIntensifyPair {
    int32_t m_nLevel = 0;
    int32_t m_nNeedItem = 0;
    int32_t m_nNeedItemCnt = 0;
    int32_t m_nReturnItemID = 0;
    int32_t m_nReturnCnt = 0;
    int32_t m_nNeedMoney = 0;
    int32_t m_nPriceAdd = 0;
    // These start at 0, while properties without a scale get 1, so a row that was not filled gives
    // 0 for attack, defence and HP.
    float m_fAttack = 0;
    float m_fDef = 0;
    float m_fHp = 0;

    // By enumFightingLV2 index: HP maximum 1, attack 3, defence 4; 1 for
    // any other property.
    float GetIntensifyScale(int32_t nType) const {
        switch (nType) {
            case 1: return m_fHp;
            case 3: return m_fAttack;
            case 4: return m_fDef;
            // Multiplying by 1 leaves a property without its own column unchanged.
            default: return 1.0f;
        }
    }
};

// The level is the key, so the nID of GetIntensifyPair is a level.
class CIntensifyTable : public CsvTable<CIntensifyTable, CIntensifyPair, &CIntensifyPair::m_nLevel> {
public:
    // The numbers are cell positions in a row and have to change together with the file's column
    // order.
    enum eIntensifyCSV_Enum : int32_t {
        eInt_Level = 0,
        eInt_NeedItem = 1,
        eInt_NeedItemCnt = 2,
        eInt_ReturnItemID = 3,
        eInt_ReturnCnt = 4,
        eInt_NeedMoney = 5,
        eInt_PriceAdd = 6,
        eInt_Attack = 7,
        eInt_Def = 8,
        eInt_Hp = 9,
    };

    static constexpr eAllTables kTableId = eTable_Intensify;
    static const std::vector<CTableColumn<CIntensifyPair>>& Columns() {
        using C = CTableColumn<CIntensifyPair>;
        using P = CIntensifyPair;
        static const std::vector<C> columns{
            C::Int(eInt_Level, &P::m_nLevel),
            C::Int(eInt_NeedItem, &P::m_nNeedItem),
            C::Int(eInt_NeedItemCnt, &P::m_nNeedItemCnt),
            C::Int(eInt_ReturnItemID, &P::m_nReturnItemID),
            C::Int(eInt_ReturnCnt, &P::m_nReturnCnt),
            C::Int(eInt_NeedMoney, &P::m_nNeedMoney),
            C::Int(eInt_PriceAdd, &P::m_nPriceAdd),
            C::Float(eInt_Attack, &P::m_fAttack),
            C::Float(eInt_Def, &P::m_fDef),
            C::Float(eInt_Hp, &P::m_fHp),
        };
        return columns;
    }

    const CIntensifyPair* GetIntensifyPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
