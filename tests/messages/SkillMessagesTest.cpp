/*
 * Checks the skill and trick messages: the exact JSON text of the requests, the fields decoded
 * from answer bodies, and the class and receiver belonging to each code. The first two tests are
 * tables of independent entries, so one can be added or removed without touching its neighbours.
 * The last test sends the codes through a MessageHarness while a CapturedLog listens, because some
 * answers have no receiver and show up only as a log line.
 */
#include "messages/SkillMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::ExpectParses;
using test::ExpectRequests;
using test::MessageHarness;
using test::Parses;
using test::Writes;

// Single numbers are written as quoted text, while the material list is written as bare numbers in
// brackets. The entry with the empty lambda shows that unset fields are not skipped: the numbers
// appear as "0" and the list as [].
TEST(SkillMessages, RequestsSendTheirExactText) {
    ExpectRequests({
        Writes<Msg_C_S_ReqHeroTuPoSpeed>(
            [](auto& m) {
                m.lHeroOnlyID = 3;
                // This id needs more than 32 bits and must appear with all its digits, neither cut
                // nor in exponent form.
                m.nSkillID = 9000000000123;
                m.nItemID = 501;
            },
            R"({"1HD":"3","2SD":"9000000000123","3ID":"501"})"),
        Writes<Msg_C_S_ReqEquipSkillTrick>(
            [](auto& m) {
                // The four values differ from each other, so a writer that mixed up two keys would
                // produce another text.
                m.lHeroOnlyID = 3;
                m.nSkillID = 20;
                m.nIndex = 1;
                m.nTrickID = 77;
            },
            R"({"1HD":"3","2SD":"20","3IX":"1","4TD":"77"})"),
        Writes<Msg_C_S_ReqDeleteSkillTrick>(
            [](auto& m) {
                m.lHeroOnlyID = 3;
                m.nSkillID = 20;
                m.nIndex = 2;
                m.nTrickID = 77;
                // The old and the new trick have separate keys, 4TD and 5ND. Using 77 and 78 makes
                // an exchange of the two visible.
                m.nNewTrickID = 78;
            },
            R"({"1HD":"3","2SD":"20","3IX":"2","4TD":"77","5ND":"78"})"),
        Writes<Msg_C_S_ReqLevelUpSkillTrick>(
            [](auto& m) {
                m.lHeroOnlyID = 3;
                m.nSkillID = 20;
                // Index 0 is a real value and is written like the others, as "3IX":"0".
                m.nIndex = 0;
                m.nTrickID = 77;
                // The list is written as it stands: 0 and -2 are not filtered out, and the order
                // is kept. A caller that wants only valid ids has to remove the others before
                // sending.
                m.lstMaterialID = {5, 0, -2};
            },
            R"({"1HD":"3","2SD":"20","3IX":"0","4TD":"77","5MD":[5,0,-2]})"),
        Writes<Msg_C_S_ReqLevelUpSkillTrick>(
            [](auto& m) {
                // Only the list is set here, which shows that it does not depend on the other
                // fields; those still go out as "0".
                m.lstMaterialID = {101, 102};
            },
            R"({"1HD":"0","2SD":"0","3IX":"0","4TD":"0","5MD":[101,102]})"),
        Writes<Msg_C_S_ReqLevelUpSkillTrick>([](auto&) {}, R"({"1HD":"0","2SD":"0","3IX":"0","4TD":"0","5MD":[]})"),
    });
}

