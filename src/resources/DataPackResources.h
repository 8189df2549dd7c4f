#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"
#include "resources/TablePack.h"

namespace tolvane {

// The resources that carry the client's configuration data: each pack is one
// fetched file whose bytes a reader of TablePack hands, entry by entry, to the
// data manager of its kind. In raw-resource mode the readers take the loose
// files of the application's data folder instead.
//
//   type 1  CSVListResource  "csv.kestra"    every CSV configuration table
//   type 22 IniResource      "ini.kestra"    INI files
//   type 23 XMLResource      "xml.kestra"    XML configuration files
//   type 24 QuestResource    "quest.kestra"  quest files
//   type 25 ConfigResource   e.g. "luainfo.kestra", kept as bytes only
//
// The data read belongs to the data managers; a resource only keeps its pack
// bytes until they are read.
class DataPackResource : public Resource {
public:
    explicit DataPackResource(std::shared_ptr<ResInfo> resInfo);

    // Raw-resource mode: keeps the bytes of the project's raw text asset, the
    // address with ".bytes" for the object extension, when there is one.
    void ReadSetResourceLocalRaw() override;
    // A pack that was read and released counts as valid, in raw-resource
    // mode too (the readers take loose files, not a project object).
    bool IsValildResource() const override;

protected:
    // The folder the raw-resource readers start from: the folder of the
    // application's data folder + "/" + the address.
    std::string RawFolder() const;
};

// The CSV table pack, read in slices of CsvListPack::LoopCount tables per
// frame with the stream kept open between slices.
class CSVListResource : public DataPackResource {
public:
    explicit CSVListResource(std::shared_ptr<ResInfo> resInfo);

    // Keeps the pack's bytes in a new pack reading.
    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
    void ReadSetResourceLocalRaw() override;
    // One slice: true once every table is read (the pack bytes are then
    // released); false while tables are left (IsStillReading) or when no
    // bytes were kept or the pack is damaged.
    bool LoadResourceWhenDownloaded() override;
    bool IsStillReading() const override;
    void DestroyResource() override;

    // One slice of the kept pack; false without one.
    bool ParsedCSVList();
    // Set when the last table of a pack has been read; the launch and the
    // boot object's waiting routine poll it.
    static bool ResParsed() { return CsvListPack::ResParsed(); }
    static bool ResLoaded() { return CsvListPack::s_bResLoaded; }

    // The reading state; null before the first arrival.
    const CsvListPack* Pack() const { return m_pack.get(); }

private:
    std::unique_ptr<CsvListPack> m_pack;
};

// The INI pack, read whole on arrival.
class IniResource : public DataPackResource {
public:
    using DataPackResource::DataPackResource;
    bool LoadResourceWhenDownloaded() override;
};

// The XML pack, read whole on arrival.
class XMLResource : public DataPackResource {
public:
    using DataPackResource::DataPackResource;
    bool LoadResourceWhenDownloaded() override;
    // Raw-resource mode only: the monster configuration of a map into the
    // XML store under the empty key (XmlPack::LoadResourceWhenEnterScene);
    // the kept bytes are released either way.
    bool LoadResourceWhenEnterScene(uint32_t uMapID, uint32_t uMapLevel);
};

// The quest pack, read whole on arrival; a resource collection follows.
class QuestResource : public DataPackResource {
public:
    using DataPackResource::DataPackResource;
    bool LoadResourceWhenDownloaded() override;
};

// A configuration file kept as bytes, not parsed.
class ConfigResource : public DataPackResource {
public:
    using DataPackResource::DataPackResource;
    // Releases the kept bytes; true when the file arrived.
    bool LoadResourceWhenDownloaded() override;
};

// ---- Managers --------------------------------------------------------------

// One manager per pack type: cache time, whether released packs are
// destroyed, and the resource it makes.
template <class Res, ResType Type>
class DataPackManager : public ResourceManager {
public:
    DataPackManager(float fCacheTime, bool bCanUnload, std::string strTypeName)
        : ResourceManager(Type), m_strTypeName(std::move(strTypeName)) {
        m_fCacheTime = fCacheTime;
        m_bCanUnload = bCanUnload;
    }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<Res>(resInfo);
    }
    std::string GetTypeName() const override { return m_strTypeName; }

private:
    std::string m_strTypeName;
};

class CsvListResourceManager : public DataPackManager<CSVListResource, eRT_CsvList> {
public:
    CsvListResourceManager() : DataPackManager(0.1f, true, "CsvListResourceManager") {}
};
class IniResourceManager : public DataPackManager<IniResource, eRT_IniRes> {
public:
    IniResourceManager() : DataPackManager(0.1f, true, "IniResourceManager") {}
};
class XMLResourceManager : public DataPackManager<XMLResource, eRT_XMLRes> {
public:
    XMLResourceManager() : DataPackManager(0.1f, true, "XMLResourceManager") {}
};
// Quest packs stay: their manager never destroys a released one.
class QuestResourceManager : public DataPackManager<QuestResource, eRT_QuestRes> {
public:
    QuestResourceManager() : DataPackManager(30.0f, false, "QuestResourceManager") {}
};
class ConfigPackManager : public DataPackManager<ConfigResource, eRT_ConfigRes> {
public:
    ConfigPackManager() : DataPackManager(0.1f, true, "ConfigPackManager") {}
};

// A new manager of a pack type (1, 22, 23, 24 or 25); null for any other type.
std::shared_ptr<ResourceManager> CreateDataPackManager(ResType eType);

// The start-up registration of the pack managers the client uses: the CSV
// list (type 1), then the XML pack (type 23). The INI, quest and config
// packs get no manager at start. The game frame's module registration calls
// it among the other resource managers; a type already registered keeps its
// manager.
void RegisterDataPackManagers();

}  // namespace tolvane
