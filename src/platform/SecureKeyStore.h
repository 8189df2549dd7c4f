#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::platform {

// Seals small secrets (a remembered password, a verification digest) with a
// key that belongs to this installation, so that the files they are stored in
// never hold them in the clear and a copy of those files is useless elsewhere.
//
// The key is 256 random bits in the file "install.key" of the persistent-data
// folder, readable and writable by the owner only (mode 0600), made on first
// use. A sealed value is AES-256-GCM with a fresh random nonce, written as the
// version prefix "s1." and unpadded base64url (letters, digits, '-' and '_'):
// no '=', '/', '+' or blank, so it survives line- and '='-split text files.
//
// The key is read once and kept in memory for the folder it came from; a
// change of the persistent-data folder or a process reset reads it anew.
class SecureKeyStore {
public:
    // The sealed form of `plain`; a new nonce each time, so equal secrets give
    // different texts. Empty (logged) when no key can be read or made, e.g.
    // the folder cannot be written: callers then store nothing rather than
    // the secret in the clear.
    static std::string Seal(std::string_view plain);

    // The secret a Seal of this installation made; nullopt for anything else:
    // another installation's value, an altered or cut text, a plain value.
    static std::optional<std::string> Unseal(std::string_view text);

    // Whether `text` has the shape of a sealed value (prefix and alphabet),
    // whether or not it authenticates. A stored value that looks sealed but
    // does not unseal was made with a lost key and is no secret to reuse; one
    // that does not look sealed is a value stored before sealing was used.
    static bool LooksSealed(std::string_view text);

    // The key file's name in the persistent-data folder.
    static constexpr std::string_view kKeyFileName = "install.key";

    // Forgets the key held in memory (the file stays).
    static void Reset();
};

}  // namespace tolvane::platform
