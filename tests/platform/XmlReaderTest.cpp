/*
 * Checks ParseXml against pugixml, which serves as the reference for what is accepted and what it
 * means. Both results are copied into plain Tree values, with a refusal as an empty optional, and
 * ExpectSameAsReference compares the two. Hand-written cases, seeded random documents and the
 * sample content files all pass through that comparison. The remaining tests cover what the
 * reference can't settle: the nesting cap, elements kept after their document is moved, and the
 * peak heap use for a given text size.
 */
#include "platform/XmlReader.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/PeakHeap.h"

namespace tolvane::platform {
namespace {

namespace fs = std::filesystem;
using test::PeakHeap;

// A parsed element in plain values, so two readers' results compare.
struct Tree {
    std::string tag;
    // A list and not a map, so order and duplicates count: in a='1' a='2' both entries are kept
    // and compared.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Tree> children;
    std::string text;
    bool operator==(const Tree&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tree& tree) {
    out << "<" << tree.tag;
    for (const auto& [name, value] : tree.attributes) out << " " << name << "=[" << value << "]";
    out << ">{" << tree.text << "}";
    for (const Tree& child : tree.children) out << child;
    return out << "</" << tree.tag << ">";
}

// Copies everything into owned strings, so the tree stays valid once the document it came from is
// gone.
Tree FromOurs(const XmlElement& element) {
    Tree tree{std::string(element.Tag()), {}, {}, std::string(element.Text())};
    const XmlAttributes attributes = element.Attributes();
    for (size_t i = 0; i < attributes.size(); ++i)
        tree.attributes.emplace_back(std::string(attributes[i].first), std::string(attributes[i].second));
    for (const XmlElement& child : element.Children()) tree.children.push_back(FromOurs(child));
    return tree;
}

Tree FromReference(const pugi::xml_node& node) {
    Tree tree{node.name(), {}, {}, {}};
    for (const pugi::xml_attribute& a : node.attributes()) tree.attributes.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& child : node.children()) {
        // Text and CDATA pieces are joined in order on their parent, even across a child: one,
        // then an element, then two gives onetwo. The child's own text stays in its own Tree.
        if (child.type() == pugi::node_element) tree.children.push_back(FromReference(child));
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) tree.text += child.value();
    }
    return tree;
}

// The reference reader's root, or none when it refuses the text.
std::optional<Tree> Reference(std::string_view text) {
    pugi::xml_document document;
    // parse_default drops comments, processing instructions and text that is only white space, so
    // ParseXml has to leave them out to match. The encoding is given so that pugixml doesn't guess
    // it from the first bytes.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
    const pugi::xml_node root = document.document_element();
    if (!root) return {};
    return FromReference(root);
}

std::optional<Tree> Ours(std::string_view text) {
    // Only XmlParseError counts as a refusal; another exception passes through and fails the test.
    try {
        const XmlDocument document = ParseXml(text);
        return FromOurs(document.Root());
    } catch (const XmlParseError&) {
        return {};
    }
}

void ExpectSameAsReference(std::string_view text) {
    const std::optional<Tree> expected = Reference(text);
    const std::optional<Tree> actual = Ours(text);
    // ASSERT_EQ leaves only this function, so a caller that should stop must look at HasFailure
    // itself.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << "accepted differently: " << text;
    if (expected) {
        EXPECT_EQ(*actual, *expected) << text;
    }
}

TEST(XmlReaderTest, ReadsAsTheReferenceReaderDoes) {
    const char* cases[] = {
        // elements, attributes and their quotes
        "<r/>", "<r></r>", "<r a=\"1\" b='2'/>", "<r a = \"x\"\t b\n=\n'y'  >t</r>", "<r a=\"it's\" b='say \"hi\"'/>",
        "<r a=\"&lt;&gt;&amp;&apos;&quot;\"/>", "<r a=\"x<y\"/>", "<é:n-1.x _a=\"\"/>", "<r a='1' a='2'/>",
        // character data, joined around children, comments and CDATA
        "<r>one<c/>two<!-- no -->three</r>", "<r>  <c/>  </r>", "<r> x </r>", "<r><![CDATA[ <raw> & ]]></r>",
        "<r><![CDATA[]]></r>", "<r><![CDATA[  ]]>  </r>", "<r>a<![CDATA[b]]>c</r>", "<r>x<c>in</c>y<c>in2</c>z</r>",
        // entities and character references
        "<r>&#65;&#x42;&#x10FFFF;&#128;&#2048;&#65536;</r>", "<r>&bad; &#; &#x; &#12 &amp &#X41; && &lt</r>",
        "<r a=\"&#9;&#10;\">&#0;cut</r>", "<r>a&#0;b<c/>cd</r>", "<r>&#99999999999;&#xFFFFFFFFF;</r>",
        // line ends
        "<r a=\"1\r\n2\r3\n4\t5\">x\r\ny\rz\n</r>", "<r><![CDATA[a\r\nb\rc]]></r>", "\r\n<r/>\r\n",
        // what is skipped around and inside
        "<?xml version=\"1.0\"?><r/>", "\xEF\xBB\xBF<r>bom</r>", "<r><?pi x?>t</r>", "<!-- c --><r/><!-- d -->",
        "text <r/> more", "<r/><s/>", "<r/></s>", "<!DOCTYPE r><r/>",
        "<!DOCTYPE r [<!ENTITY e \"v\"> <!ELEMENT r ANY> <!-- > --> <?p > ?> <![IGNORE[ ]]> ]><r>&e;</r>",
        "<!DOCTYPE r SYSTEM \"a>b\" [ <!ATTLIST r a CDATA 'x>'> ]><r a=\"&e;\"/>",
        // refused
        "", "   ", "<r>", "<r></s>", "<r><c></r></c>", "</r>", "<r a/>", "<r a=1/>", "<r a=\"1\"b=\"2\"/>",
        "<r a=\"1/>", "<1/>", "< r/>", "<r/ >", "<r></r", "<r><!-- x</r>", "<r><![CDATA[x</r>", "<r><!x></r>",
        "<r><!DOCTYPE r></r>", "<!DOCTYPE r [<!ENTITY e 'v>]><r/>", "<? x?><r/>", "<r><?x</r>", "<r>x<", "<r/><",
        "<!-x--><r/>", "<![CDATA[x]]><r/>", "<!DOCTYPE r [<![ x ]><r/>"};
    // The group comments in the table aren't checked: a text passes when both readers refuse it or
    // both give equal trees.
    for (const char* text : cases) ExpectSameAsReference(text);
}

// Documents put together from the pieces above at random, then a few of
// them damaged by one dropped or inserted character.
std::string RandomDocument(std::mt19937& random, int depth) {
    auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    };
    static const std::vector<std::string> tags = {"a", "bc", "_x", "n:s", "d-1.2", "\xC3\xA9"};
    // No piece holds a quote character, so whichever quote is drawn below can't be closed early by
    // the value.
    static const std::vector<std::string> valuePieces = {"v",     " ",    "\t",    "\r",       "\n",   "\r\n",
                                                         "&amp;", "&lt;", "&#65;", "&#x4e2d;", "&#0;", "&bad;",
                                                         "&#;",   "&",    "<",     ">"};
    static const std::vector<std::string> textPieces = {
        "t",   " ", "\r\n", "\r", "&gt;", "&#x41;", "&#0;", "&q", "<!-- c -->", "<?p d?>", "<![CDATA[ c\r\n]]>",
        "]]>", ">"};
    const std::string tag = pick(tags);
    std::string out = "<" + tag;
    const int attributes = std::uniform_int_distribution<int>(0, 3)(random);
    for (int i = 0; i < attributes; ++i) {
        const char quote = random() % 2 ? '"' : '\'';
        out += " " + pick(tags) + (random() % 4 ? "=" : " = ") + quote;
        for (int p = std::uniform_int_distribution<int>(0, 4)(random); p > 0; --p) out += pick(valuePieces);
        out += quote;
    }
    // Depth runs from 0 at the root, and depth 4 always ends here, so a document has at most five
    // levels. About one in five of the shallower elements ends early as well.
    if (depth > 3 || random() % 5 == 0) return out + (random() % 2 ? "/>" : "></" + tag + ">");
    out += ">";
    for (int c = std::uniform_int_distribution<int>(0, 4)(random); c > 0; --c) {
        if (random() % 2) out += RandomDocument(random, depth + 1);
        else out += pick(textPieces);
    }
    return out + "</" + tag + (random() % 3 ? ">" : " >");
}

