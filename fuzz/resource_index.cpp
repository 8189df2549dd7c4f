// The downloaded resource index: an entry count, then the entries.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ProcessState.h"
#include "resources/ResInfosResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tolvane::platform::ResetProcessState();
    auto info = std::make_shared<tolvane::ResInfo>();
    info->nResID = 1;
    info->strName = "res";
    info->iType = tolvane::eRT_ResInfos;
    auto index = std::make_shared<tolvane::ResInfosResource>(info);
    // The input takes the place of the download: it goes into the resource first, because the load
    // on the next line is given no bytes of its own.
    index->ReadSetFetchedBytes(std::vector<uint8_t>(data, data + size));
    index->LoadResourceWhenDownloaded();
    return 0;
}
