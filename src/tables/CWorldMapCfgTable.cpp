/*
 * Binds the columns of the world map table to the fields of a row, turns three packed text cells
 * into lists and rewards, and answers lookups over the loaded rows. The shared load reads a row's
 * cells through Columns, lists and keys the row, then runs the cell parsers named there. The
 * lookups walk m_lst and stop at the first match or collect every match, so row order decides
 * between equal candidates. Returned row pointers belong to the table and end with ClearData or
 * the table itself.
 */
#include "tables/CWorldMapCfgTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

// The names stand in the order of eWorldMapCfg_MapType values 1 to 3, to which GetMapType casts
// its result; a new type must be added in both places. LoadEnumType fills this shared object
// through the map type column when a load or save starts.
CEnumKeys& CWorldMapCfgTable::MapTypeKeys() {
    static CEnumKeys keys("eMapType_", {"ZhuCheng", "ZhanDou", "TanSuo"});
    return keys;
}

// Built on the first call and then shared. The base class keeps pointers to the elements that
// carry parsers, so the list must stay unchanged once built.
const std::vector<CTableColumn<CWorldMapCfgPair>>& CWorldMapCfgTable::Columns() {
    using C = CTableColumn<CWorldMapCfgPair>;
    using P = CWorldMapCfgPair;
    // A parser runs only after its row is listed and keyed, so a parse error ends the load with
    // that row still in the table.
    static const std::vector<C> columns{
        C::Int(eWor_MapId, &P::m_nMapId),
        C::Int(eWor_Layer, &P::m_nLayer),
        C::Text(eWor_SceneName, &P::m_strSceneName),
        C::Int(eWor_SceneID, &P::m_nSceneID),
        C::Text(eWor_MapName, &P::m_strMapName),
        C::Text(eWor_MapNameES, &P::m_strMapNameES),
        C::Int(eWor_MonsterNumMin, &P::m_nMonsterNumMin),
        C::Int(eWor_MonsterNumMax, &P::m_nMonsterNumMax),
        C::Int(eWor_FightBack, &P::m_nFightBack),
        C::Int(eWor_FirstTaskID, &P::m_nFirstTaskID),
        C::Text(eWor_Desc, &P::m_strDesc),
        C::Text(eWor_DescES, &P::m_strDescES),
        C::Float(eWor_BronPointX, &P::m_fBronPointX),
        C::Float(eWor_BronPointY, &P::m_fBronPointY),
        C::Float(eWor_BronDirPoinX, &P::m_fBronDirPoinX),
        C::Float(eWor_BronDirPoinY, &P::m_fBronDirPoinY),
        C::Text(eWor_MapSpriteName, &P::m_strMapSpriteName),
        C::Vector(eWor_MapBtnPos, &P::m_vecMapBtnPos_x, &P::m_vecMapBtnPos_y, &P::m_vecMapBtnPos_z),
        C::Text(eWor_MapAreaName, &P::m_strMapAreaName),
        C::Text(eWor_MapAreaNameES, &P::m_strMapAreaNameES),
        C::Bool(eWor_CanShowMapBtn, &P::m_bCanShowMapBtn),
        C::Float(eWor_FightTitleSize, &P::m_fFightTitleSize),
        C::Float(eWor_TitleRow, &P::m_fTitleRow),
        C::Float(eWor_TitleCol, &P::m_fTitleCol),
        C::EnumKey(eWor_MapType, &P::m_strMapType, MapTypeKeys()),
        C::Bool(eWor_ResetMapPoint, &P::m_bResetMapPoint),
        C::Float(eWor_CorrectY, &P::m_fCorrectY),
        C::Int(eWor_FightMapID, &P::m_nFightMapID),
        C::Int(eWor_DifficultyLevel, &P::m_nDifficultyLevel),
        C::Text(eWor_RandMapDiffCfg, &P::m_strRandMapDiffCfg).Parsed(&P::ParseRandMapDiffCfg),
        C::Int(eWor_RandMonsterMaxLevel, &P::m_nRandMonsterMaxLevel),
        C::Bool(eWor_IsCacheMap, &P::m_bIsCacheMap),
        C::Int(eWor_OnceDayLimitCount, &P::m_nOnceDayLimitCount),
        C::Float(eWor_DefineView, &P::m_fDefineView),
        C::Bool(eWor_IsExpMap, &P::m_bIsExpMap),
        C::Bool(eWor_IsEquipMap, &P::m_bIsEquipMap),
        C::Bool(eWor_IsDisableBoom, &P::m_bIsDisableBoom),
        C::Int(eWor_ResetTimeEnum, &P::m_nResetTimeEnum),
        C::Int(eWor_ResetExploreLimit, &P::m_nResetExploreLimit),
        C::Text(eWor_DropConfigID, &P::m_strDropConfigID),
        C::Int(eWor_DropConfigExID, &P::m_nDropConfigExID),
        C::Int(eWor_NextMap, &P::m_nNextMap),
        C::Text(eWor_FirstFullExplore, &P::m_strFirstFullExplore).Parsed(&P::ParseFirstFullExplore),
        C::Text(eWor_FullExplore, &P::m_strFullExplore).Parsed(&P::ParseFullExplore),
        C::Int(eWor_EntenNextMapExploreNeed, &P::m_nEntenNextMapExploreNeed),
        C::Vector(eWor_ReturnPos, &P::m_vecReturnPos_x, &P::m_vecReturnPos_y, &P::m_vecReturnPos_z),
        C::Bool(eWor_CanCityIn, &P::m_bCanCityIn),
        C::Bool(eWor_IsAdvMap, &P::m_bIsAdvMap),
        C::Int(eWor_RandomIndex, &P::m_nRandomIndex),
        C::Int(eWor_EctypeIndex, &P::m_nEctypeIndex),
        C::Bool(eWor_IsHideMap, &P::m_bIsHideMap),
        C::Int(eWor_NeedTP, &P::m_nNeedTP),
        C::Text(eWor_RewardBuff1, &P::m_strRewardBuff1),
        C::Text(eWor_RewardBuff2, &P::m_strRewardBuff2),
        C::Text(eWor_RewardBuff3, &P::m_strRewardBuff3),
        C::Int(eWor_MaxBoomCount, &P::m_nMaxBoomCount),
    };
    return columns;
}

