/*
 * Pins down a dictionary that keeps its entries in slots and is walked in slot order. Removing a
 * key frees its slot, and the next new key takes the slot freed last, so the order is insertion
 * order only while nothing has been removed. A change to the content makes the next step of a
 * running walk throw. Fixed cases show these rules one at a time, then a long seeded run compares
 * the view with a simple model that follows the same slot rule. The variant that refuses duplicate
 * keys comes last.
 */
#include "core/DictionaryView.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

// Keys come out in slot order, so the position of a key in the result shows which slot it took
// relative to the others.
template <class D>
std::vector<std::string> KeysOf(const D& d) {
    std::vector<std::string> out;
    for (const auto& k : d.Keys()) out.push_back(k);
    return out;
}

TEST(DictionaryView, FreedSlotsAreReusedMostRecentFirst) {
    DictionaryView<std::string, int> d;
    d.Add("A", 1);
    d.Add("B", 2);
    d.Add("C", 3);
    d.Remove("B");
    // B sat in the middle slot, so D appears between A and C and not at the end.
    d.Add("D", 4);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"A", "D", "C"}));

    d.Remove("A");
    d.Remove("C");
    // A's slot was freed first and C's second. E takes C's slot, the last one freed, and F then
    // gets A's, which gives F, D, E.
    d.Add("E", 5);
    d.Add("F", 6);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"F", "D", "E"}));

    std::vector<int> values;
    // Values follow the same slots as the keys: F holds 6, D holds 4 and E holds 5.
    for (int v : d.Values()) values.push_back(v);
    EXPECT_EQ(values, (std::vector<int>{6, 4, 5}));
}

TEST(DictionaryView, AddKeepsTheFirstValueAndSetReplacesInPlace) {
    DictionaryView<int, std::string> d;
    d.Add(1, "one");
    d.Add(2, "two");
    // Taken before the repeated Add, to show that an ignored write does not end the walk.
    auto e = d.GetEnumerator();
    d.Add(1, "uno");  // ignored: no change, the walk stays valid
    EXPECT_EQ(d.Get(1), "one");
    EXPECT_EQ(d.Count(), 2);
    EXPECT_TRUE(e.MoveNext());

    // Replacing a value keeps the slot but does count as a change, so the enumerator from above
    // fails on its next step.
    d.Set(1, "uno");
    EXPECT_EQ(d.Get(1), "uno");
    EXPECT_EQ(d.begin()->Key, 1);  // same slot
    EXPECT_THROW(e.MoveNext(), InvalidOperationError);
}

TEST(DictionaryView, WritesDuringAWalkFailItsNextStep) {
    using Change = void (*)(DictionaryView<int, int>&);
    // Each entry is one kind of write that must be noticed; the name goes into the failure
    // message. Lambdas without captures convert to the plain function pointer.
    const std::vector<std::pair<const char*, Change>> changes = {
        {"new entry", [](DictionaryView<int, int>& d) { d.Add(9, 9); }},
        {"replacement", [](DictionaryView<int, int>& d) { d.Set(1, 7); }},
        {"removal", [](DictionaryView<int, int>& d) { d.Remove(2); }},
        {"clear", [](DictionaryView<int, int>& d) { d.Clear(); }},
    };
    for (const auto& [name, change] : changes) {
        DictionaryView<int, int> d;
        d.Add(1, 1);
        d.Add(2, 2);
        auto e = d.GetEnumerator();
        // One good step first, so the error that follows can only come from the change.
        ASSERT_TRUE(e.MoveNext()) << name;
        change(d);
        // Written out instead of using EXPECT_THROW because the message text is checked too.
        try {
            e.MoveNext();
            ADD_FAILURE() << name << ": no error";
        } catch (const InvalidOperationError& err) {
            EXPECT_STREQ(err.what(), "Collection was modified; enumeration operation may not execute.") << name;
        }
    }

    DictionaryView<int, int> d;
    d.Add(1, 1);
    d.Add(2, 2);
    // The iterators behind a range-based for make the same check: the Add happens while key 1 is
    // visited, and moving on from it throws.
    EXPECT_THROW(
        {
            for (const auto& p : d)
                if (p.Key == 1) d.Add(3, 3);
        },
        InvalidOperationError);
}

TEST(DictionaryView, MissesThatAreNotChanges) {
    DictionaryView<int, int> d;
    auto empty = d.GetEnumerator();
    d.Clear();  // clearing an empty view is still a change
    EXPECT_THROW(empty.MoveNext(), InvalidOperationError);

    d.Add(1, 1);
    auto e = d.GetEnumerator();
    // Removing an absent key changes nothing, so the walk goes on. Once past the single entry,
    // MoveNext keeps answering false however often it is called.
    EXPECT_FALSE(d.Remove(5));
    EXPECT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
}

