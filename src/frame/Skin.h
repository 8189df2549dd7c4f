#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Texture2D.h"
#include "platform/UIWidgets.h"

namespace tolvane {

class Entity;

// The alternate presentation of the main screen. The server-controlled
// alternate-content mode switches it through the common logic: it swaps
// atlases, fonts, colours, the main background and UI animations, mutes or
// replaces the music, shows extra objects, hides listed menus and titles and
// replaces listed models of the main menus. Each switch on remembers the
// normal state it changes; each switch off restores from that.
//
// The component sits in the main UI; every step that looks at the main UI
// finds it by the name "ui_game_main(Clone)" and does nothing without it.
class Skin : public platform::Component {
public:
    static constexpr const char* kMainUIName = "ui_game_main(Clone)";

    struct Music {
        bool CloseMusic = true;
        bool CloseMusicOrig = false;
        std::shared_ptr<platform::GameObject> musicGo;
        int32_t sound = 0;  // sound description id
    };
    struct ModelPair {
        std::string OrigModelName;
        std::string NewModelName;
        platform::Transform* Parent = nullptr;
        platform::Transform* ParentTransform = nullptr;
        std::shared_ptr<platform::GameObject> NewGo;
        float Scale = 1.0f;
    };
    struct AnimationPair {
        std::string OrigAnimationName;
        std::shared_ptr<platform::AnimationClip> NewAnimation;
        std::shared_ptr<platform::AnimationClip> AnimationOrig;
    };
    // A listed object: Open is its visibility in the alternate skin, OpenOrig
    // the remembered normal one.
    struct MenuHide {
        bool Open = true;
        bool OpenOrig = true;
        std::shared_ptr<platform::GameObject> go;
    };
    using MainMenu = MenuHide;
    struct FontsRecord {
        std::shared_ptr<platform::UIFont> OldFont;
        std::shared_ptr<platform::UIFont> NewFont;
    };
    struct AtlasSprite {
        std::shared_ptr<platform::UIAtlas> OldAtlas;
        std::shared_ptr<platform::UIAtlas> NewAtlas;
    };

    // The alternate skin is never applied (the boot object's setting).
    static bool bIgnoreSkin;
    // Apply the alternate skin on every request, even when applied.
    static bool bAlwaysFake;
    static void Reset();

    bool ChangedSkin = false;
    platform::UIScrollView* ScrollView = nullptr;
    std::vector<std::shared_ptr<platform::GameObject>> FakeUI;
    Music m_music;
    std::shared_ptr<platform::Texture2D> MainBg;
    std::shared_ptr<platform::GameObject> MainBgGo;
    std::shared_ptr<platform::GameObject> FakeMainBgGo;
    platform::Color UIColorTintOrig{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color UIColorTint{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<ModelPair> ModelPairs;
    bool bShowModel = false;
    bool bShowTitle = false;
    std::string ModelShader;
    platform::Color ModelShaderColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<AnimationPair> UIAnimations;
    std::vector<MenuHide> HideMenus;
    std::vector<MainMenu> MainMenus;
    FontsRecord fonts;
    std::vector<AtlasSprite> Atlas;
    int32_t RotateDegree = 60;

    // Takes back the callbacks it installed: nothing may call a skin that
    // is gone.
    ~Skin() override;

    // Installs Init as the launch chain's skin callback.
    void Awake();
    // The set-up once the main UI is complete.
    void Init();
    void ChangeSkin(bool bFake);
    // A newly created sprite takes the atlas of the current skin.
    void UpdateSpriteAtlas(platform::UISprite& sprite);
    // The main window's server-controlled visibility of an object becomes
    // its normal visibility.
    void SyncObjectVisible(const std::shared_ptr<platform::GameObject>& go, bool bVisible);
    // The replacement models follow the models they replace.
    void SyncModelTransform();
    // After a fight map's team has loaded: the terrain turns by RotateDegree.
    void SyncAfterChangeLand();
    void OnModelPairLoaded(Entity& entity, const std::any& userObject);
    void OnModelPairLoaded(const std::shared_ptr<platform::GameObject>& go);

    void OpenFakeUI(bool bFake);
    void ChangeMainBg(bool bFake);
    void ChangeAtlas(bool bFake);
    void ChangeUIColor(bool bFake);
    void ChangeMenu(bool bFake);
    void ChangeUIAnimations(bool bFake);
    void ChangeMainMenu(bool bFake);
    void ChangeMusic(bool bFake);
    void ChangeFont(bool bFake);
    void ChangeUI(bool bFake);

private:
    static std::shared_ptr<platform::GameObject> MainUI();

    bool m_bAwake = false;
    bool m_bInited = false;
};

// Re-textures and tints the loading screen before its first frame.
class LoadingSkin : public platform::Behaviour {
public:
    bool UseSkin = false;
    std::shared_ptr<platform::Texture2D> Logo;
    std::shared_ptr<platform::GameObject> LogoGo;
    std::shared_ptr<platform::Texture2D> LoadingBG;
    std::shared_ptr<platform::GameObject> LoadingBGGO;
    std::shared_ptr<platform::Texture2D> LoadingPreBG;
    std::shared_ptr<platform::GameObject> LoadingPreBGGO;
    platform::Color UIColorTint{1.0f, 1.0f, 1.0f, 1.0f};

    void Start() override { ChangeSkin(UseSkin); }
    void ChangeSkin(bool bUse);
};

}  // namespace tolvane
