#include "creatures/CreaturesModule.h"

#include "creatures/BiologyHUDLogic.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

void RegisterCreaturesWindows() {
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_BiologyHUD, &BiologyHUDLogic::CreateLogicModule);
}

void InstallCreaturesModule() { RegisterCreaturesWindows(); }

}  // namespace tolvane
