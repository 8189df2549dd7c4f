// The item operations of the common logic: making item instances, their
// quality, base properties and price, the display order of bag items and the
// bag capacities.

#include <algorithm>

#include "character/LogicCommon.h"
#include "core/CRandom.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CEquipQualityTable.h"
#include "tables/CEquipTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CSuitEquipTable.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

constexpr int32_t kBaseBagCount = 300;
constexpr int32_t kHighestQuality = 7;

const CItemPair* ItemRow(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

const CEquipPair* EquipRow(int32_t nItemID) {
    const CEquipTable* table = CEquipTable::Instance();
    return table ? table->GetEquipPair(nItemID) : nullptr;
}

// The base properties of types 1 to 13 of an equipment or suit row.
template <class Row>
void AppendBasePro(CCharItem& item, const Row& row) {
    for (int32_t i = 0; i < row.GetBaseProCount(); ++i) {
        int32_t nType = 0;
        int32_t nValue = 0;
        row.GetBasePro(i, nType, nValue);
        if (nType < 1 || nType > 13) continue;
        auto pro = std::make_unique<CItemProperty>();
        pro->SetPro(nType, row.GetBaseValue(i, item.GetQuality(), item.GetQiangHuaLevel()), 0);
        item.AddBasePro(std::move(pro));
    }
}

// Negative: left first; positive: right first; 0: equal.
int32_t ComItem(const CCharItem& l, const CCharItem& r) {
    const CItemPair* lRow = ItemRow(l.GetItemID());
    const CItemPair* rRow = ItemRow(r.GetItemID());
    if (!lRow || !rRow) return 0;
    const auto desc = [](int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); };
    const auto asc = [](int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); };
    const auto byCount = [&] { return desc(l.GetItemCount(), r.GetItemCount()); };
    const bool lEquip = lRow->IsEquip();
    const bool rEquip = rRow->IsEquip();
    if (lEquip != rEquip) return lEquip ? -1 : 1;
    if (lEquip) {
        if (int32_t c = desc(l.GetQuality(), r.GetQuality())) return c;
        if (int32_t c =
                asc(CItemTable::GetEquipType(lRow->m_strEquipType), CItemTable::GetEquipType(rRow->m_strEquipType)))
            return c;
        const bool lSuit = l.GetSuitID() > 0;
        const bool rSuit = r.GetSuitID() > 0;
        if (lSuit != rSuit) return lSuit ? -1 : 1;
        if (lSuit) {
            if (int32_t c = desc(l.GetLevel(), r.GetLevel())) return c;
        } else {
            const CEquipPair* lEq = EquipRow(l.GetItemID());
            const CEquipPair* rEq = EquipRow(r.GetItemID());
            if (!lEq || !rEq) return 0;
            if (int32_t c = desc(lEq->m_nlevel, rEq->m_nlevel)) return c;
        }
        if (int32_t c = desc(l.GetQiangHuaLevel(), r.GetQiangHuaLevel())) return c;
        return desc(l.GetItemID(), r.GetItemID());
    }
    const bool lBook = lRow->IsSkill();
    const bool rBook = rRow->IsSkill();
    if (lBook || rBook) {
        if (!lBook) return lRow->IsCustomSkill() ? -1 : 1;
        if (!rBook) return rRow->IsCustomSkill() ? 1 : -1;
        if (int32_t c = desc(l.GetQuality(), r.GetQuality())) return c;
        if (int32_t c = desc(l.GetItemID(), r.GetItemID())) return c;
        return byCount();
    }
    const bool lExchange = lRow->IsExChange();
    const bool rExchange = rRow->IsExChange();
    if (lExchange != rExchange) return lExchange ? 1 : -1;
    if (int32_t c = desc(l.GetQuality(), r.GetQuality())) return c;
    if (int32_t c = asc(l.GetItemID(), r.GetItemID())) return c;
    return byCount();
}

}  // namespace

