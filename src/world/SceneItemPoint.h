#pragma once

#include <cstdint>
#include <memory>

#include "core/DictionaryView.h"
#include "messages/WorldRecords.h"
#include "messages/eMapPoint_MatchType.h"
#include "platform/Vector3.h"

namespace tolvane {

// One live map point of the current map: where it is, what stands on it and
// whether it is still there.
struct SceneItemPoint {
    platform::Vector3 m_vTileCenter;
    int32_t m_iTileIndex = 0;
    eMapPoint_MatchType m_type = eMatchType_Max;
    eSceneItemPointState m_state = e_Avaliable;
    int32_t m_iID = 0;
    int32_t m_nCnt = 1;
    int32_t m_iRotate = 0;
    // The unique id of the creature spawned on the point; 0 while none.
    uint64_t m_uOnlyID = 0;

    // The point's fields from the server's record; the unique id stays.
    void SetServerData(const S_SceneItemPoint& data) {
        m_vTileCenter = {data.m_fPosX, data.m_fPosY, data.m_fPosZ};
        m_iTileIndex = data.m_iTileIndex;
        m_type = data.m_itype;
        m_state = data.m_iState;
        m_iID = data.m_iID;
        m_nCnt = data.m_nCnt;
        m_iRotate = data.m_iRotate;
    }
    // The same fields from another point; the unique id stays.
    void SetLocalData(const SceneItemPoint& other) {
        m_vTileCenter = other.m_vTileCenter;
        m_iTileIndex = other.m_iTileIndex;
        m_type = other.m_type;
        m_state = other.m_state;
        m_iID = other.m_iID;
        m_nCnt = other.m_nCnt;
        m_iRotate = other.m_iRotate;
    }
};

// The map points of one map by tile (or point) id; the live world and the saved record
// of a generated map share one table.
using SceneItemPointTable = DictionaryView<int32_t, std::shared_ptr<SceneItemPoint>>;

}  // namespace tolvane
