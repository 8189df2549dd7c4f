/*
 * Exercises the character attribute record: what it holds when new, cleared, filled by id or from
 * server slots, and saved in one of its stored forms. Most tests fill a CCharAttr, turn it into
 * bytes with Emit and one of the writers, then walk those bytes with a Reader or load them into a
 * second record. FullRecord supplies the sample for the round-trip and truncation tests. The
 * fixture resets process state before and after each test, so nothing a test leaves there reaches
 * the next one.
 */
#include "attributes/CCharAttr.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "attributes/DataWeight.h"
#include "attributes/SFightCom.h"
#include "platform/ProcessState.h"
#include "testsupport/Bytes.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using test::Bytes;
using test::Emit;

// Lets a test read bytes back field by field. stream must stay declared before sw, because members
// are built in declaration order and sw is given the address of stream.
struct Reader {
    explicit Reader(const Bytes& bytes) : sw(&stream) {
        sw.Write(bytes);
        // Writing leaves the position at the end, so reads would find nothing without this rewind.
        sw.Seek(0);
    }
    MemoryStream stream;
    StreamWrapper sw;
};

class CCharAttrTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(CCharAttrTest, AFreshRecordIsSixtyBytesInFormThree) {
    CCharAttr record;
    // Sixty bytes are fifteen four-byte fields, all zero: a null string is written as a zero
    // length with no text after it, so a record that was never set costs four bytes per text.
    const Bytes bytes = Emit([&](StreamWrapper& sw) { record.Write3(sw); });
    EXPECT_EQ(bytes, Bytes(60, 0));
}

TEST_F(CCharAttrTest, ClearGivesAZeroMoneyChangeButBlankPendingAmounts) {
    CCharAttr record;
    record.SetTempMoney(5);
    record.m_fTempTime = 2.5f;
    // Clear does not return the record to its fresh state. The two pending amounts become null
    // texts, while the money change gets encrypted zeros, so the output is longer than the sixty
    // bytes of a new record.
    record.Clear();
    const Bytes bytes = Emit([&](StreamWrapper& sw) { record.Write3(sw); });
    Reader r(bytes);
    EXPECT_EQ(r.sw.ReadInt(), 0);
    std::optional<std::string> text;
    r.sw.ReadString(text);
    EXPECT_FALSE(text);  // pending money
    r.sw.ReadString(text);
    EXPECT_FALSE(text);  // pending silver
    // These are the eight texts of the money change. Each must be present and equal the encrypted
    // 0, which a reader can tell apart from a null text.
    for (int i = 0; i < 8; ++i) {
        r.sw.ReadString(text);
        ASSERT_TRUE(text) << i;
        EXPECT_EQ(*text, SFightCom::Encrypt(0));
    }
    EXPECT_EQ(r.sw.ReadInt(), 0);
    EXPECT_EQ(r.sw.ReadFloat(), 2.5f);  // the time survives Clear
    // The getter answers 0 for a blank amount as well, so it cannot tell blank from a held 0; only
    // the stored text shows the difference.
    EXPECT_EQ(record.GetTempMoney(), 0);
}

