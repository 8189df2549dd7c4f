#include "features/hero/HeroNet.h"

#include "frame/GameMain.h"
#include "messages/CultivationMessages.h"
#include "messages/HeroRequests.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"

namespace tolvane {

void HeroNet::ReqCoverEnd(int64_t lHeroOnlyID, int32_t nJingMaiID, int32_t nFlag) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqCoverEnd>(98);
    if (!msg) return;
    msg->lHeroOnlyID = lHeroOnlyID;
    msg->nJingMaiID = nJingMaiID;
    msg->bTimeOut = nFlag != 0;
    MsgMgr::InsertMsg(msg, 0, true);
}

void HeroNet::AckCoverEnd(MsgBase& msg) {
    auto* ack = dynamic_cast<Msg_S_C_AckCoverEnd*>(&msg);
    if (!ack || !GameMain::MainRole()) return;
    const auto hero = GameHeroMgr::GetInstance().FindHero(ack->lHeroOnlyID, true);
    if (!hero) return;
    hero->m_bWaitServerMsg = false;
    if (ack->nResult == 0) hero->CoverJingMai(ack->nJingMaiID);
}

}  // namespace tolvane
