#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "platform/CompactList.h"
#include "platform/KeyedHash.h"

namespace tolvane {

namespace dictionary_detail {

// An odd number from the system's random source.
uint64_t DrawIndexMultiplier();

// The multiplier of every dictionary's index: drawn once per process.
inline uint64_t IndexMultiplier() {
    static const uint64_t multiplier = DrawIndexMultiplier();
    return multiplier;
}

}  // namespace dictionary_detail

template <class TKey, class TValue>
struct KeyValuePair {
    TKey Key;
    TValue Value;
};

// A map whose enumeration order is part of its contract: entries are visited
// in slot order. A new key takes the most recently freed slot, else the next
// unused one, so without removals the order is insertion order. Add ignores a
// key that is present; reading an absent key through Get is an error while
// TryGetValue yields the value type's default. Any change while a walk is open
// makes the walk's next step fail with the collection-modified error.
//
// Value types are stored as copies; pointer values are references the view
// never owns.
template <class TKey, class TValue, class Hash = platform::DefaultKeyHash<TKey>, class KeyEq = std::equal_to<TKey>>
class DictionaryView {
public:
    using Pair = KeyValuePair<TKey, TValue>;

private:
    // A slot's pair, or none: std::optional's constructors and assignments
    // are constrained on the pair's traits, which every dictionary type
    // would instantiate in every file that holds one; a slot needs only
    // these few operations.
    class Entry {
    public:
        Entry() noexcept {}
        Entry(const Entry& other) : m_used(false) {
            if (other.m_used) emplace(other.m_pair);
        }
        Entry(Entry&& other) noexcept : m_used(false) {
            if (other.m_used) emplace(std::move(other.m_pair));
        }
        Entry& operator=(const Entry& other) {
            if (this != &other) {
                reset();
                if (other.m_used) emplace(other.m_pair);
            }
            return *this;
        }
        Entry& operator=(Entry&& other) noexcept {
            if (this != &other) {
                reset();
                if (other.m_used) emplace(std::move(other.m_pair));
            }
            return *this;
        }
        ~Entry() { reset(); }

        explicit operator bool() const noexcept { return m_used; }
        Pair& operator*() noexcept { return m_pair; }
        const Pair& operator*() const noexcept { return m_pair; }
        Pair* operator->() noexcept { return &m_pair; }
        const Pair* operator->() const noexcept { return &m_pair; }

        template <class... Args>
        void emplace(Args&&... args) {
            reset();
            ::new (static_cast<void*>(&m_pair)) Pair{std::forward<Args>(args)...};
            m_used = true;
        }
        void reset() noexcept {
            if (m_used) {
                m_pair.~Pair();
                m_used = false;
            }
        }

    private:
        union {
            Pair m_pair;
        };
        bool m_used = false;
    };

    struct Slot {
        Entry entry;
        int32_t nextFree = -1;
    };

public:
    class Enumerator;
    class const_iterator;

    DictionaryView() = default;
    // Copies the pairs in the source's enumeration order, leaving no freed slots.
    DictionaryView(const DictionaryView& other) { CopyFrom(other); }
    DictionaryView& operator=(const DictionaryView& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    DictionaryView(DictionaryView&& other) noexcept { MoveFrom(other); }
    DictionaryView& operator=(DictionaryView&& other) noexcept {
        if (this != &other) MoveFrom(other);
        return *this;
    }

    int32_t Count() const { return m_count; }

    // The indexer read: throws KeyNotFoundError for an absent key.
    const TValue& Get(const TKey& key) const {
        const int32_t slot = FindSlot(key);
        if (slot < 0) throw KeyNotFoundError("The given key was not present in the dictionary.");
        return m_slots[slot].entry->Value;
    }

    // The indexer write: replaces the value of a present key in its slot, or adds.
    void Set(const TKey& key, TValue value) {
        CheckKey(key);
        const int32_t slot = FindSlot(key);
        if (slot >= 0) {
            m_slots[slot].entry->Value = std::move(value);
            ++m_version;
            return;
        }
        Insert(key, std::move(value));
    }

    // Adds when the key is absent; a present key keeps its value, silently.
    void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (FindSlot(key) >= 0) return;
        Insert(key, std::move(value));
    }

    // Adds when the key is absent and returns true; a present key keeps its
    // value and `value` is left as it was (false). One lookup either way.
    bool TryAdd(const TKey& key, TValue&& value) {
        CheckKey(key);
        GrowFor(1);
        const std::size_t bucket = FreeBucketOrFind(key);
        if (bucket == kFound) return false;
        Place(bucket, key, std::move(value));
        return true;
    }

