#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "core/CsvEx.h"
#include "core/GlobleConfig.h"
#include "resources/CsvAllResInfo.h"
#include "resources/DownLoadFileList.h"
#include "resources/ResInfosResource.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

ResInfo Entry(uint32_t id, std::string name, std::string url, ResType type = eRT_Model) {
    ResInfo info;
    info.nResID = id;
    info.strName = std::move(name);
    info.strUrl = std::move(url);
    info.iType = type;
    info.iVersion = static_cast<int32_t>(id) * 10;
    info.iSize = static_cast<int32_t>(id) * 100;
    info.nCacheflags = id % 2;
    info.nResExr = id + 7;
    return info;
}

// The index file: the count written, then the entries.
std::vector<uint8_t> IndexBytes(const std::vector<ResInfo>& entries, int32_t count) {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    stream.WriteInt(count);
    for (const auto& e : entries) e.Save(stream);
    return memory.ToArray();
}
std::vector<uint8_t> IndexBytes(const std::vector<ResInfo>& entries) {
    return IndexBytes(entries, static_cast<int32_t>(entries.size()));
}

bool ParseIndex(std::vector<uint8_t> bytes) {
    auto index = std::make_shared<ResInfosResource>(MakeEntry(1, "res", eRT_ResInfos));
    if (!bytes.empty()) index->ReadSetFetchedBytes(std::move(bytes));
    return index->LoadResourceWhenDownloaded();
}

using ResourceCatalogueTest = ResourceTest;

TEST_F(ResourceCatalogueTest, IndexEntriesReadBackWithUrlsAndNamesNormalised) {
    ResInfo withFake = Entry(12, "UI_Login", "UI\\Login\\UI_Login.kestra", eRT_UI);
    withFake.strFakeUrl = "Config\\Fake\\Login.kestra";
    const std::vector<ResInfo> written{Entry(11, "mdl_hero", "models/mdl_hero.kestra"), withFake,
                                       Entry(13, "Tex_Sky", "Textures\\Tex_Sky.kestra", eRT_Tex)};
    ASSERT_TRUE(ParseIndex(IndexBytes(written)));

    ASSERT_EQ(ResInfosResource::GetResCount(), 3);
    for (const auto& w : written) {
        const auto read = ResInfosResource::GetResInfo(static_cast<int64_t>(w.nResID));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->iType, w.iType);
        EXPECT_EQ(read->iVersion, w.iVersion);
        EXPECT_EQ(read->iSize, w.iSize);
        EXPECT_EQ(read->nCacheflags, w.nCacheflags);
        EXPECT_EQ(read->nResExr, w.nResExr);
    }
    const auto login = ResInfosResource::GetResInfo(int64_t{12});
    EXPECT_EQ(login->strName, "ui_login");
    EXPECT_EQ(login->strUrl, "ui/login/ui_login.kestra");
    EXPECT_EQ(login->strFakeUrl, "config/fake/login.kestra");
    EXPECT_EQ(ResInfosResource::GetResInfo(int64_t{13})->strUrl, "textures/tex_sky.kestra");
    EXPECT_EQ(ResInfosResource::GetResInfo(int64_t{11})->strFakeUrl, "");
    EXPECT_EQ(ResInfosResource::MaxOrigResID(), 3);
}

TEST_F(ResourceCatalogueTest, DuplicateIdOrNameKeepsTheFirstAndLogs) {
    CapturedLog log;
    ASSERT_TRUE(ParseIndex(
        IndexBytes({Entry(5, "mdl_a", "a.kestra"), Entry(5, "mdl_b", "b.kestra"), Entry(6, "mdl_a", "c.kestra")})));
    EXPECT_TRUE(log.Contains("same res id---5"));
    EXPECT_TRUE(log.Contains("same res name---mdl_a"));
    EXPECT_EQ(ResInfosResource::GetResInfo(int64_t{5})->strUrl, "a.kestra");
    EXPECT_EQ(ResInfosResource::GetResInfo("mdl_a", false)->strUrl, "a.kestra");
    // Each map keeps the entries it did not already hold.
    EXPECT_EQ(ResInfosResource::GetResInfo("mdl_b", false)->nResID, 5u);
    EXPECT_EQ(ResInfosResource::GetResInfo(int64_t{6})->strUrl, "c.kestra");
}

TEST_F(ResourceCatalogueTest, EmptyOrZeroCountIndexReportsFailure) {
    EXPECT_FALSE(ParseIndex({}));
    EXPECT_FALSE(ParseIndex(IndexBytes({}, 0)));
    EXPECT_FALSE(ResInfosResource::HasLoaded());
    EXPECT_EQ(ResInfosResource::GetResCount(), 0);
}

