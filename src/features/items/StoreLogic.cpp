/*
 * Runs the bag window: it turns the main bag or the trick pack into a list for the current tab and
 * shows the part around the scroll position in a reused pool of cells. Buttons, scrolling and
 * outside calls lead through Refresh or RefreshPackItem to FillPool, which hands each cell its
 * entry through FillCell. The first fill creates the pool, so the layout has to be measured by
 * InitSubData before it. Each cell's object name carries the id of its entry, and the delete and
 * lookup methods find cells by that name. Two flags, one for standing beside the warehouse and one
 * for give mode, decide which buttons show and where closing leads.
 */
#include "features/items/StoreLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/BagRecords.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/NumberText.h"
#include "features/hero/HeroNet.h"
#include "features/items/CangKuLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "features/items/QuickSellLogic.h"
#include "features/items/StoreItemCtrl.h"
#include "features/items/StoreNet.h"
#include "features/skills/LevelUpSkillQualityLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/MainBag.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Passes a null object through as a null widget, so callers can nest the lookup by name in it and
// test once.
template <class T>
T* Widget(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

bool InProbe() { return GameMain::GetInstance().GetGameState() == eGameState::eProbe; }

// Every entry of the main bag, or those of the tab's item types one type
// after the other, each in the bag's own order.
std::vector<StoreLogic::ItemPtr> TabItems(const CPack& bag, StoreLogic::eStoreShowType type) {
    std::vector<int32_t> types;
    // The trick tab falls to the default and yields an empty list; its entries come from the trick
    // pack in RefreshPackTrickItem instead.
    switch (type) {
        case StoreLogic::eShowType_All: types = {eType_Max}; break;
        case StoreLogic::eShowType_Skill: types = {eType_ZCWuXue, eType_JiNeng}; break;
        case StoreLogic::eShowType_Equip: types = {eType_ZhuangBei}; break;
        case StoreLogic::eShowType_DaoJu:
            types = {eType_DanYao, eType_Gem, eType_DaoJu, eType_CaiLiao, eType_RenWuDaoJu};
            break;
        default: break;
    }
    std::vector<StoreLogic::ItemPtr> items;
    for (const int32_t nType : types)
        if (const auto found = bag.getItemListByType(nType)) items.insert(items.end(), found->begin(), found->end());
    return items;
}

}  // namespace

// InitData comes first because it creates m_StoreUI; the two calls after it return without doing
// anything while that is null.
void StoreLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    InitSubData();
    InitViewClip();
}

