/*
 * Checks the byte layouts and the in-memory rules of the fight verify records. Small builders make
 * fighters, results and steps, the records write themselves through a NativeCursor, and the bytes
 * are compared with bodies put together by a separate builder. Two layouts are covered: a fixed
 * one, where unused slots are filled with zeros, and a counted one, where lists carry a capped
 * count. Later tests read both layouts back, refuse damaged input, and check copying, clearing,
 * skill values, cool-downs and statuses on live objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "battle/FightVerifyRecords.h"
#include "core/CsvManager.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "messages/BinaryMessages.h"
#include "platform/LogSink.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CStatusTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using CharPtr = SVersifyFightData::CharPtr;
using DetailPtr = SVersifyFightData::DetailPtr;

// The reset runs before and after a test, so a test starts from reset process state whichever one
// ran before it, and leaves none of its own behind.
class FightVerifyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// Runs a writer against a large buffer and returns just the bytes it wrote, measured by how far
// the cursor moved. A write that overruns the buffer or fails shows up through the cursor's ok
// flag.
template <class F>
std::vector<uint8_t> Bytes(F&& write) {
    // The 0xEE fill makes a byte that the writer steps over without setting visible. With a zero
    // fill, such a byte would pass for a written zero in the checks of empty slots.
    std::vector<uint8_t> out(200000, 0xEE);
    NativeCursor p(out.data(), out.size());
    write(p);
    // A non-fatal check, because the fatal ASSERT form returns without a value and cannot be used
    // in a function that returns a vector.
    EXPECT_TRUE(p.ok);
    out.resize(static_cast<std::size_t>(p.pos - out.data()));
    return out;
}

// An independent little-endian byte builder for the expected bodies.
class Expect {
public:
    Expect& U8(uint32_t v) {
        m_b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Widening through int64_t keeps the sign bits, and Le then takes the low two bytes. So -5
    // becomes FB FF, and 301 (0x012D) becomes 2D 01.
    Expect& I16(int32_t v) { return Le(static_cast<uint64_t>(static_cast<int64_t>(v)), 2); }
    Expect& I32(int64_t v) { return Le(static_cast<uint64_t>(v), 4); }
    Expect& I64(int64_t v) { return Le(static_cast<uint64_t>(v), 8); }
    Expect& Zeros(std::size_t n) {
        m_b.insert(m_b.end(), n, 0);
        return *this;
    }
    std::size_t Size() const { return m_b.size(); }
    const std::vector<uint8_t>& Get() const { return m_b; }

private:
    // Emits the lowest byte first by shifting, so the expected bytes do not depend on the byte
    // order of the machine or on the cursor code under test.
    Expect& Le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> m_b;
};

// Values are picked to expose width and sign mistakes: a negative skill ID, a level of 255 that
// needs the whole byte, and a negative nWuXing. The maximum is always hp + 100, so a fighter with
// 0 HP still writes a record that is not all zeros.
CharPtr Fighter(int64_t onlyID, int16_t id, uint8_t pos, int32_t hp) {
    auto c = std::make_shared<SVersifyFightCharData>();
    c->lOnlyID = onlyID;
    c->nID = id;
    c->nPosition = pos;
    c->nHP = hp;
    c->nMaxHP = hp + 100;
    c->nCDTime = 1500;
    c->lstSkillID = {10101, 0, -3};
    c->lstSkillLv = {3, 0, 255};
    c->nWuXing = -7;
    // Entry 0 keeps its default. The others run from -49 (i = 1) to 50 (i = 10), so both signs
    // occur and no two are equal; a shifted or swapped attribute changes the bytes.
    for (int32_t i = 1; i < 11; ++i) c->vAttr[static_cast<std::size_t>(i)] = i * 11 - 60;
    return c;
}

// Appends the 96 bytes of one fighter: 23 for the leading numbers, 24 for three skill IDs, 3 for
// their levels, 2 for nWuXing and 44 for eleven attributes. The order of the calls is the wire
// order, so it must change together with the record's writer.
void ExpectFighter(Expect& e, const SVersifyFightCharData& c) {
    e.I64(c.lOnlyID).I16(c.nID).U8(c.nPosition).I32(c.nHP).I32(c.nMaxHP).I32(c.nCDTime);
    for (int64_t s : c.lstSkillID) e.I64(s);
    for (uint8_t l : c.lstSkillLv) e.U8(l);
    e.I16(c.nWuXing);
    for (int32_t a : c.vAttr) e.I32(a);
}

// bMiss is 2 rather than 1, so the comparison also shows that the field travels as a plain byte
// value and is not reduced to 0 or 1.
std::shared_ptr<SVersifyFightResult> Result(uint8_t pos, int32_t value, int32_t hp) {
    auto r = std::make_shared<SVersifyFightResult>();
    r->nTargetPos = pos;
    r->nTargetValue = value;
    r->bMiss = 2;
    r->bWard = 1;
    r->bCriticalHit = true;
    r->nTagHP = hp;
    r->nFuDongMod = 97;
    r->ustTrickID = -2;
    r->bStrike = true;
    r->nGeDangRandMod = 40;
    r->nCritRandMod = 41;
    r->nTargetSkillIndex = 2;
    return r;
}

// Appends the 18 bytes that come before the statuses. The caller adds the status count, the
// statuses and the nTargetSkillIndex byte, which in the counted form brings a result without
// statuses to 20 bytes.
void ExpectResultHead(Expect& e, const SVersifyFightResult& r) {
    e.U8(r.nTargetPos).I32(r.nTargetValue).U8(r.bMiss).U8(r.bWard).U8(r.bCriticalHit).I32(r.nTagHP);
    e.U8(r.nFuDongMod).I16(r.ustTrickID).U8(r.bStrike).U8(r.nGeDangRandMod).U8(r.nCritRandMod);
}

// Positions below 10 count as the own side, so Step(1500, 1) sets bMyHero and Step(2, 11) does
// not. The item ID has four different bytes, which makes a wrong byte order visible: it must go
// out as 04 03 02 01.
DetailPtr Step(int32_t time, uint8_t pos) {
    auto d = std::make_shared<SVersifyFightDetail>();
    d->nFightTime = time;
    d->nAttackPos = pos;
    d->bMyHero = pos < 10;
    d->bIsMutAtt = true;
    d->nUseItemID = 0x01020304;
    d->bNeedStrike = true;
    d->nDamCount = 3;
    d->nSrcHPRestore = 12;
    d->nSrcValue = -5;
    d->nStrikeDamage = 77;
    d->nAttSkillIndex = 4;
    d->nCurDanIndex = 1;
    d->nTriggerMod = 55;
    return d;
}

// Appends the 28 bytes that open a step. Statuses, nCurDanIndex, nTriggerMod and results follow in
// that order and are left to the caller, since their length varies in the counted form.
void ExpectStepHead(Expect& e, const SVersifyFightDetail& d) {
    e.I32(d.nFightTime).U8(d.nAttackPos).U8(d.bMyHero).U8(d.bJiaXue).U8(d.bIsMutAtt).I32(d.nUseItemID);
    e.U8(d.bNeedDoubleHit).U8(d.bNeedStrike).U8(d.nDamCount).I32(d.nSrcHPRestore).I32(d.nSrcValue);
    e.I32(d.nStrikeDamage).U8(d.nAttSkillIndex);
}

// ---- sizes ----

TEST_F(FightVerifyRecordsTest, EveryRecordHasItsWireSize) {
    SVersifyFightCharData fighter;
    SVersifyFightResult result;
    result.m_lstTargetStatus = {{1, 1}, {2, 1}, {3, 1}};
    SVersifyFightDetail step;
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t expected;
    } cases[] = {
        {"fighter", Bytes([&](NativeCursor& p) { fighter.Write(p); }).size(), 96},
        {"result fixed", Bytes([&](NativeCursor& p) { result.Write(p); }).size(), 49},
        {"result counted, 3 statuses", Bytes([&](NativeCursor& p) { result.WriteEx(p); }).size(), 20 + 3 * 3},
        {"step fixed", Bytes([&](NativeCursor& p) { step.Write(p); }).size(), 305},
        {"step counted, empty", Bytes([&](NativeCursor& p) { step.WriteEx(p); }).size(), 28 + 1 + 2 + 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
    result.m_lstTargetStatus.clear();
    EXPECT_EQ(Bytes([&](NativeCursor& p) { result.WriteEx(p); }).size(), 20u) << "result head is 18 + count + slot";
}

// The head is 8 bytes of key, 1 of bWin and ten fighter slots of 96, which gives 969. Four step
// slots are asked for while the source has two steps, so the body must still hold 4 * 305 step
// bytes.
TEST_F(FightVerifyRecordsTest, FixedFightIsHeadFightersAndEveryStepSlot) {
    SVersifyFightData source;
    source.lKey = 42;
    source.lstHero = {Fighter(7, 3, 1, 500)};
    source.lstFightDetail = {Step(1500, 1), Step(1200, 11)};
    SVersifyFightData fixed;
    fixed.SetData(&source, 4);
    ASSERT_TRUE(fixed.vFightDetail);
    const auto bytes = Bytes([&](NativeCursor& p) { fixed.Write(p); });
    ASSERT_EQ(bytes.size(), 969u + 305u * 4u);

    Expect e;
    e.I64(42).U8(0);
    // The expectation is built from the object in the slot, so this part tests how the slot is
    // written. The nine other fighter slots must be zeros even though there is no object behind
    // them.
    ExpectFighter(e, *fixed.vHeros[0]);
    e.Zeros(96 * 9);
    ASSERT_EQ(e.Size(), 969u);
    EXPECT_TRUE(std::equal(e.Get().begin(), e.Get().end(), bytes.begin()));
    // Step slot 0 carries the first step's head; the two unfilled slots are zeros.
    Expect step0;
    ExpectStepHead(step0, *source.lstFightDetail[0]);
    EXPECT_TRUE(std::equal(step0.Get().begin(), step0.Get().end(), bytes.begin() + 969));
    EXPECT_TRUE(std::all_of(bytes.begin() + 969 + 2 * 305, bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(FightVerifyRecordsTest, FixedFormRequestCarriesTheTwoDurationsAfterTheRecord) {
    auto data = std::make_shared<SVersifyFightData>();
    data->lKey = 3;
    // One step slot with no step in it. It still takes its full 305 bytes, so the two durations
    // land at the same place as they would behind a filled slot.
    data->vFightDetail.emplace(1);
    Msg_C_S_ReqFightVersifyEx msg;
    msg.Init(0);
    msg.sData = data;
    msg.nFightRealTime = 0x01020304;
    msg.nFightTime = 7;
    std::vector<uint8_t> out(8192, 0);
    NativeCursor w(out.data(), out.size());
    ASSERT_TRUE(msg.Write(w));
    const std::size_t size = static_cast<std::size_t>(w.pos - out.data());
    ASSERT_EQ(size, 17u + 969u + 305u + 8u);
    Expect tail;
    tail.I32(0x01020304).I32(7);
    // Comparing the last 8 bytes fixes the order of the pair: nFightRealTime first, then
    // nFightTime. Their values differ, so a swap would fail here.
    EXPECT_TRUE(std::equal(tail.Get().begin(), tail.Get().end(), out.begin() + static_cast<std::ptrdiff_t>(size - 8)));
}

// An absent step array is not the same as an array of empty slots. It adds no step bytes and logs
// an error, but the write itself still succeeds, as the check inside Bytes requires.
TEST_F(FightVerifyRecordsTest, FixedFightWithoutStepArrayEndsAfterTheFighters) {
    test::CapturedLog log;
    SVersifyFightData data;
    data.lKey = 9;
    const auto bytes = Bytes([&](NativeCursor& p) { data.Write(p); });
    EXPECT_EQ(bytes.size(), 969u);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{"vFightDetail is null"});
}

// ---- the golden counted body ----

TEST_F(FightVerifyRecordsTest, CountedBodyOfASmallFightMatchesByteForByte) {
    // The fight mixes the cases that change the layout: an ID above the int16 range, a step with
    // statuses, a result with a status of its own, and a last step with neither statuses nor
    // results.
    auto data = std::make_shared<SVersifyFightData>();
    data->lKey = 0x0102030405060708LL;
    data->bWin = true;
    data->lstHero = {Fighter(900001, 12, 1, 1000),
                     Fighter(900002, static_cast<int16_t>(40000), 3, 800)};  // 40000 keeps its low bits
    data->lstMonster = {Fighter(0, 501, 11, 600), Fighter(0, 502, 14, 650)};
    DetailPtr s0 = Step(1500, 1);
    s0->lstResult = {Result(11, 321, 279)};
    DetailPtr s1 = Step(2, 11);
    s1->m_lstAttackStatus = {{301, 2}, {-5, 9}};
    auto r1 = Result(1, -40, 1040);
    r1->m_lstTargetStatus = {{77, 1}};
    s1->lstResult = {r1, Result(3, 0, 800)};
    DetailPtr s2 = Step(1, 0);
    data->lstFightDetail = {s0, s1, s2};

    Msg_C_S_ReqFightVersifyEx1 msg;
    msg.Init(0);
    msg.sData = data;
    msg.nFightRealTime = 12345;
    msg.nFightTime = -1;
    std::vector<uint8_t> all(20000, 0);
    NativeCursor w(all.data(), all.size());
    ASSERT_TRUE(msg.Write(w));
    all.resize(static_cast<std::size_t>(w.pos - all.data()));
    constexpr std::size_t kHeader = 17;
    ASSERT_GT(all.size(), kHeader);
    // The first 17 bytes are the message header. Cutting them off makes the offsets below count
    // from the start of the fight record.
    const std::vector<uint8_t> body(all.begin() + kHeader, all.end());

    // Where each piece starts, counted by hand from the record sizes.
    struct Offset {
        const char* what;
        std::size_t at;
    } offsets[] = {
        {"hero count", 9},
        {"hero 0", 10},
        {"monster count", 202},
        {"monster 0", 203},
        {"step count", 395},
        {"step 0", 397},
        {"step 0 results", 428},
        {"step 1", 449},
        {"step 1 statuses", 477},
        {"step 1 results", 486},
        {"step 2", 530},
        {"real time", 562},
        {"end", 570},
    };
    Expect e;
    // Holds the builder's size at the start of each piece. The entries pair up with the offsets
    // table by index, so a new piece needs a push here and a row there at the same place in the
    // order.
    std::vector<std::size_t> marks;
    e.I64(data->lKey).U8(1);
    marks.push_back(e.Size());
    e.U8(2);
    marks.push_back(e.Size());
    for (const auto& c : data->lstHero) ExpectFighter(e, *c);
    marks.push_back(e.Size());
    e.U8(2);
    marks.push_back(e.Size());
    for (const auto& c : data->lstMonster) ExpectFighter(e, *c);
    marks.push_back(e.Size());
    e.I16(3);
    marks.push_back(e.Size());
    ExpectStepHead(e, *s0);
    e.U8(0).U8(s0->nCurDanIndex).U8(s0->nTriggerMod);
    marks.push_back(e.Size());
    e.U8(1);
    ExpectResultHead(e, *s0->lstResult[0]);
    // No statuses, then the nTargetSkillIndex that Result sets to 2. This byte comes after the
    // statuses, not with the head.
    e.U8(0).U8(2);
    marks.push_back(e.Size());
    ExpectStepHead(e, *s1);
    marks.push_back(e.Size());
    // Two statuses as pairs of a 16-bit ID and one byte, then nCurDanIndex (1) and nTriggerMod
    // (55). That is 1 + 6 + 2 = 9 bytes, which takes the offset from 477 to 486.
    e.U8(2).I16(301).U8(2).I16(-5).U8(9).U8(1).U8(55);
    marks.push_back(e.Size());
    e.U8(2);
    ExpectResultHead(e, *r1);
    e.U8(1).I16(77).U8(1).U8(2);
    ExpectResultHead(e, *s1->lstResult[1]);
    e.U8(0).U8(2);
    marks.push_back(e.Size());
    ExpectStepHead(e, *s2);
    e.U8(0).U8(1).U8(55).U8(0);
    marks.push_back(e.Size());
    e.I32(12345).I32(-1);
    marks.push_back(e.Size());

    ASSERT_EQ(marks.size(), std::size(offsets));
    // The hand-counted offsets are checked before the bytes, so a mistake in the expected body is
    // reported by the name of the piece and not just as a differing byte.
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i], offsets[i].at) << offsets[i].what;
    ASSERT_EQ(body.size(), e.Size());
    for (std::size_t i = 0; i < body.size(); ++i) ASSERT_EQ(body[i], e.Get()[i]) << "byte " << i;
    // The second hero starts at 10 + 96 = 106 and its nID follows the 8-byte lOnlyID. 40000 is
    // 0x9C40, so the two bytes are 0x40 and 0x9C, although the int16 field itself holds a negative
    // number.
    EXPECT_EQ(body[106 + 8], 40000 & 0xFF) << "nID keeps its low bits";
    EXPECT_EQ(body[106 + 8 + 1], (40000 >> 8) & 0xFF);
}

// Lists longer than their cap are cut to the first entries, and the count written is the capped
// one, so a reader never finds a count that disagrees with the entries behind it.
TEST_F(FightVerifyRecordsTest, CountedFormCapsItsLists) {
    SVersifyFightData data;
    for (int32_t i = 0; i < 7; ++i) data.lstHero.push_back(Fighter(i + 1, 1, static_cast<uint8_t>(i + 1), 10));
    const auto noSteps = Bytes([&](NativeCursor& p) { data.WriteEx(p); });
    ASSERT_EQ(noSteps.size(), 9u + 1u + 5u * 96u + 1u + 2u);
    EXPECT_EQ(noSteps[9], 5) << "five fighters a side at most";
    EXPECT_EQ(noSteps[noSteps.size() - 2], 0);
    EXPECT_EQ(noSteps[noSteps.size() - 1], 0) << "no steps: an int16 count of 0";

    data.lstHero.clear();
    for (int32_t i = 0; i < 130; ++i) data.lstFightDetail.push_back(std::make_shared<SVersifyFightDetail>());
    const auto many = Bytes([&](NativeCursor& p) { data.WriteEx(p); });
    // With no fighters, the two side counts sit at 9 and 10, and the step count at 11 and 12. 130
    // steps are cut to 120, and an empty step takes 28 + 1 + 2 + 1 = 32 bytes.
    EXPECT_EQ(many[11], 120);
    EXPECT_EQ(many[12], 0);
    EXPECT_EQ(many.size(), 13u + 120u * 32u);

    SVersifyFightDetail step;
    for (int32_t i = 0; i < 7; ++i) step.lstResult.push_back(Result(static_cast<uint8_t>(11 + i), i, 0));
    for (int32_t i = 0; i < 12; ++i) step.m_lstAttackStatus.push_back({static_cast<int16_t>(i + 1), 1});
    const auto capped = Bytes([&](NativeCursor& p) { step.WriteEx(p); });
    EXPECT_EQ(capped[28], 10) << "ten statuses at most";
    // The result count comes after the 28-byte head, the status count, ten statuses of 3 bytes and
    // the two bytes between the lists, so at 61.
    const std::size_t results = 28 + 1 + 30 + 2;
    EXPECT_EQ(capped[results], 5) << "five results at most";
    EXPECT_EQ(capped.size(), results + 1 + 5 * 20);
    // Results take 20 bytes each here, and the first byte is the target position. The fifth was
    // built with 11 + 4 = 15.
    EXPECT_EQ(capped[results + 1 + 4 * 20], 15) << "the fifth result is the fifth recorded";
}

// ---- reading back ----

// A fight with both sides, a step with statuses and results, an empty result
// slot and an empty step slot.
SVersifyFightData SampleFight() {
    SVersifyFightData source;
    source.lKey = -9876543210;
    source.bWin = true;
    source.lstHero = {Fighter(11, 101, 1, 300), Fighter(12, 102, 2, 0)};
    source.lstMonster = {Fighter(0, 5001, 11, 250)};
    DetailPtr step = Step(1200, 1);
    step->m_lstAttackStatus = {{7, 2}, {-8, 255}};
    auto hit = Result(11, 95, 155);
    hit->m_lstTargetStatus = {{3, 1}};
    step->lstResult = {hit, Result(12, -20, 20)};
    source.lstFightDetail = {step, Step(2400, 11)};
    SVersifyFightData data;
    // SetData fills the fixed slots that Write uses, with three step slots for two steps. The
    // lists assigned below it are what WriteEx uses, so one object can be written in both forms.
    data.SetData(&source, 3);
    data.lstHero = source.lstHero;
    data.lstMonster = source.lstMonster;
    data.lstFightDetail = source.lstFightDetail;
    return data;
}

// Writing again after reading and comparing the bytes covers every field that travels, while the
// single checks below cover what bytes cannot show, such as an empty slot coming back as a null
// pointer.
TEST_F(FightVerifyRecordsTest, BothFormsReadBackToTheSameBytes) {
    const SVersifyFightData data = SampleFight();
    ASSERT_TRUE(data.vFightDetail);
    const auto fixed = Bytes([&](NativeCursor& p) { data.Write(p); });
    const auto counted = Bytes([&](NativeCursor& p) { data.WriteEx(p); });
    EXPECT_EQ(fixed.size(), data.WrittenSize());
    EXPECT_EQ(counted.size(), data.WrittenSizeEx());

    std::vector<uint8_t> in = fixed;
    NativeCursor p(in.data(), in.size());
    SVersifyFightData back;
    ASSERT_TRUE(back.Read(p));
    EXPECT_EQ(Bytes([&](NativeCursor& q) { back.Write(q); }), fixed);
    EXPECT_EQ(back.lKey, data.lKey);
    EXPECT_TRUE(back.bWin);
    // The fixed form stores no step count, so the three slots have to follow from the length of
    // the input: 969 + 3 * 305 bytes.
    ASSERT_EQ(back.vFightDetail->size(), 3u);
    EXPECT_FALSE((*back.vFightDetail)[2]) << "a zero step slot is an empty one";
    EXPECT_TRUE(back.vHeros[1] && !back.vHeros[2]) << "a zero fighter slot is an empty one";
    // This fighter has 0 HP but a real ID and maximum, so it must come back as an object. Only a
    // slot that is zero throughout counts as empty.
    EXPECT_EQ(back.vHeros[1]->nHP, 0);

    in = counted;
    NativeCursor c(in.data(), in.size());
    SVersifyFightData backEx;
    ASSERT_TRUE(backEx.ReadEx(c));
    EXPECT_EQ(Bytes([&](NativeCursor& q) { backEx.WriteEx(q); }), counted);
    ASSERT_EQ(backEx.lstFightDetail.size(), 2u);
    ASSERT_EQ(backEx.lstFightDetail[0]->lstResult.size(), 2u);
    EXPECT_EQ(backEx.lstFightDetail[0]->lstResult[0]->m_lstTargetStatus.size(), 1u);
    EXPECT_EQ(backEx.lstFightDetail[0]->m_lstAttackStatus[1].ustStatusID, -8);
    EXPECT_EQ(backEx.lstMonster[0]->nID, 5001);
}

// A failed read must both return false and clear the cursor's ok flag, so callers that look at
// either one see the failure.
TEST_F(FightVerifyRecordsTest, BytesThatAreNotAWholeRecordAreRefused) {
    const SVersifyFightData data = SampleFight();
    const auto fixed = Bytes([&](NativeCursor& p) { data.Write(p); });
    const auto counted = Bytes([&](NativeCursor& p) { data.WriteEx(p); });
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool counted;
    };
    std::vector<Case> cases = {
        {"fixed, a part step", std::vector<uint8_t>(fixed.begin(), fixed.end() - 1), false},
        {"fixed, fighters cut", std::vector<uint8_t>(fixed.begin(), fixed.begin() + 500), false},
        {"counted, cut", std::vector<uint8_t>(counted.begin(), counted.end() - 1), true},
        {"counted, empty", {}, true},
    };
    // Counts beyond their caps: six heroes, 121 steps.
    std::vector<uint8_t> heroes = counted;
    // Byte 9 is the hero count, right after the key and bWin. Six is one above the cap of five a
    // side.
    heroes[9] = 6;
    cases.push_back({"counted, six heroes", heroes, true});
    // Thirteen bytes are the shortest counted record: key, bWin, two side counts and the step
    // count, whose low byte is at 11.
    std::vector<uint8_t> steps(13, 0);
    steps[11] = 121;
    cases.push_back({"counted, 121 steps", steps, true});
    for (Case& c : cases) {
        NativeCursor p(c.bytes.data(), c.bytes.size());
        SVersifyFightData back;
        EXPECT_FALSE(c.counted ? back.ReadEx(p) : back.Read(p)) << c.name;
        EXPECT_FALSE(p.ok) << c.name;
    }
}

// ---- copies and clearing ----

TEST_F(FightVerifyRecordsTest, CountedCopySharesFightersAndSteps) {
    SVersifyFightData source;
    source.lKey = 5;
    source.bWin = true;
    source.bCanFight = true;
    source.lstHero = {Fighter(1, 1, 1, 100)};
    source.lstFightDetail = {Step(1, 1)};
    SVersifyFightData copy;
    copy.SetDataEx(&source);
    EXPECT_EQ(copy.lKey, 5);
    EXPECT_TRUE(copy.bWin);
    EXPECT_TRUE(copy.bCanFight);
    ASSERT_EQ(copy.lstHero.size(), 1u);
    EXPECT_EQ(copy.lstHero[0], source.lstHero[0]) << "the same fighter object";
    EXPECT_EQ(copy.lstFightDetail[0], source.lstFightDetail[0]);
    copy.SetDataEx(nullptr);
    EXPECT_EQ(copy.lKey, 0);
    EXPECT_TRUE(copy.lstHero.empty());
    EXPECT_FALSE(source.lstHero.empty()) << "clearing the copy leaves the source";
}

// The skill time objects are shared with the source, while the equipment list replaces the old {1}
// instead of being added to it. nSkillIndex, nInitCDTime and formulardata are not taken over.
TEST_F(FightVerifyRecordsTest, FighterCopySharesSkillTimesOnly) {
    auto source = Fighter(3, 4, 5, 600);
    source->nBeginHP = 650;
    source->m_lstEquipSpeAttr = {8, 9};
    source->nSkillIndex = 2;
    source->nInitCDTime = 1700;
    source->formulardata = std::make_shared<CFormularData>();
    SVersifyFightCharData copy;
    copy.m_lstEquipSpeAttr = {1};
    copy.SetData(source.get());
    EXPECT_EQ(copy.nHP, 600);
    EXPECT_EQ(copy.nBeginHP, 650);
    EXPECT_EQ(copy.m_lstEquipSpeAttr, (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(copy.vSkillTime[1], source->vSkillTime[1]);
    EXPECT_EQ(copy.nSkillIndex, 0);
    EXPECT_EQ(copy.nInitCDTime, 0);
    EXPECT_EQ(copy.formulardata, nullptr);
    copy.SetData(nullptr);
    EXPECT_EQ(copy.nHP, 600) << "an absent source changes nothing";
}

// Clear(false) readies the same fight to run again: key and fighters stay, while bWin and the
// steps go. HP returns to nBeginHP and the cool-down to nInitCDTime. Clear(true) drops the key and
// fighters as well.
TEST_F(FightVerifyRecordsTest, ClearWithoutNewFightPutsFightersBackToTheirStart) {
    SVersifyFightData data;
    data.lKey = 77;
    data.bWin = true;
    auto c = Fighter(1, 1, 1, 10);
    c->nBeginHP = 900;
    c->nSkillIndex = 2;
    c->vSkillTime[0]->nInitCDTime = 1500;
    c->vSkillTime[0]->nCDTime = 3;
    c->vSkillTime[2] = nullptr;
    data.lstHero = {c};
    data.lstFightDetail = {Step(1, 1)};
    data.Clear(false);
    EXPECT_EQ(data.lKey, 77);
    EXPECT_FALSE(data.bWin);
    ASSERT_EQ(data.lstHero.size(), 1u);
    EXPECT_EQ(c->nHP, 900);
    EXPECT_EQ(c->nSkillIndex, 0);
    EXPECT_EQ(c->vSkillTime[0]->nCDTime, 1500);
    EXPECT_EQ(c->vSkillTime[0]->nTempFightTime, 1500);
    ASSERT_TRUE(c->vSkillTime[2]) << "a missing skill time is created";
    EXPECT_TRUE(data.lstFightDetail.empty());
    data.Clear(true);
    EXPECT_EQ(data.lKey, 0);
    EXPECT_TRUE(data.lstHero.empty());
}

// The sixth result is left out of the copy. GetTargetLastResult has the same limit of five: index
// 5 gives null although a sixth result is recorded, and so does an index past the end of a shorter
// list.
TEST_F(FightVerifyRecordsTest, StepCopyTakesTheFirstFiveResultObjects) {
    SVersifyFightDetail source = *Step(9, 2);
    for (int32_t i = 0; i < 6; ++i) source.lstResult.push_back(Result(static_cast<uint8_t>(11 + i), i, 0));
    source.sHeroZhongDuDam = {1, 2, 3, 4, 5};
    SVersifyFightDetail copy;
    copy.SetData(&source);
    EXPECT_EQ(copy.nFightTime, 9);
    EXPECT_EQ(copy.vResults[4], source.lstResult[4]);
    EXPECT_EQ(copy.sHeroZhongDuDam, source.sHeroZhongDuDam);
    EXPECT_EQ(source.GetTargetLastResult(4), source.lstResult[4].get());
    EXPECT_EQ(source.GetTargetLastResult(5), nullptr);
    SVersifyFightDetail shortStep;
    shortStep.lstResult = {Result(11, 1, 1)};
    EXPECT_EQ(shortStep.GetTargetLastResult(1), nullptr);
}

// ---- fighter operations ----

TEST_F(FightVerifyRecordsTest, FighterOperations) {
    SVersifyFightCharData f;
    f.nPosition = 4;
    f.nMaxHP = 500;
    // 3 and -1 lie just outside the three skill slots. GetCurSkillIndex falls back to 0 for them,
    // while GetSkillIndex returns the value as it was set.
    for (int32_t idx : {3, -1}) {
        f.SetSkillIndex(idx);
        EXPECT_EQ(f.GetCurSkillIndex(), 0) << idx;
        EXPECT_EQ(f.GetSkillIndex(), idx);
    }
    f.SetHp(-20);
    EXPECT_EQ(f.nHP, 0);
    f.SetHp(800);
    EXPECT_EQ(f.nHP, 500);
    EXPECT_FALSE(f.IsInValidAttackTarget(nullptr));
    SVersifyFightCharData red;
    red.nPosition = 2;
    SVersifyFightCharData blue;
    blue.nPosition = 12;
    // With this fighter at position 4, the call is true for position 2 on the same side and false
    // for 12 on the other, and a null target gives false.
    EXPECT_TRUE(f.IsInValidAttackTarget(&red));
    EXPECT_FALSE(f.IsInValidAttackTarget(&blue));
    EXPECT_TRUE(f.AddStateCount(3, 0));

    f.formulardata = std::make_shared<CFormularData>();
    f.formulardata->CharOtherData(std::make_unique<CCharOtherData>());
    f.formulardata->CharOtherData()->m_nDogSkillID = 4404;
    f.formulardata->CharOtherData()->m_nDefSkillID = 3303;
    EXPECT_EQ(f.GetSkillID(4), 4404);
    EXPECT_EQ(f.GetSkillID(3), 3303);
    EXPECT_EQ(f.GetSkillID(5), 0);
}

// A special speed of 200 lengthens 1500 by a fifth to 1800, as 200 parts in a thousand would.
// Passing true puts the initial cool-down back even though nSpeSpeedPer is still set.
TEST_F(FightVerifyRecordsTest, SpecialSpeedScalesTheCoolDowns) {
    SVersifyFightCharData f;
    f.vSkillTime[0]->nInitCDTime = 1500;
    f.vSkillTime[0]->nCDTime = 1500;
    f.CheckFightCDTimeChange(false);
    EXPECT_EQ(f.vSkillTime[0]->nCDTime, 1500) << "no change without a special speed";
    f.nSpeSpeedPer = 200;
    f.CheckFightCDTimeChange(false);
    EXPECT_EQ(f.vSkillTime[0]->nCDTime, 1800);
    f.CheckFightCDTimeChange(true);
    EXPECT_EQ(f.vSkillTime[0]->nCDTime, 1500);
}

// Gives a fighter the three parts that the skill value and status tests rely on. A fresh set is
// made on each call, so fighters do not share attributes or statuses.
std::shared_ptr<CFormularData> FightData() {
    auto data = std::make_shared<CFormularData>();
    data->CharOtherData(std::make_unique<CCharOtherData>());
    data->Status(std::make_unique<CCharaFightStatus>());
    data->LV2(std::make_unique<CFightingLV2>());
    return data;
}

TEST_F(FightVerifyRecordsTest, CurrentSkillValuesAddSkillAttributesExtrasBuffsAndBonds) {
    SVersifyFightCharData f;
    f.formulardata = FightData();
    f.formulardata->LV2()->UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion::FromInt(100),
                                            DataWeight::DataFlag_Base, true);
    auto skill = std::make_shared<CSkillData>();
    skill->m_nExtraAtt = 7;
    skill->m_nExtraWard = 4;
    skill->m_nExtraAttPer = 0.25f;
    f.lstSkillData[1] = skill;
    CCharOtherData& other = *f.formulardata->CharOtherData();
    // The buff and bond attribute sets start out absent and must be created before anything is
    // added to them.
    other.m_dicBuffAttr.emplace();
    other.m_dicBuffAttr->Add(eFightingLV2_Attack, 3);
    other.m_dicJiBanAttr.emplace();
    other.m_dicJiBanAttr->Add(eFightingLV2_Attack, 2);

    // 100 base + 3 from buffs + 2 from bonds = 105. Once slot 1 is selected, its m_nExtraAtt of 7
    // makes it 112.
    EXPECT_EQ(f.GetCurSkillAttr(eFightingLV2_Attack), 105.0f) << "slot 0 holds no skill data: no extras";
    f.SetSkillIndex(1);
    EXPECT_EQ(f.GetSkillExAttr(eFightingLV2_Attack), 7.0f);
    EXPECT_EQ(f.GetSkillExAttr(eFightingLV2_DamCut), 4.0f) << "damage cut reads the ward extra";
    EXPECT_EQ(f.GetSkillExAttr(eFightingLV2_Speed), 0.0f);
    EXPECT_EQ(f.GetCurSkillAttr(eFightingLV2_Attack), 112.0f);
    EXPECT_EQ(f.GetSkillExAttrPer(eFightingLV2_AttackPer), 0.25f);
    EXPECT_EQ(f.GetSkillExAttrPer(eFightingLV2_Attack), 0.0f);
    SVersifyFightCharData bare;
    EXPECT_EQ(bare.GetCurSkillAttr(eFightingLV2_Attack), 0.0f);
    EXPECT_EQ(bare.GetCurSkillAttrPer(eFightingLV2_AttackPer), 0.0f);
}

// Covers the refusals first and then the accepted cases, on the same fighter, so that the
// unchanged cool-down in between shows that a refused status has no side effect.
TEST_F(FightVerifyRecordsTest, StatusesOfASimulatedFight) {
    AllTableDefines::RegisteAllTables();
    using ST = CStatusTable;
    test::TableText text(ST::eSta_Desc + 1);
    text.Row({{ST::eSta_ID, "9001"}, {ST::eSta_KeepTimeOfStatus, "3000"}, {ST::eSta_MaxCount, "5"}});
    text.Row({{ST::eSta_ID, "9002"}, {ST::eSta_IfStatusAdvantageous, "True"}, {ST::eSta_MaxCount, "5"}});
    auto* table = dynamic_cast<ST*>(CsvManager::GetInstance().GetOrCreateGetCsv(ST::kTableId));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(text.LoadInto(*table));

    const auto fighter = [](uint8_t pos) {
        SVersifyFightCharData f;
        f.nPosition = pos;
        f.nHP = 100;
        f.nMaxHP = 100;
        f.formulardata = FightData();
        f.nSpeSpeedPer = 200;
        // nCDTime is left at 0, so a later 1800 must have been worked out from nInitCDTime, and a
        // remaining 0 proves that no speed change ran.
        f.vSkillTime[0]->nInitCDTime = 1500;
        return f;
    };
    SVersifyFightCharData red = fighter(2);
    SVersifyFightCharData blue = fighter(12);
    // The side argument decides who the status comes from for the beneficial check: 9002 is
    // refused for red when it is blue and accepted when it is red.
    const auto add = [&](SVersifyFightCharData& f, int32_t id, const SVersifyFightCharData* side, bool target) {
        return f.AddStatus_ByServerFight(id, 12, 12, side, &blue, true, 1, 0, target, true);
    };
    EXPECT_FALSE(add(red, 9999, &blue, false)) << "no status row";
    EXPECT_FALSE(add(red, 9001, nullptr, false));
    EXPECT_FALSE(add(red, 9002, &blue, true)) << "a beneficial status for the other side";
    EXPECT_EQ(red.vSkillTime[0]->nCDTime, 0) << "nothing applied, no speed change";
    ASSERT_TRUE(add(red, 9001, &blue, true));
    EXPECT_EQ(red.formulardata->GetStatusCount(9001), 1);
    EXPECT_EQ(red.vSkillTime[0]->nCDTime, 1800) << "the special speed follows the status";
    EXPECT_TRUE(add(red, 9002, &red, true)) << "beneficial for its own side";
    // A fighter with 0 HP and one without formulardata both refuse 9001, the status that red
    // accepted.
    SVersifyFightCharData dead = fighter(3);
    dead.nHP = 0;
    EXPECT_FALSE(add(dead, 9001, &blue, false));
    SVersifyFightCharData noData = fighter(4);
    noData.formulardata.reset();
    EXPECT_FALSE(add(noData, 9001, &blue, false));
}

}  // namespace
}  // namespace tolvane
