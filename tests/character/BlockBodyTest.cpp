/*
 * Checks how the blocks of a character's data are written as bytes and read back, and how their
 * records behave in memory. Two helpers carry most tests: one writes a block's body to a byte
 * vector, the other reads such a vector into a block under a chosen version. The tests compare
 * bodies with hand-built bytes, then cut, double or falsify them to see what a read refuses and
 * what it leaves in place. Generated maps sit in a static table shared by the whole process, so
 * those tests clear it when a read must prove that it brought the data. The rest cover server
 * snapshots, item slots and the world map table.
 */
#include <array>
#include <utility>
#include <vector>

#include "CharTestSupport.h"

#include "character/AutoSceneDataInfo.h"
#include "character/CharRecords.h"
#include "character/CityInfo.h"
#include "character/ItemDataInfo.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CsvManager.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "scene/SceneManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/OwnedItem.h"

namespace tolvane::test {
namespace {

using BlockBodyTest = CharDataTest;

// Returns just what WriteBlockData puts out, with nothing in front of it, so offsets in the tests
// count from the body's first byte. A failed write is recorded as a test failure, and the bytes
// written so far are still returned.
template <class Block>
std::vector<uint8_t> Body(Block& block) {
    MemoryStream memory;
    StreamWrapper out(&memory);
    EXPECT_TRUE(block.WriteBlockData(out));
    return memory.ToArray();
}

// The bytes are taken by value because the stream works on a mutable span, which needs storage
// that lives through the read. The version is set first, since ReadBlockData chooses the layout by
// it. The block's own answer is passed on, so a test can expect a refusal.
template <class Block>
bool ReadBody(Block& block, std::vector<uint8_t> bytes, uint32_t version) {
    StreamWrapper in{std::span<uint8_t>(bytes)};
    block.m_uVersion = version;
    return block.ReadBlockData(in);
}

// Decodes count 32-bit integers that start at byte offset from. There is no range check: from + 4
// * count must not exceed the size.
std::vector<int32_t> Ints(const std::vector<uint8_t>& bytes, size_t from, size_t count) {
    std::vector<int32_t> values;
    for (size_t i = 0; i < count; ++i) {
        uint32_t v = 0;
        // Little-endian, so the highest byte goes in first: 2C 01 00 00 becomes 0x012C = 300.
        // Shifting unsigned and casting at the end lets FF FF FF FF come out as -1.
        for (int b = 3; b >= 0; --b) v = (v << 8) | bytes[from + 4 * i + static_cast<size_t>(b)];
        values.push_back(static_cast<int32_t>(v));
    }
    return values;
}

TEST_F(BlockBodyTest, GuideStepsAndPlayedScenesWriteTheirBytesAndReadBackEqual) {
    OtherDataInfo other("other", eDB_Other, nullptr);
    other.m_dicGuide.Add(1, 3);
    other.m_dicGuide.Add(2, -1);
    other.m_dicGuide.Add(5, 7);
    other.m_TLPlayedAnims = {"intro", "boss"};
    const auto body = Body(other);
    // A count of 3 and three key and value pairs make 7 integers, or 28 bytes, so the played
    // list's own count sits at offset 28.
    EXPECT_EQ(Ints(body, 0, 7), (std::vector<int32_t>{3, 1, 3, 2, -1, 5, 7}));
    EXPECT_EQ(Ints(body, 28, 1), std::vector<int32_t>{2});
    // A string is a 4-byte length and its characters, which makes 28 + 4 + 9 + 8 = 49 bytes.
    EXPECT_EQ(body.size(), 28u + 4u + (4u + 5u) + (4u + 4u));

    OtherDataInfo back("other", eDB_Other, nullptr);
    ASSERT_TRUE(ReadBody(back, body, 2));
    EXPECT_EQ(back.m_dicGuide.Get(2), -1);
    EXPECT_EQ(back.m_dicGuide.Get(5), 7);
    EXPECT_EQ(back.m_TLPlayedAnims, other.m_TLPlayedAnims);

    // Version 1 ends after the guide table, so its 28 bytes are a whole body. The played list is
    // not part of it and must keep what it held.
    OtherDataInfo v1("other", eDB_Other, nullptr);
    v1.m_TLPlayedAnims = {"kept"};
    ASSERT_TRUE(ReadBody(v1, std::vector<uint8_t>(body.begin(), body.begin() + 28), 1));
    EXPECT_EQ(v1.m_dicGuide.Count(), 3);
    EXPECT_EQ(v1.m_TLPlayedAnims, std::vector<std::string>{"kept"});
}

TEST_F(BlockBodyTest, ABadCountEndsTheReadWithALogAndKeepsTheTables) {
    struct Case {
        const char* name;
        std::vector<int32_t> ints;
    };
    // In the last row two pairs need 16 bytes and only 12 follow. In the third the guide table is
    // empty, so the bad number is read as the played count.
    const Case cases[] = {
        {"negative guide count", {-1}},
        {"guide count past the data", {1000000, 1, 2}},
        {"played count past the data", {0, 2147483647}},
        {"cut inside a pair", {2, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        OtherDataInfo other("other", eDB_Other, nullptr);
        // The entry present before the read must be the only one after it. This also catches pairs
        // that were read before the failure, such as 1 and 2 in the last row, and left in the
        // table.
        other.m_dicGuide.Add(9, 9);
        const auto bytes = Bytes([&](StreamWrapper& out) {
            for (int32_t v : c.ints) out.WriteInt(v);
        });
        // A new capture for each case, so that a line logged by an earlier case cannot satisfy
        // this one.
        CapturedLog log;
        EXPECT_FALSE(ReadBody(other, bytes, 2)) << c.name;
        EXPECT_TRUE(log.Contains("OtherDataInfo")) << c.name;
        EXPECT_EQ(other.m_dicGuide.Count(), 1) << c.name;
    }
}

TEST_F(BlockBodyTest, BoxShopsKeepTheirFirstStockAndNeverGoBelowZero) {
    OtherDataInfo other("other", eDB_Other, nullptr);
    EXPECT_TRUE(other.AddBoxShop(4, {{100, 3}}));
    // Adding a shop that exists answers true as well, but the stock stays 3 and does not become 9.
    EXPECT_TRUE(other.AddBoxShop(4, {{100, 9}}));
    EXPECT_EQ(other.GetBoxShopInfo().Get(4)->GetItemCount(100), 3);
    // Taking 5 from a stock of 3 answers false and still empties the stock, so false does not mean
    // that nothing changed.
    EXPECT_FALSE(other.RemoveBoxShopItem(4, 100, 5));
    EXPECT_EQ(other.GetBoxShopInfo().Get(4)->GetItemCount(100), 0);
    // Clear is selective: the quest values go back to 0, while the CD key rewards outlive it.
    other.m_Data_CDKeyReward[2] = 6;
    other.m_Data_Quest[2] = 6;
    other.Clear();
    EXPECT_EQ(other.m_Data_CDKeyReward[2], 6);
    EXPECT_EQ(other.m_Data_Quest[2], 0);
}

TEST_F(BlockBodyTest, ExplorationIsExactlyAHundredWhenEveryPointIsDone) {
    CMapInfo map;
    // Full exploration is compared exactly, so the result must be 100 to the last bit; 3 of 10 is
    // allowed a float's rounding.
    map.m_nMaxCount = 10;
    map.SetExplore(10);
    EXPECT_EQ(map.GetExplore(), 100.0f);
    map.SetExplore(3);
    EXPECT_FLOAT_EQ(map.GetExplore(), 30.0f);
    // Without points there is nothing to divide by, and the answer is 0.
    map.m_nMaxCount = 0;
    EXPECT_EQ(map.GetExplore(), 0.0f);

    // Asking can change the table. On an empty table IsDone stores nothing, but once point 5 is
    // there, asking for the unknown point 6 adds an entry for it that is not done, which makes
    // two.
    CMapInfo points;
    EXPECT_FALSE(points.IsDone(5));
    EXPECT_EQ(points.m_dicDone.Count(), 0);
    points.Done(5, true);
    points.Done(5, true);
    EXPECT_EQ(points.DoneCount(), 1);
    EXPECT_FALSE(points.IsDone(6));
    EXPECT_EQ(points.m_dicDone.Count(), 2);
}

TEST_F(BlockBodyTest, AMapRecordWithoutImageWritesLengthZeroAndReadsWithoutImage) {
    CMapInfo map;
    map.m_ustMapID = 7;
    map.m_bDoneFirstTask = true;
    map.m_lMapKey = 0x0102030405060708;
    const auto body = Body(map);
    // The order is id, first-task flag, image length, mask count and key: 2 + 1 + 4 + 4 + 8 = 19
    // bytes. The two zeros are the lengths of the absent image and the empty mask table.
    EXPECT_EQ(body, Bytes([](StreamWrapper& out) {
                  out.WriteUShort(7);
                  out.WriteBool(true);
                  out.WriteInt(0);
                  out.WriteInt(0);
                  out.WriteLong(0x0102030405060708);
              }));
    CMapInfo back;
    ASSERT_TRUE(ReadBody(back, body, 2));
    // A stored length of 0 is read as no image at all, not as an empty one.
    EXPECT_FALSE(back.m_byte.has_value());
    EXPECT_EQ(back.m_lMapKey, 0x0102030405060708);
    EXPECT_TRUE(back.IsDoneFirstTask());
}

TEST_F(BlockBodyTest, AVersionOneFogBodyReadsWithoutKeysAndIsWrittenWithKeyZero) {
    // One record in the old layout: map 7 with a 3-byte image and one mask at point 40. Nothing
    // follows the masks, as version 1 has no key.
    const auto v1 = Bytes([](StreamWrapper& out) {
        out.WriteInt(1);
        out.WriteUShort(7);
        out.WriteBool(false);
        out.WriteInt(3);
        out.WriteByte(1);
        out.WriteByte(2);
        out.WriteByte(3);
        out.WriteInt(1);
        out.WriteInt(40);
        out.WriteBool(true);
    });
    WarOfFogDataInfo fog("waroffog", eDB_FogOfWar, nullptr);
    ASSERT_TRUE(ReadBody(fog, v1, 1));
    // Called between the read and the first use, as the other version 1 test also does.
    fog.UpdateVerion();
    const auto map = fog.GetMapInfoPair(7);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(*map->m_byte, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(map->IsMask(40));
    const auto body = Body(fog);
    // The new layout only adds a 64-bit key after the masks. With a single record that key falls
    // at the very end, so eight zero bytes appended to the old body give the expected one.
    auto expected = v1;
    expected.insert(expected.end(), 8, 0);
    EXPECT_EQ(body, expected);
}

TEST_F(BlockBodyTest, VersionOneRecordsWithAndWithoutMasksAreWrittenBackInTheirOrder) {
    // A record of no masks, one of masks repeating a point (its first flag
    // stays) and one of an image, then a second record of the first map.
    const auto record = [](StreamWrapper& out, uint16_t id, std::vector<uint8_t> image,
                           std::vector<std::pair<int32_t, bool>> masks) {
        // Writes the version 1 layout without a key; the expected output below adds the key by
        // hand after each record. The flag is set for map 9 alone, so a flag that lands on another
        // map shows up.
        out.WriteUShort(id);
        out.WriteBool(id == 9);
        out.WriteInt(static_cast<int32_t>(image.size()));
        out.Write(image);
        out.WriteInt(static_cast<int32_t>(masks.size()));
        for (const auto& [point, flag] : masks) {
            out.WriteInt(point);
            out.WriteBool(flag);
        }
    };
    const auto v1 = Bytes([&](StreamWrapper& out) {
        out.WriteInt(4);
        record(out, 3, {}, {});
        // Point 5 comes twice: the first flag, false, stays and the later true is dropped, which
        // leaves two masks.
        record(out, 9, {}, {{5, false}, {2, true}, {5, true}});
        record(out, 4, {7, 7}, {});
        record(out, 3, {1}, {{1, true}});
    });
    WarOfFogDataInfo fog("waroffog", eDB_FogOfWar, nullptr);
    ASSERT_TRUE(ReadBody(fog, v1, 1));
    fog.UpdateVerion();
    // Four records but three maps. The second record of map 3, with its image and its mask at
    // point 1, is discarded whole and not merged into the first.
    ASSERT_EQ(fog.m_MapData.Count(), 3);
    const auto three = fog.GetMapInfoPair(3);
    EXPECT_EQ(three->GetMaskCount(), 0);
    EXPECT_FALSE(three->IsMask(1));
    EXPECT_FALSE(three->m_byte.has_value());
    const auto nine = fog.GetMapInfoPair(9);
    EXPECT_EQ(nine->GetMaskCount(), 2);
    EXPECT_FALSE(nine->IsMask(5));
    EXPECT_TRUE(nine->IsMask(2));
    EXPECT_TRUE(nine->IsDoneFirstTask());
    // The maps come out as 3, 9, 4, the order in which they first appeared and not the order of
    // their ids. The repeated mask is gone from map 9, and each record now ends with a zero key.
    EXPECT_EQ(Body(fog), Bytes([&](StreamWrapper& out) {
                  out.WriteInt(3);
                  record(out, 3, {}, {});
                  out.WriteLong(0);
                  record(out, 9, {}, {{5, false}, {2, true}});
                  out.WriteLong(0);
                  record(out, 4, {7, 7}, {});
                  out.WriteLong(0);
              }));
}

TEST_F(BlockBodyTest, ASnapshotListingOneMapLeavesTheOthersUntouched) {
    WarOfFogDataInfo fog("waroffog", eDB_FogOfWar, nullptr);
    // Map 5 is not named in the snapshot. Its image and mask must survive, because a snapshot is
    // merged by map here, unlike the bags, whose contents are replaced.
    auto five = std::make_shared<CMapInfo>();
    five->m_ustMapID = 5;
    five->m_byte = std::vector<uint8_t>{4, 4};
    five->AddMask(2);
    fog.m_MapData.Add(5, five);
    SWarOfFogDataInfo snapshot;
    S_MapInfo three;
    three.ustMapID = 3;
    three.bUnLock = true;
    three.nDoneCount = 2;
    three.nMaxCount = 4;
    snapshot.dicMapData.Add(3, three);
    fog.SetServerData(&snapshot);
    // Compares pointers: the record must be the same object and not an equal one built again.
    EXPECT_EQ(fog.m_MapData.Get(5).get(), five.get());
    EXPECT_EQ(*five->m_byte, (std::vector<uint8_t>{4, 4}));
    EXPECT_TRUE(five->IsMask(2));
    ASSERT_NE(fog.GetMapInfoPair(3), nullptr);
    EXPECT_TRUE(fog.IsUnLock(3));
    // 2 of 4 points done is 50 percent.
    EXPECT_FLOAT_EQ(fog.GetMapInfoPair(3)->GetExplore(), 50.0f);
}

TEST_F(BlockBodyTest, FogCountsAndImagesOutsideInputAreRefused) {
    // A negative count, one far past the data and the largest integer. The last would overflow if
    // it were multiplied by a record size in 32 bits.
    for (const int32_t bad : {-1, 1000000, 2147483647}) {
        WarOfFogDataInfo fog("waroffog", eDB_FogOfWar, nullptr);
        const auto records = Bytes([&](StreamWrapper& out) { out.WriteInt(bad); });
        CapturedLog log;
        EXPECT_FALSE(ReadBody(fog, records, 2));
        // Here the record count is right and the image length is bad. The 12 zero bytes that
        // follow let the smaller wrong length fail for lack of data and not because the input is
        // empty.
        const auto image = Bytes([&](StreamWrapper& out) {
            out.WriteInt(1);
            out.WriteUShort(1);
            out.WriteBool(false);
            out.WriteInt(bad);
            for (int i = 0; i < 12; ++i) out.WriteByte(0);
        });
        EXPECT_FALSE(ReadBody(fog, image, 2));
        // Neither refused read may leave a half-filled record behind.
        EXPECT_EQ(fog.m_MapData.Count(), 0);
    }
}

TEST_F(BlockBodyTest, OneUnsavedGeneratedMapWritesACountOfOneAndAZeroByte) {
    AutoSceneDataInfo block("autoscene", eDB_AutoScene, nullptr);
    AutoSceneDataInfo::CreateNewSceneData(4);
    const auto body = Body(block);
    // The count 1 in four bytes, then the saved flag 0. An unsaved map writes nothing more, not
    // even its id.
    EXPECT_EQ(body, (std::vector<uint8_t>{1, 0, 0, 0, 0}));
    ASSERT_TRUE(ReadBody(block, body, 7));
    // The record without saved data is not kept, and the read takes the place of the table's
    // contents, so the map 4 created above is gone too.
    EXPECT_EQ(AutoSceneDataInfo::AllAutoSceneData().Count(), 0);
}

// Builds a generated map with a small grid, one scene point and one drawn rate. CreateNewSceneData
// enters it in the static table, so calling this changes what a block writes even if the result is
// ignored. Without the saved flag only a zero byte would be written for it.
std::shared_ptr<AutoSceneData> SavedMap(int32_t mapID) {
    auto data = AutoSceneDataInfo::CreateNewSceneData(mapID);
    data->m_bHaveSaved = true;
    data->m_nMapID = mapID;
    data->m_savedMapInfo->m_strAutoSceneCfgName = "cave";
    auto grid = std::make_shared<IntGrid>(3, 2);
    int32_t v = 1;
    // The second index runs fastest: (0,0) is 1, (0,1) is 2, (1,0) is 3. The numbers therefore
    // rise in the order the body stores them.
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y) (*grid)(x, y) = v++;
    data->m_savedMapInfo->m_map = grid;
    auto point = std::make_shared<SceneItemPoint>();
    point->m_vTileCenter = {1.0f, 0.0f, 2.0f};
    point->m_iTileIndex = 33;
    point->m_type = eMatchType_Monster;
    point->m_state = e_Removed;
    point->m_iID = 501;
    point->m_nCnt = 2;
    data->m_DicSceneItemPoint->Add(9, point);
    data->m_savedMapInfo->Recover2DData->RandomHallRate = {0.25f};
    return data;
}

TEST_F(BlockBodyTest, AGridRoundTripsInRowOrderWithItsPointsAndDraws) {
    AutoSceneDataInfo block("autoscene", eDB_AutoScene, nullptr);
    SavedMap(6);
    const auto body = Bytes([&](StreamWrapper& out) { block.WriteBlockData(out); });
    // Count, saved flag, name "cave", then the grid.
    const size_t grid = 4 + 1 + 4 + 4;
    // At offset 13 come the two sizes, 3 and 2, and then the six cells. With the indexes swapped
    // on writing, the cells would read 1, 3, 5, 2, 4, 6.
    EXPECT_EQ(Ints(body, grid, 8), (std::vector<int32_t>{3, 2, 1, 2, 3, 4, 5, 6}));

    // The table still holds the map that was just written. Unless it is cleared, the checks below
    // could pass on the old record without the read doing anything.
    AutoSceneDataInfo::ClearAllAutoMapData();
    ASSERT_TRUE(ReadBody(block, body, 7));
    ASSERT_TRUE(AutoSceneDataInfo::HasSavedSceneData(6));
    const auto back = AutoSceneDataInfo::AllAutoSceneData().Get(6);
    EXPECT_TRUE(back->m_bHaveSaved);
    EXPECT_EQ(back->m_savedMapInfo->m_strAutoSceneCfgName, "cave");
    // Builds the same grid anew under another map id, which leaves map 6 alone. Both sides are
    // dereferenced, so the cells are compared and not the pointers.
    EXPECT_EQ(*back->m_savedMapInfo->m_map, *SavedMap(99)->m_savedMapInfo->m_map);
    EXPECT_EQ(back->m_savedMapInfo->Recover2DData->RandomHallRate, std::vector<float>{0.25f});
    const auto point = back->m_DicSceneItemPoint->Get(9);
    EXPECT_EQ(point->m_iTileIndex, 33);
    EXPECT_EQ(point->m_type, eMatchType_Monster);
    EXPECT_EQ(point->m_state, e_Removed);
    EXPECT_EQ(point->m_iID, 501);
    EXPECT_EQ(point->m_nCnt, 2);
    // SavedMap sets no rotation, so only the range is checked, with 0 and 179 both allowed.
    EXPECT_GE(point->m_iRotate, 0);
    EXPECT_LE(point->m_iRotate, 179);
}

TEST_F(BlockBodyTest, TwoStoredRecordsOfOneMapKeepTheFirstAndLogSameKey) {
    AutoSceneDataInfo block("autoscene", eDB_AutoScene, nullptr);
    SavedMap(6);
    const auto one = Body(block);
    auto two = one;
    // The count is little-endian, so changing its first byte turns 1 into 2. The line after
    // repeats the record without its 4-byte count, which gives two records of map 6.
    two[0] = 2;
    two.insert(two.end(), one.begin() + 4, one.end());
    CapturedLog log;
    ASSERT_TRUE(ReadBody(block, two, 7));
    EXPECT_EQ(AutoSceneDataInfo::AllAutoSceneData().Count(), 1);
    // A repeated map is no reason to refuse the body: the read succeeds, keeps one record and logs
    // the key.
    EXPECT_TRUE(log.Contains("6 same key"));
}

TEST_F(BlockBodyTest, AnOlderGeneratedMapVersionReadsNothing) {
    AutoSceneDataInfo block("autoscene", eDB_AutoScene, nullptr);
    SavedMap(6);
    const auto body = Body(block);
    AutoSceneDataInfo::ClearAllAutoMapData();
    // Map 8 is in the table while a body holding map 6 is offered, so the two checks at the end
    // can tell an untouched table from a replaced one.
    SavedMap(8);
    std::vector<uint8_t> bytes = body;
    // The stream is built here and not through ReadBody because its offset is needed afterwards.
    StreamWrapper in{std::span<uint8_t>(bytes)};
    block.m_uVersion = 6;
    // A body of version 6 is skipped with the answer true: the offset stays 0 and the table keeps
    // map 8. True therefore does not mean that something was read.
    EXPECT_TRUE(block.ReadBlockData(in));
    EXPECT_EQ(in.GetOffset(), 0);
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(8));
    EXPECT_FALSE(AutoSceneDataInfo::HasSavedSceneData(6));
}

TEST_F(BlockBodyTest, EveryCutOfAGeneratedMapBodyIsRefusedAndKeepsTheTable) {
    AutoSceneDataInfo block("autoscene", eDB_AutoScene, nullptr);
    SavedMap(6);
    const auto body = Body(block);
    CapturedLog log;
    // Tries each length from 0 to one byte short of the whole, so a cut inside the count, the
    // name, the grid or the points is covered.
    for (size_t cut = 0; cut < body.size(); ++cut) {
        EXPECT_FALSE(
            ReadBody(block, std::vector<uint8_t>(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut)), 7))
            << cut;
        // The table may be exchanged only when the whole body has been read. A reader that cleared
        // it first would lose map 6 at the very first cut.
        EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(6)) << cut;
    }
}

TEST_F(BlockBodyTest, TheCurrentRecordSharesItsLayoutWithTheSceneManager) {
    AutoSceneDataInfo block("autoscene", eDB_AutoScene, nullptr);
    const auto data = AutoSceneDataInfo::GetAndUpdateCurSceneData(3);
    // Both sides hold the same layout object, so a change made through the scene manager is a
    // change to the record, with no copying back.
    EXPECT_EQ(SceneManager::GetInstance().m_savedMapInfo, data->m_savedMapInfo);
    EXPECT_EQ(AutoSceneDataInfo::GetAndUpdateCurSceneData(3), data);
    // IsSaved and SavedMapInfo work on the block's current record, so it has to be set first.
    // Saving then sets the flag and writes the map id into that same record.
    block.SetCurAutoSceneData(data);
    EXPECT_FALSE(block.IsSaved());
    block.SavedMapInfo(3);
    EXPECT_TRUE(block.IsSaved());
    EXPECT_EQ(data->m_nMapID, 3);
    AutoSceneDataInfo::CreateNewSceneData(4);
    // The saved record of the map named in the refresh must survive it. Map 4 was created but not
    // saved, and it is not reported as saved data.
    AutoSceneDataInfo::RefreshSceneDataOnTime(3);
    EXPECT_FALSE(AutoSceneDataInfo::HasSavedSceneData(4));
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(3));
}