void StoreLogic::InitData() {
    // Without a root object m_StoreUI stays null, which is why the other methods test it before
    // they look up a widget.
    if (!m_RootObj) return;
    m_StoreUI = std::make_unique<StoreUI>(*m_RootObj);
    // A button that the layout lacks is skipped without an error. The last argument only picks
    // which press handler goes with the click.
    const auto wire = [this](const char* name, std::function<void(platform::GameObject&)> onClick, bool bCloseSound) {
        if (const auto obj = m_StoreUI->Get(name))
            RegisterButton(*obj, std::move(onClick), *this,
                           bCloseSound ? &Logic::OnBtnCloseWindowPress : &Logic::OnBtnPress);
    };
    // The tab type is captured by value, so each button keeps its own type after this function has
    // returned.
    const auto tab = [this](eStoreShowType type) {
        return [this, type](platform::GameObject&) { SetStoreShowType(type); };
    };
    wire(
        "Button_Close", [this](platform::GameObject& o) { Button_CloseOnButtonClick(o); }, true);
    wire("Button_WuGong", tab(eShowType_Skill), true);
    wire("Button_Equip", tab(eShowType_Equip), true);
    wire("Button_AllType", tab(eShowType_All), true);
    wire("Button_Trick", tab(eShowType_Trick), true);
    wire("Button_DaoJu", tab(eShowType_DaoJu), true);
    wire(
        "Button_SortBag", [this](platform::GameObject&) { Refresh(true, false); }, true);
    // Giving to an NPC has no request: the give buttons only sound.
    wire(
        "Button_Give", [](platform::GameObject&) {}, false);
    wire(
        "Button_Lock", [this](platform::GameObject&) { ReqStartLockItem(); }, false);
    wire(
        "Button_UnLock", [this](platform::GameObject&) { ReqStartUnLockItem(); }, false);
    wire(
        "Button_Dec",
        [this](platform::GameObject&) {
            // The count stops at 1, so stepping down cannot reach zero.
            if (m_nCurCount > 1) --m_nCurCount;
            RefreshGiveCount();
        },
        false);
    wire(
        "Button_Add",
        [this](platform::GameObject&) {
            const ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
            const int32_t nMax = tips && tips->CurICharItem() ? tips->CurICharItem()->GetItemCount() : 0;
            // Clamps before adding, so the result stays within 1 and nMax. With nMax 5, a count of
            // 5 becomes 4 and then 5 again; with no item nMax is 0, the inner value is -1, raised
            // to 0, and the count ends at 1.
            m_nCurCount = std::max(0, std::min(m_nCurCount, nMax - 1)) + 1;
            RefreshGiveCount();
        },
        false);
    wire(
        "Button_All",
        [this](platform::GameObject&) {
            const ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
            CMainRole* role = GameMain::MainRole();
            // This total is asked from the role by item id, whereas the add button is limited by
            // the count of the one item instance in the tips window.
            const int64_t nAll =
                tips && tips->CurICharItem() && role ? role->GetItemCount(tips->CurICharItem()->GetItemID()) : 0;
            if (nAll > 0) {
                m_nCurCount = static_cast<int32_t>(nAll);
                RefreshGiveCount();
            } else {
                // Nothing is left to give, so the panel closes instead of showing a count of zero.
                ShowGiveInfo(false);
            }
        },
        false);
    wire(
        "Button_NpcGive", [](platform::GameObject&) {}, false);
    wire(
        "Button_NpcClose", [this](platform::GameObject&) { ShowGiveInfo(false); }, false);
    wire(
        "Button_FuseTrick", [this](platform::GameObject& o) { Button_FuseTrickOnButtonClick(o); }, false);
    wire(
        "Button_Sell", [this](platform::GameObject& o) { Button_SellOnButtonClick(o); }, false);
    wire(
        "Toggle_CangKu", [this](platform::GameObject& o) { Toggle_CangKuOnCheckBoxChecked(o); }, false);
    // A click here changes no mode; the refresh only puts both toggles back to their fixed values.
    wire(
        "Toggle_Store", [this](platform::GameObject&) { RefreshBtnTypeShow(); }, false);
    // This cell is the template that FillPool clones; it stays hidden and the clones are activated
    // one by one.
    if (const auto cell = m_StoreUI->Get("StoreItem")) cell->SetActive(false);
    InitScrollView();
    if (IsShow()) SetVisible(false);
}

// Measures the list and derives how many rows the pool needs. It must run again whenever the clip
// height changes, but FillPool uses m_maxLine only for its first fill, so later results do not
// resize an existing pool.
void StoreLogic::InitSubData() {
    if (!m_StoreUI) return;
    if (auto* panel = Widget<platform::UIPanel>(m_StoreUI->Get("ScrollView_StoreItem")))
        m_height = panel->baseClipRegion.w;
    if (auto* grid = Widget<platform::UIGrid>(m_StoreUI->Get("Grid_StoreItem")))
        m_cellHeight = static_cast<int32_t>(grid->cellHeight);
    if (m_cellHeight < 1) {
        // A broken layout: one row that never scrolls rather than a
        // division by zero.
        DebugCustom::LogError("Store: grid cell height " + FormatComposite("{0}", {m_cellHeight}) +
                              " below 1, the bag list holds one row");
        // One row means Row_ItemCnt cells. A cell height below 1 also makes UpdateUI return early
        // and FillPool start at row 0, so neither of them divides by it.
        m_maxLine = 1;
        return;
    }
    // Three rows more than fit in the view cover partly visible rows and the distance scrolled
    // between two refills. A height of 500 with cells of 100 gives 5 + 3 = 8 rows, which is 40
    // cells.
    m_maxLine = static_cast<int32_t>(std::ceil(m_height / static_cast<float>(m_cellHeight))) + 3;
}

// Fits the list to the height of the background sprite: the view sprite and the clip region take
// it over, then the grid is placed. Without the background the height counts as 0, and the pool
// comes out at the three spare rows.
void StoreLogic::InitScrollView() {
    if (!m_StoreUI) return;
    const auto bg = Widget<platform::UISprite>(m_StoreUI->Get("Sprite_StoreItemBg"));
    auto* view = Widget<platform::UISprite>(m_StoreUI->Get("Sprite_StoreItemViewBg"));
    const int32_t nHeight = bg ? bg->height : 0;
    if (view) view->height = nHeight;
    const auto scroll = m_StoreUI->Get("ScrollView_StoreItem");
    auto* panel = Widget<platform::UIPanel>(scroll);
    if (panel) panel->baseClipRegion.w = static_cast<float>(nHeight);
    // Must follow the new clip height, since m_height is read from the clip region, and precede
    // the grid placement, which uses m_cellHeight.
    InitSubData();
    const auto gridObj = m_StoreUI->Get("Grid_StoreItem");
    if (gridObj && panel) {
        const int32_t nTop = static_cast<int32_t>(panel->baseClipRegion.y + static_cast<float>(nHeight));
        // Puts the grid half a cell below the upper edge. With a clip y of 0, a height of 600 and
        // cells of 100, the grid's y is 300 - 50 = 250.
        gridObj->transform().position.y = static_cast<float>(nTop / 2 - m_cellHeight / 2);
    }
    if (gridObj) UICommon::SetScrollViewInitPos(gridObj.get(), false);
}

