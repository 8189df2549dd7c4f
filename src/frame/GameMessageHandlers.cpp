/*
 * Connects incoming messages to the game's features through the message router. The server-time
 * answer is bound here under its route name, while the other features bind their own handlers.
 */
#include "frame/GameMessageHandlers.h"

#include "battle/DoneBattleNet.h"
#include "battle/HeroBattleNet.h"
#include "battle/MainBattleNet.h"
#include "character/LogicCommonNet.h"
#include "features/shops/ShopsModule.h"
#include "net/JasonMsgProcess.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameMainNet.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void InstallGameMessageHandlers() {
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    // The lambda captures nothing and looks up CServerTime for each message, so no pointer to it
    // is kept.
    router.InstallHandler("CServerTime.OnAckServerTime",
                          [](MsgBase& msg) { return CServerTime::Instance().OnAckServerTime(msg); });
    CMainRole::InstallMsgHandlers();
    GameMainNet::InstallMsgHandlers();
    LogicCommonNet::InstallMsgHandlers();
    GameLogicManager::InstallMsgHandlers();
    MainBattleNet::InstallMsgHandlers();
    HeroBattleNet::InstallMsgHandlers();
    DoneBattleNet::InstallMsgHandlers();
    InstallShopsModule();
}

}  // namespace tolvane
