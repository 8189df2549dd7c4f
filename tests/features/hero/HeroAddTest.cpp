/*
 * Sends binary pushes of message 1046 through the harness and checks the roster, the refresh flag,
 * the lock and the log lines that follow. Text is compressed, prefixed with a header of two
 * lengths and then delivered. Well-formed pushes take their announced length from the text, while
 * the broken ones call the lower helpers directly so that length and content can disagree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HeroTestKit.h"
#include "character/LogicCommonNet.h"

namespace tolvane::test {
namespace {

// The server's push of a whole hero unit (1046): a compressed S_Hero.
class HeroAddTest : public HeroFixture {
protected:
    // Writes four bytes, lowest first, so 99 becomes 63 00 00 00 in hex. Going through an unsigned
    // value keeps the shifts free of sign bits.
    static void PutInt(std::vector<uint8_t>& body, std::size_t at, int32_t value) {
        const auto u = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) body[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
    }
    // The push body: the compressed bytes with their count and the length
    // the server announces for the text.
    static std::vector<uint8_t> Body(const std::vector<uint8_t>& compressed, int32_t nDataLength) {
        // The header takes eight bytes: the compressed count at offset 0 and the announced text
        // length at offset 4. The compressed bytes start right behind it.
        std::vector<uint8_t> body(8 + compressed.size(), 0);
        PutInt(body, 0, static_cast<int32_t>(compressed.size()));
        PutInt(body, 4, nDataLength);
        std::memcpy(body.data() + 8, compressed.data(), compressed.size());
        return body;
    }
    static std::vector<uint8_t> Packed(const std::string& text) {
        const std::vector<uint8_t> raw(text.begin(), text.end());
        auto packed = LogicCommonNet::GetServerCompress(raw);
        // EXPECT is used because an ASSERT macro cannot appear in a function that returns a value.
        // After a failure the caller gets an empty vector and carries on.
        EXPECT_TRUE(packed);
        return packed ? *packed : std::vector<uint8_t>{};
    }
    MessageHarness::Arrival Push(const std::vector<uint8_t>& body) { return harness->ReceiveBinary(1046, body); }
    static std::vector<uint8_t> PushOf(const std::string& text) {
        return Body(Packed(text), static_cast<int32_t>(text.size()));
    }
};

TEST_F(HeroAddTest, ANewUnitJoinsTheRosterAndAKnownOneIsUpdated) {
    auto known = Unit(5, eHS_Normal, 3);
    // The lock is taken beforehand so that a push which released it would show in the check below.
    LogicCommonNet::IsLock(true);
    Push(PushOf(R"({"10OD":"9","11ID":"12","15LL":"20","26SE":"1"})"));
    const auto added = Roster().FindHero(9, false);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->ID(), 12);
    EXPECT_EQ(added->GetLevel(), 20);
    EXPECT_EQ(added->State(), eHS_Fight);
    EXPECT_TRUE(Refresh());
    EXPECT_TRUE(Locked()) << "a push leaves the lock alone";

    // The first push has set the flag, so it is lowered again to prove that the update raises it
    // by itself.
    Refresh() = false;
    Push(PushOf(R"({"10OD":"5","11ID":"12","15LL":"44"})"));
    const auto updated = Roster().FindHero(5, false);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->GetLevel(), 44);
    // Units 5 and 9 make two. A third entry would mean the push for 5 was added beside the known
    // unit instead of updating it.
    EXPECT_EQ(Roster().GetHeroCount(), 2);
    EXPECT_TRUE(Refresh());
}

TEST_F(HeroAddTest, ABrokenPushIsDroppedWithALogLine) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        std::string log;
    };
    std::vector<uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8};
    // Each body fails at a different stage. The limit is 4194304, so one more is the smallest
    // refused length; {"10OD":"9"} has 12 characters, which is the 12 in the mismatch line. The
    // last body inflates to the right length and fails only on the bytes C0 AF, which are not
    // valid UTF-8.
    const std::vector<Case> cases = {
        {"bytes that do not inflate", Body(garbage, 0), "GetServerUnCompress buff == null"},
        {"an announced length above 4 MiB, refused before inflating",
         Body(Packed(R"({"10OD":"9"})"), LogicCommonNet::kMaxServerDataLength + 1),
         "HeroNet: added hero announces 4194305 bytes, more than 4194304"},
        {"a length that does not match", Body(Packed(R"({"10OD":"9"})"), 99), "GetServerUnCompress 12 != 99"},
        {"text that is not UTF-8", PushOf("{\"10OD\":\"9\",\"11ID\":\"\xC0\xAF\"}"),
         "HeroNet: added hero is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Refresh() = false;
        const MessageHarness::Arrival arrival = Push(c.body);
        EXPECT_EQ(arrival.Handler(), "HeroNet.ProcessMsg");
        // Fatal, because the next line reads the first entry; exactly one line also rules out a
        // second complaint from a later stage.
        ASSERT_EQ(arrival.log.size(), 1u);
        EXPECT_EQ(arrival.log[0], c.log);
        EXPECT_EQ(Roster().GetHeroCount(), 0);
        EXPECT_FALSE(Refresh());
    }
}

TEST_F(HeroAddTest, APushThatIsNotAHeroRecordAddsNothing) {
    // The text is valid JSON, compressed and announced correctly, so it passes the earlier checks
    // and fails only for being an array instead of an object.
    const MessageHarness::Arrival arrival = Push(PushOf(R"(["not","a","record"])"));
    ASSERT_EQ(arrival.log.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the line is left open, so its wording
    // may change without breaking the test.
    EXPECT_EQ(arrival.log[0].rfind("HeroNet: added hero: ", 0), 0u) << arrival.log[0];
    EXPECT_EQ(Roster().GetHeroCount(), 0);
}

}  // namespace
}  // namespace tolvane::test