void StoreLogic::InitViewClip() {
    if (m_StoreUI) UICommon::InitClip(Widget<platform::UIScrollView>(m_StoreUI->Get("ScrollView_StoreItem")));
}

// A missing panel reads as offset 0, the top of the list.
float StoreLogic::ScrollY() const {
    const auto scroll = m_StoreUI ? m_StoreUI->Get("ScrollView_StoreItem") : nullptr;
    return scroll ? scroll->transform().position.y : 0.0f;
}

void StoreLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) {
        // Hiding drops the warehouse flag, so a caller that wants it kept has to set it after
        // hiding, as the warehouse toggle does.
        m_bFromCangKu = false;
        return;
    }
    // Measures before the Refresh below, because the first Refresh may create the pool and its
    // size is fixed from then on.
    InitScrollView();
    // The main screen shows behind the bag only in the normal game state and not while the
    // warehouse is open beside it.
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>())
        home->SetVisible(!m_bFromCangKu && GameMain::GetInstance().GetGameState() == eGameState::eGame);
    m_eCurShowType = eShowType_All;
    Refresh(true, true);
    ShowGiveInfo(false);
}

void StoreLogic::UpdateUI(float, float) {
    // Before the first fill there is no pool to recycle, and a cell height below 1 would make the
    // threshold meaningless.
    if (!IsShow() || !m_bInit || m_cellHeight < 1) return;
    const float y = ScrollY();
    // The division is on integers: cells of 100 give a threshold of 33. Smaller moves are covered
    // by the spare rows of the pool.
    if (std::fabs(y - lastY) < static_cast<float>(m_cellHeight / 3)) return;
    // Neither resets nor sorts, so the scroll position and the bag's order stay as they are. The
    // list is still read from the bag again, so changes in it show up here too.
    RefreshPackItem(false, false);
    // Only this method records the offset, so a jump made elsewhere, such as a reset to the top,
    // is noticed on the next update and leads to a refill.
    lastY = y;
    InitViewClip();
}

// Brings the whole window up to date: tab buttons, action buttons, list, then the fill label.
// bReset returns the list to its start position and bSort sorts the main bag before it is read.
void StoreLogic::Refresh(bool bReset, bool bSort) {
    if (!m_StoreUI) return;
    RefreshBtnTypeShow();
    const auto show = [this](const char* name, bool bShow) {
        if (const auto obj = m_StoreUI->Get(name)) obj->SetActive(bShow);
    };
    if (m_bFromCangKu) {
        show("Button_Give", false);
        show("Button_Lock", false);
        show("Button_UnLock", false);
    } else {
        show("Button_Give", m_bIsGive);
        // Without a selected item neither lock button shows; with one, the item's lock state picks
        // which of the two does, and give mode hides both.
        show("Button_Lock", m_pSelCharItem && !m_pSelCharItem->IsLock() && !m_bIsGive);
        show("Button_UnLock", m_pSelCharItem && m_pSelCharItem->IsLock() && !m_bIsGive);
    }
    show("Button_SortBag", !m_bFromCangKu);
    RefreshPackItem(bReset, bSort);
    // Tricks live in a pack of their own, so the main bag's count would say nothing about that
    // tab.
    const bool bSize = !m_bFromCangKu && m_eCurShowType != eShowType_Trick;
    show("Lable_Size", bSize);
    if (bSize)
        if (auto* label = Widget<platform::UILabel>(m_StoreUI->Get("Lable_Size"))) {
            const CPack* bag = MainBag();
            // Reads as used over capacity, for example 37 / 100; a missing bag counts as 0 used.
            label->text = FormatComposite("{0} / {1}", {bag ? bag->Count() : 0, LogicCommon::Instance().GetBagCount()});
        }
    show("Button_AddBag", m_eCurShowType != eShowType_Trick && !m_bFromCangKu);
}

