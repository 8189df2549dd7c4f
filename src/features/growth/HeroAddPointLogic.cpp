/*
 * Lets the player spread free attribute points over the selected hero, preview the result, send
 * it, or take all points back. Points being placed are pending in HeroData and reach the hero only
 * when AckAddHeroPoint brings the server's answer. Clicks and holds change the pending points by
 * one and repaint; while a button is held, UpdateUI repeats the step on a timer. The repeat flags
 * also live in HeroData, and StopRepeat clears them from inside the refresh code once a limit is
 * met. After an answer, UpdateUI also plays the queued effects one after another.
 */
#include "features/growth/HeroAddPointLogic.h"

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "features/growth/HeroAddPointRows.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroNet.h"
#include "features/hero/HeroTipsLogic.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "settings/HeroXML.h"
#include "tables/CQualityTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIMessageManager.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using HeroAddPointRows::kAttrs;

// Up to this level a reset is free and asks nothing.
constexpr int32_t kFreeResetLevel = 40;

HeroData& Data() { return HeroData::GetInstance(); }

// Null for a missing object as well as for a missing component, which lets the setters below be
// called on widgets that may not exist.
template <class T>
T* Part(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

void SetText(const std::shared_ptr<platform::GameObject>& obj, const std::string& text) {
    if (auto* label = Part<platform::UILabel>(obj)) label->text = text;
}

void Enable(const std::shared_ptr<platform::GameObject>& obj, bool bEnable) {
    if (auto* button = Part<platform::UIButton>(obj)) button->isEnabled = bEnable;
}

void Show(const std::shared_ptr<platform::GameObject>& obj, bool bShow) {
    if (obj) obj->SetActive(bShow);
}

std::string Decimal(int64_t lValue) { return FormatComposite("{0}", {lValue}); }

}  // namespace

std::shared_ptr<platform::GameObject> HeroAddPointLogic::Widget(std::string_view name) const {
    return m_HeroAddPointUI ? m_HeroAddPointUI->Get(name) : nullptr;
}

void HeroAddPointLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void HeroAddPointLogic::InitData() {
    if (!m_RootObj) return;
    m_HeroAddPointUI = std::make_unique<HeroAddPointUI>(*m_RootObj);
    UIMessageManager& events = UIMessageManager::GetInstance();
    // Every button wired here reports press and release to OnBtnPress; the click and hold handlers
    // are optional, and null leaves that part out.
    const auto wire = [this, &events](const char* name, std::function<void(platform::GameObject&)> onClick,
                                      std::function<void(platform::GameObject&, bool)> onHold) {
        const auto obj = Widget(name);
        if (!obj) return;
        RegisterEventClick(*obj);
        if (onClick) events.AddClickNotify(*obj, std::move(onClick));
        events.AddPressNotify(*obj, [this](platform::GameObject& o, bool bDown) { OnBtnPress(o, bDown); });
        if (onHold) events.AddHoldNotify(*obj, std::move(onHold));
    };
    // A name or tip button explains its value through the hero windows'
    // attribute tip window while it is held down.
    const auto tip = [this](const char* name, eTipsType eType) {
        if (const auto obj = Widget(name)) HeroTipsLogic::BindHeldTip(*this, *obj, eType);
    };
    wire(
        "Button_ClosePoint", [this](platform::GameObject&) { SetVisible(false); }, nullptr);
    wire(
        "Button_AddPoint", [this](platform::GameObject&) { AddPoint(); }, nullptr);
    wire(
        "Button_ResetAllPoint", [this](platform::GameObject&) { ResetAllPoint(); }, nullptr);
    for (const auto& row : kAttrs) {
        // Copied so that each handler keeps its own attribute after the loop has moved on.
        const enumFightingLV1 eType = row.eType;
        wire(
            row.add, [this, eType](platform::GameObject&) { AddOnButtonClick(eType); },
            [this, eType](platform::GameObject&, bool bHold) { AddOnButtonHold(eType, bHold); });
        wire(
            row.sub, [this, eType](platform::GameObject&) { SubOnButtonClick(eType); },
            [this, eType](platform::GameObject&, bool bHold) { SubOnButtonHold(eType, bHold); });
        tip(row.name, row.eTip);
    }
    for (const auto& row : HeroAddPointRows::kLv2) tip(row.tip, row.eTip);
    for (const auto& row : HeroAddPointRows::kXiuWei) tip(row.tip, row.eTip);
}

