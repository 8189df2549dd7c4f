/*
 * Draws the main city screen and the second panel that shares its window, and routes their buttons
 * to other windows. InitLogic builds the view, the listeners and two periodic jobs, then hides the
 * root. SetCurShowType and SetVisible lead to Refresh, which picks the panel by m_eCurShowType and
 * redraws the hero block and the activity buttons; if the main UI object is inactive at that time,
 * m_bNeedRef makes UpdateUI repeat the redraw later. Badge flags belong to GameMainHomeLogic, and
 * ChangeAlert here reads and draws them without recomputing the store.
 */
#include "ui/GameMainLogic.h"

#include <array>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Screen.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CDiamondTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CGuideTables.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "tables/CStringTable.h"
#include "tables/CString_UITable.h"
#include "ui/AllUIDefines.h"
#include "ui/ButtonBuildCtrl.h"
#include "ui/CommonMoneyLogic.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/GameMainQueries.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Used both as the layout's name and as the name given to WindowWidgets, so the two cannot drift
// apart.
const char* const kWindow = "GameMain";
// The reset-task counter that holds the running blessing's id.
constexpr int32_t kResetTaskQiFuID = 51;
// The daily counter of the bounties taken today.
constexpr int32_t kResetTaskRewardID = 49;
// Compared with >=, so with 9 taken the bounty window still opens and with 10 the press gets a tip
// instead.
constexpr int32_t kMaxBountiesADay = 10;

// Gives an empty string while the string table is not there, which Tip then drops.
std::string Text(int32_t eText) {
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(eText) : std::string();
}

// Empty text is dropped so that no blank tip pops up.
void Tip(const std::string& strText) {
    if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
}

// Accepts null, so callers can pass the result of a widget lookup straight in.
void SetActive(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

// Asks for the object's own switch, not whether its parents are on; a null object counts as
// inactive.
bool Active(const std::shared_ptr<platform::GameObject>& obj) { return obj && obj->activeSelf(); }

GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

// The widgets of the view, with the kinds the template gives them.
struct Decl {
    // Need not be unique: Label_Name stands under both GameMainInfo and Button_Build, and the
    // parent tells them apart.
    const char* name;
    UIWidgetKind kind;
    // The name of another entry, or empty for the top panel.
    const char* parent;
};
// Each entry comes after the parent it names; keep to that order when adding one.
constexpr std::array kWidgets = {
    Decl{"Panel_GameMain", UIWidgetKind::Object, ""},
    Decl{"GameMainInfo", UIWidgetKind::Object, "Panel_GameMain"},
    Decl{"Label_Name", UIWidgetKind::Label, "GameMainInfo"},
    Decl{"Label_Level", UIWidgetKind::Label, "GameMainInfo"},
    Decl{"Sprite_HeroHead", UIWidgetKind::Sprite, "GameMainInfo"},
    Decl{"Slider_Exp", UIWidgetKind::Slider, "GameMainInfo"},
    Decl{"Slider_JingLi", UIWidgetKind::Slider, "GameMainInfo"},
    Decl{"Button_PlayerDetail", UIWidgetKind::Button, "GameMainInfo"},
    Decl{"Button_SystemSetting", UIWidgetKind::Button, "Panel_GameMain"},
    Decl{"Grid_RightTopBtn", UIWidgetKind::Grid, "Panel_GameMain"},
    Decl{"Button_V1", UIWidgetKind::Button, "Grid_RightTopBtn"},
    Decl{"Sprite_V1", UIWidgetKind::Sprite, "Button_V1"},
    Decl{"Button_V2", UIWidgetKind::Button, "Grid_RightTopBtn"},
    Decl{"Sprite_V2", UIWidgetKind::Sprite, "Button_V2"},
    Decl{"Button_CreateGift", UIWidgetKind::Button, "Grid_RightTopBtn"},
    Decl{"Button_SideBarReward", UIWidgetKind::Button, "Grid_RightTopBtn"},
    Decl{"commonBtn_TopRight", UIWidgetKind::Object, "Panel_GameMain"},
    Decl{"CenterBtn", UIWidgetKind::Object, "Panel_GameMain"},
    Decl{"ScrollView_DragMove", UIWidgetKind::ScrollView, "CenterBtn"},
    Decl{"Sprite_DragMove", UIWidgetKind::Sprite, "ScrollView_DragMove"},
    Decl{"Panel_BuildBtn", UIWidgetKind::Object, "CenterBtn"},
    Decl{"Button_Build", UIWidgetKind::Button, "Panel_BuildBtn"},
    Decl{"Sprite_BtnBg", UIWidgetKind::Sprite, "Button_Build"},
    Decl{"tishi", UIWidgetKind::Sprite, "Button_Build"},
    Decl{"Label_Name", UIWidgetKind::Label, "Button_Build"},
    Decl{"Button_LianWuEx", UIWidgetKind::Button, "CenterBtn"},
    Decl{"Panel_JiangHu", UIWidgetKind::Object, "Panel_GameMain"},
    Decl{"Button_LunJian", UIWidgetKind::Button, "Panel_JiangHu"},
    Decl{"Button_TongTian", UIWidgetKind::Button, "Panel_JiangHu"},
    Decl{"Button_JiangHu", UIWidgetKind::Button, "Panel_JiangHu"},
    Decl{"Button_WuLiang", UIWidgetKind::Button, "Panel_JiangHu"},
    Decl{"Button_TianMing", UIWidgetKind::Button, "Panel_JiangHu"},
    Decl{"ActGrid", UIWidgetKind::Grid, "Panel_GameMain"},
    Decl{"ActBtn_Rc", UIWidgetKind::Button, "ActGrid"},
    Decl{"ActBtn_FirstRc", UIWidgetKind::Button, "ActGrid"},
    Decl{"ActBtn_Gift", UIWidgetKind::Button, "ActGrid"},
    Decl{"ActBtn_Signin", UIWidgetKind::Button, "ActGrid"},
    Decl{"ActBtn_LevelReward", UIWidgetKind::Button, "ActGrid"},
    Decl{"Sprite_LvGiftIcon", UIWidgetKind::Sprite, "ActBtn_LevelReward"},
    Decl{"Label_LvGiftName", UIWidgetKind::Label, "ActBtn_LevelReward"},
    Decl{"Button_DYHelp", UIWidgetKind::Button, "Panel_GameMain"},
    Decl{"Button_LiLianScale", UIWidgetKind::Button, "Panel_GameMain"},
    Decl{"Sprite_LiLianQuality", UIWidgetKind::Sprite, "Button_LiLianScale"},
};

// The buttons that carry a badge child.
constexpr std::array kBadged = {"ActBtn_Rc",      "ActBtn_FirstRc",  "ActBtn_Gift",
                                "ActBtn_Signin",  "Button_JiangHu",  "Button_LunJian",
                                "Button_WuLiang", "Button_TongTian", "Button_TianMing"};

}  // namespace

