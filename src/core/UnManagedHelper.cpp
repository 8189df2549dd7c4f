/*
 * Implements the raw memory copies, shared scratch arrays, random draws and clock readings behind
 * the static helpers. Interval time comes from one replaceable clock slot: SteadyTimeMs reads it,
 * GetTickCount narrows that result to 32 bits, and an empty slot falls back to
 * std::chrono::steady_clock.
 */
#include "core/UnManagedHelper.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "core/Errors.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/SecureRandom.h"
#include "platform/WallClock.h"

namespace tolvane {

namespace {

// A function-local static is built on first use, so the slot can be reached from another file's
// static initialisation.
std::shared_ptr<platform::IClock>& SteadyClockSlot() {
    static std::shared_ptr<platform::IClock> clock;
    return clock;
}

}  // namespace

void UnManagedHelper::memset(void* pSrc, uint8_t bVal, int32_t nLen) {
    if (nLen < 1 || !pSrc) return;
    std::memset(pSrc, bVal, static_cast<size_t>(nLen));
}

void UnManagedHelper::memcpy(const void* pSrc, void* pDst, int32_t nLen) {
    if (nLen < 1) return;
    // memmove lets the two ranges overlap, as when buffered bytes are shifted within one array.
    // Neither address is checked for null here.
    std::memmove(pDst, pSrc, static_cast<size_t>(nLen));
}

void UnManagedHelper::OnPtrToByte(const void* pPtr, std::span<uint8_t> bytes, int32_t nSize) {
    if (!pPtr) return;
    if (nSize < 0) throw ArgumentOutOfRangeError("OnPtrToByte: negative size");
    if (static_cast<size_t>(nSize) > bytes.size()) throw ArgumentError("OnPtrToByte: size exceeds the array");
    if (nSize > 0) std::memcpy(bytes.data(), pPtr, static_cast<size_t>(nSize));
}

std::vector<uint8_t>& UnManagedHelper::Scratch() {
    // A structure overwrites only its own length, so the bytes after it still hold earlier images.
    static std::vector<uint8_t> bytes(static_cast<size_t>(s_nMaxLen));
    return bytes;
}

std::vector<uint8_t>& UnManagedHelper::LargeScratch(size_t size) {
    static std::vector<uint8_t> bytes;
    // Refills the array with zeros and may move its storage, so pointers taken from an earlier
    // call do not survive.
    bytes.assign(size, 0);
    return bytes;
}

int32_t UnManagedHelper::rand(int32_t nMax) {
    if (nMax == 0) nMax = std::numeric_limits<int32_t>::max();
    return platform::GetRandomSource().Range(0, nMax);
}

int32_t UnManagedHelper::rand(int32_t nMin, int32_t nMax) { return platform::GetRandomSource().Range(nMin, nMax); }

int64_t UnManagedHelper::CreateOnlyID() {
    const auto guid = platform::NewGuidBytes();
    uint64_t v = 0;
    // Runs from byte 7 down so that byte 0 ends lowest: 01 00 00 00 00 00 00 40 gives
    // 0x4000000000000001.
    for (int i = 7; i >= 0; --i) v = (v << 8) | guid[static_cast<size_t>(i)];
    return static_cast<int64_t>(v);
}

int64_t UnManagedHelper::HQ_TimeGetTime() {
    return platform::GetWallClock().LocalTicks() / platform::kTicksPerMillisecond;
}

int64_t UnManagedHelper::SteadyTimeMs() {
    // Rounded, not floored: 0.3 s held as a double is a hair below 300 ms.
    if (const auto& clock = SteadyClockSlot()) return std::llround(clock->NowSeconds() * 1000.0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void UnManagedHelper::SetSteadyClock(std::shared_ptr<platform::IClock> clock) { SteadyClockSlot() = std::move(clock); }

int32_t UnManagedHelper::GetTickCount() {
    // Keeps the low 32 bits: 2147483647 ms is followed by -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(SteadyTimeMs())));
}

void UnManagedHelper::sleep(int32_t nTimeOut) {
    if (nTimeOut < 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(nTimeOut));
}

namespace {
const bool kResetUnManagedHelper = platform::RegisterProcessReset([] { SteadyClockSlot().reset(); });
}  // namespace

}  // namespace tolvane
