#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane {

// One piece of a generated map's border as the minimap draws it: a dot at
// its start. The end and the turn are carried for the border's other users.
struct SBianLine {
    platform::Vector3 vecStartPos;
    platform::Vector3 vecEndPos;
    platform::Quaternion m_Rot;
};

}  // namespace tolvane
