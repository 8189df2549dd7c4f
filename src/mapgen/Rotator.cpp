#include "mapgen/Rotator.h"

#include "platform/Quaternion.h"
#include "platform/Time.h"

namespace tolvane {

void Rotator::Start() {
    if (hasGameObject()) m_Transform = &gameObject().transform();
}

void Rotator::Update() {
    if (m_Transform == nullptr) return;
    const float angle = rotateSpeed * platform::Time::GetInstance().deltaTime;
    // About the object's own up axis: the turn is applied inside its rotation.
    m_Transform->rotation = m_Transform->rotation * platform::Quaternion::Euler(0.0f, angle, 0.0f);
}

}  // namespace tolvane
