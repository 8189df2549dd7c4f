#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The button layouts of a message box.
enum eShowYesOrNoType : int32_t {
    eTypeConfirm = 0,  // one confirm button
    eTypeYesOrNo = 1,
};

// The shared message box. A box asked for while another is open waits in the
// queue; the window shows them one by one. Until the window exists the boxes
// asked for are kept in order, which is what callers (and tests) read.
class MessageBoxLogic : public StaticInstance<MessageBoxLogic> {
public:
    using Callback = std::function<void(bool)>;

    struct Box {
        std::string strTitle;
        std::string strText;
        eShowYesOrNoType eType = eTypeConfirm;
        Callback callback;
        bool bNoClick = false;  // the box cannot be dismissed by a click outside it
    };

    static MessageBoxLogic& Instance() { return GetInstance(); }

    void Show(const std::string& strTitle, const std::string& strText, Callback callback = {},
              eShowYesOrNoType eType = eTypeConfirm) {
        m_lstBoxes.push_back(Box{strTitle, strText, eType, std::move(callback)});
    }

    // A box that a click outside it does not dismiss.
    void Show(const std::string& strTitle, const std::string& strText, Callback callback, eShowYesOrNoType eType,
              bool bNoClick) {
        m_lstBoxes.push_back(Box{strTitle, strText, eType, std::move(callback), bNoClick});
    }

    const std::vector<Box>& Boxes() const { return m_lstBoxes; }
    void Clear() { m_lstBoxes.clear(); }

private:
    std::vector<Box> m_lstBoxes;
};

}  // namespace tolvane
