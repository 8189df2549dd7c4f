/*
 * Runs the equipment window, whose pages for intensifying, making and resolving share one window
 * and are chosen by m_eCurShowType. A page change clears the selection, sets the type and calls
 * Refresh, which switches the panels in RefreshShow and then fills the page's list. On the
 * intensify page the list joins worn and bagged equipment in pooled cells; a click records the
 * item's only id and draws its next level and cost. Items are found again by that id, first in the
 * bag and then, through m_dicHeroEquip, on the hero. ReqIntensifyEquip repeats the checks before
 * it sends the request.
 */
#include "features/items/EquipLogic.h"

#include <algorithm>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroLogic.h"
#include "features/items/EquipInfoCtrl.h"
#include "features/items/ItemInfoNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "features/items/StoreItemCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "player/MainBag.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The worn item as its hero unit holds it.
std::shared_ptr<CCharItem> WornPiece(int64_t lHeroOnlyID, int64_t lItemOnlyID) {
    // Gives null when the hero is not found or no longer wears the item; empty slots are passed
    // over.
    const auto hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false);
    if (!hero) return nullptr;
    for (const auto& slot : hero->GetHeroInfo().m_vecEquip)
        if (slot && !slot->IsNull() && slot->nOnlyInt() == lItemOnlyID) return slot;
    return nullptr;
}

}  // namespace

std::shared_ptr<platform::GameObject> EquipLogic::Widget(std::string_view name) const {
    // Gives null until InitData has built the view, so ShowWidget and SetText do nothing before
    // then.
    return m_EquipUI ? m_EquipUI->Get(name) : nullptr;
}

void EquipLogic::ShowWidget(std::string_view name, bool bShow) const {
    if (const auto obj = Widget(name)) obj->SetActive(bShow);
}

void EquipLogic::SetText(std::string_view name, const std::string& text) const {
    if (const auto obj = Widget(name))
        if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = text;
}

void EquipLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void EquipLogic::InitData() {
    if (!m_RootObj) return;
    m_EquipUI = std::make_unique<EquipUI>(*m_RootObj);
    const auto wire = [this](const char* name, std::function<void(platform::GameObject&)> onClick) {
        const auto obj = Widget(name);
        if (!obj) return;
        RegisterButton(*obj, std::move(onClick), *this);
    };
    const auto page = [this](eEquipOpeType eType) {
        // Has to come before the type is set, because ClearData puts m_eCurShowType back to
        // eType_Max.
        ClearData();
        m_eCurShowType = eType;
        Refresh(true);
    };
    wire("Button_Close", [this](platform::GameObject&) { Close(); });
    // The handlers copy page, since this local is gone by the time a button is clicked.
    wire("Button_OpeIntensify", [page](platform::GameObject&) {
        // Told to the home window before the page is drawn, as RefreshShow asks that window
        // whether to show the alert.
        if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetHaveQiangHua(true);
        page(eEquipOpeType::eType_QiangHua);
    });
    wire("Button_OpeMake", [page](platform::GameObject&) { page(eEquipOpeType::eType_Make); });
    wire("Button_OpeResolve", [this, page](platform::GameObject&) {
        // ClearData leaves this list alone, so the items picked for resolving are dropped here.
        m_lstSelWaitResolve.clear();
        page(eEquipOpeType::eType_Resolve);
    });
    // The number is the kind stored in m_lstSelWeaponType, and the name is the toggle whose state
    // decides whether it is stored.
    wire("Button_Quan", [this](platform::GameObject&) { SelWeaponType(1, "Button_Quan"); });
    wire("Button_Dao", [this](platform::GameObject&) { SelWeaponType(2, "Button_Dao"); });
    wire("Button_Jian", [this](platform::GameObject&) { SelWeaponType(4, "Button_Jian"); });
    wire("Button_Gun", [this](platform::GameObject&) { SelWeaponType(5, "Button_Gun"); });
    wire("Button_Qi", [this](platform::GameObject&) { SelWeaponType(6, "Button_Qi"); });
    wire("Button_Intensify", [this](platform::GameObject&) { ReqIntensifyEquip(); });
    wire("MaterialAddItem1", [this](platform::GameObject&) { TryAddSpeMaterial(0); });
    wire("MaterialAddItem2", [this](platform::GameObject&) { TryAddSpeMaterial(1); });
    wire("Button_Make", [this](platform::GameObject&) { ReqMakeEquip(); });
    wire("Button_Resolve", [this](platform::GameObject&) { ReqResolveEquip(); });
    wire("Button_OneKeyResolve", [this](platform::GameObject&) { ReqResolveEquip(); });
    wire("Button_AutoResolve", [this](platform::GameObject&) {
        ShowOneKeyResloveUI(true);
        Refresh(false);
    });
    wire("Button_OneKeyCancle", [this](platform::GameObject&) { ShowOneKeyResloveUI(false); });
    wire("Button_CloseGetItem", [this](platform::GameObject&) {
        m_lstGetItem.clear();
        ShowGetItemUI(false);
    });
    // q is captured by value, so each toggle keeps its own number from 1 to 6. The formatted name
    // is a temporary that lasts for the whole wire call, which is as long as it is needed.
    for (int32_t q = 1; q <= 6; ++q)
        wire(FormatComposite("Toggle_OneKeyQuility{0}", {q}).c_str(),
             [this, q](platform::GameObject&) { SelQuaity(q); });
    for (const char* idle : {"Button_levelUp", "Button_UpgradeEquip", "UpgradeEquipInfo", "UpgradeEquipInfo1",
                             "ItemEquipInfo", "EquipInfo", "StoreItem_Resolve", "GetItemInfo"})
        wire(idle, [](platform::GameObject&) {});
    ShowGetItemUI(false);
    ShowOneKeyResloveUI(false);
    ShowEquipList(false, true);
}