TEST_F(CCharAttrTest, SetCharAttrTakesIdsOneToFortyOnly) {
    test::CapturedLog log;
    CCharAttr record;
    EXPECT_FALSE(record.SetCharAttr(eCharAttr_None, 3));
    EXPECT_FALSE(record.SetCharAttr(eCharAttr_Max, 3));
    EXPECT_TRUE(log.Contains("SetCharAttr Failed! don't find the enumCharAttr Index =eCharAttr_None"));
    EXPECT_TRUE(log.Contains("SetCharAttr Failed! don't find the enumCharAttr Index =eCharAttr_Max"));
    // The value 77 has no enum name, so the log line must show the bare number.
    EXPECT_FALSE(record.SetCharAttr(static_cast<enumCharAttr>(77), 3));
    EXPECT_TRUE(log.Contains("Index =77"));
    // None of the three refused calls may leave an entry behind, since entries are what the
    // writers save.
    EXPECT_EQ(record.m_dicAttr.Count(), 0);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_None), 0);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_Max), 0);
    // Exp is a valid id that was never set. It reads as 0, just like the refused ids, so a caller
    // needs ContainsKey to tell absent from zero.
    EXPECT_EQ(record.GetCharAttr(eCharAttr_Exp), 0);

    // Negative values are accepted, and a second set of the same id replaces the value instead of
    // adding an entry, so the count ends at 1.
    EXPECT_TRUE(record.SetCharAttr(eCharAttr_FateMoney, -9));
    EXPECT_TRUE(record.SetCharAttr(eCharAttr_FateMoney, 10));
    EXPECT_EQ(record.GetCharAttr(eCharAttr_FateMoney), 10);
    EXPECT_EQ(record.m_dicAttr.Count(), 1);
}

TEST_F(CCharAttrTest, ServerDataGoesToTheMappedIds) {
    std::vector<int64_t> slots(25, 0);
    // Slot 4 is the only one that isn't zero, and its value must arrive under the map id.
    slots[4] = 1001;
    CCharAttr record;
    ASSERT_TRUE(record.SetServerData(slots));
    EXPECT_EQ(record.GetCharAttr(eCharAttr_CurMapID), 1001);
    // Storing a 0 does create an entry, so a mapping that simply copied slot n to id n would leave
    // entries in this range and fail here.
    for (int32_t id = 4; id <= 20; ++id) {
        if (id == eCharAttr_CurMapID) continue;
        EXPECT_FALSE(record.m_dicAttr.ContainsKey(id)) << id;
    }

    // Slot n now holds 100 + n, so each expected value names its source slot: TP reads 112 and
    // therefore comes from slot 12, FateMoney reads 124 and comes from slot 24.
    std::iota(slots.begin(), slots.end(), 100);
    ASSERT_TRUE(record.SetServerData(slots));
    EXPECT_EQ(record.GetCharAttr(eCharAttr_Money), 101);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_Exp), 103);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_Prestige), 105);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_TP), 112);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_Luck), 113);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_FateMoney), 124);

    test::CapturedLog log;
    CCharAttr shortRecord;
    // With only three slots the call reports failure but keeps what it could map. Slots 1 and 2
    // give Money and Sliver, slot 0 gives no entry, hence a count of 2, and the shortage is logged
    // once.
    EXPECT_FALSE(shortRecord.SetServerData(std::span(slots).first(3)));
    EXPECT_EQ(shortRecord.GetCharAttr(eCharAttr_Sliver), 102);
    EXPECT_EQ(shortRecord.m_dicAttr.Count(), 2);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(CCharAttrTest, AFloatAttributeKeepsTheFloatBitsInItsLowBytes) {
    CCharAttr record;
    // The float goes in as its bit pattern, not as a converted number: 1.5f is held as 0x3FC00000,
    // not as 1. It has to be read back through _fVal.
    record.SetCharAttr(eCharAttr_View, DataWeight::SingleUnion::FromFloat(1.5f)._lVal);
    const int64_t held = record.GetCharAttr(eCharAttr_View);
    EXPECT_EQ(held, 0x3FC00000);
    EXPECT_EQ(DataWeight::SingleUnion{held}._fVal(), 1.5f);
}

TEST_F(CCharAttrTest, ChangeRecordsMoveTheirIndexOnlyAfterAChange) {
    SMoneyChange money;
    money.Init();
    money.nIndex(4);
    money.lTime(99);
    // A time alone does not count as a change: Clear wipes lTime but leaves the index at 4. Once
    // nMoneyInc is set, the next Clear moves it to 5.
    money.Clear();
    EXPECT_EQ(money.nIndex(), 4);
    EXPECT_EQ(money.lTime(), 0);
    money.nMoneyInc(5);
    money.Clear();
    EXPECT_EQ(money.nIndex(), 5);
    EXPECT_EQ(money.nMoneyInc(), 0);

    SItemChange item;
    item.Init();
    item.nCurCount(3);
    item.Clear();
    EXPECT_EQ(item.nIndex(), 1);
    // The first Clear already removed the count, so this one finds no change and the index stays
    // at 1.
    item.Clear();
    EXPECT_EQ(item.nIndex(), 1);
}

