/*
 * Checks how a map marker turns a world position into picture coordinates from -1024 to 1024, and
 * what clearing BigMapData resets. UpdatePos reads the scene rectangle from GameLogicManager, so a
 * test sets that shared state first or leaves it unusable on purpose.
 */
#include <gtest/gtest.h>

#include <memory>

#include "features/exploration/BigMapData.h"
#include "features/exploration/CMapPointElement.h"
#include "testsupport/game/GameWorldFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

class MapPointElementTest : public test::GameWorldFixture {
protected:
    // A scene of 200 by 100 world units whose lower corner is (-50, 0, 20).
    static void SceneRect() {
        auto& rect = *GameLogicManager::GetInstance().m_curAdjustSceneInfo;
        // The marker's second coordinate runs along z, so the 20 and the 100 below count for it,
        // while the height of 10 plays no part.
        rect.m_vecSceneMin = {-50.0f, 0.0f, 20.0f};
        rect.m_vecSceneSize = {200.0f, 10.0f, 100.0f};
    }
    static CMapPointElement Element() { return {7, eMatchType_Monster, "7", false, 7, eNpcTips_None}; }
};

TEST_F(MapPointElementTest, WorldPositionsMapOntoThePictureAndStopAtItsEdges) {
    SceneRect();
    struct Case {
        float fX, fY;
        float fMapX, fMapY;
    };
    // Each axis is (value - min) / size * 2048 - 1024, then limited. For x = 0 that is 50 / 200 =
    // 0.25, giving 512 - 1024 = -512.
    const Case cases[] = {
        {50.0f, 70.0f, 0.0f, 0.0f},           // the centre
        {-50.0f, 20.0f, -1024.0f, -1024.0f},  // the lower corner
        {-90.0f, 70.0f, -1024.0f, 0.0f},      // left of the rectangle
        {400.0f, 500.0f, 1024.0f, 1024.0f},   // beyond the far corner
        {0.0f, 45.0f, -512.0f, -512.0f},
    };
    for (const Case& c : cases) {
        CMapPointElement element = Element();
        element.UpdatePos(c.fX, c.fY);
        EXPECT_FLOAT_EQ(element.m_fX, c.fMapX) << c.fX;
        EXPECT_FLOAT_EQ(element.m_fY, c.fMapY) << c.fY;
    }
}

TEST_F(MapPointElementTest, WithoutAUsableSceneRectangleTheMarkerStays) {
    CMapPointElement element = Element();
    element.m_fX = 5.0f;
    element.m_fY = 6.0f;
    element.UpdatePos(50.0f, 70.0f);  // size 0
    EXPECT_FLOAT_EQ(element.m_fX, 5.0f);
    // A missing rectangle must be handled like one of size 0: both leave the marker's old
    // position.
    GameLogicManager::GetInstance().m_curAdjustSceneInfo.reset();
    element.UpdatePos(50.0f, 70.0f);
    EXPECT_FLOAT_EQ(element.m_fY, 6.0f);
}

TEST_F(MapPointElementTest, ClearingTheSelectionForgetsTheLineUpsMapAndTheLevelChoice) {
    BigMapData& data = BigMapData::GetInstance();
    data.m_nCurSelWorldMapID = 12;
    data.m_nCurSelMapID = 30;
    data.m_eCurShowType = eTestFieldType_HardTypeScope::eHardType_DiYu;
    data.ClearData();
    // The cleared values differ: -1 for the world map, 0 for the map.
    EXPECT_EQ(data.CurSelWorldMapID(), -1);
    EXPECT_EQ(data.CurSelMapID(), 0);
    EXPECT_EQ(data.CurShowType(), eTestFieldType_HardTypeScope::eHardType_PuTong);
}

}  // namespace
}  // namespace tolvane
