#include <span>

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/activities/WineHouseSceneLogic.h"
#include "features/hero/HeroNet.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "settings/CommonXML.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using namespace common_net;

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
                auto* window =
                    GameLogicManager::HasInstance()
                        ? dynamic_cast<WineHouseSceneLogic*>(
                              GameLogicManager::GetInstance().FindLogicModule(WineHouseSceneLogic::kWindowID).get())
                        : nullptr;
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
    LogicCommonNet::IsLock(false);
}

}  // namespace tolvane
