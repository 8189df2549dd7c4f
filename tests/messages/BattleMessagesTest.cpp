/*
 * Checks battle messages in both directions: JSON answers decoded into typed objects and handed to
 * a named hub, and requests whose fields are written out as JSON text. For answers, a
 * MessageHarness takes a code and a body, and the tests look at the decoded fields, or at the log
 * line when the body is refused. Three outcomes are kept apart: a member filled with zeros, a
 * member left unset, and a message dropped whole. The request tests call Init, fill in the fields
 * and then call WriteMsg, whose text they read from m_szJason. The last test ties the codes to
 * class names.
 */
#include "messages/BattleMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "messages/NetworkMsg.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::MessageHarness;

// The hub expected for the answers in the table below, with one exception: code 1087 is expected
// at MainBattleNet.ProcessMsg.
constexpr const char* kBattle = "DoneBattleNet.ProcessMsg";

// One harness takes the whole table. A row gives the code, the body, the expected hub and a lambda
// that checks the decoded object. Codes appear twice or more where a missing member, a full array
// or an empty object decodes differently from the ordinary body.
TEST(BattleMessages, EveryAnswerDecodesAndReachesItsHub) {
    MessageHarness kit;
    kit.ReceiveAll({
        MessageHarness::Decodes<MSG_S_C_AckBattleResult>(
            1050,
            R"({"1BP":[{"1OD":"31","2AE":"150","3LC":"1"},{"1OD":"32","2AE":"0"}],"2ML":[4,-2,0],"3DD":[7,8],)"
            R"("4ED":"14","5HP":[{"1OD":"31","2HP":"880"}]})",
            kBattle,
            [](const auto& m) {
                // An ASSERT inside the lambda leaves that lambda only, which is enough to keep the
                // dereferences below it from touching an unset list.
                ASSERT_TRUE(m.sBattleHeroExp);
                ASSERT_EQ(m.sBattleHeroExp->size(), 2u);
                EXPECT_EQ((*m.sBattleHeroExp)[0].m_lOnlyID, 31);
                EXPECT_EQ((*m.sBattleHeroExp)[0].m_nAddExpValue, 150);
                EXPECT_TRUE((*m.sBattleHeroExp)[0].m_bLevelUpSucc);
                // The second record has no 3LC, so the flag keeps its false default, while the
                // first one turns the text "1" into true.
                EXPECT_FALSE((*m.sBattleHeroExp)[1].m_bLevelUpSucc);
                // Zero and negative entries are kept in place: the list is neither filtered nor
                // padded, unlike the drop ids below.
                EXPECT_EQ(m.nMaterial, (std::vector<int32_t>{4, -2, 0}));
                // Two ids are sent and the array has five slots, so 7 and 8 fill the first two and
                // the other three stay 0.
                EXPECT_EQ(m.nDropItemID, (std::array<int64_t, 5>{7, 8, 0, 0, 0}));
                EXPECT_EQ(m.nElementPointID, 14);
                ASSERT_TRUE(m.vHeroHP);
                ASSERT_EQ(m.vHeroHP->size(), 1u);
                EXPECT_EQ(m.vHeroHP->front().m_nHP, 880);
            }),
        // Without drops the five slots are still there, all 0; the other arrays stay unset.
        MessageHarness::Decodes<MSG_S_C_AckBattleResult>(1050, R"({"4ED":"3"})", kBattle,
                                                         [](const auto& m) {
                                                             // The same field can also be unset, as the test for
                                                             // empty bodies shows, so it is the JSON object, even
                                                             // without 3DD, that brings the five zeros.
                                                             EXPECT_EQ(m.nDropItemID, (std::array<int64_t, 5>{}));
                                                             EXPECT_FALSE(m.sBattleHeroExp);
                                                             EXPECT_FALSE(m.nMaterial);
                                                             EXPECT_FALSE(m.vHeroHP);
                                                         }),
        MessageHarness::Decodes<MSG_S_C_AckBattleResult>(
            1050, R"({"3DD":[1,2,3,4,9007199254740993]})", kBattle,
            [](const auto& m) {
                // Five entries are the most that fit; a sixth makes the whole message fail in the
                // strict-rule test. The last id is 2^53 + 1, which a double cannot hold: a parser
                // going through floating point would give 9007199254740992.
                EXPECT_EQ(m.nDropItemID, (std::array<int64_t, 5>{1, 2, 3, 4, 9007199254740993LL}));
            }),
        MessageHarness::Decodes<Msg_S_C_UseFightItem>(1087, R"({"1ID":"30005"})", "MainBattleNet.ProcessMsg",
                                                      [](const auto& m) { EXPECT_EQ(m.nItemID, 30005); }),
        MessageHarness::Decodes<Msg_S_C_AckFightData>(
            1224, R"({"1RT":"0","2FA":{"1KY":"55","3WN":"1","5CE":"山贼","8FL":[{},{}]}})", kBattle,
            [](const auto& m) {
                // The record is nested under 2FA and may be absent, as in the next case, so it has
                // to be checked before its fields are read.
                ASSERT_TRUE(m.sFightData);
                EXPECT_EQ(m.sFightData->lKey, 55);
                EXPECT_TRUE(m.sFightData->bWin);
                EXPECT_EQ(m.sFightData->strCharName, "山贼");
                // Two empty objects still count as two records with default fields. An empty
                // object is not the same as a null entry, which the strict-rule test sees refused
                // in other record arrays.
                EXPECT_EQ(m.sFightData->sFightDetail.size(), 2u);
            }),
        MessageHarness::Decodes<Msg_S_C_AckFightData>(1224, R"({"1RT":"3"})", kBattle,
                                                      [](const auto& m) {
                                                          // An answer with a nonzero result and no 2FA is
                                                          // still decoded and routed; the missing record is
                                                          // simply left unset.
                                                          EXPECT_EQ(m.nResult, 3);
                                                          EXPECT_FALSE(m.sFightData);
                                                      }),
        MessageHarness::Decodes<Msg_S_C_AckFightResult>(
            1225, R"({"1RT":"0","2BP":[{"1OD":"31","2AE":"20"}],"3ML":[6],"4DD":["9007199254740993"," 4 ",""]})",
            kBattle,
            [](const auto& m) {
                // The contents resemble those of code 1050, but 1RT comes first here, so the
                // number in front of the keys moves up: 1BP becomes 2BP and 3DD becomes 4DD.
                ASSERT_TRUE(m.sBattleHeroExp);
                EXPECT_EQ(m.sBattleHeroExp->front().m_nAddExpValue, 20);
                EXPECT_EQ(m.nMaterial, (std::vector<int32_t>{6}));
                // These ids arrive as texts, not numbers. Blanks around " 4 " are ignored and the
                // empty text gives 0, so the third slot is 0 from its own entry and the last two
                // are 0 because nothing was sent for them.
                EXPECT_EQ(m.nDropItemID, (std::array<int64_t, 5>{9007199254740993LL, 4, 0, 0, 0}));
            }),
        MessageHarness::Decodes<Msg_S_C_AckFightResult>(
            1225, R"({"1RT":"1"})", kBattle,
            [](const auto& m) { EXPECT_EQ(m.nDropItemID, (std::array<int64_t, 5>{})); }),
        MessageHarness::Decodes<Msg_S_C_Ack_StartFight>(1252, R"({"1FY":"9007199254740993","2RT":"0"})", kBattle,
                                                        [](const auto& m) {
                                                            // Again 2^53 + 1, this time as quoted text, to show
                                                            // that a 64-bit key keeps its last digit.
                                                            EXPECT_EQ(m.lFightKey, 9007199254740993LL);
                                                            EXPECT_EQ(m.nResult, 0);
                                                        }),
        MessageHarness::Decodes<Msg_S_C_Ack_FightVerify>(1253, R"({"1RT":"2","2SP":"1","3KL":"0"})", kBattle,
                                                         [](const auto& m) {
                                                             EXPECT_EQ(m.nResult, 2);
                                                             // The flags travel as the texts "1" and "0". Sending
                                                             // one of each shows that the value is read, and not
                                                             // just the presence of the member.
                                                             EXPECT_TRUE(m.bShowTip);
                                                             EXPECT_FALSE(m.bKill);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_FightMonsterID>(
            1303,
            R"({"1MD":[{"1ED":"14","2MD":"3","3HV":"2","4ND":"0","5FE":"1",)"
            R"("6MR":[{"1OD":"1","2MD":"5001","3PS":"2"}]},)"
            R"({"1ED":"9"}]})",
            kBattle,
            [](const auto& m) {
                // The body holds an array, but the object holds a dictionary: each record is filed
                // under its own 1ED, here 14 and 9.
                ASSERT_EQ(m.dicMonsterID.Count(), 2);
                std::vector<int32_t> keys;
                for (const auto& pair : m.dicMonsterID) keys.push_back(pair.Key);
                // Walking the dictionary gives the keys in the order they arrived, 14 before 9. A
                // container sorted by key would fail here.
                EXPECT_EQ(keys, (std::vector<int32_t>{14, 9}));
                const SFightMonsterID& line = m.dicMonsterID.Get(14);
                EXPECT_EQ(line.nMapID, 3);
                EXPECT_EQ(line.nHardLv, 2);
                EXPECT_EQ(line.nFightType, 1);
                // The size is asserted first because the next line indexes the list, which would
                // be undefined on an empty one.
                ASSERT_EQ(line.lstMonster.size(), 1u);
                EXPECT_EQ(line.lstMonster[0].nMonsterID, 5001);
            }),
        MessageHarness::Decodes<Msg_S_C_FightMonsterID>(1303, "{}", kBattle,
                                                        [](const auto& m) { EXPECT_EQ(m.dicMonsterID.Count(), 0); }),
        MessageHarness::Decodes<Msg_S_C_FightMonsterID_Single>(1304, R"({"1MD":{"1ED":"21","2MD":"4"}})", kBattle,
                                                               [](const auto& m) {
                                                                   // Code 1304 sends one record directly under 1MD
                                                                   // where 1303 sends an array there. The record uses
                                                                   // the same inner keys, 1ED and 2MD.
                                                                   ASSERT_TRUE(m.sMonsterID);
                                                                   EXPECT_EQ(m.sMonsterID->nElementID, 21);
                                                                   EXPECT_EQ(m.sMonsterID->nMapID, 4);
                                                               }),
        MessageHarness::Decodes<Msg_S_C_Send_ServerFightResult>(
            1393,
            R"({"1FD":[3,9,-1],"2DA":{"1KY":"77","2ED":"14","3WN":"1","4RS":"6","5FE":"40","6RE":"38",)"
            R"("7HO":[{"1OD":"31","2ID":"101","3PN":"2","4BP":"900","5EP":"450"}]}})",
            kBattle,
            [](const auto& m) {
                ASSERT_TRUE(m.vFightRandMod);
                // The braces set all 100 slots to 0 and only the first three are then overwritten,
                // so the comparison below also proves that the 97 slots without an entry are 0.
                std::array<int32_t, 100> expected{};
                expected[0] = 3;
                expected[1] = 9;
                // A sent -1 must survive as -1 and not be taken for an empty slot, which reads 0.
                expected[2] = -1;
                EXPECT_EQ(*m.vFightRandMod, expected);
                ASSERT_TRUE(m.sData);
                EXPECT_EQ(m.sData->lKey, 77);
                EXPECT_EQ(m.sData->nElementPointID, 14);
                EXPECT_TRUE(m.sData->bWin);
                EXPECT_EQ(m.sData->nRounds, 6);
                ASSERT_EQ(m.sData->lstHero.size(), 1u);
                EXPECT_EQ(m.sData->lstHero[0].nEndHP, 450);
            }),
        // Without modifiers the 100 slots exist, all 0; the verdict stays unset.
        MessageHarness::Decodes<Msg_S_C_Send_ServerFightResult>(1393, "{}", kBattle,
                                                                [](const auto& m) {
                                                                    ASSERT_TRUE(m.vFightRandMod);
                                                                    EXPECT_EQ(*m.vFightRandMod,
                                                                              (std::array<int32_t, 100>{}));
                                                                    // The two members behave differently for the same
                                                                    // body: the fixed-size array is created and zeroed,
                                                                    // the record is not created.
                                                                    EXPECT_FALSE(m.sData);
                                                                }),
        MessageHarness::Decodes<Msg_S_C_Ack_FightVerify1>(1394, R"({"1RT":"1","3KL":"1"})", kBattle,
                                                          [](const auto& m) {
                                                              EXPECT_EQ(m.nResult, 1);
                                                              // This body has no 2SP, so the flag stays false,
                                                              // although code 1253 above sets it from the same
                                                              // key.
                                                              EXPECT_FALSE(m.bShowTip);
                                                              EXPECT_TRUE(m.bKill);
                                                          }),
        MessageHarness::Decodes<Msg_S_C_SendFightHeroHP>(
            1395, R"({"1HP":[{"1OD":"31","2HP":"0"},{"1OD":"32","2HP":"75"}]})", kBattle,
            [](const auto& m) {
                // The list is used without a check for being set. Its missing form is an empty
                // list, as the next case shows, whereas 1050 leaves its own vHeroHP unset.
                ASSERT_EQ(m.vHeroHP.size(), 2u);
                EXPECT_EQ(m.vHeroHP[0].m_lOnlyID, 31);
                // A hero with 0 hit points still has its record; zero does not mean that the entry
                // is skipped.
                EXPECT_EQ(m.vHeroHP[0].m_nHP, 0);
                EXPECT_EQ(m.vHeroHP[1].m_nHP, 75);
            }),
        MessageHarness::Decodes<Msg_S_C_SendFightHeroHP>(1395, "{}", kBattle,
                                                         [](const auto& m) { EXPECT_TRUE(m.vHeroHP.empty()); }),
        MessageHarness::Decodes<Msg_S_C_Ack_VersifyHeroAttr>(2338, R"({"1RT":"1","2CT":"3"})", kBattle,
                                                             [](const auto& m) {
                                                                 EXPECT_EQ(m.nResult, 1);
                                                                 EXPECT_EQ(m.nCount, 3);
                                                             }),
    });
}

// Builds a JSON array of count consecutive numbers beginning at from, without quotes:
// NumberArray(1, 3) gives [1,2,3]. A count of 0 gives [], since the loop does not run.
std::string NumberArray(int32_t from, int32_t count) {
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) {
        // The comma goes in front of each entry but the first, so no trailing comma is left to
        // make the JSON invalid.
        if (i) text += ",";
        text += ::testing::PrintToString(from + i);
    }
    return text + "]";
}

// count line-ups of element ids 1, 2, ...; the one at repeatAt takes id 1 again.
std::string LineUps(int32_t count, int32_t repeatAt = -1) {
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) {
        if (i) text += ",";
        // Positions count from 0 and ids from 1. LineUps(3, 2) therefore gives the ids 1, 2, 1,
        // and the default of -1 matches no position, so no id repeats.
        const int32_t id = i == repeatAt ? 1 : i + 1;
        text += R"({"1ED":")" + ::testing::PrintToString(id) + R"("})";
    }
    return text + "]";
}

