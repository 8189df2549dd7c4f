// The downloaded patch file list (XML).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HeapBudget.h"
#include "platform/ProcessState.h"
#include "resources/PathchFileList.h"

// The budget is declared before the parse and lives until the return, so the whole parse runs
// within its scope.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tolvane::platform::ResetProcessState();
    tolvane::fuzz::HeapBudget budget("the patch file list", size);
    tolvane::PathchFileList::ParseFileList(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
