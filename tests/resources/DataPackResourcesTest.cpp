/*
 * Loads table, ini, quest, XML and configuration packs through their managers and checks what
 * reaches each store and which state the callback reports. Request registers the manager for a
 * type and asks for an entry; Frame offers it, the fetcher is answered by hand, and a further
 * Frame delivers the result. Large CSV packs are spread over frames, while the other kinds are
 * finished on arrival. Recording wrappers take the place of the real ini, quest and XML readers.
 * The raw mode tests install a fetcher that reads loose files, so one Frame is enough there.
 */
#include "resources/DataPackResources.h"

#include <fstream>
#include <string>
#include <vector>

#include "core/CsvManager.h"
#include "core/IniManager.h"
#include "core/QuestManager.h"
#include "core/XMLManager.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TablePack.h"
#include "testsupport/CountTable.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

using platform::LogLevel;

// The manager creates the instances itself and a test has no handle on them, hence the static
// list, which SetUp has to clear. Text given as bytes is stored as it is; a path gets a leading
// "<", so the two ways of loading can be told apart.
class CRecordingIni : public IniWrapper {
public:
    static inline std::vector<std::string> s_loaded;
    void Load(std::span<const uint8_t> uData, TextEncoding) override {
        s_loaded.emplace_back(uData.begin(), uData.end());
    }
    void Load(const std::string& strPath, TextEncoding) override { s_loaded.push_back("<" + strPath); }
};

// Stores the id in front of the text to show which quest the bytes were handed to. Overriding one
// Load hides the base's other overloads, so the using declaration brings them back.
class CRecordingQuest : public QuestWrapper {
public:
    static inline std::vector<std::string> s_loaded;
    void Load(std::span<const uint8_t> uData, int32_t nQuestID, TextEncoding) override {
        s_loaded.push_back(std::to_string(nQuestID) + ":" + std::string(uData.begin(), uData.end()));
    }
    using QuestWrapper::Load;
};

// One store is shared by the test and the XML manager, so an ordinary member will do. Entries read
// name:text for bytes and name<path for files.
class CRecordingXml : public XMLWrapper {
public:
    std::vector<std::string> m_loaded;
    void Load(std::span<const uint8_t> uData, const std::string& strName, TextEncoding) override {
        m_loaded.push_back(strName + ":" + std::string(uData.begin(), uData.end()));
    }
    void Load(const std::string& strPath, const std::string& strName, TextEncoding) override {
        m_loaded.push_back(strName + "<" + strPath);
    }
};

class DataPackResourcesTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Packs are fetched as bundles by default; the raw mode tests below switch this off again.
        LocalPackageMode();
        CRecordingIni::s_loaded.clear();
        CRecordingQuest::s_loaded.clear();
    }
    void TearDown() override {
        // The raw mode tests point this process-wide path at their own folder, so it is put back
        // after each test.
        platform::SetApplicationDataPath(".");
        ResourceTest::TearDown();
    }

    // Both ends are included. The name given here, csv/T and the id, is also the relative path of
    // the loose file in raw mode.
    static void RegisterTables(uint32_t first, uint32_t last) {
        for (uint32_t id = first; id <= last; ++id)
            CsvManager::GetInstance().AddCSVCreate(id, &CCountTable::CreateTable, "csv/T" + std::to_string(id));
    }
    static CCountTable* Table(uint32_t id) { return CsvManager::GetInstance().GetCsv<CCountTable>(id); }

    // Requests the entry through the factory with a callback that records
    // the state it was called with.
    std::shared_ptr<Resource> Request(ResType type, const std::string& name) {
        // The id goes up with each request, so two requests never share one. The callback runs at
        // delivery, and delivered therefore keeps the order of the answers.
        ResourceManagerFactory::RegManager(type, CreateDataPackManager(type));
        return ResourceManagerFactory::LoadResource(MakeEntry(++m_nextId, name, type),
                                                    [this](Resource& res) { delivered.push_back(res.GetResState()); });
    }
    // Steps only the resource factory and passes no time; what counts here is the number of calls.
    static void Frame() { ResourceManagerFactory::SingletonUpdate(0, 0); }

    std::vector<eResourceState> delivered;
    uint32_t m_nextId = 0;
};

