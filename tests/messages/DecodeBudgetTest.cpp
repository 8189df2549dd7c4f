// What one received body may make the client allocate: a few bytes of text
// that ask for large records or long default lists are refused like any other
// decode error, while a full-sized character snapshot still decodes.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "WireFixtures.h"
#include "messages/ArenaMessages.h"
#include "messages/SnapshotRecords.h"
#include "net/MsgHeader.h"
#include "net/NetworkBuffer.h"
#include "platform/ProcessState.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane {
namespace {

constexpr std::size_t kPeakLimit = 10u << 20;

// `count` copies of an object, comma-separated.
std::string Repeated(std::string_view object, std::size_t count) {
    std::string out;
    out.reserve(count * (object.size() + 1));
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += ',';
        out += object;
    }
    return out;
}

// `count` empty objects, comma-separated.
std::string EmptyObjects(std::size_t count) { return Repeated("{}", count); }

// A top list refused for the memory it asks for, named by the opponent at
// which the allowance ran out.
void ExpectTooLarge(test::MessageHarness& receiver, const std::string& body) {
    const test::MessageHarness::Arrival a = receiver.Receive(1155, body);
    EXPECT_TRUE(a.hits.empty());
    ASSERT_EQ(a.log.size(), 1u);
    EXPECT_EQ(a.log[0].rfind("Msg Decode Error,Type = 1155,Key = 1DA[", 0), 0u) << a.log[0];
    EXPECT_NE(a.log[0].find(wire::detail::kTooLarge), std::string::npos) << a.log[0];
}

class DecodeBudgetTest : public testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(DecodeBudgetTest, ATopListOfEmptyEntriesIsRefusedWithinTenMegabytes) {
    // The largest frame the transport carries, filled with opponents whose
    // head is empty: each would hold its head and five hero slots.
    const std::string entry = R"({"1DE":{}})";
    const std::size_t entries =
        (static_cast<std::size_t>(NetworkBuffer::BufferLength - MsgHeader::Size - 10)) / (entry.size() + 1);
    const std::string body = R"({"1DA":[)" + Repeated(entry, entries) + "]}";
    ASSERT_LE(body.size() + MsgHeader::Size, static_cast<std::size_t>(NetworkBuffer::BufferLength));
    ASSERT_GT(body.size(), 65000u);

    test::MessageHarness receiver;
    test::PeakHeap heap;
    ExpectTooLarge(receiver, body);
    if (test::PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), kPeakLimit) << "bytes at the peak";
    }

    // A real top list, each opponent with its head, still arrives.
    std::string small = R"({"1DA":[)";
    for (int i = 0; i < 50; ++i)
        small += (i ? "," : "") + std::string(R"({"1DE":{"1RG":")") + std::to_string(i + 1) + R"("}})";
    small += "]}";
    auto list = receiver.ReceiveAs<Msg_S_C_Ack_ArenaTopData>(small);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->sData);
    ASSERT_EQ(list->sData->size(), 50u);
    EXPECT_EQ((*list->sData)[49]->sHeros.sHeroData.size(), 5u) << "the five empty slots are still made";
}

TEST_F(DecodeBudgetTest, HostileTopListsStayWithinSixteenTimesTheirSize) {
    // Opponents are cheap on the wire and dear in memory; the floor of the
    // allowance must not let a body of a few dozen kilobytes ask for many
    // times its size. Empty opponents all read one opponent, so a list of
    // them arrives whole.
    for (const std::size_t entries : {7000u, 21000u}) {
        const std::string body = R"({"1DA":[)" + Repeated(R"({"1DE":{}})", entries / 4) + "]}";
        test::MessageHarness receiver;
        test::PeakHeap heap;
        ExpectTooLarge(receiver, body);
        if (test::PeakHeap::Available()) {
            EXPECT_LT(heap.Peak(), 16 * body.size()) << body.size() << " bytes of body";
        }
    }
    for (const std::size_t entries : {7000u, 21000u}) {
        const std::string body = R"({"1DA":[)" + EmptyObjects(entries) + "]}";
        test::MessageHarness receiver;
        test::PeakHeap heap;
        auto list = receiver.ReceiveAs<Msg_S_C_Ack_ArenaTopData>(body);
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->sData);
        ASSERT_EQ(list->sData->size(), entries);
        const SArenaDataServer& last = *std::as_const(*list->sData).back();
        EXPECT_EQ(last.sDataBase.nRanking, 0);
        EXPECT_EQ(last.sHeros.sHeroData.size(), 5u);
        if (test::PeakHeap::Available()) {
            EXPECT_LT(heap.Peak(), 16 * body.size()) << body.size() << " bytes of body";
        }
    }
}

