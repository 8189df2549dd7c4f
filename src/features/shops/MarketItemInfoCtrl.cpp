/*
 * Draws one market cell and handles its two clicks. The cell shares ownership of the instance it
 * was last given, and both handlers read from that instance, so redrawing with other goods changes
 * what the next click buys. A purchase passes the currency check, then the bag check, then
 * disables the button through the market window and goes out through MarketNet.
 */
#include "features/shops/MarketItemInfoCtrl.h"

#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/MarketLogic.h"
#include "features/shops/MarketNet.h"
#include "features/shops/MarketUI.h"
#include "features/shops/ShopTexts.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "tables/CItemTable.h"
#include "tables/eString_EnumType.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

platform::GameObject* MarketItemInfoCtrl::GetButton_ByObj() const {
    return platform::FindOwnChild(*this, "Button_ShopBuy");
}
platform::GameObject* MarketItemInfoCtrl::GetShopItemObj() const { return platform::FindOwnChild(*this, "ShopItem"); }

void MarketItemInfoCtrl::UpdateMarketInfoData(std::shared_ptr<CCharItem> pItem, int32_t nIndex) {
    pCharItem = std::move(pItem);
    // Undoes the disabling done by a purchase, and comes before the early returns so that a cell
    // without an instance or item row gets it too.
    ShopTexts::SetButtonEnabled(platform::FindOwnChild(*this, "Button_ShopBuy"), true);
    // Indices 0, 3 and 6 show the line; 1, 2, 4 and 5 do not.
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Line"), nIndex % 3 == 0);
    if (!pCharItem) return;
    const CItemTable* table = CItemTable::Instance();
    const CItemPair* row = table ? table->GetItemPair(pCharItem->GetItemID()) : nullptr;
    if (!row) return;
    if (platform::GameObject* name = platform::FindOwnChild(*this, "Label_ItemName")) {
        // A row with a shop count of 5 shows its name followed by X5; a count of 1 or less shows
        // the name alone.
        ShopTexts::SetLabel(name, row->m_nShopShowCount > 1
                                      ? FormatComposite("{0} X{1}", {row->GetItemName(), row->m_nShopShowCount})
                                      : row->GetItemName());
        // Quality colours start at an offset of 18 in the colour settings, so quality 4 takes
        // entry 22.
        if (auto* label = name->GetComponent<platform::UILabel>())
            label->color =
                CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(pCharItem->GetQuality() + 18));
    }
    UICommon::SetItemBaseIcon(platform::FindOwnChild(*this, "ShopItem"), static_cast<uint16_t>(pCharItem->GetItemID()),
                              pCharItem.get(), false, false, false, false, false, false);
    const bool bMoney = pCharItem->GetIsMoney();
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Money"), bMoney);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Sliver"), !bMoney);
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Price"), IntToString(pCharItem->GetPrice()));
}

void MarketItemInfoCtrl::Button_ByOnBtnClick() {
    CMainRole* role = GameMain::MainRole();
    if (!pCharItem || !role) return;
    const bool bMoney = pCharItem->GetIsMoney();
    const int64_t lHave = bMoney ? role->GetMoney() : role->GetSliver();
    const int64_t lPrice = pCharItem->GetPrice();
    // Holding exactly the price is enough. With a price of 500 and 420 held, the tip names the
    // missing 80.
    if (lHave < lPrice) {
        // The shortfall text is a format of the missing amount here.
        ShopTexts::Tip(
            FormatComposite(ShopTexts::Text(bMoney ? eEnumType_notmoney : eEnumType_notsliver), {lPrice - lHave}));
        return;
    }
    const CPack* bag = role->GetBag();
    // A missing bag is reported like a full one.
    if (!bag || !bag->CanAddItem()) {
        ShopTexts::Tip(eEnumType_PackIsFull);
        return;
    }
    // The window remembers this button, so the refresh answer can enable it again without knowing
    // the cell.
    if (MarketLogic* market = Window<MarketLogic>()) market->SetMarketByEnable(GetButton_ByObj(), false);
    MarketNet::Instance().ReqByMarket(pCharItem->nOnlyInt());
}

void MarketItemInfoCtrl::ShopItemOnBtnClick() {
    if (!pCharItem) return;
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(pCharItem, eType_SpoilPack, nullptr, true, true, false);
}

}  // namespace tolvane
