/*
 * Checks the arena, gym and wine house messages in both directions: the exact text each request
 * writes, and the members and receiver each answer ends with. Cases name a message class and no
 * code, while the refusal test gives the codes itself. Refused bodies have a test of their own,
 * which also checks the path reported for the bad entry. The last test decodes one large top list
 * along several paths and compares the results as text, using the first as the reference.
 */
#include "messages/ArenaMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "net/JSON.h"
#include "platform/JsonReader.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::ExpectRequests;
using test::kDropped;
using test::MessageHarness;
using test::Writes;

// Expected receivers for the answers that reach one. The solo arena answers use kDropped instead:
// they must still decode, but no receiver is given them.
constexpr std::string_view kArena = "ArenaNet.ProcessMsg";
constexpr std::string_view kGym = "GymNet.ProcessMsg";
constexpr std::string_view kWineHouse = "WineHouseNet.ProcessMsg";

// The text is compared as a whole, so key names, key order and the quoting of numbers are all
// fixed by these cases. Requests without members write "{}".
TEST(ArenaMessages, RequestsWriteTheirExactText) {
    ExpectRequests({
        Writes<Msg_C_S_ReqSoloArenaData>([](auto&) {}, "{}"),
        Writes<Msg_C_S_ReqSoloArenaReward>([](auto&) {}, "{}"),
        Writes<Msg_C_S_ReqSoloArenaFight>(
            [](auto& m) {
                m.nSoloID = 3;
                // 9007199254740993 is 2^53 + 1, which a double can't hold. Passing the id through
                // floating point would write 9007199254740992, so this value shows that it stays a
                // 64-bit integer throughout.
                m.nDstDBID = 9007199254740993LL;
                m.nStationID = -1;
            },
            R"({"1SD":"3","2DD":"9007199254740993","3SD":"-1"})"),
        Writes<Msg_C_S_ReqReadSoloMail>([](auto& m) { m.nGMailID = 5000000001LL; }, R"({"1GD":"5000000001"})"),
        Writes<Msg_C_S_ReqWoodenStakeOpe>(
            [](auto& m) {
                // The operation travels as the number of its enum value, so these cases fix the
                // numbers too: eWSOT_GetAll is written as "1", eWSOT_Teach as "5". Renumbering the
                // enum would change the wire text.
                m.nOpe = static_cast<int32_t>(eWSOpeType::eWSOT_GetAll);
                // An index of -1 and a hero id of 0 are written out like any other value, not left
                // out.
                m.nWSIndex = -1;
                m.lHeroOnlyID = 0;
            },
            R"({"1OE":"1","2WX":"-1","3HD":"0"})"),
        Writes<Msg_C_S_ReqWoodenStakeOpe>(
            [](auto& m) {
                m.nOpe = static_cast<int32_t>(eWSOpeType::eWSOT_Teach);
                m.nWSIndex = 2;
                m.lHeroOnlyID = 77;
            },
            R"({"1OE":"5","2WX":"2","3HD":"77"})"),
    });
}

