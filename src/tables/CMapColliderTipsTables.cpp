/*
 * Describes the columns of the collider and map tip tables and how their cells become usable
 * values. Collider conditions are parsed once, as each row loads, while the tips keep their
 * activation and finish keys as text for the shared key sets to resolve later.
 */
#include "tables/CMapColliderTipsTables.h"
#include "tables/TableFactory.h"

namespace tolvane {

// ---- map colliders ---------------------------------------------------------

const std::vector<CTableColumn<CMapColliderPair>>& CMapColliderTable::Columns() {
    using C = CTableColumn<CMapColliderPair>;
    using P = CMapColliderPair;
    static const std::vector<C> columns{
        C::Int(eMap_ID, &P::m_nID),
        C::Text(eMap_Condition, &P::m_strCondition),
        C::Text(eMap_ConTime, &P::m_strConTime),
        C::Text(eMap_Desc, &P::m_strDesc),
    };
    return columns;
}

// A condition is assigned only when its cell parses, so a malformed cell leaves the optional as it
// was. "2*5*10" gives kind 2 with values 5 and 10; the time cell "8*20" gives {0, 8, 20}.
void CMapColliderPair::Init() {
    if (const auto task = TableCell::Tuple<3>(m_strCondition))
        m_pConTask = CMapColliderCondition{(*task)[0], (*task)[1], (*task)[2]};
    if (const auto time = TableCell::Tuple<2>(m_strConTime))
        m_pConTime = CMapColliderCondition{0, (*time)[0], (*time)[1]};
}

// ---- map tips --------------------------------------------------------------

CEnumKeys& CMapTipsTable::ActiveTypeKeys() {
    // The names carry no numbers: their order ties Level to 1 and DoneMap to 2, so it must follow
    // eMapTips_ActiveType.
    static CEnumKeys keys("eActiveType_", {"Level", "DoneMap"});
    return keys;
}

CEnumKeys& CMapTipsTable::FinishTypeKeys() {
    static CEnumKeys keys("eFinishType_", {"LvUpSkill", "EnterMap", "ExitWuLiang"});
    return keys;
}

const std::vector<CTableColumn<CMapTipsPair>>& CMapTipsTable::Columns() {
    using C = CTableColumn<CMapTipsPair>;
    using P = CMapTipsPair;
    static const std::vector<C> columns{
        C::Int(eMap_ID, &P::m_nID),
        C::Text(eMap_Desc, &P::m_strDesc),
        C::EnumKey(eMap_ActiveType, &P::m_strActiveType, ActiveTypeKeys()),
        C::Int(eMap_Level, &P::m_nLevel),
        C::EnumKey(eMap_FinishType, &P::m_strFinishType, FinishTypeKeys()),
        C::Int(eMap_FinishCount, &P::m_nFinishCount),
        C::Text(eMap_NpcName, &P::m_strNpcName),
        C::Text(eMap_NpcIcon, &P::m_strNpcIcon),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CMapColliderTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CMapTipsTable>();

}  // namespace tolvane