bool LogicCommon::IsAttrPer(int32_t nAttr) {
    return nAttr == 17 || (nAttr >= 19 && nAttr <= 30) || nAttr == 33 || nAttr == 34;
}

std::shared_ptr<CCharItem> LogicCommon::CreateItem(int32_t nItemID, int32_t nCount, int32_t nMaxQuality,
                                                   const std::vector<int32_t>* lstSpeMaterialIDs, bool bNpcShop) {
    (void)nMaxQuality;
    const CItemPair* row = ItemRow(nItemID);
    if (!row) return nullptr;
    auto item = std::make_shared<CCharItem>();
    item->SetItemID(static_cast<uint16_t>(nItemID));
    item->SetItemCount(row->IsExclusive() ? 1 : static_cast<uint16_t>(nCount));
    item->SetSuitID(0);
    item->nOnlyInt(UnManagedHelper::CreateOnlyID());
    item->SetQiangHuaLevel(0);
    item->SetQuality(static_cast<uint16_t>(RandItemQuality(nItemID, kHighestQuality)));
    item->SetPrice(0);
    if (row->IsEquip()) {
        if (const CEquipPair* equip = EquipRow(nItemID)) {
            item->SetLevel(equip->m_bIsSpeWeapon ? 1 : equip->m_nlevel);
            if (lstSpeMaterialIDs) {
                const auto count = std::count_if(lstSpeMaterialIDs->begin(), lstSpeMaterialIDs->end(),
                                                 [](int32_t id) { return id > 0; });
                const int32_t quality = equip->RandQuality(static_cast<int32_t>(count));
                if (quality >= 1) item->SetQuality(quality);
            }
            if (bNpcShop) item->SetQuality(equip->m_nQualityNpcShop);
        }
        SetBasePro(item.get(), false);
        UpdateItemPrice(item.get());
    }
    if (row->IsSkill()) item->SetPrice(row->m_nUseGold);
    return item;
}

std::shared_ptr<CCharItem> LogicCommon::CreateItem(const CCharItem* pItem) {
    if (!pItem || !ItemRow(pItem->GetItemID())) return nullptr;
    auto item = std::make_shared<CCharItem>();
    item->InitData(pItem);
    return item;
}

int32_t LogicCommon::RandItemQuality(int32_t nItemID, int32_t nMaxQuality) {
    CRandom deck(100);
    const int32_t roll = deck.GetRandom();
    const CItemPair* row = ItemRow(nItemID);
    if (!row) return std::min(nMaxQuality, 1);
    return std::min(row->RandQuality(roll), nMaxQuality);
}

void LogicCommon::SetBasePro(CCharItem* pItem, bool bResetPro) {
    if (!pItem) return;
    const CEquipQualityTable* qualities = CEquipQualityTable::Instance();
    if (!qualities || !qualities->GetEquipQualityPair(pItem->GetQuality())) return;
    if (pItem->GetSuitID() < 1) {
        const CEquipPair* row = EquipRow(pItem->GetItemID());
        if (!row) return;
        if (bResetPro) pItem->ClearBasePro();
        AppendBasePro(*pItem, *row);
        return;
    }
    const CSuitEquipTable* suits = CSuitEquipTable::Instance();
    const CSuitEquipPair* row = suits ? suits->GetSuitEquipPairByLevel(pItem->GetItemID(), pItem->GetLevel()) : nullptr;
    if (!row || row->GetBaseProCount() < 1) return;
    if (bResetPro) pItem->ClearBasePro();
    AppendBasePro(*pItem, *row);
}

