/*
 * Maps a suit row to its name, six equipment ids and bonus list. The bonus cell is kept as text
 * and also handed to InitSuitProperty, which turns it into CSuitActive records.
 */
#include "tables/CSuitTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CSuitPair>>& CSuitTable::Columns() {
    using C = CTableColumn<CSuitPair>;
    using P = CSuitPair;
    static const std::vector<C> columns{
        C::Int(eSui_ID, &P::m_nID),
        C::Text(eSui_Name, &P::m_strName),
        C::Text(eSui_NameES, &P::m_strNameES),
        C::Int(eSui_EquipID1, &P::m_nEquipID1),
        C::Int(eSui_EquipID2, &P::m_nEquipID2),
        C::Int(eSui_EquipID3, &P::m_nEquipID3),
        C::Int(eSui_EquipID4, &P::m_nEquipID4),
        C::Int(eSui_EquipID5, &P::m_nEquipID5),
        C::Int(eSui_EquipID6, &P::m_nEquipID6),
        C::Text(eSui_AddFightLV2, &P::m_strAddFightLV2).Parsed([](P& pair, const std::string& cell) {
            pair.InitSuitProperty(cell);
        }),
    };
    return columns;
}

// Replaces the whole list, so it can be called again with another text.
void CSuitPair::InitSuitProperty(const std::string& strInfo) {
    // Written with fixed separators, whatever the configured ones are.
    CellOptions bonuses;
    bonuses.cPart = '|';
    bonuses.cField = '*';
    using A = CSuitActive;
    // The order of the member pointers is the order of the numbers in the text: "2*5*100*4*3*10"
    // gives attribute type 2, property type 5, value 100, count 4, quality 3 and level 10.
    lstSuitProperty = TableCell::Records<CSuitActive>(strInfo, bonuses, &A::m_nAttrType, &A::m_nProType,
                                                      &A::m_nProValue, &A::m_nCount, &A::m_nQuality, &A::m_nLevel);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSuitTable>();

}  // namespace tolvane
