#include "messages/Msg_P_C_Order.h"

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

void Msg_P_C_Order::WriteJson() {
    strJ1 = JasonMsgProcess::WriteJasonParse(m_n64OrderID);
    strJ2 = JasonMsgProcess::WriteJasonParse(m_bSuee);
    strJ3 = JasonMsgProcess::WriteJasonParse(m_n64RealPoint);
    strJ4 = JasonMsgProcess::WriteJasonParse(m_nItemID);
    strJ5 = JasonMsgProcess::WriteJasonParse(m_nItemCount);
    strJ6 = JasonMsgProcess::WriteJasonParse(m_bBy);
}

void Msg_P_C_Order::InitJson() {
    JasonMsgProcess::ReadJasonParse(strJ1, m_n64OrderID);
    JasonMsgProcess::ReadJasonParse(strJ2, m_bSuee);
    JasonMsgProcess::ReadJasonParse(strJ3, m_n64RealPoint);
    JasonMsgProcess::ReadJasonParse(strJ4, m_nItemID);
    JasonMsgProcess::ReadJasonParse(strJ5, m_nItemCount);
    JasonMsgProcess::ReadJasonParse(strJ6, m_bBy);
}

void Msg_P_C_Order::WriteMembers(platform::JsonWriter& writer) const {
    WriteText(writer, "1OD", strJ1);
    WriteText(writer, "2SE", strJ2);
    WriteText(writer, "3RT", strJ3);
    WriteText(writer, "4ID", strJ4);
    WriteText(writer, "5IT", strJ5);
    WriteText(writer, "6BY", strJ6);
}

void Msg_P_C_Order::ReadMember(std::string_view key, const platform::JsonValue& value) {
    if (key == "1OD") strJ1 = ReadText(value);
    else if (key == "2SE") strJ2 = ReadText(value);
    else if (key == "3RT") strJ3 = ReadText(value);
    else if (key == "4ID") strJ4 = ReadText(value);
    else if (key == "5IT") strJ5 = ReadText(value);
    else if (key == "6BY") strJ6 = ReadText(value);
}

bool Msg_P_C_Order::ProcessMsg() { return JasonMsgProcess::Instance().ProcessJasonMsg(*this); }

void Msg_P_C_Order::Register() {
    NetworkMsg::Add<Msg_P_C_Order>(kCode, "Msg_P_C_Order", &NetworkUtility::DoProcessMsg<Msg_P_C_Order>);
}

}  // namespace tolvane
