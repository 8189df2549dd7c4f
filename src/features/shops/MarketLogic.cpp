/*
 * Runs the market window: it draws the refresh cost, the goods and the countdown, and leads a
 * refresh from the button to the request. TryUpdate stores its arguments and may ask for
 * confirmation; ReturnRefeashCallBack continues from the stored values and sends through
 * MarketNet. Goods cells are made on demand per bag index, held weakly and reused on later draws.
 * InitData has to create the widget view first, since the drawing methods return without it.
 */
#include "features/shops/MarketLogic.h"

#include "character/LogicCommon.h"
#include "core/NumberText.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/MarketItemInfoCtrl.h"
#include "features/shops/MarketNet.h"
#include "features/shops/MarketUI.h"
#include "features/shops/ShopTexts.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The building kind of the market in the refresh-cost check.
constexpr int32_t kMarketBuilding = 7;

// No main role counts as a closed market.
bool MarketOpen() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenDuBoNPC();
}

}  // namespace

MarketLogic::~MarketLogic() = default;

void MarketLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void MarketLogic::InitData() {
    if (!m_RootObj) return;
    m_MarketUI = std::make_unique<MarketUI>(*m_RootObj);
    ShopTexts::WireButton(m_MarketUI->GetButton_CloseObject(), *this, [this] { SetVisible(false); });
    // The button asks for a refresh with the money flag off.
    ShopTexts::WireButton(m_MarketUI->GetButton_RefreshObject(), *this, [this] { TryUpdate(false, kRefreshCounter); });
}

void MarketLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // The base method does the hiding directly, and the return keeps a closed market from being
    // drawn.
    if (!MarketOpen()) {
        Logic::SetVisible(false);
        return;
    }
    Refresh(true);
    // Must follow the base call that shows the window, because the countdown is written only while
    // it is shown.
    UpDateTime();
}

void MarketLogic::Refresh(bool bReset) {
    (void)bReset;
    RefreshMoney();
    RefreshMarket();
}

void MarketLogic::RefreshMoney() {
    if (!m_MarketUI) return;
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    // The price row is chosen by how many refreshes the daily counter holds, so the cost is looked
    // up anew at each draw. Without a row the cost is 0, and both the label and its background are
    // hidden.
    const CRefreshConsumePair* row =
        table ? table->GetRefreshConsumePairEx(GameTaskCountMgr::GetInstance().GetTaskCount(kRefreshCounter)) : nullptr;
    const int32_t nCost = row ? row->m_nShopSliver : 0;
    platform::GameObject* need = m_MarketUI->GetLabel_NeedMoneyObject();
    ShopTexts::SetActive(need, nCost >= 1);
    if (nCost >= 1) ShopTexts::SetLabel(need, IntToString(nCost));
    ShopTexts::SetActive(m_MarketUI->GetSprite_MoneyBgObject(), nCost > 0);
}

