#include "messages/WireCodec.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/WireLayout.h"

namespace tolvane {

std::string DecodeError::Text() const {
    if (key.empty()) return reason;
    return key + ": " + reason;
}

namespace wire {

// The scope is a local of the decode whose account it names, and its end
// clears the pointer; where a codec in the same source inlines this, GCC's
// dangling-pointer check at -O2 sees only the store.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
DecodeBudget::Scope::Scope(Account& account) : m_owner(t_current == nullptr) {
    if (m_owner) t_current = &account;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

DecodeBudget::Scope::~Scope() {
    if (m_owner) t_current = nullptr;
}

bool DecodeBudget::Refuse(DecodeError& error) { return detail::Fail(error, detail::kTooLarge); }

}  // namespace wire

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

void LogBeyondBound(const char* name, uint64_t value, uint64_t bound) {
    DebugCustom::LogError(std::string(name) + " " + UIntToString(value) + " is above " + UIntToString(bound));
}

void PrefixIndex(DecodeError& error, std::size_t index) {
    std::string prefix = "[" + UIntToString(index) + "]";
    if (!error.key.empty() && error.key.front() != '[') prefix += ".";
    error.key.insert(0, prefix);
}

}  // namespace wire::detail
}  // namespace tolvane
