#pragma once

#include "platform/UIEventSystem.h"

namespace tolvane {

// Keeps a label or a sprite showing the main role: a label shows the role's
// name, or the hero-table name of its main hero when the role has no name
// yet; a sprite (on an object without a label) shows the main hero's small
// icon. It works every frame while its object is active and the role exists.
class MainRoleCtrl : public platform::UIEventListener {
public:
    void OnFrame(float deltaTime) override;
};

}  // namespace tolvane
