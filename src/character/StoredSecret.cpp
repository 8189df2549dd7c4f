#include "character/StoredSecret.h"

#include "platform/SecureKeyStore.h"

namespace tolvane::StoredSecret {

std::string Protect(std::string_view plain) {
    if (plain.empty()) return std::string();
    return platform::SecureKeyStore::Seal(plain);
}

std::string Reveal(std::string_view stored) {
    if (stored.empty()) return std::string();
    if (auto plain = platform::SecureKeyStore::Unseal(stored)) return std::move(*plain);
    // A sealed value that does not open is no secret to reuse.
    if (platform::SecureKeyStore::LooksSealed(stored)) return std::string();
    return std::string(stored);
}

}  // namespace tolvane::StoredSecret
