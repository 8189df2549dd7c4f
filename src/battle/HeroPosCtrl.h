#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

class CHero;
struct CHeroPair;

// A line-up position of the older, flat design: the portrait, level, hit
// points and name of the unit standing there, or the empty-position mark.
// Only cells built in the assets carry it.
class HeroPosCtrl : public platform::Component {
public:
    // Takes the object's own button, then its parts among the direct
    // children.
    static HeroPosCtrl& Attach(platform::GameObject& obj);

    void InitBattleHeroInfo(int32_t nIndex, CHero* pHero, const std::string& strHeroName);
    // The tournament's position: quality, level, death and hit points come
    // from the player's tournament snapshot of the unit when it has one, and
    // the hit point bar shows only while that snapshot stands at a position.
    void InitTournHeroInfo(int32_t nIndex, CHero* pHero, const std::string& strHeroName);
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

private:
    // How a unit shows at the position.
    struct Look {
        int32_t nQuality = 0;
        int32_t nLevel = 0;
        bool bDead = false;
        bool bHideCamp = true;
        bool bShowHP = false;
        int32_t nHP = 0;
        int32_t nHPMax = 0;
    };
    // Stores the position and shows the parts of a filled or an empty cell;
    // the unit's table row when there is one to show.
    const CHeroPair* ShowFrame(int32_t nIndex, const CHero* pHero);
    void ShowHero(const CHero& hero, const CHeroPair& row, const std::string& strHeroName, const Look& look);
};

}  // namespace tolvane
