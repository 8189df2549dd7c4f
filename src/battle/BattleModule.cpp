/*
 * Registers the battle windows and connects their network hubs. RegisterBattleWindows hands over
 * the layout and a controller factory for each window, then two named animation steps;
 * InstallBattleModule runs it and adds the message handlers of three hubs. The explosion tips get
 * a window but no handlers here.
 */
#include "battle/BattleModule.h"

#include <memory>

#include "battle/BoomBirthTipsLogic.h"
#include "battle/BoomBirthTipsUI.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "battle/DoneBattleUI.h"
#include "battle/HeroBattleLogic.h"
#include "battle/HeroBattleNet.h"
#include "battle/HeroBattleUI.h"
#include "battle/MainBattleLogic.h"
#include "battle/MainBattleNet.h"
#include "battle/MainBattleUI.h"
#include "ui/AllUIDefines.h"
#include "ui/HeroAnim.h"
#include "ui/UILayout.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

void RegisterBattleWindows() {
    // Elements of the braced list are const, so the loop takes each layout by value and moves that
    // copy into Declare.
    for (UIWindowLayout layout :
         {MainBattleUI::Layout(), HeroBattleUI::Layout(), DoneBattleUI::Layout(), BoomBirthTipsUI::Layout()})
        UILayouts::Declare(std::move(layout));
    AllUIDefines::SetLogicMaker(MainBattleLogic::kWindowID, [] { return std::make_shared<MainBattleLogic>(); });
    AllUIDefines::SetLogicMaker(HeroBattleLogic::kWindowID, [] { return std::make_shared<HeroBattleLogic>(); });
    AllUIDefines::SetLogicMaker(DoneBattleLogic::kWindowID, [] { return std::make_shared<DoneBattleLogic>(); });
    AllUIDefines::SetLogicMaker(BoomBirthTipsLogic::kWindowID, [] { return std::make_shared<BoomBirthTipsLogic>(); });
    // The window is looked up when the step runs, not now, so a step that fires while its window
    // does not exist does nothing.
    HeroAnim::SetStep("CloseDoneBattle", [] {
        if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->CloseDoneBattle();
    });
    HeroAnim::SetStep("MainBattleAnimCallBack", [] {
        if (MainBattleLogic* battle = Window<MainBattleLogic>()) battle->UpdateFightInfo(true);
    });
}

void InstallBattleModule() {
    RegisterBattleWindows();
    MainBattleNet::InstallMsgHandlers();
    HeroBattleNet::InstallMsgHandlers();
    DoneBattleNet::InstallMsgHandlers();
}

}  // namespace tolvane
