#pragma once

#include <string>
#include <vector>

namespace tolvane {

// The scene-cooking options the editor stores as an asset; the editor's own
// cooking tool reads them.
struct CookSceneRecord {
    bool m_bSeperateTexture = false;
    bool m_bOptimizeScene = false;
    bool m_bPackAllFiles = false;
    bool m_bBuildScript = false;
    bool m_bBuildProfile = false;
    bool m_bBuildDevelop = false;
    std::vector<std::string> m_cookScenes;
};

}  // namespace tolvane
