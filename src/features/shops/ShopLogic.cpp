/*
 * Runs the shop window from drawing the shelf to sending a purchase. Refresh picks a table by the
 * current shelf and RefreshList fills a pool of reusable cells from its rows; a click on a cell
 * leads to the buy panel, which ShowByItem fills and ShowCount keeps priced. TryByItem checks
 * money, limit and room, stores the selection and passes it to ShopByCallBack, directly or through
 * a yes/no box, and that sends the request. The server's answer comes back through the Ack
 * methods. The current shelf, the count and the held row pointers are shared by these steps, so
 * the shelf has to be set before the panel is drawn or a purchase is checked.
 */
#include "features/shops/ShopLogic.h"

#include <algorithm>

#include "account/DataAnalyst.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/hero/HeroData.h"
#include "features/shops/ShopItemInfoCtrl.h"
#include "features/shops/ShopNet.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/ShopUI.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/eString_EnumType.h"
#include "ui/HeroAnim.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The purchase counter kinds of the shelves.
constexpr eQuestType kShopCounter = eQT_Shop;
constexpr eQuestType kTournCounter = eQT_TournShop;

GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

// What the check of a shelf compares, tells and asks.
struct ShelfCheck {
    // 64-bit like the total it is compared with, so price times count cannot overflow before the
    // comparison.
    int64_t lMoney;
    // Text id of the shortage tip; TryByItem appends the missing amount to it.
    int32_t nShortText;
    // Text id of the yes/no question, which TryByItem asks for hero goods only.
    int32_t nConfirmText;
};

// Only the tournament shelf is paid in prestige. The cart and secret shelves compare silver like
// the main shop, because TryByItem prices them from main-shop rows.
ShelfCheck CheckOf(eShop_ShelfType eShelf, const CMainRole& role) {
    if (eShelf == eShelfType_Tourn) return {role.GetPrestige(), eEnumType_notPrestige, eEnumType_IsBuyShopSecretItem};
    return {role.GetSliver(), eEnumType_notsliver,
            eShelf == eShelfType_Cart ? eEnumType_IsBuyShopCartItem : eEnumType_IsBuyShopItem};
}

// The buy panel's count buttons and labels read the goods held for the
// shown shelf.
template <class Pair>
void DrawCount(ShopUI& ui, const Pair& pair, int32_t nCount) {
    ShopTexts::SetLabel(ui.GetLabel_CountObject(), IntToString(nCount));
    // Both factors are widened before multiplying, so a high price at the full count stays exact:
    // 250 at a count of 3 shows 750.
    ShopTexts::SetLabel(ui.GetLabel_TotlePriceObject(),
                        IntToString(static_cast<int64_t>(pair.m_nPrice) * static_cast<int64_t>(nCount)));
    // The count can be changed only for goods without a purchase limit. A row with m_nCanBuyCount
    // of 1 or more hides all three buttons, and its count stays as it was.
    const bool bFree = pair.m_nCanBuyCount < 1;
    ShopTexts::SetActive(ui.GetButton_AddObject(), bFree);
    ShopTexts::SetActive(ui.GetButton_SubObject(), bFree);
    ShopTexts::SetActive(ui.GetButton_AddTenObject(), bFree);
}

}  // namespace

eShopGoods ShopGoodsOf(const CShopPair& pair) {
    switch (CShopTable::GetType(pair.m_strType)) {
        case eShop_Type::eType_Hero: return eShopGoods::eHero;
        case eShop_Type::eType_WuPin: return eShopGoods::eItem;
        default: return eShopGoods::eNone;
    }
}

// The three tables share one type enum but each has its own GetType, hence the table as an
// explicit template argument. The main shop has a separate enum and cannot go through here.
template <class Table, class Pair>
eShopGoods ShelfGoodsOf(const Pair& pair) {
    switch (Table::GetType(pair.m_strType)) {
        case eShelfShop_TypeScope::eType_Hero: return eShopGoods::eHero;
        case eShelfShop_TypeScope::eType_WuPin: return eShopGoods::eItem;
        default: return eShopGoods::eNone;
    }
}

eShopGoods ShopGoodsOf(const CCartShopPair& pair) { return ShelfGoodsOf<CCartShopTable>(pair); }
eShopGoods ShopGoodsOf(const CSecretShopPair& pair) { return ShelfGoodsOf<CSecretShopTable>(pair); }
eShopGoods ShopGoodsOf(const CTournShopPair& pair) { return ShelfGoodsOf<CTournShopTable>(pair); }

