/*
 * Checks how launcher settings text is parsed into the shared LauncherCfg singleton, how a fetched
 * copy is saved and read back, and how much heap two line readers may use. Tests feed text to
 * LauncherINI and then look at the singleton through Settings(). The last test takes the same kind
 * of measurement for the downloaded-file record, whose file is written to disk first.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "resources/DownLoadFileList.h"
#include "resources/LauncherCfg.h"
#include "resources/LauncherINI.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

using LauncherSettingsTest = ResourceTest;

// Looks the singleton up again on each call, so reads made after ResetInstance see the new object.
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
    // Here "yes" is not accepted as an integer: title, read before it, stays, and platname, which
    // comes after it, is not reached.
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
    // The text opens with a UTF-8 byte order mark, which has to be skipped or the first key would
    // not match title.
    const std::string text = "\xEF\xBB\xBFtitle=packed\nverlogurl=http://v\n";
    res.ReadSetFetchedBytes({text.begin(), text.end()});
    EXPECT_EQ(Settings().strTitleName, "packed");
    EXPECT_FALSE(res.m_byte.empty());

    // Drops the settings held in memory, so the values below can come from the saved file alone.
    LauncherCfg::ResetInstance();
    EXPECT_TRUE(LauncherINI::ReadLauncherINI());
    EXPECT_EQ(Settings().strTitleName, "packed");
    EXPECT_EQ(Settings().strVerLogURL, "http://v");
}

TEST_F(LauncherSettingsTest, LinesAreReadInPlaceWithinTheirBudget) {
    // A megabyte of empty lines, and one line of a megabyte of "=": the
    // reader holds no list of lines or of parts.
    const std::string texts[] = {std::string(1u << 20, '\n'), "title" + std::string(1u << 20, '=') + "\n"};
    for (const std::string& text : texts) {
        PeakHeap heap;
        EXPECT_TRUE(LauncherINI::ReadLauncherINI(text));
        if (PeakHeap::Available()) {
            EXPECT_LT(heap.Peak(), text.size() + (64u << 10)) << "bytes at the peak for " << text.size();
        }
    }
    // In the second text the value is what stands between the first and second "=", which is
    // empty.
    EXPECT_EQ(Settings().strTitleName, "");
}

TEST_F(LauncherSettingsTest, TheDownloadedFileRecordStaysWithinSixteenTimesItsFile) {
    std::string text;
    // These names make 488,890 bytes, so the limit below is 16 * 488,890 + 1,048,576 = 8,870,816
    // bytes.
    for (int i = 0; i < 50000; ++i) text += "mdl_" + std::to_string(i) + "\n";
    {
        std::ofstream out(m_dir / "downloadfilelist.txt", std::ios::binary);
        out << text;
    }
    DownLoadFileList::ResetInstance();
    PeakHeap heap;
    auto& record = DownLoadFileList::Instance();
    ASSERT_TRUE(record.ReadFileList());
    if (PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), 16 * text.size() + (1u << 20)) << "bytes at the peak for " << text.size();
    }
    EXPECT_EQ(record.Count(), 50000);
}

}  // namespace
}  // namespace tolvane::test