// ---- CWorldMapCfgPair ------------------------------------------------------

void CWorldMapCfgPair::ParseRandMapDiff() {
    ParseRandMapDiffCfg();
    ParseFirstFullExplore();
    ParseFullExplore();
}

// Clearing first keeps difficulties from an earlier parse out of the new list.
void CWorldMapCfgPair::ParseRandMapDiffCfg() {
    m_lstRandMapDiff.clear();
    CellOptions difficulties;
    difficulties.bSkipEmptyPieces = true;
    TableCell::IntList(m_strRandMapDiffCfg, m_lstRandMapDiff, difficulties);
}

// When the cell yields no pair, the reward keeps its previous value, which on a new row is the
// default one.
void CWorldMapCfgPair::ParseFirstFullExplore() {
    if (const auto first = TableCell::Pair(m_strFirstFullExplore)) m_cFirstFullExplore = {first->first, first->second};
}

void CWorldMapCfgPair::ParseFullExplore() {
    // Appended to: the rewards of a second parse follow the first ones.
    for (const FullExplore& entry :
         TableCell::Records<FullExplore>(m_strFullExplore, {}, &FullExplore::nItemID, &FullExplore::nCnt))
        m_lstFullExplore.push_back(entry);
}

// The grid is tested before the code: a row with code 0, 8 rows, 10 columns and tile size 1 is a
// fight map, not a main city. With tile size 0 the same row falls through to its code.
eMapShowType CWorldMapCfgPair::GetMapShowType() const {
    // A cell that is no number reads 0 and so counts as no grid.
    if (m_fTitleCol > 0 && m_fTitleRow > 0 && m_fFightTitleSize > 0) return eMapShowType::eMapType_Fight;
    // The default takes positive codes as well as -3 to -6 and -8, which IsPeachMap and its
    // siblings tell apart afterwards. Giving one of those codes its own case here would make its
    // predicate return false.
    switch (m_nFightBack) {
        case -1: return eMapShowType::eMapType_Build;
        case 0: return eMapShowType::eMapType_MainCity;
        case -2: return eMapShowType::eMapType_ExploreEx;
        default: return eMapShowType::eMapType_Explore;
    }
}

