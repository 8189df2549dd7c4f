/*
 * Fills the older roster cell, whose portrait is drawn by a separate HeroHeadCtrl on the cell's
 * HeroHead child. Awake looks the children up by name, and HeadOf fetches that component, creating
 * it on first use. InitHeroData passes the unit to the head and then sets the cell's own level
 * plate, marks, stars and lock; a null unit goes to ClearData instead. The only-id kept in
 * m_lOnlyID is what a click opens.
 */
#include "features/hero/HeroInfoCtrl.h"

#include "core/NumberText.h"
#include "features/hero/HeroHeadCtrl.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "settings/CColor_Configure.h"

namespace tolvane {

using hero_cells::HasSomethingToDo;
using hero_cells::OpenHeroDetail;
using hero_cells::QualityColor;
using hero_cells::Ref;
using hero_cells::SetShown;
using hero_cells::SetStars;
using hero_cells::SetText;
using hero_cells::ShowLock;
using hero_cells::StepsText;
using hero_cells::Widget;

namespace {

constexpr float kSelectedScale = 1.1f;

}  // namespace

void HeroInfoCtrl::Awake() {
    if (!hasGameObject()) return;
    platform::GameObject& cell = gameObject();
    m_HeroHead = platform::FindDirectChildShared(cell, "HeroHead");
    m_Sprite_HeroBg = platform::FindDirectChildShared(cell, "Sprite_HeroBg");
    m_Label_HeroLevel = platform::FindDirectChildShared(cell, "Label_HeroLevel");
    m_Sprite_LevelBg = platform::FindDirectChildShared(cell, "Sprite_LevelBg");
    m_Label_HeroStateLevel = platform::FindDirectChildShared(cell, "Label_HeroStateLevel");
    m_obj_Star = platform::FindDirectChildShared(cell, "obj_Star");
    m_Sprite_BattleState = platform::FindDirectChildShared(cell, "Sprite_BattleState");
    m_Sprite_DeadState = platform::FindDirectChildShared(cell, "Sprite_DeadState");
    m_Sprite_WSState = platform::FindDirectChildShared(cell, "Sprite_WSState");
    m_tishi = platform::FindDirectChildShared(cell, "tishi");
    m_Sprite_ExpState = platform::FindDirectChildShared(cell, "Sprite_ExpState");
    m_Sprite_Camp = platform::FindDirectChildShared(cell, "Sprite_Camp");
    m_Sprite_SelBg = platform::FindDirectChildShared(cell, "Sprite_SelBg");
    m_Sprite_StarLevelBg = platform::FindDirectChildShared(cell, "Sprite_StarLevelBg");
    m_obj_Lock = platform::FindDirectChildShared(cell, "obj_Lock");
}

namespace {

HeroHeadCtrl* HeadOf(const Ref& ref) {
    const auto obj = ref.lock();
    if (!obj) return nullptr;
    if (HeroHeadCtrl* head = obj->GetComponent<HeroHeadCtrl>()) return head;
    // A component added here is woken by hand before it is handed out, so callers can use it at
    // once. Later calls find it through GetComponent and return above, which keeps this from
    // adding a second one.
    HeroHeadCtrl& head = obj->AddComponent<HeroHeadCtrl>();
    head.Awake();
    return &head;
}

}  // namespace

void HeroInfoCtrl::InitHeroData(const CHero* pHero, bool bSelect) {
    HeroHeadCtrl* head = HeadOf(m_HeroHead);
    if (!head || !pHero) {
        ClearData(true);
        return;
    }
    m_lOnlyID = pHero->OnlyID();
    head->InitHeroHead(pHero);
    SetShown(m_Sprite_Camp, false);
    SetText(m_Label_HeroLevel, "Lv" + IntToString(pHero->GetLevel()));
    if (auto* plate = Widget<platform::UISprite>(m_Sprite_LevelBg)) plate->color = QualityColor(pHero->GetQuality());
    const int32_t nState = pHero->GetStateLevel();
    SetShown(m_Label_HeroStateLevel, nState > 0);
    if (nState > 0) SetText(m_Label_HeroStateLevel, StepsText(nState));
    SetShown(m_Sprite_BattleState, pHero->State() == eHS_Fight);
    SetShown(m_Sprite_DeadState, pHero->State() == eHS_Dead || pHero->Die());
    // The test is negated: the mark shows while IsCanExperience is false.
    SetShown(m_Sprite_ExpState, !pHero->IsCanExperience());
    SetCurSelect(bSelect);
    ShowAtlasTips(HasSomethingToDo(const_cast<CHero&>(*pHero)));
    SetStar(pHero->GetStarLevel());
    ShowLock(m_obj_Lock, pHero->IsLock());
}

void HeroInfoCtrl::InitHeroDataWS(const CHero* pHero, bool bSelect, bool bExercise) {
    InitHeroData(pHero, bSelect);
    // InitHeroData does not set this mark for a present unit and hides it through ClearData for a
    // null one, so the caller's value has to be written last.
    SetShown(m_Sprite_WSState, bExercise);
}

// With bResetID false the cell looks empty but still answers with its old only-id. The plate falls
// back to the colour of quality 1.
void HeroInfoCtrl::ClearData(bool bResetID) {
    HeroHeadCtrl* head = HeadOf(m_HeroHead);
    if (!head) return;
    if (bResetID) m_lOnlyID = 0;
    head->InitHeroHead(nullptr);
    SetShown(m_Sprite_Camp, false);
    SetText(m_Label_HeroLevel, "0");
    if (auto* plate = Widget<platform::UISprite>(m_Sprite_LevelBg)) plate->color = QualityColor(1);
    SetShown(m_Sprite_BattleState, false);
    SetShown(m_Sprite_DeadState, false);
    SetShown(m_tishi, false);
    SetShown(m_Sprite_ExpState, false);
    SetShown(m_Sprite_WSState, false);
}

void HeroInfoCtrl::SetCurSelect(bool bSelect) {
    SetShown(m_Sprite_SelBg, bSelect);
    if (!hasGameObject()) return;
    // Both directions write the scale, so a reused cell that was selected at 1.1 goes back to 1.0.
    // The value is absolute, not a factor on the current scale: selecting twice still gives 1.1.
    const float fScale = bSelect ? kSelectedScale : 1.0f;
    gameObject().transform().localScale = {fScale, fScale, fScale};
}

void HeroInfoCtrl::SetStar(int32_t nStar) { SetStars(m_obj_Star, nStar); }

// Unlike the big cell, this one ignores the result and leaves the visibility of the other windows
// alone.
void HeroInfoCtrl::Button_HeroInfoOnClick(platform::GameObject& obj) { OpenHeroDetail(obj, m_lOnlyID); }

}  // namespace tolvane
