#include "core/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "core/Errors.h"

namespace tolvane {

const Crc32::Table& Crc32::DefaultTable() {
    static const Table table = InitializeTable(DefaultPolynomial);
    return table;
}

std::shared_ptr<const Crc32::Table> Crc32::TableFor(uint32_t polynomial) {
    if (polynomial == DefaultPolynomial) return std::shared_ptr<const Table>(&DefaultTable(), [](const Table*) {});
    return std::make_shared<const Table>(InitializeTable(polynomial));
}

Crc32::Crc32() : hash(DefaultSeed), seed(DefaultSeed), table(TableFor(DefaultPolynomial)) {}

Crc32::Crc32(uint32_t polynomial, uint32_t seedValue) : hash(seedValue), seed(seedValue), table(TableFor(polynomial)) {}

void Crc32::HashCore(std::span<const uint8_t> bytes, size_t start, size_t length) {
    hash = CalculateHash(*table, hash, bytes, start, length);
}

uint32_t Crc32::Compute(std::span<const uint8_t> buffer) { return Compute(DefaultPolynomial, DefaultSeed, buffer); }

uint32_t Crc32::Compute(uint32_t seedValue, std::span<const uint8_t> buffer) {
    return Compute(DefaultPolynomial, seedValue, buffer);
}

uint32_t Crc32::Compute(uint32_t polynomial, uint32_t seedValue, std::span<const uint8_t> buffer) {
    const auto t = TableFor(polynomial);
    return ~CalculateHash(*t, seedValue, buffer, 0, buffer.size());
}

Crc32::Table Crc32::InitializeTable(uint32_t polynomial) {
    Table t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t entry = n;
        for (int bit = 0; bit < 8; ++bit) entry = (entry & 1u) ? (entry >> 1) ^ polynomial : entry >> 1;
        t[n] = entry;
    }
    return t;
}

uint32_t Crc32::CalculateHash(const Table& table, uint32_t seedValue, std::span<const uint8_t> buffer, size_t start,
                              size_t size) {
    if (start > buffer.size() || size > buffer.size() - start) throw ArgumentError("Crc32: range outside the buffer");
    const uint8_t* p = buffer.data() + start;
    if (&table == &DefaultTable()) {
        // zlib computes the same reflected CRC much faster; it works on the
        // complemented value.
        uint32_t crc = ~seedValue;
        for (size_t left = size; left > 0;) {
            const size_t n = std::min<size_t>(left, std::numeric_limits<uInt>::max());
            crc = static_cast<uint32_t>(crc32(crc, p, static_cast<uInt>(n)));
            p += n;
            left -= n;
        }
        return ~crc;
    }
    uint32_t h = seedValue;
    for (size_t i = 0; i < size; ++i) h = table[(h ^ p[i]) & 0xFFu] ^ (h >> 8);
    return h;
}

}  // namespace tolvane
