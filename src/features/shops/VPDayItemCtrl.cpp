/*
 * Draws one daily pack into a cell and starts its purchase. UpdateRcItem stores the pack pointer
 * and fills the widgets from it; the buy button, wired once by Init, later reads that same pointer
 * and hands the pack's ID to the recharge window.
 */
#include "features/shops/VPDayItemCtrl.h"

#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcItemCtrl.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcUI.h"
#include "platform/WidgetLookup.h"
#include "tables/CDiamondTable.h"
#include "ui/UIView.h"
#include "world/Window.h"

namespace tolvane {

platform::GameObject* VPDayItemCtrl::InScroll(const char* name) const {
    platform::GameObject* scroll = platform::FindOwnChild(*this, "ScrollView_Item");
    return scroll ? platform::FindDescendant(*scroll, name) : nullptr;
}

void VPDayItemCtrl::Init(VPRcLogic& window) {
    platform::GameObject* buy = GetButton_ByObj();
    if (!buy) return;
    RegisterButton(
        *buy, [this](platform::GameObject&) { Button_ByOnButtonClick(); }, window);
}

void VPDayItemCtrl::UpdateRcItem(const CDiamondPair* pack, int32_t nIndex) {
    m_pRcItemPair = pack;
    if (!pack) return;
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Item_Name"), pack->m_strName);
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Price"), VPRcUI::PriceText(*pack));
    SetLine(nIndex);
    VPRcUI::DrawPackIcon(platform::FindOwnChild(*this, "Sprite_Icon"), pack->m_strIcon);
    RefreshRewardItem(*pack);
}

void VPDayItemCtrl::SetLine(int32_t nIndex) {
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Line"), nIndex % 2 == 0);
}

void VPDayItemCtrl::RefreshRewardItem(const CDiamondPair& pack) {
    std::vector<std::pair<int32_t, int32_t>> rewards;
    // Diamonds go first, as an entry with ID 2. A pack with 60 diamonds and two of item 501 gives
    // (2, 60), (501, 2).
    if (pack.m_nGetDiamond > 0) rewards.emplace_back(2, pack.m_nGetDiamond);
    for (const auto& entry : pack.m_lstGetItem) rewards.emplace_back(entry.nItemID, entry.nCnt);
    VPRcUI::DrawRewardIcons(InScroll("Grid_Item"), InScroll("Icon_Item"), m_lstShowObj, rewards);
}

void VPDayItemCtrl::Button_ByOnButtonClick() {
    // The pack is tested before the click guard, so a click on a cell without a pack neither shows
    // the guard's tip nor starts its wait.
    if (!m_pRcItemPair || !AcceptBuyClick(m_lLastClickTime, m_bClicked)) return;
    if (VPRcLogic* window = Window<VPRcLogic>()) window->ByVPItemByID(m_pRcItemPair->m_nID);
}

}  // namespace tolvane
