#pragma once

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The toolkit's spring mover of a scroll panel: while enabled it pulls the
// panel towards `target`. The stand-in keeps the target and the switch; it
// does not move the panel between frames.
class SpringPanel : public CloneableComponent<SpringPanel> {
public:
    bool enabled = false;
    Vector3 target;
    float strength = 10.0f;
};

}  // namespace tolvane::platform