// A record with something in every part.
CCharAttr FullRecord() {
    CCharAttr record;
    record.SetCharAttr(eCharAttr_Money, 500);
    record.SetCharAttr(eCharAttr_CurMapID, 1001);
    // A held 0 still makes an entry, and the round trip expects to find this id again.
    record.SetCharAttr(eCharAttr_Exp, 0);
    record.SetTempMoney(-20);
    record.m_sMoneyChange.Init();
    record.m_sMoneyChange.nMoneyChange(7);
    // No Init here, so the amounts of this waiting change stay blank; the round trip checks that
    // they don't turn into encrypted zeros.
    SMoneyChange waiting;
    waiting.nIndex(2);
    waiting.lTime(1700000000000);
    record.m_lstMoneyWaitSyn.push_back(waiting);
    record.m_fTempTime = 3.25f;
    SItemChange change;
    change.Init();
    change.nInc(4);
    // Two inserts under key 12 must end up as a list of two, so the second call appends rather
    // than replaces.
    record.InsertItemChange(12, change);
    record.InsertItemChange(12, change);
    record.InsertItemChange(3, change);
    // Nothing was stored under 40 before. The call makes the entry and hands out a reference to
    // it, so the 6 lands in the record itself.
    record.GetItemChange(40).nDec(6);
    return record;
}

TEST_F(CCharAttrTest, FormsThreeAndTwoRoundTripInMapOrder) {
    const CCharAttr record = FullRecord();
    using Write = void (CCharAttr::*)(StreamWrapper&) const;
    using Read = bool (CCharAttr::*)(StreamWrapper&);
    // Each writer is paired with its own reader through member pointers, so both forms pass the
    // same checks.
    const std::pair<Write, Read> forms[] = {{&CCharAttr::Write3, &CCharAttr::Read3},
                                            {&CCharAttr::Write2, &CCharAttr::Read2}};
    for (const auto& [write, read] : forms) {
        // The init capture gives the lambda an ordinary variable, since some compilers refuse to
        // capture a structured binding directly.
        const Bytes bytes = Emit([&, write = write](StreamWrapper& sw) { (record.*write)(sw); });
        Reader r(bytes);
        CCharAttr back;
        ASSERT_TRUE((back.*read)(r.sw));
        // Nothing may be left over: a reader that stopped early would misplace whatever follows
        // the record in a longer stream.
        EXPECT_EQ(r.sw.GetRest(), 0);
        // Writing the loaded record again and comparing bytes covers every stored field and the
        // order of the tables, beyond the fields checked one by one below.
        EXPECT_EQ(Emit([&, write = write](StreamWrapper& sw) { (back.*write)(sw); }), bytes);
        std::vector<int32_t> ids;
        for (const auto& entry : back.m_dicAttr) ids.push_back(entry.Key);
        // The ids come back in the order in which FullRecord set them.
        EXPECT_EQ(ids, (std::vector<int32_t>{eCharAttr_Money, eCharAttr_CurMapID, eCharAttr_Exp}));
        EXPECT_EQ(back.GetCharAttr(eCharAttr_CurMapID), 1001);
        EXPECT_EQ(back.GetTempMoney(), -20);
        EXPECT_TRUE(back.m_strTempSilver.IsBlank());
        EXPECT_EQ(back.m_sMoneyChange.nMoneyChange(), 7);
        ASSERT_EQ(back.m_lstMoneyWaitSyn.size(), 1u);
        EXPECT_EQ(back.m_lstMoneyWaitSyn[0].lTime(), 1700000000000);
        EXPECT_TRUE(back.m_lstMoneyWaitSyn[0].strSilverDec.IsBlank());
        EXPECT_EQ(back.m_fTempTime, 3.25f);
        ASSERT_NE(back.m_dicItemWaitSyn.Find(12), nullptr);
        EXPECT_EQ(back.m_dicItemWaitSyn.Find(12)->size(), 2u);
        EXPECT_EQ(back.GetItemChange(40).nDec(), 6);
    }
}

