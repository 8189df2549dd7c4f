#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/hero/HeroTipsUI.h"
#include "ui/Logic.h"
#include "ui/UIMessageManager.h"

namespace tolvane {

// What a held attribute widget explains.
enum eTipsType : int32_t {
    eTips_Level = 0,
    eTips_Sex,
    eTips_Age,
    eTips_GoodEvil,
    eTips_Sects,
    eTips_FightPower,
    eTips_Prestige,
    eTips_Hungry,
    eTips_Exp,
    eTips_Injury,
    eTips_Add_HP,
    eTips_Add_Attack,
    eTips_Add_Def,
    eTips_Add_Hit,
    eTips_Add_Dodge,
    eTips_Add_Crit,
    eTips_Add_DamDeepen,
    eTips_Add_DamCut,
    eTips_Knife,
    eTips_Sword,
    eTips_Gun,
    eTips_Boxing,
    eTips_QiMen,
    eTips_QiGong,
    eTips_NeiGong,
    eTips_F1_BiLi,
    eTips_F1_GenGu,
    eTips_F1_JiMin,
    eTips_F1_DingLi,
    eTips_F1_YunQi,
    eTips_BiLi,
    eTips_GenGu,
    eTips_JiMin,
    eTips_DingLi,
    eTips_YunQi,
    eTips_Genius_Knife,
    eTips_Genius_Sword,
    eTips_Genius_Gun,
    eTips_Genius_Boxing,
    eTips_Genius_QiMen,
    eTips_Genius_QiGong,
    eTips_Genius_NeiGong,
    eTips_CurPoint,
    eTips_ZiZhi,
    eTips_ChildSkill,
    eTips_Add_CritDef,
    eTips_Add_Speed,
    eTips_Add_FanJi,
    eTips_SkillSpeed,
    eTips_SkillActStart,
    eTips_SkillActEnd,
    eTips_Add_CritMut,
    eTips_WuXing,
    eTips_PF,
    eTips_Add_Toughness,
    eTips_Add_DoubleHit,
    eTips_Max,  // no tooltip
};

// The attribute tooltip (window 74): one label with the explanation of the
// held attribute, placed beside the pressed widget while the finger stays
// down.
class HeroTipsLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroTips;
    HeroTipsLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }

    // A press shows the type's text beside the object; a release, eTips_Max
    // or no object hides the tooltip.
    void ShowTips(bool bShow, eTipsType eType, platform::GameObject* obj);
    // The string-table id of the type's text; 0 for a type without one.
    static int32_t TipsStringID(eTipsType eType);

    // Makes obj a held tip of the owner window: a press plays the window's
    // press sound and shows the type's text through the owner's ShowTips
    // while the finger stays down; the release hides it.
    template <class Window>
    static void BindHeldTip(Window& owner, platform::GameObject& obj, eTipsType eType) {
        RegisterEventClick(obj);
        UIMessageManager::GetInstance().AddPressNotify(obj, [&owner, eType](platform::GameObject& o, bool bDown) {
            owner.OnBtnPress(o, bDown);
            if (bDown) owner.ShowTips(true, eType, &o);
            else owner.ShowTips(false, eTips_Max, nullptr);
        });
    }

    HeroTipsUI* GetHeroTipsUI() const { return m_HeroTipsUI.get(); }
    bool m_bShowTips = false;

private:
    std::unique_ptr<HeroTipsUI> m_HeroTipsUI;
};

}  // namespace tolvane