template <class Pair>
bool ShopLogic::IsSoldOut(const Pair& pair, bool bTourn) {
    // A row is limited only when it has both a limit and a counter id of at least 1; lacking
    // either, it never sells out.
    if (pair.m_nCanBuyCount < 1 || pair.m_nQuestID < 1) return false;
    // Reaching the limit is enough: with a limit of 5, a counter at 4 still sells and a counter at
    // 5 does not.
    return GameQuestMgr::GetInstance().GetQuestCount(pair.m_nQuestID, bTourn ? kTournCounter : kShopCounter) >=
           pair.m_nCanBuyCount;
}
// The template body lives in this source file, so other files can link only against the
// instantiations listed here. A further pair type needs its own line.
template bool ShopLogic::IsSoldOut<CShopPair>(const CShopPair&, bool);
template bool ShopLogic::IsSoldOut<CTournShopPair>(const CTournShopPair&, bool);

ShopLogic::~ShopLogic() = default;

void ShopLogic::InitLogic(const std::string& rootName) {
    // The base call comes first because both steps after it work on m_RootObj and do nothing
    // without it. InitData then has to precede InitHeroAnim, which reads the ShopUI it creates.
    Logic::InitLogic(rootName);
    InitData();
    InitHeroAnim();
}

void ShopLogic::InitData() {
    if (!m_RootObj) return;
    m_ShopUI = std::make_unique<ShopUI>(*m_RootObj);
    ShopUI& ui = *m_ShopUI;
    ShopTexts::WireButton(
        ui.GetButton_CloseObject(), *this, [this] { Button_CloseOnButtonClick(); }, true);
    // The three count buttons share AddCount, which chooses its branch by the step: 1 and -1 have
    // their own limits, and 10 takes the clamped path.
    ShopTexts::WireButton(ui.GetButton_AddObject(), *this, [this] { AddCount(1); });
    ShopTexts::WireButton(ui.GetButton_SubObject(), *this, [this] { AddCount(-1); });
    ShopTexts::WireButton(ui.GetButton_AddTenObject(), *this, [this] { AddCount(10); });
    ShopTexts::WireButton(ui.GetButton_CloseBuyObject(), *this, [this] { Button_CloseBuyOnButtonClick(); });
    ShopTexts::SetActive(ui.GetPanel_BuyObject(), false);
}

void ShopLogic::InitHeroAnim() {
    if (!m_RootObj) return;
    HeroAnim& anim = m_RootObj->GetOrAddComponent<HeroAnim>();
    // A plain pointer to a component that belongs to the root object; the window does not own it.
    m_pHeroAnim = &anim;
    platform::GameObject* shop = m_ShopUI ? m_ShopUI->GetShopObject() : nullptr;
    if (shop) HeroAnim::WireClose(m_RootObj, *shop, "CloseShop", &HeroAnim::CloseShop);
}

void ShopLogic::SetVisible(bool bShow) {
    // The base runs first, since Refresh below returns at once while IsShow() is false.
    Logic::SetVisible(bShow);
    if (!bShow) return;
    Hub().SetUIVisable(eAllUIs::eUI_GameMainHome, true);
    // TryShowByItem relies on this coming before ShowByItem: the shelf part is switched on here,
    // and SetShopBase may then hide it again.
    if (m_ShopUI) ShopTexts::SetActive(m_ShopUI->GetPanel_ShopObject(), true);
    Refresh(true);
    Hub().SetUIVisable(eAllUIs::eUI_CommonMoney, true);
}

void ShopLogic::Refresh(bool bReset) {
    if (!IsShow()) return;
    RefreshBtnShow();
    if (m_eCurShopType == eShelfType_Tourn) {
        RereshTournShop(bReset);
        return;
    }
    // Reached for the main, cart and secret shelves alike: they all list main-shop rows and differ
    // only in the header that RefreshBtnShow draws.
    const CShopTable* table = CShopTable::Instance();
    if (!table) return;
    // Shelf cells are drawn without an item instance; the index passed on is the position among
    // the shown cells, not in the table.
    RefreshList(table->GetList(), false, bReset, [](ShopItemInfoCtrl& cell, const CShopPair* pair, int32_t nIndex) {
        cell.UpdateShopItemInfo(pair, nullptr, nIndex, false);
    });
}