void LogicCommon::UpdateItemPrice(CCharItem* pItem) {
    if (!pItem) return;
    const CItemPair* row = ItemRow(pItem->GetItemID());
    if (!row) return;
    if (row->IsSkill()) {
        pItem->SetPrice(row->m_nUseGold);
        return;
    }
    if (!row->IsEquip()) {
        pItem->SetPrice(0);
        return;
    }
    const int32_t nQuality = pItem->GetQuality();
    const int32_t nLevel = pItem->GetQiangHuaLevel();
    const auto& intensify = CommonXML::Instance().m_sEquipIntensify;
    const int32_t nMaxLevel = nQuality >= 6 ? intensify.nMaxLevelEx : intensify.nMaxLevel;
    if (nLevel >= nMaxLevel) return;
    int32_t nPriceAdd = 0;
    if (const CIntensifyTable* table = CIntensifyTable::Instance())
        if (const CIntensifyPair* levelRow = table->GetIntensifyPair(nLevel)) nPriceAdd = levelRow->m_nPriceAdd;
    const int32_t nGold = SaturatingFloatToInt32(static_cast<double>(WrapMul(row->m_nUseGold, nQuality)) * 0.6);
    pItem->SetPrice(WrapAdd(WrapAdd(nPriceAdd, pItem->GetHoleGemPrice()), nGold));
}

void LogicCommon::SetItemQuality(CCharItem* pItem, int32_t nQuality, bool bCheckPrice) {
    if (!pItem) return;
    pItem->SetQuality(static_cast<uint16_t>(nQuality));
    pItem->ClearPro();
    if (bCheckPrice) UpdateItemPrice(pItem);
}

void LogicCommon::SortItem(std::vector<std::shared_ptr<CCharItem>>& lst) {
    if (lst.size() < 2) return;
    // The item order is not consistent between player-made martial arts,
    // skill manuals and other items, so the sort must not rely on a strict
    // order: a plain insertion sort keeps every element and always ends.
    std::vector<std::shared_ptr<CCharItem>> sorted = lst;
    for (size_t i = 1; i < sorted.size(); ++i) {
        for (size_t j = i; j > 0 && ComItem(*sorted[j], *sorted[j - 1]) < 0; --j) std::swap(sorted[j], sorted[j - 1]);
    }
    lst = std::move(sorted);
}

void LogicCommon::ShowGetItem(int32_t nItemID, int32_t nAmount, bool bShow, int64_t lHeroOnlyID, int32_t nQuality) {
    // The floating tips join with the message tips window; the refresh is
    // what the bag windows rely on.
    (void)nAmount;
    (void)bShow;
    (void)lHeroOnlyID;
    (void)nQuality;
    if (!ItemRow(nItemID)) return;
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

int32_t LogicCommon::GetBagCount() {
    // The main hero's genius bag count joins once the hero units hold it.
    const CMainRole* role = GameMain::m_GameMainPlayer.get();
    return GetBagCount(role ? role->GetBagCount() : 0, 0);
}

int32_t LogicCommon::GetBagCount(int64_t lExtendCount, int32_t nGeniusBagCount) {
    const CommonXML& common = CommonXML::Instance();
    int64_t extend = std::max<int64_t>(lExtendCount, 0);
    if (common.m_nMaxItemBagCount > 0) extend = std::min<int64_t>(extend, common.m_nMaxItemBagCount);
    int64_t count = kBaseBagCount + extend + nGeniusBagCount;
    if (common.m_nBagMaxCount > 0) count = std::min<int64_t>(count, common.m_nBagMaxCount);
    return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

int32_t LogicCommon::GetSpoilBagCount() {
    const CMainRole* role = GameMain::m_GameMainPlayer.get();
    return GetSpoilBagCount(role ? role->GetSpoilBagCount() : 0);
}

int32_t LogicCommon::GetSpoilBagCount(int64_t lExtendCount) {
    const CommonXML& common = CommonXML::Instance();
    int64_t count = std::max(common.m_nSpoilBagCount, 0) + std::max<int64_t>(lExtendCount, 0);
    if (common.m_nSpoilBagMaxCount > 0) count = std::min<int64_t>(count, common.m_nSpoilBagMaxCount);
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

}  // namespace tolvane
