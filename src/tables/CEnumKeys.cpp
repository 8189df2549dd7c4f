/*
 * Translates between the key texts of table cells and enumeration values. Constructors enter their
 * object in one process-wide list and the destructor takes it out, which lets ResetAll empty the
 * dictionaries of all living objects. The member list survives such a reset, and LoadEnumType
 * rebuilds the dictionary from it.
 */
#include "tables/CEnumKeys.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// Every key dictionary alive, so that one process reset empties them all.
std::vector<CEnumKeys*>& AllKeySets() {
    // Created on first use, so a key set built during static initialization finds it ready, and a
    // static key set is destroyed before it.
    static std::vector<CEnumKeys*> sets;
    return sets;
}

// The constant exists for its initializer, which registers the reset at program start.
const bool kResetCEnumKeys = platform::RegisterProcessReset(&CEnumKeys::ResetAll);

}  // namespace

// The prefix and member texts are kept as views, so the characters passed in must outlive the
// object, as literals do.
CEnumKeys::CEnumKeys(std::string_view strPrefix, int32_t nMax, std::initializer_list<EnumMember> members)
    : m_strPrefix(strPrefix), m_nMax(nMax), m_members(members) {
    AllKeySets().push_back(this);
}

CEnumKeys::CEnumKeys(std::string_view strPrefix, int32_t nMax, std::span<const EnumMember> members)
    : m_strPrefix(strPrefix), m_nMax(nMax), m_members(members.begin(), members.end()) {
    AllKeySets().push_back(this);
}

CEnumKeys::CEnumKeys(std::string_view strPrefix, std::initializer_list<std::string_view> names)
    : m_strPrefix(strPrefix), m_nMax(static_cast<int32_t>(names.size()) + 1) {
    int32_t value = 0;
    // Numbering starts at 1 because 0 means none: three names get 1 to 3, with Max 4.
    for (std::string_view name : names) m_members.emplace_back(++value, name);
    AllKeySets().push_back(this);
}

CEnumKeys::~CEnumKeys() {
    auto& sets = AllKeySets();
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

void CEnumKeys::ResetAll() {
    for (CEnumKeys* keys : AllKeySets()) keys->Clear();
}

void CEnumKeys::LoadEnumType() {
    // Starting from empty lets every load or save call this again without entering a key twice.
    m_dic.Clear();
    for (const auto& member : m_members)
        if (member.bKeyed) m_dic.Add(std::string(member.Key()), member.nValue);
}

int32_t CEnumKeys::GetType(NullableText str) const {
    const std::string_view text = str.View();
    if (text.empty() || m_dic.Count() == 0) return 0;
    if (const int32_t* value = m_dic.Find(std::string(text))) return *value;
    DebugCustom::LogError(StringHelper::StringFormat("错误的枚举类型！str=", text));
    return 0;
}

bool CEnumKeys::GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) const {
    if (nType < 1 || nType >= m_nMax) return false;
    for (const auto& entry : m_dic) {
        // The search goes through the dictionary, not the members, so an unkeyed member gives
        // false.
        if (entry.Value != nType) continue;
        strName = std::string(MemberName(nType));
        strNameCN = entry.Key;
        return true;
    }
    return false;
}

std::string CEnumKeys::WriteCell(std::string_view strKey) const {
    const int32_t value = GetType(strKey);
    if (value == 0) return {};
    return StringHelper::StringFormat(strKey, "|", MemberName(value));
}

std::string_view CEnumKeys::MemberName(int32_t nValue) const {
    for (const auto& member : m_members)
        if (member.nValue == nValue) return member.strName;
    return {};
}

}  // namespace tolvane