TEST(DictionaryView, AClearedViewFilledAgainKnowsOnlyItsNewEntriesInTheirOrder) {
    // Cleared with removed and live entries alike, then filled with keys old
    // and new: nothing of the first filling is found again, freed slots are
    // forgotten, and the order is the new insertion order.
    DictionaryView<int, int> d;
    for (int i = 0; i < 100; ++i) d.Add(i * 16, i);
    // Takes out every third key, 34 of the 100, so that Clear meets freed slots as well as 66 live
    // entries.
    for (int i = 0; i < 100; i += 3) d.Remove(i * 16);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.begin(), d.end());
    EXPECT_FALSE(d.ContainsKey(16));
    for (int round = 0; round < 3; ++round) {
        // Round 0 gives 48, 7, 80, 1000, 32. Of these, 48 had been removed before the Clear, 80
        // and 32 were live, and 7 and 1000 are new.
        const std::vector<int> keys = {48, 7, 16 * (round + 5), 1000 + round, 32};
        for (std::size_t i = 0; i < keys.size(); ++i) d.Set(keys[i], static_cast<int>(i));
        std::vector<int> seen;
        for (const auto& p : d) seen.push_back(p.Key);
        // Would fail if Clear had kept any freed slot, since an early key would then be placed out
        // of order.
        EXPECT_EQ(seen, keys) << round;
        for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(d.Get(keys[i]), static_cast<int>(i)) << round;
        // The keys of the round before are gone.
        EXPECT_FALSE(d.ContainsKey(16 * (round + 4))) << round;
        EXPECT_FALSE(d.ContainsKey(1000 + round - 1)) << round;
        // Leaves the second slot free, so that the Clear below again has a freed slot to forget
        // before the next round.
        EXPECT_TRUE(d.Remove(7));
        EXPECT_FALSE(d.ContainsKey(7));
        d.Clear();
        EXPECT_FALSE(d.ContainsKey(48));
    }
}

TEST(DictionaryView, AbsentKeys) {
    struct Rec {
        int a = 0;
        float b = 0;
    };
    DictionaryView<int, int> numbers;
    // Starts at a value other than zero, so the reset on a miss is visible: TryGetValue overwrites
    // its output with a default value even when it fails.
    int n = 42;
    EXPECT_FALSE(numbers.TryGetValue(3, n));
    EXPECT_EQ(n, 0);
    EXPECT_THROW(numbers.Get(3), KeyNotFoundError);

    DictionaryView<int, Rec> records;
    Rec r{5, 1.5f};
    EXPECT_FALSE(records.TryGetValue(3, r));
    EXPECT_EQ(r.a, 0);
    EXPECT_EQ(r.b, 0.0f);

    int target = 1;
    DictionaryView<int, int*> refs;
    int* p = &target;
    EXPECT_FALSE(refs.TryGetValue(3, p));
    EXPECT_EQ(p, nullptr);
    // A stored null is not a miss. Both leave the pointer null after TryGetValue, and the returned
    // flag is what tells them apart.
    refs.Add(4, nullptr);
    p = &target;
    EXPECT_TRUE(refs.TryGetValue(4, p));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(refs.Get(4), nullptr);

    // With pointer keys, null is refused as a key, although it is accepted as a value above.
    DictionaryView<int*, int> byPointer;
    EXPECT_THROW(byPointer.Add(nullptr, 1), ArgumentError);
}

TEST(DictionaryView, CopyFollowsTheSourceOrderWithoutFreedSlots) {
    DictionaryView<std::string, int> d;
    for (const char* k : {"A", "B", "C", "D"}) d.Add(k, 0);
    d.Remove("B");
    d.Remove("A");
    // Copying closes the gaps: C and D become the first two slots and no free slot is carried
    // over. That is why E goes to the end of the copy but to the front of the source.
    DictionaryView<std::string, int> copy(d);
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"C", "D"}));
    copy.Add("E", 0);
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"C", "D", "E"}));
    d.Add("E", 0);  // the source reuses A's slot
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"E", "C", "D"}));
}