    // A new entry whose key is known only once its value is built (a received
    // record that carries its own key): the value is built in the slot the
    // entry takes, then filed under its key. An entry that is not filed is
    // taken back when its handle goes, and the dictionary is as it was. While
    // a handle is open, nothing else may add to or remove from the dictionary.
    class NewEntry {
    public:
        NewEntry(const NewEntry&) = delete;
        NewEntry& operator=(const NewEntry&) = delete;
        ~NewEntry() {
            if (m_view) m_view->Withdraw(m_slot, m_fromFree);
        }

        // The value being built, a default TValue to begin with.
        TValue& Value() { return m_view->m_slots[static_cast<std::size_t>(m_slot)].entry->Value; }

        // Files the entry under `key` and returns true. A present key keeps
        // its value, and this entry stays open (false).
        bool Add(const TKey& key) {
            CheckKey(key);
            DictionaryView& view = *m_view;
            const std::size_t bucket = view.FreeBucketOrFind(key);
            if (bucket == kFound) return false;
            view.m_slots[static_cast<std::size_t>(m_slot)].entry->Key = key;
            view.Index(bucket, m_slot);
            m_view = nullptr;
            return true;
        }

    private:
        friend class DictionaryView;
        NewEntry(DictionaryView& view, int32_t slot, bool fromFree)
            : m_view(&view), m_slot(slot), m_fromFree(fromFree) {}

        DictionaryView* m_view;
        int32_t m_slot;
        bool m_fromFree;
    };

    // Opens a new entry in the slot Add would give it.
    NewEntry BeginAdd() {
        // The index has room for it before it takes its slot: a rebuilt
        // index files every slot that holds an entry.
        GrowFor(1);
        const bool fromFree = m_freeHead >= 0;
        const int32_t slot = TakeSlot();
        m_slots[static_cast<std::size_t>(slot)].entry.emplace();
        ++m_version;
        return NewEntry(*this, slot, fromFree);
    }

    // Room for `count` more entries without moving the ones there (a decoder
    // knows how many a received list holds).
    void Reserve(std::size_t count) {
        m_slots.reserve(m_slots.size() + count);
        GrowFor(count);
    }

    bool ContainsKey(const TKey& key) const {
        CheckKey(key);
        return FindSlot(key) >= 0;
    }

    bool Remove(const TKey& key) {
        CheckKey(key);
        const std::size_t bucket = BucketOf(key);
        if (bucket == kNotFound) return false;
        const int32_t slot = m_buckets[bucket];
        m_buckets[bucket] = kGoneBucket;
        --m_count;
        m_slots[slot].entry.reset();
        m_slots[slot].nextFree = m_freeHead;
        m_freeHead = slot;
        ++m_version;
        return true;
    }

    // Keeps the room of its slots and of its index: a dictionary that is
    // cleared and filled again, as a frame's working list, asks for none.
    void Clear() {
        m_slots.Shrink(0);
        if (m_buckets) EmptyBuckets(BucketCount());
        m_count = 0;
        m_taken = 0;
        m_freeHead = -1;
        ++m_version;
    }

    // Present: true and the value; absent: false and TValue's default.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int32_t slot = FindSlot(key);
        if (slot < 0) {
            value = TValue{};
            return false;
        }
        value = m_slots[slot].entry->Value;
        return true;
    }

    // In-place access to a stored value, or null. Does not count as a change.
    TValue* Find(const TKey& key) {
        const int32_t slot = FindSlot(key);
        return slot < 0 ? nullptr : &m_slots[slot].entry->Value;
    }
    const TValue* Find(const TKey& key) const {
        const int32_t slot = FindSlot(key);
        return slot < 0 ? nullptr : &m_slots[slot].entry->Value;
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }

    const_iterator begin() const { return const_iterator(this, NextUsed(0)); }
    const_iterator end() const { return const_iterator(this, static_cast<int32_t>(m_slots.size())); }

    // Checked walk in slot order, with the explicit MoveNext/Current protocol.
    class Enumerator {
    public:
        explicit Enumerator(const DictionaryView* view) : m_view(view), m_version(view->m_version) {}
        bool MoveNext() {
            if (!m_view) return false;
            if (m_version != m_view->m_version) throw InvalidOperationError(kCollectionModified);
            m_slot = m_view->NextUsed(m_slot + 1);
            if (m_slot >= static_cast<int32_t>(m_view->m_slots.size())) {
                m_slot = static_cast<int32_t>(m_view->m_slots.size());
                return false;
            }
            return true;
        }
        const Pair& Current() const { return *m_view->m_slots[m_slot].entry; }
        void Reset() {
            m_slot = -1;
            m_version = m_view->m_version;
        }
        void Dispose() { m_view = nullptr; }

    private:
        const DictionaryView* m_view;
        uint32_t m_version;
        int32_t m_slot = -1;
    };