void HeroAddPointLogic::ShowTips(bool bShow, eTipsType eType, platform::GameObject* obj) {
    if (HeroTipsLogic* tips = Window<HeroTipsLogic>()) tips->ShowTips(bShow, eType, obj);
}

void HeroAddPointLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh();
}

// Hides the effects and repaints, but leaves pending points alone, so a refresh in the middle of
// placing points loses nothing.
void HeroAddPointLogic::Refresh() {
    ClearAddPointEff();
    RefreshAddPoint(Data().Hero().get());
}

// RefreshAddPointF1 has to follow RefreshAddPointBtnShow: both set whether the add buttons are
// visible, and the later one also hides them when no free point is left.
void HeroAddPointLogic::RefreshAddPoint(CHero* pHero) {
    RefreshAddPointBtnShow();
    RefreshAddPointF1(pHero);
    RefreshAddPointF2(pHero);
    RefreshXiuWei(pHero);
}

void HeroAddPointLogic::ShowCapTip(enumFightingLV1 eType) const {
    // The attribute's text is found by adding the enum value to 183, so type 3 uses text 186. The
    // enum and those texts must stay in the same order.
    ItemTips::Show(ItemTips::Format(218, {ItemTips::Text(183 + eType)}));
}

void HeroAddPointLogic::StopRepeat(enumFightingLV1 eType) {
    // The refresh loops call this for each attribute, so without the check a limit on one
    // attribute would stop the repeat on another that is being held.
    if (eType != m_eCurAttrType) return;
    Data().m_bIsAddPoint = false;
    Data().m_bIsDecPoint = false;
}

// Tells whether an attribute can take no further point, counting pending ones. With base 10 and a
// maximum of 15, 5 pending points are full and 4 are not. The quality may add a second limit on
// the fighting value: at 20, a value of 17 with 4 pending is full too. Even without a message, a
// full attribute has its repeat stopped, so this is more than a query.
bool HeroAddPointLogic::IsMaxF1(enumFightingLV1 eType, bool bShowMessage) {
    const auto hero = Data().Hero();
    // Without a hero or a quality row the answer is full, which blocks adding when the limits are
    // unknown.
    if (!hero) return true;
    const CQualityTable* qualities = CQualityTable::Instance();
    const CQualityPair* quality = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    if (!quality) return true;
    const int32_t nPending = Data().GetCurSingleAddPointByType(eType);
    if (hero->GetBaseAttribute(eType) + nPending < hero->GetAddPointMax(eType)) {
        // A quality limit below 1 means that there is no such limit.
        if (quality->m_nSingleProMaxPoint < 1) return false;
        if (hero->GetFightLv1(eType) + nPending < quality->m_nSingleProMaxPoint) return false;
    }
    if (bShowMessage) ShowCapTip(eType);
    StopRepeat(eType);
    return true;
}

bool HeroAddPointLogic::CanAdd(enumFightingLV1 eType) {
    if (!Data().Hero()) return false;
    if (Data().GetCurCanAddPoint() < 1) return false;
    return !IsMaxF1(eType, false);
}

void HeroAddPointLogic::AddPointByType(enumFightingLV1 eFightLV1) {
    // Adding ends a running subtraction, and SubPointByType does the reverse, so the two repeats
    // don't work against each other.
    Data().m_bIsDecPoint = false;
    if (IsMaxF1(eFightLV1, true)) {
        Data().m_bIsAddPoint = false;
        RefreshAddPointBtnShow();
        return;
    }
    // A true result is treated as a limit reached: here it shows the tip, in SubPointByType it
    // ends the repeat.
    if (Data().AddCurPoint(eFightLV1, 1)) ShowCapTip(eFightLV1);
    RefreshAddPoint(Data().Hero().get());
}

void HeroAddPointLogic::SubPointByType(enumFightingLV1 eFightLV1) {
    Data().m_bIsAddPoint = false;
    if (Data().AddCurPoint(eFightLV1, -1)) Data().m_bIsDecPoint = false;
    RefreshAddPoint(Data().Hero().get());
}

// A click is a single step, so any repeat is ended and the timer cleared before the point is
// added.
void HeroAddPointLogic::AddOnButtonClick(enumFightingLV1 eType) {
    Data().m_bIsAddPoint = false;
    m_fHoldTime = 0.0f;
    AddPointByType(eType);
}

void HeroAddPointLogic::SubOnButtonClick(enumFightingLV1 eType) {
    Data().m_bIsDecPoint = false;
    m_fHoldTime = 0.0f;
    SubPointByType(eType);
}

