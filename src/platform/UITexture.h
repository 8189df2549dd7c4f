#pragma once

#include "platform/GameObject.h"

namespace tolvane::platform {

// A texture widget: a picture drawn over the screen with its own alpha. It
// shows while its object is active.
class UITexture : public Component {
public:
    float alpha = 1.0f;
};

}  // namespace tolvane::platform
