// The item info window's operations on an owned item: use, sell, destroy,
// lock and unlock, the bulk-sale shortcut, and the window's steps after the
// server's answers.

#include <cstdint>
#include <memory>

#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "features/items/ItemInfoNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "features/items/QuickSellLogic.h"
#include "features/items/StoreLogic.h"
#include "features/items/StoreNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "player/MainBag.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CQualityTable.h"
#include "tables/TableRows.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// A training sum above this asks before everything is used; training
// experience above the one below refuses more.
constexpr int64_t kLiLianUseAllLimit = 2000000000;
// Both limits are tested with greater-than. Held experience of 2000000000 is therefore refused,
// while a use-all sum of exactly 2000000000 still goes out without a question.
constexpr int64_t kLiLianHeldLimit = 1999999999;
// The sound of an intensified item.
constexpr int32_t kSoundIntensify = 22;

// Only sets the flag; nothing is redrawn inside this call.
void RaiseRefresh() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

int32_t QuestCount(int32_t nQuestID) { return GameQuestMgr::GetInstance().GetQuestCount(nQuestID, eQT_quest); }

}  // namespace

// The answer arrives through a callback that captures this, so the window object must outlive the
// box. No item travels with the question: each callback reads m_pCurCharItem when it runs and
// therefore checks it again.
void ItemInfoTipsLogic::Confirm(const std::string& strText, void (ItemInfoTipsLogic::*answer)(bool)) {
    MessageBoxLogic::Show(
        ItemTips::Text(74), strText, [this, answer](bool bYes) { (this->*answer)(bYes); }, eTypeYesNo);
}

ItemInfoTipsLogic::ItemPtr ItemInfoTipsLogic::CurrentInBag() const {
    const CPack* bag = MainBag();
    if (!bag || !m_pCurCharItem) return nullptr;
    // Looked up by only id, because m_pCurCharItem shares ownership and can outlive the item's
    // place in the bag. Callers get the bag's own record, and an empty record counts as none.
    ItemPtr held = bag->GetItemByOnlyeID(m_pCurCharItem->nOnlyInt());
    return held && !held->IsNull() ? held : nullptr;
}

// Ends a sale or destruction whose item left the bag before the yes was given. The item pointer
// and the refresh index are dropped together so that neither refers to the lost item.
void ItemInfoTipsLogic::ForgetGoneItem() {
    SetVisible(false);
    CurICharItem(nullptr);
    m_nRefreshIndex = -1;
    RaiseRefresh();
}

int32_t ItemInfoTipsLogic::GetCurSelIndex(const CCharItem* pCharItem) {
    StoreLogic* bag = Window<StoreLogic>();
    return bag && bag->IsShow() ? bag->GetItemShowIndex(pCharItem) : -1;
}

// ---- use ----

void ItemInfoTipsLogic::Button_UseOnButtonClick(platform::GameObject&) {
    if (m_pCurCharItem) TryUse();
}

void ItemInfoTipsLogic::TryUse() {
    if (m_pCurCharItem && ItemRow(m_pCurCharItem->GetItemID())) TryUseItem();
}