TEST_F(BlockBodyTest, AClearedCityWritesFortySixBytesAndRoundTrips) {
    CityInfo city;
    city.Clear();
    // Even a cleared city has a body of 46 bytes. The number pins the layout: a field added or
    // dropped changes it, and bodies already stored would no longer line up.
    EXPECT_EQ(Body(city).size(), 46u);

    city.m_nCurStudySkillID = 12;
    city.m_lstTechSkill = {3, 4};
    auto soldier = std::make_shared<CArmsInfo>();
    soldier->nArmsID = 2;
    soldier->nCount = 30;
    city.m_dicSoldiers.Add(2, soldier);
    auto build = std::make_shared<CBuild>();
    build->m_nBuildID = 5;
    build->m_nLevel = 2;
    city.m_dicBuild.Add(5, build);
    // The mine slots exist in a cleared city, so a slot is filled in place, while soldiers and
    // buildings are added under their ids.
    city.m_cMine[4]->nMineralID = 8;
    city.m_cMine[4]->bOccupy = true;
    CityInfo back;
    ASSERT_TRUE(ReadBody(back, Body(city), 1));
    EXPECT_EQ(back.m_nCurStudySkillID, 12);
    EXPECT_EQ(back.m_lstTechSkill, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(back.m_dicSoldiers.Get(2)->nCount, 30);
    EXPECT_EQ(back.m_dicBuild.Get(5)->m_nLevel, 2);
    EXPECT_TRUE(back.m_cMine[4]->bOccupy);

    CArmsInfo arms;
    // A cleared arms record is locked, so Clear does not set every field to zero or false.
    arms.Clear();
    EXPECT_TRUE(arms.bLock);
}

TEST_F(BlockBodyTest, RestoreAndSearchSlotsMoveAnItemAndIgnoreBadSlots) {
    ItemDataInfo items("item", eDB_Item, nullptr);
    items.AddRestoreItem(300, 0);
    // The same item put in another slot moves: slot 0 goes back to 0, the mark of an empty slot,
    // and slot 1 holds 300.
    items.AddRestoreItem(300, 1);
    EXPECT_EQ(items.GetRestoreItem(0), 0);
    EXPECT_EQ(items.GetRestoreItem(1), 300);
    // Now both slots are taken and no free index is left, hence -1. Index 2 is past the end: the
    // add is ignored, and reading it gives 0 just like an empty slot.
    items.AddRestoreItem(301, 0);
    EXPECT_EQ(items.GetCanAddRestoreItemIndex(), -1);
    items.AddRestoreItem(302, 2);
    EXPECT_EQ(items.GetRestoreItem(2), 0);
    items.AddSearchItem(77, 4);
    EXPECT_EQ(items.GetSearchIndex(77), 4);
    EXPECT_EQ(items.GetSearchOnlyID(5), 0);
    // This block has no body at all; the slots filled above are not written.
    EXPECT_TRUE(Body(items).empty());
}

// A bag in block form carries only each item's header: an item's values
// always come from the server.
TEST_F(BlockBodyTest, ABagInBlockFormIsItsCountAndOneItemHeaderPerItem) {
    CPack bag(ePackType::eType_Pack);
    bag.InitBag(OwnedItem(1001, 3, 1, 55));
    bag.InitBag(OwnedItem(1002, 1, 2, 56));
    // The EXPECT sits inside the lambda because the stream exists only there.
    const auto body = Bytes([&](StreamWrapper& out) { EXPECT_TRUE(ItemDataInfo::WritePackData(out, bag)); });
    const auto header = [](StreamWrapper& out, uint32_t uVersion) {
        out.WriteString("charitem");
        out.WriteUInt(uVersion);
    };
    // The count 2, then a name and a version per item. The ids, counts and only-ids given to the
    // two items appear nowhere in the bytes.
    EXPECT_EQ(body, Bytes([&](StreamWrapper& out) {
                  out.WriteInt(2);
                  header(out, 1);
                  header(out, 1);
              }));
    EXPECT_EQ(Bytes([](StreamWrapper& out) { ItemDataInfo::WritePackData(out, CPack(ePackType::eType_Pack)); }),
              (std::vector<uint8_t>{0, 0, 0, 0}));

    // Read back, the items are empty: every one has the only-id 0, so the
    // first stands for them all, and an older item version becomes the
    // current one.
    auto older = Bytes([&](StreamWrapper& out) {
        out.WriteInt(2);
        header(out, 3);
        header(out, 1);
    });
    CPack back(ePackType::eType_Spoil);
    CapturedLog log;
    StreamWrapper in{std::span<uint8_t>(older)};
    ASSERT_TRUE(ItemDataInfo::ReadPackData(in, back));
    // Two headers were read but one item is held: the second has the same only-id 0 as the first
    // and is dropped with a log line, while the read still succeeds.
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.GetItemByOnlyeID(0)->GetVersion(), CCharItem::kCurVersion);
    EXPECT_TRUE(log.Contains("has this item,onlyid = 0"));

    // A count past what follows is refused with a line.
    auto cut = std::vector<uint8_t>(body.begin(), body.end() - 4);
    CPack none(ePackType::eType_Pack);
    StreamWrapper cutIn{std::span<uint8_t>(cut)};
    EXPECT_FALSE(ItemDataInfo::ReadPackData(cutIn, none));
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(BlockBodyTest, APlayerMadeSkillIsAddedOnceUnderItsOnlyId) {
    ItemDataInfo items("item", eDB_Item, nullptr);
    S_CustomSkill skill;
    skill.lOnlyID = 40;
    skill.strSkillName = "first";
    EXPECT_TRUE(items.AddCustomSkill(&skill));
    // The same structure is renamed and offered again. The held skill still says first, so the
    // block keeps its own values and does not look back at the caller's structure.
    skill.strSkillName = "second";
    EXPECT_TRUE(items.AddCustomSkill(&skill)) << "already held: kept, still true";
    ASSERT_EQ(items.m_mapCustomSkill->Count(), 1);
    EXPECT_EQ(items.m_mapCustomSkill->Get(40)->strSkillName, "first");
    // False is left for the case where there is no skill to add.
    EXPECT_FALSE(items.AddCustomSkill(nullptr));
}

TEST_F(BlockBodyTest, AnEndlessMapRecordCopiesIntoAFreshOne) {
    CWuLiangDataInfo from;
    from.m_nMaxMapID.SetData(9);
    from.AddBuff(7, 300);
    from.AddBuff(9, 301);
    CWuLiangDataInfo copy;
    // An entry that the source does not have: after InitData it must be gone, which tells a
    // replaced table from a merged one.
    copy.AddBuff(5, 100);
    copy.InitData(&from);
    EXPECT_EQ(copy.m_nMaxMapID.GetData(), 9);
    ASSERT_EQ(copy.m_mapBuff.Count(), 2) << "what the copy held before is gone";
    EXPECT_EQ(copy.m_mapBuff.Get(9), 301);
    // A null source leaves the copy as it was and does not clear it.
    copy.InitData(nullptr);
    EXPECT_EQ(copy.m_mapBuff.Count(), 2);
    from.AddBuff(7, 302);
    EXPECT_EQ(copy.m_mapBuff.Get(7), 300) << "a copy, not the same table";
}

TEST_F(BlockBodyTest, TheMasterSnapshotBuildsItsRecordsUnderTheirOwnKeys) {
    MasterDataInfo master("master", eDB_Master, nullptr);
    // Hides NPC 1 before the snapshot arrives. The snapshot does not list it, so the entry goes
    // and an NPC without an entry counts as shown.
    master.SetTaskNpc(1, false);
    SMasterDataInfo snapshot;
    S_StatusInfo status;
    status.nStatusID = 12;
    status.nActualTime = 60;
    status.lRealStartTime = 1700000000;
    // The wire key 99 differs on purpose from the status id 12: the record must be filed under its
    // own id.
    snapshot.dicMainRoleStatus.Add(99, status);
    S_MapMonsterInfo monsters;
    monsters.nMapID = 4;
    S_TaskMonster monster;
    monster.lOnlyID = 180001;
    monster.nMonsterDiff = 3;
    monsters.dicMonster.Add(180001, monster);
    snapshot.dicMapMonster.Add(4, monsters);
    snapshot.nAchLevel = 6;
    snapshot.m_pWuLiangData.m_nMaxMapID = 9;
    snapshot.m_pWuLiangData.m_mapBuff.Add(9, 300);
    snapshot.m_mapArenaShop.Add(2, 5);
    snapshot.lstDayGift = {1, 2};
    master.SetServerData(&snapshot);
    ASSERT_TRUE(master.m_dicMainRoleStatus.ContainsKey(12));
    EXPECT_EQ(master.m_dicMainRoleStatus.Get(12)->GetActualTime(), 60);
    EXPECT_EQ(master.m_dicMainRoleStatus.Get(12)->GetTime(), 1700000000);
    EXPECT_TRUE(master.IsTaskMonster(4, 180001));
    EXPECT_EQ(master.GetTaskMonsterInfo(4, 180001)->GetMonsterDiff(), 3);
    EXPECT_EQ(master.GetAchLevel(), 6);
    EXPECT_EQ(master.m_pWuLiangDataInfo.m_mapBuff.Get(9), 300);
    EXPECT_EQ(master.GetArenaBuyCount(2), 5);
    EXPECT_EQ(master.m_lstDayGift, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(master.IsShowTaskNpc(1));  // the table is the server's now

    // Without a snapshot nothing is reset, and the level stays 6.
    master.SetServerData(nullptr);
    EXPECT_EQ(master.GetAchLevel(), 6);
}

TEST_F(BlockBodyTest, UnlockingMakesARecordAndDoneMapsAreCounted) {
    WarOfFogDataInfo fog("waroffog", eDB_FogOfWar, nullptr);
    EXPECT_FALSE(fog.IsUnLock(8));
    fog.UnLock(8);
    // UnLock makes the missing record itself and gives it the map id 8, so no caller has to add
    // one first.
    EXPECT_TRUE(fog.IsUnLock(8));
    EXPECT_EQ(fog.GetMapInfoPair(8)->MapID(), 8);
    auto half = std::make_shared<CMapInfo>();
    half->m_nMaxCount = 4;
    half->m_nDoneCount = 2;
    fog.m_MapData.Add(9, half);
    // Map 9 is in the table but not unlocked, so it is not counted.
    EXPECT_EQ(fog.UnLockCount(), 1);
    EXPECT_EQ(fog.GetDoneCount(), 1);  // the unlocked map has no points: it counts as done
    // Resetting the points takes the done count from 2 back to 0.
    half->ClearResetMapPointInfo();
    EXPECT_EQ(half->DoneCount(), 0);
}

// The world map table as the game loads it, with rows of map id, fight-back
// code, reset flag and random-monster top level.
void LoadWorldMaps(const std::vector<std::array<std::string, 4>>& rows) {
    // Builds the whole CSV text in memory: three header lines, then one line per entry of rows.
    // The ASSERT macros return from this helper only, so a failed load does not stop the test that
    // called it.
    AllTableDefines::RegisteAllTables();
    auto* table = dynamic_cast<CWorldMapCfgTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_WorldMapCfg));
    ASSERT_NE(table, nullptr);
    constexpr int32_t kWidth = 56;
    std::string header[3];
    // The three header lines grow together, one column at a time, and declare every column as
    // string.
    for (int32_t column = 0; column < kWidth; ++column) {
        const char* comma = column ? "," : "";
        header[0] += comma + std::string("c") + std::to_string(column);
        header[1] += comma + std::string("C") + std::to_string(column);
        header[2] += comma + std::string("string");
    }
    std::string text = header[0] + "\n" + header[1] + "\n" + header[2] + "\n";
    for (const auto& row : rows) {
        // Each row gets all 56 columns. The four that matter are found by the table's own column
        // numbers and the others stay empty, but their commas are needed to hold the positions.
        for (int32_t column = 0; column < kWidth; ++column) {
            if (column) text += ',';
            if (column == CWorldMapCfgTable::eWor_MapId) text += row[0];
            if (column == CWorldMapCfgTable::eWor_FightBack) text += row[1];
            if (column == CWorldMapCfgTable::eWor_ResetMapPoint) text += row[2];
            if (column == CWorldMapCfgTable::eWor_RandMonsterMaxLevel) text += row[3];
        }
        text += '\n';
    }
    ASSERT_TRUE(table->Load(std::vector<uint8_t>(text.begin(), text.end()), TextEncoding::UTF8, "csv/Test"));
}

