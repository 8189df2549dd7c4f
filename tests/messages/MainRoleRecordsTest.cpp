/*
 * Checks how status, monster and buff records move between JSON text with short keys, their own
 * fields, and local objects with differently named members. Decoded parses text into a record, and
 * KeysOf and PairsOf list a dictionary as a vector, so order is compared along with content.
 * InitData copies from another record and InitLocalData from a local object. In these copies the
 * monster dictionary of S_MapMonsterInfo is merged, while the buff dictionary of S_WuLiangDataInfo
 * is replaced.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "messages/MainRoleRecords.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::KeysOf;
using test::PairsOf;
using test::RoundTrip;
using test::RunRoundTrips;

// The expected text is not a copy of the input: keys come out in numbered order whatever order
// they arrived in, missing numbers are written as "0" and a missing array as null. In the monster
// case the null entry vanishes while 7 stays ahead of 5; in the odd case 3 and 17 form a pair and
// the lone 5 is lost.
TEST(MainRoleRecords, FixturesDecodeAndWriteBack) {
    RunRoundTrips({
        {"S_StatusInfo", &RoundTrip<S_StatusInfo>, R"({"3RE":"1700000000123","1SD":"501","2AE":"3600"})",
         R"({"1SD":"501","2AE":"3600","3RE":"1700000000123"})"},
        {"S_ZuiJiuDataInfo", &RoundTrip<S_ZuiJiuDataInfo>, R"({"1LL":"3","2EP":"40","3VE":"7","4BD":"9001"})",
         R"({"1LL":"3","2EP":"40","3VE":"7","4BD":"9001"})"},
        {"S_TaskMonster", &RoundTrip<S_TaskMonster>,
         R"({"1OD":"88000000001","2PX":"12.5","3PY":"-3.25","4MF":"2","5SD":"14"})",
         R"({"1OD":"88000000001","2PX":"12.5","3PY":"-3.25","4MF":"2","5SD":"14"})"},
        {"S_MapMonsterInfo", &RoundTrip<S_MapMonsterInfo>,
         R"({"1MD":"1201","2MR":[{"1OD":"7","2PX":"1"},null,{"1OD":"5","4MF":"3"}]})",
         R"({"1MD":"1201","2MR":[{"1OD":"7","2PX":"1","3PY":"0","4MF":"0","5SD":"0"},)"
         R"({"1OD":"5","2PX":"0","3PY":"0","4MF":"3","5SD":"0"}]})"},
        {"S_MapMonsterInfo without 2MR", &RoundTrip<S_MapMonsterInfo>, R"({"1MD":"4"})", R"({"1MD":"4","2MR":null})"},
        {"S_WuLiangDataInfo", &RoundTrip<S_WuLiangDataInfo>, R"({"1MD":"30","2BF":[3,17,5,21]})",
         R"({"1MD":"30","2BF":[3,17,5,21]})"},
        {"S_WuLiangDataInfo odd pairs", &RoundTrip<S_WuLiangDataInfo>, R"({"1MD":"30","2BF":[3,17,5]})",
         R"({"1MD":"30","2BF":[3,17]})"},
        {"S_WuLiangDataInfo empty", &RoundTrip<S_WuLiangDataInfo>, R"({})", R"({"1MD":"0","2BF":null})"},
    });
}

TEST(MainRoleRecords, MonstersAreKeptByIdInWireOrder) {
    const auto info = Decoded<S_MapMonsterInfo>(R"({"1MD":"1201","2MR":[{"1OD":"7","2PX":"1.5"},{"1OD":"5"}]})");
    EXPECT_EQ(info.nMapID, 1201);
    // The order is part of this check: 7 was sent before 5, so a dictionary sorted by key would
    // give {5, 7} and fail.
    EXPECT_EQ(KeysOf(info.dicMonster), (std::vector<int64_t>{7, 5}));
    EXPECT_FLOAT_EQ(info.dicMonster.Get(7).fPosX, 1.5f);

    const auto twice = Decoded<S_MapMonsterInfo>(R"({"2MR":[{"1OD":"7","4MF":"1"},{"1OD":"7","4MF":"2"}]})");
    EXPECT_EQ(twice.dicMonster.Get(7).nMonsterDiff, 2) << "a repeated id: the later entry stands";

    const auto wu = Decoded<S_WuLiangDataInfo>(R"({"1MD":"30","2BF":[3,17,5,21]})");
    EXPECT_EQ(PairsOf(wu.m_mapBuff), (std::vector<std::pair<int32_t, int32_t>>{{3, 17}, {5, 21}}));
}

TEST(MainRoleRecords, ClearAndCopies) {
    S_WuLiangDataInfo wu;
    // Clear has to work on a record that was never filled as well as on one holding data, so it
    // runs in both states.
    wu.Clear();
    EXPECT_EQ(wu.m_nMaxMapID, 0);
    EXPECT_EQ(wu.m_mapBuff.Count(), 0);
    wu.m_nMaxMapID = 9;
    wu.m_mapBuff.Add(1, 2);
    wu.Clear();
    EXPECT_EQ(wu.m_nMaxMapID, 0);
    EXPECT_EQ(wu.m_mapBuff.Count(), 0);

    // A source without buffs leaves an empty dictionary.
    S_WuLiangDataInfo target;
    target.m_mapBuff.Add(4, 4);
    target.InitData(S_WuLiangDataInfo{});
    EXPECT_EQ(target.m_mapBuff.Count(), 0);

    // Monsters are added to what the record holds; nothing for no source.
    S_MapMonsterInfo held;
    held.dicMonster.Add(1, S_TaskMonster{});
    held.dicMonster.Find(1)->lOnlyID = 1;
    const auto source = Decoded<S_MapMonsterInfo>(R"({"1MD":"8","2MR":[{"1OD":"2","4MF":"6"}]})");
    // The plain field is overwritten while the dictionary is merged: the map id becomes 8, id 1
    // survives and id 2 is appended after it.
    held.InitData(source);
    EXPECT_EQ(held.nMapID, 8);
    EXPECT_EQ(KeysOf(held.dicMonster), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(held.dicMonster.Get(2).nMonsterDiff, 6);
    held.InitData(static_cast<const S_MapMonsterInfo*>(nullptr));
    EXPECT_EQ(held.nMapID, 8);
}

// Stand-ins for the character data's local records.
struct LocalStatus {
    // The getters answer -1 when asked for the shown value, so a record filled with show set to
    // true would fail the comparisons.
    int32_t GetStatusID(bool show) const { return show ? -1 : 501; }
    int32_t GetActualTime(bool show) const { return show ? -1 : 60; }
    int64_t GetTime(bool show) const { return show ? -1 : 1700000000; }
};
// Filled by position further down, so member order matters: {9, 1.5f, 2.5f, 4, 2} puts 4 in the
// station and 2 in diff.
struct LocalMonster {
    int64_t m_lOnlyID = 0;
    float m_fPosX = 0, m_fPosY = 0;
    int32_t m_nStationID = 0;
    int32_t diff = 0;
    int32_t GetMonsterDiff(bool show) const { return show ? -1 : diff; }
};
struct LocalMapMonsters {
    int32_t nMapID = 0;
    std::map<int64_t, std::shared_ptr<LocalMonster>> dicMonster;
};
struct LocalWuLiang {
    int32_t GetMaxMapID(bool show) const { return show ? -1 : 12; }
    std::optional<DictionaryView<int32_t, int32_t>> m_mapBuff;
};

TEST(MainRoleRecords, LocalTwinsFillTheRecords) {
    S_StatusInfo status;
    const LocalStatus local;
    status.InitLocalData(&local);
    EXPECT_EQ(status.nStatusID, 501) << "stored values, not shown ones";
    EXPECT_EQ(status.lRealStartTime, 1700000000);
    // A null source leaves the values of the first call in place, which is why the actual time is
    // still 60.
    status.InitLocalData(static_cast<const LocalStatus*>(nullptr));
    EXPECT_EQ(status.nActualTime, 60);

    LocalMapMonsters map;
    map.nMapID = 3;
    map.dicMonster[9] = std::make_shared<LocalMonster>(LocalMonster{9, 1.5f, 2.5f, 4, 2});
    map.dicMonster[10] = nullptr;  // an absent entry gives a monster of zeros
    S_MapMonsterInfo info;
    info.InitLocalData(&map);
    EXPECT_EQ(info.nMapID, 3);
    // The absent entry is filed under 0, the id of the zeroed monster, and not under its map key
    // 10.
    EXPECT_EQ(KeysOf(info.dicMonster), (std::vector<int64_t>{9, 0}));
    EXPECT_EQ(info.dicMonster.Get(9).nMonsterDiff, 2);
    EXPECT_FLOAT_EQ(info.dicMonster.Get(9).fPosY, 2.5f);

    LocalWuLiang wuLocal;
    S_WuLiangDataInfo wu;
    // Seeded so that a count of 0 proves the old pair was removed, not merely that nothing was
    // added.
    wu.m_mapBuff.Add(1, 1);
    wu.InitLocalData(&wuLocal);
    EXPECT_EQ(wu.m_nMaxMapID, 12);
    EXPECT_EQ(wu.m_mapBuff.Count(), 0) << "absent local buffs leave it empty";
    wuLocal.m_mapBuff.emplace().Add(6, 60);
    wu.InitLocalData(&wuLocal);
    EXPECT_EQ(PairsOf(wu.m_mapBuff), (std::vector<std::pair<int32_t, int32_t>>{{6, 60}}));
}

}  // namespace
}  // namespace tolvane
