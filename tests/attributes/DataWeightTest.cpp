/*
 * Checks the arithmetic and the byte layout of the small value types under the fighting sets:
 * layered int, float and bool stores, Element and SingleUnion. A store keeps its layers and a
 * final side by side, and the final is only as fresh as the last call that computed it. The tests
 * therefore often plant a stale final, run an operator or a getter, and compare the layers and the
 * final separately. Stream tests write a value, rewind and read it into a new object.
 */
#include "attributes/DataWeight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tolvane::DataWeight {
namespace {

// The arguments follow the order in which the layers are stored and read. final can be set apart
// from them, so a test can plant a value that doesn't match the layers.
SStoreIntData Layers(int32_t b, int32_t i, int32_t st, int32_t sk, int32_t o, int32_t a, int32_t final = 0) {
    SStoreIntData s;
    s.nbase = b;
    s.item_extra = i;
    s.status_extra = st;
    s.skill_extra = sk;
    s.other_extra = o;
    s.auras_extra = a;
    s.final = final;
    return s;
}

// Leaves final out on purpose, so each test has to state what it expects of it.
std::vector<int32_t> LayersOf(const SStoreIntData& s) {
    return {s.nbase, s.item_extra, s.status_extra, s.skill_extra, s.other_extra, s.auras_extra};
}

TEST(SStoreIntData, ScalingTruncatesEachLayerTowardZero) {
    const SStoreIntData s = Layers(7, -7, 3, 1, 1, 1, 999);
    const SStoreIntData half = s * 0.5f;
    // 3.5 becomes 3 and -3.5 becomes -3, so rounding goes toward zero on both sides. The final is
    // the sum of the cut layers, 3 - 3 + 1 = 1, not half of the old sum.
    EXPECT_EQ(LayersOf(half), (std::vector<int32_t>{3, -3, 1, 0, 0, 0}));
    EXPECT_EQ(half.final, 1);

    const SStoreIntData same = s * 1.0f;
    EXPECT_EQ(LayersOf(same), LayersOf(s));
    EXPECT_EQ(same.final, 6);  // recomputed, not the stale 999

    // Products beyond int32 saturate, NaN gives 0.
    const SStoreIntData big = Layers(2000000000, -2000000000, 1, 0, 0, 0) * 2.0f;
    EXPECT_EQ(big.nbase, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(big.item_extra, std::numeric_limits<int32_t>::min());
    EXPECT_EQ((s * std::nanf("")).nbase, 0);
}

TEST(SStoreIntData, SumsWrapAndGetFinalValStoresTheFreshSum) {
    SStoreIntData s = Layers(std::numeric_limits<int32_t>::max(), 1, 0, 0, 0, 0, 5);
    // Sums wrap where scaling clamps: the maximum plus 1 becomes the minimum. The stored 5 is
    // replaced by the result as well.
    EXPECT_EQ(s.GetFinalVal(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s.final, std::numeric_limits<int32_t>::min());

    const SStoreIntData sum = Layers(1, 2, 3, 4, 5, 6) + Layers(10, 20, 30, 40, 50, 60);
    EXPECT_EQ(LayersOf(sum), (std::vector<int32_t>{11, 22, 33, 44, 55, 66}));
    EXPECT_EQ(sum.final, 231);
}

TEST(SStoreIntData, InitReadsSevenIntsAndFailsTheCursorWhenShort) {
    std::vector<uint8_t> bytes(28);
    // Only the low byte of each four-byte group is set, which read as little-endian gives the ints
    // 1 to 7.
    for (int i = 0; i < 7; ++i) bytes[i * 4] = static_cast<uint8_t>(i + 1);
    NativeCursor p(bytes.data(), bytes.size());
    SStoreIntData s;
    s.Init(p);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(LayersOf(s), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // The final is taken from the data as 7. Summing the layers would have given 21.
    EXPECT_EQ(s.final, 7);

    // One byte short of 28, so the seventh int can't be read: the cursor is marked as failed and
    // final becomes 0 instead of keeping 7.
    NativeCursor shortCursor(bytes.data(), 27);
    s.Init(shortCursor);
    EXPECT_FALSE(shortCursor.ok);
    EXPECT_EQ(s.final, 0);
}

TEST(SSignedStoreData, WriteReadKeepsSixLayersAndLeavesFinal) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    SSignedStoreData s(Layers(1, -2, 3, -4, 5, -6, 77));
    s.Write(sw);
    EXPECT_EQ(stream.Length(), 24);  // final is not written
    sw.Seek(0);
    // The unsigned store reads what the signed one wrote, so the two share one layout of six ints.
    SUnsignedStoreData back;
    back.Read(sw);
    EXPECT_EQ(LayersOf(back), LayersOf(s));
    EXPECT_EQ(back.final, 0);
    back.UpdateFinal();
    // The sum is 1 - 2 + 3 - 4 + 5 - 6 = -3; the 77 of the source was never carried over.
    EXPECT_EQ(back.final, -3);
}

TEST(SStoreFloatData, SumsInFieldOrderInSinglePrecision) {
    SStoreFloatData f;
    f.fBase = 1e8f;
    f.fItem_Extra = 1.0f;  // lost against 1e8 in single precision
    f.fStatus_Extra = -1e8f;
    f.fSkill_Extra = 1.0f;
    // The order and the precision both matter: summing in double would keep the lost 1 and give 2.
    EXPECT_EQ(f.GetFinalVal(), 1.0f);  // ((1e8 + 1) - 1e8) + 1 in floats

    const SStoreFloatData half = f * 0.5f;
    EXPECT_EQ(half.fBase, 5e7f);
    EXPECT_EQ(half.fSkill_Extra, 0.5f);

    MemoryStream stream;
    StreamWrapper sw(&stream);
    f.Write(sw);
    f.WriteStoreFloatData(sw);
    // The two calls together leave 24 bytes, which is one set of six floats and not two.
    EXPECT_EQ(stream.Length(), 24);
    sw.Seek(0);
    SStoreFloatData back;
    back.Read(sw);
    EXPECT_EQ(back.fStatus_Extra, -1e8f);
    EXPECT_EQ(back.fFinal, 0.0f);
}

TEST(SBoolStoreData, FinalIsTheOrOfTheLayers) {
    SBoolStoreData a;
    EXPECT_FALSE(a.GetFinalVal());
    a.skill_extra = true;
    EXPECT_TRUE(a.GetFinalVal());

    SBoolStoreData b;
    b.bbase = true;
    const SBoolStoreData sum = a + b;
    EXPECT_TRUE(sum.bbase);
    EXPECT_TRUE(sum.skill_extra);
    EXPECT_FALSE(sum.item_extra);
    EXPECT_TRUE(sum.bfinal);

    // Six layers and then the final, one byte each. The 2 in fourth place must read as true, so a
    // reader can't test for 1 alone.
    std::vector<uint8_t> bytes = {0, 0, 0, 2, 0, 0, 1};
    NativeCursor p(bytes.data(), bytes.size());
    SBoolStoreData read;
    read.Init(p);
    EXPECT_TRUE(read.skill_extra);
    EXPECT_TRUE(read.bfinal);
    EXPECT_FALSE(read.bbase);

    MemoryStream stream;
    StreamWrapper sw(&stream);
    sum.Write(sw);
    // The final is left out here too, and each flag is written as exactly 0 or 1.
    EXPECT_EQ(stream.ToArray(), (std::vector<uint8_t>{1, 0, 0, 1, 0, 0}));
}

TEST(Element, FinalsLimitAtZeroOnlyWhereSaid) {
    Element e;
    e.item_stAtt = -10;
    e.auras_stAtt = 5;
    e.exec_stDef = 4;
    e.UpdateFinal_Att();
    // The layers sum to -10 + 5 = -5. UpdateFinal_Att stores that limited to 0, while GetFinal_Att
    // returns 0 but stores the raw -5, so the field depends on which was called last.
    EXPECT_EQ(e.final_Att, 0);
    EXPECT_EQ(e.GetFinal_Att(), 0);
    EXPECT_EQ(e.final_Att, -5);
    EXPECT_EQ(e.GetFinal_Def(), 4);

    const Element half = e * 0.5f;
    EXPECT_EQ(half.item_stAtt, -5);
    // Half of 5 is cut to 2, which makes the plain sum -5 + 2 = -3.
    EXPECT_EQ(half.auras_stAtt, 2);
    EXPECT_EQ(half.final_Att, -3);  // plain sum, not limited
    EXPECT_EQ(half.final_Def, 2);

    // Clears the attack side only; the defence value of 4 must survive.
    e.ClearAtt();
    EXPECT_EQ(e.item_stAtt, 0);
    EXPECT_EQ(e.final_Att, 0);
    EXPECT_EQ(e.exec_stDef, 4);
}

TEST(SingleUnion, NarrowViewsAreTheLowBytes) {
    SingleUnion u;
    // Needed before the float setter, which fills only the low four bytes and would leave old data
    // above them.
    u.Clear();
    u.Set_fVal(1.0f);
    EXPECT_EQ(u._lVal, 1065353216);
    EXPECT_EQ(SingleUnion::FromFloat(1.5f)._lVal, 0x3FC00000);

    // A setter writes only its own bytes, as a union member store does.
    SingleUnion dirty{-1};
    dirty.Set_iVal(0);
    EXPECT_EQ(static_cast<uint64_t>(dirty._lVal), 0xFFFFFFFF00000000ull);
    // The result is 0xFF and not -1: the factory puts one byte into a zeroed value without
    // extending its sign.
    EXPECT_EQ(SingleUnion::FromSByte(-1)._lVal, 0xFF);
    EXPECT_EQ(SingleUnion::FromInt(-2)._shVal(), -2);

    // Addition works on the full 64 bits and wraps around at the maximum.
    const SingleUnion sum = SingleUnion{std::numeric_limits<int64_t>::max()} + SingleUnion{1};
    EXPECT_EQ(sum._lVal, std::numeric_limits<int64_t>::min());

    MemoryStream stream;
    StreamWrapper sw(&stream);
    SingleUnion::FromLong(0x0102030405060708).Write(sw);
    EXPECT_EQ(stream.ToArray(), (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    sw.Seek(0);
    SingleUnion back;
    back.Read(sw);
    EXPECT_EQ(back._lVal, 0x0102030405060708);
}

}  // namespace
}  // namespace tolvane::DataWeight
