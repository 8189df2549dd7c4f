/*
 * Lays out list children by row and tells a hook which row each one shows. A child's row is never
 * stored: it is worked out from the local position, so an item must be moved before it is updated.
 * The hook must be set first, as updates without one do nothing.
 */
#include "ui/UICustomWrapContent.h"

#include <algorithm>

#include "core/Rounding.h"

namespace tolvane {

int32_t UICustomWrapContent::InitData() {
    if (!mScroll) CacheScrollView();
    platform::UIScrollView* scroll = mScroll.Get();
    if (!scroll) return 0;
    const platform::UIPanel* panel = scroll->gameObject().GetComponent<platform::UIPanel>();
    // An item size of 0 (a list not set up in the editor) needs no items.
    if (!panel || itemSize == 0) return 0;
    // The division is done in float and the fraction dropped only after adding 3: a height of 550
    // with size 100 gives 8.5, so 8.
    return SaturatingFloatToInt32(panel->GetViewSize().y / static_cast<float>(itemSize) + 3.0f);
}

void UICustomWrapContent::UpdateItem(platform::Transform& item, int32_t index) {
    if (!onInitializeItem || itemSize == 0) return;
    const float along = mHorizontal ? item.position.x : item.position.y;
    // Vertical rows run downwards and come out negative: with size 100, a child at y -200 gives
    // -2, while x 200 in a horizontal list gives 2.
    const int32_t realIndex = RoundHalfEvenToInt32(along / static_cast<float>(itemSize));
    // A copy: the hook may replace itself.
    const OnInitializeItem hook = onInitializeItem;
    hook(item.gameObject(), index, realIndex);
}

void UICustomWrapContent::ResetPositions(int32_t nFirstRow) {
    if (!hasGameObject()) return;
    platform::Transform& list = gameObject().transform();
    for (int32_t k = std::max(nFirstRow, 0); k < list.childCount(); ++k) {
        platform::Transform& child = list.GetChild(k);
        const float at = static_cast<float>(k) * static_cast<float>(itemSize);
        // The position is set before UpdateItem, which reads it back to find the row; in the other
        // order the hook would get the old row.
        child.position = mHorizontal ? platform::Vector3{at, 0.0f, 0.0f} : platform::Vector3{0.0f, -at, 0.0f};
        UpdateItem(child, k);
    }
}

void UICustomWrapContent::SortAlphabetically() {
    UIWrapContent::SortAlphabetically();
    if (!hasGameObject()) return;
    platform::Transform& list = gameObject().transform();
    for (int32_t i = 0; i < list.childCount(); ++i) {
        platform::GameObject& child = list.GetChild(i).gameObject();
        if (!child.activeSelf()) child.SetActive(true);
    }
}

template class platform::CloneableComponent<UIWrapContentItem>;

}  // namespace tolvane
