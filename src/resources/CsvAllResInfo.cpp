/*
 * Converts between CSV rows and catalogue entries, with one column order serving both directions.
 * Loading builds an entry per row and puts the same object in the list and the name map; saving
 * rebuilds the rows from the list alone.
 */
#include "resources/CsvAllResInfo.h"

#include "core/NumberText.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {
// These numbers are the file layout: changing one makes existing tables read wrongly.
enum Column : int32_t {
    kId = 0,
    kName = 1,
    kSize = 2,
    kVersion = 3,
    kUrl = 4,
    kType = 5,
    kCacheFlags = 6,
    kExtra = 7,
    kFakeUrl = 8,
};
}  // namespace

void CsvAllResInfo::Clear() {
    m_csv.Clear();
    m_mapNameResInfo.clear();
    m_lstResinfo.clear();
}

// Appends to what is already held, so call Clear first for a fresh table.
void CsvAllResInfo::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = ParseUInt32OrZero(m_csv.GetData(row, kId));
        info->strName = m_csv.GetData(row, kName);
        info->iSize = m_csv.GetIntData(row, kSize);
        info->iVersion = m_csv.GetIntData(row, kVersion);
        info->strUrl = restext::ToLower(m_csv.GetData(row, kUrl));
        info->iType = ResInfo::String2Type(m_csv.GetData(row, kType));
        info->nCacheflags = ParseUInt32OrZero(m_csv.GetData(row, kCacheFlags));
        info->nResExr = ParseUInt32OrZero(m_csv.GetData(row, kExtra));
        info->strFakeUrl = restext::ToLower(m_csv.GetData(row, kFakeUrl));
        m_lstResinfo.push_back(info);
        // For a repeated name the later row wins in the map, while the list keeps both.
        m_mapNameResInfo[info->strName] = info;
    }
}

void CsvAllResInfo::_Save() {
    // Empties only the rows; the class's own Clear would also discard the list about to be
    // written.
    m_csv.Clear();
    for (const auto& info : m_lstResinfo) {
        const int32_t row = m_csv.AddRow();
        m_csv.SetData(row, kId, UIntToString(info->nResID));
        m_csv.SetData(row, kName, info->strName);
        m_csv.SetData(row, kSize, IntToString(info->iSize));
        m_csv.SetData(row, kVersion, IntToString(info->iVersion));
        m_csv.SetData(row, kUrl, info->strUrl);
        m_csv.SetData(row, kType, ResInfo::Type2String(info->iType));
        m_csv.SetData(row, kCacheFlags, UIntToString(info->nCacheflags));
        m_csv.SetData(row, kExtra, UIntToString(info->nResExr));
        m_csv.SetData(row, kFakeUrl, info->strFakeUrl);
    }
}

}  // namespace tolvane
