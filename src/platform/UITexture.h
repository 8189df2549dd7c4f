#pragma once

#include <memory>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Texture2D.h"

namespace tolvane::platform {

// A texture widget: a picture drawn over the screen with its own alpha and
// tint. It shows while its object is active.
class UITexture : public CloneableComponent<UITexture> {
public:
    float alpha = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Texture2D> mainTexture;
};

}  // namespace tolvane::platform