// These two members are cut at 100 entries and the message is still delivered. The drop ids follow
// the opposite rule, where one entry too many loses the whole message.
TEST(BattleMessages, CapsKeepTheFirstModifiersAndLineUps) {
    MessageHarness kit;
    auto result = kit.ReceiveAs<Msg_S_C_Send_ServerFightResult>(1393, R"({"1FD":)" + NumberArray(1, 150) + "}");
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->vFightRandMod);
    EXPECT_EQ(result->vFightRandMod->front(), 1);
    // 150 numbers starting at 1 are sent. The last slot holding 100 shows that the tail is cut off
    // and that later entries do not overwrite earlier ones.
    EXPECT_EQ(result->vFightRandMod->back(), 100);

    auto lineUps = kit.ReceiveAs<Msg_S_C_FightMonsterID>(1303, R"({"1MD":)" + LineUps(120) + "}");
    ASSERT_TRUE(lineUps);
    EXPECT_EQ(lineUps->dicMonsterID.Count(), 100);
    // With 120 line-ups the ids equal their position plus one, so the hundredth record is id 100
    // and the first one left out is id 101.
    EXPECT_TRUE(lineUps->dicMonsterID.ContainsKey(100));
    EXPECT_FALSE(lineUps->dicMonsterID.ContainsKey(101));

    // A repeat past the hundredth record is never looked at.
    auto late = kit.ReceiveAs<Msg_S_C_FightMonsterID>(1303, R"({"1MD":)" + LineUps(110, 105) + "}");
    // Position 105 repeats id 1, yet the message arrives. The same repeat within the first hundred
    // records is refused, as LineUps(3, 2) shows in the next test, so the cut comes before the
    // duplicate check.
    ASSERT_TRUE(late);
    EXPECT_EQ(late->dicMonsterID.Count(), 100);
}