void ItemInfoTipsLogic::TryUseItem() {
    // The local copy keeps the item alive and unchanged for the whole method, even when a called
    // method sets another current item.
    const ItemPtr item = m_pCurCharItem;
    const CItemPair* row = item ? ItemRow(item->GetItemID()) : nullptr;
    if (!row) return;
    const CommonXML& xml = CommonXML::Instance();
    ItemInfoNet& net = ItemInfoNet::Instance();
    // Treasure boxes stop here, with neither a request nor a tip.
    if (xml.IsTreasureBoxItem(row->m_nID)) return;
    // The items listed in CommonXML are tested before the general kinds below, so a listed item
    // never reaches the later branches.
    if (const auto mut = xml.GetMutExpItem(row->m_nID)) {
        if (MainBagCount(mut->m_nItemID) < 1) return;
        // The quest count decides whether to ask. At 0 the request goes out at once; at 2 the
        // question shows the 2, and UseExpItemCallBack sends the request after a yes.
        const int32_t nCount = QuestCount(xml.m_nMutExpID);
        if (nCount < 1) net.ReqUseItem(item->nOnlyInt());
        else Confirm(ItemTips::Format(252, {nCount}), &ItemInfoTipsLogic::UseExpItemCallBack);
        return;
    }
    if (row->IsExChange()) {
        const CPack* bag = MainBag();
        // Room in the bag is checked before the number held, so a full bag shows tip 140 even when
        // too few items are held.
        if (!bag || !bag->CanAddItem()) {
            ItemTips::Show(140);
            return;
        }
        // An exchange needs m_nNeedNumber of the item across the bag. With 10 needed and 7 held,
        // nothing is sent and the tip names the missing 3.
        const int64_t nHeld = MainBagCount(row->m_nID);
        if (nHeld >= row->m_nNeedNumber) net.ReqUseItem(item->nOnlyInt());
        else ItemTips::Show(ItemTips::Format(143, {row->GetItemName(), row->m_nNeedNumber - nHeld}));
        return;
    }
    // Follows the same steps as the first listed kind, but with its own quest id, question and
    // callback.
    if (const auto mut = xml.GetMutLiLianExpItem(row->m_nID)) {
        if (MainBagCount(mut->m_nItemID) < 1) return;
        const int32_t nCount = QuestCount(xml.m_nMutLiLianQuestID);
        if (nCount < 1) net.ReqUseItem(item->nOnlyInt());
        else
            Confirm(ItemTips::Format(253, {FormatComposite("{0}", {nCount})}),
                    &ItemInfoTipsLogic::UseLiLianItemCallBack);
        return;
    }
    if (row->IsDanYao()) {
        TryUseDanYao(item, *row);
    } else if (row->IsDaoJu()) {
        TryUseOther(item, *row);
    } else if (row->IsFood()) {
        // Food that adds no TP is ignored silently. TP equal to m_nTPMax already counts as full
        // and brings the tip instead of a request.
        if (row->m_nAddTP < 1) return;
        const CMainRole* role = GameMain::MainRole();
        if (role && role->GetTP() >= xml.m_nTPMax) ItemTips::Show(785);
        else net.ReqUseItemEx(item->nOnlyInt(), 0, false);
    } else if (row->IsEquip()) {
        // Using equipment consumes nothing: it opens the intensify panel.
        SetEquipIntensifyVisable(true, false);
    } else {
        TryUseOther(item, *row);
    }
}

void ItemInfoTipsLogic::UseExpItemCallBack(bool bPressYes) {
    if (!bPressYes || !m_pCurCharItem) return;
    // The current item may have changed while the box was open, so it must still be of the kind
    // the question was about.
    if (CommonXML::Instance().GetMutExpItem(m_pCurCharItem->GetItemID()))
        ItemInfoNet::Instance().ReqUseItem(m_pCurCharItem->nOnlyInt());
}

void ItemInfoTipsLogic::UseLiLianItemCallBack(bool bPressYes) {
    if (!bPressYes || !m_pCurCharItem) return;
    if (CommonXML::Instance().GetMutLiLianExpItem(m_pCurCharItem->GetItemID()))
        ItemInfoNet::Instance().ReqUseItem(m_pCurCharItem->nOnlyInt());
}

void ItemInfoTipsLogic::TryUseDanYao(const ItemPtr& pItem, const CItemPair& itemPair) {
    // Buff pills share the status check in TryUseOther. Attribute pills go on only when they apply
    // to the main hero; other pills do nothing here.
    if (itemPair.IsDanYaoBuff()) {
        TryUseOther(pItem, itemPair);
    } else if (itemPair.IsDanYaoPro() && itemPair.IsAddMainRolePro()) {
        const CMainRole* role = GameMain::MainRole();
        // A missing role is passed on as a null hero, which TryUseDanYaoPro answers with tip 77.
        TryUseDanYaoPro(role ? role->GetMainHero().get() : nullptr, pItem, &itemPair);
    }
}

bool ItemInfoTipsLogic::TryUseDanYaoPro(CHero* pHero, const ItemPtr& pItem, const CItemPair* itemPair) {
    // Set before any check, so a refused pill is left as the current item as well.
    CurICharItem(pItem);
    if (!pItem || !itemPair || itemPair->m_nAttrPro != 1) {
        ItemTips::Show(230);
        return false;
    }
    if (!pHero) {
        ItemTips::Show(77);
        return false;
    }
    const CQualityTable* qualities = CQualityTable::Instance();
    // The hero's quality sets how many of this pill may be used. With a maximum of 5, the fifth
    // use passes and the sixth is refused.
    if (qualities && pHero->GetDanYaoUseCount(itemPair) >= qualities->GetMaxCount(pHero->GetQuality())) {
        ItemTips::Show(ItemTips::Format(564, {itemPair->GetItemName()}));
        return false;
    }
    // A second, separate cap limits the attribute the pill raises, and reaching
    // m_nSingleProMaxPoint exactly is already too much. A missing quality row skips this cap
    // alone; a missing table skips both.
    const CQualityPair* quality = qualities ? qualities->GetQualityPair(pHero->GetQuality()) : nullptr;
    if (quality &&
        pHero->GetFightLv1(static_cast<enumFightingLV1>(itemPair->m_nAddProType)) >= quality->m_nSingleProMaxPoint) {
        ItemTips::Show(ItemTips::Format(368, {itemPair->GetItemName()}));
        return false;
    }
    // The hero's only id names who takes the pill; the other uses in this class send 0 there.
    ItemInfoNet::Instance().ReqUseItemEx(pItem->nOnlyInt(), pHero->OnlyID(), false);
    return true;
}

