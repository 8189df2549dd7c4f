/*
 * Turns a catalogue entry into an address and holds what is fetched from it while the state goes
 * from loading to loaded or failed. A ReadSet method takes in the arrived data,
 * LoadResourceWhenDownloaded reports whether anything usable came and lets the bundle go, and
 * OnDownLoadFinished settles the state and moves the waiting callbacks into the caller's list. In
 * raw-resource mode the validity checks look at a project object or text asset instead of bundle,
 * bytes and loaded asset. DestroyResource has to end each life, because the destructor leaves the
 * process-wide counters alone.
 */
#include "resources/Resource.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "platform/AssetBundle.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "resources/AssetDependenceResource.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResourceHooks.h"

namespace tolvane {

namespace {

// In raw-resource mode a packed file stands for the object template of the
// same name in the project folder.
constexpr std::string_view kPackExtension = ".kestra";
constexpr std::string_view kRawObjectExtension = ".asset";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that itself contains the pattern is
        // not replaced again.
        at += to.size();
    }
    return text;
}

}  // namespace

// Raised by the constructor and lowered by DestroyResource, so it counts resources not yet
// destroyed rather than C++ objects alive.
uint32_t Resource::ms_uTotalNums = 0;
uint32_t Resource::ms_uTotalSize = 0;

void Resource::ResetCounters() {
    ms_uTotalNums = 0;
    ms_uTotalSize = 0;
}

namespace {
// The constant exists for its initializer, which registers the reset.
const bool kResetResource = platform::RegisterProcessReset(&Resource::ResetCounters);
// The launch values are header-only fields: nothing else would pull their
// reset into a program, and every address depends on them.
const bool kResetLaunchValues = platform::RegisterProcessReset(&GlobleConfig_IP::Reset);
}  // namespace

std::string ResourceStateName(eResourceState state) {
    switch (state) {
        case eRS_Loading: return "eRS_Loading";
        case eRS_Loaded: return "eRS_Loaded";
        case eRS_Failed: return "eRS_Failed";
    }
    // A value outside the enumeration is logged as its number.
    return IntToString(static_cast<int32_t>(state));
}

Resource::Resource(std::shared_ptr<ResInfo> resInfo) : m_resInfo(std::move(resInfo)) {
    ++ms_uTotalNums;
    if (m_resInfo) {
        // The converted path is written back into the shared entry before the address is built
        // from it, so other holders of the entry see it too. Without an entry the address stays
        // empty.
        m_resInfo->strUrl = StringHelper::ConvFileName(m_resInfo->strUrl);
        m_strFullUrl = BuildFullUrl(*m_resInfo);
    }
}

// The first matching rule wins: raw mode, then the local package, then the file server, then the
// entry's own address. The fake address counts only for the two middle rules. In raw mode
// "ui/a.kestra" becomes "ui/a.asset".
std::string Resource::BuildFullUrl(const ResInfo& info) {
    const std::string& path =
        (GlobleConfig_IP::m_bUseFakeURL && !info.strFakeUrl.empty()) ? info.strFakeUrl : info.strUrl;
    if (IsLoadLocalRes()) return ReplaceAll(info.strUrl, kPackExtension, kRawObjectExtension);
    // An entry marked for local loading still goes on to the later rules when its cache flags are
    // not 0.
    if (info.m_bLoadFromLcoal && info.nCacheflags == 0) return GlobleConfig::GetPlatformLoadPath() + path;
    if (info.bNeedAppendURL) return GlobleConfig_IP::s_FileServerBasePath + path;
    return info.strUrl;
}

bool Resource::IsLoadLocalRes() { return GlobleConfig::IsLoadRawResource(); }

void Resource::SetByte(std::vector<uint8_t> bytes) {
    ms_uTotalSize += static_cast<uint32_t>(bytes.size());
    m_byte = std::move(bytes);
}

void Resource::ReadSetFetchedBytes(std::vector<uint8_t> bytes) { SetByte(std::move(bytes)); }

void Resource::ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) {
    SetAsset(std::move(bundle));
    if (!m_AssertBundle) return;
    const auto& assets = m_AssertBundle->LoadAllAssets();
    // A text pack returns early because SetByte already counts its real byte count; going on would
    // add the entry's size as well. The bundle stays kept until LoadResourceWhenDownloaded lets it
    // go.
    if (assets.size() == 1 && assets.front().text) {
        ReadSetFetchedBytes(assets.front().text->bytes);
        return;
    }
    LoadAsset();
    if (m_resInfo) ms_uTotalSize += static_cast<uint32_t>(m_resInfo->iSize);
}

void Resource::ReadSetAsyncResource(std::shared_ptr<platform::AssetBundle> bundle, const platform::BundleAsset& asset) {
    m_LoadedAsset = asset.gameObject;
    const bool dependence = m_resInfo && m_resInfo->iType == eRT_Dependence;
    if (dependence) {
        SetAsset(std::move(bundle));
    } else if (bundle) {
        // A bundle that is not a dependency never reaches m_AssertBundle, so it has to be unloaded
        // here; false keeps the object just taken from it.
        bundle->Unload(false);
    }
    if (m_resInfo) ms_uTotalSize += static_cast<uint32_t>(m_resInfo->iSize);
}

