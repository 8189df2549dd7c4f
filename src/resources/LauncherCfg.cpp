/*
 * Holds the launcher's version log, version step and per-package record lookups; they are const
 * and return copies, so callers cannot alter the stored data through a result.
 */
#include "resources/LauncherCfg.h"

#include <algorithm>

namespace tolvane {

void SVersionLog::Init() {
    nMaxIndex = -1;
    mapVerLog.Clear();
}

// Bounds 3 and 5 take the entries keyed 4 and 5; equal bounds give an empty list. A path logged
// under both appears once.
std::vector<std::string> SVersionLog::GetNeedUpdateList(int32_t nMinIndex, int32_t nMaxIndexIn) const {
    std::vector<std::string> result;
    for (const auto& entry : mapVerLog) {
        if (entry.Key <= nMinIndex || entry.Key > nMaxIndexIn) continue;
        for (const auto& path : entry.Value)
            if (std::find(result.begin(), result.end(), path) == result.end()) result.push_back(path);
    }
    return result;
}

int32_t SVersionList::GetCurVerIndex(int32_t nCurVersion) const {
    for (const auto& step : vecVersionData)
        if (step.nNewVer == nCurVersion) return step.nIndex;
    return -1;
}

SFileUse SSingle_FileCfg::GetUseFile(const std::string& strBoundID) const {
    if (const SFileUse* found = dicFileCfg.Find(strBoundID)) return *found;
    return SFileUse{"Diamond.csv", false};
}

template class StaticInstance<LauncherCfg>;

}  // namespace tolvane