void ItemInfoTipsLogic::TryUseOther(const ItemPtr& pItem, const CItemPair& itemPair) {
    CMainRole* role = GameMain::MainRole();
    // A status id below 1 means the item adds none, so the role is asked only for real ones.
    if (itemPair.m_nAddMeStatus >= 1 && role && !role->CanAddBuffer(itemPair.m_nAddMeStatus)) {
        ItemTips::Show(740);
        return;
    }
    // Items that carry a bag count are refused once the role's bag count has reached the
    // configured maximum.
    if (itemPair.m_nBagCount > 0 && role && role->GetBagCount() >= CommonXML::Instance().m_nMaxItemBagCount) {
        ItemTips::Show(1104);
        return;
    }
    bool bUseAll = false;
    if (itemPair.IsLiLianItem()) {
        if (!pItem || pItem->IsNull()) return;
        const int64_t nHeld = role ? role->GetLiLianExp() : 0;
        // This refusal applies to a single use too, and unlike the other tips here it also closes
        // the window.
        if (nHeld > kLiLianHeldLimit) {
            ItemTips::Show(1403);
            SetVisible(false);
            return;
        }
        // A missing window, toggle object or toggle component reads as not ticked, which leaves a
        // single use.
        const auto toggleObj = m_ItemInfoTipsUI ? m_ItemInfoTipsUI->Get("Toggle_SelAll") : nullptr;
        const auto* toggle = toggleObj ? toggleObj->GetComponent<platform::UIToggle>() : nullptr;
        if (toggle && toggle->value) {
            // Experience, per-item gain and count are summed in 64 bits.
            const int64_t nSum = nHeld + static_cast<int64_t>(itemPair.GetAddLiLianExp()) * pItem->GetItemCount();
            // With 1900000000 held and 500 items of 1000000 each, the sum is 2400000000, more than
            // 32 bits with a sign can hold. It is above the limit, so the question replaces the
            // request.
            if (nSum > kLiLianUseAllLimit) {
                // Returns without sending: UseOtherCallBack sends the use-all request itself after
                // a yes.
                Confirm(ItemTips::Text(1402), &ItemInfoTipsLogic::UseOtherCallBack);
                return;
            }
            bUseAll = true;
        }
    }
    if (pItem) ItemInfoNet::Instance().ReqUseItemEx(pItem->nOnlyInt(), 0, bUseAll);
}

void ItemInfoTipsLogic::UseOtherCallBack(bool bPressYes) {
    // The item is checked afresh because time has passed since the question.
    if (!bPressYes || !m_pCurCharItem || m_pCurCharItem->IsNull() || !ItemRow(m_pCurCharItem->GetItemID())) return;
    ItemInfoNet::Instance().ReqUseItemEx(m_pCurCharItem->nOnlyInt(), 0, true);
}

void ItemInfoTipsLogic::TryLiveSkill(const ItemPtr& pItem, const CItemPair& itemPair) {
    // Only these four recipe kinds are learned this way, and at least one must be in the main bag;
    // otherwise nothing is sent.
    const bool bRecipe = itemPair.IsDanFang() || itemPair.IsTuZhi() || itemPair.IsCaiPu() || itemPair.IsJiuPu();
    if (pItem && bRecipe && MainBagCount(itemPair.m_nID) >= 1)
        ItemInfoNet::Instance().ReqUseItemEx(pItem->nOnlyInt(), 0, false);
}

// ---- sell and destroy ----

void ItemInfoTipsLogic::Button_ItemSellOnButtonClick(platform::GameObject&) {
    const CItemPair* row = m_pCurCharItem ? ItemRow(m_pCurCharItem->GetItemID()) : nullptr;
    if (!row) return;
    // The same button destroys an item that cannot be sold to an NPC. A sale from here always
    // offers the whole stack.
    if (!row->m_bIsCanSellNpc) CheckDestroyItem();
    else TrySellItem(m_pCurCharItem, m_pCurCharItem->GetItemCount());
}

