#include "features/exploration/ExplorationModule.h"

#include <memory>

#include "features/exploration/MapRewardBuffLogic.h"
#include "features/exploration/WorldMapNet.h"
#include "features/exploration/WorldPeachMapLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"

namespace tolvane {

namespace {

template <class W>
void RegisterWindow(UIWindowLayout layout) {
    UILayouts::Declare(std::move(layout));
    AllUIDefines::SetLogicMaker(W::kWindowID, [] { return std::make_shared<W>(); });
}

}  // namespace

void InstallExplorationModule() {
    RegisterWindow<WorldPeachMapLogic>(WorldPeachMapUI::Layout());
    RegisterWindow<MapRewardBuffLogic>(MapRewardBuffUI::Layout());
    WorldMapNet::InstallMsgHandlers();
}

}  // namespace tolvane
