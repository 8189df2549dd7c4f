/*
 * Calls Resource::IsLoaded, so it needs the full type the header only forward-declares.
 */
#include "resources/LauncherHooks.h"

#include "resources/Resource.h"

namespace tolvane {

bool LauncherHooks::CsvParsed(Resource& pack) { return Get().IsCsvParsed ? Get().IsCsvParsed(pack) : pack.IsLoaded(); }

}  // namespace tolvane
