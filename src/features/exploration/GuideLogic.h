#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The guide overlay's widgets, found under "UI/Guide".
class GuideUI : public WindowWidgets {
public:
    explicit GuideUI(platform::GameObject& root);
    static UIWindowLayout Layout();
    std::shared_ptr<platform::GameObject> GetGuideObject() const { return Get("Guide"); }
    std::shared_ptr<platform::GameObject> GetSprite_GuildCutOutBgObject() const { return Get("Sprite_GuildCutOutBg"); }
    std::shared_ptr<platform::GameObject> GetSprite_GuideMaskBgObject() const { return Get("Sprite_GuideMaskBg"); }
    std::shared_ptr<platform::GameObject> GetGuildInfoObject() const { return Get("GuildInfo"); }
    std::shared_ptr<platform::GameObject> Get2DSprite_GuideObject() const { return Get("2DSprite_Guide"); }
    std::shared_ptr<platform::GameObject> GetSprite_GuidePosObject() const { return Get("Sprite_GuidePos"); }
    std::shared_ptr<platform::GameObject> GetLabel_GuildDescObject() const { return Get("Label_GuildDesc"); }
    std::shared_ptr<platform::GameObject> GetTexture_GuildEffectObject() const { return Get("Texture_GuildEffect"); }
    std::shared_ptr<platform::GameObject> GetSprite_GuildBgObject() const { return Get("Sprite_GuildBg"); }
    std::shared_ptr<platform::GameObject> Get2DSprite_GuideExObject() const { return Get("2DSprite_GuideEx"); }
    std::shared_ptr<platform::GameObject> GetSprite_GuideDragBgObject() const { return Get("Sprite_GuideDragBg"); }
    std::shared_ptr<platform::GameObject> GetSprite_GuidePosExObject() const { return Get("Sprite_GuidePosEx"); }
};

// The guide overlay (window 28): a dark layer with a hole cut around the
// control a guide step points at, a pointer, a tip in a speech frame and a
// tap area over the hole that reports the tap back to the guide. It follows
// its target while the target moves.
class GuideLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Guide;
    GuideLogic() : Logic(kWindowID) {}

    // What a step hands the overlay.
    struct GroupInfo {
        int32_t nGuildIndex = 0;
        std::string strEffectName;
        bool bIsSaveGuildIndex = false;
        int32_t nShowType = 0;
        std::string strTips;
        bool bScenePos = false;
        platform::Vector3 vecSize;
        platform::Vector3 vecGuidPos;
        platform::Vector3 vecGuidPosEx;
        float fEffScale = 0.0f;
        float fRadius = 0.0f;
        bool bShowBg = false;
        std::shared_ptr<platform::GameObject> objDragBegin;
        platform::Vector3 vecDragSize;
        float fDragRadius = 0.0f;
    };

    void InitLogic(const std::string& rootName) override;
    // Follows the target and runs out a pending show time, shown or not.
    void UpdateUI(float fTime, float fDTime) override;
    // At log-out: a step still waiting to show would show in the next
    // role's session.
    void ClearUIData() override;

    // Without a target only the drag fields and the wish to show are taken.
    void ShowGroup(const std::shared_ptr<platform::GameObject>& target, const GroupInfo& info);
    bool CheckGuideIsCanNext();
    void Sprite_GuildCutOutBgOnButtonClick(platform::GameObject& obj);
    void OnDragItemToGuide(platform::GameObject* src, platform::GameObject* target);
    void UpdateGuideVisable();
    void UpdateGuideShow();
    void ShowGuideScenePos(bool bShow);
    void CheckButtonPos();
    void UpdateGuidePos();
    void UpdateGuideExPos();
    // Restarts the highlight effect ("Texture_GuildEffect") when its object
    // is shown and names an effect.
    void ShowGuideEffet();
    void ClearShowTime();
    void SetShowTime(int32_t nSeconds) { m_fTotalTime = static_cast<float>(nSeconds); }

    GuideUI* GetUI() const { return m_GuildUI.get(); }

    // The target's object; a destroyed target counts as none.
    std::weak_ptr<platform::GameObject> m_pTargetTsf;
    platform::Vector3 m_vecPosEx;
    platform::Vector3 m_vecGuidePos;
    float m_fTotalTime = 0.0f;
    float m_fRadius = 40.0f;
    platform::Vector3 m_vecGuideSize;
    bool m_bScenePos = false;
    // The overlay was shown when the last game-state switch closed the
    // windows; the game state shows it again.
    bool m_bIsGuiding = false;
    bool m_bShowGuide = false;
    std::weak_ptr<platform::GameObject> m_objDragBegin;
    platform::Vector3 m_vecDragSize;
    float m_fDragRadius = 0.0f;

private:
    // Places a hole of the layer around the button and its pointer.
    static void PlaceHole(const std::shared_ptr<platform::GameObject>& layer,
                          const std::shared_ptr<platform::GameObject>& button,
                          const std::shared_ptr<platform::GameObject>& pointer, float fRadius,
                          const platform::Vector3& size);

    std::unique_ptr<GuideUI> m_GuildUI;
};

}  // namespace tolvane
