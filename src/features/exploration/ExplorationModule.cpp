#include "features/exploration/ExplorationModule.h"

#include <memory>

#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/PaTaLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/HeroAnim.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

void RegisterExplorationWindows() {
    AllUIDefines::SetLogicMaker(MainProbeLogic::kWindowID, [] { return std::make_shared<MainProbeLogic>(); });
    AllUIDefines::SetLogicMaker(NpcAskLogic::kWindowID, [] { return std::make_shared<NpcAskLogic>(); });
    AllUIDefines::SetLogicMaker(NpcChatDialogLogic::kWindowID, [] { return std::make_shared<NpcChatDialogLogic>(); });
    AllUIDefines::SetLogicMaker(PaTaLogic::kWindowID, [] { return std::make_shared<PaTaLogic>(); });
    AllUIDefines::SetLogicMaker(BigMinimapLogic::kWindowID, [] { return std::make_shared<BigMinimapLogic>(); });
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

void InstallExplorationModule() { RegisterExplorationWindows(); }

}  // namespace tolvane
