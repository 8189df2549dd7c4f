/*
 * Defines the columns of the fund, gift and sign-in tables and the work done on a fund or gift row
 * once its cells are read. LoadPair first has InitData turn the item texts into FullExplore
 * entries, then files a pointer to the row under its recharge pack or gift type. Those groups do
 * not own the rows, so ClearData empties them before the rows go. Sign-in rows are plain cells and
 * need no such step.
 */
#include "tables/CFundGiftSigninTables.h"

#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Pieces of an item id and a count; a piece of another field count is
// skipped, a part that is no number ends the load.
std::vector<FullExplore> ItemList(const std::string& text) {
    // The member pointers set the order of the parts: in 1001*5 the item id is 1001 and the count
    // 5.
    return TableCell::Records<FullExplore>(text, {}, &FullExplore::nItemID, &FullExplore::nCnt);
}

}  // namespace

void CFundPair::InitData() {
    // An empty text, or one that Pair does not accept, leaves m_pFreeReward at the value it had,
    // which for a new row is the FullExplore default.
    if (!m_strFreeRewardItem.empty()) {
        if (const auto reward = TableCell::Pair(m_strFreeRewardItem)) {
            m_pFreeReward.nItemID = reward->first;
            m_pFreeReward.nCnt = reward->second;
        }
    }
    m_lstReward = ItemList(m_strRewardItem);
}

void CFundTable::SetFund(CFundPair* pair) {
    if (!pair) return;
    // Rows with pack ids 7, 9, 7 end as group 7 with two steps and group 9 with one. The push_back
    // goes through the pointer Find returns, so it changes the stored group and not a copy.
    if (auto* group = m_dicFund.Find(pair->m_nDiamondID)) {
        group->push_back(pair);
        return;
    }
    m_dicFund.Add(pair->m_nDiamondID, {pair});
}

const std::vector<CTableColumn<CFundPair>>& CFundTable::Columns() {
    using C = CTableColumn<CFundPair>;
    using P = CFundPair;
    // The item texts carry no parser here because LoadPair runs InitData on the row.
    static const std::vector<C> columns{
        C::Int(eFun_ID, &P::m_nID),
        C::Int(eFun_FundLevel, &P::m_nFundLevel),
        C::Int(eFun_DiamondID, &P::m_nDiamondID),
        C::Int(eFun_Sliver, &P::m_nSliver),
        C::Int(eFun_Level, &P::m_nLevel),
        C::Int(eFun_NeedQuestID, &P::m_nNeedQuestID),
        C::Int(eFun_FinishQuestID, &P::m_nFinishQuestID),
        C::Text(eFun_FreeRewardItem, &P::m_strFreeRewardItem),
        C::Text(eFun_RewardItem, &P::m_strRewardItem),
        C::Int(eFun_FreeFinishQuest, &P::m_nFreeFinishQuest),
    };
    return columns;
}

void CGiftPair::InitData() { m_lstRewardItem = ItemList(m_strRewardItem); }

// Builds a new map on each call from the parsed list, so InitData must have run. Entries
// 5*2|6*1|5*3 give 5 -> 5 and 6 -> 1.
DictionaryView<int32_t, int32_t> CGiftPair::GetRewadItem() const {
    DictionaryView<int32_t, int32_t> sums;
    for (const FullExplore& item : m_lstRewardItem) {
        if (item.nItemID < 1 || item.nCnt < 1) continue;
        // The sum is made in unsigned arithmetic because signed overflow is undefined. A total
        // past 2147483647 wraps to a negative number instead.
        if (int32_t* sum = sums.Find(item.nItemID))
            *sum = static_cast<int32_t>(static_cast<uint32_t>(*sum) + static_cast<uint32_t>(item.nCnt));
        else sums.Add(item.nItemID, item.nCnt);
    }
    return sums;
}

CEnumKeys& CGiftTable::GiftTypeKeys() {
    using T = eGift_GiftTypeScope;
    // One shared object, built on first use: the gift-type column and GetGiftType both go through
    // it, so they work with the same set of keys.
    static CEnumKeys keys("eGiftType_", T::eGiftType_Max,
                          {{T::eGiftType_Day, "Day"}, {T::eGiftType_Week, "Week"}, {T::eGiftType_Month, "Month"}});
    return keys;
}

const std::vector<CTableColumn<CGiftPair>>& CGiftTable::Columns() {
    using C = CTableColumn<CGiftPair>;
    using P = CGiftPair;
    static const std::vector<C> columns{
        C::Int(eGif_ID, &P::m_nID),
        C::Text(eGif_Name, &P::m_strName),
        C::EnumKey(eGif_GiftType, &P::m_strGiftType, GiftTypeKeys()),
        C::Int(eGif_Price, &P::m_nPrice),
        C::Text(eGif_Icon, &P::m_strIcon),
        C::Text(eGif_RewardItem, &P::m_strRewardItem),
    };
    return columns;
}

void CGiftTable::LoadPair(CGiftPair& pair) {
    pair.InitData();
    // There is no filter on the type, so gifts with an empty or unknown key are grouped too, under
    // 0, and GetGiftListByType(0) returns them.
    const int32_t type = GetGiftType(pair.m_strGiftType);
    if (auto* group = m_dicGiftList.Find(type)) {
        group->push_back(&pair);
        return;
    }
    m_dicGiftList.Add(type, {&pair});
}

const std::vector<CTableColumn<CSigninPair>>& CSigninTable::Columns() {
    using C = CTableColumn<CSigninPair>;
    using P = CSigninPair;
    static const std::vector<C> columns{
        C::Int(eSig_ID, &P::m_nID),
        C::Text(eSig_Desc, &P::m_strDesc),
        C::Bool(eSig_IsRewardHero, &P::m_bIsRewardHero),
        C::Int(eSig_RewardItemID, &P::m_nRewardItemID),
        C::Int(eSig_RewardItemCount, &P::m_nRewardItemCount),
        C::Int(eSig_Quality, &P::m_nQuality),
        C::Text(eSig_IconBg, &P::m_strIconBg),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CFundTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CGiftTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSigninTable>();

}  // namespace tolvane
