/*
 * Drives the store that keeps the text of each XML file under a normalised name, and the
 * registration step that makes this store receive loaded files. The GameXMLMgrTest cases put texts
 * in directly, look them up and let InitAllXml use them up. The LocalScanTest cases build a folder
 * tree in a temporary directory, point the application data path at it and read back the names
 * that reach XMLManager. Both sides work on process-wide instances, so the fixtures derive from a
 * process-state fixture and LocalScanTest puts the data path back itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "core/XMLManager.h"
#include "platform/Storage.h"
#include "settings/AllXmlDefines.h"
#include "settings/GameXMLMgr.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

using platform::LogLevel;

class GameXMLMgrTest : public test::ProcessStateTest {};

TEST_F(GameXMLMgrTest, NamesAreNormalisedAndTheFirstTextOfANameWins) {
    auto& mgr = GameXMLMgr::Instance();
    mgr.AddFile("COMMON.XML", "first");
    // Both spellings reduce to common.xml, so this call meets an existing name and must leave the
    // text "first" in place.
    mgr.AddFile("common.xml", "second");
    mgr.AddFile("Config\\Sub\\Hero.XML", "hero");
    mgr.AddFile("", "nameless");

    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"common.xml", "first"}, Case{"COMMON.XML", "first"}, Case{"CoMmOn.XmL", "first"},
                          Case{"config/sub/hero.xml", "hero"}, Case{"CONFIG\\SUB\\HERO.xml", "hero"}}) {
        const std::string* text = mgr.GetFileEx(c.name);
        // Stops the test on a null result, because the next check dereferences the pointer.
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
    // Four AddFile calls leave two entries: the second common.xml is a duplicate and the empty
    // name is not stored.
    EXPECT_EQ(mgr.Files().size(), 2u);
}

TEST_F(GameXMLMgrTest, OnlyTheLoggingLookupReportsAMissingFile) {
    auto& mgr = GameXMLMgr::Instance();
    test::CapturedLog log;
    EXPECT_EQ(mgr.GetFile("Missing.XML"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(mgr.GetFileEx("Sub\\Missing.XML"), nullptr);
    // The message carries the normalised name, sub/missing.xml, not the spelling that was asked
    // for.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"not find file sub/missing.xml"});
}

TEST_F(GameXMLMgrTest, InitAllXmlAsksForEverySettingsFileInOrderThenDropsEveryText) {
    auto& mgr = GameXMLMgr::Instance();
    // InitAllXml does not ask for this name, so its absence afterwards shows that the whole store
    // is emptied, not just the texts that were read.
    mgr.AddFile("ResDepend.xml", "<r/>");
    {
        // The block ends this capture before the second one starts, so the last check sees only
        // the line of its own lookup.
        test::CapturedLog log;
        mgr.InitAllXml();
        std::vector<std::string> asked;
        // No settings file is stored, so each one asked for leaves a "not find file " line, and
        // the order of the lines is the order of the lookups. That prefix is 14 characters long,
        // so substr(14) leaves the bare name; other errors are passed over.
        for (const std::string& line : log.Texts(LogLevel::Error))
            if (line.rfind("not find file ", 0) == 0) asked.push_back(line.substr(14));
        EXPECT_EQ(asked, (std::vector<std::string>{"color.xml", "common.xml", "serverlist.xml", "backdownloadfile.xml",
                                                   "hero.xml", "unduechar.xml", "undueword.xml", "personal.xml",
                                                   "baijiaxing.xml"}));
    }
    test::CapturedLog log;
    EXPECT_EQ(mgr.GetFileEx("ResDepend.xml"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"not find file resdepend.xml"});
}

TEST_F(GameXMLMgrTest, RegistrationMakesItTheReceiverOfLoadedFilesUntilItIsReset) {
    AllXmlDefines::RegisteAllTables();
    XMLWrapper* receiver = XMLManager::GetInstance().GetOrCreateGetXML("any");
    ASSERT_EQ(receiver, &GameXMLMgr::Instance());
    const std::string text = "<common/>";
    // Goes through the XMLWrapper interface that XMLManager hands out. The bytes arrive as
    // "Common.xml" and are found again as common.xml, so this way in normalises names just as
    // AddFile does.
    receiver->Load(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "Common.xml",
                   TextEncoding::UTF8);
    ASSERT_NE(GameXMLMgr::Instance().GetFile("common.xml"), nullptr);
    EXPECT_EQ(*GameXMLMgr::Instance().GetFile("common.xml"), text);

    // The reset also has to withdraw the registration, or XMLManager would go on handing out the
    // old receiver.
    GameXMLMgr::ResetInstance();
    EXPECT_EQ(XMLManager::GetInstance().GetOrCreateGetXML("any"), nullptr);
}

class LocalScanTest : public GameXMLMgrTest {
protected:
    void SetUp() override {
        GameXMLMgrTest::SetUp();
        // Must be read before the next line replaces it, since TearDown restores this value.
        m_saved = platform::GetApplicationDataPath();
        platform::SetApplicationDataPath(m_dir.Path());
        // Raw mode is what makes RegisteAllTables scan the disk; PackedModeRegistersNoLocalFile
        // switches it off again to see the other case.
        GlobleConfig::SetLoadRawResource(true);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the data path no longer points into
        // the temporary folder when m_dir goes away.
        platform::SetApplicationDataPath(m_saved);
        GameXMLMgrTest::TearDown();
    }
    void Touch(const std::string& relative) {
        const std::filesystem::path path = m_dir.Path() / relative;
        // An output stream does not create missing folders, so the parents have to exist first.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "<r/>";
    }
    // Keeps the order in which XMLManager lists the names, so the tests can compare order as well
    // as content.
    std::vector<std::string> Registered() const {
        std::vector<std::string> names;
        for (const auto& entry : XMLManager::GetInstance().GetXMLNames()) names.push_back(entry.Key);
        return names;
    }

    test::TempFolder m_dir{"settings-scan"};
    std::filesystem::path m_saved;
};

// Two of the nine files register. a.xml.bak has the wrong ending, UPPER.XML fails because the
// suffix is compared with case, and a.xml.xml is left out although Scene-1.monstercfg.xml passes.
// Files under .svn and old.svn are skipped, and Personal.xml and secret.xml lie outside
// Config/config.
TEST_F(LocalScanTest, TakesFilesEndingInTheSuffixBelowTheRootSubfoldersFirst) {
    Touch("Config/config/common.xml");
    Touch("Config/config/a.xml.bak");
    Touch("Config/config/a.xml.xml");
    Touch("Config/config/UPPER.XML");
    Touch("Config/config/World/Scene-1/Scene-1.monstercfg.xml");
    Touch("Config/config/.svn/text-base.xml");
    Touch("Config/config/old.svn/x.xml");
    Touch("Config/Personal.xml");
    Touch("outside/secret.xml");
    std::error_code ec;
    // Following this link would register link/secret.xml, a file whose real place is outside the
    // root.
    std::filesystem::create_directory_symlink(m_dir.Path() / "outside", m_dir.Path() / "Config/config/link", ec);
    // Without a working link the check below would pass without testing anything, so the test
    // fails here instead.
    ASSERT_FALSE(ec);

    AllXmlDefines::RegisteAllTables();
    // Names are relative to Config/config and in lower case.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"world/scene-1/scene-1.monstercfg.xml", "common.xml"}));
}

TEST_F(LocalScanTest, ARepeatedNameIsLoggedOnceByTheXmlManager) {
    Touch("Config/config/sub/a.xml");
    AllXmlDefines::RegisteAllTables();
    test::CapturedLog log;
    // RegisteAllTables has already registered sub/a.xml; this second scan of the same folder meets
    // it again, keeps one entry and logs one line.
    AllXmlDefines::ProcessFile(m_dir.Path() / "Config/config", m_dir.Path() / "Config/config", ".xml");
    EXPECT_EQ(Registered(), std::vector<std::string>{"sub/a.xml"});
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"sub/a.xml重复注册"});
}

TEST_F(LocalScanTest, AFolderOutsideTheRootIsNotScanned) {
    Touch("outside/secret.xml");
    Touch("Config/config/a.xml");
    // The path begins with the root's own text but resolves to the sibling folder "outside", so
    // comparing the unresolved strings would let it through.
    AllXmlDefines::ProcessFile(m_dir.Path() / "Config/config/../../outside", m_dir.Path() / "Config/config", ".xml");
    EXPECT_TRUE(Registered().empty());
}

TEST_F(LocalScanTest, PackedModeRegistersNoLocalFile) {
    GlobleConfig::SetLoadRawResource(false);
    Touch("Config/config/common.xml");
    AllXmlDefines::RegisteAllTables();
    EXPECT_TRUE(Registered().empty());
    // Packed mode skips only the folder scan; the receiver is still registered, and it is returned
    // for an empty name too.
    EXPECT_EQ(XMLManager::GetInstance().GetOrCreateGetXML({}), &GameXMLMgr::Instance());
}

}  // namespace
}  // namespace tolvane
