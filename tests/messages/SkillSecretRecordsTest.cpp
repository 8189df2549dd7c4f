/*
 * Checks the skill secret records in three directions: JSON decoded and written back, one record
 * filled from another, and records filled from local game-side objects. The fixtures pin the exact
 * text written, while the later tests look at the keys and values held in memory. The local
 * structs stand in for live objects and offer just the members the fill templates read.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "messages/SkillSecretRecords.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::KeysOf;
using test::RoundTrip;
using test::RunRoundTrips;

TEST(SkillSecretRecords, FixturesDecodeAndWriteBack) {
    // A null entry in the 1PM list is dropped, so three entries come back as two, and an empty
    // list is written as null rather than [].
    RunRoundTrips({
        {"S_SkillSecret", &RoundTrip<S_SkillSecret>, R"({"1SD":"12","2CT":"3"})", R"({"1SD":"12","2CT":"3"})"},
        {"S_SkillSecretPack", &RoundTrip<S_SkillSecretPack>,
         R"({"1PM":[{"1SD":"12","2CT":"3"},null,{"1SD":"15","2CT":"1"}]})",
         R"({"1PM":[{"1SD":"12","2CT":"3"},{"1SD":"15","2CT":"1"}]})"},
        {"S_SkillSecretPack empty", &RoundTrip<S_SkillSecretPack>, R"({"1PM":[]})", R"({"1PM":null})"},
        {"S_SecretActiveInfo", &RoundTrip<S_SecretActiveInfo>,
         R"({"1SD":"7","2AE":"1","3LL":"2","4SD":"900000000001"})",
         R"({"1SD":"7","2AE":"1","3LL":"2","4SD":"900000000001"})"},
    });
}

TEST(SkillSecretRecords, BagKeepsItsStacksById) {
    const auto bag = Decoded<S_SkillSecretPack>(R"({"1PM":[{"1SD":"12","2CT":"3"},{"1SD":"15","2CT":"1"}]})");
    EXPECT_EQ(KeysOf(bag.dicPackItem), (std::vector<int32_t>{12, 15}));
    EXPECT_EQ(bag.dicPackItem.Get(12).nCount, 3);

    S_SkillSecretPack held;
    // Key 1 is held beforehand so that a fill which replaced the contents would lose it and fail
    // the next check.
    held.dicPackItem.Add(1, S_SkillSecret{});
    held.InitData(bag);
    EXPECT_EQ(KeysOf(held.dicPackItem), (std::vector<int32_t>{1, 12, 15})) << "added to what was held";
    // Find gives access to the stored entry itself, so this write would show up in the source bag
    // if the two shared entries.
    held.dicPackItem.Find(12)->nCount = 9;
    EXPECT_EQ(bag.dicPackItem.Get(12).nCount, 3) << "copies";

    S_SecretActiveInfo active;
    active.InitData(Decoded<S_SecretActiveInfo>(R"({"1SD":"7","2AE":"1","3LL":"2","4SD":"900000000001"})"));
    EXPECT_EQ(active.lSkillOnlyID, 900000000001);
    EXPECT_TRUE(active.bActive);
}

// Each getter answers -1 when show is true, so a fill that passed the wrong flag would put -1 into
// the record.
struct LocalSecret {
    int32_t id = 0, count = 0;
    int32_t GetSkillSecretID(bool show) const { return show ? -1 : id; }
    int32_t GetCount(bool show) const { return show ? -1 : count; }
};
struct LocalSecretPack {
    std::map<int32_t, std::shared_ptr<LocalSecret>> m_dicPackItem{{4, std::make_shared<LocalSecret>(LocalSecret{4, 2})},
                                                                  {6, nullptr}};
};
struct LocalActive {
    int32_t GetSecretID(bool show) const { return show ? -1 : 3; }
    bool GetActive(bool show) const { return !show; }
    int32_t GetLevel(bool show) const { return show ? -1 : 5; }
    int64_t GetSkilOnlyID(bool show) const { return show ? -1 : 77; }
};

TEST(SkillSecretRecords, LocalTwinsFillTheRecords) {
    const LocalSecretPack local;
    S_SkillSecretPack bag;
    bag.InitLocalData(&local);
    // A null local stack keeps its key 6 here, unlike a null JSON entry, which has no key to be
    // stored under.
    EXPECT_EQ(KeysOf(bag.dicPackItem), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(bag.dicPackItem.Get(4).nCount, 2);
    EXPECT_EQ(bag.dicPackItem.Get(6).nSkillSecretID, 0) << "an absent stack gives zeros under its key";

    const LocalActive localActive;
    S_SecretActiveInfo active;
    active.InitLocalData(&localActive);
    EXPECT_EQ(active.ToJson(), R"({"1SD":"3","2AE":"1","3LL":"5","4SD":"77"})");
}

}  // namespace
}  // namespace tolvane
