#include "scripted/CutSceneMgr.h"

#include <algorithm>

#include "core/DebugCustom.h"

namespace tolvane {

void CutSceneMgr::LoadCut(const std::string& strName, bool bPlayOnLoad) {
    if (strName.empty()) return;
    if (!IsLoaded(strName)) m_lstLoaded.push_back(strName);
    if (bPlayOnLoad) PlayCut(strName);
}

void CutSceneMgr::DestroyCut(const std::string& strName) { std::erase(m_lstLoaded, strName); }

bool CutSceneMgr::IsLoaded(const std::string& strName) const {
    return std::find(m_lstLoaded.begin(), m_lstLoaded.end(), strName) != m_lstLoaded.end();
}

bool CutSceneMgr::PlayCut(const std::string& strName) {
    if (strName.empty()) return false;
    if (!IsLoaded(strName) || !m_fnPlay) {
        DebugCustom::LogWarning("cut scene not ready: " + strName);
        return false;
    }
    m_lstPlayed.push_back(strName);
    m_fnPlay(strName);
    return true;
}

}  // namespace tolvane
