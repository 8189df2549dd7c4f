/*
 * Declares the layout of the creatures' head-up display and ties eUI_BiologyHUD to the function
 * that makes its logic.
 */
#include "creatures/CreaturesModule.h"

#include "creatures/BiologyHUDLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"

namespace tolvane {

void RegisterCreaturesWindows() {
    UILayouts::Declare(BiologyUI::Layout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_BiologyHUD, &BiologyHUDLogic::CreateLogicModule);
}

void InstallCreaturesModule() { RegisterCreaturesWindows(); }

}  // namespace tolvane
