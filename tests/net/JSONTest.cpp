/*
 * Checks how records turn into JSON text and back. JSON::stringify lets a record write its
 * members, and JSON::parse hands each key and value of the root object to the record's ReadMember,
 * which takes the keys it knows. A text that fails to parse must leave the record as it was. The
 * parser keeps its buffers from one call to the next, so the later tests cover a parse started
 * inside another, and long and short texts in turn, until the process reset gives the buffers
 * back.
 */
#include "net/JSON.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/JsonReader.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TestRecords.h"

namespace tolvane {
namespace {

using test::HeroGroup;
using test::HeroHp;

// Reads the keys with the plain reader and not through a record, because a record ignores unknown
// keys and would hide a member that slipped in. The keys are copied into strings since the reader
// ends with this function.
std::vector<std::string> MemberKeys(const std::string& text) {
    platform::JsonReader reader;
    EXPECT_TRUE(reader.Parse(text)) << text;
    std::vector<std::string> keys;
    for (const platform::JsonMember& m : reader.Root().GetObject()) keys.emplace_back(m.key);
    return keys;
}

TEST(JSON, StringifyWritesTheMembersInOrderWithNullForUnset) {
    HeroHp hp;
    hp.strJ1 = "5";
    hp.strJ2 = "120";
    EXPECT_EQ(JSON::stringify(hp), R"({"1OD":"5","2HP":"120"})");

    // An unset member is written as null and not left out, so the set and order of keys stay the
    // same whatever is filled in.
    HeroHp unset;
    EXPECT_EQ(JSON::stringify(unset), R"({"1OD":null,"2HP":null})");

    HeroGroup g;
    g.strJ1 = "名字";
    g.sLeader = hp;
    g.vHero = std::vector<HeroHp>{hp, unset};
    EXPECT_EQ(
        JSON::stringify(g),
        R"({"1NM":"名字","2LD":{"1OD":"5","2HP":"120"},"3VH":[{"1OD":"5","2HP":"120"},{"1OD":null,"2HP":null}]})");
    EXPECT_EQ(JSON::stringify(HeroGroup{}), R"({"1NM":null,"2LD":null,"3VH":null})");
}

TEST(JSON, ParseMatchesKeysInAnyOrderAndIgnoresUnknownOnes) {
    // The unknown 9ZZ holds an object with its own 1OD. The value "bad" must not reach the record,
    // so keys count only at the level they belong to.
    auto hp = JSON::parse<HeroHp>(R"({"9ZZ":{"1OD":"bad"},"2HP":"120","x":[1,2],"1OD":"5"})");
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->strJ1, "5");
    EXPECT_EQ(hp->strJ2, "120");

    auto partial = JSON::parse<HeroHp>(R"({"2HP":"7"})");
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->strJ1.has_value()) << "a missing key leaves the property unset";

    // The 7 in the list is no object and is dropped, so two heroes remain. The second has just its
    // 2HP.
    auto g = JSON::parse<HeroGroup>(R"({"3VH":[{"1OD":"1"},{"2HP":"2"},7],"2LD":{"1OD":"9","2HP":"8"},"1NM":"名字"})");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->strJ1, "名字");
    ASSERT_TRUE(g->sLeader);
    EXPECT_EQ(g->sLeader->strJ1, "9");
    ASSERT_TRUE(g->vHero);
    ASSERT_EQ(g->vHero->size(), 2u);
    EXPECT_EQ((*g->vHero)[1].strJ2, "2");

    // An explicit null reads like a missing key, so what stringify writes for unset members comes
    // back unset.
    auto nulls = JSON::parse<HeroGroup>(R"({"1NM":null,"2LD":null,"3VH":null})");
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->sLeader);
    EXPECT_FALSE(nulls->vHero);
}

TEST(JSON, TextsWithQuotesOrBackslashesCannotAddOrOverrideMembers) {
    // Written without escaping, the first text would give {"1OD":"5","2HP":"999","2HP":"120"},
    // with a member too many. In "a\\nb" the text holds a backslash and an n, which must not come
    // back as a line break; the last one holds a real tab and line break.
    const std::string hostile[] = {
        R"(5","2HP":"999)", R"(5\","2HP":"999)", R"(5\)", R"(\"}{"1OD":"6)", "a\\nb", "tab\there\nline",
    };
    for (const std::string& text : hostile) {
        HeroHp hp;
        hp.strJ1 = text;
        hp.strJ2 = "120";
        const std::string json = JSON::stringify(hp);
        EXPECT_EQ(MemberKeys(json), (std::vector<std::string>{"1OD", "2HP"})) << json;
        auto back = JSON::parse<HeroHp>(json);
        ASSERT_TRUE(back) << json;
        EXPECT_EQ(back->strJ1, text);
        EXPECT_EQ(back->strJ2, "120");
    }
}

