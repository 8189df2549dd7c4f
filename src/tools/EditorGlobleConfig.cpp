/*
 * Copies the component's three editor fields into the static members of GlobleConfig on each
 * Update, writing a member only where the two differ.
 */
#include "tools/EditorGlobleConfig.h"

#include "core/GlobleConfig.h"

namespace tolvane {

void EditorGlobleConfig::Update() {
    if (!m_strCommand.empty() && m_strCommand != GlobleConfig::m_strCommond_Default)
        GlobleConfig::m_strCommond_Default = m_strCommand;
    // The switches have no guard like the empty command's: whatever else changes them in
    // GlobleConfig is overwritten by the next Update.
    if (m_bOpenTimeManger != GlobleConfig::m_bOpenTimeManger) GlobleConfig::m_bOpenTimeManger = m_bOpenTimeManger;
    if (m_bOpenTimeManger_Hero != GlobleConfig::m_bOpenTimeManger_Hero)
        GlobleConfig::m_bOpenTimeManger_Hero = m_bOpenTimeManger_Hero;
}

void EditorGlobleConfig::AddTo(platform::GameObject& bootObject) {
    if (!bootObject.GetComponent<EditorGlobleConfig>()) bootObject.AddComponent<EditorGlobleConfig>();
}

}  // namespace tolvane
