// The main role's item operations that read the item table: adding by id or
// instance, removing, counting and the free-slot checks. The currency items
// never enter a bag: they go to the character attributes.

#include <cstdint>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/MainRoleMessages.h"
#include "player/CMainRole.h"
#include "player/CoinItems.h"
#include "player/GameHeroMgr.h"
#include "player/MainRoleTexts.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

constexpr int32_t kMarketPriceMul = 4;

void ShowPackIsFull() { MessageTipsLogic::ShowTips(RoleText(eRoleText::PackIsFull)); }

}  // namespace

bool CMainRole::ItemRowName(int32_t nItemID, std::string& strName) {
    const CItemPair* row = ItemRow(nItemID);
    if (row) strName = row->GetItemName();
    return row != nullptr;
}

bool CMainRole::IsCurrencyItem(int32_t nItemID) {
    const CommonXML& common = CommonXML::Instance();
    return IsCoinID(nItemID) || common.IsSecretMoneyID(nItemID) || common.IsFateMoneyID(nItemID);
}

bool CMainRole::CanAddToBag(uint16_t ustItemID, int32_t ustItemCnt) const {
    (void)ustItemCnt;
    return !IsCurrencyItem(ustItemID);
}

// ---- adding and removing ---------------------------------------------------------

int64_t CMainRole::AddItemByID(uint16_t ustItemID, int32_t ustItemCnt, ePackType pPackType, bool bShowTips,
                               int32_t nMaxQuality, bool bTempItem, const std::vector<int32_t>* lstSpeMaterialIDs,
                               bool bNpcShop) {
    if (!ItemRow(ustItemID)) return -1;
    const bool bMarket = IsMarketType(pPackType);
    if (!bMarket && IsCurrencyItem(ustItemID)) {
        AddMaterial(ustItemID, ustItemCnt, bShowTips);
        return -1;
    }
    const CPack::ItemPtr item =
        LogicCommon::Instance().CreateItem(ustItemID, ustItemCnt, nMaxQuality, lstSpeMaterialIDs, bNpcShop);
    if (!item) {
        DebugCustom::LogError("createitem error,itemid= " + IntToString(ustItemID));
        return -1;
    }
    item->IsTempItem(bTempItem);
    // Market wares sell at four times the price; the product wraps like the
    // server's 32-bit arithmetic.
    if (bMarket)
        item->SetPrice(static_cast<int32_t>(static_cast<uint32_t>(item->GetPrice()) * uint32_t{kMarketPriceMul}));
    CPack* bag = GetBagByType(pPackType);
    if (!bag || bag->PushItem(item) != ePR_Done) return -1;
    LogicCommon::Instance().ShowGetItem(ustItemID, ustItemCnt, bShowTips && !IsShopType(pPackType), 0, 0);
    return item->nOnlyInt();
}

void CMainRole::AddItem(const CPack::ItemPtr& pItem, int32_t ustItemCnt, ePackType pPackType, bool bShowTips,
                        bool bEquip, bool bSys, int32_t nQuality) {
    if (!pItem || ustItemCnt == 0) return;
    if (!IsMarketType(pPackType) && IsCurrencyItem(pItem->GetItemID())) {
        AddMaterial(pItem->GetItemID(), ustItemCnt, bShowTips);
        return;
    }
    // The mark is kept even when the push below refuses the item.
    if (!IsNewAddItem(pItem->nOnlyInt())) m_lstAddNewItem.push_back(pItem->nOnlyInt());
    CPack* bag = GetBagByType(pPackType);
    if (!bag) return;
    const int32_t result = bag->PushItem(pItem, false, bEquip, false, false, bSys);
    if (result == ePR_Full) {
        // Equipping an item frees a slot; the hero unit then adds this one.
        m_pCurItemNoPush = pItem;
    } else if (result == ePR_Done) {
        LogicCommon::Instance().ShowGetItem(pItem->GetItemID(), ustItemCnt, bShowTips && !IsShopType(pPackType), 0,
                                            nQuality);
    }
}

void CMainRole::RemoveItem(uint16_t ustItemID, int32_t ustItemCnt, ePackType pPackType, bool bShowTips) {
    if (!IsMarketType(pPackType) && IsCurrencyItem(ustItemID)) {
        RemoveMaterial(ustItemID, ustItemCnt, bShowTips);
        return;
    }
    CPack* bag = GetBagByType(pPackType);
    if (!bag || bag->PopItemByID(ustItemID, static_cast<uint16_t>(ustItemCnt)) != ePR_Done) return;
    // Only the gambling plot tells the player what was lost; every other
    // removal is the player's own doing and shows nothing.
    if (MapPlotMgr::GetInstance().m_bDuBo)
        LogicCommon::Instance().ShowGetItem(ustItemID, -ustItemCnt, bShowTips && IsMainType(pPackType), 0, 0);
}