// A cut index keeps the entries before the cut; a bad entry whose bytes are
// all there costs itself alone, and the entries after it are read.
TEST_F(ResourceCatalogueTest, ACutIndexKeepsTheEntriesBeforeTheCutAndABadEntryOnlyItself) {
    CapturedLog log;
    std::vector<uint8_t> bytes = IndexBytes({Entry(1, "mdl_a", "a"), Entry(2, "mdl_b", "b")}, 3);
    EXPECT_TRUE(ParseIndex(bytes));  // the third entry is missing
    EXPECT_EQ(ResInfosResource::GetResCount(), 2);
    EXPECT_EQ(ResInfosResource::UnreadableEntries(), 1);

    ResInfosResource::ClearCatalogue();
    bytes = IndexBytes({Entry(1, "mdl_a", "a"), Entry(2, "mdl_b", "b")});
    bytes.resize(bytes.size() - 5);  // the second entry is cut short
    EXPECT_TRUE(ParseIndex(bytes));
    EXPECT_EQ(ResInfosResource::GetResCount(), 1);
    EXPECT_TRUE(log.Contains("res index entry 1 of 2 is cut short; the rest of the index cannot be read"));

    ResInfosResource::ClearCatalogue();
    // The first entry's texts are not Base64 of cipher text; the second is whole.
    MemoryStream memory;
    StreamWrapper stream(&memory);
    stream.WriteInt(2);
    for (int i = 0; i < 3; ++i) stream.WriteString("not cipher text");
    for (int i = 0; i < 5; ++i) stream.WriteInt(7);
    stream.WriteString("not cipher text");
    Entry(2, "mdl_b", "b").Save(stream);
    EXPECT_TRUE(ParseIndex(memory.ToArray()));
    EXPECT_TRUE(log.Contains("res index entry 0 of 2 is unreadable and skipped"));
    EXPECT_EQ(ResInfosResource::GetResCount(), 1);
    EXPECT_NE(ResInfosResource::GetResInfo("mdl_b", true), nullptr) << "the entry after the bad one";
    EXPECT_EQ(ResInfosResource::UnreadableEntries(), 1);

    ResInfosResource::ClearCatalogue();
    EXPECT_EQ(ResInfosResource::UnreadableEntries(), 0);
}

TEST_F(ResourceCatalogueTest, DependencyEntriesAreNumberedAboveTheIndex) {
    std::vector<ResInfo> entries;
    for (uint32_t i = 0; i < 500; ++i) entries.push_back(Entry(i + 1, "mdl_" + std::to_string(i), "m"));
    ASSERT_TRUE(ParseIndex(IndexBytes(entries)));

    std::vector<uint32_t> ids;
    for (const char* name : {"resdpd_a", "resdpd_b", "resdpd_c"}) {
        auto dep = std::make_shared<ResInfo>();
        dep->strName = name;
        dep->iType = eRT_Dependence;
        ResInfosResource::AddDependResInfo(dep);
        ids.push_back(dep->nResID);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{3500, 3502, 3504}));
    EXPECT_EQ(ResInfosResource::GetResInfo(int64_t{3502})->strName, "resdpd_b");

    auto again = std::make_shared<ResInfo>();
    again->strName = "resdpd_a";
    ResInfosResource::AddDependResInfo(again);
    EXPECT_EQ(again->nResID, 0u);
    EXPECT_EQ(ResInfosResource::GetResCount(), 503);
}

TEST_F(ResourceCatalogueTest, LookupsIgnoreCaseAndLogMisses) {
    ASSERT_TRUE(ParseIndex(IndexBytes({Entry(1, "mdl_hero", "h")})));
    CapturedLog log;
    EXPECT_NE(ResInfosResource::GetResInfo("MDL_Hero", false), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo("Mdl_None", true), nullptr);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(ResInfosResource::GetResInfo("Mdl_None", false), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo(int64_t{-1}), nullptr);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"not found in res: mdl_none", "not found in res ID : -1"}));
}

