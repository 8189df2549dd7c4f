// The main role's shop counts: what NPC merchants have left of their stock,
// the box shops the server creates per NPC, what the arena shop sold and
// which day, week and month gifts were taken. The counts live in the other
// and master blocks of the character data; the stocks in the NPC table.

#include <algorithm>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "player/CMainRole.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

// These are the values expected as the type argument of SetGiftID and IsHaveByGift. Any other
// value selects no list.
enum eGiftType : int32_t {
    eGiftType_Day = 1,
    eGiftType_Week = 2,
    eGiftType_Month = 3,
};

// An id of zero or less, a missing table and an unknown NPC all give null.
const CNpcPair* NpcRow(int32_t nNpcID) {
    if (nNpcID <= 0) return nullptr;
    const CNpcTable* table = CNpcTable::Instance();
    return table ? table->GetNpcPair(nNpcID) : nullptr;
}

// The result points into the row's own list, so it lives no longer than the row. If an item is
// listed twice, the first entry is the one found.
const CNpcShopInfo* Ware(const CNpcPair& row, int32_t nItemID) {
    const auto it = std::find_if(row.m_lstShopInfo.begin(), row.m_lstShopInfo.end(),
                                 [&](const CNpcShopInfo& ware) { return ware.m_nItemID == nItemID; });
    return it == row.m_lstShopInfo.end() ? nullptr : &*it;
}

// What a stock has left once the sold count is taken off: a count sold past
// the stock (the table shrank, or the server sold more) shows as nothing
// left, never as a negative stock.
int32_t Left(int32_t nStock, int32_t nSold) {
    // The subtraction runs in 64 bits because a negative sold count could push the result past the
    // 32-bit range; the cap then brings it back to INT32_MAX. A stock of 5 with 8 sold gives -3
    // and shows as 0.
    const int64_t left = static_cast<int64_t>(nStock) - nSold;
    return left < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

// The pointer leads to the list inside the master block, so a caller that writes through it
// changes the stored data.
std::vector<int32_t>* GiftList(MasterDataInfo& master, int32_t nType) {
    switch (nType) {
        case eGiftType_Day: return &master.m_lstDayGift;
        case eGiftType_Week: return &master.m_lstWeekGift;
        case eGiftType_Month: return &master.m_lstMonthGift;
        default: return nullptr;
    }
}

}  // namespace

// ---- NPC shops -----------------------------------------------------------------

int32_t CMainRole::GetSellItemCount(const DictionaryView<int32_t, std::shared_ptr<CNpcShopDataInfo>>& map,
                                    int32_t nNpcID, int32_t nItemID) {
    // Both a missing entry and an entry holding a null shop count as 0. The same lookup serves
    // both kinds of shop: for NPC shops the number is what was sold, for box shops it is what the
    // box holds.
    const auto* shop = map.Find(nNpcID);
    return shop && *shop ? (*shop)->GetItemCount(nItemID) : 0;
}

std::optional<std::vector<CNpcShopInfo>> CMainRole::GetNpcShopInfo(int32_t nNpcID) {
    const CNpcPair* row = NpcRow(nNpcID);
    // No value means the NPC is unknown. An empty list means the NPC exists but has no wares or
    // the other block is missing.
    if (!row) return std::nullopt;
    std::vector<CNpcShopInfo> list;
    const OtherDataInfo* other = GetCharInfo().m_otherinfo;
    if (!other) return list;
    list.reserve(row->m_lstShopInfo.size());
    for (const CNpcShopInfo& ware : row->m_lstShopInfo) {
        // The count is changed on a copy so that the shared table row keeps its full stock.
        CNpcShopInfo copy = ware;
        // With a stock of 10 and 4 sold, the copy shows 6.
        copy.m_nCount = Left(ware.m_nCount, GetSellItemCount(other->GetNpcShopInfo(), nNpcID, ware.m_nItemID));
        list.push_back(copy);
    }
    return list;
}

int32_t CMainRole::GetNpcShopItemCount(int32_t nNpcID, int32_t nItemID) {
    const std::optional<CNpcShopInfo> ware = GetNpcShopItemByID(nNpcID, nItemID);
    // An unknown NPC or ware reads as 0, just like a sold out one. GetNpcShopItemByID tells the
    // two apart.
    return ware ? ware->m_nCount : 0;
}

std::optional<CNpcShopInfo> CMainRole::GetNpcShopItemByID(int32_t nNpcID, int32_t nItemID) {
    const OtherDataInfo* other = GetCharInfo().m_otherinfo;
    const CNpcPair* row = NpcRow(nNpcID);
    // A ware is looked up only when the other block exists, so once the next test has passed,
    // other can be used without a check of its own.
    const CNpcShopInfo* ware = other && row ? Ware(*row, nItemID) : nullptr;
    if (!ware) return std::nullopt;
    CNpcShopInfo copy = *ware;
    copy.m_nCount = Left(ware->m_nCount, GetSellItemCount(other->GetNpcShopInfo(), nNpcID, nItemID));
    return copy;
}

bool CMainRole::AddNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount) {
    OtherDataInfo* other = GetCharInfo().m_otherinfo;
    return other && other->AddNpcShopCount(nNpcID, nItemID, nCount);
}

void CMainRole::SetNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount) {
    if (OtherDataInfo* other = GetCharInfo().m_otherinfo) other->SetNpcShopCount(nNpcID, nItemID, nCount);
}

