#include "character/LogicCommonNetSend.h"
#include "features/hero/HeroNet.h"
#include "messages/HeroRequests.h"

namespace tolvane {

using namespace common_net;

void HeroNet::ReqTenConHero(int32_t nType) {
    auto msg = Create<Msg_C_S_ReqTenConHero>();
    if (!msg) return;
    msg->nType = nType;
    Send(msg);
}

}  // namespace tolvane
