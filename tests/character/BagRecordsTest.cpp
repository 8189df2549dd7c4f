/*
 * Exercises three bags of carried records (skill secrets, fates and pets) through adding, joining,
 * removing, filling from a wire structure and deep copying. The tests build entries with the
 * fixture's factories, hand them to a bag and read the result back by id, by count or as an
 * ordered list of ids. Only the list test needs tables, and it loads its rows before it asks the
 * bag anything. The answer codes differ by bag: a stored fate answers 0 and a refused one 9, while
 * the other two bags answer 9 in both cases, so their tests look at the contents instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "character/BagRecords.h"
#include "core/CsvManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillSecretTable.h"
#include "tables/CTrickTables.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TableText.h"

namespace tolvane::test {
namespace {

class BagRecordsTest : public ::testing::Test {
protected:
    // Tables live in process-wide singletons. The reset before a test drops what earlier tests in
    // the process left, and the one after keeps rows loaded here from reaching later tests.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // The table is found through T's own kTableId. The ASSERT macros leave only this helper: a
    // failed load marks the test as failed, but the calling test body runs on.
    template <class T>
    static void Load(const TableText& text) {
        AllTableDefines::RegisteAllTables();
        auto* table = CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    }

    // Each call makes a new object, so a test can tell by pointer whether the bag stored this
    // entry or merged it into one it held.
    static std::shared_ptr<CSkillSecret> Secret(int32_t id, int32_t count) {
        auto secret = std::make_shared<CSkillSecret>();
        secret->SetSkillSecretID(id);
        secret->SetCount(count);
        return secret;
    }
    // The only-id is the bag's key and needs 64 bits; the fate id is the kind, and many fates may
    // share it.
    static std::shared_ptr<CFate> Fate(int64_t onlyID, int32_t fateID, int32_t level = 1) {
        auto fate = std::make_shared<CFate>();
        fate->SetOnlyID(onlyID);
        fate->SetFateID(fateID);
        fate->SetLevel(level);
        return fate;
    }
    // The setters keep only 16 bits of the pet id and level, so arguments from 65536 up arrive
    // changed.
    static std::shared_ptr<CPetInfo> Pet(int64_t onlyID, uint32_t petID, uint32_t level = 1) {
        auto pet = std::make_shared<CPetInfo>();
        pet->SetOnlyID(onlyID);
        pet->SetPetID(petID);
        pet->SetLevel(level);
        return pet;
    }
    // Keeps the container's order, so a comparison of the result checks order as well as content.
    // Entries are dereferenced and must not be null.
    template <class Entries, class Key>
    static std::vector<int64_t> Keys(const Entries& entries, Key key) {
        std::vector<int64_t> keys;
        for (const auto& entry : entries) keys.push_back(key(*entry));
        return keys;
    }
    static std::vector<int64_t> SecretIDs(const std::vector<std::shared_ptr<CSkillSecret>>& list) {
        return Keys(list, [](const CSkillSecret& s) { return static_cast<int64_t>(s.GetSkillSecretID()); });
    }
};

// ---- skill secrets ----

TEST_F(BagRecordsTest, AddSkillSecretJoinsAHeldIdAndAlwaysAnswersNine) {
    CSkillSecretPack bag;
    EXPECT_EQ(bag.GetSecretSize(), 0);
    EXPECT_EQ(bag.AddSkillSecret(Secret(12, 3)), 9);
    EXPECT_EQ(bag.AddSkillSecret(Secret(15, 1)), 9);

    // A second object with the held id 12: its count 2 joins the held 3 to make 5, and the bag
    // stays at two entries.
    const auto extra = Secret(12, 2);
    EXPECT_EQ(bag.AddSkillSecret(extra), 9);
    EXPECT_EQ(bag.GetSecretSize(), 2);
    EXPECT_EQ(bag.GetSkillSecretByID(12)->GetCount(), 5);
    EXPECT_NE(bag.GetSkillSecretByID(12), extra) << "the carried item is not stored";

    // Missing, empty and id-less items are refused with the same answer.
    EXPECT_EQ(bag.AddSkillSecret(nullptr), 9);
    EXPECT_EQ(bag.AddSkillSecret(Secret(0, 4)), 9);
    EXPECT_EQ(bag.AddSkillSecret(Secret(-3, 4)), 9);
    EXPECT_EQ(bag.GetSecretSize(), 2);
    // A lookup that finds nothing gives null. Asking for 0 also shows that the refused entry was
    // not filed under that key.
    EXPECT_EQ(bag.GetSkillSecretByID(0), nullptr);
    EXPECT_EQ(bag.GetSkillSecretByID(99), nullptr);
}

TEST_F(BagRecordsTest, UpdateSkillSecretSetsTheCountAndMakesMissingEntries) {
    CSkillSecretPack bag;
    bag.AddSkillSecret(Secret(12, 40));
    // Starting counts below and above 7 show that the count is set, not added: from 3, adding
    // would give 10.
    for (int32_t before : {0, 3, 40}) {
        bag.GetSkillSecretByID(12)->SetCount(before);
        const auto held = bag.UpdateSkillSecret(12, 7);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->GetCount(), 7) << "from " << before;
    }
    // For an id not yet held, the returned pointer is the stored entry itself, so a change made
    // through it reaches the bag.
    const auto made = bag.UpdateSkillSecret(20, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(bag.GetSkillSecretByID(20), made);
    EXPECT_EQ(made->GetCount(), 4);
    EXPECT_EQ(bag.UpdateSkillSecret(0, 4), nullptr);
    EXPECT_EQ(bag.GetSecretSize(), 2);

    // Removing id 0, which is not held, has no effect; removing 12 then leaves only the entry made
    // for 20.
    bag.RemoveSecret(0);
    bag.RemoveSecret(12);
    EXPECT_EQ(SecretIDs(bag.GetPackTrickItems()), (std::vector<int64_t>{20}));
}

TEST_F(BagRecordsTest, TableListsKeepTheBagOrderAndSkipEntriesWithoutARow) {
    using enum CTrickTable::eTrickCSV_Enum;
    Load<CTrickTable>(TableText(11)
                          .Row({{eTri_ID, "31"}, {eTri_Quality, "2"}, {eTri_TrickType, "1"}})
                          .Row({{eTri_ID, "32"}, {eTri_Quality, "3"}, {eTri_TrickType, "2"}})
                          .Row({{eTri_ID, "33"}, {eTri_Quality, "1"}, {eTri_TrickType, "1"}})
                          .Row({{eTri_ID, "34"}, {eTri_Quality, "4"}, {eTri_TrickType, "1"}}));
    // Id 32 gets a trick row but no row here, and 99 has none in either table.
    Load<CSkillSecretTable>(
        TableText(49)
            .Row({{CSkillSecretTable::eSki_ID, "31"}, {CSkillSecretTable::eSki_SkillType, "NeiGong"}})
            .Row({{CSkillSecretTable::eSki_ID, "33"}, {CSkillSecretTable::eSki_SkillType, "WaiGong"}})
            .Row({{CSkillSecretTable::eSki_ID, "34"}, {CSkillSecretTable::eSki_SkillType, "NeiGong"}}));

    CSkillSecretPack bag;
    // The bag order differs from the row order: a list built by walking the table would come out
    // as 31, 33, 34.
    for (int32_t id : {34, 33, 99, 32, 31}) bag.AddSkillSecret(Secret(id, 1));

    // The limit is exclusive. The qualities in bag order are 4 for 34, 1 for 33, 3 for 32 and 2
    // for 31, so below 3 leaves 33 and 31.
    EXPECT_EQ(SecretIDs(bag.GetSkillListByQuality(3)), (std::vector<int64_t>{33, 31})) << "quality 3 is not below 3";
    EXPECT_EQ(SecretIDs(bag.GetSkillListByQuality(1)), (std::vector<int64_t>{}));
    EXPECT_EQ(SecretIDs(bag.GetTrickListByType(1)), (std::vector<int64_t>{34, 33, 31}));
    const int32_t neiGong = CSkillSecretTable::GetSkillType("NeiGong");
    EXPECT_EQ(SecretIDs(bag.GetItemListByType(neiGong)), (std::vector<int64_t>{34, 31}));
}

TEST_F(BagRecordsTest, SkillSecretBagTakesTheWireBagAndCopiesDeeply) {
    S_SkillSecretPack wire;
    S_SkillSecret a;
    a.nSkillSecretID = 12;
    a.nCount = 3;
    wire.dicPackItem.Set(12, a);
    CSkillSecretPack bag;
    bag.AddSkillSecret(Secret(40, 1));
    // The wire bag replaces the contents and is not merged in: the entry 40 added before is gone.
    bag.SetServerData(&wire);
    EXPECT_EQ(SecretIDs(bag.GetPackTrickItems()), (std::vector<int64_t>{12}));
    bag.SetServerData(nullptr);
    EXPECT_EQ(bag.GetSecretSize(), 1) << "no wire bag changes nothing";

    // Writing through the copy leaves the source at 3, so InitData makes new entries and does not
    // share pointers.
    CSkillSecretPack copy;
    copy.InitData(&bag);
    copy.GetSkillSecretByID(12)->SetCount(9);
    EXPECT_EQ(bag.GetSkillSecretByID(12)->GetCount(), 3);
}

// ---- fates ----

TEST_F(BagRecordsTest, FateBagCountsFreePlacesWithoutRefusingANewFate) {
    CFatePack bag;
    EXPECT_EQ(bag.GetFateSize(), 0);
    EXPECT_EQ(bag.GetNullBagCount(), 200);
    for (int64_t id = 1; id <= 200; ++id) ASSERT_EQ(bag.AddFate(Fate(id, 5)), 0) << id;
    EXPECT_EQ(bag.GetNullBagCount(), 0);
    EXPECT_EQ(bag.AddFate(Fate(201, 5)), 0) << "a full bag still stores a new fate";
    // With 230 fates held, 200 - 230 would be -30; the free count stops at 0. AddFate does not
    // enforce the limit, so a caller that wants it kept must ask GetNullBagCount first.
    for (int64_t id = 202; id <= 230; ++id) bag.AddFate(Fate(id, 5));
    EXPECT_EQ(bag.GetFateSize(), 230);
    EXPECT_EQ(bag.GetNullBagCount(), 0) << "never below 0";
    EXPECT_EQ(bag.GetFateByOnlyID(0), nullptr);
    EXPECT_EQ(bag.GetFateByOnlyID(-1), nullptr);
    EXPECT_NE(bag.GetFateByOnlyID(230), nullptr);
}

TEST_F(BagRecordsTest, AddFateRefusesBadFatesAndKeepsAHeldOne) {
    CFatePack bag;
    const auto held = Fate(8, 5, 3);
    ASSERT_EQ(bag.AddFate(held), 0);
    // The held fate wins over a new one with the same only-id, level 3 over level 9. The pet bag
    // does the opposite.
    EXPECT_EQ(bag.AddFate(Fate(8, 6, 9)), 9);
    EXPECT_EQ(bag.GetFateByOnlyID(8), held);
    EXPECT_EQ(held->GetLevel(), 3);

    EXPECT_EQ(bag.AddFate(nullptr), 9);
    EXPECT_EQ(bag.AddFate(Fate(9, 0)), 9) << "no fate id";
    EXPECT_EQ(bag.AddFate(Fate(0, 5)), 9) << "no only-id";
    EXPECT_EQ(bag.AddFate(Fate(-2, 5)), 9);
    EXPECT_EQ(bag.GetFateSize(), 1);

    // An emptied fate held under the only-id gives way to a real one.
    held->SetFateID(0);
    // The bag stores the pointer it was given, so clearing the fate id through held empties the
    // entry inside the bag. The new fate takes over key 8 and the size stays 1.
    const auto replacement = Fate(8, 7);
    EXPECT_EQ(bag.AddFate(replacement), 0);
    EXPECT_EQ(bag.GetFateByOnlyID(8), replacement);
    EXPECT_EQ(bag.GetFateSize(), 1);

    bag.RemoveFate(0);
    bag.RemoveFate(8);
    EXPECT_EQ(bag.GetFateSize(), 0);
}

TEST_F(BagRecordsTest, FateBagTakesTheWireBagUnderItsKeys) {
    S_FatePack wire;
    S_Fate fate;
    // Beyond 32 bits: a key cut on one side only would become 3705032704 and miss the lookup.
    fate.nOnlyID = 8000000000;
    fate.nFateID = 12;
    fate.nLevel = 3;
    fate.nExp = 45;
    wire.dicPackItem.Set(fate.nOnlyID, fate);
    CFatePack bag;
    bag.AddFate(Fate(5, 5));
    bag.SetServerData(&wire);
    ASSERT_EQ(bag.GetFateSize(), 1);
    const auto got = bag.GetFateByOnlyID(8000000000);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetFateID(), 12);
    EXPECT_EQ(got->GetLevel(), 3);
    EXPECT_EQ(got->GetExp(), 45);

    CFatePack copy;
    copy.InitData(&bag);
    copy.GetFateByOnlyID(8000000000)->SetLevel(9);
    EXPECT_EQ(got->GetLevel(), 3);
    EXPECT_EQ(copy.GetPackFates().size(), 1u);
}

// ---- pets ----

TEST_F(BagRecordsTest, PetBagIsFullAtAHundredYetStoresANewPet) {
    CPetPack bag;
    EXPECT_EQ(bag.GetPetCount(), 0);
    for (int64_t id = 1; id <= 99; ++id) bag.AddPet(Pet(id, 3));
    EXPECT_FALSE(bag.IsPetMax());
    // AddPet answers 9 for stored, updated and refused pets alike, so the count has to show what
    // happened.
    EXPECT_EQ(bag.AddPet(Pet(100, 3)), 9);
    EXPECT_TRUE(bag.IsPetMax());
    bag.AddPet(Pet(101, 3));
    EXPECT_EQ(bag.GetPetCount(), 101);

    // A held unique id takes over the new values.
    const auto held = bag.GetPetByOnlyID(7);
    // The held object stays in place and its values are overwritten, so pointers taken earlier see
    // the new pet id and level.
    EXPECT_EQ(bag.AddPet(Pet(7, 4, 20)), 9);
    EXPECT_EQ(bag.GetPetByOnlyID(7), held);
    EXPECT_EQ(held->GetPetID(), 4);
    EXPECT_EQ(held->GetLevel(), 20);

    EXPECT_EQ(bag.AddPet(Pet(500, 0)), 9);
    EXPECT_EQ(bag.GetPetByOnlyID(500), nullptr) << "an empty pet is not stored";
    bag.RemovePet(101);
    EXPECT_EQ(bag.GetPetCount(), 100);
}

TEST_F(BagRecordsTest, PetSixteenBitFieldsKeepTheLowBits) {
    CPetInfo pet;
    // 70000 - 65536 = 4464. In the same way the pet id 65536 wraps to 0, which makes the pet null.
    pet.SetLevel(70000);
    EXPECT_EQ(pet.GetLevel(), 4464);
    pet.SetPetID(65536);
    EXPECT_EQ(pet.GetPetID(), 0);
    EXPECT_TRUE(pet.IsNull());
    pet.SetQuality(65535);
    EXPECT_EQ(pet.GetQuality(), 65535);

    pet.SetPetID(3);
    pet.bySex = 1;
    pet.SetExp(int64_t{1} << 40);
    CPetInfo copy;
    copy.InitData(&pet);
    EXPECT_EQ(copy.GetExp(), int64_t{1} << 40);
    EXPECT_EQ(copy.bySex, 1);
    copy.Clear();
    EXPECT_EQ(copy.bySex, 0);
    EXPECT_EQ(copy.GetLevel(), 0);
}

TEST_F(BagRecordsTest, PetValueRulesComputeInSinglePrecisionAndTruncate) {
    struct Case {
        int32_t nValue;
        float fQualityMod;
        int32_t nLevel;
        float fAddPer;
        int32_t expected;
    };
    // The rows fit (level - 1) * mod * value + value, then times 1 + add. First row: 10 * 0.1 *
    // 100 + 100 = 200, times 1.5 is 300. Last row: 11 times 0 is 0.
    for (const Case& c : std::vector<Case>{
             {100, 0.1f, 11, 0.5f, 300},
             {100, 0.1f, 1, 0.0f, 100},
             {7, 0.33f, 4, 0.0f, 13},    // 3 * 0.33 * 7 + 7 = 13.93
             {-7, 0.33f, 4, 0.0f, -13},  // toward zero
             {10, 0.05f, 3, -1.0f, 0},
         }) {
        EXPECT_EQ(CPetInfo::GetBaseAttr(c.nValue, c.fQualityMod, c.nLevel, c.fAddPer), c.expected)
            << c.nValue << " " << c.fQualityMod << " " << c.nLevel << " " << c.fAddPer;
    }
    // The sums 12.5 and 7.5 are cut, not rounded, which would give 13 and 8.
    EXPECT_EQ(CPetInfo::GetBuffAttr(10, 2.5f), 12);
    EXPECT_EQ(CPetInfo::GetBuffAttr(10, -2.5f), 7);
}

TEST_F(BagRecordsTest, PetBagTakesTheWireBag) {
    S_PetPack wire;
    S_Pet pet;
    pet.ustPetID = 3;
    pet.dwOnlyID = 77;
    pet.ustLevel = 9;
    pet.bySex = 2;
    wire.dicPackItem.Set(77, pet);
    CPetPack bag;
    bag.AddPet(Pet(1, 1));
    // Pet 1 is dropped, as the wire bag replaces what was held.
    bag.SetServerData(&wire);
    ASSERT_EQ(bag.GetPetCount(), 1);
    EXPECT_EQ(bag.GetPetByOnlyID(77)->GetLevel(), 9);
    EXPECT_EQ(bag.GetPetByOnlyID(77)->bySex, 2);
    CPetPack copy;
    copy.InitData(&bag);
    EXPECT_NE(copy.GetPetByOnlyID(77), bag.GetPetByOnlyID(77));
}

}  // namespace
}  // namespace tolvane::test
