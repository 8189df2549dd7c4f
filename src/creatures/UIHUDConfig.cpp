#include "creatures/UIHUDConfig.h"

namespace tolvane {

// Rise and drift by 40 over 3 s, fade out from 1 s to 3 s, scale in over
// a quarter second.
UIHUDConfig::UIHUDConfig()
    : y_offsetCurve({{0.0f, 0.0f}, {3.0f, 40.0f}}),
      x_offsetCurve({{0.0f, 0.0f}, {3.0f, 40.0f}}),
      alphaCurve({{1.0f, 1.0f}, {3.0f, 0.0f}}),
      scaleCurve({{0.0f, 0.0f}, {0.25f, 1.0f}}) {}

template class platform::CloneableComponent<UIHUDConfig>;

}  // namespace tolvane
