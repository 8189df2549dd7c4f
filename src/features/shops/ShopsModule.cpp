/*
 * Connects the shop windows to the rest of the program at start-up. Layouts and controller makers
 * go into the window tables, periodic jobs into UIUpdate and a few questions of the main screen
 * into GameMainQueries; after that the message handlers are installed. The makers only run when a
 * window is asked for, so registering creates no controller.
 */
#include "features/shops/ShopsModule.h"

#include <memory>

#include "features/shops/ExchangeLogic.h"
#include "features/shops/ExchangeUI.h"
#include "features/shops/FirstChLogic.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/LevelRewardLogic.h"
#include "features/shops/MarketLogic.h"
#include "features/shops/MarketNet.h"
#include "features/shops/MarketUI.h"
#include "features/shops/ShopLogic.h"
#include "features/shops/ShopNet.h"
#include "features/shops/ShopUI.h"
#include "features/shops/SigninLogic.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcNet.h"
#include "features/shops/VPRcUI.h"
#include "features/shops/WaitingVPLogic.h"
#include "features/shops/WaitingVPUI.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

void RegisterShopsWindows() {
    // Five windows declare a layout here. The level reward, sign-in and FirstChLogic windows get
    // just a maker in this function.
    UILayouts::Declare(ShopUI::Layout());
    UILayouts::Declare(MarketUI::Layout());
    UILayouts::Declare(ExchangeUI::Layout());
    UILayouts::Declare(VPRcUI::Layout());
    UILayouts::Declare(WaitingVPUI::Layout());
    // Each maker is filed under the kWindowID of the class it builds; the jobs below use the same
    // id to reach the window.
    AllUIDefines::SetLogicMaker(ShopLogic::kWindowID, [] { return std::make_shared<ShopLogic>(); });
    AllUIDefines::SetLogicMaker(MarketLogic::kWindowID, [] { return std::make_shared<MarketLogic>(); });
    AllUIDefines::SetLogicMaker(ExchangeLogic::kWindowID, [] { return std::make_shared<ExchangeLogic>(); });
    AllUIDefines::SetLogicMaker(LevelRewardLogic::kWindowID, [] { return std::make_shared<LevelRewardLogic>(); });
    AllUIDefines::SetLogicMaker(VPRcLogic::kWindowID, [] { return std::make_shared<VPRcLogic>(); });
    AllUIDefines::SetLogicMaker(WaitingVPLogic::kWindowID, [] { return std::make_shared<WaitingVPLogic>(); });
    AllUIDefines::SetLogicMaker(SigninLogic::kWindowID, [] { return std::make_shared<SigninLogic>(); });
    UIUpdate& update = UIUpdate::Instance();
    // The shop redraws its header and shelf in every refresh pass while it
    // is shown, keeping the scroll position.
    update.Bind(UIUpdate::eJobList::eRefresh, ShopLogic::kWindowID, [](Logic& logic) {
        // Jobs receive the base class, so the cast checks that the controller is the expected one
        // and otherwise does nothing. The false asks for a redraw without a reset.
        if (auto* shop = dynamic_cast<ShopLogic*>(&logic)) shop->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, MarketLogic::kWindowID, [](Logic& logic) {
        if (auto* market = dynamic_cast<MarketLogic*>(&logic)) market->Refresh(false);
    });
    // The market has two jobs in separate lists: the refresh pass redraws it, the countdown pass
    // only calls UpDateTime.
    update.Bind(UIUpdate::eJobList::eCountdown, MarketLogic::kWindowID, [](Logic& logic) {
        if (auto* market = dynamic_cast<MarketLogic*>(&logic)) market->UpDateTime();
    });
    // The recharge window redraws in the refresh pass, checks its fund badge
    // in the badge pass and runs its countdown every second while shown; its
    // earnings step does nothing.
    const auto recharge = [](void (*job)(VPRcLogic&)) {
        // The lambdas passed in capture nothing and so convert to a plain function pointer. That
        // pointer is copied into the returned job, which therefore stays valid after this function
        // has ended.
        return [job](Logic& logic) {
            if (auto* window = dynamic_cast<VPRcLogic*>(&logic)) job(*window);
        };
    };
    update.Bind(UIUpdate::eJobList::eRefresh, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.Refresh(false, false); }));
    // The adapter does the cast, so each of these rows only names the method to run.
    update.Bind(UIUpdate::eJobList::eAlert, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.CheckAlert(); }));
    update.Bind(UIUpdate::eJobList::eCountdown, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.RefreshTime(); }));
    update.Bind(UIUpdate::eJobList::eEarnings, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.UpDateEarnings(); }));
    GameMainQueries& main = GameMainQueries::GetInstance();
    // The badge only asks: the row to sign stays the sign-in window's.
    main.m_fnIsCanSignin = [] {
        // No sign-in controller means no badge. The first false keeps IsCanSignin from changing
        // the current row.
        SigninLogic* signin = Window<SigninLogic>();
        return signin && signin->IsCanSignin(false, false);
    };
    // The level reward answers are fetched at each call, so the main screen sees the state of that
    // moment and not the one at registration.
    main.m_fnIsLevelRewardOnOffer = [] { return LevelRewardData::GetInstance().IsOnOffer(); };
    main.m_fnGetLevelRewardTime = [] { return LevelRewardData::GetInstance().GetLevelRewardTime(); };
    main.m_fnShowLevelReward = [] { LevelRewardLogic::ShowLevelReward(true); };
    AllUIDefines::SetLogicMaker(FirstChLogic::kWindowID, [] { return std::make_shared<FirstChLogic>(); });
}

// The entry point of the module: windows first, then the handlers of the four hubs that receive
// answers.
void InstallShopsModule() {
    RegisterShopsWindows();
    ShopNet::InstallMsgHandlers();
    MarketNet::InstallMsgHandlers();
    ExchangeLogic::InstallMsgHandlers();
    VPRcNet::InstallMsgHandlers();
}

}  // namespace tolvane