// The index behind the slots is rebuilt as it grows and keeps the marks of
// removed keys: a long seeded run of every change, held against a plain model
// (a list of slots searched key by key, with the same free-slot rule), must
// give the same answers, order and count throughout. Keys in steps of a
// power of two and reserved room are part of the run.
TEST(DictionaryView, ManyChangesAnswerAsAPlainListOfSlots) {
    // The reference for the run below. An empty optional marks a freed slot, and lookup is a plain
    // scan, so there is no index that could go wrong.
    struct Model {
        std::vector<std::optional<std::pair<int, int>>> slots;
        std::vector<std::size_t> freed;  // most recent last
        std::optional<std::size_t> Find(int key) const {
            for (std::size_t s = 0; s < slots.size(); ++s)
                if (slots[s] && slots[s]->first == key) return s;
            return std::nullopt;
        }
        // Expects a key that is not present yet, so callers ask Find first; otherwise the key
        // would sit in two slots.
        void Add(int key, int value) {
            if (!freed.empty()) {
                slots[freed.back()] = std::pair{key, value};
                freed.pop_back();
            } else {
                slots.emplace_back(std::pair{key, value});
            }
        }
        int Count() const {
            int n = 0;
            for (const auto& s : slots) n += s ? 1 : 0;
            return n;
        }
    };
    // A fixed seed makes every run take the same path, so a failure can be repeated.
    std::mt19937 random(76);
    for (const int step : {1, 1024, 7}) {
        DictionaryView<int, int> d;
        Model m;
        for (int n = 0; n < 20000; ++n) {
            // Only 300 different keys for 20000 turns, so adds often meet a present key and
            // removals often find one. With step 1024 the keys agree in their low ten bits, which
            // tests how the index spreads them.
            const int key = static_cast<int>(random() % 300) * step;
            const int value = static_cast<int>(random() % 1000);
            switch (random() % 7) {
                case 0:
                case 1: {
                    // Add says nothing about a duplicate, so the model decides for itself and
                    // leaves the present value alone.
                    d.Add(key, value);
                    if (!m.Find(key)) m.Add(key, value);
                    break;
                }
                case 2: {
                    // A copy to move from; the model still needs value afterwards.
                    int moved = value;
                    const bool added = d.TryAdd(key, std::move(moved));
                    ASSERT_EQ(added, !m.Find(key));
                    if (added) m.Add(key, value);
                    break;
                }
                case 3: {
                    d.Set(key, value);
                    if (const auto s = m.Find(key)) {
                        m.slots[*s]->second = value;
                    } else {
                        m.Add(key, value);
                    }
                    break;
                }
                case 4: {
                    const auto s = m.Find(key);
                    ASSERT_EQ(d.Remove(key), s.has_value());
                    if (s) {
                        m.slots[*s].reset();
                        m.freed.push_back(*s);
                    }
                    break;
                }
                case 5: {
                    // A value built in the slot it takes, then filed under
                    // its key; one in three is given back unfiled, and one
                    // whose key is present stays unfiled.
                    auto entry = d.BeginAdd();
                    entry.Value() = value;
                    // The entry goes out of scope unfiled and the model is not told. Its slot must
                    // therefore be free again in the same place in the reuse order, or the later
                    // order would differ.
                    if (random() % 3 == 0) break;
                    const bool added = entry.Add(key);
                    ASSERT_EQ(added, !m.Find(key));
                    if (added) m.Add(key, value);
                    break;
                }
                default: {
                    // About one lookup in fifty first reserves room for 0 to 399 entries,
                    // sometimes fewer than are present. Entries and order must not change.
                    if (random() % 50 == 0) d.Reserve(random() % 400);
                    int got = -1;
                    const auto s = m.Find(key);
                    ASSERT_EQ(d.TryGetValue(key, got), s.has_value());
                    if (s) {
                        ASSERT_EQ(got, m.slots[*s]->second);
                    }
                }
            }
            ASSERT_EQ(d.Count(), m.Count());
        }
        std::vector<std::pair<int, int>> want;
        // Walks the model's slots in order and skips the empty ones, which is the order the view
        // has to produce.
        for (const auto& s : m.slots)
            if (s) want.push_back(*s);
        std::vector<std::pair<int, int>> got;
        for (const auto& p : d) got.emplace_back(p.Key, p.Value);
        EXPECT_EQ(got, want) << "step " << step;

        // A moved-from view is empty and usable again.
        DictionaryView<int, int> moved(std::move(d));
        EXPECT_EQ(moved.Count(), m.Count());
        EXPECT_EQ(d.Count(), 0);  // NOLINT(bugprone-use-after-move)
        // front() needs at least one element.
        if (!want.empty()) {
            EXPECT_FALSE(d.ContainsKey(want.front().first));
        }
        d.Add(5, 6);
        EXPECT_EQ(d.Get(5), 6);
    }
}

// Unlike DictionaryView, which ignores a second Add, this variant throws; the first value and the
// count stay as they were.
TEST(DictionaryObjectView, DuplicateAddFails) {
    DictionaryObjectView<int, int> d;
    d.Add(1, 1);
    EXPECT_THROW(d.Add(1, 2), ArgumentError);
    EXPECT_EQ(d.Get(1), 1);
    EXPECT_EQ(d.Count(), 1);
}

}  // namespace
}  // namespace tolvane
