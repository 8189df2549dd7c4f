/*
 * Pins the JSON and binary forms that records get from the field lists in their static Wire() and
 * Binary() functions. JSON tests write with stringify or ToJson and read with InitJson, Decoded or
 * Refused, where Refused yields the DecodeError of a body that must fail. Most expected texts are
 * compared literally, so a change of key, order, quoting or padding breaks them, while number and
 * flag texts are checked against JasonFieldCodec's own reading. Binary tests move records through
 * a NativeCursor over a buffer the test sizes itself. Small records declared beside a test combine
 * just the options that test needs.
 */
#include "messages/WireRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WireFixtures.h"
#include "core/NumberText.h"
#include "core/StreamWrapper.h"
#include "core/StringHelper.h"
#include "messages/MessagesHooks.h"
#include "net/JSON.h"
#include "net/JasonFieldCodec.h"
#include "platform/JsonReader.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane::test {
namespace {

// ---- Writing ----

// Save and block writers take message texts through the core text parameter:
// an unset text reaches it as empty.
TEST(WireRecord, OptionalTextsPassToCoreTextParameters) {
    const OptionalText unset;
    const OptionalText name = "abc";
    EXPECT_EQ(StringHelper::StringFormat(name, unset, OptionalText("")), "abc");
    EXPECT_EQ(StringHelper::EngineFunc_Strcmp(name, OptionalText("abc")), 0);
}

TEST(WireRecord, HeroHpWritesExactlyItsTwoTextsInOrder) {
    CUpdateHeroHP hp(5, 120);
    EXPECT_EQ(JSON::stringify(hp), R"({"1OD":"5","2HP":"120"})");
}

TEST(WireRecord, BaseKeysFirstThenOrderThenOrdinalKey) {
    // The base keys 1MR, 2WN and 4CE come first as a block, although 2SE would fall between 2WN
    // and 4CE in one merged sort. The order of the assignments has no influence on the text.
    FightHeadEx ex;
    ex.strCharName = "a";
    ex.bWin = true;
    ex.szSrcCharName = "b";
    ex.nRound = 3;
    EXPECT_EQ(JSON::stringify(ex), R"({"1MR":"0","2WN":"1","4CE":"a","2SE":"b","6RD":"3"})");

    // Explicit orders: "10IL" before "1ID"; "15LK" and "9LK" share order 15, ordinal key first.
    OrderedItem item;
    // Ordinal order compares characters, not numbers: "15LK" precedes "9LK" because '1' sorts
    // before '9'. Properties left alone are still written, numbers as "0" and lists as null.
    item.nItemLevel = 7;
    item.ustItemID = 1001;
    EXPECT_EQ(JSON::stringify(item),
              R"({"10IL":"7","11BO":null,"1ID":"1001","2IT":"0","14HE":null,"15LK":"0","9LK":"0"})");

    // A derived record without properties of its own writes its base's.
    FightHeadPlain plain;
    EXPECT_EQ(JSON::stringify(plain), R"({"1MR":"0","2WN":"0","4CE":""})");
}

TEST(WireRecord, UnsetTextIsNullUnsetNumberIsZero) {
    // A fresh record shows which kinds have an unset form. The -1 in 2CT is the constructor's
    // value and is written like any other, and 7RW is a JSON number, so it carries no quotes.
    Defaults d;
    EXPECT_EQ(JSON::stringify(d),
              R"({"1NE":null,"2CT":"-1","3VE":null,"4PY":null,"5NE":"","6SD":"0","7RW":0,"8UD":null})");
    // An optional text that is set but empty goes out as "", so the wire keeps it apart from an
    // unset one, which is null. 5NE has no unset form and is "" from the start.
    d.szNote = "";
    d.lstValue = {4, -2};
    d.sProperty.emplace();
    d.fSpeed = 1.5f;
    EXPECT_EQ(
        JSON::stringify(d),
        R"({"1NE":"","2CT":"-1","3VE":[4,-2],"4PY":{"1PE":"0","2PE":"0"},"5NE":"","6SD":"1.5","7RW":0,"8UD":null})");
}

TEST(WireRecord, ListsWriteTheirEntriesFixedArraysAlwaysAll) {
    Arrays a;
    a.nKeep = {1, 2, 3};
    // 3RE carries hundredths cut toward zero: 0.999 * 100 = 99.9 goes out as 99, not 100, and -0.2
    // as -20.
    a.nRate = {1.5f, 0.999f, -0.2f};
    a.bFlags = {true, false, true};
    a.nDel.emplace();  // set but empty: []
    const std::string text = JSON::stringify(a);
    EXPECT_NE(text.find(R"("1KP":[1,2,3])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("2BR":["0","0","0","0","0","0","0","0"])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("3RE":[150,99,-20])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("4FS":["1","0","1"])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("5NT":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("9DD":[])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("10ML":null)"), std::string::npos) << text;
}

// Lists written at a fixed count that stay null while empty.
struct FixedSlots : WireRecord<FixedSlots> {
    std::vector<int32_t> lstLock;
    std::vector<int64_t> lstSel;
    std::vector<ItemProperty> lstPro;

    static constexpr auto Wire() {
        using S = FixedSlots;
        // NullWhenEmpty wins over WriteCount: an empty list is null, and only a list with at least
        // one entry is brought to the fixed count. Numbers are then padded with 0, texts with null
        // because of PadWithNull, and records with null without asking for it.
        return Fields(Numbers("1LD", &S::lstLock).WriteCount(3).NullWhenEmpty(),
                      Texts("2SD", &S::lstSel).WriteCount(4).NullWhenEmpty().PadWithNull(),
                      Records("4PO", &S::lstPro).WriteCount(2).NullWhenEmpty());
    }
};

TEST(WireRecord, CountedListsCanBeNullWhileEmptyAndPadWithNulls) {
    FixedSlots a;
    EXPECT_EQ(JSON::stringify(a), R"({"1LD":null,"2SD":null,"4PO":null})");

    a.lstLock = {7};
    // Five entries against a count of 4: the first four go out and the 9 does not, without any
    // failure.
    a.lstSel = {5, 6, 7, 8, 9};
    a.lstPro = {ItemProperty{}};
    a.lstPro[0].nProType = 9;
    EXPECT_EQ(JSON::stringify(a), R"({"1LD":[7,0,0],"2SD":["5","6","7","8"],"4PO":[{"1PE":"9","2PE":"0"},null]})");
    a.lstSel = {5};
    EXPECT_EQ(JSON::stringify(a), R"({"1LD":[7,0,0],"2SD":["5",null,null,null],"4PO":[{"1PE":"9","2PE":"0"},null]})");
}

// A number kept in a holder object that several records may share.
struct ValueHolder {
    using WireValue = int32_t;
    int64_t value = 0;
    void SetData(int64_t v) { value = v; }
    int64_t GetData() const { return value; }
};

// nTime starts with an object and nUnset without one, so the test sees an existing holder reused
// and a missing one made. A null holder is written as "0", just like a holder of 0.
struct Held : WireRecord<Held> {
    std::shared_ptr<ValueHolder> nTime = std::make_shared<ValueHolder>();
    std::shared_ptr<ValueHolder> nUnset;
    std::vector<std::shared_ptr<ValueHolder>> vCount;

    static constexpr auto Wire() {
        using S = Held;
        return Fields(Text("1TE", &S::nTime), Text("2UT", &S::nUnset), Numbers("3CT", &S::vCount).KeepPositive());
    }
};

TEST(WireRecord, HoldersKeepTheirObjectAndTakeTheValue) {
    Held a;
    // This second owner is taken before the decode. If a decode replaced the pointer instead of
    // setting the value, shared would keep the old number and the checks on it would fail.
    const auto shared = a.nTime;
    EXPECT_EQ(JSON::stringify(a), R"({"1TE":"0","2UT":"0","3CT":null})");
    // KeepPositive drops the 0 and the -1 from [2,0,-1,5], so only two holders are made, for 2 and
    // 5.
    ASSERT_TRUE(a.InitJson(std::string_view(R"({"1TE":"250","3CT":[2,0,-1,5]})")));
    EXPECT_EQ(a.nTime, shared) << "the same holder object";
    EXPECT_EQ(shared->value, 250);
    ASSERT_TRUE(a.nUnset) << "a missing holder is made";
    EXPECT_EQ(a.nUnset->value, 0);
    ASSERT_EQ(a.vCount.size(), 2u);
    EXPECT_EQ(a.vCount[0]->value, 2);
    EXPECT_EQ(a.vCount[1]->value, 5);
    EXPECT_EQ(JSON::stringify(a), R"({"1TE":"250","2UT":"0","3CT":[2,5]})");

    ASSERT_TRUE(a.InitJson(std::string_view("{}")));
    EXPECT_EQ(shared->value, 0) << "a missing text sets the holder to 0";
    EXPECT_TRUE(a.vCount.empty());

    // A body that fails after the holder's member, in its text or in a
    // conversion, leaves the shared holder and the record as they were.
    for (const std::string_view text : {R"({"1TE":"99","3CT":[1,})", R"({"1TE":"99","3CT":[1,{}]})"}) {
        // In both texts 1TE stands before the fault, so its 99 has been met by the time the decode
        // fails. It must not show in the holder, because other owners of that object would see a
        // value from a refused body.
        EXPECT_FALSE(a.InitJson(text)) << text;
        EXPECT_EQ(a.nTime, shared) << text;
        EXPECT_EQ(shared->value, 0) << text;
    }
    ASSERT_TRUE(a.InitJson(std::string_view(R"({"1TE":"7","2UT":"1","1TE":"8"})")));
    EXPECT_EQ(a.nTime, shared) << "a holder set twice is still the shared one";
    EXPECT_EQ(shared->value, 8);
}

// A dictionary that travels as an array of two-field records.
struct HitPoints : WireRecord<HitPoints> {
    DictionaryView<int64_t, int32_t> dicHP;
    std::vector<ItemProperty> lstPro;

