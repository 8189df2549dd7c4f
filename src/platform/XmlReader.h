#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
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

namespace xml_detail {

// The parsed form of one document. Every name and text is an offset and a
// length into one owned copy of the document's text, decoded in place where
// an entity or a line end changed it; only the text of an element whose
// character data comes in several pieces is kept joined in a second buffer.
// Each array is sized exactly by a first pass over the text, so a document
// of tiny elements costs a few dozen bytes an element and no more: the text
// of the elements that have any is kept apart from the nodes, so that a
// node is 20 bytes.
//
// Nodes stand in document order, and each element's attributes are read
// before any later element's: its attributes run from its firstAttribute up
// to the next node's (the last node's, to the end of the list).
struct Node {
    uint32_t tag = 0;
    uint32_t tagLength = 0;
    uint32_t firstAttribute = 0;
    uint32_t firstChild = 0;  // into childList
    uint32_t childCount = 0;
};

// The text of one element that has any.
struct NodeText {
    uint32_t node = 0;
    uint32_t text = 0;  // kJoined set: an offset into the joined buffer
    uint32_t textLength = 0;
};

struct Attribute {
    uint32_t name = 0;
    uint32_t nameLength = 0;
    uint32_t value = 0;
    uint32_t valueLength = 0;
};

inline constexpr uint32_t kJoined = 0x80000000u;

struct Data {
    std::string text;
    std::string joined;
    std::vector<Node> nodes;  // [0] stands for the document itself
    std::vector<Attribute> attributes;
    std::vector<uint32_t> childList;  // each node's children, contiguous
    std::vector<NodeText> texts;      // in node order

    // Where the node's attributes end in `attributes`.
    uint32_t AttributesEnd(uint32_t node) const {
        return node + 1 < nodes.size() ? nodes[node + 1].firstAttribute : static_cast<uint32_t>(attributes.size());
    }
    std::string_view Span(uint32_t offset, uint32_t length) const {
        if (offset & kJoined) return std::string_view(joined).substr(offset & ~kJoined, length);
        return std::string_view(text).substr(offset, length);
    }
    // The node's own text; empty when it has none.
    std::string_view TextOf(uint32_t node) const;
};

}  // namespace xml_detail

class XmlElement;

// The child elements of an element, in document order.
class XmlChildren {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = XmlElement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = XmlElement;

        iterator() = default;
        iterator(const xml_detail::Data* data, const uint32_t* at) : m_data(data), m_at(at) {}
        XmlElement operator*() const;
        iterator& operator++() {
            ++m_at;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++m_at;
            return before;
        }
        difference_type operator-(const iterator& other) const { return m_at - other.m_at; }
        bool operator==(const iterator& other) const { return m_at == other.m_at; }

    private:
        const xml_detail::Data* m_data = nullptr;
        const uint32_t* m_at = nullptr;
    };

    XmlChildren(const xml_detail::Data* data, const uint32_t* first, size_t count)
        : m_data(data), m_first(first), m_count(count) {}
    iterator begin() const { return iterator(m_data, m_first); }
    iterator end() const { return iterator(m_data, m_first + m_count); }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    XmlElement operator[](size_t index) const;

private:
    const xml_detail::Data* m_data;
    const uint32_t* m_first;
    size_t m_count;
};

// The attributes of an element as name and text pairs, in document order.
class XmlAttributes {
public:
    XmlAttributes(const xml_detail::Data* data, const xml_detail::Attribute* first, size_t count)
        : m_data(data), m_first(first), m_count(count) {}
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    std::pair<std::string_view, std::string_view> operator[](size_t index) const {
        const xml_detail::Attribute& a = m_first[index];
        return {m_data->Span(a.name, a.nameLength), m_data->Span(a.value, a.valueLength)};
    }

private:
    const xml_detail::Data* m_data;
    const xml_detail::Attribute* m_first;
    size_t m_count;
};

// One element of a parsed document: its tag, its attributes, its child
// elements and its own text (the character data directly inside it, joined).
// A light handle: valid while the XmlDocument it came from lives.
class XmlElement {
public:
    XmlElement(const xml_detail::Data* data, uint32_t node) : m_data(data), m_node(node) {}

    std::string_view Tag() const { return m_data->Span(Node().tag, Node().tagLength); }
    std::string_view Text() const { return m_data->TextOf(m_node); }
    // The attribute's text, or none when the element has no such attribute;
    // the first one counts when a name is repeated.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    XmlAttributes Attributes() const {
        return XmlAttributes(m_data, m_data->attributes.data() + Node().firstAttribute,
                             m_data->AttributesEnd(m_node) - Node().firstAttribute);
    }
    XmlChildren Children() const {
        return XmlChildren(m_data, m_data->childList.data() + Node().firstChild, Node().childCount);
    }

private:
    const xml_detail::Node& Node() const { return m_data->nodes[m_node]; }

    const xml_detail::Data* m_data;
    uint32_t m_node;
};

inline XmlElement XmlChildren::iterator::operator*() const { return XmlElement(m_data, *m_at); }
inline XmlElement XmlChildren::operator[](size_t index) const { return XmlElement(m_data, m_first[index]); }

// A parsed document: owns the text and the tree its elements point into.
// Moving it keeps the elements taken from it valid.
class XmlDocument {
public:
    // An empty root element with no attributes, children or text.
    XmlDocument();
    explicit XmlDocument(std::unique_ptr<const xml_detail::Data> data) : m_data(std::move(data)) {}

    // The first element at the top level of the document.
    XmlElement Root() const;

private:
    std::unique_ptr<const xml_detail::Data> m_data;
};

// Parses a whole document with the acceptance of a common non-validating
// reader: elements, attributes in either quote, character data and CDATA
// joined into the element's text, comments and processing instructions
// skipped, whitespace-only character data dropped, CR LF and a lone CR read
// as LF, tabs and line ends inside attribute values read as spaces. Document
// type declarations are skipped, never processed: no entity of the
// document's own is defined or expanded, and nothing outside the text is
// fetched; only the five predefined entities and character references are
// decoded, and any other "&" stays as written. The text ends at its first NUL.
// Throws XmlParseError for a text that is not well-formed, has no element or
// nests elements deeper than 256 levels below the root.
XmlDocument ParseXml(std::string_view text);

}  // namespace tolvane::platform
