/*
 * Checks small records in their JSON form and, for two of them, in a fixed binary layout read and
 * written through NativeCursor. Reward bags travel as flat arrays of numbers and become fixed
 * arrays of SReward, two numbers to an entry, so the checks look at the first entry, the last one
 * and what happens to numbers left over. Stake records can also be filled from a local training
 * object, where missing rewards become zeros.
 */
#include "messages/MiscRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "net/IntptrToObject.h"
#include "testsupport/catalogue/RecordTestSupport.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::RoundTrip;
using test::Written;

// "[1,2,3,...]" of the numbers first, first + 1, ... (count of them).
std::string NumberArray(int32_t first, int32_t count) {
    // NumberArray(1, 3) gives "[1,2,3]" and a count of 0 gives "[]". The running values show which
    // position of the array an entry was read from.
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) {
        if (i) text += ",";
        text += IntToString(first + i);
    }
    return text + "]";
}

TEST(MiscRecords, DecodeFixtures) {
    const auto member = Decoded<STournMemberInfo>(
        R"({"1DD":"8589934592","2LL":"65","3CG":"-3","4SE":"120000","5CP":"2","6CE":"侠客"})");
    EXPECT_EQ(member.nDBID, 8589934592LL);
    EXPECT_EQ(member.nLevel, 65);
    EXPECT_EQ(member.nCurWinning, -3);
    EXPECT_EQ(member.nSumPrestige, 120000);
    EXPECT_EQ(member.byCamp, 2);
    EXPECT_EQ(member.szCharName, "侠客");

    const auto house = Decoded<S_TreasureHouseData>(
        R"({"1DG":"1","2ST":"3","3EE":"1700000000000","4ME":"1700000001000","5SE":"9000000000","6BE":"12",)"
        R"("7BT":[1,2,3,4,5,6,7,8,9,10],"8TG":[501,2,502,3,503]})");
    EXPECT_TRUE(house.bDoneFreeDig);
    EXPECT_EQ(house.nSpeItemCnt, 3);
    EXPECT_EQ(house.lEpicycleOverTime, 1700000000000LL);
    EXPECT_EQ(house.lMatchOverTime, 1700000001000LL);
    EXPECT_EQ(house.nScore, 9000000000LL);
    EXPECT_EQ(house.nBoxScore, 12);
    EXPECT_EQ(house.vBoxCount, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));  // the first eight of ten
    EXPECT_EQ(house.vTHouseBag[0], (SReward{501, 2, 0}));
    EXPECT_EQ(house.vTHouseBag[1], (SReward{502, 3, 0}));
    EXPECT_EQ(house.vTHouseBag[2], SReward{}) << "the fifth, unpaired number is ignored";

    // Entry i takes the numbers at 2i and 2i + 1, so the last entry, 79, holds 159 and 160. The
    // forty numbers after that have no entry and are ignored.
    const auto full = Decoded<S_TreasureHouseData>(R"({"8TG":)" + NumberArray(1, 200) + "}");
    EXPECT_EQ(full.vTHouseBag[79], (SReward{159, 160, 0}));  // 80 entries from the first 160 numbers

    const auto status = Decoded<CMRStatusInfo>(R"({"1SD":"301","2AE":"600","3RE":"1700000000000","4CT":"2"})");
    EXPECT_EQ(status.nStatusID, 301);
    EXPECT_EQ(status.nActualTime, 600);
    EXPECT_EQ(status.dwRealStartTime, 1700000000000LL);
    EXPECT_EQ(status.nCount, 2);

    const auto control = Decoded<ControlEX>(R"({"1IX":"1105","3VN":"4"})");
    EXPECT_EQ(control.m_nIndex, 1105);
    EXPECT_EQ(control.m_szPerate, "");  // no data text
    EXPECT_EQ(control.m_nVersion, 4);
    EXPECT_EQ(Decoded<ControlEX>(R"({"2PE":"45,46|1"})").m_szPerate, "45,46|1");

    const auto draw = Decoded<CLuckyDraw>(R"({"1DD":"dev-1","2ID":"3","3MY":"50","4ID":"1001"})");
    EXPECT_EQ(draw.m_szDeviceID, "dev-1");
    EXPECT_EQ(draw.m_nIndexID, 3);
    EXPECT_EQ(draw.m_nMoney, 50);
    EXPECT_EQ(draw.m_nItemID, 1001);

    const auto data = Decoded<SDataInfo>(R"({"1KY":"7","2VE":"-1"})");
    EXPECT_EQ(data.nkey, 7);
    EXPECT_EQ(data.nValue, -1);
}

