#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The surnames and the male and female given names of "baijiaxing.xml", from
// which role creation draws a random name.
class BaiJiaXingXML : public StaticInstance<BaiJiaXingXML> {
public:
    // Reads "baijiaxing.xml" (null when the file is missing): every child of
    // <root_Xing>, <root_Ming_Boy> and <root_Ming_Gril>, whatever its tag,
    // adds its "str" (empty when absent) to the surnames, the male or the
    // female given names. The lists are not emptied first.
    void LoadXML(const std::string* strContent);

    int32_t GetXingCount() const { return static_cast<int32_t>(m_vecString_Xing.size()); }
    int32_t GetMaleMingCount() const { return static_cast<int32_t>(m_vecString_Ming.size()); }
    int32_t GetFemaleMingCount() const { return static_cast<int32_t>(m_vecString_Ming_Gril.size()); }
    // The entry at nIndex; the empty text for an index outside the list.
    std::string GetXingString(int32_t nIndex) const;
    std::string GetMaleMingString(int32_t nIndex) const;
    std::string GetFemaleMingString(int32_t nIndex) const;

    // A random surname directly followed by a random male (bMale) or female
    // given name, each drawn with the engine's generator, the surname first;
    // nullopt when any of the three lists is empty.
    std::optional<std::string> GetRandName(bool bMale) const;
    // The string table's born-name text (eEnumType_BornName); empty while the
    // table is not loaded.
    static std::string GetBornName();

    std::vector<std::string> m_vecString_Xing;
    std::vector<std::string> m_vecString_Ming;
    std::vector<std::string> m_vecString_Ming_Gril;

private:
    friend class StaticInstance<BaiJiaXingXML>;
    BaiJiaXingXML() = default;
};

extern template class StaticInstance<BaiJiaXingXML>;

}  // namespace tolvane
