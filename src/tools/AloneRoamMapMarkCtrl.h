#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

// Turns the pointer of a destination mark (its child "Plane02") towards the
// camera, level with the mark.
class AloneRoamMapMarkCtrl : public platform::Component {
public:
    void Awake();
    void Update();

    std::weak_ptr<platform::GameObject> _zhiZheng;
};

}  // namespace tolvane
