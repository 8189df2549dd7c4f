/*
 * Sends fate draws to the server and plays back the result as a timed reveal. ReqTenConFate checks
 * the cost and bag room, sends, and calls ShowStartAnim; AckTenConFate only stores the drawn ids,
 * and UpdateUI moves things on frame by frame. The start phase must be over and the answer in
 * before CheckShowAnim opens the reveal, in which CheckFateInfo sets the wait for a fate and
 * ShowFateIcon shows it and steps m_nCurIndex on. EndReveal finishes by clearing m_bShowAnim, the
 * flag that keeps the reveal panel from being closed.
 */
#include "features/growth/FateHouseLogic.h"

#include <algorithm>

#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/growth/HelpExLogic.h"
#include "features/growth/IconFateItemCtrl.h"
#include "features/hero/HeroNet.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgetTweens.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/WindowWidgets.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

constexpr int32_t kCells = 10;
// Fallback lengths in seconds, for a view whose effect and tween give no timing of their own;
// ShowStartAnim replaces them when they do.
constexpr float kStartDefault = 3.0f;
constexpr float kMoveDefault = 2.0f;
// Seconds spent per fate in a ten-fold reveal. A plain fate waits 0.3 and is shown; one of quality
// 5 or more waits 0.74 under its effect, is shown, and is held 0.4 more. Nine plain fates and one
// high one take about 9 * 0.3 + 1.14 = 3.84 seconds, plus what rounding to whole frames adds.
constexpr float kStepPlain = 0.3f;
constexpr float kStepHigh = 0.74f;
constexpr float kHold = 0.4f;
constexpr int32_t kHighQuality = 5;

std::string Numbered(const char* stem, int32_t n) { return FormatComposite("{0}{1}", {stem, n}); }
// Cells count from 0 in the code and from 1 in the names: Cell(0) is Icon_Item1 and Cell(9) is
// Icon_Item10. Layout and the lookups share these helpers, so the names cannot drift apart.
std::string Cell(int32_t i) { return Numbered("Icon_Item", i + 1); }
std::string MoveEffect(int32_t i) { return Numbered("Sprite_TenMoveEffect", i + 1); }
std::string HighEffect(int32_t i) { return Numbered("Sprite_TenEffect", i + 1); }

// Declares the cell as well as its parts, the cell first and inactive, so an unfilled one is
// hidden until the reveal reaches it.
void DeclareFateCell(std::vector<UIWidgetDecl>& w, const std::string& cell, const std::string& parent) {
    w.push_back({cell, K::Button, parent, "", false});
    for (const char* part : {"Item_Bg", "Item_Icon", "Item_Quality", "Item_SelectBg", "Item_UseBg", "Sprite_Eff"})
        w.push_back({part, K::Sprite, cell, "", true});
    for (const char* part : {"Label_Level", "Item_name"}) w.push_back({part, K::Label, cell, "", true});
    DeclareItemSlotParts(w, cell);
}

UIEffectCtrl* Effect(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
}

void Stop(UIEffectCtrl* effect) {
    if (effect) effect->SetEnabled(false);
}

void Restart(UIEffectCtrl* effect) {
    if (!effect) return;
    effect->SetEnabled(false);
    effect->SetEnabled(true);
}

}  // namespace

