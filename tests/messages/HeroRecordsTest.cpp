/*
 * Checks how a hero and its nested records are read from JSON: skills with their tricks,
 * equipment, talents, fates and pill counts. One long text, kHero, drives the full field check and
 * the comparison of a hero on its own with the same hero inside a list. The remaining tests use
 * short bodies for the limits of the arrays, missing keys and the state and lock flags. Position
 * carries meaning in several arrays, so the tests look at which slot a value lands in as well as
 * at its value.
 */
#include "messages/HeroRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"
#include "testsupport/catalogue/RecordCases.h"
#include "testsupport/catalogue/RecordTestSupport.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::Written;

using test::PairsOf;

using Slots = std::vector<std::pair<int32_t, int32_t>>;

// Turns the trick slots into plain pairs so that a test can compare all of them at once. Unused
// slots are kept as {0, 0}, which means the result has one pair per slot.
Slots TricksOf(const S_CharSkill& skill) {
    Slots out;
    for (const auto& t : skill.vTrickData) out.emplace_back(t.nTrickID, t.nTrickLv);
    return out;
}

// "[first, first + 1, ...]" of `count` numbers.
std::string NumberArray(int32_t first, int32_t count) {
    std::string text = "[";
    // The comma goes before each number but the first: NumberArray(1, 3) gives [1,2,3], and a
    // count of 0 gives [].
    for (int32_t i = 0; i < count; ++i) text += (i ? "," : "") + IntToString(first + i);
    return text + "]";
}

// The adjacent literals join into one JSON text. It has irregular spots on purpose: a null skill,
// a skill with an id alone, ten base attributes for eight slots and a pill list with an odd count.
// Changing any of them changes what the next test must expect.
const char* const kHero =
    R"({"1SD":[{"1SD":"12001","2SV":"5","3CL":"1","4SD":"8589934593","5SV":"10","6SS":"2","7SD":"31",)"
    R"("8TA":[1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10,10]},null,{"1SD":"12002"}],)"
    R"("2EP":[{"1ID":"2001","7OT":"70"},{"1ID":"65535"}],"3BR":[0,1,2,3,4,5,6,7,8,9],"5SI":[9,8,7],)"
    R"("9GS":[{"1GD":"1"},{"1GD":"2","2LK":"1"}],"10OD":"4294967299","11ID":"101","12QY":"3","13SL":"4",)"
    R"("14SP":"55","15LL":"60","16EP":"12345678901","23AT":"7","24AM":"70","26SE":"4","27LK":"1","28ME":"1",)"
    R"("30DE":"0","31HP":"900","32MP":"300","33PX":"2","34SL":["0","12001","0"],)"
    R"("35JI":[{"1JD":"1","2XD":"5","3CR":"1"}],"36CD":"6","37LE":"1700000000000","38SE":"1","39EE":"2",)"
    R"("40TD":"8589934593","41TE":"3","48DV":[5001,2,5002,3,9],"49DV":[6001,1],"50FR":[11,12],"51SL":"2",)"
    R"("52FE":[{"1OT":"9","2FD":"4"}]})";

