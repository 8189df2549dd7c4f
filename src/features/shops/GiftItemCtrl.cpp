/*
 * Fills one gift pack cell from its table row and turns a click on the buy button into a purchase
 * request. GiftLogic calls Init once when it creates the cell and UpdateGiftItem on each list
 * refresh; the row stored there is what the click later buys. Reward icons are clones of a
 * template inside the cell, held by weak pointers and reused from one refresh to the next. The
 * request leaves through GiftNet after local checks.
 */
#include "features/shops/GiftItemCtrl.h"

#include "core/CompositeFormat.h"
#include "features/shops/GiftLogic.h"
#include "features/shops/GiftNet.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcUI.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CItemTable.h"
#include "tables/eString_EnumType.h"
#include "ui/UICommon.h"

namespace tolvane {

// Looks among the scroll view's direct children, so the grid and the icon template must sit right
// under ScrollView_Item. Null if the scroll view is absent.
platform::GameObject* GiftItemCtrl::InScroll(const char* name) const {
    platform::GameObject* scroll = platform::FindOwnChild(*this, "ScrollView_Item");
    return scroll ? platform::FindDirectChild(*scroll, name) : nullptr;
}

void GiftItemCtrl::Init(GiftLogic& window) {
    m_pWindow = &window;
    if (platform::GameObject* buy = GetButton_ByObj())
        RegisterButton(
            *buy, [this](platform::GameObject&) { Button_ByOnButtonClick(); }, window);
}

void GiftItemCtrl::UpdateGiftItem(const CGiftPair* pack, int32_t nIndex) {
    // Stored before the null test: a null pack hides the cell and also leaves the buy click with
    // nothing to send.
    m_pGiftPair = pack;
    if (!pack) {
        if (hasGameObject()) gameObject().SetActive(false);
        return;
    }
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Item_Name"), pack->m_strName);
    std::string strPrice;
    // A price of 250 is formatted into the silver text, 0 gives the free text, and a negative
    // price leaves the label empty.
    if (pack->m_nPrice >= 1) strPrice = FormatComposite(ShopTexts::Text(eEnumType_SliverInfo), {pack->m_nPrice});
    else if (pack->m_nPrice == 0) strPrice = ShopTexts::Text(eEnumType_FreeInfo);
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Price"), strPrice);
    SetLine(nIndex);
    VPRcUI::DrawPackIcon(platform::FindOwnChild(*this, "Sprite_Icon"), pack->m_strIcon);
    RefreshRewardItem(*pack);
    CMainRole* role = GameMain::MainRole();
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Finish"),
                         role && role->IsHaveByGift(CGiftTable::GetGiftType(pack->m_strGiftType), pack->m_nID));
}

void GiftItemCtrl::SetLine(int32_t nIndex) {
    // Stripes alternate rows: indices 0, 2 and 4 show the line, 1 and 3 do not.
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Line"), nIndex % 2 == 0);
}

void GiftItemCtrl::RefreshRewardItem(const CGiftPair& pack) {
    platform::GameObject* grid = InScroll("Grid_Item");
    platform::GameObject* templ = InScroll("Icon_Item");
    if (!grid || !templ) return;
    templ->SetActive(false);
    const CItemTable* items = CItemTable::Instance();
    int32_t nQuality = 0;
    size_t nUsed = 0;
    for (const FullExplore& entry : pack.m_lstRewardItem) {
        // Position nUsed is reused while its object lives. An expired entry is replaced in place
        // further down, so vector index and reward position stay equal.
        std::shared_ptr<platform::GameObject> obj = nUsed < m_lstShowObj.size() ? m_lstShowObj[nUsed].lock() : nullptr;
        if (!obj) {
            obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->transform());
            // Registered only on creation; a reused icon already has its handler.
            if (m_pWindow) m_pWindow->RegisterRewardItemBtnOnClick(*obj);
            if (nUsed < m_lstShowObj.size()) m_lstShowObj[nUsed] = obj;
            else m_lstShowObj.push_back(obj);
        }
        obj->SetActive(true);
        // The name carries the item id to the click handler, which parses it back, so reusing an
        // icon only needs a new name.
        obj->name = std::to_string(entry.nItemID);
        if (const CItemPair* row = items ? items->GetItemPair(entry.nItemID) : nullptr)
            nQuality = row->GetFirstQuality();
        UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>(entry.nItemID), nQuality, entry.nCnt, false, false,
                                  false, true);
        ++nUsed;
    }
    // Icons left from a longer list are hidden, not destroyed: after five rewards, a pack with
    // three hides positions 3 and 4.
    for (size_t i = nUsed; i < m_lstShowObj.size(); ++i)
        if (const auto obj = m_lstShowObj[i].lock()) obj->SetActive(false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

void GiftItemCtrl::Button_ByOnButtonClick() {
    const CGiftPair* pack = m_pGiftPair;
    if (!pack) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (role->IsHaveByGift(CGiftTable::GetGiftType(pack->m_strGiftType), pack->m_nID)) {
        ShopTexts::Tip(eEnumType_ReBuy);
        return;
    }
    const DictionaryView<int32_t, int32_t> rewards = pack->GetRewadItem();
    // A pack without rewards needs no bag room and skips this check.
    if (rewards.Count() > 0 && !role->HaveNullBagCount(&rewards)) {
        ShopTexts::Tip(eEnumType_Pack_NoEnoughtCount);
        return;
    }
    if (pack->m_nPrice >= 1 && role->GetSliver() < pack->m_nPrice) {
        ShopTexts::Tip(eEnumType_notsliver);
        return;
    }
    GiftNet::Instance().ReqByGiftItem(pack->m_nID);
}

}  // namespace tolvane
