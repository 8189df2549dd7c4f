// The XML reader against a reference reader: both accept or both refuse the
// text, and an accepted text gives the same tree. The client's reader refuses
// elements nested more than 256 levels below the root, which the reference
// reader accepts: a text refused for its depth agrees. A text holding a NUL ends
// there for the client's reader, where the reference reader may still accept
// what follows in a few damaged forms; such texts are only read.
#include <pugixml.hpp>

#include <algorithm>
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

// How many levels below the root the deepest element stands, counted up to
// one past the client reader's limit (without recursion: a hostile text may
// nest a hundred thousand levels).
size_t DepthBelowRoot(const pugi::xml_node& root, size_t limit) {
    size_t depth = 0;
    size_t deepest = 0;
    pugi::xml_node node = root.first_child();
    while (node && node != root) {
        if (node.type() == pugi::node_element) {
            ++depth;
            deepest = std::max(deepest, depth);
            if (deepest > limit) return deepest;
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            --depth;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            if (node != root && node.type() == pugi::node_element) --depth;
        }
        if (node != root) node = node.next_sibling();
    }
    return deepest;
}

constexpr size_t kMaxDepthBelowRoot = 256;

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
    if (!accepted && referenceAccepted &&
        DepthBelowRoot(reference.document_element(), kMaxDepthBelowRoot) > kMaxDepthBelowRoot)
        return 0;
    if (accepted != referenceAccepted) std::abort();
    if (accepted && !Same(document.Root(), reference.document_element())) std::abort();
    return 0;
}
