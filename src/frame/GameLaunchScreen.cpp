/*
 * Builds the loading screen as a small tree of game objects under the start scene. Part makes a
 * named, placed child, Picture adds a texture to one, and MakeLoadingScreen wires the results
 * together. The skin on the root keeps the three pictures; the bar and the warning are not stored
 * there, so their names are the way to reach them.
 */
#include "frame/GameLaunchScreen.h"

#include <string>

#include "frame/Skin.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"

namespace tolvane {

namespace {

std::shared_ptr<platform::GameObject> Part(platform::GameObject& parent, const std::string& name,
                                           platform::Vector3 position) {
    auto part = platform::GameObject::Create(name);
    part->transform().SetParent(&parent.transform());
    part->transform().position = position;
    return part;
}

// A picture of the loading screen, drawn at its texture's size.
std::shared_ptr<platform::GameObject> Picture(platform::GameObject& parent, const std::string& name,
                                              platform::Vector3 position) {
    auto picture = Part(parent, name, position);
    picture->AddComponent<platform::UITexture>();
    return picture;
}

}  // namespace

std::shared_ptr<platform::GameObject> MakeLoadingScreen(platform::GameObject& startScene) {
    auto screen = Part(startScene, "LoadingScreen", {0.0f, 0.0f, 0.0f});
    LoadingSkin& skin = screen->AddComponent<LoadingSkin>();
    skin.LoadingPreBGGO = Picture(*screen, "Texture_Launcher", {0.0f, 0.0f, 0.0f});
    skin.LoadingBGGO = Picture(*screen, "Texture_LoadLogo", {0.0f, 0.0f, 0.0f});
    skin.LogoGo = Picture(*screen, "GameLogo", {0.0f, 160.0f, 0.0f});
    // The bar along the bottom of the screen: its fill grows with the value.
    const platform::Vector3 vBar{0.0f, -300.0f, 0.0f};
    auto bar = Part(*screen, "Slider_Logo", vBar);
    auto& back = bar->AddComponent<platform::UISprite>();
    back.spriteName = "loading_bar_bg";
    back.width = 1000;
    back.height = 24;
    // The fill gets the same vBar as its parent because position is not an offset from the parent.
    // Equal sizes let a full bar cover the background exactly, and depth 1 draws it on top.
    auto fill = Part(*bar, "Sprite_Foreground", vBar);
    auto& front = fill->AddComponent<platform::UISprite>();
    front.spriteName = "loading_bar_fill";
    front.width = 1000;
    front.height = 24;
    front.depth = 1;
    bar->AddComponent<platform::UISlider>().foregroundWidget = &front;
    // The warning over the bar while the login answer is awaited.
    auto warning = Part(*screen, "NetConnect", {0.0f, -260.0f, 0.0f});
    // With centred sprites the warning spans y -284 to -236 and the bar -312 to -288, which leaves
    // a gap of 4 between them.
    auto& sign = warning->AddComponent<platform::UISprite>();
    sign.spriteName = "loading_net_warning";
    sign.width = 48;
    sign.height = 48;
    return screen;
}

}  // namespace tolvane
