/*
 * Turns the list of resource names into lists of resource ids, one per resource type, and picks
 * from them the ids that need persistent objects. The groups are filled only by GroupByResType, so
 * GetPersistentPreloadIDs returns an empty list until that has run.
 */
#include "tables/CPreloadResourceTable.h"

#include "resources/ResInfosResource.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CPreloadResourcePair>>& CPreloadResourceTable::Columns() {
    using C = CTableColumn<CPreloadResourcePair>;
    using P = CPreloadResourcePair;
    static const std::vector<C> columns{C::Int(ePre_ID, &P::m_nID), C::Text(ePre_ResName, &P::m_strResName)};
    return columns;
}

void CPreloadResourceTable::GroupByResType(const Catalogue& catalogue, const OnGrouped& onGrouped) {
    for (const auto& pair : m_lst) {
        const std::shared_ptr<ResInfo> info =
            catalogue ? catalogue(pair->m_strResName) : ResInfosResource::GetResInfo(pair->m_strResName, true);
        if (!info) continue;
        PreloadRecord* record = m_preloadTable.Find(info->iType);
        if (!record) {
            // The first entry of a type adds an empty record. It is then looked up again, because
            // the id must go into the stored record and not into the temporary.
            m_preloadTable.Add(info->iType, PreloadRecord{});
            record = m_preloadTable.Find(info->iType);
        }
        // Ids are not checked for repeats: two rows with the same name put the id in twice.
        record->m_resIDList.push_back(info->nResID);
        if (onGrouped) onGrouped(*info);
    }
    // The dictionary still hands the rows out: they move out of the list,
    // not out of the table.
    for (auto& pair : m_lst) m_keptRows.push_back(std::move(pair));
    // The moves leave null pointers in the list, so it has to be cleared. A second grouping then
    // finds no rows and adds no id twice.
    m_lst.clear();
}

std::vector<uint32_t> CPreloadResourceTable::GetPersistentPreloadIDs() const {
    std::vector<uint32_t> ids;
    for (const auto& entry : m_preloadTable) {
        if (entry.Key != eRT_Model && entry.Key != eRT_Bone && entry.Key != eRT_Effect) continue;
        ids.insert(ids.end(), entry.Value.m_resIDList.begin(), entry.Value.m_resIDList.end());
    }
    return ids;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CPreloadResourceTable>();

}  // namespace tolvane
