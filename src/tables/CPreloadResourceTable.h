#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "resources/ResInfo.h"
#include "tables/CsvTable.h"

namespace tolvane {

enum ePreloadResourceCSV_Enum : int32_t {
    ePre_ID = 0,
    ePre_ResName = 1,
};

// One resource kept loaded for the whole game.
struct CPreloadResourcePair {
    int32_t m_nID = 0;
    std::string m_strResName;  // name in the resource catalogue
};

// The preloaded resources of one type.
struct PreloadRecord {
    // Never set by the grouping: the record's type is its key.
    ResType m_iResType = eRT_VersionInfo;
    std::vector<uint32_t> m_resIDList;
};

// The resources kept loaded for the whole game. At start-up the grouping
// sorts them by resource type into m_preloadTable and empties the row list;
// the key dictionary keeps the rows.
class CPreloadResourceTable
    : public CsvTable<CPreloadResourceTable, CPreloadResourcePair, &CPreloadResourcePair::m_nID> {
public:
    // The catalogue entry of a name, null when there is none.
    using Catalogue = std::function<std::shared_ptr<ResInfo>(const std::string&)>;
    // Told of every entry grouped (the caller registers its object pool).
    using OnGrouped = std::function<void(ResInfo&)>;

    static constexpr eAllTables kTableId = eTable_PreloadResource;
    static const std::vector<CTableColumn<CPreloadResourcePair>>& Columns();

    const CPreloadResourcePair* GetPreloadResourcePair(int32_t nID) const { return GetPair(nID); }

    // Walks the rows in file order, appends the id of every name the
    // catalogue holds to the record of its type (rows it lacks are skipped),
    // then empties the row list. The default catalogue is the process-wide
    // resource index, misses unlogged.
    void GroupByResType(const Catalogue& catalogue = {}, const OnGrouped& onGrouped = {});

    // The ids to create persistent preloaded objects for: those of the
    // model, bone and effect records, in record then id order.
    std::vector<uint32_t> GetPersistentPreloadIDs() const;

    const DictionaryView<ResType, PreloadRecord>& GetPreloadTable() const { return m_preloadTable; }

    // The rows and the groups stay for the whole process.
    void ClearData() override {}

protected:
    void _Save() override {}

private:
    DictionaryView<ResType, PreloadRecord> m_preloadTable;
    // The rows taken off the list by the grouping, owned for m_dic.
    std::vector<std::unique_ptr<CPreloadResourcePair>> m_keptRows;
};

}  // namespace tolvane
