/*
 * Checks a list that exposes its capacity and has an enumerator tied to a change counter. Adding
 * and removing elements moves the counter, and an enumerator taken earlier then refuses to step or
 * reset; writing an element in place does not count. The tests also pin the growth steps, the
 * argument checks and the release of removed elements.
 */
#include "core/ListValueView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tolvane {
namespace {

template <class T>
std::vector<T> Items(const ListValueView<T>& list) {
    std::vector<T> out;
    for (const T& item : list) out.push_back(item);
    return out;
}

template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<none>";
}

TEST(ListValueView, GrowsByDoublingFromFour) {
    struct Case {
        int32_t initial;
        std::vector<int32_t> capacities;  // after each Add
    };
    // A full list doubles but never grows to less than 4: from 1 it goes to 4 and then 8, from 3
    // to 6 and then 12. The initial value -1 stands for the constructor without a capacity, which
    // starts at 0.
    for (const Case& c :
         {Case{-1, {4, 4, 4, 4, 8, 8, 8, 8, 16}}, Case{3, {3, 3, 3, 6, 6, 6, 12}}, Case{1, {1, 4, 4, 4, 8}}}) {
        SCOPED_TRACE(c.initial);
        auto list =
            c.initial < 0 ? std::make_unique<ListValueView<int>>() : std::make_unique<ListValueView<int>>(c.initial);
        EXPECT_EQ(list->Capacity(), std::max(c.initial, 0));
        for (size_t i = 0; i < c.capacities.size(); ++i) {
            list->Add(static_cast<int>(i));
            EXPECT_EQ(list->Capacity(), c.capacities[i]) << i;
        }
    }
    EXPECT_EQ(ErrorOf([] { ListValueView<int> bad(-1); }), "capacity");
}

TEST(ListValueView, CapacityWriteRemovalsAndSearch) {
    ListValueView<int> list;
    for (int v : {1, 2, 3, 2, 5}) list.Add(v);
    // Five elements had grown the capacity to 8; this trims it to the count. Anything lower would
    // lose elements, so 4 is refused and the capacity stays 5.
    list.SetCapacity(5);
    EXPECT_EQ(list.Capacity(), 5);
    EXPECT_THROW(list.SetCapacity(4), ArgumentOutOfRangeError);
    EXPECT_EQ(list.Capacity(), 5);

    EXPECT_EQ(list.IndexOf(2), 1);
    EXPECT_EQ(list.IndexOf(2, 2), 3);
    // A start equal to the count is allowed and finds nothing; 6 is past the end and throws.
    EXPECT_EQ(list.IndexOf(2, 5), -1);
    EXPECT_EQ(ErrorOf([&] { list.IndexOf(2, 6); }), "index");
    // Three elements from index 1 cover indices 1 to 3, and the 5 sits at index 4.
    EXPECT_EQ(list.IndexOf(5, 1, 3), -1);
    // Here 3 + 3 = 6 exceeds the count of 5.
    EXPECT_EQ(ErrorOf([&] { list.IndexOf(2, 3, 3); }), "index and count exceed length of list");
    EXPECT_EQ(ErrorOf([&] { list.IndexOf(2, 0, -1); }), "count");

    list.RemoveAt(1);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 3, 2, 5}));
    list.RemoveRange(1, 2);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 5}));
    // An empty range right at the end is valid.
    list.RemoveRange(2, 0);
    EXPECT_EQ(ErrorOf([&] { list.RemoveRange(1, 2); }), "index and count exceed length of list");
    // The line above compares the message, this one the exception type.
    EXPECT_THROW(list.RemoveRange(1, 2), ArgumentError);
    EXPECT_EQ(ErrorOf([&] { list.RemoveAt(2); }), "index");
    EXPECT_EQ(ErrorOf([&] { (void)list[-1]; }), "index");
    list.Set(1, 9);
    EXPECT_EQ(list[1], 9);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Clear drops the elements but keeps the storage.
    EXPECT_EQ(list.Capacity(), 5);
}

TEST(ListValueView, RemovedReferencesAreNoLongerHeld) {
    ListValueView<std::shared_ptr<int>> list;
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
    list.Add(a);
    list.Add(b);
    list.Add(c);
    list.RemoveAt(2);
    // The capacity does not shrink on removal, so the vacated slot itself has to let go of its
    // pointer; only the local one is left.
    EXPECT_EQ(c.use_count(), 1);
    list.RemoveRange(0, 2);
    EXPECT_EQ(a.use_count(), 1);
    EXPECT_EQ(b.use_count(), 1);
    list.Add(a);
    list.Clear();
    EXPECT_EQ(a.use_count(), 1);
}

TEST(ListValueView, EnumeratorChecksTheChangeCounter) {
    ListValueView<int> list;
    list.Add(1);
    list.Add(2);

    auto e = list.GetEnumerator();
    EXPECT_EQ(e.Current(), 0);  // before the first step: the default, unchecked
    // Unlike Current, this accessor checks the position and throws both before the first element
    // and after the last.
    EXPECT_THROW(e.UntypedCurrent(), InvalidOperationError);
    ASSERT_TRUE(e.MoveNext());
    list.Set(0, 7);  // an element write is no change
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.UntypedCurrent(), 2);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.UntypedCurrent(), InvalidOperationError);
    list.Add(3);
    EXPECT_EQ(ErrorOf([&] { e.MoveNext(); }), kCollectionModified);
    EXPECT_EQ(ErrorOf([&] { e.Reset(); }), kCollectionModified);

    auto f = list.GetEnumerator();
    ASSERT_TRUE(f.MoveNext());
    f.Reset();
    ASSERT_TRUE(f.MoveNext());
    // Reset goes back before the first element, which the earlier write changed to 7.
    EXPECT_EQ(f.Current(), 7);
    f.Dispose();
    EXPECT_THROW(f.MoveNext(), ObjectDisposedError);
    EXPECT_THROW(f.Reset(), ObjectDisposedError);

    list.RemoveRange(0, list.Count());
    EXPECT_EQ(list.Count(), 0);
    auto g = list.GetEnumerator();
    // The enumerator is taken after the list was emptied, so only this empty removal could upset
    // it.
    list.RemoveRange(0, 0);
    EXPECT_FALSE(g.MoveNext());  // a count of 0 changes nothing
}

}  // namespace
}  // namespace tolvane
