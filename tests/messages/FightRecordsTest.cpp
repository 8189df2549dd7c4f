/*
 * Pins the JSON and binary forms of the fight records, from single steps and results up to whole
 * fights and line-ups. The JSON cases decode a text and inspect the members, with attention to
 * nulls, lists that are too long or too short, and numbers wider than their field. The binary
 * cases run Init and Write over buffers of exact size through a NativeCursor and compare offsets
 * and bytes. The two forms follow different rules: JSON lists may be shorter or hold empty slots,
 * while binary fights come out with fixed counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LayoutTables.h"
#include "messages/FightRecords.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::RunDecodeCases;

// Numbers too wide for their field keep the low bits instead of failing: 65538 is 65536 + 2 and
// gives 2, 257 is 256 + 1 and gives 1. Per-position arrays have five places, so seven values are
// cut to five and the single 9 is padded with zeros. An absent array stays without a value, which
// callers can tell apart from five zeros.
TEST(FightRecords, StepsAndResultsAreJsonNumbersWithTheirOwnRules) {
    RunDecodeCases<SArenaFightDetail>({
        {"a whole step",
         R"({"1FE":1200,"2AS":3,"3NT":2,"4NE":0,"5DT":65538,"6SE":40,"7SE":-5,"8SE":77,)"
         R"("9RT":[{"1TS":6,"2TE":-300,"3MS":257,"4WD":1,"5CT":1,"6TD":65537,"7SE":0,"8TP":20},null,{"1TS":7}],)"
         R"("10SX":2,"11AP":500,"12HM":[1,2,3,4,5,6,7],"14HE":[9]})",
         [](const SArenaFightDetail& d) {
             EXPECT_EQ(d.nFightTime, 1200);
             EXPECT_EQ(d.nAttackPos, 3);
             EXPECT_TRUE(d.bNeedDoubleHit);
             EXPECT_FALSE(d.bNeedStrike);
             EXPECT_EQ(d.nDamCount, 2) << "low 16 bits";
             EXPECT_EQ(d.nSrcHPRestore, 40);
             EXPECT_EQ(d.nSrcValue, -5);
             EXPECT_EQ(d.nStrikeDamage, 77);
             ASSERT_EQ(d.sResult.size(), 2u) << "a null result is left out";
             EXPECT_EQ(d.sResult[0].nTargetPos, 6);
             EXPECT_EQ(d.sResult[0].nTargetValue, -300);
             EXPECT_EQ(d.sResult[0].bMiss, 1) << "low 8 bits";
             EXPECT_EQ(d.sResult[0].bWard, 1);
             EXPECT_TRUE(d.sResult[0].bCriticalHit);
             EXPECT_EQ(d.sResult[0].ustTrickID, 1) << "65,537 keeps its low 16 bits";
             EXPECT_FALSE(d.sResult[0].bStrike);
             EXPECT_EQ(d.sResult[0].nTargetHP, 20);
             EXPECT_EQ(d.sResult[1].nTargetPos, 7);
             EXPECT_EQ(d.nSkillIndex, 2);
             EXPECT_EQ(d.nAttackHP, 500);
             ASSERT_TRUE(d.sHeroZhongDuDam.has_value());
             EXPECT_EQ(*d.sHeroZhongDuDam, (std::array<int32_t, 5>{1, 2, 3, 4, 5})) << "cut to five";
             EXPECT_FALSE(d.sMonsterZhongDuDam.has_value()) << "missing stays missing";
             ASSERT_TRUE(d.sHeroCDTime.has_value());
             EXPECT_EQ(*d.sHeroCDTime, (std::array<int32_t, 5>{9, 0, 0, 0, 0}));
             EXPECT_FALSE(d.sMonsterCDTime.has_value());
         }},
        {"a negative double-hit number is false", R"({"3NT":-1,"4NE":1})",
         [](const SArenaFightDetail& d) {
             // Flags sent as numbers are not tested for non-zero: 2 and 1 count as true, while 0
             // and -1 count as false.
             EXPECT_FALSE(d.bNeedDoubleHit);
             EXPECT_TRUE(d.bNeedStrike);
             EXPECT_TRUE(d.sResult.empty());
         }},
    });
}

// Nulls mean different things in the two lists. A null unit keeps its slot, so the units after it
// do not move, whereas a null step is dropped and later steps close up.
TEST(FightRecords, FightHeadsDecodeTheirUnitsAndSteps) {
    RunDecodeCases<SArenaFightData>({
        {"arena fight",
         R"({"1MR":"1","2WN":"0","3CT":"1","4CE":"对手","5DA":[{"1HD":"5"},null],"6FL":[{"1FE":1},null,{"1FE":3}]})",
         [](const SArenaFightData& f) {
             EXPECT_TRUE(f.bMonster);
             EXPECT_FALSE(f.bWin);
             EXPECT_TRUE(f.bCanFight);
             EXPECT_EQ(f.strCharName, "对手");
             ASSERT_EQ(f.sDstData.size(), 2u);
             EXPECT_EQ(f.sDstData[0]->nHeroID, 5);
             EXPECT_FALSE(f.sDstData[1].has_value()) << "a null slot stays empty";
             ASSERT_EQ(f.sFightDetail.size(), 2u);
             // Three entries were sent with a null in the middle, so index 1 now holds the third
             // one, with time 3.
             EXPECT_EQ(f.sFightDetail[1].nFightTime, 3);
         }},
        {"nothing sent", R"({})",
         [](const SArenaFightData& f) {
             EXPECT_EQ(f.strCharName, "");
             EXPECT_TRUE(f.sDstData.empty());
             EXPECT_TRUE(f.sFightDetail.empty());
         }},
    });
    // The derived record starts its own keys at 1 again, so 1MR and 1SA, or 4CE and 4DT, appear in
    // one object. They stay apart because the letters belong to the key. The defender's 5DA is
    // placed last in the text, after the derived keys, to show that base members are found
    // wherever they stand.
    RunDecodeCases<SArenaFightDataEx>({
        {"tournament fight: base keys and own keys never collide",
         R"({"1MR":"1","4CE":"蓝","1SA":[{"1HD":"8"}],"2SE":"红","3ST":"2","4DT":"3","5DW":"1","6RD":"4","5DA":[{"1HD":"9"}]})",
         [](const SArenaFightDataEx& f) {
             EXPECT_TRUE(f.bMonster);
             EXPECT_EQ(f.strCharName, "蓝");
             EXPECT_EQ(f.sDstData.at(0)->nHeroID, 9);
             EXPECT_EQ(f.sSrcData.at(0)->nHeroID, 8);
             EXPECT_EQ(f.szSrcCharName, "红");
             EXPECT_EQ(f.nSrcAidCount, 2);
             EXPECT_EQ(f.nDstAidCount, 3);
             EXPECT_TRUE(f.bDraw);
             EXPECT_EQ(f.nRound, 4);
         }},
    });
    // Quoted and bare numbers are mixed in one text: the head fields and 1OD are quoted, the other
    // unit fields are not.
    RunDecodeCases<SServerFightData_Json>({
        {"map fight",
         R"({"1KY":"123456789012","2MR":"1","3WN":"1","4CT":"0","5CE":"山贼",)"
         R"("6HO":[{"1OD":"77","2ID":10,"3PN":1,"4HP":300,"5MP":400,"6CE":900,"7SD":[1,2,3,4],"8SV":[5]}],)"
         R"("7MR":[null,{"2ID":20}],"8FL":[{"1FE":10},{"1FE":20}]})",
         [](const SServerFightData_Json& f) {
             EXPECT_EQ(f.lKey, 123456789012);
             EXPECT_TRUE(f.bMonster);
             EXPECT_TRUE(f.bWin);
             EXPECT_FALSE(f.bCanFight);
             EXPECT_EQ(f.strCharName, "山贼");
             ASSERT_EQ(f.vHero.size(), 1u);
             const SServerFightCharData& u = *f.vHero[0];
             EXPECT_EQ(u.lOnlyID, 77);
             EXPECT_EQ(u.nID, 10);
             EXPECT_EQ(u.nPosition, 1);
             EXPECT_EQ(u.nHP, 300);
             EXPECT_EQ(u.nMaxHP, 400);
             EXPECT_EQ(u.nCDTime, 900);
             // Skills have three places: the fourth id is cut off, and the single level 5 is
             // followed by two zeros.
             EXPECT_EQ(u.lstSkillID, (std::array<int64_t, 3>{1, 2, 3}));
             EXPECT_EQ(u.lstSkillLv, (std::array<int32_t, 3>{5, 0, 0}));
             ASSERT_EQ(f.vMonster.size(), 2u);
             EXPECT_FALSE(f.vMonster[0].has_value());
             EXPECT_EQ(f.vMonster[1]->nID, 20);
             ASSERT_EQ(f.sFightDetail.size(), 2u);
             EXPECT_EQ(f.sFightDetail[1].nFightTime, 20);
         }},
    });
}

TEST(FightRecords, VerdictsLineUpsAndHitPoints) {
    RunDecodeCases<SServerFightData_v2>({
        {"seven units keep the first five",
         R"({"1KY":"9","2ED":"31","3WN":"1","4RS":"6","5FE":"30000","6RE":"28000","7HO":[)"
         R"({"1OD":"1","2ID":"11","3PN":"0","4BP":"100","5EP":"40"},{"1OD":"2"},{"1OD":"3"},{"1OD":"4"},)"
         R"({"1OD":"5"},{"1OD":"6"},{"1OD":"7"}]})",
         [](const SServerFightData_v2& v) {
             EXPECT_EQ(v.lKey, 9);
             EXPECT_EQ(v.nElementPointID, 31);
             EXPECT_TRUE(v.bWin);
             EXPECT_EQ(v.nRounds, 6);
             EXPECT_EQ(v.nFightTime, 30000);
             EXPECT_EQ(v.nRealTime, 28000);
             ASSERT_EQ(v.lstHero.size(), 5u);
             EXPECT_EQ(v.lstHero[0].nID, 11);
             EXPECT_EQ(v.lstHero[0].nBeginHP, 100);
             EXPECT_EQ(v.lstHero[0].nEndHP, 40);
             EXPECT_EQ(v.lstHero[4].lOnlyID, 5);
         }},
        {"no units", R"({"1KY":"1"})", [](const SServerFightData_v2& v) { EXPECT_TRUE(v.lstHero.empty()); }},
    });
    // The cut to five comes before the check of the ids. From ids 1, 0, 3, 4, 5, 6 the first five
    // are taken and the 0 is dropped, which leaves 1, 3, 4, 5. With the two steps swapped, 6 would
    // move up and the list would hold five monsters.
    RunDecodeCases<SFightMonsterID>({
        {"of six monsters, the first five are looked at and those with an id kept",
         R"({"1ED":"4","2MD":"1001","3HV":"2","4ND":"55","5FE":"3","6MR":[{"1OD":"1","2MD":"900","3PS":"1"},)"
         R"({"1OD":"0","2MD":"901"},{"1OD":"3"},{"1OD":"4"},{"1OD":"5"},{"1OD":"6"}]})",
         [](const SFightMonsterID& m) {
             EXPECT_EQ(m.nElementID, 4);
             EXPECT_EQ(m.nMapID, 1001);
             EXPECT_EQ(m.nHardLv, 2);
             EXPECT_EQ(m.nNpcID, 55);
             EXPECT_EQ(m.nFightType, 3);
             ASSERT_EQ(m.lstMonster.size(), 4u);
             EXPECT_EQ(m.lstMonster[0].nMonsterID, 900);
             EXPECT_EQ(m.lstMonster[0].nPos, 1);
             EXPECT_EQ(m.lstMonster[1].nOnlyID, 3);
             EXPECT_EQ(m.lstMonster[3].nOnlyID, 5);
         }},
    });
    RunDecodeCases<CDoneBattleHeroLevelUp>({
        {"experience", R"({"1OD":"12","2AE":"350","3LC":"1"})",
         [](const CDoneBattleHeroLevelUp& e) {
             EXPECT_EQ(e.m_lOnlyID, 12);
             EXPECT_EQ(e.m_nAddExpValue, 350);
             EXPECT_TRUE(e.m_bLevelUpSucc);
         }},
    });
    // The keys are sent in reverse order on purpose, since decoding goes by key and not by
    // position.
    RunDecodeCases<CUpdateHeroHP>({
        {"hit points", R"({"2HP":"120","1OD":"5"})",
         [](const CUpdateHeroHP& hp) {
             EXPECT_EQ(hp.m_lOnlyID, 5);
             EXPECT_EQ(hp.m_nHP, 120);
         }},
    });
}

TEST(FightRecords, HitPointsAreWrittenAsTwoDecimalTexts) {
    // The constructor takes the id first and then the hit points. Both are written as quoted text,
    // with 1OD ahead of 2HP.
    CUpdateHeroHP hp(5, 120);
    EXPECT_EQ(hp.ToJson(), R"({"1OD":"5","2HP":"120"})");
}

// The whole text is compared, so this fixes the key order as well as the values: the six base
// keys, then the six derived ones. Empty unit and step lists are written as null, empty names as
// "".
TEST(FightRecords, ADerivedFightWritesItsBaseKeysFirst) {
    SArenaFightDataEx f;
    f.nRound = 2;
    EXPECT_EQ(f.ToJson(), R"({"1MR":"0","2WN":"0","3CT":"0","4CE":"","5DA":null,"6FL":null,)"
                          R"("1SA":null,"2SE":"","3ST":"0","4DT":"0","5DW":"0","6RD":"2"})");
}

// Units sent as {} must be indistinguishable from units that name a field and set it to zero, both
// in the text and in the 684 bytes of the binary form. The second half then changes single units,
// because empty ones that read a common record would leak the change into their neighbours.
TEST(FightRecords, EmptyUnitsAreReceivedUnitsThatChangeAlone) {
    SServerFightData empties;
    ASSERT_TRUE(empties.InitJson(std::string(R"({"1KY":"5","6HO":[{},{}],"7MR":[{}]})")));
    SServerFightData zeros;
    ASSERT_TRUE(zeros.InitJson(std::string(R"({"1KY":"5","6HO":[{"2ID":0},{"4HP":0}],"7MR":[{"1OD":"0"}]})")));
    EXPECT_EQ(empties.ToJson(), zeros.ToJson());
    std::vector<uint8_t> shared(684), owned(684);
    NativeCursor a(shared.data(), shared.size());
    NativeCursor b(owned.data(), owned.size());
    ASSERT_TRUE(empties.Write(a));
    ASSERT_TRUE(zeros.Write(b));
    EXPECT_EQ(shared, owned);

    // After these writes, vHero[1] must still show zero hit points, and vMonster[0] must gain only
    // the one skill id.
    empties.vHero[0]->nHP = 300;
    empties.vMonster[0]->lstSkillID[1] = 9;
    EXPECT_EQ(empties.vHero[0]->nHP, 300);
    EXPECT_EQ(empties.vHero[1]->nHP, 0);
    EXPECT_EQ(empties.vMonster[0]->nHP, 0);
    EXPECT_EQ(empties.vMonster[0]->lstSkillID[1], 9);
    // Read through const access, so that looking at the unit does not itself take the path used
    // for changing it.
    EXPECT_EQ(std::as_const(empties).vHero[1]->lstSkillID[1], 0);
}

TEST(FightRecords, SetServerDataTakesTheOtherLineUp) {
    SFightMonsterID from;
    from.nElementID = 1;
    from.nMapID = 2;
    from.nHardLv = 3;
    from.nNpcID = 4;
    from.nFightType = 5;
    // The first monster is given no id here and is still copied, as the size of two shows.
    from.lstMonster = {SMonsterInfo{}, SMonsterInfo{}};
    from.lstMonster[1].nOnlyID = 8;
    SFightMonsterID to;
    // The target starts with more monsters than the source has; ending with two proves that the
    // list is replaced, not overwritten entry by entry.
    to.lstMonster.resize(5);
    to.SetServerData(from);
    EXPECT_EQ(to.nElementID, 1);
    EXPECT_EQ(to.nFightType, 5);
    ASSERT_EQ(to.lstMonster.size(), 2u);
    EXPECT_EQ(to.lstMonster[1].nOnlyID, 8);
    // Passing a record to itself must keep its monsters. Clearing the target before copying would
    // empty the source as well.
    to.SetServerData(to);
    EXPECT_EQ(to.lstMonster.size(), 2u);
}

// The sizes build on each other: a step of 123 bytes holds five results of 18, and an arena fight
// holds one hundred steps. Changing the size of a result or step therefore moves the totals of the
// records that contain it.
TEST(FightRecords, BinaryFormsMatchTheirOffsetTables) {
    test::CheckRecordLayout(test::FightResultTable(), 18);
    test::CheckRecordLayout(test::FightDetailTable(), 123);
    test::CheckRecordLayout(test::ArenaFightDataTable(), 15621);
    test::CheckRecordLayout(test::ArenaFightDataExTable(), 18952);
    test::CheckRecordLayout(test::ServerFightCharTable(), 64);
    test::CheckRecordLayout(test::ServerFightHeadTable<SServerFightData>(), 684);
    test::CheckRecordLayout(test::ServerFightNoJsonTable(), 37584);

    using S = SServerFightHeroData;
    // The offsets run without gaps: eight bytes for the id, then four fields of four bytes, the
    // last at 20, which ends at 24.
    test::BinSlots<S> hero;
    hero += test::At(0, &S::lOnlyID);
    hero += test::At(8, &S::nID);
    hero += test::At(12, &S::nPosition);
    hero += test::At(16, &S::nBeginHP);
    hero += test::At(20, &S::nEndHP);
    test::CheckRecordLayout(hero, 24);
}

TEST(FightRecords, TheReservedStepBytesAreIgnored) {
    // Only the lowest byte of a number is set, so nFightTime reads 7 only if the low byte comes
    // first. Byte 119 starts the last field, which takes the step up to its 123 bytes.
    std::vector<uint8_t> zeros(123, 0);
    zeros[0] = 7;    // nFightTime
    zeros[11] = 1;   // bNeedDoubleHit
    zeros[119] = 9;  // nAttackHP
    std::vector<uint8_t> marked = zeros;
    // The three bytes before the flag at 11 are filled with 0xFF in one copy only. Both copies
    // must decode alike and write back the same bytes as the unmarked one, so the marks are not
    // carried through a round trip.
    marked[8] = marked[9] = marked[10] = 0xFF;
    SArenaFightDetail a, b;
    NativeCursor ca(zeros.data(), zeros.size()), cb(marked.data(), marked.size());
    ASSERT_TRUE(a.Init(ca));
    ASSERT_TRUE(b.Init(cb));
    std::vector<uint8_t> wa(123), wb(123);
    NativeCursor oa(wa.data(), wa.size()), ob(wb.data(), wb.size());
    ASSERT_TRUE(a.Write(oa));
    ASSERT_TRUE(b.Write(ob));
    EXPECT_EQ(wa, wb);
    EXPECT_EQ(wa, zeros);
    EXPECT_EQ(b.nFightTime, 7);
    EXPECT_TRUE(b.bNeedDoubleHit);
    EXPECT_FALSE(b.bNeedStrike);
    EXPECT_EQ(b.nAttackHP, 9);
    // Five results exist although their bytes are all zero, as the binary form has no way here to
    // leave one out.
    EXPECT_EQ(b.sResult.size(), 5u);
    EXPECT_FALSE(b.sHeroCDTime.has_value()) << "the binary form does not carry the per-position arrays";
}

// Even all-zero input yields five filled unit slots and one hundred steps. Code that handles both
// forms cannot take a filled slot as a sign that a unit was really sent.
TEST(FightRecords, BinaryFightsAlwaysHoldTheirFixedCounts) {
    std::vector<uint8_t> bytes(15621, 0);
    auto fight = std::make_unique<SArenaFightData>();
    NativeCursor c(bytes.data(), bytes.size());
    ASSERT_TRUE(fight->Init(c));
    EXPECT_EQ(fight->sDstData.size(), 5u);
    for (const auto& slot : fight->sDstData) EXPECT_TRUE(slot.has_value());
    EXPECT_EQ(fight->sFightDetail.size(), 100u);
    // One byte less than the full record must make Init fail. The fight is reused from the
    // successful call, and nothing is checked about its contents after the failure.
    NativeCursor shortCursor(bytes.data(), bytes.size() - 1);
    EXPECT_FALSE(fight->Init(shortCursor));
}

}  // namespace
}  // namespace tolvane