void ShopLogic::RereshTournShop(bool bReset) {
    const CTournShopTable* table = CTournShopTable::Instance();
    if (!table) return;
    RefreshList(table->GetList(), true, bReset, [](ShopItemInfoCtrl& cell, const CTournShopPair* pair, int32_t nIndex) {
        cell.UpdateTournShopItemInfo(pair, nullptr, nIndex, false);
    });
}

void ShopLogic::RefreshBtnShow() {
    if (!m_ShopUI) return;
    // The special shelves swap the plain title for their own and add a money label with its icon.
    // On the main shelf these are hidden, so their contents need no update.
    const bool bSpecial =
        m_eCurShopType == eShelfType_Cart || m_eCurShopType == eShelfType_Secret || m_eCurShopType == eShelfType_Tourn;
    ShopUI& ui = *m_ShopUI;
    ShopTexts::SetActive(ui.GetLabel_CartMoneyObject(), bSpecial);
    ShopTexts::SetActive(ui.GetSprite_CartMoneyPicObject(), bSpecial);
    ShopTexts::SetActive(ui.GetLabel_ShopTitleObject(), !bSpecial);
    ShopTexts::SetActive(ui.GetLabel_CartShopTitleObject(), bSpecial);
    if (!bSpecial) return;
    const CMainRole* role = GameMain::MainRole();
    int32_t nMoney = 0;
    const char* sprite = "";
    int32_t nTitle = 0;
    switch (m_eCurShopType) {
        case eShelfType_Cart:
            nMoney = role ? role->GetCartMoney(true) : 0;
            sprite = "CartMoney";
            nTitle = eEnumType_CartShopTitle;
            break;
        case eShelfType_Secret:
            nMoney = role ? role->GetSecretMoney(true) : 0;
            sprite = "tianjiSuiPian";
            nTitle = eEnumType_SecretShopTitle;
            break;
        // Only the tournament shelf can arrive here, as bSpecial has ruled out everything but the
        // three special shelves.
        default:
            nMoney = role ? role->GetPrestige(true) : 0;
            sprite = "TournMoney";
            nTitle = eEnumType_PrestigeShopTitle;
            break;
    }
    // Without a role the amount is 0, and a negative balance is also shown as 0.
    ShopTexts::SetLabel(ui.GetLabel_CartMoneyObject(), IntToString(std::max(nMoney, 0)));
    ShopTexts::SetSprite(ui.GetSprite_CartMoneyPicObject(), sprite);
    ShopTexts::SetLabel(ui.GetLabel_CartShopTitleObject(), ShopTexts::Text(nTitle));
}

template <class Pair, class Draw>
void ShopLogic::RefreshList(const std::vector<std::unique_ptr<Pair>>& rows, bool bTourn, bool bReset, Draw draw) {
    if (!m_ShopUI) return;
    platform::GameObject* grid = m_ShopUI->GetGrid_ShopInfoObject();
    const auto templ = m_ShopUI->GetShopItemInfoObject();
    if (!grid || !templ) return;
    const int32_t nServerVersion = Hub().VersionByServerContorl();
    // Counts drawn rows rather than table rows, so skipped rows leave no gaps: if the second of
    // three rows is hidden, the first and third take cells 0 and 1.
    size_t nShown = 0;
    for (const auto& held : rows) {
        const Pair* pair = held.get();
        if (!pair || pair->m_nHide != 0 || IsSoldOut(*pair, bTourn)) continue;
        // Rows meant for a newer server version stay off the list; tournament rows are not
        // filtered this way.
        if (!bTourn && nServerVersion < pair->m_nVersionByServerContorl) continue;
        ShopItemInfoCtrl* cell = CellAt(nShown);
        // Stopping here leaves nShown at the unusable cell, so the loop below hides it together
        // with the cells after it.
        if (!cell) break;
        cell->gameObject().name = IntToString(pair->m_nID);
        draw(*cell, pair, static_cast<int32_t>(nShown));
        ++nShown;
    }
    // The template serves only as the source of clones and must not appear as a cell itself.
    templ->SetActive(false);
    // Cells left over from a longer list are hidden, not destroyed, and CellAt switches them on
    // again when a later list needs them.
    for (size_t i = nShown; i < m_lstSpeShop.size(); ++i)
        if (const auto obj = m_lstSpeShop[i].lock()) obj->SetActive(false);
    // The layout runs once cells have been switched on and off, and the scroll position is reset
    // only after that.
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid, false);
}

