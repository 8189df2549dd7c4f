/*
 * Draws one stake widget from the stake record of its index, as a small marker over the ground or
 * as the large detail form with a hero model and a stake model. Attach adds the component and
 * binds its children; UpdateData then does the full redraw, storing index, hero id and size before
 * the helpers that read them run. UpdateTeachTime and UpdateHeroPhotoModel refresh parts of the
 * widget between redraws from that stored state. The two models are photos held by weak pointers,
 * so taking one away means asking its manager to remove it.
 */
#include "features/activities/WoodenStakeCtrl.h"

#include <string>

#include "character/CWSInfo.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "creatures/CPhotoCommon.h"
#include "creatures/CPhotoPlayer.h"
#include "creatures/PhotoStageIndex.h"
#include "features/activities/ActivityWidgets.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CHeroTable.h"
#include "ui/UICommon.h"
#include "ui/WoodEffCtrl.h"
#include "world/GameCommonPhotoMgr.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane {

using activities::SetActive;

namespace {

// The models stand under their anchors: a model change leaves the anchor's
// turn as it was.
class KeepRotation {
public:
    // Takes the anchor's rotation on construction and writes it back on destruction, so each
    // return path of the calling method restores it. A null anchor is allowed and restores
    // nothing. The anchor has to outlive the guard, which keeps a plain pointer.
    explicit KeepRotation(platform::GameObject* anchor)
        : m_anchor(anchor), m_rotation(anchor ? anchor->transform().rotation : platform::Quaternion::identity) {}
    ~KeepRotation() {
        if (m_anchor) m_anchor->transform().rotation = m_rotation;
    }
    // A copy would write the saved rotation back a second time, at a moment its maker did not
    // choose.
    KeepRotation(const KeepRotation&) = delete;
    KeepRotation& operator=(const KeepRotation&) = delete;

private:
    platform::GameObject* m_anchor;
    platform::Quaternion m_rotation;
};

}  // namespace

// The weak pointers do not remove the photos when they go, so both are handed back to their
// managers here.
WoodenStakeCtrl::~WoodenStakeCtrl() {
    DropWSPhoto();
    DropHeroPhoto();
}

void WoodenStakeCtrl::DropWSPhoto() {
    // Locked before the reset, since afterwards nothing here could name the photo to remove. The
    // HasInstance test keeps the removal from reaching for a manager that does not exist, as can
    // happen when a widget dies late in shutdown.
    const auto photo = m_pWSPhoto.lock();
    m_pWSPhoto.reset();
    if (photo && GameCommonPhotoMgr::HasInstance()) GameCommonPhotoMgr::GetInstance().RemovePhoto(photo);
}

void WoodenStakeCtrl::DropHeroPhoto() {
    const auto photo = m_pHeroPhoto.lock();
    m_pHeroPhoto.reset();
    if (photo && GameHeroPhotoMgr::HasInstance()) GameHeroPhotoMgr::GetInstance().RemovePhoto(photo);
}

// Brings the stake model in line with the slot: dropped for the small widget or a missing table
// row, kept when its resource still fits, otherwise created anew under its anchor.
void WoodenStakeCtrl::UpdateWSPhoto() {
    if (!m_bBig) {
        DropWSPhoto();
        return;
    }
    KeepRotation keep(m_obj_model_wstake);
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(m_nWSIndex);
    const CWoodenStakeTable* table = CWoodenStakeTable::Instance();
    // A stake without a slot is drawn as level 1.
    const CWoodenStakePair* row = table ? table->GetWoodenStakePair(slot ? slot->nLevel : 1) : nullptr;
    if (!row) {
        DropWSPhoto();
        return;
    }
    // Training needs both a hero unit in the slot and idle time left; it selects the attacked
    // model instead of the resting one.
    const bool bTrain = slot && slot->n64HeroOnlyID > 0 && slot->GetIdleLeftTime() > 0;
    const int32_t nResID = bTrain ? row->m_nAttackedResID : row->m_nResID;
    // Dropping also resets the weak pointer, so the next test finds no photo and a new one is made
    // with the right resource.
    if (const auto photo = m_pWSPhoto.lock(); photo && photo->MonsterResID() != nResID) DropWSPhoto();
    if (m_pWSPhoto.lock() || !m_obj_model_wstake) return;
    // The number and the id both derive from the index: index 2 gives number 3 and id 19012, which
    // keeps the stakes' photos apart.
    m_pWSPhoto = GameCommonPhotoMgr::GetInstance().CreatePhoto(m_nWSIndex + 1, m_obj_model_wstake->shared_from_this(),
                                                               static_cast<uint64_t>(19010 + m_nWSIndex), nResID, 0,
                                                               false, row->m_fScale, bTrain);
}

