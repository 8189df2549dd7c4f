#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace tolvane {

// The reflected CRC-32 (ISO-HDLC, IEEE 802.3 with the default polynomial and
// seed), as an incremental hash and as one-shot functions.
class Crc32 {
public:
    static constexpr uint32_t DefaultPolynomial = 0xEDB88320u;
    static constexpr uint32_t DefaultSeed = 0xFFFFFFFFu;
    using Table = std::array<uint32_t, 256>;

    Crc32();
    Crc32(uint32_t polynomial, uint32_t seed);

    void Initialize() { hash = seed; }
    // Folds bytes[start, start + length) into the running value. ArgumentError
    // when the range is not inside bytes.
    void HashCore(std::span<const uint8_t> bytes, size_t start, size_t length);
    // The complement of the running value, most significant byte first.
    std::array<uint8_t, 4> HashFinal() const { return UInt32ToBigEndianBytes(~hash); }

    static uint32_t Compute(std::span<const uint8_t> buffer);
    static uint32_t Compute(uint32_t seed, std::span<const uint8_t> buffer);
    static uint32_t Compute(uint32_t polynomial, uint32_t seed, std::span<const uint8_t> buffer);

    static Table InitializeTable(uint32_t polynomial);
    // The running value after folding bytes[start, start + size) from seed.
    static uint32_t CalculateHash(const Table& table, uint32_t seed, std::span<const uint8_t> buffer, size_t start,
                                  size_t size);
    static std::array<uint8_t, 4> UInt32ToBigEndianBytes(uint32_t x) {
        return {static_cast<uint8_t>(x >> 24), static_cast<uint8_t>(x >> 16), static_cast<uint8_t>(x >> 8),
                static_cast<uint8_t>(x)};
    }

private:
    static const Table& DefaultTable();
    static std::shared_ptr<const Table> TableFor(uint32_t polynomial);

    uint32_t hash;
    uint32_t seed;
    std::shared_ptr<const Table> table;
};

}  // namespace tolvane
