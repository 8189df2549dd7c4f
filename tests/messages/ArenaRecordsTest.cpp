/*
 * Checks how the arena records are read from JSON and from their fixed-size binary form, and how
 * they are written back. Decode cases pair a text with checks on the record, while layout checks
 * compare the binary form with an offset table. Hero arrays are read through Arrays() and changed
 * through EditArrays(), and several tests make sure that a change to one unit never shows in
 * another. The line-up and opponent records are built from the hero record, so its rules for
 * missing members carry over to them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LayoutTables.h"
#include "messages/ArenaRecords.h"
#include "messages/MessagesHooks.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::ArenaHeroTable;

using test::RunDecodeCases;

// Array lengths vary here on purpose: "5AR" sends five of 36 attributes and "10ED" four values for
// an array of three. "56PD" holds a word where most keys hold numbers. Keys that end in EP mostly
// carry rates in hundredths.
constexpr const char* kFullHero =
    R"({"1HD":"101","2QY":"3","3LL":"45","4PN":"2","5AR":[0,900,2,300,40],"6SD":[7000000001,2,3,4,5],)"
    R"("7JG":"12","8HP":"880","9ET":[1,2,3],"10ED":[150,-20,7,9],"11ED":[4,5,6],"12EP":[250,0,1],)"
    R"("13ED":[7,8,9],"14EP":[100,200,300],"15EH":[10,11,12],"16EP":[5,5,5],"17EC":[13,14,15],"18EP":[1,2,3],)"
    R"("19EW":[16,17,18],"20EP":[4,5,6],"21ED":[19,20,21],"22EP":[7,8,9],"23EM":[22,23,24],"24EP":[10,11,12],)"
    R"("25ED":[25,26,27],"26EP":[13,14,15],"27CT":"1500","28SE":"1","29SW":[1,2,3,4],"30NW":"31","31SW":"32",)"
    R"("32SX":"1","33SF":[33,34,35],"34SD":"3401","35SE":[120,130,140],"36CT":[2,0,1],"37HN":["1","0","1"],)"
    R"("38DT":"1","39WD":"7001","40AE":"2","44CE":"4","45PE":"5","46PE":"46","47SM":[47,48,49],)"
    R"("48SR":[480,490,500],"49SE":[49,50,51],"50SE":[50,51,52],"51BR":[51,52,53],"52CE":[52,53,54],)"
    R"("55OD":"9007199254740993","56PD":"ignored","57ST":[570,580,590],"58ER":[1,2,3,4,5,6,7,8,9,10]})";

TEST(ArenaHeroInfo, DecodesEveryPropertyByItsRule) {
    RunDecodeCases<SArenaHeroInfo>({
        {"every key", kFullHero,
         [](const SArenaHeroInfo& h) {
             EXPECT_EQ(h.nHeroID, 101);
             EXPECT_EQ(h.nQuality, 3);
             EXPECT_EQ(h.nLevel, 45);
             EXPECT_EQ(h.nPosition, 2);
             EXPECT_EQ(h.Arrays().vAttr[1], 900);
             // Entries keep their index: [0,900,2,300,40] puts 40 at index 4, and the 31 places
             // after it stay 0.
             EXPECT_EQ(h.Arrays().vAttr[4], 40);
             EXPECT_EQ(h.Arrays().vAttr[5], 0) << "a shorter wire array leaves the rest";
             // Skill ids need 64 bits, since 7000000001 is above the 32-bit range.
             EXPECT_EQ(h.Arrays().vSkillID[0], 7000000001);
             EXPECT_EQ(h.nJiNengJiaCheng, 12);
             EXPECT_EQ(h.nHP, 880);
             EXPECT_EQ(h.Arrays().nExtraAtt, (std::array<int32_t, 3>{1, 2, 3}));
             // Rates arrive in hundredths; the fourth entry is beyond the array.
             EXPECT_EQ(h.Arrays().nExtraAttPer, (std::array<float, 3>{150 / 100.0f, -20 / 100.0f, 7 / 100.0f}));
             EXPECT_FLOAT_EQ(h.Arrays().nExtraAttPer[0], 1.5f);
             // Each rate array is divided by 100: 250 gives 2.5 here, and 5 gives 0.05 for the hit
             // rate below. Different positions are checked from one array to the next, so a
             // mixed-up array or index shows.
             EXPECT_FLOAT_EQ(h.Arrays().nExtraDefPer[0], 2.5f);
             EXPECT_FLOAT_EQ(h.Arrays().nExtraDamPer[2], 3.0f);
             EXPECT_FLOAT_EQ(h.Arrays().nExtraHitPer[1], 0.05f);
             EXPECT_FLOAT_EQ(h.Arrays().nExtraCritPer[2], 0.03f);
             EXPECT_FLOAT_EQ(h.Arrays().nExtraWardPer[0], 0.04f);
             EXPECT_FLOAT_EQ(h.Arrays().nExtraDeepenPer[1], 0.08f);
             EXPECT_FLOAT_EQ(h.Arrays().nExtraMissPer[2], 0.12f);
             EXPECT_FLOAT_EQ(h.Arrays().nExtraCritDefPer[0], 0.13f);
             EXPECT_FLOAT_EQ(h.Arrays().nSkillDamRate[0], 1.2f);
             EXPECT_FLOAT_EQ(h.Arrays().lstSkillLvUpStarDamPer[2], 5.0f);
             // The plain value arrays are not scaled: 27 stays 27, next to rates that are.
             EXPECT_EQ(h.Arrays().nExtraCritDef[2], 27);
             EXPECT_EQ(h.nCDTime, 1500);
             EXPECT_TRUE(h.bStrike);
             EXPECT_EQ(h.Arrays().lstSkillXiuWei, (std::array<int32_t, 4>{1, 2, 3, 4}));
             EXPECT_EQ(h.nNeiGongXiuWei, 31);
             EXPECT_EQ(h.nShenFaXiuWei, 32);
             EXPECT_EQ(h.nSkillIndex, 1);
             EXPECT_EQ(h.Arrays().lstSkillGongFa[2], 35);
             EXPECT_EQ(h.nSkillIconID, 3401);
             EXPECT_EQ(h.Arrays().nCount, (std::array<int32_t, 3>{2, 0, 1}));
             // The flags come as quoted "1" and "0" inside an array and are converted one by one.
             EXPECT_EQ(h.Arrays().bHaveSkillWeapon, (std::array<bool, 3>{true, false, true}));
             EXPECT_TRUE(h.bDoubleHit);
             EXPECT_EQ(h.nWeaponID, 7001);
             EXPECT_EQ(h.nAttackSkillType, 2);
             EXPECT_EQ(h.nCurAttackType, 4);
             EXPECT_EQ(h.nPreAttackType, 5);
             EXPECT_EQ(h.nPreAttackAddValue, 46);
             EXPECT_EQ(h.Arrays().lstSkillLvUpStarAddDam[0], 47);
             // Despite their names, lstSpeAttrRate and lstBeAttackedAddDamPer hold whole numbers
             // as received: 51 and 52, not 0.51 and 0.52.
             EXPECT_EQ(h.Arrays().lstSpeAttrRate[2], 51);
             EXPECT_EQ(h.Arrays().lstSpeAttrValue[0], 50);
             EXPECT_EQ(h.Arrays().lstBeAttackedAddDamPer[1], 52);
             EXPECT_EQ(h.Arrays().lstCurSpeAttrType[2], 54);
             // 2^53 + 1 again: a detour through a double would turn the last digit into 2.
             EXPECT_EQ(h.nOnlyID, 9007199254740993);
             EXPECT_EQ(h.Arrays().vSkillTime[1], 580);
             EXPECT_EQ(h.Arrays().vEquipSpeAttr[9], 10);
             EXPECT_EQ(h.nTempFightTime, 0) << "only the binary form fills it";
         }},
        {"a longer attribute array fills all 36 and no more",
         R"({"5AR":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40]})",
         [](const SArenaHeroInfo& h) {
             EXPECT_EQ(h.Arrays().vAttr[0], 1);
             // Forty values are sent; the 36th lands in the last place and the other four are
             // dropped without an error.
             EXPECT_EQ(h.Arrays().vAttr[35], 36);
         }},
        {"a missing hero id reads as 0, not the constructor's -1", R"({"3LL":"1"})",
         [](const SArenaHeroInfo& h) {
             // Decoding sets every member, so a missing id becomes 0. The constructor's -1 remains
             // only on a unit that was never decoded, as the line after these cases checks.
             EXPECT_EQ(h.nHeroID, 0);
             EXPECT_EQ(h.nLevel, 1);
         }},
        {"texts that are not numbers read as 0", R"({"8HP":"lots","28SE":"yes","37HN":["1","x"]})",
         [](const SArenaHeroInfo& h) {
             EXPECT_EQ(h.nHP, 0);
             EXPECT_FALSE(h.bStrike);
             // "x" reads as false, and so does the third flag, which wasn't sent.
             EXPECT_EQ(h.Arrays().bHaveSkillWeapon, (std::array<bool, 3>{true, false, false}));
         }},
    });
    EXPECT_EQ(SArenaHeroInfo{}.nHeroID, -1);
}

TEST(ArenaHeroInfo, IndexedGettersAnswerZeroOutsideTheirRange) {
    SArenaHeroInfo h;
    // Each attribute holds 100 plus its index, so place 0 holds 100 and the getter's 0 for it
    // below can't come from the data.
    for (int32_t i = 0; i < 36; ++i) h.EditArrays().vAttr[static_cast<std::size_t>(i)] = 100 + i;
    h.EditArrays().vSkillID = {10, 11, 12, 13, 14};
    EXPECT_EQ(h.GetvAttr(0), 0) << "index 0 means none";
    EXPECT_EQ(h.GetvAttr(1), 101);
    EXPECT_EQ(h.GetvAttr(35), 135);
    EXPECT_EQ(h.GetvAttr(36), 0);
    EXPECT_EQ(h.GetvAttr(-1), 0);
    // Skill indexes start at 0, unlike attribute indexes, where 0 stands for none. Both getters
    // answer 0 past the end and for negative indexes.
    EXPECT_EQ(h.GetSkillID(0), 10);
    EXPECT_EQ(h.GetSkillID(4), 14);
    EXPECT_EQ(h.GetSkillID(5), 0);
    EXPECT_EQ(h.GetSkillID(-1), 0);
}

TEST(ArenaHeroInfo, EquipmentMapHoldsOnlyAWeaponWithAModel) {
    SArenaHeroInfo h;
    h.nWeaponID = 7001;
    // This has to run before the hook is set below, as it checks the case of no lookup at all.
    EXPECT_EQ(h.GetHeroEquipResInfo().Count(), 0) << "no equipment table";
    // The hook gives three kinds of answer: a model id, 0 for a weapon that has no model, and
    // nothing for an unknown weapon. Only the first may lead to an entry.
    MessagesHooks::Get().FindEquipResID = [](int32_t id) -> std::optional<int32_t> {
        if (id == 7001) return 55;
        if (id == 7002) return 0;
        return std::nullopt;
    };
    auto parts = h.GetHeroEquipResInfo();
    ASSERT_EQ(parts.Count(), 1);
    // The map goes from equipment part to model id, so the value is 55 and not the weapon id 7001.
    EXPECT_EQ(parts.Get(eWeaponItemPart), 55);
    h.nWeaponID = 7002;  // in the table, without a model
    EXPECT_EQ(h.GetHeroEquipResInfo().Count(), 0);
    h.nWeaponID = 7003;  // not in the table
    EXPECT_EQ(h.GetHeroEquipResInfo().Count(), 0);
    h.nWeaponID = 0;
    EXPECT_EQ(h.GetHeroEquipResInfo().Count(), 0);
}

TEST(ArenaHeroInfo, BinaryFormMatchesItsOffsetTable) { test::CheckRecordLayout(ArenaHeroTable(), 657); }

TEST(ArenaHeroInfo, BinaryRatesAreRawFloatsAndZeroBytesGiveADeadUnit) {
    std::vector<uint8_t> bytes(657, 0);
    const float rate = 2.5f;
    // Byte 224 is where the first attack rate lies in the 657-byte form. The bytes are copied in
    // as a raw float, the way the binary form stores it.
    std::memcpy(bytes.data() + 224, &rate, 4);
    SArenaHeroInfo h;
    NativeCursor c(bytes.data(), bytes.size());
    ASSERT_TRUE(h.Init(c));
    // In JSON the same rate would be sent as 250; here 2.5 is stored and read as it is.
    EXPECT_EQ(h.Arrays().nExtraAttPer[0], 2.5f) << "no scaling in the binary form";
    EXPECT_EQ(h.nHeroID, 0);
    // A unit counts as dead when its nHP is 0, so a zeroed unit is dead; setting nHP to 1 below is
    // enough to change that.
    EXPECT_TRUE(h.IsDie());
    EXPECT_EQ(h.GetHeroEquipResInfo().Count(), 0);
    h.nHP = 1;
    EXPECT_FALSE(h.IsDie());
}

TEST(ArenaHeroInfo, ArraysLeftAtZeroWriteAsZerosAndANegativeZeroComesBack) {
    // Arrays sent empty, as zeros or not at all write the same text as arrays
    // set to zero by hand.
    SArenaHeroInfo sparse;
    // Three ways of sending zeros in one text: fewer values than the array holds, an empty array,
    // and arrays left out altogether.
    ASSERT_TRUE(sparse.InitJson(std::string(R"({"1HD":"3","5AR":[0,0],"9ET":[],"10ED":[0]})")));
    SArenaHeroInfo zeroed;
    zeroed.nHeroID = 3;
    zeroed.EditArrays() = SArenaHeroArrays{};
    EXPECT_EQ(sparse.ToJson(), zeroed.ToJson());

    // The binary form gives back every byte it was read from, a rate of -0.0 included.
    std::vector<uint8_t> bytes(657, 0);
    // -0.0 equals 0.0 in a comparison, but its bytes are not all zero. A shortcut that treats
    // arrays equal to zero as unset would lose the sign and change the bytes written back.
    const float negativeZero = -0.0f;
    std::memcpy(bytes.data() + 224, &negativeZero, 4);
    SArenaHeroInfo h;
    NativeCursor in(bytes.data(), bytes.size());
    ASSERT_TRUE(h.Init(in));
    // signbit is needed because EXPECT_EQ with 0.0f would pass for either zero.
    EXPECT_TRUE(std::signbit(h.Arrays().nExtraAttPer[0]));
    // Filled with 0xFF so that a byte Write skips can't pass for a zero it wrote.
    std::vector<uint8_t> out(657, 0xFF);
    NativeCursor written(out.data(), out.size());
    ASSERT_TRUE(h.Write(written));
    EXPECT_EQ(out, bytes);
}

TEST(ArenaHeroInfo, EachUnitKeepsItsOwnArrays) {
    SArenaHeroInfo a;
    a.EditArrays().vAttr[2] = 5;
    SArenaHeroInfo b = a;
    // The copy starts with a's values and then goes its own way: changing b must leave a at 5.
    b.EditArrays().vAttr[2] = 6;
    EXPECT_EQ(a.Arrays().vAttr[2], 5);
    EXPECT_EQ(b.Arrays().vAttr[2], 6);
    const SArenaHeroInfo untouched;
    EXPECT_EQ(untouched.Arrays().vAttr[2], 0) << "no unit's change reaches the zeros the others read";
    // Assigning a unit with untouched arrays must also clear the values a had, not keep them.
    a = untouched;
    EXPECT_EQ(a.Arrays().vAttr[2], 0);

    // A unit decoded after one with values, or after one that failed midway, reads none of them.
    SArenaHeroInfo first;
    ASSERT_TRUE(first.InitJson(std::string(R"({"5AR":[4,5],"6SD":[9]})")));
    SArenaHeroInfo failed;
    // The attribute 7 is read before the {} in a number array fails the decode. That leaves a
    // half-filled unit behind, and the next one must not pick up its 7.
    EXPECT_FALSE(failed.InitJson(std::string(R"({"5AR":[7,{}]})")));
    SArenaHeroInfo next;
    ASSERT_TRUE(next.InitJson(std::string(R"({"1HD":"1","5AR":[],"6SD":[0]})")));
    EXPECT_EQ(first.Arrays().vAttr[1], 5);
    // Compared with a newly made set of arrays, so a leftover in any place is caught, not just in
    // the first two.
    EXPECT_EQ(next.Arrays().vAttr, SArenaHeroArrays{}.vAttr);
    EXPECT_EQ(next.Arrays().vSkillID, SArenaHeroArrays{}.vSkillID);
}

TEST(ArenaHeroInfo, ShortBinaryInputFails) {
    // One byte less than the 657 a unit needs. Init must report failure and not accept a partial
    // unit.
    std::vector<uint8_t> bytes(656, 1);
    SArenaHeroInfo h;
    NativeCursor c(bytes.data(), bytes.size());
    EXPECT_FALSE(h.Init(c));
}

TEST(ArenaHeros, LineUpsKeepTheirSlots) {
    RunDecodeCases<SArenaHeros>({
        {"no line-up: five empty slots", R"({})",
         [](const SArenaHeros& s) {
             // With no "1HA" the record still offers five slots, all empty, so code that walks
             // five places finds them.
             ASSERT_EQ(s.sHeroData.size(), 5u);
             for (const auto& slot : s.sHeroData) EXPECT_FALSE(slot.has_value());
         }},
        {"the received array whatever its length, null slots kept empty",
         R"({"1HA":[{"1HD":"1"},null,{"1HD":"3"},{"1HD":"4"},{"1HD":"5"},{"1HD":"6"}]})",
         [](const SArenaHeros& s) {
             // Once the array is sent, its own length counts: six entries give six slots. A null
             // keeps its place, so the heroes after it don't move up.
             ASSERT_EQ(s.sHeroData.size(), 6u);
             EXPECT_EQ(s.sHeroData[0]->nHeroID, 1);
             EXPECT_FALSE(s.sHeroData[1].has_value());
             EXPECT_EQ(s.sHeroData[5]->nHeroID, 6);
         }},
    });
    RunDecodeCases<SCartHeros>({
        {"cart guards", R"({"1HA":[{"8HP":"0"}]})",
         [](const SCartHeros& s) {
             // The same rule holds for cart guards: one unit sent gives one slot, not five.
             ASSERT_EQ(s.sHeroData.size(), 1u);
             EXPECT_TRUE(s.sHeroData[0]->IsDie());
             EXPECT_EQ(s.sHeroData[0]->nHeroID, 0);
         }},
    });
}

TEST(ArenaHeros, EmptyUnitsAreReceivedUnitsThatChangeAlone) {
    // Each {} is a unit as received with no members (its fields 0, not the
    // unmade unit's hero -1), the same as one whose members are all zero.
    SArenaHeros empties;
    ASSERT_TRUE(empties.InitJson(std::string(R"({"1HA":[{},{},{}]})")));
    SArenaHeros zeros;
    ASSERT_TRUE(zeros.InitJson(std::string(R"({"1HA":[{"1HD":"0"},{"8HP":"0"},{"4PN":"0"}]})")));
    ASSERT_EQ(empties.sHeroData.size(), 3u);
    // as_const makes the loop read through the const access, so looking at a unit can't count as
    // changing it.
    for (const auto& slot : std::as_const(empties).sHeroData) {
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->nHeroID, 0);
        EXPECT_TRUE(slot->IsDie());
    }
    EXPECT_EQ(empties.ToJson(), zeros.ToJson());

    // A change to one unit is seen by no other unit, no copy, and no later message.
    SArenaHeros copy = empties;
    // Units are changed through ->, * and value() in turn, since each of these must give the slot
    // a unit of its own before it is written to.
    empties.sHeroData[0]->nHP = 90;
    (*empties.sHeroData[1]).EditArrays().vAttr[3] = 7;
    copy.sHeroData[2].value().nLevel = 12;
    EXPECT_EQ(empties.sHeroData[0]->nHP, 90);
    EXPECT_EQ(empties.sHeroData[1]->Arrays().vAttr[3], 7);
    EXPECT_EQ(empties.sHeroData[1]->nHP, 0);
    EXPECT_EQ(empties.sHeroData[2]->nLevel, 0);
    EXPECT_EQ(copy.sHeroData[0]->nHP, 0);
    EXPECT_EQ(copy.sHeroData[1]->Arrays().vAttr[3], 0);
    EXPECT_EQ(copy.sHeroData[2]->nLevel, 12);
    // Decoded after the changes above: a new {} must again be all zeros and not show the 90 or the
    // 7.
    SArenaHeros later;
    ASSERT_TRUE(later.InitJson(std::string(R"({"1HA":[{}]})")));
    EXPECT_EQ(std::as_const(later).sHeroData[0]->nHP, 0);
    EXPECT_EQ(std::as_const(later).sHeroData[0]->Arrays().vAttr[3], 0);
    SArenaHeros oneZero;
    ASSERT_TRUE(oneZero.InitJson(std::string(R"({"1HA":[{"1HD":"0"}]})")));
    EXPECT_EQ(later.ToJson(), oneZero.ToJson());
}

TEST(ArenaHeros, BinaryFormIsFiveUnits) {
    // Five units of 657 bytes make 3285. The binary form has a fixed size, while the JSON form
    // takes whatever number of slots is sent.
    test::CheckRecordLayout(test::HeroSlotsTable(0, &SArenaHeros::sHeroData), 3285);
    test::CheckRecordLayout(test::HeroSlotsTable(0, &SCartHeros::sHeroData), 3285);
}

TEST(ArenaDataServer, DecodesHeadLineUpAndFlag) {
    RunDecodeCases<SArenaDataServer>({
        {"whole opponent",
         R"({"1DE":{"1RG":"12","2DD":"900000000001","3CE":"侠客","4LL":"60"},"2HS":{"1HA":[{"1HD":"7"}]},"3MR":"1"})",
         [](const SArenaDataServer& s) {
             // The head, the line-up and the flag come from separate keys: "1DE", "2HS" and "3MR".
             EXPECT_EQ(s.sDataBase.nRanking, 12);
             EXPECT_EQ(s.sDataBase.nDBID, 900000000001);
             EXPECT_EQ(s.sDataBase.szCharName, "侠客");
             EXPECT_EQ(s.sDataBase.nLevel, 60);
             ASSERT_EQ(s.sHeros.sHeroData.size(), 1u);
             EXPECT_EQ(s.sHeros.sHeroData[0]->nHeroID, 7);
             EXPECT_TRUE(s.bMonster);
         }},
        {"missing parts are empty ones", R"({"3MR":"0"})",
         [](const SArenaDataServer& s) {
             EXPECT_EQ(s.sDataBase.nRanking, 0);
             EXPECT_EQ(s.sDataBase.szCharName, "");
             // A missing line-up behaves like one without "1HA": five empty slots, not an empty
             // list.
             EXPECT_EQ(s.sHeros.sHeroData.size(), 5u);
             EXPECT_FALSE(s.bMonster);
         }},
    });
}

}  // namespace
}  // namespace tolvane
