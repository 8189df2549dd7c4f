#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/InPlaceFunction.h"
#include "resources/ResInfo.h"

namespace tolvane {

namespace platform {
class GameObject;
class AssetBundle;
struct BundleAsset;
struct TextAsset;
}  // namespace platform

enum eResourceState : int32_t {
    eRS_Loading = 0,  // initial; also while waiting for dependencies
    eRS_Loaded = 1,
    eRS_Failed = 2,
};

// "eRS_Loaded" and so on, as the log lines name states.
std::string ResourceStateName(eResourceState state);

class Resource;

// The completion callback of every resource request; the resource's state
// tells success or failure.
using ResourceLoadedCallBack = InPlaceFunction<void(Resource&)>;

// One callback due for delivery (the callback may be empty).
struct DelegateResPair {
    ResourceLoadedCallBack m_callBackFun;
    std::shared_ptr<Resource> m_resInfo;
};

// One loaded or loading file of the catalogue, shared by catalogue id among
// all its users and owned by the manager of its type. Subclasses override how
// the arrived data is read and validated.
//
// A fetch delivers an asset bundle (ReadSetResource); the synchronous
// local-file stand-in and some tests deliver a file's bytes as they are
// (ReadSetFetchedBytes).
class Resource : public std::enable_shared_from_this<Resource> {
public:
    explicit Resource(std::shared_ptr<ResInfo> resInfo);
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // ---- Virtual operations ------------------------------------------------
    // Releases what was read and the entry's attachments; the manager has
    // already removed the resource from its maps.
    virtual void DestroyResource();
    // A fetch delivered the file's bytes: kept for parsing, their count added
    // to the loaded-bytes total.
    virtual void ReadSetFetchedBytes(std::vector<uint8_t> bytes);
    // Raw-resource mode: the object of the project path "Assets/" + address,
    // through the host's loader.
    virtual void ReadSetResourceLocalRaw();
    // Raw-resource mode's read of a text pack: the raw text asset "Assets/" +
    // the address with its object extension replaced by `extension`, held as
    // the raw object and its bytes handed on as the pack's text would be
    // (ReadSetFetchedBytes). False, nothing kept, when it is missing; `path`
    // is the path asked for.
    bool ReadRawTextAsset(std::string_view extension, std::string& path);
    // The raw text asset's bytes below the project folder; false when it is
    // missing or too large to read.
    static bool ReadRawFile(const std::string& address, std::string_view extension, std::vector<uint8_t>& bytes,
                            std::string& path);
    // An asset loaded on its own after the bundle arrived: kept when it is a
    // scene object; the bundle is let go (keeping its objects) unless it is
    // a dependency bundle; the size is added.
    virtual void ReadSetAsyncResource(std::shared_ptr<platform::AssetBundle> bundle,
                                      const platform::BundleAsset& asset);
    // The bundle arrived: kept, its main asset read (LoadAsset) and the size
    // added. A bundle of exactly one text asset is a text pack: its bytes
    // go to ReadSetFetchedBytes instead.
    virtual void ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle);
    // True when the size is unknown (0 or less) or equals the entry's;
    // otherwise logged, what was read is dropped and false returned.
    virtual bool CheckSize(uint64_t downloadedBytes);
    // The data has arrived and been read: the state becomes loaded when the
    // resource is valid, failed otherwise and always for a download-only
    // entry, and every waiting callback is queued in the order added. Data
    // that arrived unreadable is logged and still answered, as failed.
    // Without waiting callbacks nothing is queued (and the outcome logged).
    virtual void OnDownLoadFinished(std::vector<DelegateResPair>& resDownLoadFinished);
    // The post-download step: true when what arrived is usable.
    virtual bool LoadResourceWhenDownloaded();
    // After the step gave false: true when it is not done yet rather than
    // failed (a pack read in slices); the manager runs it again next frame.
    virtual bool IsStillReading() const { return false; }
    virtual bool IsValildResource() const;
    std::shared_ptr<platform::GameObject> GetAsset_NoPack() const { return m_ObjectNoPack; }
    // Raw-resource mode: the raw text asset a text pack read, held as its
    // raw object until the resource is destroyed.
    const std::shared_ptr<platform::TextAsset>& GetTextAsset_NoPack() const { return m_TextNoPack; }
    // Raw-resource mode: the raw object (a scene object, or a text pack's
    // text asset) was found.
    bool HasRawObject() const { return m_ObjectNoPack != nullptr || m_TextNoPack != nullptr; }

    // ---- State and counts --------------------------------------------------
    bool IsLoaded() const { return m_eCurState == eRS_Loaded; }
    bool IsLoading() const { return m_eCurState == eRS_Loading; }
    bool IsFailed() const { return m_eCurState == eRS_Failed; }
    eResourceState GetResState() const { return m_eCurState; }
    int32_t AddRef() { return ++m_iRef; }
    int32_t SubRef() { return --m_iRef; }
    int32_t GetRef() const { return m_iRef; }

