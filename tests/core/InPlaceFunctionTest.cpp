#include "core/InPlaceFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

using Notify = InPlaceFunction<void(int)>;

struct Listener {
    std::vector<int> heard;
};

// The shape the game's callbacks take: a weak hold on the object the
// callback speaks for.
Notify WhileAlive(const std::shared_ptr<Listener>& listener) {
    std::weak_ptr<Listener> weak = listener;
    return [weak](int n) {
        if (auto held = weak.lock()) held->heard.push_back(n);
    };
}

TEST(InPlaceFunctionTest, AWeakHeldCallbackSpeaksWhileItsObjectLivesAndItsCopiesStandAlone) {
    auto listener = std::make_shared<Listener>();
    Notify notify = WhileAlive(listener);
    ASSERT_TRUE(notify);
    notify(1);

    // A copy holds its own share of the capture: dropping the first one
    // leaves the copy working, and neither keeps the listener alive.
    Notify copy = notify;
    notify = nullptr;
    EXPECT_FALSE(notify);
    copy(2);
    EXPECT_EQ(listener->heard, (std::vector<int>{1, 2}));

    std::vector<Notify> list;
    for (int i = 0; i < 20; ++i) list.push_back(copy);  // moved as the list grows
    for (int i = 0; i < 20; ++i) list[static_cast<std::size_t>(i)](10 + i);
    EXPECT_EQ(listener->heard.size(), 22U);
    EXPECT_EQ(listener->heard.back(), 29);

    const std::weak_ptr<Listener> watch = listener;
    listener.reset();
    EXPECT_TRUE(watch.expired());
    copy(3);  // the object is gone: nothing is heard, nothing breaks
    list.front()(4);
}

TEST(InPlaceFunctionTest, AMovedFunctionLeavesNoneBehindAndAnEmptyOneThrowsWhenCalled) {
    int sum = 0;
    Notify first = [&sum](int n) { sum += n; };
    Notify second = std::move(first);
    EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
    second(5);
    EXPECT_EQ(sum, 5);

    Notify none;
    EXPECT_TRUE(none == nullptr);
    EXPECT_THROW(none(1), std::bad_function_call);

    // Empty standard functions and null function pointers make empty ones.
    Notify fromEmpty = std::function<void(int)>();
    EXPECT_FALSE(fromEmpty);
    void (*const nothing)(int) = nullptr;
    Notify fromNull = nothing;
    EXPECT_FALSE(fromNull);

    Notify& same = second;
    second = std::move(same);  // a self-move keeps the callback
    second(1);
    EXPECT_EQ(sum, 6);
}

TEST(InPlaceFunctionTest, ALargeCallableAndAStandardFunctionWorkAsSmallOnes) {
    // Too large for the room in place: kept on the heap, copied deeply.
    std::array<int, 16> weights{};
    weights[3] = 7;
    InPlaceFunction<int(int)> large = [weights](int i) { return weights[static_cast<std::size_t>(i)]; };
    InPlaceFunction<int(int)> largeCopy = large;
    large = nullptr;
    EXPECT_EQ(largeCopy(3), 7);

    const std::function<std::string(const std::string&)> shout = [](const std::string& s) { return s + "!"; };
    InPlaceFunction<std::string(const std::string&)> wrapped = shout;
    InPlaceFunction<std::string(const std::string&)> assigned;
    assigned = wrapped;
    EXPECT_EQ(assigned("hit"), "hit!");
    EXPECT_EQ(wrapped("miss"), "miss!");

    // Arguments reach the callable as given: a reference stays one.
    InPlaceFunction<void(std::string&, int)> append = [](std::string& s, int n) { s += std::to_string(n); };
    std::string text = "n=";
    append(text, 12);
    EXPECT_EQ(text, "n=12");
}

}  // namespace
}  // namespace tolvane
