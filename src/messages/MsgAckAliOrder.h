#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/MsgJason.h"

namespace tolvane {

// The answer to an order request of the web payment channels (code 1008, JSON); handed to the router.
class MsgAckAliOrder : public MsgJason {
public:
    static constexpr int16_t kCode = 1008;

    int32_t m_nPayType = -1;
    std::string m_szOrderID = "";
    std::string m_szOrderInfo = "";

    std::optional<std::string> strJ1;  // "1PE"
    std::optional<std::string> strJ2;  // "2OD"
    std::optional<std::string> strJ3;  // "3OO"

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
