#include "features/shops/VPRcUI.h"

#include "core/CompositeFormat.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcLogic.h"
#include "platform/UIWidgets.h"
#include "tables/CDiamondTable.h"
#include "tables/CItemTable.h"
#include "tables/eString_EnumType.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "ui/WindowWidgets.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

const char* const kWindow = "VPRc";

// The widgets of a pack cell, under its root. Neither the list's template
// (its copies get the clicks) nor the detail panel's cell (the panel's own
// buy button buys) takes a click.
void PackCell(std::vector<UIWidgetDecl>& w, const char* root, const char* parent, bool bActive) {
    using K = UIWidgetKind;
    w.push_back(NoClick(DeclWidget(root, K::Object, parent, bActive)));
    for (const char* sprite :
         {"Sprite_Line", "Sprite_Limit", "Sprite_Icon", "Sprite_VIP", "Item_Quality", "Sprite_RecommendBg"})
        w.push_back(DeclWidget(sprite, K::Sprite, root));
    for (const char* label : {"Label_Price", "Label_Desc", "Label_Time", "Item_Name"})
        w.push_back(DeclWidget(label, K::Label, root));
    w.push_back(DeclWidget("Button_Buy", K::Button, root));
    w.push_back(DeclWidget("Item_Icon", K::Button, root));
    DeclareItemSlotParts(w, root);
}

// A card: its labels, buttons and reward icons. Both cards' children carry
// the same names, so the parents below the card are given by their path
// from it.
void Card(std::vector<UIWidgetDecl>& w, const char* root) {
    using K = UIWidgetKind;
    w.push_back(DeclWidget(root, K::Object, "VPDetail"));
    for (const char* label : {"Label_Price", "Label_Time", "Label", "Label_NoActive", "Label_CardDesc"})
        w.push_back(DeclWidget(label, K::Label, root));
    for (const char* sprite : {"Sprite_FinishBg", "Sprite", "Sprite_Bg"})
        w.push_back(DeclWidget(sprite, K::Sprite, root));
    w.push_back(DeclWidget("Button_Reward", K::Button, root));
    w.push_back(DeclWidget("Button_Price", K::Button, root));
    const std::string scroll = std::string(root) + "/ScrollView_CardItem";
    const std::string grid = scroll + "/Grid_CardItem";
    const std::string icon = grid + "/Icon_CardItem";
    w.push_back(UIWidgetDecl{"ScrollView_CardItem", K::ScrollView, root, ""});
    w.push_back(UIWidgetDecl{"Grid_CardItem", K::Grid, scroll, ""});
    // The reward icons' template: its copies get the clicks.
    w.push_back(NoClick(UIWidgetDecl{"Icon_CardItem", K::Button, grid, "", false}));
    DeclareItemSlotParts(w, icon);
}

}  // namespace

VPRcUI::VPRcUI(platform::GameObject& root) : ShopWindowView(root, kWindow) {}

