/*
 * Drives the exchange window: it sends typed gift codes, hands an id and key to the login, and
 * shows server answers as message boxes. Refusals and activity code answers go straight to Box,
 * while accepted cards join a queue. There AddWaitInfo appends, ShowWaitInfo moves the front
 * notice into m_pNextShow and closes the gate m_bCanShow, and UpdateUI opens the box, whose
 * confirmation calls ShowWaitInfo for the next one. InitLogic has to build m_ExchangeUI first;
 * without it the panel and field code returns early, though the queue still runs.
 */
#include "features/shops/ExchangeLogic.h"

#include <utility>

#include "account/LoginNet.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "features/shops/ShopTexts.h"
#include "frame/GameMain.h"
#include "messages/GiftMessages.h"
#include "messages/PaymentRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIMessageManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The texts of the card code answers, by string id.
constexpr int32_t kCardAccepted = 108;
constexpr int32_t kCardError = 110;
constexpr int32_t kCardUsed = 112;

bool InGame() { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }

platform::UIInput* Input(platform::GameObject* obj) { return obj ? obj->GetComponent<platform::UIInput>() : nullptr; }

std::string InputText(platform::GameObject* obj) {
    const platform::UIInput* input = Input(obj);
    return input ? input->value : std::string();
}

void SetInput(platform::GameObject* obj, const std::string& strText) {
    if (platform::UIInput* input = Input(obj)) {
        input->value = strText;
        input->caret = 0;
    }
}

// The text of a refused card code; 0 for a value without one.
int32_t CardErrorText(Msg_S_C_AckUsePropsCard::EPCARD eType) {
    using E = Msg_S_C_AckUsePropsCard::EPCARD;
    // A 0 makes OnMsgAckCDCodeError skip its box, so a refusal value stays silent until it gets a
    // case here.
    switch (eType) {
        case E::EPCARDTYPE_AccoutError: return 109;
        case E::EPCARDTYPE_PCardError: return 110;
        case E::EPCARDTYPE_PCardCanNotUse: return 111;
        case E::EPCARDTYPE_PCardHaveUsed: return 112;
        case E::EPCARDTYPE_PCardIDError: return 113;
        case E::EPCARDTYPE_PCardGameIDError: return 114;
        case E::EPCARDTYPE_PCardAccoutHaveUsedCardID: return 115;
        case E::EPCARDTYPE_PCardSystemError: return 116;
        default: return 0;
    }
}

// The text of an activity code's refusal.
int32_t ActiveRewardErrorText(int32_t nResult) {
    // Unlike the card texts there is no silent value: results 1 and 2 share text 110, 5 gives 112,
    // and any unlisted result gets the text of the default case.
    switch (nResult) {
        case 1:
        case 2: return kCardError;
        case 3: return eEnumType_NoExChangeStartTime;
        case 4: return eEnumType_ExChangeEndTime;
        case 5: return kCardUsed;
        default: return eEnumType_DataError_ReLogin;
    }
}

}  // namespace

ExchangeLogic::~ExchangeLogic() = default;

// The window is looked up for each message, so no handler holds a pointer to it. With no window a
// card refusal still answers true, whereas the other two handlers answer false.
void ExchangeLogic::InstallMsgHandlers() {
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    router.InstallHandler("ExchangeLogic.OnMsgAckCDCode", [](MsgBase& msg) {
        ExchangeLogic* window = Window<ExchangeLogic>();
        return window && window->OnMsgAckCDCode(&msg);
    });
    router.InstallHandler("ExchangeLogic.OnMsgAckCDCodeError", [](MsgBase& msg) {
        ExchangeLogic* window = Window<ExchangeLogic>();
        return !window || window->OnMsgAckCDCodeError(&msg);
    });
    router.InstallHandler("ExchangeLogic.OnMsgAckActiveRewardInfo", [](MsgBase& msg) {
        ExchangeLogic* window = Window<ExchangeLogic>();
        return window && window->OnMsgAckActiveRewardInfo(&msg);
    });
}

void ExchangeLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void ExchangeLogic::InitData() {
    if (!m_RootObj) return;
    m_ExchangeUI = std::make_unique<ExchangeUI>(*m_RootObj);
    ExchangeUI& ui = *m_ExchangeUI;
    ShopTexts::WireButton(
        ui.GetButton_CloseObject(), *this, [this] { Button_CloseOnButtonClick(); }, true);
    ShopTexts::WireButton(
        ui.GetButton_OKObject(), *this, [this] { Button_OKOnButtonClick(); }, false);
    ShopTexts::WireButton(
        ui.GetButton_DownLoadObject(), *this, [this] { Button_DownLoadOnButtonClick(); }, false);
    if (platform::GameObject* look = ui.GetCheckBox_LookPassObject()) {
        Logic::RegisterEventClick(*look);
        UIMessageManager::GetInstance().AddPressNotify(
            *look, [this](platform::GameObject& o, bool bDown) { OnBtnPress(o, bDown); });
        if (auto* toggle = look->GetComponent<platform::UIToggle>())
            toggle->onChange.emplace_back([this](bool bOn) { CheckBox_LookPassOnCheckBoxChecked(bOn); });
    }
    ShowCtrl(false);
    ClearLookPass();
}

void ExchangeLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // The base call above comes first, so hiding works even without widgets. The gift code field
    // is not emptied here; Button_CloseOnButtonClick does that.
    if (bShow || !m_ExchangeUI) return;
    // The other account's key goes to the login and no further: a hidden
    // window keeps neither it nor the id, and opens masked.
    SetInput(m_ExchangeUI->GetLabel_InputIDObject(), "");
    SetInput(m_ExchangeUI->GetLabel_InputKeyObject(), "");
    ClearLookPass();
}

void ExchangeLogic::ShowCDKey() {
    if (!IsShow()) SetVisible(true);
    ShowCtrl(false);
}

void ExchangeLogic::ShowDownLoadMessage() {
    if (!IsShow()) SetVisible(true);
    ShowCtrl(true);
}

void ExchangeLogic::ShowCtrl(bool bDownload) {
    if (!m_ExchangeUI) return;
    ShopTexts::SetActive(m_ExchangeUI->GetObj_cdkeyObject(), !bDownload);
    ShopTexts::SetActive(m_ExchangeUI->GetObj_downloadObject(), bDownload);
}

void ExchangeLogic::ClearLookPass() {
    if (!m_ExchangeUI) return;
    // The toggle is set with its second argument false and the mask is then applied by a direct
    // call, so the masking does not hang on the toggle's change callback, nor on a toggle being
    // there.
    if (platform::GameObject* look = m_ExchangeUI->GetCheckBox_LookPassObject())
        if (auto* toggle = look->GetComponent<platform::UIToggle>()) toggle->Set(false, false);
    ApplyLookPass(false);
}

void ExchangeLogic::CheckBox_LookPassOnCheckBoxChecked(bool bOn) { ApplyLookPass(bOn); }

void ExchangeLogic::ApplyLookPass(bool bOn) {
    if (!m_ExchangeUI) return;
    if (platform::GameObject* look = m_ExchangeUI->GetCheckBox_LookPassObject())
        if (const auto* button = look->GetComponent<platform::UIButton>())
            if (const auto tint = button->tweenTarget.lock()) tint->SetActive(!bOn);
    if (platform::UIInput* key = Input(m_ExchangeUI->GetLabel_InputKeyObject())) {
        // The mode is set before DisplayText is read, so the text written to the label follows the
        // new mode.
        key->isPassword = !bOn;
        if (platform::UILabel* label = key->label.Get()) label->text = key->DisplayText();
    }
}

void ExchangeLogic::Button_OKOnButtonClick() {
    if (!m_ExchangeUI) return;
    const std::string strCode = InputText(m_ExchangeUI->GetLabel_InputExchangeObject());
    const CMainRole* role = GameMain::MainRole();
    // The code is sent as typed; an empty one or one holding '%' is not.
    std::unique_ptr<MsgJason> msg = MakeExchangeCodeRequest(strCode, role ? role->OnlyID() : 0);
    // A rejected code leaves the window open with the typed text in place; hiding follows only
    // after the request is queued.
    if (!msg) return;
    MsgMgr::InsertMsg(std::shared_ptr<MsgBase>(std::move(msg)), 0, true);
    SetVisible(false);
}

void ExchangeLogic::Button_DownLoadOnButtonClick() {
    if (!m_ExchangeUI) return;
    // Both strings are copies, which matters because SetVisible(false) empties the fields. If
    // either is empty, nothing goes to the login and the window stays open.
    const std::string strID = InputText(m_ExchangeUI->GetLabel_InputIDObject());
    const std::string strKey = InputText(m_ExchangeUI->GetLabel_InputKeyObject());
    if (strID.empty() || strKey.empty()) return;
    LoginNet::GetInstance().InputCall(strID, strKey);
    SetVisible(false);
}

void ExchangeLogic::Button_CloseOnButtonClick() {
    ShowCtrl(false);
    if (m_ExchangeUI) {
        SetInput(m_ExchangeUI->GetLabel_InputExchangeObject(), "");
        SetInput(m_ExchangeUI->GetLabel_InputIDObject(), "");
        SetInput(m_ExchangeUI->GetLabel_InputKeyObject(), "");
    }
    ClearLookPass();
    SetVisible(false);
}

