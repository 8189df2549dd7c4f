#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tolvane::platform {

// SipHash-2-4 of the bytes under a 128-bit key (k0 the key's first eight
// bytes read little-endian, k1 the next eight).
uint64_t SipHash24(uint64_t k0, uint64_t k1, std::string_view bytes);

// The hash of every index keyed by text: SipHash-2-4 under a key drawn once
// per process from the system's random source. Texts come from files and the
// wire; under a hash that is the same in every process a list of distinct
// texts that all land on one bucket can be computed beforehand, and every
// look-up would then walk all of them. With the key secret and new each run,
// no input can aim at a bucket. Nothing that is written or enumerated depends
// on these values.
uint64_t KeyedTextHash(std::string_view text);

// Hasher for the standard unordered containers and DictionaryView keyed by
// text; transparent, so a container of std::string finds by std::string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return static_cast<std::size_t>(KeyedTextHash(text)); }
};

// The hasher an index uses by default: keyed for text, the standard one for
// anything else (numbers are spread by the index itself).
template <class TKey>
using DefaultKeyHash = std::conditional_t<std::is_same_v<TKey, std::string> || std::is_same_v<TKey, std::string_view>,
                                          TextHash, std::hash<TKey>>;

}  // namespace tolvane::platform
