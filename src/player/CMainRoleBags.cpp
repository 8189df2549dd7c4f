// The main role's bags by kind, the server's item pushes, moves between
// bags, temporary items, restore slots and equipment strengthening. Kept
// apart from the item-table side (CMainRoleItems.cpp): the bag kinds and
// the item table's kinds share an enumerator name.

#include <algorithm>

#include "battle/DoneBattleLogic.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommon.h"
#include "features/exploration/GuideData.h"
#include "frame/GameMain.h"
#include "messages/ItemRecords.h"
#include "messages/MainRoleMessages.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CGuideTables.h"
#include "tables/CItemTable.h"
#include "tables/CSuitEquipTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kExQuality = 6;  // equipment of this quality has the higher strengthening ceiling

bool InFight() { return GameMain::GetInstance().GetGameState() == eGameState::eFight; }

void CheckSkillItemGuide(int32_t nItemID) {
    // The first skill item before the main hero knows any skill starts the
    // main screen's guide to learning it.
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    GuideData& guide = GuideData::GetInstance();
    // A guide that is finished or already running ends the check here, before the hero and the
    // item table are looked up.
    if (guide.IsGuideOver() || guide.IsGuiding()) return;
    const std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().GetMainHero();
    if (!hero || hero->GetSkillCount() > 0) return;
    const CItemTable* table = CItemTable::Instance();
    const CItemPair* row = table ? table->GetItemPair(nItemID) : nullptr;
    // A missing table or an unknown id leaves the row null, and then no guide starts.
    if (row && row->IsSkill()) guide.CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
}

}  // namespace

// The character's own item block comes first and the role's m_pItemInfo stands in while there is
// none. All the bag and restore-slot methods here go through this choice, so a bag pointer kept
// across a change of m_iteminfo would still point into the earlier block.
ItemDataInfo* CMainRole::GetItemInfo() {
    ItemDataInfo* block = m_charinfo->m_iteminfo;
    return block ? block : m_pItemInfo.get();
}

CPack* CMainRole::GetBag() { return &GetItemInfo()->m_cItemBag; }
// The Cangku bag is the block's m_cSpoilBag, the one eType_Spoil selects in GetBagByType.
CPack* CMainRole::GetCangkuBag() { return &GetItemInfo()->m_cSpoilBag; }
CPack* CMainRole::GetShopBag() { return &GetItemInfo()->m_cShopBag; }
CPack* CMainRole::GetMarketBag() { return &GetItemInfo()->m_cMarketBag; }

// A kind without a bag gives null, so callers have to test the result; the four getters themselves
// return addresses of members.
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
    // This stands after the subtraction above, so the result window is given the gain and not the
    // server's total.
    if (DoneBattleLogic* result = Window<DoneBattleLogic>(); result && (InFight()))
        result->AddDropItemTips(item->GetItemID(), item->GetItemCount());
    // The count passed on is already the difference: with 5 held under this only-id and a pushed
    // total of 8, AddItem gets 3. A difference of 0 makes AddItem return at once, without a mark
    // or a message.
    AddItem(item, item->GetItemCount(), pPackType, bShowTips, false, true, item->GetQuality());
    CheckSkillItemGuide(item->GetItemID());
}

// Moves one entry whole, with no splitting of its count. True means the destination has taken it;
// on false the entry is still in the source bag, or was never found there.
bool CMainRole::MoveItemToBag(int64_t lOnlyID, ePackType pSrcPackType, ePackType pDesPackType) {
    CPack* src = GetBagByType(pSrcPackType);
    CPack* des = GetBagByType(pDesPackType);
    const CPack::ItemPtr item = src ? src->GetItemByOnlyeID(lOnlyID) : nullptr;
    // Room is asked for before anything is popped, so a full destination leaves the source bag
    // untouched. An unknown source kind ends here too, because it leaves the item null.
    if (!item || !des || !des->CanAddItem()) return false;
    // The local shared pointer keeps the entry alive while it is in neither bag.
    src->PopItemByOnlyID(lOnlyID, true);
    if (des->PushItem(item, true, false, false, false, false) != ePR_Done) {
        // The push can refuse what CanAddItem let through (a duplicate
        // only-id, a warehouse at its push limit). The entry goes back: the
        // bag reuses the slot just freed, so it keeps its place too.
        src->InitBag(item);
        return false;
    }
    // The price is refreshed only once the push has succeeded, and only for the main bag; entries
    // flagged as money are left out.
    if (IsMainType(pDesPackType) && !item->GetIsMoney()) LogicCommon::Instance().UpdateItemPrice(item.get());
    return true;
}

// ---- marks, temporary items and restore slots ----------------------------------

bool CMainRole::IsNewAddItem(int64_t lOnlyID) const {
    // Items and fates share this list. AddItem and AddFateItem ask here before they append, which
    // keeps them from listing an only-id twice.
    return std::find(m_lstAddNewItem.begin(), m_lstAddNewItem.end(), lOnlyID) != m_lstAddNewItem.end();
}

