/*
 * Fits a background sprite to the screen as measured in UI units. Awake picks the sprite and takes
 * the first measurement; the fit then runs from Update until m_AdaptFinish is set. The measurement
 * needs a UI root above the object, so the fit repeats it while the stored sizes are below 1. Both
 * stages write m_fScale: first the UI units per pixel, then the factor of the fit.
 */
#include "ui/UISpriteAdapt.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"
#include "platform/Screen.h"

namespace tolvane {

void UISpriteAdapt::Awake() {
    m_bAwake = true;
    if (!m_pSelSprite && hasGameObject()) m_pSelSprite = gameObject().GetComponent<platform::UISprite>();
    mWidthScale = static_cast<float>(platform::Screen::width) / static_cast<float>(cDesignWidth);
    mHeightScale = static_cast<float>(platform::Screen::height) / static_cast<float>(cDesignHeight);
    CalculateScreenWidthHeight(false);
}

void UISpriteAdapt::Start() {
    if (!m_bAwake) Awake();
}

void UISpriteAdapt::CalculateScreenWidthHeight(bool bForce) {
    if (mUIRoot && !bForce) return;
    if (!hasGameObject()) return;
    platform::UIRoot* root = nullptr;
    for (platform::Transform* t = &gameObject().transform(); t && !root; t = t->parent())
        root = t->gameObject().GetComponent<platform::UIRoot>();
    // Before the platform reports a size there is nothing to divide by: no
    // change, and the next frame asks again.
    if (!root || platform::Screen::height <= 0) return;
    mUIRoot = root;
    // UI units per pixel. With activeHeight 1280 on a 1600x2560 screen a is 0.5, which gives a
    // real screen of 800x1280.
    const float a = static_cast<float>(root->activeHeight) / static_cast<float>(platform::Screen::height);
    mRealScreenWidth = SaturatingFloatToInt32(std::ceil(a * static_cast<float>(platform::Screen::width)));
    mRealScreenHeight = SaturatingFloatToInt32(std::ceil(a * static_cast<float>(platform::Screen::height)));
    m_fScale = a;
}

void UISpriteAdapt::AdaptiveBackgroundSprite() {
    if (m_AdaptFinish) return;
    // Forced, because a root may already be stored while the sizes are still 0, as after an
    // activeHeight of 0; an unforced call would return at once.
    if (mRealScreenWidth < 1 || mRealScreenHeight < 1) CalculateScreenWidthHeight(true);
    platform::UISprite* background = m_pSelSprite.Get();
    if (!background) return;
    const int32_t w = mRealScreenWidth;
    const int32_t h = mRealScreenHeight;
    if (w < 1 || h < 1) return;
    const float byWidth = static_cast<float>(w) / static_cast<float>(cDesignWidth);
    const float byHeight = static_cast<float>(h) / static_cast<float>(cDesignHeight);
    float c = 1.0f;
    int32_t width = 0;
    int32_t height = 0;
    if (background->width < w || background->height < h) {
        // The larger ratio makes both sides reach the screen. For 800x1280 the ratios are 1.111
        // and 1, so a 720x1280 background becomes 800x1422.
        c = std::max(byWidth, byHeight);
        height = RoundHalfEvenToInt32(c * static_cast<float>(cDesignHeight));
        width = RoundHalfEvenToInt32(c * static_cast<float>(cDesignWidth));
    } else if (background->width == w && background->height == h) {
        return;
    } else {
        c = std::min(byWidth, byHeight);
        height = RoundHalfEvenToInt32(static_cast<float>(cDesignHeight) / c);
        width = RoundHalfEvenToInt32(static_cast<float>(cDesignWidth) / c);
    }
    // The object's own sprite may be a different one from the background. Its atlas entry can only
    // widen the result, to keep the entry's proportions at the scaled design height.
    if (platform::UISprite* own = gameObject().GetComponent<platform::UISprite>(); own && own->atlas) {
        const platform::UISpriteData* entry = own->atlas->GetSprite(own->spriteName);
        if (entry && entry->height > 0)
            width = std::max(
                width, RoundHalfEvenToInt32(c * static_cast<float>(cDesignHeight) / static_cast<float>(entry->height) *
                                            static_cast<float>(entry->width)));
        own->width = width;
        own->height = height;
    }
    background->width = width;
    background->height = height;
    m_fScale = c;
    m_AdaptFinish = true;
}

}  // namespace tolvane
