/*
 * Checks how a skill record derives its answers from stored values: the big level from the level,
 * a secret id cut to 16 bits, a skill id that depends on the custom flag, and trick slots made on
 * demand. Records are filled through setters, a server message or a byte stream, then read back
 * through getters or raw fields. The stream test feeds the record's own output to the current
 * reader and hand-built bytes to the older ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "character/CCharSkill.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"

namespace tolvane::test {
namespace {

std::vector<uint8_t> Written(const CCharSkill& skill) {
    MemoryStream memory;
    StreamWrapper out(&memory);
    skill.Write(out);
    return memory.ToArray();
}

TEST(SkillRecordTest, BigLevelGroupsTensAndLevelZeroIsOne) {
    // Levels group by tens, rounding up: 10 is still group 1, 11 starts group 2 and 200 gives 20.
    // Rounding up alone would put level 0 in group 0, so it is a case of its own.
    const std::vector<std::pair<uint16_t, int16_t>> cases = {{0, 1},  {1, 1},  {10, 1},  {11, 2},
                                                             {20, 2}, {21, 3}, {200, 20}};
    for (const auto& [level, big] : cases) {
        CCharSkill skill;
        skill.SetSkillLv(level);
        EXPECT_EQ(skill.GetSkillBigLv(), big) << level;
    }
}

TEST(SkillRecordTest, SecretIdKeepsSixteenBits) {
    CCharSkill skill;
    // The low 16 bits survive: 70000 - 65536 = 4464.
    skill.SetSecretID(70000);
    EXPECT_EQ(skill.GetSecretID(), 4464);
}

TEST(SkillRecordTest, CustomSkillIsKnownByItsOnlyIdAlsoInACopy) {
    // This id needs more than 32 bits. Cut to 32 it would read as 3, so the checks catch narrowing
    // in GetSkillID or InitData.
    const int64_t onlyID = (int64_t{1} << 40) + 3;
    CCharSkill skill;
    skill.SetSkillID(12);
    skill.bCustomSkill = true;
    skill.n64SkillOnlyID = onlyID;
    skill.SetSkillLv(14);
    skill.SetTrickData(9, 501, 2);
    EXPECT_EQ(skill.GetSkillID(), onlyID);

    CCharSkill copy;
    copy.InitData(&skill);
    EXPECT_EQ(copy.GetSkillID(), onlyID);
    EXPECT_EQ(copy.sSkillID.GetData(), 12) << "the stored table id is copied, not GetSkillID";
    EXPECT_EQ(copy.GetSkillLv(), 14);
    EXPECT_EQ(copy.GetTrickID(9), 501);
    EXPECT_EQ(copy.GetTrickLv(9), 2);

    // Both ids stay stored and the flag picks one at the time of the call, so clearing it brings
    // back 12.
    copy.bCustomSkill = false;
    EXPECT_EQ(copy.GetSkillID(), 12);
}

TEST(SkillRecordTest, TrickSlotsOutsideZeroToNineAreNone) {
    CCharSkill skill;
    EXPECT_EQ(skill.GetTrickData(10), nullptr);
    EXPECT_EQ(skill.GetTrickData(-1), nullptr);
    EXPECT_EQ(skill.GetTrickID(10), 0);
    skill.SetTrickData(10, 5, 5);
    skill.SetTrickData(-1, nullptr);
    ASSERT_NE(skill.GetTrickData(0), nullptr) << "a slot is made on first access";
    EXPECT_EQ(skill.GetTrickData(0)->GetTrickID(), 0);
    CSkillTrick trick;
    trick.SetTrickID(8);
    trick.SetTrickLv(3);
    skill.SetTrickData(4, &trick);
    EXPECT_EQ(skill.GetTrickLv(4), 3);
}

TEST(SkillRecordTest, ServerDataFillsEveryFieldAndTheTenTricks) {
    S_CharSkill wire;
    wire.nSkillID = 301;
    wire.nSkillLv = 25;
    wire.nSkillMaxLv = 40;
    wire.nSkillStar = 2;
    wire.nSecretID = 70001;
    for (size_t i = 0; i < 10; ++i) wire.vTrickData[i].nTrickID = static_cast<int32_t>(i + 1);
    CCharSkill skill;
    skill.SetServerData(&wire);
    EXPECT_EQ(skill.GetSkillID(), 301);
    EXPECT_EQ(skill.GetSkillLv(), 25);
    EXPECT_EQ(skill.GetSkillMaxLv(), 40);
    EXPECT_EQ(skill.GetSkillStar(), 2);
    EXPECT_EQ(skill.GetSecretID(), 4465);
    EXPECT_EQ(skill.GetTrickID(9), 10);
    skill.SetServerData(nullptr);
    EXPECT_EQ(skill.GetSkillLv(), 25);
}

TEST(SkillRecordTest, StreamFormsRoundTripAndOlderFormsRead) {
    CCharSkill skill;
    skill.SetSkillID(301);
    skill.SetSkillLv(25);
    auto bytes = Written(skill);
    CCharSkill back;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(back.Read3(in));
    EXPECT_EQ(back.sSkillID.GetData(), 301);
    EXPECT_EQ(back.GetSkillLv(), 25);
    // Read3 must take exactly the bytes Write made, or whatever follows the record in a stream
    // would be read out of step.
    EXPECT_EQ(in.GetRest(), 0);

    // Low byte first, 0x012D is 301 and 0x19 is 25. The level sits at offset 8 here; the oldest
    // form below packs both values into four bytes.
    std::vector<uint8_t> v2 = {0x2D, 0x01, 0, 0, 0, 0, 0, 0, 0x19, 0, 0, 0, 0, 0, 0, 0};
    CCharSkill two;
    StreamWrapper in2{std::span<uint8_t>(v2)};
    ASSERT_TRUE(two.Read2(in2));
    EXPECT_EQ(two.sSkillID.GetData(), 301);
    EXPECT_EQ(two.GetSkillLv(), 25);

    std::vector<uint8_t> v1 = {0x2D, 0x01, 0x19, 0x00};
    CCharSkill one;
    StreamWrapper in1{std::span<uint8_t>(v1)};
    ASSERT_TRUE(one.Read1(in1));
    EXPECT_EQ(one.sSkillID.GetData(), 301);
    EXPECT_EQ(one.GetSkillLv(), 25);

    // The second byte of the level is missing.
    std::vector<uint8_t> cut = {0x2D, 0x01, 0x19};
    StreamWrapper inCut{std::span<uint8_t>(cut)};
    EXPECT_FALSE(CCharSkill{}.Read1(inCut)) << "a form cut short fails";
}

}  // namespace
}  // namespace tolvane::test
