#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "tables/CsvTable.h"
#include "tables/eString_EnumType.h"

namespace tolvane {

// One message text: its id, the key its file row names and the text in two
// versions.
struct CStringPair {
    int32_t m_nID = 0;
    std::string m_strEnumType;  // the key before the first '|' of the cell
    std::string m_strInfo;
    std::string m_strInfoES;  // loaded and written back, shown by nothing

    const std::string& strInfo() const { return m_strInfo; }
};

// The message texts that code shows by number: tips after a server answer,
// labels built at run time, formats of composed lines. The id column alone
// decides which text an id gets; the key column documents which member a row
// serves and is checked only when the table is written back.
class CStringTable : public CsvTable<CStringTable, CStringPair, &CStringPair::m_nID> {
public:
    enum eStringCSV_Enum : int32_t {
        eStr_ID = 0,
        eStr_EnumType = 1,
        eStr_Info = 2,
        eStr_InfoES = 3,
    };

    static constexpr eAllTables kTableId = eTable_String;
    static const std::vector<CTableColumn<CStringPair>>& Columns();

    // The text of the row with that id; the empty text when there is none
    // (the first miss of an id logs a warning naming it).
    // One lookup, no allocation: it runs on every refresh of many windows.
    const std::string& GetString(int32_t nID) const;
    const std::string& GetString(eString_EnumType eType) const { return GetString(static_cast<int32_t>(eType)); }
    const CStringPair* GetStringPair(int32_t nID) const { return GetPair(nID); }

    // The process-wide key dictionary from key text to message id, with the
    // enumeration behind it. Empty until the first load or save of the table
    // (or LoadEnumType) fills it.
    static CEnumKeys& EnumTypeKeys();
    // Empties the key dictionary and enters the keys of the ids 1 to
    // eEnumType_QiFuWarmTitle in id order; every load and save runs it first.
    void LoadEnumType() override { EnumTypeKeys().LoadEnumType(); }
    // The id of a key text: 0 for an empty text or an empty dictionary; an
    // unknown key logs "错误的枚举类型！str=" and the text and gives 0.
    static eString_EnumType GetEnumType(NullableText str);
    // For an id that has a key: the member name without "eEnumType_" and the
    // key text, true. False for any other id (the outputs stay as they were).
    static bool GetEnumTypeString(int32_t nType, std::string& strName, std::string& strNameCN);

private:
    // The ids asked for without a row, each named once in the log.
    mutable std::vector<int32_t> m_lstMissing;
};

}  // namespace tolvane