void ItemInfoTipsLogic::TrySellItem(const ItemPtr& pItem, int32_t nCount) {
    // All checks come before the assignments, so a rejected call leaves the current item and the
    // sell count as they were.
    if (!pItem || pItem->IsNull() || nCount < 1 || !ItemRow(pItem->GetItemID())) return;
    CurICharItem(pItem);
    // Kept in a member because the confirmation passes back only yes or no; SellItemCallBack reads
    // the count from here.
    m_nSellCount = nCount;
    CheckSellItem();
}

void ItemInfoTipsLogic::CheckSellItem() {
    // The copy keeps the item valid while SellItemCallBack, called directly below, may clear
    // m_pCurCharItem.
    const ItemPtr item = m_pCurCharItem;
    if (!item) return;
    const int32_t nPlain = CommonXML::Instance().m_nSellItemQuality;
    // The order matters: a lock refuses first, then any intensify level asks, then quality
    // decides. With m_nSellItemQuality at 4, an untouched piece of quality 3 sells without a
    // question, one of quality 4 asks with text 235, and an intensified one of quality 3 asks with
    // text 404.
    if (item->IsLock()) ItemTips::Show(775);
    else if (item->GetQiangHuaLevel() >= 1)
        Confirm(ItemTips::Text(item->GetQuality() < nPlain ? 404 : 403), &ItemInfoTipsLogic::SellItemCallBack);
    else if (item->GetQuality() < nPlain) SellItemCallBack(true);
    else Confirm(ItemTips::Text(235), &ItemInfoTipsLogic::SellItemCallBack);
}

void ItemInfoTipsLogic::SellItemCallBack(bool bPressYes) {
    if (!bPressYes) return;
    if (const ItemPtr held = CurrentInBag()) {
        // Read before the request goes out, while the item still has its place in the bag window.
        m_nRefreshIndex = GetCurSelIndex(held.get());
        ItemInfoNet::Instance().ReqSellItem(held->nOnlyInt(), m_nSellCount);
        return;
    }
    ForgetGoneItem();
}

// Destruction always asks: without the sell button's caption the question
// goes out with an empty one.
void ItemInfoTipsLogic::CheckDestroyItem() {
    const ItemPtr item = m_pCurCharItem;
    if (!item || item->IsNull()) return;
    // A locked item is refused before any question, so DestroyItemCallBack is never offered for
    // it.
    if (item->IsLock()) {
        ItemTips::Show(774);
        return;
    }
    // Intensify level is tested before quality, so an intensified piece gets text 606 whatever its
    // quality; only the rest are split by m_nSellItemQuality.
    if (item->GetQiangHuaLevel() >= 1) {
        Confirm(ItemTips::Text(606), &ItemInfoTipsLogic::DestroyItemCallBack);
    } else if (item->GetQuality() >= CommonXML::Instance().m_nSellItemQuality) {
        Confirm(ItemTips::Text(607), &ItemInfoTipsLogic::DestroyItemCallBack);
    } else {
        std::string strCaption;
        if (const auto obj = m_ItemInfoTipsUI ? m_ItemInfoTipsUI->Get("Label_ItemSell") : nullptr)
            if (const auto* label = obj->GetComponent<platform::UILabel>()) strCaption = label->text;
        Confirm(ItemTips::Format(537, {strCaption}), &ItemInfoTipsLogic::DestroyItemCallBack);
    }
}

void ItemInfoTipsLogic::DestroyItemCallBack(bool bPressYes) {
    if (!bPressYes) return;
    if (const ItemPtr held = CurrentInBag()) {
        m_nRefreshIndex = GetCurSelIndex(held.get());
        // Unlike a sale, the request carries no count.
        ItemInfoNet::Instance().ReqDestroyItem(held->nOnlyInt());
        return;
    }
    ForgetGoneItem();
}

// ---- lock, unlock, bulk sale ----

void ItemInfoTipsLogic::ReqStartLockItem() {
    // The window closes as soon as the request is sent, and the lock flag is not changed here. The
    // tips below tell an item already locked (772) from no item at all (771).
    if (m_pCurCharItem && !m_pCurCharItem->IsLock()) {
        StoreNet::Instance().ReqLockItem(m_pCurCharItem->nOnlyInt(), true);
        SetVisible(false);
        return;
    }
    ItemTips::Show(m_pCurCharItem ? 772 : 771);
}

void ItemInfoTipsLogic::ReqStartUnLockItem() {
    // Mirrors the lock request: only a locked item is sent, and an unlocked one brings tip 773.
    if (m_pCurCharItem && m_pCurCharItem->IsLock()) {
        StoreNet::Instance().ReqLockItem(m_pCurCharItem->nOnlyInt(), false);
        SetVisible(false);
        return;
    }
    ItemTips::Show(m_pCurCharItem ? 773 : 771);
}

