/*
 * Drives the home tab bar and keeps the badge flags that the main screen also reads. A toggle
 * press runs its handler into SetCurShowType, which hides the old tab's window, shows the new
 * one's and redraws the toggles. Badges take two steps: CheckAlertShow writes flags into the store
 * from the player's state, then ChangeAlert draws them here and asks GameMainLogic to draw its own
 * from the same store. InitLogic has to run first, since it builds the widgets, the listeners and
 * the store.
 */
#include "ui/GameMainHomeLogic.h"

#include <array>

#include "character/LogicCommon.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CGuideTables.h"
#include "ui/GameMainLogic.h"
#include "ui/GameMainQueries.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Names the layout and tags the lookups, so both sides have to use this one constant.
const char* const kWindow = "GameMainHome";

// The toggles with their tabs, in the order their listeners are registered.
struct TabButton {
    // Has to match a toggle name in Layout, because InitData finds the toggle by it and skips a
    // tab whose name is not found.
    const char* name;
    int32_t eType;
};
constexpr std::array<TabButton, 6> kTabs = {{
    {"MainButton_Hero", eMainHome_Hero},
    {"MainButton_Store", eMainHome_Store},
    {"MainButton_Task", eMainHome_Task},
    {"MainButton_Shop", eMainHome_Shop},
    {"MainButton_JiangHu", eMainHome_JiangHu},
    {"MainButton_MainCity", eMainHome_Game},
}};

// What the server is told when the player switches to a tab.
const char* TabName(int32_t eType) {
    // An unmapped tab gives nullptr; SetCurShowType then sends no report but still switches.
    switch (eType) {
        case eMainHome_Game: return "home";
        case eMainHome_Hero: return "yingxiong";
        case eMainHome_Store: return "shangdian";
        case eMainHome_Task: return "task";
        case eMainHome_Shop: return "shangcheng";
        case eMainHome_JiangHu: return "jianghu";
        default: return nullptr;
    }
}

void SetWindow(eAllUIs id, bool bShow) { GameLogicManager::GetInstance().SetUIVisable(id, bShow); }

// A null object, or one without a toggle component, is skipped, so a widget that has gone away
// needs no test in the caller.
void SetToggle(const std::shared_ptr<platform::GameObject>& obj, bool bOn) {
    if (!obj) return;
    if (auto* toggle = obj->GetComponent<platform::UIToggle>()) toggle->Set(bOn, false);
}

}  // namespace

// The view keeps weak pointers and so does not prolong the widgets' life; a getter returns null
// once its object is destroyed.
GameMainHomeUI::GameMainHomeUI(platform::GameObject& root)
    : m_GameMainHome(UIView::FindTagged(root, kWindow, "GameMainHome")),
      m_MainButton_MainCity(UIView::FindTagged(root, kWindow, "MainButton_MainCity")),
      m_MainButton_Hero(UIView::FindTagged(root, kWindow, "MainButton_Hero")),
      m_MainButton_Store(UIView::FindTagged(root, kWindow, "MainButton_Store")),
      m_MainButton_Task(UIView::FindTagged(root, kWindow, "MainButton_Task")),
      m_MainButton_Shop(UIView::FindTagged(root, kWindow, "MainButton_Shop")),
      m_MainButton_JiangHu(UIView::FindTagged(root, kWindow, "MainButton_JiangHu")) {
    WindowWidgets::LocaliseLabels(root);
}

// Declares six toggles at the top level and one badge under each, twelve widgets in all. The
// toggle names are repeated in kTabs and in the constructor, so a rename has to be made in all
// three.
UIWindowLayout GameMainHomeUI::Layout() {
    UIWindowLayout layout{kWindow, {}};
    for (const char* name : {"MainButton_MainCity", "MainButton_Hero", "MainButton_Store", "MainButton_Task",
                             "MainButton_Shop", "MainButton_JiangHu"}) {
        // The six badges share one name, so the toggle given as parent is what tells them apart.
        layout.widgets.push_back({name, UIWidgetKind::Toggle, "", ""});
        // Each toggle's badge: a child of the badge name, hidden until drawn.
        layout.widgets.push_back({UICommon::s_strAlert, UIWidgetKind::Sprite, name, "", false});
    }
    return layout;
}

void GameMainHomeLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    // The job hands over a plain Logic, so it is cast back first; a window of another type is
    // ignored.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eAlert, eAllUIs::eUI_GameMainHome, [](Logic& logic) {
        if (auto* bar = dynamic_cast<GameMainHomeLogic*>(&logic)) bar->CheckAlert();
    });
}

// The view and listeners need a root object, but the badge store is created either way, so flags
// can be set and read without widgets.
void GameMainHomeLogic::InitData() {
    if (m_RootObj) {
        m_GameMainHomeUI = std::make_unique<GameMainHomeUI>(*m_RootObj);
        for (const TabButton& tab : kTabs) {
            const auto obj = UIView::FindTagged(*m_RootObj, kWindow, tab.name);
            if (!obj) continue;
            // Copied so that the listener holds its own value after the loop variable is gone.
            const int32_t eType = tab.eType;
            RegisterButton(
                *obj,
                [this, eType](platform::GameObject& clicked) {
                    switch (eType) {
                        case eMainHome_Hero: MainButton_HeroOnButtonClick(clicked); break;
                        case eMainHome_Store: MainButton_StoreOnButtonClick(clicked); break;
                        case eMainHome_Task: MainButton_TaskOnButtonClick(clicked); break;
                        case eMainHome_Shop: MainButton_ShopOnButtonClick(clicked); break;
                        case eMainHome_JiangHu: MainButton_JiangHuOnButtonClick(clicked); break;
                        // Of the tabs in kTabs, eMainHome_Game is the one without a case above, so
                        // it lands here.
                        default: MainButton_MainCityOnButtonClick(clicked); break;
                    }
                },
                *this);
        }
    }
    InitShowTiShi();
}

void GameMainHomeLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) UIUpdate::Instance().m_bNowUpdateAlert = true;
}

// ---- tabs ----------------------------------------------------------------------------

void GameMainHomeLogic::HideTab(int32_t eType) {
    // The default serves both eMainHome_Game and eMainHome_JiangHu, which are two modes of the one
    // main screen window.
    switch (eType) {
        case eMainHome_Hero: SetWindow(eAllUIs::eUI_Hero, false); break;
        case eMainHome_Store:
            // Runs on leaving the tab, not on opening it, so whatever it clears lasts through the
            // visit.
            if (CMainRole* role = GameMain::MainRole()) role->ClearNewAddItem();
            SetWindow(eAllUIs::eUI_Store, false);
            break;
        case eMainHome_Task:
            // ShowTab opens the task pool alone, but the achievement window is closed too, so that
            // it goes with the tab.
            SetWindow(eAllUIs::eUI_TaskPool, false);
            SetWindow(eAllUIs::eUI_Achievement, false);
            break;
        case eMainHome_Shop: SetWindow(eAllUIs::eUI_Shop, false); break;
        default: SetWindow(eAllUIs::eUI_GameMain, false); break;
    }
}

void GameMainHomeLogic::ShowTab(int32_t eType) {
    // The two main screen tabs go through GameMainLogic::SetCurShowType, which stores the mode and
    // shows the window itself; the others are shown by the manager.
    switch (eType) {
        case eMainHome_Hero: SetWindow(eAllUIs::eUI_Hero, true); break;
        case eMainHome_Store:
            // The tab opens the bag alone, whatever the warehouse left behind.
            GameMainQueries::GetInstance().SetStoreFromCangKu(false);
            SetWindow(eAllUIs::eUI_Store, true);
            break;
        case eMainHome_Task: SetWindow(eAllUIs::eUI_TaskPool, true); break;
        case eMainHome_Shop: SetWindow(eAllUIs::eUI_Shop, true); break;
        case eMainHome_JiangHu:
            if (const auto main = Window<GameMainLogic>()) main->SetCurShowType(eGameMainShow_JiangHu);
            break;
        default: {
            if (const auto main = Window<GameMainLogic>()) main->SetCurShowType(eGameMainShow_Game);
            const GameMainQueries& guide = GameMainQueries::GetInstance();
            // Read after the call above, because GameMainLogic::SetVisible raises m_bIsCheckGuide
            // at its end. IsGuiding is asked afresh since that call may already have checked the
            // guide.
            if (GameMain::GetInstance().m_bIsCheckGuide && !guide.IsGuiding())
                guide.CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
            break;
        }
    }
}

