/*
 * Keeps the choice of equipment to resolve and carries it through the request to the list of
 * gains. m_lstSelWaitResolve holds the chosen only ids, filled by clicks through
 * SelectEquipCallBack or rebuilt from the ticked qualities by UpdateSelResolveEquip.
 * ReqResolveEquip sends them and, once the request is queued, plays the cell effects and closes
 * the one-key panel, which empties the choice. The answer reaches ShowResolveGetItem, which
 * removes the items and opens the panel of gains. Cells are redrawn from these lists, so a list
 * has to be changed before its refresh.
 */
#include <algorithm>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/items/EquipInfoCtrl.h"
#include "features/items/EquipLogic.h"
#include "features/items/EquipNet.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/MainBag.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"

// The resolve page: bag equipment chosen by hand or by quality on the
// one-key panel goes into the resolve request; the answer takes the items
// out of the bag and lists what was gained.

namespace tolvane {

namespace {

// The one-key panel chooses at most what one request carries.
constexpr size_t kOneKeyMax = 500;

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The text is the widget's name, so its spelling must match the window's layout: quality 3 gives
// "Toggle_OneKeyQuility3".
std::string QualityToggle(int32_t nQuality) { return FormatComposite("Toggle_OneKeyQuility{0}", {nQuality}); }

}  // namespace

// Opening and closing both empty the choice and the ticked qualities. A caller that still needs
// the choice has to use it first.
void EquipLogic::ShowOneKeyResloveUI(bool bShow) {
    m_lstSelWaitResolve.clear();
    m_lstSelQuality.clear();
    m_bVisibleShowOneKeyResolve = bShow && m_eCurShowType == eEquipOpeType::eType_Resolve;
    ShowWidget("Panel_OneKeyResolve", bShow);
    if (bShow) Refresh(true);
}

void EquipLogic::ShowGetItemUI(bool bShow) {
    m_bVisibleShowGetItem = bShow && m_eCurShowType == eEquipOpeType::eType_Resolve;
    ShowWidget("Panel_GetItem", m_bVisibleShowGetItem);
}

// The equipment list is drawn each time, the two panels only while their flags say they are open.
void EquipLogic::RefreshResolveInfo(bool bReset) {
    RefreshCanResolveEquipLst(bReset);
    if (m_bVisibleShowGetItem) RefreshGetItem();
    if (m_bVisibleShowOneKeyResolve) RefreshOneKeyResolve();
}

void EquipLogic::RefreshCanResolveEquipLst(bool bReset) {
    const auto grid = Widget("Grid_StoreItem_Resolve");
    const auto templ = Widget("StoreItem_Resolve");
    if (!m_EquipUI || !grid || !templ) return;
    templ->SetActive(false);
    size_t nUsed = 0;
    for (const auto& item : SortedBagItems(eType_ZhuangBei)) {
        // Locked and made pieces are never offered; intensified ones are.
        if (item->IsNull() || item->IsLock() || item->IsMakeEquip()) continue;
        const CItemPair* row = ItemRow(item->GetItemID());
        if (!row || !row->IsEquip()) continue;
        const auto cell = PoolCell(m_lstResolveEquipObj, nUsed++, *templ, *grid,
                                   [this](platform::GameObject& o) { EquipItem_ResolveOnButtonClick(o); });
        // The selected mark comes from the stored ids, so a choice survives a redraw even when the
        // item moves to another cell.
        EquipInfoCtrl::Attach(*cell).InitData(item.get(), Holds(m_lstSelWaitResolve, item->nOnlyInt()), false);
    }
    // Resolved cells may still be playing their effect, so it is stopped as they are hidden.
    HidePool(m_lstResolveEquipObj, nUsed, true);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

void EquipLogic::EquipItem_ResolveOnButtonClick(platform::GameObject& obj) {
    // Remembered because the answer to the question below may come later; SelectEquipCallBack
    // finds the cell through it.
    m_pEquipSelCtrl = obj.shared_from_this();
    const auto* cell = obj.GetComponent<EquipInfoCtrl>();
    const auto item = cell && cell->GetCharItem() >= 1 ? BagItem(cell->GetCharItem()) : nullptr;
    if (!item) return;
    // Taking a piece out of the choice needs no question.
    if (Holds(m_lstSelWaitResolve, item->nOnlyInt())) {
        SelectEquipCallBack(true);
        return;
    }
    // Picks the question by two tests. With m_nSellItemQuality at 3, an unintensified piece of
    // quality 3 is chosen at once and one of quality 4 asks 1331. At intensify level 1 or more,
    // quality 3 asks 1330 and quality 4 asks 1329.
    const bool bPlain = item->GetQuality() <= CommonXML::Instance().m_nSellItemQuality;
    int32_t nWarning = 0;
    if (item->GetQiangHuaLevel() >= 1) nWarning = bPlain ? 1330 : 1329;
    else if (!bPlain) nWarning = 1331;
    if (nWarning == 0) {
        SelectEquipCallBack(true);
        return;
    }
    MessageBoxLogic::Show(
        ItemTips::Text(74), ItemTips::Text(nWarning), [this](bool bPressYes) { SelectEquipCallBack(bPressYes); },
        eTypeYesNo);
}

// Toggles the remembered cell's item in the choice. A "no", or a cell that no longer exists,
// changes nothing.
void EquipLogic::SelectEquipCallBack(bool bPressYes) {
    if (!bPressYes) return;
    const auto obj = m_pEquipSelCtrl.lock();
    auto* cell = obj ? obj->GetComponent<EquipInfoCtrl>() : nullptr;
    const int64_t lOnlyID = cell ? cell->GetCharItem() : 0;
    if (lOnlyID <= 0) return;
    const auto chosen = std::find(m_lstSelWaitResolve.begin(), m_lstSelWaitResolve.end(), lOnlyID);
    // Worked out before the list changes, because push_back can invalidate the iterator.
    const bool bNowChosen = chosen == m_lstSelWaitResolve.end();
    if (bNowChosen) m_lstSelWaitResolve.push_back(lOnlyID);
    else m_lstSelWaitResolve.erase(chosen);
    cell->SetSelect(bNowChosen);
}

void EquipLogic::SelQuaity(int32_t nQuality) {
    if (nQuality < 1) return;
    // The order matters: the toggle updates the qualities, the choice is rebuilt from them, and
    // the refresh draws the result.
    FollowToggle(QualityToggle(nQuality), m_lstSelQuality, nQuality);
    UpdateSelResolveEquip();
    Refresh(false);
}

// Rebuilds the choice from nothing, so unticking a quality drops its pieces; pieces added by hand
// are dropped too. With the panel closed it returns early and the hand-made choice stays.
void EquipLogic::UpdateSelResolveEquip() {
    if (!m_bVisibleShowOneKeyResolve) return;
    const auto items = SortedBagItems(eType_ZhuangBei);
    m_lstSelWaitResolve.clear();
    for (const auto& item : items) {
        // Stops in list order: of 620 matching pieces the first 500 are chosen.
        if (m_lstSelWaitResolve.size() >= kOneKeyMax) break;
        // Only plain pieces: intensified and made ones are left to the hand.
        if (item->IsNull() || item->IsLock() || item->GetQiangHuaLevel() >= 1 || item->IsMakeEquip()) continue;
        if (!Holds(m_lstSelQuality, item->GetQuality()) || Holds(m_lstSelWaitResolve, item->nOnlyInt())) continue;
        m_lstSelWaitResolve.push_back(item->nOnlyInt());
    }
}

void EquipLogic::RefreshOneKeyResolve() {
    // Sets the toggles from the stored qualities, so after the panel has been reopened they all
    // show as unticked.
    for (int32_t q = 1; q <= 6; ++q)
        if (const auto obj = Widget(QualityToggle(q)))
            if (auto* box = obj->GetComponent<platform::UIToggle>()) box->Set(Holds(m_lstSelQuality, q), false);
    SetText("Label_OneKeyInfo", ItemTips::Format(1332, {static_cast<int32_t>(m_lstSelWaitResolve.size())}));
}

void EquipLogic::ReqResolveEquip() {
    if (m_lstSelWaitResolve.empty()) {
        ItemTips::Show(1328);
        return;
    }
    // One made piece in the choice stops the whole request, and nothing is sent for the others.
    for (const int64_t lOnlyID : m_lstSelWaitResolve) {
        if (lOnlyID <= 0) continue;
        if (const auto item = BagItem(lOnlyID); item && item->IsMakeEquip()) {
            ItemTips::Show(1358);
            return;
        }
    }
    // A request the lock refused did not go out: the choice stays to be
    // sent again, and no cell plays as if it had been resolved.
    if (!EquipNet::Instance().ReqResolveEquip(m_lstSelWaitResolve)) return;
    // Has to run before the panel closes, since closing empties the choice that decides which
    // cells play.
    RefreshResolveEquipLstEffect();
    ShowOneKeyResloveUI(false);
}

void EquipLogic::RefreshResolveEquipLstEffect() {
    for (const auto& weak : m_lstResolveEquipObj) {
        const auto obj = weak.lock();
        // Hidden pool cells may still hold the id of an earlier item, so they are passed over.
        if (!obj || !obj->activeSelf()) continue;
        if (auto* cell = obj->GetComponent<EquipInfoCtrl>())
            cell->ShowEffect(Holds(m_lstSelWaitResolve, cell->GetCharItem()));
    }
}

void EquipLogic::ShowResolveGetItem(const std::vector<int64_t>& lstSelEquipOnlyID,
                                    const std::vector<SReward>& lstGetItem) {
    // The removal goes first, so the rebuilt choice and the refresh below no longer find the
    // resolved pieces in the bag.
    if (CMainRole* role = GameMain::MainRole())
        for (const int64_t lOnlyID : lstSelEquipOnlyID)
            // The server's list is only acted on for pieces still free to go.
            if (const auto item = BagItem(lOnlyID); item && !item->IsNull() && !item->IsLock())
                role->RemoveItemByOnlyID(lOnlyID, 1, ePackType::eType_Pack);
    m_lstSelWaitResolve.clear();
    if (m_bVisibleShowOneKeyResolve) UpdateSelResolveEquip();
    // The gains are stored before the panel is shown and refreshed, as RefreshGetItem reads them
    // from m_lstGetItem. With nothing gained, the earlier list and the panel stay as they were.
    if (!lstGetItem.empty()) {
        m_lstGetItem = lstGetItem;
        ShowGetItemUI(true);
    }
    Refresh(true);
}

void EquipLogic::RefreshGetItem() {
    const auto grid = Widget("Grid_GetItem");
    const auto templ = Widget("GetItemInfo");
    if (!m_EquipUI || !grid || !templ) return;
    templ->SetActive(false);
    size_t nUsed = 0;
    for (const SReward& reward : m_lstGetItem) {
        // A reward without an item row takes no cell: of three rewards with the second unknown,
        // cells 0 and 1 are filled.
        if (!ItemRow(reward.nItemID)) continue;
        const auto cell = PoolCell(m_lstGetItemObj, nUsed++, *templ, *grid, nullptr);
        UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(reward.nItemID), reward.nQuality, reward.nItemCnt,
                                  false, false, false, true, false);
    }
    HidePool(m_lstGetItemObj, nUsed, false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    UICommon::SetScrollViewInitPos(grid.get(), false);
}

}  // namespace tolvane
