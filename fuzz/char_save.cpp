// The character save file: the block file header, then each block's reader
// (base, items, heroes, other data, fog of war, generated maps, master); a
// file that reads is written and read once more.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "HeapBudget.h"
#include "character/CharInfo.h"
#include "core/ByteStream.h"
#include "core/DataBlockFactoryManager.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    std::vector<uint8_t> bytes(data, data + size);
    CharInfo info;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    {
        fuzz::HeapBudget budget("the character save", size);
        if (!info.Initialize(in) || !info.IsGood()) return 0;
    }
    MemoryStream memory;
    StreamWrapper out(&memory);
    if (!info.WriteFile(out)) return 0;
    std::vector<uint8_t> written = memory.ToArray();
    CharInfo again;
    StreamWrapper back{std::span<uint8_t>(written)};
    again.Initialize(back);
    return 0;
}
