/*
 * Loads the difficulty tiers and converts between a tier, a position within it and a map id. The
 * start and end ids of a row drive all of it: RangeCount() gives the number of shown maps, which
 * InitData() checks the need levels against, while the table's lookups find a row by tier index or
 * by the range that holds a map. Lookups that find nothing answer 0.
 */
#include "tables/CTestFieldTypeTable.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The range arithmetic of the tiers, in 64 bits so that no pair of ids can
// overflow it.
int64_t RangeCount(const CTestFieldTypePair& pair) {
    // The division drops an incomplete ten: 101 to 150 gives 5, and so does 101 to 155. A reversed
    // range can give a negative number, which callers have to expect.
    return (static_cast<int64_t>(pair.m_nEndMapID) - pair.m_nstartMapID + 1) / 10;
}

}  // namespace

CEnumKeys& CTestFieldTypeTable::HardTypeKeys() {
    // The keys are passed without values, so their order has to follow the enum: PuTong is 1, DiYu
    // is 5.
    static CEnumKeys keys("eHardType_", {"PuTong", "JingYing", "KunNan", "EMeng", "DiYu"});
    return keys;
}

const std::vector<CTableColumn<CTestFieldTypePair>>& CTestFieldTypeTable::Columns() {
    using C = CTableColumn<CTestFieldTypePair>;
    using P = CTestFieldTypePair;
    static const std::vector<C> columns{
        C::Int(eTes_Index, &P::m_nIndex),
        C::EnumKey(eTes_HardType, &P::m_strHardType, HardTypeKeys()),
        C::Text(eTes_HardName, &P::m_strHardName),
        C::Text(eTes_HardNameES, &P::m_strHardNameES),
        C::Text(eTes_HardDesc, &P::m_strHardDesc),
        C::Text(eTes_HardDescES, &P::m_strHardDescES),
        C::Int(eTes_startMapID, &P::m_nstartMapID),
        C::Int(eTes_EndMapID, &P::m_nEndMapID),
        C::Text(eTes_NeedLv, &P::m_strNeedLv).Parsed(&P::InitData),
    };
    return columns;
}

int32_t CTestFieldTypePair::GetShowMapCount() const {
    // Only the lower bound needs a clamp: the widest range of 32-bit ids gives 429496729, which
    // fits the result.
    return static_cast<int32_t>(std::max<int64_t>(RangeCount(*this), 0));
}

void CTestFieldTypePair::InitData() {
    if (m_strNeedLv.empty()) return;
    // Compared as signed 64-bit numbers because RangeCount() may be negative. It reads both map
    // ids, so they must be filled before this parser runs; their columns stand ahead of NeedLv.
    if (static_cast<int64_t>(TableCell::Split(m_strNeedLv, '|').size()) != RangeCount(*this))
        DebugCustom::LogError("NeedLv配置数量与起始结束配置显示数量不一致，请检查！！！");
    CellOptions levels;
    levels.cPart = '|';
    TableCell::IntList(m_strNeedLv, m_lstNeedLv, levels);
}

int32_t CTestFieldTypeTable::GetShowMapCountByType(int32_t nTypeID) const {
    const CTestFieldTypePair* pair = GetPair(nTypeID);
    return pair ? pair->GetShowMapCount() : 0;
}

int32_t CTestFieldTypeTable::GetShowMapID(int32_t nTypeID, int32_t nIndex) const {
    const CTestFieldTypePair* pair = GetPair(nTypeID);
    if (!pair) return 0;
    // With a tier of 101 to 150, index 4 gives 141, while index 5 gives 151, which is not below
    // 150 and so becomes 0.
    const int64_t id = static_cast<int64_t>(pair->m_nstartMapID) + 10 * static_cast<int64_t>(nIndex);
    return id < pair->m_nEndMapID ? static_cast<int32_t>(id) : 0;
}

int32_t CTestFieldTypeTable::GetShowMapType(int32_t nMapID) const {
    for (const auto& pair : m_lst)
        if (pair->m_nstartMapID <= nMapID && nMapID <= pair->m_nEndMapID) return pair->m_nIndex;
    return 0;
}

int32_t CTestFieldTypeTable::GetCurMapShowCount(int32_t nMapID) const {
    const CTestFieldTypePair* pair = GetPair(GetShowMapType(nMapID));
    if (!pair) return 0;
    // Counts each map id, not just the shown ones: map 123 in a tier starting at 101 gives 23. A
    // range from 0 up to INT32_MAX would give one more than 32 bits hold, hence the upper clamp.
    const int64_t count = static_cast<int64_t>(nMapID) - pair->m_nstartMapID + 1;
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
}

int32_t CTestFieldTypeTable::GetShowMapNeedLv(int32_t nTypeID, int32_t nIndex) const {
    const CTestFieldTypePair* pair = GetPair(nTypeID);
    // A negative position is outside the list like one past its end.
    if (!pair || nIndex < 0 || nIndex >= static_cast<int32_t>(pair->m_lstNeedLv.size())) return 0;
    // The bound is the parsed list's own length, not the shown-map count, since InitData() keeps a
    // list whose length differs.
    return pair->m_lstNeedLv[static_cast<size_t>(nIndex)];
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CTestFieldTypeTable>();

}  // namespace tolvane