UIWindowLayout FateHouseUI::Layout() {
    UIWindowLayout layout{"FateHouse", {}};
    auto& w = layout.widgets;
    w.push_back({"Panel_FateHouseScene", K::Object, "", ""});
    for (const char* name : {"Button_Close", "Button_Free", "Button_One", "Button_Ten", "Button_AddItem"})
        w.push_back({name, K::Button, "Panel_FateHouseScene", ""});
    for (const char* name : {"Button_Free", "Button_Ten"})
        w.push_back({UICommon::s_strAlert, K::Sprite, name, "", false});
    for (const char* name : {"Label_NeedItem", "Label_OneNeed", "Label_TenNeed", "Label_OneTime"})
        w.push_back({name, K::Label, "Panel_FateHouseScene", ""});
    w.push_back({"Sprite_RoomEff", K::Sprite, "Panel_FateHouseScene", ""});
    // Starts hidden; ShowStartAnim swaps it with Panel_FateHouseScene and
    // Button_CloseEffOnButtonClick swaps them back.
    w.push_back({"Panel_FateShowEff", K::Object, "", "", false});
    w.push_back({"Button_CloseEff", K::Button, "Panel_FateShowEff", ""});
    w.push_back({"Sprite_StartEff", K::Sprite, "Panel_FateShowEff", ""});
    w.push_back({"OneEffect", K::Sprite, "Panel_FateShowEff", ""});
    DeclareFateCell(w, "Icon_OneFate", "OneEffect");
    w.push_back({"Sprite_OneEffect", K::Sprite, "OneEffect", "", false});
    w.push_back({"Sprite_OneMoveEffect", K::TweenSprite, "OneEffect", ""});
    w.push_back({"TenEffect", K::Object, "Panel_FateShowEff", ""});
    for (int32_t i = 0; i < kCells; ++i) {
        DeclareFateCell(w, Cell(i), "TenEffect");
        w.push_back({HighEffect(i), K::Sprite, "TenEffect", "", false});
        w.push_back({MoveEffect(i), K::TweenSprite, "TenEffect", ""});
    }
    return layout;
}

std::shared_ptr<platform::GameObject> FateHouseLogic::Get(const std::string& name) const {
    return m_FateHouseUI ? m_FateHouseUI->Get(name) : nullptr;
}

void FateHouseLogic::Show(const std::string& name, bool bShow) const {
    if (const auto obj = Get(name)) obj->SetActive(bShow);
}

void FateHouseLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void FateHouseLogic::InitData() {
    if (!m_RootObj) return;
    m_FateHouseUI = std::make_unique<FateHouseUI>(*m_RootObj);
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { Button_CloseOnButtonClick(); });
    bind("Button_Free", [this] { ReqTenConFate(eTenConHeroType_Free); });
    bind("Button_One", [this] { ReqTenConFate(eTenConHeroType_One); });
    bind("Button_Ten", [this] { ReqTenConFate(eTenConHeroType_Ten); });
    bind("Button_AddItem", [this] { Button_AddItemOnButtonClick(); });
    bind("Button_CloseEff", [this] { Button_CloseEffOnButtonClick(); });
    // Clicking the single draw's cell does nothing; only the ten cells get FaceIconOnButtonClick,
    // in InitFateShowEffObj.
    bind("Icon_OneFate", [] {});
    // Every effect sprite plays through its effect controller.
    std::vector<std::string> effects = {"Sprite_RoomEff", "Sprite_StartEff", "Sprite_OneEffect",
                                        "Sprite_OneMoveEffect"};
    for (int32_t i = 0; i < kCells; ++i) {
        effects.push_back(HighEffect(i));
        effects.push_back(MoveEffect(i));
    }
    // Without a controller Stop and Restart silently skip the sprite, so an effect added to the
    // layout needs its name in this list too. One that already has a controller is left as it is.
    for (const std::string& name : effects)
        if (const auto obj = Get(name); obj && !obj->GetComponent<UIEffectCtrl>())
            obj->AddComponent<UIEffectCtrl>().SetEnabled(false);
    InitFateShowEffObj();
}

void FateHouseLogic::InitFateShowEffObj() {
    if (const auto one = Get("Icon_OneFate")) IconFateItemCtrl::Attach(*one);
    for (int32_t i = 0; i < kCells; ++i)
        if (const auto cell = Get(Cell(i))) {
            IconFateItemCtrl::Attach(*cell);
            RegisterButton(
                *cell, [this](platform::GameObject& obj) { FaceIconOnButtonClick(obj); }, *this);
        }
}

void FateHouseLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    m_lstTipsFateID.clear();
    Show("Panel_FateShowEff", false);
    Show("Panel_FateHouseScene", true);
    UpDateTime();
    RefreshInfo();
    if (auto* room = Effect(Get("Sprite_RoomEff"))) room->SetEnabled(true);
}

void FateHouseLogic::Button_CloseOnButtonClick() {
    SetVisible(false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_Game, true);
}

void FateHouseLogic::Button_CloseEffOnButtonClick() {
    // m_bShowAnim is set from ShowStartAnim to EndReveal, so the panel cannot be closed while the
    // answer is out or fates are still turning up. A way out of the reveal that missed EndReveal
    // would leave the panel stuck open.
    if (m_bShowAnim) return;
    Show("Panel_FateShowEff", false);
    Show("Panel_FateHouseScene", true);
    UpDateTime();
    RefreshInfo();
}