    class const_iterator {
    public:
        using value_type = Pair;
        using reference = const Pair&;
        using pointer = const Pair*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const_iterator(const DictionaryView* view, int32_t slot)
            : m_view(view), m_slot(slot), m_version(view->m_version) {}
        reference operator*() const { return *m_view->m_slots[m_slot].entry; }
        pointer operator->() const { return &*m_view->m_slots[m_slot].entry; }
        const_iterator& operator++() {
            if (m_version != m_view->m_version) throw InvalidOperationError(kCollectionModified);
            m_slot = m_view->NextUsed(m_slot + 1);
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_slot == o.m_slot; }
        bool operator!=(const const_iterator& o) const { return m_slot != o.m_slot; }

    private:
        const DictionaryView* m_view = nullptr;
        int32_t m_slot = 0;
        uint32_t m_version = 0;
    };

    // A live, ordered view of one side of the pairs.
    template <class T, const T Pair::*Member>
    class Projection {
    public:
        explicit Projection(const DictionaryView* view) : m_view(view) {}
        int32_t Count() const { return m_view->Count(); }
        struct iterator {
            const_iterator it;
            const T& operator*() const { return (*it).*Member; }
            iterator& operator++() {
                ++it;
                return *this;
            }
            bool operator!=(const iterator& o) const { return it != o.it; }
            bool operator==(const iterator& o) const { return it == o.it; }
        };
        iterator begin() const { return {m_view->begin()}; }
        iterator end() const { return {m_view->end()}; }

    private:
        const DictionaryView* m_view;
    };
    class KeyCollection : public Projection<TKey, &Pair::Key> {
        using Projection<TKey, &Pair::Key>::Projection;
    };
    class ValueCollection : public Projection<TValue, &Pair::Value> {
        using Projection<TValue, &Pair::Value>::Projection;
    };
    // Live, ordered views of the keys and of the values.
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() const { return ValueCollection(this); }

private:
    static void CheckKey([[maybe_unused]] const TKey& key) {
        if constexpr (std::is_pointer_v<TKey>) {
            if (key == nullptr) throw ArgumentError("Value cannot be null. (Parameter 'key')");
        }
    }

    // ---- The index: key to slot ----
    //
    // Open addressing over slot numbers, the keys read from the slots: one
    // allocation for the whole index, none per entry (received lists fill
    // dictionaries of thousands of entries, and every one of them used to
    // cost a node). A bucket holds a slot, or is empty, or held an entry that
    // was removed; it stays at most three quarters taken, so every probe ends.

    static constexpr int32_t kEmptyBucket = -1;
    static constexpr int32_t kGoneBucket = -2;
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
    static constexpr std::size_t kFound = static_cast<std::size_t>(-2);

    // The key's first bucket. The hash is mixed so that keys in steps of a
    // power of two (the identity hash of integers) spread as well, by an odd
    // multiplier drawn once per process: the keys of many dictionaries come
    // from files and the wire, and with a multiplier known beforehand a list
    // of keys could be made that all start at one bucket, so that every
    // look-up walks all of them. Keys whose whole hash is equal stay equal
    // under any multiplier, so text keys are hashed under a per-process key
    // as well (DefaultKeyHash). The index is never walked, so the order of
    // the dictionary does not depend on it.
    std::size_t Home(const TKey& key) const {
        const uint64_t h = static_cast<uint64_t>(Hash{}(key)) * dictionary_detail::IndexMultiplier();
        return static_cast<std::size_t>(h >> (64 - m_shift));
    }