// Returns the pooled cell at this index, or clones a new one at the end of the pool. Indexes have
// to rise one by one from 0, because a new cell is appended wherever the pool ends. RefreshList
// has already made sure that the UI, the grid and the template exist.
ShopItemInfoCtrl* ShopLogic::CellAt(size_t nIndex) {
    if (nIndex < m_lstSpeShop.size()) {
        // The pool holds weak references, so it does not keep cells alive; an expired one yields
        // null and ends the fill.
        if (const auto obj = m_lstSpeShop[nIndex].lock()) {
            obj->SetActive(true);
            return obj->GetComponent<ShopItemInfoCtrl>();
        }
        return nullptr;
    }
    platform::GameObject* grid = m_ShopUI->GetGrid_ShopInfoObject();
    const auto templ = m_ShopUI->GetShopItemInfoObject();
    auto obj = platform::GameObject::Instantiate(*templ);
    obj->transform().SetParent(&grid->transform());
    obj->SetActive(true);
    auto& cell = obj->AddComponent<ShopItemInfoCtrl>();
    // Wired once, when the clone is made. The handler captures the component, not a row, so a
    // reused cell acts on whatever row was drawn into it last.
    if (auto* buy = platform::FindDirectChild(*obj, "Button_ShopBuy"))
        ShopTexts::WireButton(buy, *this, [&cell] { cell.Button_ShopByOnButtonClick(); });
    if (auto* slot = platform::FindDirectChild(*obj, "ShopItem"))
        ShopTexts::WireButton(slot, *this, [&cell] { cell.Button_ShopItemOnButtonClick(); });
    m_lstSpeShop.push_back(obj);
    return &cell;
}

// The row pointer is borrowed from the table and must stay valid while it is held. The panel is
// opened before RefreshShopBy, because that call may close it again when no row is held.
void ShopLogic::ShowByItem(const CShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase) {
    m_pShopPair = pair;
    m_pShopCharItem = std::move(pCharItem);
    m_eCurShopType = eShelfType_Shop;
    SetShopByVisable(true);
    RefreshShopBy();
    SetShopBase(bShowBase);
}

// Fills only the cart slot and leaves the current shelf alone. RefreshShopBy draws the slot of the
// current shelf, so the caller has to select the cart shelf first or another slot is drawn. The
// secret and tournament overloads carry the same condition.
void ShopLogic::ShowByItem(const CCartShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase) {
    m_pCartShopPair = pair;
    m_pShopCharItem = std::move(pCharItem);
    SetShopByVisable(true);
    RefreshShopBy();
    SetShopBase(bShowBase);
}

void ShopLogic::ShowByItem(const CSecretShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase) {
    m_pSecretShopPair = pair;
    m_pShopCharItem = std::move(pCharItem);
    SetShopByVisable(true);
    RefreshShopBy();
    SetShopBase(bShowBase);
}

void ShopLogic::ShowByItem(const CTournShopPair* pair, std::shared_ptr<CCharItem> pCharItem, bool bShowBase) {
    m_pTournShopPair = pair;
    m_pShopCharItem = std::move(pCharItem);
    SetShopByVisable(true);
    RefreshShopBy();
    SetShopBase(bShowBase);
}

void ShopLogic::TryShowByItem(int32_t nItemID, bool bShowBase) {
    if (nItemID < 1) return;
    const CShopTable* table = CShopTable::Instance();
    const CShopPair* pair = table ? table->GetShopPairByItemID(nItemID) : nullptr;
    if (!pair) return;
    // The window is shown first, as ShowByItem opens only the buy panel and not the window around
    // it.
    SetVisible(true);
    ShowByItem(pair, nullptr, bShowBase);
}

void ShopLogic::SetShopByVisable(bool bShow) {
    if (m_ShopUI) ShopTexts::SetActive(m_ShopUI->GetPanel_BuyObject(), bShow);
}

