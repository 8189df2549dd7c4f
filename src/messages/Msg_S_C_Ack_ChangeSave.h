#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/MsgJason.h"

namespace tolvane {

// The answer to replacing the save (code 1141, JSON); handed to the router.
class Msg_S_C_Ack_ChangeSave : public MsgJason {
public:
    static constexpr int16_t kCode = 1141;

    int32_t nResult = 0;

    std::optional<std::string> strJ1;  // "1RT"

    using MsgJason::Init;
    void Init(int32_t length) override { InitMsgHeader(kCode, length); }
    void WriteJson() override;
    void InitJson() override;
    void WriteMembers(platform::JsonWriter& writer) const override;
    void ReadMember(std::string_view key, const platform::JsonValue& value) override;
    bool ProcessMsg() override;

    static void Register();
};

}  // namespace tolvane
