/*
 * Copies a sprite's size into the clip region of the panel on the same object, once both and a
 * scroll view exist.
 */
#include "ui/UIScrollViewAdapt.h"

namespace tolvane {

void UIScrollViewAdapt::Update() {
    const platform::UISprite* sprite = m_pSprite.Get();
    if (!sprite || !gameObject().GetComponent<platform::UIScrollView>()) return;
    platform::UIPanel* panel = gameObject().GetComponent<platform::UIPanel>();
    if (!panel) return;
    const float width = static_cast<float>(sprite->width);
    const float height = static_cast<float>(sprite->height);
    const platform::Vector2 view = panel->GetViewSize();
    if (view.x == width && view.y == height) return;
    // Only the size changes; the region's x and y stay as they were.
    panel->baseClipRegion = {panel->baseClipRegion.x, panel->baseClipRegion.y, width, height};
}

}  // namespace tolvane