UIWindowLayout VPRcUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow, {}};
    auto& w = layout.widgets;
    w.push_back(DeclWidget("Button_Close", K::Button, ""));
    // Hidden at start and never given a click.
    w.push_back(NoClick(DeclWidget("Button_RestoreBuy", K::Button, "")));
    for (const char* toggle : {"Toggle_VIP", "Toggle_Day", "Toggle_Sliver", "Toggle_LevelGift"}) {
        w.push_back(DeclWidget(toggle, K::Toggle, ""));
    }
    // The red dots of the month cards, the daily packs and the level funds.
    for (const char* toggle : {"Toggle_VIP", "Toggle_Day", "Toggle_LevelGift"})
        w.push_back(DeclWidget("tishi", K::Sprite, toggle, false));
    // The month cards, each with its price and reward buttons, its finished
    // mark and its reward icons.
    w.push_back(DeclWidget("VPDetail", K::Object, ""));
    w.push_back(DeclWidget("Label_AllCardDesc", K::Label, "VPDetail"));
    Card(w, "BigCard");
    Card(w, "SmallCard");
    // The currency packs.
    w.push_back(DeclWidget("VPRcInfo", K::Object, ""));
    w.push_back(DeclWidget("ScrollView_VPRc", K::ScrollView, "VPRcInfo"));
    w.push_back(DeclWidget("Grid_VPRc", K::Grid, "ScrollView_VPRc"));
    PackCell(w, "VPRcItem", "VPRcInfo", false);
    // The daily packs.
    w.push_back(DeclWidget("DayInfo", K::Object, ""));
    w.push_back(DeclWidget("ScrollView_DayRc", K::ScrollView, "DayInfo"));
    w.push_back(DeclWidget("Grid_DayRc", K::Grid, "ScrollView_DayRc"));
    // The daily cells' template: its copies get the clicks.
    w.push_back(NoClick(DeclWidget("DayRcItem", K::Object, "DayInfo", false)));
    for (const char* label : {"Item_Name", "Label_Price"}) w.push_back(DeclWidget(label, K::Label, "DayRcItem"));
    w.push_back(DeclWidget("Button_Buy", K::Button, "DayRcItem"));
    w.push_back(DeclWidget("Sprite_Line", K::Sprite, "DayRcItem"));
    w.push_back(DeclWidget("Sprite_Icon", K::Sprite, "DayRcItem"));
    w.push_back(DeclWidget("ScrollView_Item", K::ScrollView, "DayRcItem"));
    w.push_back(DeclWidget("Grid_Item", K::Grid, "ScrollView_Item"));
    w.push_back(DeclWidget("Icon_Item", K::Button, "Grid_Item", false));
    DeclareItemSlotParts(w, "Icon_Item");
    // The level funds.
    w.push_back(DeclWidget("LevelGiftDetail", K::Object, ""));
    w.push_back(DeclWidget("Button_Gift", K::Button, "LevelGiftDetail"));
    w.push_back(DeclWidget("Label_GiftPrice", K::Label, "LevelGiftDetail"));
    w.push_back(DeclWidget("Label_GiftDesc", K::Label, "LevelGiftDetail"));
    w.push_back(DeclWidget("ScrollView_LvGiftRc", K::ScrollView, "LevelGiftDetail"));
    w.push_back(DeclWidget("Grid_LvGiftRc", K::Grid, "ScrollView_LvGiftRc"));
    // The fund step cells' template: its copies get the clicks.
    w.push_back(NoClick(DeclWidget("LvGiftRcItem", K::Object, "LevelGiftDetail", false)));
    for (const char* icon : {"Item_Icon1", "Item_Icon2", "Item_Icon3", "Item_Icon4", "Button_Reward"})
        w.push_back(DeclWidget(icon, K::Button, "LvGiftRcItem"));
    for (const char* icon : {"Item_Icon1", "Item_Icon2", "Item_Icon3", "Item_Icon4"}) DeclareItemSlotParts(w, icon);
    for (const char* sprite : {"Sprite_Line", "Sprite_Finish", "Sprite_FinishFree"})
        w.push_back(DeclWidget(sprite, K::Sprite, "LvGiftRcItem"));
    w.push_back(DeclWidget("Label_LevelDesc", K::Label, "LvGiftRcItem"));
    // The limited gift.
    w.push_back(DeclWidget("LimitGift", K::Object, ""));
    w.push_back(DeclWidget("LimitGiftInfo", K::Object, "LimitGift"));
    w.push_back(DeclWidget("Label_LimitTime", K::Label, "LimitGiftInfo"));
    w.push_back(DeclWidget("Grid_SelLimitGift", K::Grid, "LimitGiftInfo"));
    // The gift tabs only show which gift is drawn, and the choice button is
    // never used: neither takes a click.
    for (const char* toggle : {"Toggle_Gift1", "Toggle_Gift2", "Toggle_Gift3"})
        w.push_back(NoClick(DeclWidget(toggle, K::Toggle, "Grid_SelLimitGift")));
    w.push_back(NoClick(DeclWidget("Button_SelLimit", K::Button, "LimitGiftInfo")));
    w.push_back(DeclWidget("Grid_LimitGift", K::Grid, "LimitGiftInfo"));
    // The gift cells' template: its copies get the clicks.
    w.push_back(NoClick(DeclWidget("Icon_LimitItem", K::Button, "LimitGiftInfo", false)));
    DeclareItemSlotParts(w, "Icon_LimitItem");
    w.push_back(DeclWidget("Button_GetLimit", K::Button, "LimitGiftInfo"));
    w.push_back(DeclWidget("Label_LimitPrice", K::Label, "LimitGiftInfo"));
    // The pack detail panel.
    w.push_back(DeclWidget("Panel_RcDetail", K::Object, "", false));
    w.push_back(DeclWidget("Button_Cancle", K::Button, "Panel_RcDetail"));
    w.push_back(DeclWidget("Button_BuyRc", K::Button, "Panel_RcDetail"));
    PackCell(w, "VPRcItemDetail", "Panel_RcDetail", true);
    return layout;
}

std::string VPRcUI::PriceText(const CDiamondPair& pack) {
    return FormatComposite(ShopTexts::Text(eEnumType_PriceInfo), {pack.m_fRMB});
}

void VPRcUI::DrawPackIcon(platform::GameObject* icon, const std::string& strIcon) {
    auto* sprite = icon ? icon->GetComponent<platform::UISprite>() : nullptr;
    if (!sprite) return;
    const ComAtlasLogic* atlases = Window<ComAtlasLogic>();
    const auto atlas = atlases ? atlases->GetItemAtlas(strIcon, eAtlasShowType::eShowType_Item) : nullptr;
    platform::UISpriteData* data = atlas ? atlas->GetSprite(strIcon) : nullptr;
    if (!atlas || !data) {
        icon->SetActive(false);
        return;
    }
    icon->SetActive(true);
    sprite->atlas = atlas;
    sprite->spriteName = strIcon;
    sprite->width = data->width;
    sprite->height = data->height;
}

void VPRcUI::DrawRewardIcons(platform::GameObject* grid, platform::GameObject* templ,
                             std::vector<std::weak_ptr<platform::GameObject>>& icons,
                             const std::vector<std::pair<int32_t, int32_t>>& rewards) {
    if (!grid || !templ) return;
    templ->SetActive(false);
    const CItemTable* items = CItemTable::Instance();
    int32_t nQuality = 0;
    size_t nUsed = 0;
    for (const auto& [nItemID, nCount] : rewards) {
        if (nItemID == 0) continue;
        std::shared_ptr<platform::GameObject> icon = nUsed < icons.size() ? icons[nUsed].lock() : nullptr;
        if (!icon) {
            icon = platform::GameObject::Instantiate(*templ);
            icon->transform().SetParent(&grid->transform());
            if (VPRcLogic* window = Window<VPRcLogic>()) window->RegisterRewardItemBtnOnClick(icon.get());
            if (nUsed < icons.size()) icons[nUsed] = icon;
            else icons.push_back(icon);
        }
        icon->SetActive(true);
        icon->name = std::to_string(nItemID);
        if (const CItemPair* row = items ? items->GetItemPair(nItemID) : nullptr) nQuality = row->GetFirstQuality();
        UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(nItemID), nQuality, nCount);
        ++nUsed;
    }
    for (size_t i = nUsed; i < icons.size(); ++i)
        if (const auto icon = icons[i].lock()) icon->SetActive(false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

}  // namespace tolvane
