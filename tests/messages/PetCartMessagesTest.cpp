/*
 * Passes JSON bodies of the pet and cart answers through the shared harness and checks the fields
 * they decode into. A table row names the message class and gives its body, the expected outcome
 * and a check that runs on the decoded message. The bodies carry their numbers as text, so the
 * rows also cover conversion to bytes, 64-bit integers, floats and flags. Some classes have
 * several rows, for absent, null or out-of-range members. The second test calls Init of the cart
 * reward directly, to show when it creates a history.
 */
#include "messages/PetCartMessages.h"

#include <gtest/gtest.h>

#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::kDropped;
using test::kUnhandled;
using test::MessageHarness;

TEST(PetCartMessages, EveryAnswerDecodesAndIsLoggedAsUnhandledButTheAdventure) {
    // The outcome and the check are separate: an answer that ends as kUnhandled has still been
    // decoded, so its fields can be compared.
    MessageHarness().ReceiveAll({
        MessageHarness::Decodes<Msg_S_C_Adventure>(R"({"1AD":"17"})", kDropped,
                                                   [](const auto& m) { EXPECT_EQ(m.nAdventureID, 17); }),
        MessageHarness::Decodes<Msg_S_C_Ack_RandEventHero>(R"({"1RT":"0","2HD":"1005","3HD":"40"})", kUnhandled,
                                                           [](const auto& m) {
                                                               // The values in a row differ from each other, so two
                                                               // fields read from each other's keys would fail the
                                                               // comparison.
                                                               EXPECT_EQ(m.nHeroID, 1005);
                                                               EXPECT_EQ(m.nHeroFriend, 40);
                                                           }),
        MessageHarness::Decodes<Msg_S_C_Ack_DuBoSpeEvent>(R"({"1RT":"0","2SD":"8"})", kUnhandled,
                                                          [](const auto& m) { EXPECT_EQ(m.nSpeEventID, 8); }),
        MessageHarness::Decodes<Msg_S_C_Ack_StartDuBo>(R"({"1RT":"0","2SD":"3","3SC":"1","4BG":"2"})", kUnhandled,
                                                       [](const auto& m) {
                                                           EXPECT_EQ(m.nSpeEventID, 3);
                                                           // The flags travel as numbers in text form, here "1"
                                                           // for this one and "2" for the next.
                                                           EXPECT_TRUE(m.bSucc);
                                                           EXPECT_TRUE(m.bBig) << "any byte but 0 is true";
                                                       }),
        MessageHarness::Decodes<Msg_S_C_Ack_StartDuBo>(R"({"3SC":"true","4BG":"256"})", kUnhandled,
                                                       [](const auto& m) {
                                                           // The word "true" is not a number and gives false. A
                                                           // sender has to write "1" or another non-zero byte
                                                           // value.
                                                           EXPECT_FALSE(m.bSucc);
                                                           // 256 is one above the largest byte value, 255, and
                                                           // gives false, although the "2" in the row before
                                                           // gave true.
                                                           EXPECT_FALSE(m.bBig);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_Ack_TuJian>(R"({"1RT":"0","2TE":"3","3CT":"12","4NT":"40"})", kUnhandled,
                                                    [](const auto& m) {
                                                        // The kind, the finished count and the needed count
                                                        // come from three separate keys; 12 of 40 must not
                                                        // be swapped.
                                                        EXPECT_EQ(m.nType, 3);
                                                        EXPECT_EQ(m.nCurDoneCnt, 12);
                                                        EXPECT_EQ(m.nNeedCnt, 40);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Ack_AddTuJian>(R"({"1RT":"0","2TE":"99","3ID":"20011","4CT":"13"})", kUnhandled,
                                                       [](const auto& m) {
                                                           EXPECT_EQ(m.nType, 99) << "kinds are kept as they come";
                                                           // The item id follows the kind in the body and is
                                                           // read as usual even though the kind is 99.
                                                           EXPECT_EQ(m.nItemID, 20011);
                                                           EXPECT_EQ(m.nCurDoneCnt, 13);
                                                       }),
        MessageHarness::Decodes<Msg_S_C_AckAddPet>(
            R"({"1PT":{"1PD":"12","2OD":"7000000001","3QY":"4","4SX":"1","5LL":"20","6EP":"123456789012",)"
            R"("7BS":"30","8BD":"40"}})",
            kUnhandled,
            [](const auto& m) {
                // The pet is a nested object that may be missing. The fatal check protects the
                // dereferences below; the next two rows show that an absent member and an explicit
                // null both leave it empty.
                ASSERT_TRUE(m.sPet);
                EXPECT_EQ(m.sPet->ustPetID, 12);
                // Larger than 4,294,967,295, so the id needs 64 bits; a 32-bit field would cut it.
                EXPECT_EQ(m.sPet->dwOnlyID, 7000000001LL);
                EXPECT_EQ(m.sPet->nQuality, 4);
                EXPECT_EQ(m.sPet->bySex, 1);
                EXPECT_EQ(m.sPet->ustLevel, 20);
                // Experience also goes past 32 bits, unlike the level, basis and blood values
                // beside it.
                EXPECT_EQ(m.sPet->nExp, 123456789012LL);
                EXPECT_EQ(m.sPet->ustBasis, 30);
                EXPECT_EQ(m.sPet->ustBlood, 40);
            }),
        MessageHarness::Decodes<Msg_S_C_AckAddPet>("{}", kUnhandled, [](const auto& m) { EXPECT_FALSE(m.sPet); }),
        MessageHarness::Decodes<Msg_S_C_AckAddPet>(R"({"1PT":null})", kUnhandled,
                                                   [](const auto& m) { EXPECT_FALSE(m.sPet); }),
        MessageHarness::Decodes<Msg_S_C_AckDeletePet>(R"({"1OD":"5000000001","2RT":"0"})", kUnhandled,
                                                      [](const auto& m) {
                                                          // Another id above the 32-bit range. In this answer
                                                          // the id comes first and the result second.
                                                          EXPECT_EQ(m.m_lOnlyID, 5000000001LL);
                                                          EXPECT_EQ(m.m_nResult, 0);
                                                      }),
        MessageHarness::Decodes<Msg_S_C_AckPetOpe>(
            R"({"1RT":"0","2OE":"3","3PD":"11","4HD":"22","5LL":"9","6EP":"9876543210","7BS":"5","8BD":"6"})",
            kUnhandled,
            [](const auto& m) {
                // Ties the number 3 on the wire to ePOT_UseItem. Inserting or reordering values in
                // the enum would change the protocol and fail here.
                EXPECT_EQ(m.nOpe, static_cast<int32_t>(ePetOpeType::ePOT_UseItem));
                // The pet's id and the hero's id are neighbours of the same kind, so 11 and 22
                // show that each lands in its own field.
                EXPECT_EQ(m.lPetOnlyID, 11);
                EXPECT_EQ(m.lHeroOnlyID, 22);
                EXPECT_EQ(m.nLevel, 9);
                // 9,876,543,210 does not fit in 32 bits, so the experience has to be read as a
                // 64-bit number here as well.
                EXPECT_EQ(m.nExp, 9876543210LL);
                EXPECT_EQ(m.nBasis, 5);
                EXPECT_EQ(m.nBlood, 6);
            }),
        MessageHarness::Decodes<Msg_S_C_AckPetMapOpe>(R"({"1RT":"0","2OE":"2","3PX":"0.5","4PY":""})", kUnhandled,
                                                      [](const auto& m) {
                                                          // The map operations have an enum of their own, in
                                                          // which 2 is ePMOT_GetPos; the values of ePetOpeType
                                                          // do not apply.
                                                          EXPECT_EQ(m.nOpe,
                                                                    static_cast<int32_t>(ePetMapOpeType::ePMOT_GetPos));
                                                          // 0.5 has an exact binary form, so plain equality is
                                                          // enough and no tolerance is needed.
                                                          EXPECT_EQ(m.fPosX, 0.5f);
                                                          EXPECT_EQ(m.fPosY, 0.0f);
                                                      }),
        MessageHarness::Decodes<Msg_S_C_Ack_CartQuality>(
            R"({"1RT":"0","2TE":"1"})", kUnhandled,
            [](const auto& m) {
                // Ties the number 1 on the wire to eReqType_AddQuality.
                EXPECT_EQ(m.m_nType, static_cast<int32_t>(eCartReqQualityType::eReqType_AddQuality));
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_CreateCart>(R"({"1RT":"4"})", kUnhandled,
                                                        [](const auto& m) { EXPECT_EQ(m.m_nResult, 4); }),
        MessageHarness::Decodes<Msg_S_C_Ack_CartReward>(
            R"({"1RT":"0","2CY":{"1SH":[{"1ST":"1700000001000","2HT":"1","3CN":"劫匪","4DY":"300","5CD":"2"},null]},)"
            R"("3AY":"1500"})",
            kUnhandled,
            [](const auto& m) {
                // Both the history and each entry in it are nullable, so each level is checked
                // before it is dereferenced.
                ASSERT_TRUE(m.sHistory);
                // The null in the array counts as an entry: it keeps its place as an empty slot,
                // and later entries would keep their index.
                ASSERT_EQ(m.sHistory->sCartHistory.size(), 2u);
                ASSERT_TRUE(m.sHistory->sCartHistory[0]);
                EXPECT_EQ(m.sHistory->sCartHistory[0]->szCharName, "劫匪");
                EXPECT_EQ(m.sHistory->sCartHistory[0]->nDecCartMoney, 300);
                EXPECT_FALSE(m.sHistory->sCartHistory[1]);
                // The money follows the nested history in the body, so this also shows that
                // reading goes on after the object ends.
                EXPECT_EQ(m.nAddMoney, 1500);
            }),
        // Without a history, or with one that has no entry array: thirty
        // empty slots, and the answer is received.
        MessageHarness::Decodes<Msg_S_C_Ack_CartReward>(R"({"1RT":"0","3AY":"800"})", kUnhandled,
                                                        [](const auto& m) {
                                                            ASSERT_TRUE(m.sHistory);
                                                            // The thirty slots exist but are all empty, so code
                                                            // that walks the list has to test each slot before
                                                            // using it.
                                                            EXPECT_EQ(m.sHistory->sCartHistory.size(), 30u);
                                                            for (const auto& slot : m.sHistory->sCartHistory)
                                                                EXPECT_FALSE(slot);
                                                            EXPECT_EQ(m.nAddMoney, 800);
                                                        }),
        MessageHarness::Decodes<Msg_S_C_Ack_CartReward>(R"({"1RT":"1","2CY":{}})", kUnhandled,
                                                        [](const auto& m) {
                                                            // Here the history object is present but holds no
                                                            // array. The result is the same thirty slots as with
                                                            // no history at all, so a reader does not have to
                                                            // tell the two apart.
                                                            ASSERT_TRUE(m.sHistory);
                                                            EXPECT_EQ(m.sHistory->sCartHistory.size(), 30u);
                                                        }),
        MessageHarness::Decodes<Msg_S_C_Ack_CartSpeed>(R"({"1RT":"0","2ST":"2"})", kUnhandled,
                                                       [](const auto& m) { EXPECT_EQ(m.nSpeedCount, 2); }),
        MessageHarness::Decodes<Msg_S_C_Ack_CheckCartFight>(R"({"1RT":"1"})", kUnhandled,
                                                            [](const auto& m) { EXPECT_EQ(m.m_nResult, 1); }),
    });
}

TEST(PetCartMessages, CartRewardInitGivesAnEmptyHistoryOnlyWhenItHasNone) {
    Msg_S_C_Ack_CartReward m;
    // A newly built message has no history; it exists only after Init or after decoding.
    EXPECT_FALSE(m.sHistory);
    m.Init();
    ASSERT_TRUE(m.sHistory);
    EXPECT_EQ(m.sHistory->sCartHistory.size(), 30u);
    // Two slots instead of thirty mark this history, so that a replacement by the next Init would
    // show in the size.
    m.sHistory->sCartHistory.resize(2);
    m.Init();
    EXPECT_EQ(m.sHistory->sCartHistory.size(), 2u) << "an existing history is kept";
    // The overload with a length writes the header, which is where the message code 2328 is
    // checked.
    m.Init(0);
    EXPECT_EQ(m.m_sMsgHead.m_stMsgType, 2328);
}

}  // namespace
}  // namespace tolvane
