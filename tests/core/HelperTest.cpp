/*
 * Checks helpers for bit packing, transform trees, logging, random text, gzip data and object
 * copies. Most tests pass values in and compare what comes back; the tree tests share a fixture
 * that builds a small hierarchy for each test and then looks at active flags. Two tests touch
 * shared services: one captures the log, the other replaces the wall clock and has to take its
 * replacement out again.
 */
#include "core/Helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "platform/WallClock.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::GameObject;
using platform::Transform;

TEST(Helper, FlagsAndPackedIds) {
    struct Case {
        uint32_t a, b;
        bool has;
    };
    // The flag test asks for all bits of b, not just one: 6 is 110 and 3 is 011, so the missing
    // lowest bit makes it false. A mask of 0 asks for nothing and is always met.
    for (const Case& c : {Case{6, 2, true}, Case{6, 3, false}, Case{6, 0, true}, Case{0, 1, false}})
        EXPECT_EQ(Helper::_HAS_FLAG(c.a, c.b), c.has) << c.a << "," << c.b;

    uint32_t flags = 0b1000;
    Helper::_SET_FLAG(flags, 0b0011);
    EXPECT_EQ(flags, 0b1011u);
    Helper::_CLS_FLAG(flags, 0b1001);
    EXPECT_EQ(flags, 0b0010u);

    // The first id goes into the upper 16 bits: 1 * 65536 + 2 = 65538. Parsing reverses this in
    // the same order.
    EXPECT_EQ(Helper::_GEN_ID_UNION(1, 2), 65538u);
    EXPECT_EQ(Helper::_GEN_ID_UNION(0xFFFF, 0xFFFF), 0xFFFFFFFFu);
    uint16_t a = 0, b = 0;
    Helper::_GEN_ID_PARSE(65538, a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    float x = 1.5f, y = -2.0f;
    Helper::Swap(x, y);
    EXPECT_EQ(x, -2.0f);
    EXPECT_EQ(y, 1.5f);
}

TEST(Helper, ConvertToByteTakesElementZeroAsTheLowestBit) {
    // Elements 0 and 2 are set, giving 1 + 4 = 5.
    EXPECT_EQ(Helper::ConvertToByte({true, false, true}), 5);
    EXPECT_EQ(Helper::ConvertToByte({}), 0);
    EXPECT_EQ(Helper::ConvertToByte(std::vector<bool>(8, true)), 255);
    try {
        // All nine bits are false, so the number would still fit a byte. The error comes from the
        // length alone.
        Helper::ConvertToByte(std::vector<bool>(9, false));
        FAIL() << "nine bits accepted";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "ConvertToByte can only work with a BitArray containing a maximum of 8 values");
    }
}

struct Marker : platform::Component {};

// root > a > b > c, and a > d (with a Marker on b, c and d).
class SceneHelpers : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and each line uses a parent from
    // above, so the order must not change.
    std::shared_ptr<GameObject> root = GameObject::Create("root");
    GameObject* a = Child(*root, "a");
    GameObject* b = Child(*a, "b");
    GameObject* c = Child(*b, "c");
    GameObject* d = Child(*a, "d");

    static GameObject* Child(GameObject& parent, const char* name) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&parent.transform());
        // The local shared pointer ends here. The raw pointer stays usable because the parent
        // keeps the attached child, which means it is valid only while root lives.
        return child.get();
    }
};