void FateHouseLogic::Button_AddItemOnButtonClick() {
    if (HelpExLogic* help = Window<HelpExLogic>()) help->SetVisible(true);
}

void FateHouseLogic::FaceIconOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<IconFateItemCtrl>();
    CMainRole* role = GameMain::MainRole();
    // A cell without an id above 0 opens nothing. The fate is looked up again by that id, so one
    // the role no longer has is ignored too.
    if (!cell || !role || cell->GetOnlyID() <= 0) return;
    const auto fate = role->GetFataByOnlyID(cell->GetOnlyID());
    if (!fate || fate->GetFateID() <= 0) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(fate->GetFateID(), 0, 1);
}

void FateHouseLogic::ReqTenConFate(int32_t nType) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const CommonXML& xml = CommonXML::Instance();
    int32_t nPlaces = 1;
    if (nType == eTenConHeroType_Ten || nType == eTenConHeroType_One) {
        const int32_t nNeed = nType == eTenConHeroType_Ten ? xml.m_nFateTenNeedCount : xml.m_nFateOneNeedCount;
        // A configured count or item id below 1 turns the paid draws off, and the click is dropped
        // without a tip.
        if (nNeed < 1 || xml.m_nFateTenNeedItemID < 1) return;
        const int32_t nHeld = role->GetFateMoney(false);
        // The tip names the shortfall, not the price: needing 10 and holding 7 gives *3.
        if (nHeld < nNeed) {
            // The parts are composed as texts: no format is built from data.
            if (const CItemPair* row = ItemRow(xml.m_nFateTenNeedItemID))
                ItemTips::Show(FormatComposite("{0}{1}*{2}", {ItemTips::Text(12), row->GetItemName(), nNeed - nHeld}));
            return;
        }
        if (nType == eTenConHeroType_Ten) nPlaces = kCells;
    } else if (nType == eTenConHeroType_Free) {
        const int32_t nCount = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_TenConFate);
        // A count of -1 is turned down just like a used-up allowance.
        if (nCount == -1 || nCount >= xml.m_nFateFreeCount) {
            ItemTips::Show(929);
            return;
        }
    } else {
        return;
    }
    // Room is checked before sending: 10 free places for the ten-fold draw, 1 for the free and the
    // single one.
    if (!role->HaveNullFateBagCount(nPlaces)) return;
    // The animation starts only after a successful send; otherwise it would wait for an answer to
    // a draw that never went out. Since ShowStartAnim clears the ids, the answer has to arrive
    // after it.
    if (!HeroNet::Instance().ReqTenConFate(static_cast<eTenConHeroOpeType>(nType))) return;
    ShowStartAnim(nType);
}

// Stores the answer and starts nothing itself: clearing m_bWaitAck lets UpdateUI go on as soon as
// the start phase is over. An array holding 51, 0, 52 and then zeros leaves the two ids 51 and 52,
// in that order; no array at all leaves none, and the reveal ends without showing a fate.
void FateHouseLogic::AckTenConFate(int32_t nOpeType, const std::optional<std::array<int64_t, 10>>& lstFate) {
    m_nOpeType = nOpeType;
    if (ItemInfoTipsLogic* info = Window<ItemInfoTipsLogic>(); info && info->IsShow()) info->SetVisible(false);
    m_lstAckFateID.clear();
    if (lstFate)
        for (const int64_t lOnlyID : *lstFate)
            if (lOnlyID > 0) m_lstAckFateID.push_back(lOnlyID);
    m_bWaitAck = false;
}

void FateHouseLogic::AckTenConFateRefused() {
    // Also called by UpdateUI when the wait runs out. A refusal that comes when no draw is waiting
    // changes nothing, so it cannot cut off a running reveal.
    if (!m_bWaitAck) return;
    m_bWaitAck = false;
    m_lstAckFateID.clear();
    // Nothing was drawn: the start phase stops and nothing is revealed.
    m_bShowStartAnim = false;
    m_bShowMoveAnim = false;
    m_fCurStartAnimTime = 0.0f;
    m_nCurIndex = 0;
    m_fCurShowTime = 0.0f;
    EndReveal();
}

