/*
 * Checks a list with sorting, searching and strict change tracking, and a read-only view over it.
 * An enumerator remembers the state of the list it started from, and each test of a change asks
 * whether the next step still works. Failed or empty operations must leave both the elements and
 * running enumerators untouched.
 */
#include "core/ListView.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvane {
namespace {

// Comparing instead of subtracting avoids integer overflow for values far apart.
int Compare(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

TEST(ListView, EmptyList) {
    ListView<int> l;
    EXPECT_EQ(l.Count(), 0);
    auto e = l.GetEnumerator();
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(l.IndexOf(3), -1);
    EXPECT_EQ(l.LastIndexOf(3), -1);
    // This -1 is ~0, the insertion point 0 in inverted form, and not just a sign for "not found".
    EXPECT_EQ(l.BinarySearch(3, Compare), -1);
}

TEST(ListView, BinarySearch) {
    ListView<int> l{1, 3, 5, 7};
    struct Case {
        int item;
        int expected;
    };
    // A miss returns the inverted insertion point: 4 belongs before the 5 at index 2, so the
    // result is ~2 = -3. 9 belongs at the end, giving ~4 = -5.
    for (const Case& c : {Case{5, 2}, Case{1, 0}, Case{0, ~0}, Case{4, ~2}, Case{9, ~4}})
        EXPECT_EQ(l.BinarySearch(c.item, Compare), c.expected) << c.item;
}

TEST(ListView, IndexErrorsLeaveTheListAlone) {
    ListView<int> l{1, 2, 3};
    l.Insert(3, 4);  // at Count: appends
    EXPECT_EQ(l[3], 4);
    EXPECT_THROW(l.Insert(5, 9), ArgumentOutOfRangeError);
    EXPECT_THROW(l.RemoveAt(4), ArgumentOutOfRangeError);
    EXPECT_THROW(l.Get(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(l.Set(4, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(l.RemoveRange(-1, 1), ArgumentOutOfRangeError);
    // The index 3 is valid by itself, but 3 + 2 exceeds the count of 4, which is a different error
    // type from a negative index.
    EXPECT_THROW(l.RemoveRange(3, 2), ArgumentError);
    EXPECT_EQ(l.Items(), (std::vector<int>{1, 2, 3, 4}));

    auto e = l.GetEnumerator();
    l.RemoveRange(4, 0);  // no change
    EXPECT_TRUE(e.MoveNext());
    l.RemoveRange(1, 2);
    EXPECT_EQ(l.Items(), (std::vector<int>{1, 4}));
    EXPECT_THROW(ListView<int>(-1), ArgumentOutOfRangeError);
}

TEST(ListView, ChangesDuringAWalk) {
    ListView<int> l{1, 2, 3};
    const std::vector<int>* none = nullptr;
    auto e = l.GetEnumerator();
    // Removing an absent value and adding from a null pointer change nothing, so the enumerator
    // may go on.
    EXPECT_FALSE(l.Remove(9));
    l.AddRange(none);
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);

    // Here an element write does count as a change, unlike in ListValueView.
    l.Set(0, 5);
    EXPECT_THROW(e.MoveNext(), InvalidOperationError);
    // Reset accepts the changed list and starts over, where the enumerator of ListValueView would
    // throw.
    e.Reset();
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 5);
    EXPECT_TRUE(l.Remove(2));
    EXPECT_THROW(e.MoveNext(), InvalidOperationError);

    ListView<int> one{1};
    auto e1 = one.GetEnumerator();
    one.Sort();  // a sort counts even on one element
    EXPECT_THROW(e1.MoveNext(), InvalidOperationError);
}

TEST(ListView, SortAndStoredCopies) {
    struct Rec {
        int key;
        int tag;
        // Equality covers key and tag, so the searches below look for the whole record although
        // the sort looks at the key alone.
        bool operator==(const Rec&) const = default;
    };
    ListView<Rec> l;
    l.Add({3, 0});
    l.Add({1, 1});
    l.Add({3, 2});
    l.Add({2, 3});
    l.Sort([](const Rec& a, const Rec& b) { return Compare(a.key, b.key); });
    std::vector<int> tags;
    for (const Rec& r : l) tags.push_back(r.tag);
    // The two records with key 3 keep their order of insertion, tag 0 before tag 2, so the sort
    // must be stable.
    EXPECT_EQ(tags, (std::vector<int>{1, 3, 0, 2}));

    // The element is copied out, and changing the copy must not reach the list.
    Rec copy = l[0];
    copy.key = 99;
    EXPECT_EQ(copy.key, 99);
    EXPECT_EQ(l[0].key, 1);
    EXPECT_TRUE(l.Contains(Rec{2, 3}));
    EXPECT_EQ(l.LastIndexOf(Rec{3, 2}), 3);

    ListView<int> single{4};
    int calls = 0;
    single.Sort([&](int a, int b) {
        ++calls;
        return Compare(a, b);
    });
    // A single element needs no comparison, so the comparer must not be called.
    EXPECT_EQ(calls, 0);
}

TEST(ReadonlyContext, FollowsTheListItShows) {
    ListView<int> l{1};
    // The view reads the list itself and not a snapshot: it sees the element added later, and its
    // enumerator fails after a change just like the list's own.
    ReadonlyContext<int> view(l);
    l.Add(2);
    EXPECT_EQ(view.Count(), 2);
    auto e = view.GetEnumerator();
    EXPECT_TRUE(e.MoveNext());
    l.Add(3);
    EXPECT_THROW(e.MoveNext(), InvalidOperationError);
}

}  // namespace
}  // namespace tolvane
