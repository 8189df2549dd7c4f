/*
 * Pins the item, equipment and store messages to their wire text: what a request writes, what an
 * answer holds after decoding, and which handler a code is routed to. Most checks are table rows
 * that pair a message class with a JSON text and a lambda, which fills in the request or inspects
 * the decoded answer. ExpectRequests and ExpectParses run those rows, while routes and frames
 * without a body go through a MessageHarness. The limits on list length are tested apart, with
 * JSON built in a loop and decoded directly. Many lists are optional, and the tests tell an unset
 * list from an empty one.
 */
#include "messages/ItemMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

using test::ExpectParses;
using test::ExpectRequests;
using test::MessageHarness;
using test::Parses;
using test::Writes;

// A comparable copy of the three reward fields, so that a whole list can be checked against a
// braced literal. The order is id, count, quality: {7, 1, 2} means item 7, once, with quality 2.
struct Reward {
    int32_t id, count, quality;
    bool operator==(const Reward&) const = default;
};

// An unset list and an empty one both come out as an empty vector. A test that cares about the
// difference has to look at the optional itself.
std::vector<Reward> Rewards(const std::optional<std::vector<SReward>>& list) {
    std::vector<Reward> out;
    if (list)
        for (const SReward& r : *list) out.push_back({r.nItemID, r.nItemCnt, r.nQuality});
    return out;
}

// The text is compared whole, so key order and quoting count as well as values. Numbers are
// written as quoted strings, also inside an id array, and flags as "1" or "0".
TEST(ItemMessages, RequestsSendTheirExactText) {
    ExpectRequests({
        Writes<Msg_C_S_ReqSuitEquipLevelUp>(
            [](auto& m) {
                m.lHeroOnlyID = 3;
                m.nPartId = 2;
                // Beyond the 32-bit range, so the id would come out changed if it passed through
                // an int32 on its way to the text.
                m.lItemOnlyID = 9000000000555;
            },
            R"({"1HD":"3","2PD":"2","3ID":"9000000000555"})"),
        Writes<Msg_C_S_ReqSuitEquipUpgrade>(
            [](auto& m) {
                m.lHeroOnlyID = 3;
                m.lItemOnlyID = 4;
                // The larger id stands first to show that the list is written in the order it was
                // filled, not sorted.
                m.m_lstDelItemOnlyID = {8000000000, 6};
            },
            R"({"1HD":"3","2ID":"4","3DD":["8000000000","6"]})"),
        Writes<Msg_C_S_ReqSuitEquipUpgrade>([](auto&) {}, R"({"1HD":"0","2ID":"0","3DD":[]})"),
        Writes<Msg_C_S_ReqLockItem>(
            [](auto& m) {
                m.lItemOnlyID = 12;
                // The row after this one leaves the flag alone and expects "0", so the pair covers
                // both the set value and the default.
                m.bIsLock = true;
            },
            R"({"1ID":"12","2LK":"1"})"),
        Writes<Msg_C_S_ReqLockItem>([](auto& m) { m.lItemOnlyID = 12; }, R"({"1ID":"12","2LK":"0"})"),
    });
}

