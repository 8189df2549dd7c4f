/*
 * Feeds JSON literals to the world records and checks the fields that come out, and for the scene
 * point also the text that goes back. Keys are short codes and numbers arrive as quoted strings,
 * apart from the flat 8DE list. The decoding tests run a literal through Decoded and compare
 * fields; RoundTrip and Written cover the way out. Null list entries are dropped, and a key absent
 * from a scene point's text still overwrites its field.
 */
#include "messages/WorldRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/catalogue/RecordCases.h"
#include "testsupport/catalogue/RecordTestSupport.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::RoundTrip;
using test::Written;

using test::PairsOf;

TEST(WorldRecords, ExperienceEventsDecodeInOrderWithTheirRewards) {
    const auto front = Decoded<S_HeroFrontExpEvent>(
        R"({"1HD":"4294967297","2OR":"1","3FT":[)"
        R"({"1ED":"11","2SE":"1700000000000","3HE":"3","4MD":"501","5DP":"40","6RM":[{"1ID":"9","2IT":"2","3QY":"1"},null],)"
        R"("7NE":"2.5","8WE":"1","9IX":"0"},)"
        R"(null,{"1ED":"12","3HE":"5","9IX":"1"},{"1ED":"13","6RM":[{"1ID":"8"},{"1ID":"7"}],"9IX":"2"}]})");
    // The id is 2^32 + 1, so a 32-bit step in the decoding would turn it into 1 and fail here.
    EXPECT_EQ(front.lHeroOnlyID, 4294967297LL);
    EXPECT_TRUE(front.bOver);
    ASSERT_EQ(front.lstFrontEvent.size(), 3u);  // the null event is skipped
    // With the null gone the later events move up: event 12 is at index 1 and event 13 at index 2.
    const S_HeroExperience& first = front.lstFrontEvent[0];
    EXPECT_EQ(first.nEventID, 11);
    EXPECT_EQ(first.lStartTime, 1700000000000LL);
    EXPECT_EQ(first.eHeroEventType, eHeroEvent_EnumType::eEnumType_ShaGuai);
    EXPECT_EQ(first.nMonsterID, 501);
    EXPECT_EQ(first.nDecHP, 40);
    // The reward list drops its null entry too, which leaves the one reward with id 9.
    ASSERT_EQ(first.lstRewardItem.size(), 1u);
    EXPECT_EQ(first.lstRewardItem[0].m_nItemID, 9);
    EXPECT_EQ(first.lstRewardItem[0].m_nItemCount, 2);
    EXPECT_EQ(first.lstRewardItem[0].m_nQuality, 1);
    EXPECT_FLOAT_EQ(first.fNeedTime, 2.5f);
    EXPECT_TRUE(first.bWinBattle);
    EXPECT_EQ(front.lstFrontEvent[1].eHeroEventType, eHeroEvent_EnumType::eEnumType_Start);
    EXPECT_TRUE(front.lstFrontEvent[1].lstRewardItem.empty());
    EXPECT_EQ(front.lstFrontEvent[2].nIndex, 2);
    ASSERT_EQ(front.lstFrontEvent[2].lstRewardItem.size(), 2u);
    EXPECT_EQ(front.lstFrontEvent[2].lstRewardItem[1].m_nItemID, 7);

    // A copy owns its rewards.
    S_HeroExperience copy;
    copy.InitData(front.lstFrontEvent[2]);
    copy.lstRewardItem[0].m_nItemID = 99;
    EXPECT_EQ(front.lstFrontEvent[2].lstRewardItem[0].m_nItemID, 8);
    EXPECT_EQ(copy.nEventID, 13);
}

