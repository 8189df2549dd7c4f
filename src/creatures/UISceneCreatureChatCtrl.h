#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "creatures/BiologyUI.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// A chat bubble over a creature: the text cut into lines of at most
// maxWidth pixels, with emoticons ("/e" and a three-character number) drawn
// as sprite animations in the gaps the text leaves for them.
class UISceneCreatureChatCtrl : public platform::Behaviour {
public:
    // One emoticon of the laid-out text.
    struct Icon {
        int32_t x = 0;
        int32_t line = 0;
        int32_t number = 0;
    };
    // The text cut into lines, before any widget is made.
    struct Layout {
        std::vector<std::string> lines;
        std::vector<bool> iconLine;
        std::vector<Icon> icons;
        int32_t widest = 0;
    };

    // Builds the bubble from `text` when `isAdd` is set, then clears it.
    void Update() override;
    void Reuse() { SetWidgetActive(m_chatTrans, false); }
    void SetChatPos(platform::Vector3 pos);

    // Replaces the shown bubble with one for the text; nothing for an empty
    // text.
    void CreatureSceneChat(const std::string& strText);
    // The line cut at this control's widths, measured with the line label's
    // font size (20 without a label template).
    Layout LayOut(const std::string& strText) const;

    WidgetRef m_chatTrans;
    int32_t maxWidth = 120;
    int32_t offset_x = 20;
    int32_t offset_y = 15;
    std::string text;
    std::shared_ptr<platform::GameObject> chatItem;
    std::shared_ptr<platform::GameObject> chatText;
    std::shared_ptr<platform::GameObject> eIcon;
    bool isAdd = false;
    std::shared_ptr<platform::GameObject> lastItem;
};

}  // namespace tolvane
