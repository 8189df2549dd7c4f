#include "resources/AssetDependenceResource.h"

#include <algorithm>
#include <utility>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "platform/ProcessState.h"
#include "resources/LocalFiles.h"
#include "resources/ResInfosResource.h"
#include "resources/ResText.h"
#include "resources/ResourceManagerFactory.h"

namespace tolvane {

namespace {

// What one bundle depends on: a run of the file's dependencies. Every
// dependency of the file is one catalogue entry in one array, so that a
// file of many tiny dependency elements costs one entry and a few numbers
// each; the entries handed out share that array's ownership.
struct Bundle {
    uint32_t first = 0;
    uint32_t count = 0;
    // A dependency whose size could not be read keeps its entry but has no
    // record; it can only be the last of its bundle.
    bool lastWithoutRecord = false;
};

// The record half of a dependency: its asset name, a run of the file's
// asset names, and its size.
struct Dependency {
    uint32_t nameAt = 0;
    uint32_t nameLength = 0;
    int32_t size = 0;
};

struct Tables {
    DictionaryView<std::string, Bundle> m_Bundles;
    std::shared_ptr<std::vector<ResInfo>> m_entries = std::make_shared<std::vector<ResInfo>>();
    std::vector<Dependency> m_dependencies;
    std::string m_assetNames;
    std::vector<std::string> m_lstRequest;
};

Tables& State() {
    static Tables tables;
    return tables;
}

const bool kResetAssetDependenceResource = platform::RegisterProcessReset(&AssetDependenceResource::ResetStatics);

bool LogDepend() { return GlobleConfig::m_bLogResDepend; }

// A path written below the project's assets folder, in any case, matches
// the catalogue's lower-case url of the bundle.
// Every occurrence is left out in one pass, left to right, without looking
// again at what the removal joins (a removal in place would move the rest of
// a path full of them once per occurrence).
std::string NormalisePath(std::string_view path) {
    const std::string text = restext::ToLower(path);
    constexpr std::string_view kAssets = "assets/";
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at; (at = text.find(kAssets, from)) != std::string::npos; from = at + kAssets.size())
        out.append(text, from, at - from);
    out.append(text, from, std::string::npos);
    return out;
}

// "dir/mdl_a.kestra" -> "mdl_a".
std::string FileNameWithoutExtension(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

struct Found {
    std::shared_ptr<ResInfo> info;
    ResourceManager* manager = nullptr;
    std::shared_ptr<Resource> resource;
};

Found FindByName(const std::string& name) {
    Found found;
    found.info = ResInfosResource::GetResInfo(name, true);
    if (!found.info) return found;
    found.manager = ResourceManagerFactory::GetManager(found.info->iType);
    if (found.manager) found.resource = found.manager->GetResourceRef(*found.info);
    return found;
}

}  // namespace

void AssetDependenceResource::ResetStatics() { State() = Tables{}; }

void AssetDependenceResource::LoadResDepend(const std::string& strText) {
    Tables& t = State();
    if (GlobleConfig::IsLoadRawResource() || t.m_Bundles.Count() > 0) return;
    XmlDocument document;
    try {
        document = XML::Read(strText);
    } catch (const XmlParseError& e) {
        DebugCustom::LogError(e.what());
        return;
    }
    const XmlElement root = document.Root();
    if (root.Tag() != "ResDependence") return;
    // The entries stand in one array that must never move once handed out:
    // room for every dependency the file could record, those of each
    // bundle up to where its reading stops (below).
    size_t bundles = 0;
    size_t dependencies = 0;
    for (const XmlElement& bundle : root.Children()) {
        if (!bundle.Attribute("Path")) continue;
        ++bundles;
        for (const XmlElement& dep : bundle.Children()) {
            if (!dep.Attribute("Path")) break;
            ++dependencies;
            const std::optional<std::string_view> size = dep.Attribute("Size");
            int32_t value = 0;
            if (!size || !TryParseInt32(*size, value)) break;
        }
    }
    // No bundle is recorded yet, so nothing refers to the arrays.
    t.m_entries = std::make_shared<std::vector<ResInfo>>();
    t.m_dependencies.clear();
    t.m_assetNames.clear();
    // Only the elements with a path become bundles: a file of bare elements
    // reserves nothing for them.
    t.m_Bundles.Reserve(bundles);
    t.m_entries->reserve(dependencies);
    t.m_dependencies.reserve(dependencies);
    ResInfosResource::ReserveDependResInfos(dependencies);
    std::vector<ResInfo>& entries = *t.m_entries;
    for (const XmlElement& bundle : root.Children()) {
        const std::optional<std::string_view> rawPath = bundle.Attribute("Path");
        if (!rawPath) {
            DebugCustom::LogError("ResDepend element without Path skipped");
            continue;
        }
        const std::string path = NormalisePath(*rawPath);
        // A repeated bundle path keeps what was read before it; only the
        // repeated element is left out.
        if (t.m_Bundles.Find(path)) {
            DebugCustom::LogError("ResDepend repeated Path skipped: " + path);
            continue;
        }
        Bundle run;
        run.first = static_cast<uint32_t>(entries.size());
        for (const XmlElement& dep : bundle.Children()) {
            const std::optional<std::string_view> depPath = dep.Attribute("Path");
            if (!depPath) {
                DebugCustom::LogError("ResDepend dependency without Path in " + path);
                break;
            }
            ResInfo& info = entries.emplace_back();
            info.iType = eRT_Dependence;
            info.strUrl = NormalisePath(*depPath);
            info.strName = FileNameWithoutExtension(info.strUrl);
            const std::optional<std::string_view> fake = dep.Attribute("FakePath");
            info.strFakeUrl = std::string(fake.value_or(std::string_view()));
            ResInfosResource::AddDependResInfo(std::shared_ptr<ResInfo>(t.m_entries, &info));
            ++run.count;
            Dependency record;
            const std::string_view assetName = dep.Attribute("Name").value_or(std::string_view());
            record.nameAt = static_cast<uint32_t>(t.m_assetNames.size());
            record.nameLength = static_cast<uint32_t>(assetName.size());
            const std::optional<std::string_view> size = dep.Attribute("Size");
            if (!size || !TryParseInt32(*size, record.size)) {
                DebugCustom::LogError("ResDepend Size is not a number in " + path + ": " +
                                      std::string(size.value_or("(none)")));
                run.lastWithoutRecord = true;
                t.m_dependencies.emplace_back();
                break;
            }
            t.m_assetNames += assetName;
            t.m_dependencies.push_back(record);
        }
        t.m_Bundles.Add(path, run);
    }
}

void AssetDependenceResource::LoadBundleDependence_Local() {
    const std::string file = "Config/Config/ResDepend.xml";
    if (!localfiles::Exists(file)) return;
    std::string text;
    std::string error;
    if (!localfiles::ReadText(file, text, &error)) {
        DebugCustom::LogError(error);
        return;
    }
    LoadResDepend(text);
}

bool AssetDependenceResource::HasDependence(const std::string& strPath) {
    const Bundle* bundle = State().m_Bundles.Find(strPath);
    return bundle && bundle->count > 0;
}

namespace {

AssetDependenceResource::ResRecord RecordOf(const Tables& t, uint32_t at) {
    const ResInfo& info = (*t.m_entries)[at];
    const Dependency& dependency = t.m_dependencies[at];
    AssetDependenceResource::ResRecord record;
    record.m_strPath = info.strUrl;
    record.m_strFakePath = info.strFakeUrl;
    record.m_strAssetName = t.m_assetNames.substr(dependency.nameAt, dependency.nameLength);
    record.m_iSize = dependency.size;
    return record;
}

uint32_t RecordCount(const Bundle& bundle) { return bundle.count - (bundle.lastWithoutRecord ? 1 : 0); }

}  // namespace

std::vector<std::shared_ptr<ResInfo>> AssetDependenceResource::GetDependence(const std::string& strPath) {
    const Tables& t = State();
    const Bundle* bundle = t.m_Bundles.Find(strPath);
    std::vector<std::shared_ptr<ResInfo>> entries;
    if (!bundle) return entries;
    entries.reserve(bundle->count);
    for (uint32_t i = 0; i < bundle->count; ++i) entries.emplace_back(t.m_entries, &(*t.m_entries)[bundle->first + i]);
    return entries;
}

std::vector<AssetDependenceResource::ResRecord> AssetDependenceResource::GetRecords(const std::string& strPath) {
    const Tables& t = State();
    const Bundle* bundle = t.m_Bundles.Find(strPath);
    std::vector<ResRecord> records;
    if (!bundle) return records;
    records.reserve(RecordCount(*bundle));
    for (uint32_t i = 0; i < RecordCount(*bundle); ++i) records.push_back(RecordOf(t, bundle->first + i));
    return records;
}

const std::vector<std::string>& AssetDependenceResource::WaitingRequests() { return State().m_lstRequest; }

int32_t AssetDependenceResource::RecordedBundleCount() { return State().m_Bundles.Count(); }

bool AssetDependenceResource::LoadBundleDependence_Local(const std::string& strPath) {
    // A copy: a request may add catalogue entries but never changes the
    // tables, still the walk must not depend on that.
    const auto deps = GetDependence(strPath);
    if (deps.empty()) return false;
    bool waiting = false;
    for (const auto& dep : deps) {
        const auto info = ResInfosResource::GetResInfo(dep->strName, true);
        const auto res =
            info ? ResourceManagerFactory::LoadResource(info, &AssetDependenceResource::OnDependResourceLoaded)
                 : nullptr;
        if (LogDepend())
            DebugCustom::LogWarning("    request load depend " + (res ? res->GetFullUrl() : dep->strUrl) + " => " +
                                    strPath);
        if (!res || !res->IsLoaded()) waiting = true;
    }
    if (waiting) State().m_lstRequest.push_back(strPath);
    return waiting;
}

bool AssetDependenceResource::CheckAllDependResLoaded(const std::string& strPath) {
    for (const auto& dep : GetDependence(strPath)) {
        const Found found = FindByName(dep->strName);
        if (found.resource && found.resource->IsLoaded()) continue;
        if (found.resource) {
            if (LogDepend())
                DebugCustom::LogWarning("    depend resource not loaded" + found.resource->GetFullUrl() + " => " +
                                        strPath + ResourceStateName(found.resource->GetResState()));
        } else if (LogDepend()) {
            DebugCustom::LogWarning("    depend resource not loaded => " + strPath + "Res not exist");
        }
        return false;
    }
    return true;
}

void AssetDependenceResource::SetFlagWhenDependResourceLoaded(Resource& resource) {
    if (!resource.m_resInfo || resource.m_resInfo->iType != eRT_Dependence) return;
    auto& requests = State().m_lstRequest;
    size_t i = 0;
    while (i < requests.size()) {
        const std::string path = requests[i];
        if (CheckAllDependResLoaded(path)) {
            const Found waiting = FindByName(FileNameWithoutExtension(path));
            if (waiting.resource) {
                waiting.resource->m_bWaitingDependResource = false;
                requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        ++i;
    }
}

void AssetDependenceResource::ReleaseDependence(const std::string& strPath, int32_t count) {
    const auto deps = GetDependence(strPath);
    for (int32_t n = 0; n < count; ++n) {
        for (const auto& dep : deps) {
            const auto info = ResInfosResource::GetResInfo(dep->strName, true);
            if (!info) continue;
            if (ResourceManager* manager = ResourceManagerFactory::GetManager(info->iType))
                manager->DestroyResource(*info);
        }
    }
}

void AssetDependenceResource::DestroyResource(Resource& resource) {
    if (!resource.m_resInfo) return;
    // Every request of the bundle took one reference per dependency, so all
    // of them go back with it; otherwise a bundle requested twice would
    // keep its dependencies loaded for ever.
    const int32_t requests = std::exchange(resource.m_nDependRequests, 0);
    ReleaseDependence(resource.m_resInfo->strUrl, requests);
}

void AssetDependenceResource::OnDependResourceLoaded(Resource& resource) {
    if (LogDepend()) DebugCustom::Log(resource.GetFullUrl() + " depend res loaded ");
}

void AssetDependenceResource::CheckSatisfyRes(const std::string& strName, const Resource& resource) {
    if (!resource.m_resInfo) return;
    for (const auto& entry : State().m_Bundles) {
        if (entry.Key.find(strName) == std::string::npos) continue;
        for (uint32_t i = 0; i < RecordCount(entry.Value); ++i) {
            const ResInfo& dependency = (*State().m_entries)[entry.Value.first + i];
            if (dependency.strUrl == resource.m_resInfo->strUrl)
                DebugCustom::Log(entry.Key + " Depend Res " + dependency.strUrl + " Loaded");
        }
    }
}

}  // namespace tolvane
