#include "player/PlayerModule.h"

#include "net/JasonMsgProcess.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameMainNet.h"

namespace tolvane {

void InstallPlayerModule() {
    JasonMsgProcess::GetInstance().InstallHandler(
        "CServerTime.OnAckServerTime", [](MsgBase& msg) { return CServerTime::Instance().OnAckServerTime(msg); });
    CMainRole::InstallMsgHandlers();
    GameMainNet::InstallMsgHandlers();
}

}  // namespace tolvane