    std::size_t BucketOf(const TKey& key) const {
        if (!m_buckets) return kNotFound;
        const std::size_t mask = BucketCount() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const int32_t b = m_buckets[i];
            if (b == kEmptyBucket) return kNotFound;
            if (b >= 0 && KeyEq{}(m_slots[static_cast<std::size_t>(b)].entry->Key, key)) return i;
        }
    }

    // The bucket a new key goes to, or kFound when the key is there.
    std::size_t FreeBucketOrFind(const TKey& key) const {
        const std::size_t mask = BucketCount() - 1;
        std::size_t free = kNotFound;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const int32_t b = m_buckets[i];
            if (b == kEmptyBucket) return free == kNotFound ? i : free;
            if (b == kGoneBucket) {
                if (free == kNotFound) free = i;
            } else if (KeyEq{}(m_slots[static_cast<std::size_t>(b)].entry->Key, key)) {
                return kFound;
            }
        }
    }

    // Room in the index for `more` entries.
    void GrowFor(std::size_t more) {
        const std::size_t size = BucketCount();
        if ((m_taken + more) * 4 <= size * 3) return;
        std::size_t want = 16;
        while (want * 3 < (static_cast<std::size_t>(m_count) + more) * 4) want *= 2;
        // Removed entries leave buckets behind: a full index of those is
        // rebuilt at its size, in its own room.
        if (want < size) want = size;
        if (want != size) {
            m_shift = 0;
            while ((std::size_t{1} << m_shift) < want) ++m_shift;
            m_buckets = std::make_unique_for_overwrite<int32_t[]>(want);
        }
        EmptyBuckets(want);
        m_taken = static_cast<uint32_t>(m_count);
        const std::size_t mask = want - 1;
        for (std::size_t s = 0; s < m_slots.size(); ++s) {
            if (!m_slots[s].entry) continue;
            std::size_t i = Home(m_slots[s].entry->Key);
            while (m_buckets[i] != kEmptyBucket) i = (i + 1) & mask;
            m_buckets[i] = static_cast<int32_t>(s);
        }
    }

    // The slot a new entry takes: the most recently freed one, else a new one at the end.
    int32_t TakeSlot() {
        if (m_freeHead >= 0) {
            const int32_t slot = m_freeHead;
            m_freeHead = m_slots[slot].nextFree;
            m_slots[slot].nextFree = -1;
            return slot;
        }
        m_slots.push_back(Slot{});
        return static_cast<int32_t>(m_slots.size() - 1);
    }

    // Gives back the slot of an entry that was not filed (TakeSlot undone).
    void Withdraw(int32_t slot, bool fromFree) {
        m_slots[slot].entry.reset();
        if (fromFree) {
            m_slots[slot].nextFree = m_freeHead;
            m_freeHead = slot;
        } else {
            m_slots.pop_back();
        }
        ++m_version;
    }

    // Files the entry of `slot` in `bucket`.
    void Index(std::size_t bucket, int32_t slot) {
        if (m_buckets[bucket] == kEmptyBucket) ++m_taken;
        m_buckets[bucket] = slot;
        ++m_count;
        ++m_version;
    }

    // Puts a new entry in a slot and its slot in `bucket`.
    void Place(std::size_t bucket, const TKey& key, TValue&& value) {
        const int32_t slot = TakeSlot();
        m_slots[slot].entry.emplace(Pair{key, std::move(value)});
        Index(bucket, slot);
    }

    int32_t FindSlot(const TKey& key) const {
        const std::size_t bucket = BucketOf(key);
        return bucket == kNotFound ? -1 : m_buckets[bucket];
    }

    void MoveFrom(DictionaryView& other) {
        m_slots = std::move(other.m_slots);
        m_buckets = std::move(other.m_buckets);
        m_count = std::exchange(other.m_count, 0);
        m_taken = std::exchange(other.m_taken, 0);
        m_shift = std::exchange(other.m_shift, 0);
        m_freeHead = std::exchange(other.m_freeHead, -1);
        m_version = other.m_version;
        ++other.m_version;
        other.m_buckets.reset();
    }

    int32_t NextUsed(int32_t from) const {
        const int32_t n = static_cast<int32_t>(m_slots.size());
        while (from < n && !m_slots[from].entry) ++from;
        return from;
    }

    // Adds a key that is not there.
    void Insert(const TKey& key, TValue value) {
        GrowFor(1);
        Place(FreeBucketOrFind(key), key, std::move(value));
    }

    void CopyFrom(const DictionaryView& other) {
        for (const auto& p : other) Insert(p.Key, p.Value);
    }

    // The bucket count: 2^m_shift once there is an index.
    std::size_t BucketCount() const { return m_buckets ? std::size_t{1} << m_shift : 0; }
    void EmptyBuckets(std::size_t count) {
        for (std::size_t b = 0; b < count; ++b) m_buckets[b] = kEmptyBucket;
    }

    // An empty dictionary is small (records hold several): the slots are one
    // pointer to a block that keeps its own size (none while empty), and the
    // index is one array whose size the shift gives.
    platform::CompactList<Slot> m_slots;
    std::unique_ptr<int32_t[]> m_buckets;  // lookup only, never walked
    int32_t m_count = 0;
    uint32_t m_taken = 0;  // buckets not empty (entries and removed ones)
    uint32_t m_shift = 0;
    int32_t m_freeHead = -1;
    uint32_t m_version = 0;
};

// The stricter form: Add of a present key is an error.
template <class TKey, class TValue, class Hash = platform::DefaultKeyHash<TKey>, class KeyEq = std::equal_to<TKey>>
class DictionaryObjectView : public DictionaryView<TKey, TValue, Hash, KeyEq> {
    using Base = DictionaryView<TKey, TValue, Hash, KeyEq>;

public:
    void Add(const TKey& key, TValue value) {
        if (Base::ContainsKey(key)) throw ArgumentError("An item with the same key has already been added.");
        Base::Add(key, std::move(value));
    }
};

}  // namespace tolvane
