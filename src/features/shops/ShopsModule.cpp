#include "features/shops/ShopsModule.h"

#include <memory>

#include "features/shops/CardLogic.h"
#include "features/shops/CardUI.h"
#include "features/shops/CreateGiftNet.h"
#include "features/shops/CreateGiftUI.h"
#include "features/shops/ExchangeLogic.h"
#include "features/shops/ExchangeUI.h"
#include "features/shops/FirstChLogic.h"
#include "features/shops/FirstChUI.h"
#include "features/shops/GiftLogic.h"
#include "features/shops/GiftNet.h"
#include "features/shops/GiftUI.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/LevelRewardLogic.h"
#include "features/shops/LevelRewardUI.h"
#include "features/shops/MarketLogic.h"
#include "features/shops/MarketNet.h"
#include "features/shops/MarketUI.h"
#include "features/shops/ShopLogic.h"
#include "features/shops/ShopNet.h"
#include "features/shops/ShopUI.h"
#include "features/shops/SigninLogic.h"
#include "features/shops/SigninNet.h"
#include "features/shops/SigninUI.h"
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
    UILayouts::Declare(ShopUI::Layout());
    UILayouts::Declare(MarketUI::Layout());
    UILayouts::Declare(ExchangeUI::Layout());
    UILayouts::Declare(VPRcUI::Layout());
    UILayouts::Declare(WaitingVPUI::Layout());
    UILayouts::Declare(CardUI::Layout());
    UILayouts::Declare(LevelRewardUI::Layout());
    UILayouts::Declare(FirstChUI::Layout());
    UILayouts::Declare(GiftUI::Layout());
    UILayouts::Declare(SigninUI::Layout());
    // The new-role gift (56) and the side-bar reward (57) have layouts but
    // no maker: the window table leaves both ids out.
    UILayouts::Declare(CreateGiftUI::Layout());
    UILayouts::Declare(SideBarRewardUI::Layout());
    AllUIDefines::SetLogicMaker(ShopLogic::kWindowID, [] { return std::make_shared<ShopLogic>(); });
    AllUIDefines::SetLogicMaker(MarketLogic::kWindowID, [] { return std::make_shared<MarketLogic>(); });
    AllUIDefines::SetLogicMaker(ExchangeLogic::kWindowID, [] { return std::make_shared<ExchangeLogic>(); });
    AllUIDefines::SetLogicMaker(LevelRewardLogic::kWindowID, [] { return std::make_shared<LevelRewardLogic>(); });
    AllUIDefines::SetLogicMaker(VPRcLogic::kWindowID, [] { return std::make_shared<VPRcLogic>(); });
    AllUIDefines::SetLogicMaker(WaitingVPLogic::kWindowID, [] { return std::make_shared<WaitingVPLogic>(); });
    AllUIDefines::SetLogicMaker(GiftLogic::kWindowID, [] { return std::make_shared<GiftLogic>(); });
    AllUIDefines::SetLogicMaker(CardLogic::kWindowID, [] { return std::make_shared<CardLogic>(); });
    AllUIDefines::SetLogicMaker(SigninLogic::kWindowID, [] { return std::make_shared<SigninLogic>(); });
    UIUpdate& update = UIUpdate::Instance();
    // The shop redraws its header and shelf in every refresh pass while it
    // is shown, keeping the scroll position.
    update.Bind(UIUpdate::eJobList::eRefresh, ShopLogic::kWindowID, [](Logic& logic) {
        if (auto* shop = dynamic_cast<ShopLogic*>(&logic)) shop->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, MarketLogic::kWindowID, [](Logic& logic) {
        if (auto* market = dynamic_cast<MarketLogic*>(&logic)) market->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eCountdown, MarketLogic::kWindowID, [](Logic& logic) {
        if (auto* market = dynamic_cast<MarketLogic*>(&logic)) market->UpDateTime();
    });
    // The recharge window redraws in the refresh pass, checks its fund badge
    // in the badge pass and runs its countdown every second while shown; its
    // earnings step does nothing.
    const auto recharge = [](void (*job)(VPRcLogic&)) {
        return [job](Logic& logic) {
            if (auto* window = dynamic_cast<VPRcLogic*>(&logic)) job(*window);
        };
    };
    update.Bind(UIUpdate::eJobList::eRefresh, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.Refresh(false, false); }));
    update.Bind(UIUpdate::eJobList::eAlert, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.CheckAlert(); }));
    update.Bind(UIUpdate::eJobList::eCountdown, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.RefreshTime(); }));
    update.Bind(UIUpdate::eJobList::eEarnings, VPRcLogic::kWindowID,
                recharge([](VPRcLogic& window) { window.UpDateEarnings(); }));
    // The reward windows redraw in the refresh pass while shown; the level
    // gift's count-down runs every second.
    update.Bind(UIUpdate::eJobList::eRefresh, CardLogic::kWindowID, [](Logic& logic) {
        if (auto* card = dynamic_cast<CardLogic*>(&logic)) card->Refresh();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, LevelRewardLogic::kWindowID, [](Logic& logic) {
        if (auto* gift = dynamic_cast<LevelRewardLogic*>(&logic)) gift->Refresh();
    });
    update.Bind(UIUpdate::eJobList::eCountdown, LevelRewardLogic::kWindowID, [](Logic& logic) {
        if (auto* gift = dynamic_cast<LevelRewardLogic*>(&logic)) gift->RefreshTime();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, GiftLogic::kWindowID, [](Logic& logic) {
        if (auto* gift = dynamic_cast<GiftLogic*>(&logic)) gift->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, SigninLogic::kWindowID, [](Logic& logic) {
        if (auto* signin = dynamic_cast<SigninLogic*>(&logic)) signin->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, FirstChLogic::kWindowID, [](Logic& logic) {
        if (auto* first = dynamic_cast<FirstChLogic*>(&logic)) first->Refresh();
    });
    GameMainQueries& main = GameMainQueries::GetInstance();
    main.m_fnShowCard = [](int32_t nCardKey) {
        if (CardLogic* card = Window<CardLogic>()) card->ShowCard(nCardKey);
    };
    // The badge only asks: the row to sign stays the sign-in window's.
    main.m_fnIsCanSignin = [] {
        SigninLogic* signin = Window<SigninLogic>();
        return signin && signin->IsCanSignin(false, false);
    };
    main.m_fnIsLevelRewardOnOffer = [] { return LevelRewardData::GetInstance().IsOnOffer(); };
    main.m_fnGetLevelRewardTime = [] { return LevelRewardData::GetInstance().GetLevelRewardTime(); };
    main.m_fnShowLevelReward = [] { LevelRewardLogic::ShowLevelReward(true); };
    AllUIDefines::SetLogicMaker(FirstChLogic::kWindowID, [] { return std::make_shared<FirstChLogic>(); });
}

void InstallShopsModule() {
    RegisterShopsWindows();
    ShopNet::InstallMsgHandlers();
    MarketNet::InstallMsgHandlers();
    ExchangeLogic::InstallMsgHandlers();
    VPRcNet::InstallMsgHandlers();
    GiftNet::InstallMsgHandlers();
    SigninNet::InstallMsgHandlers();
    CreateGiftNet::InstallMsgHandlers();
}

}  // namespace tolvane