// ---- view ------------------------------------------------------------------------------

GameMainUI::GameMainUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

// Copies the table, marks the special widgets, adds the badges and last places two widgets by the
// screen size, which is read at the time of the call.
UIWindowLayout GameMainUI::Layout() {
    UIWindowLayout layout{kWindow, {}};
    for (const Decl& decl : kWidgets) layout.widgets.push_back({decl.name, decl.kind, decl.parent, ""});
    // The building buttons' hidden template: its clones get the clicks.
    for (UIWidgetDecl& decl : layout.widgets)
        if (decl.name == std::string_view("Button_Build")) decl.noClick = true;
        // The level gift's icon glows while a gift waits.
        else if (decl.name == std::string_view("Sprite_LvGiftIcon")) decl.effect = true;
    // The badges start hidden and share one name, so each is known by its parent button.
    for (const char* name : kBadged)
        layout.widgets.push_back({UICommon::s_strAlert, UIWidgetKind::Sprite, name, "", false});
    // The settings button sits in the top right corner; the drag view's
    // surface lies under the whole screen, below every button.
    const auto width = static_cast<float>(platform::Screen::width);
    const auto height = static_cast<float>(platform::Screen::height);
    // Taken by reference, because the result of Placed or NoClick is assigned back over the entry
    // in the layout.
    for (UIWidgetDecl& decl : layout.widgets) {
        // Positions are centres. On a 1280 by 720 screen the button sits at (1220, 660) and is 80
        // wide, which leaves 20 free to the right edge and above.
        if (decl.name == "Button_SystemSetting") decl = Placed(decl, width - 60.0f, height - 60.0f, 80.0f, 80.0f);
        // A drag surface, not a button: it takes no click.
        if (decl.name == "Sprite_DragMove")
            decl = NoClick(Placed(decl, width * 0.5f, height * 0.5f, width, height, -1));
    }
    return layout;
}

// ---- set-up and show -------------------------------------------------------------------

void GameMainLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    UIUpdate& update = UIUpdate::Instance();
    // The job hands over a plain Logic, so it is cast back; another type is ignored.
    update.Bind(UIUpdate::eJobList::eRefresh, eAllUIs::eUI_GameMain, [](Logic& logic) {
        if (auto* screen = dynamic_cast<GameMainLogic*>(&logic)) screen->Refresh();
    });
    // The gym update stands outside the cast's test, so it runs on each countdown call, while
    // UpdateLvGiftTime checks for itself whether the screen is shown.
    update.Bind(UIUpdate::eJobList::eCountdown, eAllUIs::eUI_GameMain, [](Logic& logic) {
        if (auto* screen = dynamic_cast<GameMainLogic*>(&logic)) screen->UpdateLvGiftTime();
        GameMainQueries::GetInstance().UpdateGymHeroIdleState();
    });
    // Closing all windows hides only the panel, so the root starts hidden
    // here and waits for the game state to show it.
    SetRootVisible(false);
}