TEST_F(ResourceCatalogueTest, DownloadedEntriesTurnRemoteOnLookup) {
    ASSERT_TRUE(ParseIndex(IndexBytes({Entry(2, "tex_sky", "t"), Entry(4, "tex_sea", "s")})));
    DownLoadFileList::Instance().AddFile("tex_sky");

    const auto sky = ResInfosResource::GetResInfo("tex_sky", false);
    EXPECT_FALSE(sky->m_bLoadFromLcoal);
    EXPECT_EQ(sky->nCacheflags, 2u);
    EXPECT_EQ(ResInfosResource::GetResInfo(int64_t{2}).get(), sky.get());
    EXPECT_TRUE(ResInfosResource::GetResInfo(int64_t{4})->m_bLoadFromLcoal);

    // Outside the remote mode the record names nothing.
    LocalPackageMode();
    DownLoadFileList::Instance().AddFile("tex_sea");
    EXPECT_TRUE(ResInfosResource::GetResInfo(int64_t{4})->m_bLoadFromLcoal);
}

TEST(ResInfoTypes, VersionsPrefixesAndTypeWords) {
    EXPECT_EQ(ResInfo::CaclVersion(2, 15), 2015);
    EXPECT_EQ(ResInfo::GetPrefixString("statemachines_hero"), "statemachines_");
    EXPECT_EQ(ResInfo::GetPrefixString("noprefix"), "");
    EXPECT_EQ(ResInfo::PrefixString2Type("statemachines_hero"), eRT_StateMachineRes);
    EXPECT_EQ(ResInfo::PrefixString2Type("ltm_forest"), eRT_LightMap);
    EXPECT_EQ(ResInfo::PrefixString2Type("noprefix"), eRT_UnKnown);
    EXPECT_EQ(ResInfo::PrefixString2Type("Mdl_hero"), eRT_UnKnown);
    EXPECT_EQ(ResInfo::Type2String(eRT_CutScene), "CutScene管理");
    EXPECT_EQ(ResInfo::String2Type("光照图"), eRT_LightMap);
    EXPECT_EQ(ResInfo::Type2StringPrefix(eRT_NavMeshData), "nav_");

    CapturedLog log;
    EXPECT_EQ(ResInfo::Type2String(eRT_CsvList), "未知");
    EXPECT_EQ(ResInfo::Type2StringPrefix(static_cast<ResType>(99)), "未知");
    EXPECT_EQ(ResInfo::String2Type("model"), eRT_UnKnown);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"eRT_CsvList is not the right res type", "99 is not the right res type",
                                        "model is not the right res type"}));
}

TEST(CsvAllResInfoTest, RowsBecomeEntriesAndBackInListOrder) {
    const std::string text =
        "编号,名字,大小,版本,路径,类型,缓存,附加,假路径\n"
        "id,name,size,version,url,type,cache,extra,fake\n"
        "uint,string,int,int,string,string,uint,uint,string\n"
        "7,mdl_Hero,120,3,Models/Hero.kestra,模型,0,1,\n"
        "x,tex_sky,5,1,tex/sky.kestra,纹理,2,0,Fake/Sky.kestra\n"
        "9,mdl_Hero,1,1,other.kestra,模型,0,0,\n";
    CsvAllResInfo table;
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    ASSERT_TRUE(table.Load(bytes, TextEncoding::UTF8, "resinfo"));
    ASSERT_EQ(table.m_lstResinfo.size(), 3u);
    const auto& hero = *table.m_lstResinfo[0];
    EXPECT_EQ(hero.nResID, 7u);
    EXPECT_EQ(hero.strName, "mdl_Hero");
    EXPECT_EQ(hero.iSize, 120);
    EXPECT_EQ(hero.strUrl, "models/hero.kestra");
    EXPECT_EQ(hero.iType, eRT_Model);
    EXPECT_EQ(table.m_lstResinfo[1]->nResID, 0u);
    EXPECT_EQ(table.m_lstResinfo[1]->strFakeUrl, "fake/sky.kestra");
    EXPECT_EQ(table.m_mapNameResInfo.at("mdl_Hero")->nResID, 9u);

    MemoryStream out;
    table.Save(&out, TextEncoding::UTF8);
    const std::string saved(out.Data().begin(), out.Data().end());
    EXPECT_NE(saved.find("7,mdl_Hero,120,3,models/hero.kestra,模型,0,1,"), std::string::npos);
    EXPECT_NE(saved.find("0,tex_sky,5,1,tex/sky.kestra,纹理,2,0,fake/sky.kestra"), std::string::npos);
    EXPECT_LT(saved.find("mdl_Hero,120"), saved.find("tex_sky"));

    table.Clear();
    EXPECT_TRUE(table.m_lstResinfo.empty());
    EXPECT_TRUE(table.m_mapNameResInfo.empty());
}

}  // namespace
}  // namespace tolvane::test
