#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"

namespace tolvane {

class CHero;
struct UIWidgetDecl;

// The buildings a defender card can stand for.
enum eDefendType : int32_t {
    eDB_None = 0,
    eDB_Core = 1,
    eDB_BingYin = 4,
    eDB_ShiChang = 5,
    eDB_LingDi = 6,
    eDB_XueYuan = 7,
    eDB_KuangChang = 8,
    eDB_max = 9,
};

// The defender card of a building: a hero unit's name, level with its
// experience bar, quality text and up to nine stars. It binds its direct
// children by name when attached and keeps no hero unit.
class HeroDefendInfoCtrl : public platform::Component {
public:
    static HeroDefendInfoCtrl& Attach(platform::GameObject& obj);
    // The card's parts, declared under the card at that path in a layout:
    // its pictures, labels, nine stars, experience bar and buttons.
    static void DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& card);

    void UpdateDefendInfo(const CHero* pHero, eDefendType eCurBuild);
    // The building's card with the roster's placeholder unit.
    void UpdateDefendInfo(eDefendType eType);
    void Refresh(const CHero* pHero);
    void SetStar(int32_t nStar);
    void ShowButtonTween(bool bButlerHero);
    platform::GameObject* GetButton_HeroObject() const;
    void Button_ChangeHero(platform::GameObject&) {}
    void ShowDefendSkill(const CHero*, eDefendType) {}

    eDefendType m_eShowDefendType = eDB_max;
    platform::Color m_colNormal{1.0f, 1.0f, 1.0f, 1.0f};

private:
    void Bind();

    std::weak_ptr<platform::GameObject> m_Sprite_HeroQuallity;
    std::weak_ptr<platform::GameObject> m_Sprite_HeroPic;
    std::weak_ptr<platform::GameObject> m_Label_HeroName;
    std::weak_ptr<platform::GameObject> m_Label_HeroIntensify;
    std::weak_ptr<platform::GameObject> m_Label_HeroLevel;
    std::weak_ptr<platform::GameObject> m_Label_HeroPropertyInfo;
    std::array<std::weak_ptr<platform::GameObject>, 9> m_Sprite_Star;
    std::weak_ptr<platform::GameObject> m_Slider_HeroLevel;
    std::weak_ptr<platform::GameObject> m_Button_Hero;
    std::weak_ptr<platform::GameObject> m_Button_HeroUnLock;
    std::weak_ptr<platform::GameObject> m_Button_HeroLock;
};

}  // namespace tolvane
