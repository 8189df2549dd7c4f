/*
 * Checks how the main role keeps its map records, stores its position on a map change and saves
 * explored fog. The fixture loads a small map table, and the tests call the role directly and read
 * the results from the role itself or its fog block. GameLogicManager serves as input: the last
 * flight, the adventure ID and the current map ID are written there before the role is called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "character/WarOfFogDataInfo.h"
#include "environment/FogOfWar3D.h"
#include "messages/TravelRequests.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "player/GameMainNet.h"
#include "settings/CommonXML.h"
#include "testsupport/game/MainRoleFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

class CMainRoleMapTest : public test::MainRoleFixture {
protected:
    // A first game stores no map change, as the end of the position test shows, so the flag has to
    // be off for the steps before it.
    void SetUp() override {
        MainRoleFixture::SetUp();
        Base().m_bFirstGame = false;
        // 3 is the first map of the world map, 4 a field map, 9 a fight map.
        LoadMaps({{4, false, false}, {3, false, true}, {9, true, false}});
    }
    WarOfFogDataInfo& Fog() { return *role->GetCharInfo().m_waroffoginfo; }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
    // Each call makes a new object, so comparing pointers tells two records of the same map apart.
    static std::shared_ptr<CMapInfo> Record(int32_t nMapID) {
        auto info = std::make_shared<CMapInfo>();
        info->m_ustMapID = static_cast<uint16_t>(nMapID);
        return info;
    }
};

TEST_F(CMainRoleMapTest, TheFirstRecordOfAnEmptyFogBlockIsTheFirstWorldMapUnlocked) {
    // Neither the ID 0 nor the null record is stored: the empty block receives map 3, the table
    // row with the last flag set.
    role->UpdateMapInfo(0, nullptr, false);
    ASSERT_EQ(role->GetMapInfoCount(), 1);
    EXPECT_EQ(role->GetMapInfoByIndex(0)->MapID(), 3);
    EXPECT_TRUE(Fog().IsUnLock(3));

    const auto first = Record(4);
    role->UpdateMapInfo(4, first, false);
    role->UpdateMapInfo(4, Record(4), false);
    EXPECT_EQ(role->GetMapInfoByID(4), first) << "without the replace flag the old record stays";
    const auto second = Record(4);
    role->UpdateMapInfo(4, second, true);
    EXPECT_EQ(role->GetMapInfoByID(4), second);
    EXPECT_EQ(role->GetMapInfoCount(), 2);
    EXPECT_EQ(role->GetMapInfoByIndex(2), nullptr);
    EXPECT_EQ(role->GetMapInfoByIndex(-1), nullptr);
}

TEST_F(CMainRoleMapTest, OnlyMapsTheTableKnowsAreUnlocked) {
    role->UnLockMap(77);
    EXPECT_EQ(role->GetMapInfoCount(), 0);
    role->UnLockMap(4);
    EXPECT_TRUE(Fog().IsUnLock(4));
}

TEST_F(CMainRoleMapTest, AFightMapStoresTheLastFlightInsteadOfThePosition) {
    role->ChangeMapIDAndPos(4, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_CurMapID), 4);
    EXPECT_EQ(Base().m_vecPos, (platform::Vector3{1.0f, 2.0f, 3.0f}));

    Hub().m_nLastFlyMapID = 3;
    Hub().m_vLastFlyPos = {7.0f, 8.0f, 9.0f};
    // The passed 1, 1, 1 is dropped. The current map stays 4, while LastMapID and the position
    // come from the last flight.
    role->ChangeMapIDAndPos(9, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_CurMapID), 4);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_LastMapID), 3);
    EXPECT_EQ(Base().m_vecPos, (platform::Vector3{7.0f, 8.0f, 9.0f}));

    Base().m_bFirstGame = true;
    role->ChangeMapIDAndPos(3, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_CurMapID), 4) << "a first game stores nothing";
}

TEST_F(CMainRoleMapTest, ExploredFogIsSavedOnlyForRecordedNonFightMaps) {
    struct Case {
        bool bClear;
        int32_t nMapID;
        bool bAdventure;
        bool bSaved;    // the record of map 4 holds the explored image
        bool bCleared;  // the fog texture is black again
    };
    const Case cases[] = {
        {true, 9, false, false, false},                                  // a fight map
        {true, 77, false, false, false},                                 // no table row
        {true, 4, true, false, false},                                   // inside an adventure map
        {false, 4, false, true, false},                                  // the quit save keeps the texture
        {true, 4, false, true, true},    {true, 3, false, false, true},  // no record: cleared all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMapID);
        // gtest has already run SetUp once and runs TearDown after the body, so beginning a row
        // with TearDown and then SetUp keeps the calls paired.
        TearDown();
        SetUp();
        // Maps 4 and 9 get records, so the row for 9 is turned away for being a fight map, not for
        // lacking a record. Map 3 is left without one for the last row.
        Fog().UnLock(4);
        Fog().UnLock(9);
        auto camera = platform::GameObject::Create("GameMainCamera");
        platform::SceneObjects::Add(camera);
        FogOfWar3D& war = camera->AddComponent<FogOfWar3D>();
        war.m_fogOfWarTexSize = 8;
        war.CreateWarFogRTT(8, 8, 1);
        war.m_warFogRTT->SetPixel(2, 3, platform::Color{0.0f, 0.0f, 0.0f, 0.0f});  // one texel explored
        Hub().m_nCurRandAdventureID = c.bAdventure ? 5 : 0;
        role->SetIsOpenAdventure(c.bAdventure);
        role->SaveExploredMapData(c.bClear, c.nMapID);

        const auto& bytes = Fog().GetMapInfoPair(4)->m_byte;
        EXPECT_EQ(bytes.has_value(), c.bSaved);
        EXPECT_EQ(war.IsMask(2, 3), !c.bCleared);
        if (c.bSaved) {
            // The saved image brings the explored texel back into a fresh fog.
            auto other = platform::GameObject::Create("OtherFog");
            FogOfWar3D& reload = other->AddComponent<FogOfWar3D>();
            reload.m_fogOfWarTexSize = 8;
            reload.CreateWarFogRTT(8, 8, 1);
            // Only the saved bytes link this fog to the first one. Texel (5, 5) was never
            // explored, so it shows that loading does not simply open the whole image.
            reload.CreateMask(8, 8, bytes);
            EXPECT_TRUE(reload.IsMask(2, 3));
            EXPECT_FALSE(reload.IsMask(5, 5));
        }
        platform::SceneObjects::Remove(camera.get());
    }
}

TEST_F(CMainRoleMapTest, TheMainCityIsEveryMapIdBelowTwo) {
    for (const int32_t nMapID : {1, 0, -3}) {
        Hub().m_nCurMapID = nMapID;
        EXPECT_TRUE(CMainRole::IsInMainCity()) << nMapID;
    }
    Hub().m_nCurMapID = 2;
    EXPECT_FALSE(CMainRole::IsInMainCity());
}

TEST_F(CMainRoleMapTest, LastPositionsAreStoredAndReported) {
    test::StartMessageQueue();
    role->SetPos(platform::Vector3{1.0f, 2.0f, 3.0f});
    role->SetLastPos();
    role->SetPos(platform::Vector3{4.0f, 5.0f, 6.0f});
    // This call sends a report too, but one that carries the last position: Z is 3 in both reports
    // although the role stands at 6 by now.
    role->SetLastExpPos();
    EXPECT_EQ(role->GetLastPos(), (platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(role->GetLastExpPos(), (platform::Vector3{4.0f, 5.0f, 6.0f}));
    const auto reports = Sent<Msg_C_S_ReqSynLastPos>();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports[0]->fPosZ, 3.0f);
    EXPECT_FLOAT_EQ(reports[1]->fPosZ, 3.0f) << "the last position, not the last explore position";
}

TEST_F(CMainRoleMapTest, TheViewDistanceIncludesItsEdge) {
    CommonXML::Instance().m_fViewDistance = 5.0f;
    // Height is ignored: from (1, 1) to (4, 5) the offsets are 3 and 4, so the distance is exactly
    // 5 and inside, despite the Y of 50. With 5.01 it is about 5.008 and outside.
    role->SetPos(platform::Vector3{1.0f, 50.0f, 1.0f});
    EXPECT_TRUE(role->IsInDistance(4.0f, 5.0f));
    EXPECT_FALSE(role->IsInDistance(4.0f, 5.01f));
}

}  // namespace
}  // namespace tolvane
