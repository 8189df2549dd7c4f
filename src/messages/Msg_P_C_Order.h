#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/MsgJason.h"

namespace tolvane {

// The server's notice of a paid order (code 1010, JSON); handed to the router.
class Msg_P_C_Order : public MsgJason {
public:
    static constexpr int16_t kCode = 1010;

    int64_t m_n64OrderID = 0;
    bool m_bSuee = false;
    int64_t m_n64RealPoint = 0;
    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;
    bool m_bBy = false;

    std::optional<std::string> strJ1;  // "1OD"
    std::optional<std::string> strJ2;  // "2SE"
    std::optional<std::string> strJ3;  // "3RT"
    std::optional<std::string> strJ4;  // "4ID"
    std::optional<std::string> strJ5;  // "5IT"
    std::optional<std::string> strJ6;  // "6BY"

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