void StoreLogic::RefreshBtnTypeShow() {
    if (!m_StoreUI) return;
    const auto show = [this](const char* name, bool bShow) {
        if (const auto obj = m_StoreUI->Get(name)) obj->SetActive(bShow);
    };
    // Outside the probe state the close button shows only while the bag stands beside the
    // warehouse.
    show("Button_Close", m_bFromCangKu || InProbe());
    const std::pair<const char*, eStoreShowType> tabs[] = {{"Button_AllType", eShowType_All},
                                                           {"Button_WuGong", eShowType_Skill},
                                                           {"Button_Equip", eShowType_Equip},
                                                           {"Button_Trick", eShowType_Trick},
                                                           {"Button_DaoJu", eShowType_DaoJu}};
    for (const auto& [name, type] : tabs) {
        const auto obj = m_StoreUI->Get(name);
        if (!obj) continue;
        bool bValue = m_eCurShowType == type;
        // The trick tab is not offered beside the warehouse, and its toggle is forced off there
        // even when it is the current type.
        if (type == eShowType_Trick) {
            obj->SetActive(!m_bFromCangKu);
            bValue = bValue && !m_bFromCangKu;
        }
        if (auto* toggle = obj->GetComponent<platform::UIToggle>()) toggle->value = bValue;
        UICommon::SetButtonColor(obj.get(), bValue, eButtonColorType::eType_ToggleBtn);
    }
    // Shown on just the two tabs that Button_SellOnButtonClick handles.
    show("Button_Sell", (m_eCurShowType == eShowType_Skill || m_eCurShowType == eShowType_Equip) && !m_bFromCangKu);
    const auto setToggle = [this](const char* name, bool bShow, bool bValue) {
        const auto obj = m_StoreUI->Get(name);
        if (!obj) return;
        obj->SetActive(bShow);
        if (auto* toggle = obj->GetComponent<platform::UIToggle>()) toggle->value = bValue;
    };
    // This window is always the store half of the pair, so the store toggle is set on and the
    // warehouse toggle off, whatever a click did to them.
    setToggle("Toggle_CangKu", m_bFromCangKu, false);
    setToggle("Toggle_Store", m_bFromCangKu, true);
}

// Rebuilds the list of the current tab and refills the pool; the trick tab is passed on to its own
// method.
void StoreLogic::RefreshPackItem(bool bReset, bool bSort) {
    if (m_eCurShowType == eShowType_Trick) {
        RefreshPackTrickItem(bReset, bSort);
        return;
    }
    CPack* bag = MainBag();
    // Sorting has to happen before TabItems copies the entries, or the list would keep the old
    // order until the next refresh.
    if (bSort && bag) bag->SortBag();
    // A trick cannot stay selected while items are listed; the trick method drops the selected
    // item in the same way.
    m_pSelTrickItem.reset();
    m_lstAllItem = bag ? TabItems(*bag, m_eCurShowType) : std::vector<ItemPtr>{};
    // An empty tab has nothing to describe, so an open tips window is closed rather than left on
    // an earlier item.
    if (m_lstAllItem.empty())
        if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>(); tips && tips->IsShow()) tips->SetVisible(false);
    FillPool(false);
    if (bReset && m_StoreUI) {
        // The reset comes after the fill, which still used the old offset. If the list jumps by a
        // third of a cell or more, the next UpdateUI fills the pool again from the new position.
        if (const auto grid = m_StoreUI->Get("Grid_StoreItem")) UICommon::SetScrollViewInitPos(grid.get(), false);
        InitViewClip();
    }
}

// Lists the tricks with a count above zero in the common order. bSort has no effect, since this
// order is applied on every call.
void StoreLogic::RefreshPackTrickItem(bool bReset, bool bSort) {
    (void)bSort;
    m_pSelCharItem.reset();
    m_lstAllTrickItem.clear();
    CMainRole* role = GameMain::MainRole();
    if (CSkillSecretPack* tricks = role ? role->GetTrickBag() : nullptr)
        for (const TrickPtr& trick : tricks->GetPackTrickItems())
            if (trick && trick->GetCount() > 0) m_lstAllTrickItem.push_back(trick);
    // The common trick order goes by trick id; the pack holds one stack per id.
    std::vector<int32_t> ids;
    // The sort works on bare ids, so the ids are taken out, sorted, and matched back to their
    // stacks. If the sort turns 30, 10 into 10, 30, the stacks follow in that order.
    for (const TrickPtr& trick : m_lstAllTrickItem) ids.push_back(trick->GetSkillSecretID());
    LogicCommon::Instance().SortTrickItem(ids);
    std::vector<TrickPtr> sorted;
    for (const int32_t nID : ids)
        for (const TrickPtr& trick : m_lstAllTrickItem)
            if (trick->GetSkillSecretID() == nID) {
                sorted.push_back(trick);
                // Takes the first stack for an id. This relies on ids being unique in the pack:
                // with a repeated id the first stack would be listed twice and the second left
                // out.
                break;
            }
    m_lstAllTrickItem = std::move(sorted);
    if (m_lstAllTrickItem.empty())
        if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>(); tips && tips->IsShow()) tips->SetVisible(false);
    FillPool(true);
    if (bReset && m_StoreUI)
        if (const auto grid = m_StoreUI->Get("Grid_StoreItem")) UICommon::SetScrollViewInitPos(grid.get(), false);
    InitViewClip();
}

