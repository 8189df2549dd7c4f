/*
 * Sends the custom-skill requests and turns their answers into window calls, tips and a UI refresh
 * flag. Creating a skill, learning a trick and switching one take the shared request lock before
 * the message is queued, and their answer handlers release it; renaming stays outside the lock on
 * both sides. ProcessMsg picks the handler by the message's dynamic type. A created skill arrives
 * compressed and passes size, text and JSON checks before the window gets it.
 */
#include "features/skills/CustomSkillNet.h"

#include <optional>
#include <string>

#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "features/skills/CustomSkillLogic.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/CustomSkillRecords.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CCharItem.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Without the string table, or with an empty text, no tip appears.
void Tip(int32_t nID) {
    const CStringTable* texts = CStringTable::Instance();
    const std::string text = texts ? texts->GetString(nID) : std::string();
    if (!text.empty()) MessageTipsLogic::ShowTips(text);
}

// The created custom skill of a 1122 success: the announced and the carried
// sizes are checked before anything is inflated, and the text must be UTF-8.
std::optional<S_CustomSkill> CreatedSkill(const SCompressData& data) {
    // The announced compressed size must equal the bytes carried: 120 announced with 118 in the
    // body is refused. The inflated size is capped separately, before GetServerUnCompress is given
    // it.
    if (data.nDataLength > LogicCommonNet::kMaxServerDataLength ||
        data.nComLength != static_cast<int32_t>(data.m_nDataInfo.size())) {
        DebugCustom::LogError("CustomSkillNet: created skill announces " + IntToString(data.nDataLength) +
                              " bytes from " + IntToString(data.nComLength) + ", the body holds " +
                              IntToString(static_cast<int64_t>(data.m_nDataInfo.size())));
        return std::nullopt;
    }
    const auto bytes = LogicCommonNet::GetServerUnCompress(data.m_nDataInfo, data.nDataLength);
    if (!bytes) return std::nullopt;
    const std::optional<std::string> text = DecodeStrictUtf8(*bytes);
    if (!text) {
        DebugCustom::LogError("CustomSkillNet: created skill is not UTF-8 text");
        return std::nullopt;
    }
    S_CustomSkill record;
    DecodeError error;
    if (!record.InitJson(*text, &error)) {
        DebugCustom::LogError("CustomSkillNet: created skill: " + error.Text());
        return std::nullopt;
    }
    return record;
}

}  // namespace

void CustomSkillNet::InstallMsgHandlers() {
    // The lambda captures nothing and fetches the instance when a message arrives.
    JasonMsgProcess::GetInstance().InstallHandler("CustomSkillNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void CustomSkillNet::ReqCustomSkill(std::span<const std::shared_ptr<CCharItem>> lstMaterial) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_CustomSkill>(Msg_C_S_Req_CustomSkill::kCode);
    if (!msg) return;
    for (const auto& item : lstMaterial) {
        // One empty entry drops the whole request instead of sending a shorter material list. The
        // lock is not yet taken here, so nothing has to be released.
        if (!item) return;
        msg->lMaterialOnlyID.push_back(item->nOnlyInt());
    }
    LogicCommonNet::IsLock(true);
    MsgMgr::InsertMsg(msg, 0, true);
}

// Takes no lock, and AckReNameSkill accordingly releases none; adding one here means releasing it
// on every path there.
void CustomSkillNet::ReqReName(int64_t lOnlyID, const std::string& strName) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_SkillReName>(Msg_C_S_Req_SkillReName::kCode);
    if (!msg) return;
    msg->lOnlyID = lOnlyID;
    msg->strName = strName;
    MsgMgr::InsertMsg(msg, 0, true);
}

void CustomSkillNet::ReqCustomTrick(int64_t lSkillOnlyID, int32_t nTrickID) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_CustomTrick>(Msg_C_S_Req_CustomTrick::kCode);
    if (!msg) return;
    msg->lSkillOnlyID = lSkillOnlyID;
    // The trick id travels in the field nTrickLv.
    msg->nTrickLv = nTrickID;
    LogicCommonNet::IsLock(true);
    MsgMgr::InsertMsg(msg, 0, true);
}

void CustomSkillNet::ReqCustomTrickActive(int64_t lSkillOnlyID, int32_t nTrickID, bool bActive) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_CustomTrickActive>(Msg_C_S_Req_CustomTrickActive::kCode);
    if (!msg) return;
    // The hero's id is looked up from the skill, so callers pass only the skill's own id.
    msg->lOnlyID = GameCustomSkillMgr::GetInstance().GetCustomSkillHeroOnlyID(lSkillOnlyID);
    msg->lSkillOnlyID = lSkillOnlyID;
    msg->nTrickLv = nTrickID;
    msg->bActive = bActive;
    LogicCommonNet::IsLock(true);
    MsgMgr::InsertMsg(msg, 0, true);
}