bool Resource::CheckSize(uint64_t downloadedBytes) {
    // The test for 0 or less comes before the cast, since a negative size would turn into a huge
    // unsigned number.
    if (!m_resInfo || m_resInfo->iSize <= 0 || downloadedBytes == static_cast<uint64_t>(m_resInfo->iSize)) return true;
    DebugCustom::LogError("下载的资源--" + m_strFullUrl + "---大小和服务器不一致");
    m_byte.clear();
    m_AssertBundle.reset();
    return false;
}

void Resource::LoadAsset() {
    if (!m_AssertBundle || !m_resInfo) return;
    if (m_resInfo->iType == eRT_Dependence) return;
    m_LoadedAsset = m_AssertBundle->LoadAsset(m_resInfo->strName).gameObject;
}

void Resource::UnloadAssetBundle() {
    if (!m_AssertBundle) return;
    m_AssertBundle->Unload(false);
    m_AssertBundle.reset();
}

void Resource::ReadSetResourceLocalRaw() {
    m_ObjectNoPack = LoadAssetAtPath("Assets/" + m_strFullUrl);
    if (m_resInfo) ms_uTotalSize += static_cast<uint32_t>(m_resInfo->iSize);
}

// For address "cfg/a.asset" and extension ".txt" the reported path is "Assets/cfg/a.txt", while
// the file read is "cfg/a.txt" below the application data folder. The path is set before the first
// check, so the caller has it after a failure too. On failure the contents of bytes are not
// meaningful.
bool Resource::ReadRawFile(const std::string& address, std::string_view extension, std::vector<uint8_t>& bytes,
                           std::string& path) {
    // The address carries the object extension; the raw text asset has its
    // own instead.
    constexpr std::string_view kObjectExtension = ".asset";
    constexpr uintmax_t kMaxRawAssetBytes = 512u * 1024u * 1024u;
    std::string raw = address;
    if (raw.ends_with(kObjectExtension)) raw.resize(raw.size() - kObjectExtension.size());
    raw += extension;
    path = "Assets/" + raw;
    const std::filesystem::path file = platform::GetApplicationDataPath() / raw;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    // The limit is tested before the buffer is resized, so an oversized file costs no memory.
    if (ec || size > kMaxRawAssetBytes) return false;
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers both a file that did not open and one that gave fewer bytes than its size.
    // An empty file succeeds with no bytes.
    return in && static_cast<uintmax_t>(in.gcount()) == size;
}

bool Resource::ReadRawTextAsset(std::string_view extension, std::string& path) {
    auto text = std::make_shared<platform::TextAsset>();
    if (!ReadRawFile(m_strFullUrl, extension, text->bytes, path)) return false;
    text->name = std::filesystem::path(path).stem().string();
    // The pack parses (and then drops) its own copy; the asset stays held.
    ReadSetFetchedBytes(text->bytes);
    // Set only after a successful read, so HasRawObject does not report a missing text. An
    // override of ReadSetFetchedBytes runs before this field is filled.
    m_TextNoPack = std::move(text);
    return true;
}

void Resource::SetReadSetLocalResourceCallBack(
    std::function<std::shared_ptr<platform::GameObject>(const std::string& path)> callback) {
    ResourceHooks::Get().ReadSetLocalResource = std::move(callback);
}

std::shared_ptr<platform::GameObject> Resource::LoadAssetAtPath(const std::string& path) {
    return ResourceHooks::LoadAssetAtPath(path);
}

bool Resource::LoadResourceWhenDownloaded() {
    if (IsLoadLocalRes()) return HasRawObject();
    // Must be evaluated before the unload below, which clears m_AssertBundle; a resource holding
    // nothing but its bundle would otherwise report that nothing arrived.
    const bool there = !m_byte.empty() || m_AssertBundle != nullptr || m_LoadedAsset != nullptr;
    // A dependency bundle stays kept for the bundles that depend on it.
    if (!m_resInfo || m_resInfo->iType != eRT_Dependence) UnloadAssetBundle();
    return there;
}

bool Resource::IsValildResource() const {
    if (IsLoadLocalRes()) return HasRawObject();
    // The parsed flag stands in for data that UnloadParesedResource has released.
    return !m_byte.empty() || m_AssertBundle != nullptr || m_LoadedAsset != nullptr || m_bParesedResource;
}

// The time runs out below 0, not at 0: with 1.0 left and steps of 0.5 it goes to 0.5, 0.0 and
// -0.5, and the third call is the first to return true.
bool Resource::UpdatingCacheTime(float fSeconds) {
    if (m_eCurState != eRS_Loaded) return false;
    m_fCache -= fSeconds;
    return m_fCache < 0.0f;
}

uint32_t Resource::AddCallBackEvent(ResourceLoadedCallBack callback) {
    if (!callback) return 0;
    // Handles start at 1, which leaves 0 free to mean no callback here and all callbacks in
    // RemoveCallBackEvent.
    const uint32_t handle = m_nextCallbackHandle++;
    m_OnResLoadedCallBackInvoker.emplace_back(handle, std::move(callback));
    return handle;
}

