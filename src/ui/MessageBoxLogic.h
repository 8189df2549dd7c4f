#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

// The button layout of a message box (and of the input box).
enum eShowYesOrNoType : int32_t {
    eTypeConfirm = 0,       // Confirm: true
    eTypeCancel = 1,        // Cancel: false
    eTypeYesNo = 2,         // Yes: true, No: false
    eTypeAcceptReject = 3,  // Accept: true, Reject: false
};

// What the message box and the input box share: the title, the message and
// the six answer buttons, each bound from the window's object of that name.
class MessageBoxParts {
public:
    MessageBoxParts(platform::GameObject& root, const char* window);

    std::shared_ptr<platform::GameObject> GetLabel_TitleObject() const { return m_Label_Title.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_MessageInfoObject() const { return m_Label_MessageInfo.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_ConfirmObject() const { return m_Button_Confirm.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CancleObject() const { return m_Button_Cancle.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_YesObject() const { return m_Button_Yes.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_NoObject() const { return m_Button_No.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_AcceptObject() const { return m_Button_Accept.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_RejectObject() const { return m_Button_Reject.lock(); }

    // Shows exactly the buttons of the layout and hides the others. Any
    // other value leaves the buttons as they are; false then.
    bool ShowLayoutButtons(eShowYesOrNoType eType) const;

private:
    std::weak_ptr<platform::GameObject> m_Label_Title;
    std::weak_ptr<platform::GameObject> m_Label_MessageInfo;
    std::weak_ptr<platform::GameObject> m_Button_Confirm;
    std::weak_ptr<platform::GameObject> m_Button_Cancle;
    std::weak_ptr<platform::GameObject> m_Button_Yes;
    std::weak_ptr<platform::GameObject> m_Button_No;
    std::weak_ptr<platform::GameObject> m_Button_Accept;
    std::weak_ptr<platform::GameObject> m_Button_Reject;
};

// Registers each answer button the box's view has with the box's handler of
// that name, in the order Confirm, Cancle, Yes, No, Accept, Reject.
template <class Box>
void BindAnswerButtons(const MessageBoxParts& ui, Box& box) {
    using Handler = void (Box::*)(platform::GameObject&);
    const auto bind = [&box](const std::shared_ptr<platform::GameObject>& button, Handler handler) {
        if (button)
            RegisterButton(
                *button, [&box, handler](platform::GameObject& obj) { (box.*handler)(obj); }, box);
    };
    bind(ui.GetButton_ConfirmObject(), &Box::Button_ConfirmOnButtonClick);
    bind(ui.GetButton_CancleObject(), &Box::Button_CancleOnButtonClick);
    bind(ui.GetButton_YesObject(), &Box::Button_YesOnButtonClick);
    bind(ui.GetButton_NoObject(), &Box::Button_NoOnButtonClick);
    bind(ui.GetButton_AcceptObject(), &Box::Button_AcceptOnButtonClick);
    bind(ui.GetButton_RejectObject(), &Box::Button_RejectOnButtonClick);
}

class MessageBoxUI : public MessageBoxParts {
public:
    explicit MessageBoxUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetMessageBoxObject() const { return m_MessageBox.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_MessageBox;
};

// The one modal dialog (window 33): a title, a text, one of four button
// layouts and one answer to the caller's callback. Requests made while a box
// is open wait in a queue and show one after the other. A no-click box
// (used where play must end: a forced update, a login elsewhere, the end of
// allowed play time) is not closed by its buttons, ignores every further
// request and hides only through ClearEnable.
class MessageBoxLogic : public Logic {
public:
    using MessageBoxBtnClickCallBack = std::function<void(bool)>;

    struct CMessShowInfo {
        std::string strTitleInfo;
        std::string strInfo;
        MessageBoxBtnClickCallBack callback;
        eShowYesOrNoType eType = eTypeConfirm;
        bool bNoClick = false;
        bool bDisableNeedCall = false;
        // Tells the entries apart: the box on screen remembers its own.
        uint64_t nEntry = 0;
    };

    // One accepted request, as the request log keeps it.
    struct Box {
        std::string strTitle;
        std::string strText;
        eShowYesOrNoType eType = eTypeConfirm;
        MessageBoxBtnClickCallBack callback;
        bool bNoClick = false;
    };

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_MessageBox;

    MessageBoxLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;

    // Asks for a box: the request log keeps it and the window shows it.
    // Before the window table exists there is no window, and the box is only
    // logged. With bAdd the request is queued (an empty message is
    // shown but never queued) and waits while a box is open; without bAdd it
    // shows at once over whatever is open. bDefColor false shows the message
    // in white instead of the template's colour.
    static void Show(const std::string& strTitleInfo, const std::string& strInfo,
                     MessageBoxBtnClickCallBack callback = {}, eShowYesOrNoType eType = eTypeConfirm,
                     bool bNoClick = false, bool bDisableNeedCall = false, bool bAdd = true, bool bDefColor = true);
    // Makes the box closable by its buttons again and hides it; the box's
    // own request leaves the queue.
    void ClearEnable();
    void SetMessageBoxClickCallBack(MessageBoxBtnClickCallBack callback) {
        m_MessageBoxOnClickCallBackInvoker = std::move(callback);
    }

    void Button_ConfirmOnButtonClick(platform::GameObject& obj);
    void Button_CancleOnButtonClick(platform::GameObject& obj);
    void Button_YesOnButtonClick(platform::GameObject& obj);
    void Button_NoOnButtonClick(platform::GameObject& obj);
    void Button_AcceptOnButtonClick(platform::GameObject& obj);
    void Button_RejectOnButtonClick(platform::GameObject& obj);

    bool IsCanCloseUI() const { return m_bIsCanCloseUI; }
    void SetIsCanCloseUI(bool bValue) { m_bIsCanCloseUI = bValue; }
    bool IsNoClick() const { return m_bNoClick; }
    const std::vector<CMessShowInfo>& ShowInfos() const { return m_lstShowInfo; }
    const MessageBoxUI* GetUI() const { return m_MessageBoxUI.get(); }

    // Every request accepted since the log was cleared, oldest first (the
    // newest 64 are kept): what the debug dump and callers' tests read,
    // whether or not the window exists.
    static const std::vector<Box>& Boxes();
    static void Clear();

private:
    void InitData();
    void QueueBox(const std::string& strTitleInfo, const std::string& strInfo, MessageBoxBtnClickCallBack callback,
                  eShowYesOrNoType eType, bool bNoClick, bool bDisableNeedCall, bool bAdd, bool bDefColor);
    void ShowBox(const CMessShowInfo& info, bool bDefColor);
    void OnBtnClick(bool bAnswer);
    void CheckShowInfo(uint64_t nClosedEntry);
    void RemoveEntry(uint64_t nEntry);

    std::unique_ptr<MessageBoxUI> m_MessageBoxUI;
    bool m_bIsCanCloseUI = false;
    bool m_bNoClick = false;
    bool m_bDisableNeedCall = false;
    std::vector<CMessShowInfo> m_lstShowInfo;
    platform::Color m_defColor{1.0f, 1.0f, 1.0f, 1.0f};
    MessageBoxBtnClickCallBack m_MessageBoxOnClickCallBackInvoker;
    // The queue entry of the box on screen; 0 when that box was never
    // queued (an empty message, or a box shown without bAdd).
    uint64_t m_nShownEntry = 0;
    uint64_t m_nNextEntry = 0;
};

}  // namespace tolvane
