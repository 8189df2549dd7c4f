/*
 * Checks the readers and writers of version data: binary main and server version records, the
 * key=value local version file, and the launcher's version texts. Binary cases build their bytes
 * with the stream class and feed them to a resource directly or through its manager. Text cases go
 * through real files in the fixture's folder or pass the text straight in. Much of the parsed data
 * lands in static fields or a singleton, so the tests depend on starting from defaults, and bad
 * input is also judged by what it leaves unchanged.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "resources/LauncherCfg.h"
#include "resources/LauncherVersion.h"
#include "resources/LocalFiles.h"
#include "resources/LocalVersionFile.h"
#include "resources/MainVersionResource.h"
#include "resources/VersionResource.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

class VersionFilesTest : public ResourceTest {
protected:
    // Binary mode keeps line ends as they are on disk, so comparisons are exact. A missing file
    // gives the same empty string as an empty one, so existence needs its own check.
    std::string FileText(const std::string& name) {
        std::ifstream in(m_dir / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a reader opens the file.
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
};

const std::vector<std::string> kPackNames{"csv.kestra",  "ini.kestra",     "quest.kestra",
                                          "xml.kestra",  "res.kestra",     "luainfo.kestra",
                                          "ulua.kestra", "filecfg.kestra", "utilitesextend.kestra"};

// Builds a record in the order the reader takes it: three integers, then the entries as strings.
// The reader wants nine entries, so a test for a good record must supply at least that many.
std::vector<uint8_t> MainVersionBytes(int32_t main, int32_t patch, int32_t ext,
                                      const std::vector<std::string>& entries) {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    stream.WriteInt(main);
    stream.WriteInt(patch);
    stream.WriteInt(ext);
    for (const auto& e : entries) stream.WriteString(e);
    return memory.ToArray();
}

// The resource dies on return, but the parsed values stay readable because they are static members
// of its class.
bool ParseMainVersion(std::vector<uint8_t> bytes) {
    MainVersionResource res(MakeEntry(1, "mainversion", eRT_MainVersionInfo));
    res.ReadSetFetchedBytes(std::move(bytes));
    return res.LoadResourceWhenDownloaded();
}

TEST_F(VersionFilesTest, PackMainVersionMapsAllNineConfigurationFiles) {
    std::vector<std::string> entries;
    for (const auto& name : kPackNames) entries.push_back(name + ":config/v3/" + name);
    // A tenth entry. It is dropped for its position, not its name: other tests show unfamiliar
    // names being stored when they are among the first nine.
    entries.push_back("ignored.kestra:after/the/ninth");
    ASSERT_TRUE(ParseMainVersion(MainVersionBytes(3, 7, 2, entries)));

    EXPECT_EQ(MainVersionResource::GetPackMainVersion(), 3);
    EXPECT_EQ(MainVersionResource::GetPackPatchVersion(), 7);
    EXPECT_EQ(MainVersionResource::GetUtilitesPackPatchVersion(), 2);
    for (const auto& name : kPackNames) EXPECT_EQ(MainVersionResource::GetCfgFakeURL(name), "config/v3/" + name);

    CapturedLog log;
    EXPECT_EQ(MainVersionResource::GetCfgFakeURL("ignored.kestra"), "");
    EXPECT_TRUE(log.Contains("ignored.kestra not find fake path"));
}

TEST_F(VersionFilesTest, EntriesWithoutExactlyOneColonAreRejected) {
    // The first entry is refused because the colon of its URL scheme is a second one; the other
    // two contain none.
    std::vector<std::string> entries{"csv.kestra:http://cdn.example/csv.kestra", "", "no-colon"};
    entries.push_back("xml.kestra:config/xml.kestra");
    entries.push_back("xml.kestra:config/second.kestra");  // the first path stays
    while (entries.size() < 9) entries.push_back("x" + std::to_string(entries.size()) + ":p");
    CapturedLog log;
    ASSERT_TRUE(ParseMainVersion(MainVersionBytes(3, 7, 2, entries)));
    EXPECT_TRUE(log.Contains("ParseCfgFakeURL error csv.kestra:http://cdn.example/csv.kestra"));
    // Three errors for the three malformed entries. The repeated xml.kestra is ignored without an
    // error.
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 3u);
    EXPECT_EQ(MainVersionResource::GetCfgFakeURL("xml.kestra"), "config/xml.kestra");
    // Nine entries less three malformed and one duplicate leave five: xml.kestra and the fillers
    // x5 to x8.
    EXPECT_EQ(MainVersionResource::g_CfgFakePair.Count(), 5);
}

TEST_F(VersionFilesTest, ShortOrMissingMainVersionDataFails) {
    EXPECT_FALSE(ParseMainVersion({}));
    // Five bytes hold one whole integer and the first byte of the next. The main version still
    // reads -1 afterwards, so the part before the cut is not kept.
    EXPECT_FALSE(ParseMainVersion({3, 0, 0, 0, 7}));
    EXPECT_EQ(MainVersionResource::GetPackMainVersion(), -1);
}

TEST_F(VersionFilesTest, ServerVersionsAreReadInOrder) {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    for (int32_t v : {41, 12, 3, 8, 2}) stream.WriteInt(v);
    stream.WriteString("android-core");
    // A null string still takes its place in the record and is read back as an empty one.
    stream.WriteString(nullptr);
    VersionResource res(MakeEntry(1, "versions", eRT_VersionInfo));
    EXPECT_EQ(VersionResource::m_iCsvVersion, -1);
    res.ReadSetFetchedBytes(memory.ToArray());
    ASSERT_TRUE(res.LoadResourceWhenDownloaded());
    EXPECT_EQ(VersionResource::m_iCsvVersion, 41);
    EXPECT_EQ(VersionResource::m_iResVersion, 12);
    EXPECT_EQ(VersionResource::m_iMainVersion, 3);
    EXPECT_EQ(VersionResource::m_iPatchVersion, 8);
    EXPECT_EQ(VersionResource::m_iUtilitesPatchVersion, 2);
    EXPECT_EQ(VersionResource::m_strComCoreAndroid, "android-core");
    EXPECT_EQ(VersionResource::m_strComCoreIOS, "");
}

TEST_F(VersionFilesTest, ServerVersionFileThroughItsManagerFailsWhenCutShort) {
    auto manager = std::make_shared<VersionResourceManager>();
    std::vector<std::string> states;
    manager->LoadResource(MakeEntry(1, "versions", eRT_VersionInfo),
                          [&](Resource& r) { states.push_back(ResourceStateName(r.GetResState())); });
    // This manager is not registered with the factory, so the test updates it directly: once to
    // hand the request over, once to deliver the result.
    manager->Update(0, 0);
    // Six bytes are one integer and half of the second, so the read runs out in the middle of a
    // value.
    fetcher->Complete({1, 0, 0, 0, 2, 0});
    manager->Update(0, 0);
    EXPECT_EQ(states, std::vector<std::string>{"eRS_Failed"});
}

TEST_F(VersionFilesTest, MissingLocalVersionFileIsCreatedAndReadsDefaults) {
    LocalVersionFile versions;
    versions.Read();
    EXPECT_TRUE(std::filesystem::exists(m_dir / "MainVersion.txt"));
    EXPECT_EQ(FileText("MainVersion.txt"), "");
    EXPECT_EQ(versions.m_nLocalMainVersion, 0);
    EXPECT_EQ(versions.m_nLocalPatchVersion, 0);
    EXPECT_EQ(versions.m_nLocalUtilitesPatchVersion, 0);
    // The flag's default is 1 while the version numbers default to 0, so an absent file reads as a
    // finished patch.
    EXPECT_EQ(versions.m_bPatchFinished, 1);
}

TEST_F(VersionFilesTest, ANonNumericValueStopsTheReadingKeepingWhatCameBefore) {
    // The reading ends at x7. The two valid lines after it are never reached, so their fields keep
    // the defaults 0 and 1, and one error is logged.
    WriteFile("MainVersion.txt", "MainVersion=4\nPatchVersion=x7\nUtilitesPatchVersion=3\nPatchFinished=0\n");
    CapturedLog log;
    LocalVersionFile versions;
    versions.Read();
    EXPECT_EQ(versions.m_nLocalMainVersion, 4);
    EXPECT_EQ(versions.m_nLocalPatchVersion, 0);
    EXPECT_EQ(versions.m_nLocalUtilitesPatchVersion, 0);
    EXPECT_EQ(versions.m_bPatchFinished, 1);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
}

TEST_F(VersionFilesTest, LocalVersionLinesAreTrimmedCaseFreeAndBadLinesSkipped) {
    // Only the line without an equals sign and the one with two are errors, hence two log entries.
    // The blank line and the unknown key pass silently, and zz is never taken as a number. Unlike
    // a bad number, a malformed line costs only itself, so patchfinished is still read.
    WriteFile("MainVersion.txt",
              " mainversion = 5\r\n\r\nbroken line\nPatchVersion=1=2\nunknown=zz\npatchfinished=0\n");
    CapturedLog log;
    LocalVersionFile versions;
    versions.Read();
    EXPECT_EQ(versions.m_nLocalMainVersion, 5);
    EXPECT_EQ(versions.m_bPatchFinished, 0);
    const std::string path = (m_dir / "MainVersion.txt").string();
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{path + " read error", path + " read error"}));
}

TEST_F(VersionFilesTest, LocalVersionFileIsWrittenWithItsFourKeys) {
    // The old content is longer than the new, so a write that did not truncate the file would
    // leave a tail behind and fail the comparison.
    WriteFile("MainVersion.txt", "MainVersion=1\nsomething old and longer than the new content\n");
    LocalVersionFile versions;
    versions.m_nLocalMainVersion = 3;
    versions.m_nLocalPatchVersion = 12;
    versions.m_nLocalUtilitesPatchVersion = 2;
    versions.m_bPatchFinished = 0;
    ASSERT_TRUE(versions.Write());
    EXPECT_EQ(FileText("MainVersion.txt"), "MainVersion=3\nPatchVersion=12\nUtilitesPatchVersion=2\nPatchFinished=0\n");

    LocalVersionFile back;
    back.Read();
    EXPECT_EQ(back.m_nLocalPatchVersion, 12);
    EXPECT_EQ(back.m_bPatchFinished, 0);
}

TEST_F(VersionFilesTest, FirstProtocolVersionListGivesHeaderAndSteps) {
    // Fields are separated by bars, with keys matched in either case and blanks around them
    // trimmed. The line without fields is skipped and does not fail the read.
    ASSERT_TRUE(
        LauncherVersion::ReadVersionFile("newver = 103 | NewResVer=7 | newshowver = 1.0.3\n"
                                         "index=1|cur=101|next=102|resver=5|showver=1.0.2|mainver=0\n"
                                         "comment line\n"
                                         "index=2 | Cur=102 | NEXT=103 | resver=6 | showver=1.0.3 | mainver=1\n"));
    const LauncherCfg& cfg = LauncherCfg::Instance();
    EXPECT_EQ(cfg.m_VersionCfg.nSVersion, 103);
    EXPECT_EQ(cfg.m_VersionCfg.nResVersion, 7);
    EXPECT_EQ(cfg.m_VersionCfg.strSShowVersion, "1.0.3");
    ASSERT_EQ(cfg.m_VersionList.vecVersionData.size(), 2u);
    EXPECT_EQ(cfg.m_VersionList.vecVersionData[1].nOldVer, 102);
    EXPECT_TRUE(cfg.m_VersionList.vecVersionData[1].bMainVer);
    // 103 is the starting version of neither step, and the result 2 equals the number of steps, so
    // no step is left to take.
    EXPECT_EQ(cfg.m_VersionList.GetCurVerIndex(103), 2);

    CapturedLog log;
    // A value that is not a number fails the whole read, unlike the plain comment line above.
    EXPECT_FALSE(LauncherVersion::ReadVersionFile("index=x|next=1\n"));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
}

TEST_F(VersionFilesTest, FirstProtocolLocalVersionIsSavedAndReadBack) {
    EXPECT_FALSE(LauncherLocalVersion::ReadVersionFile());
    LauncherLocalVersion res(MakeEntry(1, "localversion", eRT_launch_localversion));
    const std::string text = "Version = 102\nshowversion=1.0.2\nresversion=9\n";
    // Differs on purpose from the 9 in the text: the saved file must show 4, which proves that the
    // resource version is written from the configuration.
    LauncherCfg::Instance().m_VersionCfg.nResVersion = 4;
    // Setting the bytes is enough to parse them and save the file; no separate load step is
    // called.
    res.ReadSetFetchedBytes({text.begin(), text.end()});
    EXPECT_EQ(FileText("localversion.txt"), "version=102\nshowversion=1.0.2\nresversion=4\n");

    // Clears the values held in memory, so what is checked next can only come from the file.
    LauncherCfg::ResetInstance();
    EXPECT_TRUE(LauncherLocalVersion::ReadVersionFile());
    EXPECT_EQ(LauncherCfg::Instance().m_VersionCfg.nCVersion, 102);
    EXPECT_EQ(LauncherCfg::Instance().m_VersionCfg.strCShowVersion, "1.0.2");
    EXPECT_EQ(LauncherCfg::Instance().m_VersionCfg.nResVersion, 0) << "the reader ignores the third line";
}

}  // namespace
}  // namespace tolvane::test
