#pragma once

#include <cstdint>
#include <string>

#include "core/DataFileRegistry.h"
#include "core/IniWrapper.h"
#include "core/Singleton.h"

namespace tolvane {

// Makes a new INI object of one class.
using CreateIni = DataFileRegistry<IniWrapper>::Factory;

// The registry of INI file objects by id. The client registers none at
// present, so every lookup answers null and the INI files are read by nobody.
class IniManager : public Singleton, public StaticInstance<IniManager> {
public:
    IniManager() : Singleton(true) {}

    void AddCreateIni(uint32_t e, CreateIni create, const std::string& strTableName) {
        m_inis.AddCreate(e, std::move(create), strTableName);
    }
    IniWrapper* GetOrCreateGetIni(uint32_t e) { return m_inis.GetOrCreate(e); }
    template <class T>
    T* GetIni(uint32_t e) const {
        return m_inis.template Get<T>(e);
    }
    const std::string* GetIniNameByType(uint32_t e) const { return m_inis.GetName(e); }
    const DataFileRegistry<IniWrapper>::NameMap* GetIniNames() const { return m_inis.GetNames(); }
    void RemoveIni(uint32_t e) { m_inis.Remove(e); }
    void Destroy() { m_inis.Destroy(); }

private:
    DataFileRegistry<IniWrapper> m_inis;
};

}  // namespace tolvane
