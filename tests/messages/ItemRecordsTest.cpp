/*
 * Checks that item records, packs and item values take each field from its key, and that an item
 * survives being written, read, copied and moved. Decoded turns a JSON text into a record and
 * Written turns a record back into text, and the round trip test feeds one into the other.
 * Property lists and packs skip null entries, while numbers in the socket list are kept as they
 * are, zeros included. A pack files its items under nOnlyInt, so two items with the same value
 * share one entry.
 */
#include "messages/ItemRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/catalogue/RecordTestSupport.h"

namespace tolvane {
namespace {

using test::Decoded;

TEST(ItemRecords, ItemDecodesEveryField) {
    const auto item = Decoded<S_CharItem>(
        R"({"1ID":"65535","2IT":"1200","3QY":"4","4QL":"12","5SD":"301","6PE":"-5","7OT":"9007199254740993",)"
        R"("8IY":"1","9DE":"77","10IL":"40","11BO":[{"1PE":"3","2PE":"150","3PX":"300"},null,{"1PE":"4"}],)"
        R"("12RO":[{"1PE":"9","2PE":"-2"}],"13IM":"1","14HE":[0,0,3],"15LK":"1","16SO":[null,{"2PE":"8"}]})");
    EXPECT_EQ(item.ustItemID, 65535);    // no item
    EXPECT_EQ(item.ustItemCount, 1200);  // a full int32 count
    EXPECT_EQ(item.nQuality, 4);
    EXPECT_EQ(item.nQiangHuaLevel, 12);
    EXPECT_EQ(item.ustSuitID, 301);
    EXPECT_EQ(item.nPrice, -5);
    // This is 2^53 + 1, the first whole number a double can't hold. Passing through a double would
    // give ...992.
    EXPECT_EQ(item.nOnlyInt, 9007199254740993LL);
    EXPECT_TRUE(item.bIsMoney);
    EXPECT_EQ(item.nDegree, 77);
    EXPECT_EQ(item.nItemLevel, 40);
    // Unlike a hero's equipment slots, properties close up over a null, so the entry with type 4
    // moves from position 2 to index 1.
    ASSERT_EQ(item.lstBasePro.size(), 2u);  // the null entry is skipped
    EXPECT_EQ(item.lstBasePro[0].nProType, 3);
    EXPECT_EQ(item.lstBasePro[0].nProValue, 150);
    EXPECT_EQ(item.lstBasePro[0].nProValueMax, 300);
    EXPECT_EQ(item.lstBasePro[1].nProType, 4);
    // The entry has only "1PE"; its missing value reads as 0.
    EXPECT_EQ(item.lstBasePro[1].nProValue, 0);
    ASSERT_EQ(item.lstRandPro.size(), 1u);
    EXPECT_EQ(item.lstRandPro[0].nProValue, -2);
    EXPECT_TRUE(item.bIsTempItem);
    // Zeros are not filtered out, so the 3 stays at index 2.
    EXPECT_EQ(item.lstHole, (std::vector<int32_t>{0, 0, 3}));
    EXPECT_TRUE(item.bLock);
    ASSERT_EQ(item.lstSpePro.size(), 1u);
    EXPECT_EQ(item.lstSpePro[0].nProValue, 8);
}

TEST(ItemRecords, EmptyItemReadsZeroAndEmptyLists) {
    const auto item = Decoded<S_CharItem>("{}");
    EXPECT_EQ(item.ustItemID, 0);  // an empty item
    EXPECT_FALSE(item.bIsTempItem);
    EXPECT_TRUE(item.lstBasePro.empty());
    EXPECT_TRUE(item.lstRandPro.empty());
    EXPECT_TRUE(item.lstHole.empty());
    EXPECT_TRUE(item.lstSpePro.empty());
}

TEST(ItemRecords, ItemWritesLevelPropertiesAndTempFlagBeforeTheId) {
    S_CharItem item;
    item.nItemLevel = 3;
    // A default property is added and only its type set, so the expected text also shows that zero
    // members are written rather than left out.
    item.lstBasePro.push_back({});
    item.lstBasePro[0].nProType = 1;
    item.ustItemID = 1001;
    item.nOnlyInt = 42;
    item.lstHole = {0, 2};
    // The text is compared whole, so the order of keys matters: "10IL" to "13IM" come before
    // "1ID". Empty property lists are written as null, and socket numbers go without quotes.
    EXPECT_EQ(test::Written(item),
              R"({"10IL":"3","11BO":[{"1PE":"1","2PE":"0","3PX":"0"}],"12RO":null,"13IM":"0","1ID":"1001",)"
              R"("2IT":"0","3QY":"0","4QL":"0","5SD":"0","6PE":"0","7OT":"42","8IY":"0","9DE":"0",)"
              R"("14HE":[0,2],"15LK":"0","16SO":null})");
}

// More properties and sockets than an item usually carries: every one is
// read, kept through copies and moves (a bag moves its items in), and
// written back as it came.
TEST(ItemRecords, AnItemWithManyPropertiesAndSocketsKeepsThemAll) {
    S_CharItem made;
    made.nOnlyInt = 77;
    for (int32_t p = 0; p < 9; ++p) {
        S_ItemProperty pro;
        pro.nProType = p + 1;
        // Runs from -5 to 795, so the round trip covers a negative value as well.
        pro.nProValue = 100 * p - 5;
        pro.nProValueMax = 1000 + p;
        made.lstBasePro.push_back(pro);
        // push_back has already stored a copy, so changing the type affects only the second list.
        // Types 1 to 9 against 20 to 28 tell the lists apart if they were mixed up.
        pro.nProType = p + 20;
        made.lstRandPro.push_back(pro);
        made.lstHole.push_back(300 + p);
    }
    const std::string text = test::Written(made);

    const auto item = Decoded<S_CharItem>(text);
    ASSERT_EQ(item.lstBasePro.size(), 9u);
    ASSERT_EQ(item.lstRandPro.size(), 9u);
    for (size_t p = 0; p < 9; ++p) {
        EXPECT_EQ(item.lstBasePro[p].nProType, static_cast<int32_t>(p) + 1);
        EXPECT_EQ(item.lstBasePro[p].nProValue, 100 * static_cast<int32_t>(p) - 5);
        EXPECT_EQ(item.lstRandPro[p].nProType, static_cast<int32_t>(p) + 20);
        EXPECT_EQ(item.lstRandPro[p].nProValueMax, 1000 + static_cast<int32_t>(p));
    }
    EXPECT_EQ(item.lstHole, (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 306, 307, 308}));