// Shows a window of the list in the pool. The first call creates the cells and fills them from
// entry 0; later calls reuse them, starting at the first row in view.
void StoreLogic::FillPool(bool bTricks) {
    if (!m_StoreUI) return;
    const auto gridObj = m_StoreUI->Get("Grid_StoreItem");
    const auto templateObj = m_StoreUI->Get("StoreItem");
    if (!gridObj || !templateObj) return;
    const int32_t nSize =
        bTricks ? static_cast<int32_t>(m_lstAllTrickItem.size()) : static_cast<int32_t>(m_lstAllItem.size());
    // Whole rows scrolled past: an offset of 250 with cells of 100 gives row 2, so the pool starts
    // at entry 10. Pulling the list beyond its top gives a negative offset, which counts as 0.
    const int32_t nRows = m_cellHeight >= 1 ? static_cast<int32_t>(std::max(ScrollY(), 0.0f)) / m_cellHeight : 0;
    const int32_t nFirst = nRows * Row_ItemCnt;
    const int32_t nPool = m_maxLine * Row_ItemCnt;
    if (!m_bInit) {
        for (int32_t i = 0; i < nPool; ++i) {
            auto cell = platform::GameObject::Instantiate(*templateObj);
            cell->transform().SetParent(&gridObj->transform());
            cell->SetActive(true);
            StoreItemCtrl& ctrl = StoreItemCtrl::Attach(*cell);
            // The handler holds the component by reference. That works because the component sits
            // on the cell, and the pool keeps its cells once they are created.
            RegisterButton(
                *cell, [&ctrl](platform::GameObject& o) { ctrl.StoreItemOnButtonClick(o); }, *this);
            m_mapShowItem.push_back(cell);
            // Indexes past the end of the list give an empty cell, which stays active after this
            // first fill; a later fill hides it.
            FillCell(*cell, i, bTricks);
        }
        if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
        m_bInit = true;
        return;
    }
    // The end is the nearer of list end and pool end. With 52 items, 40 cells and a start at 10 it
    // is 50, so the cells show entries 10 to 49. A start beyond the list hides every cell.
    const int32_t nEnd = std::min(nSize, nFirst + static_cast<int32_t>(m_mapShowItem.size()));
    for (size_t i = 0; i < m_mapShowItem.size(); ++i) {
        platform::GameObject& cell = *m_mapShowItem[i];
        const int32_t idx = nFirst + static_cast<int32_t>(i);
        if (idx < nEnd) {
            FillCell(cell, idx, bTricks);
            // The place follows from the index in the list, not in the pool, so a reused cell
            // lands where its entry belongs. Entry 12 with cells of 100 is column 2, row 2, at
            // 200, -200. Cells are taken as square.
            cell.transform().position = {static_cast<float>(m_cellHeight * (idx % Row_ItemCnt)),
                                         static_cast<float>(-m_cellHeight * (idx / Row_ItemCnt)), 0.0f};
            cell.SetActive(true);
        } else {
            // Spare cells are parked one row above the first row as well as hidden, away from the
            // places of listed entries.
            cell.transform().position = {0.0f, static_cast<float>(m_cellHeight), 0.0f};
            cell.SetActive(false);
        }
    }
}

