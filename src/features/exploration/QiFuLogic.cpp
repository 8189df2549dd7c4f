// The prayer window: the accepted and prayed tiers, the free prayers and
// prices of the day, the tier icons and a prayer's result effect.

#include "features/exploration/QiFuLogic.h"

#include <algorithm>

#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/QiFuNet.h"
#include "frame/GameMain.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "ui/HelpLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIEffectCtrl.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Text;
using exploration::ObjPtr;
using exploration::SetColor;
using exploration::SetText;
using exploration::Show;

namespace {

// Must match the QiFuIcon1 to QiFuIcon4 widgets in QiFuUI::Layout; GetQiFuList takes it as its
// upper bound.
constexpr int32_t kIcons = 4;

int32_t Counter(eResetTaskID eID) { return GameTaskCountMgr::GetInstance().GetTaskCount(eID); }

const CQiFuTable* Tiers() { return CQiFuTable::Instance(); }

const CQiFuPair* TierRow(int32_t nID) {
    const CQiFuTable* table = Tiers();
    return table ? table->GetQiFuPair(nID) : nullptr;
}

// Without a table the top tier is 0, so Refresh turns the prayer button off and both requests stop
// at their top-tier check.
int32_t MaxTier() {
    const CQiFuTable* table = Tiers();
    return table ? table->m_nMaxQiFuID : 0;
}

// Turns a fraction into a whole percent, with a tie going to the even number: 0.125 gives 12.5 and
// so 12, while 0.375 gives 37.5 and so 38.
int32_t BonusPercent(const CQiFuPair& row) { return RoundHalfEvenToInt32(row.m_fAddLiLian * 100.0f); }

// The quality is added to the key of quality 0, so the quality colours must stay consecutive in
// ColorConfigure: quality 3 takes the third key after it. Without a row the colour of quality 1 is
// used.
platform::Color TierColour(const CQiFuPair* row) {
    const int32_t nKey = row ? static_cast<int32_t>(ColorConfigure::CC_CHATCHN_HYPER_QUALITY_0) + row->m_nQuality
                             : static_cast<int32_t>(ColorConfigure::CC_CHATCHN_HYPER_QUALITY_1);
    return CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nKey));
}

// The price of the prayer after nDone prayers today.
const CRefreshConsumePair* PriceRow(int32_t nDone) {
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    return table ? table->GetRefreshConsumePairEx(nDone) : nullptr;
}

int32_t FreeCount() {
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    return table ? table->GetQiFuFreeCount() : 0;
}

// No main role counts as no silver, so a priced prayer is then shown and treated as not
// affordable.
int64_t Silver() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetSliver() : 0;
}

void SetButton(const ObjPtr& obj, bool bOn) {
    if (!obj) return;
    obj->SetActive(bOn);
    if (auto* button = obj->GetComponent<platform::UIButton>()) button->isEnabled = bOn;
}

// A tier's text: the format with its name and bonus percent, in its colour.
void ShowTierText(const ObjPtr& label, int32_t nFormat, const CQiFuPair* row) {
    // Without a row the label is still shown, but with an empty text.
    Show(label, true);
    SetText(label, row ? FormatComposite(Text(nFormat), {FormatArg(row->m_strName), FormatArg(BonusPercent(*row))})
                       : std::string());
    SetColor(label, TierColour(row));
}

}  // namespace

// ---- one tier icon ----

void QiFuIconCtrl::Bind() {
    platform::GameObject& icon = gameObject();
    m_Sprite_Bg = platform::FindDirectChildShared(icon, "Sprite_Bg");
    m_Sprite_Eff = platform::FindDirectChildShared(icon, "Sprite_Eff");
    // The effect is added only when the sprite has none, so binding again keeps the existing one.
    // It starts disabled because no resource is set yet; ShowEff and PlayResult set one and then
    // enable it.
    if (const auto eff = m_Sprite_Eff.lock(); eff && !eff->GetComponent<UIEffectCtrl>()) {
        auto& effect = eff->AddComponent<UIEffectCtrl>();
        effect.tex = eff;
        effect.enabled = false;
    }
}

UIEffectCtrl* QiFuIconCtrl::Effect() const {
    const auto eff = m_Sprite_Eff.lock();
    return eff ? eff->GetComponent<UIEffectCtrl>() : nullptr;
}

// A missing row hides the whole icon. A present one does not show it again: that is left to the
// caller, and RefreshQiFuList sets the icon active before it calls this.
void QiFuIconCtrl::UpdateData(const CQiFuPair* pPair, bool bActive) {
    if (!pPair) {
        gameObject().SetActive(false);
        return;
    }
    ShowEff(bActive);
}