// Only a null message gives false; a type that matches no branch is still reported as true.
bool CustomSkillNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    if (dynamic_cast<Msg_S_C_AckCustomSkill*>(msg)) AckCustomSkill(*msg);
    else if (dynamic_cast<Msg_S_C_Ack_SkillReName*>(msg)) AckReNameSkill(*msg);
    else if (dynamic_cast<Msg_S_C_Ack_CustomTrick*>(msg)) AckCustomTrick(*msg);
    else if (dynamic_cast<Msg_S_C_Ack_CustomTrickActive*>(msg)) AckCustomTrickActive(*msg);
    return true;
}

void CustomSkillNet::AckCustomSkill(MsgBase& msg) {
    const auto* ack = dynamic_cast<Msg_S_C_AckCustomSkill*>(&msg);
    if (!ack) return;
    if (ack->m_nResult == 0) {
        // Without a main role the created skill is passed over, but the lock is still released
        // below.
        if (GameMain::MainRole()) {
            // A success whose skill cannot be read leaves the player told,
            // not waiting on a lock.
            std::optional<S_CustomSkill> record = CreatedSkill(ack->sData);
            if (!record) {
                DebugCustom::LogError("CustomSkillNet: a created custom skill could not be read");
                Tip(eEnumType_DataError_ReLogin);
            } else {
                // The window's AckCustomSkill also hands the record to GameCustomSkillMgr, so
                // storing the skill happens there and not here.
                if (CustomSkillLogic* window = Window<CustomSkillLogic>()) window->AckCustomSkill(*record);
                UIUpdate::Instance().m_bNeedUpdateUI = true;
            }
        }
    } else {
        switch (ack->m_nResult) {
            case 1:
            case 4:
            case 6: Tip(eEnumType_NoMaterial); break;
            case 3:
            case 23: Tip(eEnumType_SkillQualityNoMeet); break;
            case 10: Tip(eEnumType_WorkMax); break;
            case 13: Tip(eEnumType_NoLevel); break;
            case 20: Tip(eEnumType_NoCanUseSameSkill); break;
            // The cultivation tip of 21 has no case in which it is built.
            case 21: break;
            case 22: Tip(eEnumType_SkillTypeNoMeet); break;
            default: Tip(eEnumType_DataError_ReLogin); break;
        }
    }
    // Reached after success, unreadable data and refusals alike, since the branches above break
    // and never return.
    LogicCommonNet::IsLock(false);
}

void CustomSkillNet::AckReNameSkill(MsgBase& msg) {
    const auto* ack = dynamic_cast<Msg_S_C_Ack_SkillReName*>(&msg);
    if (!ack) return;
    if (ack->nResult == 0) {
        if (!GameMain::MainRole()) return;
        // The window writes the new name into the stored skill before the refresh flag is set.
        if (CustomSkillLogic* window = Window<CustomSkillLogic>()) window->AckReName(ack->lOnlyID, ack->strName);
        Tip(eEnumType_ReNameSucceed);
        UIUpdate::Instance().m_bNeedUpdateUI = true;
        return;
    }
    // Codes 25, 26 and 27 show the same tips as the window's own checks before sending. A refusal
    // leaves the window's state alone, so the naming stays pending and the player can try again.
    switch (ack->nResult) {
        case 24: Tip(eEnumType_NoSkill); break;
        case 25: Tip(eEnumType_NotReName2); break;
        case 26: Tip(eEnumType_NotReName); break;
        case 27: Tip(eEnumType_NotReName1); break;
        case 28: Tip(eEnumType_NotReName3); break;
        default: Tip(eEnumType_DataError_ReLogin); break;
    }
}

void CustomSkillNet::AckCustomTrick(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_CustomTrick*>(&msg)) {
        // Result codes are read per answer: 24 gives the skill type tip here but the missing skill
        // tip after a rename, so the switches can't be merged as they stand.
        switch (ack->nResult) {
            case 0: UIUpdate::Instance().m_bNeedUpdateUI = true; break;
            case 1:
            case 4:
            case 6: Tip(eEnumType_NoMaterial); break;
            case 13: Tip(eEnumType_NoLevel); break;
            case 24: Tip(eEnumType_SkillTypeNoMeet); break;
            case 29: Tip(eEnumType_NoFindNextTrick); break;
            default: Tip(eEnumType_DataError_ReLogin); break;
        }
    }
    // Stands outside the type test, so the lock is released whatever the result.
    LogicCommonNet::IsLock(false);
}

void CustomSkillNet::AckCustomTrickActive(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<Msg_S_C_Ack_CustomTrickActive*>(&msg)) {
        switch (ack->nResult) {
            // Success changes no trick data here; it only asks for a UI refresh.
            case 0: UIUpdate::Instance().m_bNeedUpdateUI = true; break;
            case 31: Tip(eEnumType_TrickIsActive); break;
            case 24: Tip(eEnumType_SkillTypeNoMeet); break;
            default: Tip(eEnumType_DataError_ReLogin); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

// Explicit instantiation puts the singleton template's members for this class into this
// translation unit.
template class StaticInstance<CustomSkillNet>;

}  // namespace tolvane
