#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/UnManagedHelper.h"
#include "platform/GameObject.h"

namespace tolvane {

// Small engine-layer helpers: bit flags and packed ids, scene-tree activation,
// log hooks, random texts, deep copies and gzip.
class Helper {
public:
    // --- flags and packed ids -----------------------------------------------
    static void _SET_FLAG(uint32_t& a, uint32_t b) { a |= b; }
    static void _CLS_FLAG(uint32_t& a, uint32_t b) { a &= ~b; }
    // True when every bit of b is set in a (so true for b = 0).
    static bool _HAS_FLAG(uint32_t a, uint32_t b) { return (a & b) == b; }
    static uint32_t _GEN_ID_UNION(uint16_t a, uint16_t b) { return (static_cast<uint32_t>(a) << 16) | b; }
    static void _GEN_ID_PARSE(uint32_t uRet, uint16_t& a, uint16_t& b) {
        a = static_cast<uint16_t>(uRet >> 16);
        b = static_cast<uint16_t>(uRet & 0xFFFFu);
    }
    static void Swap(float& a, float& b) {
        const float t = a;
        a = b;
        b = t;
    }
    // The byte whose bit i is bits[i] (bits[0] the lowest). ArgumentError for
    // more than 8 bits.
    static uint8_t ConvertToByte(const std::vector<bool>& bits);

    // --- scene tree ---------------------------------------------------------
    // When enable: activates the node and each ancestor in turn, stopping below
    // the topmost node (which is left as it is).
    static void EnableParentNode(platform::Transform* childeNode, bool enable);
    // Sets the active flag of every descendant, depth first in child order, and
    // of parent itself when bIncludeSelf.
    static void EnableODisableChildNode(platform::Transform* parent, bool enable, bool bIncludeSelf);
    // Appends the object of every T on parent or its descendants (inactive ones
    // searched too) whose object is not active in the hierarchy.
    template <class T>
    static void FindInactiveObjects(platform::Transform* parent, std::vector<platform::GameObject*>& inactiveObjes) {
        if (!parent) return;
        for (T* component : parent->gameObject().GetComponentsInChildren<T>(true))
            if (!component->gameObject().activeInHierarchy()) inactiveObjes.push_back(&component->gameObject());
    }
    // The topmost ancestor (transStart itself when it has no parent).
    static platform::Transform* FindRootParent(platform::Transform* transStart);

    // --- log hooks ----------------------------------------------------------
    static void PrintGameLog(std::string_view strDesc);
    // Hooks called at memory-relevant moments by the loaders; they do nothing.
    static void PrintMemoryLog(std::string_view strDesc) { (void)strDesc; }
    static void PrintMemoryInfo(std::string_view strDesc) { (void)strDesc; }

    // --- random texts -------------------------------------------------------
    // `length` letters from A-Z without I and O, then a-h; empty for length < 1.
    static std::string GetRandomString(int32_t length);
    // `codeCount` characters, each a digit or an upper-case letter.
    static std::string CreateRandomPath(int32_t codeCount);

    // --- deep copies --------------------------------------------------------
    // Both copy through the type's copy constructor or its own Clone(), see
    // UnManagedHelper::EngineFunc_Memcpy; null for null.
    template <class T>
    static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& obj) {
        return detail::DeepCopyOf(obj);
    }
    template <class T>
    static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& obj) {
        return detail::DeepCopyOf(obj);
    }

    // --- gzip ---------------------------------------------------------------
    // Downloaded packs are far below this; a stream that would expand beyond it
    // is treated as damaged rather than allocated.
    static constexpr size_t kMaxDecompressedSize = size_t{256} << 20;
    // The gzip (RFC 1952) form of data.
    static std::vector<uint8_t> CompressData(std::span<const uint8_t> data);
    // The content of the gzip stream data (consecutive members are joined).
    // InvalidDataError for a damaged or truncated stream, or one expanding
    // beyond maxSize.
    static std::vector<uint8_t> DecompressData(std::span<const uint8_t> data, size_t maxSize = kMaxDecompressedSize);

    // The step that keeps seeds taken in one tick apart back to 0
    // (registered with the process state).
    static void ResetSeedStep() { rep = 0; }

private:
    static inline uint32_t rep = 0;
};

}  // namespace tolvane