void QiFuIconCtrl::ShowEff(bool bShow) {
    Show(m_Sprite_Eff, bShow);
    UIEffectCtrl* effect = Effect();
    if (!effect) return;
    // The effect is stopped and its end callback dropped before anything else, so that a result's
    // end handler does not stay attached to the steady tier effect. The fields are filled in while
    // it is off and it is enabled last.
    effect->SetEnabled(false);
    effect->SetPlayComplateCallFun(nullptr);
    if (!bShow) return;
    effect->strResName = CommonXML::Instance().m_strNormalEff;
    effect->bControl = false;
    effect->fLifeTime = 0.0f;
    effect->SetEnabled(true);
}

// Replaces whatever the sprite was playing with a one-time result effect that lasts m_fLifeTime,
// and calls onEnd on this control when it is over. With a lifetime of 0 or less nothing is played
// and onEnd runs before this method returns, so callers must have their state set beforehand.
void QiFuIconCtrl::PlayResult(const std::string& strRes, void (QiFuIconCtrl::*onEnd)()) {
    if (UIEffectCtrl* effect = Effect()) {
        effect->SetEnabled(false);
        effect->strResName = strRes;
        effect->bControl = true;
        effect->fLifeTime = m_fLifeTime;
        // The callback holds the icon weakly and looks the control up again when it fires, so an
        // icon destroyed during the effect ends it without a call.
        std::weak_ptr<platform::GameObject> icon = gameObject().weak_from_this();
        effect->SetPlayComplateCallFun([icon, onEnd](platform::GameObject&) {
            const auto obj = icon.lock();
            if (QiFuIconCtrl* ctrl = obj ? obj->GetComponent<QiFuIconCtrl>() : nullptr) (ctrl->*onEnd)();
        });
        if (m_fLifeTime > 0.0f) {
            effect->SetEnabled(true);
            return;
        }
        // The callback is removed because onEnd is called directly below; it must not run a second
        // time.
        effect->SetPlayComplateCallFun(nullptr);
    }
    // No end would ever come: the buttons would stay hidden until the
    // window is opened again.
    if (m_fLifeTime <= 0.0f) (this->*onEnd)();
}

void QiFuIconCtrl::SetShowEffResult(int32_t nQiFuID, int32_t nResult) {
    m_nOldQiFuID = nQiFuID;
    Show(m_Sprite_Eff, true);
    // The range test relies on Up being the lowest and Down the highest of the result values.
    if (nResult < eQiFuOpeResult_Up || nResult > eQiFuOpeResult_Down) return;
    const CommonXML& xml = CommonXML::Instance();
    // A fall and an unchanged result play the same effect here and differ in what follows: the
    // fall goes on to the icon one tier lower, while the other two results end the sequence.
    if (nResult == eQiFuOpeResult_Down) PlayResult(xml.m_strDownEff, &QiFuIconCtrl::ShowEffResultCallBackDown);
    else
        PlayResult(nResult == eQiFuOpeResult_Up ? xml.m_strUpEff : xml.m_strDownEff,
                   &QiFuIconCtrl::ShowEffResultCallBack);
}

// Second half of a fall, played on the icon of the tier reached. Its end handler closes the
// sequence, so a fall moves down one icon and no further.
void QiFuIconCtrl::SetShowEffResultDown(int32_t nQiFuID) {
    m_nOldQiFuID = nQiFuID;
    Show(m_Sprite_Eff, true);
    PlayResult(CommonXML::Instance().m_strDownEffEx, &QiFuIconCtrl::ShowEffResultCallBack);
}

// A window closed during the effect is left alone; SetVisible clears the effect flag and redraws
// when it opens again.
void QiFuIconCtrl::ShowEffResultCallBack() {
    if (QiFuLogic* window = Window<QiFuLogic>(); window && window->IsShow()) window->EndResultEffect();
}

// End of a fall's first effect. The tip comes now, then the tier drops by one. From tier 3,
// m_nOldQiFuID becomes 2 and the second effect plays on icon 2. From tier 1 it becomes 0, which
// has no icon, so the sprite is hidden and the sequence ends at once.
void QiFuIconCtrl::ShowEffResultCallBackDown() {
    QiFuLogic* window = Window<QiFuLogic>();
    if (window) window->ShowResultTips();
    const int32_t nTier = --m_nOldQiFuID;
    Show(m_Sprite_Eff, nTier > 0);
    if (nTier < 1) {
        ShowEffResultCallBack();
        return;
    }
    if (window) window->ShowQiFuSuccDown(nTier);
    m_nOldQiFuID = 0;
}