    const std::string& GetFullUrl() const { return m_strFullUrl; }
    const std::shared_ptr<ResInfo>& GetResInfo() const { return m_resInfo; }
    void SetResInfo(std::shared_ptr<ResInfo> resInfo) { m_resInfo = std::move(resInfo); }
    ResLoadPriority GetResLoadPriority() const { return m_ResLoadPriority; }
    float GetCacheTime() const { return m_fCache; }
    void SetCacheTime(float fCache) { m_fCache = fCache; }
    float GetDownLoadProcess() const { return m_fDownLoadProcess; }
    void SetDownLoadProcess(float f) { m_fDownLoadProcess = f; }
    // Keeps the bytes of a text asset and adds their count to the total.
    void SetByte(std::vector<uint8_t> bytes);
    void SetAsset(std::shared_ptr<platform::AssetBundle> bundle) { m_AssertBundle = std::move(bundle); }
    void SetAsset_LocalRaw(std::shared_ptr<platform::GameObject> object) { m_ObjectNoPack = std::move(object); }
    // The kept bundle's asset named by the entry; a dependency bundle is
    // itself the asset and stays kept.
    void LoadAsset();
    // Lets the kept bundle go, keeping the objects loaded from it.
    void UnloadAssetBundle();

    // In the loaded state only: counts the cache time down; true once it has
    // fallen below 0.
    bool UpdatingCacheTime(float fSeconds);

    // ---- Callbacks -----------------------------------------------------------
    // Adds a callback when one is given; returns its handle for removal (0
    // for none).
    uint32_t AddCallBackEvent(ResourceLoadedCallBack callback);
    // Removes the callback of that handle; handle 0 removes every waiting one.
    void RemoveCallBackEvent(uint32_t handle = 0);
    size_t WaitingCallBackCount() const { return m_OnResLoadedCallBackInvoker.size(); }

    // Releases the parsed data (when m_bUnloadABAfterLoaded): the resource
    // then counts as valid without holding it.
    void UnloadParesedResource();

    bool IsChangeBaseServer() const { return bChangedServerBase; }
    // Switches the address from the file server's name form to its numeric
    // form, once a download under the name form failed.
    void ChangeServerBase();

    // Raw-resource mode: files are taken from the project folder by path.
    static bool IsLoadLocalRes();
    static bool IsLocalLoadResType() { return true; }
    // Installs the host's loader of project files (ResourceHooks).
    static void SetReadSetLocalResourceCallBack(
        std::function<std::shared_ptr<platform::GameObject>(const std::string& path)> callback);
    // The host loader's object for the path; none without a loader.
    static std::shared_ptr<platform::GameObject> LoadAssetAtPath(const std::string& path);

    // Live resources and loaded bytes of the whole process.
    static uint32_t ms_uTotalNums;
    static uint32_t ms_uTotalSize;
    static void ResetCounters();

    // ---- Fields (read by managers, the scheduler and the launch chain) ------
    bool bChangedServerBase = false;
    std::string m_strFullUrl;
    std::shared_ptr<ResInfo> m_resInfo;
    eResourceState m_eCurState = eRS_Loading;
    std::shared_ptr<platform::AssetBundle> m_AssertBundle;
    bool m_bUnloadABAfterLoaded = true;
    bool m_bParesedResource = false;
    std::shared_ptr<platform::GameObject> m_LoadedAsset;
    std::shared_ptr<platform::GameObject> m_ObjectNoPack;
    std::shared_ptr<platform::TextAsset> m_TextNoPack;
    std::vector<uint8_t> m_byte;
    int32_t m_iRef = 0;
    float m_fCache = 30.0f;
    float m_fDownLoadProcess = 0.0f;
    bool m_bDownloadSucceed = false;
    ResLoadPriority m_ResLoadPriority = eRLP_Normal;
    bool m_bWaitingDependResource = false;
    // Requests of this resource that took a reference to each of its
    // dependency bundles; all are given back when it is destroyed.
    int32_t m_nDependRequests = 0;

    // The fetched data could not be read: the resource fails and its
    // waiting callbacks are queued, so that no caller waits for ever.
    void FailAndDeliver(std::vector<DelegateResPair>& resDownLoadFinished);

protected:
    // The address: the local package, the file-server base path or the
    // entry's own full address.
    static std::string BuildFullUrl(const ResInfo& info);

private:
    void QueueCallbacks(std::vector<DelegateResPair>& resDownLoadFinished);

    std::vector<std::pair<uint32_t, ResourceLoadedCallBack>> m_OnResLoadedCallBackInvoker;
    uint32_t m_nextCallbackHandle = 1;
};

}  // namespace tolvane
