#include "character/CharacterModule.h"

#include <string>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "messages/MessagesHooks.h"
#include "net/NetworkHooks.h"

namespace tolvane {

void InstallCharacterModule() {
    LogicCommonNet::InstallMsgHandlers();
    // Once the server has stopped the game (a fatal error, a kick, a login
    // error), the message manager sends, pings and logs in again no more.
    NetworkHooks::Get().IsNotGame = [] { return LogicCommon::m_bNotGame; };
    MessagesHooks& messages = MessagesHooks::Get();
    messages.ComCoreCallback = [] { LogicCommon::Instance().ComCoreCallback(); };
    messages.InitVerifyParameter = [](const std::string& szPara) {
        LogicCommon::Instance().InitVerifyParameter(szPara);
    };
}

}  // namespace tolvane
