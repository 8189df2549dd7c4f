// Format texts come from tables and settings, the values from the wire.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HeapBudget.h"
#include "core/CompositeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    tolvane::fuzz::HeapBudget budget("the format text", size);
    tolvane::FormatComposite(format, {INT64_MIN, -1, 3.5, -0.0f, UINT64_MAX, "text", true});
    return 0;
}
