#include "battle/HeroPosCtrl.h"

#include "battle/HeroBattleCommon.h"
#include "battle/HeroBattleLogic.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "tables/CHeroTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"

namespace tolvane {

using namespace hero_battle;

namespace {

template <class T>
void Show(T* part, bool bShow) {
    if (part) part->gameObject().SetActive(bShow);
}

}  // namespace

HeroPosCtrl& HeroPosCtrl::Attach(platform::GameObject& obj) {
    HeroPosCtrl& ctrl = obj.AddComponent<HeroPosCtrl>();
    ctrl.m_Btn_Frame = obj.GetComponent<platform::UIButton>();
    ctrl.m_Sprite_Pos = DirectChild<platform::UISprite>(obj, "Sprite_Pos");
    ctrl.m_Sprite_HeroHeadQuality = DirectChild<platform::UISprite>(obj, "Sprite_HeroHeadQuality");
    ctrl.m_Sprite_HeroHead = DirectChild<platform::UISprite>(obj, "Sprite_HeroHead");
    ctrl.m_Label_HeroLevel = DirectChild<platform::UILabel>(obj, "Label_HeroLevel");
    ctrl.m_Sprite_Camp = DirectChild<platform::UISprite>(obj, "Sprite_Camp");
    ctrl.m_Sprite_HeroLevelQuality = DirectChild<platform::UISprite>(obj, "Sprite_HeroLevelQuality");
    ctrl.m_Sprite_DeadState = DirectChild<platform::UISprite>(obj, "Sprite_DeadState");
    ctrl.m_Label_HeroStarLevel = DirectChild<platform::UILabel>(obj, "Label_HeroStarLevel");
    ctrl.m_Sprite_StarLevelBg = DirectChild<platform::UISprite>(obj, "Sprite_StarLevelBg");
    ctrl.m_Slider_posHP = DirectChild<platform::UISlider>(obj, "Slider_posHP");
    ctrl.m_Label_HeroName = DirectChild<platform::UILabel>(obj, "Label_HeroName");
    return ctrl;
}

void HeroPosCtrl::InitBattleHeroInfo(int32_t nIndex, CHero* pHero, const std::string& strHeroName) {
    m_nIndex = nIndex;
    const bool bHas = pHero != nullptr;
    Show(m_Sprite_HeroHead, bHas);
    Show(m_Sprite_HeroHeadQuality, bHas);
    Show(m_Label_HeroLevel, bHas);
    Show(m_Sprite_Camp, bHas);
    Show(m_Sprite_HeroLevelQuality, bHas);
    Show(m_Sprite_DeadState, bHas);
    Show(m_Label_HeroStarLevel, bHas);
    Show(m_Sprite_StarLevelBg, bHas);
    Show(m_Slider_posHP, bHas);
    Show(m_Label_HeroName, bHas);
    Show(m_Sprite_Pos, !bHas);
    if (!pHero) return;
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetPair(pHero->ID()) : nullptr;
    if (!row) return;

    // The main role's own figures (table ids 0 and 1) carry the given name.
    if (m_Label_HeroName) m_Label_HeroName->text = pHero->ID() == 0 || pHero->ID() == 1 ? strHeroName : row->m_strName;
    if (m_Sprite_HeroHead) {
        if (const auto atlases = ComAtlasLogic::GetInstance())
            m_Sprite_HeroHead->atlas =
                atlases->GetItemAtlas(row->m_strSmallIconName, eAtlasShowType::eShowType_HeroHead);
        m_Sprite_HeroHead->spriteName = row->m_strSmallIconName;
    }
    if (m_Label_HeroLevel) m_Label_HeroLevel->text = IntToString(pHero->GetLevel(true));

    const bool bDead = pHero->Die();
    const int32_t nQuality = pHero->GetQuality(true);
    const platform::Color quality = QualityColor(nQuality);
    const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    if (m_Sprite_HeroLevelQuality) m_Sprite_HeroLevelQuality->color = bDead ? white : quality;
    if (m_Sprite_HeroHeadQuality) {
        m_Sprite_HeroHeadQuality->spriteName = UICommon::GetIconQualityName(nQuality, false);
        m_Sprite_HeroHeadQuality->color = bDead ? platform::Color{0.0f, 0.0f, 0.0f, 1.0f} : white;
    }
    const int32_t nStar = pHero->GetStarLevel(true);
    if (m_Sprite_StarLevelBg) {
        m_Sprite_StarLevelBg->gameObject().SetActive(nStar >= 1);
        if (nStar >= 1) m_Sprite_StarLevelBg->color = quality;
    }
    if (m_Label_HeroStarLevel) {
        m_Label_HeroStarLevel->gameObject().SetActive(nStar >= 1);
        if (nStar >= 1) m_Label_HeroStarLevel->text = StarText(nStar);
    }
    Show(m_Sprite_Camp, false);
    Show(m_Sprite_DeadState, bDead);
    if (m_Slider_posHP) {
        m_Slider_posHP->gameObject().SetActive(pHero->State() == eHS_Fight);
        const int32_t nHP = pHero->HP();
        const int32_t nMax = pHero->GetAttribute(eFightingLV2_HPMax);
        m_Slider_posHP->value = nHP >= 1 && nMax >= 1 ? static_cast<float>(nHP) / static_cast<float>(nMax) : 0.0f;
    }
}

void HeroPosCtrl::Button_CancelOnClick(platform::GameObject& obj) {
    (void)obj;
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    if (const auto window = HeroBattleLogic::GetInstance()) window->ClickHeroPos(m_nIndex);
}

std::shared_ptr<platform::GameObject> HeroPosCtrl::GetButton_ClickObj() const {
    return m_Btn_Frame ? m_Btn_Frame->gameObject().shared_from_this() : nullptr;
}

}  // namespace tolvane
