// The downloaded version texts: the server's version steps, the local
// version, the version file index (XML) and the main version file's
// configuration entries, each reader on the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HeapBudget.h"
#include "platform/ProcessState.h"
#include "resources/LauncherVerList.h"
#include "resources/LauncherVersion.h"
#include "resources/MainVersionResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        fuzz::HeapBudget budget("the server version file", size);
        LauncherVersion::ReadVersionFile(text);
    }
    {
        fuzz::HeapBudget budget("the local version file", size);
        LauncherLocalVersion::ReadVersionFile(text);
    }
    {
        fuzz::HeapBudget budget("the version file index", size);
        LauncherVerList::ReadVerList(text);
    }
    {
        fuzz::HeapBudget budget("a main version entry", size);
        MainVersionResource::ParseCfgFakeURL(text);
    }
    return 0;
}
