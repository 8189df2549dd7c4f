/*
 * Binds the two labels of a description row and fills them, placing the text to the right of the
 * title. Attach must run before InitData, which skips a label that is not bound.
 */
#include "features/items/ItemDescCtrl.h"

#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

ItemDescCtrl& ItemDescCtrl::Attach(platform::GameObject& obj) {
    auto& row = obj.AddComponent<ItemDescCtrl>();
    row.m_Label_Title = platform::FindDirectChildShared(obj, "Label_Title");
    row.m_Label_Desc = platform::FindDirectChildShared(obj, "Label_Desc");
    return row;
}

void ItemDescCtrl::InitData(const std::string& strTitle, const std::string& strDesc) {
    // The text follows the title: its left edge is the title's width + 4.
    int32_t nLeft = 4;
    if (const auto title = GetLabel_TitleObject())
        if (auto* label = title->GetComponent<platform::UILabel>()) {
            label->text = strTitle;
            // Read after the new title is set: a width of 60 puts the text at x = 64. Without a
            // title label it stays at 4.
            nLeft = label->width + 4;
        }
    if (const auto desc = GetLabel_DescObject()) {
        if (auto* label = desc->GetComponent<platform::UILabel>()) label->text = strDesc;
        desc->transform().position.x = static_cast<float>(nLeft);
    }
}

}  // namespace tolvane