bool CMainRole::ResetNpcShop() {
    OtherDataInfo* other = GetCharInfo().m_otherinfo;
    if (!other) return false;
    other->ClearNpcShop();
    // Clearing the sold counts changes what each shop has left, so the interface is asked to
    // refresh. Without the other block nothing changed and no refresh is asked for.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    return true;
}

// ---- box shops -----------------------------------------------------------------

void CMainRole::AddBoxShop(int32_t nNpcID) {
    const CNpcPair* row = NpcRow(nNpcID);
    const CNpcOperateTable* operations = CNpcOperateTable::Instance();
    if (!row || !operations) return;
    for (const CNpcEventInfo& event : row->m_lstOpeID) {
        // An NPC's event list mixes kinds; only operate events with a positive id can lead to a
        // box.
        if (event.m_eType != eEventType_Operate || event.m_nID <= 0) continue;
        const CNpcOperatePair* operation = operations->GetNpcOperatePair(event.m_nID);
        if (!operation ||
            CNpcOperateTable::GetOperateType(operation->m_strOperateType) != CNpcOperateTable::eOperateType_Box)
            continue;
        // Only the first box operation counts: an NPC has one box shop.
        const OtherDataInfo* other = GetCharInfo().m_otherinfo;
        // The shop is only requested here, and the server creates it. The request needs wares in
        // the operation, a loaded other block and no box shop for this NPC yet.
        if (!operation->m_lstShopInfo.empty() && other && !other->HasBoxShop(nNpcID))
            LogicCommonNet::Instance().ReqCreateBoxShop(nNpcID);
        // The search ends here even when no request was sent, so a first box operation without
        // wares is not replaced by a later one.
        return;
    }
}

std::optional<std::vector<CNpcShopInfo>> CMainRole::GetBoxShopInfo(int32_t nNpcID) {
    const OtherDataInfo* other = GetCharInfo().m_otherinfo;
    // Unlike GetNpcShopInfo, a missing other block also gives no value here, not an empty list.
    if (!NpcRow(nNpcID) || !other) return std::nullopt;
    std::vector<CNpcShopInfo> list;
    const auto* shop = other->GetBoxShopInfo().Find(nNpcID);
    // An empty list stands for an NPC that has no box shop yet.
    if (!shop || !*shop) return list;
    for (const auto& [nItemID, count] : (*shop)->GetItemList()) {
        // Only the item id and the count are filled in; the other fields keep what a new
        // CNpcShopInfo starts with.
        CNpcShopInfo entry;
        entry.m_nItemID = nItemID;
        entry.m_nCount = static_cast<int32_t>(count.GetData());
        list.push_back(entry);
    }
    return list;
}

bool CMainRole::RemoveBoxShopItem(int32_t nNpcID, int32_t nItemID, int32_t nCount) {
    if (OtherDataInfo* other = GetCharInfo().m_otherinfo) other->RemoveBoxShopItem(nNpcID, nItemID, nCount);
    return false;
}

int32_t CMainRole::GetBoxShopItemCount(int32_t nNpcID, int32_t nItemID) {
    const OtherDataInfo* other = GetCharInfo().m_otherinfo;
    // The stored number is already what the box holds, so no stock is subtracted as it is for NPC
    // shops.
    return other ? GetSellItemCount(other->GetBoxShopInfo(), nNpcID, nItemID) : 0;
}

// ---- arena shop ----------------------------------------------------------------

int32_t CMainRole::GetAreneShopBuyCount(int32_t nShopID) {
    const MasterDataInfo* master = GetCharInfo().m_masterinfo;
    return master ? master->GetArenaBuyCount(nShopID) : 0;
}

void CMainRole::SetArenaBuyCount(int32_t nShopID, int32_t nBuyCount) {
    if (MasterDataInfo* master = GetCharInfo().m_masterinfo) master->SetArenaBuyCount(nShopID, nBuyCount);
}

void CMainRole::ClearArenaBuyCount() {
    // This drops the counts of every arena shop at once.
    if (MasterDataInfo* master = GetCharInfo().m_masterinfo) master->m_mapArenaShop.Clear();
}

// ---- gift lists ----------------------------------------------------------------

void CMainRole::SetGiftID(int32_t nType, const std::vector<int32_t>& lstTempGift) {
    MasterDataInfo* master = GetCharInfo().m_masterinfo;
    std::vector<int32_t>* list = master ? GiftList(*master, nType) : nullptr;
    // An unknown type or a missing master block leaves the stored lists as they were.
    if (!list) return;
    // The new ids replace the old list instead of joining it, so an empty input empties it. The
    // input must not be the stored list itself, since it is cleared before the copy.
    list->clear();
    // Ids of zero or less are left out: 5, 0, 7 is stored as 5, 7.
    for (int32_t nGiftID : lstTempGift)
        if (nGiftID > 0) list->push_back(nGiftID);
}

bool CMainRole::IsHaveByGift(int32_t type, int32_t nGiftID) {
    MasterDataInfo* master = GetCharInfo().m_masterinfo;
    const std::vector<int32_t>* list = master ? GiftList(*master, type) : nullptr;
    // An id of zero or less is never reported as taken, in line with what SetGiftID stores.
    return list && nGiftID > 0 && std::find(list->begin(), list->end(), nGiftID) != list->end();
}

}  // namespace tolvane