// Fixtures mostly give neighbouring fields different values, so that two swapped keys would show.
// An ASSERT inside a row's lambda returns from that lambda only, not from the test body.
TEST(ItemMessages, EveryAnswerDecodesItsFixture) {
    ExpectParses({
        Parses<MSG_S_C_AckItemSell>(R"({"1OD":"12","2GY":"300","3GD":"501","4GT":"2","5RT":"0","6ST":"3"})",
                                    [](const auto& m) {
                                        EXPECT_EQ(m.m_lOnlyID, 12);
                                        EXPECT_EQ(m.m_nGetMoney, 300);
                                        EXPECT_EQ(m.m_nGetItemID, 501);
                                        EXPECT_EQ(m.m_nGetItemCnt, 2);
                                        EXPECT_EQ(m.m_nSelCnt, 3);
                                    }),
        Parses<MSG_S_C_AckTryUseItem>(R"({"1RT":"4"})", [](const auto& m) { EXPECT_EQ(m.m_nResult, 4); }),
        Parses<MSG_S_C_AckIntensifyEquip>(R"({"1HD":"3","2ED":"12","3CV":"7","4RT":"0"})",
                                          [](const auto& m) {
                                              // The text carries 3 under "1HD" and 12 under "2ED",
                                              // so taking the wrong id would fail here.
                                              EXPECT_EQ(m.m_lEquipOnlyID, 12);
                                              EXPECT_EQ(m.m_nCurIntensifyLv, 7);
                                          }),
        Parses<MSG_S_C_AckMoveItemToBag>(R"({"1RT":"0","2OD":"12","3SE":"9","4DE":"1"})",
                                         [](const auto& m) {
                                             EXPECT_EQ(m.m_lOnlyItemID, 12);
                                             // Compared as a number because the value is stored in
                                             // the enum just as it came. Code that switches on the
                                             // source pack has to cope with values that match no
                                             // enumerator.
                                             EXPECT_EQ(static_cast<int32_t>(m.m_eSrcPackType), 9) << "no range check";
                                             EXPECT_EQ(m.m_eDesPackType, ePackType::eType_Spoil);
                                         }),
        Parses<Msg_S_C_AckItemDestroy>(R"({"1RT":"0","2OD":"12","3GD":"502","4GT":"1"})",
                                       [](const auto& m) {
                                           EXPECT_EQ(m.m_lOnlyID, 12);
                                           EXPECT_EQ(m.m_nGetItemID, 502);
                                           EXPECT_EQ(m.m_nGetItemCnt, 1);
                                       }),
        Parses<Msg_S_C_AckDrink>(R"({"1RT":"0","2AP":"5","3TP":"50","4ZL":"2","5ZE":"30","6BD":"88","7CR":"1"})",
                                 [](const auto& m) {
                                     EXPECT_EQ(m.m_nAddZuiJiuExp, 5);
                                     EXPECT_EQ(m.m_nTotalZuiJiuExp, 50);
                                     EXPECT_EQ(m.m_nZuiJiuLevel, 2);
                                     EXPECT_EQ(m.m_nZuiJiuValue, 30);
                                     EXPECT_EQ(m.m_nBuffID, 88);
                                     // Flags arrive as text as well: "1" becomes true.
                                     EXPECT_TRUE(m.m_bClear);
                                 }),
        Parses<Msg_S_C_AckUseDanYao>(R"({"1HD":"3","2ID":"701","3UT":"4"})",
                                     [](const auto& m) {
                                         EXPECT_EQ(m.nItemID, 701);
                                         EXPECT_EQ(m.nUseCount, 4);
                                     }),
        Parses<Msg_S_C_AckMakeEquip>(R"({"1RT":"0","2ID":"9000000000001"})",
                                     [](const auto& m) { EXPECT_EQ(m.lItemOnlyID, 9000000000001); }),
        Parses<Msg_S_C_AckCompoundGem>(R"({"1RT":"0","2GD":"801"})", [](const auto& m) { EXPECT_EQ(m.nGemID, 801); }),
        Parses<Msg_S_C_AckInlayGem>(R"({"1RT":"0","2ID":"12","3HD":"3","4GM":[3,0]})",
                                    [](const auto& m) {
                                        EXPECT_EQ(m.lItemOnlyID, 12);
                                        EXPECT_EQ(m.lHeroOnlyID, 3);
                                        // The zero is kept, so each value stays at its position.
                                        // The id lists of the resolve and quick sell answers
                                        // behave differently and drop zeros.
                                        EXPECT_EQ(m.vGem, (std::vector<int32_t>{3, 0})) << "the array as it came";
                                    }),
        Parses<Msg_S_C_AckInlayGem>(R"({"1RT":"0"})", [](const auto& m) { EXPECT_FALSE(m.vGem); }),
        Parses<Msg_S_C_AckSuitEquipLevelUp>(
            R"({"1RT":"0","2HD":"3","3ID":"12","4PD":"2","5BP":[{"1PE":"15","2PE":"100","3PX":"200"},null],"7SP":[]})",
            [](const auto& m) {
                EXPECT_EQ(m.m_nPartId, 2);
                // The list is an optional, so it has to be checked before it is dereferenced; the
                // size check then guards the index.
                ASSERT_TRUE(m.lstBasePro);
                ASSERT_EQ(m.lstBasePro->size(), 1u) << "the null entry is skipped";
                EXPECT_EQ((*m.lstBasePro)[0].nProType, 15);
                EXPECT_EQ((*m.lstBasePro)[0].nProValue, 100);
                EXPECT_EQ((*m.lstBasePro)[0].nProValueMax, 200);
                // The three lists arrive in three ways: "5BP" with entries, this one with no key
                // at all, and "7SP" as an empty array. After a JSON body was decoded all three are
                // set, so a reader can loop over them without asking which were sent.
                ASSERT_TRUE(m.lstRandPro) << "created when absent";
                EXPECT_TRUE(m.lstRandPro->empty());
                ASSERT_TRUE(m.lstSpePro);
                EXPECT_TRUE(m.lstSpePro->empty());
            }),
        Parses<Msg_S_C_AckSuitEquipUpgrade>(
            R"({"1RT":"0","2HD":"3","3ID":"12","4EP":"40","5QY":"5","7RP":[{"1PE":"1","2PE":"2"},{"1PE":"3"}]})",
            [](const auto& m) {
                EXPECT_EQ(m.m_nExp, 40);
                EXPECT_EQ(m.m_nQuality, 5);
                // Only "7RP" is in this text. The other two lists are created empty, as in the
                // level-up answer.
                ASSERT_TRUE(m.lstBasePro && m.lstRandPro && m.lstSpePro);
                EXPECT_TRUE(m.lstBasePro->empty());
                ASSERT_EQ(m.lstRandPro->size(), 2u);
                EXPECT_EQ((*m.lstRandPro)[1].nProType, 3);
                // The second entry, {"1PE":"3"}, has no "2PE", and a missing number reads as 0.
                EXPECT_EQ((*m.lstRandPro)[1].nProValue, 0);
            }),
        Parses<Msg_S_C_AckLockItem>(R"({"1RT":"0","2ID":"12","3LK":"1"})",
                                    [](const auto& m) {
                                        EXPECT_EQ(m.m_lItemOnlyID, 12);
                                        EXPECT_TRUE(m.bIsLock);
                                    }),
        Parses<Msg_S_C_AckResolveEquip>(R"({"1RT":"0","2SD":["12","0","x","-4","13"],"3GM":[5,0,7,2,9]})",
                                        [](const auto& m) {
                                            // Only positive ids survive: 12 and 13 stay, 0 and -4
                                            // are dropped, and "x" yields no id. One bad entry
                                            // neither fails the message nor ends the list.
                                            EXPECT_EQ(m.lstSelEquipOnlyID, (std::vector<int64_t>{12, 13}));
                                            // The numbers are read in pairs of item id and
                                            // quality. 5 with quality 0 is dropped, 7 with quality
                                            // 2 is kept, and the final 9 has no partner and is
                                            // ignored. The count of 1 isn't in the text; it is
                                            // filled in for each kept pair.
                                            EXPECT_EQ(Rewards(m.lstGetItem), (std::vector<Reward>{{7, 1, 2}}));
                                        }),
        Parses<Msg_S_C_AckResolveEquip>(R"({"1RT":"2"})",
                                        [](const auto& m) {
                                            // A body with just a result code still creates both
                                            // lists, so an answer with a nonzero result can be
                                            // read the same way as a full one.
                                            ASSERT_TRUE(m.lstSelEquipOnlyID && m.lstGetItem);
                                            EXPECT_TRUE(m.lstSelEquipOnlyID->empty());
                                            EXPECT_TRUE(m.lstGetItem->empty());
                                        }),
        Parses<Msg_S_C_Ack_QuickSellItem>(R"({"1RT":"0","2SD":["12","0","-3","","40"]})",
                                          [](const auto& m) {
                                              // The same filter as in the resolve answer: 0 and -3
                                              // are dropped, 12 and 40 keep their order.
                                              EXPECT_EQ(m.lstSellEquipID, (std::vector<int64_t>{12, 40}));
                                          }),
        Parses<Msg_S_C_Ack_QuickSellItem>(R"({"1RT":"0"})",
                                          [](const auto& m) {
                                              ASSERT_TRUE(m.lstSellEquipID);
                                              EXPECT_TRUE(m.lstSellEquipID->empty());
                                          }),
        Parses<Msg_S_C_Ack_AddSpoilBagCount>(R"({"1RT":"1"})", [](const auto& m) { EXPECT_EQ(m.nResult, 1); }),
    });
}

