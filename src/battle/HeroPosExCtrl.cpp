/*
 * Shows a hero or a rival monster as a display model at a line-up position, with name, level, tint
 * and selection animation. The Update methods store what stands there first, because the tint and
 * model helpers read the members rather than take arguments. A model is kept across redraws while
 * its resource still fits and is replaced otherwise. Hero models are registered with the photo
 * manager and must be removed there, while monster models are destroyed by the cell. Selection
 * belongs to empty positions: a unit in the cell clears it, at the latest on the next frame.
 */
#include "battle/HeroPosExCtrl.h"

#include "battle/HeroBattleCommon.h"
#include "battle/HeroBattleLogic.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "creatures/CPhotoMonster.h"
#include "creatures/CPhotoPlayer.h"
#include "creatures/PhotoStageIndex.h"
#include "frame/GameMain.h"
#include "platform/Quaternion.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgetTweens.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/eString_EnumType.h"
#include "world/GameHeroPhotoMgr.h"
#include "world/Window.h"

namespace tolvane {

using hero_battle::HeroRow;
using hero_battle::QualityColorTag;
using hero_battle::Text;
using hero_battle::TintButton;

namespace {

// Null when the table is not available, so callers treat that like an unknown monster.
const CMonsterPair* MonsterRow(int32_t nMonsterID) {
    const CMonsterTable* monsters = CMonsterTable::Instance();
    return monsters ? monsters->GetMonsterPair(nMonsterID) : nullptr;
}

}  // namespace

HeroPosExCtrl& HeroPosExCtrl::Attach(platform::GameObject& obj) {
    HeroPosExCtrl& ctrl = obj.AddComponent<HeroPosExCtrl>();
    ctrl.m_SelAnim = platform::FindDirectChild(obj, "SelAnim");
    ctrl.m_Sprite_ModelBg = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_ModelBg");
    ctrl.m_Label_Name = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_Name");
    ctrl.m_Label_Level = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_Level");
    return ctrl;
}

// HasInstance is asked first so that teardown does not call on a manager that does not exist.
HeroPosExCtrl::~HeroPosExCtrl() {
    // The manager keeps listed models alive: a cell that goes takes its
    // model along.
    if (m_pHeroPhoto && GameHeroPhotoMgr::HasInstance()) GameHeroPhotoMgr::GetInstance().RemovePhoto(m_pHeroPhoto);
    DestroyMonsterPhoto();
}

// A null unit empties the position: no name, no level, model background hidden, grey tint.
void HeroPosExCtrl::UpdateData(int32_t nIndex, std::shared_ptr<CHero> pHero, const std::string& strHeroName) {
    m_nIndex = nIndex;
    m_pHero = std::move(pHero);
    UpdateButtonColor();
    if (m_Label_Name) {
        // Ids above 5, and any unit when no name was given, get the coloured name looked up by id.
        // Id 3 with a given name gets that name instead, wrapped in the quality colour tag and the
        // closing [-].
        if (!m_pHero) m_Label_Name->text.clear();
        else if (m_pHero->ID() > 5 || strHeroName.empty())
            m_Label_Name->text = LogicCommon::GetHeroColorName(m_pHero->ID(), m_pHero->GetQuality(true), false);
        else
            m_Label_Name->text =
                FormatComposite("{0}{1}[-]", {QualityColorTag(m_pHero->GetQuality(true)), strHeroName});
    }
    if (m_Label_Level) {
        // An empty position counts as level 0, which hides the label.
        const int32_t nLevel = m_pHero ? m_pHero->GetLevel(true) : 0;
        m_Label_Level->gameObject().SetActive(nLevel >= 1);
        if (nLevel >= 1)
            m_Label_Level->text = FormatComposite(Text(eEnumType_SpeWeaponNameInfo), {nLevel, std::string()});
    }
    ShowHeroPhotoModel(GetSprite_ModelBgObj(), nullptr);
    // Has to follow the model call above, since it does nothing while there is no hero model.
    ResetPhotoModelAngle();
    // Filling shows the cell white even for the picked unit: the picked tint
    // comes with the next selection change.
    const float x = m_pHero ? 1.0f : kEmptyGrey;
    TintButton(gameObject(), {x, x, x, 1.0f}, true);
}

// The id must be stored before the model is shown, because ShowMonsterPhotoModel reads
// m_nMonsterID to decide between keeping and rebuilding.
void HeroPosExCtrl::UpdateDataMonster(int32_t nIndex, int32_t nMonsterID, int32_t nQuality, int32_t nLevel) {
    m_nIndex = nIndex;
    m_nMonsterID = nMonsterID;
    m_nQuality = nQuality;
    m_nLevel = nLevel;
    UpdateButtonColor();
    if (m_Label_Name) {
        const CMonsterPair* row = MonsterRow(nMonsterID);
        m_Label_Name->text =
            row ? FormatComposite("{0}{1}[-]", {QualityColorTag(nQuality), row->m_strName}) : std::string();
    }
    if (m_Label_Level) {
        m_Label_Level->gameObject().SetActive(nLevel >= 1);
        if (nLevel >= 1)
            m_Label_Level->text = FormatComposite(Text(eEnumType_SpeWeaponNameInfo), {nLevel, std::string()});
    }
    ShowMonsterPhotoModel(GetSprite_ModelBgObj(), nullptr);
}

void HeroPosExCtrl::UpdateButtonColor() {
    platform::Color color{kEmptyGrey, kEmptyGrey, kEmptyGrey, 1.0f};
    if (m_pHero) {
        const auto window = Window<HeroBattleLogic>();
        // Zero means no unit is picked; testing for it keeps a unit with id 0 from counting as
        // picked.
        const bool bPicked = window && window->m_pMoveHero != 0 && window->m_pMoveHero == m_pHero->OnlyID();
        // The picked unit's cell turns yellow, other occupied cells white; an empty cell keeps the
        // grey set above.
        color = bPicked ? platform::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}
                        : platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    TintButton(gameObject(), color, true);
}

// The flag is set before SetHeroSelAnim, which takes it back when a unit stands here.
void HeroPosExCtrl::SetSelect(bool bSel) {
    m_bSelHero = bSel;
    SetHeroSelAnim(bSel);
    UpdateButtonColor();
}

void HeroPosExCtrl::SetHeroSelAnim(bool bSel) {
    if (!m_SelAnim) return;
    // Selecting an occupied position is refused: flag and animation both go off. Only an empty
    // cell reaches the other branch with bSel true.
    if (bSel && m_pHero) {
        m_bSelHero = false;
        m_SelAnim->SetActive(false);
    } else {
        m_SelAnim->SetActive(bSel);
    }
}

void HeroPosExCtrl::PlayHeroPosAnim(bool bSel) {
    m_bSelHero = bSel;
    // Runs before the tween is restarted, so that the animation object already has its new active
    // state and the flag is corrected for an occupied cell.
    UpdateAnimPos();
    UpdateButtonColor();
    const auto* play = m_SelAnim ? m_SelAnim->GetComponent<platform::UIPlayTween>() : nullptr;
    // The tween target is held weakly; if it is gone, or has no position tween, the restart is
    // skipped and the selection still applies.
    const auto target = play ? play->tweenTarget.lock() : nullptr;
    if (auto* tween = target ? target->GetComponent<platform::TweenPosition>() : nullptr) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void HeroPosExCtrl::UpdateAnimPos() {
    if (!m_SelAnim) return;
    // As this runs each frame, a unit placed in a selected empty cell ends the selection without a
    // separate call.
    if (m_pHero) m_bSelHero = false;
    m_SelAnim->SetActive(m_bSelHero);
    if (m_bSelHero) m_SelAnim->transform().position.y = 0.0f;
}

void HeroPosExCtrl::RemoveHeroPhoto() {
    if (!m_pHeroPhoto) return;
    // The manager has to let go as well; resetting the pointer alone would leave the model listed
    // there.
    GameHeroPhotoMgr::GetInstance().RemovePhoto(m_pHeroPhoto);
    m_pHeroPhoto.reset();
}

void HeroPosExCtrl::DestroyMonsterPhoto() {
    if (!m_pMonsterPhoto) return;
    // The photo object is torn down explicitly before the last use of the pointer here; calling
    // this with no monster model does nothing.
    m_pMonsterPhoto->DestoryPhotoObject(eRTBG_RoleProperty);
    m_pMonsterPhoto.reset();
}

void HeroPosExCtrl::ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& obj,
                                       const std::shared_ptr<platform::GameObject>& EffObj) {
    DestroyMonsterPhoto();
    if (!m_pHero) {
        RemoveHeroPhoto();
        if (obj) obj->SetActive(false);
        return;
    }
    const CHeroPair* row = HeroRow(m_pHero->ID());
    const int32_t nHeroID = m_pHero->ID();
    // A model made for a hero of another model resource cannot be reused.
    if (m_pHeroPhoto) {
        const CHeroPair* shown = HeroRow(m_pHeroPhoto->m_nHeroID);
        // Models are compared by resource, not by hero: two heroes with different ids but the same
        // m_nResID share the model. If either row is missing the match cannot be proved, so the
        // model is dropped.
        if (!row || !shown || shown->m_nResID != row->m_nResID) RemoveHeroPhoto();
    }
    if (!m_pHeroPhoto)
        m_pHeroPhoto =
            GameHeroPhotoMgr::GetInstance().CreatePhoto(nHeroID, obj, EffObj, m_pHero->OnlyID(), false, true, false);
    // A reused model still carries the previous hero's id; updating it makes the next comparison
    // start from the hero now shown.
    if (m_pHeroPhoto) m_pHeroPhoto->m_nHeroID = nHeroID;
    if (obj) obj->SetActive(true);
}

void HeroPosExCtrl::ShowMonsterPhotoModel(const std::shared_ptr<platform::GameObject>& obj,
                                          const std::shared_ptr<platform::GameObject>& EffObj) {
    (void)EffObj;
    RemoveHeroPhoto();
    // A model of another resource cannot show this monster; without a row
    // nothing can be kept either.
    if (m_pMonsterPhoto) {
        const CMonsterPair* row = MonsterRow(m_nMonsterID);
        // Only the resource counts, so a change to another monster with the same one keeps the
        // model and just takes the new id below.
        if (!row || m_pMonsterPhoto->MonsterResID() != row->m_nResID) DestroyMonsterPhoto();
    }
    if (!m_pMonsterPhoto)
        m_pMonsterPhoto = std::make_shared<CPhotoMonster>(m_nMonsterID, GetSprite_ModelBgObj(),
                                                          static_cast<uint64_t>(m_nMonsterID), false, 1.0f);
    m_pMonsterPhoto->m_nMonsterID = m_nMonsterID;
    // Clears the turning left on a kept model, so a reused one starts like a new one.
    m_pMonsterPhoto->ClearModelAngles();
    if (obj) obj->SetActive(true);
}

void HeroPosExCtrl::ResetPhotoModelAngle() {
    if (!m_pHeroPhoto) return;
    m_pHeroPhoto->ClearModelAngles();
    // Clears the model's own angles first, then turns its parent by -25 degrees about the vertical
    // axis.
    m_pHeroPhoto->ChangeParentEulerAngles({0.0f, -25.0f, 0.0f});
}

// Does nothing without a main role, with the feature closed, or without a hero model.
void HeroPosExCtrl::UpdateHeroEffect() {
    const CMainRole* role = GameMain::MainRole();
    if (role && role->IsOpenSpeWeapon() && m_pHeroPhoto) m_pHeroPhoto->UpdateSpeWeaponEffect();
}

void HeroPosExCtrl::DeleteSpeWeaponEffect() {
    if (m_pHeroPhoto) m_pHeroPhoto->DeleteSpeWeaponEffect();
}

void HeroPosExCtrl::Button_HeroPosOnClick(platform::GameObject& obj) {
    (void)obj;
    const auto window = Window<HeroBattleLogic>();
    if (!window) return;
    // With unit 7 picked, a cell that is empty or holds unit 9 receives the position click. The
    // cell holding 7 itself falls through to the next branch, as does any occupied cell when
    // nothing is picked.
    if (window->m_pMoveHero != 0 && (!m_pHero || window->m_pMoveHero != m_pHero->OnlyID()))
        window->ClickHeroPos(m_nIndex);
    else if (m_pHero) window->ClickHeroHeadInfo(m_pHero->OnlyID());
    else if (m_bSelHero) window->HideSelHeroPos();
}

void HeroPosExCtrl::Button_CancelOnClick(platform::GameObject& obj) {
    (void)obj;
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    // Sends the index whether or not a unit stands here, leaving the choice of action to the
    // window.
    if (const auto window = Window<HeroBattleLogic>()) window->ClickHeroPos(m_nIndex);
}

// Null when the background sprite was not bound; the model methods check for that before switching
// it on or off.
std::shared_ptr<platform::GameObject> HeroPosExCtrl::GetSprite_ModelBgObj() const {
    return m_Sprite_ModelBg ? m_Sprite_ModelBg->gameObject().shared_from_this() : nullptr;
}

}  // namespace tolvane
