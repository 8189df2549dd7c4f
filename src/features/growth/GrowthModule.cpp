/*
 * Connects the growth windows to the UI framework: it declares their layouts, registers how each
 * window object is made, and binds the jobs that keep some of them up to date. It keeps no state
 * of its own; everything goes into the registries of UILayouts, AllUIDefines and UIUpdate.
 * InstallGrowthModule is the full entry point and adds the network handlers after the windows.
 */
#include "features/growth/GrowthModule.h"

#include <memory>

#include "features/growth/AddjingMainInfoLogic.h"
#include "features/growth/AddjingMainInfoUI.h"
#include "features/growth/FateBagLogic.h"
#include "features/growth/FateBagUI.h"
#include "features/growth/FateCopyLogic.h"
#include "features/growth/FateHouseLogic.h"
#include "features/growth/FateLevelUpLogic.h"
#include "features/growth/FateLevelUpUI.h"
#include "features/growth/HelpExLogic.h"
#include "features/growth/HeroAddPointLogic.h"
#include "features/growth/HeroAddPointUI.h"
#include "features/growth/HeroEquipLogic.h"
#include "features/growth/HeroEquipNet.h"
#include "features/growth/HeroEquipUI.h"
#include "features/growth/HeroQuickLvUpLogic.h"
#include "features/growth/HeroQuickLvUpNet.h"
#include "features/growth/HeroQuickLvUpUI.h"
#include "features/growth/HeroUpStarLvLogic.h"
#include "features/growth/HeroUpStarLvUI.h"
#include "features/growth/HeroWuXingLogic.h"
#include "features/growth/HeroWuXingNet.h"
#include "features/growth/HeroWuXingUI.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

// Works for a window class that has a static kWindowID and a constructor without arguments.
// Registering creates no window; the object is made when the stored function is called.
template <class W>
void Maker() {
    AllUIDefines::SetLogicMaker(W::kWindowID, [] { return std::make_shared<W>(); });
}

}  // namespace

// A new growth window needs its layout in the list and a Maker line, and a Bind only if it must
// change while it is open.
void RegisterGrowthWindows() {
    // The loop takes each layout by value because the elements of a braced list are const; the
    // copy is what can then be moved into Declare.
    for (UIWindowLayout layout :
         {HeroEquipUI::Layout(), HeroAddPointUI::Layout(), AddjingMainInfoUI::Layout(), HeroQuickLvUpUI::Layout(),
          HeroWuXingUI::Layout(), HeroUpStarLvUI::Layout(), FateBagUI::Layout(), FateLevelUpUI::Layout(),
          FateHouseUI::Layout(), FateCopyUI::Layout(), HelpExUI::Layout()})
        UILayouts::Declare(std::move(layout));
    Maker<HeroEquipLogic>();
    Maker<AddjingMainInfoLogic>();
    Maker<HeroQuickLvUpLogic>();
    Maker<HeroWuXingLogic>();
    Maker<HeroAddPointLogic>();
    Maker<HeroUpStarLvLogic>();
    Maker<FateBagLogic>();
    Maker<FateLevelUpLogic>();
    Maker<FateHouseLogic>();
    Maker<FateCopyLogic>();
    Maker<HelpExLogic>();
    // Jobs are bound by window id and receive the base class. The pointer form of dynamic_cast
    // gives null for another type, so a mismatch between id and class does nothing instead of
    // calling into the wrong object.
    UIUpdate& update = UIUpdate::Instance();
    // The one countdown job here: it updates just the time of that window, not its whole content.
    update.Bind(UIUpdate::eJobList::eCountdown, FateCopyLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<FateCopyLogic*>(&logic)) window->UpDateTime();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, HeroEquipLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<HeroEquipLogic*>(&logic)) window->Refeash();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, HeroAddPointLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<HeroAddPointLogic*>(&logic)) window->Refresh();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, HeroQuickLvUpLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<HeroQuickLvUpLogic*>(&logic)) window->Refresh();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, HeroWuXingLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<HeroWuXingLogic*>(&logic)) window->Refresh();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, FateBagLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<FateBagLogic*>(&logic)) window->Refresh(false);
    });
    // False matters here: true would clear the marked fates and scroll the list back on each
    // refresh, while the player is choosing.
    update.Bind(UIUpdate::eJobList::eRefresh, FateLevelUpLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<FateLevelUpLogic*>(&logic)) window->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, AddjingMainInfoLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<AddjingMainInfoLogic*>(&logic)) window->Refresh();
    });
}

// The windows are registered before the message handlers, so a window's maker is in place by the
// time a reply can be handled.
void InstallGrowthModule() {
    RegisterGrowthWindows();
    HeroEquipNet::InstallMsgHandlers();
    HeroQuickLvUpNet::InstallMsgHandlers();
    HeroWuXingNet::InstallMsgHandlers();
}

}  // namespace tolvane