// Gives one cell its entry, or clears it when idx lies past the end of the list. The name set here
// is a key: HideCellOf and GetItemShowIndex look for the item's instance id in it, and an empty
// cell is named 0.
void StoreLogic::FillCell(platform::GameObject& cell, int32_t idx, bool bTricks) {
    StoreItemCtrl& ctrl = StoreItemCtrl::Attach(cell);
    if (bTricks) {
        const TrickPtr trick = idx < static_cast<int32_t>(m_lstAllTrickItem.size()) ? m_lstAllTrickItem[idx] : nullptr;
        cell.name = FormatComposite("{0}", {trick ? trick->GetSkillSecretID() : 0});
        if (trick) cell.SetActive(true);
        // The null test matters: with no trick selected, an empty cell would otherwise equal the
        // null selection and be drawn as selected. The item branch below guards against the same.
        ctrl.InitTrickData(trick, trick && trick == m_pSelTrickItem);
        return;
    }
    const ItemPtr item = idx < static_cast<int32_t>(m_lstAllItem.size()) ? m_lstAllItem[idx] : nullptr;
    cell.name = FormatComposite("{0}", {item ? item->nOnlyInt() : int64_t{0}});
    if (item) cell.SetActive(true);
    ctrl.InitItemData(item, eType_StorePack, item && item == m_pSelCharItem, false, true, false);
    SetAlert(cell, item);
}

// Marks an item once the bag holds the number its table row asks for: with 10 needed, 10 held
// marks it and 9 does not. A need of 0 means no mark.
void StoreLogic::SetAlert(platform::GameObject& cell, const ItemPtr& item) {
    const CItemPair* row = item ? ItemRow(item->GetItemID()) : nullptr;
    const CPack* bag = MainBag();
    const bool bAlert = row && row->m_nNeedNumber > 0 && bag &&
                        bag->GetItemCount(static_cast<uint16_t>(row->m_nID)) >= row->m_nNeedNumber;
    // Called for false as well, so a reused cell loses the mark of the entry it showed before.
    UICommon::ShowAlert(&cell, bAlert);
}

void StoreLogic::ShowGive(int32_t nNpcID) {
    // Set before the window change, so that a Refresh during opening already shows the give
    // button. The mode lasts until the close button is used away from the warehouse.
    m_bIsGive = true;
    _nNpcID = nNpcID;
    if (GameLogicManager::HasInstance() && GameLogicManager::GetInstance().m_pAllUIDefines)
        GameLogicManager::GetInstance().m_pAllUIDefines->ChangeTo(eAllUIs::eUI_GameMain, kWindowID);
}

void StoreLogic::ShowCangKuStore() {
    // Must precede SetVisible, which reads the flag for the main screen and for the buttons.
    m_bFromCangKu = true;
    SetVisible(true);
}

void StoreLogic::SetStoreShowType(eStoreShowType type) {
    if (type == m_eCurShowType) {
        // The click may have flipped the toggle widget of the tab that is already open, so the
        // buttons are redrawn while the list stays.
        RefreshBtnTypeShow();
        return;
    }
    m_eCurShowType = type;
    // Returns to the start before the refresh, so the new tab is not filled from the offset of the
    // old one.
    if (m_StoreUI)
        if (const auto grid = m_StoreUI->Get("Grid_StoreItem")) UICommon::SetScrollViewInitPos(grid.get(), false);
    Refresh(true, true);
}

// Hides the first cell named after the instance id and reports its pool index. Without a match
// nIndex keeps the caller's value, which DeleteItem relies on.
void StoreLogic::HideCellOf(int64_t lOnlyID, int32_t& nIndex, bool& bFound) {
    const std::string strName = FormatComposite("{0}", {lOnlyID});
    bFound = false;
    for (size_t i = 0; i < m_mapShowItem.size(); ++i) {
        if (m_mapShowItem[i]->name != strName) continue;
        m_mapShowItem[i]->SetActive(false);
        nIndex = static_cast<int32_t>(i);
        bFound = true;
        return;
    }
}

// nIndex goes in as the current selection and comes out as the one to show next: the hidden cell's
// index if one was found, pulled back when it lies past the cells still shown.
bool StoreLogic::DeleteItem(int64_t lOnlyID, int32_t& nIndex) {
    GameCustomSkillMgr::GetInstance().DeleteCustomSkill(lOnlyID);
    if (CMainRole* role = GameMain::MainRole()) role->RemoveNewAddItem(lOnlyID);
    bool bFound = false;
    HideCellOf(lOnlyID, nIndex, bFound);
    // With neither a matching cell nor a selection there is no index to correct.
    if (!bFound && nIndex < 0) return true;
    int32_t nShown = 0;
    for (const auto& cell : m_mapShowItem)
        if (cell->activeSelf()) ++nShown;
    // Removing the last of 12 shown cells leaves 11, so index 11 becomes 10. Removing index 3
    // keeps 3, the place the following entry takes at the next refill. With no cell left the
    // selection is -1.
    if (nShown == 0) nIndex = -1;
    else if (nIndex >= nShown) nIndex -= 1;
    return true;
}