// Builds the view, then adds what the layout does not carry: the drag components and the click
// listeners. Without a root m_GameMainUI stays null, which is why the drawing methods test it
// first.
void GameMainLogic::InitData() {
    if (!m_RootObj) return;
    m_GameMainUI = std::make_unique<GameMainUI>(*m_RootObj);
    // A finger dragged over the surface drags the view, which moves the role.
    if (const auto surface = m_GameMainUI->Get("Sprite_DragMove")) {
        // A component already on the object is reused, so it does not end up with two.
        surface->GetOrAddComponent<platform::UICollider>();
        surface->GetOrAddComponent<platform::UIDragScrollView>();
    }
    // The drag view is a scroll view's panel, which clips nothing: the
    // view's reset puts that panel back at its start.
    if (const auto view = m_GameMainUI->Get("ScrollView_DragMove")) view->GetOrAddComponent<platform::UIPanel>();
    using Handler = void (GameMainLogic::*)(platform::GameObject&);
    struct Bound {
        const char* name;
        Handler handler;
        // Set for the buttons that start hidden. RefreshBtn later shows Button_CreateGift by its
        // own rule and keeps the other two off.
        bool bHide;
    };
    // The size is written out and has to follow the list: too large a number would leave entries
    // with a null name, too small a one would not compile.
    const std::array<Bound, 19> buttons = {{
        {"Button_SystemSetting", &GameMainLogic::Button_SystemSettingOnButtonClick, false},
        {"Button_PlayerDetail", &GameMainLogic::Button_PlayerDetailOnButtonClick, false},
        {"ActBtn_Rc", &GameMainLogic::ActBtn_RcOnButtonClick, false},
        {"ActBtn_FirstRc", &GameMainLogic::ActBtn_FirstRcOnButtonClick, false},
        {"ActBtn_Gift", &GameMainLogic::ActBtn_GiftOnButtonClick, false},
        {"Button_CreateGift", &GameMainLogic::Button_CreateGiftOnButtonClick, true},
        {"Button_SideBarReward", &GameMainLogic::Button_SideBarRewardOnButtonClick, true},
        {"Button_LunJian", &GameMainLogic::Button_LunJianOnButtonClick, false},
        {"Button_TongTian", &GameMainLogic::Button_TongTianOnButtonClick, false},
        {"Button_JiangHu", &GameMainLogic::Button_JiangHuOnButtonClick, false},
        {"Button_WuLiang", &GameMainLogic::Button_WuLiangOnButtonClick, false},
        {"ActBtn_Signin", &GameMainLogic::ActBtn_SigninOnButtonClick, false},
        {"ActBtn_LevelReward", &GameMainLogic::ActBtn_LevelRewardOnButtonClick, false},
        {"Button_V1", &GameMainLogic::Button_V1OnButtonClick, false},
        {"Button_V2", &GameMainLogic::Button_V2OnButtonClick, false},
        {"Button_LianWuEx", &GameMainLogic::Button_LianWuExOnButtonClick, false},
        {"Button_DYHelp", &GameMainLogic::Button_DYHelpOnButtonClick, true},
        {"Button_LiLianScale", &GameMainLogic::Button_LiLianScaleOnButtonClick, false},
        {"Button_TianMing", &GameMainLogic::Button_TianMingOnButtonClick, false},
    }};
    for (const Bound& bound : buttons) {
        const auto obj = m_GameMainUI->Get(bound.name);
        // A button missing from the view loses its listener alone; the rest are still registered.
        if (!obj) continue;
        // Copied because the array is local and ends with this method, while the listener lives
        // on.
        const Handler handler = bound.handler;
        RegisterButton(
            *obj, [this, handler](platform::GameObject& clicked) { (this->*handler)(clicked); }, *this);
        if (bound.bHide) obj->SetActive(false);
    }
}

// A show can be passed on to another window, a hide is done here, and a full show also brings up
// the tab bar, redraws and asks for a badge check.
void GameMainLogic::SetVisible(bool bShow) {
    // While m_eCurShowLogicUI names a window, that window is shown in place of this one. If the
    // manager does not find it, the main screen is shown as usual and the value is kept.
    if (bShow && m_eCurShowLogicUI != eAllUIs::eUI_None) {
        if (const auto other = Hub().FindLogicModule(m_eCurShowLogicUI)) {
            // Cleared before the call, so a show that comes back here from that window is not
            // passed on a second time.
            m_eCurShowLogicUI = eAllUIs::eUI_None;
            other->SetVisible(true);
            return;
        }
    }
    if (bShow) InitPos();
    SetGameMainVisable(bShow);
    if (m_RootObj) {
        m_RootObj->transform().position = platform::Vector3{};
    }
    // A window over the city while the main screen is hidden.
    GameMainQueries::GetInstance().SetRandEventOpenUI(!bShow);
    // The steps below are for a show; a hide has already switched off the panel and reported
    // itself.
    if (!bShow) return;
    // This shows the bar without changing its tab, so it does not loop back when the bar's own
    // ShowTab was what called here.
    if (const auto home = Window<GameMainHomeLogic>()) home->SetVisible(true);
    Refresh();
    GameMain& driver = GameMain::GetInstance();
    const GameMainQueries& guide = GameMainQueries::GetInstance();
    const auto home = Window<GameMainHomeLogic>();
    // m_bIsCheckGuide is raised at the end of this method, so a show that finds it still false
    // skips the check and leaves it to UpdateUI or a later show. The tab has to be the city one,
    // as the guide scope is the main screen.
    if (driver.m_bIsCheckGuide && m_bInitBuild && !guide.IsGuiding() && home && home->CurShowType() == eMainHome_Game)
        guide.CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    UIUpdate::Instance().m_bNowUpdateAlert = true;
    const auto& mainUI = GameData::GetInstance().GetGameMainUI();
    // The Refresh above ran while the main UI object was inactive, so RefreshShow is asked to
    // repeat it once that object is active.
    if (mainUI && !mainUI->activeInHierarchy()) m_bNeedRef = true;
    driver.m_bIsCheckGuide = true;
}

