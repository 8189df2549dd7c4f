#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "resources/Resource.h"

namespace tolvane {

// Serves one resource type: hands out resources shared by catalogue id with
// reference counts, offers new ones to the fetcher, delivers the completion
// callbacks once per frame, keeps released resources cached for the type's
// time and then destroys them. Main thread only.
//
// A resource is in exactly one of the two maps while it exists. Callbacks
// never run inside LoadResource: they are delivered by Update (or the
// asynchronous pump when m_bLoadAsync is set).
class ResourceManager : public std::enable_shared_from_this<ResourceManager> {
public:
    explicit ResourceManager(ResType eType) : m_eType(eType) {}
    virtual ~ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // ---- Virtual operations ------------------------------------------------
    // Clears both maps.
    virtual void Finalize();
    virtual void SetCacheTime(float fSeconds) { m_fCacheTime = fSeconds; }
    // A new resource of the served type (none in the base).
    virtual std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo);
    // The class name that the unload summary names.
    virtual std::string GetTypeName() const { return "ResourceManager"; }

    // ---- Requests ------------------------------------------------------------
    // The resource of the entry, one more reference; none for no entry.
    std::shared_ptr<Resource> LoadResource(const std::shared_ptr<ResInfo>& resInfo,
                                           ResourceLoadedCallBack callback = {});
    // The active (or revived from the unload map) resource, reference + 1.
    std::shared_ptr<Resource> GetResource(const ResInfo& resInfo);
    // The resource from either map, its count untouched.
    std::shared_ptr<Resource> GetResourceRef(const ResInfo& resInfo) const;
    bool UnLoadResource(const std::shared_ptr<Resource>& resource);
    bool UnLoadResource(uint32_t nResID);
    // The immediate release used for dependency bundles.
    void DestroyResource(const ResInfo& resInfo);

    int32_t GetRef(uint32_t nResID) const;
    float GetLoadingPercent(uint32_t nResID) const;
    bool IsLoaded(uint32_t nResID) const;

    // ---- Frame and completion --------------------------------------------------
    // Once per frame from the factory's update tick; the arguments are unused.
    void Update(float fTime, float fDTime);
    // Delivers the due callbacks; always false.
    bool GameObjectCallBack();
    // The fetcher's completion notice.
    void OnDownLoadFinished(Resource& resource);

    // Destroys every loaded resource of the unload map; true when the map was
    // not empty.
    bool DestroyAllUnloadedResource();
    void UnLoadAll(bool bTrueUnload);
    // "name:count" per entry name in first-seen order, joined by ",".
    std::string PrintResources() const;
    std::string PrintUnloadResources() const;
    // A manual pump for raw-resource mode: one hand-off and one delivery.
    void LoadResourceImmediate();

    ResType GetResType() const { return m_eType; }
    bool CanUnload() const { return m_bCanUnload; }
    void SetCanUnload(bool bCanUnload) { m_bCanUnload = bCanUnload; }
    float GetCacheTime() const { return m_fCacheTime; }
    const DictionaryView<uint32_t, std::shared_ptr<Resource>>& ActiveResources() const { return m_mapResource; }
    const DictionaryView<uint32_t, std::shared_ptr<Resource>>& UnloadedResources() const { return m_mapUnLoad; }
    size_t PendingDownloads() const { return m_RequireDownLoader.size(); }
    size_t DueCallbacks() const { return m_resDownLoadFinished.size(); }
    size_t StillReading() const { return m_ReadingResources.size(); }

    bool m_bLoadAsync = false;

protected:
    std::vector<std::shared_ptr<Resource>> m_RequireDownLoader;
    ResType m_eType;
    bool m_bCanUnload = true;
    float m_fCacheTime = 30.0f;
    DictionaryView<uint32_t, std::shared_ptr<Resource>> m_mapResource;
    DictionaryView<uint32_t, std::shared_ptr<Resource>> m_mapUnLoad;
    std::vector<DelegateResPair> m_resDownLoadFinished;
    // The room of a delivery's two lists, kept for the next one: a crowd's
    // effects deliver hundreds of callbacks a frame.
    std::vector<DelegateResPair> m_deliveryRoom;
    std::vector<DelegateResPair> m_heldRoom;
    // Arrived resources whose post-download step goes on over frames.
    std::vector<std::shared_ptr<Resource>> m_ReadingResources;

private:
    // Runs the post-download step of every resource still reading once more.
    void ContinueReading();
    // Hands the front-to-back waiting resources to the fetcher; those it
    // cannot take now stay for the next frame.
    void OfferDownloads();
    std::shared_ptr<Resource> Find(uint32_t nResID) const;
    static std::string Listing(const DictionaryView<uint32_t, std::shared_ptr<Resource>>& map);
};

}  // namespace tolvane