TEST_F(DataPackResourcesTest, EachPackTypeHasItsManager) {
    struct Case {
        ResType type;
        float cacheTime;
        bool canUnload;
        const char* name;
    };
    // Quest packs stand apart: they are kept for good, and their cache time is 30 instead of 0.1.
    const Case cases[] = {
        {eRT_CsvList, 0.1f, true, "CsvListResourceManager"}, {eRT_IniRes, 0.1f, true, "IniResourceManager"},
        {eRT_XMLRes, 0.1f, true, "XMLResourceManager"},      {eRT_QuestRes, 30.0f, false, "QuestResourceManager"},
        {eRT_ConfigRes, 0.1f, true, "ConfigPackManager"},
    };
    for (const Case& c : cases) {
        const auto manager = CreateDataPackManager(c.type);
        ASSERT_NE(manager, nullptr) << c.name;
        EXPECT_EQ(manager->GetResType(), c.type) << c.name;
        EXPECT_EQ(manager->GetCacheTime(), c.cacheTime) << c.name;
        EXPECT_EQ(manager->CanUnload(), c.canUnload) << c.name;
        EXPECT_EQ(manager->GetTypeName(), c.name);
        const auto res = manager->CreateResource(MakeEntry(1, "pack", c.type));
        ASSERT_NE(res, nullptr);
        // Holds for each row, although the entry itself asks for no special priority.
        EXPECT_EQ(res->GetResLoadPriority(), eRLP_Highest) << c.name;
    }
    // A type that is not one of the five packs gets null, not a default manager.
    EXPECT_EQ(CreateDataPackManager(eRT_Model), nullptr);
    EXPECT_EQ(CreateDataPackManager(eRT_uLuaRes), nullptr);
}

TEST_F(DataPackResourcesTest, StartUpRegistersTheCsvListAndXmlManagersOnly) {
    RegisterDataPackManagers();
    ASSERT_NE(ResourceManagerFactory::GetManager(eRT_CsvList), nullptr);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_CsvList)->GetTypeName(), "CsvListResourceManager");
    ASSERT_NE(ResourceManagerFactory::GetManager(eRT_XMLRes), nullptr);
    // The managers for ini, quest and configuration packs can be created, as the test above shows,
    // but start-up does not register them.
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_IniRes), nullptr);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_QuestRes), nullptr);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_ConfigRes), nullptr);
    // A second registration keeps the managers already there.
    ResourceManager* csv = ResourceManagerFactory::GetManager(eRT_CsvList);
    RegisterDataPackManagers();
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_CsvList), csv);
}