// Going from the store (3) to the task tab (4) reports "task", hides the store window, stores 4,
// shows the task pool and turns on the task toggle.
void GameMainHomeLogic::SetCurShowType(int32_t eType, bool bShow) {
    if (!IsShow()) SetVisible(true);
    if (eType == m_eCurShowType && !bShow) {
        RefreshBtnShow();
        return;
    }
    // Without a main role the old tab stays current, although the bar itself has been shown by
    // now.
    if (!GameMain::MainRole()) return;
    if (const char* name = TabName(eType)) LogicCommon::Instance().Info(name);
    HideTab(m_eCurShowType);
    // HideTab needs the old type, so it runs before this line. ShowTab needs the new one stored,
    // because GameMainLogic::SetVisible asks CurShowType whether the city tab is current before it
    // checks the guide.
    m_eCurShowType = eType;
    ShowTab(eType);
    RefreshBtnShow();
}

// All toggles are derived from m_eCurShowType, so at most one is on, whatever state a press left
// them in.
void GameMainHomeLogic::RefreshBtnShow() {
    if (!m_GameMainHomeUI) return;
    const GameMainHomeUI& ui = *m_GameMainHomeUI;
    SetToggle(ui.GetMainButton_HeroObject(), m_eCurShowType == eMainHome_Hero);
    SetToggle(ui.GetMainButton_StoreObject(), m_eCurShowType == eMainHome_Store);
    SetToggle(ui.GetMainButton_TaskObject(), m_eCurShowType == eMainHome_Task);
    SetToggle(ui.GetMainButton_ShopObject(), m_eCurShowType == eMainHome_Shop);
    SetToggle(ui.GetMainButton_JiangHuObject(), m_eCurShowType == eMainHome_JiangHu);
    SetToggle(ui.GetMainButton_MainCityObject(), m_eCurShowType == eMainHome_Game);
}

void GameMainHomeLogic::MainButton_MainCityOnButtonClick(platform::GameObject&) {
    SetCurShowType(eMainHome_Game, false);
}
void GameMainHomeLogic::MainButton_HeroOnButtonClick(platform::GameObject&) { SetCurShowType(eMainHome_Hero, false); }
void GameMainHomeLogic::MainButton_StoreOnButtonClick(platform::GameObject&) { SetCurShowType(eMainHome_Store, false); }
void GameMainHomeLogic::MainButton_TaskOnButtonClick(platform::GameObject&) { SetCurShowType(eMainHome_Task, false); }
void GameMainHomeLogic::MainButton_ShopOnButtonClick(platform::GameObject&) {
    // CheckAlertShow does not recompute the shop flag, so once cleared here it stays off until
    // some caller sets it. The mark itself goes at the next ChangeAlert.
    SetShowTiShi(eShowTiShiType_Shop, false);
    SetCurShowType(eMainHome_Shop, false);
}
void GameMainHomeLogic::MainButton_JiangHuOnButtonClick(platform::GameObject&) {
    SetCurShowType(eMainHome_JiangHu, false);
}

// ---- badge store ---------------------------------------------------------------------

void GameMainHomeLogic::InitShowTiShi() {
    // A second call must not rebuild the store, or the flags changed since would fall back to
    // their starting values.
    if (m_dicShowTiShi) return;
    m_dicShowTiShi.emplace();
    // Kinds 6, 7 and 10 start on. The check later overwrites 10 but leaves 6 and 7 alone, so those
    // two keep their value until SetShowTiShi is called for them.
    for (int32_t kind = 1; kind < eShowTiShiType_Max; ++kind)
        m_dicShowTiShi->Add(
            kind, kind == eShowTiShiType_Shop || kind == eShowTiShiType_JiangHu || kind == eShowTiShiType_TongTian);
}

void GameMainHomeLogic::SetShowTiShi(int32_t eType, bool bShow) {
    // Only the twenty kinds are badges: the kind the unmapped buildings read
    // (eShowTiShiType_Max) must stay unset.
    if (!m_dicShowTiShi || eType < 1 || eType >= eShowTiShiType_Max) return;
    // Find gives a pointer into the store, so a held flag is changed in place; Add serves a kind
    // not yet held.
    if (bool* held = m_dicShowTiShi->Find(eType)) *held = bShow;
    else m_dicShowTiShi->Add(eType, bShow);
}

