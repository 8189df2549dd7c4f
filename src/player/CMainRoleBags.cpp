// The main role's bags by kind, the server's item pushes, moves between
// bags, temporary items, restore slots and equipment strengthening. Kept
// apart from the item-table side (CMainRoleItems.cpp): the bag kinds and
// the item table's kinds share an enumerator name.

#include <algorithm>

#include "character/ItemDataInfo.h"
#include "character/LogicCommon.h"
#include "messages/ItemRecords.h"
#include "messages/MainRoleMessages.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CSuitEquipTable.h"

namespace tolvane {

namespace {

constexpr int32_t kExQuality = 6;  // equipment of this quality has the higher strengthening ceiling

}  // namespace

CPack* CMainRole::GetBagByType(ePackType pPackType) {
    switch (pPackType) {
        case ePackType::eType_Pack: return GetBag();
        case ePackType::eType_Spoil: return GetCangkuBag();
        case ePackType::eType_Shop: return GetShopBag();
        case ePackType::eType_Market: return GetMarketBag();
        default: return nullptr;
    }
}

bool CMainRole::IsMarketType(ePackType pPackType) { return pPackType == ePackType::eType_Market; }
bool CMainRole::IsShopType(ePackType pPackType) { return pPackType == ePackType::eType_Shop; }
bool CMainRole::IsMainType(ePackType pPackType) { return pPackType == ePackType::eType_Pack; }

// ---- server pushes and moves ---------------------------------------------------

void CMainRole::AddServerItem(const S_CharItem* pItem, ePackType pPackType, bool bShowTips) {
    if (!pItem) return;
    auto item = std::make_shared<CCharItem>();
    item->SetServerData(*pItem);
    const CPack* bag = GetBagByType(pPackType);
    if (!bag) return;
    // The server sends the total; what the bag takes is the difference. For
    // a stackable item it joins the first fitting stack of the id and
    // quality, so the id's total ends where the server says.
    if (const CPack::ItemPtr held = bag->GetItemByOnlyeID(item->nOnlyInt()))
        item->SetItemCount(item->GetItemCount() - held->GetItemCount());
    AddItem(item, item->GetItemCount(), pPackType, bShowTips, false, true, item->GetQuality());
}

bool CMainRole::MoveItemToBag(int64_t lOnlyID, ePackType pSrcPackType, ePackType pDesPackType) {
    CPack* src = GetBagByType(pSrcPackType);
    CPack* des = GetBagByType(pDesPackType);
    const CPack::ItemPtr item = src ? src->GetItemByOnlyeID(lOnlyID) : nullptr;
    if (!item || !des || !des->CanAddItem()) return false;
    src->PopItemByOnlyID(lOnlyID, true);
    if (des->PushItem(item, true, false, false, false, false) != ePR_Done) {
        // The push can refuse what CanAddItem let through (a duplicate
        // only-id, a warehouse at its push limit). The entry goes back: the
        // bag reuses the slot just freed, so it keeps its place too.
        src->InitBag(item);
        return false;
    }
    if (IsMainType(pDesPackType) && !item->GetIsMoney()) LogicCommon::Instance().UpdateItemPrice(item.get());
    return true;
}

// ---- marks, temporary items and restore slots ----------------------------------

bool CMainRole::IsNewAddItem(int64_t lOnlyID) const {
    return std::find(m_lstAddNewItem.begin(), m_lstAddNewItem.end(), lOnlyID) != m_lstAddNewItem.end();
}

void CMainRole::RemoveNewAddItem(int64_t lOnlyID) {
    const auto it = std::find(m_lstAddNewItem.begin(), m_lstAddNewItem.end(), lOnlyID);
    if (it != m_lstAddNewItem.end()) m_lstAddNewItem.erase(it);
}

void CMainRole::ClearSpoilPack(bool bAddToStore) {
    for (const CPack::ItemPtr& item : m_cItemBag->GetPackItems()) {
        if (!item->IsTempItem()) continue;
        if (bAddToStore) item->IsTempItem(false);
        else m_cItemBag->PopItemByOnlyID(item->nOnlyInt());
    }
}

void CMainRole::ClearSpoilPack_Server(const std::vector<int64_t>* nDelItemOnlyID) {
    if (nDelItemOnlyID) {
        for (int64_t lOnlyID : *nDelItemOnlyID)
            if (lOnlyID > 0) m_cItemBag->PopItemByOnlyID(lOnlyID);
    }
    ClearSpoilPack(true);
}

void CMainRole::AddRestoreItem(int32_t nItemID, int32_t nIndex) { m_pItemInfo->AddRestoreItem(nItemID, nIndex); }
void CMainRole::RemoveRestoreItemByID(int32_t nItemID) { m_pItemInfo->RemoveRestoreItemByID(nItemID); }
void CMainRole::RemoveRestoreItemByIndex(int32_t nIndex) { m_pItemInfo->RemoveRestoreItemByIndex(nIndex); }
int32_t CMainRole::GetCanAddRestoreItemIndex() { return m_pItemInfo->GetCanAddRestoreItemIndex(); }
int32_t CMainRole::GetRestoreItemID(int32_t nIndex) { return m_pItemInfo->GetRestoreItem(nIndex); }
bool CMainRole::IsRestoreItem(int32_t nItemID) { return m_pItemInfo->IsRestoreItem(nItemID); }
int32_t CMainRole::GetRestoreIndex(int32_t nItemID) { return m_pItemInfo->GetRestoreIndex(nItemID); }

CPack::ItemPtr CMainRole::GetRestoreItem(int32_t nIndex) {
    return m_cItemBag->GetItemByItemID(m_pItemInfo->GetRestoreItem(nIndex));
}

// ---- equipment -----------------------------------------------------------------

void CMainRole::SetEquipItemIntensify(CCharItem* pItem, int32_t nQiangHuaLevel) {
    if (!pItem) return;
    const SEquipIntensify& limits = CommonXML::Instance().m_sEquipIntensify;
    const int32_t nMaxLevel = pItem->GetQuality() == kExQuality ? limits.nMaxLevelEx : limits.nMaxLevel;
    if (nQiangHuaLevel > nMaxLevel) {
        // Only the level is capped: properties and price stay as they were.
        pItem->SetQiangHuaLevel(nMaxLevel);
        return;
    }
    pItem->SetQiangHuaLevel(nQiangHuaLevel);
    const int32_t nQuality = pItem->GetQuality();
    const CEquipTable* equips = CEquipTable::Instance();
    const CSuitEquipTable* suits = CSuitEquipTable::Instance();
    const CEquipPair* equip = pItem->GetSuitID() < 1 && equips ? equips->GetEquipPair(pItem->GetItemID()) : nullptr;
    const CSuitEquipPair* suit = pItem->GetSuitID() >= 1 && suits
                                     ? suits->GetSuitEquipPairByLevel(pItem->GetItemID(), pItem->GetLevel())
                                     : nullptr;
    const bool bMade = pItem->IsMakeEquip();
    for (int32_t i = 0; i < pItem->GetBaseProCount(); ++i) {
        CItemProperty* pro = pItem->GetBaseProByIndex(i);
        int32_t nValue = 0;
        if (equip)
            nValue = bMade ? CCharItem::GetItemBaseProValue(pro, nQiangHuaLevel)
                           : equip->GetBaseValue(i, nQuality, nQiangHuaLevel);
        else if (suit) nValue = suit->GetBaseValue(i, nQuality, nQiangHuaLevel);
        else continue;
        pro->OpeProValue(nValue, static_cast<int32_t>(EScriptKeyWord::SKW_SET));
    }
    LogicCommon::Instance().UpdateItemPrice(pItem);
}

}  // namespace tolvane
