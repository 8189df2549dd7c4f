#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

// The launch's loading screen under the start scene, every part of it
// active so that the launch chain finds each once by its name:
// "LoadingScreen" (its skin), and beneath it the start logo "GameLogo",
// the loading picture "Texture_LoadLogo", the launcher picture
// "Texture_Launcher", the loading bar "Slider_Logo" (empty until a stage
// draws it) and the connection warning "NetConnect".
std::shared_ptr<platform::GameObject> MakeLoadingScreen(platform::GameObject& startScene);

}  // namespace tolvane
