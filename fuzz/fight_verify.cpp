// The fight-check records the client sends, read as the server would: the
// first byte picks the fixed or the counted form, the rest is the record. A
// record that reads is written again; that text must read and write back to
// itself (a reader and a writer that disagree would show here).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "battle/FightVerifyRecords.h"
#include "platform/ProcessState.h"

namespace {

using namespace tolvane;

bool ReadForm(SVersifyFightData& data, std::vector<uint8_t>& bytes, bool counted) {
    NativeCursor p(bytes.data(), bytes.size());
    return counted ? data.ReadEx(p) : data.Read(p);
}

std::vector<uint8_t> WriteForm(const SVersifyFightData& data, bool counted) {
    std::vector<uint8_t> out(counted ? data.WrittenSizeEx() : data.WrittenSize());
    NativeCursor p(out.data(), out.size());
    if (counted) data.WriteEx(p);
    else data.Write(p);
    if (!p.ok || p.pos != out.data() + out.size()) std::abort();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::ResetProcessState();
    if (size == 0) return 0;
    const bool counted = (data[0] & 1) != 0;
    std::vector<uint8_t> bytes(data + 1, data + size);
    SVersifyFightData record;
    if (!ReadForm(record, bytes, counted)) return 0;
    std::vector<uint8_t> once = WriteForm(record, counted);
    SVersifyFightData again;
    if (!ReadForm(again, once, counted)) std::abort();
    if (WriteForm(again, counted) != once) std::abort();
    return 0;
}
