/*
 * Runs the queue of modal boxes. Show logs a request and hands it to the window, where QueueBox
 * stores it and ShowBox puts it on screen if nothing is open. A click reaches OnBtnClick, which
 * hides the box, calls back with the answer and lets CheckShowInfo drop the answered entry and
 * show the next. A queued box keeps its entry in m_lstShowInfo while it is on screen, and
 * m_nShownEntry links the two. The request log is separate from that queue and shared by the whole
 * process.
 */
#include "ui/MessageBoxLogic.h"

#include <algorithm>

#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "ui/UIView.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "MessageBox";
constexpr size_t kLogSize = 64;

// The log is a function-local static, so it is built on first use and is there for a request made
// before the window exists.
std::vector<MessageBoxLogic::Box>& RequestLog() {
    static std::vector<MessageBoxLogic::Box> log;
    return log;
}

// The constant exists for its initialiser, which registers the clearing of the log at start-up.
const bool kResetMessageBoxLogic = platform::RegisterProcessReset([] { RequestLog().clear(); });

using widget::SetActive;

}  // namespace

MessageBoxParts::MessageBoxParts(platform::GameObject& root, const char* window)
    : m_Label_Title(UIView::FindTagged(root, window, "Label_Title")),
      m_Label_MessageInfo(UIView::FindTagged(root, window, "Label_MessageInfo")),
      m_Button_Confirm(UIView::FindTagged(root, window, "Button_Confirm")),
      m_Button_Cancle(UIView::FindTagged(root, window, "Button_Cancle")),
      m_Button_Yes(UIView::FindTagged(root, window, "Button_Yes")),
      m_Button_No(UIView::FindTagged(root, window, "Button_No")),
      m_Button_Accept(UIView::FindTagged(root, window, "Button_Accept")),
      m_Button_Reject(UIView::FindTagged(root, window, "Button_Reject")) {}

bool MessageBoxParts::ShowLayoutButtons(eShowYesOrNoType eType) const {
    if (eType < eTypeConfirm || eType > eTypeAcceptReject) return false;
    SetActive(GetButton_ConfirmObject(), eType == eTypeConfirm);
    SetActive(GetButton_CancleObject(), eType == eTypeCancel);
    SetActive(GetButton_YesObject(), eType == eTypeYesNo);
    SetActive(GetButton_NoObject(), eType == eTypeYesNo);
    SetActive(GetButton_AcceptObject(), eType == eTypeAcceptReject);
    SetActive(GetButton_RejectObject(), eType == eTypeAcceptReject);
    return true;
}

MessageBoxUI::MessageBoxUI(platform::GameObject& root)
    : MessageBoxParts(root, kWindow), m_MessageBox(UIView::FindTagged(root, kWindow, "MessageBox")) {}

UIWindowLayout MessageBoxUI::Layout() {
    return {kWindow,
            {
                {"Label_Title", UIWidgetKind::Label, "", ""},
                {"Label_MessageInfo", UIWidgetKind::Label, "", ""},
                {"Button_Confirm", UIWidgetKind::Button, "", "btn_confirm"},
                {"Button_Cancle", UIWidgetKind::Button, "", "btn_cancel"},
                {"Button_Yes", UIWidgetKind::Button, "", "btn_yes"},
                {"Button_No", UIWidgetKind::Button, "", "btn_no"},
                {"Button_Accept", UIWidgetKind::Button, "", "btn_accept"},
                {"Button_Reject", UIWidgetKind::Button, "", "btn_reject"},
            }};
}

void MessageBoxLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void MessageBoxLogic::InitData() {
    if (!m_RootObj) return;
    m_MessageBoxUI = std::make_unique<MessageBoxUI>(*m_RootObj);
    const MessageBoxUI& ui = *m_MessageBoxUI;
    BindAnswerButtons(ui, *this);
    // The template's colour is read here, before ShowBox can turn the label white, and serves
    // later boxes shown with bDefColor.
    if (const auto* label = widget::Get<platform::UILabel>(ui.GetLabel_MessageInfoObject())) m_defColor = label->color;
}

void MessageBoxLogic::Show(const std::string& strTitleInfo, const std::string& strInfo,
                           MessageBoxBtnClickCallBack callback, eShowYesOrNoType eType, bool bNoClick,
                           bool bDisableNeedCall, bool bAdd, bool bDefColor) {
    MessageBoxLogic* window = Window<MessageBoxLogic>();
    // The box on screen ends play: nothing may cover or follow it.
    if (window && window->m_bNoClick) return;
    std::vector<Box>& log = RequestLog();
    if (log.size() == kLogSize) log.erase(log.begin());
    // The callback is copied into the log first and moved to the window afterwards. A request
    // refused above is not logged.
    log.push_back({strTitleInfo, strInfo, eType, callback, bNoClick});
    if (window)
        window->QueueBox(strTitleInfo, strInfo, std::move(callback), eType, bNoClick, bDisableNeedCall, bAdd,
                         bDefColor);
}

