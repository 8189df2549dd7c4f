/*
 * Sends one table pack through the resource factory from request to answer: once whole, once cut
 * in half and once with no file at all. The fixture points the loader at a folder on disk, Request
 * hands in the entry, and RunUntilAnswered ticks the factory until the callback has pushed a state
 * into answers. The tests compare that record with the state of the resource itself, so a request
 * has to come before the first tick.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "platform/ProcessState.h"
#include "resources/DataPackResources.h"
#include "resources/ResourceFetcher.h"
#include "resources/ResourceManagerFactory.h"
#include "tables/AllTableDefines.h"
#include "tables/CFormularTable.h"
#include "tables/CStringTable.h"
#include "tables/CString_UITable.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;
namespace fs = std::filesystem;

// The table pack as the client gets it at start-up: a catalogue entry of the
// CSV list type in the local package, fetched from the file on disk and read
// by the CSV list manager while the factory's update tick runs.
class CsvListResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the setup below, because the settings, the fetcher and the
        // registrations belong to the whole process and not to the fixture.
        platform::ResetProcessState();
        GlobleConfig::ResetToDefaults();
        GlobleConfig::SetLoadResourceFromLocalBundle(true);
        ResourceFetcher::Install(std::make_shared<LocalFileFetcher>());
        AllTableDefines::RegisteAllTables();
        RegisterDataPackManagers();
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Removing before creating clears what an aborted run with the same id may have
        // left.
        m_dir = fs::temp_directory_path() / ("tolvane_csvlist_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        platform::ResetProcessState();
        GlobleConfig::ResetToDefaults();
        fs::remove_all(m_dir);
    }

    // The entry "csv" at folder/file, requested through the factory; the
    // callback records each answer.
    std::shared_ptr<Resource> Request(const fs::path& folder, const std::string& file) {
        GlobleConfig::SetPlatformLoadPath("file://" + folder.string() + "/");
        auto info = std::make_shared<ResInfo>();
        info->nResID = 1;
        info->strName = "csv";
        info->strUrl = file;
        info->iType = eRT_CsvList;
        return ResourceManagerFactory::LoadResource(info,
                                                    [this](Resource& res) { answers.push_back(res.GetResState()); });
    }
    // Runs frames until an answer arrives; the number of frames it took.
    int RunUntilAnswered() {
        // Ten frames are the limit: without an answer the result is -1, which fails the tests'
        // comparison with 1 instead of hanging. The vector is not cleared here, so a second call
        // after an answer returns 1.
        for (int frame = 1; frame <= 10; ++frame) {
            ResourceManagerFactory::SingletonUpdate(0, 0);
            if (!answers.empty()) return frame;
        }
        return -1;
    }

    fs::path m_dir;
    // One entry per callback in order of arrival, so comparing the whole vector also shows that
    // the callback ran exactly once.
    std::vector<eResourceState> answers;
};

TEST_F(CsvListResourceTest, TheBundledPackLoadsIntoTheRegisteredTables) {
    const fs::path pack(TOLVANE_SAMPLE_PACK);
    ASSERT_TRUE(fs::exists(pack)) << pack;
    test::CapturedLog log;
    const auto res = Request(pack.parent_path(), pack.filename().string());
    ASSERT_NE(res, nullptr);
    EXPECT_TRUE(res->IsLoading());
    EXPECT_TRUE(answers.empty());  // never inside the request
    // SetUp has only registered the table; the object itself does not exist until the pack has
    // been read.
    EXPECT_EQ(CStringTable::Instance(), nullptr);

    EXPECT_EQ(RunUntilAnswered(), 1);
    EXPECT_EQ(answers, std::vector<eResourceState>{eRS_Loaded});
    EXPECT_TRUE(res->IsLoaded());
    EXPECT_TRUE(CSVListResource::ResParsed());
    // The index in the message is evaluated only when the expectation fails, and then there is at
    // least one error to show.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error)[0];
    EXPECT_FALSE(log.Contains("csv: is null"));

    ASSERT_NE(CStringTable::Instance(), nullptr);
    EXPECT_EQ(CStringTable::Instance()->GetString(eEnumType_HeroSpeSkillTitle), "专属绝学");
    ASSERT_NE(CString_UITable::Instance(), nullptr);
    EXPECT_NE(CString_UITable::Instance()->GetString_UIPair(std::string("取消")), nullptr);
    ASSERT_NE(CFormularTable::Instance(), nullptr);
    EXPECT_EQ(CFormularTable::Instance()->GetFormularPair(1)->m_strFormular, "Att*2-Def");

    // Released, the pack is destroyed after its short cache time; the tables
    // stay with the registry.
    ResourceManagerFactory::UnLoadResource(res);
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_CsvList)->UnloadedResources().Count(), 0);
    EXPECT_NE(CStringTable::Instance(), nullptr);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(CsvListResourceTest, ADamagedPackFails) {
    std::ifstream in(TOLVANE_SAMPLE_PACK, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Shows that the sample was really read. A file that cannot be opened would give an empty
    // vector, and the test would then check an empty pack and not a cut one.
    ASSERT_GT(bytes.size(), 100u);
    bytes.resize(bytes.size() / 2);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the request reads the file.
    std::ofstream(m_dir / "csv.kestra", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    test::CapturedLog log;
    const auto res = Request(m_dir, "csv.kestra");
    EXPECT_EQ(RunUntilAnswered(), 1);
    EXPECT_EQ(answers, std::vector<eResourceState>{eRS_Failed});
    EXPECT_EQ(res->GetResState(), eRS_Failed);
    EXPECT_FALSE(CSVListResource::ResParsed());
    EXPECT_TRUE(log.Contains("csv: pack read error!"));
}

TEST_F(CsvListResourceTest, AMissingPackFails) {
    const auto res = Request(m_dir, "absent.kestra");
    EXPECT_EQ(RunUntilAnswered(), 1);
    EXPECT_EQ(answers, std::vector<eResourceState>{eRS_Failed});
    EXPECT_EQ(res->GetResState(), eRS_Failed);
}

}  // namespace
}  // namespace tolvane