TEST(ItemMessages, ResolvingLooksAtNoMoreThanFiveHundredIdsAndPairs) {
    std::string ids, pairs;
    // One entry more than the limit, so a cap that is off by one shows up in the size or in the
    // last element.
    for (int32_t i = 1; i <= 501; ++i) {
        ids += (i > 1 ? "," : "") + std::string("\"") + IntToString(i) + "\"";
        // The second number runs from 1 to 7 and is never 0, so no pair is dropped for its quality
        // and only the cap can shorten the list. The text starts 1,2,2,3,3,4.
        pairs += (i > 1 ? "," : "") + IntToString(i) + "," + IntToString(i % 7 + 1);
    }
    Msg_S_C_AckResolveEquip m;
    ASSERT_TRUE(m.DecodeJson(R"({"2SD":[)" + ids + R"(],"3GM":[)" + pairs + "]}"));
    ASSERT_EQ(m.lstSelEquipOnlyID->size(), 500u);
    EXPECT_EQ(m.lstSelEquipOnlyID->back(), 500);
    // The limit is on pairs, not on numbers: 500 rewards use up 1000 array elements.
    ASSERT_EQ(m.lstGetItem->size(), 500u);
    EXPECT_EQ(m.lstGetItem->back().nItemID, 500);
    EXPECT_EQ(m.lstGetItem->back().nItemCnt, 1);
    // 500 is 71 times 7 plus 3, so the last kept reward has quality 4.
    EXPECT_EQ(m.lstGetItem->back().nQuality, 500 % 7 + 1);

    // 1516 has no limit.
    Msg_S_C_Ack_QuickSellItem all;
    // The same 501 ids as above, now all kept, which shows that the cap belongs to the resolve
    // answer and not to reading id lists in general.
    ASSERT_TRUE(all.DecodeJson(R"({"2SD":[)" + ids + "]}"));
    EXPECT_EQ(all.lstSellEquipID->size(), 501u);
}

