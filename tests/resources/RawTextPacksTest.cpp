#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "core/GlobleConfig.h"
#include "core/StreamWrapper.h"
#include "platform/AssetBundle.h"
#include "platform/Storage.h"
#include "resources/MainVersionResource.h"
#include "resources/PathchFileList.h"
#include "resources/ResInfosResource.h"
#include "resources/Resource.h"
#include "resources/ResourceFetcher.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

// Raw-resource mode (a development build reading the project folder): the
// text packs read their raw text asset below it, named by the address with
// the text extension instead of the object one.
class RawTextPacksTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        platform::SetApplicationDataPath(m_dir);
        GlobleConfig::SetLoadRawResource(true);
    }
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = m_dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& relative, const std::string& text) {
        Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

TEST_F(RawTextPacksTest, TheResourceIndexReadsItsRawFile) {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    stream.WriteInt(1);
    MakeEntry(42, "mdl_raw_hero")->Save(stream);
    const auto data = memory.Data();
    Write("res/res.bytes", std::vector<uint8_t>(data.begin(), data.end()));

    ResInfosResource index(MakeEntry(1, "res", eRT_ResInfos));
    index.ReadSetResourceLocalRaw();
    EXPECT_TRUE(index.LoadResourceWhenDownloaded());
    const auto entry = ResInfosResource::GetResInfo(42);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->strName, "mdl_raw_hero");
    ResInfosResource::ClearCatalogue();
}

// Requested as the launch does, the raw index arrives whole: the raw text
// asset it read stays held as its raw object, so the resource is loaded
// (not failed for want of a raw scene object) and its callback sees it so.
TEST_F(RawTextPacksTest, ARequestedRawIndexIsLoadedAndHoldsItsTextAsset) {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    stream.WriteInt(1);
    MakeEntry(43, "mdl_raw_heroine")->Save(stream);
    const auto data = memory.Data();
    Write("res/res.bytes", std::vector<uint8_t>(data.begin(), data.end()));
    ResourceFetcher::Install(std::make_shared<LocalFileFetcher>());

    ResInfosResourceManager manager;
    bool bLoaded = false;
    int32_t nCalls = 0;
    const auto res = manager.LoadResource(MakeEntry(1, "res", eRT_ResInfos), [&](Resource& r) {
        ++nCalls;
        bLoaded = r.IsLoaded();
    });
    ASSERT_NE(res, nullptr);
    manager.LoadResourceImmediate();
    EXPECT_EQ(nCalls, 1);
    EXPECT_TRUE(bLoaded);
    ASSERT_NE(res->GetTextAsset_NoPack(), nullptr);
    EXPECT_EQ(res->GetTextAsset_NoPack()->name, "res");
    EXPECT_EQ(res->GetTextAsset_NoPack()->bytes.size(), data.size());
    const auto entry = ResInfosResource::GetResInfo(43);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->strName, "mdl_raw_heroine");
    ResInfosResource::ClearCatalogue();
}

TEST_F(RawTextPacksTest, ThePatchListReadsItsRawXml) {
    Write("res/patchfilelist.xml", std::string("<Root><Patch MainVersion=\"1\" PatchVersion=\"2\" "
                                               "UtilitesPatchVersion=\"0\"><File Path=\"res/a.kestra\" "
                                               "Size=\"3\"/></Patch></Root>"));
    PathchFileList list(MakeEntry(2, "patchfilelist", eRT_PatchVersionFileList));
    list.ReadSetResourceLocalRaw();
    EXPECT_TRUE(list.LoadResourceWhenDownloaded());
    EXPECT_EQ(PathchFileList::GetFileDictionary().size(), 1u);
    PathchFileList::ClearFileDictionary();
}

// The main-version file and the patch list name the raw file they missed;
// the others stay silent.
TEST_F(RawTextPacksTest, AMissingRawFileIsNamedByTheFilesThatSaySo) {
    CapturedLog log;
    MainVersionResource main(MakeEntry(3, "mainversion", eRT_MainVersionInfo));
    main.ReadSetResourceLocalRaw();
    PathchFileList list(MakeEntry(4, "patchfilelist", eRT_PatchVersionFileList));
    list.ReadSetResourceLocalRaw();
    ResInfosResource index(MakeEntry(5, "res", eRT_ResInfos));
    index.ReadSetResourceLocalRaw();
    EXPECT_FALSE(index.LoadResourceWhenDownloaded());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"failed to load Assets/res/mainversion.bytes",
                                        "failed to load Assets/res/patchfilelist.xml"}));
}

}  // namespace
}  // namespace tolvane::test