// Each lambda looks mainly at the fields that are particular to its message, so a result code in
// the body is often left unchecked. Bodies with missing keys, surplus entries or text that is not
// a number fix what the decoder does with them.
TEST(SkillMessages, EveryAnswerDecodesItsFixture) {
    ExpectParses({
        Parses<MSG_S_C_AckDeleteHeroSkill>(R"({"1OD":"3","2SD":"9000000000123","3RT":"0"})",
                                           [](const auto& m) {
                                               EXPECT_EQ(m.m_lOnlyID, 3);
                                               // The skill id is beyond the 32-bit range here,
                                               // although other fixtures use small ids such as 20.
                                               // The field has to stay 64 bits wide.
                                               EXPECT_EQ(m.m_nSkillID, 9000000000123);
                                           }),
        Parses<MSG_S_C_AckLevelUpSkill>(R"({"1HD":"3","2SD":"20","3SV":"9","4RT":"0","5LT":"77"})",
                                        [](const auto& m) {
                                            EXPECT_EQ(m.m_nSkillLv, 9);
                                            EXPECT_EQ(m.nLearnTrickID, 77);
                                        }),
        Parses<MSG_S_C_AckSetHeroCurSkill>(R"({"1HD":"3","2SD":"20","3SE":"4","4RT":"0","5CL":"1"})",
                                           [](const auto& m) {
                                               // The number on the wire is the value of the
                                               // enumerator, so "4" must keep meaning eSel_ShenFa.
                                               // Renumbering the enum would break this entry.
                                               EXPECT_EQ(m.m_eSelType, eSel_ShenFa);
                                               EXPECT_TRUE(m.bCancel);
                                           }),
        Parses<MSG_S_C_AckSetHeroCurSkill>(R"({"3SE":"9"})",
                                           [](const auto& m) {
                                               // The number is put into the enum without a range
                                               // check, so code that switches on m_eSelType has to
                                               // cope with values that have no case. The comparison
                                               // is made on the plain integer for that reason.
                                               EXPECT_EQ(static_cast<int32_t>(m.m_eSelType), 9) << "stored as it comes";
                                               // 5CL is missing from this body, and the flag then
                                               // reads as false.
                                               EXPECT_FALSE(m.bCancel);
                                           }),
        Parses<MSG_S_C_AckLearnSkill>(R"({"1HD":"3","2SD":"20","3RT":"0","4SV":"12"})",
                                      [](const auto& m) { EXPECT_EQ(m.m_nSkillMaxLv, 12); }),
        Parses<Msg_S_C_LearnTrick>(R"({"1HD":"3","2SD":"20","3TD":"77"})",
                                   [](const auto& m) {
                                       EXPECT_EQ(m.nSkillID, 20);
                                       EXPECT_EQ(m.nTrickID, 77);
                                   }),
        Parses<Msg_S_C_Ack_SkillReName>(R"({"1RT":"0","2OD":"40","3NE":"独孤九剑"})",
                                        [](const auto& m) {
                                            EXPECT_EQ(m.lOnlyID, 40);
                                            // The name arrives as plain characters and must come
                                            // out byte for byte the same. The entry after this one
                                            // leaves the key out and expects an empty string.
                                            EXPECT_EQ(m.strName, "独孤九剑");
                                        }),
        Parses<Msg_S_C_Ack_SkillReName>(R"({"1RT":"3"})", [](const auto& m) { EXPECT_EQ(m.strName, ""); }),
        Parses<Msg_S_C_Ack_CustomTrick>(R"({"1RT":"0","2SD":"40","3TV":"2","4AD":"15","5AE":"300"})",
                                        [](const auto& m) {
                                            EXPECT_EQ(m.lSkillOnlyID, 40);
                                            EXPECT_EQ(m.nTrickLv, 2);
                                            EXPECT_EQ(m.nAttrID, 15);
                                            EXPECT_EQ(m.nAttrValue, 300);
                                        }),
        Parses<Msg_S_C_Ack_CustomTrickActive>(R"({"1RT":"0","2OD":"41","3SD":"40","4TV":"2","5AE":"1"})",
                                              [](const auto& m) {
                                                  // The message holds two ids. 41 and 40 differ so
                                                  // that reading 3SD into lOnlyID, or 2OD into
                                                  // lSkillOnlyID, would fail.
                                                  EXPECT_EQ(m.lOnlyID, 41);
                                                  EXPECT_EQ(m.lSkillOnlyID, 40);
                                                  EXPECT_TRUE(m.bActive);
                                              }),
        Parses<Msg_S_C_Ack_TuPoSkillStart>(R"({"1RT":"0","2HD":"3","3SD":"20","4TE":"1700000000000"})",
                                           [](const auto& m) { EXPECT_EQ(m.lTuPoTime, 1700000000000); }),
        Parses<Msg_S_C_Ack_TuPoSkillOver>(
            R"({"1RT":"0","2HD":"3","3SD":"20","4SV":"10","5AI":"50","6TI":"900","7LD":"78","8TL":"21","9TE":"1700000000001"})",
            [](const auto& m) {
                EXPECT_EQ(m.nSkillLv, 10);
                // The added amount and the total are separate keys, and both are taken from the
                // body: 50 and 900 here. The total is not worked out from the added amount.
                EXPECT_EQ(m.nAddXiuWei, 50);
                EXPECT_EQ(m.nTotalXiuWei, 900);
                EXPECT_EQ(m.nLearnTrickID, 78);
                EXPECT_EQ(m.lTuPoSkill, 21);
                // The time has thirteen digits and would overflow a 32-bit field.
                EXPECT_EQ(m.lTuPoTime, 1700000000001);
            }),
        Parses<Msg_S_C_AckLiveSkillGet>(
            R"({"1RT":"0","2LE":"1","3LD":"2","4IE":"30","5GP":"5","6CP":"55","7LL":"3","8PS":"70","9RE":"1700000000002","10NT":"1","11ST":"0","12IT":"1"})",
            [](const auto& m) {
                EXPECT_EQ(m.nLiveType, 1);
                EXPECT_EQ(m.nProgress, 70);
                EXPECT_EQ(m.lRefreshTime, 1700000000002);
                // The three flags come as 1, 0, 1, so bShowTips cannot be confused with either
                // neighbour without a check failing.
                EXPECT_TRUE(m.bNeedFight);
                EXPECT_FALSE(m.bShowTips);
                EXPECT_TRUE(m.bTreasure);
            }),
        Parses<MSG_S_C_AckHeroTuPoSpeed>(R"({"1RT":"0","2HD":"3","3SD":"9000000000123"})",
                                         [](const auto& m) { EXPECT_EQ(m.m_nSkillID, 9000000000123); }),
        Parses<Msg_S_C_Ack_TenConSkill>(
            R"({"1RT":"0","2OT":"2","3SL":["1","2","3","4","5","6","7","8","9","10","11","12","13","14"]})",
            [](const auto& m) {
                EXPECT_EQ(m.nOpeType, 2);
                // The body lists fourteen numbers as quoted text, but the array has ten places.
                // Numbers 1 to 10 are kept in order and 11 to 14 are ignored, so a longer list
                // from the server cannot write past the end.
                EXPECT_EQ(*m.lstSkill, (std::array<int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
            }),
        Parses<Msg_S_C_Ack_TenConSkill>(R"({"1RT":"0"})",
                                        [](const auto& m) {
                                            // Without 3SL the array is still made, so a reader of
                                            // a decoded body finds one. It is asserted first
                                            // because the next line dereferences it.
                                            ASSERT_TRUE(m.lstSkill);
                                            // An empty initializer sets all ten places to 0. The
                                            // entry below relies on the same filling: from
                                            // ["3","x"] the 3 is kept, "x" is not a number and
                                            // leaves 0, and {3} stands for a 3 followed by nine
                                            // zeros.
                                            EXPECT_EQ(*m.lstSkill, (std::array<int32_t, 10>{}));
                                        }),
        Parses<Msg_S_C_Ack_TenConSkill>(R"({"3SL":["3","x"]})",
                                        [](const auto& m) { EXPECT_EQ(*m.lstSkill, (std::array<int32_t, 10>{3})); }),
        Parses<Msg_S_C_Ack_SkillLvUpStar>(R"({"1RT":"0","2HD":"3","3SD":"20","4SR":"4"})",
                                          [](const auto& m) {
                                              EXPECT_EQ(m.lSkillID, 20);
                                              EXPECT_EQ(m.nSkillStar, 4);
                                          }),
        Parses<Msg_S_C_AckUpdateSkillTrick>(R"({"1RT":"0","2HD":"3","3SD":"20","4IX":"1","5TD":"77","6TV":"3"})",
                                            [](const auto& m) {
                                                // Position, trick and level are 1, 77 and 3, so each
                                                // field can be traced to its own key: 4IX, 5TD and
                                                // 6TV.
                                                EXPECT_EQ(m.nIndex, 1);
                                                EXPECT_EQ(m.nTrickID, 77);
                                                EXPECT_EQ(m.nTrickLv, 3);
                                            }),
        Parses<Msg_S_C_AddTrickItem>(R"({"1TD":"77","2AT":"2","3NT":"5"})",
                                     [](const auto& m) {
                                         EXPECT_EQ(m.nAddCnt, 2);
                                         // The new count is read from 3NT and not computed from
                                         // the added count: the body says 2 and 5, and both arrive
                                         // unchanged.
                                         EXPECT_EQ(m.nNewCnt, 5);
                                     }),
        Parses<Msg_S_C_DeleteTrickItem>(R"({"1TD":"77","2ST":"1","3NT":"4"})",
                                        [](const auto& m) {
                                            // This is the counterpart of the message above, with
                                            // 2ST for the amount taken off. It is expected as a
                                            // positive 1, not as -1.
                                            EXPECT_EQ(m.nSubCnt, 1);
                                            EXPECT_EQ(m.nNewCnt, 4);
                                        }),
        Parses<Msg_S_C_Ack_SkillQualityLvUp>(R"({"1RT":"0","2SD":"40","3RE":"2"})",
                                             [](const auto& m) {
                                                 EXPECT_EQ(m.lSkillOnlyID, 40);
                                                 EXPECT_EQ(m.nReqType, 2);
                                             }),
        Parses<Msg_S_C_Ack_EventSpeItemMake>(R"({"1RT":"0","2MD":"601","3AD":"8000000000"})",
                                             [](const auto& m) {
                                                 EXPECT_EQ(m.nMatItemID, 601);
                                                 // 8000000000 is too large even for an unsigned
                                                 // 32-bit number, so the new item's id needs a 64-bit
                                                 // field.
                                                 EXPECT_EQ(m.lAddOnlyID, 8000000000);
                                             }),
        Parses<Msg_S_C_Ack_TenConSkillBox>(R"({"1RT":"5"})", [](const auto& m) { EXPECT_EQ(m.m_nResult, 5); }),
        Parses<Msg_S_C_Ack_SecretTenConSkill>(
            R"({"1RT":"0","2OT":"1","3SL":["9"]})",
            [](const auto& m) { EXPECT_EQ(*m.lstSkill, (std::array<int32_t, 10>{9})); }),
        Parses<Msg_S_C_Ack_SellSecret>(R"({"1RT":"6"})", [](const auto& m) { EXPECT_EQ(m.nResult, 6); }),
        Parses<Msg_S_C_Ack_DeleteAllMaxSecretBag>(R"({"1RT":"7"})", [](const auto& m) { EXPECT_EQ(m.nResult, 7); }),
    });
}

// Each row ties a code to a class name and a route name. A new message needs a row here as well as
// a fixture above, since decoding a body directly says nothing about which class the factory picks
// or where the router sends it.
TEST(SkillMessages, EveryCodeIsMadeAsItsClassAndReachesItsHub) {
    MessageHarness probe;
    // The capture has to start before CheckRoutes, because the lines searched for at the end are
    // written while the codes are being received.
    test::CapturedLog log;
    // A nullptr route appears for two reasons: the four requests, 123 and 329 to 331, are not
    // answers to be received by a hub, and six answers have no entry in the router. Only those six
    // are looked up in the log afterwards. If one of them gets a receiver, both its row and the
    // list of codes below have to change.
    probe.CheckRoutes({
        {123, "Msg_C_S_ReqHeroTuPoSpeed", nullptr},
        {329, "Msg_C_S_ReqEquipSkillTrick", nullptr},
        {330, "Msg_C_S_ReqDeleteSkillTrick", nullptr},
        {331, "Msg_C_S_ReqLevelUpSkillTrick", nullptr},
        {1015, "MSG_S_C_AckDeleteHeroSkill", "DeleteSkillNet.ProcessMsg"},
        {1026, "MSG_S_C_AckLevelUpSkill", "HeroNet.ProcessMsg"},
        {1027, "MSG_S_C_AckSetHeroCurSkill", "HeroNet.ProcessMsg"},
        {1028, "MSG_S_C_AckLearnSkill", "LearnSkillNet.ProcessMsg"},
        {1106, "Msg_S_C_LearnTrick", "LearnSkillNet.ProcessMsg"},
        {1123, "Msg_S_C_Ack_SkillReName", "CustomSkillNet.ProcessMsg"},
        {1124, "Msg_S_C_Ack_CustomTrick", "CustomSkillNet.ProcessMsg"},
        {1126, "Msg_S_C_Ack_CustomTrickActive", "CustomSkillNet.ProcessMsg"},
        {1188, "Msg_S_C_Ack_TuPoSkillStart", "HeroNet.ProcessMsg"},
        {1189, "Msg_S_C_Ack_TuPoSkillOver", "HeroNet.ProcessMsg"},
        {1193, "Msg_S_C_AckLiveSkillGet", nullptr},
        {1236, "MSG_S_C_AckHeroTuPoSpeed", "HeroNet.ProcessMsg"},
        {1335, "Msg_S_C_Ack_TenConSkill", nullptr},
        {1336, "Msg_S_C_Ack_SkillLvUpStar", "HeroNet.ProcessMsg"},
        {1521, "Msg_S_C_AckUpdateSkillTrick", "HeroNet.ProcessMsg"},
        {1522, "Msg_S_C_AddTrickItem", "HeroNet.ProcessMsg"},
        {1523, "Msg_S_C_DeleteTrickItem", "HeroNet.ProcessMsg"},
        {2315, "Msg_S_C_Ack_SkillQualityLvUp", "HeroNet.ProcessMsg"},
        {2319, "Msg_S_C_Ack_EventSpeItemMake", "HeroNet.ProcessMsg"},
        {2324, "Msg_S_C_Ack_TenConSkillBox", nullptr},
        {2335, "Msg_S_C_Ack_SecretTenConSkill", nullptr},
        {2336, "Msg_S_C_Ack_SellSecret", nullptr},
        {2337, "Msg_S_C_Ack_DeleteAllMaxSecretBag", nullptr},
    });
    // The six the router does not list are decoded, then logged as unhandled.
    for (const int32_t code : {1193, 1335, 2324, 2335, 2336, 2337})
        EXPECT_TRUE(log.Contains("未处理的消息：" + std::to_string(code))) << code;
}

}  // namespace
}  // namespace tolvane