void EquipLogic::Close() {
    if (GameLogicManager::GetInstance().m_pAllUIDefines)
        GameLogicManager::GetInstance().m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_Game, true);
}

void EquipLogic::ShowEquip(eEquipOpeType eType) {
    // An open window is switched in place. A hidden one just gets its type, since SetVisible(true)
    // does the full refresh; ClearData is not run on that path, so the selected item id is kept
    // and RefreshQHEquipList can pick that item again.
    if (IsShow()) {
        ClearData();
        m_eCurShowType = eType;
        Refresh(true);
        return;
    }
    m_eCurShowType = eType;
    SetVisible(true);
}

void EquipLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // Each opening starts with empty filters and nothing picked for resolving; the page type is
    // left as the caller set it.
    m_lstSelWaitResolve.clear();
    m_lstSelQuality.clear();
    m_lstSelWeaponType.clear();
    m_lstSpeMatType.clear();
    Refresh(true);
}

void EquipLogic::Refresh(bool bReset) {
    RefreshShow();
    switch (m_eCurShowType) {
        case eEquipOpeType::eType_Resolve: RefreshResolveInfo(bReset); break;
        case eEquipOpeType::eType_Make:
            // A reset drops the chosen materials and the details of the last recipe before the
            // list is built; a plain refresh, such as after a filter click, keeps them.
            if (bReset) {
                ClearSpeMaterial();
                RefeashEquipMake(0, false);
            }
            RefreshMakeList(bReset);
            break;
        case eEquipOpeType::eType_QiangHua: RefreshQHEquipList(bReset); break;
        default: break;
    }
}

// Leaves the type at eType_Max, for which Refresh fills no page, so a caller sets the wanted type
// before refreshing. The quality filter, the resolve picks and the cell pools are not touched.
void EquipLogic::ClearData() {
    m_eCurShowType = eEquipOpeType::eType_Max;
    m_pEquipSelCtrl.reset();
    m_lSelItemOnlyID = 0;
    m_nSelMakePair = 0;
    ClearSpeMaterial();
    m_lstSelWeaponType.clear();
    m_bVisibleShowGetItem = false;
    m_bVisibleShowOneKeyResolve = false;
}

void EquipLogic::SetCurShowType(eEquipOpeType eType) {
    ClearData();
    m_eCurShowType = eType;
    Refresh(true);
}

void EquipLogic::SelWeaponType(int32_t nKind, const char* toggle) {
    if (nKind < 1) return;
    FollowToggle(toggle, m_lstSelWeaponType, nKind);
    Refresh(false);
}

// Copies the toggle's present state into the list instead of flipping the entry, so repeated calls
// add no duplicate. With {1, 4}, switching 2 on gives {1, 4, 2}, and switching 4 off then gives
// {1, 2}. A missing toggle counts as off.
void EquipLogic::FollowToggle(std::string_view toggle, std::vector<int32_t>& list, int32_t nValue) const {
    const auto obj = Widget(toggle);
    const auto* box = obj ? obj->GetComponent<platform::UIToggle>() : nullptr;
    const auto listed = std::find(list.begin(), list.end(), nValue);
    if (box && box->value) {
        if (listed == list.end()) list.push_back(nValue);
    } else if (listed != list.end()) {
        list.erase(listed);
    }
}

