#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::platform {

// A text that is not well-formed XML.
struct XmlParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One element of a parsed XML document: its tag, its attributes in document
// order, its child elements in document order and its own text (the
// character data directly inside it, joined).
class XmlElement {
public:
    std::string Tag;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlElement> Children;
    std::string Text;

    // The attribute's text, or null when the element has no such attribute.
    const std::string* Attribute(std::string_view name) const {
        for (const auto& [key, value] : Attributes)
            if (key == name) return &value;
        return nullptr;
    }
};

// Parses a whole document and returns its root element. Document type
// declarations are skipped, never processed: no entity of the document's own
// is defined or expanded, and nothing outside the text is fetched; only the
// five predefined entities and character references are decoded. Throws
// XmlParseError for a text that is not well-formed.
XmlElement ParseXml(std::string_view text);

}  // namespace tolvane::platform
