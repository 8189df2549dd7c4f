// The XML reader against a reference reader: both accept or both refuse the
// text, and an accepted text gives the same tree. A text holding a NUL ends
// there for the client's reader, where the reference reader may still accept
// what follows in a few damaged forms; such texts are only read.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/XmlReader.h"

namespace {

using tolvane::platform::XmlElement;

bool Same(const XmlElement& ours, const pugi::xml_node& reference) {
    if (ours.Tag() != reference.name()) return false;
    const auto attributes = ours.Attributes();
    size_t i = 0;
    for (const pugi::xml_attribute& a : reference.attributes()) {
        if (i >= attributes.size()) return false;
        if (attributes[i].first != a.name() || attributes[i].second != a.value()) return false;
        ++i;
    }
    if (i != attributes.size()) return false;
    std::string text;
    const auto children = ours.Children();
    size_t c = 0;
    for (const pugi::xml_node& child : reference.children()) {
        if (child.type() == pugi::node_element) {
            if (c >= children.size() || !Same(children[c], child)) return false;
            ++c;
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return c == children.size() && text == ours.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool accepted = false;
    tolvane::platform::XmlDocument document;
    try {
        document = tolvane::platform::ParseXml(text);
        accepted = true;
    } catch (const tolvane::platform::XmlParseError&) {
    }
    if (std::memchr(data, '\0', size)) return 0;
    pugi::xml_document reference;
    const bool referenceAccepted =
        reference.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8) && reference.document_element();
    if (accepted != referenceAccepted) std::abort();
    if (accepted && !Same(document.Root(), reference.document_element())) std::abort();
    return 0;
}
