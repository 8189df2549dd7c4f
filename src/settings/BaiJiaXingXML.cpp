/*
 * Fills three name lists from the XML and builds random names from them. LoadXML must run before
 * GetRandName can give a result, while the indexed getters simply return empty text on empty
 * lists.
 */
#include "settings/BaiJiaXingXML.h"

#include "core/Memory.h"
#include "core/UnManagedHelper.h"
#include "settings/XmlSettingsReader.h"
#include "tables/CStringTable.h"

namespace tolvane {

namespace {

std::string At(const std::vector<std::string>& list, int32_t nIndex) {
    // The sign is tested first, as a negative index cast to size_t would become huge.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(list.size())) return {};
    return list[static_cast<size_t>(nIndex)];
}

// Needs a non-empty list, since it returns a reference to an element; GetRandName checks this
// beforehand.
const std::string& Draw(const std::vector<std::string>& list) {
    return list[static_cast<size_t>(UnManagedHelper::rand(static_cast<int32_t>(list.size())))];
}

}  // namespace

void BaiJiaXingXML::LoadXML(const std::string* strContent) {
    XmlSettingsReader::Load("baijiaxing.xml", strContent, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children()) {
            std::vector<std::string>* list = element.Tag() == "root_Xing"        ? &m_vecString_Xing
                                             : element.Tag() == "root_Ming_Boy"  ? &m_vecString_Ming
                                             : element.Tag() == "root_Ming_Gril" ? &m_vecString_Ming_Gril
                                                                                 : nullptr;
            // Elements with any other tag are skipped.
            if (!list) continue;
            Memory::MakeRoom(*list, element.Children().size());
            for (const XmlElement& child : element.Children())
                list->push_back(XmlSettingsReader::TextOrEmpty(child, "str"));
        }
    });
}

std::string BaiJiaXingXML::GetXingString(int32_t nIndex) const { return At(m_vecString_Xing, nIndex); }
std::string BaiJiaXingXML::GetMaleMingString(int32_t nIndex) const { return At(m_vecString_Ming, nIndex); }
std::string BaiJiaXingXML::GetFemaleMingString(int32_t nIndex) const { return At(m_vecString_Ming_Gril, nIndex); }

std::optional<std::string> BaiJiaXingXML::GetRandName(bool bMale) const {
    // All three lists are tested, even the one not drawn from, so whether a name comes back does
    // not depend on bMale.
    if (m_vecString_Xing.empty() || m_vecString_Ming.empty() || m_vecString_Ming_Gril.empty()) return std::nullopt;
    // Drawn in its own statement: within one expression the order of the two draws would be
    // unspecified, and the same random sequence could give different names.
    std::string strName = Draw(m_vecString_Xing);
    strName += Draw(bMale ? m_vecString_Ming : m_vecString_Ming_Gril);
    return strName;
}

std::string BaiJiaXingXML::GetBornName() {
    const CStringTable* strings = CStringTable::Instance();
    return strings ? strings->GetString(eEnumType_BornName) : std::string();
}

template class StaticInstance<BaiJiaXingXML>;

}  // namespace tolvane
