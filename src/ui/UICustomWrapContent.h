#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/UIWidgets.h"

namespace tolvane {

// The wrap list that tells each recycled item its real row, lays the items
// out again from a row, and says how many item objects a list needs.
class UICustomWrapContent : public platform::UIWrapContent {
public:
    using OnInitializeItem = std::function<void(platform::GameObject&, int32_t, int32_t)>;

    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<UICustomWrapContent>(*this); }

    // Not used by the list's own operations.
    int32_t m_nCount = 1;

    void SetInitializeItemEvent(OnInitializeItem hook) { onInitializeItem = std::move(hook); }
    // The item objects a list of this view height needs: the view height /
    // item size + 3, cut; 0 without a scroll view, a panel or an item size.
    int32_t InitData();
    // Calls the hook with the item's real row: its local y (x in a
    // horizontal list) / item size, to the nearest whole number, halves to even.
    void UpdateItem(platform::Transform& item, int32_t index) override;
    // Places every child from nFirstRow on at its row and updates it.
    void ResetPositions(int32_t nFirstRow);
    // The base's sort by name, then every inactive child is switched on.
    void SortAlphabetically() override;
    void Start() override { UIWrapContent::Start(); }
};

// A list item's editor data; no behaviour.
class UIWrapContentItem : public platform::CloneableComponent<UIWrapContentItem> {
public:
    int32_t m_Count = 1;
    int32_t m_Width = 0;
};

extern template class platform::CloneableComponent<UIWrapContentItem>;

}  // namespace tolvane
