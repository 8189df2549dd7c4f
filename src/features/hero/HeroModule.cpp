/*
 * Wires the hero windows into the shared UI tables: their layouts, the makers of their window
 * logic, the named close steps and one hero query. Nothing is opened here; the registered lambdas
 * look up HeroData or the UI hub when they are called, so they act on the state of that moment. A
 * close step consumes its pending flag in HeroData before it touches a window, so running it again
 * without a new flag does nothing. InstallHeroModule does this wiring first and then routes the
 * server answers to HeroNet.
 */
#include "features/hero/HeroModule.h"

#include <memory>

#include "core/GameState.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/hero/HeroCommonUI.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroDetailUI.h"
#include "features/hero/HeroLogic.h"
#include "features/hero/HeroNet.h"
#include "features/hero/HeroStateSelectLogic.h"
#include "features/hero/HeroStateSelectUI.h"
#include "features/hero/HeroTipsLogic.h"
#include "features/hero/HeroTipsUI.h"
#include "features/hero/HeroUI.h"
#include "frame/GameMain.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/HeroAnim.h"
#include "ui/UILayout.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The hero detail view of the hero windows.
constexpr int32_t kHeroDetailView = 1;

GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

void ChangeTo(eAllUIs src, eAllUIs target) {
    if (Hub().m_pAllUIDefines) Hub().m_pAllUIDefines->ChangeTo(src, target);
}

bool Shown(eAllUIs id) {
    const auto logic = Hub().FindLogicModule(id);
    return logic && logic->IsShow();
}

// Clears a pending close; false when none was pending.
bool TakeClose(bool& bFlag) {
    if (!bFlag) return false;
    bFlag = false;
    return true;
}

// The close steps of the windows whose pending closes the hero windows'
// shared state keeps.
void RegisterCloseSteps() {
    HeroAnim::SetStep("CloseHeroHead", [] {
        if (!HeroData::HasInstance()) return;
        HeroData& data = HeroData::GetInstance();
        // The view test stands before TakeClose and || stops there, so in the detail view the flag
        // stays set and a later run of the step can still act on it. Swapping the two would lose
        // that close.
        if (data.m_eCurShowHeroDetalType == kHeroDetailView || !TakeClose(data.m_bIsCloseHeroHead)) return;
        if (!Hub().m_pAllUIDefines) return;
        // The window to return to depends on the game state: under eProbe it is eUI_MainProbe, in
        // every other state eUI_GameMain.
        const bool bProbe = GameMain::GetInstance().GetGameState() == eGameState::eProbe;
        ChangeTo(eAllUIs::eUI_Hero, bProbe ? eAllUIs::eUI_MainProbe : eAllUIs::eUI_GameMain);
        Hub().SetUIVisable(eAllUIs::eUI_HeroDetail, false);
        Hub().SetUIVisable(eAllUIs::eUI_CommonMoney, true);
    });
    HeroAnim::SetStep("CloseEquipIntensify", [] {
        if (TakeClose(HeroData::GetInstance().m_bIsCloseEquipIntensify))
            Hub().SetUIVisable(eAllUIs::eUI_ItemInfoTips, false);
    });
    HeroAnim::SetStep("CloseHeroEquip", [] {
        if (TakeClose(HeroData::GetInstance().m_bIsCloseHeroEquip)) Hub().SetUIVisable(eAllUIs::eUI_HeroEquip, false);
    });
    HeroAnim::SetStep("CloseShop", [] {
        if (!TakeClose(HeroData::GetInstance().m_bIsCloseShop) || !Hub().m_pAllUIDefines) return;
        // Over the wine-house scene only the shop goes; the scene stays as it is.
        if (Shown(eAllUIs::eUI_WineHouseScene)) Hub().SetUIVisable(eAllUIs::eUI_Shop, false);
        else ChangeTo(eAllUIs::eUI_Shop, eAllUIs::eUI_GameMain);
    });
    // Only the pending flag is cleared; this step hides or switches no window.
    HeroAnim::SetStep("CloseWineHouse", [] { TakeClose(HeroData::GetInstance().m_bIsCloseWineHouse); });
}

}  // namespace

void RegisterHeroWindows() {
    UILayouts::Declare(HeroUI::Layout());
    UILayouts::Declare(HeroDetailUI::Layout());
    UILayouts::Declare(HeroTipsUI::Layout());
    UILayouts::Declare(TolvaneUtil::HeroCommonUI::Layout());
    UILayouts::Declare(HeroStateSelectUI::Layout());
    AllUIDefines::SetLogicMaker(HeroLogic::kWindowID, [] { return std::make_shared<HeroLogic>(); });
    AllUIDefines::SetLogicMaker(HeroDetailLogic::kWindowID, [] { return std::make_shared<HeroDetailLogic>(); });
    AllUIDefines::SetLogicMaker(HeroTipsLogic::kWindowID, [] { return std::make_shared<HeroTipsLogic>(); });
    AllUIDefines::SetLogicMaker(HeroCommonLogic::kWindowID, [] { return std::make_shared<HeroCommonLogic>(); });
    AllUIDefines::SetLogicMaker(HeroStateSelectLogic::kWindowID,
                                [] { return std::make_shared<HeroStateSelectLogic>(); });
    RegisterCloseSteps();
    // Evaluated on each call, so the answer follows the current HeroData and not a value fixed at
    // registration.
    GameMainQueries::GetInstance().m_fnIsHaveOpeHero = [](bool bHeroGenius) {
        return HeroData::GetInstance().IsHaveOpeHero(bHeroGenius);
    };
}

void InstallHeroModule() {
    RegisterHeroWindows();
    HeroNet::InstallMsgHandlers();
}

}  // namespace tolvane
