#pragma once

#include <cstdint>
#include <string>

#include "core/CsvExWrapper.h"
#include "core/DataFileRegistry.h"
#include "core/Singleton.h"

namespace tolvane {

// Makes a new table object of one class.
using CreateCSV = DataFileRegistry<CsvExWrapper>::Factory;

// The registry of configuration tables: a factory per table id, and each
// table made once on demand. Table pointers handed out stay valid until the
// table is removed (RemoveCSV, Destroy) or the manager is reset.
class CsvManager : public Singleton, public StaticInstance<CsvManager> {
public:
    CsvManager() : Singleton(true) {}

    // The first factory of an id stays. With loose local files the file name
    // is recorded too; a second name for an id logs the name followed by
    // "重复注册" and keeps the first.
    void AddCSVCreate(uint32_t e, CreateCSV create, const std::string& strTableName) {
        m_tables.AddCreate(e, std::move(create), strTableName);
    }
    // The table made before, else a new one from the id's factory; null when
    // the id has no factory.
    CsvExWrapper* GetOrCreateGetCsv(uint32_t e) { return m_tables.GetOrCreate(e); }
    // The table made before under the id, as T; null when none was made. A
    // table of another class throws std::bad_cast.
    template <class T>
    T* GetCsv(uint32_t e) const {
        return m_tables.template Get<T>(e);
    }
    // Null when no name was recorded (always without loose local files).
    const std::string* GetTableNameByType(uint32_t e) const { return m_tables.GetName(e); }
    const DataFileRegistry<CsvExWrapper>::NameMap* GetTablesName() const { return m_tables.GetNames(); }
    void RemoveCSV(uint32_t e) { m_tables.Remove(e); }
    // Forgets every table made; the factories stay.
    void Destroy() { m_tables.Destroy(); }

private:
    DataFileRegistry<CsvExWrapper> m_tables;
};

extern template class StaticInstance<CsvManager>;

}  // namespace tolvane
