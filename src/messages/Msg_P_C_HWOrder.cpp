#include "messages/Msg_P_C_HWOrder.h"

#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkUtility.h"

namespace tolvane {

namespace {

void WriteText(platform::JsonWriter& writer, std::string_view key, const std::optional<std::string>& text) {
    writer.Key(key);
    if (text) {
        writer.String(*text);
    } else {
        writer.Null();
    }
}

std::optional<std::string> ReadText(const platform::JsonValue& value) {
    std::string_view text;
    if (value.GetString(text)) return std::string(text);
    return std::nullopt;
}

}  // namespace

void Msg_P_C_HWOrder::WriteJson() {
    strJ1 = JasonMsgProcess::WriteJasonParse(m_szOrderID);
    strJ2 = JasonMsgProcess::WriteJasonParse(m_bSuee);
    strJ3 = JasonMsgProcess::WriteJasonParse(m_nItemID);
    strJ4 = JasonMsgProcess::WriteJasonParse(m_bBy);
    strJ5 = JasonMsgProcess::WriteJasonParse(m_szToken);
}

void Msg_P_C_HWOrder::InitJson() {
    JasonMsgProcess::ReadJasonParse(strJ1, m_szOrderID);
    JasonMsgProcess::ReadJasonParse(strJ2, m_bSuee);
    JasonMsgProcess::ReadJasonParse(strJ3, m_nItemID);
    JasonMsgProcess::ReadJasonParse(strJ4, m_bBy);
    JasonMsgProcess::ReadJasonParse(strJ5, m_szToken);
}

void Msg_P_C_HWOrder::WriteMembers(platform::JsonWriter& writer) const {
    WriteText(writer, "1OD", strJ1);
    WriteText(writer, "2SE", strJ2);
    WriteText(writer, "3ID", strJ3);
    WriteText(writer, "4BY", strJ4);
    WriteText(writer, "5TN", strJ5);
}

void Msg_P_C_HWOrder::ReadMember(std::string_view key, const platform::JsonValue& value) {
    if (key == "1OD") strJ1 = ReadText(value);
    else if (key == "2SE") strJ2 = ReadText(value);
    else if (key == "3ID") strJ3 = ReadText(value);
    else if (key == "4BY") strJ4 = ReadText(value);
    else if (key == "5TN") strJ5 = ReadText(value);
}

bool Msg_P_C_HWOrder::ProcessMsg() { return JasonMsgProcess::Instance().ProcessJasonMsg(*this); }

void Msg_P_C_HWOrder::Register() {
    NetworkMsg::Add<Msg_P_C_HWOrder>(kCode, "Msg_P_C_HWOrder", &NetworkUtility::DoProcessMsg<Msg_P_C_HWOrder>);
}

}  // namespace tolvane