void CMainRole::RemoveNewAddItem(int64_t lOnlyID) {
    // One erase is enough because the adders do not append an id that is already listed; an id
    // that is not there is ignored.
    const auto it = std::find(m_lstAddNewItem.begin(), m_lstAddNewItem.end(), lOnlyID);
    if (it != m_lstAddNewItem.end()) m_lstAddNewItem.erase(it);
}

// Works on the main bag, not on m_cSpoilBag. With bAddToStore the temporary items stay where they
// are and merely lose their mark, which makes them ordinary items; without it they are taken out
// of the bag.
void CMainRole::ClearSpoilPack(bool bAddToStore) {
    for (const CPack::ItemPtr& item : GetBag()->GetPackItems()) {
        if (!item->IsTempItem()) continue;
        if (bAddToStore) item->IsTempItem(false);
        else GetBag()->PopItemByOnlyID(item->nOnlyInt());
    }
}

// Settles the temporary items after the server's answer: the listed entries go, and whatever is
// still marked temporary is then kept for good. A null list deletes nothing but still makes the
// rest permanent.
void CMainRole::ClearSpoilPack_Server(const std::vector<int64_t>* nDelItemOnlyID) {
    if (nDelItemOnlyID) {
        // Ids of zero or below are skipped. The temporary mark is not looked at, so an ordinary
        // item on the list is removed as well.
        for (int64_t lOnlyID : *nDelItemOnlyID)
            if (lOnlyID > 0) GetBag()->PopItemByOnlyID(lOnlyID);
    }
    ClearSpoilPack(true);
}

void CMainRole::AddRestoreItem(int32_t nItemID, int32_t nIndex) { GetItemInfo()->AddRestoreItem(nItemID, nIndex); }
void CMainRole::RemoveRestoreItemByID(int32_t nItemID) { GetItemInfo()->RemoveRestoreItemByID(nItemID); }
void CMainRole::RemoveRestoreItemByIndex(int32_t nIndex) { GetItemInfo()->RemoveRestoreItemByIndex(nIndex); }
int32_t CMainRole::GetCanAddRestoreItemIndex() { return GetItemInfo()->GetCanAddRestoreItemIndex(); }
int32_t CMainRole::GetRestoreItemID(int32_t nIndex) { return GetItemInfo()->GetRestoreItem(nIndex); }
bool CMainRole::IsRestoreItem(int32_t nItemID) { return GetItemInfo()->IsRestoreItem(nItemID); }
int32_t CMainRole::GetRestoreIndex(int32_t nItemID) { return GetItemInfo()->GetRestoreIndex(nItemID); }

CPack::ItemPtr CMainRole::GetRestoreItem(int32_t nIndex) {
    // A restore slot holds an item id and not a bag entry, so the main bag is searched anew on
    // each call and the answer follows what it holds at that moment.
    return GetBag()->GetItemByItemID(GetItemInfo()->GetRestoreItem(nIndex));
}

// ---- equipment -----------------------------------------------------------------

void CMainRole::SetEquipItemIntensify(CCharItem* pItem, int32_t nQiangHuaLevel) {
    if (!pItem) return;
    const SEquipIntensify& limits = CommonXML::Instance().m_sEquipIntensify;
    // Quality 6 is measured against nMaxLevelEx, every other quality against nMaxLevel.
    const int32_t nMaxLevel = pItem->GetQuality() == kExQuality ? limits.nMaxLevelEx : limits.nMaxLevel;
    // A level equal to the ceiling is not over it and goes through the full update below.
    if (nQiangHuaLevel > nMaxLevel) {
        // Only the level is capped: properties and price stay as they were.
        pItem->SetQiangHuaLevel(nMaxLevel);
        return;
    }
    pItem->SetQiangHuaLevel(nQiangHuaLevel);
    const int32_t nQuality = pItem->GetQuality();
    const CEquipTable* equips = CEquipTable::Instance();
    const CSuitEquipTable* suits = CSuitEquipTable::Instance();
    // The suit id decides which table is read: below 1 the plain equipment table by item id,
    // otherwise the suit table by item id and level. At most one of the two rows is therefore set.
    const CEquipPair* equip = pItem->GetSuitID() < 1 && equips ? equips->GetEquipPair(pItem->GetItemID()) : nullptr;
    const CSuitEquipPair* suit = pItem->GetSuitID() >= 1 && suits
                                     ? suits->GetSuitEquipPairByLevel(pItem->GetItemID(), pItem->GetLevel())
                                     : nullptr;
    const bool bMade = pItem->IsMakeEquip();
    for (int32_t i = 0; i < pItem->GetBaseProCount(); ++i) {
        CItemProperty* pro = pItem->GetBaseProByIndex(i);
        int32_t nValue = 0;
        // Made equipment works its value out from the property itself, though it still needs its
        // row in the equipment table. With neither row found the properties keep their values,
        // while the new level and the price refresh still apply.
        if (equip)
            nValue = bMade ? CCharItem::GetItemBaseProValue(pro, nQiangHuaLevel)
                           : equip->GetBaseValue(i, nQuality, nQiangHuaLevel);
        else if (suit) nValue = suit->GetBaseValue(i, nQuality, nQiangHuaLevel);
        else continue;
        // The value is set, not added: it is worked out for the whole level and not for the step
        // up from the previous one.
        pro->OpeProValue(nValue, static_cast<int32_t>(EScriptKeyWord::SKW_SET));
    }
    // This comes last, when the new level and properties are already in the item.
    LogicCommon::Instance().UpdateItemPrice(pItem);
}