void CMainRole::RemoveItemByOnlyID(int64_t lOnlyID, int32_t ustItemCnt, ePackType pPackType) {
    (void)ustItemCnt;
    if (CPack* bag = GetBagByType(pPackType)) bag->PopItemByOnlyID(lOnlyID);
}

void CMainRole::RemoveMarketItem(int64_t lOnlyID) {
    if (CPack* bag = GetMarketBag()) bag->PopItemByOnlyID(lOnlyID);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void CMainRole::RemoveAll(ePackType pPackType) {
    if (CPack* bag = GetBagByType(pPackType)) bag->Clear();
}

void CMainRole::SetSpoilMaterial(int32_t nMatType, int32_t nValue, EScriptKeyWord eType, bool bShowTips) {
    if (nValue < 0) {
        DebugCustom::LogError("Error:SetSpoilMaterial < 0");
        return;
    }
    if (!ItemRow(nMatType)) return;
    if (eType == EScriptKeyWord::SKW_SETADD)
        AddItemByID(static_cast<uint16_t>(nMatType), nValue, ePackType::eType_Pack, bShowTips, 7, false);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// ---- counting and checking -------------------------------------------------------

int64_t CMainRole::GetItemCount(int32_t nItemID, bool bAll, bool bShow) {
    (void)bShow;
    if (!ItemRow(nItemID)) return 0;
    if (IsCoinID(nItemID)) return GetMaterial(nItemID, false);
    // The secret and the fate money live in attributes that only the
    // server's value pushes set; as items they count nothing.
    if (IsCurrencyItem(nItemID)) return 0;
    if (bAll) return GetItemAllCount(nItemID);
    return GetBag()->GetItemCount(static_cast<uint16_t>(nItemID));
}

int64_t CMainRole::GetItemAllCount(int32_t nItemID) {
    const auto ustItemID = static_cast<uint16_t>(nItemID);
    int64_t nCount = static_cast<int64_t>(GetBag()->GetItemCount(ustItemID)) + GetCangkuBag()->GetItemCount(ustItemID);
    // Equipment also counts what the hero units wear.
    if (const CItemPair* row = ItemRow(nItemID); row && row->IsEquip())
        nCount += GameHeroMgr::GetInstance().GetItemCount(nItemID);
    return nCount;
}

bool CMainRole::CheckItem(int32_t nID, int32_t nValue, ePackType pPackType, bool bShowTips) {
    if (!IsMarketType(pPackType) && IsCurrencyItem(nID)) return CheckMaterial(nID, nValue, bShowTips);
    const CPack* bag = GetBagByType(pPackType);
    const CItemPair* row = ItemRow(nID);
    if (!bag || !row) return false;
    const int64_t nHeld = bag->GetItemCount(static_cast<uint16_t>(nID));
    if (nHeld >= nValue) return true;
    if (IsMainType(pPackType) && bShowTips)
        MessageTipsLogic::ShowTips(
            FormatComposite("{0}{1}{2}", {RoleText(eRoleText::Missing), row->GetItemName(), nValue - nHeld}));
    return false;
}

bool CMainRole::HaveNullBagCount(int32_t nCount) {
    if (nCount < 1 || GetBag()->GetNullBagCount() >= nCount) return true;
    ShowPackIsFull();
    return false;
}

bool CMainRole::HaveNullBagCount(const DictionaryView<int32_t, int32_t>* dicReward) {
    if (!dicReward) return true;
    const int32_t nFree = GetBag()->GetNullBagCount();
    if (nFree >= dicReward->Count()) return true;
    int64_t nNeed = 0;
    for (const auto& entry : *dicReward) {
        const int32_t nItemID = entry.Key;
        if (IsCurrencyItem(nItemID)) continue;
        const CItemPair* row = ItemRow(nItemID);
        if (!row) continue;
        // What a partial stack of the id holds, and what it would then hold.
        const int64_t nHeld = GetBag()->GetItemCount(static_cast<uint16_t>(nItemID)) % CPack::kStackMax;
        const int64_t nJoined = entry.Value + nHeld;
        if (row->IsTaskItem() && nHeld < 1) continue;
        if (nJoined > CPack::kStackMax) nNeed += nJoined / CPack::kStackMax + (nJoined % CPack::kStackMax != 0 ? 1 : 0);
        else if (nHeld < 1 || row->IsExclusive()) nNeed += 1;
    }
    if (nFree >= nNeed) return true;
    ShowPackIsFull();
    return false;
}

}  // namespace tolvane
