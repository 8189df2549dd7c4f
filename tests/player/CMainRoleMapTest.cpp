#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "character/WarOfFogDataInfo.h"
#include "player/GameMainNet.h"
#include "settings/CommonXML.h"
#include "testsupport/game/MainRoleFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

class CMainRoleMapTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        Base().m_bFirstGame = false;
        // 3 is the first map of the world map, 4 a field map, 9 a fight map.
        LoadMaps({{4, false, false}, {3, false, true}, {9, true, false}});
    }
    WarOfFogDataInfo& Fog() { return *role->GetCharInfo().m_waroffoginfo; }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
    static std::shared_ptr<CMapInfo> Record(int32_t nMapID) {
        auto info = std::make_shared<CMapInfo>();
        info->m_ustMapID = static_cast<uint16_t>(nMapID);
        return info;
    }
};

TEST_F(CMainRoleMapTest, TheFirstRecordOfAnEmptyFogBlockIsTheFirstWorldMapUnlocked) {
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
        int32_t nSaves;
        int32_t nClears;
    };
    Fog().UnLock(4);
    Fog().UnLock(9);
    const Case cases[] = {
        {true, 9, false, 0, 0},                           // a fight map
        {true, 77, false, 0, 0},                          // no table row
        {true, 4, true, 0, 0},                            // inside an adventure map
        {false, 4, false, 1, 0},                          // the quit save keeps the texture
        {true, 4, false, 1, 1},  {true, 3, false, 0, 1},  // no record: cleared all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMapID);
        TearDown();
        SetUp();
        Fog().UnLock(4);
        Fog().UnLock(9);
        Hub().m_nCurRandAdventureID = c.bAdventure ? 5 : 0;
        role->SetIsOpenAdventure(c.bAdventure);
        role->SaveExploredMapData(c.bClear, c.nMapID);
        EXPECT_EQ(role->ExploredSaves(), c.nSaves);
        EXPECT_EQ(role->ExploredClears(), c.nClears);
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
    role->SetPos(platform::Vector3{1.0f, 2.0f, 3.0f});
    role->SetLastPos();
    role->SetPos(platform::Vector3{4.0f, 5.0f, 6.0f});
    role->SetLastExpPos();
    EXPECT_EQ(role->GetLastPos(), (platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(role->GetLastExpPos(), (platform::Vector3{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(GameMainNet::GetInstance().m_nSynCharLastPos, 2);
}

TEST_F(CMainRoleMapTest, TheViewDistanceIncludesItsEdge) {
    CommonXML::Instance().m_fViewDistance = 5.0f;
    role->SetPos(platform::Vector3{1.0f, 50.0f, 1.0f});
    EXPECT_TRUE(role->IsInDistance(4.0f, 5.0f));
    EXPECT_FALSE(role->IsInDistance(4.0f, 5.01f));
}

}  // namespace
}  // namespace tolvane
