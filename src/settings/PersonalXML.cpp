/*
 * Copies the login texts out of the XML tree into optional strings, then cuts the two long ones
 * into paragraph lists. The lists are derived data: LoadXML rebuilds them through ParseText after
 * a successful read, and code that changes one of the long texts directly has to call ParseText
 * itself.
 */
#include "settings/PersonalXML.h"

#include <string_view>

#include "settings/XmlSettingsReader.h"

namespace tolvane {

namespace {

constexpr std::string_view kParagraphSeparator = "|r";

// Keeps an absent attribute (nullopt) apart from one that is present but empty, and copies the
// view into a string of its own because the XML document is gone once Load returns.
std::optional<std::string> Attr(const XmlElement& element, std::string_view strName) {
    const std::optional<std::string_view> text = element.Attribute(strName);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

void SplitParagraphs(const std::optional<std::string>& text, std::vector<std::string>& out) {
    if (!text || text->empty()) return;
    std::string_view rest = *text;
    while (true) {
        const size_t at = rest.find(kParagraphSeparator);
        // When no separator is left, at is npos and substr takes the whole rest, so the last
        // paragraph is stored before the loop ends. For "A|r|rB" the pieces are "A", an empty one
        // that is dropped, and "B".
        const std::string_view paragraph = rest.substr(0, at);
        if (!paragraph.empty()) out.emplace_back(paragraph);
        if (at == std::string_view::npos) break;
        // Must stay below the npos test: npos plus the separator's length of 2 wraps round to 1,
        // and the loop would go on with a wrong remainder.
        rest.remove_prefix(at + kParagraphSeparator.size());
    }
}

}  // namespace

void PersonalXML::LoadXML(const std::string* strContent) {
    const bool bRead = XmlSettingsReader::Load("Personal.xml", strContent, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children()) {
            if (element.Tag() == "main") {
                // Each assignment replaces the old value even when the attribute is absent, so a
                // second <UserAgree> that has only a title resets the agreement text to nullopt.
                m_strMainText = Attr(element, "text");
            } else if (element.Tag() == "UserAgree") {
                m_strUserAgree_Title = Attr(element, "title");
                m_strUserAgree_Text = Attr(element, "text");
            } else if (element.Tag() == "PrivacyPolicy") {
                m_strPrivacyPolicy_Title = Attr(element, "title");
                m_strPrivacyPolicy_Text = Attr(element, "text");
            } else if (element.Tag() == "AgeTips") {
                m_strAgeTipsTitle = Attr(element, "title");
                m_strAgeTipsText = Attr(element, "text");
            }
        }
    });
    if (bRead) ParseText();
}

void PersonalXML::ParseText() {
    // SplitParagraphs only appends, so without these clears a second call would double the
    // paragraphs.
    m_lstUserAgree_Text.clear();
    m_lstPrivacyPolicy_Text.clear();
    SplitParagraphs(m_strUserAgree_Text, m_lstUserAgree_Text);
    SplitParagraphs(m_strPrivacyPolicy_Text, m_lstPrivacyPolicy_Text);
}

template class StaticInstance<PersonalXML>;

}  // namespace tolvane