// Each body has one fault that costs the whole message, even when the entries before it are good.
// Nothing is partly delivered.
TEST(BattleMessages, BodiesThatBreakAStrictRuleAreLoggedAndNotRouted) {
    struct Case {
        int32_t code;
        std::string body;
        // The expected line names the code, the key and the reason. A fault in one entry adds its
        // position counted from 0, as in 4DD[1] for the second id; too many entries or a missing
        // member gives the key alone.
        std::string log;
    };
    const std::vector<Case> cases = {
        {1050, R"({"3DD":[1,2,3,4,5,6]})", "Msg Decode Error,Type = 1050,Key = 3DD,more entries than the array holds"},
        {1225, R"({"4DD":["1","2","3","4","5","6"]})",
         "Msg Decode Error,Type = 1225,Key = 4DD,more entries than the array holds"},
        {1225, R"({"4DD":["12","3e"]})", "Msg Decode Error,Type = 1225,Key = 4DD[1],not a whole number"},
        {1303, R"({"1MD":)" + LineUps(3, 2) + "}", "Msg Decode Error,Type = 1303,Key = 1MD[2],repeated key"},
        {1303, R"({"1MD":[{"1ED":"1"},null]})",
         "Msg Decode Error,Type = 1303,Key = 1MD[1],null entry in an array of records"},
        {1304, "{}", "Msg Decode Error,Type = 1304,Key = 1MD,required member missing"},
        {1304, R"({"1MD":null})", "Msg Decode Error,Type = 1304,Key = 1MD,required member missing"},
        {1050, R"({"5HP":[null]})", "Msg Decode Error,Type = 1050,Key = 5HP[0],null entry in an array of records"},
        {1395, R"({"1HP":[{"1OD":"1"},null]})",
         "Msg Decode Error,Type = 1395,Key = 1HP[1],null entry in an array of records"},
    };
    MessageHarness kit;
    // The cases share one harness, so each body is also received after the earlier ones have been
    // dropped.
    for (const Case& c : cases) kit.ExpectDropped(c.code, c.body, c.log);
}

