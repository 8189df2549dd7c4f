#pragma once

#include <cstdint>

#include "creatures/CBiology.h"

namespace tolvane {

// An object of a scripted scene animation (a prop the scene moves and
// animates). So far the kind it was made with.
class CSceneItem : public CBiology {
public:
    CSceneItem(uint64_t uId, int32_t nType) : CBiology(uId), m_nType(nType) {
        m_classId = tEntity_Class_SceneItem;
        m_childId = tEntity_Class_SceneItem;
    }

    int32_t m_nType = 0;
};

}  // namespace tolvane
