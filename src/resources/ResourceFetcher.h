#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tolvane {

class Resource;

// The completion notice of a fetch.
using HelpEnd = std::function<void(Resource&)>;

// What the managers hand a resource to when it must be fetched. The download
// scheduler is the real one; until it is installed a synchronous local-file
// fetch stands in.
//
// A fetcher that accepts a resource fills it (ReadSetFetchedBytes on
// arrival), sets m_bDownloadSucceed to whether the file arrived and then calls
// the notice exactly once on the main thread, during a frame tick: inside
// HelpMe (which the managers call from their update) or on a later frame.
class IResourceFetcher {
public:
    virtual ~IResourceFetcher() = default;
    // False when the fetcher cannot take the resource now; the manager offers
    // it again on the next frame.
    virtual bool HelpMe(const std::shared_ptr<Resource>& resource, HelpEnd onFinished) = 0;
    // The fetcher's own before-update step (the scheduler's hand-over of
    // finished and failed fetches), run once more by a manual pump with the
    // unscaled time and delta; a fetcher that finishes inside HelpMe has none.
    virtual void BeforeUpdate(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
};

// Reads the resource's address as a path on this machine ("file://" prefix
// dropped; a relative path lies below the persistent-data folder) at once. In
// raw-resource mode the resource reads its project object through the host's
// loader instead.
class LocalFileFetcher final : public IResourceFetcher {
public:
    // Larger files are refused rather than read into memory.
    static constexpr uintmax_t kMaxFileBytes = 512u * 1024u * 1024u;
    bool HelpMe(const std::shared_ptr<Resource>& resource, HelpEnd onFinished) override;
};

// The installed fetcher of the process (the local-file fetch when none was
// installed).
class ResourceFetcher {
public:
    static IResourceFetcher& Get();
    static void Install(std::shared_ptr<IResourceFetcher> fetcher);
    static void Reset();
};

}  // namespace tolvane
