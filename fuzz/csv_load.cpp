// Table files: the cell splitter, the three header rows and the row checks.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/ByteStream.h"
#include "core/CsvEx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tolvane::MemoryStream stream;
    stream.Write(std::span<const uint8_t>(data, size));
    stream.SetPosition(0);
    tolvane::CsvEx csv;
    if (csv.Load(&stream, tolvane::TextEncoding::UTF8)) {
        for (int32_t r = 0; r < csv.GetRows(); ++r)
            for (int32_t c = 0; c < csv.GetCols(); ++c) csv.GetIntData(r, c);
    }
    return 0;
}