void ShopLogic::RefreshShopBy() {
    if (!m_ShopUI) return;
    platform::GameObject* view = m_ShopUI->GetBuyItemInfoObject();
    if (!view) return;
    // The goods view gets its component and its click handler on the first call only; later calls
    // reuse both, so the buy button is not wired twice.
    ShopItemInfoCtrl* cell = view->GetComponent<ShopItemInfoCtrl>();
    if (!cell) {
        cell = &view->AddComponent<ShopItemInfoCtrl>();
        if (auto* buy = platform::FindDirectChild(*view, "Button_ShopBuy"))
            ShopTexts::WireButton(buy, *this, [cell] { cell->Button_ByItemOnButtonClick(); });
    }
    // The assignments inside the conditions below are intended: each notes whether the current
    // shelf has a row and draws it if so.
    bool bHeld = true;
    switch (m_eCurShopType) {
        case eShelfType_Shop:
            if ((bHeld = m_pShopPair != nullptr)) cell->UpdateShopItemInfo(m_pShopPair, m_pShopCharItem, -1, false);
            break;
        case eShelfType_Cart:
            if ((bHeld = m_pCartShopPair != nullptr))
                cell->UpdateCartShopItemInfo(m_pCartShopPair, m_pShopCharItem, -1, false);
            break;
        case eShelfType_Secret:
            if ((bHeld = m_pSecretShopPair != nullptr))
                cell->UpdateSecretShopItemInfo(m_pSecretShopPair, m_pShopCharItem, -1, false);
            break;
        case eShelfType_Tourn:
            if ((bHeld = m_pTournShopPair != nullptr))
                cell->UpdateTournShopItemInfo(m_pTournShopPair, m_pShopCharItem, -1, false);
            break;
        default: bHeld = false; break;
    }
    // A panel without goods would show the previous ones, so it is closed. ShowCount then finds
    // the same empty slot and draws nothing.
    if (!bHeld) SetShopByVisable(false);
    ShowCount();
}

void ShopLogic::ShowCount() {
    if (!m_ShopUI) return;
    switch (m_eCurShopType) {
        case eShelfType_Shop:
            if (m_pShopPair) DrawCount(*m_ShopUI, *m_pShopPair, m_Count);
            break;
        case eShelfType_Cart:
            if (m_pCartShopPair) DrawCount(*m_ShopUI, *m_pCartShopPair, m_Count);
            break;
        case eShelfType_Secret:
            if (m_pSecretShopPair) DrawCount(*m_ShopUI, *m_pSecretShopPair, m_Count);
            break;
        case eShelfType_Tourn:
            if (m_pTournShopPair) DrawCount(*m_ShopUI, *m_pTournShopPair, m_Count);
            break;
        default: break;
    }
}

void ShopLogic::SetShopBase(bool bShowBase) {
    platform::GameObject* base = m_ShopUI ? m_ShopUI->GetPanel_ShopObject() : nullptr;
    // Leaves the object untouched when it is already in the wanted state.
    if (base && base->activeSelf() != bShowBase) base->SetActive(bShowBase);
}

// Keeps the count between 1 and kMaxCount for the steps the buttons use. A step of 10 stops at the
// top: 1 becomes 11, and 95 becomes 99. The panel is redrawn even when the count did not move.
void ShopLogic::AddCount(int32_t nAdd) {
    if (nAdd == 1) {
        if (m_Count <= kMaxCount - 1) ++m_Count;
    } else if (nAdd == -1) {
        if (m_Count > 1) --m_Count;
    } else {
        m_Count = std::min(m_Count + nAdd, kMaxCount);
    }
    ShowCount();
}

// Drops only the goods held for the buy panel. The selection made by TryByItem stays, so a
// question still on screen can be answered.
void ShopLogic::ClearShopInfo() {
    m_pShopPair = nullptr;
    m_pCartShopPair = nullptr;
    m_pSecretShopPair = nullptr;
    m_pTournShopPair = nullptr;
    m_pShopCharItem.reset();
}

void ShopLogic::Button_CloseBuyOnButtonClick() {
    SetShopByVisable(false);
    ClearShopInfo();
    // The next goods start from one piece; ShowByItem does not reset the count itself.
    m_Count = 1;
}

void ShopLogic::Button_CloseOnButtonClick() { PlayEquipIntensifyAnim(false); }

