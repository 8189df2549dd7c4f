/*
 * Runs four records through their conversions: JSON text into a record with Decoded, a record back
 * into text with Written, and copies from live objects with InitLocalData or from another record
 * with InitData. The local structs take the place of the game's objects, so the copying can be
 * tested with chosen values. Ids above the 32-bit range run through the decode, write and copy
 * tests, because a narrowed id would still look like a plausible number. The copy tests also fix
 * what happens on null sources, null entries and keys already present.
 */
#include "messages/GeniusFateRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "testsupport/catalogue/RecordTestSupport.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::Written;

// Local stand-ins with the members the records read. A getter asked for its
// shown value answers something else, so a test sees which one was read.
struct LocalGenius {
    int32_t nGeniusID = 0;
    bool bLock = false;
    bool bCanUse = false;
};

// Filled by position in the tests, so the member order matters: LocalFate{8589934593LL, 4, 5, 6}
// sets the id, then fate, level and exp.
struct LocalFate {
    int64_t m_nOnlyInt = 0;
    int32_t fate = 0, level = 0, exp = 0;
    int32_t GetFateID(bool show) const { return show ? -1 : fate; }
    int32_t GetLevel(bool show) const { return show ? -1 : level; }
    int32_t GetExp(bool show) const { return show ? -1 : exp; }
};

struct LocalFatePack {
    DictionaryView<int64_t, std::shared_ptr<LocalFate>> m_dicPackItem;
};

struct LocalHero {
    int64_t id = 0;
    std::vector<float> values;  // by attribute, 0 unused
    int64_t OnlyID() const { return id; }
    // The index is unchecked, so values must reach the highest attribute the record asks for,
    // which is 11 in the test below.
    float GetAttribute(int32_t attribute) const { return values[static_cast<std::size_t>(attribute)]; }
};

