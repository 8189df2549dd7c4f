/*
 * Sends a cultivation step for one hero and applies the server's answer. The request takes the
 * common network lock, and the lock makes further requests return at once until AskOpeHeroWuXing
 * releases it. A successful answer is written into the hero and followed by an alert check and a
 * request to redraw the UI; the other result codes only show a tip.
 */
#include "features/growth/HeroWuXingNet.h"

#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CHero_WuXingTable.h"
#include "ui/UIUpdate.h"

namespace tolvane {

HeroWuXingNet& HeroWuXingNet::Instance() {
    static HeroWuXingNet instance;
    return instance;
}

void HeroWuXingNet::ReqOpeHeroWuXing(int64_t lOnlyID, bool bWX) {
    if (LogicCommonNet::IsLock()) return;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqOpeHeroWuXing>(Msg_C_S_ReqOpeHeroWuXing::kCode);
    if (!msg) return;
    msg->m_lHeroOnlyID = lOnlyID;
    msg->bWuXing = bWX;
    MsgMgr::InsertMsg(msg, 0, true);
}

void HeroWuXingNet::InstallMsgHandlers() {
    // The handler captures nothing and goes through Instance(), whose static object outlives the
    // registration call.
    JasonMsgProcess::GetInstance().InstallHandler("HeroWuXingNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool HeroWuXingNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // Other message types are ignored, yet the method still returns true for them.
    if (msg->m_sMsgHead.m_stMsgType == MSG_S_C_AckOpeHeroWuXing::kCode) AskOpeHeroWuXing(*msg);
    return true;
}

void HeroWuXingNet::AskOpeHeroWuXing(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckOpeHeroWuXing*>(&msg)) {
        switch (ack->m_nResult) {
            case 0: {
                // These breaks leave only the switch, so the lock is released below even when the
                // role or the hero is not found.
                if (!GameMain::MainRole()) break;
                const auto hero = GameHeroMgr::GetInstance().FindHero(ack->m_lOnlyID, true);
                if (!hero) break;
                if (ack->bWuXing) {
                    const CHero_WuXingTable* table = CHero_WuXingTable::Instance();
                    // A value without a table row leaves the hero untouched. Otherwise attribute
                    // and quality are both set before ApplyBaseData and Update run, so those work
                    // on the new pair.
                    if (table && table->GetHero_WuXingPair(ack->m_nWuXingValue)) {
                        hero->SetBaseAttribute(eFightingLV1_WuXin, ack->m_nWuXingValue, true);
                        hero->SetQuality(ack->m_nQuality);
                        hero->ApplyBaseData(0);
                        hero->Update();
                    }
                } else {
                    // An aptitude step changes this one attribute; the quality in the answer is
                    // not read.
                    hero->SetBaseAttribute(eFightingLV1_ZiZhi, ack->m_nZiZhiValue, true);
                }
                UIUpdate& update = UIUpdate::Instance();
                update.m_bNowUpdateAlert = true;
                update.CheckAllAlert();
                update.m_bNeedUpdateUI = true;
                break;
            }
            case 2:
            case 4: ItemTips::Show(306); break;
            case 5: ItemTips::Show(282); break;
            case 10: ItemTips::Show(311); break;
            case 17: ItemTips::Show(307); break;
            case 20: ItemTips::Show(175); break;
            default: ItemTips::Show(299); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

}  // namespace tolvane