// An empty body differs from "{}". With "{}" the conversion runs and creates the fixed-size
// arrays; with no text nothing is converted, but the message object still arrives.
TEST(BattleMessages, AnswersWithoutABodyLeaveTheirArraysUnset) {
    MessageHarness kit;
    auto result = kit.ReceiveAs<Msg_S_C_Send_ServerFightResult>(1393, "");
    ASSERT_TRUE(result);
    // For the body "{}" the same member is set, with 100 zeros.
    EXPECT_FALSE(result->vFightRandMod);
    EXPECT_FALSE(result->sData);
    auto battle = kit.ReceiveAs<MSG_S_C_AckBattleResult>(1050, "");
    ASSERT_TRUE(battle);
    EXPECT_FALSE(battle->nDropItemID);
    // A required record is not looked for when nothing was converted.
    auto single = kit.ReceiveAs<Msg_S_C_FightMonsterID_Single>(1304, "");
    // The same code with "{}" is dropped for its missing 1MD; with no body at all it is delivered.
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->sMonsterID);
}

TEST(BattleMessages, FightStartCarriesOneRecordPerFightingHeroUnit) {
    Msg_C_S_ReqStartFight m;
    // Init puts the type code into the head, which is why 201 can be checked before any field is
    // filled in.
    m.Init(0);
    EXPECT_EQ(m.m_sMsgHead.m_stMsgType, 201);
    m.nElementPointID = 14;
    m.nHardLv = 2;
    m.nMonsterID = 5001;
    m.nNpcID = -1;
    m.nNpcType = 3;
    m.bNeedMonster = true;
    S_HeroProData hero;
    hero.lHeroOnlyID = 9007199254740993LL;
    // The eleven values come out as bare numbers in an array, while single fields are written as
    // quoted text. The 0 in second place is written too, so positions do not shift.
    hero.lstHeroProLv2 = {1200, 0, 340, 80, 5, 6, 7, 8, 9, 10, 11};
    m.lstHeroProData = {hero};
    // The fields have to be filled in by now, because the text compared below is what this call
    // leaves in m_szJason.
    m.WriteMsg();
    EXPECT_EQ(m.m_szJason, R"({"1ED":"14","2HV":"2","3MD":"5001","4ND":"-1","5NE":"3","6NR":"1",)"
                           R"("7HD":[{"1HD":"9007199254740993","2HP":[1200,0,340,80,5,6,7,8,9,10,11]}]})");
    EXPECT_TRUE(m.ProcessMsg());

    // An empty line-up sends no hero records.
    Msg_C_S_ReqStartFight empty;
    empty.Init(0);
    empty.WriteMsg();
    // Fields that were not set are written as "0" and not left out, and an empty hero list becomes
    // null. The replay report below writes its empty lists as [] instead.
    EXPECT_EQ(empty.m_szJason, R"({"1ED":"0","2HV":"0","3MD":"0","4ND":"0","5NE":"0","6NR":"0","7HD":null})");
}

