/*
 * Turns XML text into the flat arrays of Data in two walks by the same Parser. ParseXml trims and
 * copies the text, runs a Parser without Data to check and count, then a second one that fills the
 * reserved arrays and decodes values inside the copy. In both walks Run splits tags from character
 * data, Open and Close keep a stack of frames for the open elements, and Piece collects their
 * text. Close turns a finished frame into a child list and a text entry. The texts are sorted by
 * node at the end, which the binary search in TextOf depends on.
 */
#include "platform/XmlReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tolvane::platform {

using xml_detail::Data;
using xml_detail::kJoined;
using xml_detail::NodeText;

namespace {

// Settings files nest a few levels; a deeper tree is damaged or hostile.
constexpr size_t kMaxDepth = 256;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Bytes from 0x80 up count as name characters, so a UTF-8 name passes without being decoded. The
// cast matters because plain char may be signed, and such bytes would then compare as negative.
bool IsStartSymbol(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool IsSymbol(char c) { return IsStartSymbol(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A code point as UTF-8, as many bytes as it needs; values past the Unicode
// range keep the four-byte form with their high bits cut.
char* WriteUtf8(char* out, uint32_t ch) {
    // Keeps the low eight bits of each value. For U+20AC the three-byte branch puts 0xE2, 0x82 and
    // 0xAC.
    auto put = [&out](uint32_t byte) { *out++ = static_cast<char>(static_cast<uint8_t>(byte)); };
    if (ch < 0x80) {
        put(ch);
    } else if (ch < 0x800) {
        put(0xC0 | (ch >> 6));
        put(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        put(0xE0 | (ch >> 12));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    } else {
        put(0xF0 | (ch >> 18));
        put(0x80 | ((ch >> 12) & 0x3F));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    }
    return out;
}

// The entity at s ("&" first) written at out; answers where reading goes on.
// Anything but a predefined entity or a character reference closed by ";"
// stays as written. Every form is at least as long as what it stands for,
// so out never passes s.
const char* DecodeEntity(const char* s, const char* end, char*& out) {
    // The caller guarantees s < end, so the length cannot go below zero. The view stops at the end
    // of the value, and an entity cut off there is not completed from the markup behind it.
    const std::string_view rest(s + 1, static_cast<size_t>(end - s - 1));
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
    // The names carry their ";", so "&lt" without one does not match and stays as written.
    for (const auto& [name, ch] : kNamed) {
        if (rest.starts_with(name)) {
            *out++ = ch;
            // Reading goes on behind the entity and what was written is not read again, so
            // "&amp;lt;" gives "&lt;" and not "<".
            return s + 1 + name.size();
        }
    }
    if (rest.starts_with('#')) {
        // Only a lower-case x starts the hexadecimal form. "&#X41;" finds no digit after "#" and
        // is left as written.
        const bool hex = rest.size() > 1 && rest[1] == 'x';
        size_t i = hex ? 2 : 1;
        uint32_t code = 0;
        bool digits = false;
        for (; i < rest.size(); ++i) {
            const char c = rest[i];
            uint32_t digit = 0;
            // In the hexadecimal case below, OR with a space folds A-F onto a-f, so both cases of
            // a digit give 10 to 15.
            if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
            else if (hex && (c | ' ') >= 'a' && (c | ' ') <= 'f') digit = static_cast<uint32_t>((c | ' ') - 'a' + 10);
            else break;
            code = code * (hex ? 16u : 10u) + digit;
            digits = true;
        }
        // Needs at least one digit and the ";" inside the value; "&#;" and "&#65" fall through and
        // keep their "&".
        if (digits && i < rest.size() && rest[i] == ';') {
            out = WriteUtf8(out, code);
            // Skips the "&", the i characters before the ";" and the ";" itself: for "&#65;" i is
            // 3 and reading goes on at s + 5.
            return s + 1 + i + 1;
        }
    }
    *out++ = '&';
    // Only the "&" is consumed. The characters after it go back through the caller's loop as
    // ordinary text, line ends included.
    return s + 1;
}

// Selects the rules of DecodeInPlace: an attribute turns tabs and line ends into spaces, CDATA
// leaves "&" alone, and all three forms fold CR LF into one character.
enum class Form { CharacterData, Attribute, CData };

// Decodes [begin, end) in place and answers the decoded length. A NUL from
// a character reference ends the text, as it ends the document.
size_t DecodeInPlace(char* begin, const char* end, Form form) {
    // The writing position never overtakes the reading position, which is what lets one buffer
    // serve for both.
    char* out = begin;
    const char* s = begin;
    while (s < end) {
        const char c = *s;
        if (c == '\r') {
            *out++ = form == Form::Attribute ? ' ' : '\n';
            ++s;
            // Swallows the LF of a CR LF pair, so the pair yields one character. The bound is
            // tested first because the CR may be the last character of the range.
            if (s < end && *s == '\n') ++s;
        } else if (form == Form::Attribute && (c == '\n' || c == '\t')) {
            *out++ = ' ';
            ++s;
        } else if (c == '&' && form != Form::CData) {
            s = DecodeEntity(s, end, out);
        } else {
            *out++ = c;
            ++s;
        }
    }
    const size_t length = static_cast<size_t>(out - begin);
    // Searches the decoded part only, since behind it lie leftovers of the raw text. "a&#0;b"
    // decodes to three characters and is cut to a length of 1.
    const void* nul = std::memchr(begin, '\0', length);
    return nul ? static_cast<size_t>(static_cast<const char*>(nul) - begin) : length;
}

// One walk over the text. The first walk (no data) only checks the text and
// counts what the second needs; the second fills the arrays sized from the
// counts, decoding in place as it goes.
class Parser {
public:
    struct Counts {
        size_t elements = 0;
        size_t attributes = 0;
        size_t joinedBytes = 0;  // raw text of elements whose text comes in pieces
        size_t joinedPieces = 0;
        size_t texts = 0;  // elements with text
    };

    // Keeps a pointer into the string's buffer, so the string must neither be resized nor moved
    // while the parser is in use. The scanning loops stop at the NUL that ends the buffer.
    Parser(std::string& text, Data* data) : m_base(text.data()), m_data(data) {}

    void Run() {
        // Node 0 and the first frame stand for the document: its children are
        // the top-level elements.
        if (m_data) m_data->nodes.emplace_back();
        // Pushed in both walks, so a stack of size 1 means "outside any element" wherever the size
        // is tested.
        m_frames.push_back(Frame{});
        char* s = m_base;
        while (*s) {
            if (*s == '<') {
                s = Tag(s + 1);
                continue;
            }
            // Remembers where the run began: whitespace alone is dropped, but in "<a> x</a>"
            // reading returns to the mark and the text keeps its leading space.
            char* mark = s;
            while (IsSpace(*s)) ++s;
            if (*s == '<' || !*s) continue;
            // Character data outside the root is passed over unread.
            s = mark;
            while (*s && *s != '<') ++s;
            if (m_frames.size() > 1) Piece(mark, s, Form::CharacterData);
        }
        if (m_frames.size() > 1) Fail("an element is not closed", s);
        if (m_topLevel == 0) Fail("no root element", s);
        // Closes the document's own frame, which writes the top-level elements as the children of
        // node 0. Root reads them from there.
        Close();
    }

    const Counts& GetCounts() const { return m_counts; }

    // Sizes every array of the second walk from the first walk's counts.
    void Reserve(const Counts& counts) {
        // One more than the elements, for node 0. This function needs a parser with Data and has
        // to run before Run.
        m_data->nodes.reserve(counts.elements + 1);
        m_data->attributes.reserve(counts.attributes);
        // Each element is the child of exactly one node, so the child lists together hold as many
        // entries as there are elements.
        m_data->childList.reserve(counts.elements);
        // Counted on raw text, which is an upper bound because decoding never lengthens a piece.
        m_data->joined.reserve(counts.joinedBytes);
        m_data->texts.reserve(counts.texts);
        m_childStack.reserve(counts.elements);
        m_pieces.reserve(counts.joinedPieces + 1);
    }

private:
    // State of one open element. The tag and the piece counters are kept in both walks; node,
    // childStart and pieceStart are set only when there is Data to fill.
    struct Frame {
        uint32_t node = 0;
        const char* tag = nullptr;
        size_t tagLength = 0;
        size_t childStart = 0;
        size_t pieceStart = 0;
        size_t pieceCount = 0;
        size_t pieceBytes = 0;
    };

    [[noreturn]] void Fail(const char* what, const char* at) const {
        // The offset counts bytes in the parser's copy, from which a leading byte order mark has
        // already been removed.
        throw XmlParseError(std::string("XML: ") + what + " at offset " + std::to_string(at - m_base));
    }

    // Fits and leaves the top bit clear because ParseXml refuses texts of kJoined bytes or more;
    // that bit is what marks offsets into the joined buffer.
    uint32_t Offset(const char* at) const { return static_cast<uint32_t>(at - m_base); }

    // s is just past "<".
    char* Tag(char* s) {
        if (IsStartSymbol(*s)) return StartTag(s);
        if (*s == '/') return EndTag(s + 1);
        if (*s == '?') return Instruction(s + 1);
        if (*s == '!') return Declaration(s + 1);
        Fail("unrecognised tag", s);
    }

    char* StartTag(char* s) {
        const char* name = s;
        while (IsSymbol(*s)) ++s;
        // Opened before the attributes are read, so that firstAttribute is the index the first of
        // them will get.
        Open(name, static_cast<size_t>(s - name));
        if (*s == '>') return s + 1;
        if (*s == '/') {
            if (s[1] != '>') Fail("malformed start tag", s + 1);
            // An element written as "<a/>" is opened and closed at once and has no end tag to wait
            // for.
            Close();
            return s + 2;
        }
        if (!IsSpace(*s)) Fail("malformed start tag", s);
        for (;;) {
            while (IsSpace(*s)) ++s;
            if (IsStartSymbol(*s)) {
                const char* attribute = s;
                while (IsSymbol(*s)) ++s;
                const char* attributeEnd = s;
                while (IsSpace(*s)) ++s;
                if (*s != '=') Fail("malformed attribute", s);
                ++s;
                while (IsSpace(*s)) ++s;
                if (*s != '"' && *s != '\'') Fail("malformed attribute", s);
                const char quote = *s++;
                // The value runs to the same quote that opened it; the other kind of quote, "<"
                // and ">" are ordinary characters in it.
                char* value = s;
                while (*s && *s != quote) ++s;
                if (!*s) Fail("malformed attribute", value);
                // Called once the closing quote is found. Decoding rewrites only characters
                // already scanned, so s still stands on the quote afterwards.
                AddAttribute(attribute, attributeEnd, value, s);
                ++s;
                // A name may not touch the closing quote, so a="1"b="2" is refused, while "/" and
                // ">" may follow directly.
                if (IsStartSymbol(*s)) Fail("malformed attribute", s);
            } else if (*s == '/') {
                if (s[1] != '>') Fail("malformed start tag", s + 1);
                Close();
                return s + 2;
            } else if (*s == '>') {
                return s + 1;
            } else {
                Fail("malformed start tag", s);
            }
        }
    }

    char* EndTag(char* s) {
        if (m_frames.size() == 1) Fail("end tag without a start tag", s);
        // A reference into m_frames, so it may be read only until Close pops the frame.
        const Frame& open = m_frames.back();
        const char* mark = s;
        size_t i = 0;
        while (IsSymbol(*s)) {
            // Compares with the name where it stands in the text. Names are never decoded, so the
            // second walk still finds them unchanged.
            if (i >= open.tagLength || *s != open.tag[i]) Fail("start and end tags do not match", mark);
            ++s;
            ++i;
        }
        // Catches an end tag that is only the beginning of the open name, such as "</ab>" for
        // "<abc>", where i stops at 2 of 3. It also refuses a space before the name.
        if (i != open.tagLength) Fail("start and end tags do not match", mark);
        Close();
        while (IsSpace(*s)) ++s;
        if (*s != '>') Fail("malformed end tag", s);
        return s + 1;
    }

    // A processing instruction or the XML declaration: skipped.
    char* Instruction(char* s) {
        if (!IsStartSymbol(*s)) Fail("malformed processing instruction", s);
        while (IsSymbol(*s)) ++s;
        while (*s && !(s[0] == '?' && s[1] == '>')) ++s;
        if (!*s) Fail("malformed processing instruction", s);
        return s + 2;
    }

    // s is just past "<!".
    char* Declaration(char* s) {
        if (*s == '-') {
            if (s[1] != '-') Fail("malformed comment", s + 1);
            // The lookahead relies on short-circuiting: s[1] is read only when s[0] matched, so it
            // reaches the final NUL at most.
            s += 2;
            while (*s && !(s[0] == '-' && s[1] == '-' && s[2] == '>')) ++s;
            if (!*s) Fail("malformed comment", s);
            return s + 3;
        }
        if (*s == '[') {
            if (std::strncmp(s + 1, "CDATA[", 6) != 0) Fail("malformed CDATA section", s);
            // Past the "[" and the six characters of "CDATA[".
            s += 7;
            char* start = s;
            while (*s && !(s[0] == ']' && s[1] == ']' && s[2] == '>')) ++s;
            if (!*s) Fail("malformed CDATA section", s);
            // Kept even when it is empty or only whitespace, unlike plain character data; outside
            // the root it is passed over.
            if (m_frames.size() > 1) Piece(start, s, Form::CData);
            return s + 3;
        }
        if (*s == 'D' && std::strncmp(s + 1, "OCTYPE", 6) == 0) {
            if (m_frames.size() > 1) Fail("document type declaration inside an element", s);
            return Doctype(s);
        }
        Fail("unrecognised tag", s);
    }

    // Skips the declaration with its internal subset; nothing in it is read.
    // s is at "DOCTYPE"; answers just past the closing ">".
    char* Doctype(char* s) {
        // Counts the declarations open inside the subset. In "<!DOCTYPE a [<!ELEMENT a ANY>]>" the
        // inner one raises it to 1, the first ">" lowers it to 0 and the last ">" ends the skip.
        size_t depth = 0;
        while (*s) {
            if (s[0] == '<' && s[1] == '!' && s[2] != '-') {
                if (s[2] == '[') {
                    s = IgnoreSection(s + 3);
                } else {
                    s += 2;
                    ++depth;
                }
            } else if (s[0] == '<' || s[0] == '"' || s[0] == '\'') {
                // Quoted strings, comments and instructions are skipped whole, so a ">" inside
                // them does not count as a closing one.
                s = DoctypePrimitive(s);
            } else if (*s == '>') {
                if (depth == 0) return s + 1;
                --depth;
                ++s;
            } else {
                ++s;
            }
        }
        Fail("malformed document type declaration", s);
    }

    char* DoctypePrimitive(char* s) {
        if (*s == '"' || *s == '\'') {
            const char quote = *s++;
            while (*s && *s != quote) ++s;
            if (!*s) Fail("malformed document type declaration", s);
            return s + 1;
        }
        if (s[0] == '<' && s[1] == '?') {
            s += 2;
            while (*s && !(s[0] == '?' && s[1] == '>')) ++s;
            if (!*s) Fail("malformed document type declaration", s);
            return s + 2;
        }
        if (s[0] == '<' && s[1] == '!' && s[2] == '-' && s[3] == '-') {
            s += 4;
            while (*s && !(s[0] == '-' && s[1] == '-' && s[2] == '>')) ++s;
            if (!*s) Fail("malformed document type declaration", s);
            return s + 3;
        }
        Fail("malformed document type declaration", s);
    }

    // s is just past "<![".
    char* IgnoreSection(char* s) {
        size_t depth = 0;
        while (*s) {
            if (s[0] == '<' && s[1] == '!' && s[2] == '[') {
                s += 3;
                ++depth;
            } else if (s[0] == ']' && s[1] == ']' && s[2] == '>') {
                s += 3;
                // The "]]>" that matches the opening "<![" ends the skip; those of nested sections
                // only lower the depth.
                if (depth == 0) return s;
                --depth;
            } else {
                ++s;
            }
        }
        Fail("malformed document type declaration", s);
    }

    void Open(const char* tag, size_t tagLength) {
        // The number of elements already open: 0 for the root, 256 for an element 256 levels below
        // it, which is still accepted.
        if (m_frames.size() - 1 > kMaxDepth) Fail("elements nested too deep", tag);
        Frame frame;
        frame.tag = tag;
        frame.tagLength = tagLength;
        if (m_data) {
            frame.node = static_cast<uint32_t>(m_data->nodes.size());
            xml_detail::Node& node = m_data->nodes.emplace_back();
            node.tag = Offset(tag);
            node.tagLength = static_cast<uint32_t>(tagLength);
            node.firstAttribute = static_cast<uint32_t>(m_data->attributes.size());
            // Pushed before childStart is taken, so the element's own index falls in its parent's
            // part of the stack and outlives its Close.
            m_childStack.push_back(frame.node);
            frame.childStart = m_childStack.size();
            frame.pieceStart = m_pieces.size();
        }
        ++m_counts.elements;
        if (m_frames.size() == 1) ++m_topLevel;
        m_frames.push_back(frame);
    }

    void AddAttribute(const char* name, const char* nameEnd, char* value, const char* valueEnd) {
        ++m_counts.attributes;
        if (!m_data) return;
        const size_t length = DecodeInPlace(value, valueEnd, Form::Attribute);
        m_data->attributes.push_back(
            {Offset(name), static_cast<uint32_t>(nameEnd - name), Offset(value), static_cast<uint32_t>(length)});
    }

    void Piece(char* begin, const char* end, Form form) {
        Frame& frame = m_frames.back();
        ++frame.pieceCount;
        // Counts raw bytes before decoding, so both walks reach the same numbers.
        frame.pieceBytes += static_cast<size_t>(end - begin);
        if (!m_data) return;
        const size_t length = DecodeInPlace(begin, end, form);
        m_pieces.emplace_back(Offset(begin), static_cast<uint32_t>(length));
    }

    void Close() {
        // A copy, because the frame is popped before its values are used.
        Frame frame = m_frames.back();
        m_frames.pop_back();
        if (frame.pieceCount > 1) {
            m_counts.joinedBytes += frame.pieceBytes;
            m_counts.joinedPieces += frame.pieceCount;
        }
        if (frame.pieceCount > 0) ++m_counts.texts;
        if (!m_data) return;
        xml_detail::Node& node = m_data->nodes[frame.node];
        // Children close before their parent, so each list is written in one stretch. For
        // "<a><b/><c/></a>" the nodes are 1, 2 and 3; closing a appends 2 and 3 at index 0, and
        // the document then appends 1 at index 2.
        node.firstChild = static_cast<uint32_t>(m_data->childList.size());
        node.childCount = static_cast<uint32_t>(m_childStack.size() - frame.childStart);
        m_data->childList.insert(m_data->childList.end(),
                                 m_childStack.begin() + static_cast<ptrdiff_t>(frame.childStart), m_childStack.end());
        m_childStack.resize(frame.childStart);
        const size_t pieces = m_pieces.size() - frame.pieceStart;
        // Elements close after their children: the texts are put in node
        // order once the walk is over.
        if (pieces == 1) {
            m_data->texts.push_back({frame.node, m_pieces.back().first, m_pieces.back().second});
        } else if (pieces > 1) {
            // Several pieces, as "x" and "y" in "<a>x<b/>y</a>", are copied one after another to
            // give "xy". The start is stored with kJoined set so that Span looks in the joined
            // buffer.
            const size_t start = m_data->joined.size();
            for (size_t i = frame.pieceStart; i < m_pieces.size(); ++i)
                m_data->joined.append(m_base + m_pieces[i].first, m_pieces[i].second);
            m_data->texts.push_back({frame.node, static_cast<uint32_t>(start) | kJoined,
                                     static_cast<uint32_t>(m_data->joined.size() - start)});
        }
        m_pieces.resize(frame.pieceStart);
    }

private:
    char* m_base;
    Data* m_data;
    Counts m_counts;
    size_t m_topLevel = 0;
    std::vector<Frame> m_frames;
    // Shared by all open elements, like m_pieces: each frame owns the tail from its start index,
    // and Close cuts the stack back to it.
    std::vector<uint32_t> m_childStack;
    std::vector<std::pair<uint32_t, uint32_t>> m_pieces;
};

// Stands in for a document without Data: node 0 has node 1 as its one child, and node 1 is the
// empty root. It is built once and lives to the end of the program, so elements that point into it
// stay valid.
const Data& EmptyDocument() {
    static const Data empty = [] {
        Data data;
        data.nodes.resize(2);
        data.childList.push_back(1);
        data.nodes[0].childCount = 1;
        return data;
    }();
    return empty;
}

}  // namespace

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
    const uint32_t end = m_data->AttributesEnd(m_node);
    for (uint32_t i = Node().firstAttribute; i < end; ++i) {
        const xml_detail::Attribute& a = m_data->attributes[i];
        if (m_data->Span(a.name, a.nameLength) == name) return m_data->Span(a.value, a.valueLength);
    }
    return std::nullopt;
}

std::string_view xml_detail::Data::TextOf(uint32_t node) const {
    const auto at =
        std::lower_bound(texts.begin(), texts.end(), node, [](const NodeText& t, uint32_t n) { return t.node < n; });
    if (at == texts.end() || at->node != node) return {};
    return Span(at->text, at->textLength);
}

XmlDocument::XmlDocument() = default;

XmlElement XmlDocument::Root() const {
    // There is no Data in a default-constructed document or in one that was moved from.
    const Data* data = m_data ? m_data.get() : &EmptyDocument();
    return XmlElement(data, data->childList[data->nodes[0].firstChild]);
}

XmlDocument ParseXml(std::string_view text) {
    // Leaves the top bit of every offset free for kJoined.
    if (text.size() >= kJoined) throw XmlParseError("XML: the text is too large");
    text = text.substr(0, text.find('\0'));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // On the heap, so that moving the document leaves the address its elements hold unchanged.
    auto data = std::make_unique<Data>();
    data->text.assign(text);
    Parser::Counts counts;
    {
        Parser count(data->text, nullptr);
        count.Run();
        counts = count.GetCounts();
    }
    // Has to come after the counting walk, since this walk overwrites the raw text with decoded
    // text.
    Parser fill(data->text, data.get());
    fill.Reserve(counts);
    fill.Run();
    // In "<a>x<b>y</b></a>" node 2 closes before node 1, so the texts arrive as 2, 1. A node has
    // at most one entry, so no equal keys can change places.
    std::sort(data->texts.begin(), data->texts.end(),
              [](const NodeText& a, const NodeText& b) { return a.node < b.node; });
    return XmlDocument(std::move(data));
}

}  // namespace tolvane::platform