void FateHouseLogic::RefreshInfo() {
    const CMainRole* role = GameMain::MainRole();
    const CommonXML& xml = CommonXML::Instance();
    const int32_t nHeld = role ? role->GetFateMoney(false) : 0;
    if (auto* label = m_FateHouseUI ? m_FateHouseUI->Get<platform::UILabel>("Label_NeedItem") : nullptr)
        label->text = FormatComposite("{0}", {nHeld});
    // Button_Free and Button_One take turns: one is switched on exactly when the other is switched
    // off.
    const bool bFreeLeft = !LogicCommon::Instance().IsFinishFreeFate();
    if (const auto free = Get("Button_Free")) {
        free->SetActive(bFreeLeft);
        UICommon::ShowAlert(free.get(), bFreeLeft);
    }
    Show("Button_One", !bFreeLeft);
    // Both prices depend on the same item id, so without one both labels are blank.
    const bool bPaid = xml.m_nFateTenNeedItemID >= 1;
    if (auto* label = m_FateHouseUI ? m_FateHouseUI->Get<platform::UILabel>("Label_OneNeed") : nullptr)
        label->text = bPaid ? FormatComposite("x{0}", {xml.m_nFateOneNeedCount}) : std::string();
    if (auto* label = m_FateHouseUI ? m_FateHouseUI->Get<platform::UILabel>("Label_TenNeed") : nullptr)
        label->text = bPaid ? FormatComposite("x{0}", {xml.m_nFateTenNeedCount}) : std::string();
    if (const auto ten = Get("Button_Ten")) UICommon::ShowAlert(ten.get(), LogicCommon::Instance().IsHaveTenFate());
}

void FateHouseLogic::UpDateTime() {
    if (!IsShow()) return;
    ShowTime(LogicCommon::Instance().GetLeftTime_22());
}

void FateHouseLogic::ShowTime(const std::string& strNextTime) {
    if (auto* label = m_FateHouseUI ? m_FateHouseUI->Get<platform::UILabel>("Label_OneTime") : nullptr)
        label->text = ItemTips::Format(930, {strNextTime});
}

// ---- the reveal ----

void FateHouseLogic::ShowStartAnim(int32_t nOpeType) {
    m_lstTipsFateID.clear();
    // The fates come with this draw's answer; an earlier draw's are never
    // shown again.
    m_lstAckFateID.clear();
    // Set with the clock at 0: from here UpdateUI counts the seconds up to kAckWaitLimit.
    m_bWaitAck = true;
    m_fAckWaitTime = 0.0f;
    m_nOpeType = nOpeType;
    m_bShowStartAnim = true;
    m_bShowMoveAnim = true;
    m_fCurStartAnimTime = kStartDefault;
    m_fCurMoveAnimTime = kMoveDefault;
    m_bShowAnim = true;
    m_nCurIndex = -1;
    Show("Panel_FateHouseScene", false);
    Show("Panel_FateShowEff", true);
    // The start phase lasts as long as the start effect plus the first flight. A life time of 1.5
    // and a tween of 0.5 give 2.0 seconds, and a tween delay of 0.8 starts the move effects 0.8
    // seconds in. If the sum stays 0, the default set above is kept.
    float fBase = 0.0f;
    if (const auto start = Get("Sprite_StartEff")) {
        if (auto* effect = Effect(start)) {
            Restart(effect);
            fBase = effect->fLifeTime;
        }
        start->SetActive(true);
    }
    Show("OneEffect", nOpeType < eTenConHeroType_Ten);
    Show("TenEffect", nOpeType == eTenConHeroType_Ten);
    const auto fly = [this, &fBase](const std::string& name, bool bFirst) {
        const auto obj = Get(name);
        if (!obj) return;
        Stop(Effect(obj));
        obj->SetActive(true);
        auto* tween = obj->GetComponent<platform::TweenPosition>();
        if (!tween) return;
        tween->ResetToBeginning();
        tween->PlayForward();
        // Only the first tween counts, since the ten run side by side; adding each duration would
        // stretch the start phase. A negative delay is taken as 0.
        if (bFirst && tween->duration > 0.0f) {
            fBase += tween->duration;
            m_fCurMoveAnimTime = std::max(tween->delay, 0.0f);
        }
    };
    if (nOpeType == eTenConHeroType_Ten) {
        for (int32_t i = 0; i < kCells; ++i) {
            Show(Cell(i), false);
            fly(MoveEffect(i), i == 0);
            Stop(Effect(Get(HighEffect(i))));
            Show(HighEffect(i), false);
        }
    } else {
        Show("Icon_OneFate", false);
        Stop(Effect(Get("Sprite_OneEffect")));
        Show("Sprite_OneEffect", false);
        fly("Sprite_OneMoveEffect", true);
    }
    if (fBase > 0.0f) m_fCurStartAnimTime = fBase;
}