// ---- the view ----

UIWindowLayout QiFuUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{"QiFu", {}};
    auto& w = layout.widgets;
    w.push_back(DeclWidget("Panel_QiFu", K::Object, ""));
    for (const char* button : {"Button_Close", "Button_QiYuan", "Button_Help", "Button_QiFuReward"})
        w.push_back(DeclWidget(button, K::Button, ""));
    for (const char* label : {"Label_NeedSliver", "Label_CurLiLianScale", "Label_TestLiLianScale", "Label_LeftTime"})
        w.push_back(DeclWidget(label, K::Label, ""));
    w.push_back(DeclWidget("Sprite_WineBg", K::Sprite, ""));
    // Each icon repeats the same two sprite names, told apart by the icon given as their parent.
    // Bind finds them as direct children, so they must stay directly under it.
    for (const char* icon : {"QiFuIcon1", "QiFuIcon2", "QiFuIcon3", "QiFuIcon4"}) {
        w.push_back(DeclWidget(icon, K::Object, ""));
        w.push_back(DeclWidget("Sprite_Bg", K::Sprite, icon));
        w.push_back(DeclWidget("Sprite_Eff", K::Sprite, icon));
    }
    return layout;
}

// ---- the window ----

void QiFuLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root m_QiFuUI stays null, which is why the methods that use it test it first.
    if (!m_RootObj) return;
    m_QiFuUI = std::make_unique<QiFuUI>(*m_RootObj);
    // A button missing from the window is skipped and the others are still registered.
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = m_QiFuUI->Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { SetVisible(false); });
    bind("Button_QiYuan", [this] { TryReqQiYuan(); });
    bind("Button_QiFuReward", [this] { TryReqQiFuReward(); });
    bind("Button_Help", [this] { Button_HelpOnButtonClick(); });
}

void QiFuLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Must come before Refresh: a flag left over from an effect cut short by closing would make
    // Refresh hide the buttons and return.
    m_bIsShowEff = false;
    Refresh();
}

// Icons count from 1, so index 0 and anything above kIcons give null. RefreshQiFuList and
// ShowQiFuSucc rely on this instead of checking the range themselves.
std::shared_ptr<platform::GameObject> QiFuLogic::GetQiFuList(int32_t nIndex) const {
    if (!m_QiFuUI || nIndex < 1 || nIndex > kIcons) return nullptr;
    return m_QiFuUI->Get("QiFuIcon" + IntToString(nIndex));
}

// Used while a result effect plays and right after a request is sent, to keep a second click out.
// Refresh brings the buttons back according to the counters.
void QiFuLogic::HideButton() {
    if (!m_QiFuUI) return;
    SetButton(m_QiFuUI->Get("Button_QiYuan"), false);
    SetButton(m_QiFuUI->Get("Button_QiFuReward"), false);
    Show(m_QiFuUI->Get("Label_NeedSliver"), false);
}

