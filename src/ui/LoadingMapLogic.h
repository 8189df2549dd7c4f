#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

class LoadingMapUI {
public:
    explicit LoadingMapUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetLoadingMapObject() const { return m_LoadingMap.lock(); }
    std::shared_ptr<platform::GameObject> GetSprite_LogoObject() const { return m_Sprite_Logo.lock(); }
    std::shared_ptr<platform::GameObject> GetSprite_TimeOutObject() const { return m_Sprite_TimeOut.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_LoadTextObject() const { return m_Label_LoadText.lock(); }
    std::shared_ptr<platform::GameObject> GetSlider_LoadingObject() const { return m_Slider_Loading.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_LoadingMap;
    std::weak_ptr<platform::GameObject> m_Sprite_Logo;
    std::weak_ptr<platform::GameObject> m_Sprite_TimeOut;
    std::weak_ptr<platform::GameObject> m_Label_LoadText;
    std::weak_ptr<platform::GameObject> m_Slider_Loading;
};

// The scene-loading panel (window 30): a logo, a text line and a progress
// bar while a map loads. The game main driver feeds it every frame of the
// load.
class LoadingMapLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_LoadingMap;
    LoadingMapLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing restarts the logo's effect and tween.
    void SetVisible(bool bShow) override;
    void ShowLoadingEff();
    // The text line and the bar (0 to 1).
    void SetLoadingInfo(const std::string& strLoadInfo, float fValue);
    const LoadingMapUI* GetUI() const { return m_LoadingMapUI.get(); }

private:
    void InitData();

    std::unique_ptr<LoadingMapUI> m_LoadingMapUI;
};

}  // namespace tolvane
