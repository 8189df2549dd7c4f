/*
 * Runs the bundled sample XML files and a login file through InitAllXml and checks one or two
 * values in each settings class afterwards. The fixture redirects the persistent data path to a
 * temporary folder, so the login file is written there and not among real settings. The test fills
 * GameXMLMgr from the sample folder, writes the login file, starts the log capture and only then
 * calls InitAllXml, because that call reads both sources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Application.h"
#include "platform/Storage.h"
#include "settings/BaiJiaXingXML.h"
#include "settings/CColor_Configure.h"
#include "settings/Config.h"
#include "settings/GameXMLMgr.h"
#include "settings/HeroXML.h"
#include "settings/PersonalXML.h"
#include "settings/ServerListXML.h"
#include "settings/UndueCharXML.h"
#include "settings/UndueWordXML.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// The bundled sample files go through the start-up path: registered as
// loaded files, parsed by InitAllXml, followed by the login settings.
class SampleSettingsTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        test::ProcessStateTest::SetUp();
        // Saved before it is replaced, so TearDown can restore it.
        m_saved = platform::GetPersistentDataPath();
        platform::SetPersistentDataPath(m_folder.Path());
    }
    void TearDown() override {
        platform::SetPersistentDataPath(m_saved);
        test::ProcessStateTest::TearDown();
    }

    test::TempFolder m_folder{"samplesettings"};
    fs::path m_saved;
};

std::string ReadAll(const fs::path& path) {
    // Binary mode passes the bytes on unchanged, line endings included. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(SampleSettingsTest, SampleFilesLoadCleanlyAtTheEndOfStartUp) {
    const fs::path folder = fs::path(TOLVANE_SAMPLE_CONTENT_DIR) / "xml";
    // Error lines that name one of these files fail the test; errors about other settings files
    // are let through.
    const char* mine[] = {"color.xml",     "serverlist.xml", "hero.xml",      "unduechar.xml",
                          "undueword.xml", "Personal.xml",   "baijiaxing.xml"};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        GameXMLMgr::Instance().AddFile(entry.path().filename().string(), ReadAll(entry.path()));
    // The file starts with a UTF-8 byte order mark and has CRLF line ends; ServerID must still
    // read as "2", without either of them. The stream is a temporary, so the file is closed and
    // complete at the end of this statement.
    std::ofstream(m_folder.Path() / "LoginConfig.ini", std::ios::binary) << "\xEF\xBB\xBFServerID=2\r\nIsAgree=1\r\n";

    test::CapturedLog log;
    GameXMLMgr::Instance().InitAllXml();
    for (const std::string& line : log.Texts(platform::LogLevel::Error))
        for (const char* file : mine) EXPECT_EQ(line.find(file), std::string::npos) << line;
    // Stricter than the error check above: a warning about any file fails the test.
    EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty());

    EXPECT_EQ(CColor_Configure::Instance().getColorString(CC_TEXT_TITLE), "[FFCC00]");
    ServerListXML& servers = ServerListXML::Instance();
    // The count depends on which entries the client version can reach, so the message prints that
    // version.
    EXPECT_EQ(servers.GetServerCount(), 2) << "client " << platform::Application::version;
    EXPECT_EQ(servers.GetServerInfo(2)->strServerName, "本地二服");
    EXPECT_EQ(HeroXML::Instance().GetAttrCount(), 7);
    // False means that the text is refused: here by the word list, in the next line by the
    // character list.
    EXPECT_FALSE(UndueWordXML::GetInstance().CheckCharInLow("GM小王"));
    EXPECT_FALSE(UndueCharXML::GetInstance().CheckCharInLow("a|b"));
    EXPECT_TRUE(UndueCharXML::GetInstance().CheckCharInLow("李逍遥"));
    EXPECT_EQ(PersonalXML::Instance().m_lstUserAgree_Text.size(), 3u);
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetFemaleMingCount(), 4);
    EXPECT_EQ(Config::GetInstance().GetValue(Config::kServerID), "2");
    // The settings classes answered above without the texts, since they hold the parsed values
    // themselves.
    EXPECT_EQ(GameXMLMgr::Instance().GetFile("color.xml"), nullptr) << "the texts are dropped";
}

}  // namespace
}  // namespace tolvane
