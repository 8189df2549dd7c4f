#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The cut scenes of fights and stories: loaded by name ahead of the moment
// they play and destroyed by name. It keeps the names loaded (in load order)
// and plays a loaded cut through the installed handler.
class CutSceneMgr : public StaticInstance<CutSceneMgr> {
public:
    // Nothing for an empty name; a cut loaded already is not loaded twice.
    void LoadCut(const std::string& strName, bool bPlayOnLoad);
    // Nothing when no cut of that name is loaded.
    void DestroyCut(const std::string& strName);
    bool IsLoaded(const std::string& strName) const;
    const std::vector<std::string>& LoadedCuts() const { return m_lstLoaded; }
    // True when the cut is loaded and a play handler took it; a cut that is
    // not ready is logged as a warning.
    bool PlayCut(const std::string& strName);

    std::function<void(const std::string&)> m_fnPlay;
    std::vector<std::string> m_lstLoaded;
    std::vector<std::string> m_lstPlayed;
};

}  // namespace tolvane
