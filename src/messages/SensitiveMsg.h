#pragma once

#include <cstdint>
#include <string_view>

namespace tolvane {

// Messages whose bodies carry passwords or identity data: the login request
// and its answers, the account change, binding and password requests with
// their answers, the identity-card registration and its status, the
// device-id certificate, the character snapshot (it holds the stored
// password), and the second store's purchase tokens. Their bodies never go to
// a log line.
bool IsSensitiveMsgCode(int32_t code);

// The body as a log line may show it: "(hidden)" for a sensitive code.
std::string_view LoggableMsgBody(int32_t code, std::string_view body);

}  // namespace tolvane