TEST_F(DecodeBudgetTest, AShortBodyAsksForLittleMoreThanItsSize) {
    // A few hundred bytes of hero units that each hold an attribute would
    // make records of hundreds of bytes each; units that hold only their hero
    // keep their arrays unmade, and empty hero units and empty opponents all
    // read one record made once, so a hundred of them arrive within a few
    // times their size; a real line-up of five units with little in them
    // still arrives.
    struct Case {
        const char* what;
        std::string body;
        std::size_t opponents;  // 0: refused
        std::size_t units;      // of the first opponent
        int32_t lastHeroID;     // of its last unit; -1: the last slot is empty
        bool small;             // arrives within 16 times its size
    };
    const Case cases[] = {
        {"100 units with an attribute",
         R"({"1DA":[{"2HS":{"1HA":[)" + Repeated(R"({"1HD":"1","5AR":[1]})", 100) + "]}}]}", 0, 0, 0, false},
        {"100 sparse hero units", R"({"1DA":[{"2HS":{"1HA":[)" + Repeated(R"({"1HD":"1"})", 100) + "]}}]}", 1, 100, 1,
         false},
        {"100 empty opponents", R"({"1DA":[)" + EmptyObjects(100) + "]}", 100, 5, -1, true},
        {"100 empty hero units", R"({"1DA":[{"2HS":{"1HA":[)" + EmptyObjects(100) + "]}}]}", 1, 100, 0, true},
        {"five sparse units",
         R"({"1DA":[{"1DE":{"1RG":"1"},"2HS":{"1HA":[{"1HD":"1"},{"1HD":"2"},{"1HD":"3"},{"1HD":"4"},{"1HD":"5"}]}}]})",
         1, 5, 5, false},
    };
    for (const Case& c : cases) {
        test::MessageHarness receiver;
        test::PeakHeap heap;
        if (c.opponents > 0) {
            auto list = receiver.ReceiveAs<Msg_S_C_Ack_ArenaTopData>(c.body);
            ASSERT_TRUE(list) << c.what;
            ASSERT_TRUE(list->sData) << c.what;
            ASSERT_EQ(list->sData->size(), c.opponents) << c.what;
            const auto& units = std::as_const(*(*list->sData)[0]).sHeros.sHeroData;
            ASSERT_EQ(units.size(), c.units) << c.what;
            if (c.lastHeroID < 0) {
                EXPECT_FALSE(units.back()) << c.what;
            } else {
                ASSERT_TRUE(units.back()) << c.what;
                EXPECT_EQ(units.back()->nHeroID, c.lastHeroID) << c.what;
            }
            if (c.small && test::PeakHeap::Available()) {
                EXPECT_LT(heap.Peak(), 16 * c.body.size()) << c.what;
            }
        } else {
            const test::MessageHarness::Arrival a = receiver.Receive(1155, c.body);
            EXPECT_TRUE(a.hits.empty()) << c.what;
            ASSERT_EQ(a.log.size(), 1u) << c.what;
            EXPECT_NE(a.log[0].find(wire::detail::kTooLarge), std::string::npos) << a.log[0];
            if (test::PeakHeap::Available()) {
                EXPECT_LT(heap.Peak(), wire::DecodeBudget::kFloor + 16 * c.body.size()) << c.what;
            }
        }
    }
}

TEST_F(DecodeBudgetTest, ASnapshotOfEmptyHeroesIsRefusedWithinTenMegabytes) {
    const std::string text = R"({"1BO":{},"2IO":{},"3HO":{"1HO":[)" + EmptyObjects(349510) + R"(]},"4OO":{},"5WO":{}})";
    ASSERT_GT(text.size(), 1000000u);

    // A body longer than any frame has the parser's buffers (a fixed
    // multiple of its size) made for it, unless a text as long came before;
    // what is measured is what the decode adds to them: the same text with
    // the heroes under a key nobody reads, read first, is the yardstick.
    std::string unread = text;
    unread.replace(unread.find("1HO"), 3, "9ZZ");
    std::size_t parsed = 0;
    {
        test::PeakHeap heap;
        SCharInfo().InitJson(unread);
        parsed = heap.Peak();
    }

    test::PeakHeap heap;
    auto info = std::make_unique<SCharInfo>();
    DecodeError error;
    EXPECT_FALSE(info->InitJson(text, &error));
    EXPECT_EQ(error.key, "3HO.1HO");
    EXPECT_EQ(error.reason, wire::detail::kTooLarge);
    info.reset();
    if (test::PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), parsed + kPeakLimit) << "bytes at the peak";
    }
}