void GameMainLogic::SetGameMainVisable(bool bShow) {
    if (!m_GameMainUI) return;
    if (bShow) UIVisibleCallback();
    SetActive(m_GameMainUI->Get("Panel_GameMain"), bShow);
    // Outside the running game the money window is left as it is.
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    const auto money = Window<CommonMoneyLogic>();
    // On a hide the money window stays if it is showing its left part: IsShowLeft true with bShow
    // false still gives true. It goes when both are false.
    Hub().SetUIVisable(eAllUIs::eUI_CommonMoney, (money && money->IsShowLeft()) || bShow);
}

void GameMainLogic::VersionByServerControlCallback(const std::shared_ptr<platform::GameObject>& obj,
                                                   bool bVisible) const {
    // Without a callback the object is left alone and a log line is written.
    if (m_CallbackVersionByServerControl) m_CallbackVersionByServerControl(obj, bVisible);
    else DebugCustom::Log("VersionByServerControlCallback: no callback");
}

void GameMainLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // Nothing below runs while the root is off, so a waiting guide check or redraw stays pending
    // until it is on.
    if (!m_RootObj || !m_RootObj->activeSelf()) return;
    // A one-time check that waits for the buildings and the running game state. The flag is set
    // before IsGuiding is asked, so if a guide is running at that moment the check is not tried
    // again from here.
    if (m_bInitBuild && !m_bCheckGuide && GameMain::GetInstance().GetGameState() == eGameState::eGame) {
        m_bCheckGuide = true;
        const GameMainQueries& guide = GameMainQueries::GetInstance();
        if (!guide.IsGuiding()) guide.CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    }
    RefreshShow();
    UpdateMainRolePos();
}

void GameMainLogic::RefreshShow() {
    // The request survives from frame to frame until the main UI object is active. It is cleared
    // before Refresh, so one raised during the redraw is not lost.
    if (!m_bNeedRef) return;
    const auto& mainUI = GameData::GetInstance().GetGameMainUI();
    if (!mainUI || !mainUI->activeInHierarchy()) return;
    m_bNeedRef = false;
    Refresh();
}

void GameMainLogic::SetCurShowType(eGameMainShowType eType) {
    // Stored before the show, because Refresh reads it to choose the panel.
    m_eCurShowType = eType;
    SetVisible(true);
}

void GameMainLogic::ShowGameMainComBtn(bool bShow) {
    if (m_GameMainUI) SetActive(m_GameMainUI->Get("GameMainInfo"), bShow);
}

// ---- drawing ---------------------------------------------------------------------------

void GameMainLogic::Refresh() {
    if (!m_GameMainUI) return;
    // The two panels exclude each other and are switched even without a main role; the drawing
    // below needs one.
    SetActive(m_GameMainUI->Get("CenterBtn"), m_eCurShowType == eGameMainShow_Game);
    SetActive(m_GameMainUI->Get("Panel_JiangHu"), m_eCurShowType == eGameMainShow_JiangHu);
    if (!GameMain::MainRole()) return;
    RefreshMainHero();
    RefreshBtn();
}

// Draws the hero block, the cards and the blessing button. All of it waits for the main hero's
// table row; without one the widgets keep what they showed before.
void GameMainLogic::RefreshMainHero() {
    CMainRole* role = GameMain::MainRole();
    if (!role || !m_GameMainUI) return;
    const auto& hero = role->GetMainHero();
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    if (!row) return;
    const GameMainUI& ui = *m_GameMainUI;
    if (auto* name = ui.Get<platform::UILabel>("Label_Name")) {
        // A role without a name of its own goes by the hero's name from the table.
        name->text = role->Name().empty() ? row->m_strName : role->Name();
        // The colour entry is the quality plus 18, so quality 3 takes entry 21; the quality
        // colours have to stay in a row in that enum.
        name->color = CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(hero->GetQuality() + 18));
    }
    if (auto* level = ui.Get<platform::UILabel>("Label_Level")) level->text = "Lv" + IntToString(hero->GetLevel());
    if (auto* head = ui.Get<platform::UISprite>("Sprite_HeroHead")) head->spriteName = row->m_strBigIconName;
    const CQualityTable* qualities = CQualityTable::Instance();
    const CQualityPair* quality = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    if (auto* exp = ui.Get<platform::UISlider>("Slider_Exp"); exp && quality) {
        const CExp_HeroTable* exps = CExp_HeroTable::Instance();
        // Experience is measured against the row of the next level, so a level 10 hero reads row
        // 11.
        const CExp_HeroPair* next = exps ? exps->GetExp_HeroPair(hero->GetLevel() + 1) : nullptr;
        // The bar is full at the quality's top level, when there is no next row, or when that row
        // needs 0, which also keeps the division below from a zero divisor. Otherwise 250 of 1000
        // gives 0.25.
        if (hero->GetLevel() == quality->m_nHeroMaxLv || !next || next->m_lNeedExp == 0) exp->value = 1.0f;
        else exp->value = static_cast<float>(hero->GetExp()) / static_cast<float>(next->m_lNeedExp);
    }
    if (auto* energy = ui.Get<platform::UISlider>("Slider_JingLi")) {
        const int32_t nTP = role->GetTP();
        const int32_t nMax = CommonXML::Instance().m_nTPVar;
        energy->value = nTP >= 1 && nMax >= 1 ? static_cast<float>(nTP) / static_cast<float>(nMax) : 1.0f;
    }
    ShowCard();
    // The counter's value is a row id in the blessing table, so it is looked up there; 0 or less
    // means none is running and hides the button.
    const int32_t nQiFu = GameMainQueries::GetInstance().GetTaskCount(kResetTaskQiFuID);
    const auto blessing = ui.Get("Button_LiLianScale");
    SetActive(blessing, nQiFu > 0);
    if (nQiFu > 0) {
        const CQiFuTable* prayers = CQiFuTable::Instance();
        const CQiFuPair* prayer = prayers ? prayers->GetQiFuPair(nQiFu) : nullptr;
        // An id without a table row gets the frame of quality 1.
        if (auto* frame = ui.Get<platform::UISprite>("Sprite_LiLianQuality"))
            frame->spriteName = UICommon::GetIconQualityName(prayer ? prayer->m_nQuality : 1);
    }
}

