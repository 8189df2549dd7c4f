/*
 * Collects table names, each kept once, and only when raw resources are loaded; otherwise the list
 * stays empty.
 */
#include "core/XMLManager.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"

namespace tolvane {

void XMLManager::AddCreateXML(const std::string& strTableName) {
    if (!GlobleConfig::IsLoadRawResource()) return;
    if (m_mapXMLName.ContainsKey(strTableName)) {
        DebugCustom::LogError(strTableName + "重复注册");
        return;
    }
    m_mapXMLName.Add(strTableName, strTableName);
}

// Supplies the instantiation that the header's extern template declaration refers to.
template class StaticInstance<XMLManager>;

}  // namespace tolvane
