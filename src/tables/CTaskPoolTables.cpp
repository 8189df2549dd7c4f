/*
 * Defines the columns, key dictionaries and cell parsing of three task tables: the task pool, the
 * reward tasks and the score gifts. In each, a parser attached to the reward cell turns its text
 * into numbers. The pool table also files its daily and main tasks by child type while loading,
 * using the key dictionaries to resolve the type texts. The three reward parsers treat their cells
 * differently, so they are not interchangeable.
 */
#include "tables/CTaskPoolTables.h"

#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Appends the row to the list of its child type, creating the list for the first one. Rows thus
// stay in the order they were filed, and the index refers to them without owning them.
void File(CTaskPoolExTable::Index& index, eTaskPoolEx_TaskChildType eChildType, CTaskPoolExPair& pair) {
    if (auto* rows = index.Find(eChildType)) {
        rows->push_back(&pair);
        return;
    }
    index.Add(eChildType, {&pair});
}

}  // namespace

// ---- task pool ---------------------------------------------------------------

CEnumKeys& CTaskPoolExTable::TaskTypeKeys() {
    using T = eTaskPoolEx_TaskTypeScope;
    // Achievement is entered as an unkeyed member, unlike the two types before it, and LoadPair
    // files no row under it.
    static CEnumKeys keys("eTaskType_", T::eTaskType_Max,
                          {{T::eTaskType_Main, "Main"},
                           {T::eTaskType_Day, "Day"},
                           EnumMember::Unkeyed(T::eTaskType_Achievement, "Achievement")});
    return keys;
}

CEnumKeys& CTaskPoolExTable::TaskChildTypeKeys() {
    // The names carry no explicit values, so their position is what ties them to
    // eTaskPoolEx_TaskChildType; reordering or inserting one must go along with the same change
    // there.
    static CEnumKeys keys("eTaskChildType_",
                          {"Battle", "Sign", "WuLiang", "MainLevel", "TongTianTa", "XuanShang", "MakeEquip", "ZhaoMu",
                           "LianGong", "ShenMiShop", "HeroLvUp", "UseSliver", "LunJian", "LianWu", "TongTianTaEx"});
    return keys;
}

const std::vector<CTableColumn<CTaskPoolExPair>>& CTaskPoolExTable::Columns() {
    using C = CTableColumn<CTaskPoolExPair>;
    using P = CTaskPoolExPair;
    static const std::vector<C> columns{
        C::Int(eTas_ID, &P::m_nID),
        C::EnumKey(eTas_TaskType, &P::m_strTaskType, TaskTypeKeys()),
        C::Text(eTas_TypeName, &P::m_strTypeName),
        C::EnumKey(eTas_TaskChildType, &P::m_strTaskChildType, TaskChildTypeKeys()),
        C::Text(eTas_desc, &P::m_strdesc),
        C::Int(eTas_TaskValue, &P::m_nTaskValue),
        C::Int(eTas_NeedCount, &P::m_nNeedCount),
        C::Int(eTas_MapID, &P::m_nMapID),
        C::Text(eTas_reward, &P::m_strreward).Parsed(&P::InitData),
        C::Int(eTas_RewardValue, &P::m_nRewardValue),
        C::Int(eTas_MinLv, &P::m_nMinLv),
        C::Int(eTas_MaxLv, &P::m_nMaxLv),
        C::Int(eTas_NextTask, &P::m_nNextTask),
        C::Int(eTas_RewardTiLi, &P::m_nRewardTiLi),
    };
    return columns;
}

// A repeated item keeps its first count: 101 with 5 and again with 9 gives 5, where the materials
// of a suit item would add up to 14.
void CTaskPoolExPair::InitData() {
    CellOptions options;
    options.eRepeated = CellOptions::eRepeatedKey::KeepFirst;
    m_dicReward = TableCell::IntMap(m_strreward, options);
}

// Nothing is cached: the key text is resolved on each call, through the same GetTaskType that
// LoadPair files by, so both agree on which tasks are main ones.
bool CTaskPoolExPair::IsMainTask() const {
    return CTaskPoolExTable::GetTaskType(m_strTaskType) == eTaskPoolEx_TaskTypeScope::eTaskType_Main;
}

