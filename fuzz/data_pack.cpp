// Downloaded table packs: counts, lengths and names, the deciphering and
// inflating of each entry, then every registered table's own reader.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ProcessState.h"
#include "resources/TablePack.h"
#include "tables/AllTableDefines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tolvane::platform::ResetProcessState();
    tolvane::AllTableDefines::RegisteAllTables();
    tolvane::CsvListPack pack(std::vector<uint8_t>(data, data + size));
    for (int slice = 0; slice < 8 && !pack.ParsedCSVList(); ++slice) {
        if (pack.State() != tolvane::CsvListPack::eState::Reading) break;
    }
    return 0;
}
