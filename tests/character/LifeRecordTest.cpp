/*
 * Checks small character records against fixed defaults, byte layouts and copies. One helper
 * serialises a record into memory and another builds the expected bytes, so a layout check is a
 * comparison of two byte vectors. The tests create their own records and share no state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "character/CharRecords.h"
#include "character/LifeRecords.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

// The requires check is made at compile time on a const record, so a type without a const-callable
// WriteData falls through to Write. The branch not taken is not instantiated, which lets a type
// have just one of the two methods.
template <class R>
std::vector<uint8_t> Bytes(const R& record) {
    MemoryStream memory;
    StreamWrapper out(&memory);
    if constexpr (requires { record.WriteData(out); }) record.WriteData(out);
    else record.Write(out);
    return memory.ToArray();
}

// Eight bytes per value, low byte first: 300 is 0x12C and gives 2C 01 followed by six zeros.
std::vector<uint8_t> Longs(std::initializer_list<int64_t> values) {
    std::vector<uint8_t> out;
    for (int64_t v : values)
        for (int b = 0; b < 8; ++b) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * b)));
    return out;
}

TEST(LifeRecordTest, ClearZeroesTheLevelThatInitSetsToOne) {
    CFishDataInfo fish;
    CCollectDataInfo collect;
    CBookDataInfo book;
    CBookExpInfo bookExp;
    CZuiJiuDataInfo drink;
    // A constructed record already stands at 1 without a call to Init, so Clear does not bring
    // back the fresh state.
    EXPECT_EQ(fish.GetLevel(), 1);
    EXPECT_EQ(collect.GetLevel(), 1);
    EXPECT_EQ(book.GetItemID(), 1);
    EXPECT_EQ(bookExp.GetLevel(), 1);
    EXPECT_EQ(drink.GetLevel(), 1);
    fish.Clear();
    collect.Clear();
    book.Clear();
    bookExp.Clear();
    drink.Clear();
    EXPECT_EQ(fish.GetLevel(), 0);
    EXPECT_EQ(collect.GetLevel(), 0);
    EXPECT_EQ(book.GetItemID(), 0);
    EXPECT_EQ(bookExp.GetLevel(), 0);
    EXPECT_EQ(drink.GetLevel(), 0);
    fish.Init();
    drink.Init();
    EXPECT_EQ(fish.GetLevel(), 1);
    EXPECT_EQ(drink.GetLevel(), 1);
}

TEST(LifeRecordTest, MissingServerRecordOrOtherChangesNothing) {
    CFishDataInfo fish;
    fish.SetData(4, 50, 2);
    fish.SetServerData(nullptr);
    fish.InitData(nullptr);
    EXPECT_EQ(fish.GetLevel(), 4);
    EXPECT_EQ(fish.GetExp(), 50);
    S_FishDataInfo wire;
    wire.nLevel = 7;
    wire.nExp = 8;
    wire.nCount = 9;
    // A real record through the same setter replaces the count of 2 with 9, so the unchanged
    // values above come from the null check and not from an idle setter.
    fish.SetServerData(&wire);
    EXPECT_EQ(fish.GetCount(), 9);
}

TEST(LifeRecordTest, BinaryFormsAreByteExact) {
    CFishDataInfo fish;
    fish.SetData(3, 120, 7);
    EXPECT_EQ(Bytes(fish), Longs({3, 120, 7}));

    CBookExpInfo bookExp;
    bookExp.SetData(5, 60, 2);  // level, experience, type
    EXPECT_EQ(Bytes(bookExp), Longs({2, 5, 60})) << "the type is written first";

    CTaskInfo task;
    task.nTaskType = 3;
    task.nTaskID = 900;
    EXPECT_EQ(Bytes(task), (std::vector<uint8_t>{3, 0, 0, 0})) << "the task type alone";

    CNpcVisitItem visit;
    // The two low bytes differ, so a swapped byte order would show. The flag follows as one byte,
    // without padding.
    visit.m_nVisitItemID = 0x0102;
    visit.m_bItemActive = true;
    EXPECT_EQ(Bytes(visit), (std::vector<uint8_t>{2, 1, 0, 0, 1}));

    CCollectMat mat;
    mat.SetData(6, 2, 1700000000, 1.5f, -2.0f);
    auto expect = Longs({6, 2, 1700000000});
    // 1.5f is 0x3FC00000 and -2.0f is 0xC0000000, each written low byte first.
    for (uint8_t b : {0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0}) expect.push_back(b);
    EXPECT_EQ(Bytes(mat), expect);

    CMainRoleStatusInfo status;
    status.SetStatusID(41);
    status.SetActualTime(300);
    // This time needs more than 32 bits, so a narrowed field would fail the comparison.
    status.SetTime(1'700'000'000'123);
    EXPECT_EQ(Bytes(status), Longs({41, 300, 1'700'000'000'123}));
    auto statusBytes = Bytes(status);
    // The span does not own its bytes, so the vector must outlive the stream.
    StreamWrapper in{std::span<uint8_t>(statusBytes)};
    CMainRoleStatusInfo back;
    ASSERT_TRUE(back.ReadData(in));
    EXPECT_EQ(back.GetTime(), 1'700'000'000'123);
    CMainRoleStatusInfo copy;
    copy.InitData(&back);
    EXPECT_EQ(copy.GetActualTime(), 300);

    CTreasureBox box;
    box.m_nItemID = 1;
    box.m_nTreasureID = 5;
    EXPECT_EQ(Bytes(box).size(), 20u);
}

TEST(LifeRecordTest, BinaryFormsReadBackAndACutReadFailsWithALog) {
    CZuiJiuDataInfo drink;
    drink.SetLevel(4);
    drink.SetExp(40);
    drink.SetZuiJiuValue(77);
    drink.SetBuffID(12);
    auto bytes = Bytes(drink);
    CZuiJiuDataInfo back;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(back.ReadData(in));
    EXPECT_EQ(back.GetValue(), 77);
    EXPECT_EQ(back.GetBuffID(), 12);

    // Dropping three bytes from the end makes the stream run out before the record is complete.
    bytes.resize(bytes.size() - 3);
    CapturedLog log;
    CZuiJiuDataInfo cut;
    StreamWrapper inCut{std::span<uint8_t>(bytes)};
    EXPECT_FALSE(cut.ReadData(inCut));
    EXPECT_TRUE(log.Contains("CZuiJiuDataInfo.ReadData: the data ends inside the record"));
}

TEST(LifeRecordTest, SecretActivationKeepsItsFlagAsZeroOrOne) {
    CSecretActiveInfo info;
    EXPECT_FALSE(info.GetActive());
    info.SetActive(true);
    EXPECT_TRUE(info.GetActive());
    EXPECT_EQ(info.strActive.GetData(), 1);
    info.strActive.SetData(5);
    EXPECT_TRUE(info.GetActive()) << "any non-zero value reads as true";
    S_SecretActiveInfo wire;
    wire.nSecretID = 8;
    wire.bActive = true;
    wire.lSkillOnlyID = int64_t{1} << 41;
    CSecretActiveInfo other;
    other.SetServerData(&wire);
    info.InitData(&other);
    EXPECT_EQ(info.GetSkilOnlyID(), int64_t{1} << 41);
    EXPECT_EQ(info.strActive.GetData(), 1);
}

TEST(LifeRecordTest, EnterBuildCopyIsIndependent) {
    CEnterBuildInfo source;
    source.SetEnterID(4);
    source.lstEnterData = {1, 2};
    CEnterBuildInfo copy;
    // Three old entries meet two new ones: appending would leave five, and overwriting in place
    // would leave a trailing 9.
    copy.lstEnterData = {9, 9, 9};
    copy.InitData(&source);
    EXPECT_EQ(copy.lstEnterData, (std::vector<int32_t>{1, 2})) << "the list is replaced";
    copy.SetEnterID(8);
    copy.lstEnterData.push_back(3);
    EXPECT_EQ(source.GetEnterID(), 4);
    EXPECT_EQ(source.lstEnterData.size(), 2u);
}

}  // namespace
}  // namespace tolvane::test
