/*
 * Draws the player's currencies on the money bar and turns clicks on its buttons into opening the
 * recharge or shop window. InitLogic builds the widget view, registers the button handlers and
 * binds Refresh to the refresh pass; showing the bar also calls Refresh at once. Refresh reads the
 * amounts from the main role and writes them to the labels, so the bar caches no amounts.
 */
#include "ui/CommonMoneyLogic.h"

#include "character/LogicCommon.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/UIUpdate.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

const char* const kWindow = "CommonMoney";

// Accepts a null object or one without a label and then does nothing, so callers pass looked-up
// widgets unchecked.
void SetText(const std::shared_ptr<platform::GameObject>& obj, const std::string& strText) {
    if (!obj) return;
    if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strText;
}

// A window whose logic is not found counts as not shown.
bool WindowShown(eAllUIs id) {
    const auto logic = GameLogicManager::GetInstance().FindLogicModule(id);
    return logic && logic->IsShow();
}

}  // namespace

// Each widget is found once by its tag and kept as a weak handle, so the getters return null after
// the object is gone.
CommonMoneyUI::CommonMoneyUI(platform::GameObject& root)
    : m_CommonMoney(UIView::FindTagged(root, kWindow, "CommonMoney")),
      m_TP(UIView::FindTagged(root, kWindow, "TP")),
      m_Button_Diamond(UIView::FindTagged(root, kWindow, "Button_Diamond")),
      m_Label_Diamond(UIView::FindTagged(root, kWindow, "Label_Diamond")),
      m_Button_Gold(UIView::FindTagged(root, kWindow, "Button_Gold")),
      m_Label_Gold(UIView::FindTagged(root, kWindow, "Label_Gold")),
      m_Button_TP(UIView::FindTagged(root, kWindow, "Button_TP")),
      m_Label_TP(UIView::FindTagged(root, kWindow, "Label_TP")),
      m_SecretMoney(UIView::FindTagged(root, kWindow, "SecretMoney")),
      m_Label_Secret(UIView::FindTagged(root, kWindow, "Label_Secret")),
      m_Gold(UIView::FindTagged(root, kWindow, "Gold")),
      m_Diamond(UIView::FindTagged(root, kWindow, "Diamond")) {}

// The names must match the tags looked up in the constructor. Apart from CommonMoney itself, each
// tag used there has a row here.
UIWindowLayout CommonMoneyUI::Layout() {
    return {kWindow,
            {
                {"Gold", UIWidgetKind::Object, "", ""},
                {"Button_Gold", UIWidgetKind::Button, "Gold", ""},
                {"Label_Gold", UIWidgetKind::Label, "Gold", ""},
                {"Diamond", UIWidgetKind::Object, "", ""},
                {"Button_Diamond", UIWidgetKind::Button, "Diamond", ""},
                {"Label_Diamond", UIWidgetKind::Label, "Diamond", ""},
                {"TP", UIWidgetKind::Object, "", ""},
                {"Button_TP", UIWidgetKind::Button, "TP", ""},
                {"Label_TP", UIWidgetKind::Label, "TP", ""},
                {"SecretMoney", UIWidgetKind::Object, "", ""},
                {"Label_Secret", UIWidgetKind::Label, "SecretMoney", ""},
            }};
}

void CommonMoneyLogic::InitLogic(const std::string& rootName) {
    // The base set-up comes first because InitData builds the view from m_RootObj.
    Logic::InitLogic(rootName);
    InitData();
    // The bar redraws in every refresh pass while it is open.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, eAllUIs::eUI_CommonMoney, [](Logic& logic) {
        // The callback receives a plain Logic, so the cast is needed to reach Refresh; a logic of
        // another type is ignored.
        if (auto* bar = dynamic_cast<CommonMoneyLogic*>(&logic)) bar->Refresh();
    });
}

