#include "tables/CStringTable.h"

#include <algorithm>
#include <iterator>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

constexpr EnumMember kIds[] = {
#define TOLVANE_STRING_ID(value, name) EnumMember(value, #name),
#include "tables/eString_EnumTypeList.h"
#undef TOLVANE_STRING_ID
};

constexpr bool Consecutive() {
    for (std::size_t i = 0; i < std::size(kIds); ++i)
        if (kIds[i].nValue != static_cast<int32_t>(i) + 1) return false;
    return true;
}
static_assert(std::size(kIds) == eEnumType_Max - 1 && Consecutive(), "message ids run from 1 to eEnumType_Max - 1");

std::vector<EnumMember> Members() {
    std::vector<EnumMember> members(std::begin(kIds), std::end(kIds));
    for (EnumMember& member : members) {
        // The text files and their tools have always written this key with a
        // trailing blank; the word without it is not a key.
        if (member.nValue == eEnumType_RestorHPItemHasCD) member.strKey = "RestorHPItemHasCD ";
        // The later ids never got a key: their rows are found by number only,
        // and writing the table back leaves their key cell empty.
        if (member.nValue > eEnumType_QiFuWarmTitle) member.bKeyed = false;
    }
    return members;
}

}  // namespace

CEnumKeys& CStringTable::EnumTypeKeys() {
    static CEnumKeys keys("eEnumType_", eEnumType_Max, Members());
    return keys;
}

const std::vector<CTableColumn<CStringPair>>& CStringTable::Columns() {
    using C = CTableColumn<CStringPair>;
    using P = CStringPair;
    static const std::vector<C> columns{
        C::Int(eStr_ID, &P::m_nID), C::EnumKey(eStr_EnumType, &P::m_strEnumType, EnumTypeKeys()),
        C::Text(eStr_Info, &P::m_strInfo).LineBreaks(), C::Text(eStr_InfoES, &P::m_strInfoES).LineBreaks()};
    return columns;
}

const std::string& CStringTable::GetString(int32_t nID) const {
    static const std::string kNone;
    const CStringPair* pair = GetPair(nID);
    if (pair) return pair->m_strInfo;
    // A package without the row shows an empty text wherever the id is used:
    // name the id once, so that whoever builds the package can add it.
    if (nID > 0 && std::find(m_lstMissing.begin(), m_lstMissing.end(), nID) == m_lstMissing.end()) {
        m_lstMissing.push_back(nID);
        DebugCustom::LogWarning(FormatComposite("CStringTable: no text for string id {0}", {nID}));
    }
    return kNone;
}

eString_EnumType CStringTable::GetEnumType(NullableText str) {
    return static_cast<eString_EnumType>(EnumTypeKeys().GetType(str));
}

bool CStringTable::GetEnumTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
    return EnumTypeKeys().GetTypeString(nType, strName, strNameCN);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CStringTable>();

}  // namespace tolvane
