#include "core/DictionaryView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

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
    d.Add("D", 4);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"A", "D", "C"}));

    d.Remove("A");
    d.Remove("C");
    d.Add("E", 5);
    d.Add("F", 6);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"F", "D", "E"}));

    std::vector<int> values;
    for (int v : d.Values()) values.push_back(v);
    EXPECT_EQ(values, (std::vector<int>{6, 4, 5}));
}

TEST(DictionaryView, AddKeepsTheFirstValueAndSetReplacesInPlace) {
    DictionaryView<int, std::string> d;
    d.Add(1, "one");
    d.Add(2, "two");
    auto e = d.GetEnumerator();
    d.Add(1, "uno");  // ignored: no change, the walk stays valid
    EXPECT_EQ(d.Get(1), "one");
    EXPECT_EQ(d.Count(), 2);
    EXPECT_TRUE(e.MoveNext());

    d.Set(1, "uno");
    EXPECT_EQ(d.Get(1), "uno");
    EXPECT_EQ(d.begin()->Key, 1);  // same slot
    EXPECT_THROW(e.MoveNext(), InvalidOperationError);
}

TEST(DictionaryView, WritesDuringAWalkFailItsNextStep) {
    using Change = void (*)(DictionaryView<int, int>&);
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
        ASSERT_TRUE(e.MoveNext()) << name;
        change(d);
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
    EXPECT_FALSE(d.Remove(5));
    EXPECT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
}

TEST(DictionaryView, AbsentKeys) {
    struct Rec {
        int a = 0;
        float b = 0;
    };
    DictionaryView<int, int> numbers;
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
    refs.Add(4, nullptr);
    p = &target;
    EXPECT_TRUE(refs.TryGetValue(4, p));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(refs.Get(4), nullptr);

    DictionaryView<int*, int> byPointer;
    EXPECT_THROW(byPointer.Add(nullptr, 1), ArgumentError);
}

TEST(DictionaryView, CopyFollowsTheSourceOrderWithoutFreedSlots) {
    DictionaryView<std::string, int> d;
    for (const char* k : {"A", "B", "C", "D"}) d.Add(k, 0);
    d.Remove("B");
    d.Remove("A");
    DictionaryView<std::string, int> copy(d);
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"C", "D"}));
    copy.Add("E", 0);
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"C", "D", "E"}));
    d.Add("E", 0);  // the source reuses A's slot
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"E", "C", "D"}));
}

TEST(DictionaryObjectView, DuplicateAddFails) {
    DictionaryObjectView<int, int> d;
    d.Add(1, 1);
    EXPECT_THROW(d.Add(1, 2), ArgumentError);
    EXPECT_EQ(d.Get(1), 1);
    EXPECT_EQ(d.Count(), 1);
}

}  // namespace
}  // namespace tolvane