TEST_F(SceneHelpers, EnableParentNodeStopsBelowTheTop) {
    for (GameObject* o : {root.get(), a, b, c}) o->SetActive(false);
    // With false the call must not switch anything on, so c stays inactive.
    Helper::EnableParentNode(&c->transform(), false);
    EXPECT_FALSE(c->activeSelf());
    // The climb enables c, b and a, then stops at the node that has no parent, leaving root as it
    // was.
    Helper::EnableParentNode(&c->transform(), true);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(SceneHelpers, ChildNodesFollowInDepthFirstOrder) {
    // The last argument decides whether the start node is switched too. Here a stays active while
    // both of its branches go dark.
    Helper::EnableODisableChildNode(&a->transform(), false, false);
    EXPECT_TRUE(a->activeSelf());
    for (GameObject* o : {b, c, d}) EXPECT_FALSE(o->activeSelf()) << o->name;
    Helper::EnableODisableChildNode(&a->transform(), true, true);
    for (GameObject* o : {a, b, c, d}) EXPECT_TRUE(o->activeSelf()) << o->name;
    Helper::EnableODisableChildNode(&a->transform(), false, true);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(SceneHelpers, FindInactiveObjectsSearchesInactiveBranches) {
    for (GameObject* o : {b, c, d}) o->AddComponent<Marker>();
    b->SetActive(false);  // b and c are inactive in the hierarchy, d is not
    std::vector<GameObject*> found;
    // The own flag of c is still on; it is found because its parent b is off. The result lists the
    // parent before the child.
    Helper::FindInactiveObjects<Marker>(&root->transform(), found);
    EXPECT_EQ(found, (std::vector<GameObject*>{b, c}));
}

TEST_F(SceneHelpers, FindRootParent) {
    EXPECT_EQ(Helper::FindRootParent(&c->transform()), &root->transform());
    // A node without a parent is its own root.
    EXPECT_EQ(Helper::FindRootParent(&root->transform()), &root->transform());
    EXPECT_EQ(Helper::FindRootParent(nullptr), nullptr);
}

TEST(Helper, GameLogLine) {
    test::CapturedLog log;
    Helper::PrintGameLog("GameLogicManage Lua Init");
    Helper::PrintMemoryLog("x");
    Helper::PrintMemoryInfo("y");
    // Only the first call leaves a line, with "GameLog " put in front; the two memory calls add
    // nothing.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"GameLog GameLogicManage Lua Init"});
}

TEST(Helper, RandomLettersAndCodes) {
    EXPECT_EQ(Helper::GetRandomString(0), "");
    EXPECT_EQ(Helper::GetRandomString(-3), "");
    const std::string letters = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefgh";
    for (int length : {1, 8, 12, 100}) {
        const std::string s = Helper::GetRandomString(length);
        ASSERT_EQ(s.size(), static_cast<size_t>(length));
        EXPECT_EQ(s.find_first_not_of(letters), std::string::npos) << s;
    }

    const std::string code = Helper::CreateRandomPath(200);
    ASSERT_EQ(code.size(), 200u);
    bool digit = false, capital = false;
    for (char ch : code) {
        ASSERT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z')) << code;
        // Digits come before capitals in ASCII and the assertion above has excluded anything else,
        // so one comparison is enough for each kind.
        digit |= ch <= '9';
        capital |= ch >= 'A';
    }
    EXPECT_TRUE(digit && capital);
    EXPECT_EQ(Helper::CreateRandomPath(0), "");
    // The counter moves the seed on even when the clock stands still.
    platform::SetWallClock(std::make_shared<platform::ManualWallClock>());
    EXPECT_NE(Helper::CreateRandomPath(16), Helper::CreateRandomPath(16));
    // The clock is process-wide, so the manual one must not stay in place for later tests.
    platform::SetWallClock(nullptr);
}

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Helper, GzipRoundTripsAndReadsStandardStreams) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "row," + std::to_string(i) + ",名字\n";
    const auto packed = Helper::CompressData(Bytes(text));
    // A gzip header takes ten bytes, and the first two are its fixed signature. Stopping here on a
    // short result keeps the reads below in bounds.
    ASSERT_GE(packed.size(), 10u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_LT(packed.size(), text.size() / 4);
    EXPECT_EQ(Helper::DecompressData(packed), Bytes(text));
    EXPECT_TRUE(Helper::DecompressData(Helper::CompressData({})).empty());

    // "hello" as written by a standard gzip tool.
    const std::vector<uint8_t> hello = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb, 0x48, 0xcd,
                                        0xc9, 0xc9, 0x07, 0x00, 0x86, 0xa6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(Helper::DecompressData(hello), Bytes("hello"));
    std::vector<uint8_t> twice = hello;
    // A gzip stream may hold several members in a row, so decompression has to go on after the
    // first trailer and join the outputs.
    twice.insert(twice.end(), hello.begin(), hello.end());
    EXPECT_EQ(Helper::DecompressData(twice), Bytes("hellohello"));
}

TEST(Helper, DamagedGzipIsAnError) {
    const auto packed = Helper::CompressData(Bytes(std::string(4000, 'x') + "tail"));
    // The trailer has eight bytes, a checksum and then the length. Cutting six leaves the
    // compressed data whole, so the error must come from the incomplete trailer.
    std::vector<uint8_t> truncated(packed.begin(), packed.end() - 6);
    EXPECT_THROW(Helper::DecompressData(truncated), InvalidDataError);
    std::vector<uint8_t> flipped = packed;
    // The length 4004 is stored lowest byte first as A4 0F 00 00, and this turns 0F into F0.
    flipped[flipped.size() - 3] ^= 0xFF;  // the length check in the trailer
    EXPECT_THROW(Helper::DecompressData(flipped), InvalidDataError);
    EXPECT_THROW(Helper::DecompressData(Bytes("not gzip at all")), InvalidDataError);
    // The second argument limits the output size. The 4004 bytes exceed 1000, while a limit of
    // exactly 4004 is accepted below.
    EXPECT_THROW(Helper::DecompressData(packed, 1000), InvalidDataError);
    EXPECT_EQ(Helper::DecompressData(packed, 4004).size(), 4004u);
}

struct Row {
    int id = 0;
    std::vector<std::string> names = {"default"};
};

TEST(Helper, DeepCloneAndDeepCopyAreIndependentCopies) {
    auto row = std::make_shared<Row>(Row{7, {"a", "b"}});
    auto clone = Helper::DeepClone(row);
    auto copy = Helper::DeepCopy(row);
    // One copy is changed in its vector and the other in its plain field; the original must show
    // neither change.
    clone->names[0] = "changed";
    copy->id = 9;
    EXPECT_EQ(row->names[0], "a");
    EXPECT_EQ(row->id, 7);
    EXPECT_EQ(Helper::DeepClone(std::shared_ptr<Row>()), nullptr);
}

}  // namespace
}  // namespace tolvane
