/*
 * Connects the windows to the framework's tables: UILayouts gets their widget trees and
 * AllUIDefines gets a factory for each controller, keyed by window id. InstallUIModule does this
 * registration first and then points the message layer's confirm-box hook at the shared message
 * box, so that layer needs no direct call to a window class.
 */
#include "ui/UIModule.h"

#include <memory>
#include <string>

#include "messages/MessagesHooks.h"

#include "ui/AllUIDefines.h"
#include "ui/ComAtlasLogic.h"
#include "ui/CommonMoneyLogic.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/GameMainLogic.h"
#include "ui/HelpLogic.h"
#include "ui/InputMessageBoxLogic.h"
#include "ui/LoadingMapLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UILayout.h"
#include "ui/WaitingLogic.h"

namespace tolvane {

void RegisterUIWindows() {
    // The elements of a braced list are const, so the loop takes each layout by value; that copy
    // can then be moved into Declare.
    for (UIWindowLayout layout : {MessageTipsUI::Layout(), MessageBoxUI::Layout(), InputMessageBoxUI::Layout(),
                                  LoadingMapUI::Layout(), HelpUI::Layout(), WaitingUI::Layout(), GameMainUI::Layout(),
                                  GameMainHomeUI::Layout(), CommonMoneyUI::Layout()})
        UILayouts::Declare(std::move(layout));
    // Registers a factory, not a controller: the lambda captures nothing, and each call of it
    // creates a fresh object.
    AllUIDefines::SetLogicMaker(HelpLogic::kWindowID, [] { return std::make_shared<HelpLogic>(); });
    AllUIDefines::SetLogicMaker(WaitingLogic::kWindowID, [] { return std::make_shared<WaitingLogic>(); });
    AllUIDefines::SetLogicMaker(MessageTipsLogic::kWindowID, [] { return std::make_shared<MessageTipsLogic>(); });
    AllUIDefines::SetLogicMaker(LoadingMapLogic::kWindowID, [] { return std::make_shared<LoadingMapLogic>(); });
    AllUIDefines::SetLogicMaker(MessageBoxLogic::kWindowID, [] { return std::make_shared<MessageBoxLogic>(); });
    AllUIDefines::SetLogicMaker(InputMessageBoxLogic::kWindowID,
                                [] { return std::make_shared<InputMessageBoxLogic>(); });
    AllUIDefines::SetLogicMaker(GameMainHomeLogic::kWindowID, [] { return std::make_shared<GameMainHomeLogic>(); });
    AllUIDefines::SetLogicMaker(GameMainLogic::kWindowID, [] { return std::make_shared<GameMainLogic>(); });
    AllUIDefines::SetLogicMaker(CommonMoneyLogic::kWindowID, [] { return std::make_shared<CommonMoneyLogic>(); });
    // This window has a factory but no entry in the layout list above.
    AllUIDefines::SetLogicMaker(ComAtlasLogic::kWindowID, [] { return std::make_shared<ComAtlasLogic>(); });
}

void InstallUIModule() {
    RegisterUIWindows();
    // The server's notices that come with no window of their own (the save
    // transfer's answer) show in the shared box, confirm only.
    MessagesHooks::Get().ShowConfirmBox = [](const std::string& title, const std::string& text) {
        MessageBoxLogic::Show(title, text);
    };
}

}  // namespace tolvane
