/*
 * Sends the request to feed experience items to a hero unit and applies the answer.
 * ReqHeroQuickLvUp takes the lock shared through LogicCommonNet and queues the message.
 * InstallMsgHandlers routes incoming messages to ProcessMsg, which hands the matching answer to
 * AckHeroQuickLvUp; that updates the hero, shows a tip and releases the lock. The handler has to
 * be installed before an answer can be handled here.
 */
#include "features/growth/HeroQuickLvUpNet.h"

#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "features/growth/HeroQuickLvUpData.h"
#include "features/growth/HeroQuickLvUpLogic.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CHeroTable.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The hero unit's name in its quality's colour: the main role's name for
// the main hero, else the hero row's.
std::string ColouredName(const CHero& hero) {
    std::string strName;
    const CMainRole* role = GameMain::MainRole();
    // A main role that is missing or has an empty name falls through to the hero row; with no row
    // either, the name stays empty.
    if (hero.IsMainHero() && role && !role->Name().empty()) {
        strName = role->Name();
    } else if (const CHeroTable* heroes = CHeroTable::Instance()) {
        if (const CHeroPair* row = heroes->GetHeroPair(hero.ID())) strName = row->GetHeroName();
    }
    // The quality is an offset from the base entry, so quality 3 takes the colour three entries
    // after it.
    const std::string strColour = CColor_Configure::Instance().getColorString(
        static_cast<ColorConfigure>(hero.GetQuality() + CC_CHATCHN_HYPER_QUALITY_0));
    return FormatComposite("{0}{1}[-]", {strColour, strName});
}

}  // namespace

HeroQuickLvUpNet& HeroQuickLvUpNet::Instance() {
    static HeroQuickLvUpNet instance;
    return instance;
}

void HeroQuickLvUpNet::ReqHeroQuickLvUp(int64_t lOnlyID, int32_t nItemID, bool bUseAll) {
    // While the lock is held a request is dropped without a tip, so a second click sends nothing
    // before the answer comes.
    if (LogicCommonNet::IsLock()) return;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqHeroQuickLvUp>(Msg_C_S_ReqHeroQuickLvUp::kCode);
    if (!msg) return;
    msg->m_lHeroOnlyID = lOnlyID;
    msg->m_nItemID = nItemID;
    msg->m_bUseAll = bUseAll;
    MsgMgr::InsertMsg(msg, 0, true);
}

void HeroQuickLvUpNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("HeroQuickLvUpNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool HeroQuickLvUpNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    if (msg->m_sMsgHead.m_stMsgType == MSG_S_C_AckAddHeroExp::kCode) AckHeroQuickLvUp(*msg);
    return true;
}

void HeroQuickLvUpNet::AckHeroQuickLvUp(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckAddHeroExp*>(&msg)) {
        switch (ack->m_nResult) {
            case 0: {
                // The breaks here leave just the switch, so the lock is still released when the
                // role or the hero is gone.
                if (!GameMain::MainRole()) break;
                const auto hero = GameHeroMgr::GetInstance().FindHero(ack->m_lHeroOnlyID, true);
                if (!hero) break;
                // The hero is updated before the tip and the effect, and also when the window does
                // not exist.
                const bool bRose = HeroQuickLvUpData::Instance().HeroQuickLvUp(hero.get(), ack->m_nLevel, ack->m_nExp);
                if (ack->m_bShowTips) ItemTips::Show(ColouredName(*hero) + ItemTips::Format(195, {ack->m_nGetExp}));
                if (HeroQuickLvUpLogic* window = Window<HeroQuickLvUpLogic>()) window->ShowLvUpEffect(bRose);
                break;
            }
            case 1:
            case 3:
            case 6: ItemTips::Show(309); break;
            case 5: ItemTips::Show(282); break;
            case 8: ItemTips::Show(177); break;
            case 9: ItemTips::Show(231); break;
            default: ItemTips::Show(299); break;
        }
    }
    // Reached for failed results too; a lock left held would make the next request return at once.
    LogicCommonNet::IsLock(false);
}

}  // namespace tolvane