    static constexpr auto Wire() {
        using S = HitPoints;
        // Each dictionary entry travels as a CUpdateHeroHP, the key in m_lOnlyID and the value in
        // m_nHP. ConvertFirst limits only the conversion: the list still gets one entry per wire
        // element, and those past the second stay at their defaults.
        return Fields(MapRecords("1HP", &S::dicHP, &CUpdateHeroHP::m_lOnlyID, &CUpdateHeroHP::m_nHP),
                      Records("2PO", &S::lstPro).ConvertFirst(2));
    }
};

TEST(WireRecord, MapRecordsWriteOneRecordPerEntryInOrder) {
    HitPoints a;
    EXPECT_EQ(JSON::stringify(a), R"({"1HP":null,"2PO":null})");
    a.dicHP.Add(9, 120);
    // The key does not fit in 32 bits, which shows that ids keep their full width in the text. The
    // value -1 passes because this property has no positive filter.
    a.dicHP.Add(5000000001LL, -1);
    EXPECT_EQ(JSON::stringify(a), R"({"1HP":[{"1OD":"9","2HP":"120"},{"1OD":"5000000001","2HP":"-1"}],"2PO":null})");

    // A null element adds no entry and is no error. A repeated key is an error, and the index in
    // the path below names the second occurrence, counted from 0.
    auto b = Decoded<HitPoints>(R"({"1HP":[{"1OD":"3","2HP":"7"},null,{"1OD":"4","2HP":"8"}]})");
    EXPECT_EQ(PairsOf(b.dicHP), (std::vector<std::pair<int64_t, int32_t>>{{3, 7}, {4, 8}}));
    const DecodeError twice = Refused<HitPoints>(R"({"1HP":[{"1OD":"3"},{"1OD":"3"}]})");
    EXPECT_EQ(twice.key, "1HP[1]");
    ASSERT_TRUE(b.InitJson(std::string_view("{}")));
    EXPECT_EQ(b.dicHP.Count(), 0);
}

TEST(WireRecord, ListsCanConvertOnlyTheirFirstEntries) {
    auto a = Decoded<HitPoints>(R"({"2PO":[{"1PE":"1"},{"1PE":"2"},{"1PE":"3"},{"1PE":"bad"}]})");
    ASSERT_EQ(a.lstPro.size(), 4u);
    EXPECT_EQ(a.lstPro[1].nProType, 2);
    // The wire says "3" here, so a 0 can only come from an entry that was added without being
    // converted.
    EXPECT_EQ(a.lstPro[2].nProType, 0);
    EXPECT_EQ(a.lstPro[3].nProType, 0);
}

// ---- Reading ----

TEST(WireRecord, ReadsByKeyInAnyOrderAndIgnoresUnknownKeys) {
    // 9ZZ holds an object with an array inside, so ignoring it means passing over a whole balanced
    // value, not a single token.
    const auto hp = Decoded<CUpdateHeroHP>(R"({"9ZZ":{"x":[1,2]},"2HP":"120","1OD":"5","extra":null})");
    EXPECT_EQ(hp.m_lOnlyID, 5);
    EXPECT_EQ(hp.m_nHP, 120);

    // The derived 2SE comes before base keys here. Base first is a rule for writing only; reading
    // accepts the two mixed.
    const auto ex = Decoded<FightHeadEx>(R"({"2SE":"me","2WN":"1","6RD":"4","4CE":"you"})");
    EXPECT_TRUE(ex.bWin);
    EXPECT_EQ(ex.strCharName, "you");
    EXPECT_EQ(ex.szSrcCharName, "me");
    EXPECT_EQ(ex.nRound, 4);
}

TEST(WireRecord, ReadsTheSameWhereverMembersLeaveTheWrittenOrder) {
    // Members are taken in the written order while they follow it; a member
    // out of place, repeated, null, unknown or missing is still read by its
    // key, in the order of the text.
    struct Case {
        const char* text;
        int32_t level;
        uint16_t id;
        int32_t count;
        std::size_t holes;
        // lock follows 15LK and shared follows 9LK. The third row sends only 15LK and expects true
        // and false; in the fourth, 15LKX must not pass for 15LK although it begins with it.
        bool lock;
        bool shared;
    };
    // When a key repeats, the later value wins: the third row sends 1ID as 1001 and then 1002, and
    // 10IL as 7 and then 8. A null 2IT, in the fourth row, gives 0 just as a missing one does.
    const std::vector<Case> cases = {
        {R"({"10IL":"7","11BO":null,"1ID":"1001","2IT":"3","14HE":[4,5],"15LK":"1","9LK":"1"})", 7, 1001, 3, 2, true,
         true},
        {R"({"9LK":"1","15LK":"1","14HE":[4,5],"2IT":"3","1ID":"1001","11BO":null,"10IL":"7"})", 7, 1001, 3, 2, true,
         true},
        {R"({"10IL":"7","1ID":"1001","1ID":"1002","2IT":"3","10IL":"8","15LK":"1"})", 8, 1002, 3, 0, true, false},
        {R"({"10IL":"7","x":"1","1ID":"1001","2IT":null,"14HE":[4],"15LKX":"1","9LK":"1"})", 7, 1001, 0, 1, false,
         true},
        {R"({"2IT":"3","10IL":"7","11BO":[{"1PE":"2"}],"1ID":"1001"})", 7, 1001, 3, 0, false, false},
        {R"({})", 0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        OrderedItem item;
        // Both fields are set beforehand so that a body without 15LK or 14HE has to reset them.
        // The {} row expects false and no holes, which a fresh record might show even if nothing
        // had been reset.
        item.bLock = true;
        item.lstHole = {9};
        ASSERT_TRUE(item.InitJson(c.text)) << c.text;
        EXPECT_EQ(item.nItemLevel, c.level) << c.text;
        EXPECT_EQ(item.ustItemID, c.id) << c.text;
        EXPECT_EQ(item.ustItemCount, c.count) << c.text;
        EXPECT_EQ(item.lstHole.size(), c.holes) << c.text;
        EXPECT_EQ(item.bLock, c.lock) << c.text;
        EXPECT_EQ(item.bShared, c.shared) << c.text;
    }
    // A member that fails names its key wherever it stands.
    EXPECT_EQ(Refused<OrderedItem>(R"({"10IL":"7","1ID":"1001","14HE":{}})").Text(), "14HE: not an array");
    // Indexes in error paths count from 0, so the second entry, "a", is [1].
    EXPECT_EQ(Refused<OrderedItem>(R"({"14HE":[1,"a"],"10IL":"7"})").Text(), "14HE[1]: not a number");
}

TEST(WireRecord, ATextHeldInAStringDecodesOnlyItsOwnBytes) {
    // A std::string body is parsed in place when its spare capacity has room
    // for the parser's padding; what that capacity holds is not read as text.
    const std::string text = R"({"10IL":"7","1ID":"1001","14HE":[4,5],"15LK":"1"})";
    // Shrinking with resize sets a terminator at the new end but leaves the later bytes in the
    // capacity. Those bytes hold a 2IT member, so a parser that read on would either set
    // ustItemCount or refuse the text.
    std::string held = text + R"(,"2IT":"3"}})" + std::string(100, ' ');
    held.resize(text.size());
    OrderedItem fromHeld;
    ASSERT_TRUE(fromHeld.InitJson(held));
    // A view says nothing about the bytes past its end, so this decode serves as the reference for
    // the one from the string.
    OrderedItem fromView;
    ASSERT_TRUE(fromView.InitJson(std::string_view(text)));
    EXPECT_EQ(fromHeld.ToJson(), fromView.ToJson());
    EXPECT_EQ(fromHeld.ustItemCount, 0);
    EXPECT_EQ(fromHeld.lstHole.size(), 2u);

    // Cut inside a text whose end lies in the capacity: refused, not completed.
    std::string cut = R"({"10IL":"7","1ID":"10)" + std::string(R"(01"})") + std::string(100, ' ');
    // The leftover bytes would complete the id to "1001" and close the object. A parser that ran
    // past the string's size would therefore succeed, where a refusal is wanted.
    cut.resize(std::string_view(R"({"10IL":"7","1ID":"10)").size());
    OrderedItem refused;
    DecodeError error;
    EXPECT_FALSE(refused.InitJson(cut, &error));
    EXPECT_FALSE(error.Text().empty());
}

TEST(WireRecord, MissingNullOrBadTextsReadAsTheCodecDefault) {
    Defaults d;
    d.szNote = "old";
    d.szName = "old";
    d.lstValue = {1};
    // 1NE and 7RW are null, 2CT holds no number, and the list and szName have no member at all.
    // Each ends at the default of its kind and none of them fails the decode; only a value of the
    // wrong JSON kind does that.
    ASSERT_TRUE(d.InitJson(R"({"1NE":null,"2CT":"abc","6SD":"2.5","7RW":null})"));
    EXPECT_FALSE(d.szNote.has_value());
    EXPECT_EQ(d.nCount, 0) << "the constructor's -1 does not survive a decode";
    EXPECT_EQ(d.szName, "");
    EXPECT_TRUE(d.lstValue.empty()) << "a missing list is emptied";
    EXPECT_FLOAT_EQ(d.fSpeed, 2.5f);
    EXPECT_EQ(d.nRaw, 0);

    // A JSON integer in a text property is its decimal text.
    EXPECT_EQ(Decoded<CUpdateHeroHP>(R"({"1OD":5,"2HP":"7"})").m_lOnlyID, 5);
}

TEST(WireRecord, FloatTextsReadAsTheFieldCodecReadsThem) {
    // Whole numbers take a shorter road than other float texts; every one
    // must land on the same float, to the bit, as the codec's own reading.
    for (const char* text : {"0", "-0", "7", "-5", "100", "16777217", "16777219", "-2147483649", "123456789012345678",
                             "007", "2.5", "-0.125", "1e3", " 4", "1,000", "abc", "", "1234567890123456789"}) {
        SCOPED_TRACE(text);
        Defaults d;
        ASSERT_TRUE(d.InitJson(std::string(R"({"6SD":")") + text + "\"}"));
        // Starting at 1 keeps a codec that leaves the value alone apart from one that sets it to
        // 0.
        float expected = 1;
        JasonFieldCodec::ReadJasonParse(text, expected);
        uint32_t got = 0;
        uint32_t want = 0;
        // The bits are compared because == treats -0 and 0 as equal, and "-0" is one of the texts.
        std::memcpy(&got, &d.fSpeed, sizeof got);
        std::memcpy(&want, &expected, sizeof want);
        EXPECT_EQ(got, want) << d.fSpeed << " against " << expected;
    }
}

// Integer texts of every width: the short plain decimals are read as one
// word, everything else by the codec's general parse; each must land on the
// codec's own value, or fail where it fails.
struct IntegerTexts : WireRecord<IntegerTexts> {
    // These fields and the locals in the test all start at 1, so neither side can show a 0 that
    // merely came from initialization.
    int32_t nInt = 1;
    uint16_t ustShort = 1;
    int64_t lLong = 1;

    static constexpr auto Wire() {
        using S = IntegerTexts;
        return Fields(Text("1IT", &S::nInt), Text("2ST", &S::ustShort), Text("3LG", &S::lLong));
    }
};

TEST(WireRecord, IntegerTextsReadAsTheFieldCodecReadsThem) {
    // The lengths cluster around 8 and 16 characters, where reading digits a word at a time
    // changes course. '/' and ':' are the neighbours of '0' and '9' in ASCII, so a digit check
    // that is off by one lets them in. 65536, 2147483648 and 9223372036854775808 are each one past
    // the largest value of one of the three types.
    for (const char* text : {"0",
                             "-0",
                             "7",
                             "-5",
                             "9",
                             "/",
                             ":",
                             "a",
                             " ",
                             "65535",
                             "65536",
                             "12345678",
                             "99999999",
                             "-99999999",
                             "123456789",
                             "-123456789",
                             "00000000",
                             "007",
                             "-007",
                             "1a",
                             "a1",
                             "9:",
                             "/1",
                             "-",
                             "",
                             " 4",
                             "4 ",
                             "+4",
                             "2147483647",
                             "2147483648",
                             "-2147483648",
                             "1e3",
                             "12345678x",
                             "-9223372036854775808",
                             "9223372036854775807",
                             "9223372036854775808",
                             "7000000001",
                             "1234567890123456",
                             "-1234567890123456",
                             "9999999999999999",
                             "12345678901234567",
                             "123456789012345678",
                             "1234567890123456x",
                             "12345678x1234567",
                             "1234567:12345678",
                             "1234567890123456789"}) {
        SCOPED_TRACE(text);
        const std::string quoted = std::string("\"") + text + "\"";
        IntegerTexts d;
        // One body carries the same text for all three widths, so a number that fits int64_t is
        // also tried where it overflows. The decode must succeed for every text, since an
        // unreadable number is not an error in a text property.
        ASSERT_TRUE(d.InitJson("{\"1IT\":" + quoted + ",\"2ST\":" + quoted + ",\"3LG\":" + quoted + "}"));
        int32_t nInt = 1;
        uint16_t ustShort = 1;
        int64_t lLong = 1;
        JasonFieldCodec::ReadJasonParse(text, nInt);
        JasonFieldCodec::ReadJasonParse(text, ustShort);
        JasonFieldCodec::ReadJasonParse(text, lLong);
        EXPECT_EQ(d.nInt, nInt);
        EXPECT_EQ(d.ustShort, ustShort);
        EXPECT_EQ(d.lLong, lLong);
    }
}

// Flag texts under each of the rules a text property can read them by.
struct FlagTexts : WireRecord<FlagTexts> {
    bool bFlag = true;
    bool bPositive = true;
    bool bNonZero = true;

    static constexpr auto Wire() {
        using S = FlagTexts;
        // The rules part on negative numbers: "-1" is false under Positive and true under NonZero.
        // A property without BoolWhen follows the codec's own reading of a flag.
        return Fields(Text("1FG", &S::bFlag), Text("2PE", &S::bPositive).BoolWhen(BoolRule::Positive),
                      Text("3NO", &S::bNonZero).BoolWhen(BoolRule::NonZero));
    }
};

TEST(WireRecord, FlagTextsReadAsTheFieldCodecReadsThem) {
    // Plain decimals take a shorter road than other flag texts; every one
    // must give the flag the codec's own reading gives: a byte that is not
    // 0, or for the int32 rules a number greater than 0 or not 0.
    for (const char* text : {"0",
                             "1",
                             "00",
                             "01",
                             "2",
                             "7",
                             "255",
                             "256",
                             "-0",
                             "-1",
                             "-7",
                             "+1",
                             "2147483647",
                             "2147483648",
                             "-2147483648",
                             "-2147483649",
                             "123456789012345678",
                             "1234567890123456789",
                             "99999999999999999999",
                             "1,000",
                             " 1",
                             "1 ",
                             "1.0",
                             "1e3",
                             "true",
                             "abc",
                             "",
                             "-",
                             "0x1"}) {
        SCOPED_TRACE(text);
        const std::string t(text);
        FlagTexts f;
        ASSERT_TRUE(f.InitJson(R"({"1FG":")" + t + R"(","2PE":")" + t + R"(","3NO":")" + t + "\"}"));
        bool flag = true;
        JasonFieldCodec::ReadJasonParse(text, flag);
        // One int32 reading serves as the reference for both rules, which differ only in the
        // comparison applied to it.
        int32_t n = 1;
        JasonFieldCodec::ReadJasonParse(text, n);
        EXPECT_EQ(f.bFlag, flag);
        EXPECT_EQ(f.bPositive, n > 0);
        EXPECT_EQ(f.bNonZero, n != 0);
    }
}

TEST(WireRecord, ValuesOfTheWrongShapeFailWithTheirKey) {
    struct Case {
        const char* text;
        const char* key;
        const char* reason;
    };
    // A text without a number in it reads as 0, but a JSON value of another kind in its place is
    // refused. The first is a matter of content, the second of shape.
    const std::vector<Case> cases = {
        {R"({"1OD":true})", "1OD", "not a text"},
        {R"({"1OD":{}})", "1OD", "not a text"},
    };
    for (const Case& c : cases) {
        const DecodeError e = Refused<CUpdateHeroHP>(c.text);
        EXPECT_EQ(e.key, c.key) << c.text;
        EXPECT_EQ(e.reason, c.reason) << c.text;
    }
    EXPECT_EQ(Refused<Defaults>(R"({"3VE":{}})").Text(), "3VE: not an array");
    EXPECT_EQ(Refused<Defaults>(R"({"3VE":[1,"2"]})").Text(), "3VE[1]: not a number");
    // Inside a list of numbers null does not count as missing, as it does for a member; it is
    // refused with its index.
    EXPECT_EQ(Refused<Defaults>(R"({"3VE":[1,null]})").Text(), "3VE[1]: not a number");
    // 2147483648 is one more than int32_t can hold. JSON numbers are checked for range here, and
    // the list does not take a wrapped value.
    EXPECT_EQ(Refused<Defaults>(R"({"3VE":[2147483648]})").Text(), "3VE[0]: number out of range");
    EXPECT_EQ(Refused<Defaults>(R"({"4PY":[]})").Text(), "4PY: not an object");
    EXPECT_EQ(Refused<Defaults>(R"({"7RW":1.5})").Text(), "7RW: number out of range");
    // A fault at the root belongs to no member, so Text() gives the reason alone, without a key
    // and colon in front.
    EXPECT_EQ(Refused<CUpdateHeroHP>("[1,2]").Text(), "the JSON text is not an object");
    EXPECT_FALSE(Refused<CUpdateHeroHP>("{").reason.empty());
}

// A body is read forward once, and members no property takes are only
// looked at: a fault anywhere still refuses the text as the document reader
// refuses it (its reason, no member named), and the record keeps what it
// held.
TEST(WireRecord, ATextTheDocumentReaderRefusesLeavesTheRecordAsItWas) {
    const std::vector<std::string> texts = {
        R"({"1OD":"5","2HP":"7")",                     // truncated
        R"({"1OD":"5","2HP":"7"}x)",                   // trailing bytes after the root
        R"({"1OD":"5","2HP":"7"} {})",                 // a second root
        R"({"1OD":"5","9ZZ":{"a":[1,2}],"2HP":"7"})",  // swapped brackets in a skipped member
        R"({"1OD":"5","9ZZ":"\q","2HP":"7"})",         // a bad escape in a skipped text
        R"({"1OD":"5","9ZZ":[01],"2HP":"7"})",         // a bad number in a skipped member
        R"({"1OD":"5","9ZZ":nul,"2HP":"7"})",          // a bad word
        R"({"1OD":"5","2HP":"7",})",                   // a comma before the end
        R"({"1OD":"5" "2HP":"7"})",                    // a missing comma
        R"({"1OD":"5","2HP":"\ud800"})",               // a lone surrogate in a read text
        "{\"1OD\":\"5\",\"2HP\":\"\xff\"}",            // bad UTF-8 in a read text
        R"({"1OD":"5","9ZZ":)" + std::string(1100, '[') + std::string(1100, ']') + "}",  // too deep
    };
    for (const std::string& text : texts) {
        CUpdateHeroHP hp;
        // 11 and 22 appear in none of the texts. If either changes, a value read before the fault
        // has reached the record.
        hp.m_lOnlyID = 11;
        hp.m_nHP = 22;
        DecodeError error;
        EXPECT_FALSE(hp.InitJson(text, &error)) << text;
        platform::JsonReader reader;
        // The reader must refuse the sample itself, otherwise the comparison would prove nothing.
        // Its message is then the expected reason, so the wording is not pinned here.
        ASSERT_FALSE(reader.Parse(text)) << text;
        EXPECT_EQ(error.key, "") << text;
        EXPECT_EQ(error.reason, reader.ErrorMessage()) << text;
        EXPECT_EQ(hp.m_lOnlyID, 11) << text;
        EXPECT_EQ(hp.m_nHP, 22) << text;
    }
    // A conversion that fails leaves the record as it was too.
    CUpdateHeroHP hp;
    hp.m_nHP = 22;
    // 2HP comes first and is a good text; the failure follows at 1OD. The 22 must survive, so a
    // converted member may not reach the record ahead of the others.
    EXPECT_FALSE(hp.InitJson(std::string_view(R"({"2HP":"7","1OD":true})")));
    EXPECT_EQ(hp.m_nHP, 22);
    // Blanks anywhere, escaped keys and a value nested deep in a member no
    // property takes read as the compact text does.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    for (const std::string& text :
         {std::string(R"( { "1OD" : "5" , "2HP" : "7" } )"), std::string(R"({"\u0031OD":"5","2HP":"7"})"),
          R"({"1OD":"5","9ZZ":)" + deep + R"(,"2HP":"7"})"}) {
        CUpdateHeroHP read;
        ASSERT_TRUE(read.InitJson(text)) << text;
        EXPECT_EQ(read.m_lOnlyID, 5) << text;
        EXPECT_EQ(read.m_nHP, 7) << text;
    }
}

