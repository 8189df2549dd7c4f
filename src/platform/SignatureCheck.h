#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform {

// Ed25519 signatures through OpenSSL: the client only verifies; signing and
// key making serve the publishing tool and the tests.
struct SignatureCheck {
    // True when signature is a valid signature of message under the public
    // key (PEM "PUBLIC KEY" text); false for a bad key, signature or message.
    static bool Verify(std::string_view publicKeyPem, std::span<const uint8_t> message,
                       std::span<const uint8_t> signature);

    struct KeyPair {
        std::string privateKeyPem;
        std::string publicKeyPem;
    };
    static KeyPair GenerateKeyPair();
    // Empty when the key cannot be read.
    static std::vector<uint8_t> Sign(std::string_view privateKeyPem, std::span<const uint8_t> message);
};

}  // namespace tolvane::platform
