#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"
#include "core/StreamWrapper.h"

namespace tolvane::test {

using Bytes = std::vector<uint8_t>;

// The bytes of a text, as they are.
inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Bytes given as numbers, for hand-made encodings.
inline Bytes BytesOf(std::initializer_list<int> values) {
    Bytes out;
    out.reserve(values.size());
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// What a write sequence emits into a growing memory stream.
inline Bytes Emit(const std::function<void(StreamWrapper&)>& write) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    write(sw);
    return stream.ToArray();
}

}  // namespace tolvane::test
