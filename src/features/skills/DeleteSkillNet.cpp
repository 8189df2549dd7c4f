/*
 * Sends the forget request and turns the server's answer into either the skill's removal or a tip.
 * InstallMsgHandlers has to run before an answer can arrive here. ReqDeleteHeroSkill takes the
 * common lock, and the answer travels through ProcessMsg to AckDeleteHeroSkill, which passes a
 * success on to DeleteSkillLogic and then releases the lock.
 */
#include "features/skills/DeleteSkillNet.h"

#include <string>

#include "character/LogicCommonNet.h"
#include "features/skills/DeleteSkillLogic.h"
#include "frame/GameMain.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/GameHeroMgr.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane {

// The handler fetches the singleton on each message, so it holds no pointer of its own.
void DeleteSkillNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("DeleteSkillNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

// Once the message is queued the lock outlives this call; AckDeleteHeroSkill releases it when the
// answer comes. The hero and skill ids are sent as given, so the checks belong to the caller, as
// in DeleteSkillLogic::DeleteSkill.
void DeleteSkillNet::ReqDeleteHeroSkill(int64_t lHeroOnlyID, int64_t nSkillID) {
    if (LogicCommonNet::IsLock()) return;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqDeleteHeroSkill>(Msg_C_S_ReqDeleteHeroSkill::kCode);
    if (!msg) return;
    msg->m_lHeroOnlyID = lHeroOnlyID;
    msg->m_nSkillID = nSkillID;
    MsgMgr::InsertMsg(msg, 0, true);
}

bool DeleteSkillNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // The cast picks out the one answer handled here; a message of another type passes through
    // without effect.
    if (dynamic_cast<MSG_S_C_AckDeleteHeroSkill*>(msg)) AckDeleteHeroSkill(*msg);
    return true;
}

void DeleteSkillNet::AckDeleteHeroSkill(MsgBase& msg) {
    const auto* ack = dynamic_cast<MSG_S_C_AckDeleteHeroSkill*>(&msg);
    if (ack && ack->m_nResult == 0) {
        if (GameMain::MainRole()) {
            // The shared pointer keeps the hero alive while the window works on the raw pointer it
            // is handed.
            const auto hero = GameHeroMgr::GetInstance().FindHero(ack->m_lOnlyID, true);
            DeleteSkillLogic* window = Window<DeleteSkillLogic>();
            if (hero && window) window->StartDeleteSkill_Server(hero.get(), ack->m_nSkillID);
        }
    } else if (ack) {
        // Codes without a case of their own keep this text: result 4 shows eEnumType_NoMaterial,
        // while result 2 falls through to eEnumType_DataError_ReLogin.
        int32_t nText = eEnumType_DataError_ReLogin;
        switch (ack->m_nResult) {
            case 1: nText = eEnumType_NoSkill; break;
            case 3: nText = eEnumType_NoMeetCond; break;
            case 4: nText = eEnumType_NoMaterial; break;
            case 5: nText = eEnumType_ExpNoCanOperation; break;
            case 16: nText = eEnumType_Pack_NoEnoughtCount; break;
            case 17: nText = eEnumType_NoFindHero; break;
            default: break;
        }
        const CStringTable* texts = CStringTable::Instance();
        const std::string text = texts ? texts->GetString(nText) : std::string();
        // A text that cannot be found shows no tip rather than an empty one.
        if (!text.empty()) MessageTipsLogic::ShowTips(text);
    }
    // Stands outside the branches so that success, refusal and a hero that is not found all reach
    // it. An early return added above would leave the lock held and block the next forget request.
    LogicCommonNet::IsLock(false);
}

// The one explicit instantiation that the extern template declaration in the header relies on;
// without it the link would lack the singleton's code.
template class StaticInstance<DeleteSkillNet>;

}  // namespace tolvane
