/*
 * Describes how the rows of the achievement table and the achievement level table are read, and
 * searches the achievements by type or by counter. Each table lists its columns once, tying a cell
 * position to a field of the row; the reward cell is kept as text and also parsed into the row's
 * reward list. The two row types share one reward parser.
 */
#include "tables/CAchievementTables.h"

#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Appends one entry per record: "1001*5|1002*1" adds item 1001 with count 5, then item 1002 with
// count 1. Entries already in the list stay in front.
void AddRewardItems(std::vector<CAchRewardItem>& lstRewardItem, const std::string& strRewardItem) {
    for (const CAchRewardItem& item :
         TableCell::Records<CAchRewardItem>(strRewardItem, {}, &CAchRewardItem::nItemID, &CAchRewardItem::nItemCnt))
        lstRewardItem.push_back(item);
}

}  // namespace

void CAchievementPair::AddRewardItem(const std::string& strRewardItem) { AddRewardItems(lstRewardItem, strRewardItem); }
void CAchLevelPair::AddRewardItem(const std::string& strRewardItem) { AddRewardItems(lstRewardItem, strRewardItem); }

CEnumKeys& CAchievementTable::TypeKeys() {
    using T = eAchievement_TypeScope;
    // Built on the first call and shared by the type column and the type lookups. The level entry
    // has a third text because its key is written "Level" while the enum member ends in "level".
    static CEnumKeys keys("eType_", T::eType_Max,
                          {{T::eType_level, "level", "Level"},
                           {T::eType_WuLiang, "WuLiang"},
                           {T::eType_ZhaoMu, "ZhaoMu"},
                           {T::eType_GetSliver, "GetSliver"},
                           {T::eType_Trick, "Trick"},
                           {T::eType_Skill, "Skill"},
                           {T::eType_MakeEquip, "MakeEquip"},
                           {T::eType_Map, "Map"},
                           {T::eType_LunJian, "LunJian"},
                           {T::eType_TongTianTa, "TongTianTa"},
                           {T::eType_XiuWei, "XiuWei"},
                           {T::eType_ShopBuy, "ShopBuy"}});
    return keys;
}

const std::vector<CTableColumn<CAchievementPair>>& CAchievementTable::Columns() {
    using C = CTableColumn<CAchievementPair>;
    using P = CAchievementPair;
    // Each column is bound by its enum position, so a change in the file's column order has to be
    // made in eAchievementCSV_Enum.
    static const std::vector<C> columns{
        C::Int(eAch_ID, &P::m_nID),
        C::Text(eAch_Name, &P::m_strName),
        C::Text(eAch_NameES, &P::m_strNameES),
        C::Text(eAch_Desc, &P::m_strDesc),
        C::Text(eAch_DescES, &P::m_strDescES),
        C::EnumKey(eAch_Type, &P::m_strType, TypeKeys()),
        C::Int(eAch_RewardPoint, &P::m_nRewardPoint),
        C::Int(eAch_TaskID, &P::m_nTaskID),
        C::Int(eAch_Value, &P::m_nValue),
        C::Int(eAch_Value2, &P::m_nValue2),
        C::Text(eAch_Icon, &P::m_strIcon),
        C::Int(eAch_FinishTaskID, &P::m_nFinishTaskID),
        C::Text(eAch_RewardItemInfo, &P::m_strRewardItemInfo).Parsed([](P& pair, const std::string& text) {
            // Runs in addition to storing the text, so the row ends up with both
            // m_strRewardItemInfo and the parsed list.
            pair.AddRewardItem(text);
        }),
        C::Int(eAch_AddExp, &P::m_nAddExp),
    };
    return columns;
}

// Both values must match, since several rows may share a type. The table keeps ownership of the
// row returned; null means no match.
const CAchievementPair* CAchievementTable::GetPairByType(eAchievement_Type eType, int32_t nValue2) const {
    for (const auto& pair : m_lst)
        if (GetType(pair->m_strType) == eType && pair->m_nValue2 == nValue2) return pair.get();
    return nullptr;
}

// Compares the progress counter, not m_nFinishTaskID. If rows share a counter, the first in list
// order is returned.
const CAchievementPair* CAchievementTable::GetAchievementPairByTaskID(int32_t nTaskID) const {
    for (const auto& pair : m_lst)
        if (pair->m_nTaskID == nTaskID) return pair.get();
    return nullptr;
}

const std::vector<CTableColumn<CAchLevelPair>>& CAchLevelTable::Columns() {
    using C = CTableColumn<CAchLevelPair>;
    using P = CAchLevelPair;
    // The eAch_ names here are this class's own: eAch_RewardItemInfo is position 1, whereas in the
    // achievement table it is 12.
    static const std::vector<C> columns{
        C::Int(eAch_ID, &P::m_nID),
        C::Text(eAch_RewardItemInfo, &P::m_strRewardItemInfo).Parsed([](P& pair, const std::string& text) {
            pair.AddRewardItem(text);
        }),
        C::Int(eAch_NeedExp, &P::m_nNeedExp),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CAchLevelTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CAchievementTable>();

}  // namespace tolvane