void QiFuLogic::Refresh(bool bReset) {
    (void)bReset;
    if (!m_QiFuUI) return;
    // While an effect runs, a refresh must not reveal the new tiers or the buttons early.
    // EndResultEffect clears the flag and does the full redraw.
    if (m_bIsShowEff) {
        HideButton();
        return;
    }
    const int32_t nAccepted = Counter(eResetTaskID_QiFuID);
    const auto current = m_QiFuUI->Get("Label_CurLiLianScale");
    if (nAccepted >= 1) ShowTierText(current, eEnumType_QiFuDesc, TierRow(nAccepted));
    else Show(current, false);

    const int32_t nDone = Counter(eResetTaskID_QiFuCount);
    // The count of finished prayers is the key of the next price, so 0 looks up the first prayer
    // of the day. A negative count is never looked up.
    const CRefreshConsumePair* price = nDone < 0 ? nullptr : PriceRow(nDone);
    if (!price) return;
    const auto need = m_QiFuUI->Get("Label_NeedSliver");
    // With 3 free prayers and 2 done, 1 is left and the label shows that count in white. With 3
    // done it is 0 and the label turns to the silver price, or is hidden when the price is 0.
    const int32_t nFreeLeft = FreeCount() - nDone;
    if (nFreeLeft < 1) {
        Show(need, price->m_nQiFuSliver > 0);
        if (price->m_nQiFuSliver > 0) {
            SetText(need, IntToString(price->m_nQiFuSliver));
            // Silver equal to the price is enough; TryReqQiYuan uses the same comparison.
            SetColor(need, CColor_Configure::Instance().getColorex(Silver() < price->m_nQiFuSliver
                                                                       ? ColorConfigure::CC_NotMeet_Color
                                                                       : ColorConfigure::CC_Meet_Color));
        }
    } else {
        Show(need, true);
        SetText(need, FormatComposite(Text(eEnumType_FreeCountEx), {FormatArg(nFreeLeft)}));
        SetColor(need, platform::Color::white);
    }

    const int32_t nTested = Counter(eResetTaskID_QiFuTestID);
    RefreshQiFuList(nTested);
    // Depends on the prayed tier alone. With a tier already accepted the button can still be on,
    // and TryReqQiYuan answers the click with a tip.
    SetButton(m_QiFuUI->Get("Button_QiYuan"), nTested < MaxTier());
    // The prayed tier's text and its background show only until a tier is accepted; from then on
    // the current-tier label stands alone.
    const bool bTested = nAccepted < 1 && nTested > 0;
    const auto tested = m_QiFuUI->Get("Label_TestLiLianScale");
    if (bTested) ShowTierText(tested, eEnumType_QiFuDescEx, TierRow(nTested));
    else Show(tested, false);
    Show(m_QiFuUI->Get("Sprite_WineBg"), bTested);
    // There is something to accept only when the prayed tier is higher: accepted 0 and prayed 2
    // turns the button on, 2 and 2 turns it off.
    SetButton(m_QiFuUI->Get("Button_QiFuReward"), nAccepted < nTested);
    RefQiFuTime();
}

void QiFuLogic::RefreshQiFuList(int32_t nTested) {
    const CQiFuTable* table = Tiers();
    const int32_t nRows = table ? static_cast<int32_t>(table->GetList().size()) : 0;
    if (nRows == 0) {
        for (int32_t n = 1; n <= kIcons; ++n) Show(GetQiFuList(n), false);
        return;
    }
    // Runs over whichever is longer, icons or rows, so that spare icons get hidden. With 3 rows, n
    // goes from 0 to 4: row 0 has no icon, icons 1 and 2 take rows 1 and 2, and icons 3 and 4 are
    // switched off. Rows beyond the fourth icon are skipped.
    const int32_t nLast = std::max(kIcons, nRows - 1);
    for (int32_t n = 0; n <= nLast; ++n) {
        const auto icon = GetQiFuList(n);
        if (!icon) continue;
        auto* ctrl = icon->GetComponent<QiFuIconCtrl>();
        if (!ctrl) {
            ctrl = &icon->AddComponent<QiFuIconCtrl>();
            // Bind must run before UpdateData, which works on the sprites it finds.
            ctrl->Bind();
        }
        if (n >= nRows) {
            icon->SetActive(false);
            continue;
        }
        const CQiFuPair* row = table->GetList()[static_cast<std::size_t>(n)].get();
        icon->SetActive(row != nullptr);
        // Lights every tier up to the prayed one: a prayed tier of 2 lights the icons whose rows
        // have ID 1 and 2.
        ctrl->UpdateData(row, row && nTested >= row->m_nID);
    }
}

void QiFuLogic::RefQiFuTime() {
    if (!m_QiFuUI || !IsShow()) return;
    const bool bAccepted = Counter(eResetTaskID_QiFuID) > 0;
    const auto label = m_QiFuUI->Get("Label_LeftTime");
    Show(label, bAccepted);
    if (bAccepted) SetText(label, LogicCommon::Instance().GetLeftTime_22());
}

// Without a main role the gate lets the request through; only a present role can refuse.
bool QiFuLogic::Gate() const {
    const CMainRole* role = GameMain::MainRole();
    return !role || role->IsCanOpenQiFu(true);
}

void QiFuLogic::TryReqQiYuan() {
    if (!Gate()) return;
    const int32_t nAccepted = Counter(eResetTaskID_QiFuID);
    // Tested before the plain "already accepted" case, so that the top tier gets its own tip. With
    // a top tier of 4, an accepted 4 stops here and an accepted 2 stops at the next check.
    if (nAccepted >= MaxTier()) {
        common_net::ShowTip(eEnumType_QiFuMaxCount);
        return;
    }
    if (nAccepted >= 1) {
        common_net::ShowTip(eEnumType_QiFuAlready);
        return;
    }
    const int32_t nDone = Counter(eResetTaskID_QiFuCount);
    const CRefreshConsumePair* price = nDone < 0 ? nullptr : PriceRow(nDone);
    if (!price) return;
    const int64_t lSilver = Silver();
    // Silver matters only once the free prayers are used up. With none left, a price of 500 and
    // 300 silver, the tip names the missing 200 and nothing is sent.
    if (FreeCount() - nDone < 1 && price->m_nQiFuSliver > 0 && lSilver < price->m_nQiFuSliver) {
        const int64_t lMissing = static_cast<int64_t>(price->m_nQiFuSliver) - lSilver;
        common_net::ShowTip(FormatComposite("{0}*{1}", {FormatArg(Text(eEnumType_notsliver)), FormatArg(lMissing)}));
        return;
    }
    QiFuNet::Instance().ReqQiFuOpe(eQiFuOpeType_QiYuan);
    HideButton();
}

