/*
 * Checks the mapping between an enum's text keys and its values in both directions, and the cell
 * text built from them. Members are declared when the object is built, but lookups find nothing
 * until LoadEnumType fills the dictionary, and a process reset empties it again. The main key set
 * is one static object shared by the tests, so each test that needs its keys loads them itself.
 */
#include "tables/CEnumKeys.h"

#include <gtest/gtest.h>

#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;

// Keys that differ from the member names, an unkeyed member and two keys of
// one value, as some tables have.
CEnumKeys& Keys() {
    static CEnumKeys keys(
        "eNeedType_", 5,
        {{1, "Level"}, {2, "Item", "道具"}, {3, "Gold"}, {2, "Item", "物品"}, EnumMember::Unkeyed(4, "Vip")});
    return keys;
}

class CEnumKeysTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(CEnumKeysTest, LookupsBeforeTheFirstLoadGiveZeroSilently) {
    test::CapturedLog log;
    EXPECT_EQ(Keys().GetType("Level"), 0);
    EXPECT_EQ(Keys().GetType("Nope"), 0);
    std::string name = "kept", key = "kept";
    EXPECT_FALSE(Keys().GetTypeString(1, name, key));
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CEnumKeysTest, GetTypeMatchesKeysExactly) {
    Keys().LoadEnumType();
    // Five members are declared but only four have keys, since Vip is unkeyed.
    EXPECT_EQ(Keys().Dictionary().Count(), 4);
    test::CapturedLog log;
    EXPECT_EQ(Keys().GetType("Level"), 1);
    EXPECT_EQ(Keys().GetType("道具"), 2);
    EXPECT_EQ(Keys().GetType("物品"), 2);
    EXPECT_EQ(Keys().GetType(""), 0);
    EXPECT_EQ(Keys().GetType(nullptr), 0);
    EXPECT_TRUE(log.Lines().empty());
    // Item is a member name whose keys are other texts, so looking it up fails just as the unkeyed
    // Vip does. Each miss logs one error, while the empty and null texts above log none.
    for (const char* unknown : {"level", "Level ", "Item", "Vip"}) EXPECT_EQ(Keys().GetType(unknown), 0) << unknown;
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"错误的枚举类型！str=level", "错误的枚举类型！str=Level ",
                                        "错误的枚举类型！str=Item", "错误的枚举类型！str=Vip"}));
}

TEST_F(CEnumKeysTest, GetTypeStringGivesNameAndFirstKey) {
    Keys().LoadEnumType();
    std::string name, key;
    ASSERT_TRUE(Keys().GetTypeString(2, name, key));
    EXPECT_EQ(name, "Item");
    EXPECT_EQ(key, "道具");
    // Value 4 has a member but no key, and the other three have no member. All fail and leave both
    // output strings untouched.
    for (int32_t value : {0, 4, 5, -1}) {
        name = key = "kept";
        EXPECT_FALSE(Keys().GetTypeString(value, name, key)) << value;
        EXPECT_EQ(name + key, "keptkept");
    }
}

TEST_F(CEnumKeysTest, WriteCellIsKeyBarMemberNameOrEmpty) {
    Keys().LoadEnumType();
    EXPECT_EQ(Keys().WriteCell("道具"), "道具|Item");
    EXPECT_EQ(Keys().WriteCell("Level"), "Level|Level");
    test::CapturedLog log;
    EXPECT_EQ(Keys().WriteCell("Nope"), "");
    EXPECT_EQ(Keys().WriteCell(""), "");
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"错误的枚举类型！str=Nope"});
}

TEST_F(CEnumKeysTest, LoadingTwiceKeepsOneSetAndResetEmptiesIt) {
    // Plain names serve as their own keys and are numbered from 1, so C is 3 and Max is 4, one
    // past the last.
    CEnumKeys names("eKind_", {"A", "B", "C"});
    names.LoadEnumType();
    names.LoadEnumType();
    EXPECT_EQ(names.Dictionary().Count(), 3);
    EXPECT_EQ(names.Max(), 4);
    EXPECT_EQ(names.GetType("C"), 3);
    platform::ResetProcessState();
    EXPECT_EQ(names.Dictionary().Count(), 0);
}

}  // namespace
}  // namespace tolvane