// The first point is added at once when the hold begins; UpdateUI adds the following ones after
// each full interval. Letting go clears the flag.
void HeroAddPointLogic::AddOnButtonHold(enumFightingLV1 eType, bool bHold) {
    m_fHoldTime = 0.0f;
    if (!bHold) {
        Data().m_bIsAddPoint = false;
        return;
    }
    Data().m_bIsAddPoint = true;
    // Set before AddPointByType, because StopRepeat compares against it and must recognise this
    // attribute if the very first step meets a limit.
    m_eCurAttrType = eType;
    AddPointByType(eType);
}

void HeroAddPointLogic::SubOnButtonHold(enumFightingLV1 eType, bool bHold) {
    m_fHoldTime = 0.0f;
    if (!bHold) {
        Data().m_bIsDecPoint = false;
        return;
    }
    Data().m_bIsDecPoint = true;
    m_eCurAttrType = eType;
    SubPointByType(eType);
}

// Both directions share one timer, which restarts from 0 after a step. With an interval of 0.1 and
// frames of 0.04, the step comes on the third frame and the extra 0.02 is dropped, so a slow frame
// never adds more than one point per direction.
void HeroAddPointLogic::UpdateUI(float, float fDTime) {
    if (!IsShow()) return;
    if (Data().m_bIsAddPoint) {
        m_fHoldTime += fDTime;
        if (m_fHoldTime >= m_fHoldTotalTime) {
            m_fHoldTime = 0.0f;
            AddPointByType(m_eCurAttrType);
        }
    }
    if (Data().m_bIsDecPoint) {
        m_fHoldTime += fDTime;
        if (m_fHoldTime >= m_fHoldTotalTime) {
            m_fHoldTime = 0.0f;
            SubPointByType(m_eCurAttrType);
        }
    }
    // The next effect waits until the current one has had its full time; once the queue is empty
    // the timer stands still.
    if (!m_lstAddPointEff.empty()) {
        m_fAddPointEffTime += fDTime;
        if (m_fAddPointEffTime >= m_fAddPointEffTotalTime) StartPlayAddPointEff();
    }
}

void HeroAddPointLogic::RefreshAddPointBtnShow() {
    for (const auto& row : kAttrs) {
        const enumFightingLV1 eType = row.eType;
        const auto add = Widget(row.add);
        const bool bMax = IsMaxF1(eType, false);
        const bool bCanAdd = CanAdd(eType);
        Show(add, !bMax);
        Enable(add, bCanAdd);
        UICommon::ShowAlert(add.get(), bCanAdd);
        // Without this a held button would go on firing after its attribute is full or the free
        // points are gone.
        if (bMax || !bCanAdd) StopRepeat(eType);
        const int32_t nPending = Data().GetCurSingleAddPointByType(eType);
        Enable(Widget(row.sub), nPending > 0);
        // With nothing pending there is nothing to take back, so a held subtract button stops
        // here.
        if (nPending < 1) StopRepeat(eType);
    }
    const auto hero = Data().Hero();
    UICommon::ShowAlert(Widget("Button_AddPoint").get(), hero && hero->m_bHaveAddPoint);
    const auto note = Widget("Label_ResetPoint");
    // The note about the free reset is shown up to and including level 40 and hidden from 41 on.
    const bool bNote = hero && hero->GetLevel() <= kFreeResetLevel;
    Show(note, bNote);
    if (bNote) SetText(note, ItemTips::Format(713, {kFreeResetLevel}));
}

void HeroAddPointLogic::RefreshAddPointF1(CHero* pHero) {
    if (!pHero) return;
    const std::string strColour = CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2);
    const int32_t nFree = Data().GetCurCanAddPoint();
    const bool bAnyPending = Data().IsShowCurAdd();
    for (const auto& row : kAttrs) {
        const auto label = Widget(row.value);
        if (!label) continue;
        const enumFightingLV1 eType = row.eType;
        const int32_t nValue = pHero->GetFightLv1(eType);
        const int32_t nPending = Data().GetCurPoint(eType);
        // The hero's own value stays apart from the pending part: 12 with 3 pending reads "12 +3",
        // with the second part in colour and "[-]" ending the colour.
        SetText(label, nPending >= 1 && bAnyPending ? FormatComposite("{0} {1}+{2}[-]", {nValue, strColour, nPending})
                                                    : Decimal(nValue));
        const auto add = Widget(row.add);
        if (IsMaxF1(eType, false)) {
            Show(add, false);
            StopRepeat(eType);
        } else {
            // Unlike RefreshAddPointBtnShow, which only disables the button, this hides it when no
            // free point is left.
            Show(add, nFree > 0);
        }
        Show(Widget(row.sub), nPending > 0);
        if (nPending < 1) StopRepeat(eType);
    }
    SetText(Widget("Label_CurPoint"), Decimal(nFree));
}

