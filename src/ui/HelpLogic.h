#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

class HelpUI {
public:
    explicit HelpUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetHelpObject() const { return m_Help.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_HelpInfoObject() const { return m_Label_HelpInfo.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_HelpTitleObject() const { return m_Label_HelpTitle.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_Help;
    std::weak_ptr<platform::GameObject> m_Label_HelpInfo;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Label_HelpTitle;
};

// The help panel (window 3): a title and a help text with a close button,
// opened by the help buttons of the feature windows.
class HelpLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Help;
    HelpLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Either text empty: hides an open panel and nothing more. Otherwise
    // opens the panel when closed and shows the texts.
    void ShowHelp(const std::string& strTitle, const std::string& strInfo);
    void Button_CloseOnButtonClick(platform::GameObject& obj);
    const HelpUI* GetUI() const { return m_HelpUI.get(); }

private:
    void InitData();

    std::unique_ptr<HelpUI> m_HelpUI;
};

}  // namespace tolvane
