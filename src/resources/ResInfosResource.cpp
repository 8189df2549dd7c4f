#include "resources/ResInfosResource.h"

#include <unordered_map>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/StreamWrapper.h"
#include "platform/KeyedHash.h"
#include "platform/ProcessState.h"
#include "resources/DownLoadFileList.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

struct Catalogue {
    std::unordered_map<int64_t, std::shared_ptr<ResInfo>> m_mapAllResinfo;
    std::unordered_map<std::string, std::shared_ptr<ResInfo>, platform::TextHash> m_mapAllResinfoByName;
    int32_t m_MaxOrigResID = 0;
    int32_t m_nUnreadable = 0;
};

Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

// A listed entry is fetched from the file server from now on (on the shared
// entry, so every later user sees it).
const std::shared_ptr<ResInfo>& MarkDownloaded(const std::shared_ptr<ResInfo>& info) {
    if (DownLoadFileList::Instance().HasFile(info->strName)) {
        info->m_bLoadFromLcoal = false;
        info->nCacheflags = 2;
    }
    return info;
}

}  // namespace

void ResInfosResource::ClearCatalogue() { State() = Catalogue{}; }

namespace {
const bool kResetResInfosResource = platform::RegisterProcessReset(&ResInfosResource::ClearCatalogue);
}  // namespace

bool ResInfosResource::LoadResourceWhenDownloaded() {
    if (m_byte.empty()) return false;
    Catalogue& cat = State();
    cat.m_nUnreadable = 0;
    {
        StreamWrapper stream{std::span<uint8_t>(m_byte)};
        int32_t count = 0;
        if (stream.ReadInt(count) != StreamWrapper::s_IntSize) count = 0;
        for (int32_t i = 0; i < count; ++i) {
            auto info = std::make_shared<ResInfo>();
            bool bInStep = false;
            if (!info->Load(stream, &bInStep)) {
                // A bad entry costs itself alone; a cut one hides the rest.
                if (bInStep) {
                    ++cat.m_nUnreadable;
                    DebugCustom::LogError("res index entry " + IntToString(i) + " of " + IntToString(count) +
                                          " is unreadable and skipped" +
                                          (info->strName.empty() ? std::string() : " (" + info->strName + ")"));
                    continue;
                }
                cat.m_nUnreadable += count - i;
                DebugCustom::LogError("res index entry " + IntToString(i) + " of " + IntToString(count) +
                                      " is cut short; the rest of the index cannot be read");
                break;
            }
            if (cat.m_mapAllResinfo.contains(info->nResID)) {
                DebugCustom::LogError("same res id---" + UIntToString(info->nResID));
            } else {
                cat.m_mapAllResinfo.emplace(info->nResID, info);
            }
            if (cat.m_mapAllResinfoByName.contains(info->strName)) {
                DebugCustom::LogError("same res name---" + info->strName);
            } else {
                cat.m_mapAllResinfoByName.emplace(info->strName, info);
            }
        }
        stream.Close();
    }
    UnloadParesedResource();
    cat.m_MaxOrigResID = static_cast<int32_t>(cat.m_mapAllResinfo.size());
    return !cat.m_mapAllResinfo.empty();
}

std::shared_ptr<ResInfo> ResInfosResource::GetResInfo(const std::string& strName, bool bIgnoreNull) {
    const std::string name = restext::ToLower(strName);
    const auto& byName = State().m_mapAllResinfoByName;
    const auto it = byName.find(name);
    if (it == byName.end()) {
        if (!bIgnoreNull) DebugCustom::LogError("not found in res: " + name);
        return nullptr;
    }
    return MarkDownloaded(it->second);
}

std::shared_ptr<ResInfo> ResInfosResource::GetResInfo(int64_t nResID) {
    const auto& byId = State().m_mapAllResinfo;
    const auto it = byId.find(nResID);
    if (it == byId.end()) {
        DebugCustom::LogError("not found in res ID : " + IntToString(nResID));
        return nullptr;
    }
    return MarkDownloaded(it->second);
}

bool ResInfosResource::HasResInfo(int64_t nResID) { return State().m_mapAllResinfo.contains(nResID); }

bool ResInfosResource::HasLoaded() { return !State().m_mapAllResinfoByName.empty(); }

int32_t ResInfosResource::UnreadableEntries() { return State().m_nUnreadable; }

int32_t ResInfosResource::GetResCount() { return static_cast<int32_t>(State().m_mapAllResinfo.size()); }

int32_t ResInfosResource::MaxOrigResID() { return State().m_MaxOrigResID; }

void ResInfosResource::ReserveDependResInfos(size_t count) {
    Catalogue& cat = State();
    cat.m_mapAllResinfoByName.reserve(cat.m_mapAllResinfoByName.size() + count);
    cat.m_mapAllResinfo.reserve(cat.m_mapAllResinfo.size() + count);
}

void ResInfosResource::AddDependResInfo(std::shared_ptr<ResInfo> resInfo) {
    if (!resInfo) return;
    Catalogue& cat = State();
    if (cat.m_mapAllResinfoByName.contains(resInfo->strName)) return;
    // Dependency ids lie above the index's: 3000 + 2 per entry added after it.
    const int64_t before = static_cast<int64_t>(cat.m_mapAllResinfoByName.size());
    resInfo->nResID = static_cast<uint32_t>(3000 + 2 * before - cat.m_MaxOrigResID);
    cat.m_mapAllResinfoByName.emplace(resInfo->strName, resInfo);
    cat.m_mapAllResinfo.emplace(resInfo->nResID, resInfo);
}

void ResInfosResource::ReadSetResourceLocalRaw() {
    std::string path;
    ReadRawTextAsset(".bytes", path);
}

}  // namespace tolvane
