#include "core/RecycledBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tolvane {
namespace {

struct Parameters {
    int32_t nValue = 7;
    std::string strName = "fresh";
};

struct Other {
    double fValue = 0.5;
    std::string strName = "other";
};

std::shared_ptr<Parameters> Make() { return std::allocate_shared<Parameters>(RecycledBlocks<Parameters>()); }

TEST(RecycledBlocksTest, AnObjectMadeInAGivenBackBlockStartsFresh) {
    auto first = Make();
    first->nValue = 42;
    first->strName = "a name long enough to live outside the string itself";
    const void* block = first.get();
    first.reset();

    // The block comes back for the next object of the type, built anew.
    const auto second = Make();
    EXPECT_EQ(static_cast<const void*>(second.get()), block);
    EXPECT_EQ(second->nValue, 7);
    EXPECT_EQ(second->strName, "fresh");

    // Objects alive at once never share a block, and the last block given
    // back is the first handed out again.
    auto third = Make();
    auto fourth = Make();
    EXPECT_NE(third.get(), second.get());
    EXPECT_NE(fourth.get(), third.get());
    const void* last = fourth.get();
    third.reset();
    fourth.reset();
    EXPECT_EQ(static_cast<const void*>(Make().get()), last);
}

TEST(RecycledBlocksTest, EachTypeAndEveryArrayKeepToThemselves) {
    auto parameters = Make();
    const void* block = parameters.get();
    parameters.reset();
    const auto other = std::allocate_shared<Other>(RecycledBlocks<Other>());
    EXPECT_NE(static_cast<const void*>(other.get()), block);
    EXPECT_EQ(other->strName, "other");

    // Arrays go to the general allocator and back: a list grows and keeps
    // its elements.
    std::vector<Parameters, RecycledBlocks<Parameters>> list;
    for (int32_t i = 0; i < 100; ++i) list.push_back(Parameters{i, std::to_string(i)});
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list[99].nValue, 99);
    EXPECT_EQ(list[0].strName, "0");
    EXPECT_EQ(static_cast<const void*>(Make().get()), block);
}

TEST(RecycledBlocksTest, AListReservedToItsRunGetsAGivenBackRunAndGrowsPastIt) {
    using Run = std::vector<Parameters, RecycledBlocks<Parameters, 4>>;
    const void* room = nullptr;
    {
        Run first;
        first.reserve(4);
        first.push_back(Parameters{1, "one"});
        room = first.data();
    }
    Run second;
    second.reserve(4);
    EXPECT_EQ(static_cast<const void*>(second.data()), room);
    // Past its run the list moves to a larger block with its elements.
    for (int32_t i = 0; i < 9; ++i) second.push_back(Parameters{i, std::to_string(i)});
    EXPECT_NE(static_cast<const void*>(second.data()), room);
    EXPECT_EQ(second[8].nValue, 8);
    EXPECT_EQ(second[0].strName, "0");
    // The run it left is handed out again, and runs never serve single objects.
    Run third;
    third.reserve(4);
    EXPECT_EQ(static_cast<const void*>(third.data()), room);
    EXPECT_NE(static_cast<const void*>(Make().get()), room);
}

// A part owned through its base, as a scene object holds its components.
struct OwnedPart {
    virtual ~OwnedPart() = default;
};
struct ShelvedPart : OwnedPart, RecycledNew<ShelvedPart> {
    int32_t nValue = 3;
    std::string strName = "part";
};
struct LargerShelvedPart : ShelvedPart {
    double afExtra[8] = {};
};

TEST(RecycledBlocksTest, APartOwnedThroughItsBaseGetsAGivenBackBlockAndALargerOneKeepsToItself) {
    std::unique_ptr<OwnedPart> first = std::make_unique<ShelvedPart>();
    auto& kept = static_cast<ShelvedPart&>(*first);
    kept.nValue = 9;
    kept.strName = "a name long enough to live outside the string itself";
    const void* block = first.get();
    first.reset();
    std::unique_ptr<OwnedPart> second = std::make_unique<ShelvedPart>();
    EXPECT_EQ(static_cast<const void*>(second.get()), block);
    EXPECT_EQ(static_cast<ShelvedPart&>(*second).nValue, 3);
    EXPECT_EQ(static_cast<ShelvedPart&>(*second).strName, "part");

    // A derived part of another size is never given a kept block, and its
    // own block never joins the kept ones.
    second.reset();
    std::unique_ptr<OwnedPart> larger = std::make_unique<LargerShelvedPart>();
    EXPECT_NE(static_cast<const void*>(larger.get()), block);
    const void* largerBlock = larger.get();
    larger.reset();
    std::unique_ptr<OwnedPart> third = std::make_unique<ShelvedPart>();
    EXPECT_EQ(static_cast<const void*>(third.get()), block);
    std::unique_ptr<OwnedPart> fourth = std::make_unique<ShelvedPart>();
    EXPECT_NE(static_cast<const void*>(fourth.get()), largerBlock);
}

}  // namespace
}  // namespace tolvane
