#include "features/exploration/MainProbeLogic.h"

#include "frame/GameMain.h"
#include "messages/AdvertRequests.h"
#include "messages/TravelRequests.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"

namespace tolvane {

bool MainProbeLogic::IsEndAdsBuff() {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenAdsBuff()) return true;
    return CServerTime::Instance().GetNowTime() >= role->GetTime(eRT_AdsBuffEndTime);
}

void MainProbeLogic::ReqAddAdsBuff() {
    if (auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_AdsBuff>(82)) MsgMgr::InsertMsg(msg, 0, true);
}

// ---- the return to the city ----

void MainProbeLogic::ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) {
    m_lstReturnCity.push_back({bDie, bUseSilver, bStuck, bAds});
    m_bDie = bDie;
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFlyMap(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReturnMainCity>(Msg_C_S_ReturnMainCity::kCode);
    if (!msg) return;
    msg->bDie = bDie;
    msg->bUseSilver = bUseSilver;
    msg->bStuck = bStuck;
    msg->bAds = bAds;
    MsgMgr::InsertMsg(msg, 0, true);
}

}  // namespace tolvane
