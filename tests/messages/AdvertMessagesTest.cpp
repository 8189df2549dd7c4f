/*
 * Feeds advert answers as JSON text through a MessageHarness and checks both the decoded members
 * and the name of the receiver they reach. The first test holds at least one case for each answer
 * in the factory table at the end, so a new answer belongs in both places. The tests between them
 * cover the code a derived message carries, the values left when the body is empty, and the text a
 * request writes. Tests that receive make their own harness, whose hits list records the code and
 * handler of what came in.
 */
#include "messages/AdvertMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/NetworkMsg.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::MessageHarness;

// Two receiver names that many cases share. The 1175 answer goes to a third one, spelled out in
// its case.
constexpr const char* kCommon = "LogicCommonNet.ProcessMsg";
constexpr const char* kSettings = "SystemSettingLogic.ProcessMsg";

// A case gives the code, the body, the receiver and a check on the decoded message. Scalar values
// arrive as quoted text, such as "1RT":"3", and must come out as the member's own type.
// ASSERT_TRUE inside a check returns from that lambda alone, so it has to stand before the pointer
// it guards is followed.
TEST(AdvertMessages, EveryAnswerDecodesAndReachesItsReceiver) {
    MessageHarness kit;
    kit.ReceiveAll({
        MessageHarness::Decodes<Msg_S_C_Ack_AdsBuff>(1175, R"({"1RT":"3"})", "MainProbeLogic.OnMsgAckAdsBuff",
                                                     [](const auto& m) { EXPECT_EQ(m.nResult, 3); }),
        MessageHarness::Decodes<Msg_S_C_Ack_CreateBoxShop>(
            1184, R"({"1RT":"0","2SA":{"1ND":"77","2IA":[20010,3,20011,1]}})", kCommon,
            [](const auto& m) {
                ASSERT_TRUE(m.sShopData);
                EXPECT_EQ(m.sShopData->nNpcID, 77);
                // "2IA" is a flat list of key and value in turn: [20010,3,20011,1] gives the two
                // entries 20010 -> 3 and 20011 -> 1. A count of 4 here would mean the pairs were
                // read as single items.
                EXPECT_EQ(m.sShopData->dicItemData.Count(), 2);
                EXPECT_EQ(m.sShopData->dicItemData.Get(20010), 3);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_CreateBoxShop>(1184, R"({"1RT":"5"})", kCommon,
                                                           [](const auto& m) {
                                                               EXPECT_EQ(m.nResult, 5);
                                                               // A body without "2SA" leaves the shop pointer
                                                               // empty, so a receiver must test it before use. The
                                                               // level gift further down behaves differently when
                                                               // its object is missing.
                                                               EXPECT_FALSE(m.sShopData);
                                                           }),
        MessageHarness::Decodes<Msg_S_C_AckLevelGift>(
            1254,
            R"({"1LG":{"1ID":"3","2IA":"成长礼包","3LE":"20","5DI":"601","8NT":"86400","10ST":"1700000000",)"
            R"("11HD":"1005"},"2SU":"1"})",
            kCommon,
            [](const auto& m) {
                // The gift is an object nested under "1LG", and its key numbers have gaps (3LE,
                // 5DI, 8NT, 10ST). Members are matched by the full key, not by counting positions.
                ASSERT_TRUE(m.levelGift);
                EXPECT_EQ(m.levelGift->nID, 3);
                // The name is UTF-8 text and must come through byte for byte, since the comparison
                // is with the same literal.
                EXPECT_EQ(m.levelGift->strName, "成长礼包");
                EXPECT_EQ(m.levelGift->nlevel, 20);
                EXPECT_EQ(m.levelGift->nDiamondID, 601);
                EXPECT_EQ(m.levelGift->nNeedTime, 86400);
                EXPECT_EQ(m.levelGift->lStartTime, 1700000000LL);
                EXPECT_EQ(m.levelGift->nHeroID, 1005);
                // The flag stands beside the gift in the outer object, not inside it, and the text
                // "1" reads as true.
                EXPECT_TRUE(m.bShowUI);
            }),
        // Without its gift the receiver still gets one, every field zero or empty.
        MessageHarness::Decodes<Msg_S_C_AckLevelGift>(1254, R"({"2SU":"0"})", kCommon,
                                                      [](const auto& m) {
                                                          // The body here is {"2SU":"0"}: present, but without
                                                          // "1LG". That is enough for an empty gift to be
                                                          // made, whereas a message with no body at all leaves
                                                          // the pointer null, as
                                                          // AnswersWithoutABodyCarryTheConstructorValues
                                                          // shows.
                                                          ASSERT_TRUE(m.levelGift);
                                                          EXPECT_EQ(m.levelGift->nID, 0);
                                                          EXPECT_EQ(m.levelGift->strName, "");
                                                          EXPECT_EQ(m.levelGift->lStartTime, 0);
                                                          EXPECT_FALSE(m.bShowUI);
                                                      }),
        MessageHarness::Decodes<Msg_S_C_AckDeleteLevelGift>(1255, R"({"1RT":"1"})", kCommon,
                                                            [](const auto& m) { EXPECT_EQ(m.nResult, 1); }),
        MessageHarness::Decodes<Msg_S_C_AckAdsDaysReward>(1259, R"({"1RT":"0"})", kCommon,
                                                          [](const auto& m) { EXPECT_EQ(m.nResult, 0); }),
        MessageHarness::Decodes<Msg_S_C_AckAdsDaysEndTime>(1260, R"({"1ET":"1767196800"})", kCommon,
                                                           [](const auto& m) { EXPECT_EQ(m.lEndTime, 1767196800LL); }),
        MessageHarness::Decodes<Msg_S_C_Ack_AdsUserInfo>(
            1343,
            R"({"1LE":"1700000000","2RL":"600","3MS":"4","4MT":"120","5MT":"3","6TT":"300","7TT":"5",)"
            R"("8PL":"2","9TS":"40","10EE":"1800"})",
            kSettings,
            [](const auto& m) {
                // All ten members get different values, so two keys swapped in the decoder would
                // show up as a mismatch.
                EXPECT_EQ(m.lLastPlayTime, 1700000000LL);
                EXPECT_EQ(m.nRedPointTimeInterval, 600);
                EXPECT_EQ(m.nMainAverageCntAllDays, 4);
                EXPECT_EQ(m.nMainTotalAdsCnt, 120);
                EXPECT_EQ(m.nMainTodayAdsCnt, 3);
                EXPECT_EQ(m.nTotalAdsCnt, 300);
                EXPECT_EQ(m.nTodayAdsCnt, 5);
                EXPECT_EQ(m.nBLevel, 2);
                EXPECT_EQ(m.nTotalLoginDays, 40);
                EXPECT_EQ(m.nExploreMapRedpointCDTime, 1800);
            }),
        MessageHarness::Decodes<Msg_S_C_Ack_OnAdsPlayEnd>(
            1344, R"({"1AE":"Main","2NE":"1700000123","3MT":"4","4BT":"1","5RL":"600"})", kSettings,
            [](const auto& m) {
                // The advert kind is carried as text, and the decoder keeps it as it came. The two
                // counters have keys of their own: "3MT" fills the main one and "4BT" the buff
                // one.
                EXPECT_EQ(m.szAdsType, "Main");
                EXPECT_EQ(m.lNowTime, 1700000123LL);
                EXPECT_EQ(m.nMainTodayAdsCnt, 4);
                EXPECT_EQ(m.nBuffTodayAdsCnt, 1);
                EXPECT_EQ(m.nRedPointTimeInterval, 600);
            }),
        // Another kind decodes the same way; only the receiver tells them apart.
        MessageHarness::Decodes<Msg_S_C_Ack_OnAdsPlayEnd>(1344, R"({"1AE":"Buff","4BT":"2"})", kSettings,
                                                          [](const auto& m) {
                                                              // Just two of the five keys are sent. The buff
                                                              // counter is read from "4BT" whether or not the main
                                                              // counter is present.
                                                              EXPECT_EQ(m.szAdsType, "Buff");
                                                              EXPECT_EQ(m.nBuffTodayAdsCnt, 2);
                                                          }),
        MessageHarness::Decodes<Msg_S_C_Ack_OnServerShowRedPoint>(1345, R"({"1SW":"1"})", kSettings,
                                                                  [](const auto& m) { EXPECT_TRUE(m.bShow); }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaShopItem>(1555, R"({"1RT":"0","2SE":"250"})", kCommon,
                                                           [](const auto& m) { EXPECT_EQ(m.nScore, 250); }),
        MessageHarness::Decodes<Msg_S_C_Ack_ArenaShopBuy>(1566, R"({"1SD":"6","2CT":"2","3SA":"0"})", kCommon,
                                                          [](const auto& m) {
                                                              // "3SA" is the text "0", which must read as false; a
                                                              // rule that took any non-empty text as true would
                                                              // fail here.
                                                              EXPECT_EQ(m.nShopID, 6);
                                                              EXPECT_EQ(m.nCount, 2);
                                                              EXPECT_FALSE(m.bSelAll);
                                                          }),
        MessageHarness::Decodes<Msg_S_C_Send_AdsDataInfo>(2311, "", kSettings, [](const auto&) {}),
        MessageHarness::Decodes<Msg_S_C_Ack_AdsBox>(2321, R"({"1RT":"4","2ID":"20010"})", kCommon,
                                                    [](const auto& m) {
                                                        // This class spells its members with an m_ prefix,
                                                        // unlike its neighbours, though the keys follow the
                                                        // same pattern.
                                                        EXPECT_EQ(m.m_nResult, 4);
                                                        EXPECT_EQ(m.m_nItemID, 20010);
                                                    }),
        MessageHarness::Decodes<Msg_S_C_Ack_SideBarReward>(2341, R"({"1RT":"0"})", kCommon,
                                                           [](const auto& m) { EXPECT_EQ(m.nResult, 0); }),
        MessageHarness::Decodes<Msg_S_C_Adv_Init>(2705, R"({"1AE":"1","2NV":"1","3EA":"-7","4RD":"q8z"})", kSettings,
                                                  [](const auto& m) {
                                                      EXPECT_EQ(m.nAdvType, 1);
                                                      // The flag is compared with 1 and not through
                                                      // EXPECT_TRUE, so its numeric value is part of what
                                                      // is checked.
                                                      EXPECT_EQ(m.bNetAdv, 1);
                                                      // The sign must survive the trip from text to
                                                      // number: "-7" gives -7.
                                                      EXPECT_EQ(m.nErrorData, -7);
                                                      EXPECT_EQ(m.szRand, "q8z");
                                                  }),
        MessageHarness::Decodes<Msg_S_C_Adv_Reward>(
            2706, R"({"1AE":"acc","2AE":"1","3NV":"0","4RT":"1","5EA":"2","6RD":"r"})", kSettings,
            [](const auto& m) {
                EXPECT_EQ(m.szAccountName, "acc");
                EXPECT_EQ(m.nAdvType, 1);
                // The three flags and codes are sent as 0, 1 and 2, so reading any of them from
                // its neighbour's key changes a result.
                EXPECT_EQ(m.bNetAdv, 0);
                EXPECT_EQ(m.bResult, 1);
                EXPECT_EQ(m.nErrorData, 2);
                EXPECT_EQ(m.szRand, "r");
            }),
        MessageHarness::Decodes<Msg_S_C_Ads_Play>(
            2711, R"({"1AE":"2","2FY":"1","3N1":"30","4N2":"1","5N3":"5","6N4":"6"})", kSettings,
            [](const auto& m) {
                EXPECT_EQ(m.nAdsType, 2);
                EXPECT_EQ(m.bForceBuiltinAds, 1);
                // The keys "3N1" to "6N4" look like one numbered group, but the first two land in
                // members with names: "3N1" in nByMoney and "4N2" in bSkipAds. The last two land
                // in n3 and n4.
                EXPECT_EQ(m.nByMoney, 30);
                EXPECT_EQ(m.bSkipAds, 1);
                EXPECT_EQ(m.n3, 5);
                EXPECT_EQ(m.n4, 6);
            }),
        MessageHarness::Decodes<Msg_S_C_Ads_Play1>(
            2714,
            R"({"1AE":"2","2FY":"1","3N1":"30","4N2":"1","5N3":"5","6N4":"6","7TE":"reward","8DA":"a","9DA":"b"})",
            kSettings,
            [](const auto& m) {
                // The first six keys are those of the 2711 message, and the derived class adds
                // "7TE", "8DA" and "9DA". Checking both ends of the list shows that the inherited
                // keys are still decoded.
                EXPECT_EQ(m.nAdsType, 2);
                EXPECT_EQ(m.bForceBuiltinAds, 1);
                EXPECT_EQ(m.n4, 6);
                EXPECT_EQ(m.szType, "reward");
                EXPECT_EQ(m.szData1, "a");
                EXPECT_EQ(m.szData2, "b");
            }),
        MessageHarness::Decodes<Msg_S_C_Ads_Play1>(2714, R"({"1AE":"3","7TE":"box"})", kSettings,
                                                   [](const auto& m) {
                                                       EXPECT_EQ(m.nAdsType, 3);
                                                       EXPECT_EQ(m.szType, "box");
                                                       // Only "1AE" and "7TE" were sent. Keys missing from
                                                       // either the inherited or the added group read as 0
                                                       // or as empty text.
                                                       EXPECT_EQ(m.bForceBuiltinAds, 0);
                                                       EXPECT_EQ(m.nByMoney, 0);
                                                       EXPECT_EQ(m.szData1, "");
                                                       EXPECT_EQ(m.szData2, "");
                                                   }),
    });
}

// The derived message shares its base's members but must not share its code, 2711. The code is
// checked once on the receiving path and once on an object made by hand.
TEST(AdvertMessages, AdvertOrderWithADerivedClassKeepsItsOwnCode) {
    MessageHarness kit;
    auto play = kit.ReceiveAs<Msg_S_C_Ads_Play1>(2714, R"({"1AE":"1"})");
    ASSERT_TRUE(play);
    // The harness is new in this test, so its first hit is this message.
    EXPECT_EQ(kit.hits[0].code, 2714);
    Msg_S_C_Ads_Play1 made;
    // Init comes before the head is read; afterwards the head holds the class's own 2714.
    made.Init(0);
    EXPECT_EQ(made.m_sMsgHead.m_stMsgType, 2714);
    // The base's members come first when written.
    made.nAdsType = 1;
    made.szType = "t";
    // WriteMsg builds m_szJason from the members as they stand, so they are set first. Members
    // left alone are written too, as "0" or "", which is why the text holds all nine keys.
    made.WriteMsg();
    EXPECT_EQ(made.m_szJason,
              R"({"1AE":"1","2FY":"0","3N1":"0","4N2":"0","5N3":"0","6N4":"0","7TE":"t","8DA":"","9DA":""})");
}

// An empty body differs from an empty object: no member is converted, so the message keeps what
// its constructor gave it. It still reaches its receiver.
TEST(AdvertMessages, AnswersWithoutABodyCarryTheConstructorValues) {
    MessageHarness kit;
    auto reward = kit.ReceiveAs<Msg_S_C_Adv_Reward>(2706, "");
    ASSERT_TRUE(reward);
    EXPECT_EQ(kit.hits[0].handler, kSettings);
    EXPECT_EQ(reward->szAccountName, "");
    EXPECT_EQ(reward->szRand, "");
    EXPECT_EQ(reward->bResult, 0);
    auto gift = kit.ReceiveAs<Msg_S_C_AckLevelGift>(1254, "");
    ASSERT_TRUE(gift);
    EXPECT_FALSE(gift->levelGift);  // nothing converted, nothing created
    auto shop = kit.ReceiveAs<Msg_S_C_Ack_CreateBoxShop>(1184, "");
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->sShopData);
    auto play = kit.ReceiveAs<Msg_S_C_Ads_Play1>(2714, "");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->szType, "");
    // Inherited members have to start at 0 as well, since no decoding step sets them here.
    EXPECT_EQ(play->nAdsType, 0);
}

TEST(AdvertMessages, DailyRewardRequestWritesItsQuest) {
    // A request goes the other way: set the member, call WriteMsg, read the text. The number 91
    // leaves as the quoted text "91", the same form the answers use.
    Msg_C_S_ReqAdsDaysReward m;
    m.Init(0);
    EXPECT_EQ(m.m_sMsgHead.m_stMsgType, 206);
    m.nQuestID = 91;
    m.WriteMsg();
    EXPECT_EQ(m.m_szJason, R"({"1QD":"91"})");
    // The request accepts ProcessMsg too and reports success.
    EXPECT_TRUE(m.ProcessMsg());
}

TEST(AdvertMessages, FactoryMakesEachClassUnderItsCode) {
    MessageHarness kit;
    // One client request, 206, and eighteen answers. Each code is paired with the class name the
    // factory must make for it.
    const std::vector<test::FactoryCase> expected = {
        {206, "Msg_C_S_ReqAdsDaysReward"},    {1175, "Msg_S_C_Ack_AdsBuff"},
        {1184, "Msg_S_C_Ack_CreateBoxShop"},  {1254, "Msg_S_C_AckLevelGift"},
        {1255, "Msg_S_C_AckDeleteLevelGift"}, {1259, "Msg_S_C_AckAdsDaysReward"},
        {1260, "Msg_S_C_AckAdsDaysEndTime"},  {1343, "Msg_S_C_Ack_AdsUserInfo"},
        {1344, "Msg_S_C_Ack_OnAdsPlayEnd"},   {1345, "Msg_S_C_Ack_OnServerShowRedPoint"},
        {1555, "Msg_S_C_Ack_ArenaShopItem"},  {1566, "Msg_S_C_Ack_ArenaShopBuy"},
        {2311, "Msg_S_C_Send_AdsDataInfo"},   {2321, "Msg_S_C_Ack_AdsBox"},
        {2341, "Msg_S_C_Ack_SideBarReward"},  {2705, "Msg_S_C_Adv_Init"},
        {2706, "Msg_S_C_Adv_Reward"},         {2711, "Msg_S_C_Ads_Play"},
        {2714, "Msg_S_C_Ads_Play1"},
    };
    // The predicate splits the table by code: 206 gives false and all the others, from 1175 up,
    // give true.
    test::ExpectFactory(expected, [](int32_t code) { return code > 1000; });
}

}  // namespace
}  // namespace tolvane
