#include "messages/Msg_S_C_Ack_ChangeSave.h"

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

void Msg_S_C_Ack_ChangeSave::WriteJson() {
    strJ1 = JasonMsgProcess::WriteJasonParse(nResult);
}

void Msg_S_C_Ack_ChangeSave::InitJson() {
    JasonMsgProcess::ReadJasonParse(strJ1, nResult);
}

void Msg_S_C_Ack_ChangeSave::WriteMembers(platform::JsonWriter& writer) const {
    WriteText(writer, "1RT", strJ1);
}

void Msg_S_C_Ack_ChangeSave::ReadMember(std::string_view key, const platform::JsonValue& value) {
    if (key == "1RT") strJ1 = ReadText(value);
}

bool Msg_S_C_Ack_ChangeSave::ProcessMsg() { return JasonMsgProcess::Instance().ProcessJasonMsg(*this); }

void Msg_S_C_Ack_ChangeSave::Register() {
    NetworkMsg::Add<Msg_S_C_Ack_ChangeSave>(kCode, "Msg_S_C_Ack_ChangeSave", &NetworkUtility::DoProcessMsg<Msg_S_C_Ack_ChangeSave>);
}

}  // namespace tolvane
