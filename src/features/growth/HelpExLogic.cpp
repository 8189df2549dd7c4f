/*
 * Shows one configured item with its name and description, and offers two buttons that lead to
 * places in other windows. The content is filled each time the panel is shown, from CommonXML and
 * the item table. Both routes hide the panel, close the fate house and then call the click
 * handlers of the main windows as if the player had pressed the buttons there.
 */
#include "features/growth/HelpExLogic.h"

#include "character/LogicCommon.h"
#include "features/growth/FateHouseLogic.h"
#include "features/items/ItemTips.h"
#include "features/shops/VPRcLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/GameMainLogic.h"
#include "ui/UICommon.h"
#include "ui/WindowWidgets.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

// Goes through the window's own close handler, so whatever that does on closing happens here too;
// without the window nothing happens.
void CloseFateHouse() {
    if (FateHouseLogic* house = Window<FateHouseLogic>()) house->Button_CloseOnButtonClick();
}

}  // namespace

UIWindowLayout HelpExUI::Layout() {
    UIWindowLayout layout{"HelpEx", {}};
    auto& w = layout.widgets;
    for (const char* name : {"Button_Close", "Button_Go1", "Button_Go2"}) w.push_back({name, K::Button, "", ""});
    w.push_back({"Grid_Help", K::Grid, "", ""});
    for (const char* name : {"Ctrl_HelpInfo1", "Ctrl_HelpInfo2"}) w.push_back({name, K::Object, "Grid_Help", ""});
    for (const char* name : {"Label_SelName", "Label_SelDesc"}) w.push_back({name, K::Label, "", ""});
    w.push_back({"Sprite_HelpBg", K::Sprite, "", ""});
    DeclareItemSlot(layout, "Icon_SelItem", "", K::Object);
    return layout;
}

std::shared_ptr<platform::GameObject> HelpExLogic::Get(const std::string& name) const {
    return m_HelpExUI ? m_HelpExUI->Get(name) : nullptr;
}

void HelpExLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_HelpExUI = std::make_unique<HelpExUI>(*m_RootObj);
    // A widget that isn't found is skipped, so one missing button doesn't stop the others from
    // being wired.
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { SetVisible(false); });
    bind("Button_Go1", [this] { Button_Go1OnButtonClick(); });
    bind("Button_Go2", [this] { Button_Go2OnButtonClick(); });
}

void HelpExLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh();
}

// Without a row for the configured item, the name and description become empty and the slot is
// cleared, so nothing from an earlier fill stays visible.
void HelpExLogic::Refresh() {
    const int32_t nItemID = CommonXML::Instance().m_nFateTenNeedItemID;
    const CItemPair* row = ItemRow(nItemID);
    if (auto* name = m_HelpExUI ? m_HelpExUI->Get<platform::UILabel>("Label_SelName") : nullptr)
        name->text = row ? LogicCommon::GetItemColorName(row->m_strName, row->GetFirstQuality()) : std::string();
    if (auto* desc = m_HelpExUI ? m_HelpExUI->Get<platform::UILabel>("Label_SelDesc") : nullptr)
        desc->text = row ? row->m_strDesc : std::string();
    if (const auto slot = Get("Icon_SelItem")) {
        // The icon call takes the id as 16 bits, so the configured id has to fit into that range.
        if (row)
            UICommon::SetItemBaseIcon(slot.get(), static_cast<uint16_t>(nItemID), row->GetFirstQuality(), 0, false,
                                      false, false, false, false, false, false, false);
        else UICommon::ClearItemIcon(slot.get(), true, false);
    }
}

void HelpExLogic::Button_Go1OnButtonClick() {
    SetVisible(false);
    CloseFateHouse();
    // The click handlers want the object that was clicked; a fresh one stands in for it, as no
    // button of those windows was pressed.
    auto any = platform::GameObject::Create("HelpEx_Go1");
    if (GameMainLogic* main = Window<GameMainLogic>()) main->ActBtn_RcOnButtonClick(*any);
    // The day page is chosen after the click handler has run, and the recharge window is looked up
    // only then.
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetRechargeDay(true);
    if (VPRcLogic* recharge = Window<VPRcLogic>())
        recharge->SetCurShowType(eDiamond_ShowTypeScope::eShowType_Day, false);
}

// The conditions are checked before the fate house is closed, so a refusal hides this panel but
// leaves that window as it was.
void HelpExLogic::Button_Go2OnButtonClick() {
    SetVisible(false);
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (!role->IsOpenFate()) {
        ItemTips::Show(693);
        return;
    }
    const auto& hero = role->GetMainHero();
    if (!hero) return;
    const int32_t nOpenLv = CommonXML::Instance().m_nHeroFateOpenLv;
    // The required level itself is enough: with 30 configured, a main hero of level 29 gets the
    // tip and one of level 30 goes on.
    if (hero->GetLevel(false) < nOpenLv) {
        ItemTips::Show(ItemTips::Format(284, {nOpenLv}));
        return;
    }
    CloseFateHouse();
    auto any = platform::GameObject::Create("HelpEx_Go2");
    // The order follows the path a player would take, first the home button and then the one in
    // the main window.
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->MainButton_JiangHuOnButtonClick(*any);
    if (GameMainLogic* main = Window<GameMainLogic>()) main->Button_TianMingOnButtonClick(*any);
}

}  // namespace tolvane
