#pragma once

#include <cstdint>
#include <memory>

#include "platform/AnimationCurve.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

// The display settings of floating head-up sprites and texts: font, atlas
// and the curves an entry follows (offsets and alpha over the seconds after
// its stay, scale over the seconds since it was made).
class UIHUDConfig : public platform::CloneableComponent<UIHUDConfig> {
public:
    UIHUDConfig();

    std::shared_ptr<platform::UIFont> font;
    int32_t nSize = 20;
    platform::UILabelEffect effect = platform::UILabelEffect::None;
    platform::Color fontColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<platform::UIAtlas> spriteAltas;
    platform::AnimationCurve y_offsetCurve;
    platform::AnimationCurve x_offsetCurve;
    platform::AnimationCurve alphaCurve;
    platform::AnimationCurve scaleCurve;
    // Size factor of critical-hit numbers.
    float m_ScaleCrit = 1.5f;
};

extern template class platform::CloneableComponent<UIHUDConfig>;

}  // namespace tolvane