bool GameMainHomeLogic::GetShowTiShi(int32_t eType) const {
    if (!m_dicShowTiShi) return false;
    const bool* held = m_dicShowTiShi->Find(eType);
    return held && *held;
}

// The loop relies on the enum order: kinds 11 to 19 belong to the city. With only
// eShowTiShiType_Sign (18) on, it runs from 11 and returns true at 18. A kind inserted in that
// range would light the city toggle too.
bool GameMainHomeLogic::GetMainCityTiShi() const {
    if (GetShowTiShi(eShowTiShiType_SMShop) || GetShowTiShi(eShowTiShiType_Ach)) return true;
    for (int32_t kind = eShowTiShiType_WineHouse; kind <= eShowTiShiType_Gift; ++kind)
        if (GetShowTiShi(kind)) return true;
    return false;
}

// Relies on kinds 7 to 10 being neighbours in the enum.
bool GameMainHomeLogic::GetJiangHuTiShi() const {
    for (int32_t kind = eShowTiShiType_JiangHu; kind <= eShowTiShiType_TongTian; ++kind)
        if (GetShowTiShi(kind)) return true;
    return false;
}

// While the bar is hidden the store keeps its last values. Drawing comes second so that it shows
// the flags just computed.
void GameMainHomeLogic::CheckAlert() {
    if (!IsShow()) return;
    CheckAlertShow();
    ChangeAlert();
}

// Until m_bRechargeDay is set, the badge is on whenever recharging is open; afterwards
// IsHaveRecharge decides, with its daily argument off.
void GameMainHomeLogic::RecomputeRecharge() {
    const LogicCommon& common = LogicCommon::Instance();
    SetShowTiShi(eShowTiShiType_Recharge,
                 m_bRechargeDay ? common.IsHaveRecharge(!m_bVPRc, false) : LogicCommon::IsOpenRc());
}

void GameMainHomeLogic::CheckAlertShow() {
    if (!GameMain::MainRole() || !m_GameMainHomeUI) return;
    const LogicCommon& common = LogicCommon::Instance();
    // Stays on until SetShowMarket(true) has been called, even with nothing in the market; from
    // then on IsHaveMarket alone decides.
    SetShowTiShi(eShowTiShiType_SMShop, common.IsHaveMarket() || !m_bMarket);
    SetShowTiShi(eShowTiShiType_Ach, GameMainQueries::GetInstance().IsHaveFinishAchieve() || common.IsHaveAchReward());
    // After the visit this line is skipped, so the false written by SetShowWineHouse stands. The
    // forge and gift lines below work the same way.
    if (!m_bWineHouse) SetShowTiShi(eShowTiShiType_WineHouse, common.IsHaveWineHouseCount());
    // The genius reset counts for the hero units until the genius page has
    // been opened once.
    SetShowTiShi(eShowTiShiType_Hero, GameMainQueries::GetInstance().IsHaveOpeHero(!m_bHeroGenius));
    SetShowTiShi(eShowTiShiType_Store, common.IsHaveHeChengCount());
    SetShowTiShi(eShowTiShiType_Task, GameMainQueries::GetInstance().IsHaveFinishTask());
    SetShowTiShi(eShowTiShiType_Arena, common.IsHaveArenaCount());
    SetShowTiShi(eShowTiShiType_WuLiang, common.IsHaveWuLiangCount());
    SetShowTiShi(eShowTiShiType_TongTian, common.IsHaveTongTianTa());
    SetShowTiShi(eShowTiShiType_TianMing, common.IsHaveTianMing());
    SetShowTiShi(eShowTiShiType_LianWu, common.IsHaveWSQuickCount());
    SetShowTiShi(eShowTiShiType_XuanShang, common.IsFinishTaskReward());
    if (!m_bQiangHua) SetShowTiShi(eShowTiShiType_DuanZao, common.IsEquipIntensity());
    // Written off at each check, so a value set elsewhere lasts until the next pass at most.
    SetShowTiShi(eShowTiShiType_LianGong, false);
    // Until m_bFirstCh is set, IsHaveFirstCh decides. The first time it says no, the last branch
    // sets the flag and turns the badge off; from the next pass on, the badge is on only while the
    // quest count is exactly 1.
    if (m_bFirstCh) {
        SetShowTiShi(eShowTiShiType_FirstCh,
                     GameMainQueries::GetInstance().GetQuestCount(CommonXML::Instance().m_sFirstCh.nQuestID) == 1);
    } else if (common.IsHaveFirstCh()) {
        SetShowTiShi(eShowTiShiType_FirstCh, true);
    } else {
        m_bFirstCh = true;
        SetShowTiShi(eShowTiShiType_FirstCh, false);
    }
    SetShowTiShi(eShowTiShiType_Sign, GameMainQueries::GetInstance().IsCanSignin());
    if (!m_bGift) SetShowTiShi(eShowTiShiType_Gift, common.IsHaveGift());
    RecomputeRecharge();
}

