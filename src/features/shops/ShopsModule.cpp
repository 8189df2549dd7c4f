#include "features/shops/ShopsModule.h"

#include <memory>

#include "features/shops/LevelRewardData.h"
#include "features/shops/LevelRewardLogic.h"
#include "features/shops/SigninLogic.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/WaitingVPLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "world/Window.h"

namespace tolvane {

void RegisterShopsWindows() {
    AllUIDefines::SetLogicMaker(LevelRewardLogic::kWindowID, [] { return std::make_shared<LevelRewardLogic>(); });
    AllUIDefines::SetLogicMaker(VPRcLogic::kWindowID, [] { return std::make_shared<VPRcLogic>(); });
    AllUIDefines::SetLogicMaker(WaitingVPLogic::kWindowID, [] { return std::make_shared<WaitingVPLogic>(); });
    AllUIDefines::SetLogicMaker(SigninLogic::kWindowID, [] { return std::make_shared<SigninLogic>(); });
    GameMainQueries& main = GameMainQueries::GetInstance();
    // The badge only asks: the row to sign stays the sign-in window's.
    main.m_fnIsCanSignin = [] {
        SigninLogic* signin = Window<SigninLogic>();
        return signin && signin->IsCanSignin(false, false);
    };
    main.m_fnIsLevelRewardOnOffer = [] { return LevelRewardData::GetInstance().IsOnOffer(); };
    main.m_fnGetLevelRewardTime = [] { return LevelRewardData::GetInstance().GetLevelRewardTime(); };
    main.m_fnShowLevelReward = [] { LevelRewardLogic::ShowLevelReward(true); };
}

void InstallShopsModule() { RegisterShopsWindows(); }

}  // namespace tolvane