TEST(HeroRecords, HeroDecodesEveryField) {
    const auto hero = Decoded<S_Hero>(kHero);
    ASSERT_EQ(hero.lstSkillID.size(), 2u);  // the null skill is skipped
    const S_CharSkill& skill = hero.lstSkillID[0];
    EXPECT_EQ(skill.nSkillID, 12001);
    EXPECT_EQ(skill.nSkillLv, 5);
    EXPECT_TRUE(skill.bCustomSkill);
    EXPECT_EQ(skill.n64SkillOnlyID, 8589934593LL);
    EXPECT_EQ(skill.nSkillMaxLv, 10);
    EXPECT_EQ(skill.nSkillStar, 2);
    EXPECT_EQ(skill.nSecretID, 31);
    EXPECT_EQ(skill.vTrickData[0].nTrickID, 1);
    EXPECT_EQ(skill.vTrickData[9].nTrickLv, 10);  // all ten slots from 20 numbers
    // The second skill has no 8TA, so its trick slots exist but hold zeros.
    EXPECT_EQ(hero.lstSkillID[1].vTrickData[0].nTrickID, 0);

    ASSERT_EQ(hero.vecEquip.size(), 2u);
    // The place in 2EP decides the part: the first entry is the shoe slot and the second the
    // armour slot.
    EXPECT_EQ(hero.vecEquip[eShoePart]->ustItemID, 2001);
    EXPECT_EQ(hero.vecEquip[eShoePart]->nOnlyInt, 70);
    // The slot still holds a record, so it is the item id, not a null pointer, that tells it is
    // unused.
    EXPECT_EQ(hero.vecEquip[eArmourPart]->ustItemID, 65535);                      // an empty slot
    EXPECT_EQ(hero.vBaseAttr, (std::array<int32_t, 8>{0, 1, 2, 3, 4, 5, 6, 7}));  // the first 8 of 10
    EXPECT_EQ(hero.vSkillXiuWei, (std::array<int32_t, 12>{9, 8, 7}));
    ASSERT_TRUE(hero.vGenius);
    ASSERT_EQ(hero.vGenius->size(), 2u);
    EXPECT_TRUE((*hero.vGenius)[1]->bLock);
    // 4294967299 is 2^32 + 3; a hero id cut to 32 bits would read as 3.
    EXPECT_EQ(hero.dwOnlyID, 4294967299LL);
    EXPECT_EQ(hero.nID, 101);
    EXPECT_EQ(hero.nQuality, 3);
    EXPECT_EQ(hero.nStarLevel, 4);
    EXPECT_EQ(hero.nStarExp, 55);
    EXPECT_EQ(hero.ustLevel, 60);
    EXPECT_EQ(hero.nExp, 12345678901LL);
    EXPECT_EQ(hero.nAddPoint, 7);
    EXPECT_EQ(hero.nAddPointSum, 70);
    EXPECT_EQ(hero.bState, eHS_Experience);
    EXPECT_TRUE(hero.bLock);
    EXPECT_TRUE(hero.bMainRole);
    EXPECT_FALSE(hero.bDie);
    EXPECT_EQ(hero.nHP, 900);
    EXPECT_EQ(hero.nMP, 300);
    EXPECT_EQ(hero.nPosIndex, 2);
    // Three of the five slots are sent and the last two stay zero. Slot 0 is zero as sent, so a
    // zero does not end the list.
    EXPECT_EQ(hero.vSelSkill, (std::array<int64_t, 5>{0, 12001, 0, 0, 0}));
    ASSERT_EQ(hero.lstJingMai.size(), 1u);
    EXPECT_EQ(hero.lstJingMai[0].nXueWeiID, 5);
    EXPECT_TRUE(hero.lstJingMai[0].bCover);
    EXPECT_EQ(hero.nCurLevelUpXueWeiID, 6);
    EXPECT_EQ(hero.lLevelUpXueWeiTime, 1700000000000LL);
    EXPECT_EQ(hero.lStartExperienceTime, 1);
    EXPECT_EQ(hero.lEndExperienceTime, 2);
    EXPECT_EQ(hero.nTuPoSkillID, 8589934593LL);
    EXPECT_EQ(hero.lTuPoTime, 3);
    // Pill 5001 taken twice, 5002 three times; the trailing 9 is ignored.
    EXPECT_EQ(PairsOf(hero.dicDanYaoProLv1), (std::vector<std::pair<int32_t, int32_t>>{{5001, 2}, {5002, 3}}));
    EXPECT_EQ(PairsOf(hero.dicDanYaoProLv2), (std::vector<std::pair<int32_t, int32_t>>{{6001, 1}}));
    EXPECT_EQ(hero.lstFetter, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(hero.nStateLevel, 2);
    ASSERT_EQ(hero.vecFate.size(), 1u);
    EXPECT_EQ(hero.vecFate[0]->nFateID, 4);
}

TEST(HeroRecords, TrickSlotsFillOnlyFromWholePairs) {
    struct Case {
        std::string tricks;
        Slots slots;
    };
    // Numbers are taken two at a time as id and level. In [101,1,102] the last id has no level, so
    // slot 1 stays {0, 0} instead of becoming {102, 0}. The numbers 1 to 24 make twelve pairs, of
    // which the first ten fit and 21 to 24 are dropped. An empty array gives ten zero slots, the
    // same as a missing key.
    const std::vector<Case> cases = {
        {"[101,1,102,2]", {{101, 1}, {102, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"[101,1,102]", {{101, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {NumberArray(1, 24),
         {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}}},
        {"[]", Slots(10)},
    };
    for (const Case& c : cases) {
        const auto skill = Decoded<S_CharSkill>(R"({"8TA":)" + c.tricks + "}");
        EXPECT_EQ(TricksOf(skill), c.slots) << c.tricks;
    }
    EXPECT_EQ(TricksOf(Decoded<S_CharSkill>("{}")), Slots(10));

    // Decoding into a used record leaves no trick of the earlier decode.
    S_CharSkill reused = Decoded<S_CharSkill>(R"({"8TA":)" + NumberArray(1, 20) + "}");
    // The first decode put {3, 4} into slot 1. The second brings a single pair, so slot 1 has to
    // be cleared for the check below to see 0.
    ASSERT_TRUE(reused.InitJson(R"({"8TA":[7,7]})"));
    EXPECT_EQ(reused.vTrickData[1].nTrickID, 0);

    const auto trick = Decoded<S_SkillTrick>(R"({"1TD":"301","2TV":"4"})");
    EXPECT_EQ(trick.nTrickID, 301);
    EXPECT_EQ(trick.nTrickLv, 4);
}

TEST(HeroRecords, MissingArraysReadEmptyAndLongOnesStopAtTheirSlots) {
    const auto bare = Decoded<S_Hero>(R"({"10OD":"5"})");
    EXPECT_TRUE(bare.vecEquip.empty());
    EXPECT_TRUE(bare.vecFate.empty());
    EXPECT_TRUE(bare.lstSkillID.empty());
    EXPECT_TRUE(bare.lstJingMai.empty());
    EXPECT_TRUE(bare.lstFetter.empty());
    EXPECT_EQ(bare.dicDanYaoProLv1.Count(), 0);
    ASSERT_TRUE(bare.vGenius);
    // Ten null pointers, so the size says nothing about how many talents a hero has; each slot
    // must be tested before use.
    EXPECT_EQ(bare.vGenius->size(), 10u);  // ten empty talent slots
    EXPECT_FALSE((*bare.vGenius)[9]);
    EXPECT_EQ(bare.bState, eHS_Normal);
    EXPECT_FALSE(bare.bLock);

    std::string items = "[";
    std::string fates = "[";
    // Builds seven items and seven fates with ids 1 to 7, one more than the six slots each list
    // keeps.
    for (int i = 1; i <= 7; ++i) {
        items += (i > 1 ? "," : "") + std::string(R"({"1ID":")") + IntToString(i) + "\"}";
        fates += (i > 1 ? "," : "") + std::string(R"({"1OT":")") + IntToString(i) + "\"}";
    }
    const auto crowded = Decoded<S_Hero>(R"({"2EP":)" + items + R"(],"52FE":)" + fates + "]}");
    ASSERT_EQ(crowded.vecEquip.size(), 6u);
    // erBangle is the last slot, index 5, and holds the sixth item; the seventh is dropped.
    EXPECT_EQ(crowded.vecEquip[erBangle]->ustItemID, 6);
    ASSERT_EQ(crowded.vecFate.size(), 6u);
    EXPECT_EQ(crowded.vecFate[5]->nOnlyID, 6);

    std::string geniuses = "[";
    for (int i = 1; i <= 10; ++i) {
        geniuses += (i > 1 ? "," : "");
        // The fourth entry is null and, unlike a null skill, it keeps its place: index 3 is empty
        // and id 5 stays at index 4. Closing the gap would move the later talents to other slots.
        geniuses += i == 4 ? std::string("null") : R"({"1GD":")" + IntToString(i) + "\"}";
    }
    const auto talented = Decoded<S_Hero>(R"({"9GS":)" + geniuses + "]}");
    ASSERT_EQ(talented.vGenius->size(), 10u);  // the null's slot stays empty, the other nine converted
    EXPECT_FALSE((*talented.vGenius)[3]);
    EXPECT_EQ((*talented.vGenius)[4]->nGeniusID, 5);
    // An empty array gives a size of 0, while a missing key gives ten empty slots, so loops must
    // go by the size and not assume ten.
    EXPECT_TRUE(Decoded<S_Hero>(R"({"9GS":[]})").vGenius->empty());
}

TEST(HeroRecords, StateAndLockFlags) {
    struct Case {
        std::string text;
        eHeroState state;
        bool locked;
    };
    // The temporary vector lives until the loop ends, so the reference to each case stays valid.
    // The last row has no 27LK and must read as unlocked.
    for (const Case& c : std::vector<Case>{{R"({"26SE":"4","27LK":"1"})", eHS_Experience, true},
                                           {R"({"26SE":"6","27LK":"0"})", eHS_WaitPickUp, false},
                                           {R"({"26SE":"3"})", eHS_Dead, false}}) {
        const auto hero = Decoded<S_Hero>(c.text);
        EXPECT_EQ(hero.bState, c.state) << c.text;
        EXPECT_EQ(hero.bLock, c.locked) << c.text;
    }
}

// A holder like the snapshot's hero part, for comparing a nested record
// with the top-level text of an added hero unit.
struct HeroList : WireRecord<HeroList> {
    std::vector<S_Hero> lstHero;
    // Ties the key 1HO to the list of nested heroes; the WireRecord base takes the class itself as
    // its argument and works from this description.
    static constexpr auto Wire() {
        using S = HeroList;
        return wire::Fields(wire::Records("1HO", &S::lstHero));
    }
};

TEST(HeroRecords, AddedHeroTextConvertsLikeTheSnapshotsHeroPart) {
    const auto alone = Decoded<S_Hero>(kHero);
    const auto list = Decoded<HeroList>(std::string(R"({"1HO":[)") + kHero + "]}");
    ASSERT_EQ(list.lstHero.size(), 1u);
    // Comparing the written texts covers the written fields in one step, so a field that converts
    // differently inside a list shows up without being named here.
    EXPECT_EQ(Written(list.lstHero[0]), Written(alone));
    // Looks into the text itself, as two equal texts could both be wrong: the three ids sent for
    // 34SL come back as all five slots, in quotes.
    EXPECT_NE(Written(alone).find(R"("34SL":["0","12001","0","0","0"])"), std::string::npos);
}

}  // namespace
}  // namespace tolvane
