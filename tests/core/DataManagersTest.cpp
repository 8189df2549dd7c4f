/*
 * Exercises the registries that build settings wrappers on demand, the wrappers' ways of loading
 * bytes and files, and the XML reader. Small recording subclasses take the place of real wrappers:
 * a Load call passes the content on to an overridden hook, the hook stores it, and the test
 * compares what was stored. The manager tests work on process-wide singletons and a process-wide
 * loose-resource switch, so what one statement registers or sets still holds for the statements
 * after it. Errors are checked through a log capture that is created before the calls expected to
 * log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GlobleConfig.h"
#include "core/IniManager.h"
#include "core/QuestManager.h"
#include "core/XML.h"
#include "core/XMLManager.h"
#include "testsupport/Bytes.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

using platform::LogLevel;

// Keeps the lines exactly as the reader yields them, so a test can see that line ends and a
// leading byte order mark are gone.
class LineIni : public IniWrapper {
public:
    void ParseIni(TextReader& reader, TextEncoding) override {
        while (auto line = reader.ReadLine()) lines.push_back(*line);
    }
    std::vector<std::string> lines;
};

// Text and raw bytes go to separate maps under the quest ID, so a test can tell which of the two
// hooks a load reached.
class RecordingQuest : public QuestWrapper {
public:
    void ParseQuest(TextReader& reader, int32_t nQuestID, TextEncoding) override {
        parsed[nQuestID] = reader.ReadToEnd();
    }
    void SetQuestRawByte(int32_t iQuestID, std::span<const uint8_t> uData) override {
        raw[iQuestID] = std::string(uData.begin(), uData.end());
    }
    std::map<int32_t, std::string> parsed, raw;
};

// No factory makes this type, so asking for it always meets an object of another class.
class QuestSubclassNeverMade : public QuestWrapper {};

// A vector rather than a map, so that both the order of the loads and a repeated name would show.
class RecordingXml : public XMLWrapper {
public:
    void AddFile(const std::string& strName, const std::string& strInfo) override {
        // Throws before the entry is stored, so a failed load leaves no trace in files.
        if (strInfo == "throw") throw std::runtime_error("bad settings file");
        files.emplace_back(strName, strInfo);
    }
    std::vector<std::pair<std::string, std::string>> files;
};

class DataManagers : public test::ProcessStateTest {
protected:
    // The temporary stream is destroyed at the end of its statement, so the text is on disk before
    // the path is returned. Binary mode keeps the bytes as given.
    std::string Write(const char* name, std::string_view text) {
        const auto path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    test::TempFolder m_folder{"tolvane_data"};
    // Refers into m_folder and therefore has to be declared after it, as members are initialised
    // in declaration order.
    const std::filesystem::path& m_dir = m_folder.Path();
};

TEST_F(DataManagers, IniAndQuestRegistriesAnswerNullWithoutFactories) {
    EXPECT_EQ(IniManager::GetInstance().GetOrCreateGetIni(1), nullptr);
    EXPECT_EQ(QuestManager::GetInstance().GetOrCreateGetQuest(1), nullptr);
    EXPECT_EQ(IniManager::GetInstance().GetIniNames(), nullptr);
    EXPECT_TRUE(IniManager::GetInstance().IsAutoUpdate());

    GlobleConfig::SetLoadRawResource(true);
    auto& quests = QuestManager::GetInstance();
    test::CapturedLog log;
    quests.AddCreateQuest(
        3, [] { return std::make_unique<RecordingQuest>(); }, "quest/a");
    // The same ID again: the second factory is refused with an error naming its path, and the
    // first stays in force, which is why the object made below is a RecordingQuest.
    quests.AddCreateQuest(
        3, [] { return std::make_unique<QuestWrapper>(); }, "quest/b");
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"quest/b重复注册"});
    QuestWrapper* made = quests.GetOrCreateGetQuest(3);
    EXPECT_NE(dynamic_cast<RecordingQuest*>(made), nullptr);
    EXPECT_EQ(quests.GetQuest<RecordingQuest>(3), made);
    // A wrong type is an error, not a null answer: the quest exists by now, but it can't be cast
    // to the requested class.
    EXPECT_THROW(quests.GetQuest<QuestSubclassNeverMade>(3), std::bad_cast);

    auto& inis = IniManager::GetInstance();
    inis.AddCreateIni(
        1, [] { return std::make_unique<LineIni>(); }, "a.ini");
    // Registering builds nothing. GetIni only looks up, so it answers null until GetOrCreateGetIni
    // has run the factory, and null again once RemoveIni has dropped the object.
    EXPECT_EQ(inis.GetIni<LineIni>(1), nullptr);
    EXPECT_NE(inis.GetOrCreateGetIni(1), nullptr);
    EXPECT_EQ(*inis.GetIniNameByType(1), "a.ini");
    inis.RemoveIni(1);
    EXPECT_EQ(inis.GetIni<LineIni>(1), nullptr);
}

TEST_F(DataManagers, WrappersLoadBytesAndFiles) {
    LineIni ini;
    // The data starts with a UTF-8 byte order mark while the caller names another encoding. The
    // mark wins, and it does not end up in the first line.
    ini.Load(test::BytesOf("\xEF\xBB\xBF[a]\r\nk=v"), TextEncoding::Unicode);
    EXPECT_EQ(ini.lines, (std::vector<std::string>{"[a]", "k=v"}));

    test::CapturedLog log;
    LineIni missingIni;
    missingIni.Load((m_dir / "none.ini").string(), TextEncoding::UTF8);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);  // the opening error, caught
    log.Clear();

    RecordingQuest quest;
    // Loading from bytes reaches the raw hook, while loading from a path, as for quest 5, decodes
    // the file and reaches the parse hook.
    quest.Load(test::BytesOf("raw"), 4, TextEncoding::UTF8);
    EXPECT_EQ(quest.raw[4], "raw");
    quest.Load(Write("q.txt", "text"), 5, TextEncoding::UTF8);
    EXPECT_EQ(quest.parsed[5], "text");
    quest.Load((m_dir / "none.txt").string(), 6, TextEncoding::UTF8);
    // The way to have bytes parsed as text instead of kept raw. The comparison below also shows
    // that quest 6, whose file is missing, never reached the parse hook.
    quest.ParseQuestFromBytes(test::BytesOf("bytes"), 7, TextEncoding::UTF8);
    EXPECT_EQ(quest.parsed, (std::map<int32_t, std::string>{{5, "text"}, {7, "bytes"}}));

    RecordingXml xml;
    xml.Load(Write("a.xml", "<a/>"), "a.xml", TextEncoding::UTF8);
    xml.Load((m_dir / "none.xml").string(), "none.xml", TextEncoding::UTF8);
    EXPECT_TRUE(log.Texts().empty());  // a missing XML or quest file is skipped silently
    // An exception from the hook is caught and logged when loading from a path, but passes through
    // to the caller when loading from bytes.
    xml.Load(Write("b.xml", "throw"), "b.xml", TextEncoding::UTF8);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"bad settings file"});
    EXPECT_THROW(xml.Load(test::BytesOf("throw"), "c.xml", TextEncoding::UTF8), std::runtime_error);
    // The length is given because the text holds zero bytes: a two-byte mark plus four UTF-16
    // units of two bytes make 10. As with the ini, the mark overrides the encoding argument.
    xml.Load(test::BytesOf(std::string_view("\xFF\xFE<\0b\0/\0>\0", 10)), "d.xml", TextEncoding::UTF8);
    EXPECT_EQ(xml.files, (std::vector<std::pair<std::string, std::string>>{{"a.xml", "<a/>"}, {"d.xml", "<b/>"}}));
}

TEST_F(DataManagers, XmlManagerRecordsLooseNamesAndHandsOutTheOneObject) {
    auto& mgr = XMLManager::GetInstance();
    mgr.AddCreateXML("a.xml");
    EXPECT_EQ(mgr.GetXMLNames().Count(), 0);  // not loose: nothing recorded
    EXPECT_EQ(mgr.GetOrCreateGetXML("a.xml"), nullptr);

    GlobleConfig::SetLoadRawResource(true);
    test::CapturedLog log;
    mgr.AddCreateXML("a.xml");
    mgr.AddCreateXML("sub/b.xml");
    // A repeated name is logged and not recorded a second time, so the count below is 2 after
    // three calls.
    mgr.AddCreateXML("a.xml");
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"a.xml重复注册"});
    EXPECT_EQ(mgr.GetXMLNames().Count(), 2);
    EXPECT_EQ(mgr.GetXMLNames().Get("sub/b.xml"), "sub/b.xml");

    auto xml = std::make_shared<RecordingXml>();
    mgr.SetXmlMgr(xml);
    // Once an object is set it is handed out for whatever name is asked, with no check against the
    // recorded names.
    EXPECT_EQ(mgr.GetOrCreateGetXML("never registered"), xml.get());
}

TEST(XML, ReadsTheElementTree) {
    const XmlDocument document = XML::Read(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- servers -->\n"
        "<root>\n"
        "  <Server id=\"1\" name=\"甲 &amp; 乙\"/>\n"
        "  <Server id=\"2\">text<![CDATA[ <raw> ]]></Server>\n"
        "</root>");
    const XmlElement root = document.Root();
    EXPECT_EQ(root.Tag(), "root");
    // Just the two Server elements count as children; the white space between them does not. The
    // assertion must stop the test here, since the lines below index into the list.
    ASSERT_EQ(root.Children().size(), 2u);
    ASSERT_TRUE(root.Children()[0].Attribute("name").has_value());
    EXPECT_EQ(*root.Children()[0].Attribute("name"), "甲 & 乙");
    EXPECT_FALSE(root.Children()[0].Attribute("missing").has_value());
    EXPECT_EQ(*root.Children()[1].Attribute("id"), "2");
    // Character data and CDATA are joined in document order: "text" followed by " <raw> ", with
    // the blanks and angle brackets kept.
    EXPECT_EQ(root.Children()[1].Text(), "text <raw> ");
}

TEST(XML, RefusesBadTextAndExpandsNoDeclaredEntities) {
    for (const char* bad : {"", "<a>", "<a></b>", "text", "<a x=1/>"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(XML::Read(bad), XmlParseError);
    }
    // Well formed, but 5000 levels deep: the reader limits nesting and reports the excess as a
    // parse error.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    for (int i = 0; i < 5000; ++i) deep += "</a>";
    EXPECT_THROW(XML::Read(deep), XmlParseError);

    // A document type with its own entities is skipped, never expanded.
    const XmlDocument entities = XML::Read(
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">"
        "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
        "<r v=\"&b;\">&ext;</r>");
    // Expanded, b would be four times ten letters, 40 characters; the reference stays as its own
    // three. The external entity is likewise left as text, so no file content shows up.
    EXPECT_EQ(*entities.Root().Attribute("v"), "&b;");
    EXPECT_EQ(entities.Root().Text(), "&ext;");
}

}  // namespace
}  // namespace tolvane