// The body also carries 1DD and 3MY, but this class converts only 5CT, 6SC and 7CE from JSON, so
// the values set beforehand must survive. Its binary form is different and covers the device id,
// money and item too, as BinaryForms shows.
TEST(MiscRecords, LuckyDrawExConvertsOnlyItsOwnProperties) {
    CLuckyDrawEX ex;
    ex.m_szDeviceID = "kept";
    ex.m_nMoney = 9;
    ASSERT_TRUE(ex.InitJson(R"({"1DD":"other","3MY":"1","5CT":"4","6SC":"2","7CE":"1"})"));
    EXPECT_EQ(ex.m_szDeviceID, "kept");
    EXPECT_EQ(ex.m_nMoney, 9);
    EXPECT_EQ(ex.m_nCount, 4);
    EXPECT_EQ(ex.m_nSucc, 2);
    EXPECT_TRUE(ex.m_bComplete);
}

// The fifty entries are written back as a hundred numbers. Keys follow the numbers they begin
// with, so 10WH comes after 9CT, where a plain text sort would put it first.
TEST(MiscRecords, StakeBagRoundTripsAsOneHundredNumbers) {
    const std::string bag = NumberArray(1, 100);
    const auto stake = Decoded<S_WSInfo>(R"({"1LL":"3","2HD":"4294967297","3SE":"100","4TE":"200","5GP":"55","6WG":)" +
                                         bag + R"(,"7CT":"1","8CT":"2","9CT":"3","10WH":"1","11LE":"300"})");
    EXPECT_EQ(stake.nLevel, 3);
    EXPECT_EQ(stake.n64HeroOnlyID, 4294967297LL);
    EXPECT_EQ(stake.vWsBag[0], (SReward{1, 2, 0}));
    EXPECT_EQ(stake.vWsBag[49], (SReward{99, 100, 0}));
    EXPECT_TRUE(stake.bWaitTeach);
    EXPECT_EQ(stake.nLastCalcTime, 300);
    EXPECT_EQ(Written(stake), R"({"1LL":"3","2HD":"4294967297","3SE":"100","4TE":"200","5GP":"55","6WG":)" + bag +
                                  R"(,"7CT":"1","8CT":"2","9CT":"3","10WH":"1","11LE":"300"})");

    // A short bag fills its first entries; the rest go out as zeros.
    const std::string written = Written(Decoded<S_WSInfo>(R"({"6WG":[7,8,9]})"));
    // 7 and 8 fill the first entry; the 9 has no partner and is not written back, so zeros follow
    // at once.
    EXPECT_NE(written.find(R"("6WG":[7,8,0,0,)"), std::string::npos) << written;
}

TEST(MiscRecords, StakeFromTheLocalTrainingRecord) {
    struct Reward {
        int32_t id = 0, count = 0;
        int32_t GetItemID() const { return id; }
        int32_t GetItemCnt() const { return count; }
    };
    struct LocalStake {
        int16_t nLevel = 2;
        int64_t n64HeroOnlyID = 77, nStartTime = 1, nTeachTime = 2;
        int32_t nGetExp = 3;
        std::vector<std::shared_ptr<Reward>> vWsBag;
        int32_t nCalcExpCount = 4, nCalcTrickCount = 5, nCalcTeachCount = 6;
        bool bWaitTeach = true;
        int64_t nLastCalcTime = 7;
    } local;
    // resize leaves the entries null apart from those set next, so absent rewards are covered too.
    // Index 50 is filled although the bag ends at 49.
    local.vWsBag.resize(60);  // more than the bag holds: the first 50 count
    local.vWsBag[0] = std::make_shared<Reward>(Reward{1001, 3});
    local.vWsBag[49] = std::make_shared<Reward>(Reward{1002, 1});
    local.vWsBag[50] = std::make_shared<Reward>(Reward{1003, 1});

    S_WSInfo stake;
    // Without this old value, the zeros expected in entry 1 could simply be left from
    // construction.
    stake.vWsBag[1] = SReward{5, 5, 0};
    stake.InitLocalData(&local);
    EXPECT_EQ(stake.nLevel, 2);
    EXPECT_EQ(stake.n64HeroOnlyID, 77);
    EXPECT_EQ(stake.nGetExp, 3);
    EXPECT_EQ(stake.vWsBag[0], (SReward{1001, 3, 0}));
    EXPECT_EQ(stake.vWsBag[1], SReward{}) << "an empty local entry gives zeros";
    EXPECT_EQ(stake.vWsBag[49], (SReward{1002, 1, 0}));
    EXPECT_EQ(stake.nCalcTeachCount, 6);
    EXPECT_TRUE(stake.bWaitTeach);
    EXPECT_EQ(stake.nLastCalcTime, 7);

    S_WSInfo copy;
    copy.InitData(stake);
    EXPECT_EQ(copy.vWsBag[49], (SReward{1002, 1, 0}));
}

