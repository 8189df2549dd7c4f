#pragma once

#include <memory>

#include "creatures/ObjectState.h"

namespace tolvane {

// A state in which the creature does nothing of its own, so that something
// outside the machine can drive it. It answers Null as its own number while
// aiming at Manual, so every processing step replaces it by a fresh one
// until a command moves the creature on.
class ManualState : public ObjectState {
public:
    ManualState() = default;
    explicit ManualState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Manual; }
};

}  // namespace tolvane