// Shows the model of the hero unit in m_lHeroOnlyID, which must be set first. An id not above 0,
// or a unit that is not found, drops the model.
void WoodenStakeCtrl::ShowHeroPhotoModel(bool bTrain) {
    KeepRotation keep(m_obj_model_hero);
    const auto hero = m_lHeroOnlyID > 0 ? GameHeroMgr::GetInstance().FindHero(m_lHeroOnlyID, false) : nullptr;
    if (!hero) {
        DropHeroPhoto();
        return;
    }
    const CHeroTable* table = CHeroTable::Instance();
    const CHeroPair* row = table ? table->GetHeroPair(hero->ID()) : nullptr;
    const int32_t nResID = row ? row->m_nResID : 0;
    if (const auto photo = m_pHeroPhoto.lock(); photo && photo->HeroResID() != nResID) DropHeroPhoto();
    // With an unchanged resource the photo stays and takes the new hero id and attack state, which
    // saves building the model again.
    if (const auto photo = m_pHeroPhoto.lock()) {
        photo->m_nHeroID = hero->ID();
        photo->m_bAttackState = bTrain;
        return;
    }
    if (!m_obj_model_hero) return;
    m_pHeroPhoto = GameHeroPhotoMgr::GetInstance().CreatePhoto(hero->ID(), m_obj_model_hero->shared_from_this(),
                                                               nullptr, m_lHeroOnlyID, false, true, bTrain);
}

// Acts only when the attack state changes, so it is cheap to call repeatedly. The stake model is
// then checked too, because its resource also depends on training; UpdateWSPhoto works that out
// from the slot, not from bTrain.
void WoodenStakeCtrl::UpdateHeroPhotoModel(bool bTrain) {
    const auto photo = m_pHeroPhoto.lock();
    if (!photo || photo->m_bAttackState == bTrain) return;
    photo->m_bAttackState = bTrain;
    UpdateWSPhoto();
}

WoodenStakeCtrl& WoodenStakeCtrl::Attach(platform::GameObject& obj) {
    WoodenStakeCtrl& ctrl = obj.AddComponent<WoodenStakeCtrl>();
    ctrl.Bind();
    return ctrl;
}

// Looks at direct children only. The methods that use these pointers test them for null, so a
// layout may leave some of them out.
void WoodenStakeCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Button_WaitTeach = platform::FindDirectChild(obj, "Button_WaitTeach");
    m_Label_WSLv = platform::FindDirectChild(obj, "Label_WSLv");
    m_obj_model_hero = platform::FindDirectChild(obj, "obj_model_hero");
    m_obj_model_wstake = platform::FindDirectChild(obj, "obj_model_wstake");
    m_Sprite_BtnBg = platform::FindDirectChild(obj, "Sprite_BtnBg");
    m_Sprite_WaitTeach = platform::FindDirectChild(obj, "Sprite_WaitTeach");
    m_Label_Time = platform::FindDirectChild(obj, "Label_Time");
    m_Button_Add = platform::FindDirectChild(obj, "Button_Add");
}

void WoodenStakeCtrl::SetLevelText(int32_t nLevel, bool bTall) {
    if (!m_Label_WSLv) return;
    if (auto* label = m_Label_WSLv->GetComponent<platform::UILabel>())
        label->text = FormatComposite(common_net::Text(eEnumType_SpeWeaponNameInfo), {nLevel, std::string()});
    // The small widget lifts its level label to 200 when bTall is set and lowers it to 80
    // otherwise; the large one keeps its laid-out height.
    if (!m_bBig) m_Label_WSLv->transform().position.y = bTall ? 200.0f : 80.0f;
}

void WoodenStakeCtrl::ShowAdd(bool bShow) {
    if (!m_Button_Add) return;
    m_Button_Add->SetActive(bShow);
    if (!bShow) return;
    const CMainRole* role = GameMain::MainRole();
    // Unlock levels are asked for by stake number, counted from 1, so index 0 asks for number 1.
    // Without a role or main hero the alert stays off.
    const bool bUnlock = role && role->GetMainHero() &&
                         role->GetMainHero()->GetLevel() >= CommonXML::Instance().GetFightHeroLevel(m_nWSIndex + 1);
    UICommon::ShowAlert(m_Button_Add, bUnlock);
}

// Takes a stake number counted from 1, unlike UpdateData, which takes the index: number 3 is
// stored as index 2. The models and m_lHeroOnlyID are left as they are.
void WoodenStakeCtrl::InitWoodenStakeModel(int32_t nNumber, bool bBig) {
    m_bBig = bBig;
    m_nWSIndex = nNumber - 1;
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(m_nWSIndex);
    const bool bHero = slot && slot->n64HeroOnlyID > 0;
    SetLevelText(slot ? slot->nLevel : 1, bHero);
    if (bBig) SetActive(m_Button_Add, false);
    else ShowAdd(!bHero);
}

