#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

class CHero;

// A line-up position of the older, flat design: the portrait, level, hit
// points and name of the unit standing there, or the empty-position mark.
// Only cells built in the assets carry it.
class HeroPosCtrl : public platform::Component {
public:
    // Takes the object's own button, then its parts among the direct
    // children.
    static HeroPosCtrl& Attach(platform::GameObject& obj);

    void InitBattleHeroInfo(int32_t nIndex, CHero* pHero, const std::string& strHeroName);
    // In the playing state, the window's position click.
    void Button_CancelOnClick(platform::GameObject& obj);
    void Button_TournCancelOnClick(platform::GameObject& obj) { (void)obj; }
    std::shared_ptr<platform::GameObject> GetButton_ClickObj() const;
    int32_t GetIndex() const { return m_nIndex; }

    platform::UIButton* m_Btn_Frame = nullptr;
    platform::UISprite* m_Sprite_Pos = nullptr;
    platform::UISprite* m_Sprite_HeroHeadQuality = nullptr;
    platform::UISprite* m_Sprite_HeroHead = nullptr;
    platform::UILabel* m_Label_HeroLevel = nullptr;
    platform::UISprite* m_Sprite_Camp = nullptr;
    platform::UISprite* m_Sprite_HeroLevelQuality = nullptr;
    platform::UISprite* m_Sprite_DeadState = nullptr;
    platform::UILabel* m_Label_HeroStarLevel = nullptr;
    platform::UISprite* m_Sprite_StarLevelBg = nullptr;
    platform::UISlider* m_Slider_posHP = nullptr;
    platform::UILabel* m_Label_HeroName = nullptr;
    int32_t m_nIndex = 0;
};

}  // namespace tolvane
