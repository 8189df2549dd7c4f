/*
 * Loads the world map areas, the exploration maps and the fly maps. Plain cells go straight into
 * their fields through Columns(), while the InitData() methods turn size, map and reward texts
 * into numbers and lists. Exploration rows are also grouped by map type in LoadPair(), which
 * derives the id range of the WuLiang maps from the rows as they pass, so that range depends on
 * their order.
 */
#include "tables/CWorldMapAreaTables.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Reward id lists: every piece must be a number (a closing '|' leaves an
// empty piece, which fails the load); ids below 1 are left out.
CellOptions RewardIds() {
    CellOptions options;
    // For example, 12|0|7 gives the list 12, 7.
    options.nKeepFrom = 1;
    return options;
}

void ParseSize(const std::string& cell, int32_t& nWidth, int32_t& nHeight) {
    // Sets both numbers or neither: a cell that is no pair leaves the width and height the caller
    // already had.
    if (const auto size = TableCell::Pair(cell)) {
        nWidth = size->first;
        nHeight = size->second;
    }
}

}  // namespace

// ---- world map areas -------------------------------------------------------

const std::vector<CTableColumn<CWorldMapAreaCfgPair>>& CWorldMapAreaCfgTable::Columns() {
    using C = CTableColumn<CWorldMapAreaCfgPair>;
    using P = CWorldMapAreaCfgPair;
    static const std::vector<C> columns{
        C::Int(eWor_ID, &P::m_nID),
        C::Text(eWor_Name, &P::m_strName),
        C::Text(eWor_SpeName, &P::m_strSpeName),
        C::Bool(eWor_IsLineName, &P::m_bIsLineName),
        C::Text(eWor_SpriteName, &P::m_strSpriteName),
        C::Vector(eWor_BtnPos, &P::m_vecBtnPos_x, &P::m_vecBtnPos_y, &P::m_vecBtnPos_z),
        C::Text(eWor_BtnSize, &P::m_strBtnSize),
        C::Bool(eWor_CanShowMapBtn, &P::m_bCanShowMapBtn),
        C::Text(eWor_MapInfos, &P::m_strMapInfos),
        C::Text(eWor_LockSprite, &P::m_strLockSprite),
        C::Text(eWor_LockSize, &P::m_strLockSize),
        C::Int(eWor_UnLockMapID, &P::m_nUnLockMapID),
        C::Text(eWor_Desc, &P::m_strDesc),
        C::Text(eWor_RewardItem, &P::m_strRewardItem),
    };
    return columns;
}

// Reads several text cells, so they must be filled before it runs. The map and reward lists are
// rebuilt from scratch, and a second run does not double them.
void CWorldMapAreaCfgPair::InitData() {
    ParseSize(m_strBtnSize, m_nBtnWidth, m_nBtnHeight);
    ParseSize(m_strLockSize, m_nLockWidth, m_nLockHeight);
    // The members are named in the order of the numbers within a record: map id, food needed,
    // level.
    m_lstAreaInfo = TableCell::Records<CMapAreaInfo>(m_strMapInfos, {}, &CMapAreaInfo::m_nMapID,
                                                     &CMapAreaInfo::m_nNeedFood, &CMapAreaInfo::m_nLevel);
    m_lstRewardItem.clear();
    TableCell::IntList(m_strRewardItem, m_lstRewardItem, RewardIds());
}

// ---- exploration maps ------------------------------------------------------

CEnumKeys& CWorldMapExporeCfgTable::MapTypeKeys() {
    // A function-local static is built on first use, so the keys exist by the time Columns() hands
    // them to the map type column, whatever the order of static initialisation.
    static CEnumKeys keys("eMapType_", {"ExportMap", "PeachMap", "SeasonMap", "WuLiang"});
    return keys;
}

const std::vector<CTableColumn<CWorldMapExporeCfgPair>>& CWorldMapExporeCfgTable::Columns() {
    using C = CTableColumn<CWorldMapExporeCfgPair>;
    using P = CWorldMapExporeCfgPair;
    static const std::vector<C> columns{
        C::Int(eWor_MapID, &P::m_nMapID),
        C::EnumKey(eWor_MapType, &P::m_strMapType, MapTypeKeys()),
        C::Int(eWor_MapAreaID, &P::m_nMapAreaID),
        C::Int(eWor_PreMapID, &P::m_nPreMapID),
        C::Text(eWor_RewardItem, &P::m_strRewardItem).Parsed(&P::InitData),
        C::Text(eWor_Name, &P::m_strName),
        C::Text(eWor_Icon, &P::m_strIcon),
        C::Int(eWor_OpenLevel, &P::m_nOpenLevel),
        C::Int(eWor_NeedMoney, &P::m_nNeedMoney),
    };
    return columns;
}

// Runs as the parser of the reward column and so relies on that cell alone; the name, icon, level
// and money columns come after it.
void CWorldMapExporeCfgPair::InitData() {
    m_lstRewardItem.clear();
    TableCell::IntList(m_strRewardItem, m_lstRewardItem, RewardIds());
}

// The reward ids are parsed already, as their column's parser.
void CWorldMapExporeCfgTable::LoadPair(CWorldMapExporeCfgPair& pair) {
    // The type text is resolved first because the result is both the key of the index and the test
    // for the WuLiang range below.
    pair.m_eShowType = GetMapType(pair.m_strMapType);
    const int32_t kind = pair.m_eShowType;
    // The index keeps addresses in load order, so its entries are valid only as long as the rows
    // themselves.
    if (auto* rows = m_dicTypeWorldMap.Find(kind)) rows->push_back(&pair);
    else m_dicTypeWorldMap.Add(kind, {&pair});
    // The range starts at the first WuLiang row and ends nine ids after the latest one: rows 1001
    // and 1011 give 1001 to 1020. Each further row overwrites the end, so the rows must come in
    // ascending id order for the range to cover them all.
    if (pair.m_eShowType == eWorldMapExporeCfg_MapTypeScope::eMapType_WuLiang) {
        // 0 means that no start has been taken yet.
        if (m_nWuLiangStarMapID == 0) m_nWuLiangStarMapID = pair.m_nMapID;
        // Wraps like the 32-bit sum the range has always been built with.
        m_nWuLiangEndMapID = static_cast<int32_t>(static_cast<uint32_t>(pair.m_nMapID) + 9u);
    }
}

const CWorldMapExporeCfgPair* CWorldMapExporeCfgTable::GetWorldMapExporeCfgByPreMapID(int32_t nPreMapID) const {
    for (const auto& pair : m_lst)
        if (pair->m_nMapAreaID == nPreMapID) return pair.get();
    return nullptr;
}

// ---- fly maps --------------------------------------------------------------

const std::vector<CTableColumn<CFlyMapPair>>& CFlyMapTable::Columns() {
    using C = CTableColumn<CFlyMapPair>;
    static const std::vector<C> columns{
        C::Int(eFly_ID, &CFlyMapPair::m_nID),
        C::Text(eFly_Name, &CFlyMapPair::m_strName),
    };
    return columns;
}

// These explicit instantiations emit the table factories in this unit, where other units can link
// to them.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CFlyMapTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CWorldMapAreaCfgTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CWorldMapExporeCfgTable>();

}  // namespace tolvane