TEST_F(CCharAttrTest, FormOneReadsLegacyTexts) {
    const Bytes bytes = Emit([](StreamWrapper& sw) {
        // One attribute follows: its id and then three strings, of which only the first carries
        // the value.
        sw.WriteInt(1);
        sw.WriteInt(eCharAttr_Money);
        sw.WriteString(SFightCom::Encrypt_old(321));
        sw.WriteString(nullptr);
        sw.WriteString(nullptr);
        sw.WriteString(SFightCom::Encrypt_old(8));  // pending money
        sw.WriteString(nullptr);                    // pending silver: blank
        // The loop writes 0, 1, 2 and 3 as the first four money change texts. The fourth is the
        // silver change, which is why 3 is expected there.
        for (int i = 0; i < 4; ++i) sw.WriteString(SFightCom::Encrypt_old(i));
        for (int i = 0; i < 4; ++i) sw.WriteString(nullptr);
        sw.WriteInt(0);
        // Form one ends with the time. The read must succeed without looking for item tables,
        // which stay empty.
        sw.WriteFloat(1.0f);
    });
    Reader r(bytes);
    CCharAttr record;
    ASSERT_TRUE(record.Read1(r.sw));
    EXPECT_EQ(record.GetCharAttr(eCharAttr_Money), 321);
    EXPECT_EQ(record.GetTempMoney(), 8);
    EXPECT_TRUE(record.m_strTempSilver.IsBlank());
    EXPECT_EQ(record.m_sMoneyChange.nSilverChange(), 3);
    EXPECT_TRUE(record.m_sMoneyChange.strMoneyInc.IsBlank());
    EXPECT_EQ(record.m_fTempTime, 1.0f);
    EXPECT_EQ(record.m_dicItemChange.Count(), 0);
}

TEST_F(CCharAttrTest, BadDataEndsTheReadKeepingWhatCameBefore) {
    test::CapturedLog log;
    SAttrData holder;
    holder.SetData(1);
    // The count of 2 is honest but both entries use the same id. The first is stored before the
    // second is refused, so Money still reads 1 after the failed read.
    const Bytes twice = Emit([&](StreamWrapper& sw) {
        sw.WriteInt(2);
        sw.WriteInt(eCharAttr_Money);
        holder.Write2(sw);
        sw.WriteInt(eCharAttr_Money);
        holder.Write2(sw);
    });
    // The count claims over two billion entries with no data behind it. It is checked against the
    // bytes left, so the read ends at once instead of looping or reserving memory for them.
    const Bytes hugeCount = Emit([](StreamWrapper& sw) { sw.WriteInt(0x7FFFFFFF); });
    const Bytes truncated = [&] {
        Bytes b = Emit([&](StreamWrapper& sw) { FullRecord().Write3(sw); });
        // Dropping the last ten bytes cuts into the end of the record, so the read fails only
        // after the earlier parts have been loaded.
        b.resize(b.size() - 10);
        return b;
    }();
    {
        Reader r(twice);
        CCharAttr record;
        EXPECT_FALSE(record.Read3(r.sw));
        EXPECT_EQ(record.GetCharAttr(eCharAttr_Money), 1);
    }
    for (const Bytes* bytes : {&hugeCount, &truncated}) {
        Reader r(*bytes);
        CCharAttr record;
        EXPECT_FALSE(record.Read3(r.sw));
    }
    EXPECT_TRUE(log.Contains("an attribute id occurs twice"));
    EXPECT_TRUE(log.Contains("a count exceeds the data"));
}

}  // namespace
}  // namespace tolvane
