#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// Makes a new block of one class; the two numbers are passed through from
// DataBlockFile::CreateDataBlock.
using CreateBlock = std::function<std::shared_ptr<DataBlock>(int32_t uExr1, int32_t uExr2)>;

// The block factories by type name and by code. The subsystems that own
// block classes register theirs at start-up under the names of strDBType
// (the scene blocks with the scene manager, the character blocks with the
// game), and the scene manager unregisters its codes at shut-down.
class DataBlockFactoryManager : public Singleton, public StaticInstance<DataBlockFactoryManager> {
public:
    DataBlockFactoryManager() : Singleton(false) { strDBType::Init(); }

    // A taken name or code keeps its first entry, silently; name and code
    // are checked independently.
    void RegEntityFactory(const std::string& strType, int32_t eType, CreateBlock pFactory);
    // When the name has a factory: drops the factory by code and by name. The
    // code stays known by name.
    void UnRegEntityFactory(const std::string& strType, int32_t type);
    void UnRegAllEntityFactory();

    const CreateBlock* GetFactory(const std::string& strName) const { return m_mapFactory.Find(strName); }
    const CreateBlock* GetFactoryByType(int32_t type) const { return m_mapIType.Find(type); }
    // The code of a registered name, or -1.
    int32_t GetTrueEnum(const std::string& strName) const;
    const DictionaryView<std::string, CreateBlock>& GetAllFactory() const { return m_mapFactory; }
    const DictionaryView<int32_t, CreateBlock>& GetAllIFactory() const { return m_mapIType; }

private:
    DictionaryView<std::string, CreateBlock> m_mapFactory;
    DictionaryView<int32_t, CreateBlock> m_mapIType;
    DictionaryView<std::string, int32_t> m_mapString2Enum;
};

extern template class StaticInstance<DataBlockFactoryManager>;

}  // namespace tolvane
