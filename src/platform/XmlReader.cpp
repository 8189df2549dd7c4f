#include "platform/XmlReader.h"

#include <pugixml.hpp>

#include <cstddef>

namespace tolvane::platform {

namespace {

// Settings files nest a few levels; a deeper tree is damaged or hostile and
// would otherwise exhaust the stack.
constexpr int kMaxDepth = 256;

XmlElement Convert(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) throw XmlParseError("XML: elements nested too deep");
    XmlElement element;
    element.Tag = node.name();
    // Counted first so that each list is allocated once at its size: the
    // tree is several times the text, and growing by doubling would leave it
    // up to twice that with the old and new storage both alive at the peak.
    size_t attributes = 0;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) ++attributes;
    size_t elements = 0;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) ++elements;
    element.Attributes.reserve(attributes);
    element.Children.reserve(elements);
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.Attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children()) {
        switch (child.type()) {
            case pugi::node_element: element.Children.push_back(Convert(child, depth + 1)); break;
            case pugi::node_pcdata:
            case pugi::node_cdata: element.Text += child.value(); break;
            default: break;
        }
    }
    return element;
}

}  // namespace

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    // parse_doctype is left out: the declaration is skipped, not kept, and
    // pugixml never defines or expands entities of the document's own.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw XmlParseError(std::string("XML: ") + result.description() + " at offset " +
                            std::to_string(result.offset));
    }
    const pugi::xml_node root = document.document_element();
    if (!root) throw XmlParseError("XML: no root element");
    return Convert(root, 0);
}

}  // namespace tolvane::platform
