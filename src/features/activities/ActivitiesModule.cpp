#include "features/activities/ActivitiesModule.h"

#include <memory>

#include "features/activities/ArenaLogic.h"
#include "features/activities/GymLogic.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

void RegisterActivitiesWindows() {
    AllUIDefines::SetLogicMaker(GymLogic::kWindowID, [] { return std::make_shared<GymLogic>(); });
    AllUIDefines::SetLogicMaker(ArenaLogic::kWindowID, [] { return std::make_shared<ArenaLogic>(); });
}

void InstallActivitiesModule() { RegisterActivitiesWindows(); }

}  // namespace tolvane
