// What reading a downloaded resource file of hostile shape may cost: the
// shapes that make the most records of the fewest bytes (tiny elements,
// lines and fields, version triples crafted to collide in a hash) stay
// within sixteen times their bytes plus 256 KiB at the peak, and are read
// as any other file would be.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "resources/AssetDependenceResource.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherCfg.h"
#include "resources/LauncherVerList.h"
#include "resources/LauncherVersion.h"
#include "resources/LocalVersionFile.h"
#include "resources/MainVersionResource.h"
#include "resources/PathchFileList.h"
#include "resources/ResInfosResource.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

class ReaderBudgetTest : public ResourceTest {
protected:
    // Runs the read and checks its peak against the budget of the text.
    static void ReadWithinBudget(const std::string& text, const std::function<void()>& read) {
        PeakHeap heap;
        read();
        if (PeakHeap::Available()) {
            EXPECT_LE(heap.Peak(), PeakHeap::Budget(text.size())) << "bytes at the peak for " << text.size();
        }
    }

    static std::string Repeat(std::string_view piece, size_t times) {
        std::string out;
        out.reserve(piece.size() * times);
        for (size_t i = 0; i < times; ++i) out += piece;
        return out;
    }
};

// Version triples that all hash alike under a hash of the three numbers
// mixed into one word: each differs in its third number, and the first two
// undo what the third adds.
std::string CollidingPatchList(int32_t versions) {
    std::string text = "<Patches>";
    for (int32_t c = 0; c < versions; ++c) {
        const uint64_t ab =
            0x0123456789ABCDEFull ^ (static_cast<uint64_t>(static_cast<uint32_t>(c)) * 0x9E3779B97F4A7C15ull);
        const auto a = static_cast<int32_t>(static_cast<uint32_t>(ab >> 32));
        const auto b = static_cast<int32_t>(static_cast<uint32_t>(ab));
        text += "<Patch MainVersion=\"" + std::to_string(a) + "\" PatchVersion=\"" + std::to_string(b) +
                "\" UtilitesPatchVersion=\"" + std::to_string(c) + "\"><File/></Patch>";
    }
    return text + "</Patches>";
}

TEST_F(ReaderBudgetTest, PatchListOfCollidingVersionsIsReadWhole) {
    const std::string text = CollidingPatchList(40000);
    ReadWithinBudget(text, [&] { ASSERT_TRUE(PathchFileList::ParseFileList(text)); });
    const auto& dictionary = PathchFileList::GetFileDictionary();
    ASSERT_EQ(dictionary.size(), 40000u);
    EXPECT_EQ(dictionary[39999].first.m_nUtilitesPatchVersion, 39999);
    ASSERT_NE(PathchFileList::Find(dictionary[12345].first), nullptr);
    EXPECT_EQ(PathchFileList::Find(dictionary[12345].first)->GetFileList().size(), 1u);
}

TEST_F(ReaderBudgetTest, PatchListOfManyTinyFileElements) {
    const std::string text = "<Patches><Patch MainVersion=\"1\" PatchVersion=\"2\" UtilitesPatchVersion=\"3\">" +
                             Repeat("<File/>", 200000) + "</Patch></Patches>";
    ReadWithinBudget(text, [&] { ASSERT_TRUE(PathchFileList::ParseFileList(text)); });
    ASSERT_NE(PathchFileList::Find({1, 2, 3}), nullptr);
    EXPECT_EQ(PathchFileList::Find({1, 2, 3})->GetFileList().size(), 200000u);
}

TEST_F(ReaderBudgetTest, VersionIndexOfManyTinyFileElements) {
    const std::string text = "<L><VersionIndex Number=\"4\">" + Repeat("<File/>", 200000) + "</VersionIndex></L>";
    ReadWithinBudget(text, [&] { ASSERT_TRUE(LauncherVerList::ReadVerList(text)); });
    ASSERT_NE(LauncherVerList::GetFileList(4), nullptr);
    EXPECT_EQ(LauncherVerList::GetFileList(4)->size(), 200000u);
}

TEST_F(ReaderBudgetTest, BundleDependenciesOfManyTinyBundleElements) {
    std::string text = "<ResDependence>";
    for (int i = 0; i < 40000; ++i) text += "<B Path=\"" + std::to_string(i) + "\"/>";
    text += "<B Path=\"last\"><D Path=\"res/a\" Size=\"1\"/></B></ResDependence>";
    ReadWithinBudget(text, [&] { AssetDependenceResource::LoadResDepend(text); });
    EXPECT_EQ(AssetDependenceResource::RecordedBundleCount(), 40001);
    EXPECT_FALSE(AssetDependenceResource::HasDependence("39999"));
    ASSERT_EQ(AssetDependenceResource::GetRecords("last").size(), 1u);
    EXPECT_EQ(AssetDependenceResource::GetRecords("last")[0].m_iSize, 1);
}

