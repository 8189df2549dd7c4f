#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The battle display's widgets, bound by name when the view wakes on the
// window root. Every getter gives none for a widget the template lacks.
class MainBattleUI : public platform::Component {
public:
    enum class eWidget : size_t {
        MainBattle,
        FightHero,
        Grid,
        Btn_buff,
        Label_Name,
        Label_Level,
        Sprite_HeroHead,
        Slider_Exp,
        CountDown,
        CountDown_LiLian,
        CountDown_Speed,
        Button_speed,
        Label_speed,
        Button_GiveUp,
        Lable_CountDown,
        BattleHero1,
        BattleHero2,
        BattleHero3,
        BattleHero4,
        BattleHero5,
        BattleMonsterInfo,
        Skill_Wai1,
        Skill_Wai2,
        Skill_Wai3,
        Icon_CurBattleHero,
        Icon_BattleHero1,
        Icon_BattleHero2,
        Icon_BattleHero3,
        Icon_BattleMonster1,
        Icon_BattleMonster2,
        Icon_BattleMonster3,
        Btn_buffLiLian,
        Sprite_LiLianQuality,
        Count,
    };
    static constexpr const char* kWindow = "MainBattle";

    // Binds every widget by name among the objects of the window under the
    // view's object, then gives each label whose text is a key of the UI
    // string table that row's text.
    void Awake();

    std::shared_ptr<platform::GameObject> Get(eWidget e) const { return m_widgets[static_cast<size_t>(e)].lock(); }
    // The hero cell, the skill icon, the next-attacker icons by index
    // (0-based); none past the end.
    std::shared_ptr<platform::GameObject> GetBattleHero(int32_t nIndex) const;
    std::shared_ptr<platform::GameObject> GetSkillWai(int32_t nIndex) const;
    std::shared_ptr<platform::GameObject> GetIconBattleHero(int32_t nIndex) const;
    std::shared_ptr<platform::GameObject> GetIconBattleMonster(int32_t nIndex) const;

    std::shared_ptr<platform::GameObject> GetMainBattleObject() const { return Get(eWidget::MainBattle); }
    std::shared_ptr<platform::GameObject> GetFightHeroObject() const { return Get(eWidget::FightHero); }
    std::shared_ptr<platform::GameObject> GetGridObject() const { return Get(eWidget::Grid); }
    std::shared_ptr<platform::GameObject> GetBtn_buffObject() const { return Get(eWidget::Btn_buff); }
    std::shared_ptr<platform::GameObject> GetLabel_NameObject() const { return Get(eWidget::Label_Name); }
    std::shared_ptr<platform::GameObject> GetLabel_LevelObject() const { return Get(eWidget::Label_Level); }
    std::shared_ptr<platform::GameObject> GetSprite_HeroHeadObject() const { return Get(eWidget::Sprite_HeroHead); }
    std::shared_ptr<platform::GameObject> GetSlider_ExpObject() const { return Get(eWidget::Slider_Exp); }
    std::shared_ptr<platform::GameObject> GetCountDownObject() const { return Get(eWidget::CountDown); }
    std::shared_ptr<platform::GameObject> GetCountDown_LiLianObject() const { return Get(eWidget::CountDown_LiLian); }
    std::shared_ptr<platform::GameObject> GetCountDown_SpeedObject() const { return Get(eWidget::CountDown_Speed); }
    std::shared_ptr<platform::GameObject> GetButton_speedObject() const { return Get(eWidget::Button_speed); }
    std::shared_ptr<platform::GameObject> GetLabel_speedObject() const { return Get(eWidget::Label_speed); }
    std::shared_ptr<platform::GameObject> GetButton_GiveUpObject() const { return Get(eWidget::Button_GiveUp); }
    std::shared_ptr<platform::GameObject> GetLable_CountDownObject() const { return Get(eWidget::Lable_CountDown); }
    std::shared_ptr<platform::GameObject> GetBattleMonsterInfoObject() const { return Get(eWidget::BattleMonsterInfo); }
    std::shared_ptr<platform::GameObject> GetIcon_CurBattleHeroObject() const {
        return Get(eWidget::Icon_CurBattleHero);
    }
    std::shared_ptr<platform::GameObject> GetBtn_buffLiLianObject() const { return Get(eWidget::Btn_buffLiLian); }
    std::shared_ptr<platform::GameObject> GetSprite_LiLianQualityObject() const {
        return Get(eWidget::Sprite_LiLianQuality);
    }

    // The client's own template of the display.
    static UIWindowLayout Layout();

private:
    std::shared_ptr<platform::GameObject> Indexed(eWidget first, int32_t nIndex, int32_t nCount) const;

    std::array<std::weak_ptr<platform::GameObject>, static_cast<size_t>(eWidget::Count)> m_widgets;
};

}  // namespace tolvane
