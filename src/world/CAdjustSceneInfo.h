#pragma once

#include "platform/Vector3.h"

namespace tolvane {

// The size and lower corner of the current scene's terrain, which the
// minimap places its points with.
struct CAdjustSceneInfo {
    platform::Vector3 m_vecSceneSize;
    platform::Vector3 m_vecSceneMin;
};

}  // namespace tolvane
