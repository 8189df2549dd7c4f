#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/Clock.h"

namespace tolvane {

// Plain structures whose bytes can be copied as they lie in memory: the image
// of such a structure is its fields at their native widths and alignment.
template <class T>
concept PlainStruct = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

// Byte operations on raw memory (the network buffers live there), structure
// images, random draws, unique ids and the clocks.
class UnManagedHelper {
public:
    static constexpr int32_t s_nMaxLen = 65535;

    // --- raw memory ---------------------------------------------------------
    // Fills nLen bytes at pSrc; nothing for nLen < 1 or a null address.
    static void memset(void* pSrc, uint8_t bVal, int32_t nLen);
    // Copies nLen bytes from pSrc (first) to pDst (second); nothing for nLen < 1.
    static void memcpy(const void* pSrc, void* pDst, int32_t nLen);
    // Copies nSize bytes from pPtr to the start of bytes; nothing for a null
    // address. ArgumentError when bytes is shorter than nSize,
    // ArgumentOutOfRangeError for a negative nSize.
    static void OnPtrToByte(const void* pPtr, std::span<uint8_t> bytes, int32_t nSize);

    // --- structure images ---------------------------------------------------
    // The image of a structure. Up to 65535 bytes it is written to the start of
    // one shared scratch array of 65535 bytes, which is returned and which the
    // next call overwrites (main thread only). A larger structure gets a scratch
    // array of exactly its size, likewise reused.
    template <PlainStruct T>
    static const std::vector<uint8_t>& StructToBytes(const T& structObj) {
        std::vector<uint8_t>& out = sizeof(T) > static_cast<size_t>(s_nMaxLen) ? LargeScratch(sizeof(T)) : Scratch();
        std::memcpy(out.data(), &structObj, sizeof(T));
        return out;
    }
    // A structure read from the first bytes; nothing when there are too few.
    template <PlainStruct T>
    static std::optional<T> ByteToStruct(std::span<const uint8_t> bytes) {
        if (bytes.size() < sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }
    // The bytes of one structure reread as another type.
    template <PlainStruct T, PlainStruct U>
    static std::optional<T> StructToClass(const U& structObj) {
        return ByteToStruct<T>(StructToBytes(structObj));
    }
    // A structure read from raw memory holding nLen bytes; nothing when nLen is
    // below the structure's size or the address is null.
    template <PlainStruct T>
    static std::optional<T> IntPtrToStruct(const void* pPtr, int32_t nLen) {
        if (!pPtr || nLen < 0 || static_cast<size_t>(nLen) < sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, pPtr, sizeof(T));
        return value;
    }
    // Writes the structure's image to pPtr; nothing for a null structure or
    // address. A plain structure owns nothing, so there is nothing old to
    // release whatever bDeleteOld says.
    template <PlainStruct T>
    static void StructToIntptr(const T* structObj, void* pPtr, bool bDeleteOld) {
        (void)bDeleteOld;
        if (!structObj || !pPtr) return;
        std::memcpy(pPtr, structObj, sizeof(T));
    }

    // A deep copy of the object; null for null. A type copies deeply through
    // its copy constructor, or through its own `Clone()` when it has one (a
    // type that shares parts or is used polymorphically must have one).
    template <class T>
    static std::shared_ptr<T> EngineFunc_Memcpy(const std::shared_ptr<T>& obj);

    // --- random numbers and ids -------------------------------------------
    // The engine's generator in [0, nMax); nMax 0 means [0, 2147483647).
    static int32_t rand(int32_t nMax);
    // The engine's generator in [nMin, nMax).
    static int32_t rand(int32_t nMin, int32_t nMax);
    // A new unique id: the first 8 bytes of a random version-4 UUID read
    // little-endian, so always positive with the top hex digit 4.
    static int64_t CreateOnlyID();

    // --- clocks -------------------------------------------------------------
    // The local wall clock in milliseconds since 0001-01-01 (100-ns ticks of
    // the local date and time divided by 10000). It jumps with the device clock
    // and time zone: use it for values sent or stored, never for intervals.
    // Its source is platform::SetWallClock.
    static int64_t HQ_TimeGetTime();
    // A steady millisecond count for intervals (ping, relogin, resend): never
    // moves back and ignores changes of the device clock.
    static int64_t SteadyTimeMs();
    // Installs the clock behind SteadyTimeMs and GetTickCount (its seconds are
    // taken to whole milliseconds); null restores the device's steady clock.
    static void SetSteadyClock(std::shared_ptr<platform::IClock> clock);
    // Milliseconds of the steady clock in 32 bits; wraps after about 24.9 days.
    static int32_t GetTickCount();
    // Blocks the calling thread; nothing for a negative time.
    static void sleep(int32_t nTimeOut);

private:
    static std::vector<uint8_t>& Scratch();
    static std::vector<uint8_t>& LargeScratch(size_t size);
};

namespace detail {

template <class T>
concept SelfCloning = requires(const T& t) {
    { t.Clone() } -> std::convertible_to<std::shared_ptr<T>>;
};

template <class T>
std::shared_ptr<T> DeepCopyOf(const std::shared_ptr<T>& obj) {
    using Plain = std::remove_const_t<T>;
    if (!obj) return nullptr;
    if constexpr (SelfCloning<Plain>) {
        return obj->Clone();
    } else {
        static_assert(!std::is_polymorphic_v<Plain>, "a polymorphic type must give itself a Clone()");
        return std::make_shared<Plain>(*obj);
    }
}

}  // namespace detail

template <class T>
std::shared_ptr<T> UnManagedHelper::EngineFunc_Memcpy(const std::shared_ptr<T>& obj) {
    return detail::DeepCopyOf(obj);
}

}  // namespace tolvane
