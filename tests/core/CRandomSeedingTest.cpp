#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/CRandom.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"

namespace tolvane {
namespace {

using Deck = std::vector<int32_t>;

Deck FirstDeal() {
    CRandom deck(52);
    Deck cards;
    for (int i = 0; i < 52; ++i) cards.push_back(deck.GetRandom());
    return cards;
}

// The first deck of a fresh process, the way a run of the client starts:
// optionally with the start-up seeding, then one deal of 52 cards.
Deck FirstDealOfANewProcess(bool seedAtStartUp) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        platform::SetRandomSource(nullptr);
        if (seedAtStartUp) platform::SeedRandomSourceAtStartUp();
        const Deck cards = FirstDeal();
        const auto bytes = static_cast<ssize_t>(cards.size() * sizeof(int32_t));
        const bool ok = ::write(pipeFds[1], cards.data(), static_cast<size_t>(bytes)) == bytes;
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipeFds[1]);
    Deck cards(52);
    size_t got = 0;
    auto* out = reinterpret_cast<char*>(cards.data());
    for (ssize_t n; got < cards.size() * sizeof(int32_t) &&
                    (n = ::read(pipeFds[0], out + got, cards.size() * sizeof(int32_t) - got)) > 0;)
        got += static_cast<size_t>(n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != cards.size() * sizeof(int32_t) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return cards;
}

class CRandomSeedingTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(CRandomSeedingTest, EachRunSeededAtStartUpDealsItsOwnFirstDeck) {
    const Deck first = FirstDealOfANewProcess(true);
    const Deck second = FirstDealOfANewProcess(true);
    ASSERT_EQ(first.size(), 52u);
    ASSERT_EQ(second.size(), 52u);
    EXPECT_NE(first, second);  // equal only with odds of 1 in 52!

    // Without the start-up seeding every process deals the same: the fault
    // the seeding mends, and what tests rely on.
    EXPECT_EQ(FirstDealOfANewProcess(false), FirstDealOfANewProcess(false));
}

TEST_F(CRandomSeedingTest, ASeededSourceStillDealsItsFixedDeck) {
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(42));
    const Deck fixed = FirstDeal();
    platform::SeedRandomSourceAtStartUp();
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(42));
    EXPECT_EQ(FirstDeal(), fixed);
    // The process reset puts the fixed-seed default back.
    platform::ResetProcessState();
    const Deck byDefault = FirstDeal();
    platform::SetRandomSource(nullptr);
    EXPECT_EQ(FirstDeal(), byDefault);
}

}  // namespace
}  // namespace tolvane
