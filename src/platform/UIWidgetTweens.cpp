/*
 * Shows a tweened alpha on an object through its panel if it has one, else through its widget's
 * tint and its texture.
 */
#include "platform/UIWidgetTweens.h"

#include "platform/UITexture.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {

void TweenAlpha::Apply(GameObject& obj, const float& alpha) {
    if (auto* panel = obj.GetComponent<UIPanel>()) {
        panel->alpha = alpha;
        return;
    }
    // Two separate checks, so an object with both a widget and a texture has both changed.
    if (auto* widget = obj.GetComponent<UIWidget>()) widget->color.a = alpha;
    if (auto* texture = obj.GetComponent<UITexture>()) texture->alpha = alpha;
}

template class CloneableComponent<UIPlayTween>;

}  // namespace tolvane::platform
