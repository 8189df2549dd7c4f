/*
 * Keeps block factories by name and by code, plus a name-to-code map. Reading a file turns a name
 * into its code here; creating a block looks up the factory by code.
 */
#include "core/DataBlockFactoryManager.h"

namespace tolvane {

void DataBlockFactoryManager::RegEntityFactory(const std::string& strType, int32_t eType, CreateBlock pFactory) {
    if (!m_mapFactory.ContainsKey(strType)) {
        m_mapFactory.Add(strType, pFactory);
        m_mapString2Enum.Add(strType, eType);
    }
    // With "A" and then "B" registered under 3, both names give 3, but code 3 keeps A's factory.
    if (!m_mapIType.ContainsKey(eType)) m_mapIType.Add(eType, std::move(pFactory));
}

void DataBlockFactoryManager::UnRegEntityFactory(const std::string& strType, int32_t type) {
    if (!m_mapFactory.ContainsKey(strType)) return;
    m_mapIType.Remove(type);
    m_mapFactory.Remove(strType);
}

void DataBlockFactoryManager::UnRegAllEntityFactory() {
    m_mapFactory.Clear();
    m_mapIType.Clear();
    m_mapString2Enum.Clear();
}

int32_t DataBlockFactoryManager::GetTrueEnum(const std::string& strName) const {
    const int32_t* code = m_mapString2Enum.Find(strName);
    // DataBlockFile stops reading at -1.
    return code ? *code : -1;
}

template class StaticInstance<DataBlockFactoryManager>;

}  // namespace tolvane