void ShopLogic::PlayEquipIntensifyAnim(bool bForward) {
    // Written before the animation starts or CloseShop is called, so code run by either already
    // finds the new direction.
    HeroData::GetInstance().m_bIsCloseShop = !bForward;
    platform::GameObject* shop = m_ShopUI ? m_ShopUI->GetShopObject() : nullptr;
    if (auto* play = shop ? shop->GetComponent<platform::UIPlayAnimation>() : nullptr) {
        play->Play(bForward ? platform::UIPlayAnimation::Direction::Forward
                            : platform::UIPlayAnimation::Direction::Reverse);
        return;
    }
    // With no play-animation component on the shop object there is nothing to play, so CloseShop
    // is called directly.
    if (m_pHeroAnim) m_pHeroAnim->CloseShop();
}

// Checks run in a fixed order: money, limit, then hero roster or bag room. The first failure ends
// the attempt, with a tip except for sold-out goods, which stop silently. The selection is stored
// only after all of them pass, so a refused attempt leaves the earlier selection as it was.
void ShopLogic::TryByItem(int32_t nID, std::shared_ptr<CCharItem> pCharItem) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const bool bTourn = m_eCurShopType == eShelfType_Tourn;
    const ShelfCheck check = CheckOf(m_eCurShopType, *role);
    // The check reads tournament rows on the tournament shelf and main-shop
    // rows on every other (the rows the list shows); the purchase then goes
    // out for the current shelf.
    int32_t nPrice = 0;
    bool bSoldOut = false;
    eShopGoods eGoods = eShopGoods::eNone;
    // Points at the name inside the table row, so it is valid only while that row exists; every
    // path that goes on sets it.
    const std::string* pName = nullptr;
    if (bTourn) {
        const CTournShopTable* table = CTournShopTable::Instance();
        const CTournShopPair* pair = table ? table->GetTournShopPair(nID) : nullptr;
        if (!pair) return;
        nPrice = pair->m_sPrice.GetData();
        bSoldOut = IsSoldOut(*pair, true);
        eGoods = ShopGoodsOf(*pair);
        pName = &pair->GetShopItemName();
    } else {
        const CShopTable* table = CShopTable::Instance();
        const CShopPair* pair = table ? table->GetShopPair(nID) : nullptr;
        if (!pair) return;
        nPrice = pair->m_sPrice.GetData();
        bSoldOut = IsSoldOut(*pair, false);
        eGoods = ShopGoodsOf(*pair);
        pName = &pair->GetShopItemName();
    }
    const int64_t lTotal = static_cast<int64_t>(nPrice) * static_cast<int64_t>(m_Count);
    if (check.lMoney < lTotal) {
        // The tip ends with the shortfall, not the price: with 120 silver, a price of 50 and a
        // count of 3, the total is 150 and the tip shows 30.
        ShopTexts::Tip(ShopTexts::Text(check.nShortText) + IntToString(lTotal - check.lMoney));
        return;
    }
    if (bSoldOut) return;
    if (eGoods == eShopGoods::eHero) {
        if (GameHeroMgr::GetInstance().IsMax()) {
            ShopTexts::Tip(eEnumType_HeroMax);
            return;
        }
        m_nSelID = nID;
        m_pSelCharItem = std::move(pCharItem);
        // Stored with the id because ids belong to a table: the answer may come after the current
        // shelf has changed, and ShopByCallBack must still look in the right one.
        m_eSelShopType = m_eCurShopType;
        const std::string strText = FormatComposite(ShopTexts::Text(check.nConfirmText), {lTotal, *pName});
        if (strText.empty()) return;
        MessageBoxLogic::Show(
            ShopTexts::Text(eEnumType_WarmAlarm), strText,
            [](bool bYes) {
                // The window is looked up again when the answer arrives instead of being captured,
                // so an answer that comes when there is no shop window is dropped.
                if (ShopLogic* shop = Window<ShopLogic>()) shop->ShopByCallBack(bYes);
            },
            eTypeYesNo);
        return;
    }
    if (eGoods == eShopGoods::eItem) {
        // Only item goods need a place in the bag; a missing bag counts as a full one.
        const CPack* bag = role->GetBag();
        if (!bag || !bag->CanAddItem()) {
            ShopTexts::Tip(eEnumType_PackIsFull);
            return;
        }
    }
    m_nSelID = nID;
    m_pSelCharItem = std::move(pCharItem);
    m_eSelShopType = m_eCurShopType;
    // Goods that need no question take the same path as a confirmed one, so there is a single
    // place that sends purchases.
    ShopByCallBack(true);
}