void FateHouseLogic::UpdateUI(float /*fTime*/, float fDTime) {
    // The clocks below stand still while the window is hidden, the wait for the answer included.
    if (!IsShow()) return;
    if (m_bWaitAck) m_fAckWaitTime += fDTime;
    if (m_bShowStartAnim) {
        // The move effects start part-way through the start phase, and once per draw, because the
        // flag falls here.
        if (m_bShowMoveAnim) {
            m_fCurMoveAnimTime -= fDTime;
            if (m_fCurMoveAnimTime <= 0.0f) {
                m_bShowMoveAnim = false;
                CheckShowMoveAnim();
            }
        }
        m_fCurStartAnimTime -= fDTime;
        if (m_fCurStartAnimTime <= 0.0f) {
            // Held at 0, the clock is at or below 0 again on the next frame, so the answer is
            // looked for once a frame. With a 3-second start phase, an answer after 4.2 seconds
            // opens the reveal on the next frame, and none within 5 gives the draw up.
            m_fCurStartAnimTime = 0.0f;
            // A start phase over before the answer waits for it, but not
            // for ever: without an answer the draw is given up and the
            // panel can be closed again.
            if (!m_bWaitAck) {
                m_bShowStartAnim = false;
                m_bShowAnim = true;
                CheckShowAnim();
            } else if (m_fAckWaitTime >= kAckWaitLimit) {
                DebugCustom::LogWarning("FateHouse: the fate draw got no answer in time");
                AckTenConFateRefused();
                return;
            }
        }
    }
    if (m_bShowAnim && !m_bShowStartAnim && m_fCurStartAnimTime <= 0.0f) {
        m_fCurShowTime += fDTime;
        if (m_fCurShowTime >= m_fShowTotalTime) ShowFateIcon();
    }
}

void FateHouseLogic::CheckShowMoveAnim() {
    if (m_nOpeType < eTenConHeroType_Ten) {
        Restart(Effect(Get("Sprite_OneMoveEffect")));
        return;
    }
    for (int32_t i = 0; i < kCells; ++i) Restart(Effect(Get(MoveEffect(i))));
}

void FateHouseLogic::CheckShowAnim() {
    if (m_nOpeType < eTenConHeroType_Ten) {
        Show("OneEffect", true);
        Restart(Effect(Get("Sprite_OneEffect")));
        Show("Icon_OneFate", false);
        m_nCurIndex = 0;
        m_fCurShowTime = 0.0f;
        m_bShowEff = true;
        m_bShowAnim = true;
    } else if (m_nOpeType == eTenConHeroType_Ten) {
        Show("TenEffect", true);
        for (int32_t i = 0; i < kCells; ++i) {
            Show(Cell(i), false);
            Stop(Effect(Get(HighEffect(i))));
            Show(HighEffect(i), false);
        }
        m_nCurIndex = 0;
        m_bShowAnim = true;
        CheckFateInfo();
    }
    UpDateTime();
    RefreshInfo();
}

void FateHouseLogic::CheckFateInfo() {
    // Past the end of the list, or with an empty one, no fate is prepared; after the 0.4 hold
    // ShowFateIcon comes to the same result and ends the reveal.
    if (m_nCurIndex >= static_cast<int32_t>(m_lstAckFateID.size())) {
        m_bShowEff = false;
        m_fShowTotalTime = kHold;
        m_fCurShowTime = 0.0f;
        return;
    }
    if (m_nCurIndex < kCells) {
        Stop(Effect(Get(MoveEffect(m_nCurIndex))));
        Show(MoveEffect(m_nCurIndex), false);
    }
    CMainRole* role = GameMain::MainRole();
    const auto fate = role ? role->GetFataByOnlyID(m_lstAckFateID[static_cast<size_t>(m_nCurIndex)]) : nullptr;
    if (!fate) return;
    const CItemPair* row = ItemRow(fate->GetFateID(false));
    if (row && row->GetFirstQuality() >= kHighQuality) {
        // Tells ShowFateIcon to stay on this fate for one more hold after showing it.
        m_bShowEff = true;
        if (m_nCurIndex < kCells) {
            Show(HighEffect(m_nCurIndex), true);
            Restart(Effect(Get(HighEffect(m_nCurIndex))));
        }
        m_fShowTotalTime = kStepHigh;
    } else {
        m_bShowEff = false;
        m_fShowTotalTime = kStepPlain;
    }
    m_fCurShowTime = 0.0f;
}