void MarketLogic::RefreshMarket() {
    if (!m_MarketUI) return;
    platform::GameObject* grid = m_MarketUI->GetGrid_MarketInfoObject();
    const auto templ = m_MarketUI->GetMarketItemInfoObject();
    CMainRole* role = GameMain::MainRole();
    if (!grid || !templ || !role) return;
    // The template is a pattern for cloning, not a cell, so it stays hidden and each clone is
    // activated on its own.
    templ->SetActive(false);
    const CPack* bag = role->GetMarketBag();
    const CPack::ItemList items = bag ? bag->GetPackItems() : CPack::ItemList{};
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        const auto nIndex = static_cast<int32_t>(i);
        std::shared_ptr<platform::GameObject> obj;
        // An entry may outlive its object; the lock then gives null and a new cell is built below.
        if (const auto* held = m_mapMarketItem.Find(nIndex)) obj = held->lock();
        if (obj) {
            obj->SetActive(true);
            if (auto* cell = obj->GetComponent<MarketItemInfoCtrl>()) cell->UpdateMarketInfoData(items[i], nIndex);
            continue;
        }
        obj = platform::GameObject::Instantiate(*templ);
        obj->name = templ->name + "_" + IntToString(nIndex);
        obj->transform().SetParent(&grid->transform());
        obj->SetActive(true);
        auto& cell = obj->AddComponent<MarketItemInfoCtrl>();
        cell.UpdateMarketInfoData(items[i], nIndex);
        // Clicks are wired once, when the cell is made. Later draws change just the data the
        // handlers read, so a reused cell does not collect a second handler.
        ShopTexts::WireButton(cell.GetButton_ByObj(), *this, [&cell] { cell.Button_ByOnBtnClick(); });
        ShopTexts::WireButton(cell.GetShopItemObj(), *this, [&cell] { cell.ShopItemOnBtnClick(); });
        // Clears an entry whose object is gone, so the index is free for the new one.
        m_mapMarketItem.Remove(nIndex);
        m_mapMarketItem.Add(nIndex, obj);
    }
    if (!items.empty())
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    // With six cells made and four goods left, cells 4 and 5 are hidden, not destroyed, and come
    // back when the stock grows.
    for (int32_t i = static_cast<int32_t>(items.size()); i < m_mapMarketItem.Count(); ++i)
        if (const auto* held = m_mapMarketItem.Find(i))
            if (const auto obj = held->lock()) obj->SetActive(false);
    platform::GameObject* warm = m_MarketUI->GetLabel_MarketWarmInfoObject();
    ShopTexts::SetActive(warm, items.empty());
    if (items.empty()) ShopTexts::SetLabel(warm, ShopTexts::Text(eEnumType_EmptyMarketWarmInfo));
}

void MarketLogic::UpDateTime() {
    if (!IsShow() || !m_MarketUI) return;
    ShopTexts::SetLabel(m_MarketUI->GetLabel_MarketTimeObject(), LogicCommon::Instance().GetLeftTime_22());
}

bool MarketLogic::HaveGoodItem() const {
    const CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? const_cast<CMainRole*>(role)->GetMarketBag() : nullptr;
    if (!bag) return false;
    const int32_t nAlert = CommonXML::Instance().m_nAlertQuality;
    for (const auto& item : bag->GetPackItems())
        if (item && item->GetQuality() >= nAlert) return true;
    return false;
}

// The arguments go into members because the answer to the message box comes later and carries
// nothing but yes or no.
void MarketLogic::TryUpdate(bool bMoney, int32_t nTaskID) {
    if (!MarketOpen()) return;
    m_bMoney = bMoney;
    m_nTaskID = nTaskID;
    if (!HaveGoodItem()) {
        // With nothing valuable to lose, the refresh goes on as if yes had been pressed.
        ReturnRefeashCallBack(true);
        return;
    }
    MessageBoxLogic::Show(
        ShopTexts::Text(eEnumType_WarmAlarm), ShopTexts::Text(eEnumType_RefShiChangeAlert),
        [](bool bPress) {
            // Looks the window up again when the box is answered instead of holding a pointer to
            // it, since it may be gone by then.
            if (MarketLogic* market = Window<MarketLogic>()) market->ReturnRefeashCallBack(bPress);
        },
        eTypeYesNo);
}

void MarketLogic::ReturnRefeashCallBack(bool bPress) {
    // The switch is tested a second time because it may have changed while the box was open.
    if (!bPress || !MarketOpen()) return;
    // A false result ends the refresh here, and no request is sent.
    if (!LogicCommon::Instance().ReqResetUpdate(kMarketBuilding, m_bMoney, m_nTaskID, true)) return;
    MarketNet::Instance().ReqTryUpdateMarket(m_bMoney);
}

void MarketLogic::SetMarketByEnable(platform::GameObject* pButton, bool bEnable) {
    if (!bEnable) {
        // Resetting first means that a null button leaves nothing remembered.
        m_pClickButton.reset();
        if (pButton) m_pClickButton = pButton->weak_from_this();
        ShopTexts::SetButtonEnabled(pButton, false);
        return;
    }
    // The weak reference makes this do nothing for a button destroyed in the meantime. The pointer
    // argument is not read when enabling, so callers may pass null.
    if (const auto button = m_pClickButton.lock()) ShopTexts::SetButtonEnabled(button.get(), true);
    m_pClickButton.reset();
}

}  // namespace tolvane
