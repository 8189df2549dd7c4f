/*
 * Sends the learn request and turns the answers into changes of the hero or into tips.
 * InstallMsgHandlers hooks ProcessMsg into the router, and ProcessMsg picks the handler by the
 * message's dynamic type. ReqLearnSkill and AckLearnSkill are the two ends of one exchange and
 * share the common request lock, which the first takes and the second frees. AckLearnTrick stands
 * outside that exchange and leaves the lock alone.
 */
#include "features/skills/LearnSkillNet.h"

#include <string>

#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "features/skills/LearnSkillData.h"
#include "frame/GameMain.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane {

namespace {

std::string Text(eString_EnumType eType) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(eType) : std::string();
}

void Tip(eString_EnumType eType) { MessageTipsLogic::ShowTips(Text(eType)); }

// The caption of the skill type behind a candidate id: a custom skill's is
// the one of the row it is shown as; empty when the skill or row is gone.
const CSkillPair* TypeRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    if (!table) return nullptr;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    // Custom ids are sorted out first: they reach a table row only through nSkillIcon, while any
    // other id is itself the row's key and is cut to 32 bits for the lookup.
    if (custom.IsCustomSkill(lSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lSkillID);
        return skill ? table->GetSkillPair(skill->nSkillIcon) : nullptr;
    }
    return table->GetSkillPair(static_cast<int32_t>(lSkillID));
}

}  // namespace

void LearnSkillNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("LearnSkillNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void LearnSkillNet::ReqLearnSkill(int64_t lOnlyID, int64_t nSkillID) {
    if (LogicCommonNet::IsLock()) return;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqLearnSkill>(Msg_C_S_ReqLearnSkill::kCode);
    if (!msg) return;
    msg->m_lHeroOnlyID = lOnlyID;
    msg->m_nSkillID = nSkillID;
    MsgMgr::InsertMsg(msg, 0, true);
}

bool LearnSkillNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    if (dynamic_cast<Msg_S_C_LearnTrick*>(msg)) AckLearnTrick(*msg);
    else if (dynamic_cast<MSG_S_C_AckLearnSkill*>(msg)) AckLearnSkill(*msg);
    return true;
}

void LearnSkillNet::AckLearnSkill(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<MSG_S_C_AckLearnSkill*>(&msg)) {
        // Result 0 is passed on to LearnSkillData, and only while there is a main role and the
        // hero is still found. The other values change no hero and end in a tip, except that 8
        // stays silent when no row gives it a caption.
        switch (ack->m_nResult) {
            case 0:
                if (GameMain::MainRole()) {
                    const auto hero = GameHeroMgr::GetInstance().FindHero(ack->m_lHeroOnlyID, true);
                    if (hero)
                        LearnSkillData::GetInstance().AckLearnSkill(hero.get(), ack->m_nSkillID, ack->m_nSkillMaxLv);
                }
                break;
            case 1: Tip(eEnumType_NoSkill); break;
            case 5: Tip(eEnumType_ExpNoCanOperation); break;
            case 8:
                if (const CSkillPair* row = TypeRow(ack->m_nSkillID))
                    MessageTipsLogic::ShowTips(
                        FormatComposite(Text(eEnumType_MaxLearnSkillCnt), {FormatArg(row->m_strSkillShow)}));
                break;
            case 22: Tip(eEnumType_EquipTypeFail1); break;
            default: Tip(eEnumType_DataError_ReLogin); break;
        }
    }
    // Reached on every result, refusals and a missing hero included, so that a finished exchange
    // does not block the next ReqLearnSkill.
    LogicCommonNet::IsLock(false);
}

void LearnSkillNet::AckLearnTrick(MsgBase& msg) {
    const auto* ack = dynamic_cast<Msg_S_C_LearnTrick*>(&msg);
    if (!ack) return;
    const auto hero = GameHeroMgr::GetInstance().FindHero(ack->lHeroOnlyID, true);
    if (!hero) return;
    // Update comes second so that it works on a hero that already has the trick.
    hero->LearnTrick(ack->nSkillID);
    hero->Update();
}

template class StaticInstance<LearnSkillNet>;

}  // namespace tolvane
