#include "messages/WireCodec.h"

namespace tolvane {

std::string DecodeError::Text() const {
    if (key.empty()) return reason;
    return key + ": " + reason;
}

namespace wire::detail {

bool Fail(DecodeError& error, std::string_view reason) {
    error.key.clear();
    error.reason.assign(reason);
    return false;
}

void PrefixKey(DecodeError& error, std::string_view key) {
    if (error.key.empty()) {
        error.key.assign(key);
    } else if (error.key.front() == '[') {
        error.key.insert(0, key);
    } else {
        error.key.insert(0, ".");
        error.key.insert(0, key);
    }
}

void PrefixIndex(DecodeError& error, std::size_t index) {
    std::string prefix = "[" + UIntToString(index) + "]";
    if (!error.key.empty() && error.key.front() != '[') prefix += ".";
    error.key.insert(0, prefix);
}

}  // namespace wire::detail
}  // namespace tolvane
