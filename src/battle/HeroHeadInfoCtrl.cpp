/*
 * Draws one hero cell of the line-up list and passes its clicks on. Attach adds the component to
 * an object and binds its parts, so it has to come before either Init method, which would
 * otherwise have nothing to draw on. Each Init method stores the unit's id, finds its table row,
 * picks quality, level and lighting from its own source and hands them to ShowHead, then sets the
 * state marks itself. The stored id is what a click later sends to the line-up window. Parts are
 * checked before use, so a cell lacking some still shows the rest.
 */
#include "battle/HeroHeadInfoCtrl.h"

#include "battle/HeroBattleCommon.h"
#include "battle/HeroBattleLogic.h"
#include "features/activities/TournData.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "tables/CHeroTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

using hero_battle::HeroRow;
using hero_battle::QualityColor;
using hero_battle::StarText;

// Does not look for a component already on the object, so call it once per object. Parts are
// matched by name among direct children: renaming one in the assets, or nesting it deeper, unbinds
// it here.
HeroHeadInfoCtrl& HeroHeadInfoCtrl::Attach(platform::GameObject& obj) {
    HeroHeadInfoCtrl& ctrl = obj.AddComponent<HeroHeadInfoCtrl>();
    ctrl.m_Btn_Frame = obj.GetComponent<platform::UIButton>();
    ctrl.m_Sprite_HeroHeadQuality =
        platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_HeroHeadQuality");
    ctrl.m_Sprite_HeroHead = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_HeroHead");
    ctrl.m_Sprite_Camp = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_Camp");
    ctrl.m_Sprite_BattleState = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_BattleState");
    ctrl.m_obj_Lock = platform::FindDirectChild(obj, "obj_Lock");
    ctrl.m_Label_HeroLevel = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_HeroLevel");
    ctrl.m_obj_Sel = platform::FindDirectChild(obj, "obj_Sel");
    ctrl.m_Sprite_HeroLevelQuality =
        platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_HeroLevelQuality");
    ctrl.m_Sprite_DeadState = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_DeadState");
    ctrl.m_Label_HeroStarLevel = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_HeroStarLevel");
    ctrl.m_Sprite_StarLevelBg = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_StarLevelBg");
    ctrl.m_Sprite_ExpState = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_ExpState");
    return ctrl;
}

// A null unit leaves the cell as it was. The id is stored before the row lookup, so GetOnlyID and
// the click refer to the new unit even when it has no row and nothing is drawn.
void HeroHeadInfoCtrl::InitBattleHeroData(const CHero* pHero, const CHero* pSelHero, bool bMainCity) {
    if (!pHero) return;
    m_lOnlyID = pHero->OnlyID();
    const CHeroPair* row = HeroRow(pHero->ID());
    if (!row) return;
    // bMainCity is used twice: for the lighting, together with the unit being alive, and for the
    // coloured level badge, on its own. A dead unit with bMainCity true thus gets a black frame
    // but keeps its quality-coloured badge.
    ShowHead(*pHero, *row, pSelHero, pHero->GetQuality(true), pHero->GetLevel(true), bMainCity && !pHero->Die(),
             bMainCity);
    // This mark and the next compare the same State(), so at most one of them shows; the lighting
    // above asks Die() instead.
    if (m_Sprite_BattleState) m_Sprite_BattleState->gameObject().SetActive(pHero->State() == eHS_Fight);
    if (m_Sprite_DeadState) m_Sprite_DeadState->gameObject().SetActive(pHero->State() == eHS_Dead);
    if (m_Sprite_ExpState) m_Sprite_ExpState->gameObject().SetActive(!pHero->IsCanExperience());
    if (m_Sprite_Camp) m_Sprite_Camp->gameObject().SetActive(false);
}

void HeroHeadInfoCtrl::InitTournHeroData(const CHero* pHero, const CHero* pSelHero) {
    if (!pHero) return;
    m_lOnlyID = pHero->OnlyID();
    const CHeroPair* row = HeroRow(pHero->ID());
    if (!row) return;
    const SArenaHeroInfo* record = TournData::GetInstance().GetArenaHeroInfoByOnlyID(pHero->OnlyID());
    const bool bDead = record ? record->IsDie() : pHero->Die();
    // The snapshot wins over the live unit: with a live level of 30 and a recorded 28, the cell
    // shows 28. Stars and lock are still read from the live unit inside ShowHead.
    ShowHead(*pHero, *row, pSelHero, record ? record->nQuality : pHero->GetQuality(true),
             record ? record->nLevel : pHero->GetLevel(true), !bDead, true);
    if (m_Sprite_BattleState) m_Sprite_BattleState->gameObject().SetActive(record != nullptr);
    // Independent of the mark above: a unit recorded as dead shows both the fighting and the dead
    // mark.
    if (m_Sprite_DeadState) m_Sprite_DeadState->gameObject().SetActive(bDead);
    if (m_Sprite_ExpState) m_Sprite_ExpState->gameObject().SetActive(false);
    if (m_Sprite_Camp) m_Sprite_Camp->gameObject().SetActive(false);
}

