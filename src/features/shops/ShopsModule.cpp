#include "features/shops/ShopsModule.h"

#include <memory>

#include "features/shops/LevelRewardLogic.h"
#include "features/shops/SigninLogic.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/WaitingVPLogic.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

void RegisterShopsWindows() {
    AllUIDefines::SetLogicMaker(LevelRewardLogic::kWindowID, [] { return std::make_shared<LevelRewardLogic>(); });
    AllUIDefines::SetLogicMaker(VPRcLogic::kWindowID, [] { return std::make_shared<VPRcLogic>(); });
    AllUIDefines::SetLogicMaker(WaitingVPLogic::kWindowID, [] { return std::make_shared<WaitingVPLogic>(); });
    AllUIDefines::SetLogicMaker(SigninLogic::kWindowID, [] { return std::make_shared<SigninLogic>(); });
}

void InstallShopsModule() { RegisterShopsWindows(); }

}  // namespace tolvane