TEST_F(DataPackResourcesTest, ALargeCsvPackIsReadOverFramesAndAnsweredOnceAtTheEnd) {
    RegisterTables(1, 200);
    DataPackWriter writer;
    // The row count is id % 3 + 1, so the three tables sampled below differ: table 1 has 2 rows,
    // table 189 has 1 and table 200 has 3. Entries that ended up in the wrong table would show.
    for (uint32_t id = 1; id <= 200; ++id) writer.AddCsv(id, "csv/T" + std::to_string(id), CountTableText(id % 3 + 1));
    const auto res = Request(eRT_CsvList, "csv");
    ASSERT_NE(res, nullptr);
    auto* list = dynamic_cast<CSVListResource*>(res.get());
    ASSERT_NE(list, nullptr);
    ResourceManager* manager = ResourceManagerFactory::GetManager(eRT_CsvList);

    Frame();
    ASSERT_EQ(fetcher->pending.size(), 1u);
    fetcher->Complete(writer.Build());  // the first slice runs on arrival
    // Ids start at 1, so after a slice of 188 entries table 188 exists and table 189 does not.
    // Twelve entries are left for the next frame.
    EXPECT_EQ(list->Pack()->LastIndex(), CsvListPack::LoopCount);
    EXPECT_TRUE(res->IsLoading());
    // The static flag is set when the whole pack is read, not by the first slice.
    EXPECT_FALSE(CSVListResource::ResParsed());
    // A pack read in part stays on the manager's list, which is how the next frame comes to go on
    // with it.
    EXPECT_EQ(manager->StillReading(), 1u);
    EXPECT_NE(Table(188), nullptr);
    EXPECT_EQ(Table(189), nullptr);

    test::CapturedLog log;
    Frame();  // the rest, and the answer
    EXPECT_EQ(delivered, std::vector<eResourceState>{eRS_Loaded});
    EXPECT_TRUE(CSVListResource::ResParsed());
    EXPECT_EQ(list->Pack()->State(), CsvListPack::eState::Finished);
    EXPECT_EQ(manager->StillReading(), 0u);
    for (uint32_t id : {1u, 189u, 200u}) {
        ASSERT_NE(Table(id), nullptr) << id;
        EXPECT_EQ(Table(id)->m_nRows, static_cast<int32_t>(id % 3 + 1)) << id;
    }
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    // A finished pack must not be answered again by later frames.
    Frame();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(DataPackResourcesTest, ADamagedOrMissingCsvPackFails) {
    RegisterTables(1, 2);
    DataPackWriter writer;
    writer.AddCsv(1, "csv/T1", CountTableText(2));
    writer.AddCsv(2, "csv/T2", CountTableText(2));
    auto bytes = writer.Build();
    // Cuts into the second entry only. The error names entry 1 because entries are counted from 0.
    bytes.resize(bytes.size() - 5);

    test::CapturedLog log;
    const auto damaged = Request(eRT_CsvList, "csv");
    Frame();
    fetcher->Complete(bytes);
    Frame();
    EXPECT_EQ(damaged->GetResState(), eRS_Failed);
    EXPECT_EQ(delivered, std::vector<eResourceState>{eRS_Failed});
    EXPECT_TRUE(log.Contains("csv: pack read error!,entry = 1"));
    EXPECT_FALSE(CSVListResource::ResParsed());
    // A failed pack leaves the reading list as well; otherwise the manager would go on with it
    // every frame.
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_CsvList)->StillReading(), 0u);

    // No bytes at all (the fetch found nothing): failed as well.
    delivered.clear();
    const auto missing = Request(eRT_CsvList, "csv_other");
    Frame();
    // Empty bytes are treated as a failure, not as a pack without entries.
    fetcher->Complete({});
    Frame();
    EXPECT_EQ(missing->GetResState(), eRS_Failed);
    EXPECT_EQ(delivered, std::vector<eResourceState>{eRS_Failed});
}

// A changed byte anywhere in an entry's enciphered body is caught before the
// entry reaches its table: the deciphering or the compressed stream's own
// CRC-32 and length check refuses it.
TEST_F(DataPackResourcesTest, AnEntryWithAChangedByteIsRefusedBeforeItsTableLoads) {
    RegisterTables(1, 2);
    DataPackWriter writer;
    writer.AddCsv(1, "csv/T1", CountTableText(2));
    writer.AddCsv(2, "csv/T2", CountTableText(3));
    const auto good = writer.Build();
    // The last entry's body ends the pack: its last block, a middle block and
    // its first bytes.
    for (const std::size_t back : {1u, 9u, 17u, 30u}) {
        // Each round damages a fresh copy, so only one byte differs from the good pack.
        auto bytes = good;
        bytes[bytes.size() - back] ^= 0x20;

        test::CapturedLog log;
        // A name of its own for each round makes it a new resource instead of the one that failed
        // before. The log line still begins with "csv", so that prefix is not the resource's name.
        const auto res = Request(eRT_CsvList, "csv" + std::to_string(back));
        Frame();
        fetcher->Complete(bytes);
        Frame();
        EXPECT_EQ(res->GetResState(), eRS_Failed) << back;
        EXPECT_TRUE(log.Contains("csv: pack read error!,entry = 1")) << back;
        // The table object may have been made before its data was refused, so no table and a table
        // without rows both pass. Table 1 is left out: its entry is intact and is read first.
        EXPECT_TRUE(Table(2) == nullptr || Table(2)->m_nRows == 0) << back;
    }
}

