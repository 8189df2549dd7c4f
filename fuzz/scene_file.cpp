// Scene files: the block file header, then each scene block's reader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "scene/SceneCfg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tolvane::platform::ResetProcessState();
    tolvane::SceneCfg::RegBlockFactories();
    std::vector<uint8_t> bytes(data, data + size);
    tolvane::StreamWrapper stream{std::span<uint8_t>(bytes)};
    tolvane::SceneCfg cfg;
    cfg.Initialize(stream);
    return 0;
}
