#include "resources/LauncherHooks.h"

#include "platform/ProcessState.h"
#include "resources/Resource.h"

namespace tolvane {

LauncherHooks& LauncherHooks::Get() {
    static LauncherHooks hooks;
    return hooks;
}

void LauncherHooks::Reset() { Get() = LauncherHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&LauncherHooks::Reset);
}  // namespace

bool LauncherHooks::CsvParsed(Resource& pack) { return Get().IsCsvParsed ? Get().IsCsvParsed(pack) : pack.IsLoaded(); }

}  // namespace tolvane
