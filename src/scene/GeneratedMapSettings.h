#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane {

// The measured size of one decoration resource.
struct BoundInfo {
    int32_t ResID = -1;
    platform::Bounds Bound;
    float Size = 0.0f;  // the box's size along x
};

// One decoration group of a generated map's settings. MaxBorderResIndx
// counts positions in ResIDs; it names the largest entry of ResBoundInfos
// only when every id of the group is measured.
struct BorderRes {
    std::vector<int32_t> ResIDs;
    std::vector<BoundInfo> ResBoundInfos;
    float MaxSize = 0.0f;
    int32_t MaxBorderResIndx = 0;
};

// The settings record of one generated-map kind, kept in its settings asset
// and shared by the scene loader, both generators and the mesh builder.
struct AutoSceneCfgInfo {
    struct Int2 {
        int32_t x = 0;
        int32_t y = 0;
    };

    int32_t m_iWidth = 50;
    int32_t m_iBorderWidth = 4;
    float m_fSquareWidth = 4.0f;
    float m_fRandomFillPercent = 47.0f;  // kept for the editor; the cave fill does not apply it
    int32_t WalkableGridExpandWidth = 2;
    std::vector<int32_t> m_lstResIDs;
    std::vector<int32_t> GroundResIDs;
    std::vector<BorderRes> BorderGroupResIDs;
    std::vector<float> m_lstHeightCmp;
    bool Is2DDungeon = false;
    int32_t DungeonMapCfgIndex = 0;
    std::string DungeonMapWallResName;
    Int2 MapSize{10, 10};
    int32_t RoomCount = 10;
    float HallwaysRate = 0.125f;

    // Fills every border group's ResBoundInfos from the measured sizes
    // (DecorationResBounds), in ResIDs order, skipping ids not measured. The
    // largest size and its position in ResIDs are kept in MaxSize and
    // MaxBorderResIndx, which are not reset between calls.
    void SortBorderRes();
};

enum class BorderObjType : int32_t { BorderObjType_Wall = 0, BorderObjType_Ground = 1 };

// One decoration of a cave map: laid out by the mesh builder, saved with the
// map and planted by the scene.
struct MapGameObjeInfo {
    std::weak_ptr<platform::GameObject> parent;
    int32_t m_iResID = -1;
    int32_t m_iIndex = -1;
    float m_fScale = 1.0f;
    platform::Vector3 m_vPos;
    platform::Quaternion m_Rot;  // all zero at creation
    bool m_bPlanted = false;     // not saved
    BorderObjType m_GameObjType = BorderObjType::BorderObjType_Wall;
};

using MapGameObjeInfoList = std::vector<std::shared_ptr<MapGameObjeInfo>>;

}  // namespace tolvane