TEST(BattleMessages, ReplayReportAlwaysCarriesItsTwoItemLists) {
    Msg_C_S_ReqFightVersify1 none;
    none.Init(0);
    EXPECT_EQ(none.m_sMsgHead.m_stMsgType, 320);
    none.lKey = 77;
    none.WriteMsg();
    // Both lists are empty here and still appear as [], so the receiver finds 7UD and 8UD in
    // either case.
    EXPECT_EQ(none.m_szJason, R"({"1KY":"77","2WN":"0","3RS":"0","4FE":"0","5FE":"0","6UM":"0","7UD":[],"8UD":[]})");
    EXPECT_TRUE(none.ProcessMsg());

    Msg_C_S_ReqFightVersify1 used;
    used.Init(0);
    // A negative key keeps its sign inside the quotes, as "-5".
    used.lKey = -5;
    used.bWin = true;
    used.nRounds = 12;
    used.nFightRealTime = 4100;
    used.nFightTime = 3900;
    used.bUseItem = true;
    used.lstUseItemID = {30005, 30006};
    used.lstUseItemRound = {2, 7};
    used.WriteMsg();
    // The flags become "1", and the two lists are written as separate arrays of bare numbers, each
    // in its own order.
    EXPECT_EQ(used.m_szJason,
              R"({"1KY":"-5","2WN":"1","3RS":"12","4FE":"4100","5FE":"3900","6UM":"1","7UD":[30005,30006],)"
              R"("8UD":[2,7]})");
}

TEST(BattleMessages, FactoryMakesEachClassUnderItsCode) {
    MessageHarness kit;
    const std::vector<test::FactoryCase> expected = {
        {201, "Msg_C_S_ReqStartFight"},           {320, "Msg_C_S_ReqFightVersify1"},
        {1050, "MSG_S_C_AckBattleResult"},        {1087, "Msg_S_C_UseFightItem"},
        {1224, "Msg_S_C_AckFightData"},           {1225, "Msg_S_C_AckFightResult"},
        {1252, "Msg_S_C_Ack_StartFight"},         {1253, "Msg_S_C_Ack_FightVerify"},
        {1303, "Msg_S_C_FightMonsterID"},         {1304, "Msg_S_C_FightMonsterID_Single"},
        {1393, "Msg_S_C_Send_ServerFightResult"}, {1394, "Msg_S_C_Ack_FightVerify1"},
        {1395, "Msg_S_C_SendFightHeroHP"},        {2338, "Msg_S_C_Ack_VersifyHeroAttr"},
    };
    // The predicate holds for the twelve answer codes, 1050 and up, and fails for the two request
    // codes, 201 and 320.
    test::ExpectFactory(expected, [](int32_t code) { return code > 1000; });
}

}  // namespace
}  // namespace tolvane