void QiFuLogic::TryReqQiFuReward() {
    if (!Gate()) return;
    const int32_t nAccepted = Counter(eResetTaskID_QiFuID);
    if (nAccepted >= MaxTier()) {
        common_net::ShowTip(eEnumType_QiFuMaxCount);
        return;
    }
    const int32_t nTested = Counter(eResetTaskID_QiFuTestID);
    if (nAccepted >= nTested) {
        common_net::ShowTip(eEnumType_NoQiFuReward);
        return;
    }
    const CQiFuPair* row = TierRow(nTested);
    if (!row) return;
    // Accepting needs a yes, since the box warns with the bonus of the prayed tier. The answer may
    // come later, so the callback captures nothing and looks the window up again; the request goes
    // out even if there is no window by then.
    MessageBoxLogic::Show(
        Text(eEnumType_QiFuWarmTitle), FormatComposite(Text(eEnumType_QiFuWarm), {FormatArg(BonusPercent(*row))}),
        [](bool bYes) {
            if (!bYes) return;
            QiFuNet::Instance().ReqQiFuOpe(eQiFuOpeType_Reward);
            if (QiFuLogic* window = Window<QiFuLogic>()) window->HideButton();
        },
        eTypeYesNo, false, false, true, false);
}

void QiFuLogic::Button_HelpOnButtonClick() {
    const CommonXML& xml = CommonXML::Instance();
    if (xml.m_strQiFuHelpDesc.empty()) return;
    if (HelpLogic* help = Window<HelpLogic>()) help->ShowHelp(xml.m_strQiFuHelpTitle, xml.m_strQiFuHelpDesc);
}

// Takes a tier counted from 0, while icons and the effect methods count from 1: tier 2 plays on
// icon 3.
void QiFuLogic::ShowQiFuSucc(int32_t nQiFuID, int32_t nResult) {
    m_nShowResult = nResult;
    if (nQiFuID < 0) return;
    const auto icon = GetQiFuList(nQiFuID + 1);
    QiFuIconCtrl* ctrl = icon ? icon->GetComponent<QiFuIconCtrl>() : nullptr;
    if (!ctrl) return;
    // Set before the effect starts, because with no lifetime the effect ends inside the call and
    // EndResultEffect clears the flag there. Set afterwards, it would stay on and keep the buttons
    // hidden.
    m_bIsShowEff = true;
    ctrl->SetShowEffResult(nQiFuID + 1, nResult);
}

// Here the number is already an icon number, so nothing is added. The flag is again set before the
// effect.
void QiFuLogic::ShowQiFuSuccDown(int32_t nQiFuID) {
    const auto icon = GetQiFuList(nQiFuID);
    QiFuIconCtrl* ctrl = icon ? icon->GetComponent<QiFuIconCtrl>() : nullptr;
    if (!ctrl) return;
    m_bIsShowEff = true;
    ctrl->SetShowEffResultDown(nQiFuID);
}

void QiFuLogic::ShowResultTips() {
    switch (m_nShowResult) {
        case eQiFuOpeResult_Up: common_net::ShowTip(eEnumType_QiYuanUp); break;
        case eQiFuOpeResult_NoChange: common_net::ShowTip(eEnumType_QiYuanNoChange); break;
        case eQiFuOpeResult_Down: common_net::ShowTip(eEnumType_QiYuanDown); break;
        default: break;
    }
    // A fall comes through here twice, after its first effect and again in EndResultEffect, so the
    // result is dropped once its tip has been shown.
    m_nShowResult = 0;
}

void QiFuLogic::EndResultEffect() {
    ShowResultTips();
    // Cleared first, since Refresh draws nothing but hidden buttons while the flag is set.
    m_bIsShowEff = false;
    Refresh();
}

template class platform::CloneableComponent<QiFuIconCtrl>;

}  // namespace tolvane