TEST(GeniusFateRecords, DecodeFixtures) {
    const auto genius = Decoded<S_GeniusInfo>(R"({"1GD":"2101","2LK":"1","3CE":"0"})");
    EXPECT_EQ(genius.nGeniusID, 2101);
    EXPECT_TRUE(genius.bLock);
    EXPECT_FALSE(genius.bCanUse);

    const auto fate = Decoded<S_Fate>(R"({"1OT":"8589934593","2FD":"12","3LL":"4","4EP":"250"})");
    // 8589934593 is 2^33 + 1; an id cut to 32 bits would read as 1.
    EXPECT_EQ(fate.nOnlyID, 8589934593LL);
    EXPECT_EQ(fate.nFateID, 12);
    EXPECT_EQ(fate.nLevel, 4);
    EXPECT_EQ(fate.nExp, 250);

    const auto pack = Decoded<S_FatePack>(
        R"({"1FP":[{"1OT":"8589934593","2FD":"1"},null,{"1OT":"7","2FD":"2"},{"1OT":"8589934593","2FD":"3"}]})");
    // Four entries leave two: the null is skipped, and two of the others share an id and so a key.
    ASSERT_EQ(pack.dicPackItem.Count(), 2);
    EXPECT_EQ(pack.dicPackItem.Get(8589934593LL).nFateID, 3);  // the later of a repeated id
    EXPECT_EQ(pack.dicPackItem.Get(7).nFateID, 2);
    EXPECT_EQ(Decoded<S_FatePack>("{}").dicPackItem.Count(), 0);

    const auto pro = Decoded<S_HeroProData>(R"({"1HD":"99","2HP":[5,6,7,8]})");
    EXPECT_EQ(pro.lHeroOnlyID, 99);
    // Four numbers fill slots 0 to 3 and the rest stay zero. The thirteen below are cut after the
    // eleventh without failing the decode.
    EXPECT_EQ(pro.lstHeroProLv2, (std::array<int32_t, 11>{5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0}));
    const auto longer = Decoded<S_HeroProData>(R"({"2HP":[1,2,3,4,5,6,7,8,9,10,11,12,13]})");
    EXPECT_EQ(longer.lstHeroProLv2, (std::array<int32_t, 11>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(GeniusFateRecords, Encodings) {
    S_GeniusInfo genius;
    genius.nGeniusID = 7;
    genius.bCanUse = true;
    EXPECT_EQ(Written(genius), R"({"1GD":"7","2LK":"0","3CE":"1"})");

    S_FatePack pack;
    EXPECT_EQ(Written(pack), R"({"1FP":null})");  // an empty bag writes nothing
    S_Fate fate;
    fate.nOnlyID = 8589934593LL;
    fate.nFateID = 3;
    pack.dicPackItem.Add(fate.nOnlyID, fate);
    // The bag is written as a plain array of its items. The key has no place of its own in the
    // text, so it must match the item's nOnlyID to survive a round trip.
    EXPECT_EQ(Written(pack), R"({"1FP":[{"1OT":"8589934593","2FD":"3","3LL":"0","4EP":"0"}]})");

    // The fight-start values always go out with all eleven entries.
    S_HeroProData pro;
    pro.lHeroOnlyID = 12;
    pro.lstHeroProLv2[2] = 123;
    EXPECT_EQ(Written(pro), R"({"1HD":"12","2HP":[0,0,123,0,0,0,0,0,0,0,0]})");
}

TEST(GeniusFateRecords, HeroProDataFromAHeroUnitTruncatesItsValues) {
    LocalHero hero;
    hero.id = 4294967298LL;
    // Attribute n lands in slot n - 1: attribute 1 (1500.5) becomes slot 0 and attribute 11 (33.3)
    // slot 10. Fractions are dropped towards zero, so 123.9 gives 123 and -7.9 gives -7, where
    // rounding down would give -8.
    hero.values = {0, 1500.5f, 2, 123.9f, -7.9f, 0, 0, 0, 0, 0, 0, 33.3f, 999};  // 12 (not sent) is 999
    S_HeroProData pro;
    pro.InitLocalData(&hero);
    EXPECT_EQ(pro.lHeroOnlyID, 4294967298LL);
    EXPECT_EQ(pro.lstHeroProLv2, (std::array<int32_t, 11>{1500, 2, 123, -7, 0, 0, 0, 0, 0, 0, 33}));

    S_HeroProData untouched;
    untouched.lHeroOnlyID = 5;
    // The cast gives the null a type, since the source type is deduced from the argument. A null
    // source leaves the record as it was.
    untouched.InitLocalData(static_cast<const LocalHero*>(nullptr));
    EXPECT_EQ(untouched.lHeroOnlyID, 5);
}

TEST(GeniusFateRecords, LocalCopiesKeepFullIdsAndTheStoredValues) {
    LocalGenius localGenius{31, true, true};
    S_GeniusInfo genius;
    genius.InitLocalData(&localGenius);
    EXPECT_EQ(genius.nGeniusID, 31);
    EXPECT_TRUE(genius.bLock && genius.bCanUse);

    LocalFatePack local;
    local.m_dicPackItem.Add(8589934593LL, std::make_shared<LocalFate>(LocalFate{8589934593LL, 4, 5, 6}));
    local.m_dicPackItem.Add(3, nullptr);  // an empty local entry
    S_FatePack pack;
    S_Fate kept;
    kept.nOnlyID = 1;
    // Key 1 is absent from the local pack, so it shows whether older entries survive: one kept
    // plus two copied makes three.
    pack.dicPackItem.Add(1, kept);
    pack.InitLocalData(&local);
    ASSERT_EQ(pack.dicPackItem.Count(), 3);  // not emptied first
    const S_Fate& big = pack.dicPackItem.Get(8589934593LL);
    EXPECT_EQ(big.nOnlyID, 8589934593LL);
    EXPECT_EQ(big.nFateID, 4);
    EXPECT_EQ(big.nLevel, 5);
    EXPECT_EQ(big.nExp, 6);
    EXPECT_EQ(pack.dicPackItem.Get(3).nFateID, 0);  // zeros for the empty entry

    // A standard map of values serves as well.
    struct MapPack {
        std::map<int64_t, LocalFate> m_dicPackItem;
    } mapPack;
    mapPack.m_dicPackItem[-9] = LocalFate{-9, 1, 1, 1};
    S_FatePack fromMap;
    fromMap.InitLocalData(&mapPack);
    EXPECT_EQ(fromMap.dicPackItem.Get(-9).nFateID, 1);

    S_FatePack copy;
    S_Fate old;
    old.nFateID = 77;
    // Key 3 starts with fate 77 and exists in the source too, so the count ends at three, not
    // four, and 77 gives way to the source's 0.
    copy.dicPackItem.Add(3, old);
    copy.InitData(&pack);
    ASSERT_EQ(copy.dicPackItem.Count(), 3);
    EXPECT_EQ(copy.dicPackItem.Get(8589934593LL).nLevel, 5);
    EXPECT_EQ(copy.dicPackItem.Get(3).nFateID, 0);  // a key already held takes the copied item
    copy.InitData(static_cast<const S_FatePack*>(nullptr));
    EXPECT_EQ(copy.dicPackItem.Count(), 3);
}

}  // namespace
}  // namespace tolvane
