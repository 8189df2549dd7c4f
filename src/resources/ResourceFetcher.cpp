/*
 * Holds the process's one fetcher and supplies a blocking fallback that reads local files. Get
 * creates the fallback when the slot is empty, and its HelpMe fills the resource, records success
 * and calls the notice before it returns.
 */
#include "resources/ResourceFetcher.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "resources/Resource.h"

namespace tolvane {

namespace {

// A function-local static is built on first use, so other static initializers can already call it.
std::shared_ptr<IResourceFetcher>& Slot() {
    static std::shared_ptr<IResourceFetcher> fetcher;
    return fetcher;
}

std::filesystem::path LocalPath(std::string_view address) {
    constexpr std::string_view kFileScheme = "file://";
    if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
    std::filesystem::path path(address);
    if (path.is_relative()) path = platform::GetPersistentDataPath() / path;
    return path;
}

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > LocalFileFetcher::kMaxFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken fails here instead of passing with a partly
    // filled buffer.
    return static_cast<uintmax_t>(in.gcount()) == size;
}

}  // namespace

// A missing or unreadable file still returns true and calls the notice; the failure shows only in
// m_bDownloadSucceed. False is kept for a null resource.
bool LocalFileFetcher::HelpMe(const std::shared_ptr<Resource>& resource, HelpEnd onFinished) {
    if (!resource) return false;
    if (Resource::IsLoadLocalRes()) {
        resource->ReadSetResourceLocalRaw();
        resource->m_bDownloadSucceed = resource->HasRawObject();
        if (onFinished) onFinished(*resource);
        return true;
    }
    std::vector<uint8_t> bytes;
    resource->m_bDownloadSucceed = ReadFile(LocalPath(resource->GetFullUrl()), bytes);
    if (resource->m_bDownloadSucceed) resource->ReadSetFetchedBytes(std::move(bytes));
    if (onFinished) onFinished(*resource);
    return true;
}

// The reference is not an owner, so do not keep it across Install or Reset.
IResourceFetcher& ResourceFetcher::Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<LocalFileFetcher>();
    return *slot;
}

// Installing null empties the slot, and the next Get brings back the local-file fetch.
void ResourceFetcher::Install(std::shared_ptr<IResourceFetcher> fetcher) { Slot() = std::move(fetcher); }

void ResourceFetcher::Reset() { Slot().reset(); }

namespace {
const bool kResetResourceFetcher = platform::RegisterProcessReset(&ResourceFetcher::Reset);
}  // namespace

}  // namespace tolvane