TEST(XmlReaderTest, ReadsRandomAndDamagedDocumentsAsTheReferenceReaderDoes) {
    // The fixed seed lets a failing document come up again on the next run of the same build.
    std::mt19937 random(121);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = RandomDocument(random, 0);
        // By i % 3, one document in three stays whole, one loses a byte and one gains a byte. A
        // byte lost or put in may split the two-byte é.
        if (i % 3 == 1) {
            const size_t at = random() % text.size();
            text.erase(at, 1);
        } else if (i % 3 == 2) {
            const char inserted[] = {'<', '>', '/', '"', '\'', '=', '&', '!', '?', '-', ']', ' ', 'x'};
            text.insert(random() % (text.size() + 1), 1, inserted[random() % sizeof(inserted)]);
        }
        ExpectSameAsReference(text);
        if (HasFailure()) return;
        // Both readers agreed by this point, so counting the reference's result counts ours as
        // well. The floor below shows that the comparison wasn't mostly of refusals.
        accepted += Reference(text).has_value();
    }
    // The damaged third are mostly refused; the rest must be read.
    EXPECT_GT(accepted, 1500);
}

TEST(XmlReaderTest, ReadsTheSampleContentAsTheReferenceReaderDoes) {
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TOLVANE_SAMPLE_CONTENT_DIR)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        const std::optional<Tree> ours = Ours(text.str());
        // Without this, a file that both readers refuse would pass as agreement.
        ASSERT_TRUE(ours.has_value());
        ExpectSameAsReference(text.str());
        // A real settings file costs a few times its text.
        PeakHeap heap;
        { const XmlDocument document = ParseXml(text.str()); }
        if (PeakHeap::Available()) {
            EXPECT_LE(heap.Peak(), 8 * text.str().size() + 4096);
        }
        ++files;
    }
    // Keeps the test from passing on an empty or nearly empty directory.
    EXPECT_GE(files, 10u);
}