void FateHouseLogic::FillCell(const std::string& cellName, int64_t lOnlyID) {
    const auto obj = Get(cellName);
    auto* cell = obj ? obj->GetComponent<IconFateItemCtrl>() : nullptr;
    CMainRole* role = GameMain::MainRole();
    const auto fate = lOnlyID >= 1 && role ? role->GetFataByOnlyID(lOnlyID) : nullptr;
    if (cell) cell->UpdateDate(fate.get(), false);
    // A fate is announced and its icon animated once. The hold on a high fate brings ShowFateIcon
    // here a second time for the same id, and this test keeps the item notice from showing twice.
    if (!fate || std::find(m_lstTipsFateID.begin(), m_lstTipsFateID.end(), lOnlyID) != m_lstTipsFateID.end()) return;
    m_lstTipsFateID.push_back(lOnlyID);
    if (fate->GetFateID(false) > 0) LogicCommon::Instance().ShowGetItem(fate->GetFateID(false), 1, true, -1, -1);
    ShowFateIconAnim(m_nCurIndex, true);
}

void FateHouseLogic::ShowFateIconAnim(int32_t i, bool /*bShow*/) {
    if (i < 0 || i >= kCells) return;
    const auto cell = Get(Cell(i));
    if (!cell) return;
    cell->SetActive(true);
    if (auto* tween = cell->GetComponent<platform::TweenScale>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void FateHouseLogic::ShowFateIcon() {
    const int32_t nCount = static_cast<int32_t>(m_lstAckFateID.size());
    // An empty answer ends here, since 0 >= 0, with nothing shown.
    if (m_nCurIndex >= nCount) {
        m_nCurIndex = 0;
        m_fCurShowTime = 0.0f;
        EndReveal();
        return;
    }
    // Chosen by the number of ids, not by m_nOpeType. The whole reveal is this one step, so it
    // ends at once and the panel can be closed.
    if (nCount == 1) {
        Show("Icon_OneFate", true);
        FillCell("Icon_OneFate", m_lstAckFateID.front());
        Stop(Effect(Get("Sprite_OneMoveEffect")));
        Show("Sprite_OneMoveEffect", false);
        m_fCurShowTime = 0.0f;
        ++m_nCurIndex;
        EndReveal();
        return;
    }
    UpdateHeroInfo();
    if (m_bShowEff) {
        // A high-quality fate is held before the next step.
        m_bShowEff = false;
        m_fShowTotalTime = kHold;
        m_fCurShowTime = 0.0f;
        return;
    }
    // Reached directly for a plain fate and after the hold for a high one. With ten ids, index 9
    // becomes 10, which is not below 10, and the reveal ends.
    if (++m_nCurIndex < nCount) {
        CheckFateInfo();
        return;
    }
    m_nCurIndex = 0;
    m_fCurShowTime = 0.0f;
    EndReveal();
}

void FateHouseLogic::UpdateHeroInfo() {
    if (m_nCurIndex >= kCells) return;  // no cell past the tenth
    Show(Cell(m_nCurIndex), true);
    FillCell(Cell(m_nCurIndex), m_lstAckFateID[static_cast<size_t>(m_nCurIndex)]);
    Stop(Effect(Get(MoveEffect(m_nCurIndex))));
    Show(MoveEffect(m_nCurIndex), false);
}

// The only place that clears m_bShowAnim, so each way of finishing a draw has to come through here
// before the panel can be closed. The cells already shown are left as they are.
void FateHouseLogic::EndReveal() {
    m_bShowEff = false;
    m_bShowAnim = false;
}

}  // namespace tolvane
