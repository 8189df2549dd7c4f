#include "battle/HeroBattleNet.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "frame/GameMain.h"
#include "messages/BattleRequests.h"
#include "messages/TravelRequests.h"
#include "player/CMainRole.h"

namespace tolvane {

using common_net::Create;
using common_net::Send;

namespace {

// Every line-up request waits for the common lock and takes it.
bool TakeLock() {
    if (LogicCommonNet::IsLock()) return false;
    LogicCommonNet::IsLock(true);
    return true;
}

}  // namespace

void HeroBattleNet::ReqSetRestoreItemInBattle(int32_t nItemID, int32_t nIndex) {
    if (!TakeLock()) return;
    auto msg = Create<Msg_C_S_ReqSetRestoreItemInBattle>();
    if (!msg) return;
    msg->m_nItemID = nItemID;
    msg->m_nIndex = nIndex;
    Send(msg);
}

void HeroBattleNet::ReqSetHeroFightAndPosIndex(int64_t lOnlyID, int32_t nIndex, bool bCancle) {
    if (!TakeLock()) return;
    auto msg = Create<Msg_C_S_ReqSetHeroFightAndPos>();
    if (!msg) return;
    msg->m_lOnlyID = lOnlyID;
    msg->m_nPosIndex = nIndex;
    msg->m_bCancle = bCancle;
    Send(msg);
}

void HeroBattleNet::ReqEnterEctypeMap(int32_t nID, int32_t nMapID) {
    // The fly flag turns map-point encounters off until the new map has
    // loaded; it is set only for a request that goes out, so a refused one
    // leaves the encounters on.
    if (!TakeLock()) return;
    auto msg = Create<Msg_C_S_ReqEnterEctypeMap>();
    if (!msg) return;
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFlyMap(true);
    msg->nID = nID;
    msg->nMapID = nMapID;
    Send(msg);
}

template class StaticInstance<HeroBattleNet>;

}  // namespace tolvane