TEST(WireRecord, NestedRecordsRequiredCreatedOrOptional) {
    const DecodeError e = Refused<Holder>(R"({"2CR":null})");
    EXPECT_EQ(e.Text(), "1RQ: required member missing");
    EXPECT_EQ(Refused<Holder>(R"({"1RQ":null})").key, "1RQ") << "null counts as missing";

    // 2CR and 3OP are both missing: the first is created and the second stays unset. After a
    // successful decode sRequired and sCreated therefore hold a value, whereas sOptional has to be
    // tested before use.
    const auto h = Decoded<Holder>(R"({"1RQ":{"1OD":"3"},"4AL":{"2HP":"9"}})");
    ASSERT_TRUE(h.sRequired);
    EXPECT_EQ(h.sRequired->m_lOnlyID, 3);
    ASSERT_TRUE(h.sCreated) << "created when absent";
    EXPECT_EQ(h.sCreated->m_nHP, 0);
    EXPECT_FALSE(h.sOptional) << "converted only when present";
    EXPECT_EQ(h.sAlways.m_nHP, 9);

    // An empty object is enough for a required member; its own fields then follow their missing
    // rules.
    const auto h2 = Decoded<Holder>(R"({"1RQ":{},"3OP":{"2HP":"4"}})");
    ASSERT_TRUE(h2.sOptional);
    EXPECT_EQ(h2.sOptional->m_nHP, 4);
}

