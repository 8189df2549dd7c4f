#include "messages/SensitiveMsg.h"

#include <algorithm>
#include <array>

namespace tolvane {

namespace {

// Requests 2, 61, 149, 150, 302; answers 1052 and 1272 (login), 1110 (61),
// 1264 (149), 1265 (150), 1349 (302), 1408 (the device-id certificate);
// snapshots 1002 and 2120; the second store's purchase token and signature
// (request 158, order notice 1429).
constexpr std::array<int32_t, 16> kSensitive = {2,    61,   149,  150,  302,  1002, 1052, 1110,
                                                1264, 1265, 1272, 1349, 1408, 2120, 158,  1429};

}  // namespace

bool IsSensitiveMsgCode(int32_t code) { return std::find(kSensitive.begin(), kSensitive.end(), code) != kSensitive.end(); }

std::string_view LoggableMsgBody(int32_t code, std::string_view body) {
    return IsSensitiveMsgCode(code) ? std::string_view("(hidden)") : body;
}

}  // namespace tolvane