    S_CharItem copy = item;
    const S_CharItem moved = std::move(copy);
    // Compares the complete text, so a field lost by the copy or by the move would show without a
    // check of its own.
    EXPECT_EQ(test::Written(moved), text);
    S_CharItem assigned;
    // The target starts with two sockets to show that assignment replaces the old content instead
    // of adding to it.
    assigned.lstHole = {1, 2};
    assigned = moved;
    EXPECT_EQ(test::Written(assigned), text);

    // Both entries are the same item with unique id 77, so the pack ends up with one.
    const auto pack = Decoded<S_Pack>(R"({"1CE":"0","2PM":[)" + text + "," + text + "]}");
    ASSERT_EQ(pack.dicPackItem.Count(), 1);
    EXPECT_EQ(test::Written(pack.dicPackItem.Get(77)), text);
}

TEST(ItemRecords, PackKeysItsItemsByUniqueIdInWireOrder) {
    const auto pack = Decoded<S_Pack>(
        R"({"1CE":"1","2PM":[{"1ID":"5","7OT":"30"},null,{"1ID":"6","7OT":"10"},{"1ID":"7","7OT":"30"}]})");
    EXPECT_EQ(pack.eCurPackType, ePackType::eType_Spoil);
    ASSERT_EQ(pack.dicPackItem.Count(), 2);
    std::vector<int64_t> keys;
    for (const auto& entry : pack.dicPackItem) keys.push_back(entry.Key);
    // 30 keeps the place of its first appearance although its item is replaced by the later one;
    // 10 stays second.
    EXPECT_EQ(keys, (std::vector<int64_t>{30, 10}));
    EXPECT_EQ(pack.dicPackItem.Get(30).ustItemID, 7);  // a repeated unique id: the later item stands
    EXPECT_EQ(pack.dicPackItem.Get(10).ustItemID, 6);

    // A null list counts as no items, and a missing "1CE" leaves the pack type at eType_Pack.
    const auto bare = Decoded<S_Pack>(R"({"2PM":null})");
    EXPECT_EQ(bare.eCurPackType, ePackType::eType_Pack);
    EXPECT_EQ(bare.dicPackItem.Count(), 0);
}

TEST(ItemRecords, ItemValueDecodes) {
    const auto value = Decoded<S_ItemValue>(R"({"1KY":"-4294967296","2VE":"17"})");
    // This is -2^32, whose low 32 bits are all zero, so a key cut to 32 bits would read 0.
    EXPECT_EQ(value.lKeyID, -4294967296LL);
    EXPECT_EQ(value.nValue, 17);
}

}  // namespace
}  // namespace tolvane