// Each row gives the code, the class name and the handler the message is routed to, with nullptr
// for the requests, which have none. The code's number doesn't tell the hub: 1036 goes to
// ItemInfoNet and 1037 to StoreNet. Handlers are matched by these strings, so a renamed class or
// handler has to be changed here too.
TEST(ItemMessages, EveryCodeIsMadeAsItsClassAndReachesItsHub) {
    MessageHarness probe;
    probe.CheckRoutes({
        {208, "Msg_C_S_ReqSuitEquipLevelUp", nullptr},
        {209, "Msg_C_S_ReqSuitEquipUpgrade", nullptr},
        {210, "Msg_C_S_ReqLockItem", nullptr},
        {1034, "MSG_S_C_AckItemSell", "ItemInfoNet.ProcessMsg"},
        {1035, "MSG_S_C_AckTryUseItem", "ItemInfoNet.ProcessMsg"},
        {1036, "MSG_S_C_AckIntensifyEquip", "ItemInfoNet.ProcessMsg"},
        {1037, "MSG_S_C_AckMoveItemToBag", "StoreNet.ProcessMsg"},
        {1190, "Msg_S_C_AckItemDestroy", "ItemInfoNet.ProcessMsg"},
        {1191, "Msg_S_C_AckDrink", "ItemInfoNet.ProcessMsg"},
        {1194, "Msg_S_C_AckUseDanYao", "ItemInfoNet.ProcessMsg"},
        {1201, "Msg_S_C_AckMakeEquip", "EquipNet.ProcessMsg"},
        {1202, "Msg_S_C_AckCompoundGem", "EquipNet.ProcessMsg"},
        {1203, "Msg_S_C_AckInlayGem", "EquipNet.ProcessMsg"},
        {1261, "Msg_S_C_AckSuitEquipLevelUp", "EquipNet.ProcessMsg"},
        {1262, "Msg_S_C_AckSuitEquipUpgrade", "EquipNet.ProcessMsg"},
        {1263, "Msg_S_C_AckLockItem", "StoreNet.ProcessMsg"},
        {1283, "Msg_S_C_AckResolveEquip", "EquipNet.ProcessMsg"},
        {1516, "Msg_S_C_Ack_QuickSellItem", "ItemInfoNet.ProcessMsg"},
        {1569, "Msg_S_C_Ack_AddSpoilBagCount", "StoreNet.ProcessMsg"},
    });
}

// With no text after the header the lists stay unset, whereas {"1RT":"2"} creates them empty. A
// handler that can receive such an answer has to test the optional before using it.
TEST(ItemMessages, HeaderOnlyAnswersHaveNoLists) {
    MessageHarness probe;
    const auto resolve = probe.ReceiveAs<Msg_S_C_AckResolveEquip>("");
    // Fatal, because the result is dereferenced in the next checks.
    ASSERT_TRUE(resolve);
    EXPECT_FALSE(resolve->lstSelEquipOnlyID);
    EXPECT_FALSE(resolve->lstGetItem);
    const auto suit = probe.ReceiveAs<Msg_S_C_AckSuitEquipLevelUp>("");
    ASSERT_TRUE(suit);
    EXPECT_FALSE(suit->lstRandPro);
}

}  // namespace
}  // namespace tolvane
