/*
 * Tests the parsers behind patching: the patch file list, the version index and version log, the
 * per-pack file configuration and the record of downloaded files. Most texts go straight into
 * static read functions, whose results land in class-wide lists or in the LauncherCfg singleton
 * and are checked there. Some tests go on to the copies saved under the test's folder, and one
 * drives a resource manager through a fetch to see the state its caller receives. Limits on memory
 * and on text size are checked as well.
 */
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/XML.h"
#include "resources/AssetDependenceResource.h"
#include "resources/BackDownLoadMgr.h"
#include "resources/DownLoadFileList.h"
#include "resources/LauncherCfg.h"
#include "resources/LauncherVerList.h"
#include "resources/LauncherVerLog.h"
#include "resources/PathchFileList.h"
#include "resources/SingleFileCfg.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

class PatchListsTest : public ResourceTest {
protected:
    std::string FileText(const std::string& name) {
        std::ifstream in(m_dir / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Turns each file into path#size, as in "a#0". A null list gives no entries, so a version that
    // is not found shows up as a mismatch.
    static std::vector<std::string> Paths(const VersionFileList* list) {
        std::vector<std::string> out;
        if (list)
            for (const auto& f : list->GetFileList()) out.push_back(f.strPath + "#" + std::to_string(f.m_iFileSize));
        return out;
    }
};

TEST_F(PatchListsTest, PatchFileListGroupsFilesByVersionTriple) {
    // The first and third Patch share the triple 3, 1, 0 and are merged in document order,
    // repeated path included. A missing Size and the unreadable "x" both count as 0, and the
    // elements Other and Note are passed over.
    ASSERT_TRUE(PathchFileList::ParseFileList(R"(<?xml version="1.0"?>
<Patches>
  <Patch MainVersion="3" PatchVersion="1" UtilitesPatchVersion="0">
    <File Path="ui/ui_login.kestra" Size="2048"/>
    <File Path="models/mdl_hero.kestra"/>
    <Other Path="skipped"/>
  </Patch>
  <Patch MainVersion="3" PatchVersion="2" UtilitesPatchVersion="0"/>
  <Patch MainVersion="3" PatchVersion="1" UtilitesPatchVersion="0">
    <File Path="ui/ui_login.kestra" Size="x"/>
  </Patch>
  <Note/>
</Patches>)"));
    ASSERT_EQ(PathchFileList::GetFileDictionary().size(), 1u) << "a Patch without files adds nothing";
    EXPECT_EQ(
        Paths(PathchFileList::Find({3, 1, 0})),
        (std::vector<std::string>{"ui/ui_login.kestra#2048", "models/mdl_hero.kestra#0", "ui/ui_login.kestra#0"}));
}

TEST_F(PatchListsTest, AListOfManyVersionsKeepsItsOrderAndStaysWithinItsBudget) {
    // 10,000 versions of two files each, every version met twice.
    std::string text = "<Patches>";
    // The second pass meets versions that are already listed, so the reader has to find the right
    // group among 10,000; the expected order is that of first appearance.
    for (int pass = 0; pass < 2; ++pass) {
        for (int v = 0; v < 10000; ++v) {
            text += "<Patch MainVersion=\"1\" PatchVersion=\"" + std::to_string(v) +
                    "\" UtilitesPatchVersion=\"0\"><File Path=\"ui/ui_" + std::to_string(v) + "_" +
                    std::to_string(pass) + ".kestra\" Size=\"4096\"/></Patch>\n";
        }
    }
    text += "</Patches>";
    PeakHeap heap;
    ASSERT_TRUE(PathchFileList::ParseFileList(text));
    if (PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), 16 * text.size() + (1u << 20)) << "bytes at the peak for " << text.size();
    }
    const auto& dictionary = PathchFileList::GetFileDictionary();
    ASSERT_EQ(dictionary.size(), 10000u);
    EXPECT_EQ(dictionary[0].first, (SVersionInfo{1, 0, 0}));
    EXPECT_EQ(dictionary[9999].first, (SVersionInfo{1, 9999, 0}));
    EXPECT_EQ(Paths(PathchFileList::Find({1, 4321, 0})),
              (std::vector<std::string>{"ui/ui_4321_0.kestra#4096", "ui/ui_4321_1.kestra#4096"}));
    EXPECT_EQ(PathchFileList::Find({1, 10000, 0}), nullptr);
    PathchFileList::ClearFileDictionary();
    EXPECT_EQ(PathchFileList::Find({1, 4321, 0}), nullptr);
}

TEST_F(PatchListsTest, DownloadedXmlOverSixteenMebibytesIsRefusedUnread) {
    // Each text opens with a record the reader would keep, then pads the
    // document past the cap.
    const std::string pad(XML::kMaxTextBytes, ' ');
    // read hands the text to one parser, and kept tells whether the opening record reached that
    // parser's own store, so one loop can cover the four of them.
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const std::string&)> read;
        std::function<bool()> kept;
    };
    const Case cases[] = {
        {"patch list",
         "<P><Patch MainVersion=\"3\" PatchVersion=\"1\" UtilitesPatchVersion=\"0\"><File Path=\"a\"/></Patch>",
         [](const std::string& t) { PathchFileList::ParseFileList(t); },
         [] {
             return PathchFileList::Find({3, 1, 0}) != nullptr;
         }},
        {"ResDepend", "<ResDependence><B Path=\"res/a\"><D Path=\"res/b\"/></B>",
         [](const std::string& t) { AssetDependenceResource::LoadResDepend(t); },
         [] { return AssetDependenceResource::HasDependence("res/a"); }},
        {"filecfg", "<cfg><pack name=\"p\" Diamond=\"d.csv\"/>",
         [](const std::string& t) { SingleFileCfg::ReadFileCfg(t); },
         [] { return LauncherCfg::Instance().m_sSingleFileCfg.dicFileCfg.Count() > 0; }},
        {"backdownload", "<root><scene name=\"town\"><file path=\"a.kestra\"/></scene>",
         [](const std::string& t) { BackDownLoadMgr::Instance().ReadXML(t); },
         [] { return BackDownLoadMgr::Instance().GetBackDownloadFileList().Count() > 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the root element's name from between "<" and the first space or ">": in
        // "<P><Patch" the ">" is at 2, so the length is 2 - 1 = 1 and the name is "P".
        const std::string closing = c.text.substr(1, c.text.find_first_of(" >") - 1);
        {
            CapturedLog log;
            // The padding alone fills the limit, so the record and the tags push the text over it.
            // The refusal must come before parsing, or the opening record would be kept. This has
            // to run before the short text, which fills the same store.
            c.read(c.text + pad + "</" + closing + ">");
            EXPECT_TRUE(log.Contains("bytes is over the limit"));
            EXPECT_FALSE(c.kept());
        }
        // The same record without the padding is read.
        c.read(c.text + "</" + closing + ">");
        EXPECT_TRUE(c.kept());
    }
}

TEST_F(PatchListsTest, FirstProtocolVersionIndexAndServerListCopy) {
    // Number 3 occurs twice and its names are joined in order. A File without a Name adds an empty
    // string, while Other and Note add nothing.
    ASSERT_TRUE(LauncherVerList::ReadVerList(
        "<Root><VersionIndex Number=\"3\"><File Name=\"a.kestra\"/><Other Name=\"x\"/><File Name=\"b.kestra\"/>"
        "</VersionIndex><Note/><VersionIndex Number=\"1\"><File Name=\"c.kestra\"/></VersionIndex>"
        "<VersionIndex Number=\"3\"><File/></VersionIndex></Root>"));
    ASSERT_NE(LauncherVerList::GetFileList(3), nullptr);
    EXPECT_EQ(*LauncherVerList::GetFileList(3), (std::vector<std::string>{"a.kestra", "b.kestra", ""}));
    EXPECT_EQ(*LauncherVerList::GetFileList(1), std::vector<std::string>{"c.kestra"});
    EXPECT_EQ(LauncherVerList::GetFileList(2), nullptr);
    CapturedLog log;
    EXPECT_FALSE(LauncherVerList::ReadVerList("<Root><VersionIndex Number=\"x\"/></Root>"));
    EXPECT_FALSE(LauncherVerList::ReadVerList("not xml"));
    EXPECT_TRUE(log.Contains("Number is not an integer: x"));
    LauncherVerList::SetCheckVersion(1, 3);
    EXPECT_EQ(LauncherVerList::m_nMaxVer, 3);
    LauncherVerList::ClearList();
    EXPECT_EQ(LauncherVerList::Files().Count(), 0);

    LauncherServerList::ReadServerList("[servers]\n1=game.example.net:7000\n");
    EXPECT_EQ(FileText("serverlist.ini"), "[servers]\n1=game.example.net:7000\n");

    // Both are resource types of their own.
    EXPECT_EQ(LauncherVerListResourceManager().GetResType(), eRT_launch_verlist);
    EXPECT_EQ(LauncherServerListResourceManager().GetResType(), eRT_launch_serverlist);
}

TEST_F(PatchListsTest, TextThatIsNotAFileListReportsFailure) {
    CapturedLog log;
    EXPECT_FALSE(PathchFileList::ParseFileList("<html><body>502 Bad Gateway"));
    EXPECT_FALSE(PathchFileList::ParseFileList(""));
    EXPECT_TRUE(log.Contains("patch file list is not XML"));
    // The first Patch is stored before "three" fails as a number, so a false result does not mean
    // that the dictionary is unchanged.
    EXPECT_FALSE(PathchFileList::ParseFileList(
        R"(<P><Patch MainVersion="3" PatchVersion="1" UtilitesPatchVersion="0"><File Path="a"/></Patch>)"
        R"(<Patch MainVersion="three" PatchVersion="2" UtilitesPatchVersion="0"><File Path="b"/></Patch></P>)"));
    EXPECT_EQ(Paths(PathchFileList::Find({3, 1, 0})), std::vector<std::string>{"a#0"})
        << "records before the error stay";
}

TEST_F(PatchListsTest, UnreadablePatchListReachesItsCallerAsFailed) {
    PathFileListResourceManager manager;
    std::vector<std::string> states;
    const auto cb = [&](Resource& r) { states.push_back(ResourceStateName(r.GetResState())); };
    // The load is queued, the first Update starts the fetch, Complete supplies the bytes and the
    // next Update reports to the callback, so the order of these calls matters.
    manager.LoadResource(MakeEntry(1, "patchfilelist", eRT_PatchVersionFileList), cb);
    manager.Update(0, 0);
    const std::string page = "<html>not found";
    fetcher->Complete({page.begin(), page.end()});
    manager.Update(0, 0);
    EXPECT_EQ(states, std::vector<std::string>{"eRS_Failed"});

    manager.LoadResource(MakeEntry(1, "patchfilelist", eRT_PatchVersionFileList), cb);
    manager.Update(0, 0);
    // A Patch without files adds nothing to the dictionary, yet the list is well formed and counts
    // as loaded.
    const std::string list = R"(<L><Patch MainVersion="1" PatchVersion="1" UtilitesPatchVersion="1"/></L>)";
    fetcher->Complete({list.begin(), list.end()});
    manager.Update(0, 0);
    EXPECT_EQ(states, (std::vector<std::string>{"eRS_Failed", "eRS_Loaded"}));
}

TEST_F(PatchListsTest, DownloadedFileRecordAppendsNewNamesOnly) {
    auto& record = DownLoadFileList::Instance();
    EXPECT_FALSE(record.ReadFileList());
    EXPECT_TRUE(record.AddFile("csv.kestra"));
    EXPECT_TRUE(record.AddFile("mdl_hero"));
    EXPECT_EQ(FileText("downloadfilelist.txt"), "csv.kestra\nmdl_hero\n");

    // Equal text could also come from rewriting the file, so the time of the last write is
    // compared to show that a known name causes no write.
    const auto before = std::filesystem::last_write_time(m_dir / "downloadfilelist.txt");
    EXPECT_FALSE(record.AddFile("csv.kestra"));
    EXPECT_EQ(FileText("downloadfilelist.txt"), "csv.kestra\nmdl_hero\n");
    EXPECT_EQ(std::filesystem::last_write_time(m_dir / "downloadfilelist.txt"), before);
    EXPECT_TRUE(record.HasFile("mdl_hero"));

    // A new instance has to read the file to know the names, so the count of 2 below comes from
    // disk.
    DownLoadFileList::ResetInstance();
    auto& again = DownLoadFileList::Instance();
    EXPECT_TRUE(again.ReadFileList());
    EXPECT_EQ(again.Count(), 2);
    again.ClearFileList();
    EXPECT_FALSE(std::filesystem::exists(m_dir / "downloadfilelist.txt"));
    EXPECT_FALSE(again.HasFile("mdl_hero"));
}

TEST_F(PatchListsTest, OutsideTheRemoteModeNoFileCountsAsDownloaded) {
    DownLoadFileList::Instance().AddFile("mdl_hero");
    // The name was recorded a moment earlier, but while resources come from the installed package
    // the record has no say. The two setters below leave that mode for raw resources, with the
    // same result.
    LocalPackageMode();
    EXPECT_FALSE(DownLoadFileList::Instance().HasFile("mdl_hero"));
    GlobleConfig::SetLoadResourceFromLocalBundle(false);
    GlobleConfig::SetLoadRawResource(true);
    EXPECT_FALSE(DownLoadFileList::Instance().HasFile("mdl_hero"));
}

TEST_F(PatchListsTest, ClearPatchVersionFileDeletesTheLocalVersionFile) {
    std::ofstream(m_dir / "MainVersion.txt") << "MainVersion=1\n";
    DownLoadFileList::ClearPatchVersionFile();
    EXPECT_FALSE(std::filesystem::exists(m_dir / "MainVersion.txt"));
}

TEST_F(PatchListsTest, NeedUpdateListTakesIndexesAboveMinUpToMaxEachPathOnce) {
    ASSERT_TRUE(LauncherVerLog::ReadVerLog(
        "maxindex=5\nindex=1\nfilename=a\nindex=2\nfilename=b\nindex=3\nfilename=c\nfilename=shared\n"
        "index=4\nfilename=shared\nFileName = d \nindex=5\nfilename=e\n"));
    const SVersionLog& log = LauncherCfg::Instance().m_VersionLog;
    EXPECT_EQ(log.nMaxIndex, 5);
    // Index 2 is left out and 4 is included. Index 3 gives c and shared, index 4 gives shared and
    // d; shared keeps its first place and is not repeated. The key FileName matches without regard
    // to case, and the spaces around d are cut.
    EXPECT_EQ(log.GetNeedUpdateList(2, 4), (std::vector<std::string>{"c", "shared", "d"}));
    EXPECT_TRUE(log.GetNeedUpdateList(5, 9).empty());
}

TEST_F(PatchListsTest, VersionLogRejectsARepeatedIndex) {
    CapturedLog capture;
    // A filename before the first index belongs to no index and is left out. The second index=1
    // ends the parse, so b is not added to the earlier list.
    EXPECT_FALSE(LauncherVerLog::ReadVerLog("filename=early\nindex=1\nfilename=a\nindex=1\nfilename=b\n"));
    EXPECT_TRUE(capture.Contains("listed twice"));
    const auto& log = LauncherCfg::Instance().m_VersionLog;
    EXPECT_EQ(log.GetNeedUpdateList(0, 1), std::vector<std::string>{"a"});
}

TEST_F(PatchListsTest, CurrentVersionIndexIsTheStepLeadingToIt) {
    SVersionList list;
    // A row holds its index and then the versions it leads from and to. Version 102 is the target
    // of row 2, while 100 is just a starting point and gives -1.
    list.vecVersionData = {{1, 100, 101, 0, "1.0.1", false}, {2, 101, 102, 0, "1.0.2", true}};
    EXPECT_EQ(list.GetCurVerIndex(102), 2);
    EXPECT_EQ(list.GetCurVerIndex(100), -1);
}

TEST_F(PatchListsTest, PerPackFileConfigurationRecordsByName) {
    // checkname is matched without regard to case, and "nope" counts as false. A listed pack
    // without Diamond gets an empty name; the default Diamond.csv is for packs that are not
    // listed.
    ASSERT_TRUE(SingleFileCfg::ReadFileCfg(R"(<cfg>
  <pack name="cn_main" Diamond="Diamond_cn.csv" checkname="TRUE"/>
  <pack name="cn_test" checkname="nope"/>
  <skip name="x"/>
</cfg>)"));
    const auto& cfg = LauncherCfg::Instance().m_sSingleFileCfg;
    EXPECT_EQ(cfg.dicFileCfg.Count(), 2);
    EXPECT_EQ(cfg.GetUseFile("cn_main").strDiamondCSV, "Diamond_cn.csv");
    EXPECT_TRUE(cfg.GetUseFile("cn_main").bCheckProName);
    EXPECT_EQ(cfg.GetUseFile("cn_test").strDiamondCSV, "");
    EXPECT_FALSE(cfg.GetUseFile("cn_test").bCheckProName);

    const SFileUse unknown = cfg.GetUseFile("other");
    EXPECT_EQ(unknown.strDiamondCSV, "Diamond.csv");
    EXPECT_FALSE(unknown.bCheckProName);
    EXPECT_EQ(cfg.dicFileCfg.Count(), 2) << "the default record is not stored";
}

TEST_F(PatchListsTest, PerPackFileConfigurationIsSavedAndReadBackFromLocalStorage) {
    // With a bool argument the saved file is read; here it does not exist yet, which gives false.
    EXPECT_FALSE(SingleFileCfg::ReadFileCfg(false));
    SingleFileCfg res(MakeEntry(1, "filecfg", eRT_SingleFileCfg));
    const std::string text = R"(<cfg><pack name="p1" Diamond="D.csv"/></cfg>)";
    res.ReadSetFetchedBytes({text.begin(), text.end()});
    EXPECT_EQ(FileText("filecfg.xml"), text);
    // Empties the records in memory, so the last check can pass on the saved file alone.
    LauncherCfg::Instance().m_sSingleFileCfg.dicFileCfg.Clear();
    EXPECT_TRUE(SingleFileCfg::ReadFileCfg(false));
    EXPECT_EQ(LauncherCfg::Instance().m_sSingleFileCfg.GetUseFile("p1").strDiamondCSV, "D.csv");
}

}  // namespace
}  // namespace tolvane::test