void CommonMoneyLogic::InitData() {
    if (!m_RootObj) return;
    m_CommonMoneyUI = std::make_unique<CommonMoneyUI>(*m_RootObj);
    using Handler = void (CommonMoneyLogic::*)(platform::GameObject&);
    // Pairs each button with its member handler, so one loop registers them all and a missing
    // button is simply passed over.
    const std::pair<std::shared_ptr<platform::GameObject>, Handler> buttons[] = {
        {m_CommonMoneyUI->GetButton_GoldObject(), &CommonMoneyLogic::Button_GoldOnButtonClick},
        {m_CommonMoneyUI->GetButton_DiamondObject(), &CommonMoneyLogic::Button_DiamondOnButtonClick},
        {m_CommonMoneyUI->GetButton_TPObject(), &CommonMoneyLogic::Button_TPOnButtonClick},
    };
    for (const auto& [obj, handler] : buttons) {
        if (!obj) continue;
        // A plain copy is taken because C++17 does not let a lambda capture a structured binding.
        // It is then captured by value, as the array ends with this method.
        const Handler bound = handler;
        // The lambda keeps a bare this pointer, so it may only run while this logic exists.
        RegisterButton(
            *obj, [this, bound](platform::GameObject& clicked) { (this->*bound)(clicked); }, *this);
    }
}

void CommonMoneyLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // Redraws straight away so that the bar does not show old amounts until the next refresh pass;
    // hiding needs no redraw.
    if (bShow) Refresh();
}

void CommonMoneyLogic::Refresh() {
    const CMainRole* role = GameMain::MainRole();
    // The refresh pass can run with no main role or before the view is built; the labels then keep
    // their text.
    if (!role || !m_CommonMoneyUI) return;
    UpdateMoney(role->GetMoney(true), role->GetSliver(true));
    SetText(m_CommonMoneyUI->GetLabel_TPObject(), IntToString(role->GetTP(false)));
    SetText(m_CommonMoneyUI->GetLabel_SecretObject(), IntToString(role->GetSecretMoney(true)));
    // Only hidden here: a bar that saw recharge closed keeps the button
    // hidden for the run.
    if (!LogicCommon::IsOpenRc())
        if (const auto diamond = m_CommonMoneyUI->GetButton_DiamondObject()) diamond->SetActive(false);
}

// The names differ from the widgets: nMoney goes to the gold label and nSliver to the diamond
// label.
void CommonMoneyLogic::UpdateMoney(int32_t nMoney, int32_t nSliver) {
    if (!m_CommonMoneyUI) return;
    SetText(m_CommonMoneyUI->GetLabel_GoldObject(), LogicCommon::GetAbbrNumber(nMoney));
    SetText(m_CommonMoneyUI->GetLabel_DiamondObject(), LogicCommon::GetAbbrNumber(nSliver));
}

bool CommonMoneyLogic::IsShowLeft() const { return WindowShown(eAllUIs::eUI_Shop) || WindowShown(eAllUIs::eUI_VPRc); }

void CommonMoneyLogic::OpenRecharge() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Both conditions are tested before anything changes, so a refused click leaves the current
    // screens as they are.
    if (!LogicCommon::IsOpenRc() || !hub.m_pAllUIDefines) return;
    hub.m_pAllUIDefines->ChangeTo(eAllUIs::eUI_GameMain, eAllUIs::eUI_VPRc);
    // The home screen is hidden as a separate step after the change from the main window to the
    // recharge window.
    hub.SetUIVisable(eAllUIs::eUI_GameMainHome, false);
}

void CommonMoneyLogic::Button_GoldOnButtonClick(platform::GameObject&) { OpenRecharge(); }

void CommonMoneyLogic::Button_DiamondOnButtonClick(platform::GameObject&) {
    // A true result from CheckYoung ends the click before the recharge state is even asked.
    if (GameMainQueries::GetInstance().CheckYoung()) return;
    OpenRecharge();
}

void CommonMoneyLogic::Button_TPOnButtonClick(platform::GameObject&) {
    if (GameMainQueries::GetInstance().CheckYoung()) return;
    if (!LogicCommon::IsOpenRc()) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Shows the shop directly, without the window change OpenRecharge makes; nothing happens if
    // the shop's logic is not found.
    if (const auto shop = hub.FindLogicModule(eAllUIs::eUI_Shop)) shop->SetVisible(true);
}

}  // namespace tolvane