void GameMainLogic::ShowCard() {
    if (!m_GameMainUI) return;
    const GameMainUI& ui = *m_GameMainUI;
    // With recharging closed both cards are hidden and the colouring is skipped.
    if (!LogicCommon::IsOpenRc()) {
        SetActive(ui.Get("Button_V1"), false);
        SetActive(ui.Get("Button_V2"), false);
        return;
    }
    const CDiamondTable* diamonds = CDiamondTable::Instance();
    const int32_t nCards = diamonds ? diamonds->GetCardCount() : 0;
    // One card in the table shows the first button alone, two or more show both.
    SetActive(ui.Get("Button_V1"), nCards >= 1);
    SetActive(ui.Get("Button_V2"), nCards >= 2);
    CMainRole* role = GameMain::MainRole();
    for (int32_t nCard = 1; nCard <= 2; ++nCard) {
        // The loop number makes the widget name, giving Sprite_V1 and Sprite_V2, so those names
        // have to keep this pattern.
        auto* sprite = ui.Get<platform::UISprite>("Sprite_V" + IntToString(nCard));
        if (!sprite) continue;
        const bool bRuns = role && role->GetCardDays(nCard) > 0;
        // White leaves the sprite's own colours, black darkens it: the sign of a card with no days
        // left, or of no role to ask.
        sprite->color = bRuns ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
}

void GameMainLogic::RefreshBtn() {
    if (!m_GameMainUI) return;
    const GameMainUI& ui = *m_GameMainUI;
    bool bCreateGift = LogicCommon::IsOpenCreateGift();
    // With a reward quest configured, the button shows while its count is 0 and hides at 1 or more
    // and at -1. With none configured, IsOpenCreateGift alone decides.
    if (bCreateGift && CommonXML::Instance().m_nCreateGiftRewardVar >= 1) {
        const int32_t nCount =
            GameMainQueries::GetInstance().GetQuestCount(CommonXML::Instance().m_nCreateGiftRewardVar);
        bCreateGift = nCount != -1 && nCount <= 0;
    }
    SetActive(ui.Get("Button_CreateGift"), bCreateGift);
    // These two are switched off at each refresh, so the hidden start from InitData holds.
    SetActive(ui.Get("Button_SideBarReward"), false);
    SetActive(ui.Get("Button_DYHelp"), false);
    RefreshActBtn();
}

void GameMainLogic::RefreshActBtn() {
    if (!m_GameMainUI) return;
    const GameMainUI& ui = *m_GameMainUI;
    const bool bOpenRc = LogicCommon::IsOpenRc();
    SetActive(ui.Get("ActBtn_Rc"), bOpenRc);
    const int32_t nFirstCh = GameMainQueries::GetInstance().GetQuestCount(CommonXML::Instance().m_sFirstCh.nQuestID);
    // Needs recharging open as well as a quest count other than -1.
    SetActive(ui.Get("ActBtn_FirstRc"), bOpenRc && nFirstCh != -1);
    SetActive(ui.Get("ActBtn_Gift"), true);
    SetActive(ui.Get("ActBtn_Signin"), true);
    DrawSignin();
    // The button, its glow and its countdown follow this one value, so the effect is not left on
    // under a hidden button.
    const bool bGift = bOpenRc && GameMainQueries::GetInstance().IsLevelRewardOnOffer();
    SetActive(ui.Get("ActBtn_LevelReward"), bGift);
    if (auto* effect = ui.Get<UIEffectCtrl>("Sprite_LvGiftIcon")) effect->SetEnabled(bGift);
    // Draws the time at once instead of waiting for the countdown job. It has to follow the
    // SetActive above, because UpdateLvGiftTime returns while the button is inactive.
    if (bGift) UpdateLvGiftTime();
}

// Chooses the sign-in button's art. With m_nSigninDay at 7, a count of 6 gives false and 8 gives
// true; a count of exactly 7 gives true only from the calendar day after the last sign-in. It is
// false while IsOpenSignin30 says no.
bool GameMainLogic::IsSignin7Behind() {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenSignin30()) return false;
    const CommonXML& xml = CommonXML::Instance();
    const int32_t nDays = GameMainQueries::GetInstance().GetQuestCount(xml.m_nSigninDayQuest7);
    if (nDays > xml.m_nSigninDay) return true;
    if (nDays != xml.m_nSigninDay) return false;
    const int64_t lLast = role->GetTime(eRT_SigninTime7_LastTime);
    const CServerTime& clock = CServerTime::Instance();
    // Without a stored sign-in time or a set server clock the days cannot be compared, so the
    // answer stays false.
    if (lLast <= 0 || !clock.IsInitedTime()) return false;
    // Calendar days of the server's wall clock (UTC+8).
    constexpr int64_t kZone = 8 * 3600;
    constexpr int64_t kDay = 86400;
    // Counts whole days in UTC+8 and rounds down. Second 57600 (16:00 UTC) becomes 86400, the
    // start of day 1. For negative values plain division would round towards zero: -1 has to give
    // day -1, and (-1 - 86400 + 1) / 86400 does.
    const auto day = [](int64_t lSeconds) {
        const int64_t l = lSeconds + kZone;
        return l >= 0 ? l / kDay : (l - kDay + 1) / kDay;
    };
    // Compares dates, not elapsed time: a sign-in at 23:59 counts as yesterday one minute later.
    return day(lLast) < day(clock.GetNowTime());
}

