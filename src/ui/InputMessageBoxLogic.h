#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UILayout.h"

namespace tolvane {

class InputMessageBoxUI : public MessageBoxParts {
public:
    explicit InputMessageBoxUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetInputMessageBoxObject() const { return m_InputMessageBox.lock(); }
    std::shared_ptr<platform::GameObject> GetInputLabelObject() const { return m_InputLabel.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_InputMessageBox;
    std::weak_ptr<platform::GameObject> m_InputLabel;
};

// The input box (window 48): a title, a message, one text field and a
// button layout. It has no queue: a second Show replaces the texts and the
// callback of the first. It does not judge what was typed; its caller
// reads InputValue and does.
class InputMessageBoxLogic : public Logic {
public:
    using InputMessageBoxBtnClickCallBack = std::function<void(bool)>;

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_InputMessageBox;

    InputMessageBoxLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;

    // A layout outside 0 to 3 keeps the buttons of the previous box. The
    // callback stays until the next Show: every answer calls it.
    void Show(const std::string& strTitle, const std::string& strMessage, eShowYesOrNoType eType,
              InputMessageBoxBtnClickCallBack callback);
    // The field's text; it stays after the box closes, until the next Show.
    std::string InputValue() const;
    const InputMessageBoxUI* GetUI() const { return m_InputMessageBoxUI.get(); }

    // Callers may add handlers to the one Show installed; Show replaces all.
    void AddClickCallBack(InputMessageBoxBtnClickCallBack callback);
    void RemoveClickCallBack() { m_MessageBoxOnClickCallBack = nullptr; }

    void Button_ConfirmOnButtonClick(platform::GameObject& obj);
    void Button_CancleOnButtonClick(platform::GameObject& obj);
    void Button_YesOnButtonClick(platform::GameObject& obj);
    void Button_NoOnButtonClick(platform::GameObject& obj);
    void Button_AcceptOnButtonClick(platform::GameObject& obj);
    void Button_RejectOnButtonClick(platform::GameObject& obj);
    // Answers as a button would.
    void btn_Click(bool bPress);

private:
    void InitData();

    std::unique_ptr<InputMessageBoxUI> m_InputMessageBoxUI;
    InputMessageBoxBtnClickCallBack m_MessageBoxOnClickCallBack;
};

}  // namespace tolvane