TEST_F(BlockBodyTest, TheTopMapAndDifficultyComeFromUnlockedExplorationMaps) {
    LoadWorldMaps(
        {{"3", "5", "False", "20"}, {"4", "5", "False", "30"}, {"7", "5", "True", "50"}, {"9", "0", "False", "90"}});
    WarOfFogDataInfo fog("waroffog", eDB_FogOfWar, nullptr);
    // With nothing unlocked there is no top map, hence 0, while the difficulty starts at 1.
    EXPECT_EQ(fog.GetTopMapID(), 0);
    EXPECT_EQ(fog.GetMaxDiffLevel(), 1);
    // All five maps start at 5 of 10, exactly half, and that is enough to count for the
    // difficulty. Map 11 has no row and must simply add nothing.
    for (int32_t id : {3, 4, 7, 9, 11}) {
        fog.UnLock(id);
        fog.GetMapInfoPair(id)->m_nMaxCount = 10;
        fog.GetMapInfoPair(id)->SetDoneCount(5);
    }
    // Only map 4 falls below half. Its share does not matter for the top map, where it still beats
    // 3 by the higher id. For the difficulty 3, 7 and 9 remain, with levels 20, 50 and 90, and the
    // greatest wins.
    fog.GetMapInfoPair(4)->SetDoneCount(4);
    // 7 resets its points, 9 is the main city, 11 has no row.
    EXPECT_EQ(fog.GetTopMapID(), 4);
    // Map 4 is explored below half; 7 and 9 count for the difficulty.
    EXPECT_EQ(fog.GetMaxDiffLevel(), 90);
}

}  // namespace
}  // namespace tolvane::test