TEST_F(DecodeBudgetTest, CreatedDefaultsAreChargedToo) {
    // Created-when-absent lists are made after the members: a long run of
    // small entries whose own defaults are large runs out as well.
    struct Block : WireRecord<Block> {
        std::array<int64_t, 8> nValue{};
        static constexpr auto Wire() { return wire::Fields(wire::Numbers("1VE", &Block::nValue)); }
    };
    struct Slots : WireRecord<Slots> {
        std::vector<Block> vBlocks;
        static constexpr auto Wire() {
            using S = Slots;
            return wire::Fields(wire::Records("1BK", &S::vBlocks).CreateWhenAbsent(8));
        }
    };
    struct Many : WireRecord<Many> {
        std::vector<Slots> lstSlots;
        static constexpr auto Wire() {
            using S = Many;
            return wire::Fields(wire::Records("1SS", &S::lstSlots));
        }
    };
    // Half a kilobyte of defaults per three bytes of text: a few fit in the
    // floor of the allowance, a hundred (50 KiB from 300 bytes) do not.
    Many few;
    EXPECT_TRUE(few.InitJson(R"({"1SS":[)" + EmptyObjects(5) + "]}"));
    ASSERT_EQ(few.lstSlots.size(), 5u);
    EXPECT_EQ(few.lstSlots[4].vBlocks.size(), 8u);

    for (const std::size_t entries : {100u, 20000u}) {
        Many many;
        DecodeError error;
        EXPECT_FALSE(many.InitJson(R"({"1SS":[)" + EmptyObjects(entries) + "]}", &error)) << entries;
        EXPECT_EQ(error.reason, wire::detail::kTooLarge);
        EXPECT_EQ(error.key.rfind("1SS", 0), 0u) << error.key;
    }
}

// A character snapshot of the size a long-played account reaches: a full
// roster with equipment and skills, and full bags.
std::string FullSnapshot() {
    SCharInfo info;
    SBaseDataInfo& base = info.baseinfo.emplace();
    base.strCharName = "侠客";
    SItemDataInfo& items = info.iteminfo.emplace();
    int64_t id = 1;
    for (S_Pack* bag : {&items.cItemBag, &items.cShopBag, &items.cMarketBag, &items.cSpoilBag}) {
        for (int32_t i = 0; i < 1900; ++i, ++id) {
            S_CharItem item;
            item.ustItemID = static_cast<uint16_t>(1000 + id % 5000);
            item.nOnlyInt = 7000000000LL + id;
            item.ustItemCount = static_cast<int32_t>(id % 999);
            for (int32_t p = 0; p < 3; ++p) item.lstBasePro.push_back(S_ItemProperty{});
            item.lstHole = {0, 3, 5};
            bag->dicPackItem.Add(item.nOnlyInt, item);
        }
    }
    SHeroDataInfo& heroes = info.heroinfo.emplace();
    for (int64_t h = 0; h < 700; ++h) {
        S_Hero& hero = heroes.lstHero.emplace_back();
        hero.dwOnlyID = 9000000000LL + h;
        hero.nID = static_cast<int32_t>(h % 300);
        for (int32_t s = 0; s < 8; ++s) hero.lstSkillID.emplace_back().nSkillID = 100 + s;
        for (int64_t e = 0; e < 6; ++e) hero.vecEquip.emplace_back().emplace().nOnlyInt = h * 10 + e;
        for (int64_t f = 0; f < 6; ++f) hero.vecFate.emplace_back().emplace().nOnlyID = h * 10 + f;
    }
    info.otherinfo.emplace();
    info.waroffoginfo.emplace();
    return info.ToJson();
}

TEST_F(DecodeBudgetTest, AFullSnapshotStillDecodes) {
    const std::string text = FullSnapshot();
    ASSERT_GT(text.size(), 3900u << 10);
    SCharInfo info;
    DecodeError error;
    test::PeakHeap heap;
    ASSERT_TRUE(info.InitJson(text, &error)) << error.Text();
    if (test::PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), 16 * text.size()) << "bytes at the peak";
    }
    ASSERT_TRUE(info.heroinfo);
    EXPECT_EQ(info.heroinfo->lstHero.size(), 700u);
    EXPECT_EQ(info.heroinfo->lstHero[699].vecEquip.size(), 6u);
    ASSERT_TRUE(info.iteminfo);
    EXPECT_EQ(info.iteminfo->cSpoilBag.dicPackItem.Count(), 1900);
}

}  // namespace
}  // namespace tolvane
