#include "features/growth/GrowthModule.h"

#include <memory>

#include "features/growth/FateBagLogic.h"
#include "features/growth/FateHouseLogic.h"
#include "features/growth/FateLevelUpLogic.h"
#include "features/growth/HeroAddPointLogic.h"
#include "features/growth/HeroUpStarLvLogic.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

namespace {

template <class W>
void Maker() {
    AllUIDefines::SetLogicMaker(W::kWindowID, [] { return std::make_shared<W>(); });
}

}  // namespace

void RegisterGrowthWindows() {
    Maker<HeroAddPointLogic>();
    Maker<HeroUpStarLvLogic>();
    Maker<FateBagLogic>();
    Maker<FateLevelUpLogic>();
    Maker<FateHouseLogic>();
}

void InstallGrowthModule() { RegisterGrowthWindows(); }

}  // namespace tolvane