// A record whose constructor gives values of its own, and a holder that
// creates it when it is missing.
struct PlacedPoint : WireRecord<PlacedPoint> {
    // Both initial values differ from 0, so the test can tell a record that was only constructed
    // (24 and 1) from one converted out of an empty object (0 and 0).
    int32_t m_itype = 24;
    int32_t m_nCnt = 1;
    std::optional<std::vector<int32_t>> lstSlots;

    static constexpr auto Wire() {
        using S = PlacedPoint;
        return Fields(Text("5TE", &S::m_itype), Text("8CT", &S::m_nCnt),
                      Numbers("9SL", &S::lstSlots).CreateWhenAbsent(3));
    }
};
struct PointHolder : WireRecord<PointHolder> {
    std::optional<PlacedPoint> scenePoint;
    static constexpr auto Wire() {
        using S = PointHolder;
        return Fields(Record("1PT", &S::scenePoint).CreateWhenAbsent());
    }
};

TEST(WireRecord, RecordCreatedWhenAbsentIsConvertedAsAnEmptyObject) {
    for (const char* body : {"{}", R"({"1PT":null})"}) {
        const auto h = Decoded<PointHolder>(body);
        ASSERT_TRUE(h.scenePoint) << body;
        EXPECT_EQ(h.scenePoint->m_itype, 0) << "the constructor's value does not survive";
        EXPECT_EQ(h.scenePoint->m_nCnt, 0);
        ASSERT_TRUE(h.scenePoint->lstSlots) << "the record's own missing rules apply";
        EXPECT_EQ(*h.scenePoint->lstSlots, (std::vector<int32_t>{0, 0, 0}));
    }
    const auto present = Decoded<PointHolder>(R"({"1PT":{"5TE":"3","9SL":[4]}})");
    EXPECT_EQ(present.scenePoint->m_itype, 3);
    // The 3 given to CreateWhenAbsent is no minimum length: a received list of one entry stays at
    // one.
    EXPECT_EQ(*present.scenePoint->lstSlots, (std::vector<int32_t>{4}));
}

TEST(WireRecord, FailurePathNamesEveryLevel) {
    // The first element of 2LS sends one number to 3NB and passes; the second, index 1, sends
    // three and fails. Levels are joined by dots, and an index follows its key directly.
    const DecodeError e = Refused<Level0>(R"({"1DA":{"2LS":[{"3NB":[1]},{"3NB":[1,2,3]}]}})");
    EXPECT_EQ(e.key, "1DA.2LS[1].3NB");
    EXPECT_EQ(e.reason, "more entries than the array holds");
}

TEST(WireRecord, FixedArraysTruncateOrFail) {
    const auto a = Decoded<Arrays>(R"({"1KP":[7,8,9,10,11],"2BR":["1","2","3","4","5"],"3RE":[150,-20,7,9]})");
    EXPECT_EQ(a.nKeep, (std::array<int32_t, 3>{7, 8, 9})) << "extra entries ignored";
    EXPECT_EQ(a.vBaseAttr, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 0, 0, 0}));
    // 3RE arrives in hundredths: 150 / 100 = 1.5 and 7 / 100 = 0.07. The fourth number, 9, has no
    // slot and is dropped.
    EXPECT_FLOAT_EQ(a.nRate[0], 1.5f);
    EXPECT_FLOAT_EQ(a.nRate[1], -0.2f);
    EXPECT_FLOAT_EQ(a.nRate[2], 0.07f);

    // 2BR has eight slots: nine texts are refused and eight, in the next check, pass. 1KP above
    // was given five numbers for three slots and simply cut them, so what happens on overflow is
    // chosen per property.
    EXPECT_EQ(Refused<Arrays>(R"({"2BR":["1","2","3","4","5","6","7","8","9"]})").Text(),
              "2BR: more entries than the array holds");
    Decoded<Arrays>(R"({"2BR":["1","2","3","4","5","6","7","8"]})");

    // A shorter array leaves the other slots as they were; Fresh zeroes them each time.
    Arrays b;
    b.nKeep = {4, 5, 6};
    b.vBaseAttr.fill(9);
    ASSERT_TRUE(b.InitJson(R"({"1KP":[1],"2BR":["3"]})"));
    EXPECT_EQ(b.nKeep, (std::array<int32_t, 3>{1, 5, 6}));
    EXPECT_EQ(b.vBaseAttr, (std::array<int32_t, 8>{3, 0, 0, 0, 0, 0, 0, 0}));
    b.vBaseAttr.fill(9);
    ASSERT_TRUE(b.InitJson("{}"));
    EXPECT_EQ(b.nKeep, (std::array<int32_t, 3>{1, 5, 6})) << "a missing array keeps the values";
    EXPECT_EQ(b.vBaseAttr, (std::array<int32_t, 8>{})) << "a fresh array is zeroed even when missing";
}