// Expects the pack to be updated already, because it looks at what the bag holds now. While some
// of the stack is left, the cell and the custom skill stay and nIndex comes back as -1, whatever
// the caller passed.
bool StoreLogic::DeleteItemByCount(int64_t lOnlyID, int32_t nCount, int32_t& nIndex) {
    (void)nCount;
    nIndex = -1;
    const CPack* bag = MainBag();
    const ItemPtr held = bag ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
    if (!held || held->GetItemCount() < 1) {
        GameCustomSkillMgr::GetInstance().DeleteCustomSkill(lOnlyID);
        bool bFound = false;
        HideCellOf(lOnlyID, nIndex, bFound);
    }
    if (nIndex >= 0) {
        int32_t nShown = 0;
        for (const auto& cell : m_mapShowItem)
            if (cell->activeSelf()) ++nShown;
        if (nShown == 0) nIndex = -1;
        else if (nIndex >= nShown) nIndex -= 1;
    }
    return true;
}

// An empty list counts as success. Without a role the custom skills are still deleted, but the
// new-item marks and the pack are left alone.
bool StoreLogic::RemoveItemList(const std::vector<int64_t>* lst) {
    if (!lst) return false;
    CMainRole* role = GameMain::MainRole();
    for (const int64_t lOnlyID : *lst) {
        GameCustomSkillMgr::GetInstance().DeleteCustomSkill(lOnlyID);
        if (!role) continue;
        role->RemoveNewAddItem(lOnlyID);
        if (CPack* bag = role->GetBag()) bag->PopItemByOnlyID(lOnlyID);
    }
    return true;
}

bool StoreLogic::DeleteItemList(const std::vector<int64_t>* lst) { return RemoveItemList(lst); }

// Reads the instance id back from the cell names. Hidden cells are skipped because they may still
// carry the name of an entry they showed earlier.
int32_t StoreLogic::GetItemShowIndex(const CCharItem* pCharItem) const {
    if (!pCharItem) return -1;
    for (size_t i = 0; i < m_mapShowItem.size(); ++i) {
        const platform::GameObject& cell = *m_mapShowItem[i];
        int64_t lValue = 0;
        if (cell.activeSelf() && TryParseInt64(cell.name, lValue) && lValue == pCharItem->nOnlyInt())
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Searches by item id, not by instance id, so when several cells hold the same kind of item the
// first in pool order is returned.
std::shared_ptr<platform::GameObject> StoreLogic::GetSelItem(int32_t nItemID) const {
    for (const auto& cell : m_mapShowItem)
        if (const auto* ctrl = cell->GetComponent<StoreItemCtrl>(); ctrl && ctrl->GetCharItemID() == nItemID)
            return cell;
    return nullptr;
}

// Acts as a click on the cell, so whatever a click does in the current mode happens here too. An
// index past the pool falls back to the last cell, and a hidden cell clears the tips instead.
void StoreLogic::ShowItemTipsInfo(int32_t nIndex) {
    if (m_mapShowItem.empty() || nIndex < 0) return;
    const auto& cell =
        m_mapShowItem[static_cast<size_t>(std::min<int32_t>(nIndex, static_cast<int32_t>(m_mapShowItem.size()) - 1))];
    if (!cell->activeSelf()) {
        if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>()) tips->ClearShowItemInfo();
        return;
    }
    if (auto* ctrl = cell->GetComponent<StoreItemCtrl>()) ctrl->StoreItemOnButtonClick(*cell);
}

void StoreLogic::SetCurSelItem(const std::shared_ptr<platform::GameObject>& obj) {
    // The old mark is removed before the new one is set, so choosing the same cell again leaves it
    // marked. A null object only removes the mark.
    if (const auto old = m_CurSelItemObj.lock())
        if (auto* ctrl = old->GetComponent<StoreItemCtrl>()) ctrl->SetSelect(false);
    m_CurSelItemObj = obj;
    if (obj)
        if (auto* ctrl = obj->GetComponent<StoreItemCtrl>()) ctrl->SetSelect(true);
}

// Only sends the request; the item's lock state is not changed here. Message 771 stands for no
// selection and 772 for an item that is already locked.
void StoreLogic::ReqStartLockItem() {
    if (m_pSelCharItem && !m_pSelCharItem->IsLock()) StoreNet::Instance().ReqLockItem(m_pSelCharItem->nOnlyInt(), true);
    else ItemTips::Show(m_pSelCharItem ? 772 : 771);
}

// Mirrors the lock request: 771 again means no selection, 773 an item that is not locked.
void StoreLogic::ReqStartUnLockItem() {
    if (m_pSelCharItem && m_pSelCharItem->IsLock()) StoreNet::Instance().ReqLockItem(m_pSelCharItem->nOnlyInt(), false);
    else ItemTips::Show(m_pSelCharItem ? 773 : 771);
}

// Beside the warehouse the bag only goes back to the main screen; otherwise
// closing also ends give mode and frees the request lock.
void StoreLogic::Button_CloseOnButtonClick(platform::GameObject&) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    AllUIDefines* table = hub.m_pAllUIDefines.get();
    if (m_bFromCangKu) {
        if (table) table->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
        return;
    }
    if (CMainRole* role = GameMain::MainRole()) role->ClearNewAddItem();
    if (table) table->ChangeTo(kWindowID, InProbe() ? eAllUIs::eUI_MainProbe : eAllUIs::eUI_GameMain);
    hub.SetUIVisable(eAllUIs::eUI_ItemInfoTips, false);
    m_bIsGive = false;
    LogicCommonNet::IsLock(false);
}

