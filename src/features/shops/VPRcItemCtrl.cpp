/*
 * Draws a currency pack or the level gift into a cell, and holds the click guard that the daily
 * cells use too. Both UpdateRcItem overloads store the pack pointer before drawing, and the click
 * handlers act on that pointer, so a click concerns the pack last given to the cell. Purchases and
 * the detail panel are left to the recharge window.
 */
#include "features/shops/VPRcItemCtrl.h"

#include "features/shops/LevelRewardData.h"
#include "features/shops/LevelRewardLogic.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcUI.h"
#include "platform/WidgetLookup.h"
#include "player/CServerTime.h"
#include "tables/CDiamondTable.h"
#include "tables/eString_EnumType.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

// The caller owns both guard values, so each cell waits on its own. bClicked lets the first click
// through whatever the clock says. After a click accepted at second 100, clicks at 101 and 102 are
// refused and one at 103 passes; a refused click does not lengthen the wait.
bool AcceptBuyClick(int64_t& lLastClickTime, bool& bClicked) {
    const int64_t lNow = CServerTime::Instance().GetNowTime(false);
    if (bClicked && lNow - lLastClickTime < VPRcItemCtrl::kClickGuardSeconds) {
        ShopTexts::Tip(eEnumType_WorkTooMuch);
        return false;
    }
    lLastClickTime = lNow;
    bClicked = true;
    return true;
}

void VPRcItemCtrl::Init(VPRcLogic& window) {
    const std::pair<platform::GameObject*, void (VPRcItemCtrl::*)()> buttons[] = {
        {GetButton_ByObj(), &VPRcItemCtrl::Button_ByOnButtonClick},
        {GetButton_IconObj(), &VPRcItemCtrl::Button_RcIconOnButtonClick},
    };
    for (const auto& [obj, handler] : buttons) {
        if (!obj) continue;
        RegisterButton(
            *obj, [this, onClick = handler](platform::GameObject&) { (this->*onClick)(); }, window);
    }
    ShowTime(false);
}

void VPRcItemCtrl::UpdateRcItem(const CDiamondPair* pack, int32_t nIndex) {
    m_pRcItemPair = pack;
    if (!pack) return;
    VPRcUI::DrawPackIcon(platform::FindOwnChild(*this, "Sprite_Icon"), pack->m_strIcon);
    ShopTexts::SetSprite(platform::FindOwnChild(*this, "Item_Quality"),
                         UICommon::GetIconQualityName(pack->m_nShowQuality, false));
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Price"), VPRcUI::PriceText(*pack));
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Desc"), pack->m_strDesc);
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Item_Name"), pack->m_strName);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_RecommendBg"), pack->m_bIsRecommendation);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_VIP"), pack->m_nVipLevel > 0);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Limit"), pack->m_nDayBuyCount > 0);
    // The line shows for indexes 0, 3, 6 and so on. The detail panel passes -1, which leaves the
    // line as it is.
    if (nIndex >= 0) ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Line"), nIndex % 3 == 0);
}

void VPRcItemCtrl::UpdateRcItem(const CLevelGiftInfo* gift) {
    const CDiamondTable* table = CDiamondTable::Instance();
    // No gift, no table or an unknown pack ID all end in a null pack. The cell then keeps its old
    // drawing, but its buy button does nothing.
    const CDiamondPair* pack = gift && table ? table->GetDiamondPair(gift->m_nDiamondID) : nullptr;
    m_pRcItemPair = pack;
    if (!pack) return;
    // The sprite name alone: the icon keeps the atlas it has.
    ShopTexts::SetSprite(platform::FindOwnChild(*this, "Sprite_Icon"), pack->m_strIcon);
    ShopTexts::SetSprite(platform::FindOwnChild(*this, "Item_Quality"),
                         UICommon::GetIconQualityName(pack->m_nShowQuality, false));
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Price"), VPRcUI::PriceText(*pack));
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Desc"), gift->m_strDesc);
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Item_Name"), gift->m_strName);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_RecommendBg"), pack->m_bIsRecommendation);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_VIP"), pack->m_nVipLevel > 0);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Limit"), pack->m_nDayBuyCount > 0);
}

void VPRcItemCtrl::Button_ByGiftOnButtonClick() { LevelRewardLogic::ShowLevelReward(true); }

void VPRcItemCtrl::ShowTime(bool bShow) {
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Label_Time"), bShow);
    // The label is switched on first because the refresh can only hide it: an empty time text
    // turns it off again.
    if (bShow) RefreshLevelRewardTime();
}

void VPRcItemCtrl::RefreshLevelRewardTime() {
    platform::GameObject* label = platform::FindOwnChild(*this, "Label_Time");
    const std::string strTime = LevelRewardData::GetInstance().GetLevelRewardTime();
    ShopTexts::SetLabel(label, strTime);
    if (strTime.empty()) ShopTexts::SetActive(label, false);
}

void VPRcItemCtrl::Button_ByOnButtonClick() {
    if (!m_pRcItemPair || !AcceptBuyClick(m_lLastClickTime, m_bClicked)) return;
    if (VPRcLogic* window = Window<VPRcLogic>()) window->ByVPItemByID(m_pRcItemPair->m_nID);
}

void VPRcItemCtrl::Button_RcIconOnButtonClick() {
    // A null pack is passed on as it is, and SetRcItemDetail answers it by closing the detail
    // panel.
    if (VPRcLogic* window = Window<VPRcLogic>()) window->SetRcItemDetail(m_pRcItemPair);
}

}  // namespace tolvane
