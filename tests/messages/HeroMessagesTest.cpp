/*
 * Checks the server's answers about heroes from JSON body to receiver. The first test decodes a
 * body for every answer class and compares the members; the second sends each code through the
 * harness and compares the class made and the hub reached, with four codes that reach none. The
 * other two cover the edges: a list too long for its array, which fails the whole message, and
 * answers without a body, which keep their constructor values. Lists are the part to watch, since
 * cutting, refusing and filtering each occur here, depending on the message.
 */
#include "messages/HeroMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::ExpectParses;
using test::MessageHarness;
using test::Parses;

TEST(HeroMessages, EveryAnswerDecodesItsFixture) {
    // Each entry pairs a body with a check on the message decoded from it. Numbers and flags
    // arrive as quoted text, and keys left out of a body read as zero, false or an empty list. A
    // class is listed more than once where a short, long or odd body needs its own check.
    ExpectParses({
        Parses<MSG_S_C_AckOpeHeroWuXing>(
            R"({"1OD":"9000000000001","2WE":"55","3QY":"4","4RT":"0","5WG":"1","6ZE":"-3"})",
            [](const auto& m) {
                // Far above the 32-bit limit of 4294967295, so this fails if the id passes through
                // a 32-bit integer on its way.
                EXPECT_EQ(m.m_lOnlyID, 9000000000001);
                EXPECT_EQ(m.m_nWuXingValue, 55);
                EXPECT_EQ(m.m_nQuality, 4);
                EXPECT_EQ(m.m_nResult, 0);
                EXPECT_TRUE(m.bWuXing);
                EXPECT_EQ(m.m_nZiZhiValue, -3);
            }),
        Parses<MSG_S_C_AckDeleteHero>(R"({"1OD":"7","2RT":"2","3UO":"1"})",
                                      [](const auto& m) {
                                          EXPECT_EQ(m.m_lOnlyID, 7);
                                          EXPECT_EQ(m.m_nResult, 2);
                                          EXPECT_TRUE(m.m_bUpgradeHero);
                                      }),
        Parses<MSG_S_C_AckAddHeroEquip>(R"({"1HD":"11","2PD":"5","3ID":"123456789012","4RT":"0"})",
                                        [](const auto& m) {
                                            EXPECT_EQ(m.m_lHeroOnlyID, 11);
                                            // Part 5 is erBangle. The item id below it again needs
                                            // 64 bits, while the part and the result are small
                                            // numbers.
                                            EXPECT_EQ(m.m_nPartID, enumPartId::erBangle);
                                            EXPECT_EQ(m.m_lItemID, 123456789012);
                                        }),
        Parses<MSG_S_C_AckRemoveHeroEquip>(R"({"1HD":"11","2PD":"17","3RT":"1"})",
                                           [](const auto& m) {
                                               // Compared as a number because 17 is kept as it
                                               // came. Code that uses the part as an index has to
                                               // check its range first.
                                               EXPECT_EQ(static_cast<int32_t>(m.m_ePartId), 17) << "no range check";
                                               EXPECT_EQ(m.m_nResult, 1);
                                           }),
        Parses<MSG_S_C_AckAddHeroExp>(
            R"({"1HD":"3","2LL":"60","3EP":"5000000000","4RT":"0","5GP":"4294967296","6SS":"1"})",
            [](const auto& m) {
                EXPECT_EQ(m.m_nLevel, 60);
                EXPECT_EQ(m.m_nExp, 5000000000) << "64-bit experience";
                // 4294967296 is 2^32, so a 32-bit member would show 0 here and the gained
                // experience would vanish without an error.
                EXPECT_EQ(m.m_nGetExp, 4294967296);
                EXPECT_TRUE(m.m_bShowTips);
            }),
        Parses<MSG_S_C_AckHeroUpgrade>(R"({"1HD":"3","2SL":"5","3SP":"40","4DD":["5","0","-2","7"],"5RT":"0"})",
                                       [](const auto& m) {
                                           EXPECT_EQ(m.m_nStarLevel, 5);
                                           EXPECT_EQ(m.m_nStarExp, 40);
                                           // Four ids arrive and two remain: the 0 and the -2 are
                                           // filtered out and the order of the others is kept. The
                                           // size of this list can therefore be smaller than what
                                           // was sent. When 4DD is missing, as in the next case,
                                           // the list is empty.
                                           EXPECT_EQ(m.m_lstDelHeroOnlyID, (std::vector<int64_t>{5, 7}));
                                       }),
        Parses<MSG_S_C_AckHeroUpgrade>(R"({"1HD":"3"})",
                                       [](const auto& m) { EXPECT_TRUE(m.m_lstDelHeroOnlyID.empty()); }),
        Parses<MSG_S_C_AckAddHeroPoint>(R"({"1HD":"3","2BR":["1","2","3","4","5"],"3RT":"0","4CT":"12"})",
                                        [](const auto& m) {
                                            // The attributes sit behind a pointer, so it is
                                            // asserted before it is read.
                                            ASSERT_TRUE(m.m_vBaseAttr);
                                            // Five numbers fill slots 0 to 4 and the last three
                                            // stay zero. Eight is the most the array takes; the
                                            // next case fills it exactly, and a ninth entry fails
                                            // the message, as a later test shows.
                                            EXPECT_EQ(*m.m_vBaseAttr, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 0, 0, 0}));
                                            EXPECT_EQ(m.m_nCurPoint, 12);
                                        }),
        Parses<MSG_S_C_AckAddHeroPoint>(R"({"1HD":"3","2BR":["1","2","3","4","5","6","7","8"]})",
                                        [](const auto& m) { EXPECT_EQ((*m.m_vBaseAttr)[7], 8); }),
        Parses<MSG_S_C_AckAddHeroPoint>(R"({"3RT":"0"})",
                                        [](const auto& m) {
                                            ASSERT_TRUE(m.m_vBaseAttr) << "a new array on every decode";
                                            EXPECT_EQ(*m.m_vBaseAttr, (std::array<int32_t, 8>{}));
                                        }),
        Parses<MSG_S_C_AckResetHeroPoint>(R"({"1HD":"8","2RT":"3"})",
                                          [](const auto& m) {
                                              EXPECT_EQ(m.m_lHeroOnlyID, 8);
                                              EXPECT_EQ(m.m_nResult, 3);
                                          }),
        Parses<MSG_S_C_AckChangeHeroState>(R"({"1OD":"8","2HE":"6","3RT":"0"})",
                                           [](const auto& m) {
                                               EXPECT_EQ(m.m_lOnlyID, 8);
                                               // State 6 is eHS_WaitPickUp. The case after this one
                                               // sends 42, which is stored unchanged, so a switch
                                               // over the states can meet a number without an
                                               // enumerator.
                                               EXPECT_EQ(m.m_eHeroState, eHeroState::eHS_WaitPickUp);
                                           }),
        Parses<MSG_S_C_AckChangeHeroState>(R"({"2HE":"42"})",
                                           [](const auto& m) { EXPECT_EQ(static_cast<int32_t>(m.m_eHeroState), 42); }),
        Parses<MSG_S_C_AckReliveHero>(R"({"1RT":"1","2HD":"4"})",
                                      [](const auto& m) {
                                          // In this answer and the next two the result comes
                                          // first, under 1RT, and the hero second, under 2HD, the
                                          // reverse of the reset answer above. The two values
                                          // differ in each body, so swapped members would be
                                          // noticed.
                                          EXPECT_EQ(m.m_nResult, 1);
                                          EXPECT_EQ(m.m_lHeroOnlyID, 4);
                                      }),
        Parses<MSG_S_C_AckRecallHero>(R"({"1RT":"2","2HD":"5"})",
                                      [](const auto& m) {
                                          EXPECT_EQ(m.m_nResult, 2);
                                          EXPECT_EQ(m.m_lHeroOnlyID, 5);
                                      }),
        Parses<MSG_S_C_AckStartPickUpHeroItem>(R"({"1RT":"3","2HD":"6"})",
                                               [](const auto& m) {
                                                   EXPECT_EQ(m.m_nResult, 3);
                                                   EXPECT_EQ(m.m_lHeroOnlyID, 6);
                                               }),
        Parses<MSG_S_C_AckSetRestoreItemInBattle>(R"({"1ID":"301","2IX":"2","3RT":"0"})",
                                                  [](const auto& m) {
                                                      EXPECT_EQ(m.m_nItemID, 301);
                                                      EXPECT_EQ(m.m_nIndex, 2);
                                                  }),
        Parses<Msg_S_C_AckSetHeroFightAndPos>(R"({"1FD":"21","2CD":"22","3FX":"4","4RT":"0","5ND":"2"})",
                                              [](const auto& m) {
                                                  // The two hero ids are neighbours in the body and
                                                  // have the same form; 21 and 22 differ so that an
                                                  // exchange of the two shows up.
                                                  EXPECT_EQ(m.m_lFightOnlyID, 21);
                                                  EXPECT_EQ(m.m_lCancleOnlyID, 22);
                                                  EXPECT_EQ(m.m_nFightIndex, 4);
                                                  // A flag is read as a number and is true for
                                                  // anything but 0. The word "true" in the next case
                                                  // is no number, so it reads as false.
                                                  EXPECT_TRUE(m.m_bNewAdd) << "\"2\" is a byte other than 0";
                                              }),
        Parses<Msg_S_C_AckSetHeroFightAndPos>(R"({"5ND":"true"})",
                                              [](const auto& m) { EXPECT_FALSE(m.m_bNewAdd) << "not a number"; }),
        Parses<Msg_S_C_AckHeroDie>(R"({"1OD":"77"})", [](const auto& m) { EXPECT_EQ(m.lOnlyID, 77); }),
        Parses<Msg_S_C_HeroWeapon>(R"({"1WE":"2","2RT":"0","3HD":"9","4ID":"10"})",
                                   [](const auto& m) {
                                       EXPECT_EQ(m.nWorkType, 2);
                                       EXPECT_EQ(m.lHeroOnlyID, 9);
                                       EXPECT_EQ(m.lItemOnlyID, 10);
                                   }),
        Parses<Msg_S_C_AckEnterEctypeMap>(R"({"1RT":"0","2MD":"2005"})",
                                          [](const auto& m) { EXPECT_EQ(m.nMapID, 2005); }),
        Parses<Msg_S_C_Ack_HeroLock>(R"({"1HD":"5","2LK":"1"})",
                                     [](const auto& m) {
                                         EXPECT_EQ(m.lHeroOnlyID, 5);
                                         EXPECT_TRUE(m.bLock);
                                     }),
        Parses<Msg_S_C_Ack_TenConHero>(
            R"({"1RT":"0","2OT":"2","3HO":["1","2","3","4","5","6","7","8","9","10","11","12"]})",
            [](const auto& m) {
                EXPECT_EQ(m.nOpeType, 2);
                ASSERT_TRUE(m.lstHero);
                // Twelve ids are cut to ten and the message still succeeds, unlike the base
                // attributes above, where one entry too many is an error.
                EXPECT_EQ(*m.lstHero, (std::array<int64_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "the first ten";
            }),
        Parses<Msg_S_C_Ack_TenConHero>(
            R"({"3HO":["5000000001","2","3"]})",
            [](const auto& m) {
                // Three ids leave seven zeros behind them, so a zero slot means no hero. The first
                // id is above 32 bits.
                EXPECT_EQ(*m.lstHero, (std::array<int64_t, 10>{5000000001, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
            }),
        Parses<Msg_S_C_Ack_TenConHero>(R"({"1RT":"4"})",
                                       [](const auto& m) {
                                           ASSERT_TRUE(m.lstHero);
                                           EXPECT_EQ(*m.lstHero, (std::array<int64_t, 10>{}));
                                       }),
    });
}

TEST(HeroMessages, EveryCodeIsMadeAsItsClassAndReachesItsHub) {
    MessageHarness probe;
    // Created before the routes run so that whatever they log is caught and can be checked at the
    // end.
    test::CapturedLog log;
    // A row gives the code, the class name the factory must produce and the handler that must be
    // hit. A null handler means that the message is made but reaches no receiver, which holds for
    // 1040, 1041, 1042 and 1096.
    probe.CheckRoutes({
        {1016, "MSG_S_C_AckOpeHeroWuXing", "HeroWuXingNet.ProcessMsg"},
        {1017, "MSG_S_C_AckDeleteHero", "HeroNet.ProcessMsg"},
        {1018, "MSG_S_C_AckAddHeroEquip", "HeroEquipNet.ProcessMsg"},
        {1019, "MSG_S_C_AckRemoveHeroEquip", "HeroEquipNet.ProcessMsg"},
        {1020, "MSG_S_C_AckAddHeroExp", "HeroQuickLvUpNet.ProcessMsg"},
        {1021, "MSG_S_C_AckHeroUpgrade", "HeroNet.ProcessMsg"},
        {1022, "MSG_S_C_AckAddHeroPoint", "HeroNet.ProcessMsg"},
        {1023, "MSG_S_C_AckResetHeroPoint", "HeroNet.ProcessMsg"},
        {1039, "MSG_S_C_AckChangeHeroState", "HeroNet.ProcessMsg"},
        {1040, "MSG_S_C_AckReliveHero", nullptr},
        {1041, "MSG_S_C_AckRecallHero", nullptr},
        {1042, "MSG_S_C_AckStartPickUpHeroItem", nullptr},
        {1043, "MSG_S_C_AckSetRestoreItemInBattle", "HeroBattleNet.ProcessMsg"},
        {1049, "Msg_S_C_AckSetHeroFightAndPos", "HeroBattleNet.ProcessMsg"},
        {1085, "Msg_S_C_AckHeroDie", "HeroBattleNet.ProcessMsg"},
        {1096, "Msg_S_C_HeroWeapon", nullptr},
        {1223, "Msg_S_C_AckEnterEctypeMap", "HeroBattleNet.ProcessMsg"},
        {1517, "Msg_S_C_Ack_HeroLock", "HeroNet.ProcessMsg"},
        {1558, "Msg_S_C_Ack_TenConHero", "HeroNet.ProcessMsg"},
    });
    EXPECT_TRUE(log.Lines().empty()) << "the four dropped codes are dropped silently";
}

TEST(HeroMessages, MoreThanEightBaseAttributesFailTheMessageWhichIsNotRouted) {
    MessageHarness probe;
    test::CapturedLog log;
    // Nine values for eight slots. The hero id and the result in the same body are well formed,
    // yet they do not save the message: one bad key stops all of it before routing.
    probe.Receive(1022, R"({"1HD":"3","2BR":["1","2","3","4","5","6","7","8","9"],"3RT":"0"})");
    EXPECT_TRUE(probe.hits.empty());
    // Compares the whole list of logged texts, so exactly one line is allowed. It names the code
    // and the key at fault, here 1022 and 2BR.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Msg Decode Error,Type = 1022,Key = 2BR,more entries than the array holds"}));
}

TEST(HeroMessages, HeaderOnlyAnswersKeepTheirConstructorValues) {
    MessageHarness probe;
    // An empty string stands for an answer that is a header and nothing more. Such an answer is
    // still made and handed back, so a receiver can meet it.
    const auto draw = probe.ReceiveAs<Msg_S_C_Ack_TenConHero>("");
    ASSERT_TRUE(draw);
    EXPECT_FALSE(draw->lstHero) << "no body, no slots";
    const auto points = probe.ReceiveAs<MSG_S_C_AckAddHeroPoint>("");
    ASSERT_TRUE(points);
    // The pointer is null here, although any decoded body creates the array. Code that reads the
    // attributes has to test the pointer first.
    EXPECT_FALSE(points->m_vBaseAttr);
    const auto upgrade = probe.ReceiveAs<MSG_S_C_AckHeroUpgrade>("");
    ASSERT_TRUE(upgrade);
    // This list is a vector held by value, so it has no null state and is simply empty without a
    // body.
    EXPECT_TRUE(upgrade->m_lstDelHeroOnlyID.empty());

    // With a body the array always exists.
    const auto withBody = probe.ReceiveAs<Msg_S_C_Ack_TenConHero>(R"({"1RT":"0"})");
    // The body has only 1RT and no 3HO, which is enough to create the ten slots.
    ASSERT_TRUE(withBody && withBody->lstHero);
}

}  // namespace
}  // namespace tolvane