void ItemInfoTipsLogic::Button_QuickSellOnButtonClick(platform::GameObject&) {
    const CItemPair* row = m_pCurCharItem ? ItemRow(m_pCurCharItem->GetItemID()) : nullptr;
    if (!row) return;
    const int32_t nType = CItemTable::GetType(NullableText(row->m_strType));
    // Bulk sale opens for these two item types only; with any other the button does nothing.
    if (nType != eType_ZhuangBei && nType != eType_JiNeng) return;
    if (QuickSellLogic* sell = Window<QuickSellLogic>()) sell->ShowQuickSellItem(nType);
}

// ---- after the answers ----

void ItemInfoTipsLogic::AckUseItem() {
    const ItemPtr item = m_pCurCharItem;
    // CurrentInBag compares only ids, so the window closes when this very stack is used up, even
    // if another stack of the same item remains.
    if (item && !item->IsNull() && !CurrentInBag()) {
        SetVisible(false);
        return;
    }
    const CItemPair* row = item ? ItemRow(item->GetItemID()) : nullptr;
    const CommonXML& xml = CommonXML::Instance();
    // Counts by item id over the main bag, not by stack. It captures the locals by reference, so
    // it must not be kept beyond this call.
    const auto closeWhenNone = [&](int32_t nItemID) {
        if (MainBagCount(nItemID) >= 1) return;
        SetVisible(false);
        m_nRefreshIndex = GetCurSelIndex(item.get());
    };
    if (item) {
        if (const auto mut = xml.GetMutExpItem(item->GetItemID())) {
            closeWhenNone(mut->m_nItemID);
            // The configured type picks the wording: one text gives only the gain, the other gives
            // the holding time as well.
            ItemTips::Show(xml.m_nMutExpType != 0 ? ItemTips::Format(233, {mut->m_nMutExp})
                                                  : ItemTips::Format(121, {mut->m_nHoldTime, mut->m_nMutExp}));
        } else if (row && !row->IsExChange()) {
            if (const auto lilian = xml.GetMutLiLianExpItem(item->GetItemID())) {
                closeWhenNone(lilian->m_nItemID);
                ItemTips::Show(xml.m_nMutLiLianType != 0
                                   ? ItemTips::Format(234, {lilian->m_nMutExp})
                                   : ItemTips::Format(224, {lilian->m_nHoldTime, lilian->m_nMutExp}));
            } else {
                closeWhenNone(row->m_nID);
            }
        } else if (row) {
            // Exchange items leave the window open and only record the bag position again.
            m_nRefreshIndex = GetCurSelIndex(item.get());
        }
    }
    RaiseRefresh();
}

void ItemInfoTipsLogic::UpdateBagIndex(const CCharItem* pItem) {
    // Only when the last item of this id is gone does the window close; the refresh is raised in
    // either case.
    if (pItem && MainBagCount(pItem->GetItemID()) < 1) {
        SetVisible(false);
        m_nRefreshIndex = GetCurSelIndex(pItem);
    }
    RaiseRefresh();
}

// The hero equipment and forge windows play their effects and redraw with
// their own work; here the item takes its new level.
void ItemInfoTipsLogic::AckIntensifyItem(int64_t lHeroOnlyID, int64_t lEquipOnlyID, int32_t nNewIntensifyLv) {
    // Declared outside the branch so that the hero stays alive while the raw equip pointer taken
    // from it is in use.
    std::shared_ptr<CHero> hero;
    CCharItem* equip = nullptr;
    // A hero id below 1 means the piece lies in the bag; otherwise it is found through the hero
    // who wears it, and an unknown hero ends the method.
    if (lHeroOnlyID < 1) {
        if (const CPack* bag = MainBag()) equip = bag->GetItemByOnlyeID(lEquipOnlyID).get();
    } else {
        hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, true);
        if (!hero) return;
        equip = hero->GetEquip(hero->GetEquipPart(lEquipOnlyID));
    }
    CMainRole* role = GameMain::MainRole();
    if (!equip || !role) return;
    // The level is set through the role, so a missing role or piece has to stop the method first,
    // before the sound as well.
    role->SetEquipItemIntensify(equip, nNewIntensifyLv);
    if (GameLogicManager::HasInstance())
        GameLogicManager::GetInstance().PlaySound(kSoundIntensify, nullptr, false, 1.0f);
    // Only a worn piece touches a hero; one in the bag needs no hero update.
    if (hero) hero->Update();
}

}  // namespace tolvane
