#pragma once

#include "platform/Behaviour.h"

namespace tolvane::platform {

// The engine's screen-overlay image effect on a camera: a picture blended
// over the whole view while the behaviour is enabled.
class ScreenOverlay : public Behaviour {};

}  // namespace tolvane::platform
