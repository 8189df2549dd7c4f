#include <fstream>
#include <sstream>
#include <string>

#include "resources/LauncherCfg.h"
#include "resources/LauncherINI.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

using LauncherSettingsTest = ResourceTest;

const Launcher_Config& Settings() { return LauncherCfg::Instance().m_LauncherINI; }

TEST_F(LauncherSettingsTest, KeysIgnoreCaseAndKeysAndValuesAreTrimmed) {
    ASSERT_TRUE(LauncherINI::ReadLauncherINI(
        " TITLE = x\r\n\r\nPropjectName=tolvane\nresurl= http://cdn/res?a=1 \nunknown=1\nno separator\n"
        "linetype= 3\npublisher=2\ncloserecharge=0\nCloseCenShop=1\nbrowser=b1\nbrowser=b2\n"));
    EXPECT_EQ(Settings().strTitleName, "x");
    EXPECT_EQ(Settings().strPropjectName, "tolvane");
    EXPECT_EQ(Settings().strResURL, "http://cdn/res?a") << "text after a second '=' is dropped";
    EXPECT_EQ(Settings().nLineType, 3);
    EXPECT_TRUE(Settings().bPublisher);
    EXPECT_FALSE(Settings().bCloseRecharge);
    EXPECT_TRUE(Settings().bCloseCenShop);
    EXPECT_EQ(Settings().strBrowserURL, "b2") << "a later line overwrites";
}

TEST_F(LauncherSettingsTest, ABadIntegerEndsTheParseKeepingEarlierFields) {
    CapturedLog log;
    EXPECT_FALSE(LauncherINI::ReadLauncherINI("title=t\npublisher=yes\nplatname=never\n"));
    EXPECT_EQ(Settings().strTitleName, "t");
    EXPECT_EQ(Settings().strPlatName, "");
    EXPECT_FALSE(Settings().bPublisher);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
}

TEST_F(LauncherSettingsTest, SavedSettingsAreReadFromLocalStorage) {
    CapturedLog log;
    EXPECT_FALSE(LauncherINI::ReadLauncherINI());
    EXPECT_TRUE(log.Texts().empty()) << "a missing file is not an error";

    LauncherINI res(MakeEntry(1, "launcher", eRT_launch_ini));
    const std::string text = "\xEF\xBB\xBFtitle=packed\nverlogurl=http://v\n";
    res.ReadSetFetchedBytes({text.begin(), text.end()});
    EXPECT_EQ(Settings().strTitleName, "packed");
    EXPECT_FALSE(res.m_byte.empty());

    LauncherCfg::ResetInstance();
    EXPECT_TRUE(LauncherINI::ReadLauncherINI());
    EXPECT_EQ(Settings().strTitleName, "packed");
    EXPECT_EQ(Settings().strVerLogURL, "http://v");
}

}  // namespace
}  // namespace tolvane::test
