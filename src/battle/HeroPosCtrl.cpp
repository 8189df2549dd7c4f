/*
 * Fills one flat line-up position in two passes and forwards its cancel click. ShowFrame first
 * stores the index and switches the parts between the filled and the empty look; ShowHero then
 * writes the contents and hides what this unit should not show, so the order of the two matters.
 * The battle and tournament entry points differ only in how they fill the Look that ShowHero draws
 * from. The stored index is what the click sends to the line-up window.
 */
#include "battle/HeroPosCtrl.h"

#include "battle/HeroBattleCommon.h"
#include "battle/HeroBattleLogic.h"
#include "features/activities/TournData.h"
#include "frame/GameMain.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "tables/CHeroTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Lets callers switch a widget by pointer without testing whether the part was bound.
template <class T>
void Show(T* part, bool bShow) {
    if (part) part->gameObject().SetActive(bShow);
}

}  // namespace

HeroPosCtrl& HeroPosCtrl::Attach(platform::GameObject& obj) {
    HeroPosCtrl& ctrl = obj.AddComponent<HeroPosCtrl>();
    ctrl.m_Btn_Frame = obj.GetComponent<platform::UIButton>();
    ctrl.m_Sprite_Pos = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_Pos");
    ctrl.m_Sprite_HeroHeadQuality =
        platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_HeroHeadQuality");
    ctrl.m_Sprite_HeroHead = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_HeroHead");
    ctrl.m_Label_HeroLevel = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_HeroLevel");
    ctrl.m_Sprite_Camp = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_Camp");
    ctrl.m_Sprite_HeroLevelQuality =
        platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_HeroLevelQuality");
    ctrl.m_Sprite_DeadState = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_DeadState");
    ctrl.m_Label_HeroStarLevel = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_HeroStarLevel");
    ctrl.m_Sprite_StarLevelBg = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_StarLevelBg");
    ctrl.m_Slider_posHP = platform::FindDirectChildComponent<platform::UISlider>(obj, "Slider_posHP");
    ctrl.m_Label_HeroName = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_HeroName");
    return ctrl;
}

// The hit points come from the live unit, and the bar shows only while its state is fighting; a
// null unit ends at ShowFrame with the empty look.
void HeroPosCtrl::InitBattleHeroInfo(int32_t nIndex, CHero* pHero, const std::string& strHeroName) {
    const CHeroPair* row = ShowFrame(nIndex, pHero);
    if (!row) return;
    ShowHero(*pHero, *row, strHeroName,
             {.nQuality = pHero->GetQuality(true),
              .nLevel = pHero->GetLevel(true),
              .bDead = pHero->Die(),
              .bHideCamp = true,
              .bShowHP = pHero->State() == eHS_Fight,
              .nHP = pHero->HP(),
              .nHPMax = pHero->GetAttribute(eFightingLV2_HPMax)});
}

void HeroPosCtrl::InitTournHeroInfo(int32_t nIndex, CHero* pHero, const std::string& strHeroName) {
    const CHeroPair* row = ShowFrame(nIndex, pHero);
    if (!row) return;
    const SArenaHeroInfo* record = TournData::GetInstance().GetArenaHeroInfoByOnlyID(pHero->OnlyID());
    // Starts from the live unit. Without a snapshot the bar fields keep the defaults of Look, so
    // the hit point bar is hidden and its value is 0.
    Look look{.nQuality = pHero->GetQuality(true),
              .nLevel = pHero->GetLevel(true),
              .bDead = pHero->Die(),
              .bHideCamp = false};
    if (record) {
        look.nQuality = record->nQuality;
        look.nLevel = record->nLevel;
        look.bDead = record->IsDie();
        // A recorded position of 0 or less means no bar, even though the hit points are still
        // copied.
        look.bShowHP = record->nPosition >= 1;
        look.nHP = record->nHP;
        look.nHPMax = record->GetvAttr(1);
    }
    ShowHero(*pHero, *row, strHeroName, look);
}