void ShopLogic::ShopByCallBack(bool bYesBtn) {
    // Answering no sends nothing, and neither does an id of 0, the value before any selection.
    if (!bYesBtn || m_nSelID <= 0) return;
    // The purchase names the shelf the selection was made on and its own
    // table's row of the selected id (on the cart and secret shelves the
    // check before it read the main shop's row, as their list does).
    const std::string* pName = nullptr;
    int32_t nPrice = 0;
    // A generic lambda, since the four row types are separate types that merely share these member
    // names. It returns false for a missing row, and the purchase is then not sent.
    const auto take = [&](const auto* pair) {
        if (!pair) return false;
        pName = &pair->GetShopItemName();
        nPrice = pair->m_sPrice.GetData();
        return true;
    };
    bool bRow = false;
    switch (m_eSelShopType) {
        case eShelfType_Shop:
            if (const CShopTable* table = CShopTable::Instance()) bRow = take(table->GetShopPair(m_nSelID));
            break;
        case eShelfType_Cart:
            if (const CCartShopTable* table = CCartShopTable::Instance()) bRow = take(table->GetCartShopPair(m_nSelID));
            break;
        case eShelfType_Secret:
            if (const CSecretShopTable* table = CSecretShopTable::Instance())
                bRow = take(table->GetSecretShopPair(m_nSelID));
            break;
        case eShelfType_Tourn:
            if (const CTournShopTable* table = CTournShopTable::Instance())
                bRow = take(table->GetTournShopPair(m_nSelID));
            break;
        default: break;
    }
    if (!bRow) return;
    // The analytics value is a 32-bit figure; a total beyond it wraps.
    const auto nValue = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(nPrice) * m_Count));
    DataAnalyst::GetInstance().GAOnGameEventAttributeValue("Consume", {{"Name", *pName}}, nValue);
    ShopNet::Instance().ReqTryByShopItemEx(m_nSelID, m_Count, m_eSelShopType);
    // The hero preview card can be the place the purchase started from, so it is closed once the
    // request is out.
    if (HeroCommonLogic* card = Window<HeroCommonLogic>(); card && card->IsShow()) card->SetVisible(false);
}

void ShopLogic::AckTryByShopItem(int32_t nShopID, int32_t nShopCnt) {
    (void)nShopCnt;
    // An answer without a shelf is treated as one for the main shop. The count is passed as 0
    // because the extended handler does not read it.
    AckTryByShopItemEx(nShopID, 0, eShelfType_Shop);
}

void ShopLogic::AckTryByShopItemEx(int32_t nShopID, int32_t nShopCnt, int32_t nShopType) {
    (void)nShopCnt;
    int32_t nQuestID = 0;
    int32_t nCanBuyCount = 0;
    eQuestType eCounter = kShopCounter;
    if (nShopType == eShelfType_Tourn) {
        const CTournShopTable* table = CTournShopTable::Instance();
        const CTournShopPair* pair = table ? table->GetTournShopPair(nShopID) : nullptr;
        if (!pair) return;
        nQuestID = pair->m_nQuestID;
        nCanBuyCount = pair->m_nCanBuyCount;
        eCounter = kTournCounter;
    } else {
        const CShopTable* table = CShopTable::Instance();
        const CShopPair* pair = table ? table->GetShopPair(nShopID) : nullptr;
        if (!pair) return;
        nQuestID = pair->m_nQuestID;
        nCanBuyCount = pair->m_nCanBuyCount;
    }
    // Goods without a counter have no limit to reach, so the buy panel stays open for another
    // purchase.
    if (nQuestID < 1) return;
    // The counter must already include this purchase. With a limit of 3, the third purchase closes
    // the panel only if the counter reads 3 by now; at 2 it would stay open.
    if (GameQuestMgr::GetInstance().GetQuestCount(nQuestID, eCounter) >= nCanBuyCount) DeleteShopItem();
}

void ShopLogic::DeleteShopItem() {
    if (!m_ShopUI) return;
    // Rows are not filtered again here; a sold-out row leaves the list at the next Refresh, when
    // RefreshList asks IsSoldOut.
    if (platform::GameObject* grid = m_ShopUI->GetGrid_ShopInfoObject())
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    SetShopByVisable(false);
}

}  // namespace tolvane
