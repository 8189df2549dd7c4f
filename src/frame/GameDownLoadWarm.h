#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/UIEventSystem.h"

namespace tolvane {

// The warning panel a launch shows when a file failed on the file server's
// both addresses: "GameDownLoadWarm", a root of the scene with its panel
// hidden (alpha 0) until the launcher shows it, its label "Label_Desc",
// which names the failed file while the panel shows, and its button
// "Button_Retry", which fetches the failed file again with the step that
// waits for it (the pair the launcher stored) and hides the panel.
std::shared_ptr<platform::GameObject> MakeGameDownLoadWarm();

// The panel is shown: the launch waits for the player's choice.
bool GameDownLoadWarmShown();

// Names the failed file on the panel while it shows.
class DownLoadWarmDesc : public platform::Behaviour {
public:
    void Update() override;
};

// The retry button's click.
class DownLoadWarmRetry : public platform::UIEventListener {
public:
    void OnClick() override;
};

}  // namespace tolvane