TEST(JSON, OrdinaryTextsGoOutByteForByte) {
    HeroHp hp;
    // Characters outside ASCII and the slash need no escape in JSON, and stringify must leave them
    // as they are.
    hp.strJ1 = "少林寺 1.5 -7 a/b";
    hp.strJ2 = "";
    EXPECT_EQ(JSON::stringify(hp), R"({"1OD":"少林寺 1.5 -7 a/b","2HP":""})");
}

TEST(JSON, ParseFailuresReportAndLeaveTheRecordAlone) {
    // The root has to be one object, so null, a list and a string holding "{}" all fail. So does a
    // complete object followed by a second one, and a byte that is not valid UTF-8.
    const std::string cases[] = {"", "null", "[1]", R"("{}")", "{bad", R"({"1OD":"5"} {})", "\xFF"};
    for (const std::string& text : cases) {
        HeroHp hp;
        hp.strJ1 = "kept";
        std::string error;
        EXPECT_FALSE(JSON::parse(text, hp, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // In the case with two objects the first one is complete and has a 1OD, yet "kept"
        // survives: no member may reach the record until the whole text is accepted.
        EXPECT_EQ(hp.strJ1, "kept");
        EXPECT_EQ(JSON::parse<HeroHp>(text), nullptr);
    }
}

// A record whose member holds another record as JSON text, parsed while the
// outer text is being read.
struct Wrapper : JsonRecord {
    std::optional<HeroHp> inner;
    std::optional<std::string> after;
    // Empty because this record is only parsed here.
    void WriteMembers(platform::JsonWriter&) const override {}
    void ReadMember(std::string_view key, const platform::JsonValue& value) override {
        std::string_view s;
        if (key == "1IN" && value.GetString(s)) inner = *JSON::parse<HeroHp>(s);
        if (key == "2AF" && value.GetString(s)) after = std::string(s);
    }
};

TEST(JSON, ParseInsideParseKeepsTheOuterDocument) {
    // The nested parse runs while 1IN is handled, before 2AF is read. If it took over the outer
    // document's buffers, the text of 2AF would be lost.
    auto w = JSON::parse<Wrapper>(R"({"1IN":"{\"1OD\":\"3\"}","2AF":"still here"})");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->inner);
    EXPECT_EQ(w->inner->strJ1, "3");
    EXPECT_EQ(w->after, "still here");
    // The shared reader is free again afterwards.
    EXPECT_TRUE(JSON::parse<HeroHp>(R"({"1OD":"1"})"));
}

TEST(JSON, ALongTextAfterShortOnesParsesInTheBuffersTheLongestTextGrew) {
    // A body longer than any frame (an inflated snapshot): a group of many
    // heroes, the last of which is read back.
    std::string text = R"({"1NM":"long","3VH":[)";
    // The first hero goes without a leading comma. An entry is 22 to 26 bytes with its comma,
    // about 509,000 in all, which clears the 262,144 checked below.
    for (int i = 0; i < 20000; ++i)
        text += (i ? R"(,{"1OD":")" : R"({"1OD":")") + std::to_string(i) + R"(","2HP":"9"})";
    text += "]}";
    ASSERT_GT(text.size(), 256u * 1024);
    // Returns a bool so the caller can assert on it, and frees the group on return, so records
    // from one run do not count in the next measurement.
    const auto longOne = [&] {
        auto group = JSON::parse<HeroGroup>(text);
        return group && group->vHero && group->vHero->size() == 20000u && group->vHero->back().strJ1 == "19999";
    };
    const auto shortOnes = [] {
        for (int i = 0; i < 3; ++i) {
            auto hp = JSON::parse<HeroHp>(R"({"1OD":"5","2HP":"120"})");
            if (!hp || hp->strJ2 != "120") return false;
        }
        return true;
    };
    // This first run grows the buffers unmeasured, so that the measured run after the short texts
    // shows the cost of reusing them.
    ASSERT_TRUE(longOne());
    ASSERT_TRUE(shortOnes());
    std::size_t again = 0;
    {
        // The block limits the measurement to one parse; the peak is copied out before the counter
        // ends.
        test::PeakHeap heap;
        ASSERT_TRUE(longOne()) << "parsed again after short texts";
        again = heap.Peak();
    }
    ASSERT_TRUE(shortOnes());

    // The process reset gives the grown buffers back: the next long text
    // makes them anew (about 14 times its size), and still parses.
    test::ResetProcessState();
    std::size_t afterReset = 0;
    {
        test::PeakHeap heap;
        ASSERT_TRUE(longOne()) << "parsed after the reset";
        afterReset = heap.Peak();
    }
    ASSERT_TRUE(shortOnes());
    // Without heap measurement the parse checks above still count and just the comparison is
    // skipped. The margin is 4 times the text, about 2 million bytes, well under the growth
    // expected from new buffers.
    if (test::PeakHeap::Available()) {
        // What the records take (20,000 heroes of two short texts) is the
        // same both times; only the parser's buffers differ.
        EXPECT_GT(afterReset, again + 4 * text.size()) << "the buffers were made anew after the reset";
    }
}

}  // namespace
}  // namespace tolvane