void MessageBoxLogic::QueueBox(const std::string& strTitleInfo, const std::string& strInfo,
                               MessageBoxBtnClickCallBack callback, eShowYesOrNoType eType, bool bNoClick,
                               bool bDisableNeedCall, bool bAdd, bool bDefColor) {
    CMessShowInfo info{strTitleInfo, strInfo, std::move(callback), eType, bNoClick, bDisableNeedCall, 0};
    if (bAdd) {
        // An empty message gets no entry, so with bAdd it appears only when no box is open. Entry
        // numbers start at 1, leaving 0 to mean not queued.
        if (!strInfo.empty()) {
            info.nEntry = ++m_nNextEntry;
            m_lstShowInfo.push_back(info);
        }
        if (IsShow()) return;
    }
    ShowBox(info, bDefColor);
}

void MessageBoxLogic::ShowBox(const CMessShowInfo& info, bool bDefColor) {
    if (!m_MessageBoxUI) return;
    m_bNoClick = info.bNoClick;
    m_bDisableNeedCall = info.bDisableNeedCall;
    const MessageBoxUI& ui = *m_MessageBoxUI;
    widget::SetLabel(ui.GetLabel_TitleObject(), info.strTitleInfo);
    if (auto* message = widget::Get<platform::UILabel>(ui.GetLabel_MessageInfoObject())) {
        message->text = info.strInfo;
        message->color = bDefColor ? m_defColor : platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    ui.ShowLayoutButtons(info.eType);
    m_MessageBoxOnClickCallBackInvoker = info.callback;
    // If a box without bAdd covers queued box 1, this becomes 0 while entry 1 stays in the queue;
    // closing the cover then removes nothing, and box 1 comes back.
    m_nShownEntry = info.nEntry;
    SetVisible(true);
}

void MessageBoxLogic::OnBtnClick(bool bAnswer) {
    // The callback is taken out before anything else runs, since a box opened from it installs its
    // own in the same member. Clearing the member also makes a second click find nothing to call.
    MessageBoxBtnClickCallBack callback = std::move(m_MessageBoxOnClickCallBackInvoker);
    m_MessageBoxOnClickCallBackInvoker = nullptr;
    if (m_bNoClick) {
        // The box stays; only a box that asked for it still answers, once.
        if (m_bDisableNeedCall && callback) callback(bAnswer);
        return;
    }
    const uint64_t nClosed = m_nShownEntry;
    m_nShownEntry = 0;
    // Without this, SetVisible would refuse the hide while the main role is dead.
    m_bIsCanCloseUI = true;
    SetVisible(false);
    // The box is hidden before its answer: a box the callback asks for
    // queues behind those already waiting.
    if (callback) callback(bAnswer);
    // Say 1 is closing, 2 waits and the callback asks for 3: 3 is appended and shown at once
    // because the window is hidden, then this call removes 1 and shows 2 in its place, leaving 3
    // queued.
    CheckShowInfo(nClosed);
}

void MessageBoxLogic::RemoveEntry(uint64_t nEntry) {
    if (nEntry == 0) return;
    std::erase_if(m_lstShowInfo, [nEntry](const CMessShowInfo& info) { return info.nEntry == nEntry; });
}

// Only the closed box's own request leaves the queue. A box that was never
// queued (an empty message, or one shown without bAdd) removes nothing, so
// the request waiting behind it is still shown.
void MessageBoxLogic::CheckShowInfo(uint64_t nClosedEntry) {
    RemoveEntry(nClosedEntry);
    if (m_lstShowInfo.empty()) return;
    // This is a copy; the entry itself stays at the front of the queue until its box is answered
    // or cleared.
    const CMessShowInfo next = m_lstShowInfo.front();
    ShowBox(next, true);
}

void MessageBoxLogic::SetVisible(bool bShow) {
    // Until a box has once been closed by a click (or cleared), a box open
    // while the main role is dead keeps out every outside show or hide.
    if (!m_bIsCanCloseUI && IsShow()) {
        CMainRole* const role = GameMain::MainRole();
        if (role && role->IsDied()) return;
    }
    // A hide is dropped while a no-click box is up, whoever asks for it; a show goes through.
    if (bShow || !m_bNoClick) Logic::SetVisible(bShow);
}

void MessageBoxLogic::ClearEnable() {
    // The flags must change before SetVisible, which would otherwise keep a no-click box up. No
    // callback runs and no next box is shown here, so requests still waiting stay queued.
    m_bDisableNeedCall = false;
    m_bNoClick = false;
    m_bIsCanCloseUI = true;
    // The owner has dealt with the box: its request is answered.
    RemoveEntry(m_nShownEntry);
    m_nShownEntry = 0;
    SetVisible(false);
}

void MessageBoxLogic::Button_ConfirmOnButtonClick(platform::GameObject&) { OnBtnClick(true); }
void MessageBoxLogic::Button_CancleOnButtonClick(platform::GameObject&) { OnBtnClick(false); }
void MessageBoxLogic::Button_YesOnButtonClick(platform::GameObject&) { OnBtnClick(true); }
void MessageBoxLogic::Button_NoOnButtonClick(platform::GameObject&) { OnBtnClick(false); }
void MessageBoxLogic::Button_AcceptOnButtonClick(platform::GameObject&) { OnBtnClick(true); }
void MessageBoxLogic::Button_RejectOnButtonClick(platform::GameObject&) { OnBtnClick(false); }

const std::vector<MessageBoxLogic::Box>& MessageBoxLogic::Boxes() { return RequestLog(); }

// Empties only the log; boxes waiting in the window's queue still appear.
void MessageBoxLogic::Clear() { RequestLog().clear(); }

}  // namespace tolvane