// ---- the trick bag and the fate bag ------------------------------------------------

CSkillSecretPack* CMainRole::GetTrickBag() { return &GetItemInfo()->m_cSkillSecretBag; }
CFatePack* CMainRole::GetFateBag() { return &GetItemInfo()->m_cFateBag; }

std::shared_ptr<CSkillSecret> CMainRole::GetTrickByID(int32_t nTrickID) {
    return GetTrickBag()->GetSkillSecretByID(nTrickID);
}

// A trick the bag does not find counts as 0.
int32_t CMainRole::GetTrickCountByID(int32_t nTrickID) {
    const std::shared_ptr<CSkillSecret> trick = GetTrickByID(nTrickID);
    return trick ? trick->GetCount() : 0;
}

std::vector<std::shared_ptr<CSkillSecret>> CMainRole::GetTrickListByType(int32_t nType) {
    return GetTrickBag()->GetTrickListByType(nType);
}

bool CMainRole::IsTrickItem(int32_t ustItemID) {
    const CItemTable* table = CItemTable::Instance();
    const CItemPair* row = table ? table->GetItemPair(ustItemID) : nullptr;
    return row && row->IsTrick();
}

// nNewCnt is the total to store and nAddCnt serves only the messages. Going from 2 to 5 means
// nNewCnt 5 and nAddCnt 3; swapping them would store the wrong count.
void CMainRole::AddTrickBagItem(int32_t nTrickID, int32_t nAddCnt, int32_t nNewCnt) {
    GetTrickBag()->UpdateSkillSecret(nTrickID, nNewCnt);
    if (DoneBattleLogic* result = Window<DoneBattleLogic>(); result && (InFight()))
        result->AddDropItemTips(nTrickID, nAddCnt);
    LogicCommon::Instance().ShowGetItem(nTrickID, nAddCnt, true, 0, 0);
}

void CMainRole::DeleteTrickBagItem(int32_t nTrickID, int32_t nSubCnt, int32_t nNewCnt) {
    (void)nSubCnt;
    // As when adding, the new total is stored directly, so the subtracted count is not needed.
    GetTrickBag()->UpdateSkillSecret(nTrickID, nNewCnt);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

std::shared_ptr<CFate> CMainRole::GetFataByOnlyID(int64_t lOnlyID) { return GetFateBag()->GetFateByOnlyID(lOnlyID); }

void CMainRole::AddServerFateItem(const S_Fate* pItem, bool bShowTips) {
    if (!pItem) return;
    auto fate = std::make_shared<CFate>();
    fate->SetServerData(pItem);
    // A fate does not stack here: each push is one piece, so the count shown is 1.
    if (DoneBattleLogic* result = Window<DoneBattleLogic>(); result && (InFight()))
        result->AddDropItemTips(fate->GetFateID(), 1);
    const std::shared_ptr<Logic> house = GameLogicManager::GetInstance().FindLogicModule(eAllUIs::eUI_FateHouse);
    // The fate house shows its draws itself.
    const bool bHouseOpen = house && house->IsShow();
    AddFateItem(std::move(fate), bShowTips && !bHouseOpen);
}

// Takes the fate over and hands it to the fate bag. The new-item mark is set first and stays even
// when the bag refuses the fate.
void CMainRole::AddFateItem(std::shared_ptr<CFate> pItem, bool bShowTips) {
    if (!pItem) return;
    if (!IsNewAddItem(pItem->m_nOnlyInt)) m_lstAddNewItem.push_back(pItem->m_nOnlyInt);
    // The id is read now because pItem is empty after the move in the next statement.
    const int32_t nFateID = pItem->GetFateID();
    // Any result other than 0 counts as a refusal and ends without a message.
    if (GetFateBag()->AddFate(std::move(pItem)) != 0) return;
    const CItemTable* table = CItemTable::Instance();
    const CItemPair* row = table ? table->GetItemPair(nFateID) : nullptr;
    // Without an item row the quality shown falls back to 1.
    LogicCommon::Instance().ShowGetItem(nFateID, 1, bShowTips, 0, row ? row->GetFirstQuality() : 1);
}

void CMainRole::RemoveFateByOnlyID(int64_t lOnlyID) { GetFateBag()->RemoveFate(lOnlyID); }

// Asking for fewer than one slot succeeds without a look at the bag. A shortage shows the message
// here, so callers need not show their own.
bool CMainRole::HaveNullFateBagCount(int32_t nCount) {
    if (nCount < 1 || GetFateBag()->GetNullBagCount() >= nCount) return true;
    MessageTipsLogic::ShowTips(RoleText(eRoleText::FatePackIsFull));
    return false;
}

}  // namespace tolvane