void GameMainLogic::DrawSignin() {
    const auto button = m_GameMainUI ? m_GameMainUI->Get("ActBtn_Signin") : nullptr;
    if (!button) return;
    const std::string strName = IsSignin7Behind() ? "Main_Shop06" : "Main_Shop04";
    // The button's normal sprite is changed along with the shown one below, otherwise the button's
    // next change of state could bring the old art back.
    if (auto* face = button->GetComponent<platform::UIButton>()) face->normalSprite = strName;
    auto* sprite = button->GetComponent<platform::UISprite>();
    if (!sprite) return;
    sprite->spriteName = strName;
    // The two pictures may differ in size, so the sprite takes the size its atlas gives. Without
    // an atlas or an entry the old size stays.
    if (const platform::UISpriteData* data = sprite->atlas ? sprite->atlas->GetSprite(strName) : nullptr) {
        sprite->width = data->width;
        sprite->height = data->height;
    }
}

// Called by the countdown job and by RefreshActBtn; it does nothing while the screen or the gift
// button is hidden.
void GameMainLogic::UpdateLvGiftTime() {
    if (!m_GameMainUI || !IsShow() || !Active(m_GameMainUI->Get("ActBtn_LevelReward"))) return;
    const auto name = m_GameMainUI->Get("Label_LvGiftName");
    const std::string strTime = GameMainQueries::GetInstance().GetLevelRewardTime();
    // An empty time hides the label, so stale text is not left on show.
    SetActive(name, !strTime.empty());
    if (strTime.empty() || !name) return;
    if (auto* label = name->GetComponent<platform::UILabel>()) label->text = strTime;
}

void GameMainLogic::ShowLiLianScaleInfo() {
    const int32_t nQiFu = GameMainQueries::GetInstance().GetTaskCount(kResetTaskQiFuID);
    // Below 1 there is no running blessing to describe.
    if (nQiFu < 1) return;
    const CQiFuTable* prayers = CQiFuTable::Instance();
    const CQiFuPair* prayer = prayers ? prayers->GetQiFuPair(nQiFu) : nullptr;
    if (!prayer) return;
    // Turns the fraction into a whole percentage, with halves going to the even number: 0.125
    // gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
    const int32_t nPercent = RoundHalfEvenToInt32(prayer->m_fAddLiLian * 100.0f);
    const std::string strText =
        FormatComposite(Text(eEnumType_QiFuStatusInfo), {FormatArg(prayer->m_strName), FormatArg(nPercent)});
    MessageBoxLogic::Show(prayer->m_strName, strText, {}, eTypeConfirm);
}

void GameMainLogic::ChangeAlert() {
    // Hidden screens are skipped; SetVisible asks for a fresh badge check on the next show.
    if (!GameMain::MainRole() || !m_GameMainUI || !IsShow()) return;
    const auto home = Window<GameMainHomeLogic>();
    if (!home) return;
    const GameMainUI& ui = *m_GameMainUI;
    const auto draw = [&ui](const char* name, bool bShow) { UICommon::ShowAlert(ui.Get(name).get(), bShow); };
    draw("ActBtn_Rc", home->GetShowTiShi(eShowTiShiType_Recharge));
    // RefreshActBtn may have hidden this button, so its badge is drawn only while the button is
    // on.
    if (Active(ui.Get("ActBtn_FirstRc"))) draw("ActBtn_FirstRc", home->GetShowTiShi(eShowTiShiType_FirstCh));
    draw("ActBtn_Gift", home->GetShowTiShi(eShowTiShiType_Gift));
    draw("ActBtn_Signin", home->GetShowTiShi(eShowTiShiType_Sign));
    // Only the panel on show gets its badges drawn. Changing panels goes through SetVisible, which
    // asks for a new check, so the other panel catches up then.
    if (m_eCurShowType == eGameMainShow_Game) {
        if (m_mapBuildBtnObj)
            for (const auto& entry : *m_mapBuildBtnObj)
                if (const auto button = entry.Value.lock())
                    if (auto* ctrl = button->GetComponent<ButtonBuildCtrl>()) ctrl->UpdateTiShi();
    } else if (m_eCurShowType == eGameMainShow_JiangHu) {
        // Kind 7 is not recomputed by CheckAlertShow, so the live IsHaveActMap test is what lets
        // this badge follow the player's state.
        draw("Button_JiangHu", home->GetShowTiShi(eShowTiShiType_JiangHu) && LogicCommon::Instance().IsHaveActMap());
        draw("Button_LunJian", home->GetShowTiShi(eShowTiShiType_Arena));
        draw("Button_WuLiang", home->GetShowTiShi(eShowTiShiType_WuLiang));
        draw("Button_TongTian", home->GetShowTiShi(eShowTiShiType_TongTian));
        draw("Button_TianMing", home->GetShowTiShi(eShowTiShiType_TianMing));
    }
}