void Resource::RemoveCallBackEvent(uint32_t handle) {
    if (handle == 0) {
        m_OnResLoadedCallBackInvoker.clear();
        return;
    }
    std::erase_if(m_OnResLoadedCallBackInvoker, [handle](const auto& entry) { return entry.first == handle; });
}

void Resource::UnloadParesedResource() {
    if (!m_bUnloadABAfterLoaded) return;
    // Marks the resource as parsed so that IsValildResource still holds once the bundle, object
    // and bytes are gone.
    m_bParesedResource = true;
    UnloadAssetBundle();
    m_LoadedAsset.reset();
    m_byte.clear();
    m_byte.shrink_to_fit();
}

void Resource::ChangeServerBase() {
    m_strFullUrl = ReplaceAll(m_strFullUrl, GlobleConfig_IP::s_FileServer, GlobleConfig_IP::s_FileServerIP);
    // Set even when the address did not contain the server name, so it records the attempt and not
    // a changed address.
    bChangedServerBase = true;
}

void Resource::QueueCallbacks(std::vector<DelegateResPair>& resDownLoadFinished) {
    // Requires that a shared_ptr already owns the resource; otherwise this throws. Each queued
    // pair holds a reference, which keeps the resource alive until its callback has been
    // delivered.
    auto self = shared_from_this();
    for (auto& [handle, callback] : m_OnResLoadedCallBackInvoker)
        resDownLoadFinished.push_back(DelegateResPair{std::move(callback), self});
    // The callbacks were moved out above, so the emptied entries must go or a second call would
    // queue them again.
    m_OnResLoadedCallBackInvoker.clear();
}

void Resource::OnDownLoadFinished(std::vector<DelegateResPair>& resDownLoadFinished) {
    const bool valid = IsValildResource();
    m_eCurState = valid ? eRS_Loaded : eRS_Failed;
    const bool onlyDownload = m_resInfo && m_resInfo->bOnlyDownload;
    // In HTTP mode a download that failed outright does not count as unreadable, so it is answered
    // without this log line; outside HTTP mode any invalid result counts, except for a
    // download-only entry.
    const bool unreadable = !valid && !onlyDownload && (!GlobleConfig::IsLoadResourceFromHttp() || m_bDownloadSucceed);
    if (m_OnResLoadedCallBackInvoker.empty() || unreadable) {
        DebugCustom::LogError(m_strFullUrl + " failed to load State:" + ResourceStateName(m_eCurState));
        // A file that arrived but cannot be read still answers its waiting
        // callers, as failed, instead of leaving them waiting for ever; a
        // later request fetches it again.
        if (m_OnResLoadedCallBackInvoker.empty()) return;
    }
    // Changed before queueing, so the callbacks of a download-only entry see the failed state even
    // when its data was valid.
    if (onlyDownload) m_eCurState = eRS_Failed;
    QueueCallbacks(resDownLoadFinished);
}

// Skips the validity check: the state is failed whatever data is still held, and callers are
// queued even if there is just one.
void Resource::FailAndDeliver(std::vector<DelegateResPair>& resDownLoadFinished) {
    m_eCurState = eRS_Failed;
    DebugCustom::LogError(m_strFullUrl + " failed to load State:" + ResourceStateName(m_eCurState));
    QueueCallbacks(resDownLoadFinished);
}

// Call it once for each resource, as it takes back the constructor's count. The cooked data and
// the pool belong to the shared entry, so they are released through it and not through this
// object.
void Resource::DestroyResource() {
    if (GlobleConfig::m_bLogResource && m_resInfo) DebugCustom::LogError("DestroyResource  " + m_resInfo->strUrl);
    --ms_uTotalNums;
    if (m_resInfo) ms_uTotalSize -= static_cast<uint32_t>(m_resInfo->iSize);
    ResInfo* info = m_resInfo.get();
    if (info && info->m_cookData) {
        info->m_cookData->UnloadResource();
        info->m_cookData.reset();
    }
    if (IsLoadLocalRes()) {
        if (info && info->m_CacheInfo) {
            info->m_CacheInfo->DestroyPool();
            info->m_CacheInfo.reset();
        } else {
            m_ObjectNoPack.reset();
        }
        m_TextNoPack.reset();
    } else {
        AssetDependenceResource::DestroyResource(*this);
        if (m_AssertBundle || m_LoadedAsset) {
            // A persistent pool stays with the entry for the next resource.
            if (info && info->m_CacheInfo && info->m_CacheInfo->DestroyPool()) info->m_CacheInfo.reset();
        }
        if (m_AssertBundle) {
            // Passes true, unlike UnloadAssetBundle, whose false keeps the loaded objects. It
            // therefore comes after the pool has been dealt with.
            m_AssertBundle->Unload(true);
            m_AssertBundle.reset();
        }
        m_LoadedAsset.reset();
    }
    m_byte.clear();
    m_byte.shrink_to_fit();
}

}  // namespace tolvane
