#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One window label text, as stored (no line-break rule).
struct CString_UIPair {
    int32_t m_nID = 0;
    std::string m_strInfo;
    std::string m_strInfoES;     // read by nothing
    std::string StrInfoComCore;  // read by nothing

    const std::string& strInfo() const { return m_strInfo; }
};

// The texts of window labels. A window looks each label's design-time text
// up here by the text itself and shows the row's text when one is found.
class CString_UITable : public CsvTable<CString_UITable, CString_UIPair, &CString_UIPair::m_nID> {
public:
    enum eString_UICSV_Enum : int32_t {
        eStr_ID = 0,
        eStr_Info = 1,
        eStr_InfoES = 2,
        eStr_InfoComCore = 3,
    };

    static constexpr eAllTables kTableId = eTable_String_UI;
    static const std::vector<CTableColumn<CString_UIPair>>& Columns();

    // The first row in file order whose text is strID; null when none.
    const CString_UIPair* GetString_UIPair(const std::string& strID) const;
    const CString_UIPair* GetString_UIPair(int32_t nID) const { return GetPair(nID); }
    // Text -> the first row holding it.
    const DictionaryView<std::string, CString_UIPair*>& GetMgrEx() const { return m_dicEx; }

    void ClearData() override;

protected:
    void LoadPair(CString_UIPair& pair) override;

private:
    DictionaryView<std::string, CString_UIPair*> m_dicEx;
};

}  // namespace tolvane
