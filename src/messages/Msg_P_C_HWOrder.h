#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/MsgJason.h"

namespace tolvane {

// The server's notice of an order of the second store (code 1429, JSON); handed to the router.
class Msg_P_C_HWOrder : public MsgJason {
public:
    static constexpr int16_t kCode = 1429;

    std::string m_szOrderID = "";
    bool m_bSuee = false;
    int32_t m_nItemID = 0;
    bool m_bBy = false;
    std::string m_szToken = "";

    std::optional<std::string> strJ1;  // "1OD"
    std::optional<std::string> strJ2;  // "2SE"
    std::optional<std::string> strJ3;  // "3ID"
    std::optional<std::string> strJ4;  // "4BY"
    std::optional<std::string> strJ5;  // "5TN"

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
