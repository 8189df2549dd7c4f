#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The texts the login flow must show, from "Personal.xml": the agreement
// notice of the login screen, the user agreement, the privacy policy and the
// age notice. The two long texts are also kept as paragraphs, one label each
// in the agreement window. A text whose attribute is absent is nullopt.
class PersonalXML : public StaticInstance<PersonalXML> {
public:
    static PersonalXML& Instance() { return GetInstance(); }

    // Reads the file (null when it is missing; a later element of a tag
    // overwrites the earlier one), then builds the paragraphs. A failure ends
    // the read before the paragraphs are built.
    void LoadXML(const std::string* strContent);
    // Empties both paragraph lists and fills them from the two long texts:
    // the texts between "|r" separators, empty ones dropped.
    void ParseText();

    std::optional<std::string> m_strMainText;
    std::optional<std::string> m_strUserAgree_Title;
    std::optional<std::string> m_strUserAgree_Text;
    std::vector<std::string> m_lstUserAgree_Text;
    std::optional<std::string> m_strPrivacyPolicy_Title;
    std::optional<std::string> m_strPrivacyPolicy_Text;
    std::vector<std::string> m_lstPrivacyPolicy_Text;
    std::optional<std::string> m_strAgeTipsTitle;
    std::optional<std::string> m_strAgeTipsText;

private:
    friend class StaticInstance<PersonalXML>;
    PersonalXML() = default;
};

extern template class StaticInstance<PersonalXML>;

}  // namespace tolvane
