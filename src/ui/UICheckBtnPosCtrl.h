#pragma once

#include "platform/Behaviour.h"
#include "platform/Vector3.h"

namespace tolvane {

// Shifts its object once by m_vecPos, as soon as the platform has reported
// the position of its check button (the common logic's check switch).
class UICheckBtnPosCtrl : public platform::Behaviour {
public:
    platform::Vector3 m_vecPos;
    bool m_bIsCheck = false;
    void Update() override;
};

}  // namespace tolvane