void HeroHeadInfoCtrl::ShowHead(const CHero& hero, const CHeroPair& row, const CHero* pSelHero, int32_t nQuality,
                                int32_t nLevel, bool bLit, bool bQualityBadge) {
    // Despite its name, dark is white for a lit cell and black for an unlit one; alpha stays 1 in
    // both.
    const float v = bLit ? 1.0f : 0.0f;
    const platform::Color dark{v, v, v, 1.0f};
    const platform::Color quality = QualityColor(nQuality);
    const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};

    if (m_Sprite_HeroHead) {
        // The atlas is set only when the atlas window can be had; the sprite name is set
        // regardless.
        if (const auto atlases = Window<ComAtlasLogic>())
            m_Sprite_HeroHead->atlas =
                atlases->GetItemAtlas(row.m_strSmallIconName, eAtlasShowType::eShowType_HeroHead);
        m_Sprite_HeroHead->spriteName = row.m_strSmallIconName;
    }
    if (m_Sprite_HeroHeadQuality) {
        m_Sprite_HeroHeadQuality->spriteName = UICommon::GetIconQualityName(nQuality, false);
        m_Sprite_HeroHeadQuality->color = dark;
    }
    if (m_Sprite_HeroLevelQuality) m_Sprite_HeroLevelQuality->color = bQualityBadge ? quality : white;
    if (m_Label_HeroLevel) m_Label_HeroLevel->text = IntToString(nLevel);

    const int32_t nStar = hero.GetStarLevel(true);
    if (m_Sprite_StarLevelBg) {
        m_Sprite_StarLevelBg->gameObject().SetActive(nStar >= 1);
        // Unlit gives black whatever the stars. Lit with 3 stars gives the quality colour; lit
        // with 0 gives white on a background just hidden.
        m_Sprite_StarLevelBg->color = !bLit ? dark : (nStar >= 1 ? quality : white);
    }
    if (m_Label_HeroStarLevel) {
        m_Label_HeroStarLevel->gameObject().SetActive(nStar >= 1);
        if (nStar >= 1) m_Label_HeroStarLevel->text = StarText(nStar);
    }
    // The two lock pictures are looked up again on each call, and one is shown as the opposite of
    // the other.
    if (m_obj_Lock) {
        if (platform::GameObject* lock = platform::FindDirectChild(*m_obj_Lock, "Sprite_Lock"))
            lock->SetActive(hero.IsLock());
        if (platform::GameObject* open = platform::FindDirectChild(*m_obj_Lock, "Sprite_UnLock"))
            open->SetActive(!hero.IsLock());
    }
    // Units are matched by id, not by pointer; with no selected unit the mark is cleared.
    if (m_obj_Sel) m_obj_Sel->SetActive(pSelHero && pSelHero->OnlyID() == hero.OnlyID());
}

void HeroHeadInfoCtrl::Button_HeroHeadInfoOnClick(platform::GameObject& obj) {
    (void)obj;
    if (const auto window = Window<HeroBattleLogic>()) window->ClickHeroState(m_lOnlyID, true);
}

std::shared_ptr<platform::GameObject> HeroHeadInfoCtrl::GetHeroHeadInfoBtnObj() const {
    return m_Btn_Frame ? m_Btn_Frame->gameObject().shared_from_this() : nullptr;
}

void HeroHeadInfoCtrl::SetButton_HeroHeadEnable(bool bEnable) {
    if (!m_Btn_Frame) return;
    platform::GameObject& frame = m_Btn_Frame->gameObject();
    // Reaches each UIButton on the frame object, not just the one kept in m_Btn_Frame.
    frame.ForEachComponent<platform::UIButton>([bEnable](platform::UIButton& button) { button.isEnabled = bEnable; });
    // Off and on again so the buttons redraw.
    const bool bActive = frame.activeSelf();
    frame.SetActive(false);
    // Puts back the state read before switching off, so a cell that was hidden stays hidden.
    frame.SetActive(bActive);
}

void HeroHeadInfoCtrl::SetSelPicVisable(bool bShow) {
    if (m_obj_Sel) m_obj_Sel->SetActive(bShow);
}

// There is no separate flag: the mark's own active state is the selection, so whichever of
// ShowHead and SetSelPicVisable ran last decides the answer.
bool HeroHeadInfoCtrl::IsSel() const { return m_obj_Sel && m_obj_Sel->activeSelf(); }

}  // namespace tolvane