// Shows the values that follow from the first-level attributes, with the gain the pending points
// would bring.
void HeroAddPointLogic::RefreshAddPointF2(CHero* pHero) {
    if (!pHero) return;
    const bool bAnyPending = Data().IsShowCurAdd();
    const HeroXML& xml = HeroXML::Instance();
    for (const auto& row : HeroAddPointRows::kLv2) {
        const auto label = Widget(row.value);
        if (!label) continue;
        const AttrAdd* rec = xml.GetAttrAddByFightLV2(row.eType);
        // The record names the one first-level attribute that feeds this value; without a record
        // the gain stays empty.
        const int32_t nPoints = rec ? Data().GetCurPoint(static_cast<enumFightingLV1>(rec->nFightingLV1Index)) : 0;
        SetText(label, LogicCommon::GetAbbrNumber(pHero->GetAttribute(row.eType)));
        if (const auto gain = Widget(row.gain)) {
            const float fGain = rec ? rec->fAddValue * static_cast<float>(nPoints) : 0.0f;
            // The cast cuts the fraction off: 3 pending points at 1.5 each make 4.5 and show as
            // "+4".
            SetText(gain, bAnyPending && nPoints > 0 ? "+" + Decimal(static_cast<int64_t>(fGain)) : std::string());
        }
    }
}

// Without a hero these labels are set to 0, whereas the two attribute refreshes leave their labels
// untouched.
void HeroAddPointLogic::RefreshXiuWei(CHero* pHero) {
    for (const auto& row : HeroAddPointRows::kXiuWei)
        if (const auto label = Widget(row.value))
            SetText(label, Decimal(pHero ? pHero->GetHeroInfo().GetXiuWeiValue(row.nIndex) : 0));
}

// True once the free points are fewer than the total: 15 of 20 gives true, 20 of 20 false. A true
// result also means that a hero is selected, which ResetAllPoint relies on.
bool HeroAddPointLogic::IsHaveAddPoint() const {
    const auto hero = Data().Hero();
    return hero && hero->GetAddPoint() < hero->GetAddPointSum();
}

void HeroAddPointLogic::AddPoint() {
    const auto hero = Data().Hero();
    if (Data().GetCurAddPoint() < 1) {
        // With nothing pending, the tip depends on whether the hero has free points left to place
        // at all.
        if (hero) ItemTips::Show(hero->GetAddPoint() < 1 ? 1365 : 1364);
        return;
    }
    m_lstAddPointEff.clear();
    // Indexed by the enum value itself, so eFightingLV1_Max must not exceed 8; places below the
    // first attribute stay 0.
    std::array<int32_t, 8> vBaseAttr{};
    for (int32_t i = eFightingLV1_ZiZhi; i < eFightingLV1_Max; ++i)
        vBaseAttr[static_cast<size_t>(i)] = Data().GetCurPoint(static_cast<enumFightingLV1>(i));
    // The pending points are kept after sending; they are dropped when the answer arrives.
    HeroNet::Instance().ReqAddHeroPoint(Data().SelOnlyID(), vBaseAttr);
    UIUpdate::Instance().m_bNowUpdateAlert = true;
}

void HeroAddPointLogic::ResetAllPoint() {
    if (!IsHaveAddPoint()) {
        ItemTips::Show(239);
        return;
    }
    // Not checked for null, because IsHaveAddPoint has just returned true and that needs a hero.
    const auto hero = Data().Hero();
    if (hero->GetLevel() <= kFreeResetLevel) {
        HeroNet::Instance().ReqResetHeroPoint(hero->OnlyID());
        return;
    }
    // Above the free level nothing is sent yet; the box names the price and the request waits for
    // the answer.
    MessageBoxLogic::Show(
        ItemTips::Text(74), ItemTips::Format(240, {CommonXML::Instance().m_nResetPointNeedSliver}),
        [this](bool bYes) { ReturnResetAllPointCallBack(bYes); }, eTypeYesNo, false, false, true, true);
}