TEST(ArenaMessages, EveryAnswerDecodesAndGoesWhereTheRouterSends) {
    MessageHarness().ReceiveAll({
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaReward>(R"({"1RT":"0","2SD":"1"})", kArena,
                                                         [](const auto& m) {
                                                             EXPECT_EQ(m.nResult, 0);
                                                             EXPECT_TRUE(m.bSendReward);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaRanking>(R"({"1TG":"12","2YG":"15"})", kArena,
                                                          [](const auto& m) {
                                                              EXPECT_EQ(m.nTodayRanking, 12);
                                                              // The member really is spelled nYesterdayRanding; it
                                                              // is filled from "2YG".
                                                              EXPECT_EQ(m.nYesterdayRanding, 15);
                                                          }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaTopData>(
            R"({"1DA":[{"1DE":{"1RG":"1","2DD":"9000000001","3CE":"榜首","4LL":"60"},"2HS":{"1HA":[{"1HD":"1005"}]},)"
            R"("3MR":"0"},{"1DE":{"1RG":"2"},"3MR":"1"}]})",
            kArena,
            [](const auto& m) {
                // The list sits behind a pointer, and its entries are pointers too, hence the
                // double dereference below. The pointer must be tested first, because a body
                // without "1DA" leaves it null.
                ASSERT_TRUE(m.sData);
                ASSERT_EQ(m.sData->size(), 2u);
                const SArenaDataServer& first = *(*m.sData)[0];
                EXPECT_EQ(first.sDataBase.nRanking, 1);
                // 9000000001 is above the 32-bit limit of 2147483647, so a narrower member would
                // give a different number.
                EXPECT_EQ(first.sDataBase.nDBID, 9000000001LL);
                EXPECT_EQ(first.sDataBase.szCharName, "榜首");
                EXPECT_EQ(first.sDataBase.nLevel, 60);
                // A line-up slot may be empty, so it is tested before the hero in it is read.
                ASSERT_TRUE(first.sHeros.sHeroData[0]);
                EXPECT_EQ(first.sHeros.sHeroData[0]->nHeroID, 1005);
                EXPECT_FALSE(first.bMonster);
                // The second opponent sends only a ranking and the monster flag. The missing
                // line-up does not stop the entry from being decoded.
                EXPECT_EQ((*m.sData)[1]->sDataBase.nRanking, 2);
                EXPECT_TRUE((*m.sData)[1]->bMonster);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaTopData>(
            "{}", kArena, [](const auto& m) { EXPECT_FALSE(m.sData) << "no list at all"; }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaEnemyData>(R"({"1DA":[{"1DE":{"1RG":"35","3CE":"对手"}}]})", kArena,
                                                            [](const auto& m) {
                                                                ASSERT_TRUE(m.sData);
                                                                ASSERT_EQ(m.sData->size(), 1u);
                                                                EXPECT_EQ((*m.sData)[0]->sDataBase.szCharName, "对手");
                                                            }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaEnemyData>(R"({"1DA":[]})", kArena,
                                                            [](const auto& m) {
                                                                ASSERT_TRUE(m.sData);
                                                                // "1DA":[] gives a list that exists and holds
                                                                // nothing, while a missing "1DA" gives no list.
                                                                // Receivers can tell the two apart by the pointer.
                                                                EXPECT_TRUE(m.sData->empty());
                                                            }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaFightData>(
            R"({"1RT":"0","2FG":"35","3DA":{"1MR":"0","2WN":"1","3CT":"1","4CE":"对手"},"4ML":[1,2,3],"5DD":[7,8]})",
            kArena,
            [](const auto& m) {
                EXPECT_EQ(m.nFightRanking, 35);
                ASSERT_TRUE(m.sData);
                EXPECT_TRUE(m.sData->bWin);
                EXPECT_TRUE(m.sData->bCanFight);
                EXPECT_EQ(m.sData->strCharName, "对手");
                // The two arrays of this answer follow different rules. Materials take the length
                // that was sent, so three stay three; drops fill a fixed array of five, so [7,8]
                // becomes 7, 8, 0, 0, 0.
                EXPECT_EQ(m.nMaterial, (std::vector<int32_t>{1, 2, 3})) << "taken as they come";
                EXPECT_EQ(m.nDropItemID, (std::array<int64_t, 5>{7, 8, 0, 0, 0}));
            }),
        // Without "4ML" five zeros; a null one counts as missing.
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaFightData>(
            R"({"1RT":"0","5DD":[7,8]})", kArena,
            [](const auto& m) {
                EXPECT_FALSE(m.sData);
                // The default for materials is five zeros and not an empty list, so code that
                // reads five entries still finds them.
                EXPECT_EQ(m.nMaterial, (std::vector<int32_t>(5, 0)));
                EXPECT_EQ(m.nDropItemID, (std::array<int64_t, 5>{7, 8, 0, 0, 0}));
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaFightData>(
            R"({"3DA":null,"4ML":null,"5DD":[1,2,3,4,9007199254740993]})", kArena,
            [](const auto& m) {
                EXPECT_FALSE(m.sData);
                EXPECT_EQ(m.nMaterial, (std::vector<int32_t>(5, 0)));
                // The ids in this array are bare numbers, not quoted text, and 2^53 + 1 must still
                // arrive exactly. It also stands in the fifth and last place the array has.
                EXPECT_EQ(m.nDropItemID[4], 9007199254740993LL);
            }),
        MessageHarness::Decodes<Msg_S_C_AckTryHeroRecruitEx>(R"({"1RT":"0","2IX":"2","3OD":"123456789012"})",
                                                             kWineHouse,
                                                             [](const auto& m) {
                                                                 EXPECT_EQ(m.nResult, 0);
                                                                 EXPECT_EQ(m.nIndex, 2);
                                                                 // Twelve digits, past the 32-bit range, so the id
                                                                 // needs a 64-bit member.
                                                                 EXPECT_EQ(m.lOnlyID, 123456789012LL);
                                                             }),
        MessageHarness::Decodes<Msg_S_C_Ack_SoloArenaReward>(
            R"({"1RT":"0","2MD":"4","3GP":"300","4GN":"20","5GT":"1","6LE":"1700000000000"})", kDropped,
            [](const auto& m) {
                EXPECT_EQ(m.nMySoloID, 4);
                EXPECT_EQ(m.nGetExp, 300);
                EXPECT_EQ(m.nGetLiLian, 20);
                EXPECT_TRUE(m.bGet);
                // 1700000000000 does not fit 32 bits either, unlike the ten-digit times in the
                // next case.
                EXPECT_EQ(m.nLastRewardTime, 1700000000000LL);
            }),
        // Seats of an id below 1 are left out, in order.
        MessageHarness::Decodes<Msg_S_C_Ack_SoloArenaEnemyData>(
            R"({"1DA":[{"1SD":"3","2CE":"1700000000","3LE":"1700000500","4MA":{"1DE":{"3CE":"甲"}}},)"
            R"({"1SD":"0"},{"1SD":""},{"1SD":"-2"}]})",
            kDropped,
            [](const auto& m) {
                // Four seats are sent and one is kept. The ids "0" and "-2" are below 1, and the
                // empty text is dropped along with them.
                ASSERT_EQ(m.sData.size(), 1u);
                EXPECT_EQ(m.sData[0].nSoloID, 3);
                EXPECT_EQ(m.sData[0].lCreateTime, 1700000000);
                EXPECT_EQ(m.sData[0].lLastRewardTime, 1700000500);
                // The seat's master has the same shape as an opponent of the top list: a "1DE"
                // head inside "4MA".
                EXPECT_EQ(m.sData[0].sMasterData.sDataBase.szCharName, "甲");
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_SoloArenaEnemyData>("{}", kDropped,
                                                                [](const auto& m) { EXPECT_TRUE(m.sData.empty()); }),
        MessageHarness::Decodes<Msg_S_C_Ack_SoloArenaMail>(
            R"({"1GD":"41","2OD":"3","3SD":"5","4GL":{"1MD":"41","2ME":"2","3TE":"席位","5RD":"0","9GP":"10"}})",
            kDropped,
            [](const auto& m) {
                EXPECT_EQ(m.lGMailID, 41);
                EXPECT_EQ(m.nOldSoloID, 3);
                EXPECT_EQ(m.nSoloID, 5);
                // The mail is an optional object. Its id repeats the outer one, 41, but is read
                // from a key of its own, "1MD". The next case leaves the object out and expects a
                // null pointer.
                ASSERT_TRUE(m.sGMail);
                EXPECT_EQ(m.sGMail->lMailOnlyID, 41);
                EXPECT_EQ(m.sGMail->nMailType, 2);
                EXPECT_EQ(m.sGMail->szTitle, "席位");
                EXPECT_EQ(m.sGMail->nGetExp, 10);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_SoloArenaMail>(R"({"1GD":"41"})", kDropped,
                                                           [](const auto& m) { EXPECT_FALSE(m.sGMail); }),
        MessageHarness::Decodes<Msg_S_C_AckReadSoloMail>(R"({"1RT":"1","2GD":"99"})", kDropped,
                                                         [](const auto& m) {
                                                             EXPECT_EQ(m.nResult, 1);
                                                             EXPECT_EQ(m.lGMailID, 99);
                                                         }),
        MessageHarness::Decodes<Msg_S_C_AckWoodenStakeOpe>(
            R"({"1RT":"0","2OE":"2","3WX":"1","4HD":"55","5WO":[{"1LL":"3","2HD":"55","6WG":[101,2,102,5]},)"
            R"({"1LL":"1","10WH":"1"}]})",
            kGym,
            [](const auto& m) {
                // The answer carries the same operation numbers as the request: "2" must equal
                // eWSOT_Start.
                EXPECT_EQ(m.nOpe, static_cast<int32_t>(eWSOpeType::eWSOT_Start));
                EXPECT_EQ(m.nWSIndex, 1);
                EXPECT_EQ(m.lHeroOnlyID, 55);
                ASSERT_EQ(m.lstWSInfo.size(), 2u);
                EXPECT_EQ(m.lstWSInfo[0].nLevel, 3);
                EXPECT_EQ(m.lstWSInfo[0].n64HeroOnlyID, 55);
                // "6WG" is a flat list of item and count in turn, so [101,2,102,5] makes entry 0
                // item 101 with count 2 and entry 1 item 102 with count 5.
                EXPECT_EQ(m.lstWSInfo[0].vWsBag[1].nItemID, 102);
                EXPECT_EQ(m.lstWSInfo[0].vWsBag[1].nItemCnt, 5);
                // The second entry has no hero and no bag, yet its flag under "10WH" is read.
                EXPECT_TRUE(m.lstWSInfo[1].bWaitTeach);
            }),
        MessageHarness::Decodes<Msg_S_C_AckWoodenStakeOpe>(R"({"1RT":"3","3WX":"-1"})", kGym,
                                                           [](const auto& m) {
                                                               EXPECT_EQ(m.nWSIndex, -1);
                                                               // Here the list is held by value, so a missing "5WO"
                                                               // gives an empty list with no pointer to test.
                                                               EXPECT_TRUE(m.lstWSInfo.empty());
                                                           }),
    });
}

// A null inside a list of records fails the whole answer instead of being skipped, and the path
// names the key and the zero-based index: [{},null] fails at 1DA[1]. This differs from line-up
// slots, where null means an empty slot.
TEST(ArenaMessages, NullEntriesAndTooManyDropsFailTheAnswer) {
    MessageHarness receiver;
    receiver.ExpectRefused(1553, R"({"1RT":"0","5WO":[{"1LL":"1"},null]})", "5WO[1]");
    receiver.ExpectRefused(1155, R"({"1DA":[null]})", "1DA[0]");
    receiver.ExpectRefused(1156, R"({"1DA":[{},null]})", "1DA[1]");
    receiver.ExpectRefused(1314, R"({"1DA":[{"1SD":"1"},null]})", "1DA[1]");
    // Six drops don't fit the fixed array of five. The answer is refused, not cut short, and the
    // path is the array's key without an index.
    receiver.ExpectRefused(1157, R"({"1RT":"0","5DD":[1,2,3,4,5,6]})", "5DD");
}

// A top list text: opponents with line-ups of heroes, an empty slot in each.
std::string TopListText(int32_t opponents) {
    std::string text = R"({"1DA":[)";
    for (int32_t o = 0; o < opponents; ++o) {
        const std::string n = std::to_string(o);
        // The opponent's number goes into the ranking, the id and the name, so every record
        // differs. The id is a fixed prefix with the number appended: opponent 11 gets
        // 90071992547409911.
        text += (o ? "," : "") + std::string(R"({"1DE":{"1RG":")") + n + R"(","2DD":"900719925474099)" + n +
                R"(","3CE":"侠客)" + n + R"("},"2HS":{"1HA":[)";
        for (int32_t h = 0; h < 5; ++h) {
            if (h) text += ',';
            // The empty slot moves with the opponent: opponent 0 lacks slot 0, opponent 11 lacks
            // slot 1 (11 % 5).
            if (h == o % 5) {
                text += "null";
                continue;
            }
            text += R"({"1HD":")" + std::to_string(100 + h) + R"(","3LL":")" + n + R"(","5AR":[)";
            // Attribute a of opponent o is o * 100 + a, so the last one of opponent 11 is 11 * 100
            // + 35 = 1135.
            for (int32_t a = 0; a < 36; ++a) text += (a ? "," : "") + std::to_string(o * 100 + a);
            text += R"(],"6SD":[7,0,)" + n + R"(],"10ED":[50,125,0]})";
        }
        text += R"(]},"3MR":")" + std::to_string(o % 2) + "\"}";
    }
    return text + "]}";
}

TEST(ArenaMessages, AFramedBodyDecodesAsItsTextDoesWhateverLiesAfterIt) {
    // The receive path keeps the parser's padding after a body and parses it
    // where it lies; a text without that room is copied first. The records
    // must be the same either way, and whatever the memory after the text
    // holds must not reach them.
    const std::string body = TopListText(12);
    MessageHarness receiver;
    const auto framed = receiver.ReceiveAs<Msg_S_C_Ack_ArenaTopData>(body);
    ASSERT_TRUE(framed);
    ASSERT_TRUE(framed->sData);
    ASSERT_EQ(framed->sData->size(), 12u);
    // The last record is checked, as any drift while reading the earlier eleven would show there.
    const SArenaDataServer& last = *(*framed->sData)[11];
    EXPECT_EQ(last.sDataBase.szCharName, "侠客11");
    EXPECT_EQ(last.sDataBase.nDBID, 90071992547409911LL);
    EXPECT_FALSE(last.sHeros.sHeroData[1]) << "the empty slot stays empty";
    ASSERT_TRUE(last.sHeros.sHeroData[4]);
    EXPECT_EQ(last.sHeros.sHeroData[4]->Arrays().vAttr[35], 1135);
    EXPECT_FLOAT_EQ(last.sHeros.sHeroData[4]->Arrays().nExtraAttPer[1], 1.25f);
    // The record is written back to text so that the other decoding paths can be compared with it
    // in one step, member for member.
    const std::string decoded = JSON::stringify(*framed);

    // The same text through DecodeJson, which is given no room after the view.
    Msg_S_C_Ack_ArenaTopData copied;
    ASSERT_TRUE(copied.DecodeJson(std::string_view(body)));
    EXPECT_EQ(JSON::stringify(copied), decoded);

    // The tails are chosen to look like more input: closing quotes and brackets, digits,
    // backslashes with a quote, and zero bytes.
    for (const std::string& after :
         {std::string("\"}]}"), std::string("9999"), std::string("\\\\\""), std::string(1, '\0')}) {
        SCOPED_TRACE(testing::PrintToString(after));
        std::string held = body;
        while (held.size() < body.size() + 2 * platform::JsonReader::kPadding) held += after;
        // Shrinking a string keeps its buffer, so the tail still lies behind the body, after the
        // terminator that resize writes. The string had grown by at least twice kPadding, so
        // capacity() - size() covers the room the parser needs.
        held.resize(body.size());
        Msg_S_C_Ack_ArenaTopData inPlace;
        ASSERT_TRUE(JSON::parse(held, inPlace, nullptr, held.capacity() - held.size()));
        // JSON::parse is called directly here, so InitJson has to follow by hand, and DecodeFailed
        // is asked only after both.
        inPlace.InitJson();
        ASSERT_FALSE(inPlace.DecodeFailed());
        EXPECT_EQ(JSON::stringify(inPlace), decoded);
    }
}

}  // namespace
}  // namespace tolvane