TEST(XmlReaderTest, RefusesElementsNestedPastTheCap) {
    auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "<a>";
        for (int i = 0; i < levels; ++i) text += "</a>";
        return text;
    };
    // The root counts as a level: 257 nested elements are read, and one more is refused.
    EXPECT_NO_THROW(ParseXml(nested(257)));
    EXPECT_THROW(ParseXml(nested(258)), XmlParseError);
}

TEST(XmlReaderTest, ElementsOutliveTheMovedDocumentAndAnEmptyDocumentHasAnEmptyRoot) {
    XmlDocument kept;
    EXPECT_EQ(kept.Root().Tag(), "");
    EXPECT_TRUE(kept.Root().Children().empty());
    EXPECT_FALSE(kept.Root().Attribute("a").has_value());
    XmlDocument parsed = ParseXml("<r><c a=\"1\">x&amp;<d/>y</c><c a=\"2\"/></r>");
    // Taken before the move and read after it, so an element must not depend on the address of the
    // XmlDocument it came from.
    const XmlElement first = parsed.Root().Children()[0];
    kept = std::move(parsed);
    EXPECT_EQ(first.Attribute("a"), "1");
    EXPECT_EQ(first.Text(), "x&y");
    ASSERT_EQ(kept.Root().Children().size(), 2u);
    EXPECT_EQ(kept.Root().Children()[1].Attribute("a"), "2");
}

// Every document, however small its elements, within 16 times its text
// beyond a small fixed floor, while it is read and while it is kept.
TEST(XmlReaderTest, PeakMemoryStaysWithinSixteenTimesTheText) {
    auto repeated = [](std::string_view head, std::string_view piece, size_t count, std::string_view tail) {
        std::string text(head);
        for (size_t i = 0; i < count; ++i) text += piece;
        return text + std::string(tail);
    };
    // Each text repeats one tiny piece, since small elements, attributes and text runs have the
    // least text to set against their bookkeeping. The first is 3 + 200000 * 4 + 4 = 800007 bytes
    // long.
    const std::string cases[] = {
        repeated("<r>", "<a/>", 200000, "</r>"),       repeated("<r>", "<a b=\"\"/>", 100000, "</r>"),
        repeated("<r", " b=\"\"", 150000, "/>"),       repeated("<r>", "x<a/>", 150000, "</r>"),
        repeated("<r>", "x<!---->", 100000, "</r>"),   repeated("<r>", "<a>&amp;</a>", 80000, "</r>"),
        repeated("<r>", "<a><b/></a>", 80000, "</r>"),
    };
    for (const std::string& text : cases) {
        PeakHeap heap;
        {
            const XmlDocument document = ParseXml(text);
            EXPECT_FALSE(document.Root().Tag().empty());
        }
        // The document is already destroyed, but the peak covers the time it was being read and
        // held. For the first text the limit is 16 * 800007 + 65536 = 12865648 bytes.
        if (PeakHeap::Available()) {
            EXPECT_LE(heap.Peak(), 16 * text.size() + (64u << 10))
                << "bytes at the peak for " << text.size() << " of " << text.substr(0, 24);
        }
    }
}

}  // namespace
}  // namespace tolvane::platform
