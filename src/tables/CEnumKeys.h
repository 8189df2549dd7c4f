#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "core/StringHelper.h"

namespace tolvane {

// One member of an enumeration that table cells name: its value, its member
// name without the enumeration's prefix ("CiShi1" for eStatusType_CiShi1)
// and the key text that cells hold for it. The key is the name unless given;
// an unkeyed member has a name (for the reverse lookup) but no cell text.
struct EnumMember {
    int32_t nValue = 0;
    std::string_view strName;
    std::string_view strKey;  // empty: the name is the key
    bool bKeyed = true;

    constexpr EnumMember(int32_t value, std::string_view name) : nValue(value), strName(name) {}
    constexpr EnumMember(int32_t value, std::string_view name, std::string_view key)
        : nValue(value), strName(name), strKey(key) {}
    static constexpr EnumMember Unkeyed(int32_t value, std::string_view name) {
        EnumMember member(value, name);
        member.bKeyed = false;
        return member;
    }
    constexpr std::string_view Key() const { return strKey.empty() ? strName : strKey; }
};

// The key dictionary of one enumeration cell kind, with the enumeration as
// data: its member prefix, its members in registration order and its Max
// value (members 1 to Max - 1; 0 is the None member).
//
// The dictionary is process-wide state shared by every table of the kind. It
// is empty until the table's first load or save fills it (LoadEnumType); the
// lookups before then answer 0 without a message.
class CEnumKeys {
public:
    CEnumKeys(std::string_view strPrefix, int32_t nMax, std::initializer_list<EnumMember> members);
    // The same for an enumeration kept as a generated list.
    CEnumKeys(std::string_view strPrefix, int32_t nMax, std::span<const EnumMember> members);
    // Keys: the member names from 1 to names.size(), in that order.
    CEnumKeys(std::string_view strPrefix, std::initializer_list<std::string_view> names);
    ~CEnumKeys();
    CEnumKeys(const CEnumKeys&) = delete;
    CEnumKeys& operator=(const CEnumKeys&) = delete;

    // Empties the dictionary and enters every keyed member, in order.
    void LoadEnumType();
    // The value of a key text: 0 for an empty text or an empty dictionary;
    // an unknown key logs "错误的枚举类型！str=" and the text and gives 0.
    // Keys match exactly, letter case and blanks included.
    int32_t GetType(NullableText str) const;
    // For a value from 1 to Max - 1 held by some key (first in dictionary
    // order): the member name and that key, true. Otherwise false, and the
    // outputs stay as they were.
    bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) const;
    // The cell a table writes for a key: the key, '|' and the member name of
    // its value; empty when the key resolves to 0 (logged as GetType does).
    std::string WriteCell(std::string_view strKey) const;
    // The member name of a value; empty when the enumeration has none.
    std::string_view MemberName(int32_t nValue) const;

    std::string_view Prefix() const { return m_strPrefix; }
    int32_t Max() const { return m_nMax; }
    const std::vector<EnumMember>& Members() const { return m_members; }
    const DictionaryView<std::string, int32_t>& Dictionary() const { return m_dic; }
    void Clear() { m_dic.Clear(); }

    // Empties every enumeration key dictionary of the process.
    static void ResetAll();

private:
    std::string_view m_strPrefix;
    int32_t m_nMax = 1;
    std::vector<EnumMember> m_members;
    DictionaryView<std::string, int32_t> m_dic;
};

}  // namespace tolvane