void WoodenStakeCtrl::UpdateData(int32_t nIndex, int32_t nLevel, int64_t lHeroOnlyID, bool bEnable, bool bBig) {
    m_bBig = bBig;
    m_nWSIndex = nIndex;
    SetActive(m_Label_WSLv, bEnable);
    if (!bBig && m_Label_WSLv) m_Label_WSLv->transform().position.y = bEnable ? 200.0f : 80.0f;
    // A disabled stake forgets its hero id, so a later UpdateTeachTime finds no teaching to count
    // down.
    if (!bEnable) {
        m_lHeroOnlyID = 0;
        SetActive(m_Button_WaitTeach, false);
        ShowAdd(true);
        SetActive(m_Sprite_WaitTeach, false);
        if (m_Label_Time)
            if (auto* label = m_Label_Time->GetComponent<platform::UILabel>()) label->text.clear();
        if (!bBig) UpdateWSPos(nIndex);
        return;
    }
    m_lHeroOnlyID = lHeroOnlyID;
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(nIndex);
    const bool bEmptySmall = !bBig && lHeroOnlyID <= 0;
    const int64_t now = CServerTime::Instance().GetNowTime();
    // The offer button belongs to the small widget; the waiting sprite on the next line shows in
    // both sizes while the teaching end time lies ahead.
    SetActive(m_Button_WaitTeach, slot && lHeroOnlyID > 0 && slot->bWaitTeach && !bBig);
    SetActive(m_Sprite_WaitTeach, slot && lHeroOnlyID > 0 && slot->nTeachTime > 0 && slot->nTeachTime > now);
    // Reads m_lHeroOnlyID and m_nWSIndex, so both must be stored before this call.
    UpdateTeachTime();
    if (bBig) ShowHeroPhotoModel(slot && lHeroOnlyID > 0 && slot->GetIdleLeftTime() > 0);
    // An empty small stake shows the add button in place of a model. An empty large one takes the
    // other branch and keeps its stake model.
    if (bEmptySmall) {
        DropWSPhoto();
        ShowAdd(true);
    } else {
        UpdateWSPhoto();
        SetActive(m_Button_Add, false);
    }
    SetLevelText(nLevel, !bEmptySmall);
    if (!bBig) UpdateWSPos(nIndex);
}

// Places the widget from the marker of the stake, whose titles are numbered from 1. Without a
// marker the widget stays where it was.
void WoodenStakeCtrl::UpdateWSPos(int32_t nIndex) {
    const auto marker = GameMain::GetInstance().GetHeroPosTitle(nIndex + 1);
    if (!marker) return;
    platform::Vector3 vPos = marker->transform().position;
    // Only x is taken from the stand object; height and depth still come from the marker.
    if (const auto* eff = marker->GetComponent<WoodEffCtrl>())
        if (const auto stand = eff->StandObj()) vPos.x = stand->transform().position.x;
    // Converted before the offsets are added, so these count in UI units and not in world units.
    if (GameData::GetInstance().GetGameMainUICamera())
        if (CMainRole* role = GameMain::MainRole()) vPos = role->WorldToUI(vPos);
    // Each stake's widget sits a little off its marker, clear of the model.
    static constexpr float kOffset[5][2] = {
        {30.0f, 10.0f}, {-30.0f, 10.0f}, {0.0f, 38.0f}, {50.0f, 38.0f}, {-50.0f, 38.0f}};
    // Index 3, for example, moves 50 right and 38 up. An index outside 0 to 4 gets no offset and
    // must not reach the array.
    if (nIndex >= 0 && nIndex < 5) {
        vPos.x += kOffset[nIndex][0];
        vPos.y += kOffset[nIndex][1];
    }
    gameObject().transform().position = vPos;
}

void WoodenStakeCtrl::UpdateTeachTime() {
    if (!m_Label_Time) return;
    auto* label = m_Label_Time->GetComponent<platform::UILabel>();
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(m_nWSIndex);
    const int64_t now = CServerTime::Instance().GetNowTime();
    // nTeachTime is an end time in server time: an end of 1000 at 940 shows 60. At the end itself
    // the difference is 0, so the text is cleared and the waiting sprite goes out.
    if (m_lHeroOnlyID > 0 && slot && slot->nTeachTime > now) {
        if (label) label->text = FormatComposite("{0}秒", {slot->nTeachTime - now});
        return;
    }
    if (label) label->text.clear();
    SetActive(m_Sprite_WaitTeach, false);
}

}  // namespace tolvane
