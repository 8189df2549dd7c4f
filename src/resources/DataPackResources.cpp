/*
 * Loads the configuration packs and hands their content to the pack readers. A load step picks its
 * source by IsLoadLocalRes: loose files under RawFolder in raw-resource mode, the fetched bytes
 * otherwise. The CSV list differs from the others, as it keeps its own pack object and is read in
 * slices, so its load step has to be called again while IsStillReading holds. The INI, XML and
 * quest packs are read in one call and drop their bytes only after a successful read. The
 * functions at the end build the manager for a pack type and register the ones used at start.
 */
#include "resources/DataPackResources.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Storage.h"
#include "resources/ResourceManagerFactory.h"

namespace tolvane {

namespace {

std::filesystem::path DataPath(const std::string& address) { return platform::GetApplicationDataPath() / address; }

}  // namespace

// ---- Common ----------------------------------------------------------------

DataPackResource::DataPackResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
    // When the scheduler fetches one resource at a time and is busy, it compares this priority to
    // choose which offer waits as the next one.
    m_ResLoadPriority = eRLP_Highest;
}

void DataPackResource::ReadSetResourceLocalRaw() {
    std::string path;
    ReadRawTextAsset(".bytes", path);
}

bool DataPackResource::IsValildResource() const { return m_bParesedResource || Resource::IsValildResource(); }

std::string DataPackResource::RawFolder() const {
    // The file name is cut off and the folder kept: an address "csv/csv.kestra" gives the "csv"
    // folder below the data folder, and a bare "csv.kestra" gives the data folder itself. The
    // result is never an empty string, since "." stands in for it.
    const std::filesystem::path folder = DataPath(m_strFullUrl).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// ---- CSV list --------------------------------------------------------------

CSVListResource::CSVListResource(std::shared_ptr<ResInfo> resInfo) : DataPackResource(std::move(resInfo)) {}

// The size has to be added before the move, which hands the buffer to the pack. A second arrival
// replaces the pack, so a reading in progress is dropped and starts over.
void CSVListResource::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    // The pack reading owns the bytes (and frees them when it is done); the
    // loaded-bytes total counts them once.
    ms_uTotalSize += static_cast<uint32_t>(bytes.size());
    m_pack = std::make_unique<CsvListPack>(std::move(bytes));
}

void CSVListResource::ReadSetResourceLocalRaw() {
    DataPackResource::ReadSetResourceLocalRaw();
    // The loose tables are read from the start again on every fetch.
    m_pack = std::make_unique<CsvListPack>(std::vector<uint8_t>{});
}

bool CSVListResource::ParsedCSVList() { return m_pack && m_pack->ParsedCSVList(); }

// A false result has two meanings here: tables are left, or the reading cannot go on. Callers tell
// them apart with IsStillReading. The release waits for the last slice because earlier slices
// still need the bytes.
bool CSVListResource::LoadResourceWhenDownloaded() {
    const bool done = IsLoadLocalRes() ? (m_pack && m_pack->ParsedCSVListLocalRaw(RawFolder())) : ParsedCSVList();
    if (done) UnloadParesedResource();
    return done;
}

bool CSVListResource::IsStillReading() const { return m_pack && m_pack->State() == CsvListPack::eState::Reading; }

// Dropping the pack also ends a reading that is half done; afterwards IsStillReading and the load
// step both give false until new data arrives.
void CSVListResource::DestroyResource() {
    m_pack.reset();
    DataPackResource::DestroyResource();
}

// ---- INI, XML, quest, config ---------------------------------------------

bool IniResource::LoadResourceWhenDownloaded() {
    // When the read fails the release is skipped, so the resource is not marked as finished by
    // this step.
    const bool done = IsLoadLocalRes() ? IniPack::ReadLocalRaw(RawFolder()) : IniPack::Read(m_byte);
    if (done) UnloadParesedResource();
    return done;
}

bool XMLResource::LoadResourceWhenDownloaded() {
    const bool done = IsLoadLocalRes() ? XmlPack::ReadLocalRaw(RawFolder()) : XmlPack::Read(m_byte);
    if (done) UnloadParesedResource();
    return done;
}

bool XMLResource::LoadResourceWhenEnterScene(uint32_t uMapID, uint32_t uMapLevel) {
    const bool loaded = XmlPack::LoadResourceWhenEnterScene(RawFolder(), uMapID, uMapLevel);
    UnloadParesedResource();
    return loaded;
}

bool QuestResource::LoadResourceWhenDownloaded() {
    const bool done = IsLoadLocalRes() ? QuestPack::ReadLocalRaw(RawFolder()) : QuestPack::Read(m_byte);
    if (!done) return false;
    UnloadParesedResource();
    // The collection comes after the release, so the quest bytes are already given up when it
    // runs; a failed read returns before both.
    ResourceManagerFactory::GC();
    return true;
}

bool ConfigResource::LoadResourceWhenDownloaded() {
    // A file that did not arrive is a failed load, not an empty success.
    if (m_byte.empty()) return false;
    UnloadParesedResource();
    return true;
}

// ---- Managers --------------------------------------------------------------

std::shared_ptr<ResourceManager> CreateDataPackManager(ResType eType) {
    switch (eType) {
        case eRT_CsvList: return std::make_shared<CsvListResourceManager>();
        case eRT_IniRes: return std::make_shared<IniResourceManager>();
        case eRT_XMLRes: return std::make_shared<XMLResourceManager>();
        case eRT_QuestRes: return std::make_shared<QuestResourceManager>();
        case eRT_ConfigRes: return std::make_shared<ConfigPackManager>();
        default: return nullptr;
    }
}

void RegisterDataPackManagers() {
    // A type listed here needs its own case in CreateDataPackManager, whose default would pass a
    // null manager to the registration.
    for (const ResType type : {eRT_CsvList, eRT_XMLRes})
        ResourceManagerFactory::RegManager(type, CreateDataPackManager(type));
}

}  // namespace tolvane