TEST(WireRecord, ListsCapFilterAppendAndStayUnset) {
    const auto a = Decoded<Arrays>(
        R"({"4FS":["1","0","2","1"],"5NT":[3,0,-1,4,5,6,7],"6DD":["5","0","-2","7"],"7MD":["12"," -3 "]})");
    // The third text, "2", reads as true, and the fourth has no slot.
    EXPECT_EQ(a.bFlags, (std::array<bool, 3>{true, false, true}));
    // The first six numbers are looked at: 3, 0, -1, 4, 5 and 6. The filter then removes 0 and -1.
    // Filtering before counting would have let the 7 in.
    EXPECT_EQ(a.vNeed, (std::vector<int32_t>{3, 4, 5, 6})) << "the cap counts wire entries, the filter after";
    EXPECT_EQ(a.lstDel, (std::vector<int64_t>{5, 7}));
    EXPECT_EQ(a.lstStrict, (std::vector<int64_t>{12, -3}));
    EXPECT_FALSE(a.nDel.has_value()) << "unset when missing";
    EXPECT_EQ(a.nMaterial, (std::vector<int32_t>(5, 0))) << "five zeros when missing";

    // 7MD is strict about content: it accepts blanks around a number, as in " -3 ", but not a text
    // without one. 6DD reads "x" as 0, and its positive filter then drops that 0.
    EXPECT_EQ(Refused<Arrays>(R"({"7MD":["12","x"]})").Text(), "7MD[1]: not a whole number");
    EXPECT_EQ(Decoded<Arrays>(R"({"6DD":["x","3"]})").lstDel, (std::vector<int64_t>{3})) << "lenient: x is 0";

    Arrays b;
    b.vAppend = {1};
    b.vNeed = {9};
    ASSERT_TRUE(b.InitJson(R"({"8AP":[2,3],"5NT":[8],"9DD":[],"10ML":[1,2,3]})"));
    // 8AP adds to what the list already holds, so decoding twice into the same record makes it
    // longer. 5NT starts over each time.
    EXPECT_EQ(b.vAppend, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(b.vNeed, (std::vector<int32_t>{8})) << "a list is emptied first";
    ASSERT_TRUE(b.nDel.has_value());
    EXPECT_TRUE(b.nDel->empty());
    EXPECT_EQ(b.nMaterial, (std::vector<int32_t>{1, 2, 3})) << "taken as it comes";
}

TEST(WireRecord, NumberPropertiesKeepLowBitsAndReadBoolsByRule) {
    // Numbers too wide for their field keep the low bits: 65537 is 65536 + 1 and leaves 1 in 16
    // bits, and 258 is 256 + 2 and leaves 2 in 8 bits. For the flags, 3NT wants a number above 0,
    // while 4AY takes any number but 0, so -1 is true there.
    const auto s = Decoded<Step>(R"({"1FE":12,"3NT":2,"4AY":-1,"5DT":65537,"6MS":258})");
    EXPECT_EQ(s.nFightTime, 12);
    EXPECT_TRUE(s.bNeedDoubleHit);
    EXPECT_TRUE(s.bAny) << "non-zero";
    EXPECT_EQ(s.nDamCount, 1);
    EXPECT_EQ(s.bMiss, 2);
    EXPECT_FALSE(Decoded<Step>(R"({"3NT":-1,"4AY":0})").bNeedDoubleHit);
    EXPECT_EQ(Refused<Step>(R"({"1FE":"12"})").Text(), "1FE: not a number");

    // A per-position array exists only when received: five slots, the first from the wire.
    EXPECT_FALSE(s.sHeroCDTime.has_value());
    const auto cd = Decoded<Step>(R"({"14HE":[4,5,6,7,8,9]})");
    EXPECT_EQ(cd.sHeroCDTime, (std::array<int32_t, 5>{4, 5, 6, 7, 8}));
    EXPECT_EQ(Decoded<Step>(R"({"14HE":[4]})").sHeroCDTime, (std::array<int32_t, 5>{4, 0, 0, 0, 0}));

    Step w;
    w.bNeedDoubleHit = true;
    w.nDamCount = -2;
    EXPECT_EQ(JSON::stringify(w), R"({"1FE":0,"3NT":1,"4AY":0,"5DT":-2,"6MS":0,"14HE":null})");
    // Emplacing without arguments gives an array of zeros. Once set it is written in full, whereas
    // the unset one above went out as null.
    w.sHeroCDTime.emplace();
    EXPECT_EQ(JSON::stringify(w), R"({"1FE":0,"3NT":1,"4AY":0,"5DT":-2,"6MS":0,"14HE":[0,0,0,0,0]})");
}

TEST(WireRecord, RecordArraysNullEntriesFiltersAndKeys) {
    // Each list treats null entries in its own way: 1SK and 6DC drop them, 3KP keeps an unset
    // place, and 7SL leaves the slot as it was. 2FL, further down, refuses them.
    const auto r = Decoded<RecordLists>(R"({
        "1SK":[{"1CD":"1"},null,{"1CD":"2"}],
        "3KP":[null,{"1CD":"4"}],
        "4PS":[{"1CD":"3"},{"1CD":"0"},{"1CD":""},{"1CD":"-2"},{"1CD":"5"},{"1CD":"6"}],
        "6DC":[{"1CD":"10","2CT":"1"},null,{"1CD":"11","2CT":"2"}],
        "7SL":[{"1CD":"1"},null,{"1CD":"3"},{"1CD":"4"}]})");
    ASSERT_EQ(r.lstSkip.size(), 2u);
    EXPECT_EQ(r.lstSkip[1].nCollectID, 2);
    ASSERT_EQ(r.vecKeep.size(), 2u);
    EXPECT_FALSE(r.vecKeep[0].has_value()) << "kept as unset, position preserved";
    EXPECT_EQ(r.vecKeep[1]->nCollectID, 4);
    // The five ids looked at are 3, 0, an empty text that reads as 0, -2 and 5, of which 3 and 5
    // are above 0. The 6 is the sixth record and is not reached.
    ASSERT_EQ(r.lstPositive.size(), 2u) << "five looked at, ids above 0 kept";
    EXPECT_EQ(r.lstPositive[1].nCollectID, 5);
    EXPECT_FALSE(r.lstBuff.has_value());
    EXPECT_EQ(r.dicByID.Get(11).nCount, 2);
    EXPECT_EQ(r.dicByID.Count(), 2) << "a null entry is skipped";
    EXPECT_EQ(r.dicByID.begin()->Key, 10);
    EXPECT_EQ(r.vSlots[0].nCollectID, 1);
    EXPECT_EQ(r.vSlots[1].nCollectID, 0) << "a null slot stays as it was";
    EXPECT_EQ(r.vSlots[2].nCollectID, 3);

    EXPECT_EQ(Refused<RecordLists>(R"({"2FL":[{},null]})").Text(), "2FL[1]: null entry in an array of records");
    EXPECT_EQ(Refused<RecordLists>(R"({"6DC":[{"1CD":"10"},{"1CD":"10"}]})").Text(), "6DC[1]: repeated key");
    EXPECT_EQ(Refused<RecordLists>(R"({"6DC":[{"1CD":"10"},{"1CD":"11","2CT":[]}]})").Text(), "6DC[1].2CT: not a text");
    // The "x" in 1CD is just an unreadable number and does no harm; the failure comes from the
    // array where 2CT expects a text.
    EXPECT_EQ(Refused<RecordLists>(R"({"1SK":[{"1CD":"x","2CT":[]}]})").Text(), "1SK[0].2CT: not a text");

    const auto empty = Decoded<RecordLists>(R"({"5BF":[]})");
    EXPECT_FALSE(empty.lstBuff.has_value()) << "an empty array leaves it unset";
    const auto one = Decoded<RecordLists>(R"({"5BF":[{"1CD":"0"}]})");
    ASSERT_TRUE(one.lstBuff.has_value());
    EXPECT_EQ(one.lstBuff->size(), 1u);
}

TEST(WireRecord, RecordArraysWriteEveryEntry) {
    RecordLists r;
    r.vecKeep = {std::nullopt, Collect{}};
    // The dictionary key itself is not written. The record goes out with its own 1CD, still 0
    // here, so a key that differs from the record's id field is lost on the wire.
    r.dicByID.Add(4, Collect{});
    const std::string text = JSON::stringify(r);
    EXPECT_NE(text.find(R"("1SK":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("3KP":[null,{"1CD":"0","2CT":"0"}])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("6DC":[{"1CD":"0","2CT":"0"}])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("7SL":[{"1CD":"0","2CT":"0"},{"1CD":"0","2CT":"0"},{"1CD":"0","2CT":"0"}])"),
              std::string::npos)
        << text;
}

TEST(WireRecord, PairArrays) {
    // Keys and values alternate in one flat array. What a repeated key means is set per property:
    // 5LT sends key 1 twice and keeps the later 3, while the same pattern in 1AS is refused below.
    const auto p = Decoded<Pairs>(R"({"1AS":[7,2,9],"2TC":["1001","0","1002","3"],"3DE":[3,1,4,0,5,-2],
        "4SL":[3,150,7,25],"5LT":[1,2,1,3],"7RW":[11,1,12,2]})");
    EXPECT_EQ(PairsOf(p.mapShop), (std::vector<std::pair<int32_t, int32_t>>{{7, 2}})) << "trailing single ignored";
    EXPECT_EQ(PairsOf(p.dicTaskNpc), (std::vector<std::pair<int64_t, bool>>{{1001, false}, {1002, true}}));
    // The -2 gives true, so 3DE takes any value but 0 as set.
    EXPECT_EQ(PairsOf(p.dicDone), (std::vector<std::pair<int32_t, bool>>{{3, true}, {4, false}, {5, true}}));
    // The values of 4SL are hundredths, so 150 becomes 1.5 and 25 becomes 0.25; the keys are taken
    // as they are.
    EXPECT_FLOAT_EQ(p.mapStrengthen.Get(3), 1.5f);
    EXPECT_FLOAT_EQ(p.mapStrengthen.Get(7), 0.25f);
    EXPECT_EQ(p.dicLast.Get(1), 3);
    ASSERT_EQ(p.lstReward.size(), 2u);
    EXPECT_EQ(p.lstReward[1].nItemID, 12);
    EXPECT_EQ(p.lstReward[1].nCount, 2);

    // The index counts wire entries, not pairs: the second pair begins at 2, and a bad value in it
    // is reported at 3.
    EXPECT_EQ(Refused<Pairs>(R"({"1AS":[7,2,7,3]})").Text(), "1AS[2]: repeated key");
    EXPECT_EQ(Refused<Pairs>(R"({"1AS":[7,2,"8",3]})").Text(), "1AS[2]: not a number");
    EXPECT_EQ(Refused<Pairs>(R"({"1AS":[7,2,8,"3"]})").Text(), "1AS[3]: not a number");
    EXPECT_EQ(Refused<Pairs>(R"({"7RW":[11,1,12,null]})").Text(), "7RW[3]: not a number");

    // A bag of 5 numbers fills two entries; 200 numbers fill all 50 (the cap of the array).
    const auto small = Decoded<Pairs>(R"({"6WG":[1,10,2,20,3]})");
    EXPECT_EQ(small.vBag[1].nCount, 20);
    EXPECT_EQ(small.vBag[2].nItemID, 0);
    std::string big = R"({"6WG":[)";
    for (int i = 0; i < 200; ++i) big += (i ? "," : "") + IntToString(i);
    big += "]}";
    const auto full = Decoded<Pairs>(big);
    // Number i stands at position i, so pair n holds 2n and 2n + 1, which makes 98 and 99 for pair
    // 49. The numbers from 100 on have no slot and are ignored.
    EXPECT_EQ(full.vBag[49].nItemID, 98);
    EXPECT_EQ(full.vBag[49].nCount, 99);
}

// Pairs kept only when both halves are above 0, with a cap on the pairs looked at.
struct PositivePairs : WireRecord<PositivePairs> {
    std::vector<Reward> lstGot;
    DictionaryView<int32_t, int32_t> dicGot;

    static constexpr auto Wire() {
        using S = PositivePairs;
        return Fields(NumberPairs("1GM", &S::lstGot).Cap(3).KeepPositive().Into(&Reward::nItemID, &Reward::nCount),
                      NumberPairs("2GM", &S::dicGot).KeepPositive());
    }
};

TEST(WireRecord, PairArraysKeepingOnlyPositivePairs) {
    // In 2GM the pair (0,1) falls because of its key and (4,-4) because of its value, and the last
    // 6 has no partner. Only (3,3) is left.
    const auto p = Decoded<PositivePairs>(R"({"1GM":[5,0,7,2,-1,4,9,9],"2GM":[0,1,3,3,4,-4,6]})");
    ASSERT_EQ(p.lstGot.size(), 1u) << "(5,0) and (-1,4) are skipped but counted; (9,9) is the fourth pair";
    EXPECT_EQ(p.lstGot[0].nItemID, 7);
    EXPECT_EQ(p.lstGot[0].nCount, 2);
    EXPECT_EQ(PairsOf(p.dicGot), (std::vector<std::pair<int32_t, int32_t>>{{3, 3}}));
}