// ---- buttons ---------------------------------------------------------------------------

bool GameMainLogic::LevelTooLow(int32_t nLevel, int32_t eText) {
    // True means the caller has to stop. Without a role or main hero it refuses without a tip. The
    // needed level itself is enough: with nLevel 20 a level 20 hero passes and a level 19 one gets
    // the tip.
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetMainHero()) return true;
    if (role->GetMainHero()->GetLevel() >= nLevel) return false;
    Tip(FormatComposite(Text(eText), {FormatArg(nLevel)}));
    return true;
}

// Takes the open state and returns its opposite, showing the tip on refusal. Callers test the role
// before it in the same condition, so a null role is not read.
bool GameMainLogic::Locked(bool bOpen) {
    if (bOpen) return false;
    Tip(Text(eEnumType_NoOpenFunction));
    return true;
}

void GameMainLogic::ChangeTo(eAllUIs target) {
    // Does nothing while the manager has no window definitions; the caller's later steps still
    // run.
    if (Hub().m_pAllUIDefines) Hub().m_pAllUIDefines->ChangeTo(eAllUIs::eUI_GameMain, target);
}

// The bar keeps its current tab while hidden, and SetVisible(true) on this screen brings it back.
void GameMainLogic::HideHomeBar() { Hub().SetUIVisable(eAllUIs::eUI_GameMainHome, false); }

void GameMainLogic::Button_SystemSettingOnButtonClick(platform::GameObject&) {
    Hub().SetUIVisable(eAllUIs::eUI_SystemSetting, true);
}

void GameMainLogic::ActBtn_RcOnButtonClick(platform::GameObject&) {
    ChangeTo(eAllUIs::eUI_VPRc);
    HideHomeBar();
}

void GameMainLogic::ActBtn_FirstRcOnButtonClick(platform::GameObject&) {
    // Turns the badge off and moves later checks to the quest count rule. The tab bar is left up
    // here.
    if (const auto home = Window<GameMainHomeLogic>()) home->SetShowFirstCh(true);
    ChangeTo(eAllUIs::eUI_FirstCh);
}

void GameMainLogic::ActBtn_GiftOnButtonClick(platform::GameObject&) {
    // Turns the badge off and stops later checks from raising it.
    if (const auto home = Window<GameMainHomeLogic>()) home->SetShowGift(true);
    ChangeTo(eAllUIs::eUI_Gift);
    HideHomeBar();
}

// Shown through the manager without ChangeTo, and the tab bar stays.
void GameMainLogic::ActBtn_SigninOnButtonClick(platform::GameObject&) { Hub().SetUIVisable(eAllUIs::eUI_Signin, true); }

void GameMainLogic::ActBtn_LevelRewardOnButtonClick(platform::GameObject&) {
    GameMainQueries::GetInstance().ShowLevelReward();
}

void GameMainLogic::Button_V1OnButtonClick(platform::GameObject&) { GameMainQueries::GetInstance().ShowCard(1); }
void GameMainLogic::Button_V2OnButtonClick(platform::GameObject&) { GameMainQueries::GetInstance().ShowCard(2); }

void GameMainLogic::Button_CreateGiftOnButtonClick(platform::GameObject&) {
    // Neither window is in the window table, so there is nothing to show.
    Hub().SetUIVisable(eAllUIs::eUI_CreateGift, true);
}
void GameMainLogic::Button_SideBarRewardOnButtonClick(platform::GameObject&) {
    Hub().SetUIVisable(eAllUIs::eUI_SideBarReward, true);
}

void GameMainLogic::Button_LunJianOnButtonClick(platform::GameObject&) {
    CMainRole* role = GameMain::MainRole();
    // The lock is tested before the level, so a closed feature gives its own tip and not the level
    // tip as well.
    if (!role || Locked(role->IsOpenArena())) return;
    if (LevelTooLow(CommonXML::Instance().m_nOpenArenaLv, eEnumType_OpenExpLevelInfo)) return;
    ChangeTo(eAllUIs::eUI_Arena);
    HideHomeBar();
}

void GameMainLogic::Button_TongTianOnButtonClick(platform::GameObject&) {
    // The badge goes with the first press, whether or not the tower opens.
    if (const auto home = Window<GameMainHomeLogic>()) home->SetShowTiShi(eShowTiShiType_TongTian, false);
    CMainRole* role = GameMain::MainRole();
    if (!role || Locked(role->IsOpenPaTa())) return;
    if (LevelTooLow(CommonXML::Instance().m_nOpenPaTaLv, eEnumType_OpenExpLevelInfo)) return;
    ChangeTo(eAllUIs::eUI_PaTa);
    HideHomeBar();
}

// No lock or level test here, and the tab bar stays up.
void GameMainLogic::Button_JiangHuOnButtonClick(platform::GameObject&) { ChangeTo(eAllUIs::eUI_WorldPeachMap); }

void GameMainLogic::Button_WuLiangOnButtonClick(platform::GameObject&) {
    ChangeTo(eAllUIs::eUI_MapLevel);
    HideHomeBar();
}

