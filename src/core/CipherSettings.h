#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// The keys and constants behind AESHelper's ciphers and scramblers, kept in one
// place so that a deployment can set its own. Data written under one set of
// values can only be read back under the same values. These are secrets: never
// log or store them.
struct CipherSettings {
    // Key for values of the game's own; its UTF-8 bytes make the AES-256 key.
    std::string dataKey = "zu7m2bx0t9wra5nq4hyv6sle1gcd8kfj";
    // Key for the shipped data files, used the same way.
    std::string fileKey = "m3rq9tw1ua7ce5yb0xg2nh8ks4do6vlp";
    // The CBC initialisation vector shared by both keys: exactly 16 bytes.
    std::string vector = "R7#qW!k2x&M9z*Lp";
    // The repeating XOR text of GetValues: exactly 10 characters.
    std::string xorText = "q8#Vn2!pZ5";
    // The one-byte XOR of the number-text scrambler; below 128 so that a
    // scrambled ASCII text stays ASCII.
    uint8_t keyEx = 0x5A;
    // Used by the key-stream scrambler when a caller gives no password or salt.
    std::string defaultPassword = "Hq7mX2vR9kT";
    std::string defaultSalt = "s4Wd8Ny3L";
};

}  // namespace tolvane
