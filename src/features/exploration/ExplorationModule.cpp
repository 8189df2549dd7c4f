#include "features/exploration/ExplorationModule.h"

#include <memory>

#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/MapLevelLogic.h"
#include "features/exploration/MapRewardBuffLogic.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/PaTaLogic.h"
#include "features/exploration/WorldMapNet.h"
#include "features/exploration/WorldPeachMapLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/HeroAnim.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

void RegisterExplorationWindows() {
    for (UIWindowLayout layout : {WorldPeachMapUI::Layout(), MapLevelUI::Layout(), MapRewardBuffUI::Layout()})
        UILayouts::Declare(std::move(layout));
    AllUIDefines::SetLogicMaker(MainProbeLogic::kWindowID, [] { return std::make_shared<MainProbeLogic>(); });
    AllUIDefines::SetLogicMaker(NpcAskLogic::kWindowID, [] { return std::make_shared<NpcAskLogic>(); });
    AllUIDefines::SetLogicMaker(NpcChatDialogLogic::kWindowID, [] { return std::make_shared<NpcChatDialogLogic>(); });
    AllUIDefines::SetLogicMaker(PaTaLogic::kWindowID, [] { return std::make_shared<PaTaLogic>(); });
    AllUIDefines::SetLogicMaker(BigMinimapLogic::kWindowID, [] { return std::make_shared<BigMinimapLogic>(); });
    AllUIDefines::SetLogicMaker(WorldPeachMapLogic::kWindowID, [] { return std::make_shared<WorldPeachMapLogic>(); });
    AllUIDefines::SetLogicMaker(MapLevelLogic::kWindowID, [] { return std::make_shared<MapLevelLogic>(); });
    AllUIDefines::SetLogicMaker(MapRewardBuffLogic::kWindowID, [] { return std::make_shared<MapRewardBuffLogic>(); });
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eCountdown, MapLevelLogic::kWindowID, [](Logic& logic) {
        if (auto* levels = dynamic_cast<MapLevelLogic*>(&logic)) levels->UpDateTime();
    });
    HeroAnim::SetStep("OnWriterEnd", [] {
        if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->OnWriterEnd();
    });
    HeroAnim::SetStep("OnNpcAsk_End", [] {
        if (NpcAskLogic* ask = Window<NpcAskLogic>()) ask->OnNpcAsk_End();
    });
    HeroAnim::SetStep("OnDuBoAnim_End", [] {
        if (NpcAskLogic* ask = Window<NpcAskLogic>()) ask->DuBoAnimCallBack();
    });
}

void InstallExplorationModule() {
    RegisterExplorationWindows();
    WorldMapNet::InstallMsgHandlers();
}

}  // namespace tolvane
