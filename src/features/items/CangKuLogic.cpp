/*
 * Runs the warehouse window: it wires the buttons once, then redraws the item cells, the fill
 * count and the purchase panel from the role's warehouse pack. InitData builds the view first,
 * since the drawing methods return early without it. Opening goes through SetVisible, which sizes
 * the list and calls Refresh; Refresh draws the cells through RefreshCangkuItem, which keeps them
 * in m_mapShowItem for reuse and sets m_bInit. From then on UpdateUI clips the effects again as
 * the list scrolls. A purchase is checked against the cap and the silver here, then sent through
 * StoreNet.
 */
#include "features/items/CangKuLogic.h"

#include <cmath>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/items/ItemTips.h"
#include "features/items/StoreItemCtrl.h"
#include "features/items/StoreLogic.h"
#include "features/items/StoreNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

template <class T>
T* Widget(const std::shared_ptr<platform::GameObject>& obj) {
    // A null object gives a null widget, so a lookup by name can be passed straight in and callers
    // test the result once.
    return obj ? obj->GetComponent<T>() : nullptr;
}

CPack* Warehouse() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetCangkuBag() : nullptr;
}

}  // namespace

void CangKuLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    InitViewClip();
}

void CangKuLogic::InitData() {
    if (!m_RootObj) return;
    m_CangKuUI = std::make_unique<CangKuUI>(*m_RootObj);
    // A widget the layout lacks is skipped, so its button simply stays unwired.
    const auto wire = [this](const char* name, std::function<void(platform::GameObject&)> onClick) {
        const auto obj = m_CangKuUI->Get(name);
        if (!obj) return;
        RegisterButton(*obj, std::move(onClick), *this);
    };
    wire("Button_Return", [](platform::GameObject&) {
        if (GameLogicManager::GetInstance().m_pAllUIDefines)
            GameLogicManager::GetInstance().m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
    });
    wire("Toggle_Srote", [this](platform::GameObject&) {
        SetVisible(false);
        if (StoreLogic* bag = Window<StoreLogic>()) bag->ShowCangKuStore();
    });
    wire("Toggle_CangKu", [this](platform::GameObject&) { RefreshBtnShow(); });
    // The template itself does nothing on a click; the cells cloned from it get their own handler
    // in RefreshCangkuItem.
    wire("CangKuItem", [](platform::GameObject&) {});
    wire("Button_AddCangKu", [this](platform::GameObject&) { ShowByVisable(true); });
    wire("Button_CloseBuy", [this](platform::GameObject&) { ShowByVisable(false); });
    wire("Button_ByCount", [this](platform::GameObject&) { TryReqBySpoilBag(); });
    if (const auto cell = m_CangKuUI->Get("CangKuItem")) cell->SetActive(false);
    InitScrollView();
    ShowByVisable(false);
}

void CangKuLogic::InitSubData() {
    if (!m_CangKuUI) return;
    if (auto* grid = Widget<platform::UIGrid>(m_CangKuUI->Get("Grid_CangKuItem")))
        m_cellHeight = static_cast<int32_t>(grid->cellHeight);
}

void CangKuLogic::InitScrollView() {
    if (!m_CangKuUI) return;
    const auto* bg = Widget<platform::UISprite>(m_CangKuUI->Get("Sprite_CangKuItemBg"));
    const int32_t nHeight = bg ? bg->height : 0;
    if (auto* view = Widget<platform::UISprite>(m_CangKuUI->Get("Sprite_CangKuItemViewBg"))) view->height = nHeight;
    auto* panel = Widget<platform::UIPanel>(m_CangKuUI->Get("ScrollView_CangKu"));
    if (panel) panel->baseClipRegion.w = static_cast<float>(nHeight);
    // Must run before the grid is placed: it reads the cell height that the position below is
    // worked out from.
    InitSubData();
    const auto gridObj = m_CangKuUI->Get("Grid_CangKuItem");
    if (gridObj && panel) {
        // Puts the centre of the first cell half a cell below the top edge. With a clip centre of
        // 0, a height of 600 and cells of 100, nTop is 600 and the grid goes to 300 - 50 = 250.
        // The halves are integer divisions, so odd sizes lose the fraction.
        const int32_t nTop = static_cast<int32_t>(panel->baseClipRegion.y + static_cast<float>(nHeight));
        gridObj->transform().position.y = static_cast<float>(nTop / 2 - m_cellHeight / 2);
    }
    if (gridObj) UICommon::SetScrollViewInitPos(gridObj.get(), false);
}

void CangKuLogic::InitViewClip() {
    if (m_CangKuUI) UICommon::InitClip(Widget<platform::UIScrollView>(m_CangKuUI->Get("ScrollView_CangKu")));
}

float CangKuLogic::ScrollY() const {
    const auto scroll = m_CangKuUI ? m_CangKuUI->Get("ScrollView_CangKu") : nullptr;
    return scroll ? scroll->transform().position.y : 0.0f;
}

void CangKuLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    ShowByVisable(false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetVisible(false);
    // The list is sized before it is filled, so that Refresh resets the scroll position against
    // the final height.
    InitScrollView();
    Refresh(true);
}

void CangKuLogic::UpdateUI(float, float) {
    if (!IsShow() || !m_bInit) return;
    const float y = ScrollY();
    // lastY moves on only when the clipping is redone, so slow scrolling adds up until it passes
    // the threshold. The division is an integer one: a cell height of 100 gives 33.
    if (std::fabs(y - lastY) < static_cast<float>(m_cellHeight / 3)) return;
    lastY = y;
    InitViewClip();
}