// Options given before KeyedBy carry over to the keyed property.
bool HasPositiveValue(const ItemProperty& p) { return p.nProValue > 0; }

// KeyedBy comes last in the chain on purpose of the check: the cap, the repeated-key rule and the
// filter set before it must still hold afterwards. If it started from fresh options, the repeated
// key 1 would no longer be known to keep its last record.
struct KeyedWithOptions : WireRecord<KeyedWithOptions> {
    DictionaryView<int32_t, ItemProperty> dicPro;

    static constexpr auto Wire() {
        using S = KeyedWithOptions;
        return Fields(Records("1PO", &S::dicPro)
                          .Cap(4)
                          .OnRepeatedKey(RepeatedKey::KeepLast)
                          .KeepIf(&HasPositiveValue)
                          .KeyedBy(&ItemProperty::nProType));
    }
};

TEST(WireRecord, KeyedRecordsKeepTheOptionsGivenBeforeTheKey) {
    const auto k = Decoded<KeyedWithOptions>(
        R"({"1PO":[{"1PE":"1","2PE":"5"},{"1PE":"2","2PE":"0"},{"1PE":"1","2PE":"7"},{"1PE":"3","2PE":"1"},)"
        R"({"1PE":"4","2PE":"1"}]})");
    // The cap leaves out the fifth record, key 4. Among the first four, key 2 falls to the filter
    // for its value 0, and key 1 appears twice, with 5 and then 7.
    EXPECT_EQ(KeysOf(k.dicPro), (std::vector<int32_t>{1, 3})) << "cap 4, the zero value dropped";
    EXPECT_EQ(k.dicPro.Get(1).nProValue, 7) << "a repeated key takes the last";
}

TEST(WireRecord, PairArraysWriteBack) {
    Pairs p;
    p.mapStrengthen.Add(3, 1.5f);
    // 0.999 * 100 = 99.9 is cut to 99 on the way out, so this value does not come back as it was.
    p.mapStrengthen.Add(7, 0.999f);
    p.dicTaskNpc.Add(5000000000LL, true);
    p.vBag[0] = {7, 8};
    const std::string text = JSON::stringify(p);
    EXPECT_NE(text.find(R"("1AS":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("2TC":["5000000000","1"])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("4SL":[3,150,7,99])"), std::string::npos) << text;
    std::string bag = R"("6WG":[7,8)";
    // Pair 0 is already in the prefix, so the loop adds the other 49 to make fifty. The bracket
    // appended in the check makes sure that nothing follows them.
    for (int i = 1; i < 50; ++i) bag += ",0,0";
    EXPECT_NE(text.find(bag + "]"), std::string::npos) << "fifty pairs, missing ones as zeros";
    EXPECT_NE(text.find(R"("7RW":null)"), std::string::npos) << text;
}

TEST(WireRecord, HooksRunAfterTheConversionBaseFirst) {
    // 2BT is the number of pairs the hook takes from 3BF: with 2 it stores (101,5) and (102,6) and
    // leaves (103,7) out. The hook needs both members, so it can run only after all of them are
    // converted.
    const auto h = Decoded<Hooked>(R"({"2BT":"2","3BF":[101,5,102,6,103,7]})");
    EXPECT_EQ(PairsOf(h.dicBuffID), (std::vector<std::pair<int32_t, int32_t>>{{101, 5}, {102, 6}}));
    // A hook can refuse a record whose members all converted well, and its own reason reaches the
    // caller. Here the key 101 stands twice.
    const DecodeError e = Refused<Hooked>(R"({"2BT":"3","3BF":[101,5,101,6]})");
    EXPECT_EQ(e.reason, "repeated map id");

    const auto ex = Decoded<HookedEx>(R"({"2BT":"1","3BF":[1,2,3,4],"9IN":{"2BT":"5","3BF":[8,9]}})");
    EXPECT_EQ(ex.nSeen, 1) << "the base hook ran before the derived one";
    ASSERT_TRUE(ex.sInner);
    EXPECT_EQ(ex.sInner->dicBuffID.Get(8), 9) << "nested records run their own";

    HookedEx w;
    w.nBuffCount = 2;
    w.sInner.emplace().nBuffCount = 3;
    // 4ST is not set by this test and still goes out as ten times 2BT, 20 for 2 and 30 for 3. It
    // is worked out during writing, for the nested record as well as for the outer one.
    EXPECT_EQ(w.ToJson(), R"({"2BT":"2","3BF":null,"4ST":"20","9IN":{"2BT":"3","3BF":null,"4ST":"30"}})");
}

TEST(WireRecord, ARecordMayLeaveItsBaseAloneOnReceipt) {
    HookedOwn own;
    own.nBuffCount = 4;
    own.lstRaw = {1, 2};
    ASSERT_TRUE(own.InitJson(R"({"2BT":"9","3BF":[5,6],"6RD":"3"})"));
    EXPECT_EQ(own.nRound, 3);
    EXPECT_EQ(own.nBuffCount, 4) << "a base key on the wire is ignored";
    EXPECT_EQ(own.lstRaw, (std::vector<int32_t>{1, 2})) << "a missing base member is not reset";
    EXPECT_EQ(own.dicBuffID.Count(), 0) << "the base's hook did not run";
    ASSERT_TRUE(own.InitJson("{}"));
    EXPECT_EQ(own.nRound, 0);
    // Such a record does not survive a round trip through text: 2BT and 3BF are written but
    // ignored when read. Only its own 6RD is both written and read, and it goes to 0 when missing.
    EXPECT_EQ(own.ToJson(), R"({"2BT":"4","3BF":[1,2],"4ST":"40","6RD":"0"})") << "it still writes its base";
}

TEST(WireRecord, CustomPropertyKeepsItsPlaceAndItsOwnConversion) {
    CustomSkill s;
    s.lOnlyID = 3;
    s.lstAddPro = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}};
    const std::string text = JSON::stringify(s);
    // Five pairs are set, but the custom writer fills only the first four, and the place of (5,50)
    // goes out as 0,0. The text still has ten numbers, which is why five entries come back.
    EXPECT_EQ(text, R"({"1OD":"3","23AO":[1,10,2,20,3,30,4,40,0,0]})");
    const auto back = Decoded<CustomSkill>(text);
    ASSERT_EQ(back.lstAddPro.size(), 5u);
    EXPECT_EQ(back.lstAddPro[4].m_nProIndex, 0);
    // The custom conversion reports only the key, without the index an ordinary list of numbers
    // would add.
    EXPECT_EQ(Refused<CustomSkill>(R"({"23AO":[1,"x"]})").Text(), "23AO: not a number");
    // The copy starts with five entries, so an empty list after decoding {} proves that the
    // handler for a missing member did something.
    CustomSkill again = back;
    ASSERT_TRUE(again.InitJson("{}"));
    EXPECT_TRUE(again.lstAddPro.empty()) << "its missing handler ran";
}

TEST(WireRecord, InitDataCopiesEveryTypedField) {
    Hooked a;
    a.nBuffCount = 4;
    a.lstRaw = {1, 2};
    a.dicBuffID.Add(1, 2);
    a.nTotal = 9;
    Hooked b;
    b.InitData(a);
    // The source changes after the copy, which would show in b if the two shared their list.
    a.lstRaw.push_back(3);
    EXPECT_EQ(b.nTotal, 9);
    EXPECT_EQ(b.lstRaw, (std::vector<int32_t>{1, 2})) << "a copy, not a view";
    EXPECT_EQ(b.dicBuffID.Get(1), 2);
    b.InitData(static_cast<const Hooked*>(nullptr));
    EXPECT_EQ(b.nBuffCount, 4) << "no source, no change";
}

TEST(WireRecord, ReadMemberConvertsForJsonParse) {
    CUpdateHeroHP hp;
    ASSERT_TRUE(JSON::parse(R"({"1OD":"12","2HP":"3"})", hp));
    EXPECT_EQ(hp.m_lOnlyID, 12);
    EXPECT_EQ(hp.m_nHP, 3);
}

// A list answered in full whose entries past the sixth go out as zeros, the
// same for pairs, and members converted only when present.
struct ZerosAndKept : WireRecord<ZerosAndKept> {
    std::vector<int32_t> lstResult;
    std::vector<std::string> lstName;
    std::vector<Reward> lstReward;
    bool bFound = false;
    int32_t nLastID = 0;

    static constexpr auto Wire() {
        using S = ZerosAndKept;
        // WriteEmpty makes an empty list [] where the others give null. The zero position counts
        // from 0 and, for pairs, counts pairs: 6 blanks the last two of eight numbers, and 2
        // blanks the third pair, which is two numbers. A blanked text goes out as "". The number
        // of entries stays the same.
        return Fields(Numbers("1RT", &S::lstResult).WriteEmpty().WriteZerosFrom(6),
                      Texts("2NE", &S::lstName).WriteZerosFrom(1),
                      NumberPairs("3RW", &S::lstReward).Into(&Reward::nItemID, &Reward::nCount).WriteZerosFrom(2),
                      Text("4FD", &S::bFound).KeepWhenMissing(), Text("5LD", &S::nLastID).KeepWhenMissing());
    }
};

TEST(WireRecord, EntriesFromTheZeroPositionGoOutAsZeros) {
    ZerosAndKept z;
    EXPECT_EQ(JSON::stringify(z), R"({"1RT":[],"2NE":null,"3RW":null,"4FD":"0","5LD":"0"})");
    z.lstResult = {3, 1, 4, 1, 5, 9, 2, 6};
    z.lstName = {"a", "b"};
    z.lstReward = {{1, 10}, {2, 20}, {3, 30}};
    EXPECT_EQ(JSON::stringify(z),
              R"({"1RT":[3,1,4,1,5,9,0,0],"2NE":["a",""],"3RW":[1,10,2,20,0,0],"4FD":"0","5LD":"0"})");
    z.lstResult = {7, 8};
    // The first 14 characters reach up to the quote that opens the next key, so this also proves
    // that the list closes right after the 8.
    EXPECT_EQ(JSON::stringify(z).substr(0, 14), R"({"1RT":[7,8],")") << "shorter lists are written as they are";
}

