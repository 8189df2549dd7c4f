#include "messages/MsgAckAliOrder.h"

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

void MsgAckAliOrder::WriteJson() {
    strJ1 = JasonMsgProcess::WriteJasonParse(m_nPayType);
    strJ2 = JasonMsgProcess::WriteJasonParse(m_szOrderID);
    strJ3 = JasonMsgProcess::WriteJasonParse(m_szOrderInfo);
}

void MsgAckAliOrder::InitJson() {
    JasonMsgProcess::ReadJasonParse(strJ1, m_nPayType);
    JasonMsgProcess::ReadJasonParse(strJ2, m_szOrderID);
    JasonMsgProcess::ReadJasonParse(strJ3, m_szOrderInfo);
}

void MsgAckAliOrder::WriteMembers(platform::JsonWriter& writer) const {
    WriteText(writer, "1PE", strJ1);
    WriteText(writer, "2OD", strJ2);
    WriteText(writer, "3OO", strJ3);
}

void MsgAckAliOrder::ReadMember(std::string_view key, const platform::JsonValue& value) {
    if (key == "1PE") strJ1 = ReadText(value);
    else if (key == "2OD") strJ2 = ReadText(value);
    else if (key == "3OO") strJ3 = ReadText(value);
}

bool MsgAckAliOrder::ProcessMsg() { return JasonMsgProcess::Instance().ProcessJasonMsg(*this); }

void MsgAckAliOrder::Register() {
    NetworkMsg::Add<MsgAckAliOrder>(kCode, "MsgAckAliOrder", &NetworkUtility::DoProcessMsg<MsgAckAliOrder>);
}

}  // namespace tolvane