// Opens the fusing window only with the bowl open and the main hero at the required level or
// above. With a requirement of 30, level 30 opens it and level 29 gets message 988 with the 30
// filled in. A missing main hero ends it without a message.
void StoreLogic::Button_FuseTrickOnButtonClick(platform::GameObject&) {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenBowl()) {
        ItemTips::Show(693);
        return;
    }
    const auto hero = role->GetMainHero();
    if (!hero) return;
    const int32_t nOpen = CommonXML::Instance().m_nJuBaoPenOpenLv;
    if (hero->GetLevel() >= nOpen) {
        // The cauldron keeps the page it showed last; fusing wants the trick page.
        if (LevelUpSkillQualityLogic* cauldron = Window<LevelUpSkillQualityLogic>())
            cauldron->SetCurSelType(ePageType_Trick);
        GameLogicManager::GetInstance().SetUIVisable(LevelUpSkillQualityLogic::kWindowID, true);
        return;
    }
    ItemTips::Show(ItemTips::Format(988, {nOpen}));
}

void StoreLogic::Button_SellOnButtonClick(platform::GameObject&) {
    QuickSellLogic* sell = Window<QuickSellLogic>();
    if (!sell) return;
    if (m_eCurShowType == eShowType_Skill) sell->ShowQuickSellItem(eType_JiNeng);
    else if (m_eCurShowType == eShowType_Equip) sell->ShowQuickSellItem(eType_ZhuangBei);
}

void StoreLogic::Toggle_CangKuOnCheckBoxChecked(platform::GameObject&) {
    // Hiding clears the warehouse flag, so the next line has to come after it; the other way round
    // the flag would be lost before the warehouse opens.
    SetVisible(false);
    m_bFromCangKu = true;
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_CangKu, true);
}

// Opening also fills the panel, and RefeshGiveInfo calls back with false when there is no item.
// That second call does not refresh, so the two cannot loop.
void StoreLogic::ShowGiveInfo(bool bShow) {
    if (!m_StoreUI) return;
    if (const auto panel = m_StoreUI->Get("Panel_Give")) panel->SetActive(bShow);
    if (bShow) RefeshGiveInfo(true);
}

// Expects m_StoreUI to exist, which ShowGiveInfo has checked before calling. The item comes from
// the tips window, not from the bag's own selection.
void StoreLogic::RefeshGiveInfo(bool bReset) {
    if (bReset) m_nCurCount = 1;
    RefreshGiveCount();
    const ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
    const auto item = tips ? tips->CurICharItem() : nullptr;
    if (!item) {
        ShowGiveInfo(false);
        return;
    }
    if (const auto icon = m_StoreUI->Get("GiveItemInfo"))
        UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), false, true, true,
                                  false, true, false);
}

// Writes the count and sets the buttons to match it. With 5 in the stack, a count of 1 disables
// stepping down and 5 disables stepping up; without an item the limit is 0 and stepping up is off.
void StoreLogic::RefreshGiveCount() {
    if (!m_StoreUI) return;
    if (auto* label = Widget<platform::UILabel>(m_StoreUI->Get("Label_Count")))
        label->text = FormatComposite("{0}", {m_nCurCount});
    const ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
    const int32_t nMax = tips && tips->CurICharItem() ? tips->CurICharItem()->GetItemCount() : 0;
    const auto enable = [this](const char* name, bool bEnable) {
        if (auto* button = Widget<platform::UIButton>(m_StoreUI->Get(name))) button->isEnabled = bEnable;
    };
    enable("Button_Dec", m_nCurCount > 1);
    enable("Button_Add", m_nCurCount < nMax);
    enable("Button_NpcGive", m_nCurCount > 0);
}

}  // namespace tolvane
