// Received JSON bodies: the reader either refuses the text or hands out a
// tree every accessor can walk.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/JSON.h"
#include "net/JsonHelper.h"

namespace {

using tolvane::platform::JsonValue;

// Counts one per value plus the bytes of keys and strings, so {"ab":"xyz"} gives 1 + 2 + (1 + 3) =
// 7.
size_t Walk(const JsonValue& value, int depth) {
    size_t nodes = 1;
    // The root is depth 0; a value at depth 2001 still counts as one but is not opened, which
    // bounds the recursion.
    if (depth > 2000) return nodes;
    std::string_view text;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    double real = 0;
    bool flag = false;
    switch (value.Type()) {
        case tolvane::platform::JsonType::Array:
            for (const JsonValue item : value.GetArray()) nodes += Walk(item, depth + 1);
            break;
        case tolvane::platform::JsonType::Object:
            for (const auto member : value.GetObject()) nodes += member.key.size() + Walk(member.value, depth + 1);
            break;
        case tolvane::platform::JsonType::String:
            value.GetString(text);
            nodes += text.size();
            break;
        // Every other kind is asked for all four scalar forms, including those that don't match
        // its type.
        default:
            value.GetInt64(i64);
            value.GetUInt64(u64);
            value.GetDouble(real);
            value.GetBool(flag);
            break;
    }
    return nodes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Being static, the reader is reused from one input to the next.
    static tolvane::platform::JsonReader reader;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (reader.Parse(text)) Walk(reader.Root(), 0);
    // Runs on refused texts too.
    tolvane::JsonHelper::IsJson(text);
    return 0;
}
