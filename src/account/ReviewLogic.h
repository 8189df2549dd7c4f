#pragma once

#include <string>

#include "ui/Logic.h"

namespace tolvane {

// The review prompt (window 54): a reward label from the window's layout and
// two buttons that both close it. Nothing in the client opens it on its own;
// it shows only when window 54 is asked for through the window table.
class ReviewLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Review;
    ReviewLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;

    virtual void Button_GoodOnButtonClick() { Close(); }
    virtual void Button_CloseOnButtonClick() { Close(); }

private:
    void Close();
};

}  // namespace tolvane