TEST(WorldRecords, TaskAndMapDecode) {
    const auto task = Decoded<S_TaskInfo>(R"({"1TE":"2","2TD":"3005"})");
    EXPECT_EQ(task.nTaskType, 2);
    EXPECT_EQ(task.nTaskID, 3005);

    // 8DE is one flat list taken two at a time as key and flag: (3,1), (4,0), (6,2).
    const auto map = Decoded<S_MapInfo>(
        R"({"1MD":"12","2UK":"1","3DT":"5","4MT":"9","5XX":"1","6DE":"1","7DE":"0","8DE":[3,1,4,0,6,2,7],"9MY":"-8"})");
    EXPECT_EQ(map.ustMapID, 12);
    EXPECT_TRUE(map.bUnLock);
    EXPECT_EQ(map.nDoneCount, 5);
    EXPECT_EQ(map.nMaxCount, 9);
    EXPECT_TRUE(map.bDoneFirstFullExplore);
    EXPECT_FALSE(map.bDoneFullExplore);
    // Any non-zero flag is done; the trailing single 7 is ignored.
    EXPECT_EQ(PairsOf(map.dicDone), (std::vector<std::pair<int32_t, bool>>{{3, true}, {4, false}, {6, true}}));
    EXPECT_EQ(map.lMapKey, -8);
    // Key 3 comes twice, first with 0 and then with 5. It stays a single entry and the later flag
    // decides.
    EXPECT_EQ(PairsOf(Decoded<S_MapInfo>(R"({"8DE":[3,0,3,5]})").dicDone),
              (std::vector<std::pair<int32_t, bool>>{{3, true}}));
    EXPECT_EQ(Decoded<S_MapInfo>("{}").dicDone.Count(), 0);
}

TEST(WorldRecords, SceneItemPointTakesEveryFieldFromTheWire) {
    const S_SceneItemPoint fresh;
    EXPECT_EQ(fresh.m_itype, eMatchType_Max);
    EXPECT_EQ(fresh.m_nCnt, 1);

    // Three of the nine keys are present. The others do not keep the constructor's values: m_nCnt
    // goes from 1 to 0.
    const auto point = Decoded<S_SceneItemPoint>(R"({"1PX":"12.5","4TX":"301","7ID":"2001"})");
    EXPECT_EQ(point.m_itype, eMatchType_None);  // not the constructor's 24
    EXPECT_EQ(point.m_nCnt, 0);
    EXPECT_FLOAT_EQ(point.m_fPosX, 12.5f);
    EXPECT_EQ(point.m_iTileIndex, 301);
    EXPECT_EQ(point.m_iID, 2001);

    const auto full = Decoded<S_SceneItemPoint>(
        R"({"1PX":"-3.25","2PY":"0.5","3PZ":"100","4TX":"7","5TE":"10","6SE":"1","7ID":"8","8CT":"3","9RE":"90"})");
    EXPECT_EQ(full.m_itype, eMatchType_BOSS);
    EXPECT_EQ(full.m_iState, e_Removed);
    EXPECT_EQ(full.m_iRotate, 90);
}

TEST(WorldRecords, SceneItemPointRoundTripsAndIsFilledFromTheMap) {
    // The comparison is on the text itself, so the float format is fixed as well: ten million must
    // come out again as 1E+07, and 0.1 without extra digits.
    for (const std::string text : {
             R"({"1PX":"-3.25","2PY":"0.5","3PZ":"100","4TX":"7","5TE":"10","6SE":"1","7ID":"8","8CT":"3","9RE":"90"})",
             R"({"1PX":"1E+07","2PY":"0.1","3PZ":"0","4TX":"-1","5TE":"0","6SE":"0","7ID":"0","8CT":"0","9RE":"0"})",
         }) {
        EXPECT_EQ(RoundTrip<S_SceneItemPoint>(text), text);
    }

    struct MapPoint {
        float m_fPosX = 1.5f, m_fPosY = 2, m_fPosZ = -0.75f;
        int32_t m_iTileIndex = 44;
        int32_t m_itype = eMatchType_TreasureBox;
        int32_t m_iState = e_Avaliable;
        int32_t m_iID = 5, m_nCnt = 2, m_iRotate = 180;
        int64_t m_lOnlyID = 77;  // not carried
    } local;
    S_SceneItemPoint sent;
    sent.InitLocalData(&local);
    // Enum members go out as their numbers, and a whole float such as 2 is written without a
    // decimal point.
    EXPECT_EQ(
        Written(sent),
        R"({"1PX":"1.5","2PY":"2","3PZ":"-0.75","4TX":"44","5TE":"9","6SE":"0","7ID":"5","8CT":"2","9RE":"180"})");
    S_SceneItemPoint none;
    // The cast gives the null pointer a type. A null source leaves the constructor's values in
    // place.
    none.InitLocalData(static_cast<const MapPoint*>(nullptr));
    EXPECT_EQ(none.m_itype, eMatchType_Max);
}

}  // namespace
}  // namespace tolvane
