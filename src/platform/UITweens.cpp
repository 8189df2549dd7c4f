/*
 * Starts tweens of position, scale and alpha through Tweens::ValueTo, each beginning at the value
 * the object has when the call is made. Position and scale share VectorTo, which runs a factor
 * from 0 to 1 and interpolates the three axes from it. The step callbacks hold a weak pointer and
 * lock it for each step, so they do not keep the object alive.
 */
#include "platform/UITweens.h"

#include <memory>

#include "platform/UITexture.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {

namespace {

void SetAlpha(GameObject& obj, float alpha) {
    if (auto* panel = obj.GetComponent<UIPanel>()) {
        // A panel takes the alpha alone; a widget or texture on the same object stays as it is.
        panel->alpha = alpha;
        return;
    }
    if (auto* widget = obj.GetComponent<UIWidget>()) widget->color.a = alpha;
    if (auto* texture = obj.GetComponent<UITexture>()) texture->alpha = alpha;
}

// Interpolates from the value at the start to `to`, applying each step to
// the object while it lives.
template <class Apply>
void VectorTo(GameObject& obj, const char* name, Vector3 from, Vector3 to, float seconds, Apply apply,
              Tweens::Complete onComplete) {
    // weak_from_this yields a usable pointer only when a shared_ptr owns the object; otherwise no
    // step is applied.
    std::weak_ptr<GameObject> weak = obj.weak_from_this();
    Tweens::ValueTo(
        &obj, name, 0.0f, 1.0f, seconds,
        [weak, from, to, apply](float t) {
            if (const auto live = weak.lock())
                apply(*live, Vector3{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                     from.z + (to.z - from.z) * t});
        },
        std::move(onComplete));
}

}  // namespace

void UITweens::PositionTo(GameObject& obj, Vector3 to, float seconds, Tweens::Complete onComplete) {
    VectorTo(
        obj, "TweenPosition", obj.transform().position, to, seconds,
        [](GameObject& o, Vector3 v) { o.transform().position = v; }, std::move(onComplete));
}

void UITweens::ScaleTo(GameObject& obj, Vector3 to, float seconds, Tweens::Complete onComplete) {
    VectorTo(
        obj, "TweenScale", obj.transform().localScale, to, seconds,
        [](GameObject& o, Vector3 v) { o.transform().localScale = v; }, std::move(onComplete));
}

// Looks in the order SetAlpha writes. With both a widget and a texture, the widget's alpha is the
// start for the two; with none of the three, it is 1.
float UITweens::Alpha(const GameObject& obj) {
    if (const auto* panel = obj.GetComponent<UIPanel>()) return panel->alpha;
    if (const auto* widget = obj.GetComponent<UIWidget>()) return widget->color.a;
    if (const auto* texture = obj.GetComponent<UITexture>()) return texture->alpha;
    return 1.0f;
}

void UITweens::AlphaTo(GameObject& obj, float to, float seconds, Tweens::Complete onComplete) {
    std::weak_ptr<GameObject> weak = obj.weak_from_this();
    Tweens::ValueTo(
        &obj, "TweenAlpha", Alpha(obj), to, seconds,
        [weak](float a) {
            if (const auto live = weak.lock()) SetAlpha(*live, a);
        },
        std::move(onComplete));
}

}  // namespace tolvane::platform