void EquipLogic::ShowIntensifyEff(bool bShow) {
    const auto obj = Widget("Sprite_IntensifyEff");
    if (!obj) return;
    obj->SetActive(bShow);
    auto* effect = obj->GetComponent<UIEffectCtrl>();
    if (!effect) return;
    // Off and on again, so that an effect still enabled from the last time is enabled afresh.
    effect->SetEnabled(false);
    if (bShow) effect->SetEnabled(true);
}

void EquipLogic::ShowEquipList(bool bShow, bool bShowEquipType) {
    ShowWidget("EquipListInfo", bShow);
    ShowWidget("obj_EquipType", bShowEquipType);
}

// Knows the worn items that the last RefreshQHEquipList collected. 0 stands for an item no hero
// wears, and it is also what the intensify request carries for a bagged item.
int64_t EquipLogic::GetHeroIDByEquip(int64_t lItemID) const {
    const auto found = m_dicHeroEquip.find(lItemID);
    return found == m_dicHeroEquip.end() ? 0 : found->second;
}

void EquipLogic::RefreshShow() {
    const eEquipOpeType p = m_eCurShowType;
    const auto toggle = [this](const char* name, bool bOn) {
        const auto obj = Widget(name);
        if (!obj) return;
        // The state is set from the page type, so the page buttons also agree when the page was
        // changed by code and not by a click.
        if (auto* box = obj->GetComponent<platform::UIToggle>()) box->value = bOn;
        UICommon::SetButtonColor(obj.get(), bOn, eButtonColorType::eType_EquipBtn);
    };
    toggle("Button_OpeMake", p == eEquipOpeType::eType_Make);
    ShowWidget("EquipMakeInfo", p == eEquipOpeType::eType_Make);
    toggle("Button_OpeResolve", p == eEquipOpeType::eType_Resolve);
    ShowWidget("EquipResolve", p == eEquipOpeType::eType_Resolve);
    ShowWidget("Panel_GetItem", m_bVisibleShowGetItem);
    ShowWidget("Panel_OneKeyResolve", m_bVisibleShowOneKeyResolve);
    toggle("Button_OpeIntensify", p == eEquipOpeType::eType_QiangHua);
    if (const auto obj = Widget("Button_OpeIntensify")) {
        const GameMainHomeLogic* home = Window<GameMainHomeLogic>();
        UICommon::ShowAlert(obj.get(), home && home->GetShowTiShi(eShowTiShiType_DuanZao));
    }
    // Three page types share this panel; the lines after it choose the part inside that belongs to
    // the type.
    ShowWidget("EquipQiangHuaInfo", p == eEquipOpeType::eType_QiangHua || p == eEquipOpeType::eType_LevelUp ||
                                        p == eEquipOpeType::eType_Upgrade);
    ShowWidget("QiangHuaCommon", p == eEquipOpeType::eType_QiangHua);
    ShowWidget("ItemEquipInfo", p == eEquipOpeType::eType_QiangHua || p == eEquipOpeType::eType_LevelUp);
    ShowEquipList(p == eEquipOpeType::eType_QiangHua || p == eEquipOpeType::eType_Make, true);
    ShowWidget("LevelUpCommon", p == eEquipOpeType::eType_LevelUp);
    ShowWidget("UpgradeCommon", p == eEquipOpeType::eType_Upgrade);
}

// Looks the item up afresh at each call, because it may have moved between bag and hero since it
// was picked. The bare pointer keeps nothing alive, so use it at once and do not store it.
CCharItem* EquipLogic::SelItem() const {
    if (m_lSelItemOnlyID == 0) return nullptr;
    if (const CPack* bag = MainBag())
        if (const auto item = bag->GetItemByOnlyeID(m_lSelItemOnlyID)) return item.get();
    return WornPiece(GetHeroIDByEquip(m_lSelItemOnlyID), m_lSelItemOnlyID).get();
}

