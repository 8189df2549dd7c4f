#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ByteStream.h"
#include "core/StreamWrapper.h"

namespace tolvane::test {

using Bytes = std::vector<uint8_t>;

// What a write sequence emits into a growing memory stream.
inline Bytes Emit(const std::function<void(StreamWrapper&)>& write) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    write(sw);
    return stream.ToArray();
}

// Little-endian pieces for hand-made scene files.
inline void PutInt(Bytes& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}
inline void PutString(Bytes& out, const std::string& text) {
    PutInt(out, static_cast<int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace tolvane::test
