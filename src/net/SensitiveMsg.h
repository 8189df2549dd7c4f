#pragma once

#include <cstdint>
#include <string_view>

namespace tolvane {

// Messages whose bodies carry passwords, keys, store receipts or identity
// data: the login request and its answers, the login key, the account
// change, binding and password requests with their answers, the
// identity-card registration and its status, the device-id certificate, the
// character snapshot (it holds the stored password), the two stores'
// receipts and purchase tokens. Their bodies never go to a log line: every
// line that could show a body, or text taken from one (a decoder's or a
// handler's error), passes it through LoggableMsgBody. The list lives with
// the transport because the transport holds the bodies.
bool IsSensitiveMsgCode(int32_t code);

// The body (or text taken from it) as a log line may show it: "(hidden)" for
// a sensitive code.
std::string_view LoggableMsgBody(int32_t code, std::string_view body);

}  // namespace tolvane