void CangKuLogic::Refresh(bool bReset) {
    if (!m_CangKuUI) return;
    RefreshBtnShow();
    RefreshCangkuItem(bReset);
    const int32_t nCapacity = LogicCommon::Instance().GetSpoilBagCount();
    const CPack* pack = Warehouse();
    // Without a pack all places count as free, so the label reads 0 used. With 30 places and 12
    // free it reads "18 / 30".
    const int32_t nFree = pack ? pack->GetNullBagCount() : nCapacity;
    if (auto* label = Widget<platform::UILabel>(m_CangKuUI->Get("Lable_Size")))
        label->text = FormatComposite("{0} / {1}", {nCapacity - nFree, nCapacity});
    const bool bCanBuy = nCapacity < CommonXML::Instance().m_nSpoilBagMaxCount;
    if (const auto button = m_CangKuUI->Get("Button_AddCangKu")) button->SetActive(bCanBuy);
    // Closes a purchase panel left open when the last permitted places have been added.
    if (!bCanBuy) ShowByVisable(false);
}

void CangKuLogic::RefreshBtnShow() {
    if (!m_CangKuUI) return;
    if (auto* toggle = Widget<platform::UIToggle>(m_CangKuUI->Get("Toggle_CangKu"))) toggle->value = true;
    if (auto* toggle = Widget<platform::UIToggle>(m_CangKuUI->Get("Toggle_Srote"))) toggle->value = false;
}

void CangKuLogic::RefreshCangkuItem(bool bReset) {
    if (!m_CangKuUI) return;
    const auto gridObj = m_CangKuUI->Get("Grid_CangKuItem");
    const auto templateObj = m_CangKuUI->Get("CangKuItem");
    const CPack* pack = Warehouse();
    // The list is refilled and sorted before the widget check, so m_lstAllItem is current even
    // when there is no grid to draw into.
    m_lstAllItem = pack ? pack->GetPackItems() : std::vector<ItemPtr>{};
    LogicCommon::Instance().SortItem(m_lstAllItem);
    if (!gridObj || !templateObj) return;
    const CItemTable* rows = CItemTable::Instance();
    int32_t nShown = 0;
    for (const ItemPtr& item : m_lstAllItem) {
        // An empty entry or an item without a table row takes no cell. nShown does not advance for
        // it, so the cell keys stay gapless from 0.
        if (!item || !rows || !rows->GetItemPair(item->GetItemID())) continue;
        std::shared_ptr<platform::GameObject> cell;
        if (const auto* held = m_mapShowItem.Find(nShown)) cell = *held;
        if (!cell) {
            cell = platform::GameObject::Instantiate(*templateObj);
            cell->transform().SetParent(&gridObj->transform());
            StoreItemCtrl& ctrl = StoreItemCtrl::Attach(*cell);
            // Registered once, when the cell is made. The handler goes to the cell's own
            // component, so it serves whichever item a later refresh puts there.
            RegisterButton(
                *cell, [&ctrl](platform::GameObject& o) { ctrl.StoreItemOnButtonClick(o); }, *this);
            m_mapShowItem.Add(nShown, cell);
        }
        // Cells are reused by position, so the name is set anew to carry the only id of the item
        // now shown.
        cell->name = templateObj->name + "_" + FormatComposite("{0}", {item->nOnlyInt()});
        cell->SetActive(true);
        StoreItemCtrl::Attach(*cell).InitItemData(item, eType_SpoilPack, false, false, true, false);
        ++nShown;
    }
    // Cells beyond the shown items are hidden, not destroyed. After 10 items shrink to 7, keys 7
    // to 9 are switched off and wait for reuse.
    for (int32_t k = nShown; k < m_mapShowItem.Count(); ++k)
        if (const auto* held = m_mapShowItem.Find(k)) (*held)->SetActive(false);
    if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(gridObj.get(), false);
    InitViewClip();
    m_bInit = true;
}

void CangKuLogic::ShowByVisable(bool bShow) {
    if (!m_CangKuUI) return;
    if (const auto panel = m_CangKuUI->Get("Panel_BuySpoilBag")) panel->SetActive(bShow);
    // The price text is filled at each opening, so it needs no refresh while the panel is hidden.
    if (bShow) RefreshByInfo();
}

void CangKuLogic::RefreshByInfo() {
    if (!m_CangKuUI) return;
    const CommonXML& xml = CommonXML::Instance();
    if (auto* label = Widget<platform::UILabel>(m_CangKuUI->Get("Label_ByDesc")))
        label->text = ItemTips::Format(1399, {xml.m_nAddSpoilNeedSliver, xml.m_nAddSpoilCount});
}

void CangKuLogic::TryReqBySpoilBag() {
    const CommonXML& xml = CommonXML::Instance();
    // The cap is tested before the silver, so a full-size warehouse gets the cap message whatever
    // the role owns.
    if (LogicCommon::Instance().GetSpoilBagCount() >= xml.m_nSpoilBagMaxCount) {
        ItemTips::Show(1400);
        return;
    }
    const CMainRole* role = GameMain::MainRole();
    const int64_t nSilver = role ? role->GetSliver() : 0;
    if (nSilver >= xml.m_nAddSpoilNeedSliver) {
        StoreNet::Instance().ReqAddSpoilBagCount();
        return;
    }
    // Names the shortfall, not the price: at a price of 500 with 320 silver it shows 180. Without
    // a role the silver counts as 0.
    ItemTips::Show(FormatComposite("{0}*{1}", {ItemTips::Text(11), int64_t{xml.m_nAddSpoilNeedSliver} - nSilver}));
}

}  // namespace tolvane
