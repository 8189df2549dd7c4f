#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/KeyedHash.h"

namespace tolvane::platform {

// A hash index over numbered entries whose keys are pieces of text the owner
// keeps (a record held in its file's own form, views into one text). Entries
// are numbered 0, 1, 2 ... in the order they are added; the index holds only
// those numbers, four bytes a slot with at most three quarters of the slots
// taken, and asks the owner for entry i's key through `keyOf(i)`.
class TextIndex {
public:
    // The number of the entry whose key is `key`, or -1.
    template <class KeyOf>
    int32_t Find(std::string_view key, const KeyOf& keyOf) const {
        if (m_slots.empty()) return -1;
        const size_t mask = m_slots.size() - 1;
        for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            const uint32_t slot = m_slots[s];
            if (slot == 0) return -1;
            if (keyOf(slot - 1) == key) return static_cast<int32_t>(slot - 1);
        }
    }

    // Room for `count` entries in all without growing again.
    template <class KeyOf>
    void Reserve(size_t count, const KeyOf& keyOf) {
        size_t slots = 16;
        while (slots * 3 < count * 4) slots *= 2;
        if (slots <= m_slots.size()) return;
        m_slots.assign(slots, 0);
        for (size_t i = 0; i < m_count; ++i) Place(static_cast<uint32_t>(i), keyOf(static_cast<uint32_t>(i)));
    }

    // Indexes the next entry (number Count()), whose key is not indexed yet.
    template <class KeyOf>
    void Add(const KeyOf& keyOf) {
        if ((m_count + 1) * 4 > m_slots.size() * 3) Reserve(m_count + 1, keyOf);
        const auto entry = static_cast<uint32_t>(m_count);
        Place(entry, keyOf(entry));
        ++m_count;
    }

    size_t Count() const { return m_count; }

    void Clear() {
        m_slots.clear();
        m_count = 0;
    }

private:
    static size_t Hash(std::string_view key) { return static_cast<size_t>(KeyedTextHash(key)); }

    void Place(uint32_t entry, std::string_view key) {
        const size_t mask = m_slots.size() - 1;
        size_t s = Hash(key) & mask;
        while (m_slots[s] != 0) s = (s + 1) & mask;
        m_slots[s] = entry + 1;
    }

    std::vector<uint32_t> m_slots;  // entry number + 1, 0 for empty; never walked
    size_t m_count = 0;
};

}  // namespace tolvane::platform