// Input and output must match to the letter, which works because the fixtures list the members in
// key order and spell floats as the writer does: 0.1 without extra digits and ten million as
// 1E+07.
TEST(MiscRecords, BossBoxRoundTrips) {
    for (const std::string text : {
             R"({"1TX":"812","2PX":"10.5","3PY":"0","4PZ":"-7.25","5ID":"3","6PD":"44","7IT":"5"})",
             R"({"1TX":"0","2PX":"0.1","3PY":"1E+07","4PZ":"2","5ID":"0","6PD":"0","7IT":"0"})",
         }) {
        EXPECT_EQ(RoundTrip<SBossBoxPoint>(text), text);
    }
    SBossBoxPoint box;
    box.nTileIndex = 1;
    box.fPosX = 1.5f;
    box.nItemCnt = 2;
    EXPECT_EQ(Written(box), R"({"1TX":"1","2PX":"1.5","3PY":"0","4PZ":"0","5ID":"0","6PD":"0","7IT":"2"})");
}

// Both layouts have a fixed size: 50 bytes for the member record, and 85 for the lucky draw, made
// of 64 bytes of text, 20 for five numbers and one for the flag. Changing the width or order of a
// field shifts the offsets checked here.
TEST(MiscRecords, BinaryForms) {
    STournMemberInfo member;
    member.nDBID = -2;
    member.nLevel = 300;
    member.nCurWinning = -1;
    member.nSumPrestige = 70000;
    member.byCamp = 200;
    member.szCharName = "侠客";
    // Filled with 0xEE so that the final byte can read 0 only if Write itself cleared the space
    // behind the name.
    std::vector<uint8_t> buffer(50, 0xEE);
    NativeCursor w(buffer.data(), buffer.size());
    ASSERT_TRUE(member.Write(w));
    // 300 is 0x012C and the low byte is stored first, so offset 8 holds 0x2C.
    EXPECT_EQ(buffer[8], 300 & 0xFF);                                          // level at offset 8
    EXPECT_EQ(buffer[16], 200);                                                // camp at offset 16
    EXPECT_EQ(std::string(buffer.begin() + 17, buffer.begin() + 23), "侠客");  // name at offset 17
    EXPECT_EQ(buffer[49], 0);
    STournMemberInfo back;
    NativeCursor r(buffer.data(), buffer.size());
    ASSERT_TRUE(back.Init(r));
    EXPECT_EQ(back.nDBID, -2);
    EXPECT_EQ(back.nLevel, 300);
    EXPECT_EQ(back.nCurWinning, -1);
    EXPECT_EQ(back.nSumPrestige, 70000);
    EXPECT_EQ(back.byCamp, 200);
    EXPECT_EQ(back.szCharName, "侠客");
    NativeCursor shortRead(buffer.data(), 49);
    EXPECT_FALSE(STournMemberInfo{}.Init(shortRead));

    CLuckyDrawEX ex;
    // Text that fills all 64 bytes leaves no room for a terminator, so reading has to stop at the
    // field width or it would run into the index at offset 64.
    ex.m_szDeviceID = std::string(70, 'd');  // cut at its 64 bytes
    ex.m_nIndexID = 1;
    ex.m_nMoney = 2;
    ex.m_nItemID = 3;
    ex.m_nCount = 4;
    ex.m_nSucc = 5;
    ex.m_bComplete = true;
    std::vector<uint8_t> bytes(85, 0);
    NativeCursor wx(bytes.data(), bytes.size());
    ASSERT_TRUE(ex.Write(wx));
    EXPECT_EQ(bytes[64], 1);  // index at 64
    EXPECT_EQ(bytes[76], 4);  // count at 76
    EXPECT_EQ(bytes[84], 1);  // complete at 84
    CLuckyDrawEX exBack;
    NativeCursor rx(bytes.data(), bytes.size());
    ASSERT_TRUE(exBack.Init(rx));
    EXPECT_EQ(exBack.m_szDeviceID, std::string(64, 'd'));
    EXPECT_EQ(exBack.m_nItemID, 3);
    EXPECT_EQ(exBack.m_nSucc, 5);
    EXPECT_TRUE(exBack.m_bComplete);
}

}  // namespace
}  // namespace tolvane
