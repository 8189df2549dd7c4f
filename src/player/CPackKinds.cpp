// The rules that depend on the bag's kind, and the server's bag record.
// Kept apart from the item-table side of the bag: the two kind lists share
// an enumerator name.

#include "character/LogicCommon.h"
#include "frame/GameMain.h"
#include "messages/ItemRecords.h"
#include "player/CMainRole.h"
#include "player/CPack.h"

namespace tolvane {

// Limits what PushItem may fill, which is not the same question as Capacity: kinds for which
// Capacity has no rule still get 300 here.
int32_t CPack::PushLimit(bool bTaskOrSys) const {
    switch (m_eCurPackType) {
        case ePackType::eType_Market: return kMarketBagMax;
        case ePackType::eType_Pack: {
            const int32_t capacity = LogicCommon::Instance().GetBagCount();
            // With a bag count of 100, a task item or system push is accepted until 120 entries
            // are held.
            return bTaskOrSys ? capacity + kTaskItemExtra : capacity;
        }
        default: return kCommonBagMax;
    }
}

int32_t CPack::Capacity() const {
    switch (m_eCurPackType) {
        case ePackType::eType_Pack: return LogicCommon::Instance().GetBagCount();
        case ePackType::eType_Spoil: return LogicCommon::Instance().GetSpoilBagCount();
        case ePackType::eType_Shop:
        case ePackType::eType_SpoilExp: return kCommonBagMax;
        case ePackType::eType_Market: return kMarketBagMax;
        // CanAddItem reads -1 as no room and GetNullBagCount as 0 free entries.
        default: return -1;
    }
}

CPack::ItemPtr CPack::GetItemByItemID(int32_t itemid, ePackType eType) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return nullptr;
    CPack* bag = nullptr;
    // Only the main-bag route asks for a table row first; the other kinds go straight to their
    // bag.
    if (eType == ePackType::eType_Max) {
        if (!HasItemRow(itemid)) return nullptr;
        bag = role->GetBag();
    } else {
        bag = role->GetBagByType(eType);
    }
    return bag ? bag->GetItemByItemID(itemid) : nullptr;
}

bool CPack::IsMarket() const { return m_eCurPackType == ePackType::eType_Market; }

void CPack::SetServerData(const S_Pack& info) {
    // The record decides the kind as well as the content, so the limits of this bag may change
    // with it.
    m_eCurPackType = info.eCurPackType;
    m_dicPackItem.Clear();
    for (const auto& entry : info.dicPackItem) {
        auto item = std::make_shared<CCharItem>();
        item->SetServerData(entry.Value);
        // Entries go under the record's key, in the record's order, without limit checks or
        // stacking.
        m_dicPackItem.Add(entry.Key, std::move(item));
    }
}

}  // namespace tolvane