TEST_F(ReaderBudgetTest, BundleDependenciesOfManyTinyDependencyElements) {
    struct Case {
        const char* name;
        std::string (*dependency)(int);
        std::string firstPath;
    };
    const Case cases[] = {
        {"one path", [](int) { return std::string("<D Path=\"\" Size=\"1\"/>"); }, ""},
        {"a path each", [](int i) { return "<D Path=\"" + std::to_string(i) + "\" Size=\"1\"/>"; }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ResetProcessState();
        std::string text = "<ResDependence><B Path=\"b\">";
        for (int i = 0; i < 40000; ++i) text += c.dependency(i);
        text += "<D Path=\"res/last.kestra\" Name=\"n\" Size=\"x\"/></B></ResDependence>";
        ReadWithinBudget(text, [&] { AssetDependenceResource::LoadResDepend(text); });
        const auto entries = AssetDependenceResource::GetDependence("b");
        ASSERT_EQ(entries.size(), 40001u);
        EXPECT_EQ(entries[0]->strUrl, c.firstPath);
        EXPECT_EQ(entries[40000]->strName, "last") << "an unreadable size keeps the entry";
        const auto records = AssetDependenceResource::GetRecords("b");
        ASSERT_EQ(records.size(), 40000u) << "and ends the records before it";
        EXPECT_EQ(records[39999].m_iSize, 1);
        EXPECT_TRUE(ResInfosResource::GetResInfo("last", true));
    }
}

TEST_F(ReaderBudgetTest, VersionTextsOfManyLinesAndFields) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const std::string&)> read;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"server version steps", Repeat("index\n", 200000),
         [](const std::string& t) { ASSERT_TRUE(LauncherVersion::ReadVersionFile(t)); },
         [] { EXPECT_EQ(LauncherCfg::Instance().m_VersionList.vecVersionData.size(), 200000u); }},
        {"server version fields", "newver=5" + Repeat("|", 1 << 20) + "\nindex=1" + Repeat("|", 1 << 20) + "cur=7\n",
         [](const std::string& t) { ASSERT_TRUE(LauncherVersion::ReadVersionFile(t)); },
         [] {
             EXPECT_EQ(LauncherCfg::Instance().m_VersionCfg.nSVersion, 5);
             ASSERT_EQ(LauncherCfg::Instance().m_VersionList.vecVersionData.size(), 1u);
             EXPECT_EQ(LauncherCfg::Instance().m_VersionList.vecVersionData[0].nOldVer, 7);
         }},
        {"local version separators", "version=8" + Repeat("=", 1 << 20) + "\n",
         [](const std::string& t) { ASSERT_TRUE(LauncherLocalVersion::ReadVersionFile(t)); },
         [] { EXPECT_EQ(LauncherCfg::Instance().m_VersionCfg.nCVersion, 8); }},
        {"main version entry", "csv.kestra" + Repeat(":", 1 << 20),
         [](const std::string& t) { MainVersionResource::ParseCfgFakeURL(t); },
         [] { EXPECT_EQ(MainVersionResource::g_CfgFakePair.Count(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ResetProcessState();
        ReadWithinBudget(c.text, [&] { c.read(c.text); });
        c.check();
    }
}

TEST_F(ReaderBudgetTest, LocalPatchVersionFileOfManySeparators) {
    const std::string text = "MainVersion=3\nPatchVersion=4" + Repeat("=", 1 << 20) + "\nUtilitesPatchVersion=5\n";
    {
        std::ofstream out(m_dir / GlobleConfig_IP::m_strPersistVersionInfo, std::ios::binary);
        out << text;
    }
    LocalVersionFile versions;
    ReadWithinBudget(text, [&] { versions.Read(); });
    EXPECT_EQ(versions.m_nLocalMainVersion, 3);
    EXPECT_EQ(versions.m_nLocalPatchVersion, 0) << "a line of more than one '=' is not read";
    EXPECT_EQ(versions.m_nLocalUtilitesPatchVersion, 5);
}

}  // namespace
}  // namespace tolvane::test
