/*
 * Checks the solo arena seat and cart records in their two forms, JSON text and packed binary. The
 * two readers follow different rules: the JSON reader appends to the fight id list and the binary
 * one sets its two positions. Other tests pin the 16-bit fields, the id lookup and the byte size
 * of each layout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "LayoutTables.h"
#include "messages/SoloArenaCartRecords.h"
#include "testsupport/catalogue/RecordTestSupport.h"

namespace tolvane {
namespace {

using test::Decoded;

TEST(SoloArenaCartRecords, DecodeFixtures) {
    const auto seat = Decoded<SSoloArenaDataServer>(
        R"({"1SD":"3","2CE":"1700000000000","3LE":"1700000360000",)"
        R"("4MA":{"1DE":{"1RG":"1","3CE":"擂主"},"2HS":{"1HA":[{"1HD":"9"}]},"3MR":"1"}})");
    EXPECT_EQ(seat.nSoloID, 3);
    EXPECT_EQ(seat.lCreateTime, 1700000000000);
    EXPECT_EQ(seat.lLastRewardTime, 1700000360000);
    EXPECT_EQ(seat.sMasterData.sDataBase.szCharName, "擂主");
    // Hero slots are optional values, so at(0) guards the index and the arrow then needs the slot
    // to be filled.
    EXPECT_EQ(seat.sMasterData.sHeros.sHeroData.at(0)->nHeroID, 9);
    EXPECT_TRUE(seat.sMasterData.bMonster);

    const auto cart = Decoded<SCartDataServer>(
        R"({"1DE":{"1DD":"800000000001","2CE":"镖师","3LL":"40","4CD":"2","5CE":"1700000000000","6AT":"1",)"
        R"("7BT":"2","8RE":"150","9CE":"1","10AD":"5000","11FD":[77,0]},)"
        R"("2HS":{"1HA":[{"1HD":"4"},{"1HD":"5"}]},)"
        R"("3CY":{"1SH":[{"1ST":"1700000001000","2HT":"2","3CN":"劫匪","4DY":"300","5CD":"2"},null]}})");
    const SCartDataBase& base = cart.sDataBase;
    EXPECT_EQ(base.m_nDBID, 800000000001);
    EXPECT_EQ(base.m_szCharName, "镖师");
    EXPECT_EQ(base.m_nLevel, 40);
    EXPECT_EQ(base.m_nCartID, 2);
    EXPECT_EQ(base.m_nCreateTime, 1700000000000);
    EXPECT_EQ(base.m_nAddSpeedCnt, 1);
    EXPECT_EQ(base.m_nBeFightCnt, 2);
    EXPECT_EQ(base.m_nRewardScale, 150);
    EXPECT_EQ(base.m_nCartState, 1);
    EXPECT_EQ(base.m_nAccountID, 5000);
    EXPECT_EQ(base.m_lstFightDBID, (std::vector<int64_t>{77, 0}));
    ASSERT_EQ(cart.sHeros.sHeroData.size(), 2u);
    EXPECT_EQ(cart.sHeros.sHeroData[1]->nHeroID, 5);
    // A null history entry keeps its place as an empty slot, so the size is 2 and later events do
    // not move up.
    ASSERT_EQ(cart.sCartHistory.sCartHistory.size(), 2u);
    const SCartHistoryInfo& event = *cart.sCartHistory.sCartHistory[0];
    EXPECT_EQ(event.lStartTime, 1700000001000);
    EXPECT_EQ(event.nHisType, 2);
    EXPECT_EQ(event.szCharName, "劫匪");
    EXPECT_EQ(event.nDecCartMoney, 300);
    EXPECT_EQ(event.nCartID, 2);
    EXPECT_FALSE(cart.sCartHistory.sCartHistory[1].has_value()) << "a null slot stays empty";

    const auto bare = Decoded<SCartDataServer>(R"({})");
    EXPECT_TRUE(bare.sDataBase.m_lstFightDBID.empty());
    // An unsent hero list stays at five slots, while the list of two sent above gave a size of
    // two. The length therefore follows the text only when a list is present.
    EXPECT_EQ(bare.sHeros.sHeroData.size(), 5u);
    EXPECT_EQ(bare.sCartHistory.sCartHistory.size(), 30u) << "a history that was not sent is thirty empty slots";
}

TEST(SoloArenaCartRecords, SixteenBitHistoryFieldsKeepTheirWidth) {
    const auto event = Decoded<SCartHistoryInfo>(R"({"2HT":"40000","5CD":"-3"})");
    // A signed 16-bit field ends at 32767, so 40000 becomes 0 instead of wrapping round to a
    // negative number.
    EXPECT_EQ(event.nHisType, 0) << "out of the 16-bit range reads as 0";
    EXPECT_EQ(event.nCartID, -3);
}

TEST(SoloArenaCartRecords, TheAttackerListIsWrittenAsExactlyTwoIds) {
    SCartDataBase base = Decoded<SCartDataBase>(R"({"11FD":[77]})");
    // Reading keeps the length that was sent. Only writing forces two ids, adding a 0 after 77
    // here and cutting 3 from the list of three below.
    ASSERT_EQ(base.m_lstFightDBID, (std::vector<int64_t>{77}));
    EXPECT_EQ(base.ToJson(), R"({"1DD":"0","2CE":"","3LL":"0","4CD":"0","5CE":"0","6AT":"0","7BT":"0",)"
                             R"("8RE":"0","9CE":"0","10AD":"0","11FD":[77,0]})");
    base.m_lstFightDBID = {1, 2, 3};
    EXPECT_NE(base.ToJson().find(R"("11FD":[1,2])"), std::string::npos);

    // Reading appends to what the list holds.
    SCartDataBase held;
    held.m_lstFightDBID = {5};
    ASSERT_TRUE(held.InitJson(std::string_view(R"({"11FD":[6,7]})")));
    EXPECT_EQ(held.m_lstFightDBID, (std::vector<int64_t>{5, 6, 7}));
}

TEST(SoloArenaCartRecords, AttackersAreFoundOnlyByAPositiveId) {
    SCartDataServer cart;
    EXPECT_FALSE(cart.IsHaveFightDBID(77)) << "no attacker list";
    // The 0 fills an unused position. A plain search would find it for id 0, so the lookup has to
    // reject ids that are not positive.
    cart.sDataBase.m_lstFightDBID = {0, 77};
    EXPECT_FALSE(cart.IsHaveFightDBID(0)) << "id 0 is never an attacker, even against an empty slot";
    EXPECT_FALSE(cart.IsHaveFightDBID(-1));
    EXPECT_TRUE(cart.IsHaveFightDBID(77));
    // The same id is tried in both positions, since a lookup that checked just one of them would
    // pass half of these cases.
    cart.sDataBase.m_lstFightDBID = {77, 0};
    EXPECT_TRUE(cart.IsHaveFightDBID(77));
    EXPECT_FALSE(cart.IsHaveFightDBID(78));
}

TEST(SoloArenaCartRecords, BinaryFormsMatchTheirOffsetTables) {
    test::CheckRecordLayout(test::CartBaseTable(), 171);
    test::CheckRecordLayout(test::CartHistoryInfoTable(), 49);
    // The history is thirty events of 49 bytes, 1470 in all, matching the thirty slots of an
    // unsent history. A change to the event layout changes this size and the cart's size too.
    test::CheckRecordLayout(test::CartHistoryTable(), 1470);
    test::CheckRecordLayout(test::CartTable(), 4926);
}

TEST(SoloArenaCartRecords, BinaryNamesDropTheirPaddingAndTheCartKindComesFirst) {
    std::vector<uint8_t> bytes(171, 0);
    // The name field starts at byte 49. No terminator is copied, because the zero bytes already in
    // the buffer serve as the padding the reader must drop.
    std::memcpy(bytes.data() + 49, "abc", 3);
    SCartDataBase base;
    base.m_lstFightDBID = {9};  // the reader sets positions 0 and 1
    NativeCursor c(bytes.data(), bytes.size());
    ASSERT_TRUE(base.Init(c));
    EXPECT_EQ(base.m_szCharName, "abc");
    // The 9 held before is gone and the list has grown from one entry to two, both read from zero
    // bytes.
    EXPECT_EQ(base.m_lstFightDBID, (std::vector<int64_t>{0, 0}));

    std::vector<uint8_t> event(49, 0);
    // In the binary form the cart kind at byte 8 precedes the event kind at byte 10, while in JSON
    // the event kind 2HT comes before 5CD. Different values, 5 and 3, reveal a swap.
    event[8] = 5;   // cart kind
    event[10] = 3;  // event kind
    SCartHistoryInfo info;
    NativeCursor e(event.data(), event.size());
    ASSERT_TRUE(info.Init(e));
    EXPECT_EQ(info.nCartID, 5);
    EXPECT_EQ(info.nHisType, 3);
}

}  // namespace
}  // namespace tolvane