// These boxes carry an empty callback, so they neither wait for the notice queue nor move it on.
void ExchangeLogic::Box(const std::string& strTitle, const std::string& strText) {
    if (strText.empty()) return;
    MessageBoxLogic::Show(strTitle, strText, {}, eTypeConfirm, false, false, true, true);
}

bool ExchangeLogic::OnMsgAckCDCode(MsgBase* msg) {
    if (!msg || !GameMain::MainRole()) return false;
    // The accepted text serves as both title and info, and the message's own content is not read.
    // Outside the game the notice stays queued, and m_bNeedShowCard lets UpdateUI start it once
    // the game state is reached.
    const std::string& strText = ShopTexts::Text(kCardAccepted);
    AddWaitInfo(strText, strText, "", true);
    if (InGame()) ShowWaitInfo(false);
    else m_bNeedShowCard = true;
    return true;
}

bool ExchangeLogic::OnMsgAckCDCodeError(MsgBase* msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_AckUsePropsCard*>(msg))
        if (const int32_t nText = CardErrorText(ack->ePCardType))
            Box(ShopTexts::Text(eEnumType_WarmAlarm), ShopTexts::Text(nText));
    return true;
}

bool ExchangeLogic::OnMsgAckActiveRewardInfo(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_ActiveRewardInfo*>(msg);
    if (!ack || !GameMain::MainRole()) return false;
    if (ack->nResult == 0) {
        // The server's text is an argument of the format, never a format.
        Box(ShopTexts::Text(kCardAccepted),
            FormatComposite(ShopTexts::Text(eEnumType_ExperirnceRewardInfo), {ack->szText}));
        return true;
    }
    Box(ShopTexts::Text(eEnumType_WarmAlarm), ShopTexts::Text(ActiveRewardErrorText(ack->nResult)));
    return true;
}

void ExchangeLogic::AddWaitInfo(const std::string& strTitle, const std::string& strInfo, const std::string& strPrice,
                                bool bCard) {
    // The counter goes up before it is used, so the first card with info X and no price reads
    // "Card 1:X", with colour codes around the 1. A price, if given, stands between number and
    // info. Other notices keep strInfo unchanged and ignore strPrice.
    CWaitShow show{strTitle, strInfo};
    if (bCard) {
        ++m_nCardNumber;
        show.m_strShow = strPrice.empty() ? FormatComposite("Card [ff0000]{0}[-]:{1}", {m_nCardNumber, strInfo})
                                          : FormatComposite("Card [ff0000]{0}[-]:价值 [00ff00]{1}[-],{2}",
                                                            {m_nCardNumber, strPrice, strInfo});
    }
    m_lstWaitShow.push_back(std::move(show));
}

// m_bCanShow is false from the moment a notice is taken until a confirmation finds the queue
// empty. With A and B queued, a call with false takes A, a second call with false is ignored, the
// yes from A's box takes B, and the yes from B's box reopens the gate.
void ExchangeLogic::ShowWaitInfo(bool bPressYes) {
    if (!bPressYes && !m_bCanShow) return;
    m_bCanShow = true;
    if (m_lstWaitShow.empty()) return;
    m_bCanShow = false;
    m_pNextShow = std::move(m_lstWaitShow.front());
    m_lstWaitShow.pop_front();
}

void ExchangeLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (m_pNextShow) {
        // The message box takes no box while a no-click box is up, and never
        // calls back for a box without text: such a notice would stall the
        // queue for good. It waits while the no-click box stands, and one
        // without text is dropped so the queue goes on.
        if (m_pNextShow->m_strShow.empty()) {
            DebugCustom::LogWarning("ExchangeLogic: dropped a notice without text: " + m_pNextShow->m_strTitle);
            m_pNextShow.reset();
            // The gate is still closed from taking the dropped notice, so only a true argument
            // gets past it to the next one.
            ShowWaitInfo(true);
            return;
        }
        if (const MessageBoxLogic* box = Window<MessageBoxLogic>(); box && box->IsNoClick()) return;
        // The slot is emptied before the box opens, so a notice that the callback puts there is
        // not wiped by a later reset.
        CWaitShow show = std::move(*m_pNextShow);
        m_pNextShow.reset();
        MessageBoxLogic::Show(
            show.m_strTitle, show.m_strShow,
            [](bool bYes) {
                // The window is looked up again when the answer comes instead of being captured,
                // so the callback does not depend on a stored pointer.
                if (ExchangeLogic* window = Window<ExchangeLogic>()) window->ShowWaitInfo(bYes);
            },
            eTypeConfirm, false, false, true, true);
        return;
    }
    // One flag covers any number of cards accepted before the game state: this call takes the
    // front notice and each confirmation pulls the next.
    if (m_bNeedShowCard && InGame()) {
        m_bNeedShowCard = false;
        ShowWaitInfo(false);
    }
}

}  // namespace tolvane
