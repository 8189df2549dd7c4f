#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

// The notice board (window 19): the server's notice text, shown once as
// soon as the player is in the world. It also keeps the player-support
// group number that the settings window and the error reports show, and
// shows the one-time VIP text in a box.
class BullLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Bull;
    BullLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override { Logic::SetVisible(bVisable); }
    // Shows a waiting notice once the role is in the world.
    void UpdateUI(float fTime, float fDTime) override;

    virtual void Button_CloseOnButtonClick();
    // Stores the notice; a non-empty one waits to be shown.
    virtual void SetBull(const std::string& strText);
    virtual void ShowBull();
    // Shows a non-empty VIP text once (task counter 13).
    virtual void CheckShowVipText(const std::string& strText);

    const std::string& GroupNumber() const { return m_strGroupNubmer; }
    void GroupNumber(const std::string& strNumber) { m_strGroupNubmer = strNumber; }

    std::string m_strGroupNubmer;
    std::string m_strBullText;
    bool m_bNeedShowBull = false;

private:
    std::shared_ptr<platform::GameObject> m_labelText;
};

}  // namespace tolvane
