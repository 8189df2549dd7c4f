#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ComponentRef.h"
#include "platform/UIWidgets.h"

namespace tolvane {

// Scales a background once so that it covers the real screen, and publishes
// the scale it used for the objects that follow it (UIPosAdapt).
class UISpriteAdapt : public platform::Behaviour {
public:
    static constexpr int32_t cDesignWidth = 720;
    static constexpr int32_t cDesignHeight = 1280;

    // The background to fit; the sprite on the component's own object when
    // not set.
    platform::ComponentRef<platform::UISprite> m_pSelSprite;
    platform::ComponentRef<platform::UIRoot> mUIRoot;
    // The screen in UI units.
    int32_t mRealScreenWidth = 0;
    int32_t mRealScreenHeight = 0;
    float mWidthScale = 0.0f;
    float mHeightScale = 0.0f;
    float m_fScale = 1.0f;
    bool m_AdaptFinish = false;

    float GetSpriteScale() const { return m_fScale; }

    // What the engine does when the component wakes; Start runs it when
    // nothing has.
    void Awake();
    void Start() override;
    void Update() override { AdaptiveBackgroundSprite(); }

    // The screen size in UI units under the UI root at or above the object;
    // nothing when the root is known already (unless bForce) or there is none.
    void CalculateScreenWidthHeight(bool bForce);
    // Fits the background; done once, except for a background that is
    // exactly the screen size, which is looked at again every frame.
    void AdaptiveBackgroundSprite();

private:
    bool m_bAwake = false;
};

}  // namespace tolvane