TEST(WireRecord, KeptMembersChangeOnlyWhenPresent) {
    ZerosAndKept z;
    // Both fields are moved away from false and 0 first, since otherwise keeping and clearing
    // would look alike.
    z.bFound = true;
    z.nLastID = 9;
    ASSERT_TRUE(z.InitJson(R"({"4FD":null})"));
    EXPECT_TRUE(z.bFound) << "null is missing";
    EXPECT_EQ(z.nLastID, 9);
    ASSERT_TRUE(z.InitJson(R"({"4FD":"0","5LD":""})"));
    EXPECT_FALSE(z.bFound);
    EXPECT_EQ(z.nLastID, 0) << "an empty text is present and reads as 0";
}

// ---- Binary ----

static_assert(wire::BinarySize<FightResult>() == 18);
// The terms follow the field order, so running sums give the offsets used below. The first ten add
// up to 35, where the text begins, with the bool in the byte before it at 34. Then 35 + 8 + 4 = 47
// is the start of the reserved bytes. The whole comes to 123.
static_assert(wire::BinarySize<AllKinds>() == 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 1 + 8 + 4 + 3 + 16 + 3 + 18 + 36);
static_assert(wire::BinarySize<AllKindsEx>() == wire::BinarySize<AllKinds>() + 4);
static_assert(wire::BinarySize<ArenaHeroBinary>() == 657);
// The 8 covers the two lengths in front; the counted bytes after them are not included.
static_assert(wire::BinaryFixedSize<CompressData>() == 8);

TEST(WireBinary, RoundTripOfEveryKind) {
    AllKindsEx a;
    a.i8 = -2;
    a.u8 = 250;
    a.i16 = -300;
    a.u16 = 60000;
    a.i32 = -70000;
    a.u32 = 4000000000u;
    a.i64 = -5000000000LL;
    a.u64 = 18000000000000000000ull;
    a.f = 1.25f;
    a.b = true;
    a.szName = "名字";
    a.byKey = {1, 2, 3, 4};
    a.vIDs = {7, -8};
    a.bSlots = {true, false, true};
    a.sResult.nTargetHP = 99;
    a.sResult.bCriticalHit = true;
    a.vResults = {FightResult{}};
    a.vResults[0].ustTrickID = -5;
    a.nTail = 42;

    // Four guard bytes of 0xEE follow the layout, so a write that runs too far changes one of them
    // instead of going unnoticed.
    std::vector<uint8_t> buffer(wire::BinarySize<AllKindsEx>() + 4, 0xEE);
    NativeCursor w(buffer.data(), buffer.size());
    ASSERT_TRUE(a.Write(w));
    EXPECT_EQ(static_cast<std::size_t>(w.pos - buffer.data()), wire::BinarySize<AllKindsEx>());
    EXPECT_EQ(buffer[wire::BinarySize<AllKindsEx>()], 0xEE) << "nothing past the layout";
    EXPECT_EQ(buffer[0], 0xFE);  // int8 -2
    EXPECT_EQ(buffer[34], 1);    // bool8
    // The two characters take three bytes each in UTF-8 and fill offsets 35 to 40 of the 8-byte
    // field, which leaves 41 and 42 as padding.
    EXPECT_EQ(std::string(buffer.begin() + 35, buffer.begin() + 41), "名字");
    EXPECT_EQ(buffer[41], 0) << "text zero-padded";
    EXPECT_EQ(buffer[47], 0) << "reserved bytes are zero";

    AllKindsEx b;
    // The reader gets exactly the layout, without the guard bytes, so nothing remaining means that
    // it consumed the same number of bytes as were written.
    NativeCursor r(buffer.data(), wire::BinarySize<AllKindsEx>());
    ASSERT_TRUE(b.Init(r));
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(b.i8, -2);
    EXPECT_EQ(b.u8, 250);
    EXPECT_EQ(b.i16, -300);
    EXPECT_EQ(b.u16, 60000);
    EXPECT_EQ(b.i32, -70000);
    EXPECT_EQ(b.u32, 4000000000u);
    EXPECT_EQ(b.i64, -5000000000LL);
    EXPECT_EQ(b.u64, 18000000000000000000ull);
    EXPECT_FLOAT_EQ(b.f, 1.25f);
    EXPECT_TRUE(b.b);
    EXPECT_EQ(b.szName, "名字");
    EXPECT_EQ(b.byKey, a.byKey);
    EXPECT_EQ(b.vIDs, a.vIDs);
    EXPECT_EQ(b.bSlots, a.bSlots);
    EXPECT_EQ(b.sResult.nTargetHP, 99);
    EXPECT_TRUE(b.sResult.bCriticalHit);
    ASSERT_EQ(b.vResults.size(), 2u) << "always the fixed count";
    EXPECT_EQ(b.vResults[0].ustTrickID, -5);
    // Only one entry was set before writing. The second place went out as zeros and comes back as
    // a record with zero values.
    EXPECT_EQ(b.vResults[1].nTargetHP, 0);
    EXPECT_EQ(b.nTail, 42);
}

TEST(WireBinary, TextsAreCutAtTheirWidthAndBoolsTakeAnyNonZeroByte) {
    AllKinds a;
    a.szName = "abcdefghij";
    std::vector<uint8_t> buffer(wire::BinarySize<AllKinds>(), 0);
    NativeCursor w(buffer.data(), buffer.size());
    ASSERT_TRUE(a.Write(w));
    EXPECT_EQ(std::string(buffer.begin() + 35, buffer.begin() + 43), "abcdefgh") << "no terminator at full width";
    // Offset 34 is the bool, just before the text. A byte other than 0 or 1 has to read as true.
    // The text after it has no zero byte at its end, so its width alone must stop the read.
    buffer[34] = 7;
    AllKinds b;
    NativeCursor r(buffer.data(), buffer.size());
    ASSERT_TRUE(b.Init(r));
    EXPECT_TRUE(b.b);
    EXPECT_EQ(b.szName, "abcdefgh");
}

TEST(WireBinary, ShortInputFailsTheCursor) {
    // 17 bytes for an 18-byte layout: a single missing byte is enough to fail the read. The write
    // below has 4 bytes to put the same 18 in.
    std::vector<uint8_t> buffer(wire::BinarySize<FightResult>() - 1, 1);
    FightResult r;
    NativeCursor c(buffer.data(), buffer.size());
    EXPECT_FALSE(r.Init(c));

    std::vector<uint8_t> small(4, 0);
    FightResult w;
    NativeCursor out(small.data(), small.size());
    EXPECT_FALSE(w.Write(out));
}

TEST(WireBinary, CountedBytesAreBoundedByTheInput) {
    CompressData c;
    c.nComLength = 3;
    c.nDataLength = 9;
    c.m_nDataInfo = {5, 6, 7};
    // Two 4-byte lengths and three counted bytes make 11.
    std::vector<uint8_t> buffer(11, 0);
    NativeCursor w(buffer.data(), buffer.size());
    ASSERT_TRUE(c.Write(w));

    CompressData back;
    NativeCursor r(buffer.data(), buffer.size());
    ASSERT_TRUE(back.Init(r));
    EXPECT_EQ(back.m_nDataInfo, (std::vector<uint8_t>{5, 6, 7}));

    // A count far beyond the bytes fails the read and allocates nothing.
    buffer[0] = 0xFF;
    buffer[1] = 0xFF;
    buffer[2] = 0xFF;
    buffer[3] = 0x7F;
    CompressData bad;
    NativeCursor r2(buffer.data(), buffer.size());
    EXPECT_FALSE(bad.Init(r2));
    EXPECT_TRUE(bad.m_nDataInfo.empty());

    buffer[0] = 0;  // a count below 1 is no bytes
    buffer[1] = buffer[2] = 0;
    // Read as int32_t these four bytes are -2147483648. Turned into an unsigned size without a
    // check, that would be an enormous count; here it has to mean no bytes at all, and the cursor
    // offers none.
    buffer[3] = 0x80;
    CompressData none;
    NativeCursor r3(buffer.data(), 8);
    ASSERT_TRUE(none.Init(r3));
    EXPECT_TRUE(none.m_nDataInfo.empty());
}

TEST(WireBinary, BinaryMessageReadsItsTailOnlyWhenBytesAreLeft) {
    ControlMsg m;
    m.Init(0);
    m.stWorkType = 999;
    m.strRand = "x";
    std::vector<uint8_t> buffer(64, 0);
    NativeCursor w(buffer.data(), buffer.size());
    ASSERT_TRUE(m.Write(w));
    // 17 bytes of header, 12 of fixed fields and the single byte of the text make 30.
    EXPECT_EQ(w.pos - buffer.data(), 17 + 12 + 1);

    for (int32_t length : {29, 30}) {
        // Byte 0 is the low byte of the length in the header, and both values fit in it. With 29
        // the text lies outside the message, although its "x" is still in the 64-byte buffer, so
        // the read must go by the stated length and not by the bytes available.
        buffer[0] = static_cast<uint8_t>(length);
        ControlMsg r;
        NativeCursor c(buffer.data(), buffer.size());
        ASSERT_TRUE(r.Init(c));
        EXPECT_EQ(r.m_sMsgHead.m_stMsgType, 2674);
        EXPECT_EQ(r.stWorkType, 999);
        EXPECT_EQ(r.strRand, length == 30 ? "x" : "") << length;
    }
}

// ---- Lists written at a fixed count, pairs with positive keys, a held record's field ----

