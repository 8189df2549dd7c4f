/*
 * Pins the wire form of the data records: Decoded turns a JSON text into a record, the fields are
 * compared one by one, and Written turns a record back into text that must match exactly. The copy
 * tests decode a source and a target, run InitData, SetServerData or InitLocalData, and then
 * change one side to see whether the other follows. Records differ on purpose in whether a second
 * reading or a copy adds to a list or replaces it, so each test states which of the two holds. The
 * Local structs offer just the getters and members that the InitLocalData templates look up by
 * name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/NumberText.h"
#include "messages/AccountRecords.h"
#include "messages/LifeSkillRecords.h"
#include "messages/PetRecords.h"
#include "messages/RankingRecords.h"
#include "messages/TrapRecords.h"
#include "platform/Vector2.h"
#include "testsupport/catalogue/RecordCases.h"
#include "testsupport/catalogue/RecordTestSupport.h"

// Account and verification, life-skill, trap and pet records: decode
// fixtures, what they write back, and their copies.

namespace tolvane {
namespace {

using test::Decoded;
using test::Written;

using test::KeysOf;

// ---- Account and human verification ----

TEST(AccountRecords, DecodeFixtures) {
    // Numbers travel as quoted texts, and a key the record does not know, such as "9XX", is
    // skipped without failing the reading.
    auto account = Decoded<SAccountData>(
        R"({"1AD":"9007199254740993","2AE":"acc","3PD":"pw","4IA":"idfa","5CD":"77","9XX":"ignored"})");
    // This id is 2^53 + 1. A reader that went through a double would end at 9007199254740992, so
    // the check proves that the id is parsed as an integer.
    EXPECT_EQ(account.n64AccountID, 9007199254740993LL);
    EXPECT_EQ(account.szAccountName, "acc");
    EXPECT_EQ(account.szPassword, "pw");
    EXPECT_EQ(account.szIDFA, "idfa");
    EXPECT_EQ(account.n64CharacterID, 77);

    // An empty object is a valid reading: absent numbers become 0 and absent texts become empty.
    auto empty = Decoded<SAccountData>("{}");
    EXPECT_EQ(empty.n64AccountID, 0);
    EXPECT_EQ(empty.szPassword, "");

    // The console record shares its first three keys with the plain one, but its fourth is "4PM"
    // for the platform in place of "4IA".
    auto console = Decoded<SConsleAccountData>(R"({"1AD":"5","2AE":"a","3PD":"p","4PM":"switch"})");
    EXPECT_EQ(console.n64AccountID, 5);
    EXPECT_EQ(console.szAccountName, "a");
    EXPECT_EQ(console.szPassword, "p");
    EXPECT_EQ(console.szPlatform, "switch");

    // The result cells are bare JSON numbers, unlike the quoted sizes before them. The cap of six
    // holds although 3 rows by 4 columns would make twelve cells.
    auto grid = Decoded<S_VerifyCodeData>(R"({"1RS":"3","2CS":"4","3NT":"2","4RT":[1,2,3,4,5,6,7,8]})");
    EXPECT_EQ(grid.nRows, 3);
    EXPECT_EQ(grid.nCols, 4);
    EXPECT_EQ(grid.nNeedCount, 2);
    EXPECT_EQ(grid.vResult, (std::vector<int32_t>{1, 2, 3, 4, 5, 6})) << "eight expected cells keep six";
}

TEST(AccountRecords, GridPuzzleAppendsToWhatItHolds) {
    S_VerifyCodeData grid;
    // A value is put in before the reading, so the result tells appending from replacing:
    // replacing would give {1, 2}.
    grid.vResult = {9};
    ASSERT_TRUE(grid.InitJson(std::string_view(R"({"4RT":[1,2]})")));
    EXPECT_EQ(grid.vResult, (std::vector<int32_t>{9, 1, 2}));
    // Without "4RT" there is nothing to append, and what the list already holds is not cleared
    // either.
    ASSERT_TRUE(grid.InitJson(std::string_view("{}")));
    EXPECT_EQ(grid.vResult, (std::vector<int32_t>{9, 1, 2}));
}

TEST(AccountRecords, TimingPuzzleKeepsThePositiveCountsOfTheFirstSix) {
    // The window of six is taken before the filter. In "5NT" it covers 3, 0, -1, 4, 5, 6, of which
    // 3, 4, 5, 6 remain; the 7 stands seventh and is out even though two places were freed. In
    // "6NE" the window 0, 2, -5, 8, 1, 1 leaves 2, 8, 1, 1.
    auto puzzle = Decoded<S_SCodeMsgData>(
        R"({"1BN":"200","2BX":"900","3SN":"100","4SX":"x","5NT":[3,0,-1,4,5,6,7],"6NE":[0,2,-5,8,1,1,9]})");
    // The four times are holder objects reached through a pointer, so their value is read with
    // GetData and not from the field itself.
    EXPECT_EQ(puzzle.nBlinkTimeMin->GetData(), 200);
    EXPECT_EQ(puzzle.nBlinkTimeMax->GetData(), 900);
    EXPECT_EQ(puzzle.nShockTimeMin->GetData(), 100);
    EXPECT_EQ(puzzle.nShockTimeMax->GetData(), 0) << "a text that is not a number reads as 0";
    std::vector<int64_t> first;
    // The counts are holders too. They are unpacked into plain numbers so that the whole list can
    // be compared at once.
    for (const auto& holder : puzzle.vNeedCnt) first.push_back(holder->GetData());
    EXPECT_EQ(first, (std::vector<int64_t>{3, 4, 5, 6}));
    EXPECT_EQ(puzzle.vNeedCntFalse, (std::vector<int32_t>{2, 8, 1, 1}));
    EXPECT_EQ(puzzle.GetNeedCnt(), 4);

    // The flag picks the list: false reads vNeedCnt {3, 4, 5, 6}, true reads vNeedCntFalse {2, 8,
    // 1, 1}. An index before the start or past the end, here -1 and 4, answers 10 instead of
    // reaching outside the list.
    EXPECT_EQ(puzzle.GetNeedCount(0, false), 3);
    EXPECT_EQ(puzzle.GetNeedCount(3, false), 6);
    EXPECT_EQ(puzzle.GetNeedCount(4, false), 10);
    EXPECT_EQ(puzzle.GetNeedCount(-1, false), 10);
    EXPECT_EQ(puzzle.GetNeedCount(1, true), 8);
    EXPECT_EQ(puzzle.GetNeedCount(4, true), 10);

    // Writing is not the mirror of this input: the unreadable "x" goes out as "0", and the lists
    // go out already cut and filtered, as bare numbers.
    EXPECT_EQ(Written(puzzle), R"({"1BN":"200","2BX":"900","3SN":"100","4SX":"0","5NT":[3,4,5,6],"6NE":[2,8,1,1]})");
}

TEST(AccountRecords, TimingPuzzleNeedCountDefaultsToTen) {
    // Only "5NT" is given, so the second list stays empty and can serve for the empty case below.
    S_SCodeMsgData puzzle = Decoded<S_SCodeMsgData>(R"({"5NT":[4,5]})");
    EXPECT_EQ(puzzle.GetNeedCount(2, false), 10) << "index 2 of a list of two";
    EXPECT_EQ(puzzle.GetNeedCount(0, true), 10) << "an empty list";
    // A record that has not read any text must answer as well, with the same default and a count
    // of 0.
    S_SCodeMsgData none;
    EXPECT_EQ(none.GetNeedCount(0, false), 10);
    EXPECT_EQ(none.GetNeedCnt(), 0);
}

TEST(AccountRecords, TimingPuzzleSetServerDataTakesTheHoldersThemselves) {
    auto source = Decoded<S_SCodeMsgData>(R"({"1BN":"5","2BX":"6","3SN":"7","4SX":"8","5NT":[1],"6NE":[2]})");
    // The target starts with counts in both lists, so leftovers from before the copy would show up
    // in the checks.
    S_SCodeMsgData copy = Decoded<S_SCodeMsgData>(R"({"5NT":[9,9],"6NE":[9]})");
    copy.SetServerData(&source);
    // The holders are compared, not their numbers: equality here means both records point to the
    // same object.
    EXPECT_EQ(copy.nBlinkTimeMin, source.nBlinkTimeMin);
    EXPECT_EQ(copy.nShockTimeMax, source.nShockTimeMax);
    EXPECT_EQ(copy.GetNeedCnt(), 1) << "the earlier counts are emptied first";
    EXPECT_EQ(copy.GetNeedCount(0, false), 1);
    // The second list holds plain integers and is replaced as well; the earlier 9 is gone.
    EXPECT_EQ(copy.vNeedCntFalse, (std::vector<int32_t>{2}));

    // A holder shared by both records: a new reading into one shows in the other.
    ASSERT_TRUE(copy.InitJson(std::string_view(R"({"1BN":"42"})")));
    EXPECT_EQ(source.nBlinkTimeMin->GetData(), 42);

    copy.SetServerData(nullptr);
    EXPECT_EQ(copy.nBlinkTimeMin->GetData(), 42) << "no record changes nothing";

    // Init brings the record back to its starting state: the times read 0 and both count lists are
    // empty.
    copy.Init();
    EXPECT_EQ(copy.nBlinkTimeMin->GetData(), 0);
    EXPECT_EQ(copy.GetNeedCnt(), 0);
    EXPECT_TRUE(copy.vNeedCntFalse.empty());
}

// ---- Rankings ----

TEST(RankingRecords, RowFixtures) {
    // A sect row carries no account id. After the rank come the sect, its first player's name, its
    // strength and its head count.
    auto sect = Decoded<STop_Sect>(R"({"1RG":"1","2SX":"3","3FE":"令狐","4SH":"9000","5SE":"41"})");
    EXPECT_EQ(sect.nRanking, 1);
    EXPECT_EQ(sect.nSectIndex, 3);
    EXPECT_EQ(sect.szFirstPlayerName, "令狐");
    EXPECT_EQ(sect.nSectStrength, 9000);
    EXPECT_EQ(sect.nSectPeople, 41);

    // The id 9000000000 lies above 4294967295, the largest unsigned 32-bit number, so a narrower
    // field could not hold it.
    auto level = Decoded<STop_Level>(R"({"1RG":"2","2AD":"9000000000","3PE":"p","4LV":"60","5SX":"1"})");
    EXPECT_EQ(level.nRanking, 2);
    EXPECT_EQ(level.nAccountID, 9000000000LL) << "a row's account id is 64-bit";
    EXPECT_EQ(level.szPlayerName, "p");
    EXPECT_EQ(level.nLev, 60);
    EXPECT_EQ(level.nSectIndex, 1);

    // The player rows begin alike with rank, account id and name; what follows from the fourth key
    // on depends on the ranking.
    auto value = Decoded<STop_XiuWei>(R"({"1RG":"3","2AD":"4","3PE":"q","4VE":"777"})");
    EXPECT_EQ(value.nRanking, 3);
    EXPECT_EQ(value.nAccountID, 4);
    EXPECT_EQ(value.szPlayerName, "q");
    EXPECT_EQ(value.nValue, 777);

    // The next two rows share one layout, with the layer under "5LR", but are separate types, so
    // both are decoded.
    auto trial = Decoded<STop_WuLiang>(R"({"1RG":"4","2AD":"5","3PE":"r","4LV":"50","5LR":"12"})");
    EXPECT_EQ(trial.nLev, 50);
    EXPECT_EQ(trial.nLayer, 12);
    auto tower = Decoded<STop_PaTa>(R"({"1RG":"4","2AD":"5","3PE":"r","4LV":"50","5LR":"13"})");
    EXPECT_EQ(tower.nAccountID, 5);
    EXPECT_EQ(tower.nLayer, 13);

    // This row has a second 64-bit id, "3DD", ahead of the name. That moves the name to "4PE" and
    // the level to "5LV", so the keys of the other rows do not fit here.
    auto house =
        Decoded<STop_THouse>(R"({"1RG":"5","2AD":"6","3DD":"8000000000","4PE":"s","5LV":"40","6SE":"12345678901"})");
    EXPECT_EQ(house.nDBID, 8000000000LL);
    EXPECT_EQ(house.szPlayerName, "s");
    EXPECT_EQ(house.nLev, 40);
    EXPECT_EQ(house.nScore, 12345678901LL);
    // InitData must carry the wide fields too; a score of 12345678901 would not survive a 32-bit
    // step on the way.
    STop_THouse copy;
    copy.InitData(&house);
    EXPECT_EQ(copy.nRanking, 5);
    EXPECT_EQ(copy.nAccountID, 6);
    EXPECT_EQ(copy.nScore, 12345678901LL);
}

TEST(RankingRecords, EquipmentListsKeepTheirCapsAndAreReplacedOnEachReading) {
    // The caps differ by list: two base properties, five random ones, five sockets and two special
    // ones, and each list here is given more than it may keep. The text is joined from adjacent
    // raw literals, so the commas between the parts have to stand inside them.
    auto equip =
        Decoded<STopEquip>(R"({"1ID":"1201","2QY":"5","3QL":"70000",)"
                           R"("4BO":[{"1PE":"1","2PE":"10"},{"1PE":"2","2PE":"20"},{"1PE":"3","2PE":"30"}],)"
                           R"("5RO":[{"1PE":"4"},{"1PE":"5"},{"1PE":"6"},{"1PE":"7"},{"1PE":"8"},{"1PE":"9"}],)"
                           R"("6HE":[1,2,3,4,5,6,7],"7SO":[{"1PE":"11"},{"1PE":"12"},{"1PE":"13"}]})");
    EXPECT_EQ(equip.ustItemID, 1201);
    EXPECT_EQ(equip.nQuality, 5);
    // A value out of range is dropped as a whole. Wrapping 70000 to 16 bits would have given 4464.
    EXPECT_EQ(equip.nQiangHuaLevel, 0) << "beyond the unsigned 16-bit range";
    // ASSERT rather than EXPECT, because the next line indexes into the list and must not run on a
    // shorter one.
    ASSERT_EQ(equip.lstBasePro.size(), 2u) << "three base properties keep two";
    EXPECT_EQ(equip.lstBasePro[1].nProValue, 20);
    EXPECT_EQ(equip.lstRandPro.size(), 5u);
    EXPECT_EQ(equip.lstHole, (std::vector<int32_t>{1, 2, 3, 4, 5})) << "seven sockets keep five";
    ASSERT_EQ(equip.lstSpePro.size(), 2u);
    EXPECT_EQ(equip.lstSpePro[0].nProType, 11);

    // The same object is read a second time. Here the lists start afresh, whereas the result list
    // of S_VerifyCodeData grows with each reading.
    ASSERT_TRUE(equip.InitJson(std::string_view(R"({"1ID":"7","4BO":[{"1PE":"99"}],"6HE":[8]})")));
    ASSERT_EQ(equip.lstBasePro.size(), 1u);
    EXPECT_EQ(equip.lstBasePro[0].nProType, 99);
    EXPECT_TRUE(equip.lstRandPro.empty()) << "an absent array leaves the list empty";
    EXPECT_EQ(equip.lstHole, (std::vector<int32_t>{8}));
    EXPECT_TRUE(equip.lstSpePro.empty());
}

TEST(RankingRecords, ProfileConvertsItsFirstSixEquipmentEntries) {
    std::string equips;
    // Builds eight entries with the ids 1 to 8, with a comma in front of all but the first:
    // {"1ID":"1"},{"1ID":"2"} and so on.
    for (int i = 1; i <= 8; ++i) equips += std::string(i > 1 ? "," : "") + R"({"1ID":")" + IntToString(i) + R"("})";
    auto profile = Decoded<STopCharData>(R"({"1AD":"123","2CE":"名","3LL":"70","4HD":"1001","5ZI":"9","6SR":"5",)"
                                         R"("7EP":[)" +
                                         equips + "]}");
    EXPECT_EQ(profile.nAccountID, 123);
    EXPECT_EQ(profile.szCharName, "名");
    EXPECT_EQ(profile.nLevel, 70);
    EXPECT_EQ(profile.nHeroID, 1001);
    EXPECT_EQ(profile.nZiZhi, 9);
    EXPECT_EQ(profile.nStar, 5);
    ASSERT_EQ(profile.vecEquip.size(), 8u) << "every entry stays";
    // Entry i was given the id i + 1, so index 0 holds 1 and index 5 holds 6, the last one
    // converted.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(profile.vecEquip[i].ustItemID, i + 1);
    EXPECT_EQ(profile.vecEquip[6].ustItemID, 0) << "the seventh is not converted";
    EXPECT_EQ(profile.vecEquip[7].ustItemID, 0);

    // 32-bit here: a larger account id does not fit and reads as 0, while the
    // same text is a row's 64-bit id.
    EXPECT_EQ(Decoded<STopCharData>(R"({"1AD":"9000000000"})").nAccountID, 0);
    EXPECT_EQ(Decoded<STop_Level>(R"({"2AD":"9000000000"})").nAccountID, 9000000000LL);
}

TEST(RankingRecords, SectRowWithItsBestPlayer) {
    // "1RG" appears at two levels: outside it holds the whole sect row, inside that row it is the
    // rank. "2AD" likewise holds a profile object here, not an id.
    auto both = Decoded<STop_SectData_Msg>(R"({"1RG":{"1RG":"1","3FE":"a"},"2AD":{"1AD":"5","7EP":[{"1ID":"3"}]}})");
    // The parts are held by pointer and may be missing, so each is asserted before it is followed.
    ASSERT_TRUE(both.sData);
    EXPECT_EQ(both.sData->szFirstPlayerName, "a");
    ASSERT_TRUE(both.sFirstData);
    EXPECT_EQ(both.sFirstData->nAccountID, 5);
    EXPECT_EQ(both.sFirstData->vecEquip.at(0).ustItemID, 3);

    // Both ways of being missing are covered: "1RG" is given as null and "2AD" is not given, and
    // each leaves its pointer empty.
    auto none = Decoded<STop_SectData_Msg>(R"({"1RG":null})");
    EXPECT_FALSE(none.sData);
    EXPECT_FALSE(none.sFirstData);
}

// ---- Life skills ----

TEST(LifeSkillRecords, DecodeFixturesAndWriteBack) {
    // The time has thirteen digits and needs a 64-bit field.
    auto mat = Decoded<S_CollectMat>(R"({"1CD":"12","2CT":"3","3CE":"1700000000123","4PX":"12.5","5PY":"-0.25"})");
    EXPECT_EQ(mat.nCollectID, 12);
    EXPECT_EQ(mat.nCollectCnt, 3);
    EXPECT_EQ(mat.lCollectTime, 1700000000123LL);
    EXPECT_FLOAT_EQ(mat.fPosX, 12.5f);
    EXPECT_FLOAT_EQ(mat.fPosY, -0.25f);
    // This record writes back the very text it was read from: same keys, same order, and floats
    // without padding digits.
    EXPECT_EQ(Written(mat), R"({"1CD":"12","2CT":"3","3CE":"1700000000123","4PX":"12.5","5PY":"-0.25"})");

    auto empty = Decoded<S_CollectMat>(R"({"4PX":""})");
    EXPECT_EQ(empty.fPosX, 0.0f) << "an empty text reads as 0";
    EXPECT_EQ(empty.fPosY, 0.0f) << "an absent text reads as 0";

    auto collect = Decoded<S_CollectDataInfo>(R"({"1LL":"4","2EP":"250"})");
    EXPECT_EQ(collect.nLevel, 4);
    EXPECT_EQ(collect.nExp, 250);

    auto fish = Decoded<S_FishDataInfo>(R"({"1LL":"2","2EP":"30","3CT":"17"})");
    EXPECT_EQ(fish.nLevel, 2);
    EXPECT_EQ(fish.nExp, 30);
    EXPECT_EQ(fish.nCount, 17);
    EXPECT_EQ(Written(fish), R"({"1LL":"2","2EP":"30","3CT":"17"})");

    // Coordinates may come without a decimal point: "2" reads as 2.0.
    auto field = Decoded<S_GrowMapInfo>(
        R"({"1GD":"4","2GD":"301","3SE":"6","4TE":"1700000000","5ED":"2","6HH":"80","7PX":"1.5","8PY":"2","9SD":"11"})");
    EXPECT_EQ(field.nGrowMapID, 4);
    EXPECT_EQ(field.nGrowID, 301);
    EXPECT_EQ(field.nState, 6);
    EXPECT_EQ(field.lTime, 1700000000);
    EXPECT_EQ(field.nEventID, 2);
    EXPECT_EQ(field.nHealth, 80);
    EXPECT_FLOAT_EQ(field.fPosX, 1.5f);
    EXPECT_FLOAT_EQ(field.fPosY, 2.0f);
    EXPECT_EQ(field.nStationID, 11);

    auto book = Decoded<S_BookDataInfo>(R"({"1ID":"5001","2IP":"40"})");
    EXPECT_EQ(book.nItemID, 5001);
    EXPECT_EQ(book.nItemExp, 40);

    // With a type in front, level and experience move to "2LL" and "3EP"; the other skill records
    // here have them under "1LL" and "2EP".
    auto level = Decoded<S_BookExpInfo>(R"({"1TE":"2","2LL":"3","3EP":"90"})");
    EXPECT_EQ(level.nType, 2);
    EXPECT_EQ(level.nLevel, 3);
    EXPECT_EQ(level.nExp, 90);
    EXPECT_EQ(Written(level), R"({"1TE":"2","2LL":"3","3EP":"90"})");
}

TEST(LifeSkillRecords, PlantedFieldsAreKeyedByFieldId) {
    // The list on the wire becomes a dictionary keyed by each entry's "1GD". A null entry is
    // passed over, and the keys keep the order of arrival, 9 before 4, not a sorted one.
    auto grow = Decoded<S_GrowDataInfo>(
        R"({"1LL":"3","2EP":"70","3GO":[{"1GD":"9","2GD":"301"},null,{"1GD":"4","2GD":"302"}]})");
    EXPECT_EQ(grow.nLevel, 3);
    EXPECT_EQ(grow.nExp, 70);
    EXPECT_EQ(KeysOf(grow.dicGrowMapInfo), (std::vector<int32_t>{9, 4}));
    EXPECT_EQ(grow.dicGrowMapInfo.Get(4).nGrowID, 302);
    // Each field goes out with all nine keys, zeros included, and the null entry leaves no trace
    // in the list.
    EXPECT_EQ(Written(grow),
              R"({"1LL":"3","2EP":"70","3GO":[)"
              R"({"1GD":"9","2GD":"301","3SE":"0","4TE":"0","5ED":"0","6HH":"0","7PX":"0","8PY":"0","9SD":"0"},)"
              R"({"1GD":"4","2GD":"302","3SE":"0","4TE":"0","5ED":"0","6HH":"0","7PX":"0","8PY":"0","9SD":"0"}]})");

    // A field id given twice keeps the later field.
    auto twice = Decoded<S_GrowDataInfo>(R"({"3GO":[{"1GD":"4","2GD":"1"},{"1GD":"4","2GD":"2"}]})");
    ASSERT_EQ(twice.dicGrowMapInfo.Count(), 1);
    EXPECT_EQ(twice.dicGrowMapInfo.Get(4).nGrowID, 2);

    // Read again without "3GO": the fields are gone, and "3GO" is written as null.
    ASSERT_TRUE(grow.InitJson(std::string_view(R"({"1LL":"1"})")));
    EXPECT_EQ(grow.dicGrowMapInfo.Count(), 0);
    EXPECT_EQ(Written(grow), R"({"1LL":"1","2EP":"0","3GO":null})");
}

TEST(LifeSkillRecords, GrowInitDataAddsIndependentCopies) {
    auto source = Decoded<S_GrowDataInfo>(R"({"1LL":"5","2EP":"6","3GO":[{"1GD":"4","6HH":"80"},{"1GD":"9"}]})");
    // The target shares the id 4 with the source and has an id of its own, 1, which makes
    // overwriting and merging visible in one copy.
    S_GrowDataInfo copy = Decoded<S_GrowDataInfo>(R"({"3GO":[{"1GD":"1"},{"1GD":"4","6HH":"10"}]})");
    copy.InitData(&source);
    EXPECT_EQ(copy.nLevel, 5);
    EXPECT_EQ(copy.nExp, 6);
    // Id 1 stays, id 4 keeps its place but takes the source's health of 80 in place of 10, and id
    // 9 is added at the end.
    EXPECT_EQ(KeysOf(copy.dicGrowMapInfo), (std::vector<int32_t>{1, 4, 9})) << "not emptied first";
    EXPECT_EQ(copy.dicGrowMapInfo.Get(4).nHealth, 80);

    // Find gives access to the stored field itself, so this write changes what the copy holds and
    // must not reach the source.
    copy.dicGrowMapInfo.Find(4)->nHealth = 1;
    EXPECT_EQ(source.dicGrowMapInfo.Get(4).nHealth, 80) << "the copy's fields are its own";

    // A null source is ignored, and copying a record onto itself must neither lose nor double its
    // fields.
    copy.InitData(nullptr);
    EXPECT_EQ(copy.nLevel, 5);
    copy.InitData(copy);
    EXPECT_EQ(KeysOf(copy.dicGrowMapInfo), (std::vector<int32_t>{1, 4, 9}));
}

// Local twins as the character data keeps them: getters that take the show
// flag, and positions as two-dimensional vectors.
struct LocalCollectMat {
    int id = 0, count = 0;
    int64_t time = 0;
    platform::Vector2 m_vecPos;
    // With the show flag set the getters answer -1. InitLocalData has to ask with false, and a
    // wrong flag would appear as "-1" in the written text.
    int GetCollectID(bool show) const { return show ? -1 : id; }
    int GetCollectCount(bool show) const { return show ? -1 : count; }
    int64_t GetCollectTime(bool show) const { return show ? -1 : time; }
};

// Serves by itself as the fishing skill and as the base of the planting and hunting skills below,
// which add their dictionaries to it.
struct LocalSkill {
    int level = 0, exp = 0, count = 0;
    int GetLevel(bool show) const { return show ? -1 : level; }
    int GetExp(bool show) const { return show ? -1 : exp; }
    int GetCount(bool show) const { return show ? -1 : count; }
};

// Id, position and station are read as plain members, the rest through getters with the show flag.
// InitLocalData finds them by these names, so renaming one here stops the test from compiling.
struct LocalGrowMapInfo {
    int m_nGrowMapID = 0;
    int grow = 0, state = 0, event = 0, health = 0;
    int64_t time = 0;
    platform::Vector2 m_vecPos;
    int m_nStationID = 0;
    int GetGrowID(bool show) const { return show ? -1 : grow; }
    int GetState(bool show) const { return show ? -1 : state; }
    int64_t GetTime(bool show) const { return show ? -1 : time; }
    int GetEventID(bool show) const { return show ? -1 : event; }
    int GetHealth(bool show) const { return show ? -1 : health; }
};

struct LocalGrowDataInfo : LocalSkill {
    // The local side stores its fields behind shared pointers, while the record's own dictionary
    // holds them by value.
    DictionaryView<int32_t, std::shared_ptr<LocalGrowMapInfo>> m_dicGrowMapInfo;
};

TEST(LifeSkillRecords, FilledFromTheirLocalTwins) {
    // The braces fill the members in the order they are declared: id 12, count 3, time 99, then
    // the position.
    LocalCollectMat localMat{12, 3, 99, {1.5f, 2.5f}};
    S_CollectMat mat;
    mat.InitLocalData(&localMat);
    EXPECT_EQ(Written(mat), R"({"1CD":"12","2CT":"3","3CE":"99","4PX":"1.5","5PY":"2.5"})");
    // The cast gives the template a type to deduce; a plain nullptr has none.
    mat.InitLocalData(static_cast<const LocalCollectMat*>(nullptr));
    EXPECT_EQ(mat.nCollectID, 12) << "no twin changes nothing";

    LocalSkill localFish{2, 30, 17};
    S_FishDataInfo fish;
    fish.InitLocalData(&localFish);
    EXPECT_EQ(Written(fish), R"({"1LL":"2","2EP":"30","3CT":"17"})");

    LocalGrowDataInfo localGrow;
    // Filled member by member, since level and experience belong to the base struct.
    localGrow.level = 3;
    localGrow.exp = 8;
    auto field = std::make_shared<LocalGrowMapInfo>();
    field->m_nGrowMapID = 4;
    field->grow = 301;
    field->state = 6;
    field->time = 1700000000;
    field->event = 2;
    field->health = 80;
    field->m_vecPos = {1.0f, 2.0f};
    field->m_nStationID = 11;
    localGrow.m_dicGrowMapInfo.Add(4, field);
    S_GrowDataInfo grow;
    grow.InitLocalData(&localGrow);
    // The whole floats 1.0 and 2.0 are written as "1" and "2", and the times and ids arrive in the
    // record's key order whatever order the local struct has.
    EXPECT_EQ(
        Written(grow),
        R"({"1LL":"3","2EP":"8","3GO":[)"
        R"({"1GD":"4","2GD":"301","3SE":"6","4TE":"1700000000","5ED":"2","6HH":"80","7PX":"1","8PY":"2","9SD":"11"}]})");
}

// ---- Traps and hunting ----

TEST(TrapRecords, DecodeFixtures) {
    // The trap's own id is 64-bit; 5000000001 does not fit in 32 bits.
    auto trap = Decoded<S_TrapInfo>(R"({"1TD":"5000000001","2TE":"17","3PX":"3.5","4PY":"4","5SD":"2","6ID":"6001"})");
    EXPECT_EQ(trap.lTrapOnlyID, 5000000001LL);
    EXPECT_EQ(trap.lTime, 17);
    EXPECT_FLOAT_EQ(trap.fPosX, 3.5f);
    EXPECT_FLOAT_EQ(trap.fPosY, 4.0f);
    EXPECT_EQ(trap.nStationID, 2);
    EXPECT_EQ(trap.nItemID, 6001);

    // The flag is a text as well. "1" gives true; "0", an empty text and an absent key give false.
    const std::vector<std::pair<std::string, bool>> hunted = {
        {R"({"5BT":"1"})", true}, {R"({"5BT":"0"})", false}, {R"({"5BT":""})", false}, {"{}", false}};
    for (const auto& [text, expected] : hunted) EXPECT_EQ(Decoded<S_HuntMapInfo>(text).bIsBeHunt, expected) << text;

    auto spot = Decoded<S_HuntMapInfo>(R"({"1TD":"3","2TE":"8","3PX":"1","4PY":"2","5BT":"1"})");
    EXPECT_EQ(spot.nTrapID, 3);
    EXPECT_EQ(spot.lTime, 8);
    EXPECT_EQ(Written(spot), R"({"1TD":"3","2TE":"8","3PX":"1","4PY":"2","5BT":"1"})");

    // Traps are keyed by their 64-bit "1TD", again in order of arrival, so 5000000001 stands
    // before 7.
    auto hunting = Decoded<S_TrapDataInfo>(
        R"({"1LL":"2","2EP":"40","3TO":[{"1TD":"5000000001","6ID":"1"},{"1TD":"7","6ID":"2"}]})");
    EXPECT_EQ(hunting.nLevel, 2);
    EXPECT_EQ(hunting.nExp, 40);
    EXPECT_EQ(KeysOf(hunting.dicTrapInfo), (std::vector<int64_t>{5000000001LL, 7}));
    EXPECT_EQ(hunting.dicTrapInfo.Get(7).nItemID, 2);
    EXPECT_EQ(hunting.dicHuntMapInfo.Count(), 0) << "no \"4HO\": no spots";
    // The dictionary without entries goes out as null, not as an empty list.
    EXPECT_EQ(Written(hunting),
              R"({"1LL":"2","2EP":"40","3TO":[{"1TD":"5000000001","2TE":"0","3PX":"0","4PY":"0","5SD":"0","6ID":"1"},)"
              R"({"1TD":"7","2TE":"0","3PX":"0","4PY":"0","5SD":"0","6ID":"2"}],"4HO":null})");
}

TEST(TrapRecords, InitDataReplacesTrapsAndSpotsWithCopies) {
    auto source = Decoded<S_TrapDataInfo>(
        R"({"1LL":"4","2EP":"1","3TO":[{"1TD":"10","6ID":"3"}],"4HO":[{"1TD":"20"},{"1TD":"21","5BT":"1"}]})");
    // Nothing the target holds here is in the source, so whatever remained of 1, 2 or 5 would show
    // that it was not emptied. The planting record's InitData merges instead.
    auto target = Decoded<S_TrapDataInfo>(R"({"3TO":[{"1TD":"1"},{"1TD":"2"}],"4HO":[{"1TD":"5"}]})");
    target.InitData(&source);
    EXPECT_EQ(target.nLevel, 4);
    EXPECT_EQ(KeysOf(target.dicTrapInfo), (std::vector<int64_t>{10}));
    EXPECT_EQ(KeysOf(target.dicHuntMapInfo), (std::vector<int32_t>{20, 21}));
    EXPECT_TRUE(target.dicHuntMapInfo.Get(21).bIsBeHunt);

    target.dicTrapInfo.Find(10)->nItemID = 99;
    EXPECT_EQ(source.dicTrapInfo.Get(10).nItemID, 3) << "new objects, not the source's";

    // Copying a record into itself keeps what it holds.
    target.InitData(target);
    EXPECT_EQ(KeysOf(target.dicTrapInfo), (std::vector<int64_t>{10}));
    // Since a copy replaces what the target held, a self-copy that emptied first would leave
    // nothing to copy from.
    EXPECT_EQ(target.dicHuntMapInfo.Count(), 2);
}

struct LocalTrap {
    int64_t id = 0, time = 0;
    platform::Vector2 m_vecPos;
    int m_nStationID = 0, m_nItemID = 0;
    int64_t GetTrapOnlyID(bool show) const { return show ? -1 : id; }
    int64_t GetTime(bool show) const { return show ? -1 : time; }
};

// Unlike the trap, a spot has a 32-bit id and a plain flag member for having been hunted.
struct LocalSpot {
    int id = 0;
    int64_t time = 0;
    platform::Vector2 m_vecPos;
    bool m_bIsBeHunt = false;
    int GetTrapID(bool show) const { return show ? -1 : id; }
    int64_t GetTime(bool show) const { return show ? -1 : time; }
};

struct LocalTrapData : LocalSkill {
    // The key types match the record's: 64-bit for traps, 32-bit for spots.
    DictionaryView<int64_t, std::shared_ptr<LocalTrap>> m_dicTrapInfo;
    DictionaryView<int32_t, std::shared_ptr<LocalSpot>> m_dicHuntMapInfo;
};

TEST(TrapRecords, FilledFromTheLocalHuntingSkill) {
    LocalTrapData local;
    local.level = 3;
    local.exp = 12;
    // In declaration order: id 8, time 100, position (1, 2), station 5, item 6001.
    local.m_dicTrapInfo.Add(8, std::make_shared<LocalTrap>(LocalTrap{8, 100, {1.0f, 2.0f}, 5, 6001}));
    local.m_dicHuntMapInfo.Add(4, std::make_shared<LocalSpot>(LocalSpot{4, 50, {3.0f, 4.0f}, true}));
    local.m_dicHuntMapInfo.Add(9, nullptr);  // an absent spot gives a record of zeros

    // The target already holds trap 1. It is missing from the text below, so filling from the
    // local skill replaces the traps.
    auto data = Decoded<S_TrapDataInfo>(R"({"3TO":[{"1TD":"1"}]})");
    data.InitLocalData(&local);
    // The last spot was stored under key 9 but is written with "1TD":"0": the text comes from the
    // record's own fields, not from its dictionary key.
    EXPECT_EQ(Written(data),
              R"({"1LL":"3","2EP":"12","3TO":[{"1TD":"8","2TE":"100","3PX":"1","4PY":"2","5SD":"5","6ID":"6001"}],)"
              R"("4HO":[{"1TD":"4","2TE":"50","3PX":"3","4PY":"4","5BT":"1"},)"
              R"({"1TD":"0","2TE":"0","3PX":"0","4PY":"0","5BT":"0"}]})");
}

// ---- Pets ----

TEST(PetRecords, SmallNumbersOutsideTheirRangeReadAsZero) {
    // 65535 is the largest unsigned 16-bit number and must still be read in full; the only id and
    // the experience need 64 bits.
    auto pet = Decoded<S_Pet>(
        R"({"1PD":"65535","2OD":"9000000000","3QY":"4","4SX":"1","5LL":"30","6EP":"123456789012","7BS":"7","8BD":"8"})");
    EXPECT_EQ(pet.ustPetID, 65535);
    EXPECT_EQ(pet.dwOnlyID, 9000000000LL);
    EXPECT_EQ(pet.nQuality, 4);
    EXPECT_EQ(pet.bySex, 1);
    EXPECT_EQ(pet.ustLevel, 30);
    EXPECT_EQ(pet.nExp, 123456789012LL);
    EXPECT_EQ(pet.ustBasis, 7);
    EXPECT_EQ(pet.ustBlood, 8);
    EXPECT_EQ(
        Written(pet),
        R"({"1PD":"65535","2OD":"9000000000","3QY":"4","4SX":"1","5LL":"30","6EP":"123456789012","7BS":"7","8BD":"8"})");

    // Three ways to miss the 16-bit range: too large, negative and fractional. None is bent into
    // shape; wrapping would give 4464 for 70000 and 65535 for -1, and truncating would give 1 for
    // 1.5.
    const std::vector<std::string> outside = {R"({"1PD":"70000"})", R"({"1PD":"-1"})", R"({"1PD":"1.5"})"};
    for (const std::string& text : outside) EXPECT_EQ(Decoded<S_Pet>(text).ustPetID, 0) << text;
    // The same rule for an 8-bit field: 255 is the last value that fits.
    EXPECT_EQ(Decoded<S_Pet>(R"({"4SX":"256"})").bySex, 0);
    EXPECT_EQ(Decoded<S_Pet>(R"({"4SX":"255"})").bySex, 255);
}

TEST(PetRecords, BagKeysPetsByTheirFullOnlyId) {
    // The ids are 2^32 + 1, 2 * 2^32 + 1 and 1. Their lower 32 bits are all 1, so a narrowed key
    // would fold the three pets into one.
    auto bag = Decoded<S_PetPack>(R"({"1PM":[{"1PD":"1","2OD":"4294967297"},{"1PD":"2","2OD":"8589934593"},)"
                                  R"({"1PD":"3","2OD":"1"}]})");
    EXPECT_EQ(KeysOf(bag.dicPackItem), (std::vector<int64_t>{4294967297LL, 8589934593LL, 1}));
    EXPECT_EQ(bag.dicPackItem.Get(8589934593LL).ustPetID, 2);

    // The tail that all three pets share, closing brace included, since only the first two keys
    // were given.
    const std::string pet = R"("3QY":"0","4SX":"0","5LL":"0","6EP":"0","7BS":"0","8BD":"0"})";
    EXPECT_EQ(Written(bag), R"({"1PM":[{"1PD":"1","2OD":"4294967297",)" + pet + R"(,{"1PD":"2","2OD":"8589934593",)" +
                                pet + R"(,{"1PD":"3","2OD":"1",)" + pet + "]}");

    S_PetPack empty;
    EXPECT_EQ(Written(empty), R"({"1PM":null})");
    // Reading a text without "1PM" empties the bag instead of keeping the earlier pets.
    ASSERT_TRUE(bag.InitJson(std::string_view("{}")));
    EXPECT_EQ(bag.dicPackItem.Count(), 0);
}

TEST(PetRecords, BagInitDataAddsCopiesUnderTheSourceKeys) {
    S_PetPack source;
    S_Pet pet;
    pet.dwOnlyID = 77;
    pet.ustLevel = 9;
    source.dicPackItem.Add(5, pet);  // a key that is not the pet's own id stays its key
    // The pet under key 1 is not in the source and must remain, because the bag's InitData adds.
    auto target = Decoded<S_PetPack>(R"({"1PM":[{"2OD":"1"}]})");
    target.InitData(&source);
    EXPECT_EQ(KeysOf(target.dicPackItem), (std::vector<int64_t>{1, 5}));
    target.dicPackItem.Find(5)->ustLevel = 1;
    EXPECT_EQ(source.dicPackItem.Get(5).ustLevel, 9);
    target.InitData(nullptr);
    EXPECT_EQ(target.dicPackItem.Count(), 2);
}

struct LocalPet {
    uint16_t id = 0, quality = 0, level = 0, basis = 0, blood = 0;
    int64_t onlyId = 0, exp = 0;
    uint8_t bySex = 0;
    // These getters answer 0 for the show flag, so a wrong flag would turn the written numbers
    // into zeros. The sex is read straight from its member.
    uint16_t GetPetID(bool show) const { return show ? 0 : id; }
    int64_t GetOnlyID(bool show) const { return show ? 0 : onlyId; }
    uint16_t GetQuality(bool show) const { return show ? 0 : quality; }
    uint16_t GetLevel(bool show) const { return show ? 0 : level; }
    int64_t GetExp(bool show) const { return show ? 0 : exp; }
    uint16_t GetBasis(bool show) const { return show ? 0 : basis; }
    uint16_t GetBlood(bool show) const { return show ? 0 : blood; }
};

TEST(PetRecords, FilledFromTheLocalPetBag) {
    // A std::map of pets by value is enough as a local bag: the template needs a member of this
    // name that it can walk as keys and values.
    struct LocalPetPack {
        std::map<int64_t, LocalPet> m_dicPackItem;
    } local;
    // The braces follow the declaration order, which is not the wire order: id 3, quality 2, level
    // 10, basis 4, blood 5, only id, experience 77, sex 1.
    local.m_dicPackItem[6000000000LL] = LocalPet{3, 2, 10, 4, 5, 6000000000LL, 77, 1};
    S_PetPack bag;
    bag.InitLocalData(&local);
    EXPECT_EQ(
        Written(bag),
        R"({"1PM":[{"1PD":"3","2OD":"6000000000","3QY":"2","4SX":"1","5LL":"10","6EP":"77","7BS":"4","8BD":"5"}]})");
}

}  // namespace
}  // namespace tolvane