void CTaskPoolExTable::LoadPair(CTaskPoolExPair& pair) {
    // The child type is read before the type, so an unknown key of each is
    // logged in that order.
    const eTaskPoolEx_TaskChildType eChildType = GetTaskChildType(pair.m_strTaskChildType);
    // A row of any other type goes into neither index. The child type isn't checked here, so a
    // daily or main row is filed under whatever value its lookup gave.
    switch (GetTaskType(pair.m_strTaskType)) {
        case eTaskPoolEx_TaskTypeScope::eTaskType_Day: File(m_lstDayTaskPair, eChildType, pair); break;
        case eTaskPoolEx_TaskTypeScope::eTaskType_Main: File(m_lstMainTaskPair, eChildType, pair); break;
        default: break;
    }
}

// ---- reward tasks --------------------------------------------------------------

CEnumKeys& CTaskPoolNewTable::TaskTypeKeys() {
    // These keys share the prefix of the pool's task types but form a separate dictionary; a type
    // text of one table must not be looked up in the other.
    static CEnumKeys keys("eTaskType_", {"Monster", "Collect", "Item"});
    return keys;
}

const std::vector<CTableColumn<CTaskPoolNewPair>>& CTaskPoolNewTable::Columns() {
    using C = CTableColumn<CTaskPoolNewPair>;
    using P = CTaskPoolNewPair;
    static const std::vector<C> columns{
        C::Int(eTas_ID, &P::m_nID),
        C::EnumKey(eTas_TaskType, &P::m_strTaskType, TaskTypeKeys()),
        C::Text(eTas_desc, &P::m_strdesc),
        C::Int(eTas_MinLv, &P::m_nMinLv),
        C::Int(eTas_MaxLv, &P::m_nMaxLv),
        C::Int(eTas_StartMapID, &P::m_nStartMapID),
        C::Int(eTas_EndMapID, &P::m_nEndMapID),
        C::Int(eTas_TargetID, &P::m_nTargetID),
        C::Int(eTas_TargetCount, &P::m_nTargetCount),
        C::Text(eTas_reward, &P::m_strreward).Parsed(&P::InitData),
    };
    return columns;
}

// Kept as a list of records rather than a map, so an item named twice stays as two entries until
// GetRewardItem adds them up.
void CTaskPoolNewPair::InitData() {
    m_lstReward = TableCell::Records<FullExplore>(m_strreward, {}, &FullExplore::nItemID, &FullExplore::nCnt);
}

// Builds a new map on each call, leaving m_lstReward as it is. Entries of item 7 with 3, item 0
// with 5 and item 7 with 2 give the single sum 7 with 5.
DictionaryView<int32_t, int32_t> CTaskPoolNewPair::GetRewardItem() const {
    DictionaryView<int32_t, int32_t> sums;
    for (const FullExplore& item : m_lstReward) {
        // Skips entries without a positive item id and count, so they neither create an item nor
        // lower a sum.
        if (item.nItemID < 1 || item.nCnt < 1) continue;
        // Find gives a pointer to the stored sum, which is updated in place. The addition is done
        // unsigned because signed overflow is undefined behaviour; a sum beyond the int32_t range
        // wraps around instead.
        if (int32_t* sum = sums.Find(item.nItemID))
            *sum = static_cast<int32_t>(static_cast<uint32_t>(*sum) + static_cast<uint32_t>(item.nCnt));
        else sums.Add(item.nItemID, item.nCnt);
    }
    return sums;
}

// ---- task score gifts ------------------------------------------------------------

const std::vector<CTableColumn<CTaskScoreGiftPair>>& CTaskScoreGiftTable::Columns() {
    using C = CTableColumn<CTaskScoreGiftPair>;
    using P = CTaskScoreGiftPair;
    static const std::vector<C> columns{
        C::Int(eTas_ID, &P::m_nID),
        C::Int(eTas_NeedScore, &P::m_nNeedScore),
        C::Text(eTas_Reward, &P::m_strReward).Parsed(&P::InitData),
    };
    return columns;
}

// Expects a single item and count, not a list. If the text yields no pair, both fields keep the
// values they had.
void CTaskScoreGiftPair::InitData() {
    if (const auto reward = TableCell::Pair(m_strReward)) {
        m_nItemID = reward->first;
        m_nItemCount = reward->second;
    }
}

// Each table needs its own instantiation here; a table added to this group needs another line.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CTaskPoolExTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CTaskPoolNewTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CTaskScoreGiftTable>();

}  // namespace tolvane
