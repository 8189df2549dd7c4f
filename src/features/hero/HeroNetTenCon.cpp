/*
 * Sends the ten-hero request and handles its reply. InstallMsgHandlers registers a callback that
 * passes messages to ProcessMsg on the singleton, which picks out the reply by type number.
 * AckTenConHero then hands the heroes to the open window or shows a tip for the failure code.
 */
#include <span>

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/activities/WineHouseSceneLogic.h"
#include "features/hero/HeroNet.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgBase.h"
#include "settings/CommonXML.h"
#include "world/Window.h"

namespace tolvane {

using namespace common_net;

bool HeroNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // Other message types are ignored but still return true; only a null message gives false.
    if (msg->m_sMsgHead.m_stMsgType == 1558) AckTenConHero(*msg);
    return true;
}

void HeroNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("HeroNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void HeroNet::ReqTenConHero(int32_t nType) {
    auto msg = Create<Msg_C_S_ReqTenConHero>();
    if (!msg) return;
    msg->nType = nType;
    Send(msg);
}

void HeroNet::AckTenConHero(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_TenConHero*>(&msg)) {
        switch (ack->nResult) {
            case 0: {
                WineHouseSceneLogic* window = Window<WineHouseSceneLogic>();
                // A reply without a hero list becomes an empty span. The span only views the
                // message's own list, so it must not be kept after the message is gone.
                if (window)
                    window->AckTenConHero(ack->nOpeType, ack->lstHero ? std::span<const int64_t>(*ack->lstHero)
                                                                      : std::span<const int64_t>());
                break;
            }
            case 3: ShowTip(eEnumType_NoFreeCountByTenConSkill); break;
            case 4: ShowTip(eEnumType_NoMaterial); break;
            case 13:
                ShowTip(FormatComposite(Text(eEnumType_NoLvOpenWineHouse), {CommonXML::Instance().m_nOpenWineHouseLv}));
                break;
            case 15: ShowTip(eEnumType_notsliver); break;
            case 16: ShowTip(eEnumType_NoEnoughtHeroCount); break;
            default: break;
        }
    }
    // Runs for each result code, and even when the cast fails, so no reply handled here skips it.
    LogicCommonNet::IsLock(false);
}

}  // namespace tolvane