void GameMainLogic::Button_TianMingOnButtonClick(platform::GameObject&) {
    CMainRole* role = GameMain::MainRole();
    if (!role || Locked(role->IsOpenFate())) return;
    // Button_FateHouse's handler uses the same lock and the same level setting, so a change to
    // either moves both entrances.
    if (LevelTooLow(CommonXML::Instance().m_nHeroFateOpenLv, eEnumType_OpenExpLevelInfo)) return;
    ChangeTo(eAllUIs::eUI_FateCopy);
    HideHomeBar();
}

void GameMainLogic::Button_LiLianScaleOnButtonClick(platform::GameObject&) { ShowLiLianScaleInfo(); }

void GameMainLogic::Button_LianWuExOnButtonClick(platform::GameObject& obj) {
    // Forwarded so that both entrances share one level test.
    CenterButton_LianWuChangOnButtonClick(obj);
}

void GameMainLogic::CenterButton_LianWuChangOnButtonClick(platform::GameObject&) {
    // LevelTooLow also refuses when there is no role, so no separate test is needed.
    if (LevelTooLow(CommonXML::Instance().m_nOpenLianWuLv, eEnumType_NoLvOpenLianWu)) return;
    ChangeTo(eAllUIs::eUI_Gym);
    HideHomeBar();
}

void GameMainLogic::CenterButton_ShuFangOnButtonClick(platform::GameObject&) {
    ChangeTo(eAllUIs::eUI_Achievement);
    HideHomeBar();
}

void GameMainLogic::CenterButton_WineHouseOnButtonClick(platform::GameObject&) {
    if (LevelTooLow(CommonXML::Instance().m_nOpenWineHouseLv, eEnumType_NoLvOpenWineHouse)) return;
    // Marked after the level test, so a refused press keeps the badge.
    if (const auto home = Window<GameMainHomeLogic>()) home->SetShowWineHouse(true);
    ChangeTo(eAllUIs::eUI_WineHouseScene);
    HideHomeBar();
}

void GameMainLogic::CenterButton_XuanShangOnButtonClick(platform::GameObject&) {
    if (GameMainQueries::GetInstance().GetTaskCount(kResetTaskRewardID) >= kMaxBountiesADay) {
        Tip(Text(eEnumType_RewardTaskMax));
        return;
    }
    Hub().SetUIVisable(eAllUIs::eUI_TaskReward, true);
}

void GameMainLogic::CenterButton_DuanZaoOnButtonClick(platform::GameObject&) {
    // This screen hides itself here instead of going through ChangeTo. If ShowForgeMake reports
    // false, the equipment window is opened directly through the manager.
    SetVisible(false);
    HideHomeBar();
    // The equipment window opens on its make page.
    if (!GameMainQueries::GetInstance().ShowForgeMake()) Hub().SetUIVisable(eAllUIs::eUI_Equip, true);
}

void GameMainLogic::CenterButton_MarketOnButtonClick(platform::GameObject&) {
    // Clears the badge as the market opens; the later check may raise it again. This screen and
    // the tab bar are left up beneath.
    if (const auto home = Window<GameMainHomeLogic>()) home->SetShowMarket(true);
    Hub().SetUIVisable(eAllUIs::eUI_Market, true);
}

void GameMainLogic::CenterButton_LianGongFangOnButtonClick(platform::GameObject&) {
    CMainRole* role = GameMain::MainRole();
    // The lock comes before the level, as with the arena. The window is then opened on page 1, or
    // directly through the manager when that call reports false.
    if (!role || Locked(role->IsOpenBowl())) return;
    if (LevelTooLow(CommonXML::Instance().m_nJuBaoPenOpenLv, eEnumType_NoLvOpenJuBaoPen)) return;
    // The skill page (1).
    if (!GameMainQueries::GetInstance().ShowLevelUpSkillQuality(1))
        Hub().SetUIVisable(eAllUIs::eUI_LevelUpSkillQuality, true);
}

void GameMainLogic::CenterButton_QiFuOnButtonClick(platform::GameObject&) {
    CMainRole* role = GameMain::MainRole();
    // The refusal is left wholly to IsCanOpenQiFu; no tip is shown from here.
    if (!role || !role->IsCanOpenQiFu(true)) return;
    Hub().SetUIVisable(eAllUIs::eUI_QiFu, true);
}

void GameMainLogic::CenterButton_CangKuOnButtonClick(platform::GameObject&) {
    // The mode set below stays until ShowTab clears it, which it does whenever the store tab is
    // opened.
    ChangeTo(eAllUIs::eUI_CangKu);
    // The bag's toggle beside the warehouse opens the bag in its warehouse mode.
    GameMainQueries::GetInstance().SetStoreFromCangKu(true);
    HideHomeBar();
}

void GameMainLogic::CenterButton_FateHouseOnButtonClick(platform::GameObject&) {
    CMainRole* role = GameMain::MainRole();
    // Without a role the press ends here without a tip; with one, Locked explains the refusal.
    if (!role || Locked(role->IsOpenFate())) return;
    if (LevelTooLow(CommonXML::Instance().m_nHeroFateOpenLv, eEnumType_NoLvOpenJuBaoPen)) return;
    ChangeTo(eAllUIs::eUI_FateHouse);
    HideHomeBar();
}

}  // namespace tolvane