// Returns null both for an empty position and for a unit without a table row; the callers stop on
// either, which is why they may dereference pHero once they hold a row.
const CHeroPair* HeroPosCtrl::ShowFrame(int32_t nIndex, const CHero* pHero) {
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
    // The empty-position mark is the exact opposite of the other parts.
    Show(m_Sprite_Pos, !bHas);
    return pHero ? hero_battle::HeroRow(pHero->ID()) : nullptr;
}

// Expects ShowFrame to have switched the parts on: name, portrait, level and badge are only
// written here, never activated.
void HeroPosCtrl::ShowHero(const CHero& hero, const CHeroPair& row, const std::string& strHeroName, const Look& look) {
    // The main role's own figures (table ids 0 and 1) carry the given name.
    if (m_Label_HeroName) m_Label_HeroName->text = hero.ID() == 0 || hero.ID() == 1 ? strHeroName : row.m_strName;
    if (m_Sprite_HeroHead) {
        if (const auto atlases = Window<ComAtlasLogic>())
            m_Sprite_HeroHead->atlas =
                atlases->GetItemAtlas(row.m_strSmallIconName, eAtlasShowType::eShowType_HeroHead);
        m_Sprite_HeroHead->spriteName = row.m_strSmallIconName;
    }
    if (m_Label_HeroLevel) m_Label_HeroLevel->text = IntToString(look.nLevel);

    const platform::Color quality = hero_battle::QualityColor(look.nQuality);
    const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Death swaps where the colour goes: a living unit has a quality-coloured badge and a white
    // frame tint, a dead one a white badge and a black frame.
    if (m_Sprite_HeroLevelQuality) m_Sprite_HeroLevelQuality->color = look.bDead ? white : quality;
    if (m_Sprite_HeroHeadQuality) {
        m_Sprite_HeroHeadQuality->spriteName = UICommon::GetIconQualityName(look.nQuality, false);
        m_Sprite_HeroHeadQuality->color = look.bDead ? platform::Color{0.0f, 0.0f, 0.0f, 1.0f} : white;
    }
    const int32_t nStar = hero.GetStarLevel(true);
    if (m_Sprite_StarLevelBg) {
        m_Sprite_StarLevelBg->gameObject().SetActive(nStar >= 1);
        // Takes the quality colour for dead units too, unlike the list cell, which blackens it
        // when unlit.
        if (nStar >= 1) m_Sprite_StarLevelBg->color = quality;
    }
    if (m_Label_HeroStarLevel) {
        m_Label_HeroStarLevel->gameObject().SetActive(nStar >= 1);
        if (nStar >= 1) m_Label_HeroStarLevel->text = hero_battle::StarText(nStar);
    }
    // Can only hide. When bHideCamp is false, as in the tournament, the sprite stays on as
    // ShowFrame left it.
    if (look.bHideCamp) Show(m_Sprite_Camp, false);
    // Needed for living units as well, since ShowFrame switched this mark on for any unit.
    Show(m_Sprite_DeadState, look.bDead);
    if (m_Slider_posHP) {
        m_Slider_posHP->gameObject().SetActive(look.bShowHP);
        // The casts keep the fraction, which integer division would lose: 250 of 1000 gives 0.25.
        // If either figure is below 1 the result is 0, so a zero maximum is never divided by.
        // There is no upper limit here: 1200 of 1000 would give 1.2.
        m_Slider_posHP->value =
            look.nHP >= 1 && look.nHPMax >= 1 ? static_cast<float>(look.nHP) / static_cast<float>(look.nHPMax) : 0.0f;
    }
}

void HeroPosCtrl::Button_CancelOnClick(platform::GameObject& obj) {
    (void)obj;
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    // Sends the position, not the unit, so a click on an empty cell is reported the same way.
    if (const auto window = Window<HeroBattleLogic>()) window->ClickHeroPos(m_nIndex);
}

// The caller gets shared ownership of the button's object, or null when the cell has no button.
std::shared_ptr<platform::GameObject> HeroPosCtrl::GetButton_ClickObj() const {
    return m_Btn_Frame ? m_Btn_Frame->gameObject().shared_from_this() : nullptr;
}

}  // namespace tolvane
