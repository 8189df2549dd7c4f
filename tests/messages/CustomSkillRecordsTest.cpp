/*
 * Checks how S_CustomSkill and S_CustomTrick move between JSON text, memory and a differently
 * shaped local struct. Text is read through InitJson or the Decoded helper and written by ToJson,
 * so the cases pin both what is accepted and what is normalised on the way out. Pairs travel as
 * flat arrays, which is why odd lengths, nulls and entries left from earlier use get checks of
 * their own. The last test fills a record from plain structs declared here and shows what becomes
 * of null pointers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "messages/CustomSkillRecords.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::KeysOf;
using test::PairsOf;
using test::RoundTrip;
using test::RunRoundTrips;

// The text written by a record that was decoded from {}: numbers and flags become the quoted text
// "0", the name an empty string, and the six array keys 22LD to 27SP null, not [].
constexpr const char* kAllNull =
    R"({"1OD":"0","2QY":"0","3SE":"","4CE":"0","5SN":"0","6SE":"0","7CE":"0","8NN":"0","9SD":"0","10LE":"0",)"
    R"("11SE":"0","12BE":"0","13ON":"0","14WD":"0","15CD":"0","16ND":"0","17ET":"0","18EE":"0","19ET":"0",)"
    R"("20EN":"0","21ET":"0","22LD":null,"23AO":null,"24SL":null,"25SE":null,"26TK":null,"27SP":null,)"
    R"("28SD":"0","29SD":"0","30ES":"0","31ED":"0"})";

TEST(CustomSkillRecords, FixturesDecodeAndWriteBack) {
    // The second text of a case is what the record writes after reading the first. They differ in
    // the last case: tricks sent with only 1TD come back with all six keys, and 27SP [5,6,7] comes
    // back as [5,6] because 7 has no partner to form a pair.
    RunRoundTrips({
        {"S_CustomTrick", &RoundTrip<S_CustomTrick>,
         R"({"1TD":"11","2AD":"3","3AE":"40","4AE":"1","5TV":"5","6TT":"2"})",
         R"({"1TD":"11","2AD":"3","3AE":"40","4AE":"1","5TV":"5","6TT":"2"})"},
        {"S_CustomSkill without arrays", &RoundTrip<S_CustomSkill>, R"({})", kAllNull},
        {"S_CustomSkill", &RoundTrip<S_CustomSkill>,
         R"({"1OD":"900000000001","2QY":"4","3SE":"飞燕","4CE":"1","5SN":"12","6SE":"1","7CE":"4","8NN":"2",)"
         R"("9SD":"1.25","10LE":"1","11SE":"2","12BE":"1","13ON":"1","14WD":"0.5","15CD":"1.1","16ND":"2",)"
         R"("17ET":"1","18EE":"2","19ET":"3","20EN":"4","21ET":"5","22LD":[101,102],"23AO":[1,10,2,20],)"
         R"("24SL":[3,150,7,25],"25SE":[10,33],"26TK":[{"1TD":"1"},{"1TD":"2"}],"27SP":[5,6,7],)"
         R"("28SD":"0.75","29SD":"0.1","30ES":"6","31ED":"7"})",
         R"({"1OD":"900000000001","2QY":"4","3SE":"飞燕","4CE":"1","5SN":"12","6SE":"1","7CE":"4","8NN":"2",)"
         R"("9SD":"1.25","10LE":"1","11SE":"2","12BE":"1","13ON":"1","14WD":"0.5","15CD":"1.1","16ND":"2",)"
         R"("17ET":"1","18EE":"2","19ET":"3","20EN":"4","21ET":"5","22LD":[101,102],"23AO":[1,10,2,20],)"
         R"("24SL":[3,150,7,25],"25SE":[10,33],)"
         R"("26TK":[{"1TD":"1","2AD":"0","3AE":"0","4AE":"0","5TV":"0","6TT":"0"},)"
         R"({"1TD":"2","2AD":"0","3AE":"0","4AE":"0","5TV":"0","6TT":"0"}],"27SP":[5,6],)"
         R"("28SD":"0.75","29SD":"0.1","30ES":"6","31ED":"7"})"},
    });
}

TEST(CustomSkillRecords, MissingArraysGiveEmptyContainers) {
    S_CustomSkill s;
    // Every container gets an entry first, so the test fails if InitJson merely skips absent keys
    // and leaves old contents in a reused record.
    s.vecLearnNeedSkillID = {1};
    s.lstAddPro = {{1, 1}};
    s.mapStrengthenSkill.Add(1, 1.f);
    s.mapStrengthenMe.Add(1, 1.f);
    s.vecTrick.emplace_back();
    s.mapSpeHeroPro.Add(1, 1);
    ASSERT_TRUE(s.InitJson("{}"));
    EXPECT_TRUE(s.vecLearnNeedSkillID.empty());
    EXPECT_TRUE(s.lstAddPro.empty());
    EXPECT_EQ(s.mapStrengthenSkill.Count(), 0);
    EXPECT_EQ(s.mapStrengthenMe.Count(), 0);
    EXPECT_TRUE(s.vecTrick.empty());
    EXPECT_EQ(s.mapSpeHeroPro.Count(), 0);
}

TEST(CustomSkillRecords, StrengthFactorsTravelAsHundredths) {
    // The flat array alternates id and factor times one hundred: 3,150 gives 3 -> 1.5 and 7,25
    // gives 7 -> 0.25.
    const auto s = Decoded<S_CustomSkill>(R"({"24SL":[3,150,7,25],"25SE":[1,33,2]})");
    EXPECT_EQ(KeysOf(s.mapStrengthenSkill), (std::vector<int32_t>{3, 7}));
    EXPECT_FLOAT_EQ(s.mapStrengthenSkill.Get(3), 1.5f);
    EXPECT_FLOAT_EQ(s.mapStrengthenSkill.Get(7), 0.25f);
    EXPECT_EQ(s.mapStrengthenMe.Count(), 1) << "a trailing single entry is ignored";
    EXPECT_FLOAT_EQ(s.mapStrengthenMe.Get(1), 0.33f);

    S_CustomSkill w;
    w.mapStrengthenSkill.Add(3, 1.5f);
    w.mapStrengthenSkill.Add(7, 0.25f);
    // 0.999 times one hundred is 99.9, which is cut to 99 on writing and read back as 0.99. A
    // factor finer than a hundredth therefore does not survive a round trip.
    w.mapStrengthenMe.Add(1, 0.999f);
    const std::string text = w.ToJson();
    EXPECT_NE(text.find(R"("24SL":[3,150,7,25])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("25SE":[1,99])"), std::string::npos) << "truncated, not rounded: " << text;
    EXPECT_FLOAT_EQ(Decoded<S_CustomSkill>(text).mapStrengthenMe.Get(1), 0.99f);
}

TEST(CustomSkillRecords, AtMostFourPropertiesAreWritten) {
    S_CustomSkill s;
    // The fifth property loses its values but not its place: 5,50 is written as 0,0, so the reader
    // still gets five entries, the last one blank. Code that counts entries after a round trip
    // must allow for that.
    s.lstAddPro = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}};
    const std::string text = s.ToJson();
    EXPECT_NE(text.find(R"("23AO":[1,10,2,20,3,30,4,40,0,0])"), std::string::npos) << text;
    const auto back = Decoded<S_CustomSkill>(text);
    ASSERT_EQ(back.lstAddPro.size(), 5u);
    EXPECT_EQ(back.lstAddPro[3].m_nProValue, 40);
    EXPECT_EQ(back.lstAddPro[4].m_nProIndex, 0);
    EXPECT_EQ(back.lstAddPro[4].m_nProValue, 0);
}

TEST(CustomSkillRecords, TricksAreCopiesInWireOrder) {
    // The ids arrive as 3, 1, 2 so that any sorting by id would show. The null sits between them
    // to prove that later tricks close up and keep their order.
    const auto s = Decoded<S_CustomSkill>(R"({"26TK":[{"1TD":"3"},null,{"1TD":"1","4AE":"1"},{"1TD":"2"}]})");
    ASSERT_EQ(s.vecTrick.size(), 3u) << "a null trick is skipped";
    EXPECT_EQ(s.vecTrick[0].nTrickID, 3);
    EXPECT_EQ(s.vecTrick[1].nTrickID, 1);
    EXPECT_TRUE(s.vecTrick[1].bActive);
    EXPECT_EQ(s.vecTrick[2].nTrickID, 2);

    S_CustomSkill copy;
    copy.InitData(s);
    copy.vecTrick[0].nTrickID = 99;
    EXPECT_EQ(s.vecTrick[0].nTrickID, 3) << "InitData makes a copy";
}

// The members are filled by position in LocalCustomSkill, so their order matters: in {5, 1, 2,
// true, 9, 3} the 9 lands in nTrickActLv.
struct LocalTrick {
    int32_t nTrickID = 0, nAttrID = 0, nAttrValue = 0;
    bool bActive = false;
    int32_t nTrickActLv = 0, nTrickAttrType = 0;
};
// Stands in for the client-side skill: standard maps and shared pointers where the record has its
// own maps and plain values. Several defaults are not zero, so that a member InitLocalData forgot
// to copy would stand out.
struct LocalCustomSkill {
    int64_t lOnlyID = 42;
    int32_t nQuality = 3;
    std::string strSkillName = "x";
    bool bCanReName = true;
    int32_t nSkillIcon = 0, nSkillType = 2, nChildType = 0, nNeedWeapon = 0;
    float fSpeed = 1.5f;
    bool bIsLongRange = false;
    int32_t nSkillObjectType = 0, nBufferType = 0;
    bool bOnlyMainLearn = false;
    float fWeiLiMod = 0, fChengZhangMod = 0, fNanDuMod = 0;
    int32_t nExtraAtt = 0, nExtraDamage = 0, nExtraHit = 0, nExtraDamDeepen = 0, nExtraCrit = 0;
    std::vector<int32_t> vecLearnNeedSkillID{7};
    // Both pointer lists end in a null, yet the two are treated differently: here the null is
    // dropped and one property remains, while in vecTrick it becomes a zeroed trick and the count
    // stays two.
    std::vector<std::shared_ptr<CSkillProInfo>> lstAddPro{std::make_shared<CSkillProInfo>(CSkillProInfo{1, 2}),
                                                          nullptr};
    std::map<int32_t, float> mapStrengthenSkill{{3, 1.5f}};
    std::map<int32_t, float> mapStrengthenMe;
    std::vector<std::shared_ptr<LocalTrick>> vecTrick{std::make_shared<LocalTrick>(LocalTrick{5, 1, 2, true, 9, 3}),
                                                      nullptr};
    std::map<int32_t, int32_t> mapSpeHeroPro{{8, 80}};
    float fSkillPowerStartMod = 0, fSkillPowerUpMod = 0;
    int32_t nExtraMiss = 4, nExtraWard = 5;
};

TEST(CustomSkillRecords, LocalTwinFillsTheRecord) {
    const LocalCustomSkill local;
    S_CustomSkill s;
    // This entry must be gone afterwards; if the local map were merged in, the final pairs would
    // hold 1 -> 1 beside 8 -> 80.
    s.mapSpeHeroPro.Add(1, 1);
    s.InitLocalData(&local);
    EXPECT_EQ(s.lOnlyID, 42);
    EXPECT_EQ(s.strSkillName, "x");
    EXPECT_TRUE(s.bCanReName);
    EXPECT_EQ(s.vecLearnNeedSkillID, (std::vector<int32_t>{7}));
    ASSERT_EQ(s.lstAddPro.size(), 1u);
    EXPECT_EQ(s.lstAddPro[0].m_nProValue, 2);
    EXPECT_FLOAT_EQ(s.mapStrengthenSkill.Get(3), 1.5f);
    ASSERT_EQ(s.vecTrick.size(), 2u);
    EXPECT_EQ(s.vecTrick[0].nTrickActlv, 9);
    EXPECT_TRUE(s.vecTrick[0].bActive);
    EXPECT_EQ(s.vecTrick[1].nTrickID, 0) << "an absent trick gives zeros";
    EXPECT_EQ(PairsOf(s.mapSpeHeroPro), (std::vector<std::pair<int32_t, int32_t>>{{8, 80}})) << "replaced";
    EXPECT_EQ(s.nExtraWard, 5);
    // A null source leaves the record as it was, so lOnlyID keeps the 42 from the call before. The
    // cast gives the null pointer a concrete struct type.
    s.InitLocalData(static_cast<const LocalCustomSkill*>(nullptr));
    EXPECT_EQ(s.lOnlyID, 42);
}

}  // namespace
}  // namespace tolvane
