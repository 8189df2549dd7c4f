#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

class CHero;
struct CHeroPair;

// One hero unit of the line-up's hero list: portrait, quality, level, stars
// and the marks of fighting, dead, away and selected.
class HeroHeadInfoCtrl : public platform::Component {
public:
    // Takes the object's own button, then its parts among the direct
    // children.
    static HeroHeadInfoCtrl& Attach(platform::GameObject& obj);

    // bMainCity lights the cell (a dead unit stays dark either way).
    void InitBattleHeroData(const CHero* pHero, const CHero* pSelHero, bool bMainCity);
    // The tournament's list cell: quality, level and death come from the
    // player's tournament snapshot of the unit when it has one; it shows as
    // fighting exactly then.
    void InitTournHeroData(const CHero* pHero, const CHero* pSelHero);
    // The list cell's click: picks or un-picks the unit in the line-up.
    void Button_HeroHeadInfoOnClick(platform::GameObject& obj);
    void Button_TournHeroHeadInfoOnClick(platform::GameObject& obj) { (void)obj; }
    std::shared_ptr<platform::GameObject> GetHeroHeadInfoBtnObj() const;
    void SetButton_HeroHeadEnable(bool bEnable);
    void SetSelPicVisable(bool bShow);
    bool IsSel() const;
    int64_t GetOnlyID() const { return m_lOnlyID; }

    platform::UIButton* m_Btn_Frame = nullptr;
    platform::UISprite* m_Sprite_HeroHeadQuality = nullptr;
    platform::UISprite* m_Sprite_HeroHead = nullptr;
    platform::UISprite* m_Sprite_Camp = nullptr;
    platform::UISprite* m_Sprite_BattleState = nullptr;
    platform::GameObject* m_obj_Lock = nullptr;
    platform::UILabel* m_Label_HeroLevel = nullptr;
    platform::GameObject* m_obj_Sel = nullptr;
    platform::UISprite* m_Sprite_HeroLevelQuality = nullptr;
    platform::UISprite* m_Sprite_DeadState = nullptr;
    platform::UILabel* m_Label_HeroStarLevel = nullptr;
    platform::UISprite* m_Sprite_StarLevelBg = nullptr;
    platform::UISprite* m_Sprite_ExpState = nullptr;
    int64_t m_lOnlyID = 0;

private:
    // What both list cells show alike: portrait, quality frame (dark unless
    // lit), level badge, level, stars, lock and selection.
    void ShowHead(const CHero& hero, const CHeroPair& row, const CHero* pSelHero, int32_t nQuality, int32_t nLevel,
                  bool bLit, bool bQualityBadge);
};

}  // namespace tolvane
