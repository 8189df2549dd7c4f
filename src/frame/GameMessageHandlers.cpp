#include "frame/GameMessageHandlers.h"

#include "battle/DoneBattleNet.h"
#include "battle/HeroBattleNet.h"
#include "battle/MainBattleNet.h"
#include "character/LogicCommonNet.h"
#include "features/activities/AchievementNet.h"
#include "features/activities/GymNet.h"
#include "features/activities/TaskPoolNet.h"
#include "features/activities/WineHouseNet.h"
#include "features/hero/HeroNet.h"
#include "net/JasonMsgProcess.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameMainNet.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void InstallGameMessageHandlers() {
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    router.InstallHandler("CServerTime.OnAckServerTime",
                          [](MsgBase& msg) { return CServerTime::Instance().OnAckServerTime(msg); });
    CMainRole::InstallMsgHandlers();
    GameMainNet::InstallMsgHandlers();
    LogicCommonNet::InstallMsgHandlers();
    GameLogicManager::InstallMsgHandlers();
    MainBattleNet::InstallMsgHandlers();
    HeroBattleNet::InstallMsgHandlers();
    DoneBattleNet::InstallMsgHandlers();
    TaskPoolNet::InstallMsgHandlers();
    AchievementNet::InstallMsgHandlers();
    GymNet::InstallMsgHandlers();
    WineHouseNet::InstallMsgHandlers();
    // The hero hub's answers: the wine-house draw so far.
    router.InstallHandler("HeroNet.ProcessMsg", [](MsgBase& msg) {
        if (msg.m_sMsgHead.m_stMsgType == 1558) HeroNet::Instance().AckTenConHero(msg);
        return true;
    });
}

}  // namespace tolvane
