#include "net/SensitiveMsg.h"

#include <algorithm>
#include <array>

namespace tolvane {

namespace {

// Requests 2 (login), 61, 149, 150, 302; store receipts 6 and 155 and the
// second store's token and signature, 158; answers 1052 and 1272 (login),
// 1229 (the login key), 1110 (61), 1264 (149), 1265 (150), 1349 (302), 1408
// (the device-id certificate), the order notice 1429; snapshots 1002 and 2120.
constexpr std::array<int32_t, 19> kSensitive = {2,    6,    61,   149,  150,  155,  158,  302,  1002, 1052,
                                                1110, 1229, 1264, 1265, 1272, 1349, 1408, 1429, 2120};

}  // namespace

bool IsSensitiveMsgCode(int32_t code) {
    return std::find(kSensitive.begin(), kSensitive.end(), code) != kSensitive.end();
}

std::string_view LoggableMsgBody(int32_t code, std::string_view body) {
    return IsSensitiveMsgCode(code) ? std::string_view("(hidden)") : body;
}

}  // namespace tolvane