// A top level of 2 gives 1, 2, 3, 4; 0 gives 1, 2; -2 or less gives an empty list.
std::vector<int32_t> CWorldMapCfgPair::GetListRandMonster() const {
    std::vector<int32_t> levels;
    // Widened to 64 bits so that top + 2 cannot overflow: a top of 2147483647 yields just the
    // three levels up to itself.
    const int64_t top = m_nRandMonsterMaxLevel;
    for (int64_t level = top - 2; level <= top + 2; ++level)
        if (level >= 1 && level <= INT32_MAX) levels.push_back(static_cast<int32_t>(level));
    return levels;
}

// ---- CWorldMapCfgTable -----------------------------------------------------

const CWorldMapCfgPair* CWorldMapCfgTable::GetWorldMapCfgByIndex(int32_t nIndex) const {
    // Negative positions must be refused before the cast to size_t, which would turn them into
    // huge ones. Positions follow m_lst, so Sort changes which row an index names.
    if (nIndex < 0 || nIndex >= GetWorldMapCfgCount()) return nullptr;
    return m_lst[static_cast<size_t>(nIndex)].get();
}

const CWorldMapCfgPair* CWorldMapCfgTable::GetFirstWorldMapCfgPair() const {
    for (const auto& pair : m_lst)
        if (pair->m_bCanShowMapBtn) return pair.get();
    return nullptr;
}

// An exact match gets no preference: asked for difficulty 2, a scene with rows of difficulty 0 and
// then 2 returns the row of 0.
const CWorldMapCfgPair* CWorldMapCfgTable::GetWorldMapCfgBySceneID(int32_t nSceneID, int32_t nDiffLevel) const {
    for (const auto& pair : m_lst)
        if (pair->m_nSceneID == nSceneID &&
            (pair->m_nDifficultyLevel == nDiffLevel || pair->m_nDifficultyLevel < 1 || nDiffLevel < 1))
            return pair.get();
    return nullptr;
}

// Takes every difficulty of the scene; an unknown scene gives an empty list, never null.
std::vector<const CWorldMapCfgPair*> CWorldMapCfgTable::GetLstWorldMapCfgBySceneID(int32_t nSceneID) const {
    std::vector<const CWorldMapCfgPair*> rows;
    for (const auto& pair : m_lst)
        if (pair->m_nSceneID == nSceneID) rows.push_back(pair.get());
    return rows;
}

eWorldMapCfg_MapType CWorldMapCfgTable::GetWordMapType(const CWorldMapCfgPair* pair) {
    if (!pair) return eWorldMapCfg_MapType::eMapType_Max;
    return GetMapType(pair->m_strMapType);
}

// Goes by the map type key, not by the code behind IsMainCity, so the two can disagree about a
// row.
const CWorldMapCfgPair* CWorldMapCfgTable::GetMainCity() const {
    for (const auto& pair : m_lst)
        if (GetMapType(pair->m_strMapType) == eWorldMapCfg_MapType::eMapType_ZhuCheng) return pair.get();
    return nullptr;
}

// Needs both a full battle grid and the cache flag; the map type key plays no part.
std::vector<int32_t> CWorldMapCfgTable::GetFightMap() const {
    std::vector<int32_t> maps;
    for (const auto& pair : m_lst)
        if (pair->IsFightMap() && pair->m_bIsCacheMap) maps.push_back(pair->m_nMapId);
    return maps;
}

// The fallback id is returned without checking that such a row exists, so a caller still has to
// handle a null row.
int32_t CWorldMapCfgTable::GetMapIDByRandMonsterMaxLevel(int32_t nTopLevel) const {
    for (const auto& pair : m_lst)
        if (pair->m_nRandMonsterMaxLevel == nTopLevel) return pair->m_nMapId;
    return 3;
}

// A limit of zero or below counts as no limit.
std::vector<int32_t> CWorldMapCfgTable::GetResetTimeMap() const {
    std::vector<int32_t> maps;
    for (const auto& pair : m_lst)
        if (pair->m_nOnceDayLimitCount > 0) maps.push_back(pair->m_nMapId);
    return maps;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CWorldMapCfgTable>();

}  // namespace tolvane