void GameMainHomeLogic::ChangeAlert() {
    if (!GameMain::MainRole()) return;
    if (m_GameMainHomeUI) {
        const GameMainHomeUI& ui = *m_GameMainHomeUI;
        // The getter's temporary shared_ptr keeps the object alive until the statement ends, so
        // the raw pointer is valid during the call.
        UICommon::ShowAlert(ui.GetMainButton_MainCityObject().get(), GetMainCityTiShi());
        UICommon::ShowAlert(ui.GetMainButton_HeroObject().get(), GetShowTiShi(eShowTiShiType_Hero));
        UICommon::ShowAlert(ui.GetMainButton_StoreObject().get(), GetShowTiShi(eShowTiShiType_Store));
        UICommon::ShowAlert(ui.GetMainButton_TaskObject().get(), GetShowTiShi(eShowTiShiType_Task));
        UICommon::ShowAlert(ui.GetMainButton_ShopObject().get(), GetShowTiShi(eShowTiShiType_Shop));
        UICommon::ShowAlert(ui.GetMainButton_JiangHuObject().get(), GetJiangHuTiShi());
    }
    // Outside the view test, so the main screen's badges are drawn even when this bar has no
    // widgets.
    if (const auto main = Window<GameMainLogic>()) main->ChangeAlert();
}

// ---- visit flags ---------------------------------------------------------------------

void GameMainHomeLogic::SetShowMarket(bool bFlag) {
    // Setting true clears the badge at once, but the next check can raise it again through
    // IsHaveMarket. Setting false leaves the stored flag alone until that check.
    m_bMarket = bFlag;
    if (bFlag) SetShowTiShi(eShowTiShiType_SMShop, false);
}
void GameMainHomeLogic::SetShowWineHouse(bool bFlag) {
    m_bWineHouse = bFlag;
    if (bFlag) SetShowTiShi(eShowTiShiType_WineHouse, false);
}
void GameMainHomeLogic::SetShowGift(bool bFlag) {
    m_bGift = bFlag;
    if (bFlag) SetShowTiShi(eShowTiShiType_Gift, false);
}
void GameMainHomeLogic::SetShowFirstCh(bool bFlag) {
    // Unlike the wine house flag this does not stop the check: it moves it to the quest count
    // rule, so the badge can come back.
    m_bFirstCh = bFlag;
    if (bFlag) SetShowTiShi(eShowTiShiType_FirstCh, false);
}
void GameMainHomeLogic::SetHaveQiangHua(bool bFlag) {
    m_bQiangHua = bFlag;
    if (bFlag) SetShowTiShi(eShowTiShiType_DuanZao, false);
}
void GameMainHomeLogic::SetVPRCShow(bool bFlag) {
    // Stored first, because the recompute below reads the member.
    m_bVPRc = bFlag;
    SetShowTiShi(eShowTiShiType_Recharge, LogicCommon::Instance().IsHaveRecharge(!m_bVPRc, !m_bRechargeDay));
}
void GameMainHomeLogic::SetRechargeDay(bool bFlag) {
    // With true, the call below passes the same arguments as RecomputeRecharge does from then on,
    // so the next check agrees with it.
    m_bRechargeDay = bFlag;
    SetShowTiShi(eShowTiShiType_Recharge, LogicCommon::Instance().IsHaveRecharge(!m_bVPRc, !m_bRechargeDay));
}

}  // namespace tolvane