TEST_F(DataPackResourcesTest, IniQuestAndXmlPacksAreReadWholeOnArrival) {
    // Pack entries find their reader by id, so the 7 here has to match the 7 given to AddIni
    // below.
    IniManager::GetInstance().AddCreateIni(
        7, [] { return std::make_unique<CRecordingIni>(); }, "ini/seven");
    QuestManager::GetInstance().AddCreateQuest(
        QuestPack::kMainQuestId, [] { return std::make_unique<CRecordingQuest>(); }, "quest/main");
    auto store = std::make_shared<CRecordingXml>();
    XMLManager::GetInstance().SetXmlMgr(store);

    DataPackWriter ini;
    ini.AddIni(7, "[a]\nb=1");
    DataPackWriter quest;
    quest.AddQuest(QuestPack::kMainQuestId, "main text");
    DataPackWriter xml;
    xml.AddXml("config/colors.xml", "<a/>");

    // The fetcher answers the oldest request first, so the packs have to be completed in the order
    // they are requested here.
    const auto iniRes = Request(eRT_IniRes, "ini");
    const auto questRes = Request(eRT_QuestRes, "quest");
    const auto xmlRes = Request(eRT_XMLRes, "xml");
    Frame();
    test::CapturedLog log;
    fetcher->Complete(ini.Build());
    fetcher->Complete(quest.Build());
    fetcher->Complete(xml.Build());
    Frame();
    EXPECT_EQ(delivered, (std::vector<eResourceState>{eRS_Loaded, eRS_Loaded, eRS_Loaded}));
    EXPECT_EQ(CRecordingIni::s_loaded, std::vector<std::string>{"[a]\nb=1"});
    // The prefix is the value of kMainQuestId, passed on with the text.
    EXPECT_EQ(CRecordingQuest::s_loaded, std::vector<std::string>{"3101:main text"});
    EXPECT_EQ(store->m_loaded, std::vector<std::string>{"config/colors.xml:<a/>"});
    // The pack bytes are released once read; the quest pack is followed by a
    // resource collection.
    for (const auto& res : {iniRes, questRes, xmlRes}) EXPECT_TRUE(res->m_byte.empty());
    EXPECT_TRUE(log.Contains("Res GC"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(DataPackResourcesTest, ADamagedIniQuestOrXmlPackFails) {
    XMLManager::GetInstance().SetXmlMgr(std::make_shared<CRecordingXml>());
    DataPackWriter pack;
    // One damaged ini pack serves all three types: each reader has to refuse it and answer with
    // eRS_Failed, whatever kind of entry it looks for.
    pack.AddIni(7, "[a]\nb=1");
    auto bytes = pack.Build();
    bytes.resize(bytes.size() - 3);
    for (const ResType type : {eRT_IniRes, eRT_QuestRes, eRT_XMLRes}) {
        delivered.clear();
        // The type number in the name keeps the three requests apart.
        const auto res = Request(type, "pack" + std::to_string(type));
        Frame();
        fetcher->Complete(bytes);
        Frame();
        EXPECT_EQ(res->GetResState(), eRS_Failed) << type;
        EXPECT_EQ(delivered, std::vector<eResourceState>{eRS_Failed}) << type;
    }
}

TEST_F(DataPackResourcesTest, AConfigFileIsKeptUnparsedAndMustArrive) {
    const auto kept = Request(eRT_ConfigRes, "luainfo");
    Frame();
    // Arbitrary bytes do, since nothing parses them. They are let go after arrival, so the
    // resource is loaded with m_byte empty.
    fetcher->Complete({1, 2, 3, 4});
    Frame();
    EXPECT_EQ(kept->GetResState(), eRS_Loaded);
    EXPECT_TRUE(kept->m_byte.empty());

    delivered.clear();
    const auto lost = Request(eRT_ConfigRes, "other");
    Frame();
    // With no parsing, arrival is the only thing that can fail, and an empty answer counts as not
    // arrived.
    fetcher->Complete({});
    Frame();
    EXPECT_EQ(lost->GetResState(), eRS_Failed);
    EXPECT_EQ(delivered, std::vector<eResourceState>{eRS_Failed});
}

TEST_F(DataPackResourcesTest, RawResourceModeReadsTheLooseFilesNextToTheAddress) {
    GlobleConfig::SetLoadResourceFromLocalBundle(false);
    GlobleConfig::SetLoadRawResource(true);
    // Takes the place of the hand-answered fetcher, so nothing has to be completed and a single
    // frame loads and delivers.
    ResourceFetcher::Install(std::make_shared<LocalFileFetcher>());
    platform::SetApplicationDataPath(m_dir);
    // Paths are built from the folder of the pack's address and the registered name:
    // res/csv.kestra and csv/T1 give res/csv/T1.csv.
    std::filesystem::create_directories(m_dir / "res" / "csv");
    std::ofstream(m_dir / "res" / "csv" / "T1.csv") << CountTableText(4);
    std::ofstream(m_dir / "res" / "csv" / "T2.csv") << CountTableText(1);
    RegisterTables(1, 2);
    // No seven.ini is written, because the recorder only notes the path it is given. The same goes
    // for colors.xml.
    IniManager::GetInstance().AddCreateIni(
        7, [] { return std::make_unique<CRecordingIni>(); }, "seven");
    auto store = std::make_shared<CRecordingXml>();
    XMLManager::GetInstance().SetXmlMgr(store);
    XMLManager::GetInstance().AddCreateXML("colors.xml");

    test::CapturedLog log;
    const auto csv = Request(eRT_CsvList, "csv");  // address res/csv.kestra
    const auto ini = Request(eRT_IniRes, "ini");
    const auto xml = Request(eRT_XMLRes, "xml");
    Frame();
    EXPECT_EQ(delivered, (std::vector<eResourceState>{eRS_Loaded, eRS_Loaded, eRS_Loaded}));
    EXPECT_TRUE(CSVListResource::ResParsed());
    ASSERT_NE(Table(1), nullptr);
    EXPECT_EQ(Table(1)->m_nRows, 4);
    EXPECT_EQ(Table(2)->m_nRows, 1);
    const std::string folder = (m_dir / "res").string();
    EXPECT_EQ(CRecordingIni::s_loaded, std::vector<std::string>{"<" + folder + "/seven.ini"});
    // XML files are looked for in a config folder below the pack's folder, while the ini file lies
    // directly beside the pack.
    EXPECT_EQ(store->m_loaded, std::vector<std::string>{"colors.xml<" + folder + "/config/colors.xml"});
    // The [0] is evaluated only if the expectation fails, which means the list has at least one
    // text.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error)[0];

    // The monster configuration of a map is read beside them.
    auto* xmlRes = dynamic_cast<XMLResource*>(xml.get());
    ASSERT_NE(xmlRes, nullptr);
    // Map 12 goes into the path three times. The store gets an empty name, so the record starts
    // with "<".
    EXPECT_TRUE(xmlRes->LoadResourceWhenEnterScene(12, 0));
    EXPECT_EQ(store->m_loaded.back(), "<" + folder + "/config/World/Scene-12/Scene-12/Scene-12.monstercfg.xml");
}

TEST_F(DataPackResourcesTest, RawResourceModeKeepsTheRawTextAssetOfAConfigFile) {
    GlobleConfig::SetLoadResourceFromLocalBundle(false);
    GlobleConfig::SetLoadRawResource(true);
    ResourceFetcher::Install(std::make_shared<LocalFileFetcher>());
    platform::SetApplicationDataPath(m_dir);
    std::filesystem::create_directories(m_dir / "res");
    // In raw mode the configuration file is looked up with the extension .bytes. Its three
    // characters are what the size check below counts.
    std::ofstream(m_dir / "res" / "luainfo.bytes") << "abc";
    // The total is shared by all resources of the process, so the test compares the growth and not
    // the value.
    const uint32_t before = Resource::ms_uTotalSize;
    const auto kept = Request(eRT_ConfigRes, "luainfo");
    const auto lost = Request(eRT_ConfigRes, "absent");
    Frame();
    EXPECT_EQ(kept->GetResState(), eRS_Loaded);
    // Only luainfo adds to the total; the absent file fails and adds nothing.
    EXPECT_EQ(Resource::ms_uTotalSize, before + 3);
    EXPECT_EQ(lost->GetResState(), eRS_Failed);
}

}  // namespace
}  // namespace tolvane::test
