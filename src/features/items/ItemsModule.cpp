/*
 * Declares the layouts of the item windows, gives the window table a maker for each controller,
 * and binds the hooks and refresh jobs by which other code reaches them. InstallItemsModule does
 * this and then adds the network message handlers. The hooks look their window up at each call and
 * the refresh jobs are handed theirs, so no controller pointer is held here.
 */
#include "features/items/ItemsModule.h"

#include <memory>

#include "features/items/CangKuLogic.h"
#include "features/items/CangKuUI.h"
#include "features/items/EquipLogic.h"
#include "features/items/EquipNet.h"
#include "features/items/EquipUI.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/items/ItemCommonTipsUI.h"
#include "features/items/ItemInfoNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemInfoTipsUI.h"
#include "features/items/QuickSellLogic.h"
#include "features/items/QuickSellUI.h"
#include "features/items/StoreLogic.h"
#include "features/items/StoreNet.h"
#include "features/items/StoreUI.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

void RegisterItemsWindows() {
    // Elements of a braced list are const, so the loop takes each layout by value; the move then
    // empties that copy instead of copying the widget list a second time.
    for (UIWindowLayout layout : {ItemInfoTipsUI::Layout(), ItemCommonTipsUI::Layout(), StoreUI::Layout(),
                                  CangKuUI::Layout(), QuickSellUI::Layout(), EquipUI::Layout()})
        UILayouts::Declare(std::move(layout));
    AllUIDefines::SetLogicMaker(ItemInfoTipsLogic::kWindowID, [] { return std::make_shared<ItemInfoTipsLogic>(); });
    AllUIDefines::SetLogicMaker(ItemCommonTipsLogic::kWindowID, [] { return std::make_shared<ItemCommonTipsLogic>(); });
    AllUIDefines::SetLogicMaker(StoreLogic::kWindowID, [] { return std::make_shared<StoreLogic>(); });
    AllUIDefines::SetLogicMaker(CangKuLogic::kWindowID, [] { return std::make_shared<CangKuLogic>(); });
    AllUIDefines::SetLogicMaker(QuickSellLogic::kWindowID, [] { return std::make_shared<QuickSellLogic>(); });
    AllUIDefines::SetLogicMaker(EquipLogic::kWindowID, [] { return std::make_shared<EquipLogic>(); });
    // Does nothing when the forge window is not there; otherwise the forge opens on its make page.
    GameMainQueries::GetInstance().m_fnShowForgeMake = [] {
        if (EquipLogic* forge = Window<EquipLogic>()) forge->ShowEquip(eEquipOpeType::eType_Make);
    };
    // The flag decides what a click on an item cell does: while it is set, StoreItemCtrl asks to
    // move the item between packs instead of opening its tips.
    GameMainQueries::GetInstance().m_fnSetStoreFromCangKu = [](bool bFromCangKu) {
        if (StoreLogic* bag = Window<StoreLogic>()) bag->m_bFromCangKu = bFromCangKu;
    };
    // The item window, the bag, the warehouse and the forge redraw in the refresh pass
    // while shown; quick sell does not.
    UIUpdate& update = UIUpdate::Instance();
    // The job receives the base Logic, so the cast picks the concrete controller; a logic of
    // another type under this window id is skipped.
    update.Bind(UIUpdate::eJobList::eRefresh, ItemInfoTipsLogic::kWindowID, [](Logic& logic) {
        if (auto* tips = dynamic_cast<ItemInfoTipsLogic*>(&logic)) tips->Refeash();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, StoreLogic::kWindowID, [](Logic& logic) {
        if (auto* bag = dynamic_cast<StoreLogic*>(&logic)) bag->Refresh(false, false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, CangKuLogic::kWindowID, [](Logic& logic) {
        if (auto* store = dynamic_cast<CangKuLogic*>(&logic)) store->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, EquipLogic::kWindowID, [](Logic& logic) {
        if (auto* forge = dynamic_cast<EquipLogic*>(&logic)) forge->Refresh(false);
    });
}

void InstallItemsModule() {
    RegisterItemsWindows();
    ItemInfoNet::InstallMsgHandlers();
    StoreNet::InstallMsgHandlers();
    EquipNet::InstallMsgHandlers();
}

}  // namespace tolvane