struct Counted : WireRecord<Counted> {
    std::vector<int32_t> lstQuality;
    std::vector<CUpdateHeroHP> lstReward;
    std::optional<std::vector<int32_t>> lstMaybe;
    static constexpr auto Wire() {
        using S = Counted;
        // WriteCount acts on writing alone. Without NullWhenEmpty an empty list is filled up as
        // well, and so is the optional list that is unset.
        return Fields(Numbers("1QY", &S::lstQuality).Append().WriteCount(4),
                      Records("2RD", &S::lstReward).WriteCount(2), Numbers("3MB", &S::lstMaybe).WriteCount(2));
    }
};

struct Attr {
    std::array<int64_t, 3> nAttr{};
};
struct ShopWithAttr : WireRecord<ShopWithAttr> {
    Attr cAttr;
    DictionaryView<int32_t, int32_t> dicItem;
    static constexpr auto Wire() {
        using S = ShopWithAttr;
        // Within reaches into a plain struct that is no record itself. Its key 1CR stands directly
        // in the outer object, with no nested object around it, and errors carry the key without a
        // prefix. KeepPositiveKeys looks at the keys only, not at the values.
        return Fields(Within(&S::cAttr, Texts("1CR", &Attr::nAttr)),
                      NumberPairs("2IA", &S::dicItem).KeepPositiveKeys());
    }
};

TEST(WireRecord, WriteCountPadsOrCutsAList) {
    Counted c;
    EXPECT_EQ(JSON::stringify(c), R"({"1QY":[0,0,0,0],"2RD":[null,null],"3MB":[0,0]})") << "empty lists too";
    c.lstQuality = {3, 4, 5, 6, 7};
    c.lstReward = {CUpdateHeroHP(1, 2)};
    c.lstMaybe = std::vector<int32_t>{9};
    EXPECT_EQ(JSON::stringify(c), R"({"1QY":[3,4,5,6],"2RD":[{"1OD":"1","2HP":"2"},null],"3MB":[9,0]})");

    // Reading is not bound by the written count.
    Counted r;
    r.lstQuality = {1};
    ASSERT_TRUE(r.InitJson(R"({"1QY":[2,0,0,0,0,0],"2RD":[{"1OD":"5"},null,{"1OD":"6"}]})"));
    // Append keeps the 1 and takes all six received numbers, including zeros that may have been
    // padding, so seven entries result. Null records, the padding used for 2RD, are dropped
    // instead.
    EXPECT_EQ(r.lstQuality, (std::vector<int32_t>{1, 2, 0, 0, 0, 0, 0}));
    ASSERT_EQ(r.lstReward.size(), 2u);
    EXPECT_EQ(r.lstReward[1].m_lOnlyID, 6);
}

TEST(WireRecord, PositiveKeysAndAHeldRecordsField) {
    const auto s = Decoded<ShopWithAttr>(R"({"1CR":["7","8","9","10"],"2IA":[0,5,3001,2,-4,1,3002,7,9]})");
    EXPECT_EQ(s.cAttr.nAttr, (std::array<int64_t, 3>{7, 8, 9}));
    // 2IA holds the pairs (0,5), (3001,2), (-4,1) and (3002,7) and a single 9. The first and third
    // fall because their keys are not above 0, and the 9 has no partner.
    EXPECT_EQ(PairsOf(s.dicItem), (std::vector<std::pair<int32_t, int32_t>>{{3001, 2}, {3002, 7}}));
    EXPECT_EQ(JSON::stringify(s), R"({"1CR":["7","8","9"],"2IA":[3001,2,3002,7]})");
    EXPECT_EQ(Refused<ShopWithAttr>(R"({"1CR":{}})").Text(), "1CR: not an array");

    ShopWithAttr kept;
    kept.cAttr.nAttr = {1, 2, 3};
    ASSERT_TRUE(kept.InitJson(R"({"1CR":["5"]})"));
    EXPECT_EQ(kept.cAttr.nAttr, (std::array<int64_t, 3>{5, 2, 3})) << "the held field follows the inner rule";
}

// ---- Slot lists, clamped lengths, custom binary parts ----

struct SlotList : WireRecord<SlotList> {
    std::vector<std::optional<Collect>> vSlots = std::vector<std::optional<Collect>>(3);

    static constexpr auto Wire() {
        using S = SlotList;
        return Fields(Records("1SL", &S::vSlots).CreateWhenAbsent(3));
    }
};

TEST(WireRecord, AListMayBecomeDefaultSlotsWhenMissing) {
    SlotList missing = Decoded<SlotList>(R"({})");
    ASSERT_EQ(missing.vSlots.size(), 3u);
    EXPECT_FALSE(missing.vSlots[0].has_value());
    SlotList given = Decoded<SlotList>(R"({"1SL":[null,{"1CD":"4"}]})");
    ASSERT_EQ(given.vSlots.size(), 2u) << "a received array is taken whatever its length";
    EXPECT_FALSE(given.vSlots[0].has_value());
    EXPECT_EQ(given.vSlots[1]->nCollectID, 4);
    // An empty array counts as received, so the list ends with no slots although it began with
    // three. Only a missing key brings the three unset ones.
    SlotList empty = Decoded<SlotList>(R"({"1SL":[]})");
    EXPECT_TRUE(empty.vSlots.empty());
}

struct Chunk : WireRecord<Chunk> {
    uint32_t nLength = 0;
    int32_t nSigned = 0;
    std::vector<uint8_t> body;

    static void ReadBody(Chunk& c, NativeCursor& p) {
        const uint8_t* at = p.Take(1);
        // Without a byte to take, body is left as it was.
        if (at) c.body.assign(at, at + 1);
    }
    static void WriteBody(const Chunk& c, NativeCursor& p) {
        for (uint8_t b : c.body)
            if (uint8_t* at = p.Take(1)) *at = b;
    }
    static constexpr auto Binary() {
        using S = Chunk;
        // The two clamps cover an unsigned and a signed field, since a limit check that mixes the
        // two goes wrong at the top bit. The custom part comes last and begins at offset 8.
        return bin::Layout(bin::Field(&S::nLength).Clamp(0, 100), bin::Field(&S::nSigned).Clamp(-5, 5),
                           bin::Custom<S>(&S::ReadBody, &S::WriteBody));
    }
};
// A custom part has no size known in advance, so one such part is enough to make the whole layout
// count as not fixed.
static_assert(!wire::BinarySchema<Chunk>::kFixed);

TEST(WireBinary, ClampedFieldsAndCustomParts) {
    struct Case {
        uint32_t length;
        int32_t value;
        uint32_t wantLength;
        int32_t wantValue;
    };
    // 0x80000000 is 2147483648 as unsigned and must clamp to 100. Compared as a signed number it
    // would be negative and end at 0, the wrong limit. INT32_MIN checks the far end of the signed
    // field.
    for (const Case& c : {Case{50, 3, 50, 3}, Case{101, 6, 100, 5}, Case{0xFFFFFFFFu, -6, 100, -5},
                          Case{0x80000000u, INT32_MIN, 100, -5}}) {
        std::vector<uint8_t> bytes(9, 0);
        std::memcpy(bytes.data(), &c.length, 4);
        std::memcpy(bytes.data() + 4, &c.value, 4);
        bytes[8] = 42;
        Chunk chunk;
        NativeCursor r(bytes.data(), bytes.size());
        ASSERT_TRUE(chunk.Init(r));
        EXPECT_EQ(chunk.nLength, c.wantLength) << c.length;
        EXPECT_EQ(chunk.nSigned, c.wantValue) << c.value;
        EXPECT_EQ(chunk.body, std::vector<uint8_t>{42});
    }
    Chunk out;
    out.body = {1, 2, 3};
    std::vector<uint8_t> bytes(11, 0);
    NativeCursor w(bytes.data(), bytes.size());
    ASSERT_TRUE(out.Write(w));
    // Two 4-byte fields and three bytes of body make 11, so offset 10 holds the last body byte.
    EXPECT_EQ(w.pos - bytes.data(), 11);
    EXPECT_EQ(bytes[10], 3);
}

struct WriteOnly : WireRecord<WriteOnly> {
    static void WriteNothing(const WriteOnly&, NativeCursor&) {}
    static constexpr auto Binary() { return bin::Layout(bin::Custom<WriteOnly>(nullptr, &WriteOnly::WriteNothing)); }
};

TEST(WireBinary, ACustomPartWithoutAReaderFailsTheRead) {
    uint8_t byte = 0;
    WriteOnly record;
    // One byte is available, so the failed read comes from the absent reader and not from an empty
    // input. Writing needs only the writer and succeeds.
    NativeCursor r(&byte, 1);
    EXPECT_FALSE(record.Init(r));
    NativeCursor w(&byte, 1);
    EXPECT_TRUE(record.Write(w));
}

TEST(WireBinary, AServerBinaryMessageThatRanShortIsNotRouted) {
    std::vector<int32_t> routed;
    // The lambda refers to the local list, so the hook must not outlive this test.
    MessagesHooks::Get().RouteServerMsg = [&](MsgBase& m) {
        routed.push_back(m.m_sMsgHead.m_stMsgType);
        return true;
    };
    std::vector<uint8_t> buffer(64, 0);
    ControlMsg m;
    m.Init(0);
    NativeCursor w(buffer.data(), buffer.size());
    ASSERT_TRUE(m.Write(w));
    // 28 is one byte short of the header and the 12 bytes of fixed fields, and 29 covers them
    // exactly with no text. The buffer is 64 bytes in both cases, so only the length in the header
    // makes the first message short.
    for (int32_t length : {17 + 11, 17 + 12}) {
        buffer[0] = static_cast<uint8_t>(length);
        ControlMsg r;
        NativeCursor c(buffer.data(), buffer.size());
        EXPECT_EQ(r.Init(c), length == 29);
        EXPECT_EQ(r.DecodeFailed(), length != 29);
        // The short message must return false without reaching the router, so of the two rounds
        // only the second leaves a code in routed.
        EXPECT_EQ(r.ProcessMsg(), length == 29);
    }
    MessagesHooks::Get().RouteServerMsg = nullptr;
    EXPECT_EQ(routed, std::vector<int32_t>{2674});
}

}  // namespace
}  // namespace tolvane::test
