#include "features/exploration/ExplorationModule.h"

#include <memory>

#include "features/exploration/MapLevelLogic.h"
#include "features/exploration/MapRewardBuffLogic.h"
#include "features/exploration/WorldMapNet.h"
#include "features/exploration/WorldPeachMapLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"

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
    RegisterWindow<MapLevelLogic>(MapLevelUI::Layout());
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eCountdown, MapLevelLogic::kWindowID, [](Logic& logic) {
        if (auto* window = dynamic_cast<MapLevelLogic*>(&logic)) window->UpDateTime();
    });
    RegisterWindow<MapRewardBuffLogic>(MapRewardBuffUI::Layout());
    WorldMapNet::InstallMsgHandlers();
}

}  // namespace tolvane