void EquipLogic::RefreshQHEquipList(bool bReset) {
    const HeroLogic* heroes = Window<HeroLogic>();
    const auto grid = Widget("Grid_Equip");
    const auto templ = Widget("EquipInfo");
    // The worn equipment comes from the hero window, so without that window the list is left as it
    // was.
    if (!m_EquipUI || !heroes || !grid || !templ) return;
    templ->SetActive(false);
    // Emptied before GetHeroALLEquip fills it, so that items taken off since the last refresh lose
    // their hero.
    m_dicHeroEquip.clear();
    std::vector<std::shared_ptr<CCharItem>> worn;
    // The call fills m_dicHeroEquip before the loop body first runs, so the hero of each item can
    // already be looked up. WornPiece turns the bare pointer into the shared one that the sorting
    // needs.
    for (CCharItem* item : heroes->GetHeroALLEquip(m_dicHeroEquip, false))
        if (auto piece = WornPiece(GetHeroIDByEquip(item->nOnlyInt()), item->nOnlyInt())) worn.push_back(piece);
    const auto bagged = SortedBagItems(eType_ZhuangBei);
    LogicCommon::Instance().SortItem(worn);
    // Worn and bagged items are sorted apart and then joined, so the worn ones come first and this
    // count marks the border. With 3 worn and 5 bagged, indices 0 to 2 get the worn mark and 3 to
    // 7 do not.
    const size_t nWorn = worn.size();
    worn.insert(worn.end(), bagged.begin(), bagged.end());
    size_t nUsed = 0;
    std::shared_ptr<platform::GameObject> selectedCell;
    for (size_t i = 0; i < worn.size(); ++i) {
        const CCharItem& item = *worn[i];
        const CItemPair* row = ItemRow(item.GetItemID());
        // Skipped entries take no cell. That is why nUsed counts the cells apart from i, which
        // still has to tell worn from bagged.
        if (!row || !row->IsEquip()) continue;
        const auto cell = PoolCell(m_lstEquipObj, nUsed, *templ, *grid,
                                   [this](platform::GameObject& o) { EquipItemOnButtonClick(o); });
        ++nUsed;
        const bool bSelected = m_lSelItemOnlyID != 0 && item.nOnlyInt() == m_lSelItemOnlyID;
        EquipInfoCtrl::Attach(*cell).InitData(&item, bSelected, i < nWorn);
        if (bSelected) selectedCell = cell;
    }
    // Replayed as a click once the cells are filled, because the selected item may now sit in
    // another cell. This clears the mark on the old cell and redraws level and cost from the
    // item's present state.
    if (selectedCell) EquipItemOnButtonClick(*selectedCell);
    HidePool(m_lstEquipObj, nUsed, false);
    // Read after HidePool, so with nothing to show the first cell is already inactive. With cells
    // shown but none picked, the details are drawn empty.
    const auto first = m_lstEquipObj.empty() ? nullptr : m_lstEquipObj.front().lock();
    if (!m_pEquipSelCtrl.lock() && first && first->activeSelf()) RefeashQiangHua(nullptr);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

std::shared_ptr<platform::GameObject> EquipLogic::PoolCell(std::vector<std::weak_ptr<platform::GameObject>>& pool,
                                                           size_t i, platform::GameObject& templ,
                                                           platform::GameObject& grid,
                                                           std::function<void(platform::GameObject&)> onClick) {
    // The pool holds its cells weakly, so one destroyed with its parent is made again at the same
    // index. i must not exceed the pool's size, or the appended cell would land at another index;
    // callers keep to this by counting up from 0.
    std::shared_ptr<platform::GameObject> cell = i < pool.size() ? pool[i].lock() : nullptr;
    if (!cell) {
        cell = platform::GameObject::Instantiate(templ);
        cell->transform().SetParent(&grid.transform());
        cell->name = FormatComposite("{0}{1}{2}", {templ.name.view(), "_", static_cast<int32_t>(i)});
        if (onClick) {
            // Registered when the cell is made and not on reuse, so the handler must take the item
            // from the cell it is given and not capture one.
            RegisterButton(*cell, std::move(onClick), *this);
        }
        if (i < pool.size()) pool[i] = cell;
        else pool.push_back(cell);
    }
    cell->SetActive(true);
    return cell;
}

void EquipLogic::HidePool(const std::vector<std::weak_ptr<platform::GameObject>>& pool, size_t nFrom,
                          bool bStopEffect) {
    for (size_t i = nFrom; i < pool.size(); ++i) {
        const auto cell = pool[i].lock();
        if (!cell) continue;
        // The effect is stopped while the cell is still active, then the cell is hidden.
        if (bStopEffect)
            if (auto* ctrl = cell->GetComponent<EquipInfoCtrl>()) ctrl->ShowEffect(false);
        cell->SetActive(false);
    }
}

// Without a bag, or without a list for the type, the result is an empty list.
std::vector<std::shared_ptr<CCharItem>> EquipLogic::SortedBagItems(int32_t nType) {
    std::vector<std::shared_ptr<CCharItem>> items;
    if (const CPack* bag = MainBag())
        if (auto list = bag->getItemListByType(nType)) items = std::move(*list);
    LogicCommon::Instance().SortItem(items);
    return items;
}

std::shared_ptr<CCharItem> EquipLogic::BagItem(int64_t lOnlyID) {
    const CPack* bag = MainBag();
    // Id 0 means no item, so the bag is not asked for it.
    return bag && lOnlyID != 0 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

void EquipLogic::EquipItemOnButtonClick(platform::GameObject& obj) {
    auto* cell = obj.GetComponent<EquipInfoCtrl>();
    if (!cell) return;
    // The old mark is cleared before the new one is set. In this order a second click on the same
    // cell leaves it selected.
    if (const auto last = m_pEquipSelCtrl.lock())
        if (auto* lastCell = last->GetComponent<EquipInfoCtrl>()) lastCell->SetSelect(false);
    m_pEquipSelCtrl = obj.shared_from_this();
    cell->SetSelect(true);
    if (m_eCurShowType == eEquipOpeType::eType_Make) EquipItem_MakeOnButtonClick(&obj);
    // The steps below belong to the intensify page; on the others the click ends here.
    if (m_eCurShowType != eEquipOpeType::eType_QiangHua) return;
    const int64_t lOnlyID = cell->GetCharItem();
    // The cell keeps an id, so the item is looked up again. If it is neither in the bag nor worn
    // it stays null, and the details are emptied.
    CCharItem* item = nullptr;
    if (const CPack* bag = MainBag())
        if (const auto found = bag->GetItemByOnlyeID(lOnlyID)) item = found.get();
    if (!item) item = WornPiece(GetHeroIDByEquip(lOnlyID), lOnlyID).get();
    RefeashQiangHua(item);
}

void EquipLogic::RefeashQiangHua(const CCharItem* pItem) {
    // This id is what SelItem, and so the intensify request, works from. Null clears it, which
    // leaves the request without an item.
    m_lSelItemOnlyID = pItem ? pItem->nOnlyInt() : 0;
    const int32_t nLevel = pItem ? pItem->GetQiangHuaLevel() : 0;
    // The labels show what the request will ask for, by the same cap.
    const int32_t nCap = pItem ? ItemInfoTipsLogic::GetIntensifyCap(*pItem) : 0;
    const CItemPair* row = pItem ? ItemRow(pItem->GetItemID()) : nullptr;
    // At a cap of 12, an item at +11 still shows "+11" and "+12" with a cost, while one at +12
    // shows the maximum text in both places.
    const bool bAtMax = pItem && row && row->IsEquip() && nLevel >= nCap;
    if (const auto slot = Widget("ItemEquipInfo")) {
        StoreItemCtrl& cell = StoreItemCtrl::Attach(*slot);
        const CMainRole* role = GameMain::MainRole();
        if (role && role->m_bOpenEquipGem) {
            // InitItemData takes a shared pointer but pItem is a bare one, so its owner is
            // searched again, bag first. If neither place has the item, the slot is cleared.
            std::shared_ptr<CCharItem> shared;
            if (pItem) {
                const CPack* bag = MainBag();
                shared = bag ? bag->GetItemByOnlyeID(pItem->nOnlyInt()) : nullptr;
                if (!shared) shared = WornPiece(GetHeroIDByEquip(pItem->nOnlyInt()), pItem->nOnlyInt());
            }
            if (shared) cell.InitItemData(shared, eType_ShowMax, false, true, false, false);
            else cell.ClearItemInfo();
        } else {
            if (pItem)
                UICommon::SetItemBaseIcon(slot.get(), static_cast<uint16_t>(pItem->GetItemID()), pItem, false, true,
                                          true, false, false, false);
            else UICommon::ClearItemIcon(slot.get(), true, false);
            cell.HideEquipGem();
        }
    }
    const std::string strOp = ItemTips::Text(125);
    const auto levelText = [&](int32_t nShown) {
        if (bAtMax) return ItemTips::Text(78);
        return pItem ? FormatComposite("{0} +{1}", {strOp, nShown}) : std::string();
    };
    SetText("Item_IntensifyLevel", levelText(nLevel));
    SetText("Item_IntensifyDec",
            pItem ? pItem->GetItemBaseProInfo(false, false, false, true, false, false, false) : std::string());
    SetText("Label_EquipIntensifyDetailInfoLevel", levelText(nLevel + 1));
    SetText("Label_EquipIntensifyDetailInfo",
            pItem ? pItem->GetItemBaseProInfo(false, false, false, true, !bAtMax, false, false) : std::string());
    ShowWidget("Sprite_NextBg", !bAtMax);

    // The cost sits in the row of the level to be reached: an item at +4 reads row 5. Null means
    // the table has no further level.
    const CIntensifyPair* cost = pItem ? IntensifyRow(nLevel + 1) : nullptr;
    const CItemPair* material = cost ? ItemRow(cost->m_nNeedItem) : nullptr;
    bool bMaxLabel = false;
    // Three cases follow: a next level within the cap shows the price, coloured by whether the
    // money suffices; a row beyond the item's cap hides the price and shows the maximum label; no
    // row at all does the same, but for no item the label stays off.
    if (cost && !bAtMax) {
        const CMainRole* role = GameMain::MainRole();
        const int32_t nMoney = role ? role->GetMoney() : 0;
        SetText("Item_IntensifyNeedItemDec",
                FormatComposite("{0}{1}", {ItemTips::CostColour(cost->m_nNeedMoney <= nMoney),
                                           LogicCommon::GetAbbrNumber(cost->m_nNeedMoney)}));
        ShowWidget("Item_IntensifyNeedItemDec", true);
    } else if (cost) {
        SetText("Item_IntensifyNeedItemDec", "0");
        ShowWidget("Item_IntensifyNeedItemDec", false);
        bMaxLabel = true;
    } else {
        ShowWidget("Item_IntensifyNeedItemDec", false);
        if (pItem) {
            SetText("Item_IntensifyNeedItemDec", ItemTips::Text(78));
            bMaxLabel = true;
        }
    }
    if (pItem && material && cost) {
        SetText("Label_EquipDetailInfo",
                bAtMax ? ItemTips::Text(78)
                       : FormatComposite("{0}{1}",
                                         {ItemTips::CostColour(MainBagCount(cost->m_nNeedItem) >= cost->m_nNeedItemCnt),
                                          cost->m_nNeedItemCnt}));
        // Hidden together with the price once the maximum label takes its place.
        ShowWidget("Label_EquipDetailInfo", !bMaxLabel);
    } else {
        SetText("Label_EquipDetailInfo", "");
        ShowWidget("Label_EquipDetailInfo", false);
    }
    ShowWidget("Sprite_cailiao", material != nullptr);
    // material is found through cost, so when it is set cost is not null either and can be read
    // here.
    if (const auto obj = Widget("Sprite_cailiao"); obj && material)
        UICommon::SetUISpriteIcon(obj->GetComponent<platform::UISprite>(), static_cast<uint16_t>(cost->m_nNeedItem), "",
                                  true);
    ShowWidget("Label_QHMaxLevel", bMaxLabel);
}

// Checks cap, material and money in that order, and the first that fails shows its message and
// ends the request. Everything is read anew, since the bag may have changed after the labels were
// drawn.
void EquipLogic::ReqIntensifyEquip() {
    const CCharItem* item = SelItem();
    if (!item) return;
    const int32_t nLevel = item->GetQiangHuaLevel();
    const CIntensifyPair* cost = IntensifyRow(nLevel + 1);
    if (!cost || nLevel >= ItemInfoTipsLogic::GetIntensifyCap(*item)) {
        ItemTips::Show(78);
        return;
    }
    const int32_t nHave = MainBagCount(cost->m_nNeedItem);
    if (nHave < cost->m_nNeedItemCnt) {
        if (const CItemPair* material = ItemRow(cost->m_nNeedItem))
            ItemTips::Show(ItemTips::Format(
                71, {material->GetItemName(), FormatComposite("{0}", {cost->m_nNeedItemCnt - nHave})}));
        return;
    }
    const CMainRole* role = GameMain::MainRole();
    // Without a role the money counts as 0, so any price above 0 ends in the message below.
    const int32_t nMoney = role ? role->GetMoney() : 0;
    if (nMoney < cost->m_nNeedMoney) {
        ItemTips::Show(FormatComposite("{0}X{1}", {ItemTips::Text(10), cost->m_nNeedMoney - nMoney}));
        return;
    }
    // Sends the request and changes nothing here: level, materials and money stay as they are, and
    // the labels wait for a later refresh.
    ItemInfoNet::Instance().ReqIntrensifyItem(GetHeroIDByEquip(item->nOnlyInt()), item->nOnlyInt());
}

}  // namespace tolvane