// The hero, level and silver are read again here, as any of them may have changed while the box
// was open.
void HeroAddPointLogic::ReturnResetAllPointCallBack(bool bPressYes) {
    const auto hero = Data().Hero();
    if (!bPressYes || !hero) return;
    if (hero->GetLevel() > kFreeResetLevel) {
        const CMainRole* role = GameMain::MainRole();
        // Without a role the silver counts as 0, so a reset that costs something ends in the tip.
        const int32_t nSilver = role ? role->GetSliver() : 0;
        const int32_t nCost = CommonXML::Instance().m_nResetPointNeedSliver;
        if (nSilver < nCost) {
            // The tip shows what is missing: a cost of 500 with 320 in hand shows 180.
            ItemTips::Show(ItemTips::Text(11) + Decimal(nCost - nSilver));
            return;
        }
    }
    HeroNet::Instance().ReqResetHeroPoint(hero->OnlyID());
}

// Applies the server's answer: confirmed points move from pending into the hero's base attributes,
// and the attributes that grew are queued for their effects.
void HeroAddPointLogic::AckAddHeroPoint(int64_t lHeroOnlyID, const std::array<int32_t, 8>& vBaseAttr,
                                        int32_t nCurPoint) {
    m_lstAddPointEff.clear();
    // The points go to the unit the server names, as it confirmed them.
    if (const auto hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, true)) {
        for (size_t i = 0; i < vBaseAttr.size(); ++i) {
            const int32_t nAdd = vBaseAttr[i];
            if (nAdd <= 0) continue;
            const auto eType = static_cast<enumFightingLV1>(i);
            // Attributes below eFightingLV1_GenGu can't be raised with points, so an entry for one
            // is logged and left out while the rest still apply.
            if (eType < eFightingLV1_GenGu) {
                DebugCustom::LogError(FormatComposite("AckAddHeroPoint: attribute {0} is not allotted", {eType}));
                continue;
            }
            // Removed from the pending points before the base grows, so the same points aren't
            // counted in both places.
            Data().RemoveCurPoint(eType);
            hero->SetBaseAttribute(eType, hero->GetBaseAttribute(eType) + nAdd, true);
            m_lstAddPointEff.push_back(eType);
        }
        // The remaining points are taken from the server as given, not worked out by subtraction.
        // Update follows once all bases are set.
        hero->SetAddPoint(nCurPoint);
        hero->Update();
    } else {
        DebugCustom::LogError(FormatComposite("AckAddHeroPoint: no hero {0}", {lHeroOnlyID}));
    }
    // ClearAddPointEff hides the sprites but keeps the queue, so it can run after the queue is
    // filled and before the first effect starts.
    if (!m_lstAddPointEff.empty()) {
        ClearAddPointEff();
        StartPlayAddPointEff();
    }
    // Drops whatever is still pending and repaints, also when the hero wasn't found.
    ResetAddPoint();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void HeroAddPointLogic::ResetAddPoint() {
    Data().ResetAddPoint();
    RefreshAddPoint(Data().Hero().get());
}

void HeroAddPointLogic::StartPlayAddPointEff() {
    if (m_lstAddPointEff.empty()) return;
    const enumFightingLV1 eType = m_lstAddPointEff.front();
    m_lstAddPointEff.pop_front();
    std::shared_ptr<platform::GameObject> sprite;
    for (const auto& row : kAttrs)
        if (row.eType == eType) sprite = Widget(row.effect);
    // An attribute without a sprite sets the timer to its end, so the next UpdateUI goes straight
    // on to the following effect instead of waiting.
    if (!sprite) {
        m_fAddPointEffTime = m_fAddPointEffTotalTime;
        return;
    }
    m_fAddPointEffTime = 0.0f;
    sprite->SetActive(true);
    if (auto* effect = sprite->GetComponent<UIEffectCtrl>()) {
        // Switched off first, so that an effect still enabled from an earlier play is enabled
        // afresh.
        effect->SetEnabled(false);
        effect->SetEnabled(true);
    }
}

// Hides all five sprites without touching the queue; effects still waiting there are played later.
void HeroAddPointLogic::ClearAddPointEff() {
    for (const char* name :
         {"Sprite_AddBiLiEff", "Sprite_AddShenFaEff", "Sprite_AddGenGuEff", "Sprite_AddNeiLiEff", "Sprite_AddQiYunEff"})
        if (const auto sprite = Widget(name)) {
            sprite->SetActive(false);
            if (auto* effect = sprite->GetComponent<UIEffectCtrl>()) effect->SetEnabled(false);
        }
}

}  // namespace tolvane
